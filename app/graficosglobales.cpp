// The global widget pictures with their load and release, the line and star painters, and the shared small windows.
#include "app/graficosglobales.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/listaequipos.h"
#include "core/paises.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"

// Index 0 holds the picture numbered 1 of each size and index 1 the one numbered 2; the Alpha
// array keeps the mask for the picture at the same index. The light stars reuse the mask files of
// the dark ones, but in surfaces of their own, so each set is loaded and destroyed separately.
CGFXSurface g_EstrellaMiniNegra[2];
CGFXSurface g_EstrellaMiniNegraAlpha[2];
CGFXSurface g_EstrellaGrandeNegra[2];
CGFXSurface g_EstrellaGrandeNegraAlpha[2];
CGFXSurface g_EstrellaMiniClara[2];
CGFXSurface g_EstrellaMiniClaraAlpha[2];
CGFXSurface g_EstrellaGrandeClara[2];
CGFXSurface g_EstrellaGrandeClaraAlpha[2];
// Index 0 to 17 stands for the files camrol01 to camrol18, one less than the file's number;
// g_aIncidencia has no such shift, its index being the number in the file name.
CGFXSurface g_aRolCampo[18];
CGFXSurface g_aIncidencia[11];
CGFXSurface g_aPie[3];
CGFXSurface g_aPieAlpha[3];
CGFXSurface g_aMarcoBoton[4];
// Indexed by the design's number less one. Numbers without an on/off pair keep their slot, which
// stays empty, so design numbers and indexes never drift apart.
CGFXSurface g_aBarraOn[kNumBarras];
CGFXSurface g_aBarraOff[kNumBarras];
CGFXSurface g_aBarraAlpha[kNumBarras];
CGFXSurface g_BarraTroOn, g_BarraTroOff, g_BarraTamOn, g_BarraTamOff, g_BarraHOn, g_BarraHOff, g_BarraHAlpha,
    g_BarraH2On, g_BarraH2Off;

namespace {

// Pictures are loaded at the depth GFXGetDepth reports, masks through CreateAlpha. Both pass on
// whether the load worked, though only the dark stars' result is looked at.
bool GlobalesCargar(CGFXSurface& s, const char* ruta) { return s.Create(ruta, 0, -1, GFXGetDepth()); }
bool GlobalesCargarAlfa(CGFXSurface& s, const char* ruta) { return s.CreateAlpha(ruta); }

// The header designs with an on/off pair, and those that also have a mask.
bool GlobalesBarraConPar(int n)
{
    // The gaps are 31 to 34, 37 to 40, 42, 46 and 47: CargarBarras skips these numbers without
    // trying to open a file.
    return (n >= 1 && n <= 30) || n == 35 || n == 36 || n == 41 || n == 43 || n == 44 || n == 45 || (n >= 48 && n <= 60);
}
bool GlobalesBarraConMascara(int n)
{
    // Each number here also passes GlobalesBarraConPar. That must stay so, because CargarBarras
    // asks about the mask only after the pair test, and a number added here alone would load
    // nothing.
    for (int m : {1, 6, 16, 21, 23, 26, 27, 29, 30, 35, 41, 43, 44, 48, 52, 53, 58, 59, 60})
        if (m == n)
            return true;
    return false;
}

// One table drives both CargarBarras and LiberarBarras, so a bar added to it is loaded and
// released with no other change. `mascara` picks the loader: a mask goes through CreateAlpha, a
// picture through Create.
struct GlobalesBarraSuelta {
    CGFXSurface* sup;
    const char* nombre;
    bool mascara;
};
const GlobalesBarraSuelta kGlobalesBarrasSueltas[] = {
    {&g_BarraTroOn, "barr_tro_on.bmp", false}, {&g_BarraTroOff, "barr_tro_off.bmp", false},
    {&g_BarraTamOn, "barr_tam_on.bmp", false}, {&g_BarraTamOff, "barr_tam_off.bmp", false},
    {&g_BarraHOn, "barr_h_on.bmp", false},     {&g_BarraHOff, "barr_h_off.bmp", false},
    {&g_BarraHAlpha, "barr_h_alpha.bmp", true}, {&g_BarraH2On, "barr_h2_on.bmp", false},
    {&g_BarraH2Off, "barr_h2_off.bmp", false},
};

}  // namespace

// The results of the loads are dropped, so a bar that fails to load does not stop the rest and is
// not reported to the caller.
void CargarBarras()
{
    char ruta[128];
    for (int n = 1; n <= kNumBarras; ++n) {
        if (!GlobalesBarraConPar(n))
            continue;
        // The file's number always has at least two digits: design 7 is read from barr_07_on.bmp
        // and kept at index 6.
        std::snprintf(ruta, sizeof(ruta), "Graficos\\botones\\Barras\\barr_%02d_on.bmp", n);
        GlobalesCargar(g_aBarraOn[n - 1], ruta);
        std::snprintf(ruta, sizeof(ruta), "Graficos\\botones\\Barras\\barr_%02d_off.bmp", n);
        GlobalesCargar(g_aBarraOff[n - 1], ruta);
        if (GlobalesBarraConMascara(n)) {
            std::snprintf(ruta, sizeof(ruta), "Graficos\\botones\\Barras\\barr_%02d_alpha.bmp", n);
            GlobalesCargarAlfa(g_aBarraAlpha[n - 1], ruta);
        }
    }
    for (const GlobalesBarraSuelta& b : kGlobalesBarrasSueltas) {
        const std::string r = std::string("Graficos\\botones\\Barras\\") + b.nombre;
        if (b.mascara)
            GlobalesCargarAlfa(*b.sup, r.c_str());
        else
            GlobalesCargar(*b.sup, r.c_str());
    }
}

void LiberarBarras()
{
    // This walks all the slots, those of the numbers without a design included, so Destroy is also
    // called on surfaces that were never loaded.
    for (int i = 0; i < kNumBarras; ++i) {
        g_aBarraOn[i].Destroy();
        g_aBarraOff[i].Destroy();
        g_aBarraAlpha[i].Destroy();
    }
    for (const GlobalesBarraSuelta& b : kGlobalesBarrasSueltas)
        b.sup->Destroy();
}

// Returns 1 when the eight dark star surfaces (four pictures and four masks) loaded, else 0. A
// failure among the light stars, roles, incidents, feet or bars does not change the answer, and a
// 0 does not undo what was loaded.
int CargarGraficosGlobales()
{
    bool estrellas = true;
    const char* kEstrellas = "Graficos\\Estrellas\\";
    auto est = [&](CGFXSurface& s, const char* nombre, bool alfa) {
        const std::string r = std::string(kEstrellas) + nombre;
        return alfa ? GlobalesCargarAlfa(s, r.c_str()) : GlobalesCargar(s, r.c_str());
    };
    // `&=` does not short-circuit as `&&` would, so every star is still tried after one has
    // failed.
    estrellas &= est(g_EstrellaMiniNegra[0], "estrella_mini1_negra.bmp", false);
    estrellas &= est(g_EstrellaMiniNegra[1], "estrella_mini2_negra.bmp", false);
    estrellas &= est(g_EstrellaMiniNegraAlpha[0], "estrella_mini1_alpha.bmp", true);
    estrellas &= est(g_EstrellaMiniNegraAlpha[1], "estrella_mini2_alpha.bmp", true);
    estrellas &= est(g_EstrellaGrandeNegra[0], "estrella_big1_negra.bmp", false);
    estrellas &= est(g_EstrellaGrandeNegra[1], "estrella_big2_negra.bmp", false);
    estrellas &= est(g_EstrellaGrandeNegraAlpha[0], "estrella_big1_alpha.bmp", true);
    estrellas &= est(g_EstrellaGrandeNegraAlpha[1], "estrella_big2_alpha.bmp", true);
    // From here on the results are ignored: the light stars do not count towards the returned
    // value.
    est(g_EstrellaMiniClara[0], "estrella_mini1_blanca.bmp", false);
    est(g_EstrellaMiniClara[1], "estrella_mini2_blanca.bmp", false);
    est(g_EstrellaMiniClaraAlpha[0], "estrella_mini1_alpha.bmp", true);
    est(g_EstrellaMiniClaraAlpha[1], "estrella_mini2_alpha.bmp", true);
    est(g_EstrellaGrandeClara[0], "estrella_big1_blanca.bmp", false);
    est(g_EstrellaGrandeClara[1], "estrella_big2_blanca.bmp", false);
    est(g_EstrellaGrandeClaraAlpha[0], "estrella_big1_alpha.bmp", true);
    est(g_EstrellaGrandeClaraAlpha[1], "estrella_big2_alpha.bmp", true);
    char ruta[64];
    for (int i = 0; i < 18; ++i) {
        std::snprintf(ruta, sizeof(ruta), "graficos\\camrol%02u.bmp", static_cast<unsigned>(i + 1));
        GlobalesCargar(g_aRolCampo[i], ruta);
    }
    for (int i = 0; i < 11; ++i) {
        std::snprintf(ruta, sizeof(ruta), "graficos\\incidencia%u.bmp", static_cast<unsigned>(i));
        GlobalesCargar(g_aIncidencia[i], ruta);
    }
    // This order fixes the index of g_aPie and g_aPieAlpha: 0 left-footed, 1 right-footed, 2 both.
    // Code that picks a foot picture by index depends on it.
    const char* pies[3] = {"zurdo", "diestro", "ambi"};
    for (int i = 0; i < 3; ++i) {
        GlobalesCargar(g_aPie[i], (std::string("Graficos\\botones\\Otros\\") + pies[i] + ".bmp").c_str());
        GlobalesCargarAlfa(g_aPieAlpha[i], (std::string("Graficos\\botones\\Otros\\") + pies[i] + "_alpha.bmp").c_str());
    }
    CargarBarras();
    return estrellas ? 1 : 0;
}

void LiberarGraficosGlobales()
{
    for (CGFXSurface& s : g_aMarcoBoton)
        s.Destroy();
    // The arrays decay to plain pointers in this list and lose their length, so the two elements
    // are destroyed by index. An array added here must have exactly two.
    for (CGFXSurface* par : {g_EstrellaMiniNegra, g_EstrellaMiniNegraAlpha, g_EstrellaGrandeNegra,
                             g_EstrellaGrandeNegraAlpha, g_EstrellaMiniClara, g_EstrellaMiniClaraAlpha,
                             g_EstrellaGrandeClara, g_EstrellaGrandeClaraAlpha}) {
        par[0].Destroy();
        par[1].Destroy();
    }
    for (CGFXSurface& s : g_aRolCampo)
        s.Destroy();
    for (CGFXSurface& s : g_aIncidencia)
        s.Destroy();
    for (int i = 0; i < 3; ++i) {
        g_aPie[i].Destroy();
        g_aPieAlpha[i].Destroy();
    }
    LiberarBarras();
}

// ---- painters ----------------------------------------------------------------------------------------

void DibujarLineaIdx(CGFXSurface& sup, float x0, float y0, float x1, float y1, uint8_t indice, int lado)
{
    // Each pixel is written as one byte, a palette index, which is only right on an 8-bit surface;
    // at another depth nothing is drawn.
    if (sup.IsEmpty() || sup.Depth() != 8)
        return;
    const float w = static_cast<float>(sup.Width());
    const float h = static_cast<float>(sup.Height());
    // The ends are clamped to 0 and to the full width or height, not to the last pixel. A point
    // may thus lie just past the edge, and the limits on bx and by below keep the writing inside.
    // Clamping an end also changes the slope of a line that leaves the surface.
    auto limitar = [](float v, float maximo) { return v < 0.0f ? 0.0f : (v > maximo ? maximo : v); };
    x0 = limitar(x0, w);
    x1 = limitar(x1, w);
    y0 = limitar(y0, h);
    y1 = limitar(y1, h);
    // The lengths lose their fraction, so a line shorter than one pixel on both axes draws
    // nothing. This also keeps the divisions below away from zero.
    const int dx = static_cast<int>(x1 - x0);
    const int dy = static_cast<int>(y1 - y0);
    if (dx == 0 && dy == 0)
        return;
    float px, py;
    // The longer axis advances one whole pixel per step and the other a fraction, so the line has
    // no gaps. From (0,0) to (10,4), px is 1 and py is 0.4; from (0,0) to (4,10) they swap.
    if (std::abs(dx) >= std::abs(dy)) {
        px = dx > 0 ? 1.0f : -1.0f;
        py = static_cast<float>(dy) / static_cast<float>(std::abs(dx));
    } else {
        py = dy > 0 ? 1.0f : -1.0f;
        px = static_cast<float>(dx) / static_cast<float>(std::abs(dy));
    }
    uint8_t* bits = sup.Lock(nullptr);
    // Rows are found through the pitch, since a row in memory may be longer than the picture's
    // width.
    const int paso = sup.Pitch();
    float x = x0, y = y0;
    // Each step comes one pixel nearer along the main axis, so the loop ends
    // within the larger of |dx| and |dy| steps.
    const int maxPasos = std::max(std::abs(dx), std::abs(dy)) + 1;
    for (int n = 0; n < maxPasos; ++n) {
        // The line stops once less than one pixel is left on both axes, so its end point is not
        // stamped: from x 0 to 10 the stamps start at columns 0 to 9.
        if (static_cast<int>(x1 - x) == 0 && static_cast<int>(y1 - y) == 0)
            break;
        // A square of `lado` pixels is stamped with its top left corner, not its centre, on the
        // point: with lado 3 at (5,5) it covers 5 to 7 on both axes. A thick line therefore grows
        // to the right and downwards. A `lado` of 0 or less paints nothing.
        const int ax = static_cast<int>(x), ay = static_cast<int>(y);
        const int bx = std::min(static_cast<int>(x + static_cast<float>(lado)), sup.Width());
        const int by = std::min(static_cast<int>(y + static_cast<float>(lado)), sup.Height());
        for (int yy = std::max(ay, 0); yy < by; ++yy)
            for (int xx = std::max(ax, 0); xx < bx; ++xx)
                bits[static_cast<size_t>(yy) * static_cast<size_t>(paso) + static_cast<size_t>(xx)] = indice;
        x += px;
        y += py;
    }
    sup.Unlock();
}

int DibujarBarraSegmentos(CGFXDrawContext& dc, const CRectangulo& rc, const CPunto& paso, const CGFXSurface* llena,
                          const CGFXSurface* llenaAlfa, const CGFXSurface* media, const CGFXSurface* mediaAlfa,
                          const CRectangulo& rcTexto, int valor)
{
    // The bar counts in halves, ten points each, and the added 1 lets a value ending in 9 reach
    // the next half. For 75, 76 / 10 gives 7: three full segments and one half, so 4 is returned.
    // 99 gives 10, five full ones; 8 gives none.
    int n = (valor + 1) / 10;
    int dibujadas = 0;
    CRectangulo r = rc;
    // `r` is captured by reference, so each call draws where the loop has moved it. A null picture
    // draws nothing, yet its segment is still counted and its place still skipped.
    auto dibujar = [&dc, &r](const CGFXSurface* img, const CGFXSurface* alfa) {
        if (!img)
            return;
        if (alfa && !alfa->IsEmpty())
            dc.DrawMix(*img, *alfa, r);
        else
            dc.DrawBitmap(*img, r.left, r.top);
    };
    while (n >= 2) {
        dibujar(llena, llenaAlfa);
        ++dibujadas;
        // Moving on after each full segment leaves `r` at the next free place, where the half one
        // goes.
        r = r.Desplazado(paso.x, paso.y);
        n -= 2;
    }
    if (n == 1) {
        dibujar(media, mediaAlfa);
        ++dibujadas;
    }
    // An empty rectangle means the caller wants no number. The text shows `valor` itself, not the
    // rounded count of segments.
    if (rcTexto.left < rcTexto.right && rcTexto.top < rcTexto.bottom) {
        char texto[16];
        std::snprintf(texto, sizeof(texto), "%d", valor);
        // The context's other flags are kept; only MEDIO and LLENO are cleared, and LLENO is set
        // in their place.
        dc.Text(rcTexto, texto, GFX_TXT_LLENO | (dc.GetTextFlags() & ~(GFX_TXT_MEDIO | GFX_TXT_LLENO)));
    }
    return dibujadas;
}

// ---- team window ---------------------------------------------------------------------------------------

namespace {

// Gives null for id 0 and while there is no team list; the painters then leave that team out.
CEquipo* GlobalesEquipo(uint32_t id)
{
    CListaEquipos* lista = CContextoJuego::m_pListaEquipos;
    return lista && id ? lista->GetEquipo(id) : nullptr;
}

// The room the headers leave for a club's picture, between its name and the other side's.
constexpr int kAnchoImagenCabecera = 29;

// The badge of a club, the big flag of a national team. A mini badge wider than the headers'
// room would cover the names: the nano badge, made for these headers, stands in.
CGFXSurface* GlobalesImagenEquipo(CEquipo* e, uint32_t id)
{
    if (!e)
        return nullptr;
    // Ids from 10000 up are national teams, whose flag is found through the team's country.
    // Without a country list there is no picture, and callers must accept null.
    if (id >= 10000) {
        CListaPaises* paises = CContextoJuego::m_pListaPaises;
        return paises ? paises->GetBandera(e->m_nPais) : nullptr;
    }
    CGFXSurface* mini = e->GetEscudoMini();
    // A mini badge 29 pixels wide is used as it is; one of 30 gives way to the nano badge. When
    // the nano one is absent or empty, the wide mini is drawn after all.
    if (mini && mini->Width() > kAnchoImagenCabecera)
        if (CGFXSurface* nano = e->GetEscudoNano(); nano && !nano->IsEmpty())
            return nano;
    return mini;
}

// A club's name in the draw context's font when it fits its box; otherwise in the condensed
// bold face one size smaller at a time, down to 8, so that a long name is not cut.
// The arrow of the headers' marked club, in the marked club's text colour: black on the dark header
// bar it read as a dark square.
const CColor kColorFlechaCabecera(255, 255, 255);

// The club's short name in capitals (its full name when it has no short one).
void GlobalesNombreMayusculas(const CEquipo* e, char* buffer, size_t tam)
{
    // The first character of the short name is read straight away, so GetNombreCorto has to give a
    // string, even if empty. A name longer than the buffer is cut, then put in capitals in place.
    std::snprintf(buffer, tam, "%s", *e->GetNombreCorto() ? e->GetNombreCorto() : e->GetNombre());
    CharUpperA(buffer);
}

}  // namespace

CCabeceraJugador::~CCabeceraJugador()
{
    m_Flecha.Destroy();
    Close();
}

// Team id 0 makes no window and returns 0; otherwise the result is that of Create. The window's
// text stays empty because PaintWindow draws everything.
int CCabeceraJugador::Crear(CRORIridow* padre, uint32_t idEquipo)
{
    if (idEquipo == 0)
        return 0;
    const int r = Create(padre, CRectangulo(256, 21, 420, 55), "", 0x840, 0, CColor(255, 255, 255), CColor::Ninguno());
    SetFont("helcb11", false);
    m_Flecha.CreateAlpha("Graficos\\Navegacion\\jugactivo_izq_alpha.bmp");
    // Only the id is kept, in the window's data. The team is looked up again at each paint, so no
    // pointer to it can go stale.
    SetData(idEquipo);
    return r;
}

void CCabeceraJugador::PaintWindow(CGFXDrawContext& dc)
{
    const uint32_t id = static_cast<uint32_t>(GetData());
    CEquipo* e = GlobalesEquipo(id);
    if (!e)
        return;
    // The picture is centred on row 19, whatever its height: one 22 pixels high starts at row 8.
    if (CGFXSurface* img = GlobalesImagenEquipo(e, id))
        dc.DrawBitmapEx(*img, 141, 19 - img->Height() / 2, 16, 64, 255, 256);
    // The manager's name has the width of the club's line below it, right of the arrow.
    CRectangulo manager(16, 6, 137, 17);
    if (!m_Flecha.IsEmpty()) {
        dc.DrawMask(m_Flecha, 31, 6, kColorFlechaCabecera);
        // The name begins two pixels after the arrow: with an arrow 9 pixels wide, at 31 + 9 + 2 =
        // 42 instead of 16.
        manager.left = 31 + m_Flecha.Width() + 2;
    }
    char nombre[256];
    GlobalesNombreMayusculas(e, nombre, sizeof(nombre));
    // The club's name must be drawn before the manager's: its fitting starts from the context's
    // current font, and DibujarNombreManager leaves its own small face set there.
    DibujarNombreAjustado(dc, CRectangulo(16, 19, 137, 30), nombre, GFX_TXT_LLENO | GFX_TXT_DERECHA);
    DibujarNombreManager(dc, manager, e->GetNombreManager(), GFX_TXT_LLENO | GFX_TXT_DERECHA);
}

void CEtiqueta::PaintWindow(CGFXDrawContext& dc)
{
    dc.Text(CliRect(), GetText(), (dc.GetTextFlags() & ~(GFX_TXT_MEDIO | GFX_TXT_LLENO)) | GFX_TXT_LLENO);
}

// Returns the given font when the name fits, else the first smaller condensed face in which it
// does. From an 11-pixel font it tries helncb10, 9 and 8, and the last is returned even if the
// name is still too wide. A font of 8 pixels or less comes back unchanged.
CGFXFontInfo* FuenteNombreAjustado(CGFXFontInfo* fuente, const char* nombre, int ancho)
{
    if (!fuente || !nombre)
        return fuente;
    // The width is measured with the face found so far, before going a size down. A size whose
    // face cannot be had is passed over, and the next one is tried.
    for (int tam = fuente->GetPixelSize() - 1; tam >= 8 && fuente->TextWidth(nombre) > ancho; --tam) {
        char cara[24];  // room for any int
        std::snprintf(cara, sizeof(cara), "helncb%d", tam);
        if (CGFXFontInfo* menor = GFXGetFontInfo(cara))
            fuente = menor;
    }
    return fuente;
}

// The chosen face stays set in the context afterwards, so a caller that goes on drawing has to set
// its own font again.
void DibujarNombreManager(CGFXDrawContext& dc, const CRectangulo& rc, const char* nombre, int flags)
{
    // A name of the field's fourteen letters in capitals ("MARÍA ÁLVAREZ", a run of one letter) is
    // wider than the line in the header's small face: a condensed one of its height, then a point less.
    dc.SetFont(GFXFuenteQueCabe({"Micro8", "futcon8", "helncr7"}, nombre ? nombre : "", rc.Width()));
    dc.Text(rc, nombre, flags);
}

void DibujarNombreAjustado(CGFXDrawContext& dc, const CRectangulo& rc, const char* nombre, int flags)
{
    // The font is changed in the context and not put back; the next text drawn there starts from
    // the reduced face.
    if (CGFXFontInfo* fuente = FuenteNombreAjustado(dc.GetFont(), nombre, rc.Width()))
        dc.SetFont(fuente);
    dc.Text(rc, nombre, flags);
}

// Call this once the control has its size, font and text. The fit is worked out only here, so a
// text set later needs another call.
void AjustarFuenteNombre(CRORIridow& control)
{
    // The margin is taken off both sides: a control 261 pixels wide with a margin of 4 leaves 253
    // for the text.
    const int ancho = control.Width() - 2 * control.GetMargin();
    CGFXFontInfo* fuente = FuenteNombreAjustado(control.GetFont(), control.GetText(), ancho);
    if (fuente && fuente != control.GetFont())
        control.SetFont(fuente, false);
}

int CrearCabeceraFecha(CGFXStaticControl* ventana, CRORIridow* padre)
{
    if (!ventana)
        return 0;
    char texto[256] = "";
    // Without a current date the window is still created, with an empty text.
    if (const CNXDate* f = CContextoJuego::m_pFechaActual)
        f->FormatearConDia(texto, sizeof(texto));
    // The longest dates (a Wednesday in September) take about 180 pixels: the box runs on to the
    // header's back arrow, and a longer one still takes a smaller face.
    const int r = ventana->Create(padre, CRectangulo(7, 33, 268, 48), texto, 0x820, 0, CColor(176, 241, 216));
    if (r) {
        ventana->SetFont("Helcb11", false);
        AjustarFuenteNombre(*ventana);
    }
    return r;
}

CCabeceraPlantilla::~CCabeceraPlantilla()
{
    m_FlechaDer.Destroy();
    m_FlechaIzq.Destroy();
    Close();
}

int CCabeceraPlantilla::Crear(CRORIridow* padre, const CEquipo* equipo)
{
    // The header shows the two sides of the current match, so without one no window is made and 0
    // is returned.
    if (!CContextoJuego::m_pPartidoActual)
        return 0;
    const int r = Create(padre, CRectangulo(256, 21, 558, 55), "", 0x840, 0, CColor::Ninguno());
    SetFont("helcb11", false);
    m_FlechaDer.CreateAlpha("Graficos\\Navegacion\\jugactivo_der_alpha.bmp");
    m_FlechaIzq.CreateAlpha("Graficos\\Navegacion\\jugactivo_izq_alpha.bmp");
    // 0 stands for no marked team. Only the id is stored, so the team object need not outlive this
    // call.
    m_nIdEquipo = equipo ? equipo->m_nId : 0;
    return r;
}

void CCabeceraPlantilla::PaintWindow(CGFXDrawContext& dc)
{
    // The match is read again at each paint, since it may have ended after the window was created.
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    if (!p)
        return;
    // Places are in the window's own coordinates. A national team at home has its picture, arrow
    // and names 20 pixels further left than a club, to make room for the bigger flag; for the away
    // side only the picture moves, from 154 to 144.
    struct Lado {
        int xImagen;
        CPunto flecha;
        CRectangulo nombre, manager;
    };
    // Home and away, club and national team.
    const Lado lados[2][2] = {
        {{125, {15, 3}, {0, 16, 121, 27}, {52, 3, 121, 14}}, {105, {-5, 3}, {-20, 16, 101, 27}, {32, 3, 101, 14}}},
        {{154, {180, 3}, {181, 16, 302, 27}, {181, 3, 302, 14}},
         {144, {180, 3}, {181, 16, 302, 27}, {181, 3, 302, 14}}},
    };
    // The window's own font is kept because drawing each side changes the one in the context.
    CGFXFontInfo* fuente = dc.GetFont();
    for (int lado = 0; lado < 2; ++lado) {
        const uint32_t id = lado == 0 ? p->m_nLocal : p->m_nVisitante;
        CEquipo* e = GlobalesEquipo(id);
        if (!e)
            continue;
        const Lado& l = lados[lado][id >= 10000 ? 1 : 0];
        if (CGFXSurface* img = GlobalesImagenEquipo(e, id))
            dc.DrawBitmapEx(*img, l.xImagen, 16 - img->Height() / 2, 16, 64, 255, 256);
        const bool marcado = m_nIdEquipo != 0 && id == m_nIdEquipo;
        // The manager's name has the width of the side's name line, right of the arrow when the side
        // is marked: the away arrow stands where that line starts, and a long home name ran out of
        // a narrower box.
        CRectangulo manager = l.manager;
        // The home texts are aligned right, so widening this box to the left does not move a short
        // name. A national side's line starts at -20, outside the window, hence the limit at 0.
        if (lado == 0)
            manager.left = std::max(0, l.nombre.left);
        else
            manager.right = l.nombre.right;
        if (marcado) {
            const CGFXSurface& flecha = lado == 0 ? m_FlechaIzq : m_FlechaDer;
            if (!flecha.IsEmpty()) {
                dc.DrawMask(flecha, l.flecha.x, l.flecha.y, kColorFlechaCabecera);
                // With an arrow 9 pixels wide, a marked home club's manager starts at 15 + 9 + 2 =
                // 26 and a marked away club's at 191. The larger value is taken so that the box
                // never grows back to the left.
                manager.left = std::max(manager.left, l.flecha.x + flecha.Width() + 2);
            }
        }
        // The other side dimmed, still legible on the header's blue.
        dc.SetColorFG(marcado ? CColor(0xFFFFFF) : CColor(0x7F9B9B));
        // Home names end and away names begin next to the pictures, so both sides gather around
        // the middle of the header.
        const int alineacion = lado == 0 ? GFX_TXT_DERECHA : GFX_TXT_IZQUIERDA;
        char nombre[256];
        GlobalesNombreMayusculas(e, nombre, sizeof(nombre));
        // Without this the away name would be fitted starting from the small face left by the home
        // manager's name.
        dc.SetFont(fuente);
        DibujarNombreAjustado(dc, l.nombre, nombre, GFX_TXT_LLENO | alineacion);
        DibujarNombreManager(dc, manager, e->GetNombreManager(), GFX_TXT_LLENO | alineacion);
    }
}

// ---- two-text window -------------------------------------------------------------------------------------

CVentanaTexto::CVentanaTexto()
{
    // Both texts start empty, so that a paint before the first PonerTextos has valid strings to
    // draw.
    m_szTexto1[0] = '\0';
    m_szTexto2[0] = '\0';
}

// The texts are copied, so the caller may release its own at once. Null counts as empty, and a
// text too long for its buffer is cut.
void CVentanaTexto::PonerTextos(const char* texto1, const char* texto2)
{
    std::snprintf(m_szTexto1, sizeof(m_szTexto1), "%s", texto1 ? texto1 : "");
    std::snprintf(m_szTexto2, sizeof(m_szTexto2), "%s", texto2 ? texto2 : "");
    Invalidate();
}

void CVentanaTexto::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    // For an odd height the lower half gets the spare pixel: 33 gives rows 0 to 15 above and 16 to
    // 32 below.
    const int mitad = Height() / 2;
    dc.Text(CRectangulo(0, 0, Width(), mitad), m_szTexto1, GFX_TXT_LLENO);
    dc.Text(CRectangulo(0, mitad, Width(), Height()), m_szTexto2, GFX_TXT_LLENO);
}

void DibujarConMascara(CGFXDrawContext& dc, const CGFXSurface& imagen, const CGFXSurface* mascara, int x, int y,
                       int nivel)
{
    if (imagen.IsEmpty())
        return;
    // `nivel` takes effect only together with a mask; with a null or empty one the picture is
    // drawn plain and the level is ignored.
    if (mascara && !mascara->IsEmpty())
        dc.DrawMix(imagen, *mascara, x, y, nivel);
    else
        dc.DrawBitmap(imagen, x, y);
}

void DibujarImagenFila(CGFXDrawContext& dc, const CRORIridow& fila, int estado, bool atenuar)
{
    // A state with no picture of its own draws nothing; the picture of another state is not used
    // in its place.
    const CGFXSurface* img = fila.GetImage(estado);
    if (!img)
        return;
    // The mask is tested first, so the special treatment of states 0 and 4 reaches only pictures
    // without one. `atenuar` therefore matters just for state 4 without a mask.
    if (const CGFXSurface* m = fila.GetImageMask(estado))
        dc.DrawMix(*img, *m, 0, 0);
    else if (estado == 0)
        dc.DrawBitmapEx(*img, 0, 0, 0, 0, 0, 192);
    else if (estado == 4 && atenuar)
        dc.DrawBitmapEx(*img, 0, 0, 0, 0, 0, 100);
    else
        dc.DrawBitmap(*img, 0, 0);
}
