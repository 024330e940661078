// The credits screen: rows that scroll with their scale, colour, picture and glow, and the typed word.
#include "app/pantallacreditos.h"

#include <cmath>
#include <cstdio>

#include "app/flujos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"

// Scrolls a table of rows up the screen and draws each by its distance from the centre line. Init
// lays the rows out below the lower edge; the timer only asks for a repaint, and PaintWindow
// itself moves the rows, so the speed follows the number of paints. Rows are handled in table
// order because colour and title status pass from one row to the next. Typed letters advance the
// hidden word or close the screen.
CAspectoFilaCreditos AspectoFilaCreditos(int tipo, int y, int centro, uint32_t colorAnterior, bool tituloAnterior)
{
    // b is 1 on the centre line and 0 at the top edge. With the centre at 320, a row at 160 has b
    // 0.5 and scale 1.5 x 0.25 = 0.375. A centre of 0 would divide by zero.
    const double b = centro != 0 ? 1.0 - std::fabs(static_cast<double>(y - centro)) / centro : 0.0;
    CAspectoFilaCreditos a{0xFFFFFF, 1.5 * b * b, false};
    switch (tipo) {
    case 1:
    case 2:
        a.nColor = CPantallaCreditos::kColorTitulo;
        a.bTitulo = true;
        break;
    case 5:
    case 7:
        a.fEscala = b * b;
        break;
    case 0:
    case 4:
    case 6:
        break;
    default:
        a.nColor = colorAnterior;
        a.bTitulo = tituloAnterior;
        break;
    }
    return a;
}

int EspacioFilaCreditos(int tipo)
{
    return tipo == 5 || tipo == 7 ? 1 : 3;
}

CPantallaCreditos::CPantallaCreditos() = default;

CPantallaCreditos::~CPantallaCreditos() = default;

int CPantallaCreditos::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kPantallaCreditos, equipo))
        return 0;
    SetFont("futura28");
    m_nCentro = Height() / 2 + 32;
    m_Mascara.CreateAlpha("graficos\\creditos\\mask.gif");
    m_nAltoLinea = GetFont()->TextSize("W").cy;
    // A height of 0 would put all rows at the same y and leave no surface to write on.
    if (m_nAltoLinea < 1)
        m_nAltoLinea = 1;
    int cuenta = 0;
    m_pFilas = TablaCreditos(cuenta);
    m_aY.resize(static_cast<size_t>(cuenta));
    int y = Height();
    for (int i = 0; i < cuenta; ++i) {
        m_aY[static_cast<size_t>(i)] = y;
        y += EspacioFilaCreditos(m_pFilas[i].nTipo) * m_nAltoLinea;
    }
    SetTimer(kTimer, kPeriodo_ms);
    // Both ways out, key and click, show the cursor again before ending.
    CGFXMainWindow::GFXShowCursor(false);
    return 1;
}

void CPantallaCreditos::GFXEvTimer(uint32_t, uint32_t)
{
    Invalidate();
}

const char* CPantallaCreditos::TextoFila(int fila) const
{
    const FilaCreditos& f = m_pFilas[fila];
    return m_bAlternativo && f.szAlternativo[0] ? f.szAlternativo : f.szTexto;
}

bool CPantallaCreditos::GFXEvChar(unsigned char c, int)
{
    // Letters match in either case. The first wrong one closes the screen, even halfway through
    // the word.
    if (MayusculaAnsi(c) != static_cast<unsigned char>(kPalabra[m_nPalabra])) {
        CGFXMainWindow::GFXShowCursor(true);
        EndModal(0);
        return true;
    }
    ++m_nPalabra;
    if (kPalabra[m_nPalabra] == '\0') {
        // Starting over lets the same word switch the texts back.
        m_nPalabra = 0;
        m_bAlternativo = !m_bAlternativo;
    }
    return true;
}

void CPantallaCreditos::GFXEvMouseLDown(const CPunto&, uint32_t)
{
    CGFXMainWindow::GFXShowCursor(true);
    EndModal(0);
}

void CPantallaCreditos::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    if (!m_pFilas)
        return;
    CGFXFontInfo* fuente = GetFont();
    uint32_t color = 0xFFFFFF;
    bool titulo = false;
    for (int i = 0; i < GetNumFilas(); ++i) {
        int& y = m_aY[static_cast<size_t>(i)];
        y -= 4;
        // Tests the position already moved, so rows above the centre go 8 per paint: with the
        // centre at 332, 334 becomes 330 and then 326.
        if (y < m_nCentro)
            y -= 4;
        if (y < -m_nAltoLinea)
            y = 576 * m_nAltoLinea;
        // Must follow the movement, or rows waiting below would never arrive.
        if (y > Height())
            continue;
        const FilaCreditos& f = m_pFilas[i];
        const CAspectoFilaCreditos a = AspectoFilaCreditos(f.nTipo, y, m_nCentro, color, titulo);
        color = a.nColor;
        titulo = a.bTitulo;
        const char* texto = TextoFila(i);
        const CColor c(static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color));

        const int anchoTexto = fuente->TextWidth(texto) + 4;
        const int ancho = static_cast<int>(anchoTexto * a.fEscala);
        const int alto = static_cast<int>(m_nAltoLinea * a.fEscala);
        if (ancho <= 0 || alto <= 0)
            continue;
        // Written in white on an 8-bit surface that serves as a mask; the row's colour is applied
        // only when it is drawn.
        CGFXSurface linea;
        if (!linea.Create(anchoTexto, m_nAltoLinea, 8))
            continue;
        linea.Text(fuente->GetName(), linea.Rect(), texto, CColor(255, 255, 255), 0);

        bool conImagen = false;
        if (!a.bTitulo && a.fEscala > 1.0 && f.szImagen[0]) {
            conImagen = true;
            if (m_sImagen != f.szImagen) {
                char ruta[256];
                std::snprintf(ruta, sizeof(ruta), "graficos\\creditos\\%s", f.szImagen);
                // Stored before loading, so a picture that fails is not tried again on each paint.
                m_sImagen = f.szImagen;
                m_Imagen.Create(ruta, 0, -1, GFXGetDepth());
            }
            conImagen = !m_Imagen.IsEmpty();
            if (conImagen) {
                // Scale 1.2 gives 102 and the largest, 1.5, gives 255.
                m_nFuerzaImagen = static_cast<int>(std::lround((a.fEscala - 1.0) * 510));
                const int x = (Width() - m_Imagen.Width()) / 2;
                const int yImagen = m_nCentro - m_Imagen.Height();
                if (m_Mascara.IsEmpty())
                    dc.DrawBitmapEx(m_Imagen, x, yImagen, 0, 0, 0, m_nFuerzaImagen);
                else
                    dc.DrawMix(m_Imagen, m_Mascara, x, yImagen, m_nFuerzaImagen);
            }
        }
        CGFXSurface escalada;
        if (!escalada.Create(ancho, alto, 8))
            continue;
        escalada.DrawStretch(linea, escalada.Rect());
        const int x = (Width() - ancho) / 2;
        // A row whose picture could not be loaded gets no glow, unless it is a title. At scale 1.5
        // the strength is 16.
        if (a.fEscala > 1.3 && (conImagen || a.bTitulo || !f.szImagen[0])) {
            m_nFuerzaBrillo = static_cast<int>(std::lround((a.fEscala - 1.3) * 80));
            dc.DrawMaskBlur(escalada, x, y, c, m_nFuerzaBrillo);
        }
        dc.DrawMask(escalada, x, y, c);
    }
}

CKlbGFXDialog* CrearPantallaCreditos()
{
    return NuevoObjeto<CPantallaCreditos>();
}
