// The seasons progress chart (969), headless: the pyramid picture by country, the divisions stacked on
// one scale (two leagues of one level sharing a division), the clubs' past seasons placed on it, the
// ten-season window and its arrows, the lines and places drawn, and the season captions.
#include <memory>
#include <string>
#include <vector>

#include "competitions/descriptor.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/listacompeticiones.h"
#include "entorno_pantalla_ligas.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/pantallaprogresotemporadas.h"
#include "screens/competitions/info/pasosinfo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallaprogresotemporadas.h"

namespace {

using PTemp = CPantallaProgresoTemporadas;

// A league of a country at a level, with its clubs in one part.
class CLigaPais : public CLigaGrupoFalsa {
public:
    CLigaPais(int32_t id, int pais, int nivel, std::vector<uint16_t> equipos, const char* nombre)
        : CLigaGrupoFalsa(id, std::move(equipos)), m_sNombre(nombre)
    {
        m_descriptor = CDescriptorCompeticion(8, 16, static_cast<uint16_t>(pais), 1, 0, static_cast<uint8_t>(nivel));
    }
    const char* GetTextoNombre() override { return m_sNombre.c_str(); }
    CNXDate& GetPrimeraFecha(CNXDate& f) override { return f = m_Primera; }
    std::string m_sNombre;
    CNXDate m_Primera = CNXDate(20, 8, 2010);
};

// An entry of a club's past seasons: the league and the final place (0 first).
uint32_t Temporada(uint16_t liga, int puesto)
{
    return static_cast<uint32_t>(liga) | (static_cast<uint32_t>(puesto) << 16);
}

class ProgresoTemporadas : public PruebaPantallaLigas<PTemp, CLigaPais> {
protected:
    CLigaPais& Anadir(int32_t id, int pais, int nivel, std::vector<uint16_t> equipos, const char* nombre = "Liga")
    {
        return Nueva(id, pais, nivel, std::move(equipos), nombre);
    }
    // A country of four leagues: level 1 of 4 clubs, level 2 of 6, and two level-3 groups of 4 and 5.
    void Piramide(int pais)
    {
        Anadir(1000, pais, 1, {10, 20, 1, 2}, "Primera");
        Anadir(1001, pais, 2, {30, 40, 3, 4, 5, 6}, "Segunda");
        Anadir(1002, pais, 3, {7, 8, 9, 11}, "Tercera norte");
        Anadir(1003, pais, 3, {12, 13, 14, 15, 16}, "Tercera sur");
        // Another country's league: a season there lies outside the scale.
        Anadir(5000, pais + 1, 1, {17, 18}, "Extranjera");
    }
    void Historial(uint16_t equipo, std::vector<uint32_t> temporadas)
    {
        CContextoJuego::m_pListaEquipos->GetEquipo(equipo)->m_aHistorial = std::move(temporadas);
    }
    void Pulsar(uint32_t id, uintptr_t valor = 0) { PulsarControl(m_pPantalla.get(), id, valor); }
};

TEST(ProgresoTemporadasGeometria, ElDibujoDeLaPiramidePorPais)
{
    struct Caso {
        int pais;
        const char* imagen;
        int y, alto, y0, yRotulo;
    };
    const char* const ing = "graficos\\progreso_temporada\\graf_ing.bmp";
    const char* const fra = "graficos\\progreso_temporada\\graf_fra.bmp";
    const Caso casos[] = {
        {22, ing, 25, 464, 77, 1},
        {30, ing, 25, 464, 77, 1},
        {5, ing, 25, 464, 77, 1},
        {2, "graficos\\progreso_temporada\\graf_ale.bmp", 150, 339, 200, 130},
        {36, "graficos\\progreso_temporada\\graf_ita.bmp", 150, 339, 200, 130},
        {3, "graficos\\progreso_temporada\\graf_arg.bmp", 216, 273, 266, 200},
        {12, fra, 259, 230, 309, 245},
        {19, fra, 259, 230, 309, 245},
        {24, fra, 259, 230, 309, 245},
        {27, fra, 259, 230, 309, 245},
        {47, fra, 259, 230, 309, 245},
    };
    for (const Caso& c : casos) {
        const PTemp::CGeometria& g = PTemp::GeometriaPorPais(c.pais);
        EXPECT_STREQ(g.imagen, c.imagen) << c.pais;
        EXPECT_EQ(g.y, c.y) << c.pais;
        EXPECT_EQ(g.alto, c.alto) << c.pais;
        EXPECT_EQ(g.y0, c.y0) << c.pais;
        EXPECT_EQ(g.yRotulo, c.yRotulo) << c.pais;
    }
}

TEST_F(ProgresoTemporadas, LasDivisionesSeApilanYLasTemporadasCaenEnSuDivision)
{
    Piramide(22);
    // Places: 3rd of the top division; 1st of the second; 2nd of the second level-3 group (it shares
    // the division's rows with the first group); 10th of a second division of six (held at its last
    // row); a season abroad; 4th of the first level-3 group.
    Historial(10, {Temporada(1000, 2), Temporada(1001, 0), Temporada(1003, 1), Temporada(1001, 9), Temporada(5000, 3),
                   Temporada(1002, 3)});
    ASSERT_NE(Abrir(10, 0), 0);
    PTemp& p = *m_pPantalla;
    EXPECT_EQ(p.GetCompeticion(), 1000);
    EXPECT_EQ(p.LigasPais(), (std::vector<int32_t>{1000, 1001, 1002, 1003}));
    EXPECT_EQ(p.TamanosNivel(), (std::vector<int>{4, 6, 4, 0}));
    EXPECT_EQ(p.Total(), 14);
    EXPECT_EQ(p.Niveles(), 3);
    EXPECT_EQ(p.Valores(0), (std::vector<int>{2, 4, 11, 9, -1, 13}));
    EXPECT_EQ(p.Ligas(0), (std::vector<int>{0, 1, 3, 1, 4, 2}));
    EXPECT_STREQ(p.Rotulo(0).GetText(), "Norte");
    EXPECT_STREQ(p.Rotulo(1).GetText(), tx_MIXED::TX_COMPARA);

    // The division names: one caption per league, the second group 10 pixels right of the first, each
    // division a third of the height down (England's picture: captions from y 1 of the background,
    // which starts below the 52-pixel top bar; H 464).
    const std::vector<PTemp::CRotulo> ligas = p.RotulosLigas();
    ASSERT_EQ(ligas.size(), 4u);
    const struct {
        int x, y;
        const char* texto;
    } esperadas[] = {{40, 53, "PRIMERA"}, {40, 53 + 464 / 3, "SEGUNDA"}, {40, 53 + 2 * 464 / 3, "TERCERA NORTE"},
                     {50, 53 + 2 * 464 / 3, "TERCERA SUR"}};
    for (size_t k = 0; k < ligas.size(); ++k) {
        EXPECT_EQ(ligas[k].rc, CRectangulo(esperadas[k].x, esperadas[k].y, esperadas[k].x + 32, esperadas[k].y + 150))
            << k;
        EXPECT_EQ(ligas[k].texto, esperadas[k].texto) << k;
    }

    // The lines join neighbouring seasons on the scale, none touching the season abroad.
    const auto v = [](int p) { return 77 + (464 / 14) / 2 + p * 464 / 14 + 2; };
    const std::vector<PTemp::CTrazo> trazos = p.Trazos(0);
    ASSERT_EQ(trazos.size(), 3u);
    EXPECT_EQ(trazos[0].desde, CPunto(75 + 16, v(2)));
    EXPECT_EQ(trazos[0].hasta, CPunto(75 + 16 + 33 - 1, v(4)));
    EXPECT_EQ(trazos[1].desde, CPunto(75 + 16 + 33, v(4)));
    EXPECT_EQ(trazos[1].hasta, CPunto(75 + 16 + 66 - 1, v(11)));
    EXPECT_EQ(trazos[2].desde, CPunto(75 + 16 + 66, v(11)));
    EXPECT_EQ(trazos[2].hasta, CPunto(75 + 16 + 99 - 1, v(9)));
    // The places within their division beside each line's start: 3, 1 (going down: above), 2 (going up:
    // below); none for the last season: its segment touches the season abroad.
    const std::vector<PTemp::CRotulo> puestos = p.RotulosPuestos(0);
    ASSERT_EQ(puestos.size(), 3u);
    EXPECT_EQ(puestos[0].texto, "3");
    EXPECT_EQ(puestos[1].texto, "1");
    EXPECT_EQ(puestos[2].texto, "2");
    EXPECT_NE(puestos[0].flags & GFX_TXT_ARRIBA, 0);
    EXPECT_NE(puestos[2].flags & GFX_TXT_ABAJO, 0);
    EXPECT_EQ(puestos[0].rc.left, 80 + 16);
    EXPECT_EQ(puestos[0].rc.top, 77 + (464 / 14) / 2 + 2 * 464 / 14 - 5);
    // Six seasons: the window starts at the oldest and neither arrow moves it.
    EXPECT_EQ(p.Primera(), 0);
    EXPECT_FALSE(p.FlechaAnterior().IsEnabled());
    EXPECT_FALSE(p.FlechaSiguiente().IsEnabled());
}

TEST_F(ProgresoTemporadas, DoceTemporadasAbrenEnLasDiezUltimasYLasFlechasLasRecorren)
{
    Piramide(22);
    std::vector<uint32_t> h;
    for (int t = 0; t < 12; ++t)
        h.push_back(Temporada(1000, t % 4));
    Historial(10, h);
    ASSERT_NE(Abrir(10, 0), 0);
    PTemp& p = *m_pPantalla;
    EXPECT_EQ(p.Primera(), 2);
    EXPECT_TRUE(p.FlechaAnterior().IsEnabled());
    EXPECT_FALSE(p.FlechaSiguiente().IsEnabled());
    // Ten seasons shown: nine lines, the places of all ten (the last beside the last line's end).
    EXPECT_EQ(p.Trazos(0).size(), 9u);
    const std::vector<PTemp::CRotulo> puestos = p.RotulosPuestos(0);
    ASSERT_EQ(puestos.size(), 10u);
    EXPECT_EQ(puestos.front().texto, std::to_string(2 % 4 + 1));
    EXPECT_EQ(puestos.back().texto, std::to_string(11 % 4 + 1));
    EXPECT_EQ(puestos.back().rc.left, 80 + 16 + 9 * 33 - 1);

    // The season captions: the game's first date is in 2010, the twelve past seasons began in 1998 to
    // 2009; shown from the third (2000-01) on; the first column carries its century.
    std::vector<PTemp::CRotulo> rotulos = p.RotulosTemporadas();
    ASSERT_GE(rotulos.size(), 10u);
    EXPECT_EQ(rotulos[0].texto, "00-01");
    EXPECT_EQ(rotulos[1].texto, "2000");
    EXPECT_EQ(rotulos[1].rc, rotulos[0].rc.Desplazado(-2, 7));
    EXPECT_EQ(rotulos[0].rc, CRectangulo(77, 552, 77 + 33 - 2, 575));
    EXPECT_EQ(rotulos.back().texto, "09-10");
    // Each caption is drawn in a face in which it fits its column (or the smallest).
    for (const PTemp::CRotulo& r : rotulos) {
        const char* f = FuenteQueCabeInfo(r.texto.c_str(), r.rc.Width());
        if (std::string(f) != "Micro8") {
            EXPECT_LE(GFXGetFontInfo(f)->TextWidth(r.texto.c_str()), r.rc.Width()) << r.texto << " " << f;
        }
    }
    // ... and all in one face: the last column is a pixel wider, in which its caption alone would take
    // a larger face than its neighbours'.
    ASSERT_GT(rotulos.back().rc.Width(), rotulos[0].rc.Width());
    const char* cara = PTemp::FuenteTemporadas(rotulos);
    EXPECT_STREQ(cara, FuenteQueCabeInfo(rotulos[0].texto.c_str(), rotulos[0].rc.Width()));
    EXPECT_STRNE(cara, FuenteQueCabeInfo(rotulos.back().texto.c_str(), rotulos.back().rc.Width()));
    for (const PTemp::CRotulo& r : rotulos)
        EXPECT_LE(GFXGetFontInfo(cara)->TextWidth(r.texto.c_str()), r.rc.Width()) << r.texto << " " << cara;

    Pulsar(PTemp::kIdAnterior);
    EXPECT_EQ(p.Primera(), 1);
    EXPECT_TRUE(p.FlechaAnterior().IsEnabled());
    EXPECT_TRUE(p.FlechaSiguiente().IsEnabled());
    rotulos = p.RotulosTemporadas();
    EXPECT_EQ(rotulos[0].texto, "99-00");
    EXPECT_EQ(rotulos[1].texto, "2000");  // 1999-2000 ends a century
    Pulsar(PTemp::kIdAnterior);
    Pulsar(PTemp::kIdAnterior);  // already at the oldest: stays
    EXPECT_EQ(p.Primera(), 0);
    EXPECT_FALSE(p.FlechaAnterior().IsEnabled());
    EXPECT_TRUE(p.FlechaSiguiente().IsEnabled());
    EXPECT_EQ(p.RotulosTemporadas()[0].texto, "98-99");
    EXPECT_EQ(p.RotulosPuestos(0).front().texto, "1");
    Pulsar(PTemp::kIdSiguiente);
    Pulsar(PTemp::kIdSiguiente);
    Pulsar(PTemp::kIdSiguiente);  // already at the newest: stays
    EXPECT_EQ(p.Primera(), 2);
    EXPECT_TRUE(p.FlechaAnterior().IsEnabled());
    EXPECT_FALSE(p.FlechaSiguiente().IsEnabled());
}

TEST_F(ProgresoTemporadas, UnaTemporadaEsUnPuntoConSuPuestoYLosDesplegablesDejanFueraLasSeries)
{
    Piramide(2);
    Historial(10, {Temporada(1000, 1)});
    Historial(20, {Temporada(1001, 5)});
    ASSERT_NE(Abrir(10, 0), 0);
    PTemp& p = *m_pPantalla;
    EXPECT_STREQ(p.Geometria().imagen, "graficos\\progreso_temporada\\graf_ale.bmp");
    const auto v = [](int p) { return 200 + (339 / 14) / 2 + p * 339 / 14 + 2; };
    std::vector<PTemp::CTrazo> t = p.Trazos(0);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].desde, CPunto(75 + 16, v(1)));
    EXPECT_EQ(t[0].hasta, t[0].desde);
    std::vector<PTemp::CRotulo> r = p.RotulosPuestos(0);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].texto, "2");
    EXPECT_EQ(r[0].rc, CRectangulo(80 + 16, 200 + 339 / 14 - 5, 80 + 16 + 20, 200 + 339 / 14 - 5 + 20));

    EXPECT_EQ(Opciones(1), (std::vector<uintptr_t>{20, 1, 2}));
    Pulsar(2, 20);
    EXPECT_EQ(p.EquipoSerie(1), 20);
    EXPECT_STREQ(p.Rotulo(1).GetText(), "Sur");
    // 6th of the second division: below the top division's four rows.
    EXPECT_EQ(p.Valores(1), (std::vector<int>{4 + 5}));
    ASSERT_EQ(p.RotulosPuestos(1).size(), 1u);
    EXPECT_EQ(p.RotulosPuestos(1)[0].texto, "6");
    for (int s = 0; s < PTemp::kSeries; ++s)
        EXPECT_EQ(Opciones(s), (std::vector<uintptr_t>{1, 2})) << s;
    // A club without past seasons draws nothing.
    Pulsar(3, 1);
    EXPECT_EQ(p.EquipoSerie(2), 1);
    EXPECT_TRUE(p.Trazos(2).empty());
    EXPECT_TRUE(p.RotulosPuestos(2).empty());
}

// Over the chart's light columns: a club's only season is a mark that shows, and its place reads.
// Before any season has ended (no club chosen has a place on the scale, a season abroad none either)
// the chart says so inside its drawing, legible on it; once a club has a season there the note goes.
TEST_F(ProgresoTemporadas, SinTemporadasLaGraficaLoDice)
{
    const struct {
        std::vector<uint32_t> historial;
        bool nota;
    } casos[] = {{{}, true}, {{Temporada(5000, 3)}, true}, {{Temporada(1001, 2)}, false}};
    for (const auto& c : casos) {
        EscribirBmp("graficos\\progreso_temporada\\graf_ale.bmp", 420, 420, 0xC4CEDC);
        Piramide(2);
        Historial(10, c.historial);
        ASSERT_NE(Abrir(10, 0), 0);
        const PTemp::CGeometria& g = m_pPantalla->Geometria();
        const CRectangulo grafico(PTemp::kXGrafico, PTemp::kAltoBarraArriba + g.y, PTemp::kXGrafico + PTemp::kAnchoGrafico,
                                  PTemp::kAltoBarraArriba + g.y + g.alto);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(800, 600, 32));
        lienzo.FillRect(CRectangulo(0, 0, 800, 600), CColor(0x203040));
        CGFXDrawContext dc(lienzo);
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        m_pPantalla->PaintWindow(dc);
        GFXGrabarDibujo(false);
        int notas = 0;
        for (const GFXLlamadaDibujo& d : GFXLlamadasDibujo())
            if (d.operacion == "Text" && d.texto == tx_pantallaprogresotemporadas::TEXT_SINTEMPORADAS) {
                ++notas;
                EXPECT_TRUE(grafico.left <= d.rc.left && d.rc.right <= grafico.right && grafico.top <= d.rc.top &&
                            d.rc.bottom <= grafico.bottom)
                    << "the note stands inside the chart";
                EXPECT_GE(GFXContraste(d.color, CColor(0xC4CEDC)), kContrasteMinimo);
            }
        EXPECT_EQ(notas, c.nota ? 1 : 0) << c.historial.size() << " seasons";
        GFXBorrarLlamadasDibujo();
        m_pPantalla.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
    }
    EXPECT_STRNE(tx_pantallaprogresotemporadas::TEXT_SINTEMPORADAS, "");
}

TEST_F(ProgresoTemporadas, UnaSolaTemporadaSeVeYSuPuestoSeLee)
{
    struct Caso {
        uint32_t fondo;  // the chart picture's colour
    };
    const Caso casos[] = {{0xC4CEDC}, {0x94A4BC}, {0x303848}};
    for (const Caso& c : casos) {
        EscribirBmp("graficos\\progreso_temporada\\graf_ale.bmp", 420, 420, c.fondo);
        Piramide(2);
        Historial(10, {Temporada(1000, 1)});
        ASSERT_NE(Abrir(10, 0), 0);
        const std::vector<PTemp::CTrazo> t = m_pPantalla->Trazos(0);
        ASSERT_EQ(t.size(), 1u);
        // Painted over a ground of the chart's colour, the chart picture of that colour on it.
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(800, 600, 32));
        lienzo.FillRect(CRectangulo(0, 0, 800, 600), CColor(c.fondo));
        CGFXDrawContext dc(lienzo);
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        m_pPantalla->PaintWindow(dc);
        GFXGrabarDibujo(false);
        const CPunto punto = t[0].desde;
        int marcados = 0;
        for (int y = punto.y - 2; y <= punto.y + 2; ++y)
            for (int x = punto.x - 2; x <= punto.x + 2; ++x)
                marcados += CColor(lienzo.GetPixel(x, y) & 0xFFFFFF) == CColor(c.fondo) ? 0 : 1;
        EXPECT_EQ(marcados, 25) << std::hex << c.fondo;
        int puestos = 0;
        for (const GFXLlamadaDibujo& d : GFXLlamadasDibujo())
            if (d.operacion == "Text" && d.texto == "2") {
                ++puestos;
                EXPECT_GE(GFXContraste(d.color, CColor(c.fondo)), kContrasteMinimo) << std::hex << c.fondo;
            }
        EXPECT_EQ(puestos, 1) << std::hex << c.fondo;
        GFXBorrarLlamadasDibujo();
        m_pPantalla.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
    }
}

TEST_F(ProgresoTemporadas, LaCompeticionDelValorOLaPrimeraLigaDelEquipo)
{
    Piramide(22);
    // A value names the part: a club outside it leaves the first series empty.
    ASSERT_NE(Abrir(10, 1001 << 16), 0);
    EXPECT_EQ(m_pPantalla->GetCompeticion(), 1001);
    EXPECT_EQ(m_pPantalla->EquipoSerie(0), 0);
    EXPECT_TRUE(m_pPantalla->Trazos(0).empty());
    // No league holds the club: nothing to show.
    CContextoJuego::m_pListaCompeticiones->LiberarListas();
    m_aComps.clear();
    Anadir(1000, 22, 1, {20, 30});
    EXPECT_EQ(Abrir(10, 0), 0);
}

}  // namespace
