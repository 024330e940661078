// Fuzz entry points of the engine's own files: the 3D assets in their container
// (skeletons, animations, skinned meshes, models, scene maps and head gestures),
// the goal clips' AVI files, ".pal" palettes and the help pages' HTML.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "comun.h"
#include "objetivos.h"

#include "app/ventanaayuda.h"

#include "platform/lienzo/3d/animacion.h"
#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/mapa.h"
#include "platform/lienzo/3d/modelo.h"
#include "platform/lienzo/gfx/explorador.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/paleta.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/avi.h"
#include "tests/comun/activos3d_muestra.h"
#include "tests/comun/activos3d_usos.h"

namespace fuzzklb {

namespace {

enum ETipoActivoFuzz { kActEsqueleto, kActAnimacion, kActMalla, kActModelo, kActMapa, kActGestos, kNumActivosFuzz };

// The skeleton every animation and mesh of the target is posed on.
const CEsqHum& EsqueletoCompartidoFuzz()
{
    static CEsqHum* e = [] {
        auto* x = new CEsqHum;
        FUZZ_EXIGIR(muestras3d::Esqueleto(*x));
        return x;
    }();
    return *e;
}

std::vector<uint8_t> ConTipoActivo(uint8_t tipo, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> v = {tipo};
    v.insert(v.end(), bytes.begin(), bytes.end());
    return v;
}

constexpr const char* kRutaAviFuzz = "fuzz\\clip.avi";
constexpr const char* kRutaPaletaFuzz = "fuzz\\colores.pal";

}  // namespace

// An asset a reader accepts keeps what the engine relies on, and every use of
// it stays in bounds.
void ProbarActivos3D(const uint8_t* datos, size_t tamano)
{
    const int tipo = Elegir(datos, tamano, kNumActivosFuzz);
    // An exact copy, so that a read past the asset shows.
    std::vector<uint8_t> d(datos, datos + tamano);
    d.shrink_to_fit();
    muestras3d::SUsoActivo uso;
    switch (tipo) {
    case kActEsqueleto: uso = muestras3d::UsarEsqueleto(d); break;
    case kActAnimacion: uso = muestras3d::UsarAnimacion(d, EsqueletoCompartidoFuzz()); break;
    case kActMalla: uso = muestras3d::UsarMalla(d, EsqueletoCompartidoFuzz()); break;
    case kActModelo: uso = muestras3d::UsarModelo(d); break;
    case kActMapa: uso = muestras3d::UsarMapa(d); break;
    default: uso = muestras3d::UsarGestos(d); break;
    }
    if (!uso.fallo.empty())
        std::fprintf(stderr, "3D asset of kind %d: %s\n", tipo, uso.fallo.c_str());
    FUZZ_EXIGIR(uso.fallo.empty());
}

void SemillasActivos3D(CSemillas& semillas)
{
    CEsqHum e;
    FUZZ_EXIGIR(muestras3d::Esqueleto(e));
    const std::vector<uint8_t> activos[kNumActivosFuzz] = {
        muestras3d::EsqueletoL3D(e), muestras3d::AnimacionL3D(e), muestras3d::MallaL3D(),
        muestras3d::ModeloL3D(),     muestras3d::MapaL3D(),       muestras3d::GestosL3D(),
    };
    for (int tipo = 0; tipo < kNumActivosFuzz; ++tipo) {
        FUZZ_EXIGIR(!activos[tipo].empty());
        semillas.push_back(ConTipoActivo(static_cast<uint8_t>(tipo), activos[tipo]));
    }
}

// A clip the reader opens has a size it can decode and frames that decode
// to exactly that many pixels.
void ProbarVideoAvi(const uint8_t* datos, size_t tamano)
{
    EscribirFicheroJuego(kRutaAviFuzz, datos, tamano);
    CAviLectura avi;
    if (!avi.Abre(kRutaAviFuzz))
        return;
    FUZZ_EXIGIR(avi.Frames() >= 0);
    FUZZ_EXIGIR(avi.Ancho() >= 1 && avi.Ancho() <= 4096 && avi.Alto() >= 1 && avi.Alto() <= 4096);
    std::vector<uint32_t> argb;
    for (int i = 0; i < avi.Frames() && i < 8; ++i)
        if (avi.Frame(i, argb))
            FUZZ_EXIGIR(argb.size() == static_cast<size_t>(avi.Ancho()) * static_cast<size_t>(avi.Alto()));
    FUZZ_EXIGIR(!avi.Frame(-1, argb) && !avi.Frame(avi.Frames(), argb));
}

void SemillasVideoAvi(CSemillas& semillas)
{
    // Two frames of a small clip, in full frames and in pictures.
    for (uint32_t compresor : {CAviOut::kDIB, CAviOut::kMJPG}) {
        std::vector<uint32_t> argb(8 * 6);
        {
            CAviOut out;
            FUZZ_EXIGIR(out.Init(8, 6, 32, "fuzz\\semilla.avi", compresor) == 0 && out.InitSave() == 0);
            for (uint32_t k = 0; k < 2; ++k) {
                for (size_t i = 0; i < argb.size(); ++i)
                    argb[i] = 0xFF000000u | static_cast<uint32_t>(i * 5 + k * 40) << 8;
                FUZZ_EXIGIR(out.CopyStreamData(argb.data(), 8) == 0);
            }
            FUZZ_EXIGIR(out.Close() == 0);
        }
        semillas.push_back(LeerFicheroJuego("fuzz\\semilla.avi"));
        BorrarFicheroJuego("fuzz\\semilla.avi");
    }
}

// A palette read or refused keeps 256 entries that fade and show in order.
void ProbarPaletas(const uint8_t* datos, size_t tamano)
{
    EscribirFicheroJuego(kRutaPaletaFuzz, datos, tamano);
    CGFXPalette p;
    const bool leida = p.Load(kRutaPaletaFuzz);
    // A palette needs a whole triple for every entry.
    FUZZ_EXIGIR(leida == (tamano >= 768));
    if (leida)
        for (int i = 0; i < 256; ++i) {
            const CColor c = p.Get(i);
            FUZZ_EXIGIR(c == CColor(datos[3 * i], datos[3 * i + 1], datos[3 * i + 2]));
        }
    p.Darken(256);
    FUZZ_EXIGIR(p.Get(7) == CColor(0, 0, 0));
    p.Lighten(128);
    p.Restore();
    FUZZ_EXIGIR(p.Get(200) == p.GetBase(200));
    CGFXSurface s;
    if (s.Create(4, 4, 8))
        p.Apply(s);
}

void SemillasPaletas(CSemillas& semillas)
{
    std::vector<uint8_t> rampa(768);
    for (size_t i = 0; i < rampa.size(); ++i)
        rampa[i] = static_cast<uint8_t>(i / 3);
    semillas.push_back(rampa);
}

// A help page of any bytes that the game takes for a page lays out, draws, scrolls and gives its
// text.
void ProbarAyudaHtml(const uint8_t* datos, size_t tamano)
{
    static const CRectangulo kRectRaiz(0, 0, 160, 120);
    static const CRectangulo kRectDibujo(0, 0, 48, 40);
    struct SVistaAyudaFuzz {
        CRORIridow raiz;
        CGFXExplorer vista;
        SVistaAyudaFuzz()
        {
            GFXIniciarPruebas();
            // A small view: every path of the layout and the drawing is reached all the same, and
            // each input fills far fewer pixels. The root has no background of its own to fill
            // under the view's.
            FUZZ_EXIGIR(raiz.Create(nullptr, kRectRaiz, "", 0, 1, CColor::Ninguno(), CColor::Ninguno()));
            FUZZ_EXIGIR(vista.Create(&raiz, CRectangulo(4, 4, 156, 116), "", 0, 2, CColor::Ninguno(),
                                     CColor(255, 255, 255)));
        }
    };
    static SVistaAyudaFuzz* v = new SVistaAyudaFuzz;
    const std::string html(reinterpret_cast<const char*>(datos), tamano);
    // The game lays out only a whole page (no control bytes but white space, the closing tag last)
    // and shows a message page of its own for any other: such bytes never reach the view.
    if (!PaginaAyudaEntera(html))
        return;
    // The page laid out once, at the smallest or the largest text size (by the input's length):
    // the size is set while the view holds no page, which lays nothing out.
    v->vista.SetFontSize(tamano % 2 ? 7 : 1);
    FUZZ_EXIGIR(v->vista.SetHtmlTexto(html.c_str(), "fuzz\\"));
    FUZZ_EXIGIR(v->vista.GetAltoPagina() >= 0);
    v->vista.GetTextoPlano();
    v->vista.Desplazar(1000000);
    FUZZ_EXIGIR(v->vista.GetDesplazamiento() >= 0);
    v->vista.Desplazar(-2000000);
    FUZZ_EXIGIR(v->vista.GetDesplazamiento() == 0);
    // A corner of the view's part of the screen, drawn as the window system draws it: every box
    // of the page meets the drawing's steps and clipping (the page's texts were gathered above
    // without a picture), and only what falls in the corner is rasterised.
    CGFXSistema::RepintarYa(kRectDibujo);
    // The page let go now, and the lines the fonts kept of it forgotten, so that an input frees
    // what it allocates (a third of the inputs did not, for the fonts' new lines, and the leak
    // check after each input ran them again), each input renders its own lines (fonts keeping
    // them ended runs some hundreds of features lower) and the next one's size is set over an
    // empty view.
    v->vista.SetHtmlTexto("", "fuzz\\");
    GFXOlvidarLineasFuentes();
}

void SemillasAyudaHtml(CSemillas& semillas)
{
    const std::string paginas[] = {
        "<html><head><title>Ayuda</title><style>.x{color:#ff0000}</style></head><body><h1>T\xC3\x8DTULO</h1>"
        "<p class=x>Uno <b>dos</b> <a href=\"b.htm\">tres</a></p><ul><li>cuatro</li></ul>"
        "<table border=1><tr><td>5</td><td colspan=2>6</td></tr></table><img src=\"foto.gif\"></body></html>",
        "<html><body><p>Espa\xF1" "a</p><ol><li>uno<li>dos</ol><pre>  x\n  y</pre></body></html>\n",
    };
    for (const std::string& p : paginas)
        semillas.emplace_back(p.begin(), p.end());
}

}  // namespace fuzzklb
