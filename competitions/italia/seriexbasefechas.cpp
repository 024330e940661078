// The Italian league base's dates: the fixed calendars, the season change's checks and the
// positions' texts.
#include "competitions/entorno.h"
#include "competitions/italia/calendariositalia.h"
#include "competitions/italia/seriexbase.h"

// ---- Season change helpers ----

bool CSerieXBase::CalendarioRepartible(const CListaIdsEquipo& nuevo, const CListaIdsEquipo& nombresAnteriores) const
{
    // A club listed twice, as 5 in {5, 9, 5}, is refused when i = 2 meets j = 0; a list without
    // repeats goes on to the shared league's own check.
    for (int i = 0; i < nuevo.GetNum(); ++i)
        for (int j = 0; j < i; ++j)
            if (nuevo[j] == nuevo[i])
                return false;
    return CLigaDobleVuelta::CalendarioRepartible(nuevo, nombresAnteriores);
}

void CSerieXBase::FechasDeTemporada(const CLista<CNXDate>& fechasBase)
{
    CLigaDobleVuelta::FechasDeTemporada(fechasBase.GetDatos(), fechasBase.GetNum());
}

void CSerieXBase::FechasFijas(CLista<CNXDate>& fechas, const CCalendarioFijo& c)
{
    const int porJornada = c.m_nIda / c.m_nJornadasVuelta;
    fechas.RemoveAll();
    for (int k = 0; k < c.m_nIda; ++k)
        fechas.Anadir(c.m_pIda[k].m_Fecha);
    // The first half is dated match by match, the second matchday by matchday: with 6 matches in 3
    // matchdays porJornada is 2, so k = 0..5 takes return dates 0, 0, 1, 1, 2, 2.
    for (int k = 0; k < c.m_nIda; ++k)
        fechas.Anadir(c.m_pVuelta[k / porJornada]);
}

void CSerieXBase::PonerCalendarioFijo(const CCalendarioFijo& c)
{
    // Both halves are written by index, so a calendar not yet made or of another size is left
    // untouched.
    if (!CalendarioCreado() || m_aPartidos.GetNum() != 2 * c.m_nIda)
        return;
    const int porJornada = c.m_nIda / c.m_nJornadasVuelta;
    for (int k = 0; k < c.m_nIda; ++k) {
        const CPartidoFijoIt& e = c.m_pIda[k];
        CPartido& ida = m_aPartidos[k];
        ida.m_nLocal = e.m_nLocal;
        ida.m_nVisitante = e.m_nVisitante;
        ida.m_nEstadio = Entorno::EstadioDeEquipo(e.m_nLocal);
        m_aFechas[k] = e.m_Fecha;
        // The second half replays the first with home and away exchanged.
        CPartido& vuelta = m_aPartidos[c.m_nIda + k];
        vuelta.m_nLocal = e.m_nVisitante;
        vuelta.m_nVisitante = e.m_nLocal;
        // The ground follows the new home side, so it is looked up again rather than taken from
        // the first match.
        vuelta.m_nEstadio = Entorno::EstadioDeEquipo(e.m_nVisitante);
        m_aFechas[c.m_nIda + k] = c.m_pVuelta[k / porJornada];
    }
}

void CSerieXBase::FechasFijasDeTemporada(const CCalendarioFijo& c)
{
    // FechasFijas yields 2 * m_nIda dates, one a match, and they must fit the league's list.
    if (m_aFechas.GetNum() != 2 * c.m_nIda)
        return;
    CLista<CNXDate> fechas;
    FechasFijas(fechas, c);
    FechasDeTemporada(fechas);
}

// ---- Texts ----

const char* CSerieXBase::TextoPosicion(int posicion, int maximo)
{
    // The Italian tables name the first 20 places.
    return TextoPuestoAcotado(posicion, maximo > 19 ? 19 : maximo);
}
