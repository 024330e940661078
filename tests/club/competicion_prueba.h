// A competition whose answers a club test sets: its id, whether it is a
// league, each team's position and matches played.
#pragma once
#include <map>

#include "competitions/competicion.h"
#include "competitions/descriptor.h"

class CCompeticionClub : public CCompeticion {
public:
    CCompeticionClub(int32_t id, bool liga) : CCompeticion(id) { m_descriptor.m_bLiga = liga ? 1 : 0; }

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
    bool BuscarPartido(CPartido*&, const CNXDate&, uint32_t, char*, int) override { return false; }
    bool TienePartido(const CNXDate&, uint32_t) override { return false; }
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
    uint16_t GetCampeon() override { return 0; }
    uint16_t GetSubcampeon() override { return 0; }
    CNXDate& GetPrimeraFecha(CNXDate& f) override { return f; }
    CNXDate& GetUltimaFecha(CNXDate& f) override { return f; }
    bool ProcesarFecha(const CNXDate&, bool) override { return false; }
    int GetPuestoActual(uint32_t) override { return 0; }
    const char* GetTextoNivel(int) override { return nullptr; }
    int GetPartidosJugados(uint32_t) override { return m_nJugados; }
    int GetPartidosGanados(uint32_t) override { return 0; }
    int GetPartidosEmpatados(uint32_t) override { return 0; }
    int GetPartidosPerdidos(uint32_t) override { return 0; }
    int GetGolesFavor(uint32_t) override { return 0; }
    int GetGolesContra(uint32_t) override { return 0; }
    void AlAmonestar(CJugador*) override {}
    void AlExpulsar(CJugador*) override {}
    void AlLesionar(CJugador*) override {}
    void AlAmonestacionesPartido(CJugador*, int, int32_t) override {}
};
