// The staff members' picture sets of the menus and the monitor.
#include "app/empleadosanimados.h"

#include <cstdio>

#include "platform/lienzo/gfx/ventanaprincipal.h"

namespace {

void CargarSetEmpleados(CEmpleadosAnimados& set, const char* carpeta)
{
    for (int i = 0; i < CEmpleadosAnimados::kNumEmpleados; ++i) {
        char ruta[96];
        std::snprintf(ruta, sizeof ruta, "graficos\\empleados\\%u\\%s\\%s.gif", static_cast<unsigned>(i), carpeta,
                      "parado");
        set.m_aParado[i].Create(ruta, 0, -1, GFXGetDepth());
        std::snprintf(ruta, sizeof ruta, "graficos\\empleados\\%u\\%s\\%s_alpha.gif", static_cast<unsigned>(i),
                      carpeta, "parado");
        set.m_aParadoAlfa[i].CreateAlpha(ruta);
    }
}

void LiberarSetEmpleados(CEmpleadosAnimados& set, bool conImagenes)
{
    if (!conImagenes)
        return;
    for (int i = 0; i < CEmpleadosAnimados::kNumEmpleados; ++i) {
        set.m_aParado[i].Destroy();
        set.m_aParadoAlfa[i].Destroy();
    }
}

}  // namespace

CEmpleadosAnimados& EmpleadosMenu()
{
    static CEmpleadosAnimados set;
    return set;
}

CEmpleadosAnimados& EmpleadosMonitor()
{
    static CEmpleadosAnimados set;
    return set;
}

void CargarEmpleadosMenu() { CargarSetEmpleados(EmpleadosMenu(), "menu"); }
void CargarEmpleadosMonitor() { CargarSetEmpleados(EmpleadosMonitor(), "monitor"); }
void LiberarEmpleadosMenu(bool conImagenes) { LiberarSetEmpleados(EmpleadosMenu(), conImagenes); }
void LiberarEmpleadosMonitor(bool conImagenes) { LiberarSetEmpleados(EmpleadosMonitor(), conImagenes); }
