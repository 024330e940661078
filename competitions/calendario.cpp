// Double round-robin calendars, random pairings of cup rounds and the choice of neutral grounds.
#include "competitions/calendario.h"

#include <utility>

#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "core/partido.h"

uint16_t NumPartidosVuelta(uint16_t n)
{
    return static_cast<uint16_t>(n * (n - 1) / 2);
}

uint16_t PartidosPorJornada(uint16_t n)
{
    return static_cast<uint16_t>(n / 2);
}

uint16_t NumJornadas(uint16_t n)
{
    const uint16_t porJornada = PartidosPorJornada(n);
    if (porJornada == 0)
        return 0;
    return static_cast<uint16_t>(2 * NumPartidosVuelta(n) / porJornada);
}

namespace {
// Makes a record a fresh fixture: the two teams, unplayed, at the home team's stadium.
void PonerPartido(CPartido& p, uint16_t local, uint16_t visitante)
{
    p.m_nLocal = local;
    p.m_nVisitante = visitante;
    p.m_bJugado = 0;
    p.m_nEstadio = Entorno::EstadioDeEquipo(local);
}
}  // namespace

bool GenerarCalendario(uint16_t n, const uint16_t* parejas, CPartido* const* jornadas, const CPartido* plantilla,
                       bool soloPrimeraVuelta)
{
    if (!parejas || !jornadas)
        return false;
    // The rotation pairs every team once a round only for an even count; an odd count would leave
    // a team out of every round and its arrays are not sized for it.
    if (n < 2 || n % 2 != 0)
        return false;
    const int m = n / 2;
    const int J = NumJornadas(n);
    const int mitad = J / 2;
    for (int r = 0; r < J; ++r)
        if (!jornadas[r])
            return false;

    // First half, derived round by round from the round before it (before any exchange of sides).
    CPartido* r0 = jornadas[0];
    for (int j = 0; j < m; ++j) {
        if (plantilla) {
            r0[j].m_nLocal = plantilla[j].m_nLocal;
            r0[j].m_nVisitante = plantilla[j].m_nVisitante;
        } else {
            r0[j].m_nLocal = parejas[2 * j];
            r0[j].m_nVisitante = parejas[2 * j + 1];
        }
    }
    for (int r = 1; r < mitad; ++r) {
        const CPartido* prev = jornadas[r - 1];
        CPartido* cur = jornadas[r];
        if (r % 2 == 1) {
            for (int j = 0; j < m; ++j) {
                cur[j].m_nLocal = prev[j].m_nVisitante;
                cur[j].m_nVisitante = prev[j == 0 ? m - 1 : j - 1].m_nLocal;
            }
        } else {
            // With m = 1 the first and the last match are the same one; the last rule wins, as in
            // any other round where it is written after the first.
            cur[0].m_nLocal = prev[0].m_nLocal;
            for (int j = 1; j < m - 1; ++j)
                cur[j].m_nLocal = prev[j].m_nVisitante;
            cur[m - 1].m_nLocal = prev[0].m_nVisitante;
            for (int j = 0; j < m - 1; ++j)
                cur[j].m_nVisitante = prev[j + 1].m_nLocal;
            cur[m - 1].m_nVisitante = prev[m - 1].m_nVisitante;
        }
    }
    // Two exchanges of sides balance the home and away matches of the first half.
    if (J >= 4) {
        CPartido& p = jornadas[mitad - 2][0];
        std::swap(p.m_nLocal, p.m_nVisitante);
    }
    if (J >= 2) {
        CPartido& p = jornadas[mitad - 1][m - 1];
        std::swap(p.m_nLocal, p.m_nVisitante);
    }
    for (int r = 0; r < mitad; ++r)
        for (int j = 0; j < m; ++j)
            PonerPartido(jornadas[r][j], jornadas[r][j].m_nLocal, jornadas[r][j].m_nVisitante);
    if (soloPrimeraVuelta)
        return true;
    // Second half: the first half again with the sides exchanged.
    for (int r = 0; r < mitad; ++r)
        for (int j = 0; j < m; ++j)
            PonerPartido(jornadas[mitad + r][j], jornadas[r][j].m_nVisitante, jornadas[r][j].m_nLocal);
    return true;
}

namespace {
// Whether the ids hold at least n distinct non-zero values, which a draw of n needs to finish.
bool HaySuficientesIds(int n, const uint16_t* ids)
{
    int distintos = 0;
    for (int i = 0; i < n; ++i) {
        if (ids[i] == 0)
            continue;
        bool repetido = false;
        for (int k = 0; k < i && !repetido; ++k)
            repetido = ids[k] == ids[i];
        if (!repetido)
            ++distintos;
    }
    return distintos == n;
}

// The draw proper: n/2 first legs, each side drawn at random from the ids not yet drawn.
void Sortear(int n, const uint16_t* ids, CPartido* partidos)
{
    const int m = n / 2;
    for (int j = 0; j < m; ++j) {
        partidos[j].m_nLocal = 0;
        partidos[j].m_nVisitante = 0;
    }
    for (int j = 0; j < m; ++j) {
        CPartido& p = partidos[j];
        p.m_bJugado = 0;
        while (p.m_nLocal == 0 || p.m_nVisitante == 0) {
            const bool visitante = (Entorno::Rand() & 1) != 0;
            uint16_t& lado = visitante ? p.m_nVisitante : p.m_nLocal;
            if (lado != 0)
                continue;
            const uint16_t id = ids[static_cast<int64_t>(n) * Entorno::Rand() / 32768];
            if (id == 0)
                continue;
            bool yaSorteado = false;
            for (int k = 0; k <= j && !yaSorteado; ++k)
                yaSorteado = partidos[k].m_nLocal == id || partidos[k].m_nVisitante == id;
            if (!yaSorteado)
                lado = id;
        }
    }
}
}  // namespace

bool SortearEmparejamientos(int n, const uint16_t* ids, CPartido* partidos, bool soloIda)
{
    if (n <= 0 || n % 2 != 0 || !ids || !partidos || !HaySuficientesIds(n, ids))
        return false;
    Sortear(n, ids, partidos);
    const int m = n / 2;
    for (int j = 0; j < m; ++j) {
        CPartido& ida = partidos[j];
        PonerPartido(ida, ida.m_nLocal, ida.m_nVisitante);
        if (!soloIda)
            PonerPartido(partidos[m + j], ida.m_nVisitante, ida.m_nLocal);
    }
    return true;
}

bool SortearEmparejamientosIda(int n, const uint16_t* ids, CPartido* partidos)
{
    return SortearEmparejamientos(n, ids, partidos, true);
}

bool SortearEmparejamientosIdaVuelta(int n, const uint16_t* ids, CPartido* ida, CPartido* vuelta)
{
    if (n <= 0 || n % 2 != 0 || !ids || !ida || !vuelta || !HaySuficientesIds(n, ids))
        return false;
    Sortear(n, ids, ida);
    for (int j = 0; j < n / 2; ++j) {
        PonerPartido(ida[j], ida[j].m_nLocal, ida[j].m_nVisitante);
        PonerPartido(vuelta[j], ida[j].m_nVisitante, ida[j].m_nLocal);
    }
    return true;
}

uint16_t ElegirEstadioNeutral(CCompeticion* pCompeticion, int32_t minimo, const CLista<uint16_t>& excluidos)
{
    constexpr uint16_t kEstadioSinCompeticion = 421;
    constexpr int kRechazosPermitidos = 1000;
    if (!pCompeticion)
        return kEstadioSinCompeticion;
    const int entrantes = pCompeticion->GetNumEquipos();
    // The draw below ends only when some entrant has a stadium outside the excluded list: look
    // for one first, so that a competition without one answers "none" instead of drawing forever.
    bool hayCandidato = false;
    for (int i = 0; i < entrantes && !hayCandidato; ++i) {
        const uint16_t equipo = pCompeticion->GetEquipo(i);
        hayCandidato = Entorno::ExisteEquipo(equipo) && excluidos.Buscar(Entorno::EstadioDeEquipo(equipo)) < 0;
    }
    if (!hayCandidato)
        return 0;
    int rechazos = 0;
    for (;;) {
        const int i = static_cast<int>((static_cast<int64_t>(entrantes) * Entorno::Rand()) >> 15);
        const uint16_t equipo = pCompeticion->GetEquipo(i);
        if (!Entorno::ExisteEquipo(equipo))
            continue;
        if (Entorno::AforoUtilEquipo(equipo) <= minimo && rechazos < kRechazosPermitidos) {
            ++rechazos;
            continue;
        }
        const uint16_t estadio = Entorno::EstadioDeEquipo(equipo);
        if (excluidos.Buscar(estadio) < 0)
            return estadio;
    }
}

uint16_t ElegirEstadioNeutralPartido(CCompeticion* pCompeticion, int32_t minimo, const CPartido& partido)
{
    CLista<uint16_t> excluidos;
    excluidos.Anadir(Entorno::EstadioDeEquipo(partido.m_nLocal));
    excluidos.Anadir(Entorno::EstadioDeEquipo(partido.m_nVisitante));
    return ElegirEstadioNeutral(pCompeticion, minimo, excluidos);
}

namespace {
bool AfiliadoAEntrante(uint32_t equipo, CCompeticion* pLiga)
{
    if (!pLiga)
        return false;
    const int n = pLiga->GetNumEquipos();
    for (int i = 0; i < n; ++i)
        if (Entorno::SonAfiliados(equipo, pLiga->GetEquipo(i)))
            return true;
    return false;
}
}  // namespace

bool EsFilialDeEquipoSuperior(uint32_t equipo)
{
    CListaCompeticiones* pLista = Entorno::Competiciones();
    if (!pLista)
        return false;
    CCompeticion* pLiga1 = pLista->Buscar(IdComp::kLiga1);
    CCompeticion* pLiga2 = pLista->Buscar(IdComp::kLiga2);
    CCompeticion* pLiga2B = pLista->Buscar(IdComp::kLiga2B);
    if (pLiga2 && pLiga2->EsParticipante(equipo))
        return AfiliadoAEntrante(equipo, pLiga1);
    if (pLiga2B && pLiga2B->EsParticipante(equipo))
        return AfiliadoAEntrante(equipo, pLiga1) || AfiliadoAEntrante(equipo, pLiga2);
    return false;
}
