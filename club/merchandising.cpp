// CMerchandising: the shop's tables, weekly sales, automatic shop and stream.
#include "club/merchandising.h"

#include <cctype>
#include <cstring>

#include "club/humanoequipoclub.h"
#include "core/registroflujo.h"
#include "core/suma.h"
#include "core/aviso.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "platform/lienzo/cadena.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_MIXED.h"

namespace {

// One row of the shop's table, filled by position, so the order of the five fields must match the
// numbers in each row of kProductos.
struct CDatosProducto {
    uint32_t m_nCoste, m_nMaximo, m_nPaso, m_nVenta, m_nReposicion;
};

// The row number is the product number everywhere: in kNombresProductos, in m_aProductos and in
// the order of the saved stream. Moving a row would give the stock of an existing save to another
// product.
constexpr CDatosProducto kProductos[CMerchandising::kNumProductos] = {
    {50, 500, 50, 500, 3000},       {500, 4000, 500, 50, 6000},     {500, 5000, 500, 100, 7000},
    {5000, 20000, 1000, 100, 8000}, {3000, 14000, 1000, 140, 10000}, {1500, 8000, 500, 400, 40000},
    {500, 3000, 500, 150, 10000},   {100, 1500, 100, 50, 3000},     {500, 3000, 500, 400, 20000},
    {500, 5000, 500, 160, 6000},    {300, 3000, 300, 50, 4000},     {50, 1000, 50, 50, 3000},
};
constexpr uint32_t kUmbrales[6] = {5000, 10000, 20000, 50000, 100000, 200000};

// Guards the table lookups below: the table functions answer 0 for a product outside 0..11 instead
// of reading past the array.
bool Valido(int producto)
{
    return producto >= 0 && producto < CMerchandising::kNumProductos;
}

uint32_t MitadSi(int categoria, uint32_t x)
{
    return categoria >= 4 ? x / 2 : x;
}

}  // namespace

uint32_t CosteBaseMerchandising(int c, int i)
{
    return Valido(i) ? MitadSi(c, kProductos[i].m_nCoste) : 0;
}

uint32_t PrecioMaximoMerchandising(int c, int i)
{
    return Valido(i) ? MitadSi(c, kProductos[i].m_nMaximo) : 0;
}

uint32_t PasoPrecioMerchandising(int c, int i)
{
    return Valido(i) ? MitadSi(c, kProductos[i].m_nPaso) : 0;
}

uint32_t VentaBaseMerchandising(int i)
{
    return Valido(i) ? kProductos[i].m_nVenta : 0;
}

uint32_t ReposicionBaseMerchandising(int i)
{
    return Valido(i) ? kProductos[i].m_nReposicion : 0;
}

uint32_t UmbralCantidadMerchandising(int c, int i)
{
    return (i >= 0 && i < 6) ? MitadSi(c, kUmbrales[i]) : 0;
}

namespace {

// Holds the addresses of the text pointers, not the texts, so each lookup follows whatever text
// the pointer holds at that moment. Same order as kProductos.
const char* const* const kNombresProductos[CMerchandising::kNumProductos] = {
    &tx_MIXED::TX_PINSLLAVEROS, &tx_MIXED::TX_GUANTES, &tx_MIXED::TX_GORRAS,   &tx_MIXED::TX_CHANDAL,
    &tx_MIXED::TX_CAMISETAS,    &tx_MIXED::TX_CDROM,   &tx_MIXED::TX_BUFANDAS, &tx_MIXED::TX_TAZAS,
    &tx_MIXED::TX_BANDERAS,     &tx_MIXED::TX_BALONES, &tx_MIXED::TX_POSTERS,  &tx_MIXED::TX_FOTOS,
};

}  // namespace

const char* NombreProductoMerchandising(int i)
{
    return Valido(i) ? *kNombresProductos[i] : "";
}

// Each threshold the quantity passes takes about 6.67 % off the unit cost, up to about 40 %, and 1
// is added before truncating. Product 1 in category 0, 10000 units: only 5000 is passed, so 500 *
// 0.9333 + 1 gives 467.
uint32_t CosteUnidadMerchandising(int c, int i, uint32_t q)
{
    int cuenta = 0;
    // The comparison is strict, so exactly 10000 units do not reach the 10000 step. The bound of 6
    // also ends the loop: past the last threshold the function returns 0, which any order would
    // exceed.
    while (cuenta < 6 && q > UmbralCantidadMerchandising(c, cuenta))
        ++cuenta;
    const float x = 6.6666665f * static_cast<float>(cuenta);
    return static_cast<uint32_t>(static_cast<float>(CosteBaseMerchandising(c, i)) * (100.0f - x) * 0.01f + 1.0f);
}

// Works out the percentage of buyers lost, w, and sells the rest in each shop. Category 0, 2
// shops, position 4, product 0 at 275, base 500: 0 + 12.6 + 27 = 39.6, cut to 39, so 61 * 2 * 500
// / 100 = 610 units.
uint32_t DemandaMerchandising(int c, int s, int p, int i, uint32_t precio, uint32_t u)
{
    const double B = CosteBaseMerchandising(c, i);
    const double M = PrecioMaximoMerchandising(c, i);
    // Categories 0..3 and 4..6 are each scaled to 0..1 on their own, matching the table's halving
    // from 4 on.
    const int m = c >= 4 ? 4 : 0;
    const int g = c >= 4 ? 6 : 3;
    const double w = static_cast<double>(c - m) / (g - m) * 9 * 4 + p * 0.05 * 9 * 7 +
                     (static_cast<double>(precio) - B) / (M - B) * 9 * 6;
    // Goes through a signed integer because w is negative when the price is far enough below cost;
    // it then wraps to a huge value and takes the cap of 95, leaving 5 % of the demand.
    uint32_t wi = static_cast<uint32_t>(static_cast<int32_t>(w));
    if (wi >= 95)
        wi = 95;
    if (s <= 0)
        return 0;
    return (100 - wi) * static_cast<uint32_t>(s) * u / 100;
}

uint32_t CProductoMerchandising::TotalUnidades() const
{
    uint32_t t = 0;
    for (uint32_t v : m_anVendidas)
        t += v;
    return t;
}

// Summed in double, since units times price can exceed 32 bits.
double CProductoMerchandising::TotalIngresos() const
{
    double t = 0.0;
    for (int w = 0; w < kSemanas; ++w)
        t += static_cast<double>(m_anVendidas[w]) * m_anPrecios[w];
    return t;
}

CMerchandising::CMerchandising(int categoria)
{
    for (int i = 0; i < kNumProductos; ++i)
        m_aProductos[i].m_nPrecio = CosteBaseMerchandising(categoria, i);
}

// Sells from the stock on hand first and only then takes in the pending order, so units bought
// this week can be sold from the next step on.
float CMerchandising::Vender(CEquipo& equipo, int tiendas, bool partido)
{
    if (partido)
        return 0.0f;
    const int c = static_cast<int>(equipo.m_nNivel);
    int p = equipo.GetPosicionLiga();
    if (p < 0)
        p = 0;
    const uint32_t semana = CContextoJuego::m_nSemana % CProductoMerchandising::kSemanas;
    float coste = 0.0f;
    double e = 0.0;
    for (int i = 0; i < kNumProductos; ++i) {
        CProductoMerchandising& pr = m_aProductos[i];
        uint32_t h = DemandaMerchandising(c, tiendas, p, i, pr.m_nPrecio, VentaBaseMerchandising(i));
        // Keeps the subtraction from the unsigned stock below from wrapping.
        if (h > pr.m_nStock)
            h = pr.m_nStock;
        const int X = p / 10 - c + tiendas + 12;
        // Both divisors are checked first. With the 610 units above, X is 14 and the product adds
        // 610 * 500 / (14 * 275) / 500 * 50, about 7.92.
        if (X != 0 && pr.m_nPrecio != 0)
            e += static_cast<double>(h) * PrecioMaximoMerchandising(c, i) / (static_cast<double>(X) * pr.m_nPrecio) /
                 VentaBaseMerchandising(i) * 50;
        pr.m_anVendidas[semana] = h;
        // The price is stored beside the units so that a later price change leaves past income as
        // it was.
        pr.m_anPrecios[semana] = pr.m_nPrecio;
        pr.m_nStock -= h;
        if (pr.m_nPedido != 0) {
            const uint32_t q = pr.m_nPedido;
            // The discount reached applies to the whole order, not just to the units above the
            // threshold.
            const uint32_t c1 = CosteUnidadMerchandising(c, i, q) * q;
            pr.m_nCosteTotal += c1;
            pr.m_nStock += q;
            pr.m_nPedidoTotal += q;
            pr.m_nPedido = 0;
            // A warning needs a sale this week and no order just delivered, so a shop already
            // empty does not repeat its notice.
            coste += static_cast<float>(c1);
        } else if (h != 0 && equipo.m_nId < 10000) {
            // The product kept by its key, in lower case: the notice reads in the language in force.
            char nombre[kTamTexto];
            PalabraAviso(nombre, *kNombresProductos[i], true);
            CNXAviso aviso;
            if (pr.m_nStock == 0) {
                aviso.IniciarTextos(1156, static_cast<uint32_t>(i), nombre, nullptr);
                EnviarAvisoEquipo(equipo, aviso);
            } else if (pr.m_nStock < 800) {
                char numero[kTamTexto];
                aviso.IniciarTextos(1167, static_cast<uint32_t>(i), nombre,
                                    CifraAviso(numero, ECifraAviso::Numero, pr.m_nStock));
                EnviarAvisoEquipo(equipo, aviso);
            }
        }
    }
    // Averages the twelve products and scales to 255: a total of 7.92 gives 168. The limits must
    // come before the cast to a byte.
    e = e * 0.083333336 * 255;
    if (e < 0)
        e = 0;
    if (e > 255)
        e = 255;
    equipo.m_Evaluacion.Acumular(12, static_cast<uint8_t>(e));
    return coste;
}

void CMerchandising::Automatico(int c)
{
    for (int i = 0; i < kNumProductos; ++i) {
        CProductoMerchandising& pr = m_aProductos[i];
        pr.m_nPrecio = (CosteBaseMerchandising(c, i) + PrecioMaximoMerchandising(c, i)) / 2;
        uint32_t estimacion = 0;
        for (int k = 0; k < 15; ++k)
            estimacion += Azar(ReposicionBaseMerchandising(i) / 10);
        // Reorders when stock is under a twentieth of the estimate: for 2240, 111 units trigger it
        // and 112 do not. The order replaces any pending one and is bought by the next selling
        // step of Vender.
        if (pr.m_nStock < estimacion / 20)
            pr.m_nPedido = estimacion;
    }
}

double CMerchandising::IngresosSemana(int semana) const
{
    if (semana < 0 || semana >= CProductoMerchandising::kSemanas)
        return 0.0;
    double t = 0.0;
    for (const CProductoMerchandising& pr : m_aProductos)
        t += static_cast<double>(pr.m_anVendidas[semana]) * pr.m_anPrecios[semana];
    return t;
}

double CMerchandising::TotalIngresos() const
{
    return SumaDe<double>(m_aProductos, &CProductoMerchandising::TotalIngresos);
}

double CMerchandising::TotalCostes() const
{
    return SumaDe<double>(m_aProductos, &CProductoMerchandising::m_nCosteTotal);
}

uint32_t CMerchandising::TotalPedido() const
{
    return SumaDe<uint32_t>(m_aProductos, &CProductoMerchandising::m_nPedidoTotal);
}

int CMerchandising::IndicePrecios(const CEquipo& /*equipo*/) const
{
    return 50;
}

namespace {

// A product's fields, for its save and its load. Its orders' count is held against the bytes left
// on the load's side before the orders are sized (16 bytes each).
template <class Paso, class Producto>
void CamposProductoMerchandising(Paso paso, Producto& pr)
{
    paso.Campo(pr.m_nStock);
    paso.Campo(pr.m_nPrecio);
    paso.Campo(pr.m_nPedido);
    for (int w = 0; w < CProductoMerchandising::kSemanas; ++w) {
        paso.Campo(pr.m_anVendidas[w]);
        paso.Campo(pr.m_anPrecios[w]);
    }
    paso.Campo(pr.m_nCosteTotal);
    paso.Campo(pr.m_nPedidoTotal);
    // The stream holds a 16-bit count, so a save keeps at most the first 65535 orders. On load
    // this value is overwritten by the one read.
    uint16_t n = static_cast<uint16_t>(pr.m_aOrdenes.GetNum() > 65535 ? 65535 : pr.m_aOrdenes.GetNum());
    paso.Campo(n);
    // Compiled for loading only; the save passes a const product, whose list cannot be resized.
    if constexpr (Paso::kLee) {
        pr.m_aOrdenes.RemoveAll();
        if (n > (paso.Flujo().GetSize() - paso.Flujo().GetPosition()) / 16)
            throw CNXStream::kErrorCorto;
        pr.m_aOrdenes.SetSize(n);
    }
    for (int k = 0; k < n; ++k)
        paso.Campo(pr.m_aOrdenes[k].m_anValores);
}

}  // namespace

void CMerchandising::Escribir(CNXOutputStream& f) const
{
    CEscrituraCampos paso(f);
    for (const CProductoMerchandising& pr : m_aProductos)
        CamposProductoMerchandising(paso, pr);
}

bool CMerchandising::Leer(CNXInputStream& f)
{
    try {
        CLecturaCampos paso(f);
        for (CProductoMerchandising& pr : m_aProductos)
            CamposProductoMerchandising(paso, pr);
    } catch (int) {
        // The product being read when the error came may be left half filled.
        return false;
    }
    return true;
}
