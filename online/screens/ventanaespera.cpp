// The online client's wait: the screens' ground, the progress box and its text.
#include "online/screens/ventanaespera.h"

#include "app/ventanaimagen.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

namespace {

// The text's place in the box: a margin on every side, its lines centred in what is left.
constexpr int kMargenTexto = 16;
constexpr int kArribaTexto = 40;
constexpr int kAbajoTexto = 40;

}  // namespace

CVentanaEsperaOnline::~CVentanaEsperaOnline()
{
    Quitar();
}

CRectangulo CVentanaEsperaOnline::Caja() const
{
    const int ancho = m_Caja.IsEmpty() ? kAnchoCaja : m_Caja.Width();
    const int alto = m_Caja.IsEmpty() ? kAltoCaja : m_Caja.Height();
    const int x = (Width() - ancho) / 2;
    const int y = (Height() - alto) / 2;
    return CRectangulo(x, y, x + ancho, y + alto);
}

bool CVentanaEsperaOnline::Mostrar(CRORIridow* padre, const char* texto)
{
    if (!IsCreated()) {
        if (!padre || !padre->IsCreated())
            return false;
        const int profundidad = GFXGetDepth();
        m_Fondo.Create(kFondo, 0, -1, profundidad);
        m_Caja.Create(kCaja, 0, -1, profundidad);
        if (!Create(padre, padre->CliRect(), "", 0, 0, CColor(255, 255, 255)))
            return false;
        const CRectangulo caja = Caja();
        m_Texto.Create(this,
                       CRectangulo(caja.left + kMargenTexto, caja.top + kArribaTexto, caja.right - kMargenTexto,
                                   caja.bottom - kAbajoTexto),
                       "", 0, 0, CColor(255, 255, 255));
        m_Texto.SetFont("Helneb11");
    }
    if (texto && *texto)
        PonerTextoAjustado(&m_Texto, texto);
    else
        m_Texto.SetText("");
    Invalidate();
    return true;
}

void CVentanaEsperaOnline::Quitar()
{
    if (!IsCreated())
        return;
    m_Texto.Close();
    Close();
    m_Fondo.Destroy();
    m_Caja.Destroy();
}

void CVentanaEsperaOnline::PaintWindow(CGFXDrawContext& dc)
{
    // The ground stretched over the whole window (its picture is the screens' one, shorter than the
    // window); a plain ground of its colour when it is missing.
    if (!m_Fondo.IsEmpty())
        dc.DrawStretch(m_Fondo, CliRect());
    else
        dc.FillRect(CliRect(), CColor(16, 32, 64));
    const CRectangulo caja = Caja();
    if (!m_Caja.IsEmpty())
        dc.DrawBitmap(m_Caja, caja.left, caja.top);
    else
        dc.FillRect(caja, CColor(24, 40, 72));
}
