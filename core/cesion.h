// CContratoFirmado: a player's agreed next contract (owned by the player, null
// when none): the terms of the new contract, the fee the buying club pays and
// the players it hands over in exchange. A renewal with his own club is an
// agreed contract whose team is his contract team; the contract-years
// operations then count its years as well.
//
// Stream form (little-endian): the CContrato stream; f32 fee; u16 exchange
// player 1; u16 exchange player 2; u8 with the first flag in the low four bits
// and the second in the high four.
#pragma once
#include <cstdint>

#include "core/contrato.h"

class COfertaClub;
class COfertaJugador;

// The new terms are the contract itself (team, amounts, length), so that
// whatever reads a contract reads the agreed one the same way.
struct CContratoFirmado : public CContrato {
    float m_fTraspaso = 0.0f;      // fee, pesetas
    uint32_t m_nJugador1 = 0;      // exchange player, 0 none (u16 in the stream)
    uint32_t m_nJugador2 = 0;      // exchange player, 0 none (u16 in the stream)
    uint8_t m_bFlag1 = 0;          // 0/1: the move goes ahead at once (first status bit 3 of the offer)
    uint8_t m_bFlag2 = 0;          // 0/1: he joins the second list (clause bit 6 of the offer)

    // Terms from an accepted offer (a cleared contract and both flags 0
    // without one); fee and exchange players from the club offer, or 0.
    void IniciarDesdeOferta(const COfertaJugador* oferta, const COfertaClub* ofertaClub);
    // A copy of a contract (a cleared one without it), first flag 1, second
    // flag 0; fee and exchange players as above.
    void IniciarDesdeContrato(const CContrato* contrato, const COfertaClub* ofertaClub);

    // The stream form above; a short read or write throws the stream's
    // integer and a failed read leaves the record unchanged.
    void Escribir(CNXOutputStream& f) const;
    void Leer(CNXInputStream& f);
    // The most bytes of the stream form: the team, the terms with both optional fields, the fee,
    // the two exchange players and the flags.
    static constexpr int kTamMaximoStream = 2 + 7 * 4 + 2 + 1 + 1 + 1 + 1 + 4 + 2 + 2 + 1;
    // The stream form's fields into a run of a record's fields (core/tramofijo.h), within room for
    // kTamMaximoStream, as Escribir writes them.
    template <class Tramo>
    [[gnu::always_inline]] void Poner(Tramo& tramo) const
    {
        tramo.Poner(static_cast<uint16_t>(m_nEquipo));
        PonerTerminos(tramo);
        tramo.Poner(m_fTraspaso);
        tramo.Poner(static_cast<uint16_t>(m_nJugador1));
        tramo.Poner(static_cast<uint16_t>(m_nJugador2));
        tramo.Poner(NibblesContrato(m_bFlag1 ? 1 : 0, m_bFlag2 ? 1 : 0));
    }
};

// The name the player record and the team steps use for it.
using CCesion = CContratoFirmado;
