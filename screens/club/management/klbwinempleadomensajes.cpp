// The staff messages dialog: the sender's notices with their answers, the standing answers, the
// closing of a notice and the way on to the reply or the next notice.
#include "screens/club/management/klbwinempleadomensajes.h"

#include "app/empleadosanimados.h"
#include "app/ventanaimagen.h"
#include "app/ventanaprincipal.h"
#include "club/humanoequipoclub.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/opciones.h"
#include "core/plantillasavisos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "screens/club/management/klbwinmenuprincipal.h"
#include "screens/club/management/respuestasempleado.h"
#include "screens/club/management/tiraempleado.h"
#include "screens/mapamensajes.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_klbwinempleadomensajes.h"

namespace {

// Takes the user through a staff member's waiting notices and turns each answer clicked into an
// action on the club. Rellenar filters the sender's queue into m_aMensajes, whose entries point at
// notices the queue still holds, so the list must be emptied or refilled whenever the queue
// changes. MostrarMensaje shows one entry with its buttons, or the standing answers when there is
// none. OnRespuesta passes the outcome of an answer to CerrarMensaje, which ends the dialog or
// goes on to another notice. Once Terminar has set m_bTerminado, these three do nothing more.
const GFXW_MSGMAP_ENTRY kMapaMensajesEmpleado[] = {
    GFXW_CLICK(0, CVentanaMensajesEmpleado::OnCerrar),
    GFXW_CLICKS(1, 3, CVentanaMensajesEmpleado::OnRespuesta),
    {0, 0, 0, nullptr},
};

struct CRespuestaFija {
    bool despedir;   // senders with a member of their own may dismiss him
    uint32_t codigo;  // the answer that opens his screen
};

// Indexed by the sender's number, which also picks his queue in m_Colas, so the rows must keep the
// queues' order. Two senders may share a screen: rows 5 and 6 both hold 10018.
const CRespuestaFija kRespuestasFijas[CColasAvisos::kNumColas] = {
    {false, 10012}, {true, 10013}, {true, 10008}, {false, 10020}, {true, 10017},
    {true, 10018},  {true, 10018}, {true, 10011}, {false, 10008},
};

// The label of an answer: its template's text composed for the notice (and the player it names).
std::string TextoRespuesta(uint32_t codigo, const CNXAviso& aviso, uint32_t jugador)
{
    char texto[512] = "";
    if (const CPlantillasAvisos* p = CContextoJuego::m_pPlantillasAvisos) {
        // Answers have templates of their own, found by type. The copy takes the answer's code as
        // its type while keeping the notice's other data, and the queue's notice stays as it was.
        CNXAviso a(aviso);
        a.m_nTipo = codigo;
        a.m_nVariante = 1;
        if (jugador)
            a.m_nJugador = jugador;  // the player the answer names
        p->GetTexto(texto, sizeof texto, a);
    }
    return texto;
}

}  // namespace

const GFXW_MSGMAP CVentanaMensajesEmpleado::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaMensajesEmpleado};

// ---- the answer button ------------------------------------------------------------------------

void CBotonRespuesta::PaintWindow(CGFXDrawContext& dc)
{
    dc.SetFont(GetFont());
    dc.SetColorFG(IsPointerOver() ? m_Resalte : GetColorFG());
    // The whole button: the text was broken into lines to its width (PonerTextoAjustado).
    dc.Text(CRectangulo(0, 0, Width(), Height()), GetText(), GFX_TXT_IZQUIERDA | GFX_TXT_ARRIBA | GFX_TXT_LLENO);
}

// ---- the dialog -------------------------------------------------------------------------------

CVentanaMensajesEmpleado::~CVentanaMensajesEmpleado()
{
    // The buttons are children of this window, so they go before it does. Emptying m_aMensajes
    // drops only the pointers; the notices stay in the club's queue.
    BorrarRespuestas();
    m_aMensajes.RemoveAll();
    m_Fondo.Destroy();
    Close();
}

// The competition's picture is used only while there is both a current match and a current
// competition; otherwise it is the one for id 0. The last dot counts, so "a.b.jpg" gives
// "a.b2.jpg", and a name without a dot gets the 2 at its end.
std::string CVentanaMensajesEmpleado::ImagenFondo()
{
    // The hub's picture of the competition with a 2 before the extension.
    std::string f = CContextoJuego::m_pPartidoActual && CContextoJuego::m_pCompeticionActual
                        ? KLBWinMenuPrincipal::ImagenCompeticion(
                              static_cast<uint32_t>(CContextoJuego::m_pCompeticionActual->GetId()))
                        : KLBWinMenuPrincipal::ImagenCompeticion(0);
    const size_t punto = f.rfind('.');
    return punto == std::string::npos ? f + "2" : f.insert(punto, "2");
}

// Returns false when the window or its background picture cannot be created. A null club is
// accepted: the list stays empty and clicks on answers are ignored. Rellenar must come before
// MostrarMensaje, and Hablar after it, because Hablar speaks the notice being shown.
bool CVentanaMensajesEmpleado::Crear(CRORIridow* padre, CEquipo* club, int remitente)
{
    m_pClub = club;
    m_nRemitente = remitente;
    if (!Create(padre, CRectangulo(kX, kY, kX + kAncho, kY + kAlto), "", 0, 0))
        return false;
    SetFont("helneb10", false);
    m_Texto.Create(this, CRectangulo(kXTexto, 35, kXTexto + kAnchoTexto, 35 + 108), "", 0x800, 0, CColor(255, 255, 255));
    m_Texto.SetFont("helneb9", false);
    m_Nombre.Create(this, CRectangulo(45, 265, 45 + kAnchoNombre, 265 + 20), NombreRemitenteAviso(remitente), 0x800, 0,
                    CColor(255, 255, 255));
    // The sender's title in the largest face it fits: "HEAD OF MEDICAL SERVICES" and its
    // translations ran past both ends of the name plate in the first one.
    m_Nombre.SetFont(GFXFuenteQueCabe({"helncb14", "helncb12", "helncb11", "helncb10", "helncr10"},
                                      NombreRemitenteAviso(remitente), kAnchoNombre),
                     false);
    Rellenar();
    m_Fondo.Create(("Graficos\\MenuManager2\\Copas\\" + ImagenFondo()).c_str(), 0, -1, GFXGetDepth());
    if (m_Fondo.IsEmpty())
        return false;
    m_nFundido = 0;
    SetTimer(kTimerFundido, 5);
    // Each sender starts the smile's random sequence at a different point; the added 1 keeps
    // sender 0 from starting at zero.
    m_nAzar = static_cast<uint32_t>(remitente) * 2654435761u + 1u;
    m_nEsperaFigura_ms = 3000;
    SetTimer(kTimerFigura, kPeriodoFigura_ms);
    MostrarMensaje(0, false);
    Hablar();
    return true;
}

// Leaves the list empty when there is no club, no office for it, or the sender has no queue. Only
// notices between the two listed categories are taken.
void CVentanaMensajesEmpleado::Rellenar()
{
    m_aMensajes.RemoveAll();
    CHumanoEquipoClub* oficina = m_pClub ? OficinaClub(*m_pClub) : nullptr;
    if (oficina && m_nRemitente >= 0 && m_nRemitente < CColasAvisos::kNumColas)
        oficina->m_Colas[m_nRemitente].Filtrar(kCategoriaListadaMinima, kCategoriaListadaMaxima, m_aMensajes);
}

// Null for an index outside the list. The pointer is good only until the notice is removed from
// its queue.
const CNXAviso* CVentanaMensajesEmpleado::GetMensaje(int i) const
{
    return i >= 0 && i < m_aMensajes.GetNum() ? m_aMensajes[i].m_pAviso : nullptr;
}

// Looks the button up by command id, not by position: a screen answer standing alone is at
// position 0 but has id 2.
CBotonRespuesta* CVentanaMensajesEmpleado::Respuesta(uint32_t id)
{
    for (auto& b : m_aRespuestas)
        if (b->GetId() == id)
            return b.get();
    return nullptr;
}

void CVentanaMensajesEmpleado::BorrarRespuestas()
{
    for (auto& b : m_aRespuestas)
        b->Close();
    m_aRespuestas.clear();
}

// Places one answer at y and moves y on to the next one's place. With labels 12 and 24 pixels
// high, a start at y puts the second answer at y + 17 and leaves y + 46 for a third.
void CVentanaMensajesEmpleado::AnadirRespuesta(uint32_t codigo, uint32_t jugador, const CNXAviso& aviso, int& y)
{
    auto* b = NuevoObjeto<CBotonRespuesta>();
    m_aRespuestas.emplace_back(b);
    // Counted after the insertion, so ids start at 1; id 0 is the closing command, and the message
    // map sends only 1 to 3 to OnRespuesta.
    const uint32_t id = static_cast<uint32_t>(m_aRespuestas.size());
    b->m_nCodigo = codigo;
    b->m_nJugador = jugador;
    // In the notice's own column: at the dialog's edge the answers touched its frame.
    b->Create(this, CRectangulo(kXTexto, y, kXTexto + kAnchoTexto, y + 12), "", 0x800, id, CColor(148, 243, 238));
    b->SetFont("micro8b", false);
    PonerTextoAjustado(b, TextoRespuesta(codigo, aviso, jugador).c_str());
    int alto = 12;
    if (const CGFXFontInfo* f = GFXGetFontInfo("micro8b"))
        alto = f->TextSize(b->GetText()).cy;
    // The height is known only once the text has been broken to the column's width, so the button
    // is created 12 pixels high and resized here.
    b->Move(CRectangulo(kXTexto, y, kXTexto + kAnchoTexto, y + alto), false);
    y += alto + 5;
}

void CVentanaMensajesEmpleado::RespuestasFijas()
{
    // Said in the notice's place: without it the answers below (one alone for some senders, none
    // for the board with automatic finances) stood in an empty dialog with nothing to answer.
    m_Texto.ShowWindow(true);
    PonerTextoAjustado(&m_Texto, tx_klbwinempleadomensajes::TX_SIN_AVISOS);
    BorrarRespuestas();
    if (m_nRemitente < 0 || m_nRemitente >= CColasAvisos::kNumColas)
        return;
    const CRespuestaFija& r = kRespuestasFijas[m_nRemitente];
    CNXAviso vacio;
    int y = kYRespuestas;
    if (r.despedir && !OpcionActiva(OPCION_FINANZAS_AUTOMATICAS))
        AnadirRespuesta(kCodigoDespedir, 0, vacio, y);
    // These two senders lose their screen answer under either option. In trainer mode with manual
    // finances, sender 7 still has the dismissal and sender 3 has nothing; with automatic finances
    // neither has any answer.
    const bool economia = m_nRemitente == 3 || m_nRemitente == 7;
    if (economia && (OpcionActiva(OPCION_MODO_ENTRENADOR) || OpcionActiva(OPCION_FINANZAS_AUTOMATICAS)))
        return;
    // A screen the program cannot open yet is not offered; the screen answer
    // keeps command id 2 even when it stands alone.
    uint32_t codigo = r.codigo, jugador = 0;
    // Without a club the check is skipped and the answer is shown, though OnRespuesta will ignore
    // it.
    if (m_pClub && !OfrecerRespuesta(codigo, vacio, *m_pClub, jugador))
        return;
    AnadirRespuesta(codigo, 0, vacio, y);
    m_aRespuestas.back()->SetId(2);
}

// With mantener the present buttons stay and only the text changes. A notice whose type has no
// template shows an empty text and no new answers.
void CVentanaMensajesEmpleado::MostrarMensaje(int indice, bool mantener)
{
    if (m_bTerminado)
        return;
    // An empty list comes this way too, since Crear always asks for index 0.
    if (indice < 0 || indice >= m_aMensajes.GetNum()) {
        m_nIndice = indice < 0 ? 0 : indice;
        RespuestasFijas();
        Invalidate();
        return;
    }
    m_nIndice = indice;
    CNXAviso& aviso = *m_aMensajes[indice].m_pAviso;
    const CPlantillasAvisos* plantillas = CContextoJuego::m_pPlantillasAvisos;
    const CPlantillaAviso* p = plantillas ? plantillas->Buscar(aviso.m_nTipo) : nullptr;
    if (!mantener) {
        BorrarRespuestas();
        const int n = p ? (p->m_aRespuestas.GetNum() < kMaxRespuestas ? p->m_aRespuestas.GetNum() : kMaxRespuestas) : 0;
        int y = kYRespuestas;
        for (int i = 0; i < n; ++i) {
            uint32_t codigo = p->m_aRespuestas[i];
            uint32_t jugador = 0;
            if (m_pClub && OfrecerRespuesta(codigo, aviso, *m_pClub, jugador))
                AnadirRespuesta(codigo, jugador, aviso, y);
        }
    }
    char texto[1024] = "";
    if (p)
        p->ComponerTexto(texto, sizeof texto, aviso);
    m_Texto.ShowWindow(true);
    PonerTextoAjustado(&m_Texto, texto);
    // This is the queue's own notice, not a copy, so it stays read after the dialog has gone.
    aviso.m_bLeido = 1;
    AnimarFigura(0);
    Invalidate();
}

void CVentanaMensajesEmpleado::LimpiarTexto()
{
    m_Texto.SetText("", true);
}

// Only records the end and its result; the window is not closed here and its timers go on.
void CVentanaMensajesEmpleado::Terminar(int resultado)
{
    m_bTerminado = true;
    m_nResultado = resultado;
}

// Removes the current notice, if there is one. With quitar the dialog then ends with resultado,
// and a respuesta is not sent; otherwise the reply is sent, the list is refilled and another
// notice is shown, or the dialog ends with 0 if none is left.
void CVentanaMensajesEmpleado::CerrarMensaje(bool quitar, int resultado, bool mantener, const CNXAviso* respuesta)
{
    if (m_bTerminado)
        return;
    if (const CNXAviso* actual = GetActual()) {
        // A copy: removing the notice frees the one the list points at.
        const CNXAviso aviso(*actual);
        if (m_pClub)
            m_pClub->BorrarAviso(aviso);
        // The entry for the removed notice now points at freed memory, so the whole list goes
        // before anything can read it.
        m_aMensajes.RemoveAll();
        m_Texto.SetText("", false);
        BorrarRespuestas();
        Invalidate();
        if (quitar && !CTiraEmpleado::s_bPeticionBorrar)
            m_bContestado = true;
    }
    if (quitar) {
        Terminar(resultado);
        return;
    }
    uint32_t tipoRespuesta = 0;
    if (respuesta && m_pClub) {
        // Sent before Rellenar, so that a reply landing in this sender's queue is already in the
        // new list.
        m_pClub->EnviarAviso(*respuesta);
        tipoRespuesta = respuesta->m_nTipo;
    }
    Rellenar();
    if (m_aMensajes.IsEmpty()) {
        Terminar(0);
        return;
    }
    // Searched from the end, because an older notice of the same type may still be waiting: with
    // types 10, 20, 10 and a reply of type 10, index 2 is chosen.
    if (tipoRespuesta)
        for (int i = m_aMensajes.GetNum() - 1; i >= 0; --i)
            if (m_aMensajes[i].m_pAviso->m_nTipo == tipoRespuesta) {
                m_nIndice = i;
                break;
            }
    // The removed notice's index now belongs to the one that followed it. After closing index 2 of
    // three, only two are left and the index falls back to 1.
    MostrarMensaje(m_nIndice < m_aMensajes.GetNum() ? m_nIndice : m_aMensajes.GetNum() - 1, mantener);
}

void CVentanaMensajesEmpleado::OnCerrar(CRORIridow*)
{
    if (!m_bTerminado)
        Terminar(0);
}

void CVentanaMensajesEmpleado::OnRespuesta(CRORIridow* control)
{
    auto* boton = dynamic_cast<CBotonRespuesta*>(control);
    if (m_bTerminado || !boton || !m_pClub)
        return;
    // Read out of the button now, because CerrarMensaje destroys the buttons and the pointer must
    // not be used after it.
    const uint32_t codigo = boton->m_nCodigo;
    const uint32_t jugador = boton->m_nJugador;
    const CNXAviso* actual = GetActual();
    // A copy, since running the answer may change the queue; for a standing answer there is no
    // current notice and an empty one is passed.
    const CNXAviso aviso = actual ? *actual : CNXAviso();
    const CDesenlaceRespuesta d = EjecutarRespuesta(codigo, jugador, aviso, *m_pClub, m_nRemitente);
    if (d.m_bDespedido)
        m_bDespedido = true;
    switch (d.m_nTipo) {
    case CDesenlaceRespuesta::kRespuesta:
        CerrarMensaje(false, 0, false, &d.m_Respuesta);
        break;
    case CDesenlaceRespuesta::kSiguiente:
        CerrarMensaje(false, 0, false, nullptr);
        break;
    case CDesenlaceRespuesta::kFin:
        CerrarMensaje(true, 0, false, nullptr);
        break;
    case CDesenlaceRespuesta::kPantalla:
        // The parent's modal run ends with the screen's number, and the dialog keeps the same
        // number as its own result.
        if (CRORIridow* hub = GetParent())
            hub->EndModal(d.m_nPantalla);
        CerrarMensaje(true, d.m_nPantalla, false, nullptr);
        break;
    }
}

void CVentanaMensajesEmpleado::Hablar()
{
    const CNXAviso* a = GetActual();
    if (!a || !OpcionActiva(OPCION_MENSAJES_HABLADOS))
        return;
    if (CGestorSonido* s = CGFXKlbMainWnd::ObtenerSonidoJuego())
        s->EncolarEventoDatos(72, m_nRemitente, static_cast<int>(a->m_nTipo), static_cast<int>(a->m_nVariante));
}

void CVentanaMensajesEmpleado::AnimarFigura(int clip)
{
    const CGFX2DAnimation* alfa = nullptr;
    const CGFX2DAnimation* a = AnimacionEmpleadoMenu(m_nRemitente, clip, &alfa);
    m_Clip.Empezar(a, alfa);
    Invalidate();
}

// The wait for the next smile runs down only while no clip is playing, so a clip's length is not
// taken from it.
void CVentanaMensajesEmpleado::AvanzarFigura(int ms)
{
    switch (m_Clip.Avanzar(ms)) {
    case CClipEmpleado::EPaso::kIgual: return;
    case CClipEmpleado::EPaso::kFotograma:
    case CClipEmpleado::EPaso::kFin: Invalidate(); return;
    case CClipEmpleado::EPaso::kQuieto: break;
    }
    // Standing still he smiles now and then, every three to eight seconds.
    m_nEsperaFigura_ms -= ms;
    if (m_nEsperaFigura_ms > 0)
        return;
    // The low bits of such a generator repeat quickly, so the lowest eight are dropped. For sender
    // 0 the first value is 1103527590, which gives 4310654, then 654, and a wait of 3654 ms.
    m_nAzar = m_nAzar * 1103515245u + 12345u;
    m_nEsperaFigura_ms = 3000 + static_cast<int>((m_nAzar >> 8) % 5000u);
    AnimarFigura(1);
}

void CVentanaMensajesEmpleado::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id == kTimerFigura)
        AvanzarFigura(kPeriodoFigura_ms);
    if (id == kTimerFundido) {
        // Steps of 20 pass from 240 to 260, already painted as fully opaque; the next tick settles
        // on 255 and stops the timer without another repaint.
        if (m_nFundido <= 254) {
            m_nFundido += 20;
            Invalidate();
        } else {
            m_nFundido = 255;
            KillTimer(kTimerFundido);
        }
    }
    CGFXDialog::GFXEvTimer(id, cuenta);
}

void CVentanaMensajesEmpleado::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Fondo.IsEmpty())
        dc.DrawBitmapEx(m_Fondo, 0, 5, 0, 0, 0, m_nFundido >= 255 ? 256 : m_nFundido);
    // The sender's figure once the background has faded in: a clip's frame, else his still picture.
    if (m_nFundido < 255 || m_nRemitente < 0 || m_nRemitente >= CEmpleadosMenu::kNumEmpleados)
        return;
    const CEmpleadosMenu& menu = EmpleadosMenu();
    const CGFXSurface* figura = &menu.m_aParado[m_nRemitente];
    const CGFXSurface* mascara = &menu.m_aParadoAlfa[m_nRemitente];
    const CGFXSurface* mascaraClip = nullptr;
    if (const CGFXSurface* f = m_Clip.Fotograma(mascaraClip)) {
        figura = f;
        // The clip's mask replaces the still picture's even when it is null, so a frame is never
        // cut out with the wrong outline; without a mask it is drawn whole.
        mascara = mascaraClip;
    }
    if (figura->IsEmpty())
        return;
    if (mascara && !mascara->IsEmpty())
        dc.DrawMix(*figura, *mascara, kXFigura, kYFigura);
    else
        dc.DrawBitmap(*figura, kXFigura, kYFigura);
}
