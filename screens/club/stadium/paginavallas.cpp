// The stadium window's hoardings page: the offers and bought contracts of each side, accepting,
// filling every side and the club's automatic hiring.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/ventanamensaje.h"
#include "club/humanoequipoclub.h"
#include "club/vallas.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/textodinero.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/club/stadium/klbwinestadioneo.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinestresumen.h"
#include "texts/tx_klbwinestvallas.h"

namespace {

// The free and sold counts stand between their names and the east side's button, the names
// under the offers' heading's left edge.
constexpr int kXNombres = 14;
constexpr int kXCuentas = 112;
// The count ends two pixels short of 136, where the east side's button starts in Crear, and is
// right-aligned to this edge.
constexpr int kXFinCuentas = 134;

// Indexed by side number: 0 north, 1 east, 2 south, 3 west, the order the rectangles and ids in
// Crear also follow. It keeps the address of each text pointer, so the string is read anew at
// every use.
const char* const* const kLadosMayusculas[4] = {&tx_klbwinestvallas::TX_NORTEM, &tx_klbwinestvallas::TX_ESTEM,
                                                &tx_klbwinestvallas::TX_SURM, &tx_klbwinestvallas::TX_OESTEM};

// The view button's tooltips, in the game's language: what a click on it will show.
const char* TooltipVerCompradas() { return tx_klbwinestvallas::TX_TOOL_PORCOMPRAR_2; }
const char* TooltipVerOfertas() { return tx_klbwinestvallas::TX_TOOL_PORCOMPRAR; }

// The side buttons are narrow: the names in the small face, a condensed one where a name is wider
// (no smaller: under 8 pixels the accents of "SÜD" and its like no longer show).
const char* FuenteLado(const char* nombre, int ancho)
{
    return GFXFuenteQueCabe({"micro8", "helncr8"}, nombre, ancho);
}

}  // namespace

void CLadoValla::PaintWindow(CGFXDrawContext& dc)
{
    CGFXButtonControl::PaintWindow(dc);
    // The subtraction is unsigned, so an id below kIdLado0 wraps to a huge number and the single
    // test below rejects ids on both sides of the range.
    const uint32_t lado = GetId() - CPaginaVallas::kIdLado0;
    if (lado >= 4)
        return;
    dc.SetFont(FuenteLado(*kLadosMayusculas[lado], Width()));
    dc.SetColorFG(GetCheck() ? CColor(255, 255, 0) : CColor(255, 255, 255));
    dc.Text(CliRect(), *kLadosMayusculas[lado], GFX_TXT_LLENO | GFX_TXT_MEDIO);
}

void CFilaValla::PaintWindow(CGFXDrawContext& dc)
{
    CGFXButtonControl::PaintWindow(dc);
    // A row past the end of the list has no contract and shows just the empty button.
    if (!m_pContrato)
        return;
    if (m_pLogo && !m_pLogo->IsEmpty())
        dc.DrawBitmap(*m_pLogo, 4, 2);
    char texto[256];
    dc.SetFont("helncb10");
    dc.SetColorFG(CColor(255, 255, 255));
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(m_pContrato->m_nPlazas));
    dc.Text(CRectangulo(126, 0, 142, 32), texto, GFX_TXT_LLENO | GFX_TXT_MEDIO);
    // An offer shows its full length, a bought contract what is left of it. What is left is
    // coloured: 3 or more green, 2 yellow, 1 or 0 red.
    const unsigned partidos = m_bCompradas ? m_pContrato->m_nQuedan : m_pContrato->m_nDuracion;
    if (m_bCompradas)
        dc.SetColorFG(partidos > 2 ? CColor(0, 255, 0) : (partidos == 2 ? CColor(255, 255, 0) : CColor(255, 0, 0)));
    std::snprintf(texto, sizeof texto, "%u", partidos);
    dc.Text(CRectangulo(151, 0, 167, 32), texto, GFX_TXT_LLENO | GFX_TXT_MEDIO);
    dc.SetColorFG(CColor(255, 255, 255));
    // The width passed is that of the rectangle the amount is drawn in, 71 pixels.
    TextoDinero(texto, m_pContrato->m_nPrecioTotal, dc.GetFont(), 240 - 169);
    dc.Text(CRectangulo(169, 0, 240, 32), texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
    // Four nested one-pixel frames make a border four pixels thick around the chosen row.
    if (GetCheck())
        for (int k = 0; k < 4; ++k)
            dc.Frame(CRectangulo(k, k, Width() - k, Height() - k), CColor(255, 0, 0));
}

// Looked up again at each call instead of being kept in the page. The result is null without a
// team, an office or a list, so callers test it before use.
CListaVallas* CPaginaVallas::Vallas() const
{
    const CHumanoEquipoClub* oficina = m_pEquipo ? OficinaClub(*m_pEquipo) : nullptr;
    return oficina ? oficina->m_pVallas : nullptr;
}

int CPaginaVallas::Cuantas() const
{
    const CListaVallas* v = Vallas();
    if (!v)
        return 0;
    return m_bCompradas ? v->ContarActivas(m_nLado) : v->ContarOfertas(m_nLado);
}

bool CPaginaVallas::Crear(KLBWinEstadioNeo& marco, CEquipo* equipo)
{
    if (!CrearPagina(marco, equipo, CRectangulo(0, 59, 309, 571)))
        return false;
    const int prof = GFXGetDepth();
    char ruta[64];
    for (int i = 0; i < 16; ++i) {
        // File numbers count from 1 and the array from 0: sponsor01.bmp goes to m_aLogos[0].
        // Actualizar picks the logo with the contract's m_nPosicion, so this order must stay.
        std::snprintf(ruta, sizeof ruta, "graficos\\estadio\\sponsor%.2u.bmp", static_cast<unsigned>(i + 1));
        m_aLogos[i].Create(ruta, 0, -1, prof);
    }
    CargarConMascara(m_Caja, m_CajaAlfa, "Graficos\\Estadio\\Datos_caja_big");
    m_Valla1.Create("Graficos\\Estadio\\valla_on1.bmp", 0, -1, prof);
    m_Valla2.Create("Graficos\\Estadio\\valla_on2.bmp", 0, -1, prof);
    m_Bot.Cargar("Graficos\\botones\\General\\bot");

    static const CRectangulo kLados[4] = {CRectangulo(252, 144, 282, 187), CRectangulo(136, 232, 179, 262),
                                          CRectangulo(34, 144, 64, 187), CRectangulo(136, 74, 179, 104)};
    for (int l = 0; l < 4; ++l) {
        // The id carries the side number, which CLadoValla::PaintWindow gets back by subtracting
        // kIdLado0.
        m_aLados[l].Create(this, kLados[l], *kLadosMayusculas[l], 0x800, kIdLado0 + static_cast<uint32_t>(l));
        m_aLados[l].SetFont(FuenteLado(*kLadosMayusculas[l], kLados[l].Width()), false);
    }
    for (int f = 0; f < kFilas; ++f) {
        CFilaValla& fila = m_aFilas[f];
        // Rows are 32 pixels high at a step of 36, so four pixels separate them: the first starts
        // at 315, the second at 351.
        fila.Create(this, CRectangulo(25, 315 + 36 * f, 25 + 244, 315 + 36 * f + 32), "", 0x800,
                    kIdFila0 + static_cast<uint32_t>(f));
        fila.SetToolTipText(tx_klbwinestvallas::TX_TOOL_SPONSOR);
        if (!m_Caja.IsEmpty())
            fila.SetImage(&m_Caja, SiHay(m_CajaAlfa), 0);
    }
    const auto [ancho, alto] = TamanoDe(m_Bot.m_Off, CTamano(95, 34));
    // The right-hand buttons end inside the page's framed panel, whatever the buttons' picture.
    const int xDerecha = CPaginaEstadio::kDerechaPanel - ancho;
    const struct {
        uint32_t id;
        int x, y;
        const char* texto;
        const char* ayuda;
    } botones[4] = {
        {kIdAutomatico, xDerecha, 74, "", ""},
        {kIdRellenar, xDerecha, 227, tx_klbwinestvallas::TX_RELLENA, tx_klbwinestvallas::TX_TOOL_RELLENA},
        {kIdAceptar, xDerecha, 249, tx_MIXED::TX_ACEPTAR, tx_klbwinestvallas::TX_TOOL_ACEPTAR_SPONSOR},
        {kIdVista, 20, 74, tx_klbwinestvallas::TX_COMPRADAS, TooltipVerCompradas()},
    };
    for (int i = 0; i < 4; ++i) {
        CBotonImagen& b = m_aBotones[i];
        b.Crear(this, CRectangulo(botones[i].x, botones[i].y, botones[i].x + ancho, botones[i].y + alto),
                botones[i].texto, 0x800, botones[i].id, CColor(255, 255, 255));
        b.SetFont("helncb12", false);
        b.SetToolTipText(botones[i].ayuda);
        m_Bot.Poner(b);
    }
    // The automatic button was created with empty texts; this fills them from the office's flag,
    // so it must come after the loop that creates the buttons.
    TextosModo();
    // Set before ElegirLado, whose call to Actualizar reads it to choose between offers and
    // contracts.
    m_bCompradas = false;
    ElegirLado(0);
    return true;
}

// Reads the mode from the office's flag, so it has to be called after that flag changes. Without
// an office the page shows the texts of the manual mode.
void CPaginaVallas::TextosModo()
{
    const CHumanoEquipoClub* oficina = m_pEquipo ? OficinaClub(*m_pEquipo) : nullptr;
    const bool automatico = oficina && oficina->m_bVallasAutomaticas;
    BotonModo().SetText(automatico ? tx_klbwinestresumen::TX_MARCADORES0 : tx_MIXED::TX_AUTO, false);
    BotonModo().SetToolTipText(automatico ? tx_klbwinestvallas::TX_TOOL_MODOMANUAL
                                          : tx_klbwinestvallas::TX_TOOL_MODOAUTOMATICO);
    BotonModo().Invalidate();
}

// Rebuilds the scroll bar and the rows from the lists, with primera as the wanted first entry,
// counted from 0. The rows hold contract pointers taken here, so call it after any change of side,
// view or lists.
void CPaginaVallas::Actualizar(int primera)
{
    // The bar is closed every time and made again below just when the entries outnumber the rows,
    // so a list that fits has none.
    m_Scroll.Close();
    const int n = Cuantas();
    // The last page stays full: with kFilas + 2 entries the first can be at most 2. The inner max
    // keeps the upper bound from going negative on a short list, which std::clamp does not allow.
    m_nPrimera = std::clamp(primera, 0, std::max(0, n - kFilas));
    if (n > kFilas) {
        m_Scroll.Crear(this, CRectangulo(270, 317, 284, 499), kIdScroll);
        m_Scroll.SetRangeStep(n, kFilas, 1, kFilas, false);
        m_Scroll.SetPos(m_nPrimera, false);
    }
    const CListaVallas* v = Vallas();
    for (int f = 0; f < kFilas; ++f) {
        CFilaValla& fila = m_aFilas[f];
        const int n1 = m_nPrimera + f + 1;  // the list's entries count from 1
        CContratoValla* c = v ? (m_bCompradas ? v->GetActiva(n1, m_nLado) : v->GetOferta(n1, m_nLado)) : nullptr;
        fila.m_pContrato = c;
        fila.m_bCompradas = m_bCompradas;
        // There are 16 logos; a contract with a higher position gets none, and its row is painted
        // without a picture.
        fila.m_pLogo = c && c->m_nPosicion < 16 ? &m_aLogos[c->m_nPosicion] : nullptr;
        fila.Enable(c != nullptr, false);
        // The selection is matched by pointer, not by row, so the mark follows its contract when
        // the list scrolls. The first test keeps empty rows from matching an empty selection.
        fila.SetCheck(c && c == m_pSeleccionado ? 1 : 0, false);
    }
    Invalidate();
}

// A side out of range is brought to the nearest valid one. The selection is dropped because
// Aceptar checks it against the free boards of m_nLado, so both must belong to the same side.
void CPaginaVallas::ElegirLado(int lado)
{
    m_nLado = std::clamp(lado, 0, 3);
    m_pSeleccionado = nullptr;
    for (int l = 0; l < 4; ++l)
        m_aLados[l].SetCheck(l == m_nLado ? 1 : 0, false);
    Actualizar(0);
}

// Takes the index of a visible row, not of a list entry. Choosing the selected row again clears
// the selection.
void CPaginaVallas::ElegirFila(int fila)
{
    if (fila < 0 || fila >= kFilas || !m_aFilas[fila].m_pContrato)
        return;
    CContratoValla* c = m_aFilas[fila].m_pContrato;
    m_pSeleccionado = m_pSeleccionado == c ? nullptr : c;
    for (int f = 0; f < kFilas; ++f)
        m_aFilas[f].SetCheck(m_aFilas[f].m_pContrato && m_aFilas[f].m_pContrato == m_pSeleccionado ? 1 : 0);
}

// Returns true just when the selected offer has been activated; otherwise the lists are left as
// they were.
bool CPaginaVallas::Aceptar()
{
    CListaVallas* v = Vallas();
    // A bought contract is not bought again.
    if (!m_pSeleccionado || !v || m_bCompradas)
        return false;
    // An offer of 3 boards with 2 free brings up the message and stays selected.
    if (static_cast<int>(m_pSeleccionado->m_nPlazas) > v->GetLibres(m_nLado)) {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_klbwinestvallas::TX_DEMASIADASVALLAS, 1, 0, 0);
        return false;
    }
    m_pSeleccionado->Activar(true);
    m_pSeleccionado = nullptr;
    Actualizar(0);
    return true;
}

CPaginaVallas::~CPaginaVallas()
{
    // Closing the page in the middle of a filling still activates the contracts waiting in the
    // queue.
    TerminarRelleno();
}

// Decides at once which offers to take but activates none here: it queues the steps, and the timer
// plays them one by one through PasoRelleno so the filling can be followed on screen.
void CPaginaVallas::Rellenar()
{
    // A filling still under way is completed first, so its contracts already count in the free
    // boards read below and its steps do not mix with the new ones.
    TerminarRelleno();
    const CHumanoEquipoClub* oficina = m_pEquipo ? OficinaClub(*m_pEquipo) : nullptr;
    CListaVallas* v = Vallas();
    // The steps look for their rows among the offers, so the page must leave the bought view.
    m_bCompradas = false;
    BotonVista().SetText(tx_klbwinestvallas::TX_COMPRADAS, false);
    BotonVista().SetToolTipText(TooltipVerCompradas());
    ElegirLado(0);
    if (!oficina || !v)
        return;
    // The club's own rule: each side's offers in order (by value per board with a good enough
    // groundsman), every one that still fits taken.
    for (int lado = 0; lado < CListaVallas::kNumLados; ++lado) {
        m_aPasos.push_back({PASO_LADO, lado, nullptr});
        // A running count is needed because nothing is activated while planning, so GetLibres
        // would not go down between offers.
        int libres = v->GetLibres(lado);
        for (CContratoValla* c : oficina->OfertasVallas(lado)) {
            // Skipped, not stopped at: with 6 free and offers of 4, 3 and 2, the first leaves 2,
            // the second does not fit and the third takes the last 2.
            if (static_cast<int>(c->m_nPlazas) > libres)
                continue;
            libres -= static_cast<int>(c->m_nPlazas);
            m_aPasos.push_back({PASO_ACERCAR, lado, c});
            m_aPasos.push_back({PASO_ELEGIR, lado, c});
            m_aPasos.push_back({PASO_ACTIVAR, lado, c});
        }
        m_aPasos.push_back({PASO_VOLVER, lado, nullptr});
    }
    // This closing step also means the queue is not empty when the timer starts, even if no offer
    // fits.
    m_aPasos.push_back({PASO_FIN, 0, nullptr});
    SetTimer(kTimerRelleno, kPasoRelleno_ms);
}

// Position of an offer in the current side's list, counted from 0 although GetOferta counts from
// 1, or -1 if it is not among the offers.
int CPaginaVallas::FilaOferta(const CContratoValla* c) const
{
    const CListaVallas* v = Vallas();
    const int n = v ? v->ContarOfertas(m_nLado) : 0;
    for (int i = 0; i < n; ++i)
        if (v->GetOferta(i + 1, m_nLado) == c)
            return i;
    return -1;
}

// Plays the step at the front of the queue. Returns true while steps remain; false tells
// GFXEvTimer to stop the timer.
bool CPaginaVallas::PasoRelleno()
{
    if (m_aPasos.empty())
        return false;
    const CPasoRelleno paso = m_aPasos.front();
    CListaVallas* v = Vallas();
    switch (paso.paso) {
    case PASO_LADO: ElegirLado(paso.lado); break;
    case PASO_ACERCAR: {
        // A row a step until the offer's row shows.
        const int fila = FilaOferta(paso.contrato);
        // Returning before pop_front leaves this step at the front, so the next tick repeats it.
        // An offer two rows below the visible ones takes two ticks of scrolling and a third to
        // finish the step. An offer no longer listed gives -1, which passes both tests and ends
        // the step.
        if (fila >= 0 && fila < m_nPrimera) {
            Actualizar(m_nPrimera - 1);
            return true;
        }
        if (fila >= m_nPrimera + kFilas) {
            Actualizar(m_nPrimera + 1);
            return true;
        }
        break;
    }
    case PASO_ELEGIR:
        m_pSeleccionado = paso.contrato;
        Actualizar(m_nPrimera);
        break;
    case PASO_ACTIVAR:
        // Tested again because the lists may have changed since the queue was built: a contract
        // already active or one that no longer fits is passed over.
        if (v && !paso.contrato->m_bActivo && static_cast<int>(paso.contrato->m_nPlazas) <= v->GetLibres(paso.lado))
            paso.contrato->Activar(true);
        m_pSeleccionado = nullptr;
        // Keeps the scroll position, which Actualizar lowers if the list has become too short for
        // it.
        Actualizar(m_nPrimera);
        break;
    case PASO_VOLVER: Actualizar(0); break;
    case PASO_FIN: ElegirLado(0); break;
    }
    m_aPasos.pop_front();
    return !m_aPasos.empty();
}

void CPaginaVallas::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id != kTimerRelleno) {
        CPaginaEstadio::GFXEvTimer(id, cuenta);
        return;
    }
    if (!PasoRelleno())
        KillTimer(kTimerRelleno);
}

// Completes a filling at once: the pending activations are carried out and the steps that merely
// show them are dropped. Does nothing with an empty queue.
void CPaginaVallas::TerminarRelleno()
{
    if (m_aPasos.empty())
        return;
    const CListaVallas* v = Vallas();
    // The free boards are asked for again at each contract, so those activated earlier in this
    // loop are taken into account.
    for (const CPasoRelleno& paso : m_aPasos)
        if (paso.paso == PASO_ACTIVAR && v && !paso.contrato->m_bActivo &&
            static_cast<int>(paso.contrato->m_nPlazas) <= v->GetLibres(paso.lado))
            paso.contrato->Activar(true);
    m_aPasos.clear();
    m_pSeleccionado = nullptr;
    // The destructor also comes through here, so the timer and the controls are touched just while
    // the window exists.
    if (IsCreated()) {
        KillTimer(kTimerRelleno);
        ElegirLado(0);
    }
}

void CPaginaVallas::CambiarModo()
{
    CHumanoEquipoClub* oficina = m_pEquipo ? OficinaClub(*m_pEquipo) : nullptr;
    if (!oficina)
        return;
    // Flipped before TextosModo, which reads it. Turning the mode on also fills the sides at once;
    // turning it off changes just the flag and the button.
    oficina->m_bVallasAutomaticas = oficina->m_bVallasAutomaticas ? 0 : 1;
    TextosModo();
    if (oficina->m_bVallasAutomaticas)
        Rellenar();
}

void CPaginaVallas::CambiarVista()
{
    // The button names the view a click leads to, so its texts are chosen after the flip. The
    // selection goes too, as it belongs to the list being left.
    m_bCompradas = !m_bCompradas;
    m_pSeleccionado = nullptr;
    BotonVista().SetText(m_bCompradas ? tx_klbwinestvallas::TX_PORCOMPRAR : tx_klbwinestvallas::TX_COMPRADAS);
    BotonVista().SetToolTipText(m_bCompradas ? TooltipVerOfertas() : TooltipVerCompradas());
    Actualizar(0);
}

void CPaginaVallas::Desplazar()
{
    // The position is read before Actualizar closes the bar and creates it again there.
    if (m_Scroll.IsCreated())
        Actualizar(m_Scroll.GetPos());
}

void CPaginaVallas::PaintWindow(CGFXDrawContext& dc)
{
    using namespace tx_klbwinestvallas;
    CPaginaEstadio::PaintWindow(dc);
    char texto[256];
    // The list's heading: the offers received for the side, or its contracts in force once the view
    // shows those (it said "offers received" over the bought boards).
    std::snprintf(texto, sizeof texto, m_bCompradas ? TX_CONTRATOSZONA : TX_OFERTASRECIBIDAS, *kLadosMayusculas[m_nLado]);
    dc.SetFont("helneb9");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(14, 278, 264, 290), texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The chosen side's free and sold boards, each count after its name and left of the east
    // side's button.
    const CListaVallas* lista = Vallas();
    const struct {
        const char* nombre;
        int y, cuantas;
    } cuentas[2] = {{TX_VALLASLIBRES, 235, lista ? lista->GetLibres(m_nLado) : 0},
                    {TX_VALLASVENDIDAS, 256, lista ? lista->PlazasOcupadas(m_nLado) : 0}};
    for (const auto& c : cuentas) {
        // The names have 96 pixels, from 14 to 110, and their length depends on the language, so
        // each picks its own font.
        dc.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10", "helncr9"}, c.nombre,
                                    kXCuentas - 2 - kXNombres));
        dc.Text(CRectangulo(kXNombres, c.y, kXCuentas - 2, c.y + 15), c.nombre, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        std::snprintf(texto, sizeof texto, "%d", c.cuantas);
        // Set again because the name may have used a smaller face. It also stays in force for the
        // column headings after the loop.
        dc.SetFont("helncb12");
        dc.Text(CRectangulo(kXCuentas, c.y, kXFinCuentas, c.y + 15), texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
    }
    const struct {
        const char* texto;
        int x, ancho;
    } columnas[4] = {{TX_MARCA, 26, 120}, {TX_VA, 150, 20}, {tx_MIXED::TX_PA, 173, 20}, {tx_MIXED::TX_OFERTA, 196, 66}};
    for (const auto& c : columnas)
        dc.Text(CRectangulo(c.x, 298, c.x + c.ancho, 312), c.texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The ground's plan: the pitch with its halfway line, and each side's board places along it.
    dc.FillRect(kCampo, CColor(40, 120, 56));
    dc.Frame(kCampo, CColor(235, 235, 235));
    const int medio = (kCampo.left + kCampo.right) / 2;
    dc.Line(medio, kCampo.top, medio, kCampo.bottom - 1, CColor(235, 235, 235));
    const CListaVallas* v = Vallas();
    for (int lado = 0; lado < CListaVallas::kNumLados; ++lado) {
        const CGFXSurface& valla = (lado == 1 || lado == 3) ? m_Valla1 : m_Valla2;
        const int vendidas = v ? v->PlazasOcupadas(lado) : 0;
        // Sold boards fill the places from k = 0: with 3 sold, places 0 to 2 get the picture, or a
        // yellow block if it is missing, and the others an empty frame.
        for (int k = 0; k < CListaVallas::Capacidad(lado); ++k) {
            const CRectangulo rc = PlazaValla(lado, k);
            if (k >= vendidas)
                dc.Frame(rc, CColor(235, 235, 235));
            else if (!valla.IsEmpty())
                dc.DrawBitmap(valla, rc.left, rc.top);
            else
                dc.FillRect(rc, CColor(255, 220, 60));
        }
    }
}

// The pitch between the side buttons: west (74..104) above, east (232..262) below, south
// (34..64) left and north (252..282) right.
const CRectangulo CPaginaVallas::kCampo(96, 126, 221, 211);

CRectangulo CPaginaVallas::PlazaValla(int lado, int k)
{
    // The east and west boards lie along a row (8 x 5, as their picture), the north and south
    // ones along a column (5 x 8), one pixel apart and centred on the pitch.
    constexpr int kLargo = 8, kAncho = 5, kPaso = kLargo + 1;
    const int n = CListaVallas::Capacidad(lado);
    const int medioX = (kCampo.left + kCampo.right) / 2, medioY = (kCampo.top + kCampo.bottom) / 2;
    if (lado == 1 || lado == 3) {
        // A row of n boards measures n * 9 - 1 pixels, as the last has no gap after it. If n were
        // 10, that is 89: half is 44, so from the middle at 158 the first board starts at 114 and
        // the last ends at 203.
        const int x = medioX - (n * kPaso - 1) / 2 + kPaso * k;
        // Four pixels separate the boards from the pitch. Above it the board's own depth is taken
        // off as well, giving 126 - 4 - 5 = 117; below, 211 + 4 = 215.
        const int y = lado == 3 ? kCampo.top - 4 - kAncho : kCampo.bottom + 4;
        return CRectangulo(x, y, x + kLargo, y + kAncho);
    }
    const int y = medioY - (n * kPaso - 1) / 2 + kPaso * k;
    const int x = lado == 2 ? kCampo.left - 4 - kAncho : kCampo.right + 4;
    return CRectangulo(x, y, x + kAncho, y + kLargo);
}
