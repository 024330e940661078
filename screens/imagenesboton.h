// The four pictures a screen keeps for one kind of button, loaded and given to its buttons together.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "app/botones.h"
#include "platform/lienzo/gfx/superficie.h"

class CBotonImagen;
class CRORIridow;

// A button of a row that a dialog lays at one height: the button, its left edge, its text and its
// command.
struct CBotonDeFila {
    CBotonImagen* boton;
    int x;
    const char* texto;
    uint32_t id;
};

// Loads `raiz` followed by ".bmp" into `imagen`, in the display's depth, and `raiz` followed by
// "_alpha.bmp" into `mascara`, its mask.
void CargarConMascara(CGFXSurface& imagen, CGFXSurface& mascara, const char* raiz);
// Loads `raiz` followed by "_on.bmp" and "_off.bmp" into `on` and `off`, in the display's depth, and
// `raiz` followed by "_alpha.bmp" into `mascara`, the mask the two share.
void CargarOnOffConMascara(CGFXSurface& on, CGFXSurface& off, CGFXSurface& mascara, const char* raiz);

// Loads each picture of `rutas` into the place of `imagenes` of the same index: as a mask where the
// index is one of `mascaras`, else in the display's depth.
void CargarImagenes(CGFXSurface* imagenes, const char* const* rutas, int n, std::initializer_list<int> mascaras);
template <std::size_t N>
void CargarImagenes(CGFXSurface (&imagenes)[N], const char* const (&rutas)[N], std::initializer_list<int> mascaras)
{
    CargarImagenes(imagenes, rutas, static_cast<int>(N), mascaras);
}

// The size of a picture, or `sinImagen` where it did not load: what a control drawn with it takes.
CTamano TamanoDe(const CGFXSurface& imagen, CTamano sinImagen);

struct CImagenesBoton {
    CGFXSurface m_On;       // pressed or checked
    CGFXSurface m_Off;      // resting
    CGFXSurface m_OnAlfa;   // the masks of the two, empty where the file is missing
    CGFXSurface m_OffAlfa;

    // Loads `raiz` followed by "_on.bmp", "_off.bmp", "_on_alpha.bmp" and "_off_alpha.bmp", the pictures
    // in the display's depth.
    void Cargar(const char* raiz);
    // Loads only the two pictures, for a button drawn without masks: the masks stay empty.
    void CargarSinMascaras(const char* raiz);
    // Gives `boton` the resting picture as image 0 and the pressed one as image 2 (and 3 as well with
    // `tambienImagen3`), each with its mask where the mask loaded. A picture that did not load leaves
    // its images as they were.
    void Poner(CRORIridow& boton, bool tambienImagen3 = false);
    // The same images 0 and 2, whether the pictures loaded or not: one that did not load leaves its
    // image empty.
    void PonerOVaciar(CRORIridow& boton);
    // Makes each button of `botones` on `padre`, `tam` big at (x, y), its text centred in `color`
    // (`encima` under the pointer) and in `fuente` where one is given, and gives it these pictures as
    // Poner does, image 3 as well.
    void CrearFila(CRORIridow* padre, std::initializer_list<CBotonDeFila> botones, int y, CTamano tam, CColor color,
                   CColor encima = CColor::Ninguno(), const char* fuente = nullptr);
    // Narrows the four pictures to `ancho` pixels as EstrecharPlaca does.
    void Estrechar(int ancho);
    // Releases the four pictures.
    void Liberar();
};
