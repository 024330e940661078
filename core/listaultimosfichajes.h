// CListaUltimosFichajes: the latest transfers of the game, 56-byte entries:
// appended when a transfer is completed, sorted by date and dropped two months
// later by the weekly step, sorted by any column for the latest-transfers
// screen and filtered by competition and group.
#pragma once
#include <cstdint>

#include "core/fecha.h"
#include "platform/lienzo/lista.h"

struct CFichajeReciente {
    char m_szNombre[32] = {};          // the player's name as lists show it
    uint16_t m_nEquipoNuevo = 0;       // the team he joined
    uint16_t m_nEquipoAnterior = 0;    // the team he left
    CNXDate m_Fecha;                   // the date of the move
    float m_fImporte = 0.0f;           // fee, pesetas
    uint8_t m_nMedia = 0;              // four-skill mean
    uint8_t m_nPosicion = 0;           // first listed position
    uint8_t m_nDemarcacion = 0;        // line
    uint8_t m_nAnos = 0;               // years of the new contract
    uint32_t m_nCompeticionNueva = 0;  // competition id * 65536 + group of the new team
    uint32_t m_nCompeticionAnterior = 0;  // the same for the old team
};
static_assert(sizeof(CFichajeReciente) == 56, "a latest-transfer entry is 56 bytes");

class CEquipo;
class CJugador;

// Sort keys of the entries: the name, the new and the old team's short name,
// the date, the skill, the position, the demarcation, the amount, the years.
enum EClaveFichajes : int {
    CLAVE_FICHAJE_NOMBRE = 0,
    CLAVE_FICHAJE_EQUIPO_NUEVO,
    CLAVE_FICHAJE_EQUIPO_ANTERIOR,
    CLAVE_FICHAJE_FECHA,
    CLAVE_FICHAJE_MEDIA,
    CLAVE_FICHAJE_POSICION,
    CLAVE_FICHAJE_DEMARCACION,
    CLAVE_FICHAJE_IMPORTE,
    CLAVE_FICHAJE_ANOS,
};

// The sort key in force and its reverse flag (which inverts every "before").
void SetClaveFichajes(int clave, bool inversa);
int GetClaveFichajes();
bool GetClaveFichajesInversa();
// a goes before b by the key in force (names byte by byte, the date earlier
// first, skill and amount higher first, the rest lower first).
bool CompararFichajes(const CFichajeReciente& a, const CFichajeReciente& b);
// The field of the key in force differs.
bool DistintosFichajes(const CFichajeReciente& a, const CFichajeReciente& b);

class CListaUltimosFichajes : public CLista<CFichajeReciente> {
public:
    static constexpr int kMaxNombre = 31;  // characters of the name kept
    static constexpr int kMesesVigencia = 2;

    // Appends a completed transfer: the player, his new and old team, the fee
    // (pesetas) and the years of his new contract, dated today.
    void Anadir(const CJugador& jugador, const CEquipo* nuevo, const CEquipo* anterior, float importe, int anos);
    // Sorts by date (insertion, each entry placed by halving among those
    // before it) and drops from the front the entries older than two months;
    // the date, oldest first, is left as the key in force.
    void PasoSemanal();
    // Copies into `salida`, in order, every entry whose new or old competition
    // value (competition id x 65,536 + group) equals the key.
    void FiltrarEquipo(uint32_t clave, CLista<CFichajeReciente>& salida) const;
};
