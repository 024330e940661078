// The UEFA cup through the season: the date operation, the rounds paired by place with their draw
// screens, the quarter-final and semi-final draws with theirs, the final, the notices and the prize money.
#include <cstdio>

#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/europa/copauefa.h"
#include "competitions/europa/eliminatoriaseuropa.h"
#include "competitions/idavuelta.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/puntodia.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/cadenas.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"

namespace {
constexpr int kMaxSorteosUEFA = 10000;  // draws of a tie before the first suitable one is taken

// The texts filed with each drawn match in the dated index, by round: first leg, second leg.
const char* const* const kTextoIndiceUEFA[CCopaUEFA::kNumRondas][2] = {
    {&tx_comp_eu::TEXTO_RONDA1_IDA, &tx_comp_eu::TEXTO_RONDA1_VUE},
    {&tx_comp_eu::TEXTO_RONDA2_IDA, &tx_comp_eu::TEXTO_RONDA2_VUE},
    {&tx_comp_eu::TEXTO_RONDA3_IDA, &tx_comp_eu::TEXTO_RONDA3_VUE},
    {&tx_comp_eu::TEXTO_RONDA4_IDA, &tx_comp_eu::TEXTO_RONDA4_VUE},
    {&tx_comp::TX_1_4_IDA, &tx_comp::TX_1_4_VUE},
    {&tx_comp::TX_SEMI_MIN_IDA, &tx_comp::TX_SEMI_MIN_VUE},
    {&tx_comp::TX_FINAL, &tx_comp::TX_FINAL},
};

// The draw screen's subtitle of each round paired by place (rounds 1 to 4).
const char* const* const kSorteoPorPlaza[4] = {&tx_comp::TX_RONDA1, &tx_comp::TX_RONDA2, &tx_comp::TX_RONDA3,
                                               &tx_comp::TX_RONDA4};

// Scales a random number to 0 up to n - 1, provided Rand stays below 32768: with n = 4, a Rand of
// 20000 gives 80000 / 32768 = 2. The 64-bit product keeps a large n from overflowing.
int AzarUEFA(int n)
{
    return static_cast<int>(static_cast<int64_t>(n) * Entorno::Rand() / 32768);
}
}  // namespace

void CCopaUEFA::AnotarPremio(uint16_t equipo, float importe, uint32_t aviso)
{
    CEquipo* e = EliminatoriasEuropa::Equipo(equipo);
    // Only a human-managed club gets the notice and the income; for the others the prize leaves no
    // trace here.
    if (!e || !e->EsHumano())
        return;
    EnviarAvisoEquipo(e, aviso);
    AnotarIngresoEquipo(e, IdActual(), importe);
}

// Files the match under both its clubs, so that BuscarPartido finds it whichever of the two is
// asked for. Both sides must be set before the call, since the club numbers are read here.
void CCopaUEFA::AnotarPartidoIndice(const CPartido& partido, const CNXDate& fecha, int ronda, int vuelta)
{
    if (ronda < 0 || ronda >= kNumRondas)
        return;
    const char* texto = *kTextoIndiceUEFA[ronda][vuelta ? 1 : 0];
    m_IndicePartidos.Anadir(fecha, partido.m_nLocal, texto, partido);
    m_IndicePartidos.Anadir(fecha, partido.m_nVisitante, texto, partido);
}

void CCopaUEFA::MostrarSorteo(const char* subtitulo, int ronda)
{
    // The screen reads the round's own matches through two pointers, the second one starting
    // half-way at the second legs. Both halves must therefore be filled in before this is called.
    CDatosSorteo datos;
    datos.m_nCompeticion = kId;
    datos.m_nEquipos = kTamRonda[ronda];
    datos.m_pIda = m_Partidos[ronda].GetDatos();
    datos.m_pVuelta = m_Partidos[ronda].GetDatos() + m_Partidos[ronda].GetNum() / 2;
    PantallasComp::PresentarSorteo(datos, GetTextoNombre(), subtitulo);
}

// ---- A date ----

bool CCopaUEFA::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    // A day comes in two passes: with `preparar` the draws are made and the day's matches
    // prepared, without it they are played. Nothing happens before the cup is prepared or after
    // its final.
    if (m_nFase == kFaseTerminada || !m_bPreparada)
        return false;
    if (preparar) {
        // The draws run before the phase is read below, because they may move it: quarter-finals
        // drawn on the day of their first leg are then prepared in this same pass.
        SortearRondas(fecha);
        SortearCuartos(fecha);
        SortearSemifinales(fecha);
        PrepararFinal(fecha);
    }
    if (m_nFase == kFaseEspera)
        return false;
    // The final has no second leg and no next round to fill, so it must not reach ProcesarRonda,
    // which writes to round r + 1.
    if (m_nFase == kFinal) {
        ProcesarFinal(fecha, preparar);
        return false;
    }
    return ProcesarRonda(m_nFase, fecha, preparar);
}

void CCopaUEFA::SortearRondas(const CNXDate& fecha)
{
    // The days on which the rounds are paired: three days before the first round's first leg, then
    // two days after the second leg of the round before. They are compared for equality, so the
    // pass for that very day has to run.
    const CNXDate construir[4] = {EliminatoriasEuropa::DiasDespues(m_FechasIda[0], -3),
                                  EliminatoriasEuropa::DiasDespues(m_FechasVuelta[0], 2),
                                  EliminatoriasEuropa::DiasDespues(m_FechasVuelta[1], 2),
                                  EliminatoriasEuropa::DiasDespues(m_FechasVuelta[2], 2)};
    switch (m_nFase) {
    case kFaseEspera:
        if (fecha == construir[0]) {
            // The places must be filled before the ties are formed from them.
            ColocarParticipantes();
            FormarEliminatorias();
        }
        break;
    case 0:
        // The first round is under way and these clubs already hold their places, so the waiting
        // lists are emptied; otherwise they would linger as clubs still to be placed.
        m_EliminadosPrevia.RemoveAll();
        m_ClasificadosLiga.RemoveAll();
        if (fecha == construir[1])
            FormarEliminatorias();
        break;
    case 1:
        if (fecha == construir[2]) {
            // The second round's 48 clubs yield 24 winners, for places 0 to 23 of the third round;
            // up to eight third-placed clubs take places 24 to 31. This has to come before the
            // pairing.
            for (int i = 0; i < 8 && i < m_TercerosLiguilla.GetNum(); ++i)
                m_Equipos[2][24 + i] = m_TercerosLiguilla[i];
            FormarEliminatorias();
        }
        break;
    case 2:
        if (fecha == construir[3]) {
            // The list is kept until the fourth round is paired, well after its clubs were placed
            // in the third.
            m_TercerosLiguilla.RemoveAll();
            FormarEliminatorias();
        }
        break;
    default: break;
    }
    // Pairing a round does not start it: the phase moves on only on the day of its first leg, and
    // only from the phase just before. With phase 1, the third round's first leg (r = 2) makes it
    // 2.
    for (int r = 0; r < 4; ++r)
        if (fecha == m_FechasIda[r]) {
            if (m_nFase == kFaseEspera && r == 0)
                m_nFase = 0;
            else if (m_nFase == r - 1)
                m_nFase = r;
        }
}

void CCopaUEFA::FormarEliminatorias()
{
    // The round to pair follows from the phase, which still names the previous round or the wait;
    // a negative result means there is none.
    const int r = RondaDelSorteo(m_nFase, kFaseEspera, 0);
    if (r < 0)
        return;
    // A club holds one place, and none while it plays the champions' cup's group stage (whose
    // matchdays are the first round's weeks).
    CListaCompeticiones* lista = Entorno::Competiciones();
    // Without the list of competitions, or without that cup in it, the pointer is null and the
    // test below bars no club.
    const auto* copaEuropa = dynamic_cast<const CCopaEuropa*>(lista ? lista->Buscar(IdComp::kCopaEuropa) : nullptr);
    FormarRonda(r, [&](uint16_t t) { return r == 0 && copaEuropa && copaEuropa->EnFaseDeGrupos(t); },
                [&](CPartido& p, bool esVuelta) {
                    AnotarPartidoIndice(p, esVuelta ? m_FechasVuelta[r] : m_FechasIda[r], r, esVuelta ? 1 : 0);
                });
    // The pairing is shown as the random draws are: a human-managed club sees the tie it enters,
    // among them the third round's, where the champions' cup's third-placed clubs come in.
    if (r < 4)
        MostrarSorteo(*kSorteoPorPlaza[r], r);
}

// Draws the four quarter-final ties on the day of their first leg, keeping the clubs in places 6
// and 7 apart. It acts only while the fourth round is the phase and the first tie has no home
// club.
void CCopaUEFA::SortearCuartos(const CNXDate& fecha)
{
    CLista<CPartido>& partidos = m_Partidos[kCuartos];
    if (m_nFase != 3 || partidos[0].m_nLocal != 0 || !(fecha == m_FechasIda[kCuartos]))
        return;
    const CListaIds& equipos = m_Equipos[kCuartos];
    constexpr int kEliminatorias = 4;
    const uint16_t protegidos[2] = {equipos[6], equipos[7]};
    // The test for 0 keeps an empty place 6 or 7 from making empty places count as protected.
    auto protegido = [&](uint16_t t) { return t != 0 && (t == protegidos[0] || t == protegidos[1]); };
    // From here a 0 means a free side, which is what the draw's tests look for.
    for (int i = 0; i < kEliminatorias; ++i)
        partidos[i].m_nLocal = partidos[i].m_nVisitante = 0;
    // Draws a tie that passes the test; after many unlucky draws the first such tie is taken.
    auto sortear = [&](auto valida) {
        for (int k = 0; k < kMaxSorteosUEFA; ++k) {
            const int t = AzarUEFA(kEliminatorias);
            if (valida(partidos[t]))
                return t;
        }
        // Random tries could in theory keep missing the one tie left, so a plain scan follows
        // them. It gives -1 only when no tie passes, and the caller then skips the club.
        for (int t = 0; t < kEliminatorias; ++t)
            if (valida(partidos[t]))
                return t;
        return -1;
    };
    // The two protected clubs each get a tie of their own.
    for (int i = 0; i < 8; ++i) {
        if (!protegido(equipos[i]))
            continue;
        // Asking for a wholly empty tie is what keeps the protected clubs apart. They have to be
        // drawn before the others, which could otherwise leave no tie empty.
        const int t = sortear([](const CPartido& p) { return p.m_nLocal == 0 && p.m_nVisitante == 0; });
        if (t < 0)
            continue;
        (Entorno::Rand() % 2 ? partidos[t].m_nLocal : partidos[t].m_nVisitante) = equipos[i];
    }
    // The others: any tie with a free side, at home when that side is free.
    for (int i = 0; i < 8; ++i) {
        if (equipos[i] == 0 || protegido(equipos[i]))
            continue;
        const int t = sortear([](const CPartido& p) { return p.m_nLocal == 0 || p.m_nVisitante == 0; });
        if (t < 0)
            continue;
        (partidos[t].m_nLocal == 0 ? partidos[t].m_nLocal : partidos[t].m_nVisitante) = equipos[i];
    }
    // The protected clubs play the first leg at home and never meet.
    for (int t = 0; t < kEliminatorias; ++t)
        if (protegido(partidos[t].m_nVisitante)) {
            // A swap is enough: as the two never share a tie, the club sent to the away side is
            // not a protected one.
            const uint16_t v = partidos[t].m_nVisitante;
            partidos[t].m_nVisitante = partidos[t].m_nLocal;
            partidos[t].m_nLocal = v;
        }
    for (int t = 0; t < kEliminatorias; ++t) {
        CPartido& ida = partidos[t];
        CPartido& vuelta = partidos[t + kEliminatorias];
        // The second leg of tie t sits at t + 4 with the sides reversed, so tie 1 has its legs at
        // 1 and 5. Each leg takes the stadium of its own home club, hence the sides are set first.
        vuelta.m_nLocal = ida.m_nVisitante;
        vuelta.m_nVisitante = ida.m_nLocal;
        ida.m_nEstadio = static_cast<uint16_t>(Entorno::EstadioDeEquipo(ida.m_nLocal));
        vuelta.m_nEstadio = static_cast<uint16_t>(Entorno::EstadioDeEquipo(vuelta.m_nLocal));
    }
    for (int t = 0; t < kEliminatorias; ++t)
        AnotarPartidoIndice(partidos[t], m_FechasIda[kCuartos], kCuartos, 0);
    for (int t = 0; t < kEliminatorias; ++t)
        AnotarPartidoIndice(partidos[t + kEliminatorias], m_FechasVuelta[kCuartos], kCuartos, 1);
    MostrarSorteo(tx_comp::TX_1_4, kCuartos);
    // Set last, once the ties are complete; it also keeps the draw from being made again on a
    // later pass.
    m_nFase = kCuartos;
}

void CCopaUEFA::SortearSemifinales(const CNXDate& fecha)
{
    CLista<CPartido>& partidos = m_Partidos[kSemifinales];
    if (m_nFase != kCuartos || partidos[0].m_nLocal != 0 || !(fecha == m_FechasIda[kSemifinales]))
        return;
    const CListaIds& equipos = m_Equipos[kSemifinales];
    // Looks at both ties, so a club already drawn into the first cannot come up again in the
    // second.
    auto colocado = [&](uint16_t t) {
        return t == partidos[0].m_nLocal || t == partidos[0].m_nVisitante || t == partidos[1].m_nLocal ||
               t == partidos[1].m_nVisitante;
    };
    for (int e = 0; e < 2; ++e) {
        partidos[e].m_nLocal = partidos[e].m_nVisitante = 0;
        for (uint16_t* lado : {&partidos[e].m_nLocal, &partidos[e].m_nVisitante}) {
            // Only clubs are drawn: an empty place (a round with walkovers) leaves the side empty
            // once no club is left to draw.
            int libres = 0;
            // Counts the clubs left before drawing: the loop below repeats until it hits one of
            // them and would never end with none.
            for (uint16_t t : equipos)
                libres += t != 0 && !colocado(t) ? 1 : 0;
            if (libres == 0)
                break;
            for (;;) {
                // Places are drawn with equal chances, and an empty or already drawn one is simply
                // drawn again.
                const uint16_t t = equipos[AzarUEFA(equipos.GetNum())];
                if (t != 0 && !colocado(t)) {
                    *lado = t;
                    break;
                }
            }
        }
    }
    for (int e = 0; e < 2; ++e) {
        CPartido& ida = partidos[e];
        // Two ties, so the second legs follow at 2 and 3, mirrored as in the quarter-finals.
        CPartido& vuelta = partidos[e + 2];
        vuelta.m_nLocal = ida.m_nVisitante;
        vuelta.m_nVisitante = ida.m_nLocal;
        ida.m_nEstadio = static_cast<uint16_t>(Entorno::EstadioDeEquipo(ida.m_nLocal));
        vuelta.m_nEstadio = static_cast<uint16_t>(Entorno::EstadioDeEquipo(vuelta.m_nLocal));
    }
    for (int e = 0; e < 2; ++e)
        AnotarPartidoIndice(partidos[e], m_FechasIda[kSemifinales], kSemifinales, 0);
    for (int e = 0; e < 2; ++e)
        AnotarPartidoIndice(partidos[e + 2], m_FechasVuelta[kSemifinales], kSemifinales, 1);
    MostrarSorteo(tx_comp::TX_SEMI_MIN, kSemifinales);
    m_nFase = kSemifinales;
}

void CCopaUEFA::PrepararFinal(const CNXDate& fecha)
{
    CPartido& final = m_Partidos[kFinal][0];
    // Waits for a day after the semi-finals' second leg, when both winners are in the final's
    // places. Any later day will do, so a missed pass does not lose the final.
    if (m_nFase != kSemifinales || final.m_nLocal != 0 || !(m_FechasVuelta[kSemifinales] < fecha))
        return;
    final.m_nLocal = m_Equipos[kFinal][0];
    final.m_nVisitante = m_Equipos[kFinal][1];
    // An even chance decides which finalist is named as the home side; the stadium is fixed and
    // does not depend on it.
    if (Entorno::Rand() % 2) {
        final.m_nLocal = m_Equipos[kFinal][1];
        final.m_nVisitante = m_Equipos[kFinal][0];
    }
    final.m_nEstadio = kEstadioFinal;
    AnotarPartidoIndice(final, m_FechasIda[kFinal], kFinal, 0);
    m_nFase = kFinal;
}

// Prepares or plays the legs of round r that fall on the date. `r` must be below kFinal, since a
// winner is passed to m_Equipos[r + 1].
bool CCopaUEFA::ProcesarRonda(int r, const CNXDate& fecha, bool preparar)
{
    auto pierna = [&](CPartido& p, const CPartido* primera, int) {
        // A loaded game on its way to its hub: the day's legs played before it had their notices,
        // prizes and winners then.
        if (!preparar && p.m_bJugado && Reanudando())
            return;
        if (preparar) {
            EliminatoriasEuropa::PrepararPartidoEliminatoria(
                p, primera,
                r < kCuartos ? EliminatoriasEuropa::kBitsRondaTemprana
                             : (r == kCuartos ? EliminatoriasEuropa::kBitsCuartos : EliminatoriasEuropa::kBitsSemifinales));
            return;
        }
        // 64 halved once per round: 64 for the first round, 8 for the fourth, 2 for the
        // semi-finals. AnadirEstado reads it.
        m_nFaseTexto = 64 >> r;
        const uint16_t ganador = EliminatoriasEuropa::JugarPierna(p, primera, *this, false);
        // `primera` is the tie's first leg and is null when that is the leg being played; no
        // winner, prize or next place comes before the second leg.
        if (!primera)
            return;
        // The prize goes to the winner of the tie, so the quarter-final amount is paid on reaching
        // the semi-finals.
        if (r == kCuartos)
            AnotarPremio(ganador, kPremioCuartos, kAvisoCuartos);
        else if (r == kSemifinales)
            AnotarPremio(ganador, kPremioSemifinal, kAvisoSemifinal);
        // The next round's places fill as the ties are settled, and the following draw reads them
        // from there.
        EliminatoriasEuropa::PasarRonda(m_Equipos[r + 1], ganador);
    };
    return IdaVuelta::PiernasDeLaFecha(m_Partidos[r], fecha, m_FechasIda[r], m_FechasVuelta[r], pierna);
}

bool CCopaUEFA::ProcesarFinal(const CNXDate& fecha, bool preparar)
{
    // The phase may be the final's for days before the match, as PrepararFinal acts soon after the
    // semi-finals; on those days nothing is done.
    if (!(fecha == m_FechasIda[kFinal]))
        return false;
    CPartido& p = m_Partidos[kFinal][0];
    if (preparar) {
        EliminatoriasEuropa::PrepararFinal(p);
        return true;
    }
    m_nFaseTexto = 1;
    EliminatoriasEuropa::JugarPartidoEliminatoria(p);
    // The match must have been played first, as the champion is taken from its record and the
    // screen then shows that champion.
    m_nCampeon = EliminatoriasEuropa::GanadorFinal(p, m_nSubcampeon);
    PantallasComp::MostrarPantallaCompeticion(static_cast<int32_t>(IdActual()), m_nCampeon);
    // Closes the cup: ProcesarFecha returns at once from now on, while Estadistica still counts
    // the matches up to the final.
    m_nFase = kFaseTerminada;
    return true;
}
