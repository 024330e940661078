// The Argentine second division: its two groups and dates, playing a date, the points-per-match
// order, the season's end, objectives, result values, bans, the saved record and the update file.
#include "argentina_comun.h"
#include "comun/enlace_competiciones_juego.h"
#include "comun/niveles_liga.h"

#include <set>

#include "competitions/argentina/ligaargentinab.h"
#include "competitions/fabrica.h"
#include "competitions/flujos_prueba.h"
#include "core/jugador.h"
#include "core/partido.h"
#include "platform/win/crt.h"

namespace {

class Liga2Argentina : public PruebaArgentina {
protected:
    void Crear()
    {
        ASSERT_TRUE(Lista().AnadirPorId(1015));
        Lista().Inicializar();
        Lista().CargarTodas();
        m_pLiga = dynamic_cast<CLigaArgentinaB*>(Lista().Buscar(1015));
        ASSERT_NE(m_pLiga, nullptr);
    }
    // Every match of a group played with `resultado`(home, away).
    template <class Fn>
    void JugarGrupo(int g, Fn resultado)
    {
        CGrupoArgentinaB* grupo = m_pLiga->Grupo(g);
        for (CPartido& p : grupo->m_aPartidos) {
            const auto r = resultado(p.m_nLocal, p.m_nVisitante);
            Resultado(p, r.first, r.second);
        }
    }
    CLigaArgentinaB* m_pLiga = nullptr;
};

TEST_F(Liga2Argentina, GruposYFechas)
{
    Crear();
    EXPECT_EQ(m_pLiga->GetNumEquiposGrupo(0), 16);
    EXPECT_EQ(m_pLiga->GetNumEquiposGrupo(1), 18);
    EXPECT_EQ(m_pLiga->GetNumEquipos(), 34);
    EXPECT_EQ(m_pLiga->GetNumJornadas(0), 30);
    EXPECT_EQ(m_pLiga->GetNumJornadas(1), 34);
    EXPECT_EQ(m_pLiga->GetEquipo(16), 9008);
    EXPECT_EQ(m_pLiga->GetEquipo(34), 0);
    EXPECT_EQ(m_pLiga->GetGrupoDeEquipo(9058), 1);
    EXPECT_EQ(m_pLiga->GetGrupoDeEquipo(9001), -1);
    EXPECT_EQ(m_pLiga->GetPosicion(9001), -1);
    // The first matchdays are the fixed pairs; every pair meets once per half, mirrored.
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(m_pLiga->Grupo(0)->Partido(0, j)->m_nLocal, CLigaArgentinaB::kParejasI[j][0]);
        EXPECT_EQ(m_pLiga->Grupo(0)->Partido(0, j)->m_nVisitante, CLigaArgentinaB::kParejasI[j][1]);
    }
    for (int g = 0; g < 2; ++g) {
        CGrupoArgentinaB* grupo = m_pLiga->Grupo(g);
        std::set<std::pair<uint16_t, uint16_t>> ida, vuelta;
        const int mitad = grupo->GetNumJornadasLiga() / 2;
        for (int i = 0; i < grupo->GetNumJornadasLiga(); ++i)
            for (int j = 0; j < grupo->GetPartidosPorJornada(); ++j) {
                const CPartido& p = *grupo->Partido(i, j);
                (i < mitad ? ida : vuelta).insert({p.m_nLocal, p.m_nVisitante});
                EXPECT_EQ(p.m_nEstadio, Entorno::EstadioDeEquipo(p.m_nLocal));
            }
        const size_t n = static_cast<size_t>(m_pLiga->GetNumEquiposGrupo(g));
        EXPECT_EQ(ida.size(), n * (n - 1) / 2);
        for (const auto& [a, b] : ida)
            EXPECT_TRUE(vuelta.count({b, a}));
    }
    const struct {
        int grupo, jornada;
        CNXDate fecha;
    } casos[] = {
        {0, 0, {14, 8, 2000}}, {1, 0, {14, 8, 2000}}, {0, 29, {8, 5, 2001}}, {1, 13, {4, 12, 2000}},
        {1, 15, {28, 11, 2000}}, {1, 33, {8, 5, 2001}}, {0, 30, {}}, {1, -1, {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(m_pLiga->GetFechaGrupo(c.grupo, c.jornada), c.fecha) << c.grupo << " " << c.jornada;
    // The matchday of a date: -1 only before the first; on and after the last matchday's date the
    // last matchday (it was -1, as before the season: the matchdays played, read as this + 1, fell
    // to none on the season's last day). Both groups, through the competition's own look-up too.
    const struct {
        int grupo;
        CNXDate fecha;
        int jornada;
    } dias[] = {
        {0, {13, 8, 2000}, -1}, {0, {14, 8, 2000}, 0},  {0, {15, 8, 2000}, 0},
        {0, {7, 5, 2001}, 28},  {0, {8, 5, 2001}, 29},  {0, {9, 5, 2001}, 29},
        {0, {1, 9, 2001}, 29},  {1, {13, 8, 2000}, -1}, {1, {8, 5, 2001}, 33},
        {1, {9, 5, 2001}, 33},
    };
    for (const auto& d : dias) {
        EXPECT_EQ(m_pLiga->JornadaDeFecha(d.grupo, d.fecha), d.jornada)
            << d.grupo << " " << d.fecha.GetDay() << "/" << d.fecha.GetMonth();
        EXPECT_EQ(m_pLiga->GetJornadaDeFecha(d.grupo, d.fecha), d.jornada)
            << d.grupo << " " << d.fecha.GetDay() << "/" << d.fecha.GetMonth();
    }
    CNXDate primera, ultima;
    EXPECT_EQ(m_pLiga->GetPrimeraFecha(primera), CNXDate(14, 8, 2000));
    EXPECT_EQ(m_pLiga->GetUltimaFecha(ultima), CNXDate(8, 5, 2001));
    EXPECT_FALSE(m_pLiga->TerminadaEn(CNXDate(8, 5, 2001)));
    EXPECT_TRUE(m_pLiga->TerminadaEn(CNXDate(9, 5, 2001)));
}

TEST_F(Liga2Argentina, UnaFechaJuegaAmbosGruposYLaJornadaFueraDeOrden)
{
    Crear();
    EXPECT_TRUE(Dia(*m_pLiga, CNXDate(14, 8, 2000)));
    for (int g = 0; g < 2; ++g)
        EXPECT_TRUE(m_pLiga->JornadaJugada(g, 0)) << g;
    // Group II's 16th matchday (28/11) is played before its 14th (4/12).
    EXPECT_TRUE(Dia(*m_pLiga, CNXDate(28, 11, 2000), [&] {
        for (int j = 0; j < 9; ++j)
            m_pLiga->Grupo(1)->Partido(15, j)->m_nGolesLocal = 1;
    }));
    EXPECT_TRUE(m_pLiga->JornadaJugada(1, 15));
    EXPECT_FALSE(m_pLiga->JornadaJugada(1, 13));
    EXPECT_EQ(m_pLiga->UltimaJornadaJugada(1), 0);
    // The standings after that date count the played matches only: the 16th matchday's home winners lead.
    std::set<uint16_t> arriba;
    for (int k = 0; k < 9; ++k)
        arriba.insert(m_pLiga->Grupo(1)->m_aOrden[k]);
    for (int j = 0; j < 9; ++j)
        EXPECT_TRUE(arriba.count(m_pLiga->Grupo(1)->Partido(15, j)->m_nLocal));
    EXPECT_FALSE(Dia(*m_pLiga, CNXDate(15, 8, 2000)));
    char texto[32];
    ASSERT_NE(m_pLiga->DescribirFecha(1, CNXDate(28, 11, 2000), texto, sizeof texto), nullptr);
    EXPECT_STREQ(texto, "Jornada 16");
}

TEST_F(Liga2Argentina, OrdenPorPuntosPorPartido)
{
    Crear();
    // Everything drawn: 30/30 and 34/34, all level, the entry order stays.
    JugarGrupo(0, [](uint16_t, uint16_t) { return std::pair(0, 0); });
    JugarGrupo(1, [](uint16_t, uint16_t) { return std::pair(0, 0); });
    m_pLiga->TablaPromedios();
    for (int i = 0; i < 34; ++i)
        EXPECT_EQ(m_pLiga->EquipoPorPromedio(i), SegundaArgentina()[static_cast<size_t>(i)]) << i;
    // 9058 wins one match (36/34); 9024 beats 9016 (32/30 and 29/30): first, second and last.
    for (int g = 0; g < 2; ++g)
        for (CPartido& p : m_pLiga->Grupo(g)->m_aPartidos) {
            if (p.m_nLocal == 9058 && p.m_nGolesLocal == 0 && p.m_nGolesVisitante == 0 && p.m_nVisitante == 9057)
                p.m_nGolesLocal = 1;
            if (p.m_nLocal == 9024 && p.m_nVisitante == 9016)
                p.m_nGolesLocal = 2;
        }
    m_pLiga->TablaPromedios();
    EXPECT_EQ(m_pLiga->EquipoPorPromedio(0), 9024);
    EXPECT_FLOAT_EQ(m_pLiga->ValorPromedio(0), 32.0f / 30.0f);
    EXPECT_EQ(m_pLiga->EquipoPorPromedio(1), 9058);
    EXPECT_FLOAT_EQ(m_pLiga->ValorPromedio(1), 36.0f / 34.0f);
    EXPECT_EQ(m_pLiga->PosicionPorPromedio(9016), 33);
    EXPECT_FLOAT_EQ(m_pLiga->ValorPromedio(33), 29.0f / 30.0f);
    EXPECT_EQ(m_pLiga->PosicionPorPromedio(9001), -1);
    // The final standings of each group.
    EXPECT_EQ(m_pLiga->EquipoGrupoII(0), 9058);
    EXPECT_EQ(m_pLiga->EquipoGrupoI(15), 9016);
}

TEST_F(Liga2Argentina, PaginasPorGrupoYVentanaSoloAlTerminar)
{
    const struct {
        int pedido, grupo;
    } casos[] = {{-1, 0}, {0, 0}, {1, 1}, {5, 1}};
    for (const auto& c : casos)
        EXPECT_EQ(CLigaArgentinaB::GrupoPagina(c.pedido), c.grupo) << c.pedido;
    Crear();
    *CContextoJuego::m_pFechaActual = CNXDate(8, 5, 2001);
    EXPECT_EQ(m_pLiga->CrearPaginaFinTemporada(0), nullptr) << "not over on its last date";
}

TEST_F(Liga2Argentina, ValoresDeResultado)
{
    // (home?, home level, away level, win / draw / loss)
    const struct {
        bool local;
        int h, a;
        int v, e, d;
    } casos[] = {
        {true, 0, 1, 4, -4, -12},  {true, 4, 4, 8, -1, -8},  {true, 5, 6, 6, -3, -10}, {true, 8, 5, 9, 1, -5},
        {true, 4, 1, 8, -2, -10},  {true, 2, 8, 8, -2, -10}, {true, 10, 0, 0, 0, 0},
        {false, 0, 3, 20, 10, -1}, {false, 3, 1, 4, -5, -15},
        {false, 4, 4, 10, 5, -4},  // the away defeat at levels 4 and 4 takes away
        {false, 5, 8, 12, 6, -4},  {false, 4, 5, 15, 0, -4}, {false, 9, 5, 8, -1, -6}, {false, 12, 2, 15, 0, -4},
        {false, 1, 10, 0, 0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CLigaArgentinaB::ValorDeResultado(c.local, c.h, c.a, 0), c.v) << c.local << c.h << c.a;
        EXPECT_EQ(CLigaArgentinaB::ValorDeResultado(c.local, c.h, c.a, 1), c.e) << c.local << c.h << c.a;
        EXPECT_EQ(CLigaArgentinaB::ValorDeResultado(c.local, c.h, c.a, 2), c.d) << c.local << c.h << c.a;
    }
    Crear();
    CPartido p;
    p.m_nLocal = 9016;
    p.m_nVisitante = 9024;
    CContextoJuego::m_pPartidoActual = &p;
    p.m_nGolesLocal = 3;
    EXPECT_EQ(m_pLiga->ValorResultado(4, 5, 9016), 6);
    p.m_nGolesLocal = 1;
    EXPECT_EQ(m_pLiga->ValorResultado(4, 5, 9016), 6) << "the margin does not matter";
    EXPECT_EQ(m_pLiga->ValorResultado(4, 4, 9024), -4);
    CContextoJuego::m_pPartidoActual = nullptr;
}

TEST_F(Liga2Argentina, ObjetivosYSanciones)
{
    Crear();
    ComprobarNivelesPorcentaje(*m_pLiga, {{63, 4}, {62, 5}, {60, 5}, {59, 6}});
    // Before the group's first date every expectation is 99; then by the position.
    *CContextoJuego::m_pFechaActual = CNXDate(13, 8, 2000);
    EXPECT_EQ(m_pLiga->GetExpectativa(m_pLiga->Grupo(1)->m_aOrden[17], 0), 99);
    *CContextoJuego::m_pFechaActual = CNXDate(15, 8, 2000);
    EXPECT_EQ(m_pLiga->GetExpectativa(m_pLiga->Grupo(1)->m_aOrden[17], 0), 10);
    EXPECT_EQ(m_pLiga->GetExpectativa(m_pLiga->Grupo(1)->m_aOrden[4], 1), 99);
    EXPECT_EQ(m_pLiga->GetNivelObjetivo(m_pLiga->Grupo(0)->m_aOrden[8]), 4);
    EXPECT_EQ(m_pLiga->GetNivelObjetivo(m_pLiga->Grupo(0)->m_aOrden[9]), 5);
    EXPECT_EQ(m_pLiga->GetNivelObjetivo(m_pLiga->Grupo(0)->m_aOrden[14]), 6);
    EXPECT_EQ(m_pLiga->GetNivelObjetivo(9001), 4) << "no entrant: position -1";
    EXPECT_TRUE(m_pLiga->ObjetivoCumplido(9016));
    EXPECT_FALSE(m_pLiga->ObjetivoCumplido(9001));
    EXPECT_FALSE(m_pLiga->ObjetivoFallado(9001));
    // Bookings: the fifth single booking bans and restarts the count; two in a match count nothing;
    // an injury is recorded in this division only, never in the Spanish competitions.
    ASSERT_TRUE(AnadirPorIds({1000, 1001, 3000, 4000}));
    const CEnlaceCompeticionesJuego enlaceJuego;
    CJugador j;
    j.m_nId = 4343;
    for (int k = 1; k <= 5; ++k)
        m_pLiga->AlAmonestacionesPartido(&j, 1, 0);
    EXPECT_EQ(j.GetAmonestaciones(1015), 0);
    int prohibiciones = 0;
    for (const CEstadoCompeticion& e : j.m_aEstados)
        prohibiciones += e.m_nCompeticion == 1015 && e.m_nEstado == 4 ? 1 : 0;
    EXPECT_EQ(prohibiciones, 1);
    m_pLiga->AlAmonestacionesPartido(&j, 2, 0);
    EXPECT_EQ(j.GetAmonestaciones(1015), 0);
    j.m_aEstados.RemoveAll();
    m_pLiga->AlLesionar(&j);
    ASSERT_EQ(j.m_aEstados.GetNum(), 1);
    EXPECT_EQ(j.m_aEstados[0].m_nCompeticion, 1015);
    EXPECT_EQ(j.m_aEstados[0].m_nEstado, 2);
}

TEST_F(Liga2Argentina, RegistroYFicheroDeActualizacion)
{
    Crear();
    Dia(*m_pLiga, CNXDate(14, 8, 2000));
    m_pLiga->SetAscendidos(9016, 9008, 0, 9017);
    const std::vector<uint8_t> bytes = RegistroEnBytes(*m_pLiga, m_carpeta, "b.bin");
    EXPECT_TRUE(EtiquetaDeRegistro(bytes, "LIGAARG_1B"));
    CLigaArgentinaB otra;
    EXPECT_TRUE(RegistroLeido(otra, "b.bin"));
    EXPECT_EQ(RegistroEnBytes(otra, m_carpeta, "b2.bin"), bytes);
    EXPECT_EQ(otra.GetAscendidosEn()[3], 9017);
    auto fallido = [&](const std::vector<uint8_t>& roto, const char* que) {
        ComprobarRegistroTrasPrefijo<CLigaArgentinaB>(roto, m_carpeta, {1, 2}, que);
    };
    fallido(ConByte(bytes, 10, 0), "tag");
    fallido(PrimerosBytes(bytes, bytes.size() - 3), "short");
    fallido(ConByte(bytes, 14, 0xFF), "oversized count");  // group II count above any group
    // A record of the Spanish second division B under the shared prefix stays on disk.
    const auto disco = m_carpeta / "actliga" / "LIG2B000.CPT";
    std::vector<uint8_t> otroRegistro = {'L', 'I', 'G', 'A', '2', 'B', 0x1A};
    otroRegistro.resize(64, 0);
    EscribirBytesEn(disco, otroRegistro);
    EXPECT_TRUE(m_pLiga->LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
    // Its own record: read, then deleted.
    EscribirBytesEn(disco, bytes);
    EXPECT_TRUE(m_pLiga->LeerActualizacion());
    EXPECT_FALSE(std::filesystem::exists(disco));
    EXPECT_EQ(m_pLiga->GetAscendidosEn()[0], 9016);
    // A damaged one stays.
    EscribirBytesEn(disco, PrimerosBytes(bytes, bytes.size() / 2));
    EXPECT_FALSE(m_pLiga->LeerActualizacion());
    EXPECT_TRUE(std::filesystem::exists(disco));
}

}  // namespace
