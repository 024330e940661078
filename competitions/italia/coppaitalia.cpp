// The Italian national cup: reset and entrants, the group stage and its ranking, the two-legged
// knock-out rounds with their home order, and the European qualifier with its play-off.
#include "competitions/italia/coppaitalia.h"

#include <new>

#include "competitions/clasificacion.h"
#include "competitions/diaslibres.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/italia/seriea.h"
#include "competitions/listacompeticiones.h"
#include "competitions/listaids.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "platform/lienzo/excepcion.h"

// Plays the cup as a chain of phases held in m_nFase: groups not yet drawn, the group stage (0),
// then five two-legged rounds (1 to 5) and the finished state. ProcesarFecha drives it, with a
// preparing pass that sets up the day's matches and a playing pass that settles them. Entrants 2i
// and 2i + 1 of a round form tie i, and the winners of one phase are written into the entrant list
// of the next. After the final, PasoClasificado looks for the club that takes the European place,
// with a play-off if needed.
const uint16_t CCoppaItalia::kGruposDefecto[32] = {292, 231, 247, 219, 269, 286, 250, 203, 235, 237, 251,
                                                   222, 245, 283, 223, 212, 239, 226, 281, 208, 275, 262,
                                                   229, 227, 288, 224, 234, 211, 254, 253, 265, 217};
// Seeds that skip the group stage: these eight enter in round 1, where each meets a group winner,
// and the next eight enter in round 2 against the round 1 winners.
const uint16_t CCoppaItalia::kSemillas1Defecto[8] = {206, 228, 236, 246, 216, 238, 225, 221};
const uint16_t CCoppaItalia::kSemillas2Defecto[8] = {204, 220, 205, 213, 201, 207, 215, 202};
const CNXDate CCoppaItalia::kFechasGrupoBase[3] = {{13, 8, 2000}, {17, 8, 2000}, {20, 8, 2000}};
// Indexed by round; entry 0 is blank because the group stage has its own three dates.
const CNXDate CCoppaItalia::kFechasIdaBase[kNumRondas] = {
    {}, {27, 8, 2000}, {17, 9, 2000}, {29, 11, 2000}, {24, 1, 2001}, {11, 4, 2001}};
const CNXDate CCoppaItalia::kFechasVueltaBase[kNumRondas] = {
    {}, {6, 9, 2000}, {24, 9, 2000}, {13, 12, 2000}, {7, 2, 2001}, {13, 6, 2001}};

namespace {
constexpr int kCoppaIntentosSede = 10000;
// Day-change bits of a round's legs: rounds 1 and 2, quarter-finals, semi-finals, final.
constexpr uint32_t kCoppaBitsRonda[CCoppaItalia::kNumRondas] = {0, 0x80, 0x80, 0x800, 0x1000, 0x2000};

}  // namespace

CCoppaItalia::CCoppaItalia() : CCompeticionUnGrupo(kId)
{
    // A new cup is thus complete at once, with the default entrants and file number 0.
    Reiniciar(0);
}

CCoppaItalia::~CCoppaItalia()
{
    BorrarDesempate();
}

void CCoppaItalia::BorrarDesempate()
{
    // The cup owns the play-off match. The pointer must go back to null, since PasoClasificado
    // takes a non-null one as a play-off already arranged.
    delete m_pDesempate;
    m_pDesempate = nullptr;
}

void CCoppaItalia::CrearListas()
{
    for (int r = 0; r < kNumRondas; ++r) {
        m_aEntrantes[r].RemoveAll();
        PonerPlazasVacias(m_aEntrantes[r], kTamEntrantes[r]);
        m_aIda[r].RemoveAll();
        m_aIda[r].SetSize(kTamIda[r]);
        // Round 0 has no second legs, and its dates are in m_aFechasGrupo, so these lists stay
        // empty for it.
        const int vueltas = r == 0 ? 0 : kTamIda[r];
        m_aVuelta[r].RemoveAll();
        m_aVuelta[r].SetSize(vueltas);
        m_aFechasIda[r].RemoveAll();
        m_aFechasIda[r].SetSize(vueltas);
        m_aFechasVuelta[r].RemoveAll();
        m_aFechasVuelta[r].SetSize(vueltas);
    }
    m_aSemillasGrupo.RemoveAll();
    PonerPlazasVacias(m_aSemillasGrupo, kTamEntrantes[0]);
    m_Grupos.Vaciar();
}

void CCoppaItalia::PonerFechas()
{
    // The dates of 2000/01 moved to the season, and past the day of a late change all together
    // (gaps and weekdays kept): a group stage left on days already gone would never be played.
    // The three group dates, then each knock-out round's first and second legs.
    constexpr int kRondasEliminatorias = kNumRondas - 1;
    // Slots 0 to 2 are the group dates, and round r takes 3 + 2(r - 1) for the first leg and the
    // slot after it for the second: round 1 uses 3 and 4, the final 11 and 12.
    CNXDate fechas[3 + 2 * kRondasEliminatorias];
    for (int k = 0; k < 3; ++k)
        fechas[k] = FechaDeTemporada(kFechasGrupoBase[k]);
    for (int r = 1; r < kNumRondas; ++r) {
        fechas[3 + 2 * (r - 1)] = FechaDeTemporada(kFechasIdaBase[r]);
        fechas[3 + 2 * (r - 1) + 1] = FechaDeTemporada(kFechasVueltaBase[r]);
    }
    AjustarSolapeTemporada(fechas, 3 + 2 * kRondasEliminatorias);
    for (int k = 0; k < 3; ++k)
        m_aFechasGrupo[k] = fechas[k];
    for (int r = 1; r < kNumRondas; ++r) {
        // Fills the lists as they stand, giving each tie of a round the same date, so CrearListas
        // must have sized them before.
        for (CNXDate& d : m_aFechasIda[r])
            d = fechas[3 + 2 * (r - 1)];
        for (CNXDate& d : m_aFechasVuelta[r])
            d = fechas[3 + 2 * (r - 1) + 1];
    }
}

void CCoppaItalia::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    Empezar(kGruposDefecto, kSemillas1Defecto, kSemillas2Defecto);
}

// The order counts: CrearListas gives the lists their sizes, and PonerFechas and PonerEntrantes
// then write into them.
void CCoppaItalia::Empezar(const uint16_t* grupos, const uint16_t* semillas1, const uint16_t* semillas2)
{
    m_bEntrantes = false;
    m_nFase = kFaseSinGrupos;
    m_nCampeon = m_nSubcampeon = m_nClasificado = 0;
    BorrarDesempate();
    m_FechaDesempate.Clear();
    CrearListas();
    PonerFechas();
    PonerEntrantes(grupos, semillas1, semillas2);
}

void CCoppaItalia::PonerEntrantes(const uint16_t* grupos, const uint16_t* semillas1, const uint16_t* semillas2)
{
    m_Grupos.Vaciar();
    m_indice.Vaciar();
    m_bEntrantes = true;
    for (int i = 0; i < kTamEntrantes[0]; ++i)
        m_aEntrantes[0][i] = grupos[i];
    for (int i = 0; i < 8; ++i) {
        // Seeds take the even slots. The odd ones stay 0 until ClasificarGrupos fills those of
        // round 1 and the round 1 winners fill those of round 2.
        m_aEntrantes[1][2 * i] = semillas1[i];
        m_aEntrantes[1][2 * i + 1] = 0;
        m_aEntrantes[2][2 * i] = semillas2[i];
        m_aEntrantes[2][2 * i + 1] = 0;
    }
}

int CCoppaItalia::RondaVisible() const
{
    // A round whose first match has no home club yet has not been paired, so the previous one is
    // shown. Round 1 is paired as soon as the groups end; with m_nFase at 2, round 1 stays visible
    // until the first-leg day of round 2 is prepared.
    if (m_nFase >= 1 && m_nFase <= 5 && m_aIda[m_nFase].GetNum() > 0 && m_aIda[m_nFase][0].m_nLocal == 0)
        return m_nFase - 1;
    return m_nFase;
}

// Ids and values are parallel lists sharing one index, so both must grow together. A club already
// listed has its value replaced.
void CCoppaItalia::PonerValorSorteo(uint16_t equipo, int32_t valor)
{
    const int i = m_aSorteoIds.Buscar(equipo);
    if (i >= 0) {
        m_aSorteoValores[i] = valor;
        return;
    }
    m_aSorteoIds.Anadir(equipo);
    m_aSorteoValores.Anadir(valor);
}

int32_t CCoppaItalia::ValorSorteo(uint16_t equipo) const
{
    const int i = m_aSorteoIds.Buscar(equipo);
    if (i >= 0 && i < m_aSorteoValores.GetNum())
        return m_aSorteoValores[i];
    // A club without a recorded value gets a random one that is not stored, so asking again may
    // give another. OrdenarCruce therefore reads each value once and compares the copies.
    return Entorno::Rand();
}

// ---- Group stage ----

void CCoppaItalia::SortearGrupos()
{
    // Nothing is drawn at random here: each four consecutive entrants form a group, and the order
    // within the four fixes the fixtures.
    m_nFase = 0;
    m_Grupos.Vaciar();
    for (int g = 0; g < kNumGrupos; ++g) {
        CListaEntradas* grupo = m_Grupos.AnadirGrupo();
        if (!grupo)
            CGFXException::SinMemoria();
        uint16_t e[4];
        for (int k = 0; k < 4; ++k) {
            e[k] = m_aEntrantes[0][4 * g + k];
            *grupo->Anadir() = CEntradaLiguilla(e[k]);
        }
        // A, B, C, D: B-C and D-A, then A-B and C-D, then B-D and C-A.
        const uint16_t pares[6][2] = {{e[1], e[2]}, {e[3], e[0]}, {e[0], e[1]}, {e[2], e[3]}, {e[1], e[3]}, {e[2], e[0]}};
        // Matches 2k and 2k + 1 of a group belong to matchday k, which JornadaGrupos relies on.
        // Over the six pairs each club meets the other three once.
        for (int k = 0; k < 6; ++k) {
            CPartido& p = m_aIda[0][6 * g + k];
            p.Copiar(CPartido());
            p.m_nLocal = pares[k][0];
            p.m_nVisitante = pares[k][1];
            p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
        }
    }
}

// Does nothing on a date that is not a group date. Otherwise k is the matchday and picks two
// matches per group: for group 2 on the second matchday (k = 1) they are 14 and 15.
bool CCoppaItalia::JornadaGrupos(const CNXDate& fecha, bool preparar)
{
    int k = -1;
    for (int i = 0; i < 3; ++i)
        if (m_aFechasGrupo[i] == fecha)
            k = i;
    if (k < 0 || m_aIda[0].GetNum() != kTamIda[0])
        return false;
    for (int g = 0; g < kNumGrupos; ++g)
        for (int j = 2 * k; j <= 2 * k + 1; ++j) {
            CPartido& p = m_aIda[0][6 * g + j];
            if (preparar) {
                m_nEstadoFase = 0;
                m_nEstadoJornada = k;
                p.CalcularTaquilla(75, -1, -1, -1);
                CContextoJuego::m_nCambiosDia |= 0x10;
                p.m_anReglas[0] = 7;
            }
            p.Jugar(true, preparar, 3);
        }
    // The groups can be ranked only after the playing pass of the third matchday, when all six
    // results of each are in.
    if (!preparar && k == 2)
        ClasificarGrupos();
    return true;
}

void CCoppaItalia::OrdenGrupo(int g, uint16_t (&orden)[4])
{
    uint16_t equipos[4], valores[4];
    CPartido* partidos[6];
    for (int k = 0; k < 4; ++k) {
        equipos[k] = m_aEntrantes[0][4 * g + k];
        // The last tie-break value; a missing entry counts as 0.
        valores[k] = 4 * g + k < m_aSemillasGrupo.GetNum() ? m_aSemillasGrupo[4 * g + k] : 0;
        orden[k] = equipos[k];
    }
    for (int k = 0; k < 6; ++k)
        partidos[k] = &m_aIda[0][6 * g + k];
    CClasificacion tabla(4, 6);
    tabla.SetDatos(equipos, valores, partidos);
    auto valor = [&](uint16_t t) {
        for (int k = 0; k < 4; ++k)
            if (equipos[k] == t)
                return valores[k];
        return static_cast<uint16_t>(0);
    };
    // Compares points, points between the two clubs, goals scored, goal difference, away goals
    // between the two and at last the seed value. If all are level neither club precedes the
    // other, and the one earlier in the group stays ahead.
    auto precede = [&](uint16_t a, uint16_t b) {
        if (tabla.Puntos(a) != tabla.Puntos(b))
            return tabla.Puntos(a) > tabla.Puntos(b);
        const int da = tabla.PuntosDirectos(a, b), db = tabla.PuntosDirectos(b, a);
        if (da != db)
            return da > db;
        if (tabla.GolesFavor(a) != tabla.GolesFavor(b))
            return tabla.GolesFavor(a) > tabla.GolesFavor(b);
        if (tabla.DiferenciaGoles(a) != tabla.DiferenciaGoles(b))
            return tabla.DiferenciaGoles(a) > tabla.DiferenciaGoles(b);
        const uint32_t fa = tabla.GolesFueraEn(a, b), fb = tabla.GolesFueraEn(b, a);
        if (fa != fb)
            return fa > fb;
        return valor(a) > valor(b);
    };
    // Each club in group order goes before the first placed club it precedes.
    int colocados = 0;
    // Placed by hand because head-to-head results can run in a circle, which a library sort does
    // not allow in its comparison. If A, B and C are level on points and A beat B, B beat C and C
    // beat A, then B goes behind A, C goes ahead of A, and the order is C, A, B.
    for (int k = 0; k < 4; ++k) {
        const uint16_t t = equipos[k];
        int pos = colocados;
        for (int i = 0; i < colocados; ++i)
            if (precede(t, orden[i])) {
                pos = i;
                break;
            }
        for (int i = colocados; i > pos; --i)
            orden[i] = orden[i - 1];
        orden[pos] = t;
        ++colocados;
    }
}

void CCoppaItalia::ClasificarGrupos()
{
    for (int g = 0; g < kNumGrupos; ++g) {
        uint16_t orden[4];
        OrdenGrupo(g, orden);
        // Only the winner goes on: that of group g meets round 1 seed g, in the slot beside it.
        m_aEntrantes[1][2 * g + 1] = orden[0];
        AvisosCopa::EnviarAvisoPaseRonda(this, orden[0]);
        for (int k = 1; k < 4; ++k)
            AvisosCopa::EnviarAvisoEliminacion(this, orden[k]);
    }
    // Pairing waits until every group is ranked, as it needs both clubs of each tie.
    for (int i = 0; i < kTamIda[1]; ++i)
        OrdenarCruce(1, i);
    m_nFase = 1;
}

// ---- Knock-out rounds ----

void CCoppaItalia::OrdenarCruce(int r, int i)
{
    if (r < 1 || r >= kNumRondas || 2 * i + 1 >= m_aEntrantes[r].GetNum() || i >= m_aIda[r].GetNum() ||
        i >= m_aVuelta[r].GetNum())
        return;
    const uint16_t x = m_aEntrantes[r][2 * i], y = m_aEntrantes[r][2 * i + 1];
    const int32_t vx = ValorSorteo(x), vy = ValorSorteo(y);
    // The lower value plays the first leg at home; on equal values y, the club in the odd slot,
    // does. With 5 for x and 9 for y, x is at home first and y in the return.
    const uint16_t local = vx < vy ? x : y, visitante = vx < vy ? y : x;
    CPartido& ida = m_aIda[r][i];
    // Copying a blank match clears whatever the slot held before the clubs and ground are set.
    ida.Copiar(CPartido());
    ida.m_nLocal = local;
    ida.m_nVisitante = visitante;
    ida.m_nEstadio = Entorno::EstadioDeEquipo(local);
    CPartido& vuelta = m_aVuelta[r][i];
    vuelta.Copiar(CPartido());
    vuelta.m_nLocal = visitante;
    vuelta.m_nVisitante = local;
    vuelta.m_nEstadio = Entorno::EstadioDeEquipo(visitante);
}

bool CCoppaItalia::RondaEliminatoria(int r, const CNXDate& fecha, bool preparar)
{
    if (r < 1 || r >= kNumRondas)
        return false;
    CLista<CPartido>& ida = m_aIda[r];
    CLista<CPartido>& vuelta = m_aVuelta[r];
    // The four lists are walked with one index, so a round with differing lengths, or with no
    // ties, is not played at all.
    if (ida.GetNum() != vuelta.GetNum() || m_aFechasIda[r].GetNum() != m_aFechasVuelta[r].GetNum() ||
        ida.GetNum() != m_aFechasIda[r].GetNum() || ida.GetNum() == 0)
        return false;
    const int n = ida.GetNum();
    bool hecho = false;
    const bool diaIda = m_aFechasIda[r][0] == fecha;
    // From round 2 on this is where the matches get their clubs, since the entrants come from the
    // round before.
    if (diaIda && preparar)
        for (int i = 0; i < n; ++i)
            OrdenarCruce(r, i);
    // When this answers true the date is left alone, with nothing prepared or played. A first-leg
    // day also passes the second-leg dates along.
    if (preparar && (diaIda || m_aFechasVuelta[r][0] == fecha) &&
        AplazarDiaDeEliminatorias(fecha, diaIda ? ida : vuelta, diaIda ? m_aFechasIda[r] : m_aFechasVuelta[r],
                                  diaIda ? &m_aFechasVuelta[r] : nullptr, *this))
        return false;
    auto preparado = [&](CPartido& p, uint32_t bitLeg) {
        if (r <= 3)
            p.CalcularTaquilla(0, -1, -1, -1);
        else
            p.CalcularTaquilla(100, -1, -1, 100);
        p.m_anReglas[0] = 7;
        // Joins the round's bit to 1 for a first leg or 2 for a second: a quarter-final second leg
        // adds 0x802.
        CContextoJuego::m_nCambiosDia |= kCoppaBitsRonda[r] | bitLeg;
    };
    if (diaIda) {
        for (int i = 0; i < n; ++i) {
            CPartido& p = ida[i];
            if (preparar)
                preparado(p, 1);
            else
                m_nEstadoFase = r;
            p.Jugar(true, preparar, 3);
            // Links the return to the first leg just played; the winner taken from the return
            // below decides the whole tie.
            if (!preparar)
                PrepararVuelta(vuelta[i], p);
            hecho = true;
        }
    }
    for (int i = 0; i < n; ++i) {
        // Second legs are matched by their own dates, one tie at a time, whereas the first legs of
        // a round all go by the date of tie 0.
        if (!(m_aFechasVuelta[r][i] == fecha))
            continue;
        CPartido& p = vuelta[i];
        if (preparar)
            preparado(p, 2);
        else
            m_nEstadoFase = r;
        p.Jugar(true, preparar, 3);
        hecho = true;
        if (preparar)
            continue;
        // Anything other than 1 counts as a win for the visitors, so every tie yields a winner.
        const bool ganaLocal = p.Ganador() == 1;
        const uint16_t ganador = ganaLocal ? p.m_nLocal : p.m_nVisitante;
        const uint16_t perdedor = ganaLocal ? p.m_nVisitante : p.m_nLocal;
        // The final has no next round to fill, so it records both clubs and skips the advance and
        // the notices below.
        if (r == 5) {
            m_nCampeon = ganador;
            m_nSubcampeon = perdedor;
            PantallasComp::MostrarPantallaCompeticion(IdEnJuego(), ganador);
            continue;
        }
        // Round 1 winners go beside the round 2 seeds, so the winner of tie 3 takes slot 7,
        // against the seed in slot 6. Later winners close up: tie 3 of round 2 goes to slot 3, the
        // second side of tie 1 in round 3.
        const int pos = r == 1 ? 2 * i + 1 : i;
        if (pos < m_aEntrantes[r + 1].GetNum())
            m_aEntrantes[r + 1][pos] = ganador;
        if (r == 4)
            AvisosCopa::EnviarAvisoFinal(this, ganador);
        else
            AvisosCopa::EnviarAvisoPaseRonda(this, ganador);
        AvisosCopa::EnviarAvisoEliminacion(this, perdedor);
    }
    // The phase moves on only after the playing pass, and the check on m_nFase keeps it from being
    // advanced twice.
    if (!preparar && m_aFechasVuelta[r][0] == fecha && m_nFase == r)
        m_nFase = r + 1;
    return hecho;
}

// ---- European qualifier ----

void CCoppaItalia::ElegirSedeDesempate()
{
    CPartido& p = *m_pDesempate;
    CCompeticion* serieA = Entorno::Competicion(IdComp::kSerieA);
    const int n = serieA ? serieA->GetNumEquipos() : 0;
    const uint16_t propioL = Entorno::EstadioDeEquipo(p.m_nLocal), propioV = Entorno::EstadioDeEquipo(p.m_nVisitante);
    bool elegida = false;
    for (int intento = 1; n > 0 && intento <= kCoppaIntentosSede; ++intento) {
        // Scales a 15-bit random number to a club index: with 18 clubs, 16384 gives 18 x 16384 /
        // 32768 = 9.
        const uint16_t t = serieA->GetEquipo((n * Entorno::Rand()) >> 15);
        const uint16_t estadio = t ? Entorno::EstadioDeEquipo(t) : 0;
        if (!estadio || !Entorno::ExisteEquipo(t))
            break;
        // The ground must be large enough and belong to neither side. The last permitted try drops
        // both conditions, so the search always ends.
        if (intento < kCoppaIntentosSede &&
            (Entorno::AforoUtilEquipo(t) < kAforoDesempate || estadio == propioL || estadio == propioV))
            continue;
        p.m_nEstadio = estadio;
        elegida = true;
        break;
    }
    // No ground found (no Serie A, or a club without one): the home side's own.
    if (!elegida)
        p.m_nEstadio = propioL;
}

bool CCoppaItalia::PasoClasificado(const CNXDate& fecha, bool preparar)
{
    // Works only between the end of the final and the choice of the qualifier; after that the
    // answer stays fixed.
    if (!m_nCampeon || !m_nSubcampeon || m_nClasificado)
        return false;
    // The UEFA cup's winner counts only while that cup is in the game; without Serie A no club of
    // the cup holds a Champions League place.
    uint16_t u = 0;
    if (CCompeticion* uefa = Entorno::Competicion(IdComp::kCopaUEFA)) {
        u = uefa->GetCampeon();
        // Returning without a decision here just means waiting: the question is put again on a
        // later call, once the UEFA Cup has a winner and Serie A its first two places.
        if (!u)
            return false;
    }
    uint16_t plazas[4] = {};
    if (auto* serieA = dynamic_cast<CSerieA*>(Entorno::Competicion(IdComp::kSerieA))) {
        for (int i = 0; i < 4; ++i)
            plazas[i] = serieA->GetPlazaChampions(i);
        if (!plazas[0] || !plazas[1])
            return false;
    }
    auto enPlazas = [&](uint16_t t, int n) {
        for (int i = 0; i < n; ++i)
            if (plazas[i] && plazas[i] == t)
                return true;
        return false;
    };
    // The champion qualifies unless it won the UEFA Cup or holds one of four Champions League
    // places. The runner-up comes next, but only the first two places count against it. If both
    // are ruled out, the losing semi-finalists play off.
    if (m_nCampeon != u && !enPlazas(m_nCampeon, 4)) {
        m_nClasificado = m_nCampeon;
        return false;
    }
    if (m_nSubcampeon != u && !enPlazas(m_nSubcampeon, 2)) {
        m_nClasificado = m_nSubcampeon;
        return false;
    }
    if (preparar && !m_pDesempate) {
        // The semi-finalists who did not reach the final, the first of the semi-final list at home.
        uint16_t perdedores[2] = {};
        int k = 0;
        for (uint16_t t : m_aEntrantes[4])
            if (t && t != m_nCampeon && t != m_nSubcampeon && k < 2)
                perdedores[k++] = t;
        auto* p = NuevoObjeto<CPartido>();
        m_pDesempate = p;
        p->m_nLocal = perdedores[0];
        p->m_nVisitante = perdedores[1];
        ElegirSedeDesempate();
        m_FechaDesempate = fecha;
        // The match is only arranged on this call; it is prepared and played on the following day.
        m_FechaDesempate.DiaSiguiente();
        return false;
    }
    if (!m_pDesempate || !(m_FechaDesempate == fecha))
        return false;
    CPartido& p = *m_pDesempate;
    if (preparar)
        PrepararDesempateCopa(p);
    p.Jugar(true, preparar, 3);
    if (!preparar)
        m_nClasificado = p.Ganador() == 1 ? p.m_nLocal : p.m_nVisitante;
    return true;
}

bool CCoppaItalia::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    bool hecho = false;
    // The groups are formed on the first group date, and only while the first match has no home
    // club, so existing fixtures are not overwritten.
    if (m_nFase == kFaseSinGrupos && m_bEntrantes && fecha == m_aFechasGrupo[0] && m_aIda[0].GetNum() > 0 &&
        m_aIda[0][0].m_nLocal == 0)
        SortearGrupos();
    if (m_nFase == 0)
        hecho = JornadaGrupos(fecha, bSoloPreparar);
    if (m_nFase == kFaseSinGrupos)
        return false;
    // Not an else: JornadaGrupos may just have moved the phase to 1. The call stands to the left
    // of the || so that it runs even when hecho is already true.
    if (m_nFase >= 1 && m_nFase <= 5)
        hecho = RondaEliminatoria(m_nFase, fecha, bSoloPreparar) || hecho;
    // Runs whatever the knock-out phase, because the qualifier may depend on results that arrive
    // after the final.
    hecho = PasoClasificado(fecha, bSoloPreparar) || hecho;
    // The finished phase therefore says that the final is settled, not that the European qualifier
    // is known.
    if (!bSoloPreparar && m_nCampeon && m_nSubcampeon)
        m_nFase = kFaseTerminada;
    return hecho;
}
