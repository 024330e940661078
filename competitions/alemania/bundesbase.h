// CBundesBase: the league base of the German divisions: the tag of the saved part, the pictures and the
// colours over the league base with deciders.
#pragma once
#include <cstdint>

#include "competitions/ligadesempates.h"

class CBundesBase : public CLigaDesempates {
public:
    explicit CBundesBase(const int32_t& id);
    ~CBundesBase() override;

    const char* GetImagenTrofeoMedia(int grupo) override;
    const char* GetImagenTrofeoMini(int grupo) override;
    const char* GetImagenTrofeoGrande(int grupo) override;
    const char* GetImagenCalendarioMini(int grupo) override;
    const char* GetImagenCalendarioGrande(int grupo) override;
    const char* GetImagenResultados(int grupo) override;
    const char* GetImagenCampeon(int grupo) override;
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& esquema) override;

protected:
    const char* EtiquetaBase() const override { return "BUNDESBASE"; }
    CBundesBase* CrearVacia() const override = 0;
};
