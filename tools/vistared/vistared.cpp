// vistared: shows one of the two small windows of play between machines over the game's 800 x 600
// window for a few seconds, with the pictures of a freshly generated small sample world.
//
//     vistared teclas|direccion <empty folder> [seconds]
//
// "teclas": the key definition window of player 1 with the default keys, row 3 waiting for a key;
// "direccion": the address window with an address typed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/controlesmultijugador.h"
#include "core/contexto.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/graficospantallas.h"
#include "tools/makeworld/mundo.h"

namespace {

// Ends the main window's run after its timer.
class CFinVistaRed : public CRORIridow {
public:
    void GFXEvTimer(uint32_t, uint32_t) override
    {
        KillTimer(1);
        if (CGFXMainWindow::pMainWnd)
            CGFXMainWindow::pMainWnd->EndModal(0);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "use: vistared teclas|direccion <empty folder> [seconds]\n");
        return 2;
    }
    const std::string escena = argv[1];
    const int segundos = argc > 3 ? std::atoi(argv[3]) : 6;
    SetCarpetaJuego(argv[2]);
    COpcionesMundo opciones;
    opciones.m_bPequeno = true;
    if (!GenerarMundo(opciones) || !EscribirGraficosPantallasMundo()) {
        std::fprintf(stderr, "vistared: the sample world could not be written into %s\n", argv[2]);
        return 1;
    }
    CrearContextoJuego();
    CGFXMainWindow principal;
    principal.SetText("vistared");
    if (!principal.Initialize()) {
        std::fprintf(stderr, "vistared: no window\n");
        return 1;
    }
    CRORIridow fondo;
    fondo.Create(&principal, CRectangulo(0, 0, 800, 600), "", 0x800, 0);
    fondo.SetImage("Graficos\\comps\\fondo_001.jpg");

    COpcionesPartido partido;
    partido.PorDefecto();
    KLBWinControlesMultijugador teclas;
    KLBWinDireccionOnline direccion;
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
    } else {
        std::fprintf(stderr, "vistared: no scene %s\n", escena.c_str());
        return 2;
    }
    CFinVistaRed fin;
    fin.Create(&principal, CRectangulo(0, 0, 1, 1), "", 0, 0);
    fin.SetTimer(1, static_cast<uint32_t>(segundos > 0 ? segundos : 1) * 1000u);
    principal.DoUpdate();
    try {
        principal.RunModal();
    } catch (const CGFXException& ex) {
        // Closing the window (or the end of the capture) ends the run.
        std::fprintf(stderr, "vistared: ended with code %d\n", ex.GetCode());
    }
    DestruirContextoJuego();
    return 0;
}
