// CGFXKlbMainWnd: the settings files read into and written from the main window, the engine's
// display flags, the options and the sound manager.
#include <algorithm>
#include <cstdio>
#include <mutex>

#include "app/ficherosconfig.h"
#include "app/ventanaprincipal.h"
#include "app/versioninicio.h"
#include "core/contexto.h"
#include "core/ficherodanado.h"
#include "core/opciones.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/cadenas.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

std::mutex g_CerrojoAvisos;
std::vector<std::string> g_AvisosFicheros;

// The manager.ini settings as the window holds them; `pantallaCompleta` is the full-screen flag
// the caller means (the one asked at start-up or the one in force).
CAjustesManager AjustesManagerDe(const CGFXKlbMainWnd& ventana, bool pantallaCompleta)
{
    CAjustesManager manager;
    manager.bTransiciones = CRORIridow::openModesOn;
    manager.bPantallaCompleta = pantallaCompleta;
    manager.nPosX = ventana.m_nPosX;
    manager.nPosY = ventana.m_nPosY;
    manager.nRedManager = ventana.m_nRedManager;
    manager.nRedSimulador = ventana.m_nRedSimulador;
    lstrcpyA(manager.szServidor, ventana.m_szServidor);
    manager.nPuertoServidor = ventana.m_nPuertoServidor;
    return manager;
}

// The sound settings as the sound manager holds them.
CAjustesSonido AjustesSonidoDe(const CGestorSonido& sonido)
{
    CAjustesSonido ajustes;
    ajustes.bSonidoActivo = sonido.ObtenerSonidoActivo();
    ajustes.nVolumenGlobal = static_cast<uint32_t>(sonido.ObtenerVolumenGlobal());
    ajustes.bMusica = sonido.ObtenerFondoActivo();
    ajustes.nVolumenMusica = static_cast<uint32_t>(sonido.ObtenerVolumen4());
    ajustes.nCalidad = static_cast<uint32_t>(sonido.ObtenerCalidad());
    ajustes.nVolumenSonido = static_cast<uint32_t>(sonido.ObtenerVolumen5());
    // The library's default device (-1) is kept as the first one.
    ajustes.nDispositivoMidi = static_cast<uint32_t>(std::max(0, sonido.ObtenerDispositivoMidi()));
    ajustes.nDispositivoSonido = static_cast<uint32_t>(std::max(0, sonido.ObtenerDispositivo()));
    return ajustes;
}

// The ruv.ini settings as the options and the sound manager hold them.
CAjustesRuv AjustesRuvDe(const COpciones& opciones, const CGestorSonido* sonido)
{
    CAjustesRuv ruv = CAjustesRuv::DeOpciones(opciones);
    if (sonido)
        ruv.nVolumenMensajes = static_cast<uint32_t>(sonido->ObtenerVolumen3());
    return ruv;
}

}  // namespace

void GuardarAvisoFichero(const char*, const std::string& texto)
{
    std::lock_guard<std::mutex> cerrojo(g_CerrojoAvisos);
    g_AvisosFicheros.push_back(texto);
}

std::vector<std::string> TomarAvisosFicheros()
{
    std::lock_guard<std::mutex> cerrojo(g_CerrojoAvisos);
    std::vector<std::string> textos;
    textos.swap(g_AvisosFicheros);
    return textos;
}

std::string UnirAvisosFicheros(const std::vector<std::string>& textos)
{
    std::string todos;
    for (size_t i = 0; i < textos.size() && i < kAvisosFicherosEnVentana; ++i)
        todos += (todos.empty() ? "" : "\n") + textos[i];
    if (textos.size() > kAvisosFicherosEnVentana) {
        char mas[512];
        std::snprintf(mas, sizeof mas, tx_gfxklbmainwnd::TEXTO_MAS_FICHEROS_DANADOS,
                      static_cast<int>(textos.size() - kAvisosFicherosEnVentana));
        todos += std::string("\n") + mas;
    }
    return todos;
}

void CGFXKlbMainWnd::MostrarAvisosFicheros()
{
    // One window for all of them, so that many damaged clips of a match do not stack windows.
    const std::string todos = UnirAvisosFicheros(TomarAvisosFicheros());
    // With an OK button: a message window without one is never closed.
    if (!todos.empty())
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, todos.c_str(), GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
}

void CGFXKlbMainWnd::MostrarAvisosAjustes()
{
    if (!m_sAvisosAjustes.empty())
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, m_sAvisosAjustes.c_str(), GFXBitTipoMensaje(GFX_MB_ACEPTAR), 0, 0);
}

void CGFXKlbMainWnd::RecordarAjustes()
{
    m_ManagerInicial = AjustesManagerDe(*this, CRORIridow::fullScreen);
    if (const COpciones* opciones = CContextoJuego::m_pOpciones)
        m_RuvInicial = AjustesRuvDe(*opciones, m_pSonido);
    if (m_pSonido)
        m_SonidoInicial = AjustesSonidoDe(*m_pSonido);
}

void CGFXKlbMainWnd::AvisarAjustes(const char* formato, const char* nombre, const char* otro)
{
    char texto[512];
    std::snprintf(texto, sizeof texto, formato, nombre, otro);
    std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto).c_str());
    if (!m_sAvisosAjustes.empty())
        m_sAvisosAjustes += "\n";
    m_sAvisosAjustes += texto;
}

CGFXKlbMainWnd::EEstadoIni CGFXKlbMainWnd::ComprobarLecturaIni(bool leido, bool entero, const char* ruta)
{
    namespace t = tx_gfxklbmainwnd;
    if (leido && entero)
        return kIniLeido;
    // A missing file is a first run.
    if (!ExisteRuta(ruta))
        return kIniNuevo;
    // Something that is no file (a folder) cannot be moved, nor written over: said, and tried.
    if (EsCarpeta(ruta)) {
        AvisarAjustes(t::TEXTO_INI_ILEGIBLE, ruta);
        return kIniNuevo;
    }
    // What stands there, as the data files' opener words it (never waiting on a pipe).
    std::string real;
    const EMotivoIlegible motivo = ResolverRuta(ruta, real) ? MotivoSegunRuta(real) : EMotivoIlegible::kFalta;
    // A pipe or a device is no settings file: neither moved nor written over, the defaults hold.
    if (motivo == EMotivoIlegible::kNoRegular) {
        AvisarAjustes(t::TEXTO_INI_NO_ES_FICHERO, ruta);
        return kIniIntocable;
    }
    // A file the game may not read is no damaged one: it stays where it is, the defaults hold for
    // this run, and the shut-down writes in its place only settings the user changed.
    if (FicheroSinPermisoDeLectura(ruta)) {
        AvisarAjustes(t::TEXTO_INI_SIN_PERMISO, ruta);
        return kIniSinPermiso;
    }
    // A damaged (or empty) file is kept beside its place, so that the next shut-down loses nothing
    // of it; an empty one is said to be empty.
    const bool vacio = motivo == EMotivoIlegible::kVacio;
    const std::string apartado = ApartarFicheroDanado(ruta);
    if (apartado.empty()) {
        AvisarAjustes(vacio ? t::TEXTO_INI_VACIO_INTACTO : t::TEXTO_INI_DANADO_INTACTO, ruta);
        return kIniIntocable;
    }
    AvisarAjustes(vacio ? t::TEXTO_INI_VACIO : t::TEXTO_INI_APARTADO, ruta, apartado.c_str());
    return kIniApartado;
}

bool CGFXKlbMainWnd::GrabarIniEnEstado(EEstadoIni estado, bool cambiado)
{
    switch (estado) {
    case kIniNuevo:
    case kIniLeido: return true;
    case kIniApartado:
    case kIniSinPermiso: return cambiado;
    case kIniIntocable: return false;
    }
    return false;
}

bool CGFXKlbMainWnd::PrepararGrabacionIni(EEstadoIni estado, bool cambiado, const char* ruta)
{
    if (!GrabarIniEnEstado(estado, cambiado))
        return false;
    return estado != kIniSinPermiso || ApartarIlegibleAntesDeGrabar(ruta);
}

void CGFXKlbMainWnd::ComprobarGrabacionIni(bool grabado, const char* ruta)
{
    // Said at shut-down on standard error, unless the start-up already said its folder was read-only.
    if (!grabado && !m_bSinEscritura)
        std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(TextoNoGrabado(ruta, ErrorUltimaEscritura()).c_str()).c_str());
}

void CGFXKlbMainWnd::LeerIni()
{
    const CClavesIni claves = CClavesIni::DelIdioma();
    CAjustesManager manager = AjustesManagerDe(*this, CRORIridow::startFull);
    const CAjustesManager managerAntes = manager;
    bool entero = false;
    const bool managerLeido = LeerManagerIni(manager, claves, "manager.ini", &entero);
    m_eManagerIni = ComprobarLecturaIni(managerLeido, entero, "manager.ini");
    // What a damaged file said is not taken: the defaults of a missing one hold.
    if (m_eManagerIni == kIniApartado || m_eManagerIni == kIniIntocable) {
        manager = managerAntes;
        LeerManagerIni(manager, claves, nullptr);  // no file: its defaults
    }
    CRORIridow::openModesOn = manager.bTransiciones;
    CRORIridow::startFull = manager.bPantallaCompleta;
    m_nPosX = manager.nPosX;
    m_nPosY = manager.nPosY;
    m_nRedManager = manager.nRedManager;
    m_nRedSimulador = manager.nRedSimulador;
    SetNetType(static_cast<int>(m_nRedSimulador));
    lstrcpyA(m_szServidor, manager.szServidor);
    m_nPuertoServidor = manager.nPuertoServidor;

    if (COpciones* opciones = CContextoJuego::m_pOpciones) {
        // The general options as the user last accepted them, then ruv.ini's own. A damaged file
        // of them goes aside, where accepting the general options would write over it.
        ComprobarLecturaIni(LeerMainOpt(*opciones), true, "MainOpt.dat");
        CAjustesRuv ruv = CAjustesRuv::DeOpciones(*opciones);
        const CAjustesRuv ruvAntes = ruv;
        const uint64_t memoria = CapacidadesPartido().MemoriaFisica();
        const bool ruvLeido = LeerRuvIni(ruv, claves, memoria, "ruv.ini", &entero);
        m_eRuvIni = ComprobarLecturaIni(ruvLeido, entero, "ruv.ini");
        if (m_eRuvIni == kIniApartado || m_eRuvIni == kIniIntocable) {
            ruv = ruvAntes;
            LeerRuvIni(ruv, claves, memoria, nullptr);
        }
        ruv.AplicarA(*opciones);
    }
    // The start menu writes its version over an update file it cannot read: a damaged one goes aside.
    // One that may not be read is kept aside as such, the start menu writing the file anew.
    if (FicheroSinPermisoDeLectura("update.ini")) {
        const std::string apartado = ApartarFicheroDanado("update.ini", kSufijoIlegible);
        if (apartado.empty())
            AvisarAjustes(tx_gfxklbmainwnd::TEXTO_INI_SIN_PERMISO, "update.ini");
        else
            AvisarAjustes(tx_gfxklbmainwnd::TEXTO_INI_SIN_PERMISO_APARTADO, "update.ini", apartado.c_str());
    } else if (!FicheroVersionLegible("update.ini")) {
        ComprobarLecturaIni(false, false, "update.ini");
    }
    // The settings and the game's own files are written into the game folder and save\ at
    // shut-down (save\ is made in a fresh game folder): a folder that cannot take them is said
    // now, while something can be done.
    if (!EsCarpeta("save"))
        CreateDirectoryA("save");
    // A game killed while it wrote a file leaves its writer's temporary beside it, which nothing
    // else would take away; those of a process still running stay.
    for (const char* carpeta : {"", "save"})
        BorrarTemporalesHuerfanosEn(carpeta);
    // A file of the user's named save stands where the folder would be: it is said, and left.
    for (const char* carpeta : {"", "save"})
        if ((!*carpeta || ExisteRuta(carpeta)) && !CarpetaEscribible(carpeta)) {
            m_bSinEscritura = true;
            AvisarAjustes(tx_gfxklbmainwnd::TEXTO_INI_SIN_ESCRITURA, *carpeta ? carpeta : GetCarpetaJuego().c_str());
        }
}

void CGFXKlbMainWnd::LeerSonidoIni()
{
    CGestorSonido* sonido = m_pSonido;
    if (!sonido)
        return;
    CAjustesSonido ajustes = AjustesSonidoDe(*sonido);
    const CAjustesSonido antes = ajustes;
    const CClavesIni claves = CClavesIni::DelIdioma();
    const auto dispositivos = static_cast<uint32_t>(sonido->NumDispositivos());
    const auto midi = static_cast<uint32_t>(sonido->NumDispositivosMidi());
    bool entero = false;
    const bool leido = ::LeerSonidoIni(ajustes, claves, dispositivos, midi, "sound.ini", &entero);
    m_eSonidoIni = ComprobarLecturaIni(leido, entero, "sound.ini");
    if (m_eSonidoIni == kIniApartado || m_eSonidoIni == kIniIntocable) {
        ajustes = antes;
        ::LeerSonidoIni(ajustes, claves, dispositivos, midi, nullptr);
    }
    sonido->PonerSonidoActivo(ajustes.bSonidoActivo);
    sonido->PonerVolumenGlobal(static_cast<int>(ajustes.nVolumenGlobal));
    sonido->PonerFondoActivo(ajustes.bMusica);
    sonido->PonerVolumen4(static_cast<int>(ajustes.nVolumenMusica));
    sonido->PonerCalidad(static_cast<int>(ajustes.nCalidad));
    sonido->PonerVolumen5(static_cast<int>(ajustes.nVolumenSonido));
    sonido->PonerDispositivoMidi(static_cast<int>(ajustes.nDispositivoMidi));
    sonido->PonerDispositivo(static_cast<int>(ajustes.nDispositivoSonido));
    // Whether read or missing: the device choice, the speech volume of the
    // options and the screen transitions of manager.ini.
    sonido->AplicarDispositivos();
    if (CContextoJuego::m_pOpciones)
        sonido->PonerVolumen3(CContextoJuego::m_pOpciones->m_nVolumenVoz);
    sonido->PonerTransiciones(CRORIridow::openModesOn);
}

void CGFXKlbMainWnd::GrabarIni()
{
    const CClavesIni claves = CClavesIni::DelIdioma();
    const CAjustesManager manager = AjustesManagerDe(*this, CRORIridow::fullScreen);
    if (PrepararGrabacionIni(m_eManagerIni, !(manager == m_ManagerInicial), "manager.ini"))
        ComprobarGrabacionIni(GrabarManagerIni(manager, claves), "manager.ini");
    if (const COpciones* opciones = CContextoJuego::m_pOpciones) {
        const CAjustesRuv ruv = AjustesRuvDe(*opciones, m_pSonido);
        if (PrepararGrabacionIni(m_eRuvIni, !(ruv == m_RuvInicial), "ruv.ini"))
            ComprobarGrabacionIni(GrabarRuvIni(ruv, claves), "ruv.ini");
    }
    if (m_pOpcionesPartido) {
        ComprobarGrabacionIni(m_pOpcionesPartido->GuardarFichero(), "save\\partido.dat");
        InstalarOpcionesPartidoPrincipal(nullptr);
        delete m_pOpcionesPartido;
        m_pOpcionesPartido = nullptr;
    }
}

void CGFXKlbMainWnd::GrabarSonidoIni()
{
    const CGestorSonido* sonido = m_pSonido;
    if (!sonido)
        return;
    const CAjustesSonido ajustes = AjustesSonidoDe(*sonido);
    if (PrepararGrabacionIni(m_eSonidoIni, !(ajustes == m_SonidoInicial), "sound.ini"))
        ComprobarGrabacionIni(::GrabarSonidoIni(ajustes, CClavesIni::DelIdioma()), "sound.ini");
}
