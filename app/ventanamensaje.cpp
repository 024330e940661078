// The message window, the analysis window and the master volume.
#include "app/ventanamensaje.h"

#include <cstdio>
#include <string>

#include "app/flujos.h"
#include "app/graficosglobales.h"
#include "app/ventanaprincipal.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

// A single entry spans the ids 0 to 0xFFFF, so a new button type needs no entry of its own; the
// row of zeros ends the table.
const GFXW_MSGMAP_ENTRY kMapaVentanaMensaje[] = {
    GFXW_CLICKS(0, 0xFFFF, CVentanaMensaje::Terminar),
    {0, 0, 0, nullptr},
};

// Sizes used when a picture of the message window is missing.
constexpr int kAnchoMensajeSinFondo = 480;
constexpr int kAltoMensajeSinFondo = 240;
constexpr int kAnchoBotonSinImagen = 80;
constexpr int kAltoBotonSinImagen = 24;
constexpr int kMargenMensaje = 16;      // left and right of the title and the text
constexpr int kAltoTituloMensaje = 30;  // the title's line at the top

// The result indexes the rows of gfx_MBTxs and gfx_MBAccs, so a language outside 0 to GFX_IDIOMAS
// - 1 falls back to row 0 instead of reading past the tables.
int IdiomaMensaje()
{
    const int l = CRORIridow::language;
    return l >= 0 && l < GFX_IDIOMAS ? l : 0;
}

// True with no date set as well as on 1-1-2000. Painting relies on the first case: it asks here
// before calling TextoFechaAnalisis, which reads the date without a null check.
bool FechaInicialAnalisis()
{
    const CNXDate* f = CContextoJuego::m_pFechaActual;
    return !f || (f->GetDay() == 1 && f->GetMonth() == 1 && f->GetYear() == 2000);
}

// Needs a current date. Day and month are not padded: 5 March 2001 gives "5-3-2001". Text that
// does not fit in `tam` is cut.
void TextoFechaAnalisis(char* buffer, size_t tam)
{
    const CNXDate* f = CContextoJuego::m_pFechaActual;
    std::snprintf(buffer, tam, "%u-%u-%u", static_cast<unsigned>(f->GetDay()), static_cast<unsigned>(f->GetMonth()),
                  static_cast<unsigned>(f->GetYear()));
}

// With no team list, or an id the list does not know, the name is an empty string, so the row is
// still drawn with its score.
const char* NombreEquipoAnalisis(uint32_t id)
{
    const CListaEquipos* lista = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = lista ? lista->GetEquipo(id) : nullptr;
    return e ? e->GetNombre() : "";
}

}  // namespace

const GFXW_MSGMAP CVentanaMensaje::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaVentanaMensaje};

// ---- message window -------------------------------------------------------------------

CVentanaMensaje::~CVentanaMensaje()
{
    // The controls are members, destroyed only after this body ends, so they are closed by hand
    // here while their parent window still exists.
    for (CGFXButtonControl& b : m_aBotones)
        b.Close();
    m_Texto.Close();
    Close();
}

// The control's id becomes the modal result. Crear gives each button its message type as id, which
// is how MensajePersonaje's caller learns which one was pressed.
void CVentanaMensaje::Terminar(CRORIridow* control)
{
    EndModal(static_cast<int>(control->GetId()));
}

bool CVentanaMensaje::Crear(const char* titulo, const char* texto, uint32_t flags, int espera_ms, uint32_t valor)
{
    CGFXMainWindow* principal = CGFXMainWindow::pMainWnd;
    if (!principal)
        return false;
    principal->DoUpdate();
    const int profundidad = GFXGetDepth();
    m_Fondo.Create("Graficos\\VentanaMensajes\\ventana_personajes_fondo.jpg", 0, -1, profundidad);
    m_BotonOff.Create("Graficos\\Botones\\General\\bot_off.bmp", 0, -1, profundidad);
    m_BotonOn.Create("Graficos\\Botones\\General\\bot_on.bmp", 0, -1, profundidad);
    m_BotonOffAlfa.CreateAlpha("Graficos\\Botones\\General\\bot_off_alpha.bmp");
    m_BotonOnAlfa.CreateAlpha("Graficos\\Botones\\General\\bot_on_alpha.bmp");

    // A missing background does not stop the window. With the fallback 480 by 240 on an 800 by 600
    // client area, it lands at x = 160, y = 180.
    const int ancho = m_Fondo.IsEmpty() ? kAnchoMensajeSinFondo : m_Fondo.Width();
    const int alto = m_Fondo.IsEmpty() ? kAltoMensajeSinFondo : m_Fondo.Height();
    const CRectangulo cliente = principal->CliRect();
    const int x = (cliente.Width() - ancho) / 2;
    const int y = (cliente.Height() - alto) / 2;
    // The caller's low byte and bit 0x1000 are dropped and the fixed style bits added: flags of
    // 0x1041 give 0x10000402. `flags` itself stays unchanged, since the button loop below still
    // tests it.
    const uint32_t estilo = (flags & ~0x1060u & ~0xFDu) | 0x10000000u | 0x400u | 0x2u;
    if (!Create(principal, CRectangulo(x, y, x + ancho, y + alto), titulo ? titulo : "", estilo, 0,
                CColor(255, 255, 255)))
        return false;
    SetData(valor);
    SetFont("helneb11");

    // The text takes the whole window between the title and the buttons, a margin on each side.
    const int anchoBoton = m_BotonOff.IsEmpty() ? kAnchoBotonSinImagen : m_BotonOff.Width();
    const int altoBoton = m_BotonOff.IsEmpty() ? kAltoBotonSinImagen : m_BotonOff.Height();
    // With the fallback sizes the text runs from y = 38 to 204 and the buttons start at 210, which
    // leaves six pixels between them.
    m_Texto.Create(this, CRectangulo(kMargenMensaje, kAltoTituloMensaje + 8, ancho - kMargenMensaje, alto - 6 - altoBoton - 6),
                   "", 0, 0, CColor(255, 255, 255));
    // The font has to be set before the text is wrapped, because PonerTextoAjustado measures the
    // characters with the control's own font.
    m_Texto.SetFont("helneb9");
    PonerTextoAjustado(&m_Texto, texto);

    const int idioma = IdiomaMensaje();
    int derecha = ancho - 6;
    const int abajo = alto - 6;
    m_nBotones = 0;
    // The types are walked from last to first while places are filled from the right, so the
    // buttons read in table order from left to right. With a width of 480 and buttons of 80, the
    // first one made spans 394 to 474 and the next 308 to 388. m_aBotones has six places, so
    // `flags` must not ask for more.
    for (int i = 0; i < GFX_MB_TIPOS; ++i) {
        const int pos = GFX_MB_TIPOS - 1 - i;
        const uint32_t tipo = gfx_MBIds[pos];
        if (!(flags & GFXBitTipoMensaje(tipo)))
            continue;
        CGFXButtonControl& b = m_aBotones[m_nBotones++];
        b.Create(this, CRectangulo(derecha - anchoBoton, abajo - altoBoton, derecha, abajo), gfx_MBTxs[idioma][pos], 0,
                 tipo, CColor(200, 220, 240));
        b.SetImage(&m_BotonOff, &m_BotonOffAlfa, 0);
        b.SetImage(&m_BotonOn, &m_BotonOnAlfa, 1);
        b.SetImage(&m_BotonOn, &m_BotonOnAlfa, 2);
        b.SetFont("helneb9");
        // The key carries the same id as the button, so both end the window with the same result.
        AddAccelerator(gfx_MBAccs[idioma][pos], tipo);
        derecha -= anchoBoton + 6;
    }
    // A wait of zero or less sets no timer, and the window then stays until a command ends it.
    if (espera_ms > 0)
        SetTimer(kTimerCierre, static_cast<uint32_t>(espera_ms));
    Invalidate();
    SetOpenMode(6);
    return true;
}

void CVentanaMensaje::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Fondo.IsEmpty())
        dc.DrawStretch(m_Fondo, CliRect());
    else
        dc.FillRect(CliRect(), CColor(24, 40, 72));
    dc.SetFont(GetFont());
    dc.SetColorFG(GetColorFG());
    dc.Text(CRectangulo(kMargenMensaje, 0, CliRect().right - kMargenMensaje, kAltoTituloMensaje), GetText(), 0);
}

void CVentanaMensaje::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id == kTimerCierre) {
        // Stopped before the modal loop is ended, so the time-out cannot fire a second time while
        // the window is closing.
        KillTimer(kTimerCierre);
        EndModal(1);
        return;
    }
    CKlbGFXPopup::GFXEvTimer(id, cuenta);
}

int MensajePersonaje(const char* titulo, const char* texto, uint32_t flags, int espera_ms, uint32_t valor)
{
    if (CContextoJuego::m_bSinMensajes)
        return 0;
    // Deleted here only when Crear fails; otherwise the pointer is handed to EjecutarPopup. A
    // result of 0 can therefore mean suppressed messages or a window that could not be built.
    CVentanaMensaje* ventana = NuevoObjeto<CVentanaMensaje>();
    if (!ventana->Crear(titulo, texto, flags, espera_ms, valor)) {
        delete ventana;
        return 0;
    }
    // Run once, with no owner to refresh: a flow result also ends the window that is modal then.
    return CKlbGFXPopup::EjecutarPopup(ventana, nullptr);
}

// ---- analysis window --------------------------------------------------------------------

CVentanaAnalisis::~CVentanaAnalisis()
{
    Close();
}

bool CVentanaAnalisis::Crear(CRORIridow* padre)
{
    // Both loads are stored before being combined, so a failure of the first picture does not skip
    // the second.
    const bool progreso = m_Progreso.Create("graficos\\Ventana_Analisis\\ventana_analisis.jpg", 0, -1, GFXGetDepth());
    const bool resultados =
        m_Resultados.Create("graficos\\Ventana_Analisis\\ventana_analisis_emparejamientos.jpg", 0, -1, GFXGetDepth());
    // The empty rectangle keeps the window out of sight until Centrar gives it the size of a
    // picture.
    Create(padre, CRectangulo(), "", 0, 0, CColor(255, 255, 255));
    SetFont("Helneb11");
    m_nCompeticion = -1;
    m_nFilas = 0;
    m_nRefresco = 0;
    return progreso && resultados;
}

void CVentanaAnalisis::Centrar(const CGFXSurface& imagen)
{
    // On the main window as it stands: the 800 by 600 screens', or the match's display mode while
    // its window opens.
    const CRORIridow* padre = GetParent();
    const int ancho = padre && !padre->CliRect().IsEmpty() ? padre->CliRect().Width() : 800;
    const int alto = padre && !padre->CliRect().IsEmpty() ? padre->CliRect().Height() : 600;
    const int x = (ancho - imagen.Width()) / 2;
    const int y = (alto - imagen.Height()) / 2;
    Move(CRectangulo(x, y, x + imagen.Width(), y + imagen.Height()), false);
    Invalidate(true);
}

// Dropping the rows is what switches PaintWindow back to the progress picture. A new text is shown
// at once, while a repeated one redraws only after more than kRefresco_ms: drawn at 1000, it is
// skipped at 1200 and drawn again at 1260.
void CVentanaAnalisis::TextoProgreso(const char* texto)
{
    if (!texto)
        texto = tx_gfxklbmainwnd::TEXTO_PROCESO;
    m_nFilas = 0;
    m_nCompeticion = -1;
    // The unsigned difference stays right when the clock wraps round to zero.
    const uint32_t ahora = CGFXSistema::Ahora();
    if (std::string(texto) != GetText())
        SetText(texto, false);
    else if (ahora - m_nRefresco <= kRefresco_ms)
        return;
    m_nRefresco = ahora;
    Centrar(m_Progreso);
}

void CVentanaAnalisis::Apartar()
{
    // Already out of sight: returning here spares the parent a needless repaint.
    if (GetRect().IsEmpty())
        return;
    m_nFilas = 0;
    m_nCompeticion = -1;
    Move(CRectangulo(), false);
    // The parent has to repaint the area the window covered.
    if (CRORIridow* padre = GetParent())
        padre->Invalidate();
}

void CVentanaAnalisis::ProgresoAnalisis(uint32_t local, uint32_t visitante, uint32_t golesLocal,
                                        uint32_t golesVisitante)
{
    const CCompeticion* actual = CContextoJuego::m_pCompeticionActual;
    const int id = actual ? actual->GetId() : -1;
    // A page ends when the competition changes or twelve rows are held. The thirteenth match of a
    // competition thus becomes row 0 of a new page. This test also keeps the write below inside
    // m_aFilas.
    if (id != m_nCompeticion || m_nFilas >= kMaxFilas) {
        // The results picture is placed before the finished page's rows are dropped. At -1 no page
        // has been started, so there is nothing to place.
        if (m_nCompeticion != -1)
            Centrar(m_Resultados);
        m_nFilas = 0;
        m_nCompeticion = id;
    }
    m_aFilas[m_nFilas++] = {local, visitante, golesLocal, golesVisitante};
}

void CVentanaAnalisis::PaintWindow(CGFXDrawContext& dc)
{
    char buffer[256];
    const int ancho = Width();
    dc.SetColorFG(GetColorFG());
    // The row count alone chooses the face: none means the progress text, one or more the results.
    if (m_nFilas == 0) {
        dc.DrawBitmap(m_Progreso, 0, 0);
        dc.SetFont(GetFont());
        dc.Text(CRectangulo(0, 113, ancho, 135), GetText(), 0);
        if (!FechaInicialAnalisis() && !CKlbGFXDialog::s_bPartidoEnJuego) {
            TextoFechaAnalisis(buffer, sizeof buffer);
            dc.SetFont("Helneb9");
            dc.Text(CRectangulo(100, 144, ancho - 100, 161), buffer, 0);
        }
        return;
    }
    dc.DrawBitmap(m_Resultados, 0, 0);
    dc.SetFont("Helneb9");
    // Looked up again by id at each paint, since only the id is kept; when nothing is found the
    // heading stays blank.
    CCompeticion* c = BuscarCompeticionPorId(static_cast<uint32_t>(m_nCompeticion));
    buffer[0] = '\0';
    if (c)
        c->GetNombre(buffer, sizeof buffer);
    dc.Text(CRectangulo(0, 12, ancho, 34), buffer, 0);
    for (int i = 0; i < m_nFilas; ++i) {
        // Rows are 12 pixels apart: the first starts at 69 and the twelfth at 201, ending at 213.
        const int y = 69 + 12 * i;
        const CFila& f = m_aFilas[i];
        // A long name takes a narrower face rather than running into the score.
        dc.SetFont("Helneb9");
        DibujarNombreAjustado(dc, CRectangulo(0, y, 138, y + 12), NombreEquipoAnalisis(f.local), GFX_TXT_DERECHA);
        // The name just drawn may have left a narrower face selected, so the font is set again
        // before the score.
        dc.SetFont("Helneb9");
        std::snprintf(buffer, sizeof buffer, "%u-%u", f.golesLocal, f.golesVisitante);
        dc.Text(CRectangulo(138, y, 185, y + 12), buffer, 0);
        DibujarNombreAjustado(dc, CRectangulo(185, y, ancho, y + 12), NombreEquipoAnalisis(f.visitante),
                              GFX_TXT_IZQUIERDA);
        dc.SetFont("Helneb9");
    }
    // Unlike on the progress page, the date is also drawn here while a match is in play.
    if (!FechaInicialAnalisis()) {
        TextoFechaAnalisis(buffer, sizeof buffer);
        dc.Text(CRectangulo(100, 43, ancho - 100, 60), buffer, 0);
    }
}

// ---- master volume ---------------------------------------------------------------------------

int LeerVolumenMaestro(const CGestorSonido& gestor)
{
    // Asks the manager on each call and keeps no copy.
    return gestor.ObtenerVolumenGlobal();
}
