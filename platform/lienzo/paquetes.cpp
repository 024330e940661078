// KSV_FileManager: the release of a data folder's cached contents.
#include "platform/lienzo/paquetes.h"

#include <atomic>

namespace {

std::atomic<KSV_FileManager::FLiberar> g_pLiberar{nullptr};

}  // namespace

void KSV_FileManager::FreePakDir(const char* carpeta)
{
    if (const FLiberar liberar = g_pLiberar.load())
        liberar(carpeta ? carpeta : "");
}

void KSV_FileManager::SetLiberar(FLiberar liberar)
{
    g_pLiberar.store(liberar);
}

KSV_FileManager::FLiberar KSV_FileManager::GetLiberar()
{
    return g_pLiberar.load();
}
