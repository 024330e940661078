// CVTDABase: the default relation answers, the description and the reading of a received body.
#include "online/data/base.h"

#include "platform/lienzo/net.h"

namespace {
thread_local FabricaVTDA g_pClaseOnlineActualBase = nullptr;
}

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

FabricaVTDA SetClaseOnlineActual(FabricaVTDA clase)
{
    g_pClaseOnlineActualBase = clase;
    return clase;
}

FabricaVTDA GetClaseOnlineActual()
{
    return g_pClaseOnlineActualBase;
}
