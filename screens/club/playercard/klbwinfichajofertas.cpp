// The player card's offers page: the entries, their detail with the answer buttons, and the legend
// of the condition icons.
#include "screens/club/playercard/klbwinfichajofertas.h"

#include <algorithm>
#include <cstdio>

#include "app/graficosglobales.h"
#include "club/ofertas.h"
#include "core/contexto.h"
#include "core/contrato.h"
#include "core/dinero.h"
#include "core/textodinero.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/peticioncesion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "screens/club/playercard/klbwinfichajfisio.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj_ofertas.h"

namespace {

// Presents the offers held in a player as a page that shows one entry at a time. CPaginaOfertas
// counts the entries, turns an index into an offer or the loan request, and decides whether the
// club may answer it. It then hands pointers to CDetalleOferta, which drops its previous controls
// and builds those the new entry needs. Neither class copies the offers, so the player must
// outlive what is shown. Painting goes back to the same pointers for the background, shield and
// condition icons, and the answer buttons take their state from the flags stored in the offer or
// request.
const CColor kBlancoOfertas(255, 255, 255);
const CColor kColorClubOfertas(51, 51, 102);
const CColor kColorBotonOfertas(200, 220, 240);
const CColor kColorBotonEncima(255, 255, 0);
const CColor kFondoDetalle(120, 148, 192);
// The offering club's shield at the entry's top left corner; the figures' columns start right of it.
const CPunto kEscudoDetalle(10, 6);
constexpr int kXColumnasDetalle = 40;
// The captions under the shield start right of the page's scroll bar (x 2 to 18 of the entry), which
// stands there when the player has more than one entry; each in the largest font that fits its box.
constexpr int kXIzquierdaDetalle = 21;
// Measures with the same box width the caller gives its label, trying the fonts from largest to
// smallest; pass a width that matches the label's or the choice means nothing.
const char* FuenteQueCabeDetalle(const char* texto, int ancho)
{
    return GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10"}, texto, ancho);
}
// The step is fixed per condition, not per icon drawn, so a condition keeps its place whichever
// others are present: the first icon sits at x 102 and the eleventh at 102 + 23 * 10 = 332.
constexpr int kXIconos = 102, kYIconos = 51, kPasoIconos = 23;
constexpr int kPaginaAncho = 634, kPaginaAlto = 198;
const CPunto kMarcos[CPaginaOfertas::kNumMarcos] = {{2, 4}, {3, 4}, {3, 24}, {3, 173}, {3, 194}, {396, 4}};

// An id that matches no club gives an empty name, so the label is still created, only blank.
const char* NombreClubOfertas(uint32_t id)
{
    const CEquipo* e = ClubPorId(id);
    return e ? e->GetNombre() : "";
}

// Both arrays must hold kNumIconos surfaces. File numbers start at 1 while the arrays and
// condition bits start at 0, so bit 0 goes with icono_1. The detail and the page each load their
// own set.
void CargarIconos(CGFXSurface* iconos, CGFXSurface* alfas)
{
    const int prof = GFXGetDepth();
    char ruta[96];
    for (int k = 0; k < CDetalleOferta::kNumIconos; ++k) {
        std::snprintf(ruta, sizeof ruta, "Graficos\\FICHAJ\\iconos\\icono_%d.bmp", k + 1);
        iconos[k].Create(ruta, 0, -1, prof);
        std::snprintf(ruta, sizeof ruta, "Graficos\\FICHAJ\\iconos\\icono_%d_alpha.bmp", k + 1);
        alfas[k].CreateAlpha(ruta);
    }
}

}  // namespace

// ---- detail -----------------------------------------------------------------------------------

CDetalleOferta::~CDetalleOferta()
{
    Close();
}

// Packs the conditions into one mask whose bit order is also the icon order. A term with bit 0 of
// m_nClausulas set and a goal bonus gives bits 0 and 6, that is 0x41, and PaintWindow draws those
// icons at x 102 and 240.
uint32_t CDetalleOferta::IconosTerminos(const COfertaJugador& t)
{
    // Bits above the fifth are cut off here because positions 5 to 10 are reused below for the
    // renewal matches and the bonuses; a stray high bit would otherwise light a wrong icon.
    uint32_t iconos = t.m_nClausulas & 0x1Fu;
    // The order of this array fixes the bits: the goal bonus is bit 6 and the objective bonus bit
    // 10, the last one that kNumIconos covers.
    const float primas[] = {t.m_fPrimaGol, t.m_fPrimaCopa, t.m_fPrimaEuropa, t.m_fPrimaTitulo, t.m_fPrimaObjetivo};
    if (t.m_nPartidosRenovacion != 0)
        iconos |= 1u << 5;
    for (int k = 0; k < 5; ++k)
        if (primas[k] != 0.0f)
            iconos |= 1u << (6 + k);
    return iconos;
}

// Loads images only once the window exists, and returns Create's result, 0 meaning failure. The
// entry stays blank until one of the Mostrar methods is called.
int CDetalleOferta::Crear(CRORIridow* padre, const CRectangulo& rc)
{
    const int r = Create(padre, rc, "", 0x800, 0);
    if (!r)
        return r;
    m_Bot.Cargar("Graficos\\botones\\General\\bot02");
    CargarIconos(m_aIconos, m_aIconosAlfa);
    SetFont("helncb12", false);
    return r;
}

// Closes every control an entry may have, whether or not the last one used it, so a label from a
// richer offer cannot stay behind under a simpler one. A control added to the class has to be
// added here too.
void CDetalleOferta::CerrarControles()
{
    for (CGFXStaticControl* c : {&m_EtClub, &m_Club, &m_EtClausula, &m_Clausula, &m_EtSueldo, &m_Sueldo, &m_EtAnos,
                                 &m_Anos, &m_EtClausulas, &m_EtImporte, &m_Importe, &m_EtCesion, &m_Pagada})
        c->Close();
    for (int i = 0; i < 2; ++i) {
        m_aCambio[i].Close();
        m_aMediaCambio[i].Close();
        m_aDemarcCambio[i].Close();
    }
    m_Aceptar.Close();
    m_Rechazar.Close();
}

// The controls go before the window that is their parent, and the borrowed pointers are cleared
// without deleting anything, since the offers belong to the player.
void CDetalleOferta::Close()
{
    CerrarControles();
    m_pTerminos = nullptr;
    m_pOferta = nullptr;
    m_pCesion = nullptr;
    CRORIridow::Close();
}

// Takes left, top and right edges; the height is fixed at 14 pixels. A null text becomes an empty
// one. Callers that need a smaller face set it after this call, because the default font is
// applied here.
void CDetalleOferta::Etiqueta(CGFXStaticControl& c, int x0, int y0, int x1, const char* texto, const CColor& color)
{
    c.Create(this, CRectangulo(x0, y0, x1, y0 + 14), texto ? texto : "", 0x800, 0, color);
    c.SetFont("helncb12", false);
}

// The ids are parameters because the same two button members serve club offers and loan requests,
// and the id is what tells the click handler which of them was answered.
void CDetalleOferta::CrearBotones(uint32_t idAceptar, uint32_t idRechazar, int xAceptar, int xRechazar, int y)
{
    const CTamano tam = TamanoDe(m_Bot.m_Off, CTamano(90, 22));
    const struct {
        CBotonImagen* boton;
        int x;
        const char* texto;
        uint32_t id, estilo;
    } botones[] = {
        {&m_Aceptar, xAceptar, tx_MIXED::TX_ACEPTAR, idAceptar, 0x230800},
        {&m_Rechazar, xRechazar, tx_klbwinfichaj_ofertas::TX_RECHAZAR, idRechazar, 0x220800},
    };
    for (const auto& b : botones) {
        b.boton->Crear(this, CRectangulo(CPunto(b.x, y), tam), b.texto, b.estilo, b.id, kColorBotonOfertas,
                       kColorBotonEncima);
        m_Bot.Poner(*b.boton, true);
    }
}

// Reads the flags again on each call, so it can be used after an answer is recorded without
// rebuilding the entry. With no buttons it does nothing. Unanswered leaves both unchecked; the
// accepted flag counts only together with the answered one, so at most one button is checked.
void CDetalleOferta::MarcarRespuesta()
{
    if (!m_Aceptar.IsCreated() || !m_Rechazar.IsCreated())
        return;
    bool contestada = false, aceptada = false;
    if (m_pOferta) {
        contestada = (m_pOferta->m_nFlags & estado_oferta::kRespondida) != 0;
        aceptada = (m_pOferta->m_nFlags & estado_oferta::kAceptada) != 0;
    } else if (m_pCesion) {
        contestada = (m_pCesion->m_nFlags & CPeticionCesion::kContestada) != 0;
        aceptada = (m_pCesion->m_nFlags & CPeticionCesion::kAceptada) != 0;
    }
    m_Aceptar.SetCheck(contestada && aceptada ? 1 : 0);
    m_Rechazar.SetCheck(contestada && !aceptada ? 1 : 0);
}

// Starting point for every entry: both Mostrar methods call it first, which also guarantees that
// an offer and a loan request are never held at once. The grid is released because only an entry
// with terms loads it.
void CDetalleOferta::Vaciar()
{
    CerrarControles();
    m_pTerminos = nullptr;
    m_pOferta = nullptr;
    m_pCesion = nullptr;
    m_Rejilla.Destroy();
    Invalidate();
}

// Either pointer may be null, and each half of the entry is built only from the one that exists.
// The answer buttons win over the paid notice if both flags are given, and neither appears without
// a club offer.
void CDetalleOferta::MostrarOferta(const COfertaJugador* terminos, const COfertaClub* oferta, bool responder,
                                   bool pagada)
{
    Vaciar();
    m_pTerminos = terminos;
    m_pOferta = oferta;
    // The offer pointer is stored before this point because MarcarRespuesta reads the answer
    // through it.
    if (responder && oferta) {
        CrearBotones(kIdAceptarOferta, kIdRechazarOferta, 35, 135, 113);
        MarcarRespuesta();
    } else if (pagada && oferta) {
        Etiqueta(m_Pagada, 35, 117, 225, tx_klbwinfichaj_ofertas::TX_CLAUSULAPAGADA, kColorClubOfertas);
    }
    char buf[kTamTexto];
    // The amounts in their labels' face and one money form, the longest in which each fits its label
    // (a clause bare beside a wage with its unit read as two kinds of figure); each as it was set,
    // without the digits its single precision adds (1.313.000.000, not 1.312.999.936).
    const CGFXFontInfo* cifras = GFXGetFontInfo("helncb12");
    // All amounts are added before any is formatted, since the common form depends on the whole
    // set. Each width repeats that of the label the amount goes into: 100 for the clause, 110 for
    // the wage and 138 - 21 = 117 for the fee. Change a label and its width here together.
    CColumnaDinero columna(cifras);
    if (terminos) {
        if (terminos->m_nClausulas & CContrato::kClausulaFijada)
            columna.Anadir(terminos->m_fClausula, 100);
        columna.Anadir(terminos->m_fSueldo, 110);
    }
    if (oferta)
        columna.Anadir(oferta->m_fImporte, 138 - kXIzquierdaDetalle);
    // The width argument is not used in formatting; the fit was settled by the widths given to
    // Anadir. The text is written through buf, which the years and averages use as well, so each
    // value goes to its label before the next is formatted.
    auto dinero = [&](float pesetas, int) { return columna.Texto(buf, pesetas); };
    if (terminos) {
        Etiqueta(m_EtClub, 40, 4, 100, tx_MIXED::TX_EQUIPO, kBlancoOfertas);
        Etiqueta(m_Club, 100, 4, 390, NombreClubOfertas(terminos->m_nEquipo), kColorClubOfertas);
        // A release clause takes the first column and moves wage and years right. The columns start
        // right of the club's shield, which reaches down past their captions.
        int x = kXColumnasDetalle;
        // With a clause the columns start at x 40, 150 and 270; without one the wage starts at 40
        // and the years at 160.
        if (terminos->m_nClausulas & CContrato::kClausulaFijada) {
            Etiqueta(m_EtClausula, x, 22, x + 100, tx_MIXED::TX_CLAUSULA, kBlancoOfertas);
            Etiqueta(m_Clausula, x, 34, x + 100, dinero(terminos->m_fClausula, 100), kColorClubOfertas);
            x += 110;
        }
        Etiqueta(m_EtSueldo, x, 22, x + 110, tx_MIXED::TX_FICHAANUAL, kBlancoOfertas);
        Etiqueta(m_Sueldo, x, 34, x + 110, dinero(terminos->m_fSueldo, 110), kColorClubOfertas);
        x += 120;
        std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(terminos->m_nAnos));
        Etiqueta(m_EtAnos, x, 22, x + 60, tx_MIXED::TX_ANOS, kBlancoOfertas);
        Etiqueta(m_Anos, x, 34, x + 60, buf, kColorClubOfertas);
        Etiqueta(m_EtClausulas, kXIzquierdaDetalle, 52, 100, tx_klbwinfichaj_ofertas::TX_CLAUSULAS, kBlancoOfertas);
        m_EtClausulas.SetFont(FuenteQueCabeDetalle(tx_klbwinfichaj_ofertas::TX_CLAUSULAS, 100 - kXIzquierdaDetalle),
                              false);
    }
    if (oferta) {
        Etiqueta(m_EtImporte, kXIzquierdaDetalle, 76, 138, tx_klbwinfichaj_ofertas::TX_OFERTAALCLUB, kBlancoOfertas);
        m_EtImporte.SetFont(FuenteQueCabeDetalle(tx_klbwinfichaj_ofertas::TX_OFERTAALCLUB, 138 - kXIzquierdaDetalle),
                            false);
        Etiqueta(m_Importe, kXIzquierdaDetalle, 90, 138, dinero(oferta->m_fImporte, 138 - kXIzquierdaDetalle),
                 kColorClubOfertas);
        CListaJugadores* jugadores = CContextoJuego::m_pListaJugadores;
        const uint32_t cambio[2] = {oferta->m_nJugador1, oferta->m_nJugador2};
        // i picks the player and his controls, fila the row on screen. If the first exchange
        // player is missing, the second still uses the controls at index 1 but moves up to y 76,
        // leaving no gap.
        for (int i = 0, fila = 0; i < 2; ++i) {
            const CJugador* j = jugadores && cambio[i] ? jugadores->GetJugador(cambio[i]) : nullptr;
            if (!j)
                continue;
            const int y = 76 + 14 * fila++;
            std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(j->MediaBasicas()));
            Etiqueta(m_aCambio[i], 140, y, 290, j->GetNombre(), kColorClubOfertas);
            Etiqueta(m_aMediaCambio[i], 292, y, 320, buf, kColorClubOfertas);
            // A position code of 4 or more falls back to the first text instead of reading past
            // the four entries.
            Etiqueta(m_aDemarcCambio[i], 322, y, 360, tx_MIXED::TX_DEMARC1[j->m_nDemarcacion < 4 ? j->m_nDemarcacion : 0],
                     kColorClubOfertas);
        }
    }
    if (terminos)
        m_Rejilla.Create("Graficos\\FICHAJ\\rejilla.bmp", 0, -1, GFXGetDepth());
    Invalidate();
}

// A null request leaves the entry empty. The pointer is stored before the buttons are marked, as
// MarcarRespuesta takes the answer from it.
void CDetalleOferta::MostrarCesion(const CPeticionCesion* peticion, bool responder)
{
    Vaciar();
    m_pCesion = peticion;
    if (!peticion)
        return;
    Etiqueta(m_EtClub, 40, 4, 100, tx_MIXED::TX_EQUIPO, kBlancoOfertas);
    Etiqueta(m_Club, 100, 4, 390, NombreClubOfertas(peticion->GetEquipo()), kColorClubOfertas);
    Etiqueta(m_EtCesion, 40, 26, 390, tx_klbwinfichaj_ofertas::TX_OFERTADECESION, kBlancoOfertas);
    if (responder) {
        CrearBotones(kIdAceptarCesion, kIdRechazarCesion, 115, 215, 50);
        MarcarRespuesta();
    }
    Invalidate();
}

// Draws from the back forwards: background, shield, grid, then icons, so the icons lie on the
// grid. A loan request has no terms and stops after the shield.
void CDetalleOferta::PaintWindow(CGFXDrawContext& dc)
{
    // A middle tone under the entry: the white captions and the dark values both read on it.
    if (m_pTerminos || m_pCesion)
        dc.FillRect(CliRect(), kFondoDetalle);
    // With nothing shown the id is 0, and the shield is drawn only if a club is found and has a
    // picture.
    const uint32_t club = m_pTerminos ? m_pTerminos->m_nEquipo : m_pCesion ? m_pCesion->GetEquipo() : 0;
    if (CEquipo* e = ClubPorId(club))
        if (CGFXSurface* escudo = e->GetEscudoNano(); escudo && !escudo->IsEmpty())
            dc.DrawBitmap(*escudo, kEscudoDetalle.x, kEscudoDetalle.y);
    if (!m_pTerminos)
        return;
    if (!m_Rejilla.IsEmpty())
        dc.DrawBitmap(m_Rejilla, 101, 49);
    const uint32_t iconos = IconosTerminos(*m_pTerminos);
    for (int k = 0; k < kNumIconos; ++k)
        if (iconos & (1u << k))
            DibujarConMascara(dc, m_aIconos[k], m_aIconosAlfa[k], kXIconos + kPasoIconos * k, kYIconos);
}

// ---- page -------------------------------------------------------------------------------------

CPaginaOfertas::~CPaginaOfertas()
{
    Close();
}

// The offer is tested for null first because the last line reads its amount. With a fixed clause
// of 500, a bid of 400 can be answered, but one of exactly 500 cannot, as the comparison is
// strict. The clause comes from the player's current contract, not from the terms offered.
bool CPaginaOfertas::PuedeResponder(const CJugador& jugador, const COfertaJugador& terminos, const COfertaClub* oferta,
                                    uint32_t idClub)
{
    if (!oferta || jugador.m_Contrato.m_nEquipo != idClub || terminos.m_nEquipo == idClub)
        return false;
    if (!(terminos.m_nEstado & estado_oferta::kConsentimiento))
        return false;
    const bool clausula = (jugador.m_Contrato.m_nFlags & CContrato::kClausulaFijada) != 0;
    return !clausula || jugador.m_Contrato.m_fClausula > oferta->m_fImporte;
}

// A null player still leaves a created, empty page and returns success. The detail has to be
// created before the first MostrarOferta, which ignores calls until it exists.
int CPaginaOfertas::Crear(CRORIridow* ficha, CJugador* jugador, uint32_t idClub)
{
    const int r = Create(ficha, CRectangulo(6, 352, 6 + kPaginaAncho, 352 + kPaginaAlto), "", 0x800, 0);
    if (!r || !jugador)
        return r;
    m_pJugador = jugador;
    m_nClub = idClub;
    m_nMostrada = -1;
    // The loan request counts as one entry after the offers: two offers and a request make 3
    // entries, with the request at index 2.
    m_nEntradas = jugador->m_aOfertasJugador.GetNum() + (jugador->m_PeticionCesion.Existe() ? 1 : 0);
    CargarIconos(m_aIconos, m_aIconosAlfa);
    const int prof = GFXGetDepth();
    char ruta[64];
    for (int k = 0; k < kNumMarcos; ++k) {
        std::snprintf(ruta, sizeof ruta, "Graficos\\FICHAJ\\marco_%d.bmp", k + 1);
        m_aMarcos[k].Create(ruta, 0, -1, prof);
    }
    SetFont("helncb12", false);
    m_Detalle.Crear(this, CRectangulo(4, 26, 397, 174));
    // With a single entry there is no bar at all, which is why MostrarSegunScroll checks that it
    // was created before asking its position.
    if (m_nEntradas > 1) {
        m_Scroll.Crear(this, CRectangulo(6, 70, 22, 170), kIdScroll);
        m_Scroll.SetRangeStep(m_nEntradas, 1, 1, 1, true);
    }
    MostrarOferta(0);
    return r;
}

void CPaginaOfertas::Close()
{
    m_Scroll.Close();
    m_Detalle.Close();
    m_pJugador = nullptr;
    m_nEntradas = 0;
    m_nMostrada = -1;
    CRORIridow::Close();
}

// Call it again after the player's offers change, since the detail keeps addresses into them. An
// index outside the entries, or 0 when there are none, empties the detail and sets m_nMostrada to
// -1.
void CPaginaOfertas::MostrarOferta(int i)
{
    if (!m_pJugador || !m_Detalle.IsCreated())
        return;
    CJugador& j = *m_pJugador;
    const int ofertas = j.m_aOfertasJugador.GetNum();
    m_nMostrada = i;
    if (i >= 0 && i < ofertas) {
        COfertaJugador& t = j.m_aOfertasJugador[i];
        COfertaClub* oferta = j.BuscarOfertaClub(t.m_nEquipo);
        // A fee that pays his binding clause leaves the club nothing to answer: the page says it is paid.
        const bool pagada = oferta && j.m_Contrato.m_nEquipo == m_nClub && t.m_nEquipo != m_nClub &&
                            (t.m_nEstado & estado_oferta::kConsentimiento) && j.PagaClausula(oferta->m_fImporte);
        m_Detalle.MostrarOferta(&t, oferta, PuedeResponder(j, t, oferta, m_nClub), pagada);
    } else if (i == ofertas && j.m_PeticionCesion.Existe()) {
        // A loan request needs only that the club holds the contract; no amount or clause is
        // compared.
        m_Detalle.MostrarCesion(&j.m_PeticionCesion, j.m_Contrato.m_nEquipo == m_nClub);
    } else {
        m_nMostrada = -1;
        m_Detalle.Vaciar();
    }
}

void CPaginaOfertas::MostrarSegunScroll()
{
    MostrarOferta(m_Scroll.IsCreated() ? m_Scroll.GetPos() : 0);
}

void CPaginaOfertas::PaintWindow(CGFXDrawContext& dc)
{
    for (int k = 0; k < kNumMarcos; ++k)
        if (!m_aMarcos[k].IsEmpty())
            dc.DrawBitmap(m_aMarcos[k], kMarcos[k].x, kMarcos[k].y);
    dc.SetFont("helncb12");
    dc.SetColorFG(kBlancoOfertas);
    // The legend lists all the conditions, whatever the shown offer carries. Eleven rows of 17
    // pixels from y 8 end at 195, inside the page's height of 198.
    for (int k = 0; k < CDetalleOferta::kNumIconos; ++k) {
        DibujarConMascara(dc, m_aIconos[k], m_aIconosAlfa[k], 410, 8 + 17 * k);
        // Up to the page's right edge, in a narrower face where a language's clause runs longer.
        const char* texto = tx_klbwinfichaj_ofertas::TX_ICONO_DESCRIPCION[k];
        // The page is created 634 wide, so the limit is 633 and a description has 633 - 435 = 198
        // pixels.
        const int derecha = std::min(655, Width() - 1);
        dc.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10", "helncr9"}, texto, derecha - 435));
        dc.Text(CRectangulo(435, 8 + 17 * k, derecha, 25 + 17 * k), texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    }
}
