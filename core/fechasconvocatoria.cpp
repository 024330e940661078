// CFechasConvocatoria: release of the call-up dates.
#include "core/fechasconvocatoria.h"

void CFechasConvocatoria::Liberar()
{
    while (m_pPrimera) {
        CFechaConvocatoria* siguiente = m_pPrimera->m_pSiguiente;
        delete m_pPrimera;
        m_pPrimera = siguiente;
    }
    if (m_ppszNombres) {
        for (int i = 0; i < m_nNumNombres; ++i)
            delete[] m_ppszNombres[i];
        delete[] m_ppszNombres;
        m_ppszNombres = nullptr;
    }
    m_nNumNombres = 0;
    m_nNumFechas = 0;
    m_pActual = nullptr;
}
