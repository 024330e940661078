// CFrance1: the French first division, 18 clubs on a fixed calendar of 34 matchdays, with its
// season's settlement (title, Champions League, UEFA and further places, relegation, deciding
// matches when places are level on points), objectives, saved record and season change.
#pragma once
#include <cstdint>

#include "competitions/fintemporada.h"
#include "competitions/francia/francebase.h"

class CFrance1 : public CFranceBase {
public:
    static constexpr int32_t kId = 1010;
    static constexpr char kEtiqueta[] = "FRANCE1";
    static constexpr int kNumEquiposDefecto = 18;
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];
    static const CNXDate kFechaReserva;
    static constexpr int32_t kAforoDesempate = 40000;

    // The hand-over record of the season change.
    struct CCambioFrance1 : FinTemporada::CRelevoDivisiones<3> {};

    CFrance1();
    // The reset: teams and fixtures of the season 2000/01, every season-end field cleared.
    void Iniciar(uint16_t numeroFichero);

    // ---- Season end ----
    bool TemporadaTerminada() override;
    bool ResolverCampeon(const CNXDate& fecha, bool preparar);
    bool ResolverPlazasEuropeas();
    bool ResolverDescenso(const CNXDate& fecha, bool preparar);
    // Final champion and runner-up from champion and runner-up, once both are known.
    void CopiarCampeonFinal();
    // The European places from the final table t (the Champions League winner, the cup's champion
    // and runner-up given).
    bool AsignarPlazasEuropeas(uint16_t campeonEuropa, uint16_t campeonCopa, uint16_t subcampeonCopa,
                               const CListaIdsEquipo& t);
    bool ObjetivoAceptable(uint32_t equipo) override;

    uint16_t GetFinal(int i) const { return i >= 0 && i < 2 ? m_anFinal[i] : 0; }
    uint16_t GetTercero() const { return m_nTercero; }
    uint16_t GetPoseedor() const { return m_nPoseedor; }
    uint16_t GetPlazaMas(int i) const { return i >= 0 && i < 4 ? m_anMas[i] : 0; }
    bool TemporadaResuelta() const { return m_bResuelta; }

    // ---- Between the French competitions ----
    uint16_t GetClasificadoEuropa(int i) override { return i >= 0 && i < 4 ? m_anEuropa[i] : 0; }
    void SetClasificadoEuropa(int i, uint16_t equipo) override
    {
        if (i >= 0 && i < 4)
            m_anEuropa[i] = equipo;
    }
    uint16_t GetPlazaCampeones(int i) override;
    void GetDescendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c) override;

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;
    void GetDescendidos(CListaIdsEquipo& lista) override;
    void GetPlazasContinentales(CListaIdsEquipo& lista) override;

protected:
    CFranceBase* CrearVacia() const override;
    bool DecidirFinTemporada(const CNXDate& fecha, bool preparar) override;
    void CamposPropios(CEscrituraCompeticion r) const override;
    void CamposPropios(CLecturaCompeticion r) override;
    // The list of those fields, for both directions.
    template <class Paso, class Division>
    static void CamposDivision(Paso r, Division& d);

    void LimpiarFinTemporada();
    bool EsDescendido(uint32_t equipo) const;
    bool EsPlazaUEFA(uint32_t equipo) const;

    uint16_t m_anFinal[2] = {};     // final champion and runner-up: the first two Champions League places
    uint16_t m_nTercero = 0;        // third Champions League place
    uint16_t m_nPoseedor = 0;       // a French Champions League winner outside the first three
    uint16_t m_anEuropa[4] = {};    // UEFA places 0-2; place 3 the cup's
    uint16_t m_anMas[4] = {};       // further places; the first two enter the Intertoto cup
    uint16_t m_anDescendidos[3] = {};  // last, second-to-last, the third relegated
    bool m_bResuelta = false;       // champion and runner-up known
    int32_t m_nFinTemporada = 0;    // 4 once champion and runner-up are known
};
