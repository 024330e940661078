// The catering model and the club shop.
#include <cmath>
#include <cstring>
#include <string>

#include "comun/enlace_competiciones_juego.h"
#include "comun/lista_cargada.h"
#include "club/catering.h"
#include "club/cateringestadio.h"
#include "club/cajaequipo.h"
#include "club/estadioequipoclub.h"
#include "club/merchandising.h"
#include "comun.h"
#include "competicion_prueba.h"
#include "core/formato.h"
#include "core/productoscatering.h"
#include "platform/win/cadenas.h"
#include "texts/tablas.h"

namespace {

using C = CContextoJuego;

TEST_F(CPruebaClub, CosteUnitarioDelCatering)
{
    CCatering c;
    const CProductoCatering& refresco = c.m_aFilas[22 + 0];
    EXPECT_NEAR(refresco.CosteUnitario(50), 60.0, 1e-3);
    EXPECT_NEAR(refresco.CosteUnitario(50000), 20.0, 1e-3);
    EXPECT_NEAR(refresco.CosteUnitario(80000), 20.0, 1e-3);
    EXPECT_NEAR(refresco.CosteUnitario(25000), 10 + 50.0 * 25000 / 49950 + 24950.0 * 10 / 49950, 1e-2);
    EXPECT_NEAR(refresco.CosteUnitario(0), 60.04, 0.01);
    const CProductoCatering& ensalada = c.m_aFilas[22 + 12];
    for (uint32_t n : {50u, 1000u, 50000u})
        EXPECT_NEAR(ensalada.CosteUnitario(n), 200.0, 1e-3);
    EXPECT_EQ(ensalada.m_fPrecio, 200.0f);
    // Kinds 1 and 2 copy the first products.
    EXPECT_EQ(c.m_aFilas[9].m_fCosteBase, c.m_aFilas[22 + 9].m_fCosteBase);
    EXPECT_STREQ(c.m_aFilas[10 + 11].m_pszNombre, c.m_aFilas[22 + 11].m_pszNombre);
}

TEST_F(CPruebaClub, LotesCaducidadYVentas)
{
    CCatering c;
    CProductoCatering& sandwich = c.m_aFilas[22 + 4];  // shelf life 15
    C::m_nSemana = 10;
    sandwich.Comprar(100);
    struct Caso {
        uint32_t semana;
        bool vendible, existencias, caducado;
    };
    const Caso casos[] = {{10, true, true, false}, {24, true, true, false}, {25, false, true, true},
                          {26, false, false, false}, {9, false, false, false}};
    for (const Caso& k : casos) {
        float coste = 0.0f;
        CProductoCatering copia = sandwich;
        EXPECT_EQ(copia.Consumir(k.semana, 1, coste) == 1, k.vendible) << k.semana;
        EXPECT_EQ(sandwich.Existencias(k.semana) > 0, k.existencias) << k.semana;
        EXPECT_EQ(sandwich.ValorCaducado(k.semana) > 0, k.caducado) << k.semana;
    }
    // Selling 100 when 60 are valid sells 60 and marks the product.
    CProductoCatering agua = c.m_aFilas[22 + 1];
    agua.Comprar(60);
    const float ingreso = agua.Vender(10, 100, false);
    EXPECT_EQ(ingreso, 60 * agua.m_fPrecio);
    EXPECT_EQ(agua.m_nFlags & CProductoCatering::kAgotado, 1u);
    ASSERT_EQ(agua.m_aVentas.GetNum(), 1);
    // Nothing valid: no sale, no record, no mark.
    CProductoCatering te = c.m_aFilas[22 + 3];
    EXPECT_EQ(te.Vender(10, 5, false), 0.0f);
    EXPECT_EQ(te.m_aVentas.GetNum(), 0);
    EXPECT_EQ(te.m_nFlags, 0u);
    // A price change in the week makes a second record.
    agua.Comprar(10);
    agua.m_fPrecio = 300.0f;
    agua.Vender(10, 5, false);
    EXPECT_EQ(agua.m_aVentas.GetNum(), 2);
    EXPECT_EQ(agua.UnidadesVendidasSemana(10), 65u);
    // A batch bought in week 50 cannot be sold once the counter wraps.
    C::m_nSemana = 50;
    CProductoCatering pizza = c.m_aFilas[22 + 10];
    pizza.Comprar(10);
    EXPECT_EQ(pizza.Vender(0, 5, false), 0.0f);
}

TEST_F(CPruebaClub, PuestosDelEstadio)
{
    CCateringEstadio p;
    p.Iniciar();
    EXPECT_EQ(p.ComprobarPuesto(1, 21, 89999), -90000);
    EXPECT_EQ(p.ComprobarPuesto(0, 3, 50000), -1);
    EXPECT_EQ(p.ComprobarPuesto(1, 22, 50000), -2);
    EXPECT_EQ(p.PonerPuesto(2, 5, 50000, 0, 0), 2500000.0f);
    EXPECT_EQ(p.ComprobarPuesto(3, 5, 50000), 2);
    EXPECT_EQ(p.PonerPuesto(3, 5, 50000, 0, 1), 5000000.0f);  // replaced, under construction
    EXPECT_EQ(p.m_aPuestos[5].m_bOperativo, 0);
    EXPECT_EQ(p.m_aPuestos[5].m_nSemanas, 5u);
    EXPECT_EQ(p.PonerPuesto(1, 13, 14999, 0, 0), -15000.0f);
    EXPECT_EQ(p.GetTipoPuesto(22), 0);
    CCateringEstadio leido;
    ASSERT_NO_FATAL_FAILURE(Releer(p, 22u * 25u, leido));
    EXPECT_EQ(leido.m_aPuestos[5].m_nTipo, 3u);
}

// Little-endian bytes of a value, as the outlets' record lays them.
template <class T>
void AnadirBytes(std::vector<uint8_t>& v, T valor)
{
    uint8_t b[sizeof(T)];
    std::memcpy(b, &valor, sizeof(T));
    v.insert(v.end(), b, b + sizeof(T));
}

TEST(PuestosCatering, CadaPuestoVaEnSusBytesYUnaLecturaDanadaDejaTiposValidos)
{
    CCateringEstadio p;
    p.Iniciar();
    CPuestoCatering& q = p.m_aPuestos[5];
    q = {0, 4, 3, 0x0A0B0C0D, 120, 1.0f, 5000000.0f};
    CFlujoMemoria f;
    p.Escribir(f);
    const std::vector<uint8_t> bytes = f.Bytes();
    ASSERT_EQ(bytes.size(), 22u * 25u);
    // Slot 5: the flag byte, the weeks, the kind, the reserved word, the capacity, the factor, the cost.
    std::vector<uint8_t> puesto = {0};
    for (uint32_t v : {4u, 3u, 0x0A0B0C0Du, 120u})
        AnadirBytes(puesto, v);
    AnadirBytes(puesto, 1.0f);
    AnadirBytes(puesto, 5000000.0f);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 125, bytes.begin() + 150), puesto);
    {
        CLectorPrueba l(bytes);
        CCateringEstadio leido;
        ASSERT_TRUE(leido.Leer(l));
        CFlujoMemoria otra;
        leido.Escribir(otra);
        EXPECT_EQ(otra.Bytes(), bytes) << "read back and written again, the same bytes";
    }
    // A damaged byte: any flag byte but 0 is operational, a kind beyond 3 is none.
    struct Caso {
        size_t posicion;
        uint8_t valor;
        uint8_t operativo;
        uint32_t tipo;
    };
    for (const Caso& c : {Caso{125, 2, 1, 3}, Caso{125, 0xFF, 1, 3}, Caso{125, 1, 1, 3}, Caso{130, 4, 0, 0},
                          Caso{130, 0xFF, 0, 0}, Caso{130, 2, 0, 2}}) {
        std::vector<uint8_t> cambiado = bytes;
        cambiado[c.posicion] = c.valor;
        CLectorPrueba l(cambiado);
        CCateringEstadio leido;
        ASSERT_TRUE(leido.Leer(l)) << c.posicion << " " << int{c.valor};
        EXPECT_EQ(leido.m_aPuestos[5].m_bOperativo, c.operativo) << c.posicion << " " << int{c.valor};
        EXPECT_EQ(leido.m_aPuestos[5].m_nTipo, c.tipo) << c.posicion << " " << int{c.valor};
    }
    // Cut anywhere short, with slot 5's kind damaged to 9: refused, and every kind left in 0..3,
    // the damaged slot's too when the cut falls after its kind.
    std::vector<uint8_t> danado = bytes;
    danado[130] = 9;
    for (size_t largo = 0; largo < danado.size(); ++largo) {
        CLectorPrueba l(std::vector<uint8_t>(danado.begin(), danado.begin() + static_cast<std::ptrdiff_t>(largo)));
        CCateringEstadio leido;
        leido.Iniciar();
        EXPECT_FALSE(leido.Leer(l)) << largo;
        for (const CPuestoCatering& r : leido.m_aPuestos)
            EXPECT_LE(r.m_nTipo, 3u) << largo;
    }
}

TEST_F(CPruebaClub, AvisosSemanalesDelCatering)
{
    DarOficina();
    CCatering& c = Oficina().m_Catering;
    // Six products ran out: the notice lists five and "...".
    for (int p = 0; p < 6; ++p)
        c.m_aFilas[22 + p].m_nFlags = 1;
    c.AvisosSemana(0, Equipo());
    const int i = Oficina().m_Colas[3].BuscarPrimero(1201);
    ASSERT_GE(i, 0);
    ASSERT_NE(Oficina().m_Colas[3][i].m_pszTexto1, nullptr);
    char mostrado[kTamTexto];
    const char* lista = TextoAvisoMostrado(mostrado, Oficina().m_Colas[3][i].m_pszTexto1);
    int comas = 0;
    for (const char* q = lista; *q; ++q)
        comas += *q == ',';
    EXPECT_EQ(comas, 4);
    EXPECT_NE(std::strstr(lista, "..."), nullptr);
    EXPECT_TRUE(lista[0] >= 'A' && lista[0] <= 'Z');
    EXPECT_EQ(c.TestAgotado(1, 0, 16), 0u);  // the flags were cleared
    // The price index of a division-7 club is 50; at the default prices 40.
    Equipo().m_nNivel = 7;
    EXPECT_EQ(c.IndicePrecios(Equipo(), 3), 50);
    Equipo().m_nNivel = 2;
    EXPECT_EQ(c.IndicePrecios(Equipo(), 3), 40);
    // Totals carry the sold count into the bought half at 65,536.
    CProductoCatering& f = c.m_aFilas[22];
    CVentaCatering v;
    v.m_nUnidades = 70000;
    f.m_aVentas.Anadir(v);
    EXPECT_EQ(c.TotalesProducto(0, 3), 70000u);
    const CResumenCatering r = c.GetFilaResumen(0, 0);
    EXPECT_EQ(r.m_nCompradas, 1u);
    EXPECT_EQ(c.m_aHistoria[0].GetNum(), 0);
    CFlujoMemoria fl;
    c.Escribir(fl);
    CLectorPrueba l(fl.Bytes());
    CCatering leido;
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.m_aFilas[22].UnidadesVendidas(), 70000u);
}

// The sold-out notice names its products in the language it is shown in: one made in Spanish and
// read after the language changed kept "Agua, hamburguesa, pizza" in the English sentence.
TEST_F(CPruebaClub, AvisoDeAgotadosEnElIdiomaMostrado)
{
    DarOficina();
    CCatering& c = Oficina().m_Catering;
    const int32_t antes = textos::principal::g_nIdioma;
    textos::principal::AplicarIdioma(textos::kIdiomaEspanol);
    const int agotados[] = {1, 9, 10};
    for (int p : agotados)
        c.m_aFilas[22 + p].m_nFlags = 1;
    c.AvisosSemana(0, Equipo());
    const int i = Oficina().m_Colas[3].BuscarPrimero(1201);
    ASSERT_GE(i, 0);
    const char* guardado = Oficina().m_Colas[3][i].m_pszTexto1;
    ASSERT_NE(guardado, nullptr);
    for (int32_t idioma : {textos::kIdiomaIngles, textos::kIdiomaAleman, textos::kIdiomaEspanol}) {
        textos::principal::AplicarIdioma(idioma);
        std::string esperado;
        for (int p : agotados)
            esperado += std::string(esperado.empty() ? "" : ", ") + NombreProductoCatering(p, true);
        esperado[0] = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(esperado[0])));
        char b[kTamTexto];
        EXPECT_EQ(std::string(TextoAvisoMostrado(b, guardado)), esperado) << "language " << idioma;
    }
    textos::principal::AplicarIdioma(textos::kIdiomaIngles);
    EXPECT_STREQ(NombreProductoCatering(1, true), "water");
    textos::principal::AplicarIdioma(antes);
}

// A kept list of products read back: the numbers of the catalogue and the mark that the list goes on;
// a malformed or foreign reference reads as the text kept beside it.
TEST(ProductosCateringAviso, ReferenciasGuardadasYDanadas)
{
    const int32_t antes = textos::principal::g_nIdioma;
    textos::principal::AplicarIdioma(textos::kIdiomaIngles);
    char guardado[kTamTexto], b[kTamTexto];
    const int productos[] = {0, 15, 99, 3};
    ProductosCateringAviso(guardado, productos, 4, true);
    const std::string todos = std::string(TextoAvisoMostrado(b, guardado));
    EXPECT_EQ(todos.substr(0, 1), std::string(1, static_cast<char>(MayusculaAnsi(
                                                      static_cast<unsigned char>(NombreProductoCatering(0, true)[0])))));
    EXPECT_NE(todos.find(NombreProductoCatering(15, true)), std::string::npos);
    EXPECT_NE(todos.find(NombreProductoCatering(3, true)), std::string::npos);
    EXPECT_EQ(todos.substr(todos.size() - 3), "...");
    struct Caso {
        const char* referencia;
        bool valida;
    };
    const Caso casos[] = {
        {"1", true},     {"1,4,10+", true}, {"15", true},  {"16", false}, {"1,,2", false},
        {"+", false},    {"1+2", false},    {"1;2", false}, {"0001", false}, {"-1", false},
    };
    for (const Caso& c : casos) {
        const std::string forma = std::string{kMarcaCifraAviso, 'B'} + c.referencia + kSeparadorAviso + "kept";
        const std::string visto = TextoAvisoMostrado(b, forma.c_str());
        if (c.valida)
            EXPECT_NE(visto, "kept") << c.referencia;
        else
            EXPECT_EQ(visto, "kept") << c.referencia;
    }
    textos::principal::AplicarIdioma(antes);
}

TEST_F(CPruebaClub, TiendaDelClub)
{
    // Product 3 in category 5: base 2500, maximum 10,000; 6,000 units pass
    // two halved thresholds.
    EXPECT_EQ(CosteBaseMerchandising(5, 3), 2500u);
    EXPECT_EQ(PrecioMaximoMerchandising(5, 3), 10000u);
    EXPECT_EQ(UmbralCantidadMerchandising(5, 0), 2500u);
    EXPECT_EQ(CosteUnidadMerchandising(5, 3, 6000), 2167u);
    EXPECT_EQ(CosteUnidadMerchandising(0, 3, 5000), 5001u);
    // A price below the base cost: w is taken as 95 and 5 % of s x u is sold.
    EXPECT_EQ(DemandaMerchandising(0, 2, 0, 0, 10, 500), 5u * 2u * 500u / 100u);
    EXPECT_EQ(DemandaMerchandising(0, 0, 0, 0, 100, 500), 0u);
    DarOficina(2, 30000);
    CMerchandising& m = Oficina().m_Merchandising;
    EXPECT_EQ(m.Vender(Equipo(), 2, true), 0.0f);  // match day: nothing
    CProductoMerchandising& pins = m.m_aProductos[0];
    pins.m_nStock = 1;
    m.m_aProductos[1].m_nStock = 900;
    m.m_aProductos[2].m_nStock = 100000;
    m.m_aProductos[2].m_nPedido = 10;
    Oficina().VaciarColasAvisos();
    const float coste = m.Vender(Equipo(), 1, false);
    EXPECT_EQ(coste, static_cast<float>(CosteUnidadMerchandising(2, 2, 10) * 10));
    EXPECT_EQ(pins.m_nStock, 0u);
    EXPECT_GE(Oficina().m_Colas[3].BuscarPrimero(1156), 0);
    EXPECT_EQ(m.m_aProductos[2].m_nPedidoTotal, 10u);
    EXPECT_EQ(m.IngresosSemana(0), static_cast<double>(pins.m_anVendidas[0]) * pins.m_anPrecios[0] +
                                       static_cast<double>(m.m_aProductos[1].m_anVendidas[0]) * m.m_aProductos[1].m_anPrecios[0] +
                                       static_cast<double>(m.m_aProductos[2].m_anVendidas[0]) * m.m_aProductos[2].m_anPrecios[0]);
    EXPECT_EQ(m.IndicePrecios(Equipo()), 50);
    CMerchandising leido;
    ASSERT_NO_FATAL_FAILURE(Releer(m, 12u * (12u + 52u * 8u + 8u + 2u), leido));
    EXPECT_EQ(leido.m_aProductos[2].m_nStock, m.m_aProductos[2].m_nStock);
}

}  // namespace

namespace {

TEST_F(CPruebaClub, PedidosAutomaticosSeCobran)
{
    DarOficina(2, 30000);
    CHumanoEquipoClub& o = Oficina();
    o.m_bCateringAutomatico = 1;
    auto* estadio = dynamic_cast<CEstadioEquipoClub*>(Equipo().m_pEstadioEquipo);
    ASSERT_NE(estadio, nullptr);
    // No stock: the automatic orders buy for every outlet kind, and the
    // Sunday finances charge what they bought.
    CCajaEquipo caja(Equipo());
    caja.FinanzasSemana();
    const double compras = o.m_Catering.GastoCompras(0, 0, CCatering::kTodosProductos);
    EXPECT_GT(compras, 0.0);
    EXPECT_NEAR(o.BalanceActual().m_fComprasCafeterias, compras, compras * 1e-5);
    // The next week sells from that stock; units are taken once per sale.
    C::m_nSemana = 1;
    o.m_aBalances[1].Limpiar();
    uint32_t antes = 0;
    for (const CProductoCatering& f : o.m_Catering.m_aFilas)
        antes += f.Existencias(1);
    caja.FinanzasSemana();
    uint32_t vendidas = 0;
    for (const CProductoCatering& f : o.m_Catering.m_aFilas)
        vendidas += f.UnidadesVendidasSemana(1);
    EXPECT_GT(vendidas, 0u);
    EXPECT_LE(vendidas, antes);  // never more than the stock there was
    EXPECT_GT(o.m_aBalances[1].m_fVentasCafeterias, 0.0f);
}

}  // namespace

namespace {

// The shop's Sunday sales with the club placed in its league: the demand of
// a product with w = category term + position x 0.05 x 9 x 7 + price term,
// truncated, then (100 - w) x shops x base units / 100, capped by the stock.
TEST_F(CPruebaClub, VentasDeLaTiendaPorPuestoPrecioYCategoria)
{
    const CEnlaceCompeticionesJuego enlaceJuego;
    CCompeticionClub liga(1001, true);
    AnadirCargada(liga);
    struct Caso {
        const char* nombre;
        int categoria, puesto, tiendas, producto;
        uint32_t precio, existencias, vendidas;
    };
    const Caso casos[] = {
        // Shirts (base 3000, maximum 14000, 140 a week), category 2, 11th:
        // w = 2/3 x 36 + 10 x 3.15 + 5500/11000 x 54 = 24 + 31.5 + 27 = 82.5 -> 82;
        // 18 x 2 x 140 / 100 = 50.
        {"shirts, 11th", 2, 10, 2, 4, 8500, 1000, 50},
        // The stock caps the sale.
        {"shirts, 11th, little stock", 2, 10, 2, 4, 8500, 30, 30},
        // Category 5 halves cost and maximum (1500, 7000): w = 1/2 x 36 + 0 +
        // 2750/5500 x 54 = 18 + 27 = 45; 55 x 1 x 140 / 100 = 77.
        {"shirts, category 5, leader", 5, 0, 1, 4, 4250, 1000, 77},
        // Pins (50 to 500, 500 a week), category 0, 4th, at the base cost:
        // w = 0 + 3 x 3.15 + 0 = 9.45 -> 9; 91 x 3 x 500 / 100 = 1365.
        {"pins, 4th", 0, 3, 3, 0, 50, 5000, 1365},
        // 20th: w = 24 + 59.85 + 27 = 110.85, held at 95: 5 x 1 x 500 / 100 = 25.
        {"pins, last", 2, 19, 1, 0, 275, 5000, 25},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Equipo().m_nNivel = static_cast<uint32_t>(c.categoria);
        Equipo().m_nCompeticion = 1001;
        Equipo().m_bLiga = 1;
        liga.m_posiciones[kIdEquipo] = c.puesto;
        CMerchandising m(c.categoria);
        CProductoMerchandising& pr = m.m_aProductos[c.producto];
        pr.m_nPrecio = c.precio;
        pr.m_nStock = c.existencias;
        C::m_nSemana = 7;
        EXPECT_EQ(m.Vender(Equipo(), c.tiendas, false), 0.0f);  // nothing ordered
        EXPECT_EQ(pr.m_anVendidas[7], c.vendidas);
        EXPECT_EQ(pr.m_anPrecios[7], c.precio);
        EXPECT_EQ(pr.m_nStock, c.existencias - c.vendidas);
        EXPECT_EQ(m.IngresosSemana(7), static_cast<double>(c.vendidas) * c.precio);
    }
    C::m_pListaCompeticiones->LiberarListas();
}

}  // namespace
