// Pieces shared by the continental knock-out cups (champions' cup, UEFA cup, Intertoto cup): the
// clubs' records and notices, walkovers and tie winners, the competition a hook acts for, a club's
// figures from the match records, the per-player booking hooks, the two-leg rounds' storage, their
// dates of the season and the texts of those dates, and the season change's first pass.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "competitions/listaids.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"

class CCompeticion;
class CEquipo;
class CJugador;

namespace EliminatoriasEuropa {

// The game's record of a club (null for 0 or a club without one).
CEquipo* Equipo(uint16_t id);
// The id the hooks record under: the competition whose match is being played, else the cup's own.
uint32_t IdActual(const CCompeticion& copa);
// The date `dias` days on (back for a negative count).
CNXDate DiasDespues(const CNXDate& fecha, int dias);

// The day-change bits of a two-leg round's kind: the early rounds', the quarter-finals' (the
// Intertoto cup's third round), the semi-finals' and the Intertoto finals'.
constexpr uint32_t kBitsRondaTemprana = 0x80;
constexpr uint32_t kBitsCuartos = 0x800;
constexpr uint32_t kBitsSemifinales = 0x1000;
constexpr uint32_t kBitsFinales = 0x2000;
// The prepare pass of a match of a two-leg round: a second leg (its first leg given) goes to extra
// time and penalties with the first leg's score; a match between two clubs gets its gate, the cups'
// match rule and the day's bits (its round's kind, `bitsRonda`, with the leg's and a tie's), and is
// prepared. A match with an empty side is left alone.
void PrepararPartidoEliminatoria(CPartido& p, const CPartido* ida, uint32_t bitsRonda);
// The play pass of such a match: one with an empty side is a walkover (marked played, nothing
// played); one between two clubs is played unless already done.
void JugarPartidoEliminatoria(CPartido& p);
// The play pass of a leg of a round whose winner goes on: the leg played and, once a second leg
// decides the tie, the winner told he is through and the loser that he is out (with
// `eliminadoSinGanador` also when neither side has a club: the champions' cup's rule). Answers the
// winner of the tie decided, 0 for a first leg or a tie no one won.
uint16_t JugarPierna(CPartido& p, const CPartido* primera, CCompeticion& copa, bool eliminadoSinGanador);
// The prepare pass of a cup's one-match final: extra time and penalties; between two clubs, the
// final's gate, the final's day bits and the cups' match rule, and the match prepared. Its play pass
// is JugarPartidoEliminatoria's.
void PrepararFinal(CPartido& p);
// The winner of a played final, its loser in `subcampeon` (0 both when no one won).
uint16_t GanadorFinal(const CPartido& p, uint16_t& subcampeon);
// A tie's winner takes the first empty place of the next round; an empty tie sends no one.
void PasarRonda(CListaIds& siguiente, uint16_t ganador);

// What one match adds to a club's figure: 0 played, 1 won, 2 drawn, 3 lost, 4 goals for, any other
// kind goals against. Nothing for a match not played, one without the club, or one with an empty side.
int CifraPartido(const CPartido& p, uint32_t equipo, int tipo);

// Empties each place of a draw's list whose club already holds an earlier place of it, or for which
// `fuera` (when given) answers true: a club never takes two places of one draw, nor a place beside
// a cup it already plays in at the same time. An empty place is a walkover for the other side.
void DejarPlazaUnica(CListaIds& lista, const std::function<bool(uint16_t)>& fuera = nullptr);
// The clubs of a draw's list whose tie (place i of the first half against place i of the second)
// has an empty side meet each other instead, in the order of their ties: the second goes to the
// first's empty side. Ties with both sides keep their pairing; at most one club is left with a
// walkover (an odd number of them). The ties with a club then come first, in their order, the empty
// ones after them.
void JuntarSinRival(CListaIds& lista);

// The two-legged ties of a drawn round: the club in place i of the first half meets the club in
// place i of the second half, at home in the first leg (record i) and away in the second (record
// i + n/2), each match on its home club's ground. `anotar` (when given) sees each record once it is
// set, with whether it is a second leg.
void EmparejarIdaVuelta(const CListaIds& equipos, CLista<CPartido>& partidos,
                        const std::function<void(CPartido&, bool)>& anotar = nullptr);

// The rounds after the first whose places hold the club.
int RondasSuperadas(const CListaIds* equipos, int numRondas, uint32_t equipo);
// The level of the furthest round a club reached, from `nivelRonda` (0 for the champion once the
// cup is over); rounds after the phase under way are not looked at, and a club in none of them
// counts as in the round after it.
int NivelRondaAlcanzada(const CListaIds* equipos, int numRondas, const int* nivelRonda, int fase, bool terminada,
                        int rondaFinal, uint16_t campeon, uint32_t equipo);

// The dates of the season under way of built-in dates of the season 2000/01 (a zero date stays zero).
void FechasDeTemporada(const CNXDate* base, CNXDate* fechas, int n);
// Moves several calendars of one competition as one past the day of a season change under way
// (gaps, weekdays and zero dates kept); answers the weeks.
int AjustarSolape(std::initializer_list<std::pair<CNXDate*, int>> tramos);

// A leg of the two-leg round r on `fecha` (the first half of `partidos` the first legs, the second
// half the second legs) on which one of its clubs plays another competition of the game moves to
// the first later day, within a week, on which all of them are free. The round's second leg and the
// later rounds' legs move as far when they would no longer keep their gaps: a day between two legs
// of a round, `hueco` days from a second leg to the next round's first (zero dates passed over).
// True when the leg moved. On a first legs' day that stays, the round's second legs (whose clubs the
// draw has fixed) move as well when their own day is taken, so that no calendar shows them on a day
// with two matches until that day.
bool AplazarPierna(const CNXDate& fecha, int r, CNXDate* ida, CNXDate* vuelta, int numRondas,
                   const CLista<CPartido>& partidos, const CCompeticion& copa, int hueco);

// The text of a cup's date from its rounds' texts (first leg, second leg; a missing second-leg
// text or zero date never matches): a first leg of any round before any second leg. Null for a
// date that is none of the cup's.
const char* TextoFechaRondas(const CNXDate& fecha, const CNXDate* ida, const CNXDate* vuelta,
                             const char* const* const (*textos)[2], int numRondas);

// The season change's first pass of a cup: a hand-over marker for the second pass.
bool CambioPrimeraPasada(void** ppTraspaso);
// The second pass: whether the first one handed its marker over (released here).
bool CambioSegundaPasada(void** ppTraspaso);

}  // namespace EliminatoriasEuropa
