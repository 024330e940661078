// The engine's message pump on the user-interface thread: input queue, timers and clock, modal runs, paints.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/tipos.h"

class CRORIridow;

// Code of the CGFXException thrown when a modal run can get no more input:
// no display is shown and nothing is queued, or the user closed the display.
constexpr int GFX_ERR_SIN_ENTRADA = -65533;

// An input message for the pump. Mouse points are screen coordinates.
struct GFXMensaje {
    enum Tipo {
        RatonMover,
        RatonIzqAbajo,
        RatonIzqArriba,
        RatonIzqDoble,
        RatonDerAbajo,
        RatonDerArriba,
        RatonDerDoble,
        RatonRueda,  // the wheel turned: `rueda` notches, up (away from the user) positive
        TeclaAbajo,
        TeclaArriba,
        Caracter,
        Cierre,   // the user closed the display
        Accion,   // a call made by the pump in its turn (tests)
    };
    Tipo tipo = RatonMover;
    CPunto pt;
    uint32_t teclas = 0;      // mouse key flags, or key flags
    int tecla = 0;            // engine key code
    int repeticion = 1;
    int rueda = 0;
    unsigned char car = 0;
    std::function<void()> accion;
};

// The pump's state and work. Everything is static: there is one interface
// thread and one display.
class CGFXSistema {
public:
    // ---- input ----------------------------------------------------------------
    static void Encolar(GFXMensaje m);
    static bool HayMensajes();

    // ---- clock ------------------------------------------------------------------
    // Milliseconds of the pump's clock: the platform's millisecond clock, or a
    // virtual clock that only moves when told (tests), plus what Avanzar added.
    static uint32_t Ahora();
    static void UsarRelojVirtual(bool virtual_);
    static bool RelojVirtual();
    // Moves the clock on by `ms`, delivering every timer that falls due on
    // the way at its own time, in order.
    static void Avanzar(uint32_t ms);

    // ---- timers -------------------------------------------------------------------
    static void PonerTemporizador(CRORIridow* v, uint32_t id, uint32_t ms);
    static void QuitarTemporizador(CRORIridow* v, uint32_t id);
    static bool TieneTemporizador(const CRORIridow* v, uint32_t id);
    // Milliseconds until the next timer falls due (0 when one is due; -1 none).
    static int64_t ProximoTemporizador();

    // ---- windows --------------------------------------------------------------------
    // The main window (painted as the display's one top window) or null.
    static void PonerPrincipal(CRORIridow* v);
    static CRORIridow* Principal();
    // A window without a parent was created / a window is being closed.
    static void VentanaCreada(CRORIridow* v);
    static void VentanaCerrada(CRORIridow* v);
    // Closes a window made with new and deletes it: at once, or, while a
    // message, timer or script step is being handled (the window may be the
    // one whose handler runs), as soon as that handling is over.
    static void Eliminar(CRORIridow* v);
    static CRORIridow* Foco();
    static void PonerFoco(CRORIridow* v);
    static CRORIridow* Encima();  // the window under the pointer
    // The window a mouse message at a screen point would reach (the modal
    // run's tree first), or null.
    static CRORIridow* VentanaEnPunto(const CPunto& pt) { return BuscarVentana(pt); }
    // The pointer's last position, in screen coordinates.
    static CPunto PosicionRaton();
    static CRORIridow* ToolTipFijo();
    static void PonerToolTipFijo(CRORIridow* v);
    static const char* Cursor();
    static void PonerCursor(const char* nombre);

    // ---- paint ------------------------------------------------------------------------
    // The screen picture every window is painted into (the display's size).
    static CGFXSurface& Pantalla();
    static void CambiarTamanoPantalla(int ancho, int alto);
    // Marks a screen rectangle for repainting.
    static void Invalidar(const CRectangulo& rcPantalla);
    // Repaints what is marked (or the given rectangle) and shows the result.
    static void Repintar();
    static void RepintarYa(const CRectangulo& rcPantalla);
    // Brightness of what the display shows, 0 (black) .. 256 (full).
    static int Brillo();
    static void PonerBrillo(int brillo);
    // Shows the screen picture on the display (nothing without a display).
    static void Presentar();

    // ---- pump and modal runs ------------------------------------------------------------
    // One piece of work: a queued message, a timer that is due or a pending
    // repaint. False when there was none.
    static bool Paso();
    // Does all the work there is without waiting (tests; an outer loop).
    static void ProcesarPendientes();
    static int EjecutarModal(CRORIridow* v);
    static CRORIridow* VentanaModal();
    static int ProfundidadModal();
    // What a modal run does when it can get no input (see GFX_ERR_SIN_ENTRADA);
    // the default throws CGFXException(GFX_ERR_SIN_ENTRADA, ...). An empty
    // function puts the default back.
    static void PonerSinEntrada(std::function<void(CRORIridow* modal)> fn);
    // Writes one line on the error output saying why the program ends for want of input: its
    // window closed by the user (`ventanaCerrada`), or its display lost or never shown. Once a
    // run of the program (Reiniciar forgets it).
    static void AvisarFinSinEntrada(bool ventanaCerrada);
    // Steps that a modal run takes, one at a time, whenever it is idle
    // (tests): added after the pending ones, or put ahead of them (the
    // script of a run nested inside a step comes before the rest of the
    // outer script).
    static void AnadirPasoGuion(std::function<void()> paso);
    static void AnteponerPasosGuion(const std::vector<std::function<void()>>& pasos);
    static int PasosGuionPendientes();

    // Forgets queued input, script steps, timers, focus and modal runs (for a
    // fresh start between tests); windows are not touched.
    static void Reiniciar();

private:
    class Despacho;
    static void Despachar(GFXMensaje& m);
    static void DespacharRaton(GFXMensaje& m);
    static void DespacharTecla(GFXMensaje& m);
    static CRORIridow* BuscarVentana(const CPunto& pt);
    static CRORIridow* DestinoTeclado();
    static void ActualizarEncima(CRORIridow* nueva, const CPunto& pt, uint32_t teclas);
    // Delivers the timer that has been due longest; false when none is due.
    static bool DispararTemporizador();
    static void PintarArbol(CRORIridow* v, const CRectangulo& recorte);
    static void SinEntrada(CRORIridow* modal);
};
