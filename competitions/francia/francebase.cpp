// The French league base: the pictures and the colours of the French divisions, and the day's play
// before their season-end steps.
#include "competitions/francia/francebase.h"

#include "competitions/esquemacolores.h"
#include "competitions/francia/textosfrancia.h"
#include "competitions/ligas.h"

// Keeps a reference to `datos`, not a copy, so that record must outlive the competition.
CFranceBase::CFranceBase(const int32_t& id, const CDatosFrancia& datos) : CLigaDesempates(id), m_datosFrancia(datos)
{
}

// At most place 19 gets its own text: a last position of 25 is cut to 19.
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
    esquema = EsquemasColores::Ligas();
    return esquema;
}

// m_nJornadaEnJuego is 0 only while the base plays the day, then -1 before the season-end steps.
bool CFranceBase::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    m_nJornadaEnJuego = 0;
    const bool base = CLigaBase::ProcesarFecha(fecha, bSoloPreparar);
    m_nJornadaEnJuego = -1;
    // Called before the `||`, which would otherwise skip it on days when the base returns true.
    const bool fin = DecidirFinTemporada(fecha, bSoloPreparar);
    return base || fin;
}
