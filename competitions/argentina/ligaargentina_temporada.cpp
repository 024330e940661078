// The Argentine first division on the calendar: playing a date, settling each half (title play-off
// or mini-league), the South American cup entrants, the season change, objectives and the
// per-player hooks.
#include <cstring>
#include <memory>
#include <new>

#include "competitions/argentina/interfacesargentina.h"
#include "competitions/argentina/ligaargentina.h"
#include "competitions/clasificadosporpais.h"
#include "competitions/cuentasliga.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/espana/valoresliga.h"
#include "competitions/idscompeticion.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp_ar.h"

namespace {
// Dates drive everything here: ProcesarFecha plays the league matches of a date and, when there
// are none, lets each half that is still open move towards its first three places. A half ends
// straight from its table, through a single final, or through a mini-league of the tied clubs, and
// that choice is kept between calls in the half's own state. Once both halves are settled and the
// cup has reached phase 6, the cup entrants are picked. The objectives then judge a club by titles
// and relegation instead of by its current place. The season change reads all these results before
// it wipes them and builds the next calendar.
constexpr int kLigaArgIntentosSede = 10000;
// Smallest usable capacity for the ground of a title final; exactly 5000 is enough. The
// mini-league's venue draw does not look at capacity.
constexpr int32_t kLigaArgAforoSede = 5000;

// Schedules (prepare pass) and plays a match of the league.
void LigaArgJugar(CPartido& p, int32_t interes, bool preparar, bool eliminatoria)
{
    // Knock-out matches need a winner, so extra time and penalties are switched on before Jugar
    // runs. League matches keep whatever flags they have.
    if (eliminatoria) {
        p.m_bProrroga = 1;
        p.m_bPenaltis = 1;
    }
    // Takings are worked out in the prepare pass only, while Jugar below runs in both passes and
    // is told which one it is in.
    if (preparar) {
        p.CalcularTaquilla(interes, -1, -1, -1);
        CContextoJuego::m_nCambiosDia |= 0x50;
    }
    p.m_nSuplentes = 5;
    p.Jugar(true, preparar, 3);
}

// The cup's phase; a game without the cup waits for nothing (6).
int LigaArgFaseCopa()
{
    // The cast gives null both for a null competition and for one that does not offer the phase
    // interface, so either case answers 6, the value ProcesarFecha and TemporadaCerrada wait for.
    auto* copa = dynamic_cast<CConFaseCopa*>(Entorno::Competicion(IdComp::kCopaLibertadores));
    return copa ? copa->GetFaseCopa() : 6;
}
}  // namespace

// Answers the first Wednesday or Sunday strictly after the given date, with weekdays counted from
// Monday as 0. A Wednesday gives the Sunday four days later, and a Sunday the Wednesday three days
// later. Because the day moves before it is tested, Liguilla can feed the result back in and
// always get a new date.
CNXDate CLigaArgentina::MiercolesODomingo(const CNXDate& fecha)
{
    CNXDate d = fecha;
    do {
        d.SumarDias(1);
    } while (d.DiaSemana() != 2 && d.DiaSemana() != 6);
    return d;
}

// ---- Playing a date ----

bool CLigaArgentina::ProcesarFecha(const CNXDate& fecha, bool preparar)
{
    // This is tested before today's matches, so a season that closes at the end of one call shows
    // its champion on the next. The flag is dropped first, which makes the screen appear once;
    // CambioTemporada raises it again.
    if (TemporadaCerrada() && m_bAvisoClausura) {
        m_bAvisoClausura = false;
        PantallasComp::MostrarPantallaCompeticion(kId, m_Clausura.m_nCampeon);
    }
    // The Apertura champion is announced on the date of the Clausura's first matchday, index
    // kJornadasMitad. The length test comes first because a short calendar may not have that
    // matchday.
    if (m_nNumJornadas > kJornadasMitad && fecha == m_aFechasJornada[kJornadasMitad] && m_bAvisoApertura) {
        m_bAvisoApertura = false;
        PantallasComp::MostrarPantallaCompeticion(kId, m_Apertura.m_nCampeon);
    }
    m_nJornadaActual = JornadaDeFecha(fecha);
    if (!m_bEquipos)
        return false;
    m_bDesempateActual = false;
    // The tie-break match is created once, when both club ids are known. An existing match is left
    // alone, so a result already played is not replaced by a blank one.
    if (!m_pDesempate && m_nLocalDesempate && m_nVisitanteDesempate) {
        m_pDesempate = NuevoObjeto<CPartido>();
        m_pDesempate->m_nLocal = m_nLocalDesempate;
        m_pDesempate->m_nVisitante = m_nVisitanteDesempate;
        m_pDesempate->m_nEstadio = kEstadioDesempate;
    }
    bool hecho = false;
    for (int i = 0; i < kJornadas && i < m_nNumJornadas; ++i) {
        if (!(m_aFechasJornada[i] == fecha))
            continue;
        // Interest grows towards the end of the season. With 38 matchdays, for example, (2 * 38) /
        // 3 is 25, so indexes 0 to 24 get 75, 25 to 36 get 85, and the last one, 37, gets 95.
        const int32_t interes = i < (2 * kJornadas) / 3 ? 75 : (i < kJornadas - 1 ? 85 : 95);
        for (int j = 0; j < m_nPorJornada; ++j) {
            CPartido& p = *Partido(i, j);
            if (p.m_bJugado)
                continue;
            if (!preparar) {
                m_nUltimoLocal = p.m_nLocal;
                m_nUltimoVisitante = p.m_nVisitante;
            }
            LigaArgJugar(p, interes, preparar, false);
            p.m_nDato1 = PorteroDorsalLiga(p.m_nLocal);
            p.m_nDato2 = PorteroDorsalLiga(p.m_nVisitante);
        }
        OrdenClasificacion(m_aOrden, i);
        // This applies only on the last matchday of the first half. The two lists must be equally
        // long, because the order is copied over the team list place by place.
        if (i == kJornadasMitad - 1 && m_aOrden.GetNum() == m_aEquipos.GetNum()) {
            // The team list takes the Apertura's final order; each team keeps its draw number.
            CLista<uint16_t> azar(m_aEquipos.GetNum());
            // A draw number belongs to a team by position, so all of them are collected before
            // either list is overwritten. Teams A, B, C with numbers 5, 7, 9 and final order C, A,
            // B give 9, 5, 7; writing in place would put 9 over A's 5 before it was read.
            for (int k = 0; k < m_aOrden.GetNum(); ++k) {
                const int antes = m_aEquipos.Buscar(m_aOrden[k]);
                azar[k] = antes >= 0 && antes < m_aAzar.GetNum() ? m_aAzar[antes] : 0;
            }
            for (int k = 0; k < m_aOrden.GetNum(); ++k) {
                m_aEquipos[k] = m_aOrden[k];
                m_aAzar[k] = azar[k];
            }
        }
        hecho = true;
        break;
    }
    // A date with league matches never settles a half, so a finished table is read on a later
    // processed date. The same flag holds the Clausura back when the Apertura has just used the
    // date for a play-off.
    if (m_Apertura.Abierto() && !hecho)
        hecho = CerrarTorneo(fecha, m_Apertura, 0, kJornadasMitad, preparar);
    if (m_Clausura.Abierto() && !hecho)
        hecho = CerrarTorneo(fecha, m_Clausura, kJornadasMitad, kJornadas, preparar);
    if (m_pDesempate && m_nLocalDesempate && m_nVisitanteDesempate && fecha == m_FechaDesempate) {
        m_bDesempateActual = true;
        LigaArgJugar(*m_pDesempate, 75, preparar, true);
    }
    // Both lists being empty is what makes this run once: ElegirClasificados fills them, and later
    // dates then skip it. If it finds no club at all, the next date tries again.
    if (m_ClasificadosA.GetNum() == 0 && m_ClasificadosB.GetNum() == 0 && !m_Apertura.Abierto() &&
        !m_Clausura.Abierto() && LigaArgFaseCopa() == 6)
        ElegirClasificados();
    return hecho;
}

// Settles the half whose matchdays run from s up to, but not including, e. It answers true only
// when a final or mini-league match fell on this date; a half decided straight from its table
// answers false, since nothing was played.
bool CLigaArgentina::CerrarTorneo(const CNXDate& fecha, CTorneo& t, int s, int e, bool preparar)
{
    // One filled place is enough to count the half as settled, so nothing may write a champion,
    // runner-up or third before the half is really decided.
    if (t.m_nCampeon || t.m_nSegundo || t.m_nTercero)
        return false;
    if (e > m_nNumJornadas || !JornadaCompleta(e - 1))
        return false;
    bool jugado = false;
    // Tied clubs or a final mean that the table was already read on an earlier date. Both are part
    // of the saved record, so a reloaded game does not decide again.
    if (t.m_aEmpatados.GetNum() == 0 && !t.m_pFinal) {
        CLista<CPartido*> partidos;
        ReunirPartidos(partidos, s, e - 1, false);
        CClasificacionArg c(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
        c.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
        CListaIdsEquipo tabla;
        tabla.SetSize(m_nNumEquipos);
        c.Ordenar(tabla.GetDatos());
        if (tabla.GetNum() < 3)
            return false;
        const int p0 = c.Puntos(tabla[0]), p1 = c.Puntos(tabla[1]), p2 = c.Puntos(tabla[2]);
        // Only ties that include the leader matter. Points of 40, 40, 40 start a mini-league; 40,
        // 40, 38 call for a final; 40, 39, 39 settle the half at once, with second and third left
        // in the order the table gave them.
        if (p1 == p0 && p2 == p1) {
            Liguilla(t, tabla, c, fecha);
        } else if (p1 == p0) {
            t.m_pFinal = NuevoObjeto<CPartido>();
            t.m_pFinal->m_nLocal = tabla[0];
            t.m_pFinal->m_nVisitante = tabla[1];
            t.m_pFinal->m_bProrroga = t.m_pFinal->m_bPenaltis = 1;
            t.m_FechaFinal = MiercolesODomingo(fecha);
            // The third club waits in a separate field. Writing it to m_nTercero now would make
            // the test at the top take the half as settled before the final was played.
            m_nTerceroReservado = tabla[2];
            // A neutral ground among the league's clubs: big enough and neither finalist's.
            CCompeticion* sede = Entorno::Competicion(kId);
            const int n = sede ? sede->GetNumEquipos() : 0;
            const uint16_t e0 = Entorno::EstadioDeEquipo(tabla[0]), e1 = Entorno::EstadioDeEquipo(tabla[1]);
            // Each try scales a draw of 0 to 32767 to a club index: with 20 clubs, 16384 gives 10.
            // Small grounds and the finalists' own are redrawn until try 10000, which takes
            // whatever comes, so the loop must end. A club without a ground stops the draw and no
            // venue is set.
            for (int intento = 1; n > 0; ++intento) {
                const uint16_t club = sede->GetEquipo(Entorno::Rand() * n / 32768);
                const uint16_t estadio = Entorno::EstadioDeEquipo(club);
                if (estadio == 0)
                    break;
                if (intento < kLigaArgIntentosSede &&
                    (Entorno::AforoUtilEquipo(club) < kLigaArgAforoSede || estadio == e0 || estadio == e1))
                    continue;
                t.m_pFinal->m_nEstadio = estadio;
                break;
            }
        } else {
            t.m_nCampeon = tabla[0];
            t.m_nSegundo = tabla[1];
            t.m_nTercero = tabla[2];
            return false;
        }
    }
    // A final created above is dated after today, so it cannot be played in the call that creates
    // it.
    if (t.m_pFinal && t.m_FechaFinal == fecha) {
        LigaArgJugar(*t.m_pFinal, 75, preparar, true);
        jugado = true;
        if (!preparar && t.m_pFinal->m_bJugado) {
            // Only an answer of 1 makes the home side champion; any other answer counts as a win
            // for the visitor. The waiting third place is filled in the same step and its field
            // freed for the other half.
            const bool local = t.m_pFinal->Ganador() == 1;
            t.m_nCampeon = local ? t.m_pFinal->m_nLocal : t.m_pFinal->m_nVisitante;
            t.m_nSegundo = local ? t.m_pFinal->m_nVisitante : t.m_pFinal->m_nLocal;
            t.m_nTercero = m_nTerceroReservado;
            m_nTerceroReservado = 0;
        }
    }
    if (t.m_aEmpatados.GetNum() > 0) {
        for (int k = 0; k < t.m_aLiguilla.GetNum() && k < t.m_aFechasLiguilla.GetNum(); ++k)
            if (t.m_aFechasLiguilla[k] == fecha) {
                LigaArgJugar(t.m_aLiguilla[k], 75, preparar, true);
                jugado = true;
            }
        // One unplayed match leaves the half open. When the last one is played, the places are
        // filled in that same call, provided at least three clubs are ranked.
        for (const CPartido& p : t.m_aLiguilla)
            if (!p.m_bJugado)
                return jugado;
        CListaIdsEquipo orden;
        OrdenLiguilla(t, s, e, orden);
        if (orden.GetNum() >= 3) {
            t.m_nCampeon = orden[0];
            t.m_nSegundo = orden[1];
            t.m_nTercero = orden[2];
        }
    }
    return jugado;
}

// Builds a single round among the clubs level at the top: pairings, home sides, dates and venues.
// The table must already be sorted by points, leader first.
void CLigaArgentina::Liguilla(CTorneo& t, const CListaIdsEquipo& tabla, const CClasificacion& c, const CNXDate& fecha)
{
    t.m_aEmpatados.RemoveAll();
    t.m_aEmpatados.Anadir(tabla[0]);
    // Comparing each club with the one above is enough in a sorted table: 40, 40, 40, 38 takes
    // three clubs. The cap of 20 clubs keeps the matches within 20 * 19 / 2 = 190, the most the
    // saved record accepts.
    for (int k = 1; k < tabla.GetNum() && k < 20 && c.Puntos(tabla[k]) == c.Puntos(tabla[k - 1]); ++k)
        t.m_aEmpatados.Anadir(tabla[k]);
    const int n = t.m_aEmpatados.GetNum();
    const int total = n * (n - 1) / 2;
    t.m_aLiguilla.RemoveAll();
    t.m_aLiguilla.SetSize(total);
    t.m_aFechasLiguilla.RemoveAll();
    t.m_aFechasLiguilla.SetSize(total);
    int k = 0;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b, ++k) {
            t.m_aLiguilla[k].m_bProrroga = t.m_aLiguilla[k].m_bPenaltis = 1;
            t.m_aLiguilla[k].m_nLocal = t.m_aEmpatados[a];
            t.m_aLiguilla[k].m_nVisitante = t.m_aEmpatados[b];
        }
    // Home and away are shuffled in 100 to 199 rounds, each reversing two different matches. The
    // pairings and their order in the list do not change.
    const int vueltas = 100 + Entorno::Rand() * 100 / 32768;
    for (int v = 0; v < vueltas && total > 1; ++v) {
        const int x = Entorno::Rand() * total / 32768;
        int y = Entorno::Rand() * total / 32768;
        // Two different matches; a bounded redraw, then the next one.
        for (int r = 0; y == x && r < 100; ++r)
            y = Entorno::Rand() * total / 32768;
        // If the redraws all hit the same match, the next one is taken, wrapping at the end.
        // Reversing one match twice would leave the round without effect.
        if (y == x)
            y = (x + 1) % total;
        CPartido& px = t.m_aLiguilla[x];
        CPartido& py = t.m_aLiguilla[y];
        std::swap(px.m_nLocal, px.m_nVisitante);
        std::swap(py.m_nLocal, py.m_nVisitante);
    }
    // Dates: each Wednesday or Sunday takes every undated match whose teams are free that day.
    CLista<bool> fechada(total);
    for (int i = 0; i < total; ++i)
        fechada[i] = false;
    // The first undated match always finds its clubs free, so each pass dates at least one and the
    // loop ends. With clubs A, B, C and D, the first day takes A-B and C-D, the second A-C and
    // B-D, the third A-D and B-C.
    int pendientes = total;
    CNXDate dia = MiercolesODomingo(fecha);
    while (pendientes > 0) {
        CLista<uint16_t> ocupados;
        for (int i = 0; i < total; ++i) {
            if (fechada[i])
                continue;
            const CPartido& p = t.m_aLiguilla[i];
            if (ocupados.Buscar(p.m_nLocal) >= 0 || ocupados.Buscar(p.m_nVisitante) >= 0)
                continue;
            ocupados.Anadir(p.m_nLocal);
            ocupados.Anadir(p.m_nVisitante);
            fechada[i] = true;
            t.m_aFechasLiguilla[i] = dia;
            --pendientes;
        }
        dia = MiercolesODomingo(dia);
    }
    // Venues: a club of the league whose ground is neither team's; a bounded draw.
    const int equipos = m_aEquipos.GetNum();
    for (CPartido& p : t.m_aLiguilla) {
        const uint16_t el = Entorno::EstadioDeEquipo(p.m_nLocal), ev = Entorno::EstadioDeEquipo(p.m_nVisitante);
        uint16_t estadio = 0;
        // When no try finds a neutral ground, the last one drawn is kept.
        for (int intento = 0; intento < kLigaArgIntentosSede && equipos > 0; ++intento) {
            estadio = Entorno::EstadioDeEquipo(m_aEquipos[Entorno::Rand() * equipos / 32768]);
            if (estadio != 0 && estadio != el && estadio != ev)
                break;
        }
        p.m_nEstadio = estadio;
    }
}

// Ranks the tied clubs on their mini-league matches, and supplies each club's goal difference over
// the whole half as a further criterion.
void CLigaArgentina::OrdenLiguilla(CTorneo& t, int s, int e, CListaIdsEquipo& orden)
{
    const int n = t.m_aEmpatados.GetNum();
    CLista<CPartido*> mitad;
    ReunirPartidos(mitad, s, e - 1, false);
    CClasificacionArg c(m_nNumEquipos, static_cast<uint16_t>(mitad.GetNum()));
    c.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), mitad.GetDatos());
    CLista<int> diferencias(n);
    CLista<uint16_t> azar(n);
    // Both helper lists follow the order of m_aEmpatados, which is the team list handed to the
    // second table. The draw number has to be looked up through the club's place in m_aEquipos.
    for (int i = 0; i < n; ++i) {
        diferencias[i] = c.DiferenciaGoles(t.m_aEmpatados[i]);
        const int k = m_aEquipos.Buscar(t.m_aEmpatados[i]);
        azar[i] = k >= 0 && k < m_aAzar.GetNum() ? m_aAzar[k] : 0;
    }
    CLista<CPartido*> partidos(t.m_aLiguilla.GetNum());
    for (int i = 0; i < t.m_aLiguilla.GetNum(); ++i)
        partidos[i] = &t.m_aLiguilla[i];
    CClasificacionArgDesempate d(static_cast<uint16_t>(n), static_cast<uint16_t>(partidos.GetNum()));
    d.SetDatos(t.m_aEmpatados.GetDatos(), azar.GetDatos(), partidos.GetDatos());
    d.SetDiferenciaMitad(diferencias.GetDatos());
    orden.SetSize(n);
    d.Ordenar(orden.GetDatos());
}

// ---- South American cup entrants ----

void CLigaArgentina::ElegirClasificados()
{
    const uint16_t campeonCopa = [] {
        CCompeticion* copa = Entorno::Competicion(IdComp::kCopaLibertadores);
        return copa ? copa->GetCampeon() : static_cast<uint16_t>(0);
    }();
    CBombo p;
    // Zero ids are dropped and nothing is added past four, so the order of the calls below is the
    // order of priority. If one club won both halves, its second title adds nothing and the
    // Clausura's third club can get in.
    auto anadir = [&p](uint16_t t) {
        if (t && p.GetNum() < 4)
            p.AnadirSinFiltro(t);
    };
    anadir(m_Apertura.m_nCampeon);
    if (m_Clausura.m_nCampeon != m_Apertura.m_nCampeon)
        anadir(m_Clausura.m_nCampeon);
    anadir(m_Clausura.m_nSegundo);
    if (m_Apertura.m_nSegundo != m_Clausura.m_nSegundo)
        anadir(m_Apertura.m_nSegundo);
    if (p.GetNum() < 4)
        anadir(m_Clausura.m_nTercero);
    if (p.GetNum() < 4 && m_Apertura.m_nTercero != m_Clausura.m_nTercero)
        anadir(m_Apertura.m_nTercero);
    if (p.GetNum() < 4) {
        CListaIdsEquipo tabla;
        OrdenClasificacion(tabla, kJornadas - 1);
        for (int k = 3; k < tabla.GetNum() && p.GetNum() < 4; ++k)
            anadir(tabla[k]);
    }
    // An Argentine cup holder who is not yet in takes the fourth place from the club that had it.
    // The list must be full, so index 3 exists.
    if (campeonCopa && !p.Contiene(campeonCopa) && Entorno::PaisDeEquipo(campeonCopa) == PaisComp::kArgentina &&
        p.GetNum() == 4) {
        p.GetIds()[3] = campeonCopa;
    }
    m_ClasificadosA.Vaciar();
    m_ClasificadosB.Vaciar();
    // The first two clubs go to one list and the other two to the second, so priority also decides
    // the split.
    for (int k = 0; k < p.GetNum(); ++k)
        (k < 2 ? m_ClasificadosA : m_ClasificadosB).AnadirSinFiltro(p.GetId(k));
}

bool CLigaArgentina::TemporadaCerrada()
{
    return !m_Apertura.Abierto() && !m_Clausura.Abierto() && m_ClasificadosA.GetNum() > 0 && m_anAscienden[0] != 0 &&
           LigaArgFaseCopa() == 6;
}

// ---- Season change ----

bool CLigaArgentina::CambioTemporada(int32_t nFecha, bool bPrimeraPasada, void**)
{
    // The notices are raised again on every call, even one that changes nothing else.
    m_bAvisoApertura = m_bAvisoClausura = true;
    if (m_aEquipos.GetNum() == 0 || m_aEquipos[0] == 0 || !bPrimeraPasada)
        return true;
    CNXDate hoy;
    // Zero means the game's current date. Otherwise 0x07D10508, for example, reads as day 8, month
    // 5 and year 2001.
    if (nFecha == 0) {
        const CNXDate* actual = Entorno::FechaActual();
        if (actual)
            hoy = *actual;
    } else {
        // A date passed by the caller: day, month and year in the low, middle and high parts.
        hoy = CNXDate(nFecha & 0xFF, (nFecha >> 8) & 0xFF, (nFecha >> 16) & 0xFFFF);
    }
    // The change waits until the promotion competition's last date has passed; on that date itself
    // it is still put off.
    if (CCompeticion* ascenso = Entorno::Competicion(IdComp::kAscensoArgentina)) {
        CNXDate ultima;
        ascenso->GetUltimaFecha(ultima);
        if (!(ultima < hoy))
            return true;
    }
    // The clubs are copied out, up to the default number, because PonerEquiposArg puts them back
    // after PrepararTemporada.
    const int n = m_aEquipos.GetNum() < kNumEquiposDefecto ? m_aEquipos.GetNum() : kNumEquiposDefecto;
    CListaIdsEquipo equipos;
    equipos.Append(m_aEquipos.GetDatos(), n);
    // A season that never reached its cup entrants still hands four clubs over.
    if (m_ClasificadosA.GetNum() == 0 && !m_Apertura.Abierto() && !m_Clausura.Abierto())
        ElegirClasificados();
    CListaIds argentinos;
    for (uint16_t t : m_ClasificadosA.GetIds())
        argentinos.Anadir(t);
    for (uint16_t t : m_ClasificadosB.GetIds())
        argentinos.Anadir(t);
    for (int k = 0; argentinos.GetNum() < 4 && k < n; ++k)
        if (argentinos.Buscar(equipos[k]) < 0)
            argentinos.Anadir(equipos[k]);
    CListaIdsEquipo promedios;
    // The averages and the history deal with the season just finished, so they come before
    // PrepararTemporada. The history is updated in the order of the averages just obtained.
    OrdenPromedios(promedios, kJornadas);
    ActualizarHistorial(promedios, kJornadas - 1);
    if (auto* copa = dynamic_cast<CConArgentinos*>(Entorno::Competicion(IdComp::kCopaLibertadores)))
        copa->PonerArgentinos(argentinos);

    PrepararTemporada(true);
    PonerEquiposArg(n, equipos.GetDatos(), 0, 0);
    // TemporadaCerrada and EsDescendido read these arrays. Old ids left here could make the new
    // season look closed, or a club look relegated.
    std::memset(m_anAscienden, 0, sizeof m_anAscienden);
    std::memset(m_anDescienden, 0, sizeof m_anDescienden);
    std::memset(m_anDescendidos, 0, sizeof m_anDescendidos);
    m_nJornadaActual = 1;
    // The next season on the built-in dates moved to it, never before the day of the change.
    for (int i = 0; i < kJornadas; ++i)
        m_aFechasJornada[i] = FechaDeTemporada(kFechasDefecto[i]);
    m_FechaDesempate = FechaDeTemporada(kFechaDesempateDefecto);
    // Whole weeks keep every weekday and the gaps between matchdays. A first date of 14 August
    // with the change on 20 August moves once, to 21 August, and the tie-break date moves with it.
    while (hoy.EsValida() && m_aFechasJornada[0] < hoy) {
        for (CNXDate& d : m_aFechasJornada)
            d.SumarDias(7);
        m_FechaDesempate.SumarDias(7);
    }
    GenerarCalendarioDesdeEquipos();
    return true;
}

// ---- Objectives ----

bool CLigaArgentina::EsCampeon(uint32_t equipo) const
{
    // Id 0 is refused first, because an undecided title is also stored as 0 and would match it.
    return equipo && (m_Apertura.m_nCampeon == equipo || m_Clausura.m_nCampeon == equipo);
}

bool CLigaArgentina::EsDescendido(uint32_t equipo) const
{
    for (uint16_t t : m_anDescendidos)
        if (t && t == equipo)
            return true;
    return false;
}

int CLigaArgentina::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPuesto(PosicionEquipo(equipo), 0, {0, 13});
}

// Places count from 0, so p < 14 means the first fourteen. While the season runs, the current
// place decides; once it is closed, the top level asks for the title of either half, whatever the
// place in the table.
bool CLigaArgentina::ObjetivoCumplido(uint32_t equipo)
{
    const int clase = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || clase < 0 || clase > 2)
        return false;
    const int p = PosicionEquipo(equipo);
    const bool cerrada = TemporadaCerrada();
    switch (clase) {
    case 0:
        return cerrada ? EsCampeon(equipo) : p == 0;
    case 1:
        // Fourteenth place, p = 13, passes and fifteenth does not, unless that club won a half and
        // the season is closed.
        return p < 14 || (cerrada && EsCampeon(equipo));
    default:
        return cerrada ? (!EsDescendido(equipo) || p < 14 || EsCampeon(equipo)) : p < 18;
    }
}

// A looser test than ObjetivoCumplido for the two lower levels, which share the first sixteen
// places. The top level is judged just as strictly as there.
bool CLigaArgentina::ObjetivoAceptable(uint32_t equipo)
{
    const int clase = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || clase < 0 || clase > 2)
        return false;
    const int p = PosicionEquipo(equipo);
    const bool cerrada = TemporadaCerrada();
    if (clase == 0)
        return cerrada ? EsCampeon(equipo) : p == 0;
    return p < 16 || (cerrada && EsCampeon(equipo));
}

int CLigaArgentina::GetNivelPorPorcentaje(int porcentaje)
{
    // Examples: 80 gives level 0, 79 and 76 give level 1, and 75 gives level 2.
    if (porcentaje >= 80)
        return 0;
    return porcentaje >= 76 ? 1 : 2;
}

const char* CLigaArgentina::GetTextoNivelObjetivo(int nivel)
{
    return tx_comp_ar::TEXTO_OBJETIVO_3[nivel < 0 ? 0 : (nivel > 2 ? 2 : nivel)];
}

const char* CLigaArgentina::GetTextoNivel(int nivel)
{
    return TextoPuesto(nivel, 20);
}

// ---- Per-player hooks ----

void CLigaArgentina::AlAmonestar(CJugador* pJugador)
{
    // This hook and the three below ask for the competition id when the event happens, instead of
    // using the fixed kId.
    MiembrosComunes::AnotarAmonestacion(pJugador, static_cast<uint32_t>(IdCompeticionActual()));
}

void CLigaArgentina::AlExpulsar(CJugador* pJugador)
{
    MiembrosComunes::AnotarExpulsion(pJugador, static_cast<uint32_t>(IdCompeticionActual()));
}

void CLigaArgentina::AlLesionar(CJugador* pJugador)
{
    MiembrosComunes::AnotarLesion(pJugador, static_cast<uint32_t>(IdCompeticionActual()));
}

void CLigaArgentina::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t)
{
    ValoresLigaEsp::AnotarTarjetas(pJugador, amonestaciones, static_cast<uint32_t>(IdCompeticionActual()));
}
