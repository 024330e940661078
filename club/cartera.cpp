// CEntradaCartera: stream and weekly step of a portfolio entry.
#include "club/cartera.h"

#include "platform/lienzo/flujo.h"

float CEntradaCartera::ActualizarSemana(const CEmpleado* /*secretario*/)
{
    // Following a player costs the secretary's time, which his wage already
    // pays; the reports on the player belong to the secretary's searches.
    return 0.0f;
}

void CEntradaCartera::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(m_nJugador);
    m_Aviso.Escribir(f);
    for (uint8_t e : m_anEstados)
        f.WriteOrThrow(e);
}

void CEntradaCartera::Leer(CNXInputStream& f)
{
    f.ReadOrThrow(m_nJugador);
    m_Aviso.LeerOrThrow(f);
    for (uint8_t& e : m_anEstados)
        f.ReadOrThrow(e);
}
