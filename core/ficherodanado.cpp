// What the game says of a damaged data file it reads.
#include "core/ficherodanado.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/rutas.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

std::mutex g_Cerrojo;
FAvisoFicheroDanado g_pAviso = nullptr;
std::set<std::string> g_Dichos;

// The engine's readers (3D models, stadiums, figures, pictures such as the kits, palettes) find a
// file that does not read: it is said here as the game's own readers say theirs.
void AvisoIlegibleMotor(const char* ruta)
{
    AvisarFicheroDanado(ruta, kDanadoSinContenido);
}
[[maybe_unused]] const bool g_bAvisoMotorInstalado = (InstalarAvisoFicheroIlegible(&AvisoIlegibleMotor), true);

}  // namespace

std::string TextoFicheroDanado(const char* ruta, EConsecuenciaDanado consecuencia)
{
    namespace t = tx_gfxklbmainwnd;
    char texto[512];
    std::snprintf(texto, sizeof texto,
                  consecuencia == kDanadoNoEmpieza ? t::TEXTO_FICHERO_DANADO_NO_EMPIEZA : t::TEXTO_FICHERO_DANADO_SIGUE,
                  RutaParaUsuario(ruta).c_str());
    return texto;
}

namespace {

void Avisar(const char* ruta, EConsecuenciaDanado consecuencia, bool ventana)
{
    const std::string texto = TextoFicheroDanado(ruta, consecuencia);
    FAvisoFicheroDanado aviso = nullptr;
    {
        std::lock_guard<std::mutex> cerrojo(g_Cerrojo);
        if (!g_Dichos.insert(RutaParaUsuario(ruta)).second)
            return;
        aviso = ventana ? g_pAviso : nullptr;
    }
    std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto.c_str()).c_str());
    if (aviso)
        aviso(ruta, texto);
}

}  // namespace

void AvisarFicheroDanado(const char* ruta, EConsecuenciaDanado consecuencia)
{
    Avisar(ruta, consecuencia, true);
}

void AvisarFicheroDanadoEnTerminal(const char* ruta, EConsecuenciaDanado consecuencia)
{
    Avisar(ruta, consecuencia, false);
}

void InstalarAvisoFicheroDanado(FAvisoFicheroDanado aviso)
{
    std::lock_guard<std::mutex> cerrojo(g_Cerrojo);
    g_pAviso = aviso;
}

void OlvidarFicherosDanados()
{
    std::lock_guard<std::mutex> cerrojo(g_Cerrojo);
    g_Dichos.clear();
}
