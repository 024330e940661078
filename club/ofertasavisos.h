// The notices of the offer decisions: into a club's negotiation thread about a
// player (or its office when it has no thread), or straight to its office.
#pragma once
#include <cstdint>

class CEquipo;

namespace ofertas {

// Pool teams and the first id that is no real club.
constexpr uint32_t kIdBolsas = 9900;
constexpr uint32_t kIdLibres = 9950;
constexpr uint32_t kIdSegundaBolsa = 9955;

// A notice (type; player and team values; amount; first text) into the
// club's thread about `hilo`; also filed with its office.
void AvisoHilo(CEquipo* equipo, uint32_t hilo, uint32_t tipo, uint32_t jugador, uint32_t idEquipo = 0,
               uint32_t valor = 0, const char* texto1 = nullptr, const char* texto2 = nullptr);
// A notice to the club's office (an affiliate's goes up to its parent).
void AvisoOficina(CEquipo* equipo, uint32_t tipo, uint32_t jugador, uint32_t idEquipo = 0, uint32_t valor = 0,
                  const char* texto1 = nullptr);
// The club's office forgets every notice about that player.
void BorrarAvisosJugador(CEquipo* equipo, uint32_t jugador);

}  // namespace ofertas
