// CBundes1: the German first division, 18 clubs on a fixed calendar of 34 matchdays, with its
// season's settlement (title, Champions League, UEFA and Intertoto places, relegation, the next
// super cup's six clubs, deciding matches at neutral grounds when places are level), the board
// objectives, its identity, update file, saved record and the season change that exchanges clubs
// with the second division.
#pragma once
#include <cstdint>

#include "competitions/alemania/bundesbase.h"
#include "competitions/listaids.h"

class CBundes1 : public CBundesBase {
public:
    static constexpr int32_t kId = 1012;
    static constexpr char kEtiqueta[] = "BUNDES1";
    static constexpr int kNumEquiposDefecto = 18;
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];
    static const CNXDate kFechaReserva;
    static constexpr int32_t kAforoDesempate = 40000;
    // Deciders: title and runner-up, relegation, the last super-cup place.
    static constexpr int kDesempateTitulo = 0;
    static constexpr int kDesempateDescenso = 2;
    static constexpr int kDesempateSupercopa = 3;

    // The hand-over record of the season change: the final table, the three relegated clubs and
    // the second division's three promoted clubs.
    struct CIntercambioPrimera : FinTemporada::CRelevoDivisiones<3> {};

    CBundes1();
    // The reset: teams and fixtures of the season 2000/01, every season-end field cleared but the
    // Intertoto places.
    void Iniciar(uint16_t numeroFichero);

    // Whether the season is settled: champion, runner-up, the first two Champions League places,
    // the UEFA places, the relegated clubs and the super-cup places all known.
    bool TemporadaTerminada() override;
    bool ObjetivoAceptable(uint32_t equipo) override;
    KLB_RESPUESTAS_OBJETIVO
    int GetNivelObjetivo(uint32_t equipo) override;

    // ---- Season-end steps, in the order a processed date runs them; each answers whether it
    // prepared or played a decider on the date ----
    bool DecidirCampeon(const CNXDate& fecha, bool preparar);
    bool PlazasCampeon();
    bool FijarPlazasEuropeas();
    bool FijarDescendidos(const CNXDate& fecha, bool preparar);
    bool FijarPlazasSupercopa(const CNXDate& fecha, bool preparar);
    // The European places from the final table t, given the Champions League winner (a), the
    // German cup's winner (b) and runner-up (c); false with a table shorter than 18.
    bool RepartirPlazasEuropeas(uint16_t a, uint16_t b, uint16_t c, const CListaIdsEquipo& t);

    uint16_t GetPlazaCampeones(int i) override { return i >= 0 && i < 4 ? m_anCampeones[i] : 0; }
    uint16_t GetClasificadoEuropa(int i) override { return i >= 0 && i < 3 ? m_anUEFA[i] : 0; }
    void GetDescendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c) override;
    void GetDescendidos(CListaIdsEquipo& lista) override;
    void GetPlazasContinentales(CListaIdsEquipo& lista) override;
    uint16_t GetCampeonEuropa() const { return m_nCampeonEuropa; }
    uint16_t GetPlazaIntertoto(int i) const { return i >= 0 && i < 4 ? m_anIntertoto[i] : 0; }
    uint16_t GetPlazaSupercopa(int i) const { return i >= 0 && i < 6 ? m_anSupercopa[i] : 0; }
    bool TemporadaDecidida() const { return m_bDecidida; }
    int32_t GetEtapaFinal() const { return m_nEtapaFinal; }

    // ---- Root answers ----
    const CDescriptorCompeticion& GetDescriptor() const override;
    const char* GetTextoNombre() override;
    const char* GetTextoNombreCorto() override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    // First pass: the hand-over record (final table, relegated, the second division's promoted)
    // and the European places handed to the cups in the game; second pass: the new clubs and the
    // calendar carried over to them by name order, the dates moved to the new season.
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    const char* GetTextoNivel(int nivel) override;

protected:
    void CamposPropios(CEscrituraCompeticion r) const override;
    void CamposPropios(CLecturaCompeticion r) override;
    // The list of those fields, for both directions.
    template <class Paso, class Division>
    static void CamposDivision(Paso r, Division& d);
    const char* Etiqueta() const override { return kEtiqueta; }
    const char* Prefijo() const override { return "FRAN1"; }
    CBundesBase* CrearVacia() const override;
    // The decider of the last super-cup place stays across the release of the season data.
    bool ConservaDesempate(int i) const override { return i == 3; }

    uint16_t m_anCampeones[4] = {};     // Champions League places
    uint16_t m_nCampeonEuropa = 0;      // a German Champions League winner outside the first four
    uint16_t m_anUEFA[3] = {};
    uint16_t m_anIntertoto[4] = {};
    uint16_t m_anDescendidos[3] = {};
    uint16_t m_anSupercopa[6] = {};
    bool m_bDecidida = false;           // champion and runner-up known
    int32_t m_nEtapaFinal = 0;          // 3 once champion and runner-up are known

private:
    void LimpiarFinTemporada();
    // The final table of the 18 clubs; false (nothing to decide yet) when it cannot be built.
    bool TablaFinal(CListaIdsEquipo& t);
    bool EsDescendido(uint16_t equipo) const { return equipo && EnLista(equipo, m_anDescendidos, 3); }
    bool EsPlazaUEFA(uint16_t equipo) const { return equipo && EnLista(equipo, m_anUEFA, 3); }
    bool TieneSupercopa(uint16_t equipo) const { return equipo && EnLista(equipo, m_anSupercopa, 6); }
};
