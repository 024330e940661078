// The season-change driver over all competitions and the roll-forward of the built-in dates.
#include "competitions/temporada.h"

#include "competitions/competicion.h"
#include "competitions/entorno.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/fecha.h"
#include "core/listaequipos.h"

CNXDate AvanzarFechaTemporadas(const CNXDate& fechaBase, int temporadas)
{
    if (temporadas == 0)
        return fechaBase;
    // The same day and month that many years on; a 29 February of a year without one counts as
    // the day after 28 February in the serial numbering.
    const CNXDate objetivo(fechaBase.GetDay(), fechaBase.GetMonth(), fechaBase.GetYear() + temporadas);
    const int dias = objetivo.NumeroDia() - fechaBase.NumeroDia();
    // The nearest whole number of weeks (a difference is never half-way between two weeks).
    const int semanas = dias >= 0 ? (dias + 3) / 7 : -((-dias + 3) / 7);
    CNXDate resultado = fechaBase;
    resultado.SumarDias(semanas * 7);
    return resultado;
}

CNXDate FechaDeTemporada(const CNXDate& fechaBase)
{
    CListaCompeticiones* pLista = Entorno::Competiciones();
    return AvanzarFechaTemporadas(fechaBase, pLista ? pLista->GetTemporada() : 0);
}

namespace {
// The day of the change whose passes run in this thread.
thread_local CNXDate g_FechaCambioTemporada;
}  // namespace

CNXDate FechaCambioTemporada()
{
    return g_FechaCambioTemporada;
}

void FijarFechaCambioTemporada(const CNXDate& fecha)
{
    g_FechaCambioTemporada = fecha;
}

int SemanasSolapeTemporada(const CNXDate& primera)
{
    const CNXDate cambio = g_FechaCambioTemporada;
    if (!cambio.EsValida() || !primera.EsValida() || !(primera < cambio))
        return 0;
    const int dias = cambio.NumeroDia() - primera.NumeroDia();
    return (dias + 6) / 7;
}

int AjustarSolapeTemporada(CNXDate* fechas, int n)
{
    if (!fechas || n <= 0)
        return 0;
    CNXDate primera;
    for (int i = 0; i < n; ++i)
        if (fechas[i].EsValida() && (!primera.EsValida() || fechas[i] < primera))
            primera = fechas[i];
    const int semanas = SemanasSolapeTemporada(primera);
    if (semanas > 0)
        for (int i = 0; i < n; ++i)
            if (fechas[i].EsValida())
                fechas[i].SumarDias(7 * semanas);
    return semanas;
}

int TemporadaEnFecha(const CNXDate& fecha, int semana)
{
    if (!fecha.EsValida())
        return 0;
    // Back to the week in which the season began.
    CNXDate inicio = fecha;
    inicio.SumarDias(-7 * (semana < 0 ? 0 : semana));
    const int temporada = inicio.GetYear() - 2000;
    return temporada < 0 ? 0 : temporada;
}

bool CListaCompeticiones::CambioTemporada(const CNXDate& fecha)
{
    if (!TodasTerminadas(fecha))
        return false;
    // The new season is the one that starts in the year of the change (the season 2000/01 ends in
    // 2001: its change opens season 1); the count never goes back.
    const int nueva = fecha.GetYear() - 2000;
    m_nTemporada = nueva > m_nTemporada ? nueva : m_nTemporada + 1;
    // The season that ends goes into the teams' records while the standings still hold it.
    if (CListaEquipos* equipos = CContextoJuego::m_pListaEquipos)
        equipos->AnotarPosicionesFinales();

    const int n = m_aCompeticiones.GetNum();
    // One hand-over per competition, kept between the two passes; each competition owns what it
    // puts there and releases it in its second pass.
    CLista<void*> traspasos(n);
    CLista<uint8_t> primeraHecha(n);
    // The competitions that date their next season in these passes see the day of the change.
    struct CDiaCambio {
        explicit CDiaCambio(const CNXDate& dia) { FijarFechaCambioTemporada(dia); }
        ~CDiaCambio() { FijarFechaCambioTemporada(CNXDate()); }
    } diaCambio(fecha);
    for (int i = 0; i < n; ++i)
        primeraHecha[i] = m_aCompeticiones[i]->CambioTemporada(0, true, &traspasos[i]) ? 1 : 0;
    // A competition whose first pass did not complete keeps its season.
    for (int i = 0; i < n; ++i)
        if (primeraHecha[i])
            m_aCompeticiones[i]->CambioTemporada(0, false, &traspasos[i]);
    return true;
}
