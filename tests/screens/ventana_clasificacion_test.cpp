// The team statistics popup on its own: its place and footer, the refusal of club 0, and the list of
// 11 rows that the scroll bar points at further entries.
#include <string>
#include <vector>

#include "entorno_clasificacion.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_ventanaclasificacion.h"

namespace {

// Drives the popup through Crear, PonerDatos and MostrarDesde and reads the outcome back from its
// texts, rows and scroll bar. Crear comes first in every test, and the rows hold no match until
// PonerDatos hands over two parallel arrays, matches and round numbers, with one shared count.
// MostrarDesde and the bar's arrow then choose which entry the first row shows.
class VentanaClasificacion : public PruebaClasificacion {};

TEST_F(VentanaClasificacion, LugarPieYClubCero)
{
    // The round passed is 7 in every case, so the date alone decides the footer: an empty CNXDate
    // gives the round text, a filled one gives the date without padding zeros.
    const struct {
        uint16_t equipo;
        CNXDate fecha;
        bool creada;
        std::string pie;
    } casos[] = {
        {10, CNXDate(), true, std::string(tx_MIXED::TX_DATJOR) + " 7"},
        {10, CNXDate(5, 8, 2000), true, std::string(tx_ventanaclasificacion::TX_DATDATE) + " 5/8/2000"},
        {0, CNXDate(5, 8, 2000), false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.equipo);
        CVentanaClasificacion v;
        EXPECT_EQ(v.Crear(&m_Pantalla, c.equipo, "TITULO", 7, c.fecha), c.creada);
        EXPECT_EQ(v.Fecha(), c.fecha) << "the date is kept before club 0 is refused";
        if (!c.creada) {
            EXPECT_FALSE(v.IsCreated());
            continue;
        }
        // Left and top come from the centring, (640 - 412) / 2 = 114 and (480 - 274) / 2 = 103;
        // the rectangle itself spans 440 x 318 from there.
        EXPECT_EQ(v.GetRect(), CRectangulo(114, 103, 554, 421)) << "a 412 x 274 box centred in 640 x 480";
        EXPECT_EQ(std::string(v.TextoPie().GetText()), c.pie);
        EXPECT_STREQ(v.TextoEncabezado().GetText(), "TITULO");
        EXPECT_EQ(v.Fila(0).GetRect(), CRectangulo(16, 54, 391, 68));
        // Rows are 14 high and start every 18 pixels: 54 + 10 * 18 = 234.
        EXPECT_EQ(v.Fila(10).GetRect(), CRectangulo(16, 234, 391, 248));
        EXPECT_EQ(v.Scroll().GetRect(), CRectangulo(408, 52, 424, 252));
        EXPECT_EQ(v.BotonVolver().GetRect().left, 319);
        EXPECT_EQ(v.BotonVolver().GetRect().top, 254);
        for (int r = 0; r < CVentanaClasificacion::kFilas; ++r)
            EXPECT_EQ(v.Fila(r).m_pPartido, nullptr) << "no list yet";
    }
}

// The club's name heads the window in capitals, accented letters and "ñ" included.
TEST_F(VentanaClasificacion, NombreDelClubEnMayusculas)
{
    // The last name has letters whose capital is not the fixed 32 codes away that separates é from
    // É, so a plain offset would fail on œ and ÿ.
    const struct {
        const char* nombre;
        const char* titulo;
    } casos[] = {
        {"Atlético Año", "ATLÉTICO AÑO"},
        {"Fútbol Club Çàèìòù", "FÚTBOL CLUB ÇÀÈÌÒÙ"},
        {"Žalgiris Šiauliai œ ÿ", "ŽALGIRIS ŠIAULIAI Œ Ÿ"},
    };
    for (const auto& c : casos) {
        CContextoJuego::m_pListaEquipos->GetEquipo(10)->SetNombre(c.nombre);
        CVentanaClasificacion v;
        ASSERT_TRUE(v.Crear(&m_Pantalla, 10, "", 1, CNXDate()));
        EXPECT_STREQ(v.TextoEquipo().GetText(), c.titulo) << c.nombre;
    }
}

TEST_F(VentanaClasificacion, ListaDeTreceEntradasConDesplazamiento)
{
    // Sized once and never grown, so the addresses kept in punteros stay valid while the rows
    // point at them.
    std::vector<CPartido> partidos(13);
    std::vector<const CPartido*> punteros;
    std::vector<int32_t> jornadas;
    for (int i = 0; i < 13; ++i) {
        partidos[static_cast<size_t>(i)].m_nLocal = 10;
        partidos[static_cast<size_t>(i)].m_nVisitante = 20;
        punteros.push_back(&partidos[static_cast<size_t>(i)]);
        jornadas.push_back(100 + i);
    }
    CVentanaClasificacion v;
    ASSERT_TRUE(v.Crear(&m_Pantalla, 10, "", 3, CNXDate()));
    v.PonerDatos(punteros.data(), jornadas.data(), 13);
    for (int r = 0; r < 11; ++r) {
        EXPECT_EQ(v.Fila(r).m_pPartido, punteros[static_cast<size_t>(r)]);
        EXPECT_EQ(v.Fila(r).m_nNumJornada, 100 + r);
    }
    EXPECT_EQ(v.Scroll().GetRange(), 13);
    EXPECT_EQ(v.Scroll().GetPage(), 11);

    // The bar's down arrow moves the list by one entry.
    GFXPostClick(v.Scroll().GetArrowDown());
    GFXProcesarMensajes();
    EXPECT_EQ(v.Scroll().GetPos(), 1);
    EXPECT_EQ(v.Fila(0).m_pPartido, punteros[1]);
    EXPECT_EQ(v.Fila(10).m_nNumJornada, 111);

    // From entry 5 the last three rows stay empty.
    v.MostrarDesde(5);
    for (int r = 0; r < 11; ++r) {
        // Entries 5 to 12 fill rows 0 to 7, the last with round 112. Rows 8 to 10 must drop the
        // entries they showed before, and the start is not pulled back to 2, where a full page
        // would end.
        const bool llena = 5 + r < 13;
        EXPECT_EQ(v.Fila(r).m_pPartido, llena ? punteros[static_cast<size_t>(5 + r)] : nullptr) << r;
        EXPECT_EQ(v.Fila(r).m_nNumJornada, llena ? 105 + r : 0) << r;
    }
    // No list: every row empty.
    v.PonerDatos(nullptr, nullptr, 0);
    for (int r = 0; r < 11; ++r)
        EXPECT_EQ(v.Fila(r).m_pPartido, nullptr) << r;
}

}  // namespace
