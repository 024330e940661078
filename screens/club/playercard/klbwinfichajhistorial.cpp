// The player card's history page: the table of the player's matches or seasons, its selectors and
// the swap to the statistics chart.
#include "screens/club/playercard/klbwinfichajhistorial.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/enesimacadena.h"
#include "core/equipo.h"
#include "core/estadisticas.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/playercard/klbwinfichajfisio.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj_historial.h"
#include "texts/tx_misc.h"

namespace {

namespace H = tx_klbwinfichaj_historial;

// Routes the scroll bar's notices, by its control id, to OnScroll. The zero entry ends the map and
// has to stay last. Ids not listed here go on to the dialog's map, which the table's own map names
// as its base.
const GFXW_MSGMAP_ENTRY kMapaTabla[] = {
    GFXW_SCROLL(CTablaHistorial::kIdScroll, CTablaHistorial::OnScroll),
    {0, 0, 0, nullptr},
};

// NombreCompeticion answers this id with the dash, without a look into the competitions' list.
constexpr uint16_t kCompeticionSinDivision = 8000;
const CColor kBlancoHistorial(255, 255, 255);
const CColor kNegroHistorial(0, 0, 0);
const CColor kTextoBotonHistorial(200, 220, 240);

// The columns' left edges of each mode, the last number where the last column ends.
constexpr int kColumnas0[] = {0, 38, 74, 103, 158, 215, 271, 306, 326, 351, 373, 397};
// Fourteen edges bound thirteen columns: the match number from 0 to 38, the team from 38 to 113,
// the competition from 113 to 153. A column added here needs its count raised in Columnas and a
// heading and a text at the same index.
constexpr int kColumnas1[] = {0, 38, 113, 153, 175, 197, 218, 235, 275, 302, 329, 351, 373, 402};
// Shared by the goal tables of matches and of seasons: eleven columns, the first for the match or
// year, three for total, home and away, and seven for the goal bands.
constexpr int kColumnasGoles[] = {0, 38, 73, 109, 145, 182, 219, 256, 293, 330, 367, 398};
constexpr int kColumnas3[] = {0, 38, 73, 104, 159, 215, 271, 307, 328, 351, 374, 398};
constexpr int kColumnas4[] = {0, 38, 113, 153, 175, 197, 219, 235, 275, 302, 329, 356, 378, 398};

// The row pictures of the three kinds.
const char* const kBarraArriba[3] = {"Graficos\\FICHAJ\\tmp\\barra_top_0.bmp", "Graficos\\FICHAJ\\tmp\\barra_top_1.bmp",
                                     "Graficos\\FICHAJ\\tmp\\barra_top_2.bmp"};
// For the rows between the first and the last; PonerImagenesFilas gives these no mask.
const char* const kBarraMedio[3] = {"Graficos\\FICHAJ\\tmp\\barra_med_0.bmp", "Graficos\\FICHAJ\\tmp\\barra_med_1.bmp",
                                    "Graficos\\FICHAJ\\tmp\\barra_med_2.bmp"};
const char* const kBarraAbajo[3] = {"Graficos\\FICHAJ\\tmp\\barra_down_0.bmp",
                                    "Graficos\\FICHAJ\\tmp\\barra_down_1.bmp",
                                    "Graficos\\FICHAJ\\tmp\\barra_down_2.bmp"};
const char* const kBarraTotal[3] = {"Graficos\\FICHAJ\\tmp\\barra_total_0.bmp",
                                    "Graficos\\FICHAJ\\tmp\\barra_total_1.bmp",
                                    "Graficos\\FICHAJ\\tmp\\barra_total_2.bmp"};
const char* const kBarraCampos[3] = {"Graficos\\FICHAJ\\tmp\\barra_campos_0.bmp",
                                     "Graficos\\FICHAJ\\tmp\\barra_campos_1.bmp",
                                     "Graficos\\FICHAJ\\tmp\\barra_campos_2.bmp"};

// Sixteen bytes hold the longest int, "-2147483648", with its end.
std::string Numero(int v)
{
    char b[16];
    std::snprintf(b, sizeof b, "%d", v);
    return b;
}

// Two numbers with a character between them, as "3/7" or "2-1". Two of the longest ints, the
// separator and the end take 24 of the 32 bytes.
std::string Par(int a, int b, char sep)
{
    char t[32];
    std::snprintf(t, sizeof t, "%d%c%d", a, sep, b);
    return t;
}

// True when any bit of the mask is set in the match's flags; the callers turn it into 1 or 0 for
// the cell.
bool Bit(const CPartidoJugador& p, uint16_t bit)
{
    return (p.m_nFlags & bit) != 0;
}

// The team's short name, or "--" where there is no team list or the id is not in it, so that a row
// can be written before the game's lists exist.
std::string NombreEquipo(uint32_t id)
{
    CListaEquipos* l = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = l ? l->GetEquipo(id) : nullptr;
    return e ? e->GetNombreCorto() : "--";
}

// The competition's short name (the column is 40 pixels wide); "--" for none or one not listed.
std::string NombreCompeticion(uint32_t id)
{
    if (id == kCompeticionSinDivision)
        return H::TEXTO_GUION;
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    CCompeticion* c = l ? l->Buscar(static_cast<int32_t>(id)) : nullptr;
    const char* t = c ? c->GetTextoNombreCorto() : nullptr;
    // A competition whose short name is missing or empty gets the dash too, so the cell does not
    // look like one left out.
    return t && *t ? t : H::TEXTO_GUION;
}

// Counts a match's goals by band. The array is cleared first because the callers pass it
// uninitialised; goals at minutes 10 and 50 give one in band 0 and one in band 3.
void GolesPorBanda(const CPartidoJugador& p, int bandas[7])
{
    for (int k = 0; k < 7; ++k)
        bandas[k] = 0;
    for (uint8_t m : p.m_aMinutosGoles)
        ++bandas[historial::BandaGol(m)];
}

// The texts of a row in its mode's columns, centred in each.
void DibujarColumnas(CGFXDrawContext& dc, int modo, const std::vector<std::string>& textos, int alto)
{
    // The loop stops at the shorter of the columns and the texts, so an empty list of texts draws
    // nothing and a row with fewer texts leaves its last columns blank. Index i of the texts
    // always falls in the column from edge i to edge i + 1.
    int num = 0;
    const int* x = historial::Columnas(modo, num);
    for (int i = 0; i < num && i < static_cast<int>(textos.size()); ++i) {
        const std::string& t = textos[static_cast<size_t>(i)];
        if (t.empty())
            continue;
        // The face is chosen again for each cell, since a long team name may need a narrower one
        // than the figures beside it. The colour is the one the caller set.
        dc.SetFont(historial::FuenteAjustada(t.c_str(), x[i + 1] - x[i]));
        dc.Text(CRectangulo(x[i], 0, x[i + 1], alto), t.c_str(), 0);
    }
}

void CrearImagen(CGFXSurface& s, const char* ruta)
{
    s.Create(ruta, 0, -1, GFXGetDepth());
}

}  // namespace

// ---- texts of the rows ------------------------------------------------------------------------

const char* historial::FuenteAjustada(const char* texto, int ancho)
{
    return FuenteQueCabeOMicro({"helncb12", "helncb10", "helncb9"}, texto, ancho);
}

// Band 0 to 6 of a goal's minute. Minutes 1 to 15 give 0, 16 gives 1 and 90 gives 89 / 15 = 5;
// from 91 on it is 6, the band headed as past the ninetieth. The upper limit matters: minute 106
// would give 7, past the end of the seven counters.
int historial::BandaGol(int minuto)
{
    const int banda = (minuto - 1) / 15;
    return banda < 0 ? 0 : std::min(banda, 6);
}

// The column edges of a mode, with the number of columns in `num`. The array holds one edge more
// than that, as the readers take x[i + 1]. Modes 0 to 2 are the matches' tables and 3 to 5 the
// seasons', each in the order general, matches and goals; the two goal modes share the default.
const int* historial::Columnas(int modo, int& num)
{
    switch (modo) {
    case 0:
        num = 11;
        return kColumnas0;
    case 1:
        num = 13;
        return kColumnas1;
    case 3:
        num = 11;
        return kColumnas3;
    case 4:
        num = 13;
        return kColumnas4;
    default:
        num = 11;
        return kColumnasGoles;
    }
}

// The cells of one match, in the order in which CCabeceraHistorial::Crear lists its headings. The
// two meet only by index, so a text added, dropped or moved here shifts every later figure under
// another heading unless the header changes with it. Modes 0 and 2 give eleven texts, mode 1
// thirteen.
std::vector<std::string> historial::TextosPartido(const CPartidoJugador& p, int modo, int numero)
{
    std::vector<std::string> t{Numero(numero)};
    if (modo == 0) {
        t.push_back(Numero(p.GetGoles()));
        t.push_back(Numero(p.m_nC2));
        t.push_back(Par(p.m_aC5[0], p.m_aC5[1], '/'));
        t.push_back(Par(p.m_aC5[2], p.m_aC5[3], '/'));
        t.push_back(Par(p.m_aC5[4], p.m_aC5[5], '/'));
        t.push_back(Numero(p.m_aC5[6]));
        t.push_back(Numero(p.m_aC5[7]));
        t.push_back(Numero(Bit(p, CPartidoJugador::kC13) ? 1 : 0));
        t.push_back(Numero(Bit(p, CPartidoJugador::kC13 << 1) ? 1 : 0));
        t.push_back(Numero(Bit(p, CPartidoJugador::kC13 << 2) ? 1 : 0));
    } else if (modo == 1) {
        t.push_back(NombreEquipo(p.m_nRival));
        t.push_back(NombreCompeticion(p.m_nCompeticion));
        // One record is one match, so the matches played read 1 in every row.
        t.push_back("1");
        t.push_back(Numero(p.m_nC1));
        t.push_back(Numero(p.m_nMoral));
        t.push_back(Numero(Bit(p, CPartidoJugador::kC3) ? 1 : 0));
        t.push_back(Par(p.m_nGolesFavor, p.m_nGolesContra, '-'));
        for (int k = 0; k < 3; ++k)
            t.push_back(H::TEXTO_GUION);
        // The stored value counts from 0: a 0 is shown as 1.
        t.push_back(Numero(p.m_nValoracion + 1));
        t.push_back(Numero(Bit(p, CPartidoJugador::kGanado) ? 1 : 0));
    } else {
        // The match's goals go whole to the home or to the away column: two goals away from home
        // read 2, 0, 2 in the total, home and away cells.
        const bool casa = Bit(p, CPartidoJugador::kEnCasa);
        t.push_back(Numero(p.GetGoles()));
        t.push_back(Numero(casa ? p.GetGoles() : 0));
        t.push_back(Numero(casa ? 0 : p.GetGoles()));
        int bandas[7];
        GolesPorBanda(p, bandas);
        for (int b : bandas)
            t.push_back(Numero(b));
    }
    return t;
}

// The cells of one season, for modes 3, 4 and 5, under the same rule of order as TextosPartido.
// TextosTotal builds the totals row from these texts and picks them by index, so a change of order
// here has to be carried there too.
std::vector<std::string> historial::TextosTemporada(const CTotalesEstadistica& s, int modo)
{
    // The season is kept as years from 2000: a 5 is written as 2005.
    std::vector<std::string> t{Numero(s.m_nTemporada + 2000)};
    if (modo == 3) {
        t.push_back(Numero(s.m_nGoles));
        t.push_back(Numero(s.m_nC2));
        t.push_back(Par(s.m_aC5[0], s.m_aC5[1], '/'));
        t.push_back(Par(s.m_aC5[2], s.m_aC5[3], '/'));
        t.push_back(Par(s.m_aC5[4], s.m_aC5[5], '/'));
        t.push_back(Numero(s.m_aC5[6]));
        t.push_back(Numero(s.m_nC12));
        for (int k = 0; k < 3; ++k)
            t.push_back(Numero(s.m_aBits[k]));
    } else if (modo == 4) {
        t.push_back(NombreEquipo(s.m_nEquipo));
        t.push_back(NombreCompeticion(s.m_nCompeticion));
        t.push_back(Numero(s.m_nJugados));
        t.push_back(Numero(s.m_nMinutos));
        t.push_back(Numero(s.m_nMoral));
        t.push_back(Numero(s.m_nC3));
        // Best at home, best away, worst at home, worst away: the order of the four headings the
        // header adds in this mode.
        for (const CResultadoEstadistica* r : {&s.m_MejorCasa, &s.m_MejorFuera, &s.m_PeorCasa, &s.m_PeorFuera})
            t.push_back(Par(r->m_nFavor, r->m_nContra, '-'));
        // The season's league position, shown as in the season's matches table.
        t.push_back(Numero(s.m_nPosicion + 1));
        t.push_back(Numero(s.m_nTitulos));
    } else {
        t.push_back(Numero(s.m_nGoles));
        t.push_back(Numero(s.m_nGolesCasa));
        t.push_back(Numero(s.m_nGolesFuera));
        for (uint8_t b : s.m_aGolesPeriodo)
            t.push_back(Numero(b));
    }
    return t;
}

// The mean morale of the rows, each match weighing 1 and each season its matches played. A season
// of 10 matches at 80 and one of none at 50 give (800 + 50) / 11 = 77, the fraction dropped.
uint8_t historial::MoralMedia(const std::vector<const CPartidoJugador*>& partidos,
                              const std::vector<const CTotalesEstadistica*>& temporadas)
{
    uint64_t suma = 0, peso = 0;
    for (const CPartidoJugador* p : partidos) {
        suma += p->m_nMoral;
        ++peso;
    }
    // A season of no match played still counts once: its morale is all the row has.
    for (const CTotalesEstadistica* t : temporadas) {
        const uint64_t n = t->m_nJugados > 0 ? t->m_nJugados : 1;
        suma += n * t->m_nMoral;
        peso += n;
    }
    // With no rows the weight is 0, and the answer is 0 instead of a division by it.
    return peso ? static_cast<uint8_t>(suma / peso) : 0;
}

// The totals row's cells, made from the season's texts whether the table lists matches or seasons:
// mode 0 borrows mode 3, mode 2 borrows mode 5 and mode 1 borrows mode 4. Cells that mean nothing
// for a sum, such as the year, are emptied rather than removed, so that the others keep their
// columns; DibujarColumnas skips empty texts.
std::vector<std::string> historial::TextosTotal(const CTotalesEstadistica& s, int modo)
{
    std::vector<std::string> t;
    if (modo == 0 || modo == 3) {
        t = TextosTemporada(s, 3);
        t[0].clear();
    } else if (modo == 2 || modo == 5) {
        t = TextosTemporada(s, 5);
        t[0].clear();
    } else {
        t = TextosTemporada(s, 4);
        t[0].clear();
        // The sum may span several teams and competitions, so the team and competition cells stay
        // blank.
        t[1].clear();
        t[2].clear();
        t[11].clear();  // LP
        if (modo == 1) {
            // Only P, MiP, MO, MM and TG under the season's matches columns.
            const std::vector<std::string> v = {"", "", "", t[3], t[4], t[5], t[6], "", "", "", "", "", t[12]};
            t = v;
        }
    }
    return t;
}

// ---- rows -----------------------------------------------------------------------------------

void CFilaHistorial::PonerEntrada(const CPartidoJugador* partido, const CTotalesEstadistica* totales, int numero,
                                  int modo)
{
    // A row shows a match or a season, not both: when a match is given the totals are dropped.
    // With both null the row is empty. The pointers are kept as they come, so the records must
    // outlive the row's use of them.
    m_pPartido = partido;
    m_pTotales = partido ? nullptr : totales;
    m_nNumero = numero;
    m_nModo = modo;
}

// The row's number reaches the text of a match only; a season's first cell is its year. A row
// without an entry gives no texts.
std::vector<std::string> CFilaHistorial::Textos() const
{
    if (m_pPartido)
        return historial::TextosPartido(*m_pPartido, m_nModo, m_nNumero);
    if (m_pTotales)
        return historial::TextosTemporada(*m_pTotales, m_nModo);
    return {};
}

// The row's picture goes first and the texts over it. An empty row still draws its picture, so
// that the table keeps its full height when there are few entries.
void CFilaHistorial::PaintWindow(CGFXDrawContext& dc)
{
    DibujarSiHay(dc, m_pImg, m_pAlfa, 0, 0);
    dc.SetFont("helncb12");
    dc.SetColorFG(kNegroHistorial);
    if (TieneEntrada())
        DibujarColumnas(dc, m_nModo, Textos(), Height());
}

// ---- header -----------------------------------------------------------------------------------

CCabeceraHistorial::~CCabeceraHistorial()
{
    Close();
}

void CCabeceraHistorial::Close()
{
    for (CGFXStaticControl& c : m_aColumnas)
        c.Close();
    m_nColumnas = 0;
    CGFXControl::Close();
}

// Creates the header and one label for each column of the mode. The pictures are kept by pointer
// and belong to the table, so they must live as long as the header. If the window is not created,
// no label is tried.
int CCabeceraHistorial::Crear(CRORIridow* padre, const CPunto& pt, int modo, const CGFXSurface* img,
                              const CGFXSurface* alfa)
{
    const int r = Create(padre, CRectangulo(pt.x, pt.y, pt.x + kAncho, pt.y + kAlto), "", 0x800, 0);
    if (!r)
        return r;
    m_pImg = img;
    m_pAlfa = alfa;
    struct Col {
        const char* texto;
        const char* ayuda;
        const char* corto = nullptr;  // the heading where the whole one fits no face
    };
    namespace M = tx_MIXED;
    const char* total = EnesimaCadena(M::TX_TOTAL, 1);
    const Col partido = {H::TX_PART, H::TX_TOOL_PART};
    const Col temporada = {H::TX_TEMPO, H::TX_TOOL_TEMPO};
    // Ten headings that follow the first column in modes 0 and 3. Their order is that of the texts
    // TextosPartido and TextosTemporada push for those modes.
    const Col general[] = {{M::TX_GOLES, H::TX_TOOL_GOLES},   {M::TX_POS, H::TX_TOOL_POS},
                           {M::TX_TIROS, H::TX_TOOL_TIROS},   {M::TX_PASES, H::TX_TOOL_PASES},
                           {M::TX_ENTRADAS, H::TX_TOOL_ENTRADAS}, {M::TX_PA, H::TX_TOOL_PARADAS},
                           {H::TX_TA, H::TX_TOOL_TA},         {H::TX_TR, H::TX_TOOL_TR},
                           {H::TEXTO_EXP, H::TX_TOOL_EXP},    {H::TEXTO_LES, H::TX_TOOL_LES}};
    const Col goles[] = {{total, H::TX_TOOL_TOTAL},           {H::TEXTO_GCASA, H::TX_TOOL_GC},
                         {H::TEXTO_GFUERA, H::TX_TOOL_GF},    {H::TEXTO_1_15, H::TX_TOOL_1_15},
                         {H::TEXTO_15_30, H::TX_TOOL_15_30},  {H::TEXTO_30_45, H::TX_TOOL_30_45},
                         {H::TEXTO_45_60, H::TX_TOOL_45_60},  {H::TEXTO_60_75, H::TX_TOOL_60_75},
                         {H::TEXTO_75_90, H::TX_TOOL_75_90},  {H::TEXTO_90, H::TX_TOOL_90}};
    const Col comunes[] = {{M::TX_EQUIPO, H::TX_TOOL_EQUIPO}, {H::TEXTO_DIV, H::TX_TOOL_DIV},
                           {M::TX_PJ, H::TX_TOOL_PJ},         {H::TEXTO_MJ, H::TX_TOOL_MJ},
                           {M::TX_MO, H::TX_TOOL_MO},         {H::TEXTO_JP, H::TX_TOOL_JP}};
    // Modes below 3 list matches and the rest seasons, so the first heading is the match or the
    // season.
    std::vector<Col> cols{modo < 3 ? partido : temporada};
    if (modo == 0 || modo == 3) {
        cols.insert(cols.end(), std::begin(general), std::end(general));
        // Index 6 is the saves' heading: the first column is 0 and the ten general ones start at
        // 1. In the seasons' table it takes the whole word, with the short form kept for when the
        // word does not fit.
        if (modo == 3)
            cols[6] = {M::TX_PARADAS, H::TX_TOOL_PARADAS, M::TX_PA};
    } else if (modo == 2 || modo == 5) {
        cols.insert(cols.end(), std::begin(goles), std::end(goles));
    } else {
        cols.insert(cols.end(), std::begin(comunes), std::end(comunes));
        if (modo == 1) {
            cols.push_back({H::TX_RESULT, H::TX_TOOL_RESULT});
            // The matches' table has no best or worst results; three dashes fill those columns so
            // that the last two headings stay at indices 11 and 12, as in the seasons' table.
            for (int k = 0; k < 3; ++k)
                cols.push_back({H::TEXTO_GUION, ""});
        } else {
            cols.push_back({H::TEXTO_MVC, H::TX_TOOL_MVC});
            cols.push_back({H::TEXTO_MVF, H::TX_TOOL_MVF});
            cols.push_back({H::TEXTO_MDC, H::TX_TOOL_MDC});
            cols.push_back({H::TEXTO_MDF, H::TX_TOOL_MDF});
        }
        cols.push_back({H::TX_PL, H::TX_TOOL_PL});
        cols.push_back({H::TX_TG, H::TX_TOOL_TG});
    }
    int num = 0;
    const int* x = historial::Columnas(modo, num);
    // The smaller of the two counts keeps the loop within both the headings and the column edges.
    m_nColumnas = std::min(num, static_cast<int>(cols.size()));
    for (int i = 0; i < m_nColumnas; ++i) {
        CGFXStaticControl& c = m_aColumnas[i];
        // A heading wider than its column (German GESAMT, SdS beside Ergebn.) takes a narrower face
        // rather than running into its neighbours, and one that fits none its short form (the
        // career's saves, Catalan ATURADES, read PA as in the season's table).
        const Col& col = cols[static_cast<size_t>(i)];
        // One pixel less than the column keeps neighbouring headings apart: the seasons' saves
        // column runs from 271 to 307 and leaves 35.
        const int ancho = x[i + 1] - x[i] - 1;
        const char* texto = col.texto;
        const char* fuente = FuenteQueCabeOMicro({"helncb10", "futcon8"}, texto, ancho);
        // The face returned can still be too wide, so the text is measured again in it. Where the
        // short form replaces the whole one, the face is chosen anew, as the shorter text may fit
        // a larger one.
        if (col.corto && GFXGetFontInfo(fuente) && GFXGetFontInfo(fuente)->TextWidth(texto) > ancho) {
            texto = col.corto;
            fuente = FuenteQueCabeOMicro({"helncb10", "futcon8"}, texto, ancho);
        }
        c.Create(this, CRectangulo(x[i], 2, x[i + 1], 2 + 17), texto, 0x800, 0, kBlancoHistorial);
        c.SetFont(fuente, false);
        if (*col.ayuda)
            c.SetToolTipText(col.ayuda);
    }
    return r;
}

void CCabeceraHistorial::PaintWindow(CGFXDrawContext& dc)
{
    DibujarSiHay(dc, m_pImg, m_pAlfa, 0, 0);
}

// ---- totals row -------------------------------------------------------------------------------

CFilaTotalHistorial::~CFilaTotalHistorial()
{
    Close();
    delete m_pAcumulado;
}

// Prepares an empty sum and creates the row. The accumulator is made once and belongs to the row
// until its destructor; later calls clear it and use it again. All this comes before the window is
// created because the table adds its entries through Acumulado() without looking at the result
// returned here.
int CFilaTotalHistorial::Crear(CRORIridow* padre, const CPunto& pt, int modo, const CGFXSurface* img,
                               const CGFXSurface* alfa)
{
    if (!m_pAcumulado) {
        m_pAcumulado = NuevoObjeto<CTotalesEstadistica>();
    }
    m_pAcumulado->Limpiar();
    // The row stays without texts until the table has added its entries and calls
    // PonerVacio(false), so a cleared sum is not shown as a line of zeros.
    m_bVacio = true;
    m_nModo = modo;
    m_pImg = img;
    m_pAlfa = alfa;
    return Create(padre, CRectangulo(pt.x, pt.y, pt.x + kAncho, pt.y + kAlto), "", 0x800, 0);
}

std::vector<std::string> CFilaTotalHistorial::Textos() const
{
    if (m_bVacio || !m_pAcumulado)
        return {};
    return historial::TextosTotal(*m_pAcumulado, m_nModo);
}

void CFilaTotalHistorial::PaintWindow(CGFXDrawContext& dc)
{
    DibujarSiHay(dc, m_pImg, m_pAlfa, 0, 0);
    dc.SetFont("helncb12");
    dc.SetColorFG(kNegroHistorial);
    DibujarColumnas(dc, m_nModo, Textos(), Height());
}

// ---- table ------------------------------------------------------------------------------------

const GFXW_MSGMAP CTablaHistorial::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaTabla};

CTablaHistorial::~CTablaHistorial()
{
    Close();
}

// Closes the child windows before the table's own and lets go of the entries. The pictures, the
// player, the span and the filter are left as they are, which lets the page close the table for
// the chart and create it again later.
void CTablaHistorial::Close()
{
    m_Scroll.Close();
    m_Total.Close();
    m_Cabecera.Close();
    for (CFilaHistorial& f : m_aFilas) {
        f.Vaciar();
        f.Close();
    }
    m_aPartidos.clear();
    m_aTemporadas.clear();
    CGFXDialog::Close();
}

void CTablaHistorial::CargarImagenes()
{
    // The pictures are loaded once: the table is created again each time the chart is left, and
    // finds them in place. The test looks at the first middle picture, so if that one did not load
    // the next call tries them all again.
    if (!m_aMedio[0].IsEmpty())
        return;
    for (int k = 0; k < 3; ++k) {
        CrearImagen(m_aArriba[k], kBarraArriba[k]);
        CrearImagen(m_aMedio[k], kBarraMedio[k]);
        CrearImagen(m_aAbajo[k], kBarraAbajo[k]);
        CrearImagen(m_aTotal[k], kBarraTotal[k]);
        CrearImagen(m_aCampos[k], kBarraCampos[k]);
    }
    m_ArribaAlfa.CreateAlpha("Graficos\\FICHAJ\\tmp\\barra_top_alpha.bmp");
    m_AbajoAlfa.CreateAlpha("Graficos\\FICHAJ\\tmp\\barra_down_alpha.bmp");
    m_TotalAlfa.CreateAlpha("Graficos\\FICHAJ\\tmp\\barra_total_alpha.bmp");
    m_CamposAlfa.CreateAlpha("Graficos\\FICHAJ\\tmp\\barra_campos_alpha.bmp");
}

// Gives each row the picture of the current kind: the top one to the first row, the bottom one to
// the last, both with their masks, and the middle one to the rest. It has to run again after each
// change of m_nTipo.
void CTablaHistorial::PonerImagenesFilas()
{
    const int k = m_nTipo;
    for (int i = 0; i < kNumFilas; ++i) {
        if (i == 0)
            m_aFilas[i].PonerImagen(&m_aArriba[k], &m_ArribaAlfa);
        else if (i == kNumFilas - 1)
            m_aFilas[i].PonerImagen(&m_aAbajo[k], &m_AbajoAlfa);
        else
            m_aFilas[i].PonerImagen(&m_aMedio[k], nullptr);
    }
}

// Creates the table with its rows and scroll bar and fills it. A span other than kCarrera counts
// as the season's matches, and a filter outside 0 to 2 becomes 0. The kind starts as the general
// one each time, even when the table comes back after the chart.
int CTablaHistorial::Crear(CRORIridow* padre, const CPunto& pt, const CJugador* jugador, int carrera, int filtro)
{
    const int r = Create(padre, CRectangulo(pt.x, pt.y, pt.x + kAncho, pt.y + kAlto), "", 0x800, 0,
                         CColor::Ninguno(), CColor::Ninguno());
    if (!r)
        return r;
    m_pJugador = jugador;
    m_nCarrera = static_cast<uint8_t>(carrera == historial::kCarrera ? 1 : 0);
    m_nFiltro = static_cast<uint8_t>(filtro >= 0 && filtro <= 2 ? filtro : 0);
    m_nTipo = historial::kGeneral;
    CargarImagenes();
    PonerImagenesFilas();
    // The rows are 18 pixels high from y 38, so row 1 starts at 56. The totals row stands at 164,
    // which leaves room for seven: 38 + 7 * 18 = 164.
    for (int i = 0; i < kNumFilas; ++i)
        m_aFilas[i].Create(this, CRectangulo(11, 38 + 18 * i, 11 + CFilaHistorial::kAncho, 38 + 18 * i + 18), "",
                           0x800, static_cast<uint32_t>(i));
    m_Scroll.Crear(this, CRectangulo(422, 40, 438, 160), kIdScroll);
    // This comes last because Reconstruir does nothing until the window exists, and it fills rows
    // and sets a scroll bar that must have been created.
    Reconstruir();
    return r;
}

// Changes the kind and the rows' pictures only. The header, the totals and the rows' texts keep
// the old mode until Reconstruir runs, which the page does through Refrescar.
void CTablaHistorial::PonerTipo(int v)
{
    m_nTipo = static_cast<uint8_t>(v >= 0 && v <= 2 ? v : 0);
    PonerImagenesFilas();
}

// The player's matches that pass the filter, in the order of his list; none when he keeps no
// statistics. The result holds addresses of his records, not copies, so it has to be built again
// after the list changes.
std::vector<const CPartidoJugador*> CTablaHistorial::PartidosFiltrados(const CJugador& j, int filtro)
{
    std::vector<const CPartidoJugador*> v;
    const CLista<CPartidoJugador>* l = j.TieneEstadisticas() ? j.GetPartidos() : nullptr;
    if (!l)
        return v;
    for (const CPartidoJugador& p : *l) {
        // The leagues mark their match days (the record's marked bit); a cup match is an unmarked one.
        const bool copa = (p.m_nFlags & CPartidoJugador::kMarcado) == 0;
        // A marked match is not a cup one: with the cups' filter the test is true == false and it
        // is left out; with the league's it is false == false and it stays.
        if (filtro == historial::kTodas || (filtro == historial::kCopas) == copa)
            v.push_back(&p);
    }
    return v;
}

// The player keeps separate season totals for marked matches, for unmarked ones and for all, so
// the filter picks a list instead of testing each season. As with the matches, the result points
// into his lists.
std::vector<const CTotalesEstadistica*> CTablaHistorial::TemporadasFiltradas(const CJugador& j, int filtro)
{
    std::vector<const CTotalesEstadistica*> v;
    if (!j.TieneEstadisticas())
        return v;
    const CLista<CTotalesEstadistica>* l = filtro == historial::kCopas ? j.GetTotalesSinMarcar()
                                           : filtro == historial::kLiga ? j.GetTotalesMarcados()
                                                                         : j.GetTotales();
    if (l)
        for (const CTotalesEstadistica& t : *l)
            v.push_back(&t);
    return v;
}

int CTablaHistorial::NumEntradas() const
{
    return static_cast<int>(m_nCarrera ? m_aTemporadas.size() : m_aPartidos.size());
}

// Builds the whole content again from the player, the span, the filter and the kind. The header
// and the totals row are closed and created anew because their columns depend on the mode. The
// rows drop their pointers before the lists are emptied, and the table ends at its first entry.
void CTablaHistorial::Reconstruir()
{
    if (!IsCreated())
        return;
    m_Cabecera.Close();
    m_Total.Close();
    for (CFilaHistorial& f : m_aFilas)
        f.Vaciar();
    m_aPartidos.clear();
    m_aTemporadas.clear();
    const int modo = Modo();
    m_Cabecera.Crear(this, CPunto(10, 19), modo, &m_aCampos[m_nTipo], &m_CamposAlfa);
    m_Total.Crear(this, CPunto(10, 164), modo, &m_aTotal[m_nTipo], &m_TotalAlfa);
    if (m_pJugador) {
        // Only the list of the current span is filled; the other stays empty, and the sums and the
        // mean morale below rely on that.
        if (m_nCarrera)
            m_aTemporadas = TemporadasFiltradas(*m_pJugador, m_nFiltro);
        else
            m_aPartidos = PartidosFiltrados(*m_pJugador, m_nFiltro);
    }
    const int n = NumEntradas();
    // The bar works only when there are more entries than rows. Otherwise it gets a range of one
    // and is disabled, at position 0 in both cases to agree with MostrarDesde(0) below.
    if (n > kNumFilas) {
        m_Scroll.SetRangeStep(n, kNumFilas, 1, kNumFilas, false);
        m_Scroll.SetPos(0, false);
        m_Scroll.Enable(true);
    } else {
        m_Scroll.SetRangeStep(1, 1, 1, 1, false);
        m_Scroll.SetPos(0, false);
        m_Scroll.Enable(false);
    }
    CTotalesEstadistica& total = m_Total.Acumulado();
    for (const CTotalesEstadistica* t : m_aTemporadas)
        total.Acumular(*t);
    // The bands are counted again for matches only. Without this condition the seasons' table
    // would lose the bands just added up by Acumular, as it has no matches to count them from.
    if (!m_aPartidos.empty()) {
        for (const CPartidoJugador* p : m_aPartidos)
            total.AcumularPartido(*p);
        // The totals' goal bands are the rows' bands.
        for (uint8_t& b : total.m_aGolesPeriodo)
            b = 0;
        for (const CPartidoJugador* p : m_aPartidos)
            for (uint8_t m : p->m_aMinutosGoles)
                ++total.m_aGolesPeriodo[historial::BandaGol(m)];
    }
    // The accumulator halves its morale at every entry, from 0 (one match at 99 read 49): the totals
    // row gives the rows' mean instead, the matches' or the seasons' weighted by their matches.
    total.m_nMoral = historial::MoralMedia(m_aPartidos, m_aTemporadas);
    // Hides the totals when nothing passed the filter.
    m_Total.PonerVacio(n == 0);
    MostrarDesde(0);
}

// Shows the entries from `primera` on. The start is held between 0 and the last one that still
// fills the table: with ten entries more than rows that is 10, and with fewer entries than rows it
// is 0.
void CTablaHistorial::MostrarDesde(int primera)
{
    const int n = NumEntradas();
    m_nPrimera = std::max(0, std::min(primera, std::max(0, n - kNumFilas)));
    const int modo = Modo();
    for (int i = 0; i < kNumFilas; ++i) {
        const int k = m_nPrimera + i;
        CFilaHistorial& f = m_aFilas[i];
        // Rows past the last entry are emptied, or they would go on showing what they held before.
        if (k >= n)
            f.PonerEntrada(nullptr, nullptr, 0, modo);
        else if (m_nCarrera)
            f.PonerEntrada(nullptr, m_aTemporadas[static_cast<size_t>(k)], k + 1, modo);
        else
            f.PonerEntrada(m_aPartidos[static_cast<size_t>(k)], nullptr, k + 1, modo);
        f.Invalidate();
    }
}

void CTablaHistorial::OnScroll(CRORIridow*)
{
    MostrarDesde(m_Scroll.GetPos());
}

// ---- the page ---------------------------------------------------------------------------------

KLBWinFichajHistorial::~KLBWinFichajHistorial()
{
    Close();
}

// Closes the children and then the page. The table and the chart are both closed whichever of the
// two is on view, and the destructor calls this again, so a repeated call must do no harm.
void KLBWinFichajHistorial::Close()
{
    m_Tabla.Close();
    m_Grafica.Close();
    m_BotonGrafica.Close();
    CerrarSelectorTipo();
    m_SelFiltro.Close();
    m_EtFiltro.Close();
    m_SelCarrera.Close();
    m_EtCarrera.Close();
    CRORIridow::Close();
}

void KLBWinFichajHistorial::CargarImagenes()
{
    CargarConMascara(m_Selec, m_SelecAlfa, "Graficos\\fichar\\barra01_selec");
    CargarOnOffConMascara(m_Bot20On, m_Bot20Off, m_Bot20Alfa, "Graficos\\botones\\General\\bot20");
    m_Bot02.Cargar("Graficos\\botones\\General\\bot02");
}

// Creates a selector: the label with the current choice and, two pixels to its right, the button
// that opens the list. Sizes come from the pictures, or from fixed values where they did not load.
// With a label 104 wide the button starts at x 608 and is at most 632 - 606 = 26 wide.
void KLBWinFichajHistorial::CrearSelector(CGFXStaticControl& etiqueta, CBotonKlb& boton, int y, const char* texto,
                                          const char* fuente)
{
    const auto [anchoEt, altoEt] = TamanoDe(m_Selec, CTamano(104, 16));
    etiqueta.Create(this, CRectangulo(502, y, 502 + anchoEt, y + altoEt), texto, 0x800, 0, kBlancoHistorial);
    etiqueta.SetFont(fuente, false);
    if (!m_Selec.IsEmpty())
        etiqueta.SetImage(&m_Selec, SiHay(m_SelecAlfa), 0);
    const int w = m_Bot20Off.IsEmpty() ? 18 : std::min(m_Bot20Off.Width(), 632 - (502 + anchoEt));
    const int h = m_Bot20Off.IsEmpty() ? 16 : std::min(m_Bot20Off.Height(), altoEt + 2);
    const CRectangulo rc(504 + anchoEt, y, 504 + anchoEt + w, y + h);
    // The list opens under the label, over the panel.
    boton.CrearConArea(this, rc, "", CRectangulo(502, y + altoEt + 1, 502 + anchoEt, y + altoEt + 15));
    PonerImagenesBoton(boton, m_Bot20Off, SiHay(m_Bot20Alfa), m_Bot20On, SiHay(m_Bot20Alfa));
}

// The label starts with the table's current kind, so the table must have been created or set
// before. The options take consecutive ids from kIdTablaGlobal in the order of the kinds 0, 1 and
// 2.
void KLBWinFichajHistorial::CrearSelectorTipo()
{
    CrearSelector(m_EtTipo, m_SelTipo, 42, tx_misc::TX_TABLAS[m_Tabla.Tipo()], "helncb10");
    for (int k = 0; k < 3; ++k)
        m_SelTipo.AnadirOpcion(static_cast<int>(kIdTablaGlobal) + k, tx_misc::TX_TABLAS[k], 0, 0);
}

void KLBWinFichajHistorial::CerrarSelectorTipo()
{
    m_SelTipo.Close();
    m_EtTipo.Close();
}

int KLBWinFichajHistorial::Crear(CRORIridow* ficha, const CRectangulo& rc, CGFXStaticControl* titulo,
                                 const CJugador* jugador)
{
    const int r = Create(ficha, rc, "", 0x800, 0);
    if (!r)
        return r;
    m_pJugador = jugador;
    m_bGrafica = false;
    CargarImagenes();
    // The table comes before the selectors, as their labels read the span, the filter and the kind
    // from it.
    m_Tabla.Crear(this, CPunto(6, 11), jugador, historial::kTemporada, historial::kTodas);
    CrearSelector(m_EtCarrera, m_SelCarrera, 0, tx_misc::TX_TEMPORADA_B[m_Tabla.Carrera()], "helneb9");
    m_SelCarrera.AnadirOpcion(static_cast<int>(kIdCarrera), tx_misc::TX_TEMPORADA_B[1], 0, 0);
    m_SelCarrera.AnadirOpcion(static_cast<int>(kIdTemporada), tx_misc::TX_TEMPORADA_B[0], 0, 0);
    CrearSelector(m_EtFiltro, m_SelFiltro, 21, tx_misc::TX_LIGAS[m_Tabla.Filtro()], "helneb9");
    m_SelFiltro.AnadirOpcion(static_cast<int>(kIdTodas), tx_misc::TX_LIGAS[0], 0, 0);
    m_SelFiltro.AnadirOpcion(static_cast<int>(kIdSoloCopas), tx_misc::TX_LIGAS[1], 0, 0);
    m_SelFiltro.AnadirOpcion(static_cast<int>(kIdSoloLiga), tx_misc::TX_LIGAS[2], 0, 0);
    const auto [w, h] = TamanoDe(m_Bot02.m_Off, CTamano(110, 22));
    m_BotonGrafica.Create(this, CRectangulo(512, 63, 512 + w, 63 + h), tx_misc::TX_TABLA[1], 0x800, kIdTablaGrafica,
                          kTextoBotonHistorial);
    m_BotonGrafica.SetFont("helneb9", false);
    m_Bot02.Poner(m_BotonGrafica);
    CrearSelectorTipo();
    if (titulo && ficha)
        PonerTituloPaginaFicha(*titulo, ficha, H::TEXTO_HISTORIALDELJUGADOR, 2080);
    return r;
}

// Brings the view on show up to date. While the chart is open the table has no window and
// Reconstruir would do nothing, so the chart is the one updated; it was given the table when it
// was created.
void KLBWinFichajHistorial::Refrescar()
{
    if (m_bGrafica)
        m_Grafica.Actualizar();
    else
        m_Tabla.Reconstruir();
    if (GetParent())
        GetParent()->Invalidate();
    Invalidate();
}

// Choosing the current span again changes nothing and repaints nothing. The label is read back
// from the table after the change, so it names the value the table kept. This works with the chart
// open too, since the table holds the span while closed.
void KLBWinFichajHistorial::ElegirCarrera(int carrera)
{
    if (m_Tabla.Carrera() == carrera)
        return;
    m_Tabla.PonerCarrera(carrera);
    m_EtCarrera.SetText(tx_misc::TX_TEMPORADA_B[m_Tabla.Carrera()]);
    Refrescar();
}

void KLBWinFichajHistorial::ElegirFiltro(int filtro)
{
    if (m_Tabla.Filtro() == filtro)
        return;
    m_Tabla.PonerFiltro(filtro);
    m_EtFiltro.SetText(tx_misc::TX_LIGAS[m_Tabla.Filtro()]);
    Refrescar();
}

void KLBWinFichajHistorial::ElegirTipo(int tipo)
{
    // The chart has no kinds, and their selector is closed while it is open.
    if (m_bGrafica || m_Tabla.Tipo() == tipo)
        return;
    m_Tabla.PonerTipo(tipo);
    m_EtTipo.SetText(tx_misc::TX_TABLAS[m_Tabla.Tipo()]);
    Refrescar();
}

void KLBWinFichajHistorial::AlternarGrafica()
{
    if (m_bGrafica) {
        m_Grafica.Close();
        m_bGrafica = false;
        // The table comes back in the general kind with the span and filter the labels show.
        m_Tabla.Crear(this, CPunto(6, 11), m_pJugador, m_Tabla.Carrera(), m_Tabla.Filtro());
        // After the table, whose Crear has gone back to the general kind: the label must read that
        // and not the one chosen before the chart.
        CrearSelectorTipo();
    } else {
        // The span and filter are taken before the table closes and put back afterwards, because
        // the chart and the selectors' labels go on using them from the closed table.
        const int carrera = m_Tabla.Carrera(), filtro = m_Tabla.Filtro();
        m_Tabla.Close();
        m_Tabla.PonerCarrera(carrera);
        m_Tabla.PonerFiltro(filtro);
        CerrarSelectorTipo();
        m_bGrafica = true;
        m_Grafica.Crear(this, 5, 8, m_pJugador, &m_Tabla);
    }
    // The button names the view it leads to: text 0 while the chart is open and text 1 while the
    // table is.
    m_BotonGrafica.SetText(tx_misc::TX_TABLA[m_bGrafica ? 0 : 1]);
    // The selectors' lists open over the chart or the table.
    for (CRORIridow* v : {static_cast<CRORIridow*>(&m_EtCarrera), static_cast<CRORIridow*>(&m_SelCarrera),
                          static_cast<CRORIridow*>(&m_EtFiltro), static_cast<CRORIridow*>(&m_SelFiltro),
                          static_cast<CRORIridow*>(&m_BotonGrafica)})
        if (v->IsCreated())
            v->MoveToTop(false);
    if (GetParent())
        GetParent()->Invalidate();
    Invalidate();
}
