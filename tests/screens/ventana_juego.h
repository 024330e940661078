// The game's main window in a screen test, for its sound manager: a manager that notes the codes queued
// on it, and the step that puts the game's window in place of a test's plain one.
#pragma once
#include <memory>

#include "app/ventanaprincipal.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "comun/sonido_anotado.h"

// Puts the game's main window in place of `principal`, with a new sound manager S that the window owns;
// the manager is given back for the test to read.
template <class S = CSonidoAnotado>
S* VentanaDelJuego(std::unique_ptr<CGFXMainWindow>& principal)
{
    principal.reset();
    auto* ventana = new CGFXKlbMainWnd();
    principal.reset(ventana);
    principal->CGFXMainWindow::Initialize();
    auto* sonido = new S();
    ventana->CambiarSonido(sonido);
    return sonido;
}
