// The national cup: entrants, draws, rounds, the European place and the queries.
#include "competitions/copanacional.h"

#include <cstring>
#include <utility>

#include "competitions/cuentasliga.h"
#include "competitions/diaslibres.h"
#include "competitions/eliminatoriaunica.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligabase.h"
#include "competitions/listacompeticiones.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/cadenas.h"
#include "texts/tx_comp.h"

namespace {
// Number of random swaps in one shuffle of a round's clubs. Each swap takes two draws from the
// generator.
constexpr int kCopaNacPermutaciones = 1001;
}  // namespace

CCopaNacional::CCopaNacional(const int32_t& id) : CCompeticionUnGrupo(id)
{
    // Reiniciar deletes m_pDesempate, so the pointer must already be null when the constructor
    // body runs.
    Reiniciar(0);
}

CCopaNacional::~CCopaNacional()
{
    // The tie-breaker match is owned here. Reiniciar and PrepararRondas(true) free it too and null
    // the pointer, so it is never deleted twice.
    delete m_pDesempate;
}

// Answers false for id 0, for a club the team list does not find and while there is no team list,
// so callers can pass empty places without a check.
bool CCopaNacional::EsHumano(uint16_t equipo)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = equipos && equipo ? equipos->GetEquipo(equipo) : nullptr;
    return e && e->EsHumano();
}

// Clears the outcome of a season (phase, champion, runner-up, European place, tie-breaker) but
// leaves the pools, ties and dates alone; those are rebuilt by ElegirParticipantes. It also drops
// m_bValidos, so it has to run before the entrants are chosen, not after.
void CCopaNacional::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    m_bValidos = false;
    m_nFase = kFaseSinSortear;
    m_nCampeon = m_nSubcampeon = m_nPlazaEuropa = 0;
    delete m_pDesempate;
    m_pDesempate = nullptr;
}

// With `liberar` the rounds are left without places and the pools and tie-breaker go as well.
// Without it the rounds are emptied and sized again, while pools and tie-breaker stay as they are.
bool CCopaNacional::PrepararRondas(bool liberar)
{
    for (int r = 0; r < kNumRondas; ++r) {
        m_aEquipos[r].RemoveAll();
        m_aPartidos[r].RemoveAll();
        m_aFechas[r].RemoveAll();
    }
    if (liberar) {
        m_BomboPrimera.Vaciar();
        m_BomboSegunda.Vaciar();
        m_BomboOtros.Vaciar();
        m_BomboEntrantes.Vaciar();
        delete m_pDesempate;
        m_pDesempate = nullptr;
        return true;
    }
    for (int r = 0; r < kNumRondas; ++r) {
        // The places halve from round to round: round 1 has 32 places and 16 ties, round 5 has 2
        // places and 1 tie. Places 2j and 2j + 1 belong to tie j, a rule that the pairing and the
        // queries by j / 2 depend on.
        const int plazas = 64 >> r;
        PonerPlazasVacias(m_aEquipos[r], plazas);
        m_aPartidos[r].SetSize(plazas / 2);
        m_aFechas[r].SetSize(plazas / 2);
        for (CNXDate& d : m_aFechas[r])
            d.Clear();
    }
    return true;
}

// Rebuilds the three source pools. It wipes ties and dates through PrepararRondas, so the round
// dates must be set again afterwards.
void CCopaNacional::FormarBomboOtros(const CBombo& primera, const CBombo& segunda, const CBombo& excluidos)
{
    PrepararRondas(false);
    m_BomboPrimera = primera;
    m_BomboSegunda = segunda;
    // Clubs of both divisions join the excluded ones, so that the draw for the third pool cannot
    // pick them a second time.
    CBombo exclusion = excluidos;
    for (const CBombo* b : {&primera, &segunda})
        for (uint16_t t : b->GetIds())
            exclusion.Anadir(t);
    // The country's other clubs, one single draw at a time; a draw adds nothing once none is left.
    CBombo otros;
    // The third pool tops the three up to 64 clubs at most: with 20 and 22 clubs in the divisions,
    // 22 draws are made. At zero or below the loop does not run and the pool stays empty.
    const int k = 64 - primera.GetNum() - segunda.GetNum();
    CBombo paises;
    paises.AnadirSinFiltro(static_cast<uint16_t>(Pais()));
    for (int i = 0; i < k; ++i)
        otros.Sortear(paises, 1, exclusion);
    m_BomboOtros = otros;
}

// Chooses the season's entrants: the pools are formed, RepartirPlazas decides how many clubs come
// from each, and that many are drawn at random. Human-managed clubs get no preference here;
// SortearPrimeraRonda brings them in later.
bool CCopaNacional::ElegirParticipantes(const CBombo& primera, const CBombo& segunda, const CBombo& excluidos)
{
    FormarBomboOtros(primera, segunda, excluidos);
    // Without clubs in both the second and the third pool no entrants are drawn. The old entrants
    // pool is then left untouched, so m_bValidos has to be checked.
    m_bValidos = m_BomboPrimera.GetNum() == primera.GetNum() && segunda.GetNum() > 0 && m_BomboOtros.GetNum() > 0;
    if (!m_bValidos)
        return false;
    int F = 0, S = 0, R = 0;
    RepartirPlazas(m_BomboPrimera.GetNum(), m_BomboSegunda.GetNum(), m_BomboOtros.GetNum(), kNumEntrantes, F, S, R);
    // Each club at a random place among those of its pool still to be drawn (never 0, never one
    // that already entered): a pool short of such clubs ends its part early.
    m_BomboEntrantes.Vaciar();
    // Candidates are listed before the draw, so one random number per place is enough, and an
    // exhausted pool ends the loop instead of drawing forever.
    auto tomar = [&](const CBombo& bombo, int cuantos) {
        for (int i = 0; i < cuantos; ++i) {
            CLista<uint16_t> libres;
            for (uint16_t t : bombo.GetIds())
                if (t && !m_BomboEntrantes.Contiene(t))
                    libres.Anadir(t);
            if (libres.IsEmpty())
                return;
            m_BomboEntrantes.Anadir(libres[Entorno::Azar(libres.GetNum())]);
        }
    };
    tomar(m_BomboPrimera, F);
    tomar(m_BomboSegunda, S);
    tomar(m_BomboOtros, R);
    // This count also covers a split that RepartirPlazas could not complete and a pool that ran
    // short, which is why neither is checked on its own.
    m_bValidos = m_BomboEntrantes.GetNum() == kNumEntrantes;
    return m_bValidos;
}

// Gives every tie of a round the same date. Run it after ElegirParticipantes, which sizes the date
// lists and clears them.
void CCopaNacional::PonerFechasRondas()
{
    for (int r = 0; r < kNumRondas; ++r) {
        const CNXDate fecha = FechaDeTemporada(FechaRondaBase(r));
        for (CNXDate& d : m_aFechas[r])
            d = fecha;
    }
}

// Decides whether the first club of a pair is at home. It is when it comes from the third pool and
// meets a first-pool club, or when either club is from the second pool. Otherwise the second club
// is at home: a first-pool club listed before a third-pool one therefore plays away, and of two
// first-pool clubs the second hosts.
bool CCopaNacional::JuegaEnCasaPrimero(uint16_t a, uint16_t b) const
{
    return (m_BomboOtros.Contiene(a) && m_BomboPrimera.Contiene(b)) || m_BomboSegunda.Contiene(a) ||
           m_BomboSegunda.Contiene(b);
}

// A generator value of 16384 gives 50 and 32767 gives 99, so a test such as `< 75` holds about
// three times in four.
int CCopaNacional::Porcentaje()
{
    return 100 * Entorno::Rand() / 32768;
}

// Splits n places among three pots of pA, pB and pC clubs and answers whether the shares add up to
// n. It answers false when the pots together hold fewer than n clubs.
bool CCopaNacional::RepartirPlazas(int pA, int pB, int pC, int n, int& nA, int& nB, int& nC)
{
    // The first pot starts with 75 to 99 percent of its clubs and the second with 50 to 74, both
    // rounded down. With pA = 20, pB = 22, n = 32 and generator values of 16384, the percentages
    // are 87 and 62, so nA = 17, nB = 13 and the third pot gets 2.
    nA = pA * (75 + 25 * Entorno::Rand() / 32768) / 100;
    nB = pB * (50 + 25 * Entorno::Rand() / 32768) / 100;
    nC = n - nA - nB;
    // The third pot takes what remains, within 0 and its size. So a shortfall below means that
    // this pot is used up, and an excess means that the first two shares alone exceed n.
    nC = nC < 0 ? 0 : (nC > pC ? pC : nC);
    // Each share stays within its pot: the first pot is preferred, then the second.
    while (nA + nB + nC < n && (nA < pA || nB < pB || nC < pC)) {
        // Both percentages are drawn on each pass, whichever branch is taken. A pass adds exactly
        // one place, because the loop condition guarantees that some pot still has room and the
        // last branch catches the second pot when q is 75 or more.
        const int p = Porcentaje(), q = Porcentaje();
        if ((p < 75 && nA < pA) || (nB == pB && nC == pC))
            nA += nA < pA ? 1 : 0;
        else if (q < 75 && nB < pB)
            ++nB;
        else if (nC < pC)
            ++nC;
        else
            nB += nB < pB ? 1 : 0;
    }
    // Too many: the third pot gives back first, then the second.
    while (nA + nB + nC > n) {
        // Each pass takes back one place. The tests against zero keep a share from going negative.
        const int p = Porcentaje(), q = Porcentaje();
        if (p < 75 && nC > 0)
            --nC;
        else if (nA == 0 && nB == 0)
            nC -= nC > 0 ? 1 : 0;
        else if (q < 75 && nB > 0)
            --nB;
        else if (nA > 0)
            --nA;
        else
            nB -= nB > 0 ? 1 : 0;
    }
    return nA + nB + nC == n;
}

// Draws `cuantos` clubs from a pool into the entrants. When the pool runs out it answers false,
// and the clubs already drawn stay entered.
bool CCopaNacional::TomarDelBombo(const CBombo& bombo, int cuantos)
{
    for (int i = 0; i < cuantos; ++i) {
        bool queda = false;
        for (uint16_t t : bombo.GetIds())
            queda = queda || (t && !m_BomboEntrantes.Contiene(t));
        // The draw below repeats until it hits a club that can enter, so it would never end
        // without this check.
        if (!queda)
            return false;
        uint16_t t = 0;
        do
            t = bombo.GetId(Entorno::Azar(bombo.GetNum()));
        while (t == 0 || m_BomboEntrantes.Contiene(t));
        m_BomboEntrantes.Anadir(t);
    }
    return true;
}

// Counts the human-managed clubs of a pool that have not entered. The count stops once it goes
// past the places: with 32 of 32 places occupied it answers at most 1.
int CCopaNacional::HumanosFuera(const CBombo& bombo, int ocupadas, int plazas) const
{
    int h = 0;
    for (uint16_t t : bombo.GetIds())
        if (EsHumano(t) && !m_BomboEntrantes.Contiene(t) && ocupadas + h <= plazas)
            ++h;
    return h;
}

// Guards the removal loop of SortearPrimeraRonda: if the entrants were all human-managed or empty,
// that loop would never find a club to take out.
bool CCopaNacional::HayEntranteQuitable() const
{
    for (uint16_t t : m_BomboEntrantes.GetIds())
        if (t && !EsHumano(t))
            return true;
    return false;
}

// A home club of 0 in the first tie marks a round as not drawn yet; pairing fills it in.
bool CCopaNacional::PrimeraRondaPorSortear(int r) const
{
    return m_nFase == kFaseSinSortear && !m_aPartidos[r].IsEmpty() && m_aPartidos[r][0].m_nLocal == 0;
}

// Besides being undrawn, round r needs the previous round to be the current phase and that round's
// first tie to be dated strictly before `fecha`. The draw therefore falls on a later day than the
// first tie, when winners have been sent on.
bool CCopaNacional::RondaPorSortear(int r, const CNXDate& fecha) const
{
    return m_nFase == r - 1 && !m_aPartidos[r].IsEmpty() && m_aPartidos[r][0].m_nLocal == 0 &&
           !m_aFechas[r - 1].IsEmpty() && m_aFechas[r - 1][0] < fecha;
}

// Shuffles by swapping two random places many times. Both indices may be equal, which leaves the
// list as it was for that pass. Empty places are moved like clubs.
void CCopaNacional::BarajarRonda(int r)
{
    CLista<uint16_t>& l = m_aEquipos[r];
    for (int i = 0; i < kCopaNacPermutaciones && l.GetNum() > 0; ++i) {
        const int a = Entorno::Azar(l.GetNum()), b = Entorno::Azar(l.GetNum());
        const uint16_t t = l[a];
        l[a] = l[b];
        l[b] = t;
    }
}

// Pairs neighbours in the list and tosses a coin for the home side. In the final the home side
// does not affect the venue, which comes from EstadioFinal.
void CCopaNacional::EmparejarAlAzar(int ronda, bool final)
{
    CLista<uint16_t>& l = m_aEquipos[ronda];
    for (int j = 0; j < m_aPartidos[ronda].GetNum() && 2 * j + 1 < l.GetNum(); ++j) {
        CPartido& p = m_aPartidos[ronda][j];
        const uint16_t a = l[2 * j], b = l[2 * j + 1];
        const bool cara = (Entorno::Rand() & 1) != 0;
        p.m_nLocal = cara ? a : b;
        p.m_nVisitante = cara ? b : a;
        p.m_nEstadio = final ? EstadioFinal() : Entorno::EstadioDeEquipo(p.m_nLocal);
    }
}

// The first club of a pair is at home when it is in the third pool; in any other case the second
// one is, whatever its pool. Two third-pool clubs therefore play at the first one's ground.
void CCopaNacional::EmparejarPorBombo(int ronda)
{
    CLista<uint16_t>& l = m_aEquipos[ronda];
    for (int j = 0; j < m_aPartidos[ronda].GetNum() && 2 * j + 1 < l.GetNum(); ++j) {
        CPartido& p = m_aPartidos[ronda][j];
        const uint16_t a = l[2 * j], b = l[2 * j + 1];
        const bool aEnCasa = m_BomboOtros.Contiene(a);
        p.m_nLocal = aEnCasa ? a : b;
        p.m_nVisitante = aEnCasa ? b : a;
        p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
    }
}

// Pairs neighbours with the home side from JuegaEnCasaPrimero, so the order of the list matters
// for who hosts as well as for who meets whom.
void CCopaNacional::EmparejarRonda(int ronda, bool final)
{
    CLista<uint16_t>& l = m_aEquipos[ronda];
    for (int j = 0; j < m_aPartidos[ronda].GetNum() && 2 * j + 1 < l.GetNum(); ++j) {
        CPartido& p = m_aPartidos[ronda][j];
        const uint16_t a = l[2 * j], b = l[2 * j + 1];
        const bool primeroEnCasa = JuegaEnCasaPrimero(a, b);
        p.m_nLocal = primeroEnCasa ? a : b;
        p.m_nVisitante = primeroEnCasa ? b : a;
        p.m_nEstadio = final ? EstadioFinal() : Entorno::EstadioDeEquipo(p.m_nLocal);
    }
}

void CCopaNacional::MostrarSorteo(int ronda)
{
    CDatosSorteo datos;
    datos.m_nCompeticion = GetId();
    datos.m_nEquipos = m_aEquipos[ronda].GetNum();
    datos.m_pIda = m_aPartidos[ronda].GetDatos();
    datos.m_bSoloIda = true;
    PantallasComp::PresentarSorteo(datos, GetTextoNombre(), NombreRonda(ronda));
}

// Runs in the prepare pass and does nothing once the round is drawn. It first makes room for
// human-managed clubs left out of the entrants, then adds them and fills and pairs the round.
void CCopaNacional::SortearPrimeraRonda(const CNXDate&)
{
    if (!PrimeraRondaPorSortear(1))
        return;
    const int hF = HumanosFuera(m_BomboPrimera, m_BomboEntrantes.GetNum(), kNumEntrantes);
    // The first pool's missing humans count as occupied places here, so that both counts share one
    // limit.
    const int hS = HumanosFuera(m_BomboSegunda, m_BomboEntrantes.GetNum() + hF, kNumEntrantes);
    // Computer-managed entrants make room; with none left to remove the draw goes on as it is.
    while (m_BomboEntrantes.GetNum() + hF + hS > kNumEntrantes && HayEntranteQuitable()) {
        // A random entrant is tried and may survive: one from the second pool is removed about
        // half the time, any other about one time in four. The loop keeps trying until there is
        // room, so second-division clubs tend to make way first.
        const uint16_t t = m_BomboEntrantes.GetId(Entorno::Azar(m_BomboEntrantes.GetNum()));
        if (EsHumano(t) || t == 0)
            continue;
        bool queda;
        if (m_BomboPrimera.Contiene(t))
            queda = Porcentaje() < 75;
        else if (m_BomboSegunda.Contiene(t))
            queda = Porcentaje() < 50;
        else
            queda = Porcentaje() < 75;
        if (!queda)
            m_BomboEntrantes.Quitar(t);
    }
    // First-pool humans are added before second-pool ones, so they come first if the places run
    // out.
    for (const CBombo* b : {&m_BomboPrimera, &m_BomboSegunda})
        for (uint16_t t : b->GetIds())
            if (EsHumano(t) && !m_BomboEntrantes.Contiene(t) && m_BomboEntrantes.GetNum() + 1 <= kNumEntrantes)
                m_BomboEntrantes.Anadir(t);
    CLista<uint16_t>& l = m_aEquipos[1];
    // The entrants are copied in the pool's own order with no shuffle, and EmparejarRonda then
    // pairs neighbours.
    for (int i = 0; i < l.GetNum(); ++i)
        l[i] = m_BomboEntrantes.GetId(i);
    EmparejarRonda(1, false);
    MostrarSorteo(1);
    // Setting the phase is what opens the round to JugarRondaFecha and, later, round 2 to its
    // draw.
    m_nFase = 1;
}

// Draws an intermediate round. The first round and the final are refused because they have their
// own draws. Shuffling must come before pairing, since the pairs are taken from neighbouring
// places.
void CCopaNacional::SortearRonda(int r, const CNXDate& fecha)
{
    if (r <= PrimeraRonda() || r > 4 || !RondaPorSortear(r, fecha))
        return;
    BarajarRonda(r);
    EmparejarRondaSorteada(r, false);
    MostrarSorteo(r);
    m_nFase = r;
}

// Like the other draws but with the final's venue and without the draw screen.
void CCopaNacional::SortearFinal(const CNXDate& fecha)
{
    if (!RondaPorSortear(5, fecha))
        return;
    BarajarRonda(5);
    EmparejarRondaSorteada(5, true);
    m_nFase = 5;
}

// Settles who gets the cup's European place, once the final is decided. It answers true only when
// a tie-breaker match was handled on this date. While another competition it depends on is
// undecided it answers false, and CerrarFecha asks again on the next pass.
bool CCopaNacional::DecidirPlazaEuropea(const CNXDate& fecha, bool preparar)
{
    auto* primera = dynamic_cast<CLigaBase*>(Entorno::Competicion(IdPrimera()));
    if (!primera)
        return false;
    // The champions' cup, when it is played, must have its champion first.
    uint16_t campeonEuropa = 0;
    CListaCompeticiones* lista = Entorno::Competiciones();
    CCompeticion* europa = Entorno::Competicion(IdComp::kCopaEuropa);
    if (europa && !(lista && lista->CopaEuropaInactiva(europa))) {
        campeonEuropa = europa->GetCampeon();
        if (!campeonEuropa)
            return false;
    }
    // The first two champions' places of the first division must be known, or a finalist could be
    // given this place and then also earn one of those.
    if (!primera->GetPlazaCampeones(0) || !primera->GetPlazaCampeones(1))
        return false;
    // The test on t keeps an empty club from matching a place that is still 0, such as the third
    // one or the European champion when that cup is not played.
    auto tienePlaza = [&](uint16_t t) {
        return t && (t == campeonEuropa || t == primera->GetPlazaCampeones(0) || t == primera->GetPlazaCampeones(1) ||
                     t == primera->GetPlazaCampeones(2));
    };
    // A finalist taking the place ends the matter, and no tie-breaker is needed.
    if (PlazaDeFinalista(tienePlaza))
        return false;
    return JugarDesempatePlaza(primera, fecha, preparar);
}

// Plays the match for the European place between the beaten semi-finalists. The prepare pass
// creates it once; later passes act only on its date.
bool CCopaNacional::JugarDesempatePlaza(CCompeticion* sede, const CNXDate& fecha, bool preparar)
{
    if (preparar && !m_pDesempate) {
        // The beaten semi-finalists are the clubs of round 4 that do not appear in round 5. A
        // missing one leaves 0 in its place, which is treated as a walkover below.
        uint16_t semis[2] = {};
        int n = 0;
        for (uint16_t t : m_aEquipos[4])
            if (t && m_aEquipos[5].Buscar(t) < 0 && n < 2)
                semis[n++] = t;
        m_pDesempate =
            CLigaBase::CrearDesempate(semis[0], semis[1], sede, kAforoDesempate, fecha, CNXDate(), m_FechaDesempate);
    }
    if (!m_pDesempate || !(m_FechaDesempate == fecha))
        return false;
    CPartido& p = *m_pDesempate;
    if (preparar)
        PrepararDesempateCopa(p);
    if (!EliminatoriaUnica::LadoVacio(p))
        p.Jugar(true, preparar, 3);
    // An empty side is a walkover.
    if (!preparar)
        m_nPlazaEuropa = EliminatoriaUnica::GanaLocal(p) ? p.m_nLocal : p.m_nVisitante;
    return true;
}

// Called twice for a date, to prepare and then to play. Draws belong to the prepare pass and come
// before the matches, so a round drawn today can already be prepared. JugarRondaFecha runs before
// CerrarFecha because it is evaluated as its argument, so a champion found today is seen at once.
bool CCopaNacional::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    const int r0 = PrimeraRonda();
    if (bSoloPreparar) {
        SortearPrimeraRonda(fecha);
        // Trying the rounds in ascending order is harmless: RondaPorSortear lets through only the
        // one that follows the current phase.
        for (int r = r0 + 1; r <= 4; ++r)
            SortearRonda(r, fecha);
        SortearFinal(fecha);
    }
    return CerrarFecha(fecha, bSoloPreparar, JugarRondaFecha(fecha, bSoloPreparar, r0, BitsRondas()));
}

const uint32_t* CCopaNacional::BitsRondas() const
{
    // Indexed by round number. The table is static, so the returned pointer stays valid after the
    // call.
    static constexpr uint32_t kBitsRonda[kNumRondas] = {0, 0x280, 0, 0x800, 0x1000, 0x2000};
    return kBitsRonda;
}

// Prepares or plays the current round's ties dated `fecha` and, in the play pass, sends winners
// on. Any table given as `bitsRonda` needs an entry for each round from `primeraRonda` to 5. The
// answer tells whether some tie was handled.
bool CCopaNacional::JugarRondaFecha(const CNXDate& fecha, bool bSoloPreparar, int primeraRonda,
                                    const uint32_t* bitsRonda)
{
    bool hecho = false;
    if (m_nFase >= primeraRonda && m_nFase <= 5) {
        const int r = m_nFase;
        // The check for a postponed day comes before any tie is touched. It receives the next
        // round's dates as well, or null for the last round.
        if (bSoloPreparar &&
            AplazarDiaDeEliminatorias(fecha, m_aPartidos[r], m_aFechas[r], r + 1 < kNumRondas ? &m_aFechas[r + 1] : nullptr, *this))
            return false;
        for (int j = 0; j < m_aPartidos[r].GetNum() && j < m_aFechas[r].GetNum(); ++j) {
            CPartido& p = m_aPartidos[r][j];
            // The play pass takes every result of the date (a match may have been settled in the
            // prepare pass); a winner already sent on is not sent twice.
            if (!(m_aFechas[r][j] == fecha) || (bSoloPreparar && p.m_bJugado))
                continue;
            if (bSoloPreparar)
                EliminatoriaUnica::Preparar(p, r > 3, bitsRonda[r]);
            // A tie with an empty side is a walkover; one with two empty sides sends no one on.
            if (!EliminatoriaUnica::LadoVacio(p) && !(p.m_bJugado && !bSoloPreparar))
                p.Jugar(true, bSoloPreparar, 3);
            hecho = true;
            if (bSoloPreparar)
                continue;
            // Reached in the play pass also for ties that were settled while preparing, so their
            // winners are not lost.
            const auto [ganador, perdedor] = EliminatoriaUnica::Resolver(p);
            if (r == 5) {
                m_nCampeon = ganador;
                m_nSubcampeon = perdedor;
                PantallasComp::MostrarPantallaCompeticion(IdCompeticionActual(), m_nCampeon);
                m_nFase = kFaseTerminada;
                // The final is a single tie, and leaving here also keeps the code below from
                // looking for a round after it.
                break;
            }
            // Winners take the first empty place of the next round. With several ties on one date
            // they line up in tie order, which the next draw shuffles.
            if (ganador && m_aEquipos[r + 1].Buscar(ganador) < 0) {
                CLista<uint16_t>& siguiente = m_aEquipos[r + 1];
                for (uint16_t& t : siguiente)
                    if (t == 0) {
                        t = ganador;
                        break;
                    }
            }
        }
    }
    return hecho;
}

bool CCopaNacional::CerrarFecha(const CNXDate& fecha, bool bSoloPreparar, bool hecho)
{
    // The call stands before `|| hecho` so that it is made even when a tie was already handled
    // today. On the day of the final the play pass can give the place to a finalist, but a
    // tie-breaker is not created before a prepare pass.
    if (m_nCampeon && m_nSubcampeon && m_nPlazaEuropa == 0)
        hecho = DecidirPlazaEuropea(fecha, bSoloPreparar) || hecho;
    if (m_nCampeon && m_nSubcampeon)
        m_nFase = kFaseTerminada;
    return hecho;
}

// ---- Season ----

bool CCopaNacional::EstaLista()
{
    CBombo primera, segunda, vacio;
    LlenarBombo(primera, PrimeraDefecto());
    LlenarBombo(segunda, SegundaDefecto());
    ElegirParticipantes(primera, segunda, vacio);
    PonerFechasRondas();
    return true;
}

// The change of season takes two passes. The first hands the European place to the first division,
// before the second clears it through Reiniciar. The pointer left in `ppTraspaso` is the sign that
// the first pass succeeded, and the second does nothing without it.
bool CCopaNacional::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        *ppTraspaso = nullptr;
        auto* primera = dynamic_cast<CLigaBase*>(Entorno::Competicion(IdPrimera()));
        if (!primera)
            return false;
        // The cup's place goes to the first division for the cups that are in the game.
        primera->SetClasificadoEuropa(3, m_nPlazaEuropa);
        *ppTraspaso = this;
        return true;
    }
    return EmpezarConDivisiones(ppTraspaso);
}

void CCopaNacional::AnadirABombo(CBombo& bombo, const uint16_t* ids, int n) const
{
    const bool filtrar = FiltraBombos();
    for (int i = 0; i < n; ++i)
        if (filtrar)
            bombo.Anadir(ids[i]);
        else
            bombo.AnadirSinFiltro(ids[i]);
}

// The id list ends with a 0. A null list gives an empty pool.
void CCopaNacional::LlenarBombo(CBombo& bombo, const uint16_t* ids) const
{
    bombo.Vaciar();
    int n = 0;
    while (ids && ids[n])
        ++n;
    AnadirABombo(bombo, ids, n);
}

// Second pass: fills the two division pools from the final league tables and starts the new cup.
// It gives up, with the cup unchanged, if either division is absent or not loaded.
bool CCopaNacional::EmpezarConDivisiones(void** ppTraspaso)
{
    const bool hay = *ppTraspaso != nullptr;
    *ppTraspaso = nullptr;
    if (!hay)
        return false;
    CListaCompeticiones* lista = Entorno::Competiciones();
    auto* primera = dynamic_cast<CLigaBase*>(Entorno::Competicion(IdPrimera()));
    auto* segunda = dynamic_cast<CLigaBase*>(Entorno::Competicion(IdSegunda()));
    if (!lista || !primera || !segunda || !lista->EstaCargada(IdPrimera()) || !lista->EstaCargada(IdSegunda()))
        return false;
    CListaIdsEquipo orden;
    CBombo bPrimera, bSegunda, vacio;
    for (auto [division, bombo] : {std::pair{primera, &bPrimera}, std::pair{segunda, &bSegunda}}) {
        // Matchdays count from 0, so a league of 38 is asked for the order after matchday 37.
        division->GetOrdenJornada(orden, division->GetNumJornadasLiga() - 1);
        AnadirABombo(*bombo, orden.GetDatos(), orden.GetNum());
    }
    // The order matters: Reiniciar clears m_bValidos, ElegirParticipantes sets it and clears the
    // dates, and the dates are written last.
    Reiniciar(m_nNumeroFichero);
    ElegirParticipantes(bPrimera, bSegunda, vacio);
    PonerFechasRondas();
    return true;
}

// ---- Queries ----

char* CCopaNacional::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    for (int r = 1; r < kNumRondas; ++r)
        if (m_aFechas[r].Buscar(fecha) >= 0)
            if (char* hecho = MiembrosComunes::CopiarTexto(NombreRonda(r), buffer, tam))
                return hecho;
    if (m_pDesempate && m_FechaDesempate == fecha)
        return MiembrosComunes::CopiarTexto(tx_comp::TX_DESEMPATE, buffer, tam);
    return nullptr;
}

// Looks first for a drawn tie, then for a club waiting in a round not yet paired, then for the
// tie-breaker. Callers must allow for true with a null match: the club is due to play that day but
// has no opponent yet.
bool CCopaNacional::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    for (int r = PrimeraRonda(); r < kNumRondas; ++r)
        for (int j = 0; j < m_aPartidos[r].GetNum() && j < m_aFechas[r].GetNum(); ++j)
            if (m_aFechas[r][j] == fecha && JuegaPartidoLiga(m_aPartidos[r][j], equipo)) {
                if (!DescribirFecha(0, fecha, texto, tam))
                    return false;
                pPartido = &m_aPartidos[r][j];
                return true;
            }
    // Place j belongs to tie j / 2, so a club at place 5 is checked against the date at index 2.
    for (int r = PrimeraRonda(); r < kNumRondas; ++r)
        for (int j = 0; j < m_aEquipos[r].GetNum(); ++j)
            if (equipo && m_aEquipos[r][j] == equipo && j / 2 < m_aFechas[r].GetNum() && m_aFechas[r][j / 2] == fecha) {
                pPartido = nullptr;
                return DescribirFecha(0, fecha, texto, tam) != nullptr;
            }
    if (m_pDesempate && m_FechaDesempate == fecha && JuegaPartidoLiga(*m_pDesempate, equipo)) {
        if (!DescribirFecha(0, fecha, texto, tam))
            return false;
        pPartido = m_pDesempate;
        return true;
    }
    return false;
}

// The same three searches as BuscarPartido, without the match or the text.
bool CCopaNacional::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    for (int r = PrimeraRonda(); r < kNumRondas; ++r) {
        for (int j = 0; j < m_aPartidos[r].GetNum() && j < m_aFechas[r].GetNum(); ++j)
            if (m_aFechas[r][j] == fecha && JuegaPartidoLiga(m_aPartidos[r][j], equipo))
                return true;
        for (int j = 0; j < m_aEquipos[r].GetNum(); ++j)
            if (equipo && m_aEquipos[r][j] == equipo && j / 2 < m_aFechas[r].GetNum() && m_aFechas[r][j / 2] == fecha)
                return true;
    }
    return m_pDesempate && m_FechaDesempate == fecha && JuegaPartidoLiga(*m_pDesempate, equipo);
}

bool CCopaNacional::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    return AlgunoJuegaDesde(PrimeraRonda(), fecha, equipos);
}

// TienePartido for a set of clubs at once, starting from a given round. Clubs waiting for a draw
// count as playing on the date of their place.
bool CCopaNacional::AlgunoJuegaDesde(int primeraRonda, const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    auto juega = [&](const CPartido& p) { return equipos.Contiene(p.m_nLocal) || equipos.Contiene(p.m_nVisitante); };
    for (int r = primeraRonda; r < kNumRondas; ++r) {
        for (int j = 0; j < m_aPartidos[r].GetNum() && j < m_aFechas[r].GetNum(); ++j)
            if (m_aFechas[r][j] == fecha && juega(m_aPartidos[r][j]))
                return true;
        for (int j = 0; j < m_aEquipos[r].GetNum(); ++j)
            if (equipos.Contiene(m_aEquipos[r][j]) && j / 2 < m_aFechas[r].GetNum() && m_aFechas[r][j / 2] == fecha)
                return true;
    }
    return m_pDesempate && m_FechaDesempate == fecha && juega(*m_pDesempate);
}

int CCopaNacional::GetNumEquipos()
{
    return m_BomboEntrantes.GetNum();
}

uint16_t CCopaNacional::GetEquipo(int indice)
{
    const int n = m_BomboEntrantes.GetNum();
    if (indice < 0 || n == 0)
        return 0;
    // An index past the end gives the last entrant instead of 0; a negative one or an empty pool
    // gives 0.
    return m_BomboEntrantes.GetId(indice >= n ? n - 1 : indice);
}

bool CCopaNacional::EsParticipante(uint32_t equipo)
{
    // The range is checked before the cast, because 65537 would otherwise be cut to club 1. Clubs
    // already knocked out still count as participants.
    return equipo != 0 && equipo <= 0xFFFF && m_BomboEntrantes.Contiene(static_cast<uint16_t>(equipo));
}

int CCopaNacional::GetNumFechas()
{
    int n = 0;
    for (const CLista<CNXDate>& l : m_aFechas)
        n += l.GetNum();
    return n;
}

// The index runs through the rounds one after another, starting with round 0 and its 32 dates:
// index 32 is the first date of round 1 and index 48 the first of round 2.
const CNXDate* CCopaNacional::GetFecha(int indice)
{
    if (indice < 0)
        return nullptr;
    for (CLista<CNXDate>& l : m_aFechas) {
        if (indice < l.GetNum())
            return &l[indice];
        indice -= l.GetNum();
    }
    return nullptr;
}

// A cleared date has year 0, which here means that none has been taken yet. The tie-breaker counts
// if it is earlier.
CNXDate& CCopaNacional::GetPrimeraFecha(CNXDate& fecha)
{
    fecha.Clear();
    for (const CNXDate& d : m_aFechas[PrimeraRonda()])
        if (fecha.GetYear() == 0 || d < fecha)
            fecha = d;
    if (m_pDesempate && m_FechaDesempate < fecha)
        fecha = m_FechaDesempate;
    return fecha;
}

CNXDate& CCopaNacional::GetUltimaFecha(CNXDate& fecha)
{
    fecha.Clear();
    // The final has one tie, so this takes its only date. The tie-breaker replaces it when it is
    // later.
    for (const CNXDate& d : m_aFechas[5])
        if (fecha.GetYear() == 0 || d < fecha)
            fecha = d;
    if (m_pDesempate && fecha < m_FechaDesempate)
        fecha = m_FechaDesempate;
    return fecha;
}

// Gives 0 for the champion and otherwise 6 minus the furthest round reached: 1 for the final, 2
// for the semi-finals, 5 for round 1. These are the levels that GetTextoNivel names; -1 means that
// the club is not in the cup.
int CCopaNacional::GetPuestoActual(uint32_t equipo)
{
    const int r0 = PrimeraRonda();
    if (!EsParticipante(equipo))
        return -1;
    if (m_nFase == kFaseTerminada && equipo == m_nCampeon)
        return 0;
    // The phase is a round number only while rounds are being played, so the two special phases
    // are mapped to the first round and to the final.
    const int desde = m_nFase == kFaseSinSortear ? r0 : (m_nFase == kFaseTerminada ? 5 : m_nFase);
    for (int r = desde; r >= r0; --r)
        if (m_aEquipos[r].Buscar(static_cast<uint16_t>(equipo)) >= 0)
            return 6 - r;
    return 6 - r0;
}

const char* CCopaNacional::GetTextoNivel(int nivel)
{
    // The table holds the addresses of the text pointers, not the texts, so the text is read at
    // the time of the call.
    static const char* const* const kNivelesCopaNac[] = {&tx_comp::TX_OBJ0,        &tx_comp::TX_OBJ1,
                                                         &tx_comp::TX_OBJ2,        &tx_comp::TX_OBJCUARTOS,
                                                         &tx_comp::TX_OBJOCTAVOS,  &tx_comp::TX_OBJDIECISEIS,
                                                         &tx_comp::TX_OBJTREINTAYDOS};
    return nivel >= 0 && nivel < 7 ? *kNivelesCopaNac[nivel] : nullptr;
}

int CCopaNacional::Estadistica(uint32_t equipo, int tipo)
{
    if (!EsParticipante(equipo))
        return 0;
    int n = 0;
    for (int r = 1; r < kNumRondas; ++r) {
        // If ties and dates disagree in number the round is not set up, and the whole figure is
        // given as 0.
        if (m_aPartidos[r].GetNum() != m_aFechas[r].GetNum())
            return 0;
        for (const CPartido& p : m_aPartidos[r]) {
            // Walkovers are left out, as they have no match figures to add.
            if (!p.m_bJugado || !JuegaPartidoLiga(p, equipo) || !p.m_nLocal || !p.m_nVisitante)
                continue;
            n += MiembrosComunes::FiguraPartido(p, p.m_nLocal == equipo, tipo);
        }
    }
    return n;
}

// Counts the rounds after the first in which the club appears. With round 1 as the first, both
// finalists get 4, so the champion is not told apart here.
int CCopaNacional::GetRondasSuperadas(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return -1;
    int n = 0;
    for (int r = PrimeraRonda() + 1; r < kNumRondas; ++r)
        n += m_aEquipos[r].Buscar(static_cast<uint16_t>(equipo)) >= 0 ? 1 : 0;
    return n;
}

// The id under which bookings, sending-offs and the champion's screen are reported; the draw
// screen uses GetId instead.
int32_t CCopaNacional::IdCompeticionActual() const
{
    return IdEnJuego();
}

void CCopaNacional::AlAmonestar(CJugador* pJugador)
{
    MiembrosComunes::AnotarAmonestacion(pJugador, static_cast<uint32_t>(IdCompeticionActual()));
}

void CCopaNacional::AlExpulsar(CJugador* pJugador)
{
    // A sending-off carries the red-card ban.
    if (!pJugador)
        return;
    const uint32_t id = static_cast<uint32_t>(IdCompeticionActual());
    pJugador->PonerEstadoCompeticion(7, 2, id);
    pJugador->PonerEstadoCompeticion(2, 2, id);
}

void CCopaNacional::AlLesionar(CJugador*)
{
    // An injury never becomes a ban.
}

