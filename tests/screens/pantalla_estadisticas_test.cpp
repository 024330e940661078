// The squad statistics screen (943), headless: the cells of a player and of the club total (the "-"
// and "-/-" cases, possession within the minutes played, the rounded share), the rows and the scroll
// bar by squad size, season and match modes with the club they show, and the totals of each mode.
#include <memory>
#include <string>
#include <vector>

#include "app/fabricapantallas.h"
#include "comun/idioma_restaurado.h"
#include "app/graficosglobales.h"
#include "comun/graficos_pantallas.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "entorno_pantalla_en_juego.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/info/pantallaestadisticas.h"
#include "texts/tablas.h"

namespace {

using Celdas = std::array<std::string, ColumnasEstadisticas::kNum>;

TEST(ColumnasEstadisticas, CeldasDeUnJugador)
{
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, uint32_t>> contadores;
        uint32_t lesiones;
        Celdas esperadas;
    };
    const Caso casos[] = {
        {"a full match", {{0, 1}, {1, 90}, {2, 40}, {3, 1}, {4, 2}, {5, 3}, {6, 2}, {7, 30}, {8, 5}, {9, 4}, {11, 0}, {12, 1}},
         0,
         {"1", "90", "40", "1", "2", "3/5", "30/35", "4/4", "-", "1", "-", "-", "-"}},
        {"possession beyond the minutes", {{0, 1}, {1, 90}, {2, 120}}, 2,
         {"1", "90", "-", "-", "-", "-/-", "-/-", "-/-", "-", "-", "-", "-", "2"}},
        {"possession without minutes", {{2, 5}, {13, 1}, {14, 1}}, 0,
         {"-", "-", "-", "-", "-", "-/-", "-/-", "-/-", "-", "-", "1", "1", "-"}},
        {"only misses", {{6, 4}, {8, 1}, {10, 2}}, 0,
         {"-", "-", "-", "-", "-", "0/4", "0/1", "0/2", "-", "-", "-", "-", "-"}},
    };
    for (const Caso& c : casos) {
        uint32_t cont[17] = {};
        for (auto [i, v] : c.contadores)
            cont[i] = v;
        EXPECT_EQ(ColumnasEstadisticas::Celdas(cont, c.lesiones), c.esperadas) << c.nombre;
    }
    const Celdas sin = ColumnasEstadisticas::Celdas(nullptr, 3);
    EXPECT_EQ(sin, (Celdas{"-", "-", "-", "-", "-", "-/-", "-/-", "-/-", "-", "-", "-", "-", "-"}))
        << "a player without an entry in the match";
}

TEST(ColumnasEstadisticas, CeldasDelTotal)
{
    // The players' minutes on the ball over the club's own minutes are no possession: without a
    // match's figure the cell is left empty, whatever those minutes add up to (a "-" would read as
    // none, as in the other cells).
    struct Caso {
        int32_t posesion, partidos, minutos, posesionPartido;
        const char* pj;
        const char* mj;
        const char* pos;
    };
    const Caso casos[] = {
        {405, 10, 900, -1, "10", "900", ""}, {900, 10, 900, -1, "10", "900", ""}, {0, 1, 0, -1, "1", "-", ""},
        {10, 0, 0, -1, "-", "-", ""},        {405, 1, 90, 62, "1", "90", "62%"},  {0, 1, 90, 0, "1", "90", "0%"},
    };
    for (const Caso& c : casos) {
        int32_t t[17] = {};
        t[2] = c.posesion;
        t[5] = 3;
        t[6] = 2;
        t[15] = 4;
        const Celdas v = ColumnasEstadisticas::CeldasTotales(t, c.partidos, c.minutos, c.posesionPartido);
        EXPECT_EQ(v[0], c.pj);
        EXPECT_EQ(v[1], c.mj);
        EXPECT_EQ(v[2], c.pos) << c.posesion << "/" << c.minutos;
        EXPECT_EQ(v[5], "3/5");
        EXPECT_EQ(v[6], "-/-");
        EXPECT_EQ(v[12], "4");
    }
}

class PantallaEstadisticas : public PruebaPantallaEnJuego<CPantallaEstadisticas> {
protected:
    // n players in the club's squad, ids from `primero`.
    CJugador* Plantilla(uint16_t club, int n, uint16_t primero)
    {
        CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(club);
        CJugador* ultimo = nullptr;
        for (int i = 0; i < n; ++i) {
            auto* j = new CJugador();
            j->m_nId = static_cast<uint16_t>(primero + i);
            j->m_nEquipo = club;
            j->m_nDorsal = static_cast<uint8_t>(1 + i);
            const std::string nombre = "J" + std::to_string(j->m_nId);
            j->AsignarNombres(nombre.c_str(), nombre.c_str());
            EXPECT_NE(CContextoJuego::m_pListaJugadores->Insertar(j), nullptr);
            e->m_aPlantilla.Anadir(j);
            ultimo = j;
        }
        return ultimo;
    }
    CPantallaEstadisticas* Abrir(uint16_t club, int valor)
    {
        CEquipo* e = club ? CContextoJuego::m_pListaEquipos->GetEquipo(club) : nullptr;
        return PruebaPantallaEnJuego::Abrir(valor, e);
    }
};

TEST_F(PantallaEstadisticas, FilasYBarraPorElTamanoDeLaPlantilla)
{
    EXPECT_EQ(Abrir(0, 0), nullptr) << "no club, no screen";
    struct Caso {
        uint16_t club;
        int jugadores;
        int filas;
        bool barra;
    };
    const Caso casos[] = {{10, 22, 22, false}, {20, 23, 22, true}, {30, 1, 1, false}};
    uint16_t id = 100;
    for (const Caso& c : casos) {
        Plantilla(c.club, c.jugadores, id);
        id = static_cast<uint16_t>(id + 50);
        CPantallaEstadisticas* p = Abrir(c.club, 0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->NumFilasCreadas(), c.filas) << c.jugadores;
        EXPECT_EQ(p->Barra().IsCreated(), c.barra) << c.jugadores;
        if (c.barra) {
            EXPECT_EQ(p->Barra().GetRange(), c.jugadores);
            EXPECT_EQ(p->Barra().GetMaxPos(), c.jugadores - CPantallaEstadisticas::kFilas);
        }
        EXPECT_EQ(p->NumFilas(0), c.jugadores) << "every squad player is in the list";
        EXPECT_NE(p->Fila(0).GetJugador(), nullptr);
        // The totals row stands under the last row.
        EXPECT_EQ(p->Totales().GetRect().top, 128 + 18 * c.filas);
    }
}

// Each figure's cell spans its own head and its head's bar spans it (the player of the match's and the
// sendings off's heads took room from the possession's and the passes').
TEST_F(PantallaEstadisticas, CadaCeldaQuedaBajoSuCabecera)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CargarBarras();
    Plantilla(10, 3, 100);
    {
        CPantallaEstadisticas* p = Abrir(10, 0);
        ASSERT_NE(p, nullptr);
        CListaMultiColumna* lista = p->GetLista(0);
        ASSERT_NE(lista, nullptr);
        for (int i = 0; i < ColumnasEstadisticas::kNum; ++i) {
            int x0 = 0, x1 = 0;
            ColumnasEstadisticas::Rango(i, x0, x1);
            const CBotonCabecera& cabecera = lista->Cabecera(i + 2);
            ASSERT_TRUE(cabecera.IsCreated()) << i;
            EXPECT_EQ(x0, cabecera.GetRect().left) << "cell " << i;
            EXPECT_EQ(x1, cabecera.GetRect().right) << "cell " << i;
            // Its bar spans it: a caption runs no further than its bar (the Italian MC lost its C).
            if (const CGFXSurface* barra = cabecera.GetImage(0))
                EXPECT_GE(barra->Width(), cabecera.Width() - 1) << "cell " << i;
        }
    }
    LiberarBarras();
}

TEST_F(PantallaEstadisticas, TemporadaSumaSemanasDeLesionYPartidos)
{
    CJugador* a = Plantilla(10, 1, 100);
    CJugador* b = Plantilla(10, 1, 101);
    a->m_Estadisticas.m_anContador[2] = 200;
    b->m_Estadisticas.m_anContador[2] = 205;
    a->m_Estadisticas.m_anContador[4] = 3;
    b->m_Estadisticas.m_anContador[15] = 1;
    a->m_nSemanasLesionado = 4;
    CContextoJuego::m_pListaEquipos->GetEquipo(10)->m_nPartidos = 10;
    CPantallaEstadisticas* p = Abrir(10, 2);  // no current match: the season
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetModo(), 0);
    EXPECT_EQ(p->GetData(), 2u) << "the value handed on is kept";
    EXPECT_EQ(p->Totales().Totales()[4], 3);
    EXPECT_EQ(p->Totales().Totales()[15], 5) << "weeks injured and the injuries counted";
    EXPECT_EQ(p->Totales().Partidos(), 10);
    EXPECT_EQ(p->Totales().Minutos(), 900);
    EXPECT_EQ(p->Totales().Totales()[2], 405) << "the players' minutes on the ball";
    EXPECT_EQ(ColumnasEstadisticas::CeldasTotales(p->Totales().Totales(), 10, 900, p->Totales().PosesionPartido())[2],
              "")
        << "no possession of the season to tell";
}

TEST_F(PantallaEstadisticas, PartidoMuestraElLadoPedido)
{
    Plantilla(10, 2, 100);
    CJugador* v1 = Plantilla(20, 1, 200);
    CJugador* v2 = Plantilla(20, 1, 201);
    Plantilla(20, 1, 202);  // did not play
    m_Partido = PartidoPrueba(10, 20, 1, 2, false);
    CEstadisticasJugador e1, e2;
    e1.m_anContador[1] = 90;
    e1.m_anContador[4] = 2;
    e2.m_anContador[1] = 120;
    e2.m_anContador[15] = 1;
    m_Partido.SetEstadisticasVisitante(e1, static_cast<uint16_t>(v1->m_nId));
    m_Partido.SetEstadisticasVisitante(e2, static_cast<uint16_t>(v2->m_nId));
    CContextoJuego::m_pPartidoActual = &m_Partido;

    struct Caso {
        int valor;
        int modo;
        uint16_t mostrado;
        int filas;
    };
    const Caso casos[] = {{1, 1, 10, 2}, {2, 2, 20, 3}, {0, 0, 10, 2}, {5, 0, 10, 2}};
    for (const Caso& c : casos) {
        CPantallaEstadisticas* p = Abrir(10, c.valor);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetModo(), c.modo) << c.valor;
        ASSERT_NE(p->GetMostrado(), nullptr);
        EXPECT_EQ(p->GetMostrado()->m_nId, c.mostrado) << c.valor;
        EXPECT_EQ(p->NumFilasCreadas(), c.filas) << c.valor;
        EXPECT_NE(std::string(p->Titulo2().GetText()).find(MayusculasAnsi(p->GetMostrado()->GetNombreCorto())),
                  std::string::npos);
    }
    CPantallaEstadisticas* p = Abrir(10, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Totales().Partidos(), 1);
    EXPECT_EQ(p->Totales().Minutos(), 120) << "the longest-playing player's minutes";
    EXPECT_EQ(p->Totales().Totales()[4], 2);
    EXPECT_EQ(p->Totales().Totales()[15], 1);
    // The home side played no minute in this record: totals 0, one match, no minutes.
    p = Abrir(20, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetMostrado()->m_nId, 10u);
    EXPECT_EQ(p->Totales().Partidos(), 1);
    EXPECT_EQ(p->Totales().Minutos(), 0);
    EXPECT_EQ(p->Totales().Totales()[1], 0);
}

// The heading is in capitals, the club's name with it, and each language joins the name as its
// grammar allows (French once read "STATISTIQUES DU Norte").
TEST_F(PantallaEstadisticas, LaCabeceraNombraAlClubEnMayusculasEnCadaIdioma)
{
    Plantilla(10, 1, 100);
    const struct {
        int32_t idioma;
        const char* titulo;
    } casos[] = {
        {1, "ESTAD\xCDSTICAS DEL NORTE"}, {2, "ESTAD\xCDSTICAS DEL NORTE"}, {3, "NORTE STATISTICS"},
        {4, "STATISTICHE: NORTE"},         {5, "STATISTIQUES : NORTE"},      {6, "ESTAD\xCDSTIQUES: NORTE"},
        {7, "STATISTIKEN: NORTE"},
    };
    CIdiomaRestaurado idioma(true);
    for (const auto& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        textos::edicion::AplicarIdioma(c.idioma);
        CPantallaEstadisticas* p = Abrir(10, 0);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->Titulo2().GetText(), c.titulo) << "language " << c.idioma;
    }
    textos::edicion::AplicarIdioma(textos::edicion::g_nIdioma);
}

// A match's possession is each club's share of the time either side had the ball, as the match
// showed it (the home share in whole percent, the away side the rest): the players' minutes on the
// ball leave the stoppages out, so over the match's 90 minutes the home side's 38 read 42% where the
// match had shown 48%. The record keeps the figure the match showed, and the page reads it: the
// players' whole minutes (38 of 79, 48%) were each cut down on their own and came out a point off
// the match's 49%. A record read back from a file has no such figure and the minutes' shares stand
// in. The season keeps its share of the minutes played.
TEST_F(PantallaEstadisticas, LaPosesionDelPartidoEsLaParteDeCadaClub)
{
    CJugador* l1 = Plantilla(10, 1, 100);
    CJugador* l2 = Plantilla(10, 1, 101);
    CJugador* v1 = Plantilla(20, 1, 200);
    CJugador* v2 = Plantilla(20, 1, 201);
    m_Partido = PartidoPrueba(10, 20, 0, 0, false);
    const auto jugo = [](uint32_t posesion) {
        CEstadisticasJugador e;
        e.m_anContador[1] = 90;
        e.m_anContador[2] = posesion;
        return e;
    };
    m_Partido.SetEstadisticasLocal(jugo(20), static_cast<uint16_t>(l1->m_nId));
    m_Partido.SetEstadisticasLocal(jugo(18), static_cast<uint16_t>(l2->m_nId));
    m_Partido.SetEstadisticasVisitante(jugo(25), static_cast<uint16_t>(v1->m_nId));
    m_Partido.SetEstadisticasVisitante(jugo(16), static_cast<uint16_t>(v2->m_nId));
    CContextoJuego::m_pPartidoActual = &m_Partido;
    struct Caso {
        uint16_t club;
        int valor;
        const char* posesion;
    };
    const Caso casos[] = {{10, 1, "48%"}, {10, 2, "52%"}};
    for (const Caso& c : casos) {
        ASSERT_EQ(m_Partido.m_nPosesionLocal, -1) << "a record with no figure of the match";
        CPantallaEstadisticas* p = Abrir(c.club, c.valor);
        ASSERT_NE(p, nullptr);
        const CFilaTotalesEquipo& t = p->Totales();
        EXPECT_EQ(t.Minutos(), 90) << c.valor;
        EXPECT_EQ(ColumnasEstadisticas::CeldasTotales(t.Totales(), t.Partidos(), t.Minutos(), t.PosesionPartido())[2],
                  c.posesion)
            << c.valor;
    }
    struct CasoMostrada {
        int32_t mostrada;
        int valor;
        const char* posesion;
    };
    const CasoMostrada mostradas[] = {{49, 1, "49%"}, {49, 2, "51%"}, {0, 1, "0%"}, {0, 2, "100%"}, {100, 2, "0%"}};
    for (const CasoMostrada& c : mostradas) {
        m_Partido.m_nPosesionLocal = c.mostrada;
        CPantallaEstadisticas* p = Abrir(10, c.valor);
        ASSERT_NE(p, nullptr);
        const CFilaTotalesEquipo& t = p->Totales();
        EXPECT_EQ(ColumnasEstadisticas::CeldasTotales(t.Totales(), t.Partidos(), t.Minutos(), t.PosesionPartido())[2],
                  c.posesion)
            << c.mostrada << " shown, side " << c.valor;
    }
    // The season: the club keeps no rival's minutes on the ball, so no possession is shown.
    CContextoJuego::m_pPartidoActual = nullptr;
    l1->m_Estadisticas.m_anContador[2] = 405;
    CContextoJuego::m_pListaEquipos->GetEquipo(10)->m_nPartidos = 10;
    CPantallaEstadisticas* p = Abrir(10, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Totales().PosesionPartido(), -1);
    EXPECT_EQ(ColumnasEstadisticas::CeldasTotales(p->Totales().Totales(), 10, 900, p->Totales().PosesionPartido())[2],
              "");
}

// A row's shirt number stands between the foot picture at its left (from x 2) and the flag of a
// foreign player (from x 33): its digits run into neither, one digit or two.
TEST_F(PantallaEstadisticas, ElDorsalNoTocaElPieNiLaBandera)
{
    if (GFXGetFontInfo("helneb10")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts draw no ink";
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_NE(CargarGraficosGlobales(), 0);
    CJugador* a = Plantilla(10, 1, 100);
    CJugador* b = Plantilla(10, 1, 101);
    a->m_nDorsal = 8;
    a->m_nPie = 0;
    b->m_nDorsal = 88;
    b->m_nPie = 2;
    CPantallaEstadisticas* p = Abrir(10, 0);
    ASSERT_NE(p, nullptr);
    GFXRepintarComprobandoTextos();
    for (int i = 0; i < 2; ++i) {
        const CFilaEstadisticasJugador& fila = p->Fila(i);
        ASSERT_NE(fila.GetJugador(), nullptr);
        const CJugador& j = *fila.GetJugador();
        const CGFXSurface& pie = g_aPie[j.m_nPie == 0 ? 1 : 2];
        ASSERT_FALSE(pie.IsEmpty());
        const CRectangulo rc = fila.GetAbsRect();
        const std::string numero = std::to_string(j.m_nDorsal);
        int vistos = 0;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            if (t.texto == numero)
                for (const CRectangulo& l : t.lineas)
                    if (l.top >= rc.top && l.bottom <= rc.bottom && l.left >= rc.left && l.left < rc.left + 50) {
                        ++vistos;
                        EXPECT_GE(l.left - rc.left, 2 + pie.Width()) << numero << ": ink over the foot picture";
                        EXPECT_LE(l.right - rc.left, 33) << numero << ": ink under the flag";
                    }
        EXPECT_EQ(vistos, 1) << numero;
    }
    GFXBorrarFaltasTexto();
    LiberarGraficosGlobales();
}

}  // namespace

// A long name reads whole in its column, after the flag of a foreign player with a gap: the column
// had room for "van der Berghu" of "van der Berghuis", and the name's first letter stood against
// the flag.
TEST_F(PantallaEstadisticas, UnNombreLargoSeLeeEnteroTrasLaBandera)
{
    if (GFXGetFontInfo("helncb12")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts draw no ink";
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_NE(CargarGraficosGlobales(), 0);
    struct Caso {
        const char* nombre;
    };
    const Caso casos[] = {{"van der Berghuis"}, {"Beridzste"}, {"Abdelkader-Moussaoui"}};
    uint16_t id = 100;
    for (const Caso& c : casos) {
        CJugador* j = Plantilla(10, 1, id++);
        j->AsignarNombres(c.nombre, c.nombre);
    }
    CPantallaEstadisticas* p = Abrir(10, 0);
    ASSERT_NE(p, nullptr);
    GFXRepintarComprobandoTextos();
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        for (const Caso& c : casos)
            if (f.texto == c.nombre)
                ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kCortado ? "cut: " : "faint: ") << f.texto;
    for (size_t i = 0; i < std::size(casos); ++i) {
        const CFilaEstadisticasJugador& fila = p->Fila(static_cast<int>(i));
        ASSERT_NE(fila.GetJugador(), nullptr);
        const std::string nombre = fila.GetJugador()->GetNombre();
        const CRectangulo rc = fila.GetAbsRect();
        int vistos = 0;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            if (t.texto == nombre)
                for (const CRectangulo& l : t.lineas)
                    if (l.top >= rc.top && l.bottom <= rc.bottom && l.left >= rc.left) {
                        ++vistos;
                        EXPECT_GE(l.left - rc.left, 52) << nombre << ": ink against the flag (x 33 to 50)";
                        EXPECT_LE(l.right - rc.left, 144) << nombre << ": ink into the next column";
                    }
        EXPECT_EQ(vistos, 1) << nombre;
    }
    GFXBorrarFaltasTexto();
    LiberarGraficosGlobales();
}
