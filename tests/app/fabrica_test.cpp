// The screen factory: its table of ids, coach mode, handed-on values, Init and Show, and the
// exceptions it stops or passes on; and the catch rule of the flow codes.
#include "app_entorno.h"

#include <cstdlib>

#include "app/ventanamensaje.h"
#include "core/equipo.h"
#include "core/opciones.h"

namespace {

class Fabrica : public PruebaApp {};

TEST_F(Fabrica, TablaDeIds)
{
    const int ids[] = {900,  911,  912,  913,  914,  920, 921, 922, 923, 924, 925, 926, 927,  928,  929,  931,  932,
                       933,  934,  935,  938, 939, 940, 941, 942, 943, 944, 950,  954,  955,  956,  957,
                       958,  959,  960,  961, 962, 965, 966, 967, 968, 969, 971,  972,  975,  979,  984,  985,
                       986,  987,  988,  990, 991, 993, 995, 996, 1000, 1001, 1003, 6010, 20030};
    int n = 0;
    const FabricaPantallas::CEntrada* tabla = FabricaPantallas::Tabla(n);
    ASSERT_EQ(n, static_cast<int>(sizeof ids / sizeof ids[0]));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(tabla[i].m_nId, ids[i]);
        EXPECT_EQ(FabricaPantallas::Buscar(ids[i]), &tabla[i]);
    }
    // Ids outside the table make nothing, and cannot be given a constructor.
    for (int id : {0, 899, 930, 973, 997, 998, 1002, 20022, 20027}) {
        EXPECT_EQ(FabricaPantallas::Buscar(id), nullptr) << id;
        EXPECT_EQ(FabricaPantallas::SetCreadorPantalla(id, &CrearPantallaPrueba<972>), nullptr) << id;
        EXPECT_EQ(CrearPantalla(&Ventana(), id, nullptr, 0), nullptr) << id;
    }
    EXPECT_TRUE(GuionPantallas().visitas.empty());
    // An id of the table whose screen is not part of the program yet makes nothing either.
    FabricaPantallas::SetCreadorPantalla(922, nullptr);
    EXPECT_EQ(CrearPantalla(&Ventana(), 922, nullptr, 0), nullptr);
    EXPECT_EQ(Ventana().EjecutarPantalla(922), 0);
}

TEST_F(Fabrica, CrearIniciaYMuestra)
{
    PantallasPrueba<927>();
    CEquipo equipo;
    CKlbGFXDialog* p = CrearPantalla(&Ventana(), 927, &equipo, 41);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetIdPantalla(), 927);
    EXPECT_EQ(p->GetParent(), &Ventana());
    EXPECT_EQ(p->GetRect(), CRectangulo(0, 0, 800, 600));
    EXPECT_EQ(p->GetEquipo(), &equipo);
    EXPECT_EQ(p->GetData(), 0u) << "the handed-on value starts at 0";
    EXPECT_EQ(GuionPantallas().mostradas, 1);
    ASSERT_EQ(GuionPantallas().visitas.size(), 1u);
    EXPECT_EQ(GuionPantallas().visitas[0].valor, 41);
    EXPECT_EQ(GuionPantallas().visitas[0].equipo, &equipo);
    delete p;

    // Init answering 0: deleted unseen.
    GuionPantallas().initFalla = true;
    EXPECT_EQ(CrearPantalla(&Ventana(), 927, &equipo, 0), nullptr);
    EXPECT_EQ(GuionPantallas().mostradas, 1);
    EXPECT_EQ(GuionPantallas().destruidas, 2);
}

// The walks' record of the windows shown: a screen notes its id when shown and again when it goes, a
// message box over it "mensaje"; a screen whose Init fails is never shown and notes nothing, and
// without the switch nothing is written.
TEST_F(Fabrica, RegistroDeVentanasDeLosPaseos)
{
    PantallasPrueba<927>();
    const std::string ruta = Real("pantallas.txt");
    setenv("KLB_PASEO_PANTALLAS", ruta.c_str(), 1);
    CEquipo equipo;
    CKlbGFXDialog* p = CrearPantalla(&Ventana(), 927, &equipo, 0);
    ASSERT_NE(p, nullptr);
    p->Show();  // a second show notes nothing more
    auto* aviso = new CVentanaMensaje();
    ASSERT_TRUE(aviso->Crear("", "texto", 0, 0, 0));
    aviso->Show();
    delete aviso;
    GuionPantallas().initFalla = true;
    EXPECT_EQ(CrearPantalla(&Ventana(), 927, &equipo, 0), nullptr);
    delete p;
    EXPECT_EQ(Contenido("pantallas.txt"), "+927\n+mensaje\n-mensaje\n-927\n");

    unsetenv("KLB_PASEO_PANTALLAS");
    std::filesystem::remove(ruta);
    GuionPantallas().initFalla = false;
    delete CrearPantalla(&Ventana(), 927, &equipo, 0);
    EXPECT_FALSE(std::filesystem::exists(ruta));
}

TEST_F(Fabrica, ExcepcionesAlCrear)
{
    PantallasPrueba<921>();
    struct Caso {
        int codigo;
        bool pasa;  // thrown on by the factory
    };
    const Caso casos[] = {{kFlujoOnlineEvento, true},    {kFlujoOnlineDesconexion, true},
                          {kFlujoOnlineRepetir, false},  {kResultadoContinuar, false},
                          {kFlujoMenuInicio, false},     {kFlujoSalir, false},
                          {CGFXException::kSinMemoria, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const int destruidas = GuionPantallas().destruidas;
        GuionPantallas().alIniciar = [&] { throw CGFXException(c.codigo, "texto"); };
        if (c.pasa) {
            try {
                CrearPantalla(&Ventana(), 921, nullptr, 0);
                ADD_FAILURE() << "not thrown on";
            } catch (const CGFXException& e) {
                EXPECT_EQ(e.GetCode(), c.codigo);
                EXPECT_STREQ(e.GetText(), "") << "thrown again with an empty text";
            }
        } else {
            EXPECT_EQ(CrearPantalla(&Ventana(), 921, nullptr, 0), nullptr);
        }
        EXPECT_EQ(GuionPantallas().destruidas, destruidas + 1) << "the screen is deleted";
    }
    EXPECT_EQ(GuionPantallas().mostradas, 0);
}

TEST_F(Fabrica, ModoEntrenadorYValoresTraspasados)
{
    Ventana();
    PantallasPrueba<911, 929>();
    auto crear = [&](int id, CEquipo* equipo = nullptr, int valor = 0) {
        CKlbGFXDialog* p = CrearPantalla(&Ventana(), id, equipo, valor);
        const int hecha = p ? p->GetIdPantalla() : 0;
        delete p;
        return hecha;
    };
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    EXPECT_EQ(crear(929), 929) << "without option 24, the cash screen";
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    EXPECT_EQ(crear(929), 911) << "with option 24, the hub";
    for (int id : {929, 934, 944, 956, 1003, 957, 965, 960, 931})
        EXPECT_EQ(FabricaPantallas::IdEfectivo(id), 911) << id;
    for (int id : {900, 927, 928, 955})
        EXPECT_EQ(FabricaPantallas::IdEfectivo(id), id) << id;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    EXPECT_EQ(FabricaPantallas::IdEfectivo(934), 934);

    // 968 and 969 with a team get its competition and group; 993 gets 993.
    CEquipo equipo;
    equipo.m_nId = 17;
    equipo.m_nCompeticion = 1003;
    const int esperado = static_cast<int>(1003u << 16);  // no such competition in the list: group 0
    EXPECT_EQ(FabricaPantallas::ValorEfectivo(968, &equipo, 5), esperado);
    EXPECT_EQ(FabricaPantallas::ValorEfectivo(969, &equipo, 5), esperado);
    EXPECT_EQ(FabricaPantallas::ValorEfectivo(968, nullptr, 5), 5);
    EXPECT_EQ(FabricaPantallas::ValorEfectivo(993, &equipo, 5), 993);
    EXPECT_EQ(FabricaPantallas::ValorEfectivo(927, &equipo, 5), 5);
}

TEST(ReglaDeCaptura, CodigosQueConservanSuSentido)
{
    const std::pair<int, int> casos[] = {{915, 915},     {5001, 5001},   {5002, 5002},   {5003, 5003},
                                         {900, 20030},   {5000, 20030},  {5004, 20030},  {20027, 20030},
                                         {20030, 20030}, {0, 20030},     {-65534, 20030}, {921, 20030}};
    for (auto [codigo, esperado] : casos)
        EXPECT_EQ(CodigoCapturado(codigo), esperado) << codigo;
}

}  // namespace
