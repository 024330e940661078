// CPeticionCesion: the stream of a loan request.
#include "core/peticioncesion.h"

#include "core/tramofijo.h"
#include "platform/lienzo/flujo.h"

// Writes the request through Poner and reads it back into a temporary in the same field order,
// which must change on both sides together.
void CPeticionCesion::Escribir(CNXOutputStream& f) const
{
    EscribirEnTramo<4>(f, [this](auto& tramo) { Poner(tramo); });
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
