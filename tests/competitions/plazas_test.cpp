// Continental places and qualifier lists: the default lists, the places tables, the search with
// its fallback countries, the filling of a cup and the team-id list's record and shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "competitions/clasificadosporpais.h"
#include "competitions/miembroscomunes.h"
#include "competitions/plazaseuropeas.h"
#include "competitions/registrolistas.h"
#include "flujos_prueba.h"
#include "paises_prueba.h"
#include "platform/win/crt.h"

namespace {

std::vector<uint16_t> IdsPlazas(const CListaIds& l)
{
    return std::vector<uint16_t>(l.begin(), l.end());
}

TEST(ClasificadosPorPais, ListasPorDefectoYReemplazo)
{
    CClasificadosPorPais c;
    const struct {
        int pais;
        int cuantos;
        uint16_t primero, ultimo;
    } casos[] = {{2, 10, 401, 413}, {36, 9, 201, 213}, {24, 9, 501, 507}, {30, 9, 303, 304}, {22, 9, 1, 3},
                 {3, 9, 9004, 9011}, {47, 9, 601, 609}, {19, 9, 1251, 1260}, {27, 9, 801, 809}, {12, 9, 851, 863}};
    for (const auto& k : casos) {
        ASSERT_EQ(c.GetLista(k.pais)->GetNum(), k.cuantos) << k.pais;
        EXPECT_EQ(c.GetClasificado(k.pais, 0), k.primero) << k.pais;
        EXPECT_EQ(c.GetClasificado(k.pais, k.cuantos - 1), k.ultimo) << k.pais;
        EXPECT_EQ(c.GetClasificado(k.pais, k.cuantos), 0) << "past the list: " << k.pais;
    }
    EXPECT_EQ(c.GetClasificado(30, 0), 303);
    EXPECT_EQ(c.GetClasificado(5, 0), 0);
    EXPECT_EQ(c.GetClasificado(5, 3), 0);
    EXPECT_EQ(c.GetLista(5), nullptr);

    CListaIds nueva;
    nueva.Anadir(77);
    nueva.Anadir(78);
    c.PonerClasificados(22, nueva);
    c.PonerClasificados(5, nueva);  // ignored
    nueva.Anadir(79);               // the copy is the cup's own
    EXPECT_EQ(IdsPlazas(*c.GetLista(22)), (std::vector<uint16_t>{77, 78}));
    c.SetCampeon(15);
    EXPECT_EQ(c.GetCampeon(), 15);
}

TEST(ClasificadosPorPais, SiguientesSinLosQueYaTienenPlaza)
{
    CClasificadosPorPais c;
    CListaIds italia;
    for (uint16_t t : {201, 202, 203, 0, 205, 202})
        italia.Anadir(t);
    c.PonerClasificados(36, italia);
    const struct {
        const char* nombre;
        int pais, desde, n;
        std::vector<uint16_t> colocados;
        std::vector<uint16_t> esperados;  // n places, 0 where the list has nobody left
    } casos[] = {
        {"from the index on", 36, 1, 2, {}, {202, 203}},
        {"an empty place and a club placed passed over", 36, 2, 2, {205}, {203, 202}},
        {"on from the start once the end is reached", 36, 4, 3, {}, {205, 202, 201}},
        {"each club once, then empty places", 36, 0, 5, {}, {201, 202, 203, 205, 0}},
        {"every club placed", 36, 0, 2, {201, 202, 203, 205}, {0, 0}},
        {"an index past the list starts at its head", 36, 9, 1, {201}, {202}},
        {"a country outside the ten", 5, 0, 2, {}, {0, 0}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        std::vector<uint16_t> equipos(static_cast<size_t>(k.n), 77);
        const int hallados = c.Siguientes(
            k.pais, k.desde, k.n,
            [&](uint16_t t) { return std::find(k.colocados.begin(), k.colocados.end(), t) != k.colocados.end(); },
            equipos.data());
        EXPECT_EQ(equipos, k.esperados);
        EXPECT_EQ(hallados, static_cast<int>(std::count_if(k.esperados.begin(), k.esperados.end(),
                                                           [](uint16_t t) { return t != 0; })));
    }
}

class PlazasEuropeas : public PruebaConContexto {
protected:
    CPaisesPrueba m_paises;
};

TEST_F(PlazasEuropeas, Tablas)
{
    CPlazasEuropeas p;
    for (int copa = 0; copa < 3; ++copa) {
        const CLista<CPlazaPais>& t = p.GetTabla(copa);
        ASSERT_EQ(t.GetNum(), 44) << copa;
        EXPECT_EQ(t[0].m_nPais, 26);
        EXPECT_EQ(t[1].m_nPais, copa == 0 ? 5 : 47) << "the UEFA and Intertoto tables place Portugal second";
        EXPECT_EQ(t[43].m_nPais, 1);
        std::vector<int> paises;
        for (const CPlazaPais& pp : t)
            paises.push_back(pp.m_nPais);
        std::sort(paises.begin(), paises.end());
        EXPECT_EQ(std::adjacent_find(paises.begin(), paises.end()), paises.end()) << "each country once";
    }
    const struct {
        int pais;
        int32_t plazas[3];
    } casos[] = {{26, {2, 7, 6}}, {27, {6, 10, 7}}, {47, {5, 8, 8}}, {12, {6, 7, 8}},
                 {77, {0, 1, 1}}, {75, {0, 1, 1}}, {18, {3, 2, 2}}, {112, {1, 1, 1}}};
    for (const auto& c : casos)
        for (int copa = 0; copa < 3; ++copa)
            EXPECT_EQ(p.GetPlazas(copa, c.pais), c.plazas[copa]) << c.pais << " cup " << copa;
    EXPECT_EQ(p.GetPlazas(0, 22), -1) << "a league country is not in the tables";
    EXPECT_EQ(p.GetPlazas(7, 26), 6) << "any other cup number is the Intertoto cup";
    EXPECT_EQ(p.GetPaisFallback(0), 26);
    EXPECT_EQ(p.GetPaisFallback(4), 27);
    p.Vaciar();
    EXPECT_EQ(p.GetTabla(1).GetNum(), 0);
    p.Rellenar();
    EXPECT_EQ(p.GetTabla(1).GetNum(), 44);
    CPlazaPais par;
    const CPlazaPais copia = par.Poner(9, 4);
    EXPECT_EQ(copia.m_nPais, 9);
    EXPECT_EQ(par.m_nPlazas, 4);
}

TEST_F(PlazasEuropeas, BusquedaConPaisesDeReserva)
{
    m_paises.Pais(26, {2601, 2602});
    m_paises.Pais(47, {4701, 4702, 4703});
    m_paises.Pais(77, {7701});
    m_paises.Pais(12, {1201});
    CPlazasEuropeas p;
    uint16_t equipo = 1;

    // Country 77 has no Champions League place: the first fallback (26) gives a club.
    klb_srand(4);
    ASSERT_TRUE(p.BuscarPlazaCopaEuropa(77, equipo, -1));
    EXPECT_TRUE(equipo == 2601 || equipo == 2602);
    EXPECT_TRUE(p.EstaTomado(equipo));
    // The club drawn is the generator's: index = clubs x r / 32768.
    klb_srand(4);
    EXPECT_EQ(equipo, 2601 + (2 * klb_rand()) / 32768);
    // 77 has a UEFA cup place, and its own club.
    ASSERT_TRUE(p.BuscarPlazaCopaUEFA(77, equipo, -1));
    EXPECT_EQ(equipo, 7701);

    // The other club of 26 goes to the UEFA cup; now every club of 26 is taken by some cup: a
    // Champions League search for 26 tries 26 again as fallback 0, then Portugal.
    ASSERT_TRUE(p.BuscarPlazaCopaUEFA(26, equipo, -1));
    ASSERT_TRUE(p.BuscarPlazaCopaEuropa(26, equipo, -1));
    EXPECT_EQ(equipo / 100, 47);
    EXPECT_EQ(IdsPlazas(p.GetTomados(0)).size(), 2u);

    // Portugal's five Champions League places: the three clubs it has, then no club is left.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(p.BuscarPlazaCopaEuropa(47, equipo, -1));
        EXPECT_EQ(equipo / 100, 47);
    }
    // Belgium (fallback 2) then has its one club.
    ASSERT_TRUE(p.BuscarPlazaCopaEuropa(47, equipo, -1));
    EXPECT_EQ(equipo, 1201);
    // After fallback 4 has failed too: 0 and false.
    equipo = 5;
    EXPECT_FALSE(p.BuscarPlazaIntertoto(22, equipo, -1));
    EXPECT_EQ(equipo, 0);
    // A depth names the fallback country directly.
    EXPECT_FALSE(p.BuscarPlazaIntertoto(77, equipo, 4));
}

TEST_F(PlazasEuropeas, LimiteDePlazasYClasificadosPorOtraVia)
{
    m_paises.Pais(26, {2601, 2602, 2603, 2604});
    m_paises.Pais(12, {1201, 1202});
    CPlazasEuropeas p;
    uint16_t equipo = 0;
    // 26 has two places in the Champions League: the third search goes to the fallbacks, where
    // 26 is full too, and ends at Belgium.
    ASSERT_TRUE(p.BuscarPlazaCopaEuropa(26, equipo, -1));
    ASSERT_TRUE(p.BuscarPlazaCopaEuropa(26, equipo, -1));
    ASSERT_TRUE(p.BuscarPlazaCopaEuropa(26, equipo, -1));
    EXPECT_EQ(equipo / 100, 12);

    // A Belgian club entered by another route adds a place, so it uses none of Belgium's.
    EXPECT_EQ(p.GetPlazas(0, 12), 6);
    p.AnadirClasificado(1202);
    EXPECT_EQ(p.GetPlazas(0, 12), 7);
    EXPECT_EQ(p.GetPlazas(1, 12), 7) << "the other tables stay";
    EXPECT_TRUE(p.EstaTomado(1202));
}

TEST_F(PlazasEuropeas, RellenarUnaCopa)
{
    m_paises.Pais(26, {2601, 2602, 2603});
    m_paises.Pais(47, {4701, 4702, 4703, 4704, 4705, 4706});
    CPlazasEuropeas p;
    uint16_t equipos[10];
    std::fill(std::begin(equipos), std::end(equipos), 0xEEEE);
    EXPECT_TRUE(p.RellenarCopaEuropa(0, 0, nullptr, equipos));
    const uint16_t paises[] = {26};
    // One club per pass: 26's two places, then Portugal's five through the fallbacks. Seven clubs
    // fill in seven passes.
    ASSERT_TRUE(p.RellenarCopaEuropa(7, 1, paises, equipos));
    EXPECT_EQ(equipos[0] / 100, 26);
    EXPECT_EQ(equipos[1] / 100, 26);
    for (int i = 2; i < 7; ++i)
        EXPECT_EQ(equipos[i] / 100, 47) << i;
    EXPECT_EQ(equipos[7], 0xEEEE);

    // Eight clubs would need the eighth pass: false. And what cannot be filled keeps the caller's
    // values.
    m_paises.Pais(47, {4701, 4702, 4703, 4704, 4705, 4706, 4707, 4708});
    CPlazasEuropeas r;
    std::fill(std::begin(equipos), std::end(equipos), 0xEEEE);
    const uint16_t soloPortugal[] = {47};
    EXPECT_TRUE(r.RellenarIntertoto(7, 1, soloPortugal, equipos));
    CPlazasEuropeas s;
    EXPECT_FALSE(s.RellenarIntertoto(8, 1, soloPortugal, equipos)) << "completed only in the eighth pass";
    CPlazasEuropeas vacia;
    vacia.Vaciar();
    std::fill(std::begin(equipos), std::end(equipos), 0xEEEE);
    EXPECT_FALSE(vacia.RellenarCopaEuropa(3, 1, paises, equipos));
    EXPECT_EQ(equipos[0], 0xEEEE);
}

class ListaIds : public PruebaConContexto {};

TEST_F(ListaIds, RegistroYMezcla)
{
    CListaIds l;
    for (uint16_t id : {5, 0x0102, 5})
        l.Anadir(id);
    EXPECT_TRUE(l.Contiene(0x0102));
    // Complete: places, none of them unknown (0).
    EXPECT_TRUE(l.Completa());
    CListaIds conHueco, sinPlazas;
    for (uint16_t id : {5, 0, 7})
        conHueco.Anadir(id);
    EXPECT_FALSE(conHueco.Completa());
    EXPECT_FALSE(sinPlazas.Completa());
    CFlujoMemoria f;
    ASSERT_TRUE(l.Guardar(f));
    EXPECT_EQ(f.Bytes(), (std::vector<uint8_t>{3, 0, 5, 0, 2, 1, 5, 0})) << "the same bytes as a pool";
    CListaIds leida;
    CLectorBytes lector(f.Bytes());
    ASSERT_TRUE(leida.Cargar(lector));
    EXPECT_EQ(IdsPlazas(leida), (std::vector<uint16_t>{5, 0x0102, 5})) << "repetitions are kept";
    // A count larger than the ids that follow: false, the stream back at its start.
    const std::vector<uint8_t> mala = {0xFF, 0xFF, 1, 0};
    CLectorBytes lmala(mala);
    EXPECT_FALSE(leida.Cargar(lmala));
    EXPECT_EQ(lmala.GetPosition(), 0);
    CFlujoLimitado corta(5);
    EXPECT_FALSE(l.Guardar(corta));
    EXPECT_EQ(corta.GetPosition(), 0);

    // Shuffle: one or no id stays as it is; a longer list keeps every id as often as before.
    CListaIds uno, vacio;
    uno.Anadir(9);
    uno.Mezclar();
    vacio.Mezclar();
    EXPECT_EQ(IdsPlazas(uno), std::vector<uint16_t>{9});
    EXPECT_EQ(vacio.GetNum(), 0);
    CListaIds diez;
    for (uint16_t i = 1; i <= 10; ++i)
        diez.Anadir(i);
    // Five draws; the ids drawn first, in drawing order, then the others in their old order.
    klb_srand(21);
    std::vector<int> sacados;
    for (int k = 0; k < 5; ++k) {
        const int i = (10 * klb_rand()) / 32768;
        if (std::find(sacados.begin(), sacados.end(), i) == sacados.end())
            sacados.push_back(i);
    }
    std::vector<uint16_t> esperado;
    for (int i : sacados)
        esperado.push_back(static_cast<uint16_t>(i + 1));
    for (uint16_t i = 1; i <= 10; ++i)
        if (std::find(esperado.begin(), esperado.end(), i) == esperado.end())
            esperado.push_back(i);
    klb_srand(21);
    diez.Mezclar();
    EXPECT_EQ(IdsPlazas(diez), esperado);
}

// A match a record may hold: the flag byte and the match; reading deletes the old record first,
// and a flag other than 0 or 1 refuses the record.
TEST_F(ListaIds, PartidoOpcionalDelRegistro)
{
    CPartido partido;
    partido.m_nLocal = 12;
    partido.m_nVisitante = 34;
    partido.m_nGolesLocal = 3;
    CFlujoMemoria f;
    RegistroListas::EscribirPartidoOpcional(f, nullptr);
    RegistroListas::EscribirPartidoOpcional(f, &partido);
    ASSERT_FALSE(f.HasError());
    EXPECT_EQ(f.Bytes()[0], 0);
    EXPECT_EQ(f.Bytes()[1], 1);

    CLectorBytes lector(f.Bytes());
    CPartido* leido = new CPartido;
    RegistroListas::LeerPartidoOpcional(lector, leido);
    EXPECT_EQ(leido, nullptr) << "flag 0: the old record deleted, none read";
    RegistroListas::LeerPartidoOpcional(lector, leido);
    ASSERT_NE(leido, nullptr);
    EXPECT_EQ(leido->m_nLocal, 12);
    EXPECT_EQ(leido->m_nVisitante, 34);
    EXPECT_EQ(leido->m_nGolesLocal, 3);

    const std::vector<uint8_t> mala = {2};
    CLectorBytes lmala(mala);
    EXPECT_THROW(RegistroListas::LeerPartidoOpcional(lmala, leido), int);
    EXPECT_EQ(leido, nullptr) << "the old record is deleted before the flag is judged";
}

// A round-robin league's calendar in its record: written and read back whole; lists of other counts
// than the matchdays make are not written, and a record of other counts than the league's is refused.
TEST_F(ListaIds, CalendarioLigaDelRegistro)
{
    CLista<CPartido> partidos(6);
    CLista<CNXDate> fechas(6);
    for (int i = 0; i < 6; ++i) {
        partidos[i].m_nLocal = static_cast<uint16_t>(10 + i);
        partidos[i].m_nVisitante = static_cast<uint16_t>(20 + i);
        fechas[i] = CNXDate(1 + i, 9, 2000);
    }
    CFlujoMemoria f;
    RegistroListas::EscribirCalendarioLiga(f, 3, 2, partidos, fechas, 11, 22);
    ASSERT_FALSE(f.HasError());
    EXPECT_EQ(f.Bytes()[0], 3);
    EXPECT_EQ(f.Bytes()[2], 2);

    CLista<CPartido> leidos(6);
    CLista<CNXDate> leidas(6);
    uint16_t campeon = 0, subcampeon = 0;
    CLectorBytes lector(f.Bytes());
    RegistroListas::LeerCalendarioLiga(lector, 3, 2, leidos, leidas, campeon, subcampeon);
    EXPECT_EQ(lector.GetPosition(), static_cast<int32_t>(f.Bytes().size())) << "the whole part is read";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(leidos[i].m_nLocal, 10 + i);
        EXPECT_EQ(leidos[i].m_nVisitante, 20 + i);
        EXPECT_EQ(leidas[i], CNXDate(1 + i, 9, 2000));
    }
    EXPECT_EQ(campeon, 11);
    EXPECT_EQ(subcampeon, 22);

    struct Caso {
        const char* que;
        int jornadas, porJornada;
    };
    for (const Caso& c : {Caso{"other matchdays", 2, 2}, Caso{"other matches a matchday", 3, 1}, Caso{"none", 0, 0}}) {
        CFlujoMemoria g;
        EXPECT_THROW(RegistroListas::EscribirCalendarioLiga(g, c.jornadas, c.porJornada, partidos, fechas, 11, 22), int)
            << c.que;
        CLectorBytes otro(f.Bytes());
        EXPECT_THROW(RegistroListas::LeerCalendarioLiga(otro, c.jornadas, c.porJornada, leidos, leidas, campeon, subcampeon),
                     int)
            << c.que;
    }
}

// Two lists of one length in a record: the count, the first list, the second, read back whole; two
// lengths, a list over the limit, a count over it or more items than the record holds are refused.
TEST_F(ListaIds, ParesDeListasDelRegistro)
{
    CLista<uint16_t> ids;
    CLista<int32_t> valores;
    for (int i = 0; i < 3; ++i) {
        ids.Anadir(static_cast<uint16_t>(100 + i));
        valores.Anadir(-7 * (i + 1));
    }
    CFlujoMemoria f;
    RegistroListas::EscribirPares(f, ids, valores, 3);
    ASSERT_FALSE(f.HasError());
    ASSERT_EQ(f.Bytes().size(), 2u + 3 * (2 + 4));
    EXPECT_EQ(f.Bytes()[0], 3);
    EXPECT_EQ(f.Bytes()[2], 100) << "the first list follows the count";
    EXPECT_EQ(f.Bytes()[8], 0xF9) << "then the second";

    CLista<uint16_t> idsLeidos(9);
    CLista<int32_t> valoresLeidos;
    CLectorBytes lector(f.Bytes());
    RegistroListas::LeerPares(lector, idsLeidos, valoresLeidos, 3);
    EXPECT_EQ(lector.GetPosition(), static_cast<int32_t>(f.Bytes().size()));
    ASSERT_EQ(idsLeidos.GetNum(), 3);
    ASSERT_EQ(valoresLeidos.GetNum(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(idsLeidos[i], 100 + i);
        EXPECT_EQ(valoresLeidos[i], -7 * (i + 1));
    }

    CLista<int32_t> corta;
    corta.Anadir(1);
    CFlujoMemoria g;
    EXPECT_THROW(RegistroListas::EscribirPares(g, ids, corta, 3), int) << "two lengths";
    EXPECT_THROW(RegistroListas::EscribirPares(g, ids, valores, 2), int) << "over the limit";
    CLectorBytes sobreLimite(f.Bytes());
    EXPECT_THROW(RegistroListas::LeerPares(sobreLimite, idsLeidos, valoresLeidos, 2), int) << "a count over the limit";
    const std::vector<uint8_t> truncado(f.Bytes().begin(), f.Bytes().end() - 1);
    CLista<uint16_t> sinTocar(5);
    CLectorBytes lectorTruncado(truncado);
    EXPECT_THROW(RegistroListas::LeerPares(lectorTruncado, sinTocar, valoresLeidos, 3), int) << "an item short";
    EXPECT_EQ(sinTocar.GetNum(), 5) << "refused before the lists are sized";
}

// Clearing lists of places: every place of each array or list named, and nothing beside them.
TEST_F(ListaIds, VaciarPlazasDeVariasListas)
{
    struct {
        uint16_t antes = 7;
        uint16_t tres[3] = {1, 2, 3};
        uint16_t despues = 9;
    } bloque;
    uint16_t dos[2] = {4, 5};
    CLista<uint16_t> lista(4);
    for (int i = 0; i < 4; ++i)
        lista[i] = static_cast<uint16_t>(10 + i);
    MiembrosComunes::VaciarPlazas(bloque.tres, lista);
    for (uint16_t t : bloque.tres)
        EXPECT_EQ(t, 0);
    for (uint16_t t : lista)
        EXPECT_EQ(t, 0);
    EXPECT_EQ(lista.GetNum(), 4) << "a list keeps its size";
    EXPECT_EQ(bloque.antes, 7);
    EXPECT_EQ(bloque.despues, 9);
    EXPECT_EQ(dos[0], 4) << "a list not named is left alone";
    MiembrosComunes::VaciarPlazas(dos);
    EXPECT_EQ(dos[0] + dos[1], 0);
}

}  // namespace
