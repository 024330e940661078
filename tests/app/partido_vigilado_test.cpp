// A watched match between computer clubs played through the match record: the pre-match panel
// and the match screens at half time and at the end come from the application's screen loops.
#include "../competitions/partido_comun.h"
#include "app_entorno.h"

#include <ostream>
#include <vector>

#include "app/klbgfxdialog.h"
#include "app/pantallaspartido.h"
#include "app/flujos.h"
#include "app/ventanaopciones.h"
#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/excepcion.h"

namespace {

class PartidoVigilado : public PruebaPartido {
protected:
    void SetUp() override
    {
        PruebaPartido::SetUp();
        GFXIniciarPruebas();
        GuionPantallas() = CGuionPantallas();
        InstalarOpcionesPartidoPrincipal(&m_principal);
        InstalarPantallasPartido();
        m_pfnPanel = FabricaPantallas::SetCreadorPantalla(991, &CrearPantallaPrueba<991>);
        m_pfnPartido = FabricaPantallas::SetCreadorPantalla(942, &CrearPantallaPrueba<942>);
        m_pfnAlineacion = FabricaPantallas::SetCreadorPantalla(923, &CrearPantallaPrueba<923>);
    }
    void TearDown() override
    {
        FabricaPantallas::SetCreadorPantalla(991, m_pfnPanel);
        FabricaPantallas::SetCreadorPantalla(942, m_pfnPartido);
        FabricaPantallas::SetCreadorPantalla(923, m_pfnAlineacion);
        CKlbGFXDialog::s_bPartidoEnJuego = false;
        PartidoEnCurso = 0;
        EnlacePartido() = CEnlacePartido();
        InstalarOpcionesPartidoPrincipal(nullptr);
        CContextoJuego::m_bMostrarPartidos = 0;
        CContextoJuego::m_pPartidoActual = nullptr;
        GFXIniciarPruebas();
        PruebaPartido::TearDown();
    }

    COpcionesPartido m_principal;
    FnCrearPantalla m_pfnPanel = nullptr;
    FnCrearPantalla m_pfnPartido = nullptr;
    FnCrearPantalla m_pfnAlineacion = nullptr;
};

// Whether the match is in play as a screen sees it: the screens' flag and the options' byte, which
// go together.
struct SEnJuego {
    int id;
    bool partido;
    int enCurso;
    bool botonPartido;  // the screen offers the match options (10002)
    bool operator==(const SEnJuego&) const = default;
};
std::ostream& operator<<(std::ostream& o, const SEnJuego& e)
{
    return o << "{" << e.id << ", " << e.partido << ", " << e.enCurso << ", " << e.botonPartido << "}";
}

SEnJuego EnJuegoVisto(CKlbGFXDialog& pantalla)
{
    bool boton = false;
    for (int i = 0; i < CKlbGFXDialog::kNumBotones; ++i)
        boton = boton || (pantalla.BotonNavegacion(i).IsCreated() && pantalla.BotonNavegacion(i).GetId() == 10002);
    return {pantalla.GetIdPantalla(), CKlbGFXDialog::s_bPartidoEnJuego, PartidoEnCurso, boton};
}

TEST_F(PartidoVigilado, PanelPrevioMediaParteYFinal)
{
    CContextoJuego::m_bMostrarPartidos = 1;
    m_principal.m_nModo = COpcionesPartido::kModo3D;
    // The panel goes to the match options and back, then continues; the match
    // screen continues at half time and at the end.
    GuionPantallas().Resultados({998, 915, 915, 915});
    CPartido p = NuevoPartido();
    p.m_bVer = 1;
    p.Jugar(true, false);
    EXPECT_EQ(p.m_bJugado, 1);
    const CGuionPantallas& g = GuionPantallas();
    ASSERT_EQ(g.Ids(), (std::vector<int>{991, 991, 942, 942}));
    EXPECT_EQ(g.visitas[2].valor, 1) << "half time";
    EXPECT_EQ(g.visitas[3].valor, 6) << "end of the match";
    EXPECT_EQ(g.inesperadas, 0);
    EXPECT_EQ(g.destruidas, 4) << "no screen survives its loop";

    // Not watched: no panel and no screen.
    GuionPantallas() = CGuionPantallas();
    CPartido q = NuevoPartido();
    q.Jugar(true, false);
    EXPECT_TRUE(GuionPantallas().visitas.empty());
}

// The match is in play for the screens of its half time and its end, and for the club screens they
// lead to, which then offer no match options; not yet for the pre-match panel, whose options may
// still change the match's type. After the match, and after each way out of it (leaving to the start
// menu, quitting, a failure), nothing says a match is in play.
TEST_F(PartidoVigilado, LaPartidaEnJuegoParaSusPantallasYPorCadaSalida)
{
    CContextoJuego::m_bMostrarPartidos = 1;
    m_principal.m_nModo = COpcionesPartido::kModoSinSimulador;
    CPartido previo = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &previo;  // the match options need a current match
    std::vector<SEnJuego> vistos;
    auto ve = [&](int r) {
        return [&vistos, r](CKlbGFXDialog& d) {
            vistos.push_back(EnJuegoVisto(d));
            return r;
        };
    };
    const SEnJuego antes{991, false, 0, true}, mitad{942, true, 1, false}, club{923, true, 1, false};

    // Played to its end: the panel, half time leading to the line-up and back, the end.
    GuionPantallas() = CGuionPantallas();
    GuionPantallas().pasos = {ve(915), ve(923), ve(900), ve(915), ve(915)};
    CPartido p = NuevoPartido();
    p.m_bVer = 1;
    p.Jugar(true, false);
    EXPECT_EQ(p.m_bJugado, 1);
    EXPECT_EQ(vistos, (std::vector<SEnJuego>{antes, mitad, club, mitad, {942, true, 1, false}}));
    EXPECT_EQ(GuionPantallas().inesperadas, 0);
    EXPECT_FALSE(CKlbGFXDialog::s_bPartidoEnJuego);
    EXPECT_EQ(PartidoEnCurso, 0);

    // The ways out at half time: leaving or quitting from the half-time screen or from the
    // line-up it opened, the connection lost as the line-up is made (thrown on through the match),
    // the line-up that cannot be made (the match goes on to its end).
    struct Salida {
        const char* nombre;
        int resultado;    // the last screen's result, or 0: the line-up's making fails with `fallo`
        int fallo;
        int lanzado;      // the flow code thrown on, or 0: the match ends
    };
    const Salida salidas[] = {
        {"start menu", 20030, 0, 20030},
        {"quit", 20027, 0, 20027},
        {"start menu from the line-up", -20030, 0, 20030},
        {"quit from the line-up", -20027, 0, 20027},
        {"connection lost", 0, kFlujoOnlineDesconexion, kFlujoOnlineDesconexion},
        {"no line-up", 0, -65534, 0},
    };
    for (const Salida& s : salidas) {
        SCOPED_TRACE(s.nombre);
        vistos.clear();
        GuionPantallas() = CGuionPantallas();
        CGuionPantallas& g = GuionPantallas();
        g.pasos = {ve(915)};
        std::vector<SEnJuego> esperados = {antes, mitad};
        if (s.resultado > 0) {
            g.pasos.push_back(ve(s.resultado));
        } else if (s.resultado < 0) {
            g.pasos.push_back(ve(923));
            g.pasos.push_back(ve(-s.resultado));
            esperados.push_back(club);
        } else {
            g.pasos.push_back(ve(923));
            const int fallo = s.fallo;
            g.alIniciar = [fallo] {
                if (GuionPantallas().visitas.back().id == 923) {
                    // The line-up is being made: the match is in play for it.
                    EXPECT_TRUE(CKlbGFXDialog::s_bPartidoEnJuego);
                    EXPECT_EQ(PartidoEnCurso, 1);
                    throw CGFXException(fallo, "");
                }
            };
            if (!s.lanzado)
                g.pasos.push_back(ve(915)), esperados.push_back({942, true, 1, false});
        }
        CPartido q = NuevoPartido();
        q.m_bVer = 1;
        int lanzado = 0;
        try {
            q.Jugar(true, false);
        } catch (const CGFXException& e) {
            lanzado = e.GetCode();
        }
        EXPECT_EQ(lanzado, s.lanzado);
        EXPECT_EQ(vistos, esperados);
        EXPECT_EQ(g.inesperadas, 0);
        EXPECT_FALSE(CKlbGFXDialog::s_bPartidoEnJuego);
        EXPECT_EQ(PartidoEnCurso, 0);
    }
    CContextoJuego::m_pPartidoActual = nullptr;
}

// Inside a match flow that holds the match in play (the live match's), the screens' loop leaves it in
// play when it ends.
TEST_F(PartidoVigilado, UnaPartidaEnJuegoDeFueraSigueAlAcabarLasPantallas)
{
    CPartido p = NuevoPartido();
    CContextoJuego::m_pPartidoActual = &p;
    CControlPartido control;
    {
        CPartidoEnJuego fuera;
        GuionPantallas().Resultados({915});
        EjecutarPantallasPartido(control, 6);
        EXPECT_TRUE(CKlbGFXDialog::s_bPartidoEnJuego);
        EXPECT_EQ(PartidoEnCurso, 1);
    }
    EXPECT_FALSE(CKlbGFXDialog::s_bPartidoEnJuego);
    EXPECT_EQ(PartidoEnCurso, 0);
    CContextoJuego::m_pPartidoActual = nullptr;
}

}  // namespace
