// The Spanish cup and super cup: the draw by division pots, the rounds through their dates with
// aggregate, away goals and penalties, the final's ground, the phases and the queries, the saved
// records, and the super cup's legs and pairing.
#include <memory>
#include <set>

#include "comun/partido_prueba.h"
#include "competitions/enlacepantallascomp.h"
#include "core/contexto.h"
#include "espana_comun.h"

namespace {

class CopaEsp : public PruebaLigasEsp {
protected:
    void SetUp() override
    {
        PruebaLigasEsp::SetUp();
        for (uint16_t t : CCopaRey::kTablaSegundaB)
            m_fuente.Anadir(t);
        ASSERT_TRUE(AnadirPorIds({1001, 1000, 3000}));
        Lista().CargarTodas();
        m_pCopa = dynamic_cast<CCopaRey*>(Lista().Buscar(3000));
        ASSERT_NE(m_pCopa, nullptr);
    }
    // Prepares then plays the date; `antesDeJugar` runs between the two passes.
    template <class Fn>
    void Dia(const CNXDate& fecha, Fn antesDeJugar)
    {
        *CContextoJuego::m_pFechaActual = fecha;
        m_pCopa->ProcesarFecha(fecha, true);
        antesDeJugar();
        m_pCopa->ProcesarFecha(fecha, false);
    }
    void Dia(const CNXDate& fecha)
    {
        Dia(fecha, [] {});
    }

    CCopaRey* m_pCopa = nullptr;
    const uint16_t* o = CLiga1::kEquiposDefecto;
    const uint16_t* s = CLiga2::kEquiposDefecto;
};

TEST_F(CopaEsp, SorteoPorBombos)
{
    for (int vez = 0; vez < 20; ++vez) {
        SCOPED_TRACE(vez);
        // Three first-division clubs and one second-division club.
        {
            const uint16_t ids[] = {o[0], o[1], s[0], o[2]};
            CPartido p[4];
            m_pCopa->EmparejarRonda(4, ids, p, true);
            int contraSegunda = 0, entrePrimera = 0;
            for (int i = 0; i < 2; ++i) {
                if (p[i].m_nLocal == s[0])
                    ++contraSegunda;
                else
                    ++entrePrimera;
                EXPECT_EQ(p[i].m_nEstadio, p[i].m_nLocal);
            }
            EXPECT_EQ(contraSegunda, 1) << "the second-division club plays at home";
            EXPECT_EQ(entrePrimera, 1);
            EXPECT_EQ(p[2].m_nLocal, 0) << "single matches: the second half is untouched";
        }
        // Two-legged: first-division clubs drawn against lower clubs play the first leg away.
        {
            const uint16_t ids[] = {o[3], 24, o[4], 39, s[1], 42, o[5], 44};
            CPartido p[8];
            m_pCopa->EmparejarRonda(8, ids, p, false);
            std::set<uint16_t> vistos;
            for (int i = 0; i < 4; ++i) {
                const std::set<uint16_t> altos = {o[3], o[4], o[5], s[1]};
                EXPECT_TRUE(altos.count(p[i].m_nVisitante)) << p[i].m_nVisitante;
                EXPECT_FALSE(altos.count(p[i].m_nLocal)) << p[i].m_nLocal;
                EXPECT_EQ(p[i + 4].m_nLocal, p[i].m_nVisitante);
                EXPECT_EQ(p[i + 4].m_nVisitante, p[i].m_nLocal);
                EXPECT_EQ(p[i + 4].m_nEstadio, p[i + 4].m_nLocal);
                vistos.insert(p[i].m_nLocal);
                vistos.insert(p[i].m_nVisitante);
            }
            EXPECT_EQ(vistos.size(), 8u);
        }
    }
    // An odd or empty round pairs nothing.
    const uint16_t tres[] = {o[0], o[1], o[2]};
    CPartido p[4];
    p[0].m_nLocal = 77;
    m_pCopa->EmparejarRonda(3, tres, p, true);
    m_pCopa->EmparejarRonda(0, tres, p, true);
    EXPECT_EQ(p[0].m_nLocal, 77);
}

TEST_F(CopaEsp, CopaCompletaPorSusFechas)
{
    // Every club exists only for the competitions: each match is decided by the goals the test
    // writes (0-0 and no shoot-out: the away side goes through).
    std::vector<CDatosSorteo> sorteos;
    static std::vector<CDatosSorteo>* pSorteos = nullptr;
    pSorteos = &sorteos;
    EnlacePantallasComp().m_pMostrarSorteo = [](const CDatosSorteo& d, int& r) {
        pSorteos->push_back(d);
        r = 915;
        return true;
    };
    CContextoJuego::m_bMostrarPartidos = 1;
    ASSERT_EQ(m_pCopa->m_nFase, CCopaRey::kFaseNueva);
    ASSERT_EQ(m_pCopa->GetNumEquipos(), 64);
    EXPECT_TRUE(m_pCopa->TienePartido(CNXDate(13, 12, 2000), o[0]));
    Dia(CNXDate(13, 12, 2000));
    EXPECT_EQ(m_pCopa->m_nFase, 0);
    EXPECT_EQ(m_pCopa->Ronda(1).m_nNumEquipos, 32);
    // The winners of single matches follow the order of the ties.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(m_pCopa->Ronda(1).m_aEquipos[i], m_pCopa->Ronda(0).m_aPartidos[i].m_nVisitante);
    Dia(CNXDate(3, 1, 2001));
    EXPECT_EQ(m_pCopa->m_nFase, 1);
    EXPECT_EQ(m_pCopa->Ronda(2).m_nNumEquipos, 16);
    // Last sixteen: the first legs end 2-1 for the home side.
    Dia(CNXDate(10, 1, 2001), [&] {
        for (int i = 0; i < 8; ++i) {
            CPartido& ida = m_pCopa->Ronda(2).m_aPartidos[i];
            EXPECT_EQ(ida.m_bPenaltis, 0) << "a first leg may end level";
            ida.m_nGolesLocal = 2;
            ida.m_nGolesVisitante = 1;
        }
    });
    EXPECT_EQ(m_pCopa->m_nFase, 2);
    EXPECT_EQ(m_pCopa->Ronda(3).m_nNumEquipos, 0);
    // Second legs, one case per tie: the first leg's home side H plays away today.
    struct {
        int golesLocal, golesVisitante, penaltisLocal, penaltisVisitante;
        bool pasaH;
    } casos[8] = {
        {0, 0, -1, -1, true},   // 2-1 on aggregate
        {1, 0, -1, -1, false},  // 2-2, the away goal at H's ground
        {2, 1, 4, 3, false},    // 3-3, away goals level, the shoot-out
        {2, 1, 2, 4, true},
        {3, 2, -1, -1, true},   // 4-4, H scored two away
        {0, 3, -1, -1, true},
        {3, 0, -1, -1, false},
        {2, 0, -1, -1, false},
    };
    uint16_t h[8] = {}, v[8] = {};
    Dia(CNXDate(17, 1, 2001), [&] {
        for (int i = 0; i < 8; ++i) {
            CPartido& vuelta = m_pCopa->Ronda(2).m_aPartidos[8 + i];
            h[i] = vuelta.m_nVisitante;
            v[i] = vuelta.m_nLocal;
            EXPECT_EQ(vuelta.m_nIdaLocal, 1) << "the first leg's away goals";
            EXPECT_EQ(vuelta.m_nIdaVisitante, 2);
            EXPECT_EQ(vuelta.m_bPenaltis, 1);
            EXPECT_EQ(vuelta.m_bProrroga, 1);
            Marcador(vuelta, casos[i].golesLocal, casos[i].golesVisitante, casos[i].penaltisLocal,
                     casos[i].penaltisVisitante);
        }
    });
    ASSERT_EQ(m_pCopa->Ronda(3).m_nNumEquipos, 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(m_pCopa->Ronda(3).m_aEquipos[i], casos[i].pasaH ? h[i] : v[i]) << i;
    Dia(CNXDate(31, 1, 2001));
    Dia(CNXDate(7, 2, 2001));
    EXPECT_EQ(m_pCopa->m_nFase, 3);
    EXPECT_EQ(m_pCopa->Ronda(4).m_nNumEquipos, 4);
    Dia(CNXDate(20, 6, 2001));
    EXPECT_EQ(m_pCopa->m_nFase, 4);
    Dia(CNXDate(24, 6, 2001));
    ASSERT_EQ(m_pCopa->m_nFase, CCopaRey::kFaseFinal);
    EXPECT_EQ(m_pCopa->Final().m_nLocal, m_pCopa->m_anFinalistas[0]);
    EXPECT_EQ(m_pCopa->Final().m_nVisitante, m_pCopa->m_anFinalistas[1]);
    EXPECT_EQ(m_pCopa->GetCampeon(), 0);
    // A semi-finalist who is no finalist, wherever the draw put him.
    uint16_t semifinalista = 0;
    for (int i = 0; i < m_pCopa->Ronda(4).m_nNumEquipos && !semifinalista; ++i) {
        const uint16_t t = m_pCopa->Ronda(4).m_aEquipos[i];
        if (t != m_pCopa->m_anFinalistas[0] && t != m_pCopa->m_anFinalistas[1])
            semifinalista = t;
    }
    ASSERT_NE(semifinalista, 0);
    Dia(CNXDate(30, 6, 2001), [&] {
        EXPECT_EQ(m_pCopa->Final().m_nIdaLocal, CPartido::kSinIda);
        EXPECT_EQ(m_pCopa->Final().m_bPenaltis, 1);
        m_pCopa->Final().m_nGolesLocal = 1;
        m_pCopa->Final().m_nGolesVisitante = 0;
    });
    ASSERT_EQ(m_pCopa->m_nFase, CCopaRey::kFaseDecidida);
    const uint16_t campeon = m_pCopa->m_anFinalistas[0];
    EXPECT_EQ(m_pCopa->GetCampeon(), campeon);
    EXPECT_EQ(m_pCopa->GetSubcampeon(), m_pCopa->m_anFinalistas[1]);
    // The round each club reached.
    EXPECT_EQ(m_pCopa->GetPuestoActual(campeon), 0);
    EXPECT_EQ(m_pCopa->GetPuestoActual(m_pCopa->m_anFinalistas[1]), 1);
    EXPECT_EQ(m_pCopa->GetPuestoActual(semifinalista), 2);
    const uint16_t eliminado = m_pCopa->Ronda(0).m_aPartidos[0].m_nLocal;
    EXPECT_EQ(m_pCopa->GetPuestoActual(eliminado), 6);
    // Its tie went the other way at 0-0: a level match counts as drawn, not lost.
    EXPECT_EQ(m_pCopa->GetPartidosJugados(eliminado), 1);
    EXPECT_EQ(m_pCopa->GetPartidosEmpatados(eliminado), 1);
    EXPECT_EQ(m_pCopa->GetPartidosPerdidos(eliminado), 0);
    EXPECT_EQ(m_pCopa->GetRondasSuperadas(campeon), 5);
    // Finished: no more matches for anybody.
    EXPECT_FALSE(m_pCopa->TienePartido(CNXDate(30, 6, 2001), campeon));
    EXPECT_TRUE(m_pCopa->TerminadaEn(CNXDate(1, 7, 2001)));
    // The draw screen saw each of the five draws with its clubs.
    ASSERT_EQ(sorteos.size(), 5u);
    EXPECT_EQ(sorteos[0].m_nEquipos, 64);
    EXPECT_TRUE(sorteos[0].m_bSoloIda);
    EXPECT_EQ(sorteos[4].m_nEquipos, 4);
    EXPECT_FALSE(sorteos[4].m_bSoloIda);
    EnlacePantallasComp().m_pMostrarSorteo = nullptr;

    // The saved record, byte-exact, and a tag whose fifth byte is wrong.
    const std::vector<uint8_t> bytes = RegistroEnBytes(*m_pCopa, m_carpeta, "copa.dat");
    CCopaRey otra;
    ASSERT_TRUE(RegistroLeido(otra, "copa.dat"));
    EXPECT_EQ(RegistroEnBytes(otra, m_carpeta, "copa2.dat"), bytes);
    EXPECT_EQ(otra.GetCampeon(), campeon);
    std::vector<uint8_t> malo = bytes;
    malo[4] = 0;
    CNXReadBinaryFile f;
    ASSERT_TRUE(f.OpenMemory(malo.data(), static_cast<int32_t>(malo.size())));
    EXPECT_FALSE(otra.Cargar(f));
    EXPECT_EQ(f.GetPosition(), 0);
    // A round holding more clubs than its room is refused.
    malo = bytes;
    const size_t ronda0 = 18 + 2 * 64;
    malo[ronda0] = 0xFF;
    CNXReadBinaryFile g;
    ASSERT_TRUE(g.OpenMemory(malo.data(), static_cast<int32_t>(malo.size())));
    EXPECT_FALSE(otra.Cargar(g));
    EXPECT_EQ(g.GetPosition(), 0);
    EXPECT_LE(otra.Ronda(0).m_nNumEquipos, otra.Ronda(0).m_aEquipos.GetNum()) << "the refused count is not taken";
}

TEST_F(CopaEsp, SalirDesdeElSorteo)
{
    EnlacePantallasComp().m_pMostrarSorteo = [](const CDatosSorteo&, int& r) {
        r = 20030;
        return true;
    };
    EXPECT_THROW(m_pCopa->ProcesarFecha(CNXDate(13, 12, 2000), true), CGFXException);
    EnlacePantallasComp().m_pMostrarSorteo = nullptr;
    EXPECT_EQ(m_pCopa->m_nFase, CCopaRey::kFaseNueva) << "the phase stays";
    EXPECT_NE(m_pCopa->Ronda(0).m_aPartidos[0].m_nLocal, 0) << "the round was paired";
}

TEST_F(CopaEsp, EstadioDeLaFinal)
{
    // Only one first-division club, not a finalist, holds more than 40,000.
    for (int i = 0; i < 20; ++i)
        m_fuente.m_equipos[o[i]].aforo = 30000;
    m_fuente.m_equipos[o[0]].aforo = 90000;
    m_fuente.m_equipos[o[1]].aforo = 80000;
    m_fuente.m_equipos[o[7]].aforo = 40100;
    m_pCopa->Final().m_nLocal = o[0];
    m_pCopa->Final().m_nVisitante = o[1];
    for (int vez = 0; vez < 10; ++vez)
        EXPECT_EQ(m_pCopa->ElegirEstadioFinal(), m_fuente.m_equipos[o[7]].estadio);
    // 40,000 exactly is not enough; no ground qualifies: the largest ground that is neither
    // finalist's, chosen at once.
    m_fuente.m_equipos[o[7]].aforo = 40000;
    m_fuente.m_equipos[o[9]].aforo = 39000;
    EXPECT_EQ(m_pCopa->ElegirEstadioFinal(), m_fuente.m_equipos[o[7]].estadio);
}

TEST_F(CopaEsp, Supercopa)
{
    uint16_t ida = 0, vuelta = 0;
    CSupercopaEspana::Emparejar(5, 9, 4, ida, vuelta);
    EXPECT_EQ(ida, 9);
    EXPECT_EQ(vuelta, 5);
    CSupercopaEspana::Emparejar(5, 5, 4, ida, vuelta);
    EXPECT_EQ(ida, 4) << "the champion also won the cup: the cup runner-up";
    EXPECT_EQ(vuelta, 5);

    CSupercopaEspana sc;
    m_fuente.Anadir(18);
    m_fuente.Anadir(2);
    EXPECT_EQ(sc.GetCampeon(), 0);
    EXPECT_EQ(sc.Ida().m_nLocal, 18);
    EXPECT_EQ(sc.Vuelta().m_nLocal, 2);
    EXPECT_EQ(sc.Vuelta().m_nEstadio, 2);
    const CNXDate d1(20, 8, 2000), d2(27, 8, 2000);
    char texto[16];
    EXPECT_STREQ(sc.DescribirFecha(0, d1, texto, sizeof texto), "IDA");
    EXPECT_EQ(sc.DescribirFecha(1, d1, texto, sizeof texto), nullptr);
    CPartido* p = nullptr;
    EXPECT_TRUE(sc.BuscarPartido(p, d2, 18, texto, 2)) << "the leg even when its name does not fit";
    EXPECT_EQ(p, &sc.Vuelta());
    sc.ProcesarFecha(d1, true);
    sc.Ida().m_nGolesLocal = 3;
    sc.Ida().m_nGolesVisitante = 1;
    sc.ProcesarFecha(d1, false);
    EXPECT_EQ(sc.GetPuestoActual(18), 1) << "nothing decided while a leg is left";
    sc.ProcesarFecha(d2, true);
    EXPECT_EQ(sc.Vuelta().m_nIdaLocal, 1);
    EXPECT_EQ(sc.Vuelta().m_nIdaVisitante, 3);
    sc.Vuelta().m_nGolesLocal = 2;  // 3-3 on aggregate, 18 scored once away
    sc.Vuelta().m_nGolesVisitante = 0;
    sc.ProcesarFecha(d2, false);
    EXPECT_EQ(sc.GetCampeon(), 2) << "level on aggregate: 2 scored once away, 18 never";
    EXPECT_EQ(sc.GetSubcampeon(), 18);
    EXPECT_EQ(sc.GetPuestoActual(2), 0);
    EXPECT_EQ(sc.GetPartidosGanados(2), 1);

    const std::vector<uint8_t> bytes = RegistroEnBytes(sc, m_carpeta, "sc.dat");
    ASSERT_EQ(bytes[5], 0x1A);
    CSupercopaEspana otra;
    ASSERT_TRUE(RegistroLeido(otra, "sc.dat"));
    EXPECT_EQ(RegistroEnBytes(otra, m_carpeta, "sc2.dat"), bytes);
    std::vector<uint8_t> corto(bytes.begin(), bytes.end() - 1);
    CNXReadBinaryFile g;
    ASSERT_TRUE(g.OpenMemory(corto.data(), static_cast<int32_t>(corto.size())));
    EXPECT_FALSE(otra.Cargar(g));
    EXPECT_EQ(g.GetPosition(), 0);
    // A short record leaves a super cup of other clubs as it was.
    m_fuente.Anadir(7);
    m_fuente.Anadir(11);
    CSupercopaEspana tercera;
    const std::vector<uint8_t> antes = RegistroEnBytes(tercera, m_carpeta, "sc3.dat");
    ASSERT_NE(antes, bytes);
    CNXReadBinaryFile h;
    ASSERT_TRUE(h.OpenMemory(corto.data(), static_cast<int32_t>(corto.size())));
    EXPECT_FALSE(tercera.Cargar(h));
    EXPECT_EQ(RegistroEnBytes(tercera, m_carpeta, "sc4.dat"), antes);
}

}  // namespace
