// The exchange-player list: the squad in twelve rows, a scroll bar, DELETE and CANCEL.
#include "screens/club/playercard/dlgelegirjugadorcambio.h"

#include <cstdio>
#include <new>

#include "app/graficosglobales.h"
#include "app/ventanamensaje.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/contrato.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/textodinero.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj_renovar.h"

namespace {

// Offers the club's players as a scrolling list and returns the id of the one pressed. Crear
// copies the squad into m_aJugadores, leaving out the other slot's player, and MostrarDesde lays a
// stretch of that list over a fixed set of row buttons, again after each scroll. A pressed row
// calls OnElegir on the list, which may refuse the player and stay open. The modal result carries
// the answer: a player's id, 0 for DELETE, or the id already held for CANCEL.
// EjecutarElegirJugadorCambio turns failures into that last case too.
const GFXW_MSGMAP_ENTRY kMapaElegirCambio[] = {
    GFXW_CLICK(CDlgElegirJugadorCambio::kIdCancelar, CDlgElegirJugadorCambio::OnCancelar),
    GFXW_CLICK(CDlgElegirJugadorCambio::kIdBorrar, CDlgElegirJugadorCambio::OnBorrar),
    GFXW_SCROLL(CDlgElegirJugadorCambio::kIdScroll, CDlgElegirJugadorCambio::OnScrollLista),
    {0, 0, 0, nullptr},
};

constexpr int kAnchoElegir = 529, kAltoElegir = 323;
constexpr int kXElegir = 135, kYElegir = 138;
constexpr int kXFilas = 28, kYFilas = 61, kAltoFila = 18;
const CColor kColorFilaCambio(230, 236, 245);
const CColor kColorCabecera(255, 204, 0);

// The heads over the rows' cells (x within a row): the number, the name, the average, the position's
// picture, the line, the clause, the wage, and the contract's years and those left under one head.
struct CabeceraCambio {
    // Holds the address of the text variable and not the text, so the string is looked up when a
    // head is drawn and not when this table is initialised.
    const char* const* texto;
    int x0, x1, alineacion;
};
const CabeceraCambio kCabeceras[] = {
    {&tx_MIXED::TX_NUMERO, 1, 37, 0},
    {&tx_MIXED::TX_JUGADOR, 38, 163, GFX_TXT_IZQUIERDA},
    {&tx_MIXED::TX_ME, 163, 192, 0},
    {&tx_MIXED::TX_ROL, 192, 222, 0},
    {&tx_MIXED::TX_DEM, 222, 256, 0},
    {&tx_MIXED::TX_PRECIOJUGADOR, 257, 339, GFX_TXT_DERECHA},
    {&tx_MIXED::TX_FICHA, 340, 408, GFX_TXT_DERECHA},
    {&tx_MIXED::TX_ANOS, 409, 459, 0},
};
// Gives y 42; with a height of 17 the heads end at 59, two pixels above the first row.
constexpr int kYCabeceras = kYFilas - 19;

}  // namespace

const GFXW_MSGMAP CDlgElegirJugadorCambio::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaElegirCambio};

// ---- a row ----------------------------------------------------------------------------------------

void CFilaJugadorCambio::Clicked()
{
    // Straight to the list: the row ids are shared with CANCEL and DELETE.
    if (m_pLista)
        m_pLista->OnElegir(this);
}

void CFilaJugadorCambio::PaintWindow(CGFXDrawContext& dc)
{
    // A row is lit while pressed and also while checked, which is how MostrarDesde marks the
    // slot's current player.
    const bool activa = (GetState() & (GFX_BOTON_PULSADO | GFX_BOTON_MARCADO)) != 0;
    const int estado = activa ? 2 : 0;
    // The top and bottom bars come with a mask and are blended; the middle bar has none and is
    // copied as it is. Without a picture the row is a flat colour.
    if (const CGFXSurface* img = GetImage(estado)) {
        if (const CGFXSurface* m = GetImageMask(estado))
            dc.DrawMix(*img, *m, 0, 0);
        else
            dc.DrawBitmap(*img, 0, 0);
    } else {
        dc.FillRect(CliRect(), activa ? CColor(90, 130, 190) : CColor(40, 60, 100));
    }
    const CJugador* j = m_pJugador;
    // A row beyond the end of the list has no player: it keeps its bar but shows no figures.
    if (!j)
        return;
    dc.SetFont("helcb11");
    dc.SetColorFG(kColorFilaCambio);
    // One buffer serves the cells in turn, so each text has to be drawn before the next one is
    // written into it.
    char texto[kTamTexto];
    auto celda = [&](int x0, int x1, const char* t, int alineacion) {
        dc.Text(CRectangulo(x0, 0, x1, 17), t, alineacion);
    };
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(j->m_nDorsal));
    celda(1, 37, texto, 0);
    celda(38, 163, j->GetNombre(), GFX_TXT_IZQUIERDA);
    // The shift divides the sum by four and drops the remainder: a sum of 302 shows 75.
    std::snprintf(texto, sizeof texto, "%d", j->SumaBasicas() >> 2);
    celda(163, 191, texto, 0);
    // The player's main position on the pitch picture, between the average and the line.
    const int posicion = j->m_aPosiciones[0] < 18 ? j->m_aPosiciones[0] : 0;
    if (!g_aRolCampo[posicion].IsEmpty())
        dc.DrawBitmap(g_aRolCampo[posicion], 196, 1);
    // A value outside the four lines falls back to the first, which keeps the index inside the
    // text table; the position above is limited to its 18 pictures in the same way.
    const int linea = j->m_nDemarcacion < 4 ? j->m_nDemarcacion : 0;
    celda(222, 256, tx_MIXED::TX_DEMARC1[linea], 0);
    // Clause and wage whole where they fit in their cells, in millions where they do not.
    const CGFXFontInfo* cifras = dc.GetFont();
    // The width handed to TextoDinero is the cell's own, 89 pixels here and 69 for the wage, so
    // the limits must change together with the cell's edges.
    celda(250, 339, TextoDinero(texto, j->m_Contrato.m_fClausula, cifras, 339 - 250), GFX_TXT_DERECHA);
    celda(339, 408, TextoDinero(texto, j->m_Contrato.m_fSueldo, cifras, 408 - 339), GFX_TXT_DERECHA);
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(j->m_Contrato.m_nAnos));
    celda(406, 434, texto, 0);
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(j->m_Contrato.m_nAnosRestantes));
    celda(433, 459, texto, 0);
}

// ---- the list -------------------------------------------------------------------------------------

CDlgElegirJugadorCambio::~CDlgElegirJugadorCambio()
{
    CerrarControles(m_Cancelar, m_Borrar, m_Scroll, m_aFilas);
    Close();
}

bool CDlgElegirJugadorCambio::Crear(CRORIridow* padre, CEquipo* club, uint32_t actual, uint32_t otro,
                                    bool extranjeros, uint32_t competicionVendedor)
{
    // Checked before the window is created, because the squad is read from the club further down.
    if (!club)
        return false;
    if (!Create(padre, CRectangulo(kXElegir, kYElegir, kXElegir + kAnchoElegir, kYElegir + kAltoElegir), "", 0, 0,
                CColor::Ninguno()))
        return false;
    // Stored before the rows are filled, since MostrarDesde compares each player with m_nActual.
    m_pClub = club;
    m_nActual = actual;
    m_nOtro = otro;
    m_bExtranjeros = extranjeros;
    m_nCompeticion = competicionVendedor;
    const int prof = GFXGetDepth();
    m_Fondo.Create("Graficos\\FICHAJ\\EligeJugador\\fondo.jpg", 0, -1, prof);
    char ruta[128];
    auto cargar = [&](CGFXSurface& s, const char* carpeta, const char* nombre, bool alfa) {
        std::snprintf(ruta, sizeof ruta, "%s%s", carpeta, nombre);
        return alfa ? s.CreateAlpha(ruta) : s.Create(ruta, 0, -1, prof);
    };
    m_Bot.Cargar("Graficos\\botones\\General\\bot02");
    const char* fj = "Graficos\\FICHAJ\\EligeJugador\\";
    // Three sets of pictures, for the first, middle and last rows: lit, unlit, and a mask for
    // each. The null names in the middle set make the loop below leave its masks empty, which
    // SiHay then sees.
    const char* nombres[3][4] = {
        {"barra_up_On.bmp", "barra_up_off.bmp", "barra_up_On_alpha.bmp", "barra_up_off_alpha.bmp"},
        {"barra_med_On.bmp", "barra_med_Off.bmp", nullptr, nullptr},
        {"barra_down_on.bmp", "barra_down_off.bmp", "barra_down_on_alpha.bmp", "barra_down_off_alpha.bmp"},
    };
    for (int k = 0; k < 3; ++k) {
        cargar(m_aFilaOn[k], fj, nombres[k][0], false);
        cargar(m_aFilaOff[k], fj, nombres[k][1], false);
        if (nombres[k][2]) {
            cargar(m_aFilaOnAlfa[k], fj, nombres[k][2], true);
            cargar(m_aFilaOffAlfa[k], fj, nombres[k][3], true);
        }
    }

    // The squad, in squad order, without the other slot's player.
    for (CJugador* j : club->m_aPlantilla)
        if (j && (otro == 0 || j->m_nId != otro))
            m_aJugadores.Anadir(j);

    for (int i = 0; i < kNumFilas; ++i) {
        // Row 0 takes the top picture, row 11 the bottom one and rows 1 to 10 the middle one.
        const int k = i == 0 ? 0 : i == kNumFilas - 1 ? 2 : 1;
        CFilaJugadorCambio& f = m_aFilas[i];
        // Rows are 17 pixels high at a pitch of 18: the last starts at 61 + 18 * 11 = 259 and ends
        // at 276, level with the scroll bar's 277.
        const int y = kYFilas + kAltoFila * i;
        f.Create(this, CRectangulo(kXFilas, y, kXFilas + 460, y + 17), "", 0x800, kIdPrimeraFila + static_cast<uint32_t>(i),
                 CColor::Ninguno(), CColor::Ninguno());
        PonerImagenesBoton(f, m_aFilaOff[k], SiHay(m_aFilaOffAlfa[k]), m_aFilaOn[k], SiHay(m_aFilaOnAlfa[k]));
    }
    m_Scroll.Crear(this, CRectangulo(492, 61, 508, 277), kIdScroll);
    // Uses the number of players kept, not the squad's size, so it has to follow the loop that
    // fills the list.
    m_Scroll.SetRangeStep(m_aJugadores.GetNum(), kNumFilas, 1, kNumFilas, true);
    MostrarDesde(0);

    // The buttons stand 8 pixels above the bottom edge; with the fallback height of 34 that is y =
    // 323 - 34 - 8 = 281.
    const CTamano tam = TamanoDe(m_Bot.m_Off, CTamano(95, 34));
    m_Bot.CrearFila(this,
                    {{&m_Borrar, 80, tx_MIXED::TX_BORRAR, kIdBorrar},
                     {&m_Cancelar, 354, tx_MIXED::TX_CANCELAR, kIdCancelar}},
                    kAltoElegir - tam.cy - 8, tam, CColor(255, 255, 255), CColor(255, 255, 0));
    return true;
}

// Rebinds the twelve rows to the players from index primera onwards; the row windows themselves
// stay where they are. With 30 players and primera 20, rows 0 to 9 show players 20 to 29 and the
// last two are emptied.
void CDlgElegirJugadorCambio::MostrarDesde(int primera)
{
    for (int i = 0; i < kNumFilas; ++i) {
        const int n = primera + i;
        CJugador* j = n >= 0 && n < m_aJugadores.GetNum() ? m_aJugadores[n] : nullptr;
        m_aFilas[i].Poner(this, j);
        // The mark is set again for each row because it belongs to the player and not to the row,
        // and would otherwise stay in place while the names scroll past it.
        m_aFilas[i].SetCheck(j && j->m_nId == m_nActual ? 1 : 0, false);
        m_aFilas[i].Invalidate();
    }
}

void CDlgElegirJugadorCambio::OnScrollLista(CRORIridow*)
{
    MostrarDesde(m_Scroll.IsCreated() ? m_Scroll.GetPos() : 0);
}

void CDlgElegirJugadorCambio::OnCancelar(CRORIridow*)
{
    // Handing back the id the slot already held lets the caller store the result without asking
    // whether the list was cancelled.
    EndModal(static_cast<int>(m_nActual));
}

void CDlgElegirJugadorCambio::OnBorrar(CRORIridow*)
{
    EndModal(0);
}

void CDlgElegirJugadorCambio::OnElegir(CFilaJugadorCambio* fila)
{
    CJugador* j = fila ? fila->GetJugador() : nullptr;
    // The selling club's competition matters only when foreigners are barred; it decides whether
    // this player counts as one.
    if (j && !m_bExtranjeros) {
        CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
        CCompeticion* c = l ? l->Buscar(static_cast<int32_t>(m_nCompeticion)) : nullptr;
        if (j->EsExtranjero(c)) {
            // After the message the method returns without ending the window, so another player
            // can be chosen.
            MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_klbwinfichaj_renovar::TX_NOOFRECEREXTRANJEROS, 1, 0, 0);
            return;
        }
    }
    EndModal(j ? static_cast<int>(j->m_nId) : 0);
}

void CDlgElegirJugadorCambio::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFondo(dc, m_Fondo, CliRect(), CColor(24, 44, 78));
    // The columns' heads above the first row, so that no figure is left without its name.
    dc.SetColorFG(kColorCabecera);
    for (const CabeceraCambio& c : kCabeceras) {
        const char* t = *c.texto;
        const int ancho = c.x1 - c.x0;
        // The font is chosen anew for each head from its own column width, so a long word can be
        // set smaller without shrinking its neighbours.
        dc.SetFont(GFXFuenteQueCabe({"helcb11", "helncb10", "helncr9"}, t, ancho));
        dc.Text(CRectangulo(kXFilas + c.x0, kYCabeceras, kXFilas + c.x1, kYCabeceras + 17), t,
                GFX_TXT_LLENO | c.alineacion);
    }
}

// Repeats the rectangle used in PaintWindow, so both must be changed together. The index is not
// checked: it must lie between 0 and NumCabeceras() - 1.
CRectangulo CDlgElegirJugadorCambio::Cabecera(int i)
{
    const CabeceraCambio& c = kCabeceras[i];
    return CRectangulo(kXFilas + c.x0, kYCabeceras, kXFilas + c.x1, kYCabeceras + 17);
}

int CDlgElegirJugadorCambio::NumCabeceras()
{
    return static_cast<int>(sizeof kCabeceras / sizeof kCabeceras[0]);
}

const char* CDlgElegirJugadorCambio::TextoCabecera(int i)
{
    return *kCabeceras[i].texto;
}

uint32_t EjecutarElegirJugadorCambio(CRORIridow* padre, CEquipo* club, uint32_t actual, uint32_t otro,
                                     bool extranjeros, uint32_t competicionVendedor)
{
    auto* dlg = NuevoObjeto<CDlgElegirJugadorCambio>();
    // The slot keeps its player when the list cannot be made; returning 0 here would clear it.
    if (!dlg->Crear(padre, club, actual, otro, extranjeros, competicionVendedor)) {
        delete dlg;
        return actual;
    }
    const int r = CKlbGFXPopup::EjecutarPopup(dlg, dynamic_cast<CKlbGFXPopup*>(padre));
    // A negative result is no player's id and counts as a cancel, as the cast would otherwise turn
    // -1 into a huge id.
    return r < 0 ? actual : static_cast<uint32_t>(r);
}
