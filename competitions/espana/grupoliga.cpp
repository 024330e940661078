// One group of a Spanish division in groups: counts for odd groups, the calendar with a resting
// club, and the answers a group gives as a member of its division.
#include "competitions/espana/grupoliga.h"

#include <cstdio>

#include "competitions/calendario.h"
#include "competitions/entorno.h"
#include "competitions/miembroscomunes.h"
#include "core/partido.h"
#include "texts/tx_comp.h"

CGrupoLigaEsp::CGrupoLigaEsp(const int32_t& id, const CNXDate* fechas, int numFechas, int ultimaJornadaLiga)
    : CLigaCalendario(id, fechas, numFechas), m_nUltimaJornadaLiga(ultimaJornadaLiga)
{
}

// With 5 clubs the group counts as 6: 10 matchdays of 2 matches each, 20 in all, one club resting
// each time.
void CGrupoLigaEsp::AjustarGrupo(uint16_t n)
{
    // Compared before the count is overwritten; afterwards a change could no longer be seen.
    const bool cambia = n != m_nNumEquipos || !m_bDatos;
    m_nNumEquipos = n;
    // An odd group plays as one of n + 1 clubs in which the extra club's matches are left out.
    const uint16_t par = static_cast<uint16_t>(n + (n & 1));
    m_nNumJornadas = ::NumJornadas(par);
    m_nPorJornada = static_cast<uint16_t>(n / 2);
    m_anPorVuelta[0] = m_anPorVuelta[1] = NumPartidosVuelta(n);
    if (cambia)
        PrepararTemporada(false);
}

bool CGrupoLigaEsp::PonerEquiposGrupo(uint16_t n, const uint16_t* ids)
{
    if (n == 0 || n > kMaxEquipos || !ids)
        return false;
    CLista<CNXDate> fechas;
    fechas.Copiar(m_aFechas);
    // Taken before AjustarGrupo changes the count. A group of the same size keeps its matchday
    // dates, while another size takes those of the new season data.
    const bool mismas = n == m_nNumEquipos && m_bDatos;
    AjustarGrupo(n);
    if (mismas)
        m_aFechas.Copiar(fechas);
    for (int i = 0; i < n; ++i)
        m_aEquipos[i] = m_aOrden[i] = ids[i];
    // The ids were written straight into the list, so the change has to be announced.
    TocarEquipos();
    MiembrosComunes::SortearDesempates(m_aDesempate.GetDatos(), n);
    m_bEquiposPuestos = true;
    return true;
}

bool CGrupoLigaEsp::GenerarCalendarioGrupo()
{
    if (!m_bEquiposPuestos || !m_bDatos || m_nNumEquipos < 2)
        return false;
    // An even group needs no resting club and uses the inherited generator.
    if (!(m_nNumEquipos & 1))
        return GenerarCalendarioInicial();
    for (int i = 0; i < m_nNumEquipos; ++i)
        m_aOrden[i] = m_aEquipos[i];
    const uint16_t par = static_cast<uint16_t>(m_nNumEquipos + 1);
    const int porJornada = par / 2;
    CLista<uint16_t> parejas(par);
    for (int i = 0; i < m_nNumEquipos; ++i)
        parejas[i] = m_aEquipos[i];
    // The rest partner takes the last place, which pairs it with the group's last club on the
    // first matchday.
    parejas[par - 1] = kEquipoDescanso;
    // The full calendar of n + 1 clubs is built apart and then thinned out: for 5 clubs, 30
    // generated matches leave 20.
    CArrayPartidos todos(m_nNumJornadas * porJornada);
    // These pointers lead into the temporary array, one per matchday, so it must not be resized
    // while they are in use.
    CLista<CPartido*> jornadas(m_nNumJornadas);
    for (int j = 0; j < m_nNumJornadas; ++j)
        jornadas[j] = &todos[j * porJornada];
    if (!GenerarCalendario(par, parejas.GetDatos(), jornadas.GetDatos(), nullptr, false))
        return false;
    // Each matchday keeps its matches in generated order without the resting club's.
    for (int j = 0; j < m_nNumJornadas; ++j) {
        // Counts the matches kept in this matchday; the limit on it stops a matchday from running
        // into the records of the next.
        int k = 0;
        for (int i = 0; i < porJornada; ++i) {
            const CPartido& g = todos[j * porJornada + i];
            if (g.m_nLocal == kEquipoDescanso || g.m_nVisitante == kEquipoDescanso || k >= m_nPorJornada)
                continue;
            CPartido& p = m_aPartidos[j * m_nPorJornada + k++];
            p = CPartido();
            p.m_nLocal = g.m_nLocal;
            p.m_nVisitante = g.m_nVisitante;
            p.m_nEstadio = g.m_nEstadio;
            p.m_bJugado = 0;
        }
    }
    CalendarioHechoDeEquipos(true);
    return true;
}

void CGrupoLigaEsp::PonerFechas(const CNXDate* fechas, int n)
{
    // Matchdays beyond the given dates are cleared rather than left with old ones, and a null list
    // clears them all.
    for (int j = 0; j < m_aFechas.GetNum(); ++j) {
        if (j < n && fechas)
            m_aFechas[j] = fechas[j];
        else
            m_aFechas[j].Clear();
    }
}

int32_t CGrupoLigaEsp::ValorProgramacion(int jornada) const
{
    // With 38 matchdays and a last index of 37, matchdays 0 to 24 give 75 (76 / 3 = 25), 25 to 36
    // give 85 and 37 gives 95.
    if (jornada < (2 * m_nNumJornadas) / 3)
        return 75;
    if (jornada < m_nUltimaJornadaLiga)
        return 85;
    return 95;
}

// ---- Answers as a member ----

bool CGrupoLigaEsp::CambioTemporada(int32_t, bool, void** ppTraspaso)
{
    // The group hands nothing over to a second pass, so the caller's pointer is emptied.
    if (ppTraspaso)
        *ppTraspaso = nullptr;
    return false;
}

// The match pointer is written only on success. A caption that does not fit makes the answer false
// even though the match was found; a null text or a zero size skips the caption.
bool CGrupoLigaEsp::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    const int k = JornadaDeFecha(fecha);
    if (k < 0 || !equipo)
        return false;
    for (int i = 0; i < m_nPorJornada; ++i) {
        CPartido* p = Partido(k, i);
        if (!p || (p->m_nLocal != equipo && p->m_nVisitante != equipo))
            continue;
        if (texto && tam > 0) {
            char caption[64];
            std::snprintf(caption, sizeof caption, "%s %u", tx_comp::TX_INTERVALO, static_cast<unsigned>(k + 1));
            if (!CopiarNombre(caption, texto, tam))
                return false;
        }
        pPartido = p;
        return true;
    }
    return false;
}

bool CGrupoLigaEsp::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    const int k = JornadaDeFecha(fecha);
    if (k < 0)
        return false;
    for (int i = 0; i < m_nPorJornada; ++i) {
        const CPartido* p = Partido(k, i);
        if (p && (equipos.Contiene(p->m_nLocal) || equipos.Contiene(p->m_nVisitante)))
            return true;
    }
    return false;
}

bool CGrupoLigaEsp::LeerActualizacion()
{
    // A group reads no update of its own.
    return false;
}

uint16_t CGrupoLigaEsp::GetCampeon()
{
    // The leader is element 0 of the order, so one club is enough. Nothing here asks whether the
    // group has finished.
    if (!m_bDatos || m_nNumEquipos < 1)
        return 0;
    CLista<uint16_t> orden(m_nNumEquipos);
    ClasificacionFinal(orden.GetDatos());
    return orden[0];
}

uint16_t CGrupoLigaEsp::GetSubcampeon()
{
    // Element 1 is read below, hence at least two clubs.
    if (!m_bDatos || m_nNumEquipos < 2)
        return 0;
    CLista<uint16_t> orden(m_nNumEquipos);
    ClasificacionFinal(orden.GetDatos());
    return orden[1];
}

CNXDate& CGrupoLigaEsp::GetUltimaFecha(CNXDate& fecha)
{
    // Fills the caller's own date and returns a reference to it.
    fecha = FechaJornada(m_nNumJornadas - 1);
    return fecha;
}

bool CGrupoLigaEsp::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    return Jornada(fecha, bSoloPreparar);
}

const char* CGrupoLigaEsp::GetTextoNivel(int)
{
    return nullptr;
}

void CGrupoLigaEsp::AlAmonestar(CJugador*) {}
void CGrupoLigaEsp::AlExpulsar(CJugador*) {}
void CGrupoLigaEsp::AlLesionar(CJugador*) {}
