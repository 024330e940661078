// CMerchandising: the club shop of a human-managed club, twelve products with
// their stock, price, pending order and 52 weeks of sales; the weekly sales
// step run by the Sunday finances, the automatic shop, and the unit cost and
// demand rules.
//
// Stream form (little-endian), per product in order: u32 stock, u32 price,
// u32 pending order, for w = 0..51 u32 sold[w] and u32 price[w], u32 total
// cost, u32 total ordered, u16 order count, each order four u32.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CEquipo;
class CNXInputStream;
class CNXOutputStream;

// A 16-byte order record (four u32), carried in the stream only.
struct COrdenMerchandising {
    uint32_t m_anValores[4] = {};
};

struct CProductoMerchandising {
    static constexpr int kSemanas = 52;

    uint32_t m_nStock = 0;          // units in the shop
    uint32_t m_nPrecio = 0;         // sale price per unit, pesetas
    uint32_t m_nPedido = 0;         // units to buy at the next weekly step
    uint32_t m_anVendidas[kSemanas] = {};  // units sold in week w
    uint32_t m_anPrecios[kSemanas] = {};   // price in force when week w was sold
    uint32_t m_nCosteTotal = 0;     // sum of all stock purchases, pesetas
    uint32_t m_nPedidoTotal = 0;    // units ever bought
    CLista<COrdenMerchandising> m_aOrdenes;

    uint32_t TotalUnidades() const;
    double TotalIngresos() const;
    double Beneficio() const { return TotalIngresos() - m_nCosteTotal; }
};

class CMerchandising {
public:
    static constexpr int kNumProductos = 12;

    CProductoMerchandising m_aProductos[kNumProductos];

    // Twelve cleared products priced at their base cost for the category
    // (the club's division level).
    explicit CMerchandising(int categoria = 0);

    // The sales step: with `partido` set (match day) nothing is sold and 0 is
    // returned; otherwise the weekly sales of every product, the purchase of
    // the pending orders, the shop's mark for the board and the stock
    // warnings. Returns the cost of the stock bought.
    float Vender(CEquipo& equipo, int tiendas, bool partido);
    // The automatic shop: middle prices and reorders of about 15 draws.
    void Automatico(int categoria);
    double IngresosSemana(int semana) const;
    double TotalIngresos() const;
    double TotalCostes() const;
    double TotalBeneficio() const { return TotalIngresos() - TotalCostes(); }
    uint32_t TotalPedido() const;
    // The shop's price index for the board and the public: always the neutral 50.
    int IndicePrecios(const CEquipo& equipo) const;

    // False on a short read (the products read so far stay).
    bool Leer(CNXInputStream& f);
    // Throws the stream's integer on a short write.
    void Escribir(CNXOutputStream& f) const;
};

// The product table of a category (halved from category 4 on).
uint32_t CosteBaseMerchandising(int categoria, int producto);
uint32_t PrecioMaximoMerchandising(int categoria, int producto);
uint32_t PasoPrecioMerchandising(int categoria, int producto);
uint32_t VentaBaseMerchandising(int producto);
uint32_t ReposicionBaseMerchandising(int producto);
uint32_t UmbralCantidadMerchandising(int categoria, int i);
const char* NombreProductoMerchandising(int producto);
// Units a product sells at a price.
uint32_t CosteUnidadMerchandising(int categoria, int producto, uint32_t cantidad);
uint32_t DemandaMerchandising(int categoria, int tiendas, int posicion, int producto, uint32_t precio,
                              uint32_t unidadesBase);
