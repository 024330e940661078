// A competition whose answers a club test sets: its id, whether it is a
// league, each team's position and matches played. Every club is in its
// one group of 20 and plays in it; the rest answers as a competition
// without matches.
#pragma once
#include <map>

#include "competitions/competicionsinpartidos.h"
#include "competitions/descriptor.h"

class CCompeticionClub : public CCompeticionSinPartidos {
public:
    CCompeticionClub(int32_t id, bool liga) : CCompeticionSinPartidos(id) { m_descriptor.m_bLiga = liga ? 1 : 0; }

    CDescriptorCompeticion m_descriptor;
    std::map<uint32_t, int> m_posiciones;  // team id -> position (0 leader)
    int m_nJugados = 0;

    const CDescriptorCompeticion& GetDescriptor() const override { return m_descriptor; }
    int GetPosicion(uint32_t e) override
    {
        auto it = m_posiciones.find(e);
        return it == m_posiciones.end() ? -1 : it->second;
    }
    bool CambioTemporada(int32_t, bool, void**) override { return true; }
    uint16_t SetNumeroFichero(uint16_t) override { return 0; }
    int GetNumEquipos() override { return 20; }
    uint16_t GetEquipo(int) override { return 0; }
    bool EsParticipante(uint32_t) override { return true; }
    int GetNumGrupos() override { return 1; }
    int GetNumEquiposGrupo(int) override { return 20; }
    uint16_t GetEquipoGrupo(int, int) override { return 0; }
    bool EsEquipoDeGrupo(int, uint32_t) override { return true; }
    bool JuegaEnCalendario(uint32_t) override { return true; }
    const char* GetTextoNivelObjetivo(int) override { return nullptr; }
    bool EsPaisExtranjero(uint32_t pais) override { return pais != 22; }
    bool LeerActualizacion() override { return false; }
    CNXDate& GetPrimeraFecha(CNXDate& f) override { return f; }
    CNXDate& GetUltimaFecha(CNXDate& f) override { return f; }
    bool ProcesarFecha(const CNXDate&, bool) override { return false; }
    int GetPartidosJugados(uint32_t) override { return m_nJugados; }
    void AlAmonestacionesPartido(CJugador*, int, int32_t) override {}
};
