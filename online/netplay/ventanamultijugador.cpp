// The multiplayer set-up screen.
#include "online/netplay/ventanamultijugador.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "app/controlesmultijugador.h"
#include "app/flujos.h"
#include "app/graficosnavegacion.h"
#include "app/opcionesconfig.h"
#include "app/ventanaopciones.h"
#include "core/contexto.h"
#include "core/opciones.h"
#include "online/netplay/multijugador.h"
#include "online/netplay/salared.h"
#include "online/netplay/sesionred.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_KLBWinMultiJugador.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_ventanaopciones.h"

namespace {

using V = KLBWinMultiJugador;

// Each range holds consecutive ids, one per button, so a control's id is its group's base plus its
// index: the third player's redefine button is kIdRedefinir + 2. Adding a kind or a player means
// widening the range here as well as the loops that create the buttons. The handlers don't use the
// id; they find the index by comparing the control's address with their own array. The zero entry
// ends the table.
const GFXW_MSGMAP_ENTRY kMapaMultiJugador[] = {
    {GFX_EV_RATON_DENTRO, V::kIdConexion, V::kIdConexion + 3, GFXW_HANDLER(V::MostrarAyudaConexion)},
    {GFX_EV_RATON_FUERA, V::kIdConexion, V::kIdConexion + 3, GFXW_HANDLER(V::RestaurarAyudaConexion)},
    GFXW_CLICKS(V::kIdConexion, V::kIdConexion + 3, V::ElegirTipoConexion),
    GFXW_CLICKS(V::kIdActivar, V::kIdActivar + 2, V::ActivarJugador),
    GFXW_CLICKS(V::kIdControl, V::kIdControl + 2, V::CambiarControl),
    GFXW_CLICKS(V::kIdRedefinir, V::kIdRedefinir + 2, V::RedefinirTeclas),
    GFXW_CLICK(V::kIdAceptar, V::Aceptar),
    GFXW_CLICK(V::kIdConfiguracion, V::AbrirConfiguracion),
    {0, 0, 0, nullptr},
};

constexpr uint32_t kFlagsConectandoMulti = 0x10001000;
constexpr uint32_t kFlagsFalloMulti = 0x10001001;
// Compared with the m_nId of the providers the session lists and with ProveedorEnUso, so these
// must stay equal to the session's own numbers.
constexpr uint32_t kProveedorTcp = 1;
constexpr uint32_t kProveedorSerie = 4;
constexpr uint32_t kProveedorModem = 7;

const CColor kColorTextoMulti(214, 246, 255);
// Marks the kind under the pointer and takes precedence over the chosen kind's colour while the
// pointer stays there.
const CColor kColorResaltadoMulti(255, 220, 80);
const CColor kColorElegidoMulti(120, 255, 140);

// Layout: the four kinds in a column at the left, the help panel beside them, the machine name
// under it, the three players' columns below.
constexpr int kXConexion = 60;
constexpr int kYConexion = 90;
constexpr int kAltoConexion = 34;
// Greater than kAltoConexion, which leaves a gap of 10 between buttons: the four start at y = 90,
// 134, 178 and 222, and the last one ends at 256.
constexpr int kPasoConexion = 44;
// Also the anchor of the machine name row: the label runs from x = 250 to 450 and the field from
// 455 to 620, so moving this panel sideways moves both.
const CRectangulo kRectAyuda(250, 86, 620, 250);
constexpr int kYMaquina = 268;
constexpr int kYActivar = 318;
constexpr int kYNombre = 362;
constexpr int kYImagen = 420;
constexpr int kYControl = 504;
constexpr int kYRedefinir = 529;

// Left edge of a player's column, for i from 0 to 2: 81, 253 and 425. The controls are up to 103
// wide, which leaves 69 between columns for the frames PaintWindow draws around them.
int XJugadorMulti(int i) { return 81 + 172 * i; }


// Default target of s_pAbrirConfiguracion. The page lives on the heap for as long as it runs and
// is destroyed on return, whatever its result.
int AbrirConfiguracionMulti(CRORIridow* padre, COpcionesPartido* opciones)
{
    std::unique_ptr<KLBWinOpcionesConfig> pagina(NuevoObjeto<KLBWinOpcionesConfig>());
    return EjecutarPaginaOpciones(*pagina, padre, opciones);
}

// Whether the session lists the provider `id`, another one in use let go first.
bool ProveedorListado(CSesionRed& sesion, uint32_t id)
{
    // Runs before the search, so another provider is let go even when the answer turns out to be
    // false. With none in use the id read is 0, which also differs, and the release then has
    // nothing to leave.
    if (sesion.ProveedorEnUso() != id)
        sesion.SoltarProveedor();
    for (const SProveedorSesionRed& p : sesion.Proveedores())
        if (p.m_nId == id)
            return true;
    return false;
}

}  // namespace

// Draws the ground and border of one button. A control that isn't created is skipped, which lets
// PaintWindow pass every button without knowing which players are switched on.
void PanelBotonRed(CGFXDrawContext& dc, const CGFXButtonControl& b)
{
    if (!b.IsCreated())
        return;
    // The order of the tests sets the precedence: a checked button keeps its colour under the
    // pointer, and the disabled colour appears only when the button is neither checked nor pointed
    // at.
    const CRectangulo& rc = b.GetRect();
    const CColor fondo = b.GetCheck()           ? CColor(60, 110, 170)
                         : b.IsPointerOver()    ? CColor(45, 85, 140)
                         : b.IsEnabled()        ? CColor(25, 50, 90)
                                                : CColor(20, 30, 45);
    dc.FillRect(rc, fondo, 220);
    dc.Frame(rc, b.GetCheck() ? CColor(200, 230, 255) : CColor(110, 160, 220));
}

const char* const KLBWinMultiJugador::kRutaPartido = "save\\partidomulti.dat";
const char* const KLBWinMultiJugador::kRutaJugadores = "save\\jugadoresmulti.dat";
// The three actions that open other dialogs go through pointers, so they can be replaced. A null
// one is accepted by its caller: the redefine and configuration buttons then do nothing, and the
// address request counts as result 0.
void (*KLBWinMultiJugador::s_pRedefinirTeclas)(CRORIridow*, int, COpcionesPartido*) = &RedefinirTeclasJugador;
int (*KLBWinMultiJugador::s_pAbrirConfiguracion)(CRORIridow*, COpcionesPartido*) = &AbrirConfiguracionMulti;
int (*KLBWinMultiJugador::s_pPedirDireccion)(CRORIridow*, char*) = &PedirDireccionOnline;

const GFXW_MSGMAP KLBWinMultiJugador::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaMultiJugador};

KLBWinMultiJugador::KLBWinMultiJugador()
{
    // The chosen kind lives outside the window, behind a reference, and would otherwise survive
    // from an earlier visit. Starting with none keeps PuedeAceptar false until a kind is clicked.
    TipoConexionMulti() = kConexionNinguna;
}

KLBWinMultiJugador::~KLBWinMultiJugador()
{
    // The child controls are closed before the dialog that is their parent. Close is also called
    // on controls that may never have been created, such as those of a player who was not switched
    // on.
    for (int i = 0; i < kJugadores; ++i) {
        CerrarControlJugador(i);
        m_aActivar[i].Close();
        m_aNombre[i].Close();
    }
    for (CGFXButtonControl& b : m_aConexion)
        b.Close();
    m_Aceptar.Close();
    m_Configuracion.Close();
    m_Maquina.Close();
    m_RotuloMaquina.Close();
    Close();
}

// Help text for a kind of connection, or null for any other value, including no choice;
// PaintWindow then leaves the panel empty.
const char* KLBWinMultiJugador::AyudaConexion(int tipo)
{
    switch (tipo) {
        case kConexionRed:
            return tx_KLBWinMultiJugador::TX_AYUDA_RED;
        case kConexionModem:
            return tx_KLBWinMultiJugador::TX_AYUDA_MODEM;
        case kConexionSerie:
            return tx_KLBWinMultiJugador::TX_AYUDA_SERIE;
        case kConexionInternet:
            return tx_KLBWinMultiJugador::TX_AYUDA_ONLINE;
        default:
            return nullptr;
    }
}

// Caption for a control type. Anything outside 1 to 4 reads as the keyboard, in line with
// TipoControl, which turns out-of-range values into 0.
const char* KLBWinMultiJugador::TextoControl(int tipo)
{
    switch (tipo) {
        case 1:
            return tx_ventanaopciones::TX_CONTROL_JOYSTICK1;
        case 2:
            return tx_ventanaopciones::TX_CONTROL_JOYSTICK2;
        case 3:
            return tx_ventanaopciones::TX_CONTROL_GAMEPAD1;
        case 4:
            return tx_ventanaopciones::TX_CONTROL_GAMEPAD2;
        default:
            return tx_ventanaopciones::TX_CONTROL_TECLADO;
    }
}

// Builds the controls that are present from the start and returns 0 if the dialog can't be
// created, else 1. The players' picture, control and redefine buttons are left to ActivarJugador,
// and the accept button to the timer.
int KLBWinMultiJugador::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    Titulo().PonerTexto(tx_KLBWinMultiJugador::TX_MULTIJUGADOR);
    const int prof = GFXGetDepth();
    // A picture that fails to load doesn't stop the screen: PonerImagenJugador checks each surface
    // and passes null for an empty one.
    for (int d = 0; d < 3; ++d) {
        const std::string n = std::to_string(d + 1);
        m_aIconos[d].Create(("Graficos\\neomultijugador\\ico_control_izq" + n + ".bmp").c_str(), 0, -1, prof);
        m_aIconosAlfa[d].CreateAlpha(("Graficos\\neomultijugador\\ico_control_izq_alpha" + n + ".bmp").c_str());
    }

    // The position in this array is also the kind's value: ElegirTipoConexion stores the index as
    // the connection type and AyudaConexion is asked with it. The order must therefore match the
    // kConexion constants.
    const char* const kConexiones[4] = {tx_KLBWinMultiJugador::TX_RED_LOCAL, tx_KLBWinMultiJugador::TX_MODEM,
                                        tx_KLBWinMultiJugador::TX_SERIE, tx_KLBWinMultiJugador::TX_ONLINE};
    for (int t = 0; t < 4; ++t) {
        const int y = kYConexion + kPasoConexion * t;
        CGFXButtonControl& b = m_aConexion[t];
        b.Create(this, CRectangulo(kXConexion, y, kXConexion + 160, y + kAltoConexion), kConexiones[t], 0x800,
                 kIdConexion + static_cast<uint32_t>(t), kColorTextoMulti);
        b.SetFont("helncb12");
    }
    m_RotuloMaquina.Create(this, CRectangulo(kRectAyuda.left, kYMaquina, kRectAyuda.left + 200, kYMaquina + 16),
                           tx_KLBWinMultiJugador::TX_MAQUINA, 0x800, 0, kColorTextoMulti);
    m_RotuloMaquina.SetFont("helncb12");
    m_Maquina.Create(this, CRectangulo(kRectAyuda.left + 205, kYMaquina, kRectAyuda.right, kYMaquina + 16), "", 0, 0,
                     CColor(255, 255, 255), CColor(10, 25, 50));
    m_Maquina.SetTextLimit(kLimiteMaquina);
    m_Maquina.SetFont("helncb12");

    const char* const kJugador[kJugadores] = {tx_KLBWinMultiJugador::TX_JUG1, tx_KLBWinMultiJugador::TX_JUG2,
                                              tx_KLBWinMultiJugador::TX_JUG3};
    for (int i = 0; i < kJugadores; ++i) {
        const int x = XJugadorMulti(i);
        m_aActivar[i].Create(this, CRectangulo(x, kYActivar, x + 103, kYActivar + 34), kJugador[i], 0x800,
                             kIdActivar + static_cast<uint32_t>(i), kColorTextoMulti);
        m_aActivar[i].SetFont("helncb12");
        m_aNombre[i].Create(this, CRectangulo(x, kYNombre, x + 103, kYNombre + 16), "", 0, 0, CColor(255, 255, 255),
                            CColor(10, 25, 50));
        m_aNombre[i].SetTextLimit(kLimiteNombre);
        m_aNombre[i].SetFont("helncb12");
        // A name can be typed only while its player is switched on; ActivarJugador enables and
        // disables the field.
        m_aNombre[i].Enable(false);
    }
    m_Configuracion.Create(this, CRectangulo(470, 540, 620, 566), tx_ventanaopciones::TEXT_PARTIDO_CONFIGURACION,
                           0x800, kIdConfiguracion, kColorTextoMulti);
    m_Configuracion.SetFont("helncb12");
    // The accept button depends on text fields and switches that don't announce their changes
    // here, so this timer polls PuedeAceptar instead.
    SetTimer(kTimerAceptar, kPeriodoAceptar_ms);
    Invalidate();
    return 1;
}

// The stored control type of player i, with any value outside 0 to kTiposControl - 1 read as 0,
// the keyboard. A stored -1 gives 0, so the other methods can use the result without checking it.
// The stored value itself is not corrected.
int KLBWinMultiJugador::TipoControl(int i) const
{
    const int t = OpcionesPartidoMulti().m_anTipoMando[i];
    return t >= 0 && t < kTiposControl ? t : 0;
}

void KLBWinMultiJugador::PonerImagenJugador(int i)
{
    // Keyboard, gamepad or joystick, as the match options' pictures give them.
    const int t = TipoControl(i);
    // Five types share three pictures: type 0 uses index 0 (file 1), types 3 and 4 use index 1
    // (file 2), and types 1 and 2 use index 2 (file 3).
    const int d = t == 0 ? 0 : (t >= 3 ? 1 : 2);
    m_aImagen[i].SetImage(m_aIconos[d].IsEmpty() ? nullptr : &m_aIconos[d],
                          m_aIconosAlfa[d].IsEmpty() ? nullptr : &m_aIconosAlfa[d], 0);
    m_aImagen[i].Invalidate();
}

// Creates the lower half of a player's column from the stored control type. The type stays in the
// match options when a player is switched off, so switching him on again brings back the same
// control.
void KLBWinMultiJugador::CrearControlJugador(int i)
{
    const int x = XJugadorMulti(i);
    m_aImagen[i].Create(this, CRectangulo(x + 1, kYImagen, x + 1 + 95, kYImagen + 87), "", 0x800, 0);
    PonerImagenJugador(i);
    m_aControl[i].Create(this, CRectangulo(x, kYControl, x + 103, kYControl + 34), TextoControl(TipoControl(i)),
                         0x800, kIdControl + static_cast<uint32_t>(i), kColorTextoMulti);
    m_aControl[i].SetFont("helncb12");
    // Only the keyboard has keys to redefine. The button starts at y = 540, just under the control
    // button, which ends at 538.
    if (TipoControl(i) == 0) {
        m_aRedefinir[i].Create(this, CRectangulo(x, kYRedefinir + 11, x + 103, kYRedefinir + 34),
                               tx_KLBWinMultiJugador::TX_REDEFINIR, 0x800, kIdRedefinir + static_cast<uint32_t>(i),
                               kColorTextoMulti);
        m_aRedefinir[i].SetFont("helncb12");
    }
}

void KLBWinMultiJugador::CerrarControlJugador(int i)
{
    m_aImagen[i].Close();
    m_aControl[i].Close();
    m_aRedefinir[i].Close();
}

void KLBWinMultiJugador::MostrarAyudaConexion(CRORIridow* control)
{
    for (int t = 0; t < 4; ++t)
        if (&m_aConexion[t] == control) {
            m_nResaltado = t;
            m_aConexion[t].SetColorFG(kColorResaltadoMulti);
            m_pszAyuda = AyudaConexion(t);
        }
    Invalidate();
}

void KLBWinMultiJugador::RestaurarAyudaConexion(CRORIridow* control)
{
    for (int t = 0; t < 4; ++t)
        if (&m_aConexion[t] == control) {
            m_aConexion[t].SetColorFG(t == TipoConexionMulti() ? kColorElegidoMulti : kColorTextoMulti);
            // Cleared only if this button is still the highlighted one, so a leave event that
            // arrives after another button's enter event doesn't wipe the newer highlight.
            if (m_nResaltado == t)
                m_nResaltado = -1;
        }
    // The panel goes back to the help of the chosen kind, or to empty when none is chosen.
    m_pszAyuda = AyudaConexion(TipoConexionMulti());
    Invalidate();
}

void KLBWinMultiJugador::ElegirTipoConexion(CRORIridow* control)
{
    for (int t = 0; t < 4; ++t)
        if (&m_aConexion[t] == control)
            TipoConexionMulti() = t;
    // All four are refreshed so that the previous choice loses its check. The button just clicked
    // normally has the pointer over it and keeps the highlight colour; it turns to the chosen
    // colour when the pointer leaves.
    for (int t = 0; t < 4; ++t) {
        m_aConexion[t].SetCheck(t == TipoConexionMulti() ? 1 : 0);
        m_aConexion[t].SetColorFG(t == m_nResaltado               ? kColorResaltadoMulti
                                  : t == TipoConexionMulti() ? kColorElegidoMulti
                                                             : kColorTextoMulti);
    }
    m_pszAyuda = AyudaConexion(TipoConexionMulti());
    Invalidate();
}

void KLBWinMultiJugador::ActivarJugador(CRORIridow* control)
{
    for (int i = 0; i < kJugadores; ++i) {
        if (&m_aActivar[i] != control)
            continue;
        m_abActivo[i] = !m_abActivo[i];
        m_aActivar[i].SetCheck(m_abActivo[i] ? 1 : 0);
        if (m_abActivo[i]) {
            m_aNombre[i].Enable(true);
            CrearControlJugador(i);
            m_aNombre[i].SetKeyboardFocus();
        } else {
            // Switching a player off discards his name, so switching him on again starts with an
            // empty field and the accept button goes away until it is filled.
            m_aNombre[i].SetText("");
            m_aNombre[i].Enable(false);
            CerrarControlJugador(i);
        }
    }
    Invalidate();
}

void KLBWinMultiJugador::CambiarControl(CRORIridow* control)
{
    for (int i = 0; i < kJugadores; ++i) {
        if (&m_aControl[i] != control)
            continue;
        const int antes = TipoControl(i);
        // Steps to the next type and wraps round: from the last one, kTiposControl - 1, it returns
        // to 0. Since it starts from TipoControl's value, an out-of-range stored type counts as
        // the keyboard and moves on to 1.
        const int ahora = (antes + 1) % kTiposControl;
        OpcionesPartidoMulti().m_anTipoMando[i] = ahora;
        m_aControl[i].SetText(TextoControl(ahora));
        PonerImagenJugador(i);
        // The redefine button follows the type: it is made when the cycle comes back to the
        // keyboard and closed on any other type. The IsCreated test avoids creating it twice.
        if (ahora == 0 && !m_aRedefinir[i].IsCreated()) {
            const int x = XJugadorMulti(i);
            m_aRedefinir[i].Create(this, CRectangulo(x, kYRedefinir + 11, x + 103, kYRedefinir + 34),
                                   tx_KLBWinMultiJugador::TX_REDEFINIR, 0x800,
                                   kIdRedefinir + static_cast<uint32_t>(i), kColorTextoMulti);
            m_aRedefinir[i].SetFont("helncb12");
        } else if (ahora != 0) {
            m_aRedefinir[i].Close();
        }
    }
    Invalidate();
}

void KLBWinMultiJugador::RedefinirTeclas(CRORIridow* control)
{
    for (int i = 0; i < kJugadores; ++i)
        if (&m_aRedefinir[i] == control && s_pRedefinirTeclas)
            s_pRedefinirTeclas(this, i, &OpcionesPartidoMulti());
}

void KLBWinMultiJugador::AbrirConfiguracion(CRORIridow*)
{
    if (COpciones* o = CContextoJuego::m_pOpciones)
        if (!o->GetOpcion(9))
            o->SetOpcion(6, 0);
    if (s_pAbrirConfiguracion)
        s_pAbrirConfiguracion(this, &OpcionesPartidoMulti());
}

// True when a kind is chosen, the machine has a name, at least one player is switched on and every
// switched-on player has a name. With player 1 named and player 3 switched on but blank, the
// answer is false. Only emptiness is tested, so a name made of a single space passes.
bool KLBWinMultiJugador::PuedeAceptar() const
{
    if (TipoConexionMulti() < kConexionRed || TipoConexionMulti() > kConexionInternet)
        return false;
    const char* maquina = m_Maquina.GetText();
    if (!maquina || !*maquina)
        return false;
    bool alguno = false;
    for (int i = 0; i < kJugadores; ++i) {
        if (!m_abActivo[i])
            continue;
        const char* n = m_aNombre[i].GetText();
        if (!n || !*n)
            return false;
        alguno = true;
    }
    return alguno;
}

void KLBWinMultiJugador::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerAceptar) {
        CKlbGFXDialog::GFXEvTimer(id, cuenta);
        return;
    }
    const bool puede = PuedeAceptar();
    // Acts only when the answer and the button's existence disagree, so the button isn't created
    // again or the window redrawn on every tick.
    if (puede && !m_Aceptar.IsCreated()) {
        // The focus stays in the field being typed in.
        CRORIridow* foco = CRORIridow::GetKeyboardFocus();
        // Read as an array of surfaces: the first is needed for the picture button, while the
        // second is optional.
        CGFXSurface* avanzar = GraficosNavegacion().avanzar;
        m_Aceptar.Create(this, CRectangulo(735, 536, 774, 577), "", 0x800, kIdAceptar, CColor::Ninguno());
        if (!avanzar[0].IsEmpty()) {
            m_Aceptar.SetImage(&avanzar[0], 0, 0, 50, 0);
            if (!avanzar[1].IsEmpty())
                m_Aceptar.SetImage(&avanzar[1], 1, 0, 50, 0);
        } else {
            // Without the shared picture the button is a plain one with its caption.
            m_Aceptar.SetText(tx_MIXED::TX_OK);
            m_Aceptar.SetColorFG(kColorTextoMulti);
            m_Aceptar.SetFont("helncb12");
        }
        Invalidate();
        m_Aceptar.SetToolTipText(tx_MIXED::TX_ACEPTAR, false);
        // Creating the button may move the keyboard focus. It is given back only if it really
        // changed, so typing isn't interrupted when the last required field becomes valid.
        if (foco && foco != CRORIridow::GetKeyboardFocus())
            foco->SetKeyboardFocus();
    } else if (!puede && m_Aceptar.IsCreated()) {
        m_Aceptar.Close();
        Invalidate();
    }
}

void KLBWinMultiJugador::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    for (const CGFXButtonControl& b : m_aConexion)
        PanelBotonRed(dc, b);
    for (int i = 0; i < kJugadores; ++i) {
        PanelBotonRed(dc, m_aActivar[i]);
        PanelBotonRed(dc, m_aControl[i]);
        PanelBotonRed(dc, m_aRedefinir[i]);
    }
    PanelBotonRed(dc, m_Configuracion);
    // The caption tells the two forms apart: the picture button has an empty one and gets no
    // panel, while the plain button carries text and is painted like the others.
    if (m_Aceptar.IsCreated() && *m_Aceptar.GetText())
        PanelBotonRed(dc, m_Aceptar);
    // The help panel: a dark ground with a light border and the help of the kind shown.
    dc.FillRect(kRectAyuda, CColor(10, 25, 50), 200);
    dc.Frame(kRectAyuda, CColor(110, 160, 220));
    if (m_pszAyuda) {
        dc.SetFont(m_RotuloMaquina.GetFont());
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(CRectangulo(kRectAyuda.left + 10, kRectAyuda.top + 10, kRectAyuda.right - 10, kRectAyuda.bottom - 10),
                m_pszAyuda, 0);
    }
    // Each switched-on player's column framed.
    for (int i = 0; i < kJugadores; ++i)
        if (m_abActivo[i]) {
            const int x = XJugadorMulti(i);
            // For the first player, x = 81, the frame runs from 77 to 188 across and from 314 to
            // 567 down, enclosing everything from the switch to the redefine button, which ends at
            // 563.
            dc.Frame(CRectangulo(x - 4, kYActivar - 4, x + 107, kYRedefinir + 38), CColor(110, 160, 220));
        }
}

// Makes `proveedor` the one in use and tells whether it is. One already in use is kept without
// being chosen again; any other is let go first, so a false result leaves the old provider
// released. The session must be open by then, as both callers ensure.
bool KLBWinMultiJugador::PrepararProveedor(uint32_t proveedor, const char* direccion)
{
    CSesionRed& s = SesionRedMulti();
    if (s.ProveedorEnUso() == proveedor)
        return true;
    s.SoltarProveedor();
    // Kept in a local so that the text handed to ElegirConexion outlives the call. Only TCP takes
    // this form; another provider would receive `direccion` as given.
    const std::string tcp = DireccionTcpMulti(direccion);
    for (const SProveedorSesionRed& p : s.Proveedores())
        if (p.m_nId == proveedor)
            return s.ElegirConexion(proveedor, proveedor == kProveedorTcp ? tcp.c_str() : direccion, 0);
    return false;
}

void KLBWinMultiJugador::Terminar(int resultado)
{
    // Stopped before the modal loop ends, so no later tick creates or closes the accept button on
    // a screen that is finishing.
    KillTimer(kTimerAceptar);
    EndModal(resultado);
}

void KLBWinMultiJugador::Aceptar(CRORIridow*)
{
    // The button is brought up to date only on timer ticks, so a click can arrive after a field
    // was emptied but before the button is closed.
    if (!PuedeAceptar())
        return;
    bool activos[kJugadores];
    const char* nombres[kJugadores];
    for (int i = 0; i < kJugadores; ++i) {
        activos[i] = m_abActivo[i];
        // These point to the fields' own text and are not copied here, so the fields must not
        // change until the save and Rellenar below have used them. A switched-off player gets an
        // empty string, never null.
        nombres[i] = m_abActivo[i] ? m_aNombre[i].GetText() : "";
    }
    const int32_t tipo = TipoConexionMulti();
    // Saved before any connection is tried, so the options and names are kept even if the address
    // dialog is cancelled or the connection fails.
    GrabarPartidoMulti(kRutaPartido, OpcionesPartidoMulti());
    GrabarJugadoresMulti(kRutaJugadores, tipo, m_Maquina.GetText(), activos, nombres);
    JugadoresLocales().Rellenar(m_Maquina.GetText(), activos, nombres);

    CSesionRed& sesion = SesionRedMulti();
    void* ventana = CGFXMainWindow::pMainWnd;
    if (tipo == kConexionInternet) {
        char direccion[KLBWinDireccionOnline::kBytesDireccion] = {};
        const int r = s_pPedirDireccion ? s_pPedirDireccion(this, direccion) : 0;
        // Any result other than create or join leaves the screen as it was, with the timer still
        // running and the session not opened.
        if (r != KLBWinDireccionOnline::kResultadoCrear && r != KLBWinDireccionOnline::kResultadoUnirse)
            return;
        KillTimer(kTimerAceptar);
        MostrarAvisoRed(tx_KLBWinMultiJugador::TX_CONECTANDO_RED, kFlagsConectandoMulti);
        // Opening comes first, and a failure there skips the provider. Creating and joining both
        // end with kResultadoRed; what differs here is the address, which is null when creating.
        if (sesion.Abrir(ventana) &&
            PrepararProveedor(kProveedorTcp, r == KLBWinDireccionOnline::kResultadoUnirse ? direccion : nullptr)) {
            Terminar(kResultadoRed);
            return;
        }
        MostrarAvisoRed(tx_KLBWinMultiJugador::TX_NORED, kFlagsFalloMulti);
        return;
    }
    KillTimer(kTimerAceptar);
    MostrarAvisoRed(tx_KLBWinMultiJugador::TX_CONECTANDO_RED, kFlagsConectandoMulti);
    const bool abierta = sesion.Abrir(ventana);
    // The modem and the serial link are chosen later, in their own dialogs: here they need only be
    // listed.
    bool lista = false;
    // Serial is the starting value because the switch's default case handles it: PuedeAceptar has
    // limited the kind to the four known ones and the internet case has already returned, so only
    // serial can reach that default.
    int resultado = kResultadoSerie;
    const char* fallo = tx_KLBWinMultiJugador::TX_NORED;
    switch (tipo) {
        case kConexionRed:
            lista = abierta && PrepararProveedor(kProveedorTcp, nullptr);
            resultado = kResultadoRed;
            break;
        case kConexionModem:
            lista = abierta && ProveedorListado(sesion, kProveedorModem);
            resultado = kResultadoModem;
            fallo = tx_KLBWinMultiJugador::TX_NOMODEM;
            break;
        default:
            lista = abierta && ProveedorListado(sesion, kProveedorSerie);
            break;
    }
    if (lista) {
        Terminar(resultado);
        return;
    }
    MostrarAvisoRed(fallo, kFlagsFalloMulti);
}
