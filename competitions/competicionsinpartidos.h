// CCompeticionSinPartidos: the root answers of a competition that plays no matches of its own (the
// season awards, the light stand-in of a league that is not played): no club has a match or a place
// in it, it has no champion, runner-up or level texts, every club's figures are 0, bookings, sendings-
// off and injuries leave it alone, and it has no update file to read.
#pragma once
#include <cstdint>

#include "competitions/competicion.h"

class CCompeticionSinPartidos : public CCompeticion {
public:
    explicit CCompeticionSinPartidos(const int32_t& id) : CCompeticion(id) {}

    bool BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam) override;
    bool TienePartido(const CNXDate& fecha, uint32_t equipo) override;
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override;
    bool JuegaEnCalendario(uint32_t equipo) override;
    bool LeerActualizacion() override;  // true, reads no file
    uint16_t GetCampeon() override;
    uint16_t GetSubcampeon() override;
    int GetPuestoActual(uint32_t equipo) override;
    const char* GetTextoNivel(int nivel) override;
    int GetPartidosJugados(uint32_t equipo) override;
    int GetPartidosGanados(uint32_t equipo) override;
    int GetPartidosEmpatados(uint32_t equipo) override;
    int GetPartidosPerdidos(uint32_t equipo) override;
    int GetGolesFavor(uint32_t equipo) override;
    int GetGolesContra(uint32_t equipo) override;
    void AlAmonestar(CJugador* pJugador) override;
    void AlExpulsar(CJugador* pJugador) override;
    void AlLesionar(CJugador* pJugador) override;
};
