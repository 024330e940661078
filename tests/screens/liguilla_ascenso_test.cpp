// The promotion groups' page and the results page that opens it: opened only once the groups are formed,
// on the last complete matchday with the arrows up to it, tables counting the complete matchdays up to the
// one shown, a matchday not complete shown without scores, the third division's seventeen groups in their
// display order under the bar, and the results page's view buttons.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comun/idioma_restaurado.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/liga3a.h"
#include "core/partido.h"
#include "entorno_pantallas.h"
#include "fichero_juego.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/rutas.h"
#include "screens/competitions/liguillaascenso.h"
#include "screens/competitions/resultadosliga.h"
#include "texts/tablas.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"
#include "texts/tx_liga2bresult.h"
#include "tools/makeworld/graficosclasificacion.h"
#include "tools/makeworld/graficoscompeticiones.h"
#include "tools/makeworld/graficosseleccion.h"

namespace {

template <class L>
class CLiguillaAbierta : public L {
public:
    using L::m_bAscensoFormado;
    using L::PonerGrupoAscenso;
    // Every promotion group's four clubs, its matches cleared.
    void Formar(const std::vector<std::vector<uint16_t>>& grupos)
    {
        for (int g = 0; g < static_cast<int>(grupos.size()); ++g) {
            uint16_t ids[4];
            for (int k = 0; k < 4; ++k)
                ids[k] = grupos[static_cast<size_t>(g)][static_cast<size_t>(k)];
            PonerGrupoAscenso(g, ids);
            for (int j = 0; j < 6; ++j)
                for (int i = 0; i < 2; ++i)
                    *this->PartidoAscenso(g, j, i) = CPartido();
        }
        m_bAscensoFormado = true;
    }
    void Partido(int g, int j, int i, uint16_t local, uint16_t visitante, int gl = -1, int gv = -1)
    {
        CPartido& p = *this->PartidoAscenso(g, j, i);
        PonerPartidoEntre(p, local, visitante, gl, gv);
    }
};

class LiguillaAscenso : public PruebaPantallas {
protected:
    static std::string Titulo(CTablaGrupos& t)
    {
        const std::vector<GFXLlamadaDibujo> textos = PintarLlamadasTexto(t.Titulo());
        return textos.empty() ? "" : textos.front().texto;
    }
    // Place, team and the seven numbers of a row.
    static std::vector<int> Fila(CTablaGrupos& t, int i)
    {
        const CDatosFilaGrupo& d = t.Fila(i).Datos();
        return {d.equipo, d.puntos, d.jugados, d.ganados, d.empatados, d.perdidos, d.golesFavor, d.golesContra};
    }
};

TEST_F(LiguillaAscenso, SegundaBPorJornadas)
{
    CLiguillaAbierta<CLiga2B> liga;
    CVentanaLiguillaAscenso pagina(false);
    EXPECT_FALSE(pagina.PuedeAbrir(nullptr, &liga)) << "groups not formed";
    // Promotion group g: the first four clubs of league group g, called A, B, C, D in group 0.
    std::vector<std::vector<uint16_t>> grupos;
    for (int g = 0; g < 4; ++g)
        grupos.push_back({CLiga2B::kEquiposDefecto[g][0], CLiga2B::kEquiposDefecto[g][1],
                          CLiga2B::kEquiposDefecto[g][2], CLiga2B::kEquiposDefecto[g][3]});
    liga.Formar(grupos);
    EXPECT_TRUE(pagina.PuedeAbrir(nullptr, &liga));
    CLiga3A tercera;
    EXPECT_FALSE(pagina.PuedeAbrir(nullptr, &tercera)) << "another division";
    const uint16_t a = grupos[0][0], b = grupos[0][1], c = grupos[0][2], d = grupos[0][3];
    // Group 0: A-B 2-0, C-D 1-1; A-C 0-1, B-D 3-0; D-A 0-0, B-C 1-2; then A-D 5-0 with B-C to play.
    liga.Partido(0, 0, 0, a, b, 2, 0);
    liga.Partido(0, 0, 1, c, d, 1, 1);
    liga.Partido(0, 1, 0, a, c, 0, 1);
    liga.Partido(0, 1, 1, b, d, 3, 0);
    liga.Partido(0, 2, 0, d, a, 0, 0);
    liga.Partido(0, 2, 1, b, c, 1, 2);
    liga.Partido(0, 3, 0, a, d, 5, 0);
    liga.Partido(0, 3, 1, b, c);
    // The other groups' first three matchdays played, the home side winning 1-0.
    for (int g = 1; g < 4; ++g)
        for (int j = 0; j < 3; ++j) {
            const auto& e = grupos[static_cast<size_t>(g)];
            liga.Partido(g, j, 0, e[0], e[(j + 1) % 3 + 1], 1, 0);
            liga.Partido(g, j, 1, e[(j + 2) % 3 + 1], e[(j + 3) % 3 + 1], 1, 0);
        }
    ASSERT_EQ(CVentanaLiguillaAscenso::JornadasJugadas(liga), 3);

    ASSERT_TRUE(pagina.Abrir(&m_Pantalla, &liga, 1, 10));
    // Opened on matchday 3, the last complete one: the next arrow off.
    EXPECT_EQ(pagina.Jornada(), 3);
    EXPECT_TRUE(pagina.Cabecera().FlechaAnterior().IsEnabled());
    EXPECT_FALSE(pagina.Cabecera().FlechaSiguiente().IsEnabled());
    EXPECT_NE(std::string(pagina.Cabecera().EtiquetaValor().GetText()).find('3'), std::string::npos);
    // After three matchdays: C 7 points, A 4, B 3, D 2.
    CTablaGrupos& t = pagina.Tabla(0);
    EXPECT_EQ(Fila(t, 0), (std::vector<int>{c, 7, 3, 2, 1, 0, 4, 2}));
    EXPECT_EQ(Fila(t, 1), (std::vector<int>{a, 4, 3, 1, 1, 1, 2, 1}));
    EXPECT_EQ(Fila(t, 2), (std::vector<int>{b, 3, 3, 1, 0, 2, 4, 4}));
    EXPECT_EQ(Fila(t, 3), (std::vector<int>{d, 2, 3, 0, 2, 1, 1, 4}));
    EXPECT_EQ(Titulo(t), std::string(tx_comp_eu::TEXTO_GRUPO_SIM) + " A");
    EXPECT_EQ(Titulo(pagina.Tabla(3)), std::string(tx_comp_eu::TEXTO_GRUPO_SIM) + " D");
    EXPECT_EQ(pagina.Caja(0).Equipo(0), d);
    EXPECT_STREQ(pagina.Caja(1).Goles(1).GetText(), "2");
    // Matchday 4 is out of reach; back to matchday 1, the tables count it alone.
    pagina.Cabecera().SetJornada(4);
    EXPECT_EQ(pagina.Jornada(), 3);
    pagina.Cabecera().Anterior(nullptr);
    pagina.Cabecera().Anterior(nullptr);
    EXPECT_EQ(pagina.Jornada(), 1);
    EXPECT_FALSE(pagina.Cabecera().FlechaAnterior().IsEnabled());
    EXPECT_TRUE(pagina.Cabecera().FlechaSiguiente().IsEnabled());
    EXPECT_EQ(Fila(t, 0), (std::vector<int>{a, 3, 1, 1, 0, 0, 2, 0}));
    EXPECT_EQ(Fila(t, 3), (std::vector<int>{b, 0, 1, 0, 0, 1, 0, 2}));
    // A matchday not complete: its pairs without scores (A-D was played 5-0), the tables at matchday 3.
    pagina.MostrarJornada(4);
    EXPECT_EQ(pagina.Caja(0).Equipo(0), a);
    EXPECT_EQ(pagina.Caja(0).Equipo(1), d);
    EXPECT_STREQ(pagina.Caja(0).Goles(0).GetText(), "0");
    EXPECT_STREQ(pagina.Caja(0).Goles(1).GetText(), "0");
    EXPECT_EQ(Fila(t, 0), (std::vector<int>{c, 7, 3, 2, 1, 0, 4, 2}));
}

TEST_F(LiguillaAscenso, SinJornadaCompletaElOrdenGuardado)
{
    CLiguillaAbierta<CLiga2B> liga;
    std::vector<std::vector<uint16_t>> grupos;
    for (int g = 0; g < 4; ++g)
        grupos.push_back({CLiga2B::kEquiposDefecto[g][3], CLiga2B::kEquiposDefecto[g][0],
                          CLiga2B::kEquiposDefecto[g][2], CLiga2B::kEquiposDefecto[g][1]});
    liga.Formar(grupos);
    liga.Partido(2, 0, 0, grupos[2][0], grupos[2][1], 3, 0);
    CVentanaLiguillaAscenso pagina(false);
    ASSERT_TRUE(pagina.Abrir(&m_Pantalla, &liga, 1, 10));
    EXPECT_EQ(pagina.Jornada(), 1);
    EXPECT_FALSE(pagina.Cabecera().FlechaAnterior().IsEnabled());
    EXPECT_FALSE(pagina.Cabecera().FlechaSiguiente().IsEnabled());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Fila(pagina.Tabla(2), k), (std::vector<int>{grupos[2][static_cast<size_t>(k)], 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_STREQ(pagina.Caja(4).Goles(0).GetText(), "0") << "played, yet its matchday is not complete";
}

TEST_F(LiguillaAscenso, TerceraDesplazaLosDiecisieteGrupos)
{
    CLiguillaAbierta<CLiga3A> liga;
    std::vector<std::vector<uint16_t>> grupos;
    for (int g = 0; g < 17; ++g)
        grupos.push_back({static_cast<uint16_t>(2000 + 10 * g), static_cast<uint16_t>(2001 + 10 * g),
                          static_cast<uint16_t>(2002 + 10 * g), static_cast<uint16_t>(2003 + 10 * g)});
    liga.Formar(grupos);
    CVentanaLiguillaAscenso pagina(true);
    EXPECT_TRUE(pagina.PuedeAbrir(nullptr, &liga));
    CLiga2B segundaB;
    EXPECT_FALSE(pagina.Abrir(&m_Pantalla, &segundaB, 1, 10)) << "another division";
    ASSERT_TRUE(pagina.Abrir(&m_Pantalla, &liga, 1, 10));
    ASSERT_TRUE(pagina.Desplazador().IsCreated());
    EXPECT_EQ(pagina.Desplazador().GetRect(), CRectangulo(25, 135, 45, 555));
    struct Caso {
        int posicion;
        const char* nombres[4];
        int grupos[4];
    };
    const Caso casos[] = {{0, {"A1", "A2", "A3", "A4"}, {0, 1, 6, 7}}, {13, {"D2", "D3", "D4", "E"}, {9, 13, 16, 11}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.posicion);
        pagina.Desplazador().Barra().SetPos(c.posicion, false);
        pagina.Desplazador().Desplazar(nullptr);
        EXPECT_EQ(pagina.Primero(), c.posicion);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Titulo(pagina.Tabla(i)), std::string(tx_comp_eu::TEXTO_GRUPO_SIM) + " " + c.nombres[i]);
            EXPECT_EQ(pagina.Tabla(i).Fila(0).Datos().equipo, grupos[static_cast<size_t>(c.grupos[i])][0]);
        }
    }
    // The first place never passes 13.
    pagina.MostrarGrupos(20);
    EXPECT_EQ(pagina.Primero(), 13);
}

}  // namespace

namespace {

// The second division B's results page: the league view of the group asked (clamped), opened on the
// matchday before today's; its promotion button enabled only once the groups are formed; pressed, the
// promotion page in place of the league view with the play-off button off; pressed again, the league view.
TEST_F(LiguillaAscenso, PaginaDeResultadosConSusVistas)
{
    CLiguillaAbierta<CLiga2B> liga;
    // Today is the date of the league's fourth matchday: three matchdays are dated before it.
    *CContextoJuego::m_pFechaActual = liga.FechaLiga(3);
    FabricaPaginas::Vaciar();
    CPantallaResultadosLiga::Instalar();
    struct Caso {
        int pedido, grupo;
    };
    for (const Caso c : {Caso{-1, 0}, Caso{2, 2}, Caso{9, 3}}) {
        CPaginaCompeticion* p = CPantallaResultadosLiga::CrearPagina(liga, c.pedido);
        auto* r = dynamic_cast<CPantallaResultadosLiga*>(p);
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(r->Abrir(&m_Pantalla, &liga, 1, 10));
        EXPECT_EQ(r->GetJornada(), 3u) << c.pedido;
        ASSERT_GT(r->NumPartidos(), 0);
        EXPECT_EQ(r->Panel().Partido(0), liga.Grupo(c.grupo)->Partido(2, 0)) << "the group's own matches";
        p->Liberar();
    }
    auto pagina = std::unique_ptr<CPantallaResultadosLiga>(
        dynamic_cast<CPantallaResultadosLiga*>(CPantallaResultadosLiga::CrearPagina(liga, 0)));
    ASSERT_TRUE(pagina->Abrir(&m_Pantalla, &liga, 1, 10));
    EXPECT_FALSE(pagina->Boton(0).Boton().IsEnabled()) << "no promotion groups yet";
    EXPECT_FALSE(pagina->Boton(1).Boton().IsEnabled()) << "the relegation play-off is not formed";
    // Asked all the same, the play-off's view stays empty; the league view comes back.
    EXPECT_TRUE(pagina->CambiarVista(2));
    EXPECT_EQ(pagina->Vista(), 2);
    EXPECT_EQ(pagina->PaginaFase(1), nullptr);
    EXPECT_FALSE(pagina->Tira().IsCreated());
    EXPECT_TRUE(pagina->CambiarVista(0));
    EXPECT_TRUE(pagina->Tira().IsCreated());

    std::vector<std::vector<uint16_t>> grupos;
    for (int g = 0; g < 4; ++g)
        grupos.push_back({CLiga2B::kEquiposDefecto[g][0], CLiga2B::kEquiposDefecto[g][1],
                          CLiga2B::kEquiposDefecto[g][2], CLiga2B::kEquiposDefecto[g][3]});
    liga.Formar(grupos);
    pagina = std::unique_ptr<CPantallaResultadosLiga>(
        dynamic_cast<CPantallaResultadosLiga*>(CPantallaResultadosLiga::CrearPagina(liga, 0)));
    ASSERT_TRUE(pagina->Abrir(&m_Pantalla, &liga, 1, 10));
    ASSERT_TRUE(pagina->Boton(0).Boton().IsEnabled());
    EXPECT_STREQ(pagina->Boton(0).Boton().GetText(), tx_liga2bresult::TEXTO_LIGA_PROMO);
    pagina->Boton(0).Alternar(nullptr);
    EXPECT_EQ(pagina->Vista(), 1);
    EXPECT_FALSE(pagina->Tira().IsCreated()) << "the league view closed";
    ASSERT_NE(dynamic_cast<CVentanaLiguillaAscenso*>(pagina->PaginaFase(0)), nullptr);
    EXPECT_TRUE(dynamic_cast<CVentanaLiguillaAscenso&>(*pagina->PaginaFase(0)).Tabla(0).IsCreated());
    EXPECT_STREQ(pagina->Boton(0).Boton().GetText(), tx_liga2bresult::TEXTO_LIGA_RESULT);
    pagina->Boton(0).Alternar(nullptr);
    EXPECT_EQ(pagina->Vista(), 0);
    EXPECT_EQ(pagina->PaginaFase(0), nullptr);
    EXPECT_TRUE(pagina->Tira().IsCreated());
    EXPECT_EQ(pagina->GetJornada(), 3u);
    EXPECT_STREQ(pagina->Boton(0).Boton().GetText(), tx_liga2bresult::TEXTO_LIGA_PROMO);
}

// The view buttons' texts fit their buttons in every language, in a narrower face where the usual one
// would run past them (the French "Barrages d'accession" did).
TEST_F(LiguillaAscenso, LosBotonesDeVistaCabenEnCadaIdioma)
{
    CLiguillaAbierta<CLiga2B> liga;
    *CContextoJuego::m_pFechaActual = liga.FechaLiga(3);
    FabricaPaginas::Vaciar();
    CPantallaResultadosLiga::Instalar();
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        auto pagina = std::unique_ptr<CPantallaResultadosLiga>(
            dynamic_cast<CPantallaResultadosLiga*>(CPantallaResultadosLiga::CrearPagina(liga, 0)));
        ASSERT_NE(pagina, nullptr);
        ASSERT_TRUE(pagina->Abrir(&m_Pantalla, &liga, 1, 10));
        for (int b = 0; b < 2; ++b) {
            CGFXButtonControl& boton = pagina->Boton(b).Boton();
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", button " << b << ": " << boton.GetText());
            ASSERT_NE(boton.GetFont(), nullptr);
            EXPECT_STRNE(boton.GetText(), "");
            EXPECT_LE(boton.GetFont()->TextWidth(boton.GetText()), boton.Width() - 4);
        }
    }
}

}  // namespace

namespace {

// Every fixed picture the group widgets, the promotion groups' page and the results page's view buttons
// load is in a generated world.
TEST_F(LiguillaAscenso, ElMundoGeneradoTieneSusImagenes)
{
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    ASSERT_TRUE(EscribirGraficosClasificacionMundo());
    ASSERT_TRUE(EscribirGraficosSeleccionMundo());
    const std::string liguilla = "Graficos\\comps\\resultados copa de europa\\liguilla1\\";
    const std::string ronda = "Graficos\\comps\\resultados copa del rey\\Ronda1-2-3\\";
    const std::string botones = "Graficos\\botones\\general\\";
    const std::string rutas[] = {
        liguilla + "bot_barr01_off.bmp", liguilla + "bot_barr01_alpha.bmp", liguilla + "bot_barr02_off.bmp",
        liguilla + "bot_barr03_off.bmp", liguilla + "bot_barr03_alpha.bmp", liguilla + "fondo_liguilla1y2.jpg",
        ronda + "barra_arriba.bmp",      ronda + "barra_arriba_alpha.bmp",  ronda + "fle_izq_off.bmp",
        ronda + "fle_izq_on.bmp",        ronda + "fle_der_off.bmp",         ronda + "fle_der_on.bmp",
        botones + "bot03_off.bmp",       botones + "bot03_off_alpha.bmp",   botones + "bot03_on.bmp",
        botones + "bot03_on_alpha.bmp",  "Graficos\\comps\\fondo_001.jpg"};
    for (const std::string& r : rutas) {
        EXPECT_TRUE(HayFicheroJuego(r)) << r;
    }
}

}  // namespace
