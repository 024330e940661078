// The Argentine promotion tournament: its rounds and dates, playing a date, deciding the ties, the
// exchange of clubs between the two divisions, its texts, counts and saved record.
#include "competitions/argentina/ascensoargentina.h"

#include <cstdio>
#include <cstring>

#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/cuentasliga.h"
#include "competitions/entorno.h"
#include "competitions/espana/valoresliga.h"
#include "competitions/idscompeticion.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/registroflujo.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_it.h"

namespace {
// Runs eight numbered two-legged rounds after the second division ends and moves clubs between the
// two divisions on the outcome. ProcesarFecha is the engine: for a date it fills a round's club
// list from earlier results, JugarRonda prepares or plays the legs, and a closing step stores
// winners and losers for later rounds. Rounds 0 and 1 yield one promoted club, rounds 2 to 6 the
// other, and round 7 sets the two beaten finalists against two first-division clubs. A stored club
// id of 0 means "not decided yet", so the result fields double as the progress state.
// CambioTemporada applies the exchange in its first pass and resets the tournament in the other.
constexpr uint16_t kAscensoMaxEquipos = 64;

// Looked up anew on each call; null when there is no competition list, the id is not in it, or the
// object found is of another class. Callers have to check before using it.
CLigaArgentina* AscensoPrimera()
{
    CListaCompeticiones* l = Entorno::Competiciones();
    return l ? dynamic_cast<CLigaArgentina*>(l->Buscar(IdComp::kLigaArgentina)) : nullptr;
}

CLigaArgentinaB* AscensoSegunda()
{
    CListaCompeticiones* l = Entorno::Competiciones();
    return l ? dynamic_cast<CLigaArgentinaB*>(l->Buscar(IdComp::kLigaArgentinaB)) : nullptr;
}

// The first division's two clubs of the play-off, as its round was drawn: its 17th and 18th by
// relegation average, the round's first and third entries (0 for an entry that is none of its).
void EntrantesPrimera(const CAscensoArgentina::CRonda& ronda, CLigaArgentina& liga, uint16_t out[2])
{
    for (int i = 0; i < 2; ++i) {
        // The first-division clubs sit at entries 0 and 2 because ProcesarFecha fills round 7 as
        // 17th, loser of round 1, 18th, loser of round 6. A list shorter than four yields zeros
        // instead of a read past its end.
        const uint16_t t = ronda.m_nEquipos >= 4 && ronda.m_aEquipos.GetNum() >= 4 ? ronda.m_aEquipos[2 * i] : 0;
        out[i] = t && liga.EsParticipante(t) ? t : 0;
    }
}

// The two clubs that go straight down: the last two of the relegation-average order that are not
// in the play-off (the 19th and 20th while the order is the one the play-off was drawn from).
void DescensoDirecto(const CListaIdsEquipo& orden, const uint16_t promocion[2], uint16_t& u19, uint16_t& u20)
{
    u19 = u20 = 0;
    if (orden.GetNum() < 20)
        return;
    // The slot pointer moves from u20 to u19 and then to null, which ends the loop. With the
    // play-off clubs at 17th and 18th it takes indices 19 and 18; had one of them slipped to last,
    // index 19 is skipped and, if the other is not among the next two, 18 and 17 are taken.
    uint16_t* hueco = &u20;
    for (int i = orden.GetNum() - 1; i >= 0 && hueco; --i) {
        const uint16_t t = orden[i];
        if (t == promocion[0] || t == promocion[1])
            continue;
        *hueco = t;
        hueco = hueco == &u20 ? &u19 : nullptr;
    }
}

}  // namespace

// Day, month, year. Rounds 0 and 2 share their dates, as do 1 and 3, so one day can serve two
// rounds. That works because round 0 takes the top two of each group and round 2 the other places.
// Round 4 must come after both 0 and 3, whose losers and winners it joins.
const CNXDate CAscensoArgentina::kFechasIda[kRondas] = {
    {15, 5, 2001}, {29, 5, 2001}, {15, 5, 2001}, {29, 5, 2001}, {12, 6, 2001}, {29, 6, 2001}, {10, 7, 2001}, {19, 7, 2001},
};
const CNXDate CAscensoArgentina::kFechasVuelta[kRondas] = {
    {22, 5, 2001}, {5, 6, 2001}, {22, 5, 2001}, {5, 6, 2001}, {19, 6, 2001}, {3, 7, 2001}, {17, 7, 2001}, {23, 7, 2001},
};

CAscensoArgentina::CAscensoArgentina() : CConReglasArgentina(kId)
{
    Reiniciar(0);
}

// Puts the built-in 2001 dates in as they stand, while the season change moves them to the new
// season. The rounds are rebuilt before the results are cleared, so nothing of an earlier
// tournament remains.
void CAscensoArgentina::Reiniciar(uint16_t numeroFichero)
{
    m_nArchivo = numeroFichero;
    m_nFase = 0;
    LiberarRondas(false);
    for (int r = 0; r < kRondas; ++r) {
        m_aRondas[r].m_FechaIda = kFechasIda[r];
        m_aRondas[r].m_FechaVuelta = kFechasVuelta[r];
        m_aRondas[r].m_bIdaJugada = m_aRondas[r].m_bVueltaJugada = false;
    }
    LimpiarResultados();
}

// Empties every round; unless only freeing, it then gives each its standard number of zero club
// places and fresh match records. PonerEquiposRonda never lengthens a list, so the places made
// here limit what a round can hold.
bool CAscensoArgentina::LiberarRondas(bool liberar)
{
    for (int r = 0; r < kRondas; ++r) {
        CRonda& ronda = m_aRondas[r];
        ronda.m_aEquipos.RemoveAll();
        ronda.m_aPartidos.RemoveAll();
        ronda.m_nEquipos = 0;
        if (liberar)
            continue;
        ronda.m_nEquipos = static_cast<uint16_t>(kEquiposRonda[r]);
        PonerPlazasVacias(ronda.m_aEquipos, ronda.m_nEquipos);
        // One record per club is exactly enough: n clubs make n/2 ties of two legs. The first half
        // holds the first legs and the second half the return legs, so tie i has its matches at i
        // and n/2 + i.
        ronda.m_aPartidos.SetSize(ronda.m_nEquipos);
    }
    return true;
}

// Zero is what ProcesarFecha tests before closing a round. A field left over from an earlier
// tournament would make that round look already decided, and its new winners would not be stored.
void CAscensoArgentina::LimpiarResultados()
{
    std::memset(m_anGanadores0, 0, sizeof m_anGanadores0);
    std::memset(m_anPerdedores0, 0, sizeof m_anPerdedores0);
    m_nGanador1 = m_nPerdedor1 = 0;
    std::memset(m_anGanadores2, 0, sizeof m_anGanadores2);
    std::memset(m_anGanadores3, 0, sizeof m_anGanadores3);
    std::memset(m_anGanadores4, 0, sizeof m_anGanadores4);
    std::memset(m_anGanadores5, 0, sizeof m_anGanadores5);
    m_nGanador6 = m_nPerdedor6 = 0;
    std::memset(m_anGanadoresPromocion, 0, sizeof m_anGanadoresPromocion);
    std::memset(m_anPerdedoresPromocion, 0, sizeof m_anPerdedoresPromocion);
}

// A lower number is a better place. A club without a place, or a missing second division, gives
// 0x7FFF and so ranks behind the placed clubs in every comparison.
int CAscensoArgentina::Puesto(uint32_t equipo) const
{
    CLigaArgentinaB* b = AscensoSegunda();
    const int p = b ? b->PosicionPorPromedio(equipo) : -1;
    return p < 0 ? 0x7FFF : p;
}

void CAscensoArgentina::OrdenarGanadores(uint16_t* lista, int n) const
{
    // After step i the first i + 1 entries are in order, best place first. Places 5, 2, 9 become
    // 2, 5, 9. Clubs with equal places are not swapped with each other.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i; ++j)
            if (Puesto(lista[i]) < Puesto(lista[j]))
                std::swap(lista[i], lista[j]);
}

// Writes over the existing places and sets the round's club count, from which the pairing and the
// match layout follow. A longer input is cut to the list's length.
void CAscensoArgentina::PonerEquiposRonda(int r, const uint16_t* ids, int n)
{
    CRonda& ronda = m_aRondas[r];
    if (n > ronda.m_aEquipos.GetNum())
        n = ronda.m_aEquipos.GetNum();
    ronda.m_nEquipos = static_cast<uint16_t>(n);
    for (int i = 0; i < n; ++i)
        ronda.m_aEquipos[i] = ids[i];
}

// ---- Playing ----

bool CAscensoArgentina::JugarRonda(int r, const CNXDate& fecha, bool decide, bool preparar)
{
    // Handles whichever leg falls on the date and returns whether one did. The same date can be
    // processed with preparar set, which builds the match records, and without it, which works on
    // the records already there. Club i of the list meets club n - 1 - i, so in a sorted list the
    // best meets the worst.
    CRonda& ronda = m_aRondas[r];
    const int n = ronda.m_nEquipos;
    const int mitad = n / 2;
    if (n < 2 || ronda.m_aPartidos.GetNum() < n)
        return false;
    bool jugada = false;
    if (fecha == ronda.m_FechaIda) {
        for (int i = 0; i < mitad; ++i) {
            CPartido& p = ronda.m_aPartidos[i];
            if (preparar) {
                p = CPartido();
                // The club from the back half of the list hosts the first leg, leaving the return
                // at home to the one from the front half. That is why better placed clubs are
                // listed first.
                p.m_nLocal = ronda.m_aEquipos[n - 1 - i];
                p.m_nVisitante = ronda.m_aEquipos[i];
                p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
                p.CalcularTaquilla(75, -1, -1, -1);
            }
            CContextoJuego::m_nCambiosDia |= 1;
            p.m_bProrroga = p.m_bPenaltis = 0;
            // Set in the preparing pass too, so the flag says only that the leg's day was reached.
            // RondaDecidible therefore also looks at each match.
            ronda.m_bIdaJugada = true;
            p.m_nSuplentes = 5;
            p.Jugar(true, preparar, 3);
        }
        jugada = true;
    }
    if (fecha == ronda.m_FechaVuelta) {
        for (int i = 0; i < mitad; ++i) {
            CPartido& p = ronda.m_aPartidos[mitad + i];
            if (preparar) {
                p = CPartido();
                p.m_nLocal = ronda.m_aEquipos[i];
                p.m_nVisitante = ronda.m_aEquipos[n - 1 - i];
                p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
                const CPartido& ida = ronda.m_aPartidos[i];
                if (ida.m_bJugado) {
                    // The sides swap between the legs, so the goals cross over: after a first leg
                    // of 2-1, the return's home club carries 1 and its visitor 2. An unplayed
                    // first leg leaves the fresh record's values.
                    p.m_nIdaLocal = ida.m_nGolesVisitante;
                    p.m_nIdaVisitante = ida.m_nGolesLocal;
                }
                p.CalcularTaquilla(85, -1, -1, -1);
            }
            CContextoJuego::m_nCambiosDia |= 2;
            // Extra time and penalties are allowed only in return legs, and only where the caller
            // asks for it: rounds 1, 6 and 7. In the other rounds a level tie is settled by the
            // rules in GanadorEliminatoria.
            p.m_bProrroga = p.m_bPenaltis = decide ? 1 : 0;
            ronda.m_bVueltaJugada = true;
            p.m_nSuplentes = 5;
            p.Jugar(true, preparar, 3);
        }
        jugada = true;
    }
    return jugada;
}

// Needs both leg flags and a played mark on every match. It stays true once reached, so callers
// also test a stored result to avoid closing the round again.
bool CAscensoArgentina::RondaDecidible(int r)
{
    const CRonda& ronda = m_aRondas[r];
    if (!ronda.m_bIdaJugada || !ronda.m_bVueltaJugada || ronda.m_nEquipos < 2)
        return false;
    // A round is decided once every leg has been played.
    for (int i = 0; i < ronda.m_nEquipos && i < ronda.m_aPartidos.GetNum(); ++i)
        if (!ronda.m_aPartidos[i].m_bJugado)
            return false;
    return true;
}

// Adds up both legs for tie i: ti is the club at entry i, tj the one at n - 1 - i. Three points
// for a win and one for a draw. The caller must pass a valid tie of a round whose match records
// exist.
void CAscensoArgentina::PuntosEliminatoria(int r, int i, int& puntosTi, int& puntosTj, int& golesTi, int& golesTj) const
{
    const CRonda& ronda = m_aRondas[r];
    const int mitad = ronda.m_nEquipos / 2;
    const CPartido& ida = ronda.m_aPartidos[i];      // home t(n-1-i)
    const CPartido& vuelta = ronda.m_aPartidos[mitad + i];  // home t(i)
    puntosTi = puntosTj = 0;
    auto puntos = [](int propios, int ajenos) { return propios > ajenos ? 3 : (propios == ajenos ? 1 : 0); };
    // The result of each leg, extra time included; a shoot-out settles only a tie level after it.
    const int gi1 = ida.m_nGolesVisitante, gj1 = ida.m_nGolesLocal;
    const int gi2 = vuelta.m_nGolesLocal, gj2 = vuelta.m_nGolesVisitante;
    const int g1 = ida.Ganador(), g2 = vuelta.Ganador();
    // Ganador gives 1 for the home side, 2 for the visitors and 0 for neither, when the goals
    // decide. As ti is the visitor in the first leg and at home in the second, its win is 2 here
    // and 1 in the return.
    puntosTi += g1 == 0 ? puntos(gi1, gj1) : (g1 == 2 ? 3 : 0);
    puntosTj += g1 == 0 ? puntos(gj1, gi1) : (g1 == 1 ? 3 : 0);
    puntosTi += g2 == 0 ? puntos(gi2, gj2) : (g2 == 1 ? 3 : 0);
    puntosTj += g2 == 0 ? puntos(gj2, gi2) : (g2 == 2 ? 3 : 0);
    golesTi = gi1 + gi2;
    golesTj = gj1 + gj2;
}

// Decides by points, then by total goals, then for the club in the front half of the list. If tj
// wins the first leg 2-1 and ti the return 1-0, points are 3-3 and goals 2-2, so ti goes through.
// Returns 0 for a tie the round does not have.
uint16_t CAscensoArgentina::GanadorEliminatoria(int r, int i)
{
    CRonda& ronda = m_aRondas[r];
    const int n = ronda.m_nEquipos;
    if (n < 2 || i < 0 || i >= n / 2)
        return 0;
    int pi, pj, gi, gj;
    PuntosEliminatoria(r, i, pi, pj, gi, gj);
    const uint16_t ti = ronda.m_aEquipos[i], tj = ronda.m_aEquipos[n - 1 - i];
    const uint16_t ganador = pi != pj ? (pi > pj ? ti : tj) : (gi != gj ? (gi > gj ? ti : tj) : ti);
    // The winner is written on both legs, so either record names who went through.
    ronda.m_aPartidos[i].m_nNumero = ganador;
    ronda.m_aPartidos[n / 2 + i].m_nNumero = ganador;
    return ganador;
}

// Stores the winners and losers of ties 0 and 1, each pair with the worse placed club first. Later
// steps rely on that order: round 1 reads the winners backwards, and round 4 lists the losers as
// stored. The averages table has to be up to date, since Puesto decides the swaps.
void CAscensoArgentina::CerrarSemifinales()
{
    CRonda& ronda = m_aRondas[0];
    for (int i = 0; i < 2; ++i) {
        const uint16_t g = GanadorEliminatoria(0, i);
        const uint16_t ti = ronda.m_aEquipos[i], tj = ronda.m_aEquipos[3 - i];
        m_anGanadores0[i] = g;
        m_anPerdedores0[i] = g == ti ? tj : ti;
    }
    // Worse placed first.
    if (Puesto(m_anGanadores0[1]) > Puesto(m_anGanadores0[0]))
        std::swap(m_anGanadores0[0], m_anGanadores0[1]);
    if (Puesto(m_anPerdedores0[1]) > Puesto(m_anPerdedores0[0]))
        std::swap(m_anPerdedores0[0], m_anPerdedores0[1]);
}

// Does not use GanadorEliminatoria because the rule differs: goal totals are ignored, and a tie
// level on points goes to the worse placed club. If the clubs have places 1 and 4 and win a leg
// each, the one placed 4 wins whatever the scores. With equal places the first listed club wins.
void CAscensoArgentina::CerrarFinal()
{
    CRonda& ronda = m_aRondas[1];
    int pi, pj, gi, gj;
    PuntosEliminatoria(1, 0, pi, pj, gi, gj);
    const uint16_t ti = ronda.m_aEquipos[0], tj = ronda.m_aEquipos[1];
    uint16_t ganador;
    if (pi != pj)
        ganador = pi > pj ? ti : tj;
    else
        ganador = Puesto(tj) > Puesto(ti) ? tj : ti;  // level on points: the worse placed
    m_nGanador1 = ganador;
    m_nPerdedor1 = ganador == ti ? tj : ti;
    ronda.m_aPartidos[0].m_nNumero = ganador;
    ronda.m_aPartidos[1].m_nNumero = ganador;
}

// Stores the play-off's result and reports all promoted and relegated clubs to both leagues. No
// club changes division here; that waits for CambioTemporada. Either league may be null, and then
// its part is left out.
void CAscensoArgentina::CerrarPromocion(CLigaArgentina* liga, CLigaArgentinaB* b)
{
    CRonda& ronda = m_aRondas[7];
    for (int i = 0; i < 2; ++i) {
        const uint16_t g = GanadorEliminatoria(7, i);
        const CPartido& ida = ronda.m_aPartidos[i];
        m_anGanadoresPromocion[i] = g;
        // The loser is read from the first leg's two sides, which are the same two clubs as in the
        // return.
        m_anPerdedoresPromocion[i] = g == ida.m_nLocal ? ida.m_nVisitante : ida.m_nLocal;
    }
    // These filters turn a tie's outcome into a move. If the first-division club wins, the winner
    // is not of the second and the loser not of the first, so both become 0 and nobody moves
    // through that tie.
    auto dePrimera = [&](uint16_t t) -> uint16_t { return liga && liga->EsParticipante(t) ? t : 0; };
    auto deSegunda = [&](uint16_t t) -> uint16_t { return b && b->EsParticipante(t) ? t : 0; };
    if (b)
        b->SetAscendidos(m_nGanador1, m_nGanador6, deSegunda(m_anGanadoresPromocion[0]),
                         deSegunda(m_anGanadoresPromocion[1]));
    if (liga) {
        CListaIdsEquipo orden;
        liga->OrdenPromedios(orden, CLigaArgentina::kJornadas);
        uint16_t promocion[2];
        EntrantesPrimera(ronda, *liga, promocion);
        uint16_t u19 = 0, u20 = 0;
        DescensoDirecto(orden, promocion, u19, u20);
        liga->PonerDescendidos(u19, u20, dePrimera(m_anPerdedoresPromocion[0]), dePrimera(m_anPerdedoresPromocion[1]));
        liga->PonerDescienden(dePrimera(m_anPerdedoresPromocion[0]), dePrimera(m_anPerdedoresPromocion[1]), u19, u20);
        liga->PonerAscienden(m_nGanador1, deSegunda(m_anGanadoresPromocion[0]), m_nGanador6,
                             deSegunda(m_anGanadoresPromocion[1]));
        liga->PonerCampeonB(b ? b->GetCampeon() : 0);
    }
}

// Does nothing until the second division is over for the date, since its group tables feed rounds
// 0 and 2. Steps run in round order: each round is played, then closed if complete, before a later
// one reads its winners, so a round closed today can feed one starting today. Rounds are closed
// only when not preparing. Returns whether some round was decided on this call.
bool CAscensoArgentina::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    CLigaArgentinaB* b = AscensoSegunda();
    if (!b || !b->TerminadaEn(fecha))
        return false;
    CLigaArgentina* liga = AscensoPrimera();
    // The second division's points-per-match places (Puesto) settle a decided round; its season is
    // over by now, so the table is worked out once on a day a round is decided, before it is read.
    bool promedios = false;
    auto tablaAlDia = [&] {
        if (!promedios)
            b->TablaPromedios();
        promedios = true;
    };
    bool decidida = false;
    // Must follow JugarRonda, which sets the first-leg flag read here. The phase only rises: with
    // the built-in dates 15 May runs rounds 0 and 2, taking it to 1 and then to 3, and round 1
    // later does not lower it.
    auto fase = [&](int r) {
        if (m_aRondas[r].m_bIdaJugada && m_nFase < r + 1)
            m_nFase = r + 1;
    };
    auto enFechas = [&](int r) { return fecha == m_aRondas[r].m_FechaIda || fecha == m_aRondas[r].m_FechaVuelta; };
    // Round 0: the leaders and runners-up of both groups.
    if (enFechas(0)) {
        // With n - 1 - i pairing, each group's leader meets the other group's runner-up: entry 0
        // against 3 and 1 against 2. The leaders play the return at home.
        const uint16_t t[4] = {b->EquipoGrupoI(0), b->EquipoGrupoII(0), b->EquipoGrupoI(1), b->EquipoGrupoII(1)};
        PonerEquiposRonda(0, t, 4);
        JugarRonda(0, fecha, false, preparar);
        fase(0);
    }
    // The zero test closes the round once, although RondaDecidible stays true on later days. The
    // table is refreshed first because CerrarSemifinales reads places through Puesto.
    if (RondaDecidible(0) && !preparar && m_anGanadores0[0] == 0) {
        tablaAlDia();
        CerrarSemifinales();
        decidida = true;
    }
    if (enFechas(1)) {
        // The better placed winner is stored at index 1; listing it first gives it the return leg
        // at home.
        const uint16_t t[2] = {m_anGanadores0[1], m_anGanadores0[0]};
        PonerEquiposRonda(1, t, 2);
        JugarRonda(1, fecha, true, preparar);
        fase(1);
    }
    if (RondaDecidible(1) && !preparar && m_nGanador1 == 0) {
        tablaAlDia();
        CerrarFinal();
        decidida = true;
    }
    if (enFechas(2)) {
        uint16_t t[24];
        // The upper half alternates the two groups from index 2 to 7, that is 3rd to 8th place, as
        // the first two places are in round 0.
        for (int k = 0; k < 6; ++k) {
            t[2 * k] = b->EquipoGrupoI(2 + k);
            t[2 * k + 1] = b->EquipoGrupoII(2 + k);
        }
        // The groups are swapped in the lower half so that ties stay inside a group: entry 0,
        // third of group I, meets entry 23, last of group I, and entry 1 meets entry 22, both of
        // group II.
        for (int k = 0; k < 6; ++k) {
            t[12 + 2 * k] = b->EquipoGrupoII(8 + k);
            t[12 + 2 * k + 1] = b->EquipoGrupoI(8 + k);
        }
        PonerEquiposRonda(2, t, 24);
        JugarRonda(2, fecha, false, preparar);
        fase(2);
    }
    // The winners of a round, sorted best placed first, into `destino`.
    auto cerrar = [&](int r, uint16_t* destino, int n) {
        // As the first slot being non-zero means "already closed", the same call can be made on
        // every date without deciding the round twice.
        if (!RondaDecidible(r) || preparar || destino[0] != 0)
            return;
        for (int i = 0; i < n; ++i)
            destino[i] = GanadorEliminatoria(r, i);
        // The table is needed only for the sorting, as GanadorEliminatoria does not look at
        // places.
        tablaAlDia();
        OrdenarGanadores(destino, n);
        decidida = true;
    };
    cerrar(2, m_anGanadores2, 12);
    if (enFechas(3)) {
        PonerEquiposRonda(3, m_anGanadores2, 12);
        JugarRonda(3, fecha, false, preparar);
        fase(3);
    }
    cerrar(3, m_anGanadores3, 6);
    if (enFechas(4)) {
        // The two losers of round 0 enter here ahead of the six winners of round 3. The worse
        // placed loser meets the worst placed winner (entry 0 against 7) and the other loser the
        // next worst (1 against 6).
        const uint16_t t[8] = {m_anPerdedores0[0], m_anPerdedores0[1], m_anGanadores3[0], m_anGanadores3[1],
                               m_anGanadores3[2], m_anGanadores3[3], m_anGanadores3[4], m_anGanadores3[5]};
        PonerEquiposRonda(4, t, 8);
        JugarRonda(4, fecha, false, preparar);
        fase(4);
    }
    cerrar(4, m_anGanadores4, 4);
    if (enFechas(5)) {
        PonerEquiposRonda(5, m_anGanadores4, 4);
        JugarRonda(5, fecha, false, preparar);
        fase(5);
    }
    cerrar(5, m_anGanadores5, 2);
    if (enFechas(6)) {
        PonerEquiposRonda(6, m_anGanadores5, 2);
        JugarRonda(6, fecha, true, preparar);
        fase(6);
    }
    if (RondaDecidible(6) && !preparar && m_nGanador6 == 0) {
        // Unlike the final of round 1, this one counts goals on level points and then favours the
        // first listed club, which is the better placed finalist.
        m_nGanador6 = GanadorEliminatoria(6, 0);
        const CRonda& r6 = m_aRondas[6];
        m_nPerdedor6 = m_nGanador6 == r6.m_aEquipos[0] ? r6.m_aEquipos[1] : r6.m_aEquipos[0];
        decidida = true;
    }
    if (enFechas(7)) {
        CListaIdsEquipo orden;
        if (liga)
            liga->OrdenPromedios(orden, CLigaArgentina::kJornadas);
        // Indices 16 and 17 are 17th and 18th place. An order of fewer than 20 clubs gives zeros,
        // the same limit DescensoDirecto applies.
        const uint16_t p17 = orden.GetNum() >= 20 ? orden[16] : 0, p18 = orden.GetNum() >= 20 ? orden[17] : 0;
        // The pairs are the 17th against the loser of round 6, and the loser of round 1 against
        // the 18th. EntrantesPrimera and the season change depend on the first-division clubs
        // being at entries 0 and 2.
        const uint16_t t[4] = {p17, m_nPerdedor1, p18, m_nPerdedor6};
        // The first division's two clubs are drawn with the first legs: its order by average may
        // move by the second legs' day, and the round's list must name the clubs its matches
        // hold (its ties' last rule and the season change's exchange read it).
        const CRonda& r7 = m_aRondas[7];
        if (fecha == r7.m_FechaIda || r7.m_nEquipos < 4 || r7.m_aEquipos.GetNum() < 4 || r7.m_aEquipos[0] == 0)
            PonerEquiposRonda(7, t, 4);
        JugarRonda(7, fecha, true, preparar);
        fase(7);
    }
    // The first play-off loser marks the play-off as closed; CambioTemporada tests the same field
    // before exchanging clubs.
    if (RondaDecidible(7) && !preparar && m_anPerdedoresPromocion[0] == 0) {
        CerrarPromocion(liga, b);
        decidida = true;
    }
    return decidida;
}

// ---- Season change ----

bool CAscensoArgentina::CambioTemporada(int32_t, bool bPrimeraPasada, void**)
{
    if (!bPrimeraPasada) {
        // The next season starts from empty rounds on the built-in dates moved to it; the first
        // division's first pass has seen this season's last date by now.
        m_nFase = 0;
        LimpiarResultados();
        LiberarRondas(false);
        for (int r = 0; r < kRondas; ++r) {
            m_aRondas[r].m_FechaIda = FechaDeTemporada(kFechasIda[r]);
            m_aRondas[r].m_FechaVuelta = FechaDeTemporada(kFechasVuelta[r]);
            m_aRondas[r].m_bIdaJugada = m_aRondas[r].m_bVueltaJugada = false;
        }
        return true;
    }
    // The first pass exchanges clubs only if the play-off was closed and both leagues are found.
    // It then clears the play-off's results, so a repeated first pass does not exchange them
    // again. The other results stay until the second pass.
    CLigaArgentina* liga = AscensoPrimera();
    CLigaArgentinaB* b = AscensoSegunda();
    if (m_anPerdedoresPromocion[0] != 0 && liga && b) {
        auto deSegunda = [&](uint16_t t) -> uint16_t { return b->EsParticipante(t) ? t : 0; };
        auto dePrimera = [&](uint16_t t) -> uint16_t { return liga->EsParticipante(t) ? t : 0; };
        uint16_t promocion[2];
        EntrantesPrimera(m_aRondas[7], *liga, promocion);
        // The clubs that go straight down: the last two by average besides the play-off's, as at
        // the play-off's end (an order that moved would otherwise bring a club down twice, or
        // drop one from both divisions).
        CListaIdsEquipo orden;
        liga->OrdenPromedios(orden, CLigaArgentina::kJornadas);
        uint16_t u19 = 0, u20 = 0;
        DescensoDirecto(orden, promocion, u19, u20);
        // Both lists are worked out before either league changes, because the filters ask for
        // current membership. A zero marks a place where no club moves: if the 17th wins its tie,
        // salen[1] and entran[0] are both 0.
        const uint16_t salen[4] = {deSegunda(m_nGanador1), deSegunda(m_anGanadoresPromocion[0]), deSegunda(m_nGanador6),
                                   deSegunda(m_anGanadoresPromocion[1])};
        const uint16_t entran[4] = {dePrimera(m_anPerdedoresPromocion[0]), dePrimera(m_anPerdedoresPromocion[1]),
                                    dePrimera(u19), dePrimera(u20)};
        // The first division is given both of its play-off clubs as outgoing and the tie winners
        // unfiltered as incoming. One that won its tie is therefore in both lists.
        const uint16_t salientes[4] = {promocion[0], promocion[1], u19, u20};
        liga->IntercambiarEquipos(m_nGanador1, m_anGanadoresPromocion[0], m_nGanador6, m_anGanadoresPromocion[1],
                                  salientes);
        b->IntercambiarEquipos(salen, entran);
        m_nFase = 0;
    }
    m_nPerdedor6 = 0;
    std::memset(m_anGanadoresPromocion, 0, sizeof m_anGanadoresPromocion);
    std::memset(m_anPerdedoresPromocion, 0, sizeof m_anPerdedoresPromocion);
    return true;
}

// ---- Root answers ----

const CDescriptorCompeticion& CAscensoArgentina::GetDescriptor() const
{
    static const CDescriptorCompeticion d{2, 4, 3, 0, 1, 2};
    return d;
}

char* CAscensoArgentina::GetNombre(char* buffer, int tam)
{
    return MiembrosComunes::CopiarTexto(GetTextoNombre(), buffer, tam);
}

const char* CAscensoArgentina::GetTextoNombre()
{
    return tx_comp_it::TEXTO_TORNEO_ASCENSO_1A;
}

char* CAscensoArgentina::GetNombreCorto(char* buffer, int tam)
{
    return MiembrosComunes::CopiarTexto(GetTextoNombreCorto(), buffer, tam);
}

const char* CAscensoArgentina::GetTextoNombreCorto()
{
    return tx_comp_it::TEXTO_TORNEO_ASCENSO_1A_SHORT;
}

char* CAscensoArgentina::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    return grupo == 0 ? GetNombre(buffer, tam) : nullptr;
}

char* CAscensoArgentina::DescribirFecha(int32_t bandera, const CNXDate& fecha, char* buffer, int tam)
{
    // The phase picks the name, with 1 to 8 giving entries 0 to 7; outside that range there is no
    // text. The date serves only to tell the legs apart.
    if (bandera != 0 || m_nFase < 1 || m_nFase > 8)
        return nullptr;
    // Holds the addresses of the text pointers, so the text is the one current at the time of each
    // call and not at the first.
    static const char* const* const kNombres[8] = {&tx_comp_it::TEXT_TR_SF, &tx_comp_it::TEXT_TR_F, &tx_comp_it::TEXT_1F,
                                                   &tx_comp_it::TEXT_2F,    &tx_comp_it::TEXT_3F,   &tx_comp_it::TEXT_4F,
                                                   &tx_comp_it::TEXT_FINAL, &tx_comp_it::TEXT_PROM};
    bool vuelta = false;
    // The return legs of all rounds are tried. A date that is none of them gets the first-leg
    // ending.
    for (const CRonda& r : m_aRondas)
        vuelta = vuelta || r.m_FechaVuelta == fecha;
    char texto[160];
    std::snprintf(texto, sizeof texto, "%s%s", *kNombres[m_nFase - 1], vuelta ? tx_comp_it::TEXT_V : tx_comp_it::TEXT_I);
    return MiembrosComunes::CopiarTexto(texto, buffer, tam);
}

uint16_t CAscensoArgentina::SetNumeroFichero(uint16_t numero)
{
    const uint16_t anterior = m_nArchivo;
    m_nArchivo = numero;
    return anterior;
}

// Returns the first match of the club found on the date, going through the rounds in order. When
// nothing is found, pPartido and the text are left untouched.
bool CAscensoArgentina::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    for (CRonda& r : m_aRondas) {
        const int mitad = r.m_nEquipos / 2;
        if (r.m_aPartidos.GetNum() < 2 * mitad)
            continue;
        const bool ida = r.m_FechaIda == fecha, vuelta = r.m_FechaVuelta == fecha;
        for (int i = 0; i < mitad && (ida || vuelta); ++i) {
            // Picks the half of the match list that belongs to the leg; were both legs on one
            // date, only the first would be searched.
            CPartido& p = r.m_aPartidos[vuelta && !ida ? mitad + i : i];
            if (JuegaPartidoLiga(p, equipo)) {
                if (texto && tam > 0 && !DescribirFecha(0, fecha, texto, tam))
                    texto[0] = '\0';
                pPartido = &p;
                return true;
            }
        }
    }
    return false;
}

uint16_t CAscensoArgentina::GetEquipo(int indice)
{
    CLigaArgentinaB* b = AscensoSegunda();
    // Lists the 28 second-division clubs only, whereas EsParticipante also accepts the first
    // division's, two of which join in round 7.
    return b && indice >= 0 && indice < 28 ? b->GetEquipo(indice) : 0;
}

bool CAscensoArgentina::EsParticipante(uint32_t equipo)
{
    CLigaArgentinaB* b = AscensoSegunda();
    CLigaArgentina* l = AscensoPrimera();
    return (b && b->EsParticipante(equipo)) || (l && l->EsParticipante(equipo));
}

const CNXDate* CAscensoArgentina::GetFecha(int indice)
{
    if (indice < 0 || indice >= 2 * kRondas)
        return nullptr;
    // Even indices are first legs and odd ones returns: index 5 is the return of round 2. The
    // sequence follows the rounds and not the calendar, since index 4 (15 May) comes before index
    // 3 (5 June) in time.
    const CRonda& r = m_aRondas[indice / 2];
    return indice % 2 == 0 ? &r.m_FechaIda : &r.m_FechaVuelta;
}

bool CAscensoArgentina::LeerActualizacion()
{
    // Clubs are set to 0 in place and not removed, so each list keeps the length PonerEquiposRonda
    // needs to fill it again.
    for (CRonda& r : m_aRondas)
        for (uint16_t& t : r.m_aEquipos)
            t = 0;
    LimpiarResultados();
    m_nFase = 0;
    return true;
}

CNXDate& CAscensoArgentina::GetPrimeraFecha(CNXDate& fecha)
{
    return fecha = m_aRondas[0].m_FechaIda;
}

CNXDate& CAscensoArgentina::GetUltimaFecha(CNXDate& fecha)
{
    return fecha = m_aRondas[7].m_FechaVuelta;
}

const char* CAscensoArgentina::GetTextoNivelObjetivo(int nivel)
{
    static const char* const* const kObjetivos[8] = {&tx_comp_it::TEXT_ASC0, &tx_comp_it::TEXT_ASC1, &tx_comp_it::TEXT_ASC2,
                                                     &tx_comp_it::TEXT_ASC3, &tx_comp_it::TEXT_ASC4, &tx_comp_it::TEXT_ASC5,
                                                     &tx_comp_it::TEXT_ASC6, &tx_comp_it::TEXT_ASC7};
    return nivel >= 0 && nivel < 8 ? *kObjetivos[nivel] : nullptr;
}

const char* CAscensoArgentina::GetTextoNivel(int nivel)
{
    return GetTextoNivelObjetivo(nivel);
}

// Tests run from the furthest round back, so a club named in several lists gets its best level.
// Each list counts only once the phase has reached its round: in phase 5, a club in rounds 2, 3
// and 4 gets 4. A lower number is better, and 7 is the answer when no test holds.
int CAscensoArgentina::GetNivelObjetivo(uint32_t equipo)
{
    auto en = [&](int r) { return m_aRondas[r].m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) >= 0; };
    const int f = m_nFase;
    if (f == 9 && equipo == m_nGanador6)
        return 0;
    if ((f == 7 || f == 9) && en(6))
        return 2;
    if ((f == 6 || f == 7 || f == 9) && en(5))
        return 3;
    if (((f >= 5 && f <= 7) || f == 9) && en(4))
        return 4;
    if (((f >= 4 && f <= 7) || f == 9) && en(3))
        return 5;
    if (((f >= 3 && f <= 7) || f == 9) && en(2))
        return 6;
    if (((f >= 2 && f <= 7) || f == 9) && en(1))
        return 6;
    return 7;
}

int CAscensoArgentina::GetPuestoActual(uint32_t equipo)
{
    return GetNivelObjetivo(equipo);
}

// Counts the lists after round 0 that name the club. One that starts in round 2 and goes out in
// round 3 gives 2.
int CAscensoArgentina::GetRondasSuperadas(uint32_t equipo)
{
    int n = 0;
    for (int r = 1; r < kRondas; ++r)
        n += m_aRondas[r].m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) >= 0 ? 1 : 0;
    return n;
}

// Tells whether a round's matches enter the statistics in the current phase. Matches played
// (jugados) and the other figures differ for rounds 0 and 1 only: phase 2 counts the former but
// not the latter.
bool CAscensoArgentina::RondaContada(int r, bool jugados) const
{
    const int f = m_nFase;
    switch (r) {
    case 0:
    case 1:
        return jugados ? ((f >= 1 && f <= 7) || f == 9) : (f == 1 || (f >= 3 && f <= 7) || f == 9);
    // During the play-off, phase 8, this round alone counts, as the other cases all leave that
    // phase out.
    case 7:
        return f == 8;
    default:
        return (f >= r + 1 && f <= 7) || f == 9;
    }
}

// Adds up one figure over the counted rounds; tipo 0 is the number of matches played. Records not
// yet played are skipped, so a prepared match adds nothing.
int CAscensoArgentina::Estadistica(uint32_t equipo, int tipo)
{
    int n = 0;
    for (int r = 0; r < kRondas; ++r) {
        if (!RondaContada(r, tipo == 0))
            continue;
        for (const CPartido& p : m_aRondas[r].m_aPartidos) {
            if (!p.m_bJugado || !JuegaPartidoLiga(p, equipo))
                continue;
            const bool local = p.m_nLocal == equipo;
            n += MiembrosComunes::FiguraPorGoles(p, local, tipo);
        }
    }
    return n;
}


void CAscensoArgentina::AlAmonestar(CJugador* pJugador) { MiembrosComunes::AnotarAmonestacion(pJugador, IdEnJuego()); }
void CAscensoArgentina::AlExpulsar(CJugador* pJugador) { MiembrosComunes::AnotarExpulsion(pJugador, IdEnJuego()); }
void CAscensoArgentina::AlLesionar(CJugador* pJugador) { MiembrosComunes::AnotarLesion(pJugador, IdEnJuego()); }

void CAscensoArgentina::AnadirEstado(char* texto, int32_t, int32_t)
{
    if (!texto)
        return;
    char extra[64] = "";
    if (m_nFase >= 1 && m_nFase <= 2)
        std::snprintf(extra, sizeof extra, " TORNEO_REDUCIDO_1ER_ASCENSO = %d", m_nFase);
    else if (m_nFase >= 3 && m_nFase <= 6)
        std::snprintf(extra, sizeof extra, " FASE_ASCENSO = %d", m_nFase - 2);
    else if (m_nFase == 7)
        std::snprintf(extra, sizeof extra, " FINAL");
    else if (m_nFase == 8)
        std::snprintf(extra, sizeof extra, " PROMOCION");
    // The limit leaves room for the terminator in a buffer of 256 bytes. The caller must pass a
    // terminated text of at most 255 characters in a buffer at least that large; a longer addition
    // is cut.
    std::strncat(texto, extra, 255 - std::strlen(texto));
}

// ---- Saved record ----

template <class Paso, class Ascenso>
void CAscensoArgentina::CamposClasificados(Paso paso, Ascenso& a)
{
    // The order of these calls is the record's layout. Reading and writing share it, so moving a
    // line changes the format in both directions and makes existing records unreadable as
    // intended.
    paso.Campo(a.m_nGanador6);
    paso.Campo(a.m_nGanador1);
    paso.Campo(a.m_nPerdedor1);
    // Round-0 winners: better placed, worse placed; losers: worse placed, better placed.
    paso.Campo(a.m_anGanadores0[1]);
    paso.Campo(a.m_anGanadores0[0]);
    paso.Campo(a.m_anPerdedores0[0]);
    paso.Campo(a.m_anPerdedores0[1]);
    paso.Campo(a.m_nPerdedor6);
    paso.Campo(a.m_anGanadoresPromocion);
    paso.Campo(a.m_anPerdedoresPromocion);
    paso.Campo(a.m_anGanadores5);
    paso.Campo(a.m_anGanadores4);
    paso.Campo(a.m_anGanadores3);
    paso.Campo(a.m_anGanadores2);
}

template <class Paso>
void CAscensoArgentina::CamposRegistro(Paso r)
{
    constexpr bool kLee = Paso::kLee;
    // Checked before the tag is written, so a phase outside 0 to 9 puts nothing of this record in
    // the stream. It also guarantees that the phase fits in the single byte used below.
    if constexpr (!kLee)
        if (m_nFase < 0 || m_nFase > 9)
            throw 1;
    r.Etiqueta(kEtiqueta, static_cast<int>(std::strlen(kEtiqueta)));
    // Read, the stage is set once the whole record is in.
    uint8_t fase = static_cast<uint8_t>(m_nFase);
    r.Campo(fase);
    if constexpr (kLee)
        if (fase > 9)
            throw 1;
    CamposClasificados(r, *this);
    // Gives every round its standard places before the lists are read, whatever the object held
    // before.
    if constexpr (kLee)
        LiberarRondas(false);
    for (CRonda& ronda : m_aRondas) {
        uint16_t n = ronda.m_nEquipos;
        r.Campo(n);
        if constexpr (kLee) {
            // The count is bounded before it is used to read the two lists, so a damaged value
            // cannot ask for a huge number of entries.
            if (n > kAscensoMaxEquipos)
                throw 1;
            ronda.m_nEquipos = n;
            ronda.m_aPartidos.RemoveAll();
        }
        r.Primeros(ronda.m_aEquipos, n);
        r.Primeros(ronda.m_aPartidos, n);
        r.Fecha(ronda.m_FechaIda);
        r.Fecha(ronda.m_FechaVuelta);
        r.BanderaUno(ronda.m_bIdaJugada);
        r.BanderaUno(ronda.m_bVueltaJugada);
    }
    if constexpr (kLee)
        m_nFase = fase;
}

bool CAscensoArgentina::Guardar(CNXOutputStream& f)
{
    // Writing and reading run the same CamposRegistro, and only the step object passed to it
    // differs. A field added there is covered in both directions.
    return IntentarRegistro(f, [&] { CamposRegistro(CEscrituraCompeticion(f)); });
}

bool CAscensoArgentina::Cargar(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { CamposRegistro(CLecturaCompeticion(f)); });
}
