// CIncidencia: stream form of a national-team call-up.
#include "core/incidencia.h"

#include "platform/lienzo/flujo.h"

void CIncidencia::Escribir(CNXOutputStream& f) const
{
    m_Fecha.Escribir(f);
    f.WriteOrThrow(m_nIndice);
}

void CIncidencia::Leer(CNXInputStream& f)
{
    CIncidencia leida;
    leida.m_Fecha.Leer(f);
    f.ReadOrThrow(leida.m_nIndice);
    *this = leida;
}
