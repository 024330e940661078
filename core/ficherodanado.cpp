// What the game says of a damaged data file it reads.
#include "core/ficherodanado.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

std::mutex g_Cerrojo;
FAvisoFicheroDanado g_pAviso = nullptr;
// The files said in this run, each with whether a window's hook took it: one said before the
// program installed its hook (a font made as the main window is) reaches the window when it is said
// again, without a second line on the terminal.
std::map<std::string, bool> g_Dichos;

// The engine's readers (3D models, stadiums, figures, pictures such as the kits, palettes) find a
// file that does not read: it is said here as the game's own readers say theirs.
void AvisoIlegibleMotor(const char* ruta, EMotivoIlegible motivo)
{
    AvisarFicheroIlegible(ruta, motivo);
}
[[maybe_unused]] const bool g_bAvisoMotorInstalado = (InstalarAvisoFicheroIlegible(&AvisoIlegibleMotor), true);

// A font face that is missing is said on the terminal (the window may have no face to say it in),
// in the player's language.
std::string TextoCaraQueFalta(const std::string& ruta)
{
    const std::string formato = GFXAnsiAUtf8(tx_gfxklbmainwnd::TEXTO_FUENTE_FALTA);
    char texto[1024];
    std::snprintf(texto, sizeof texto, formato.c_str(), ruta.c_str());
    return texto;
}
[[maybe_unused]] const bool g_bTextoCaraInstalado = (GFXInstalarTextoCaraQueFalta(&TextoCaraQueFalta), true);

}  // namespace

bool RutaQueNoSeLee(const char* ruta)
{
    std::string real;
    struct stat st {};
    if (!ResolverRuta(ruta, real) || ::stat(real.c_str(), &st) != 0)
        return false;
    return !S_ISREG(st.st_mode) || FicheroSinPermisoDeLectura(ruta);
}

bool FicheroSinPermisoDeLectura(const char* ruta)
{
    std::string real;
    struct stat st {};
    if (!ResolverRuta(ruta, real) || ::stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // Opened, as the readers do: the effective user's permission, which access() does not ask.
    const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    return errno == EACCES || errno == EPERM;
}

std::string TextoFicheroIlegible(const char* ruta, EMotivoIlegible motivo)
{
    namespace t = tx_gfxklbmainwnd;
    const char* formato = t::TEXTO_FICHERO_DANADO_SIGUE;
    switch (motivo) {
    case EMotivoIlegible::kCarpeta: formato = t::TEXTO_FICHERO_CARPETA_SIGUE; break;
    case EMotivoIlegible::kSinPermiso: formato = t::TEXTO_FICHERO_SIN_PERMISO; break;
    case EMotivoIlegible::kNoRegular: formato = t::TEXTO_FICHERO_NO_REGULAR_SIGUE; break;
    case EMotivoIlegible::kVacio: formato = t::TEXTO_FICHERO_VACIO_SIGUE; break;
    case EMotivoIlegible::kCorto: formato = t::TEXTO_FICHERO_CORTO_SIGUE; break;
    default: break;
    }
    char texto[512];
    std::snprintf(texto, sizeof texto, formato, RutaParaUsuario(ruta).c_str());
    return texto;
}

EMotivoIlegible MotivoFicheroDanado(const char* ruta)
{
    std::string real;
    if (!ruta || !ResolverRuta(ruta, real))
        return EMotivoIlegible::kDanado;
    const EMotivoIlegible motivo = MotivoSegunRuta(real);
    return motivo == EMotivoIlegible::kFalta ? EMotivoIlegible::kDanado : motivo;
}

std::string TextoFicheroDanado(const char* ruta, EConsecuenciaDanado consecuencia)
{
    if (consecuencia != kDanadoNoEmpieza)
        return TextoFicheroIlegible(ruta, MotivoFicheroDanado(ruta));
    char texto[512];
    std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_FICHERO_DANADO_NO_EMPIEZA, RutaParaUsuario(ruta).c_str());
    return texto;
}

namespace {

void Decir(const char* ruta, const std::string& texto, bool ventana)
{
    FAvisoFicheroDanado aviso = nullptr;
    bool terminal = false;
    {
        std::lock_guard<std::mutex> cerrojo(g_Cerrojo);
        const auto [dicho, nuevo] = g_Dichos.try_emplace(RutaParaUsuario(ruta), false);
        aviso = ventana && !dicho->second ? g_pAviso : nullptr;
        if (!nuevo && !aviso)
            return;
        terminal = nuevo;
        dicho->second = dicho->second || aviso != nullptr;
    }
    if (terminal)
        std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto.c_str()).c_str());
    if (aviso)
        aviso(ruta, texto);
}

void Avisar(const char* ruta, EConsecuenciaDanado consecuencia, bool ventana)
{
    Decir(ruta, TextoFicheroDanado(ruta, consecuencia), ventana);
}

}  // namespace

std::string ApartarFicheroDanado(const char* ruta, const char* sufijo)
{
    std::string real;
    std::error_code ec;
    if (!ResolverRuta(ruta, real) || !std::filesystem::is_regular_file(real, ec))
        return "";
    for (int n = 1; n < 100; ++n) {
        std::string apartado = std::string(ruta) + sufijo;
        if (n > 1)
            apartado += std::to_string(n);
        if (ExisteRuta(apartado.c_str()))
            continue;
        std::string destino;
        if (!ResolverRuta(apartado.c_str(), destino))
            return "";
        std::filesystem::rename(real, destino, ec);
        return ec ? "" : apartado;
    }
    return "";
}

std::string TextoMotivoNoGrabado(const char* ruta, int error)
{
    namespace t = tx_gfxklbmainwnd;
    char texto[512];
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        std::snprintf(texto, sizeof texto, " %s", t::TEXTO_NO_GRABADO_LLENO);
        break;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR: {
        const std::string usuario = RutaParaUsuario(ruta);
        const size_t barra = usuario.rfind('/');
        const std::string carpeta = barra == std::string::npos ? GetCarpetaJuego() : usuario.substr(0, barra);
        std::snprintf(texto, sizeof texto, t::TEXTO_NO_GRABADO_CARPETA, carpeta.c_str());
        return " " + std::string(texto);
    }
    case EISDIR:
        std::snprintf(texto, sizeof texto, " %s", t::TEXTO_NO_GRABADO_ES_CARPETA);
        break;
    default:
        return "";
    }
    return texto;
}

std::string TextoNoGrabado(const char* ruta, int error)
{
    char texto[512];
    std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_INI_NO_GRABADO, RutaParaUsuario(ruta).c_str());
    return texto + TextoMotivoNoGrabado(ruta, error);
}

namespace {
// Keeps a file that may not be read beside its path as .ilegible before the path is written, and
// words what became of it into `texto`: kept beside (`formatoApartado`, with both names) or, where
// it could not be moved, that nothing is written. Answers the name it is kept under, empty if none.
std::string ApartarComoIlegible(const char* ruta, const char* formatoApartado, char (&texto)[768])
{
    const std::string destino = ApartarFicheroDanado(ruta, kSufijoIlegible);
    if (destino.empty())
        std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_INI_NO_GRABADO, RutaParaUsuario(ruta).c_str());
    else
        std::snprintf(texto, sizeof texto, formatoApartado, RutaParaUsuario(ruta).c_str(),
                      RutaParaUsuario(destino.c_str()).c_str());
    return destino;
}
}  // namespace

bool ApartarIlegibleAntesDeGrabar(const char* ruta)
{
    std::string real;
    struct stat st {};
    if (!ResolverRuta(ruta, real) || ::stat(real.c_str(), &st) != 0)
        return true;  // nothing there to lose
    char texto[768];
    const std::string apartado = ApartarComoIlegible(ruta, tx_gfxklbmainwnd::TEXTO_INI_SIN_PERMISO_APARTADO, texto);
    std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto).c_str());
    return !apartado.empty();
}

std::string ApartarYAvisarFicheroDanado(const char* ruta)
{
    const std::string apartado = ApartarFicheroDanado(ruta);
    if (apartado.empty()) {
        Avisar(ruta, kDanadoSinContenido, true);
        return "";
    }
    char texto[768];
    std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_FICHERO_DANADO_APARTADO, RutaParaUsuario(ruta).c_str(),
                  RutaParaUsuario(apartado.c_str()).c_str());
    Decir(ruta, texto, true);
    return apartado;
}

void AvisarFicheroSinPermiso(const char* ruta)
{
    char texto[768];
    std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_FICHERO_SIN_PERMISO, RutaParaUsuario(ruta).c_str());
    Decir(ruta, texto, true);
}

bool ApartarSinPermisoAntesDeGrabar(const char* ruta)
{
    if (!FicheroSinPermisoDeLectura(ruta))
        return true;
    char texto[768];
    const std::string apartado = ApartarComoIlegible(ruta, tx_gfxklbmainwnd::TEXTO_FICHERO_SIN_PERMISO_APARTADO, texto);
    // Said under the name it is kept as: the path's own was said when it could not be read.
    Decir(apartado.empty() ? ruta : apartado.c_str(), texto, true);
    return !apartado.empty();
}

void AvisarFicheroDanado(const char* ruta, EConsecuenciaDanado consecuencia)
{
    Avisar(ruta, consecuencia, true);
}

void AvisarFicheroDanadoEnTerminal(const char* ruta, EConsecuenciaDanado consecuencia)
{
    Avisar(ruta, consecuencia, false);
}

void AvisarFicheroIlegible(const char* ruta, EMotivoIlegible motivo, bool ventana)
{
    Decir(ruta, TextoFicheroIlegible(ruta, motivo), ventana);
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
