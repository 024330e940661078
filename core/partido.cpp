// CPartido: copying, the lookups on events, incidents and statistics, and the
// winner of a match or a two-legged tie.
#include "core/partido.h"
#include "core/estadisticaslado.h"

#include <bitset>
#include <cstdint>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"

CPartido::CPartido(const CPartido& otro)
{
    // A copied record starts from these values before it takes the source's.
    m_nTemperatura = -1;
    m_nSuplentes = 5;
    m_nNumero = 0;
    Copiar(otro);
}

CPartido& CPartido::operator=(const CPartido& otro)
{
    Copiar(otro);
    return *this;
}

void CPartido::Copiar(const CPartido& o)
{
    if (this == &o)
        return;
    // The lists first: an allocation that fails leaves the scalar fields as they were. Each keeps
    // its block where the copy fits, so that a record made new (a copy of an empty one) keeps its
    // room for the matches it will hold.
    m_aEventos.CopiarEnSuBloque(o.m_aEventos);
    m_aIncidencias.CopiarEnSuBloque(o.m_aIncidencias);
    m_aEstadisticasLocal.CopiarEnSuBloque(o.m_aEstadisticasLocal);
    m_aEstadisticasVisitante.CopiarEnSuBloque(o.m_aEstadisticasVisitante);

    m_nNumero = o.m_nNumero;
    m_nCambiosDia = o.m_nCambiosDia;
    m_nDato1 = o.m_nDato1;
    m_nDato2 = o.m_nDato2;
    m_bVer = o.m_bVer;
    m_bMultijugador = o.m_bMultijugador;
    for (int i = 0; i < 4; ++i) {
        m_anTaquilla[i] = o.m_anTaquilla[i];
        m_anReglas[i] = o.m_anReglas[i];
    }
    m_nContadorLocal = o.m_nContadorLocal;
    m_nContadorVisitante = o.m_nContadorVisitante;
    m_nSuplentes = o.m_nSuplentes;
    m_bCampoNeutral = o.m_bCampoNeutral;
    m_bGolesFueraTrasProrroga = o.m_bGolesFueraTrasProrroga;
    m_nIdaLocal = o.m_nIdaLocal;
    m_nIdaVisitante = o.m_nIdaVisitante;
    m_nIdaLocal2 = o.m_nIdaLocal2;
    m_nIdaVisitante2 = o.m_nIdaVisitante2;
    m_nLocal = o.m_nLocal;
    m_nVisitante = o.m_nVisitante;
    m_nGolesLocal = o.m_nGolesLocal;
    m_nGolesVisitante = o.m_nGolesVisitante;
    m_bJugado = o.m_bJugado;
    m_nEstadio = o.m_nEstadio;
    m_bProrrogaJugada = o.m_bProrrogaJugada;
    m_nGolesProrrogaLocal = o.m_nGolesProrrogaLocal;
    m_nGolesProrrogaVisitante = o.m_nGolesProrrogaVisitante;
    m_bPenaltisJugados = o.m_bPenaltisJugados;
    m_nPenaltisLocal = o.m_nPenaltisLocal;
    m_nPenaltisVisitante = o.m_nPenaltisVisitante;
    m_bProrroga = o.m_bProrroga;
    m_bPenaltis = o.m_bPenaltis;
    m_bGolDeOro = o.m_bGolDeOro;
    m_bReglaReservada = o.m_bReglaReservada;
    m_nReservado = o.m_nReservado;
    m_nAforo = o.m_nAforo;
    m_nAsistencia = o.m_nAsistencia;
    m_nPrecio = o.m_nPrecio;
    m_nAficionLocal = o.m_nAficionLocal;
    m_nAficionVisitante = o.m_nAficionVisitante;
    m_nTaquilla = o.m_nTaquilla;
    m_nMejorJugador = o.m_nMejorJugador;
    m_nMejorLocal = o.m_nMejorLocal;
    m_nMejorVisitante = o.m_nMejorVisitante;
    m_nNieve = o.m_nNieve;
    m_nLluvia = o.m_nLluvia;
    m_nTemperatura = o.m_nTemperatura;
    m_nNocheForzada = o.m_nNocheForzada;
    m_bNoche = o.m_bNoche;
    m_nTerreno = o.m_nTerreno;
    m_nPosesionLocal = o.m_nPosesionLocal;
    m_bTiempoSorteado = o.m_bTiempoSorteado;
}

void RehacerPartidos(CLista<CPartido>& partidos, int n)
{
    const CPartido nuevo;
    const int guardados = n < partidos.GetNum() ? n : partidos.GetNum();
    // A few records ahead, their blocks are asked for: each copy empties them in place.
    constexpr int kAdelanto = 4;
    for (int i = 0; i < guardados; ++i) {
        if (i + kAdelanto < guardados)
            partidos[i + kAdelanto].PedirBloques(true);
        partidos[i].Copiar(nuevo);
    }
    partidos.SetSize(n);
}

bool CPartido::JuegaEnCasa(uint32_t equipo) const
{
    if (!CContextoJuego::m_pListaEquipos)
        return false;
    const CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(equipo);
    return e && e->GetIdEstadio() == m_nEstadio;
}

CEventoPartido CPartido::GetEvento(int i) const
{
    if (i < 0 || i >= m_aEventos.GetNum())
        return CEventoPartido();
    return m_aEventos[i];
}

bool CPartido::SetEventos(const CEventoPartido* eventos, int n)
{
    if (!eventos || n <= 0 || n > kMaxEventos)
        return false;
    // The source may be this record's own array: copy it out first.
    CListaEventosPartido nuevos;
    nuevos.Append(eventos, n);
    if (n == m_aEventos.GetNum()) {
        for (int i = 0; i < n; ++i)
            m_aEventos[i] = nuevos[i];
    } else {
        m_aEventos = std::move(nuevos);
    }
    return true;
}

bool CPartido::AnadirEventos(const CEventoPartido* eventos, int n)
{
    if (!eventos || n <= 0 || n > kMaxEventos - m_aEventos.GetNum())
        return false;
    if (m_aEventos.IsEmpty())
        return SetEventos(eventos, n);
    m_aEventos.Append(eventos, n);
    return true;
}

bool CPartido::BorrarEventos()
{
    if (m_aEventos.IsEmpty())
        return false;
    m_aEventos.RemoveAll();
    return true;
}

namespace {

void GuardarEstadisticas(CListaEstadisticasJugador& lista, const CEstadisticasJugador& e, uint16_t jugador)
{
    for (CEstadisticasPartidoJugador& entrada : lista)
        if (entrada.m_nIdJugador == jugador) {
            entrada.m_Estadisticas = e;
            return;
        }
    CEstadisticasPartidoJugador* nueva = lista.Add();
    nueva->m_Estadisticas = e;
    nueva->m_nIdJugador = jugador;
}

}  // namespace

void CPartido::SetEstadisticasLocal(const CEstadisticasJugador& estadisticas, uint16_t jugador)
{
    GuardarEstadisticas(m_aEstadisticasLocal, estadisticas, jugador);
}

void CPartido::SetEstadisticasVisitante(const CEstadisticasJugador& estadisticas, uint16_t jugador)
{
    GuardarEstadisticas(m_aEstadisticasVisitante, estadisticas, jugador);
}

namespace {

// Whether the entries' player ids all differ: each id marked in this thread's table of one bit per
// id as it is met, and the marks cleared again before returning (the table is clear between calls).
bool IdsDistintos(const CEstadisticasPartidoJugador* entradas, int n)
{
    thread_local std::bitset<65536> marcas;
    int i = 0;
    bool distintos = true;
    for (; i < n; ++i) {
        const uint16_t id = entradas[i].m_nIdJugador;
        if (marcas[id]) {
            distintos = false;
            break;
        }
        marcas[id] = true;
    }
    // Entries 0..i-1 were marked, each once.
    for (int k = 0; k < i; ++k)
        marcas[entradas[k].m_nIdJugador] = false;
    return distintos;
}

}  // namespace

void GuardarEstadisticasLado(CPartido& partido, bool local, const CEstadisticasPartidoJugador* entradas, int n)
{
    if (!entradas || n <= 0)
        return;
    CListaEstadisticasJugador& lista = local ? partido.m_aEstadisticasLocal : partido.m_aEstadisticasVisitante;
    if (lista.IsEmpty() && IdsDistintos(entradas, n)) {
        lista.SetSize(n);
        for (int i = 0; i < n; ++i)
            lista[i] = entradas[i];
        return;
    }
    for (int i = 0; i < n; ++i)
        GuardarEstadisticas(lista, entradas[i].m_Estadisticas, entradas[i].m_nIdJugador);
}

const CEstadisticasPartidoJugador* CPartido::BuscarJugador(uint16_t jugador) const
{
    for (const CEstadisticasPartidoJugador& e : m_aEstadisticasLocal)
        if (e.m_nIdJugador == jugador)
            return &e;
    for (const CEstadisticasPartidoJugador& e : m_aEstadisticasVisitante)
        if (e.m_nIdJugador == jugador)
            return &e;
    return nullptr;
}

CEstadisticasPartidoJugador* CPartido::BuscarJugador(uint16_t jugador)
{
    return const_cast<CEstadisticasPartidoJugador*>(static_cast<const CPartido*>(this)->BuscarJugador(jugador));
}

int CPartido::ContarIncidencias(int lado, bool lesiones) const
{
    const uint16_t equipo = lado == 1 ? m_nLocal : m_nVisitante;
    const int32_t tipo = lesiones ? CIncidenciaPartido::kLesion : CIncidenciaPartido::kTarjeta;
    int n = 0;
    for (const CIncidenciaPartido& i : m_aIncidencias)
        if (i.m_nEquipo == equipo && i.m_nTipo == tipo)
            ++n;
    return n;
}

int CPartido::GolesJugador(uint16_t jugador) const
{
    int n = 0;
    for (const CEventoPartido& e : m_aEventos)
        if (e.EsGol() && !e.m_bPropia && e.m_nGoleador == jugador)
            ++n;
    return n;
}

namespace {

// The shoot-out decides when one was played; else the tie stays open.
int PorPenaltis(const CPartido& p)
{
    if (!p.m_bPenaltisJugados)
        return 0;
    if (p.m_nPenaltisLocal > p.m_nPenaltisVisitante)
        return 1;
    if (p.m_nPenaltisLocal < p.m_nPenaltisVisitante)
        return 2;
    return 0;
}

}  // namespace

int CPartido::Ganador() const
{
    const int h = m_nGolesLocal;
    const int a = m_nGolesVisitante;
    if (!m_bPenaltis || (m_nIdaLocal == kSinIda && m_nIdaVisitante == kSinIda)) {
        // A match on its own: the goals, then (when a winner is required) the shoot-out.
        if (h != a)
            return h > a ? 1 : 2;
        return m_bPenaltis ? PorPenaltis(*this) : 0;
    }
    // A second leg: L and V are what today's home and away sides scored in
    // the first leg, where today's home side played away.
    const int L = m_nIdaLocal;
    const int V = m_nIdaVisitante;
    if (L + h != V + a)
        return L + h > V + a ? 1 : 2;
    // Away goals count unless the venue is neutral; in a tie that counts them only after extra
    // time, a level aggregate at full time stays open for extra time.
    const bool golesFuera = !m_bCampoNeutral && (!m_bGolesFueraTrasProrroga || m_bProrrogaJugada);
    if (golesFuera) {
        // Away goals: the home side's were scored in the first leg, the away side's today.
        if (L != a)
            return L > a ? 1 : 2;
    }
    return PorPenaltis(*this);
}
