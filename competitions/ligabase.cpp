// The league base: teams and calendar, standings, per-date play, awards, evaluation tables and the
// root answers of a double round-robin league with one date per match.
#include "competitions/ligabase.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "competitions/calendario.h"
#include "competitions/cuentasliga.h"
#include "competitions/clasificacion.h"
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
constexpr int kLigaBaseEstadoLesion = 2;
constexpr int kLigaBaseEstadoCiclo = 4;
constexpr int kLigaBaseEstadoAmonestado = 6;
constexpr int kLigaBaseEstadoExpulsado = 7;
constexpr int kLigaBaseIntentosSede = 10000;
}  // namespace

CLigaBase::CLigaBase(const int32_t& id) : CCompeticion(id)
{
    Reiniciar(0);
}

CLigaBase::~CLigaBase() = default;

// ---- Set-up ----

void CLigaBase::Reiniciar(uint16_t numeroFichero)
{
    m_nNumeroFichero = numeroFichero;
    m_nNumEquipos = 0;
    m_nNumJornadas = 0;
    m_nPorJornada = 0;
    m_bCalendario = false;
    m_nCampeon = 0;
    m_nSubcampeon = 0;
}

bool CLigaBase::PrepararCalendario(bool liberar)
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

bool CLigaBase::PrepararTemporada(bool liberar)
{
    return PrepararCalendario(liberar);
}

bool CLigaBase::PonerEquipos(int n, const uint16_t* ids)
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
    struct CNombreLiga {
        char texto[256];
    };
    CLista<CNombreLiga> nombres(n);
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

CPartido* CLigaBase::Partido(int jornada, int j)
{
    if (jornada < 0 || jornada >= m_nNumJornadas || j < 0 || j >= m_nPorJornada)
        return nullptr;
    const int k = jornada * m_nPorJornada + j;
    return k < m_aPartidos.GetNum() ? &m_aPartidos[k] : nullptr;
}

CNXDate* CLigaBase::FechaPartido(int jornada, int j)
{
    if (jornada < 0 || jornada >= m_nNumJornadas || j < 0 || j >= m_nPorJornada)
        return nullptr;
    const int k = jornada * m_nPorJornada + j;
    return k < m_aFechas.GetNum() ? &m_aFechas[k] : nullptr;
}

CNXDate CLigaBase::GetFechaJornadaLiga(int jornada) const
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

int CLigaBase::GetJornadaDeFechaLiga(const CNXDate& fecha) const
{
    for (int i = 0; i < m_nNumJornadas; ++i)
        if (fecha < GetFechaJornadaLiga(i))
            return i;
    return m_nNumJornadas - 1;
}

int CLigaBase::GetPrimeraJornadaPendiente() const
{
    for (int i = 0; i < m_nNumJornadas; ++i)
        for (int j = 0; j < m_nPorJornada; ++j) {
            const int k = i * m_nPorJornada + j;
            if (k < m_aPartidos.GetNum() && !m_aPartidos[k].m_bJugado)
                return i - 1;
        }
    return m_nNumJornadas - 1;
}

bool CLigaBase::CalendarioTerminado() const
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

bool CLigaBase::TemporadaTerminada()
{
    return CalendarioTerminado();
}

// ---- Standings ----

int CLigaBase::PartidosHasta(CLista<CPartido*>& lista, const CNXDate* antes)
{
    lista.RemoveAll();
    for (int k = 0; k < m_aPartidos.GetNum(); ++k) {
        CPartido& p = m_aPartidos[k];
        if (antes) {
            if (!p.m_bJugado || k >= m_aFechas.GetNum() || !(m_aFechas[k] < *antes))
                continue;
        }
        lista.Anadir(&p);
    }
    return lista.GetNum();
}

void CLigaBase::Ordenar(CListaIdsEquipo& lista, CLista<CPartido*>& partidos)
{
    lista = m_aEquipos;
    if (partidos.IsEmpty() || m_nNumEquipos == 0 || m_aAzar.GetNum() != m_nNumEquipos)
        return;
    CClasificacionLiga tabla(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    tabla.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    tabla.Ordenar(lista.GetDatos());
}

void CLigaBase::CalcularClasificacion(CListaIdsEquipo& lista, const CNXDate& fecha)
{
    CLista<CPartido*> partidos;
    PartidosHasta(partidos, &fecha);
    Ordenar(lista, partidos);
}

void CLigaBase::GetOrdenJornada(CListaIdsEquipo& lista, int jornada)
{
    const int pendiente = GetPrimeraJornadaPendiente();
    const int k = jornada < pendiente ? jornada : pendiente;
    lista = m_aEquipos;
    if (k < 0)
        return;
    CalcularClasificacion(lista, GetFechaJornadaLiga(k));
}

void CLigaBase::OrdenFinal(CListaIdsEquipo& lista)
{
    CLista<CPartido*> partidos;
    PartidosHasta(partidos, nullptr);
    Ordenar(lista, partidos);
}

int CLigaBase::PuntosFinales(uint32_t equipo)
{
    CLista<CPartido*> partidos;
    PartidosHasta(partidos, nullptr);
    if (partidos.IsEmpty() || m_nNumEquipos == 0)
        return 0;
    CClasificacionLiga tabla(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    tabla.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    return tabla.Puntos(equipo);
}

int CLigaBase::IndiceEquipo(uint32_t equipo) const
{
    for (int i = 0; i < m_aOrden.GetNum(); ++i)
        if (m_aOrden[i] == equipo)
            return i;
    return -1;
}

int CLigaBase::GetPosicionJornada(uint32_t equipo, int jornada)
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
    CClasificacionLiga tabla(m_nNumEquipos, static_cast<uint16_t>(partidos.GetNum()));
    tabla.SetDatos(m_aEquipos.GetDatos(), m_aAzar.GetDatos(), partidos.GetDatos());
    return tabla.Puntos(equipo);
}

void CLigaBase::GetOrdenTabla(CListaIdsEquipo& lista)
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

int CLigaBase::GetPosicionEquipoEnJornada(uint32_t equipo, int jornada)
{
    if (!EsParticipante(equipo) || jornada < 0 || jornada >= m_nNumJornadas)
        return -1;
    CListaIdsEquipo orden;
    GetOrdenJornada(orden, jornada);
    return orden.Buscar(static_cast<uint16_t>(equipo));
}

// ---- Play ----

bool CLigaBase::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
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
                CContextoJuego::m_nCambiosDia |= 0x50;
            } else {
                m_nUltimoLocal = p->m_nLocal;
                m_nUltimoVisitante = p->m_nVisitante;
                m_nJornadaEnJuego = i + 1;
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

uint16_t CLigaBase::GetDatoTemporada(int mes, int ano)
{
    return MejorEquipoDelMesLiga(m_aPartidos, m_aFechas, m_aEquipos, mes, ano, [this](uint16_t t) { return GetPosicion(t); });
}

uint16_t CLigaBase::GetDatoEquipo(uint32_t equipo, int mes, int ano)
{
    return MejorJugadorPartidosLiga(m_aPartidos, equipo, [&](int k) {
        return k < m_aFechas.GetNum() && m_aFechas[k].GetMonth() == mes && m_aFechas[k].GetYear() == ano;
    });
}

uint16_t CLigaBase::GetDatoTemporadaEquipo(uint32_t equipo)
{
    return MejorJugadorPartidosLiga(m_aPartidos, equipo, [](int) { return true; });
}

uint16_t CLigaBase::GetMaximoGoleadorLiga(int& goles)
{
    CLista<CCuentaJugadorLiga> l = ContarGoleadoresLiga(m_aPartidos);
    OrdenarCuentasLiga(l, [](const CCuentaJugadorLiga& a, const CCuentaJugadorLiga& b) { return a.goles > b.goles; });
    goles = l.IsEmpty() ? 0 : l[0].goles;
    return l.IsEmpty() ? 0 : l[0].id;
}

uint16_t CLigaBase::GetMejorPorteroLiga(int& goles)
{
    CLista<CCuentaJugadorLiga> l =
        ContarPorterosLiga(m_aPartidos, [this](uint16_t portero) { return PartidosDeEquipo(portero); });
    OrdenarCuentasLiga(l, [](const CCuentaJugadorLiga& a, const CCuentaJugadorLiga& b) {
        return a.goles < b.goles && a.partidos > 19;
    });
    goles = l.IsEmpty() ? 0 : l[0].goles;
    return l.IsEmpty() ? 0 : l[0].id;
}

int CLigaBase::PartidosDeEquipo(uint32_t jugador) const
{
    int n = 0;
    for (const CPartido& p : m_aPartidos)
        if (jugador && (p.m_nDato1 == jugador || p.m_nDato2 == jugador))
            ++n;
    return n;
}

// ---- Helpers for the divisions ----

bool CLigaBase::EnLista(uint16_t t, const uint16_t* lista, int n)
{
    for (int i = 0; i < n; ++i)
        if (lista[i] == t)
            return true;
    return false;
}

int CLigaBase::NivelDeEquipo(uint32_t equipo)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = equipos ? equipos->GetEquipo(equipo) : nullptr;
    return e ? static_cast<int>(e->m_nNivel) : -1;
}

bool CLigaBase::SancionPorAmonestaciones(int cuenta)
{
    return cuenta == 4 || cuenta == 8 || cuenta == 11 || cuenta == 13 || cuenta >= 15;
}

int32_t CLigaBase::IdCompeticionActual() const
{
    CCompeticion* c = CContextoJuego::m_pCompeticionActual;
    return c ? c->GetId() : GetId();
}

CPartido* CLigaBase::CrearDesempate(uint16_t local, uint16_t visitante, CCompeticion* sede, int32_t aforoMinimo,
                                    const CNXDate& fecha, const CNXDate& reserva, CNXDate& fechaPartido)
{
    auto* p = new (std::nothrow) CPartido();
    if (!p)
        CGFXException::SinMemoria();
    p->m_nLocal = local;
    p->m_nVisitante = visitante;
    const uint16_t propioL = Entorno::EstadioDeEquipo(local), propioV = Entorno::EstadioDeEquipo(visitante);
    const int n = sede ? sede->GetNumEquipos() : 0;
    // A bounded search: the last draw is taken whatever it is, and a club without a ground stops it.
    for (int intento = 1; n > 0 && intento <= kLigaBaseIntentosSede; ++intento) {
        const uint16_t t = sede->GetEquipo(Entorno::Azar(n));
        const uint16_t estadio = t ? Entorno::EstadioDeEquipo(t) : 0;
        if (!estadio)
            break;
        p->m_nEstadio = estadio;
        if (intento == kLigaBaseIntentosSede)
            break;
        if (Entorno::AforoUtilEquipo(t) >= aforoMinimo && estadio != propioL && estadio != propioV)
            break;
    }
    p->m_bProrroga = 1;
    p->m_bPenaltis = 1;
    if (fecha < reserva) {
        fechaPartido = reserva;
    } else {
        fechaPartido = fecha;
        fechaPartido.DiaSiguiente();
    }
    return p;
}

bool CLigaBase::JugarDesempate(CPartido& p, const CNXDate& fechaPartido, const CNXDate& fecha, bool preparar)
{
    if (!(fechaPartido == fecha))
        return false;
    if (preparar) {
        p.CalcularTaquilla(100, -1, -1, 100);
        p.m_anReglas[0] = 7;
        CContextoJuego::m_nCambiosDia |= 0x48;
    }
    p.Jugar(true, preparar, 3);
    return true;
}

bool CLigaBase::RepartirCalendario(const CListaIdsEquipo& nuevo, const CListaIdsEquipo& nombresAnteriores)
{
    for (int k = 0; k < m_aPartidos.GetNum(); ++k) {
        CPartido& p = m_aPartidos[k];
        const int a = nombresAnteriores.Buscar(p.m_nLocal);
        const int b = nombresAnteriores.Buscar(p.m_nVisitante);
        if (a < 0 || b < 0 || a >= nuevo.GetNum() || b >= nuevo.GetNum())
            return false;
        p.Copiar(CPartido());
        p.m_nLocal = nuevo[a];
        p.m_nVisitante = nuevo[b];
        p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
    }
    return true;
}

bool CLigaBase::CalendarioRepartible(const CListaIdsEquipo& nuevo, const CListaIdsEquipo& nombresAnteriores) const
{
    if (nuevo.GetNum() != nombresAnteriores.GetNum() || nuevo.GetNum() < 2)
        return false;
    for (uint16_t t : nuevo)
        if (t == 0)
            return false;
    for (const CPartido& p : m_aPartidos)
        if (nombresAnteriores.Buscar(p.m_nLocal) < 0 || nombresAnteriores.Buscar(p.m_nVisitante) < 0)
            return false;
    return true;
}

void CLigaBase::FechasDeTemporada(const CNXDate* fechasBase, int n)
{
    for (int k = 0; k < n && k < m_aFechas.GetNum(); ++k)
        m_aFechas[k] = FechaDeTemporada(fechasBase[k]);
}

// ---- Root answers ----

char* CLigaBase::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    return MiembrosComunes::NombreGrupo(*this, grupo, buffer, tam);
}

char* CLigaBase::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    if (!buffer || tam <= 0)
        return nullptr;
    bool hay = false;
    for (const CNXDate& d : m_aFechas)
        if (d == fecha) {
            hay = true;
            break;
        }
    if (!hay)
        return nullptr;
    char texto[256];
    const int n = std::snprintf(texto, sizeof texto, tx_comp::TX_JORN, static_cast<unsigned>(GetJornadaDeFechaLiga(fecha) + 1));
    if (n < 0 || n >= tam)
        return nullptr;
    std::memcpy(buffer, texto, static_cast<size_t>(n) + 1);
    return buffer;
}

uint16_t CLigaBase::SetNumeroFichero(uint16_t numero)
{
    return MiembrosComunes::CambiarNumeroFichero(m_nNumeroFichero, numero);
}

bool CLigaBase::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    for (int k = 0; k < m_aPartidos.GetNum() && k < m_aFechas.GetNum(); ++k) {
        if (!(m_aFechas[k] == fecha) || !JuegaPartidoLiga(m_aPartidos[k], equipo))
            continue;
        const bool escrito = DescribirFecha(0, fecha, texto, tam) != nullptr;
        pPartido = escrito ? &m_aPartidos[k] : nullptr;
        return escrito;
    }
    return false;
}

bool CLigaBase::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    for (int k = 0; k < m_aPartidos.GetNum() && k < m_aFechas.GetNum(); ++k)
        if (m_aFechas[k] == fecha && JuegaPartidoLiga(m_aPartidos[k], equipo))
            return true;
    return false;
}

int CLigaBase::GetNumEquipos()
{
    return m_nNumEquipos;
}

uint16_t CLigaBase::GetEquipo(int indice)
{
    return indice >= 0 && indice < m_aNombres.GetNum() ? m_aNombres[indice] : 0;
}

bool CLigaBase::EsParticipante(uint32_t equipo)
{
    return equipo != 0 && equipo <= 0xFFFF && m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) >= 0;
}

int CLigaBase::GetNumGrupos()
{
    return 1;
}

int CLigaBase::GetNumEquiposGrupo(int grupo)
{
    return grupo == 0 ? GetNumEquipos() : 0;
}

uint16_t CLigaBase::GetEquipoGrupo(int grupo, int indice)
{
    return grupo == 0 ? GetEquipo(indice) : 0;
}

bool CLigaBase::EsEquipoDeGrupo(int grupo, uint32_t equipo)
{
    return grupo == 0 && EsParticipante(equipo);
}

uint16_t CLigaBase::GetJugadorDelMesEquipo(int, uint32_t equipo, int mes, int ano)
{
    return GetDatoEquipo(equipo, mes, ano);
}

bool CLigaBase::JuegaEnCalendario(uint32_t equipo)
{
    return EsParticipante(equipo);
}

int CLigaBase::GetNumFechas()
{
    return m_nNumJornadas * m_nPorJornada;
}

const CNXDate* CLigaBase::GetFecha(int indice)
{
    if (indice < 0 || indice >= m_nNumJornadas * m_nPorJornada || indice >= m_aFechas.GetNum())
        return nullptr;
    return &m_aFechas[indice];
}

int CLigaBase::GetPosicion(uint32_t equipo)
{
    return IndiceEquipo(equipo);
}

int CLigaBase::GetPosicionEnJornada(uint32_t equipo, int jornada)
{
    return GetPosicionEquipoEnJornada(equipo, jornada);
}

bool CLigaBase::EsPaisExtranjero(uint32_t pais)
{
    return MiembrosComunes::PaisNoComunitario(pais);
}

bool CLigaBase::EstaLista()
{
    return true;
}

uint16_t CLigaBase::GetCampeon()
{
    return m_nCampeon;
}

uint16_t CLigaBase::GetSubcampeon()
{
    return m_nSubcampeon;
}

CNXDate& CLigaBase::GetPrimeraFecha(CNXDate& fecha)
{
    fecha.Clear();
    for (int j = 0; j < m_nPorJornada && j < m_aFechas.GetNum(); ++j)
        if (j == 0 || m_aFechas[j] < fecha)
            fecha = m_aFechas[j];
    return fecha;
}

CNXDate& CLigaBase::GetUltimaFecha(CNXDate& fecha)
{
    fecha.Clear();
    for (int j = 0; j < m_nPorJornada; ++j)
        if (const CNXDate* d = FechaPartido(m_nNumJornadas - 1, j))
            if (fecha < *d)
                fecha = *d;
    return fecha;
}

bool CLigaBase::ObjetivoFallado(uint32_t equipo)
{
    // Nothing to fail for a club that does not play here.
    if (!EsParticipante(equipo))
        return false;
    return !ObjetivoAceptable(equipo);
}

int CLigaBase::GetPuestoActual(uint32_t equipo)
{
    return GetPosicion(equipo);
}

int CLigaBase::ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo)
{
    return ValoresLigaEsp::ValorResultado(nivelLocal, nivelVisitante, equipo, CContextoJuego::m_pPartidoActual);
}

int CLigaBase::GetExpectativa(uint32_t equipo, int nivel)
{
    const CNXDate* hoy = Entorno::FechaActual();
    CNXDate primera;
    GetPrimeraFecha(primera);
    const bool antes = !hoy || *hoy < primera;
    return ValoresLigaEsp::ConfianzaObjetivo(GetPosicion(equipo), nivel, antes);
}

const char* CLigaBase::GetTextoIntervalo(int32_t)
{
    return tx_comp::TX_INTERVALO;
}

const char* CLigaBase::GetTextoIntervaloPlural(int32_t)
{
    return tx_comp::TX_INTERVALO_PLURAL;
}

int CLigaBase::GetNumJornadas(int)
{
    return m_nNumJornadas;
}

int CLigaBase::GetPosicionGrupo(int grupo, uint32_t equipo)
{
    return grupo != 0 ? 0 : IndiceEquipo(equipo);
}

int CLigaBase::GetPosicionGrupoEnJornada(int grupo, uint32_t equipo, int jornada)
{
    if (grupo != 0 || jornada < 0 || jornada >= m_nNumJornadas)
        return 0;
    return GetPosicionEquipoEnJornada(equipo, jornada);
}

void CLigaBase::GetEquiposGrupoLista(int grupo, CListaIdsEquipo& lista)
{
    if (grupo != 0)
        return;
    lista = m_aOrden;
}

void CLigaBase::GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada)
{
    if (grupo != 0)
        return;
    GetOrdenJornada(lista, jornada);
}

int CLigaBase::GetPuntosEnJornada(int, uint32_t equipo, int jornada)
{
    return GetPosicionJornada(equipo, jornada);
}

void CLigaBase::GetPartidosJornada(int, CListaPunterosPartido& lista, int jornada)
{
    lista.RemoveAll();
    if (m_nNumJornadas <= 0)
        return;
    const int k = jornada < 0 ? 0 : (jornada >= m_nNumJornadas ? m_nNumJornadas - 1 : jornada);
    for (int j = 0; j < m_nPorJornada; ++j)
        if (CPartido* p = Partido(k, j))
            lista.Anadir(p);
}

CNXDate& CLigaBase::GetFechaJornada(int, CNXDate& fecha, int jornada)
{
    if (m_nNumJornadas <= 0) {
        fecha.Clear();
        return fecha;
    }
    const int k = jornada < 0 ? 0 : (jornada >= m_nNumJornadas ? m_nNumJornadas - 1 : jornada);
    fecha = GetFechaJornadaLiga(k);
    return fecha;
}

int CLigaBase::Estadistica(uint32_t equipo, int tipo)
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

int CLigaBase::GetPartidosJugados(uint32_t equipo)
{
    return Estadistica(equipo, 0);
}

int CLigaBase::GetPartidosGanados(uint32_t equipo)
{
    return Estadistica(equipo, 1);
}

int CLigaBase::GetPartidosEmpatados(uint32_t equipo)
{
    return Estadistica(equipo, 2);
}

int CLigaBase::GetPartidosPerdidos(uint32_t equipo)
{
    return Estadistica(equipo, 3);
}

int CLigaBase::GetGolesFavor(uint32_t equipo)
{
    return Estadistica(equipo, 4);
}

int CLigaBase::GetGolesContra(uint32_t equipo)
{
    return Estadistica(equipo, 5);
}

uint16_t CLigaBase::GetEquipoDelMes(int, int mes, int ano)
{
    return GetDatoTemporada(mes, ano);
}

uint16_t CLigaBase::GetJugadorTemporadaEquipo(int, uint32_t equipo)
{
    return GetDatoTemporadaEquipo(equipo);
}

uint16_t CLigaBase::GetMejorGoleador(int, int& cuenta)
{
    return GetMaximoGoleadorLiga(cuenta);
}

uint16_t CLigaBase::GetMejorPortero(int, int& valor)
{
    return GetMejorPorteroLiga(valor);
}

void CLigaBase::AlAmonestar(CJugador* pJugador)
{
    if (pJugador)
        pJugador->PonerEstadoCompeticion(kLigaBaseEstadoAmonestado, 1, static_cast<uint32_t>(IdCompeticionActual()));
}

void CLigaBase::AlExpulsar(CJugador* pJugador)
{
    // A sending-off (a straight red card or a second booking) carries the red-card ban.
    if (!pJugador)
        return;
    const uint32_t id = static_cast<uint32_t>(IdCompeticionActual());
    pJugador->PonerEstadoCompeticion(kLigaBaseEstadoExpulsado, 2, id);
    pJugador->PonerEstadoCompeticion(kLigaBaseEstadoLesion, 2, id);
}

void CLigaBase::AlLesionar(CJugador*)
{
    // An injury is the club's medical matter: it never becomes a ban here.
}

void CLigaBase::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t)
{
    if (!pJugador || amonestaciones <= 0)
        return;
    const uint32_t id = static_cast<uint32_t>(IdCompeticionActual());
    const int cuenta = pJugador->GetAmonestaciones(id) + 1;
    if (SancionPorAmonestaciones(cuenta))
        pJugador->PonerEstadoCompeticion(kLigaBaseEstadoCiclo, 2, id);
    pJugador->SetAmonestaciones(cuenta, id);
}

void CLigaBase::AnadirEstado(char* texto, int32_t, int32_t)
{
    if (texto)
        MiembrosComunes::EstadoJornada(texto, static_cast<int>(m_nJornadaEnJuego), m_nNumJornadas);
}

bool CLigaBase::EsLiga(int)
{
    return true;
}

// ---- Saved part ----

namespace {
constexpr uint16_t kLigaBaseMaxEquipos = 64;  // a record with more teams is refused
}  // namespace

bool CLigaBase::Guardar(CNXOutputStream& f)
{
    const char* etiqueta = EtiquetaBase();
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

bool CLigaBase::Cargar(CNXInputStream& f)
{
    const char* etiqueta = EtiquetaBase();
    return IntentarRegistro(f, [&] {
        LeerEtiqueta(f, etiqueta, static_cast<int>(std::strlen(etiqueta)));
        uint8_t calendario = 0;
        uint16_t n = 0;
        f.ReadOrThrow(calendario);
        f.ReadOrThrow(n);
        // The lists must be in the record before anything is sized for them.
        if (n < 2 || n > kLigaBaseMaxEquipos || f.GetSize() - f.GetPosition() < static_cast<int32_t>(n) * 10 + 4)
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
