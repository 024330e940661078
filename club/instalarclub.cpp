// The club model's installed steps.
#include "club/instalarclub.h"

#include <new>

#include "club/cajaequipo.h"
#include "club/entrenamientoclub.h"
#include "club/estadioequipoclub.h"
#include "club/humanoequipoclub.h"
#include "club/instalarnoticias.h"
#include "club/instalarofertas.h"
#include "club/listamanagers.h"
#include "club/vallas.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/equipo.h"
#include "core/estadio.h"

namespace {

// The result is dropped: a missing team or an index of kSinManager simply changes nothing.
void DarOficinaClub(CEquipo* equipo, uint32_t indice)
{
    if (equipo)
        PrepararOficinaClub(*equipo, indice);
}

void OficinaNueva(CEquipo* equipo, uint32_t indice)
{
    DarOficinaClub(equipo, indice);
    // The manager took a club: his pending job offers go.
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    // The index is checked against the list before use, since PrepararOficinaClub accepts any
    // value but kSinManager.
    if (managers && indice < static_cast<uint32_t>(managers->GetNum()))
        (*managers)[static_cast<int>(indice)].VaciarOfertas();
}

// Gives null both for a null stadium and for one of another type, so callers need a single test.
const CEstadioEquipoClub* Modular(const CEstadioEquipo* estadio)
{
    return dynamic_cast<const CEstadioEquipoClub*>(estadio);
}

CHumanoEquipo* OficinaVacia(uint32_t nivel)
{
    // Only constructs the office. Iniciar, the hoardings, the training and the opening cash are
    // the work of PrepararOficinaClub.
    return NuevoObjeto<CHumanoEquipoClub>(static_cast<int>(nivel));
}

CEstadioEquipo* EstadioVacio()
{
    return NuevoObjeto<CEstadioEquipoClub>();
}

void AvisoDeEquipo(CEquipo* equipo, uint32_t tipo)
{
    if (equipo)
        EnviarAvisoEquipo(*equipo, tipo);
}

// Prize money of a competition: income of that competition on a human-managed club's weekly
// statement; a computer-managed club keeps no accounts of it.
void IngresoCompeticion(CEquipo* equipo, uint32_t competicion, float importe)
{
    if (equipo && equipo->EsHumano())
        CCajaEquipo(*equipo).AnotarIngreso(competicion, importe);
}

bool DatosTaquilla(const CEstadioEquipo* estadio, CDatosTaquillaEstadio& datos)
{
    const CEstadioEquipoClub* e = Modular(estadio);
    // On false the caller's data is left untouched.
    if (!e)
        return false;
    for (int t = 0; t < 4; ++t) {
        datos.m_anPlazas[t] = static_cast<int32_t>(e->GetPlazasTipo(t));
        // One price table serves both kinds of ticket: entries 0 to 3 go to the season-ticket
        // field and 4 to 7 to the match price. Seat type 2 thus takes entries 2 and 6.
        datos.m_anPrecios[t] = static_cast<int32_t>(e->GetPrecio(4 + t));
        datos.m_anAbonados[t] = static_cast<int32_t>(e->GetPrecio(t));
    }
    datos.m_nAforo = static_cast<int32_t>(e->m_nAforo);
    datos.m_nAforoExtra = static_cast<int32_t>(e->m_nAforoExtra);
    return true;
}

void OcupacionSectores(CEstadioEquipo* estadio, const int32_t ocupacion[4])
{
    if (auto* e = dynamic_cast<CEstadioEquipoClub*>(estadio))
        e->OcupacionSectores(ocupacion);
}

int32_t PlazasExtra(const CEstadioEquipo* estadio)
{
    const CEstadioEquipoClub* e = Modular(estadio);
    // A stadium of another type counts as having no extra places.
    return e ? static_cast<int32_t>(e->GetPlazasExtra()) : 0;
}

int BandaCesped(const CEstadioEquipo* estadio)
{
    const CEstadioEquipoClub* e = Modular(estadio);
    return e ? e->GetEstadoCesped() : 0;
}

// Flattens the stands into one byte per piece. Real stadiums and those designed from a capacity
// both pass through here, so their models share one layout.
void CopiarModelo(const CEstadioEquipoClub& e, CModeloEstadio& modelo)
{
    for (int g = 0; g < CEstadioEquipoClub::kNumGradas; ++g)
        for (int p = 0; p < CGrada::kNumPiezas; ++p)
            modelo.m_aCodigos[g][p] = static_cast<uint8_t>(e.m_aGradas[g].m_aPiezas[p].m_nTipo);
}

bool ModeloEstadio(const CEstadioEquipo* estadio, CModeloEstadio& modelo)
{
    const CEstadioEquipoClub* e = Modular(estadio);
    if (!e)
        return false;
    CopiarModelo(*e, modelo);
    return true;
}

bool ModeloDesdeAforo(int32_t aforo, int nivel, CModeloEstadio& modelo)
{
    // A temporary stadium is designed and copied, so no team's stadium is touched. Negative levels
    // and capacities are taken as 0.
    CEstadioEquipoClub e;
    e.m_nCategoria = static_cast<uint8_t>(nivel < 0 ? 0 : nivel);
    e.DisenoDesdeAforo(aforo > 0 ? static_cast<uint32_t>(aforo) : 0);
    CopiarModelo(e, modelo);
    return true;
}

// The 32 hoarding places (side 0: 0..5, side 1: 6..15, side 2: 16..21,
// side 3: 22..31) each get the advertiser's board (position + 1) of the
// active contract that takes it, 0 when free.
bool Vallas(CEquipo* equipo, uint8_t vallas[32])
{
    const CHumanoEquipoClub* oficina = equipo ? OficinaClub(*equipo) : nullptr;
    if (!oficina || !oficina->m_pVallas)
        return false;
    // First place of each side. The gaps leave room for 6, 10, 6 and 10 boards, and Capacidad must
    // not exceed them or one side would run into the next.
    static constexpr int kInicio[CListaVallas::kNumLados] = {0, 6, 16, 22};
    int usadas[CListaVallas::kNumLados] = {};
    // Contracts fill their side in list order and what does not fit is cut. On side 1, with room
    // for 10, a contract of 4 places at position 2 writes 3 into places 6 to 9; one of 8 at
    // position 5 then writes 6 into places 10 to 15 and loses two.
    for (const CContratoValla* c : oficina->m_pVallas->m_aContratos) {
        if (!c->m_bActivo || c->m_nLado >= static_cast<uint32_t>(CListaVallas::kNumLados))
            continue;
        const int lado = static_cast<int>(c->m_nLado);
        for (uint32_t k = 0; k < c->m_nPlazas && usadas[lado] < CListaVallas::Capacidad(lado); ++k)
            vallas[kInicio[lado] + usadas[lado]++] = static_cast<uint8_t>(c->m_nPosicion + 1);
    }
    return true;
}

void MercadoSemanal()
{
    if (CContextoJuego::m_pMercadoEmpleados)
        CContextoJuego::m_pMercadoEmpleados->GenerarMercado();
}

}  // namespace

// Gives a team its club stadium and its office, each only where it lacks one, so a repeated call
// keeps the existing accounts and plans. False means just that there is no manager.
bool PrepararOficinaClub(CEquipo& equipo, uint32_t indice)
{
    if (indice == CHumanoEquipo::kSinManager)
        return false;
    const int nivel = static_cast<int>(equipo.m_nNivel);
    if (!dynamic_cast<CEstadioEquipoClub*>(equipo.m_pEstadioEquipo)) {
        auto* estadio = NuevoObjeto<CEstadioEquipoClub>();
        // The new stadium starts from the team's present capacity, which is read before the old
        // stadium is deleted.
        estadio->Iniciar(equipo.GetAforo(), equipo.GetAforoExtra(), nivel);
        delete equipo.m_pEstadioEquipo;
        equipo.m_pEstadioEquipo = estadio;
        // The ground keeps its own pointer to the team's stadium; left alone, it would point at
        // the object just deleted.
        if (equipo.m_pEstadio)
            equipo.m_pEstadio->m_pEstadioEquipo = estadio;
        equipo.SetAforo(estadio->m_nAforo);
        estadio->AvanzarObras(equipo, true, 0);
    }
    if (OficinaClub(equipo))
        return true;
    auto* oficina = NuevoObjeto<CHumanoEquipoClub>(nivel);
    try {
        oficina->Iniciar(indice, nivel, static_cast<double>(equipo.m_fPresupuesto), equipo.m_nPais);
        oficina->SetVallas(NuevoObjeto<CListaVallas>());
    } catch (...) {
        // The team does not own the office yet, so an exception here must free it before going on.
        delete oficina;
        throw;
    }
    // The old office goes only after the new one is set up, so a failure above leaves the team
    // with the office it had.
    delete equipo.m_pOficina;
    equipo.m_pOficina = oficina;
    // Until the manager plans the week himself, his staff train the squad as the training
    // screen's AUTO would: an empty week would wear the squad down from the first day.
    auto* entrenamiento = NuevoObjeto<CEntrenamientoClub>(&equipo);
    oficina->SetEntrenamiento(entrenamiento);
    entrenamiento->ActualizarEmpleados();
    entrenamiento->PlanAutomatico(equipo);
    // The cash comes last because it is booked in the office just attached. The balance is set
    // before the transfer money, which is capped by it: a budget of 1,000,000 gives 700,000 for
    // transfers.
    CCajaEquipo caja(equipo);
    caja.SetSaldo(equipo.m_dPresupuesto);
    caja.SetDineroDisponible(equipo.m_dPresupuesto * 70 * 0.01);
    return true;
}

// Fills the tables of function pointers through which other modules reach the club model.
// OficinaNueva and DarOficinaClub both prepare an office, but only the first clears the manager's
// job offers.
void InstalarClub()
{
    CEnlaceClub& enlace = EnlaceClub();
    enlace.m_pOficinaNueva = OficinaNueva;
    enlace.m_pOficinaClub = DarOficinaClub;
    enlace.m_pMercadoEmpleadosSemanal = MercadoSemanal;
    enlace.m_pCrearOficina = OficinaVacia;
    enlace.m_pCrearEstadioEquipo = EstadioVacio;
    CEnlacePartido& partido = EnlacePartido();
    partido.m_pEnviarAviso = AvisoDeEquipo;
    partido.m_pAnotarIngreso = IngresoCompeticion;
    partido.m_pDatosTaquilla = DatosTaquilla;
    partido.m_pPlazasExtra = PlazasExtra;
    partido.m_pOcupacionSectores = OcupacionSectores;
    partido.m_pBandaCesped = BandaCesped;
    partido.m_pModeloEstadio = ModeloEstadio;
    partido.m_pModeloDesdeAforo = ModeloDesdeAforo;
    partido.m_pVallas = Vallas;
    InstalarNoticias();
    InstalarOfertas();
    InstalarManagers();
}
