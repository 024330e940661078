// A season of a manager's history: its competition entries and its stream.
#include "core/temporadamanager.h"

#include <algorithm>
#include <utility>

#include "core/busquedaordenada.h"
#include "core/enlacecompeticiones.h"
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

uint32_t CTemporadaManager::PuestoLiga(CCompeticion* competicion) const
{
    // The place is the club's league position, kept in every entry; the standing band of each
    // competition is no place (a mid-table season read 3rd, the band plus one).
    const CCompeticionTemporada* propia = BuscarCompeticion(m_nCompeticion);
    if (!propia || propia->m_nJugados == 0 || m_nPosicionLiga >= 254)
        return 0;
    if (!EsLigaCompeticion(competicion))
        return 0;
    return static_cast<uint32_t>(m_nPosicionLiga) + 1;
}

CCompeticionTemporada* CTemporadaManager::InsertarCompeticion(int indice)
{
    indice = std::clamp(indice, 0, m_aCompeticiones.GetNum());
    m_aCompeticiones.Insert(indice, CCompeticionTemporada());
    return &m_aCompeticiones[indice];
}

namespace {

// A season's fields, for its save and its load. The entries' count is held against the bytes left
// on the load's side before anything is allocated for them.
template <class Paso, class Temporada>
void CamposTemporadaManager(Paso paso, Temporada& t)
{
    paso.Campo(t.m_nAno);
    paso.Campo(t.m_nEquipo);
    paso.Campo(t.m_nCompeticion);
    paso.Campo(t.m_nNivel);
    paso.Campo(t.m_nPosicionLiga);
    paso.Bandera(t.m_bObjetivo);
    paso.Campo(t.m_nConfianzaDirectiva);
    paso.Campo(t.m_nConfianzaPublico);
    paso.Campo(t.m_nConfianzaTercera);
    paso.Campo(t.m_aBytes);
    uint32_t n = static_cast<uint32_t>(t.m_aCompeticiones.GetNum());
    paso.Campo(n);
    if constexpr (Paso::kLee) {
        const int64_t resto = static_cast<int64_t>(paso.Flujo().GetSize()) - paso.Flujo().GetPosition();
        if (static_cast<int64_t>(n) * CCompeticionTemporada::kBytes > resto)
            throw CNXStream::kErrorCorto;
        t.m_aCompeticiones.SetSize(static_cast<int>(n));
    }
    for (auto& c : t.m_aCompeticiones) {
        paso.Campo(c.m_nCompeticion);
        paso.Campo(c.m_nParticipacion);
        paso.Campo(c.m_nJugados);
        paso.Campo(c.m_nGanados);
        paso.Campo(c.m_nEmpatados);
        paso.Campo(c.m_nGolesFavor);
        paso.Campo(c.m_nGolesContra);
        paso.Campo(c.m_nNivelObjetivo);
    }
    paso.Campo(t.m_fCompras);
    paso.Campo(t.m_fVentas);
}

}  // namespace

void CTemporadaManager::EscribirOrThrow(CNXOutputStream& f) const
{
    CEscrituraCampos paso(f);
    CamposTemporadaManager(paso, *this);
}

void CTemporadaManager::LeerOrThrow(CNXInputStream& f)
{
    CTemporadaManager t;
    CLecturaCampos paso(f);
    CamposTemporadaManager(paso, t);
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
