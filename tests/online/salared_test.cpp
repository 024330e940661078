// Tests of the local-network games' list and the game-created lobby: the version-tag check before
// any join, the host's rules over an in-memory network (joins with and without room, bad messages,
// kicks, one message per machine), and a game created and joined over TCP on 127.0.0.1 through the
// dialogs' handlers, both lobbies showing both machines and following the host's changes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/contexto.h"
#include "app/equiposvirtual.h"
#include "core/opcionespartido.h"
#include "core/partido.h"
#include "online/netplay/multijugador.h"
#include "online/netplay/redtcp.h"
#include "online/netplay/salared.h"
#include "online/netplay/sesionred.h"
#include "platform/lienzo/netmotor.h"
#include "platform/win/sockets.h"
#include "tests/online/red_memoria.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_Online.h"

using pruebared::CRedMemoria;

namespace {

std::vector<std::string>& Avisos()
{
    static std::vector<std::string> avisos;
    return avisos;
}

// A host's TCP link on real time whose waits pass without sleeping: the time a wait would have slept
// is added to its clock. A host looks for a game at its address before making its own there, and
// nothing answers at an address nobody listens on yet, so that look lasts the whole join wait;
// those waits are the link's only sleeps, and its clock runs on as real time from where they left it.
std::atomic<uint32_t> g_nAdelantoHost{0};
CNet* EnlaceHostSinEsperas()
{
    auto* red = new CNetTCPJuegoRed;
    CRelojRed reloj;
    reloj.m_pfnAhora = [](void*) { return timeGetTime() + g_nAdelantoHost.load(); };
    reloj.m_pfnDormir = [](void*, uint32_t ms) { g_nAdelantoHost += ms; };
    red->PonerReloj(reloj);
    return red;
}

class SalaRed : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Avisos = AvisosRed();
        m_Locales = JugadoresLocales();
        m_nJugadores = NumeroJugadoresPartidaRed();
        Avisos().clear();
        AvisosRed().m_pMostrar = [](const char* t, uint32_t) { Avisos().push_back(t ? t : ""); };
        NumeroJugadoresPartidaRed() = 4;
    }
    void TearDown() override
    {
        AvisosRed() = m_Avisos;
        JugadoresLocales() = m_Locales;
        NumeroJugadoresPartidaRed() = m_nJugadores;
    }
    static void Locales(const char* maquina, std::vector<const char*> nombres)
    {
        bool activos[3] = {};
        const char* n[3] = {"", "", ""};
        for (size_t i = 0; i < nombres.size(); ++i) {
            activos[i] = true;
            n[i] = nombres[i];
        }
        JugadoresLocales().Rellenar(maquina, activos, n);
    }
    static SSesionRed Sesion(const std::string& nombre)
    {
        SSesionRed s;
        std::memcpy(s.m_szNombre, nombre.data(), std::min(nombre.size(), sizeof s.m_szNombre - 1));
        return s;
    }
    static uint32_t Tipo(const CRedMemoria::SMensaje& m) { return m.m_aBytes.empty() ? 99 : m.m_aBytes[0] & 0x1F; }

    CAvisosRed m_Avisos;
    SJugadoresLocales m_Locales;
    int32_t m_nJugadores = 4;
};

}  // namespace

TEST_F(SalaRed, UnaPartidaDeOtraVersionSeRechazaAntesDeUnirse)
{
    Locales("PC-ANA", {"Ana"});
    CRedMemoria red;
    red.m_bHost = false;
    const std::string buena = NombreSesionConEtiqueta("Buena");
    std::string otra = NombreSesionConEtiqueta("Otra");
    otra[otra.size() - 3] = '6';
    red.m_aS = {Sesion(otra), Sesion("Sin etiqueta"), Sesion(buena)};
    CSesionRedCliente sesion(&red);
    CPartidasRed lista(sesion);
    for (uint32_t id : {30102u, 30103u}) {
        Avisos().clear();
        lista.ElegirPartida(id);
        EXPECT_EQ(lista.UnirsePartida(), 0) << id;
        ASSERT_EQ(Avisos().size(), 1u) << id;
        EXPECT_EQ(Avisos()[0], tx_MIXED::TX_VER_DIFERENTE) << id;
        EXPECT_TRUE(red.m_aEnviados.empty()) << "no join request went out for " << id;
    }
    // The scroll offset counts: row 0 two places down is the third game, whose tag is right; the
    // join request carries the local players' count.
    Avisos().clear();
    lista.Desplazar(2);
    lista.ElegirPartida(30102);
    EXPECT_EQ(lista.Seleccion(), 2);
    red.Llega(1, CodificarRosterSala(SEstadoSala{}));
    EXPECT_EQ(lista.UnirsePartida(), kResultadoEnPartidaRed);
    EXPECT_TRUE(Avisos().empty());
    ASSERT_EQ(red.m_aEnviados.size(), 1u);
    EXPECT_EQ(red.m_aEnviados[0].m_aBytes, CodificarValorSala(kSalaUnion, 1));
    EXPECT_EQ(red.m_aEnviados[0].m_nId, 1u) << "to the server";
    EXPECT_EQ(lista.RosterRecibido().size(), kBytesRosterSala);

    // Put out by the host while waiting: "Partida completa"; the game gone: the other message.
    const struct {
        int32_t tipo;
        uint32_t de;
        const char* aviso;
    } finales[] = {{kMensajeJugadorSale, 2, tx_Online::TX_PARTIDA_COMPLETA},
                   {kMensajeSesionPerdida, 1, tx_Online::TX_PARTIDA_PERDIDA}};
    for (const auto& f : finales) {
        Avisos().clear();
        red.Llega(f.de, {}, f.tipo);
        EXPECT_EQ(lista.UnirsePartida(), 0);
        ASSERT_EQ(Avisos().size(), 1u);
        EXPECT_EQ(Avisos()[0], f.aviso);
    }
}

TEST_F(SalaRed, ElAnfitrionAdmiteRechazaYExpulsa)
{
    Locales("PC-HOST", {"Hugo"});
    NumeroJugadoresPartidaRed() = 3;
    CRedMemoria red;
    CSesionRedServidor sesion(&red);
    ASSERT_TRUE(sesion.CrearSesion("PC-HOST", "Liga", false));
    CSalaRed sala(sesion);
    sala.Iniciar();
    ASSERT_TRUE(sala.EsHost());
    ASSERT_EQ(sala.Estado().m_aParticipantes.size(), 1u);
    EXPECT_STREQ(sala.Estado().m_aParticipantes[0].m_szNombre, "Hugo");

    // A machine with two local players joins (participants 1 and 2); a third machine with two
    // finds no room in a game of three and is put out; a bad message drops its sender.
    red.Llega(7, CodificarValorSala(kSalaUnion, 2));
    red.Llega(9, CodificarValorSala(kSalaUnion, 2));
    red.Llega(11, {9, 0, 0, 0, 1, 0, 0});
    EXPECT_EQ(sala.Procesar(), CSalaRed::kSigue);
    ASSERT_EQ(sala.Estado().m_aParticipantes.size(), 3u);
    EXPECT_EQ(sala.Estado().m_aParticipantes[1].m_nId, 7u);
    EXPECT_EQ(sala.Estado().m_aParticipantes[2].m_nId, 7u);
    EXPECT_EQ(red.m_aExpulsados, (std::vector<uint32_t>{9, 11}));

    // Every host message reaches the two-player machine once.
    red.m_aEnviados.clear();
    sala.ElegirLocal(40);
    sala.ElegirVisitante(40);  // the home club cannot be the away one
    sala.ElegirVisitante(50);
    sala.DuracionAnterior();
    sala.CambiarClima();
    sala.CambiarDiaNoche();
    ASSERT_EQ(red.m_aEnviados.size(), 5u);
    const uint32_t tipos[5] = {kSalaLocal, kSalaVisitante, kSalaDuracion, kSalaClima, kSalaNoche};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(red.m_aEnviados[i].m_nId, 7u) << i;
        EXPECT_EQ(Tipo(red.m_aEnviados[i]), tipos[i]) << i;
    }
    EXPECT_EQ(sala.Estado().m_nDuracion, 117u);
    EXPECT_EQ(sala.Estado().m_nClima, 1u);
    EXPECT_EQ(sala.Estado().m_nNoche, 1u);

    // A machine asks to move only its own participants.
    red.m_aEnviados.clear();
    red.Llega(7, CodificarValorSala(kSalaPideVisitante, 0));  // the host's row: ignored
    red.Llega(7, CodificarValorSala(kSalaPideVisitante, 2));
    sala.Procesar();
    EXPECT_EQ(sala.Estado().m_aParticipantes[0].m_nEquipo, 0u);
    EXPECT_EQ(sala.Estado().m_aParticipantes[2].m_nEquipo, 50u);
    ASSERT_EQ(red.m_aEnviados.size(), 1u);
    EXPECT_EQ(red.m_aEnviados[0].m_aBytes.size(), kBytesRosterSala);

    // Kicks: the host's own row sends nothing; the last pressed row is the target.
    red.m_aEnviados.clear();
    const bool propio[4] = {true, false, false, false};
    sala.Expulsar(propio);
    EXPECT_TRUE(red.m_aEnviados.empty());
    const bool dos[4] = {false, true, true, false};
    sala.Expulsar(dos);
    ASSERT_EQ(red.m_aEnviados.size(), 1u);
    EXPECT_EQ(red.m_aEnviados[0].m_nId, 7u);
    EXPECT_EQ(red.m_aEnviados[0].m_aBytes, CodificarAvisoSala(kSalaExpulsado));

    // The machine leaving takes its participants with it.
    red.Llega(7, {}, kMensajeJugadorSale);
    sala.Procesar();
    EXPECT_EQ(sala.Estado().m_aParticipantes.size(), 1u);
}

// The lobby's length goes into the multiplayer match configuration as its index on every change,
// on the host and on a joiner; its start puts both teams into the virtual competition's list.
TEST_F(SalaRed, LaDuracionYLosEquiposPasanALaConfiguracion)
{
    const int32_t duracionAntes = OpcionesPartidoMulti().m_nDuracion;
    const uint16_t virtualesAntes[3] = {EquiposCompeticionVirtual()[0], EquiposCompeticionVirtual()[1],
                                        EquiposCompeticionVirtual()[2]};
    EquiposCompeticionVirtual()[2] = 77;
    Locales("PC-HOST", {"Hugo"});
    CRedMemoria red;
    CSesionRedServidor sesion(&red);
    ASSERT_TRUE(sesion.CrearSesion("PC-HOST", "Liga", false));
    CSalaRed sala(sesion);
    sala.Iniciar();
    struct SPaso {
        bool siguiente;
        uint32_t estado;
        int32_t indice;
    };
    // From "4 min": back to "20 min", then on round the cycle.
    const SPaso pasos[] = {{false, 117, 3}, {true, 114, 0}, {true, 115, 1}, {true, 116, 2}, {false, 115, 1}};
    for (const SPaso& p : pasos) {
        if (p.siguiente)
            sala.DuracionSiguiente();
        else
            sala.DuracionAnterior();
        EXPECT_EQ(sala.Estado().m_nDuracion, p.estado);
        EXPECT_EQ(OpcionesPartidoMulti().m_nDuracion, p.indice) << p.estado;
    }
    // Without both teams nothing starts and the list is untouched.
    sala.ElegirLocal(40);
    EXPECT_FALSE(sala.Empezar());
    EXPECT_EQ(EquiposCompeticionVirtual()[0], virtualesAntes[0]);
    sala.ElegirVisitante(50);
    ASSERT_TRUE(sala.Empezar());
    EXPECT_EQ(EquiposCompeticionVirtual()[0], 40);
    EXPECT_EQ(EquiposCompeticionVirtual()[1], 50);
    EXPECT_EQ(EquiposCompeticionVirtual()[2], 77) << "only the first two entries are written";

    // A joiner writes the host's length too.
    CRedMemoria redInvitado;
    redInvitado.m_bHost = false;
    CSesionRedCliente invitado(&redInvitado);
    ASSERT_TRUE(invitado.UnirseSesion("PC-ANA", "Liga"));
    CSalaRed salaInvitado(invitado);
    salaInvitado.Iniciar();
    redInvitado.Llega(1, CodificarValorSala(kSalaDuracion, 117));
    salaInvitado.Procesar();
    EXPECT_EQ(OpcionesPartidoMulti().m_nDuracion, 3);
    redInvitado.Llega(1, CodificarValorSala(kSalaDuracion, 114));
    salaInvitado.Procesar();
    EXPECT_EQ(OpcionesPartidoMulti().m_nDuracion, 0);

    OpcionesPartidoMulti().m_nDuracion = duracionAntes;
    for (int i = 0; i < 3; ++i)
        EquiposCompeticionVirtual()[i] = virtualesAntes[i];
}

TEST_F(SalaRed, UnInvitadoSigueAlAnfitrionYSaleConUnMensajeMalo)
{
    CRedMemoria red;
    red.m_bHost = false;
    CSesionRedCliente sesion(&red);
    ASSERT_TRUE(sesion.UnirseSesion("PC-ANA", "Liga"));
    SEstadoSala host;
    host.m_aParticipantes = {{"Hugo", 1, 0}, {"Ana", 2, 0}};
    CSalaRed sala(sesion);
    sala.Iniciar(CodificarRosterSala(host));
    ASSERT_FALSE(sala.EsHost());
    ASSERT_EQ(sala.Estado().m_aParticipantes.size(), 2u);
    // Only the host's messages count.
    red.Llega(1, CodificarValorSala(kSalaLocal, 40));
    red.Llega(3, CodificarValorSala(kSalaVisitante, 66));
    red.Llega(1, CodificarValorSala(kSalaDuracion, 116));
    red.Llega(1, CodificarValorSala(kSalaClima, 4));
    EXPECT_EQ(sala.Procesar(), CSalaRed::kSigue);
    EXPECT_EQ(sala.Estado().m_nLocal, 40u);
    EXPECT_EQ(sala.Estado().m_nVisitante, 0u);
    EXPECT_EQ(sala.Estado().m_nDuracion, 116u);
    EXPECT_EQ(sala.Estado().m_nClima, 4u);
    // A request goes to the host; the state waits for the host's roster.
    sala.AsignarLocal(1);
    ASSERT_EQ(red.m_aEnviados.size(), 1u);
    EXPECT_EQ(red.m_aEnviados[0].m_aBytes, CodificarValorSala(kSalaPideLocal, 1));
    EXPECT_EQ(sala.Estado().m_aParticipantes[1].m_nEquipo, 0u);
    // A weather the lobby does not know: the joiner leaves the game.
    red.Llega(1, CodificarValorSala(kSalaClima, 3));
    EXPECT_EQ(sala.Procesar(), CSalaRed::kPerdida);
    EXPECT_EQ(sala.Estado().m_nClima, 4u);
}

TEST_F(SalaRed, PartidaCreadaYUnidaPorTcpEnLaMismaMaquina)
{
    InstalarProveedoresRed();
    const std::string direccion = "127.0.0.1:" + std::to_string(PuertoLibreTCP());
    Locales("PC-HOST", {"Hugo"});
    CSesionRedMulti host;
    ASSERT_TRUE(host.Abrir(nullptr));
    PonerFabricaProveedorRed(kProveedorRedTCP, &EnlaceHostSinEsperas);
    const bool conexion = host.ElegirConexion(1, direccion.c_str(), 0);
    InstalarProveedoresRed();
    ASSERT_TRUE(conexion);
    CPartidasRed creador(host);
    EXPECT_TRUE(creador.ElegirNumeroJugadores(30401));
    EXPECT_EQ(NumeroJugadoresPartidaRed(), 2);
    EXPECT_TRUE(creador.ElegirNumeroJugadores(30403));
    EXPECT_EQ(creador.CrearPartida(""), 0);
    const uint32_t adelanto = g_nAdelantoHost;
    ASSERT_EQ(creador.CrearPartida("Liga del barrio"), kResultadoPartidaCreada);
    EXPECT_GE(g_nAdelantoHost - adelanto, CNetTCPSockets::kEsperaUnion) << "no game found there in the join wait";
    CSalaRed salaHost(host);
    salaHost.Iniciar();
    ASSERT_TRUE(salaHost.EsHost());

    Locales("PC-ANA", {"Ana", "Bea"});
    CSesionRedMulti invitado;
    std::atomic<bool> hecho{false};
    int resultado = -1;
    std::vector<std::string> partidas;
    std::vector<uint8_t> roster;
    std::thread hilo([&] {
        if (invitado.Abrir(nullptr) && invitado.ElegirConexion(1, direccion.c_str(), 0)) {
            CPartidasRed lista(invitado);
            lista.Actualizar();
            partidas = lista.Partidas();
            for (size_t i = 0; i < partidas.size(); ++i)
                if (EtiquetaVersionCorrecta(partidas[i].c_str()))
                    lista.ElegirPartida(30102 + static_cast<uint32_t>(i));
            resultado = lista.UnirsePartida();
            roster = lista.RosterRecibido();
        }
        hecho = true;
    });
    // The host's lobby answers the join while the joiner waits (bounded).
    for (int i = 0; i < 20000 && !hecho; ++i) {
        salaHost.Procesar();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    hilo.join();
    ASSERT_EQ(partidas.size(), 1u);
    EXPECT_EQ(partidas[0], NombreSesionConEtiqueta("Liga del barrio"));
    ASSERT_EQ(resultado, kResultadoEnPartidaRed);
    EXPECT_TRUE(Avisos().empty());

    CSalaRed salaInvitado(invitado);
    salaInvitado.Iniciar(roster);
    ASSERT_FALSE(salaInvitado.EsHost());
    // Both lobbies show the host's player and the joiner's two.
    for (const CSalaRed* s : {&salaHost, &salaInvitado}) {
        const auto& p = s->Estado().m_aParticipantes;
        ASSERT_EQ(p.size(), 3u);
        EXPECT_STREQ(p[0].m_szNombre, "Hugo");
        EXPECT_STREQ(p[1].m_szNombre, "PC-ANA");
        EXPECT_EQ(p[1].m_nId, invitado.IdPropio());
        EXPECT_EQ(p[2].m_nId, invitado.IdPropio());
    }

    // The host's changes reach the joiner; the joiner's row request comes back in the roster.
    salaHost.ElegirLocal(40);
    salaHost.ElegirVisitante(50);
    salaHost.DuracionSiguiente();
    salaHost.CambiarDiaNoche();
    auto hasta = [&](auto condicion) {
        for (int i = 0; i < 5000 && !condicion(); ++i) {
            salaHost.Procesar();
            host.GetRed()->Sondear(0);
            salaInvitado.Procesar();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condicion();
    };
    ASSERT_TRUE(hasta([&] { return salaInvitado.Estado().m_nNoche == 1; }));
    EXPECT_EQ(salaInvitado.Estado().m_nLocal, 40u);
    EXPECT_EQ(salaInvitado.Estado().m_nVisitante, 50u);
    EXPECT_EQ(salaInvitado.Estado().m_nDuracion, 115u);
    salaInvitado.AsignarVisitante(2);
    ASSERT_TRUE(hasta([&] { return salaInvitado.Estado().m_aParticipantes[2].m_nEquipo == 50; }));
    EXPECT_EQ(salaHost.Estado().m_aParticipantes[2].m_nEquipo, 50u);

    // The host starts the match; the joiner hears it and its current match becomes the networked one.
    CPartido partido;
    CContextoJuego::m_pPartidoActual = &partido;
    ASSERT_TRUE(salaHost.Empezar());
    EXPECT_EQ(partido.m_nLocal, 40);
    partido = CPartido();
    ASSERT_TRUE(hasta([&] { return salaInvitado.Fin() == CSalaRed::kEmpieza; }));
    CContextoJuego::m_pPartidoActual = nullptr;
    EXPECT_EQ(partido.m_bMultijugador, 1);
    EXPECT_EQ(partido.m_nLocal, 40);
    EXPECT_EQ(partido.m_nVisitante, 50);
    invitado.CerrarSesion();
    invitado.Cerrar();
    host.CerrarSesion();
    host.Cerrar();
}
