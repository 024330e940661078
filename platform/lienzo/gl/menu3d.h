// The engine's 3D menus: fonts, sprites, options (text, edit box, progress bar), menus, textured-bar menus and the menu list.
//
// The logic (states, cursor, choice, keys, list) lives in menu3d.cpp and
// draws nothing; menu3d_dibujo.cpp draws menus, options and sprites through
// the 3D device, in pixels of the device's picture (origin top left).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/lienzo/gfx/tipos.h"

class CGFX3DDevice;
class CGFX3DTexture;
class CGFX3DMenu;

// Option states the program uses.
enum CGFX3DMenuOptionState : int {
    OPC3D_NORMAL = 1,        // normal, selectable
    OPC3D_RESALTADA = 2,     // highlighted
    OPC3D_TEXTO = 4,         // plain text, not selectable
    OPC3D_INICIAL = 8,       // initial state of a text, not selectable
    OPC3D_SELECCIONADA = 16  // under the cursor, or just chosen
};

// A 3D font: one of the engine's font names, drawn as the 2D layer measures it.
class CGFX3DFont {
public:
    CGFX3DFont() = default;
    explicit CGFX3DFont(const char* recurso) { Create(recurso); }
    // Takes a font name ("helneb11", "sim_pro8", "Impact12"...); false for an empty name.
    bool Create(const char* recurso);
    void Destroy() { m_sNombre.clear(); }
    bool Creada() const { return !m_sNombre.empty(); }
    // The name drawn: the one given, or the engine's default face when none.
    const char* Nombre() const { return m_sNombre.empty() ? "" : m_sNombre.c_str(); }
    // Widest line and total height of a text ('\n' starts a line).
    CTamano Medida(const char* texto) const;
    int Alto() const;

private:
    std::string m_sNombre;
};

// The engine's default menu font (the default face until the program makes it another).
extern CGFX3DFont FNT3D_DEFECTO;

// A rectangle of fractions {x from, x to, y from, y to} (of the screen or of a texture).
struct SArea3D {
    float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
};

// A textured picture over a fraction of the screen.
class CGFX3DSprite {
public:
    // The colour multiplies the texels (0xFFFFFFFF: as they are). The two
    // conversion modes and the angle are kept; the sprite is drawn blended by
    // its texture's alpha. A null or empty texture draws the plain colour.
    bool Create(uint32_t argb, const SArea3D& pantalla, CGFX3DTexture* textura, const SArea3D& areaTextura,
                int conversion1 = 0, int conversion2 = 0, float angulo = 0.0f);
    void Destroy();
    bool Creado() const { return m_bCreado; }
    void PonAreaPantalla(const SArea3D& a) { m_Pantalla = a; }
    void PonAreaTextura(const SArea3D& a) { m_Textura = a; }
    const SArea3D& AreaPantalla() const { return m_Pantalla; }
    const SArea3D& AreaTextura() const { return m_Textura; }
    CGFX3DTexture* Textura() const { return m_pTextura; }
    // Draws over the device's picture (screen fractions of its size).
    void Dibuja(CGFX3DDevice& d) const;
    // Whether it hides what lies under it: made, in a colour of full alpha, over a texture whose
    // texels inside its area are all opaque. Such a sprite is drawn without blending: at its edges,
    // where the filtering takes in a little of the texels beside the area, their colours and not
    // what lies under it.
    bool Opaco() const;
    // Appends to a key what its drawing depends on (for kept overlay rows): made or not, colour,
    // areas and the texture with its pixels and version.
    void AnyadeClave(std::string& clave) const;

private:
    bool m_bCreado = false;
    uint32_t m_nColor = 0xFFFFFFFFu;
    SArea3D m_Pantalla, m_Textura;
    CGFX3DTexture* m_pTextura = nullptr;
    int m_nConversion1 = 0, m_nConversion2 = 0;
    float m_fAngulo = 0.0f;
    // The texels' answer, kept while the texture, its pixels and the area stay the same.
    mutable const CGFX3DTexture* m_pTexturaVista = nullptr;
    mutable const void* m_pPixelesVistos = nullptr;
    mutable uint32_t m_nVersionVista = 0;
    mutable SArea3D m_AreaVista;
    mutable bool m_bTexelesOpacos = false;
};

// One option of a menu: a text at a place inside its menu, with a state.
class CGFX3DMenuOption {
public:
    CGFX3DMenuOption() = default;
    virtual ~CGFX3DMenuOption() = default;
    CGFX3DMenuOption(const CGFX3DMenuOption&) = delete;
    CGFX3DMenuOption& operator=(const CGFX3DMenuOption&) = delete;

    // Name, text, place and size (-1: measured from the text); state 1, enabled.
    bool Create(const char* nombre, const char* texto, int x = 0, int y = 0, int ancho = -1, int alto = -1);
    virtual void Destroy();

    void PonNombreOpcion(const char* nombre) { m_sNombre = nombre ? nombre : ""; }
    const char* NombreOpcion() const { return m_sNombre.c_str(); }
    virtual void PonTexto(const char* texto) { m_sTexto = texto ? texto : ""; }
    const char* Texto() const { return m_sTexto.c_str(); }
    int Estado() const { return m_nEstado; }
    // Sets the state; answers 1.
    int PonEstado(int estado);
    // Disabled options show in their disabled colour and are never selected.
    bool Activa() const { return m_bActiva; }
    void PonActiva(bool activa) { m_bActiva = activa; }
    // Enabled, and in a state the cursor may take (not plain text nor initial).
    bool Seleccionable() const;

    void PonPosicion(int x, int y) { m_nX = x; m_nY = y; }
    void PonTamanio(int ancho, int alto) { m_nAncho = ancho; m_nAlto = alto; }
    int X() const { return m_nX; }
    int Y() const { return m_nY; }
    // The size set, or the text's (after DeterminaTamanio) where it is -1.
    int Ancho() const { return m_nAncho >= 0 ? m_nAncho : m_nAnchoTexto; }
    int Alto() const { return m_nAlto >= 0 ? m_nAlto : m_nAltoTexto; }
    void PonFuente(CGFX3DFont* f) { m_pFuente = f; }
    CGFX3DFont* Fuente() const { return m_pFuente ? m_pFuente : &FNT3D_DEFECTO; }
    // Colours 0xRRGGBB; the background is drawn only once one is set.
    void PonColorFondo(uint32_t rgb) { m_nColorFondo = rgb; m_bFondo = true; }
    void PonColorTexto(uint32_t rgb) { m_nColorTexto = rgb; }
    void PonColorDesactivado(uint32_t rgb) { m_nColorDesactivado = rgb; }
    uint32_t ColorTexto() const { return m_nColorTexto; }
    uint32_t ColorDesactivado() const { return m_nColorDesactivado; }

    // Measures the text in the option's font.
    void DeterminaTamanio();
    int AnchoTexto() const { return m_nAnchoTexto; }
    int AltoTexto() const { return m_nAltoTexto; }

    // The menu the option was added to (null before).
    CGFX3DMenu* Menu() const { return m_pMenu; }
    // A left click on the option: state 16, then its menu's AvisaClick (its answer; 1 without a menu).
    virtual int AccionesRatonClickIzquierdo(const CPunto& p);
    // A typed character (edit boxes take it).
    virtual void EvChar(unsigned char c) { (void)c; }

    // Background (when set), then the text: drawn inside a menu at (x, y).
    virtual void Dibujar(CGFX3DDevice& d, int x, int y);
    void DibujaFondo(CGFX3DDevice& d, int x, int y) const;
    // The text (each line) at the option's place inside a menu at (x, y), in the state's colour.
    void DibujaPrimerPlano(CGFX3DDevice& d, int x, int y) const;
    // Appends to a key what DibujaPrimerPlano at (x, y) depends on: place, font, colour and text.
    void AnyadeClavePrimerPlano(std::string& clave, int x, int y) const;
    // The colour of the text for the state: disabled, selected (yellow) or the text colour.
    uint32_t ColorEstado() const;

private:
    friend class CGFX3DMenu;
    std::string m_sNombre, m_sTexto;
    int m_nEstado = OPC3D_NORMAL;
    bool m_bActiva = true;
    int m_nX = 0, m_nY = 0, m_nAncho = -1, m_nAlto = -1;
    int m_nAnchoTexto = 0, m_nAltoTexto = 0;
    CGFX3DFont* m_pFuente = nullptr;
    bool m_bFondo = false;
    uint32_t m_nColorFondo = 0, m_nColorTexto = 0xFFFFFF, m_nColorDesactivado = 0x808080;
    CGFX3DMenu* m_pMenu = nullptr;
};

// An option that edits its text: typed characters up to a maximum length, backspace.
class CGFX3DMOEditBox : public CGFX3DMenuOption {
public:
    void PonLongitudMaxima(int n) { m_nMaximo = n < 0 ? 0 : n; }
    int LongitudMaxima() const { return m_nMaximo; }
    // The text, with "|" after it while the caret shows (drawing only).
    void PonCursorVisible(bool visible) { m_bCursor = visible; }
    // Printable characters (32 and above) are added while the text is shorter
    // than the maximum; 8 (backspace) removes the last one; others are ignored.
    void EvChar(unsigned char c) override;
    void Dibujar(CGFX3DDevice& d, int x, int y) override;

private:
    int m_nMaximo = 256;
    bool m_bCursor = false;
};

// A progress bar: a value between a minimum and a maximum shown as a filled inner bar.
class CGFX3DBarraProgreso : public CGFX3DMenuOption {
public:
    // The bar's place and size inside its menu, range and value; the inner bar fills it.
    bool Create(const char* nombre, int x, int y, int ancho, int alto, float minimo, float maximo, float valor);
    // The inner bar's place and size inside the bar.
    void PonBarra(int x, int y, int ancho, int alto);
    void PonRango(float minimo, float maximo);
    // The value, kept inside the range; marks the bar changed.
    void PonValor(float valor);
    float Valor() const { return m_fValor; }
    float Minimo() const { return m_fMinimo; }
    float Maximo() const { return m_fMaximo; }
    // The share of the range reached (0..1; 0 for an empty range).
    float Fraccion() const;
    bool Cambiada() const { return m_bCambiada; }
    void LimpiaCambiada() { m_bCambiada = false; }
    void PonColores(uint32_t fondoArgb, uint32_t barraArgb) { m_nFondo = fondoArgb; m_nBarra = barraArgb; }
    void Dibujar(CGFX3DDevice& d, int x, int y) override;
    // The background and the filled part of the inner bar, from the values.
    void DibujaFondoBarra(CGFX3DDevice& d, int x, int y) const;
    void DibujaBarra(CGFX3DDevice& d, int x, int y) const;
    int BarraX() const { return m_nBx; }
    int BarraAncho() const { return m_nBw; }

private:
    float m_fMinimo = 0.0f, m_fMaximo = 1.0f, m_fValor = 0.0f;
    int m_nBx = 0, m_nBy = 0, m_nBw = 0, m_nBh = 0;
    bool m_bCambiada = false;
    uint32_t m_nFondo = 0xC0000000u, m_nBarra = 0xFFFFD000u;
};

// A menu: a box of options at a place of the screen, driven by the cursor keys, Enter and the mouse.
class CGFX3DMenu {
public:
    CGFX3DMenu();
    virtual ~CGFX3DMenu();
    CGFX3DMenu(const CGFX3DMenu&) = delete;
    CGFX3DMenu& operator=(const CGFX3DMenu&) = delete;

    // The built-in option takes the text (it is added to the list by the owner when wanted).
    bool Create(const char* texto);
    // Empties the option list and destroys the built-in option.
    virtual void Destroy();
    CGFX3DMenuOption& OpcionPropia() { return m_Opcion; }

    // Options are kept by reference; the menu does not own them.
    void AniadeOpcion(CGFX3DMenuOption* o);
    int NumOpciones() const { return static_cast<int>(m_aOpciones.size()); }
    CGFX3DMenuOption* Opcion(int i) const;
    int IndiceDe(const CGFX3DMenuOption* o) const;
    // The option under the cursor (-1: none).
    int OpcionActual() const { return m_nActual; }
    void PonOpcionActual(int i);
    // The option in state 16 (-1: none).
    int OpcionSeleccionada() const;
    void ActivaOpcion(int i);
    // Disables an option; the cursor leaves it for the next selectable one.
    void DesactivaOpcion(int i);

    void PonVisible(bool v) { m_bVisible = v; }
    bool Visible() const { return m_bVisible; }
    void PonActivado(bool a) { m_bActivado = a; }
    bool Activado() const { return m_bActivado; }
    void PonNombre(const char* n);
    const char* Nombre() const { return m_sNombre.c_str(); }
    void PonPosicion(int x, int y) { m_nX = x; m_nY = y; }
    void PonTamanio(int ancho, int alto) { m_nAncho = ancho; m_nAlto = alto; }
    int X() const { return m_nX; }
    int Y() const { return m_nY; }
    int Ancho() const { return m_nAncho; }
    int Alto() const { return m_nAlto; }
    // 0xRRGGBB drawn at alpha 192 behind the options, once set.
    void PonColorFondo(uint32_t rgb) { m_nColorFondo = rgb; m_bFondo = true; }
    void QuitaColorFondo() { m_bFondo = false; }

    // Keys: Up and Down move the cursor over the selectable options (wrapping);
    // Left and Right do nothing here; Enter chooses the option under the cursor.
    virtual void EvTeclaArriba();
    virtual void EvTeclaAbajo();
    virtual void EvTeclaIzquierda() {}
    virtual void EvTeclaDerecha() {}
    virtual void EvPulsa();
    // A typed character goes to the option under the cursor.
    virtual void EvChar(unsigned char c);
    // The option in state 16 was chosen; what it does is the derived menu's.
    virtual int AvisaClick() { return 0; }
    // Whether the match is to stand still, and whether the program is to leave it.
    virtual bool QuieroPararJuego() { return false; }
    virtual bool QuieroSalirJuego() { return false; }
    // An option whose value the Left and Right keys change (none here).
    virtual bool OpcionConValor(int i) const { (void)i; return false; }
    // A left click at a screen point: the selectable option under it gets its
    // click (answered); on an option with a value, the click takes the cursor there and
    // lowers the value on the option's left half, raises it on its right half (1).
    // 0 when the point is on none.
    int EvClickIzquierdo(const CPunto& p);
    // The pointer over a screen point: the selectable option under it takes the cursor, as the
    // arrow keys would move it there; true when the cursor moved.
    bool EvRatonEncima(const CPunto& p);
    // The selectable option under a screen point (-1: none).
    int OpcionEn(const CPunto& p) const;
    // Whether a screen point lies on the menu.
    bool Contiene(const CPunto& p) const;

    // Draws the background and every option at the menu's place; nothing while hidden.
    virtual void Dibuja(CGFX3DDevice& d);

protected:
    // Moves the cursor by one step (+1 or -1) to the next selectable option.
    void MueveCursor(int paso);
    // Called after the cursor moved (menus that scroll follow it).
    virtual void CursorMovido() {}
    std::vector<CGFX3DMenuOption*> m_aOpciones;
    CGFX3DMenuOption m_Opcion;
    int m_nActual = 0;

private:
    std::string m_sNombre;
    bool m_bVisible = false, m_bActivado = false;
    int m_nX = 0, m_nY = 0, m_nAncho = 0, m_nAlto = 0;
    bool m_bFondo = false;
    uint32_t m_nColorFondo = 0;
};

// The look of a textured bar: its size and its area of a texture.
struct InfoOpcionMenuAlfa {
    int nAncho = 0, nAlto = 0;
    float u0 = 0.0f, u1 = 0.0f, v0 = 0.0f, v1 = 0.0f;
    CGFX3DTexture* pTextura = nullptr;
};

// A menu of textured bars: a title bar, one bar per option (the last with the
// bottom look) and arrows when not all rows fit; centred on the screen.
class CGFX3DMenuAlfa : public CGFX3DMenu {
public:
    CGFX3DMenuAlfa();
    // The title and the five looks: top, middle and bottom bar, arrow up, arrow down.
    bool Create(const char* titulo, const InfoOpcionMenuAlfa& arriba, const InfoOpcionMenuAlfa& medio,
                const InfoOpcionMenuAlfa& abajo, const InfoOpcionMenuAlfa& flechaArriba,
                const InfoOpcionMenuAlfa& flechaAbajo);
    // Adds an option as the next row.
    void Aniade(CGFX3DMenuOption* o);
    // Rows shown at once (at least 1); the rest scroll with the cursor.
    void PonFilasVisibles(int n);
    int FilasVisibles() const { return m_nFilas; }
    int PrimeraVisible() const { return m_nPrimera; }
    const char* Titulo() const { return m_Opcion.Texto(); }
    // A shown and active menu of this kind holds the match.
    bool QuieroPararJuego() override { return Visible() && Activado(); }
    // The rows of the screen the menu keeps to when drawn, from `arriba` to `abajo` (exclusive):
    // between the boxes that stand over the picture above and below it, with the rows that fit
    // there; centred on the screen where that keeps it inside, else moved the least into it. A band
    // too low for the title and three rows (or all of them, where fewer), or none given
    // (abajo <= arriba), leaves the menu centred on the whole screen.
    void PonFranja(int arriba, int abajo)
    {
        m_nFranjaArriba = arriba;
        m_nFranjaAbajo = abajo;
    }
    void Dibuja(CGFX3DDevice& d) override;

    uint8_t m_bElegido = 0;  // the chosen flag: cleared when built, set by the derived menus

protected:
    void CursorMovido() override { Distribuye(); }

private:
    // Places the rows shown (the others out of reach) and sizes the menu.
    void Distribuye();
    InfoOpcionMenuAlfa m_Looks[5];
    int m_nFilas = 14, m_nPrimera = 0;
    int m_nFranjaArriba = 0, m_nFranjaAbajo = 0;
};

// The engine's list of 3D menus: found by name, keys to the active one, drawn in order.
class CGFX3DMenuList {
public:
    CGFX3DMenuList() = default;
    ~CGFX3DMenuList();
    CGFX3DMenuList(const CGFX3DMenuList&) = delete;
    CGFX3DMenuList& operator=(const CGFX3DMenuList&) = delete;

    // Takes a menu made with new; the list deletes it. A null menu or one
    // already held is ignored.
    void AniadeMenu(CGFX3DMenu* menu);
    bool ExisteMenu(const char* nombre) const { return ObtenerMenu(nombre) != nullptr; }
    // The first menu of the name (names compare exactly); null when none.
    CGFX3DMenu* ObtenerMenu(const char* nombre) const;
    // Removes a menu and deletes it (the active menu pointer is cleared when it was it).
    void EliminarMenu(CGFX3DMenu* menu);
    // Deletes every menu; the active menu and the open flag are cleared.
    void DestruyeTodosMenus();
    int NumMenus() const { return static_cast<int>(m_aMenus.size()); }
    CGFX3DMenu* Menu(int i) const;

    // Some menu of the list takes keys (active).
    bool HayMenuActivo() const;
    // Keys go to the active menu pointer when it is set and active, else to the
    // first active menu of the list.
    void EvTeclaArriba();
    void EvTeclaAbajo();
    void EvTeclaIzquierda();
    void EvTeclaDerecha();
    void EvPulsa();
    void EvChar(unsigned char c);
    // A left click: the last shown active menu under the point takes it; 0 when none.
    int EvClickIzquierdo(const CPunto& p);
    // The pointer moved: the last shown active menu under the point moves its cursor; true when
    // some cursor moved.
    bool EvRatonEncima(const CPunto& p);
    bool QuieroPararJuego() const;
    bool QuieroSalirJuego() const;
    // Draws every shown menu in list order.
    void Dibuja(CGFX3DDevice& d);
    // Draws the shown menus in two passes: first every one that is not a menu of bars (the boxes
    // and panels over the picture), then `entre` (which may place the menus of bars by what the
    // first pass drew), then the menus of bars over them; each pass in list order.
    void DibujaEnDosPasadas(CGFX3DDevice& d, const std::function<void(CGFX3DDevice&)>& entre);

    CGFX3DMenu* m_pMenuActivo = nullptr;  // the menu that Escape closes (written by the program)
    uint8_t m_bMenuAbierto = 0;           // a menu is open (written by the program)

private:
    CGFX3DMenu* Destino() const;
    std::vector<std::unique_ptr<CGFX3DMenu>> m_aMenus;
};

extern CGFX3DMenuList ListaMenus;
