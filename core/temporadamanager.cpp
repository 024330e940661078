// A season of a manager's history: its competition entries and its stream.
#include "core/temporadamanager.h"

#include <algorithm>
#include <utility>

#include "core/busquedaordenada.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"

int CTemporadaManager::PosicionCompeticion(uint32_t competicion) const
{
    return PrimeroQueCumple(m_aCompeticiones.GetNum(),
                            [&](int i) { return m_aCompeticiones[i].m_nCompeticion >= competicion; });
}

const CCompeticionTemporada* CTemporadaManager::BuscarCompeticion(uint32_t competicion) const
{
    const int i = PosicionCompeticion(competicion);
    if (i < m_aCompeticiones.GetNum() && m_aCompeticiones[i].m_nCompeticion == competicion)
        return &m_aCompeticiones[i];
    return nullptr;
}

CCompeticionTemporada* CTemporadaManager::BuscarCompeticion(uint32_t competicion)
{
    return const_cast<CCompeticionTemporada*>(std::as_const(*this).BuscarCompeticion(competicion));
}

uint8_t CTemporadaManager::GetPartidosJugados(uint32_t competicion) const
{
    const CCompeticionTemporada* c = BuscarCompeticion(competicion);
    return c ? c->m_nJugados : 0;
}

uint8_t CTemporadaManager::GetNivelObjetivo(uint32_t competicion) const
{
    const CCompeticionTemporada* c = BuscarCompeticion(competicion);
    return c ? c->m_nNivelObjetivo : 0;
}

CCompeticionTemporada* CTemporadaManager::InsertarCompeticion(int indice)
{
    indice = std::clamp(indice, 0, m_aCompeticiones.GetNum());
    m_aCompeticiones.Insert(indice, CCompeticionTemporada());
    return &m_aCompeticiones[indice];
}

void CTemporadaManager::EscribirOrThrow(CNXOutputStream& f) const
{
    f.WriteOrThrow(m_nAno);
    f.WriteOrThrow(m_nEquipo);
    f.WriteOrThrow(m_nCompeticion);
    f.WriteOrThrow(m_nNivel);
    f.WriteOrThrow(m_nPosicionLiga);
    f.WriteOrThrow(static_cast<uint8_t>(m_bObjetivo ? 1 : 0));
    f.WriteOrThrow(m_nConfianzaDirectiva);
    f.WriteOrThrow(m_nConfianzaPublico);
    f.WriteOrThrow(m_nConfianzaTercera);
    f.WriteOrThrow(m_aBytes[0]);
    f.WriteOrThrow(m_aBytes[1]);
    f.WriteOrThrow(static_cast<uint32_t>(m_aCompeticiones.GetNum()));
    for (const CCompeticionTemporada& c : m_aCompeticiones) {
        f.WriteOrThrow(c.m_nCompeticion);
        f.WriteOrThrow(c.m_nParticipacion);
        f.WriteOrThrow(c.m_nJugados);
        f.WriteOrThrow(c.m_nGanados);
        f.WriteOrThrow(c.m_nEmpatados);
        f.WriteOrThrow(c.m_nGolesFavor);
        f.WriteOrThrow(c.m_nGolesContra);
        f.WriteOrThrow(c.m_nNivelObjetivo);
    }
    f.WriteOrThrow(m_fCompras);
    f.WriteOrThrow(m_fVentas);
}

void CTemporadaManager::LeerOrThrow(CNXInputStream& f)
{
    CTemporadaManager t;
    uint8_t objetivo = 0;
    f.ReadOrThrow(t.m_nAno);
    f.ReadOrThrow(t.m_nEquipo);
    f.ReadOrThrow(t.m_nCompeticion);
    f.ReadOrThrow(t.m_nNivel);
    f.ReadOrThrow(t.m_nPosicionLiga);
    f.ReadOrThrow(objetivo);
    t.m_bObjetivo = objetivo ? 1 : 0;
    f.ReadOrThrow(t.m_nConfianzaDirectiva);
    f.ReadOrThrow(t.m_nConfianzaPublico);
    f.ReadOrThrow(t.m_nConfianzaTercera);
    f.ReadOrThrow(t.m_aBytes[0]);
    f.ReadOrThrow(t.m_aBytes[1]);
    uint32_t n = 0;
    f.ReadOrThrow(n);
    // The count comes from the file: the entries must fit in what is left
    // before anything is allocated for them.
    const int64_t resto = static_cast<int64_t>(f.GetSize()) - f.GetPosition();
    if (static_cast<int64_t>(n) * CCompeticionTemporada::kBytes > resto)
        throw CNXStream::kErrorCorto;
    t.m_aCompeticiones.SetSize(static_cast<int>(n));
    for (CCompeticionTemporada& c : t.m_aCompeticiones) {
        f.ReadOrThrow(c.m_nCompeticion);
        f.ReadOrThrow(c.m_nParticipacion);
        f.ReadOrThrow(c.m_nJugados);
        f.ReadOrThrow(c.m_nGanados);
        f.ReadOrThrow(c.m_nEmpatados);
        f.ReadOrThrow(c.m_nGolesFavor);
        f.ReadOrThrow(c.m_nGolesContra);
        f.ReadOrThrow(c.m_nNivelObjetivo);
    }
    f.ReadOrThrow(t.m_fCompras);
    f.ReadOrThrow(t.m_fVentas);
    // The search relies on the order by id, whatever the file held.
    std::stable_sort(t.m_aCompeticiones.begin(), t.m_aCompeticiones.end(),
                     [](const CCompeticionTemporada& a, const CCompeticionTemporada& b) {
                         return a.m_nCompeticion < b.m_nCompeticion;
                     });
    *this = std::move(t);
}

bool CTemporadaManager::Escribir(CNXOutputStream& f) const
{
    return IntentarRegistro(f, [&] { EscribirOrThrow(f); });
}

bool CTemporadaManager::Leer(CNXInputStream& f)
{
    return IntentarRegistro(f, [&] { LeerOrThrow(f); });
}
