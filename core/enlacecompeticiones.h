// What the database records ask of the competitions of the game's list. The
// competitions lie above the database, so the questions go through a small
// set of installed operations (competitions/enlacecompeticionesjuego.h
// installs the game's, which read the competitions' own virtual operations).
// Without them, or for an id that is not in the list, the answers are the
// "none" values given here.
#pragma once
#include <cstdint>

class CCompeticion;
class CNXDate;

struct CEnlaceCompeticiones {
    uint32_t (*m_pId)(const CCompeticion* competicion) = nullptr;
    bool (*m_pEsLiga)(CCompeticion* competicion) = nullptr;
    uint16_t (*m_pPais)(CCompeticion* competicion) = nullptr;
    bool (*m_pEsParticipante)(CCompeticion* competicion, uint32_t equipo) = nullptr;
    int (*m_pNivelPorPorcentaje)(CCompeticion* competicion, int porcentaje) = nullptr;
    int (*m_pPuestoActual)(CCompeticion* competicion, uint32_t equipo) = nullptr;
    int (*m_pPosicion)(CCompeticion* competicion, uint32_t equipo) = nullptr;
    int (*m_pPosicionPromedio)(CCompeticion* competicion, uint32_t equipo) = nullptr;
    bool (*m_pObjetivoCumplido)(CCompeticion* competicion, uint32_t equipo) = nullptr;
    bool (*m_pObjetivoFallado)(CCompeticion* competicion, uint32_t equipo) = nullptr;
    const char* (*m_pNombre)(CCompeticion* competicion) = nullptr;
    int (*m_pGolesContra)(CCompeticion* competicion, uint32_t equipo) = nullptr;
    bool (*m_pEsPaisExtranjero)(CCompeticion* competicion, uint32_t pais) = nullptr;
    int (*m_pJornadaDeFecha)(CCompeticion* competicion, const CNXDate& fecha) = nullptr;
    void (*m_pFechas)(CCompeticion* competicion, CNXDate& primera, CNXDate& ultima) = nullptr;
};

// The installed operations of this program.
CEnlaceCompeticiones& EnlaceCompeticiones();

// The competition with that id in the context's list, or null.
CCompeticion* BuscarCompeticionPorId(uint32_t id);
// Number of competitions in the list (0 without one) and the one at a position.
int NumCompeticiones();
CCompeticion* CompeticionEnPosicion(int posicion);
uint32_t IdDeCompeticion(const CCompeticion* competicion);  // 0xFFFF for none

// The descriptor's league flag and country (false and 0 for none).
bool EsLigaCompeticion(CCompeticion* competicion);
uint16_t PaisDeCompeticion(CCompeticion* competicion);
bool TieneParticipante(CCompeticion* competicion, uint32_t equipo);
int NivelPorPorcentaje(CCompeticion* competicion, int porcentaje);
// The team's table position in the competition of that id; 0 without it.
int PuestoActualEnCompeticion(uint32_t idCompeticion, uint32_t equipo);
int PosicionEnCompeticion(CCompeticion* competicion, uint32_t equipo);
int PosicionPromedioEnCompeticion(CCompeticion* competicion, uint32_t equipo);
bool ObjetivoCumplidoEnCompeticion(CCompeticion* competicion, uint32_t equipo);  // true without one
bool ObjetivoFalladoEnCompeticion(CCompeticion* competicion, uint32_t equipo);   // false without one
int PuestoActual(CCompeticion* competicion, uint32_t equipo);                    // 0 without one
const char* NombreDeCompeticion(CCompeticion* competicion);
int GolesContraEnCompeticion(uint32_t idCompeticion, uint32_t equipo);
bool EsPaisExtranjeroEnCompeticion(CCompeticion* competicion, uint32_t pais);
// The matchday index of a date (-1 before the first), the first and last dates.
int JornadaDeFechaEnCompeticion(CCompeticion* competicion, const CNXDate& fecha);
bool FechasDeCompeticion(CCompeticion* competicion, CNXDate& primera, CNXDate& ultima);
