// CPeticionCesion: the stream of a loan request.
#include "core/peticioncesion.h"

#include "platform/lienzo/flujo.h"

void CPeticionCesion::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(m_nEquipo);
    if (m_nEquipo == 0)
        return;
    f.WriteOrThrow(m_nDuracion);
    f.WriteOrThrow(m_nFlags);
}

void CPeticionCesion::Leer(CNXInputStream& f)
{
    CPeticionCesion leida;
    f.ReadOrThrow(leida.m_nEquipo);
    if (leida.m_nEquipo != 0) {
        f.ReadOrThrow(leida.m_nDuracion);
        f.ReadOrThrow(leida.m_nFlags);
    }
    *this = leida;
}
