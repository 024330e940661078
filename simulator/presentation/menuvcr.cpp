// The replay control strip "e" and its buttons.
#include "simulator/presentation/menuvcr.h"

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/presentation/menuspartido.h"
#include "simulator/simulador.h"

namespace {

// A texture area from pixel ranges of the 256-pixel sheet (ends inclusive).
SArea3D AreaVCR(int x0, int x1, int y0, int y1)
{
    constexpr float k = 1.0f / 256.0f;
    // The inclusive end needs the + 1 to take in its last pixel: x 0 to 39 gives u 0 to 40/256 =
    // 0.15625, and 0 to 255 reaches exactly 1.0.
    return SArea3D{static_cast<float>(x0) * k, static_cast<float>(x1 + 1) * k, static_cast<float>(y0) * k,
                   static_cast<float>(y1 + 1) * k};
}

struct SBotonVCR {
    const char* nombre;
    // Each button is a sixteenth of the width, 40 pixels on a 640-pixel screen, so the eight run
    // without gaps from 0.25 to 0.75.
    float x0, x1;  // fractions of the screen width
    SArea3D resaltado, normal;
};

// In menu order: record, start, rewind, step back, play, stop, forward, end.
const SBotonVCR kBotonesVCR[CMenuVCR::kNumBotones] = {
    {"grabar", 0.25f, 0.3125f, AreaVCR(120, 139, 40, 59), AreaVCR(80, 119, 40, 59)},
    {"inicio", 0.3125f, 0.375f, AreaVCR(200, 239, 20, 39), AreaVCR(160, 199, 20, 39)},
    {"rebobinar", 0.375f, 0.4375f, AreaVCR(40, 79, 20, 39), AreaVCR(0, 39, 20, 39)},
    {"hacia atras", 0.4375f, 0.5f, AreaVCR(40, 79, 40, 59), AreaVCR(0, 39, 40, 59)},
    {"play", 0.5f, 0.5625f, AreaVCR(200, 239, 0, 19), AreaVCR(160, 199, 0, 19)},
    {"stop", 0.5625f, 0.625f, AreaVCR(120, 159, 20, 39), AreaVCR(80, 119, 20, 39)},
    {"adelantar", 0.625f, 0.6875f, AreaVCR(120, 159, 0, 19), AreaVCR(80, 119, 0, 19)},
    {"final", 0.6875f, 0.75f, AreaVCR(40, 79, 0, 19), AreaVCR(0, 39, 0, 19)},
};

// The buttons' band and the background's, as fractions of the screen height.
constexpr float kArribaBotonesVCR = 445.0f / 480.0f, kAbajoBotonesVCR = 465.0f / 480.0f;
// It starts at 464, one 480th above the buttons' lower edge at 465, so the background, drawn after
// them, overlaps that last row.
constexpr float kArribaFondoVCR = 464.0f / 480.0f, kAbajoFondoVCR = 477.0f / 480.0f;

// The order the buttons are drawn in: forward, rewind, start, end, play, step back, stop, record.
constexpr int kOrdenDibujoVCR[CMenuVCR::kNumBotones] = {
    CMenuVCR::kAdelantar, CMenuVCR::kRebobinar, CMenuVCR::kInicio, CMenuVCR::kFinal,
    CMenuVCR::kPlay,      CMenuVCR::kAtras,     CMenuVCR::kStop,   CMenuVCR::kGrabar,
};

}  // namespace

// ---- a button ----

CBotonVCR::~CBotonVCR() { DestruirSprites(); }

bool CBotonVCR::CrearSprites(const SArea3D& pantalla, const SArea3D& resaltado, const SArea3D& normal,
                             CGFX3DTexture* t)
{
    // Both results are held before they are combined, so a failure of the first sprite does not
    // skip the creation of the second.
    const bool a = m_Resaltado.Create(0xFFFFFFFFu, pantalla, t, resaltado, 3, 2, 0.0f);
    const bool b = m_Normal.Create(0xFFFFFFFFu, pantalla, t, normal, 3, 2, 0.0f);
    return a && b;
}

// Reached from Destroy, from the destructor and from the strip's own Destroy, so it can run more
// than once on the same sprites.
void CBotonVCR::DestruirSprites()
{
    m_Resaltado.Destroy();
    m_Normal.Destroy();
}

void CBotonVCR::Destroy()
{
    DestruirSprites();
    CGFX3DMenuOption::Destroy();
}

// The position passed is ignored, because the sprites carry the screen area they were given in
// CrearSprites.
void CBotonVCR::Dibujar(CGFX3DDevice& d, int, int) { SpriteVisible().Dibuja(d); }

// ---- the strip ----

CMenuVCR::CMenuVCR(CGFX3DTexture* textura)
{
    Create(" ");
    for (int i = 0; i < kNumBotones; ++i) {
        const SBotonVCR& b = kBotonesVCR[i];
        // The menu receives the address of a member, so a button lives exactly as long as the
        // strip. The index links kBotonesVCR, m_aBotones and the enum, whose orders must stay the
        // same.
        CBotonVCR& o = m_aBotones[i];
        o.Create(b.nombre, "");
        o.PonNombreOpcion(b.nombre);
        o.PonEstado(OPC3D_NORMAL);
        o.CrearSprites(SArea3D{b.x0, b.x1, kArribaBotonesVCR, kAbajoBotonesVCR}, b.resaltado, b.normal, textura);
        AniadeOpcion(&o);
    }
    m_Barra.Create("barra progreso", 0, 20, kAncho, 12, 0.0f, 1.0f, 0.0f);
    m_Barra.PonBarra(19, 3, 273, 6);
    m_Barra.PonNombreOpcion("barra progreso");
    AniadeOpcion(&m_Barra);
    PonTamanio(kAncho, kAlto);
    // The background is in two pieces because the strip is wider than the sheet: on a 640-pixel
    // screen this one covers 256 pixels, the sheet's full width, and the next covers the remaining
    // 64. They meet at 0.65.
    m_aFondo[0].Create(0xFFFFFFFFu, SArea3D{0.25f, 0.65f, kArribaFondoVCR, kAbajoFondoVCR}, textura,
                       AreaVCR(0, 255, 122, 135), 3, 2, 0.0f);
    m_aFondo[1].Create(0xFFFFFFFFu, SArea3D{0.65f, 0.75f, kArribaFondoVCR, kAbajoFondoVCR}, textura,
                       AreaVCR(25, 89, 109, 122), 3, 2, 0.0f);
    PonActivado(false);
    PonVisible(false);
}

CMenuVCR::~CMenuVCR() { Destroy(); }

void CMenuVCR::Destroy()
{
    for (CBotonVCR& b : m_aBotones)
        b.DestruirSprites();
    for (CGFX3DSprite& s : m_aFondo)
        s.Destroy();
    CGFX3DMenu::Destroy();
}

// A negative count becomes 0, which PonerPosicion shows as an empty bar. The bar itself does not
// move until PonerPosicion is called again.
void CMenuVCR::PonerTotal(int n) { m_nTotal = n > 0 ? n : 0; }

// Uses the total last given to PonerTotal, so that must be set first: step 150 of 600 puts the bar
// at 0.25. The casts matter, as integer division would give 0 for every step before the last.
bool CMenuVCR::PonerPosicion(int n)
{
    m_Barra.PonRango(0.0f, 1.0f);
    // A recording of nothing shows an empty bar.
    m_Barra.PonValor(m_nTotal > 0 ? static_cast<float>(n) / static_cast<float>(m_nTotal) : 0.0f);
    return true;
}

void CMenuVCR::LimpiarBotones()
{
    for (CBotonVCR& b : m_aBotones)
        b.PonEstado(OPC3D_NORMAL);
}

void CMenuVCR::MarcarBoton(int boton)
{
    // Clearing first keeps at most one button lit, and an index out of range, such as -1, simply
    // leaves them all normal.
    LimpiarBotones();
    if (boton >= 0 && boton < kNumBotones)
        m_aBotones[boton].PonEstado(OPC3D_RESALTADA);
}

int CMenuVCR::BotonMarcado() const
{
    for (int i = 0; i < kNumBotones; ++i)
        if (m_aBotones[i].Estado() == OPC3D_RESALTADA)
            return i;
    return -1;
}

void CMenuVCR::Lugar(int anchoPantalla, int altoPantalla, int& x, int& y)
{
    // On 640 by 480 this gives x = 160 and y = 445, the same corner as the buttons' fractions 0.25
    // and 445/480.
    x = (anchoPantalla - kAncho) / 2;
    y = altoPantalla - kAlto - 2;
}

void CMenuVCR::Dibuja(CGFX3DDevice& d)
{
    if (Visible()) {
        for (int i : kOrdenDibujoVCR)
            m_aBotones[i].Dibujar(d, 0, 0);
        for (const CGFX3DSprite& s : m_aFondo)
            s.Dibuja(d);
        int x = 0, y = 0;
        // Worked out again on each drawn frame from the device's size, so the bar follows a change
        // of resolution. It is drawn last, over the background pieces.
        Lugar(d.Width(), d.Height(), x, y);
        PonPosicion(x, y);
        m_Barra.DibujaFondoBarra(d, x, y);
        m_Barra.DibujaBarra(d, x, y);
    }
    // Outside the visibility test, so a highlight set while the strip is hidden is dropped too.
    // MarcarBoton has to be called before each frame that should show one.
    LimpiarBotones();
}

CMenuVCR* CrearMenuVCR(CSimulador& sim)
{
    // An existing strip is returned before the mode is looked at, so the mode only decides whether
    // a new one is made.
    if (auto* e = dynamic_cast<CMenuVCR*>(ListaMenus.ObtenerMenu("e")))
        return e;
    if (sim.m_pControl && sim.m_pControl->m_Opciones.m_nModo == COpcionesPartido::kModoRapido)
        return nullptr;
    auto* e = new CMenuVCR(TexturaVCR);
    e->PonNombre("e");
    int x = 0, y = 0;
    // Without a match control the strip is still made, placed for a 640 by 480 screen.
    const int ancho = sim.m_pControl ? sim.m_pControl->m_Opciones.m_nAncho : 640;
    const int alto = sim.m_pControl ? sim.m_pControl->m_Opciones.m_nAlto : 480;
    CMenuVCR::Lugar(ancho, alto, x, y);
    e->PonPosicion(x, y);
    ListaMenus.AniadeMenu(e);
    return e;
}
