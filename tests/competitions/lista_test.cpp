// The competition list: lookups, the saved form of the list, descriptor queries, update files and
// a new game's competitions.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "competitions/actualizacion.h"
#include "competitions/competicionstub.h"
#include "competitions/descriptor.h"
#include "competitions/fabrica.h"
#include "competitions/premios.h"
#include "comun/enlace_competiciones_juego.h"
#include "comun/sin_creadores.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "prueba_comun.h"

namespace {

std::vector<uint8_t> LeerBytes(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void EscribirBytes(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes)
{
    std::ofstream f(ruta, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class ListaCompeticiones : public PruebaConContexto {
protected:
    CCompeticionPrueba* Anadir(int32_t id, uint8_t nivel = 0, uint8_t liga = 1)
    {
        auto* p = new CCompeticionPrueba(id, CDescriptorCompeticion(8, 16, 22, liga, 0, nivel));
        Lista().m_aCompeticiones.Anadir(p);
        return p;
    }
    // Saves the list into a file of the game folder and answers its bytes.
    std::vector<uint8_t> Guardar(const char* nombre)
    {
        CNXWriteBinaryFile f;
        EXPECT_TRUE(f.Open(nombre));
        EXPECT_TRUE(Lista().Guardar(f));
        EXPECT_TRUE(f.Close());
        return LeerBytes(m_carpeta / nombre);
    }
};

TEST_F(ListaCompeticiones, BuscaPorIdYPorPosicion)
{
    Anadir(1001);
    Anadir(1000);
    Anadir(1003);
    Lista().m_aCargadas.SetSize(3);
    Lista().m_aCargadas[1] = 1;
    const struct {
        int32_t valor;
        int esperado;  // list position of the answer, -1 null
    } getCompeticion[] = {{0, 0}, {2, 2}, {3, -1}, {5, -1}, {999, -1}, {-1, -1}, {1003, 2}, {1000, 1}, {1026, -1},
                          {0xFFFF, -1}};
    for (const auto& c : getCompeticion) {
        CCompeticion* p = Lista().GetCompeticion(c.valor);
        EXPECT_EQ(p, c.esperado < 0 ? nullptr : Lista().m_aCompeticiones[c.esperado]) << "GetCompeticion " << c.valor;
    }
    // Buscar: every value from the count up is an id; a negative position is nothing.
    EXPECT_EQ(Lista().Buscar(0), Lista().m_aCompeticiones[0]);
    EXPECT_EQ(Lista().Buscar(-1), nullptr);
    EXPECT_EQ(Lista().Buscar(5), nullptr);
    EXPECT_EQ(Lista().Buscar(1000), Lista().m_aCompeticiones[1]);
    EXPECT_EQ(Lista().Buscar(0xFFFF), nullptr);
    EXPECT_EQ(Lista().BuscarId(1003), 2);
    EXPECT_EQ(Lista().BuscarId(1004), -1);
    EXPECT_TRUE(Lista().Existe(1001));
    EXPECT_FALSE(Lista().Existe(0)) << "a position never matches";
    EXPECT_EQ(Lista().EstaCargada(1000), 1);
    EXPECT_EQ(Lista().EstaCargada(1), 1);
    EXPECT_EQ(Lista().EstaCargada(1001), 0);
    EXPECT_EQ(Lista().EstaCargada(1026), 0) << "an id not in the list";
    EXPECT_EQ(Lista().EstaCargada(7), 0);
}

TEST_F(ListaCompeticiones, IdsPorTipoOrdenadosPorNivel)
{
    // Levels [2, 1, 0, 3, 1] become [1, 2, 0, 1, 3]: a level-0 entry never moves.
    Anadir(1001, 2);
    Anadir(1000, 1);
    Anadir(1009, 0);
    Anadir(1006, 3);
    Anadir(1003, 1);
    Anadir(3000, 1, 0);  // a cup: does not match a league pattern
    CLista<int32_t> ids;
    ids.Anadir(42);
    const CFiltroCompeticion ligas(8, 16, 0xFFFF, 1, 0, 0);
    ASSERT_EQ(Lista().GetIdsPorTipo(ids, ligas), 5);
    const std::vector<int32_t> esperado = {1000, 1001, 1009, 1003, 1006};
    EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.end()), esperado);
    // A pattern that matches nothing empties the caller's list.
    EXPECT_EQ(Lista().GetIdsPorTipo(ids, CFiltroCompeticion(2, 4, 3, 1, 0, 0)), 0);
    EXPECT_EQ(ids.GetNum(), 0);
}

TEST(FiltroCompeticion, ReglasDeCoincidencia)
{
    const CDescriptorCompeticion liga(8, 16, 22, 1, 0, 1), copaEuropa(8, 0xFFFF, 0xFFFF, 0, 1, 1),
        inter(10, 0xFFFF, 0xFFFF, 0, 0, 0), argentina(2, 4, 3, 1, 0, 1), raiz, copaNacional(8, 16, 22, 0, 1, 0),
        sinPais(8, 16, 0, 1, 0, 1);
    const struct {
        CFiltroCompeticion filtro;
        const CDescriptorCompeticion& d;
        bool coincide;
    } casos[] = {
        {{8, 16, 22, 1, 0, 9}, liga, true},              // the level takes no part
        {{8, 16, 0xFFFF, 1, 0, 0}, liga, true},          // any non-zero country
        {{8, 16, 30, 1, 0, 0}, liga, false},             // another country
        {{8, 16, 22, 0, 0, 0}, liga, false},             // league byte differs
        {{0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0}, liga, true}, // any non-zero area and region
        {{0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0}, raiz, false},
        {{8, 0xFFFF, 0xFFFF, 0, 1, 0}, copaEuropa, true},
        {{2, 0xFFFF, 0xFFFF, 0, 0, 0}, inter, true},     // area 10 holds bit 2
        {{8, 0xFFFF, 0xFFFF, 0, 0, 0}, inter, true},
        {{10, 0xFFFF, 0xFFFF, 0, 0, 0}, copaEuropa, false},  // all pattern bits needed
        {{8, 16, 0xFFFF, 1, 0, 0}, argentina, false},
        {{2, 4, 3, 1, 0, 0}, argentina, true},
        // Every knock-out competition: the international cups too, whose country word 0xFFFF counts
        // as a country; the level byte never changes the answer.
        {{0xFFFF, 0xFFFF, 0xFFFF, 0, 1, 0}, copaEuropa, true},
        {{0xFFFF, 0xFFFF, 0xFFFF, 0, 1, 0}, copaNacional, true},
        {{0xFFFF, 0xFFFF, 0xFFFF, 0, 1, 200}, copaEuropa, true},
        {{0xFFFF, 0xFFFF, 0xFFFF, 0, 1, 0}, liga, false},
        {{0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0}, copaEuropa, false},
        {{0xFFFF, 0xFFFF, 22, 0, 1, 0}, copaEuropa, false},      // a country asks for that country
        {{0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0}, sinPais, false},     // country word 0: no country
        {{8, 0xFFFF, 0xFFFF, 1, 0, 0}, liga, true},              // the European leagues
    };
    for (size_t i = 0; i < sizeof casos / sizeof casos[0]; ++i)
        EXPECT_EQ(casos[i].filtro.Coincide(casos[i].d), casos[i].coincide) << "case " << i;
}

TEST_F(ListaCompeticiones, GuardaYCargaComoUnaLista)
{
    // Leagues of inactive countries are stubs; the awards have a record of their own.
    ASSERT_TRUE(AnadirPorIds({1003, 1007, 7000}));
    auto* stub = dynamic_cast<CCompeticionStub*>(Lista().GetCompeticion(1003));
    ASSERT_NE(stub, nullptr);
    for (uint16_t t : {302, 303, 305})
        stub->GetEquipos().Anadir(t);
    stub->GetLista2().Anadir(9);
    auto* premios = dynamic_cast<CPremios*>(Lista().GetCompeticion(7000));
    ASSERT_NE(premios, nullptr);
    premios->m_bFinalesLiga = 1;
    premios->m_bReservado = 1;

    const std::vector<uint8_t> primero = Guardar("lista1.dat");
    // count, then per competition its id and record: 3 + stub 1003 (6 + 8 + 2 + 4) + stub 1007 (12)
    // + awards (18).
    ASSERT_EQ(primero.size(), 4u + (4 + 20) + (4 + 12) + (4 + 18));
    EXPECT_EQ(primero[0], 3);
    EXPECT_EQ(primero[4] | (primero[5] << 8), 1003);

    CNXReadBinaryFile lector;
    ASSERT_TRUE(lector.OpenEx("lista1.dat"));
    ASSERT_TRUE(Lista().Cargar(lector));
    EXPECT_EQ(lector.GetPosition(), lector.GetSize());
    ASSERT_EQ(Lista().GetNum(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Lista().EstaCargada(i), 1);
    auto* cargado = dynamic_cast<CCompeticionStub*>(Lista().GetCompeticion(1003));
    ASSERT_NE(cargado, nullptr);
    EXPECT_EQ(cargado->GetNumEquipos(), 3);
    EXPECT_EQ(cargado->GetEquipo(2), 305);
    EXPECT_EQ(dynamic_cast<CPremios*>(Lista().GetCompeticion(7000))->m_bReservado, 1);
    // Saving what was loaded gives the same bytes.
    EXPECT_EQ(Guardar("lista2.dat"), primero);

    // A list of no competitions: count 0, and loading it gives an empty list and true.
    Lista().BorrarTodas();
    const std::vector<uint8_t> vacia = Guardar("vacia.dat");
    EXPECT_EQ(vacia, std::vector<uint8_t>(4, 0));
    Anadir(1000);
    CNXReadBinaryFile lectorVacia;
    ASSERT_TRUE(lectorVacia.OpenMemory(vacia.data(), static_cast<int32_t>(vacia.size())));
    EXPECT_TRUE(Lista().Cargar(lectorVacia));
    EXPECT_EQ(Lista().GetNum(), 0);
}

TEST_F(ListaCompeticiones, CargaFallidaRestauraElFlujo)
{
    ASSERT_TRUE(AnadirPorIds({1003, 1000}));
    const std::vector<uint8_t> bien = Guardar("lista.dat");
    const size_t inicioSegundo = 4 + 4 + 12 + 4;  // where the second competition's record starts

    // A wrong tag in the second record: its reader moves the stream back to the record's start.
    std::vector<uint8_t> malaEtiqueta = bien;
    malaEtiqueta[inicioSegundo + 4] = 'X';
    CNXReadBinaryFile lector;
    ASSERT_TRUE(lector.OpenMemory(malaEtiqueta.data(), static_cast<int32_t>(malaEtiqueta.size())));
    EXPECT_FALSE(Lista().Cargar(lector));
    EXPECT_EQ(lector.GetPosition(), static_cast<int32_t>(inicioSegundo));
    EXPECT_EQ(Lista().EstaCargada(0), 1);
    EXPECT_EQ(Lista().EstaCargada(1), 0);

    // Short reads: false, never a read past the data. Every length through the count, the first
    // record, the second id and the start of the second record, and through its last bytes; in
    // between (the league's calendar, whose own reader has its tests) every 61st length, since
    // each read goes through the whole prefix again.
    for (size_t largo = 0; largo < bien.size(); ++largo) {
        const bool borde = largo < inicioSegundo + 64 || largo + 64 >= bien.size();
        if (!borde && largo % 61 != 0)
            continue;
        CNXReadBinaryFile corto;
        ASSERT_TRUE(corto.OpenMemory(bien.data(), static_cast<int32_t>(largo)));
        EXPECT_FALSE(Lista().Cargar(corto)) << "length " << largo;
    }
    // An id the factory does not know, and counts that the data cannot hold.
    std::vector<uint8_t> idDesconocido = bien;
    idDesconocido[4] = 0xD0, idDesconocido[5] = 0x07;  // 2000
    CNXReadBinaryFile desconocido;
    ASSERT_TRUE(desconocido.OpenMemory(idDesconocido.data(), static_cast<int32_t>(idDesconocido.size())));
    EXPECT_FALSE(Lista().Cargar(desconocido));
    for (int32_t cuenta : {-1, 1000000, 0x7FFFFFFF}) {
        std::vector<uint8_t> mala = bien;
        for (int b = 0; b < 4; ++b)
            mala[static_cast<size_t>(b)] = static_cast<uint8_t>(static_cast<uint32_t>(cuenta) >> (8 * b));
        CNXReadBinaryFile l;
        ASSERT_TRUE(l.OpenMemory(mala.data(), static_cast<int32_t>(mala.size())));
        EXPECT_FALSE(Lista().Cargar(l)) << cuenta;
        EXPECT_EQ(l.GetPosition(), 0) << "a refused count moves the stream back";
        EXPECT_EQ(Lista().GetNum(), 0);
    }
}

// The search by id of the database records answers as a walk through the list would (the first
// competition with that id, or none) after every change the list goes through, and it finds a
// competition of a list it has seen without asking the other competitions their ids.
TEST_F(ListaCompeticiones, BusquedaPorIdComoLaDeLaLista)
{
    static int s_nPreguntas;
    const CEnlaceCompeticionesJuego enlaceJuego;
    EnlaceCompeticiones().m_pId = [](const CCompeticion* c) {
        ++s_nPreguntas;
        return static_cast<uint32_t>(c->GetId());
    };

    ASSERT_TRUE(AnadirPorIds({1003, 1007, 7000, 1000}));
    const std::vector<uint8_t> guardada = Guardar("busqueda.dat");
    auto QuitarEn = [this](int p) {
        delete Lista().m_aCompeticiones[p];
        Lista().m_aCompeticiones.RemoveAt(p);
    };
    auto CargarDe = [this](const std::vector<uint8_t>& bytes, size_t largo) {
        CNXReadBinaryFile lector;
        EXPECT_TRUE(lector.OpenMemory(bytes.data(), static_cast<int32_t>(largo)));
        return Lista().Cargar(lector);
    };
    const struct {
        const char* cambio;
        std::function<void()> hacer;
    } pasos[] = {
        {"four added by id", [] {}},
        {"one more added by id", [this] { ASSERT_TRUE(Lista().AnadirPorId(1026)); }},
        {"one added by hand", [this] { Anadir(1012); }},
        {"an id already in the list added after it", [this] { Anadir(1007); }},
        {"an id far beyond the others, twice", [this] { Anadir(70000); Anadir(1001); Anadir(70000); }},
        {"the first of two equal ids taken out", [&] { QuitarEn(1); }},
        {"the first one taken out", [&] { QuitarEn(0); }},
        {"one replaced in its place by another id", [this] {
             delete Lista().m_aCompeticiones[2];
             Lista().m_aCompeticiones[2] = new CCompeticionPrueba(1005);
         }},
        {"the last one taken out", [&] { QuitarEn(Lista().GetNum() - 1); }},
        {"a saved game loaded over it", [&] { ASSERT_TRUE(CargarDe(guardada, guardada.size())); }},
        {"an id already there and the largest id added by hand", [this] { Anadir(1000); Anadir(0x7FFFFFFF); }},
        {"a saved game loaded again", [&] { ASSERT_TRUE(CargarDe(guardada, guardada.size())); }},
        {"a saved game cut short loaded", [&] { EXPECT_FALSE(CargarDe(guardada, guardada.size() - 3)); }},
        {"emptied", [this] { Lista().BorrarTodas(); }},
        {"filled again by hand", [this] { Anadir(3000); Anadir(2999); }},
    };
    std::vector<uint32_t> antes;  // the ids of the list before the change, asked for first
    for (const auto& paso : pasos) {
        paso.hacer();
        std::vector<uint32_t> ids = antes;
        ids.insert(ids.end(), {0, 1, 999, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1012, 1026, 2998,
                               2999, 3000, 3001, 6999, 7000, 7001, 69999, 70000, 70001, 0xFFFF, 0x7FFFFFFE,
                               0x7FFFFFFF, 0x80000000, 0xFFFFFFFF});
        antes.clear();
        for (const CCompeticion* c : Lista().m_aCompeticiones)
            antes.push_back(static_cast<uint32_t>(c->GetId()));
        ids.insert(ids.end(), antes.begin(), antes.end());
        for (uint32_t id : ids) {
            const int p = Lista().BuscarId(static_cast<int32_t>(id));
            EXPECT_EQ(BuscarCompeticionPorId(id), p < 0 ? nullptr : Lista().m_aCompeticiones[p])
                << paso.cambio << ": id " << id;
        }
        // Once the list has been seen, one id asked: that of the competition found.
        for (CCompeticion* c : Lista().m_aCompeticiones) {
            const uint32_t id = static_cast<uint32_t>(c->GetId());
            BuscarCompeticionPorId(id);
            s_nPreguntas = 0;
            BuscarCompeticionPorId(id);
            EXPECT_EQ(s_nPreguntas, 1) << paso.cambio << ": id " << id;
        }
    }
}

// A competition that reads an update file in its saved format ("PRUEB%03u"), as every real class does.
class CCompeticionActualizable : public CCompeticionStub {
public:
    explicit CCompeticionActualizable(int32_t id) : CCompeticionStub(id) {}
    bool LeerActualizacion() override { return ::LeerActualizacion(*this, "PRUEB", 0); }
};

TEST_F(ListaCompeticiones, FicheroDeActualizacionLeidoUnaVezYBorradoSoloSiSeLee)
{
    char ruta[64];
    ASSERT_TRUE(RutaActualizacion("PRUEB", 0, ruta, sizeof ruta));
    EXPECT_STREQ(ruta, "C:actliga\\PRUEB000.CPT");
    ASSERT_TRUE(RutaActualizacion("FRAN1", 7, ruta, sizeof ruta));
    EXPECT_STREQ(ruta, "C:actliga\\FRAN1007.CPT");
    EXPECT_FALSE(RutaActualizacion("FRAN1", 7, ruta, 10)) << "a name that does not fit";
    EXPECT_STREQ(ruta, "");

    const std::filesystem::path fichero = m_carpeta / "actliga" / "PRUEB000.CPT";
    // A good file: read into the competition, then deleted.
    {
        CCompeticionActualizable origen(1000);
        origen.GetEquipos().Anadir(23);
        origen.GetEquipos().Anadir(15);
        ASSERT_TRUE(EscribirActualizacion(origen, "PRUEB", 0));
        ASSERT_TRUE(std::filesystem::exists(fichero));
    }
    auto* comp = new CCompeticionActualizable(1000);
    Lista().m_aCompeticiones.Anadir(comp);
    EXPECT_TRUE(Lista().CargarTodas());
    EXPECT_EQ(Lista().EstaCargada(0), 1);
    EXPECT_EQ(comp->GetNumEquipos(), 2);
    EXPECT_FALSE(std::filesystem::exists(fichero));
    // No file: nothing read, true.
    EXPECT_TRUE(Lista().CargarTodas());
    EXPECT_EQ(comp->GetNumEquipos(), 2);

    // A corrupt file is kept and the competition counts as not loaded.
    EscribirBytes(fichero, {'C', 'S', 'T', 'U', 'X', 0x1A, 0, 0});
    EXPECT_TRUE(Lista().CargarTodas());
    EXPECT_EQ(Lista().EstaCargada(0), 0);
    EXPECT_TRUE(std::filesystem::exists(fichero));
    // A short file likewise.
    EscribirBytes(fichero, {'C', 'S', 'T', 'U', 'B', 0x1A, 5, 0, 1});
    EXPECT_TRUE(Lista().CargarTodas());
    EXPECT_EQ(Lista().EstaCargada(0), 0);
    EXPECT_TRUE(std::filesystem::exists(fichero));
}

CCompeticion* CrearActualizable3000()
{
    return new CCompeticionActualizable(3000);
}

TEST_F(ListaCompeticiones, PartidaNuevaLeeLosFicherosUnaVez)
{
    {
        CCompeticionActualizable origen(3000);
        origen.GetEquipos().Anadir(77);
        ASSERT_TRUE(EscribirActualizacion(origen, "PRUEB", 0));
    }
    {
        const CConCreador actualizable(3000, &CrearActualizable3000);
        Lista().CrearCompeticionesPartida();
    }
    CCompeticion* p = Lista().GetCompeticion(3000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetNumEquipos(), 1);
    EXPECT_EQ(Lista().EstaCargada(3000), 1);
    EXPECT_FALSE(std::filesystem::exists(m_carpeta / "actliga" / "PRUEB000.CPT"));
}

// The ids of a new game, with the classes the game has now (league stubs, the awards).
TEST_F(ListaCompeticiones, IdsDeUnaPartidaNueva)
{
    auto ids = [&] {
        std::vector<int32_t> v;
        for (CCompeticion* p : Lista().m_aCompeticiones)
            v.push_back(p->GetId());
        return v;
    };
    const std::vector<int32_t> ligas = {1001, 1000, 1002, 1026, 1008, 1007, 1009, 1003, 1006, 1004, 1005, 1011, 1010, 1013,
                                        1012, 1016, 1017, 1014, 1015, 5004, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025};
    std::vector<int32_t> esperado = ligas;
    // The cups of the single-country game that are part of it, in their order: the four European
    // club cups and the Intercontinental cup are in every game.
    for (int32_t id : {3000, 4000, 5002, 5000, 5001, 5003, 6001, 7000})
        esperado.push_back(id);
    // Then the pre-season friendlies and the summer tournaments in the game, in their own order.
    for (int32_t id : {8000, 8002, 8001, 8003, 8004, 8005, 8006, 8007, 8008, 8010, 8009, 8012, 8011})
        if (FabricaCompeticiones::Buscar(id)->m_pfnCrear)
            esperado.push_back(id);
    Lista().CrearCompeticionesPartida();
    EXPECT_EQ(ids(), esperado);

    // With option 6 only the leagues and the South American club cup.
    Lista().BorrarTodas();
    SetOpcion(6, true);
    Lista().CrearCompeticionesPartida();
    EXPECT_EQ(ids(), ligas);
    EXPECT_EQ(Lista().m_aCargadas.GetNum(), Lista().GetNum());
}

TEST_F(ListaCompeticiones, ConsultasDeCopasEuropeasYListables)
{
    auto* copa = new CCompeticionPrueba(5002, CDescriptorCompeticion(8, 0xFFFF, 0xFFFF, 0, 1, 1));
    copa->m_equipos = {5, 6};
    auto* inter = new CCompeticionPrueba(6001, CDescriptorCompeticion(10, 0xFFFF, 0xFFFF, 0, 1, 0));
    inter->m_equipos = {7};
    Lista().m_aCompeticiones.Anadir(copa);
    Lista().m_aCompeticiones.Anadir(inter);
    Anadir(1001, 2);
    Anadir(1000, 1);
    auto* francia2 = new CCompeticionPrueba(1011, CDescriptorCompeticion(8, 16, 24, 1, 0, 2));
    Lista().m_aCompeticiones.Anadir(francia2);
    Lista().m_aCargadas.SetSize(Lista().GetNum());

    EXPECT_TRUE(Lista().JuegaCopaEuropea(5));
    EXPECT_FALSE(Lista().JuegaCopaEuropea(7)) << "the intercontinental cup is not a European cup";
    EXPECT_FALSE(Lista().CopasEuropeasCargadas());
    Lista().m_aCargadas[0] = 1;
    EXPECT_TRUE(Lista().CopasEuropeasCargadas());

    EXPECT_TRUE(Lista().TieneMasEquipos(1000, 0));
    EXPECT_FALSE(Lista().TieneMasEquipos(1000, 1));
    EXPECT_FALSE(Lista().TieneMasEquipos(1000, -1));
    EXPECT_FALSE(Lista().TieneMasEquipos(1002, 0));
    EXPECT_TRUE(Lista().EsListable(1000, 0));
    EXPECT_FALSE(Lista().EsListable(1001, 0)) << "a Spanish league of level 2";
    EXPECT_TRUE(Lista().EsListable(1011, 0)) << "the French second division";
    EXPECT_TRUE(Lista().EsListable(5002, 0)) << "a cup";

    CNXDate fecha(1, 9, 2000);
    EXPECT_TRUE(Lista().HayPartidoEnFecha(fecha, 6));
    EXPECT_FALSE(Lista().HayPartidoEnFecha(fecha, 99));
}

}  // namespace
