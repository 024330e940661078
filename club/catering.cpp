// CCatering: the products' stock and sales, the weekly trade, notices and
// automatic orders, the totals and the stream.
#include "club/catering.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "club/cateringestadio.h"
#include "club/humanoequipoclub.h"
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/dinero.h"
#include "core/textodinero.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/productoscatering.h"
#include "core/registroflujo.h"
#include "core/suma.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/crt.h"
#include "platform/win/cadenas.h"

namespace {

// A product's row in the catalogue's order (its name: core/productoscatering.h).
struct CDatosCatering {
    int m_nImagen;
    // Caducidad counts weeks, since Comprar adds it to the week of purchase. Peso is the row's
    // share of its type's demand in SimularSemana: a row of weight 4 draws on four times the units
    // of a row of weight 1.
    uint32_t m_nCaducidad, m_nPeso;
    // Coste and recargo feed CosteUnitario. Referencia is the yardstick for the sale price: demand
    // and the price index look only at how the two compare, so a dear product is not dear in
    // itself.
    float m_fCoste, m_fRecargo, m_fPrecio, m_fReferencia;
    uint32_t m_nPedido, m_nReposicion;
};

// The row index is the product number used throughout, and the order matters: type 1 carries the
// first 10 products, type 2 the first 12 and type 3 all 16. Moving a row changes what the stalls
// sell and what saved stock belongs to.
const CDatosCatering kCatalogo[CCatering::kNumProductos] = {
    {1, 83, 4, 10, 50, 200, 500, 400, 300},
    {9, 83, 4, 10, 50, 200, 500, 400, 300},
    {2, 40, 3, 10, 50, 200, 500, 300, 300},
    {10, 40, 3, 10, 50, 200, 500, 300, 200},
    {3, 15, 2, 50, 100, 200, 500, 100, 200},
    {11, 15, 2, 50, 100, 200, 500, 90, 150},
    {4, 15, 2, 100, 200, 400, 1000, 50, 150},
    {12, 25, 4, 10, 50, 200, 500, 300, 200},
    {5, 15, 2, 10, 50, 200, 500, 80, 150},
    {13, 15, 1, 50, 100, 200, 500, 50, 150},
    {6, 25, 1, 100, 200, 400, 1000, 40, 150},
    {14, 15, 1, 50, 100, 200, 500, 40, 150},
    {7, 15, 1, 100, 100, 200, 500, 40, 150},
    {15, 15, 1, 200, 500, 1000, 2000, 40, 150},
    {8, 15, 1, 300, 700, 1500, 3000, 40, 150},
    {16, 25, 1, 100, 400, 1000, 2000, 40, 150},
};

// One factor for each stall type, applied to the price attraction before CurvaDemanda. A larger
// factor raises the demand: at an attraction of 0.714, type 3 keeps 0.714 while type 1 is left
// with about 0.236.
constexpr float kExponente[3] = {0.33f, 0.5f, 1.0f};

uint32_t SemanaActual()
{
    return CContextoJuego::m_nSemana;
}

}  // namespace

// The unit cost runs in a straight line from base plus surcharge at 50 units to twice the base at
// 50,000. With base 10 and surcharge 50 that is 60 each for 50 units, 40 for 25,025 and 20 for
// 50,000.
float CProductoCatering::CosteUnitario(uint32_t n) const
{
    // M is at least 50,000, which keeps both divisors below away from zero. For a larger order M
    // equals n, so the unit cost stays at twice the base.
    const uint32_t M = n > 50000 ? n : 50000;
    const int32_t t = static_cast<int32_t>(m_fRecargo);
    // n - M is zero or negative, but both are unsigned; the cast to a signed number turns the
    // wrapped difference back into the negative one.
    const int32_t producto = static_cast<int32_t>(static_cast<int64_t>(t) * static_cast<int32_t>(n - M));
    const double coste = m_fCosteBase + static_cast<double>(producto) / (50.0 - static_cast<double>(M)) +
                         (static_cast<double>(n) - 50.0) * m_fCosteBase / (static_cast<double>(M) - 50.0);
    return static_cast<float>(coste);
}

// Returns the cost of the whole batch and books no money itself, so the caller has to. The batch
// is dated by the game's current week, whatever week the caller is working on.
float CProductoCatering::Comprar(uint32_t n)
{
    CLoteCatering lote;
    lote.m_fCosteUnitario = CosteUnitario(n);
    lote.m_nDesde = SemanaActual();
    lote.m_nHasta = SemanaActual() + m_nCaducidad;
    // Bought and remaining units start equal. Only the remaining ones go down with sales, so the
    // purchase totals stay right after the batch is sold out.
    lote.m_nCompradas = lote.m_nQuedan = n;
    m_aLotes.Anadir(lote);
    return static_cast<float>(n) * lote.m_fCosteUnitario;
}

// Takes up to n units from the batches on sale in the week and returns how many it got; `coste` is
// set to what those units cost to buy. Asking for 100 from batches of 60 at 20 and 80 at 30 takes
// 60 and 40, with a cost of 1200 + 1200 = 2400.
uint32_t CProductoCatering::Consumir(uint32_t semana, uint32_t n, float& coste)
{
    coste = 0.0f;
    uint32_t faltan = n;
    // Comprar appends, so the list order is the order of purchase and the oldest stock goes first.
    for (CLoteCatering& l : m_aLotes) {
        if (faltan == 0)
            break;
        // The expiry week itself is excluded: a batch bought in week 10 with a shelf life of 15
        // can be sold from week 10 to week 24.
        if (l.m_nQuedan == 0 || l.m_nDesde > semana || l.m_nHasta <= semana)
            continue;
        const uint32_t tomar = l.m_nQuedan < faltan ? l.m_nQuedan : faltan;
        l.m_nQuedan -= tomar;
        faltan -= tomar;
        coste += static_cast<float>(tomar) * l.m_fCosteUnitario;
    }
    return n - faltan;
}

// Sales are grouped by week and price. A price change within a week opens a second record, so each
// record's income is its units times one price.
float CProductoCatering::AnotarVenta(uint32_t semana, uint32_t unidades, float coste)
{
    CVentaCatering* venta = nullptr;
    // The exact comparison of floats works because a record's price is a copy of m_fPrecio, not a
    // computed value.
    for (CVentaCatering& v : m_aVentas)
        if (v.m_nSemana == semana && v.m_fPrecio == m_fPrecio) {
            venta = &v;
            break;
        }
    if (!venta)
        venta = m_aVentas.Add();
    venta->m_nSemana = semana;
    venta->m_fPrecio = m_fPrecio;
    venta->m_nUnidades += unidades;
    venta->m_fCoste += coste;
    return static_cast<float>(unidades) * m_fPrecio;
}

// Returns income, or income less the purchase cost of the units sold when `beneficio` is set.
// Selling fewer units than asked is normal and not an error.
float CProductoCatering::Vender(uint32_t semana, uint32_t n, bool beneficio)
{
    float coste = 0.0f;
    const uint32_t tomadas = Consumir(semana, n, coste);
    float ingreso = 0.0f;
    if (tomadas > 0) {
        ingreso = AnotarVenta(semana, tomadas, coste);
        // The sold-out mark means that some units were sold and customers still asked for more. A
        // product that had nothing to sell is not marked here.
        if (tomadas < n)
            m_nFlags |= kAgotado;
    }
    return beneficio ? ingreso - coste : ingreso;
}

float CProductoCatering::VenderSemanaActual(uint32_t n)
{
    return Vender(SemanaActual(), n, false);
}

// `valor` may be null; otherwise it receives the purchase cost of the remaining units, not their
// sale price.
uint32_t CProductoCatering::Existencias(uint32_t semana, float* valor) const
{
    uint32_t n = 0;
    float v = 0.0f;
    for (const CLoteCatering& l : m_aLotes)
        if (l.m_nQuedan > 0 && l.m_nDesde <= semana && semana <= l.m_nHasta) {
            n += l.m_nQuedan;
            v += static_cast<float>(l.m_nQuedan) * l.m_fCosteUnitario;
        }
    if (valor)
        *valor = v;
    return n;
}

double CProductoCatering::IngresoVentas(uint32_t semana) const
{
    return SumaDe<double>(
        m_aVentas, [](const CVentaCatering& v) { return static_cast<double>(v.m_nUnidades) * v.m_fPrecio; },
        [semana](const CVentaCatering& v) { return semana == kTodas || v.m_nSemana == semana; });
}

// Counts the units bought, by week of purchase, so later sales do not change the result. kTodas
// sums all weeks.
double CProductoCatering::GastoCompras(uint32_t semana) const
{
    return SumaDe<double>(
        m_aLotes, [](const CLoteCatering& l) { return static_cast<double>(l.m_nCompradas) * l.m_fCosteUnitario; },
        [semana](const CLoteCatering& l) { return semana == kTodas || l.m_nDesde == semana; });
}

// What is lost in the week: the units left in the batches that end exactly then, at purchase cost.
// Unlike the two sums above, it has no special case for kTodas.
double CProductoCatering::ValorCaducado(uint32_t semana) const
{
    return SumaDe<double>(
        m_aLotes, [](const CLoteCatering& l) { return static_cast<double>(l.m_nQuedan) * l.m_fCosteUnitario; },
        [semana](const CLoteCatering& l) { return l.m_nHasta == semana; });
}

uint32_t CProductoCatering::UnidadesVendidas() const
{
    return SumaDe<uint32_t>(m_aVentas, &CVentaCatering::m_nUnidades);
}

uint32_t CProductoCatering::UnidadesCompradas() const
{
    return SumaDe<uint32_t>(m_aLotes, &CLoteCatering::m_nCompradas);
}

uint32_t CProductoCatering::UnidadesVendidasHasta(uint32_t semana) const
{
    return SumaDe<uint32_t>(m_aVentas, &CVentaCatering::m_nUnidades,
                            [semana](const CVentaCatering& v) { return v.m_nSemana <= semana; });
}

uint32_t CProductoCatering::UnidadesVendidasSemana(uint32_t semana) const
{
    return SumaDe<uint32_t>(m_aVentas, &CVentaCatering::m_nUnidades,
                            [semana](const CVentaCatering& v) { return v.m_nSemana == semana; });
}

uint32_t CProductoCatering::UnidadesCompradasDesde(uint32_t semana) const
{
    return SumaDe<uint32_t>(m_aLotes, &CLoteCatering::m_nCompradas,
                            [semana](const CLoteCatering& l) { return l.m_nDesde >= semana; });
}

// The price of the first recorded sale in that week or later; failing that, the price of the last
// record, and 0 when nothing was ever sold.
float CProductoCatering::PrecioEnSemana(uint32_t semana) const
{
    for (const CVentaCatering& v : m_aVentas)
        if (v.m_nSemana >= semana)
            return v.m_fPrecio;
    return m_aVentas.IsEmpty() ? 0.0f : m_aVentas[m_aVentas.GetNum() - 1].m_fPrecio;
}

// Weeks from k to the nearest batch end that is not before k, or -1 when there is none. With
// batches ending in weeks 18, 22 and 30 and k = 20 the answer is 2.
int CProductoCatering::SemanasHastaCaducidad(uint32_t k) const
{
    uint32_t v = 0;
    bool hay = false;
    for (const CLoteCatering& l : m_aLotes)
        if (l.m_nHasta >= k && (!hay || l.m_nHasta < v)) {
            v = l.m_nHasta;
            hay = true;
        }
    if (v < k)
        return -1;
    return static_cast<int>(v - k);
}

namespace {

// A batch's fields and a sale's, for the product's save and its load.
template <class Paso, class Lote>
void CamposLoteCatering(Paso paso, Lote& l)
{
    // Saving and loading share this one list, so their order cannot drift apart. The order is the
    // stream format, and the five fields take 20 bytes, the divisor in Leer's count check: a new
    // field must change both.
    paso.Campo(l.m_fCosteUnitario);
    paso.Campo(l.m_nHasta);
    paso.Campo(l.m_nDesde);
    paso.Campo(l.m_nCompradas);
    paso.Campo(l.m_nQuedan);
}

template <class Paso, class Venta>
void CamposVentaCatering(Paso paso, Venta& v)
{
    // Four fields of 16 bytes in all, which the second count check in Leer relies on.
    paso.Campo(v.m_fPrecio);
    paso.Campo(v.m_nUnidades);
    paso.Campo(v.m_nSemana);
    paso.Campo(v.m_fCoste);
}

}  // namespace

// Only what changes in play is written. Names, pictures, costs and shelf life come from the
// catalogue through the constructor of CCatering.
void CProductoCatering::Escribir(CNXOutputStream& f) const
{
    CEscrituraCampos paso(f);
    f.WriteOrThrow(static_cast<uint32_t>(m_aLotes.GetNum()));
    for (const CLoteCatering& l : m_aLotes)
        CamposLoteCatering(paso, l);
    f.WriteOrThrow(static_cast<uint32_t>(m_aVentas.GetNum()));
    for (const CVentaCatering& v : m_aVentas)
        CamposVentaCatering(paso, v);
    f.WriteOrThrow(m_fPrecio);
    f.WriteOrThrow(m_nCantidadPedido);
    f.WriteOrThrow(m_nFlags);
}

void CProductoCatering::Leer(CNXInputStream& f)
{
    uint32_t n = 0;
    f.ReadOrThrow(n);
    // Counts beyond what the data can hold are damage, refused before allocating.
    if (n > static_cast<uint32_t>(f.GetSize() - f.GetPosition()) / 20)
        throw CNXStream::kErrorCorto;
    CLecturaCampos paso(f);
    // Both lists are read into locals and moved into place only after the last field was read, so
    // a stream that breaks off leaves the product's batches and sales untouched.
    CLista<CLoteCatering> lotes(static_cast<int>(n));
    for (CLoteCatering& l : lotes)
        CamposLoteCatering(paso, l);
    f.ReadOrThrow(n);
    if (n > static_cast<uint32_t>(f.GetSize() - f.GetPosition()) / 16)
        throw CNXStream::kErrorCorto;
    CLista<CVentaCatering> ventas(static_cast<int>(n));
    for (CVentaCatering& v : ventas)
        CamposVentaCatering(paso, v);
    f.ReadOrThrow(m_fPrecio);
    f.ReadOrThrow(m_nCantidadPedido);
    f.ReadOrThrow(m_nFlags);
    if (!lotes.IsEmpty())
        m_aLotes = std::move(lotes);
    if (!ventas.IsEmpty())
        m_aVentas = std::move(ventas);
}

CCatering::CCatering()
{
    for (int p = 0; p < kNumProductos; ++p) {
        // Type 3 carries every product, so its rows are filled from the catalogue first and the
        // other two types are copied from them.
        CProductoCatering& fila = m_aFilas[22 + p];
        const CDatosCatering& d = kCatalogo[p];
        fila.m_pszNombre = NombreProductoCatering(p);
        fila.m_pszNombreMinusculas = NombreProductoCatering(p, true);
        std::snprintf(fila.m_szImagen, sizeof fila.m_szImagen, "graficos\\catering\\cat_%02d.bmp", d.m_nImagen);
        std::snprintf(fila.m_szImagenGrande, sizeof fila.m_szImagenGrande, "graficos\\catering\\cat_%02d_big.bmp",
                      d.m_nImagen);
        fila.m_anRect[0] = 0;
        fila.m_anRect[1] = 239;
        fila.m_anRect[2] = 158;
        fila.m_anRect[3] = 395;
        fila.m_nCaducidad = d.m_nCaducidad;
        fila.m_nPeso = d.m_nPeso;
        fila.m_fCosteBase = d.m_fCoste;
        fila.m_fRecargo = d.m_fRecargo;
        fila.m_fPrecio = d.m_fPrecio;
        fila.m_fPrecioReferencia = d.m_fReferencia;
        fila.m_nCantidadPedido = d.m_nPedido;
        fila.m_nFactorReposicion = d.m_nReposicion;
    }
    // Copies the catalogue data and starting values only, not batches, sales or flags: each row
    // keeps its own stock.
    auto copiar = [](CProductoCatering& a, const CProductoCatering& b) {
        a.m_pszNombre = b.m_pszNombre;
        a.m_pszNombreMinusculas = b.m_pszNombreMinusculas;
        std::memcpy(a.m_szImagen, b.m_szImagen, sizeof a.m_szImagen);
        std::memcpy(a.m_szImagenGrande, b.m_szImagenGrande, sizeof a.m_szImagenGrande);
        std::memcpy(a.m_anRect, b.m_anRect, sizeof a.m_anRect);
        a.m_nCaducidad = b.m_nCaducidad;
        a.m_nPeso = b.m_nPeso;
        a.m_fCosteBase = b.m_fCosteBase;
        a.m_fRecargo = b.m_fRecargo;
        a.m_fPrecio = b.m_fPrecio;
        a.m_fPrecioReferencia = b.m_fPrecioReferencia;
        a.m_nCantidadPedido = b.m_nCantidadPedido;
        a.m_nFactorReposicion = b.m_nFactorReposicion;
    };
    // Product p sits in row p for type 1, 10 + p for type 2 and 22 + p for type 3. Product 3 is in
    // rows 3, 13 and 25, product 11 only in 21 and 33, and product 15 only in 37.
    for (int p = 0; p < 10; ++p)
        copiar(m_aFilas[p], m_aFilas[22 + p]);
    for (int p = 0; p < 12; ++p)
        copiar(m_aFilas[10 + p], m_aFilas[22 + p]);
}

// Gives the first row and the row count of a type. For an unknown type it returns false and leaves
// both outputs as they were.
bool CCatering::FilasTipo(int tipo, int& primera, int& cuenta)
{
    switch (tipo) {
    case 1: primera = 0; cuenta = 10; return true;
    case 2: primera = 10; cuenta = 12; return true;
    case 3: primera = 22; cuenta = 16; return true;
    default: return false;
    }
}

// Calls f for the rows chosen by type and product. A type outside 1..3 means all three, and a type
// that does not carry the product is passed over: type 0 with product 11 visits two rows.
template <class F>
void CCatering::ParaFilas(int tipo, int producto, F f)
{
    for (int k = 1; k <= 3; ++k) {
        if (tipo >= 1 && tipo <= 3 && k != tipo)
            continue;
        int primera = 0, cuenta = 0;
        FilasTipo(k, primera, cuenta);
        if (producto == kTodosProductos) {
            for (int r = 0; r < cuenta; ++r)
                f(m_aFilas[primera + r]);
        } else if (producto >= 0 && producto < cuenta) {
            f(m_aFilas[primera + producto]);
        }
    }
}

template <class F>
void CCatering::ParaFilas(int tipo, int producto, F f) const
{
    // The cast selects the other overload, so the walk is written once; without it the method
    // would call itself. The callbacks of the const methods take the row as const and so change
    // nothing.
    const_cast<CCatering*>(this)->ParaFilas(tipo, producto, [&](CProductoCatering& fila) { f(fila); });
}

double CCatering::GastoCompras(uint32_t semana, int tipo, int producto) const
{
    double t = 0.0;
    ParaFilas(tipo, producto, [&](const CProductoCatering& fila) { t += fila.GastoCompras(semana); });
    return t;
}

double CCatering::IngresoVentas(uint32_t semana, int tipo, int producto) const
{
    double t = 0.0;
    ParaFilas(tipo, producto, [&](const CProductoCatering& fila) { t += fila.IngresoVentas(semana); });
    return t;
}

double CCatering::ValorCaducado(uint32_t semana, int tipo, int producto) const
{
    double t = 0.0;
    ParaFilas(tipo, producto, [&](const CProductoCatering& fila) { t += fila.ValorCaducado(semana); });
    return t;
}

// The smallest count among the chosen rows. Rows that answer -1 are ignored, and -1 comes back
// only when all of them do.
int CCatering::SemanasHastaCaducidad(uint32_t semana, int tipo, int producto) const
{
    int menor = -1;
    ParaFilas(tipo, producto, [&](const CProductoCatering& fila) {
        const int s = fila.SemanasHastaCaducidad(semana);
        if (s >= 0 && (menor < 0 || s < menor))
            menor = s;
    });
    return menor;
}

// Reading consumes the marks: with a mask, every flag of the visited rows is cleared, also those
// not asked for. A mask of 0 returns 0 and keeps just the lowest bit.
uint32_t CCatering::TestAgotado(uint32_t mascara, int tipo, int producto)
{
    uint32_t r = 0;
    ParaFilas(tipo, producto, [&](CProductoCatering& fila) {
        r |= fila.m_nFlags & mascara;
        fila.m_nFlags = mascara == 0 ? (fila.m_nFlags & 1u) : 0u;
    });
    return r;
}

uint32_t CCatering::TotalesProducto(int producto, int tipo) const
{
    uint32_t compradas = 0, vendidas = 0;
    ParaFilas(tipo >= 1 && tipo <= 3 ? tipo : 0, producto, [&](const CProductoCatering& fila) {
        compradas += fila.UnidadesCompradas();
        vendidas += fila.UnidadesVendidas();
    });
    // Bought units go in the upper 16 bits and sold units in the lower: 1200 bought and 900 sold
    // give 78,644,100. GetFilaResumen splits them again.
    return compradas * 65536u + vendidas;
}

// A stored history wins over the live figures, and an index outside it falls back to its first
// row. Without a history the row is worked out from the batches and sales of all weeks. An unknown
// product gives a default row.
CResumenCatering CCatering::GetFilaResumen(int producto, int indice) const
{
    CResumenCatering fila;
    if (producto < 0 || producto >= kNumProductos)
        return fila;
    const CLista<CResumenCatering>& historia = m_aHistoria[producto];
    if (!historia.IsEmpty())
        return historia[indice >= 0 && indice < historia.GetNum() ? indice : 0];
    const uint32_t totales = TotalesProducto(producto, 0);
    fila.m_nCompradas = totales >> 16;
    fila.m_nVendidas = totales & 0xFFFFu;
    fila.m_nCoste = static_cast<uint32_t>(GastoCompras(CProductoCatering::kTodas, 0, producto));
    fila.m_nIngresos = static_cast<uint32_t>(IngresoVentas(CProductoCatering::kTodas, 0, producto));
    return fila;
}

// Empties stock and sales records together, as the totals compare the two. Prices and order
// quantities stay.
void CCatering::LiberarLotes()
{
    for (CProductoCatering& fila : m_aFilas) {
        fila.m_aLotes.RemoveAll();
        fila.m_aVentas.RemoveAll();
    }
}

// Demand as a share from 0 to 1, from the range on offer (a) and the price attraction (b), each
// clamped to 0..1. The base never exceeds 1, so a smaller exponent means more demand; it falls
// from 2 at b = 0 to 0 at b = 1. With a and b at 0.5 the result is about 0.48.
double CurvaDemanda(double a, double b)
{
    a = a < 0 ? 0 : (a > 1 ? 1 : a);
    b = b < 0 ? 0 : (b > 1 ? 1 : b);
    const double base = a / (2 - a);
    const double exponente = 2 * (1 - b) / (1 + b);
    // std::pow gives 1 for zero to the power of zero, which would mean full demand with nothing on
    // offer.
    if (exponente == 0 && base == 0)
        return 0;
    return std::pow(base, exponente);
}

// For each stall type, works out a demand share from its range and prices, turns it into units
// through the stalls' capacity, and spreads these over the rows by weight with a random draw. Bit
// 1 of `modos` trades at the stalls from index 10 on, limited by the attendance; bit 2 at the
// first ten, by days.
void CCatering::SimularSemana(CEquipo& club, uint32_t semana, uint32_t aforo, const CCateringEstadio& puestos,
                              int modos, int dias)
{
    double R = 0.0;
    uint32_t e = 0, f = 0, g = 0;
    for (int k = 1; k <= 3; ++k) {
        int primera = 0, n = 0;
        FilasTipo(k, primera, n);
        int A = 0;
        uint32_t W = 0;
        double T = 0.0;
        for (int r = 0; r < n; ++r) {
            const CProductoCatering& fila = m_aFilas[primera + r];
            if (fila.Existencias(m_nUltimaSemana) > 0) {
                ++A;
                W += fila.m_nPeso;
                // The attraction of a price lies between 0 and 1 and is one half at the reference
                // price. A price of 200 against 500 gives 500 / 700 = 0.714.
                T += fila.m_fPrecioReferencia / (fila.m_fPrecio + fila.m_fPrecioReferencia);
            }
        }
        // No row of this type has stock. Leaving here also keeps A and W, both divisors below,
        // from being zero.
        if (W == 0)
            continue;
        T /= A;
        const double a = static_cast<double>(A) / n;
        const double D = CurvaDemanda(a * m_afDemanda[k - 1], T * kExponente[k - 1]);
        if (modos & 2) {
            uint32_t S1 = 0;
            for (int i = 0; i < 10; ++i)
                if (puestos.m_aPuestos[i].m_nTipo == static_cast<uint32_t>(k))
                    S1 += puestos.m_aPuestos[i].m_nCapacidad;
            // A day count of zero or less stands for a full week.
            const int d = dias > 0 ? dias : 7;
            f = static_cast<uint32_t>(D * (static_cast<double>(S1) * d * 3));
        }
        if (modos & 1) {
            uint32_t S2 = 0;
            for (int i = 10; i < CCateringEstadio::kNumPuestos; ++i)
                if (puestos.m_aPuestos[i].m_nTipo == static_cast<uint32_t>(k))
                    S2 += puestos.m_aPuestos[i].m_nCapacidad;
            g = static_cast<uint32_t>(D * aforo);
            // The stalls cannot serve more than their capacity, so sales use the capped figure,
            // while g keeps the uncapped demand for the rating at the end.
            e = g < S2 ? g : S2;
        }
        for (int r = 0; r < n; ++r) {
            CProductoCatering& fila = m_aFilas[primera + r];
            // The division comes before the factor 5, so v is a multiple of 5 and a share below
            // one unit becomes 0. Weight 4 of a total of 40 with 1000 customers gives 100, and so
            // v = 500.
            const uint32_t v = 5 * ((fila.m_nPeso * e) / W);
            const uint32_t w = 5 * ((fila.m_nPeso * f) / W);
            const double atractivo = fila.m_fPrecioReferencia / (fila.m_fPrecio + fila.m_fPrecioReferencia);
            // Besides skipping rows without demand, this guards the remainder below against a zero
            // divisor.
            if (v > 0) {
                // A draw from 0 to v - 1, which the attraction then scales down: 300 drawn at
                // 0.714 asks for 214 units. Vender may still sell fewer if the stock runs short.
                const uint32_t x = static_cast<uint32_t>(klb_rand()) % v;
                if (x > 0)
                    R += fila.Vender(semana, static_cast<uint32_t>(atractivo * x), true);
            }
            if (w > 0) {
                const uint32_t x = static_cast<uint32_t>(klb_rand()) % w;
                // The units of the first group are sold once: a second sale
                // of the same demand would take stock that no customer asked for.
                if (x > 0)
                    R += fila.Vender(semana, static_cast<uint32_t>(atractivo * x), true);
            }
        }
    }
    // Set after the loop, because the stock test above reads the previous value.
    m_nUltimaSemana = semana;
    uint8_t nota = 0;
    if (g == 0)
        nota = R > 0 ? 255 : 0;
    else {
        // Profit per unit of demand, held within 0..255 before the cast, since the rating is a
        // single byte. Without any demand figure the branch above gives one of the two extremes
        // and avoids the division.
        const double q = R / g;
        nota = q <= 0 ? 0 : (q > 255 ? 255 : static_cast<uint8_t>(q));
    }
    club.m_Evaluacion.Acumular(13, nota);
}

namespace {

// The product list of a notice: the products kept by their numbers, so that their names read in
// the language the notice is shown in (core/productoscatering.h); a product whose name would not fit
// the notice's text in the language in force is left out, as it would be shown.
class CListaNombres {
public:
    bool Anadir(int producto)
    {
        const char* nombre = NombreProductoCatering(producto, true);
        const std::size_t separador = m_nCuenta ? 2 : 0;
        if (m_nLargo + separador + std::strlen(nombre) > CNXAviso::kMaxTexto)
            return false;  // a longer language's names may not all fit
        // Only the length is tracked here; the text itself is built by Texto, so Puntos may be
        // called at any time before it.
        m_nLargo += separador + std::strlen(nombre);
        // The array has one place per product and no bounds test, so a product may be added only
        // once to a list.
        m_aProductos[m_nCuenta++] = producto;
        return true;
    }
    void Puntos() { m_bPuntos = true; }
    int Cuenta() const { return m_nCuenta; }
    const char* Texto() { return ProductosCateringAviso(m_szTexto, m_aProductos, m_nCuenta, m_bPuntos); }

private:
    char m_szTexto[kTamTexto] = "";
    int m_aProductos[CCatering::kNumProductos] = {};
    int m_nCuenta = 0;
    std::size_t m_nLargo = 0;
    bool m_bPuntos = false;
};

}  // namespace

// Sends up to three notices to the club: products sold out, products about to expire, and the
// value expired this week. Call it after the week's sales, which set the sold-out marks that the
// first block reads and clears.
void CCatering::AvisosSemana(uint32_t semana, CEquipo& club)
{
    {
        CListaNombres nombres;
        // TestAgotado stands first in the condition on purpose: it clears the marks of every
        // product, even once five names are listed. Swapped, the remaining marks would show up in
        // a later week's notice.
        for (int p = 0; p < kNumProductos; ++p)
            if (TestAgotado(1, 0, p) && nombres.Cuenta() < 5)
                nombres.Anadir(p);
        if (nombres.Cuenta() >= 4)
            nombres.Puntos();
        if (nombres.Cuenta() > 0) {
            CNXAviso aviso;
            aviso.IniciarTextos(1201, 0, nombres.Texto(), nullptr);
            EnviarAvisoEquipo(club, aviso);
        }
    }
    {
        CListaNombres nombres;
        for (int p = 0; p < kNumProductos; ++p) {
            // Exactly one week ahead, so a batch is announced in a single week and not again as
            // its end arrives.
            if (SemanasHastaCaducidad(semana, 0, p) != 1)
                continue;
            nombres.Anadir(p);
            if (nombres.Cuenta() == 5) {
                nombres.Puntos();
                break;
            }
        }
        if (nombres.Cuenta() > 0) {
            CNXAviso aviso;
            aviso.IniciarTextos(1200, 0, nombres.Texto(), nullptr);
            EnviarAvisoEquipo(club, aviso);
        }
    }
    {
        CListaNombres nombres;
        double total = 0.0;
        for (int p = 0; p < kNumProductos; ++p) {
            const double V = ValorCaducado(semana, 0, p);
            if (V > 0) {
                if (nombres.Cuenta() < 16)
                    nombres.Anadir(p);
                // The total grows even when a name does not fit the notice, so the amount covers
                // every expired product and not just those named.
                total += V;
            }
        }
        if (total > 0) {
            char dinero[kTamTexto];
            CifraAviso(dinero, ECifraAviso::Pesetas, static_cast<int64_t>(std::trunc(total)));
            CNXAviso aviso;
            aviso.IniciarTextos(1202, 0, nombres.Texto(), dinero);
            EnviarAvisoEquipo(club, aviso);
        }
    }
    m_nUltimosAvisos = semana;
}

// Restocks every type that has stalls in the week and returns the total cost, which the caller has
// to book.
float CCatering::PedidosAutomaticos(uint32_t semana, const CCateringEstadio& puestos, const CEquipo& club)
{
    const float P = static_cast<float>(club.GetAforoUtil());
    float coste = 0.0f;
    for (int k = 1; k <= 3; ++k) {
        if (puestos.ContarPuestos(semana, k) == 0)
            continue;
        int primera = 0, n = 0;
        FilasTipo(k, primera, n);
        for (int r = 0; r < n; ++r) {
            CProductoCatering& fila = m_aFilas[primera + r];
            uint32_t objetivo = 0;
            for (int i = 0; i < 21; ++i)
                if (puestos.m_aPuestos[i].m_nTipo == static_cast<uint32_t>(k))
                    objetivo += static_cast<uint32_t>(P * 0.002f * static_cast<float>(fila.m_nFactorReposicion));
            // An order is placed only when stock falls below a tenth of the target, and it is for
            // the full target, not the difference: with a target of 24,000, 2,399 units left
            // trigger an order of 24,000. A target of 0 never orders.
            if (fila.Existencias(semana) < objetivo / 10)
                coste += fila.Comprar(objetivo);
        }
    }
    return coste;
}

// The average sale price as a percentage of the reference price over all rows, each cut to a whole
// number: 200 against 500 counts 40. Clubs with a level above 6 or without stalls get a fixed 50.
int CCatering::IndicePrecios(const CEquipo& club, int puestosConstruidos) const
{
    if (club.m_nNivel > 6 || puestosConstruidos == 0)
        return 50;
    uint32_t suma = 0;
    for (const CProductoCatering& fila : m_aFilas)
        suma += static_cast<uint32_t>(100.0f * fila.m_fPrecio / fila.m_fPrecioReferencia);
    return static_cast<int>(suma / kNumFilas);
}

void CCatering::Escribir(CNXOutputStream& f) const
{
    for (const CProductoCatering& fila : m_aFilas)
        fila.Escribir(f);
    for (float d : m_afDemanda)
        f.WriteOrThrow(d);
    // The two weeks are kept in 32 bits but stored in 16, and Leer has to read them back in the
    // same width.
    f.WriteOrThrow(static_cast<uint16_t>(m_nUltimaSemana));
    f.WriteOrThrow(static_cast<uint16_t>(m_nUltimosAvisos));
    for (const CLista<CResumenCatering>& historia : m_aHistoria) {
        f.WriteOrThrow(static_cast<uint16_t>(historia.GetNum()));
        for (const CResumenCatering& r : historia)
            for (uint32_t v : {r.m_nCompradas, r.m_nVendidas, r.m_nCoste, r.m_nIngresos})
                f.WriteOrThrow(v);
    }
}

// Returns false when the stream fails. The rows are loaded in place one after another, so those
// read before the failure are already replaced and the object must not be used as if it were
// unchanged.
bool CCatering::Leer(CNXInputStream& f)
{
    try {
        for (CProductoCatering& fila : m_aFilas)
            fila.Leer(f);
        for (float& d : m_afDemanda)
            f.ReadOrThrow(d);
        LeerComo<uint16_t>(f, m_nUltimaSemana);
        LeerComo<uint16_t>(f, m_nUltimosAvisos);
        for (CLista<CResumenCatering>& historia : m_aHistoria) {
            uint16_t n = 0;
            f.ReadOrThrow(n);
            // A history row is four 32-bit numbers, 16 bytes. A count that the rest of the stream
            // cannot hold is refused before the list is resized.
            if (n > (f.GetSize() - f.GetPosition()) / 16)
                throw CNXStream::kErrorCorto;
            historia.SetSize(n);
            for (CResumenCatering& r : historia)
                for (uint32_t* v : {&r.m_nCompradas, &r.m_nVendidas, &r.m_nCoste, &r.m_nIngresos})
                    f.ReadOrThrow(*v);
        }
    } catch (int) {
        return false;
    }
    return !f.HasError();
}
