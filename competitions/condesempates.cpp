// The deciding matches a league keeps beside its calendar: their dates and captions, the update
// file and the steps that settle the season's places from the final table.
#include "competitions/condesempates.h"

#include <memory>

#include "competitions/actualizacion.h"
#include "competitions/cuentasliga.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/ligabase.h"
#include "competitions/miembroscomunes.h"
#include "texts/tx_comp.h"

template <class TLiga>
CConDesempates<TLiga>::~CConDesempates()
{
    BorrarDesempates();
}

template <class TLiga>
void CConDesempates<TLiga>::BorrarDesempates()
{
    // Goes through every slot, not just the first m_nNumDesempates in use.
    for (CDesempate& d : m_aDesempates)
        d.Borrar();
}

template <class TLiga>
bool CConDesempates<TLiga>::PrepararTemporada(bool liberar)
{
    // Deciders that ConservaDesempate claims survive the season change; the other slots are
    // emptied before the calendar is rebuilt, so no old match is taken for one of the new season.
    for (int i = 0; i < kMaxDesempates; ++i)
        if (!ConservaDesempate(i))
            m_aDesempates[i].Borrar();
    if (this->PrepararCalendario(liberar))
        return true;
    // After a failure the calendar is prepared once more with the flag set and the result ignored;
    // the caller still gets false, and the deciders cleared above stay cleared.
    this->PrepararCalendario(true);
    return false;
}

// ---- Deciders ----

template <class TLiga>
CPartido* CConDesempates<TLiga>::NuevoDesempate(int i, uint16_t local, uint16_t visitante, int32_t aforoMinimo,
                                                const CNXDate& fecha)
{
    // Every decider gets the shared reserve date m_FechaReserva besides its own, which is why
    // GetNumFechas adds a single date for all of them.
    return this->NuevoDesempateEn(m_aDesempates[i], local, visitante, aforoMinimo, fecha, m_FechaReserva);
}

template <class TLiga>
uint16_t CConDesempates<TLiga>::JugarDesempateSiToca(int i, const CNXDate& fecha, bool preparar, bool& jugado,
                                                     uint16_t& perdedor)
{
    const uint16_t ganador = TLiga::JugarDesempateDe(m_aDesempates[i], fecha, preparar, jugado, perdedor);
    // The hook runs before the caller has stored the winner, so it can't count on the champion or
    // the place lists being up to date.
    if (jugado)
        AlJugarDesempate(i, preparar);
    return ganador;
}

// ---- Settling the season ----

template <class TLiga>
bool CConDesempates<TLiga>::DecidirTituloDesempate(int i, int32_t aforo, const CListaIdsEquipo& t,
                                                   const CNXDate& fecha, bool preparar, bool segundoPorDesempate)
{
    // Called again on later dates until the places are known: one pass may create the match and a
    // later one play it. The result tells whether a match was played, not whether the title is
    // settled; a title won on points answers false.
    bool jugado = false;
    CDesempate& d = m_aDesempates[i];
    uint16_t& campeon = this->m_nCampeon;
    uint16_t& subcampeon = this->m_nSubcampeon;
    if (!campeon) {
        // The table is consulted only in the preparing pass and while the slot is empty, so a
        // pending decider is not replaced by another.
        if (preparar && !d.m_pPartido) {
            const int p0 = PuntosFinales(t[0]), p1 = PuntosFinales(t[1]);
            if (p0 != p1) {
                campeon = t[0];
                // With a runner-up decider wanted, a tie for second leaves the place open: with
                // 70, 65 and 65 points t[0] is champion and the block below pairs t[1] with t[2].
                // This reads t[2], so the table needs three clubs in that case.
                if (!segundoPorDesempate || p1 != PuntosFinales(t[2]))
                    subcampeon = t[1];
            } else {
                NuevoDesempate(i, t[0], t[1], aforo, fecha);
            }
        }
        uint16_t perdedor = 0;
        // A title decider settles both places at once, so the runner-up block is then skipped.
        if (const uint16_t ganador = JugarDesempateSiToca(i, fecha, preparar, jugado, perdedor)) {
            campeon = ganador;
            subcampeon = perdedor;
        }
    }
    // Uses the same slot i as the title. That works because this point is reached without a
    // runner-up only when the title was won on points, with no title match in the slot.
    if (segundoPorDesempate && campeon && !subcampeon) {
        // The runner-up decider follows the title in the same pass.
        if (preparar && !d.m_pPartido)
            NuevoDesempate(i, t[1], t[2], aforo, fecha);
        bool jugadoSegundo = false;
        uint16_t perdedor = 0;
        if (const uint16_t ganador = JugarDesempateSiToca(i, fecha, preparar, jugadoSegundo, perdedor))
            subcampeon = ganador;
        jugado = jugado || jugadoSegundo;
    }
    return jugado;
}

template <class TLiga>
bool CConDesempates<TLiga>::DecidirTituloTablaFinal(int i, int32_t aforo, int minimo, const CNXDate& fecha,
                                                    bool preparar)
{
    // Leaves early once both places are known, which spares building the final table on every
    // later date.
    if (this->m_nCampeon && this->m_nSubcampeon)
        return false;
    CListaIdsEquipo t;
    if (!TablaFinalCompleta(t, minimo))
        return false;
    // The last argument is false: second place goes to t[1] even when t[2] has the same points.
    return DecidirTituloDesempate(i, aforo, t, fecha, preparar, false);
}

template <class TLiga>
bool CConDesempates<TLiga>::DecidirAscensos(int i, int32_t aforo, const CListaIdsEquipo& t, const CNXDate& fecha,
                                            bool preparar, uint16_t* ascendidos, int n)
{
    uint16_t ultimo = 0;
    if (preparar && !m_aDesempates[i].m_pPartido) {
        // The last promotion place is the only one in dispute. With n = 2, t[1] is compared with
        // t[2]; if level on points they play for it. The table must hold at least n + 1 clubs.
        if (PuntosFinales(t[n - 1]) != PuntosFinales(t[n]))
            ultimo = t[n - 1];
        else
            NuevoDesempate(i, t[n - 1], t[n], aforo, fecha);
    }
    bool jugado = false;
    uint16_t perdedor = 0;
    if (const uint16_t ganador = JugarDesempateSiToca(i, fecha, preparar, jugado, perdedor))
        ultimo = ganador;
    // The whole list is written only when its last place is known, so the caller finds either all
    // n clubs or its array untouched.
    if (ultimo) {
        for (int k = 0; k < n - 1; ++k)
            ascendidos[k] = t[k];
        ascendidos[n - 1] = ultimo;
    }
    return jugado;
}

template <class TLiga>
bool CConDesempates<TLiga>::DecidirAscensosTablaFinal(int i, int32_t aforo, int minimo, const CNXDate& fecha,
                                                      bool preparar, uint16_t* ascendidos, int n)
{
    // One empty place is enough to go on. DecidirAscensos itself doesn't look at what is already
    // stored, so this test keeps it from deciding again.
    bool todos = true;
    for (int k = 0; k < n; ++k)
        todos = todos && ascendidos[k];
    if (todos)
        return false;
    CListaIdsEquipo t;
    if (!TablaFinalCompleta(t, minimo))
        return false;
    return DecidirAscensos(i, aforo, t, fecha, preparar, ascendidos, n);
}

template <class TLiga>
bool CConDesempates<TLiga>::DecidirDescensos(int i, int32_t aforo, const CListaIdsEquipo& t, int n,
                                             const CNXDate& fecha, bool preparar, uint16_t* descendidos, int m)
{
    // The last element holds the disputed place and serves as the mark that relegation is settled;
    // the caller's array must start at zero.
    uint16_t ultimo = descendidos[m - 1];
    if (!ultimo && preparar && !m_aDesempates[i].m_pPartido) {
        // The best placed of the m relegated clubs against the one just above. With n = 20 and m =
        // 3, t[17] is compared with t[16], and if level on points they play.
        if (PuntosFinales(t[n - m]) != PuntosFinales(t[n - m - 1]))
            ultimo = t[n - m];
        else
            NuevoDesempate(i, t[n - m], t[n - m - 1], aforo, fecha);
    }
    bool jugado = false;
    uint16_t perdedor = 0;
    // Here the loser takes the place, the reverse of the promotion decider; the winner only
    // signals that there is a result.
    if (JugarDesempateSiToca(i, fecha, preparar, jugado, perdedor))
        ultimo = perdedor;
    if (ultimo) {
        // Filled from the bottom up: with n = 20 and m = 3, t[19], then t[18], then the club
        // settled above.
        for (int k = 0; k < m - 1; ++k)
            descendidos[k] = t[n - 1 - k];
        descendidos[m - 1] = ultimo;
    }
    return jugado;
}

template <class TLiga>
void CConDesempates<TLiga>::AnunciarTitulo(bool& decidido, int32_t& etapa, int32_t valor)
{
    // The flag belongs to the caller and makes the announcement happen once, however often this is
    // called afterwards. Both places must be known, not just the champion.
    if (!this->m_nCampeon || !this->m_nSubcampeon || decidido)
        return;
    decidido = true;
    etapa = valor;
    PantallasComp::MostrarPantallaCompeticion(this->IdCompeticionActual(), this->m_nCampeon);
}

// ---- Root answers ----

template <class TLiga>
char* CConDesempates<TLiga>::DescribirFecha(int32_t n, const CNXDate& fecha, char* buffer, int tam)
{
    // The calendar's own caption wins; the decider text is used only for a date the league can't
    // describe.
    if (char* r = TLiga::DescribirFecha(n, fecha, buffer, tam))
        return r;
    for (int i = 0; i < m_nNumDesempates; ++i)
        if (DesempateEnFecha(i, fecha))
            return MiembrosComunes::CopiarTexto(tx_comp::TX_DESEMPATE, buffer, tam);
    return nullptr;
}

template <class TLiga>
bool CConDesempates<TLiga>::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto,
                                          int tam)
{
    if (TLiga::BuscarPartido(pPartido, fecha, equipo, texto, tam))
        return true;
    for (int i = 0; i < m_nNumDesempates; ++i) {
        // The order matters: the match pointer is dereferenced only after the slot is known to
        // have a match on this date.
        if (!DesempateEnFecha(i, fecha) || !JuegaPartidoLiga(*m_aDesempates[i].m_pPartido, equipo))
            continue;
        // A match is handed over only together with its caption. If no text could be written, the
        // pointer is set to null and the answer is false, without trying the remaining slots.
        const bool escrito = DescribirFecha(0, fecha, texto, tam) != nullptr;
        pPartido = escrito ? m_aDesempates[i].m_pPartido : nullptr;
        return escrito;
    }
    return false;
}

template <class TLiga>
bool CConDesempates<TLiga>::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    if (TLiga::TienePartido(fecha, equipo))
        return true;
    for (int i = 0; i < m_nNumDesempates; ++i)
        if (DesempateEnFecha(i, fecha) && JuegaPartidoLiga(*m_aDesempates[i].m_pPartido, equipo))
            return true;
    return false;
}

template <class TLiga>
bool CConDesempates<TLiga>::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    if (this->CalendarioTieneAlguno(fecha, equipos))
        return true;
    for (int i = 0; i < m_nNumDesempates; ++i) {
        if (!DesempateEnFecha(i, fecha))
            continue;
        const CPartido& p = *m_aDesempates[i].m_pPartido;
        if (equipos.Contiene(p.m_nLocal) || equipos.Contiene(p.m_nVisitante))
            return true;
    }
    return false;
}

template <class TLiga>
int CConDesempates<TLiga>::GetNumFechas()
{
    // One extra date however many deciders there are, since they share the reserve date.
    return TLiga::GetNumFechas() + (m_nNumDesempates > 0 ? 1 : 0);
}

template <class TLiga>
const CNXDate* CConDesempates<TLiga>::GetFecha(int indice)
{
    // The reserve date sits right after the league's own: with 38 league dates it is index 38.
    // This must agree with GetNumFechas.
    if (m_nNumDesempates > 0 && indice == TLiga::GetNumFechas())
        return &m_FechaReserva;
    return TLiga::GetFecha(indice);
}

template <class TLiga>
CNXDate& CConDesempates<TLiga>::GetPrimeraFecha(CNXDate& fecha)
{
    // Starts from the league's first date and lets the deciders widen it. The predicate picks out
    // the slots that PrepararTemporada would clear, leaving aside the kept ones.
    return CDesempate::AmpliarFechas(m_aDesempates, m_nNumDesempates, TLiga::GetPrimeraFecha(fecha), false,
                                     [this](int i) { return !ConservaDesempate(i); });
}

template <class TLiga>
CNXDate& CConDesempates<TLiga>::GetUltimaFecha(CNXDate& fecha)
{
    return CDesempate::AmpliarFechas(m_aDesempates, m_nNumDesempates, TLiga::GetUltimaFecha(fecha), true,
                                     [this](int i) { return !ConservaDesempate(i); });
}

template <class TLiga>
bool CConDesempates<TLiga>::TerminadaEn(const CNXDate& fecha)
{
    // The date test is the root class's, called past TLiga's own, and it counts only once the
    // season itself is settled.
    return this->TemporadaTerminada() && CCompeticion::TerminadaEn(fecha);
}

template <class TLiga>
bool CConDesempates<TLiga>::LeerActualizacion()
{
    // The file is read with the help of an empty trial league, owned here and destroyed on return.
    std::unique_ptr<CConDesempates> prueba(CrearVacia());
    return this->LeerActualizacionLiga(Etiqueta(), Prefijo(), prueba.get());
}

template <class TLiga>
bool CConDesempates<TLiga>::EscribirActualizacion()
{
    return this->EscribirActualizacionLiga(Prefijo());
}

// The member bodies are in this source file, so each league type used as a base must be
// instantiated here, or its users fail to link.
template class CConDesempates<CLigaBase>;
template class CConDesempates<CLigaDobleVuelta>;
