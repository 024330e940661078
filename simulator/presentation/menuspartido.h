// The in-match menus: their resources (fonts, textures, bar looks), the one-line text boxes, the
// option that reports its clicks to its menu, and the pause menu "d".
#pragma once
#include <cstdint>
#include <vector>

#include "platform/lienzo/gl/menu3d.h"

class CSimulador;
class CGFX3DTexture;

// ---- resources ----

extern CGFX3DFont FuenteSimDk10;
extern CGFX3DFont FuenteHelneb11;
extern CGFX3DFont FuenteHelncb18;
extern InfoOpcionMenuAlfa DEF_ARRIBA, DEF_MEDIO, DEF_ABAJO, DEF_FLABA, DEF_FLARR;
extern CGFX3DTexture* TexturaMenus;
extern CGFX3DTexture* TexturaVCR;
extern uint8_t ActivoMenus;

// Loads the fonts, the menu textures and the bar looks; nothing when they are loaded. `hardware`:
// the simulator draws with 3D hardware (else the small font); `paleta8`: an 8-bit display.
void CargarRecursosMenus(bool hardware = true, bool paleta8 = false);
// Releases them; nothing when they are not loaded. The arrow looks keep their values.
void LiberarRecursosMenus();

// A row of seven texts by the engine's language index (0 Spanish, 1 English, 2 Italian, 3 Catalan,
// 4 Argentine, 5 French, 6 German); a placeholder entry ("(catalán)", "(francés)") and an index
// outside the row give the Spanish text.
const char* TextoFilaMenu(const char* const fila[7], int idioma);
// The engine's language index (CRORIridow::language).
int IdiomaMenusPartido();
// A row's text in the engine's language.
inline const char* TextoMenu(const char* const fila[7]) { return TextoFilaMenu(fila, IdiomaMenusPartido()); }

// ---- text boxes ----

// A menu whose single option is its text, framed in white.
class CMenuTexto : public CGFX3DMenu {
public:
    explicit CMenuTexto(const char* nombre);
    // The menu's size from its text: text width + 8 by text height + 8.
    void AjustarTamanio();
    void Dibuja(CGFX3DDevice& d) override;
    CGFX3DMenuOption& Texto() { return OpcionPropia(); }
};

// Sets a text box's text, in the plain-text state; true.
bool PonerTextoMenu3D(CMenuTexto* menu, const char* texto);

// The one-letter indicator "f" at the top right ("C" when made).
class CMenuIndicador : public CMenuTexto {
public:
    explicit CMenuIndicador(const char* nombre);
    // Places the box for a screen `anchoPantalla` wide: the box's width from the text's.
    void Distribuir(int anchoPantalla);
    void Dibuja(CGFX3DDevice& d) override;
};

// The title boxes "a" (top right, a body at least 58 wide) and "b" (top left) over their frame texture.
class CMenuTitulo : public CMenuTexto {
public:
    CMenuTitulo(const char* nombre, CGFX3DTexture* marco, bool izquierdo = false);
    // Places the body for a screen `anchoPantalla` wide, with 3D hardware or without.
    void Distribuir(int anchoPantalla, bool hardware);
    void Dibuja(CGFX3DDevice& d) override;
    // The end caps' size (the text height + 4) after Distribuir.
    int AltoCaja() const { return m_nAltoCaja; }

private:
    CGFX3DTexture* m_pMarco;
    bool m_bIzquierdo;
    int m_nAltoCaja = 0;
};

// Box widths: the indicator's and the title's body from the text width (rounded down to 8, plus 18;
// the top-right title at least 58).
int AnchoCajaIndicador(int anchoTexto);
int AnchoCuerpoTitulo(int anchoTexto, bool conMinimo);

// ---- options and the pause menu ----

// An option whose left click reaches its owner menu's AvisaClick.
// Its text, when it cannot be chosen, is a pale grey-blue: dimmer than the white of the options that
// can, and still 3:1 against the menus' bars (the engine's mid grey read 1.7:1 on their blue).
class COpcionMenu3D : public CGFX3DMenuOption {
public:
    static constexpr uint32_t kColorDesactivada = 0xAAB4C4;
    COpcionMenu3D() { PonColorDesactivado(kColorDesactivada); }
    int AccionesRatonClickIzquierdo(const CPunto& p) override;
    CGFX3DMenuAlfa* m_pDueno = nullptr;  // set once the menu has added all its options
};

// The pause menu "d", opened with Escape.
class CMenuPausa : public CGFX3DMenuAlfa {
public:
    static constexpr int kNumOpciones = 10;
    enum : int {
        kContinuar = 0, kRepeticiones, kCambios, kCamara, kGraficas, kResolucion, kSonido, kControles,
        kRepetirGoles, kSalir
    };
    explicit CMenuPausa(CSimulador* sim);
    // Refreshes and shows the menu and makes it the active menu; 1.
    int Abrir();
    int AvisaClick() override;
    bool QuieroSalirJuego() override { return QuiereSalir(); }
    bool QuiereSalir() const;
    void CambiarRepetirGoles();
    COpcionMenu3D& OpcionPausa(int i) { return m_aOpciones[i]; }

private:
    void TextoRepetirGoles();
    // Opens a submenu by name, making it on first use.
    template <class T>
    void AbrirSubmenu(const char* nombre, const char* titulo);
    CSimulador* m_pSim;
    COpcionMenu3D m_aOpciones[kNumOpciones];
};

// Shows a menu for input: visible, active, the list's active menu with the open flag (the
// simulator's too).
void AbrirMenuPartido(CGFX3DMenu& menu, CSimulador* sim);
// Clears the list's active menu and open flag (the simulator's too): no menu is open.
void SoltarMenusPartido(CSimulador* sim);

// A submenu of the pause menu: built hidden and inactive with its options (each reporting its clicks
// to the menu), opened by Abrir, closed by its choices; "VOLVER" goes back to the pause menu.
class CSubmenuPartido : public CGFX3DMenuAlfa {
public:
    CSubmenuPartido(CSimulador* sim, const char* titulo);
    virtual int Abrir() = 0;
    // Hidden and inactive.
    void Cerrar();
    // Closed, and the pause menu "d" opened again.
    void Volver();
    CSimulador* Simulador() const { return m_pSim; }

protected:
    // Adds the options with their names and first texts; their owner is the menu once all are in.
    void AniadirOpciones(COpcionMenu3D* opciones, int n, const char* const* nombres, const char* const* textos);
    // Shown, active, and the list's active menu with the open flag set.
    void Mostrar();
    // Leaves the list's active menu and open flag cleared (a choice that closes the menu for good).
    void SoltarLista();
    CSimulador* m_pSim;
};

// The question a closed window asks over the match, "q": the match is held while it shows. NO (where
// the cursor starts) and Escape give the match back, with the menu that was open before it open
// again; YES quits the game, as the window closed anywhere else does once it is answered yes.
class CMenuCierre : public CSubmenuPartido {
public:
    enum : int { kNo = 0, kSi, kNumOpciones };
    CMenuCierre(CSimulador* sim, const char* titulo);
    // Opens the question over whatever is shown (a menu already open is hidden until the answer).
    int Abrir() override;
    int AvisaClick() override;
    // The answer: true quits, false plays on.
    void Responder(bool salir);
    COpcionMenu3D& OpcionCierre(int i) { return m_aOpciones[i]; }

private:
    COpcionMenu3D m_aOpciones[kNumOpciones];
    CGFX3DMenu* m_pAnterior = nullptr;  // the menu open when the question came, shown again on NO
};

// Opens the question "q" over the match, making it on first use; a question already up stays as it
// is. The question menu.
CMenuCierre* AbrirPreguntaCierre(CSimulador& sim);

// Makes the match's menus ("d", "f" and the scoreboard "g") unless they exist; none in presentation mode 2.
void CrearMenusPartido(CSimulador& sim);

// ---- where the menus stand over the match ----

// A rectangle of the picture in pixels: left and top inclusive, right and bottom exclusive.
struct SCajaPartido {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Vacia() const { return x1 <= x0 || y1 <= y0; }
    bool Corta(const SCajaPartido& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
// What stands over the match's picture as its last frame drew it, besides the menus one chooses
// from: the score box at the top left, the radar where it was drawn, every shown box and panel of
// the menu list (incident box, controlled player's panel, tactic panels, indicator, titles,
// shoot-out board, replay strip and caption) and, after a goal, the board's strip with its scorer
// boxes.
std::vector<SCajaPartido> CajasSobrePartido(const CSimulador& sim, CGFX3DDevice& d);
// The band the menus of bars keep to on that picture: below every box of its top half and above
// every box of its bottom half, a few pixels clear of both (a box across the middle, such as the
// goal-saving dialog, is itself a dialog and left out). abajo <= arriba: no band.
void FranjaMenusPartido(const CSimulador& sim, CGFX3DDevice& d, int& arriba, int& abajo);
// The menu list drawn over the match: the boxes and panels, then the menus of bars in the band
// they leave.
void DibujarMenusPartido(CSimulador& sim, CGFX3DDevice& d);
