// The two program-wide sets of pictures of the nine club staff members, the menu set and the monitor
// set: each member's idle picture and its mask, loaded when a game is prepared and released when it
// is torn down.
#pragma once
#include "platform/lienzo/gfx/superficie.h"

struct CEmpleadosAnimados {
    static constexpr int kNumEmpleados = 9;
    CGFXSurface m_aParado[kNumEmpleados];      // idle picture of staff member i (display depth)
    CGFXSurface m_aParadoAlfa[kNumEmpleados];  // its mask
};

// The menu set ("graficos\empleados\<i>\menu") and the monitor set ("...\monitor").
CEmpleadosAnimados& EmpleadosMenu();
CEmpleadosAnimados& EmpleadosMonitor();

// Loads the idle pictures of every staff member of a set; a missing file leaves that picture empty
// and loading goes on with the next member.
void CargarEmpleadosMenu();
void CargarEmpleadosMonitor();
// Releases a set's animations (no screen plays any yet) and, with `conImagenes`, its idle pictures.
void LiberarEmpleadosMenu(bool conImagenes);
void LiberarEmpleadosMonitor(bool conImagenes);
