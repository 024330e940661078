// The start menu (screen 20030): eight animated option buttons, the options circle with five
// regions, the version label, the splash window and the guide; and the table of what each option
// of the menu gives the start-menu loop.
#pragma once
#include <cstdint>
#include <string>

#include "app/botones.h"
#include "app/botonsonido.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/listasuperficies.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"

// ---- what the options give ----------------------------------------------------------
// One command of the start menu and what it does: ends the menu with a result
// (the start-menu loop acts on it), or opens something inside the menu.
struct COpcionMenuInicio {
    uint32_t nComando;     // command id of the button, circle region (1000 + region) or key
    const char* szQue;     // what the user sees
    int nResultado;        // value the menu ends with; 0: the menu stays
    int nAmistoso;         // option 6 (friendly match) set to this before ending; -1 left as it is
    uint32_t nAccion;      // a command run inside the menu instead (options 10000, guide 20000, splash 200,
                           // general options 20041, personal options 20042); 0 none
};
// Command ids of the circle's regions 1 to 5 in the table.
constexpr uint32_t kComandoRegionCirculo = 1000;
// The whole table, and the entry of a command (null: the command does nothing).
const COpcionMenuInicio* TablaMenuInicio(int& cuenta);
const COpcionMenuInicio* BuscarOpcionMenuInicio(uint32_t comando);
// Whether what an option leads to is part of the program: the goal gallery, the team editor, the
// online game and the friendly match's set-up exist only once their screens are installed. An
// option that leads nowhere in the program is drawn disabled while the game disables the
// entries of screens it cannot make (FabricaPantallas::g_bDesactivarSinPantalla).
bool OpcionMenuInicioDisponible(const COpcionMenuInicio& opcion);

// ---- an option button -------------------------------------------------------------------
class CBotonMenuInicio : public CBotonSonido {
public:
    static constexpr uint32_t kTimerFigura = 169;
    static constexpr uint32_t kTimerEtiqueta = 170;
    static constexpr uint32_t kPeriodo_ms = 66;
    static constexpr int kNivelDesactivado = 80;  // blend level (of 256) of a disabled option's label

    CBotonMenuInicio();
    // Covers the union of the label rectangle and the figure rectangle (whose
    // top-left corner is `figura`), both in the parent's coordinates; each
    // drawing rectangle takes the size of its sequence's first frame.
    int Crear(CRORIridow* padre, uint32_t id, CGFXSurfaceList* secuenciaFigura, CGFXSurfaceList* secuenciaEtiqueta,
              const CRectangulo& rcEtiqueta, const CPunto& figura);
    CGestorSonido* ObtenerSonido() override;

    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseOut(const CPunto& pt, uint32_t teclas) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    int GetFrameFigura() const { return m_nFrameFigura; }
    int GetFrameEtiqueta() const { return m_nFrameEtiqueta; }
    int GetNumFramesFigura() const { return m_nFramesFigura; }
    int GetNumFramesEtiqueta() const { return m_nFramesEtiqueta; }
    bool Animando() const { return m_bAnimando != 0; }
    const CRectangulo& RectEtiqueta() const { return m_rcEtiqueta; }
    const CRectangulo& RectFigura() const { return m_rcFigura; }

private:
    // One sequence's timer step (figure or label).
    void Avanzar(int& frame, int frames, uint32_t timer, const CRectangulo& rc);

    CGFXSurfaceList* m_pFigura = nullptr;
    int m_nFramesFigura = 0;
    int m_nFrameFigura = 0;
    CGFXSurfaceList* m_pEtiqueta = nullptr;
    int m_nFramesEtiqueta = 0;
    int m_nFrameEtiqueta = 0;
    uint8_t m_bAnimando = 0;
    CRectangulo m_rcEtiqueta;  // client coordinates
    CRectangulo m_rcFigura;
};

// ---- the options circle -------------------------------------------------------------------
class CCirculoOpciones : public CBotonConForma {
public:
    static constexpr int kNumRegiones = 5;

    ~CCirculoOpciones() override;
    // Creates the control and loads its picture, mask and 8-bit region map.
    int Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id);
    // The region under a point of the control: the region map's byte there,
    // 0 outside the picture or without a map.
    int RegionEn(const CPunto& pt) const;
    // The hit test of the shaped handlers: reads the region, repaints, sets
    // the hand cursor over a region; true over a region.
    virtual bool EnZona(const CPunto& pt);

    void GFXEvMouseMove(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    CGFXSurface& MapaRegiones() { return m_Regiones; }
    // The highlight picture of a region once loaded, else null.
    const CGFXSurface* Resalte(int region) const;

protected:
    bool EnForma(const CPunto& pt) override { return EnZona(pt); }

private:
    CGFXSurface* m_apResaltes[kNumRegiones + 1] = {};  // index = region
    CGFXSurface m_Circulo;
    CGFXSurface m_Mascara;
    CGFXSurface m_Regiones;
};

// ---- the splash window -------------------------------------------------------------------------
class CVentanaPresentacion : public CGFXDialog {
public:
    static constexpr uint32_t kTimerFin = 1000;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
};

// ---- the screen -------------------------------------------------------------------------------
class CMenuInicio : public CKlbGFXDialog {
public:
    static constexpr int kNumBotones = 8;
    static constexpr int kNumSecuencias = 15;
    static constexpr uint32_t kComandoCirculo = 501;
    static constexpr uint32_t kComandoPresentacion = 200;
    static constexpr uint32_t kComandoGuia = 20000;
    // Commands of the keys F3 and F4: the general and the personal options.
    static constexpr uint32_t kComandoOpcionesGenerales = 20041;
    static constexpr uint32_t kComandoOpcionesPersonalizadas = 20042;
    // The options circle's quit region: the quit question, as Escape asks it.
    static constexpr uint32_t kComandoSalir = 20043;
    // DATABASE: the world's clubs looked through (MostrarBaseDatos).
    static constexpr uint32_t kComandoBaseDatos = 20044;

    CMenuInicio();
    ~CMenuInicio() override;

    // The world's database looked through over the menu: it is loaded, a club chosen on the world
    // map shows its squad in the show-team window (a player picked there his quick card, then the
    // club again: MostrarClubBaseDatos), and the map comes back until it is closed; the
    // database is let go then. A database that cannot be loaded (its message said why) leaves the
    // menu as it was.
    void MostrarBaseDatos();

    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // Commands of the map.
    void Jugar(CRORIridow* control);
    void Opcion(CRORIridow* control);
    void PulsarCirculo(CRORIridow* control);
    void MostrarPresentacion(CRORIridow* control = nullptr);
    void MostrarGuia(CRORIridow* control = nullptr);
    // Acts on one entry of the option table.
    void Ejecutar(uint32_t comando);

    // F1 opens the guide, F2 the splash window, F3 the general options, F4
    // the personal options; Escape asks to quit.
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;

    // Once the menu is up: the damaged files its own pictures (or what came before) named, in one
    // message, so that they are said before the player leaves the menu.
    bool ModalIdle() override;

    GFXW_MAPA_MENSAJES();

    CBotonMenuInicio& Boton(int i) { return m_aBotones[i]; }
    CCirculoOpciones& Circulo() { return m_Circulo; }
    CGFXStaticControl& Version() { return m_Version; }
    CGFXButtonControl& Cargar() { return m_Cargar; }
    CGFXButtonControl& OpcionesGenerales() { return m_OpcionesGenerales; }
    CGFXStaticControl& LineaAyuda() { return m_LineaAyuda; }
    CGFXSurfaceList& Secuencia(int i) { return m_aSecuencias[i]; }

private:
    CGFXSurfaceList m_aSecuencias[kNumSecuencias];
    CBotonMenuInicio m_aBotones[kNumBotones];
    CCirculoOpciones m_Circulo;
    CGFXStaticControl m_Version;
    CGFXButtonControl m_Cargar;
    CGFXButtonControl m_OpcionesGenerales;
    // The menu has no status line of its frame: the tooltip of the control under the pointer shows here.
    CGFXStaticControl m_LineaAyuda;
    std::string m_sVersion;
    bool m_bAvisosDichos = false;  // see ModalIdle
};

// A club of the database shown over `padre`: its squad in the show-team window, and a player picked
// there shown on his quick card, after which the club comes back, until the window is left.
void MostrarClubBaseDatos(CRORIridow* padre, CEquipo* equipo);

// The factory's constructor of screen 20030.
CKlbGFXDialog* CrearPantallaMenuInicio();

// Puts the start menu and the credits into the screen factory and the help
// viewer behind the screens' help button.
void InstalarPantallasInicio();
