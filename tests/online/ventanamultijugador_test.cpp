// The multiplayer set-up screen driven by posted clicks, keys and typed text: when its accept
// button exists, the help of the connection kinds under the pointer, a player's switch and control
// kind, the key window of a player, the configuration page, and the accept of each kind (the two
// files, the local players record, the provider chosen and the next step, or the message that
// leaves the screen open).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/controlesmultijugador.h"
#include "core/contexto.h"
#include "core/opciones.h"
#include "online/netplay/multijugador.h"
#include "online/netplay/redtcp.h"
#include "online/netplay/salared.h"
#include "online/netplay/sesionred.h"
#include "online/netplay/ventanamultijugador.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/netmotor.h"
#include "platform/win/rutas.h"
#include "texts/tx_KLBWinMultiJugador.h"
#include "texts/tx_ventanaopciones.h"
#include "entorno_ventanas.h"

namespace {

std::vector<std::string>& AvisosMulti()
{
    static std::vector<std::string> a;
    return a;
}

class VentanaMulti : public ::testing::Test, protected CEntornoVentanasOnline {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AbrirEntorno("klb_ventana_multi", "save"));
        m_Avisos = AvisosRed();
        m_Locales = JugadoresLocales();
        m_Opciones = OpcionesPartidoMulti();
        OpcionesPartidoMulti().PorDefecto();
        AvisosMulti().clear();
        AvisosRed().m_pMostrar = [](const char* t, uint32_t) { AvisosMulti().push_back(t ? t : ""); };
        ASSERT_EQ(m_Ventana.Init(&m_Raiz, nullptr, 0), 1);
        m_Ventana.Show();
        GFXProcesarMensajes();
    }
    void TearDown() override
    {
        m_Ventana.Close();
        SesionRedMulti().Cerrar();
        PonerFabricaProveedorRed(kProveedorRedTCP, nullptr);
        KLBWinMultiJugador::s_pRedefinirTeclas = &RedefinirTeclasJugador;
        KLBWinMultiJugador::s_pPedirDireccion = &PedirDireccionOnline;
        AvisosRed() = m_Avisos;
        JugadoresLocales() = m_Locales;
        OpcionesPartidoMulti() = m_Opciones;
        TipoConexionMulti() = kConexionNinguna;
        CerrarEntorno();
    }

    // Clicks a control and lets the screen take it.
    void Click(CRORIridow& c)
    {
        ASSERT_TRUE(GFXPostClickControl(&c));
        GFXProcesarMensajes();
    }
    void Escribir(CGFXEditControl& campo, const char* texto)
    {
        Click(campo);
        GFXPostText(texto);
        GFXProcesarMensajes();
    }
    // One period of the screen's timer.
    void Tic() { GFXAvanzarReloj(KLBWinMultiJugador::kPeriodoAceptar_ms + 10); }
    // A screen ready to accept: the kind, the machine, player 1 named.
    void Completar(int tipo)
    {
        Click(m_Ventana.BotonConexion(tipo));
        m_Ventana.CampoMaquina().SetText("");
        Escribir(m_Ventana.CampoMaquina(), "PC-SALON");
        Click(m_Ventana.BotonActivar(0));
        Escribir(m_Ventana.CampoNombre(0), "Hugo");
        Tic();
    }
    std::vector<uint8_t> Leer(const char* nombre) const
    {
        std::ifstream f(m_Carpeta / nombre, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // Runs the screen modally: clicks its accept and gives the result, or -1 when it stayed open.
    int AceptarModal()
    {
        CGFXGuion guion;
        // The second step is reached only when the click did not end the run.
        guion.Accion([&] { EXPECT_TRUE(GFXPostClickControl(&m_Ventana.BotonAceptar())); }).Terminar(-1);
        return guion.EjecutarModal(m_Ventana);
    }

    CAvisosRed m_Avisos;
    SJugadoresLocales m_Locales;
    COpcionesPartido m_Opciones;
    KLBWinMultiJugador m_Ventana;
};

}  // namespace

// The accept button comes and goes with the four conditions, whatever their order.
TEST_F(VentanaMulti, ElBotonDeAceptarSigueALasCuatroCondiciones)
{
    EXPECT_FALSE(m_Ventana.BotonAceptar().IsCreated());
    struct SPaso {
        const char* que;
        std::function<void()> hacer;
        bool aceptar;
    };
    const std::vector<SPaso> pasos = {
        {"player 1 on, no name", [&] { Click(m_Ventana.BotonActivar(0)); }, false},
        {"player 1 named", [&] { Escribir(m_Ventana.CampoNombre(0), "Hugo"); }, false},
        {"machine named", [&] { Escribir(m_Ventana.CampoMaquina(), "PC-SALON"); }, false},
        {"kind chosen", [&] { Click(m_Ventana.BotonConexion(kConexionSerie)); }, true},
        {"player 3 on without a name", [&] { Click(m_Ventana.BotonActivar(2)); }, false},
        {"player 3 named", [&] { Escribir(m_Ventana.CampoNombre(2), "Ana"); }, true},
        {"player 1 off", [&] { Click(m_Ventana.BotonActivar(0)); }, true},
        {"player 3 off: nobody on", [&] { Click(m_Ventana.BotonActivar(2)); }, false},
        {"player 2 on and named", [&] {
             Click(m_Ventana.BotonActivar(1));
             Escribir(m_Ventana.CampoNombre(1), "Eva");
         }, true},
        {"machine name erased", [&] {
             m_Ventana.CampoMaquina().SetText("");
         }, false},
    };
    for (const SPaso& p : pasos) {
        p.hacer();
        Tic();
        EXPECT_EQ(m_Ventana.BotonAceptar().IsCreated(), p.aceptar) << p.que;
        EXPECT_EQ(m_Ventana.PuedeAceptar(), p.aceptar) << p.que;
    }
    EXPECT_FALSE(m_Ventana.Activo(0));
    EXPECT_STREQ(m_Ventana.CampoNombre(0).GetText(), "") << "switching off empties the name";
    EXPECT_FALSE(m_Ventana.CampoNombre(0).IsEnabled());
    EXPECT_FALSE(m_Ventana.Imagen(0).IsCreated());
    EXPECT_FALSE(m_Ventana.BotonControl(0).IsCreated());
    EXPECT_FALSE(m_Ventana.BotonRedefinir(0).IsCreated());
}

// The pointer over a kind shows its help; leaving it shows the chosen kind's (none before a choice).
TEST_F(VentanaMulti, LaAyudaSigueAlPunteroYVuelveALaElegida)
{
    const char* const ayudas[4] = {tx_KLBWinMultiJugador::TX_AYUDA_RED, tx_KLBWinMultiJugador::TX_AYUDA_MODEM,
                                   tx_KLBWinMultiJugador::TX_AYUDA_SERIE, tx_KLBWinMultiJugador::TX_AYUDA_ONLINE};
    const CPunto fuera(700, 120);
    for (int t = 0; t < 4; ++t) {
        GFXPostMouseMove(&m_Ventana.BotonConexion(t));
        GFXProcesarMensajes();
        EXPECT_EQ(m_Ventana.AyudaMostrada(), ayudas[t]) << t;
        EXPECT_EQ(m_Ventana.TipoResaltado(), t);
        GFXPostMouseMove(&m_Ventana, fuera);
        GFXProcesarMensajes();
        EXPECT_EQ(m_Ventana.AyudaMostrada(), nullptr) << "no kind chosen yet";
    }
    Click(m_Ventana.BotonConexion(kConexionModem));
    EXPECT_EQ(TipoConexionMulti(), kConexionModem);
    EXPECT_EQ(m_Ventana.AyudaMostrada(), ayudas[1]);
    EXPECT_TRUE(m_Ventana.BotonConexion(1).GetCheck());
    GFXPostMouseMove(&m_Ventana.BotonConexion(kConexionInternet));
    GFXProcesarMensajes();
    EXPECT_EQ(m_Ventana.AyudaMostrada(), ayudas[3]);
    GFXPostMouseMove(&m_Ventana, fuera);
    GFXProcesarMensajes();
    EXPECT_EQ(m_Ventana.AyudaMostrada(), ayudas[1]) << "back to the chosen kind's help";
    Click(m_Ventana.BotonConexion(kConexionRed));
    EXPECT_FALSE(m_Ventana.BotonConexion(1).GetCheck());
    EXPECT_TRUE(m_Ventana.BotonConexion(0).GetCheck());
}

// Five clicks on the control kind go round the five kinds back to the keyboard; "Redefinir" exists
// only on the keyboard.
TEST_F(VentanaMulti, ElTipoDeControlDaLaVueltaYRedefinirSoloConTeclado)
{
    Click(m_Ventana.BotonActivar(1));
    ASSERT_TRUE(m_Ventana.BotonControl(1).IsCreated());
    ASSERT_TRUE(m_Ventana.Imagen(1).IsCreated());
    EXPECT_STREQ(m_Ventana.BotonControl(1).GetText(), tx_ventanaopciones::TX_CONTROL_TECLADO);
    EXPECT_TRUE(m_Ventana.BotonRedefinir(1).IsCreated());
    const struct {
        int tipo;
        const char* texto;
    } vuelta[5] = {{1, tx_ventanaopciones::TX_CONTROL_JOYSTICK1},
                   {2, tx_ventanaopciones::TX_CONTROL_JOYSTICK2},
                   {3, tx_ventanaopciones::TX_CONTROL_GAMEPAD1},
                   {4, tx_ventanaopciones::TX_CONTROL_GAMEPAD2},
                   {0, tx_ventanaopciones::TX_CONTROL_TECLADO}};
    for (const auto& v : vuelta) {
        Click(m_Ventana.BotonControl(1));
        EXPECT_EQ(OpcionesPartidoMulti().m_anTipoMando[1], v.tipo);
        EXPECT_STREQ(m_Ventana.BotonControl(1).GetText(), v.texto);
        EXPECT_EQ(m_Ventana.BotonRedefinir(1).IsCreated(), v.tipo == 0) << v.tipo;
    }
    EXPECT_EQ(OpcionesPartidoMulti().m_anTipoMando[0], 0) << "the other players keep theirs";
    EXPECT_EQ(OpcionesPartidoMulti().m_anTipoMando[2], 0);
    // A player switched on with a game controller has no "Redefinir".
    OpcionesPartidoMulti().m_anTipoMando[2] = 3;
    Click(m_Ventana.BotonActivar(2));
    EXPECT_STREQ(m_Ventana.BotonControl(2).GetText(), tx_ventanaopciones::TX_CONTROL_GAMEPAD1);
    EXPECT_FALSE(m_Ventana.BotonRedefinir(2).IsCreated());
}

// "Redefinir" of player 2 opens the key window on the multiplayer configuration for that player.
TEST_F(VentanaMulti, RedefinirAbreLaVentanaDeTeclasDelJugador)
{
    Click(m_Ventana.BotonActivar(1));
    const COpcionesPartido antes = OpcionesPartidoMulti();
    bool vista = false;
    CGFXGuion guion;
    guion.Accion([&] {
             auto* w = dynamic_cast<KLBWinControlesMultijugador*>(CRORIridow::modalWindow);
             ASSERT_NE(w, nullptr);
             vista = true;
             EXPECT_TRUE(GFXPostClickControl(&w->BotonTecla(2)));
         })
        .Tecla(16)
        .Tecla(17)
        .Accion([&] {
            auto* w = dynamic_cast<KLBWinControlesMultijugador*>(CRORIridow::modalWindow);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(GFXPostClickControl(&w->BotonContinuar()));
        });
    guion.Encolar();
    Click(m_Ventana.BotonRedefinir(1));
    ASSERT_TRUE(vista);
    EXPECT_EQ(OpcionesPartidoMulti().m_anControles[2][1], 16);
    EXPECT_EQ(OpcionesPartidoMulti().m_anControles[3][1], 17);
    for (int j = 0; j < COpcionesPartido::kNumTeclas; ++j)
        EXPECT_EQ(OpcionesPartidoMulti().m_anControles[j][0], antes.m_anControles[j][0]) << "player 1, key " << j;
}

// The configuration page gets the multiplayer configuration; with option 9 off option 6 goes to 0.
TEST_F(VentanaMulti, LaConfiguracionRecibeLaDeMultijugador)
{
    static COpcionesPartido* s_pRecibidas = nullptr;
    const auto anterior = KLBWinMultiJugador::s_pAbrirConfiguracion;
    KLBWinMultiJugador::s_pAbrirConfiguracion = [](CRORIridow*, COpcionesPartido* o) {
        s_pRecibidas = o;
        return 0;
    };
    COpciones& o = *CContextoJuego::m_pOpciones;
    for (int op9 : {1, 0}) {
        s_pRecibidas = nullptr;
        o.SetOpcion(9, static_cast<uint32_t>(op9));
        o.SetOpcion(6, 1);
        Click(m_Ventana.BotonConfiguracion());
        EXPECT_EQ(s_pRecibidas, &OpcionesPartidoMulti());
        EXPECT_EQ(o.GetOpcion(6), op9 ? 1 : 0) << op9;
    }
    KLBWinMultiJugador::s_pAbrirConfiguracion = anterior;
}

// Players 1 and 3: the record's first two slots and a count of 2; both files written.
TEST_F(VentanaMulti, AceptarEscribeLosFicherosYElRegistro)
{
    InstalarProveedoresRed();
    Click(m_Ventana.BotonConexion(kConexionRed));
    Escribir(m_Ventana.CampoMaquina(), "PC-SALON");
    Click(m_Ventana.BotonActivar(0));
    Escribir(m_Ventana.CampoNombre(0), "Hugo");
    Click(m_Ventana.BotonActivar(2));
    Escribir(m_Ventana.CampoNombre(2), "Ana");
    Tic();
    ASSERT_TRUE(m_Ventana.BotonAceptar().IsCreated());
    EXPECT_EQ(AceptarModal(), KLBWinMultiJugador::kResultadoRed);
    const SJugadoresLocales& l = JugadoresLocales();
    EXPECT_EQ(l.m_nJugadores, 2u);
    EXPECT_STREQ(l.m_aszNombres[0], "Hugo");
    EXPECT_STREQ(l.m_aszNombres[1], "Ana");
    EXPECT_STREQ(l.m_aszNombres[2], "");
    EXPECT_STREQ(l.m_szMaquina, "PC-SALON");
    const std::vector<uint8_t> jugadores = Leer("save/jugadoresmulti.dat");
    SJugadoresMultiLeidos leidos;
    ASSERT_TRUE(LeerJugadoresMulti(jugadores.data(), jugadores.size(), leidos));
    EXPECT_EQ(leidos.m_nTipo, kConexionRed);
    EXPECT_EQ(leidos.m_sMaquina, "PC-SALON");
    EXPECT_TRUE(leidos.m_abActivos[0]);
    EXPECT_FALSE(leidos.m_abActivos[1]);
    EXPECT_TRUE(leidos.m_abActivos[2]);
    EXPECT_EQ(leidos.m_asNombres[2], "Ana");
    EXPECT_FALSE(Leer("save/partidomulti.dat").empty());
    EXPECT_EQ(SesionRedMulti().ProveedorEnUso(), kProveedorRedTCP);
    EXPECT_EQ(AvisosMulti(), (std::vector<std::string>{tx_KLBWinMultiJugador::TX_CONECTANDO_RED}));
}

// Each kind's next step, or its message with the screen left open and its timer stopped.
TEST_F(VentanaMulti, CadaTipoLlevaASuPasoOAvisa)
{
    static int s_nDireccion = 0;
    KLBWinMultiJugador::s_pPedirDireccion = [](CRORIridow*, char* d) {
        std::strcpy(d, "192.168.1.20:7000");
        return s_nDireccion;
    };
    const struct {
        int tipo;
        bool tcp;         // the TCP provider can be made
        int direccion;    // the address window's answer (internet)
        int resultado;    // -1: the screen stays
        const char* aviso;
    } casos[] = {
        {kConexionRed, true, 0, KLBWinMultiJugador::kResultadoRed, nullptr},
        {kConexionRed, false, 0, -1, tx_KLBWinMultiJugador::TX_NORED},
        {kConexionModem, false, 0, KLBWinMultiJugador::kResultadoModem, nullptr},
        {kConexionSerie, false, 0, KLBWinMultiJugador::kResultadoSerie, nullptr},
        {kConexionInternet, true, KLBWinDireccionOnline::kResultadoCancelar, -1, nullptr},
        {kConexionInternet, true, KLBWinDireccionOnline::kResultadoCrear, KLBWinMultiJugador::kResultadoRed, nullptr},
        {kConexionInternet, false, KLBWinDireccionOnline::kResultadoUnirse, -1, tx_KLBWinMultiJugador::TX_NORED},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo * 10 + (c.tcp ? 1 : 0));
        SesionRedMulti().Cerrar();
        if (c.tcp)
            InstalarProveedoresRed();
        else
            PonerFabricaProveedorRed(kProveedorRedTCP, nullptr);
        s_nDireccion = c.direccion;
        AvisosMulti().clear();
        m_Ventana.SetTimer(KLBWinMultiJugador::kTimerAceptar, KLBWinMultiJugador::kPeriodoAceptar_ms);
        Completar(c.tipo);
        ASSERT_TRUE(m_Ventana.BotonAceptar().IsCreated());
        EXPECT_EQ(AceptarModal(), c.resultado);
        if (c.aviso) {
            ASSERT_EQ(AvisosMulti().size(), 2u);
            EXPECT_EQ(AvisosMulti()[1], c.aviso);
            EXPECT_FALSE(m_Ventana.HasTimer(KLBWinMultiJugador::kTimerAceptar)) << "the timers stay stopped";
        }
        if (c.resultado == -1 && !c.aviso) {
            EXPECT_TRUE(AvisosMulti().empty()) << "a cancelled address does nothing";
        }
        // Back to the start for the next case.
        Click(m_Ventana.BotonActivar(0));
    }
}
