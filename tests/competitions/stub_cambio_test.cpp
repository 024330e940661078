// The league stubs of inactive countries: their classes and fixed rosters, their records, and the
// season change with its ranking, exchange of clubs and qualifiers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "competitions/clasificadosporpais.h"
#include "competitions/competicionstubgrupos.h"
#include "competitions/fabrica.h"
#include "flujos_prueba.h"
#include "platform/win/crt.h"
#include "prueba_comun.h"

namespace {

std::vector<uint16_t> IdsCambio(const CListaIds& l)
{
    return std::vector<uint16_t>(l.begin(), l.end());
}

std::vector<uint16_t> Ordenados(std::vector<uint16_t> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// The champions' cup as the stubs see it: its champion and its qualifier lists.
class CCopaEuropaPrueba : public CCompeticionPrueba, public CConClasificados {
public:
    CCopaEuropaPrueba() : CCompeticionPrueba(5002) {}
    CClasificadosPorPais* GetClasificadosPorPais() override { return &m_clasificados; }
    CClasificadosPorPais m_clasificados;
};

// The South American club cup: keeps the list it is given.
class CLibertadoresPrueba : public CCompeticionPrueba, public CConArgentinos {
public:
    CLibertadoresPrueba() : CCompeticionPrueba(5004) {}
    void PonerArgentinos(const CListaIds& lista) override { m_argentinos = IdsCambio(lista); }
    std::vector<uint16_t> m_argentinos;
};

class StubCambio : public PruebaConContexto {
protected:
    // A stub of that id from the factory, started up, in the list.
    CCompeticionStub* Stub(int32_t id)
    {
        CCompeticionStub* p = CCompeticionStub::Crear(id);
        EXPECT_NE(p, nullptr) << id;
        EXPECT_TRUE(p->EstaLista());
        Lista().m_aCompeticiones.Anadir(p);
        return p;
    }
    // Squad averages far enough apart (25) that the draw of 0..19 added to each cannot change the
    // order: the clubs of the list rank in the list's order.
    void FuerzaEnOrden(const std::vector<uint16_t>& equipos)
    {
        int32_t media = 5000;
        for (uint16_t e : equipos) {
            m_equipos.Anadir(e).media = media;
            media -= 25;
        }
    }
    CFuenteEquiposPrueba m_equipos;
};

TEST_F(StubCambio, ClasesYPlantillasIniciales)
{
    const struct {
        int32_t id;
        int grupos;
        int participantes;
        std::vector<int> tamGrupos;
    } casos[] = {
        {1000, 1, 20, {20}},  {1001, 1, 22, {22}}, {1002, 4, 20, {20, 20, 20, 20}}, {1003, 1, 20, {20}},
        {1004, 1, 24, {24}},  {1005, 1, 24, {24}}, {1006, 1, 24, {24}},             {1007, 1, 18, {18}},
        {1008, 1, 20, {20}},  {1009, 2, 18, {18, 18}}, {1010, 1, 18, {18}},         {1011, 1, 20, {20}},
        {1012, 1, 18, {18}},  {1013, 1, 18, {18}}, {1014, 1, 20, {20}},             {1015, 2, 34, {16, 18}},
        {1016, 1, 19, {19}},  {1017, 1, 18, {18}}, {1018, 1, 18, {18}},             {1019, 1, 18, {18}},
        {1020, 1, 12, {12}},  {1021, 1, 10, {10}}, {1022, 1, 18, {18}},             {1023, 1, 18, {18}},
        {1024, 1, 18, {18}},  {1025, 1, 18, {18}},
        {1026, 17, 0, {20, 20, 19, 20, 20, 20, 20, 20, 20, 20, 20, 20, 22, 20, 20, 21, 20}},
    };
    std::vector<uint16_t> todos;
    for (const auto& c : casos) {
        const int32_t id = c.id;
        CCompeticion* pFabrica = CrearCompeticion(&id);
        // Spain's divisions are played with their own classes in a Spanish game.
        if (id != 1000 && id != 1001 && id != 1002 && id != 1026) {
            EXPECT_NE(dynamic_cast<CCompeticionStub*>(pFabrica), nullptr) << id;
        }
        delete pFabrica;
        CCompeticionStub* p = CCompeticionStub::Crear(id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetNumGrupos(), c.grupos) << id;
        EXPECT_EQ(p->GetEquipoGrupo(0, 0), 0) << "empty until started: " << id;
        EXPECT_TRUE(p->EstaLista());
        EXPECT_TRUE(p->EstaLista()) << "a second start-up does not double the rosters";
        EXPECT_EQ(p->GetNumEquipos(), c.participantes) << id;
        for (int g = 0; g < c.grupos; ++g) {
            EXPECT_EQ(p->GetNumEquiposGrupo(g), c.tamGrupos[static_cast<size_t>(g)]) << id << " group " << g;
            for (int i = 0; i < c.tamGrupos[static_cast<size_t>(g)]; ++i) {
                const uint16_t e = p->GetEquipoGrupo(g, i);
                EXPECT_NE(e, 0) << id << " group " << g << " club " << i;
                todos.push_back(e);
            }
            // Zone 1 of the Argentine division indexes its one roster (its zone 2 follows).
            if (id != 1015 || g == 1) {
                EXPECT_EQ(p->GetEquipoGrupo(g, c.tamGrupos[static_cast<size_t>(g)]), 0) << "past the group";
            }
        }
        delete p;
    }
    // Every club of the ten countries' divisions appears once.
    const std::vector<uint16_t> ordenados = Ordenados(todos);
    EXPECT_EQ(std::adjacent_find(ordenados.begin(), ordenados.end()), ordenados.end());
    EXPECT_EQ(todos.size(), 925u);
    EXPECT_EQ(CCompeticionStub::Crear(3000), nullptr) << "no league, no stub";

    CCompeticionStub* liga1 = Stub(1000);
    EXPECT_EQ(IdsCambio(liga1->GetEquipos()), (std::vector<uint16_t>{23, 15, 3, 18, 36, 21, 43, 48, 52, 9, 25, 17, 4, 7, 1,
                                                               129, 2, 5, 11, 8}));
    EXPECT_EQ(IdsCambio(Stub(1001)->GetEquipos()), (std::vector<uint16_t>{20, 19, 68, 41, 86, 31, 55, 12, 37, 67, 14, 157, 13,
                                                                    10, 35, 40, 22, 30, 6, 121, 64, 38}));
}

TEST_F(StubCambio, GruposZonasYNombres)
{
    CCompeticionStub* segundaB = Stub(1002);
    CCompeticionStub* tercera = Stub(1026);
    CCompeticionStub* serieC1 = Stub(1009);
    CCompeticionStub* argentinaB = Stub(1015);
    char b[64];
    // The divisions in groups give no entrant by index; Segunda B and Serie C1 count the first group.
    EXPECT_EQ(segundaB->GetEquipo(0), 0);
    EXPECT_EQ(segundaB->GetNumEquiposGrupo(3), 20);
    EXPECT_EQ(segundaB->GetEquipoGrupo(1, 0), 108);
    EXPECT_EQ(tercera->GetEquipo(0), 0);
    EXPECT_EQ(tercera->GetNumEquiposGrupo(17), 0);
    EXPECT_EQ(serieC1->GetNumEquipos(), 18);
    // The Argentine second division: zone 1 is the first 16 clubs of its one roster, zone 2 the rest.
    EXPECT_EQ(argentinaB->GetEquipoGrupo(1, 0), argentinaB->GetEquipo(16));
    EXPECT_EQ(argentinaB->GetEquipoGrupo(0, 15), argentinaB->GetEquipo(15));
    EXPECT_EQ(argentinaB->GetEquipoGrupo(1, 17), argentinaB->GetEquipo(33));
    EXPECT_EQ(argentinaB->GetEquipoGrupo(1, 18), 0);

    const struct {
        CCompeticionStub* stub;
        int grupo;
        const char* nombre;  // null: no name
    } nombres[] = {
        {segundaB, 0, "2ªB I"},  {segundaB, 1, "2ªB II"},   {segundaB, 3, "2ªB IV"},  {segundaB, 7, "2ªB I"},
        {tercera, 0, "3ª I"},    {tercera, 16, "3ª XVII"},  {tercera, 17, nullptr},   {tercera, -1, nullptr},
        {serieC1, 0, "Serie C1-A"}, {serieC1, 1, "Serie C1-B"}, {serieC1, 5, "Serie C1-B"},
        {argentinaB, 0, "1ªB Int."}, {argentinaB, 1, "1ªB Met."},
    };
    for (const auto& n : nombres) {
        char* r = n.stub->GetNombreGrupo(n.grupo, b, sizeof b);
        if (n.nombre)
            EXPECT_STREQ(r, n.nombre) << n.stub->GetId() << " " << n.grupo;
        else
            EXPECT_EQ(r, nullptr) << n.stub->GetId() << " " << n.grupo;
    }
    // The name goes into the buffer only when it is shorter than the buffer.
    EXPECT_EQ(serieC1->GetNombreGrupo(0, b, 10), nullptr);
    EXPECT_STREQ(serieC1->GetNombreGrupo(0, b, 11), "Serie C1-A");
}

TEST_F(StubCambio, Registros)
{
    // The default roster of 1000: tag, 20 ids, two empty lists: 6 + 42 + 2 + 2 = 52 bytes.
    CCompeticionStub* liga1 = Stub(1000);
    CFlujoMemoria f;
    ASSERT_TRUE(liga1->Guardar(f));
    const std::vector<uint8_t>& bytes = f.Bytes();
    ASSERT_EQ(bytes.size(), 52u);
    EXPECT_EQ(std::memcmp(bytes.data(), "CSTUB\x1A\x14\x00\x17\x00\x0F\x00", 12), 0);
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 6, bytes.end()), (std::vector<uint8_t>{8, 0, 0, 0, 0, 0}));

    // Segunda B: its own tag and twelve lists; Serie C1: the common tag and six lists.
    CFlujoMemoria f2b, fc1, f3;
    ASSERT_TRUE(Stub(1002)->Guardar(f2b));
    EXPECT_EQ(f2b.Bytes().size(), 6u + 4 * 42 + 8 * 2);
    EXPECT_EQ(std::memcmp(f2b.Bytes().data(), "2BTUB\x1A", 6), 0);
    ASSERT_TRUE(Stub(1009)->Guardar(fc1));
    EXPECT_EQ(fc1.Bytes().size(), 6u + 2 * 38 + 4 * 2);
    EXPECT_EQ(std::memcmp(fc1.Bytes().data(), "CSTUB\x1A", 6), 0);
    // Tercera writes nothing; its load reads nothing and starts the rosters again.
    CCompeticionStub* tercera = Stub(1026);
    ASSERT_TRUE(tercera->Guardar(f3));
    EXPECT_TRUE(f3.Bytes().empty());
    std::unique_ptr<CCompeticionStub> otraTercera(CCompeticionStub::Crear(1026));
    CLectorBytes vacio(f3.Bytes());
    EXPECT_TRUE(otraTercera->Cargar(vacio));
    EXPECT_EQ(otraTercera->GetEquipoGrupo(16, 19), tercera->GetEquipoGrupo(16, 19));

    // Round trips keep every group.
    std::unique_ptr<CCompeticionStub> segundaB(CCompeticionStub::Crear(1002));
    CLectorBytes l2b(f2b.Bytes());
    ASSERT_TRUE(segundaB->Cargar(l2b));
    EXPECT_EQ(segundaB->GetEquipoGrupo(3, 19), 72);
    EXPECT_EQ(l2b.GetPosition(), static_cast<int32_t>(f2b.Bytes().size()));
    std::unique_ptr<CCompeticionStub> serieC1(CCompeticionStub::Crear(1009));
    CLectorBytes lc1(fc1.Bytes());
    ASSERT_TRUE(serieC1->Cargar(lc1));
    EXPECT_EQ(serieC1->GetEquipoGrupo(1, 0), 230);

    // A record of the other kind, a wrong tag letter, or any cut: false, stream back at the start.
    CLectorBytes cruzado(fc1.Bytes());
    EXPECT_FALSE(segundaB->Cargar(cruzado));
    EXPECT_EQ(cruzado.GetPosition(), 0);
    std::vector<uint8_t> malo = bytes;
    malo[4] = 'C';
    CLectorBytes lmalo(malo);
    EXPECT_FALSE(liga1->Cargar(lmalo));
    EXPECT_EQ(lmalo.GetPosition(), 0);
    for (size_t largo = 0; largo < f2b.Bytes().size(); largo += 7) {
        CLectorBytes corto(f2b.Bytes(), largo);
        EXPECT_FALSE(segundaB->Cargar(corto)) << largo;
        EXPECT_EQ(corto.GetPosition(), 0) << largo;
    }
    // A write that comes up short anywhere fails the record and moves the stream back.
    for (int32_t cabe = 0; cabe < 52; cabe += 5) {
        CFlujoLimitado limitado(cabe);
        EXPECT_FALSE(liga1->Guardar(limitado)) << cabe;
        EXPECT_EQ(limitado.GetPosition(), 0) << cabe;
    }
}

TEST_F(StubCambio, LigaQueBajaSubeYClasifica)
{
    CCompeticionStub* liga1 = Stub(1000);
    CCompeticionStub* liga2 = Stub(1001);
    auto* copa = new CCopaEuropaPrueba();
    Lista().m_aCompeticiones.Anadir(copa);
    // Strength in the reverse of the roster order: the ranking turns the roster round.
    std::vector<uint16_t> inverso = IdsCambio(liga1->GetEquipos());
    std::reverse(inverso.begin(), inverso.end());
    FuerzaEnOrden(inverso);
    const std::vector<uint16_t> segunda = IdsCambio(liga2->GetEquipos());

    // Only the pass with the flag changes anything.
    void* traspaso = nullptr;
    EXPECT_TRUE(liga1->CambioTemporada(0, false, &traspaso));
    EXPECT_EQ(IdsCambio(liga1->GetEquipos()).front(), 23);
    klb_srand(7);
    EXPECT_TRUE(liga1->CambioTemporada(0, true, &traspaso));
    EXPECT_EQ(traspaso, nullptr);

    // The 16 strongest stay, the first four of the second division come up in reverse order.
    std::vector<uint16_t> esperada(inverso.begin(), inverso.begin() + 16);
    for (int j = 3; j >= 0; --j)
        esperada.push_back(segunda[static_cast<size_t>(j)]);
    EXPECT_EQ(IdsCambio(liga1->GetEquipos()), esperada);
    std::vector<uint16_t> esperadaSegunda(inverso.begin() + 16, inverso.end());
    esperadaSegunda.insert(esperadaSegunda.end(), segunda.begin() + 4, segunda.end());
    EXPECT_EQ(IdsCambio(liga2->GetEquipos()), esperadaSegunda);

    // Spain's qualifiers: the first nine, shuffled.
    const CListaIds* clasificados = copa->m_clasificados.GetLista(22);
    ASSERT_EQ(clasificados->GetNum(), 9);
    EXPECT_EQ(Ordenados(IdsCambio(*clasificados)), Ordenados(std::vector<uint16_t>(esperada.begin(), esperada.begin() + 9)));
    EXPECT_EQ(copa->m_clasificados.GetClasificado(30, 0), 303) << "other countries keep their lists";
}

TEST_F(StubCambio, ElCampeonDeEuropaNoDesciende)
{
    CCompeticionStub* liga1 = Stub(1000);
    CCompeticionStub* liga2 = Stub(1001);
    auto* copa = new CCopaEuropaPrueba();
    Lista().m_aCompeticiones.Anadir(copa);
    const std::vector<uint16_t> r = IdsCambio(liga1->GetEquipos());
    const std::vector<uint16_t> l = IdsCambio(liga2->GetEquipos());
    FuerzaEnOrden(r);
    copa->m_nCampeon = r[18];  // ranked in the relegation places
    liga1->CambioTemporada(0, true, nullptr);
    // He heads the division; the club just above the relegation places goes down instead.
    std::vector<uint16_t> esperada = r;
    esperada[0] = r[18];
    esperada[15] = r[0];
    esperada[16] = l[3];
    esperada[17] = l[2];
    esperada[18] = l[1];
    esperada[19] = l[0];
    EXPECT_EQ(IdsCambio(liga1->GetEquipos()), esperada);
    EXPECT_EQ(std::vector<uint16_t>(liga2->GetEquipos().begin(), liga2->GetEquipos().begin() + 4),
              (std::vector<uint16_t>{r[16], r[17], r[15], r[19]}));
    EXPECT_EQ(liga2->GetNumEquipos(), 22);
}

TEST_F(StubCambio, EscociaConDosDescensosYAlemaniaConOnceClasificados)
{
    CCompeticionStub* escocia1 = Stub(1020);
    CCompeticionStub* escocia2 = Stub(1021);
    CCompeticionStub* alemania1 = Stub(1012);
    Stub(1013);
    auto* copa = new CCopaEuropaPrueba();
    Lista().m_aCompeticiones.Anadir(copa);
    const std::vector<uint16_t> u = IdsCambio(escocia1->GetEquipos());
    const std::vector<uint16_t> l = IdsCambio(escocia2->GetEquipos());
    ASSERT_EQ(u.size(), 12u);
    FuerzaEnOrden(u);
    FuerzaEnOrden(IdsCambio(alemania1->GetEquipos()));
    escocia1->CambioTemporada(0, true, nullptr);
    alemania1->CambioTemporada(0, true, nullptr);
    // The last two go down and head the second division; its former first two end the first
    // division, the former first in the last place.
    EXPECT_EQ(escocia2->GetEquipos()[0], u[10]);
    EXPECT_EQ(escocia2->GetEquipos()[1], u[11]);
    EXPECT_EQ(escocia1->GetEquipos()[10], l[1]);
    EXPECT_EQ(escocia1->GetEquipos()[11], l[0]);
    EXPECT_EQ(escocia2->GetNumEquipos(), 10);
    EXPECT_EQ(copa->m_clasificados.GetLista(19)->GetNum(), 11);
    EXPECT_EQ(copa->m_clasificados.GetLista(2)->GetNum(), 11);
}

TEST_F(StubCambio, ArgentinaPorPromedios)
{
    CCompeticionStub* primera = Stub(1014);
    CCompeticionStub* segunda = Stub(1015);
    auto* copa = new CCopaEuropaPrueba();
    auto* libertadores = new CLibertadoresPrueba();
    Lista().m_aCompeticiones.Anadir(copa);
    Lista().m_aCompeticiones.Anadir(libertadores);
    // No protection here: the champions' cup holder can go down.
    copa->m_nCampeon = 9046;
    const std::vector<uint16_t> ascienden = {segunda->GetEquipo(0), segunda->GetEquipo(1)};

    primera->OrdenarPorPromedio();
    const std::vector<uint16_t> orden = IdsCambio(primera->GetEquipos());
    EXPECT_EQ(orden[0], 9013) << "(89 + 44) / 76 x 1000 = 1750";
    // 9001 (1394) lies behind the clubs of a better average only.
    const std::vector<uint16_t> sinDatos = {9014, 9026, 9046};
    EXPECT_EQ(Ordenados(std::vector<uint16_t>(orden.end() - 3, orden.end())), sinDatos)
        << "clubs whose two seasons hold nothing rank last";

    // The season change ranks again (the same order: no draw enters the averages), exchanges two
    // clubs and hands the first nine, shuffled, to the South American club cup.
    primera->CambioTemporada(0, true, nullptr);
    const std::vector<uint16_t> despues = IdsCambio(primera->GetEquipos());
    EXPECT_EQ(std::vector<uint16_t>(despues.begin(), despues.begin() + 18),
              std::vector<uint16_t>(orden.begin(), orden.begin() + 18));
    EXPECT_EQ(despues[18], ascienden[1]);
    EXPECT_EQ(despues[19], ascienden[0]);
    EXPECT_EQ(segunda->GetEquipo(0), orden[18]);
    EXPECT_EQ(segunda->GetEquipo(1), orden[19]);
    EXPECT_EQ(segunda->GetNumEquipos(), 34);
    ASSERT_EQ(libertadores->m_argentinos.size(), 9u);
    EXPECT_EQ(Ordenados(libertadores->m_argentinos), Ordenados(std::vector<uint16_t>(orden.begin(), orden.begin() + 9)));
    EXPECT_EQ(copa->m_clasificados.GetClasificado(3, 0), 9004) << "the Argentine list of the champions' cup stays";
}

TEST_F(StubCambio, DivisionesSinOrdenYSinCompanera)
{
    // 1004 exchanges with 1005 without ranking and hands no qualifiers.
    CCompeticionStub* first = Stub(1004);
    CCompeticionStub* second = Stub(1005);
    const std::vector<uint16_t> u = IdsCambio(first->GetEquipos());
    const std::vector<uint16_t> l = IdsCambio(second->GetEquipos());
    klb_srand(3);
    first->CambioTemporada(0, true, nullptr);
    EXPECT_EQ(std::vector<uint16_t>(first->GetEquipos().begin(), first->GetEquipos().begin() + 20),
              std::vector<uint16_t>(u.begin(), u.begin() + 20));
    EXPECT_EQ(first->GetEquipos()[23], l[0]);
    EXPECT_EQ(second->GetEquipos()[0], u[20]);
    klb_srand(3);
    const int siguiente = klb_rand();
    klb_srand(3);
    Stub(1006)->CambioTemporada(0, true, nullptr);  // a division with no step draws nothing
    EXPECT_EQ(klb_rand(), siguiente);

    // Without the division below or the champions' cup the ranking still runs and nothing breaks.
    CCompeticionStub* serieA = Stub(1007);
    FuerzaEnOrden(IdsCambio(serieA->GetEquipos()));
    const std::vector<uint16_t> antes = IdsCambio(serieA->GetEquipos());
    serieA->CambioTemporada(0, true, nullptr);
    EXPECT_EQ(IdsCambio(serieA->GetEquipos()), antes);

    // The exchange is cut to the shorter list.
    CListaIds a, b;
    for (uint16_t t : {1, 2, 3})
        a.Anadir(t);
    b.Anadir(9);
    CCompeticionStub::Intercambiar(a, b, 4);
    EXPECT_EQ(IdsCambio(a), (std::vector<uint16_t>{1, 2, 9}));
    EXPECT_EQ(IdsCambio(b), (std::vector<uint16_t>{3}));
    CListaIds vacia;
    CCompeticionStub::AscensoDescenso(a, vacia, 2);
    EXPECT_EQ(IdsCambio(a), (std::vector<uint16_t>{1, 2, 9}));
}

}  // namespace
