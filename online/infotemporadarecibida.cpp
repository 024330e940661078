// The season information screens opened on a client from the game server's events.
#include "online/infotemporadarecibida.h"

#include <algorithm>

#include "core/contexto.h"
#include "core/fecha.h"

namespace InfoTemporadaRecibida {

namespace {
// The screens' list of `entradas`, one item `item(e)` an entry e, in their order.
template <class Lista, class Entradas, class FnItem>
Lista ListaDe(const Entradas& entradas, FnItem item)
{
    Lista lista;
    lista.reserve(entradas.size());
    for (const auto& e : entradas)
        lista.push_back(item(e));
    return lista;
}

// A start screen's entries as the screens' list: the country and the competition from an entry's
// first two words, its clubs from its values; `resto`(item, entry) sets what else an item holds.
template <class Lista, class Evento, class Resto>
Lista EntradasInicio(const Evento& evento, Resto&& resto)
{
    return ListaDe<Lista>(evento.m_aEntradas, [&resto](const auto& e) {
        typename Lista::value_type c;
        c.m_nPais = e.m_aPalabras[0];
        c.m_nCompeticion = e.m_aPalabras[1];
        c.m_aEquipos = e.m_aValores;
        resto(c, e);
        return c;
    });
}
}  // namespace

CListaEquiposEnCompeticiones Equipos(const CVTDAPantInicioComp& evento)
{
    return EntradasInicio<CListaEquiposEnCompeticiones>(evento, [](auto&, const auto&) {});
}

CListaComienzoLiga Comienzo(const CVTDAPantInicioLiga& evento)
{
    return EntradasInicio<CListaComienzoLiga>(evento, [](CComienzoLiga& c, const auto& e) { c.m_nSub = e.m_aPalabras[2]; });
}

CListaFinalesCopas Finales(const CVTDAPantFinalComp& evento)
{
    return ListaDe<CListaFinalesCopas>(evento.m_aFinales, [](const CVTDAPantFinalComp::SFinal& f) {
        CFinalCopa c;
        c.m_nPais = f.m_nPalabra;
        c.m_nCompeticion = f.m_nCompeticion;
        c.m_nCampeon = f.m_nEquipo;
        c.m_nPartidos = std::clamp<uint32_t>(f.m_nPartidos, 1, 2);
        c.m_Partido1 = f.m_Primero;
        if (c.m_nPartidos == 2)
            c.m_Partido2 = f.m_Segundo;
        return c;
    });
}

CListaPremios Premios(const SListaPremiosVTDA& lista)
{
    return ListaDe<CListaPremios>(lista.m_aEntradas, [](const SListaPremiosVTDA::SEntrada& e) {
        CPaisPremio pais;
        pais.m_nPais = e.m_nId;
        for (const SListaPremiosVTDA::SSub& s : e.m_aSubs) {
            CLigaPremio liga;
            liga.m_nId = s.m_nId;
            for (const SListaPremiosVTDA::SHoja& h : s.m_aHojas) {
                CSubPremio sub;
                sub.m_nMejorEquipo = h.m_nId;
                for (const SListaPremiosVTDA::SItem& x : h.m_aItems)
                    sub.m_aEquipos.push_back({x.m_nPrimera, x.m_nSegunda, x.m_nTercera});
                liga.m_aSubs.push_back(std::move(sub));
            }
            pais.m_aLigas.push_back(std::move(liga));
        }
        return pais;
    });
}

bool PonerFecha(const SFechaVTDA& fecha)
{
    const CNXDate f(fecha.m_nDia, fecha.m_nMes, fecha.m_nAno);
    if (!CContextoJuego::m_pFechaActual || fecha.m_nDia == 0 || fecha.m_nMes == 0 || !f.EsValida())
        return false;
    *CContextoJuego::m_pFechaActual = f;
    return true;
}

namespace {
int MostrarEnvio(const SFechaVTDA* fecha, CEnvioPremios& envio)
{
    if (fecha) {
        PonerFecha(*fecha);
        envio.m_Fecha = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    }
    return PantallasPremios::MostrarRecibido(envio);
}

// A sending of the step that shows the list `lista` (in the sending's `campo`), at the event's date.
template <class L>
int MostrarLista(const SFechaVTDA& fecha, EPasoPremios paso, const L* CEnvioPremios::*campo, const L& lista)
{
    CEnvioPremios envio;
    envio.m_ePaso = paso;
    envio.*campo = &lista;
    return MostrarEnvio(&fecha, envio);
}
}  // namespace

int Mostrar(const CVTDAPantInicioComp& evento)
{
    return MostrarLista(evento.m_Fecha, EPasoPremios::kEquiposEnCompeticiones, &CEnvioPremios::m_pEquipos,
                        Equipos(evento));
}

int Mostrar(const CVTDAPantInicioLiga& evento)
{
    return MostrarLista(evento.m_Fecha, EPasoPremios::kComienzoLiga, &CEnvioPremios::m_pComienzo, Comienzo(evento));
}

int Mostrar(const CVTDAPantFinalComp& evento)
{
    return MostrarLista(evento.m_Fecha, EPasoPremios::kCompeticiones, &CEnvioPremios::m_pFinales, Finales(evento));
}

int Mostrar(const CVTDAPantFinalLiga& evento)
{
    CEnvioPremios envio;
    envio.m_ePaso = EPasoPremios::kFinalesLiga;
    return MostrarEnvio(&evento.m_Fecha, envio);
}

int Mostrar(const CVTDAPantClasifGlobal&)
{
    // The event carries no body, so no date either: the client's date stays.
    CEnvioPremios envio;
    envio.m_ePaso = EPasoPremios::kClasificacionGlobal;
    return MostrarEnvio(nullptr, envio);
}

namespace {
template <class T>
int MostrarPremios(const T& evento, EPasoPremios paso)
{
    const CListaPremios lista = Premios(evento.m_Premios);
    CEnvioPremios envio;
    envio.m_ePaso = paso;
    envio.m_pPremios = &lista;
    envio.m_Fecha = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    return MostrarEnvio(nullptr, envio);
}
}  // namespace

// The managers' and the players' awards travel for a month or for the year: a month of 0 in the
// event's date is the year's.
int Mostrar(const CVTDAPremiosManager& evento)
{
    return MostrarPremios(evento, evento.m_Fecha.m_nMes == 0 ? EPasoPremios::kManagersAnio : EPasoPremios::kManagersMes);
}

int Mostrar(const CVTDAPremiosJugador& evento)
{
    return MostrarPremios(evento, evento.m_Fecha.m_nMes == 0 ? EPasoPremios::kJugadoresAnio : EPasoPremios::kJugadoresMes);
}

int Mostrar(const CVTDAPremiosGoleadores& evento)
{
    return MostrarPremios(evento, EPasoPremios::kGoleadoresAnio);
}

int Mostrar(const CVTDAPremiosPorteros& evento)
{
    return MostrarPremios(evento, EPasoPremios::kPorterosAnio);
}

}  // namespace InfoTemporadaRecibida
