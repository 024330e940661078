// The tear-down of the kit textures: the kits edited during a game are deleted and the backups
// copied back in their place. Only a kit that has a clean copy is deleted, so a folder without
// backups keeps its kits.
#include <string>

#include "app/enlacejuego.h"
#include "app/ventanaprincipal.h"
#include "platform/win/busqueda.h"
#include "platform/win/ficheros.h"

namespace {

constexpr const char* kCarpetasKits[] = {"simuldat\\texturas\\camisetas\\a", "simuldat\\texturas\\camisetas\\b"};
constexpr const char* kCarpetasCopia[] = {"simuldat\\texturas\\camisetas\\backup\\a",
                                          "simuldat\\texturas\\camisetas\\backup\\b"};

void LiberarPaquete()
{
    if (EnlaceJuego().m_pLiberarPaqueteSimulador)
        EnlaceJuego().m_pLiberarPaqueteSimulador();
}

}  // namespace

void BorrarCamisetasEditadas()
{
    LiberarPaquete();
    for (int i = 0; i < 2; ++i) {
        const std::string base = kCarpetasKits[i];
        const std::string copia = kCarpetasCopia[i];
        for (const SFicheroEncontrado& f : BuscarFicheros((base + "\\*.gif").c_str()))
            if (!f.carpeta && ExisteRuta((copia + "\\" + f.nombre).c_str()))
                DeleteFileA((base + "\\" + f.nombre).c_str());
    }
}

void RestaurarCamisetas()
{
    LiberarPaquete();
    for (int i = 0; i < 2; ++i) {
        const std::string origen = kCarpetasCopia[i];
        const std::string destino = kCarpetasKits[i];
        for (const SFicheroEncontrado& f : BuscarFicheros((origen + "\\*.gif").c_str()))
            if (!f.carpeta)
                CopyFileA((origen + "\\" + f.nombre).c_str(), (destino + "\\" + f.nombre).c_str(), false);
    }
}
