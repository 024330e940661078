// CControlPartido: the quick simulation, a statistical model that turns the two
// line-ups into goals, scorers and minutes, cards and injuries, extra time
// (with or without golden goal) and a penalty shoot-out. Every draw is taken in
// a fixed order from the run-time generator, so a seeded match repeats.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "competitions/competicion.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "core/vaciado.h"
#include "platform/win/crt.h"
#include "platform/win/crtestado.h"

namespace {

// Notices to a human manager whose line is weak.
constexpr uint32_t kAvisoDefensaDebil = 1436;
constexpr uint32_t kAvisoAtaqueDebil = 1437;

constexpr int kIntentosGol = 999;
constexpr int kIntentosPenalti = 100000;
constexpr int kVisitasParticipacion = 1000;
constexpr int kPasesTiros = 1000;

// Scorer weights by the entry's main position + 1 (0 = none given). The last three codes (right
// forward, left forward, inside left) weigh as the position a line-up puts first in their place:
// right winger, left winger, left midfielder.
constexpr int kNumPesosGoleador = 19;
// One more place, 0, for a code outside the table.
constexpr int kPesoGoleador[kNumPesosGoleador + 1] = {44, 0, 3, 3, 3, 7, 7, 12, 10, 35, 10, 12, 15, 18, 15, 3, 15, 15, 12, 0};

// One value of the generator, 0..32767.
int AzarRapida()
{
    return klb_rand();
}

// R x n / 32768: a draw below n (n may be 0 or negative, as the formulas give it).
int DivRapida(int n)
{
    return static_cast<int>(static_cast<int64_t>(AzarRapida()) * n / 32768);
}

// Azar(n) for a count that may come out negative: the draw is taken all the same.
int Az(int n)
{
    return static_cast<int>(Azar(n > 0 ? static_cast<uint32_t>(n) : 0u));
}

// The run-time generator's draws from a copy of the thread's state, written back when it goes: the
// same sequence as AzarRapida without the thread-local access of every draw, for a stretch in
// which nothing else draws.
class CAzarLocal {
public:
    CAzarLocal() : m_nEstado(klb_rand_estado()) {}
    ~CAzarLocal() { klb_srand(m_nEstado); }
    CAzarLocal(const CAzarLocal&) = delete;
    CAzarLocal& operator=(const CAzarLocal&) = delete;
    int Azar() { return klb_rand_paso(m_nEstado); }
    // The state itself, for draws taken on it directly.
    uint32_t& Estado() { return m_nEstado; }
    // Azar() < umbral, for a bound made by klb_rand_umbral_estado.
    bool Bajo(uint32_t umbralEstado) { return klb_rand_bajo(m_nEstado, umbralEstado); }
    // A draw below n, as DivRapida.
    int Div(int n) { return static_cast<int>(static_cast<int64_t>(Azar()) * n / 32768); }

private:
    uint32_t m_nEstado;
};

// A slot's scorer weight, 0 for an empty one or a code outside the table: both chosen without a
// jump (the slots come in no order the guess could follow).
int PesoGoleador(const CJugadorControl& e)
{
    const unsigned codigo = static_cast<unsigned>(e.m_nPosicion);
    const int peso = kPesoGoleador[codigo < kNumPesosGoleador ? codigo : kNumPesosGoleador];
    return peso & -static_cast<int>(e.Presente());
}

// A count that may come out negative taken at 0 or more, without a jump on its sign.
int NoNegativo(int n)
{
    return n & ~(n >> 31);
}

// Adds a count that may come out negative (nothing then).
void SumarRapida(uint32_t& contador, int delta)
{
    contador += static_cast<uint32_t>(NoNegativo(delta));
}

CJugador* JugadorPorIdRapida(uint32_t id)
{
    return CContextoJuego::m_pListaJugadores && id ? CContextoJuego::m_pListaJugadores->GetJugador(id) : nullptr;
}

// A quick match under way on this thread (SimularCargado, from its first draw to its settlement),
// and the count of the stretches in which nothing but the quick simulation's own steps reaches the
// live match's line-ups: each match starts one, and so does every screen that may be shown on the
// way (a screen may change the line-ups). A period's statistics take the lists the same stretch of
// the same live match made without checking them again.
thread_local bool t_bPartidoRapido = false;
thread_local uint64_t t_nTramoRapido = 0;

class CPartidoRapido {
public:
    CPartidoRapido() : m_bAntes(t_bPartidoRapido)
    {
        t_bPartidoRapido = true;
        ++t_nTramoRapido;
    }
    ~CPartidoRapido()
    {
        t_bPartidoRapido = m_bAntes;
        ++t_nTramoRapido;
    }
    CPartidoRapido(const CPartidoRapido&) = delete;
    CPartidoRapido& operator=(const CPartidoRapido&) = delete;

private:
    bool m_bAntes;
};

// Tells the current competition about a slot's player (a card, a sending-off, an injury); no
// competition, no players' table or an unknown player: nothing. The player is the squad's record
// the slot was loaded with while it still has the slot's id (the table holds the same record): a
// look-up by id reads the table's room for it, far from the match's own data, at every card.
void AvisarCompeticion(void (CCompeticion::*aviso)(CJugador*), const CJugadorControl& e)
{
    CCompeticion* competicion = CContextoJuego::m_pCompeticionActual;
    if (!competicion || !CContextoJuego::m_pListaJugadores || e.m_nId == 0)
        return;
    CJugador* j = e.m_pJugador && e.m_pJugador->m_nId == e.m_nId ? e.m_pJugador : JugadorPorIdRapida(e.m_nId);
    if (!j)
        return;
    (competicion->*aviso)(j);
    // The competitions count the match's cards from his cards' list after the match (in his record,
    // or its block when he has cards in more than two competitions, which nothing of the match reads
    // before): asked for now, they come
    // while the rest of the match is simulated instead of being waited for then.
    __builtin_prefetch(&j->m_aTarjetas);
    if (j->m_aTarjetas.EnBloque())
        __builtin_prefetch(j->m_aTarjetas.GetDatos());
}

}  // namespace

bool CControlPartido::MostrarPantallas() const
{
    const int32_t modo = m_Opciones.m_nModo;
    const CPartido* p = Partido();
    const bool mostrar = CContextoJuego::m_bMostrarPartidos && (modo == 0 || modo == 3 || modo == 4) &&
                         (HayHumano() || (p && p->m_bVer));
    // Every screen of a period's end is asked for here first: what follows it is a new stretch.
    if (mostrar)
        ++t_nTramoRapido;
    return mostrar;
}

void CControlPartido::SimularRapido()
{
    s_bSimulacionRapida = 1;
    s_pOpcionesEnUso = &m_Opciones;
    m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
    CargarDesdePartido();
    CEquipo* const clubes[2] = {Club(0), Club(1)};
    SimularCargado(clubes);
}

void CControlPartido::SimularCargado(CEquipo* const (&clubes)[2])
{
    const CPartidoRapido enCurso;
    // The record's blocks kept from last season come while the match is drawn, not when it is
    // settled.
    if (const CPartido* p = Partido())
        p->PedirBloques(false);
    // First half: the goals are planned after its draws.
    SorteosParte(15, 30, 1);
    CalcularGoles(clubes);
    GolesParte(0, CEventoControl::kPrimeraParte);
    if (MostrarPantallas())
        FinPrimeraParte();

    // Second half.
    SorteosParte(50, 40, 46);
    GolesParte(1, CEventoControl::kSegundaParte);

    if (m_bProrroga && Ganador() == 0) {
        if (MostrarPantallas())
            FinSegundaParte();
        if (m_bGolDeOro)
            ProrrogaGolDeOro();
        else
            ProrrogaNormal();
    }
    if (m_bPenaltis && Ganador() == 0)
        TandaPenaltis();

    m_bJugado = 1;
    LiquidarRapido();
}

void CControlPartido::SorteosParte(int desdeLesion, int anchoLesion, int primerMinuto)
{
    if (Az(100) < 10) {
        const int lado = AzarRapida() & 1;
        const int indice = DivRapida(11);
        const int minuto = Az(anchoLesion) + desdeLesion;
        LesionarJugador(lado, indice, minuto);
    }
    for (int k = 0; k < 5; ++k)
        SorteoTarjeta(45, primerMinuto, 0);
}

void CControlPartido::GolesParte(int parte, int32_t tipo)
{
    // m_anPlan holds the home side's goals of each half, then the away side's.
    for (int lado = 0; lado < 2; ++lado)
        for (int j = 0; j < m_anPlan[2 * lado + parte]; ++j)
            AnotarGol(lado, tipo, 2 * j + 1 + DivRapida(45 - 2 * j));
    AcumularEstadisticas(45, m_anPlan[parte], m_anPlan[2 + parte]);
}

// ---- Extra time ----

// An injury draw of extra time: chance 1/16; an outfield player at a minute
// 1..15 of the half, the goalkeeper only when a draw falls below his third
// rating. Given only when the minute is at most `limite`, at that minute plus
// `desfase` (90 or 105).
void CControlPartido::SorteoLesion(int desfase, int limite)
{
    if (!(AzarRapida() & 1) || !(AzarRapida() & 1) || !(AzarRapida() & 1) || !(AzarRapida() & 1))
        return;
    const int lado = AzarRapida() & 1;
    const int indice = DivRapida(11);
    if (indice == 0 && !(DivRapida(100) < m_aEquipos[lado].m_aJugadores[0].m_anCualidades[2]))
        return;
    const int minuto = DivRapida(15) + 1;
    if (minuto <= limite)
        LesionarJugador(lado, indice, minuto + desfase);
}

// A card draw: chance 1/2; an outfield player at minute R x amplitud / 32768 +
// primerMinuto, the goalkeeper only when a draw below 200 falls below his
// third rating. With a limit (golden goal), the minute is drawn within the
// half (1..amplitud) and the card given only up to the limit.
void CControlPartido::SorteoTarjeta(int amplitud, int primerMinuto, int limite)
{
    if (!(AzarRapida() & 1))
        return;
    const int lado = AzarRapida() & 1;
    const int indice = DivRapida(11);
    if (indice == 0 && !(DivRapida(200) < m_aEquipos[lado].m_aJugadores[0].m_anCualidades[2]))
        return;
    const int minuto = DivRapida(amplitud) + primerMinuto;
    if (limite > 0 && minuto - primerMinuto + 1 > limite)
        return;
    AmonestarJugador(lado, indice, minuto);
}

int CControlPartido::SorteoProrroga(int propia, int otra)
{
    int e = DivRapida(3) + (propia - otra) / 6 - 1;
    if (e < 0)
        e += DivRapida(propia / 20);
    return e;
}

void CControlPartido::GolesProrroga(int32_t tipo)
{
    for (int lado = 0; lado < 2; ++lado) {
        const int x = m_aEquipos[lado].MediaPresentes();
        const int y = m_aEquipos[1 - lado].MediaPresentes();
        int e = SorteoProrroga(x, y);
        if (e > 2)
            e = 2;
        const int n = e / 2;
        for (int i = 0;; ++i) {
            if (i >= n && DivRapida(4) != 0)
                break;
            AnotarGol(lado, tipo, DivRapida(15) + 1);
        }
    }
}

void CControlPartido::ProrrogaNormal()
{
    // First half: minutes 91..105.
    SorteoLesion(90, 15);
    SorteoTarjeta(15, 91, 0);
    SorteoTarjeta(15, 91, 0);
    GolesProrroga(CEventoControl::kProrroga1);
    AcumularEstadisticas(15, 0, 0);
    if (MostrarPantallas())
        FinProrroga1();

    // Second half: minutes 106..120.
    SorteoLesion(105, 15);
    SorteoTarjeta(15, 106, 0);
    SorteoTarjeta(15, 106, 0);
    GolesProrroga(CEventoControl::kProrroga2);
    AcumularEstadisticas(15, 0, 0);
    m_bProrrogaJugada = 1;
    if (Ganador() == 0 && m_bPenaltis && MostrarPantallas())
        FinProrroga2();
}

void CControlPartido::ProrrogaGolDeOro()
{
    const int w = m_aEquipos[0].MediaPresentes();
    const int v = m_aEquipos[1].MediaPresentes();
    int g = 0, f = 0;
    auto sortear = [&]() {
        g = SorteoProrroga(w, v);
        f = SorteoProrroga(v, w);
    };
    // One half of golden-goal extra time; true when a goal ended it.
    auto mitad = [&](int32_t tipo, int desfase) {
        sortear();
        if (g != f) {
            const int mg = DivRapida(15) + 1;
            AnotarGol(g <= f ? 1 : 0, tipo, mg);
            AcumularEstadisticas(mg, g, f);
            SorteoLesion(desfase, mg);
            SorteoTarjeta(15, desfase + 1, mg);
            SorteoTarjeta(15, desfase + 1, mg);
            return true;
        }
        AcumularEstadisticas(15, g, f);
        SorteoLesion(desfase, 15);
        SorteoTarjeta(15, desfase + 1, 0);
        SorteoTarjeta(15, desfase + 1, 0);
        return false;
    };

    const bool decidida = mitad(CEventoControl::kProrroga1, 90);
    if (decidida) {
        m_bProrrogaJugada = 1;
        if (MostrarPantallas())
            FinProrroga1();
        return;
    }
    if (MostrarPantallas())
        FinProrroga1();
    mitad(CEventoControl::kProrroga2, 105);
    m_bProrrogaJugada = 1;
    if (MostrarPantallas())
        FinProrroga2();
}

bool CControlPartido::TandaDecidida(int tiros, int golesPrimero, int golesSegundo)
{
    if (tiros < 0)
        return false;
    if (tiros >= 2 * kTirosTanda)
        return tiros % 2 == 0 && golesPrimero != golesSegundo;
    const int quedanPrimero = kTirosTanda - (tiros + 1) / 2;
    const int quedanSegundo = kTirosTanda - tiros / 2;
    return golesPrimero > golesSegundo + quedanSegundo || golesSegundo > golesPrimero + quedanPrimero;
}

void CControlPartido::TandaPenaltis()
{
    // The kicks in turn, the home side first, three in four scored, until the shoot-out is
    // decided as on the pitch. Only the goals are events; the kicks go on while it is open.
    int goles[2] = {0, 0};
    for (int tiros = 0; !TandaDecidida(tiros, goles[0], goles[1]); ++tiros) {
        const int lado = tiros % 2;
        if (DivRapida(4) == 0)
            continue;  // missed
        CEquipoControl& bloque = m_aEquipos[lado];
        uint16_t tirador = 0;
        for (int intento = 0; intento < kIntentosPenalti; ++intento) {
            const CJugadorControl& e = bloque.m_aJugadores[DivRapida(11)];
            if (e.Presente()) {
                tirador = e.m_nId;
                break;
            }
        }
        // A side without a player in its line-up still scores its kick, so that the shoot-out
        // ends as its goals say.
        AnadirEvento(CEventoControl::kPenalti, 0, 0, bloque.m_nId, tirador, 0);
        ++goles[lado];
    }
    m_bPenaltisJugados = 1;
    if (HayHumano())
        FinPenaltis();
}

// ---- Goals, cards, injuries ----

void CControlPartido::CalcularGoles()
{
    CEquipo* const clubes[2] = {Club(0), Club(1)};
    CalcularGoles(clubes);
}

namespace {

// The line a slot's tactic entry plays in, as CEquipo::GetZonaJugador gives it: 1 the defence (a
// defending x below 128), else 3 the attack (an attacking x of 290 or more) or 2 the midfield. Worked
// out from the two comparisons rather than by jumps on them: the entries' points cannot be foreseen.
int ZonaDeEntrada(const CEntradaTactica& e)
{
    const int fueraDefensa = e.m_nDefensaX >= 128 ? 1 : 0;
    const int ataque = e.m_nAtaqueX >= 290 ? 1 : 0;
    return 1 + fueraDefensa + (fueraDefensa & ataque);
}

// What a player of each line (defence, midfield, attack) adds to his side's defence, midfield and
// attack, in shares of his value: the products are those of the plain sums (2 x v and 1 x v are
// v doubled and v itself).
constexpr float kPesosLinea[3][3] = {{2.0f, 1.0f, 0.2f}, {0.5f, 2.0f, 0.5f}, {0.2f, 1.0f, 2.0f}};

// A player's value with a club that has no office, as CJugador::ValorConEquipoEn gives it then:
// (contentment inputs) / 2 + 18 + 2 x weeks injured, at most 99 (never below 18).
int ValorConEquipoSinOficina(const CJugador& j)
{
    const int v = (j.m_nAnimo1 + j.m_nAnimo2) / 2 + 18 + 2 * j.m_nSemanasLesionado;
    return v < 99 ? v : 99;
}

// The goals of a match in which a side's attack or defence is weak (below 30 % of its strength);
// the human managers hear of it. Out of line: most matches have no weak line.
[[gnu::noinline]] void GolesConLineaDebil(CEquipo* const (&clubes)[2], const bool (&ataqueDebil)[2],
                                          const bool (&defensaDebil)[2], bool localMasFuerte, int d, int& local,
                                          int& visitante)
{
    for (int lado = 0; lado < 2; ++lado)
        if (clubes[lado] && clubes[lado]->EsHumano()) {
            if (ataqueDebil[lado])
                EnviarAvisoEquipo(clubes[lado], kAvisoAtaqueDebil);
            if (defensaDebil[lado])
                EnviarAvisoEquipo(clubes[lado], kAvisoDefensaDebil);
        }
    const bool debil0 = ataqueDebil[0] || defensaDebil[0];
    const bool debil1 = ataqueDebil[1] || defensaDebil[1];
    if (debil0 && !debil1) {
        local = Az(2);
        visitante = Az(4) + local + 1;
    } else if (debil1 && !debil0) {
        visitante = Az(2);
        local = Az(4) + visitante + 1;
    } else {
        if ((ataqueDebil[0] && defensaDebil[1]) || (ataqueDebil[1] && defensaDebil[0]))
            local = visitante = Az(3);
        if (ataqueDebil[0] && ataqueDebil[1])
            local = visitante = 0;
        if (defensaDebil[0] && defensaDebil[1])
            local = visitante = Az(5);
    }
    const int extra = Az(d / 250);
    if (localMasFuerte)
        local += extra;
    else
        visitante += extra;
}

// The home side's edge on its own ground, in the strength units of CalcularGoles (a side's
// strength is some 1,500 to 2,000): about what a squad two or three points better in its four-skill
// mean adds.
constexpr float kVentajaLocal = 60.0f;

}  // namespace

CControlPartido::CFuerzaLineas CControlPartido::FuerzaLineas(CEquipo* const (&clubes)[2]) const
{
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    const bool q = HayHumano() && !(opciones && opciones->GetOpcion(OPCION_ALINEACION_AUTOMATICA));

    // Each slot's player is the record his squad filed him under, as the load took him; a game
    // without a player table plays nobody.
    const bool hayJugadores = CContextoJuego::m_pListaJugadores != nullptr;
    CFuerzaLineas f;
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipo* club = clubes[lado];
        if (!club)
            continue;
        // The entries of the club's current tactic, one for each slot of the eleven: a player's
        // own slot outside the eleven, or a club without tactics, counts for no line.
        const CEntradaTactica* entradas = nullptr;
        if (!club->m_aTacticas.IsEmpty()) {
            const uint32_t num = static_cast<uint32_t>(club->m_aTacticas.GetNum());
            entradas = club->m_aTacticas[static_cast<int>(club->m_nTactica < num ? club->m_nTactica : 0)].m_aEntradas;
        }
        // A club without an office fits every player to its tactic (0) and has his value with it
        // without the office's terms.
        const bool oficina = club->EsHumano();
        const CEquipoControl& bloque = m_aEquipos[lado];
        float defensa = 0.0f, medio = 0.0f, ataque = 0.0f;
        // A club without an office whose slots hold only its own players (nearly every side) is
        // summed by a loop without calls, which keeps its sums in registers; a side with another
        // club's player is summed again from the start by the general loop, in the same order.
        bool hecho = false;
        if (!oficina && entradas) {
            const float factor = q ? 0.99f : 1.0f;  // v x 1 is v
            hecho = true;
            for (int hueco = 2; hueco <= CEquipoControl::kNumJugadores; ++hueco) {
                const CJugadorControl& e = bloque.m_aJugadores[hueco - 1];
                const CJugador* j = e.Presente() && hayJugadores ? e.m_pJugador : nullptr;
                const unsigned propio = j ? j->m_nHueco - 1u : CTactica::kNumEntradas;
                if (propio >= static_cast<unsigned>(CTactica::kNumEntradas))
                    continue;  // no line: his value is not needed
                if (j->m_nEquipo != club->m_nId) {
                    hecho = false;
                    break;
                }
                const float* pesos = kPesosLinea[ZonaDeEntrada(entradas[propio]) - 1];
                const float base = static_cast<float>(j->SumaBasicas() / 4) * 0.78f;
                const float v = (base + 0.1f * j->m_nForma + 0.05f * static_cast<float>(ValorConEquipoSinOficina(*j))) *
                                factor;
                defensa += pesos[0] * v;
                medio += pesos[1] * v;
                ataque += pesos[2] * v;
            }
            if (!hecho)
                defensa = medio = ataque = 0.0f;
        }
        for (int hueco = 2; !hecho && hueco <= CEquipoControl::kNumJugadores; ++hueco) {
            const CJugadorControl& e = bloque.m_aJugadores[hueco - 1];
            const CJugador* j = e.Presente() && hayJugadores ? e.m_pJugador : nullptr;
            const unsigned propio = j ? j->m_nHueco - 1u : CTactica::kNumEntradas;
            if (!entradas || propio >= static_cast<unsigned>(CTactica::kNumEntradas))
                continue;  // no line: his value is not needed
            const float* pesos = kPesosLinea[ZonaDeEntrada(entradas[propio]) - 1];
            float base = static_cast<float>(j->SumaBasicas() / 4) * 0.78f;
            // A player out of his zone loses strength by how far: one within a step of it (fit
            // 1: the slot a point or a few beyond the zone's edge) plays as in it, farther out
            // his base is divided by his fit. Divided by the fit plus one, a player one point
            // outside his zone lost half his strength, and the eleven a computer club fields at
            // full strength lost a player's worth in every match of a manager's club.
            if (oficina)
                base = base / static_cast<float>(std::max(1, j->GetAdaptacionTactica(club)));
            // His value with his own club: the side's club itself when he is its player (the lookup
            // by his club's id gives that club).
            const int conEquipo = j->m_nEquipo != club->m_nId ? j->GetValorConEquipo()
                                  : oficina                   ? j->ValorConEquipoEn(club)
                                                              : ValorConEquipoSinOficina(*j);
            float v = base + 0.1f * j->m_nForma + 0.05f * static_cast<float>(conEquipo);
            if (!oficina && q)
                v *= 0.99f;
            defensa += pesos[0] * v;
            medio += pesos[1] * v;
            ataque += pesos[2] * v;
        }
        const CJugadorControl& portero = bloque.m_aJugadores[0];
        if (const CJugador* j = portero.Presente() && hayJugadores ? portero.m_pJugador : nullptr)
            defensa -= 50.0f * static_cast<float>(oficina ? j->GetAdaptacionTactica(club) : 0) +
                       0.15f * static_cast<float>(198 - 2 * (j->SumaBasicas() / 4)) +
                       0.85f * 4.0f * static_cast<float>(99 - j->m_nPortero);
        f.defensa[lado] = defensa;
        f.medio[lado] = medio;
        f.ataque[lado] = ataque;
    }
    return f;
}

void CControlPartido::CalcularGoles(CEquipo* const (&clubes)[2])
{
    const CFuerzaLineas fuerza = FuerzaLineas(clubes);
    const float (&defensa)[2] = fuerza.defensa;
    const float (&medio)[2] = fuerza.medio;
    const float (&ataque)[2] = fuerza.ataque;

    float S[2];
    bool ataqueDebil[2], defensaDebil[2];
    for (int lado = 0; lado < 2; ++lado) {
        const float DT = defensa[lado] + medio[lado] / 2;
        const float AT = ataque[lado] + medio[lado] / 2;
        S[lado] = AT + DT;
        ataqueDebil[lado] = AT < 0.3f * S[lado];
        defensaDebil[lado] = DT < 0.3f * S[lado];
    }
    // The home side plays on its own ground as a side a little stronger than its players: without
    // that edge a stronger visitor won as often as a stronger host, and the away sides took a third
    // of the matches where real leagues give them some 28 %. A match at another ground (a final at
    // a neutral venue) gives neither side the edge.
    const CPartido* partido = Partido();
    const uint32_t campo = partido ? partido->m_nEstadio : 0;
    const bool enSuCampo = !campo || !clubes[0] || campo == clubes[0]->GetIdEstadio();
    const float Sh = S[0] + (enSuCampo ? kVentajaLocal : 0.0f), Sa = S[1];
    const int d = static_cast<int>(std::abs(Sh - Sa));
    int local = 0, visitante = 0;
    const bool debil0 = ataqueDebil[0] || defensaDebil[0];
    const bool debil1 = ataqueDebil[1] || defensaDebil[1];

    if (!debil0 && !debil1) {
        int v, u;
        if (Sh > Sa) {
            v = d / 10 + 40 < 80 ? d / 10 + 40 : 80;
            u = (100 - v) / 2;
        } else {
            const int va = d / 10 + 30 < 80 ? d / 10 + 30 : 80;
            u = v = (100 - va) / 2;
        }
        const int r = Az(100);
        const int k = d / 150;
        // A win: the loser's goals are drawn first, the winner's above them; a stronger winner
        // may score more.
        auto victoria = [k](bool masFuerte, int& ganador, int& perdedor) {
            perdedor = Az(masFuerte ? (k < 4 ? 3 : 2) : 2);
            ganador = Az(masFuerte ? k : 2) + perdedor + 1;
        };
        if (r < v) {
            victoria(Sh > Sa, local, visitante);
        } else if (r < u + v) {
            static constexpr int kEmpates[7] = {0, 0, 0, 1, 1, 2, 3};
            local = visitante = kEmpates[Az(7)];
        } else {
            victoria(Sa > Sh, visitante, local);
        }
    } else {
        GolesConLineaDebil(clubes, ataqueDebil, defensaDebil, Sh > Sa, d, local, visitante);
    }

    // A bonus for the side in front.
    const int x = Az(100);
    const int bono = x < 3 ? 3 : (x < 9 ? 2 : (x < 20 ? 1 : 0));
    if (local > visitante)
        local += bono;
    else if (visitante > local)
        visitante += bono;

    // Split over the halves.
    m_anPlan[0] = local * Az(100) / 100;
    m_anPlan[1] = local - m_anPlan[0];
    m_anPlan[2] = visitante * Az(100) / 100;
    m_anPlan[3] = visitante - m_anPlan[2];
}

void CControlPartido::AnotarGol(int lado, int32_t tipo, int32_t minutoPeriodo)
{
    if (lado < 0 || lado > 1)
        return;
    const CEquipoControl& b = m_aEquipos[lado];
    // Each slot's weight, 0 for an empty one. A walk over the outfield slots adding their weights
    // stops at the first whose sum passes the draw, and an empty slot adds nothing to it, so that it
    // stops where a walk over the present slots alone stops: at the slot after the sums that do not
    // pass the draw, found without a jump on each (the walk's stop cannot be foreseen), 11 when
    // none passes it. The sums from slot 1 (at most 10 x 44), then ones above every draw, in 16-bit
    // lanes: the sums grow from slot to slot, so those that pass the draw are the last lanes, and
    // the first of them is the count of those that do not.
    constexpr int kLugaresSumas = 16;
    alignas(16) int16_t hasta[kLugaresSumas];
    const int portero = PesoGoleador(b.m_aJugadores[0]);
    int campo = 0;
    for (int i = 1; i < CEquipoControl::kNumJugadores; ++i) {
        campo += PesoGoleador(b.m_aJugadores[i]);
        hasta[i - 1] = static_cast<int16_t>(campo);
    }
    for (int i = CEquipoControl::kNumJugadores - 1; i < kLugaresSumas; ++i)
        hasta[i] = INT16_MAX;
    const int W = portero + campo;
    for (int intento = 0; intento < kIntentosGol; ++intento) {
        const int r = DivRapida(W);
#if defined(__SSE2__)
        const __m128i tope = _mm_set1_epi16(static_cast<int16_t>(r));
        const auto* v = reinterpret_cast<const __m128i*>(hasta);
        const int pasan = _mm_movemask_epi8(
            _mm_packs_epi16(_mm_cmpgt_epi16(_mm_load_si128(v), tope), _mm_cmpgt_epi16(_mm_load_si128(v + 1), tope)));
        const int i = 1 + std::countr_zero(static_cast<unsigned>(pasan));
#else
        int i = 1;
        for (int k = 0; k < CEquipoControl::kNumJugadores - 1; ++k)
            i += hasta[k] <= r ? 1 : 0;
#endif
        // The first one past the draw, or the next one after him who can score.
        for (int k = i; k < CEquipoControl::kNumJugadores; ++k)
            if (b.m_aJugadores[k].Disponible()) {
                AnadirEvento(tipo, minutoPeriodo, 0, b.m_nId, b.m_aJugadores[k].m_nId,
                             m_aEquipos[1 - lado].m_aJugadores[0].m_nId);
                return;
            }
    }
}

CJugadorControl* CControlPartido::JugadorDisponible(int lado, int indice)
{
    if (lado < 0 || lado > 1 || indice < 0 || indice >= CEquipoControl::kNumJugadores)
        return nullptr;
    CJugadorControl& e = m_aEquipos[lado].m_aJugadores[indice];
    return e.Disponible() ? &e : nullptr;
}

void CControlPartido::AmonestarJugador(int lado, int indice, int32_t minuto)
{
    CJugadorControl* e = JugadorDisponible(lado, indice);
    if (!e)
        return;
    if (!e->m_bAmonestado) {
        e->m_bAmonestado = 1;
        e->m_nMinutoAmonestacion = minuto;
    } else if (minuto >= e->m_nMinutoAmonestacion) {
        e->m_bExpulsado = 1;
        e->m_nMinutoExpulsion = minuto;
    } else {
        // A second card drawn before the first: no card, and so nothing for the competition to count.
        return;
    }
    ++m_aEquipos[lado].m_nAmonestaciones;
    if (e->m_bExpulsado)
        e->m_nAvisos |= CJugadorControl::kAvisoExpulsion;
    AvisarCompeticion(e->m_bExpulsado ? &CCompeticion::AlExpulsar : &CCompeticion::AlAmonestar, *e);
}

void CControlPartido::LesionarJugador(int lado, int indice, int32_t minuto)
{
    CJugadorControl* e = JugadorDisponible(lado, indice);
    if (!e)
        return;
    e->m_bLesionado = 1;
    e->m_nMinutoLesion = minuto;
    ++m_aEquipos[lado].m_nLesiones;
    e->m_nAvisos |= CJugadorControl::kAvisoLesion;
    AvisarCompeticion(&CCompeticion::AlLesionar, *e);
}

// ---- Statistics of a period ----

int CControlPartido::UmbralAzar(int n, int limite)
{
    if (n < 1 || limite <= 0)
        return 0;
    // R x n / 32768 < limite  <=>  R x n < limite x 32768  <=>  R < ceil(limite x 32768 / n).
    const int64_t umbral = (static_cast<int64_t>(limite) * 32768 + n - 1) / n;
    return umbral > 32768 ? 32768 : static_cast<int>(umbral);
}

namespace {

// The bounds of an involvement draw below 200 under each mean a byte holds, at the generator
// state's scale: UmbralAzar itself, worked out before the game starts (no guard at each ask).
const std::array<uint32_t, 256> kUmbralesParticipacion = [] {
    std::array<uint32_t, 256> tabla{};
    for (int m = 0; m < 256; ++m)
        tabla[static_cast<size_t>(m)] = klb_rand_umbral_estado(CControlPartido::UmbralAzar(200, m));
    return tabla;
}();

// The bound of an involvement draw below 200 under a slot's mean: from the table for the means a
// byte holds, else worked out.
uint32_t UmbralParticipacion(int media)
{
    if (media >= 0 && media < 256)
        return kUmbralesParticipacion[static_cast<size_t>(media)];
    return klb_rand_umbral_estado(CControlPartido::UmbralAzar(200, media));
}

constexpr int kCicloTurnos = 2 * CEquipoControl::kNumJugadores;
// A cycle's turns in vectors of four: the 22 turns and two lanes that never draw.
constexpr int kCarrilesTurnos = 24;
constexpr int kVectoresTurnos = kCarrilesTurnos / 4;
static_assert(kCicloTurnos <= kCarrilesTurnos);
// The turns' points of a period, a byte each in two vectors of 16.
constexpr int kBytesPuntos = 32;
static_assert(kVisitasParticipacion / kCicloTurnos + 1 < 256);
constexpr uint32_t kSesgoUmbral = 0x80000000u;

// The generator's jump over 0..24 steps (multiplier, increment), for a stretch of the involvement's
// draws whose length is known only as it is played.
struct CSalto {
    uint32_t m, c;
};
constexpr std::array<CSalto, kCarrilesTurnos + 1> kSaltosTurnos = [] {
    std::array<CSalto, kCarrilesTurnos + 1> t{};
    for (unsigned k = 0; k <= kCarrilesTurnos; ++k)
        t[k] = {klb_rand_salto_factores(k, false), klb_rand_salto_factores(k, true)};
    return t;
}();
uint32_t SaltoTurnos(uint32_t estado, int pasos)
{
    const CSalto& f = kSaltosTurnos[static_cast<size_t>(pasos)];
    return estado * f.m + f.c;
}

#if defined(__SSE2__)
// The factors that take a cycle's first state to each of its 24 lanes' states moved up one bit with
// the top bit flipped, as compared with the flipped bounds: lane j's draw is the one j + 1 steps on,
// (s x M + C) << 1 ^ 2^31 = s x 2M + (2C + 2^31). For each vector of four lanes the multipliers,
// those of its first and second lanes in the even 32-bit places (the places SSE2's unsigned
// multiply reads) and those of its third and fourth in the odd places, and the four increments.
struct alignas(16) CFactoresTurnos {
    uint32_t multiplicadores[kVectoresTurnos][4];
    uint32_t incrementos[kVectoresTurnos][4];
};
constexpr CFactoresTurnos kFactoresTurnos = [] {
    CFactoresTurnos f{};
    constexpr unsigned kLugar[4] = {0, 2, 1, 3};
    for (unsigned v = 0; v < kVectoresTurnos; ++v)
        for (unsigned i = 0; i < 4; ++i) {
            const unsigned pasos = 4 * v + i + 1;
            f.multiplicadores[v][kLugar[i]] = 2u * klb_rand_salto_factores(pasos, false);
            f.incrementos[v][i] = 2u * klb_rand_salto_factores(pasos, true) + kSesgoUmbral;
        }
    return f;
}();

// A slot's four draws after the share in 32-bit lanes, for the multiply-adds of 16-bit halves:
// each lane's range in its low half (a midfielder's 10 and 25, anyone else's 8 and 15, then 5 in
// the field and 2 in goal), the weight of its product in its high half, the passing's places left
// at 0 and 99 (99 - passing) for the slot to fill, and 100 for the fourth (the division by 100
// takes it back). The rows by midfielder + 2 x in the field.
alignas(16) constexpr int16_t kRangosCuatro[4][8] = {
    {8, 0, 15, 99, 2, 0, 2, 100}, {10, 0, 25, 99, 2, 0, 2, 100}, {8, 0, 15, 99, 5, 0, 5, 100}, {10, 0, 25, 99, 5, 0, 5, 100}};
#endif

// A present slot's draws: the ranges of his first three after the share (the fourth's is the
// third's: a midfielder's 10 and 25, anyone else's 8 and 15; 5 in the field, 2 in goal); -1 (all
// bits) for a midfielder's or forward's share in the goals, outside the goalkeeper's slot, else 0;
// the three ranges' row in kRangosCuatro (midfielder + 2 x in the field); and his place in the
// turns' list (CHuecosPeriodo), 0 until the turns are made. Eight bytes, copied in one.
struct alignas(8) CSorteosLugar {
    uint8_t primero, segundo, tercero;
    int8_t parte;
    uint8_t rangos;
    uint8_t turno;
};
// By whether the slot is in the field (not the goalkeeper's), then by his demarcation 0..3 (4:
// another code, which plays as a goalkeeper's or defender's): looked up rather than worked out,
// once for each slot of a match.
constexpr CSorteosLugar kSorteosLugar[2][5] = {
    {{8, 15, 2, 0, 0, 0}, {8, 15, 2, 0, 0, 0}, {10, 25, 2, 0, 1, 0}, {8, 15, 2, 0, 0, 0}, {8, 15, 2, 0, 0, 0}},
    {{8, 15, 5, 0, 2, 0}, {8, 15, 5, 0, 2, 0}, {10, 25, 5, -1, 3, 0}, {8, 15, 5, -1, 2, 0}, {8, 15, 5, 0, 2, 0}}};

// What a period's statistics make of the line-ups before any draw: each slot's player id and draw
// ranges, the involvement's turns and the outfield list of the shots' passes, each with what it
// draws by. It reads only each slot's id, mean, demarcation and passing, none of which changes
// while a match is played, so it is kept with what it was made from (the live match and those four
// of every slot) and the next period of the same line-ups takes it as it is. Made within a quick
// match's stretch, it is kept for that stretch of that live match instead (nothing else reaches the
// line-ups there), without what it was made from. A slot is known by its place, 11 x side + slot;
// what the period reads of the slot itself (passing, flags, minutes, counters) it takes there.
struct CHuecosPeriodo {
    // What it was made from (no live match: not recorded).
    const CControlPartido* control;
    // The live match and the quick match's stretch it serves without a check (none outside one).
    const CControlPartido* controlTramo;
    uint64_t tramo;
    struct CClave {
        int32_t id, media, demarcacion, pase;
    } claves[2][CEquipoControl::kNumJugadores];

    // Each place's player id, 0 for an empty slot, for the count of his goals (what the count gives
    // an empty slot is not read).
    uint16_t ids[kCicloTurnos];
    // A present slot's draws and his place in the turns' list below.
    CSorteosLugar lugares[kCicloTurnos];

    // The involvement's turns: home and away in turn through the slots, only the present slots'.
    // Each with its place in the cycle (2 x slot + side: visits are counted over the whole cycle),
    // and the raw value under which its draw below 200 is under the slot's mean, at the generator
    // state's scale with its top bit flipped (kSesgoUmbral): the unsigned comparison of the state
    // moved up one bit is then the signed one of both flipped, which SSE2 has. The lanes past the
    // last turn hold the flipped 0, under which no draw falls.
    int numTurnos;
    CSalto saltoCiclo;  // the generator's jump over a whole cycle's draws
    int tTurno[kCicloTurnos];
    alignas(16) uint32_t umbrales[kCarrilesTurnos];

    // The places of the outfield slots (a demarcation other than goalkeeper), the home side's first,
    // each in slot order, and whether each is a defender (all bits set).
    int numCampo;
    uint8_t campo[kCicloTurnos];
    uint32_t defensas[kCicloTurnos];

    // Whether it was made from the slots of `c` as they stand.
    bool Vale(const CControlPartido& c) const
    {
        if (control != &c)
            return false;
        // Another match's line-ups show at once in the goalkeepers' slots: the first period of
        // every match is told so without the whole comparison.
        const int32_t porteros = (c.m_aEquipos[0].m_aJugadores[0].m_nId ^ claves[0][0].id) |
                                 (c.m_aEquipos[1].m_aJugadores[0].m_nId ^ claves[1][0].id);
        if (porteros != 0)
            return false;
        int32_t distinto = 0;
        for (int lado = 0; lado < 2; ++lado)
            for (int hueco = 0; hueco < CEquipoControl::kNumJugadores; ++hueco) {
                const CJugadorControl& e = c.m_aEquipos[lado].m_aJugadores[hueco];
                const CClave& k = claves[lado][hueco];
                distinto |= (e.m_nId ^ k.id) | (e.m_nMedia ^ k.media) | (e.m_nDemarcacion ^ k.demarcacion) |
                            (e.m_anExtra[2] ^ k.pase);
            }
        return distinto == 0;
    }

    // Whether it serves the current stretch of a quick match on `c`.
    bool DelTramo(const CControlPartido& c) const
    {
        return t_bPartidoRapido && controlTramo == &c && tramo == t_nTramoRapido;
    }

    // Marks it for the current stretch of a quick match on `c`, if one is under way.
    void Tramo(const CControlPartido& c)
    {
        controlTramo = t_bPartidoRapido ? &c : nullptr;
        tramo = t_nTramoRapido;
    }

    // Records what it is made from: outside a quick match only.
    [[gnu::cold]] [[gnu::noinline]] void Recordar(const CControlPartido& c)
    {
        for (int lado = 0; lado < 2; ++lado)
            for (int hueco = 0; hueco < CEquipoControl::kNumJugadores; ++hueco) {
                const CJugadorControl& e = c.m_aEquipos[lado].m_aJugadores[hueco];
                claves[lado][hueco] = {e.m_nId, e.m_nMedia, e.m_nDemarcacion, e.m_anExtra[2]};
            }
    }

    // Makes it from the slots of `c`, once a match: out of line, so that the periods' own code,
    // run two to four times a match, stays together. Within a quick match it serves that stretch
    // only, so what it was made from is not recorded.
    [[gnu::noinline]] void Hacer(CControlPartido& c)
    {
        Tramo(c);
        control = t_bPartidoRapido ? nullptr : &c;
        if (!t_bPartidoRapido)
            Recordar(c);
        // The slots in the order of their draws (the home side's first, each in slot order), with
        // the outfield ones in that order. The loops are kept rolled: this runs once a match, and
        // its code comes into the cache anew each time.
        numCampo = 0;
        for (int lado = 0; lado < 2; ++lado)
#pragma GCC unroll 1
            for (int hueco = 0; hueco < CEquipoControl::kNumJugadores; ++hueco) {
                const CJugadorControl& e = c.m_aEquipos[lado].m_aJugadores[hueco];
                const int lugar = CEquipoControl::kNumJugadores * lado + hueco;
                ids[lugar] = e.m_nId;
                if (!e.Presente())
                    continue;
                const int demarcacion = e.m_nDemarcacion;
                const unsigned codigo = static_cast<unsigned>(demarcacion);
                lugares[lugar] = kSorteosLugar[hueco > 0 ? 1 : 0][codigo < 4u ? codigo : 4u];
                if (demarcacion != 0) {
                    campo[numCampo] = static_cast<uint8_t>(lugar);
                    defensas[numCampo] = demarcacion == 1 ? 0xFFFFFFFFu : 0u;
                    ++numCampo;
                }
            }
        // The turns: home and away in turn through the slots.
        numTurnos = 0;
        for (int hueco = 0; hueco < CEquipoControl::kNumJugadores; ++hueco)
            for (int lado = 0; lado < 2; ++lado) {
                const CJugadorControl& e = c.m_aEquipos[lado].m_aJugadores[hueco];
                if (!e.Presente())
                    continue;
                lugares[CEquipoControl::kNumJugadores * lado + hueco].turno = static_cast<uint8_t>(numTurnos);
                tTurno[numTurnos] = 2 * hueco + lado;
                umbrales[numTurnos] = UmbralParticipacion(hueco == 0 ? e.m_nMedia / 2 : e.m_nMedia) ^ kSesgoUmbral;
                ++numTurnos;
            }
        for (int k = numTurnos; k < kCarrilesTurnos; ++k)
            umbrales[k] = kSesgoUmbral;
        saltoCiclo = kSaltosTurnos[static_cast<size_t>(numTurnos)];
    }
};

// Plain data, so that the thread's copy starts zeroed (made from no live match) without a guard.
thread_local CHuecosPeriodo t_HuecosPeriodo;

// Zeroes a row of the turns' lanes (see VaciarBloques16).
void VaciarCarriles(int (&carriles)[kCarrilesTurnos])
{
    static_assert(sizeof carriles == kVectoresTurnos * 16);
    VaciarBloques16<kVectoresTurnos>(carriles);
}

// The involvement's draws of a period: cycle after cycle through the turns, each turn's draw below
// 200 under his mean a point, until `n` points are handed out or the visits' limit is reached (the
// last cycle it cuts short loses its turns from the first at or past it). Each turn's points go to
// `puntos`, by turn (a turn has at most one a cycle, and there are fewer than 50 cycles); answers
// the generator's state after the last draw.
uint32_t Participacion(const CHuecosPeriodo& lista, int n, uint8_t (&puntos)[kBytesPuntos], uint32_t estado)
{
    const int numTurnos = lista.numTurnos;
    int dados = 0;
#if defined(__SSE2__)
    // A whole cycle's draws at once, each lane's state from the cycle's first in one step, and its
    // hits packed into bytes (all bits for a hit), lanes 0-15 and 16-23: while the cycle cannot
    // reach the points, its hits are added as they are. The cycle that can (or that the limit cuts
    // short) counts each lane's hits before it, and keeps the lanes within the limit with fewer
    // hits before them than the points still to give: those are the draws taken.
    const __m128i cero = _mm_setzero_si128();
    __m128i p0 = cero, p1 = cero;
    const auto* u = reinterpret_cast<const __m128i*>(lista.umbrales);
    const auto* multiplicadores = reinterpret_cast<const __m128i*>(kFactoresTurnos.multiplicadores);
    const auto* incrementos = reinterpret_cast<const __m128i*>(kFactoresTurnos.incrementos);
    // The bytes set in two vectors of bytes that are each all bits or none.
    auto cuenta = [cero](__m128i a, __m128i b) {
        const __m128i t = _mm_sad_epu8(_mm_sub_epi8(_mm_sub_epi8(cero, a), b), cero);
        return _mm_cvtsi128_si32(t) + _mm_extract_epi16(t, 4);
    };
    for (int ciclo = 0; numTurnos > 0 && dados < n && ciclo < kVisitasParticipacion; ciclo += kCicloTurnos) {
        const __m128i s = _mm_set1_epi32(static_cast<int>(estado));
        __m128i h[kVectoresTurnos];
        for (int v = 0; v < kVectoresTurnos; ++v) {
            const __m128i m = _mm_load_si128(multiplicadores + v);
            const __m128i a = _mm_mul_epu32(s, m);
            const __m128i b = _mm_mul_epu32(s, _mm_srli_epi64(m, 32));
            const __m128i x = _mm_castps_si128(
                _mm_shuffle_ps(_mm_castsi128_ps(a), _mm_castsi128_ps(b), _MM_SHUFFLE(2, 0, 2, 0)));
            h[v] = _mm_cmpgt_epi32(_mm_load_si128(u + v), _mm_add_epi32(x, _mm_load_si128(incrementos + v)));
        }
        const __m128i b0 = _mm_packs_epi16(_mm_packs_epi32(h[0], h[1]), _mm_packs_epi32(h[2], h[3]));
        const __m128i b1 = _mm_packs_epi16(_mm_packs_epi32(h[4], h[5]), cero);
        const int aciertos = cuenta(b0, b1);
        if (ciclo + kCicloTurnos <= kVisitasParticipacion && dados + aciertos < n) {
            p0 = _mm_sub_epi8(p0, b0);
            p1 = _mm_sub_epi8(p1, b1);
            dados += aciertos;
            estado = estado * lista.saltoCiclo.m + lista.saltoCiclo.c;
            continue;
        }
        int cuantos = numTurnos;
        if (ciclo + kCicloTurnos > kVisitasParticipacion)
            while (cuantos > 0 && ciclo + lista.tTurno[cuantos - 1] >= kVisitasParticipacion)
                --cuantos;
        // Minus the points still to give (no lane has more than 24 hits before it).
        const int faltan = n - dados < kCarrilesTurnos + 1 ? n - dados : kCarrilesTurnos + 1;
        const __m128i limite = _mm_set1_epi8(static_cast<char>(cuantos));
        const __m128i menosFaltan = _mm_set1_epi8(static_cast<char>(-faltan));
        const __m128i dentro0 = _mm_cmpgt_epi8(limite, _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
        const __m128i dentro1 =
            _mm_cmpgt_epi8(limite, _mm_setr_epi8(16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31));
        const __m128i h0 = _mm_and_si128(b0, dentro0), h1 = _mm_and_si128(b1, dentro1);
        // Minus the hits up to each lane of a vector.
        auto hasta = [](__m128i x) {
            x = _mm_add_epi8(x, _mm_slli_si128(x, 1));
            x = _mm_add_epi8(x, _mm_slli_si128(x, 2));
            x = _mm_add_epi8(x, _mm_slli_si128(x, 4));
            return _mm_add_epi8(x, _mm_slli_si128(x, 8));
        };
        const __m128i antes0 = _mm_sub_epi8(hasta(h0), h0);
        const __m128i antes1 = _mm_sub_epi8(
            _mm_sub_epi8(hasta(h1), h1), _mm_set1_epi8(static_cast<char>(cuenta(h0, cero))));
        const __m128i toma0 = _mm_and_si128(_mm_cmpgt_epi8(antes0, menosFaltan), dentro0);
        const __m128i toma1 = _mm_and_si128(_mm_cmpgt_epi8(antes1, menosFaltan), dentro1);
        const __m128i punto0 = _mm_and_si128(h0, toma0), punto1 = _mm_and_si128(h1, toma1);
        p0 = _mm_sub_epi8(p0, punto0);
        p1 = _mm_sub_epi8(p1, punto1);
        dados += cuenta(punto0, punto1);
        estado = SaltoTurnos(estado, cuenta(toma0, toma1));
    }
    _mm_store_si128(reinterpret_cast<__m128i*>(puntos), p0);
    _mm_store_si128(reinterpret_cast<__m128i*>(puntos) + 1, p1);
#else
    for (uint8_t& p : puntos)
        p = 0;
    for (int ciclo = 0; numTurnos > 0 && dados < n && ciclo < kVisitasParticipacion; ciclo += kCicloTurnos) {
        int cuantos = numTurnos;
        if (ciclo + kCicloTurnos > kVisitasParticipacion)
            while (cuantos > 0 && ciclo + lista.tTurno[cuantos - 1] >= kVisitasParticipacion)
                --cuantos;
        for (int k = 0; k < cuantos; ++k) {
            const int punto = klb_rand_bajo(estado, lista.umbrales[k] ^ kSesgoUmbral) ? 1 : 0;
            puntos[k] = static_cast<uint8_t>(puntos[k] + punto);
            dados += punto;
            if (dados >= n)
                break;
        }
    }
#endif
    return estado;
}

}  // namespace

void CControlPartido::AcumularEstadisticas(int n, int gh, int ga)
{
    // Nothing else draws until the period's statistics are done. Where a draw's outcome only adds
    // to a count, or chooses whether the next value is drawn, the sum and the generator's next
    // state are chosen without a jump: the outcomes of the draws cannot be foreseen, and a
    // mistaken guess costs more than working out both ways.
    CAzarLocal azar;
    auto DivRapida = [&azar](int k) { return azar.Div(k); };

    // The sides' match counters.
    for (CEquipoControl& b : m_aEquipos)
        b.m_nContador += n / 30 + DivRapida(n / 5);

    CHuecosPeriodo& lista = t_HuecosPeriodo;
    if (!lista.DelTramo(*this)) {
        if (lista.Vale(*this))
            lista.Tramo(*this);
        else
            lista.Hacer(*this);
    }

    // Involvement: points handed out by turns; an empty slot's turn passes without a draw.
    alignas(16) uint8_t puntos[kBytesPuntos];
    azar.Estado() = Participacion(lista, n, puntos, azar.Estado());

    // Each place's goals so far, in one pass over the events: the ids side by side against each
    // scorer's, counted in the ids' width (a match's goals are far fewer than 65,536).
    uint16_t goles[kCicloTurnos] = {};
    for (const CEventoControl& ev : m_aEventos) {
        if (ev.m_nTipo == CEventoControl::kPenalti || ev.m_bPropia)
            continue;
        const uint16_t goleador = ev.m_nGoleador;
        for (int k = 0; k < kCicloTurnos; ++k)
            goles[k] = static_cast<uint16_t>(goles[k] + (lista.ids[k] == goleador ? 1 : 0));
    }

    // The share's draw below the period's goals of a side, R x goals / 32768, is truncated toward
    // zero: with R of 0 or more the product is below 0 only for goals below 0, where adding 32767
    // before the arithmetic shift takes it up to the next whole value as the division does.
    const uint32_t minutos = static_cast<uint32_t>(NoNegativo(n));
    uint32_t& estado = azar.Estado();
    uint64_t conGoles = 0;  // a bit for each present slot's place with goals
    static_assert(kCicloTurnos <= 64);
    for (int lado = 0; lado < 2; ++lado) {
        const int64_t golesPeriodo = lado == 0 ? gh : ga;
        const int64_t redondeo = golesPeriodo < 0 ? 32767 : 0;
        for (int hueco = 0; hueco < CEquipoControl::kNumJugadores; ++hueco) {
            CJugadorControl& e = m_aEquipos[lado].m_aJugadores[hueco];
            if (!e.Presente())
                continue;
            const int k = CEquipoControl::kNumJugadores * lado + hueco;
            const CSorteosLugar& r = lista.lugares[k];
            // The flags read once: the counters' stores could otherwise be taken to change them.
            const uint32_t amonestado = e.m_bAmonestado, expulsado = e.m_bExpulsado, lesionado = e.m_bLesionado;
            uint32_t* c = e.m_Estadisticas.m_anContador;
            c[2] += static_cast<uint32_t>(puntos[r.turno]);  // a count of points, never below 0
            c[0] = 0;
            if (expulsado)
                c[1] = static_cast<uint32_t>(e.m_nMinutoExpulsion);
            else if (lesionado)
                c[1] = static_cast<uint32_t>(e.m_nMinutoLesion);
            else
                c[1] += minutos;
            c[3] = 0;
            c[4] = static_cast<uint32_t>(goles[k]);
            conGoles |= static_cast<uint64_t>(goles[k] != 0) << k;
            // A midfielder's or forward's share in the goals: two draws, the period's goals of his
            // side and one below 2; nobody else draws them. Then everybody's four draws. Each state
            // comes from the slot's first one, or from the one after the share's draws, in one step.
            const uint32_t parte = static_cast<uint32_t>(static_cast<int32_t>(r.parte));
            const uint32_t inicio = estado;
            {
                const int r1 = klb_rand_valor(klb_rand_salto<1>(inicio));
                const int r2 = klb_rand_valor(klb_rand_salto<2>(inicio));
                const int a = static_cast<int>((r1 * golesPeriodo + redondeo) >> 15);
                const int b = r2 >> 14;  // a draw below 2
                c[6] += static_cast<uint32_t>(NoNegativo(a + b)) & parte;
            }
            const uint32_t tras = (klb_rand_salto<2>(inicio) & parte) | (inicio & ~parte);
            // A draw below k (0 or more) from the state it reaches: R x k / 32768.
            auto div = [](uint32_t s, uint32_t k) { return static_cast<uint32_t>(klb_rand_valor(s)) * k >> 15; };
#if defined(__SSE2__)
            // With a passing of 0..99, the four side by side: the states from the one before them,
            // the draws below their ranges and the products by their weights in the multiply-adds'
            // halves (no product reaches 2,400), and the division by 100 one multiply by 5,243 and
            // a shift by 19, exact below 2,500.
            const int pase = e.m_anExtra[2];
            if (static_cast<unsigned>(pase) <= 99u) {
                // The four states moved up one bit with the top bit flipped, from the involvement's
                // first factors: their values are the top 15 bits with the top one flipped back.
                const __m128i s = _mm_set1_epi32(static_cast<int>(tras));
                const __m128i m = _mm_load_si128(reinterpret_cast<const __m128i*>(kFactoresTurnos.multiplicadores[0]));
                const __m128i x = _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(_mm_mul_epu32(s, m)),
                                                                  _mm_castsi128_ps(_mm_mul_epu32(s, _mm_srli_epi64(m, 32))),
                                                                  _MM_SHUFFLE(2, 0, 2, 0)));
                const __m128i estados =
                    _mm_add_epi32(x, _mm_load_si128(reinterpret_cast<const __m128i*>(kFactoresTurnos.incrementos[0])));
                const __m128i valores = _mm_xor_si128(_mm_srli_epi32(estados, 17), _mm_set1_epi32(0x4000));
                // The slot's ranges and weights: the passing into its places.
                __m128i f = _mm_load_si128(reinterpret_cast<const __m128i*>(kRangosCuatro[r.rangos]));
                f = _mm_insert_epi16(f, pase, 1);
                f = _mm_sub_epi16(f, _mm_slli_epi64(_mm_cvtsi32_si128(pase), 48));
                f = _mm_insert_epi16(f, pase, 5);
                const __m128i d = _mm_srli_epi32(_mm_madd_epi16(valores, f), 15);
                const __m128i productos = _mm_madd_epi16(_mm_slli_epi32(d, 16), f);
                const __m128i q = _mm_srli_epi32(_mm_madd_epi16(productos, _mm_set1_epi32(5243)), 19);
                auto* destino = reinterpret_cast<__m128i*>(c + 7);
                _mm_storeu_si128(destino, _mm_add_epi32(_mm_loadu_si128(destino), q));
            } else
#endif
            {
                // The draws are 0 or more, so a product with a negative weight (passing below 0, or
                // above 99 for the second) comes to 0 or less and adds nothing: the weights are taken
                // at 0 or more, and the products divided without their sign.
                const uint32_t valor = static_cast<uint32_t>(NoNegativo(e.m_anExtra[2]));
                const uint32_t resto = static_cast<uint32_t>(NoNegativo(99 - e.m_anExtra[2]));
                c[7] += valor * div(klb_rand_salto<1>(tras), r.primero) / 100u;
                c[8] += div(klb_rand_salto<2>(tras), r.segundo) * resto / 100u;
                c[9] += div(klb_rand_salto<3>(tras), r.tercero) * valor / 100u;
                c[10] += div(klb_rand_salto<4>(tras), r.tercero);
            }
            estado = klb_rand_salto<4>(tras);
            c[12] = amonestado + expulsado;
            c[13] = lesionado;
            c[14] = expulsado + lesionado;
            c[15] = 0;
        }
    }

    // Shots and saves: each slot's shots first reach his goals by draws below 3. Only the slots
    // with goals draw, in slot order: they are taken from their bits, so that whether a slot
    // scored (which no guess foresees) decides no jump.
    alignas(16) int tiros[kCarrilesTurnos];
    VaciarCarriles(tiros);
    bool tirosAlcanzados = true;  // every slot's shots reach his goals (they only grow from here)
    for (uint64_t quedan = conGoles; quedan != 0; quedan &= quedan - 1) {
        const int k = std::countr_zero(quedan);
        int t = 0;
        for (int vuelta = 0; t < goles[k] && vuelta < kPasesTiros * 10; ++vuelta)
            t += DivRapida(3);
        tirosAlcanzados = tirosAlcanzados && t >= goles[k];
        tiros[k] = t;
    }
    // Then passes over the outfield players (the home side's first): a defender
    // shoots on an even draw and then one below 2, the others on a draw below 2; each shot adds the
    // player's shots so far to his line's count. The passes end once the midfielders' and
    // forwards' count reaches the home goals, the defenders' the away goals, and every present
    // slot's shots his goals.
    // The midfielders' and forwards' count, then the defenders'.
    int64_t lineas[2] = {};
    for (int pase = 0; pase < kPasesTiros; ++pase) {
        for (int i = 0; i < lista.numCampo; ++i) {
            int& t = tiros[lista.campo[i]];
            const uint32_t defensa = lista.defensas[i];
            // Both states from the one before them, side by side.
            const uint32_t s1 = klb_rand_salto<1>(estado);
            const uint32_t s2 = klb_rand_salto<2>(estado);
            const uint32_t r1 = static_cast<uint32_t>(klb_rand_valor(s1));
            // A defender's odd first draw: no shot, and no second draw (each choice by masks).
            const uint32_t sigue = defensa & ((r1 & 1u) - 1u);  // all bits for a defender's even draw
            estado = (s2 & sigue) | (s1 & ~sigue);
            // The shot is the draw below 2 of the state reached, its value's top bit (the state's
            // bit 30), but none after a defender's odd first draw (the defender's bits without
            // those of his even one).
            const uint32_t tiro = (estado >> 30) & ~(defensa ^ sigue) & 1u;
            t += static_cast<int>(tiro);
            lineas[defensa & 1u] += static_cast<int64_t>(t) & -static_cast<int64_t>(tiro);
        }
        // Only a slot with goals can have fewer shots than goals.
        bool listo = lineas[0] >= gh && lineas[1] >= ga;
        for (uint64_t quedan = conGoles; quedan != 0 && listo && !tirosAlcanzados; quedan &= quedan - 1) {
            const int k = std::countr_zero(quedan);
            if (tiros[k] < goles[k])
                listo = false;
        }
        if (listo)
            break;
    }
    // The outfield slots' shots (draws of 0 or more) into their counters and their side's total; a
    // goalkeeper's are left out. An empty slot has none (it draws none): it adds 0.
    int total[2] = {};
    for (int lado = 0; lado < 2; ++lado)
        for (int hueco = 1; hueco < CEquipoControl::kNumJugadores; ++hueco) {
            const int t = tiros[CEquipoControl::kNumJugadores * lado + hueco];
            m_aEquipos[lado].m_aJugadores[hueco].m_Estadisticas.m_anContador[5] += static_cast<uint32_t>(t);
            total[lado] += t;
        }
    if (total[0] < gh)
        total[0] += gh;
    if (total[1] < ga)
        total[1] += ga;
    if (m_aEquipos[0].m_aJugadores[0].Presente())
        SumarRapida(m_aEquipos[0].m_aJugadores[0].m_Estadisticas.m_anContador[11], total[1] - ga);
    if (m_aEquipos[1].m_aJugadores[0].Presente())
        SumarRapida(m_aEquipos[1].m_aJugadores[0].m_Estadisticas.m_anContador[11], total[0] - gh);
}
