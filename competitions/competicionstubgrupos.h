// The stubs of the divisions played in groups (Spain's Segunda B and Tercera, Italy's Serie C1)
// and of the Argentine second division with its two zones.
#pragma once
#include <cstdint>

#include "competitions/competicionstub.h"

// A division of several group rosters, each with its fixed initial clubs; the base's three lists
// stay empty. It has no single entrant list: the entrant count is the first group's and no entrant
// is given by index.
class CStubEnGrupos : public CCompeticionStub {
public:
    CStubEnGrupos(const int32_t& id, int grupos);

    CListaIds* GetGrupo(int g) { return g >= 0 && g < m_aGrupos.GetNum() ? &m_aGrupos[g] : nullptr; }

    bool CargarPlantillaGrupos(int bCargar) override;
    bool EstaLista() override;
    int GetNumEquipos() override;
    uint16_t GetEquipo(int indice) override;
    int GetNumGrupos() override;
    uint16_t GetEquipoGrupo(int grupo, int indice) override;

protected:
    CLista<CListaIds> m_aGrupos;  // one roster per group
};

// Competition 1002: four groups, then two sets of four further lists that stay empty. Record:
// "2BTUB" and 0x1A, the four group rosters, the second set, the first set.
class CStubSegundaB : public CStubEnGrupos {
public:
    static constexpr char kEtiqueta[] = "2BTUB";
    explicit CStubSegundaB(const int32_t& id);
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;

private:
    CListaIds m_aMas1[4], m_aMas2[4];  // further lists: the first and the second set
};

// Competition 1009: two groups, then two pairs of further lists that stay empty. Record: "CSTUB"
// and 0x1A, the two group rosters, the second pair, the first pair.
class CStubSerieC1 : public CStubEnGrupos {
public:
    explicit CStubSerieC1(const int32_t& id);
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;

private:
    CListaIds m_aMas1[2], m_aMas2[2];
};

// Competition 1026: seventeen groups of fixed sizes. Nothing is saved; a load runs the start-up.
class CStubTercera : public CStubEnGrupos {
public:
    static constexpr int kNumGrupos = 17;
    explicit CStubTercera(const int32_t& id);
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    int GetNumEquipos() override;        // 0
    int GetNumEquiposGrupo(int grupo) override;  // the group's fixed size
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
};

// Competition 1015: one roster of 34 clubs, the first 16 forming zone 1 and the next 18 zone 2.
class CStubArgentinaB : public CCompeticionStub {
public:
    static constexpr int kEquiposZona1 = 16;
    static constexpr int kEquiposZona2 = 18;
    using CCompeticionStub::CCompeticionStub;
    bool CargarPlantillaGrupos(int bCargar) override;
    bool EstaLista() override;
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    KLB_RESPUESTAS_GRUPOS
};
