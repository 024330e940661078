// The online client's wait: the screens' ground, the progress box and its text.
#include "online/screens/ventanaespera.h"

#include "app/ventanaimagen.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/teclas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_MIXED.h"

namespace {

// The text's place in the box: a margin on every side, its lines centred in what is left.
constexpr int kMargenTexto = 16;
constexpr int kArribaTexto = 40;
constexpr int kAbajoTexto = 40;
// CANCEL, centred under the text, above the box's bottom edge.
constexpr int kAnchoCancelar = 120;
constexpr int kAltoCancelar = 24;
constexpr int kBajoCancelar = 10;
constexpr uint32_t kIdCancelar = 1;
// Its ground and caption: white on the box's dark blue, well over the legibility's 3:1.
const CColor kFondoCancelar(24, 40, 72);
const CColor kBordeCancelar(255, 255, 255);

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

CRectangulo CVentanaEsperaOnline::BotonCancelar() const
{
    const CRectangulo caja = Caja();
    const int x = (caja.left + caja.right - kAnchoCancelar) / 2;
    const int y = caja.bottom - kBajoCancelar - kAltoCancelar;
    return CRectangulo(x, y, x + kAnchoCancelar, y + kAltoCancelar);
}

bool CVentanaEsperaOnline::TomarAbandono()
{
    const bool abandono = m_bAbandono;
    m_bAbandono = false;
    return abandono;
}

bool CVentanaEsperaOnline::AceptaPunto(const CPunto& pt) const
{
    return m_Cancelar.IsCreated() && BotonCancelar().Contiene(pt);
}

bool CVentanaEsperaOnline::Notify(int evento, CRORIridow* control)
{
    if (evento == GFX_EV_CLICK && control == &m_Cancelar) {
        m_bAbandono = true;
        return true;
    }
    return CRORIridow::Notify(evento, control);
}

void CVentanaEsperaOnline::GFXEvKeyDown(int tecla, int repeticion, uint32_t flags)
{
    if (tecla == GFX_TECLA_ESC) {
        m_bAbandono = true;
        return;
    }
    CRORIridow::GFXEvKeyDown(tecla, repeticion, flags);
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
        const char* cancelar = tx_MIXED::TX_CANCELAR;
        m_Cancelar.Create(this, BotonCancelar(), cancelar, 0, kIdCancelar, CColor(255, 255, 255), kFondoCancelar);
        m_Cancelar.SetFont(GFXFuenteQueCabe({"helneb9", "helncb9", "helncr9", "helncb8"}, cancelar, kAnchoCancelar - 6),
                           false);
    }
    // Another wait: what was said to the one before is not this one's.
    m_bAbandono = false;
    // The keyboard to the wait, for its Escape (a screen opened over it takes the keys itself).
    CGFXSistema::PonerFoco(this);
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
    m_Cancelar.Close();
    m_Texto.Close();
    Close();
    m_bAbandono = false;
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
    // A white edge round CANCEL, so that it reads as a button on any picture of the box.
    const CRectangulo b = BotonCancelar();
    dc.Frame(CRectangulo(b.left - 1, b.top - 1, b.right + 1, b.bottom + 1), kBordeCancelar);
}
