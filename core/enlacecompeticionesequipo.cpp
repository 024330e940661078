// The team steps' further questions to the competitions, through the installed operations.
#include "core/enlacecompeticionesequipo.h"

// Answers questions about a competition by passing them to operations held in one shared set of
// function pointers. Each query tests its competition, where it takes one, and then the pointer it
// needs, and calls through it only when both are there; otherwise it returns a fixed neutral
// value. The set is a function-local static, created on the first call and the same for every
// caller, and its pointers are read anew at each question, so a newly installed operation takes
// effect at once.
CEnlaceCompeticionesEquipo& EnlaceCompeticionesEquipo()
{
    static CEnlaceCompeticionesEquipo s_enlace;
    return s_enlace;
}

namespace {
// Gives the queries below a const view, so they can call the operations but not replace them.
const CEnlaceCompeticionesEquipo& EnlaceConsultasEquipo()
{
    return EnlaceCompeticionesEquipo();
}
// Stands for "no limit" as a large number, 65535, so callers can compare a count with it without a
// special case.
constexpr int kSinLimite = 0xFFFF;
}  // namespace

int LimiteExtranjerosAlineacion(CCompeticion* c)
{
    return c && EnlaceConsultasEquipo().m_pLimiteAlineacion ? EnlaceConsultasEquipo().m_pLimiteAlineacion(c) : kSinLimite;
}

int LimiteExtranjerosPlantilla(CCompeticion* c)
{
    return c && EnlaceConsultasEquipo().m_pLimitePlantilla ? EnlaceConsultasEquipo().m_pLimitePlantilla(c) : kSinLimite;
}

bool EsLigaPrincipal(CCompeticion* c)
{
    // The order of the tests matters: the operation is never called with a null competition.
    return c && EnlaceConsultasEquipo().m_pEsLigaPrincipal && EnlaceConsultasEquipo().m_pEsLigaPrincipal(c);
}

bool EsDivisionInferior(CCompeticion* c)
{
    return c && EnlaceConsultasEquipo().m_pEsDivisionInferior && EnlaceConsultasEquipo().m_pEsDivisionInferior(c);
}

int NivelDescriptor(CCompeticion* c)
{
    return c && EnlaceConsultasEquipo().m_pNivelDescriptor ? EnlaceConsultasEquipo().m_pNivelDescriptor(c) : 0;
}

int ExpectativaEquipo(CCompeticion* c, uint32_t equipo, int nivel)
{
    // The fallback here is 99, not the 0 used by most of the number queries, so it must not be
    // read as a low value.
    return c && EnlaceConsultasEquipo().m_pExpectativa ? EnlaceConsultasEquipo().m_pExpectativa(c, equipo, nivel) : 99;
}

int NumEquiposCompeticion(CCompeticion* c)
{
    return c && EnlaceConsultasEquipo().m_pNumEquipos ? EnlaceConsultasEquipo().m_pNumEquipos(c) : 0;
}

int NumEquiposGrupo(CCompeticion* c, int grupo)
{
    return c && EnlaceConsultasEquipo().m_pNumEquiposGrupo ? EnlaceConsultasEquipo().m_pNumEquiposGrupo(c, grupo) : 0;
}

int GrupoDeEquipo(CCompeticion* c, uint32_t equipo)
{
    return c && EnlaceConsultasEquipo().m_pGrupoDeEquipo ? EnlaceConsultasEquipo().m_pGrupoDeEquipo(c, equipo) : 0;
}

int NivelObjetivo(CCompeticion* c, uint32_t equipo)
{
    return c && EnlaceConsultasEquipo().m_pNivelObjetivo ? EnlaceConsultasEquipo().m_pNivelObjetivo(c, equipo) : 0;
}

int ValorResultado(CCompeticion* c, int nivelLocal, int nivelVisitante, uint32_t equipo)
{
    return c && EnlaceConsultasEquipo().m_pValorResultado ? EnlaceConsultasEquipo().m_pValorResultado(c, nivelLocal, nivelVisitante, equipo) : 0;
}

int PosicionEnJornada(CCompeticion* c, uint32_t equipo, int jornada)
{
    return c && EnlaceConsultasEquipo().m_pPosicionEnJornada ? EnlaceConsultasEquipo().m_pPosicionEnJornada(c, equipo, jornada) : 0;
}

uint32_t LiderEnJornada(CCompeticion* c, int grupo, int jornada)
{
    // A result of 0 can be the fallback or the operation's own answer; the caller cannot tell them
    // apart.
    return c && EnlaceConsultasEquipo().m_pLiderEnJornada ? EnlaceConsultasEquipo().m_pLiderEnJornada(c, grupo, jornada) : 0;
}

int PuntosEnJornada(CCompeticion* c, int grupo, uint32_t equipo, int jornada)
{
    return c && EnlaceConsultasEquipo().m_pPuntosEnJornada ? EnlaceConsultasEquipo().m_pPuntosEnJornada(c, grupo, equipo, jornada) : 0;
}

bool TienePartidoEnFecha(CCompeticion* c, const CNXDate& fecha, uint32_t equipo)
{
    return c && EnlaceConsultasEquipo().m_pTienePartido && EnlaceConsultasEquipo().m_pTienePartido(c, fecha, equipo);
}

uint32_t CampeonDeCompeticion(CCompeticion* c)
{
    return c && EnlaceConsultasEquipo().m_pCampeon ? EnlaceConsultasEquipo().m_pCampeon(c) : 0;
}

bool JuegaCopaEuropea(uint32_t equipo)
{
    // Takes no competition, so the installed operation is the only condition; without it the
    // answer is false.
    return EnlaceConsultasEquipo().m_pJuegaCopaEuropea && EnlaceConsultasEquipo().m_pJuegaCopaEuropea(equipo);
}
