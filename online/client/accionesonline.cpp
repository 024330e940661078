// The online actions of the shared widgets (player menu, player card): each travels to the game
// server as its action class held for writing in a data group, whose release carries the body.
#include "app/enlacewidgets.h"
#include "app/pantallasonline.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "online/client/entrada.h"
#include "online/data/clasesdatos.h"

namespace {

// The club whose affiliate `equipo` is, or null.
CEquipo* ClubDeFilial(const CEquipo& equipo)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (!equipos || !equipo.m_bEsFilial)
        return nullptr;
    for (CEquipo& e : equipos->m_aEquipos)
        if (e.m_nFilial == equipo.m_nId && &e != &equipo)
            return &e;
    return nullptr;
}

}  // namespace

std::vector<CPeticionDatoOnline> PeticionAccionOnline(int accion, CJugador* jugador, CEquipo* equipo, uint32_t valor)
{
    if (!jugador)
        return {};
    const uint32_t id = jugador->m_nId;
    switch (accion) {
    case kAccionCedible: return {{CVTDAJugadorCedible::kNombreClase, id, true}};
    case kAccionCedibleNo: return {{CVTDAJugadorCedibleNo::kNombreClase, id, true}};
    case kAccionVenta: return {{CVTDAJugadorVenta::kNombreClase, id, true}};
    case kAccionVentaNo: return {{CVTDAJugadorVentaNo::kNombreClase, id, true}};
    case kAccionDespedir: return {{CVTDADespedirJugadorEquipo::kNombreClase, id, true}};
    case kAccionMeterEnCartera:
        if (!equipo)
            return {};
        return {{CVTDAMeterEnCarteraEquipo::kNombreClase, ClaveEquipoJugador(id, equipo->m_nId), true}};
    case kAccionOfertaCesion:
    {
        if (!equipo)
            return {};
        // A loan to the club's affiliate is the club's offer with the affiliate flag.
        CEquipo* club = ClubDeFilial(*equipo);
        ValorCesionOnline = valor;
        CesionAFilialOnline = club ? 1 : 0;
        const uint32_t ofertante = club ? club->m_nId : equipo->m_nId;
        return {{CVTDAOfertaCesionJugadorEquipo::kNombreClase, ClaveEquipoJugador(id, ofertante), true}};
    }
    default: return {};
    }
}

void EnviarAccionOnline(int accion, CJugador* jugador, CEquipo* equipo, uint32_t valor)
{
    CSesionPantallasOnline* sesion = SesionOnlineActual();
    const std::vector<CPeticionDatoOnline> items = PeticionAccionOnline(accion, jugador, equipo, valor);
    if (!sesion || items.empty())
        return;
    sesion->PedirGrupoDatos(CSesionPantallasOnline::kGrupoDatos, items);
    sesion->EsperarDatos();
    sesion->LiberarGruposDatos();
}
