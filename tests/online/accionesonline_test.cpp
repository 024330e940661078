// The widgets' online actions: each action of the player menu and card becomes its action class
// held for writing in a data group, requested, waited for and released through the current session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/enlacejuego.h"
#include "app/enlacewidgets.h"
#include "app/pantallasonline.h"
#include "club/instalarclub.h"
#include "comun/sesion_quieta.h"
#include "comun/temporadas_mundo.h"
#include "core/cargabasedatos.h"
#include "core/listaequipos.h"
#include "online/client/entrada.h"
#include "online/data/clasesdatos.h"

namespace {

// A session that records what the action asks of it.
class CSesionAcciones : public CSesionQuieta {
public:
    // The calls in the order the action makes them. The test compares the whole list, so a
    // missing, repeated or reordered step fails.
    std::vector<std::string> m_aPasos;
    std::vector<CPeticionDatoOnline> m_aItems;
    int IdJugadorLocal() const override { return 2; }
    void EsperarDatos() override { m_aPasos.push_back("esperar"); }
    bool LiberarGruposDatos() override
    {
        m_aPasos.push_back("liberar");
        return true;
    }
    void PedirGrupoDatos(int tipo, const std::vector<CPeticionDatoOnline>& items) override
    {
        m_aPasos.push_back("pedir " + std::to_string(tipo));
        // Each request overwrites the one before; the expected steps allow one request per action,
        // so the last is enough.
        m_aItems = items;
    }
};

class AccionesOnline : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo&) override {}
    void SetUp() override
    {
        PruebaTemporadasMundo::SetUp();
        InstalarClub();
        ASSERT_TRUE(CargarBaseDatos());
    }
};

TEST_F(AccionesOnline, CadaAccionViajaEnSuClase)
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    CEquipo& club = equipos.m_aEquipos[0];
    CEquipo& filial = equipos.m_aEquipos[1];
    // The affiliate link is set on both sides, the id in the club and the flag in the affiliate,
    // because the last case depends on the pair.
    club.m_nFilial = static_cast<uint16_t>(filial.m_nId);
    filial.m_bEsFilial = 1;
    CJugador* j = club.m_aPlantilla[0];
    const uint32_t id = j->m_nId;
    // The first three fields are what the action receives, the rest what it must produce. The last
    // two are compared for loan offers alone, so their zeros in other rows are fillers.
    struct Caso {
        int accion;
        CEquipo* equipo;
        uint32_t valor;
        std::string clase;
        uint32_t clave;
        uint32_t valorCesion;
        uint8_t aFilial;
    };
    // The sale withdrawal row passes no club and still expects its request, since its key is the
    // player's id alone. Rows keyed with ClaveEquipoJugador need a club to build the key.
    const Caso kCasos[] = {
        {kAccionCedible, &club, 0, "CVTDAJugadorCedible", id, 0, 0},
        {kAccionCedibleNo, &club, 0, "CVTDAJugadorCedibleNo", id, 0, 0},
        {kAccionVenta, &club, 0, "CVTDAJugadorVenta", id, 0, 0},
        {kAccionVentaNo, nullptr, 0, "CVTDAJugadorVentaNo", id, 0, 0},
        {kAccionDespedir, &club, 0, "CVTDADespedirJugadorEquipo", id, 0, 0},
        {kAccionMeterEnCartera, &filial, 1, "CVTDAMeterEnCarteraEquipo", ClaveEquipoJugador(id, filial.m_nId), 0, 0},
        {kAccionOfertaCesion, &equipos.m_aEquipos[2], 7, "CVTDAOfertaCesionJugadorEquipo",
         ClaveEquipoJugador(id, equipos.m_aEquipos[2].m_nId), 7, 0},
        // A loan to the club's affiliate is the club's offer with the affiliate flag.
        {kAccionOfertaCesion, &filial, 255, "CVTDAOfertaCesionJugadorEquipo", ClaveEquipoJugador(id, club.m_nId), 255, 1},
    };
    CSesionAcciones sesion;
    RegistrarSesionOnline(&sesion);
    PonerSesionOnlineActual(&sesion);
    // Installing the online client changes these global tables, so copies are taken first and put
    // back once the action's pointer has been read. The restore comes before the assert, so a null
    // pointer does not leave the hooks installed for later tests.
    const auto antes = EnlaceWidgets();
    const SOperacionesClienteOnline operacionesAntes = OperacionesClienteOnline();
    const CEnlaceJuego enlaceAntes = EnlaceJuego();
    InstalarClienteOnline();
    auto accion = EnlaceWidgets().m_pAccionOnline;
    EnlaceWidgets() = antes;
    OperacionesClienteOnline() = operacionesAntes;
    EnlaceJuego() = enlaceAntes;
    ASSERT_NE(accion, nullptr);
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.clase);
        // Neither 99 nor 9 is expected by any row, so a loan offer that failed to write these
        // globals could not pass on a value left by the previous row.
        ValorCesionOnline = 99;
        CesionAFilialOnline = 9;
        sesion.m_aPasos.clear();
        accion(c.accion, j, c.equipo, c.valor);
        EXPECT_EQ(sesion.m_aPasos, (std::vector<std::string>{"pedir 0", "esperar", "liberar"}));
        ASSERT_EQ(sesion.m_aItems.size(), 1u);
        // The true asks for the object to be held for writing.
        EXPECT_EQ(sesion.m_aItems[0], (CPeticionDatoOnline{c.clase, c.clave, true}));
        if (c.accion == kAccionOfertaCesion) {
            EXPECT_EQ(ValorCesionOnline, c.valorCesion);
            EXPECT_EQ(CesionAFilialOnline, c.aFilial);
        }
    }
    // Nothing travels for an unknown action, a missing player or a missing club.
    sesion.m_aPasos.clear();
    // Each call spoils one argument: an unknown number, then no player, then no club for an action
    // whose key needs one.
    accion(99, j, &club, 0);
    accion(kAccionVenta, nullptr, &club, 0);
    accion(kAccionMeterEnCartera, j, nullptr, 0);
    EXPECT_TRUE(sesion.m_aPasos.empty());
    // The session is a local object whose address was registered, so it is detached before it goes
    // out of scope.
    PonerSesionOnlineActual(nullptr);
    QuitarSesionOnline(&sesion);
}

}  // namespace
