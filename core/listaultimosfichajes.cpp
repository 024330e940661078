// CListaUltimosFichajes: filling an entry, the sort keys, the weekly step and the filter.
#include "core/listaultimosfichajes.h"

#include <cstring>

#include "core/busquedaordenada.h"
#include "core/contextopasos.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "platform/win/cadenas.h"

namespace {

// Orders recent transfers by a key and a direction held per thread; the comparisons read both, so
// SetClaveFichajes must be called before sorting by another column. Anadir copies a transfer's
// facts into an entry, with the teams as ids and their competition values as they are at that
// moment. PasoSemanal switches to the date key, sorts and drops the expired front, while
// FiltrarEquipo selects by the value that ClaveCompeticion packs.
thread_local int s_nClave = CLAVE_FICHAJE_FECHA;
thread_local bool s_bInversa = false;

// Competition id x 65,536 + the team's group in it (0 outside its entrants).
uint32_t ClaveCompeticion(const CEquipo* equipo)
{
    if (!equipo)
        return 0;
    CCompeticion* c = BuscarCompeticionPorId(equipo->m_nCompeticion);
    const uint32_t grupo = c && TieneParticipante(c, equipo->m_nId) ? static_cast<uint32_t>(GrupoDeEquipo(c, equipo->m_nId)) : 0;
    // Competition 3, group 2 gives 3 x 65,536 + 2 = 196,610.
    return (equipo->m_nCompeticion << 16) + grupo;
}

const char* NombreCorto(uint32_t id)
{
    const CEquipo* e = EquipoPorId(id);
    // An id that finds no team compares as empty text, ahead of any other name.
    return e ? e->GetNombreCorto() : "";
}

int CompararTextos(const char* a, const char* b)
{
    return std::strcmp(a, b);  // byte by byte, as the list shows them
}

// <0 when a goes first by the key, 0 when equal, >0 after (without the reverse flag).
int Orden(const CFichajeReciente& a, const CFichajeReciente& b, int clave)
{
    switch (clave) {
    case CLAVE_FICHAJE_NOMBRE:
        return CompararTextos(a.m_szNombre, b.m_szNombre);
    case CLAVE_FICHAJE_EQUIPO_NUEVO:
        return CompararTextos(NombreCorto(a.m_nEquipoNuevo), NombreCorto(b.m_nEquipoNuevo));
    case CLAVE_FICHAJE_EQUIPO_ANTERIOR:
        return CompararTextos(NombreCorto(a.m_nEquipoAnterior), NombreCorto(b.m_nEquipoAnterior));
    case CLAVE_FICHAJE_FECHA:
        return a.m_Fecha < b.m_Fecha ? -1 : (b.m_Fecha < a.m_Fecha ? 1 : 0);
    case CLAVE_FICHAJE_MEDIA:
        // Operands swapped to put the highest first: for a = 80 and b = 75 the result is -5, so a
        // goes first. The bytes widen to int, so the subtraction cannot wrap.
        return b.m_nMedia - a.m_nMedia;
    case CLAVE_FICHAJE_POSICION:
        return a.m_nPosicion - b.m_nPosicion;
    case CLAVE_FICHAJE_DEMARCACION:
        return a.m_nDemarcacion - b.m_nDemarcacion;
    case CLAVE_FICHAJE_IMPORTE:
        return a.m_fImporte > b.m_fImporte ? -1 : (a.m_fImporte < b.m_fImporte ? 1 : 0);
    default:
        return a.m_nAnos - b.m_nAnos;
    }
}

}  // namespace

void SetClaveFichajes(int clave, bool inversa)
{
    s_nClave = clave;
    s_bInversa = inversa;
}

int GetClaveFichajes()
{
    return s_nClave;
}

bool GetClaveFichajesInversa()
{
    return s_bInversa;
}

bool CompararFichajes(const CFichajeReciente& a, const CFichajeReciente& b)
{
    const bool antes = Orden(a, b, s_nClave) < 0;
    return s_bInversa ? !antes : antes;
}

bool DistintosFichajes(const CFichajeReciente& a, const CFichajeReciente& b)
{
    return Orden(a, b, s_nClave) != 0;
}

void CListaUltimosFichajes::Anadir(const CJugador& jugador, const CEquipo* nuevo, const CEquipo* anterior,
                                   float importe, int anos)
{
    CFichajeReciente e;
    // The length passed includes the terminator: at most 31 characters are copied and a longer
    // name is cut.
    lstrcpynA(e.m_szNombre, jugador.GetNombre(), kMaxNombre + 1);
    e.m_nEquipoNuevo = static_cast<uint16_t>(nuevo ? nuevo->m_nId : 0);
    e.m_nEquipoAnterior = static_cast<uint16_t>(anterior ? anterior->m_nId : 0);
    e.m_Fecha = FechaHoy();
    e.m_fImporte = importe;
    e.m_nMedia = static_cast<uint8_t>(jugador.MediaBasicas());
    e.m_nPosicion = jugador.m_aPosiciones[0];
    e.m_nDemarcacion = jugador.m_nDemarcacion;
    e.m_nAnos = static_cast<uint8_t>(anos);
    e.m_nCompeticionNueva = ClaveCompeticion(nuevo);
    e.m_nCompeticionAnterior = ClaveCompeticion(anterior);
    // Qualified, because this class's own Anadir hides the list's.
    CLista<CFichajeReciente>::Anadir(e);
}

void CListaUltimosFichajes::PasoSemanal()
{
    // The date, oldest first, stays the key in force: the latest-transfers screen opens in it.
    SetClaveFichajes(CLAVE_FICHAJE_FECHA, false);
    for (int i = 1; i < GetNum(); ++i) {
        // With the reverse flag off, equal dates do not count as before, so entries of the same
        // day keep their order.
        if (!CompararFichajes((*this)[i], (*this)[i - 1]))
            continue;
        // A copy, since the shift overwrites place i. With days 1, 3, 5, 2 the last one finds
        // place 1, 3 and 5 move up, and the result is 1, 2, 3, 5.
        const CFichajeReciente mover = (*this)[i];
        // Its place among the first i - 1 (the one just before it is known to come after it).
        const int bajo = PrimeroQueCumple(i - 1, [&](int k) { return CompararFichajes(mover, (*this)[k]); });
        for (int k = i; k > bajo; --k)
            (*this)[k] = (*this)[k - 1];
        (*this)[bajo] = mover;
    }
    CNXDate limite = FechaHoy();
    limite.SumarMeses(-kMesesVigencia);
    // Relies on the sort having put the oldest in front; an entry dated exactly on the limit
    // stays.
    while (GetNum() > 0 && (*this)[0].m_Fecha < limite)
        RemoveAt(0);
}

void CListaUltimosFichajes::FiltrarEquipo(uint32_t clave, CLista<CFichajeReciente>& salida) const
{
    // Emptied first, so `salida` must not be this same list. An entry matching on both sides is
    // copied once.
    salida.RemoveAll();
    for (const CFichajeReciente& e : *this)
        if (e.m_nCompeticionNueva == clave || e.m_nCompeticionAnterior == clave)
            salida.Anadir(e);
}
