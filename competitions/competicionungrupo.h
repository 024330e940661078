// CCompeticionUnGrupo: a competition played as one group, the whole entry list (the cups, the
// double round-robin leagues, the virtual competitions, the summer tournaments, the pre-season): the
// group answers are those of the whole competition; its names are its name texts (by default its
// entry in the names table), and its group is named as the competition. It keeps the update
// file's number, the champion and the runner-up.
#pragma once
#include <cstdint>

#include "competitions/competicion.h"
#include "competitions/miembroscomunes.h"
#include "competitions/nombrescompeticion.h"

class CCompeticionUnGrupo : public CCompeticion {
public:
    using CCompeticion::CCompeticion;

    // The name texts of the competition's id in the names table; null for an id without an entry.
    const char* GetTextoNombre() override { return NombreDeTabla(GetId()); }
    const char* GetTextoNombreCorto() override { return NombreCortoDeTabla(GetId()); }
    // The names are the competition's name texts.
    char* GetNombre(char* buffer, int tam) override { return CopiarNombre(GetTextoNombre(), buffer, tam); }
    char* GetNombreCorto(char* buffer, int tam) override { return CopiarNombre(GetTextoNombreCorto(), buffer, tam); }
    int GetNumGrupos() override { return 1; }
    int GetNumEquiposGrupo(int grupo) override { return grupo == 0 ? GetNumEquipos() : 0; }
    uint16_t GetEquipoGrupo(int grupo, int indice) override { return grupo == 0 ? GetEquipo(indice) : 0; }
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override { return grupo == 0 && EsParticipante(equipo); }
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override
    {
        return MiembrosComunes::NombreGrupo(*this, grupo, buffer, tam);
    }
    uint16_t SetNumeroFichero(uint16_t numero) override
    {
        return MiembrosComunes::CambiarNumeroFichero(m_nNumeroFichero, numero);
    }
    uint16_t GetCampeon() override { return m_nCampeon; }
    uint16_t GetSubcampeon() override { return m_nSubcampeon; }

protected:
    uint16_t m_nNumeroFichero = 0;  // the update file's number (not saved)
    uint16_t m_nCampeon = 0;        // 0 before it is known
    uint16_t m_nSubcampeon = 0;
};
