// The French league base: the pictures and the colours of the French divisions.
#include "competitions/francia/francebase.h"

#include "competitions/esquemacolores.h"

CFranceBase::CFranceBase(const int32_t& id) : CLigaDesempates(id) {}

CFranceBase::~CFranceBase() = default;

const char* CFranceBase::GetImagenTrofeoMedia(int)
{
    return "Graficos\\copas\\med\\liga_francia med.bmp";
}

const char* CFranceBase::GetImagenTrofeoMini(int)
{
    return "Graficos\\copas\\mini\\liga_francia mini.bmp";
}

const char* CFranceBase::GetImagenTrofeoGrande(int)
{
    return "Graficos\\copas\\big\\liga_francia big.bmp";
}

const char* CFranceBase::GetImagenCalendarioMini(int)
{
    return "Graficos\\copas\\calendario\\mini\\liga_francia calendario.bmp";
}

const char* CFranceBase::GetImagenCalendarioGrande(int)
{
    return "Graficos\\copas\\calendario\\big\\liga_francia calendario big.bmp";
}

const char* CFranceBase::GetImagenResultados(int)
{
    return "Graficos\\copas\\resultado_competiciones\\r_liga_francia.bmp";
}

const char* CFranceBase::GetImagenCampeon(int)
{
    return "graficos\\campeon\\ligafra_es_fon.jpg";
}

CEsquemaColores& CFranceBase::GetEsquemaColores(CEsquemaColores& esquema)
{
    static constexpr uint32_t kColoresFrancia[CEsquemaColores::kNumColores] = {
        0xA6CAF0, 0, 0x80, 0xFFFFFF, 0xC8DCF0, 0, 0x7593BB, 0x1E3462, 0xA0B4C8, 0x3B5582, 0xFFFFFF, 0xFFFFFF, 0x7593BB, 0x80};
    return esquema.Asignar(kColoresFrancia);
}
