// A job offer's stream form.
#include "core/ofertatrabajo.h"

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "platform/lienzo/flujo.h"

// Builds a job offer and streams it, the club going out as its id and coming back through the team
// table. Reading fills locals first and assigns the fields once the club is found, so a throw
// leaves the offer as it was.
COfertaTrabajo COfertaTrabajo::Nueva(CEquipo* equipo, uint32_t estado)
{
    COfertaTrabajo oferta;
    oferta.m_pEquipo = equipo;
    oferta.m_nEstado = estado;
    oferta.m_nDias = 7 + Azar(14);
    if (CContextoJuego::m_pFechaActual)
        oferta.m_Fecha = *CContextoJuego::m_pFechaActual;
    return oferta;
}

void COfertaTrabajo::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(m_pEquipo ? m_pEquipo->m_nId : 0u);
    f.WriteOrThrow(static_cast<uint8_t>(m_nEstado));
    f.WriteOrThrow(static_cast<uint8_t>(m_nDias));
    m_Fecha.Escribir(f);
}

void COfertaTrabajo::Leer(CNXInputStream& f)
{
    uint32_t equipo = 0;
    uint8_t estado = 0;
    uint8_t dias = 0;
    CNXDate fecha;
    f.ReadOrThrow(equipo);
    f.ReadOrThrow(estado);
    f.ReadOrThrow(dias);
    fecha.Leer(f);
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CEquipo* club = equipos && equipo <= 0xFFFF ? equipos->GetEquipo(equipo) : nullptr;
    if (!club)
        throw CNXStream::kErrorCorto;
    m_pEquipo = club;
    m_nEstado = estado;
    m_nDias = dias;
    m_Fecha = fecha;
    // The reason is not in the stream, and one left from an earlier answer would not belong to the
    // state just read.
    m_nMotivo = kSinMotivo;
}
