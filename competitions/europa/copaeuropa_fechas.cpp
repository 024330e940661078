// The champions' cup through the season: the date operation with its draws, the two-leg rounds, the
// group matchdays in two halves, the final, the prize money and the ends of the group stages.
#include <new>

#include "competitions/clasificacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/europa/eliminatoriaseuropa.h"
#include "competitions/idavuelta.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/puntodia.h"
#include "platform/lienzo/excepcion.h"

namespace {
// Paid to both clubs of a match while the first matchday of the first group stage is being
// prepared, before a ball is kicked.
constexpr float kPremioInicioLiguilla = 106000000.0f;
constexpr float kPremioVictoriaLiguilla = 106000000.0f;
constexpr float kPremioEmpateLiguilla = 79000000.0f;
constexpr float kPremioDerrotaLiguilla = 53000000.0f;
// Paid for winning a quarter-final tie, not for reaching it; the semi-final prize works the same
// way.
constexpr float kPremioCuartos = 424000000.0f;
constexpr float kPremioSemifinal = 530000000.0f;
constexpr float kPremioCampeon = 1060000000.0f;
constexpr float kPremioFinalista = 848000000.0f;
constexpr uint32_t kBitsLiguillaEuropa = 0x80010;
constexpr int32_t kReglaPartidoEuropa = 7;

// An id with no club behind it counts as not human.
bool HumanoEuropa(uint16_t id)
{
    CEquipo* e = EliminatoriasEuropa::Equipo(id);
    return e && e->EsHumano();
}
}  // namespace

uint32_t CCopaEuropa::IdActual() const
{
    return EliminatoriasEuropa::IdActual(*this);
}

// Clubs not run by a human get neither notice nor money, so callers can pass any winner, including
// 0 if Equipo finds no club for it. An `aviso` of 0 books the money without a notice.
void CCopaEuropa::AnotarPremio(uint16_t equipo, float importe, uint32_t aviso)
{
    CEquipo* e = EliminatoriasEuropa::Equipo(equipo);
    if (!e || !e->EsHumano())
        return;
    if (aviso)
        EnviarAvisoEquipo(e, aviso);
    AnotarIngresoEquipo(e, IdActual(), importe);
}

bool CCopaEuropa::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    if (m_nFase == kFaseTerminada || !m_bPreparada)
        return false;
    // Draws belong to the preparing pass. They come before the switch, so a phase set by one of
    // them already decides which branch handles this same date.
    if (preparar) {
        SortearRondaPrevia(fecha);
        SortearSegundaRonda(fecha);
        SortearLiguilla(fecha);
        SortearSegundaLiguilla(fecha);
        SortearCuartos(fecha);
        SortearSemifinales(fecha);
        PrepararFinal(fecha);
    }
    switch (m_nFase) {
    case kRondaPrevia:
    case kSegundaRonda:
    case kCuartos:
    case kSemifinales:
        // A leg on a day when one of its clubs plays its league goes to the first day they are
        // all free.
        if (preparar && EliminatoriasEuropa::AplazarPierna(fecha, m_nFase, m_FechasIda, m_FechasVuelta, kNumRondas,
                                                           m_PartidosRonda[m_nFase], *this, 1))
            return false;
        // Reached when no leg was moved; a postponed leg ends the call above with false, as
        // nothing is prepared for this day.
        return ProcesarEliminatoria(m_nFase, fecha, preparar);
    case kLiguilla1:
    case kLiguilla2:
        return ProcesarLiguilla(m_nFase, fecha, preparar);
    case kFinal:
        return ProcesarFinal(fecha, preparar);
    default:
        return false;
    }
}

// PiernasDeLaFecha picks the legs of the date and calls `pierna` for each. `primera` is null for a
// first leg and points to the first match of the tie for a second leg.
bool CCopaEuropa::ProcesarEliminatoria(int r, const CNXDate& fecha, bool preparar)
{
    CLista<CPartido>& partidos = m_PartidosRonda[r];
    const int mitad = partidos.GetNum() / 2;
    bool hecho = false;
    auto pierna = [&](CPartido& p, const CPartido* primera, int k) {
        // Set before the test for a resumed game, so a day whose legs were already played is still
        // reported as a day with matches.
        hecho = true;
        // A loaded game on its way to its hub: the day's legs played before it had their notices,
        // prizes and winners then.
        if (!preparar && p.m_bJugado && Reanudando())
            return;
        if (preparar) {
            EliminatoriasEuropa::PrepararPartidoEliminatoria(
                p, primera,
                r <= kSegundaRonda ? EliminatoriasEuropa::kBitsRondaTemprana
                                   : (r == kCuartos ? EliminatoriasEuropa::kBitsCuartos
                                                    : EliminatoriasEuropa::kBitsSemifinales));
            return;
        }
        // Stored before the leg is played, because AnadirEstado reads both fields.
        m_nEstadoEtapa = r;
        m_nEstadoJornada = 0;
        const uint16_t ganador = EliminatoriasEuropa::JugarPierna(p, primera, *this, true);
        // A first leg decides nothing. Prizes, the winner's place and the handover of the losers
        // wait for the second leg.
        if (!primera)
            return;
        if (r == kCuartos)
            AnotarPremio(ganador, kPremioCuartos, kAvisoCuartos);
        else if (r == kSemifinales)
            AnotarPremio(ganador, kPremioSemifinal, kAvisoSemifinal);
        // The winner of tie i takes place i of the next round (the first free place in tie order).
        CListaIds& siguiente = m_EntrantesRonda[r + 1];
        // Second legs start at `mitad`, so with 16 matches leg 10 belongs to tie 2.
        const int i = k - mitad;
        // A place already taken isn't overwritten and a club isn't entered twice, so the next
        // round keeps at most one place per winner.
        if (ganador && i < siguiente.GetNum() && siguiente[i] == 0 && !siguiente.Contiene(ganador))
            siguiente[i] = ganador;
        // Waits for the last match of the list, and comes after the placing above: otherwise the
        // winner of this tie would be missing from the next round and count as a loser.
        if (r == kSegundaRonda && k == partidos.GetNum() - 1) {
            // The losers of the second qualifying round go on in the UEFA cup.
            CListaIds eliminados;
            for (uint16_t t : m_EntrantesRonda[kSegundaRonda])
                if (t && !m_EntrantesRonda[kLiguilla1].Contiene(t)) {
                    eliminados.Anadir(t);
                    if (CEquipo* e = EliminatoriasEuropa::Equipo(t))
                        if (e->m_nCompeticion == static_cast<uint32_t>(kId))
                            e->m_nCompeticion = static_cast<uint32_t>(IdComp::kCopaUEFA);
                }
            CListaCompeticiones* lista = Entorno::Competiciones();
            // dynamic_cast of a null pointer gives null, so a missing list, a missing cup or one
            // that doesn't take these clubs all end in the same skipped call.
            if (auto* uefa = dynamic_cast<CReceptorCopaEuropa*>(lista ? lista->Buscar(IdComp::kCopaUEFA) : nullptr))
                uefa->RecibirEliminadosPrevia(eliminados);
        }
    };
    IdaVuelta::PiernasDeLaFecha(partidos, fecha, m_FechasIda[r], m_FechasVuelta[r], pierna);
    return hecho;
}

bool CCopaEuropa::ProcesarLiguilla(int etapa, const CNXDate& fecha, bool preparar)
{
    const CNXDate* fechas = etapa == kLiguilla1 ? m_FechasLiguilla1 : m_FechasLiguilla2;
    bool segundaMitad = false;
    // A negative matchday means the date isn't one of this stage. `segundaMitad` comes back true
    // on the day when the second half of the groups plays.
    const int jornada = JornadaDeLiguilla(fechas, kNumJornadas, fecha, segundaMitad);
    if (jornada < 0)
        return false;
    const int grupos = etapa == kLiguilla1 ? 8 : 4;
    // With 8 groups the first day takes groups 0 to 3 and the second 4 to 7; with 4 groups it's 0
    // and 1, then 2 and 3.
    const int desde = segundaMitad ? grupos / 2 : 0;
    CLista<CPartido>& partidos = m_PartidosRonda[etapa];
    bool hecho = false;
    for (int g = desde; g < desde + grupos / 2; ++g)
        for (int m = 2 * jornada; m <= 2 * jornada + 1; ++m) {
            // The same layout as in BuscarPartido: group 5 on matchday index 2 has matches 64 and
            // 65. Changing it here alone would make that search return the wrong match.
            const int k = 12 * g + m;
            if (k >= partidos.GetNum())
                continue;
            CPartido& p = partidos[k];
            // A group plays without an empty place.
            if (IdaVuelta::PartidoSinClub(p))
                continue;
            hecho = true;
            if (preparar) {
                // The starting prize is tied to the preparing pass of the first matchday, where
                // each club appears once.
                if (etapa == kLiguilla1 && jornada == 0) {
                    AnotarPremio(p.m_nLocal, kPremioInicioLiguilla, kAvisoInicioLiguilla);
                    AnotarPremio(p.m_nVisitante, kPremioInicioLiguilla, kAvisoInicioLiguilla);
                }
                p.CalcularTaquilla(75, -1, -1, -1);
                CContextoJuego::m_nCambiosDia |= kBitsLiguillaEuropa;
                p.m_anReglas[0] = kReglaPartidoEuropa;
                p.Jugar(true, true, 3);
                continue;
            }
            // A loaded game on its way to its hub: the matches played before it had their prizes.
            if (p.m_bJugado && Reanudando())
                continue;
            m_nEstadoEtapa = etapa;
            // The matchday index counts from 0, the status text from 1.
            m_nEstadoJornada = jornada + 1;
            // A match played already isn't played again, but outside a resumed game its prizes are
            // still booked below.
            if (!p.m_bJugado)
                p.Jugar(true, false, 3);
            // Each side's own goals come first, so a 2-1 pays the home club the winning prize and
            // the visitors the losing one, while a 1-1 pays both the draw prize.
            auto premio = [](int propios, int ajenos) {
                return propios > ajenos ? kPremioVictoriaLiguilla
                                        : (propios == ajenos ? kPremioEmpateLiguilla : kPremioDerrotaLiguilla);
            };
            AnotarPremio(p.m_nLocal, premio(p.m_nGolesLocal, p.m_nGolesVisitante), 0);
            AnotarPremio(p.m_nVisitante, premio(p.m_nGolesVisitante, p.m_nGolesLocal), 0);
        }
    // The tables can be closed only after the second half of the last matchday, when all groups
    // have had their dates. The preparing pass must not do it, as that day's results don't exist
    // yet.
    if (!preparar && segundaMitad && jornada == kNumJornadas - 1) {
        if (etapa == kLiguilla1)
            TerminarPrimeraLiguilla();
        else
            TerminarSegundaLiguilla();
    }
    return hecho;
}

bool CCopaEuropa::ProcesarFinal(const CNXDate& fecha, bool preparar)
{
    // The date alone isn't enough: without a drawn final there is no match 0 to read.
    if (!(fecha == m_FechasIda[kFinal]) || m_PartidosRonda[kFinal].IsEmpty())
        return false;
    CPartido& p = m_PartidosRonda[kFinal][0];
    if (preparar) {
        EliminatoriasEuropa::PrepararFinal(p);
        return true;
    }
    m_nEstadoEtapa = kFinal;
    m_nEstadoJornada = 0;
    EliminatoriasEuropa::JugarPartidoEliminatoria(p);
    const uint16_t ganador = EliminatoriasEuropa::GanadorFinal(p, m_nSubcampeon);
    m_nCampeon = ganador;
    // Both finalists are paid, the champion the larger sum; an empty side is skipped.
    for (uint16_t t : {p.m_nLocal, p.m_nVisitante})
        if (t && HumanoEuropa(t))
            AnotarPremio(t, t == ganador ? kPremioCampeon : kPremioFinalista, 0);
    PantallasComp::MostrarPantallaCompeticion(static_cast<int32_t>(IdActual()), m_nCampeon);
    // From here on ProcesarFecha returns false at its first test, so the final can't be handled
    // twice.
    m_nFase = kFaseTerminada;
    // The next edition's qualifiers are appended at the next season change.
    m_IdsPrevia.RemoveAll();
    m_IdsLiguilla.RemoveAll();
    m_IdsSegundaRonda.RemoveAll();
    return true;
}

void CCopaEuropa::TerminarPrimeraLiguilla()
{
    TerminarLiguilla(kLiguilla1);
}

void CCopaEuropa::TerminarSegundaLiguilla()
{
    TerminarLiguilla(kLiguilla2);
}

// Shared by both group stages: ranks each group, fills the next round, hands over the third-placed
// clubs of the first stage and then sends the notices.
void CCopaEuropa::TerminarLiguilla(int etapa)
{
    const int grupos = etapa == kLiguilla1 ? 8 : 4;
    CLiguilla& liguilla = etapa == kLiguilla1 ? m_Liguilla1 : m_Liguilla2;
    CListaIds& entrantes = m_EntrantesRonda[etapa];
    CListaIds& siguiente = m_EntrantesRonda[etapa + 1];
    CListaIds terceros;
    for (int g = 0; g < grupos; ++g) {
        // Zeroed, so a short or absent group leaves empty places and no stray values.
        uint16_t equipos[4] = {}, valores[4] = {};
        const CListaEntradas* grupo = liguilla.GetGrupo(g);
        for (int i = 0; i < 4 && grupo && i < grupo->GetNum(); ++i) {
            equipos[i] = (*grupo)[i].m_nEquipo;
            // A club's position among the stage's entrants is also its index in m_ValoresLiguilla,
            // so the two lists must keep the same order.
            const int plaza = equipos[i] ? entrantes.Buscar(equipos[i]) : -1;
            valores[i] = plaza >= 0 && plaza < m_ValoresLiguilla.GetNum() ? m_ValoresLiguilla[plaza] : 0;
        }
        // Matches beyond the end of the list stay null in the table's input.
        CPartido* partidos[12] = {};
        for (int m = 0; m < 12 && 12 * g + m < m_PartidosRonda[etapa].GetNum(); ++m)
            partidos[m] = &m_PartidosRonda[etapa][12 * g + m];
        auto* tabla = NuevoObjeto<CClasificacion>(4, 12);
        tabla->SetDatos(equipos, valores, partidos);
        uint16_t orden[4] = {};
        // The ranking is written to the local array, so the table can be deleted straight away.
        tabla->Ordenar(orden);
        delete tabla;
        // An empty place never goes through.
        uint16_t clubes[4] = {};
        int n = 0;
        // Moves the clubs to the front and keeps their order: a ranking of 0, 12, 0, 7 becomes 12,
        // 7, 0, 0.
        for (uint16_t t : orden)
            if (t)
                clubes[n++] = t;
        if (g < siguiente.GetNum())
            siguiente[g] = clubes[0];
        // Winners take the first places and runners-up the block after them: from group 2 of 8 the
        // places are 2 and 10, from group 2 of 4 they are 2 and 6.
        if (grupos + g < siguiente.GetNum())
            siguiente[grupos + g] = clubes[1];
        if (etapa == kLiguilla1 && clubes[2])
            terceros.Anadir(clubes[2]);
    }
    if (etapa == kLiguilla1) {
        // Sets the third-placed clubs to 0 in the index that EsParticipante asks. The
        // fourth-placed clubs are left as they are.
        for (uint16_t t : terceros)
            m_indice.SetValor(t, 0);
        CListaCompeticiones* lista = Entorno::Competiciones();
        if (auto* uefa = dynamic_cast<CReceptorCopaEuropa*>(lista ? lista->Buscar(IdComp::kCopaUEFA) : nullptr))
            uefa->RecibirTercerosLiguilla(terceros);
    }
    // A separate loop after all groups are ranked, because whether a club goes through is read
    // from the filled list of the next round.
    for (int g = 0; g < grupos; ++g)
        if (const CListaEntradas* grupo = liguilla.GetGrupo(g))
            for (const CEntradaLiguilla& e : *grupo)
                if (e.m_nEquipo) {
                    if (siguiente.Contiene(e.m_nEquipo))
                        AvisosCopa::EnviarAvisoPaseRonda(this, e.m_nEquipo);
                    else
                        AvisosCopa::EnviarAvisoEliminacion(this, e.m_nEquipo);
                }
}
