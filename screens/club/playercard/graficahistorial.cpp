// The history page's chart: the stacked columns of matches and the four chosen line series.
#include "screens/club/playercard/graficahistorial.h"

#include <algorithm>

#include "core/estadisticas.h"
#include "core/jugador.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/playercard/klbwinfichajhistorial.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_klbwinfichaj_historial.h"

namespace {

namespace H = tx_klbwinfichaj_historial;

// Draws a player's record as a chart on an off-screen surface, which PaintWindow merely copies to
// the window. Actualizar starts that surface afresh from the grid picture and fills it by match or
// by season, as the table's mode says: first the columns, then one line for each of the four
// slots. m_aSeries holds the series each slot shows. Choosing from a selector's list changes that
// slot, and then the names and the whole chart are redone. The surface is therefore correct only
// after Actualizar has followed a change of series, filter or mode.
const GFXW_MSGMAP_ENTRY kMapaGrafica[] = {
    GFXW_CLICKS(CGraficaHistorial::kIdPrimeraSerie, CGraficaHistorial::kIdPrimeraSerie + 17,
                CGraficaHistorial::OnElegirSerie),
    {0, 0, 0, nullptr},
};

// The grid: columns from x 8 five pixels apart, blocks up from y 151, lines over 145 pixels.
constexpr int kXColumna = 8, kAnchoColumna = 5, kLadoBloque = 4, kYBloque = 151;
constexpr int kAltoSerie = 145, kBaseSerie = 7, kXSerie = 10;
// Fixed tops of the scale for morale and for the league series, so those lines do not stretch to
// fit the values at hand as the others do.
constexpr int kMaximoMoral = 100, kMaximoLigaTemporada = 24, kMaximoLigaCarrera = 30;

const CColor kColoresHueco[CGraficaHistorial::kNumHuecos] = {CColor(255, 255, 255), CColor(255, 255, 0),
                                                            CColor(0, 255, 255), CColor(255, 102, 0)};
const CColor kColorJugados(0, 0, 0), kColorSuplente(0, 51, 51), kColorSancionado(0, 102, 51),
    kColorLesionado(0, 204, 102);

bool BitPartido(const CPartidoJugador& p, uint16_t bit)
{
    return (p.m_nFlags & bit) != 0;
}

// What a match adds to a running series (all but the rating and the league position).
int Aporte(int serie, const CPartidoJugador& p)
{
    switch (serie) {
    case 0: return BitPartido(p, CPartidoJugador::kJugado) ? 1 : 0;
    case 1: return p.m_nC1;
    case 3: return BitPartido(p, CPartidoJugador::kC3) ? 1 : 0;
    case 5: return BitPartido(p, CPartidoJugador::kGanado) ? 1 : 0;
    // Total, home and away goals add the same figure; SerieTemporada has already skipped the
    // matches at the wrong ground.
    case 6: case 12: case 13: return p.GetGoles();
    case 7: return p.m_nC2;
    case 8: return p.m_aC5[6];
    case 9: return p.m_aC5[7];
    case 10: return BitPartido(p, CPartidoJugador::kC13) ? 1 : 0;
    // The bit just above kC13, which has no name of its own here.
    case 11: return BitPartido(p, CPartidoJugador::kC13 << 1) ? 1 : 0;
    case 14: return p.m_aC5[0];
    case 15: return p.m_aC5[2];
    case 16: return p.m_aC5[4];
    // The two series that are plotted match by match do not pass through here, so they need no
    // case.
    default: return 0;
    }
}

// The career counterpart of Aporte: it reads a season's finished total, where Aporte gives one
// match's share of a sum still being built.
int ValorTemporada(int serie, const CTotalesEstadistica& t)
{
    switch (serie) {
    case 0: return t.m_nJugados;
    case 1: return t.m_nMinutos;
    case 2: return t.m_nMoral;
    case 3: return t.m_nC3;
    case 4: return t.m_nPosicion;
    case 5: return t.m_nTitulos;
    case 6: return t.m_nGoles;
    case 7: return t.m_nC2;
    case 8: return t.m_aC5[6];
    case 9: return t.m_nC12;
    case 10: return t.m_aBits[0];
    case 11: return t.m_aBits[1];
    case 12: return t.m_nGolesCasa;
    case 13: return t.m_nGolesFuera;
    case 14: return t.m_aC5[0];
    case 15: return t.m_aC5[2];
    case 16: return t.m_aC5[4];
    default: return 0;
    }
}

// Chooses the value that reaches the full height of the chart. The league series is inverted
// because a low position is the better one and belongs at the top. For the free series it is the
// largest value found, which stays 0 for an empty or all-zero series; YPunto allows for that.
void Escala(int serie, const std::vector<int>& valores, int fijaLiga, int& maximo, bool& invertida)
{
    invertida = false;
    if (serie == CGraficaHistorial::kSerieMoral) {
        maximo = kMaximoMoral;
    } else if (serie == CGraficaHistorial::kSerieLiga) {
        maximo = fijaLiga;
        invertida = true;
    } else {
        maximo = 0;
        for (int v : valores)
            maximo = std::max(maximo, v);
    }
}

}  // namespace

const GFXW_MSGMAP CGraficaHistorial::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaGrafica};

CGraficaHistorial::~CGraficaHistorial()
{
    Close();
}

// The child controls are closed before the window that holds them. The destructor comes through
// here as well, so both ways of closing keep this order.
void CGraficaHistorial::Close()
{
    for (int k = 0; k < kNumHuecos; ++k) {
        m_aSelectores[k].Close();
        m_aNombres[k].Close();
        m_aLeyenda[k].Close();
    }
    CGFXDialog::Close();
}

// The more there is to stack, the closer the blocks: 5 pixels apart up to 25, 2 up to 50, and 1
// beyond that. A count of 25 thus rises 125 pixels and one of 50 rises 100, both within the grid's
// height.
int CGraficaHistorial::PasoBloques(int cuenta)
{
    return cuenta > 50 ? 1 : (cuenta < 26 ? 5 : 2);
}

int CGraficaHistorial::YPunto(int valor, int maximo, bool invertida, int hueco)
{
    // The guard avoids dividing by zero and puts the series at height 0. For 19 out of 38, h = 19
    // * 145 / 38 = 72, so slot 0 gets y = 145 - 72 + 7 = 80. Inverted, position 12 of 24 also
    // gives 72 but lands at 79, measured from the top. Adding the slot number shifts each line
    // down by up to three pixels, so that equal series do not hide one another completely.
    const int h = maximo < 1 ? 0 : valor * kAltoSerie / maximo;
    return invertida ? h + hueco + kBaseSerie : kAltoSerie - h + hueco + kBaseSerie;
}

CColor CGraficaHistorial::ColorHueco(int hueco)
{
    return kColoresHueco[hueco >= 0 && hueco < kNumHuecos ? hueco : 0];
}

// Turns the matches into the points of one line. Most series are running sums, so goals of 1, 0
// and 2 give 1, 1 and 3, while morale and the league series take each match's own value.
void CGraficaHistorial::SerieTemporada(int serie, const std::vector<const CPartidoJugador*>& partidos,
                                       std::vector<int>& valores, int& maximo, bool& invertida)
{
    valores.clear();
    int corriente = 0;
    for (const CPartidoJugador* p : partidos) {
        const bool casa = BitPartido(*p, CPartidoJugador::kEnCasa);
        // Skipped matches add no point, so the home and away lines have one point for each match
        // at that ground and can be shorter than the row of columns.
        if ((serie == 12 && !casa) || (serie == 13 && casa))
            continue;
        if (serie == kSerieMoral) {
            valores.push_back(p->m_nMoral);
        } else if (serie == kSerieLiga) {
            valores.push_back(p->m_nValoracion);
        } else {
            corriente += Aporte(serie, *p);
            valores.push_back(corriente);
        }
    }
    Escala(serie, valores, kMaximoLigaTemporada, maximo, invertida);
}

// Gives one point per season, each with that season's own figure and not a sum carried over from
// earlier ones.
void CGraficaHistorial::SerieCarrera(int serie, const std::vector<const CTotalesEstadistica*>& temporadas,
                                     std::vector<int>& valores, int& maximo, bool& invertida)
{
    valores.clear();
    for (const CTotalesEstadistica* t : temporadas)
        valores.push_back(ValorTemporada(serie, *t));
    Escala(serie, valores, kMaximoLigaCarrera, maximo, invertida);
}

int CGraficaHistorial::Crear(CRORIridow* padre, int x, int y, const CJugador* jugador, const CTablaHistorial* tabla)
{
    const int r = Create(padre, CRectangulo(x, y, x + kAncho, y + kAlto), "", 2048, 0, CColor::Ninguno(),
                         CColor::Ninguno());
    if (!r)
        return r;
    m_pJugador = jugador;
    m_pTabla = tabla;
    const int prof = GFXGetDepth();
    // The pictures are loaded only while the grid is still empty, so calling Crear again on the
    // same object reuses them.
    if (m_Cuadricula.IsEmpty()) {
        m_Cuadricula.Create("Graficos\\FICHAJ\\Cuadricula.bmp", 0, -1, prof);
        m_Leyenda.Create("Graficos\\FICHAJ\\leyenda.bmp", 0, -1, prof);
        CargarOnOffConMascara(m_Bot14On, m_Bot14Off, m_Bot14Alfa, "Graficos\\botones\\General\\bot14");
    }
    SetFont("helncb12", false);
    // The series on show at the start. Series 0 and 1 are in no selector's list at first;
    // OnElegirSerie adds one when another series takes its place.
    m_aSeries[0] = 0;
    m_aSeries[1] = 1;
    m_aSeries[2] = 8;
    m_aSeries[3] = 9;
    const char* leyenda[kNumHuecos] = {H::TX_TOOL_PJ, H::TX_PARTIDOSRESERVA, H::TX_PARTIDOSSANCIONADO,
                                       H::TX_PARTIDOSLESIONADO};
    for (int k = 0; k < kNumHuecos; ++k) {
        m_aLeyenda[k].Create(this, CRectangulo(372, 31 + 18 * k, 372 + 132, 31 + 18 * k + 15), leyenda[k], 2080, 0,
                             CColor(255, 255, 255));
        // The font is fitted to the label's width less the margin on both sides, which is the room
        // the text really has.
        m_aLeyenda[k].SetFont(historial::FuenteAjustada(
                                  leyenda[k], m_aLeyenda[k].Width() - 2 * m_aLeyenda[k].GetMargin()),
                              false);
        const int yk = 103 + 18 * k;
        m_aNombres[k].Create(this, CRectangulo(372, yk, 372 + 128, yk + 15), "", 2080, 0, ColorHueco(k));
        // The width is capped so that the button does not reach past the chart's right edge.
        const int w = m_Bot14Off.IsEmpty() ? 16 : std::min(m_Bot14Off.Width(), kAncho - 502);
        const int h = m_Bot14Off.IsEmpty() ? 16 : m_Bot14Off.Height();
        CBotonKlb& b = m_aSelectores[k];
        b.CrearConArea(this, CRectangulo(502, yk - 1, 502 + w, yk - 1 + h), "",
                       CRectangulo(382, yk - 15, 522, yk - 1));
        PonerImagenesBoton(b, m_Bot14Off, SiHay(m_Bot14Alfa), m_Bot14On, SiHay(m_Bot14Alfa));
        // An option's id is the first series id plus the series number. The message map sends that
        // range to OnElegirSerie, which subtracts the same base to get the number back.
        const int desde = k < 2 ? 2 : 10, hasta = k < 2 ? 9 : 16;
        for (int n = desde; n <= hasta; ++n)
            b.AnadirOpcion(static_cast<int>(kIdPrimeraSerie) + n, H::TX_LINEAS[n], 0, 0);
    }
    // Last, because the names need their labels and both steps read m_aSeries.
    PonerNombres();
    Actualizar();
    return r;
}

void CGraficaHistorial::PonerNombres()
{
    for (int k = 0; k < kNumHuecos; ++k)
        if (m_aNombres[k].IsCreated())
            m_aNombres[k].SetText(H::TX_LINEAS[m_aSeries[k]]);
}

void CGraficaHistorial::Actualizar()
{
    // The old surface is dropped and the grid copied again, since bars and lines are painted
    // straight onto it and would otherwise pile up with each change.
    m_Superficie.Destroy();
    if (!m_Cuadricula.IsEmpty())
        m_Superficie.Create(m_Cuadricula);
    else
        m_Superficie.Create(kAncho, kAlto, 32);
    m_nPaso = 0;
    m_nColumnas = 0;
    for (std::vector<int>& v : m_aValores)
        v.clear();
    // With no table attached the chart falls back to the season's matches.
    if (m_pTabla && m_pTabla->Carrera())
        CalcularCarrera();
    else
        CalcularTemporada();
    Invalidate();
}

void CGraficaHistorial::DibujarBarras(int columna, int jugados, int suplente, int sancionado, int lesionado, int paso)
{
    const int x = kXColumna + kAnchoColumna * columna;
    // y is shared by the four segments, so each starts where the one below it stopped. With a step
    // of 5 and 10 matches played, the first segment takes y from 151 to 106 and the next begins at
    // 101.
    int y = kYBloque;
    const struct {
        int unidades;
        CColor color;
    } tramos[] = {{jugados, kColorJugados}, {suplente, kColorSuplente}, {sancionado, kColorSancionado},
                  {lesionado, kColorLesionado}};
    for (const auto& t : tramos)
        for (int u = 0; u < t.unidades; ++u) {
            // A block is 4 pixels high, so a step of 5 leaves a gap of one pixel, while steps of 2
            // and 1 make the blocks overlap into a solid bar.
            m_Superficie.FillRect(CRectangulo(x, y - kLadoBloque + 1, x + kLadoBloque, y + 1), t.color);
            y -= paso;
        }
    ++m_nColumnas;
}

void CGraficaHistorial::DibujarSerie(int hueco, const std::vector<int>& valores, int maximo, bool invertida)
{
    // Kept even when empty, so that m_aValores always matches what the slot shows.
    m_aValores[hueco] = valores;
    if (valores.empty())
        return;
    const CColor color = ColorHueco(hueco);
    if (valores.size() == 1) {
        // A lone value (a season of one match, a career of one season) joins no other: it is a
        // level stroke one column long, so that the chart shows it all the same.
        const int y = YPunto(valores[0], maximo, invertida, hueco);
        m_Superficie.Line(kXSerie, y, kXSerie + kAnchoColumna, y, color);
        m_Superficie.Line(kXSerie, y + 1, kXSerie + kAnchoColumna, y + 1, color);
        return;
    }
    // Each pass joins two neighbouring points, so n values make n - 1 strokes. Point i lies at x =
    // 10 + 5 * i, two pixels into the block of column i.
    for (size_t i = 0; i + 1 < valores.size(); ++i) {
        const int x0 = kXSerie + kAnchoColumna * static_cast<int>(i);
        const int y0 = YPunto(valores[i], maximo, invertida, hueco);
        const int y1 = YPunto(valores[i + 1], maximo, invertida, hueco);
        // Two pixels thick; the surface clips what runs past its right edge.
        m_Superficie.Line(x0, y0, x0 + kAnchoColumna, y1, color);
        m_Superficie.Line(x0, y0 + 1, x0 + kAnchoColumna, y1 + 1, color);
    }
}

void CGraficaHistorial::CalcularTemporada()
{
    // Leaving here shows the bare grid, because Actualizar has already cleared the surface and the
    // stored values.
    if (!m_pJugador || !m_pJugador->TieneEstadisticas())
        return;
    const std::vector<const CPartidoJugador*> partidos =
        CTablaHistorial::PartidosFiltrados(*m_pJugador, m_pTabla ? m_pTabla->Filtro() : 0);
    // Settled once from the number of matches, so that the columns share one scale and can be
    // compared.
    m_nPaso = PasoBloques(static_cast<int>(partidos.size()));
    CTotalesEstadistica acumulado;
    for (size_t i = 0; i < partidos.size(); ++i) {
        // The totals grow from match to match, so column i shows the record up to and including
        // match i, and the last column the whole season.
        acumulado.AcumularPartido(*partidos[i]);
        DibujarBarras(static_cast<int>(i), acumulado.m_nJugados, acumulado.m_nSuplente, acumulado.m_nConEstado,
                      acumulado.m_nLesionado, m_nPaso);
    }
    if (partidos.empty())
        return;
    // The lines are drawn after the columns so that they lie on top of them.
    for (int k = 0; k < kNumHuecos; ++k) {
        std::vector<int> valores;
        int maximo = 0;
        bool invertida = false;
        SerieTemporada(m_aSeries[k], partidos, valores, maximo, invertida);
        DibujarSerie(k, valores, maximo, invertida);
    }
}

void CGraficaHistorial::CalcularCarrera()
{
    if (!m_pJugador || !m_pJugador->TieneEstadisticas())
        return;
    const std::vector<const CTotalesEstadistica*> temporadas =
        CTablaHistorial::TemporadasFiltradas(*m_pJugador, m_pTabla ? m_pTabla->Filtro() : 0);
    if (temporadas.empty())
        return;
    const CTotalesEstadistica& ultima = *temporadas.back();
    m_nPaso = PasoBloques(ultima.m_nJugados + ultima.m_nSuplente + ultima.m_nConEstado + ultima.m_nLesionado);
    CTotalesEstadistica acumulado;
    for (size_t i = 0; i < temporadas.size(); ++i) {
        // The columns add up the career so far, unlike the lines below, which plot each season by
        // itself.
        acumulado.Acumular(*temporadas[i]);
        DibujarBarras(static_cast<int>(i), acumulado.m_nJugados, acumulado.m_nSuplente, acumulado.m_nConEstado,
                      acumulado.m_nLesionado, m_nPaso);
    }
    for (int k = 0; k < kNumHuecos; ++k) {
        std::vector<int> valores;
        int maximo = 0;
        bool invertida = false;
        SerieCarrera(m_aSeries[k], temporadas, valores, maximo, invertida);
        DibujarSerie(k, valores, maximo, invertida);
    }
}

void CGraficaHistorial::OnElegirSerie(CRORIridow* control)
{
    if (!control)
        return;
    const int id = static_cast<int>(control->GetId());
    const int n = id - static_cast<int>(kIdPrimeraSerie);
    // An id outside the series is dropped before n is used as an index into the texts.
    if (n < 0 || n >= kNumSeries)
        return;
    // The choice does not say which slot it was made for; the open list does. It has to be noted
    // before the lists are closed, as afterwards that is lost.
    int abierto = -1;
    for (int k = 0; k < kNumHuecos; ++k)
        if (m_aSelectores[k].EstaAbierta())
            abierto = k;
    // Lists closed first: the choices are windows of the chart while a list is open.
    for (CBotonKlb& b : m_aSelectores)
        b.CerrarLista();
    // The chosen series is taken out of all four lists, since more than one may offer it.
    for (CBotonKlb& b : m_aSelectores)
        b.QuitarOpcion(id);
    if (abierto >= 0) {
        const int anterior = m_aSeries[abierto];
        // The series that gives way goes back into this slot's list and can be chosen there again.
        // If slot 0 shows series 0 and 5 is chosen, 5 leaves the lists, 0 joins the list of slot
        // 0, and m_aSeries[0] becomes 5.
        m_aSelectores[abierto].AnadirOpcion(static_cast<int>(kIdPrimeraSerie) + anterior, H::TX_LINEAS[anterior], 0,
                                            0);
        m_aSeries[abierto] = n;
    }
    PonerNombres();
    Actualizar();
}

void CGraficaHistorial::PaintWindow(CGFXDrawContext& dc)
{
    // Nothing is computed while painting, so a repaint costs two copies however long the career
    // is.
    if (!m_Superficie.IsEmpty())
        dc.DrawBitmap(m_Superficie, 0, 0);
    if (!m_Leyenda.IsEmpty())
        dc.DrawBitmap(m_Leyenda, 361, 31);
}
