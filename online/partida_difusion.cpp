// A game server's events for its clients: champions, award lists, the information screens' lists
// and draws, each sent once to every user who runs human-managed teams; and the hooks through which
// the competitions and the awards of the server's own season reach them.
#include <algorithm>
#include <cstdio>

#include "competitions/competicion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepremios.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "online/partida.h"
#include "platform/win/cadenas.h"

namespace {

thread_local CPartidaOnline* t_pServidorHilo = nullptr;

template <class T>
void EnviarListaPremios(CPartidaOnline& p, const SFechaVTDA& fecha, const SListaPremiosVTDA& premios)
{
    T m;
    m.m_Fecha = fecha;
    m.m_Premios = premios;
    p.EnviarAClientes(m);
}

template <class T, class E>
void EnviarInicio(CPartidaOnline& p, const SFechaVTDA& fecha, const std::vector<E>& entradas)
{
    T m;
    m.m_Fecha = fecha;
    m.m_aEntradas = entradas;
    p.EnviarAClientes(m);
}

SFechaVTDA FechaDifusion(const CNXDate& f)
{
    return {static_cast<uint8_t>(f.GetDay()), static_cast<uint8_t>(f.GetMonth()), static_cast<uint16_t>(f.GetYear())};
}

// Award lists as they travel: country, league, sub-competition (its best team), team entries.
SListaPremiosVTDA ListaPremiosDifusion(const CListaPremios& lista)
{
    SListaPremiosVTDA r;
    for (const CPaisPremio& pais : lista) {
        SListaPremiosVTDA::SEntrada e;
        e.m_nId = pais.m_nPais;
        for (const CLigaPremio& liga : pais.m_aLigas) {
            SListaPremiosVTDA::SSub s;
            s.m_nId = liga.m_nId;
            for (const CSubPremio& sub : liga.m_aSubs) {
                SListaPremiosVTDA::SHoja h;
                h.m_nId = sub.m_nMejorEquipo;
                for (const CEntradaPremio& x : sub.m_aEquipos)
                    h.m_aItems.push_back({x.m_nEquipo, x.m_nJugador, x.m_nValor});
                s.m_aHojas.push_back(std::move(h));
            }
            e.m_aSubs.push_back(std::move(s));
        }
        r.m_aEntradas.push_back(std::move(e));
    }
    return r;
}

void EnviarPasoServidor(const CEnvioPremios& envio)
{
    CPartidaOnline* p = CPartidaOnline::ServidorDelHilo();
    if (!p)
        return;
    const SFechaVTDA fecha = FechaDifusion(envio.m_Fecha);
    switch (envio.m_ePaso) {
    case EPasoPremios::kManagersMes:
    case EPasoPremios::kManagersAnio:
        if (envio.m_pPremios)
            p->EnviarPremiosManager(fecha, ListaPremiosDifusion(*envio.m_pPremios));
        break;
    case EPasoPremios::kJugadoresMes:
    case EPasoPremios::kJugadoresAnio:
        if (envio.m_pPremios)
            p->EnviarPremiosJugador(fecha, ListaPremiosDifusion(*envio.m_pPremios));
        break;
    case EPasoPremios::kGoleadoresAnio:
        if (envio.m_pPremios)
            p->EnviarPremiosGoleadores(fecha, ListaPremiosDifusion(*envio.m_pPremios));
        break;
    case EPasoPremios::kPorterosAnio:
        if (envio.m_pPremios)
            p->EnviarPremiosPorteros(fecha, ListaPremiosDifusion(*envio.m_pPremios));
        break;
    case EPasoPremios::kEquiposEnCompeticiones:
        if (envio.m_pEquipos) {
            std::vector<CVTDAPantInicioComp::SEntrada> entradas;
            for (const CEquiposEnCompeticion& c : *envio.m_pEquipos) {
                CVTDAPantInicioComp::SEntrada e;
                e.m_aPalabras[0] = c.m_nPais;
                e.m_aPalabras[1] = c.m_nCompeticion;
                e.m_aValores = c.m_aEquipos;
                entradas.push_back(std::move(e));
            }
            p->EnviarPantInicioComp(fecha, entradas);
        }
        break;
    case EPasoPremios::kComienzoLiga:
        if (envio.m_pComienzo) {
            std::vector<CVTDAPantInicioLiga::SEntrada> entradas;
            for (const CComienzoLiga& c : *envio.m_pComienzo) {
                CVTDAPantInicioLiga::SEntrada e;
                e.m_aPalabras[0] = c.m_nPais;
                e.m_aPalabras[1] = c.m_nCompeticion;
                e.m_aPalabras[2] = c.m_nSub;
                e.m_aValores = c.m_aEquipos;
                entradas.push_back(std::move(e));
            }
            p->EnviarPantInicioLiga(fecha, entradas);
        }
        break;
    case EPasoPremios::kCompeticiones:
        if (envio.m_pFinales) {
            std::vector<CVTDAPantFinalComp::SFinal> finales;
            for (const CFinalCopa& f : *envio.m_pFinales)
                finales.push_back({f.m_nPais, f.m_nCompeticion, f.m_nCampeon, f.m_nPartidos, f.m_Partido1, f.m_Partido2});
            p->EnviarPantFinalComp(fecha, finales);
        }
        break;
    case EPasoPremios::kFinalesLiga:
        p->EnviarPantFinalLiga(fecha);
        break;
    case EPasoPremios::kClasificacionGlobal:
        p->EnviarPantClasifGlobal(fecha);
        break;
    }
}

void EnviarSorteoServidor(const CNXDate& fecha, const CDatosSorteo& d)
{
    CPartidaOnline* p = CPartidaOnline::ServidorDelHilo();
    if (!p)
        return;
    CPartidaOnline::SSorteo s;
    s.m_Fecha = FechaDifusion(fecha);
    s.m_szPrimero = d.m_szTitulo;
    s.m_szSegundo = d.m_szSubtitulo;
    s.m_nCompeticion = static_cast<uint32_t>(d.m_nCompeticion);
    s.m_nEquipos = d.m_nEquipos > 0 ? static_cast<uint32_t>(d.m_nEquipos) : 0;
    s.m_pPartidos = d.m_pIda;
    s.m_pIdsEquipos = d.m_pGrupos;
    s.m_nBandera1 = d.m_bSoloIda ? 1 : 0;
    p->EnviarSorteo(s);
}

bool EnviarCampeonServidor(int32_t competicion, uint32_t equipo)
{
    CPartidaOnline* p = CPartidaOnline::ServidorDelHilo();
    if (!p)
        return false;
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    p->EnviarCampeon(static_cast<uint32_t>(competicion), static_cast<uint16_t>(equipo), FechaDifusion(hoy));
    return true;
}

}  // namespace

CPartidaOnline* CPartidaOnline::ServidorDelHilo()
{
    return t_pServidorHilo;
}

void CPartidaOnline::PonerServidorDelHilo(CPartidaOnline* servidor)
{
    t_pServidorHilo = servidor;
}

void CPartidaOnline::InstalarEnviosServidor()
{
    EnlacePremios().m_pEnviarPaso = &EnviarPasoServidor;
    EnlacePantallasComp().m_pEnviarSorteoOnline = &EnviarSorteoServidor;
    EnlacePantallasComp().m_pEnviarCampeonOnline = &EnviarCampeonServidor;
}

void CPartidaOnline::EnviarCampeon(uint32_t competicion, uint16_t equipo, const SFechaVTDA& fecha)
{
    if (!m_Opciones.m_aBanderas[2])
        return;
    CVTDACampeonCompeticion m;
    m.m_nCompeticion = competicion;
    m.m_Fecha = fecha;
    m.m_nEquipo = equipo;
    EnviarAClientes(m);
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (!equipos || !equipos->ExisteEquipo(equipo))
        return;
    std::string linea = std::string("****** ") + equipos->GetEquipo(equipo)->GetNombre() + " CAMPEON DE ";
    if (CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones)
        if (CCompeticion* c = l->GetCompeticion(static_cast<int32_t>(competicion))) {
            char nombre[256] = {};
            c->GetNombre(nombre, sizeof nombre);
            linea += nombre;
        }
    linea += " ******";
    Log(linea.c_str());
}

void CPartidaOnline::EnviarPremiosManager(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios)
{
    EnviarListaPremios<CVTDAPremiosManager>(*this, fecha, premios);
}

void CPartidaOnline::EnviarPremiosGoleadores(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios)
{
    EnviarListaPremios<CVTDAPremiosGoleadores>(*this, fecha, premios);
}

void CPartidaOnline::EnviarPremiosPorteros(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios)
{
    EnviarListaPremios<CVTDAPremiosPorteros>(*this, fecha, premios);
}

void CPartidaOnline::EnviarPremiosJugador(const SFechaVTDA& fecha, const SListaPremiosVTDA& premios)
{
    EnviarListaPremios<CVTDAPremiosJugador>(*this, fecha, premios);
}

void CPartidaOnline::EnviarPantFinalComp(const SFechaVTDA& fecha, const std::vector<CVTDAPantFinalComp::SFinal>& finales)
{
    CVTDAPantFinalComp m;
    m.m_Fecha = fecha;
    m.m_aFinales = finales;
    EnviarAClientes(m);
}

void CPartidaOnline::EnviarPantFinalLiga(const SFechaVTDA& fecha)
{
    CVTDAPantFinalLiga m;
    m.m_Fecha = fecha;
    EnviarAClientes(m);
}

void CPartidaOnline::EnviarPantClasifGlobal(const SFechaVTDA& fecha)
{
    CVTDAPantClasifGlobal m;
    m.m_Fecha = fecha;
    EnviarAClientes(m);
}

void CPartidaOnline::EnviarPantInicioComp(const SFechaVTDA& fecha,
                                          const std::vector<CVTDAPantInicioComp::SEntrada>& entradas)
{
    EnviarInicio<CVTDAPantInicioComp>(*this, fecha, entradas);
}

void CPartidaOnline::EnviarPantInicioLiga(const SFechaVTDA& fecha,
                                          const std::vector<CVTDAPantInicioLiga::SEntrada>& entradas)
{
    EnviarInicio<CVTDAPantInicioLiga>(*this, fecha, entradas);
}

void CPartidaOnline::EnviarSorteo(const SSorteo& s)
{
    CVTDASorteoCompeticion m;
    m.m_Fecha = s.m_Fecha;
    lstrcpyA(m.m_szTitulo, s.m_szPrimero);
    lstrcpyA(m.m_szSubtitulo, s.m_szSegundo);
    m.m_nCompeticion = s.m_nCompeticion;
    m.m_nEquipos = s.m_nEquipos;
    m.m_nPalabra = 0xFFFFFFFFu;
    m.m_nSorteo1 = s.m_nBandera1;
    m.m_nSorteo2 = s.m_nBandera2;
    if (!s.m_pIdsEquipos) {
        if (s.m_pPartidos)
            for (uint32_t i = 0; i < s.m_nEquipos / 2; ++i)
                m.m_aPartidos.push_back({s.m_pPartidos[i].m_nLocal, s.m_pPartidos[i].m_nVisitante,
                                         s.m_pPartidos[i].m_nEstadio});
    } else {
        m.m_aIdsEquipos.assign(s.m_pIdsEquipos, s.m_pIdsEquipos + s.m_nEquipos);
    }
    EnviarAClientes(m);
}
