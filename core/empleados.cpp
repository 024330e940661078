// CEmpleados: release of the staff market.
#include "core/empleados.h"


void CEmpleados::Vaciar()
{
    for (CListaEmpleados& lista : *this) {
        for (CEmpleado& empleado : lista) {
            delete[] empleado.m_pszNombre;
            empleado.m_pszNombre = nullptr;
        }
        lista.RemoveAll();
    }
    RemoveAll();
}
