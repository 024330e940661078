// The new game's choice of name and club in an online game, against a fake session: the clubs
// offered are the server's, taken ones are disabled, the server's answer decides whether a manager
// is added, and deleting a manager gives his club back to the server.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_entorno.h"
#include "app_mundo.h"
#include "seleccion_comun.h"
#include "app/seleccion.h"
#include "app/ventanamensaje.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "texts/tx_MIXED.h"

namespace {

// A session whose team-selection information arrives after a given number of
// processing passes and whose answers the test sets; it records what the
// screen asks of it.
class CSesionSeleccionFalsa : public CSesionSeleccion {
public:
    // Server information: the competitions of one country, the clubs of one group.
    int m_nPais = 22;
    // Returned for m_nPais alone, in this order; an index past the end throws from at() rather
    // than reading outside the list.
    std::vector<uint32_t> m_aCompeticiones;
    std::vector<uint32_t> m_aClubes;
    std::vector<uint32_t> m_aTomados;    // marked as taken by the server
    std::vector<uint32_t> m_aConUsuario; // already held by a user
    // Compared with m_nProcesados, so with 2 the information is there from the second Procesar on.
    // The counter is not set back between screens: a screen opened later with the same session
    // finds the information ready.
    int m_nPasosHastaInfo = 2;
    bool m_bAcepta = true;
    bool m_abFlags[3] = {false, false, false};

    int m_nProcesados = 0;
    int m_nPeticionesInfo = 0;
    int m_nEntrarEnTemporada = 0;
    // Pairs of club and name in call order; the name is copied into a std::string, so the record
    // does not depend on the caller's buffer.
    std::vector<std::pair<uint32_t, std::string>> m_aElecciones;
    std::vector<std::pair<uint32_t, int>> m_aBorrados;

    void Procesar() override { ++m_nProcesados; }
    // Only counts the request. The information's arrival depends on the passes alone, so the tests
    // check asking and waiting separately.
    void PedirInfoSeleccionEquipo() override { ++m_nPeticionesInfo; }
    bool TieneInfoSeleccionEquipo() override { return m_nProcesados >= m_nPasosHastaInfo; }
    int NumEntradasSeleccion(int pais) override
    {
        return pais == m_nPais ? static_cast<int>(m_aCompeticiones.size()) : 0;
    }
    uint32_t EntradaSeleccion(int, int i) override { return m_aCompeticiones.at(static_cast<size_t>(i)); }
    // The competition and group arguments are ignored here and in ValorSeleccion: whatever is
    // asked for, the answer is the same m_aClubes.
    int NumValoresSeleccion(uint32_t, int) override { return static_cast<int>(m_aClubes.size()); }
    uint32_t ValorSeleccion(uint32_t, int, int i) override { return m_aClubes.at(static_cast<size_t>(i)); }
    int EstadoEquipoSeleccion(uint32_t equipo) override { return Contiene(m_aTomados, equipo) ? 1 : 0; }
    bool BuscarUsuario(uint32_t equipo) override { return Contiene(m_aConUsuario, equipo); }
    bool ElegirEquipo(uint32_t equipo, const char* nombre, int) override
    {
        // Recorded before the answer is given, so a refused choice leaves an entry too and a test
        // can tell "asked and refused" from "never asked".
        m_aElecciones.emplace_back(equipo, nombre);
        return m_bAcepta;
    }
    bool FlagEleccion(int i) override { return m_abFlags[i]; }
    ERechazoEleccion RechazoEleccion() override { return m_eRechazo; }
    void BorrarJugador(uint32_t equipo, int segundos) override { m_aBorrados.emplace_back(equipo, segundos); }
    ERechazoEleccion m_eRechazo = ERechazoEleccion::kSinMotivo;
    void PedirEntrarEnTemporada() override { ++m_nEntrarEnTemporada; }

private:
    static bool Contiene(const std::vector<uint32_t>& v, uint32_t x)
    {
        for (uint32_t y : v)
            if (y == x)
                return true;
        return false;
    }
};

class SeleccionOnline : public PruebaSeleccionClub<KLBWinSeleccion, kPantallaSeleccion> {
protected:
    void SetUp() override
    {
        // The base prepares the game first, because the competition list read below belongs to it.
        PruebaSeleccionClub::SetUp();

        // The server offers the first Spanish competition with three of its
        // clubs, in the reverse of the competition's own order.
        CLista<int32_t> ids;
        CContextoJuego::m_pListaCompeticiones->GetIdsPorTipo(ids, CFiltroCompeticion(0xFFFF, 0xFFFF, 22, 1, 0, 0));
        ASSERT_GT(ids.GetNum(), 0);
        CCompeticion* c = CContextoJuego::m_pListaCompeticiones->Buscar(ids[0]);
        ASSERT_NE(c, nullptr);
        ASSERT_GE(c->GetNumEquiposGrupo(0), 3);
        m_Sesion.m_aCompeticiones = {static_cast<uint32_t>(ids[0])};
        // Counts down, so m_aClubes[0] is the group's club 2 and m_aClubes[2] its club 0. A screen
        // that listed the clubs in the competition's own order would fail the comparison at both
        // ends.
        for (int i = 2; i >= 0; --i)
            m_Sesion.m_aClubes.push_back(c->GetEquipoGrupo(0, i));
        // Switched on only once the game is prepared. The base TearDown sets the flag to 0 and
        // replaces the link, so the pointer to m_Sesion is gone before the fixture is destroyed.
        CContextoJuego::m_bPartidaOnline = 1;
        EnlaceSeleccion().m_pSesion = &m_Sesion;
    }
    // Types a name and clicks the club button i.
    void Elegir(KLBWinSeleccion& s, const char* nombre, int i)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the caller's own
        // expectations still run.
        ASSERT_TRUE(s.CampoNombre().IsCreated());
        s.CampoNombre().SetText(nombre);
        ASSERT_NE(s.BotonEquipo(i), nullptr);
        s.PulsarEquipo(s.BotonEquipo(i));
    }

    CSesionSeleccionFalsa m_Sesion;
};

TEST_F(SeleccionOnline, LosClubesSonLosDelServidor)
{
    // Marked before the screen is opened, since the buttons' state is checked right after opening
    // with no further refresh.
    m_Sesion.m_aTomados = {m_Sesion.m_aClubes[1]};
    KLBWinSeleccion& s = Abrir();
    EXPECT_GE(m_Sesion.m_nPeticionesInfo, 1) << "the screen asks for the server's information";
    EXPECT_GE(m_Sesion.m_nProcesados, m_Sesion.m_nPasosHastaInfo) << "and waits for it";
    EXPECT_EQ(s.GetCompeticion(), m_Sesion.m_aCompeticiones[0]);
    ASSERT_EQ(s.GetNumBotonesEquipo(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(s.BotonEquipo(i), nullptr);
        EXPECT_EQ(s.BotonEquipo(i)->GetEquipo(), m_Sesion.m_aClubes[static_cast<size_t>(i)]);
        EXPECT_EQ(s.BotonEquipo(i)->GetRect(), RectBotonEquipo(i, 3, 10, 150, 344, 411, 448));
        EXPECT_EQ(s.BotonEquipo(i)->IsEnabled(), i != 1) << "a club the server marks as taken is disabled";
    }
    // One past the last club offered: the lookup gives null instead of a button.
    EXPECT_EQ(s.BotonEquipo(3), nullptr);
}

TEST_F(SeleccionOnline, LaRespuestaDelServidorDecide)
{
    // The last three fields are expectations: a manager is added, ElegirEquipo is reached,
    // BorrarJugador is called. Acceptance alone is not enough: with either flag set the request is
    // recorded, yet no manager is added and the club is not given back. A club held by a user
    // stops the choice earlier, so nothing is recorded at all.
    struct Caso {
        const char* que;
        bool acepta;
        bool flag0, flag1;
        bool conUsuario;
        bool anadido;
        bool pedido;
        bool borrado;
    } casos[] = {
        {"accepted", true, false, false, false, true, true, false},
        {"refused in time", false, false, false, false, false, true, true},
        {"accepted with the first flag", true, true, false, false, false, true, false},
        {"accepted with the second flag", true, false, true, false, false, true, false},
        {"held by a user", true, false, false, true, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The session and the manager list outlive each case; without clearing them, the manager
        // added by "accepted" would still be counted in the four cases after it.
        Managers().SetSize(0);
        m_Sesion.m_bAcepta = c.acepta;
        m_Sesion.m_abFlags[0] = c.flag0;
        m_Sesion.m_abFlags[1] = c.flag1;
        m_Sesion.m_aConUsuario.clear();
        if (c.conUsuario)
            m_Sesion.m_aConUsuario.push_back(m_Sesion.m_aClubes[0]);
        m_Sesion.m_aElecciones.clear();
        m_Sesion.m_aBorrados.clear();
        // A marker value: if adding a manager online changed the current one, the check for 7
        // below would show it.
        CContextoJuego::m_pOpciones->m_nManagerActual = 7;

        // Abrir replaces the screen held by the fixture, so the reference from the previous case
        // is no longer valid and has to be taken again.
        KLBWinSeleccion& s = Abrir();
        Elegir(s, "ANA", 0);
        const uint32_t club = m_Sesion.m_aClubes[0];
        if (c.pedido) {
            ASSERT_EQ(m_Sesion.m_aElecciones.size(), 1u);
            EXPECT_EQ(m_Sesion.m_aElecciones[0].first, club);
            EXPECT_EQ(m_Sesion.m_aElecciones[0].second, "ANA");
        } else {
            EXPECT_TRUE(m_Sesion.m_aElecciones.empty());
        }
        if (c.borrado) {
            ASSERT_EQ(m_Sesion.m_aBorrados.size(), 1u) << "a refused club is let go on the server";
            // The 2 is the value the screen passes as segundos; deleting a manager passes the
            // same.
            EXPECT_EQ(m_Sesion.m_aBorrados[0], std::make_pair(club, 2));
        } else {
            EXPECT_TRUE(m_Sesion.m_aBorrados.empty());
        }
        if (c.anadido) {
            ASSERT_EQ(Managers().GetNum(), 1);
            EXPECT_STREQ(Managers()[0].m_szNombre, "ANA");
            EXPECT_EQ(Managers()[0].m_nEquipo, club);
            EXPECT_EQ(s.GetEntrados(), 1);
            EXPECT_FALSE(s.BotonEquipo(0)->IsEnabled());
            EXPECT_TRUE(s.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled());
            EXPECT_EQ(CContextoJuego::m_pOpciones->m_nManagerActual, 7u) << "online the current manager stays";
        } else {
            EXPECT_EQ(Managers().GetNum(), 0);
            EXPECT_EQ(s.GetEntrados(), 0);
            EXPECT_TRUE(s.BotonEquipo(0)->IsEnabled());
            EXPECT_TRUE(s.CampoNombre().IsCreated()) << "the name can be given again";
        }
    }
}

// A club the server refuses: the message says why, as far as the server said.
TEST_F(SeleccionOnline, ElMensajeDeUnClubRechazadoDiceElMotivo)
{
    struct SCaso {
        ERechazoEleccion rechazo;
        const char* texto;
    } casos[] = {
        {ERechazoEleccion::kSinMotivo, tx_MIXED::TEXT_SELECERROR_ONLINE},
        {ERechazoEleccion::kOcupado, tx_MIXED::TEXT_SELECERROR_OCUPADO_ONLINE},
        {ERechazoEleccion::kNombreUsado, tx_MIXED::TEXT_SELECERROR_NOMBRE_ONLINE},
        {ERechazoEleccion::kFueraDePartida, tx_MIXED::TEXT_SELECERROR_FUERA_ONLINE},
        {ERechazoEleccion::kNombreNoValido, tx_MIXED::TEXT_SELECERROR_NOMBRE_NO_VALIDO_ONLINE},
    };
    CContextoJuego::m_bSinMensajes = 0;
    for (const SCaso& c : casos) {
        Managers().SetSize(0);
        m_Sesion.m_bAcepta = false;
        m_Sesion.m_eRechazo = c.rechazo;
        KLBWinSeleccion& s = Abrir();
        std::string visto;
        // Queued before the click because the message is modal: the click inside Elegir does not
        // return until this action has closed the window. The text is copied out first, as the
        // window cannot be relied on afterwards.
        CGFXGuion()
            .Accion([&] {
                auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
                ASSERT_NE(m, nullptr);
                visto = m->Texto().GetText();
                // Its button closes it: with none and no closing time the player could never go on.
                ASSERT_EQ(m->GetNumBotones(), 1);
                EXPECT_EQ(m->GetBoton(0)->GetId(), static_cast<uint32_t>(GFX_MB_ACEPTAR));
                m->Terminar(m->GetBoton(0));
            })
            .Encolar();
        Elegir(s, "ANA", 0);
        EXPECT_EQ(visto, c.texto);
        EXPECT_EQ(Managers().GetNum(), 0);
    }
}

TEST_F(SeleccionOnline, BorrarDevuelveElClubAlServidor)
{
    KLBWinSeleccion& s = Abrir();
    // Button 2 rather than the first, so that giving back a fixed first club would not pass.
    Elegir(s, "ANA", 2);
    ASSERT_EQ(Managers().GetNum(), 1);
    const uint32_t club = m_Sesion.m_aClubes[2];
    s.PulsarBorrar(&s.BotonBorrar());
    EXPECT_EQ(Managers().GetNum(), 0);
    ASSERT_EQ(m_Sesion.m_aBorrados.size(), 1u);
    EXPECT_EQ(m_Sesion.m_aBorrados[0], std::make_pair(club, 2));
    EXPECT_TRUE(s.BotonEquipo(2)->IsEnabled()) << "the club can be chosen again";
}

// Uses no fixture, so it sets the online flag and the session link itself and has to restore both
// at the end.
TEST(SesionSeleccion, SoloEnPartidaOnline)
{
    CSesionSeleccionFalsa sesion;
    EnlaceSeleccion().m_pSesion = &sesion;
    CContextoJuego::m_bPartidaOnline = 0;
    EXPECT_EQ(SesionSeleccionOnline(), nullptr) << "offline the session is not asked";
    sesion.m_nPasosHastaInfo = 3;
    // Offline the wait returns without a single pass, although the session would still need three.
    EsperarInfoSeleccion();
    EXPECT_EQ(sesion.m_nProcesados, 0);
    CContextoJuego::m_bPartidaOnline = 1;
    EXPECT_EQ(SesionSeleccionOnline(), &sesion);
    // Starts from 0 passes and stops as soon as 3 >= 3 holds, with no extra pass.
    EsperarInfoSeleccion();
    EXPECT_EQ(sesion.m_nProcesados, 3) << "the sessions are pumped until the information has arrived";
    // The information is already there, so it is checked before any pumping and the count stays at
    // 3.
    EsperarInfoSeleccion();
    EXPECT_EQ(sesion.m_nProcesados, 3);
    CContextoJuego::m_bPartidaOnline = 0;
    // The link points to a local object, so it must be cleared before the test returns or later
    // tests would find a dangling pointer.
    EnlaceSeleccion() = CEnlaceSeleccion();
}

}  // namespace
