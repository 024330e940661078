// CopasIng: what the English cups do alike: the competition lookup, and for the two knock-out cups
// their entrants over the pools, statistics and objectives over the rounds, the match handed to
// the match day or settled as a walkover, the draw shown or sent, and the leagues' final tables.
#pragma once
#include <cstdint>

#include "competitions/arrayscompeticion.h"
#include "platform/lienzo/lista.h"

class CCompeticion;
class CNXDate;
class CNXInputStream;
class CNXOutputStream;
class CPartido;
struct CDatosSorteo;

namespace CopasIng {

// The competition with that id in the game's list, or none.
CCompeticion* Buscar(int32_t id);

bool TieneEquipo(const CPartido& p, uint32_t equipo);
bool EnLista(const CLista<uint16_t>& l, uint32_t equipo);
uint16_t Ganador(const CPartido& p);

// The match handed to the match day, or, with a side missing its club record, settled as a
// walkover for the other side in the play pass.
void Jugar(CPartido& p, bool preparar);
// The club's notice of the given kind, when the club exists.
void Aviso(uint32_t equipo, uint32_t tipo);
// A winner into the first empty place of the round's list; false when there is none.
bool Colocar(CLista<uint16_t>& ronda, uint16_t equipo);
// The decided tie's winner: without a next round (the final) champion and runner-up, shown on the
// competition's screen; otherwise into the next round's list with both clubs' round notices from the
// cup. False when the next round has no empty place.
bool PasarGanador(const CPartido& decisivo, CCompeticion& copa, CLista<uint16_t>* siguiente, uint16_t& campeon,
                  uint16_t& subcampeon);

// Shows the draw (with the subtitle in capitals when asked) or, in an online game, sends it dated
// today or else `fecha`; the menu and exit answers of the draw screen are thrown on.
void PresentarSorteo(CDatosSorteo& datos, char* subtitulo, const CNXDate& fecha, bool mayusculas);

// One statistic (MiembrosComunes::EstadisticaPartidos' kinds) over every round's first and second
// matches; 0 when some round's two arrays differ in size.
int Estadistica(const CArrayPartidos* primeros, const CArrayPartidos* segundos, int n, uint32_t equipo, int tipo);
// The rounds after the first whose list holds the club.
int RondasSuperadas(const CLista<uint16_t>* listas, int n, uint32_t equipo);
// An entrant's level: 0 for the champion once the cup is over, k for the list of round n - k once
// that round is reached (k from 1 to n - 1), n otherwise.
int NivelObjetivo(const CLista<uint16_t>* listas, int n, int32_t fase, int32_t faseNueva, int32_t faseTerminada,
                  uint16_t campeon, uint32_t equipo);

// The four English divisions' final tables, read before any of them starts its next season; false
// when a division is missing or has fewer clubs than a full table.
bool TablasFinales(CLista<uint16_t> (&tablas)[4]);

// ---- Entrants over the pools (any pool with GetNum, GetId and Contiene) ----

template <class Bombo>
int NumEquipos(const Bombo* bombos, int nb)
{
    int n = 0;
    for (int b = 0; b < nb; ++b)
        n += bombos[b].GetNum();
    return n;
}

// The entrant at that index over the pools in order (the last one past the end).
template <class Bombo>
uint16_t Equipo(const Bombo* bombos, int nb, int indice)
{
    const int n = NumEquipos(bombos, nb);
    if (n == 0 || indice < 0)
        return 0;
    if (indice >= n)
        indice = n - 1;
    for (int b = 0; b < nb; ++b) {
        if (indice < bombos[b].GetNum())
            return bombos[b].GetId(indice);
        indice -= bombos[b].GetNum();
    }
    return 0;
}

template <class Bombo>
bool EsParticipante(const Bombo* bombos, int nb, uint32_t equipo)
{
    for (int b = 0; b < nb; ++b)
        if (equipo && bombos[b].Contiene(static_cast<uint16_t>(equipo)))
            return true;
    return false;
}

}  // namespace CopasIng
