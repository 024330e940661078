// The predefined formations of the tactics screen: the chooser with the ten formation names and
// their pictures, the checked reading of a formation file and its loading into the current tactic.
#include <cstdio>
#include <cstring>

#include "app/ventanaprincipal.h"
#include "core/equipo.h"
#include "core/ficherodanado.h"
#include "core/tactica.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/ficheros.h"
#include "screens/club/squad/klbwintacticas.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwintacticas.h"

namespace {

constexpr int kBytesPredefinida = CTactica::kNumEntradas * CEntradaTactica::kTamStream;  // 1,848

// The eleven blocks from the stream's position, each on the board.
bool LeerBloquesEnTablero(CNXInputStream& f, CEntradaTactica (&leidas)[CTactica::kNumEntradas])
{
    for (CEntradaTactica& e : leidas)
        if (!e.Leer(f) || !EntradaEnTablero(e))
            return false;
    return true;
}

}  // namespace

bool LeerTacticaPredefinida(int n, CEntradaTactica (&entradas)[CTactica::kNumEntradas])
{
    return LeerEntradasTacticaPredefinida(n, entradas);
}

char* RutaTacticaUsuario(char* buffer, int tam, int n)
{
    std::snprintf(buffer, static_cast<std::size_t>(tam), "tactics\\usuario%02u.tac", static_cast<unsigned>(n));
    return buffer;
}

bool GrabarTacticaUsuario(int n, const char* nombre, const CTactica& tactica, int* error)
{
    if (error)
        *error = 0;
    if (n < 0 || n >= kNumTacticasUsuario)
        return false;
    char campo[kTamNombreTacticaUsuario] = {};
    CopiarNombre24(campo, nombre);
    char ruta[64];
    RutaTacticaUsuario(ruta, sizeof ruta, n);
    // A slot's file the game may not read (left where it was when the slot was read) is kept aside
    // before the new one takes its place; one that cannot be moved is not written over.
    if (!ApartarSinPermisoAntesDeGrabar(ruta))
        return false;
    CNXWriteBinaryFile f;
    bool grabada = f.Open(ruta);
    if (grabada) {
        // A short write sets the writer's error, and Close then keeps the old file.
        f.Write(campo, sizeof campo);
        tactica.EscribirTodas(f);
        grabada = f.Close();
    }
    if (!grabada && error)
        *error = f.ErrorSistema();
    return grabada;
}

bool LeerTacticaUsuario(int n, char* nombre, CEntradaTactica (*entradas)[CTactica::kNumEntradas])
{
    if (n < 0 || n >= kNumTacticasUsuario)
        return false;
    char ruta[64];
    CNXReadBinaryFile f;
    if (!f.OpenEx(RutaTacticaUsuario(ruta, sizeof ruta, n))) {
        // Nothing there is an empty slot. A file the game may not read is no damaged one: said as
        // such and left where it is (a save into the slot keeps it aside first). Anything else
        // there that does not open (a folder) is said and left as a damaged file is.
        if (FicheroSinPermisoDeLectura(ruta))
            AvisarFicheroSinPermiso(ruta);
        else if (ExisteRuta(ruta))
            ApartarYAvisarFicheroDanado(ruta);
        return false;
    }
    char campo[kTamNombreTacticaUsuario];
    CEntradaTactica leidas[CTactica::kNumEntradas];
    const bool entera = f.GetSize() == kTamNombreTacticaUsuario + kBytesPredefinida &&
                        f.Read(campo, sizeof campo) == static_cast<int>(sizeof campo) &&
                        std::memchr(campo, 0, sizeof campo) != nullptr && LeerBloquesEnTablero(f, leidas);
    f.Close();
    if (!entera) {
        // The slot shows empty; the file is kept beside it, so that saving into the slot loses
        // nothing of it, and said.
        ApartarYAvisarFicheroDanado(ruta);
        return false;
    }
    if (nombre)
        std::memcpy(nombre, campo, sizeof campo);
    if (entradas)
        std::memcpy(*entradas, leidas, sizeof leidas);
    return true;
}

// ---- the chooser ----

static const GFXW_MSGMAP_ENTRY kMapaPredefinidas[] = {
    GFXW_CLICKS(520, 530, CDlgTacticasPredefinidas::OnElegir),
    GFXW_CLICK(CDlgTacticasPredefinidas::kCancelar, CDlgTacticasPredefinidas::OnCancelar),
    {GFX_EV_RATON_DENTRO, 520, 530, GFXW_HANDLER(CDlgTacticasPredefinidas::OnEntrar)},
    {GFX_EV_RATON_FUERA, 520, 530, GFXW_HANDLER(CDlgTacticasPredefinidas::OnSalir)},
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CDlgTacticasPredefinidas::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaPredefinidas};

CRectangulo CDlgTacticasPredefinidas::RectanguloNombre(int i)
{
    static const CRectangulo kRect[kNumTacticasPredefinidas] = {
        CRectangulo(238, 65, 297, 77),  CRectangulo(299, 117, 358, 129), CRectangulo(328, 180, 387, 192),
        CRectangulo(299, 245, 358, 257), CRectangulo(238, 301, 297, 313), CRectangulo(118, 65, 177, 77),
        CRectangulo(57, 117, 116, 129),  CRectangulo(28, 180, 87, 192),   CRectangulo(57, 245, 116, 257),
        CRectangulo(103, 301, 177, 313),
    };
    return i >= 0 && i < kNumTacticasPredefinidas ? kRect[i] : CRectangulo();
}

int CDlgTacticasPredefinidas::Crear(CRORIridow* padre)
{
    if (!Create(padre, CRectangulo(191, 103, 191 + 418, 103 + 394), "", 0, 0))
        return 0;
    SetFont("helneb14");
    SetOpenMode(6);
    m_Fondo.Create("Graficos\\tacticas\\predef\\fondo.jpg");
    for (int i = 0; i < kNumTacticasPredefinidas; ++i) {
        char ruta[64];
        std::snprintf(ruta, sizeof ruta, "Graficos\\tacticas\\predef\\cam%.2u.bmp", static_cast<unsigned>(i));
        m_aCampos[i].Create(ruta);
    }
    m_BotOn.Create("Graficos\\alineacion\\bot_on.bmp");
    m_BotOff.Create("Graficos\\alineacion\\bot_off.bmp");
    m_BotOnAlfa.Create("Graficos\\alineacion\\bot_on_alpha.bmp");
    for (int i = 0; i < kNumTacticasPredefinidas; ++i) {
        m_aBotones[i].Create(this, RectanguloNombre(i), NombreTacticaPredefinida(i), 0, static_cast<uint32_t>(520 + i));
        m_aBotones[i].SetData(static_cast<uintptr_t>(i));
        m_aBotones[i].SetFont("helneb15");
    }
    m_Cancelar.Crear(this, CRectangulo(160, 350, 255, 384), tx_MIXED::TX_CANCELAR, 0, kCancelar, CColor(255, 255, 255));
    CGFXSurface* alfa = SiHay(m_BotOnAlfa);
    m_Cancelar.SetImage(&m_BotOff, alfa, 0);
    m_Cancelar.SetImage(&m_BotOn, alfa, 1);
    m_Cancelar.SetImage(&m_BotOn, alfa, 2);
    m_nResaltada = kNinguna;
    return 1;
}

void CDlgTacticasPredefinidas::OnElegir(CRORIridow* control)
{
    EndModal(static_cast<int>(control->GetId()) - 520);
}

void CDlgTacticasPredefinidas::OnCancelar(CRORIridow*)
{
    EndModal(kCancelar);
}

void CDlgTacticasPredefinidas::OnEntrar(CRORIridow* control)
{
    const int i = static_cast<int>(control->GetId()) - 520;
    if (i != m_nResaltada) {
        m_nResaltada = i;
        Invalidate();
    }
}

void CDlgTacticasPredefinidas::OnSalir(CRORIridow*)
{
    if (m_nResaltada < kNinguna) {
        m_nResaltada = kNinguna;
        Invalidate();
    }
}

void CDlgTacticasPredefinidas::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFondo(dc, m_Fondo, CliRect(), CColor(20, 60, 30));
    if (m_nResaltada >= 0 && m_nResaltada < kNinguna && !m_aCampos[m_nResaltada].IsEmpty())
        dc.DrawBitmap(m_aCampos[m_nResaltada], 130, 92);
    dc.SetFont("helneb14");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(82, 12, 332, 27), tx_klbwintacticas::TX_TACTICASPREDEFINIDAS, 0);
}

void CDlgTacticasPredefinidas::CBotonNombre::PaintWindow(CGFXDrawContext& dc)
{
    dc.SetFont(GetFont());
    if (IsPressed() || GetCheck())
        dc.SetColorFG(CColor(0xE6E905));
    else if (IsPointerOver())
        dc.SetColorFG(CColor(255, 255, 255));
    else
        dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CliRect(), GetText(), 0);
}

// ---- loading into the tactics screen ----

void KLBWinTacticas::CargarPredefinida()
{
    CancelarPendiente();
    int r = CDlgTacticasPredefinidas::kCancelar;
    auto* dlg = NuevoObjeto<CDlgTacticasPredefinidas>();
    if (dlg->Crear(this))
        r = CKlbGFXPopup::EjecutarPopup(dlg, this);
    else
        delete dlg;
    if (r == CDlgTacticasPredefinidas::kCancelar || r == 915 || (r >= 5001 && r <= 5003) || r < 0 ||
        r >= kNumTacticasPredefinidas)
        return;
    // A missing, short or out-of-board file leaves the tactic as it was; one that is there and
    // does not read is said at once, over this screen, not after the day.
    CTactica& t = Actual();
    if (!LeerTacticaPredefinida(r, t.m_aEntradas)) {
        if (CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal())
            principal->MostrarAvisosFicheros();
        return;
    }
    CopiarNombre24(t.m_szNombre, NombreTacticaPredefinida(r));
    m_aTacticas[GetEquipo()->m_nTactica].SetText(t.m_szNombre);
    MostrarTactica(t.m_szNombre, t.m_aEntradas);
    AplicarAlineacionAutomatica();
}
