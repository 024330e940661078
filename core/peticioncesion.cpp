// CPeticionCesion: the stream of a loan request.
#include "core/peticioncesion.h"

#include "core/tramofijo.h"
#include "platform/lienzo/flujo.h"

void CPeticionCesion::Escribir(CNXOutputStream& f) const
{
    unsigned char bytes[4];
    CTramoContinuo tramo(f, bytes);
    Poner(tramo);
    tramo.Terminar();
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
