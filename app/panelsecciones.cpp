// The section panel at the right of the screens: the five section buttons, the menu of the chosen
// section as entries over a composed picture, its roll-in and its painting.
#include <new>

#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/graficosnavegacion.h"
#include "app/klbgfxdialog.h"
#include "app/ventanaprincipal.h"
#include "club/humanoequipoclub.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/enesimacadena.h"
#include "core/enlacecompeticiones.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_KLBWinOfertasSponsors.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbgfx_dialog.h"
#include "texts/tx_klbwinselecjug.h"
#include "texts/tx_pantallascompinfo.h"

namespace {

// Picks which of five section menus belongs to the current screen, gathers its entries under the
// game's options and state, and composes them into a picture that rolls in at the right.
// ConstruirPanel makes the section buttons, settles the section in the shared CEstadoPanel and
// hands over to one Panel method. That method fills a local array, reserves the controls, adds
// them in order and closes with index -1, which draws the picture. The state and the two pictures
// outlive a dialog, so PintarPanel can roll the previous menu out while the new one comes in.
constexpr int kNumSeccionesPanel = 5;
// One row per section, padded with zeros that the searches skip. The table only says where a
// screen belongs; the Panel methods name their ids themselves, so a new screen needs both places.
// Screen 993 is absent because its section depends on coach mode.
constexpr int kSeccionesPanel[kNumSeccionesPanel][12] = {
    {911, 923, 924, 925, 932, 933, 940, 943, 962, 967, 979, 992},
    {929, 931, 934, 944, 956, 957, 960, 965, 1003, 0, 0, 0},
    {926, 927, 928, 939, 941, 950, 958, 959, 987, 0, 0, 0},
    {920, 921, 922, 938, 961, 966, 968, 969, 996, 0, 0, 0},
    {935, 985, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

constexpr int kPantallaContratarEntrenadorPanel = 993;
constexpr uint32_t kColorNegritaPanel = 0xFFFF;
constexpr uint32_t kColorNormalPanel = 0xBED0;

// With no options object, every option reads as off.
bool OpcionPanel(int n)
{
    const COpciones* o = CContextoJuego::m_pOpciones;
    return o && o->GetOpcion(n);
}

// An entry that leads to a screen the factory cannot make, while the game disables such entries.
bool SinPantallaPanel(int id)
{
    // An id that Buscar does not find counts as available, and PuedeCrear is then not asked.
    return FabricaPantallas::g_bDesactivarSinPantalla && FabricaPantallas::Buscar(id) &&
           !FabricaPantallas::PuedeCrear(id);
}

constexpr uint32_t kColorSinPantallaPanel = 0x707C90;

// Whether any screen of a section can be made: a section with none leads nowhere.
bool SeccionConPantallas(int seccion)
{
    for (int id : kSeccionesPanel[seccion])
        if (id != 0 && FabricaPantallas::PuedeCrear(id))
            return true;
    return false;
}

bool HayPartidoActualPanel()
{
    return CContextoJuego::m_pPartidoActual != nullptr;
}

// One menu entry before it is made.
struct COpcionMenuPanel {
    const char* texto;
    // Serves both as the screen to open and as the id of the control made for the entry.
    int id;
    // Chooses the larger font and the other text colour in AnadirOpcionPanel.
    bool negrita;
};

// Whether the screen's team may be offered a sponsor: its competition is the
// one being processed, its level at most 6 and its competition has played at
// least one matchday and (unless an offer waits) at most 18.
bool CondicionSponsor(CEquipo* equipo)
{
    if (!equipo || !CContextoJuego::m_pCompeticionActual || !CContextoJuego::m_pListaEquipos)
        return false;
    // Both sides are compared as signed 32-bit numbers, since the team holds its competition in
    // another integer type.
    if (static_cast<int32_t>(equipo->m_nCompeticion) != CContextoJuego::m_pCompeticionActual->GetId())
        return false;
    if (equipo->m_nNivel > 6)
        return false;
    const int jornadas = CContextoJuego::m_pListaEquipos->JornadasCompeticion(equipo->m_nCompeticion);
    if (jornadas < 1)
        return false;
    // The cast gives null for a missing office or one of another class, which then counts as
    // having no offer.
    const auto* club = dynamic_cast<const CHumanoEquipoClub*>(equipo->m_pOficina);
    const bool ofertaPendiente = club && !club->m_aSponsors.IsEmpty();
    // A waiting offer lifts only the upper limit: 19 matchdays pass with an offer and fail without
    // one, while 0 was already refused above.
    return ofertaPendiente || jornadas <= 18;
}

bool OfertaTVPendiente(CEquipo* equipo)
{
    const auto* club = equipo ? dynamic_cast<const CHumanoEquipoClub*>(equipo->m_pOficina) : nullptr;
    return club && !club->m_aOfertasTV.IsEmpty();
}

// Decides whether the shirt number entry is shown. A missing team, competition or current date
// hides it, as does a competition that is not a main league.
bool DorsalesAbiertos(CEquipo* equipo)
{
    if (!equipo)
        return false;
    CCompeticion* c = BuscarCompeticionPorId(equipo->m_nCompeticion);
    if (!c || !c->EsLigaPrincipal() || !CContextoJuego::m_pFechaActual)
        return false;
    CNXDate primera;
    c->GetPrimeraFecha(primera);
    // The day of the first date itself still counts as open, because only an earlier date closes
    // it.
    return !(primera < *CContextoJuego::m_pFechaActual);
}

}  // namespace

// One state for all dialogs, built on the first call. It lets a new screen know the section and
// picture the last one showed.
CEstadoPanel& EstadoPanel()
{
    static CEstadoPanel estado;
    return estado;
}

const char* TituloSeccion(int seccion)
{
    switch (seccion) {
    case 0:
        return tx_pantallascompinfo::TEXT_MANAGER;
    case 1:
        return tx_klbgfx_dialog::TEXTO_FINANZAS;
    case 2:
        return tx_MIXED::TX_MERCADO;
    case 3:
        return tx_MIXED::TX_SEGUIMIENTO;
    case 4:
        return tx_MIXED::TX_ENTRENADOR;
    default:
        return "";
    }
}

int SeccionDePantalla(int idPantalla)
{
    for (int s = 0; s < 5; ++s)
        for (int id : kSeccionesPanel[s])
            if (id != 0 && id == idPantalla)
                return s;
    // Outside coach mode this screen has no section and gives -1, so ConstruirPanel keeps the
    // section shown before.
    if (idPantalla == kPantallaContratarEntrenadorPanel && OpcionPanel(OPCION_MODO_ENTRENADOR))
        return 4;
    return -1;
}

// ---- building ---------------------------------------------------------------------------

void CKlbGFXDialog::BorrarOpcionesPanel()
{
    // Only the entries counted in m_nNumOpciones were created, so only those are closed, and
    // before their array goes. The reset below lets the method run again without effect.
    for (int i = 0; i < m_nNumOpciones; ++i)
        m_pOpciones[i].Close();
    delete[] m_pOpciones;
    m_pOpciones = nullptr;
    m_nNumOpciones = 0;
}

void CKlbGFXDialog::ReservarOpcionesPanel(int cuenta)
{
    BorrarOpcionesPanel();
    // Room for two controls beyond the menu. The count stays 0 here and grows as AnadirOpcionPanel
    // creates each one. The nothrow form gives null on failure, which the next check needs.
    m_pOpciones = new (std::nothrow) COpcionPanel[static_cast<size_t>(cuenta + 2)];
    if (!m_pOpciones)
        CGFXException::SinMemoria();
}

void CKlbGFXDialog::ConstruirPanel()
{
    CGraficosNavegacion& g = GraficosNavegacion();
    // Created without text, because the section is not settled yet; the closing call of
    // AnadirOpcionPanel writes the title.
    m_TituloPanel.Create(this, CRectangulo(678, 142, 788, 174), "", 0x800, 0, CColor(127, 212, 212));
    m_TituloPanel.SetFont("Helneb11");
    // The manager's section button is named as its panel's title: the coach's word is the title of
    // the coaches' section, and a tooltip that read it named two sections alike.
    if (!s_bPantallaCompeticion)
        CrearBoton(kBotonSeccion0, 10004, 729, 201, 0x30800, g.entrenamiento, TituloSeccion(0));
    // During a match no button but the manager's is made here, and on a competition screen only
    // the tracking button can be.
    if (!s_bPartidoEnJuego) {
        if (!s_bPantallaCompeticion) {
            const bool finanzas = OpcionPanel(OPCION_FINANZAS_AUTOMATICAS);
            const bool entrenador = OpcionPanel(OPCION_MODO_ENTRENADOR);
            const bool amistoso = OpcionPanel(OPCION_AMISTOSO);
            if (!finanzas && !entrenador)
                CrearBoton(kBotonSeccion0 + 1, 10005, 755, 189, 0x20800, g.finanzas, tx_klbgfx_dialog::TEXTO_FINANZAS);
            // Coach mode brings the market back under automatic finances: with both options on
            // there is a market button but no finance button. PanelMercado applies the same pair
            // of options and must agree with this test.
            if (!amistoso && (!finanzas || entrenador))
                CrearBoton(kBotonSeccion0 + 2, 10006, 671, 266, 0x20800, g.mercadoJugadores, tx_MIXED::TX_MERCADO);
            if (!amistoso)
                CrearBoton(kBotonSeccion0 + 4, 10008, 708, 221, 0x20800, g.mercadoEntrenadores,
                           tx_MIXED::TX_ENTRENADORES, &g.seguimiento[0]);
        }
        if (!OpcionPanel(OPCION_EQUIPOS_ESPECIALES))
            CrearBoton(kBotonSeccion0 + 3, 10007, 690, 244, 0x20800, g.seguimiento, tx_MIXED::TX_SEGUIMIENTO);
    }
    CEstadoPanel& estado = EstadoPanel();
    const int s = SeccionDePantalla(GetIdPantalla());
    // Staying in the same section forgets the current picture. The next composition then starts
    // from -1, uses picture 0 and records no previous one, so nothing is rolled out.
    if (s == estado.seccion)
        estado.actual = -1;
    // A screen of no section leaves the last section in place; only the very first panel falls
    // back to section 0.
    if (s != -1)
        estado.seccion = s;
    else if (estado.seccion == -1)
        estado.seccion = 0;
    ConstruirSeccion(estado.seccion);
    m_aBotones[kBotonSeccion0 + estado.seccion].SetCheck(1, false);
    // A section none of whose screens is part of the program yet is drawn disabled.
    if (FabricaPantallas::g_bDesactivarSinPantalla)
        for (int i = 0; i < kNumSeccionesPanel; ++i)
            if (i != estado.seccion && m_aBotones[kBotonSeccion0 + i].IsCreated() && !SeccionConPantallas(i))
                m_aBotones[kBotonSeccion0 + i].Enable(false, false);
}

void CKlbGFXDialog::ConstruirSeccion(int seccion)
{
    switch (seccion) {
    case 0:
        PanelManager();
        break;
    case 1:
        PanelFinanzas();
        break;
    case 2:
        PanelMercado();
        break;
    case 3:
        PanelSeguimiento();
        break;
    case 4:
        PanelEntrenador();
        break;
    default:
        break;
    }
}

namespace {

// Makes the entries of a menu on the screen, then the hub entry that ends it.
void HacerMenuPanel(CKlbGFXDialog& d, const COpcionMenuPanel* opciones, int n)
{
    // Entries start at row 4 because the first three strips of the composed picture carry no text.
    // Nine entries take rows 4 to 12, and the closing call receives row 13.
    int fila = 4;
    for (int i = 0; i < n; ++i, ++fila)
        d.AnadirOpcionPanel(i, fila, opciones[i].texto, opciones[i].id, opciones[i].negrita);
    d.AnadirOpcionPanel(-1, fila, tx_klbgfx_dialog::TEXTO_MENUPRINCIPALMANAGER, kPantallaHubEconomia, true);
}

}  // namespace

void CKlbGFXDialog::PanelManager()
{
    // At most nine entries are used. Nothing checks n against the array, so added entries must
    // stay within its size.
    COpcionMenuPanel m[16];
    int n = 0;
    // The line-up entry, like the rival's further down, needs a current match to refer to.
    if (HayPartidoActualPanel())
        m[n++] = {tx_MIXED::TX_ALINEACION, 923, true};
    m[n++] = {tx_MIXED::TX_TACTICAS, 924, true};
    m[n++] = {tx_klbgfx_dialog::TEXTO_TACTICASAV, 967, false};
    m[n++] = {tx_klbgfx_dialog::TEXTO_TIRADORES, 979, false};
    if (s_bPartidoEnJuego) {
        m[n++] = {tx_MIXED::TX_EMPAREJAMIENTOS, 940, false};
    } else {
        m[n++] = {tx_MIXED::TX_ESTADISTICAS, 943, false};
        if (!OpcionPanel(OPCION_AMISTOSO)) {
            m[n++] = {tx_MIXED::TX_ENTRENAMIENTO, 932, false};
            m[n++] = {tx_MIXED::TX_LESIONADOS, 933, false};
        }
        if (DorsalesAbiertos(m_pEquipo))
            m[n++] = {tx_MIXED::TX_DORSALES, 962, false};
        if (HayPartidoActualPanel())
            m[n++] = {tx_MIXED::TX_VERRIVAL, 925, true};
    }
    ReservarOpcionesPanel(n);
    HacerMenuPanel(*this, m, n);
}

void CKlbGFXDialog::PanelFinanzas()
{
    // Returns before the closing entry, so title, picture and roll state stay as they were and no
    // hub button is made here.
    if (OpcionPanel(OPCION_FINANZAS_AUTOMATICAS)) {
        BorrarOpcionesPanel();
        return;
    }
    COpcionMenuPanel m[12];
    int n = 0;
    m[n++] = {tx_MIXED::TX_CAJA, 929, true};
    m[n++] = {tx_MIXED::TX_SEGURO, 934, false};
    m[n++] = {tx_MIXED::TX_DIRECTIVA, 944, true};
    if (OfertaTVPendiente(m_pEquipo))
        m[n++] = {tx_MIXED::TX_OFERTASTV, 956, false};
    if (CondicionSponsor(m_pEquipo))
        m[n++] = {tx_KLBWinOfertasSponsors::TX_SPONSOR, 1003, false};
    m[n++] = {tx_MIXED::TX_MERCHANDISING, 957, false};
    m[n++] = {tx_MIXED::TX_CATERING, 965, false};
    m[n++] = {tx_klbgfx_dialog::TEXTO_INFOTVMERCHAN, 960, false};
    m[n++] = {tx_MIXED::TX_ESTADIO, 931, true};
    ReservarOpcionesPanel(n);
    HacerMenuPanel(*this, m, n);
}

void CKlbGFXDialog::PanelMercado()
{
    if (OpcionPanel(OPCION_FINANZAS_AUTOMATICAS) && !OpcionPanel(OPCION_MODO_ENTRENADOR)) {
        BorrarOpcionesPanel();
        return;
    }
    COpcionMenuPanel m[12];
    int n = 0;
    m[n++] = {tx_klbgfx_dialog::TEXTO_FICHAR, 926, true};
    m[n++] = {tx_klbgfx_dialog::TEXTO_CARTERA, 959, false};
    m[n++] = {tx_klbgfx_dialog::TEXTO_ESTADOOFERTAS, 958, false};
    m[n++] = {tx_klbgfx_dialog::TEXTO_SECRETARIO, 939, true};
    m[n++] = {tx_MIXED::TX_OFERTAS, 950, false};
    m[n++] = {tx_MIXED::TX_ULTIMOSFICHAJES, 987, false};
    m[n++] = {tx_klbgfx_dialog::TEXTO_EMPLEADOS, 928, true};
    m[n++] = {tx_klbgfx_dialog::TEXTO_PLANTILLA, 927, true};
    if (m_pEquipo) {
        // The same screen 941 serves both cases; only the caption changes, and it needs the option
        // as well as a team whose m_nFilial is not 0.
        const bool filial = OpcionPanel(OPCION_FILIAL) && m_pEquipo->m_nFilial != 0;
        m[n++] = {filial ? tx_klbgfx_dialog::TEXTO_FILIAL : tx_klbgfx_dialog::TEXTO_JUVENILES, 941, false};
    }
    ReservarOpcionesPanel(n);
    HacerMenuPanel(*this, m, n);
}

void CKlbGFXDialog::PanelSeguimiento()
{
    if (s_bPartidoEnJuego || OpcionPanel(OPCION_EQUIPOS_ESPECIALES)) {
        BorrarOpcionesPanel();
        return;
    }
    COpcionMenuPanel m[12];
    int n = 0;
    if (s_bPantallaCompeticion) {
        CCompeticion* c = CContextoJuego::m_pCompeticionActual
                              ? BuscarCompeticionPorId(static_cast<uint32_t>(CContextoJuego::m_pCompeticionActual->GetId()))
                              : nullptr;
        if (!c) {
            BorrarOpcionesPanel();
            return;
        }
        // The champion's own group (the first that holds it), else the first.
        int grupo = 0;
        // The n declared in this loop is the number of groups and hides the entry counter, which
        // is still 0 afterwards. Without a team the loop does not run and group 0 stays.
        for (int i = 0, n = c->GetNumGrupos(); m_pEquipo && i < n; ++i)
            if (c->EsEquipoDeGrupo(i, m_pEquipo->m_nId)) {
                grupo = i;
                break;
            }
        // Without the callback the page is taken to exist. With it, results and table appear only
        // if this group has them.
        if (!s_pTienePagina || s_pTienePagina(c, grupo, 920))
            m[n++] = {tx_klbgfx_dialog::TEXTO_RESULTADOS, 920, true};
        if (!s_pTienePagina || s_pTienePagina(c, grupo, 921))
            m[n++] = {tx_MIXED::TX_CLASIFICACION, 921, true};
        m[n++] = {tx_MIXED::TX_CAMPEON, 966, true};
        // Added as a normal entry because the closing call makes no hub button on competition
        // screens.
        m[n++] = {tx_klbgfx_dialog::TEXTO_MENUPRINCIPALMANAGER, 911, true};
    } else {
        m[n++] = {tx_klbgfx_dialog::TEXTO_RESULTADOS, 920, true};
        const bool virtual6005 =
            CContextoJuego::m_pCompeticionActual && CContextoJuego::m_pCompeticionActual->GetId() == 6005;
        // For competition 6005 the table, progress and scorer entries are left out, while results
        // and calendar remain.
        if (!virtual6005) {
            m[n++] = {tx_MIXED::TX_CLASIFICACION, 921, true};
            if (!OpcionPanel(OPCION_AMISTOSO)) {
                m[n++] = {tx_klbgfx_dialog::TEXTO_PROGRESOLIGA, 968, false};
                m[n++] = {tx_klbgfx_dialog::TEXTO_PROGRESOTEMPORADA, 969, false};
                m[n++] = {tx_MIXED::TX_GOLEADORES, 938, false};
                m[n++] = {tx_klbwinselecjug::TX_PORTEROS, 996, false};
            }
        }
        m[n++] = {tx_klbgfx_dialog::TEXTO_CALENDARIO, 922, true};
        if (!OpcionPanel(OPCION_AMISTOSO) && !CContextoJuego::m_bPartidaOnline)
            m[n++] = {tx_klbgfx_dialog::TEXTO_VISIONADOPARTIDOS, 961, false};
    }
    ReservarOpcionesPanel(n);
    HacerMenuPanel(*this, m, n);
}

void CKlbGFXDialog::PanelEntrenador()
{
    COpcionMenuPanel m[4];
    int n = 0;
    m[n++] = {tx_MIXED::TX_HISTORIAL, 935, true};
    m[n++] = {tx_klbgfx_dialog::TEXTO_RECORDMANAGER, 985, false};
    // The same option makes SeccionDePantalla place 993 in this section, so the entry and its
    // screen agree.
    if (OpcionPanel(OPCION_MODO_ENTRENADOR))
        m[n++] = {tx_MIXED::TX_ENTRENADORES, 993, false};
    ReservarOpcionesPanel(n);
    HacerMenuPanel(*this, m, n);
}

void CKlbGFXDialog::AnadirOpcionPanel(int indice, int fila, const char* texto, int id, bool negrita)
{
    // The caption: the text's short form when it has one, else the text with
    // every letter after the first in lower case.
    std::string titulo;
    const char* corto = EnesimaCadena(texto, 1);
    // Pointers are compared, not contents: getting the same pointer back means there is no short
    // form.
    if (texto && corto != texto) {
        titulo = corto;
    } else {
        titulo = texto ? texto : "";
        for (size_t i = 1; i < titulo.size(); ++i) {
            // Read as unsigned, since accented letters lie above 0x7F and would be negative in a
            // signed char, failing the range test below.
            const unsigned char c = static_cast<unsigned char>(titulo[i]);
            // The second range holds the accented capitals of the Latin code page, 32 below their
            // small letters: 0xD1 becomes 0xF1. 0xD7 is the multiplication sign and has no small
            // form.
            if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
                titulo[i] = static_cast<char>(c + 32);
        }
    }
    CGraficosNavegacion& g = GraficosNavegacion();
    if (indice == -1) {
        // Finish the panel: switch pictures, compose the menu, roll it in.
        CEstadoPanel& estado = EstadoPanel();
        const int anterior = estado.actual;
        // The two pictures alternate: -1 leads to 0, 0 to 1 and 1 to 0. The one just shown stays
        // intact so that it can be rolled out.
        estado.actual = anterior == 0 ? 1 : 0;
        estado.anterior = anterior;
        CGFXSurface& imagen = g.panel[estado.actual];
        const int altoFila = g.botonOpciones.Height();
        // Emptied first, so that when no new picture is made the old one is not drawn; both the
        // composition below and PintarPanel test for an empty picture.
        imagen.Destroy();
        if (fila > 1 && !g.botonOpciones.IsEmpty())
            imagen.Create(g.botonOpciones.Width(), (fila - 1) * altoFila, GFXGetDepth());
        m_TituloPanel.SetText(TituloSeccion(estado.seccion), false);
        if (!imagen.IsEmpty()) {
            CGFXDrawContext dc(imagen);
            for (int i = 0; i <= fila - 2; ++i) {
                dc.DrawBitmap(g.botonOpciones, 0, i * altoFila);
                // Strip i carries entry i - 3. The entries must already exist with font and text,
                // which is why this runs on the closing call.
                if (i >= 3 && i - 3 < m_nNumOpciones) {
                    COpcionPanel& o = m_pOpciones[i - 3];
                    dc.SetFont(o.GetFont());
                    // An entry whose screen is not part of the program is written greyed.
                    dc.SetColorFG(SinPantallaPanel(static_cast<int>(o.GetId())) ? CColor(kColorSinPantallaPanel)
                                                                                : CColor(255, 255, 255));
                    const CRectangulo rc(0, i * altoFila, o.Width(), i * altoFila + o.Height());
                    dc.Text(rc, o.GetText(), o.GetNivelTexto() >= 256 ? GFX_TXT_LLENO : GFX_TXT_MEDIO);
                }
            }
        }
        // Only a change of section is animated. Moving between screens of one section shows the
        // menu fully open at once.
        if (estado.seccion == estado.ultimaEnrollada) {
            m_nEnrollado = 100;
        } else {
            SetTimer(kTimerPanel, kPeriodoPanel_ms);
            m_nEnrollado = 32;
            estado.ultimaEnrollada = estado.seccion;
        }
        // Left out on the hub itself and on competition screens, and made once even if the dialog
        // builds another section later.
        if (GetIdPantalla() != kPantallaHubEconomia && !s_bPantallaCompeticion && !m_aBotones[kBotonHub].IsCreated())
            CrearBoton(kBotonHub, kPantallaHubEconomia, 754, 224, 0x4000, g.menuManager,
                       tx_klbgfx_dialog::TEXTO_MENUPRINCIPALMANAGER);
        return;
    }
    if (!m_pOpciones)
        return;
    COpcionPanel& o = m_pOpciones[indice];
    // The control must lie over its strip in the picture: the first entry, row 4, is at 236 + 60 =
    // 296, and strip 3 begins at 251 + 45 = 296 when strips are 15 high.
    const CRectangulo rc(CPunto(681, 236 + 15 * fila), g.botonOpciones.Size());
    o.Create(this, rc, titulo.c_str(), 0x800, static_cast<uint32_t>(id),
             CColor(negrita ? kColorNegritaPanel : kColorNormalPanel));
    o.SetImage(&g.botonOpciones, 0, 0, 50, 0);
    o.SetFont(negrita ? "Helneb11" : "Helneb9");
    o.SetMargin(0);
    // The entry of the screen already open is disabled, so it does not lead to itself.
    if (id == GetIdPantalla() || SinPantallaPanel(id))
        o.Enable(false, false);
    o.SetNivelTexto(256);
    // The count follows the last index, so entries must be added from 0 upwards without gaps;
    // closing and composing both rely on it.
    m_nNumOpciones = indice + 1;
}

// ---- painting -------------------------------------------------------------------------------

void CKlbGFXDialog::PintarPanel(CGFXDrawContext& dc)
{
    CGraficosNavegacion& g = GraficosNavegacion();
    const CEstadoPanel& estado = EstadoPanel();
    constexpr int x = 681;
    constexpr int y = 251;
    // The previous menu is drawn only while m_nEnrollado is below 68. At 32 it has its full
    // height, at 67 it has 65 percent, and then it is dropped.
    if (estado.anterior >= 0 && estado.anterior <= 1 && 100 - m_nEnrollado > 32) {
        const CGFXSurface& previa = g.panel[estado.anterior];
        if (!previa.IsEmpty()) {
            const int o = (132 - m_nEnrollado) * previa.Height() / 100;
            dc.DrawMix(previa, g.mascaraPanel, CRectangulo(x, y, x + previa.Width(), y + o),
                       CPunto(0, previa.Height() - o));
            dc.DrawMix(g.cierreOpciones, g.cierreOpcionesAlfa, x, y + o);
        }
    }
    // Drawn after the previous menu, so the new one covers it where they overlap.
    if (estado.actual >= 0 && estado.actual <= 1) {
        const CGFXSurface& actual = g.panel[estado.actual];
        if (!actual.IsEmpty()) {
            // The lower end of the picture is shown first, so the menu seems to slide down from
            // its top edge. With a height of 180 and 32 percent, v is 57 and the source begins at
            // 123.
            const int v = actual.Height() * m_nEnrollado / 100;
            dc.DrawMix(actual, g.mascaraPanel, CRectangulo(x, y, x + actual.Width(), y + v),
                       CPunto(0, actual.Height() - v));
            dc.DrawMix(g.cierreOpciones, g.cierreOpcionesAlfa, x, y + v);
        }
    }
}
