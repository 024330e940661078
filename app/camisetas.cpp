// The tear-down of the kit textures: the kits edited during a game are deleted and the backups
// copied back in their place. Only a kit that has a clean copy is deleted, so a folder without
// backups keeps its kits.
//
// A world has thousands of kits, and nearly all of them equal their clean copies at the end of a
// game: those are neither deleted nor copied. The folders are resolved once and walked on disk, and
// names are matched without case once per folder, so the work grows with the number of kits only.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "app/enlacejuego.h"
#include "app/ventanaprincipal.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCarpetasKits[] = {"simuldat\\texturas\\camisetas\\a", "simuldat\\texturas\\camisetas\\b"};
constexpr const char* kCarpetasCopia[] = {"simuldat\\texturas\\camisetas\\backup\\a",
                                          "simuldat\\texturas\\camisetas\\backup\\b"};

void LiberarPaquete()
{
    if (EnlaceJuego().m_pLiberarPaqueteSimulador)
        EnlaceJuego().m_pLiberarPaqueteSimulador();
}

std::string ClaveKit(const std::string& nombre)
{
    std::string k = nombre;
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return k;
}

// The ".gif" files of a folder of the game (not its sub-folders) by name without case; empty when
// the folder is missing.
std::map<std::string, fs::path> KitsDeCarpeta(const char* carpeta)
{
    std::map<std::string, fs::path> kits;
    std::string real;
    std::error_code ec;
    if (!ResolverRuta(carpeta, real) || !fs::is_directory(real, ec))
        return kits;
    for (fs::directory_iterator it(real, ec), fin; !ec && it != fin; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2))
            continue;
        const std::string nombre = it->path().filename().string();
        const std::string clave = ClaveKit(nombre);
        if (clave.size() > 4 && clave.compare(clave.size() - 4, 4, ".gif") == 0)
            kits.emplace(clave, it->path());
    }
    return kits;
}

bool MismoContenido(const fs::path& a, const fs::path& b)
{
    std::error_code ec1, ec2;
    const auto ta = fs::file_size(a, ec1);
    const auto tb = fs::file_size(b, ec2);
    if (ec1 || ec2 || ta != tb)
        return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb)
        return false;
    char ba[8192], bb[8192];
    while (fa && fb) {
        fa.read(ba, sizeof ba);
        fb.read(bb, sizeof bb);
        if (fa.gcount() != fb.gcount() || !std::equal(ba, ba + fa.gcount(), bb))
            return false;
    }
    return fa.eof() && fb.eof();
}

// Copies `origen` over `destino` through a temporary of its own beside it, so that a copy cut short
// never leaves half a picture under the kit's name.
bool CopiarKit(const fs::path& origen, const fs::path& destino)
{
    return CopiarFicheroReal(origen.string(), destino.string());
}

// The pack released, then `paso(carpeta, copias)` for each kits folder whose backup folder holds
// copies, with those copies by their key.
template <class FnPaso>
void ConCopiasDeKits(FnPaso paso)
{
    LiberarPaquete();
    for (int i = 0; i < 2; ++i) {
        const std::map<std::string, fs::path> copias = KitsDeCarpeta(kCarpetasCopia[i]);
        if (!copias.empty())
            paso(kCarpetasKits[i], copias);
    }
}

}  // namespace

void BorrarCamisetasEditadas()
{
    ConCopiasDeKits([](const char* carpeta, const std::map<std::string, fs::path>& copias) {
        for (const auto& [clave, ruta] : KitsDeCarpeta(carpeta)) {
            const auto copia = copias.find(clave);
            std::error_code ec;
            if (copia != copias.end() && !MismoContenido(ruta, copia->second))
                fs::remove(ruta, ec);
        }
    });
}

void RestaurarCamisetas()
{
    ConCopiasDeKits([](const char* carpeta, const std::map<std::string, fs::path>& copias) {
        std::string real;
        if (!ResolverRuta(carpeta, real))
            return;
        std::error_code ec;
        fs::create_directories(real, ec);
        const std::map<std::string, fs::path> kits = KitsDeCarpeta(carpeta);
        for (const auto& [clave, copia] : copias) {
            const auto kit = kits.find(clave);
            if (kit != kits.end() && MismoContenido(kit->second, copia))
                continue;
            CopiarKit(copia, kit != kits.end() ? kit->second : fs::path(real) / copia.filename());
        }
    });
}
