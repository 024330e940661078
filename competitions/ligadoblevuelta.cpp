// The shared double round-robin league: teams and calendar, standings, per-date play, awards,
// evaluation tables, deciders' venue and date, root answers and the saved lists.
#include "competitions/ligadoblevuelta.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "competitions/actualizacion.h"
#include "competitions/calendario.h"
#include "competitions/cuentasliga.h"
#include "competitions/clasificacion.h"
#include "competitions/entorno.h"
#include "competitions/espana/valoresliga.h"
#include "competitions/listacompeticiones.h"
#include "competitions/listaids.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/temporada.h"
#include "core/registroflujo.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/cadenas.h"
#include "texts/tx_comp.h"

namespace {
// Draws allowed when looking for a decider's ground; the last one is kept whatever it is.
constexpr int kLigaDobleVueltaIntentosSede = 10000;
}  // namespace

CLigaDobleVuelta::CLigaDobleVuelta(const int32_t& id) : CCompeticionUnGrupo(id)
{
    Reiniciar(0);
}

CLigaDobleVuelta::~CLigaDobleVuelta() = default;

// ---- Set-up ----

void CLigaDobleVuelta::Reiniciar(uint16_t numeroFichero)
{
    // Only the counts, the calendar flag and the two final clubs are cleared. The lists keep their
    // contents until PrepararCalendario sizes them again.
    m_nNumeroFichero = numeroFichero;
    m_nNumEquipos = 0;
    m_nNumJornadas = 0;
    m_nPorJornada = 0;
    m_bCalendario = false;
    m_nCampeon = 0;
    m_nSubcampeon = 0;
}

bool CLigaDobleVuelta::PrepararCalendario(bool liberar)
{
    // The usual number of matchdays follows from the team count, so m_nNumEquipos must be set
    // before this call.
    return PrepararCalendario(liberar, ::NumJornadas(m_nNumEquipos));
}

bool CLigaDobleVuelta::PrepararCalendario(bool liberar, int numJornadas)
{
    // Releasing zeroes the counts first, so that the same sizing steps below empty the lists.
    if (liberar) {
        m_nNumEquipos = 0;
        m_nNumJornadas = 0;
        m_nPorJornada = 0;
    } else if (m_nNumEquipos < 2) {
        // Too few teams to pair: everything is released and the answer is false. The nested call
        // takes the release branch above, so it does not come back here.
        PrepararTemporada(true);
        return false;
    } else {
        m_nNumJornadas = numJornadas;
        m_nPorJornada = ::PartidosPorJornada(m_nNumEquipos);
    }
    // The sizes alone make no calendar: the flag stays off until PonerEquipos or a complete read
    // of the record sets it.
    m_bCalendario = false;
    m_aEquipos.SetSize(m_nNumEquipos);
    m_aAzar.SetSize(m_nNumEquipos);
    m_aReservado.SetSize(m_nNumEquipos);
    // One record and one date per match: 38 matchdays of 10 matches make 380 of each. A match has
    // the same index in both lists, and the rest of the class relies on that pairing.
    const int total = m_nNumJornadas * m_nPorJornada;
    // Same counts: every record and date stays as it is (the season change relies on it).
    if (m_aPartidos.GetNum() != total || m_aFechas.GetNum() != total) {
        // Emptied before being sized, so that no match or date laid out for the old counts is
        // carried into the new ones.
        m_aPartidos.RemoveAll();
        m_aFechas.RemoveAll();
        m_aPartidos.SetSize(total);
        m_aFechas.SetSize(total);
    }
    if (liberar) {
        // Without a release these two keep what they held until PonerEquipos or the record fills
        // them again.
        m_aNombres.RemoveAll();
        m_aOrden.RemoveAll();
    }
    return true;
}

bool CLigaDobleVuelta::PrepararTemporada(bool liberar)
{
    return PrepararCalendario(liberar);
}

bool CLigaDobleVuelta::PonerEquipos(int n, const uint16_t* ids)
{
    // A null list or a count out of range is refused before anything is changed.
    if (!ids || n < 2 || n > 0xFFFF)
        return false;
    // The count goes in first because PrepararTemporada sizes every list from it.
    m_nNumEquipos = static_cast<uint16_t>(n);
    if (!PrepararTemporada(false))
        return m_bCalendario;
    // The loops below write n places in both lists, so their sizes are checked first; on a
    // mismatch the season is released.
    if (m_aEquipos.GetNum() != n || m_aAzar.GetNum() != n) {
        PrepararTemporada(true);
        return false;
    }
    for (int i = 0; i < n; ++i)
        m_aEquipos[i] = ids[i];
    for (int i = 0; i < n; ++i) {
        // At most 10,001 different keys: a league of more teams keeps the repeats.
        uint16_t v = 0;
        for (int intento = 0; intento < 100000; ++intento) {
            // Scales a draw to a key: a Rand of 16384 gives 16384 * 10001 / 32768 = 5000, and
            // 32767 gives 10000.
            v = static_cast<uint16_t>(Entorno::Rand() * 10001 / 32768);
            // Only the i keys already given are compared. Past index 10000 every key may be taken,
            // so a repeat is accepted at once instead of using up all the attempts.
            if (!EnLista(v, m_aAzar.GetDatos(), i) || i > 10000)
                break;
        }
        m_aAzar[i] = v;
    }
    // Name order: binary insertion of the upper-cased short names.
    CLista<uint16_t> orden;
    struct CNombreLiga {
        char texto[256];
    };
    CLista<CNombreLiga> nombres(n);
    for (int i = 0; i < n; ++i) {
        // Names longer than 255 characters are cut to fit. The copy lets the upper-casing work in
        // place without touching the club's own name.
        std::snprintf(nombres[i].texto, sizeof nombres[i].texto, "%s", Entorno::NombreDeEquipo(m_aEquipos[i]));
        CharUpperA(nombres[i].texto);
    }
    CLista<int> indices;
    for (int i = 0; i < n; ++i) {
        int lo = 0, hi = indices.GetNum();
        while (lo < hi) {
            const int m = (lo + hi) / 2;
            // Only a strictly smaller name goes to the left, so equal names stay in entrant order:
            // the new one lands after those already in.
            if (lstrcmpA(nombres[i].texto, nombres[indices[m]].texto) < 0)
                hi = m;
            else
                lo = m + 1;
        }
        InsertarEnListaLiga(indices, lo, i);
    }
    m_aNombres.SetSize(n);
    // GetEquipo answers from this list, so a club's index seen from outside is its place by name.
    // m_aEquipos keeps the entrant order, the one the keys in m_aAzar are paired with.
    for (int i = 0; i < n; ++i)
        m_aNombres[i] = m_aEquipos[indices[i]];
    // With nothing played, the standings are the entrant order.
    m_aOrden = m_aEquipos;
    m_bCalendario = true;
    return true;
}

// ---- Calendar ----

CNXDate CLigaDobleVuelta::GetFechaJornadaLiga(int jornada) const
{
    // The standings hand this date to PartidosHasta as a limit that is itself left out.
    return Jornadas().FinDeJornada(jornada);
}

int CLigaDobleVuelta::GetJornadaDeFechaLiga(const CNXDate& fecha) const
{
    return Jornadas().JornadaDeFecha(fecha);
}

int CLigaDobleVuelta::GetPrimeraJornadaPendiente() const
{
    // The callers here use the answer as the latest matchday that can be shown, and take a
    // negative one as nothing to count yet.
    return Jornadas().UltimaJornadaJugada();
}

bool CLigaDobleVuelta::CalendarioTerminado() const
{
    // Only the last matchday is asked about; a league without matchdays counts as finished.
    return m_nNumJornadas <= 0 || JornadaCompleta(m_nNumJornadas - 1);
}

bool CLigaDobleVuelta::TemporadaTerminada()
{
    return CalendarioTerminado();
}

// ---- Standings ----

int CLigaDobleVuelta::PartidosHasta(CLista<CPartido*>& lista, const CNXDate* antes, bool tambienSinJugar)
{
    // With a date, takes the matches played strictly before it. Without one, takes the played
    // matches, and the unplayed too when tambienSinJugar is set. The pointers lead into
    // m_aPartidos, so the list is good only until those records are sized again.
    lista.RemoveAll();
    auto tomado = [&](int k) {
        const CPartido& p = m_aPartidos[k];
        // A date overrules tambienSinJugar: an unplayed match is never taken for standings at a
        // date.
        if (!p.m_bJugado && (antes || !tambienSinJugar))
            return false;
        return !antes || (k < m_aFechas.GetNum() && m_aFechas[k] < *antes);
    };
    // One walk over the records: the list is sized for all of them and cut to those taken.
    lista.SetSize(m_aPartidos.GetNum());
    int n = 0;
    for (int k = 0; k < m_aPartidos.GetNum(); ++k)
        if (tomado(k))
            lista[n++] = &m_aPartidos[k];
    lista.SetSize(n);
    return n;
}

int CLigaDobleVuelta::PuntosEnPartidos(uint32_t equipo, CLista<CPartido*>& partidos)
{
    // With no matches or no teams there is no table to build, and the points are 0.
    if (partidos.IsEmpty() || m_nNumEquipos == 0)
        return 0;
    // Points are counted alike whatever order a league keeps.
    CClasificacionLiga tabla(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    // The keys must stand in the same order as the teams, since entry i of one belongs to entry i
    // of the other.
    tabla.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    UsarTotales(tabla, partidos);
    return tabla.Puntos(equipo);
}

void CLigaDobleVuelta::UsarTotales(CTotalesCorrientes& totales, CClasificacion& tabla, const CLista<CPartido*>& partidos,
                                   bool conMediaInglesa)
{
    // The sizes are tested before the update, so that ActualizarEnCalendario is not given fewer
    // entrants than the count it is told. If a test or the update fails, the table is left without
    // running totals.
    if (tabla.GetNumEquipos() != m_nNumEquipos || m_aEquipos.GetNum() != m_nNumEquipos || !tabla.EsValida() ||
        !totales.ActualizarEnCalendario(m_aEquipos.GetDatos(), m_nNumEquipos, m_aPartidos.GetDatos(),
                                          m_aPartidos.GetNum(), partidos.GetDatos(), partidos.GetNum(),
                                          tabla.m_anPuntos, conMediaInglesa)) {
        tabla.UsarTotalesCorrientes(nullptr);
        return;
    }
    // The table gets the address of the totals, so they must live as long as the table uses them.
    tabla.UsarTotalesCorrientes(&totales);
}

void CLigaDobleVuelta::OrdenarTabla(CListaIdsEquipo& lista, CLista<CPartido*>& partidos, bool)
{
    // Filled with the entrant order first: an early return still leaves a full list, and Ordenar
    // is given that list to work on.
    lista = m_aEquipos;
    if (partidos.IsEmpty() || m_nNumEquipos == 0 || m_aAzar.GetNum() != m_nNumEquipos)
        return;
    CClasificacionLiga tabla(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    tabla.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    UsarTotales(tabla, partidos);
    tabla.Ordenar(lista.GetDatos());
}

void CLigaDobleVuelta::CalcularClasificacion(CListaIdsEquipo& lista, const CNXDate& fecha)
{
    CLista<CPartido*> partidos;
    const int n = PartidosHasta(partidos, &fecha);
    // The last argument says whether the whole calendar counted, for example 380 matches of 380.
    // The sort of this class does not look at it.
    OrdenarTabla(lista, partidos, n == m_nNumJornadas * m_nPorJornada);
}

void CLigaDobleVuelta::GetOrdenJornada(CListaIdsEquipo& lista, int jornada)
{
    const int pendiente = GetPrimeraJornadaPendiente();
    // A matchday still to come is answered with the latest one played: asked for 20 with 11 played
    // last, the order is that of 11.
    const int k = jornada < pendiente ? jornada : pendiente;
    lista = m_aEquipos;
    if (k < 0)
        return;
    CalcularClasificacion(lista, GetFechaJornadaLiga(k));
}

int CLigaDobleVuelta::IndiceEquipo(uint32_t equipo) const
{
    // The position is the 0-based place in m_aOrden, the order kept since the last update, and -1
    // for a club not in it. Nothing is sorted here.
    for (int i = 0; i < m_aOrden.GetNum(); ++i)
        if (m_aOrden[i] == equipo)
            return i;
    return -1;
}

int CLigaDobleVuelta::GetPosicionJornada(uint32_t equipo, int jornada)
{
    // The answer is the club's points, not its place; GetPuntosEnJornada passes it on as such. A
    // club that does not play here has 0.
    if (!EsParticipante(equipo) || m_nNumJornadas <= 0)
        return 0;
    // Limited first to the calendar and then to what is played: of 38 matchdays with 11 the last
    // played, a request for 50 becomes 37 and then 11.
    int k = jornada < 0 ? 0 : (jornada >= m_nNumJornadas ? m_nNumJornadas - 1 : jornada);
    const int pendiente = GetPrimeraJornadaPendiente();
    if (k > pendiente)
        k = pendiente;
    if (k < 0)
        return 0;
    CLista<CPartido*> partidos;
    const CNXDate cierre = GetFechaJornadaLiga(k);
    PartidosHasta(partidos, &cierre);
    return PuntosEnPartidos(equipo, partidos);
}

void CLigaDobleVuelta::GetOrdenTabla(CListaIdsEquipo& lista)
{
    // The list ends up holding points, not ids: place i belongs to club i by name, as GetEquipo(i)
    // gives it. With nothing played it stays as PonerPlazasVacias leaves it.
    PonerPlazasVacias(lista, m_nNumEquipos);
    const int k = GetPrimeraJornadaPendiente();
    if (k < 0)
        return;
    for (int i = 0; i < m_nNumEquipos && i < m_aNombres.GetNum(); ++i)
        lista[i] = static_cast<uint16_t>(GetPosicionJornada(m_aNombres[i], k));
}

int CLigaDobleVuelta::GetPosicionEquipoEnJornada(uint32_t equipo, int jornada)
{
    // A matchday out of range is refused with -1 here, where GetPosicionJornada would move it to
    // the nearest one.
    if (!EsParticipante(equipo) || jornada < 0 || jornada >= m_nNumJornadas)
        return -1;
    CListaIdsEquipo orden;
    GetOrdenJornada(orden, jornada);
    return orden.Buscar(static_cast<uint16_t>(equipo));
}

// ---- Play ----

bool CLigaDobleVuelta::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    bool hecho = false;
    // Called every day: the records are visited in calendar order (matchday i, match j at
    // i * m_nPorJornada + j), and only a record of the day's date, not yet played, is looked at
    // further. The day's records are searched for again from the one after each, so that a date
    // written while a match is handled counts as a scan of every record would see it.
    const int registros = m_nNumJornadas > 0 && m_nPorJornada > 0 ? m_nNumJornadas * m_nPorJornada : 0;
    // The day's matchday for the gate's interest: the same for every match prepared on one day.
    int jornadaDelDia = -1;
    for (int r = SiguienteEnFecha(fecha, 0); r >= 0 && r < registros && r < m_aPartidos.GetNum();
         r = SiguienteEnFecha(fecha, r + 1)) {
        // A played match is passed over, so going through the same day again does not replay it.
        if (m_aPartidos[r].m_bJugado)
            continue;
        const int i = r / m_nPorJornada, j = r % m_nPorJornada;
        CPartido* p = &m_aPartidos[r];
        if (bSoloPreparar) {
            // Looked up at the first match that needs it, so a day without matches to prepare
            // costs no search.
            if (jornadaDelDia < 0)
                jornadaDelDia = GetJornadaDeFechaLiga(fecha);
            const int k = jornadaDelDia;
            const int n = m_nNumJornadas;
            // Interest rises towards the end. With 38 matchdays (2 * 38) / 3 is 25, so matchdays 0
            // to 24 give 75, 25 to 36 give 85 and the last, 37, gives 95.
            const int32_t interes = k < (2 * n) / 3 ? 75 : (k < n - 1 ? 85 : 95);
            p->CalcularTaquilla(interes, -1, -1, -1);
            PrepararPartidoLiga(*p);
            CContextoJuego::m_nCambiosDia |= 0x50;
        } else {
            // Set before Jugar, so that the clubs and the 1-based matchday are already in place
            // while the match is played.
            m_nUltimoLocal = p->m_nLocal;
            m_nUltimoVisitante = p->m_nVisitante;
            m_nJornadaEnJuego = i + 1;
        }
        p->Jugar(true, bSoloPreparar, 3);
        // Stored on both passes: the values of the play pass replace those noted when the match
        // was prepared. PartidosDeEquipo counts from these two fields.
        p->m_nDato1 = PorteroDorsalLiga(p->m_nLocal);
        p->m_nDato2 = PorteroDorsalLiga(p->m_nVisitante);
        // The standings are sorted once per matchday, when its last record is played, and not
        // after each match: with 10 per matchday, at records 9, 19, 29 and so on.
        if (!bSoloPreparar && j == m_nPorJornada - 1)
            GetOrdenJornada(m_aOrden, i);
        hecho = true;
    }
    return hecho;
}

// ---- Awards ----

uint16_t CLigaDobleVuelta::GetDatoTemporada(int mes, int ano)
{
    // The place handed to the chooser is the current one, not the one the club had in the month
    // asked for.
    return MejorEquipoDelMesLiga(m_aPartidos, m_aFechas, m_aEquipos, mes, ano, [this](uint16_t t) { return GetPosicion(t); });
}

uint16_t CLigaDobleVuelta::GetDatoEquipo(uint32_t equipo, int mes, int ano)
{
    return MejorJugadorPartidosLiga(m_aPartidos, equipo, [&](int k) {
        // The date of match k is read at the same index, and a match without a date does not
        // count.
        return k < m_aFechas.GetNum() && m_aFechas[k].GetMonth() == mes && m_aFechas[k].GetYear() == ano;
    });
}

uint16_t CLigaDobleVuelta::GetDatoTemporadaEquipo(uint32_t equipo)
{
    return MejorJugadorPartidosLiga(m_aPartidos, equipo, [](int) { return true; });
}

uint16_t CLigaDobleVuelta::GetMaximoGoleadorLiga(int& goles)
{
    CLista<CCuentaJugadorLiga> l = ContarGoleadoresLiga(m_aPartidos);
    // Most goals first, so the top scorer is entry 0; without any entry both the id and the goals
    // are 0.
    OrdenarCuentasLiga(l, [](const CCuentaJugadorLiga& a, const CCuentaJugadorLiga& b) { return a.goles > b.goles; });
    goles = l.IsEmpty() ? 0 : l[0].goles;
    return l.IsEmpty() ? 0 : l[0].id;
}

int CLigaDobleVuelta::PartidosDeEquipo(uint32_t jugador) const
{
    int n = 0;
    // Counts the matches that store the player as goalkeeper of either side, at most once per
    // match. Id 0 is ruled out because it would match empty goalkeeper fields.
    for (const CPartido& p : m_aPartidos)
        if (jugador && (p.m_nDato1 == jugador || p.m_nDato2 == jugador))
            ++n;
    return n;
}

// ---- Helpers for the divisions ----

bool CLigaDobleVuelta::LeerActualizacionLiga(const char* etiqueta, const char* prefijo, CLigaDobleVuelta* prueba)
{
    // The callback is given a CCompeticion and casts it back, which holds because this league and
    // prueba are both of this class.
    return LeerActualizacionEtiquetada(*this, etiqueta, prefijo, m_nNumeroFichero,
                                       [](CCompeticion& c) { static_cast<CLigaDobleVuelta&>(c).PrepararTemporada(false); },
                                       prueba);
}

bool CLigaDobleVuelta::EscribirActualizacionLiga(const char* prefijo)
{
    // The season is released only after a successful write; a failed one leaves the data in
    // memory.
    if (!::EscribirActualizacion(*this, prefijo, m_nNumeroFichero))
        return false;
    return PrepararTemporada(true);
}

int32_t CLigaDobleVuelta::IdCompeticionActual() const
{
    return IdEnJuego();
}

CPartido* CLigaDobleVuelta::NuevoDesempateEn(CDesempateLiga& d, uint16_t local, uint16_t visitante, int32_t aforoMinimo,
                                             const CNXDate& fecha, const CNXDate& reserva)
{
    // The decider owns its match, so the old one goes first. The pointer is cleared before the new
    // match is made, so that a failure in between does not leave it at freed memory.
    delete d.m_pPartido;
    d.m_pPartido = nullptr;
    d.m_pPartido = CrearDesempate(local, visitante, this, aforoMinimo, fecha, reserva, d.m_Fecha);
    return d.m_pPartido;
}

uint16_t CLigaDobleVuelta::JugarDesempateDe(CDesempateLiga& d, const CNXDate& fecha, bool preparar, bool& jugado,
                                            uint16_t& perdedor)
{
    // Both outputs are reset first, so they are defined on every return.
    jugado = false;
    perdedor = 0;
    if (!d.m_pPartido || !JugarDesempate(*d.m_pPartido, d.m_Fecha, fecha, preparar))
        return 0;
    // Set on the preparing pass too: it says that the decider was dealt with on this date. A
    // winner and a loser come only from the play pass.
    jugado = true;
    if (preparar)
        return 0;
    return d.TomarResultado(perdedor);
}

// The new match belongs to the caller. Its date is not kept in it but handed back in fechaPartido.
CPartido* CLigaDobleVuelta::CrearDesempate(uint16_t local, uint16_t visitante, CCompeticion* sede, int32_t aforoMinimo,
                                    const CNXDate& fecha, const CNXDate& reserva, CNXDate& fechaPartido)
{
    auto* p = NuevoObjeto<CPartido>();
    p->m_nLocal = local;
    p->m_nVisitante = visitante;
    const uint16_t propioL = Entorno::EstadioDeEquipo(local), propioV = Entorno::EstadioDeEquipo(visitante);
    // With no competition to supply grounds, the search is skipped and the match keeps the ground
    // it was made with.
    const int n = sede ? sede->GetNumEquipos() : 0;
    // A bounded search: the last draw is taken whatever it is, and a club without a ground stops it.
    for (int intento = 1; n > 0 && intento <= kLigaDobleVueltaIntentosSede; ++intento) {
        const uint16_t t = sede->GetEquipo(Entorno::Azar(n));
        const uint16_t estadio = t ? Entorno::EstadioDeEquipo(t) : 0;
        if (!estadio)
            break;
        // Written at every draw, before the tests, so that the last ground drawn stands if none
        // passes.
        p->m_nEstadio = estadio;
        if (intento == kLigaDobleVueltaIntentosSede)
            break;
        // A fitting ground holds at least aforoMinimo and is neither club's own.
        if (Entorno::AforoUtilEquipo(t) >= aforoMinimo && estadio != propioL && estadio != propioV)
            break;
    }
    // Extra time and penalties are allowed, since a decider has to end with a winner.
    p->m_bProrroga = 1;
    p->m_bPenaltis = 1;
    // The match falls on the reserve day if that is still ahead, otherwise on the day after fecha.
    // Either way it lies after fecha, so there is still a day to prepare it.
    if (fecha < reserva) {
        fechaPartido = reserva;
    } else {
        fechaPartido = fecha;
        fechaPartido.DiaSiguiente();
    }
    return p;
}

bool CLigaDobleVuelta::JugarDesempate(CPartido& p, const CNXDate& fechaPartido, const CNXDate& fecha, bool preparar)
{
    // On any other day nothing is touched, and false tells the caller so.
    if (!(fechaPartido == fecha))
        return false;
    // The gate and the rule are set on the preparing pass only, so that pass has to come before
    // the play pass.
    if (preparar) {
        p.CalcularTaquilla(100, -1, -1, 100);
        p.m_anReglas[0] = 7;
        CContextoJuego::m_nCambiosDia |= 0x48;
    }
    p.Jugar(true, preparar, 3);
    return true;
}

bool CLigaDobleVuelta::RepartirCalendario(const CListaIdsEquipo& nuevo, const CListaIdsEquipo& nombresAnteriores)
{
    for (int k = 0; k < m_aPartidos.GetNum(); ++k) {
        CPartido& p = m_aPartidos[k];
        // Each match keeps its slot and only the clubs change: where the home club was third by
        // name before, the third of nuevo now plays at home. Both indices are looked up before the
        // record is wiped.
        const int a = nombresAnteriores.Buscar(p.m_nLocal);
        const int b = nombresAnteriores.Buscar(p.m_nVisitante);
        // A refusal here can come after earlier records have been rewritten, so
        // CalendarioRepartible is the question to ask first.
        if (a < 0 || b < 0 || a >= nuevo.GetNum() || b >= nuevo.GetNum())
            return false;
        // Copying a fresh match over the record drops the old result and events; the clubs and the
        // ground are then set again.
        p.Copiar(CPartido());
        p.m_nLocal = nuevo[a];
        p.m_nVisitante = nuevo[b];
        p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
    }
    return true;
}

bool CLigaDobleVuelta::CalendarioRepartible(const CListaIdsEquipo& nuevo, const CListaIdsEquipo& nombresAnteriores) const
{
    // Places are matched by index, so both lists must be of the same length.
    if (nuevo.GetNum() != nombresAnteriores.GetNum() || nuevo.GetNum() < 2)
        return false;
    for (uint16_t t : nuevo)
        if (t == 0)
            return false;
    // Looks up both clubs of every match without changing any, so that RepartirCalendario does not
    // stop halfway.
    for (const CPartido& p : m_aPartidos)
        if (nombresAnteriores.Buscar(p.m_nLocal) < 0 || nombresAnteriores.Buscar(p.m_nVisitante) < 0)
            return false;
    return true;
}

void CLigaDobleVuelta::NombresActuales(CListaIdsEquipo& lista)
{
    // The list comes in name order. To serve as the former names in RepartirCalendario it must be
    // taken before PonerEquipos rebuilds that order.
    lista.RemoveAll();
    for (int i = 0; i < GetNumEquipos(); ++i)
        lista.Anadir(GetEquipo(i));
}

void CLigaDobleVuelta::ListaConRelevo(CListaIdsEquipo& nuevo, const CListaIdsEquipo& tabla, const uint16_t* bajan,
                                      const uint16_t* suben, int n)
{
    // Those staying move up in table order and the newcomers take the last n places. Table 11, 12,
    // 13, 14 with 12 and 14 going down and 21 and 22 coming up gives 11, 13, 21, 22. This relies
    // on bajan naming n different clubs of the table.
    nuevo.RemoveAll();
    // Zero places of the table are kept, even if bajan holds a zero too.
    for (uint16_t t : tabla)
        if (t == 0 || !EnLista(t, bajan, n))
            nuevo.Anadir(t);
    const int total = tabla.GetNum();
    while (nuevo.GetNum() < total)
        nuevo.Anadir(0);
    for (int k = 0; k < n && total - n + k >= 0; ++k) {
        const uint16_t baja = bajan[k], sube = suben[k];
        // Without a club to come up, the one going down keeps a place, so the league does not
        // shrink.
        nuevo[total - n + k] = baja && sube ? sube : baja;
    }
}

void CLigaDobleVuelta::PonerPartidoFijo(int k, uint16_t local, uint16_t visitante, const CNXDate& fecha)
{
    // The match is played at the home club's ground. Index k must be valid in both lists; it is
    // not checked here.
    m_aPartidos[k].m_nLocal = local;
    m_aPartidos[k].m_nVisitante = visitante;
    m_aPartidos[k].m_nEstadio = Entorno::EstadioDeEquipo(local);
    m_aFechas[k] = fecha;
}

void CLigaDobleVuelta::FechasDeTemporada(const CNXDate* fechasBase, int n)
{
    // A base list and a calendar of different lengths are followed only as far as the shorter
    // goes.
    const int total = n < m_aFechas.GetNum() ? n : m_aFechas.GetNum();
    for (int k = 0; k < total; ++k)
        m_aFechas[k] = FechaDeTemporada(fechasBase[k]);
    // The change date is kept together with the weeks of shift, so that FechaConCalendario can
    // tell whether the shift still belongs to the season under way.
    m_FechaCambioSolape = FechaCambioTemporada();
    m_nSemanasSolape = total > 0 ? AjustarSolapeTemporada(m_aFechas.GetDatos(), total) : 0;
}

CNXDate CLigaDobleVuelta::FechaConCalendario(const CNXDate& fechaBase) const
{
    CNXDate fecha = FechaDeTemporada(fechaBase);
    const CNXDate cambio = FechaCambioTemporada();
    // Other dates move with the matches, but only while the season is the one the shift was worked
    // out for: 2 weeks add 14 days.
    if (fecha.EsValida() && cambio.EsValida() && cambio == m_FechaCambioSolape)
        fecha.SumarDias(7 * m_nSemanasSolape);
    return fecha;
}

// ---- Root answers ----

int CLigaDobleVuelta::SiguienteEnFecha(const CNXDate& fecha, int desde) const
{
    // Starts at index desde, so the callers step through several matches of one date by asking
    // again from k + 1. They take a negative answer as the end.
    return BuscarFecha(m_aFechas.GetDatos(), m_aFechas.GetNum(), fecha, desde);
}

bool CLigaDobleVuelta::EsFechaDeLiga(const CNXDate& fecha) const
{
    return SiguienteEnFecha(fecha, 0) >= 0;
}

int CLigaDobleVuelta::IndicePartidoEnFecha(const CNXDate& fecha, uint32_t equipo) const
{
    // The bound on the records is needed because the search itself only knows the dates.
    for (int k = SiguienteEnFecha(fecha, 0); k >= 0 && k < m_aPartidos.GetNum(); k = SiguienteEnFecha(fecha, k + 1))
        if (JuegaPartidoLiga(m_aPartidos[k], equipo))
            return k;
    return -1;
}

char* CLigaDobleVuelta::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    if (!buffer || tam <= 0 || !EsFechaDeLiga(fecha))
        return nullptr;
    char texto[256];
    // Matchdays count from 0 inside and from 1 in the text.
    const int n = std::snprintf(texto, sizeof texto, tx_comp::TX_JORN, static_cast<unsigned>(GetJornadaDeFechaLiga(fecha) + 1));
    // A text that does not fit with its closing zero is refused whole, not cut, and the buffer
    // stays as it was.
    if (n < 0 || n >= tam)
        return nullptr;
    std::memcpy(buffer, texto, static_cast<size_t>(n) + 1);
    return buffer;
}

bool CLigaDobleVuelta::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    const int k = IndicePartidoEnFecha(fecha, equipo);
    // With no match that day, pPartido is left as the caller had it; only a text that could not be
    // written sets it to null.
    if (k < 0)
        return false;
    const bool escrito = DescribirFecha(0, fecha, texto, tam) != nullptr;
    pPartido = escrito ? &m_aPartidos[k] : nullptr;
    return escrito;
}

bool CLigaDobleVuelta::CalendarioTieneAlguno(const CNXDate& fecha, const CEquiposConsulta& equipos) const
{
    // One club of the set on either side of a match is enough, and the walk stops at the first one
    // found.
    for (int k = SiguienteEnFecha(fecha, 0); k >= 0 && k < m_aPartidos.GetNum(); k = SiguienteEnFecha(fecha, k + 1))
        if (equipos.Contiene(m_aPartidos[k].m_nLocal) || equipos.Contiene(m_aPartidos[k].m_nVisitante))
            return true;
    return false;
}

bool CLigaDobleVuelta::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    return IndicePartidoEnFecha(fecha, equipo) >= 0;
}

bool CLigaDobleVuelta::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    return CalendarioTieneAlguno(fecha, equipos);
}

int CLigaDobleVuelta::GetNumEquipos()
{
    return m_nNumEquipos;
}

uint16_t CLigaDobleVuelta::GetEquipo(int indice)
{
    // The index follows the name order, not the standings; outside the list the answer is 0.
    return indice >= 0 && indice < m_aNombres.GetNum() ? m_aNombres[indice] : 0;
}

bool CLigaDobleVuelta::EsParticipante(uint32_t equipo)
{
    // The range is tested before narrowing to 16 bits: 65537 would otherwise be looked up as club
    // 1.
    return equipo != 0 && equipo <= 0xFFFF && m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) >= 0;
}

uint16_t CLigaDobleVuelta::GetJugadorDelMesEquipo(int, uint32_t equipo, int mes, int ano)
{
    return GetDatoEquipo(equipo, mes, ano);
}

int CLigaDobleVuelta::GetNumFechas()
{
    return m_nNumJornadas * m_nPorJornada;
}

const CNXDate* CLigaDobleVuelta::GetFecha(int indice)
{
    // Checked against the counts and against the list itself, so a pointer is given only for a
    // date that is really there.
    if (indice < 0 || indice >= m_nNumJornadas * m_nPorJornada || indice >= m_aFechas.GetNum())
        return nullptr;
    return &m_aFechas[indice];
}

int CLigaDobleVuelta::GetPosicion(uint32_t equipo)
{
    return IndiceEquipo(equipo);
}

int CLigaDobleVuelta::GetPosicionEnJornada(uint32_t equipo, int jornada)
{
    return GetPosicionEquipoEnJornada(equipo, jornada);
}

CNXDate& CLigaDobleVuelta::GetPrimeraFecha(CNXDate& fecha)
{
    fecha.Clear();
    // A matchday can be spread over several days, so the earliest of its dates is taken. Match 0
    // sets the start, because the cleared date is not one to compare with.
    for (int j = 0; j < m_nPorJornada && j < m_aFechas.GetNum(); ++j)
        if (j == 0 || m_aFechas[j] < fecha)
            fecha = m_aFechas[j];
    return fecha;
}

CNXDate& CLigaDobleVuelta::GetUltimaFecha(CNXDate& fecha)
{
    fecha.Clear();
    // The counterpart for the last matchday: it starts from the cleared date and keeps the latest
    // one found, passing over matches without a date.
    for (int j = 0; j < m_nPorJornada; ++j)
        if (const CNXDate* d = FechaPartido(m_nNumJornadas - 1, j))
            if (fecha < *d)
                fecha = *d;
    return fecha;
}

bool CLigaDobleVuelta::ObjetivoFallado(uint32_t equipo)
{
    // Nothing to fail for a club that does not play here.
    if (!EsParticipante(equipo))
        return false;
    // Failing means missing even the acceptable result, so a club that falls between the goal and
    // that result has not failed.
    return !ObjetivoAceptable(equipo);
}

int CLigaDobleVuelta::GetPuestoActual(uint32_t equipo)
{
    return GetPosicion(equipo);
}

int CLigaDobleVuelta::ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo)
{
    return ValoresLigaEsp::ValorResultado(nivelLocal, nivelVisitante, equipo, CContextoJuego::m_pPartidoActual);
}

int CLigaDobleVuelta::GetExpectativa(uint32_t equipo, int nivel)
{
    CNXDate primera;
    GetPrimeraFecha(primera);
    return ValoresLigaEsp::ConfianzaEnFecha(GetPosicion(equipo), nivel, primera, true);
}

const char* CLigaDobleVuelta::GetTextoIntervalo(int32_t)
{
    return tx_comp::TX_INTERVALO;
}

const char* CLigaDobleVuelta::GetTextoIntervaloPlural(int32_t)
{
    return tx_comp::TX_INTERVALO_PLURAL;
}

int CLigaDobleVuelta::GetNumJornadas(int)
{
    return m_nNumJornadas;
}

int CLigaDobleVuelta::GetPosicionGrupo(int grupo, uint32_t equipo)
{
    // Another group answers 0, which is also the leader's place in group 0, so the group has to be
    // right before the number means anything. A club not in the standings gives -1.
    return grupo != 0 ? 0 : IndiceEquipo(equipo);
}

int CLigaDobleVuelta::GetPosicionGrupoEnJornada(int grupo, uint32_t equipo, int jornada)
{
    if (grupo != 0 || jornada < 0 || jornada >= m_nNumJornadas)
        return 0;
    return GetPosicionEquipoEnJornada(equipo, jornada);
}

void CLigaDobleVuelta::GetEquiposGrupoLista(int grupo, CListaIdsEquipo& lista)
{
    // For another group the caller's list is left untouched, not emptied.
    if (grupo != 0)
        return;
    lista = m_aOrden;
}

void CLigaDobleVuelta::GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada)
{
    if (grupo != 0)
        return;
    GetOrdenJornada(lista, jornada);
}

int CLigaDobleVuelta::GetPuntosEnJornada(int, uint32_t equipo, int jornada)
{
    return GetPosicionJornada(equipo, jornada);
}

void CLigaDobleVuelta::GetPartidosJornada(int, CListaPunterosPartido& lista, int jornada)
{
    lista.RemoveAll();
    if (m_nNumJornadas <= 0)
        return;
    // A matchday out of range is moved to the nearest one, so with 38 matchdays -1 shows the first
    // and 40 the last.
    const int k = jornada < 0 ? 0 : (jornada >= m_nNumJornadas ? m_nNumJornadas - 1 : jornada);
    for (int j = 0; j < m_nPorJornada; ++j)
        if (CPartido* p = Partido(k, j))
            lista.Anadir(p);
}

CNXDate& CLigaDobleVuelta::GetFechaJornada(int, CNXDate& fecha, int jornada)
{
    if (m_nNumJornadas <= 0) {
        fecha.Clear();
        return fecha;
    }
    const int k = jornada < 0 ? 0 : (jornada >= m_nNumJornadas ? m_nNumJornadas - 1 : jornada);
    fecha = GetFechaJornadaLiga(k);
    return fecha;
}

int CLigaDobleVuelta::Estadistica(uint32_t equipo, int tipo)
{
    int n = 0;
    for (const CPartido& p : m_aPartidos) {
        if (!p.m_bJugado || !JuegaPartidoLiga(p, equipo))
            continue;
        // The second argument says whether the club was at home, so that the figure is taken from
        // its side of the match.
        n += MiembrosComunes::FiguraPartido(p, p.m_nLocal == equipo, tipo);
    }
    return n;
}

uint16_t CLigaDobleVuelta::GetEquipoDelMes(int, int mes, int ano)
{
    return GetDatoTemporada(mes, ano);
}

uint16_t CLigaDobleVuelta::GetJugadorTemporadaEquipo(int, uint32_t equipo)
{
    return GetDatoTemporadaEquipo(equipo);
}

uint16_t CLigaDobleVuelta::GetMejorGoleador(int, int& cuenta)
{
    return GetMaximoGoleadorLiga(cuenta);
}

uint16_t CLigaDobleVuelta::GetMejorPortero(int, int& valor)
{
    return GetMejorPorteroLiga(valor);
}

void CLigaDobleVuelta::AlAmonestar(CJugador* pJugador)
{
    MiembrosComunes::AnotarAmonestacion(pJugador, static_cast<uint32_t>(IdCompeticionActual()));
}

void CLigaDobleVuelta::ContarAmonestacion(CJugador* pJugador, int amonestaciones, bool (*sancion)(int))
{
    // The number passed in only decides whether there is anything to count: each call adds one
    // caution, whatever its size.
    if (!pJugador || amonestaciones <= 0)
        return;
    const uint32_t id = static_cast<uint32_t>(IdCompeticionActual());
    // The new caution is included before the rule is asked: a player with 4 is judged on 5. The
    // total is stored in either case, so a ban does not set it back to zero.
    const int cuenta = pJugador->GetAmonestaciones(id) + 1;
    if (sancion(cuenta))
        pJugador->PonerEstadoCompeticion(MiembrosComunes::kEstadoSancion, 2, id);
    pJugador->SetAmonestaciones(cuenta, id);
}

// ---- Saved part ----

namespace {
constexpr uint16_t kLigaDobleVueltaMaxEquipos = 64;  // a record with more teams is refused
}  // namespace

template <class Paso>
void CLigaDobleVuelta::CamposLiga(Paso r, const char* etiqueta)
{
    constexpr bool kLee = Paso::kLee;
    // Read, the calendar's flag is set once the whole part is in; the five lists and the calendar's
    // two counts must be in the record.
    bool calendario = m_bCalendario;
    uint16_t n = m_nNumEquipos;
    CabeceraRegistro(r, etiqueta, calendario, n, kLigaDobleVueltaMaxEquipos, 10, 4);
    if constexpr (kLee) {
        // The count read has to be in place before PrepararTemporada, which sizes the lists and
        // the calendar that the steps below fill.
        m_nNumEquipos = n;
        if (!PrepararTemporada(false))
            throw 1;
    }
    // Each list takes n entries, and their order here is their order in the record, so moving one
    // changes the layout.
    for (CLista<uint16_t>* l : {&m_aEquipos, &m_aNombres, &m_aAzar, &m_aReservado, &m_aOrden})
        r.Primeros(*l, n);
    r.CalendarioLiga(m_nNumJornadas, m_nPorJornada, m_aPartidos, m_aFechas, m_nCampeon, m_nSubcampeon);
    if constexpr (kLee)
        m_bCalendario = calendario;
}

bool CLigaDobleVuelta::GuardarLiga(CNXOutputStream& f, const char* etiqueta)
{
    // The writing step makes the template leave out the parts that size the season and set the
    // flag, so saving does not reset the calendar.
    return IntentarRegistro(f, [&] { CamposLiga(CEscrituraCompeticion(f), etiqueta); });
}

bool CLigaDobleVuelta::CargarLiga(CNXInputStream& f, const char* etiqueta)
{
    return IntentarRegistro(f, [&] { CamposLiga(CLecturaCompeticion(f), etiqueta); });
}
