// The loan window: the weeks between 4 and 12 chosen with two arrows, OK and CANCEL.
#include "screens/club/playercard/dlgcesion.h"

#include <cstdio>
#include <new>

#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj_ofertas.h"

namespace {

// Lets the user pick a number between two limits in a small modal window and returns it as the
// window's result. Crear builds the controls and sets the lowest value; the arrows then move it
// one step at a time through PonerSemanas. The number is kept in the value control itself, from
// which Semanas reads it back, so there is no separate field to keep in step. OK ends the window
// with that number and CANCEL with 0, and EjecutarDialogoCesion passes the result on.
const GFXW_MSGMAP_ENTRY kMapaDlgCesion[] = {
    GFXW_CLICK(CDlgCesion::kIdMenosSemanas, CDlgCesion::OnMenosSemanas),
    GFXW_CLICK(CDlgCesion::kIdMasSemanas, CDlgCesion::OnMasSemanas),
    GFXW_CLICK(CDlgCesion::kIdAceptar, CDlgCesion::OnAceptar),
    GFXW_CLICK(CDlgCesion::kIdCancelar, CDlgCesion::OnCancelar),
    {0, 0, 0, nullptr},
};

// The window's size when its background cannot be read.
constexpr int kAnchoDlgCesion = 324;
constexpr int kAltoDlgCesion = 136;

}  // namespace

// The dialog's own map is named as the parent, so messages without an entry here can still be
// handled by the base class.
const GFXW_MSGMAP CDlgCesion::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaDlgCesion};

CDlgCesion::~CDlgCesion()
{
    // The controls were given pointers to the pictures, so they are closed before the pictures are
    // released.
    CerrarControles(m_Aceptar, m_Cancelar, m_Mas, m_Menos, m_Valor);
    m_Bot.Liberar();
    m_Der.Liberar();
    m_Izq.Liberar();
    m_Fondo.Destroy();
    Close();
}

int CDlgCesion::Crear(CRORIridow* padre)
{
    const int prof = GFXGetDepth();
    // The background is loaded before the window is created because its size decides the window's
    // rectangle.
    m_Fondo.Create("Graficos\\FICHAJ\\ventana_cesion_fondo.jpg", 0, -1, prof);
    const int ancho = m_Fondo.IsEmpty() ? kAnchoDlgCesion : m_Fondo.Width();
    const int alto = m_Fondo.IsEmpty() ? kAltoDlgCesion : m_Fondo.Height();
    const CRectangulo marco = padre ? padre->CliRect() : CRectangulo(0, 0, 800, 600);
    // Without a parent or a background the fallback sizes give x = (800 - 324) / 2 = 238 and y =
    // (600 - 136) / 2 = 232.
    const int x = (marco.Width() - ancho) / 2, y = (marco.Height() - alto) / 2;
    if (!Create(padre, CRectangulo(x, y, x + ancho, y + alto), "", 0, 0, CColor::Ninguno()))
        return 0;

    m_Izq.Cargar("Graficos\\botones\\Flechas\\fle_izq");
    m_Der.Cargar("Graficos\\botones\\Flechas\\fle_der");
    m_Bot.Cargar("Graficos\\botones\\General\\bot");

    m_Valor.Create(this, CRectangulo(130, 62, 130 + 66, 62 + 14), "", 0x800, 0, CColor(255, 255, 255));
    m_Valor.SetFont("helncb12", false);
    // Starts at the lowest allowed value, so OK pressed at once gives 4 and not the 0 that means
    // CANCEL.
    PonerSemanas(kMinSemanas);

    // The arrows: the pressed picture as image 2, the normal one as image 0, blended at level 50.
    const struct {
        CGFXButtonControl* boton;
        int x;
        uint32_t id;
        CImagenesBoton* imagenes;
    } flechas[] = {
        {&m_Menos, 100, kIdMenosSemanas, &m_Izq},
        {&m_Mas, 200, kIdMasSemanas, &m_Der},
    };
    // A picture that failed to load is skipped, and the button then takes 23 by 23 as its size if
    // the normal picture is the one absent.
    for (const auto& f : flechas) {
        CImagenesBoton& img = *f.imagenes;
        const CTamano tam = TamanoDe(img.m_Off, CTamano(23, 23));
        f.boton->Create(this, CRectangulo(CPunto(f.x, 58), tam), "", 0x800, f.id);
        if (!img.m_On.IsEmpty())
            f.boton->SetImage(&img.m_On, SiHay(img.m_OnAlfa), 2, 0, 50);
        if (!img.m_Off.IsEmpty())
            f.boton->SetImage(&img.m_Off, SiHay(img.m_OffAlfa), 0, 0, 50);
    }

    const CTamano tamBoton = TamanoDe(m_Bot.m_Off, CTamano(80, 24));
    m_Bot.CrearFila(this,
                    {{&m_Cancelar, 60, tx_MIXED::TX_CANCELAR, kIdCancelar},
                     {&m_Aceptar, 180, tx_MIXED::TX_OK, kIdAceptar}},
                    100, tamBoton, CColor(255, 223, 0));
    return 1;
}

// The data and the text must change together: Semanas reads the data while the user sees the text.
void CDlgCesion::PonerSemanas(uint32_t semanas)
{
    char texto[16];
    std::snprintf(texto, sizeof texto, "%u", semanas);
    m_Valor.SetData(semanas);
    m_Valor.SetText(texto);
}

void CDlgCesion::OnMenosSemanas(CRORIridow*)
{
    // At 4 the click changes nothing, so the unsigned count cannot run below the limit.
    if (Semanas() > kMinSemanas)
        PonerSemanas(Semanas() - 1);
}

void CDlgCesion::OnMasSemanas(CRORIridow*)
{
    if (Semanas() < kMaxSemanas)
        PonerSemanas(Semanas() + 1);
}

void CDlgCesion::OnAceptar(CRORIridow*)
{
    EndModal(static_cast<int>(Semanas()));
}

void CDlgCesion::OnCancelar(CRORIridow*)
{
    EndModal(0);
}

void CDlgCesion::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFondo(dc, m_Fondo, CliRect(), CColor(30, 50, 90));
    dc.SetColorFG(CColor(255, 255, 255));
    dc.SetFont("helneb15");
    dc.Text(CRectangulo(34, 12, 290, 26), tx_klbwinfichaj_ofertas::TX_CEDER);
    dc.SetFont("helncb12");
    dc.Text(CRectangulo(53, 42, 269, 59), tx_klbwinfichaj_ofertas::TX_NUMEROSEMANASCEDIDO);
}

int EjecutarDialogoCesion(CRORIridow* padre)
{
    auto* dlg = NuevoObjeto<CDlgCesion>();
    // A window that was not created never reaches the runner, so it is deleted here; after
    // EjecutarPopup the pointer must not be used.
    if (!dlg->Crear(padre)) {
        delete dlg;
        return 0;
    }
    // The popup runner deletes the window and gives its result.
    return CKlbGFXPopup::EjecutarPopup(dlg, dynamic_cast<CKlbGFXPopup*>(padre));
}
