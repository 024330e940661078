// The youth players screen: the youth department's cards, the scout's search and its results, and
// the youth rows with their promote and train buttons.
#include "screens/club/squad/klbwinjuveniles.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <new>
#include <string>

#include "app/barraemergente.h"
#include "app/listamulticolumna.h"
#include "app/enlacewidgets.h"
#include "app/ventanamensaje.h"
#include "club/busquedajuveniles.h"
#include "club/humanoequipoclub.h"
#include "club/plantilla.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/dinero.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/nombres.h"
#include "core/paises.h"
#include "core/opciones.h"
#include "core/textodinero.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/transfers/verfichajugador.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/sin_contexto.h"
#include "texts/tx_klbwinjuveniles.h"

namespace {

// The ranges mirror the ids given to the controls in Init: 100 to 105 are six found rows, 120 to
// 127 eight youth rows and 140 to 147 their eight action buttons. A row count raised without
// widening its range would leave the extra rows' clicks without a handler. The zero entry ends the
// table.
const GFXW_MSGMAP_ENTRY kMapaJuveniles[] = {
    GFXW_CLICKS(100, 105, KLBWinJuveniles::OnFichaEncontrado),
    GFXW_CLICKS(120, 127, KLBWinJuveniles::OnFichaJuvenil),
    GFXW_CLICKS(140, 147, KLBWinJuveniles::OnPromocionar),
    GFXW_CLICK(302, KLBWinJuveniles::OnBuscar),
    GFXW_CLICKS(303, 304, KLBWinJuveniles::OnVistaFilas),
    GFXW_SCROLL(301, KLBWinJuveniles::OnScrollJuveniles),
    GFXW_SCROLL(300, KLBWinJuveniles::OnScrollEncontrados),
    {0, 0, 0, nullptr},
};

// Button 302 is also in the screen's own map. Here it leads to the panel's handler, which checks
// the criteria before it calls the screen's search.
const GFXW_MSGMAP_ENTRY kMapaBusquedaJuveniles[] = {
    GFXW_CLICKS(400, 405, CPanelBusquedaJuveniles::OnCriterio),
    GFXW_CLICK(302, CPanelBusquedaJuveniles::OnBuscar),
    {0, 0, 0, nullptr},
};

constexpr int kEmpleadoJuveniles = 8;  // the youth coach
constexpr int kEmpleadoOjeador = 9;    // the youth scout
constexpr int kEdadFilial = 25;        // from this age an affiliate's player has no action
constexpr int kColumnasEncontrados = 13;  // the found players' own columns, as narrow as their rows

// Null when there is no club. The callers test the result for null and take that as the post being
// vacant.
const CEmpleado* MiembroJuveniles(const CEquipo* club, int tipo)
{
    return club ? club->GetEmpleado(tipo) : nullptr;
}

// The youth training flag of a player (the byte the season change clears).
bool EnEntrenamiento(const CJugador& j)
{
    // Entrenar writes 1 to start the training and 0 to stop it; whatever is not zero counts as in
    // training.
    return j.m_nReservado != 0;
}

// An action button's mark: checked (a youth player out of youth training) its caption is yellow,
// otherwise white, so that the row tells which he is.
void MarcarAccion(CBotonOpcion& b, int marcado, bool repintar)
{
    // Check and colour change together here. The action buttons carry the same picture checked and
    // unchecked, so a check set elsewhere without the colour would not show.
    b.SetCheck(marcado, repintar);
    b.SetColorFG(marcado ? CColor(255, 255, 0) : CColor(255, 255, 255), repintar);
}

// Ready for the first squad: every basic skill within 15 of its reference.
bool ListoParaPromocion(const CJugador& j)
{
    return j.ConservaCualidades();
}

// The row's picture by its state, through its mask when it has one.
void FondoFilaJuvenil(CGFXButtonJugador& fila, CGFXDrawContext& dc)
{
    // One state index picks both the picture and its mask, so the two have to be set on a button
    // under the same number.
    const int estado = fila.EstadoImagen();
    const CGFXSurface* img = fila.GetImage(estado);
    // A row whose picture failed to load gets no background, and its caller still writes the
    // player's figures.
    if (!img)
        return;
    if (const CGFXSurface* m = fila.GetImageMask(estado))
        dc.DrawMix(*img, *m, 0, 0);
    else
        dc.DrawBitmapEx(*img, 0, 0, 0, 0, 0, estado == 4 ? 100 : estado == 2 ? 256 : 192);
}

// Draws nothing for a player who does not count as a foreigner, nor when the country list, the
// flag or its picture is lacking, so a row without a flag is a normal case.
void BanderaJuvenil(CGFXDrawContext& dc, const CJugador& j, int x, int y)
{
    if (!j.EsExtranjeroActual())
        return;
    CListaPaises* paises = CContextoJuego::m_pListaPaises;
    if (CGFXSurface* bandera = paises ? paises->GetBanderaMini(j.m_nNacionalidad) : nullptr)
        if (!bandera->IsEmpty())
            dc.DrawBitmap(*bandera, x, y);
}

void RolJuvenil(CGFXDrawContext& dc, const CJugador& j, int x, int y)
{
    // Keeps the table index within 0 to 17: a position of 17 is used as it is, one of 18 or more
    // takes picture 0.
    const int pos = j.m_aPosiciones[0] < 18 ? j.m_aPosiciones[0] : 0;
    if (!g_aRolCampo[pos].IsEmpty())
        dc.DrawBitmap(g_aRolCampo[pos], x, y);
}

// The box spans 1 to 17 in height, the rows' text line. The font is the one the caller has set,
// and the colour stays set on return, which the found players' row relies on for the name it draws
// afterwards.
void NumeroJuvenil(CGFXDrawContext& dc, int valor, int x0, int x1, CColor color)
{
    char texto[16];
    std::snprintf(texto, sizeof texto, "%d", valor);
    dc.SetColorFG(color);
    dc.Text(CRectangulo(x0, 1, x1, 17), texto, GFX_TXT_LLENO);
}

}  // namespace

// Linked to the base dialog's map, which serves the messages that have no entry in this table.
const GFXW_MSGMAP KLBWinJuveniles::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaJuveniles};
const GFXW_MSGMAP CPanelBusquedaJuveniles::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaBusquedaJuveniles};

// ---- the staff card --------------------------------------------------------------------------

std::string NombreEnFicha(const char* nombre, int ancho, const char*& fuente)
{
    // The faces run from the boldest and largest to the smallest, and the same choice is made
    // twice: for the whole name and, if needed, for the shortened one.
    auto cara = [ancho](const char* texto) {
        return GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10", "helncr9"}, texto, ancho);
    };
    std::string texto = nombre ? nombre : "";
    fuente = cara(texto.c_str());
    // Only the first space counts. "Juan de la Fuente" is split into "Juan" and "de la Fuente", so
    // the surname keeps all its parts.
    const size_t espacio = texto.find(' ');
    // The whole name is returned when it fits with a pixel to spare. It is also returned when it
    // has no space or starts with one, as there is then no first name to cut.
    if (GFXGetFontInfo(fuente)->TextWidth(texto.c_str()) + 1 <= ancho || espacio == std::string::npos || espacio == 0)
        return texto;
    char corto[128];
    FormatoInicial(texto.substr(0, espacio).c_str(), texto.c_str() + espacio + 1, corto, sizeof corto);
    // The face is chosen again because the shorter text may fit in a larger one. The caller must
    // draw with this face, not with the one picked for the whole name.
    fuente = cara(corto);
    return corto;
}

// The card is 80 by 130 from its top left corner. It keeps the pointer to the staff member, not a
// copy, and only if the window was created; with a null member the card exists but paints nothing.
int CFichaJuvenil::Crear(CRORIridow* padre, int x, int y, const CEmpleado* miembro)
{
    const int r = Create(padre, CRectangulo(x, y, x + 80, y + 130), "", 0x800, 0);
    if (r)
        m_pMiembro = miembro;
    return r;
}

void CFichaJuvenil::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pMiembro)
        return;
    if (const CGFXSurface* foto = GetImage(0)) {
        if (const CGFXSurface* m = GetImageMask(0))
            dc.DrawMix(*foto, *m, 13, 12);
        else
            dc.DrawBitmap(*foto, 13, 12);
    }
    // The scout's name under his photo: a long one takes a narrower face, then his initial.
    const char* fuente = nullptr;
    // The text starts at 13 on a card 80 wide, so 67 pixels are left for the name.
    const std::string nombre = NombreEnFicha(m_pMiembro->m_pszNombre, 80 - 13, fuente);
    dc.SetFont(fuente);
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(13, 57, 80, 70), nombre.c_str(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetFont("helncb12");
    dc.Text(CRectangulo(13, 85, 75, 98), tx_MIXED::TX_SUELDO, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    char sueldo[kTamTexto];
    // The stored wage is in millions, so 0.05 is written as 50,000. The text is fitted to 54
    // pixels, the width of the box it is drawn in below.
    TextoDinero(sueldo, m_pMiembro->m_nSueldo * 1000000.0, dc.GetFont(), 54);
    dc.Text(CRectangulo(13, 97, 13 + 54, 97 + 13), sueldo, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    const CGFXSurface& llena = g_EstrellaMiniClara[0];
    // The level is passed times ten, level 7 as 70. The first star sits at (10, 70) and the next
    // ones follow 12 pixels apart.
    DibujarBarraSegmentos(dc, CRectangulo(10, 70, 10 + llena.Width(), 70 + llena.Height()), CPunto(12, 0), &llena,
                          &g_EstrellaMiniClaraAlpha[0], &g_EstrellaMiniClara[1], &g_EstrellaMiniClaraAlpha[1],
                          CRectangulo(), m_pMiembro->m_nNivel * 10);
}

// ---- the rows --------------------------------------------------------------------------------

CGFXSurface CFilaJuvenil::s_Ofertas;
// Both icon surfaces are static and shared by the youth rows. Init loads them and the screen's
// destructor frees them, so the rows have an icon to draw only while the screen is open.
CGFXSurface CFilaJuvenil::s_OfertasAlfa;

// Paints in three blocks: background, flag and name; then either the figures or a star bar for the
// current mode, as the view option says; then average, role, wage and contract years, which are
// the same in both views.
void CFilaJuvenil::PaintWindow(CGFXDrawContext& dc)
{
    FondoFilaJuvenil(*this, dc);
    const CJugador* j = GetJugador();
    if (!j)
        return;
    BanderaJuvenil(dc, *j, 5, 4);
    // The name ends before the money icon where the icon is drawn, in a narrower face where it needs
    // one, rather than run under it.
    const int finNombre = JugadorConOfertas(*j) ? kXIconoOfertas - 1 : kFinNombre;
    dc.SetColorFG(CColor(0, 0, 0));
    DibujarNombreFila(dc, j->GetNombre(), kXNombre, finNombre);
    DibujarIconoOfertas(dc, *j, s_Ofertas, s_OfertasAlfa, kXIconoOfertas);
    const int modo = ModoActual();
    // The player list's columns without the number and the energy.
    namespace J = ColumnasJugador;
    // The shared column positions count from a list that has a number column. This row has none,
    // so each position is moved left by that width.
    constexpr int d = J::kSinNumero;
    if (OpcionActiva(OPCION_VISTA)) {
        // Each figure under its head, in the order of the headings.
        int v[6] = {j->m_nVelocidad, j->m_nResistencia, j->m_nAgresividad, j->m_nCalidad, j->m_nForma, j->GetMedia()};
        // The general skills filled in above are the default, and the other two modes overwrite
        // them. The set-piece mode has five figures and leaves the sixth slot as it was; the count
        // in kNumMedio decides how many are drawn.
        if (modo == kEspecificas) {
            const int e[6] = {j->m_nPortero, j->m_nEntrada, j->m_nPase, j->m_nRegate, j->m_nRemate, j->m_nTiro};
            std::copy(std::begin(e), std::end(e), v);
        } else if (modo == kBalonParado) {
            const int b[5] = {j->m_nPenaltis, j->m_nFaltaIzq, j->m_nFaltaDer, j->m_nCornerIzq, j->m_nCornerDer};
            std::copy(std::begin(b), std::end(b), v);
        }
        const int tipo = modo == kEspecificas ? 1 : modo == kBalonParado ? 2 : 0;
        // The right edge of each figure is the start of the next column, so XMedio is also asked
        // for the position one past the last figure.
        for (int k = 0; k < J::kNumMedio[tipo]; ++k)
            NumeroJuvenil(dc, v[k], J::XMedio(tipo, k) - d, J::XMedio(tipo, k + 1) - d, CColor(0, 0, 0));
    } else {
        const CGFXSurface& llena = g_EstrellaMiniNegra[0];
        // The star bar shows one value, the one ValorModo gives for the player in the current
        // mode, with stars 14 pixels apart.
        DibujarBarraSegmentos(dc, CRectangulo(125, 3, 125 + llena.Width(), 3 + llena.Height()), CPunto(14, 0),
                              &llena, &g_EstrellaMiniNegraAlpha[0], &g_EstrellaMiniNegra[1],
                              &g_EstrellaMiniNegraAlpha[1], CRectangulo(), ValorModo(*j, modo));
    }
    // Set before the wage is laid out, because the wage column is measured with the font the
    // context holds at that moment.
    dc.SetFont("helncb12");
    // The average of the four basic skills, rounded down: a sum of 287 gives 71.
    NumeroJuvenil(dc, j->SumaBasicas() / 4, J::kXMedia - d, J::kXRol - d, CColor(0, 27, 132));
    // The role picture starts 8 pixels left of the middle of its column.
    RolJuvenil(dc, *j, (J::kXRol + J::kXDem) / 2 - d - 8, 2);
    char texto[kTamTexto];
    // The wages the one way over the whole list, the way the widest fits, kept 4 pixels off the
    // contract's years beside them ("2 million 3 3" read as one figure).
    constexpr int kXSueldo = 292, kFinSueldo = 347 - 4;
    ColumnaSueldosDeLista(*this, dc.GetFont(), kFinSueldo - kXSueldo).Texto(texto, j->m_Contrato.m_fSueldo);
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(kXSueldo, 1, kFinSueldo, 17), texto, GFX_TXT_LLENO);
    NumeroJuvenil(dc, j->GetAnosContratoIniciales(), 347, 362, CColor(0, 0, 0));
    const int quedan = j->GetAnosContrato();
    // The years left turn pale blue when fewer than two remain, so a contract in its last year
    // stands out from one with two.
    NumeroJuvenil(dc, quedan, 364, 379, quedan < 2 ? CColor(144, 250, 244) : CColor(0, 0, 0));
}

// Uses fixed columns of its own rather than the shared ones, since the found players' rows are
// narrower and show only role, flag, average, wage, age and name.
void CFilaJugadorEncontrado::PaintWindow(CGFXDrawContext& dc)
{
    FondoFilaJuvenil(*this, dc);
    const CJugador* j = GetJugador();
    if (!j)
        return;
    // Each figure in its own heading's column (name 131, average 27, role 30, wage 55, age 39 wide), so
    // that the wage and the age stand apart: the wage reached into the age's column.
    constexpr int kXMedia = 131, kXRol = 158, kXSueldo = 188, kXEdad = 243;
    // The middle of the role column less 8 pixels: (158 + 188) / 2 - 8 puts the picture at 165.
    RolJuvenil(dc, *j, (kXRol + kXSueldo) / 2 - 8, 2);
    BanderaJuvenil(dc, *j, 7, 3);
    dc.SetFont("helncb12");
    NumeroJuvenil(dc, j->SumaBasicas() / 4, kXMedia, kXRol, CColor(0, 27, 132));
    char texto[kTamTexto];
    // The wage has 243 - 4 - 188 = 51 pixels, the same width as in the youth rows.
    ColumnaSueldosDeLista(*this, dc.GetFont(), kXEdad - 4 - kXSueldo).Texto(texto, j->m_Contrato.m_fSueldo);
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(kXSueldo, 1, kXEdad - 4, 17), texto, GFX_TXT_LLENO);
    NumeroJuvenil(dc, j->GetEdad(), kXEdad + 4, Width(), CColor(0, 0, 0));
    // Drawn last, in the black left by the age just above. Moving it before the age would need a
    // colour set first.
    dc.Text(CRectangulo(33, 1, kXMedia, 17), j->GetNombre(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

void CMarcoBusqueda::PaintWindow(CGFXDrawContext& dc)
{
    if (const CGFXSurface* marco = GetImage(0))
        dc.DrawBitmap(*marco, 0, 0);
    dc.SetFont("helncr11");
    dc.SetColorFG(CColor(255, 255, 255));
    // The searching text takes the place of the window's own text as long as the frame holds a
    // search that is not inactive. With no search, the text given by SetText shows.
    const char* texto = m_pBusqueda && m_pBusqueda->m_nSemanas != CBusqueda::kInactiva
                            ? tx_klbwinjuveniles::TX_BUSCANDOOJEADOR
                            : GetText();
    dc.Text(CRectangulo(0, 0, Width(), Height()), texto, GFX_TXT_LLENO);
}

// ---- the search panel ------------------------------------------------------------------------

unsigned CPanelBusquedaJuveniles::CriteriosNivel(int nivel)
{
    // Toggles 400..405 search criteria 0..5; the levels open them in the order 0, 2, 4, 1, 3, 5.
    switch (nivel) {
    // Each bit opens the toggle of the same number. Level 6 gives 0x17, binary 010111, so toggles
    // 0, 1, 2 and 4 are open and 3 and 5 stay closed.
    case 1: case 2: return 0x01;
    case 3: return 0x05;
    case 4: case 5: return 0x15;
    case 6: return 0x17;
    case 7: case 8: return 0x1F;
    default: return nivel < 0 ? 0u : 0x3Fu;
    }
}

void CPanelBusquedaJuveniles::Crear(KLBWinJuveniles* pantalla, CEquipo* club)
{
    // Kept so that OnBuscar can hand the search over to the screen once the criteria have been
    // checked.
    m_pPantalla = pantalla;
    Create(pantalla, CRectangulo(110, 120, 110 + 455, 120 + 130), "", 0x800, 0);
    const CEmpleado* ojeador = MiembroJuveniles(club, kEmpleadoOjeador);
    // With no scout the level is -1, for which CriteriosNivel returns 0, so all six toggles are
    // created disabled.
    m_nNivel = ojeador ? ojeador->m_nNivel : -1;
    for (bool& c : m_abCriterios)
        c = false;
    if (CHumanoEquipoClub* oficina = club ? OficinaClub(*club) : nullptr)
        if (CBusquedaJuveniles* b = oficina->m_pJuveniles) {
            // The criteria of the club's present search are copied back, so the panel opens with
            // the choice that search was made with.
            b->RefrescarResultados();
            for (int k = 0; k < 6; ++k)
                m_abCriterios[k] = b->m_abFuerzas[k];
        }
    const int prof = GFXGetDepth();
    // Without a scout the search button is never created, so no search can be started from the
    // panel.
    if (ojeador) {
        m_Bot.Cargar("Graficos\\botones\\General\\bot06");
        const auto [ancho, alto] = TamanoDe(m_Bot.m_On, CTamano(90, 24));
        // The button sits 4 pixels in from the panel's bottom right corner. At the fallback size
        // of 90 by 24 it spans 361 to 451 across and 102 to 126 down.
        m_Buscar.Crear(this, CRectangulo(455 - ancho - 4, 130 - alto - 4, 455 - 4, 130 - 4), tx_MIXED::TX_BUSCAR, 0x800,
                       kIdBuscar, CColor(255, 255, 255));
        m_Buscar.SetFont("helncb12", false);
        m_Bot.PonerOVaciar(m_Buscar);
    }
    m_On.Create("Graficos\\Juveniles\\boton_on.bmp", 0, -1, prof);
    CargarConMascara(m_Rojo, m_Alfa, "Graficos\\Juveniles\\boton_rojo");
    m_Inactivo.Create("Graficos\\Juveniles\\boton_inactivo.bmp", 0, -1, prof);
    static const CPunto kSitios[6] = {{4, 14}, {4, 62}, {165, 14}, {326, 14}, {165, 62}, {326, 62}};
    const unsigned abiertos = CriteriosNivel(m_nNivel);
    // The one mask serves all three pictures of a toggle and is null when it did not load.
    CGFXSurface* alfa = SiHay(m_Alfa);
    for (int k = 0; k < 6; ++k) {
        CGFXButtonControl& b = m_aCriterios[k];
        b.Create(this, CRectangulo(kSitios[k].x, kSitios[k].y, kSitios[k].x + 13, kSitios[k].y + 13), "", 0x800,
                 kIdPrimerCriterio + static_cast<uint32_t>(k));
        b.SetImage(SiHay(m_Rojo), alfa, 0);
        b.SetImage(SiHay(m_On), alfa, 2);
        b.SetImage(SiHay(m_Inactivo), alfa, 4);
        // Bit k of the level's mask says whether toggle k can be used, and the same state later
        // decides the "SI" or "NO" beside it.
        b.Enable((abiertos >> k) & 1u, false);
        b.SetCheck(m_abCriterios[k] ? 1 : 0, false);
    }
}

void CPanelBusquedaJuveniles::OnCriterio(CRORIridow* control)
{
    auto* b = dynamic_cast<CGFXButtonControl*>(control);
    if (!b)
        return;
    // The message map passes on ids 400 to 405 alone, so the index is within 0 to 5.
    const int k = static_cast<int>(b->GetId() - kIdPrimerCriterio);
    // The handler flips the check itself and then copies it into m_abCriterios, the array that
    // both the check in OnBuscar and the new search read.
    b->SetCheck(b->GetCheck() ? 0 : 1);
    m_abCriterios[k] = b->GetCheck() != 0;
}

void CPanelBusquedaJuveniles::OnBuscar(CRORIridow* control)
{
    bool alguno = false;
    for (bool c : m_abCriterios)
        alguno = alguno || c;
    // At least one criterion is required. Otherwise the manager gets a message and the screen's
    // search is not reached, so an earlier search stays as it was.
    if (!alguno) {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_MIXED::TX_NECESITORANGO, 1, 0, 0);
        return;
    }
    if (m_pPantalla)
        m_pPantalla->OnBuscar(control);
}

void CPanelBusquedaJuveniles::PaintWindow(CGFXDrawContext& dc)
{
    // Each toggle's "SI"/"NO" box, and the six labels in text order down three columns.
    static const CRectangulo kRespuestas[6] = {{99, 22, 123, 36},   {99, 70, 123, 84},   {260, 22, 284, 36},
                                               {421, 22, 445, 36}, {260, 70, 284, 84}, {421, 70, 445, 84}};
    dc.SetFont("helncb12");
    for (int k = 0; k < 6; ++k) {
        // Follows whether the toggle is enabled, not whether it is checked: "SI" means the scout's
        // level allows the criterion.
        const bool activo = m_aCriterios[k].IsCreated() && m_aCriterios[k].IsEnabled();
        // On the panel's dark blue: "SI" white, "NO" grey, the labels light.
        dc.SetColorFG(activo ? CColor(255, 255, 255) : CColor(140, 150, 170));
        const char* respuesta = activo ? tx_MIXED::TX_SI : tx_MIXED::TX_NO;
        dc.SetFont(GFXFuenteQueCabe({"helncb12", "helncb10", "helncr10", "helncr9"}, respuesta, kRespuestas[k].Width()));
        dc.Text(kRespuestas[k], respuesta, GFX_TXT_LLENO);
    }
    dc.SetColorFG(CColor(200, 215, 235));
    for (int t = 0; t < 6; ++t) {
        // Labels go down each column, two by two, while the toggles are numbered otherwise. Label
        // 3 at (203, 51) belongs to toggle 4 at (165, 62), and label 4 at (366, 3) to toggle 3 at
        // (326, 14).
        const int x = 40 + 163 * (t / 2);
        const int y = t % 2 == 0 ? 3 : 51;
        dc.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10"}, tx_klbwinjuveniles::TX_BUSQUEDAOJEADOR[t], 84));
        dc.Text(CRectangulo(x, y, x + 84, y + 14), tx_klbwinjuveniles::TX_BUSQUEDAOJEADOR[t],
                GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    }
}

// ---- the screen ------------------------------------------------------------------------------

int KLBWinJuveniles::SemanasBusqueda(int nivel)
{
    // Two weeks fewer for each two levels, by whole division: levels 5 and 6 both give 12 - 6 = 6,
    // to which the random part is added.
    return static_cast<int>(Azar(4)) + 12 - 2 * ((nivel + 1) / 2);
}

KLBWinJuveniles::~KLBWinJuveniles()
{
    // The controls are closed first because they were given pointers to the surfaces freed
    // afterwards and to those owned by the screen.
    CerrarControles(m_ScrollJuveniles, m_ScrollEncontrados, m_aFilas, m_aAcciones, m_aEncontrados, m_Panel, m_Marco,
                    m_Vista.m_Parametros, m_Vista.m_Calificacion, m_FichaOjeador, m_FichaEntrenador, m_Capacidad,
                    m_PlantillaJovenes, m_aLeyendas, m_aMuestras, m_CabeceraClub);
    CFilaJuvenil::s_Ofertas.Destroy();
    CFilaJuvenil::s_OfertasAlfa.Destroy();
    Close();
}

// Returns what CrearDialogo gave. When that fails or there is no club, nothing else is built, and
// the handlers that need the club or a row's player check for it themselves.
int KLBWinJuveniles::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogo(padre, kIdPantalla, equipo);
    if (!creado || !equipo)
        return creado;
    // May be null; Promocionar then applies no limit on foreign players.
    m_pCompeticion = CompeticionDelClub(equipo);
    CHumanoEquipoClub* oficina = OficinaClub(*equipo);
    // The search as it stood when the screen opened. OnBuscar uses it to tell whether the list of
    // found players was built here and has to be taken down.
    m_pBusquedaInicial = oficina ? oficina->m_pJuveniles : nullptr;
    m_pszAyuda = "ayuda\\jovenes_promesas.htm";
    Titulo().PonerTexto(tx_klbwinjuveniles::TX_JUVENILESPROMESAS);
    m_CabeceraClub.Crear(this, equipo);

    const int prof = GFXGetDepth();
    m_Vista.Crear(this, CRectangulo(0, 497, 95, 531), CRectangulo(0, 527, 95, 561), kIdParametros, kIdCalificacion);

    // The youth department's cards.
    m_FotoOjeador.Create("Graficos\\Empleados\\6\\foto_normal.bmp", 0, -1, prof);
    m_FotoEntrenador.Create("Graficos\\Empleados\\5\\foto_normal.bmp", 0, -1, prof);
    m_FichaOjeador.Crear(this, 6, 55, MiembroJuveniles(equipo, kEmpleadoOjeador));
    m_FichaEntrenador.Crear(this, 5, 332, MiembroJuveniles(equipo, kEmpleadoJuveniles));
    if (!m_FotoOjeador.IsEmpty())
        m_FichaOjeador.SetImage(&m_FotoOjeador, 0);
    if (!m_FotoEntrenador.IsEmpty())
        m_FichaEntrenador.SetImage(&m_FotoEntrenador, 0);

    // The youth rows.
    m_Linea2On.Create("Graficos\\Juveniles\\linea2_on.bmp", 0, -1, prof);
    m_Linea2Off.Create("Graficos\\Juveniles\\linea2_off.bmp", 0, -1, prof);
    m_Linea2Alfa[0].CreateAlpha("Graficos\\Juveniles\\linea2_up_alpha.bmp");
    m_Linea2Alfa[1].CreateAlpha("Graficos\\Juveniles\\linea2_center_alpha.bmp");
    m_Linea2Alfa[2].CreateAlpha("Graficos\\Juveniles\\linea2_down_alpha.bmp");
    CargarConMascara(m_Bot, m_BotAlfa, "Graficos\\Juveniles\\bot");
    CargarConMascara(CFilaJuvenil::s_Ofertas, CFilaJuvenil::s_OfertasAlfa, "Graficos\\Fichar\\ico_din");
    AnadirPestanas(242, 400);
    // The strip of the rows' own 387 pixels (variant 2: name, skills, average, role, wage, years),
    // the youth players kept in the order they joined, as before.
    AnadirLista(119, 411, 0, 2, 0);
    // List 0 holds the youth players. List 1, the found ones, is added later and only for a
    // finished search, so code that touches it first checks that there is more than one list.
    GetLista(0)->PonerOrdenInicial(0);
    GetLista(0)->PonerTipo(0, false);
    AnadirListaAPestanas(0, 0);
    // Makes the action buttons and the legend's samples alike. The same picture serves states 0
    // and 2, which leaves the caption's colour as the sign of a checked button.
    auto accion = [this](CBotonOpcion& b, const CRectangulo& rc, const char* texto, uint32_t id) {
        b.Crear(this, rc, texto, 0x800, id, CColor(255, 255, 255), CColor(255, 255, 0));
        b.SetFont("helneb9", false);
        if (!m_Bot.IsEmpty()) {
            CGFXSurface* alfa = SiHay(m_BotAlfa);
            b.SetImage(&m_Bot, alfa, 0);
            b.SetImage(&m_Bot, alfa, 2);
        }
    };
    for (int i = 0; i < kFilasJuveniles; ++i) {
        CFilaJuvenil& f = m_aFilas[i];
        // Rows are 17 high and 18 apart, which leaves a one pixel gap: row 3 spans 484 to 501.
        const int y = 430 + 18 * i;
        f.Create(this, CRectangulo(119, y, 119 + 387, y + 17), "", 0x20800, kIdJuvenil + static_cast<uint32_t>(i));
        f.SetFont("helneb9", false);
        // The first row and the last have masks of their own, and the rows between them share the
        // middle one.
        CGFXSurface* alfa = &m_Linea2Alfa[i == 0 ? 0 : i == kFilasJuveniles - 1 ? 2 : 1];
        if (alfa->IsEmpty())
            alfa = nullptr;
        PonerImagenesBoton(f, m_Linea2Off, alfa, m_Linea2On, alfa);
        f.PonerLista(GetLista(0));
        AnadirColumna(&f, 0);
        accion(m_aAcciones[i], CRectangulo(95, y + 1, 95 + 20, y + 18), "", kIdAccion + static_cast<uint32_t>(i));
    }
    // The legend of the action marks.
    const char* const leyendas[3] = {tx_klbwinjuveniles::TX_PROMOCIONAR, tx_klbwinjuveniles::TX_NO_ENTRENANDO,
                                     tx_klbwinjuveniles::TX_ENTRENANDO};
    const char* const muestras[3] = {tx_klbwinjuveniles::TX_P, tx_klbwinjuveniles::TX_E, tx_klbwinjuveniles::TX_E};
    for (int k = 0; k < 3; ++k) {
        const int y = 431 + 18 * k;
        m_aLeyendas[k].Create(this, CRectangulo(553, y, 553 + 120, y + 17), leyendas[k], 0x800, 0,
                              CColor(255, 255, 255));
        m_aLeyendas[k].SetFont("helneb9", false);
        accion(m_aMuestras[k], CRectangulo(534, y, 534 + 20, y + 17), muestras[k], 0);
        // Only the second sample is checked, so its "E" is yellow for a player out of training,
        // next to the white one for a player in training.
        MarcarAccion(m_aMuestras[k], k == 1 ? 1 : 0, false);
        // The samples have id 0 and are disabled: they explain the marks and react to nothing.
        m_aMuestras[k].Enable(false, false);
    }
    // Fills the list from the club's second squad, up to the first null.
    for (int i = 0; CJugador* j = equipo->GetJugadorSegundaLista(i); ++i)
        AnadirFila(j, 0);
    // The affiliate's players follow the club's own. A club that is its own affiliate is left out,
    // as its players would be listed here too, and empty places in the squad are skipped.
    if (CEquipo* filial = equipo->GetFilial(); filial && filial != equipo)
        for (CJugador* j : filial->m_aPlantilla)
            if (j)
                AnadirFila(j, 0);
    // Comes after both loops, because it compares the number of rows in the list with those on
    // view.
    AjustarScrollJuveniles();

    // Creating the panel also refreshes the results of the club's search, the same object read
    // below, so it has to come before the found players are listed.
    m_Panel.Crear(this, equipo);

    const CBusquedaJuveniles* busqueda = m_pBusquedaInicial;
    if (busqueda && busqueda->m_nSemanas == CBusqueda::kTerminada) {
        for (int k = 0; k < 7; ++k) {
            static const char* const kLinea1[7] = {"linea1_up_on", "linea1_up_off", "linea1_up_alpha",
                                                   "linea1_center_on", "linea1_center_off", "linea1_down_on",
                                                   "linea1_down_off"};
            const std::string ruta = std::string("Graficos\\Juveniles\\") + kLinea1[k] + ".bmp";
            // The third name is the mask and is loaded as one; the other six are pictures.
            if (k == 2)
                m_Linea1[k].CreateAlpha(ruta.c_str());
            else
                m_Linea1[k].Create(ruta.c_str(), 0, -1, prof);
        }
        AnadirLista(109, 221, kColumnasEncontrados, 0, 0);  // name, average, role, wage, age
        for (int i = 0; i < kFilasEncontrados; ++i) {
            CFilaJugadorEncontrado& f = m_aEncontrados[i];
            CrearFilaLista(f, this, 109, 240, 276, i, kIdEncontrado + static_cast<uint32_t>(i));
            // The index of the selected picture, with the unselected one right after it: 0 and 1
            // for the first row, 3 and 4 for the middle ones, 5 and 6 for the last. Entry 2 is the
            // mask, used by the first row alone.
            const int on = i == 0 ? 0 : i == kFilasEncontrados - 1 ? 5 : 3;
            CGFXSurface* alfa = i == 0 && !m_Linea1[2].IsEmpty() ? &m_Linea1[2] : nullptr;
            if (!m_Linea1[on].IsEmpty())
                f.SetImage(&m_Linea1[on], alfa, 2);
            if (!m_Linea1[on + 1].IsEmpty())
                f.SetImage(&m_Linea1[on + 1], alfa, 0);
            f.PonerLista(GetLista(1));
            AnadirColumna(&f, 1);
        }
        const CEquipo* filial = equipo->GetFilial();
        for (int i = 0; i < busqueda->GetNumResultados(); ++i) {
            CJugador* j = busqueda->GetResultado(i);
            // Leaves out the players already in the club's second squad or at its affiliate, since
            // these are among the youth rows below.
            if (!j || equipo->EstaEnSegundaLista(j->m_nId) || (filial && j->m_nEquipo == filial->m_nId))
                continue;
            AnadirFila(j, 1);
        }
        const int encontrados = busqueda->GetNumResultados();
        if (encontrados > kFilasEncontrados) {
            m_ScrollEncontrados.Crear(this, CRectangulo(389, 238, 403, 349), kIdScrollEncontrados);
            m_ScrollEncontrados.SetRangeStep(NumFilas(1), kFilasEncontrados, 1, kFilasEncontrados, false);
            m_ScrollEncontrados.SetPos(0, false);
            SeleccionarFila(0, 1, false);
        } else {
            RefrescarLista(1);
        }
    } else {
        CrearMarco();
        m_Marco.SetText(MiembroJuveniles(equipo, kEmpleadoOjeador) ? tx_klbwinjuveniles::TX_SELECCIONABUSCAR
                                                                    : tx_klbwinjuveniles::TX_NECESITAOJEADOR);
    }

    // Over the search criteria: the top bar's middle holds the club's header.
    m_Capacidad.Create(this, CRectangulo(355, 100, 355 + 194, 100 + 15), tx_klbwinjuveniles::TX_CAPACIDAD, 0x800, 0,
                       CColor(152, 212, 237));
    m_Capacidad.SetFont("helneb10", false);
    // Over the youth rows' tabs, below the found players and the framed message.
    m_PlantillaJovenes.Create(this, CRectangulo(295, 380, 295 + 254, 380 + 15), tx_klbwinjuveniles::TX_PLANTILLAJOVENES,
                              0x800, 0, CColor(152, 212, 237));
    m_PlantillaJovenes.SetFont("helneb10", false);
    // Done last, when the rows have their players and the action buttons exist, as each button's
    // mark depends on the player in its row.
    RefrescarBotones();
    return creado;
}

void KLBWinJuveniles::CrearMarco()
{
    // Both Init and OnBuscar may ask for the frame; the second call changes nothing.
    if (m_Marco.IsCreated())
        return;
    m_Recuadro.Create("Graficos\\Juveniles\\recuadro.bmp", 0, -1, GFXGetDepth());
    m_Marco.Create(this, CRectangulo(109, 220, 109 + 278, 220 + 126), "", 0x800, 0);
    if (!m_Recuadro.IsEmpty())
        m_Marco.SetImage(&m_Recuadro, 0);
    m_Marco.Poner(nullptr);
}

void KLBWinJuveniles::AjustarScrollJuveniles()
{
    const int filas = NumFilas(0);
    // Eight rows fit, so a ninth player brings the bar in and a promotion that leaves eight closes
    // it again. Each call that keeps the bar returns the list to its top.
    if (filas > kFilasJuveniles) {
        if (!m_ScrollJuveniles.IsCreated())
            m_ScrollJuveniles.Crear(this, CRectangulo(510, 427, 524, 576), kIdScrollJuveniles);
        m_ScrollJuveniles.SetRangeStep(filas, kFilasJuveniles, 1, kFilasJuveniles, false);
        m_ScrollJuveniles.SetPos(0, false);
        SeleccionarFila(0, 0, false);
    } else {
        if (m_ScrollJuveniles.IsCreated())
            m_ScrollJuveniles.Close();
        RefrescarLista(0);
    }
}

void KLBWinJuveniles::RefrescarBotones()
{
    if (!GetEquipo())
        return;
    const bool filial = OpcionActiva(OPCION_FILIAL);
    const bool entrenador = MiembroJuveniles(GetEquipo(), kEmpleadoJuveniles) != nullptr;
    for (int i = 0; i < kFilasJuveniles; ++i) {
        CBotonOpcion& b = m_aAcciones[i];
        if (!b.IsCreated())
            continue;
        const CJugador* j = m_aFilas[i].GetJugador();
        const char* texto = "";
        bool activo = false;
        int marcado = 0;
        // With the affiliate option on, a player of 25 gets an empty, disabled button, while one
        // of 24 goes on to the cases below. Rows without a player end up the same way.
        if (j && !(filial && j->GetEdad() >= kEdadFilial)) {
            if (GetEquipo()->EsJugadorDelClub(j)) {
                // Being ready comes before training: a club player who can be promoted shows "P"
                // even if he is in training, and "E" is offered only to the others and only with a
                // youth coach.
                if (ListoParaPromocion(*j)) {
                    texto = tx_klbwinjuveniles::TX_P;
                    activo = true;
                } else if (entrenador) {
                    texto = tx_klbwinjuveniles::TX_E;
                    activo = true;
                    // The check is the reverse of the flag: checked, and so yellow, means that the
                    // player is not training.
                    marcado = EnEntrenamiento(*j) ? 0 : 1;
                }
            } else if (filial && ListoParaPromocion(*j)) {
                texto = tx_klbwinjuveniles::TX_P;
                activo = true;
            }
        }
        // Text, state and mark are set without repainting, and the button is then repainted once.
        b.SetText(texto, false);
        b.Enable(activo, false);
        MarcarAccion(b, marcado, false);
        b.Invalidate();
    }
}

void KLBWinJuveniles::OnFichaEncontrado(CRORIridow* control)
{
    auto* fila = dynamic_cast<CGFXButtonJugador*>(control);
    CJugador* j = fila ? fila->GetJugador() : nullptr;
    if (!j)
        return;
    // The request has to be in place before the modal run ends, because the player's file is
    // opened from it afterwards.
    PedirFichaJugador(j, 0, 1, 1);
    EndModal(955);
}

void KLBWinJuveniles::OnFichaJuvenil(CRORIridow* control)
{
    auto* fila = dynamic_cast<CGFXButtonJugador*>(control);
    CJugador* j = fila ? fila->GetJugador() : nullptr;
    if (!j)
        return;
    CPeticionFichaJugador& p = PeticionFichaJugador();
    p.m_pJugador = j;
    p.m_bOtroClub = 1;
    p.m_bTraspaso = 1;
    EndModal(955);
}

void KLBWinJuveniles::OnPromocionar(CRORIridow* control)
{
    // The action buttons are numbered like the rows, so the id less the first one gives the row:
    // 143 is row 3.
    const int i = static_cast<int>(control->GetId() - kIdAccion);
    if (i < 0 || i >= kFilasJuveniles || !GetEquipo())
        return;
    CJugador* j = m_aFilas[i].GetJugador();
    if (!j)
        return;
    // The same choice that RefrescarBotones makes for the caption, worked out again from the
    // player. A change to the rule has to be made in both places, or a button would do something
    // other than what it shows.
    const bool listo = ListoParaPromocion(*j);
    if (GetEquipo()->EsJugadorDelClub(j)) {
        if (listo)
            Promocionar(*j);
        else
            Entrenar(*j, m_aAcciones[i]);
    } else if (OpcionActiva(OPCION_FILIAL) && listo) {
        Promocionar(*j);
    }
}

void KLBWinJuveniles::Entrenar(CJugador& j, CBotonOpcion& boton)
{
    const CEmpleado* entrenador = MiembroJuveniles(GetEquipo(), kEmpleadoJuveniles);
    if (!entrenador)
        return;
    // Stopping is always allowed and is settled before the places are counted, so a full training
    // group can still be reduced.
    if (EnEntrenamiento(j)) {
        j.m_nReservado = 0;
        // RefrescarBotones set the check from the flag, so flipping it here keeps the two in step
        // without going through the other rows.
        MarcarAccion(boton, boton.GetCheck() ? 0 : 1, true);
        return;
    }
    int entrenando = 0;
    for (int k = 0; const CJugador* o = GetEquipo()->GetJugadorSegundaLista(k); ++k)
        if (EnEntrenamiento(*o))
            ++entrenando;
    // The coach's effect, cut to a whole number, is the number of places. With 3 places, two
    // players in training let a third one in, and a fourth gets the message instead.
    if (entrenando < static_cast<int>(entrenador->GetEfecto())) {
        j.m_nReservado = 1;
        MarcarAccion(boton, boton.GetCheck() ? 0 : 1, true);
    } else {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_klbwinjuveniles::TX_NOMASENTRENAMIENTOS, 1, 0, 0);
    }
}

void KLBWinJuveniles::Promocionar(CJugador& j)
{
    // The limit concerns only a player who is foreign in the club's competition. With a limit of
    // 5, a club that has 4 foreigners may promote him and one that has 5 is refused.
    if (m_pCompeticion && j.EsExtranjero(m_pCompeticion) &&
        GetEquipo()->GetNumExtranjeros() >= m_pCompeticion->GetLimiteExtranjerosPlantilla()) {
        const char* texto = m_pCompeticion->GetTextoLimitePlantilla();
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto ? texto : "", 1, 0, 0);
        return;
    }
    // Copied out before the move, so that the notice needs nothing from the player's record after
    // RecuperarJugador has changed the squads.
    const uint32_t id = j.m_nId;
    RecuperarJugador(*GetEquipo(), id);
    GetEquipo()->m_Evaluacion.Acumular(9, 255);
    MostrarAvisoClub(1213, id, GetEquipo()->m_nId, 3000);
    // The row goes first, then the scroll bar is fitted to the new count, and the buttons come
    // last because they read the player that each row now shows.
    QuitarFila(0, &j);
    AjustarScrollJuveniles();
    RefrescarBotones();
    Invalidate();
}

void KLBWinJuveniles::OnBuscar(CRORIridow*)
{
    CHumanoEquipoClub* oficina = GetEquipo() ? OficinaClub(*GetEquipo()) : nullptr;
    if (!oficina)
        return;
    // A club that has a search, running or finished, is asked first. With an answer other than
    // yes, nothing has been changed yet.
    if (oficina->m_pJuveniles &&
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_MIXED::TX_NUEVA_BUSQUEDA, GFXBitTipoMensaje(GFX_MB_SI) |
                                                                               GFXBitTipoMensaje(GFX_MB_NO),
                         0, 0) != GFX_MB_SI)
        return;
    // Only a search that was finished at opening built the found list. Its bar and rows are closed
    // before the list they refer to, and the frame then takes their place.
    if (m_pBusquedaInicial && m_pBusquedaInicial->m_nSemanas == CBusqueda::kTerminada) {
        m_ScrollEncontrados.Close();
        for (CFilaJugadorEncontrado& f : m_aEncontrados)
            f.Close();
        if (NumListas() > 1)
            CerrarLista(1);
        CrearMarco();
    }
    // Cleared before the office gets the new search, so that no pointer to the former one stays
    // here and another search from this same screen does not close the list a second time.
    m_pBusquedaInicial = nullptr;
    auto* nueva = NuevoObjeto<CBusquedaJuveniles>(GetEquipo()->m_nId);
    // With no scout the level is -1, which would become 255 in the byte below, so it is raised to
    // 0.
    const int nivel = m_Panel.NivelOjeador() < 0 ? 0 : m_Panel.NivelOjeador();
    nueva->m_nNivel = static_cast<uint8_t>(nivel);
    for (int k = 0; k < 6; ++k)
        nueva->m_abFuerzas[k] = m_Panel.Criterios()[k];
    nueva->m_nSemanas = static_cast<uint8_t>(SemanasBusqueda(nivel));
    // The office gets the object only when its level, criteria and weeks are filled in.
    oficina->SetBusquedaJuveniles(nueva);
    // The frame needs the new search to change its text, and must get it after the weeks are set,
    // because they decide which text it paints.
    m_Marco.Poner(nueva);
    m_Marco.Invalidate();
}

void KLBWinJuveniles::OnVistaFilas(CRORIridow* control)
{
    m_Vista.Elegir(control, m_aFilas);
}

void KLBWinJuveniles::OnScrollJuveniles(CRORIridow*)
{
    if (m_ScrollJuveniles.IsCreated())
        SeleccionarFila(m_ScrollJuveniles.GetPos(), 0, false);
}

void KLBWinJuveniles::OnScrollEncontrados(CRORIridow*)
{
    // A new search closes both this bar and list 1, so each is checked before the position is
    // used.
    if (m_ScrollEncontrados.IsCreated() && NumListas() > 1)
        SeleccionarFila(m_ScrollEncontrados.GetPos(), 1, false);
}
