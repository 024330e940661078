// vistared: shows one of the windows of play between machines over the game's 800 x 600 window for
// a few seconds, with the pictures of a freshly generated small sample world.
//
//     vistared <scene> <empty folder> [seconds]
//
// Scenes: "teclas" (the key definition window of player 1 with the default keys, row 3 waiting for
// a key), "direccion" (the address window with an address typed), "multijugador" (the set-up
// screen with the modem chosen, the machine named and players 1 and 3 switched on, player 3 on a
// gamepad).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/controlesmultijugador.h"
#include "core/opcionespartido.h"
#include "online/netplay/multijugador.h"
#include "online/netplay/ventanamultijugador.h"
#include "tools/vistacomun/vistacomun.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "use: vistared teclas|direccion|multijugador <empty folder> [seconds]\n");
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
    } else {
        std::fprintf(stderr, "vistared: no scene %s\n", escena.c_str());
        return 2;
    }
    vista.Ejecutar(segundos);
    return 0;
}
