// The two program-wide sets of pictures of the nine club staff members, the menu set and the monitor
// set: each member's idle picture and its mask, loaded when a game is prepared and released when it
// is torn down, and his animations (clips of a few seconds, each a picture animation and its mask's),
// loaded when a screen first plays them and released every week.
#pragma once
#include "platform/lienzo/gfx/animacion2d.h"
#include "platform/lienzo/gfx/superficie.h"

template <int kClips>
struct CEmpleadosAnimados {
    static constexpr int kNumEmpleados = 9;
    static constexpr int kClipsPorEmpleado = kClips;
    static constexpr int kNumAnimaciones = kNumEmpleados * kClips;
    CGFXSurface m_aParado[kNumEmpleados];      // idle picture of staff member i (display depth)
    CGFXSurface m_aParadoAlfa[kNumEmpleados];  // its mask
    // Member i owns the slots kClips * i to kClips * i + kClips - 1 of both arrays.
    CGFX2DAnimation m_aAnimaciones[kNumAnimaciones];
    CGFX2DAnimation m_aAnimacionesAlfa[kNumAnimaciones];
};
// The menu set: two clips a member (a word, a smile), shown with the staff messages.
using CEmpleadosMenu = CEmpleadosAnimados<2>;
// The monitor set: six clips a member, played in the staff screen's photo boxes.
using CEmpleadosMonitor = CEmpleadosAnimados<6>;

// The menu set ("graficos\empleados\<i>\menu") and the monitor set ("...\monitor").
CEmpleadosMenu& EmpleadosMenu();
CEmpleadosMonitor& EmpleadosMonitor();

// The clips' file names in a member's folder, in slot order ("<name>.gif" and "<name>_alpha.gif").
extern const char* const kClipsEmpleadoMenu[CEmpleadosMenu::kClipsPorEmpleado];
extern const char* const kClipsEmpleadoMonitor[CEmpleadosMonitor::kClipsPorEmpleado];

// Loads the idle pictures of every staff member of a set; a missing file leaves that picture empty
// and loading goes on with the next member.
void CargarEmpleadosMenu();
void CargarEmpleadosMonitor();
// Releases a set's animations and, with `conImagenes`, its idle pictures. The objects stay and can
// be loaded again.
void LiberarEmpleadosMenu(bool conImagenes);
void LiberarEmpleadosMonitor(bool conImagenes);

// Clip `clip` of member `empleado` of a set, loaded from its files when it is not loaded yet; its
// mask through `alfa`. Null outside the set, when the animated-staff option is off, or when the
// files are missing (the member then stays still).
const CGFX2DAnimation* AnimacionEmpleadoMenu(int empleado, int clip, const CGFX2DAnimation** alfa);
const CGFX2DAnimation* AnimacionEmpleadoMonitor(int empleado, int clip, const CGFX2DAnimation** alfa);
