// simpartidos: plays headless matches of the simulator, one seed each, and prints each match's
// figures and their rates per minute of play (counted from the first kick-off: the teams' walk-out
// is no part of it): between two even made-up sides, or with -w between two clubs of the generated
// sample world (the small world, made in a temporary folder), set up
// from their squads and line-ups as a watched match is, or with -c between a club of that world and
// a copy of itself (the home club's squad, line-up and tactics on both sides; -l picks it). With -w or
// -c, -W makes the full world instead of the small one, and -A has both clubs pick their line-up
// automatically before each match, as the match day has a computer club do against a human club.
// The clubs' players are made fit first (condition 99, as after a season's start), unless -F keeps
// the condition the world gives them (40 to 50 after a season change; it caps every skill).
//
// With -g every frame is also drawn at 160x120 (the football must not change). With -a BANK (a path
// in the game folder, by default the working directory: run it there) the match sound runs on the
// sound library's silent output with that sound bank, its clock the match's ticks, and its figures
// are printed: commentary items per minute of play, goals named within 3 s, the longest stretch of
// open play without a commentary item or a crowd change, the crowd's cheer at its side's goals, and
// whether each match plays as it does without sound.
//
// The players move as their figures, whose clips the generator makes in memory where the working
// folder lacks them; with -p (for comparison) they move as points instead.
//
// The even made-up sides are fit: condition and condition rating 99 and every rating 70, as a
// club's players at a season's start (a player's condition rating caps every skill a match reads
// but the goalkeeping, so without one they would play with those skills at 0).
//
// Besides the rates, each match's restarts are counted by kind as play enters them, and the share
// of matches with every kind (kick-off, throw-in, goal kick, corner, free kick) is printed, with the
// penalties beside real football's rate.
//
// With -b each match's football figures are also printed as rates per minute of play beside their
// bands (ball in play, fouls, throw-ins, corners, offsides, yellow cards, every restart kind), with
// the mean of the matches' rates and how many matches stand in each band. The length: -d 0..3 are
// the match set-up's 4, 8, 12 and 20 minutes; 1 (8 minutes) by default.
//
// KLB_LEJOS_LOG set names on standard error each spell of an outfield player over 10 s more than
// 30 m from his formation point while his side has the ball: the match's seed, the tick, who, where
// he and his point stood, and what he was doing.
//
// With -f each foul given in open play is printed (where, by what challenge, how long after which
// restart, whether booked, the angle the foul is judged by and its limit, whether the man fouled
// had got goal-side of the offender, whether the offender's tackle reached the ball first, the
// offender's action before he went in, the fouled man's place), and after the run the fouls and
// bookings by the restart play came from (with the minutes of play after each kind), by the time
// since play resumed, by the third of the pitch, by the challenge, by the angle test and by the
// offender's action before the tackle.
//
// With -G each goal is printed as it goes in: the minute, the score, where the beaten keeper stood
// (x metres past halfway along the scorer's attack) and what he did, the mean energy of the
// conceding side's outfield players, and the last four kicks and rebounds before it (who, from
// where, how fast, how high the ball then rose, whether headed, the kind of record his figure
// played and whom the ball was meant for).
//
// With -X each shot is printed as it ends, a `tiro` line of key=value pairs (tools/simpartidos/
// tiros.py counts them): how far out it was struck, the nearest outfield rival, the shooter's
// accuracy and power, how the ball left, where it crossed the plane of the goal line, and its end
// (goal, save, the keeper's touch that was no save, blocked, over the bar, wide, other).
//
// With -t each match also prints one line of its counts ("fila" and key=value pairs), which
// tools/simpartidos/tabla.py sums over runs in parallel into the realism table with its bands.
// -e H,A sets the home and away sides' aggression setting (0, 1 or 2; -1 keeps the club's; with -c
// both sides are one club, which carries the away side's value after the first period) and
// -m H,A whether a human manages each side (1 or 0; its players still play by themselves, but a
// human-managed side springs no offside trap), for the tactics' figures.
//
// -J runs the clubs' pre-match step as the match day does before a match (a computer club's line-up,
// the players' condition and form for the day): with it a match is the one the game's road plays for
// the same seed, weather apart (the record's weather and ground stay dry).
//
// -S SIDE:NAME=VALUE sets any other value the club record hands the team set-up: the seven style
// values (estilo1..estilo7) and the two line depths (defensa, ataque, 0..454).
//
//     simpartidos [-n MATCHES] [-s FIRST_SEED] [-d LENGTH 0..3] [-b] [-f] [-G] [-X] [-t] [-e H,A] [-m H,A] [-g] [-a BANK] [-k] [-p] [-w [-l HOME_ID] [-v AWAY_ID] | -c [-l ID]] [-W] [-A] [-F] [-J]
//                 [-M H,A] [-y H,A] [-T] [-S SIDE:NAME=VALUE ...]
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"
#include "platform/win/rutas.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/simulador.h"
#include "simulator/sound/comentarista.h"
#include "simulator/sound/publico.h"
#include "tools/comun/argumentos.h"
#include "tools/makeworld/clubespartido.h"
#include "tools/makeworld/mundo.h"
#include "tools/simgen/simgen.h"
#include "tools/simpartidos/main/recorridos.h"

namespace {

// Eleven fit players of even ratings for one side: every rating 70 (shooting 75), condition and
// condition rating 99.
void LadoSimPartidos(CEquipoControl& b, uint16_t equipo, uint16_t primerId)
{
    b.m_nId = equipo;
    for (int i = 0; i < CEquipoControl::kNumJugadores; ++i) {
        CJugadorControl& e = b.m_aJugadores[i];
        e.m_nId = static_cast<uint16_t>(primerId + i);
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "Jugador %d", i + 1);
        e.SetNombre(nombre);
        e.m_nDemarcacion = i == 0 ? 0 : (i < 5 ? 1 : (i < 9 ? 2 : 3));
        e.m_nMedia = 70;
        e.m_nForma = e.m_nCondicion = 99;
        for (int32_t& c : e.m_anCualidades)
            c = 70;
        for (int k = 0; k < 5; ++k)
            e.m_anExtra[k] = 70;
        e.m_anExtra[5] = 75;
    }
}

// The two clubs' squads as a new game's first match day has them: a season's start puts every
// player in full form (the cap of his skills in a match) and a player who has not played yet is
// fresh (his condition at kick-off). The world's file keeps neither, so a world loaded straight
// into a match would play with every capped skill at 0 and its players spent.
void PonerEnForma(uint16_t club)
{
    CEquipo* c = CContextoJuego::m_pListaEquipos->GetEquipo(club);
    if (!c)
        return;
    for (int i = 0; i < c->GetNumJugadores(); ++i)
        if (CJugador* j = c->GetJugador(i)) {
            j->m_nForma = j->m_nFormaAnterior = 99;
            j->m_nForma2 = 99;
        }
}

// A value of the club record that the simulator's team set-up is handed (-S): one of the seven
// style values (0..6, the record's order) or one of the two line depths (kDefensa, kAtaque).
struct SValorClub {
    static constexpr int kDefensa = CEquipoControl::kNumValores, kAtaque = kDefensa + 1;
    int lado = 0;
    int clave = 0;
    int valor = 0;
};

// "SIDE:NAME=VALUE": side 0 (home) or 1, NAME estilo1..estilo7, defensa or ataque; a style value
// 0..255, a depth 0..454 (the tactic board's length).
bool LeerValorClub(const char* texto, SValorClub& v)
{
    char nombre[16] = {};
    char resto = 0;
    if (std::sscanf(texto, "%d:%15[a-z0-9]=%d%c", &v.lado, nombre, &v.valor, &resto) != 3 || v.lado < 0 || v.lado > 1)
        return false;
    int estilo = 0;
    if (!std::strcmp(nombre, "defensa"))
        v.clave = SValorClub::kDefensa;
    else if (!std::strcmp(nombre, "ataque"))
        v.clave = SValorClub::kAtaque;
    else if (std::sscanf(nombre, "estilo%d%c", &estilo, &resto) == 1 && estilo >= 1 && estilo <= CEquipoControl::kNumValores)
        v.clave = estilo - 1;
    else
        return false;
    const int tope = v.clave < CEquipoControl::kNumValores ? 255 : 454;
    return v.valor >= 0 && v.valor <= tope;
}

// On the club, which the live match reads again at every period's end.
void PonerValorClub(CEquipo& club, const SValorClub& v)
{
    if (v.clave == SValorClub::kDefensa)
        club.m_nLineaDefensa = static_cast<uint32_t>(v.valor);
    else if (v.clave == SValorClub::kAtaque)
        club.m_nLineaAtaque = static_cast<uint32_t>(v.valor);
    else
        club.m_aEstilo[v.clave] = static_cast<uint8_t>(v.valor);
}

// On the side block as the set-up fills it from a club: the style values in the order first,
// second, third, fifth, sixth, seventh, fourth; the depths scaled from the board to the pitch.
void PonerValorBloque(CControlPartido& control, const SValorClub& v)
{
    CEquipoControl& b = control.m_aEquipos[v.lado];
    constexpr int kLargoTablero = 454;
    if (v.clave == SValorClub::kDefensa)
        b.m_nLineaDefensa = control.m_Datos.m_nLargo * v.valor / kLargoTablero;
    else if (v.clave == SValorClub::kAtaque)
        b.m_nLineaAtaque = control.m_Datos.m_nLargo * v.valor / kLargoTablero;
    else {
        static constexpr int kPosicion[CEquipoControl::kNumValores] = {0, 1, 2, 6, 3, 4, 5};
        b.m_anValores[kPosicion[v.clave]] = v.valor;
    }
}

// Man-to-man marking for a club, as its manager's marking screen would pair it: its line-up's
// defenders, in slot order, each take one of the rival's forwards and then of its midfielders, in
// slot order. The pairing bytes hold the marked rival's line-up slot (2..11).
// The pairs (the club's slot, the rival's slot it marks).
std::vector<std::pair<int, int>> ParesMarcaje(uint16_t club, uint16_t rival)
{
    std::vector<std::pair<int, int>> pares;
    const CEquipo* c = CContextoJuego::m_pListaEquipos->GetEquipo(club);
    const CEquipo* r = CContextoJuego::m_pListaEquipos->GetEquipo(rival);
    if (!c || !r)
        return pares;
    std::vector<int> marcados;
    for (int demarcacion : {3, 2})
        for (int hueco = 2; hueco <= CEquipo::kNumPuestos; ++hueco)
            if (const CJugador* j = r->BuscarJugadorPorDorsal(hueco); j && j->m_nDemarcacion == demarcacion)
                marcados.push_back(hueco);
    size_t siguiente = 0;
    for (int hueco = 2; hueco <= CEquipo::kNumPuestos && siguiente < marcados.size(); ++hueco)
        if (const CJugador* j = c->BuscarJugadorPorDorsal(hueco); j && j->m_nDemarcacion == 1)
            pares.emplace_back(hueco, marcados[siguiente++]);
    return pares;
}

void PonerMarcajes(uint16_t club, uint16_t rival)
{
    CEquipo* c = CContextoJuego::m_pListaEquipos->GetEquipo(club);
    for (const auto& [propio, marcado] : ParesMarcaje(club, rival))
        c->m_aMarcaje[propio - 1] = static_cast<uint8_t>(marcado);
}

// The small sample world in a temporary folder, loaded; the two clubs chosen (the first two of the
// Spanish top division's country that can field an eleven unless given); with `copia` the home club
// plays a copy of itself. False with a message.
bool PrepararMundo(uint16_t& local, uint16_t& visitante, bool copia, bool completo, std::filesystem::path& carpeta)
{
    carpeta = std::filesystem::temp_directory_path() / ("klb_simpartidos_" + std::to_string(::getpid()));
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta / "actliga");
    CrearContextoJuego();
    SetCarpetaJuego(carpeta.string());
    COpcionesMundo opciones;
    opciones.m_bPequeno = !completo;
    // The matches never show a player's photo: none is drawn.
    opciones.m_bSinFotos = true;
    if (!GenerarMundo(opciones) || !CargarBaseDatos()) {
        std::fprintf(stderr, "simpartidos: the sample world could not be made in %s\n", carpeta.string().c_str());
        return false;
    }
    if (!ElegirClubesPartido(22, local, visitante)) {
        std::fprintf(stderr, "simpartidos: no two clubs of the world that can field their eleven\n");
        return false;
    }
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    if (copia) {
        // The same club on both sides of the match's record: each side is loaded from its squad,
        // line-up and tactics alone, so the two sides are equal copies.
        visitante = local;
        const CEquipo* c = equipos.GetEquipo(local);
        std::printf("club of the sample world against a copy of itself: %u %s\n", local,
                    c->m_pNombre ? c->m_pNombre : "");
        return true;
    }
    const CEquipo* a = equipos.GetEquipo(local);
    const CEquipo* b = equipos.GetEquipo(visitante);
    std::printf("clubs of the sample world: %u %s (home) and %u %s (away)\n", local, a->m_pNombre ? a->m_pNombre : "", visitante,
                b->m_pNombre ? b->m_pNombre : "");
    return true;
}

// How far from his own goal line a keeper may stand and still count as near his goal.
constexpr float kCercaLineaPortero = 22.0f;

// What a side's touch of the ball was, for the corners' causes: the goalkeeper's dive that pushed the
// ball away, his body or kick meeting it, any other touch of his (a ball he could not hold pushed
// away, a throw or kick from his hands); an outfield player's body the ball came off, his tackle,
// his kick or header of a ball he had at his feet, one he met first time, and of those a kick aimed
// behind his own goal line.
enum EToque { kToqueEstirada, kToquePorteroCuerpo, kToquePorteroPie, kToquePortero, kToqueCuerpo, kToqueEntrada,
              kToqueDespeje, kToquePrimera, kToqueDetras, kToqueOtro, kNumToques };
const char* const kNombresToque[kNumToques] = {"keeper's dive pushed it", "keeper's body", "keeper's kick",
                                               "keeper's other touch", "off a body",     "tackle",
                                               "kick from his feet",     "first time",    "aimed behind his line",
                                               "other"};
// What the touch before it, the rival's, did: a shot, a cross, another pass, anything else.
enum EPrevio { kPrevioTiro, kPrevioCentro, kPrevioPase, kPrevioOtro, kNumPrevios };
const char* const kNombresPrevio[kNumPrevios] = {"shot", "cross", "pass", "other"};

// What came of a shot: a goal, a save, a touch of the rival keeper that was no save, a rival outfield
// player's touch (a block), the ball out of play untouched, anything else (a team-mate's touch, a
// stoppage, another shot).
enum EFinTiro { kFinGol, kFinParada, kFinPortero, kFinBloqueo, kFinFuera, kFinOtro, kNumFinesTiro };
const char* const kNombresFinTiro[kNumFinesTiro] = {"goal", "save", "keeper, no save", "blocked", "out", "other"};

// Where the corners and the fouls come from, over a match or a run.
struct SCausas {
    // Each corner by what gave it away: the defending side's last touch (`EToque`) by what the
    // rival's last touch before it did with the ball (`EPrevio`), and by the quarter of the match
    // clock it came in; corners whose last touch was not the defending side's are counted apart.
    double esquinas[kNumToques][kNumPrevios] = {};
    // The same by the defending side (0 home, 1 away), and the corners each side won.
    double esquinasLado[2][kNumToques][kNumPrevios] = {};
    double esquinasGanadas[2] = {};
    double esquinasCuarto[4] = {};
    double esquinasSinToque = 0;
    // Each throw-in by the last touch before the ball crossed the touchline (`EToque`, or the last
    // row: a kick aimed over the touchline) by what that touch did (`EPrevio`).
    double bandas[kNumToques + 1][kNumPrevios] = {};
    // Each shot by whether the simulator counted it aimed between the posts, the shooter's distance
    // from the goal he attacked (under 12, 18, 24, 30 m, further) and what came of it (`EFinTiro`).
    double tiros[2][5][6] = {};
    // Open play by the quarter of the match clock (0-22, 23-44, 45-67, 68 on): its ticks, fouls,
    // tackles started (standing, slide), slides that met the man, ticks with the ball in a
    // goalkeeper's hands, and the outfield players' energy (share of the most) summed over its ticks.
    double cuartoTicks[4] = {}, cuartoFaltas[4] = {}, cuartoEntradas[4][2] = {}, cuartoContactos[4] = {},
           cuartoManos[4] = {}, cuartoEnergia[4] = {};

    SCausas& operator+=(const SCausas& o)
    {
        auto sumar = [](double* a, const double* b, int n) {
            for (int i = 0; i < n; ++i)
                a[i] += b[i];
        };
        sumar(&esquinas[0][0], &o.esquinas[0][0], static_cast<int>(kNumToques) * static_cast<int>(kNumPrevios));
        sumar(&esquinasLado[0][0][0], &o.esquinasLado[0][0][0], 2 * static_cast<int>(kNumToques) * static_cast<int>(kNumPrevios));
        sumar(esquinasGanadas, o.esquinasGanadas, 2);
        sumar(esquinasCuarto, o.esquinasCuarto, 4);
        esquinasSinToque += o.esquinasSinToque;
        sumar(&bandas[0][0], &o.bandas[0][0], (static_cast<int>(kNumToques) + 1) * static_cast<int>(kNumPrevios));
        sumar(&tiros[0][0][0], &o.tiros[0][0][0], 2 * 5 * 6);
        sumar(cuartoTicks, o.cuartoTicks, 4);
        sumar(cuartoFaltas, o.cuartoFaltas, 4);
        sumar(&cuartoEntradas[0][0], &o.cuartoEntradas[0][0], 8);
        sumar(cuartoContactos, o.cuartoContactos, 4);
        sumar(cuartoManos, o.cuartoManos, 4);
        sumar(cuartoEnergia, o.cuartoEnergia, 4);
        return *this;
    }
};

// The shape of the play sampled every tick of open play.
struct SForma {
    double ticks = 0;            // open-play ticks sampled (per side: twice as many team samples)
    double largoEnBanda = 0;     // team samples with length 25..50 m
    double anchoEnBanda = 0;     // and width 30..60 m
    // Team samples shorter than 25 m: all, those with the side's own last touch, and by the third
    // of the pitch the ball is in as the side attacks (its own, the middle, the rivals').
    double largoCorto = 0, largoCortoConBalon = 0, largoCortoTercio[3] = {};
    double muestrasTercio[3] = {};
    // Tackles by kind (standing, slide, keeper's dive at the feet) by how far the ball was from the
    // tackler's foot when he went in: under 0.8 m, 0.8-1.5, 1.5-2.5, further.
    int tipoEntradaPrevio[2][CEquipoSim::kMaxJugadores] = {};
    double entradasDistancia[3][4] = {};
    double porteroEnArea = 0;    // keeper samples inside his own area
    // The away players the home club's man-to-man pairing names (their entries), and over the
    // match: the times one of them took the ball, the times he took it from a team-mate's ball
    // (a pass received), and his nearest opponent's distance summed over those receptions.
    std::vector<int> marcados;
    const CJugadorSim* poseedorAnterior = nullptr;
    const CJugadorSim* ultimoToqueAnterior = nullptr;
    int toquesMarcados = 0, recibidosMarcados = 0;
    double separacionMarcados = 0;
    // The home players the pairing names as their markers (their entries, beside `marcados`), and
    // over the open play in which the away side has the ball (holding it, or its last touch on a
    // loose one): a pair's samples, the metres between marker and man summed, the samples with the
    // two within 5 m; and over the ticks the marked man himself holds it, the samples and metres.
    std::vector<int> marcadores;
    double muestrasPareja = 0, metrosPareja = 0, cercaPareja = 0;
    double muestrasParejaBalon = 0, metrosParejaBalon = 0;
    double muestrasParejaPresion = 0, presionPareja = 0;  // of those, the man within pressing range
    double porteroCerca = 0;     // keeper samples within 22 m of his own goal line
    double porteroFuera[64] = {};  // keeper samples outside it, by his action (63: any action past 62)
    // Keeper samples whose guard point (a fifth of the way from his goal to the ball) lies inside
    // his area, and of those the ones with him inside it too: the guard point leaves the area when
    // the ball is within about 22 m of the far goal line.
    double guardiaEnArea = 0, porteroEnAreaConGuardia = 0;
    double largo = 0, ancho = 0; // sums, for the means
    int lejosMucho = 0;          // spells of over 10 s more than 30 m from the formation point
    // What a watcher sees of the open play, a tick at a time: the outfield men of both sides within 5 m
    // of the ball (summed, and the ticks with 6 or more: a swarm), the ticks with a loose ball that
    // 3 or more of one side chase at once (action 28), and the outfield samples more than 1 m over a
    // line of the pitch.
    double cercaBalon = 0, enjambre = 0, balonSuelto = 0, persecucionTriple = 0, fueraCampo = 0;
    // The referee in open play, over the run and over the match being played (for its row): the
    // ticks sampled, his metres to the ball and to the nearest player summed, the ticks within 3 m of
    // a contest (the holder, or a loose low ball with a player within 3 m of it), those with a player
    // within 1.5 m of him (in a man's way), those within 3 m of the ball's way to the goal its side
    // attacks (the holder's or the last touch's side; its first 20 m) and those within 5 m of the
    // ball.
    struct SArbitro {
        double ticks = 0, metrosBalon = 0, metrosJugador = 0, contienda = 0, estorbo = 0, linea = 0, cerca = 0;
        // Kicks and rebounds whose ball, free and under 2 m up, passed within 1 m of him (each
        // counted once): the passes and shots he would have stood in the way of.
        double cruces = 0;
        int ultimoCruce = -1;
        void Sumar(const SArbitro& o)
        {
            cruces += o.cruces;
            ticks += o.ticks;
            metrosBalon += o.metrosBalon;
            metrosJugador += o.metrosJugador;
            contienda += o.contienda;
            estorbo += o.estorbo;
            linea += o.linea;
            cerca += o.cerca;
        }
    };
    SArbitro arbitro, arbitroPartido;
    // The referee's running from the first kick-off while he is on the pitch, over the run and
    // over the match being played: his ticks and metres over the ground (a step of over 1 m in a
    // tick is his placing for a restart, not run), those of open play, the ticks and metres at each
    // pace he asked for (0 standing or signalling, 1 walk, 2 jog, 3 run), and the runs he started
    // (a tick at pace 3 after one at another pace).
    struct SCarreraArbitro {
        double ticks = 0, ticksJuego = 0, metros = 0, metrosJuego = 0, carreras = 0;
        double ticksRitmo[4] = {}, metrosRitmo[4] = {};
        void Sumar(const SCarreraArbitro& o)
        {
            ticks += o.ticks;
            ticksJuego += o.ticksJuego;
            metros += o.metros;
            metrosJuego += o.metrosJuego;
            carreras += o.carreras;
            for (int k = 0; k < 4; ++k) {
                ticksRitmo[k] += o.ticksRitmo[k];
                metrosRitmo[k] += o.metrosRitmo[k];
            }
        }
    };
    SCarreraArbitro carreraArbitro, carreraArbitroPartido;
    C3DPoint arbitroAntes;
    int ritmoArbitroAntes = 0;
    bool arbitroAntesVisto = false;
    // How close the players stand at the restarts' waits (states 11 to 16), sampled every tick of
    // a wait, by kind (ESaque; the goal kick's wait from the keeper's hands left out), over the run
    // and over the match: the players on the pitch sampled, those with another within 1.5 m, those
    // of them with one within 1.5 m who is neither a team-mate of his in the wall nor the man he
    // marks or his marker (the close places no arrangement asked for), those with another within
    // 0.5 m (inside each other), and the rivals of the taking side sampled and those nearer the
    // ball than the laws let them (9 m at a kick-off, corner, free kick or penalty, the keeper
    // facing a penalty aside; 2 m at a throw-in).
    struct SJuntos {
        double muestras[6] = {}, cerca[6] = {}, sinPlan[6] = {}, dentro[6] = {}, rivales[6] = {}, rivalesCerca[6] = {};
        void Sumar(const SJuntos& o)
        {
            for (int k = 0; k < 6; ++k) {
                muestras[k] += o.muestras[k];
                cerca[k] += o.cerca[k];
                sinPlan[k] += o.sinPlan[k];
                dentro[k] += o.dentro[k];
                rivales[k] += o.rivales[k];
                rivalesCerca[k] += o.rivalesCerca[k];
            }
        }
    };
    SJuntos juntos, juntosPartido;
    int saqueEspera = -1;  // the kind of the restart whose wait is under way (ESaque), or -1
    // The restarts for a ball gone out (throw-in, corner, goal kick) against where it crossed the
    // line: the ball's last place inside the pitch, where it crossed, and for each kind the restarts
    // taken and those taken from the wrong place (a throw-in over 2 m along the line from the
    // crossing or on the other touchline; a corner at another corner than the crossing's end and
    // side; a goal kick outside the goal area of the end it crossed).
    C3DPoint ultimoDentro, puntoSalida;
    uint32_t estadoSalida = 0;
    int eventoAnterior = 0;         // the simulator's ball-out event as the last tick left it
    C3DPoint ultimoEnSaque;
    double saquesSalida[3] = {}, saquesMalSitio[3] = {};
    int lejos[2][CEquipoSim::kMaxJugadores] = {};
    int partido = 0;             // the seed of the match being played
    // The ticks of this match before its first kick-off (the teams' walk-out and line-up), left out
    // of the minutes of play; set at the first tick out of the opening state.
    double antesSaque = 0;
    bool saqueVisto = false;
    CRecorridosPartido recorridos;  // the outfield players' metres from the first kick-off
    // The outfield players' open-play ticks and the ground their figures carried them over, by the
    // gait the player asked for (0 standing, 1 walking, 2 jogging, 3 to 6 running and sprinting).
    double ticksMarcha[7] = {}, metrosMarcha[7] = {};
    double ticksAccion[64] = {}, metrosAccion[64] = {};
    // The outfield players' metres from the first kick-off, and the ticks, by the match state.
    double ticksEstado[17] = {}, metrosEstado[17] = {};
    // The restarts of this match by kind (`ESaque`), counted as play goes from a stoppage to its
    // restart.
    uint32_t estadoAnterior = CSimulador::kSecInicio;
    int saques[6] = {};
    // Dead time after the first kick-off, by the state open play went into (a stoppage, or the
    // goal kick from the keeper's hands straight from play): its ticks and how many, over every
    // match; and the open-play ticks in which the ball was already out or in the net, waiting for
    // the whistle (they count as in play).
    double ticksParada[CSimulador::kPenalti + 1] = {};
    int paradas[CSimulador::kPenalti + 1] = {};
    int paradaEnCurso = -1;  // this match's, or -1 in open play
    double ticksSinPitar = 0;
    // With -f, the fouls given in open play (the sides' foul counters as they rise), each with the
    // booking decided with it, by the restart play last came from (`ESaque`, or the last entry for
    // play resumed from the keeper's hands), by the seconds since play resumed and by the third of
    // the pitch the offender stood in as his side attacks; each foul is printed as it happens.
    bool faltasDetalle = false;
    uint32_t semilla = 0;
    int faltasVistas = 0;
    int saqueEnCurso = -1, saqueJuego = -1;  // the restart of the stoppage under way, and of play
    uint32_t tickReanudacion = 0;
    double faltasSaque[7] = {}, amarillasSaque[7] = {}, reanudadoSaque[7] = {}, ticksJuegoSaque[7] = {};
    // This match's goals by where they came from: within kSegundosJugadaSaque of play resuming, by
    // the restart it resumed from (`ESaque`, 6 the keeper's restart from his hands); the last entry
    // from open play beyond them. Counted as a side's goals rise.
    int golesVistos[2] = {};
    int golesCausa[8] = {};
    // With -G every goal is printed as it goes in, with the last kicks before it (the ball's kicks
    // and rebounds as they are sent: who, from where, how high the ball then rose, whom it was
    // meant for) and the beaten keeper.
    struct SGolpeVisto {
        uint32_t tick = 0;
        const CJugadorSim* quien = nullptr;
        const CJugadorSim* receptor = nullptr;
        C3DPoint desde;
        float alturaMax = 0, rapidez = 0;
        int registro = -1;
        bool cabezazo = false;
    };
    bool golesDetalle = false;
    bool tirosDetalle = false;  // -X: each shot as it ends, a `tiro` line
    std::vector<SGolpeVisto> golpesVistos;  // the last few, oldest first
    int lanzamientosTrazados = 0, golesTrazados[2] = {};
    double faltasTiempo[6] = {}, amarillasTiempo[6] = {};
    double faltasTercio[3] = {}, amarillasTercio[3] = {};
    double faltasTipo[3] = {}, amarillasTipo[3] = {};  // a standing tackle, a slide, a challenge without one
    // Each man's action and the ball's holder as they stood before his tackle began (the foul's line
    // names what he was doing when he went in, and how long the man he fouled had held the ball).
    int accionAntesEntrada[2][CEquipoSim::kMaxJugadores] = {};
    // By the angle test of the foul (his heading against the line from the fouled man to him: under
    // the limit he came from behind or the side), fouls and bookings.
    double faltasAngulo[2] = {}, amarillasAngulo[2] = {};
    // By what he was doing before he went in: holding the shape, pressing, chasing, other.
    double faltasAccion[4] = {}, amarillasAccion[4] = {};
    // Each side's own figures in this match, for the tactics' table: the offsides given against its
    // players, the times it sprang its offside trap, its outfield players' mean depth along its
    // attack (metres from the halfway line, summed over the open-play ticks), and from the second
    // half's start the open-play ticks it spent behind in the score with its shots and depth then.
    struct SLado {
        int fuerasJuego = 0, trampas = 0;
        int amarillas = 0;  // bookings of its players
        bool enTrampa = false;
        // The traps it sprang in open play, and in the 90 ticks of each (its step-up's length) the
        // rival's passes and the offsides judged at them.
        int trampasJuego = 0, pasesTrampa = 0, fuerasTrampa = 0;
        int ventanaTrampa = 0;
        const CJugadorSim* receptorVisto = nullptr;
        bool retrasoVisto = false;
        double profundidad = 0, ticksJuego = 0;
        double ticksPerdiendo = 0, tirosPerdiendo = 0, profundidadPerdiendo = 0;
        int tirosVistos = 0;
        // Its tackles that reached the ball (as its counts by kind rise), and its shots in the 10 s
        // after each (a shot counts once, for the latest).
        int robos = 0, entradasVistas = 0, ventanaRobo = 0, tirosTrasRobo = 0;
        // From the review at which a computer club plays its tactic further forward (type 3 or 4:
        // a goal conceded from minute 46 on leaving it one or two behind, or level from minute 75
        // on, or two behind from minute 31 or at half time) to its next review: the open-play ticks, shots and
        // depth then. The window follows the score and the minute alone, so a run whose clubs keep
        // no tactic copies (-T) marks the same stretches, played without the change.
        bool adelantado = false;
        int golesContra = 0;
        double ticksAdelantado = 0, tirosAdelantado = 0, profundidadAdelantado = 0;
    } lados[2];
    int periodoVisto = 0;
    int amonestacionesVistas = 0;  // the simulator's bookings already given to a side
    SCausas causas;  // this match's
    // What the touches and counters stood at, for this match's causes (new for each match).
    struct SToques {
        // The last touch as it stands: who, of which kind, and what the rival's touch before it did.
        const CJugadorSim* toqueJugador = nullptr;
        int toqueEquipo = -1, toqueTipo = kToqueOtro, toquePrevio = kPrevioOtro;
        int golpeEquipo[2] = {kPrevioOtro, kPrevioOtro};  // what each side's own last touch did
        bool haciaBanda = false;  // the last touch was a kick aimed over a touchline
        // The shot under way: its side (-1 none), whether aimed on target, its distance's row, its
        // shooter; and the counters seen at the last tick.
        int tiroLado = -1, tiroApuntado = 0, tiroFila = 0;
        const CJugadorSim* tirador = nullptr;
        // For -X: the shot as it was struck (the shooter's distance from the goal, his nearest
        // outfield rival, his accuracy and power, the ball's height, its rise over the ground in
        // degrees, speed and target) and its flight (its top, where it crossed the plane of their
        // goal line, the ball's last place).
        float tiroD = 0, tiroPresion = 0, tiroZ0 = 0, tiroSubida = 0, tiroV = 0, tiroVz = 0, tiroObjD = 0,
              tiroObjZ = 0, tiroTop = 0, tiroCruceY = 0, tiroCruceZ = -1;
        int tiroPrec = 0, tiroPot = 0;
        C3DPoint tiroAntes;
        int tirosVistos[2] = {}, tirosPuertaVistos[2] = {}, golesVistos[2] = {}, paradasVistas[2] = {};
        int lanzamientosVistos = 0;
        // Each side's counters at the last tick (the touch kinds' and the corners'), and its shots,
        // crosses and passes at its own last touch.
        int desviadasVistas[2] = {}, despejesVistos[2] = {}, rebotesVistos[2] = {}, cornersVistos[2] = {};
        int golpesVistos[2][3] = {};
        int faltasCuarto = 0, entradasCuarto[2] = {}, contactosCuarto = 0;
        C3DPoint objetivoVisto;  // the ball's kick target at the last tick
    } toques;
};


// A goal within this many seconds of play resuming came from the restart (a set piece's goal).
constexpr uint32_t kSegundosJugadaSaque = 10;

// Restart kinds as counted: a free kick is an offside's indirect one too.
enum ESaque { kSaqueInicio, kSaqueLateral, kSaqueEsquina, kSaqueLibre, kSaqueMeta, kSaquePenal, kNumSaques };
const char* const kNombresSaque[kNumSaques] = {"kick-off", "throw-in", "corner", "free kick", "goal kick", "penalty kick"};

// The restart kind a change of match state starts, or -1: a kick-off, corner, free kick or
// penalty kick has its own state; a throw-in is taken from its stoppage's state straight into
// play; the goal-kick state follows the goal kick's stoppage (from open play it is the keeper's
// restart from his hands, no goal kick).
int SaqueDeCambio(uint32_t antes, uint32_t ahora)
{
    if (antes == ahora)
        return -1;
    switch (ahora) {
    case CSimulador::kSaqueCentro: return kSaqueInicio;
    case CSimulador::kSaqueBanda: return kSaqueLateral;
    case CSimulador::kSaqueCorner: return kSaqueEsquina;
    case CSimulador::kTiroLibre: return kSaqueLibre;
    case CSimulador::kSaquePuerta: return antes == CSimulador::kSecPuerta ? kSaqueMeta : -1;
    case CSimulador::kPenalti: return kSaquePenal;
    case CSimulador::kJuego: return antes == CSimulador::kSecBanda ? kSaqueLateral : -1;
    default: return -1;
    }
}

// KLB_VOLCADO_PLANOS names a file prefix: with -g, the drawn frame is written (PPM) every second of
// a running shot sequence, at most 24 pictures, for a look at the director's shots.
CGFX3DDevice* g_pDispositivoVolcado = nullptr;
int g_nVolcados = 0;

void VolcarPlano(const CSimulador& s)
{
    const char* prefijo = std::getenv("KLB_VOLCADO_PLANOS");
    if (!prefijo || !g_pDispositivoVolcado || g_nVolcados >= 24 || !s.m_Camara.PlanoActivo() ||
        s.m_nTickPartido % 30 != 0)
        return;
    std::vector<uint32_t> px;
    g_pDispositivoVolcado->LeePixeles(px);
    char nombre[512];
    std::snprintf(nombre, sizeof nombre, "%s_%02d_estado%u.ppm", prefijo, g_nVolcados++, static_cast<unsigned>(s.m_nEstado));
    FILE* f = std::fopen(nombre, "wb");
    if (!f)
        return;
    std::fprintf(f, "P6 %d %d 255\n", g_pDispositivoVolcado->Width(), g_pDispositivoVolcado->Height());
    for (uint32_t argb : px) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(argb >> 16), static_cast<unsigned char>(argb >> 8),
                                      static_cast<unsigned char>(argb)};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

const char* const kTramosFalta[6] = {"0-5 s", "5-10 s", "10-20 s", "20-40 s", "40-80 s", "80 s on"};

// With -f: the fouls of this tick (the counters' rise) into their tables, each printed.
void AnotarFaltas(const CSimulador& s, SForma& f)
{
    const int faltas = s.m_aEquipos[0].m_nFaltas + s.m_aEquipos[1].m_nFaltas;
    if (faltas <= f.faltasVistas) {
        f.faltasVistas = faltas;
        return;
    }
    f.faltasVistas = faltas;
    const CJugadorSim* j = s.m_pImplicado;
    if (!j)
        return;
    const bool amarilla = s.m_bFaltaAmonestacion != 0;
    const int saque = f.saqueJuego < 0 ? 6 : f.saqueJuego;
    const double segundos = (s.m_nTickPartido - f.tickReanudacion) / 30.0;
    const int tramo = segundos < 5 ? 0 : (segundos < 10 ? 1 : (segundos < 20 ? 2 : (segundos < 40 ? 3 : (segundos < 80 ? 4 : 5))));
    const float x = j->m_fX * static_cast<float>(j->m_pEquipo ? j->m_pEquipo->m_nSentido : 1);
    const int tercio = x < -s.m_fMitadLargo / 3.0f ? 0 : (x > s.m_fMitadLargo / 3.0f ? 2 : 1);
    const int tipo = j->m_nTipoEntrada == 20 ? 1 : (j->m_nTipoEntrada != 0 ? 0 : 2);
    f.faltasSaque[saque] += 1;
    f.amarillasSaque[saque] += amarilla;
    f.faltasTiempo[tramo] += 1;
    f.amarillasTiempo[tramo] += amarilla;
    f.faltasTercio[tercio] += 1;
    f.amarillasTercio[tercio] += amarilla;
    f.faltasTipo[tipo] += 1;
    f.amarillasTipo[tipo] += amarilla;
    const int lado = j->m_nEquipo & 1;
    const int accion = j->m_nIndice >= 0 && j->m_nIndice < CEquipoSim::kMaxJugadores ? f.accionAntesEntrada[lado][j->m_nIndice] : 0;
    const int claseAccion = accion == 24 ? 0 : (accion == 26 || accion == 27 ? 1 : (accion == 28 ? 2 : 3));
    f.faltasAccion[claseAccion] += 1;
    f.amarillasAccion[claseAccion] += amarilla;
    float angulo = -1.0f, limite = -1.0f, victimaTicks = -1.0f;
    bool batido = false, espalda = false;
    C3DPoint vp;
    if (const CJugadorSim* v = j->m_pVictima) {
        vp = C3DPoint(v->m_fX * static_cast<float>(j->m_pEquipo ? j->m_pEquipo->m_nSentido : 1), v->m_fY, 0.0f);
        // Behind the fouled man's back: more than 90 degrees off the way he was facing.
        espalda = std::fabs(NormalizarAnguloJugador(AnguloDesdeVector(j->m_fX - v->m_fX, j->m_fY - v->m_fY) - v->m_fRumbo)) >
                  1.5708f;
        angulo = std::fabs(NormalizarAnguloJugador(j->m_fRumbo - AnguloDesdeVector(j->m_fX - v->m_fX, j->m_fY - v->m_fY))) *
                 57.2958f;
        limite = CJugadorSim::LimiteFalta(j->m_nCualidad3, j->AjusteAgresividad());
        victimaTicks = static_cast<float>(v->m_nTicksBalon);
        const C3DPoint propia = j->PropiaPorteria();
        batido = DistanciaSuelo(v->Posicion(), propia) < DistanciaSuelo(j->Posicion(), propia);
        f.faltasAngulo[angulo < limite] += 1;
        f.amarillasAngulo[angulo < limite] += amarilla;
    }
    std::printf("foul: seed %u tick %u side %d player %d at (%.1f, %.1f) attacking, %s, %.1f s after a %s%s; "
                "angle %.0f (limit %.0f)%s%s%s, going in from action %d, the man fouled at (%.1f, %.1f) on the ball %.0f ticks\n",
                f.semilla, s.m_nTickPartido, lado, j->m_nIndice, x, j->m_fY,
                tipo == 0 ? "standing tackle" : (tipo == 1 ? "slide" : "challenge"), segundos,
                saque < kNumSaques ? kNombresSaque[saque] : "keeper's restart", amarilla ? ", booked" : "", angulo, limite,
                batido ? ", the man fouled goal-side of him" : "", espalda ? ", behind his back" : "",
                j->m_bEntradaGanada ? ", the ball reached first" : "", accion, vp.x, vp.y, victimaTicks);
}

// +1 or -1 by the sign of x.
float SignoLado(float x)
{
    return x < 0.0f ? -1.0f : 1.0f;
}

// The quarter of the match clock a tick lies in (extra time in the last).
int CuartoPartido(const CSimulador& s)
{
    return std::clamp(s.MinutoReloj() * 4 / 90, 0, 3);
}

// Each tick from the first kick-off: a new touch of the ball (a new last toucher or a kick or
// rebound sent) is classed by the counters its side's players raised in this tick; a corner given
// in this tick is put down to the defending side's last touch. Open play's fouls and challenges go
// by the quarter of the match clock.
void AnotarToques(const CSimulador& s, SForma& f)
{
    const CBalon& b = s.m_Balon;
    const CJugadorSim* j = b.m_pUltimoToque;
    if (j && (j != f.toques.toqueJugador || b.m_nLanzamientos != f.toques.lanzamientosVistos)) {
        const int lado = j->m_nEquipo & 1;
        const CEquipoSim& e = s.m_aEquipos[lado];
        const bool desviada = e.m_nEstiradasDesviadas > f.toques.desviadasVistas[lado];
        const bool despeje = e.m_nDespejesParada > f.toques.despejesVistos[lado];
        const bool rebote = e.m_nRebotesCuerpo > f.toques.rebotesVistos[lado];
        int tipo;
        if (j->EsPortero())
            tipo = desviada ? kToqueEstirada : (rebote ? kToquePorteroCuerpo : (despeje ? kToquePorteroPie : kToquePortero));
        else if (rebote)
            tipo = kToqueCuerpo;
        else if (j->m_nTipoEntrada != 0)
            tipo = kToqueEntrada;
        else if (b.m_vObjetivoGolpe != f.toques.objetivoVisto &&
                 b.m_vObjetivoGolpe.x * SignoLado(j->PropiaPorteria().x) > s.m_fMitadLargo)
            tipo = kToqueDetras;
        else
            tipo = f.poseedorAnterior == j ? kToqueDespeje : kToquePrimera;
        // This side's own touch: a shot, cross or pass if its counters rose since its last one.
        const int golpes[3] = {e.m_nTiros, e.m_nCentros, e.m_nPases};
        int golpe = kPrevioOtro;
        for (int k = 2; k >= 0; --k)
            if (golpes[k] > f.toques.golpesVistos[lado][k])
                golpe = k;
        std::copy(std::begin(golpes), std::end(golpes), f.toques.golpesVistos[lado]);
        f.toques.toquePrevio = f.toques.toqueEquipo == 1 - lado ? f.toques.golpeEquipo[1 - lado] : kPrevioOtro;
        f.toques.golpeEquipo[lado] = golpe;
        f.toques.toqueJugador = j;
        f.toques.toqueEquipo = lado;
        f.toques.toqueTipo = tipo;
        f.toques.haciaBanda = b.m_vObjetivoGolpe != f.toques.objetivoVisto && std::fabs(b.m_vObjetivoGolpe.y) > s.m_fMitadAncho;
        f.toques.lanzamientosVistos = b.m_nLanzamientos;
    }
    f.toques.objetivoVisto = b.m_vObjetivoGolpe;
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipoSim& e = s.m_aEquipos[lado];
        f.toques.desviadasVistas[lado] = e.m_nEstiradasDesviadas;
        f.toques.despejesVistos[lado] = e.m_nDespejesParada;
        f.toques.rebotesVistos[lado] = e.m_nRebotesCuerpo;
        if (e.m_nCorners > f.toques.cornersVistos[lado]) {
            ++f.causas.esquinasGanadas[lado];
            if (f.toques.toqueEquipo == 1 - lado) {
                ++f.causas.esquinas[f.toques.toqueTipo][f.toques.toquePrevio];
                ++f.causas.esquinasLado[1 - lado][f.toques.toqueTipo][f.toques.toquePrevio];
            } else
                ++f.causas.esquinasSinToque;
            ++f.causas.esquinasCuarto[CuartoPartido(s)];
        }
        f.toques.cornersVistos[lado] = e.m_nCorners;
    }
    const int faltas = s.m_aEquipos[0].m_nFaltas + s.m_aEquipos[1].m_nFaltas;
    const int entradas[2] = {s.m_aEquipos[0].m_anEntradasTipo[0] + s.m_aEquipos[1].m_anEntradasTipo[0],
                             s.m_aEquipos[0].m_anEntradasTipo[1] + s.m_aEquipos[1].m_anEntradasTipo[1]};
    const int contactos = s.m_aEquipos[0].m_anEntradasTipoContacto[1] + s.m_aEquipos[1].m_anEntradasTipoContacto[1];
    const int q = CuartoPartido(s);
    f.causas.cuartoFaltas[q] += faltas - f.toques.faltasCuarto;
    f.causas.cuartoEntradas[q][0] += entradas[0] - f.toques.entradasCuarto[0];
    f.causas.cuartoEntradas[q][1] += entradas[1] - f.toques.entradasCuarto[1];
    f.causas.cuartoContactos[q] += contactos - f.toques.contactosCuarto;
    f.toques.faltasCuarto = faltas;
    f.toques.entradasCuarto[0] = entradas[0];
    f.toques.entradasCuarto[1] = entradas[1];
    f.toques.contactosCuarto = contactos;
    if (s.m_nEstado != CSimulador::kJuego)
        return;
    f.causas.cuartoTicks[q] += 1;
    f.causas.cuartoManos[q] += b.m_bEnManos ? 1 : 0;
    double energia = 0;
    int n = 0;
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int k = 1; k < e.m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k)
            if (!e.m_aJugadores[k].m_bFueraPartido && e.m_aJugadores[k].m_fEnergiaMax > 0.0f) {
                energia += e.m_aJugadores[k].m_fEnergia / e.m_aJugadores[k].m_fEnergiaMax;
                ++n;
            }
    f.causas.cuartoEnergia[q] += n ? energia / n : 0.0;
}

// A side's shots this long after it won the ball by a tackle count as shots after a ball won.
constexpr int kTicksTrasRobo = 300;

// How near each home marker keeps to the away man the pairing gives him while the away side has
// the ball, and while that man holds it himself; and how often, with the man on the ball within
// the home side's pressing range, his marker is going at him.
void MedirParejas(const CSimulador& s, SForma& f)
{
    const CBalon& b = s.m_Balon;
    const CJugadorSim* conBalon = b.m_pPoseedor ? b.m_pPoseedor : b.m_pUltimoToque;
    if (!conBalon || (conBalon->m_nEquipo & 1) != 1)
        return;
    const CEquipoSim& propio = s.m_aEquipos[0];
    const CEquipoSim& rival = s.m_aEquipos[1];
    const std::size_t n = std::min(f.marcados.size(), f.marcadores.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int a = f.marcadores[i], k = f.marcados[i];
        if (a < 0 || a >= propio.m_nNumJugadores || k < 0 || k >= rival.m_nNumJugadores)
            continue;
        const CJugadorSim& marcador = propio.m_aJugadores[a];
        const CJugadorSim& hombre = rival.m_aJugadores[k];
        if (marcador.m_bFueraPartido || hombre.m_bFueraPartido)
            continue;
        const double d = marcador.Posicion().DistanciaXY(hombre.Posicion());
        f.muestrasPareja += 1;
        f.metrosPareja += d;
        f.cercaPareja += d < 5.0 ? 1 : 0;
        if (b.m_pPoseedor == &hombre) {
            f.muestrasParejaBalon += 1;
            f.metrosParejaBalon += d;
            // Nearer the goal he attacks than the home side's pressing distance, his marker is to
            // go at him: the samples, and those with the marker pressing him.
            if (hombre.m_fDistPorteriaRival < propio.m_Presion.m_fDistanciaPresion) {
                f.muestrasParejaPresion += 1;
                f.presionPareja += marcador.m_nAccion == 26 && marcador.m_pPresionado == &hombre ? 1 : 0;
            }
        }
    }
}

// The side and line-up index of a player ("-" for none), for the goals' trace.
std::string NombreTraza(const CSimulador& s, const CJugadorSim* j)
{
    if (!j)
        return "-";
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipoSim& e = s.m_aEquipos[lado];
        for (int k = 0; k < e.m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k)
            if (&e.m_aJugadores[k] == j)
                return std::string(lado == 0 ? "H" : "A") + std::to_string(k) + "g" + std::to_string(j->m_nGrupo);
    }
    return "?";
}

// With -G: notes every kick as the ball is sent and prints each goal as it goes in with the kicks
// before it, their points along the scoring side's attack (x metres past halfway).
void TrazarGoles(const CSimulador& s, SForma& f)
{
    const CBalon& b = s.m_Balon;
    if (b.m_nLanzamientos != f.lanzamientosTrazados) {
        f.lanzamientosTrazados = b.m_nLanzamientos;
        SForma::SGolpeVisto g;
        g.tick = s.m_nTickPartido;
        g.quien = b.m_pUltimoToque;
        g.receptor = b.m_pReceptorDesignado;
        g.desde = b.m_vPos;
        g.alturaMax = b.m_vPos.z;
        g.rapidez = b.m_vVel.Modulo() * 30.0f * 3.6f;
        g.registro = g.quien ? g.quien->TipoRegistroFigura() : -1;
        g.cabezazo = b.m_bCabezazo != 0;
        f.golpesVistos.push_back(g);
        if (f.golpesVistos.size() > 4)
            f.golpesVistos.erase(f.golpesVistos.begin());
    }
    if (!f.golpesVistos.empty())
        f.golpesVistos.back().alturaMax = std::max(f.golpesVistos.back().alturaMax, b.m_vPos.z);
    for (int lado = 0; lado < 2; ++lado)
        for (; f.golesTrazados[lado] < s.m_aEquipos[lado].m_nGoles; ++f.golesTrazados[lado]) {
            const CEquipoSim& e = s.m_aEquipos[lado];
            const CEquipoSim& r = s.m_aEquipos[1 - lado];
            const float sentido = static_cast<float>(e.m_nSentido);
            double energia = 0;
            int n = 0;
            for (int k = 1; k < r.m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k)
                if (!r.m_aJugadores[k].m_bFueraPartido && r.m_aJugadores[k].m_fEnergiaMax > 0) {
                    energia += r.m_aJugadores[k].m_fEnergia / r.m_aJugadores[k].m_fEnergiaMax;
                    ++n;
                }
            const CJugadorSim& p = r.m_aJugadores[0];
            std::printf("goal: seed %u minute %d side %c score %d-%d, keeper at x %.1f y %.1f action %d record %d, "
                        "defenders' energy %.2f\n",
                        f.semilla, s.MinutoReloj(), lado == 0 ? 'H' : 'A', s.m_aEquipos[0].m_nGoles,
                        s.m_aEquipos[1].m_nGoles, p.m_fX * sentido, p.m_fY, p.m_nAccion, p.TipoRegistroFigura(),
                        n ? energia / n : 0.0);
            for (const SForma::SGolpeVisto& g : f.golpesVistos)
                std::printf("  kick %+5.1f s by %-6s from x %5.1f y %5.1f z %.1f, %5.1f km/h, top %4.1f m%s, record %d, for %s\n",
                            (static_cast<double>(g.tick) - s.m_nTickPartido) / 30.0, NombreTraza(s, g.quien).c_str(),
                            g.desde.x * sentido, g.desde.y, g.desde.z, g.rapidez, g.alturaMax,
                            g.cabezazo ? " header" : "", g.registro, NombreTraza(s, g.receptor).c_str());
        }
}

// Each shot followed to what came of it (`EFinTiro`), by whether it was aimed on target and the
// shooter's distance from the goal.
void SeguirTiros(const CSimulador& s, SForma& f)
{
    auto& t = f.toques;
    const CBalon& b = s.m_Balon;
    auto cerrar = [&](int fin) {
        if (t.tiroLado >= 0) {
            ++f.causas.tiros[t.tiroApuntado][t.tiroFila][fin];
            if (f.tirosDetalle) {
                // Out untouched: over the bar (crossing above it between the posts' lines) or wide.
                const char* que = kNombresFinTiro[fin];
                if (fin == kFinFuera)
                    que = t.tiroCruceZ > 2.44f && std::fabs(t.tiroCruceY) < 3.66f ? "over" : "wide";
                std::printf("tiro semilla=%u lado=%d d=%.2f presion=%.2f prec=%d pot=%d z0=%.2f subida=%.2f v=%.1f "
                            "vz=%.2f objd=%.2f objz=%.2f top=%.2f cy=%.2f cz=%.2f apuntado=%d fin=%s\n",
                            f.semilla, t.tiroLado, t.tiroD, t.tiroPresion, t.tiroPrec, t.tiroPot, t.tiroZ0, t.tiroSubida,
                            t.tiroV, t.tiroVz, t.tiroObjD, t.tiroObjZ, t.tiroTop, t.tiroCruceY, t.tiroCruceZ,
                            t.tiroApuntado, que);
            }
        }
        t.tiroLado = -1;
    };
    if (t.tiroLado >= 0 && t.tirador) {
        // The ball's flight: its top, and where it first crossed the plane of their goal line.
        const float linea = std::fabs(t.tirador->PorteriaRival().x);
        t.tiroTop = std::max(t.tiroTop, b.m_vPos.z);
        if (t.tiroCruceZ < 0 && std::fabs(b.m_vPos.x) >= linea && std::fabs(t.tiroAntes.x) < linea) {
            const C3DPoint a = t.tiroAntes, d = b.m_vPos - a;
            const float k = std::fabs(d.x) > 1e-4f ? (linea - std::fabs(a.x)) / std::fabs(d.x) : 1.0f;
            t.tiroCruceY = a.y + d.y * k;
            t.tiroCruceZ = std::max(0.0f, a.z + d.z * k);
        }
        t.tiroAntes = b.m_vPos;
    }
    if (t.tiroLado >= 0) {
        const int l = t.tiroLado;
        const CEquipoSim& ellos = s.m_aEquipos[1 - l];
        const CJugadorSim* u = b.m_pUltimoToque;
        if (s.m_aEquipos[l].m_nGoles > t.golesVistos[l])
            cerrar(kFinGol);
        else if (ellos.m_nParadas > t.paradasVistas[1 - l])
            cerrar(kFinParada);
        else if (s.m_nEventoFuera && (!u || u == t.tirador))
            cerrar(kFinFuera);
        else if (u && u != t.tirador && (u->m_nEquipo & 1) != l)
            cerrar(u->EsPortero() ? kFinPortero : kFinBloqueo);
        else if ((u && u != t.tirador) || s.m_nEstado != CSimulador::kJuego)
            cerrar(kFinOtro);
    }
    for (int l = 0; l < 2; ++l) {
        const CEquipoSim& e = s.m_aEquipos[l];
        if (e.m_nTiros > t.tirosVistos[l]) {
            cerrar(kFinOtro);
            const CJugadorSim* j = b.m_pTirador;
            const float d = j ? j->Posicion().DistanciaXY(j->PorteriaRival()) : 0.0f;
            t.tiroLado = l;
            t.tiroApuntado = e.m_nTirosPuerta > t.tirosPuertaVistos[l] ? 1 : 0;
            t.tiroFila = d < 12.0f ? 0 : (d < 18.0f ? 1 : (d < 24.0f ? 2 : (d < 30.0f ? 3 : 4)));
            t.tirador = j;
            if (j) {
                const CJugadorSim* cerca = nullptr;
                float dc = 1e9f;
                const CEquipoSim& r = s.m_aEquipos[1 - l];
                for (int k = 0; k < r.m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k)
                    if (!r.m_aJugadores[k].m_bFueraPartido) {
                        const float dd = j->Posicion().DistanciaXY(r.m_aJugadores[k].Posicion());
                        if (dd < dc && !r.m_aJugadores[k].EsPortero()) {
                            dc = dd;
                            cerca = &r.m_aJugadores[k];
                        }
                    }
                t.tiroD = d;
                t.tiroPresion = cerca ? dc : 99.0f;
                t.tiroPrec = j->m_nCualidad13;
                t.tiroPot = j->m_nPotencia;
                t.tiroZ0 = b.m_vPos.z;
                t.tiroSubida = std::atan2(b.m_vUltimoChute.z, std::hypot(b.m_vUltimoChute.x, b.m_vUltimoChute.y)) * 57.29578f;
                t.tiroV = b.m_vUltimoChute.Modulo() * 30.0f * 3.6f;
                t.tiroVz = b.m_vUltimoChute.z * 30.0f;
                t.tiroObjD = j->Posicion().DistanciaXY(b.m_vObjetivoGolpe);
                t.tiroObjZ = b.m_vObjetivoGolpe.z;
                t.tiroTop = b.m_vPos.z;
                t.tiroCruceY = 0;
                t.tiroCruceZ = -1;
                t.tiroAntes = b.m_vPos;
            }
        }
        t.tirosVistos[l] = e.m_nTiros;
        t.tirosPuertaVistos[l] = e.m_nTirosPuerta;
        t.golesVistos[l] = e.m_nGoles;
        t.paradasVistas[l] = e.m_nParadas;
    }
}

// Where the ball crossed a line, and the place each restart for it was taken from (the ball's place
// in the last tick of the restart's wait, as the taker strikes or throws it).
void VigilarSaquesFuera(const CSimulador& s, SForma& f)
{
    const C3DPoint b = s.m_Balon.m_vPos;
    const uint32_t antes = f.estadoAnterior, ahora = s.m_nEstado;
    const bool dentro = std::fabs(b.x) <= s.m_fMitadLargo && std::fabs(b.y) <= s.m_fMitadAncho;
    // The out is seen in the tick the simulator detects it (the restart is announced a second
    // later, play running on meanwhile): the crossing lies between the ball's last place inside and
    // where it is now.
    if (ahora == CSimulador::kJuego && s.m_nEventoFuera && !f.eventoAnterior && s.m_nEventoFuera != 7) {
        const C3DPoint a = f.ultimoDentro, d = b - a;
        const bool banda = s.m_nEventoFuera == 3;
        float t = 1.0f;
        if (banda && std::fabs(d.y) > 1e-4f)
            t = ((b.y > 0.0f ? s.m_fMitadAncho : -s.m_fMitadAncho) - a.y) / d.y;
        else if (!banda && std::fabs(d.x) > 1e-4f)
            t = ((b.x > 0.0f ? s.m_fMitadLargo : -s.m_fMitadLargo) - a.x) / d.x;
        f.puntoSalida = a + d * std::clamp(t, 0.0f, 1.0f);
        f.estadoSalida = banda ? CSimulador::kSecBanda : (s.m_nEventoFuera == 5 ? CSimulador::kSecCorner : CSimulador::kSecPuerta);
        if (banda && f.toques.toqueEquipo >= 0)
            ++f.causas.bandas[f.toques.haciaBanda ? kNumToques : f.toques.toqueTipo][f.toques.golpeEquipo[f.toques.toqueEquipo]];
    }
    if (ahora == CSimulador::kJuego && !s.m_nEventoFuera && dentro)
        f.ultimoDentro = b;
    f.eventoAnterior = s.m_nEventoFuera;
    const bool espera = ahora == CSimulador::kSaqueBanda || ahora == CSimulador::kSaqueCorner || ahora == CSimulador::kSaquePuerta;
    if (espera)
        f.ultimoEnSaque = b;
    const bool salida = antes == CSimulador::kSaqueBanda || antes == CSimulador::kSaqueCorner || antes == CSimulador::kSaquePuerta;
    if (!salida || ahora != CSimulador::kJuego || f.estadoSalida == 0)
        return;
    const int k = antes == CSimulador::kSaqueBanda ? 0 : (antes == CSimulador::kSaqueCorner ? 1 : 2);
    const uint32_t esperado = k == 0 ? CSimulador::kSecBanda : (k == 1 ? CSimulador::kSecCorner : CSimulador::kSecPuerta);
    if (f.estadoSalida != esperado) {
        f.estadoSalida = 0;
        return;
    }
    const C3DPoint p = f.ultimoEnSaque, o = f.puntoSalida;
    const float L = s.m_fMitadLargo, W = s.m_fMitadAncho;
    bool mal = false;
    if (k == 0)
        mal = std::fabs(p.x - o.x) > 2.0f || (p.y > 0.0f) != (o.y > 0.0f);
    else if (k == 1)
        mal = (p.x > 0.0f) != (o.x > 0.0f) || (p.y > 0.0f) != (o.y > 0.0f) || std::fabs(p.x) < L - 2.0f || std::fabs(p.y) < W - 2.0f;
    else
        mal = (p.x > 0.0f) != (o.x > 0.0f) || std::fabs(p.x) < L - 5.5f - 0.5f || std::fabs(p.y) > 9.16f + 0.5f;
    f.saquesSalida[k] += 1;
    f.saquesMalSitio[k] += mal ? 1 : 0;
    f.estadoSalida = 0;
}

// One tick of the referee's running (SForma::SCarreraArbitro), from the first kick-off.
void MedirCarreraArbitro(const CSimulador& s, SForma& f)
{
    const CArbitroSim& a = s.m_Arbitro;
    if (a.m_bOculto) {
        f.arbitroAntesVisto = false;
        return;
    }
    SForma::SCarreraArbitro& c = f.carreraArbitroPartido;
    const C3DPoint p(a.m_vPos.x, a.m_vPos.y, 0.0f);
    const int ritmo = a.m_nTipo == CArbitroSim::kTipoMarcha ? std::clamp(a.m_nRitmo, 0, 3) : 0;
    const bool juego = s.m_nEstado == CSimulador::kJuego;
    float paso = f.arbitroAntesVisto ? p.DistanciaXY(f.arbitroAntes) : 0.0f;
    if (paso > 1.0f)
        paso = 0.0f;
    c.ticks += 1;
    c.metros += paso;
    c.ticksJuego += juego ? 1 : 0;
    c.metrosJuego += juego ? paso : 0.0f;
    c.ticksRitmo[ritmo] += 1;
    c.metrosRitmo[ritmo] += paso;
    c.carreras += ritmo == 3 && f.ritmoArbitroAntes != 3 ? 1 : 0;
    f.arbitroAntes = p;
    f.ritmoArbitroAntes = ritmo;
    f.arbitroAntesVisto = true;
}

// One tick of a restart's wait: how close the players stand (SForma::SJuntos).
void MedirJuntos(const CSimulador& s, SForma& f, int saque)
{
    if (saque < 0 || saque >= 6)
        return;
    SForma::SJuntos& m = f.juntosPartido;
    const CJugadorSim* en[2 * CEquipoSim::kMaxJugadores];
    int n = 0;
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int k = 0; k < e.m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k)
            if (!e.m_aJugadores[k].m_bFueraPartido && e.m_aJugadores[k].m_bEnCampo)
                en[n++] = &e.m_aJugadores[k];
    const C3DPoint b(s.m_Balon.m_vPuntoSaque.x, s.m_Balon.m_vPuntoSaque.y, 0.0f);
    const int saca = s.m_nLadoSaque & 1;
    const float ley = saque == 1 ? 2.0f : 9.0f;
    for (int i = 0; i < n; ++i) {
        const CJugadorSim& j = *en[i];
        bool cerca = false, sinPlan = false, dentro = false;
        for (int k = 0; k < n; ++k) {
            if (k == i)
                continue;
            const CJugadorSim& o = *en[k];
            const float d = j.Posicion().DistanciaXY(o.Posicion());
            if (d >= 1.5f)
                continue;
            cerca = true;
            dentro = dentro || d < 0.5f;
            const bool muro = j.m_bEnBarrera && o.m_bEnBarrera && j.m_nEquipo == o.m_nEquipo;
            const bool marca = j.m_pMarcaReanudacion == &o || o.m_pMarcaReanudacion == &j;
            sinPlan = sinPlan || (!muro && !marca);
        }
        m.muestras[saque] += 1;
        m.cerca[saque] += cerca ? 1 : 0;
        m.sinPlan[saque] += sinPlan ? 1 : 0;
        m.dentro[saque] += dentro ? 1 : 0;
        if ((j.m_nEquipo & 1) != saca && saque != 4 && !(saque == 5 && j.EsPortero())) {
            m.rivales[saque] += 1;
            m.rivalesCerca[saque] += j.Posicion().DistanciaXY(b) < ley ? 1 : 0;
        }
    }
}

// One open-play tick of the referee's place (SForma::SArbitro).
void MuestrearArbitro(const CSimulador& s, SForma::SArbitro& a)
{
    const C3DPoint r = s.m_Arbitro.m_vPos;
    const C3DPoint b = s.m_Balon.m_vPos;
    const CJugadorSim* poseedor = s.m_Balon.m_pPoseedor;
    float cercano = 1e9f, cercaBalon = 1e9f;
    for (const CEquipoSim& e : s.m_aEquipos)
        for (int k = 0; k < e.m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k) {
            const CJugadorSim& j = e.m_aJugadores[k];
            if (j.m_bFueraPartido)
                continue;
            cercano = std::min(cercano, j.Posicion().DistanciaXY(r));
            cercaBalon = std::min(cercaBalon, j.Posicion().DistanciaXY(b));
        }
    a.ticks += 1;
    a.metrosBalon += r.DistanciaXY(b);
    a.metrosJugador += cercano < 1e8f ? cercano : 0.0f;
    bool contienda = false;
    if (poseedor)
        contienda = poseedor->Posicion().DistanciaXY(r) < 3.0f;
    else if (!s.m_Balon.m_bEnManos && b.z < 2.0f && cercaBalon < 3.0f)
        contienda = b.DistanciaXY(r) < 3.0f;
    a.contienda += contienda ? 1 : 0;
    a.estorbo += cercano < 1.5f ? 1 : 0;
    a.cerca += b.DistanciaXY(r) < 5.0f ? 1 : 0;
    if (!poseedor && !s.m_Balon.m_bEnManos && b.z < 2.0f && s.m_Balon.m_nLanzamientos != a.ultimoCruce) {
        // This tick's stretch of the ball's way against where he stands.
        const C3DPoint antes = s.m_Balon.m_vAntes;
        const float dx = b.x - antes.x, dy = b.y - antes.y, l2 = dx * dx + dy * dy;
        const float t = l2 > 1e-8f ? std::clamp(((r.x - antes.x) * dx + (r.y - antes.y) * dy) / l2, 0.0f, 1.0f) : 1.0f;
        const float px = antes.x + t * dx - r.x, py = antes.y + t * dy - r.y;
        if (l2 < 2.25f && px * px + py * py < 1.0f) {
            a.cruces += 1;
            a.ultimoCruce = s.m_Balon.m_nLanzamientos;
        }
    }
    const CJugadorSim* lado = poseedor ? poseedor : s.m_Balon.m_pUltimoToque;
    if (lado) {
        // The segment from the ball towards the middle of the goal its side attacks, its first 20 m.
        const float gx = lado->m_fPorteriaPropiaX >= 0.0f ? -s.m_fMitadLargo : s.m_fMitadLargo;
        float dx = gx - b.x, dy = -b.y;
        const float largo = std::sqrt(dx * dx + dy * dy);
        if (largo > 20.0f) {
            dx *= 20.0f / largo;
            dy *= 20.0f / largo;
        }
        const float l2 = dx * dx + dy * dy;
        const float t = l2 > 0.0f ? std::clamp(((r.x - b.x) * dx + (r.y - b.y) * dy) / l2, 0.0f, 1.0f) : 0.0f;
        const float px = b.x + t * dx - r.x, py = b.y + t * dy - r.y;
        a.linea += px * px + py * py < 9.0f ? 1 : 0;
    }
}

void MuestrearForma(const CSimulador& s, void* datos)
{
    VolcarPlano(s);
    SForma& f = *static_cast<SForma*>(datos);
    if (f.golesDetalle)
        TrazarGoles(s, f);
    if (const CJugadorSim* h = s.m_Balon.m_pPoseedor; h && h != f.poseedorAnterior && (h->m_nEquipo & 1) == 1) {
        for (int k : f.marcados)
            if (k >= 0 && k < s.m_aEquipos[1].m_nNumJugadores && h == &s.m_aEquipos[1].m_aJugadores[k]) {
                ++f.toquesMarcados;
                const CJugadorSim* u = f.ultimoToqueAnterior;
                if (u && u != h && (u->m_nEquipo & 1) == 1) {
                    ++f.recibidosMarcados;
                    f.separacionMarcados += h->m_fDistCercanoRival;
                }
            }
    }
    if (f.saqueVisto)
        VigilarSaquesFuera(s, f);
    if (f.saqueVisto)
        AnotarToques(s, f);
    if (f.saqueVisto)
        SeguirTiros(s, f);
    if (f.saqueVisto && s.m_nEstado == CSimulador::kJuego)
        MedirParejas(s, f);
    f.poseedorAnterior = s.m_Balon.m_pPoseedor;
    f.ultimoToqueAnterior = s.m_Balon.m_pUltimoToque;
    if (!f.saqueVisto && s.m_nEstado != CSimulador::kSecInicio) {
        f.saqueVisto = true;
        f.antesSaque = s.m_nTickPartido > 0 ? static_cast<double>(s.m_nTickPartido - 1) : 0.0;
        f.recorridos.Empezar(s);
    } else if (f.saqueVisto) {
        const double antes = f.recorridos.Metros();
        f.recorridos.Contar(s);
        const std::size_t estado = std::min<std::size_t>(s.m_nEstado, 16);
        f.ticksEstado[estado] += 1;
        f.metrosEstado[estado] += f.recorridos.Metros() - antes;
    }
    if (f.saqueVisto && s.m_nEstado == CSimulador::kSecFueraJuego && f.estadoAnterior != CSimulador::kSecFueraJuego &&
        s.m_pImplicado)
        ++f.lados[s.m_pImplicado->m_nEquipo & 1].fuerasJuego;
    // A booking is counted in the tick its foul is judged, while the booked man is the one implicated.
    for (; f.amonestacionesVistas < s.m_nAmonestaciones; ++f.amonestacionesVistas)
        if (s.m_pImplicado)
            ++f.lados[s.m_pImplicado->m_nEquipo & 1].amarillas;
    if (const int k = SaqueDeCambio(f.estadoAnterior, s.m_nEstado); k >= 0) {
        ++f.saques[k];
        f.saqueEnCurso = k;
        f.saqueEspera = s.m_nEstado >= CSimulador::kSaqueCentro ? k : -1;
    }
    if (s.m_nEstado < CSimulador::kSaqueCentro)
        f.saqueEspera = -1;
    if (f.saqueVisto) {
        MedirCarreraArbitro(s, f);
        MedirJuntos(s, f, f.saqueEspera);
    }
    if (f.saqueVisto) {
        if (s.m_nEstado == CSimulador::kJuego && f.estadoAnterior != CSimulador::kJuego) {
            f.saqueJuego = f.saqueEnCurso;
            f.tickReanudacion = s.m_nTickPartido;
            f.reanudadoSaque[f.saqueJuego < 0 ? 6 : f.saqueJuego] += 1;
        } else if (s.m_nEstado != CSimulador::kJuego && f.estadoAnterior == CSimulador::kJuego) {
            f.saqueEnCurso = -1;
        }
        if (s.m_nEstado == CSimulador::kJuego)
            f.ticksJuegoSaque[f.saqueJuego < 0 ? 6 : f.saqueJuego] += 1;
        for (int lado = 0; lado < 2; ++lado)
            for (; f.golesVistos[lado] < s.m_aEquipos[lado].m_nGoles; ++f.golesVistos[lado]) {
                const bool trasSaque = s.m_nTickPartido - f.tickReanudacion <= kSegundosJugadaSaque * 30u;
                ++f.golesCausa[!trasSaque ? 7 : (f.saqueJuego < 0 ? 6 : f.saqueJuego)];
            }
        if (f.faltasDetalle) {
            AnotarFaltas(s, f);
            for (int lado = 0; lado < 2; ++lado)
                for (int k = 0; k < s.m_aEquipos[lado].m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k) {
                    const CJugadorSim& jj = s.m_aEquipos[lado].m_aJugadores[k];
                    if (jj.m_nTipoEntrada == 0 && jj.m_nIndice >= 0 && jj.m_nIndice < CEquipoSim::kMaxJugadores)
                        f.accionAntesEntrada[lado][jj.m_nIndice] = jj.m_nAccion;
                }
        }
    }
    f.estadoAnterior = s.m_nEstado;
    if (f.saqueVisto) {
        if (s.m_nEstado == CSimulador::kJuego) {
            if (f.paradaEnCurso >= 0)
                ++f.paradas[f.paradaEnCurso];
            f.paradaEnCurso = -1;
            f.ticksSinPitar += s.m_nEventoFuera ? 1 : 0;
        } else {
            if (f.paradaEnCurso < 0)
                f.paradaEnCurso = std::min(static_cast<int>(s.m_nEstado), static_cast<int>(CSimulador::kPenalti));
            f.ticksParada[f.paradaEnCurso] += 1;
        }
    }
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipoSim& e = s.m_aEquipos[lado];
        for (int k = 0; k < e.m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k) {
            const CJugadorSim& j = e.m_aJugadores[k];
            const int tipo = j.m_nTipoEntrada;
            if (tipo != 0 && f.tipoEntradaPrevio[lado][k] == 0) {
                const int i = tipo == 20 ? 1 : (tipo == 16 ? 2 : 0);
                const float d = j.PuntoContacto().DistanciaXY(s.m_Balon.m_vPos);
                f.entradasDistancia[i][d < 0.8f ? 0 : (d < 1.5f ? 1 : (d < 2.5f ? 2 : 3))] += 1;
            }
            f.tipoEntradaPrevio[lado][k] = tipo;
        }
    }
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipoSim& e = s.m_aEquipos[lado];
        SForma::SLado& l = f.lados[lado];
        bool trampa = false;
        for (int k = 1; k < e.m_nNumJugadores; ++k)
            trampa = trampa || (!e.m_aJugadores[k].m_bFueraPartido && e.m_aJugadores[k].m_nAccion == 27);
        l.trampas += trampa && !l.enTrampa;
        if (trampa && !l.enTrampa && s.m_nEstado == CSimulador::kJuego) {
            ++l.trampasJuego;
            l.ventanaTrampa = 90;
            l.receptorVisto = s.m_Balon.m_pReceptorDesignado;
            l.retrasoVisto = s.m_nRetrasoFueraJuego != 0;
        }
        if (l.ventanaTrampa > 0) {
            --l.ventanaTrampa;
            const CJugadorSim* r = s.m_Balon.m_pReceptorDesignado;
            if (r && r != l.receptorVisto && (r->m_nEquipo & 1) != lado)
                ++l.pasesTrampa;
            const bool retraso = s.m_nRetrasoFueraJuego != 0;
            if (retraso && !l.retrasoVisto && s.m_pImplicado && (s.m_pImplicado->m_nEquipo & 1) != lado)
                ++l.fuerasTrampa;
            l.receptorVisto = r;
            l.retrasoVisto = retraso;
        }
        l.enTrampa = trampa;
        // The reviews the club's rule of in-match changes makes: after a goal it concedes, and at
        // half time.
        const int d = e.m_nGoles - s.m_aEquipos[1 - lado].m_nGoles;
        if (s.m_aEquipos[1 - lado].m_nGoles > l.golesContra) {
            const int minuto = s.MinutoReloj();
            if (d <= -3)
                l.adelantado = false;  // its rule has it play as type 1
            else if ((d == -2 && minuto > 30) || (d == -1 && minuto >= 46 && minuto != 75) || (d == 0 && minuto >= 75))
                l.adelantado = true;   // types 3 and 4
            else if (minuto >= 46 && d >= 0)
                l.adelantado = false;  // types 1 and 0
        }
        l.golesContra = s.m_aEquipos[1 - lado].m_nGoles;
        if (s.m_nPeriodo == 1 && f.periodoVisto == 0) {
            if (d == -2)
                l.adelantado = true;
            else if (d <= -3)
                l.adelantado = false;
        }
        if (l.adelantado)
            l.tirosAdelantado += e.m_nTiros - l.tirosVistos;
        // The shots of a side behind in the second half or later, counted as they come.
        const bool perdiendo = s.m_nPeriodo >= 1 && s.m_nPeriodo <= 3 && e.m_nGoles < s.m_aEquipos[1 - lado].m_nGoles;
        if (perdiendo)
            l.tirosPerdiendo += e.m_nTiros - l.tirosVistos;
        const int ganadas = e.m_anEntradasTipoGanadas[0] + e.m_anEntradasTipoGanadas[1] + e.m_anEntradasTipoGanadas[2];
        if (ganadas > l.entradasVistas) {
            l.robos += ganadas - l.entradasVistas;
            l.ventanaRobo = kTicksTrasRobo;
        } else if (l.ventanaRobo > 0) {
            --l.ventanaRobo;
        }
        if (l.ventanaRobo > 0)
            l.tirosTrasRobo += e.m_nTiros - l.tirosVistos;
        l.entradasVistas = ganadas;
        l.tirosVistos = e.m_nTiros;
    }
    f.periodoVisto = s.m_nPeriodo;
    if (s.m_nEstado != CSimulador::kJuego)
        return;
    f.ticks += 1;
    {
        const C3DPoint b = s.m_Balon.m_vPos;
        int cerca = 0;
        const bool suelto = !s.m_Balon.m_pPoseedor && !s.m_Balon.m_bEnManos;
        bool triple = false;
        for (int lado = 0; lado < 2; ++lado) {
            const CEquipoSim& e = s.m_aEquipos[lado];
            int cazadores = 0;
            for (int k = 1; k < e.m_nNumJugadores; ++k) {
                const CJugadorSim& j = e.m_aJugadores[k];
                if (j.m_bFueraPartido)
                    continue;
                if (j.Posicion().DistanciaXY(b) < 5.0f)
                    ++cerca;
                if (suelto && j.m_nAccion == 28)
                    ++cazadores;
                if (std::fabs(j.m_fX) > s.m_fMitadLargo + 1.0f || std::fabs(j.m_fY) > s.m_fMitadAncho + 1.0f)
                    f.fueraCampo += 1;
            }
            triple = triple || cazadores >= 3;
        }
        f.cercaBalon += cerca;
        f.enjambre += cerca >= 6 ? 1 : 0;
        f.balonSuelto += suelto ? 1 : 0;
        f.persecucionTriple += triple ? 1 : 0;
    }
    if (!s.m_Arbitro.m_bOculto)
        MuestrearArbitro(s, f.arbitroPartido);
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipoSim& e = s.m_aEquipos[lado];
        double suma = 0;
        int n = 0;
        for (int k = 1; k < e.m_nNumJugadores; ++k)
            if (!e.m_aJugadores[k].m_bFueraPartido) {
                suma += e.m_aJugadores[k].m_fX * static_cast<float>(e.m_nSentido);
                ++n;
            }
        const double x = n ? suma / n : 0.0;
        SForma::SLado& l = f.lados[lado];
        l.profundidad += x;
        l.ticksJuego += 1;
        if (s.m_nPeriodo >= 1 && s.m_nPeriodo <= 3 && e.m_nGoles < s.m_aEquipos[1 - lado].m_nGoles) {
            l.ticksPerdiendo += 1;
            l.profundidadPerdiendo += x;
        }
        if (l.adelantado) {
            l.ticksAdelantado += 1;
            l.profundidadAdelantado += x;
        }
    }
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipoSim& e = s.m_aEquipos[lado];
        for (int k = 1; k < e.m_nNumJugadores; ++k) {
            const CJugadorSim& j = e.m_aJugadores[k];
            if (j.m_bFueraPartido)
                continue;
            const int g = std::clamp(j.m_nMarcha, 0, 6);
            f.ticksMarcha[g] += 1;
            f.metrosMarcha[g] += j.m_vPasoFigura.ModuloXY();
            const int a = std::clamp(j.m_nAccion, 0, 63);
            f.ticksAccion[a] += 1;
            f.metrosAccion[a] += j.m_vPasoFigura.ModuloXY();
        }
    }
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipoSim& e = s.m_aEquipos[lado];
        float xMin = 1e9f, xMax = -1e9f, yMin = 1e9f, yMax = -1e9f;
        for (int k = 1; k < e.m_nNumJugadores; ++k) {
            const CJugadorSim& j = e.m_aJugadores[k];
            if (j.m_bFueraPartido)
                continue;
            xMin = std::min(xMin, j.m_fX);
            xMax = std::max(xMax, j.m_fX);
            yMin = std::min(yMin, j.m_fY);
            yMax = std::max(yMax, j.m_fY);
            // Far from his point while his side has the ball (not the holder nor one chasing it).
            const bool suyo = s.m_Balon.m_nUltimoEquipo == lado;
            const bool libre = s.m_Balon.m_pPoseedor != &j && j.m_nAccion != 28;
            int& n = f.lejos[lado][k];
            if (suyo && libre && j.Posicion().DistanciaXY(j.m_vPuntoFormacion) > 30.0f) {
                if (++n == 300) {
                    ++f.lejosMucho;
                    // KLB_LEJOS_LOG names each spell on standard error: who, where, and what he was doing.
                    if (std::getenv("KLB_LEJOS_LOG"))
                        std::fprintf(stderr,
                                     "spell: seed %d tick %u side %d player %d (group %d) at (%.1f, %.1f), his point "
                                     "(%.1f, %.1f), ball (%.1f, %.1f, %.1f); action %d, record %d, hurt %d, tackling %d, "
                                     "offside %d\n",
                                     f.partido, s.m_nTickPartido, lado, k, j.m_nGrupo, j.m_fX, j.m_fY, j.m_vPuntoFormacion.x,
                                     j.m_vPuntoFormacion.y, s.m_Balon.m_vPos.x, s.m_Balon.m_vPos.y, s.m_Balon.m_vPos.z,
                                     j.m_nAccion, j.Figura() ? j.Figura()->RegistroActual() : -1, j.HeridoEnElSuelo() ? 1 : 0,
                                     j.m_nTipoEntrada, j.EnFueraDeJuego() ? 1 : 0);
                }
            } else {
                n = 0;
            }
        }
        const float largo = xMax - xMin, ancho = yMax - yMin;
        f.largo += largo;
        f.ancho += ancho;
        f.largoEnBanda += largo >= 25.0f && largo <= 50.0f ? 1 : 0;
        const float xAtaque = s.m_Balon.m_vPos.x * static_cast<float>(e.m_nSentido);
        const int tercio = xAtaque < -s.m_fMitadLargo / 3.0f ? 0 : (xAtaque > s.m_fMitadLargo / 3.0f ? 2 : 1);
        f.muestrasTercio[tercio] += 1;
        if (largo < 25.0f) {
            f.largoCorto += 1;
            f.largoCortoConBalon += s.m_Balon.m_nUltimoEquipo == lado ? 1 : 0;
            f.largoCortoTercio[tercio] += 1;
        }
        f.anchoEnBanda += ancho >= 30.0f && ancho <= 60.0f ? 1 : 0;
        if (e.m_nNumJugadores > 0) {
            const CJugadorSim& p = e.m_aJugadores[0];
            if (p.EnAreaPropia(p.Posicion()))
                f.porteroEnArea += 1;
            else
                f.porteroFuera[std::clamp(p.m_nAccion, 0, 63)] += 1;
            if (p.EnAreaPropia(p.PuntoGuardiaPortero(false))) {
                f.guardiaEnArea += 1;
                if (p.EnAreaPropia(p.Posicion()))
                    f.porteroEnAreaConGuardia += 1;
            }
            // The guard point (a fifth of the way from the goal to the ball) reaches 21 m out on a
            // 105 m pitch: within 22 m of his goal line he is where his guarding puts him.
            if (std::fabs(p.m_fX - p.m_fPorteriaPropiaX) <= kCercaLineaPortero)
                f.porteroCerca += 1;
        }
    }
}

struct SCifras {
    double tirosPuerta = 0, cabezazos = 0, voleas = 0, recepciones = 0, conParadas = 0, sinGoles = 0, maxGoles = 0;
    double goles = 0, tiros = 0, pases = 0, pasesBuenos = 0, centros = 0, paradas = 0, entradas = 0, faltas = 0, tarjetas = 0,
           corners = 0, bandas = 0, puertas = 0, fuerasJuego = 0, penaltis = 0, enJuego = 0, minutos = 0,
           metrosCampo = 0, minutosJugador = 0, metrosCampoJuego = 0, minutosJugadorJuego = 0;
    // The goalkeepers' dives and parries through their figures: played, caught, pushed away; and the
    // matches with a save, and with a save by a dive or parry.
    double estiradas = 0, atrapadas = 0, desviadas = 0, reclamos = 0, partidosConParada = 0, partidosConEstirada = 0;
    double rebotesCuerpo = 0, controlesPortero = 0;
    // Tackles played by a tackle record of the tackler's figure: started, reaching the ball, fouls;
    // and every tackle that missed the ball.
    double entradasRegistro = 0, entradasRegistroGanadas = 0, faltasEntradaRegistro = 0, entradasPerdidas = 0;
    double entradasTipo[3] = {}, ganadasTipo[3] = {}, contactosTipo[3] = {}, faltasTipo[3] = {};
    // Men who left the match injured (hurt by a tackle), and the matches with one.
    double lesiones = 0, partidosConLesion = 0;
};

// What the match sound did in one match, as the library saw it.
struct SVigiaSonido {
    const CSimulador* sim = nullptr;
    uint32_t base = 0;
    int golesVistos[2] = {};
    struct SGol {
        uint32_t tick;
        int lado;
    };
    std::vector<SGol> goles;
    struct SInicio {
        uint32_t tick, enJuego;
        int canal, id, evento;
    };
    std::vector<SInicio> inicios;

    uint32_t Reloj()
    {
        if (sim) {
            for (int lado = 0; lado < 2; ++lado)
                while (sim->m_aEquipos[lado].m_nGoles > golesVistos[lado]) {
                    goles.push_back({sim->m_nTickPartido, lado});
                    ++golesVistos[lado];
                }
        }
        return base + (sim ? sim->m_nTickPartido * 33u : 0u);
    }
};

struct SCifrasSonido {
    double comentarios = 0, minutos = 0, minutosPartido = 0;
    int porEvento[CComentarista::kNumEventos] = {};
    int goles = 0, golesNombrados = 0, golesAclamados = 0, tramosLargos = 0, iguales = 0;
    double peorTramo = 0;
};

// The figures of one match from what its sound started.
void CifrasSonido(const SVigiaSonido& v, const CSimulador& sim, SCifrasSonido& c)
{
    const CSonidoPartido& s = sim.m_Sonido;
    const uint32_t canalComentario = s.Comentarista() ? s.Comentarista()->Canal() : static_cast<uint32_t>(-1);
    auto capaDe = [&](int canal) {
        for (int i = 0; i < s.NumCapas(); ++i)
            for (uint32_t k : s.Capa(i)->m_nCanales)
                if (k == static_cast<uint32_t>(canal))
                    return i;
        return -1;
    };
    uint32_t ultimo = 0;
    for (const auto& i : v.inicios) {
        const bool comentario = static_cast<uint32_t>(i.canal) == canalComentario;
        if (comentario) {
            c.comentarios += 1;
            if (i.evento >= 0 && i.evento < CComentarista::kNumEventos)
                ++c.porEvento[i.evento];
        }
        if (comentario || capaDe(i.canal) >= 0) {
            const double tramo = (i.enJuego - ultimo) / 30.0;
            c.peorTramo = std::max(c.peorTramo, tramo);
            c.tramosLargos += tramo >= 30.0;
            ultimo = i.enJuego;
        }
    }
    const double final = (sim.m_nTicksEnJuego - ultimo) / 30.0;
    c.peorTramo = std::max(c.peorTramo, final);
    c.tramosLargos += final >= 30.0;
    for (const auto& g : v.goles) {
        c.goles += 1;
        bool nombrado = false;
        std::vector<bool> aclamada(static_cast<size_t>(s.NumCapas()), false);
        for (const auto& i : v.inicios) {
            if (i.tick < g.tick || i.tick > g.tick + 90)
                continue;
            nombrado |= static_cast<uint32_t>(i.canal) == canalComentario && i.evento == 7;
            const int capa = capaDe(i.canal);
            if (capa >= 0 && i.id == 443)
                aclamada[static_cast<size_t>(capa)] = true;
        }
        bool todas = true;
        for (int k = 0; k < s.NumCapas(); ++k) {
            const int lado = s.Capa(k)->m_nLado;
            if (lado == 0 || lado == g.lado + 1)
                todas = todas && aclamada[static_cast<size_t>(k)];
        }
        c.golesNombrados += nombrado;
        c.golesAclamados += todas;
    }
}

// The football bands a match's figures are held to: ball in play as a share of the time from the
// first kick-off, the others per minute of it.
struct SBanda {
    const char* nombre;
    double minimo, maximo;
};
enum EBanda { kBandaEnJuego, kBandaFaltas, kBandaBandas, kBandaCorners, kBandaFuerasJuego, kBandaAmarillas, kNumBandas };
const SBanda kBandas[kNumBandas] = {{"in-play%", 50.0, 70.0}, {"fouls", 0.15, 0.45},   {"throw-ins", 0.3, 0.8},
                                    {"corners", 0.06, 0.2},   {"offsides", 0.02, 0.1}, {"yellows", 0.02, 0.08}};

// The band figures of the matches run, one row each, printed with their summary after the run.
struct SFigurasBanda {
    struct SFila {
        uint32_t semilla;
        double minutos;
        double v[kNumBandas];
        std::string faltan;
    };
    std::vector<SFila> filas;

    static bool Dentro(int k, double v) { return v >= kBandas[k].minimo && v <= kBandas[k].maximo; }
    void Imprimir() const
    {
        if (filas.empty())
            return;
        std::printf("\nbands per match (rates per minute of play from the first kick-off; * out of its band):\n"
                    " seed minutes");
        for (const SBanda& b : kBandas)
            std::printf(" %9s", b.nombre);
        std::printf("  restart kinds missing\n");
        double suma[kNumBandas] = {};
        int enBanda[kNumBandas] = {};
        for (const SFila& f : filas) {
            std::printf("%5u %7.2f", f.semilla, f.minutos);
            for (int k = 0; k < kNumBandas; ++k) {
                std::printf(k == kBandaEnJuego ? " %8.1f%c" : " %8.3f%c", f.v[k], Dentro(k, f.v[k]) ? ' ' : '*');
                suma[k] += f.v[k];
                enBanda[k] += Dentro(k, f.v[k]);
            }
            std::printf("  %s\n", f.faltan.empty() ? "-" : f.faltan.c_str());
        }
        const int n = static_cast<int>(filas.size());
        std::printf("bands: mean of the matches' figures (band; matches in it):\n");
        for (int k = 0; k < kNumBandas; ++k)
            std::printf("  %-9s %8.3f  (%g-%g; %d of %d)\n", kBandas[k].nombre, suma[k] / n, kBandas[k].minimo,
                        kBandas[k].maximo, enBanda[k], n);
    }
};

}  // namespace

// The run's corners by what gave them away, and open play's fouls and challenges by the quarter
// of the match clock.
void ImprimirCausas(const SCausas& c)
{
    double total = c.esquinasSinToque;
    for (const auto& fila : c.esquinas)
        for (double v : fila)
            total += v;
    std::printf("corners by the defending side's last touch (rows) and the rival's touch before it (shot, cross, "
                "pass, other), %% of %.0f:\n",
                total);
    for (int t = 0; t < kNumToques; ++t) {
        std::printf("  %-24s", kNombresToque[t]);
        for (int q = 0; q < kNumPrevios; ++q)
            std::printf(" %5.1f", total > 0 ? 100.0 * c.esquinas[t][q] / total : 0.0);
        std::printf("\n");
    }
    std::printf("  without a defending touch %.1f%%\n", total > 0 ? 100.0 * c.esquinasSinToque / total : 0.0);
    std::printf("corners won: home side %.0f, away side %.0f\n", c.esquinasGanadas[0], c.esquinasGanadas[1]);
    double totalBandas = 0;
    for (const auto& fila : c.bandas)
        for (double v : fila)
            totalBandas += v;
    std::printf("throw-ins by the last touch before the line (rows) and what it was (shot, cross, pass, other), %% of %.0f:\n",
                totalBandas);
    for (int t = 0; t <= kNumToques; ++t) {
        std::printf("  %-24s", t < kNumToques ? kNombresToque[t] : "aimed over a touchline");
        for (int q = 0; q < kNumPrevios; ++q)
            std::printf(" %5.1f", totalBandas > 0 ? 100.0 * c.bandas[t][q] / totalBandas : 0.0);
        std::printf("\n");
    }
    double totalTiros = 0;
    for (const auto& a : c.tiros)
        for (const auto& fila : a)
            for (double v : fila)
                totalTiros += v;
    std::printf("shots by aim and distance (rows) and what came of them (goal, save, keeper no save, blocked, out, "
                "other), %% of %.0f:\n",
                totalTiros);
    const char* const filas[5] = {"under 12 m", "12-18 m", "18-24 m", "24-30 m", "30 m on"};
    for (int a = 1; a >= 0; --a)
        for (int d = 0; d < 5; ++d) {
            std::printf("  %-8s %-10s", a ? "aimed on" : "aimed off", filas[d]);
            for (int k = 0; k < kNumFinesTiro; ++k)
                std::printf(" %5.1f", totalTiros > 0 ? 100.0 * c.tiros[a][d][k] / totalTiros : 0.0);
            std::printf("\n");
        }
    std::printf("open play by the quarter of the match clock: minutes, corners, fouls, standing tackles, slides, "
                "slides meeting the man (a minute of it), minutes in a keeper's hands (share), outfield energy:\n");
    for (int q = 0; q < 4; ++q) {
        const double min = c.cuartoTicks[q] / 1800.0;
        auto porMinuto = [min](double v) { return min > 0 ? v / min : 0.0; };
        std::printf("  %d: %.1f min, %.3f %.3f %.3f %.3f %.3f, %.1f%%, %.3f\n", q + 1, min, porMinuto(c.esquinasCuarto[q]),
                    porMinuto(c.cuartoFaltas[q]), porMinuto(c.cuartoEntradas[q][0]), porMinuto(c.cuartoEntradas[q][1]),
                    porMinuto(c.cuartoContactos[q]), c.cuartoTicks[q] > 0 ? 100.0 * c.cuartoManos[q] / c.cuartoTicks[q] : 0.0,
                    c.cuartoTicks[q] > 0 ? c.cuartoEnergia[q] / c.cuartoTicks[q] : 0.0);
    }
}

int main(int argc, char** argv)
{
    constexpr const char* kUsoSimpartidos =
        "usage: simpartidos [-n MATCHES] [-s FIRST_SEED] [-d LENGTH 0..3] [-b] [-f] [-G] [-t] [-e H,A] [-m H,A] [-g] [-a BANK] [-k | -K] "
        "[-p] [-w [-l HOME_ID] [-v AWAY_ID] | -c [-l ID]] [-W] [-A] [-F] [-J] [-M H,A] [-y H,A] [-T] [-S SIDE:NAME=VALUE]\n";
    const int estado = argumentos::Revisar(
        argc, argv, "simpartidos", kUsoSimpartidos,
        {{"-p", false}, {"-k", false}, {"-K", false}, {"-w", false}, {"-c", false}, {"-W", false}, {"-A", false},
         {"-F", false}, {"-g", false}, {"-b", false}, {"-f", false}, {"-G", false}, {"-X", false}, {"-t", false}, {"-T", false},
         {"-J", false}, {"-e", true}, {"-m", true}, {"-M", true}, {"-y", true}, {"-S", true}, {"-a", true},
         {"-n", true}, {"-s", true}, {"-d", true}, {"-l", true}, {"-v", true}});
    if (estado != argumentos::kSeguir)
        return estado;
    int partidos = 20;
    uint32_t semilla = 1;
    int duracion = 1;
    bool mundo = false;
    bool copia = false;
    bool mundoCompleto = false;
    bool alineacionAutomatica = false;
    bool formaDelMundo = false;
    bool dibujar = false;
    bool bandas = false;
    bool faltasDetalle = false;
    bool tirosDetalle = false;
    bool golesDetalle = false;
    bool filas = false;
    // Per side (home, away): the team's aggression setting (the ninth the simulator reads: 0, 1 or
    // 2) and whether a human manages it (its players still play by themselves); -1 as the club has.
    int ajuste[2] = {-1, -1}, gestionHumana[2] = {-1, -1};
    // Per side: man-to-man marking (1) or none (0), and the tactic's type 0..4 (-1: the club's);
    // and whether the clubs keep copies of their tactics for the match, as the game's 3D match
    // does (their in-match changes of shape rework them): -T leaves them out.
    int marcaje[2] = {-1, -1}, tipoTactica[2] = {-1, -1};
    bool sinCopias = false;
    // -S SIDE:NAME=VALUE (again for more): any other value the club record hands the simulator's
    // team set-up, over the club's own: its seven style values (estilo1..estilo7 in the record's
    // order; estilo4 is the aggression setting -e sets) and its two line depths (defensa, ataque, on
    // the tactic board's 0..454 scale, which the set-up scales to the pitch).
    std::vector<SValorClub> valoresClub;
    // -J: the clubs' pre-match step as the match day runs it before a match (a computer club's
    // automatic line-up, the players' condition and form for the day), so that the sides are the
    // ones the game's road puts on the pitch.
    bool prepararComoJornada = false;
    auto parLados = [](const char* texto, int par[2]) {
        return std::sscanf(texto, "%d,%d", &par[0], &par[1]) == 2;
    };
    const char* banco = nullptr;
    bool mal = false;
    uint16_t local = 0, visitante = 0;
    bool puntos = false;
    for (int i = 1; i < argc; ++i) {
        const bool valor = i + 1 < argc;
        if (!std::strcmp(argv[i], "-p"))
            puntos = true;
        else if (!std::strcmp(argv[i], "-k"))
            CJugadorSim::s_bPorteroPorFigura = true;  // the goalkeepers move and save as their figures (the default)
        else if (!std::strcmp(argv[i], "-K"))
            CJugadorSim::s_bPorteroPorFigura = false;  // the goalkeepers move as points and save by their reach
        else if (!std::strcmp(argv[i], "-w"))
            mundo = true;
        else if (!std::strcmp(argv[i], "-c"))
            mundo = copia = true;
        else if (!std::strcmp(argv[i], "-W"))
            mundoCompleto = true;
        else if (!std::strcmp(argv[i], "-A"))
            alineacionAutomatica = true;
        else if (!std::strcmp(argv[i], "-F"))
            formaDelMundo = true;
        else if (!std::strcmp(argv[i], "-g"))
            dibujar = true;
        else if (!std::strcmp(argv[i], "-b"))
            bandas = true;
        else if (!std::strcmp(argv[i], "-f"))
            faltasDetalle = true;
        else if (!std::strcmp(argv[i], "-G"))
            golesDetalle = true;
        else if (!std::strcmp(argv[i], "-t"))
            filas = true;
        else if (!std::strcmp(argv[i], "-X"))
            tirosDetalle = true;
        else if (!std::strcmp(argv[i], "-e") && valor)
            mal |= !parLados(argv[++i], ajuste);
        else if (!std::strcmp(argv[i], "-m") && valor)
            mal |= !parLados(argv[++i], gestionHumana);
        else if (!std::strcmp(argv[i], "-M") && valor)
            mal |= !parLados(argv[++i], marcaje);
        else if (!std::strcmp(argv[i], "-y") && valor)
            mal |= !parLados(argv[++i], tipoTactica);
        else if (!std::strcmp(argv[i], "-T"))
            sinCopias = true;
        else if (!std::strcmp(argv[i], "-S") && valor) {
            SValorClub v;
            mal |= !LeerValorClub(argv[++i], v);
            valoresClub.push_back(v);
        }
        else if (!std::strcmp(argv[i], "-J"))
            prepararComoJornada = true;
        else if (!std::strcmp(argv[i], "-a") && valor)
            banco = argv[++i];
        else if (!std::strcmp(argv[i], "-n") && valor)
            partidos = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "-s") && valor)
            semilla = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (!std::strcmp(argv[i], "-d") && valor)
            duracion = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "-l") && valor)
            local = static_cast<uint16_t>(std::strtoul(argv[++i], nullptr, 10));
        else if (!std::strcmp(argv[i], "-v") && valor)
            visitante = static_cast<uint16_t>(std::strtoul(argv[++i], nullptr, 10));
        else
            mal = true;
    }
    if (mal || partidos < 1 || duracion < 0 || duracion > 3 || (copia && visitante) ||
        ((mundoCompleto || alineacionAutomatica || formaDelMundo || prepararComoJornada) && !mundo)) {
        std::fputs(kUsoSimpartidos, stderr);
        return 2;
    }
    // The players move as figures: where the game folder lacks the clips they are made in memory.
    // With -p (for comparison) they move as points, without figures, unless the folder has them.
    InstalarAnimacionesSimgen(!puntos);
    CGFX3DDevice dispositivo;
    const bool volcado = std::getenv("KLB_VOLCADO_PLANOS") != nullptr;
    if (dibujar && !dispositivo.Create(volcado ? 640 : 160, volcado ? 480 : 120)) {
        std::fprintf(stderr, "simpartidos: no OpenGL context to draw in: %s\n", dispositivo.Error().c_str());
        return 1;
    }
    int frames = 0;
    // The sound library on its silent output, its clock the watched match's ticks.
    std::unique_ptr<CTQ4SoundManager> biblioteca;
    SVigiaSonido vigia;
    SCifrasSonido cifrasSonido;
    if (banco) {
        // A path of the game folder (by default the working directory), as the game opens it.
        const std::string ruta = banco;
        biblioteca = std::make_unique<CTQ4SoundManager>();
        if (!biblioteca->Create() ||
            !biblioteca->Init(CTQ4File(ruta.c_str()), nullptr, TQ4_NDevices() - 1, 0, 2, "")) {
            std::fprintf(stderr, "simpartidos: the sound bank %s cannot be opened\n", ruta.c_str());
            return 1;
        }
        biblioteca->SetClock([&vigia] { return vigia.Reloj(); });
        biblioteca->SetRecorder([&vigia](const STQ4Inicio& i) {
            if (!vigia.sim)
                return;
            const CComentarista* c = vigia.sim->m_Sonido.Comentarista();
            vigia.inicios.push_back({vigia.sim->m_nTickPartido, vigia.sim->m_nTicksEnJuego, i.nCanal,
                                     i.fuentes.empty() ? -1 : i.fuentes[0].nId, c ? c->UltimoEvento() : 0});
        });
        TQ4_Manager() = biblioteca.get();
    }
    std::filesystem::path carpeta;
    COpcionesPartido principal;
    if (mundo) {
        if (!PrepararMundo(local, visitante, copia, mundoCompleto, carpeta)) {
            if (!carpeta.empty())
                std::filesystem::remove_all(carpeta);
            return 1;
        }
        principal.m_nModo = COpcionesPartido::kModoVer3D;
        principal.m_nDuracion = duracion;
        InstalarOpcionesPartidoPrincipal(&principal);
    }
    if (!mundo)
        std::printf("even made-up sides, fit: every rating 70, condition and condition rating 99\n");
    std::printf("seed  result  shots  passes(ok)  saves tackles fouls cards corners throw-ins goal-kicks offsides "
                "penalties  in-play%%  periods  injuries\n");
    SCifras total;
    SForma forma;
    SCausas causas;  // the run's corners by cause and open play by the clock's quarter
    SFigurasBanda figurasBanda;
    double posesion[2] = {};
    int terminados = 0, sinTiros = 0;
    // Restarts taken by kind over the run, matches with every kind (kick-off, throw-in, corner,
    // free kick, goal kick: a penalty is too rare in real football to be in most matches, so it is
    // reported beside), and for each kind the matches without it.
    int saques[kNumSaques] = {}, sinSaque[kNumSaques] = {};
    int todasReanudaciones = 0;
    int reanudaciones[17] = {};
    // The camera director: stoppage sequences (those of goals apart), shots started, and the
    // camera's steps with a sequence running and from the user's (broadcast) camera.
    struct {
        long secuencias = 0, golesSecuencia = 0, planos = 0;
        double pasosPlano = 0, pasosUsuario = 0;
    } director;
    for (int m = 0; m < partidos; ++m) {
        // Every match starts from the world as it was made: a match writes its players' condition,
        // injuries and the clubs' changed line-ups back into the world, and the next match would
        // start from those (the same seed would not give the same match alone and after others,
        // and a run's figures would hang on its first matches' line-ups).
        if (mundo && m > 0 && !CargarBaseDatos()) {
            std::fprintf(stderr, "simpartidos: the sample world could not be loaded again\n");
            std::filesystem::remove_all(carpeta);
            return 1;
        }
        if (mundo && !formaDelMundo) {
            PonerEnForma(local);
            PonerEnForma(visitante);
        }
        CPartido partido;
        // The match's set-up, the same for the control run without sound.
        auto preparar = [&](CControlPartido& control) {
            if (mundo) {
                // The record of a match between the two clubs at the home club's ground, as the
                // match day sets a watched match up.
                partido.m_nLocal = local;
                partido.m_nVisitante = visitante;
                partido.m_nEstadio = CContextoJuego::m_pListaEquipos->GetEquipo(local)->m_nIdEstadio;
                partido.m_nSuplentes = 5;
                CContextoJuego::m_pPartidoActual = &partido;
                // The match day's pre-match step, the away club first as it runs it for a
                // computer-managed away club, after the weather it draws for a watched match. The
                // draw is the match day's own, from the game's generator started from the match's
                // seed spread over the generator's states (so that a seed gives the same weather
                // alone and after other matches; the game's road draws it wherever its generator
                // stands; near seeds as they are would start it on near values, and the first
                // draws after them are all small), which is then put back as it was.
                if (prepararComoJornada) {
                    const uint32_t azar = klb_rand_estado();
                    klb_srand((semilla + static_cast<uint32_t>(m)) * 2654435761u);
                    SortearTiempoPartido(partido);
                    klb_srand(azar);
                    CListaEquipos& lista = *CContextoJuego::m_pListaEquipos;
                    PrepararPartidoEquipo(lista.GetEquipo(visitante));
                    if (!copia)
                        PrepararPartidoEquipo(lista.GetEquipo(local));
                }
                // As the match day does for a computer club that meets a human one.
                if (alineacionAutomatica)
                    for (uint16_t id : {local, visitante})
                        CContextoJuego::m_pListaEquipos->GetEquipo(id)->AlineacionAutomatica();
                // A setting asked for (-e) goes to the club too: the control block takes the
                // clubs' values again at every period's end.
                for (int lado = 0; lado < 2; ++lado)
                    if (ajuste[lado] >= 0)
                        CContextoJuego::m_pListaEquipos->GetEquipo(lado == 0 ? local : visitante)->m_aEstilo[3] =
                            static_cast<uint8_t>(ajuste[lado]);
                for (const SValorClub& v : valoresClub)
                    PonerValorClub(*CContextoJuego::m_pListaEquipos->GetEquipo(v.lado == 0 ? local : visitante), v);
                for (int lado = 0; lado < 2; ++lado) {
                    const uint16_t id = lado == 0 ? local : visitante;
                    CEquipo* club = CContextoJuego::m_pListaEquipos->GetEquipo(id);
                    if (marcaje[lado] == 1)
                        PonerMarcajes(id, lado == 0 ? visitante : local);
                    else if (marcaje[lado] == 0)
                        std::fill(std::begin(club->m_aMarcaje), std::end(club->m_aMarcaje), 0);
                    if (tipoTactica[lado] >= 0 && !club->m_aTacticas.IsEmpty())
                        club->m_aTacticas[0].PonerTipo(tipoTactica[lado]);
                }
                // The clubs' copies of their tactics, as the game's 3D match takes them (a club
                // against a copy of itself shares one club, so it plays without them).
                if (!sinCopias && !copia)
                    for (uint16_t id : {local, visitante})
                        CContextoJuego::m_pListaEquipos->GetEquipo(id)->GuardarTacticas();
                control.CopiarOpciones();
                control.Actualizar(true);
            } else {
                control.m_Opciones.m_nModo = COpcionesPartido::kModoVer3D;
                control.m_Opciones.m_nDuracion = duracion;
                control.m_Datos.m_nLargo = 105;
                control.m_Datos.m_nAncho = 68;
                control.m_Datos.m_nTerreno = 1;
                LadoSimPartidos(control.m_aEquipos[0], 100, 1000);
                LadoSimPartidos(control.m_aEquipos[1], 200, 2000);
            }
            // The team settings asked for (-S, -e, -m) over the clubs' own.
            for (const SValorClub& v : valoresClub)
                PonerValorBloque(control, v);
            for (int lado = 0; lado < 2; ++lado) {
                if (ajuste[lado] >= 0)
                    control.m_aEquipos[lado].m_anValores[CEquipoControl::kNumValores - 1] = ajuste[lado];
                if (gestionHumana[lado] >= 0)
                    control.m_aEquipos[lado].m_bHumano = static_cast<uint8_t>(gestionHumana[lado]);
            }
            if (banco) {
                for (uint8_t& b : control.m_Opciones.m_abSonido)
                    b = 1;
                control.m_Opciones.m_nVolumen = 100;
                for (uint16_t& v : control.m_Opciones.m_anSonido)
                    v = 100;
                control.m_Opciones.m_nDispositivoSonido = 0xFFFF;  // the device the library has open
            }
        };
        // Without sound, as a control: the same seed must give the same match.
        std::string sinSonido;
        if (banco) {
            CControlPartido copia;
            preparar(copia);
            TQ4_Manager() = nullptr;
            auto otro = std::make_unique<CSimulador>(&copia);
            otro->m_bSinVentana = 1;
            otro->m_nSemillaPartido = semilla + static_cast<uint32_t>(m);
            otro->Cargar();
            for (int runs = 0; runs < 50 && !otro->m_bPartidoTerminado; ++runs)
                otro->Jugar();
            sinSonido = std::to_string(otro->m_aEquipos[0].m_nGoles) + "-" + std::to_string(otro->m_aEquipos[1].m_nGoles) +
                        " " + std::to_string(otro->m_nTickPartido) + " " + std::to_string(otro->m_aEquipos[0].m_nTiros);
            otro.reset();
            TQ4_Manager() = biblioteca.get();
        }
        CControlPartido control;
        preparar(control);
        // The away players the home club's pairing names (whether or not -M sets it), for their
        // figures: the marking is about them.
        std::vector<int> entradasMarcadas, entradasMarcadoras;
        if (mundo && !copia)
            for (const auto& par : ParesMarcaje(local, visitante)) {
                entradasMarcadoras.push_back(par.first - 1);
                entradasMarcadas.push_back(par.second - 1);
            }
        auto sim = std::make_unique<CSimulador>(&control);
        sim->m_bSinVentana = 1;
        sim->m_nSemillaPartido = semilla + static_cast<uint32_t>(m);
        vigia.sim = sim.get();
        vigia.golesVistos[0] = vigia.golesVistos[1] = 0;
        vigia.goles.clear();
        vigia.inicios.clear();
        sim->m_pTrasTick = &MuestrearForma;
        sim->m_pDatosTrasTick = &forma;
        forma.partido = static_cast<int>(semilla) + m;
        std::fill(&forma.lejos[0][0], &forma.lejos[0][0] + 2 * CEquipoSim::kMaxJugadores, 0);
        forma.antesSaque = 0;
        forma.saqueVisto = false;
        forma.estadoAnterior = CSimulador::kSecInicio;
        std::fill(std::begin(forma.saques), std::end(forma.saques), 0);
        forma.paradaEnCurso = -1;
        forma.faltasDetalle = faltasDetalle;
        forma.golesDetalle = golesDetalle;
        forma.tirosDetalle = tirosDetalle;
        forma.golpesVistos.clear();
        forma.lanzamientosTrazados = 0;
        forma.golesTrazados[0] = forma.golesTrazados[1] = 0;
        forma.semilla = semilla + static_cast<uint32_t>(m);
        forma.faltasVistas = 0;
        forma.saqueEnCurso = forma.saqueJuego = -1;
        forma.tickReanudacion = 0;
        std::fill(std::begin(forma.golesVistos), std::end(forma.golesVistos), 0);
        std::fill(std::begin(forma.golesCausa), std::end(forma.golesCausa), 0);
        forma.recorridos = CRecorridosPartido();
        for (SForma::SLado& l : forma.lados)
            l = SForma::SLado();
        forma.amonestacionesVistas = 0;
        forma.marcados = entradasMarcadas;
        forma.poseedorAnterior = forma.ultimoToqueAnterior = nullptr;
        forma.toquesMarcados = forma.recibidosMarcados = 0;
        forma.separacionMarcados = 0;
        forma.marcadores = entradasMarcadoras;
        forma.muestrasPareja = forma.metrosPareja = forma.cercaPareja = 0;
        forma.muestrasParejaBalon = forma.metrosParejaBalon = 0;
        forma.muestrasParejaPresion = forma.presionPareja = 0;
        forma.periodoVisto = 0;
        forma.causas = SCausas();
        forma.toques = SForma::SToques();
        forma.arbitroPartido = SForma::SArbitro();
        forma.carreraArbitroPartido = SForma::SCarreraArbitro();
        forma.arbitroAntesVisto = false;
        forma.ritmoArbitroAntes = 0;
        forma.juntosPartido = SForma::SJuntos();
        forma.saqueEspera = -1;
        sim->Cargar();
        if (dibujar) {
            sim->m_pDispositivoSinVentana = &dispositivo;
            g_pDispositivoVolcado = &dispositivo;
        }
        // Count the restart states the match goes through.
        uint32_t anterior = sim->m_nEstado;
        for (int runs = 0; runs < 50 && !sim->m_bPartidoTerminado; ++runs)
            sim->Jugar();
        (void)anterior;
        const CEquipoSim* e = sim->m_aEquipos;
        const int tiros = e[0].m_nTiros + e[1].m_nTiros;
        const int goles = e[0].m_nGoles + e[1].m_nGoles;
        const double ticks = static_cast<double>(sim->m_nTicksPrevios + sim->m_nTicksPeriodo);
        // The match's time from the first kick-off: the walk-out is no part of it.
        const double total_ticks = static_cast<double>(sim->m_nTickPartido) - forma.antesSaque;
        const int tarjetas = sim->m_nAmonestaciones;
        const int* a = sim->m_anAvisos;
        // Men who left injured: the match record's injuries with clubs of the world (a club and its
        // copy share their players, so the live match counts each on both sides), else the sides'.
        int lesiones = 0;
        if (mundo) {
            for (const CIncidenciaPartido& i : partido.m_aIncidencias)
                lesiones += i.m_nTipo == CIncidenciaPartido::kLesion;
        } else {
            lesiones = control.m_aEquipos[0].m_nLesiones + control.m_aEquipos[1].m_nLesiones;
        }
        causas += forma.causas;
        forma.arbitro.Sumar(forma.arbitroPartido);
        forma.carreraArbitro.Sumar(forma.carreraArbitroPartido);
        forma.juntos.Sumar(forma.juntosPartido);
        std::printf("%4u  %2d-%-2d   %5d  %5d(%5d)  %5d %7d %5d %5d %7d %9d %10d %8d %9d  %7.1f  %7d  %8d\n",
                    semilla + static_cast<uint32_t>(m), e[0].m_nGoles, e[1].m_nGoles, tiros, e[0].m_nPases + e[1].m_nPases,
                    e[0].m_nPasesCompletos + e[1].m_nPasesCompletos, e[0].m_nParadas + e[1].m_nParadas,
                    e[0].m_nEntradas + e[1].m_nEntradas, a[5] + a[7], tarjetas, a[4], a[2], a[3], a[8], a[7],
                    total_ticks > 0 ? 100.0 * sim->m_nTicksEnJuego / total_ticks : 0.0, sim->m_nPeriodo + 1, lesiones);
        if (mundo && prepararComoJornada)
            std::printf("      weather: %d degrees, pitch %d (0 dry, 1 normal, 2 waterlogged, 3 muddy, 4 snow), rain %d, "
                        "snow %d, night %d\n",
                        partido.m_nTemperatura, partido.m_nTerreno, partido.m_nLluvia, partido.m_nNieve, partido.m_bNoche);
        if (filas) {
            // One line of the match's counts for tools/simpartidos/tabla.py, which sums them over
            // runs in parallel and prints the realism table.
            double minutosJugador = 0;
            for (int lado = 0; lado < 2; ++lado)
                for (int k = 1; k < e[lado].m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k)
                    minutosJugador += total_ticks / 30.0 / 60.0;
            std::printf("fila semilla=%u gl=%d gv=%d tiros=%d tirospuerta=%d paradas=%d pases=%d pasesok=%d faltas=%d "
                        "amarillas=%d corners=%d bandas=%d fuerasjuego=%d penaltis=%d metros=%.1f minjugador=%.3f "
                        "minutos=%.3f posl=%d posv=%d entradas=%d",
                        semilla + static_cast<uint32_t>(m), e[0].m_nGoles, e[1].m_nGoles, tiros,
                        e[0].m_nTirosPuerta + e[1].m_nTirosPuerta, e[0].m_nParadas + e[1].m_nParadas,
                        e[0].m_nPases + e[1].m_nPases, e[0].m_nPasesCompletos + e[1].m_nPasesCompletos, a[5] + a[7],
                        tarjetas, a[4], a[2], a[8], a[7], forma.recorridos.Metros(), minutosJugador,
                        total_ticks / 30.0 / 60.0, e[0].m_nPosesion, e[1].m_nPosesion, e[0].m_nEntradas + e[1].m_nEntradas);
            // The sendings-off by a foul, and of them the straight reds.
            std::printf(" expulsiones=%d rojas=%d", sim->m_nExpulsiones, sim->m_nRojasDirectas);
            // The metres of open play and the outfield players' minutes in it.
            const double parteJuego = total_ticks > 0 ? forma.recorridos.TicksJuego() / total_ticks : 0.0;
            std::printf(" metrosjuego=%.1f minjugadorjuego=%.3f", forma.recorridos.MetrosJuego(),
                        minutosJugador * parteJuego);
            // The goals by where they came from (golcausaK: K as in SForma::golesCausa).
            for (int k = 0; k < 8; ++k)
                std::printf(" golcausa%d=%d", k, forma.golesCausa[k]);
            // The referee's place in open play (SForma::SArbitro).
            const SForma::SArbitro& arb = forma.arbitroPartido;
            std::printf(" arbticks=%.0f arbbalon=%.1f arbjugador=%.1f arbcontienda=%.0f arbestorbo=%.0f arblinea=%.0f "
                        "arbcerca=%.0f arbcruces=%.0f",
                        arb.ticks, arb.metrosBalon, arb.metrosJugador, arb.contienda, arb.estorbo, arb.linea, arb.cerca,
                        arb.cruces);
            // His running (SForma::SCarreraArbitro) and how close the players stand at the
            // restarts' waits by kind (SForma::SJuntos; juntosK_*: K as in ESaque).
            const SForma::SCarreraArbitro& ca = forma.carreraArbitroPartido;
            std::printf(" arbcticks=%.0f arbcticksjuego=%.0f arbcmetros=%.1f arbcmetrosjuego=%.1f arbcarreras=%.0f",
                        ca.ticks, ca.ticksJuego, ca.metros, ca.metrosJuego, ca.carreras);
            for (int k = 0; k < 4; ++k)
                std::printf(" arbritmo%d=%.0f arbmritmo%d=%.1f", k, ca.ticksRitmo[k], k, ca.metrosRitmo[k]);
            const SForma::SJuntos& ju = forma.juntosPartido;
            for (int k = 0; k < 6; ++k)
                std::printf(" juntos%d_m=%.0f juntos%d_c=%.0f juntos%d_s=%.0f juntos%d_d=%.0f juntos%d_r=%.0f juntos%d_rc=%.0f",
                            k, ju.muestras[k], k, ju.cerca[k], k, ju.sinPlan[k], k, ju.dentro[k], k, ju.rivales[k], k,
                            ju.rivalesCerca[k]);
            // The corners by cause (esqT_P: the defending side's touch T by the rival's touch P
            // before it, esqsin without a defending touch, esqcQ by the clock's quarter) and open
            // play by the clock's quarter (its minutes, fouls, standing tackles, slides, slides
            // meeting the man, minutes in a keeper's hands, the outfield players' mean energy).
            const SCausas& c = forma.causas;
            for (int t = 0; t < kNumToques; ++t)
                for (int q = 0; q < kNumPrevios; ++q)
                    std::printf(" esq%d_%d=%.0f", t, q, c.esquinas[t][q]);
            std::printf(" esqsin=%.0f", c.esquinasSinToque);
            // By the defending side (esqlT_P home, esqvT_P away) and the corners each side won.
            for (int lado = 0; lado < 2; ++lado) {
                for (int t = 0; t < kNumToques; ++t)
                    for (int q = 0; q < kNumPrevios; ++q)
                        std::printf(" esq%c%d_%d=%.0f", lado == 0 ? 'l' : 'v', t, q, c.esquinasLado[lado][t][q]);
                std::printf(" esquinas%c=%.0f", lado == 0 ? 'l' : 'v', c.esquinasGanadas[lado]);
            }
            for (int q = 0; q < 4; ++q)
                std::printf(" esqc%d=%.0f qmin%d=%.3f qfaltas%d=%.0f qpie%d=%.0f qsuelo%d=%.0f qcontacto%d=%.0f "
                            "qmanos%d=%.3f qenergia%d=%.4f",
                            q, c.esquinasCuarto[q], q, c.cuartoTicks[q] / 1800.0, q, c.cuartoFaltas[q], q,
                            c.cuartoEntradas[q][0], q, c.cuartoEntradas[q][1], q, c.cuartoContactos[q], q,
                            c.cuartoManos[q] / 1800.0, q, c.cuartoTicks[q] > 0 ? c.cuartoEnergia[q] / c.cuartoTicks[q] : 0.0);
            // Each side's own (suffix l home, v away): its aggression setting (0 soft, 1, 2 hard),
            // bookings, shots, fouls committed, passes and those
            // completed, offsides given against it, offside traps sprung (and in open play, with the
            // rival's passes in their step-ups and the offsides judged at them), its outfield players' mean
            // depth along its attack in open play (m), and behind in the score from the second half
            // on: minutes of open play, shots, mean depth; the balls it took from the rival (by a
            // tackle or off a rival's ball), its tackles that reached the ball and those that missed
            // it, and its shots in the 10 s after a tackle reached it.
            for (int lado = 0; lado < 2; ++lado) {
                const SForma::SLado& l = forma.lados[lado];
                const char c = lado == 0 ? 'l' : 'v';
                const CEquipoControl* bloque = e[lado].m_pBloque;
                std::printf(" ajuste%c=%d amarillas%c=%d", c, bloque ? bloque->m_anValores[CEquipoControl::kNumValores - 1] : -1,
                            c, l.amarillas);
                std::printf(" tiros%c=%d faltas%c=%d pases%c=%d pasesok%c=%d fj%c=%d trampas%c=%d trampasjuego%c=%d "
                            "pasestrampa%c=%d fjtrampa%c=%d prof%c=%.3f "
                            "minperd%c=%.3f tirosperd%c=%.0f profperd%c=%.3f minadel%c=%.3f tirosadel%c=%.0f profadel%c=%.3f",
                            c, e[lado].m_nTiros, c, e[lado].m_nFaltas, c, e[lado].m_nPases, c,
                            e[lado].m_nPasesCompletos, c, l.fuerasJuego, c, l.trampas, c, l.trampasJuego, c,
                            l.pasesTrampa, c, l.fuerasTrampa, c,
                            l.ticksJuego > 0 ? l.profundidad / l.ticksJuego : 0.0, c, l.ticksPerdiendo / 30.0 / 60.0, c,
                            l.tirosPerdiendo, c, l.ticksPerdiendo > 0 ? l.profundidadPerdiendo / l.ticksPerdiendo : 0.0, c,
                            l.ticksAdelantado / 30.0 / 60.0, c, l.tirosAdelantado,
                            c, l.ticksAdelantado > 0 ? l.profundidadAdelantado / l.ticksAdelantado : 0.0);
                std::printf(" quitados%c=%d robos%c=%d fallidas%c=%d tirosrobo%c=%d hombre%c=%d faltashombre%c=%d", c,
                            e[lado].m_nEntradas, c, l.robos, c, e[lado].m_nEntradasPerdidas, c, l.tirosTrasRobo, c,
                            e[lado].m_nEntradasHombre, c, e[lado].m_nFaltasHombre);
            }
            // The away players the home club's pairing names: their shots, balls lost to the home
            // side, balls a team-mate took from them, whole minutes as the ball's last player, the
            // balls they took, those from a team-mate and their room then.
            int marcados[4] = {};
            for (int k : entradasMarcadas)
                if (k >= 0 && k < e[1].m_nNumJugadores && !e[1].m_aJugadores[k].m_bFueraPartido) {
                    const uint32_t* c = e[1].m_aJugadores[k].m_anEstadisticas;
                    marcados[0] += static_cast<int>(c[kEstTirosPuerta] + c[kEstTirosFuera]);
                    marcados[1] += static_cast<int>(c[kEstBalonesPerdidos]);
                    marcados[2] += static_cast<int>(c[kEstPasesRecibidos]);
                    marcados[3] += static_cast<int>(c[kEstMinutosBalon]);
                }
            if (!entradasMarcadas.empty())
                std::printf(" marcados=%zu tirosmarc=%d perdidosmarc=%d pasesmarc=%d minmarc=%d toquesmarc=%d "
                            "recibidosmarc=%d sepmarc=%.2f",
                            entradasMarcadas.size(), marcados[0], marcados[1], marcados[2], marcados[3],
                            forma.toquesMarcados, forma.recibidosMarcados, forma.separacionMarcados);
            if (!entradasMarcadas.empty())
                std::printf(" muestraspar=%.0f metrospar=%.1f cercapar=%.0f muestrasparbalon=%.0f metrosparbalon=%.1f "
                            "muestrasparpresion=%.0f presionpar=%.0f",
                            forma.muestrasPareja, forma.metrosPareja, forma.cercaPareja, forma.muestrasParejaBalon,
                            forma.metrosParejaBalon, forma.muestrasParejaPresion, forma.presionPareja);
            std::printf("\n");
        }
        terminados += sim->m_bPartidoTerminado && ticks >= 2.0 * sim->m_nTicksMitad ? 1 : 0;
        sinTiros += tiros == 0 ? 1 : 0;
        total.goles += goles;
        total.tiros += tiros;
        total.lesiones += lesiones;
        total.partidosConLesion += lesiones > 0 ? 1 : 0;
        total.pases += e[0].m_nPases + e[1].m_nPases;
        total.pasesBuenos += e[0].m_nPasesCompletos + e[1].m_nPasesCompletos;
        total.centros += e[0].m_nCentros + e[1].m_nCentros;
        total.tirosPuerta += e[0].m_nTirosPuerta + e[1].m_nTirosPuerta;
        total.cabezazos += e[0].m_nCabezazos + e[1].m_nCabezazos;
        total.voleas += e[0].m_nVoleas + e[1].m_nVoleas;
        total.recepciones += e[0].m_nRecepcionesFigura + e[1].m_nRecepcionesFigura;
        total.entradasRegistro += e[0].m_nEntradasRegistro + e[1].m_nEntradasRegistro;
        total.entradasRegistroGanadas += e[0].m_nEntradasRegistroGanadas + e[1].m_nEntradasRegistroGanadas;
        total.faltasEntradaRegistro += e[0].m_nFaltasEntradaRegistro + e[1].m_nFaltasEntradaRegistro;
        total.entradasPerdidas += e[0].m_nEntradasPerdidas + e[1].m_nEntradasPerdidas;
        for (int k = 0; k < 3; ++k) {
            total.entradasTipo[k] += e[0].m_anEntradasTipo[k] + e[1].m_anEntradasTipo[k];
            total.ganadasTipo[k] += e[0].m_anEntradasTipoGanadas[k] + e[1].m_anEntradasTipoGanadas[k];
            total.contactosTipo[k] += e[0].m_anEntradasTipoContacto[k] + e[1].m_anEntradasTipoContacto[k];
            total.faltasTipo[k] += e[0].m_anEntradasTipoFaltas[k] + e[1].m_anEntradasTipoFaltas[k];
        }
        total.conParadas += e[0].m_nParadas + e[1].m_nParadas > 0 ? 1 : 0;
        total.sinGoles += goles == 0 ? 1 : 0;
        total.maxGoles = std::max(total.maxGoles, static_cast<double>(goles));
        total.paradas += e[0].m_nParadas + e[1].m_nParadas;
        total.estiradas += e[0].m_nEstiradas + e[1].m_nEstiradas;
        total.atrapadas += e[0].m_nEstiradasAtrapadas + e[1].m_nEstiradasAtrapadas;
        total.reclamos += e[0].m_nReclamos + e[1].m_nReclamos;
        total.rebotesCuerpo += e[0].m_nRebotesCuerpo + e[1].m_nRebotesCuerpo;
        total.controlesPortero += e[0].m_nControlesPortero + e[1].m_nControlesPortero;
        total.desviadas += e[0].m_nEstiradasDesviadas + e[1].m_nEstiradasDesviadas;
        total.partidosConParada += e[0].m_nParadas + e[1].m_nParadas > 0 ? 1 : 0;
        total.partidosConEstirada +=
            e[0].m_nEstiradasAtrapadas + e[1].m_nEstiradasAtrapadas + e[0].m_nEstiradasDesviadas + e[1].m_nEstiradasDesviadas > 0 ? 1 : 0;
        total.entradas += e[0].m_nEntradas + e[1].m_nEntradas;
        total.faltas += a[5] + a[7];
        total.tarjetas += tarjetas;
        total.corners += a[4];
        total.bandas += a[2];
        total.puertas += a[3];
        total.fuerasJuego += a[8];
        total.penaltis += a[7];
        total.enJuego += total_ticks > 0 ? sim->m_nTicksEnJuego / total_ticks : 0.0;
        total.minutos += total_ticks / 30.0 / 60.0;
        total.metrosCampo += forma.recorridos.Metros();
        total.metrosCampoJuego += forma.recorridos.MetrosJuego();
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 1; k < e[lado].m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k)
                total.minutosJugador += total_ticks / 30.0 / 60.0;
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 1; k < e[lado].m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k)
                total.minutosJugadorJuego += forma.recorridos.TicksJuego() / 30.0 / 60.0;
        for (int k = 0; k < 16; ++k)
            reanudaciones[k] += a[k];
        bool todas = true;
        for (int k = 0; k < kNumSaques; ++k) {
            saques[k] += forma.saques[k];
            sinSaque[k] += forma.saques[k] == 0 ? 1 : 0;
            if (k != kSaquePenal)
                todas = todas && forma.saques[k] > 0;
        }
        todasReanudaciones += todas ? 1 : 0;
        if (bandas) {
            const double minutos = total_ticks / 30.0 / 60.0;
            const double mj = minutos > 0 ? minutos : 1.0;
            SFigurasBanda::SFila f{semilla + static_cast<uint32_t>(m), minutos, {}, {}};
            f.v[kBandaEnJuego] = total_ticks > 0 ? 100.0 * sim->m_nTicksEnJuego / total_ticks : 0.0;
            f.v[kBandaFaltas] = (a[5] + a[7]) / mj;
            f.v[kBandaBandas] = a[2] / mj;
            f.v[kBandaCorners] = a[4] / mj;
            f.v[kBandaFuerasJuego] = a[8] / mj;
            f.v[kBandaAmarillas] = tarjetas / mj;
            for (int k = 0; k < kSaquePenal; ++k)
                if (forma.saques[k] == 0)
                    f.faltan += (f.faltan.empty() ? "" : ", ") + std::string(kNombresSaque[k]);
            figurasBanda.filas.push_back(f);
        }
        for (int lado = 0; lado < 2; ++lado)
            posesion[lado] += e[lado].m_nPosesion;
        frames += sim->m_nFramesDibujados;
        {
            const CCamaraPartido& cam = sim->m_Camara;
            director.golesSecuencia += cam.m_anSecuencias[CSimulador::kSecGol];
            for (int k = 1; k < 10; ++k)
                director.secuencias += cam.m_anSecuencias[k];
            director.planos += cam.Director.m_nPlanosEmpezados;
            director.pasosPlano += cam.m_nPasosPlano;
            director.pasosUsuario += cam.m_nPasosUsuario;
        }
        if (banco) {
            CifrasSonido(vigia, *sim, cifrasSonido);
            cifrasSonido.minutos += sim->m_nTicksEnJuego / 30.0 / 60.0;
            cifrasSonido.minutosPartido += static_cast<double>(sim->m_nTickPartido) / 30.0 / 60.0;
            const std::string conSonido = std::to_string(e[0].m_nGoles) + "-" + std::to_string(e[1].m_nGoles) + " " +
                                          std::to_string(sim->m_nTickPartido) + " " + std::to_string(e[0].m_nTiros);
            cifrasSonido.iguales += conSonido == sinSonido;
            vigia.base += sim->m_nTickPartido * 33u + 1000u;
            vigia.sim = nullptr;
        }
        sim.reset();
        CContextoJuego::m_pPartidoActual = nullptr;
    }
    // The quick simulation of the same fixture over the same seeds, from the world as it was made,
    // for its goals, cards and injuries beside the simulator's (it plays a whole match whatever the
    // length), match by match.
    double golesRapida = 0, tarjetasRapida = 0, lesionesRapida = 0;
    std::string filasRapida;
    if (mundo) {
        for (int m = 0; m < partidos; ++m) {
            if (!CargarBaseDatos()) {
                std::fprintf(stderr, "simpartidos: the sample world could not be loaded again\n");
                std::filesystem::remove_all(carpeta);
                return 1;
            }
            if (!formaDelMundo) {
                PonerEnForma(local);
                PonerEnForma(visitante);
            }
            CPartido partido;
            partido.m_nLocal = local;
            partido.m_nVisitante = visitante;
            partido.m_nEstadio = CContextoJuego::m_pListaEquipos->GetEquipo(local)->m_nIdEstadio;
            partido.m_nSuplentes = 5;
            CContextoJuego::m_pPartidoActual = &partido;
            CControlPartido control;
            control.Reiniciar();
            klb_srand(semilla + static_cast<uint32_t>(m));
            control.SimularRapido();
            golesRapida += control.GolesLocal() + control.GolesVisitante();
            int tarjetas = 0, lesiones = 0;
            for (const CIncidenciaPartido& i : partido.m_aIncidencias) {
                tarjetas += i.m_nTipo == CIncidenciaPartido::kTarjeta;
                lesiones += i.m_nTipo == CIncidenciaPartido::kLesion;
            }
            tarjetasRapida += tarjetas;
            lesionesRapida += lesiones;
            char fila[96];
            std::snprintf(fila, sizeof fila, "%4u  %2d-%-2d  %5d %8d\n", semilla + static_cast<uint32_t>(m),
                          control.GolesLocal(), control.GolesVisitante(), tarjetas, lesiones);
            filasRapida += fila;
            CContextoJuego::m_pPartidoActual = nullptr;
        }
    }
    if (mundo) {
        InstalarOpcionesPartidoPrincipal(nullptr);
        DestruirContextoJuego();
        std::filesystem::remove_all(carpeta);
    }
    const double n = partidos;
    std::printf("\nper match: goals %.2f shots %.2f passes %.1f (%.0f%% completed) saves %.2f tackles %.1f fouls %.2f "
                "cards %.2f corners %.2f throw-ins %.2f goal kicks %.2f offsides %.2f penalties %.2f in play %.0f%%\n",
                total.goles / n, total.tiros / n, total.pases / n,
                total.pases > 0 ? 100.0 * total.pasesBuenos / total.pases : 0.0, total.paradas / n, total.entradas / n,
                total.faltas / n, total.tarjetas / n, total.corners / n, total.bandas / n, total.puertas / n,
                total.fuerasJuego / n, total.penaltis / n, 100.0 * total.enJuego / n);
    std::printf("crosses from open play per match: %.2f\n", total.centros / n);
    std::printf("balls on or near the ground taken by a reception record per match: %.2f\n", total.recepciones / n);
    std::printf("tackles missing the ball per match: %.2f; tackles played by a tackle record per match: %.2f "
                "(reaching the ball %.2f, fouls %.2f)\n",
                total.entradasPerdidas / n, total.entradasRegistro / n, total.entradasRegistroGanadas / n,
                total.faltasEntradaRegistro / n);
    std::printf("tackles by kind per match, started (reaching the ball, with contact, fouls):");
    static const char* const kTiposEntrada[3] = {"standing", "slides", "keepers at the feet"};
    for (int k = 0; k < 3; ++k)
        std::printf("%s %s %.2f (%.2f, %.2f, %.2f)", k ? ";" : "", kTiposEntrada[k], total.entradasTipo[k] / n,
                    total.ganadasTipo[k] / n, total.contactosTipo[k] / n, total.faltasTipo[k] / n);
    std::printf("\n");
    std::printf("tackles started per match by the ball's distance from the tackler's foot (under 0.8 m, 0.8-1.5, "
                "1.5-2.5, further):");
    for (int k = 0; k < 3; ++k)
        std::printf("%s %s %.2f, %.2f, %.2f, %.2f", k ? ";" : "", kTiposEntrada[k], forma.entradasDistancia[k][0] / n,
                    forma.entradasDistancia[k][1] / n, forma.entradasDistancia[k][2] / n, forma.entradasDistancia[k][3] / n);
    std::printf("\n");
    std::printf("injuries per match: %.2f (per minute of play %.4f); matches with an injury %.0f%%\n", total.lesiones / n,
                total.lesiones / (total.minutos > 0 ? total.minutos : 1.0), 100.0 * total.partidosConLesion / n);
    std::printf("shots aimed on target per match: %.2f; balls in flight met by a record's contact per match: headers %.2f "
                "volleys %.2f; matches with a save %.0f%%, goalless %.0f%%, most goals in a match %.0f\n",
                total.tirosPuerta / n, total.cabezazos / n, total.voleas / n, 100.0 * total.conParadas / n,
                100.0 * total.sinGoles / n, total.maxGoles);
    std::printf("keepers' dives and parries per match: %.2f (caught %.2f, pushed away %.2f, beaten %.2f; claims of a "
                "ball dropping or rolling near him %.2f); matches with a save %.0f%%, with a dive or parry meeting the "
                "ball %.0f%%\n",
                total.estiradas / n, total.atrapadas / n, total.desviadas / n,
                (total.estiradas - total.atrapadas - total.desviadas) / n, total.reclamos / n,
                100.0 * total.partidosConParada / n, 100.0 * total.partidosConEstirada / n);
    std::printf("balls back off a player's body per match: %.2f; keepers' controls of a ball not threatening their "
                "goal per match: %.2f\n",
                total.rebotesCuerpo / n, total.controlesPortero / n);
    if (mundo) {
        std::printf("the quick simulation of the same fixture and seeds (a whole match): goals per match %.2f, cards "
                    "%.2f, injuries %.2f\n",
                    golesRapida / n, tarjetasRapida / n, lesionesRapida / n);
        std::printf("quick simulation by seed:\nseed  result  cards injuries\n%s", filasRapida.c_str());
    }
    const double min = total.minutos > 0 ? total.minutos : 1.0;
    std::printf("per minute of play: goals %.3f shots %.3f passes %.2f completed %.2f saves %.3f tackles %.2f fouls "
                "%.3f cards %.3f corners %.3f throw-ins %.3f goal kicks %.3f offsides %.3f\n",
                total.goles / min, total.tiros / min, total.pases / min, total.pasesBuenos / min, total.paradas / min,
                total.entradas / min, total.faltas / min, total.tarjetas / min, total.corners / min,
                total.bandas / min, total.puertas / min, total.fuerasJuego / min);
    std::printf("metres run per outfield player per minute of play (the walk-out left out): %.1f; in open play, a "
                "minute of it: %.1f\n",
                total.minutosJugador > 0 ? total.metrosCampo / total.minutosJugador : 0.0,
                total.minutosJugadorJuego > 0 ? total.metrosCampoJuego / total.minutosJugadorJuego : 0.0);
    {
        double ticks = 0, metros = 0;
        for (int g = 0; g < 7; ++g) {
            ticks += forma.ticksMarcha[g];
            metros += forma.metrosMarcha[g];
        }
        std::printf("outfield players in open play by the gait asked for (0 standing .. 6 sprinting): share of the "
                    "time, metres a minute in it, share of the metres:");
        for (int g = 0; g < 7; ++g)
            std::printf("%s %d: %.1f%%, %.0f m, %.1f%%", g ? ";" : "", g, ticks > 0 ? 100.0 * forma.ticksMarcha[g] / ticks : 0.0,
                        forma.ticksMarcha[g] > 0 ? forma.metrosMarcha[g] / forma.ticksMarcha[g] * 1800.0 : 0.0,
                        metros > 0 ? 100.0 * forma.metrosMarcha[g] / metros : 0.0);
        std::printf("\n");
        // The same by the action he is on (those over 1 % of the metres).
        std::printf("outfield players in open play by their action: share of the time, metres a minute in it, share of "
                    "the metres:");
        bool primera = true;
        for (int a = 0; a < 64; ++a) {
            if (metros <= 0 || forma.metrosAccion[a] < 0.01 * metros)
                continue;
            std::printf("%s %d: %.1f%%, %.0f m, %.1f%%", primera ? "" : ";", a, 100.0 * forma.ticksAccion[a] / ticks,
                        forma.metrosAccion[a] / forma.ticksAccion[a] * 1800.0, 100.0 * forma.metrosAccion[a] / metros);
            primera = false;
        }
        std::printf("\n");
    }
    {
        // Where the metres from the first kick-off go by the match state (those over 1 % of them):
        // 0 open play, 1 to 9 the stoppages, 11 to 16 the restarts' waits.
        double ticks = 0, metros = 0;
        for (int e = 0; e < 17; ++e) {
            ticks += forma.ticksEstado[e];
            metros += forma.metrosEstado[e];
        }
        std::printf("outfield players' metres by the match state: share of the ticks, metres an outfield player runs "
                    "a minute of it, share of the metres:");
        bool primera = true;
        for (int e = 0; e < 17; ++e) {
            if (metros <= 0 || forma.metrosEstado[e] < 0.01 * metros)
                continue;
            std::printf("%s %d: %.1f%%, %.0f m, %.1f%%", primera ? "" : ";", e, 100.0 * forma.ticksEstado[e] / ticks,
                        forma.metrosEstado[e] / forma.ticksEstado[e] * 1800.0 / 20.0,
                        100.0 * forma.metrosEstado[e] / metros);
            primera = false;
        }
        std::printf("\n");
    }
    const double muestras = forma.ticks > 0 ? 2.0 * forma.ticks : 1.0;
    const double pos = posesion[0] + posesion[1] > 0 ? 100.0 * posesion[0] / (posesion[0] + posesion[1]) : 50.0;
    std::printf("possession home %.1f%% away %.1f%%\n", pos, 100.0 - pos);
    std::printf("open play, per team: length %.1f m (25-50 m in %.1f%% of ticks), width %.1f m (30-60 m in %.1f%%), "
                "keeper in his area %.1f%%; spells over 10 s more than 30 m from the formation point with the ball: %d\n",
                forma.largo / muestras, 100.0 * forma.largoEnBanda / muestras, forma.ancho / muestras,
                100.0 * forma.anchoEnBanda / muestras, 100.0 * forma.porteroEnArea / muestras, forma.lejosMucho);
    std::printf("team length under 25 m in %.1f%% of team samples (%.1f%% with the side's own last touch), over 50 m in "
                "%.1f%%; under 25 m by the ball's third as the side attacks: own %.1f%%, middle %.1f%%, rivals' %.1f%% of "
                "that third's samples\n",
                100.0 * forma.largoCorto / muestras, 100.0 * forma.largoCortoConBalon / muestras,
                100.0 * (muestras - forma.largoEnBanda - forma.largoCorto) / muestras,
                100.0 * forma.largoCortoTercio[0] / std::max(1.0, forma.muestrasTercio[0]),
                100.0 * forma.largoCortoTercio[1] / std::max(1.0, forma.muestrasTercio[1]),
                100.0 * forma.largoCortoTercio[2] / std::max(1.0, forma.muestrasTercio[2]));
    std::printf("keepers within %.0f m of their own goal line: %.1f%% of open-play ticks (band 95%%)\n",
                static_cast<double>(kCercaLineaPortero), 100.0 * forma.porteroCerca / muestras);
    std::printf("keeper's guard point inside his area: %.1f%% of open-play ticks; the keeper inside it in %.1f%% of those\n",
                100.0 * forma.guardiaEnArea / muestras,
                forma.guardiaEnArea > 0 ? 100.0 * forma.porteroEnAreaConGuardia / forma.guardiaEnArea : 0.0);
    std::printf("keeper out of his area, by his action (%% of keeper samples):");
    for (int a = 0; a < 64; ++a)
        if (forma.porteroFuera[a] > 0)
            std::printf(" %d: %.2f", a, 100.0 * forma.porteroFuera[a] / muestras);
    std::printf("\n");
    std::printf("open play as watched: %.2f outfield men within 5 m of the ball, 6 or more in %.1f%% of ticks; a loose "
                "ball chased by 3 or more of one side in %.1f%% of its ticks; outfield samples over 1 m off the pitch "
                "%.3f%%\n",
                forma.cercaBalon / std::max(1.0, forma.ticks), 100.0 * forma.enjambre / std::max(1.0, forma.ticks),
                100.0 * forma.persecucionTriple / std::max(1.0, forma.balonSuelto), 100.0 * forma.fueraCampo / (10.0 * muestras));
    {
        const SForma::SArbitro& arb = forma.arbitro;
        const double n = std::max(1.0, arb.ticks);
        std::printf("the referee in open play: %.1f m from the ball, %.1f m from the nearest player; within 3 m of a "
                    "contest in %.2f%% of ticks, of the ball within 5 m in %.2f%%, a player within 1.5 m of him in "
                    "%.2f%%, within 3 m of the ball's way to the goal (its first 20 m) in %.2f%%; balls played within 1 m "
                    "of him (under 2 m up) %.0f\n",
                    arb.metrosBalon / n, arb.metrosJugador / n, 100.0 * arb.contienda / n, 100.0 * arb.cerca / n,
                    100.0 * arb.estorbo / n, 100.0 * arb.linea / n, arb.cruces);
    }
    {
        const SForma::SCarreraArbitro& c = forma.carreraArbitro;
        const double minutos = std::max(1.0, c.ticks) / 1800.0, minutosJuego = std::max(1.0, c.ticksJuego) / 1800.0;
        std::printf("the referee's running: %.0f m a minute on the pitch, %.0f m a minute of open play; standing %.0f%%, "
                    "walking %.0f%%, jogging %.0f%%, running %.0f%% of his time (%.0f%% of his metres at a run), %.2f "
                    "runs a minute\n",
                    c.metros / minutos, c.metrosJuego / minutosJuego, 100.0 * c.ticksRitmo[0] / std::max(1.0, c.ticks),
                    100.0 * c.ticksRitmo[1] / std::max(1.0, c.ticks), 100.0 * c.ticksRitmo[2] / std::max(1.0, c.ticks),
                    100.0 * c.ticksRitmo[3] / std::max(1.0, c.ticks), 100.0 * c.metrosRitmo[3] / std::max(1.0, c.metros),
                    c.carreras / minutos);
        const SForma::SJuntos& ju = forma.juntos;
        std::printf("players at the restarts' waits with another within 1.5 m (leaving out the wall and the marking; "
                    "within 0.5 m; rivals nearer the ball than the laws allow):");
        for (int k = 0; k < kNumSaques; ++k) {
            const double m = std::max(1.0, ju.muestras[k]);
            std::printf("%s %s %.1f%% (%.1f%%; %.2f%%; %.2f%%)", k ? ";" : "", kNombresSaque[k], 100.0 * ju.cerca[k] / m,
                        100.0 * ju.sinPlan[k] / m, 100.0 * ju.dentro[k] / m,
                        100.0 * ju.rivalesCerca[k] / std::max(1.0, ju.rivales[k]));
        }
        std::printf("\n");
    }
    std::printf("restarts for a ball gone out taken from the wrong place: throw-ins %.0f of %.0f, corners %.0f of %.0f, "
                "goal kicks %.0f of %.0f\n",
                forma.saquesMalSitio[0], forma.saquesSalida[0], forma.saquesMalSitio[1], forma.saquesSalida[1],
                forma.saquesMalSitio[2], forma.saquesSalida[2]);
    std::printf("matches ended at their length: %d of %d; matches without a shot: %d\n", terminados, partidos, sinTiros);
    ImprimirCausas(causas);
    if (faltasDetalle) {
        // Per kind: fouls and bookings, the times play resumed from it, and the fouls and bookings
        // per minute of the open play that followed it.
        std::printf("fouls (bookings) by the restart play came from, its count, and per minute of the play after it:");
        for (int k = 0; k < 7; ++k) {
            const double min = forma.ticksJuegoSaque[k] / 1800.0;
            std::printf("%s %s %.0f (%.0f) of %.0f, %.3f (%.3f)", k ? ";" : "", k < kNumSaques ? kNombresSaque[k] : "keeper's restart",
                        forma.faltasSaque[k], forma.amarillasSaque[k], forma.reanudadoSaque[k],
                        min > 0 ? forma.faltasSaque[k] / min : 0.0, min > 0 ? forma.amarillasSaque[k] / min : 0.0);
        }
        std::printf("\nfouls (bookings) by the time since play resumed:");
        for (int k = 0; k < 6; ++k)
            std::printf("%s %s %.0f (%.0f)", k ? "," : "", kTramosFalta[k], forma.faltasTiempo[k], forma.amarillasTiempo[k]);
        std::printf("\nfouls (bookings) by the offender's third as his side attacks: own %.0f (%.0f), middle %.0f (%.0f), "
                    "their %.0f (%.0f); by the challenge: standing tackle %.0f (%.0f), slide %.0f (%.0f), without a "
                    "tackle %.0f (%.0f)\n",
                    forma.faltasTercio[0], forma.amarillasTercio[0], forma.faltasTercio[1], forma.amarillasTercio[1],
                    forma.faltasTercio[2], forma.amarillasTercio[2], forma.faltasTipo[0], forma.amarillasTipo[0],
                    forma.faltasTipo[1], forma.amarillasTipo[1], forma.faltasTipo[2], forma.amarillasTipo[2]);
        std::printf("fouls (bookings) by the angle test: from in front %.0f (%.0f), from behind or the side %.0f (%.0f); "
                    "by what the offender was doing before he went in: holding the shape %.0f (%.0f), pressing %.0f (%.0f), "
                    "chasing %.0f (%.0f), other %.0f (%.0f)\n",
                    forma.faltasAngulo[0], forma.amarillasAngulo[0], forma.faltasAngulo[1], forma.amarillasAngulo[1],
                    forma.faltasAccion[0], forma.amarillasAccion[0], forma.faltasAccion[1], forma.amarillasAccion[1],
                    forma.faltasAccion[2], forma.amarillasAccion[2], forma.faltasAccion[3], forma.amarillasAccion[3]);
    }
    std::printf("restarts seen (notice codes): throw-in %d, goal kick %d, corner %d, free kick %d, goal %d, "
                "penalty %d, offside %d, period end %d\n",
                reanudaciones[2], reanudaciones[3], reanudaciones[4], reanudaciones[5], reanudaciones[6],
                reanudaciones[7], reanudaciones[8], reanudaciones[1]);
    std::printf("restarts taken:");
    for (int k = 0; k < kNumSaques; ++k)
        std::printf("%s %s %d", k ? "," : "", kNombresSaque[k], saques[k]);
    std::printf(" (offsides' free kicks among the free kicks)\n");
    std::printf("matches with every restart kind (kick-off, throw-in, corner, free kick, goal kick): %d of %d (%.0f%%; "
                "band 95%% at the 20-minute length); matches without a",
                todasReanudaciones, partidos, 100.0 * todasReanudaciones / n);
    for (int k = 0; k < kSaquePenal; ++k)
        std::printf("%s %s %d", k ? "," : "", kNombresSaque[k], sinSaque[k]);
    std::printf("\n");
    // Where the time out of play goes: each stoppage's mean length, and the share of the time that
    // the keeper's holds (in play in real football, a restart state here) and the ball's second
    // out before the whistle take.
    {
        struct SParada {
            int estado;
            const char* nombre;
        };
        const SParada kParadas[] = {{CSimulador::kSecBanda, "throw-in"},       {CSimulador::kSecCorner, "corner"},
                                    {CSimulador::kSecPuerta, "goal kick"},     {CSimulador::kSecFalta, "free kick"},
                                    {CSimulador::kSecFueraJuego, "offside"},   {CSimulador::kSecPenalti, "penalty"},
                                    {CSimulador::kSecGol, "goal"},             {CSimulador::kFinPeriodo, "period end"},
                                    {CSimulador::kSaquePuerta, "keeper's hold"}};
        const double tiempo = total.minutos * 60.0 * 30.0;
        std::printf("dead time by stoppage (mean seconds; a match's count):");
        for (const SParada& p : kParadas)
            std::printf("%s %s %.1f (%.2f)", &p == kParadas ? "" : ",", p.nombre,
                        forma.paradas[p.estado] > 0 ? forma.ticksParada[p.estado] / forma.paradas[p.estado] / 30.0 : 0.0,
                        static_cast<double>(forma.paradas[p.estado]) / n);
        std::printf("\n");
        std::printf("share of the time from the first kick-off: keeper's holds %.1f%% (in play in real football), the "
                    "ball out or in the net before the whistle %.1f%% (counted in play here)\n",
                    tiempo > 0 ? 100.0 * forma.ticksParada[CSimulador::kSaquePuerta] / tiempo : 0.0,
                    tiempo > 0 ? 100.0 * forma.ticksSinPitar / tiempo : 0.0);
    }
    // Real football gives about one penalty in 300 minutes of play.
    constexpr double kPenaltisRealesMinuto = 0.0033;
    std::printf("penalties: %.1f per 100 matches, %.4f a minute of play (real football about %.4f a minute: %.1f per "
                "100 matches of this length); matches with a penalty kick %d of %d\n",
                100.0 * total.penaltis / n, total.penaltis / min, kPenaltisRealesMinuto,
                100.0 * kPenaltisRealesMinuto * total.minutos / n, partidos - sinSaque[kSaquePenal],
                partidos);
    std::printf("director: stoppage sequences %ld (goal sequences %ld for %.0f goals), shots started per minute of "
                "play %.2f, camera steps from the user's camera %.1f%%\n",
                director.secuencias, director.golesSecuencia, total.goles, director.planos / min,
                director.pasosPlano + director.pasosUsuario > 0
                    ? 100.0 * director.pasosUsuario / (director.pasosPlano + director.pasosUsuario)
                    : 0.0);
    if (dibujar)
        std::printf("frames drawn: %d\n", frames);
    figurasBanda.Imprimir();
    if (banco) {
        const SCifrasSonido& c = cifrasSonido;
        std::printf("sound: commentary items per minute of play %.2f (per minute of the match, stoppages "
                    "included, %.2f); goals named within 3 s %d of %d; crowd layers "
                    "cheering within 3 s at every goal of their side %d of %d; longest open play without a commentary "
                    "item or crowd change %.1f s (stretches of 30 s or more: %d); matches the same without sound %d of %d\n",
                    c.minutos > 0 ? c.comentarios / c.minutos : 0.0,
                    c.minutosPartido > 0 ? c.comentarios / c.minutosPartido : 0.0, c.golesNombrados, c.goles, c.golesAclamados,
                    c.goles, c.peorTramo, c.tramosLargos, c.iguales, partidos);
        std::printf("commentary items by event:");
        for (int n = 0; n < CComentarista::kNumEventos; ++n)
            if (c.porEvento[n])
                std::printf(" %d:%d", n, c.porEvento[n]);
        std::printf("\n");
        TQ4_Manager() = nullptr;
        biblioteca->Destroy();
    }
    return terminados == partidos ? 0 : 1;
}
