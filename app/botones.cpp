// The game's buttons: standard look, drop-down choices, image buttons, auto-repeat, shaped and framed buttons, scroll bar.
#include "app/botones.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "app/graficosglobales.h"
#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_MIXED.h"

namespace {

// Paints and drives a family of buttons that share a few helpers: one draws the bevelled standard
// look, another a picture chosen by state, and each class mostly decides which picture its state
// calls for. The drop-down classes own a list of entries that gain windows when the list opens; a
// clicked entry marks itself, and the owner's timer sees the mark, or the pointer gone, and closes
// the list. The rest covers auto-repeat, clicks limited to a shape, a framed caption, a scroll bar
// and a pair of linked view buttons backed by a saved option.
constexpr CColor kBotonesBorde(0x808080);
constexpr CColor kBotonesCaraDesactivada(0x8CA0B4);
constexpr CColor kBotonesBiselClaro(0xA6CAF0);
constexpr CColor kBotonesBiselMedio(0x7593BB);
constexpr CColor kBotonesBiselOscuro(0x1E3462);
constexpr CColor kBotonesBiselSombra(0x3B5582);
constexpr CColor kBotonesCaraArriba(0x4B6DAC);
constexpr CColor kBotonesBlanco(0xFFFFFF);
constexpr CColor kBotonesNegro(0x000000);

// The caption of a button in its client rectangle, moved by (dx, dy).
void BotonesTexto(CGFXButtonControl& b, CGFXDrawContext& dc, int dx, int dy, int flagsIntensidad)
{
    // Replaces just the two strength flags, so the alignment already set in the context survives.
    dc.SetTextFlags((dc.GetTextFlags() & ~(GFX_TXT_MEDIO | GFX_TXT_LLENO)) | flagsIntensidad);
    const int m = b.GetMargin();
    dc.Text(CRectangulo(m + dx, m + dy, b.Width() - m + dx, b.Height() - m + dy), b.GetText());
}

// Image i of the button, or the first of the fallbacks that exists (-1 ends).
int BotonesImagenExistente(const CGFXButtonControl& b, std::initializer_list<int> orden)
{
    // The order expresses preference: {2, 3, 0} takes the pressed picture, then picture 3, then
    // the normal one. A result of -1 means there is nothing to draw, and callers must test for it
    // before using the index.
    for (int i : orden)
        if (b.GetImage(i))
            return i;
    return -1;
}

// Where an image of the standard look goes, and where its caption then starts.
void BotonesColocarImagen(const CGFXButtonControl& b, const CGFXSurface& img, int& x, int& y, int& inicioTexto,
                          int& finTexto)
{
    const int w = b.Width();
    inicioTexto = 0;
    finTexto = w;
    // The style decides the side, the right bit winning if both are set. For a button 100 wide and
    // a picture of 20: right gives x 74 with the caption ending there, left gives x 3 with the
    // caption from 26, and neither gives x 40 with the caption over the full width.
    if (b.GetStyle() & 0x1000000) {
        x = w - img.Width() - 6;
        finTexto = x;
    } else if (b.GetStyle() & 0x800000) {
        x = 3;
        inicioTexto = img.Width() + 6;
    } else {
        x = (w - img.Width()) / 2;
    }
    y = (b.Height() - img.Height()) / 2;
}

void BotonesDibujarImagen(const CGFXButtonControl& b, CGFXDrawContext& dc, int i, int x, int y, int nivel)
{
    const CGFXSurface* img = b.GetImage(i);
    if (!img)
        return;
    if (const CGFXSurface* m = b.GetImageMask(i))
        dc.DrawMix(*img, *m, x, y, nivel);
    else
        dc.DrawBitmapEx(*img, x, y, 16, 0, 0, nivel);
}

}  // namespace

// ---- standard look ---------------------------------------------------------------------

void PintarBotonEstandar(CGFXButtonControl& b, CGFXDrawContext& dc)
{
    const int w = b.Width();
    const int h = b.Height();
    const CRectangulo rc = b.CliRect();
    // The branches below only draw the face and choose picture, strength, shift and colour;
    // picture and caption are then drawn by common code at the end.
    int indice = -1;
    int nivel = 256;
    int desp = 0;
    CColor colorTexto = dc.GetColorFG();
    int intensidad = GFX_TXT_LLENO;
    // Tested first, so a disabled button looks disabled even when it is checked. Picture 4 is
    // preferred, and 128 paints it at half strength.
    if (!b.IsEnabled()) {
        dc.FillRect(rc, kBotonesCaraDesactivada);
        dc.Frame(rc, kBotonesBorde);
        indice = BotonesImagenExistente(b, {4, 0});
        nivel = 128;
        intensidad = GFX_TXT_MEDIO;
    } else if (!b.IsPressed() && !b.GetCheck()) {
        dc.Frame(rc, kBotonesNegro);
        // Three-pixel bevel: light outside and medium inside at the top and left,
        // dark outside and shadow inside at the bottom and right.
        dc.FillRect(CRectangulo(1, 1, w - 1, 2), kBotonesBiselClaro);
        dc.FillRect(CRectangulo(1, 1, 2, h - 1), kBotonesBiselClaro);
        dc.FillRect(CRectangulo(2, 2, w - 2, 3), kBotonesBiselMedio);
        dc.FillRect(CRectangulo(2, 2, 3, h - 2), kBotonesBiselMedio);
        dc.FillRect(CRectangulo(1, h - 2, w - 1, h - 1), kBotonesBiselOscuro);
        dc.FillRect(CRectangulo(w - 2, 1, w - 1, h - 1), kBotonesBiselOscuro);
        dc.FillRect(CRectangulo(2, h - 3, w - 2, h - 2), kBotonesBiselSombra);
        dc.FillRect(CRectangulo(w - 3, 2, w - 2, h - 2), kBotonesBiselSombra);
        // The gradient starts 3 pixels in on each side so that it leaves the bevel drawn above
        // untouched.
        dc.Gradient(CRectangulo(3, 3, w - 3, h - 3), kBotonesCaraArriba, kBotonesBiselSombra);
        indice = b.IsPointerOver() ? BotonesImagenExistente(b, {1, 0}) : BotonesImagenExistente(b, {0});
        if (b.IsPointerOver())
            colorTexto = kBotonesBlanco;
    } else {
        dc.Frame(rc, kBotonesNegro);
        dc.FillRect(CRectangulo(1, 1, w - 1, h - 1), kBotonesBiselSombra);
        dc.FillRect(CRectangulo(1, 1, w - 1, 3), kBotonesBiselOscuro);
        dc.FillRect(CRectangulo(1, 1, 3, h - 1), kBotonesBiselOscuro);
        indice = BotonesImagenExistente(b, {2, 3, 0});
        // A pressed or checked button moves its picture and caption 2 pixels right and down, which
        // makes the face seem to sink.
        desp = 2;
        colorTexto = kBotonesBlanco;
    }
    int inicioTexto = 0, finTexto = w;
    if (indice >= 0) {
        int x = 0, y = 0;
        BotonesColocarImagen(b, *b.GetImage(indice), x, y, inicioTexto, finTexto);
        BotonesDibujarImagen(b, dc, indice, x + desp, y + desp, nivel);
    }
    dc.SetColorFG(colorTexto);
    dc.SetTextFlags((dc.GetTextFlags() & ~(GFX_TXT_MEDIO | GFX_TXT_LLENO)) | intensidad);
    const int m = b.GetMargin();
    // Margin and shift add up: a pressed button of 100 by 20 with margin 2 and no picture gets its
    // caption in (4, 4) to (100, 20).
    dc.Text(CRectangulo(inicioTexto + m + desp, m + desp, finTexto - m + desp, h - m + desp), b.GetText());
}

// Draws picture i or none, without the fallbacks of the standard look. The caption is drawn in
// either case, and the result tells whether the picture was there.
bool PintarImagenPorEstado(CGFXButtonControl& b, CGFXDrawContext& dc, int i)
{
    // A disabled button shows its picture faded, through its own mask, and its caption faded into
    // what lies beneath as far as it still reads, so that it never looks like an enabled one.
    const CGFXSurface* img = b.GetImage(i);
    const bool activa = b.IsEnabled();
    const int nivel = activa ? 256 : 100;
    if (img) {
        if (const CGFXSurface* m = b.GetImageMask(i))
            dc.DrawMix(*img, *m, 0, 0, nivel);
        else
            dc.DrawBitmapEx(*img, 0, 0, 0, 0, 0, nivel);
    }
    if (!activa) {
        const int m = b.GetMargin();
        // Must follow the drawing of the picture, because the faded colour depends on what already
        // lies under the caption.
        dc.SetColorFG(dc.ColorApagado(CRectangulo(m, m, b.Width() - m, b.Height() - m), CColor::Ninguno()));
    }
    BotonesTexto(b, dc, 0, 0, GFX_TXT_LLENO);
    return img != nullptr;
}

namespace {

// The engine's Create of a button of the standard look, its style ORed with 0x200000; font
// "Ascenda8" once made.
int CrearBotonEstandar(CGFXButtonControl& b, CRORIridow* padre, const CRectangulo& rc, const char* texto,
                       uint32_t estilo, uint32_t id, CColor color, CColor color2)
{
    const int r = b.Create(padre, rc, texto, estilo | 0x200000, id, color, color2);
    if (r)
        b.SetFont("Ascenda8", false);
    return r;
}

}  // namespace

int CBotonMarco::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                       CColor color, CColor color2)
{
    return CrearBotonEstandar(*this, padre, rc, texto, estilo, id, color, color2);
}

void CBotonMarco::PaintWindow(CGFXDrawContext& dc) { PintarBotonEstandar(*this, dc); }

// ---- choices -------------------------------------------------------------------------------

COpcionBoton::COpcionBoton(int id, const char* texto, uintptr_t valor, uint8_t extra)
    : m_nIdOpcion(id), m_bExtra(extra)
{
    // The caption is copied into the entry's own buffer, cut to its size if longer, and a null
    // text becomes an empty one; the caller need not keep its string.
    std::snprintf(m_szTexto, sizeof(m_szTexto), "%s", texto ? texto : "");
    SetData(valor);
}

int COpcionBoton::Crear(CRORIridow* padre, const CRectangulo& rc)
{
    // CBotonKlb reuses its entries from one opening to the next. A mark left from the last choice
    // would make the owner's timer close the new list on its first tick.
    SetCheck(0, false);
    const int r = Create(padre, rc, m_szTexto, 0x10210000, static_cast<uint32_t>(m_nIdOpcion), CColor::Ninguno());
    if (r) {
        SetFont("Micro8", false);
        if (!m_bActiva)
            Enable(false, false);
    }
    return r;
}

// The mark is how the owning list learns of the choice, since its timer polls the entries for it;
// the base class then handles the click itself.
void COpcionBoton::Clicked()
{
    SetCheck(1, false);
    CGFXButtonControl::Clicked();
}

void COpcionBoton::PaintWindow(CGFXDrawContext& dc)
{
    const int w = Width();
    const int h = Height();
    const bool encima = IsPointerOver();
    dc.Frame(CliRect(), kBotonesNegro);
    dc.FillRect(CRectangulo(1, 1, w - 1, h - 1), encima ? kBotonesCaraArriba : kBotonesBiselMedio);
    const CColor arriba = encima ? kBotonesBiselMedio : kBotonesBiselClaro;
    dc.FillRect(CRectangulo(1, 1, w - 1, 2), arriba);
    dc.FillRect(CRectangulo(1, 1, 2, h - 1), arriba);
    dc.FillRect(CRectangulo(1, h - 2, w - 1, h - 1), kBotonesBiselOscuro);
    dc.FillRect(CRectangulo(w - 2, 1, w - 1, h - 1), kBotonesBiselOscuro);
    dc.SetColorFG(kBotonesBlanco);
    // A choice whose text runs wider than its row (a longer language's) takes the condensed face
    // of the same size rather than losing its ends.
    const CGFXFontInfo* fuente = GetFont();
    const int ancho = w - 2 * GetMargin();
    // Switches face one pixel before the limit: in a row of 100 with margin 2 the room is 96, and
    // a caption 96 wide already takes the condensed one.
    if (fuente && fuente->TextWidth(GetText()) > ancho - 1)
        dc.SetFont(GFXFuenteQueCabe({"Micro8", "futcon8"}, GetText(), ancho));
    BotonesTexto(*this, dc, 0, 0, GFX_TXT_LLENO);
}

void COpcionMenu::PaintWindow(CGFXDrawContext& dc)
{
    const int w = Width();
    const int h = Height();
    dc.Frame(CliRect(), kBotonesNegro);
    CColor cara(0xDEDFDE), triangulo(0x525152), texto(0x000000);
    // Comes before the pointer test so that an entry that cannot be chosen does not light up under
    // the pointer.
    if (!IsEnabled() || !m_bActiva) {
        cara = CColor(0xDCDCDC);
        texto = CColor(0x909090);
    } else if (IsPointerOver()) {
        cara = kBotonesNegro;
        triangulo = kBotonesBlanco;
        texto = kBotonesBlanco;
    }
    dc.FillRect(CRectangulo(1, 1, w - 1, h - 1), cara);
    // A non-zero extra byte puts the triangle on the entry, but only while the entry can be
    // chosen.
    if (m_bExtra && (IsEnabled() && m_bActiva)) {
        // A small triangle pointing right: rows 2..10 at x = 4, narrowing to row 6 at x = 8.
        for (int x = 4; x <= 8; ++x) {
            const int d = x - 4;
            dc.FillRect(CRectangulo(x, 2 + d, x + 1, 11 - d), triangulo);
        }
    }
    dc.SetColorFG(texto);
    // Left alignment has to replace any right alignment already in the context. The caption starts
    // at x 11, clear of the triangle, which ends at x 8.
    dc.SetTextFlags((dc.GetTextFlags() & ~(GFX_TXT_MEDIO | GFX_TXT_LLENO | GFX_TXT_DERECHA)) | GFX_TXT_LLENO |
                    GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(11, 0, w, h), GetText());
}

// ---- drop-down ------------------------------------------------------------------------------

bool (*CBotonKlb::s_pPosicionPuntero)(CPunto& pt) = nullptr;

// These bounds only hold the place until PonerArea sets the real ones. RectOpcion and ZonaAbierta
// take direction and spacing from this rectangle, so it has to be set before the list opens.
CBotonKlb::CBotonKlb() : m_rcArea(kAreaSinPrincipio, kAreaSinPrincipio, kAreaSinFin, kAreaSinFin) {}

CBotonKlb::~CBotonKlb()
{
    for (COpcionBoton* o : m_aOpciones)
        delete o;
    m_aOpciones.clear();
}

int CBotonKlb::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                     CColor color, CColor color2)
{
    return CrearBotonEstandar(*this, padre, rc, texto, estilo, id, color, color2);
}

// Sets where the first entry goes; the others are placed from it. With an empty area the entry
// sits over the button's top edge, overlapping it by one pixel: for top 100 and height 14 it spans
// 87 to 101. The spacing then comes out as 13, so that neighbouring entries share a border line.
void CBotonKlb::PonerArea(const CRectangulo& rc, const CRectangulo& area, int alto)
{
    if (!area.IsEmpty())
        m_rcArea = area;
    else
        m_rcArea = CRectangulo(rc.left, rc.top - (alto - 1), rc.right, rc.top + 1);
}

int CBotonKlb::CrearConArea(CRORIridow* padre, const CRectangulo& rc, const char* texto, const CRectangulo& area)
{
    const int r = Crear(padre, rc, texto, 0x1010000, 0, CColor(200, 220, 240));
    m_bAbierta = 0;
    PonerArea(rc, area, 14);
    if (r) {
        // The arrows serve as normal and pressed pictures. The 0x1000000 bit in the style passed
        // above makes the standard look place them at the right, with the caption ending before
        // them.
        SetImage("graficos\\flecortioff.bmp", 0);
        SetImage("graficos\\flecortion.bmp", 2);
    }
    return r;
}

int CBotonRango::CrearConArea(CRORIridow* padre, const CRectangulo& rc, const char* texto, const CRectangulo& area)
{
    const int r = Create(padre, rc, texto, 0x210000, 0, CColor::Ninguno());
    m_bAbierta = 0;
    PonerArea(rc, area, 13);
    return r;
}

// The order ranks the states: disabled, then pressed, then pointer over. An open list counts as
// pressed, so the button keeps that picture until the list closes.
int CBotonRango::ImagenEstadoRango() const
{
    if (!IsEnabled())
        return 4;
    if (IsPressed() || GetCheck() || EstaAbierta())
        return 2;
    return IsPointerOver() ? 1 : 0;
}

void CBotonRango::PaintWindow(CGFXDrawContext& dc)
{
    const int estado = ImagenEstadoRango();
    CGFXSurface* imagen = GetImage(estado);
    // There is no fallback picture and no caption here: without a picture for the current state
    // the button paints nothing.
    if (!imagen || imagen->IsEmpty())
        return;
    const int x = (Width() - imagen->Width()) / 2;
    const int y = (Height() - imagen->Height()) / 2;
    CGFXSurface* mascara = GetImageMask(estado);
    if (mascara && !mascara->IsEmpty())
        dc.DrawMix(*imagen, *mascara, x, y);
    else
        dc.DrawBitmap(*imagen, x, y);
}

int CBotonMenu::CrearConArea(CRORIridow* padre, const CRectangulo& rc, const char* texto, const CRectangulo& area)
{
    const int r = Create(padre, rc, texto, 0x210000, 0, CColor::Ninguno());
    m_bAbierta = 0;
    PonerArea(rc, area, 13);
    return r;
}

COpcionBoton* CBotonKlb::NuevaOpcion(int id, const char* texto, uintptr_t valor, uint8_t extra)
{
    return new (std::nothrow) COpcionBoton(id, texto, valor, extra);
}

// AnadirOpcion, inherited from CBotonKlb, gets its entries from this method, which is how a menu
// button ends up with entries of the menu look.
COpcionBoton* CBotonMenu::NuevaOpcion(int id, const char* texto, uintptr_t valor, uint8_t extra)
{
    return new (std::nothrow) COpcionMenu(id, texto, valor, extra);
}

// The button owns the entry from here on. Entries get their windows in AbrirLista, which does
// nothing on an open list, so one added meanwhile does not show until the next opening.
void CBotonKlb::AnadirOpcion(int id, const char* texto, uintptr_t valor, uint8_t extra)
{
    COpcionBoton* o = NuevaOpcion(id, texto, valor, extra);
    if (!o)
        CGFXException::SinMemoria();
    try {
        // If the vector cannot grow, the entry belongs to no one yet and has to be deleted here
        // before the shortage is reported.
        m_aOpciones.push_back(o);
    } catch (const std::bad_alloc&) {
        delete o;
        CGFXException::SinMemoria();
    }
}

// Updates each entry with that id rather than stopping at the first. The result is the number of
// entries in the list, not the number changed.
int CBotonKlb::PonerValorOpcion(int id, uintptr_t valor, uint8_t extra)
{
    for (COpcionBoton* o : m_aOpciones)
        if (o->GetIdOpcion() == id)
            o->PonerValor(valor, extra);
    return GetNumOpciones();
}

void CBotonKlb::QuitarOpcion(int id)
{
    // The predicate deletes as it goes, which works because remove_if calls it exactly once per
    // element. Past the returned position the vector may hold pointers to deleted entries, so the
    // erase must follow at once.
    auto fin = std::remove_if(m_aOpciones.begin(), m_aOpciones.end(), [id](COpcionBoton* o) {
        if (o->GetIdOpcion() != id)
            return false;
        delete o;
        return true;
    });
    m_aOpciones.erase(fin, m_aOpciones.end());
}

void CBotonKlb::BorrarOpciones()
{
    for (COpcionBoton* o : m_aOpciones)
        delete o;
    m_aOpciones.clear();
}

void CBotonKlb::PonerColumnas(int filas, int paso)
{
    // Zero rows, or a negative number, leaves the list as a single column.
    m_nFilasColumna = std::max(filas, 0);
    m_nPasoColumna = paso;
}

CRectangulo CBotonKlb::RectOpcion(int i) const
{
    const CRectangulo& rb = GetRect();
    const bool arriba = m_rcArea.top < rb.top;
    // The spacing is signed: upwards it is negative, so entry i lands higher as i grows. A button
    // from 100 to 120 with its first area from 120 to 134 gives 14, and entry 2 then starts at
    // 148.
    const int paso = arriba ? m_rcArea.top - rb.top : m_rcArea.bottom - rb.bottom;
    // Columns apply only to lists that open downwards. With 25 entries and 10 rows the last column
    // is number 2: entry 0 goes two column steps to the left in row 0, and entry 24 stays under
    // the button in row 4.
    if (!arriba && m_nFilasColumna > 0 && GetNumOpciones() > m_nFilasColumna) {
        // Read as a page: the first column on the left, the last one under the button.
        const int ultima = (GetNumOpciones() - 1) / m_nFilasColumna;
        return m_rcArea.Desplazado(-(ultima - i / m_nFilasColumna) * m_nPasoColumna, (i % m_nFilasColumna) * paso);
    }
    return m_rcArea.Desplazado(0, i * paso);
}

CRectangulo CBotonKlb::ZonaAbierta() const
{
    const CRectangulo& rb = GetRect();
    // An empty list still counts as one row, so the zone covers at least the button and the first
    // area.
    int n = std::max(GetNumOpciones(), 1);
    int izq = std::min(m_rcArea.left, rb.left);
    const int der = std::max(m_rcArea.right, rb.right);
    // The top matches that of the last entry: for a button top at 100, a first area from 87 and 5
    // entries it is 87 - 4 * 13 = 35.
    if (m_rcArea.top < rb.top)
        return CRectangulo(izq, m_rcArea.top - (n - 1) * (rb.top - m_rcArea.top), der, rb.bottom);
    // Further columns: as many rows as the first, reaching left to the last column's edge.
    if (m_nFilasColumna > 0 && n > m_nFilasColumna) {
        // Uses the same column arithmetic as RectOpcion; if one changes, the other must follow, or
        // the list would close with the pointer still on an entry.
        izq = std::min(izq, m_rcArea.left - (n - 1) / m_nFilasColumna * m_nPasoColumna);
        n = m_nFilasColumna;
    }
    return CRectangulo(izq, rb.top, der,
                       m_rcArea.bottom + (n - 1) * ((m_rcArea.bottom - m_rcArea.top) + (rb.bottom - m_rcArea.top)));
}

void CBotonKlb::AbrirLista()
{
    if (m_bAbierta)
        return;
    // Entries are created as children of the button's parent, not of the button, because they lie
    // outside its rectangle. RectOpcion therefore answers in the parent's coordinates.
    for (int i = 0; i < GetNumOpciones(); ++i)
        m_aOpciones[static_cast<size_t>(i)]->Crear(GetParent(), RectOpcion(i));
    // This timer is what closes the list after a choice or when the pointer leaves; without it
    // only a second click on the button would.
    SetTimer(kTimerLista, kPeriodoLista_ms);
    m_bAbierta = 1;
}

// Closes the entries' windows but keeps the entries, so the same list can open again. Deleting
// them is left to BorrarOpciones, QuitarOpcion and the destructor.
void CBotonKlb::CerrarLista()
{
    if (!m_bAbierta)
        return;
    for (COpcionBoton* o : m_aOpciones)
        o->Close();
    SetCheck(0);
    KillTimer(kTimerLista);
    m_bAbierta = 0;
}

void CBotonKlb::Close()
{
    // The order matters: CerrarLista walks the entries and uses the button's own timer and check,
    // so it runs before the entries are deleted and before the button's window goes.
    CerrarLista();
    BorrarOpciones();
    CGFXButtonControl::Close();
}

bool CBotonKlb::PunteroEnLista() const
{
    CPunto pt;
    // With a position source installed that gives an answer, the test is purely geometric, and the
    // point is first brought into the parent's coordinates because ZonaAbierta uses them.
    // Otherwise the window under the pointer decides.
    if (s_pPosicionPuntero && s_pPosicionPuntero(pt)) {
        const CPunto enPadre = GetParent() ? GetParent()->AbsToCli(pt) : pt;
        return ZonaAbierta().Contiene(enPadre);
    }
    return EncimaDeVentanaOOpciones(*this, m_aOpciones);
}

void CBotonKlb::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerLista) {
        CGFXButtonControl::GFXEvTimer(id, cuenta);
        return;
    }
    if (!m_bAbierta)
        return;
    // A marked entry means a choice was made. This only closes the list; the click itself was
    // already handled in the entry.
    for (const COpcionBoton* o : m_aOpciones) {
        if (o->GetCheck()) {
            CerrarLista();
            return;
        }
    }
    if (!PunteroEnLista())
        CerrarLista();
}

void CBotonKlb::PaintWindow(CGFXDrawContext& dc) { PintarBotonEstandar(*this, dc); }

void CBotonKlb::Clicked()
{
    // Opening and closing have different sounds, and without a sound manager the list works
    // silently. The click ends here: CGFXButtonControl::Clicked is not called for the list button
    // itself.
    CGestorSonido* sonido = CGFXKlbMainWnd::ObtenerSonidoJuego();
    if (!m_bAbierta) {
        if (sonido)
            sonido->EncolarEvento(kSonidoAbrir);
        AbrirLista();
    } else {
        if (sonido)
            sonido->EncolarEvento(kSonidoCerrar);
        CerrarLista();
    }
}

void CBotonMenu::PaintWindow(CGFXDrawContext& dc)
{
    // The background is filled only when the button has a colour and neither of these two style
    // bits is set.
    if (!GetColorBG().EsNinguno() && !(GetStyle() & (0x800 | 0x4000)))
        dc.FillRect(CliRect(), GetColorBG());
    int i;
    if (!IsEnabled())
        i = BotonesImagenExistente(*this, {4, 0});
    else if (IsPressed() || GetCheck())
        i = BotonesImagenExistente(*this, {2, 3, 0});
    else if (IsPointerOver())
        i = BotonesImagenExistente(*this, {1, 0});
    else
        i = BotonesImagenExistente(*this, {0});
    // Unlike the standard look, the picture is drawn at full strength even when disabled; any
    // difference has to come from picture 4. Without a usable picture just the caption appears.
    if (i >= 0) {
        const CGFXSurface* img = GetImage(i);
        BotonesDibujarImagen(*this, dc, i, (Width() - img->Width()) / 2, (Height() - img->Height()) / 2, 256);
    }
    BotonesTexto(*this, dc, 0, 0, GFX_TXT_LLENO);
}

// ---- image buttons with sounds ------------------------------------------------------------------

CGestorSonido* CBotonSonidoJuego::ObtenerSonido() { return CGFXKlbMainWnd::ObtenerSonidoJuego(); }

void CBotonSonidoJuego::SonidosPorDefecto()
{
    // Resets each event to -1 first, so that afterwards only the pointer entering and the left
    // button going down carry a sound.
    for (int e = 0; e < kNumEventos; ++e)
        SetSonido(e, -1);
    SetSonido(kEntra, 74);
    SetSonido(kIzqAbajo, 75);
}

// Passes the creation result through unchanged, so it can wrap the Create call directly; after a
// failure neither font nor sounds are touched.
int CBotonSonidoJuego::ConFuenteYSonidos(int r)
{
    if (r) {
        SetFont("helcb11", false);
        SonidosPorDefecto();
    }
    return r;
}

int CBotonOpcion::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                        CColor color, CColor color2)
{
    return ConFuenteYSonidos(CBotonSonido::Crear(padre, rc, texto, estilo | 0x200800, id, color, color2));
}

int CBotonOpcion::ImagenEstado() const
{
    // With the pointer elsewhere, pressed and checked cancel out: either alone gives picture 2,
    // both together give picture 0. The pointer over the button gives 2 regardless.
    if (IsPointerOver() || (IsPressed() != (GetCheck() != 0)))
        return 2;
    return 0;
}

void CBotonOpcion::PaintWindow(CGFXDrawContext& dc) { PintarImagenPorEstado(*this, dc, ImagenEstado()); }

int CBotonImagen::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                        CColor color, CColor color2)
{
    return ConFuenteYSonidos(Create(padre, rc, texto, estilo | 0x200000, id, color, color2));
}

// Here only the pointer matters; being pressed or checked does not change the picture.
void CBotonImagen::PaintWindow(CGFXDrawContext& dc) { PintarImagenPorEstado(*this, dc, IsPointerOver() ? 2 : 0); }

int CBotonCasilla::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
                         CColor color, CColor color2)
{
    return ConFuenteYSonidos(Create(padre, rc, texto, estilo | 0x200800, id, color, color2));
}

// Here only the check matters, so the picture shows the on or off state even with the pointer over
// it.
void CBotonCasilla::PaintWindow(CGFXDrawContext& dc) { PintarImagenPorEstado(*this, dc, GetCheck() ? 2 : 0); }

// ---- auto-repeat ----------------------------------------------------------------------------------

void CBotonRepeticion::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    CBotonSonido::GFXEvMouseLDown(pt, teclas);
    // Each press starts the countdown afresh, so the initial delay applies again every time the
    // button is pushed.
    m_nCuenta = kCuentaInicial;
    SetTimer(kTimerRepeticion, kPeriodoRepeticion_ms);
}

void CBotonRepeticion::GFXEvMouseLUp(const CPunto& pt, uint32_t teclas)
{
    CBotonSonido::GFXEvMouseLUp(pt, teclas);
    KillTimer(kTimerRepeticion);
}

void CBotonRepeticion::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerRepeticion) {
        CBotonSonido::GFXEvTimer(id, cuenta);
        return;
    }
    // Speeds up in stages. While the count is 20 or more, ticks do nothing; from 19 down to 0 only
    // the even values click, ten times in all; once the count has reached -1 it stays there and
    // each tick clicks.
    if (m_nCuenta >= 0) {
        const int16_t antes = m_nCuenta--;
        if (antes >= 20 || (antes & 1))
            return;
    }
    // The timer runs until the mouse button is released, so a tick can find the button no longer
    // pressed; it then does nothing but repeating can resume.
    if (IsPressed())
        Clicked();
}

int CBotonImagenRepeticion::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo,
                                  uint32_t id, CColor color, CColor color2)
{
    const int r = CBotonSonido::Crear(padre, rc, texto, estilo | 0x200000, id, color, color2);
    if (r) {
        SetFont("helcb11", false);
        // All events stay at -1, unlike in ConFuenteYSonidos, which gives two of them a sound.
        for (int e = 0; e < kNumEventos; ++e)
            SetSonido(e, -1);
    }
    return r;
}

void CBotonImagenRepeticion::PaintWindow(CGFXDrawContext& dc)
{
    PintarImagenPorEstado(*this, dc, IsPointerOver() ? 2 : 0);
}

// ---- shaped button ----------------------------------------------------------------------------------

bool CBotonSilueta::Dentro(const CPunto& pt) const
{
    const CGFXSurface* s = GetImageMask(0);
    if (!s)
        s = GetImage(0);
    // The bounds test has to come before the pixel is read. A button with neither mask nor picture
    // has no inside at all.
    if (!s || s->IsEmpty() || !s->Rect().Contiene(pt))
        return false;
    // Only full values count as inside, whether read as an 8-bit pixel or as alpha, so a soft edge
    // with 254 is already outside.
    if (s->Depth() == 8)
        return s->GetPixel(pt.x, pt.y) == 255;
    return s->GetAlpha(pt.x, pt.y) == 255;
}

void CBotonSilueta::GFXEvMouseMove(const CPunto& pt, uint32_t teclas)
{
    CGFXButtonControl::GFXEvMouseMove(pt, teclas);
    // Changes only the cursor; the move itself has gone to the base class wherever the pointer is.
    SetCursor(Dentro(pt) ? "curbot1" : "");
}

// Here and in the two methods below, an event outside the shape is dropped before the base class
// sees it, so a click on a transparent corner neither presses nor triggers the button.
void CBotonConForma::GFXEvMouseIn(const CPunto& pt, uint32_t teclas)
{
    if (EnForma(pt))
        CGFXButtonControl::GFXEvMouseIn(pt, teclas);
}

void CBotonConForma::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    if (EnForma(pt))
        CGFXButtonControl::GFXEvMouseLDown(pt, teclas);
}

void CBotonConForma::GFXEvMouseLDblClick(const CPunto& pt, uint32_t teclas)
{
    if (EnForma(pt))
        CGFXButtonControl::GFXEvMouseLDblClick(pt, teclas);
}

// ---- framed caption ----------------------------------------------------------------------------------

CBotonImagenes::CBotonImagenes()
    : m_rcRelleno(CBotonKlb::kAreaSinPrincipio, CBotonKlb::kAreaSinPrincipio, CBotonKlb::kAreaSinFin,
                  CBotonKlb::kAreaSinFin)
{
}

void CBotonImagenes::PaintWindow(CGFXDrawContext& dc)
{
    const int w = Width();
    const int h = Height();
    // The shared frame masks come in pairs, normal then pressed: 0 and 1 for one size, 2 and 3 for
    // the other.
    const CGFXSurface& marcoNormal = g_aMarcoBoton[m_bTamano ? 2 : 0];
    const CGFXSurface& marcoPulsado = g_aMarcoBoton[m_bTamano ? 3 : 1];
    // A frame mask without pixels lets the picture show whole.
    auto mezclar = [](CGFXDrawContext& d, const CGFXSurface* img, const CGFXSurface& marco, int nivel) {
        if (!img)
            return;
        if (marco.IsEmpty())
            d.DrawBitmapEx(*img, 0, 0, 16, 0, 0, nivel);
        else
            d.DrawMix(*img, marco, 0, 0, nivel);
    };
    if (IsEnabled()) {
        // The pointer being over the button gives the pressed look only when the style has the
        // 0x200000 bit.
        const bool pulsada = GetCheck() || IsPressed() || (IsPointerOver() && (GetStyle() & 0x200000));
        if (pulsada)
            mezclar(dc, m_pPulsada, marcoPulsado, 256);
        else
            mezclar(dc, m_pNormal, marcoNormal, 256);
        // A fill rectangle whose right edge is 0 means no fill.
        if (m_rcRelleno.right != 0)
            dc.FillRect(m_rcRelleno, dc.GetColorFG());
        const int m = GetMargin();
        dc.Text(CRectangulo(m, m, w - m, h - m), GetText());
        return;
    }
    // Disabled: composed off screen and blended at half strength.
    CGFXSurface buffer;
    // Picture, fill and caption are joined in a buffer first so that they fade as one; faded
    // separately, the picture would show through the caption. If a surface cannot be made, nothing
    // is painted.
    if (!buffer.Create(w, h, 32))
        return;
    CGFXDrawContext dcb(buffer);
    // The buffer's context is a new one, so font, colour and text flags have to be carried over or
    // the caption would look different when disabled.
    dcb.SetFont(dc.GetFont());
    dcb.SetColorFG(dc.GetColorFG());
    dcb.SetTextFlags(dc.GetTextFlags());
    if (m_pNormal)
        dcb.DrawBitmap(*m_pNormal, 0, 0);
    if (m_rcRelleno.right != 0)
        dcb.FillRect(m_rcRelleno, dc.GetColorFG());
    dcb.Text(CRectangulo(0, 0, w, h), GetText());
    CGFXSurface mascara;
    if (!mascara.Create(w, h, 8))
        return;
    // Works on a copy because the frame is shared by other buttons and the halving below alters
    // the pixels. Without a frame an all-white mask takes its place, so the whole rectangle shows
    // at half strength.
    if (marcoNormal.IsEmpty())
        mascara.FillRect(mascara.Rect(), CColor(0xFFFFFF));
    else
        mascara.DrawBitmap(marcoNormal, 0, 0);
    mascara.DoFactor(128);
    dc.DrawMix(buffer, mascara, 0, 0);
}

// ---- scroll bar ----------------------------------------------------------------------------------------

CScrollBarKlb::~CScrollBarKlb()
{
    // The arrows and the thumb were given pointers to these pictures, so the window has to close
    // before the pictures are destroyed.
    Close();
    for (CGFXSurface* s : {&m_FlechaArribaOn, &m_FlechaArribaOff, &m_FlechaArribaAlfa, &m_FlechaAbajoOn,
                           &m_FlechaAbajoOff, &m_FlechaAbajoAlfa, &m_PulgarArriba, &m_PulgarAbajo, &m_PulgarCentro})
        s->Destroy();
}

int CScrollBarKlb::Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id)
{
    const int r = Create(padre, rc, "", 2048, id, CColor(6, 33, 47), CColor(45, 81, 123));
    // Nothing is loaded for a bar that could not be created. Failed picture loads, in contrast, do
    // not fail the call; the empty surfaces are sorted out below.
    if (!r)
        return r;
    SetFlags(GetFlags() | 0x800);
    const char* carpeta = "Graficos\\botones\\Scroll\\";
    auto ruta = [carpeta](const char* nombre) { return std::string(carpeta) + nombre; };
    m_FlechaAbajoOn.Create(ruta("flec_down_scroll_on.bmp").c_str(), 0, -1, GFXGetDepth());
    m_FlechaAbajoOff.Create(ruta("flec_down_scroll_off.bmp").c_str(), 0, -1, GFXGetDepth());
    m_FlechaAbajoAlfa.CreateAlpha(ruta("flec_down_scroll_alpha.bmp").c_str());
    m_FlechaArribaOn.Create(ruta("flec_up_scroll_on.bmp").c_str(), 0, -1, GFXGetDepth());
    m_FlechaArribaOff.Create(ruta("flec_up_scroll_off.bmp").c_str(), 0, -1, GFXGetDepth());
    m_FlechaArribaAlfa.CreateAlpha(ruta("flec_Up_scroll_alpha.bmp").c_str());
    m_PulgarArriba.Create(ruta("scrollbot_up.bmp").c_str(), 0, -1, GFXGetDepth());
    m_PulgarAbajo.Create(ruta("scrollbot_down.bmp").c_str(), 0, -1, GFXGetDepth());
    m_PulgarCentro.Create(ruta("scrollbot_center.bmp").c_str(), 0, -1, GFXGetDepth());
    // Turns a mask that failed to load into a null pointer, so its picture is used without a mask
    // instead of with an empty one.
    auto conMascara = [](CGFXSurface& m) { return m.IsEmpty() ? nullptr : &m; };
    if (!m_FlechaAbajoOff.IsEmpty())
        GetArrowDown()->SetImage(&m_FlechaAbajoOff, conMascara(m_FlechaAbajoAlfa), 5);
    if (!m_FlechaAbajoOn.IsEmpty())
        GetArrowDown()->SetImage(&m_FlechaAbajoOn, conMascara(m_FlechaAbajoAlfa), 0);
    if (!m_FlechaArribaOff.IsEmpty())
        GetArrowUp()->SetImage(&m_FlechaArribaOff, conMascara(m_FlechaArribaAlfa), 0);
    if (!m_FlechaArribaOn.IsEmpty())
        GetArrowUp()->SetImage(&m_FlechaArribaOn, conMascara(m_FlechaArribaAlfa), 5);
    SetBtnCenter(m_PulgarCentro.IsEmpty() ? nullptr : &m_PulgarCentro,
                 m_PulgarArriba.IsEmpty() ? nullptr : &m_PulgarArriba,
                 m_PulgarAbajo.IsEmpty() ? nullptr : &m_PulgarAbajo);
    return r;
}

// ---- the parameters / rating pair -------------------------------------------------------------

bool CParVistaFilas::Parametros()
{
    // Without an options object the answer is false, which makes the rating button the marked one.
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_VISTA);
}

// Brings the two checks in line with the saved option without changing it; exactly one of the
// buttons ends up checked.
void CParVistaFilas::Marcar(CGFXButtonControl& botonParametros, CGFXButtonControl& botonCalificacion)
{
    const bool parametros = Parametros();
    botonParametros.SetCheck(parametros ? 1 : 0, false);
    botonCalificacion.SetCheck(parametros ? 0 : 1, false);
}

// Stores the choice first and then sets both checks. Without an options object the buttons still
// change, but the choice is not kept.
void CParVistaFilas::Poner(bool parametros, CGFXButtonControl& botonParametros, CGFXButtonControl& botonCalificacion)
{
    if (CContextoJuego::m_pOpciones)
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, parametros ? 1 : 0);
    botonParametros.SetCheck(parametros ? 1 : 0);
    botonCalificacion.SetCheck(parametros ? 0 : 1);
}

void CParVistaFilas::Crear(CRORIridow* padre, const CRectangulo& rcParametros, const CRectangulo& rcCalificacion,
                           uint32_t idParametros, uint32_t idCalificacion, const char* raiz, const char* fuente)
{
    const int prof = GFXGetDepth();
    // The root is the common start of the four file names and must not be null; a null font, on
    // the other hand, keeps the one CBotonOpcion sets.
    const std::string r = raiz;
    m_On.Create((r + "_on.bmp").c_str(), 0, -1, prof);
    m_OnAlfa.CreateAlpha((r + "_on_alpha.bmp").c_str());
    m_Off.Create((r + "_off.bmp").c_str(), 0, -1, prof);
    m_OffAlfa.CreateAlpha((r + "_off_alpha.bmp").c_str());
    // A plate wider than the buttons is narrowed to them, so that its right border shows rather than
    // being cut at the button's edge.
    const int ancho = std::min(rcParametros.Width(), rcCalificacion.Width());
    // All four are cut to the narrower button's width, so that each picture and its mask keep the
    // same size.
    EstrecharPlacas({&m_On, &m_OnAlfa, &m_Off, &m_OffAlfa}, ancho);
    const CColor blanco(255, 255, 255);
    // Each button no larger than its picture, so that its caption is centred on what the player
    // sees: a box taller and wider than the picture set the caption on the picture's lower edge and
    // past its end.
    const auto enImagen = [this](const CRectangulo& rc) { return EnImagen(EnImagen(rc, m_On), m_Off); };
    // The box is fitted to both pictures in turn and so ends no larger than either: a box of 120
    // by 30 with pictures of 100 by 24 and 100 by 22 becomes 100 by 22.
    m_Parametros.Crear(padre, enImagen(rcParametros), tx_MIXED::TX_PARAM, 0x30800, idParametros, blanco);
    m_Calificacion.Crear(padre, enImagen(rcCalificacion), tx_MIXED::TX_CALIF, 0x20800, idCalificacion, blanco);
    for (CBotonOpcion* b : {&m_Parametros, &m_Calificacion}) {
        if (fuente)
            b->SetFont(fuente, false);
        // Indices 2 and 0 are the ones CBotonOpcion::ImagenEstado returns. The buttons receive
        // pointers to this object's surfaces, so the pictures must last as long as the buttons use
        // them.
        b->SetImage(m_On.IsEmpty() ? nullptr : &m_On, m_OnAlfa.IsEmpty() ? nullptr : &m_OnAlfa, 2);
        b->SetImage(m_Off.IsEmpty() ? nullptr : &m_Off, m_OffAlfa.IsEmpty() ? nullptr : &m_OffAlfa, 0);
    }
    Marcar(m_Parametros, m_Calificacion);
}

void CParVistaFilas::Poner(bool parametros)
{
    Poner(parametros, m_Parametros, m_Calificacion);
}

// Compares addresses, so it recognises only this object's own two buttons. False means the control
// is another one and nothing was changed.
bool CParVistaFilas::Elegir(const CRORIridow* control)
{
    if (control != &m_Parametros && control != &m_Calificacion)
        return false;
    Poner(control == &m_Parametros);
    return true;
}

void EstrecharPlacas(std::initializer_list<CGFXSurface*> imagenes, int ancho)
{
    for (CGFXSurface* imagen : imagenes)
        EstrecharPlaca(*imagen, ancho);
}

// Narrows by taking columns out of the middle, which keeps both borders intact. Returns false and
// leaves the picture alone when it is empty, the width is below 1 or it is already narrow enough;
// it does not widen.
bool EstrecharPlaca(CGFXSurface& imagen, int ancho)
{
    const int antes = imagen.Width(), alto = imagen.Height();
    if (imagen.IsEmpty() || ancho < 1 || ancho >= antes)
        return false;
    CGFXSurface estrecha;
    if (!estrecha.Create(ancho, alto, imagen.Depth()))
        return false;
    // The rows are copied as raw bytes, which in a picture with a palette are indices; they keep
    // their colours only if palette and transparent index come along.
    if (imagen.HasPalette()) {
        std::vector<CColor> paleta(256);
        for (int i = 0; i < 256; ++i)
            paleta[static_cast<size_t>(i)] = imagen.GetPaletteEntry(i);
        estrecha.SetPalette(paleta.data(), 256);
        estrecha.SetColorKeyIndex(imagen.GetColorKeyIndex());
    }
    // The left half from the picture's left edge, the rest from its right edge.
    const int bytes = imagen.Depth() == 8 ? 1 : 4;
    // An odd width gives the extra column to the right part: from 100 to 61, the left part takes
    // columns 0 to 29 and the right part columns 69 to 99.
    const int izquierda = ancho / 2, derecha = ancho - izquierda;
    int paso = 0;
    uint8_t* destino = estrecha.Lock(&paso);
    const uint8_t* origen = imagen.Bits();
    for (int y = 0; y < alto; ++y) {
        // Source and destination rows are each found with their own pitch, since surfaces of
        // different widths need not have the same one.
        uint8_t* fila = destino + static_cast<size_t>(y) * static_cast<size_t>(paso);
        const uint8_t* desde = origen + static_cast<size_t>(y) * static_cast<size_t>(imagen.Pitch());
        std::memcpy(fila, desde, static_cast<size_t>(izquierda * bytes));
        std::memcpy(fila + izquierda * bytes, desde + (antes - derecha) * bytes, static_cast<size_t>(derecha * bytes));
    }
    estrecha.Unlock();
    estrecha.RevisarAlfa();
    // The picture is replaced only now that the narrow one is complete, so a failed creation above
    // leaves it as it was. The object keeps its address, and pointers to it remain valid.
    imagen = std::move(estrecha);
    return true;
}

CRectangulo EnImagen(const CRectangulo& rc, const CGFXSurface& imagen)
{
    if (imagen.IsEmpty())
        return rc;
    // Keeps the top left corner and shrinks each dimension on its own without enlarging: a box of
    // 120 by 30 and a picture of 100 by 40 give 100 by 30.
    return CRectangulo(rc.left, rc.top, rc.left + std::min(rc.Width(), imagen.Width()),
                       rc.top + std::min(rc.Height(), imagen.Height()));
}
