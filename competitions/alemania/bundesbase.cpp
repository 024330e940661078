// The German league base: the pictures and the colours of the German divisions.
#include "competitions/alemania/bundesbase.h"

#include "competitions/esquemacolores.h"

CBundesBase::CBundesBase(const int32_t& id) : CLigaDesempates(id) {}

CBundesBase::~CBundesBase() = default;

const char* CBundesBase::GetImagenTrofeoMedia(int)
{
    return "Graficos\\copas\\med\\liga alemana med.bmp";
}

const char* CBundesBase::GetImagenTrofeoMini(int)
{
    return "Graficos\\copas\\mini\\liga alemana mini.bmp";
}

const char* CBundesBase::GetImagenTrofeoGrande(int)
{
    return "Graficos\\copas\\big\\liga alemana big.bmp";
}

const char* CBundesBase::GetImagenCalendarioMini(int)
{
    return "Graficos\\copas\\calendario\\mini\\liga alemana calendario.bmp";
}

const char* CBundesBase::GetImagenCalendarioGrande(int)
{
    return "Graficos\\copas\\calendario\\big\\liga alemana calendario big.bmp";
}

const char* CBundesBase::GetImagenResultados(int)
{
    return "Graficos\\copas\\resultado_competiciones\\r_liga alemana.bmp";
}

const char* CBundesBase::GetImagenCampeon(int)
{
    return "graficos\\campeon\\ligaale_es_fon.jpg";
}

CEsquemaColores& CBundesBase::GetEsquemaColores(CEsquemaColores& esquema)
{
    static constexpr uint32_t kColoresAlemania[CEsquemaColores::kNumColores] = {
        0xA6CAF0, 0, 0x80, 0xFFFFFF, 0xC8DCF0, 0, 0x7593BB, 0x1E3462, 0xA0B4C8, 0x3B5582, 0xFFFFFF, 0xFFFFFF, 0x7593BB, 0x80};
    return esquema.Asignar(kColoresAlemania);
}
