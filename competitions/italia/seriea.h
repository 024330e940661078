// CSerieA: the Italian first division, 18 clubs on a fixed calendar of 34 matchdays, with its
// season's settlement (title and second place, relegation, deciding matches when places are level
// on points, the European places), objectives, saved record and season change.
#pragma once
#include <cstdint>

#include "competitions/fintemporada.h"
#include "competitions/italia/serienacional.h"

class CSerieA : public CSerieNacional {
public:
    static constexpr int32_t kId = 1007;
    static constexpr char kEtiqueta[] = "SERIEA";
    static constexpr int kNumEquiposDefecto = 18;
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];
    static const CNXDate kFechaReservaBase;
    static constexpr int32_t kAforoDesempate = 40000;
    static constexpr int kDesempateCampeon = 0;
    static constexpr int kDesempateUEFA = 1;
    static constexpr int kDesempateDescenso = 2;

    // The hand-over record of the season change.
    struct CCambioSerieA : FinTemporada::CRelevoDivisiones<4> {};

    CSerieA();
    ~CSerieA() override;
    // The reset: teams and fixtures of the season 2000/01, every season-end field cleared.
    void Iniciar(uint16_t numeroFichero);

    // ---- Season end ----
    bool TemporadaTerminada() override;
    bool ResolverCampeon(const CNXDate& fecha, bool preparar);
    bool ResolverPlazasEuropeas();
    bool ResolverDescenso(const CNXDate& fecha, bool preparar);
    // The European places from the final table t, the Champions League winner and the cup's
    // champion and runner-up (0 for none).
    void AsignarPlazasEuropeas(uint16_t campeonEuropa, uint16_t campeonCopa, uint16_t subcampeonCopa,
                               const CListaIdsEquipo& t);
    bool ObjetivoAceptable(uint32_t equipo) override;

    uint16_t GetPlazaChampions(int i) const { return i >= 0 && i < 4 ? m_anChampions[i] : 0; }
    uint16_t GetPlazaCampeonEuropa() const { return m_nPlazaCampeonEuropa; }
    uint16_t GetPlazaUEFA(int i) const { return i >= 0 && i < 4 ? m_anUEFA[i] : 0; }
    uint16_t GetPlazaIntertoto(int i) const { return i >= 0 && i < 4 ? m_anIntertoto[i] : 0; }
    uint16_t GetDescendido(int i) const { return i >= 0 && i < 4 ? m_anDescendidos[i] : 0; }
    bool CampeonDecidido() const { return m_bCampeonDecidido; }
    int GetEstadoDesempate() const { return m_nEstadoDesempate; }

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;
    void GetPlazasContinentales(CListaIdsEquipo& lista) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    const char* GetTextoNivel(int nivel) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    // A main league: pre-season friendlies, shirt numbers and the season's notices.
    bool EsLigaPrincipal() override { return true; }

protected:
    const char* Etiqueta() const override { return kEtiqueta; }
    const char* Prefijo() const override { return "SERIA"; }
    CSerieXBase* CrearVacia() const override;
    void CamposPropios(CEscrituraCompeticion r) const override;
    void CamposPropios(CLecturaCompeticion r) override;
    // The list of those fields, for both directions.
    template <class Paso, class Division>
    static void CamposDivision(Paso r, Division& d);
    // The day's decider state of each decider: 1 title, 2 UEFA, 3 relegation.
    int EstadoDesempate(int desempate) const override { return desempate + 1; }

    void LimpiarFinTemporada();
    bool EsPlazaUEFA(uint32_t equipo) const;
    // What both objective answers read of a club: its level (0 to 3), its place, whether it is the
    // champion or holds a UEFA place; false for a club outside the league or at another level.
    bool DatosObjetivo(uint32_t equipo, int& nivel, int& puesto, bool& campeon, bool& europa);

    uint16_t m_anChampions[4] = {};    // [0], [1] group stage; [2], [3] second qualifying round
    uint16_t m_nPlazaCampeonEuropa = 0;  // an Italian holder outside the first four
    uint16_t m_anUEFA[4] = {};         // [0]..[2] filled, [3] stays 0
    uint16_t m_anIntertoto[4] = {};    // [0], [1] handed on, [2], [3] reserve entries
    bool m_bCampeonDecidido = false;
    int32_t m_nFaseFinal = 0;          // 4 once the title is settled
};
