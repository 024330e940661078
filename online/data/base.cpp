// CVTDABase: the default relation answers, the description and the reading of a received body.
#include "online/data/base.h"

#include "core/contexto.h"
#include "platform/lienzo/net.h"

bool CVTDABase::ClaveRelacionada(FabricaVTDA, uint32_t, uint32_t& salida)
{
    salida = 0;
    return true;
}

bool CVTDABase::ClaveRelacionadaInversa(FabricaVTDA, uint32_t, uint32_t& salida)
{
    salida = 0;
    return true;
}

char* CVTDABase::GetDescripcion(char* buffer)
{
    buffer[0] = 0;
    return buffer;
}

bool CVTDABase::Leer(CNXNetFileWrite& flujo)
{
    return LeerDatos(flujo);
}

// The game context of the thread keeps it, where the record streamers look.
FabricaVTDA SetClaseOnlineActual(FabricaVTDA clase)
{
    CContextoJuego::m_pClaseOnlineActual = reinterpret_cast<const void*>(clase);
    return clase;
}

FabricaVTDA GetClaseOnlineActual()
{
    return reinterpret_cast<FabricaVTDA>(const_cast<void*>(CContextoJuego::m_pClaseOnlineActual));
}
