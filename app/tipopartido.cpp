// The match-type page: building, the refresh by match mode, the player rows and the tactic keys.
#include "app/tipopartido.h"

#include <cctype>
#include <string>

#include "app/botones.h"
#include "app/conjuntobotones.h"
#include "app/flujos.h"
#include "app/graficosglobales.h"
#include "app/ventanaimagen.h"
#include "app/ventanaprincipal.h"
#include "app/nombresteclas.h"
#include "app/ventanaopciones.h"
#include "core/listacompeticiones.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "core/tactica.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_KLBWinMultiJugador.h"
#include "texts/tx_ventanaopciones.h"
#include "platform/win/cadenas.h"

namespace {

// Builds and runs a page that edits a working copy of the match options, so nothing reaches the
// original record until OnSalir copies it back. Crear fills the copy, loads the pictures, creates
// the controls and ends in Actualizar, which lays the page out from the record's m_nModo. A click
// arrives through this table; its handler changes the copy and then refreshes the controls it
// affects, or the whole page when the match type changes. The player rows and the tactic keys
// depend on which of the two sides is human. Choosing a tactic key starts a capture, held in
// m_nLado and m_nFila, which the timer, key and focus handlers share.
const GFXW_MSGMAP_ENTRY kMapaTipoPartido[] = {
    GFXW_CLICK(915, KLBWinTipoPartido::OnSalir),
    // Back hands the page's changes on as well, once it has asked whether they are kept.
    GFXW_CLICK(900, KLBWinTipoPartido::OnSalir),
    GFXW_CLICK(53, KLBWinTipoPartido::OnSalir),
    GFXW_CLICK(902, KLBWinTipoPartido::OnSalir),
    GFXW_CLICK(999, KLBWinTipoPartido::OnSalir),
    GFXW_CLICKS(1, 5, KLBWinTipoPartido::OnTipoPartido),
    GFXW_CLICKS(7, 10, KLBWinTipoPartido::OnNada),
    GFXW_CLICK(6, KLBWinTipoPartido::OnTeclaTactica),
    GFXW_CLICKS(12, 15, KLBWinTipoPartido::OnJugador),
    GFXW_CLICKS(16, 19, KLBWinTipoPartido::CambiarLado),
    GFXW_CLICKS(20, 23, KLBWinTipoPartido::OnTipoControl),
    GFXW_CLICKS(24, 27, KLBWinTipoPartido::OnRedefinir),
    {0, 0, 0, nullptr},
};

// One player's rectangles. FilaJugadorTipo fills them by position, so the order of these members
// must match its braces: a swap would still compile and would misplace the controls.
struct CFilaJugadorTipo {
    CRectangulo participa, lado, club, dispositivo, imagen, redefinir;
};
// A player's column of the control panel, 149 pixels apart from the next: his toggle on the left
// (its box is in the background picture), his club's name and the side button above, and right of
// the toggle, clear of it, the device's picture with the device's and the redefine buttons below.
CFilaJugadorTipo FilaJugadorTipo(int j)
{
    // Player index 2 gives x = 30 + 298 = 328, so his toggle spans 328 to 348.
    const int x = 30 + 149 * j;
    return {{x, 387, x + 20, 406},      {x + 118, 356, x + 143, 373}, {x + 2, 356, x + 107, 373},
            {x + 22, 460, x + 125, 494}, {x + 23, 373, x + 118, 460}, {x + 22, 485, x + 125, 519}};
}
const CFilaJugadorTipo kFilasJugadorTipo[4] = {FilaJugadorTipo(0), FilaJugadorTipo(1), FilaJugadorTipo(2),
                                               FilaJugadorTipo(3)};

// Keys that never become a tactic key: Esc, Alt, F1 to F10 and the keypad
// navigation keys.
bool TeclaReservadaTipo(int tecla)
{
    // The low byte alone is compared, so a code with higher bits set is refused as well: 0x13B
    // gives 59, which is reserved.
    const int base = tecla & 0xFF;
    return base == 1 || base == 56 || (base >= 59 && base <= 68) || base == 71 || base == 73 || base == 79 ||
           base == 81 || base == 82 || base == 83;
}

// Loads a picture and the mask that goes with it. The mask's path is derived from the picture's,
// so the two files must follow the same naming.
void CargarConAlfaTipo(CGFXSurface& imagen, CGFXSurface& alfa, const std::string& ruta)
{
    imagen.Create(ruta.c_str(), 0, -1, GFXGetDepth());
    std::string a = ruta;
    // The suffix goes in before the extension: "bot_on.bmp" gives "bot_on_alpha.bmp". The search
    // is case-sensitive, and a path without ".bmp" is used unchanged for the mask.
    const size_t punto = a.rfind(".bmp");
    if (punto != std::string::npos)
        a.insert(punto, "_alpha");
    alfa.CreateAlpha(a.c_str());
}

// Sets a control's picture for one state. A surface that holds nothing is passed as null, so a
// picture that failed to load is never handed over as an empty surface.
void ImagenTipo(CRORIridow& v, CGFXSurface& imagen, CGFXSurface& alfa, int estado)
{
    v.SetImage(imagen.IsEmpty() ? nullptr : &imagen, alfa.IsEmpty() ? nullptr : &alfa, estado);
}

// A player's toggle that cannot be changed still shows whether he is in: its cross on the disabled
// picture while it is checked, nothing while not.
void CruzFijaTipo(CGFXButtonControl& b, CGFXSurface& cruz, CGFXSurface& alfa)
{
    if (b.GetCheck())
        ImagenTipo(b, cruz, alfa, 4);
    else
        b.SetImage(nullptr, nullptr, 4);
}

}  // namespace

// Shared by the button's frame and by the label of the chosen type, which Actualizar colours, so
// that the two match.
const CColor CBotonTipoPartido::kColorElegido(255, 214, 90);

// Draws the usual button first and the frame over it, since the picture would otherwise cover the
// frame. The frame depends on the check state, so a change of choice needs a repaint, which
// Actualizar requests.
void CBotonTipoPartido::PaintWindow(CGFXDrawContext& dc)
{
    CGFXButtonControl::PaintWindow(dc);
    if (!GetCheck())
        return;
    CRectangulo rc = CliRect();
    // Each pass moves the rectangle one pixel inwards on every side: an area of 70 by 42 is framed
    // at 70 by 42, 68 by 40 and 66 by 38.
    for (int i = 0; i < 3; ++i) {
        dc.Frame(rc, kColorElegido);
        rc = CRectangulo(rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1);
    }
}

const GFXW_MSGMAP KLBWinTipoPartido::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaTipoPartido};
void (*KLBWinTipoPartido::s_pRedefinirTeclas)(CRORIridow*, int, COpcionesPartido*) = nullptr;

KLBWinTipoPartido::KLBWinTipoPartido() = default;

// The window is closed here, while the member controls and surfaces still exist; they are
// destroyed after this body has run.
KLBWinTipoPartido::~KLBWinTipoPartido()
{
    Close();
}

// Finds the team of a side in the current match: 0 is the home team, any other value the away
// team. Without a match or a team list the result is null, so callers test it unless Humano has
// already answered true for that side.
CEquipo* KLBWinTipoPartido::Equipo(int lado) const
{
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    if (!p || !CContextoJuego::m_pListaEquipos)
        return nullptr;
    return CContextoJuego::m_pListaEquipos->GetEquipo(lado == 0 ? p->m_nLocal : p->m_nVisitante);
}

// A side without a team counts as not human, so a true answer also means that Equipo gives a team
// for that side.
bool KLBWinTipoPartido::Humano(int lado) const
{
    const CEquipo* e = Equipo(lado);
    return e && e->EsHumano();
}

// Control creation follows a fixed order: the copy, the dialog, the pictures, the controls, then
// Actualizar, which needs them all. A failure of either of the first two steps returns false
// before any control of this page is created.
bool KLBWinTipoPartido::Crear(CRORIridow* padre)
{
    if (!EmpezarCopia())
        return false;
    // When the away side is the lone human, his tactic keys are taken from the first set, while
    // the page shows and edits the away side's set. The first four keys are therefore copied to
    // entries 4 to 7, and player 0's controls to player 1. OnSalir moves them back.
    if (!Humano(0) && Humano(1)) {
        for (int k = 0; k < 4; ++k)
            m_Copia.m_anAtajosTactica[4 + k] = m_Copia.m_anAtajosTactica[k];
        uint16_t teclas[COpcionesPartido::kNumTeclas];
        m_Copia.GetControles(0, teclas);
        m_Copia.SetControles(1, teclas);
    }
    // From here the handlers write through this pointer into the copy, which is what lets OnSalir
    // leave the original untouched for id 902.
    m_pOpciones = &m_Copia;
    if (!CrearDialogo(padre, kIdPagina, nullptr))
        return false;

    const bool virtual6004 = CContextoJuego::m_pListaCompeticiones &&
                             CContextoJuego::m_pListaCompeticiones->Existe(6004);
    m_pszAyuda = virtual6004 ? "ayuda\\selecciona_tipo_de_partido.competicion.virtual.htm"
                             : "ayuda\\selecciona_tipo_de_partido.htm";
    m_Fondo.Create("Graficos\\comps\\opciones_partido\\popciones_partido_fondo.jpg", 0, -1, GFXGetDepth());
    // The page's top heading stands under the top bar's blended lower edge: drawn into the background,
    // the bar dimmed it to grey, so it is a label painted over both.
    m_TituloTipo.Create(this, CRectangulo(134, kAltoBarraArriba + 4, 134 + 361, kAltoBarraArriba + 24),
                        tx_ventanaopciones::TX_OPCIONES_TIPOPARTIDO, 0x800, 0, CColor(255, 255, 255));
    m_TituloTipo.SetFont("helneb14");
    m_Fondo.Text("helneb14", CRectangulo(146, 259, 146 + 361, 279), tx_ventanaopciones::TX_CONTROL_TIPOCONTROL,
                 CColor(255, 255, 255), 0);
    Titulo().PonerTexto(MayusculasAnsi(tx_ventanaopciones::TX_CONFIG_TIPOPARTIDO).c_str());

    // The pictures are loaded before the controls that show them. ImagenTipo passes null for an
    // empty surface, so a control set up earlier would be left without its picture.
    const std::string general = "Graficos\\botones\\general\\";
    CargarConAlfaTipo(m_Bot[0], m_BotAlfa[0], general + "bot_off.bmp");
    CargarConAlfaTipo(m_Bot[1], m_BotAlfa[1], general + "bot_on.bmp");
    CargarConAlfaTipo(m_Bot02[0], m_Bot02Alfa[0], general + "bot02_off.bmp");
    CargarConAlfaTipo(m_Bot02[1], m_Bot02Alfa[1], general + "bot02_on.bmp");
    static const char* const kIconos[4] = {"ico_inter_on.bmp", "ico_visio_on.bmp", "ico_resum_on.bmp",
                                           "ico_result_on.bmp"};
    for (int i = 0; i < 4; ++i)
        CargarConAlfaTipo(m_aIconos[i][0], m_aIconos[i][1],
                          std::string("Graficos\\comps\\opciones_partido\\") + kIconos[i]);
    CargarConAlfaTipo(m_Crunom, m_CrunomAlfa, "Graficos\\vent_opciones\\crunom.bmp");
    m_Bot12[0].Create("Graficos\\botones\\General\\bot12_off.bmp", 0, -1, GFXGetDepth());
    m_Bot12[1].Create("Graficos\\botones\\General\\bot12_on.bmp", 0, -1, GFXGetDepth());
    m_Bot12Alfa.CreateAlpha("Graficos\\botones\\General\\bot12_alpha.bmp");
    for (int d = 0; d < 3; ++d) {
        m_aControl[d][0].Create(("Graficos\\neomultijugador\\ico_control_izq" + std::to_string(d + 1) + ".bmp").c_str(),
                                0, -1, GFXGetDepth());
        m_aControl[d][1].CreateAlpha(
            ("Graficos\\neomultijugador\\ico_control_izq_alpha" + std::to_string(d + 1) + ".bmp").c_str());
    }
    CargarConAlfaTipo(m_Casilla, m_CasillaAlfa, "Graficos\\comps\\opciones_partido\\casilla_on.bmp");

    // Match types.
    static const char* const* const kEtiquetas[4] = {
        &tx_ventanaopciones::TX_PARTIDO_INTERACTIVO, &tx_ventanaopciones::TX_PARTIDO_VISIONADO,
        &tx_ventanaopciones::TX_PARTIDO_RESUMEN, &tx_ventanaopciones::TX_PARTIDO_RESULTADO};
    static const int kXEtiquetas[4] = {130, 226, 314, 404};
    // The labels go by position 0 to 3, while the buttons have ids 1, 2, 4 and 5; Actualizar holds
    // the table that joins the two.
    for (int i = 0; i < 4; ++i) {
        m_aEtiquetasTipo[i].Create(this, CRectangulo(kXEtiquetas[i], 170, kXEtiquetas[i] + 111, 188), *kEtiquetas[i],
                                   0x800, 0, CColor(169, 255, 234));
        m_aEtiquetasTipo[i].SetFont("helneb11");
    }
    struct CTipoDef {
        int id;
        CRectangulo rc;
        uint32_t estilo;
        int icono;
    };
    static const CTipoDef kTipos[4] = {{1, {151, 108, 221, 150}, 0x30800, 0},
                                       {2, {248, 98, 319, 153}, 0x20800, 1},
                                       {4, {339, 90, 395, 163}, 0x20800, 2},
                                       {5, {420, 112, 479, 143}, 0x20800, 3}};
    // A button sits in m_aTipo at its id minus one. Id 3 is not in the table, so m_aTipo[2] is not
    // created here, and code that reaches it through a mode has to test IsCreated.
    for (const CTipoDef& t : kTipos) {
        CGFXButtonControl& b = m_aTipo[t.id - 1];
        b.Create(this, t.rc, "", t.estilo, static_cast<uint32_t>(t.id));
        ImagenTipo(b, m_aIconos[t.icono][0], m_aIconos[t.icono][1], 1);
        ImagenTipo(b, m_aIconos[t.icono][0], m_aIconos[t.icono][1], 2);
        // The match type can be changed only while m_bEnCurso is zero.
        b.Enable(m_bEnCurso == 0, false);
    }

    // Tactic keys.
    m_TituloTeclas.Create(this, CRectangulo(133, 196, 133 + 358, 214), tx_ventanaopciones::TX_PARTIDO_TECLASTACTICAS,
                          0x800, 0, CColor(5, 42, 77));
    // One row per side. A side without a team gets an empty manager label and no tactic controls,
    // which is why later loops over m_aTecla test IsCreated.
    for (int s = 0; s < 2; ++s) {
        CEquipo* e = Equipo(s);
        m_aManager[s].Create(this, CRectangulo(95, 242 + 39 * s, 95 + 128, 255 + 39 * s),
                             e ? e->GetNombreManager() : "", 0, 0, CColor(255, 255, 255));
        m_aManager[s].SetFont("helncb12");
        AjustarFuenteNombre(m_aManager[s]);
        if (!e)
            continue;
        const bool humano = e->EsHumano();
        // A human side shows four tactics; any other side shows just its first, with a disabled
        // button that has no key.
        const int n = humano ? 4 : 1;
        for (int r = 0; r < n; ++r) {
            // The team may have fewer tactics than columns; the missing ones get an empty name
            // instead of a read past the end of the list.
            CTactica* t = r < e->m_aTacticas.GetNum() ? e->GetTactica(r) : nullptr;
            m_aNombreTactica[s][r].Create(this, CRectangulo(227 + 70 * r, 225 + 40 * s, 296 + 70 * r, 236 + 40 * s),
                                          t ? t->m_szNombre : "", 0x800, 0, CColor(156, 255, 250));
            m_aNombreTactica[s][r].SetFont("helcb11");
            // All the key buttons share id 6, so the id cannot tell which was pressed.
            // OnTeclaTactica finds it by its address in this array.
            CGFXButtonControl& b = m_aTecla[s][r];
            // White keys: they stand on the dark panel, and on the dark box that blinks while a key waits.
            b.Create(this, CRectangulo(227 + 70 * r, 242 + 40 * s, 296 + 70 * r, 255 + 40 * s), "", 0, 6,
                     CColor(255, 255, 255));
            b.SetFont("helcb11");
            if (humano)
                ImagenTipo(b, m_Casilla, m_CasillaAlfa, 2);
            // Side and row are packed into one value: side 1, row 2 gives 0x10002.
            b.SetData((static_cast<uintptr_t>(s) << 16) | static_cast<uintptr_t>(r));
            b.Enable(humano, false);
        }
        // This runs once for each side that has a team. On the first pass the other side's buttons
        // may not exist yet, and they are skipped.
        MostrarTeclasTacticas();
    }

    m_Configuracion.Create(this, EnImagen(CRectangulo(15, 111, 122, 145), m_Bot02[0]),
                           tx_ventanaopciones::TEXT_PARTIDO_CONFIGURACION, 0x800, 999, CColor(206, 223, 247));
    // Its picture is narrower than the box was: a long caption ("CONFIGURACIÓN") takes a narrower
    // face rather than touch the picture's edges.
    m_Configuracion.SetFont(GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10"},
                                             tx_ventanaopciones::TEXT_PARTIDO_CONFIGURACION,
                                             m_Configuracion.Width() - 10));
    ImagenTipo(m_Configuracion, m_Bot02[0], m_Bot02Alfa[0], 0);
    ImagenTipo(m_Configuracion, m_Bot02[1], m_Bot02Alfa[1], 1);
    ImagenTipo(m_Configuracion, m_Bot02[1], m_Bot02Alfa[1], 2);

    // The ids of a player's controls are a base plus his index: 12 for the toggle, 16 for the
    // side, 20 for the device and 24 for the redefine button. The handlers subtract the same base,
    // so player 2's side button, id 18, gives back 2.
    for (int j = 0; j < 4; ++j) {
        const CFilaJugadorTipo& f = kFilasJugadorTipo[j];
        // Each player's column is named over the panel, from his toggle to his side button; the
        // toggle and the side button say what they do in the help line.
        const CRectangulo rcEtiqueta(f.participa.left, 335, f.lado.right, 351);
        m_aEtiquetaJugador[j].Create(this, rcEtiqueta, tx_ventanaopciones::TX_CONTROL_JUGADOR[j], 0x800, 0,
                                     GFXColorLegibleEn(m_Fondo, rcEtiqueta, CColor(169, 255, 234)));
        m_aEtiquetaJugador[j].SetFont("helneb11");
        m_aParticipa[j].Create(this, f.participa, "", 0x210800, static_cast<uint32_t>(12 + j));
        ImagenTipo(m_aParticipa[j], m_Crunom, m_CrunomAlfa, 2);
        m_aParticipa[j].SetToolTipText(tx_ventanaopciones::TX_CONTROL_PARTICIPA);
        m_aLado[j].Create(this, f.lado, "", 0x200800, static_cast<uint32_t>(16 + j));
        m_aLado[j].SetToolTipText(tx_ventanaopciones::TX_CONTROL_CAMBIAR_LADO);
        m_aLado[j].SetImage(m_Bot12[0].IsEmpty() ? nullptr : &m_Bot12[0], m_Bot12Alfa.IsEmpty() ? nullptr : &m_Bot12Alfa, 0);
        m_aLado[j].SetImage(m_Bot12[1].IsEmpty() ? nullptr : &m_Bot12[1], m_Bot12Alfa.IsEmpty() ? nullptr : &m_Bot12Alfa, 2);
        // The side button starts disabled; Jugador enables it when both teams are human, the one
        // case with a side to choose.
        m_aLado[j].Enable(false, false);
        m_aClub[j].Create(this, f.club, "", 0x800, 0, CColor(255, 255, 255));
        m_aTapaCasilla[j].Create(this, f.participa, "", 0, 0);
        // The cover takes its colour from the background four pixels to the right of the box, at
        // the box's middle row. For player 0 that is x = 54 and y = (387 + 406) / 2 = 396, less
        // the height of the top bar. The test below keeps the read inside the picture; if it
        // fails, the cover is black.
        const int yMuestra = (f.participa.top + f.participa.bottom) / 2 - kAltoBarraArriba;
        if (!m_Fondo.IsEmpty() && f.participa.right + 4 < m_Fondo.Width() && yMuestra >= 0 &&
            yMuestra < m_Fondo.Height())
            m_aTapaCasilla[j].SetColorBG(CColor(m_Fondo.GetPixel(f.participa.right + 4, yMuestra)), false);
        else
            m_aTapaCasilla[j].SetColorBG(CColor(0, 0, 0), false);
    }
    // Across the panel, below the columns' names, where the device pictures stand when players play.
    const CRectangulo rcNota(40, 410, 620, 450);
    m_NotaMandos.Create(this, rcNota, "", 0x800, 0, GFXColorLegibleEn(m_Fondo, rcNota, CColor(169, 255, 234)));
    m_NotaMandos.SetFont("helneb11");
    PonerTextoAjustado(&m_NotaMandos, tx_ventanaopciones::TX_CONTROL_SOLO_INTERACTIVO);
    Actualizar();
    // This timer, every 500 milliseconds, makes the button of a waiting tactic key blink.
    SetTimer(kTimerParpadeo, 500);
    return true;
}

// Writes the name of each assigned key on its button. The record keeps both sides in one array of
// eight, four per side, so side 1, row 2 reads entry 6. A side that is not human shows no key, and
// a key without a name shows an empty text.
void KLBWinTipoPartido::MostrarTeclasTacticas()
{
    for (int s = 0; s < 2; ++s) {
        if (!Equipo(s))
            continue;
        const bool humano = Humano(s);
        for (int r = 0; r < 4; ++r) {
            if (!m_aTecla[s][r].IsCreated())
                continue;
            const char* nombre = humano ? NombreTeclaIdioma(m_pOpciones->m_anAtajosTactica[4 * s + r]) : "";
            m_aTecla[s][r].SetText(nombre ? nombre : "");
        }
    }
}

// Creates the length panel from nothing. Actualizar closes the old controls before it calls this,
// and does so only for modes 0 and 3.
void KLBWinTipoPartido::CrearPanelDuracion()
{
    static const char* const* const kTitulos[3] = {&tx_ventanaopciones::TX_PARTIDO_TIEMPO1,
                                                   &tx_ventanaopciones::TX_PARTIDO_TIEMPO2,
                                                   &tx_ventanaopciones::TX_PARTIDO_TIEMPO3};
    // Three lines of 16 points from the panel's top edge: the last one ends a few points above the
    // first length's button (lines of 18 ran its letters onto the button).
    for (int i = 0; i < 3; ++i) {
        m_aTituloDuracion[i].Create(this, CRectangulo(510, 135 + 16 * i, 630, 151 + 16 * i), *kTitulos[i], 0, 0,
                                    CColor(5, 42, 77));
        m_aTituloDuracion[i].SetFont("helneb11");
    }
    m_ImagenDuracion.Create(this, CRectangulo(510, 133, 635, 302), "", 0, 0);
    m_ImagenDuracion.SetImage("Graficos\\comps\\opciones_partido\\minutos.bmp");
    // The picture's rectangle covers the titles created just above, so it goes to the bottom of
    // the window order to leave them visible.
    m_ImagenDuracion.MoveToBottom(false);
    static const char* const* const kMinutos[4] = {&tx_ventanaopciones::TX_PARTIDO_4MIN, &tx_ventanaopciones::TX_PARTIDO_8MIN,
                                                   &tx_ventanaopciones::TEXT_PARTIDO_12MIN,
                                                   &tx_ventanaopciones::TX_PARTIDO_20MIN};
    // The buttons take the size of their picture; 80 by 24 stands in when it could not be loaded.
    const int ancho = m_Bot[0].IsEmpty() ? 80 : m_Bot[0].Width();
    const int alto = m_Bot[0].IsEmpty() ? 24 : m_Bot[0].Height();
    for (int i = 0; i < 4; ++i) {
        CGFXButtonControl& b = m_aDuracion[i];
        b.Create(this, CRectangulo(525, 188 + 27 * i, 525 + ancho, 188 + 27 * i + alto), *kMinutos[i],
                 i == 0 ? 0x30800 : 0x20800, static_cast<uint32_t>(7 + i), CColor(206, 223, 247));
        b.SetFont("helcb11");
        ImagenTipo(b, m_Bot[0], m_BotAlfa[0], 0);
        ImagenTipo(b, m_Bot[1], m_BotAlfa[1], 2);
        if (m_pOpciones->m_nDuracion == i)
            MarcarEnConjunto(b);
    }
    // Only the first length stays available. The record is set to 0 whatever it held, and the
    // first button is marked after the loop so that it replaces any mark made there: a stored 2
    // ends as 0.
    for (int i = 1; i < 4; ++i)
        m_aDuracion[i].Enable(false);
    m_pOpciones->m_nDuracion = 0;
    MarcarEnConjunto(m_aDuracion[0]);
}

// Brings the page into line with the record and may be called again at any time after Crear. It
// also ends a key capture in progress and rebuilds the length panel.
void KLBWinTipoPartido::Actualizar()
{
    MostrarTeclasTacticas();
    const bool tres = CGFXMainWindow::Is3DOK();
    // A reference into the working copy: the mode settled below is stored there, not merely used
    // for the drawing.
    int32_t& modo = m_pOpciones->m_nModo;
    // The mode this machine can play is settled first, and the page is laid out for it: a record
    // that asks for a 3D mode where there is none (written on another machine) opens on RESULT, its
    // button chosen and the players' columns put away. Summary stays without 3D: watched matches
    // are shown as summaries.
    if (!tres && modo >= 0 && modo <= 3 && modo != 2)
        modo = 4;
    MostrarPanelMandos(modo == 0);
    switch (modo) {
    case 0:
        ActivarJugadores();
        MarcarEnConjunto(m_aTipo[0]);
        break;
    case 1:
    case 2:
    case 3:
    case 4: {
        DesactivarJugadores();
        // Turns a mode into a button id: mode 3 is button 2, and mode 2 is button 4. Entry 0 is a
        // filler, since mode 0 has its own case.
        static const int kBoton[5] = {0, 3, 4, 2, 5};
        CGFXButtonControl& b = m_aTipo[kBoton[modo] - 1];
        // Mode 1 leads to button 3, which Crear does not make, so its check is set directly
        // instead of through the group.
        if (b.IsCreated())
            MarcarEnConjunto(b);
        else
            b.SetCheck(1, false);
        break;
    }
    default:
        break;
    }
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < 4; ++r) {
            CGFXButtonControl& b = m_aTecla[s][r];
            if (!b.IsCreated())
                continue;
            // Tactic keys can be assigned for a human side in every mode but 4, where the result
            // is given without playing.
            if (Humano(s) && modo != 4) {
                b.Enable(true);
            } else {
                b.SetCheck(0);
                b.Enable(false);
            }
        }
    // No row is waiting after a refresh. Were the capture kept, the next key pressed could be
    // stored for a button that has just been disabled.
    m_bParpadeo = 0;
    m_nFila = -1;
    m_nLado = 0;

    // The panel is taken down whatever the mode, so it disappears in those without a length and is
    // not created twice in the others.
    for (CGFXStaticControl& t : m_aTituloDuracion)
        t.Close();
    m_ImagenDuracion.Close();
    for (CGFXButtonControl& b : m_aDuracion)
        b.Close();
    if (modo == 0 || modo == 3)
        CrearPanelDuracion();
    m_Configuracion.Enable(modo != 2 && modo != 4);

    // The chosen type's label in the chosen type's colour, the others as they are drawn.
    static const int kBotonDeEtiqueta[4] = {1, 2, 4, 5};
    for (int i = 0; i < 4; ++i) {
        CBotonTipoPartido& b = m_aTipo[kBotonDeEtiqueta[i] - 1];
        if (m_aEtiquetasTipo[i].IsCreated())
            m_aEtiquetasTipo[i].SetColorFG(b.IsCreated() && b.GetCheck() ? CBotonTipoPartido::kColorElegido
                                                                            : CColor(169, 255, 234));
        if (b.IsCreated())
            b.Invalidate();
    }
}

// The covers and the note are shown exactly when the players' controls are hidden, so the two sets
// never appear together.
void KLBWinTipoPartido::MostrarPanelMandos(bool mandos)
{
    for (int j = 0; j < 4; ++j) {
        m_aEtiquetaJugador[j].ShowWindow(mandos);
        m_aParticipa[j].ShowWindow(mandos);
        m_aLado[j].ShowWindow(mandos);
        m_aClub[j].ShowWindow(mandos);
        m_aTapaCasilla[j].ShowWindow(!mandos);
    }
    m_NotaMandos.ShowWindow(!mandos);
}

// Turns the clicked button's id into a mode and refreshes the page. Without 3D, buttons 1 and 2
// give mode 4, as Actualizar would settle it.
void KLBWinTipoPartido::OnTipoPartido(CRORIridow* control)
{
    const bool tres = CGFXMainWindow::Is3DOK();
    int32_t& modo = m_pOpciones->m_nModo;
    switch (control->GetId()) {
    case 1: modo = tres ? 0 : 4; break;
    case 2:
        // Coming from a mode other than 0 or 3, PorDefecto is called on the record first. The mode
        // is written after that call, so the user's choice stands whatever the call leaves there.
        if (modo != 0 && modo != 3) {
            const int32_t antes = modo;
            m_pOpciones->PorDefecto();
            (void)antes;
        }
        m_pOpciones->m_nModo = tres ? 3 : 4;
        break;
    case 3: modo = tres ? 1 : 4; break;
    // Summary stays selectable without 3D: watched matches are shown as summaries.
    case 4: modo = 2; break;
    case 5: modo = 4; break;
    default: break;
    }
    Actualizar();
}

// Restores the players who have a side in the record, then puts in those the match needs. The
// fixed players come last because Jugador may enable the side button, which must end disabled for
// them.
void KLBWinTipoPartido::ActivarJugadores()
{
    for (int j = 0; j < 4; ++j) {
        m_aParticipa[j].Enable(true);
        if (m_pOpciones->m_abLadoMando[j] != COpcionesPartido::kSinLado) {
            m_aParticipa[j].SetCheck(1);
            Jugador(j);
        }
    }
    const bool local = Humano(0), visitante = Humano(1);
    // With one human team, player 0 always takes part, and neither his toggle nor his side can be
    // changed.
    if (local != visitante) {
        m_aParticipa[0].SetCheck(1);
        Jugador(0);
        m_aLado[0].Enable(false);
        m_aParticipa[0].Enable(false);
    } else if (local && visitante) {
        m_aParticipa[0].SetCheck(1);
        m_aParticipa[1].SetCheck(1);
        Jugador(0);
        Jugador(1);
        // CambiarLado turns the side over instead of setting it, so it must follow Jugador(1),
        // which has just put player 1 on side 0. He ends on side 1, against player 0.
        CambiarLado(&m_aLado[1]);
        for (int j = 0; j < 2; ++j) {
            m_aParticipa[j].Enable(false);
            m_aLado[j].Enable(false);
        }
    }
    // Done after the toggles have their final check state, because the picture for the disabled
    // state is chosen from it.
    for (CGFXButtonControl& b : m_aParticipa)
        CruzFijaTipo(b, m_Crunom, m_CrunomAlfa);
}

// Empties the columns without going through Jugador, which would write kSinLado. The sides in the
// record stay as they are, so ActivarJugadores can bring the same players back.
void KLBWinTipoPartido::DesactivarJugadores()
{
    for (int j = 0; j < 4; ++j) {
        m_aParticipa[j].Enable(false);
        m_aParticipa[j].SetCheck(0);
        CruzFijaTipo(m_aParticipa[j], m_Crunom, m_CrunomAlfa);
        m_aLado[j].Enable(false);
        m_aDispositivo[j].Close();
        m_aClub[j].SetText("");
        m_aImagenDispositivo[j].Close();
        m_aRedefinir[j].Close();
    }
}

void KLBWinTipoPartido::OnJugador(CRORIridow* control)
{
    const int j = static_cast<int>(control->GetId()) - 12;
    if (j < 0 || j > 3)
        return;
    // The toggle turns over with the click.
    m_aParticipa[j].SetCheck(m_aParticipa[j].GetCheck() ? 0 : 1);
    Jugador(j);
}

// Applies the state of a player's toggle to his column and to the record. Callers set the check
// first, since this reads it to decide whether he joins or leaves.
void KLBWinTipoPartido::Jugador(int j)
{
    if (!m_aParticipa[j].GetCheck()) {
        m_aDispositivo[j].Close();
        m_aImagenDispositivo[j].Close();
        m_aLado[j].Enable(false);
        m_aClub[j].SetText("");
        m_pOpciones->m_abLadoMando[j] = COpcionesPartido::kSinLado;
        m_aRedefinir[j].Close();
        return;
    }
    const bool local = Humano(0), visitante = Humano(1);
    uint8_t& lado = m_pOpciones->m_abLadoMando[j];
    // With one human team the side is forced to that team's. With two he starts on the home side
    // and the side button can change it, which is why the home team's name is shown further down.
    // With none the side is left alone.
    if (local && !visitante) {
        lado = 0;
    } else if (visitante && !local) {
        lado = 1;
    } else if (local && visitante) {
        m_aLado[j].Enable(true);
        lado = 0;
    }
    const CFilaJugadorTipo& f = kFilasJugadorTipo[j];
    m_aDispositivo[j].Create(this, EnImagen(f.dispositivo, m_Bot02[0]), "", 0x200800, static_cast<uint32_t>(20 + j),
                             CColor(255, 255, 255));
    m_aDispositivo[j].SetFont("helcb11");
    ImagenTipo(m_aDispositivo[j], m_Bot02[0], m_Bot02Alfa[0], 0);
    ImagenTipo(m_aDispositivo[j], m_Bot02[1], m_Bot02Alfa[1], 1);
    if (local)
        m_aClub[j].SetText(Equipo(0)->GetNombreCorto());
    else if (visitante)
        m_aClub[j].SetText(Equipo(1)->GetNombreCorto());
    MostrarDispositivo(j);
}

// Shows the device stored for a player. The redefine button exists only for the keyboard, device
// 0, so it is closed in the other cases and made afresh in that one.
void KLBWinTipoPartido::MostrarDispositivo(int j)
{
    const int32_t d = m_pOpciones->m_anTipoMando[j];
    const CFilaJugadorTipo& f = kFilasJugadorTipo[j];
    // Pictures are numbered from 1, hence the n - 1. The old picture control is closed before the
    // new one is created.
    auto imagen = [&](int n) {
        m_aImagenDispositivo[j].Close();
        m_aImagenDispositivo[j].Create(this, f.imagen, "", 0, 0);
        CGFXSurface& s = m_aControl[n - 1][0];
        CGFXSurface& a = m_aControl[n - 1][1];
        m_aImagenDispositivo[j].SetImage(s.IsEmpty() ? nullptr : &s, a.IsEmpty() ? nullptr : &a, 0);
    };
    switch (d) {
    case 0:
        m_aDispositivo[j].SetText(tx_ventanaopciones::TX_CONTROL_TECLADO);
        imagen(1);
        m_aRedefinir[j].Close();
        m_aRedefinir[j].Create(this, EnImagen(f.redefinir, m_Bot02[0]), tx_KLBWinMultiJugador::TX_REDEFINIR, 0x800,
                               static_cast<uint32_t>(24 + j), CColor(255, 255, 255));
        ImagenTipo(m_aRedefinir[j], m_Bot02[0], m_Bot02Alfa[0], 0);
        ImagenTipo(m_aRedefinir[j], m_Bot02[1], m_Bot02Alfa[1], 1);
        break;
    case 1:
    case 2:
    case 3:
    case 4: {
        // The two joysticks, then the two gamepads.
        const char* const textos[] = {tx_ventanaopciones::TX_CONTROL_JOYSTICK1, tx_ventanaopciones::TX_CONTROL_JOYSTICK2,
                                      tx_ventanaopciones::TX_CONTROL_GAMEPAD1, tx_ventanaopciones::TX_CONTROL_GAMEPAD2};
        m_aRedefinir[j].Close();
        // The texts start at device 1. Device 3 takes textos[2], the first gamepad, and picture 2;
        // devices 1 and 2, the joysticks, take picture 3.
        m_aDispositivo[j].SetText(textos[d - 1]);
        imagen(d <= 2 ? 3 : 2);
        break;
    }
    // A value outside 0 to 4 leaves the column without a device text, picture or redefine button.
    default:
        m_aRedefinir[j].Close();
        m_aDispositivo[j].SetText("");
        m_aImagenDispositivo[j].Close();
        break;
    }
}

void KLBWinTipoPartido::OnTipoControl(CRORIridow* control)
{
    const int j = static_cast<int>(control->GetId()) - 20;
    if (j < 0 || j > 3)
        return;
    // Steps through the five devices and wraps round: 4, the second gamepad, goes back to 0, the
    // keyboard.
    m_pOpciones->m_anTipoMando[j] = (m_pOpciones->m_anTipoMando[j] + 1) % 5;
    MostrarDispositivo(j);
}

// Serves both the click and the direct call from ActivarJugadores, since the player comes from the
// control's id. Any side other than 0 becomes 0. The name changes only if the new side has a team.
void KLBWinTipoPartido::CambiarLado(CRORIridow* control)
{
    const int j = static_cast<int>(control->GetId()) - 16;
    if (j < 0 || j > 3)
        return;
    uint8_t& lado = m_pOpciones->m_abLadoMando[j];
    lado = lado == 0 ? 1 : 0;
    if (CEquipo* e = Equipo(lado))
        m_aClub[j].SetText(e->GetNombreCorto());
}

void KLBWinTipoPartido::OnRedefinir(CRORIridow* control)
{
    const int j = static_cast<int>(control->GetId()) - 24;
    // The window receives the working copy, so new keys are dropped along with the rest when the
    // page is left with id 902.
    if (j >= 0 && j <= 3 && s_pRedefinirTeclas)
        s_pRedefinirTeclas(CGFXMainWindow::pMainWnd, j, m_pOpciones);
}

// Starts the capture of a key for the clicked button. All checks are cleared first, because a
// button that was blinking may have been left checked when another one is chosen.
void KLBWinTipoPartido::OnTeclaTactica(CRORIridow* control)
{
    for (auto& lado : m_aTecla)
        for (CGFXButtonControl& b : lado)
            if (b.IsCreated())
                b.SetCheck(0);
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < 4; ++r)
            if (&m_aTecla[s][r] == control) {
                m_nLado = s;
                m_nFila = r;
                MostrarTeclasTacticas();
                m_bParpadeo = 0;
                // The page takes the focus itself so that the next key reaches GFXEvKeyDown;
                // GFXEvLooseKeyboardFocus then answers false while the row waits.
                SetKeyboardFocus();
                return;
            }
}

// Blinks the waiting button by turning its check over at each tick. The base class receives every
// timer, this one included.
void KLBWinTipoPartido::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id == kTimerParpadeo) {
        if (m_nFila >= 0) {
            m_bParpadeo = m_bParpadeo ? 0 : 1;
            CGFXButtonControl& b = m_aTecla[m_nLado][m_nFila];
            b.SetCheck(b.GetCheck() ? 0 : 1);
        } else {
            m_bParpadeo = 0;
        }
    }
    CKlbGFXDialog::GFXEvTimer(id, cuenta);
}

// Stores the key for the waiting row and moves on to the next, so the four keys can be entered in
// a run. On side 1, a key for row 2 goes to entry 6 and row 3 waits next; after row 3 the capture
// ends. A reserved key is ignored and the row goes on waiting.
void KLBWinTipoPartido::GFXEvKeyDown(int tecla, int, uint32_t)
{
    if (m_nFila < 0 || TeclaReservadaTipo(tecla))
        return;
    if (m_nFila > 3)
        m_nFila = 3;
    m_pOpciones->m_anAtajosTactica[4 * m_nLado + m_nFila] = static_cast<uint16_t>(tecla);
    // The blink may have left this button checked; it is cleared before the row changes, since the
    // timer touches only the current one.
    m_aTecla[m_nLado][m_nFila].SetCheck(0);
    ++m_nFila;
    if (m_nFila > 3)
        m_nFila = -1;
    m_bParpadeo = 0;
    MostrarTeclasTacticas();
}

void KLBWinTipoPartido::GFXEvKeyboardFocus()
{
    m_bParpadeo = 0;
}

// Answers false while a row waits for a key, so that the page does not give up the focus in
// mid-capture.
bool KLBWinTipoPartido::GFXEvLooseKeyboardFocus()
{
    if (m_nFila >= 0)
        return false;
    m_bParpadeo = 0;
    return true;
}

// Closes the page with the control's id as its result. Every id but 902 writes the copy back
// first, including 999, which opens the configuration, so changes made here are not lost on the
// way there.
void KLBWinTipoPartido::OnSalir(CRORIridow* control)
{
    int id = static_cast<int>(control->GetId());
    if (id != 902 && m_pOriginal) {
        if (!(!Humano(0) && Humano(1))) {
            *m_pOriginal = m_Copia;
        } else {
            // The assignment below overwrites the whole record, so the original second set of keys
            // is saved beforehand. Afterwards the away side's edited keys go to the first set and
            // the saved ones return to the second, undoing the copy made in Crear: a key edited at
            // entry 5 ends at entry 1.
            uint16_t segunda[4];
            for (int k = 0; k < 4; ++k)
                segunda[k] = m_pOriginal->m_anAtajosTactica[4 + k];
            *m_pOriginal = m_Copia;
            for (int k = 0; k < 4; ++k) {
                m_pOriginal->m_anAtajosTactica[k] = m_Copia.m_anAtajosTactica[4 + k];
                m_pOriginal->m_anAtajosTactica[4 + k] = segunda[k];
            }
            uint16_t teclas[COpcionesPartido::kNumTeclas];
            m_Copia.GetControles(1, teclas);
            m_pOriginal->SetControles(0, teclas);
            m_pOriginal->m_anTipoMando[0] = m_Copia.m_anTipoMando[1];
        }
    }
    // Back after a change of the user's on either page, asked over the page: YES keeps the changes
    // as the continue arrow does. What the pages set by themselves as they open is no change of his.
    if (id == kResultadoAtras && m_pCambiosVisita && (*m_pCambiosVisita || CambiadaPorElUsuario()) &&
        ConservarCambiosOpciones())
        id = kResultadoContinuar;
    EndModal(id);
}
