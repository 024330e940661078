// The manager's own tactics on the tactics screen: the window that lists the eight stored slots, with
// the name field when saving, and the saving and loading of the current tactic through it.
#include <cstdio>
#include <cstring>

#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "core/equipo.h"
#include "core/ficherodanado.h"
#include "core/tactica.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/win/rutas.h"
#include "screens/club/squad/klbwintacticas.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwintacticas.h"

namespace {

// The question before overwriting a slot offers yes and no. OnRanura goes on to save when the
// answer is GFX_MB_SI, and any other result leaves the stored tactic alone.
constexpr uint32_t kEstiloSiNoTacticaUsuario =
    0x1000u | GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO);
constexpr uint32_t kEstiloAvisoTacticaUsuario = GFXBitTipoMensaje(GFX_MB_ACEPTAR);

}  // namespace

// One range entry serves all the slot buttons: their ids run without a gap from kPrimeraRanura,
// and OnRanura works the slot out from the id. Keep kCancelar outside that range. The null entry
// ends the table.
static const GFXW_MSGMAP_ENTRY kMapaTacticasUsuario[] = {
    GFXW_CLICKS(CDlgTacticasUsuario::kPrimeraRanura, CDlgTacticasUsuario::kPrimeraRanura + kNumTacticasUsuario - 1,
                CDlgTacticasUsuario::OnRanura),
    GFXW_CLICK(CDlgTacticasUsuario::kCancelar, CDlgTacticasUsuario::OnCancelar),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CDlgTacticasUsuario::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaTacticasUsuario};

// Rows stand 28 pixels apart and are 24 high, which leaves a gap of 4. Slot 0 starts at y 66 and
// slot 7 at 66 + 28 * 7 = 262, so the last row ends at 286, above the name field at 300.
CRectangulo CDlgTacticasUsuario::RectanguloRanura(int i)
{
    return CRectangulo(CPunto(34, 66 + 28 * i), CTamano(350, 24));
}

// Builds the window and its controls, and returns 0 if the window itself cannot be created; Abrir
// then deletes the object. The name field is created when saving and at no other time, so code
// that touches m_Campo has to check m_bGrabar first.
int CDlgTacticasUsuario::Crear(CRORIridow* padre, bool grabar, const char* nombre)
{
    m_bGrabar = grabar;
    if (!Create(padre, CRectangulo(191, 103, 191 + 418, 103 + 394), "", 0, 0))
        return 0;
    SetFont("helneb14");
    SetOpenMode(6);
    m_BotOn.Create("Graficos\\alineacion\\bot_on.bmp");
    m_BotOff.Create("Graficos\\alineacion\\bot_off.bmp");
    m_BotOnAlfa.Create("Graficos\\alineacion\\bot_on_alpha.bmp");
    for (int i = 0; i < kNumTacticasUsuario; ++i) {
        CBotonRanura& b = m_aRanuras[i];
        b.Create(this, RectanguloRanura(i), "", 0, kPrimeraRanura + static_cast<uint32_t>(i));
        b.SetFont("helneb14");
        // Reads the slot's file, so the label and the full flag show the slot as it was when the
        // window opened.
        b.Poner(i);
    }
    if (m_bGrabar) {
        m_Campo.Create(this, CRectangulo(CPunto(150, 300), CTamano(234, 20)), "", 0, kCampoNombre,
                       CColor(255, 255, 255), CColor(20, 40, 30));
        m_Campo.SetFont("helneb14");
        // One less than the buffer, which leaves room for the terminating zero.
        m_Campo.SetTextLimit(kTamNombreTacticaUsuario - 1);
        m_Campo.SetText(nombre ? nombre : "", false);
    }
    m_Cancelar.Crear(this, CRectangulo(160, 350, 255, 384), tx_MIXED::TX_CANCELAR, 0, kCancelar, CColor(255, 255, 255));
    CGFXSurface* alfa = SiHay(m_BotOnAlfa);
    m_Cancelar.SetImage(&m_BotOff, alfa, 0);
    m_Cancelar.SetImage(&m_BotOn, alfa, 1);
    m_Cancelar.SetImage(&m_BotOn, alfa, 2);
    return 1;
}

// Reads the slot with no place for the entries, as the button needs just the name and whether the
// read succeeded. Slots count from 0 in the code and from 1 on the screen: slot 0 reads "1.  " and
// then its name, or the text for an empty or unreadable one.
void CDlgTacticasUsuario::CBotonRanura::Poner(int ranura)
{
    char nombre[kTamNombreTacticaUsuario] = {};
    m_bLlena = LeerTacticaUsuario(ranura, nombre, nullptr);
    // A slot whose file the game may not read holds something all the same: it says so.
    char ruta[64];
    const char* vacia = FicheroSinPermisoDeLectura(RutaTacticaUsuario(ruta, sizeof ruta, ranura))
                            ? tx_klbwintacticas::TX_TACTICAUSUARIOILEGIBLE
                            : tx_klbwintacticas::TX_TACTICAUSUARIOVACIA;
    char texto[64];
    std::snprintf(texto, sizeof texto, "%u.  %s", static_cast<unsigned>(ranura + 1), m_bLlena ? nombre : vacia);
    SetText(texto);
}

// When loading there is no name field to read, hence the empty string.
const char* CDlgTacticasUsuario::GetNombre() const
{
    return m_bGrabar ? m_Campo.GetText() : "";
}

// A slot was clicked. Loading ends the run with its index; saving first checks the name and asks
// before overwriting. Each refusal returns without EndModal, so the window stays open for another
// choice.
void CDlgTacticasUsuario::OnRanura(CRORIridow* control)
{
    // Undoes the id given in Crear. The check that follows guards the index into m_aRanuras.
    const int i = static_cast<int>(control->GetId() - kPrimeraRanura);
    if (i < 0 || i >= kNumTacticasUsuario)
        return;
    if (!m_bGrabar) {
        // An empty slot, or one whose file is no longer whole, has nothing to load.
        if (m_aRanuras[i].Llena())
            EndModal(i);
        return;
    }
    char nombre[kTamNombreTacticaUsuario] = {};
    CopiarNombre24(nombre, GetNombre());
    if (nombre[0] == 0) {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_klbwintacticas::TX_TACTICASINNOMBRE, kEstiloAvisoTacticaUsuario, 0, 0);
        return;
    }
    if (m_aRanuras[i].Llena()) {
        // Poner keeps the stored name nowhere but inside the label, after the number, so it is
        // read again for the question.
        char guardado[kTamNombreTacticaUsuario] = {};
        LeerTacticaUsuario(i, guardado, nullptr);
        char texto[256];
        std::snprintf(texto, sizeof texto, tx_klbwintacticas::TX_SOBRESCRIBIRTACTICA, static_cast<unsigned>(i + 1),
                      guardado);
        if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, kEstiloSiNoTacticaUsuario, 0, 0) != GFX_MB_SI)
            return;
    }
    // The whole array is copied, so the caller's buffer must hold kTamNombreTacticaUsuario
    // characters. It is filled before EndModal because the window, and the field with it, is gone
    // once the run is over.
    if (m_pNombreElegido)
        std::memcpy(m_pNombreElegido, nombre, sizeof nombre);
    EndModal(i);
}

void CDlgTacticasUsuario::OnCancelar(CRORIridow*)
{
    // RanuraElegida takes results from 0 to kNumTacticasUsuario - 1 as slots, so kCancelar has to
    // stay outside them for a cancel to be told apart.
    EndModal(kCancelar);
}

void CDlgTacticasUsuario::PaintWindow(CGFXDrawContext& dc)
{
    dc.FillRect(CliRect(), CColor(20, 60, 30));
    dc.SetFont("helneb14");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(24, 12, 394, 27),
            m_bGrabar ? tx_klbwintacticas::TX_GRABARTACTICAUSUARIO : tx_klbwintacticas::TX_CARGARTACTICAUSUARIO, 0);
    dc.SetFont("helneb11");
    dc.Text(CRectangulo(24, 38, 394, 54),
            m_bGrabar ? tx_klbwintacticas::TX_ELEGIRGRABARTACTICA : tx_klbwintacticas::TX_ELEGIRCARGARTACTICA, 0);
    if (m_bGrabar) {
        dc.SetFont("helneb14");
        // The caption ends at x 146, just short of the name field, which Crear puts at x 150 on
        // the same rows.
        dc.Text(CRectangulo(34, 302, 146, 318), tx_klbwintacticas::TX_NOMBRETACTICAUSUARIO, 0);
    }
}

void CDlgTacticasUsuario::CBotonRanura::PaintWindow(CGFXDrawContext& dc)
{
    dc.SetFont(GetFont());
    // The order decides the colour: disabled comes before pressed, and pressed before pointed at.
    // The disabled slots are those Abrir found empty when loading.
    if (!IsEnabled())
        dc.SetColorFG(CColor(120, 130, 150));
    else if (IsPressed())
        dc.SetColorFG(CColor(0xE6E905));
    else if (IsPointerOver())
        dc.SetColorFG(CColor(255, 220, 80));
    else
        dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CliRect(), GetText(), 0);
}

bool CDlgTacticasUsuario::ModalIdle()
{
    // The file warnings wait for the first idle pass, when the window is built and its slots have
    // been read. The flag is set before the call, so an idle pass nested inside the warnings does
    // not start them again.
    if (!m_bAvisosDichos) {
        m_bAvisosDichos = true;
        if (CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal())
            principal->MostrarAvisosFicheros();
    }
    return CKlbGFXPopup::ModalIdle();
}

// Returns a window ready to run, or null if it could not be created. The caller hands it to
// EjecutarPopup, which deletes it, so the pointer must not be used after the run. The name may be
// null.
CDlgTacticasUsuario* CDlgTacticasUsuario::Abrir(CRORIridow* padre, bool grabar, const char* nombre)
{
    auto* dlg = NuevoObjeto<CDlgTacticasUsuario>();
    if (!dlg->Crear(padre, grabar, nombre)) {
        delete dlg;
        return nullptr;
    }
    // Loading: the empty slots cannot be chosen.
    for (CBotonRanura& b : dlg->m_aRanuras)
        b.Enable(grabar || b.Llena(), false);
    return dlg;
}

// ---- saving and loading on the tactics screen ----

std::string TextoTacticaNoGrabada(int n, int error)
{
    char ruta[64];
    RutaTacticaUsuario(ruta, sizeof ruta, n);
    char texto[768];
    // The two temporary strings live until the call ends, so their c_str() pointers hold for it. A
    // text longer than the buffer is cut, not overrun.
    std::snprintf(texto, sizeof texto, tx_klbwintacticas::TX_TACTICANOGRABADA, RutaParaUsuario(ruta).c_str(),
                  TextoMotivoNoGrabado(ruta, error).c_str());
    return texto;
}

namespace {

// The slot a run of the window ended with, or -1 for a cancel or a flow code.
int RanuraElegida(int r)
{
    return r >= 0 && r < kNumTacticasUsuario ? r : -1;
}

}  // namespace

// Saves the current tactic under the name typed in the window. The file is written first and the
// tactic renamed after, so a failed save leaves the name, the button and the drawing as they were.
void KLBWinTacticas::GrabarTacticaPropia()
{
    CancelarPendiente();
    CTactica& t = Actual();
    CDlgTacticasUsuario* dlg = CDlgTacticasUsuario::Abrir(this, true, t.m_szNombre);
    if (!dlg)
        return;
    // The name is taken before the run deletes the window.
    char nombre[kTamNombreTacticaUsuario] = {};
    // The window writes straight into this local array, which outlives the run because both belong
    // to this call.
    dlg->m_pNombreElegido = nombre;
    const int ranura = RanuraElegida(CKlbGFXPopup::EjecutarPopup(dlg, this));
    if (ranura < 0)
        return;
    int error = 0;
    if (!GrabarTacticaUsuario(ranura, nombre, t, &error)) {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, TextoTacticaNoGrabada(ranura, error).c_str(), kEstiloAvisoTacticaUsuario,
                         0, 0);
        return;
    }
    // Reached after a good save: the tactic takes the name stored with it, and its button and the
    // board follow.
    CopiarNombre24(t.m_szNombre, nombre);
    m_aTacticas[GetEquipo()->m_nTactica].SetText(t.m_szNombre);
    MostrarTactica(t.m_szNombre, t.m_aEntradas);
}

// Replaces the current tactic's entries and name with those of a stored slot. A cancel or a failed
// read returns before anything in the tactic has changed.
void KLBWinTacticas::CargarTacticaPropia()
{
    CancelarPendiente();
    CDlgTacticasUsuario* dlg = CDlgTacticasUsuario::Abrir(this, false, nullptr);
    if (!dlg)
        return;
    const int ranura = RanuraElegida(CKlbGFXPopup::EjecutarPopup(dlg, this));
    if (ranura < 0)
        return;
    // Read into a temporary: a file changed meanwhile, short or off the board, leaves the tactic.
    char nombre[kTamNombreTacticaUsuario] = {};
    CEntradaTactica entradas[CTactica::kNumEntradas];
    if (!LeerTacticaUsuario(ranura, nombre, &entradas))
        return;
    CTactica& t = Actual();
    // A raw copy of the whole array: both sides must keep the same number of entries, and the
    // entries must stay plain data.
    std::memcpy(t.m_aEntradas, entradas, sizeof entradas);
    CopiarNombre24(t.m_szNombre, nombre);
    m_aTacticas[GetEquipo()->m_nTactica].SetText(t.m_szNombre);
    MostrarTactica(t.m_szNombre, t.m_aEntradas);
    // Runs once the new entries are in place. Saving has no such step, since it changes the name
    // and not the positions.
    AplicarAlineacionAutomatica();
}
