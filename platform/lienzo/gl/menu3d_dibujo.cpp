// The 3D menus' drawing: sprites, option texts and backgrounds, edit boxes, progress bars, menus and textured-bar menus on the device.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/menu3d.h"

namespace {
// Turns sprites, menu options and whole menus into rectangle, textured quad and text calls on the
// device. A menu hands its top-left corner to its options, which add their own offset, so option
// positions are relative to the menu. Backgrounds and foregrounds have separate methods, and the
// key methods write the values a drawing depends on as text, so an unchanged key stands for an
// unchanged drawing. The textured-bar menu also works out its row count and position again on each
// draw, from the device's present size.
constexpr uint32_t kOpacoMenu3D = 0xFF000000u;
// Alpha 0xC0 of 0xFF, about 75%; it replaces whatever alpha the stored background colour carries.
constexpr uint32_t kAlfaFondoMenu3D = 0xC0000000u;

// Each line of a text (split at '\n') one font line below the other.
void LineasMenu3D(CGFX3DDevice& d, int x, int y, const std::string& texto, const char* fuente, int salto, uint32_t argb)
{
    std::size_t inicio = 0;
    // The test is <= so that a text ending in '\n' gets one last pass with an empty line; substr
    // accepts a start equal to the size.
    while (inicio <= texto.size()) {
        const std::size_t fin = texto.find('\n', inicio);
        const std::string linea = texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        // An empty line draws nothing but still moves y on: "A\n\nB" puts A at y and B at y + 2 *
        // salto.
        if (!linea.empty())
            d.DrawText(x, y, linea.c_str(), fuente, argb);
        if (fin == std::string::npos)
            break;
        inicio = fin + 1;
        y += salto;
    }
}
}  // namespace

void CGFX3DSprite::Dibuja(CGFX3DDevice& d) const
{
    if (!m_bCreado)
        return;
    const float w = static_cast<float>(d.Width()), h = static_cast<float>(d.Height());
    // The screen area is held as fractions of the device: x0 = 0.25 on a device 800 wide lands at
    // 200. The sprite therefore keeps its proportions of the screen at any size.
    d.DrawCuadroTextura(m_Pantalla.x0 * w, m_Pantalla.y0 * h, m_Pantalla.x1 * w, m_Pantalla.y1 * h, m_Textura.x0,
                        m_Textura.y0, m_Textura.x1, m_Textura.y1, m_pTextura, m_nColor, Opaco());
}

void CGFX3DSprite::AnyadeClave(std::string& clave) const
{
    const CGFX3DTexture* t = m_pTextura;
    char k[192];
    // %a writes each float exactly, so areas that differ only in the last bit still get different
    // keys. The pixel address and version are included because the picture can change while the
    // texture object stays the same.
    std::snprintf(k, sizeof k, "s%d %08x %a %a %a %a %a %a %a %a %p %p %u %d\n", m_bCreado ? 1 : 0, m_nColor, m_Pantalla.x0,
                  m_Pantalla.x1, m_Pantalla.y0, m_Pantalla.y1, m_Textura.x0, m_Textura.x1, m_Textura.y0, m_Textura.y1,
                  static_cast<const void*>(t), t ? static_cast<const void*>(t->Pixeles().data()) : nullptr,
                  t ? t->Version() : 0u, Opaco() ? 1 : 0);
    clave += k;
}

bool CGFX3DSprite::Opaco() const
{
    // The colour's alpha is tested before the cache, which is why the cached answer covers the
    // texels alone and survives a colour change.
    if (!m_bCreado || m_nColor >> 24 != 0xFF || !m_pTextura || m_pTextura->IsEmpty())
        return false;
    const CGFX3DTexture& t = *m_pTextura;
    const SArea3D& a = m_Textura;
    // The texel scan below is costly for large areas, so its last answer is reused while texture,
    // pixel address, version and area all match. Any new input that affects the scan has to join
    // this comparison.
    if (m_pTexturaVista == &t && m_pPixelesVistos == t.Pixeles().data() && m_nVersionVista == t.Version() &&
        m_AreaVista.x0 == a.x0 && m_AreaVista.x1 == a.x1 && m_AreaVista.y0 == a.y0 && m_AreaVista.y1 == a.y1)
        return m_bTexelesOpacos;
    // The texels whose middles the area takes in, on the texture as it repeats.
    const auto desde = [](float f, int n) { return static_cast<int>(std::ceil(f * static_cast<float>(n) - 0.5f)); };
    // With 64 columns and an area from 0 to 0.5, the first is ceil(-0.5) = 0 and the last
    // floor(31.5) = 31, so exactly the left half is checked.
    const auto hasta = [](float f, int n) { return static_cast<int>(std::floor(f * static_cast<float>(n) - 0.5f)); };
    const int w = t.Width(), h = t.Height();
    // min and max put a mirrored area, with x0 greater than x1, in ascending order.
    int x0 = desde(std::min(a.x0, a.x1), w), x1 = hasta(std::max(a.x0, a.x1), w);
    int y0 = desde(std::min(a.y0, a.y1), h), y1 = hasta(std::max(a.y0, a.y1), h);
    // An area over the whole width or height takes every column or row once.
    if (x1 - x0 + 1 >= w)
        x0 = 0, x1 = w - 1;
    if (y1 - y0 + 1 >= h)
        y0 = 0, y1 = h - 1;
    bool opacos = true;
    // Stops at the first texel that is not fully opaque. The double modulo wraps negative
    // coordinates too: column -1 of 64 becomes 63, where a plain % would stay at -1.
    for (int y = y0; y <= y1 && opacos; ++y)
        for (int x = x0; x <= x1 && opacos; ++x)
            opacos = t.GetPixel(((x % w) + w) % w, ((y % h) + h) % h) >> 24 == 0xFF;
    m_pTexturaVista = &t;
    m_pPixelesVistos = t.Pixeles().data();
    m_nVersionVista = t.Version();
    m_AreaVista = a;
    m_bTexelesOpacos = opacos;
    return opacos;
}

// ---- options ----------------------------------------------------------------------------

void CGFX3DMenuOption::DibujaFondo(CGFX3DDevice& d, int x, int y) const
{
    if (m_bFondo && Ancho() > 0 && Alto() > 0)
        d.DrawRect(x + m_nX, y + m_nY, Ancho(), Alto(), kAlfaFondoMenu3D | (m_nColorFondo & 0xFFFFFF));
}

void CGFX3DMenuOption::DibujaPrimerPlano(CGFX3DDevice& d, int x, int y) const
{
    const CGFX3DFont* f = Fuente();
    // The colour follows the option's state, and its alpha is forced to opaque.
    LineasMenu3D(d, x + m_nX, y + m_nY, m_sTexto, f->Nombre(), f->Alto(), kOpacoMenu3D | (ColorEstado() & 0xFFFFFF));
}

void CGFX3DMenuOption::AnyadeClavePrimerPlano(std::string& clave, int x, int y) const
{
    const CGFX3DFont* f = Fuente();
    const char* fuente = f->Nombre();
    char k[96];
    // The lengths go before the font name and text, which are joined without a separator: "ab" +
    // "c" gives 2 1 and "a" + "bc" gives 1 2, so the two keys differ. Only 24 bits of colour are
    // written, as the drawing ignores the stored alpha.
    std::snprintf(k, sizeof k, "t%d %d %d %06x %zu %zu ", x + m_nX, y + m_nY, f->Alto(), ColorEstado() & 0xFFFFFF,
                  std::strlen(fuente), m_sTexto.size());
    clave += k;
    clave += fuente;
    clave += m_sTexto;
}

void CGFX3DMenuOption::Dibujar(CGFX3DDevice& d, int x, int y)
{
    DibujaFondo(d, x, y);
    DibujaPrimerPlano(d, x, y);
}

void CGFX3DMOEditBox::Dibujar(CGFX3DDevice& d, int x, int y)
{
    DibujaFondo(d, x, y);
    const CGFX3DFont* f = Fuente();
    // The cursor is added to a copy, so the stored text never contains it, and it stands after the
    // last character.
    const std::string t = std::string(Texto()) + (m_bCursor ? "|" : "");
    LineasMenu3D(d, x + X(), y + Y(), t, f->Nombre(), f->Alto(), kOpacoMenu3D | (ColorEstado() & 0xFFFFFF));
}

void CGFX3DBarraProgreso::DibujaFondoBarra(CGFX3DDevice& d, int x, int y) const
{
    d.DrawRect(x + X(), y + Y(), Ancho(), Alto(), m_nFondo);
}

void CGFX3DBarraProgreso::DibujaBarra(CGFX3DDevice& d, int x, int y) const
{
    // Rounds to the nearest pixel: a width of 100 at 0.256 gives 26. A fraction that rounds to 0
    // draws no bar at all.
    const int lleno = static_cast<int>(m_nBw * Fraccion() + 0.5f);
    if (lleno > 0)
        d.DrawRect(x + X() + m_nBx, y + Y() + m_nBy, lleno, m_nBh, m_nBarra);
}

void CGFX3DBarraProgreso::Dibujar(CGFX3DDevice& d, int x, int y)
{
    DibujaFondoBarra(d, x, y);
    DibujaBarra(d, x, y);
}

// ---- menus ------------------------------------------------------------------------------

void CGFX3DMenu::Dibuja(CGFX3DDevice& d)
{
    if (!m_bVisible)
        return;
    if (m_bFondo && m_nAncho > 0 && m_nAlto > 0)
        d.DrawRect(m_nX, m_nY, m_nAncho, m_nAlto, kAlfaFondoMenu3D | (m_nColorFondo & 0xFFFFFF));
    // Options are drawn in list order, so a later one covers an earlier one where they overlap.
    for (CGFX3DMenuOption* o : m_aOpciones)
        o->Dibujar(d, m_nX, m_nY);
}

void CGFX3DMenuAlfa::Dibuja(CGFX3DDevice& d)
{
    if (!Visible())
        return;
    // As many rows as its band holds below the title (at most 14); centred on the screen, or moved
    // the least that keeps it inside its band.
    const int altoFila = std::max(m_Looks[1].nAlto, 1), altoTitulo = std::max(m_Looks[0].nAlto, 1);
    int techo = 0, suelo = d.Height();
    {
        const int a = std::max(m_nFranjaArriba, 0), b = std::min(m_nFranjaAbajo, d.Height());
        const int minimo = altoTitulo + std::clamp(NumOpciones(), 1, 3) * altoFila;
        // The band counts only if the title and up to three rows fit; otherwise the whole screen
        // height is used. With a title of 40, rows of 30 and five options the minimum is 130, so a
        // band from 100 to 200 is ignored and one from 100 to 400 is taken.
        if (b - a >= minimo) {
            techo = a;
            suelo = b;
        }
    }
    // In that band, (300 - 40) / 30 gives 8 rows. altoFila is at least 1, so the division is
    // always defined.
    const int caben = std::clamp((suelo - techo - altoTitulo) / altoFila, 1, 14);
    // Has to come before the position, which is worked out from Alto().
    if (caben != m_nFilas)
        PonFilasVisibles(caben);
    const int centrado = (d.Height() - Alto()) / 2;
    // For a height of 600, a menu 280 high and that band, the centred 160 is limited to 100..120
    // and becomes 120. The inner max keeps the upper limit from falling below the lower, which
    // std::clamp does not allow; a menu taller than its band starts at the band's top.
    PonPosicion((d.Width() - Ancho()) / 2, std::clamp(centrado, techo, std::max(techo, suelo - Alto())));
    const int x = X(), y = Y();
    const auto barra = [&](const InfoOpcionMenuAlfa& l, int bx, int by, int bw, int bh, uint32_t argb) {
        d.DrawCuadroTextura(static_cast<float>(bx), static_cast<float>(by), static_cast<float>(bx + bw),
                            static_cast<float>(by + bh), l.u0, l.v0, l.u1, l.v1, l.pTextura, argb);
    };
    // The title bar and its text, centred.
    barra(m_Looks[0], x, y, Ancho(), altoTitulo, 0xFFFFFFFFu);
    {
        const CGFX3DFont* f = m_Opcion.Fuente();
        const CTamano t = f->Medida(m_Opcion.Texto());
        d.DrawText(x + (Ancho() - t.cx) / 2, y + (altoTitulo - t.cy) / 2, m_Opcion.Texto(), f->Nombre(), 0xFFFFFFFFu);
    }
    const int n = NumOpciones(), filas = std::min(n, m_nFilas);
    // Indexes the options directly, so m_nPrimera + filas must not exceed n.
    for (int i = m_nPrimera; i < m_nPrimera + filas; ++i) {
        CGFX3DMenuOption* o = m_aOpciones[static_cast<std::size_t>(i)];
        // The closing look belongs to the last option of the list, not to the last visible row:
        // with 10 options and 8 rows it appears only once the menu is scrolled to the end.
        const InfoOpcionMenuAlfa& l = i == n - 1 ? m_Looks[2] : m_Looks[1];
        // The row under the cursor shows its bar lit.
        const bool cursor = o->Estado() == OPC3D_SELECCIONADA;
        barra(l, x + o->X(), y + o->Y(), o->Ancho(), o->Alto(), cursor ? 0xFFFFE080u : 0xFFFFFFFFu);
        o->DeterminaTamanio();
        const CGFX3DFont* f = o->Fuente();
        LineasMenu3D(d, x + o->X() + (o->Ancho() - o->AnchoTexto()) / 2, y + o->Y() + (o->Alto() - o->AltoTexto()) / 2,
                     o->Texto(), f->Nombre(), f->Alto(), kOpacoMenu3D | (o->ColorEstado() & 0xFFFFFF));
    }
    // Arrows where rows are hidden above or below.
    const InfoOpcionMenuAlfa &arriba = m_Looks[3], &abajo = m_Looks[4];
    if (m_nPrimera > 0 && arriba.nAncho > 0)
        barra(arriba, x + Ancho() - arriba.nAncho - 4, y + altoTitulo + 2, arriba.nAncho, arriba.nAlto, 0xFFFFFFFFu);
    // With 10 options and 8 rows, the lower arrow shows while m_nPrimera is 0 or 1 and goes at 2.
    // A look of zero width means no arrow.
    if (m_nPrimera + filas < n && abajo.nAncho > 0)
        barra(abajo, x + Ancho() - abajo.nAncho - 4, y + Alto() - abajo.nAlto - 2, abajo.nAncho, abajo.nAlto,
              0xFFFFFFFFu);
}
