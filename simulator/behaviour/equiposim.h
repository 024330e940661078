// CEquipoSim: one side of a watched match: its players from the live match object's side block,
// their spots, its restart takers and its counters.
#pragma once
#include <cstdint>
#include <vector>

#include "simulator/behaviour/jugadaequipo.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/zonacampo.h"

class CEquipoControl;
class CEquipoSim;
class CSimulador;

// The team's pressure curve: a weight by distance (1 to 40 m) that the players' pressing reads,
// with the distance beyond which it applies and its factor; the score moves it.
class CPresionEquipo {
public:
    C2DRectaAcotada m_Curva;
    float m_fDistanciaPresion = 50.0f;
    float m_fFactorPresion = 0.5f;

    // From the players' caps (their mean over 100, at most 0.7) down to 0.2 at home, 0 away.
    void Crear(const CEquipoSim& e);
    // Winning, losing or level (at home or away) sets the distance and the curve's start.
    void AjustarPorMarcador(const CEquipoSim& e);
};

class CEquipoSim {
public:
    static constexpr int kMaxJugadores = 11;
    static constexpr int kMaxControladores = 4;

    int m_nNumJugadores = 0;  // at most 11
    CJugadorSim m_aJugadores[kMaxJugadores];
    int m_nTactica = 0;       // current tactic 0..3

    CSimulador* m_pSim = nullptr;
    int m_nLado = 0;                    // 0 home, 1 away
    CEquipoControl* m_pBloque = nullptr;  // the side block of the live match object
    uint8_t m_bHumano = 0;
    uint8_t m_bEligeEjecutor = 0;       // a human chooses this team's set-piece takers
    int m_nGoles = 0;
    int m_nGolesTanda = 0;
    int m_nCorners = 0;
    int m_nPosesion = 0;                // ticks with the ball
    // Consecutive ticks in which none of this side's human inputs had a button down (counted before
    // the players move; a placement clears it). From 300 on its players play by themselves.
    int m_nTicksInactivo = 0;
    static constexpr int kTicksSinMandoMax = 300;
    // What the user aims with the buttons held (reset by ReiniciarJugada to 0, 0, 1, 0, 0, 0): the
    // shot's curl, elevation offset (radians) and power factor, a spare value, the lofted pass's
    // direction from the body and its charge.
    float m_fEfectoMando = 0.0f;
    float m_fElevacionMando = 0.0f;
    float m_fPotenciaMando = 1.0f;
    float m_fReservaMando = 0.0f;
    float m_fAnguloBalonAlto = 0.0f;
    float m_fCargaBalonAlto = 0.0f;
    void ReiniciarJugada();
    // Counts the idle ticks of this side's inputs for the tick's keys.
    void ContarInactividad();
    // Takers waiting their turn: penalties (one kicker per kick through a shoot-out) and shot free
    // kicks of a human-managed side.
    std::vector<CJugadorSim*> m_ColaEjecutores;
    uint8_t m_bEjecutaHumano = 0;            // the queue was made for a side the user plays
    int m_nPersecuciones = 0;                // the side's players chasing the current loose ball

    // Figures of the match for the statistics (counted by the players' code).
    int m_nTiros = 0;
    int m_nTirosPuerta = 0;
    int m_nPases = 0;
    int m_nPasesCompletos = 0;
    int m_nCentros = 0;  // crosses from open play (counted among the passes)
    int m_nCabezazos = 0, m_nVoleas = 0;  // balls in flight met by a record's contact (head high, lower)
    int m_nRecepcionesFigura = 0;           // balls on or near the ground taken by a reception record
    int m_nEntradasRegistro = 0;            // tackles played by a tackle record of the tackler's figure
    int m_nEntradasRegistroGanadas = 0;     // of those, the ones that reached the ball
    int m_nFaltasEntradaRegistro = 0;       // and the ones given as fouls
    // Tackles by kind (0 standing, 1 slide, 2 the goalkeeper's dive at the feet): started, reaching
    // the ball, with contact, given as fouls.
    int m_anEntradasTipo[3] = {}, m_anEntradasTipoGanadas[3] = {}, m_anEntradasTipoContacto[3] = {},
        m_anEntradasTipoFaltas[3] = {};
    int m_nGolpesSinReceptor = 0;  // kicks into space without a receiver, away from a long ball's reach
    int m_nParadas = 0;
    // The goalkeeper's dives and parries played through his figure, and how they met the ball.
    int m_nEstiradas = 0;
    int m_nEstiradasAtrapadas = 0;
    int m_nEstiradasDesviadas = 0;
    int m_nReclamos = 0;  // of them, the catches of a ball dropping or rolling near him (crosses, loose balls)
    int m_nControlesPortero = 0;  // the goalkeeper's controls of a ball that did not threaten his goal
    int m_nDespejesParada = 0;    // his clearances with the foot of a ball no dive or parry met
    int m_nRebotesCuerpo = 0;     // balls turned back off a body of the side (the goalkeeper's block too)
    int m_nEntradas = 0;
    int m_nEntradasPerdidas = 0;  // tackles that did not reach the ball
    int m_nEntradasHombre = 0;    // of them, slides beaten to the ball that took the holder's legs
    int m_nFaltasHombre = 0;      // and the fouls given for them
    int m_nFaltas = 0;
    int m_nMinutoEstadisticas = 0;  // match minute of the last statistics write
    uint8_t m_bPaseEnCurso = 0;

    // Carry-over of each line-up slot's time counters across re-creations: {player id, ticks as
    // the ball's last player, ticks played}; an id of -1 is used up.
    int32_t m_aArrastre[kMaxJugadores][3] = {};
    // The player made from each line-up entry, none for an empty entry.
    CJugadorSim* m_pPorEntrada[kMaxJugadores] = {};
    // The player each of this side's human inputs controls, and how many inputs the side has.
    CJugadorSim* m_apControlado[kMaxControladores] = {};
    int m_nControladores = 0;

    // ---- what the players' decisions read (kept by the team) ----
    CJugadorSim* m_pDesignado = nullptr;       // goes for the ball
    CJugadorSim* m_pMasAdelantado = nullptr;   // while the ball is loose
    CJugadorSim* m_pMasRetrasado = nullptr;
    CJugadorSim* m_pMasCercanoBalon = nullptr; // a human-managed team's nearest computer player
    CJugadorSim* m_pOrdenX[kMaxJugadores] = {};  // along the attack, rearmost first
    int m_nOrdenX = 0;
    float m_fLineaFueraJuego = 0.0f;
    int m_nSentido = 1;                        // +1 attacking +x
    float m_fAvance = 0.5f;
    int m_nZonaBalon = 0;
    static constexpr int kNumZonas = 20;
    CJugadorSim* m_pZona[kNumZonas][kMaxJugadores] = {};
    int m_nZona[kNumZonas] = {};
    CZonaCampo::STramos m_aTramosZona[kMaxJugadores];  // each player's last zone search, kept for the next
    int m_nPosesionPrevia = -1;                // possession side at the last team tick
    uint8_t m_bJugadoresCreados = 0;
    uint8_t m_bLocal = 0;                      // plays at its own stadium
    CPresionEquipo m_Presion;

    // Stores the tactic index (kept within 0..3).
    void SeleccionarTactica(int n);
    // Back to the kick-off state: every player in his spot, nobody on the ball.
    void ReiniciarJugadores();

    // One player per present slot of the side block (none without a block).
    void CrearJugadores();
    // Each present player takes his formation points again from his side-block entry (after the
    // club reworked its tactic during the match).
    void RecargarPuntos();
    // Writes the players' match statistics back into the side block's entries at match minute
    // `minuto`: the simulator's counters, the minutes on the pitch since the last write, cards,
    // injury and leaving from the entry's flags.
    void DevolverEstadisticas(int minuto);
    // Every player in place for the match state: the restart points first, then each player's
    // placement, then the kick-off partner.
    void ColocarJugadores();
    // The restart points: the side taking the restart spreads around the spot (forwards into the
    // box at free kicks near goal and at corners), the other side keeps 10 m away.
    void PuntosReanudacion();
    // Distances, headings and nearest players between everyone, then the zones.
    void RecalcularTactica();
    void CalcularRelaciones();
    // Every player's zone, the ball's, the zone lists; a computer team's offside trap.
    void ActualizarZonas();
    // The team without the ball: who marks whom.
    void AsignarMarcas();
    // Opponents by danger, most dangerous first (n of them).
    int OrdenarPeligro(CJugadorSim* orden[kMaxJugadores]) const;
    void BorrarMarcas();
    // The designated player while the ball is held; the deepest and the most advanced while loose.
    void ElegirReferencias();
    // A high or long ball: the receiver of ours goes for it, or one runs back to cover our area.
    void ReaccionarBalonAlArea();
    // Marks the player who takes the kick-off pass (none: nobody), clearing every other mark.
    void MarcarSaqueInicial(CJugadorSim* j);
    // The team-mate who stands beside the kick-off taker (none when nobody does).
    CJugadorSim* CompaneroSaqueCentro();
    bool TieneBalon() const;
    bool Ganando() const;
    bool Perdiendo() const;
    bool Empatando() const;
    CEquipoSim& EquipoContrario() const;
    void ReiniciarObjetivos();
    void PrepararDecisiones() {}
    // The taker of the current restart by match state (the designated lists first, then by
    // position, skill or nearness); never none while the team has players.
    CJugadorSim* ElegirEjecutor();
    // A throw-in: the defender whose place in the shape lies nearest the spot (none without one).
    CJugadorSim* EjecutorSaqueBanda();
    // A corner: the first of the corner list for the spot's side; else the last outfield player
    // who is not one of the two best in the air.
    CJugadorSim* EjecutorCorner();
    // A free kick: with a wall of two or more the list for the spot's side, else the better
    // shooters (a human-managed side's queue in the controlled mode); a short one whoever's second
    // place is nearest the spot. The second choice three times in ten.
    CJugadorSim* EjecutorFalta();
    bool EsLanzadorPenalti(const CJugadorSim* j) const;
    // The head of the takers' queue, made first when empty: for penalties the list, then everyone
    // else; for shot free kicks everyone by shooting, the goalkeeper last. Outside a shoot-out or
    // for a side the user plays it holds only its first.
    CJugadorSim* SacarDeCola(bool penaltis);
    // The player of list `rol` (0 penalties, 1 and 2 free kicks left and right, 3 and 4 corners)
    // at place k; none when the place is empty, out of range or the player is off.
    CJugadorSim* DeLista(int rol, int k) const;
    CJugadorSim* PrimeroDeLista(int rol) const;
    // Of a left/right pair of lists, the right one when the spot's x and y have unlike signs.
    int SegundoLista(int rolIzquierda) const;
    // The user's choice of a taker: the next player after index `desde` in the direction `paso`
    // (wrapping) who is still on the pitch and has not taken a shoot-out kick; `desde` itself
    // when no other fits.
    int SiguienteCandidato(int desde, int paso) const;
    int ModoPresentacion() const;
    // Makes a player the one input device `mando` controls (through the side's slot when the
    // device plays for this side).
    void PonerEncargado(int mando, CJugadorSim* jugador);
    // The side's k-th input slot gets the player; on the authoritative side of a networked match
    // the control word goes to the peer first.
    void PonerEnRanura(int k, CJugadorSim* jugador);
    // The device of the side's k-th slot and the slot of a device, -1 none.
    int DispositivoDeRanura(int k) const;
    int RanuraDeDispositivo(int mando) const;
    // After both sides are placed for a restart: the relations again, then the corner's marking,
    // the free kick's wall and marking or the penalty's lines.
    void PrepararReanudacion();
    // A penalty: in a shoot-out everyone but the kicker and the keeper facing him in the centre
    // circle; in the match each outfield player on his side's place of the line by his position,
    // 10 m from the kicker and out of the area.
    void ColocarPenalti();
    // The defending side at a corner: marking, the near post and the short corner.
    void ColocarCorner();
    // A free kick: the defending side's wall about 9.2 m from the spot and the marking around it;
    // at a short free kick (no wall) the attackers step back onside.
    void ColocarFalta();
    void EmpezarBalonParado(bool* usado, bool* usadoRival);
    void MarcarBalonParado(bool corner, bool* usado, bool* usadoRival, float apartarAzar);
    void SepararBalonParado(const bool* enMuro);
    // The team's tick: every player moves.
    void Actualizar();
    // The running team move (not owned; none when the team runs none). Active when it is set,
    // belongs to this side and is active. Once a tick before the players move: the move advances
    // with the match tick, ends in open play when the other side touched the ball last, and is let
    // go once it has ended.
    CJugadaEquipo* m_pJugada = nullptr;
    bool JugadaActiva() const;
    void PasoJugada();
    // -1: the holder of ours to a random input, empty slots k to the player at index k + 1; n >= 0:
    // slot n to the outfield player nearest the ball who is not controlled yet.
    void RepartirFunciones(int n);
    // Every slot holding the player is emptied; the side's input count.
    int QuitarControl(CJugadorSim* j);
    // Once a tick after every move: the pressure curve by the score, then, on the authoritative
    // side of a networked match at the session's send interval, every player's state (message 0)
    // to the peer.
    void EnviarEstadoJugadores(bool inmediato);
    void AsignarDispositivo(int mando, CJugadorSim* jugador);
    // Hands every player's counters and energy to his entry and to the carry-over table.
    void GuardarFichas();

    // Network words: the control word (message 11) and the player state (message 0, 10 bytes).
    static uint32_t PalabraControl(int lado, int indice, int mando);
    // Unpacked and checked: false for another type, a side other than 0 or 1, or an index not
    // below `jugadores` (15 stands for none and is accepted as -1).
    static bool LeerPalabraControl(uint32_t w, int jugadores, int& lado, int& indice, int& mando);
    static void EmpaquetarEstado(uint8_t out[10], int registro, int fotograma, int lado, int indice, float rumbo,
                                 float x, float y);
    static bool DesempaquetarEstado(const uint8_t in[10], int jugadores, int& registro, int& fotograma, int& lado,
                                    int& indice, float& rumbo, float& x, float& y);
    // The player nearest a point (present players only; none without any).
    CJugadorSim* MasCercano(const C3DPoint& p, bool conPortero) const;
};
