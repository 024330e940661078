// What the round list's rows and the eight-tie board's rows share: a row window over a tie's two legs,
// how the tie is read (a single match, a first leg repeated in the third column) and the colour of a
// side's texts where the winner takes a colour of its own.
#pragma once

#include "platform/lienzo/gfx/ventana.h"
#include "screens/competitions/widgets/vistaeliminatoria.h"

class CFilaIdaVuelta : public CRORIridow {
public:
    // The row window in the parent; false when it cannot be created.
    bool Crear(CRORIridow* padre, const CRectangulo& rc, bool repetir, bool soloIda);
    CColor ColorGanador() const { return m_cGanador; }

protected:
    // What the row shows of the tie of these two legs.
    SVistaEliminatoria Vista(const CPartido& ida, const CPartido& vuelta) const
    {
        return VerEliminatoria(ida, vuelta, m_bSoloIda, m_bRepetir);
    }
    // The colour of a side's texts: the winner's colour for the side that won, else `base`.
    CColor ColorLado(const SVistaEliminatoria& v, ELadoEliminatoria lado, CColor base) const
    {
        return v.ganador != kLadoNinguno && lado == v.ganador ? m_cGanador : base;
    }

    CColor m_cGanador = CColor(0, 0, 0);

private:
    bool m_bRepetir = false;
    bool m_bSoloIda = false;
};
