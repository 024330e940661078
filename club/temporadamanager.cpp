// A season of a manager's history filled from his club and the competitions
// it entered.
#include "core/temporadamanager.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "club/listamanagers.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "platform/lienzo/excepcion.h"

namespace {

// Saturates instead of wrapping: 300 is stored as 255, where a plain cast would give 44, and a
// negative count becomes 0.
uint8_t Byte(int v)
{
    return static_cast<uint8_t>(std::clamp(v, 0, 0xFF));
}

uint16_t Palabra(int v)
{
    return static_cast<uint16_t>(std::clamp(v, 0, 0xFFFF));
}

// Runs parallel to the names list below: entry i of one belongs to entry i of the other, so both
// are filled and cleared together.
std::vector<CTemporadaManager>& TemporadasAcabadas()
{
    static std::vector<CTemporadaManager> temporadas;
    return temporadas;
}

// Whose each kept season is, by the manager's name, in the same order.
std::vector<std::string>& ManagersAcabados()
{
    static std::vector<std::string> nombres;
    return nombres;
}

}  // namespace

// Takes a fresh snapshot, dropping the previous one; managers without a club get no entry. While
// it is kept, AnotarTemporada copies a club's season from here instead of reading the club live.
void AnotarTemporadasAcabadas()
{
    std::vector<CTemporadaManager>& temporadas = TemporadasAcabadas();
    temporadas.clear();
    ManagersAcabados().clear();
    if (const CListaManagers* managers = CContextoJuego::m_pListaManagers)
        for (const CManager& m : *managers)
            if (m.GetEquipo()) {
                temporadas.emplace_back();
                temporadas.back().Anotar(m);
                ManagersAcabados().emplace_back(m.m_szNombre);
            }
}

// Gives the kept season to the managers still at the club they had when it was taken. Both club
// and name must match, so a manager who has changed clubs, or a newcomer to the club, gets nothing
// here.
void AnotarTemporadasSeguidas()
{
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    if (!managers)
        return;
    const std::vector<CTemporadaManager>& temporadas = TemporadasAcabadas();
    const std::vector<std::string>& nombres = ManagersAcabados();
    for (CManager& m : *managers) {
        const CEquipo* equipo = m.GetEquipo();
        if (!equipo)
            continue;
        for (size_t i = 0; i < temporadas.size() && i < nombres.size(); ++i) {
            if (temporadas[i].m_nEquipo != equipo->m_nId || nombres[i] != m.m_szNombre)
                continue;
            // The history stores the pointer, so the copy is deleted here only when adding it
            // throws.
            auto* t = NuevoObjeto<CTemporadaManager>(temporadas[i]);
            try {
                m.m_aTemporadas.Anadir(t);
            } catch (...) {
                delete t;
                throw;
            }
            break;
        }
    }
}

// Until this runs TemporadaAcabada keeps answering with the old season. Pointers it returned are
// invalid afterwards.
void OlvidarTemporadasAcabadas()
{
    TemporadasAcabadas().clear();
    ManagersAcabados().clear();
}

// Looks up by club alone, whoever managed it; null when the club has no kept season. The pointer
// leads into the kept list, so it must not outlive the next snapshot or clearing.
const CTemporadaManager* TemporadaAcabada(uint32_t equipo)
{
    for (const CTemporadaManager& t : TemporadasAcabadas())
        if (t.m_nEquipo == equipo)
            return &t;
    return nullptr;
}

// The reset comes first, so a null competition leaves a default entry, and one the club did not
// enter leaves only the competition's id.
void CCompeticionTemporada::Anotar(CCompeticion* competicion, uint32_t equipo)
{
    *this = CCompeticionTemporada();
    if (!competicion)
        return;
    m_nCompeticion = static_cast<uint16_t>(competicion->GetId());
    if (!competicion->EsParticipante(equipo))
        return;
    // 2 marks the champion, 1 a club that merely took part.
    m_nParticipacion = competicion->GetCampeon() == equipo ? 2 : 1;
    m_nJugados = Byte(competicion->GetPartidosJugados(equipo));
    m_nGanados = Byte(competicion->GetPartidosGanados(equipo));
    m_nEmpatados = Byte(competicion->GetPartidosEmpatados(equipo));
    m_nNivelObjetivo = Byte(competicion->GetNivelObjetivo(equipo));
    m_nGolesFavor = Palabra(competicion->GetGolesFavor(equipo));
    m_nGolesContra = Palabra(competicion->GetGolesContra(equipo));
}

void CTemporadaManager::Anotar(const CManager& manager)
{
    CEquipo* equipo = manager.GetEquipo();
    if (!equipo)
        return;
    // Starts at the current year and is lowered below to the earliest first date among the club's
    // competitions: noted in June 2001 with a league begun in August 2000, the season is filed as
    // 2000.
    int ano = CContextoJuego::m_pFechaActual ? CContextoJuego::m_pFechaActual->GetYear() : 0;
    m_nEquipo = static_cast<uint16_t>(equipo->m_nId);
    m_nCompeticion = static_cast<uint16_t>(equipo->m_nCompeticion);
    m_nNivel = Byte(static_cast<int>(equipo->m_nNivel));
    m_nPosicionLiga = Byte(equipo->GetPosicionLiga());
    m_bObjetivo = equipo->m_pOficina && equipo->ObjetivoCumplido() ? 1 : 0;
    m_nConfianzaDirectiva = static_cast<uint16_t>(manager.m_nConfianzaDirectiva);
    m_nConfianzaPublico = static_cast<uint16_t>(manager.m_nConfianzaPublico);
    m_nConfianzaTercera = static_cast<uint16_t>(manager.m_nConfianzaTercera);
    m_aBytes[0] = manager.m_aBytes[0];
    m_aBytes[1] = manager.m_aBytes[1];
    m_fCompras = manager.m_fCompras;
    m_fVentas = manager.m_fVentas;
    // Emptied first so that noting into a used object does not pile up entries.
    m_aCompeticiones.RemoveAll();
    if (const CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones)
        for (CCompeticion* c : lista->m_aCompeticiones) {
            if (!c || !c->EsParticipante(equipo->m_nId))
                continue;
            // The id is cut to the 16 bits in which the entry stores it, so the position is worked
            // out on the same value.
            const int i = PosicionCompeticion(static_cast<uint32_t>(c->GetId()) & 0xFFFF);
            InsertarCompeticion(i)->Anotar(c, equipo->m_nId);
            CNXDate primera;
            c->GetPrimeraFecha(primera);
            if (primera.EsValida() && primera.GetYear() < ano)
                ano = primera.GetYear();
        }
    m_nAno = static_cast<uint16_t>(ano);
}

void CManager::AnotarTemporada()
{
    if (!GetEquipo())
        return;
    auto* t = NuevoObjeto<CTemporadaManager>();
    try {
        // At a season's change his club's season is the one just played, not the one ahead.
        if (const CTemporadaManager* acabada = TemporadaAcabada(GetEquipo()->m_nId))
            *t = *acabada;
        else
            t->Anotar(*this);
        m_aTemporadas.Anadir(t);
    } catch (...) {
        delete t;
        throw;
    }
    // The transfers' money went into the entry with the job; the next one counts its own.
    m_fCompras = 0.0f;
    // Reached only once the entry is in the history; if adding it throws, both sums survive.
    m_fVentas = 0.0f;
}

void EmpezarTemporadaManagers()
{
    if (CListaManagers* managers = CContextoJuego::m_pListaManagers)
        for (CManager& m : *managers) {
            m.m_fCompras = 0.0f;
            m.m_fVentas = 0.0f;
        }
}

void CManager::AnotarDespido()
{
    // A job that ends at a season's change (a contract run out, another club's offer taken) ends
    // after a season played out: its entry keeps the objective as the season's last day judged it.
    // Only a job ended inside a season counts it as not met.
    const CEquipo* equipo = GetEquipo();
    const bool acabada = equipo && TemporadaAcabada(equipo->m_nId);
    // The count before the call shows whether an entry was really added (none is without a club)
    // and is also its index: with 3 entries before, the new one is at 3.
    const int antes = m_aTemporadas.GetNum();
    AnotarTemporada();
    if (m_aTemporadas.GetNum() > antes && !acabada)
        m_aTemporadas[antes]->m_bObjetivo = 0;
}
