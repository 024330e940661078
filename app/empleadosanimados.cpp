// The staff members' picture sets of the menus and the monitor, their idle pictures and their clips.
#include "app/empleadosanimados.h"

#include <cstdio>

#include "core/contexto.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"

// Keeps the two staff picture sets and runs the same template code on both, the set, its folder
// and its clip names being passed in together. Idle pictures are loaded for all members at once,
// while a clip is read from its files when it is first asked for. Clips are then kept in the set
// until a release, after which the next request reads them again. The pointers handed out lead
// into the sets themselves, so callers must not delete them or go on playing a clip across a
// release.
const char* const kClipsEmpleadoMenu[CEmpleadosMenu::kClipsPorEmpleado] = {"habla", "sonrisa"};
// A clip number counts within its own set: "sonrisa" is clip 2 here but clip 1 in the menu set.
const char* const kClipsEmpleadoMonitor[CEmpleadosMonitor::kClipsPorEmpleado] = {"parpadeo", "habla",   "sonrisa",
                                                                                 "niega",    "asiente", "mira"};

namespace {

// Member numbers are also folder names: member 3 of the menu set reads
// "graficos\empleados\3\menu\parado.gif" and "parado_alpha.gif" beside it.
template <int kClips>
void CargarSetEmpleados(CEmpleadosAnimados<kClips>& set, const char* carpeta)
{
    for (int i = 0; i < CEmpleadosAnimados<kClips>::kNumEmpleados; ++i) {
        char ruta[96];
        std::snprintf(ruta, sizeof ruta, "graficos\\empleados\\%u\\%s\\%s.gif", static_cast<unsigned>(i), carpeta,
                      "parado");
        set.m_aParado[i].Create(ruta, 0, -1, GFXGetDepth());
        std::snprintf(ruta, sizeof ruta, "graficos\\empleados\\%u\\%s\\%s_alpha.gif", static_cast<unsigned>(i),
                      carpeta, "parado");
        set.m_aParadoAlfa[i].CreateAlpha(ruta);
    }
}

template <int kClips>
void LiberarSetEmpleados(CEmpleadosAnimados<kClips>& set, bool conImagenes)
{
    for (int i = 0; i < CEmpleadosAnimados<kClips>::kNumEmpleados; ++i) {
        if (conImagenes) {
            set.m_aParado[i].Destroy();
            set.m_aParadoAlfa[i].Destroy();
        }
        for (int c = 0; c < kClips; ++c) {
            // Member 4's clip 3 in the monitor set lies in slot 6 * 4 + 3 = 27.
            set.m_aAnimaciones[kClips * i + c].Destroy();
            set.m_aAnimacionesAlfa[kClips * i + c].Destroy();
        }
    }
}

// kClips is deduced from both the set and the name array, so passing names of the other set's
// length does not compile.
template <int kClips>
const CGFX2DAnimation* AnimacionSet(CEmpleadosAnimados<kClips>& set, const char* carpeta,
                                    const char* const (&nombres)[kClips], int empleado, int clip,
                                    const CGFX2DAnimation** alfa)
{
    // Cleared first, so every early return leaves the caller with a null mask.
    if (alfa)
        *alfa = nullptr;
    if (empleado < 0 || empleado >= CEmpleadosAnimados<kClips>::kNumEmpleados || clip < 0 || clip >= kClips)
        return nullptr;
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    // Checked on each call, so turning the option off also holds back clips that are already
    // loaded.
    if (!opciones || !opciones->GetOpcion(OPCION_EMPLEADOS_ANIMADOS))
        return nullptr;
    CGFX2DAnimation& a = set.m_aAnimaciones[kClips * empleado + clip];
    CGFX2DAnimation& m = set.m_aAnimacionesAlfa[kClips * empleado + clip];
    // The picture alone decides whether to load; the mask is read only in this branch, after its
    // picture.
    if (a.IsEmpty()) {
        char ruta[96];
        std::snprintf(ruta, sizeof ruta, "graficos\\empleados\\%u\\%s\\%s.gif", static_cast<unsigned>(empleado),
                      carpeta, nombres[clip]);
        if (!a.Create(ruta))
            return nullptr;
        std::snprintf(ruta, sizeof ruta, "graficos\\empleados\\%u\\%s\\%s_alpha.gif", static_cast<unsigned>(empleado),
                      carpeta, nombres[clip]);
        m.Create(ruta);
    }
    // A mask is handed out only when it has as many frames as the picture. With 10 picture frames
    // and 8 mask frames the clip is still returned, but `alfa` stays null.
    if (alfa && m.GetNumFrames() == a.GetNumFrames())
        *alfa = &m;
    return &a;
}

}  // namespace

CEmpleadosMenu& EmpleadosMenu()
{
    static CEmpleadosMenu set;
    return set;
}

CEmpleadosMonitor& EmpleadosMonitor()
{
    static CEmpleadosMonitor set;
    return set;
}

void CargarEmpleadosMenu() { CargarSetEmpleados(EmpleadosMenu(), "menu"); }
void CargarEmpleadosMonitor() { CargarSetEmpleados(EmpleadosMonitor(), "monitor"); }
void LiberarEmpleadosMenu(bool conImagenes) { LiberarSetEmpleados(EmpleadosMenu(), conImagenes); }
void LiberarEmpleadosMonitor(bool conImagenes) { LiberarSetEmpleados(EmpleadosMonitor(), conImagenes); }

const CGFX2DAnimation* AnimacionEmpleadoMenu(int empleado, int clip, const CGFX2DAnimation** alfa)
{
    return AnimacionSet(EmpleadosMenu(), "menu", kClipsEmpleadoMenu, empleado, clip, alfa);
}

const CGFX2DAnimation* AnimacionEmpleadoMonitor(int empleado, int clip, const CGFX2DAnimation** alfa)
{
    return AnimacionSet(EmpleadosMonitor(), "monitor", kClipsEmpleadoMonitor, empleado, clip, alfa);
}
