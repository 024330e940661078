// CCopaFrancia: the French national cup (id 3004): its dates, default division lists, final's
// stadium, names, round names and pictures on the national cup of the family.
#pragma once
#include <cstdint>

#include "competitions/copanacional.h"

class CCopaFrancia : public CCopaNacional {
public:
    static constexpr int32_t kId = 3004;
    static constexpr char kEtiqueta[] = "CFRANCE";
    static constexpr uint16_t kEstadioFinal = 9950;
    static const uint16_t kPrimeraDefecto[19];  // zero-terminated
    static const uint16_t kSegundaDefecto[21];
    static const CNXDate kFechasRondas[kNumRondas];

    CCopaFrancia();

    const char* Etiqueta() const override { return kEtiqueta; }
    const char* Prefijo() const override { return "CFRAN"; }
    int32_t IdPrimera() const override { return 1010; }
    int32_t IdSegunda() const override { return 1011; }
    int Pais() const override { return 24; }
    CNXDate FechaRondaBase(int ronda) const override;
    uint16_t EstadioFinal() const override { return kEstadioFinal; }
    const char* NombreRonda(int ronda) const override;
    const uint16_t* PrimeraDefecto() const override { return kPrimeraDefecto; }
    const uint16_t* SegundaDefecto() const override { return kSegundaDefecto; }
    CCopaNacional* CrearVacia() const override;

    const CDescriptorCompeticion& GetDescriptor() const override;
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;
};
