// What a league reads from its list of played matches: who plays a match, the team of the month,
// a side's most frequent best player and the scorer and goalkeeper counts in the leagues' order.
#pragma once
#include <cstdint>
#include <functional>

#include "core/fecha.h"
#include "core/partido.h"
#include "platform/lienzo/lista.h"
#include "platform/lienzo/flujo.h"

// The player wearing number 1 in a team, 0 when there is none.
uint16_t PorteroDorsalLiga(uint32_t equipo);

// True when the team (not 0) is one of the match's sides.
bool JuegaPartidoLiga(const CPartido& p, uint32_t equipo);

// Inserts a value at a place of a list, the later entries moving one place on.
template <class T>
void InsertarEnListaLiga(CLista<T>& lista, int pos, const T& valor)
{
    lista.Anadir(valor);
    for (int k = lista.GetNum() - 1; k > pos; --k)
        lista[k] = lista[k - 1];
    lista[pos] = valor;
}

// The team with most points from the matches played in a month (at least one point); on equal
// points the one `posicion` places higher. 0 when none scored a point.
uint16_t MejorEquipoDelMesLiga(const CLista<CPartido>& partidos, const CLista<CNXDate>& fechas,
                               const CLista<uint16_t>& equipos, int mes, int ano,
                               const std::function<int(uint16_t)>& posicion);

// The most frequent of a team's side's best players over the matches `elegido` (by index) takes;
// the first found on an equal count.
uint16_t MejorJugadorPartidosLiga(const CLista<CPartido>& partidos, uint32_t equipo,
                                  const std::function<bool(int)>& elegido);

struct CCuentaJugadorLiga {
    uint16_t id;
    int goles;
    int partidos;
};

// Goals per scorer, penalties and own goals left out, in the order of the first goal.
CLista<CCuentaJugadorLiga> ContarGoleadoresLiga(const CLista<CPartido>& partidos);
// Goals conceded per goalkeeper, penalties and own goals left out, each with the match count
// `partidos` gives for him, in the order of the first goal.
CLista<CCuentaJugadorLiga> ContarPorterosLiga(const CLista<CPartido>& partidos,
                                              const std::function<int(uint16_t)>& partidosDe);

// Binary insertion as the leagues order their scorer lists: an entry moves only when `antes`
// says it goes before the entry above it.
void OrdenarCuentasLiga(CLista<CCuentaJugadorLiga>& l,
                        const std::function<bool(const CCuentaJugadorLiga&, const CCuentaJugadorLiga&)>& antes);
