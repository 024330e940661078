// CCopaEspana: what the Spanish cups (the King's cup and the super cup) share as one-group
// competitions of Spain: the country's foreign-player limits (five in the squad, three in the
// line-up, players from outside the common market counting as foreign), no board objective text, and
// no count of a match's bookings (the cups ban by their own cards); the one group is named as the cup.
#pragma once
#include <cstdint>

#include "competitions/competicionungrupo.h"

class CCopaEspana : public CCompeticionUnGrupo {
public:
    using CCompeticionUnGrupo::CCompeticionUnGrupo;

    int GetLimiteExtranjerosPlantilla() override { return 5; }
    const char* GetTextoLimitePlantilla() override;
    int GetLimiteExtranjerosAlineacion() override { return 3; }
    const char* GetTextoLimiteAlineacion() override;
    const char* GetTextoNivelObjetivo(int) override { return nullptr; }
    bool EsPaisExtranjero(uint32_t pais) override;
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override;
    void AlAmonestacionesPartido(CJugador*, int, int32_t) override {}
};
