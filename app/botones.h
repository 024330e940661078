// The game's buttons: the standard bevelled button, the drop-down choice buttons and their choices,
// image buttons with sounds (plain, two-state, check box, auto-repeat), shaped buttons, the framed
// caption button and the skinned scroll bar.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "app/botonsonido.h"
#include "platform/lienzo/gfx/barradesplazamiento.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/sistema.h"

// A control's rectangle shrunk from its top left to its picture where the picture is smaller, so
// that its caption is centred on what the player sees (a box taller than its picture set the
// caption on the picture's lower edge); as it is where the picture did not load.
CRectangulo EnImagen(const CRectangulo& rc, const CGFXSurface& imagen);

// Narrows a button's plate (or its mask) to `ancho` pixels by leaving out columns from its middle, so
// that both its ends, borders and all, stand inside a button narrower than the picture. False, the
// picture left as it was, where it is empty or already no wider than `ancho`.
bool EstrecharPlaca(CGFXSurface& imagen, int ancho);
// The same for each of a button's pictures (its plates and their masks).
void EstrecharPlacas(std::initializer_list<CGFXSurface*> imagenes, int ancho);

class CGestorSonido;

// The standard look of a button (bevelled blue face, image by state, caption).
void PintarBotonEstandar(CGFXButtonControl& boton, CGFXDrawContext& dc);
// Draws image `indice` of a window at (0,0) by the image-by-state rule:
// through its mask when it has one, plainly otherwise, at a low level when
// the window is disabled; then the caption in the client rectangle. Gives
// false when the window has no such image (the caption is drawn anyway).
bool PintarImagenPorEstado(CGFXButtonControl& boton, CGFXDrawContext& dc, int indice);

// A button with the standard look.
class CBotonMarco : public CGFXButtonControl {
public:
    // The engine's Create with the style ORed with 0x200000; font "Ascenda8"
    // on success.
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              CColor color = CColor::Ninguno(), CColor color2 = CColor::Ninguno());
    void PaintWindow(CGFXDrawContext& dc) override;
};

// One choice of a drop-down: its id (the command the screen receives), its
// text, its value (kept in the data word) and an extra byte.
class COpcionBoton : public CGFXButtonControl {
public:
    COpcionBoton(int id, const char* texto, uintptr_t valor, uint8_t extra);

    // Creates the choice window with its text as caption, style 0x10210000,
    // its id as command id; font "Micro8"; disabled at once when the choice
    // is not enabled.
    int Crear(CRORIridow* padre, const CRectangulo& rc);

    int GetIdOpcion() const { return m_nIdOpcion; }
    const char* GetTexto() const { return m_szTexto; }
    uint8_t GetExtra() const { return m_bExtra; }
    void PonerValor(uintptr_t valor, uint8_t extra)
    {
        SetData(valor);
        m_bExtra = extra;
    }
    bool GetActiva() const { return m_bActiva != 0; }
    void PonerActiva(bool activa) { m_bActiva = activa ? 1 : 0; }

    // A click marks the choice (its drop-down closes at the next tick), then
    // sends its command.
    void Clicked() override;
    void PaintWindow(CGFXDrawContext& dc) override;

protected:
    int m_nIdOpcion;
    char m_szTexto[256];
    uint8_t m_bExtra;
    uint8_t m_bActiva = 1;
};

// A choice with the look of a menu entry (a triangle marks the extra byte).
class COpcionMenu : public COpcionBoton {
public:
    using COpcionBoton::COpcionBoton;
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The drop-down choice button: a click opens its choices above or below it in
// the parent window, a second click (or a choice, or the pointer leaving)
// closes them. The choices belong to the button.
class CBotonKlb : public CGFXButtonControl {
public:
    static constexpr uint32_t kTimerLista = 201;
    static constexpr uint32_t kPeriodoLista_ms = 50;
    static constexpr int kSonidoAbrir = 25;
    static constexpr int kSonidoCerrar = 26;
    // Marks of an unset popup area.
    static constexpr int kAreaSinPrincipio = 0x70000000;
    static constexpr int kAreaSinFin = static_cast<int>(0x90000000u);

    CBotonKlb();
    ~CBotonKlb() override;

    // Standard Create: the engine's Create with the style ORed with 0x200000;
    // font "Ascenda8" on success.
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              CColor color = CColor::Ninguno(), CColor color2 = CColor::Ninguno());
    // The arrow form: style 0x1010000, id 0, colour (200,220,240), the popup
    // area given or a 14-pixel slot above the button, and the two arrow
    // pictures.
    virtual int CrearConArea(CRORIridow* padre, const CRectangulo& rc, const char* texto, const CRectangulo& area);
    // Appends a choice; throws the engine exception (-65534) when memory runs
    // out, leaving the choices unchanged.
    virtual void AnadirOpcion(int id, const char* texto, uintptr_t valor, uint8_t extra);
    // Sets value and extra of every choice with that id; gives the count of
    // choices.
    int PonerValorOpcion(int id, uintptr_t valor, uint8_t extra);
    void QuitarOpcion(int id);
    void BorrarOpciones();
    void AbrirLista();
    void CerrarLista();

    int GetNumOpciones() const { return static_cast<int>(m_aOpciones.size()); }
    COpcionBoton* GetOpcion(int i) const
    {
        return i >= 0 && i < GetNumOpciones() ? m_aOpciones[static_cast<size_t>(i)] : nullptr;
    }
    bool EstaAbierta() const { return m_bAbierta != 0; }
    const CRectangulo& GetArea() const { return m_rcArea; }
    // A list opening downward that holds more than `filas` choices is laid in columns of `filas`
    // each, `paso` pixels apart, the last column in the list's place under the button and the first
    // ones to its left, so that a long list stays on the screen and reads from the left; `filas` 0
    // (the default) keeps every choice in one column.
    void PonerColumnas(int filas, int paso);
    // The rectangle of choice i once opened, in the parent's coordinates.
    CRectangulo RectOpcion(int i) const;
    // Where the pointer keeps the open list open, in the parent's coordinates:
    // the button and every choice slot (the extent of the opened list).
    CRectangulo ZonaAbierta() const;

    void Close() override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;
    void Clicked() override;

    // Where the pointer is, in screen coordinates; the engine keeps no pointer
    // position, so a program may install one. Without it the list stays open
    // while the window under the pointer is the button or one of its choices.
    static bool (*s_pPosicionPuntero)(CPunto& pt);

protected:
    virtual COpcionBoton* NuevaOpcion(int id, const char* texto, uintptr_t valor, uint8_t extra);
    // The popup area: the given one when it is a proper rectangle, else a
    // slot of `alto` pixels ending one pixel below the button's top.
    void PonerArea(const CRectangulo& rc, const CRectangulo& area, int alto);
    bool PunteroEnLista() const;

    std::vector<COpcionBoton*> m_aOpciones;
    CRectangulo m_rcArea;
    uint8_t m_bAbierta = 0;
    int m_nFilasColumna = 0;
    int m_nPasoColumna = 0;
};

// A drop-down with the plain area (13-pixel slots) and the standard look; the
// base of the screens' own drop-down variants.
class CBotonRango : public CBotonKlb {
public:
    int CrearConArea(CRORIridow* padre, const CRectangulo& rc, const char* texto, const CRectangulo& area) override;
    // One picture centred in the button, through its mask when it has one:
    // 4 disabled, 2 pressed or checked (its list open), 1 under the pointer,
    // else 0; nothing without that picture.
    void PaintWindow(CGFXDrawContext& dc) override;
    // The picture that paint draws now.
    int ImagenEstadoRango() const;
};

// A drop-down whose choices are menu entries and whose face is its image by state.
class CBotonMenu : public CBotonKlb {
public:
    int CrearConArea(CRORIridow* padre, const CRectangulo& rc, const char* texto, const CRectangulo& area) override;
    void PaintWindow(CGFXDrawContext& dc) override;

protected:
    COpcionBoton* NuevaOpcion(int id, const char* texto, uintptr_t valor, uint8_t extra) override;
};

// A sound button that queues its sounds on the game's sound manager.
class CBotonSonidoJuego : public CBotonSonido {
public:
    CGestorSonido* ObtenerSonido() override;

protected:
    // Pointer-in 74 and left-down 75, every other sound none.
    void SonidosPorDefecto();
    // What a creation `r` answered; once made, the button takes the buttons' font and the default sounds.
    int ConFuenteYSonidos(int r);
};

// Image by state: 2 when the pointer is over it or exactly one of pressed and
// check state holds, else 0.
class CBotonOpcion : public CBotonSonidoJuego {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              CColor color = CColor::Ninguno(), CColor color2 = CColor::Ninguno());
    void PaintWindow(CGFXDrawContext& dc) override;
    int ImagenEstado() const;
};

// Image by state: 2 when the pointer is over it, else 0.
class CBotonImagen : public CBotonSonidoJuego {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              CColor color = CColor::Ninguno(), CColor color2 = CColor::Ninguno());
    void PaintWindow(CGFXDrawContext& dc) override;
};

// A check box: image 2 in the check state, else 0.
class CBotonCasilla : public CBotonSonidoJuego {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              CColor color = CColor::Ninguno(), CColor color2 = CColor::Ninguno());
    void PaintWindow(CGFXDrawContext& dc) override;
};

// A sound button that repeats its click while held: the first repeat 325 ms
// after the press, nine more 50 ms apart, then one every 25 ms.
class CBotonRepeticion : public CBotonSonidoJuego {
public:
    static constexpr uint32_t kTimerRepeticion = 101;
    static constexpr uint32_t kPeriodoRepeticion_ms = 25;
    static constexpr int16_t kCuentaInicial = 30;

    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    int16_t GetCuenta() const { return m_nCuenta; }

protected:
    int16_t m_nCuenta = 0;
};

// The auto-repeat image button (image 2 when the pointer is over it, else 0);
// its sounds stay none.
class CBotonImagenRepeticion : public CBotonRepeticion {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              CColor color = CColor::Ninguno(), CColor color2 = CColor::Ninguno());
    void PaintWindow(CGFXDrawContext& dc) override;
};

// Whether the window under the pointer is `ventana` or one of its `opciones` (pointers to windows),
// or lies inside one of them: the engine keeps no pointer position of its own.
template <class Opciones>
bool EncimaDeVentanaOOpciones(const CRORIridow& ventana, const Opciones& opciones)
{
    const CRORIridow* encima = CGFXSistema::Encima();
    if (!encima)
        return false;
    if (encima->IsDescendantOf(&ventana))
        return true;
    for (const auto* o : opciones)
        if (encima->IsDescendantOf(o))
            return true;
    return false;
}

// The mouse handlers a shaped button shares: the pointer's entry, a left press and a left double
// click reach the engine's button only where the button's shape lies under the point (EnForma).
class CBotonConForma : public CGFXButtonControl {
public:
    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLDblClick(const CPunto& pt, uint32_t teclas) override;

protected:
    virtual bool EnForma(const CPunto& pt) = 0;
};

// A button that reacts only on the pixels of its mask (value 255).
class CBotonSilueta : public CBotonConForma {
public:
    void GFXEvMouseMove(const CPunto& pt, uint32_t teclas) override;
    // True when the mask (the image when there is none) has 255 under the point.
    virtual bool Dentro(const CPunto& pt) const;

protected:
    bool EnForma(const CPunto& pt) override { return Dentro(pt); }
};

// A button drawn as a picture through a frame mask, with an optional filled
// rectangle and the caption over it.
class CBotonImagenes : public CGFXButtonControl {
public:
    CBotonImagenes();
    void PonerImagenes(CGFXSurface* normal, CGFXSurface* pulsada)
    {
        m_pNormal = normal;
        m_pPulsada = pulsada;
    }
    void PonerRelleno(const CRectangulo& rc) { m_rcRelleno = rc; }
    void PonerTamano(uint8_t grande) { m_bTamano = grande ? 1 : 0; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface* m_pNormal = nullptr;
    CGFXSurface* m_pPulsada = nullptr;
    CRectangulo m_rcRelleno;
    uint8_t m_bTamano = 0;
};

// The skinned scroll bar of every list screen.
class CScrollBarKlb : public CGFXScrollBarControl {
public:
    ~CScrollBarKlb() override;
    int Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id);

private:
    CGFXSurface m_FlechaArribaOn, m_FlechaArribaOff, m_FlechaArribaAlfa;
    CGFXSurface m_FlechaAbajoOn, m_FlechaAbajoOff, m_FlechaAbajoAlfa;
    CGFXSurface m_PulgarArriba, m_PulgarAbajo, m_PulgarCentro;
};

// The PARAM. and CALIF. pair of the player lists: the rows show the players' parameters or their
// rating as the current manager's display option says, and the pair sets that option.
class CParVistaFilas {
public:
    static constexpr const char* kBotonesGenerales = "Graficos\\botones\\General\\bot";

    // Both buttons at their rectangles with the button pictures `raiz`_on / _off (and their alpha
    // masks), white captions in `fuente` (the button's own face when null), the one the option
    // names checked. A rectangle larger than the pictures shrinks to them from its top left.
    void Crear(CRORIridow* padre, const CRectangulo& rcParametros, const CRectangulo& rcCalificacion,
               uint32_t idParametros, uint32_t idCalificacion, const char* raiz = kBotonesGenerales,
               const char* fuente = "helncb12");
    // The option and both marks (the caller repaints its rows).
    void Poner(bool parametros);
    // A click on either button sets the option it names (true); another control changes nothing.
    bool Elegir(const CRORIridow* control);
    // The same, repainting the rows that show the option.
    template <class Filas>
    bool Elegir(const CRORIridow* control, Filas& filas)
    {
        if (!Elegir(control))
            return false;
        for (auto& f : filas)
            f.Invalidate();
        return true;
    }
    // The current manager's option: parameters (true) or rating.
    static bool Parametros();
    // The option and the marks of a pair of buttons of the screen's own kind.
    static void Poner(bool parametros, CGFXButtonControl& botonParametros, CGFXButtonControl& botonCalificacion);
    // The marks from the current option, not repainted (the buttons being created).
    static void Marcar(CGFXButtonControl& botonParametros, CGFXButtonControl& botonCalificacion);

    CBotonOpcion m_Parametros, m_Calificacion;

private:
    CGFXSurface m_On, m_OnAlfa, m_Off, m_OffAlfa;
};
