// The player card's contract page: the renewal and signing panels, their check boxes and the terms
// they start from.
#include "screens/club/playercard/klbwinfichajcontrato.h"

#include <cstdio>

#include "club/cajaequipo.h"
#include "club/humanoequipoclub.h"
#include "competitions/competicion.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/contrato.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "core/textodinero.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj_datosp.h"
#include "texts/tx_klbwinfichaj_renovar.h"

namespace {

// Terms and offers hold full amounts, while the number boxes are filled in whole millions.
// Millones divides by this, and it is also the lowest fee, wage and clause a panel starts from
// when asked for minimum terms.
constexpr float kMillonContrato = 1000000.0f;
constexpr uint32_t kPrimerEquipoSinClub = 9950;  // ids from here on are no club to pay
// Compared with the player's m_nDemarcacion to decide whether the scoring bonus can be ticked.
constexpr int kDelanteroContrato = 3;
const CColor kColorEtiquetaContrato(204, 236, 255);
const CColor kColorValorContrato(255, 255, 255);
const CColor kColorGrisContrato(128, 128, 128);
const CColor kColorDineroContrato(255, 223, 0);
const CColor kColorFondoContrato(24, 44, 78);
// Narrow enough for the longest captions beside their controls.
constexpr const char* kFuenteContrato = "helncb10";
// The clear pixels a check box's caption keeps before the box's right edge.
constexpr int kHuecoCasilla = 6;
// The money boxes' face: the clause's, the wage's and the fee's alike.
constexpr const char* kFuenteDinero = "helcb11";
// The number controls' ids (the panel's own; the card never routes them).
constexpr uint32_t kIdNumeroClausula = 8100, kIdNumeroSueldo = 8101, kIdNumeroPrima0 = 8102, kIdNumeroImporte = 8110;

// Whole millions of an amount: truncated, or rounded to the nearest.
int32_t Millones(float importe, bool redondear)
{
    // With 2,600,000 truncation gives 2 and rounding gives 3, since 2.6 + 0.5 is cut to 3;
    // 2,400,000 gives 2 either way. A negative result becomes 0.
    const double m = static_cast<double>(importe) / kMillonContrato + (redondear ? 0.5 : 0.0);
    return m < 0.0 ? 0 : static_cast<int32_t>(m);
}

// The value is given in the box's own unit: millions when millones is set, a plain count
// otherwise. This helper does not raise a value below minimo, so callers that need at least 1
// raise it before the call.
void CrearNumero(CControlNumero& n, CRORIridow* padre, int x, int y, uint32_t id, int32_t valor, int32_t minimo,
                 int32_t maximo, bool millones)
{
    n.Crear(padre, x, y, 0, "", 0x800, id, kColorValorContrato);
    // SetData takes an unsigned number, so a negative value is turned into 0 before the cast
    // instead of wrapping to a huge one.
    n.SetData(static_cast<uint32_t>(valor < 0 ? 0 : valor));
    n.PonerValor(maximo, minimo, 1.0f);
    n.Texto().PonerModo(millones ? CControlTexto::kMillonesCorto : 0);
}

// The arrow is 29 pixels wide, and the rows in CrearTerminos count on that: their text field
// starts 29 pixels after the left arrow and ends where the right one begins.
void CrearFlecha(CBotonImagen& b, CRORIridow* padre, int x, int y, uint32_t id, bool derecha)
{
    b.Crear(padre, CRectangulo(x, y, x + 29, y + 23), derecha ? ">" : "<", 0x800, id, kColorValorContrato,
            CColor(255, 255, 0));
}

}  // namespace

// ---- the check box ------------------------------------------------------------------------------

int CCasillaContrato::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t id,
                            CGFXSurface* cruz, CGFXSurface* cruzAlfa)
{
    const int r = Create(padre, rc, texto, 0x800, id, kColorEtiquetaContrato, CColor::Ninguno());
    if (!r)
        return r;
    SetFont(kFuenteContrato, false);
    // The cross goes into image slot 2, the slot PaintWindow reads. An empty cross is not set, and
    // the box then shows a plain red square when ticked; an empty mask is passed as null and the
    // cross is drawn without blending.
    if (cruz && !cruz->IsEmpty())
        SetImage(cruz, cruzAlfa && !cruzAlfa->IsEmpty() ? cruzAlfa : nullptr, 2);
    return r;
}

// The tick is flipped before the click is passed on, so code that runs from the click and reads
// GetCheck, as CambiarPrima does, finds the new state.
void CCasillaContrato::Clicked()
{
    SetCheck(GetCheck() ? 0 : 1);
    CGFXButtonControl::Clicked();
}

void CCasillaContrato::PaintWindow(CGFXDrawContext& dc)
{
    const int alto = CliRect().Height();
    // Centres the 11-pixel box in the row. A bonus row 26 pixels high gives y0 = 7; a 12-pixel
    // release row gives 0, as does a row too low for the box.
    const int y0 = alto > 11 ? (alto - 11) / 2 : 0;
    // Two fills make the box: a light 11 by 11 square, then a dark 9 by 9 one inside it, which
    // leaves a one-pixel frame. The cross starts inside that frame.
    dc.FillRect(CRectangulo(0, y0, 11, y0 + 11), CColor(230, 236, 245));
    dc.FillRect(CRectangulo(1, y0 + 1, 10, y0 + 10), CColor(40, 60, 95));
    if (GetCheck()) {
        if (const CGFXSurface* cruz = GetImage(2)) {
            if (const CGFXSurface* m = GetImageMask(2))
                dc.DrawMix(*cruz, *m, 1, y0 + 1);
            else
                dc.DrawBitmap(*cruz, 1, y0 + 1);
        } else {
            dc.FillRect(CRectangulo(3, y0 + 3, 8, y0 + 8), CColor(220, 40, 40));
        }
    }
    dc.SetColorFG(IsEnabled() ? GetColorFG() : kColorGrisContrato);
    // Text and face are picked together at every paint, so the caption follows a changed text or
    // size without any stored state.
    const SRotulo rotulo = Rotulo();
    dc.SetFont(rotulo.szCara);
    dc.Text(CajaRotulo(), rotulo.sTexto.c_str(), GFX_TXT_IZQUIERDA);
}

// The caption stops short of the box's right edge: the bonus rows have their minus arrow just past it.
CRectangulo CCasillaContrato::CajaRotulo() const
{
    // Starts at 15 to clear the 11-pixel box. A bonus box 133 wide leaves 133 - 6 - 15 = 112
    // pixels for its caption, and a release row 240 wide leaves 219.
    return CRectangulo(15, 0, CliRect().Width() - kHuecoCasilla, CliRect().Height());
}

// Tries three layouts in order: the control's own face on one line, the same face on two lines,
// then the first narrower face that fits on one line. The text is returned by value because the
// two-line form is a new string with a line break in it.
CCasillaContrato::SRotulo CCasillaContrato::Rotulo() const
{
    const CRectangulo rc = CajaRotulo();
    const char* texto = GetText();
    const CGFXFontInfo* fuente = GetFont();
    const char* cara = fuente ? fuente->GetName() : "helncb12";
    if (!fuente)
        fuente = GFXGetFontInfo(cara);
    // The extra pixel is kept in every width test here, and the wrapping below is given one pixel
    // less for the same reason, so both agree on what fits.
    if (fuente->TextWidth(texto) + 1 <= rc.Width())
        return {texto, cara};
    // A long clause keeps the page's face on two lines where the row has room for them ("Prämie
    // internationaler Pokal" fitted one line only in the smallest face) ...
    if (rc.Height() >= 2 * fuente->GetLineSkip()) {
        const std::string lineas = GFXTextoEnLineas(texto, *fuente, rc.Width() - 1);
        const size_t salto = lineas.find('\n');
        // The wrapped text is accepted only with exactly one break, both halves within the width
        // and the whole within the row's height. A third line or an unbreakable long word falls
        // through to the narrower faces.
        if (salto != std::string::npos && lineas.find('\n', salto + 1) == std::string::npos &&
            fuente->TextWidth(lineas.substr(0, salto).c_str()) + 1 <= rc.Width() &&
            fuente->TextWidth(lineas.substr(salto + 1).c_str()) + 1 <= rc.Width() &&
            fuente->TextHeight(lineas.c_str()) <= rc.Height())
            return {lineas, cara};
    }
    // ... and takes a narrower face on one line where it has not, rather than losing its end.
    return {texto, GFXFuenteQueCabe({cara, "helncb11", "helncb10", "helncr10", "helncb9", "helncr9", "helncr8"},
                                    texto, rc.Width())};
}

// ---- the renewal panel ---------------------------------------------------------------------------

CPanelRenovacion::~CPanelRenovacion()
{
    Close();
}

// Closes the child controls first and the panel's own window last. The terms in m_Terminos are
// left as they are, so closing the panel does not discard them.
void CPanelRenovacion::Close()
{
    for (CGFXStaticControl* c : {&m_EtClausula, &m_EtSueldo, &m_EtAnos, &m_EtIncorporacion, &m_Anos, &m_Incorporacion})
        c->Close();
    m_Clausula.Close();
    m_Sueldo.Close();
    for (CBotonImagen* b : {&m_MasAnos, &m_MenosAnos, &m_AlFinal, &m_Inmediata, &m_Ofertar})
        b->Close();
    for (CCasillaContrato& c : m_aLibres)
        c.Close();
    for (int k = 0; k < kNumPrimas; ++k) {
        m_aPrimas[k].Close();
        m_aNumeros[k].Close();
    }
    CRORIridow::Close();
}

CCompeticion* CPanelRenovacion::Competicion() const
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    // Null without a competition list or a club, and callers have to allow for that.
    return l && m_pClub ? l->Buscar(static_cast<int32_t>(m_pClub->m_nCompeticion)) : nullptr;
}

// Works in a fixed order: the window, the starting terms, the limits on years, whether the
// incorporation can be chosen, and only then the controls. CrearTerminos reads m_Terminos and
// m_bIncorporacionFija, so both must be final before it runs. Returns 0 without a player or club,
// or when the window cannot be created.
int CPanelRenovacion::Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador, CEquipo* club,
                            bool minimos)
{
    if (!jugador || !club)
        return 0;
    const int r = Create(padre, rc, "", 0x800, 0);
    if (!r)
        return r;
    m_pJugador = jugador;
    m_pClub = club;
    const bool clausula = PaisConClausula(club->m_nPais);
    // The stored offer is looked up by the club's id and wins over minimos, which only matters
    // when there is no earlier offer.
    if (const COfertaJugador* previa = jugador->BuscarOfertaJugador(club->m_nId)) {
        // A negotiation is resumed where it was left.
        m_Terminos = *previa;
    } else if (minimos) {
        // The fixed-clause bit follows the club's country, whatever the terms held before. It
        // decides later whether the clause box is created and whether LeerTerminos reads it.
        m_Terminos.m_nClausulas = static_cast<uint8_t>(clausula ? m_Terminos.m_nClausulas | CContrato::kClausulaFijada
                                                                : m_Terminos.m_nClausulas & ~CContrato::kClausulaFijada);
        if (clausula)
            m_Terminos.m_fClausula = kMillonContrato;
        m_Terminos.m_fSueldo = kMillonContrato;
        m_Terminos.m_nAnos = 1;
        m_Terminos.m_nEstado |= kInmediata;
    } else {
        // Without an earlier offer or a request for minimum terms, the player's present contract
        // is the starting point, and it is then adapted to this club.
        m_Terminos.CopiarContrato(jugador->m_Contrato);
        m_Terminos.m_nClausulas = static_cast<uint8_t>(clausula ? m_Terminos.m_nClausulas | CContrato::kClausulaFijada
                                                                : m_Terminos.m_nClausulas & ~CContrato::kClausulaFijada);
        const bool retirada = !OpcionActiva(OPCION_ENVEJECER) && jugador->GetEdad() >= jugador->GetEdadRetirada();
        // A contract longer than kMaxAnos restarts at one year and is not cut to the maximum; a
        // player at retirement age, with the option off, also gets one year.
        if (m_Terminos.m_nAnos > kMaxAnos || retirada)
            m_Terminos.m_nAnos = 1;
        // A player under contract elsewhere with more than one year left starts as an immediate
        // move. One in his last year, or already at this club, starts with the new terms following
        // the present contract.
        if (jugador->GetAnosContrato() > 1 && jugador->m_Contrato.m_nEquipo != club->m_nId)
            m_Terminos.m_nEstado |= kInmediata;
        else
            m_Terminos.m_nEstado = static_cast<uint8_t>(m_Terminos.m_nEstado & ~kInmediata);
    }
    // Set after the branches so that the terms name the negotiating club whichever way they were
    // filled.
    m_Terminos.m_nEquipo = static_cast<uint16_t>(club->m_nId);
    if (m_Terminos.m_nAnos < 1)
        m_Terminos.m_nAnos = 1;
    // The branches for minimum terms and for a copied contract already end within the limit, so
    // this upper bound matters for a resumed offer.
    if (m_Terminos.m_nAnos > kMaxAnos)
        m_Terminos.m_nAnos = kMaxAnos;

    // Worked out again outside the branches because resumed and minimum terms need it too.
    const bool retirada = !OpcionActiva(OPCION_ENVEJECER) && jugador->GetEdad() >= jugador->GetEdadRetirada();
    // When this is set the choice is closed: the terms are forced to immediate, CrearTerminos
    // creates no arrows for it and Incorporacion ignores requests.
    m_bIncorporacionFija = retirada || (EsFichaje() && jugador->GetAnosContrato() > 1);
    if (m_bIncorporacionFija)
        m_Terminos.m_nEstado |= kInmediata;

    CargarConMascara(m_Cruz, m_CruzAlfa, "Graficos\\FICHAJ\\cruz");
    m_Bot.CargarSinMascaras("Graficos\\botones\\General\\bot");
    SetFont("helcb11", false);
    // A renewal rounds the clause and wage to the nearest million, a signing truncates them.
    CrearTerminos(!EsFichaje());

    const int ancho = rc.Width(), alto = rc.Height();
    const CTamano tam = TamanoDe(m_Bot.m_Off, CTamano(90, 22));
    m_Ofertar.Crear(this, CRectangulo(CPunto(ancho - tam.cx - 8, alto - tam.cy - 8), tam), tx_MIXED::TX_HACEROFERTA,
                    0x800, kIdOfertar, kColorValorContrato, CColor(255, 255, 0));
    m_Bot.Poner(m_Ofertar, true);
    // The OFFER button carries the kind of panel it belongs to: 1 for a signing, 0 for a renewal.
    m_Ofertar.SetData(EsFichaje() ? 1u : 0u);
    return r;
}

// Builds the controls from m_Terminos: clause, wage, years, incorporation and release conditions
// in the left column, the bonuses 240 pixels further right. redondear affects only the clause and
// the wage; bonuses are always truncated. LeerTerminos later takes the values back the other way.
void CPanelRenovacion::CrearTerminos(bool redondear)
{
    const int x0 = XTerminos();
    const int xValor = x0 + 116;
    // The group is filled again below, so pointers from an earlier build must not stay in it.
    m_aGrupoDinero.clear();
    auto etiqueta = [this](CGFXStaticControl& c, int x, int y, int ancho, const char* texto) {
        c.Create(this, CRectangulo(x, y, x + ancho, y + 12), texto, 0x800 | GFX_WS_TEXTO_IZQUIERDA, 0,
                 kColorEtiquetaContrato);
        c.SetFont(kFuenteContrato, false);
    };
    // Clause and wage.
    if (m_Terminos.m_nClausulas & CContrato::kClausulaFijada) {
        // Without the fixed-clause bit neither label nor box exists, which is why later code
        // checks m_Clausula.IsCreated().
        etiqueta(m_EtClausula, x0, 21, 114, tx_MIXED::TX_CLAUSULA);
        int32_t v = Millones(m_Terminos.m_fClausula, redondear);
        CrearNumero(m_Clausula, this, xValor, 14, kIdNumeroClausula, v < 1 ? 1 : v, 1, 100000, true);
    }
    etiqueta(m_EtSueldo, x0, 49, 114, tx_MIXED::TX_FICHAANUAL);
    const int32_t sueldo = Millones(m_Terminos.m_fSueldo, redondear);
    // A wage under a million would come out as 0, below the box's minimum, so it is shown as 1.
    CrearNumero(m_Sueldo, this, xValor, 42, kIdNumeroSueldo, sueldo < 1 ? 1 : sueldo, 1, 10000, true);
    // The clause and the wage in one face and one money form, fitted to their boxes.
    AgruparDinero(m_Clausula);
    AgruparDinero(m_Sueldo);
    // Years.
    etiqueta(m_EtAnos, x0, 77, 114, tx_klbwinfichaj_renovar::TX_ANOSDECONTRATO);
    CrearFlecha(m_MenosAnos, this, xValor, 70, kIdMenosAnos, false);
    m_Anos.Create(this, CRectangulo(xValor + 29, 75, xValor + 93, 89), "", 0x800, 0, kColorValorContrato);
    m_Anos.SetFont("helcb11", false);
    CrearFlecha(m_MasAnos, this, xValor + 93, 70, kIdMasAnos, true);
    MostrarAnos();
    // Incorporation.
    etiqueta(m_EtIncorporacion, x0, 98, 232, tx_klbwinfichaj_renovar::TX_INCORPORACION);
    if (!m_bIncorporacionFija) {
        CrearFlecha(m_Inmediata, this, x0, 110, kIdInmediata, false);
        CrearFlecha(m_AlFinal, this, x0 + 203, 110, kIdAlFinal, true);
    }
    m_Incorporacion.Create(this, CRectangulo(x0 + 29, 115, x0 + 203, 129), "", 0x800, 0, kColorValorContrato);
    m_Incorporacion.SetFont("helcb11", false);
    MostrarIncorporacion();
    // Release conditions.
    const char* libres[kNumLibres] = {tx_MIXED::TX_LIBERTAD, tx_MIXED::TX_CASACOCHE, tx_MIXED::TX_LIBRENO_PROMOCION,
                                      tx_MIXED::TX_LIBRENO_CLASSEURO, tx_MIXED::TX_LIBRE_OFERTAMEJOR};
    // Must stay in the same order as the captions above. The position is also the bit number in
    // m_nClausulas, both here and in LeerTerminos, so reordering would change what saved terms
    // mean.
    const uint32_t idsLibres[kNumLibres] = {kIdLibreDescenso, kIdCasaCoche, kIdLibreSinTitulo, kIdLibreSinEuropa,
                                            kIdLibreClubMayor};
    for (int i = 0; i < kNumLibres; ++i) {
        m_aLibres[i].Crear(this, CRectangulo(x0, 136 + 12 * i, x0 + 240, 148 + 12 * i), libres[i], idsLibres[i],
                           &m_Cruz, &m_CruzAlfa);
        // Bit i ticks box i: terms with the value 9 (binary 01001) tick the boxes at positions 0
        // and 3.
        m_aLibres[i].SetCheck((m_Terminos.m_nClausulas >> i) & 1, false);
    }
    // Bonuses: a box and its control each.
    const int x1 = x0 + 240;
    const char* primas[kNumPrimas] = {tx_klbwinfichaj_datosp::TEXTO_PARTIDOSPARARENOVACION,
                                      tx_klbwinfichaj_datosp::TEXTO_BONUS_PRIMAPORGOL,
                                      tx_MIXED::TX_BONUS_CDOMESTICA,
                                      tx_MIXED::TX_BONUS_CEUROPEA,
                                      tx_MIXED::TX_BONUS_PROMOCION,
                                      tx_MIXED::TX_BONUS_OBJETIVO};
    const uint32_t idsPrimas[kNumPrimas] = {kIdPartidos, kIdPrimaGol, kIdPrimaCopa, kIdPrimaEuropa, kIdPrimaTitulo,
                                            kIdPrimaObjetivo};
    // In the order of the captions and ids above. The first entry is a placeholder, because the
    // matches row holds a count and takes it from m_nPartidosRenovacion.
    const float importes[kNumPrimas] = {0.0f, m_Terminos.m_fPrimaGol, m_Terminos.m_fPrimaCopa,
                                        m_Terminos.m_fPrimaEuropa, m_Terminos.m_fPrimaTitulo,
                                        m_Terminos.m_fPrimaObjetivo};
    const bool europeo = EsPaisEuropeo(m_pClub->m_nPaisLiga);
    int fila = 0;
    for (int k = 0; k < kNumPrimas; ++k) {
        // The international cup row is left out for a club whose league is not in a European
        // country. fila does not advance, so the rows below close the gap: the promotion bonus
        // moves from y = 126 to y = 98.
        if (k == kPrimaEuropa && !europeo)
            continue;
        const int y = 14 + 28 * fila++;
        const int32_t valor = k == kPartidos ? m_Terminos.m_nPartidosRenovacion : Millones(importes[k], false);
        // The row's height: a caption too long for one line takes two beside its number.
        m_aPrimas[k].Crear(this, CRectangulo(x1, y + 1, x1 + 133, y + 27), primas[k], idsPrimas[k], &m_Cruz,
                           &m_CruzAlfa);
        CrearNumero(m_aNumeros[k], this, x1 + 134, y, kIdNumeroPrima0 + static_cast<uint32_t>(k), valor, 1,
                    50, k != kPartidos);
        const bool con = k == kPartidos ? m_Terminos.m_nPartidosRenovacion != 0 : importes[k] != 0.0f;
        m_aPrimas[k].SetCheck(con ? 1 : 0, false);
        // A number can be edited only while its box is ticked; CambiarPrima keeps the same rule
        // afterwards.
        m_aNumeros[k].Enable(con);
    }
    // Matches to renewal only on one-year terms without a count.
    if (m_Terminos.m_nPartidosRenovacion == 0 && m_Terminos.m_nAnos >= 2)
        m_aPrimas[kPartidos].Enable(false);
    // The scoring bonus is for forwards, or for terms that already hold one.
    if (m_Terminos.m_fPrimaGol == 0.0f && m_pJugador->m_nDemarcacion != kDelanteroContrato)
        m_aPrimas[kPrimaGol].Enable(false);
}

void CPanelRenovacion::AgruparDinero(CControlNumero& numero)
{
    // A club without a fixed clause has no clause box, and that one is left out of the group.
    if (!numero.IsCreated())
        return;
    numero.Texto().SetFont(kFuenteDinero, false);
    // The control is handed the address of the panel's list and then joins it, so each money box
    // added later works with the same group as the earlier ones.
    numero.Texto().AgruparDinero(&m_aGrupoDinero);
    m_aGrupoDinero.push_back(&numero.Texto());
}

void CPanelRenovacion::MostrarAnos()
{
    char texto[16];
    std::snprintf(texto, sizeof texto, "%u", static_cast<unsigned>(m_Terminos.m_nAnos));
    m_Anos.SetText(texto);
}

// Only the arrow that leads to the other state is enabled. Neither exists when the incorporation
// is fixed, hence the checks.
void CPanelRenovacion::MostrarIncorporacion()
{
    m_Incorporacion.SetText(Inmediata() ? tx_klbwinfichaj_renovar::TX_INMEDIATA
                                        : tx_klbwinfichaj_renovar::TX_ALFINALIZARELACTUAL);
    if (m_AlFinal.IsCreated())
        m_AlFinal.Enable(Inmediata());
    if (m_Inmediata.IsCreated())
        m_Inmediata.Enable(!Inmediata());
}

// The year count is written straight to m_Terminos, as LeerTerminos does not read it. Any step up
// leaves at least two years, so the matches bonus is cleared, unticked and locked.
void CPanelRenovacion::MasAnos()
{
    if (m_Terminos.m_nAnos >= kMaxAnos)
        return;
    ++m_Terminos.m_nAnos;
    MostrarAnos();
    // Longer terms renew themselves no more.
    m_Terminos.m_nPartidosRenovacion = 0;
    m_aPrimas[kPartidos].SetCheck(0);
    m_aPrimas[kPartidos].Enable(false);
    m_aNumeros[kPartidos].Texto().PonerValor(0.0);
    m_aNumeros[kPartidos].Enable(false);
}

void CPanelRenovacion::MenosAnos()
{
    if (m_Terminos.m_nAnos <= 1)
        return;
    --m_Terminos.m_nAnos;
    MostrarAnos();
    m_Terminos.m_nPartidosRenovacion = 0;
    // Stepping from 3 to 2 leaves the matches box as it is. Reaching 1 unlocks it, but unticked
    // and with its number at 0, so the bonus has to be chosen anew.
    if (m_Terminos.m_nAnos == 1) {
        m_aPrimas[kPartidos].SetCheck(0);
        m_aPrimas[kPartidos].Enable(true);
        m_aNumeros[kPartidos].Texto().PonerValor(0.0);
        m_aNumeros[kPartidos].Enable(false);
    }
}

void CPanelRenovacion::Incorporacion(bool inmediata)
{
    // Asking for the state already set does nothing, and a fixed incorporation stays immediate.
    if (m_bIncorporacionFija || Inmediata() == inmediata)
        return;
    if (inmediata)
        m_Terminos.m_nEstado |= kInmediata;
    else
        m_Terminos.m_nEstado = static_cast<uint8_t>(m_Terminos.m_nEstado & ~kInmediata);
    MostrarIncorporacion();
}

// Brings the number in line with a box whose tick has already changed: ticking starts the matches
// at 20 and any other bonus at 1, unticking sets 0 and locks the number. m_Terminos is not touched
// until LeerTerminos runs. An index out of range or a row that was not created is ignored.
void CPanelRenovacion::CambiarPrima(int prima)
{
    if (prima < 0 || prima >= kNumPrimas || !m_aPrimas[prima].IsCreated())
        return;
    const bool con = m_aPrimas[prima].GetCheck() != 0;
    m_aNumeros[prima].Texto().PonerValor(con ? (prima == kPartidos ? 20.0 : 1.0) : 0.0);
    m_aNumeros[prima].Enable(con);
    m_aNumeros[prima].Invalidate();
}

// Copies the controls into m_Terminos and has to run before the terms are used, since edits to
// amounts, bonuses and release conditions live only in the controls until then. Years and
// incorporation are already up to date, as their arrows write to the terms directly.
void CPanelRenovacion::LeerTerminos()
{
    if ((m_Terminos.m_nClausulas & CContrato::kClausulaFijada) && m_Clausula.IsCreated())
        m_Terminos.m_fClausula = static_cast<float>(m_Clausula.Texto().ValorReal());
    m_Terminos.m_fSueldo = static_cast<float>(m_Sueldo.Texto().ValorReal());
    // Same order as kNumPrimas elsewhere; the null first entry is never followed, because the
    // matches row takes the other branch below.
    float* importes[kNumPrimas] = {nullptr,
                                   &m_Terminos.m_fPrimaGol,
                                   &m_Terminos.m_fPrimaCopa,
                                   &m_Terminos.m_fPrimaEuropa,
                                   &m_Terminos.m_fPrimaTitulo,
                                   &m_Terminos.m_fPrimaObjetivo};
    for (int k = 0; k < kNumPrimas; ++k) {
        if (!m_aPrimas[k].IsCreated())
            continue;  // not offered: the starting value stays
        const bool con = m_aPrimas[k].GetCheck() != 0;
        if (k == kPartidos)
            m_Terminos.m_nPartidosRenovacion =
                con ? static_cast<uint8_t>(m_aNumeros[k].Texto().GetValor()) : static_cast<uint8_t>(0);
        else
            *importes[k] = con ? static_cast<float>(m_aNumeros[k].Texto().ValorReal()) : 0.0f;
    }
    uint8_t bits = 0;
    for (int i = 0; i < kNumLibres; ++i)
        if (m_aLibres[i].GetCheck())
            bits = static_cast<uint8_t>(bits | (1u << i));
    // Replaces only the five release bits and keeps the upper ones, among others those no box
    // stands for. With 0x22 before and boxes 0 and 3 ticked, the result is 0x20 | 0x09 = 0x29.
    m_Terminos.m_nClausulas = static_cast<uint8_t>((m_Terminos.m_nClausulas & ~0x1Fu) | bits);
}

void CPanelRenovacion::PaintWindow(CGFXDrawContext& dc)
{
    dc.FillRect(CliRect(), kColorFondoContrato);
}

// ---- the signing panel ---------------------------------------------------------------------------

CPanelFichaje::~CPanelFichaje()
{
    Close();
}

// Closes the signing panel's own controls, then lets the base close the shared ones and the
// window. On destruction the base part runs twice, once from here and once from the base
// destructor, so closing must stay repeatable.
void CPanelFichaje::Close()
{
    for (CGFXStaticControl* c : {&m_EtOfertaClub, &m_EtDinero, &m_Dinero, &m_EtImporte, &m_EtJugadores, &m_aCambio[0],
                                 &m_aCambio[1]})
        c->Close();
    m_Importe.Close();
    for (CBotonImagen& b : m_aBotonCambio)
        b.Close();
    CPanelRenovacion::Close();
}

double CPanelFichaje::DineroDisponible(CEquipo& club)
{
    // A club with an office is asked for its cash value in the current week; one without falls
    // back on its budget figure. A debt is reported as 0.
    const double d = club.m_pOficina
                         ? static_cast<double>(CCajaEquipo(club).GetValorSemana(CHumanoEquipoClub::SemanaActual()))
                         : static_cast<double>(club.m_fPresupuesto);
    return d < 0.0 ? 0.0 : d;
}

// The base panel is built first, because the club offer below depends on the terms it settles,
// through Inmediata(). The window then gains a right-hand column with the money available and,
// when there is a club to pay, the fee and two exchange players.
int CPanelFichaje::Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador, CEquipo* club, bool minimos)
{
    const int r = CPanelRenovacion::Crear(padre, rc, jugador, club, minimos);
    if (!r)
        return r;
    // The club offer: a stored one, else a new one.
    const bool sinClub = jugador->m_Contrato.m_nEquipo >= kPrimerEquipoSinClub;
    if (const COfertaClub* previa = jugador->BuscarOfertaClub(club->m_nId)) {
        m_OfertaClub = *previa;
    } else {
        m_OfertaClub = COfertaClub();
        m_OfertaClub.m_nEquipo = club->m_nId;
        if (!sinClub) {
            // A new offer opens at one million for minimum terms, otherwise at the player's
            // present clause if he has more than one year left or is to come at once. In his last
            // year with a later start, the fee stays at the value of a new COfertaClub.
            if (minimos)
                m_OfertaClub.m_fImporte = kMillonContrato;
            else if (jugador->GetAnosContrato() > 1 || Inmediata())
                m_OfertaClub.m_fImporte = jugador->m_Contrato.m_fClausula;
        }
    }
    // An exchange player who left the club or has a move agreed since is dropped.
    for (uint32_t* id : {&m_OfertaClub.m_nJugador1, &m_OfertaClub.m_nJugador2}) {
        // The loop goes over pointers to the offer's two ids, so setting *id to 0 empties the slot
        // in the offer itself. A stored offer may be old, which is why each player is looked up
        // again.
        const CJugador* j = *id ? club->BuscarJugador(*id) : nullptr;
        if (!j || j->m_Contrato.m_nEquipo != club->m_nId || j->m_pCesion)
            *id = 0;
    }

    // The column takes the last 132 pixels of the panel; its fields are 128 wide, leaving a margin
    // of 4.
    const int x = rc.Width() - 132;
    auto etiqueta = [this](CGFXStaticControl& c, int x0, int y, int ancho, const char* texto, CColor color) {
        c.Create(this, CRectangulo(x0, y, x0 + ancho, y + 12), texto, 0x800, 0, color);
        // A caption longer in another language takes a narrower face
        // rather than losing its ends to the panel's edge.
        c.SetFont(FuenteQueCabeOMicro({"helcb11", "helncb10", "euro8"}, texto, ancho), false);
    };
    // A player without a club to pay (a free agent, a boy of the youth pool) has no club offer:
    // no amount is sent for him, and the section shows none (its control, which holds at least a
    // million, read as a fee he would cost), only the money available.
    if (!sinClub)
        etiqueta(m_EtOfertaClub, x, 0, 128, tx_klbwinfichaj_renovar::TX_OFERTAALEQUIPO, kColorDineroContrato);
    etiqueta(m_EtDinero, x, 14, 128, tx_klbwinfichaj_renovar::TX_DINERODISPONIBLE, kColorEtiquetaContrato);
    etiqueta(m_Dinero, x, 27, 128, "", kColorDineroContrato);
    char texto[kTamTexto];
    m_Dinero.SetText(::TextoDinero(texto, static_cast<float>(DineroDisponible(*club)), m_Dinero), false);
    // Ends here for a player without a club to pay, so the fee box, the exchange labels and their
    // buttons are not created. MostrarCambios and LeerOfertaClub both test for that.
    if (sinClub)
        return r;
    etiqueta(m_EtImporte, x, 42, 128, tx_klbwinfichaj_renovar::TX_CANTIDADOFERTA, kColorEtiquetaContrato);
    const int32_t importe = Millones(m_OfertaClub.m_fImporte, false);
    CrearNumero(m_Importe, this, x, 54, kIdNumeroImporte, importe < 1 ? 1 : importe, 1, 100000, true);
    // The fee in the terms' money form beside them.
    AgruparDinero(m_Importe);
    etiqueta(m_EtJugadores, x, 84, 128, tx_MIXED::TX_JUGADORES, kColorEtiquetaContrato);
    const uint32_t ids[2] = {kIdCambio1, kIdCambio2};
    for (int i = 0; i < 2; ++i) {
        etiqueta(m_aCambio[i], x, 98 + 18 * i, 104, "", kColorValorContrato);
        m_aBotonCambio[i].Crear(this, CRectangulo(x + 106, 96 + 18 * i, x + 128, 112 + 18 * i), "...", 0x800, ids[i],
                                kColorValorContrato, CColor(255, 255, 0));
    }
    MostrarCambios();
    return r;
}

void CPanelFichaje::MostrarCambios()
{
    // The first label stands for both, since they are created together. This lets the method be
    // called on a panel without the exchange section.
    if (!m_aCambio[0].IsCreated())
        return;
    const uint32_t jugadores[2] = {m_OfertaClub.m_nJugador1, m_OfertaClub.m_nJugador2};
    for (int i = 0; i < 2; ++i) {
        // An empty slot, or an id the club no longer has, shows as a dash.
        const CJugador* j = jugadores[i] && m_pClub ? m_pClub->BuscarJugador(jugadores[i]) : nullptr;
        m_aCambio[i].SetText(j ? j->GetNombre() : "-");
    }
}

// Takes over only the fee. The exchange players are held as ids in m_OfertaClub and have no
// control to read from.
void CPanelFichaje::LeerOfertaClub()
{
    // Without a club to pay there is no amount to read.
    if (!m_Importe.IsCreated())
        return;
    m_OfertaClub.m_fImporte = static_cast<float>(m_Importe.Texto().ValorReal());
}
