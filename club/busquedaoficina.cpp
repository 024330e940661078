// CHumanoEquipoClub: the two player searches that the club office keeps, and
// their weekly step.
#include "club/busquedajugadores.h"
#include "club/busquedajuveniles.h"
#include "club/humanoequipoclub.h"

void CHumanoEquipoClub::SetBusquedaSecretario(CBusquedaJugadores* busqueda)
{
    CambiarPropio(m_pBusqueda, busqueda);
}

void CHumanoEquipoClub::SetBusquedaJuveniles(CBusquedaJuveniles* busqueda)
{
    CambiarPropio(m_pJuveniles, busqueda);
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
