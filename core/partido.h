// CPartido: the record of one fixture (teams, venue, tie rules, result, goal
// events, incidents, crowd, weather and per-player statistics), its copying,
// lookups, the winner of a tie, its stream form and the choice of the best
// players. Every competition stores its fixtures as these records.
//
// Stream form (all values little-endian; a flag is one byte 0 or 1): see
// partidoflujo.cpp for the table of offsets. In an online game the class of
// online data being transferred selects a shorter form (EFormaPartido).
//
// Playing the match, the weather and the crowd (Jugar, CalcularAsistencia,
// CalcularTaquilla, InteresPublico, SetPrecio) belong to the match day and
// are defined with it in competitions/: a program that calls them links the
// competitions library.
#pragma once
#include <cstdint>

#include "core/estadisticasjugador.h"
#include "platform/lienzo/lista.h"
#include "platform/lienzo/memoria.h"

class CNXInputStream;
class CNXOutputStream;

// One goal or shoot-out kick. Stream form: 8 bytes (scorer u16, team u16,
// goalkeeper u16, kind byte with bit 7 set for an own goal, minute byte).
struct CEventoPartido {
    // Kinds of event.
    static constexpr int32_t kPrimeraParte = 1;
    static constexpr int32_t kSegundaParte = 2;
    static constexpr int32_t kProrroga1 = 3;
    static constexpr int32_t kProrroga2 = 4;
    static constexpr int32_t kPenalti = 5;  // a scored shoot-out kick

    uint16_t m_nGoleador = 0;  // scorer's player id
    uint16_t m_nEquipo = 0;    // the scorer's club
    uint16_t m_nPortero = 0;   // goalkeeper of the other side, 0 for a shoot-out kick
    int32_t m_nTipo = 0;       // 1, 2 goal in a half; 3, 4 in a half of extra time; 5 shoot-out kick
    uint8_t m_nMinuto = 0;     // 1..120 from the start, 0 for a shoot-out kick
    uint8_t m_bPropia = 0;     // own goal: counts for the other side

    bool EsGol() const { return m_nTipo >= kPrimeraParte && m_nTipo <= kProrroga2; }
};

// One booking, sending-off or injury. Stream form: 6 bytes (kind byte,
// minute byte, team u16, player u16).
struct CIncidenciaPartido {
    static constexpr int32_t kTarjeta = 1;  // a card; a player sent off has two
    static constexpr int32_t kLesion = 2;

    int32_t m_nTipo = 0;      // 1 card, 2 injury (0 and 3 only carried)
    uint8_t m_nMinuto = 0;    // 1..120
    uint16_t m_nEquipo = 0;   // team id
    uint16_t m_nJugador = 0;  // player id
};

// A player's entry in a match record: his 17 match counters, then his id.
// Stream form: 70 bytes (17 u32, then the id as u16).
struct CEstadisticasPartidoJugador {
    CEstadisticasJugador m_Estadisticas;
    uint16_t m_nIdJugador = 0;
};

using CListaEventosPartido = CLista<CEventoPartido>;
using CListaIncidenciasPartido = CLista<CIncidenciaPartido>;
using CListaEstadisticasJugador = CLista<CEstadisticasPartidoJugador>;

// Which part of the record goes on the wire. A saved game, an update file and
// the online transfer of a whole competition carry the full record; the other
// online transfers carry the groups their screens need.
enum class EFormaPartido : uint8_t {
    Completa,      // the whole record
    Ninguna,       // screen events: nothing
    Clasificacion, // standings: neutral flag, ids, goals, played (8 bytes)
    Goleadores,    // scorers and goalkeepers: the summary and the events
    Resumen,       // any other class: neutral flag, first legs, ids, goals, played, venue to shoot-out
};

class CPartido {
public:
    // Limits of what a record holds. The stream writes the event count in 16
    // bits; the incident and statistics counts are bounded far above what a
    // match produces, so that a damaged count is refused before anything is
    // allocated for it.
    static constexpr int kMaxEventos = 65535;
    static constexpr int kMaxIncidencias = 4096;
    static constexpr int kMaxEstadisticas = 4096;
    static constexpr uint8_t kSinIda = 255;          // no first leg
    static constexpr uint8_t kNocheLibre = 255;      // night not forced
    static constexpr int kBytesEvento = 8;
    static constexpr int kBytesIncidencia = 6;
    static constexpr int kBytesEstadisticas = 70;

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
    // A two-legged tie level on aggregate at full time goes to extra time; away goals decide only
    // once it has been played (stored with the neutral-venue flag, in its byte's second bit).
    uint8_t m_bGolesFueraTrasProrroga = 0;
    uint8_t m_nIdaLocal = kSinIda;       // first-leg goals of today's home side; 255 no first leg
    uint8_t m_nIdaVisitante = kSinIda;   // first-leg goals of today's away side; 255 no first leg
    uint8_t m_nIdaLocal2 = kSinIda;      // a second first-leg pair, carried
    uint8_t m_nIdaVisitante2 = kSinIda;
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
    CListaEventosPartido m_aEventos;     // goals and shoot-out kicks in order (at most 65,535)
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
    uint8_t m_nNocheForzada = kNocheLibre;  // 255 not forced, 0 day, other night
    uint8_t m_bNoche = 0;                // played under floodlights
    int32_t m_nTerreno = 0;              // pitch: 0 dry, 1 normal, 2 waterlogged, 3 muddy, 4 snow
    // The home side's share of the ball in whole percent, as the match last showed it (the away
    // side has the rest); -1 when the record has none. Held in memory only: the stream does not
    // carry it, so a record read back has none and the players' minutes on the ball stand in.
    int32_t m_nPosesionLocal = -1;
    // The weather above was drawn when the match was prepared for its day, so that the match plays
    // the weather its pre-match screens told (and a friendly's chosen one). Held in memory only:
    // a record read back draws it again when it is played.
    uint8_t m_bTiempoSorteado = 0;

    CPartido() = default;
    // A copy starts from the defaults of a copied record and takes every field
    // of the source; the lists become independent copies.
    CPartido(const CPartido& otro);
    CPartido& operator=(const CPartido& otro);
    CPartido(CPartido&&) noexcept = default;
    CPartido& operator=(CPartido&&) noexcept = default;
    ~CPartido() = default;

    // Copies every field; events, incidents and statistics as new copies.
    void Copiar(const CPartido& otro);
    // Asks for the first lines of the blocks its lists keep (the events, each side's statistics
    // and, with `incidencias`, the incidents), their sizes with them, ahead of a write: a league's
    // records keep them from one season to the next, long gone from the caches by then.
    void PedirBloques(bool incidencias) const
    {
        PedirBloqueMem(m_aEventos.GetDatos());
        PedirBloqueMem(m_aEstadisticasLocal.GetDatos());
        PedirBloqueMem(m_aEstadisticasVisitante.GetDatos());
        if (incidencias)
            PedirBloqueMem(m_aIncidencias.GetDatos());
    }

    // ---- Lookups ----
    // True when the venue is that team's own stadium.
    bool JuegaEnCasa(uint32_t equipo) const;
    int GetNumEventos() const { return m_aEventos.GetNum(); }
    // The i-th event; an all-zero event when i is out of range.
    CEventoPartido GetEvento(int i) const;
    // Replaces the events by a copy of n; false (nothing changed) for n <= 0,
    // a null array or more than kMaxEventos.
    bool SetEventos(const CEventoPartido* eventos, int n);
    // Appends a copy of n events; false (nothing changed) for n <= 0, a null
    // array or when the total would pass kMaxEventos.
    bool AnadirEventos(const CEventoPartido* eventos, int n);
    // Frees the events; false when there were none.
    bool BorrarEventos();
    // Stores the 17 counters of a player in the home / away list: his entry is
    // overwritten, or one is appended.
    void SetEstadisticasLocal(const CEstadisticasJugador& estadisticas, uint16_t jugador);
    void SetEstadisticasVisitante(const CEstadisticasJugador& estadisticas, uint16_t jugador);
    // The player's entry, home list first; null when he has none.
    CEstadisticasPartidoJugador* BuscarJugador(uint16_t jugador);
    const CEstadisticasPartidoJugador* BuscarJugador(uint16_t jugador) const;
    // Incidents of one side's team (lado 1 home, other away): cards, or with
    // `lesiones` injuries.
    int ContarIncidencias(int lado, bool lesiones) const;
    // Goals scored by a player (goal events with him as scorer, own goals not counted).
    int GolesJugador(uint16_t jugador) const;

    // ---- Result ----
    // 0 while the tie is open, 1 when the home side goes through, 2 the away side.
    int Ganador() const;
    // The first leg of a two-legged tie: prepared with the day's first-leg mark and not its
    // second-leg one, and free to end level. However it ends it settles nothing, even when it
    // carries the mark of a match that decides a tie (a final's first leg does).
    bool EsPrimeraPierna() const { return (m_nCambiosDia & (kMarcaIda | kMarcaVuelta)) == kMarcaIda && !m_bPenaltis; }
    static constexpr uint32_t kMarcaIda = 0x1;     // the day's bit of a first leg
    static constexpr uint32_t kMarcaVuelta = 0x2;  // the day's bit of a second leg
    // Sets the three best-player fields from the statistics and the goals.
    void ElegirMejorJugador();

    // ---- Stream ----
    // Writes the record in the form that the game context asks for (full
    // outside an online game; in an online game the form of the class being
    // transferred). Throws the stream failure (an int) when the stream is not
    // open or a write comes short; the caller that saves a whole record
    // catches it.
    void Guardar(CNXOutputStream& f) const;
    // Reads a record written by Guardar in the same situation. Throws the
    // stream failure on a short read, and also on a count out of range (a
    // negative or oversized count, or more entries than the stream holds), in
    // which case nothing is allocated for it.
    void Cargar(CNXInputStream& f);
    // The same in an explicit form.
    void Guardar(CNXOutputStream& f, EFormaPartido forma) const;
    void Cargar(CNXInputStream& f, EFormaPartido forma);
    // Whole-record forms that catch the failure themselves: false, with the
    // stream moved back to where the record began.
    bool GuardarRegistro(CNXOutputStream& f) const;
    bool CargarRegistro(CNXInputStream& f);

    // ---- Match day (competitions/) ----
    // Prepares (prep true) or plays (prep false) the match; `estadisticas`
    // books the players' counters (official matches); `tipo` is 3, a complete match.
    void Jugar(bool estadisticas, bool prep, int tipo = 3);
    // The crowd with the stored arguments, then the managers' tactical mark.
    void CalcularAsistencia();
    // Stores the four arguments (-1 = not given) and computes the crowd.
    void CalcularTaquilla(int32_t a0, int32_t a1, int32_t a2, int32_t a3);
    // Crowd interest 0..100 for a price level 0..4.
    int InteresPublico(int nivelPrecio) const;
    // Sets the ticket price and the receipts from the attendance.
    void SetPrecio(int32_t precio);
};

// The form the game context asks for: full outside an online game; in an
// online game, the form that the installed classifier gives for the class
// being transferred (the whole record for none).
EFormaPartido FormaPartidoActual();
// The online layer installs the classifier of its data classes; null removes it
// (then every class but none gets the summary form).
void InstalarClasificadorFormaPartido(EFormaPartido (*clasificador)(const void* clase));

// Makes the list n records as new ones (as a list emptied and sized again would hold): the records
// it holds are made new in place, their lists keeping their blocks for the matches they will hold.
void RehacerPartidos(CLista<CPartido>& partidos, int n);
