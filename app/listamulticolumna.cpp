// The multi-column list control: column tests of the three row classes, the insertion sort, the rows handed to the row windows, headers and legend.
#include "app/listamulticolumna.h"

#include "app/dialogolistas.h"
#include "app/graficosglobales.h"

#include <algorithm>
#include <cstring>

#include "core/ajustespaises.h"
#include "core/contexto.h"
#include "core/enesimacadena.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/paises.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_MIXED.h"

namespace {

// Applies `poner` to every row of the three kinds a list may hold.
template <class Filas, class Estadisticas, class Lesiones, class Poner>
void EnCadaFila(Filas& filas, Estadisticas& estadisticas, Lesiones& lesiones, Poner poner)
{
    for (auto& f : filas)
        poner(f);
    for (auto& f : estadisticas)
        poner(f);
    for (auto& f : lesiones)
        poner(f);
}

// Tri-state results of a column test: unhandled, or the answer.
constexpr int kListaSinColumna = -1;

// Keeps a handled answer at 1 or 0, so that it cannot be mistaken for kListaSinColumna.
int ListaCmp(bool menor) { return menor ? 1 : 0; }

const char* ListaNombreEquipo(const CJugador* j)
{
    const CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // Team number 0 means no team. Without a team or a team list the result is an empty string,
    // not null, because null tells the callers of ListaTextoJugador that the column holds no text.
    const CEquipo* e = equipos && j->m_nEquipo ? equipos->GetEquipo(j->m_nEquipo) : nullptr;
    return e ? e->GetNombre() : "";
}

const char* ListaNombrePais(const CJugador* j)
{
    const CListaPaises* paises = CContextoJuego::m_pListaPaises;
    const char* n = paises ? paises->GetNombre(j->m_nNacionalidad) : nullptr;
    return n ? n : "";
}

// The player quantity of a numeric column; false for the columns that are not numbers.
bool ListaValorJugador(const CJugador* j, int columna, double& v)
{
    // These attributes are stored as unsigned bytes but compared as signed ones: 0xFF counts as -1
    // and sorts below 0.
    auto s = [](uint8_t b) { return static_cast<double>(static_cast<int8_t>(b)); };
    switch (columna) {
    case 0: v = j->m_nDorsal; return true;
    case 2: v = s(j->m_nVelocidad); return true;
    case 4: v = s(j->m_nResistencia); return true;
    case 3: v = s(j->m_nAgresividad); return true;
    case 5: v = s(j->m_nCalidad); return true;
    case 6:
        v = s(j->m_nVelocidad) + s(j->m_nResistencia) + s(j->m_nAgresividad) + s(j->m_nCalidad);
        return true;
    case 7: v = j->GetMedia(); return true;
    case 10: v = j->m_Contrato.m_fSueldo; return true;
    case 11: v = j->m_Contrato.m_fClausula; return true;
    case 12: v = j->GetAnosContrato(); return true;
    case 18: v = s(j->m_nPortero); return true;
    case 17: v = s(j->m_nEntrada); return true;
    case 19: v = s(j->m_nPase); return true;
    case 20: v = s(j->m_nRegate); return true;
    case 50: v = s(j->m_nRemate); return true;
    case 13: v = s(j->m_nTiro); return true;
    case 15: v = s(j->m_nForma); return true;
    case 33: v = j->m_nPenaltis; return true;
    case 34: v = j->m_nFaltaIzq; return true;
    case 35: v = j->m_nFaltaDer; return true;
    case 36: v = j->m_nCornerDer; return true;
    case 37: v = j->m_nCornerIzq; return true;
    case 42: v = j->m_nNivelSeguro; return true;
    case 46: v = j->GetEdad(); return true;
    // The premium is worked out from a twelfth of the contract's salary, not from the whole of it.
    case 47: v = PrimaSeguro(j->m_nNivelSeguro, j->m_Contrato.m_fSueldo / 12.0f); return true;
    default: return false;
    }
}

// The text of a text column (the base test is a greater-than), or null.
const char* ListaTextoJugador(const CJugador* j, int columna)
{
    switch (columna) {
    case 1: return j->GetNombre();
    case 48: return ListaNombreEquipo(j);
    case 49: return ListaNombrePais(j);
    default: return nullptr;
    }
}

// The byte columns whose base test is a greater-than: demarcation and main position.
bool ListaByteMayor(const CJugador* j, int columna, int& v)
{
    if (columna == 8) {
        v = j->m_nDemarcacion;
        return true;
    }
    if (columna == 9) {
        v = j->m_nPosicion;
        return true;
    }
    return false;
}

// 300000 for each unit of m_nTotal: a total of 4 costs 1200000.
uint32_t ListaCosteLesion(const CJugador* j) { return static_cast<uint32_t>(j->m_Lesion.m_nTotal) * 300000u; }
uint32_t ListaCosteNeto(const CJugador* j)
{
    const uint32_t coste = ListaCosteLesion(j);
    // The insured share is taken off as a whole percentage: a cost of 1200000 with a cover of 50
    // leaves 600000.
    return coste - coste * CoberturaSeguro(j->m_nNivelSeguro) / 100u;
}

double ListaRatio(int32_t a, int32_t b)
{
    // Share of a in the sum of both: 3 and 1 give 0.75. Both values become doubles before they are
    // added, so the sum cannot overflow 32 bits, and a sum of zero gives 0 in place of a division
    // by zero.
    const double total = static_cast<double>(a) + static_cast<double>(b);
    return total == 0.0 ? 0.0 : static_cast<double>(a) / total;
}

}  // namespace

// ---- player rows ---------------------------------------------------------------------------

int CFilaLista::PrecedeJugador(const CFilaLista& otra) const
{
    const CJugador* x = Jugador();
    const CJugador* y = otra.Jugador();
    // A row without a player does not precede, and a row with one precedes it. So empty rows go to
    // the end in normal order and to the front when Precede inverts the answer.
    if (!x)
        return 0;
    if (!y)
        return 1;
    const int c = m_nColumna;
    // Players whose state is not 0 come before those without one, and two such players are equal
    // here whatever their states are. The signed m_nForma2 decides only when neither has a state.
    if (c == 14) {
        const bool ex = x->GetEstado() != 0, ey = y->GetEstado() != 0;
        if (ex || ey)
            return ListaCmp(ex && !ey);
        return ListaCmp(static_cast<int8_t>(x->m_nForma2) < static_cast<int8_t>(y->m_nForma2));
    }
    if (const char* tx = ListaTextoJugador(x, c))
        return ListaCmp(std::strcmp(tx, ListaTextoJugador(y, c)) > 0);
    int bx, by;
    if (ListaByteMayor(x, c, bx) && ListaByteMayor(y, c, by))
        return ListaCmp(bx > by);
    double vx, vy;
    if (ListaValorJugador(x, c, vx) && ListaValorJugador(y, c, vy))
        return ListaCmp(vx < vy);
    return kListaSinColumna;
}

int CFilaLista::DistintaJugador(const CFilaLista& otra) const
{
    const CJugador* x = Jugador();
    const CJugador* y = otra.Jugador();
    // Two rows without players also count as different, so the search for a place does not stop on
    // them as equals.
    if (!x || !y)
        return 1;
    const int c = m_nColumna;
    if (c == 14) {
        const bool ex = x->GetEstado() != 0, ey = y->GetEstado() != 0;
        if (ex || ey)
            return ListaCmp(ex != ey);
        return ListaCmp(x->m_nForma2 != y->m_nForma2);
    }
    // The kinds of column are tested in the same sequence as in PrecedeJugador. The two must agree
    // on what is equal, since the sort asks this function first and the order only when the rows
    // differ.
    if (const char* tx = ListaTextoJugador(x, c))
        return ListaCmp(std::strcmp(tx, ListaTextoJugador(y, c)) != 0);
    int bx, by;
    if (ListaByteMayor(x, c, bx) && ListaByteMayor(y, c, by))
        return ListaCmp(bx != by);
    double vx, vy;
    if (ListaValorJugador(x, c, vx) && ListaValorJugador(y, c, vy))
        return ListaCmp(vx != vy);
    return kListaSinColumna;
}

bool CFilaLista::Precede(const CFilaLista& otra) const
{
    const int base = PrecedeJugador(otra);
    // Inverting negates the whole answer and does not swap the operands. Two equal rows then
    // precede each other both ways: for 5 and 5 the base is 0 and the inverted result true. The
    // sort relies on Distinta to catch that case. An unhandled column (-1) counts as false before
    // the inversion.
    return (base == 1) != (m_bInvertido != 0);
}

// An unhandled column gives -1, which is not 0, so its rows count as different.
bool CFilaLista::Distinta(const CFilaLista& otra) const { return DistintaJugador(otra) != 0; }

// ---- statistics rows --------------------------------------------------------------------------

const uint32_t* CFilaEstadisticas::Contadores() const
{
    const CJugador* j = Jugador();
    if (!j)
        return nullptr;
    // Season rows read the totals kept in the player. Other rows read the player's entry in the
    // current match, and get null when there is no match or the player is not found in it; both
    // comparisons below treat null as a case of its own.
    if (m_bTemporada)
        return j->m_Estadisticas.m_anContador;
    const CPartido* p = CContextoJuego::m_pPartidoActual;
    const CEstadisticasPartidoJugador* e = p ? p->BuscarJugador(static_cast<uint16_t>(j->m_nId)) : nullptr;
    return e ? e->m_Estadisticas.m_anContador : nullptr;
}

namespace {

int32_t ListaS(const uint32_t* s, int i) { return static_cast<int32_t>(s[i]); }

// For the ratio columns: the two counters of the ratio; false for another column.
bool ListaColumnaRatio(int columna, int& a, int& b)
{
    switch (columna) {
    case 26: a = 5; b = 6; return true;
    case 27: a = 7; b = 8; return true;
    case 16: a = 9; b = 10; return true;
    default: return false;
    }
}

// The single counter of a plain statistics column, or -1.
int ListaContadorSimple(int columna)
{
    switch (columna) {
    case 21: return 0;
    case 22: return 1;
    case 24: return 3;
    case 25: return 4;
    case 28: return 11;
    case 29: return 12;
    case 30: return 13;
    case 31: return 14;
    default: return -1;
    }
}

}  // namespace

bool CFilaEstadisticas::PrecedeEstadistica(const CFilaEstadisticas& otra) const
{
    int base = kListaSinColumna;
    const int c = m_nColumna;
    // Builds the plain answer step by step and applies the inversion once at the end, so each
    // branch below speaks of the normal direction only.
    if (!Jugador()) {
        base = 0;
    } else if (!otra.Jugador()) {
        base = 1;
    } else if (c == 0 || c == 1) {
        // Columns 0 and 1, the shirt number and the name, are the same as in a plain player row.
        base = PrecedeJugador(otra);
    } else {
        const uint32_t* sx = Contadores();
        const uint32_t* sy = otra.Contadores();
        int a, b;
        const int simple = ListaContadorSimple(c);
        // When the column has a simple counter, the ratio test is skipped and a and b stay unset.
        // They are read only after ListaColumnaRatio is called again in its own branch below.
        const bool columnaEstadistica = simple >= 0 || ListaColumnaRatio(c, a, b) || c == 23 || c == 32;
        if (!columnaEstadistica) {
            base = kListaSinColumna;
        } else if (!sx) {
            // A player without counters goes before one who has them, and two without counters do
            // not precede each other.
            base = ListaCmp(sy != nullptr);
        } else if (!sy) {
            base = 0;
        } else if (simple >= 0) {
            base = ListaCmp(ListaS(sx, simple) < ListaS(sy, simple));
        } else if (ListaColumnaRatio(c, a, b)) {
            const double rx = ListaRatio(ListaS(sx, a), ListaS(sx, b));
            const double ry = ListaRatio(ListaS(sy, a), ListaS(sy, b));
            // Equal ratios are settled by the number of tries. 3 of 4 and 6 of 8 both give 0.75,
            // and in normal order the row with 4 tries comes first. The sums are made in 64 bits
            // so that they cannot overflow.
            const int64_t tx = static_cast<int64_t>(ListaS(sx, a)) + ListaS(sx, b);
            const int64_t ty = static_cast<int64_t>(ListaS(sy, a)) + ListaS(sy, b);
            base = ListaCmp(rx < ry || (rx == ry && tx < ty));
        } else if (c == 23) {
            // Counter 1 works as a gate for counter 2. A row whose counter 1 is below 1 goes
            // before each row where it is positive, whatever counter 2 holds; counter 2 is
            // compared only when both gates are positive.
            if (ListaS(sx, 1) < 1)
                base = ListaCmp(ListaS(sy, 1) > 0);
            else if (ListaS(sy, 1) < 1)
                base = 0;
            else
                base = ListaCmp(ListaS(sx, 2) < ListaS(sy, 2));
        } else {  // 32: injuries
            // Season rows compare the weeks kept in the player, match rows compare counter 15 of
            // the match.
            if (m_bTemporada)
                base = ListaCmp(Jugador()->m_nSemanasLesionado < otra.Jugador()->m_nSemanasLesionado);
            else
                base = ListaCmp(ListaS(sx, 15) < ListaS(sy, 15));
        }
    }
    return (base == 1) != (m_bInvertido != 0);
}

bool CFilaEstadisticas::DistintaEstadistica(const CFilaEstadisticas& otra) const
{
    const int c = m_nColumna;
    // From here on each branch mirrors one of PrecedeEstadistica. A change to how a column is
    // ordered has to be made in both functions, or the sort would stop at rows it should pass.
    if (!Jugador() || !otra.Jugador())
        return true;
    if (c == 0 || c == 1)
        return DistintaJugador(otra) != 0;
    const uint32_t* sx = Contadores();
    const uint32_t* sy = otra.Contadores();
    int a, b;
    const int simple = ListaContadorSimple(c);
    // A column that is no statistic makes all rows different, matching the unhandled answer of the
    // order test.
    if (simple < 0 && !ListaColumnaRatio(c, a, b) && c != 23 && c != 32)
        return true;
    if (!sx || !sy)
        return (sx == nullptr) != (sy == nullptr);
    if (simple >= 0)
        return ListaS(sx, simple) != ListaS(sy, simple);
    if (ListaColumnaRatio(c, a, b)) {
        const double rx = ListaRatio(ListaS(sx, a), ListaS(sx, b));
        const double ry = ListaRatio(ListaS(sy, a), ListaS(sy, b));
        if (rx != ry)
            return true;
        // Equal ratios with different totals are still different rows, because the order test
        // separates them by the total.
        return static_cast<int64_t>(ListaS(sx, a)) + ListaS(sx, b) != static_cast<int64_t>(ListaS(sy, a)) + ListaS(sy, b);
    }
    if (c == 23) {
        // Two rows with counter 1 below 1 are equal even if their counter 2 differs, since the
        // order does not look at it then.
        if (ListaS(sx, 1) < 1)
            return ListaS(sy, 1) > 0;
        return ListaS(sy, 1) < 1 || ListaS(sx, 2) != ListaS(sy, 2);
    }
    if (m_bTemporada)
        return Jugador()->m_nSemanasLesionado != otra.Jugador()->m_nSemanasLesionado;
    return ListaS(sx, 15) != ListaS(sy, 15);
}

// ---- injury rows ---------------------------------------------------------------------------------

namespace {

// The injury quantity of a column (lesion columns); false for another column.
bool ListaValorLesion(const CJugador* j, int columna, int64_t& v)
{
    // The result is 64 bits wide so that the unsigned 32-bit costs of columns 44 and 45 keep their
    // value: 3000000000 would turn negative in a signed 32-bit number.
    switch (columna) {
    case 38: v = j->m_Lesion.EsGrave() ? 1 : 0; return true;
    case 39: v = j->m_Lesion.m_nNivelMedico; return true;
    case 40: v = j->m_Lesion.m_nTipo; return true;
    case 41: v = j->m_Lesion.m_nSemanas; return true;
    case 43: v = j->m_nNivelSeguro; return true;
    case 44: v = ListaCosteLesion(j); return true;
    case 45: v = ListaCosteNeto(j); return true;
    default: return false;
    }
}

}  // namespace

bool CFilaLesion::PrecedeLesion(const CFilaLesion& otra) const
{
    int base;
    const CJugador* x = Jugador();
    const CJugador* y = otra.Jugador();
    const int c = m_nColumna;
    int64_t vx, vy;
    if (!x) {
        base = 0;
    } else if (!y) {
        base = 1;
    } else if (c == 1 || c == 8 || c == 9) {
        base = PrecedeJugador(otra);
    } else if (ListaValorLesion(x, c, vx) && ListaValorLesion(y, c, vy)) {
        const bool lx = x->m_Lesion.EstaLesionado(), ly = y->m_Lesion.EstaLesionado();
        // Players without an injury go before the injured ones in normal order and after them when
        // inverted. Their lesion values are not compared, so two uninjured players are equal; the
        // column's value counts only between two injured ones.
        if (!lx)
            base = ListaCmp(ly);
        else if (!ly)
            base = 0;
        else
            base = ListaCmp(vx < vy);
    } else {
        base = kListaSinColumna;
    }
    return (base == 1) != (m_bInvertido != 0);
}

bool CFilaLesion::DistintaLesion(const CFilaLesion& otra) const
{
    const CJugador* x = Jugador();
    const CJugador* y = otra.Jugador();
    if (!x || !y)
        return true;
    const int c = m_nColumna;
    if (c == 1 || c == 8 || c == 9)
        return DistintaJugador(otra) != 0;
    int64_t vx, vy;
    if (!ListaValorLesion(x, c, vx) || !ListaValorLesion(y, c, vy))
        return true;
    const bool lx = x->m_Lesion.EstaLesionado(), ly = y->m_Lesion.EstaLesionado();
    if (lx != ly)
        return true;
    // Both are uninjured here, and their stored lesion values are ignored just as the order test
    // ignores them.
    if (!lx)
        return false;
    return vx != vy;
}

// ---- the control ------------------------------------------------------------------------------------

namespace {

// The insertion sort with a halving search for the place, step by step as the
// list's order is defined (equal rows go in front of the row they meet).
template <class Fila, class P, class D>
void ListaOrdenarFilas(std::vector<Fila>& filas, P precede, D distinta)
{
    const int n = static_cast<int>(filas.size());
    for (int i = 1; i < n; ++i) {
        // The rows before i are already in order. If row i does not precede its neighbour it
        // stays, which leaves equal rows alone in normal order. In inverted order an equal row
        // does precede, so it goes on to the search.
        if (!precede(filas[static_cast<size_t>(i)], filas[static_cast<size_t>(i - 1)]))
            continue;
        int lo = 0, hi = i - 1, mid = i / 2;
        do {
            // Equality has to be tested before the order, because in inverted order equal rows
            // precede each other both ways. The search stops on the equal row, and row i is put in
            // front of it.
            if (!distinta(filas[static_cast<size_t>(mid)], filas[static_cast<size_t>(i)]))
                break;
            if (precede(filas[static_cast<size_t>(mid)], filas[static_cast<size_t>(i)]))
                lo = mid + 1;
            else
                hi = mid - 1;
            // When the range is used up, hi is lo - 1 and this gives mid = lo, the place for row
            // i. With 1, 3, 5, 2 and i = 3, mid goes from 1 to 0 and ends at 1, and the rotation
            // gives 1, 2, 3, 5.
            mid = (lo + hi + 1) / 2;
        } while (lo <= hi);
        // The search can end at i itself, for instance with an unhandled column in inverted order,
        // where each row precedes the others. The row is then already in its place.
        if (mid != i)
            std::rotate(filas.begin() + mid, filas.begin() + i, filas.begin() + i + 1);
    }
}

}  // namespace

CListaMultiColumna::~CListaMultiColumna()
{
    // The headers look up the list through their parent, so they are closed before the list's own
    // window.
    for (CGFXStaticControl& c : m_aCabecerasFijas)
        c.Close();
    for (CBotonCabecera& c : m_aCabeceras)
        c.Close();
    Close();
}

int CListaMultiColumna::Crear(CRORIridow* padre, int x, int y, int tipo, int variante, int)
{
    const int r = Create(padre, CRectangulo(x, y, x, y), "", 2048, 0, CColor::Ninguno(), CColor::Ninguno());
    if (!r)
        return 0;
    m_nX = x;
    m_nY = y;
    // Must be set before PonerTipo at the end, which takes the first sort column from it. The row
    // vectors and window lists are emptied only once the window exists, so a failed Create leaves
    // them as they were.
    m_nVariante = variante;
    m_Filas.clear();
    m_FilasEstadisticas.clear();
    m_FilasLesion.clear();
    m_VentanasFila.clear();
    m_VentanasAsociadas.clear();
    const int prof = GFXGetDepth();
    if (tipo >= 0 && tipo <= 14) {
        m_SupCabeceraOn.Create("Graficos\\botones\\Barras\\barr_01_on.bmp", 0, -1, prof);
        m_SupCabeceraOff.Create("Graficos\\botones\\Barras\\barr_01_off.bmp", 0, -1, prof);
        m_SupCabeceraAlpha.CreateAlpha("Graficos\\botones\\Barras\\barr_01_alpha.bmp");
    } else {
        m_SupCabeceraOn.Create("Graficos\\botones\\Barras\\barra_1.bmp", 0, -1, prof);
        m_SupCabeceraOff.Create("Graficos\\botones\\Barras\\barra_2.bmp", 0, -1, prof);
        m_SupCabeceraAlpha.CreateAlpha("Graficos\\botones\\Barras\\barra_alpha.bmp");
    }
    // No refresh is asked for: there are no rows and no row windows yet.
    PonerTipo(tipo, false);
    return r;
}

void CListaMultiColumna::PonerTipo(int tipo, bool refrescar)
{
    m_nTipo = tipo;
    m_bInvertido = 0;
    // A fixed initial column (0 or more) wins; without one, variant 2 starts on column 1 and the
    // others on column 0. The second switch below overrides this for some types.
    m_nColumnaOrden = m_nOrdenInicial >= 0 ? m_nOrdenInicial : m_nVariante == 2 ? 1 : 0;
    switch (tipo) {
    case 0: ColumnasGenerales(); break;
    case 1: ColumnasEspecificas(); break;
    case 2: ColumnasTiro(); break;
    case 3:
    case 4: ColumnasEstadisticas(); break;
    case 5: ColumnasLesiones(); break;
    case 6: ColumnasBasicas(); break;
    case 7: ColumnasContrato(); break;
    case 8: ColumnasPosicion(); break;
    case 9: ColumnasUltimosFichajes(); break;
    case 10: ColumnasMercado(); break;
    case 11: ColumnasMinimas(); break;
    case 12: ColumnasFicha(); break;
    case 13: ColumnasJuveniles(); break;
    case 14: ColumnasReducidas(); break;
    case 15: ColumnasGeneralesFijas(); break;
    case 16: ColumnasEspecificasFijas(); break;
    case 17: ColumnasTiroFijas(); break;
    default:
        // An unknown type leaves the list without headers and stores kNumTipos in place of the
        // number given.
        m_nTipo = kNumTipos;
        for (CBotonCabecera& c : m_aCabeceras)
            c.Close();
        for (CGFXStaticControl& c : m_aCabecerasFijas)
            c.Close();
        break;
    }
    // This runs after the columns are built and replaces the sort column and direction chosen
    // above, so for these types m_nOrdenInicial has no effect on the order.
    switch (tipo) {
    case 4:
        m_nColumnaOrden = 22;
        m_bInvertido = 1;
        break;
    case 5:
        m_nColumnaOrden = 1;
        m_bInvertido = 1;
        break;
    case 9: m_nColumnaOrden = 3; break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
        m_nColumnaOrden = 1;
        m_bInvertido = 1;
        break;
    default: break;
    }
    // The rows carry their own copies of the column and the direction, which the comparisons read.
    // Both must be passed on before Refrescar sorts. Rows are not moved between the three vectors:
    // a type with another row kind shows what its own vector holds.
    PonerColumnaOrden(m_nColumnaOrden);
    PonerInvertido(m_bInvertido);
    for (CVentanaFila* v : m_VentanasFila) {
        if (tipo < 15) {
            v->m_nTipoLista = tipo;
        } else {
            // Types 15 to 17 draw their rows as types 0 to 2: type 16 gives 1.
            v->m_nTipoLista = tipo - 15;
            v->Invalidate();
        }
    }
    if (refrescar) {
        Refrescar(true);
        // A list under another kind of parent has no such view, and the cast then gives null.
        if (auto* pantalla = dynamic_cast<CKlbGFXDialogListas*>(GetParent()))
            pantalla->ActualizarVista();
    }
}

void CListaMultiColumna::PonerColumnaOrden(int columna)
{
    m_nColumnaOrden = columna;
    // Rows of the kinds not in use now are changed too, so no row keeps an old sort column.
    EnCadaFila(m_Filas, m_FilasEstadisticas, m_FilasLesion, [columna](auto& f) { f.m_nColumna = columna; });
}

void CListaMultiColumna::PonerInvertido(uint8_t invertido)
{
    m_bInvertido = invertido;
    EnCadaFila(m_Filas, m_FilasEstadisticas, m_FilasLesion, [invertido](auto& f) { f.m_bInvertido = invertido; });
}

void CListaMultiColumna::AnadirFila(const void* registro)
{
    if (!registro)
        return;
    // The new row goes to the end of the active vector with the current direction and column,
    // which makes it comparable at once. It reaches its place and the windows only with the next
    // Refrescar. Duplicates are not looked for.
    if (ActivasEstadisticas())
        m_FilasEstadisticas.emplace_back(registro, m_bInvertido, m_nColumnaOrden, m_nTipo == 3 ? 1 : 0);
    else if (ActivasLesiones())
        m_FilasLesion.emplace_back(registro, m_bInvertido, m_nColumnaOrden);
    else
        m_Filas.emplace_back(registro, m_bInvertido, m_nColumnaOrden);
}

void CListaMultiColumna::AnadirFilas(const void* const* registros, int n)
{
    if (!registros || n <= 0)
        return;
    for (int i = 0; i < n; ++i)
        AnadirFila(registros[i]);
}

void CListaMultiColumna::QuitarFila(const void* registro)
{
    auto quitar = [registro](auto& filas) {
        // Compares record addresses, not contents, and removes each match in the active vector.
        // The remaining rows keep their order.
        filas.erase(std::remove_if(filas.begin(), filas.end(), [registro](const auto& f) { return f.m_pRegistro == registro; }),
                    filas.end());
    };
    if (ActivasEstadisticas())
        quitar(m_FilasEstadisticas);
    else if (ActivasLesiones())
        quitar(m_FilasLesion);
    else
        quitar(m_Filas);
}

void CListaMultiColumna::VaciarFilas()
{
    if (ActivasEstadisticas())
        std::vector<CFilaEstadisticas>().swap(m_FilasEstadisticas);
    else if (ActivasLesiones())
        std::vector<CFilaLesion>().swap(m_FilasLesion);
    else
        std::vector<CFilaLista>().swap(m_Filas);
}

int CListaMultiColumna::NumFilas() const
{
    if (ActivasEstadisticas())
        return static_cast<int>(m_FilasEstadisticas.size());
    if (ActivasLesiones())
        return static_cast<int>(m_FilasLesion.size());
    return static_cast<int>(m_Filas.size());
}

const void* CListaMultiColumna::GetRegistro(int r) const
{
    // An index outside the active rows gives null.
    if (r < 0 || r >= NumFilas())
        return nullptr;
    const size_t i = static_cast<size_t>(r);
    if (ActivasEstadisticas())
        return m_FilasEstadisticas[i].m_pRegistro;
    if (ActivasLesiones())
        return m_FilasLesion[i].m_pRegistro;
    return m_Filas[i].m_pRegistro;
}

void CListaMultiColumna::Ordenar()
{
    // Each row kind is sorted with its own pair of tests. The choice of vector is the same as in
    // AnadirFila and GetRegistro, so the rows sorted are the ones shown.
    if (ActivasEstadisticas())
        ListaOrdenarFilas(
            m_FilasEstadisticas, [](const CFilaEstadisticas& a, const CFilaEstadisticas& b) { return a.PrecedeEstadistica(b); },
            [](const CFilaEstadisticas& a, const CFilaEstadisticas& b) { return a.DistintaEstadistica(b); });
    else if (ActivasLesiones())
        ListaOrdenarFilas(
            m_FilasLesion, [](const CFilaLesion& a, const CFilaLesion& b) { return a.PrecedeLesion(b); },
            [](const CFilaLesion& a, const CFilaLesion& b) { return a.DistintaLesion(b); });
    else
        ListaOrdenarFilas(
            m_Filas, [](const CFilaLista& a, const CFilaLista& b) { return a.Precede(b); },
            [](const CFilaLista& a, const CFilaLista& b) { return a.Distinta(b); });
}

void CListaMultiColumna::Refrescar(bool ordenar)
{
    if (ordenar)
        Ordenar();
    // The selection is remembered by record, not by window, and must be read before the loop
    // overwrites the windows' pointers. It thus follows the player when sorting or scrolling moves
    // him to another window. If several windows are checked, the last one counts.
    const void* seleccion = nullptr;
    for (const CVentanaFila* v : m_VentanasFila)
        if (v->GetCheck())
            seleccion = v->GetDataPtr<const void>();
    const int n = NumFilas();
    for (size_t k = 0; k < m_VentanasFila.size(); ++k) {
        CVentanaFila* v = m_VentanasFila[k];
        // Window k shows row m_nPrimeraFila + k. With first row 10 and 12 rows, windows 0 and 1
        // get rows 10 and 11, and the later ones get null and are disabled.
        const int r = m_nPrimeraFila + static_cast<int>(k);
        const void* antes = v->GetDataPtr<const void>();
        const void* registro = r >= 0 && r < n ? GetRegistro(r) : nullptr;
        v->SetDataPtr(registro);
        if (registro) {
            const CJugador* j = static_cast<const CJugador*>(registro);
            char texto[256] = "";
            // The tooltip tells the player's state when he has one; type 9 leaves it empty.
            if (m_nTipo != 9 && j->GetEstado() != 0)
                j->TextoEstado(texto);
            v->SetToolTipText(texto, false);
            if (!v->IsEnabled())
                v->Enable(true);
        } else {
            v->SetToolTipText("", false);
            if (v->IsEnabled())
                v->Enable(false);
        }
        const bool cambio = antes != registro;
        // Without the test for null, an empty window would match an empty selection and be
        // checked. If the selected record is no longer among the visible rows, no window stays
        // checked.
        if (seleccion && registro == seleccion) {
            if (!v->GetCheck())
                v->SetCheck(1);
            else if (cambio || ordenar)
                v->Invalidate();
        } else if (v->GetCheck()) {
            v->SetCheck(0);
        } else if (cambio || ordenar) {
            // A window with the same record is repainted as well after a sort, because PonerTipo
            // may have changed the columns it draws. A plain scroll repaints only the windows
            // whose record changed.
            v->Invalidate();
        }
    }
    for (size_t j = 0; j < m_VentanasAsociadas.size(); ++j) {
        CRORIridow* v = m_VentanasAsociadas[j];
        // The associated windows follow the same numbering, so the one at position j belongs to
        // the row window at position j and must be added in the same sequence.
        const int r = m_nPrimeraFila + static_cast<int>(j);
        const void* registro = r >= 0 && r < n ? GetRegistro(r) : nullptr;
        v->SetDataPtr(registro);
        v->Enable(registro != nullptr, false);
    }
}

int CListaMultiColumna::BuscarInicial(char c) const
{
    // Only the name, team and country columns can be searched by letter; another column answers
    // the first row.
    if (m_nColumnaOrden != 1 && m_nColumnaOrden != 48 && m_nColumnaOrden != 49)
        return 0;
    int resultado = 0;
    for (size_t i = 0; i < m_Filas.size(); ++i) {
        const CJugador* j = m_Filas[i].Jugador();
        if (!j)
            continue;
        const char* t = ListaTextoJugador(j, m_nColumnaOrden);
        // Takes the first row whose initial is c or later, so a letter that no row starts with
        // leads to the next one present. This needs the rows in A to Z order. Without a hit the
        // result stays at row 0.
        if (static_cast<signed char>(t[0]) >= static_cast<signed char>(c)) {
            resultado = static_cast<int>(i);
            break;
        }
    }
    const int n = static_cast<int>(m_Filas.size());
    const int ventanas = static_cast<int>(m_VentanasFila.size());
    // Moves the result back so that the last page is full: with 30 rows, 10 windows and a hit at
    // row 25 the answer is 20. With fewer rows than windows this turns negative and becomes 0.
    if (n - resultado < ventanas)
        resultado = n - ventanas;
    return resultado < 0 ? 0 : resultado;
}

float SueldoDeFila(const CJugador& jugador)
{
    return jugador.m_Contrato.m_fSueldo;
}

void CListaMultiColumna::AnadirVentanaFila(CVentanaFila* ventana)
{
    if (!ventana)
        return;
    // The position in this vector is the window's place on screen, counted from the first visible
    // row. The list does not delete the window, which must stay alive as long as it is registered.
    m_VentanasFila.push_back(ventana);
    ventana->m_pListaFilas = this;
}

void CListaMultiColumna::AnadirVentanaAsociada(CRORIridow* ventana)
{
    if (ventana)
        m_VentanasAsociadas.push_back(ventana);
}

int CListaMultiColumna::NumCabecerasAbiertas() const
{
    int n = 0;
    for (const CBotonCabecera& c : m_aCabeceras)
        n += c.IsCreated() ? 1 : 0;
    for (const CGFXStaticControl& c : m_aCabecerasFijas)
        n += c.IsCreated() ? 1 : 0;
    return n;
}

// ---- header button ------------------------------------------------------------------------------

void CBotonCabecera::PaintWindow(CGFXDrawContext& dc)
{
    const CListaMultiColumna* lista = dynamic_cast<const CListaMultiColumna*>(GetParent());
    // The button's data holds its column number. The header of the sort column gets image 2 and
    // its text one pixel right and down; under a parent that is no list the button is drawn as
    // unsorted.
    const bool orden = lista && static_cast<int>(GetData()) == lista->GetColumnaOrden();
    const int i = orden ? 2 : 0;
    if (const CGFXSurface* img = GetImage(i)) {
        const int y = (Height() - img->Height()) / 2;
        if (const CGFXSurface* m = GetImageMask(i))
            dc.DrawMix(*img, *m, 0, y);
        else
            dc.DrawBitmap(*img, 0, y);
    }
    const int d = orden ? 1 : 0;
    // Both fill bits are cleared first, so that GFX_TXT_MEDIO cannot stay set beside
    // GFX_TXT_LLENO.
    dc.SetTextFlags((dc.GetTextFlags() & ~(GFX_TXT_MEDIO | GFX_TXT_LLENO)) | GFX_TXT_LLENO);
    dc.Text(CliRect().Desplazado(d, d), GetText());
}

// ---- legend ------------------------------------------------------------------------------------------

CLeyenda::~CLeyenda()
{
    m_Imagen.Destroy();
    m_Alfa.Destroy();
    Close();
}

namespace {
// The legend's strip: the picture, 210 pixels, drawn at (2, 1); in the picture each footedness icon
// stands 12 pixels wide at x 1, 68 and 143, and x 20 to 66 is the plain strip. Where the words in the
// legend's face need more room, the strip runs on in its plain ground, to 270 pixels at most.
constexpr int kAnchoLeyenda = 210;
constexpr int kAnchoLeyendaMaximo = 270;
constexpr int kIconosLeyenda[3] = {1, 68, 143};
constexpr int kLadoIcono = 12;
constexpr int kLisoLeyenda = 20;
constexpr int kAntesPalabra = 14;   // from an icon's left edge to its word's place
constexpr int kEntrePares = 4;      // the least room between a word and the next icon
constexpr int kEntreParesHolgado = 12;  // the room a wider strip leaves there
constexpr int kFuentePropia = 0;

// The sequence matters: FuenteQueCabe takes the first face that fits, and the last one is its
// fallback.
const char* const kFuentesLeyenda[] = {"helncb12", "helncb11", "helncb10", "helncb9", "helncb8"};

// Each word right of its icon where the strip's picture draws it (icons at x 3, 70 and 145 of the
// window): the places where the words with their icons are too wide to be laid out by their widths.
const CRectangulo kLugaresFijos[3] = {CRectangulo(17, 1, 67, 15), CRectangulo(84, 1, 142, 15),
                                      CRectangulo(159, 1, 210, 15)};

// The pixels the three words with their icons take in `f`, from the strip's left edge.
int AnchoPalabrasLeyenda(const CGFXFontInfo* f, int (&anchos)[3])
{
    // Starts at 3, where the first icon stands in the window. Words 50, 60 and 40 pixels wide give
    // 3 + 3 * 14 + 150 = 195. A missing font or word counts as width 0.
    int total = 3;
    for (int i = 0; i < 3; ++i) {
        const char* palabra = tx_MIXED::TX_LEYENDA[i];
        anchos[i] = f && palabra ? f->TextWidth(palabra) : 0;
        total += kAntesPalabra + anchos[i];
    }
    return total;
}

// The places of the words laid out in `f`; false where the three with their icons do not fit.
bool LugaresLeyenda(const CGFXFontInfo* f, CRectangulo (&lugares)[3])
{
    if (!f)
        return false;
    int anchos[3];
    const int total = AnchoPalabrasLeyenda(f, anchos);
    const int ancho = CLeyenda::Ancho();
    const int libre = ancho - 1 - total;
    // The room left goes between the pairs, a few pixels kept after the last word.
    if (libre < 2 * kEntrePares + 3)
        return false;
    // Three pixels are kept at the end and the rest is shared by the two gaps. With a total of 195
    // in a window of 223, 27 pixels are free and each gap gets 12; the smallest free room
    // accepted, 11, gives gaps of 4.
    const int entre = (libre - 3) / 2;
    int x = 3;
    for (int i = 0; i < 3; ++i) {
        // A word's place ends two pixels before the next icon, and the last place runs to the
        // window's edge. With the widths 50, 60 and 40 in 223 pixels the places are 17 to 77, 93
        // to 163 and 179 to 223.
        const int fin = i < 2 ? x + kAntesPalabra + anchos[i] + entre - 2 : ancho;
        lugares[i] = CRectangulo(x + kAntesPalabra, 1, fin, 15);
        x += kAntesPalabra + anchos[i] + entre;
    }
    return true;
}
}  // namespace

int CLeyenda::Crear(CRORIridow* padre, const CPunto& pt)
{
    // Wide enough for the third word, which runs to the strip's end: a 190-point window cut it.
    const int r = Create(padre, CRectangulo(pt.x, pt.y, pt.x + Ancho(), pt.y + 15), "", 0x820, 0,
                         CColor(255, 255, 255), CColor::Ninguno());
    if (!r)
        return 0;
    SetFont("helncb12", false);
    m_Imagen.Create("Graficos\\botones\\Otros\\leyenda.bmp", 0, -1, GFXGetDepth());
    m_Alfa.CreateAlpha("Graficos\\botones\\Otros\\leyenda_alpha.bmp");
    return r;
}

int CLeyenda::Ancho()
{
    int anchos[3];
    // Room for the pairs to stand apart and the ground to run on a little past the last word.
    const int necesario =
        AnchoPalabrasLeyenda(GFXGetFontInfo(kFuentesLeyenda[kFuentePropia]), anchos) + 2 * kEntreParesHolgado + 4;
    return necesario < kAnchoLeyenda ? kAnchoLeyenda : necesario > kAnchoLeyendaMaximo ? kAnchoLeyendaMaximo : necesario;
}

void CLeyenda::PaintWindow(CGFXDrawContext& dc)
{
    const CGFXFontInfo* actual = GetFont();
    // The face is chosen before anything is drawn, because the places of the icons follow from the
    // widths of the words in it.
    const char* fuente = FuenteQueCabe(actual ? actual->GetName() : kFuentesLeyenda[kFuentePropia]);
    if (!m_Imagen.IsEmpty()) {
        DibujarConMascara(dc, m_Imagen, m_Alfa, 2, 1);
        // Each icon moved to its word: the plain strip over the picture's own places, then the
        // icons at the places the words leave them.
        const bool mascara = !m_Alfa.IsEmpty();
        auto copiar = [&](int xDestino, int xOrigen, int ancho = kLadoIcono) {
            // Positions are given in the picture's coordinates; the 2 and the 1 are the point
            // where the picture was drawn in the window.
            const CRectangulo destino(2 + xDestino, 1, 2 + xDestino + ancho, 1 + m_Imagen.Height());
            if (mascara)
                dc.DrawMix(m_Imagen, m_Alfa, destino, CPunto(xOrigen, 0));
            else
                dc.DrawBitmap(m_Imagen, destino, CPunto(xOrigen, 0));
        };
        // The plain ground on past the picture's end where the words need the room.
        for (int x = m_Imagen.Width() - 20; x + 2 < Width(); x += 40)
            copiar(x, kLisoLeyenda, 40);
        // A picture too narrow to hold the third icon, less than 155 pixels wide, is left as
        // drawn.
        if (m_Imagen.Width() >= kIconosLeyenda[2] + kLadoIcono) {
            int destinos[3];
            bool movidos = false;
            for (int i = 0; i < 3; ++i) {
                // Turns a word's place back into the icon's position in the picture. The fixed
                // places give 17 - 14 - 2 = 1, then 68 and 143, which are the picture's own
                // positions, so nothing is moved then.
                destinos[i] = Lugar(i, fuente).left - kAntesPalabra - 2;
                movidos = movidos || destinos[i] != kIconosLeyenda[i];
            }
            if (movidos) {
                // All old icons are covered before the first new one is drawn; otherwise covering
                // a later one could cut into an icon already moved. The copies come from the
                // loaded picture, not from the window, so the icons are still whole there.
                for (int x : kIconosLeyenda)
                    copiar(x, kLisoLeyenda);
                for (int i = 0; i < 3; ++i)
                    copiar(destinos[i], kIconosLeyenda[i]);
            }
        }
    }
    const int f = (dc.GetTextFlags() & ~(GFX_TXT_MEDIO | GFX_TXT_LLENO)) | GFX_TXT_LLENO;
    dc.SetFont(fuente);
    for (int i = 0; i < 3; ++i)
        dc.Text(Lugar(i, fuente), tx_MIXED::TX_LEYENDA[i], f);
}

CRectangulo CLeyenda::Lugar(int i, const char* fuente)
{
    // An index out of range is held to the first or last word.
    i = i < 0 ? 0 : i > 2 ? 2 : i;
    CRectangulo lugares[3];
    if (LugaresLeyenda(GFXGetFontInfo(fuente ? fuente : kFuentesLeyenda[kFuentePropia]), lugares))
        return lugares[i];
    return kLugaresFijos[i];
}

CRectangulo CLeyenda::Lugar(int i)
{
    // Measures with the face chosen from the legend's first one, not with the font set in a
    // window; PaintWindow passes its own face to the other overload.
    return Lugar(i, FuenteQueCabe(kFuentesLeyenda[kFuentePropia]));
}

const char* CLeyenda::FuenteQueCabe(const char* fuente)
{
    auto cabe = [](const char* nombre) {
        const CGFXFontInfo* f = GFXGetFontInfo(nombre);
        CRectangulo lugares[3];
        // True for a face whose words can be laid out by their widths, false for a face that does
        // not exist. Only a face that exists but cannot be laid out goes on to the fixed places,
        // 50, 58 and 51 pixels wide, and there each word must fit alone. Lugar makes the same
        // choice, so the face accepted here suits the places it returns.
        if (!f || LugaresLeyenda(f, lugares))
            return f != nullptr;
        for (int i = 0; i < 3; ++i)
            if (f->TextWidth(tx_MIXED::TX_LEYENDA[i]) > kLugaresFijos[i].Width())
                return false;
        return true;
    };
    // The face asked for is kept if it fits; the list is tried only after that.
    if (fuente && cabe(fuente))
        return fuente;
    for (const char* n : kFuentesLeyenda)
        if (cabe(n))
            return n;
    // Nothing fits: the last face is used all the same, so the caller gets a name in each case.
    return kFuentesLeyenda[sizeof(kFuentesLeyenda) / sizeof(kFuentesLeyenda[0]) - 1];
}
