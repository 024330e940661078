// Pieces shared by the continental knock-out cups: clubs, winners, figures, booking hooks, round
// storage, dates of the season and their texts, and the season change's first pass.
#include "competitions/europa/eliminatoriaseuropa.h"

#include <cstring>
#include <new>
#include <vector>

#include "competitions/competicion.h"
#include "competitions/diaslibres.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/entorno.h"
#include "competitions/idavuelta.h"
#include "competitions/miembroscomunes.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"

namespace {
// Free functions that carry a knock-out cup through a round; the cup owns the lists, records and
// dates and passes them in. A draw's list is cleaned by DejarPlazaUnica, closed up by
// JuntarSinRival and turned into records by EmparejarIdaVuelta, in that order. On a match day
// AplazarPierna may first move the leg, then each match goes through a prepare pass and a play
// pass, and PasarRonda seats the winner in the next list. Throughout, club id 0 means an empty
// place. The state shared outside the arguments is the game context, whose day bits the prepare
// passes add to.
constexpr int32_t kReglaPartidoEliminatoria = 7;
// The tie bit 0x80000 together with the 0x2000 of kBitsFinales, and neither leg bit, since there
// is a single match.
constexpr uint32_t kBitsFinal = 0x82000;  // the day's bits of a cup's final

// What the first pass of a season change hands to the second.
struct CCambioEliminatorias {
    int m_nUsado = 1;
};
}  // namespace

namespace EliminatoriasEuropa {

CEquipo* Equipo(uint16_t id)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    return equipos && id ? equipos->GetEquipo(id) : nullptr;
}

uint32_t IdActual(const CCompeticion& copa)
{
    return static_cast<uint32_t>(copa.IdEnJuego());
}

CNXDate DiasDespues(const CNXDate& fecha, int dias)
{
    // At most one of the two loops runs: a positive count steps forward, a negative one back, and
    // 0 returns the date as given.
    CNXDate d = fecha;
    for (int i = 0; i < dias; ++i)
        d.DiaSiguiente();
    for (int i = 0; i > dias; --i)
        d.DiaAnterior();
    return d;
}

void PrepararPartidoEliminatoria(CPartido& p, const CPartido* ida, uint32_t bitsRonda)
{
    constexpr uint32_t kBitsIda = 0x1, kBitsVuelta = 0x2, kBitsEliminatoria = 0x80000;
    // For example, a second leg of an early round gives 0x80 | 0x2 | 0x80000 = 0x80082.
    const uint32_t bitsDia = bitsRonda | (ida ? kBitsVuelta : kBitsIda) | kBitsEliminatoria;
    // Done before the walkover test, so a second leg with an empty side is still linked to its
    // first leg.
    if (ida)
        CCompeticion::PrepararVuelta(p, *ida);
    if (IdaVuelta::PartidoSinClub(p))
        return;
    p.CalcularTaquilla(75, -1, -1, -1);
    p.m_anReglas[0] = kReglaPartidoEliminatoria;
    CContextoJuego::m_nCambiosDia |= bitsDia;
    p.Jugar(true, true, 3);
}

void JugarPartidoEliminatoria(CPartido& p)
{
    // A walkover is marked without going through Jugar. A match already marked played falls
    // through both branches, so a repeated call does not play it twice.
    if (IdaVuelta::PartidoSinClub(p))
        p.m_bJugado = 1;
    else if (!p.m_bJugado)
        p.Jugar(true, false, 3);
}

uint16_t JugarPierna(CPartido& p, const CPartido* primera, CCompeticion& copa, bool eliminadoSinGanador)
{
    // The leg has to be played before the winner is read from it below.
    JugarPartidoEliminatoria(p);
    if (!primera)
        return 0;
    const uint16_t ganador = IdaVuelta::Ganador(p);
    // With no winner this still names a club, the home one or, if that place is 0, the away one.
    // That is why the notice below also tests the winner.
    const uint16_t perdedor = ganador == p.m_nLocal ? p.m_nVisitante : p.m_nLocal;
    if (ganador)
        AvisosCopa::EnviarAvisoPaseRonda(&copa, ganador);
    if (perdedor && (ganador || eliminadoSinGanador))
        AvisosCopa::EnviarAvisoEliminacion(&copa, perdedor);
    return ganador;
}

void PrepararFinal(CPartido& p)
{
    // Both flags are set before the walkover test, so they stand even on a final with an empty
    // side.
    p.m_bProrroga = 1;
    p.m_bPenaltis = 1;
    if (IdaVuelta::PartidoSinClub(p))
        return;
    p.CalcularTaquilla(100, -1, -1, 100);
    CContextoJuego::m_nCambiosDia |= kBitsFinal;
    p.m_anReglas[0] = kReglaPartidoEliminatoria;
    p.Jugar(true, true, 3);
}

uint16_t GanadorFinal(const CPartido& p, uint16_t& subcampeon)
{
    const uint16_t ganador = IdaVuelta::Ganador(p);
    // The test for 0 comes first: without it a final no one won would name its home club as
    // runner-up.
    subcampeon = ganador == 0 ? 0 : (ganador == p.m_nLocal ? p.m_nVisitante : p.m_nLocal);
    return ganador;
}

void PasarRonda(CListaIds& siguiente, uint16_t ganador)
{
    if (!ganador)
        return;
    // Places fill in the order the ties are decided, and that order fixes the next round's
    // pairing. The return after the first hole keeps one winner from filling them all; if the list
    // is full, the winner is dropped.
    for (uint16_t& t : siguiente)
        if (t == 0) {
            t = ganador;
            return;
        }
}

int CifraPartido(const CPartido& p, uint32_t equipo, int tipo)
{
    if (!p.m_bJugado || (p.m_nLocal != equipo && p.m_nVisitante != equipo) || !p.m_nLocal || !p.m_nVisitante)
        return 0;
    const bool local = p.m_nLocal == equipo;
    const int ganador = p.Ganador();
    switch (tipo) {
    case 0: return 1;
    case 1: return (ganador == 1 && local) || (ganador == 2 && !local) ? 1 : 0;
    case 2: return ganador == 0 ? 1 : 0;
    case 3: return (ganador == 2 && local) || (ganador == 1 && !local) ? 1 : 0;
    case 4: return local ? p.m_nGolesLocal : p.m_nGolesVisitante;
    default: return local ? p.m_nGolesVisitante : p.m_nGolesLocal;
    }
}

void EmparejarIdaVuelta(const CListaIds& equipos, CLista<CPartido>& partidos,
                        const std::function<void(CPartido&, bool)>& anotar)
{
    const int n = equipos.GetNum();
    // With 8 places, place 1 meets place 5: record 1 is played at the ground of place 1 and record
    // 5 at that of place 5. Empty places are copied as 0, which later makes the match a walkover.
    // The records must number at least twice n / 2.
    for (int i = 0; i < n / 2; ++i) {
        CPartido& ida = partidos[i];
        ida.m_nLocal = equipos[i];
        ida.m_nVisitante = equipos[i + n / 2];
        ida.m_nEstadio = static_cast<uint16_t>(Entorno::EstadioDeEquipo(ida.m_nLocal));
        if (anotar)
            anotar(ida, false);
        CPartido& vuelta = partidos[i + n / 2];
        vuelta.m_nLocal = equipos[i + n / 2];
        vuelta.m_nVisitante = equipos[i];
        vuelta.m_nEstadio = static_cast<uint16_t>(Entorno::EstadioDeEquipo(vuelta.m_nLocal));
        if (anotar)
            anotar(vuelta, true);
    }
}

void DejarPlazaUnica(CListaIds& lista, const std::function<bool(uint16_t)>& fuera)
{
    for (int i = 0; i < lista.GetNum(); ++i) {
        const uint16_t t = lista[i];
        if (!t)
            continue;
        bool repetido = fuera && fuera(t);
        // The first holder keeps its place: {12, 0, 12, 7} becomes {12, 0, 0, 7}. Places already
        // emptied cannot match, because t is not 0 here.
        for (int k = 0; k < i && !repetido; ++k)
            repetido = lista[k] == t;
        if (repetido)
            lista[i] = 0;
    }
}

void JuntarSinRival(CListaIds& lista)
{
    const int mitad = lista.GetNum() / 2;
    int libre = -1;  // the empty place beside the last club left alone so far
    for (int i = 0; i < mitad; ++i) {
        const int j = i + mitad;
        // Skips ties with both sides filled and ties with both empty; what remains has exactly one
        // club.
        if ((lista[i] == 0) == (lista[j] == 0))
            continue;
        const int club = lista[i] ? i : j;
        if (libre < 0) {
            libre = lista[i] ? j : i;
            continue;
        }
        // With {5, 0, 7, 0 | 6, 8, 0, 0}, club 8 is alone in tie 1 and leaves place 1 free; club
        // 7, alone in tie 2, moves there, giving {5, 7, 0, 0 | 6, 8, 0, 0}.
        lista[libre] = lista[club];
        lista[club] = 0;
        libre = -1;
    }
    // The ties with a club come first, in their order: the draw lists them from its top, with no
    // empty tie among them.
    int arriba = 0;
    for (int i = 0; i < mitad; ++i) {
        if (lista[i] == 0 && lista[i + mitad] == 0)
            continue;
        // When nothing has been skipped yet, source and target are the same tie, and clearing the
        // source would wipe it. Otherwise the target lies above i, so no unread tie is
        // overwritten.
        if (i != arriba) {
            lista[arriba] = lista[i];
            lista[arriba + mitad] = lista[i + mitad];
            lista[i] = lista[i + mitad] = 0;
        }
        ++arriba;
    }
}

int RondasSuperadas(const CListaIds* equipos, int numRondas, uint32_t equipo)
{
    int n = 0;
    // The test on the club keeps id 0 from matching the empty places.
    for (int r = 1; r < numRondas; ++r)
        n += equipo && equipos[r].Contiene(static_cast<uint16_t>(equipo)) ? 1 : 0;
    return n;
}

int NivelRondaAlcanzada(const CListaIds* equipos, int numRondas, const int* nivelRonda, int fase, bool terminada,
                        int rondaFinal, uint16_t campeon, uint32_t equipo)
{
    if (terminada && equipo && equipo == campeon)
        return 0;
    const int r = terminada ? rondaFinal : fase;
    const int hasta = r + 1 < numRondas ? r + 1 : numRondas;
    int k = -1;
    for (int i = 0; i < hasta; ++i)
        if (equipo && equipos[i].Contiene(static_cast<uint16_t>(equipo)))
            k = i;
    // In the Intertoto cup, with levels {0, 5, 3, 2, 1} and phase 1, a club in no list gets k = 2
    // and so level 3. Once the cup is over k would be 5, outside the table, and the answer is 0.
    if (k < 0)
        k = r + 1;
    return k >= 0 && k < numRondas ? nivelRonda[k] : 0;
}

bool AplazarPierna(const CNXDate& fecha, int r, CNXDate* ida, CNXDate* vuelta, int numRondas,
                   const CLista<CPartido>& partidos, const CCompeticion& copa, int hueco)
{
    if (r < 0 || r >= numRondas)
        return false;
    const bool esIda = fecha == ida[r];
    if (!esIda && !(fecha == vuelta[r]))
        return false;
    const int mitad = partidos.GetNum() / 2;
    std::vector<uint16_t> clubes;
    for (int k = esIda ? 0 : mitad; k < (esIda ? mitad : 2 * mitad); ++k)
        AnadirClubesPorJugar(clubes, partidos[k]);
    // Lists the dates that follow the moving leg, in playing order, each with its least gap in
    // days from the one before. They are pointers so that the calendar itself can be shifted. The
    // round's own second leg belongs in the list only when the first leg is the one moving.
    auto posteriores = [&](bool conVuelta) {
        std::vector<std::pair<CNXDate*, int>> siguientes;
        if (conVuelta)
            siguientes.push_back({&vuelta[r], 1});
        for (int q = r + 1; q < numRondas; ++q) {
            siguientes.push_back({&ida[q], hueco});
            siguientes.push_back({&vuelta[q], 1});
        }
        return siguientes;
    };
    if (AplazarADiaLibre(esIda ? ida[r] : vuelta[r], clubes, copa, posteriores(esIda)) > 0)
        return true;
    // The first legs stay: the second legs' clubs are known from the draw on, so a second leg that
    // falls on a day one of them plays elsewhere moves now, and the calendars show from today the
    // day it is played on, not a day with two matches.
    if (esIda && vuelta[r].EsValida()) {
        std::vector<uint16_t> deLaVuelta;
        for (int k = mitad; k < 2 * mitad; ++k)
            AnadirClubesPorJugar(deLaVuelta, partidos[k]);
        AplazarADiaLibre(vuelta[r], deLaVuelta, copa, posteriores(false));
    }
    // False even if the second legs were moved: the leg on this date stands, and the caller goes
    // on to process it.
    return false;
}

void FechasDeTemporada(const CNXDate* base, CNXDate* fechas, int n)
{
    for (int i = 0; i < n; ++i)
        fechas[i] = base[i].EsValida() ? FechaDeTemporada(base[i]) : CNXDate();
}

int AjustarSolape(std::initializer_list<std::pair<CNXDate*, int>> tramos)
{
    int total = 0;
    for (const auto& t : tramos)
        total += t.second;
    // All the stretches are joined into one array so that a single shift applies to them all;
    // adjusted one by one, first and second legs could move by different numbers of weeks. The
    // Intertoto cup passes 5 + 5 dates, so its second legs start at index 5.
    CLista<CNXDate> todas(total);
    if (todas.GetNum() != total)
        CGFXException::SinMemoria();
    int k = 0;
    for (const auto& t : tramos)
        for (int i = 0; i < t.second; ++i)
            todas[k++] = t.first[i];
    const int semanas = AjustarSolapeTemporada(todas.GetDatos(), total);
    if (semanas == 0)
        return 0;
    // The copy back walks the stretches in the same order as the copy in, so each date returns to
    // its own slot.
    k = 0;
    for (const auto& t : tramos)
        for (int i = 0; i < t.second; ++i)
            t.first[i] = todas[k++];
    return semanas;
}

const char* TextoFechaRondas(const CNXDate& fecha, const CNXDate* ida, const CNXDate* vuelta,
                             const char* const* const (*textos)[2], int numRondas)
{
    const char* texto = nullptr;
    // There is no break, so if two rounds shared a date the later round's text would win. The
    // texts are read through their pointers at each call.
    for (int r = 0; r < numRondas; ++r)
        if (fecha == ida[r])
            texto = *textos[r][0];
    if (!texto)
        for (int r = 0; r < numRondas; ++r)
            if (textos[r][1] && vuelta[r].EsValida() && fecha == vuelta[r])
                texto = *textos[r][1];
    return texto;
}

bool CambioPrimeraPasada(void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    auto* r = NuevoObjeto<CCambioEliminatorias>();
    *ppTraspaso = r;
    return true;
}

bool CambioSegundaPasada(void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    auto* r = static_cast<CCambioEliminatorias*>(*ppTraspaso);
    // Without a marker the pass fails, and CCopaIntertoto::CambioTemporada then returns before it
    // resets anything.
    if (!r)
        return false;
    // The marker is freed as the type the first pass created, and the caller's pointer is cleared
    // so that a repeated second pass answers false instead of freeing it again.
    delete r;
    *ppTraspaso = nullptr;
    return true;
}

}  // namespace EliminatoriasEuropa
