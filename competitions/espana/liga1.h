// CLiga1: the Spanish first division, 20 clubs on 38 fixed matchdays, with its end-of-season
// settlement (champion, European places, relegation) and its season change.
#pragma once
#include <cstdint>

#include "competitions/espana/ligaesp.h"

class CLiga1 : public CLigaEsp {
public:
    static constexpr int32_t kId = 1000;
    static constexpr char kEtiqueta[] = "LIGA1";
    static constexpr int kNumEquiposDefecto = 20;
    static constexpr int kNumFechas = 38;
    static constexpr uint16_t kMaxEquiposRegistro = 64;  // a record with more teams is refused

    // The matchday dates of the season 2000/01, the default entrants and the additional ids.
    static const CNXDate kFechas[kNumFechas];
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];
    static const uint16_t kExtrasDefecto[4];

    // The hand-over record of the season change.
    struct CCambioLiga1 {
        uint16_t m_anTabla[kNumEquiposDefecto] = {};  // next season's entrants
        uint32_t m_nNumExtras = 0;
        uint16_t m_anDescensoDirecto[2] = {};
        uint16_t m_anDescensoPromocion[2] = {};
        uint16_t m_anExtras[3] = {};
    };

    CLiga1();

    // Entrants and additional ids; false (nothing changed) for a count of 0 or an odd count.
    bool PonerEquipos(uint16_t n, const uint16_t* ids, uint16_t nExtras, const uint16_t* extras);
    bool PrepararTemporada(bool liberar) override;

    // ---- Places ----
    // Champion, runner-up, UEFA places 1 to 4 and both promotion-tie places are set.
    bool PlazasDecididas() const;
    // The season's places are all settled, the second division's included.
    bool TemporadaResuelta() const { return PlazasDecididas() && m_anDescensoPromocion[0] != 0; }
    uint16_t GetPlazaUEFA(int i) const { return i >= 0 && i < 4 ? m_anUEFA[i] : 0; }
    uint16_t GetPlazaIntertoto(int i) const { return i >= 0 && i < 4 ? m_anIntertoto[i] : 0; }
    uint16_t GetPlazaCampeones(int i) const { return i >= 0 && i < 4 ? m_anCampeones[i] : 0; }
    uint16_t GetPoseedor() const { return m_nPoseedor; }
    uint16_t GetPromocion(int i) const { return i >= 0 && i < 2 ? m_anPromocion[i] : 0; }
    uint16_t GetDescensoDirecto(int i) const { return i >= 0 && i < 2 ? m_anDescensoDirecto[i] : 0; }
    void SetDescensoDirecto(uint16_t a, uint16_t b);
    void SetDescensoPromocion(uint16_t a, uint16_t b);
    void GetDescensoPromocion(uint16_t& a, uint16_t& b) const;
    // The last four of the standings over every match: the 17th, 18th, 20th and 19th.
    void UltimosCuatro(uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d);
    void GetEquiposExtra(uint16_t* ids, int& n) const;
    // The European places from the final table o (n entries): Champions League places, the
    // holder's place, the UEFA places (the cup's place third) and the Intertoto places.
    bool AsignarPlazasEuropeas(uint16_t campeonEuropa, uint16_t campeonCopa, uint16_t subcampeonCopa,
                               const uint16_t* o, int n);
    bool ObjetivoAceptable(uint32_t equipo) override;
    // Objective level of a 0-based position (-1 no entrant).
    static int NivelPorPosicion(int posicion);

    // ---- Root answers ----
    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    int GetNivelObjetivo(uint32_t equipo) override;
    void GetDescendidos(CListaIdsEquipo& lista) override;
    void GetPlazasContinentales(CListaIdsEquipo& lista) override;
    uint16_t GetCampeon() override;
    uint16_t GetSubcampeon() override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    // After the last date, once the season's places are settled (the second division's part too,
    // when there is one).
    bool TerminadaEn(const CNXDate& fecha) override;
    bool ObjetivoCumplido(uint32_t equipo) override;
    CPaginaBase* CrearPaginaFinTemporada(int grupo) override;

protected:
    void CamposPropios(CEscrituraCompeticion r) const override;
    void CamposPropios(CLecturaCompeticion r) override;
    // The list of those fields, for both directions.
    template <class Paso, class Division>
    static void CamposDivision(Paso r, Division& d);
    CLista<uint16_t>* ExtrasRegistro() override { return &m_aExtrasIds; }
    void LimpiarPlazas() override;
    bool EsDescendido(uint32_t equipo) const;

    void Liquidar(bool preparar);

    CLista<uint16_t> m_aExtrasIds;   // additional team ids
    uint16_t m_nReservado = 0;
    bool m_bPlazasRepartidas = false;
    uint16_t m_anCampeones[4] = {};  // champion, runner-up, third, fourth
    uint16_t m_nPoseedor = 0;        // Spanish Champions League winner outside the first four
    uint16_t m_anUEFA[4] = {};
    uint16_t m_anIntertoto[4] = {};
    uint16_t m_anDescensoDirecto[2] = {};
    uint16_t m_anPromocion[2] = {};  // the 17th and the 18th
    uint16_t m_anDescensoPromocion[2] = {};
};
