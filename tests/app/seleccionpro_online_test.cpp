// The career job offers in an online game, against a fake session: the server's answer to an
// offer taken (refused or flagged: the club let go and the offer row closed; confirmed: the club
// is the manager's), a club a user holds, and the request to enter the season on acceptance.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_entorno.h"
#include "app_mundo.h"
#include "seleccion_comun.h"
#include "app/seleccionpro.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"

namespace {

// A session with the information at hand whose answer to a club choice the
// test sets; it records the choices, the clubs let go and the season requests.
class CSesionOfertasFalsa : public CSesionSeleccion {
public:
    // The answer ElegirEquipo gives. It starts as true, so a test that sets nothing gets its
    // choice confirmed.
    bool m_bAcepta = true;
    // Read by index in FlagEleccion, without a range check, so an index must stay within 0 to 2.
    // The cases below raise only 0 and 1, and either one turns a confirmed choice into a refusal.
    bool m_abFlags[3] = {false, false, false};
    // Clubs that BuscarUsuario reports as held by a user.
    std::vector<uint32_t> m_aConUsuario;

    struct CEleccion {
        uint32_t club;
        std::string nombre;
        int segundos;
    };
    // Gets an entry for refused choices too, so a test can tell an offer the server turned down
    // from one it was never asked about.
    std::vector<CEleccion> m_aElecciones;
    // Club and seconds of each BorrarJugador call, in call order.
    std::vector<std::pair<uint32_t, int>> m_aBorrados;
    int m_nEntrarEnTemporada = 0;

    void Procesar() override {}
    void PedirInfoSeleccionEquipo() override {}
    // True from the first call, while the counts below are all 0: the screen has its answer at
    // once but no entries or values to read.
    bool TieneInfoSeleccionEquipo() override { return true; }
    int NumEntradasSeleccion(int) override { return 0; }
    uint32_t EntradaSeleccion(int, int) override { return 0; }
    int NumValoresSeleccion(uint32_t, int) override { return 0; }
    uint32_t ValorSeleccion(uint32_t, int, int) override { return 0; }
    int EstadoEquipoSeleccion(uint32_t) override { return 0; }
    bool BuscarUsuario(uint32_t equipo) override
    {
        for (uint32_t c : m_aConUsuario)
            if (c == equipo)
                return true;
        return false;
    }
    bool ElegirEquipo(uint32_t equipo, const char* nombre, int segundos) override
    {
        // The name is copied into a std::string, so the record doesn't depend on the caller's
        // buffer. It must not be null.
        m_aElecciones.push_back({equipo, nombre, segundos});
        return m_bAcepta;
    }
    bool FlagEleccion(int i) override { return m_abFlags[i]; }
    void BorrarJugador(uint32_t equipo, int segundos) override { m_aBorrados.emplace_back(equipo, segundos); }
    void PedirEntrarEnTemporada() override { ++m_nEntrarEnTemporada; }
};

class OfertasOnline : public PruebaSeleccionClub<KLBWinSeleccionPro, kPantallaOfertasCarrera> {
protected:
    void SetUp() override
    {
        PruebaSeleccionClub::SetUp();
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 1);
        PonerPoolOfertas();
        CContextoJuego::m_bPartidaOnline = 1;
        // The link keeps the address of the member, so a test may assign a new value to m_Sesion
        // but must not replace the object.
        EnlaceSeleccion().m_pSesion = &m_Sesion;
    }

    CSesionOfertasFalsa m_Sesion;
};

TEST_F(OfertasOnline, RespuestaDelServidorAUnaOferta)
{
    // `pedido` says whether the choice reaches the server, `tomado` whether the manager ends up
    // with the club. With acepta and flag0 both true, the choice is sent (pedido) but the club is
    // let go again (not tomado).
    struct Caso {
        const char* que;
        bool acepta, flag0, flag1, conUsuario;
        bool pedido, tomado;
    } casos[] = {
        {"confirmed", true, false, false, false, true, true},
        {"refused", false, false, false, false, true, false},
        {"confirmed with the first flag", true, true, false, false, true, false},
        {"confirmed with the second flag", true, false, true, false, true, false},
        {"held by a user", true, false, false, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The previous case's screen is destroyed before the managers and the session it worked
        // with are reset.
        m_pPantalla.reset();
        Managers().SetSize(0);
        // Assignment clears the records, flags and held clubs in place, so the pointer set in
        // SetUp stays valid.
        m_Sesion = CSesionOfertasFalsa();
        m_Sesion.m_bAcepta = c.acepta;
        m_Sesion.m_abFlags[0] = c.flag0;
        m_Sesion.m_abFlags[1] = c.flag1;
        KLBWinSeleccionPro& s = Abrir();
        CFilaOferta& fila = s.Oferta(4);
        const uint32_t club = fila.GetEquipo();
        // An empty row ignores clicks, so without a club here the case would prove nothing.
        ASSERT_NE(club, 0u);
        // The club is known only once the offers are drawn, so its user appears after the screen
        // opens and has to be found at the click.
        if (c.conUsuario)
            m_Sesion.m_aConUsuario.push_back(club);
        // The name has to come before the click: without one, an offer only shows the club.
        s.CampoNombre().SetText("ROSA");
        s.PulsarOferta(&fila);

        if (c.pedido) {
            ASSERT_EQ(m_Sesion.m_aElecciones.size(), 1u);
            EXPECT_EQ(m_Sesion.m_aElecciones[0].club, club);
            EXPECT_EQ(m_Sesion.m_aElecciones[0].nombre, "ROSA");
            EXPECT_EQ(m_Sesion.m_aElecciones[0].segundos, 15) << "the server gets 15 seconds to confirm";
        } else {
            EXPECT_TRUE(m_Sesion.m_aElecciones.empty());
        }
        if (c.tomado) {
            EXPECT_TRUE(m_Sesion.m_aBorrados.empty());
            EXPECT_EQ(s.GetModalResult(), kResultadoContinuar);
            ASSERT_GE(Managers().GetNum(), 1);
            EXPECT_STREQ(Managers()[0].m_szNombre, "ROSA");
            EXPECT_EQ(Managers()[0].m_nEquipo, club);
            EXPECT_NE(Equipo(club)->m_pOficina, nullptr);
        } else {
            EXPECT_NE(s.GetModalResult(), kResultadoContinuar);
            EXPECT_EQ(s.GetTomados(), 0);
            EXPECT_EQ(Equipo(club)->m_pOficina, nullptr) << "the club stays without a manager";
            if (c.pedido) {
                ASSERT_EQ(m_Sesion.m_aBorrados.size(), 1u) << "the refused club is let go on the server";
                EXPECT_EQ(m_Sesion.m_aBorrados[0], std::make_pair(club, 3));
                EXPECT_EQ(fila.GetEquipo(), 0u) << "the row no longer offers it";
                EXPECT_FALSE(fila.IsEnabled());
            } else {
                // Nothing was requested for a club held by a user, so there is nothing to let go.
                EXPECT_TRUE(m_Sesion.m_aBorrados.empty());
            }
        }
    }
}

TEST_F(OfertasOnline, AceptarPideEntrarEnLaTemporada)
{
    KLBWinSeleccionPro& s = Abrir();
    // Opening the screen must not send the request by itself; only acceptance does.
    EXPECT_EQ(m_Sesion.m_nEntrarEnTemporada, 0);
    s.PulsarAceptar(nullptr);
    EXPECT_EQ(m_Sesion.m_nEntrarEnTemporada, 1);
    EXPECT_EQ(s.GetModalResult(), kResultadoContinuar);

    // Offline the session is never asked.
    m_pPantalla.reset();
    CContextoJuego::m_bPartidaOnline = 0;
    KLBWinSeleccionPro& t = Abrir();
    t.PulsarAceptar(nullptr);
    // The session is still linked and its count was not reset, so 1 is the online acceptance above
    // and the offline one added nothing.
    EXPECT_EQ(m_Sesion.m_nEntrarEnTemporada, 1);
}

}  // namespace
