// The German league base: the pictures and the colours of the German divisions.
#include "competitions/alemania/bundesbase.h"

#include "competitions/alemania/calendariosalemania.h"
#include "competitions/entorno.h"
#include "competitions/esquemacolores.h"
#include "texts/tx_comp.h"

CBundesBase::CBundesBase(const int32_t& id) : CLigaDesempates(id) {}

CBundesBase::~CBundesBase() = default;

// The table must list whole matchdays in order, and `segundaVuelta` needs a date for each
// first-half matchday. With 9 matches a matchday and 17 matchdays a half, entry 20 is match 2 of
// matchday 2, and its return is match 2 of matchday 19.
void CBundesBase::PonerCalendarioFijo(const CPartidoFijoAle* primeraVuelta, int n, int jornadasVuelta,
                                      const CNXDate* segundaVuelta)
{
    const int porJornada = m_nPorJornada;
    for (int k = 0; k < n; ++k) {
        const CPartidoFijoAle& e = primeraVuelta[k];
        const int jornada = k / porJornada, j = k % porJornada;
        CPartido* ida = Partido(jornada, j);
        CPartido* vuelta = Partido(jornada + jornadasVuelta, j);
        // Both places are fetched before either is written, so a table longer than the calendar
        // ends at a whole pair and the matches already filled stay.
        if (!ida || !vuelta)
            break;
        ida->m_nLocal = e.m_nLocal;
        ida->m_nVisitante = e.m_nVisitante;
        ida->m_nEstadio = Entorno::EstadioDeEquipo(e.m_nLocal);
        *FechaPartido(jornada, j) = e.m_Fecha;
        vuelta->m_nLocal = e.m_nVisitante;
        vuelta->m_nVisitante = e.m_nLocal;
        // The ground follows the new home side, the visitor of the first match.
        vuelta->m_nEstadio = Entorno::EstadioDeEquipo(e.m_nVisitante);
        *FechaPartido(jornada + jornadasVuelta, j) = segundaVuelta[jornada];
    }
}

const CImagenesCompeticion* CBundesBase::Imagenes() const
{
    return ImagenesCompeticion(GetId());
}

CEsquemaColores& CBundesBase::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Ligas();
    return esquema;
}

const char* CBundesBase::GetTextoLimitePlantilla()
{
    return tx_comp::TX_ERROR_EXTR_4;
}

const char* CBundesBase::GetTextoLimiteAlineacion()
{
    return tx_comp::TX_ERROR_EXTR_ALI6;
}
