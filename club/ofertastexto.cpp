// The status line of one club's offer for a player, from the player's answer
// to the terms and the holding club's answer to the fee.
#include "club/ofertas.h"
#include "core/jugador.h"
#include "platform/win/cadenas.h"
#include "texts/tx_plantilla.h"

namespace eo = estado_oferta;

namespace {

// The state of one side: 0 absent, 1 no longer pending, 2 waiting for the
// answer, 3 accepted, 4 refused.
int Estado(bool existe, uint8_t bits)
{
    if (!existe)
        return 0;
    if (!(bits & eo::kPendiente))
        return 1;
    if (bits & eo::kAceptada)
        return 3;
    return (bits & eo::kRespondida) ? 4 : 2;
}

// The text of each pair of states, player side first.
const char* Texto(int jugador, int club)
{
    namespace tx = tx_plantilla;
    const char* const tabla[5][5] = {
        {nullptr, tx::TX_NOVALIDAJUGADOR, tx::TX_NOCOMPROBADAEQUIPO, tx::TX_ACEPTADAEQUIPO, tx::TX_NOACEPTADAEQUIPO},
        {tx::TX_NOVALIDAJUGADOR, tx::TX_NINGUNAVALIDA, tx::TX_NOVALIDAJUGADORNOCOMPROBADAEQUIPO,
         tx::TX_NOVALIDAJUGADORACEPTADAEQUIPO, tx::TX_NOVALIDAJUGADORRECHAZADAEQUIPO},
        {tx::TX_NOCOMPROBADAJUGADOR, tx::TX_NOVALIDAEQUIPONOCOMPROBADAJUGADOR, tx::TX_NINGUNACOMPROBADA,
         tx::TX_NOCOMPROBADAJUGADORACEPTADAEQUIPO, tx::TX_NOCOMPROBADAJUGADORRECHAZADAEQUIPO},
        {tx::TX_ACEPTADAJUGADOR, tx::TX_NOVALIDAEQUIPOACEPTADAJUGADOR, tx::TX_NOCOMPROBADAEQUIPOACEPTADAJUGADOR,
         tx::TX_ACEPTADAPORLOSDOS, tx::TX_ACEPTADAJUGADORRECHAZADAEQUIPO},
        {tx::TX_NOACEPTADAJUGADOR, tx::TX_NOVALIDAEQUIPORECHAZADAJUGADOR, tx::TX_NOCOMPROBADAEQUIPORECHAZADAJUGADOR,
         tx::TX_ACEPTADAEQUIPORECHAZADAJUGADOR, tx::TX_RECHAZADAPORLOSDOS},
    };
    return tabla[jugador][club];
}

}  // namespace

char* TextoEstadoOferta(CJugador& jugador, char* salida, int tam, uint32_t equipo)
{
    if (!salida || tam <= 0)
        return salida;
    salida[0] = '\0';
    const COfertaJugador* e = jugador.BuscarOfertaJugador(equipo);
    const COfertaClub* q = jugador.BuscarOfertaClub(equipo);
    const char* texto = Texto(Estado(e != nullptr, e ? e->m_nEstado : 0), Estado(q != nullptr, q ? q->m_nFlags : 0));
    // A loan asked for is answered by his club alone: waiting, or agreed until the weekly pass
    // carries it out (a refusal clears the request; its notice says so).
    const CPeticionCesion& cesion = jugador.m_PeticionCesion;
    if (!e && !q && cesion.GetEquipo() == equipo && equipo != 0) {
        const bool contestada = (cesion.m_nFlags & CPeticionCesion::kContestada) != 0;
        const bool aceptada = (cesion.m_nFlags & CPeticionCesion::kAceptada) != 0;
        texto = !contestada ? tx_plantilla::TX_NOCOMPROBADAEQUIPO
                : aceptada  ? tx_plantilla::TX_ACEPTADAEQUIPO
                            : tx_plantilla::TX_NOACEPTADAEQUIPO;
    }
    if (texto)
        lstrcpynA(salida, texto, tam);
    return salida;
}
