// CLiga2: the Spanish second division, 22 clubs on 42 fixed matchdays; once the first division's
// places are settled it settles its promotion (clubs tied to a first-division club cannot go up),
// the exchange with the first division's bottom clubs, its relegation and the reserve sides forced
// down with their parent club.
#pragma once
#include <cstdint>

#include "competitions/espana/ligaesp.h"

class CLiga2 : public CLigaEsp {
public:
    static constexpr int32_t kId = 1001;
    static constexpr char kEtiqueta[] = "LIGA2";
    static constexpr int kNumEquiposDefecto = 22;
    static constexpr int kNumFechas = 42;
    static constexpr uint16_t kMaxEquiposRegistro = 64;

    static const CNXDate kFechas[kNumFechas];
    static const uint16_t kEquiposDefecto[kNumEquiposDefecto];

    // The hand-over record of the season change: next season's entrants.
    struct CCambioLiga2 {
        uint16_t m_anEquipos[kNumEquiposDefecto] = {};
    };

    CLiga2();

    bool PonerEquipos(uint16_t n, const uint16_t* ids);
    bool PrepararTemporada(bool liberar) override;

    // Every match played, the affiliates step done and the four relegated places set.
    bool PlazasDecididas() const;
    void GetAscendidosPlazas(uint16_t& a, uint16_t& b) const;
    void GetAscendidosPromocion(uint16_t& a, uint16_t& b) const;
    void GetDescendidosPlazas(uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d) const;
    uint16_t GetCuartoCandidato() const { return m_nCuartoCandidato; }
    // False when the team is affiliated with a first-division entrant other than the first
    // division's 17th, 18th and 20th.
    bool PuedeAscender(uint32_t equipo);
    bool ObjetivoAceptable(uint32_t equipo) override;
    static int NivelPorPosicion(int posicion);

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    char* DescribirFecha(int32_t nIgnorado, const CNXDate& fecha, char* buffer, int tam) override;
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    // The first and second divisions' answer, then the promotion ties.
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    // The promotion ties and their two dates (kept and saved; a saved record brings them).
    CPartido& Promocion(int i) { return m_aPromocion[i]; }
    CNXDate& FechaPromocion(int i) { return m_aFechasPromocion[i]; }
    bool LeerActualizacion() override;
    int GetNivelObjetivo(uint32_t equipo) override;
    void GetAscendidos(CListaIdsEquipo& lista) override;
    void GetDescendidos(CListaIdsEquipo& lista) override;
    uint16_t GetCampeon() override;
    uint16_t GetSubcampeon() override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    // After the last date, once its places are settled (at once without a first division).
    bool TerminadaEn(const CNXDate& fecha) override;
    bool ObjetivoCumplido(uint32_t equipo) override;
    CPaginaBase* CrearPaginaFinTemporada(int grupo) override;

protected:
    void CamposPropios(CEscrituraCompeticion r) const override;
    void CamposPropios(CLecturaCompeticion r) override;
    // The list of those fields, for both directions.
    template <class Paso, class Division>
    static void CamposDivision(Paso r, Division& d);
    void LimpiarPlazas() override;

    // The settlement after the season; false when it stopped early.
    bool Liquidar();
    void ForzarDescensoFiliales();
    // Both promotion-tie dates on the day after the last matchday.
    void FecharPromocion();
    bool EsAscendido(uint32_t equipo) const;
    bool EsDescendido(uint32_t equipo) const;

    uint16_t m_nCampeon = 0, m_nSubcampeon = 0;
    uint16_t m_anAscendidos[3] = {};
    uint16_t m_nCuartoCandidato = 0;
    uint16_t m_anAscendidosPromocion[2] = {};
    uint16_t m_anDescendidos[4] = {};
    bool m_bFilialesHecho = false;
    CPartido m_aPromocion[4];          // the promotion ties: kept and saved, never played
    CNXDate m_aFechasPromocion[2];
    uint16_t m_anReservados[8] = {};
};
