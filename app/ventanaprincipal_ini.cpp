// CGFXKlbMainWnd: the settings files read into and written from the main window, the engine's
// display flags, the options and the sound manager.
#include <algorithm>
#include <cstdio>

#include "app/ficherosconfig.h"
#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/opciones.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/cadenas.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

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

}  // namespace

void CGFXKlbMainWnd::AvisarAjustes(const char* formato, const char* nombre)
{
    char texto[512];
    std::snprintf(texto, sizeof texto, formato, nombre);
    std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto).c_str());
    if (!m_sAvisosAjustes.empty())
        m_sAvisosAjustes += "\n";
    m_sAvisosAjustes += texto;
}

void CGFXKlbMainWnd::ComprobarLecturaIni(bool leido, const char* ruta)
{
    // A missing file is a first run; one that is there and was not read is said.
    if (!leido && ExisteRuta(ruta))
        AvisarAjustes(tx_gfxklbmainwnd::TEXTO_INI_ILEGIBLE, ruta);
}

void CGFXKlbMainWnd::ComprobarGrabacionIni(bool grabado, const char* ruta)
{
    // Said at shut-down on standard error, unless the start-up already said its folder was read-only.
    if (!grabado && !m_bSinEscritura) {
        char texto[512];
        std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_INI_NO_GRABADO, ruta);
        std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto).c_str());
    }
}

void CGFXKlbMainWnd::LeerIni()
{
    const CClavesIni claves = CClavesIni::DelIdioma();
    CAjustesManager manager = AjustesManagerDe(*this, CRORIridow::startFull);
    ComprobarLecturaIni(LeerManagerIni(manager, claves), "manager.ini");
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
        // The general options as the user last accepted them, then ruv.ini's own.
        LeerMainOpt(*opciones);
        CAjustesRuv ruv = CAjustesRuv::DeOpciones(*opciones);
        ComprobarLecturaIni(LeerRuvIni(ruv, claves, CapacidadesPartido().MemoriaFisica()), "ruv.ini");
        ruv.AplicarA(*opciones);
    }
    // The settings and the game's own files are written into the game folder and save\ at
    // shut-down: a folder that cannot take them is said now, while something can be done.
    for (const char* carpeta : {"", "save"})
        if ((!*carpeta || EsCarpeta(carpeta)) && !CarpetaEscribible(carpeta)) {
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
    ComprobarLecturaIni(::LeerSonidoIni(ajustes, CClavesIni::DelIdioma(), static_cast<uint32_t>(sonido->NumDispositivos()),
                                        static_cast<uint32_t>(sonido->NumDispositivosMidi())),
                        "sound.ini");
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
    ComprobarGrabacionIni(GrabarManagerIni(manager, claves), "manager.ini");
    if (const COpciones* opciones = CContextoJuego::m_pOpciones) {
        CAjustesRuv ruv = CAjustesRuv::DeOpciones(*opciones);
        if (m_pSonido)
            ruv.nVolumenMensajes = static_cast<uint32_t>(m_pSonido->ObtenerVolumen3());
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
    ComprobarGrabacionIni(::GrabarSonidoIni(AjustesSonidoDe(*sonido), CClavesIni::DelIdioma()), "sound.ini");
}
