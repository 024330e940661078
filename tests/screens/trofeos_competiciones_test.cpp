// One competition, one trophy: on a new game with every country, the champion screen of every
// competition (of each of its groups) shows the large trophy picture that its cup or trophy page
// shows, and not the generic one; the sizes the other screens show are that competition's trophy too.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "competitions/competicion.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/idcompeticion.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "entorno_principal.h"
#include "fichero_juego.h"
#include "comun/mundo_prueba.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/info/pantallacampeon.h"
#include "screens/competitions/premios/ventanaspremio.h"
#include "screens/competitions/widgets/trofeocompeticion.h"
#include "tools/makeworld/graficoscampeon.h"
#include "tools/makeworld/graficoscompeticiones.h"
#include "tools/makeworld/mundo.h"
#include "tools/makeworld/trofeosmundo.h"

namespace {

// The pixels of a picture, row by row.
std::vector<uint32_t> Pixeles(const CGFXSurface& s)
{
    std::vector<uint32_t> p;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            p.push_back(s.GetPixel(x, y));
    return p;
}

class TrofeosCompeticiones : public PruebaPantallasConPrincipal {
protected:
    void SetUp() override
    {
        PruebaPantallasConPrincipal::SetUp();
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        opciones.m_bInglaterra = opciones.m_bFrancia = opciones.m_bItalia = opciones.m_bPequenos = true;
        opciones.m_bAlemania = opciones.m_bEspanaCompleta = opciones.m_bArgentina = true;
        opciones.m_bSinFotos = true;
        ASSERT_TRUE(GenerarMundoPrueba(opciones));
        ASSERT_TRUE(CargarBaseDatos());
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
        CContextoJuego::m_pCompeticiones->CrearCompeticionesPartida();
        ASSERT_GT(CContextoJuego::m_pCompeticiones->GetNum(), 30);
    }
    void TearDown() override
    {
        CContextoJuego::m_pCompeticionActual = nullptr;
        if (CContextoJuego::m_pCompeticiones)
            CContextoJuego::m_pCompeticiones->BorrarTodas();
        PruebaPantallasConPrincipal::TearDown();
    }
    // A club of the competition's group, or 0.
    static uint32_t ClubDelGrupo(CCompeticion& c, int grupo)
    {
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        for (int i = 0; i < equipos.m_aEquipos.GetNum(); ++i) {
            const uint32_t id = equipos.m_aEquipos[i].m_nId;
            if (c.GetNumGrupos() > 1 ? c.EsEquipoDeGrupo(grupo, id) : c.EsParticipante(id))
                return id;
        }
        return 0;
    }
};

TEST_F(TrofeosCompeticiones, ElCampeonYLaPaginaDeCopaMuestranElMismoTrofeo)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    ASSERT_TRUE(EscribirGraficosCampeonMundo());
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    // The trophy each competition of the world showed, by the competition its pictures stand for.
    std::map<std::string, std::vector<uint32_t>> vistos;
    int pantallas = 0;
    for (int i = 0; i < lista.GetNum(); ++i) {
        CCompeticion& c = *lista.m_aCompeticiones[i];
        const int32_t id = c.GetId();
        for (int g = 0; g < std::max(1, c.GetNumGrupos()); ++g) {
            SCOPED_TRACE(testing::Message() << "competition " << id << " group " << g);
            const std::string grande = c.GetImagenTrofeoGrande(g);
            if (grande.empty()) {
                // The pre-season, the awards and the Argentine promotion rounds have no trophy: the
                // champion screen names the competition instead.
                EXPECT_TRUE(c.GetImagenTrofeoMini(g)[0] == '\0') << "a small trophy but no large one";
                continue;
            }
            const std::string competicion = CompeticionDeFicheroMundo(grande);
            // Every picture of the competition stands for the same competition, and each is drawn.
            EXPECT_TRUE(HayFicheroJuego(grande)) << grande;
            EXPECT_NE(RutaTrofeo(&c, ETamanoTrofeo::kMini, g), nullptr) << "a large trophy but no small one";
            EXPECT_NE(RutaTrofeo(&c, ETamanoTrofeo::kMedio, g), nullptr) << "a large trophy but no medium one";
            EXPECT_NE(RutaEmblemaResultados(&c, g), nullptr) << "a large trophy but no results emblem";
            for (const char* otra : {c.GetImagenTrofeoMini(g), c.GetImagenTrofeoMedia(g), c.GetImagenResultados(g)}) {
                if (!*otra)
                    continue;
                EXPECT_EQ(CompeticionDeFicheroMundo(otra), competicion) << otra;
                EXPECT_TRUE(HayFicheroJuego(otra)) << otra;
            }
            const std::string campeon = c.GetImagenCampeon(g);
            if (CompeticionDeFicheroMundo(campeon) != "generico")
                EXPECT_EQ(CompeticionDeFicheroMundo(campeon), competicion) << campeon;

            // The champion screen of a club of that group.
            const uint32_t club = ClubDelGrupo(c, g);
            CContextoJuego::m_pIdCompeticionActual->m_nValor = id;
            CContextoJuego::m_pCompeticionActual = &c;
            CPantallaCampeon p;
            ASSERT_NE(p.Init(&m_Pantalla, club ? CContextoJuego::m_pListaEquipos->GetEquipo(club) : nullptr, 0), 0);
            ++pantallas;
            if (club && c.GetNumGrupos() > 1)
                EXPECT_EQ(static_cast<int>(p.GetData() & 0xFFFF), g);
            const int grupo = static_cast<int>(p.GetData() & 0xFFFF);
            EXPECT_EQ(p.RutaTrofeoMostrado(), std::string(c.GetImagenTrofeoGrande(grupo)));
            ASSERT_TRUE(p.Trofeo().IsCreated()) << "no trophy on the champion screen";
            CGFXSurface* mostrado = p.Trofeo().GetImage(0);
            ASSERT_NE(mostrado, nullptr);
            ASSERT_FALSE(mostrado->IsEmpty());
            EXPECT_FALSE(p.NombreCompeticion().IsCreated()) << "the picture and the trophy show the competition";
            // The same picture as the cup page loads, pixel for pixel, standing on the background's stand.
            CGFXSurface pagina;
            ASSERT_TRUE(pagina.Create(RutaTrofeo(id, ETamanoTrofeo::kGrande, grupo), 0, -1, GFXGetDepth()));
            const std::vector<uint32_t> pixeles = Pixeles(*mostrado);
            EXPECT_EQ(pixeles, Pixeles(pagina));
            const CRectangulo rc = p.Trofeo().GetRect();
            EXPECT_EQ((rc.left + rc.right) / 2, CPantallaCampeon::kTrofeoX);
            EXPECT_EQ((rc.top + rc.bottom) / 2, CPantallaCampeon::kTrofeoY);
            // One competition, one trophy; another competition, another.
            auto [antes, nuevo] = vistos.emplace(competicion, pixeles);
            if (!nuevo)
                EXPECT_EQ(antes->second, pixeles) << competicion << " shows two trophies";
            CContextoJuego::m_pCompeticionActual = nullptr;
        }
    }
    EXPECT_GT(pantallas, 40);
    std::map<std::vector<uint32_t>, std::string> dueno;
    for (const auto& [competicion, pixeles] : vistos) {
        const auto [otro, nuevo] = dueno.emplace(pixeles, competicion);
        EXPECT_TRUE(nuevo) << competicion << " shows the trophy of " << otro->second;
    }
    EXPECT_GT(vistos.size(), 30u);
}

// The League Cup and the Argentine second division: each of their pictures their own (the cup's) or
// the first division's (the second division's), drawn in the game folder, the small trophy in the
// award boxes; the second division keeps the generic champion background.
TEST_F(TrofeosCompeticiones, LaCopaDeLaLigaYLaSegundaArgentinaTienenSusTrofeos)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    ASSERT_TRUE(EscribirGraficosCampeonMundo());
    const struct {
        int32_t id;
        const char* competicion;  // the competition its pictures stand for
        const char* campeon;      // its champion background
    } casos[] = {
        {3002, "cccup", "graficos\\campeon\\cccup_es_fon.jpg"},
        {1015, "clausura", "graficos\\campeon\\generico.bmp"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.id);
        CCompeticion* c = CContextoJuego::m_pCompeticiones->Buscar(caso.id);
        ASSERT_NE(c, nullptr);
        for (int g = 0; g < std::max(1, c->GetNumGrupos()); ++g) {
            SCOPED_TRACE(g);
            for (ETamanoTrofeo t : {ETamanoTrofeo::kMini, ETamanoTrofeo::kMedio, ETamanoTrofeo::kGrande}) {
                const char* ruta = RutaTrofeo(caso.id, t, g);
                ASSERT_NE(ruta, nullptr) << "size " << static_cast<int>(t);
                EXPECT_EQ(CompeticionDeFicheroMundo(ruta), caso.competicion) << ruta;
            }
            const char* emblema = RutaEmblemaResultados(caso.id, g);
            ASSERT_NE(emblema, nullptr);
            EXPECT_EQ(CompeticionDeFicheroMundo(emblema), caso.competicion) << emblema;
            EXPECT_STREQ(c->GetImagenCampeon(g), caso.campeon);
        }
        // The award box stands the small trophy left of its bars.
        CVentanaPremio caja;
        ASSERT_TRUE(caja.Crear(&m_Pantalla, 40, 142, false, caso.id));
        ASSERT_TRUE(caja.m_Interior.IsCreated()) << "no small trophy in the award box";
        EXPECT_FALSE(caja.m_aImagenes[CVentanaPremio::kTrofeo].IsEmpty());
    }
    // The second division shows the first's trophy, pixel for pixel.
    for (ETamanoTrofeo t : {ETamanoTrofeo::kMini, ETamanoTrofeo::kMedio, ETamanoTrofeo::kGrande})
        EXPECT_STREQ(RutaTrofeo(1015, t), RutaTrofeo(1014, t));
}

// A competition without a trophy of its own, or whose trophy's file is missing: the champion screen
// shows no trophy window and names the competition over its background.
TEST_F(TrofeosCompeticiones, SinTrofeoElCampeonNombraLaCompeticion)
{
    ASSERT_TRUE(EscribirGraficosCampeonMundo());  // the backgrounds only: no trophy file is there
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    for (int32_t id : {3000, 1015}) {
        SCOPED_TRACE(id);
        CCompeticion* c = lista.Buscar(id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(RutaTrofeo(c, ETamanoTrofeo::kGrande), nullptr);
        CContextoJuego::m_pIdCompeticionActual->m_nValor = id;
        CContextoJuego::m_pCompeticionActual = c;
        CPantallaCampeon p;
        ASSERT_NE(p.Init(&m_Pantalla, nullptr, 0), 0);
        EXPECT_FALSE(p.Trofeo().IsCreated());
        EXPECT_TRUE(p.RutaTrofeoMostrado().empty());
        ASSERT_TRUE(p.NombreCompeticion().IsCreated());
        char nombre[CPantallaCampeon::kTamNombre] = {};
        c->GetNombre(nombre, sizeof nombre - 1);
        EXPECT_STREQ(p.NombreCompeticion().GetText(), nombre);
        CContextoJuego::m_pCompeticionActual = nullptr;
    }
    EXPECT_EQ(RutaTrofeo(nullptr, ETamanoTrofeo::kMini), nullptr);
    EXPECT_EQ(RutaTrofeo(123456, ETamanoTrofeo::kMini), nullptr) << "a competition not in the list";
    // The results emblems on the same terms: named but not in the folder, no competition, not listed.
    CCompeticion* copa = lista.Buscar(3000);
    ASSERT_NE(copa, nullptr);
    EXPECT_STRNE(copa->GetImagenResultados(0), "");
    EXPECT_EQ(RutaEmblemaResultados(copa), nullptr);
    EXPECT_EQ(RutaEmblemaResultados(nullptr), nullptr);
    EXPECT_EQ(RutaEmblemaResultados(123456), nullptr);
}

// The small trophy each competition's pages and the results screen set on their panels stands on a
// light plate (a dark one read as a dark smudge on the results screen's gold art and the dark
// panels), and every trophy, gold or silver, stands out from the plate: nearly all its rim (within a
// pixel; a curve's smoothed corners may not) contrasts 3:1 or more with the plate beside it, and it
// fills a fair share of the picture.
TEST(TrofeosMini, CadaTrofeoPequenoSeLeeSobreSuPlaca)
{
    const CImagenMundo placa = PlacaTrofeoMiniComp();
    ASSERT_EQ(placa.Ancho(), 20);
    ASSERT_EQ(placa.Alto(), 40);
    auto color = [](const CImagenMundo& i, int x, int y) {
        const SColorMundo c = i.Paleta()[i.Pixel(x, y)];
        return CColor(c.r, c.g, c.b);
    };
    double luz = 0;
    for (int y = 1; y < 39; ++y)
        for (int x = 1; x < 19; ++x)
            luz += GFXLuminancia(color(placa, x, y));
    EXPECT_GE(luz / (18 * 38), 0.45) << "the plate is light";
    // Against the results screen's art beneath it (its darkest, lowest colour and its glow's).
    EXPECT_GE(GFXContraste(color(placa, 10, 36), CColor(60, 45, 15)), 3.0);

    for (int i = 0; i < kNumTrofeosMundo; ++i) {
        const char* competicion = kTrofeosMundo[i].competicion;
        SCOPED_TRACE(competicion);
        const CImagenMundo mini = TrofeoMiniComp(competicion);
        ASSERT_EQ(mini.Ancho(), 20);
        ASSERT_EQ(mini.Alto(), 40);
        // The plate is what of it is seen from its frame: the pixels of the plate's colour reached from
        // the frame without crossing the trophy (a silver trophy's inside is of the plate's colours).
        std::vector<bool> placaVista(20 * 40, false);
        std::vector<std::pair<int, int>> pendientes;
        for (int y = 1; y < 39; ++y)
            for (int x = 1; x < 19; ++x)
                if (x == 1 || x == 18 || y == 1 || y == 38)
                    pendientes.push_back({x, y});
        while (!pendientes.empty()) {
            const auto [x, y] = pendientes.back();
            pendientes.pop_back();
            if (x < 1 || x > 18 || y < 1 || y > 38 || placaVista[y * 20 + x] ||
                GFXDistanciaColor(color(mini, x, y).Valor() & 0xFFFFFF, color(placa, x, y).Valor() & 0xFFFFFF) > 24)
                continue;
            placaVista[y * 20 + x] = true;
            pendientes.insert(pendientes.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
        }
        auto trofeo = [&](int x, int y) { return !placaVista[y * 20 + x]; };
        int pixeles = 0, borde = 0, legibles = 0;
        for (int y = 1; y < 39; ++y)
            for (int x = 1; x < 19; ++x) {
                if (!trofeo(x, y))
                    continue;
                ++pixeles;
                // A pixel of the trophy beside the plate: how it reads against the plate there.
                for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    const int vx = x + dx, vy = y + dy;
                    if (vx < 1 || vx > 18 || vy < 1 || vy > 38 || trofeo(vx, vy))
                        continue;
                    // The edge may take a pixel to come in full (the outline's smoothing): this pixel
                    // or the next one inwards.
                    ++borde;
                    const int ix = std::clamp(x - dx, 0, 19), iy = std::clamp(y - dy, 0, 39);
                    legibles += std::max(GFXContraste(color(mini, x, y), color(placa, vx, vy)),
                                         GFXContraste(color(mini, ix, iy), color(placa, vx, vy))) >= 3.0;
                }
            }
        EXPECT_GE(pixeles, 18 * 38 / 5) << "the trophy fills a fair share of its plate";
        ASSERT_GT(borde, 0);
        EXPECT_GE(legibles * 100, borde * 90) << legibles << " of " << borde << " rim pixels read";
    }
}

}  // namespace

