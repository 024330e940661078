// CLiga2B: the Spanish second division B, 80 clubs in four groups of 20 on 38 fixed matchdays;
// after them four promotion groups of four send their winners up to the second division, the
// four 16th-placed clubs play a two-round relegation play-off and four clubs of every group go
// down to the third division (first the reserve sides of clubs that come down from above).
#pragma once
#include <cstdint>

#include "competitions/espana/ligagrupos.h"

class CLiga2B : public CLigaGruposEsp {
public:
    static constexpr int32_t kId = 1002;
    static constexpr char kEtiqueta[] = "LIGA2B";
    static constexpr int kNumGrupos = 4;
    static constexpr int kEquiposGrupo = 20;
    static constexpr int kNumFechas = 38;
    static constexpr int kFechasPlayOff = 4;
    static constexpr int kDescensosGrupo = 4;
    static constexpr uint16_t kMaxEquiposRegistro = 64;

    static const CNXDate kFechas[kNumFechas];
    static const uint16_t kEquiposDefecto[kNumGrupos][kEquiposGrupo];

    // The hand-over record of the season change: each group's final order, with the clubs that
    // leave already exchanged for the ones that come in.
    struct CCambioLiga2B {
        uint16_t m_anGrupos[kNumGrupos][kEquiposGrupo] = {};
    };

    CLiga2B();

    // Sets the four groups (n clubs each, even and non-zero); false (nothing changed) otherwise.
    bool PonerEquipos(uint16_t n, const uint16_t* g1, const uint16_t* g2, const uint16_t* g3, const uint16_t* g4);
    uint16_t EquiposPorGrupo() const { return m_nEquiposGrupo; }

    // ---- Promotion and play-off ----
    bool PlayOffFormado() const { return m_bPlayOffFormado; }
    const CLista<uint16_t>& Decimosextos() const { return m_aDecimosextos; }
    CArrayPartidos& PlayOff1() { return m_aPlayOff1; }
    CArrayPartidos& PlayOff2() { return m_aPlayOff2; }
    const CLista<CNXDate>& FechasPlayOff() const { return m_aFechasPlayOff; }
    const CLista<uint16_t>& Descendidos() const { return m_aDescendidos; }
    void GetAscendidos(uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d) const;
    bool TemporadaDecidida() const override;

    bool CambioTemporada(int32_t nIgnorado, bool bPrimeraPasada, void** ppTraspaso) override;
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    char* DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam) override;
    KLB_RESPUESTAS_REGISTRO
    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    bool AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos) override;
    const char* GetTextoLimitePlantilla() override;
    const char* GetTextoNivel(int nivel) override;
    void GetAscendidos(CListaIdsEquipo& lista) override;
    void GetDescendidos(CListaIdsEquipo& lista) override;
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;
    // After the last promotion date, once the season is decided (at once without the divisions
    // above, which nothing could be settled against).
    bool TerminadaEn(const CNXDate& fecha) override;

protected:
    bool EsDescendidoPropio(uint32_t equipo) const override;

private:
    // The record's fields after its tag and flag (GuardarDivision), for both directions: the clubs
    // a group, the league and promotion parts, then the play-off's flag, clubs, matches and dates
    // and the relegated clubs. Read, the count is held against the record's limit and the bytes
    // left before the groups are sized for it.
    template <class Paso>
    void Campos(Paso r);
    void CamposTrasCabecera(CEscrituraCompeticion r) override;
    void CamposTrasCabecera(CLecturaCompeticion r) override;
    void PrepararListas();
    void FormarAscenso() override;
    void FormarPlayOff();
    void JugarPlayOff(int k, bool preparar);
    void DecidirAscendidos();
    void DescensosFinales();
    void CalcularFechasPlayOff();

protected:
    uint16_t m_nEquiposGrupo = 0;
    CLista<uint16_t> m_aDecimosextos;   // the 16th of groups I to IV
    CArrayPartidos m_aPlayOff1;         // first legs 0-1, second legs 2-3
    CArrayPartidos m_aPlayOff2;         // the losers' tie: first leg, second leg
    CLista<CNXDate> m_aFechasPlayOff;
    CLista<uint16_t> m_aDescendidos;    // the play-off loser first, then four per group
    bool m_bPlayOffFormado = false;
};
