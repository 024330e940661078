// The French league base: the pictures and the colours of the French divisions, and the day's play
// before their season-end steps.
#include "competitions/francia/francebase.h"

#include "competitions/esquemacolores.h"
#include "competitions/francia/textosfrancia.h"
#include "competitions/ligas.h"

CFranceBase::CFranceBase(const int32_t& id, const CDatosFrancia& datos) : CLigaDesempates(id), m_datosFrancia(datos)
{
}

const char* CFranceBase::GetTextoNivel(int nivel)
{
    return TextosFrancia::Posicion(nivel, m_datosFrancia.m_nUltimaPosicion);
}

CFranceBase::~CFranceBase() = default;

const CDescriptorCompeticion& CFranceBase::GetDescriptor() const
{
    return DescriptorDeLiga(GetId(), CCompeticion::GetDescriptor());
}

const CImagenesCompeticion* CFranceBase::Imagenes() const
{
    return ImagenesCompeticion(GetId());
}

CEsquemaColores& CFranceBase::GetEsquemaColores(CEsquemaColores& esquema)
{
    static constexpr uint32_t kColoresFrancia[CEsquemaColores::kNumColores] = {
        0xA6CAF0, 0, 0x80, 0xFFFFFF, 0xC8DCF0, 0, 0x7593BB, 0x1E3462, 0xA0B4C8, 0x3B5582, 0xFFFFFF, 0xFFFFFF, 0x7593BB, 0x80};
    return esquema.Asignar(kColoresFrancia);
}

bool CFranceBase::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    m_nJornadaEnJuego = 0;
    const bool base = CLigaBase::ProcesarFecha(fecha, bSoloPreparar);
    m_nJornadaEnJuego = -1;
    const bool fin = DecidirFinTemporada(fecha, bSoloPreparar);
    return base || fin;
}
