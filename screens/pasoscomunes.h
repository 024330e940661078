// Small steps that the screens share.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/fabricapantallas.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/tipos.h"
#include "platform/lienzo/lista.h"

class CBotonKlb;
class CCompeticion;
class CEquipo;
class CKlbGFXDialogListas;
class CScrollBarKlb;
class CGFXScrollBarControl;
class CKlbGFXDialog;
class CJugador;
class CGFXDrawContext;
class CGFXFontInfo;
class CGFXSurface;
class CRORIridow;

// The screen factory's maker of a screen class: a new screen of that class.
template <class Pantalla>
CKlbGFXDialog* CrearPantallaDe()
{
    return NuevoObjeto<Pantalla>();
}

// Puts the maker of each screen class into the screen factory under the class's id (`kIdPantalla`).
template <class... Pantallas>
void InstalarPantallas()
{
    (FabricaPantallas::SetCreadorPantalla(Pantallas::kIdPantalla, &CrearPantallaDe<Pantallas>), ...);
}

// The game's club of a club id, or none for id 0 or without the club list.
CEquipo* ClubPorId(uint32_t id);
// The game's competition of a competition id (an id, never a place in the list), or none.
CCompeticion* CompeticionPorId(int32_t id);

// The competition the club plays in (its league), or none without a club or a competition list.
CCompeticion* CompeticionDelClub(const CEquipo* equipo);

// Queues a sound event (an interface sound or a music cue) on the game's sound manager; nothing
// without one.
void SonidoPantalla(int evento);

// Whether a player has a contract offer of his own or a club for next season: his row shows the money
// icon.
bool JugadorConOfertas(const CJugador& j);
// A player row's money icon, `icono` over `alfa` (drawn plain without it) at (x, 1), when he has offers.
void DibujarIconoOfertas(CGFXDrawContext& dc, const CJugador& j, const CGFXSurface& icono, const CGFXSurface& alfa,
                         int x);

// A picture at (x, y), through its mask where the mask stands; nothing without the picture (null or
// not loaded).
void DibujarSiHay(CGFXDrawContext& dc, const CGFXSurface* img, const CGFXSurface* mascara, int x, int y);

// A popup's background: its picture at the corner, or `color` over `rc` where the picture did not load.
void DibujarFondo(CGFXDrawContext& dc, const CGFXSurface& fondo, const CRectangulo& rc, CColor color);

// The first of `fuentes`, from the widest, in which the text (null: empty) fits `ancho` pixels; Micro8,
// the smallest face, where none does.
const char* FuenteQueCabeOMicro(std::initializer_list<const char*> fuentes, const char* texto, int ancho);
// The same for a list that shows its texts in one face: the first in which every one of them fits.
const char* FuenteQueCabenOMicro(std::initializer_list<const char*> fuentes, const std::vector<const char*>& textos,
                                 int ancho);

// The text (null: empty) as it fits `ancho` pixels in `fuente`: whole where it fits, else shortened
// by whole characters from its end, the spaces before the cut dropped, with "..." after it; empty
// where not even the dots fit.
std::string TextoQueCabe(const char* texto, const CGFXFontInfo& fuente, int ancho);

// A list's texts in one face: the face FuenteQueCabenOMicro picks, and each text as it fits there
// (TextoQueCabe), so that a text too long even for Micro8 is shortened instead of running past.
struct STextosEnUnaFuente {
    const char* fuente = "Micro8";
    std::vector<std::string> textos;
};
STextosEnUnaFuente TextosQueCabenOMicro(std::initializer_list<const char*> fuentes,
                                        const std::vector<const char*>& textos, int ancho);
// The same with no face below the last of `fuentes`: the first in which every text fits, else the
// last, where a text that does not fit is shortened with its dots (for names a list must keep
// legible rather than whole).
STextosEnUnaFuente TextosQueCabenOCortados(std::initializer_list<const char*> fuentes,
                                           const std::vector<const char*>& textos, int ancho);

// A player row's name on its line (y 1 to 17) from x `x0` to `x1`, left-aligned, in the first of
// `caras` it fits (shortened with its dots only where none holds it), in the ink already set.
void DibujarNombreFila(CGFXDrawContext& dc, const char* nombre, int x0, int x1,
                       std::initializer_list<const char*> caras = {"helncb12", "helncb10", "helncr10"});

// A list screen's first list shown from the row its scroll bar stands at, what the bar's moves do;
// nothing while the bar is not made.
void SeguirBarraLista(CKlbGFXDialogListas& pantalla, CScrollBarKlb& barra);

// A vertical scroll bar brought to the width of its arrows' pictures, its right edge kept: the
// arrows and the thumb then fill the bar instead of leaving a strip of its ground beside them. A bar
// no wider than its arrows, or whose arrows have no picture, stays as it is.
void BarraAlAnchoDeSusFlechas(CGFXScrollBarControl& barra);

// The ids in rising order, each once.
CLista<uint32_t> IdsSinRepetir(std::vector<uint32_t> ids);

// A whole number in `color`, filling `rc` (centred).
void DibujarNumero(CGFXDrawContext& dc, int valor, CColor color, const CRectangulo& rc);

// The picture, or none where it did not load: what a control takes as an optional mask or image.
CGFXSurface* SiHay(CGFXSurface& imagen);

// The four pictures of a button: `raiz` followed by "_on.bmp", "_off.bmp", "_on_alpha.bmp" and
// "_off_alpha.bmp", in the display's depth.
void CargarImagenesBoton(const char* raiz, CGFXSurface& on, CGFXSurface& off, CGFXSurface& onAlfa,
                         CGFXSurface& offAlfa);

// Gives a button its resting picture `off` (image 0) and its pressed or checked picture `on` (image 2,
// and image 3 as well with `tambienImagen3`), each with its mask (none: null). A picture that did not
// load leaves its images as they were.
void PonerImagenesBoton(CRORIridow& boton, CGFXSurface& off, CGFXSurface* offAlfa, CGFXSurface& on,
                        CGFXSurface* onAlfa, bool tambienImagen3 = false);

// Moves the mark of a drop-down of views, whose options are `idPrimera` + the view, from the view it
// marked (none where `anterior` is negative) to `vista`.
void MarcarVista(CBotonKlb& selector, int idPrimera, int anterior, int vista);

// A list's rows are 17 pixels high, one every 18 pixels: row `i` of a list whose first row has its
// top-left corner at (x, y) and whose rows are `ancho` wide, made as a list row (style 0x20800, no
// text of its own) with id `id`. Gives the row's Create result.
template <class Fila>
int CrearFilaLista(Fila& fila, CRORIridow* padre, int x, int y, int ancho, int i, uint32_t id)
{
    const int arriba = y + 18 * i;
    return fila.Create(padre, CRectangulo(x, arriba, x + ancho, arriba + 17), "", 0x20800, id);
}

// Loads the eight row frames of a list as PonerMarcoFila takes them from `rutas`: the on and off pictures
// of the top, the centre and the bottom row, then the top and the bottom masks, each mask brought to
// `factorMascaras` (of 256) where that is given.
void CargarMarcosFila(CGFXSurface* marcos, const char* const* rutas, int factorMascaras = 0);

// Gives row `i` of a list of `filas` rows its frame from `marcos`, the on and off pictures of the top,
// the centre and the bottom row in that order: the first row takes the top pair with `mascaraArriba`,
// the last the bottom pair with `mascaraAbajo`, the others the centre pair with no mask. The on picture
// is the pressed image (2), the off picture the resting one (0) and, with `tambienInactiva`, the
// disabled one (4). A picture that did not load leaves its images as they were.
void PonerMarcoFila(CRORIridow& fila, int i, int filas, CGFXSurface* marcos, CGFXSurface* mascaraArriba,
                    CGFXSurface* mascaraAbajo, bool tambienInactiva);

// The column heads over a transfer list's player rows, white, at y 75 to 88: the name (left-aligned)
// and the heads EN, VE, RE, AG, CA, MO, EF, ME, ROL and DEM (centred), each between the two x that
// `columnas` gives it in that order. A head too wide for its column in a longer language takes the
// condensed face.
void DibujarCabecerasAtributos(CGFXDrawContext& dc, const int (&columnas)[11][2]);

// The entry of `tabla` whose id `campo` is `id` (a competition's, a cup's), or null.
template <class T, std::size_t N>
const T* EntradaPorId(const T (&tabla)[N], int32_t T::*campo, int32_t id)
{
    for (const T& e : tabla)
        if (e.*campo == id)
            return &e;
    return nullptr;
}

// Closes the controls in the order given, as a screen's destructor does with its own; an array (or
// any range) of controls closes its elements in turn, an array of arrays row by row.
template <class C>
void CerrarControl(C& control)
{
    if constexpr (requires { control.Close(); }) {
        control.Close();
    } else {
        for (auto& elemento : control)
            CerrarControl(elemento);
    }
}

template <class... C>
void CerrarControles(C&... controles)
{
    (CerrarControl(controles), ...);
}
