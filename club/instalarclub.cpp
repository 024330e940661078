// The club model's installed steps.
#include "club/instalarclub.h"

#include <new>

#include "club/cajaequipo.h"
#include "club/entrenamientoclub.h"
#include "club/estadioequipoclub.h"
#include "club/humanoequipoclub.h"
#include "club/vallas.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/equipo.h"
#include "core/estadio.h"

namespace {

template <class T, class... A>
T* Crear(A&&... args)
{
    T* p = new (std::nothrow) T(static_cast<A&&>(args)...);
    if (!p)
        CGFXException::SinMemoria();
    return p;
}

void OficinaNueva(CEquipo* equipo, uint32_t indice)
{
    if (equipo)
        PrepararOficinaClub(*equipo, indice);
}

void MercadoSemanal()
{
    if (CContextoJuego::m_pMercadoEmpleados)
        CContextoJuego::m_pMercadoEmpleados->GenerarMercado();
}

}  // namespace

bool PrepararOficinaClub(CEquipo& equipo, uint32_t indice)
{
    if (indice == CHumanoEquipo::kSinManager)
        return false;
    const int nivel = static_cast<int>(equipo.m_nNivel);
    if (!dynamic_cast<CEstadioEquipoClub*>(equipo.m_pEstadioEquipo)) {
        auto* estadio = Crear<CEstadioEquipoClub>();
        estadio->Iniciar(equipo.GetAforo(), equipo.GetAforoExtra(), nivel);
        delete equipo.m_pEstadioEquipo;
        equipo.m_pEstadioEquipo = estadio;
        if (equipo.m_pEstadio)
            equipo.m_pEstadio->m_pEstadioEquipo = estadio;
        equipo.SetAforo(estadio->m_nAforo);
        estadio->AvanzarObras(equipo, true, 0);
    }
    if (OficinaClub(equipo))
        return true;
    auto* oficina = Crear<CHumanoEquipoClub>(nivel);
    try {
        oficina->Iniciar(indice, nivel, static_cast<double>(equipo.m_fPresupuesto), equipo.m_nPais);
        oficina->SetVallas(Crear<CListaVallas>());
    } catch (...) {
        delete oficina;
        throw;
    }
    delete equipo.m_pOficina;
    equipo.m_pOficina = oficina;
    oficina->SetEntrenamiento(Crear<CEntrenamientoClub>(&equipo));
    CCajaEquipo caja(equipo);
    caja.SetSaldo(equipo.m_dPresupuesto);
    caja.SetDineroDisponible(equipo.m_dPresupuesto * 70 * 0.01);
    return true;
}

void InstalarClub()
{
    CEnlaceClub& enlace = EnlaceClub();
    enlace.m_pOficinaNueva = OficinaNueva;
    enlace.m_pMercadoEmpleadosSemanal = MercadoSemanal;
}
