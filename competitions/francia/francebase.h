// CFranceBase: the league base of the French divisions: the tag of the saved part, the pictures and the
// colours over the league base with deciders.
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

protected:
    const char* EtiquetaBase() const override { return "FRANCEBASE"; }
    CFranceBase* CrearVacia() const override = 0;
};
