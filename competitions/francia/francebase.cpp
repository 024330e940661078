// The French league base: the pictures and the colours of the French divisions, their fixed
// calendars and the day's play.
#include "competitions/francia/francebase.h"

#include "competitions/entorno.h"
#include "competitions/esquemacolores.h"
#include "competitions/francia/calendariosfrancia.h"
#include "competitions/ligas.h"

CFranceBase::CFranceBase(const int32_t& id) : CLigaDesempates(id) {}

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

void CFranceBase::PonerCalendarioFijo(const CPartidoFijoFr* calendario, int n)
{
    if (!CalendarioCreado())
        return;
    for (int k = 0; k < n && k < m_aPartidos.GetNum(); ++k) {
        m_aPartidos[k].m_nLocal = calendario[k].m_nLocal;
        m_aPartidos[k].m_nVisitante = calendario[k].m_nVisitante;
        m_aPartidos[k].m_nEstadio = Entorno::EstadioDeEquipo(calendario[k].m_nLocal);
        m_aFechas[k] = calendario[k].m_Fecha;
    }
}

bool CFranceBase::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    m_nJornadaEnJuego = 0;
    const bool base = CLigaBase::ProcesarFecha(fecha, bSoloPreparar);
    m_nJornadaEnJuego = -1;
    const bool fin = DecidirFinTemporada(fecha, bSoloPreparar);
    return base || fin;
}
