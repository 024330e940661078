// A draw the server sent, on a client: what reaches the draw screen's entry (the club count kept within
// the event's matches or ids, the texts cut at their fields' end, the single-match flag) and an event
// with nothing to show.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "online/data/sesion.h"
#include "online/sorteorecibido.h"

namespace pruebas_sorteo_recibido {

// What the draw screen's entry was handed.
struct CVisto {
    int llamadas = 0;
    int equipos = 0;
    std::vector<uint16_t> grupos;
    std::vector<std::pair<uint16_t, uint16_t>> partidos;
    std::string titulo, subtitulo;
    bool soloIda = false;
    int32_t competicion = 0;
};
CVisto g_visto;

bool MostrarSorteoFalso(const CDatosSorteo& d, int& resultado)
{
    ++g_visto.llamadas;
    g_visto.equipos = d.m_nEquipos;
    g_visto.titulo = d.m_szTitulo;
    g_visto.subtitulo = d.m_szSubtitulo;
    g_visto.soloIda = d.m_bSoloIda;
    g_visto.competicion = d.m_nCompeticion;
    g_visto.grupos.clear();
    g_visto.partidos.clear();
    if (d.m_pGrupos)
        g_visto.grupos.assign(d.m_pGrupos, d.m_pGrupos + d.m_nEquipos);
    if (d.m_pIda)
        for (int i = 0; i < d.m_nEquipos / 2; ++i)
            g_visto.partidos.push_back({d.m_pIda[i].m_nLocal, d.m_pIda[i].m_nVisitante});
    resultado = 915;
    return true;
}

class SorteoRecibido : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_visto = {};
        m_pAntes = EnlacePantallasComp().m_pMostrarSorteo;
        EnlacePantallasComp().m_pMostrarSorteo = &MostrarSorteoFalso;
    }
    void TearDown() override { EnlacePantallasComp().m_pMostrarSorteo = m_pAntes; }
    bool (*m_pAntes)(const CDatosSorteo&, int&) = nullptr;
};

TEST_F(SorteoRecibido, LaCuentaDeClubesNoPasaDeLoQueTraeElEvento)
{
    using P = CVTDASorteoCompeticion::SPartidoSorteo;
    struct Caso {
        const char* nombre;
        uint32_t equipos;
        std::vector<P> partidos;
        std::vector<uint16_t> ids;
        int resultado;
        int vistos;
        std::vector<std::pair<uint16_t, uint16_t>> parejas;
        std::vector<uint16_t> grupos;
    };
    const Caso casos[] = {
        {"pairs", 4, {{10, 20, 1}, {30, 40, 2}}, {}, 915, 4, {{10, 20}, {30, 40}}, {}},
        {"more clubs than matches", 64, {{10, 20, 1}}, {}, 915, 2, {{10, 20}}, {}},
        {"fewer clubs than matches", 2, {{10, 20, 1}, {30, 40, 2}}, {}, 915, 2, {{10, 20}}, {}},
        {"groups", 4, {}, {10, 20, 30, 40}, 915, 4, {}, {10, 20, 30, 40}},
        {"more clubs than ids", 40, {}, {10, 20}, 915, 2, {}, {10, 20}},
        {"nothing to show", 16, {}, {}, 1, -1, {}, {}},
        {"a count of 0", 0, {{10, 20, 1}}, {}, 1, -1, {}, {}},
    };
    for (const Caso& c : casos) {
        g_visto = {};
        CVTDASorteoCompeticion e;
        e.m_nCompeticion = 1500;
        e.m_nEquipos = c.equipos;
        e.m_aPartidos = c.partidos;
        e.m_aIdsEquipos = c.ids;
        EXPECT_EQ(MostrarSorteoRecibido(e), c.resultado) << c.nombre;
        if (c.vistos < 0) {
            EXPECT_EQ(g_visto.llamadas, 0) << c.nombre;
            continue;
        }
        ASSERT_EQ(g_visto.llamadas, 1) << c.nombre;
        EXPECT_EQ(g_visto.equipos, c.vistos) << c.nombre;
        EXPECT_EQ(g_visto.partidos, c.parejas) << c.nombre;
        EXPECT_EQ(g_visto.grupos, c.grupos) << c.nombre;
        EXPECT_EQ(g_visto.competicion, 1500) << c.nombre;
    }
}

TEST_F(SorteoRecibido, TextosAcotadosYPartidoUnico)
{
    CVTDASorteoCompeticion e;
    e.m_nEquipos = 2;
    e.m_aPartidos = {{10, 20, 3}};
    e.m_nSorteo1 = 1;
    std::memset(e.m_szTitulo, 'A', sizeof e.m_szTitulo);  // no terminator from the wire
    std::strcpy(e.m_szSubtitulo, "ROUND 1");
    EXPECT_EQ(MostrarSorteoRecibido(e), 915);
    EXPECT_EQ(g_visto.titulo, std::string(sizeof e.m_szTitulo, 'A'));
    EXPECT_EQ(g_visto.subtitulo, "ROUND 1");
    EXPECT_TRUE(g_visto.soloIda);
    // Without the draw screen nothing is shown.
    EnlacePantallasComp().m_pMostrarSorteo = nullptr;
    EXPECT_EQ(MostrarSorteoRecibido(e), 0);
}

}  // namespace pruebas_sorteo_recibido
