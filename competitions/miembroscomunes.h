// Operation bodies that many competition classes share: the name of group 0, the foreign-country
// tests, the matchday views of the league bases, their status text, a club's match figures, the
// update-file number of the cups, the copy of a caption into a caller's buffer and the clearing of
// lists of places.
#pragma once
#include <cstdint>

#include "competitions/arrayscompeticion.h"
#include "competitions/competicion.h"

class CJugador;

namespace MiembrosComunes {

// The competition states a match leaves on a player: injured, banned for the bookings counted,
// booked, sent off.
constexpr int kEstadoLesion = 2;
constexpr int kEstadoSancion = 4;
constexpr int kEstadoAmonestado = 6;
constexpr int kEstadoExpulsado = 7;
// A match's per-player hooks, recorded in competition `id` (nothing without a player): a booking
// (value 1), a sending-off (value 2), an injury (value 2, and value 1 in each of the `n`
// competitions of `otras`).
void AnotarAmonestacion(CJugador* j, uint32_t id);
void AnotarExpulsion(CJugador* j, uint32_t id);
void AnotarLesion(CJugador* j, uint32_t id, const int32_t* otras = nullptr, int n = 0);
// A match's bookings of a player (`amonestaciones`; only a single booking counts) in competition
// `id`, whose bans come in cycles: the booking that finds `ciclo` counted bans him (state value
// `sancion`) and starts the count again; any other adds one.
void AmonestacionEnCiclo(CJugador* j, int amonestaciones, uint32_t id, int ciclo, int sancion = 2);

// Group 0 with a buffer: the competition's GetNombre; otherwise null.
char* NombreGrupo(CCompeticion& competicion, int grupo, char* buffer, int tam);

// The leagues and cups of the European Union countries: a country outside the Union is foreign.
bool PaisNoComunitario(uint32_t pais);
// The Argentine competitions: every country other than 3 is foreign (low 16 bits compared).
bool PaisNoArgentino(uint32_t pais);

// The match records of a matchday: the matchday clamped into 0..numJornadas-1, the list emptied
// and given a pointer to each of the porJornada records of that matchday, in order. Nothing
// without matchdays.
void PartidosJornada(CListaPunterosPartido& lista, CPartido* const* jornadas, int numJornadas, int porJornada,
                     int jornada);
// The date of a matchday clamped likewise; the zero date without matchdays.
CNXDate& FechaJornada(CNXDate& fecha, const CNXDate* fechas, int numJornadas, int jornada);

// A league's status: " JORNADA = n" while the current matchday n is below the number of matchdays,
// else " JORFIN = n".
void EstadoJornada(char* texto, int jornada, int numJornadas);

// A club's figure over the played matches of a match array: 0 matches played, 1 won, 2 drawn,
// 3 lost, 4 goals for, 5 (and any other kind) goals against; a match without the club (or a club
// id of 0) adds nothing.
int EstadisticaPartidos(const CPartido* partidos, int n, uint32_t equipo, int tipo);
int EstadisticaPartidos(const CArrayPartidos& partidos, uint32_t equipo, int tipo);
// The same figure of one played match for its home (`local`) or its away side.
int FiguraPartido(const CPartido& p, bool local, int tipo);
// The figure by the match's own goals alone: a level score is a draw whatever a shoot-out or the
// first leg decided.
int FiguraPorGoles(const CPartido& p, bool local, int tipo);

// Draws for each of n entries (in their order, from the game's generator) a tie-break number
// 0..10000 that no entry before it holds, drawing again while it repeats one.
void SortearDesempates(uint16_t* valores, int n);

// The cups' update-file number: stores the new number and answers the previous one.
uint16_t CambiarNumeroFichero(uint16_t& numero, uint16_t nuevo);

// Copies a whole text with its terminator into a caller's buffer of `tam` bytes and answers the
// buffer; null, with nothing copied, without a text or a buffer or when the text does not fit.
char* CopiarTexto(const char* texto, char* buffer, int tam);

// A competition of one match on one day (`hay`: it has its match, `dia`: the match's date): the
// text of a date is the final's name on that day (index 0), none on any other.
char* TextoFinalDelDia(bool hay, const CNXDate& dia, int32_t indice, const CNXDate& fecha, char* buffer, int tam);
// Its match for a club that plays it on the date (the competition's TienePartido), with the date's
// text into `texto` when a buffer is given; false, `pPartido` untouched, otherwise.
bool BuscarPartidoDelDia(CCompeticion& competicion, CPartido& partido, CPartido*& pPartido, const CNXDate& fecha,
                         uint32_t equipo, char* texto, int tam);

// Empties every place of the lists of clubs (arrays or lists, each place set to 0).
template <class... Listas>
void VaciarPlazas(Listas&... listas)
{
    auto vaciar = [](auto& lista) {
        for (auto& t : lista)
            t = 0;
    };
    (vaciar(listas), ...);
}

}  // namespace MiembrosComunes
