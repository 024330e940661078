// The title window of the screens (its text picture and its shimmer) and the word-wrapping of
// static texts.
#include "app/ventanaimagen.h"

#include <algorithm>
#include <string>

#include "app/ventanaprincipal.h"
#include "simulator/sound/gestorsonido.h"

int CVentanaImagen::s_nBrillo = 0;

CVentanaImagen::~CVentanaImagen()
{
    m_Imagen.Destroy();
    Close();
}

void CVentanaPiezaAlfa::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pImagen || m_pImagen->IsEmpty())
        return;
    if (m_pAlfa && !m_pAlfa->IsEmpty())
        dc.DrawMix(*m_pImagen, *m_pAlfa, 0, 0);
    else
        dc.DrawBitmap(*m_pImagen, 0, 0);
}

int CVentanaImagen::CrearTitulo(CRORIridow* padre, const CRectangulo& rc)
{
    const int r = Create(padre, rc, "", 0x800, 0, CColor(255, 255, 255));
    if (r) {
        m_nNivel = 3;
        m_bColocado = false;
        SetFont("helber16");
        SetTimer(kTimerBrillo, kPeriodoReposo_ms);
    }
    return r;
}

void CVentanaImagen::PonerTexto(const char* texto)
{
    if (!texto)
        texto = "";
    if (texto != m_sTexto.c_str())
        m_sTexto = texto;
    std::string enUnaLinea;
    if (m_bUnaLinea && m_sTexto.find('\n') != std::string::npos) {
        enUnaLinea = m_sTexto;
        std::replace(enUnaLinea.begin(), enUnaLinea.end(), '\n', ' ');
        texto = enUnaLinea.c_str();
    }
    CGFXFontInfo* fuente = GetFont() ? GetFont() : GFXGetFontInfo(nullptr);
    const CTamano t = fuente->TextSize(texto);
    m_Imagen.Destroy();
    if (t.cx > 0 && t.cy > 0 && m_Imagen.Create(t.cx, t.cy, 8)) {
        CGFXDrawContext dc(m_Imagen);
        dc.SetFont(fuente);
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(m_Imagen.Rect(), texto, GFX_TXT_IZQUIERDA | GFX_TXT_ARRIBA);
    }
    // The place is kept: measured from where the last title put the window, a second title moved
    // it right again by its own margin (and a shorter one by more).
    if (!m_bColocado || !(GetRect() == m_Colocado))
        m_Lugar = GetRect();
    const CRectangulo viejo = m_Lugar;
    // Centred on the title's row; a title of two lines, taller than the row, starts at its top
    // instead (centred, it rose to the screen's edge).
    int arriba = (viejo.top + viejo.bottom - t.cy) / 2;
    if (t.cy > viejo.Height())
        arriba = viejo.top;
    if (arriba < 1)
        arriba = 0;
    CRectangulo nuevo;
    if (viejo.Width() < t.cx + 20) {
        nuevo = CRectangulo(780 - t.cx, arriba, 800, arriba + t.cy);
    } else {
        const int r = (viejo.Width() - t.cx - 20) / 2;
        nuevo = CRectangulo(viejo.left + r, arriba, viejo.right + r, arriba + t.cy);
    }
    Move(nuevo);
    m_Colocado = GetRect();
    m_bColocado = true;
}

void CVentanaImagen::PonerEnUnaLinea()
{
    if (m_bUnaLinea)
        return;
    m_bUnaLinea = true;
    if (m_sTexto.find('\n') != std::string::npos)
        PonerTexto(m_sTexto.c_str());
}

void CVentanaImagen::PaintWindow(CGFXDrawContext& dc)
{
    if (m_Imagen.IsEmpty())
        return;
    // The shimmer lays the title's blurred trail and draws the title whole over it: a frame of the
    // blur alone showed a smeared copy in the title's place for most of a second.
    if (m_nNivel > 3)
        dc.DrawMaskBlur(m_Imagen, 0, 0, GetColorFG(), m_nNivel);
    dc.DrawMask(m_Imagen, 0, 0, GetColorFG());
}

void CVentanaImagen::Reposar()
{
    m_nNivel = 3;
    s_nBrillo = 0;
    SetTimer(kTimerBrillo, kPeriodoReposo_ms);
}

void CVentanaImagen::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (!GetParent() || GetParent() != CRORIridow::modalWindow) {
        // A window run over the screen stops the shimmer where it stood: the title goes back to rest
        // at once (and the shared state with it) rather than staying blurred under the window.
        if (id == kTimerBrillo && m_nNivel > 3) {
            Reposar();
            Invalidate();
        }
        return;
    }
    if (id != kTimerBrillo) {
        CRORIridow::GFXEvTimer(id, cuenta);
        return;
    }
    if (s_nBrillo == 0) {
        SetTimer(kTimerBrillo, kPeriodoBrillo_ms);
        s_nBrillo = 1;
        if (CGestorSonido* sonido = CGFXKlbMainWnd::ObtenerSonidoJuego())
            sonido->EncolarEvento(kSonidoBrillo);
    } else if (m_nNivel >= 20) {
        s_nBrillo = -1;
    } else if (m_nNivel <= 3) {
        Reposar();
    }
    m_nNivel += s_nBrillo;
    Invalidate();
}

void PonerTextoAjustado(CRORIridow* control, const char* texto)
{
    if (!control || !texto || !*texto)
        return;
    std::string copia(texto);
    CGFXFontInfo* fuente = control->GetFont() ? control->GetFont() : GFXGetFontInfo(nullptr);
    const int disponible = control->Width() - 2 * control->GetMargin();
    int ancho = 0;
    size_t espacio = std::string::npos;
    for (size_t i = 0; i < copia.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(copia[i]);
        if (c == '\n') {
            ancho = 0;
            espacio = std::string::npos;
            continue;
        }
        if (c == ' ')
            espacio = i;
        ancho += fuente->CharWidth(c);
        if (ancho > disponible && espacio != std::string::npos) {
            copia[espacio] = '\n';
            // The line restarts after the break: the characters already
            // walked past it count again.
            ancho = 0;
            for (size_t j = espacio + 1; j <= i; ++j)
                ancho += fuente->CharWidth(static_cast<unsigned char>(copia[j]));
            espacio = std::string::npos;
        }
    }
    control->SetText(copia.c_str());
}
