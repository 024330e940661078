// What the game says of a damaged data file it reads.
#include "core/ficherodanado.h"

#include <cstdio>
#include <mutex>
#include <set>

#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/rutas.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

std::mutex g_Cerrojo;
FAvisoFicheroDanado g_pAviso = nullptr;
std::set<std::string> g_Dichos;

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

void AvisarFicheroDanado(const char* ruta, EConsecuenciaDanado consecuencia)
{
    const std::string texto = TextoFicheroDanado(ruta, consecuencia);
    FAvisoFicheroDanado aviso = nullptr;
    {
        std::lock_guard<std::mutex> cerrojo(g_Cerrojo);
        if (!g_Dichos.insert(RutaParaUsuario(ruta)).second)
            return;
        aviso = g_pAviso;
    }
    std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto.c_str()).c_str());
    if (aviso)
        aviso(ruta, texto);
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
