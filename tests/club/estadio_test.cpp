// The modular stadium and the advertising hoardings.
#include <algorithm>
#include <utility>
#include <vector>

#include "comun/enlace_competiciones_juego.h"
#include "comun/lista_cargada.h"
#include "club/cajaequipo.h"
#include "club/estadioequipoclub.h"
#include "club/vallas.h"
#include "core/flujomemoria.h"
#include "comun.h"
#include "competicion_prueba.h"
#include "platform/win/crt.h"

namespace {

using C = CContextoJuego;

CEstadioEquipoClub& Estadio(CEquipo& e)
{
    return *dynamic_cast<CEstadioEquipoClub*>(e.m_pEstadioEquipo);
}

TEST_F(CPruebaClub, DisenoDesdeElAforo)
{
    Opcion(OPCION_ESTADIO_MODULAR, true);
    CEstadioEquipoClub e;
    e.Iniciar(42000, 0, 2);
    EXPECT_EQ(e.m_nAforo, 49000u);
    EXPECT_EQ(e.m_nAforoExtra, 0u);
    const uint32_t piezas[5] = {8, 8, 10, 10, 12};
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(e.m_aGradas[0].m_aPiezas[p].m_nTipo, piezas[p]);
    EXPECT_EQ(e.m_aGradas[1].ContarPiezas(), 0);
    EXPECT_EQ(e.GetPlazasTipo(0), 35000u);
    EXPECT_EQ(e.GetPlazasTipo(1), 14000u);
    struct Caso {
        uint32_t a, total;
    };
    // Bands at both edges: 9,999 and 95,000.
    for (const Caso& c : {Caso{9999, 7000}, Caso{10000, 10000}, Caso{57000, 66000}, Caso{95000, 99000}}) {
        e.DisenoDesdeAforo(c.a);
        EXPECT_EQ(e.m_nAforo, c.total) << c.a;
    }
}

// A stadium built in parts sells its gate at the seat kinds' prices: the fans weigh the single
// price moved as the seats' prices moved from their start, seat by seat; without the stadium in
// parts the single price is the gate's.
TEST_F(CPruebaClub, LaAficionPesaLosPreciosDeLasGradas)
{
    Opcion(OPCION_ESTADIO_MODULAR, true);
    CEstadioEquipoClub e;
    e.Iniciar(42000, 0, 2);  // 35,000 seats of kind 0 at 1,000, 14,000 of kind 1 at 2,500
    ASSERT_EQ(e.GetPlazasTipo(0), 35000u);
    ASSERT_EQ(e.GetPlazasTipo(1), 14000u);
    const struct {
        uint32_t precios[4];
        bool modular;
        uint32_t unico, aficion;
    } casos[] = {
        {{1000, 2500, 3500, 5000}, true, 1500, 1500},   // the starting prices
        {{2000, 2500, 3500, 5000}, true, 1500, 2250},   // the cheap seats doubled: half the gate's worth more
        {{1000, 5000, 3500, 5000}, true, 1500, 2250},   // the dear seats doubled: the other half
        {{2000, 5000, 7000, 10000}, true, 1500, 3000},  // every price doubled
        {{1000, 2500, 3500, 90000}, true, 1500, 1500},  // a kind without seats sells nothing
        {{500, 1250, 3500, 5000}, true, 4000, 2000},    // halved, from another single price
        {{2000, 5000, 7000, 10000}, false, 1500, 1500}, // not built in parts: the single price
    };
    for (const auto& c : casos) {
        Opcion(OPCION_ESTADIO_MODULAR, c.modular);
        for (int t = 0; t < 4; ++t)
            e.SetPrecio(4 + t, c.precios[t]);
        EXPECT_EQ(e.PrecioEntradaAficion(c.unico), c.aficion)
            << c.precios[0] << "/" << c.precios[1] << "/" << c.precios[2] << "/" << c.precios[3]
            << (c.modular ? "" : ", not built in parts");
    }
}

TEST_F(CPruebaClub, PuestaEnMarchaPorCategoria)
{
    CEstadioEquipoClub cinco;
    cinco.Iniciar(20000, 0, 5);
    EXPECT_EQ(cinco.m_nCesped, 25);
    EXPECT_EQ(cinco.m_nCespedMaximo, 50);
    EXPECT_EQ(cinco.GetPlazasExtra(), 0u);
    EXPECT_EQ(cinco.m_anServicios[0], 1u);  // kind 0
    EXPECT_EQ(cinco.m_anServicios[3], 1u);  // kind 3
    EXPECT_EQ(cinco.m_anInstalaciones[2], 1u);  // installation kind 3
    EXPECT_EQ(cinco.GetNumTiendas(), 0u);
    EXPECT_EQ(cinco.m_nPuestosConstruidos, 4);  // 15,001 to 20,000: four outlets
    EXPECT_EQ(cinco.GetPrecio(4), 1000u);
    EXPECT_EQ(cinco.GetPrecio(11), 80000u);
    CEstadioEquipoClub ocho;
    ocho.Iniciar(8000, 0, 8);
    EXPECT_EQ(ocho.m_anServicios[0] + ocho.m_anServicios[3] + ocho.m_anInstalaciones[2], 0u);
    EXPECT_EQ(ocho.m_nPuestosConstruidos, 3);
    CEstadioEquipoClub dos;
    dos.Iniciar(60000, 0, 2);
    EXPECT_EQ(dos.GetPlazasExtra(), 2000u);
    EXPECT_EQ(dos.GetNumTiendas(), 1u);
    EXPECT_EQ(dos.m_nCesped, 50);
    EXPECT_EQ(dos.GetEstadoCesped(), 4);
}

TEST_F(CPruebaClub, AmpliacionEnSieteSemanasConAviso1008)
{
    DarOficina(2, 30000);
    CEstadioEquipoClub& e = Estadio(Equipo());
    e.m_nOrden2 = 141;
    e.AvanzarObras(Equipo(), true, 2);
    EXPECT_EQ(e.m_nSemanas2, 7u);
    EXPECT_FLOAT_EQ(e.m_fCoste2, 500000000.0f / 7);
    CHumanoEquipoClub& o = Oficina();
    CCajaEquipo caja(Equipo());
    float pagado = 0.0f;
    int avisos = 0;
    for (int semana = 0; semana < 9; ++semana) {
        C::m_nSemana = static_cast<uint32_t>(semana);
        o.m_aBalances[semana].Limpiar();
        o.VaciarColasAvisos();
        caja.FinanzasSemana();
        pagado += o.m_aBalances[semana].m_afObras[1];
        if (o.m_Colas[3].BuscarPrimero(1008) >= 0)
            ++avisos;
    }
    EXPECT_FLOAT_EQ(pagado, 7 * (500000000.0f / 7));
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(e.m_anAmpliaciones[0], 2u);  // one more than at set-up
    EXPECT_EQ(e.m_nOrden2, -1);
    EXPECT_EQ(e.m_bActivo2, 0);
}

// A catering outlet and a works order of slot 4 started together: each pays its own cost in full,
// week by week, and both are built. The week's works payment of slot 4 shows both instalments.
TEST_F(CPruebaClub, PuestoYObraDeLaRanura4PaganCadaUnoLoSuyo)
{
    struct Caso {
        int tipoPuesto;  // 0: no outlet
        int32_t orden4;  // kSinOrden: nothing in slot 4
        float costePuesto, coste4;
        uint32_t semanasPuesto, semanas4;
    };
    constexpr int32_t kTienda2 = 511 + 4 * 1 + 2;  // shops, variant 2: 5 weeks, 5 million
    constexpr int32_t kTipo0 = 511 + 4 * 0 + 1;    // kind 0: 2 weeks, 15 million
    const Caso casos[] = {
        {2, kTienda2, 2500000.0f, 5000000.0f, 3, 5},                      // the outlet ends first
        {3, kTipo0, 5000000.0f, 15000000.0f, 5, 2},                       // slot 4 ends first
        {1, kTienda2, 1000000.0f, 5000000.0f, 1, 5},                      // a one-week outlet
        {2, CEstadioEquipoClub::kSinOrden, 2500000.0f, 0.0f, 3, 0},       // the outlet alone
        {0, kTienda2, 0.0f, 5000000.0f, 0, 5},                            // slot 4 alone
    };
    DarOficina(2, 30000);
    CEstadioEquipoClub& e = Estadio(Equipo());
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "outlet kind " << c.tipoPuesto << ", order " << c.orden4);
        e.m_Catering.Iniciar();
        const int construidos = e.m_nPuestosConstruidos;
        const uint32_t tiendas = e.m_anInstalaciones[1], tipo0 = e.m_anInstalaciones[0];
        // What the remodelling page does when both are accepted at once: the outlet placed, then the
        // slot's work started.
        if (c.tipoPuesto != 0) {
            ASSERT_GE(e.m_Catering.PonerPuesto(c.tipoPuesto, 3, 30000, 0, 1), 0.0f);
            e.m_nPuestoEnObras = 3;
        }
        e.m_nOrden4 = c.orden4;
        e.AvanzarObras(Equipo(), true, 4);
        EXPECT_EQ(e.m_nSemanas4, c.semanas4);
        EXPECT_FLOAT_EQ(e.m_fCoste4, c.semanas4 ? c.coste4 / static_cast<float>(c.semanas4) : 0.0f);
        EXPECT_FLOAT_EQ(e.CuotaPuestoEnObras(), c.semanasPuesto ? c.costePuesto / static_cast<float>(c.semanasPuesto) : 0.0f);
        CHumanoEquipoClub& o = Oficina();
        CCajaEquipo caja(Equipo());
        double pagado = 0.0;
        const uint32_t semanas = std::max(c.semanasPuesto, c.semanas4) + 2;
        for (uint32_t semana = 0; semana < semanas; ++semana) {
            C::m_nSemana = semana;
            o.m_aBalances[semana].Limpiar();
            const float esperado = (semana < c.semanasPuesto ? c.costePuesto / static_cast<float>(c.semanasPuesto) : 0.0f) +
                                   (semana < c.semanas4 ? c.coste4 / static_cast<float>(c.semanas4) : 0.0f);
            caja.FinanzasSemana();
            EXPECT_FLOAT_EQ(o.m_aBalances[semana].m_afObras[3], esperado) << "week " << semana;
            pagado += o.m_aBalances[semana].m_afObras[3];
            // Weeks still to pay, each work on its own.
            EXPECT_EQ(e.m_nSemanas4, c.semanas4 > semana + 1 ? c.semanas4 - semana - 1 : 0u) << "week " << semana;
        }
        EXPECT_NEAR(pagado, static_cast<double>(c.costePuesto) + c.coste4, 2.0);
        EXPECT_EQ(e.m_nPuestoEnObras, CEstadioEquipoClub::kSinOrden);
        EXPECT_EQ(e.m_nPuestosConstruidos, construidos + (c.tipoPuesto != 0 ? 1 : 0));
        if (c.tipoPuesto != 0) {
            EXPECT_EQ(e.m_Catering.m_aPuestos[3].m_bOperativo, 1);
        }
        EXPECT_EQ(e.m_anInstalaciones[1], tiendas + (c.orden4 == kTienda2 ? 1u : 0u));
        EXPECT_EQ(e.m_anInstalaciones[0], tipo0 + (c.orden4 == kTipo0 ? 1u : 0u));
        EXPECT_EQ(e.m_bActivo4, 0);
        EXPECT_FLOAT_EQ(e.CuotaPuestoEnObras(), 0.0f);
    }
    C::m_nSemana = 0;
}

// Games saved while the outlet's instalment stood in slot 4 load with slot 4 holding its own: idle,
// or the instalment of its order with no more weeks than its work takes; a slot's own figures
// stay as they are.
TEST_F(CPruebaClub, PartidaAntiguaDevuelveALaRanura4LoSuyo)
{
    struct Caso {
        uint8_t activo4;
        int32_t orden4;
        float coste4;
        uint32_t semanas4;
        bool puesto;
        float coste4Leido;
        uint32_t semanas4Leido;
    };
    constexpr int32_t kTienda3 = 511 + 4 * 1 + 3;  // 10 weeks, 5 million
    const Caso casos[] = {
        {0, CEstadioEquipoClub::kSinOrden, 2500000.0f / 3, 3, true, 0.0f, 0},
        {1, kTienda3, 2500000.0f / 3, 3, true, 500000.0f, 3},
        {1, kTienda3, 2500000.0f / 3, 30, true, 500000.0f, 10},
        {1, kTienda3, 500000.0f, 4, true, 500000.0f, 4},    // written by this version
        {1, kTienda3, 500000.0f, 4, false, 500000.0f, 4},   // no outlet: untouched
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "active " << int(c.activo4) << ", weeks " << c.semanas4);
        CEstadioEquipoClub a;
        a.Iniciar(30000, 0, 2);
        if (c.puesto) {
            a.m_Catering.PonerPuesto(2, 4, 30000, 0, 1);
            a.m_nPuestoEnObras = 4;
        }
        a.m_bActivo4 = c.activo4;
        a.m_nOrden4 = c.orden4;
        a.m_fCoste4 = c.coste4;
        a.m_nSemanas4 = c.semanas4;
        CFlujoMemoria f;
        a.Escribir(f);
        CLectorPrueba l(f.Bytes());
        CEstadioEquipoClub b;
        ASSERT_TRUE(b.Leer(l));
        EXPECT_FLOAT_EQ(b.m_fCoste4, c.coste4Leido);
        EXPECT_EQ(b.m_nSemanas4, c.semanas4Leido);
        EXPECT_FLOAT_EQ(b.CuotaPuestoEnObras(), c.puesto ? 2500000.0f / 3 : 0.0f);
        EXPECT_EQ(b.m_nPuestoEnObras, c.puesto ? 4 : CEstadioEquipoClub::kSinOrden);
    }
}

// The stadium's record as it is read back: a piece of a kind the table does not know is taken as
// empty and a works flag of any byte but 0 as set, though the record written holds what it was
// given; a record cut short anywhere is refused.
TEST_F(CPruebaClub, ElEstadioLeidoVaciaLasPiezasDesconocidasYCortoSeRechaza)
{
    CEstadioEquipoClub a;
    a.Iniciar(30000, 0, 2);
    a.m_aGradas[0].m_aPiezas[0].m_nTipo = 13;
    a.m_aGradas[1].m_aPiezas[2].m_nTipo = 12;
    a.m_bActivo2 = 2;
    a.m_nOrden2 = 77;
    a.m_anPrecios[11] = 123456;
    CFlujoMemoria f;
    a.Escribir(f);
    const std::vector<uint8_t> bytes = f.Bytes();

    CLectorPrueba l(bytes);
    CEstadioEquipoClub b;
    ASSERT_TRUE(b.Leer(l));
    EXPECT_EQ(l.GetPosition(), static_cast<int32_t>(bytes.size()));
    EXPECT_EQ(b.m_aGradas[0].m_aPiezas[0].m_nTipo, 0u) << "unknown kind";
    EXPECT_EQ(b.m_aGradas[1].m_aPiezas[2].m_nTipo, 12u);
    EXPECT_EQ(b.m_bActivo2, 1);
    EXPECT_EQ(b.m_nOrden2, 77);
    EXPECT_EQ(b.m_anPrecios[11], 123456u);
    EXPECT_EQ(b.m_nAforo, a.m_nAforo);

    // Written again, the record read differs from the one given in those two bytes alone.
    CFlujoMemoria otra;
    b.Escribir(otra);
    ASSERT_EQ(otra.Bytes().size(), bytes.size());
    std::vector<std::pair<uint8_t, uint8_t>> distintos;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (otra.Bytes()[i] != bytes[i])
            distintos.emplace_back(bytes[i], otra.Bytes()[i]);
    EXPECT_EQ(distintos, (std::vector<std::pair<uint8_t, uint8_t>>{{13, 0}, {2, 1}}));

    for (const size_t corte : {size_t{0}, size_t{1}, bytes.size() / 2, bytes.size() - 4, bytes.size() - 1}) {
        SCOPED_TRACE(corte);
        CLectorPrueba corto(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(corte)));
        CEstadioEquipoClub c;
        EXPECT_FALSE(c.Leer(corto));
    }
}

TEST_F(CPruebaClub, CespedYJardinero)
{
    DarOficina(2, 30000);
    CEstadioEquipoClub& e = Estadio(Equipo());
    auto* jardinero = new CEmpleado;
    jardinero->m_nTipo = EMPLEADO_JARDINERO;
    jardinero->SetNombreNivel("J. Campo", 9);
    Oficina().SetEmpleado(EMPLEADO_JARDINERO, jardinero);
    CCajaEquipo caja(Equipo());
    for (int i = 0; i < 3; ++i) {
        caja.FinanzasSemana();
        EXPECT_EQ(e.m_nCesped, 254);
        EXPECT_EQ(e.m_nCespedMaximo, 255);
    }
    // Without a groundsman: maximum 50, the pitch wears to 0 and is repaired.
    Oficina().SetEmpleado(EMPLEADO_JARDINERO, nullptr);
    e.m_nCesped = 1;
    e.m_nCespedMaximo = 50;
    caja.FinanzasSemana();
    EXPECT_EQ(e.m_nCesped, 0);
    Oficina().VaciarColasAvisos();
    caja.FinanzasSemana();
    EXPECT_GE(Oficina().m_Colas[8].BuscarPrimero(1006), 0);  // no groundsman: the assistant tells
    EXPECT_EQ(Oficina().BalanceActual().m_afObras[2], 0.0f);  // services idle: nothing paid
    EXPECT_EQ(e.m_nCesped, 50);
}

TEST_F(CPruebaClub, CostesDeObras)
{
    EXPECT_FLOAT_EQ(CosteObraEstadio(1, 2, 0), 4250000000.0f);
    EXPECT_EQ(SemanasObraEstadio(1, 0, 0), 20u);
    EXPECT_FLOAT_EQ(CosteObraEstadio(3, 3, 1), 20000000.0f);
    EXPECT_FLOAT_EQ(CosteObraEstadio(3, 3, 0), 80000000.0f);
    EXPECT_EQ(SemanasObraEstadio(4, 1, 3), 10u);
    EXPECT_EQ(ValorPiezaGrada(0, false, 0), 13u);
    EXPECT_EQ(ValorPiezaGrada(1, true, 2), 7u);
    // A flagged order at position 0 pays for variant 3 (kind 7) and builds kind 8.
    EXPECT_FLOAT_EQ(CosteObraGrada(1, true, 0), 2000 * 0.85f * 1000000.0f);
    EXPECT_EQ(SemanasObraGrada(1, true, 0), 34u);
}

TEST_F(CPruebaClub, CodigosDePiezaDeGrada)
{
    // tier x 25 + position x 5 + grade; the corners (position 4) come back as position 0 without the
    // side flag. Price and weeks are those of the mirrored side's kind; the piece built is its own.
    const struct {
        int32_t codigo;
        bool valido;
        int grada, nivel;
        bool lado;
        int posicion;
        uint32_t tipo;    // the kind the finished work places
        int precio;       // table price (millions) charged
        uint32_t semanas;
    } casos[] = {
        {0, true, 0, 0, true, 0, 11, 1500, 29},      // first tier, West, Basic: priced as South's kind 10
        {10, true, 0, 0, true, 2, 10, 1125, 25},     // first tier, South, Basic: priced as West's kind 11
        {7, true, 0, 2, true, 1, 5, 2750, 38},       // first tier, East, Expensive (kind 5), priced as kind 4
        {38, true, 1, 3, true, 2, 1, 2925, 38},      // second tier, South, Executive (kind 1), priced as kind 2
        {68, true, 2, 3, true, 3, 1, 2925, 38},      // third tier, North, Executive
        {20, true, 0, 0, false, 0, 12, 525, 23},     // first tier's corners, Basic
        {73, true, 2, 3, false, 0, 3, 2000, 34},     // third tier's Executive corners keep their grade
        {46, true, 1, 1, false, 0, 9, 800, 25},      // second tier's Normal corners
        {4, false, 0, 4, true, 0, 0, 0, 0},          // no grade 4
        {74, false, 2, 4, false, 0, 0, 0, 0},
        {75, false, 3, 0, true, 0, 0, 0, 0},         // no fourth tier
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        int grada = -1, nivel = -1, posicion = -1;
        bool lado = !c.lado;
        EXPECT_EQ(DecodificarPiezaGrada(c.codigo, grada, nivel, lado, posicion), c.valido);
        EXPECT_EQ(grada, c.grada);
        EXPECT_EQ(nivel, c.nivel);
        EXPECT_EQ(lado, c.lado);
        EXPECT_EQ(posicion, c.posicion);
        if (!c.valido)
            continue;
        EXPECT_EQ(ValorPiezaGrada(nivel, lado, lado ? posicion : 4), c.tipo);
        EXPECT_FLOAT_EQ(CosteObraGrada(nivel, lado, posicion), static_cast<float>(c.precio) * 0.85f * 1000000.0f);
        EXPECT_EQ(SemanasObraGrada(nivel, lado, posicion), c.semanas);
    }
}

TEST_F(CPruebaClub, LaObraDeUnaPiezaPoneLaPiezaDeSuCodigo)
{
    Opcion(OPCION_ESTADIO_MODULAR, true);
    DarOficina(2, 42000);
    CEstadioEquipoClub& e = Estadio(Equipo());
    const struct {
        int32_t codigo;
        int grada, hueco;
        uint32_t tipo, semanas;
    } casos[] = {{73, 2, 4, 3, 34}, {10, 0, 2, 10, 25}, {31, 1, 1, 8, 34}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        e.m_nOrden1 = c.codigo;
        e.m_bActivo1 = 0;
        e.AvanzarObras(Equipo(), true, 1);
        ASSERT_EQ(e.m_bActivo1, 1);
        EXPECT_EQ(e.m_nSemanas1, c.semanas);
        for (uint32_t s = 0; s < c.semanas; ++s)
            e.AvanzarObras(Equipo(), false, 0);
        EXPECT_EQ(e.m_bActivo1, 0);
        EXPECT_EQ(e.m_nOrden1, CEstadioEquipoClub::kSinOrden);
        EXPECT_EQ(e.m_aGradas[c.grada].m_aPiezas[c.hueco].m_nTipo, c.tipo);
    }
    // A code that names no piece starts nothing and is dropped.
    e.m_nOrden1 = 74;
    e.AvanzarObras(Equipo(), true, 1);
    EXPECT_EQ(e.m_bActivo1, 0);
    EXPECT_EQ(e.m_nOrden1, CEstadioEquipoClub::kSinOrden);
}

TEST_F(CPruebaClub, AbonosEnElSegundoPartido)
{
    Opcion(OPCION_ESTADIO_MODULAR, true);
    DarOficina(2, 42000);  // stand 0: 8, 8, 10, 10, 12
    CEstadioEquipoClub& e = Estadio(Equipo());
    Equipo().m_nPosicionFinal = 9;  // 10th
    ASSERT_GT(e.GetPlazasTipo(0), 0u);
    // The type-0 season ticket at its base price after last season's 10th
    // place: t = rand() % 20 - 10 + 10 + 40, so k lies between 13 and 19.
    for (int i = 0; i < 30; ++i) {
        e.VenderAbonos(Equipo(), 0);
        EXPECT_EQ(e.GetPrecio(0), 0u);
        const double antes = Oficina().BalanceActual().TotalTaquilla();
        e.VenderAbonos(Equipo(), 2);
        const uint32_t k = e.GetPrecio(0);
        EXPECT_GE(k, 13u);
        EXPECT_LE(k, 19u);
        const double esperado = static_cast<double>(e.GetPlazasTipo(0)) * 20000 * k / 100;
        EXPECT_GE(Oficina().BalanceActual().TotalTaquilla() - antes, esperado - 1);
    }
    e.VenderAbonos(Equipo(), 4);  // past the third match nothing more is sold
    EXPECT_NE(e.GetPrecio(0), 0u);
}

// The season tickets of the second match of a season take the place the club
// finished in last season, as the season change found it in the standings
// before the competitions moved on: o = 40 - 3 D, D = 1 for the champion, 10
// without a season behind it. Type 0 is sold at its base price, so
// t = rand() % 20 - 10 + o + 40 and k = t / 3.
TEST_F(CPruebaClub, AbonosSegunElPuestoDeLaTemporadaAnterior)
{
    // The team record reaches the competitions as in the game.
    const CEnlaceCompeticionesJuego enlaceJuego;
    Opcion(OPCION_ESTADIO_MODULAR, true);
    DarOficina(2, 42000);
    CCompeticionClub liga(1001, true);
    AnadirCargada(liga);
    Equipo().m_nCompeticion = 1001;
    Equipo().m_bLiga = 1;
    CEstadioEquipoClub& e = Estadio(Equipo());
    ASSERT_GT(e.GetPlazasTipo(0), 0u);
    ASSERT_EQ(e.GetPrecio(8), 20000u) << "type-0 season tickets at their base price";
    CCajaEquipo caja(Equipo());
    // The Sunday finances of the first and of the second match week; answers
    // the type-0 season tickets sold.
    auto abonos = [&] {
        liga.m_nJugados = 0;
        caja.FinanzasSemana();
        EXPECT_EQ(e.GetPrecio(0), 0u);
        liga.m_nJugados = 2;
        klb_srand(11);
        caja.FinanzasSemana();
        return static_cast<int>(e.GetPrecio(0));
    };
    // A season ends with the club in this place (0 first), then the new
    // season's table puts it elsewhere before any match.
    auto terminar = [&](int puesto) {
        liga.m_posiciones[kIdEquipo] = puesto;
        ASSERT_TRUE(C::m_pListaCompeticiones->CambioTemporada(CNXDate(4, 6, 2001)));
        liga.m_posiciones[kIdEquipo] = 19;
    };

    // A new game: no season behind it, D = 10: k between 13 and 19.
    const int sinHistoria = abonos();
    EXPECT_GE(sinHistoria, 13);
    EXPECT_LE(sinHistoria, 19);
    // Champion: D = 1, o = 37: t between 67 and 86, k between 22 and 28, and
    // with the same draw nine more than without a history (t moves by 27).
    terminar(0);
    const int campeon = abonos();
    EXPECT_GE(campeon, 22);
    EXPECT_LE(campeon, 28);
    EXPECT_EQ(campeon, sinHistoria + 9);
    // Mid-table, 10th: D = 10, as many as without a history; 7th: D = 7, three more.
    terminar(9);
    EXPECT_EQ(abonos(), sinHistoria);
    terminar(6);
    EXPECT_EQ(abonos(), sinHistoria + 3);
    // Last of twenty: D = 20, o = -20: t between 10 and 29, ten fewer.
    terminar(19);
    const int ultimo = abonos();
    EXPECT_GE(ultimo, 3);
    EXPECT_LE(ultimo, 9);
    EXPECT_EQ(ultimo, sinHistoria - 10);
    // A season out of any league leaves the last place noted.
    Equipo().m_bLiga = 0;
    terminar(0);
    Equipo().m_bLiga = 1;
    EXPECT_EQ(abonos(), ultimo);
    C::m_pListaCompeticiones->LiberarListas();
}

TEST_F(CPruebaClub, OfertaDeVallas)
{
    DarOficina(1, 30000);
    Equipo().m_nNivel = 1;
    CContratoValla c;
    klb_srand(7);
    c.Generar(1, Equipo(), 3, 100, false);
    // f = 48,000 / 12 + 5,000 x 12 = 64,000, then 3 f - f / 2 = 160,000 on side 1.
    const uint32_t f = 160000;
    EXPECT_EQ(c.m_nPrecioTotal, (f - f * c.m_nDuracion * 3 / 100) * c.m_nPlazas * c.m_nDuracion);
    c.m_nDuracion = 5;
    c.m_nPlazas = 2;
    c.m_nPrecioTotal = (f - f * 5 * 3 / 100) * 2 * 5;
    EXPECT_EQ(c.m_nPrecioTotal, 1360000u);
    c.Activar(true);
    EXPECT_EQ(c.m_nPrecioPartido, 272000u);
    EXPECT_EQ(c.m_nQuedan, 5u);
    // By side and TV contract: the long sides 1 and 3 raise 64,000 to 160,000
    // and, with a TV contract, again to 3 x 160,000 - 80,000 = 400,000; the
    // short sides 0 and 2 keep 64,000 either way.
    const struct {
        int lado;
        bool tv;
        uint32_t f;
    } lados[] = {{0, false, 64000}, {0, true, 64000},  {1, true, 400000},
                 {2, true, 64000},  {3, false, 160000}, {3, true, 400000}};
    for (const auto& l : lados) {
        CContratoValla v;
        v.Generar(l.lado, Equipo(), 0, 100, l.tv);
        EXPECT_EQ(v.m_nPrecioTotal, (l.f - l.f * v.m_nDuracion * 3 / 100) * v.m_nPlazas * v.m_nDuracion)
            << "side " << l.lado << (l.tv ? " with TV" : "");
    }
    // The cap on the duration.
    for (int i = 0; i < 20; ++i) {
        CContratoValla d;
        d.Generar(0, Equipo(), 0, 3, true);
        EXPECT_LE(d.m_nDuracion, 3u);
        EXPECT_GE(d.m_nPlazas, 1u);
        EXPECT_LE(d.m_nPlazas, 6u);
    }
}

TEST_F(CPruebaClub, VallasPorPartidoYGestionAutomatica)
{
    DarOficina(2, 30000);
    CListaVallas& v = *Oficina().m_pVallas;
    auto poner = [&](int lado, uint32_t plazas, uint32_t duracion, bool activo) {
        auto* c = new CContratoValla;
        c->m_nLado = static_cast<uint32_t>(lado);
        c->m_nPlazas = plazas;
        c->m_nDuracion = c->m_nQuedan = duracion;
        c->m_nPrecioTotal = 1000 * duracion * plazas;
        c->m_nPosicion = static_cast<uint8_t>(v.m_aContratos.GetNum() % 16);
        c->Activar(activo);
        v.m_aContratos.Anadir(c);
        return c;
    };
    // Side 0 (6 places): 3 taken; an offer of 4 is skipped, one of 2 is taken.
    poner(0, 3, 9, true);
    CContratoValla* cuatro = poner(0, 4, 9, false);
    CContratoValla* dos = poner(0, 2, 9, false);
    Oficina().GestionarVallas(Equipo());
    EXPECT_FALSE(cuatro->m_bActivo);
    EXPECT_TRUE(dos->m_bActivo);
    EXPECT_EQ(v.GetLibres(0), 1);
    EXPECT_EQ(v.Ocupacion(0), 83);
    EXPECT_EQ(v.IngresoSemanal(), 3000u + 2000u);
    // Side 1 full of offers: eight offers receive no new one; all contracts age.
    for (int i = 0; i < 8; ++i)
        poner(1, 1, 5, false);
    CContratoValla* ultima = poner(3, 1, 1, false);
    (void)ultima;
    v.PartidoJugado(Equipo());
    EXPECT_EQ(v.ContarOfertas(1), 8);
    EXPECT_EQ(cuatro->m_nQuedan, 8u);
    EXPECT_EQ(dos->m_nQuedan, 8u);
    for (const CContratoValla* c : v.m_aContratos)
        EXPECT_GT(c->m_nQuedan, 0u);  // the one-match offer expired and went
    // Stream round trip.
    CFlujoMemoria f;
    v.Escribir(f);
    CLectorPrueba l(f.Bytes());
    CListaVallas leida;
    ASSERT_TRUE(leida.Leer(l));
    ASSERT_EQ(leida.m_aContratos.GetNum(), v.m_aContratos.GetNum());
    EXPECT_EQ(leida.IngresoSemanal(), v.IngresoSemanal());
    EXPECT_EQ(leida.ContarOfertas(0), v.ContarOfertas(0));
}

}  // namespace

#include "competitions/enlacepartido.h"

namespace {

TEST_F(CPruebaClub, OperacionesDelDiaDePartido)
{
    Opcion(OPCION_ESTADIO_MODULAR, true);
    DarOficina(2, 42000);
    CEnlacePartido& e = EnlacePartido();
    ASSERT_NE(e.m_pDatosTaquilla, nullptr);
    CDatosTaquillaEstadio datos;
    ASSERT_TRUE(e.m_pDatosTaquilla(Equipo().m_pEstadioEquipo, datos));
    EXPECT_EQ(datos.m_anPlazas[0], 35000);  // 10, 10, 12
    EXPECT_EQ(datos.m_anPrecios[3], 5000);
    EXPECT_EQ(datos.m_nAforo, 49000);
    EXPECT_EQ(e.m_pPlazasExtra(Equipo().m_pEstadioEquipo), 2000);
    // The set-up's first works step wore the pitch from 50 to 49: band 3.
    EXPECT_EQ(e.m_pBandaCesped(Equipo().m_pEstadioEquipo), 3);
    CModeloEstadio modelo;
    ASSERT_TRUE(e.m_pModeloEstadio(Equipo().m_pEstadioEquipo, modelo));
    EXPECT_EQ(modelo.m_aCodigos[0][4], 12);
    CModeloEstadio diseno;
    ASSERT_TRUE(e.m_pModeloDesdeAforo(12000, 3, diseno));
    EXPECT_EQ(diseno.m_aCodigos[0][0], 11);
    EXPECT_EQ(diseno.m_aCodigos[0][1], 0);
    // Hoardings: an active contract of 3 places on side 1 fills places 6..8.
    auto* c = new CContratoValla;
    c->m_nLado = 1;
    c->m_nPlazas = 3;
    c->m_nDuracion = 4;
    c->m_nPrecioTotal = 400;
    c->m_nPosicion = 9;
    c->Activar(true);
    Oficina().m_pVallas->m_aContratos.Anadir(c);
    uint8_t vallas[32] = {};
    ASSERT_TRUE(e.m_pVallas(&Equipo(), vallas));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(vallas[i], (i >= 6 && i <= 8) ? 10 : 0) << i;
    Oficina().VaciarColasAvisos();
    e.m_pEnviarAviso(&Equipo(), 1008);
    EXPECT_EQ(Oficina().m_Colas.ContarAvisos(), 1);
}

}  // namespace

namespace {

TEST(OcupacionSectores, LasPlazasOcupadasLlenanLasGradasPorOrden)
{
    // Stand 0: 8, 8, 10, 10, 12 (type 1: 14,000; type 0: 35,000); stand 1:
    // 5, 7 at positions 1 and 3 (type 2: 5,000; type 1: 10,000); stand 2: 11
    // at position 4 (type 0: 10,000). Type 0 holds 45,000 seats, type 1
    // 24,000, type 2 5,000, type 3 none.
    CEstadioEquipoClub e;
    for (int g = 0; g < CEstadioEquipoClub::kNumGradas; ++g)
        e.m_aGradas[g].Iniciar(static_cast<uint32_t>(g));
    const uint32_t grada0[] = {8, 8, 10, 10, 12};
    for (int p = 0; p < 5; ++p)
        e.m_aGradas[0].SetPieza(p, grada0[p], false);
    e.m_aGradas[1].SetPieza(1, 5, false);
    e.m_aGradas[1].SetPieza(3, 7, false);
    e.m_aGradas[2].SetPieza(4, 11, false);

    struct Caso {
        int32_t ocupacion[4];
        // Stand 0 type 1 (positions 0, 1), stand 0 type 0 (2..4), stand 1
        // type 2 (position 1), stand 1 type 1 (3), stand 2 type 0 (4).
        int g0t1, g0t0, g1t2, g1t1, g2t0;
    };
    const Caso casos[] = {
        // 22,500 of 35,000 seats of type 0 in stand 0; 12,000 of 14,000 of type 1.
        {{50, 50, 100, 0}, 85, 64, 100, 0, 0},
        {{100, 100, 0, 0}, 100, 100, 0, 100, 100},
        // Type 0: 40,500 seats, 35,000 in stand 0 and 5,500 of 10,000 in stand 2.
        {{90, 75, 40, 100}, 100, 100, 40, 40, 55},
        // Out of range: taken as 100 and 0.
        {{150, -5, 100, 0}, 0, 100, 100, 0, 100},
        {{0, 0, 0, 0}, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ocupacion[0]);
        // Earlier values never stay.
        for (auto& g : e.m_anOcupacionSector)
            for (uint8_t& o : g)
                o = 77;
        e.OcupacionSectores(c.ocupacion);
        const int esperado[3][5] = {{c.g0t1, c.g0t1, c.g0t0, c.g0t0, c.g0t0},
                                    {0, c.g1t2, 0, c.g1t1, 0},
                                    {0, 0, 0, 0, c.g2t0}};
        for (int g = 0; g < 3; ++g)
            for (int p = 0; p < 5; ++p)
                EXPECT_EQ(e.GetOcupacionSector(g, p), esperado[g][p]) << g << "," << p;
    }
    EXPECT_EQ(e.GetOcupacionSector(3, 0), 0);
    EXPECT_EQ(e.GetOcupacionSector(0, -1), 0);
}

TEST_F(CPruebaClub, LaAsistenciaRepartePorSectoresElEstadioDelClub)
{
    Opcion(OPCION_ESTADIO_MODULAR, true);
    DarOficina(2, 42000);  // stand 0: 8, 8, 10, 10, 12
    CEnlacePartido& e = EnlacePartido();
    ASSERT_NE(e.m_pOcupacionSectores, nullptr);
    const int32_t ocupacion[4] = {60, 25, 0, 0};
    e.m_pOcupacionSectores(Equipo().m_pEstadioEquipo, ocupacion);
    const auto* estadio = dynamic_cast<const CEstadioEquipoClub*>(Equipo().m_pEstadioEquipo);
    ASSERT_NE(estadio, nullptr);
    EXPECT_EQ(estadio->GetOcupacionSector(0, 0), 25);
    EXPECT_EQ(estadio->GetOcupacionSector(0, 2), 60);
    EXPECT_EQ(estadio->GetOcupacionSector(0, 4), 60);
    // A plain stadium record has no sectors: nothing happens.
    CEstadioEquipo sencillo;
    e.m_pOcupacionSectores(&sencillo, ocupacion);
    e.m_pOcupacionSectores(nullptr, ocupacion);
}

}  // namespace
