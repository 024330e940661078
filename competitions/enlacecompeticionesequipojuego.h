// Installs the game's answers to the team steps' further questions about the
// competitions (core/enlacecompeticionesequipo.h): each reads the competition's
// own virtual operation. Included and called once at start-up by a part of
// the program that links the competitions (the application, tests of whole
// seasons), never from the database code itself.
#pragma once
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/enlacecompeticionesequipo.h"

inline void InstalarEnlaceCompeticionesEquipo()
{
    CEnlaceCompeticionesEquipo& e = EnlaceCompeticionesEquipo();
    e.m_pLimiteAlineacion = [](CCompeticion* c) { return c->GetLimiteExtranjerosAlineacion(); };
    e.m_pLimitePlantilla = [](CCompeticion* c) { return c->GetLimiteExtranjerosPlantilla(); };
    e.m_pEsLigaPrincipal = [](CCompeticion* c) { return c->EsLigaPrincipal(); };
    e.m_pEsDivisionInferior = [](CCompeticion* c) { return c->EsDivisionInferior(); };
    e.m_pNivelDescriptor = [](CCompeticion* c) { return static_cast<int>(c->GetDescriptor().m_nNivel); };
    e.m_pExpectativa = [](CCompeticion* c, uint32_t equipo, int nivel) { return c->GetExpectativa(equipo, nivel); };
    e.m_pNumEquipos = [](CCompeticion* c) { return c->GetNumEquipos(); };
    e.m_pNumEquiposGrupo = [](CCompeticion* c, int grupo) { return c->GetNumEquiposGrupo(grupo); };
    e.m_pGrupoDeEquipo = [](CCompeticion* c, uint32_t equipo) { return c->GetGrupoDeEquipo(equipo); };
    e.m_pNivelObjetivo = [](CCompeticion* c, uint32_t equipo) { return c->GetNivelObjetivo(equipo); };
    e.m_pValorResultado = [](CCompeticion* c, int a, int b, uint32_t equipo) { return c->ValorResultado(a, b, equipo); };
    e.m_pPosicionEnJornada = [](CCompeticion* c, uint32_t equipo, int jornada) {
        return c->GetPosicionEnJornada(equipo, jornada);
    };
    e.m_pLiderEnJornada = [](CCompeticion* c, int grupo, int jornada) -> uint32_t {
        CListaIdsEquipo orden;
        c->GetOrdenEnJornada(grupo, orden, jornada);
        return orden.GetNum() > 0 ? static_cast<uint32_t>(orden[0]) : 0;
    };
    e.m_pPuntosEnJornada = [](CCompeticion* c, int grupo, uint32_t equipo, int jornada) {
        return c->GetPuntosEnJornada(grupo, equipo, jornada);
    };
    e.m_pTienePartido = [](CCompeticion* c, const CNXDate& fecha, uint32_t equipo) {
        return c->TienePartido(fecha, equipo);
    };
    e.m_pCampeon = [](CCompeticion* c) -> uint32_t { return c->GetCampeon(); };
    e.m_pJuegaCopaEuropea = [](uint32_t equipo) {
        return CContextoJuego::m_pCompeticiones && CContextoJuego::m_pCompeticiones->JuegaCopaEuropea(equipo);
    };
}
