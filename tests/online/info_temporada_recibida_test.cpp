// The season information screens on an online client: the server's events copied field by field into
// the screens' lists (a final's match count kept to one or two), the client's date set to a real event
// date only, and each event reaching its step's screen through the awards' entry.
#include <gtest/gtest.h>

#include <vector>

#include "competitions/enlacepremios.h"
#include "core/contexto.h"
#include "core/fecha.h"
#include "online/client/entrada.h"
#include "online/data/eventoonline.h"
#include "online/infotemporadarecibida.h"
#include "app/enlacejuego.h"

namespace pruebas_info_temporada_recibida {

namespace R = InfoTemporadaRecibida;

// What the awards' entry was handed.
struct CVisto {
    std::vector<EPasoPremios> pasos;
    std::vector<CNXDate> fechas;
    size_t equipos = 0, comienzo = 0, finales = 0;
};
CVisto g_visto;

int MostrarFalso(const CEnvioPremios& e)
{
    g_visto.pasos.push_back(e.m_ePaso);
    g_visto.fechas.push_back(*CContextoJuego::m_pFechaActual);
    g_visto.equipos = e.m_pEquipos ? e.m_pEquipos->size() : 0;
    g_visto.comienzo = e.m_pComienzo ? e.m_pComienzo->size() : 0;
    g_visto.finales = e.m_pFinales ? e.m_pFinales->size() : 0;
    return 0;
}

class InfoTemporadaRecibidaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_visto = {};
        m_pFechaAntes = CContextoJuego::m_pFechaActual;
        CContextoJuego::m_pFechaActual = &m_Fecha;
        m_pAntes = EnlacePremios().m_pMostrarRecibido;
        EnlacePremios().m_pMostrarRecibido = &MostrarFalso;
    }
    void TearDown() override
    {
        EnlacePremios().m_pMostrarRecibido = m_pAntes;
        CContextoJuego::m_pFechaActual = m_pFechaAntes;
    }
    CNXDate m_Fecha = CNXDate(1, 7, 2001);
    CNXDate* m_pFechaAntes = nullptr;
    int (*m_pAntes)(const CEnvioPremios&) = nullptr;
};

TEST_F(InfoTemporadaRecibidaPrueba, LasListasSeCopianCampoACampo)
{
    CVTDAPantInicioComp inicio;
    inicio.m_aEntradas = {{{22, 5000}, {10, 20, 30}}, {{30, 5002}, {}}};
    const CListaEquiposEnCompeticiones equipos = R::Equipos(inicio);
    ASSERT_EQ(equipos.size(), 2u);
    EXPECT_EQ(equipos[0].m_nPais, 22u);
    EXPECT_EQ(equipos[0].m_nCompeticion, 5000u);
    EXPECT_EQ(equipos[0].m_aEquipos, (std::vector<uint32_t>{10, 20, 30}));
    EXPECT_EQ(equipos[1].m_nPais, 30u);
    EXPECT_TRUE(equipos[1].m_aEquipos.empty());

    CVTDAPantInicioLiga liga;
    liga.m_aEntradas = {{{22, 1000, 3}, {40, 50}}};
    const CListaComienzoLiga comienzo = R::Comienzo(liga);
    ASSERT_EQ(comienzo.size(), 1u);
    EXPECT_EQ(comienzo[0].m_nPais, 22u);
    EXPECT_EQ(comienzo[0].m_nCompeticion, 1000u);
    EXPECT_EQ(comienzo[0].m_nSub, 3u);
    EXPECT_EQ(comienzo[0].m_aEquipos, (std::vector<uint32_t>{40, 50}));
}

TEST_F(InfoTemporadaRecibidaPrueba, UnaFinalTieneUnoODosPartidos)
{
    const struct {
        uint32_t partidos, esperados;
    } casos[] = {{0, 1}, {1, 1}, {2, 2}, {7, 2}};
    for (const auto& c : casos) {
        CVTDAPantFinalComp e;
        CVTDAPantFinalComp::SFinal f;
        f.m_nPalabra = 36;
        f.m_nCompeticion = 2004;
        f.m_nEquipo = 77;
        f.m_nPartidos = c.partidos;
        f.m_Primero.m_nLocal = 77;
        f.m_Primero.m_nGolesLocal = 2;
        f.m_Segundo.m_nLocal = 78;
        f.m_Segundo.m_nGolesLocal = 3;
        e.m_aFinales = {f};
        const CListaFinalesCopas l = R::Finales(e);
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l[0].m_nPartidos, c.esperados) << c.partidos;
        EXPECT_EQ(l[0].m_nPais, 36u);
        EXPECT_EQ(l[0].m_nCompeticion, 2004u);
        EXPECT_EQ(l[0].m_nCampeon, 77u);
        EXPECT_EQ(l[0].m_Partido1.m_nGolesLocal, 2);
        // The second match only where there are two.
        EXPECT_EQ(l[0].m_Partido2.m_nLocal, c.esperados == 2 ? 78 : 0) << c.partidos;
    }
}

TEST_F(InfoTemporadaRecibidaPrueba, SoloUnaFechaRealCambiaLaDelCliente)
{
    const struct {
        SFechaVTDA fecha;
        bool puesta;
    } casos[] = {{{20, 5, 2002}, true}, {{0, 0, 0}, false}, {{31, 2, 2002}, false}, {{255, 1, 2002}, false},
                 {{1, 13, 2002}, false}, {{1, 1, 40000}, false}};
    for (const auto& c : casos) {
        m_Fecha = CNXDate(1, 7, 2001);
        EXPECT_EQ(R::PonerFecha(c.fecha), c.puesta) << int(c.fecha.m_nDia) << "/" << int(c.fecha.m_nMes);
        EXPECT_EQ(m_Fecha, c.puesta ? CNXDate(c.fecha.m_nDia, c.fecha.m_nMes, c.fecha.m_nAno) : CNXDate(1, 7, 2001));
    }
}

TEST_F(InfoTemporadaRecibidaPrueba, CadaEventoLlegaASuPasoConSuFecha)
{
    CVTDAPantInicioComp inicio;
    inicio.m_Fecha = {1, 8, 2002};
    inicio.m_aEntradas = {{{22, 5000}, {10}}, {{22, 5002}, {20}}};
    CVTDAPantInicioLiga liga;
    liga.m_Fecha = {2, 8, 2002};
    liga.m_aEntradas = {{{22, 1000, 0}, {10}}};
    CVTDAPantFinalComp finales;
    finales.m_Fecha = {20, 6, 2003};
    finales.m_aFinales.resize(3);
    CVTDAPantFinalLiga finLiga;
    finLiga.m_Fecha = {21, 6, 2003};
    CVTDAPantClasifGlobal global;

    EXPECT_EQ(R::Mostrar(inicio), 0);
    EXPECT_EQ(g_visto.equipos, 2u);
    EXPECT_EQ(R::Mostrar(liga), 0);
    EXPECT_EQ(g_visto.comienzo, 1u);
    EXPECT_EQ(R::Mostrar(finales), 0);
    EXPECT_EQ(g_visto.finales, 3u);
    EXPECT_EQ(R::Mostrar(finLiga), 0);
    EXPECT_EQ(R::Mostrar(global), 0);
    EXPECT_EQ(g_visto.pasos,
              (std::vector<EPasoPremios>{EPasoPremios::kEquiposEnCompeticiones, EPasoPremios::kComienzoLiga,
                                         EPasoPremios::kCompeticiones, EPasoPremios::kFinalesLiga,
                                         EPasoPremios::kClasificacionGlobal}));
    // The overall standings' event has no date: the one before stays.
    EXPECT_EQ(g_visto.fechas, (std::vector<CNXDate>{CNXDate(1, 8, 2002), CNXDate(2, 8, 2002), CNXDate(20, 6, 2003),
                                                     CNXDate(21, 6, 2003), CNXDate(21, 6, 2003)}));

    // Without the screens installed nothing is shown.
    EnlacePremios().m_pMostrarRecibido = nullptr;
    EXPECT_EQ(R::Mostrar(inicio), 915);
}

TEST_F(InfoTemporadaRecibidaPrueba, ElBucleDelClienteAbreLasPantallasDeInformacion)
{
    // The client's installed screen of an event, taken out and the installation undone.
    const SOperacionesClienteOnline operacionesAntes = OperacionesClienteOnline();
    const CEnlaceJuego enlaceAntes = EnlaceJuego();
    InstalarClienteOnline();
    int (*pantalla)(const CEventoOnline&, bool&) = OperacionesClienteOnline().m_pPantallaEvento;
    OperacionesClienteOnline() = operacionesAntes;
    EnlaceJuego() = enlaceAntes;
    ASSERT_NE(pantalla, nullptr);

    const struct {
        uint32_t tipo;
        bool informacion;
        EPasoPremios paso;
    } casos[] = {{CEventoOnline::kInicioComp, true, EPasoPremios::kEquiposEnCompeticiones},
                 {CEventoOnline::kInicioLiga, true, EPasoPremios::kComienzoLiga},
                 {CEventoOnline::kFinalComp, true, EPasoPremios::kCompeticiones},
                 {CEventoOnline::kFinalLiga, true, EPasoPremios::kFinalesLiga},
                 {CEventoOnline::kClasifGlobal, true, EPasoPremios::kClasificacionGlobal},
                 {CEventoOnline::kPremiosManager, false, EPasoPremios::kManagersMes},
                 {CEventoOnline::kPremiosJugador, false, EPasoPremios::kJugadoresMes}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        g_visto = {};
        CEventoOnline e;
        e.m_nTipo = c.tipo;
        e.m_InicioComp.m_aEntradas = {{{22, 5000}, {10}}};
        bool construida = !c.informacion;
        EXPECT_EQ(pantalla(e, construida), c.informacion ? 0 : 915);
        EXPECT_EQ(construida, c.informacion);
        if (c.informacion) {
            ASSERT_EQ(g_visto.pasos.size(), 1u);
            EXPECT_EQ(g_visto.pasos[0], c.paso);
        } else {
            EXPECT_TRUE(g_visto.pasos.empty());
        }
    }
    // A step that shows nothing (915) counts as not built.
    EnlacePremios().m_pMostrarRecibido = [](const CEnvioPremios&) { return 915; };
    CEventoOnline e;
    e.m_nTipo = CEventoOnline::kFinalLiga;
    bool construida = true;
    EXPECT_EQ(pantalla(e, construida), 915);
    EXPECT_FALSE(construida);
}

}  // namespace pruebas_info_temporada_recibida
