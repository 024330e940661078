// CHumanoEquipoClub: the two player searches that the club office keeps, and
// their weekly step.
#include "club/busquedajugadores.h"
#include "club/busquedajuveniles.h"
#include "club/humanoequipoclub.h"

void CHumanoEquipoClub::SetBusquedaSecretario(CBusquedaJugadores* busqueda)
{
    if (m_pBusqueda != busqueda)
        delete m_pBusqueda;
    m_pBusqueda = busqueda;
}

void CHumanoEquipoClub::SetBusquedaJuveniles(CBusquedaJuveniles* busqueda)
{
    if (m_pJuveniles != busqueda)
        delete m_pJuveniles;
    m_pJuveniles = busqueda;
}

int CHumanoEquipoClub::AvanzarBusqueda(int cual)
{
    CBusqueda* busqueda = nullptr;
    if (cual == 0)
        busqueda = m_pBusqueda;
    else if (cual == 1)
        busqueda = m_pJuveniles;
    if (!busqueda || !busqueda->Avanzar())
        return -1;
    return busqueda->GetNumResultados() > 0 ? 1 : 0;
}
