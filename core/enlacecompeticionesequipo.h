// The further questions that the team's and the player's season, week and
// match steps ask of a competition (line-up limits, the board's objective,
// expectations, matchday tables). The competitions lie above the database, so
// they go through installed operations, like those of
// core/enlacecompeticiones.h; competitions/enlacecompeticionesequipojuego.h
// installs the game's. Without them, or for no competition, the answers are
// the "none" values given with each shorthand below.
#pragma once
#include <cstdint>

class CCompeticion;
class CNXDate;

struct CEnlaceCompeticionesEquipo {
    int (*m_pLimiteAlineacion)(CCompeticion* c) = nullptr;
    int (*m_pLimitePlantilla)(CCompeticion* c) = nullptr;
    bool (*m_pEsLigaPrincipal)(CCompeticion* c) = nullptr;
    bool (*m_pEsDivisionInferior)(CCompeticion* c) = nullptr;
    int (*m_pNivelDescriptor)(CCompeticion* c) = nullptr;
    int (*m_pExpectativa)(CCompeticion* c, uint32_t equipo, int nivel) = nullptr;
    int (*m_pNumEquipos)(CCompeticion* c) = nullptr;
    int (*m_pNumEquiposGrupo)(CCompeticion* c, int grupo) = nullptr;
    int (*m_pGrupoDeEquipo)(CCompeticion* c, uint32_t equipo) = nullptr;
    int (*m_pNivelObjetivo)(CCompeticion* c, uint32_t equipo) = nullptr;
    int (*m_pValorResultado)(CCompeticion* c, int nivelLocal, int nivelVisitante, uint32_t equipo) = nullptr;
    int (*m_pPosicionEnJornada)(CCompeticion* c, uint32_t equipo, int jornada) = nullptr;
    uint32_t (*m_pLiderEnJornada)(CCompeticion* c, int grupo, int jornada) = nullptr;
    int (*m_pPuntosEnJornada)(CCompeticion* c, int grupo, uint32_t equipo, int jornada) = nullptr;
    bool (*m_pTienePartido)(CCompeticion* c, const CNXDate& fecha, uint32_t equipo) = nullptr;
    uint32_t (*m_pCampeon)(CCompeticion* c) = nullptr;
    // The team is an entrant of a European international club cup.
    bool (*m_pJuegaCopaEuropea)(uint32_t equipo) = nullptr;
};

// The installed operations of this program.
CEnlaceCompeticionesEquipo& EnlaceCompeticionesEquipo();

// Foreign players allowed in a line-up and in a squad: 0xFFFF (no limit) without one.
int LimiteExtranjerosAlineacion(CCompeticion* c);
int LimiteExtranjerosPlantilla(CCompeticion* c);
bool EsLigaPrincipal(CCompeticion* c);       // false without one
bool EsDivisionInferior(CCompeticion* c);    // false without one
int NivelDescriptor(CCompeticion* c);        // descriptor level, 1 top; 0 without one
int ExpectativaEquipo(CCompeticion* c, uint32_t equipo, int nivel);  // 99 without one
int NumEquiposCompeticion(CCompeticion* c);  // 0 without one
int NumEquiposGrupo(CCompeticion* c, int grupo);  // 0 without one
int GrupoDeEquipo(CCompeticion* c, uint32_t equipo);  // 0 without one
int NivelObjetivo(CCompeticion* c, uint32_t equipo);  // 0 without one
int ValorResultado(CCompeticion* c, int nivelLocal, int nivelVisitante, uint32_t equipo);  // 0 without one
int PosicionEnJornada(CCompeticion* c, uint32_t equipo, int jornada);  // 0 without one
uint32_t LiderEnJornada(CCompeticion* c, int grupo, int jornada);  // 0 without one
int PuntosEnJornada(CCompeticion* c, int grupo, uint32_t equipo, int jornada);  // 0 without one
bool TienePartidoEnFecha(CCompeticion* c, const CNXDate& fecha, uint32_t equipo);  // false without one
uint32_t CampeonDeCompeticion(CCompeticion* c);  // 0 without one
bool JuegaCopaEuropea(uint32_t equipo);          // false without the operation
