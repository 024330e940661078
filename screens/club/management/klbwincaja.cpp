// The cash screen: its pages of income and expenses by week or season, the week selector, the
// week boxes and the weekly balance chart of the summary page.
#include "screens/club/management/klbwincaja.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "club/balancesemanal.h"
#include "club/cajaequipo.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/textodinero.h"
#include "core/enesimacadena.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/paises.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp_ar.h"
#include "texts/tx_klbwincaja.h"
#include "texts/tx_klbwinestresumen.h"

namespace {

// Each range of ids shares one handler, which tells its controls apart by id: OnPagina takes the
// page as the distance from kIdResumen, while OnPeriodo and OnSemana compare with one id of their
// pair. New buttons must stay inside their range and keep that order. The all-zero entry closes
// the table.
const GFXW_MSGMAP_ENTRY kMapaCaja[] = {
    GFXW_CLICKS(100, 102, KLBWinCaja::OnPagina),
    GFXW_CLICKS(103, 104, KLBWinCaja::OnPeriodo),
    GFXW_CLICKS(200, 201, KLBWinCaja::OnSemana),
    {0, 0, 0, nullptr},
};

// The income and expense colours reach just the row's name: CEtiquetaCaja::PaintWindow writes the
// amount of a kImporte row in black, or in dark red when it is negative.
const CColor kColorIngresoCaja(2, 0, 53);
const CColor kColorGastoCaja(0, 0, 78);
// The pages' heads and totals lie on the panels' light steel blue: dark blue and dark green.
const CColor kColorSeccionCaja(0, 35, 100);
const CColor kColorSeccionVerdeCaja(0, 60, 35);
const CColor kBlancoCaja(255, 255, 255);

// Left and right columns of a page: headings and rows.
constexpr int kIzqSeccion0 = 12, kIzqSeccion1 = 258, kIzqFila0 = 12, kIzqFila1 = 292;
// Headings and rows of the right column start at different places but end together at 590, because
// the headings there are right-aligned and share the amounts' edge. On the left, headings and rows
// share the starting edge 12 instead.
constexpr int kDerSeccion0 = 348, kDerSeccion1 = 590, kDerFila0 = 310, kDerFila1 = 590;
// The summary's rows: fourteen expense rows stand above the totals' line at 265.
constexpr int kPasoResumenCaja = 17;
// A row's height, and the pixels kept between its name and its amount.
constexpr int kAltoFilaCaja = 16;
// Both the page that reserves a row's height and the label that paints it go through
// NombreFilaCaja, so a change of this gap reaches both alike.
constexpr int kHuecoImporteCaja = 8;

// The room a row keeps for its amount: the amount's own width, and never less than an amount of eight
// figures, so that the rows keep their layout from one week to the next.
int AnchoImporteCaja(const CGFXFontInfo& fuente, const char* importe)
{
    // The reference amount is formatted by the same TextoDinero as the real one, so currency signs
    // and separators are part of the measured width. An amount wider than the reference keeps its
    // own width.
    char referencia[256];
    TextoDinero(referencia, 99999999.0);
    return std::max(fuente.TextWidth(importe), fuente.TextWidth(referencia));
}

// A row's name as it is written beside its amount: on one line where both fit, else over as many
// lines as it needs in the room left of the amount.
std::string NombreFilaCaja(const CGFXFontInfo& fuente, const char* nombre, const char* importe, int ancho)
{
    // A summary row is 292 - 12 = 280 pixels wide; with an amount that takes 70, the name is left
    // 280 - 8 - 70 = 202 pixels before it has to be broken.
    const int resto = ancho - kHuecoImporteCaja - AnchoImporteCaja(fuente, importe);
    // A null name counts as one that fits and comes back as an empty string, so callers can count
    // its lines and draw it without a test of their own.
    if (!nombre || fuente.TextWidth(nombre) <= resto)
        return nombre ? nombre : "";
    // The breaks come back as newline characters inside the string, which is what LineasCaja
    // counts.
    return GFXTextoEnLineas(nombre, fuente, resto);
}

// Counts the newlines and adds one, so an empty text is one line and "a\nb" is two. The result is
// never 0, and so the "lines - 1" of the summary page cannot go negative.
int LineasCaja(const std::string& texto)
{
    return 1 + static_cast<int>(std::count(texto.begin(), texto.end(), '\n'));
}

// The cups of a league's country: national cup (with a second one for England) and super cup.
struct CCopasPaisCaja {
    // The key is compared with the club's m_nPaisLiga. A 0 in the second cup or the super cup
    // means that the country has none and the income page leaves it out; the first cup is used
    // without such a test and must be filled in.
    int pais;
    int32_t copa, copa2, supercopa;
};
// A country missing from this table gets neither a national cup nor a super cup section on the
// income page, though its figures still count in the totals, which come from the whole statement.
const CCopasPaisCaja kCopasPaisCaja[] = {
    {2, 3005, 0, 4004},  {12, 3010, 0, 0},   {19, 3008, 0, 0},   {22, 3000, 0, 4000}, {24, 3004, 0, 4003},
    {27, 3009, 0, 0},    {30, 3001, 3002, 4001}, {36, 3003, 0, 4002}, {47, 3007, 0, 0},
};

// Answers null when the list does not exist yet as well as when the lookup finds nothing, so
// callers need a single null test for both cases.
CCompeticion* BuscarCompeticionCaja(int32_t id)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    return l ? l->Buscar(id) : nullptr;
}

// The competition's name in upper case; empty when it is not in the list.
std::string NombreCopaCaja(int32_t id)
{
    CCompeticion* c = BuscarCompeticionCaja(id);
    if (!c)
        return "";
    // Starting from an empty string gives a defined result even if GetNombre writes nothing.
    char nombre[256] = "";
    c->GetNombre(nombre, sizeof nombre);
    return MayusculasAnsi(nombre);
}

// The club plays the champions' cup: a European league, competition 5002 there with the club in it.
bool EnCopaEuropaCaja(const CEquipo& equipo)
{
    // The country is tested first, so a club outside Europe never reaches the participant lookup.
    // A missing competition counts as not taking part.
    if (!EsPaisEuropeo(equipo.m_nPaisLiga))
        return false;
    CCompeticion* c = BuscarCompeticionCaja(5002);
    return c && c->EsParticipante(equipo.m_nId);
}

// The continental cup whose figures the club's pages show.
int32_t CopaContinentalCaja(const CEquipo& equipo)
{
    // Three outcomes: 5004 outside Europe, 5002 for a European club entered there, and 5000 for
    // the other European clubs. Participation in 5000 is not checked, so a club in neither cup
    // still gets that section, with whatever its statements hold for it.
    if (!EsPaisEuropeo(equipo.m_nPaisLiga))
        return 5004;
    return EnCopaEuropaCaja(equipo) ? 5002 : 5000;
}

// This and the two functions below share one signature, so that the income page can pass them as
// plain function pointers, one for each row of a section. A competition without an entry in the
// statement gives a negative index and counts as 0.
double TaquillaCaja(const CBalanceSemanal& b, uint32_t c)
{
    const int i = b.BuscarEntrada(c);
    return i < 0 ? 0.0 : b.m_aEntradas[i].m_fTaquilla;
}
double VallasCaja(const CBalanceSemanal& b, uint32_t c)
{
    const int i = b.BuscarEntrada(c);
    return i < 0 ? 0.0 : b.m_aEntradas[i].m_fVallas;
}
// Television and sponsor money share one row on the page. The first is widened before the sum, so
// the addition is made in double precision.
double TVSponsorCaja(const CBalanceSemanal& b, uint32_t c)
{
    const int i = b.BuscarEntrada(c);
    return i < 0 ? 0.0 : static_cast<double>(b.m_aEntradas[i].m_fTelevision) + b.m_aEntradas[i].m_fSponsor;
}

// The tax on the balance named with its rate: "IMPUESTOS (1 % CAJA)".
std::string TextoImpuestosCaja()
{
    // The format itself comes from the text table, so the text of each language must take exactly
    // the one number passed here, and write any literal percent sign doubled.
    char s[256];
    std::snprintf(s, sizeof s, tx_klbwincaja::TEXTO_IMPUESTOSCAJA, kPorcentajeCargoCaja);
    return s;
}

// Nothing is put between the number and the text, so a caption must bring its own leading space: 3
// with " partidos" gives "3 partidos". A null or empty text leaves the number alone, as the loan
// rows of the income page use it.
std::string FormatoCuentaCaja(unsigned n, const char* texto)
{
    char s[256];
    std::snprintf(s, sizeof s, "%u%s", n, texto ? texto : "");
    return s;
}

}  // namespace

// Links this screen's table to the base dialog's map, so that messages without an entry here can
// still be handled by the base class.
const GFXW_MSGMAP KLBWinCaja::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaCaja};

// ---- labels ------------------------------------------------------------------------------------

void CEtiquetaCaja::PaintWindow(CGFXDrawContext& dc)
{
    // A section label is one text, aligned to either side. The other kinds write two texts into
    // the same rectangle, the name on the left and the amount on the right, so they stay apart
    // only if the row is wide enough or the name is broken into lines.
    const int w = Width(), h = Height();
    if (m_eTipo == kSeccion) {
        dc.SetFont("helneb9");
        dc.SetColorFG(GetColorFG());
        dc.Text(CRectangulo(0, 0, w, h), GetText(),
                GFX_TXT_LLENO | (m_bDerecha ? GFX_TXT_DERECHA : GFX_TXT_IZQUIERDA));
        return;
    }
    dc.SetFont("helncb12");
    dc.SetColorFG(GetColorFG());
    char importe[256];
    TextoDinero(importe, std::fabs(m_dImporte));
    // A row made tall enough for its name's lines (a name that leaves no room for the amount beside
    // it) writes them from its top, and the amount beside the last.
    const CGFXFontInfo* fuente = dc.GetFont();
    // Wrapping is considered just for kImporte rows with room for two lines. With a font 14 high
    // and a line skip of 14 the limit is 28: a normal row of 16 stays on one line, while one
    // enlarged by a skip to 30 passes. This holds while the font is no taller than kAltoFilaCaja.
    const bool lineas = fuente && m_eTipo == kImporte && h >= fuente->GetHeight() + fuente->GetLineSkip();
    // The break is worked out again with the label's own width, which must equal the width the
    // page measured with; otherwise the lines drawn would not match the height reserved for them.
    const std::string nombre = lineas ? NombreFilaCaja(*fuente, GetText(), importe, w) : std::string(GetText());
    // A row that is tall but whose name needs one line keeps the default vertical placing. Only a
    // name that was really broken moves to the top and sends its amount to the bottom.
    const int vertical = lineas && LineasCaja(nombre) > 1 ? GFX_TXT_ARRIBA : 0;
    dc.Text(CRectangulo(0, 0, w, h), nombre.c_str(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA | vertical);
    // A negative amount is drawn as its absolute value, in red.
    CColor color = m_eTipo == kTotal ? GetColorFG() : CColor(0, 0, 0);
    // This test comes after the choice by kind, so a negative total turns red as well. A refund of
    // zero that was passed negated arrives as -0.0, which is not below 0: it stays black and fabs
    // removes its sign.
    if (m_dImporte < 0)
        color = CColor(130, 0, 0);  // dark red: the light red of the row's other uses is illegible here
    dc.SetColorFG(color);
    dc.Text(CRectangulo(0, 0, w, h), importe, GFX_TXT_LLENO | GFX_TXT_DERECHA | (vertical ? GFX_TXT_ABAJO : 0));
}

// ---- pages -------------------------------------------------------------------------------------

CEtiquetaCaja* CPaginaCaja::Buscar(const char* texto, CEtiquetaCaja::Tipo tipo)
{
    // The kind is part of the search because a caption can serve as a heading and as a row. The
    // first match in order of creation wins, so among rows with an empty name just the first can
    // be found this way. The pointer holds until the next Vaciar.
    for (auto& e : m_aEtiquetas)
        if (e->GetTipo() == tipo && std::string(e->GetText()) == texto)
            return e.get();
    return nullptr;
}

// Finds a label by its exact top left corner, which also reaches rows whose name is empty or
// repeated. One pixel of difference gives null.
CEtiquetaCaja* CPaginaCaja::EnPosicion(int x, int y)
{
    for (auto& e : m_aEtiquetas)
        if (e->GetRect().left == x && e->GetRect().top == y)
            return e.get();
    return nullptr;
}

// The one place where the chosen period takes effect: a page describes an amount as a function of
// one weekly statement, and this applies it to the shown week or adds it up over the season. A
// club without an office gives 0, so pages can fill their rows without a test for it.
double CPaginaCaja::Suma(const std::function<double(const CBalanceSemanal&)>& cantidad) const
{
    CEquipo* equipo = m_Caja.GetEquipo();
    if (!equipo || !equipo->m_pOficina)
        return 0.0;
    CCajaEquipo caja(*equipo);
    if (m_Caja.PorSemana()) {
        // Per week, a week without a statement shows 0 instead of failing.
        const CBalanceSemanal* b = caja.GetBalanceSemana(m_Caja.GetSemanaMostrada());
        return b ? cantidad(*b) : 0.0;
    }
    // The season runs over all 52 slots and skips those without a statement. The shown week plays
    // no part here, so moving it does not change a season's figures.
    double t = 0.0;
    for (int s = 0; s < 52; ++s)
        if (const CBalanceSemanal* b = caja.GetBalanceSemana(s))
            t += cantidad(*b);
    return t;
}

// Has to run before a page is filled again, since the functions below append labels and would
// otherwise stack new ones on the old. The windows are closed while their objects still exist, and
// then the vector destroys them. Pointers and references to labels are invalid afterwards.
void CPaginaCaja::Vaciar()
{
    for (auto& e : m_aEtiquetas)
        e->Close();
    m_aEtiquetas.clear();
}

// The label belongs to m_aEtiquetas through a unique_ptr, so the reference returned stays good
// when the vector grows and ends with the next Vaciar. A null text becomes an empty one. The
// alignment is set after Create and read when the label is painted.
CEtiquetaCaja& CPaginaCaja::Seccion(int x0, int y, int x1, const char* texto, bool derecha, CColor color)
{
    m_aEtiquetas.push_back(std::make_unique<CEtiquetaCaja>(CEtiquetaCaja::kSeccion, 0.0));
    CEtiquetaCaja& e = *m_aEtiquetas.back();
    e.Create(this, CRectangulo(x0, y, x1, y + 13), texto ? texto : "", 0x800, 0, color);
    e.SetDerecha(derecha);
    return e;
}

// Takes the amount with its sign: a deduction is passed negative and the label turns the sign into
// red. `alto` is the whole height of the row, and a value with room for two lines is what lets the
// label break its name.
CEtiquetaCaja& CPaginaCaja::Fila(int x0, int y, int x1, const char* texto, double importe, CColor color, int alto)
{
    m_aEtiquetas.push_back(std::make_unique<CEtiquetaCaja>(CEtiquetaCaja::kImporte, importe));
    CEtiquetaCaja& e = *m_aEtiquetas.back();
    e.Create(this, CRectangulo(x0, y, x1, y + alto), texto ? texto : "", 0x800, 0, color);
    return e;
}

// Takes a free rectangle instead of a column's edges, since the totals stand in boxes of their
// own. A total's amount has the colour of its name unless it is negative.
CEtiquetaCaja& CPaginaCaja::Total(const CRectangulo& rc, const char* texto, double importe, CColor color)
{
    m_aEtiquetas.push_back(std::make_unique<CEtiquetaCaja>(CEtiquetaCaja::kTotal, importe));
    CEtiquetaCaja& e = *m_aEtiquetas.back();
    e.Create(this, rc, texto ? texto : "", 0x800, 0, color);
    return e;
}

// Rebuilds all the labels for the current week or season. It also runs without a club: the sums
// are then 0 and the rows appear with zero amounts.
void CPaginaResumenCaja::Actualizar()
{
    Vaciar();
    CEquipo* equipo = m_Caja.GetEquipo();
    Seccion(kIzqSeccion0, 8, kIzqSeccion1, tx_MIXED::TX_INGRESOS, false, kColorSeccionCaja);
    Seccion(kDerSeccion0, 8, kDerSeccion1, tx_MIXED::TX_GASTOS, true, kColorSeccionCaja);
    // The caption follows the same three cases as CopaContinentalCaja, while the amount is
    // TotalEuropa in all of them. Without a club the first entry of the UEFA text is used.
    const char* europa;
    if (equipo && !EsPaisEuropeo(equipo->m_nPaisLiga))
        europa = EnesimaCadena(tx_klbwincaja::TEXTO_INGRESOSUEFA, 1);
    else if (equipo && EnCopaEuropaCaja(*equipo))
        europa = tx_klbwincaja::TEXTO_INGRESOSCOPAEUROPA;
    else
        europa = EnesimaCadena(tx_klbwincaja::TEXTO_INGRESOSUEFA, 0);
    // Pairs a caption with the function that picks its amount out of one statement; Suma then
    // applies that function to the chosen period.
    struct CFilaResumen {
        const char* texto;
        std::function<double(const CBalanceSemanal&)> cantidad;
    };
    const CFilaResumen ingresos[] = {
        {tx_klbwincaja::TEXTO_TAQUILLA, [](const CBalanceSemanal& b) { return b.TotalTaquilla(); }},
        {tx_MIXED::TX_VALLAS, [](const CBalanceSemanal& b) { return b.TotalVallas(); }},
        {tx_klbwincaja::TEXTO_TV, [](const CBalanceSemanal& b) { return b.TotalTelevision() + b.TotalSponsor(); }},
        {europa, [](const CBalanceSemanal& b) { return b.TotalEuropa(); }},
        {tx_klbwincaja::TEXTO_VENTACESION, [](const CBalanceSemanal& b) { return double(b.m_fVentas); }},
        {tx_klbwincaja::TEXTO_SEGUROGRUPO32, [](const CBalanceSemanal& b) { return double(b.m_fIndemnizaciones); }},
        {tx_klbwincaja::TEXTO_CREDITO, [](const CBalanceSemanal& b) { return b.TotalPrestamos(); }},
        {tx_MIXED::TX_MERCHANDISING, [](const CBalanceSemanal& b) { return double(b.m_fVentasTienda); }},
        {tx_MIXED::TX_CAFETERIAS, [](const CBalanceSemanal& b) { return double(b.m_fVentasCafeterias); }},
    };
    // Kept in a named variable because the table below stores its c_str(): the string has to live
    // until the last expense row is made.
    const std::string impuestos = TextoImpuestosCaja();
    // Some rows are net figures: wages less refunds, and hospital costs less the two covers. The
    // tax is taken out of the sundry costs in the last row because it has its own row just above;
    // without the subtraction it would show up twice.
    const CFilaResumen gastos[] = {
        {tx_klbwincaja::TEXTO_CONTRATARJUGADOR, [](const CBalanceSemanal& b) { return double(b.m_fFichajes); }},
        {tx_klbwincaja::TEXTO_RESCISIONESJUGADORES, [](const CBalanceSemanal& b) { return double(b.m_fRescisiones); }},
        {tx_klbwincaja::TEXTO_SALARIOJUGADORES,
         [](const CBalanceSemanal& b) { return double(b.m_fSalarios) - b.m_fReembolsos; }},
        {tx_klbwincaja::TEXTO_BONUSJUGADORES, [](const CBalanceSemanal& b) { return double(b.m_fBonus); }},
        {tx_klbwincaja::TEXTO_PRIMASJUGADORES, [](const CBalanceSemanal& b) { return double(b.m_fPrimas); }},
        {tx_klbwincaja::TEXTO_SEGUROSJUGADORES, [](const CBalanceSemanal& b) { return double(b.m_fSeguros); }},
        {tx_MIXED::TX_NACIONALIZAR, [](const CBalanceSemanal& b) { return double(b.m_fNacionalizacion); }},
        {tx_klbwincaja::TEXTO_HOSPITALES,
         [](const CBalanceSemanal& b) { return double(b.m_fHospitales) - b.m_fCoberturaMedia - b.m_fCoberturaTotal; }},
        {tx_klbwincaja::TEXTO_SALARIOEMPLEADOS, [](const CBalanceSemanal& b) { return double(b.m_fSalariosEmpleados); }},
        {tx_klbwincaja::TEXTO_REMODELARESTADIO, [](const CBalanceSemanal& b) { return b.TotalObras(); }},
        {tx_klbwincaja::TEXTO_MULTAS, [](const CBalanceSemanal& b) { return double(b.m_fMultas); }},
        {tx_klbwincaja::TEXTO_CREDITOSEEINTERESES, [](const CBalanceSemanal& b) { return b.TotalCreditos(); }},
        // The weekly tax on a positive balance has a row of its own, named with its rate: within
        // the sundry costs it was the largest of them and nothing said what it was.
        {impuestos.c_str(), [](const CBalanceSemanal& b) { return double(b.m_fCargoCaja); }},
        {tx_klbwincaja::TEXTO_VARIOS,
         [](const CBalanceSemanal& b) { return b.TotalVarios() - static_cast<double>(b.m_fCargoCaja); }},
    };
    // An income row whose name leaves no room for its amount (the European Cup's full name in some
    // languages) takes the lines it needs, and the rows below it move down: the income column has
    // room to spare above the totals.
    const CGFXFontInfo* fuente = GFXGetFontInfo("helncb12");
    // Running position of the next row, since the income rows can differ in height.
    int y = 25;
    for (const CFilaResumen& f : ingresos) {
        const double importe = Suma(f.cantidad);
        char cifra[256];
        // The amount is measured without its sign because that is how the label paints it; page
        // and label therefore reach the same line breaks.
        TextoDinero(cifra, std::fabs(importe));
        // Height for the lines beyond the first. A name on two lines with a line skip of 14 gives
        // 14: the row becomes 16 + 14 = 30 high and the next one starts 17 + 14 = 31 below.
        // Without a font nothing can be measured and the rows keep their plain height.
        const int extra = fuente ? (LineasCaja(NombreFilaCaja(*fuente, f.texto, cifra, kIzqFila1 - kIzqFila0)) - 1) *
                                       fuente->GetLineSkip()
                                 : 0;
        Fila(kIzqFila0, y, kIzqFila1, f.texto, importe, kColorIngresoCaja, kAltoFilaCaja + extra);
        y += kPasoResumenCaja + extra;
    }
    y = 25;
    // Expense rows have a fixed pitch and no spare room: the fourteenth starts at 25 + 13 * 17 =
    // 246 and ends at 262, just above the totals at 265. One more row would start at 263 and run
    // into them.
    for (const CFilaResumen& f : gastos) {
        Fila(kDerFila0, y, kDerFila1, f.texto, Suma(f.cantidad), kColorGastoCaja);
        y += kPasoResumenCaja;
    }
    // The totals are asked from the statements and not added up from the rows above, so a row
    // added to or taken from the tables does not change them.
    Total(CRectangulo(28, 265, 278, 278), tx_MIXED::TX_TOTALINGRESOS,
          Suma([](const CBalanceSemanal& b) { return b.TotalIngresos(); }), kColorSeccionCaja);
    Total(CRectangulo(320, 265, 570, 278), tx_MIXED::TX_TOTALGASTOS,
          Suma([](const CBalanceSemanal& b) { return b.TotalGastos(); }), kColorSeccionCaja);
}

// Works out the 52 weekly movements, the scale they fit and the bars. It covers the whole season
// whichever period is chosen for the rows. A scale left at 0 tells PaintWindow that there is
// nothing to draw.
void CPaginaResumenCaja::CalcularGrafico()
{
    // Must stay in ascending order, because the search below takes the first scale that is large
    // enough.
    static const double kEscalas[] = {50000000.0, 100000000.0, 250000000.0, 500000000.0};
    m_aBarras.clear();
    m_dEscala = 0.0;
    CEquipo* equipo = m_Caja.GetEquipo();
    double maximo = 0.0;
    if (equipo && equipo->m_pOficina) {
        CCajaEquipo caja(*equipo);
        // The first statement's movement is measured from the balance it opened with (its closing
        // balance less its own income and expenses): the club's money as it stands now has moved
        // with every week since, and measured against it the first bar would grow all season and
        // take the scale from the weeks that moved the money.
        double anterior = 0.0;
        // With a first statement of 20 in, 15 out and a closing balance of 105, the first bar is
        // 20 - 15 = 5. If the next week closes at 98, its bar is 98 - 105 = -7.
        bool primera = true;
        for (int i = 0; i < 52; ++i) {
            const CNXDate* fecha = caja.GetDatosSemana(i);
            const CBalanceSemanal* balance = caja.GetBalanceSemana(i);
            // A week with no statement, or with an all-zero date, has no bar. `anterior` is left
            // alone, so the next dated week is measured against the last balance really seen and
            // not against 0.
            if (!fecha || !balance || (fecha->m_nAno == 0 && fecha->m_nMes == 0 && fecha->m_nDia == 0)) {
                m_adMovimiento[i] = 0.0;
                continue;
            }
            const double saldo = balance->m_dSaldo;
            m_adMovimiento[i] = primera ? balance->TotalIngresos() - balance->TotalGastos() : saldo - anterior;
            primera = false;
            anterior = saldo;
            maximo = std::max(maximo, std::fabs(m_adMovimiento[i]));
        }
    } else {
        for (double& m : m_adMovimiento)
            m = 0.0;
    }
    // Without any movement the bars stay empty and the scale stays 0, which also avoids the
    // division by it further down.
    if (maximo == 0.0)
        return;
    // The largest scale is the fallback. A maximum of 60 million picks 100 million; one of 700
    // million fits none and keeps 500 million, with its bar limited by the height cap.
    m_dEscala = kEscalas[3];
    for (double e : kEscalas)
        if (e >= maximo) {
            m_dEscala = e;
            break;
        }
    for (int i = 0; i < 52; ++i) {
        // One pixel stands for a twentieth of the scale, so a movement as large as the scale is 20
        // pixels high. On the 50 million scale a pixel is 2.5 million, and a movement of 30
        // million gives a bar of 12. The conversion to int drops fractions of a pixel.
        const double v = m_adMovimiento[i] / (m_dEscala * 0.05);
        // Bars taller than the space between the titles and the week axis are capped.
        const int h = static_cast<int>(std::min(std::fabs(v), static_cast<double>(kAltoMaximoBarra)));
        if (m_adMovimiento[i] == 0.0)
            continue;
        // Bars are 7 wide at a pitch of 9, which leaves 2 pixels between them; the last, week 51,
        // covers 525 to 532. The numbers of the week axis are placed by hand to match.
        const int x = 66 + 9 * i;
        const bool positivo = m_adMovimiento[i] > 0;
        CColor color = positivo ? CColor(41, 60, 173) : CColor(173, 0, 0);
        // The first bar has paler tones, as it shows its own income less expenses and not a
        // difference between two balances.
        if (i == 0)
            color = positivo ? CColor(115, 146, 189) : CColor(255, 93, 82);
        // Gains grow upwards from 321 and losses downwards from 322, so the two never overlap. A
        // gain of 12 pixels in week 0 fills (66, 309) to (73, 321).
        m_aBarras.push_back({positivo ? CRectangulo(x, 321 - h, x + 7, 321) : CRectangulo(x, 322, x + 7, 322 + h), color});
    }
}

void CPaginaResumenCaja::PaintWindow(CGFXDrawContext& dc)
{
    // The base class paints first, so that the texts and bars below lie on top of what it draws.
    CRORIridow::PaintWindow(dc);
    dc.SetFont("helneb9");
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(170, 292, 230, 303), tx_klbwincaja::TEXTO_BALANCE, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(246, 292, 476, 303), tx_klbwincaja::TEXTO_TABLABALANCES, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The weeks' axis in black on the chart's light ground, its label given the room left of the
    // first week, inside the ground (which starts 8 pixels in): the whole word, in a smaller face
    // where it runs longer than that room.
    dc.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10", "helncr10", "helncr9"}, tx_MIXED::TX_SEMANA, 63 - 11));
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(11, 349, 63, 362), tx_MIXED::TX_SEMANA, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetFont("helncb12");
    // These positions follow the bars' pitch: week 10's bar starts at 66 + 9 * 9 = 147 and its
    // label at 142, week 50's at 507 and its label at 504. A change of the pitch or the start in
    // CalcularGrafico needs new values here.
    static const struct {
        const char* texto;
        int x;
    } kEjeSemanas[] = {{"1", 65}, {"10", 142}, {"20", 236}, {"30", 325}, {"40", 415}, {"50", 504}};
    for (const auto& s : kEjeSemanas)
        dc.Text(CRectangulo(s.x, 349, s.x + 24, 367), s.texto, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The chart is worked out at each painting, while the rows change just when Actualizar runs.
    // The titles and the axis are already drawn by now, so a club without movements still shows an
    // empty chart.
    CalcularGrafico();
    if (m_dEscala == 0.0)
        return;
    for (const CBarraBalance& b : m_aBarras)
        dc.FillRect(b.rc, b.color);
    std::string mas, menos;
    // Tries the fonts in order and stops at the first in which both labels fit. If none does, the
    // last font stays selected and the strings hold the last wording that was tried, so something
    // is drawn in any case.
    for (const char* fuente : kFuentesEtiquetasEscala) {
        dc.SetFont(fuente);
        if (EtiquetasEscalaCaja(m_dEscala, dc.GetFont(), kDerechaEtiquetasEscala - kIzquierdaEtiquetasEscala, mas,
                                menos))
            break;
    }
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(kIzquierdaEtiquetasEscala, 306, kDerechaEtiquetasEscala, 320), mas.c_str(),
            GFX_TXT_LLENO | GFX_TXT_DERECHA);
    dc.SetColorFG(CColor(255, 28, 0));
    dc.Text(CRectangulo(kIzquierdaEtiquetasEscala, 324, kDerechaEtiquetasEscala, 338), menos.c_str(),
            GFX_TXT_LLENO | GFX_TXT_DERECHA);
}

// Both labels get the same wording: a form is accepted only when the positive and the negative
// text each fit `ancho`. On false the two strings still hold the last form, which the caller may
// draw. With no font to measure by, the first form is taken.
bool EtiquetasEscalaCaja(double escala, const CGFXFontInfo* fuente, int ancho, std::string& mas, std::string& menos)
{
    // The ways that keep the unit: the whole amount with it, then in millions ("500 millones",
    // "500 mill.", "500 M"), the last whatever its width. Never the figure alone, which says
    // nothing of what it counts.
    static const int kFormas[] = {0, 2, 3, 4, kFormasDinero - 1};
    char texto[kTamTexto];
    for (const int forma : kFormas) {
        mas = std::string("+") + TextoDineroEnForma(texto, escala, forma);
        menos = TextoDineroEnForma(texto, -escala, forma);
        if (!fuente || (fuente->TextWidth(mas.c_str()) <= ancho && fuente->TextWidth(menos.c_str()) <= ancho))
            return true;
    }
    return false;
}

// The left column has five fixed slots 71 pixels apart, at 8, 79, 150, 221 and 292. A section that
// does not apply to the club leaves its slot empty, and the others do not move up.
void CPaginaIngresosCaja::Actualizar()
{
    Vaciar();
    CEquipo* equipo = m_Caja.GetEquipo();
    if (!equipo)
        return;
    // The league's competition and the pre-season tournaments.
    const uint32_t liga = equipo->m_nCompeticion;
    // A competition section: heading and its three rows summed over the competitions.
    auto seccion = [this](int y, const char* texto, std::vector<uint32_t> ids, const char* tercera = nullptr) {
        // A section is a heading with rows at 19, 35 and 51 below it; with rows of 16 it ends by
        // 67, inside the pitch of 71.
        Seccion(kIzqSeccion0, y, kIzqSeccion1, texto, false, kColorSeccionCaja);
        auto suma = [this, ids](double (*g)(const CBalanceSemanal&, uint32_t)) {
            // Capturing by reference is enough here because Suma has finished with the function
            // when it returns. For each statement the figure is added over all the section's
            // competitions, so a season total covers weeks and competitions together.
            return Suma([&](const CBalanceSemanal& b) {
                double t = 0.0;
                for (uint32_t c : ids)
                    t += g(b, c);
                return t;
            });
        };
        Fila(kIzqFila0, y + 19, kIzqFila1, tx_klbwincaja::TEXTO_TAQUILLA, suma(&TaquillaCaja), kColorIngresoCaja);
        Fila(kIzqFila0, y + 35, kIzqFila1, tx_klbwincaja::TEXTO_PUBLICIDAD, suma(&VallasCaja), kColorIngresoCaja);
        Fila(kIzqFila0, y + 51, kIzqFila1, tercera ? tercera : tx_klbwincaja::TEXTO_TV, suma(&TVSponsorCaja),
             kColorIngresoCaja);
    };
    // The league and thirteen further competitions, 8000 to 8012, are shown as one: fourteen ids
    // in a single section. Those the club did not play add 0.
    std::vector<uint32_t> ligaYPretemporada{liga};
    for (uint32_t c = 8000; c <= 8012; ++c)
        ligaYPretemporada.push_back(c);
    seccion(8, tx_klbwincaja::TEXTO_LIGAYPRETEMP, ligaYPretemporada);

    const CCopasPaisCaja* copas = nullptr;
    // Stays null for a country outside the table, which leaves out the national cup here and the
    // super cup further down.
    for (const CCopasPaisCaja& c : kCopasPaisCaja)
        if (c.pais == equipo->m_nPaisLiga)
            copas = &c;
    if (copas) {
        std::string nombre = NombreCopaCaja(copas->copa);
        std::vector<uint32_t> ids{static_cast<uint32_t>(copas->copa)};
        // With a second cup both names go into the heading, joined by " + ", and both ids into the
        // sums: country 30 adds the figures of 3001 and 3002 in the same three rows.
        if (copas->copa2) {
            char texto[512];
            std::snprintf(texto, sizeof texto, "%s + %s", NombreCopaCaja(copas->copa).c_str(),
                          NombreCopaCaja(copas->copa2).c_str());
            nombre = texto;
            ids.push_back(static_cast<uint32_t>(copas->copa2));
        }
        seccion(79, nombre.c_str(), ids);
    }
    // The id chosen here decides the heading and the sums together. For 5002 the third row has
    // another caption, but its amount is still the television and sponsor sum.
    const int32_t europa = CopaContinentalCaja(*equipo);
    const char* tituloEuropa = europa == 5002 ? tx_MIXED::TX_COPAEUR
                               : europa == 5004 ? tx_comp_ar::TEXTO_COPA_LIBERTADORES
                                                : tx_MIXED::TX_UEFA;
    seccion(150, tituloEuropa, {static_cast<uint32_t>(europa)},
            europa == 5002 ? tx_klbwincaja::TEXTO_PUNTOS : nullptr);
    // The table gives the super cup as 0 for some countries, so finding the country is not enough.
    if (copas && copas->supercopa) {
        const std::string nombre = NombreCopaCaja(copas->supercopa);
        seccion(221, nombre.c_str(), {static_cast<uint32_t>(copas->supercopa)});
    }
    if (EsPaisEuropeo(equipo->m_nPaisLiga))
        seccion(292, tx_MIXED::TX_SUPERCOPAEUROPA, {5003});

    // Right column.
    Seccion(kDerSeccion0, 8, kDerSeccion1, tx_klbwincaja::TEXTO_COPAINT, true, kColorSeccionCaja);
    // Competition 6001 has two rows here, ticket money and television with sponsor; it has no row
    // for the advertising boards.
    Fila(kDerFila0, 27, kDerFila1, tx_klbwincaja::TEXTO_TAQUILLA,
         Suma([](const CBalanceSemanal& b) { return TaquillaCaja(b, 6001); }), kColorIngresoCaja);
    Fila(kDerFila0, 43, kDerFila1, tx_klbwincaja::TEXTO_TV,
         Suma([](const CBalanceSemanal& b) { return TVSponsorCaja(b, 6001); }), kColorIngresoCaja);
    Seccion(kDerSeccion0, 66, kDerSeccion1, tx_klbwincaja::TEXTO_VENTA, true, kColorSeccionVerdeCaja);
    Fila(kDerFila0, 84, kDerFila1, "", Suma([](const CBalanceSemanal& b) { return double(b.m_fVentas); }),
         kColorIngresoCaja);
    Seccion(kDerSeccion0, 108, kDerSeccion1, tx_klbwincaja::TEXTO_COMPENSACION, true, kColorSeccionVerdeCaja);
    Fila(kDerFila0, 126, kDerFila1, "", Suma([](const CBalanceSemanal& b) { return double(b.m_fIndemnizaciones); }),
         kColorIngresoCaja);
    Seccion(kDerSeccion0, 150, kDerSeccion1, tx_klbwincaja::TEXTO_CREDITOSCAJA, true, kColorSeccionVerdeCaja);
    static const int kYCreditos[] = {167, 184, 200, 216};
    // Loans are numbered from 1 on screen and from 0 in the statement. The index is captured by
    // value, so each row's function keeps its own loan. The rows are placed from a list because
    // their steps are not equal: 17, then 16 and 16.
    for (int r = 0; r < 4; ++r)
        Fila(kDerFila0, kYCreditos[r], kDerFila1, FormatoCuentaCaja(unsigned(r + 1), "").c_str(),
             Suma([r](const CBalanceSemanal& b) { return double(b.m_afCreditoRecibido[r]); }), kColorIngresoCaja);
    Seccion(kDerSeccion0, 241, kDerSeccion1, tx_klbwincaja::TEXTO_VARIOS, true, kColorSeccionVerdeCaja);
    Fila(kDerFila0, 259, kDerFila1, tx_MIXED::TX_MERCHANDISING,
         Suma([](const CBalanceSemanal& b) { return double(b.m_fVentasTienda); }), kColorIngresoCaja);
    Fila(kDerFila0, 275, kDerFila1, tx_MIXED::TX_CAFETERIAS,
         Suma([](const CBalanceSemanal& b) { return double(b.m_fVentasCafeterias); }), kColorIngresoCaja);
    // Read from the statements like the summary's total, so it also covers income that has no row
    // on this page.
    Total(CRectangulo(320, 351, 570, 364), tx_klbwincaja::TEXTO_TOTALINGR,
          Suma([](const CBalanceSemanal& b) { return b.TotalIngresos(); }), kColorSeccionCaja);
}

// Each block pairs an amount, which Suma takes for the chosen period, with a text that says what
// it was for. That text depends on the period: a week can name the player, match or reason, while
// a season has counts and general captions. Without a club or an office the page stays empty.
void CPaginaGastosCaja::Actualizar()
{
    Vaciar();
    CEquipo* equipo = m_Caja.GetEquipo();
    if (!equipo || !equipo->m_pOficina)
        return;
    const bool semana = m_Caja.PorSemana();
    CCajaEquipo caja(*equipo);
    // The shown week's statement is fetched in both periods but can be null, and its details are
    // used just in the texts for one week. Code that reads from it has to test it first.
    const CBalanceSemanal* actual = caja.GetBalanceSemana(m_Caja.GetSemanaMostrada());
    // Counts follow the period as the amounts do: the shown week's counter, or its sum over the
    // season.
    auto cuenta = [this](int contador) {
        return static_cast<unsigned>(Suma([contador](const CBalanceSemanal& b) { return double(b.m_anContadores[contador]); }));
    };
    // A player who cannot be found gives an empty name, so the row still shows its amount without
    // a text.
    auto jugador = [](uint16_t id) -> std::string {
        CListaJugadores* l = CContextoJuego::m_pListaJugadores;
        CJugador* j = l ? l->GetJugador(id) : nullptr;
        return j ? j->GetNombre() : "";
    };
    auto equipoCorto = [](uint16_t id) -> std::string {
        CListaEquipos* l = CContextoJuego::m_pListaEquipos;
        CEquipo* e = l ? l->GetEquipo(id) : nullptr;
        return e ? e->GetNombreCorto() : "";
    };
    // Purchases and terminations: a count, the one player's name in a week, "1 jugador" in the season.
    auto detalleJugadores = [&](double importe, int contador, uint16_t id) -> std::string {
        // An amount of 0 leaves the text empty even when the counter is not 0. Otherwise three
        // signings give the count with its caption, and a single one gives the player's name in a
        // week or the fixed "one player" text in the season.
        if (importe == 0.0)
            return "";
        const unsigned n = cuenta(contador);
        if (n > 1)
            return FormatoCuentaCaja(n, tx_klbwincaja::TEXTO_JUGADORESCAJA);
        if (n == 1)
            return semana ? jugador(id) : tx_klbwincaja::TEXTO_UNJUGADOR;
        return "";
    };
    // Insurance and staff wages: the season's caption, in a week the count ("N ..." or the one's caption).
    auto detalleContado = [&](double importe, const char* temporada, int contador, const char* varios,
                              const char* uno) -> std::string {
        // The order of the tests matters: without an amount there is no text at all, and the
        // season's caption is used whatever the count. Only the per-week view reaches the counter.
        if (importe == 0.0)
            return "";
        if (!semana)
            return temporada;
        const unsigned n = cuenta(contador);
        return n > 1 ? FormatoCuentaCaja(n, varios) : n == 1 ? uno : "";
    };
    // Takes a pointer to a float member of the statement, so simple amounts need no function of
    // their own.
    auto suma = [this](float CBalanceSemanal::*campo) {
        return Suma([campo](const CBalanceSemanal& b) { return double(b.*campo); });
    };
    // The id 0 stands in when the week has no statement; the count is then 0 as well in that view,
    // and the name is not looked up.
    const uint16_t idFichaje = actual ? actual->m_nUltimoFichaje : 0;
    const uint16_t idDespido = actual ? actual->m_nUltimoDespido : 0;

    // Left column.
    const double fichajes = suma(&CBalanceSemanal::m_fFichajes);
    Seccion(kIzqSeccion0, 6, kIzqSeccion1, tx_klbwincaja::TEXTO_CONTRATARJUGADORES, false, kColorSeccionCaja);
    Fila(kIzqFila0, 21, kIzqFila1, detalleJugadores(fichajes, CONTADOR_FICHAJES, idFichaje).c_str(), fichajes,
         kColorGastoCaja, 13);
    const double rescisiones = suma(&CBalanceSemanal::m_fRescisiones);
    Seccion(kIzqSeccion0, 40, kIzqSeccion1, tx_klbwincaja::TEXTO_RESCISIONCONTRATO, false, kColorSeccionCaja);
    Fila(kIzqFila0, 56, kIzqFila1, detalleJugadores(rescisiones, CONTADOR_RESCISIONES, idDespido).c_str(),
         rescisiones, kColorGastoCaja, 13);

    // Three rows make up the wages: the gross sum, the refund passed negative and so drawn in red,
    // and the net sum. Wages of 100 with a refund of 30 show as 100, a red 30 and 70.
    const double salarios = suma(&CBalanceSemanal::m_fSalarios);
    const double reembolsos = suma(&CBalanceSemanal::m_fReembolsos);
    // The season has a fixed caption, even with no wages paid. In a week the number of players
    // appears only when there are wages and the counter is above 0.
    std::string d3;
    if (!semana)
        d3 = tx_klbwincaja::TEXTO_SALARIOJUGADORES3;
    else if (salarios != 0.0 && cuenta(CONTADOR_SALARIOS) > 0)
        d3 = FormatoCuentaCaja(cuenta(CONTADOR_SALARIOS), tx_klbwincaja::TEXTO_JUGADORESCAJA);
    Seccion(kIzqSeccion0, 75, kIzqSeccion1, tx_klbwincaja::TEXTO_SALARIOJUGADORES2, false, kColorSeccionCaja);
    Fila(kIzqFila0, 91, kIzqFila1, d3.c_str(), salarios, kColorGastoCaja, 13);
    Fila(kIzqFila0, 107, kIzqFila1, tx_klbwincaja::TEXTO_SEGUROJUGADORES, -reembolsos, kColorGastoCaja, 13);
    Fila(kIzqFila0, 124, kIzqFila1, tx_klbwincaja::TEXTO_TOTALSEMANA, salarios - reembolsos, kColorGastoCaja, 13);

    const double bonus = suma(&CBalanceSemanal::m_fBonus);
    std::string d4;
    if (bonus != 0.0) {
        if (semana) {
            d4 = tx_klbwincaja::TEXTO_VARIOSJUGADORES;
        } else {
            // No counter is used for the bonuses: the season counts the weeks whose bonus is not
            // 0, so several bonuses within one week count as one.
            const unsigned n =
                static_cast<unsigned>(Suma([](const CBalanceSemanal& b) { return b.m_fBonus != 0.0f ? 1.0 : 0.0; }));
            d4 = n > 1 ? FormatoCuentaCaja(n, tx_klbwincaja::TEXTO_BONUS) : n == 1 ? tx_klbwincaja::TEXTO_UNBONUS : "";
        }
    }
    Seccion(kIzqSeccion0, 142, kIzqSeccion1, tx_klbwincaja::TEXTO_BONUSJUGADORES2, false, kColorSeccionCaja);
    Fila(kIzqFila0, 159, kIzqFila1, d4.c_str(), bonus, kColorGastoCaja, 13);

    const double primas = suma(&CBalanceSemanal::m_fPrimas);
    std::string d5;
    if (primas != 0.0) {
        const unsigned n = cuenta(CONTADOR_PRIMAS);
        if (n > 1) {
            // "3 partidos", "3 Spiele": the count in the line's own case (lower-casing the
            // heading's "SPIELE" lost the German noun's capital).
            d5 = FormatoCuentaCaja(n, tx_klbwincaja::TEXTO_PARTIDOSCAJA);
        } else if (n == 1) {
            if (!semana) {
                d5 = tx_klbwincaja::TEXTO_UNPARTIDO;
            } else if (actual) {
                const std::string local = equipoCorto(actual->m_nLocalPrima);
                const std::string visitante = equipoCorto(actual->m_nVisitantePrima);
                // When one of the two clubs has no name, the other stands alone, so no loose dash
                // is left over. When both are missing the text is empty.
                d5 = local.empty() ? visitante : visitante.empty() ? local : local + " - " + visitante;
            }
        }
    }
    Seccion(kIzqSeccion0, 177, kIzqSeccion1, tx_klbwincaja::TEXTO_PRIMASJUGADORES2, false, kColorSeccionCaja);
    Fila(kIzqFila0, 194, kIzqFila1, d5.c_str(), primas, kColorGastoCaja, 13);

    const double seguros = suma(&CBalanceSemanal::m_fSeguros);
    const std::string d6 = detalleContado(seguros, tx_klbwincaja::TEXTO_SEGUROSJUGADORES3, CONTADOR_SEGUROS,
                                          tx_klbwincaja::TEXTO_ASEGURADOS, tx_klbwincaja::TEXTO_UNASEGURADO);
    Seccion(kIzqSeccion0, 212, kIzqSeccion1, tx_klbwincaja::TEXTO_SEGUROSJUGADORES2, false, kColorSeccionCaja);
    Fila(kIzqFila0, 229, kIzqFila1, d6.c_str(), seguros, kColorGastoCaja, 13);

    Seccion(kIzqSeccion0, 247, kIzqSeccion1, tx_MIXED::TX_NACIONALIZAR, false, kColorSeccionCaja);
    Fila(kIzqFila0, 264, kIzqFila1, "", suma(&CBalanceSemanal::m_fNacionalizacion), kColorGastoCaja, 13);

    // The same pattern as the wages: gross costs, the two covers as negative rows, and the net
    // sum. The summary page subtracts the same two covers, so its row agrees with the last one
    // here.
    const double hospitales = suma(&CBalanceSemanal::m_fHospitales);
    const double media = suma(&CBalanceSemanal::m_fCoberturaMedia);
    const double total = suma(&CBalanceSemanal::m_fCoberturaTotal);
    Seccion(kIzqSeccion0, 282, kIzqSeccion1, tx_klbwincaja::TEXTO_HOSPITALES, false, kColorSeccionCaja);
    Fila(kIzqFila0, 299, kIzqFila1, tx_klbwincaja::TEXTO_GASTOSHOPITALES, hospitales, kColorGastoCaja, 13);
    Fila(kIzqFila0, 315, kIzqFila1, tx_klbwincaja::TEXTO_BONUSSEGURO2, -media, kColorGastoCaja, 13);
    Fila(kIzqFila0, 331, kIzqFila1, tx_klbwincaja::TEXTO_SEGUROGRUPO3, -total, kColorGastoCaja, 13);
    Fila(kIzqFila0, 347, kIzqFila1, tx_klbwincaja::TEXTO_TOTALHOPITALES, hospitales - media - total, kColorGastoCaja,
         13);

    // Right column.
    const double empleados = suma(&CBalanceSemanal::m_fSalariosEmpleados);
    const std::string d7 = detalleContado(empleados, tx_klbwincaja::TEXTO_SALARIOSEMPLEADOS,
                                          CONTADOR_SALARIOS_EMPLEADOS, tx_klbwincaja::TEXTO_EMPLEADOSCAJA,
                                          tx_klbwincaja::TEXTO_UNEMPLEADO);
    Seccion(kDerSeccion0, 6, kDerSeccion1, tx_klbwincaja::TEXTO_SALARIOEMPLEADOS, true, kColorSeccionCaja);
    Fila(kDerFila0, 22, kDerFila1, d7.c_str(), empleados, kColorGastoCaja, 13);

    Seccion(kDerSeccion0, 44, kDerSeccion1, tx_klbwincaja::TEXTO_REMODELACIONESTADIO, true, kColorSeccionCaja);
    const char* obras[] = {tx_klbwincaja::TEXTO_GRADAS, tx_klbwinestresumen::TX_PARKING2B, tx_klbwincaja::TEXTO_EQUIPAM,
                           tx_klbwincaja::TEXTO_EXTRAS};
    // The captions above are in the order of m_afObras, since the loop uses one index for both.
    // The four rows stand at 60, 76, 92 and 108.
    for (int o = 0; o < 4; ++o)
        Fila(kDerFila0, 60 + 16 * o, kDerFila1, obras[o],
             Suma([o](const CBalanceSemanal& b) { return double(b.m_afObras[o]); }), kColorGastoCaja, 13);

    const double multas = suma(&CBalanceSemanal::m_fMultas);
    std::string d8;
    if (multas != 0.0) {
        // Several fines give a count and a single one in the season a fixed caption; the reason is
        // looked at only for a single fine in the shown week.
        const unsigned n = cuenta(CONTADOR_MULTAS);
        if (n > 1) {
            d8 = FormatoCuentaCaja(n, tx_klbwincaja::TEXTO_MULTAS2);
        } else if (n == 1 && !semana) {
            d8 = tx_klbwincaja::TEXTO_UNAMULTA;
        } else if (n == 1 && actual) {
            // The reasons are powers of two, 1 to 16. A value that is one of them gets its
            // caption; any other, such as 3 for two reasons together, leaves the text empty and
            // the row shows just the amount.
            switch (actual->m_nMotivosMulta) {
            case 1: d8 = tx_klbwincaja::TEXTO_FOCOS; break;
            case 2: d8 = tx_klbwincaja::TEXTO_VESTUARIO; break;
            case 4: d8 = tx_klbwincaja::TEXTO_MARCADOR; break;
            case 8: d8 = tx_klbwincaja::TEXTO_ACCESOS; break;
            case 16: d8 = tx_klbwincaja::TEXTO_ENFERMERIA; break;
            default: break;
            }
        }
    }
    Seccion(kDerSeccion0, 127, kDerSeccion1, tx_klbwincaja::TEXTO_MULTAS, true, kColorSeccionCaja);
    Fila(kDerFila0, 144, kDerFila1, d8.c_str(), multas, kColorGastoCaja, 13);

    // Each loan row also shows, in the per-week period, the weekly payments still due.
    Seccion(kDerSeccion0, 164, kDerSeccion1, tx_klbwincaja::TEXTO_CREDITOSCAJA, true, kColorSeccionCaja);
    // A row's amount is the instalment plus the interest of that loan. With five weeks left, the
    // second loan's text is "2", three spaces, the caption for what is still due, and then the 5
    // with the word for weeks; one week left has a text of its own.
    for (int r = 0; r < 4; ++r) {
        std::string texto = std::to_string(r + 1);
        const int semanas = actual ? actual->m_anSemanasPrestamo[r] : 0;
        if (semana && semanas > 0) {
            texto += "   ";
            texto += tx_klbwincaja::TEXTO_PORPAGAR;
            texto += semanas == 1 ? tx_klbwincaja::TEXTO_UNASEMANAS
                                  : FormatoCuentaCaja(unsigned(semanas), tx_MIXED::TX_SEMANAS_A);
        }
        Fila(kDerFila0, 180 + 16 * r, kDerFila1, texto.c_str(),
             Suma([r](const CBalanceSemanal& b) { return double(b.m_afPagoCredito[r]) + b.m_afIntereses[r]; }),
             kColorGastoCaja, 13);
    }
    Seccion(kDerSeccion0, 247, kDerSeccion1, tx_klbwincaja::TEXTO_VARIOS, true, kColorSeccionCaja);
    // Must outlive the table below, which keeps a pointer to its characters.
    const std::string impuestos = TextoImpuestosCaja();
    const struct {
        const char* texto;
        float CBalanceSemanal::*campo;
    } varios[] = {
        {tx_klbwincaja::TEXTO_MINUTASSECRETARIO, &CBalanceSemanal::m_fCartera},
        {tx_klbwincaja::TEXTO_MANTENERESTADIO, &CBalanceSemanal::m_fMantenimiento},
        {impuestos.c_str(), &CBalanceSemanal::m_fCargoCaja},
        {tx_klbwincaja::TEXTO_FABRICARARTICULOS, &CBalanceSemanal::m_fComprasTienda},
        {tx_klbwincaja::TEXTO_COMPRARALIMENTOS, &CBalanceSemanal::m_fComprasCafeterias},
    };
    // Five rows from 264 in steps of 16: the last starts at 328 and ends at 341, above the total
    // at 351. A sixth would run from 344 to 357 and cover part of it.
    for (int v = 0; v < 5; ++v)
        Fila(kDerFila0, 264 + 16 * v, kDerFila1, varios[v].texto, suma(varios[v].campo), kColorGastoCaja, 13);
    Total(CRectangulo(316, 351, 574, 362), tx_MIXED::TX_TOTALGASTOS,
          Suma([](const CBalanceSemanal& b) { return b.TotalGastos(); }), kColorSeccionCaja);
}

// ---- the week boxes, the header strip and the bar's ends ----------------------------------------

void CRecuadroSemana::Rellenar(CEquipo& equipo, int semana)
{
    // The fields are reset before the tests, so a box filled again with a week out of range keeps
    // nothing of the earlier one. In the first week of a season the previous box gets -1 and stays
    // at zero.
    m_nSemana = semana;
    m_dSaldo = 0.0;
    m_fIngresos = m_fGastos = m_fPresupuesto = 0.0f;
    if (semana < 0 || semana > 51 || !equipo.m_pOficina)
        return;
    CCajaEquipo caja(equipo);
    m_dSaldo = caja.GetSaldoSemana(semana);
    // The totals are narrowed to float here, which is why PaintWindow passes them through
    // ImporteSinRuido; the balance stays in double precision and is painted as it is.
    m_fIngresos = static_cast<float>(caja.TotalIngresosSemana(semana));
    m_fGastos = static_cast<float>(caja.TotalGastosSemana(semana));
    m_fPresupuesto = caja.GetValorSemana(semana);
}

void CRecuadroSemana::PaintWindow(CGFXDrawContext& dc)
{
    dc.SetFont("helncb12");
    const char* textos[] = {tx_MIXED::TX_INGRESOS, tx_MIXED::TX_GASTOS, tx_klbwincaja::TEXTO_PREPFICHAJES,
                            tx_klbwincaja::TEXTO_DINEROCAJA};
    // The week's totals and budget are held in single precision: their digits below it are noise.
    const double importes[] = {ImporteSinRuido(m_fIngresos), ImporteSinRuido(m_fGastos), ImporteSinRuido(m_fPresupuesto),
                               m_dSaldo};
    // Every row in white on the box's blue (black there was under 3:1), a row as high as the rows'
    // pitch so that descenders stay whole; an amount that would run into its label is given in
    // millions. A negative amount (a balance in debt, a budget spent beyond it) keeps its minus
    // sign as well as its red: the colour alone would read as money the club has.
    // Four rows of 15 under the title, the last one whole inside the box's 81 pixels.
    // The four amounts are one column, written the one way: the way each fits beside its label.
    const CGFXFontInfo* fuente = dc.GetFont();
    // Needs two passes: all four amounts and the room each has are added first, and then they are
    // written, because the common form depends on the tightest row. The room is the 225 pixels of
    // the row less a gap of 8 and the label: a label of 100 leaves 117.
    CColumnaDinero columna(fuente);
    for (int i = 0; i < 4; ++i)
        columna.Anadir(importes[i], 225 - 8 - fuente->TextWidth(textos[i]));
    for (int i = 0; i < 4; ++i) {
        const int y = 19 + 15 * i;
        dc.SetColorFG(kBlancoCaja);
        dc.Text(CRectangulo(5, y, 234, y + 16), textos[i], GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        // The same range as in Rellenar. Outside it the box keeps its title and labels but shows
        // no amounts, so a week that does not exist is not mistaken for one with zero money.
        if (m_nSemana >= 0 && m_nSemana <= 51) {
            char s[256];
            columna.Texto(s, importes[i]);
            dc.SetColorFG(importes[i] < 0 ? CColor(255, 120, 100) : kBlancoCaja);
            dc.Text(CRectangulo(5, y, 230, y + 16), s, GFX_TXT_LLENO | GFX_TXT_DERECHA);
        }
    }
    dc.SetColorFG(kBlancoCaja);
    dc.Text(CRectangulo(6, 2, 231, 15), GetText(), GFX_TXT_LLENO | GFX_TXT_MEDIO);
}

void CCabeceraCaja::PaintWindow(CGFXDrawContext& dc)
{
    // This caption belongs to the week selector, which is closed while the whole season is shown.
    // The flag is set by TextosCabecera.
    if (!m_bPorSemana)
        return;
    dc.SetFont("helcb11");
    dc.SetColorFG(kBlancoCaja);
    dc.Text(CRectangulo(168, 48, 250, 62), tx_MIXED::TX_SEMANA, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- the screen --------------------------------------------------------------------------------

KLBWinCaja::~KLBWinCaja()
{
    // The page goes first because it holds a reference to this screen and reads from it. The
    // pointer is cleared at once, so nothing can reach the page while the rest closes.
    CloseCtrlGroup(kGrupoPagina);
    m_pPagina = nullptr;
    Close();
}

int KLBWinCaja::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    // Nothing else is set up when the dialog cannot be made, and 0 tells the caller so.
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    m_bPorSemana = 1;
    // The week counter is reduced to a place in the season's 52 slots, numbered from 0: a counter
    // of 60 gives slot 8, which the header shows as 9.
    m_nSemanaMostrada = static_cast<int>(CContextoJuego::m_nSemana % 52);
    m_pszAyuda = "ayuda\\caja.htm";
    Titulo().PonerTexto(tx_MIXED::TX_CAJA);
    SetFont("helncb12", false);
    m_CabeceraClub.Crear(this, equipo);

    const int prof = GFXGetDepth();
    m_Bot.m_Off.Create("Graficos\\botones\\general\\bot_off.bmp", 0, -1, prof);
    m_Bot.m_OffAlfa.CreateAlpha("Graficos\\botones\\general\\bot_off_Alpha.bmp");
    m_Bot.m_On.Create("Graficos\\botones\\general\\bot_on.bmp", 0, -1, prof);
    m_Bot.m_OnAlfa.CreateAlpha("Graficos\\botones\\general\\bot_on_Alpha.bmp");
    const std::string flechas = "Graficos\\Comps\\resultados copa del rey\\ronda1-2-3\\";
    m_Izq.Cargar((flechas + "fle_izq").c_str());
    m_Der.Cargar((flechas + "fle_der").c_str());
    CargarConMascara(m_BarraIzq, m_BarraIzqAlfa, "Graficos\\caja\\barr_fech_izq");
    CargarConMascara(m_BarraDer, m_BarraDerAlfa, "Graficos\\caja\\barr_fech_der");
    for (int p = 0; p < 3; ++p) {
        static const char* const kImagenes[3] = {"Graficos\\caja\\caja.jpg", "Graficos\\caja\\ingresos.jpg",
                                                 "Graficos\\caja\\gastos.jpg"};
        m_aImagenPagina[p].Create(kImagenes[p], 0, -1, prof);
    }
    // The pages paint their pictures into a background of their own size.
    if (!m_aImagenPagina[0].IsEmpty()) {
        // The background is replaced only when the summary picture has loaded; otherwise it is
        // left as it was. MostrarPagina later copies the chosen page's picture into it.
        Fondo().Destroy();
        Fondo().Create(m_aImagenPagina[0].Width(), m_aImagenPagina[0].Height(), prof);
    }

    m_Cabecera.Create(this, CRectangulo(0, 50, 591, 113), "", 0x800, 0);
    struct CBotonCabecera {
        uint32_t id;
        const char* texto;
        int x;
    };
    // The order is relied on elsewhere: buttons 0 to 2 are the pages, in the order MostrarPagina
    // numbers them, and 3 and 4 are the two periods. OnPagina and OnPeriodo set the checks by
    // these positions.
    const CBotonCabecera botones[5] = {{kIdResumen, tx_klbwincaja::TEXTO_INGRGAST, 6},
                                       {kIdIngresos, tx_MIXED::TX_INGRESOS, 108},
                                       {kIdGastos, tx_MIXED::TX_GASTOS, 210},
                                       {kIdPorSemana, tx_klbwincaja::TEXTO_PORSEMANA, 386},
                                       {kIdTemporada, tx_klbwincaja::TEXTO_PORTEMPORADA, 488}};
    // The plate is wider than these buttons: narrowed to them, its right border shows.
    constexpr int kAnchoBoton = 95;
    // Has to come before the loop, as the buttons are placed and dressed from this same picture
    // set.
    m_Bot.Estrechar(kAnchoBoton);
    for (int i = 0; i < 5; ++i) {
        CBotonCasilla& b = m_aBotones[i];
        b.Crear(&m_Cabecera, EnImagen(CRectangulo(botones[i].x, 4, botones[i].x + kAnchoBoton, 38), m_Bot.m_Off),
                botones[i].texto, 0x800, botones[i].id, kBlancoCaja);
        m_Bot.Poner(b);
        // The buttons marked at the start are the summary and the per-week period, which must
        // agree with MostrarPagina(0) below and m_bPorSemana = 1 above.
        b.SetCheck(i == 0 || i == 3 ? 1 : 0, false);
    }

    if (equipo) {
        m_Anterior.Create(this, CRectangulo(58, 488, 58 + 237, 488 + 81), tx_klbwincaja::TEXTO_SEMANAANTERIOR, 0x800,
                          0);
        // Both boxes are filled here once, for the current week and the one before. The arrows
        // change the week of the page and the header, not these boxes.
        m_Anterior.Rellenar(*equipo, m_nSemanaMostrada - 1);
        m_Actual.Create(this, CRectangulo(308, 488, 308 + 237, 488 + 81), tx_klbwincaja::TEXTO_SEMANAACTUAL, 0x800, 0);
        m_Actual.Rellenar(*equipo, m_nSemanaMostrada);
    }
    m_TituloPagina.Create(&m_Cabecera, CRectangulo(17, 48, 17 + 150, 48 + 17), tx_klbwincaja::TEXTO_INGRYGAST, 0x800,
                          0, kBlancoCaja);
    m_TituloPagina.SetFont("helcb11", false);
    // The period's label stands right of the week bar's end (x 391 to 421), not under it.
    m_Periodo.Create(&m_Cabecera, CRectangulo(423, 48, 589, 48 + 17), "", 0x800, 0, kBlancoCaja);
    m_Periodo.SetFont("helcb11", false);
    MostrarPagina(0);
    // The order matters: the bar must exist before TextosCabecera writes the week into it, and the
    // page is created empty, so it needs Actualizar at the end. The pointer is not null there,
    // because MostrarPagina throws when it cannot make a page.
    CrearBarraSemana();
    TextosCabecera();
    m_pPagina->Actualizar();
    return 1;
}

// True only when all nineteen pictures and masks of the screen hold an image; the first empty one
// ends the check.
bool KLBWinCaja::ImagenesCargadas() const
{
    const CGFXSurface* const imagenes[] = {&m_Bot.m_Off, &m_Bot.m_OffAlfa, &m_Bot.m_On, &m_Bot.m_OnAlfa,
                                           &m_Izq.m_On, &m_Izq.m_Off, &m_Izq.m_OnAlfa, &m_Izq.m_OffAlfa,
                                           &m_Der.m_On, &m_Der.m_Off, &m_Der.m_OnAlfa, &m_Der.m_OffAlfa,
                                           &m_BarraIzq, &m_BarraIzqAlfa, &m_BarraDer, &m_BarraDerAlfa,
                                           &m_aImagenPagina[0], &m_aImagenPagina[1], &m_aImagenPagina[2]};
    for (const CGFXSurface* s : imagenes)
        if (s->IsEmpty())
            return false;
    return true;
}

void KLBWinCaja::CopiarImagenPagina()
{
    const CGFXSurface& imagen = m_aImagenPagina[m_nPagina];
    // A picture that did not load leaves the background as it is.
    if (!imagen.IsEmpty() && !Fondo().IsEmpty())
        Fondo().DrawBitmap(imagen, 0, 0);
}

// Replaces the page: the old one is closed and the pointer cleared before the new one is made, so
// the pointer stays null if that fails. Any number other than 1 or 2 gives the summary. The new
// page has no labels until Actualizar is called.
void KLBWinCaja::MostrarPagina(int pagina)
{
    CloseCtrlGroup(kGrupoPagina);
    m_pPagina = nullptr;
    CPaginaCaja* p = nullptr;
    switch (pagina) {
    case 1: p = new (std::nothrow) CPaginaIngresosCaja(*this); break;
    case 2: p = new (std::nothrow) CPaginaGastosCaja(*this); break;
    default: p = new (std::nothrow) CPaginaResumenCaja(*this); break;
    }
    if (!p)
        throw CGFXException(-65534, "");
    p->Create(this, CRectangulo(0, 116, 600, 116 + 367), "", 0x800, 0);
    // Set before CopiarImagenPagina, which picks its picture by this number.
    m_nPagina = pagina;
    m_pPagina = p;
    CopiarImagenPagina();
    // Being in the group is what lets the next change of page, or the destructor, close this one.
    AddCtrlToGroup(p, kGrupoPagina);
}

// Runs at the start and again when the user returns from the season view, so it sets up everything
// the bar needs: pictures, fonts, and whether each arrow can be used for the week now shown.
void KLBWinCaja::CrearBarraSemana()
{
    m_FinIzquierda.m_pImagen = &m_BarraIzq;
    m_FinIzquierda.m_pAlfa = &m_BarraIzqAlfa;
    m_FinIzquierda.Create(&m_Cabecera, CRectangulo(248, 42, 278, 59), "", 0x800, 0);
    m_FinDerecha.m_pImagen = &m_BarraDer;
    m_FinDerecha.m_pAlfa = &m_BarraDerAlfa;
    m_FinDerecha.Create(&m_Cabecera, CRectangulo(391, 42, 421, 59), "", 0x800, 0);
    // The week's number sits between the arrows' tips: the current week's label, "CURRENT 52",
    // "ATTUALE 52", takes a narrower face before it meets the right one.
    m_Semana.Create(&m_Cabecera, CRectangulo(297, 42, 366, 59), "", 0x800, 0, kBlancoCaja);
    m_Semana.SetFont("helcb11", false);
    // States 0 and 2 use the same picture with different masks, and state 4 uses the other
    // picture. A picture that did not load leaves its states unset.
    auto flecha = [](CBotonImagenRepeticion& b, CImagenesBoton& imagenes) {
        if (!imagenes.m_On.IsEmpty()) {
            b.SetImage(&imagenes.m_On, SiHay(imagenes.m_OffAlfa), 0);
            b.SetImage(&imagenes.m_On, SiHay(imagenes.m_OnAlfa), 2);
        }
        if (!imagenes.m_Off.IsEmpty())
            b.SetImage(&imagenes.m_Off, SiHay(imagenes.m_OffAlfa), 4);
    };
    m_Izquierda.Crear(&m_Cabecera, EnImagen(CRectangulo(276, 37, 305, 64), m_Izq.m_On), "", 0x800, kIdSemanaAnterior);
    flecha(m_Izquierda, m_Izq);
    m_Derecha.Crear(&m_Cabecera, EnImagen(CRectangulo(365, 37, 394, 64), m_Der.m_On), "", 0x800, kIdSemanaSiguiente);
    flecha(m_Derecha, m_Der);
    const int actual = static_cast<int>(CContextoJuego::m_nSemana % 52);
    // The shown week runs from 0 to the current one, so the left arrow is off in the first week
    // and the right one in the current week. OnSemana applies the same limits after each step.
    m_Izquierda.Enable(m_nSemanaMostrada > 0, false);
    m_Derecha.Enable(m_nSemanaMostrada != actual, false);
}

// The controls are members of the screen: closing them removes their windows, and CrearBarraSemana
// can create them again later.
void KLBWinCaja::CerrarBarraSemana()
{
    m_Izquierda.Close();
    m_Derecha.Close();
    m_FinIzquierda.Close();
    m_FinDerecha.Close();
    m_Semana.Close();
}

void KLBWinCaja::TextosCabecera()
{
    // The strip paints its "week" caption by this flag, so it has to be passed on whenever the
    // period changes.
    m_Cabecera.m_bPorSemana = m_bPorSemana != 0;
    char texto[256] = "";
    CEquipo* equipo = GetEquipo();
    const CNXDate* fecha0 = nullptr;
    const CNXDate* fecha = nullptr;
    if (equipo && equipo->m_pOficina) {
        CCajaEquipo caja(*equipo);
        // Slot 0 gives the year the season began; the shown week's slot gives the dates of that
        // week. Either can be null, and without an office both are.
        fecha0 = caja.GetDatosSemana(0);
        fecha = caja.GetDatosSemana(m_nSemanaMostrada);
    }
    if (m_bPorSemana) {
        const bool actual = m_nSemanaMostrada == static_cast<int>(CContextoJuego::m_nSemana % 52);
        if (actual)
            std::snprintf(texto, sizeof texto, "%s %u", tx_klbwincaja::TEXTO_ACTUAL, unsigned(m_nSemanaMostrada + 1));
        else
            std::snprintf(texto, sizeof texto, "%u", unsigned(m_nSemanaMostrada + 1));
        // The font is chosen for the new text before that text is set, so the label never has to
        // show it in a face that is too wide.
        m_Semana.SetFont(GFXFuenteQueCabe({"helcb11", "helncb10", "helncr10"}, texto, m_Semana.GetRect().Width()), false);
        m_Semana.SetText(texto, false);
        // The buffer is used again for the dates. Emptying it makes the period label blank when
        // the week has no date, where it would otherwise repeat the week's number.
        texto[0] = '\0';
        if (fecha) {
            // Works on a copy, so the date stored in the statement is not touched. Six days after
            // the first is the last of the seven: a week from the 13th ends on the 19th.
            CNXDate desde = *fecha;
            const CNXDate hasta = desde.SumarDias(6);
            std::snprintf(texto, sizeof texto, tx_klbwincaja::TEXTO_DEL_AL, unsigned(fecha->GetDay()),
                          unsigned(fecha->GetMonth()), unsigned(fecha->GetYear()), unsigned(hasta.GetDay()),
                          unsigned(hasta.GetMonth()), unsigned(hasta.GetYear()));
        }
    } else {
        // The second year has two digits, with a leading zero where needed: 1999 gives "1999 - 00"
        // and 2004 gives "2004 - 05". Without a date the year is 0.
        const unsigned ano = fecha0 ? static_cast<unsigned>(fecha0->GetYear()) : 0u;
        std::snprintf(texto, sizeof texto, "%s %u - %02u", tx_MIXED::TX_TEMPORADA, ano, (ano + 1) % 100);
    }
    // A week of two-figure days and months runs longer than the label in some languages ("From
    // 13-11-2000 to 19-11-2000"): a narrower face then, never a cut date.
    m_Periodo.SetFont(GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10", "helncr10"}, texto,
                                       m_Periodo.GetRect().Width()),
                      false);
    m_Periodo.SetText(texto, false);
}

// To be called after any change of page, period or week: it writes the header's texts, fills the
// page again with the new figures and asks for both to be repainted.
void KLBWinCaja::ActualizarPagina()
{
    TextosCabecera();
    if (m_pPagina) {
        m_pPagina->Actualizar();
        m_pPagina->Invalidate();
    }
    m_Cabecera.Invalidate();
}

void KLBWinCaja::OnPagina(CRORIridow* control)
{
    const int pagina = static_cast<int>(control->GetId() - kIdResumen);
    // Holds the addresses of the text pointers and not the texts, so the title is read at the
    // moment of the click and not when this static table was first set up.
    static const char* const* const kTitulos[3] = {&tx_klbwincaja::TEXTO_INGRYGAST, &tx_MIXED::TX_INGRESOS,
                                                   &tx_MIXED::TX_GASTOS};
    for (int i = 0; i < 3; ++i)
        m_aBotones[i].SetCheck(i == pagina ? 1 : 0, false);
    m_TituloPagina.SetText(*kTitulos[pagina], false);
    // MostrarPagina leaves the new page empty, so ActualizarPagina must follow to fill it.
    MostrarPagina(pagina);
    ActualizarPagina();
}

void KLBWinCaja::OnPeriodo(CRORIridow* control)
{
    // The shown week is not touched by a change of period, so coming back from the season view
    // shows the same week as before.
    const bool semana = control->GetId() == kIdPorSemana;
    m_aBotones[3].SetCheck(semana ? 1 : 0, false);
    m_aBotones[4].SetCheck(semana ? 0 : 1, false);
    m_bPorSemana = semana ? 1 : 0;
    // The bar is created or closed before ActualizarPagina, because in the per-week period the
    // header's texts are written into the bar's week label.
    if (semana)
        CrearBarraSemana();
    else
        CerrarBarraSemana();
    ActualizarPagina();
}

void KLBWinCaja::OnSemana(CRORIridow* control)
{
    const int actual = static_cast<int>(CContextoJuego::m_nSemana % 52);
    if (control->GetId() == kIdSemanaAnterior) {
        // The limits are tested here as well as through the arrows' enabled state, so the shown
        // week stays between 0 and the current one even if a click still arrives at the end of the
        // range.
        if (m_nSemanaMostrada > 0) {
            --m_nSemanaMostrada;
            CopiarImagenPagina();
            ActualizarPagina();
        }
    } else if (m_nSemanaMostrada < actual) {
        ++m_nSemanaMostrada;
        CopiarImagenPagina();
        ActualizarPagina();
    }
    // Both arrows are set after either step: leaving the first week enables the left one again,
    // and leaving the current week the right one.
    m_Izquierda.Enable(m_nSemanaMostrada > 0);
    m_Derecha.Enable(m_nSemanaMostrada < actual);
}
