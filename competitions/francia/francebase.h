// CFranceBase: the league base of the French divisions: the tag of the saved part, the pictures and the
// colours over the league base with deciders, and the step both divisions take alike: the day's
// play before the division settles its season.
#pragma once
#include <cstdint>

#include "competitions/ligadesempates.h"

class CFranceBase : public CLigaDesempates {
public:
    explicit CFranceBase(const int32_t& id);
    ~CFranceBase() override;

    // The division's descriptor and pictures: its league entry and the table's entry for its id.
    const CDescriptorCompeticion& GetDescriptor() const override;
    const CImagenesCompeticion* Imagenes() const override;
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

    // The day: the calendar's matches, then the division's season-end steps (DecidirFinTemporada).
    bool ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar) override;

protected:
    const char* EtiquetaBase() const override { return "FRANCEBASE"; }
    CFranceBase* CrearVacia() const override = 0;

    // The season-end steps of the day, after its matches; true when one played a match.
    virtual bool DecidirFinTemporada(const CNXDate& fecha, bool preparar) = 0;
};
