// The start-up the viewing tools share (tools/vistacomp, tools/vistared): a freshly generated small
// sample world with the screens' pictures written into an empty folder, the game context, the
// game's 800 x 600 window with a background picture, and a run that ends after a few seconds.
#pragma once
#include <memory>

#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

class CVistaComun {
public:
    // `nombre` names the tool in its messages and titles its window.
    explicit CVistaComun(const char* nombre) : m_pszNombre(nombre) {}
    // The game context goes, after the windows the tool made.
    ~CVistaComun();

    // Writes the world into `carpeta` and makes the game context; with `cargar` the world's
    // database is read into it. False, with a message, when a step fails.
    bool PrepararMundo(const char* carpeta, bool cargar);
    // The main window with a background window showing `fondo`; false, with a message, when the
    // window cannot be opened.
    bool AbrirVentana(const char* fondo);
    // Runs the main window until `segundos` have passed (at least one) or the window closes.
    void Ejecutar(int segundos);

    CGFXMainWindow& Principal() { return m_Principal; }
    CRORIridow& Fondo() { return m_Fondo; }

private:
    const char* m_pszNombre;
    bool m_bContexto = false;
    CGFXMainWindow m_Principal;
    CRORIridow m_Fondo;
    std::unique_ptr<CRORIridow> m_pFin;
};
