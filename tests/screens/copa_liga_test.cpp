// The German league cup's results page, headless, over the cup put in chosen phases: when it opens,
// which stage it opens on and how the arrows step, the first round's and semi-finals' boxes and cards,
// the finalists in either stored order, the final's winner with its penalties line, and its pictures.
#include <filesystem>
#include <memory>
#include <string>

#include "competitions/alemania/supercopaalemana.h"
#include "core/listacompeticiones.h"
#include "core/partido.h"
#include "entorno_pagina_copa.h"
#include "fichero_juego.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/rutas.h"
#include "screens/competitions/pages/copaliga.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_de.h"
#include "comun/graficos_pantallas.h"

namespace {

// The cup with its phase, matches, finalists and champion set by the test.
class CCopaLigaPrueba : public CSupercopaAlemana {
public:
    CCopaLigaPrueba() { Reiniciar(0); }
    void Fase(int f) { m_nFase = f; }
    void Partido(int etapa, int i, uint16_t local, uint16_t visitante, int gl = -1, int gv = -1, bool penaltis = false)
    {
        CPartido& p = m_aPartidos[etapa][i];
        p = CPartido();
        PonerPartidoEntre(p, local, visitante, gl, gv);
        p.m_bPenaltisJugados = penaltis;
    }
    void Finalistas(uint16_t a, uint16_t b)
    {
        m_aEquipos[2][0] = a;
        m_aEquipos[2][1] = b;
    }
    void Campeon(uint16_t c) { m_nCampeon = c; }
};

class CopaLiga : public PruebaPaginaCopa<CVentanaCopaLiga, CCopaLigaPrueba> {
protected:
    static std::string Ficha(CVentanaCopaLiga& p, int i) { return p.Ficha(i).Nombre().GetText(); }
};

TEST_F(CopaLiga, SinEmpezarNoSeAbreYCadaFaseAbreEnSuEtapa)
{
    m_copa.Partido(0, 0, 10, 20);
    m_copa.Partido(0, 1, 30, 40);
    ComprobarFases(
        {
            {4, false, 0, "", false, false},
            {0, true, 0, tx_comp::TX_RONDA1, false, false},
            {1, true, 1, tx_comp::TX_1_2, true, false},
            {2, true, 2, tx_comp::TX_FINAL, true, false},
            {3, true, 2, tx_comp::TX_FINAL, true, false},
        },
        [&](int fase) { m_copa.Fase(fase); },
        [](CVentanaCopaLiga& p, const SFase& c) {
            EXPECT_EQ(p.Cabecera().GetRonda(), c.ronda) << "the header's round too";
            EXPECT_EQ(p.Cabecera().GetRect().top, 105) << "the header moves up once a stage shows";
        });
    // In the semi-finals the first round is one arrow back, and its next arrow leads forward again.
    m_copa.Fase(1);
    CVentanaCopaLiga* p = Abrir();
    ASSERT_NE(p, nullptr);
    p->Cabecera().SetRonda(0);
    EXPECT_STREQ(p->Cabecera().NombreRonda().GetText(), tx_comp::TX_RONDA1);
    EXPECT_FALSE(Activa(p->Cabecera().Anterior()));
    EXPECT_TRUE(Activa(p->Cabecera().Siguiente()));
}

TEST_F(CopaLiga, LaPrimeraRondaNombraASusGanadoresSoloConAmbosPartidosJugados)
{
    m_copa.Fase(0);
    m_copa.Partido(0, 0, 10, 20, 2, 1);
    m_copa.Partido(0, 1, 30, 40);
    CVentanaCopaLiga* p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->Caja(0).Titulo().GetText(), tx_comp::TX_SEMIFINAL1);
    EXPECT_STREQ(p->Caja(0).Goles(0).GetText(), "2");
    EXPECT_STREQ(p->Caja(1).Goles(0).GetText(), "") << "the match still to play shows no score";
    EXPECT_STREQ(p->Ficha(0).Titulo().GetText(), tx_comp_de::TEXTO_SEMIF1);
    EXPECT_STREQ(p->Ficha(1).Titulo().GetText(), tx_comp_de::TEXTO_SEMIF2);
    EXPECT_EQ(Ficha(*p, 0), "") << "captions only while a match is to play";
    EXPECT_EQ(Ficha(*p, 1), "");
    // Both played: the winners, the home side when it won, otherwise the away side.
    m_copa.Partido(0, 1, 30, 40, 0, 3);
    p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Ficha(*p, 0), "Norte");
    EXPECT_EQ(Ficha(*p, 1), "Oeste");
}

TEST_F(CopaLiga, LosFinalistasEnCualquierOrdenSiguenASuSemifinal)
{
    m_copa.Fase(2);
    m_copa.Partido(1, 0, 10, 20, 1, 0);
    m_copa.Partido(1, 1, 30, 40, 0, 1);
    struct Caso {
        uint16_t a, b;
    };
    for (const Caso& c : {Caso{10, 40}, Caso{40, 10}}) {
        m_copa.Finalistas(c.a, c.b);
        uint16_t equipos[2];
        CVentanaCopaLiga::EquiposFichas(m_copa, 1, equipos);
        EXPECT_EQ(equipos[0], 10) << c.a << " " << c.b;
        EXPECT_EQ(equipos[1], 40) << c.a << " " << c.b;
    }
    // On the page: the semi-finals' cards.
    CVentanaCopaLiga* p = Abrir();
    ASSERT_NE(p, nullptr);
    p->Cabecera().SetRonda(1);
    EXPECT_STREQ(p->Ficha(0).Titulo().GetText(), tx_comp::TX_FINALISTA1);
    EXPECT_EQ(Ficha(*p, 0), "Norte");
    EXPECT_EQ(Ficha(*p, 1), "Oeste");
    // A semi-final still to play: no finalists named.
    m_copa.Partido(1, 1, 30, 40);
    uint16_t equipos[2];
    CVentanaCopaLiga::EquiposFichas(m_copa, 1, equipos);
    EXPECT_EQ(equipos[0], 0);
    EXPECT_EQ(equipos[1], 0);
}

TEST_F(CopaLiga, LaFinalConSuGanadorYLosPenaltis)
{
    struct Caso {
        int fase;
        bool jugada, penaltis;
        const char* nombre;
    };
    const Caso casos[] = {{2, false, false, ""}, {3, true, false, "Este"}, {3, true, true, "Este"}};
    for (const Caso& c : casos) {
        m_copa.Fase(c.fase);
        m_copa.Partido(2, 0, 30, 10, c.jugada ? 1 : -1, c.jugada ? 1 : -1, c.penaltis);
        m_copa.Campeon(30);
        CVentanaCopaLiga* p = Abrir();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->Ganador().IsCreated());
        EXPECT_STREQ(p->Ganador().Nombre().GetText(), c.nombre) << c.fase;
        EXPECT_EQ(std::string(p->Ganador().Titulo().GetText()),
                  std::string(tx_comp::TX_GANADOR) + (c.penaltis ? tx_comp::TX_PORPENALTIES : ""));
        EXPECT_TRUE(p->InfoFinal().IsCreated());
    }
}

TEST_F(CopaLiga, ElMundoGeneradoTieneSusImagenes)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    for (const char* ruta : {m_copa.GetImagenResultados(0), m_copa.GetImagenTrofeoGrande(0)}) {
        EXPECT_TRUE(HayFicheroJuego(ruta)) << ruta;
    }
    m_copa.Fase(3);
    m_copa.Partido(2, 0, 30, 10, 2, 0);
    CVentanaCopaLiga* p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Cabecera().Emblema().GetImagen().IsEmpty());
    EXPECT_GT(p->Trofeo().Width(), 0);
}

}  // namespace
