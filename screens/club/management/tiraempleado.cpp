// The hub's staff tabs: their table of places and pictures, the set-up from the club office and the
// closed drawing with the counters and the notice badge.
#include "screens/club/management/tiraempleado.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "club/humanoequipoclub.h"
#include "club/listaavisos.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/opciones.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/gfx/sistema.h"
#include "screens/club/management/klbwinempleadomensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"

namespace {

// One row per staff tab: the stem of its picture file names, the column it belongs to and its top
// left corner on the hub.
struct CDatosTira {
    const char* raiz;
    bool izquierda;
    int x, y;
};

// The row number is the tab kind, the same number that picks the queue in m_Colas and the case in
// HayMiembro, so rows can't be reordered on their own. Within a column the tops are 45 apart, the
// height Rectangulo gives, so the tabs stack without gaps.
const CDatosTira kTirasEmpleado[CTiraEmpleado::kNumTiras] = {
    {"entrena", true, 30, 87},   {"medico", true, 30, 222},  {"psico", true, 30, 267},
    {"direc", false, 453, 132},  {"secre", false, 453, 177}, {"entre_juv", true, 30, 132},
    {"ojeador", true, 30, 177},  {"jardinero", false, 453, 222}, {"vuv", false, 453, 87},
};

// One handler serves the whole range of notice buttons, ids 600 to 614; the zero row ends the
// table.
const GFXW_MSGMAP_ENTRY kMapaTira[] = {
    GFXW_CLICKS(CTiraEmpleado::kIdPrimerBoton, CTiraEmpleado::kIdPrimerBoton + CTiraEmpleado::kMaxBotones - 1,
                CTiraEmpleado::OnBotonAviso),
    {0, 0, 0, nullptr},
};

// The club of the manager whose turn it is, or null.
CEquipo* ClubManagerTira()
{
    // Without the manager list, the options or a valid index there is no club, and callers treat
    // the null as an empty queue.
    const CListaManagers* managers = CContextoJuego::m_pListaManagers;
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    if (!managers || !opciones || static_cast<int>(opciones->m_nManagerActual) >= managers->GetNum())
        return nullptr;
    return (*managers)[static_cast<int>(opciones->m_nManagerActual)].GetEquipo();
}

}  // namespace

// Chained to the dialog's own map, so messages not listed in kMapaTira still reach the base class.
const GFXW_MSGMAP CTiraEmpleado::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaTira};

CGFXSurface CTiraEmpleado::s_Insignia;
CGFXSurface CTiraEmpleado::s_InsigniaAlfa;
CTiraEmpleado* CTiraEmpleado::s_pUltimaPulsada = nullptr;
bool CTiraEmpleado::s_bPeticionBorrar = false;

// The click only raises a flag. The tab with a dialog finds it on its next kTimerDialogo tick, so
// the notice is deleted from the timer and not inside the button's own handler.
void CBotonBorrarAviso::Clicked()
{
    CTiraEmpleado::s_bPeticionBorrar = true;
}

CTiraEmpleado::CTiraEmpleado() = default;

CTiraEmpleado::~CTiraEmpleado()
{
    // A pointer left to a destroyed tab would still differ from every other tab, and the
    // kTimerExclusiva check would then close whichever tab is open.
    if (s_pUltimaPulsada == this)
        s_pUltimaPulsada = nullptr;
    m_pDialogo.reset();
    BorrarBotones();
    // The disc was handed the address of m_Cerrar as its image, so it closes before that surface
    // is destroyed.
    m_Borrar.Close();
    m_aAvisos.RemoveAll();
    m_Frames.Clear();
    m_FramesAlfa.Clear();
    m_Cerrar.Destroy();
    m_CerrarAlfa.Destroy();
    m_Tira.Destroy();
    m_TiraAlfa.Destroy();
    Close();
}

CRectangulo CTiraEmpleado::Rectangulo(int tipo)
{
    // A kind outside 0..8 falls back to row 0, here and in the two lookups below, so the table is
    // not read out of bounds.
    const CDatosTira& d = kTirasEmpleado[tipo >= 0 && tipo < kNumTiras ? tipo : 0];
    return CRectangulo(d.x, d.y, d.x + 155, d.y + 45);
}

bool CTiraEmpleado::ColumnaIzquierda(int tipo)
{
    return kTirasEmpleado[tipo >= 0 && tipo < kNumTiras ? tipo : 0].izquierda;
}

const char* CTiraEmpleado::Raiz(int tipo)
{
    return kTirasEmpleado[tipo >= 0 && tipo < kNumTiras ? tipo : 0].raiz;
}

// Kind 0 stands for four trades and one of them is enough. Kinds 3 and 8 count as present even
// without an office; the other kinds need an office that holds the employee, and a kind outside
// 0..8 gives false.
bool CTiraEmpleado::HayMiembro(const CEquipo& equipo, int tipo)
{
    const CHumanoEquipo* o = equipo.m_pOficina;
    auto hay = [o](int clase) { return o && o->GetEmpleado(clase) != nullptr; };
    switch (tipo) {
    case 0:
        return hay(EMPLEADO_ENTRENADOR_TACTICO) || hay(EMPLEADO_ENTRENADOR_TECNICO) || hay(EMPLEADO_PREPARADOR_FISICO) ||
               hay(EMPLEADO_ENTRENADOR_PORTEROS);
    case 1: return hay(EMPLEADO_MEDICO);
    case 2: return hay(EMPLEADO_PSICOLOGO);
    case 4: return hay(EMPLEADO_SECRETARIO_TECNICO);
    case 5: return hay(EMPLEADO_ENTRENADOR_JUVENILES);
    case 6: return hay(EMPLEADO_OJEADOR);
    case 7: return hay(EMPLEADO_JARDINERO);
    default: return tipo == 3 || tipo == 8;
    }
}

void CTiraEmpleado::Preparar(CRORIridow* hub, CEquipo& equipo, int tipo, const char* tooltip, bool presente)
{
    if (!presente) {
        Close();
        Crear(hub, Rectangulo(tipo), tooltip, tipo, false, false);
        return;
    }
    int a = 0, b = 0;
    // The cast gives null both for a missing office and for one of another class, and the counts
    // then stay 0. Otherwise a counts category 0 and b categories 1 and 2: a queue holding 0, 0,
    // 1, 2 gives a = 2 and b = 2.
    if (auto* oficina = dynamic_cast<CHumanoEquipoClub*>(equipo.m_pOficina)) {
        a = oficina->m_Colas[tipo].Contar(0, 0);
        b = oficina->m_Colas[tipo].Contar(1, 2);
    }
    const bool avisos = a > 0 || b > 0;
    if (IsCreated()) {
        m_bPresente = 1;
        m_bAvisos = avisos ? 1 : 0;
    } else {
        Crear(hub, Rectangulo(tipo), tooltip, tipo, true, avisos);
    }
    // Waiting notices take precedence over the options: a tab that has some is not disabled here,
    // so they can still be opened.
    if (!avisos) {
        if (tipo == 3 && (OpcionActiva(OPCION_MODO_ENTRENADOR) || OpcionActiva(OPCION_FINANZAS_AUTOMATICAS)))
            Enable(false, false);
        if (tipo == 7 && OpcionActiva(OPCION_FINANZAS_AUTOMATICAS))
            Enable(false, false);
    }
    // Stored last because Crear resets both counters to 0.
    m_nA = a;
    m_nB = b;
}

bool CTiraEmpleado::Crear(CRORIridow* hub, const CRectangulo& rc, const char* tooltip, int tipo, bool presente,
                          bool avisos)
{
    // The kind is set before anything else because Raiz, ColumnaIzquierda and RellenarAvisos
    // depend on it, and the slide state is reset so that a tab created again starts closed.
    m_nTipo = tipo;
    m_bPresente = presente ? 1 : 0;
    m_bAvisos = presente && avisos ? 1 : 0;
    m_nEstado = kCerrada;
    m_nDesplazamiento = 0;
    m_bAnimando = false;
    m_nA = m_nB = 0;
    if (!Create(hub, rc, "", 0, 0))
        return false;
    SetToolTipText(tooltip ? tooltip : "", false);
    const std::string carpeta = "Graficos\\MenuManager2\\";
    const std::string raiz = Raiz(tipo);
    m_Tira.Destroy();
    m_TiraAlfa.Destroy();
    // A present member has a picture and mask of his own. An absent one has his own "_off" picture
    // but shares a mask with the other absent tabs of his column, and his tab takes no clicks.
    if (presente) {
        m_Tira.Create((carpeta + "tira_" + raiz + ".bmp").c_str(), 0, -1, GFXGetDepth());
        m_TiraAlfa.CreateAlpha((carpeta + "tira_" + raiz + "_alpha.bmp").c_str());
    } else {
        m_Tira.Create((carpeta + "tira_" + raiz + "_off.bmp").c_str(), 0, -1, GFXGetDepth());
        m_TiraAlfa.CreateAlpha(
            (carpeta + (ColumnaIzquierda(tipo) ? "tira_general_alpha2.bmp" : "tira_general_alpha.bmp")).c_str());
        Enable(false, false);
    }
    const std::string animaciones = carpeta + "Animaciones\\";
    m_Frames.Clear();
    m_FramesAlfa.Clear();
    bool bien = !m_Tira.IsEmpty() && !m_TiraAlfa.IsEmpty();
    // Add stands to the left of && so that it runs even after an earlier picture failed; the other
    // way round, one missing file would also skip the animation.
    bien = m_Frames.Add((animaciones + "ani_" + raiz + ".gif").c_str()) && bien;
    bien = m_FramesAlfa.Add((animaciones + "ani_" + raiz + "_alpha.gif").c_str()) && bien;
    m_Cerrar.Create((carpeta + "x_on.bmp").c_str(), 0, -1, GFXGetDepth());
    m_CerrarAlfa.CreateAlpha((carpeta + "x_alpha.bmp").c_str());
    bien = bien && !m_Cerrar.IsEmpty() && !m_CerrarAlfa.IsEmpty();
    m_Borrar.Close();
    RellenarAvisos();
    // The other pictures may be missing and the tab still gets its size, but without the strip
    // there is nothing to measure, so the window keeps the rectangle it was created with.
    if (m_Tira.IsEmpty())
        return false;
    // The window takes the size of the strip picture, keeping its top left corner; the painting
    // and the slide limit both work from that width.
    Move(CRectangulo(rc.left, rc.top, rc.left + m_Tira.Width(), rc.top + m_Tira.Height()), false);
    return bien;
}

// ---- notices, buttons and the dialog --------------------------------------------------------------

void CTiraEmpleado::RellenarAvisos()
{
    // Emptied first, so without a club or office the list ends empty. It holds references into the
    // queue and must be read again after a notice is deleted.
    m_aAvisos.RemoveAll();
    CEquipo* club = ClubManagerTira();
    if (CHumanoEquipoClub* oficina = club ? OficinaClub(*club) : nullptr)
        oficina->m_Colas[m_nTipo].Filtrar(kCategoriaListadaMinima, kCategoriaListadaMaxima, m_aAvisos);
}

// Splits the queue as Preparar does, but reads the club of the manager whose turn it is.
void CTiraEmpleado::Contar()
{
    CEquipo* club = ClubManagerTira();
    CHumanoEquipoClub* oficina = club ? OficinaClub(*club) : nullptr;
    m_nA = oficina ? oficina->m_Colas[m_nTipo].Contar(0, 0) : 0;
    m_nB = oficina ? oficina->m_Colas[m_nTipo].Contar(1, 2) : 0;
}

// Skipped unless closed, because an open tab's buttons and dialog refer to notices by their
// position in the list, and a new reading could shift those positions.
void CTiraEmpleado::ActualizarAvisos()
{
    if (!m_bPresente || m_nEstado != kCerrada)
        return;
    RellenarAvisos();
    Contar();
    m_bAvisos = m_nA > 0 || m_nB > 0 ? 1 : 0;
    // This only enables. A tab without notices keeps whatever state Preparar gave it.
    if (m_bAvisos)
        Enable(true, false);
    Invalidate();
}

void CTiraEmpleado::CrearBotones()
{
    BorrarBotones();
    // Notices past the fifteenth get no button until earlier ones are gone; QuitarAvisoActual
    // builds the row again after each removal.
    const int n = m_aAvisos.GetNum() < kMaxBotones ? m_aAvisos.GetNum() : kMaxBotones;
    // The numbers stand in the part that opens, five to a row: the part always in view holds the
    // member's face, his counters and the badge, which they would cover.
    const int ancho = m_Tira.IsEmpty() ? Rectangulo(m_nTipo).Width() : m_Tira.Width();
    // With a strip 155 wide, a left tab's buttons run from x = 5 to 80, ending 5 pixels before the
    // part always in view (85 to 155); a right tab's run from 75 to 150.
    const int x0 = ColumnaIzquierda(m_nTipo) ? ancho - kAnchoCerrada - 5 - 5 * kAnchoBoton : kAnchoCerrada + 5;
    for (int j = 0; j < n; ++j) {
        // For j = 7 this gives row 1, column 2: the button reads "8", has id 607 and stands at x0
        // + 30, y = 17.
        const int fila = j / 5, columna = j % 5;
        const int y0 = 3 + 14 * fila;
        char texto[8];
        std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(j + 1));
        CGFXButtonControl& b = m_aBotones[j];
        b.Create(this, CRectangulo(x0 + kAnchoBoton * columna, y0, x0 + kAnchoBoton * (columna + 1), y0 + 11), texto, 0x800,
                 kIdPrimerBoton + static_cast<uint32_t>(j), CColor(255, 255, 255));
        b.SetFont("helneb10", false);
        b.SetToolTipText(GetToolTipText(), false);
        b.SetCheck(j == 0, false);
    }
    m_nBotones = n;
}

void CTiraEmpleado::BorrarBotones()
{
    // Only the first m_nBotones entries have a window. The count drops to 0 afterwards, so a
    // repeated call, as on each closing tick, does nothing.
    for (int j = 0; j < m_nBotones; ++j)
        m_aBotones[j].Close();
    m_nBotones = 0;
}

void CTiraEmpleado::NuevoDialogo(int aviso)
{
    // The old dialog goes before the new one is made, so the tab holds one at most. If creation
    // fails the pointer stays null, and the notice buttons and VigilarDialogo then do nothing.
    m_pDialogo.reset();
    auto* d = NuevoObjeto<CVentanaMensajesEmpleado>();
    m_pDialogo.reset(d);
    if (!d->Crear(GetParent(), ClubManagerTira(), m_nTipo)) {
        m_pDialogo.reset();
        return;
    }
    if (aviso != 0)
        d->MostrarMensaje(aviso, false);
    for (int j = 0; j < m_nBotones; ++j)
        m_aBotones[j].SetCheck(j == aviso, true);
    // The delete disc stands in the dialog's corner, over the dialog made after it.
    if (m_Borrar.IsCreated())
        m_Borrar.MoveToTop();
}

CRectangulo CTiraEmpleado::RectanguloBorrar(const CTamano& tamano)
{
    // In the dialog's top right corner, above its text: on the dialog, not on the hub's picture.
    constexpr int kMargen = 8;
    const int x = CVentanaMensajesEmpleado::kX + CVentanaMensajesEmpleado::kAncho - kMargen - tamano.cx;
    return CRectangulo(CPunto(x, CVentanaMensajesEmpleado::kY + kMargen), tamano);
}

void CTiraEmpleado::CerrarDialogo()
{
    m_pDialogo.reset();
}

void CTiraEmpleado::OnBotonAviso(CRORIridow* control)
{
    // The id gives back the position in the list: 607 is notice 7, counted from 0.
    const int j = static_cast<int>(control->GetId() - kIdPrimerBoton);
    if (m_pDialogo)
        NuevoDialogo(j);
}

void CTiraEmpleado::PararTimers()
{
    // Relies on the timer ids being consecutive from kTimerAbrir to kTimerDialogo; a timer
    // numbered outside that range would keep running.
    for (uint32_t t = kTimerAbrir; t <= kTimerDialogo; ++t)
        KillTimer(t);
}

// Closes a tab without a click: when another tab was pressed or the last notice is gone. The
// dialog is destroyed here, so callers must not use m_pDialogo afterwards.
void CTiraEmpleado::EmpezarCierre()
{
    m_nDesplazamiento = 0;
    m_nEstado = kCerrando;
    // Must come before SetTimer, since it stops the closing timer along with the others.
    PararTimers();
    SetTimer(kTimerCerrar, 25);
    CerrarDialogo();
}

// After a dismissal the tab shuts at once, without sliding, and stops answering clicks. Stopping
// the timers also ends the watch that called this.
void CTiraEmpleado::QuedarAusente()
{
    m_bPresente = 0;
    m_bAvisos = 0;
    m_nEstado = kCerrada;
    m_nDesplazamiento = 0;
    Enable(false, false);
    PararTimers();
    m_bAnimando = false;
    // These kinds change to the picture of an absent member; kinds 0, 3 and 8 keep the one they
    // have.
    if (m_nTipo == 1 || m_nTipo == 2 || (m_nTipo >= 4 && m_nTipo <= 7)) {
        const std::string carpeta = "Graficos\\MenuManager2\\";
        m_Tira.Destroy();
        m_TiraAlfa.Destroy();
        m_Tira.Create((carpeta + "tira_" + Raiz(m_nTipo) + "_off.bmp").c_str(), 0, -1, GFXGetDepth());
        m_TiraAlfa.CreateAlpha(
            (carpeta + (ColumnaIzquierda(m_nTipo) ? "tira_general_alpha2.bmp" : "tira_general_alpha.bmp")).c_str());
    }
    CerrarDialogo();
    BorrarBotones();
    m_Borrar.Close();
}

// Removes the notice on show and moves to a neighbour. The position is read first, then the notice
// leaves the queue, and only then are list, buttons and counters built again, since all three come
// from that queue.
void CTiraEmpleado::QuitarAvisoActual(bool contestado)
{
    const int i = m_pDialogo->GetIndice();
    BorrarBotones();
    // The dialog deletes its notice from the club office; the tab's list is
    // read again from the queue.
    m_pDialogo->CerrarMensaje(false, 0, false, nullptr);
    m_pDialogo->LimpiarTexto();
    RellenarAvisos();
    CrearBotones();
    Contar();
    if (m_aAvisos.IsEmpty()) {
        m_bAvisos = 0;
        EmpezarCierre();
    } else if (contestado) {
        // The notice that followed has moved into position i. Answering number 2 of 0..4 shows the
        // new number 2; answering number 4 leaves 0..3 and shows 3.
        NuevoDialogo(i < m_aAvisos.GetNum() ? i : m_aAvisos.GetNum() - 1);
    } else {
        // After a deletion the same dialog stays and steps back: deleting number 2 shows number 1,
        // deleting number 0 shows the new number 0.
        const int siguiente = i > 0 ? i - 1 : 0;
        m_pDialogo->MostrarMensaje(siguiente, false);
        for (int j = 0; j < m_nBotones; ++j)
            m_aBotones[j].SetCheck(j == siguiente, true);
    }
    if (m_aAvisos.IsEmpty() && (m_nTipo == 3 || m_nTipo == 7) &&
        (OpcionActiva(OPCION_MODO_ENTRENADOR) || OpcionActiva(OPCION_FINANZAS_AUTOMATICAS)))
        Enable(false, false);
}

void CTiraEmpleado::VigilarDialogo()
{
    if (!m_pDialogo)
        return;
    // Dismissal is tested first because QuedarAusente destroys the dialog, which the other
    // branches would still read.
    if (m_pDialogo->Despedido()) {
        QuedarAusente();
    } else if (s_bPeticionBorrar && m_pDialogo->GetIndice() <= m_nBotones) {
        QuitarAvisoActual(false);
    } else if (m_pDialogo->Contestado() && m_pDialogo->GetIndice() <= m_nBotones) {
        // Cleared before the removal, which may destroy this dialog or replace it.
        m_pDialogo->LimpiarContestado();
        QuitarAvisoActual(true);
    }
    // Dropped whichever branch ran, so one click can't delete a second notice on the next tick.
    s_bPeticionBorrar = false;
    Invalidate();
}

// ---- mouse and timers ---------------------------------------------------------------------------

void CTiraEmpleado::GFXEvMouseIn(const CPunto& pt, uint32_t teclas)
{
    CGFXDialog::GFXEvMouseIn(pt, teclas);
    ChangeCursor("curbot1");
    // The animation starts only on a closed tab and isn't restarted while it runs. Moving the
    // mouse out doesn't stop it: it plays to its last frame, or until a press.
    if (!m_bAnimando && m_nEstado == kCerrada && m_Frames.GetCount() > 0) {
        m_bAnimando = true;
        m_nFrame = 0;
        SetTimer(kTimerAnimacion, 25);
    }
}

void CTiraEmpleado::GFXEvMouseOut(const CPunto& pt, uint32_t teclas)
{
    CGFXDialog::GFXEvMouseOut(pt, teclas);
    ChangeCursor("normal");
}

void CTiraEmpleado::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    CGFXDialog::GFXEvMouseLDown(pt, teclas);
    if (!IsEnabled())
        return;
    // Other tabs aren't told directly: an open one sees on its own 10 ms timer that the last press
    // was elsewhere and closes itself.
    s_pUltimaPulsada = this;
    m_bAnimando = false;
    KillTimer(kTimerAnimacion);
    switch (m_nEstado) {
    case kCerrada:
        m_nDesplazamiento = 0;
        m_nEstado = kAbriendo;
        SetTimer(kTimerAbrir, 25);
        break;
    case kAbierta:
        m_nDesplazamiento = 0;
        m_nEstado = kCerrando;
        SetTimer(kTimerCerrar, 25);
        break;
    case kAbriendo:
        KillTimer(kTimerAbrir);
        m_nEstado = kCerrando;
        SetTimer(kTimerCerrar, 25);
        break;
    // The state left is kCerrando: a press while the tab closes turns it back to opening.
    default:
        KillTimer(kTimerCerrar);
        m_nEstado = kAbriendo;
        SetTimer(kTimerAbrir, 25);
        break;
    }
    ChangeCursor("curbot1");
}

void CTiraEmpleado::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    // With a strip 155 wide the limit is 80. The offset grows by 6 a tick and reaches 84 on the
    // fourteenth, so the fifteenth tick ends the slide, after about 375 ms.
    const int limite = m_Tira.Width() - 75;
    switch (id) {
    case kTimerAbrir:
        if (m_nDesplazamiento > limite) {
            KillTimer(kTimerAbrir);
            m_nEstado = kAbierta;
            SetTimer(kTimerExclusiva, 10);
            // The order matters: the buttons are made from the list, and NuevoDialogo marks one of
            // them and raises the disc, so list, buttons and disc must exist before it runs.
            RellenarAvisos();
            CrearBotones();
            SetTimer(kTimerDialogo, 25);
            if (m_bAvisos && !m_Borrar.IsCreated() && !m_Cerrar.IsEmpty()) {
                m_Borrar.Create(GetParent(), RectanguloBorrar(m_Cerrar.Size()), "", 0x800, 0);
                m_Borrar.SetImage(&m_Cerrar, SiHay(m_CerrarAlfa), 0);
                // The disc's cross says it deletes; its tooltip says what.
                m_Borrar.SetToolTipText(tx_MIXED::TX_BORRAR, false);
            }
            NuevoDialogo(0);
        } else {
            m_nDesplazamiento += kPasoDeslizar;
        }
        Invalidate();
        break;
    case kTimerCerrar:
        // Dialog, buttons and disc go on the first closing tick; on later ticks these calls find
        // nothing left to remove.
        CerrarDialogo();
        if (m_nDesplazamiento > limite) {
            KillTimer(kTimerCerrar);
            m_nEstado = kCerrada;
        } else {
            m_nDesplazamiento += kPasoDeslizar;
        }
        BorrarBotones();
        m_Borrar.Close();
        Invalidate();
        break;
    case kTimerAnimacion:
        if (m_nFrame + 1 < m_Frames.GetCount()) {
            ++m_nFrame;
        } else {
            m_bAnimando = false;
            KillTimer(kTimerAnimacion);
        }
        Invalidate();
        break;
    case kTimerExclusiva:
        // The state check matters because a tab closed by a click leaves this timer running.
        // EmpezarCierre stops it, so the forced closing begins once.
        if (s_pUltimaPulsada && s_pUltimaPulsada != this && m_nEstado != kCerrada)
            EmpezarCierre();
        break;
    case kTimerDialogo:
        VigilarDialogo();
        break;
    default:
        break;
    }
    CGFXDialog::GFXEvTimer(id, cuenta);
}

void CTiraEmpleado::PaintWindow(CGFXDrawContext& dc)
{
    if (m_Tira.IsEmpty())
        return;
    const bool izquierda = ColumnaIzquierda(m_nTipo);
    const int ancho = m_Tira.Width();
    // Closed, only the part next to the screen's edge shows; sliding shows 6
    // pixels more a tick, open the whole picture.
    int visible = kAnchoCerrada;
    if (m_bPresente && m_nEstado == kAbierta)
        visible = ancho;
    else if (m_bPresente && m_nEstado == kAbriendo)
        visible = kAnchoCerrada + m_nDesplazamiento;
    else if (m_bPresente && m_nEstado == kCerrando)
        visible = ancho - m_nDesplazamiento;
    // The slide offset may pass the end of its range, so the width is held between the closed part
    // and the whole picture.
    visible = visible < kAnchoCerrada ? kAnchoCerrada : visible > ancho ? ancho : visible;
    // A left tab shows the right end of its picture and grows leftwards: with a width of 155 it is
    // closed at 85 to 155, and at offset 30 while opening it shows 55 to 155. A right tab grows
    // from x = 0.
    const int x0 = izquierda ? ancho - visible : 0;
    const CRectangulo parte(x0, 0, x0 + visible, m_Tira.Height());
    if (!m_TiraAlfa.IsEmpty())
        dc.DrawMix(m_Tira, m_TiraAlfa, parte, CPunto(x0, 0));
    else
        dc.DrawBitmap(m_Tira, parte, CPunto(x0, 0));
    if (!m_bPresente)
        return;
    // The notice numbers over a dark film, so that they read on the trade's pictogram at the
    // tab's far end.
    if (m_nEstado == kAbierta && m_nBotones > 0) {
        // The film covers the smallest rectangle around all the buttons: seven of them fill two
        // rows, y = 3 to 28, so it runs from 2 to 29, also behind the empty places of the second
        // row.
        CRectangulo numeros = m_aBotones[0].GetRect();
        for (int j = 1; j < m_nBotones; ++j) {
            const CRectangulo& r = m_aBotones[j].GetRect();
            numeros = CRectangulo(std::min(numeros.left, r.left), std::min(numeros.top, r.top),
                                  std::max(numeros.right, r.right), std::max(numeros.bottom, r.bottom));
        }
        dc.FillRect(CRectangulo(numeros.left - 2, numeros.top - 1, numeros.right + 2, numeros.bottom + 1),
                    CColor(8, 22, 40), 176);
    }
    char texto[16];
    // Both counters lie inside the 70 pixels that stay in view, so they show in every slide state:
    // at width 155 they start at x = 87 on a left tab and at x = 50 on a right one.
    const int xc = izquierda ? ancho - kAnchoCerrada + 2 : kAnchoCerrada - 20;
    std::snprintf(texto, sizeof texto, "%d", m_nA);
    dc.SetFont(FuenteCuenta(m_nA));
    dc.SetColorFG(CColor(148, 243, 238));
    dc.Text(CRectangulo(xc, 24, xc + 18, 34), texto, GFX_TXT_LLENO);
    std::snprintf(texto, sizeof texto, "%d", m_nB);
    dc.SetFont(FuenteCuenta(m_nB));
    dc.SetColorFG(CColor(233, 85, 58));
    dc.Text(CRectangulo(xc, 34, xc + 18, 44), texto, GFX_TXT_LLENO);
    if (m_bAvisos && !s_Insignia.IsEmpty()) {
        const int xi = izquierda ? ancho - kAnchoCerrada + 2 : kAnchoCerrada - 2 - s_Insignia.Width();
        if (!s_InsigniaAlfa.IsEmpty())
            dc.DrawMix(s_Insignia, s_InsigniaAlfa, xi, 2);
        else
            dc.DrawBitmap(s_Insignia, xi, 2);
    }
    if (m_bAnimando)
        if (const CGFXSurface* f = m_Frames.Get(m_nFrame)) {
            // Fixed offsets, not worked out from the strip's width, so pictures of another width
            // need new values here.
            const CPunto p = izquierda ? CPunto(78, 1) : CPunto(21, 1);
            if (const CGFXSurface* m = m_FramesAlfa.Get(m_nFrame))
                dc.DrawMix(*f, *m, p.x, p.y);
            else
                dc.DrawBitmap(*f, p.x, p.y);
        }
}
