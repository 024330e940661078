// The German second division: its fixed calendar and the rules of its fixtures, the season end
// with its deciders at neutral grounds, objectives and texts, and its saved record.
#include <initializer_list>
#include <map>

#include "inferiores_comun.h"
#include "comun/niveles_liga.h"
#include "competitions/flujos_prueba.h"
#include "core/partido.h"
#include "platform/win/crt.h"
#include "texts/tx_comp.h"

namespace {

class Bundes2 : public PruebaInferiores {};

TEST_F(Bundes2, CalendarioDeLaTemporada)
{
    CBundes2Abierta l;
    ASSERT_EQ(l.GetNumEquipos(), 18);
    ASSERT_EQ(l.GetNumJornadasLiga(), 34);
    ASSERT_EQ(l.GetPartidosPorJornada(), 9);
    EXPECT_EQ(l.GetNumFechas(), 307);
    ASSERT_NE(l.GetFecha(306), nullptr);
    EXPECT_EQ(*l.GetFecha(306), CNXDate(27, 5, 2001)) << "the reserve date is the last date";
    EXPECT_EQ(l.GetFecha(307), nullptr);
    EXPECT_EQ(l.GetFecha(-1), nullptr);
    CNXDate f;
    EXPECT_EQ(l.GetPrimeraFecha(f), CNXDate(11, 8, 2000));
    EXPECT_EQ(l.GetUltimaFecha(f), CNXDate(20, 5, 2001));
    // The given rows of matchdays 1 and 17, in their order, and rows of the mirrored second half.
    const uint16_t md1[9][2] = {{430, 435}, {434, 423}, {451, 416}, {402, 437}, {418, 452},
                                {466, 428}, {438, 465}, {427, 442}, {419, 436}};
    const uint16_t md17[9][2] = {{427, 434}, {465, 451}, {428, 438}, {435, 466}, {436, 430},
                                 {452, 419}, {437, 418}, {442, 402}, {416, 423}};
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(l.Partido(0, j)->m_nLocal, md1[j][0]) << j;
        EXPECT_EQ(l.Partido(0, j)->m_nVisitante, md1[j][1]) << j;
        EXPECT_EQ(l.Partido(16, j)->m_nLocal, md17[j][0]) << j;
        EXPECT_EQ(l.Partido(16, j)->m_nVisitante, md17[j][1]) << j;
        EXPECT_EQ(l.Partido(17, j)->m_nLocal, md1[j][1]) << j;
        EXPECT_EQ(l.Partido(33, j)->m_nVisitante, md17[j][0]) << j;
    }
    struct {
        int jornada;
        CNXDate fecha;
    } fechas[] = {{0, {11, 8, 2000}}, {3, {8, 9, 2000}}, {16, {13, 12, 2000}}, {17, {17, 12, 2000}},
                  {18, {28, 1, 2001}}, {26, {1, 4, 2001}}, {33, {20, 5, 2001}}};
    for (const auto& c : fechas)
        for (int j = 0; j < 9; ++j)
            EXPECT_EQ(*l.FechaPartido(c.jornada, j), c.fecha) << c.jornada;
    // Every match at the home club's ground; the second half repeats the first, reversed.
    for (int jd = 0; jd < 34; ++jd)
        for (int j = 0; j < 9; ++j)
            EXPECT_EQ(l.Partido(jd, j)->m_nEstadio, l.Partido(jd, j)->m_nLocal);
    for (int jd = 0; jd < 17; ++jd)
        for (int j = 0; j < 9; ++j) {
            EXPECT_EQ(l.Partido(jd + 17, j)->m_nLocal, l.Partido(jd, j)->m_nVisitante);
            EXPECT_EQ(l.Partido(jd + 17, j)->m_nVisitante, l.Partido(jd, j)->m_nLocal);
        }
}

TEST_F(Bundes2, PrimeraVueltaEsUnaLigaConUnaRupturaComoMucho)
{
    CBundes2Abierta l;
    int nueveEnCasa = 0;
    for (const auto& [equipo, s] : SecuenciasPrimeraVuelta(l, 18)) {
        EXPECT_LE(Rupturas(s), 1) << equipo << " " << s;
        const auto casa = std::count(s.begin(), s.end(), 'H');
        EXPECT_TRUE(casa == 8 || casa == 9) << equipo;
        nueveEnCasa += casa == 9;
    }
    EXPECT_EQ(nueveEnCasa, 9);
}

TEST_F(Bundes2, FinDeTemporadaSinEmpates)
{
    CBundes2Abierta l;
    JugarPorOrdenDeEntrada(l);
    const uint16_t* e = CBundes2::kEquiposDefecto;
    // Last matchday: only the relegated clubs (18th, 17th, 16th, 15th) are known.
    const CNXDate ultima(20, 5, 2001), siguiente(21, 5, 2001);
    EXPECT_TRUE(DiaUltimaJornada(l, ultima));
    uint16_t d[4];
    l.GetDescendidosDivision(d[0], d[1], d[2], d[3]);
    EXPECT_EQ(std::vector<uint16_t>(d, d + 4), std::vector<uint16_t>({e[17], e[16], e[15], e[14]}));
    EXPECT_EQ(l.GetCampeon(), 0);
    EXPECT_FALSE(l.TemporadaTerminada());
    // The next day: champion, runner-up and the first three promoted, no decider.
    Dia(l, siguiente);
    EXPECT_EQ(l.GetCampeon(), e[0]);
    EXPECT_EQ(l.GetSubcampeon(), e[1]);
    EXPECT_EQ(AscendidosLiga(l), std::vector<uint16_t>({e[0], e[1], e[2]}));
    EXPECT_EQ(l.Desempate(0).m_pPartido, nullptr);
    EXPECT_EQ(l.Desempate(1).m_pPartido, nullptr);
    EXPECT_TRUE(l.TemporadaTerminada());
    CNXDate f;
    EXPECT_EQ(l.GetUltimaFecha(f), ultima);
    EXPECT_TRUE(l.TerminadaEn(siguiente));
    // The root's lists: the promoted clubs; no relegated clubs and no European places.
    CListaIdsEquipo lista;
    l.GetAscendidos(lista);
    EXPECT_EQ(lista.GetNum(), 3);
    l.GetDescendidos(lista);
    EXPECT_EQ(lista.GetNum(), 0);
    l.GetPlazasContinentales(lista);
    EXPECT_EQ(lista.GetNum(), 0);
    char texto[32];
    EXPECT_EQ(l.DescribirFecha(0, CNXDate(27, 5, 2001), texto, sizeof texto), nullptr);
}

TEST_F(Bundes2, DesempatesDeTituloYAscensoEnCampoNeutral)
{
    // Two grounds with at least 25,000 usable seats outside the top four (entries 5 and 9).
    const uint16_t* e = CBundes2::kEquiposDefecto;
    m_paises.m_equipos.m_equipos[e[5]].aforo = 30000;
    m_paises.m_equipos.m_equipos[e[9]].aforo = 25000;
    m_paises.m_equipos.m_equipos[e[0]].aforo = 60000;  // a finalist's ground never serves
    struct {
        bool titulo, ascenso;  // which pairs finish level on points
        CNXDate creado, fecha;
        bool ganaVisitante;
    } casos[] = {
        {true, false, {21, 5, 2001}, {27, 5, 2001}, false},
        {false, true, {21, 5, 2001}, {27, 5, 2001}, true},
        {true, true, {21, 5, 2001}, {27, 5, 2001}, true},
        {true, true, {27, 5, 2001}, {28, 5, 2001}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.titulo << c.ascenso << " " << c.creado.GetDay());
        CBundes2Abierta l;
        JugarPorOrdenDeEntrada(l);
        // One leg won each way: 99 points for the first two (102 and 96 otherwise), 87 for the
        // third and fourth (90 and 84); a 3-0 keeps the first and the third ahead on goals.
        Entre(l, e[0], e[17])->m_nGolesLocal = 3;
        Entre(l, e[2], e[17])->m_nGolesLocal = 3;
        if (c.titulo)
            Entre(l, e[0], e[1])->m_nGolesVisitante = 2;
        if (c.ascenso)
            Entre(l, e[2], e[3])->m_nGolesVisitante = 2;
        EXPECT_EQ(l.PuntosFinales(e[0]), c.titulo ? 99 : 102);
        EXPECT_EQ(l.PuntosFinales(e[3]), c.ascenso ? 87 : 84);
        klb_srand(5);
        *CContextoJuego::m_pFechaActual = c.creado;
        l.ProcesarFecha(c.creado, true);
        l.ProcesarFecha(c.creado, false);
        CPartido* titulo = l.Desempate(0).m_pPartido;
        CPartido* ascenso = l.Desempate(1).m_pPartido;
        ASSERT_EQ(titulo != nullptr, c.titulo);
        ASSERT_EQ(ascenso != nullptr, c.ascenso);
        EXPECT_FALSE(l.TemporadaTerminada());
        // Neither club's ground, at least 25,000 seats: the first's big ground only serves the
        // third and fourth.
        for (CPartido* p : {titulo, ascenso}) {
            if (!p)
                continue;
            const bool grande = p->m_nEstadio == e[5] || p->m_nEstadio == e[9];
            EXPECT_TRUE(grande || (p == ascenso && p->m_nEstadio == e[0])) << p->m_nEstadio;
            EXPECT_NE(p->m_nEstadio, p->m_nLocal);
            EXPECT_NE(p->m_nEstadio, p->m_nVisitante);
            EXPECT_TRUE(p->m_bProrroga && p->m_bPenaltis);
        }
        if (titulo) {
            EXPECT_EQ(titulo->m_nLocal, e[0]);
            EXPECT_EQ(titulo->m_nVisitante, e[1]);
            EXPECT_EQ(l.Desempate(0).m_Fecha, c.fecha);
            EXPECT_EQ(l.GetCampeon(), 0);
        } else {
            EXPECT_EQ(l.GetCampeon(), e[0]);
        }
        if (ascenso) {
            EXPECT_EQ(ascenso->m_nLocal, e[2]);
            EXPECT_EQ(ascenso->m_nVisitante, e[3]);
            EXPECT_EQ(l.Desempate(1).m_Fecha, c.fecha);
        }
        // The deciders keep the division open and have their text and their clubs on that date.
        CNXDate f;
        EXPECT_EQ(l.GetUltimaFecha(f), c.fecha);
        char texto[32];
        EXPECT_STREQ(l.DescribirFecha(0, c.fecha, texto, sizeof texto), tx_comp::TX_DESEMPATE);
        for (int i = 0; i < 4; ++i) {
            const bool juega = (i < 2 && c.titulo) || (i >= 2 && c.ascenso);
            EXPECT_EQ(l.TienePartido(c.fecha, e[i]), juega) << i;
        }
        EXPECT_FALSE(l.TienePartido(c.fecha, e[4]));
        EXPECT_TRUE(Dia(l, c.fecha, [&] {
            for (CPartido* p : {titulo, ascenso})
                if (p) {
                    p->m_nGolesLocal = c.ganaVisitante ? 0 : 1;
                    p->m_nGolesVisitante = c.ganaVisitante ? 1 : 0;
                }
        }));
        EXPECT_EQ(l.GetCampeon(), c.titulo && c.ganaVisitante ? e[1] : e[0]);
        EXPECT_EQ(l.GetSubcampeon(), c.titulo && c.ganaVisitante ? e[0] : e[1]);
        uint16_t a[3];
        l.GetAscendidosLiga(a[0], a[1], a[2]);
        EXPECT_EQ(a[0], e[0]) << "the promoted keep the table's order";
        EXPECT_EQ(a[1], e[1]);
        EXPECT_EQ(a[2], c.ascenso && c.ganaVisitante ? e[3] : e[2]);
        EXPECT_TRUE(l.TemporadaTerminada());
        EXPECT_EQ(l.Desempate(0).m_pPartido, nullptr);
        EXPECT_EQ(l.Desempate(1).m_pPartido, nullptr);
    }
}

TEST_F(Bundes2, SinOtroCampoGrandeValeLaUltimaSede)
{
    // Nobody else has 25,000 seats: the search ends after its 10,000 draws with the last one.
    CBundes2Abierta l;
    JugarPorOrdenDeEntrada(l);
    const uint16_t* e = CBundes2::kEquiposDefecto;
    Entre(l, e[0], e[1])->m_nGolesVisitante = 2;
    const CNXDate fecha(21, 5, 2001);
    *CContextoJuego::m_pFechaActual = fecha;
    l.ProcesarFecha(fecha, true);
    const CPartido* p = l.Desempate(0).m_pPartido;
    ASSERT_NE(p, nullptr);
    const std::set<uint16_t> equipos(e, e + 18);
    EXPECT_EQ(equipos.count(p->m_nEstadio), 1u);
}

TEST_F(Bundes2, ObjetivosNivelesYTextos)
{
    CBundes2Abierta l;
    const uint16_t* e = CBundes2::kEquiposDefecto;
    Registros({{e[0], 4}, {e[3], 4}, {e[5], 4}, {e[13], 5}, {e[14], 5}, {e[17], 6}, {e[16], 5}});
    JugarPorOrdenDeEntrada(l);
    // Table after the last matchday: the entry order; before the season is settled.
    DiaUltimaJornada(l, CNXDate(20, 5, 2001));
    ASSERT_FALSE(l.TemporadaTerminada());
    // A club meets its objective or not and stays within its margin or not.
    struct Caso {
        uint16_t equipo;
        bool cumplido, aceptable;
    };
    const auto comprobar = [&l](std::initializer_list<Caso> casos) {
        for (const Caso& c : casos) {
            EXPECT_EQ(l.ObjetivoCumplido(c.equipo), c.cumplido) << c.equipo;
            EXPECT_EQ(l.ObjetivoAceptable(c.equipo), c.aceptable) << c.equipo;
        }
    };
    comprobar({{e[0], true, true}, {e[3], false, true}, {e[5], false, true}, {e[13], true, true},
               {e[14], true, true}, {e[16], false, true}, {e[17], true, true}});
    Dia(l, CNXDate(21, 5, 2001));
    ASSERT_TRUE(l.TemporadaTerminada());
    // Settled: promotion means being promoted, a level-5 club at position 14 misses its objective.
    comprobar({{e[0], true, true}, {e[3], false, true}, {e[5], false, true}, {e[13], true, true},
               {e[14], false, true}, {e[16], false, true}, {e[17], true, true}});
    EXPECT_FALSE(l.ObjetivoCumplido(CBundes1::kEquiposDefecto[0])) << "not a participant";
    ComprobarNivelesPorcentaje(l, {{99, 4}, {64, 4}, {63, 5}, {60, 5}, {59, 6}, {0, 6}});
    EXPECT_STREQ(l.GetTextoNivelObjetivo(2), tx_comp::TX_OBJETIVO_2[0]);
    EXPECT_STREQ(l.GetTextoNivelObjetivo(5), tx_comp::TX_OBJETIVO_2[1]);
    EXPECT_STREQ(l.GetTextoNivelObjetivo(9), tx_comp::TX_OBJETIVO_2[2]);
    EXPECT_STREQ(l.GetTextoNivel(-1), tx_comp::TX_OBJPOS0);
    EXPECT_STREQ(l.GetTextoNivel(25), tx_comp::TX_OBJPOS19);
    char nombre[64];
    EXPECT_STREQ(l.GetNombre(nombre, sizeof nombre), "Bundesliga 2") << "the Spanish table";
    EXPECT_EQ(l.GetNombre(nombre, 12), nullptr) << "a buffer no longer than the text";
    EXPECT_STREQ(l.GetTextoNombreCorto(), "Bundes. 2");
    EXPECT_EQ(l.GetDescriptor().m_nNivel, 2);
}

TEST_F(Bundes2, RegistroConYSinDesempates)
{
    const uint16_t* e = CBundes2::kEquiposDefecto;
    CBundes2Abierta l;
    JugarPorOrdenDeEntrada(l);
    // Both deciders pending.
    Entre(l, e[0], e[1])->m_nGolesVisitante = 2;
    Entre(l, e[2], e[3])->m_nGolesVisitante = 2;
    Entre(l, e[2], e[17])->m_nGolesLocal = 3;
    Dia(l, CNXDate(20, 5, 2001));
    *CContextoJuego::m_pFechaActual = CNXDate(21, 5, 2001);
    l.ProcesarFecha(CNXDate(21, 5, 2001), true);
    ASSERT_NE(l.Desempate(0).m_pPartido, nullptr);
    ASSERT_NE(l.Desempate(1).m_pPartido, nullptr);
    const auto bytes = Registro(l, "b2.sav");
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_TRUE(EtiquetaDeRegistro(bytes, "BUNDES2"));

    CBundes2Abierta copia;
    ASSERT_TRUE(RegistroLeido(copia, "b2.sav"));
    ASSERT_NE(copia.Desempate(0).m_pPartido, nullptr);
    ASSERT_NE(copia.Desempate(1).m_pPartido, nullptr);
    EXPECT_EQ(copia.Desempate(1).m_pPartido->m_nVisitante, e[3]);
    EXPECT_EQ(copia.Desempate(0).m_Fecha, CNXDate(27, 5, 2001));
    EXPECT_EQ(Registro(copia, "b2b.sav"), bytes) << "byte for byte";

    // Without deciders the record ends with the seven ids, the reserve date, then a flag of 0 and a
    // date twice.
    CBundes2Abierta limpia;
    const auto sin = Registro(limpia, "b2c.sav");
    ASSERT_GT(sin.size(), 28u);
    const std::vector<uint8_t> cola(sin.end() - 28, sin.end());
    const std::vector<uint8_t> esperada = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 27, 5, 0xD1, 0x07, 0};
    EXPECT_EQ(std::vector<uint8_t>(cola.begin(), cola.begin() + 19), esperada);
    EXPECT_EQ(cola[23], 0) << "second flag";

    // A tag ending in NUL, and a record cut short: false, the stream back at the start.
    const std::vector<uint8_t> malas[] = {ConByte(bytes, 7, 0), PrimerosBytes(bytes, bytes.size() - 3)};
    for (int caso = 0; caso < 2; ++caso) {
        Escribir("mala.sav", malas[caso]);
        CBundes2Abierta otra;
        EXPECT_TRUE(RegistroRechazado(otra, "mala.sav")) << caso;
    }
}

TEST_F(Bundes2, FicheroDeActualizacion)
{
    CBundes2Abierta l;
    JugarPorOrdenDeEntrada(l);
    Dia(l, CNXDate(20, 5, 2001));
    ASSERT_TRUE(l.EscribirActualizacion());
    const auto ruta = m_carpeta / "actliga" / "FRAN2000.CPT";
    ASSERT_TRUE(std::filesystem::exists(ruta));
    std::ifstream in(ruta, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // A new division reads the file, takes the record and deletes the file.
    CBundes2Abierta nueva;
    EXPECT_TRUE(nueva.LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(ruta));
    uint16_t d[4];
    nueva.GetDescendidosDivision(d[0], d[1], d[2], d[3]);
    EXPECT_EQ(d[0], CBundes2::kEquiposDefecto[17]);
    // The same file name serves the groups: a group leaves a second-division record alone, and a
    // damaged record is kept with the division unchanged.
    Escribir("actliga/FRAN2000.CPT", b);
    CGrupoAbierto<CBundes3B> sur;
    EXPECT_TRUE(sur.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(ruta));
    EXPECT_EQ(sur.GetEquipoEntrada(0), CBundes3B::kEquiposDefecto[0]);
    Escribir("actliga/FRAN2000.CPT", std::vector<uint8_t>(b.begin(), b.begin() + static_cast<long>(b.size() / 2)));
    CBundes2Abierta otra;
    EXPECT_FALSE(otra.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(ruta));
    otra.GetDescendidosDivision(d[0], d[1], d[2], d[3]);
    EXPECT_EQ(d[0], 0);
}

}  // namespace
