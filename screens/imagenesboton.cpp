// The four pictures of a kind of button.
#include "screens/imagenesboton.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/botones.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/pasoscomunes.h"

// Loads button and panel pictures from a common path root plus fixed suffixes, and hands them to
// the buttons. Pictures are made in the display's depth, masks through CreateAlpha. In
// CImagenesBoton a load comes first, then Estrechar if needed, then Poner, PonerOVaciar or
// CrearFila, and Liberar at the end.
void CargarConMascara(CGFXSurface& imagen, CGFXSurface& mascara, const char* raiz)
{
    const std::string r = raiz;
    imagen.Create((r + ".bmp").c_str(), 0, -1, GFXGetDepth());
    mascara.CreateAlpha((r + "_alpha.bmp").c_str());
}

void CargarOnOffConMascara(CGFXSurface& on, CGFXSurface& off, CGFXSurface& mascara, const char* raiz)
{
    const std::string r = raiz;
    const int prof = GFXGetDepth();
    on.Create((r + "_on.bmp").c_str(), 0, -1, prof);
    off.Create((r + "_off.bmp").c_str(), 0, -1, prof);
    mascara.CreateAlpha((r + "_alpha.bmp").c_str());
}

void CargarImagenes(CGFXSurface* imagenes, const char* const* rutas, int n, std::initializer_list<int> mascaras)
{
    const int prof = GFXGetDepth();
    for (int i = 0; i < n; ++i) {
        // The rest of the list is matched by index, so with masks {1, 3} entries 1 and 3 load as
        // masks and the others as pictures.
        if (std::find(mascaras.begin(), mascaras.end(), i) != mascaras.end())
            imagenes[i].CreateAlpha(rutas[i]);
        else
            imagenes[i].Create(rutas[i], 0, -1, prof);
    }
}

CTamano TamanoDe(const CGFXSurface& imagen, CTamano sinImagen)
{
    return imagen.IsEmpty() ? sinImagen : imagen.Size();
}

void CImagenesBoton::Estrechar(int ancho)
{
    // The masks are narrowed along with their pictures, so that each pair keeps the same width.
    EstrecharPlacas({&m_On, &m_Off, &m_OnAlfa, &m_OffAlfa}, ancho);
}

void CImagenesBoton::Cargar(const char* raiz)
{
    CargarImagenesBoton(raiz, m_On, m_Off, m_OnAlfa, m_OffAlfa);
}

void CImagenesBoton::CargarSinMascaras(const char* raiz)
{
    // The masks are not touched here, so they are empty only if nothing loaded them earlier.
    const int prof = GFXGetDepth();
    const std::string r = raiz;
    m_On.Create((r + "_on.bmp").c_str(), 0, -1, prof);
    m_Off.Create((r + "_off.bmp").c_str(), 0, -1, prof);
}

void CImagenesBoton::Poner(CRORIridow& boton, bool tambienImagen3)
{
    PonerImagenesBoton(boton, m_Off, SiHay(m_OffAlfa), m_On, SiHay(m_OnAlfa), tambienImagen3);
}

void CImagenesBoton::PonerOVaciar(CRORIridow& boton)
{
    // Both calls are made unconditionally, and a picture that did not load is passed as null,
    // which is what empties the image.
    boton.SetImage(SiHay(m_Off), SiHay(m_OffAlfa), 0);
    boton.SetImage(SiHay(m_On), SiHay(m_OnAlfa), 2);
}

void CImagenesBoton::CrearFila(CRORIridow* padre, std::initializer_list<CBotonDeFila> botones, int y, CTamano tam,
                               CColor color, CColor encima, const char* fuente)
{
    for (const CBotonDeFila& b : botones) {
        // The window is made before its font and pictures are set. Each entry needs a valid button
        // pointer, and without a font name the button keeps the face Crear gave it.
        b.boton->Crear(padre, CRectangulo(CPunto(b.x, y), tam), b.texto, 0x800, b.id, color, encima);
        if (fuente)
            b.boton->SetFont(fuente, false);
        Poner(*b.boton, true);
    }
}

void CImagenesBoton::Liberar()
{
    m_OffAlfa.Destroy();
    m_OnAlfa.Destroy();
    m_Off.Destroy();
    m_On.Destroy();
}
