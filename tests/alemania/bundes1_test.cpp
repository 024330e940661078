// The German first division: its fixed calendar and the rules of its fixtures, the league part of a
// processed date, the evaluation tables and bans it shares with the league base, and its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../comun/jugar_liga.h"
#include "../comun/prueba_liga_pais.h"
#include "../texts/idiomas_prueba.h"
#include "competitions/alemania/bundes1.h"
#include "core/contexto.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

namespace {

class CBundes1Abierta : public CBundes1 {
public:
    using CBundes1::m_aPartidos;
    using CBundes1::m_anDescendidos;
    using CBundes1::m_anSupercopa;
    using CBundes1::m_aAzar;
    using CBundes1::m_nCampeon;
    using CBundes1::Desempate;
    using CBundes1::NuevoDesempate;
};

class Bundes1 : public PruebaLigaPais {
protected:
    void SetUp() override
    {
        PruebaLigaPais::SetUp();
        for (uint16_t t : CBundes1::kEquiposDefecto)
            ClubDePais(t, 2, 30000 + t);
        m_paises.m_nNumPaises = 60;
    }
    std::vector<uint8_t> Bytes(CCompeticion& c, const char* nombre) { return RegistroEnBytes(c, m_carpeta, nombre); }
    void Escribir(const char* nombre, const std::vector<uint8_t>& b) { EscribirBytesEn(m_carpeta / nombre, b); }
};

TEST_F(Bundes1, CalendarioDeLaTemporada)
{
    CBundes1Abierta l;
    ASSERT_EQ(l.GetNumJornadasLiga(), 34);
    ASSERT_EQ(l.GetPartidosPorJornada(), 9);
    EXPECT_EQ(l.m_aPartidos.GetNum(), 306);
    EXPECT_EQ(l.GetNumFechas(), 307);
    EXPECT_EQ(*l.GetFecha(306), CNXDate(26, 5, 2001));
    // Rows of the first and second half, worked out from the first-half table.
    struct {
        int jornada, j;
        uint16_t local, visitante;
        CNXDate fecha;
    } casos[] = {
        {0, 0, 401, 410, {11, 8, 2000}},  {0, 8, 408, 413, {11, 8, 2000}},  {1, 0, 426, 401, {18, 8, 2000}},
        {16, 0, 406, 409, {12, 12, 2000}}, {16, 8, 426, 411, {12, 12, 2000}}, {17, 0, 410, 401, {16, 12, 2000}},
        {17, 8, 413, 408, {16, 12, 2000}}, {18, 0, 401, 426, {27, 1, 2001}},  {33, 0, 409, 406, {19, 5, 2001}},
    };
    for (const auto& c : casos) {
        const CPartido* p = l.Partido(c.jornada, c.j);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nLocal, c.local) << c.jornada << "/" << c.j;
        EXPECT_EQ(p->m_nVisitante, c.visitante) << c.jornada << "/" << c.j;
        EXPECT_EQ(*l.FechaPartido(c.jornada, c.j), c.fecha) << c.jornada << "/" << c.j;
    }
    // Matchday 18 mirrors matchday 1; every venue is the home club's ground.
    for (int j = 0; j < 9; ++j) {
        EXPECT_EQ(l.Partido(17, j)->m_nLocal, l.Partido(0, j)->m_nVisitante);
        EXPECT_EQ(l.Partido(17, j)->m_nVisitante, l.Partido(0, j)->m_nLocal);
    }
    for (int jd = 0; jd < 34; ++jd)
        for (int j = 0; j < 9; ++j) {
            const CPartido* p = l.Partido(jd, j);
            EXPECT_EQ(p->m_nEstadio, Entorno::EstadioDeEquipo(p->m_nLocal));
            EXPECT_NE(p->m_nEstadio, 0u);
        }
}

TEST_F(Bundes1, PrimeraVueltaEsUnaLigaConUnaRupturaComoMucho)
{
    CBundes1Abierta l;
    const std::set<uint16_t> nueve = {404, 406, 412, 413, 417, 420, 421, 426, 429};
    for (int jd = 0; jd < 17; ++jd)
        for (int j = 0; j < 9; ++j)
            EXPECT_EQ(*l.FechaPartido(jd, j), *l.FechaPartido(jd, 0)) << jd;
    for (const auto& [equipo, s] : SecuenciasPrimeraVuelta(l, 18)) {
        EXPECT_LE(Rupturas(s), 1) << equipo << " " << s;
        const int casa = static_cast<int>(std::count(s.begin(), s.end(), 'H'));
        EXPECT_EQ(casa, nueve.count(equipo) ? 9 : 8) << equipo;
    }
}

TEST_F(Bundes1, InteresYJornadaJugada)
{
    CBundes1Abierta l;
    EXPECT_EQ(l.GetPrimeraJornadaPendiente(), -1);
    ComprobarInteresPorJornada(l, 1, [](const CPartido&) {});
    // Every match played but one of matchday 5: the last played matchday is 4.
    for (CPartido& p : l.m_aPartidos)
        p.m_bJugado = 1;
    EXPECT_EQ(l.GetPrimeraJornadaPendiente(), 33);
    l.Partido(5, 3)->m_bJugado = 0;
    EXPECT_EQ(l.GetPrimeraJornadaPendiente(), 4);
    // No date without a match is described.
    char texto[64];
    EXPECT_EQ(l.DescribirFecha(0, CNXDate(12, 8, 2000), texto, sizeof texto), nullptr);
    EXPECT_NE(l.DescribirFecha(0, CNXDate(11, 8, 2000), texto, sizeof texto), nullptr);
}

TEST_F(Bundes1, OrdenPorGolesMarcadosAntesQueDiferencia)
{
    CBundes1Abierta l;
    // Matchday 1: 401-410 3-2, 403-426 2-0, 409-411 4-0, every other match 0-0.
    struct {
        int j, gl, gv;
    } resultados[] = {{0, 3, 2}, {1, 2, 0}, {2, 4, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}, {7, 0, 0}, {8, 0, 0}};
    for (const auto& r : resultados) {
        CPartido* p = l.Partido(0, r.j);
        p->m_nGolesLocal = static_cast<uint8_t>(r.gl);
        p->m_nGolesVisitante = static_cast<uint8_t>(r.gv);
        p->m_bJugado = 1;
    }
    EXPECT_EQ(l.GetPrimeraJornadaPendiente(), 0);
    CListaIdsEquipo orden;
    l.GetOrdenJornada(orden, 0);
    ASSERT_EQ(orden.GetNum(), 18);
    // 401 (3 scored, +1) stays ahead of 403 (2 scored, +2); 410 leads the beaten clubs.
    EXPECT_EQ(orden[0], 409);
    EXPECT_EQ(orden[1], 401);
    EXPECT_EQ(orden[2], 403);
    EXPECT_EQ(orden[15], 410);
    struct {
        uint16_t equipo;
        int puntos;
    } puntos[] = {{409, 3}, {401, 3}, {404, 1}, {413, 1}, {410, 0}, {426, 0}};
    for (const auto& c : puntos)
        EXPECT_EQ(l.GetPuntosEnJornada(0, c.equipo, 0), c.puntos) << c.equipo;
}

TEST_F(Bundes1, ElCuartoDesempateNoCuentaEnLasFechasYSobreviveALaPreparacion)
{
    CBundes1Abierta l;
    const CNXDate reserva(26, 5, 2001);
    ASSERT_NE(l.NuevoDesempate(3, 401, 403, CBundes1::kAforoDesempate, CNXDate(20, 5, 2001)), nullptr);
    EXPECT_EQ(l.Desempate(3).m_Fecha, reserva);
    CNXDate f;
    EXPECT_EQ(l.GetUltimaFecha(f), CNXDate(19, 5, 2001));
    EXPECT_FALSE(l.TienePartido(reserva, 401));
    ASSERT_NE(l.NuevoDesempate(0, 404, 406, CBundes1::kAforoDesempate, CNXDate(20, 5, 2001)), nullptr);
    EXPECT_EQ(l.GetUltimaFecha(f), reserva);
    EXPECT_TRUE(l.TienePartido(reserva, 406));
    char texto[64];
    EXPECT_NE(l.DescribirFecha(0, reserva, texto, sizeof texto), nullptr);
    // Both present in the record, read back as they were.
    const std::vector<uint8_t> b = Bytes(l, "d.bin");
    CBundes1Abierta r;
    ASSERT_TRUE(RegistroLeido(r, "d.bin"));
    ASSERT_NE(r.Desempate(0).m_pPartido, nullptr);
    ASSERT_NE(r.Desempate(3).m_pPartido, nullptr);
    EXPECT_EQ(r.Desempate(3).m_pPartido->m_nLocal, 401);
    EXPECT_EQ(Bytes(r, "d2.bin"), b);
    // Preparing the season drops the first three and keeps the fourth.
    EXPECT_TRUE(r.PrepararTemporada(false));
    EXPECT_EQ(r.Desempate(0).m_pPartido, nullptr);
    EXPECT_NE(r.Desempate(3).m_pPartido, nullptr);
}

TEST_F(Bundes1, SancionesPorAmonestaciones)
{
    for (int c = 1; c <= 20; ++c) {
        const bool esperado = c == 4 || c == 8 || c == 11 || c == 13 || c >= 15;
        EXPECT_EQ(CLigaBase::SancionPorAmonestaciones(c), esperado) << c;
    }
}

TEST_F(Bundes1, MoralYExpectativa)
{
    CBundes1 l;
    // Home rows by the home level, away rows by the away level, columns the rival's level.
    ComprobarValoresResultado(l, 401, 403, {
        {0, 3, 401, 1, 0, 1},   {2, 1, 401, 1, 1, 1},   {5, 4, 401, 0, 2, -5}, {8, 9, 401, 2, 0, 8},
        {2, 5, 401, 0, 0, -2},  {0, 3, 403, 0, 1, 20},  {3, 1, 403, 2, 2, -5}, {5, 6, 403, 2, 1, -4},
        {7, 9, 403, 0, 3, 15},  {4, 0, 403, 1, 1, 0},   {4, 0, 403, 3, 0, -4}, {0, 10, 403, 0, 1, 0},
        {10, 0, 401, 1, 0, 0},
    });
    // 99 before the first matchday; then by level and place (the entry order before any table).
    *CContextoJuego::m_pFechaActual = CNXDate(1, 8, 2000);
    EXPECT_EQ(l.GetExpectativa(CBundes1::kEquiposDefecto[17], 0), 99);
    *CContextoJuego::m_pFechaActual = CNXDate(1, 9, 2000);
    ComprobarExpectativas(l, CBundes1::kEquiposDefecto, {
        {2, 0, 99}, {5, 0, 70}, {6, 0, 50}, {15, 0, 30}, {16, 0, 10}, {3, 4, 99}, {4, 4, 70}, {11, 7, 50},
        {12, 4, 30}, {16, 7, 10}, {13, 1, 50}, {14, 1, 20}, {10, 5, 99}, {11, 8, 70}, {15, 2, 30},
        {17, 3, 99}, {16, 6, 99}, {17, 9, 50}, {17, 11, 99},
    });
}

TEST_F(Bundes1, IdentidadYExtranjeros)
{
    CBundes1 l;
    EXPECT_EQ(l.GetId(), 1012);
    EXPECT_EQ(l.GetLimiteExtranjerosPlantilla(), 0xFFFF);
    EXPECT_EQ(l.GetLimiteExtranjerosAlineacion(), 6);
    EXPECT_STREQ(l.GetTextoNombre(), "Bundesliga 1");
    EXPECT_STREQ(l.GetTextoNombreCorto(), "Bundes. 1");
    // In the player's language: German names it as it names its second division ("2. Bundesliga").
    idiomas_prueba::Aplicar(textos::kIdiomaAleman);
    const std::string aleman = l.GetTextoNombre();
    idiomas_prueba::Restaurar();
    EXPECT_EQ(aleman, "1. Bundesliga");
    EXPECT_STREQ(l.GetImagenCampeon(0), "graficos\\campeon\\ligaale_es_fon.jpg");
    // Distinct draw numbers within 0..10000.
    CBundes1Abierta a;
    std::set<uint16_t> azar;
    for (int i = 0; i < a.m_aAzar.GetNum(); ++i) {
        EXPECT_LE(a.m_aAzar[i], 10000);
        azar.insert(a.m_aAzar[i]);
    }
    EXPECT_EQ(azar.size(), 18u);
}

TEST_F(Bundes1, RegistroIdaYVuelta)
{
    CBundes1Abierta l;
    l.Partido(0, 0)->m_nGolesLocal = 3;
    l.Partido(0, 0)->m_bJugado = 1;
    l.m_anDescendidos[1] = 421;
    l.m_anSupercopa[5] = 404;
    const std::vector<uint8_t> b = Bytes(l, "b1.bin");
    ASSERT_GT(b.size(), 30u);
    // Tag with 0x1A, then the base tag with 0x1A.
    EXPECT_TRUE(EtiquetaDeRegistro(b, "BUNDES1"));
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 18), "BUNDESBASE");
    EXPECT_EQ(b[18], 0x1A);
    // Without deciders the record ends with four absent flags, each followed by a 4-byte date.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(b[b.size() - 20 + 5 * i], 0) << i;

    CBundes1Abierta r;
    ASSERT_TRUE(RegistroLeido(r, "b1.bin"));
    EXPECT_EQ(r.Partido(0, 0)->m_nGolesLocal, 3);
    EXPECT_EQ(r.m_anDescendidos[1], 421);
    EXPECT_EQ(Bytes(r, "b2.bin"), b);

    // A wrong tag byte and a short record: false and the stream back where it began.
    struct {
        const char* nombre;
        size_t corte;  // bytes kept (0: all)
        size_t cambio; // byte set to 0 (npos: none)
    } casos[] = {{"mal1.bin", 0, 7}, {"mal2.bin", 0, 18}, {"mal3.bin", b.size() - 3, std::string::npos},
                 {"mal4.bin", 12, std::string::npos}};
    for (const auto& c : casos) {
        std::vector<uint8_t> m = b;
        if (c.cambio != std::string::npos)
            m[c.cambio] = 0;
        if (c.corte)
            m.resize(c.corte);
        Escribir(c.nombre, m);
        CBundes1 x;
        EXPECT_TRUE(RegistroRechazado(x, c.nombre));
    }
}

TEST_F(Bundes1, FicheroDeActualizacion)
{
    CBundes1Abierta l;
    l.Partido(2, 4)->m_nGolesVisitante = 5;
    l.Partido(2, 4)->m_bJugado = 1;
    const std::vector<uint8_t> b = Bytes(l, "actliga/FRAN1000.CPT");
    CBundes1Abierta r;
    EXPECT_TRUE(r.LeerActualizacion());
    EXPECT_EQ(r.Partido(2, 4)->m_nGolesVisitante, 5);
    EXPECT_FALSE(std::filesystem::exists(m_carpeta / "actliga" / "FRAN1000.CPT"));
    // A corrupt one is kept and changes nothing.
    std::vector<uint8_t> m = b;
    m.resize(m.size() / 2);
    Escribir("actliga/FRAN1000.CPT", m);
    CBundes1Abierta x;
    EXPECT_FALSE(x.LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(m_carpeta / "actliga" / "FRAN1000.CPT"));
    EXPECT_EQ(x.Partido(2, 4)->m_bJugado, 0);
    // No file: nothing to read, no error.
    std::filesystem::remove(m_carpeta / "actliga" / "FRAN1000.CPT");
    EXPECT_TRUE(x.LeerActualizacion());
}

}  // namespace
