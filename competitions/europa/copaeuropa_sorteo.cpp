// The champions' cup's draws: the qualifying rounds in list order, the two group stages with their
// country rules and fixed schedule, the quarter-finals, the semi-finals and the final's home side,
// and their display on the draw screen or to the online game.
#include <cstdio>

#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/idavuelta.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/europa/eliminatoriaseuropa.h"
#include "core/contexto.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/cadenas.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"

// Each draw is called with a date and leaves the fixtures alone unless the phase in m_nFase, that
// date and the state of the earlier round allow it. A draw that goes ahead turns the round's
// entrant list into matches, and for the two-leg rounds it sets the first legs before
// ReflejarVueltas handles the second. Group stages also build their table first and schedule from
// its order. The draw then moves m_nFase on, which stops it from being made twice and opens the
// way for the next one. The second group stage has a checking and redistribution step of its own,
// based on the first stage's matches.
const uint8_t CCopaEuropa::kCalendarioGrupo[kNumJornadas][2][2] = {
    {{1, 2}, {3, 0}}, {{0, 1}, {2, 3}}, {{1, 3}, {2, 0}}, {{3, 1}, {0, 2}}, {{0, 3}, {2, 1}}, {{1, 0}, {3, 2}},
};

namespace {

// A number below n from the run-time generator.
int AzarEuropa(int n)
{
    // The product is taken in 64 bits before the division, so it cannot overflow. With n = 4, a
    // random value of 16384 gives 65536 / 32768 = 2; the result stays below n as long as Rand
    // stays below 32768.
    return static_cast<int>(static_cast<int64_t>(n) * Entorno::Rand() / 32768);
}
}  // namespace

bool CCopaEuropa::TieneCero(int r) const
{
    for (uint16_t t : m_EntrantesRonda[r])
        if (t == 0)
            return true;
    // An empty list counts as having an unknown entrant, so the draws treat it like a list with a
    // zero in it.
    return m_EntrantesRonda[r].IsEmpty();
}

bool CCopaEuropa::RondaSorteada(int r) const
{
    // The waiting phase is excluded by name, so the comparison with r does not depend on where its
    // value lies among the rounds.
    return m_nFase != kFaseEspera && m_nFase >= r;
}

bool CCopaEuropa::RondaTerminada(int r) const
{
    // Only the round under way can be reported as finished. Once m_nFase has moved past r the
    // answer is false again, so callers ask before they change the phase.
    if (m_nFase != r)
        return false;
    // A match with an empty side or a club that does not exist does not hold the round up here.
    // The check on second legs below is stricter, as it wants each one marked as played whatever
    // its sides.
    for (const CPartido& p : m_PartidosRonda[r])
        if (p.m_nLocal && p.m_nVisitante && Entorno::ExisteEquipo(p.m_nLocal) && Entorno::ExisteEquipo(p.m_nVisitante) &&
            !p.m_bJugado)
            return false;
    // A two-leg round is over once its second legs have been settled (walkovers included).
    if (r != kLiguilla1 && r != kLiguilla2)
        for (int k = m_PartidosRonda[r].GetNum() / 2; k < m_PartidosRonda[r].GetNum(); ++k)
            if (!m_PartidosRonda[r][k].m_bJugado)
                return false;
    return true;
}

void CCopaEuropa::ReflejarVueltas(int r)
{
    // The draws write only the first half of the list, the first legs, so this has to run after
    // the pairing is complete.
    IdaVuelta::ReflejarVueltas(m_PartidosRonda[r]);
}

void CCopaEuropa::MostrarSorteo(const char* subtitulo, int ronda, bool grupos)
{
    // The data holds pointers into the cup's own table and matches, not copies, so the draw must
    // have filled them before it calls this.
    CDatosSorteo datos;
    datos.m_nCompeticion = kId;
    if (grupos) {
        const CLiguilla& liguilla = ronda == kLiguilla1 ? m_Liguilla1 : m_Liguilla2;
        datos.m_nEquipos = liguilla.GetTamMatriz();
        datos.m_pGrupos = liguilla.GetMatriz();
    } else {
        datos.m_nEquipos = kTamEntrantes[ronda];
        datos.m_pIda = m_PartidosRonda[ronda].GetDatos();
        // Second legs start halfway through the list: with eight quarter-final matches, the first
        // legs are 0 to 3 and this points at match 4.
        datos.m_pVuelta = m_PartidosRonda[ronda].GetDatos() + m_PartidosRonda[ronda].GetNum() / 2;
    }
    PantallasComp::PresentarSorteo(datos, GetTextoNombre(), subtitulo);
}

void CCopaEuropa::SortearRondaPrevia(const CNXDate& fecha)
{
    if (m_nFase != kFaseEspera || !(fecha == m_FechasIda[kRondaPrevia]))
        return;
    CLista<CPartido>& partidos = m_PartidosRonda[kRondaPrevia];
    CListaIds& l = m_EntrantesRonda[kRondaPrevia];
    EliminatoriasEuropa::DejarPlazaUnica(l);
    // Neighbours in the list meet: places 0 and 1 form tie 0, places 2 and 3 form tie 1. The
    // second condition stops before a tie whose visitor would lie beyond the end of a short list.
    for (int i = 0; i < partidos.GetNum() / 2 && 2 * i + 1 < l.GetNum(); ++i) {
        partidos[i].m_nLocal = l[2 * i];
        partidos[i].m_nVisitante = l[2 * i + 1];
    }
    ReflejarVueltas(kRondaPrevia);
    m_nFase = kRondaPrevia;
}

void CCopaEuropa::AnadirEntrantesSegundaRonda()
{
    CListaIds& l = m_EntrantesRonda[kSegundaRonda];
    // Places 0 to 13 are not touched here; the clubs that enter directly go from place 14 on, and
    // those beyond the end of the list are dropped.
    constexpr int kDesde = 14;
    for (int i = 0; i < m_IdsSegundaRonda.GetNum() && kDesde + i < l.GetNum(); ++i)
        l[kDesde + i] = m_IdsSegundaRonda[i];
}

void CCopaEuropa::SortearSegundaRonda(const CNXDate& fecha)
{
    // This comes before the date and phase checks, so the direct entrants are written on every
    // call and TieneCero below already sees them.
    AnadirEntrantesSegundaRonda();
    if (RondaSorteada(kSegundaRonda) || !(fecha == m_FechasIda[kSegundaRonda]))
        return;
    // Unknown clubs delay the draw only while the preliminary round is unfinished. A list without
    // zeros needs no such wait.
    if (TieneCero(kSegundaRonda) && !RondaTerminada(kRondaPrevia))
        return;
    CLista<CPartido>& partidos = m_PartidosRonda[kSegundaRonda];
    CListaIds& l = m_EntrantesRonda[kSegundaRonda];
    EliminatoriasEuropa::DejarPlazaUnica(l);
    // The first half of the list hosts the second half: place 0 receives place 16 and place 15
    // receives place 31.
    for (int i = 0; i < partidos.GetNum() / 2; ++i) {
        partidos[i].m_nLocal = l[i];
        partidos[i].m_nVisitante = l[i + 16];
    }
    ReflejarVueltas(kSegundaRonda);
    MostrarSorteo(tx_comp_eu::TEXTO_SORTEO_RONDA2, kSegundaRonda, false);
    m_nFase = kSegundaRonda;
}

void CCopaEuropa::ProgramarGrupos(int etapa, CLiguilla& liguilla)
{
    CLista<CPartido>& partidos = m_PartidosRonda[etapa];
    for (int g = 0; g < liguilla.GetNumGrupos(); ++g) {
        const CListaEntradas* grupo = liguilla.GetGrupo(g);
        // Starting from zeros gives a group with fewer than four entries empty sides in its
        // fixtures.
        uint16_t t[4] = {};
        for (int i = 0; i < 4 && i < grupo->GetNum(); ++i)
            t[i] = (*grupo)[i].m_nEquipo;
        for (int j = 0; j < kNumJornadas; ++j)
            for (int m = 0; m < 2; ++m) {
                // Each group owns twelve consecutive matches, two per matchday. Group 2, matchday
                // 3, second match is 24 + 6 + 1 = 31. GrupoPrimeraEuropa relies on this layout.
                const int k = 12 * g + 2 * j + m;
                if (k >= partidos.GetNum())
                    continue;
                CPartido& p = partidos[k];
                // The schedule's numbers are positions in the group's table, so on matchday 0
                // position 1 hosts 2 and position 3 hosts 0. Over the six matchdays each pair
                // meets twice, once at each ground.
                p.m_nLocal = t[kCalendarioGrupo[j][m][0]];
                p.m_nVisitante = t[kCalendarioGrupo[j][m][1]];
                p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
            }
    }
}

void CCopaEuropa::SortearLiguilla(const CNXDate& fecha)
{
    // The draw takes place on the first matchday itself, and only if the second round's return
    // date is already past.
    if (m_nFase != kSegundaRonda || !(fecha == m_FechasLiguilla1[0]) || !(m_FechasVuelta[kSegundaRonda] < fecha))
        return;
    CListaIds& l = m_EntrantesRonda[kLiguilla1];
    // The first 16 places must all be known, or the second round must be over, in which case its
    // gaps are accepted.
    bool conocidos = true;
    for (int i = 0; i < 16; ++i)
        conocidos = conocidos && l[i] != 0;
    if (!conocidos && !RondaTerminada(kSegundaRonda))
        return;
    // Exactly 15 direct entrants leave one place to fill. The result is appended even when it is
    // 0, so the count becomes 16 and a later call does not add another; only a real club goes into
    // the index.
    if (m_IdsLiguilla.GetNum() == 15) {
        const uint16_t equipo = PlazaNoEntrada(27);
        m_IdsLiguilla.Anadir(equipo);
        if (equipo)
            m_indice.SetValor(equipo, 1);
    }
    // Places 16 to 31 are rewritten from the direct entrants, with 0 where that list is short.
    for (int i = 0; i < 16; ++i)
        l[16 + i] = i < m_IdsLiguilla.GetNum() ? m_IdsLiguilla[i] : 0;
    EliminatoriasEuropa::DejarPlazaUnica(l);
    m_Liguilla1.Vaciar();
    // Each group takes four consecutive places, so group 2 gets places 8 to 11. The list must
    // already be free of repeated clubs at this point.
    for (int g = 0; g < 8; ++g) {
        CListaEntradas* grupo = m_Liguilla1.AnadirGrupo();
        for (int i = 0; i < 4; ++i)
            *grupo->Anadir() = CEntradaLiguilla(l[4 * g + i]);
    }
    // Sorting comes before scheduling because ProgramarGrupos reads clubs by their position in the
    // table.
    m_Liguilla1.Ordenar();
    ProgramarGrupos(kLiguilla1, m_Liguilla1);
    m_nFase = kLiguilla1;
    MostrarSorteo(tx_comp::TX_LIGUILLA1, kLiguilla1, true);
}

void CCopaEuropa::SortearSegundaLiguilla(const CNXDate& fecha)
{
    if (m_nFase != kLiguilla1 || !(fecha == m_FechasLiguilla2[0]) || !(m_FechasLiguilla1[kNumJornadas - 1] < fecha))
        return;
    if (TieneCero(kLiguilla2) && !RondaTerminada(kLiguilla1))
        return;
    const CListaIds& l = m_EntrantesRonda[kLiguilla2];
    m_Liguilla2.Vaciar();
    for (int g = 0; g < 4; ++g) {
        CListaEntradas* grupo = m_Liguilla2.AnadirGrupo();
        for (int i = 0; i < 4; ++i) {
            const int plaza = 4 * g + i;
            const uint16_t t = l[plaza];
            // The key repeats after eight places: places 0 to 7 get 0 to 7, and so do places 8 to
            // 15. Place 13, in group 3, gets key 5.
            grupo->Anadir()->Poner(t, static_cast<uint16_t>(Entorno::PaisDeEquipo(t)), static_cast<uint32_t>(plaza % 8), 0);
        }
    }
    m_Liguilla2.Ordenar();
    // Groups that already respect the rules are kept as they are. Any redistribution has to happen
    // before the fixtures are written, or these would name clubs of other groups.
    if (!SegundaLiguillaValida())
        RepartirSegundaLiguilla();
    ProgramarGrupos(kLiguilla2, m_Liguilla2);
    m_nFase = kLiguilla2;
    MostrarSorteo(tx_comp_eu::TEXTO_LIGUILLA2, kLiguilla2, true);
}

namespace {
// The first-stage group (0 to 7) whose first two matches hold the club; -1 when none does.
int GrupoPrimeraEuropa(const CLista<CPartido>& partidos, uint16_t equipo)
{
    // The two matches of the first matchday name all four clubs of a group, so they are enough to
    // find it; for group 3 they are matches 36 and 37.
    for (int g = 0; g < 8; ++g)
        for (int m = 0; m < 2 && 12 * g + m < partidos.GetNum(); ++m) {
            const CPartido& p = partidos[12 * g + m];
            if (equipo && (p.m_nLocal == equipo || p.m_nVisitante == equipo))
                return g;
        }
    return -1;
}

// Two clubs of one country, or of one first-stage group.
bool ChocanEuropa(const CLista<CPartido>& partidos, uint16_t a, uint16_t b)
{
    // Empty places, and a club compared with itself, never clash.
    if (!a || !b || a == b)
        return false;
    if (Entorno::PaisDeEquipo(a) == Entorno::PaisDeEquipo(b))
        return true;
    const int ga = GrupoPrimeraEuropa(partidos, a);
    // The test for ga >= 0 matters because two clubs found in no group would both give -1 and look
    // like group mates.
    return ga >= 0 && ga == GrupoPrimeraEuropa(partidos, b);
}
}  // namespace

int CCopaEuropa::GrupoPrimeraLiguilla(uint16_t equipo) const
{
    const int g = GrupoPrimeraEuropa(m_PartidosRonda[kLiguilla1], equipo);
    // A club found in no group gives 0, the same answer as a club of group 0.
    return g < 0 ? 0 : g;
}

bool CCopaEuropa::ChocaConGrupo(uint16_t equipo, const uint16_t grupo[4], int desde, int hasta) const
{
    // The range excludes hasta, so 0 to 3 checks the first three places and leaves the fourth out,
    // as the swap in ColocarEnGrupo needs.
    for (int i = desde; i < hasta && i < 4; ++i)
        if (ChocanEuropa(m_PartidosRonda[kLiguilla1], equipo, grupo[i]))
            return true;
    return false;
}

bool CCopaEuropa::SegundaLiguillaValida() const
{
    for (int g = 0; g < m_Liguilla2.GetNumGrupos(); ++g) {
        const CListaEntradas& grupo = *m_Liguilla2.GetGrupo(g);
        // Each pair is compared once, six pairs in a full group, and one clash rejects the whole
        // distribution.
        for (int a = 0; a < grupo.GetNum(); ++a)
            for (int b = a + 1; b < grupo.GetNum(); ++b) {
                const uint16_t x = grupo[a].m_nEquipo, y = grupo[b].m_nEquipo;
                if (ChocanEuropa(m_PartidosRonda[kLiguilla1], x, y))
                    return false;
            }
    }
    return true;
}

bool CCopaEuropa::ColocarEnGrupo(uint16_t equipo, uint16_t grupos[4][4], bool restrictivo) const
{
    // Groups fill from the front and never get gaps, so a club in place 3 means a full group; the
    // swap below relies on that.
    auto ocupados = [&](int g) {
        int n = 0;
        for (int i = 0; i < 4; ++i)
            n += grupos[g][i] ? 1 : 0;
        return n;
    };
    int mejor = -1;
    for (int g = 0; g < 4; ++g) {
        if (ocupados(g) == 4 || (restrictivo && ChocaConGrupo(equipo, grupos[g], 0, 4)))
            continue;
        // The emptiest suitable group wins, and the strict comparison leaves ties with the lowest
        // number: sizes 2, 1, 1, 3 choose group 1.
        if (mejor < 0 || ocupados(g) < ocupados(mejor))
            mejor = g;
    }
    if (mejor >= 0) {
        for (int i = 0; i < 4; ++i)
            if (!grupos[mejor][i]) {
                grupos[mejor][i] = equipo;
                break;
            }
        return true;
    }
    // Without the country and group rules, the search above fails only when all four groups are
    // full, and a swap could not help then.
    if (!restrictivo)
        return false;
    // A swap: the fourth team of a group that suits the newcomer moves to a group with room where it
    // clashes with nobody, and the newcomer takes its place.
    for (int g = 0; g < 4; ++g) {
        // Only the first three clubs are compared with the newcomer, since the fourth is the one
        // that would leave.
        if (!grupos[g][3] || ChocaConGrupo(equipo, grupos[g], 0, 3))
            continue;
        const uint16_t cuarto = grupos[g][3];
        for (int h = 0; h < 4; ++h) {
            if (h == g || grupos[h][3] || ChocaConGrupo(cuarto, grupos[h], 0, 4))
                continue;
            for (int i = 0; i < 4; ++i)
                if (!grupos[h][i]) {
                    grupos[h][i] = cuarto;
                    break;
                }
            // The fourth club already has its new place here, so overwriting it loses nobody. If
            // no swap works, the groups are left unchanged.
            grupos[g][3] = equipo;
            return true;
        }
    }
    return false;
}

void CCopaEuropa::RepartirSegundaLiguilla()
{
    // The clubs group by group (an empty place takes no part), with their entries.
    CLista<CEntradaLiguilla> entradas;
    for (int g = 0; g < m_Liguilla2.GetNumGrupos(); ++g)
        for (const CEntradaLiguilla& e : *m_Liguilla2.GetGrupo(g))
            if (e.m_nEquipo)
                entradas.Anadir(e);
    uint16_t grupos[4][4] = {};
    // Countries in first-seen order with their clubs left to place.
    CLista<int> paises, cuentas;
    for (const CEntradaLiguilla& e : entradas) {
        const int pais = Entorno::PaisDeEquipo(e.m_nEquipo);
        const int i = paises.Buscar(pais);
        if (i < 0) {
            paises.Anadir(pais);
            cuentas.Anadir(1);
        } else {
            ++cuentas[i];
        }
    }
    while (!paises.IsEmpty()) {
        // The country with most clubs left goes first, while the groups still have room to keep
        // its clubs apart. Counts of 2, 3, 3 choose the second, as ties go to the country seen
        // first.
        int mayor = 0;
        for (int i = 1; i < paises.GetNum(); ++i)
            if (cuentas[i] > cuentas[mayor])
                mayor = i;
        const int pais = paises[mayor];
        // Both lists lose the same position, because a country and its count are matched by index.
        paises.RemoveAt(mayor);
        cuentas.RemoveAt(mayor);
        // Each club is first tried under the rules and, failing that, put wherever there is room.
        // There are 16 places for at most 16 clubs, so the second attempt finds one.
        for (const CEntradaLiguilla& e : entradas)
            if (Entorno::PaisDeEquipo(e.m_nEquipo) == pais && !ColocarEnGrupo(e.m_nEquipo, grupos, true))
                ColocarEnGrupo(e.m_nEquipo, grupos, false);
    }
    // Written back place by place, each club with its own entry.
    for (int g = 0; g < 4 && g < m_Liguilla2.GetNumGrupos(); ++g) {
        CListaEntradas& grupo = *m_Liguilla2.GetGrupo(g);
        // The group can be emptied because entradas holds its own copies of the entries.
        grupo.RemoveAll();
        for (int i = 0; i < 4; ++i) {
            CEntradaLiguilla* nueva = grupo.Anadir();
            // The place starts as an empty entry without a key and stays so if no club was
            // assigned to it.
            nueva->Poner(0, 0, CEntradaLiguilla::kSinClave, 0);
            for (const CEntradaLiguilla& e : entradas)
                if (grupos[g][i] && e.m_nEquipo == grupos[g][i])
                    *nueva = e;
        }
    }
}

void CCopaEuropa::SortearCuartos(const CNXDate& fecha)
{
    if (m_nFase != kLiguilla2 || !(fecha == m_FechasIda[kCuartos]) || !(m_FechasLiguilla2[kNumJornadas - 1] < fecha))
        return;
    if (TieneCero(kCuartos) && !RondaTerminada(kLiguilla2))
        return;
    const CListaIds& l = m_EntrantesRonda[kCuartos];
    // Places of the list in each side of the four ties; -1 free.
    int local[4] = {-1, -1, -1, -1}, visitante[4] = {-1, -1, -1, -1};
    // These two places (counted from 0) are drawn first, each into a tie with both sides still
    // free, so they cannot meet each other.
    for (int plaza : {6, 7}) {
        int tie;
        do
            tie = AzarEuropa(4);
        while (local[tie] >= 0 || visitante[tie] >= 0);
        if (Entorno::Rand() % 2 == 1)
            local[tie] = plaza;
        else
            visitante[tie] = plaza;
    }
    // Six clubs remain for six free sides, so the redraw always has a tie to find. The home side
    // is filled before the visiting one.
    for (int plaza = 0; plaza < 6; ++plaza) {
        int tie;
        do
            tie = AzarEuropa(4);
        while (local[tie] >= 0 && visitante[tie] >= 0);
        if (local[tie] < 0)
            local[tie] = plaza;
        else
            visitante[tie] = plaza;
    }
    CLista<CPartido>& partidos = m_PartidosRonda[kCuartos];
    for (int i = 0; i < 4; ++i) {
        // The group winners of places 7 and 8 play the first leg at home.
        if (visitante[i] >= 6) {
            // The other side is below 6, because places 6 and 7 are in different ties. A tie drawn
            // as 2 against 6 becomes 6 against 2.
            const int t = local[i];
            local[i] = visitante[i];
            visitante[i] = t;
        }
        partidos[i].m_nLocal = l[local[i]];
        partidos[i].m_nVisitante = l[visitante[i]];
    }
    ReflejarVueltas(kCuartos);
    MostrarSorteo(tx_comp::TX_1_4, kCuartos, false);
    m_nFase = kCuartos;
}

void CCopaEuropa::SortearSemifinales(const CNXDate& fecha)
{
    if (m_nFase != kCuartos || !(fecha == m_FechasIda[kSemifinales]) || !(m_FechasVuelta[kCuartos] < fecha))
        return;
    if (TieneCero(kSemifinales) && !RondaTerminada(kCuartos))
        return;
    const CListaIds& l = m_EntrantesRonda[kSemifinales];
    bool usada[4] = {};
    // Draws a place not used before, so the four calls below hand out each semi-finalist's place
    // once.
    auto sacar = [&] {
        int plaza;
        do
            plaza = AzarEuropa(4);
        while (usada[plaza]);
        usada[plaza] = true;
        return l[plaza];
    };
    CLista<CPartido>& partidos = m_PartidosRonda[kSemifinales];
    for (int i = 0; i < 2; ++i) {
        partidos[i].m_nLocal = 0;
        partidos[i].m_nVisitante = 0;
        partidos[i].m_nLocal = sacar();
        partidos[i].m_nVisitante = sacar();
    }
    ReflejarVueltas(kSemifinales);
    MostrarSorteo(tx_comp::TX_SEMI_MIN, kSemifinales, false);
    m_nFase = kSemifinales;
}

void CCopaEuropa::PrepararFinal(const CNXDate& fecha)
{
    // Unlike the draws, this does not ask for an exact date: any call after the semi-finals'
    // return date will do, once their matches are settled.
    if (m_nFase != kSemifinales || !(m_FechasVuelta[kSemifinales] < fecha))
        return;
    if (!RondaTerminada(kSemifinales))
        return;
    CPartido& p = m_PartidosRonda[kFinal][0];
    const CListaIds& l = m_EntrantesRonda[kFinal];
    p.m_nLocal = l[0];
    p.m_nVisitante = l[1];
    // An even chance decides which finalist counts as the home side.
    if (Entorno::Rand() % 2 == 1) {
        p.m_nLocal = l[1];
        p.m_nVisitante = l[0];
    }
    // The final has a fixed ground, whichever club is named as the home side.
    p.m_nEstadio = kEstadioFinal;
    m_nFase = kFinal;
}
