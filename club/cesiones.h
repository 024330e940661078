// Loans: a club lends a player to another club, brings him back, prices the
// loan and (a computer-run club) answers a loan request.
#pragma once
#include <cstdint>

class CEquipo;
class CJugador;

// The player is one of the club's players out on loan.
bool EstaCedido(const CEquipo& equipo, uint32_t idJugador);
// Lends a squad player to the receiving team for the length he was asked for:
// he leaves the squad and the lists, the loan fee (none inside the English
// league) goes from the receiving club to the lender, the managers'
// confidence changes, and he joins the receiving squad with a shirt number
// (notice 1037 there). Nothing when he is not in the lender's squad.
void Ceder(CEquipo& equipo, uint32_t idJugador, uint32_t idReceptor);
// Every loaned-out entry of the player: he leaves the team he plays for and
// joins this squad again; the entry goes, and with it the next-season note
// (CJugador::m_nEquipoProximo) naming that team or its parent.
void RecuperarCedido(CEquipo& equipo, uint32_t idJugador);
// The loan of one of the club's players runs out: the team he played for is
// told that he goes back (notice 1488, naming his club), his club that he
// comes home (notice 1494, naming that team), and he is brought back as
// RecuperarCedido does. Nothing when he is not out on loan. When both teams
// file their notices with one office (the club's own affiliate, option 5),
// that office hears only notice 1494.
void TerminarCesion(CEquipo& equipo, uint32_t idJugador);
// The club sells one of its players out on loan to `comprador`: the team he
// plays for is told that he leaves for the buyer (notice 1503, naming the
// buyer) and he is brought back as RecuperarCedido does, for the sale to take
// him from the club's squad. The buyer itself, or a team whose notices go to
// the seller's or the buyer's office, is told nothing here: that manager hears
// of the transfer. Nothing when he is not out on loan.
void TerminarCesionPorTraspaso(CEquipo& equipo, uint32_t idJugador, const CEquipo& comprador);
// The loan fee, pesetas: the club's valuation of the player divided by half
// his rating (integer; a rating below 2 leaves the valuation undivided).
float PrecioCesion(const CEquipo& equipo, const CJugador* jugador);
// What lending the player costs the team that takes him: nothing inside the
// English league (the lender's), else the lender's fee.
float PrecioCesionAPagar(const CEquipo& prestamista, const CJugador* jugador);
// Whether the club that takes a player on loan can pay his fee, as a signing
// is checked: a manager's club needs the fee in the week's balance and within
// the money the board leaves for transfers this week; a computer club needs it
// in its budget. A free loan is always paid.
enum class PagoCesion { kPuede, kSinCaja, kSinPermisoDirectiva };
PagoCesion ComprobarPagoCesion(CEquipo& receptor, float precio);
// The manager's loan request for the player, checked before it is made, as
// the card and the player menu both check it: the fee of the team he plays for
// (PrecioCesionAPagar) against what the receiving team can pay. The message
// that refuses it ("no money", "the board does not let you pay so much"), or
// nullptr when it can be paid.
const char* RechazoPagoCesion(CEquipo& receptor, const CJugador& jugador);
// What became of a loan request: kept, or not kept because the player does not
// play for his club (out on loan elsewhere), because a team of the same or a
// higher division already has him for next season, or because the request
// itself was not valid (more than 255 weeks, no such receiving team).
enum class PeticionCesion { kPedida, kFueraDeSuClub, kPedidoPorOtro, kNoValida };
// The message that tells the manager what became of his request.
const char* TextoPeticionCesion(PeticionCesion resultado);
// A manager's request to take the player on loan for `semanas` weeks (255: to the season's end), for
// the club's affiliated team with `aFilial`: the player's next-season move is recorded as the rules
// give it (CJugador::SetEquipoProximaTemporada, with its notices, for the team `idAnotado`: the club
// itself when 0, as the card records it; the player menu names the receiving team), and where his
// club keeps it, the loan request that the weekly pass answers and carries out (CPeticionCesion, the
// club's, the affiliate flag sending him on), with a negotiation thread of the club that says what
// was asked (notice 1486, or 1487 to the season's end) and takes the answer's notices. kPedida when
// the request was kept, else why it was not (nothing recorded then but the refusal's notices).
PeticionCesion PedirCesion(CEquipo& club, CJugador& jugador, uint32_t semanas, bool aFilial, uint32_t idAnotado = 0);
// A computer-run holding club answers the player's loan request: accepted
// after 8 matches of the season for a fit player of 21 or less who played
// under a quarter of them; refused otherwise. Nothing for a human club.
void ResponderCesion(CEquipo& equipo, CJugador* jugador);
