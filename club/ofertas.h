// The weekly decision on the offers a player receives: the player answers the
// terms offered to him, a computer-run holding club answers the fee and
// exchange players offered for him, the best accepted offer becomes his agreed
// next contract, and at the end of a contract he renews, signs for a bidder
// or leaves for the free-agent pool. The team's weekly pass and season change
// reach these through the operations installed by club/instalarofertas.h.
#pragma once
#include <cstdint>

class CEquipo;
class CJugador;
class COfertaClub;
class COfertaJugador;

// First status byte of a player-side entry and flags of a club-side entry, as
// the weekly check uses them (bit 3 of the player side: the move needs the
// consent of the holding club).
namespace estado_oferta {
constexpr uint8_t kPendiente = 0x01;
constexpr uint8_t kRespondida = 0x02;
constexpr uint8_t kAceptada = 0x04;
constexpr uint8_t kConsentimiento = 0x08;
}  // namespace estado_oferta

// The wage a player expects at a club of that level code (his own level by
// default): the yearly wage of a new contract for his rating and age.
float SalarioEsperado(const CJugador& jugador, int nivel);
float SalarioEsperado(const CJugador& jugador);

// The valuation that offered terms must reach for the player to accept them,
// given the level code of his club and the wage he expects.
float GetPretension(const CJugador& jugador, int nivel, float salarioEsperado);

// The value of a club-side offer as the selling club sees it: the fee plus,
// for each exchange player who would come, the seller's interest in him. An
// exchange player who is no longer the bidder's, is already committed or
// refuses to go makes the offer stop pending (with a notice to the bidder).
float ValorarOferta(CEquipo& vendedor, CJugador& jugador, COfertaClub& oferta);

// A club's staying count (GetNumQueSeQuedan) as a pass over offers takes it: given, or counted
// over the club's squad when first read. The weekly check reads it only against an offer of
// another club, and most offers it weighs are the owners' renewals.
class CQuedanEquipo {
public:
    explicit CQuedanEquipo(int quedan) : m_nQuedan(quedan) {}
    explicit CQuedanEquipo(const CEquipo& equipo) : m_pEquipo(&equipo) {}
    int Valor();
    // One player fewer stays (once counted).
    void Restar() { --m_nQuedan; }

private:
    const CEquipo* m_pEquipo = nullptr;
    int m_nQuedan = -1;
};

// The weekly check of one player's pending offers; `propietario` is the club
// that holds his contract and `quedan` its staying count. True when the player
// has agreed to leave that club this week. A count not taken yet is taken before the check
// changes anything of the squad (an agreed contract, the exchange players), so that it is the
// count as the check began.
bool ComprobarOfertas(CJugador& jugador, CEquipo& propietario, int quedan);
bool ComprobarOfertas(CJugador& jugador, CEquipo& propietario, CQuedanEquipo& quedan);

// The choice among the pending offers when the player's contract runs out at
// `equipo`; the chosen entry is marked accepted. None when he has no offers or
// already has an agreed contract.
COfertaJugador* ElegirOferta(CJugador& jugador, CEquipo& equipo, int quedan);

// The end of a contract: the chosen offer becomes his agreed contract, or he
// is released to the free-agent pool; both offer lists are emptied. True when
// the agreed contract takes him away from his contract team.
bool FinContrato(CJugador& jugador, CEquipo& equipo, int quedan);

// The season change of one contract, as the team's season change passes it:
// clause releases of a human club, ageing by one year, retirement, renewal
// offers and the end of the contract. True when the player stays.
bool CambioTemporadaContrato(CJugador& jugador, bool humano, int quedan, int media, bool descenso, bool ascenso,
                             bool continental);

// A retiring player becomes a new young player: born 17 to 20 years before
// the current year on his own birthday, some skills back to their base, a new
// name of his nationality and a new id.
void Regenerar(CJugador& jugador);

// The status line of one bidder's offer for the offer screens into `salida`
// (`tam` bytes); the empty text when the bidder has no entry on either side.
char* TextoEstadoOferta(CJugador& jugador, char* salida, int tam, uint32_t equipo);

// Squad players who stay next season: their contract is with the club (or its
// parent) and any agreed contract is with that same club.
unsigned GetNumQueSeQuedan(const CEquipo& equipo);

// The offer pass of one team: the weekly one (false) or the season change's
// (true). Answers offers, carries out agreed contracts and answers loan
// requests for the squad, the players out on loan and the second list.
void ProcesarOfertas(CEquipo& equipo, bool finTemporada);

// The probability that an offer is answered at its m-th weekly check, percent:
// 60 at the first, 90 at the second, certain from the third.
int ProbabilidadRespuesta(int comprobaciones);
