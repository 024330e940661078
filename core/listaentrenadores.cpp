// CListaEntrenadores: release of the coach table.
#include "core/listaentrenadores.h"


void CListaEntrenadores::Liberar()
{
    for (CEntrenador& entrenador : m_aEntrenadores) {
        delete[] entrenador.m_pszNombre;
        entrenador.m_pszNombre = nullptr;
    }
    m_aEntrenadores.RemoveAll();
    m_aMercado.RemoveAll();
    for (CEntrenador* creado : m_aCreados) {
        if (creado)
            delete[] creado->m_pszNombre;
        delete creado;
    }
    m_aCreados.RemoveAll();
}
