// The team steps' further questions to the competitions, through the installed operations.
#include "core/enlacecompeticionesequipo.h"

CEnlaceCompeticionesEquipo& EnlaceCompeticionesEquipo()
{
    static CEnlaceCompeticionesEquipo s_enlace;
    return s_enlace;
}

namespace {
const CEnlaceCompeticionesEquipo& E()
{
    return EnlaceCompeticionesEquipo();
}
constexpr int kSinLimite = 0xFFFF;
}  // namespace

int LimiteExtranjerosAlineacion(CCompeticion* c)
{
    return c && E().m_pLimiteAlineacion ? E().m_pLimiteAlineacion(c) : kSinLimite;
}

int LimiteExtranjerosPlantilla(CCompeticion* c)
{
    return c && E().m_pLimitePlantilla ? E().m_pLimitePlantilla(c) : kSinLimite;
}

bool EsLigaPrincipal(CCompeticion* c)
{
    return c && E().m_pEsLigaPrincipal && E().m_pEsLigaPrincipal(c);
}

bool EsDivisionInferior(CCompeticion* c)
{
    return c && E().m_pEsDivisionInferior && E().m_pEsDivisionInferior(c);
}

int NivelDescriptor(CCompeticion* c)
{
    return c && E().m_pNivelDescriptor ? E().m_pNivelDescriptor(c) : 0;
}

int ExpectativaEquipo(CCompeticion* c, uint32_t equipo, int nivel)
{
    return c && E().m_pExpectativa ? E().m_pExpectativa(c, equipo, nivel) : 99;
}

int NumEquiposCompeticion(CCompeticion* c)
{
    return c && E().m_pNumEquipos ? E().m_pNumEquipos(c) : 0;
}

int NumEquiposGrupo(CCompeticion* c, int grupo)
{
    return c && E().m_pNumEquiposGrupo ? E().m_pNumEquiposGrupo(c, grupo) : 0;
}

int GrupoDeEquipo(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pGrupoDeEquipo ? E().m_pGrupoDeEquipo(c, equipo) : 0;
}

int NivelObjetivo(CCompeticion* c, uint32_t equipo)
{
    return c && E().m_pNivelObjetivo ? E().m_pNivelObjetivo(c, equipo) : 0;
}

int ValorResultado(CCompeticion* c, int nivelLocal, int nivelVisitante, uint32_t equipo)
{
    return c && E().m_pValorResultado ? E().m_pValorResultado(c, nivelLocal, nivelVisitante, equipo) : 0;
}

int PosicionEnJornada(CCompeticion* c, uint32_t equipo, int jornada)
{
    return c && E().m_pPosicionEnJornada ? E().m_pPosicionEnJornada(c, equipo, jornada) : 0;
}

uint32_t LiderEnJornada(CCompeticion* c, int grupo, int jornada)
{
    return c && E().m_pLiderEnJornada ? E().m_pLiderEnJornada(c, grupo, jornada) : 0;
}

int PuntosEnJornada(CCompeticion* c, int grupo, uint32_t equipo, int jornada)
{
    return c && E().m_pPuntosEnJornada ? E().m_pPuntosEnJornada(c, grupo, equipo, jornada) : 0;
}

bool TienePartidoEnFecha(CCompeticion* c, const CNXDate& fecha, uint32_t equipo)
{
    return c && E().m_pTienePartido && E().m_pTienePartido(c, fecha, equipo);
}

uint32_t CampeonDeCompeticion(CCompeticion* c)
{
    return c && E().m_pCampeon ? E().m_pCampeon(c) : 0;
}

bool JuegaCopaEuropea(uint32_t equipo)
{
    return E().m_pJuegaCopaEuropea && E().m_pJuegaCopaEuropea(equipo);
}
