// CEntradaCartera: one player followed by the technical secretary in the
// transfer portfolio of a human-managed club: three paid stages of scouting
// (observing, reporting, negotiating terms), each a few weeks long and ended
// by a notice, then the following of changes in the player's situation. The
// club office owns the entries, runs their weekly step and books the costs
// they return.
//
// Stream form: u32 player id, u8 weeks, u8 stage, the notice (core/aviso.h),
// then u8 transfer-listed, u8 injured, u8 content and two spare bytes (each
// read back as 0 or 1). The category is not stored: it is worked out again
// from the player when needed.
#pragma once
#include <cstdint>

#include "core/aviso.h"

class CEquipo;
class CJugador;
class CNXInputStream;
class CNXOutputStream;
struct CEmpleado;

struct CEntradaCartera {
    // Stages.
    static constexpr uint8_t kObservando = 1;
    static constexpr uint8_t kInformando = 2;
    static constexpr uint8_t kNegociando = 3;
    static constexpr uint8_t kSiguiendo = 4;

    uint32_t m_nJugador = 0;      // player id; 0 = empty entry
    CNXAviso m_Aviso;             // the notice this entry last produced
    uint8_t m_nSemanas = 0;       // weeks until the current stage ends
    uint8_t m_nEtapa = 0;         // 1..4 as above; 0 for an empty entry
    uint8_t m_nCategoria = 0;     // 1 Spanish club or none, 2 other European club, 3 elsewhere
    uint8_t m_bTransferible = 0;  // the player was on the transfer list when last seen
    uint8_t m_bLesionado = 0;     // an injury is being reported
    uint8_t m_bContento = 0;      // the player is reported content
    uint8_t m_aReservados[2] = {};

    // Back to an empty entry (every field 0).
    void Limpiar() { *this = CEntradaCartera(); }
    // Starts following a player (null: an empty entry). A transfer-listed
    // player goes straight to negotiating terms; any other is observed first,
    // for longer the farther his club.
    void Iniciar(const CJugador* jugador);
    // One week: the stages count down and report, a followed player's news
    // is reported. Returns the week's cost in pesetas; `secretario` is the
    // 16-bit value the office takes from its technical secretary's record.
    float PasoSemanal(uint16_t secretario);
    // The same with the secretary's record (none counts 0).
    float ActualizarSemana(const CEmpleado* secretario);

    // Both throw the stream's integer on a short transfer.
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);
    // Reads an entry; false when the stream reports an error.
    bool LeerRegistro(CNXInputStream& f);
};

// 1 when the player or the team is missing or the team's country is Spain
// (22); 2 when the team's country is European; 3 otherwise.
int CategoriaJugador(const CJugador* jugador, const CEquipo* equipo);
