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

    bool BuscarPartido(CPartido*&, const CNXDate&, uint32_t, char*, int) override { return false; }
    bool TienePartido(const CNXDate&, uint32_t) override { return false; }
    bool EsEquipoDeGrupo(int, uint32_t) override { return false; }
    bool JuegaEnCalendario(uint32_t) override { return false; }
    bool LeerActualizacion() override { return true; }
    uint16_t GetCampeon() override { return 0; }
    uint16_t GetSubcampeon() override { return 0; }
    int GetPuestoActual(uint32_t) override { return 0; }
    const char* GetTextoNivel(int) override { return nullptr; }
    int GetPartidosJugados(uint32_t) override { return 0; }
    int GetPartidosGanados(uint32_t) override { return 0; }
    int GetPartidosEmpatados(uint32_t) override { return 0; }
    int GetPartidosPerdidos(uint32_t) override { return 0; }
    int GetGolesFavor(uint32_t) override { return 0; }
    int GetGolesContra(uint32_t) override { return 0; }
    void AlAmonestar(CJugador*) override {}
    void AlExpulsar(CJugador*) override {}
    void AlLesionar(CJugador*) override {}
};
