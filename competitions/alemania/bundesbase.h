// CBundesBase: the league base of the German divisions: the tag of the saved part, the pictures and the
// colours over the league base with deciders.
#pragma once
#include <cstdint>

#include "competitions/ligadesempates.h"

struct CPartidoFijoAle;

class CBundesBase : public CLigaDesempates {
public:
    explicit CBundesBase(const int32_t& id);
    ~CBundesBase() override;

    // The division's pictures: the table's entry for its id.
    const CImagenesCompeticion* Imagenes() const override;
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

    // The German divisions' foreign-player rule: no limit in the squad, six in the line-up.
    static constexpr int kLimiteAlineacion = 6;
    int GetLimiteExtranjerosPlantilla() override { return 0xFFFF; }
    const char* GetTextoLimitePlantilla() override;
    int GetLimiteExtranjerosAlineacion() override { return kLimiteAlineacion; }
    const char* GetTextoLimiteAlineacion() override;

protected:
    // A division's fixed calendar of the season 2000/01: the first half's n matches (each with its
    // date) matchday by matchday, each answered in the second half `jornadasVuelta` matchdays later
    // with home and away swapped, on that matchday's date of `segundaVuelta`.
    void PonerCalendarioFijo(const CPartidoFijoAle* primeraVuelta, int n, int jornadasVuelta,
                             const CNXDate* segundaVuelta);

    const char* EtiquetaBase() const override { return "BUNDESBASE"; }
    CBundesBase* CrearVacia() const override = 0;
};
