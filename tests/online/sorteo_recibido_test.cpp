// A draw the server sent, on a client: what reaches the draw screen's entry (the club count kept within
// the event's matches or ids, the texts cut at their fields' end, the single-match flag) and an event
// with nothing to show.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "online/data/sesion.h"
#include "online/sorteorecibido.h"
#include "platform/win/cadenas.h"
#include "texts/tablas.h"
#include "texts/tx_comp_eu.h"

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
    std::strcpy(e.m_szSubtitulo, "ELIMINATORIA 1");
    EXPECT_EQ(MostrarSorteoRecibido(e), 915);
    EXPECT_EQ(g_visto.titulo, std::string(sizeof e.m_szTitulo, 'A'));
    EXPECT_EQ(g_visto.subtitulo, "ELIMINATORIA 1");
    EXPECT_TRUE(g_visto.soloIda);
    // Without the draw screen nothing is shown.
    EnlacePantallasComp().m_pMostrarSorteo = nullptr;
    EXPECT_EQ(MostrarSorteoRecibido(e), 0);
}

// The server writes a draw's competition and round in its own language, upper case: a client shows
// them in its own (an English game showed a Spanish server's "COPA INTERTOTO", "RONDA 3"). A text no
// competition writes stays as it came.
TEST_F(SorteoRecibido, ElNombreYLaRondaLleganEnElIdiomaDelJuego)
{
    using textos::principal::TextoEnIdioma;
    const auto en = [](const char* const& clave, int32_t idioma) { return MayusculasAnsi(TextoEnIdioma(clave, idioma)); };
    const std::string intertoto_es = en(tx_comp_eu::CINTERTOTO_NAME, textos::kIdiomaEspanol);
    const std::string intertoto_en = en(tx_comp_eu::CINTERTOTO_NAME, textos::kIdiomaIngles);
    ASSERT_NE(intertoto_es, intertoto_en) << "the case needs two spellings";
    const struct {
        int32_t cliente;
        std::string recibido, visto;
    } casos[] = {
        {textos::kIdiomaIngles, intertoto_es, intertoto_en},
        {textos::kIdiomaIngles, "RONDA 3", "ROUND 3"},
        {textos::kIdiomaEspanol, "TOUR 3", "RONDA 3"},
        {textos::kIdiomaAleman, "ROUND 3", "RUNDE 3"},
        {textos::kIdiomaFrances, "RONDA 3", "TOUR 3"},
        {textos::kIdiomaIngles, "ROUND 3", "ROUND 3"},
        {textos::kIdiomaIngles, "OCTAVOS DEL 12 DE MAYO", "OCTAVOS DEL 12 DE MAYO"},
        {textos::kIdiomaIngles, "", ""},
    };
    for (const auto& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.cliente);
        EXPECT_EQ(TextoCompeticionLocal(c.recibido), c.visto) << "language " << c.cliente << ": " << c.recibido;
    }
    // The whole way to the draw screen, a Spanish server's draw in an English game.
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaIngles);
    CVTDASorteoCompeticion e;
    e.m_nEquipos = 2;
    e.m_aPartidos = {{10, 20, 3}};
    std::snprintf(e.m_szTitulo, sizeof e.m_szTitulo, "%s", intertoto_es.c_str());
    std::strcpy(e.m_szSubtitulo, "RONDA 3");
    EXPECT_EQ(MostrarSorteoRecibido(e), 915);
    EXPECT_EQ(g_visto.titulo, intertoto_en);
    EXPECT_EQ(g_visto.subtitulo, "ROUND 3");
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
}

}  // namespace pruebas_sorteo_recibido
