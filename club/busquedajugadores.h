// CBusquedaJugadores: the technical secretary's search of the whole football
// world by age, rating, position, price, region, leagues and name.
//
// Stream form after the common part (club/busqueda.h), little-endian: u8 age
// band; u8 rating band; u8 position group; u8 position; u8 price range; u8
// last-year flag; u32 league count and per league u32 competition id, u8
// selected; u8 nationals only; u8 foreigners only; u8 without-club only; u8
// attribute; u8 region index; u8 region; u8 name-filter flag; u8 name length;
// the name bytes (a longer stored name is cut to 16 characters).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "club/busqueda.h"

class CBusquedaJugadores : public CBusqueda {
public:
    static constexpr int kTipoEmpleado = 7;     // the technical secretary
    static constexpr int kMaxNombre = 16;       // characters of the name filter
    static constexpr int kNumRangosMedia = 7;
    static constexpr int kNumRangosEdad = 5;
    static constexpr int kNumRangosPrecio = 10;
    // A stored league list longer than this is corrupt.
    static constexpr uint32_t kMaxLigas = 65536;

    // A league and whether it is selected; the list is kept sorted by id.
    struct CLigaMarcada {
        uint32_t m_nCompeticion = 0;
        bool m_bMarcada = false;
    };

    // Byte criteria: 255 (kCualquiera) accepts anyone.
    uint8_t m_nRangoEdad = kCualquiera;     // 0..4
    uint8_t m_nRangoMedia = kCualquiera;    // 0..6
    uint8_t m_nDemarcacion = kCualquiera;   // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
    uint8_t m_nRangoPrecio = kCualquiera;   // 0..9
    uint8_t m_nPosicion = kCualquiera;      // one of the player's six positions, 0..17
    uint8_t m_nRegion = kCualquiera;        // world-map region 0..7
    uint8_t m_nIndiceRegion = kCualquiera;  // a country within the region
    uint8_t m_nAtributo = kCualquiera;      // the player's foot: 0 right, 1 left, 2 both
    bool m_bUltimoAno = false;              // last year of contract
    bool m_bNacionales = false;
    bool m_bExtranjeros = false;
    bool m_bSinClub = false;                // players of the free-agent pool only
    bool m_bFiltroNombre = false;
    char m_szNombre[kMaxNombre + 1] = {};
    std::vector<CLigaMarcada> m_aLigas;

    explicit CBusquedaJugadores(uint32_t equipo = 0) : CBusqueda(equipo) {}

    // Secretary's match test.
    bool CumpleCriterios(const CJugador* jugador) const override;
    // Secretary's run: every matching player of the table, at most
    // 5 x level + 10 of them drawn at random.
    void Ejecutar() override;
    void ActualizarNivel() override;

    // Every byte criterion to any, every flag off, no leagues, no name.
    void Reiniciar();
    // The selection of a league: selected false removes it.
    void MarcarCompeticion(uint32_t competicion, bool marcada);
    bool CompeticionMarcada(uint32_t competicion) const;
    // The rating band: the first whose upper limit is at least the rating.
    void SetRangoMedia(int media);
    // Sets the name filter's text, cut to 16 characters.
    void SetNombre(const char* nombre);
    // The rating band's caption ("50-65" .. "+90"; "" for any) into out
    // (capacity tam). Returns out.
    char* TextoRangoMedia(char* out, size_t tam) const;
    // The most results a run keeps at a level.
    static size_t MaxResultados(int nivel) { return static_cast<size_t>(5 * nivel + 10); }

protected:
    void EscribirCriterios(CNXOutputStream& flujo) const override;
    bool LeerCriterios(CNXInputStream& flujo) override;

private:
    bool CumpleBandas(const CJugador& j) const;
    bool CumpleNombre(const CJugador& j) const;
};
