// CPartido: the record of one fixture (teams, venue, tie rules, result, goal
// events, incidents, crowd, weather and per-player statistics) in its default
// state. The record lives here because the game context and the team records
// hold match records; the match module defines its operations (copying,
// winner, stream form).
#pragma once
#include <cstdint>

#include "core/estadisticasjugador.h"
#include "platform/lienzo/lista.h"

// One goal or shoot-out kick.
struct CEventoPartido {
    uint16_t m_nGoleador = 0;  // scorer's player id
    uint16_t m_nEquipo = 0;    // the scorer's club
    uint16_t m_nPortero = 0;   // goalkeeper of the other side, 0 for a shoot-out kick
    int32_t m_nTipo = 0;       // 1, 2 goal in a half; 3, 4 in a half of extra time; 5 shoot-out kick
    uint8_t m_nMinuto = 0;     // 1..120 from the start, 0 for a shoot-out kick
    uint8_t m_bPropia = 0;     // own goal: counts for the other side
};

// One booking, sending-off or injury.
struct CIncidenciaPartido {
    int32_t m_nTipo = 0;      // 1 card, 2 injury (0 and 3 only carried)
    uint8_t m_nMinuto = 0;
    uint16_t m_nEquipo = 0;   // team id
    uint16_t m_nJugador = 0;  // player id
};

// A player's entry in a match record: his 17 match counters, then his id.
struct CEstadisticasPartidoJugador {
    CEstadisticasJugador m_Estadisticas;
    uint16_t m_nIdJugador = 0;
};

using CListaEventosPartido = CLista<CEventoPartido>;
using CListaIncidenciasPartido = CLista<CIncidenciaPartido>;
using CListaEstadisticasJugador = CLista<CEstadisticasPartidoJugador>;

class CPartido {
public:
    uint16_t m_nNumero = 0;              // carried and copied only
    uint32_t m_nCambiosDia = 0;          // the context's day-change bits when the match was prepared
    uint16_t m_nDato1 = 0;               // carried and copied only
    uint16_t m_nDato2 = 0;               // carried and copied only
    uint8_t m_bVer = 0;                  // the user chose to watch this match
    uint8_t m_bMultijugador = 0;         // played between machines over a network
    int32_t m_anTaquilla[4] = {-1, -1, -1, -1};  // arguments of the last attendance computation
    uint16_t m_nContadorLocal = 0;       // match counter of the home side
    uint16_t m_nContadorVisitante = 0;   // match counter of the away side
    int32_t m_nSuplentes = 7;            // substitutes named; competitions set 5 before play
    int32_t m_anReglas[4] = {3, 1, 3, 1};  // match-rule values, carried
    uint8_t m_bCampoNeutral = 0;         // a two-legged tie is decided without away goals
    uint8_t m_nIdaLocal = 255;           // first-leg goals of today's home side; 255 no first leg
    uint8_t m_nIdaVisitante = 255;       // first-leg goals of today's away side; 255 no first leg
    uint8_t m_nIdaLocal2 = 255;          // a second first-leg pair, carried
    uint8_t m_nIdaVisitante2 = 255;
    uint16_t m_nLocal = 0;               // home team id
    uint16_t m_nVisitante = 0;           // away team id
    uint8_t m_nGolesLocal = 0;           // goals with extra time, without the shoot-out
    uint8_t m_nGolesVisitante = 0;
    uint8_t m_bJugado = 0;               // the match has been played
    uint16_t m_nEstadio = 0;             // venue stadium id
    uint8_t m_bProrrogaJugada = 0;       // extra time was played
    uint8_t m_nGolesProrrogaLocal = 0;   // extra-time goals (included above)
    uint8_t m_nGolesProrrogaVisitante = 0;
    uint8_t m_bPenaltisJugados = 0;      // a shoot-out was played
    uint8_t m_nPenaltisLocal = 0;        // shoot-out goals
    uint8_t m_nPenaltisVisitante = 0;
    uint8_t m_bProrroga = 0;             // extra time allowed when undecided
    uint8_t m_bPenaltis = 0;             // the tie must produce a winner
    uint8_t m_bGolDeOro = 0;             // extra time ends at the first goal
    uint8_t m_bReglaReservada = 0;       // carried only
    uint8_t m_nReservado = 0;            // carried only
    CListaEventosPartido m_aEventos;     // goals and shoot-out kicks in order
    int32_t m_nAforo = 0;                // capacity used, seats
    int32_t m_nAsistencia = 0;           // attendance, percent of m_nAforo
    int32_t m_nPrecio = 0;               // ticket price, pesetas
    int32_t m_nAficionLocal = 0;         // percent of the crowd for the home side
    int32_t m_nAficionVisitante = 0;     // percent of the crowd for the away side
    int32_t m_nTaquilla = 0;             // gate receipts, pesetas
    CListaIncidenciasPartido m_aIncidencias;
    CListaEstadisticasJugador m_aEstadisticasLocal;      // one entry per home player who played
    CListaEstadisticasJugador m_aEstadisticasVisitante;  // the same for the away side
    uint16_t m_nMejorJugador = 0;        // best player of the match, 0 none
    uint16_t m_nMejorLocal = 0;
    uint16_t m_nMejorVisitante = 0;
    int32_t m_nNieve = -1;               // 100 it snows, 0 not, -1 not drawn
    int32_t m_nLluvia = -1;              // 100 it rains, 0 not, -1 not drawn
    int32_t m_nTemperatura = 0;          // degrees Celsius 0..39
    uint8_t m_nNocheForzada = 255;       // 255 not forced, 0 day, other night
    uint8_t m_bNoche = 0;                // played under floodlights
    int32_t m_nTerreno = 0;              // pitch: 0 dry, 1 normal, 2 waterlogged, 3 muddy, 4 snow
};
