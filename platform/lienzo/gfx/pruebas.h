// Test facilities of the engine: posted clicks and keys, scripted modal runs, a virtual clock, drawn pixels.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventana.h"

// Puts the engine in its test state: no display window whatever the session,
// the pump emptied (queue, script, timers, focus, modal runs), the virtual
// clock on and the drawing record off and empty.
void GFXIniciarPruebas();

// ---- input --------------------------------------------------------------------
// The point (-1, -1) stands for the window's centre. Points are the window's.
// A left click: the pointer moves there, the button goes down and up.
void GFXPostClick(CRORIridow* v, CPunto pt = CPunto(-1, -1));
void GFXPostRightClick(CRORIridow* v, CPunto pt = CPunto(-1, -1));
void GFXPostMouseMove(CRORIridow* v, CPunto pt = CPunto(-1, -1));
void GFXPostMouseDown(CRORIridow* v, CPunto pt = CPunto(-1, -1));
void GFXPostMouseUp(CRORIridow* v, CPunto pt = CPunto(-1, -1));
// The pointer moves there and the wheel turns `pasos` notches (up positive).
void GFXPostWheel(CRORIridow* v, CPunto pt, int pasos);
// The control `id` among the shown descendants of `pantalla` (null: the
// innermost modal window), the topmost when several share the id; or null.
CRORIridow* GFXBuscarControl(CRORIridow* pantalla, uint32_t id);
// A click at the middle of a control, posted as the user's would be: the pump
// hands it to the window found there and the control's notification goes
// through its screen's message map (`derecho`: the right button). Posts
// nothing and answers false when the control is not shown, or when the window
// under its middle is not the control or one of its children (it is disabled,
// or another window covers it).
bool GFXPostClickControl(CRORIridow* control, bool derecho = false);
// The same for the control `id` of `pantalla` (null: the innermost modal
// window); false when no shown control has the id.
bool GFXPostClickId(CRORIridow* pantalla, uint32_t id, bool derecho = false);
// A key press and release (engine key code); with `car` not 0 the typed
// character follows the press.
void GFXPostKey(int tecla, unsigned char car = 0);
void GFXPostChar(unsigned char c);
// Every character of a Windows-1252 text.
void GFXPostText(const char* texto);
// Delivers what is queued (and timers that are due, and repaints) without
// waiting; outside any modal run.
void GFXProcesarMensajes();
// Moves the pump's clock on, delivering the timers that fall due meanwhile.
void GFXAvanzarReloj(uint32_t ms);

// A script for a modal run: steps taken one by one whenever the run has
// nothing else to do. A run whose script is used up, with nothing queued,
// ends by CGFXException(GFX_ERR_SIN_ENTRADA) unless a step ended it.
class CGFXGuion {
public:
    CGFXGuion& Click(CRORIridow* v, CPunto pt = CPunto(-1, -1));
    CGFXGuion& Tecla(int tecla, unsigned char car = 0);
    CGFXGuion& Texto(const char* texto);
    CGFXGuion& RatonA(CRORIridow* v, CPunto pt = CPunto(-1, -1));
    CGFXGuion& Avanzar(uint32_t ms);
    // Any call, in the run's turn (checks, EndModal on some window ...).
    CGFXGuion& Accion(std::function<void()> fn);
    // Ends the innermost modal run with `valor`.
    CGFXGuion& Terminar(int valor);

    // Hands the steps to the pump, ahead of any still pending (a run nested
    // in a step of another script takes its own steps first), and runs `v`
    // modally; gives its result.
    int EjecutarModal(CRORIridow& v);
    // Only hands the steps to the pump, the same way.
    void Encolar();

private:
    std::vector<std::function<void()>> m_aPasos;
};

// ---- drawn pixels --------------------------------------------------------------
// Repaints the whole screen picture now.
void GFXRepintarTodo();
// The same with the legibility checks on, the faults found before cleared: GFXFaltasTexto() then
// holds what this repaint drew cut or too faint, and GFXTextosDibujados() what it drew.
void GFXRepintarComprobandoTextos();
// The same with the drawing calls recorded afresh: GFXLlamadasDibujo() then holds this repaint's.
void GFXRepintarGrabandoDibujo();
// The screen picture and one of its pixels (0x00RRGGBB).
const CGFXSurface& GFXPantallaPruebas();
uint32_t GFXPixel(int x, int y);
// Pixels of the screen picture inside `rc` that differ from `fondo`.
int GFXPixelesDistintos(const CRectangulo& rc, CColor fondo);
