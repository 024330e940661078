// The Italian league base: teams and calendar, the Italian standings, per-date play, awards,
// evaluation tables, disciplinary counts, deciders, update file, saved part and root answers.
#include "competitions/italia/seriexbase.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "competitions/actualizacion.h"
#include "competitions/calendario.h"
#include "competitions/cuentasliga.h"
#include "competitions/clasificacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/espana/valoresliga.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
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
constexpr int kSerieXBaseEstadoLesion = 2;
constexpr int kSerieXBaseEstadoCiclo = 4;
constexpr int kSerieXBaseEstadoAmonestado = 6;
constexpr int kSerieXBaseEstadoExpulsado = 7;
constexpr int kSerieXBasePartidosPortero = 15;
}  // namespace

CSerieXBase::CSerieXBase(const int32_t& id) : CCompeticion(id)
{
    Reiniciar(0);
}

CSerieXBase::~CSerieXBase()
{
    BorrarDesempates();
}

// ---- Set-up ----

void CSerieXBase::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    m_nNumEquipos = 0;
    m_nNumJornadas = 0;
    m_nPorJornada = 0;
    m_bCalendario = false;
    m_nCampeon = 0;
    m_nSubcampeon = 0;
}

bool CSerieXBase::PrepararCalendario(bool liberar)
{
    if (liberar) {
        m_nNumEquipos = 0;
        m_nNumJornadas = 0;
        m_nPorJornada = 0;
    } else if (m_nNumEquipos < 2) {
        PrepararTemporada(true);
        return false;
    } else {
        m_nNumJornadas = ::NumJornadas(m_nNumEquipos);
        m_nPorJornada = ::PartidosPorJornada(m_nNumEquipos);
    }
    m_bCalendario = false;
    m_aEquipos.SetSize(m_nNumEquipos);
    m_aAzar.SetSize(m_nNumEquipos);
    m_aReservado.SetSize(m_nNumEquipos);
    const int total = m_nNumJornadas * m_nPorJornada;
    // Same counts: every record and date stays as it is (the season change relies on it).
    if (m_aPartidos.GetNum() != total || m_aFechas.GetNum() != total) {
        m_aPartidos.RemoveAll();
        m_aFechas.RemoveAll();
        m_aPartidos.SetSize(total);
        m_aFechas.SetSize(total);
    }
    if (liberar) {
        m_aNombres.RemoveAll();
        m_aOrden.RemoveAll();
    }
    return true;
}

bool CSerieXBase::PrepararTemporada(bool liberar)
{
    BorrarDesempates();
    if (PrepararCalendario(liberar))
        return true;
    PrepararCalendario(true);
    return false;
}

bool CSerieXBase::PonerEquipos(int n, const uint16_t* ids)
{
    if (!ids || n < 2 || n > 0xFFFF)
        return false;
    m_nNumEquipos = static_cast<uint16_t>(n);
    if (!PrepararTemporada(false))
        return m_bCalendario;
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
            v = static_cast<uint16_t>(Entorno::Rand() * 10001 / 32768);
            if (!EnLista(v, m_aAzar.GetDatos(), i) || i > 10000)
                break;
        }
        m_aAzar[i] = v;
    }
    // Name order: binary insertion of the upper-cased short names.
    CLista<uint16_t> orden;
    struct CNombreSerie {
        char texto[256];
    };
    CLista<CNombreSerie> nombres(n);
    for (int i = 0; i < n; ++i) {
        std::snprintf(nombres[i].texto, sizeof nombres[i].texto, "%s", Entorno::NombreDeEquipo(m_aEquipos[i]));
        CharUpperA(nombres[i].texto);
    }
    CLista<int> indices;
    for (int i = 0; i < n; ++i) {
        int lo = 0, hi = indices.GetNum();
        while (lo < hi) {
            const int m = (lo + hi) / 2;
            if (lstrcmpA(nombres[i].texto, nombres[indices[m]].texto) < 0)
                hi = m;
            else
                lo = m + 1;
        }
        InsertarEnListaLiga(indices, lo, i);
    }
    m_aNombres.SetSize(n);
    for (int i = 0; i < n; ++i)
        m_aNombres[i] = m_aEquipos[indices[i]];
    m_aOrden = m_aEquipos;
    m_bCalendario = true;
    return true;
}

// ---- Calendar ----

CPartido* CSerieXBase::Partido(int jornada, int j)
{
    if (jornada < 0 || jornada >= m_nNumJornadas || j < 0 || j >= m_nPorJornada)
        return nullptr;
    const int k = jornada * m_nPorJornada + j;
    return k < m_aPartidos.GetNum() ? &m_aPartidos[k] : nullptr;
}

CNXDate* CSerieXBase::FechaPartido(int jornada, int j)
{
    if (jornada < 0 || jornada >= m_nNumJornadas || j < 0 || j >= m_nPorJornada)
        return nullptr;
    const int k = jornada * m_nPorJornada + j;
    return k < m_aFechas.GetNum() ? &m_aFechas[k] : nullptr;
}

CNXDate CSerieXBase::GetFechaJornadaLiga(int jornada) const
{
    CNXDate ultima;
    if (jornada < 0 || jornada >= m_nNumJornadas)
        return ultima;
    for (int j = 0; j < m_nPorJornada; ++j) {
        const int k = jornada * m_nPorJornada + j;
        if (k < m_aFechas.GetNum() && m_aFechas[k].GetYear() != 0 && ultima < m_aFechas[k])
            ultima = m_aFechas[k];
    }
    if (ultima.GetYear() != 0)
        ultima.DiaSiguiente();
    return ultima;
}

int CSerieXBase::GetJornadaDeFechaLiga(const CNXDate& fecha) const
{
    for (int i = 0; i < m_nNumJornadas; ++i)
        if (fecha < GetFechaJornadaLiga(i))
            return i;
    return m_nNumJornadas - 1;
}

int CSerieXBase::GetPrimeraJornadaPendiente() const
{
    for (int i = 0; i < m_nNumJornadas; ++i)
        for (int j = 0; j < m_nPorJornada; ++j) {
            const int k = i * m_nPorJornada + j;
            if (k < m_aPartidos.GetNum() && !m_aPartidos[k].m_bJugado)
                return i - 1;
        }
    return m_nNumJornadas - 1;
}

bool CSerieXBase::CalendarioTerminado() const
{
    if (m_nNumJornadas <= 0)
        return true;
    for (int j = 0; j < m_nPorJornada; ++j) {
        const int k = (m_nNumJornadas - 1) * m_nPorJornada + j;
        if (k < m_aPartidos.GetNum() && !m_aPartidos[k].m_bJugado)
            return false;
    }
    return true;
}

bool CSerieXBase::TemporadaTerminada()
{
    return CalendarioTerminado();
}

// ---- Standings ----

int CSerieXBase::PartidosHasta(CLista<CPartido*>& lista, const CNXDate* antes)
{
    lista.RemoveAll();
    for (int k = 0; k < m_aPartidos.GetNum(); ++k) {
        CPartido& p = m_aPartidos[k];
        if (!p.m_bJugado)
            continue;
        if (antes && (k >= m_aFechas.GetNum() || !(m_aFechas[k] < *antes)))
            continue;
        lista.Anadir(&p);
    }
    return lista.GetNum();
}

void CSerieXBase::Ordenar(CListaIdsEquipo& lista, CLista<CPartido*>& partidos, bool final)
{
    lista = m_aEquipos;
    if (partidos.IsEmpty() || m_nNumEquipos == 0 || m_aAzar.GetNum() != m_nNumEquipos ||
        m_aEquipos.GetNum() != m_nNumEquipos)
        return;
    CClasificacionIta tabla(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    tabla.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    if (final)
        tabla.OrdenarMiniLiga(lista.GetDatos());
    else
        tabla.Ordenar(lista.GetDatos());
}

void CSerieXBase::CalcularClasificacion(CListaIdsEquipo& lista, const CNXDate& fecha)
{
    CLista<CPartido*> partidos;
    const int n = PartidosHasta(partidos, &fecha);
    // The whole season in: the teams level on points are ordered by their mini-league.
    Ordenar(lista, partidos, n == m_nNumJornadas * m_nPorJornada);
}

void CSerieXBase::GetOrdenJornada(CListaIdsEquipo& lista, int jornada)
{
    const int pendiente = GetPrimeraJornadaPendiente();
    const int k = jornada < pendiente ? jornada : pendiente;
    lista = m_aEquipos;
    if (k < 0)
        return;
    CalcularClasificacion(lista, GetFechaJornadaLiga(k));
}

bool CSerieXBase::TablaFinal(CListaIdsEquipo& lista)
{
    const int total = m_nNumJornadas * m_nPorJornada;
    if (!CalendarioTerminado() || m_nNumEquipos < 2 || m_aEquipos.GetNum() != m_nNumEquipos ||
        m_aAzar.GetNum() != m_nNumEquipos || m_aNombres.GetNum() != m_nNumEquipos || total <= 0 ||
        m_aPartidos.GetNum() != total)
        return false;
    CLista<CPartido*> partidos;
    PartidosHasta(partidos, nullptr);
    CListaIdsEquipo t;
    Ordenar(t, partidos, partidos.GetNum() == total);
    if (t.GetNum() != m_nNumEquipos)
        return false;
    lista = t;
    return true;
}

int CSerieXBase::PuntosFinales(uint32_t equipo)
{
    CLista<CPartido*> partidos;
    PartidosHasta(partidos, nullptr);
    if (partidos.IsEmpty() || m_nNumEquipos == 0)
        return 0;
    CClasificacionIta tabla(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    tabla.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    return tabla.Puntos(equipo);
}

int CSerieXBase::IndiceEquipo(uint32_t equipo) const
{
    if (equipo == 0 || equipo > 0xFFFF || m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) < 0)
        return -1;
    // The season over, the settled champion and runner-up lead whatever the table says.
    if (CalendarioTerminado() && m_nNumJornadas > 0) {
        if (m_nCampeon && equipo == m_nCampeon)
            return 0;
        if (m_nSubcampeon && equipo == m_nSubcampeon)
            return 1;
    }
    for (int i = 0; i < m_aOrden.GetNum(); ++i)
        if (m_aOrden[i] == equipo)
            return i;
    return -1;
}

int CSerieXBase::GetPosicionJornada(uint32_t equipo, int jornada)
{
    if (!EsParticipante(equipo) || m_nNumJornadas <= 0)
        return 0;
    int k = jornada < 0 ? 0 : (jornada >= m_nNumJornadas ? m_nNumJornadas - 1 : jornada);
    const int pendiente = GetPrimeraJornadaPendiente();
    if (k > pendiente)
        k = pendiente;
    if (k < 0)
        return 0;
    CLista<CPartido*> partidos;
    const CNXDate cierre = GetFechaJornadaLiga(k);
    if (PartidosHasta(partidos, &cierre) == 0)
        return 0;
    CClasificacionIta tabla(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    tabla.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    return tabla.Puntos(equipo);
}

void CSerieXBase::GetOrdenTabla(CListaIdsEquipo& lista)
{
    lista.SetSize(m_nNumEquipos);
    for (uint16_t& v : lista)
        v = 0;
    const int k = GetPrimeraJornadaPendiente();
    if (k < 0)
        return;
    for (int i = 0; i < m_nNumEquipos && i < m_aNombres.GetNum(); ++i)
        lista[i] = static_cast<uint16_t>(GetPosicionJornada(m_aNombres[i], k));
}

int CSerieXBase::GetPosicionEquipoEnJornada(uint32_t equipo, int jornada)
{
    if (!EsParticipante(equipo) || jornada < 0 || jornada >= m_nNumJornadas)
        return -1;
    if (jornada == m_nNumJornadas - 1 && CalendarioTerminado()) {
        if (m_nCampeon && equipo == m_nCampeon)
            return 0;
        if (m_nSubcampeon && equipo == m_nSubcampeon)
            return 1;
    }
    CListaIdsEquipo orden;
    GetOrdenJornada(orden, jornada);
    return orden.Buscar(static_cast<uint16_t>(equipo));
}

// ---- Play ----

bool CSerieXBase::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    bool hecho = false;
    for (int i = 0; i < m_nNumJornadas; ++i)
        for (int j = 0; j < m_nPorJornada; ++j) {
            CPartido* p = Partido(i, j);
            CNXDate* d = FechaPartido(i, j);
            if (!p || !d || !(*d == fecha) || p->m_bJugado)
                continue;
            if (bSoloPreparar) {
                const int k = GetJornadaDeFechaLiga(fecha);
                const int n = m_nNumJornadas;
                const int32_t interes = k < (2 * n) / 3 ? 75 : (k < n - 1 ? 85 : 95);
                p->CalcularTaquilla(interes, -1, -1, -1);
                p->m_anReglas[0] = 7;
                CContextoJuego::m_nCambiosDia |= 0x50;
            } else {
                m_nEstadoLocal = p->m_nLocal;
                m_nEstadoVisitante = p->m_nVisitante;
                m_nEstadoJornada = i + 1;
            }
            p->Jugar(true, bSoloPreparar, 3);
            p->m_nDato1 = PorteroDorsalLiga(p->m_nLocal);
            p->m_nDato2 = PorteroDorsalLiga(p->m_nVisitante);
            if (!bSoloPreparar && j == m_nPorJornada - 1)
                GetOrdenJornada(m_aOrden, i);
            hecho = true;
        }
    return hecho;
}

// ---- Awards ----

uint16_t CSerieXBase::GetDatoTemporada(int mes, int ano)
{
    return MejorEquipoDelMesLiga(m_aPartidos, m_aFechas, m_aEquipos, mes, ano, [this](uint16_t t) { return GetPosicion(t); });
}

uint16_t CSerieXBase::GetDatoEquipo(uint32_t equipo, int mes, int ano)
{
    return MejorJugadorPartidosLiga(m_aPartidos, equipo, [&](int k) {
        return k < m_aFechas.GetNum() && m_aFechas[k].GetMonth() == mes && m_aFechas[k].GetYear() == ano;
    });
}

uint16_t CSerieXBase::GetDatoTemporadaEquipo(uint32_t equipo)
{
    return MejorJugadorPartidosLiga(m_aPartidos, equipo, [](int) { return true; });
}

uint16_t CSerieXBase::GetMaximoGoleadorLiga(int& goles)
{
    CLista<CCuentaJugadorLiga> l = ContarGoleadoresLiga(m_aPartidos);
    OrdenarCuentasLiga(l, [](const CCuentaJugadorLiga& a, const CCuentaJugadorLiga& b) { return a.goles > b.goles; });
    goles = l.IsEmpty() ? 0 : l[0].goles;
    return l.IsEmpty() ? 0 : l[0].id;
}

uint16_t CSerieXBase::GetMejorPorteroLiga(int& goles)
{
    CLista<CCuentaJugadorLiga> l =
        ContarPorterosLiga(m_aPartidos, [this](uint16_t portero) { return PartidosDeEquipo(portero); });
    // Fewest goals against first among the goalkeepers with 15 matches or more; one with fewer
    // matches never goes ahead of them.
    std::stable_sort(l.begin(), l.end(), [](const CCuentaJugadorLiga& a, const CCuentaJugadorLiga& b) {
        const bool fa = a.partidos >= kSerieXBasePartidosPortero, fb = b.partidos >= kSerieXBasePartidosPortero;
        if (fa != fb)
            return fa;
        return fa && a.goles < b.goles;
    });
    goles = l.IsEmpty() ? 0 : l[0].goles;
    return l.IsEmpty() ? 0 : l[0].id;
}

int CSerieXBase::PartidosDeEquipo(uint32_t jugador) const
{
    int n = 0;
    for (const CPartido& p : m_aPartidos)
        if (jugador && (p.m_nDato1 == jugador || p.m_nDato2 == jugador))
            ++n;
    return n;
}

// ---- Helpers for the divisions ----

bool CSerieXBase::EnLista(uint16_t t, const uint16_t* lista, int n)
{
    for (int i = 0; i < n; ++i)
        if (lista[i] == t)
            return true;
    return false;
}

int CSerieXBase::NivelDeEquipo(uint32_t equipo)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = equipos ? equipos->GetEquipo(equipo) : nullptr;
    return e ? static_cast<int>(e->m_nNivel) : -1;
}

bool CSerieXBase::SancionPorAmonestaciones(int cuenta)
{
    return cuenta == 5 || cuenta == 9 || cuenta == 12 || cuenta == 14 || cuenta >= 15;
}

int32_t CSerieXBase::IdCompeticionActual() const
{
    CCompeticion* c = CContextoJuego::m_pCompeticionActual;
    return c ? c->GetId() : GetId();
}

// ---- Root answers ----

char* CSerieXBase::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    return MiembrosComunes::NombreGrupo(*this, grupo, buffer, tam);
}

uint16_t CSerieXBase::SetNumeroFichero(uint16_t numero)
{
    return MiembrosComunes::CambiarNumeroFichero(m_nNumeroFichero, numero);
}

int CSerieXBase::GetNumEquipos()
{
    return m_nNumEquipos;
}

uint16_t CSerieXBase::GetEquipo(int indice)
{
    return indice >= 0 && indice < m_aNombres.GetNum() ? m_aNombres[indice] : 0;
}

bool CSerieXBase::EsParticipante(uint32_t equipo)
{
    return equipo != 0 && equipo <= 0xFFFF && m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) >= 0;
}

int CSerieXBase::GetNumGrupos()
{
    return 1;
}

int CSerieXBase::GetNumEquiposGrupo(int grupo)
{
    return grupo == 0 ? GetNumEquipos() : 0;
}

uint16_t CSerieXBase::GetEquipoGrupo(int grupo, int indice)
{
    return grupo == 0 ? GetEquipo(indice) : 0;
}

bool CSerieXBase::EsEquipoDeGrupo(int grupo, uint32_t equipo)
{
    return grupo == 0 && EsParticipante(equipo);
}

uint16_t CSerieXBase::GetJugadorDelMesEquipo(int, uint32_t equipo, int mes, int ano)
{
    return GetDatoEquipo(equipo, mes, ano);
}

bool CSerieXBase::JuegaEnCalendario(uint32_t equipo)
{
    return EsParticipante(equipo);
}

int CSerieXBase::GetPosicion(uint32_t equipo)
{
    return IndiceEquipo(equipo);
}

int CSerieXBase::GetPosicionEnJornada(uint32_t equipo, int jornada)
{
    return GetPosicionEquipoEnJornada(equipo, jornada);
}

bool CSerieXBase::EsPaisExtranjero(uint32_t pais)
{
    return MiembrosComunes::PaisNoComunitario(pais);
}

bool CSerieXBase::EstaLista()
{
    return true;
}

uint16_t CSerieXBase::GetCampeon()
{
    return m_nCampeon;
}

uint16_t CSerieXBase::GetSubcampeon()
{
    return m_nSubcampeon;
}

bool CSerieXBase::ObjetivoFallado(uint32_t equipo)
{
    // Nothing to fail for a club that does not play here.
    if (!EsParticipante(equipo))
        return false;
    return !ObjetivoAceptable(equipo);
}

int CSerieXBase::GetPuestoActual(uint32_t equipo)
{
    return GetPosicion(equipo);
}

int CSerieXBase::ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo)
{
    return ValoresLigaEsp::ValorResultado(nivelLocal, nivelVisitante, equipo, CContextoJuego::m_pPartidoActual);
}

int CSerieXBase::GetExpectativa(uint32_t equipo, int nivel)
{
    const CNXDate* hoy = Entorno::FechaActual();
    CNXDate primera;
    GetPrimeraFecha(primera);
    const bool antes = !hoy || *hoy < primera;
    return ValoresLigaEsp::ConfianzaObjetivo(GetPosicion(equipo), nivel, antes);
}

const char* CSerieXBase::GetTextoIntervalo(int32_t)
{
    return tx_comp::TX_INTERVALO;
}

const char* CSerieXBase::GetTextoIntervaloPlural(int32_t)
{
    return tx_comp::TX_INTERVALO_PLURAL;
}

int CSerieXBase::GetNumJornadas(int)
{
    return m_nNumJornadas;
}

int CSerieXBase::GetPosicionGrupo(int grupo, uint32_t equipo)
{
    return grupo != 0 ? 0 : IndiceEquipo(equipo);
}

int CSerieXBase::GetPosicionGrupoEnJornada(int grupo, uint32_t equipo, int jornada)
{
    if (grupo != 0 || jornada < 0 || jornada >= m_nNumJornadas)
        return 0;
    return GetPosicionEquipoEnJornada(equipo, jornada);
}

void CSerieXBase::GetEquiposGrupoLista(int grupo, CListaIdsEquipo& lista)
{
    if (grupo != 0)
        return;
    lista = m_aOrden;
}

void CSerieXBase::GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada)
{
    if (grupo != 0)
        return;
    GetOrdenJornada(lista, jornada);
}

int CSerieXBase::GetPuntosEnJornada(int, uint32_t equipo, int jornada)
{
    return GetPosicionJornada(equipo, jornada);
}

void CSerieXBase::GetPartidosJornada(int, CListaPunterosPartido& lista, int jornada)
{
    lista.RemoveAll();
    if (m_nNumJornadas <= 0)
        return;
    const int k = jornada < 0 ? 0 : (jornada >= m_nNumJornadas ? m_nNumJornadas - 1 : jornada);
    for (int j = 0; j < m_nPorJornada; ++j)
        if (CPartido* p = Partido(k, j))
            lista.Anadir(p);
}

CNXDate& CSerieXBase::GetFechaJornada(int, CNXDate& fecha, int jornada)
{
    if (m_nNumJornadas <= 0) {
        fecha.Clear();
        return fecha;
    }
    const int k = jornada < 0 ? 0 : (jornada >= m_nNumJornadas ? m_nNumJornadas - 1 : jornada);
    fecha = GetFechaJornadaLiga(k);
    return fecha;
}

int CSerieXBase::Estadistica(uint32_t equipo, int tipo)
{
    int n = 0;
    for (const CPartido& p : m_aPartidos) {
        if (!p.m_bJugado || !JuegaPartidoLiga(p, equipo))
            continue;
        const bool local = p.m_nLocal == equipo;
        const int g = p.Ganador();
        switch (tipo) {
        case 0: ++n; break;
        case 1: n += g != 0 && (g == 1) == local ? 1 : 0; break;
        case 2: n += g == 0 ? 1 : 0; break;
        case 3: n += g != 0 && (g == 1) != local ? 1 : 0; break;
        case 4: n += local ? p.m_nGolesLocal : p.m_nGolesVisitante; break;
        default: n += local ? p.m_nGolesVisitante : p.m_nGolesLocal; break;
        }
    }
    return n;
}

int CSerieXBase::GetPartidosJugados(uint32_t equipo)
{
    return Estadistica(equipo, 0);
}

int CSerieXBase::GetPartidosGanados(uint32_t equipo)
{
    return Estadistica(equipo, 1);
}

int CSerieXBase::GetPartidosEmpatados(uint32_t equipo)
{
    return Estadistica(equipo, 2);
}

int CSerieXBase::GetPartidosPerdidos(uint32_t equipo)
{
    return Estadistica(equipo, 3);
}

int CSerieXBase::GetGolesFavor(uint32_t equipo)
{
    return Estadistica(equipo, 4);
}

int CSerieXBase::GetGolesContra(uint32_t equipo)
{
    return Estadistica(equipo, 5);
}

uint16_t CSerieXBase::GetEquipoDelMes(int, int mes, int ano)
{
    return GetDatoTemporada(mes, ano);
}

uint16_t CSerieXBase::GetJugadorTemporadaEquipo(int, uint32_t equipo)
{
    return GetDatoTemporadaEquipo(equipo);
}

uint16_t CSerieXBase::GetMejorGoleador(int, int& cuenta)
{
    return GetMaximoGoleadorLiga(cuenta);
}

uint16_t CSerieXBase::GetMejorPortero(int, int& valor)
{
    return GetMejorPorteroLiga(valor);
}

void CSerieXBase::AlAmonestar(CJugador* pJugador)
{
    if (pJugador)
        pJugador->PonerEstadoCompeticion(kSerieXBaseEstadoAmonestado, 1, static_cast<uint32_t>(IdCompeticionActual()));
}

void CSerieXBase::AlExpulsar(CJugador* pJugador)
{
    if (pJugador)
        pJugador->PonerEstadoCompeticion(kSerieXBaseEstadoExpulsado, 2, static_cast<uint32_t>(IdCompeticionActual()));
}

void CSerieXBase::AlLesionar(CJugador* pJugador)
{
    if (pJugador)
        pJugador->PonerEstadoCompeticion(kSerieXBaseEstadoLesion, 2, static_cast<uint32_t>(IdCompeticionActual()));
}

void CSerieXBase::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t)
{
    if (!pJugador || amonestaciones <= 0)
        return;
    const uint32_t id = static_cast<uint32_t>(IdCompeticionActual());
    const int cuenta = pJugador->GetAmonestaciones(id) + 1;
    if (SancionPorAmonestaciones(cuenta))
        pJugador->PonerEstadoCompeticion(kSerieXBaseEstadoCiclo, 2, id);
    pJugador->SetAmonestaciones(cuenta, id);
}

void CSerieXBase::AnadirEstado(char* texto, int32_t, int32_t)
{
    if (texto)
        AnadirValorTexto(texto, m_nEstadoJornada < m_nNumJornadas ? "JORNADA" : "JORFIN", m_nEstadoJornada);
}

// ---- Saved part ----

namespace {
constexpr uint16_t kSerieXBaseMaxEquipos = 64;  // a record with more teams is refused
}  // namespace

bool CSerieXBase::Guardar(CNXOutputStream& f)
{
    const char* etiqueta = "SERIEXBASE";
    return IntentarRegistro(f, [&] {
        EscribirEtiqueta(f, etiqueta, static_cast<int>(std::strlen(etiqueta)));
        f.WriteOrThrow(static_cast<uint8_t>(m_bCalendario ? 1 : 0));
        f.WriteOrThrow(m_nNumEquipos);
        const int n = m_nNumEquipos;
        EscribirIdsLiga(f, m_aEquipos, n);
        EscribirIdsLiga(f, m_aNombres, n);
        EscribirIdsLiga(f, m_aAzar, n);
        EscribirIdsLiga(f, m_aReservado, n);
        EscribirIdsLiga(f, m_aOrden, n);
        f.WriteOrThrow(static_cast<uint16_t>(m_nNumJornadas));
        f.WriteOrThrow(static_cast<uint16_t>(m_nPorJornada));
        const int total = m_nNumJornadas * m_nPorJornada;
        if (m_aPartidos.GetNum() != total || m_aFechas.GetNum() != total)
            throw 1;
        for (const CPartido& p : m_aPartidos)
            p.Guardar(f);
        for (const CNXDate& d : m_aFechas)
            d.Escribir(f);
        f.WriteOrThrow(m_nCampeon);
        f.WriteOrThrow(m_nSubcampeon);
    });
}

bool CSerieXBase::Cargar(CNXInputStream& f)
{
    const char* etiqueta = "SERIEXBASE";
    return IntentarRegistro(f, [&] {
        LeerEtiqueta(f, etiqueta, static_cast<int>(std::strlen(etiqueta)));
        uint8_t calendario = 0;
        uint16_t n = 0;
        f.ReadOrThrow(calendario);
        f.ReadOrThrow(n);
        // The lists must be in the record before anything is sized for them.
        if (n < 2 || n > kSerieXBaseMaxEquipos || f.GetSize() - f.GetPosition() < static_cast<int32_t>(n) * 10 + 4)
            throw 1;
        m_nNumEquipos = n;
        if (!PrepararTemporada(false))
            throw 1;
        LeerIdsLiga(f, m_aEquipos, n);
        LeerIdsLiga(f, m_aNombres, n);
        LeerIdsLiga(f, m_aAzar, n);
        LeerIdsLiga(f, m_aReservado, n);
        LeerIdsLiga(f, m_aOrden, n);
        uint16_t jornadas = 0, porJornada = 0;
        f.ReadOrThrow(jornadas);
        f.ReadOrThrow(porJornada);
        if (jornadas != m_nNumJornadas || porJornada != m_nPorJornada)
            throw 1;
        for (CPartido& p : m_aPartidos)
            p.Cargar(f);
        for (CNXDate& d : m_aFechas)
            d.Leer(f);
        f.ReadOrThrow(m_nCampeon);
        f.ReadOrThrow(m_nSubcampeon);
        m_bCalendario = calendario == 1;
    });
}
