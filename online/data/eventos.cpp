// The match-carrying server events: their bodies, with the match record streamed in the form of the class being transferred.
#include "online/data/eventos.h"

namespace {

// Streams the match record with `clase` as the thread's current online class,
// putting the previous one back; false when the record's stream failed.
template <class F>
bool ConClaseEventos(FabricaVTDA clase, F paso)
{
    const FabricaVTDA anterior = GetClaseOnlineActual();
    SetClaseOnlineActual(clase);
    bool ok = true;
    try {
        paso();
    } catch (int) {
        ok = false;
    }
    SetClaseOnlineActual(anterior);
    return ok;
}

}  // namespace

bool CVTDADateReady::EscribirDatos(CNXOutputStream& f)
{
    f.WriteDWord(m_nCompeticion);
    EscribirFechaVTDA(f, m_FechaSegunda);
    EscribirFechaVTDA(f, m_Fecha);
    f.WriteWord(m_nEquipo);
    if (!ConClaseEventos(GetFabrica(), [&] { m_Partido.Guardar(f); }))
        return false;
    f.WriteDWord(m_nValorA);
    EscribirBanderaVTDA(f, m_bBandera);
    f.WriteDWord(m_nValorB);
    f.WriteDWord(m_nSemana);
    return true;
}

bool CVTDADateReady::LeerDatos(CNXInputStream& f)
{
    f.Read(m_nCompeticion);
    LeerFechaVTDA(f, m_FechaSegunda);
    LeerFechaVTDA(f, m_Fecha);
    f.Read(m_nEquipo);
    if (f.HasError() || !ConClaseEventos(GetFabrica(), [&] { m_Partido.Cargar(f); }))
        return false;
    f.Read(m_nValorA);
    LeerBanderaVTDA(f, m_bBandera);
    f.Read(m_nValorB);
    f.Read(m_nSemana);
    return !f.HasError();
}

bool CVTDAJugarPartePartido::EscribirDatos(CNXOutputStream& f)
{
    f.WriteDWord(m_nCompeticion);
    if (!ConClaseEventos(GetFabrica(), [&] { m_Partido.Guardar(f); }))
        return false;
    f.WriteByte(m_nParte);
    EscribirFechaVTDA(f, m_Fecha);
    f.WriteWord(m_nEquipo);
    f.WriteDWord(m_nValor);
    return true;
}

bool CVTDAJugarPartePartido::LeerDatos(CNXInputStream& f)
{
    f.Read(m_nCompeticion);
    if (f.HasError() || !ConClaseEventos(GetFabrica(), [&] { m_Partido.Cargar(f); }))
        return false;
    f.Read(m_nParte);
    LeerFechaVTDA(f, m_Fecha);
    f.Read(m_nEquipo);
    f.Read(m_nValor);
    return !f.HasError();
}
