// vistared: shows one of the windows of play between machines over the game's 800 x 600 window for
// a few seconds, with the pictures of a freshly generated small sample world.
//
//     vistared <scene> <empty folder> [seconds]
//
// Scenes: "teclas" (the key definition window of player 1 with the default keys, row 3 waiting for
// a key), "direccion" (the address window with an address typed), "multijugador" (the set-up
// screen with the modem chosen, the machine named and players 1 and 3 switched on, player 3 on a
// gamepad), "partidasred" (the local-network games' list with a game this tool creates on
// 127.0.0.1, chosen), "crearpartida" (the create-game window over the list, a name typed and "3"
// pressed), "modem" (the modem dialog with two modems, the first chosen, an address book of three
// entries with the second chosen and its name field open), "serie" (the serial cable dialog with
// two ports, the second chosen), "conexion" (the modem's connection window waiting for a call over
// the modem dialog; with no modem on this machine the wait does not start).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/controlesmultijugador.h"
#include "core/opcionespartido.h"
#include "online/netplay/conexionserie.h"
#include "online/netplay/multijugador.h"
#include "online/netplay/redtcp.h"
#include "online/netplay/salared.h"
#include "online/netplay/sesionred.h"
#include "online/netplay/ventanaspartidasred.h"
#include "online/netplay/ventanamultijugador.h"
#include "tools/comun/argumentos.h"
#include "tools/vistacomun/vistacomun.h"

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: vistared teclas|direccion|multijugador|partidasred|crearpartida|modem|serie|conexion <empty folder> [seconds]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "vistared", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc < 3) {
        std::fputs(kUso, stderr);
        return 2;
    }
    const std::string escena = argv[1];
    const int segundos = argc > 3 ? std::atoi(argv[3]) : 6;
    CVistaComun vista("vistared");
    if (!vista.PrepararMundo(argv[2], false) || !vista.AbrirVentana("Graficos\\comps\\fondo_001.jpg"))
        return 1;
    CGFXMainWindow& principal = vista.Principal();

    COpcionesPartido partido;
    partido.PorDefecto();
    KLBWinControlesMultijugador teclas;
    KLBWinDireccionOnline direccion;
    KLBWinMultiJugador multijugador;
    CSesionRedMulti anfitrion;
    std::atomic<bool> parar{false};
    std::thread bombaAnfitrion;
    CSesionRedMulti lista;
    KLBWinPartidasRed partidas(&lista);
    KLBWinCrearPartida crear;
    std::unique_ptr<KLBWinSerieModem> serieModem;
    std::unique_ptr<CConexionSerieRed> conexion;
    KLBWinConexionSerie ventanaConexion;
    char buffer[KLBWinDireccionOnline::kBytesDireccion] = {};
    if (escena == "teclas") {
        if (!teclas.Crear(&principal, 0, &partido)) {
            std::fprintf(stderr, "vistared: the key window could not be built\n");
            return 1;
        }
        teclas.BotonTecla(3).Clicked();
    } else if (escena == "direccion") {
        if (!direccion.Crear(&principal, buffer)) {
            std::fprintf(stderr, "vistared: the address window could not be built\n");
            return 1;
        }
        direccion.Campo().SetText("192.168.1.20:7000");
    } else if (escena == "multijugador") {
        if (!multijugador.Init(&principal, nullptr, 0)) {
            std::fprintf(stderr, "vistared: the set-up screen could not be built\n");
            return 1;
        }
        multijugador.Show();
        OpcionesPartidoMulti().m_anTipoMando[2] = 3;
        multijugador.BotonConexion(kConexionModem).Clicked();
        multijugador.CampoMaquina().SetText("PC-SALON");
        multijugador.BotonActivar(0).Clicked();
        multijugador.CampoNombre(0).SetText("Hugo");
        multijugador.BotonActivar(2).Clicked();
        multijugador.CampoNombre(2).SetText("Ana");
    } else if (escena == "partidasred" || escena == "crearpartida") {
        // A game hosted by this tool on the loopback, listed by the window's own session.
        InstalarProveedoresRed();
        const std::string direccion = "127.0.0.1:" + std::to_string(kPuertoRedMulti);
        if (!anfitrion.Abrir(nullptr) || !anfitrion.ElegirConexion(1, direccion.c_str(), 0) ||
            !anfitrion.CrearSesion("PC-SALON", NombreSesionConEtiqueta("Liga Norte").c_str(), false) ||
            !lista.Abrir(nullptr) || !lista.ElegirConexion(1, direccion.c_str(), 0)) {
            std::fprintf(stderr, "vistared: no game on the loopback\n");
            return 1;
        }
        // The host answers the window's listings from a thread of its own.
        bombaAnfitrion = std::thread([&] {
            while (!parar) {
                anfitrion.GetRed()->Sondear(0);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        if (!partidas.Init(&principal, nullptr, 0)) {
            std::fprintf(stderr, "vistared: the games' list could not be built\n");
            return 1;
        }
        partidas.Show();
        partidas.Fila(0).Clicked();
        if (escena == "crearpartida") {
            bool activos[3] = {true, true, false};
            const char* nombres[3] = {"Hugo", "Ana", ""};
            JugadoresLocales().Rellenar("PC-SALON", activos, nombres);
            if (!crear.Crear(&partidas, &partidas.Lista())) {
                std::fprintf(stderr, "vistared: the create-game window could not be built\n");
                return 1;
            }
            crear.Show();
            crear.Campo().SetText("Liga Sur");
            crear.BotonNumero(3).Clicked();
        }
    } else if (escena == "modem" || escena == "serie" || escena == "conexion") {
        const bool esModem = escena != "serie";
        if (esModem) {
            CAgendaModem agenda;
            agenda.Poner(0, "Casa", "911111111");
            agenda.Poner(1, "Club de campo", "922222222");
            agenda.Poner(2, "Oficina", "933333333");
            agenda.Grabar(KLBWinSerieModem::kRutaAgenda);
        }
        serieModem = std::make_unique<KLBWinSerieModem>(
            esModem, esModem ? std::vector<std::string>{"Modem interno de 56K", "Modem USB"}
                             : std::vector<std::string>{"/dev/ttyS0", "/dev/ttyS1"});
        if (!serieModem->Init(&principal, nullptr, 0)) {
            std::fprintf(stderr, "vistared: the %s dialog could not be built\n", escena.c_str());
            return 1;
        }
        serieModem->Show();
        serieModem->BotonDispositivo(esModem ? 0 : 1).Clicked();
        if (esModem)
            serieModem->BotonContacto(1).Clicked();
        if (escena == "conexion") {
            // The failure to open a modem is not shown over the window drawn.
            AvisosRed().m_pMostrar = [](const char*, uint32_t) {};
            conexion = std::make_unique<CConexionSerieRed>(SesionRedMulti(), true, false, 0, "");
            if (!ventanaConexion.Crear(serieModem.get(), conexion.get(), true, false)) {
                std::fprintf(stderr, "vistared: the connection window could not be built\n");
                return 1;
            }
            ventanaConexion.Show();
        }
    } else {
        std::fprintf(stderr, "vistared: no scene %s\n", escena.c_str());
        return 2;
    }
    vista.Ejecutar(segundos);
    parar = true;
    if (bombaAnfitrion.joinable())
        bombaAnfitrion.join();
    lista.Cerrar();
    anfitrion.CerrarSesion();
    anfitrion.Cerrar();
    return 0;
}
