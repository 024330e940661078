// CCatering: the food and drink trade of a human-managed club's stadium: for
// each outlet kind (1 and 2 the counter outlets, 3 the restaurants) a row per
// product with its price, the stock bought in dated batches and the sales
// made; the weekly trade, the weekly notices, the automatic orders and the
// totals that the statements and screens read. Week keys are the game
// context's week counter (0..51), compared as plain numbers.
//
// Stream form (little-endian): the 38 rows in row order, each: u32 batch
// count and per batch f32 unit cost, u32 valid-to, u32 valid-from, u32 units
// bought, u32 units left; u32 sales count and per sale f32 price, u32 units,
// u32 week key, f32 cost of goods; f32 price, u32 order quantity, u32 flags.
// Then the three demand factors (f32), u16 key of the last trade, u16 key of
// the last notices, and for each of the 16 products u16 history count and
// per row four u32.
#pragma once
#include <cstdint>

#include "core/productoscatering.h"
#include "platform/lienzo/lista.h"

class CCateringEstadio;
class CEquipo;
class CNXInputStream;
class CNXOutputStream;

// One purchase of a product.
struct CLoteCatering {
    float m_fCosteUnitario = 0.0f;  // pesetas
    uint32_t m_nHasta = 0;          // valid-to week key (sellable before it)
    uint32_t m_nDesde = 0;          // valid-from week key
    uint32_t m_nCompradas = 0;      // units bought
    uint32_t m_nQuedan = 0;         // units left
};

// Sales at one price in one week.
struct CVentaCatering {
    float m_fPrecio = 0.0f;
    uint32_t m_nUnidades = 0;
    uint32_t m_nSemana = 0;         // week key
    float m_fCoste = 0.0f;          // purchase cost of the units sold
};

// History row of one product (saved and read back; nothing appends to it).
struct CResumenCatering {
    uint32_t m_nCompradas = 0, m_nVendidas = 0, m_nCoste = 0, m_nIngresos = 0;
};

class CProductoCatering {
public:
    static constexpr uint32_t kTodas = 0xFFFF;  // "every week" in the totals
    static constexpr uint32_t kAgotado = 1;     // flags bit 0: ran out in a sale

    const char* m_pszNombre = "";         // upper-case name (shared text)
    const char* m_pszNombreMinusculas = "";  // lower-case name
    char m_szImagen[35] = {};
    char m_szImagenGrande[35] = {};
    int32_t m_anRect[4] = {1879048192, 1879048192, -1879048192, -1879048192};
    uint32_t m_nCaducidad = 0;       // shelf life, weeks
    uint32_t m_nPeso = 0;            // demand weight
    float m_fCosteBase = 0.0f;       // pesetas
    float m_fRecargo = 1.0f;         // small-order surcharge, pesetas
    float m_fPrecio = 0.0f;          // selling price
    float m_fPrecioReferencia = 0.0f;  // upper limit of the price
    uint32_t m_nCantidadPedido = 0;  // units of the next manual order
    uint32_t m_nFactorReposicion = 0;  // units per 500 usable seats per outlet
    uint32_t m_nFlags = 0;
    CLista<CLoteCatering> m_aLotes;   // in the order bought
    CLista<CVentaCatering> m_aVentas; // in the order created

    // Buys n units now (a batch of the current week key); returns n x unit cost.
    float Comprar(uint32_t unidades);
    float Vender(uint32_t semana, uint32_t unidades, bool beneficio);
    float VenderSemanaActual(uint32_t unidades);
    uint32_t Consumir(uint32_t semana, uint32_t unidades, float& coste);
    float AnotarVenta(uint32_t semana, uint32_t unidades, float coste);
    uint32_t Existencias(uint32_t semana, float* valor = nullptr) const;
    float CosteUnitario(uint32_t unidades) const;
    double IngresoVentas(uint32_t semana) const;
    double GastoCompras(uint32_t semana) const;
    double Beneficio(uint32_t semana) const { return IngresoVentas(semana) - GastoCompras(semana); }
    double ValorCaducado(uint32_t semana) const;
    uint32_t UnidadesVendidas() const;
    uint32_t UnidadesCompradas() const;
    uint32_t UnidadesVendidasHasta(uint32_t semana) const;
    uint32_t UnidadesVendidasSemana(uint32_t semana) const;
    uint32_t UnidadesCompradasDesde(uint32_t semana) const;
    float PrecioEnSemana(uint32_t semana) const;
    int SemanasHastaCaducidad(uint32_t semana) const;

    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);
};

class CCatering {
public:
    static constexpr int kNumProductos = kProductosCatering;
    static constexpr int kNumFilas = 38;
    static constexpr int kTodosProductos = 16;  // selects every row of a kind

    CProductoCatering m_aFilas[kNumFilas];  // kind 1: rows 0..9, kind 2: 10..21, kind 3: 22..37
    float m_afDemanda[3] = {0.8f, 0.8f, 0.8f};
    uint32_t m_nUltimaSemana = 0;      // key of the last weekly trade
    uint32_t m_nUltimosAvisos = 0;     // key of the last weekly notices
    CLista<CResumenCatering> m_aHistoria[kNumProductos];

    CCatering();

    // Row range of a kind 1..3 (first row and count); false for another kind.
    static bool FilasTipo(int tipo, int& primera, int& cuenta);

    // The weekly trade; `modos` bit 1 second group (bounded by the capacity),
    // bit 2 first group; `dias` <= 0 means 7.
    void SimularSemana(CEquipo& club, uint32_t semana, uint32_t aforo, const CCateringEstadio& puestos, int modos,
                       int dias);
    void AvisosSemana(uint32_t semana, CEquipo& club);
    // Buys what the outlets need; returns the cost of what was bought, which
    // the weekly finances book (the purchases belong to the week already closed).
    float PedidosAutomaticos(uint32_t semana, const CCateringEstadio& puestos, const CEquipo& club);
    int IndicePrecios(const CEquipo& club, int puestosConstruidos) const;
    double GastoCompras(uint32_t semana, int tipo, int producto) const;
    double IngresoVentas(uint32_t semana, int tipo, int producto) const;
    double ValorCaducado(uint32_t semana, int tipo, int producto) const;
    int SemanasHastaCaducidad(uint32_t semana, int tipo, int producto) const;
    uint32_t TestAgotado(uint32_t mascara, int tipo, int producto);
    uint32_t TotalesProducto(int producto, int tipo) const;
    CResumenCatering GetFilaResumen(int producto, int indice) const;
    void LiberarLotes();

    // False on a short read (the rows read so far stay).
    bool Leer(CNXInputStream& f);
    void Escribir(CNXOutputStream& f) const;

private:
    template <class F>
    void ParaFilas(int tipo, int producto, F f) const;
    template <class F>
    void ParaFilas(int tipo, int producto, F f);
};

// The demand curve of an availability a and an attractiveness b (both 0..1).
double CurvaDemanda(double a, double b);
