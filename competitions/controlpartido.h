// CControlPartido: one match while it is played: both line-ups with the
// players' ratings, cards, injuries and statistics, the tie rules, weather and
// stadium as the simulator needs them, the events so far and a copy of the
// match configuration. Match play builds one for every match; it resolves the
// match by the quick simulation (or hands it to the 3D simulator) and settles
// the result into the match record.
#pragma once
#include <cstdint>
#include <vector>

#include "core/estadisticasjugador.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/lista.h"

class CEquipo;
class CJugador;
class CPartido;
struct CEntradaTactica;

// One goal or shoot-out kick of the live match.
struct CEventoControl {
    // Kinds: the record's kind minus one.
    static constexpr int32_t kPrimeraParte = 0;
    static constexpr int32_t kSegundaParte = 1;
    static constexpr int32_t kProrroga1 = 2;
    static constexpr int32_t kProrroga2 = 3;
    static constexpr int32_t kPenalti = 4;

    int32_t m_nTipo = 0;      // 0..4 as above
    int32_t m_nMinuto = 0;    // from the start of the match, 1 on (0 for a shoot-out kick)
    uint8_t m_bPropia = 0;    // own goal
    uint16_t m_nEquipo = 0;   // the scorer's club
    uint16_t m_nGoleador = 0;
    uint16_t m_nPortero = 0;  // the other side's goalkeeper, 0 for a shoot-out kick
};

// The live match's events in order. Emptying keeps the room, so that a live match used again
// adds its events without an allocation.
class CEventosControl {
public:
    int GetNum() const { return m_nNum; }
    bool IsEmpty() const { return m_nNum == 0; }
    CEventoControl& operator[](int i) { return m_aEventos[static_cast<std::size_t>(i)]; }
    const CEventoControl& operator[](int i) const { return m_aEventos[static_cast<std::size_t>(i)]; }
    CEventoControl* begin() { return m_aEventos.data(); }
    CEventoControl* end() { return m_aEventos.data() + m_nNum; }
    const CEventoControl* begin() const { return m_aEventos.data(); }
    const CEventoControl* end() const { return m_aEventos.data() + m_nNum; }
    // Appends one event; throws the failed-allocation exception.
    void Anadir(const CEventoControl& e);
    // No events; the room stays.
    void RemoveAll() { m_nNum = 0; }

private:
    // Makes more room and appends the event.
    void AnadirCreciendo(const CEventoControl& e);

    // The room, each element an event's place: the first m_nNum are the events. An event is
    // stored into its place, which cannot move the room, so that adding one within the room is a
    // plain store.
    std::vector<CEventoControl> m_aEventos;
    int m_nNum = 0;
};

// A point in 16.16 fixed point, metres on the pitch.
struct CPuntoFijo {
    int32_t x = 0;
    int32_t y = 0;
};

// One line-up slot.
class CJugadorControl {
public:
    static constexpr int kNumTacticas = 4;
    static constexpr int kNumTablas = 2 * kNumTacticas;  // two position tables per tactic
    static constexpr int kPuntosTabla = 20;

    static constexpr int kTamTextoPropio = 32;  // a text up to 31 characters stays in the slot

    // First what the quick simulation reads and writes, in as few cache lines as they fit: a match
    // between computer clubs touches only these of its 22 slots, and the season's other work
    // leaves none of them in the cache from one match to the next.
    uint16_t m_nId = 0;                // 0 = no player in the slot
    uint8_t m_bAmonestado = 0;
    uint8_t m_bExpulsado = 0;
    uint8_t m_bLesionado = 0;
    // What the competition and the player's record have been told of, once each: a sending-off
    // (kAvisoExpulsion), an injury (kAvisoLesion), the record's injury (kAvisoFicha).
    static constexpr uint8_t kAvisoExpulsion = 1, kAvisoLesion = 2, kAvisoFicha = 4;
    uint8_t m_nAvisos = 0;
    char* m_pszNombre = nullptr;       // owned (or the slot's own buffer); "NULL" for an empty slot
    // The squad's record the slot's player was loaded from (the quick simulation reads it without
    // a lookup by id); none for an empty slot.
    CJugador* m_pJugador = nullptr;
    char* m_pszDemarcacion = nullptr;  // owned text of the demarcation (or the slot's own buffer)
    int32_t m_anCualidades[4] = {};    // the four match ratings
    int32_t m_nMedia = 0;              // average rating
    int32_t m_anExtra[6] = {};         // goalkeeping, tackling, passing, dribbling, finishing, shooting
    int32_t m_nPosicion = 0;           // main position + 1
    int32_t m_nDemarcacion = 0;        // 0 goalkeeper, 1 defender, 2 midfielder, 3 forward
    int32_t m_nMinutoAmonestacion = 0;
    int32_t m_nMinutoExpulsion = 0;
    int32_t m_nMinutoLesion = 0;
    CEstadisticasJugador m_Estadisticas;  // the 17 match counters

    // The figure's look, each value counted from 1 as the player record keeps it.
    int32_t m_nPiel = 0;               // skin colour 1..4
    int32_t m_nColorPelo = 0;          // hair colour 1..6
    CPuntoFijo m_aInicio[kNumTacticas];   // start position in each tactic
    CPuntoFijo* m_apPosiciones[kNumTablas] = {};  // owned tables of kPuntosTabla points; none for the quick simulation
    int32_t m_nPuestoFormacion = -1;   // slot in the club's formation, -1 empty
    // The rival's entry (1..10) this player marks man to man, from his club's pairing; -1 none.
    int32_t m_nMarcaje = -1;
    int32_t m_nTipoPelo = 0;           // hair style 1..7
    int32_t m_nTipoBarba = 0;          // beard 1..4
    uint8_t m_nNacionalidad = 0;
    int32_t m_nCondicion = 0;          // condition at kick-off, written back (at most 99)
    int32_t m_nForma = 0;              // condition rating
    int32_t m_nNoventaYNueve = 99;     // the constant 99 the simulator reads
    uint8_t m_nNacimiento = 0;         // birth byte (year mod 100)
    uint8_t m_nDorsal = 0;             // shirt number the figure wears
    uint8_t m_nAltura = 0;             // cm
    uint8_t m_nPeso = 0;               // kg
    uint8_t m_anBytes[2] = {};         // foot and penalties

    // The short texts' own room: a match fills its slots without an allocation per player.
    char m_szNombrePropio[kTamTextoPropio] = {};
    char m_szDemarcacionPropia[kTamTextoPropio] = {};

    CJugadorControl() = default;
    CJugadorControl(const CJugadorControl&) = delete;
    CJugadorControl& operator=(const CJugadorControl&) = delete;
    ~CJugadorControl();

    bool Presente() const { return m_nId != 0; }
    // Neither sent off nor injured.
    bool Disponible() const { return m_nId != 0 && !m_bExpulsado && !m_bLesionado; }
    void SetNombre(const char* nombre);
    void SetDemarcacion(const char* texto);
    // Allocates the eight position tables (zeroed), once; true when any was missing.
    bool CrearPosiciones();
    void LiberarPosiciones();
    // An empty slot: "NULL", no positions, zero values, statistics and flags.
    void Vaciar();
    // Back to the state of a new slot (no texts, no positions), for a live match used again.
    void Limpiar();
    // The same for a slot that a quick match without screens filled on a new live match: such a
    // slot holds a text or positions only when it was emptied.
    void LimpiarTrasRapido();
    // The share of that clearing which the quick load of a player into the slot does not write
    // again (it writes his id, record, ratings, mean, passing, position and demarcation): an
    // emptied slot goes back to a new one, any other has its flags, minutes, warnings and
    // statistics cleared.
    void PrepararCargaRapida();

private:
    // The values, statistics and flags of an empty slot (texts and positions aside).
    void LimpiarValores();
    // The place, the booking, sending-off and injury flags with their minutes, the warnings and
    // the statistics: what every match writes into a slot.
    void LimpiarSucesos();
};

// One side.
class CEquipoControl {
public:
    static constexpr int kNumJugadores = 11;
    static constexpr int kTamTactica = 256;
    static constexpr int kNumRoles = 5;
    static constexpr int kNumValores = 7;

    char m_aszTacticas[CJugadorControl::kNumTacticas][kTamTactica] = {};  // tactic names
    int32_t m_aTiradores[kNumRoles][5];   // set-piece takers: index among the present players, -1 none
    uint8_t m_bEnCasa = 0;                // the venue is the club's own stadium
    int32_t m_nLineaDefensa = 0;          // depths of the tactic, metres x 65536 / 65536 (scaled to the pitch)
    int32_t m_nLineaAtaque = 0;
    int32_t m_nContador = 0;              // the side's match counter
    int32_t m_nLesiones = 0;              // injuries of the side
    int32_t m_nAmonestaciones = 0;        // cards of the side
    int32_t m_anValores[kNumValores] = {};  // the club's style values for the simulator
    CJugadorControl m_aJugadores[kNumJugadores];  // slots 1..11; entry 0 the goalkeeper
    uint16_t m_nId = 0;                   // team id
    char* m_pszNombre = nullptr;          // owned club name (or the side's own buffer)
    uint8_t m_bHumano = 0;                // human-managed
    uint16_t m_nPais = 0;                 // country code of the club
    char* m_pszManager = nullptr;         // owned manager's name (or the side's own buffer)
    char m_szNombrePropio[CJugadorControl::kTamTextoPropio] = {};
    char m_szManagerPropio[CJugadorControl::kTamTextoPropio] = {};
    // What the slots' position tables were last made from: per tactic, the eleven entries of the
    // block it reads, and the pitch; empty before any were made. Slots' tables that exist were
    // all made from it.
    std::vector<CEntradaTactica> m_aFuenteTablas;
    int32_t m_nLargoTablas = 0;
    int32_t m_nAnchoTablas = 0;

    CEquipoControl();
    CEquipoControl(const CEquipoControl&) = delete;
    CEquipoControl& operator=(const CEquipoControl&) = delete;
    ~CEquipoControl();

    void SetNombre(const char* nombre);
    void SetManager(const char* nombre);
    // Frees the texts and empties the eleven slots.
    void Liberar();
    // Back to the state of a new side, for a live match used again.
    void Limpiar();
    // The same after a quick match without screens played on a new live match: only what such a
    // match writes (ids, flags, counters and the slots' values) is cleared.
    void LimpiarTrasRapido();
    // Mean of the average ratings of the present players (0 without any).
    int MediaPresentes() const;
};

// The stadium as the simulator needs it.
struct CDatosPartido {
    uint8_t m_bEstadioExtranjero = 0;  // a stadium of another country than 22
    int32_t m_nLargo = 105;            // pitch length, metres
    int32_t m_nAncho = 70;             // pitch width, metres
    int32_t m_nAforo = 30000;          // usable capacity
    int32_t m_nAsistencia = 0;         // attendance, percent
    int32_t m_nAficionLocal = 0;       // crowd shares, percent
    int32_t m_nAficionVisitante = 0;
    int32_t m_nTamano = 1;             // 0 below 8,000 seats, 1 below 35,000, 2 otherwise
    uint16_t m_nEstadio = 0;           // venue id
    int32_t m_nTerreno = 0;            // state of the ground
    uint8_t m_bModelo = 0;             // the simulator assembles the stadium from the stand slots
    int32_t m_anTipoGrada[5] = {};     // corners, north, south, east, west: 0, 2, 4 or 6
    uint8_t m_aEstilos[3][5] = {};     // first-, second- and third-tier style of each slot, 0..4
    uint8_t m_nBarro = 1;              // mud level 1..5
    uint8_t m_aVallas[32] = {};        // hoarding slots
};

class CControlPartido {
public:
    static constexpr int kTamTexto = 128;
    static constexpr int kTamClaves = 256;

    // The three texts: the competition's country, the home club's stage, the competition or group.
    char m_szTexto1[kTamTexto] = {};
    char m_szTexto2[kTamTexto] = {};
    char m_szTexto3[kTamTexto] = {};
    void* m_pPantalla = nullptr;       // the control screen while a 3D match runs
    uint8_t m_nIniciado = 0;           // set to 1 by Reiniciar
    char* m_pszClaves = nullptr;       // owned competition keywords for the commentary
    uint8_t m_bSalir = 0;              // a screen of the control loop asked to leave
    uint8_t m_bEnJuego = 0;            // running in the simulator
    uint8_t m_bPartidoEspecial = 0;    // networked match, or option 6 or 9
    uint8_t m_bEstadioNacional = 0;    // the venue belongs to country 22
    uint8_t m_bLigaPrincipal = 0;      // the competition is 1000, 1001 or 1002
    uint8_t m_bJugado = 0;
    uint8_t m_bProrrogaJugada = 0;
    uint8_t m_bPenaltisJugados = 0;
    uint8_t m_bCampoNeutral = 0;
    uint8_t m_bGolesFueraTrasProrroga = 0;  // away goals decide a level tie only after extra time
    int32_t m_anIda[4] = {255, 255, 255, 255};  // first-leg home, away, and the second pair
    int32_t m_nNieve = 0;
    int32_t m_nLluvia = 0;
    int32_t m_nTemperatura = 0;
    uint8_t m_bNoche = 0;
    uint8_t m_bProrroga = 0;           // extra time allowed
    uint8_t m_bGolDeOro = 0;
    uint8_t m_bPenaltis = 0;           // a winner is required
    uint8_t m_bReglaReservada = 0;
    int32_t m_nReservado = 0;
    CDatosPartido m_Datos;
    CEquipoControl m_aEquipos[2];      // home, away
    CEventosControl m_aEventos;
    COpcionesPartido m_Opciones;       // the match configuration copy
    int32_t m_anPlan[4] = {};          // goal plan: home 1st half, home 2nd, away 1st, away 2nd

    // The quick-simulation flag and the configuration in use (one match at a time per thread).
    static thread_local uint8_t s_bSimulacionRapida;
    static thread_local COpcionesPartido* s_pOpcionesEnUso;

    CControlPartido();
    CControlPartido(const CControlPartido&) = delete;
    CControlPartido& operator=(const CControlPartido&) = delete;
    ~CControlPartido();

    // ---- Life ----
    void Reiniciar();
    // Back to the state of a new live match (the events' room is kept), for the next match.
    void Limpiar();
    // The same after a quick match without screens that JugarPartidoActual played on a new (or
    // cleared) live match: only what such a match writes is cleared.
    void LimpiarTrasRapido();
    // Plays the current match record.
    void Jugar();
    // Plays the current match record as match play does: a match between computer clubs that
    // nobody watches on this thread's live match, used again from match to match (cleared
    // before each, or after a quick match set up over what it left); any other match, or one
    // begun while that live match is in use, on a new one.
    // The record's two clubs as match play found them (its home and away club in the team list).
    static void JugarPartidoActual(CEquipo* local, CEquipo* visitante);
    // Whether JugarPartidoActual uses the thread's live match again (on by default); off, every
    // match gets a new one. For tests and measures.
    static void SetReutilizar(bool reutilizar);
    // This thread's live match that JugarPartidoActual uses again (made at its first use).
    static CControlPartido& Reutilizado();
    // Match play is done with the record's per-match lists (incidents, both sides' statistics):
    // they are left empty without a block, as RemoveAll leaves them, and their blocks are kept
    // for this thread's next settlement to fill.
    static void DevolverListas(CPartido& partido);
    // The player record of each of a side's statistics entries, in entry order, when this
    // thread's last settlement was a quick match's that wrote that record's list of that side
    // straight from the slots its load filled, and the list still holds `num` entries; else null.
    static CJugador* const* JugadoresDeEntradas(const CPartido& partido, bool local, int num);
    void CopiarOpciones();
    void Actualizar(bool completo);
    void CargarDesdePartido();
    void Liquidar();
    void LiquidarRapido();
    void DevolverCondicion();
    void LiberarDatos();
    void SetTexto1(const char* texto);
    void SetTexto2(const char* texto);
    void SetTexto3(const char* texto);

    // ---- Events and their counts ----
    // Appends an event with its minute within the period (the match minute is kept).
    void AnadirEvento(int32_t tipo, int32_t minutoPeriodo, uint8_t propia, uint16_t equipo, uint16_t goleador,
                      uint16_t portero);
    int GolesLocal() const;
    int GolesVisitante() const;
    int PenaltisLocal() const;
    int PenaltisVisitante() const;
    int GolesJugador(uint16_t jugador) const;
    int Ganador() const;
    // The same rules with the score given (a networked follower knows the score, not the goals' events).
    int GanadorConMarcador(int golesLocal, int golesVisitante) const;
    // The same rules with the score and the shoot-out's kicks given.
    int GanadorConTanda(int golesLocal, int golesVisitante, int penaltisLocal, int penaltisVisitante) const;

    // ---- Quick simulation ----
    void SimularRapido();
    // One side's draw in extra time from its mean rating and the other side's: R x 3 / 32768 +
    // (propia - otra) / 6 - 1 (truncated), and when that is negative R x (propia / 20) / 32768
    // more. Ordinary extra time scores by it, golden goal compares both sides' draws.
    static int SorteoProrroga(int propia, int otra);
    void CalcularGoles();
    // The same for the record's clubs as found already (home, away).
    void CalcularGoles(CEquipo* const (&clubes)[2]);
    // Each side's strength in defence, midfield and attack as the goal plan weighs its line-up
    // (home first), from the record's clubs as found already.
    struct CFuerzaLineas {
        float defensa[2] = {}, medio[2] = {}, ataque[2] = {};
    };
    CFuerzaLineas FuerzaLineas(CEquipo* const (&clubes)[2]) const;
    void AnotarGol(int lado, int32_t tipo, int32_t minutoPeriodo);
    void AmonestarJugador(int lado, int indice, int32_t minuto);
    void LesionarJugador(int lado, int indice, int32_t minuto);
    void AcumularEstadisticas(int minutos, int golesLocal, int golesVisitante);
    // The least value R of the generator (0..32768) for which R x n / 32768 (truncated) reaches
    // `limite`, for n of 1 or more: a draw below n is under `limite` exactly when R is below it.
    // 0 when no value is under `limite`, 32768 when every value is.
    static int UmbralAzar(int n, int limite);

    // ---- Reports of the simulator ----
    // An incident of the simulator (its reported kind, the player's side and id): cards reach
    // the record as the quick simulation's do, at the minute of the last score report; the
    // screen hears of every kind.
    void EventoPantalla(int tipo, int lado, uint16_t id);
    // The clock and possession of the simulator (minute of the match, of the period, home %).
    void MarcadorPantalla(int minuto, int minutoPeriodo, int posesion);
    int32_t m_nMinutoVivo = 0;         // minute of the last score report
    void SancionLesion(int lado);
    void CambioTactica(int lado, int a, int b, int c);

    // Whether a shoot-out is over after `tiros` kicks taken in turn, with the goals so far of the
    // side that kicked first and of the other: within the first five kicks each, as soon as one
    // side cannot be caught by the kicks the other has left; after them, at every level number of
    // kicks where the goals differ (sudden death).
    static bool TandaDecidida(int tiros, int golesPrimero, int golesSegundo);
    // A computer club of several tactic blocks chooses its block for a rival before the match,
    // by the levels the pre-match notices weigh a manager's by: against a rival three levels
    // stronger or more its most defensive block, against one three levels weaker or more its most
    // attacking, else its first (the first of equal scores, the first block before the others).
    // A human's club and a club of one block keep the tactic they have.
    static void ElegirTacticaContraRival(CEquipo& club, const CEquipo& rival);
    // The kicks of each side in a shoot-out before sudden death.
    static constexpr int kTirosTanda = 5;

    // ---- End of the periods ----
    void PanelPrevio();
    int EjecutarPantallas(int tipo);
    void FinPrimeraParte();
    void FinSegundaParte();
    void FinProrroga1();
    void FinProrroga2();
    void FinPenaltis();
    void FinPartido();

    // The match record being played and its clubs (none without a context).
    static CPartido* Partido();
    CEquipo* Club(int lado) const;
    bool HayHumano() const { return m_aEquipos[0].m_bHumano || m_aEquipos[1].m_bHumano; }

private:
    // Plays the current record. With clubs (home, away), the live match is new (or cleared, or
    // left by a quick match without screens) and the match one without screens between those
    // clubs, so that it loads only what the quick simulation reads; answers whether it took that
    // way.
    bool JugarDesde(CEquipo* const (*clubesSinPantallas)[2]);
    // The quick simulation of the loaded line-ups between the record's clubs, from the first
    // half's draws to the settlement.
    void SimularCargado(CEquipo* const (&clubes)[2]);
    void CargarJugadores();
    // The line-ups on a new live match for the quick simulation without screens, or on one whose
    // last match was such a quick match: of each player only what the simulation reads (id,
    // ratings, mean, position, demarcation, passing), the record's statistics and cards only when
    // it holds any, each slot cleared of what that last match wrote in it.
    void CargarJugadoresSinPantallas(CEquipo* const (&clubes)[2]);
    void CargarEventos();
    void ReglasDesdePartido();
    bool MostrarPantallas() const;
    // A match of the current record between computer clubs that nobody watches: simulated at
    // once, with no screen. The second form takes the record's clubs as found already.
    static bool SinPantallas();
    static bool SinPantallas(const CEquipo* local, const CEquipo* visitante);
    // An end-of-period step: settle, the screens when `pantallas`, refresh.
    void PasoFinPeriodo(int tipo, bool pantallas);
    // The draws of the quick simulation.
    // A half of normal time: one chance in ten of an injury at a minute desdeLesion ..
    // desdeLesion + anchoLesion - 1, then five card draws from minute primerMinuto.
    void SorteosParte(int desdeLesion, int anchoLesion, int primerMinuto);
    // The planned goals of each side in half `parte` (0 or 1) of normal time, spread over its 45
    // minutes, and the half's statistics.
    void GolesParte(int parte, int32_t tipo);
    void SorteoLesion(int desfase, int limite);
    // The player at a side's place who can still take a card or an injury; null for a place out
    // of range or a player who cannot.
    CJugadorControl* JugadorDisponible(int lado, int indice);
    void SorteoTarjeta(int amplitud, int primerMinuto, int limite);
    void ProrrogaNormal();
    void ProrrogaGolDeOro();
    void GolesProrroga(int32_t tipo);
    void TandaPenaltis();
};
