// The knock-out cups' round notices as the game sends them: the notice template of each cup for a club
// knocked out, through to the next round or into the final, posted to the club's office.
#pragma once
#include <cstdint>

class CCompeticion;

namespace AvisosCopaJuego {
enum class EAviso { kEliminacion, kPaseRonda, kFinal };

// The notice template of a cup id for that notice, and whether it carries the cup's name.
uint32_t Plantilla(int32_t competicion, EAviso aviso, bool& conNombre);
// Posts the notice about the competition (the one being processed when none is given) to the club;
// nothing for team 0, without a competition or for an id the team table lacks.
void Enviar(CCompeticion* competicion, uint16_t equipo, EAviso aviso);
}  // namespace AvisosCopaJuego

// Installs the senders into the cups' notice hook (once at start-up).
void InstalarAvisosCopa();
