// The screens around a followed match: the pre-match panel of a watched match between computer
// clubs and the screen loop of a period's end, installed into the match day.
#pragma once
#include <cstdint>

class CControlPartido;

// A match in play for its lifetime: the screens opened meanwhile (the team screens of the live
// match, the half-time and end-of-match screens) keep to what a manager may do mid-match, the
// section panel and the management entries withheld and the analysis box without its date
// (CKlbGFXDialog::s_bPartidoEnJuego), and the match options' pages hold their type choices
// (PartidoEnCurso). Both are put back as found when it ends, by a return or a throw: an outer match
// flow holds them on, the outermost clears them.
class CPartidoEnJuego {
public:
    CPartidoEnJuego();
    ~CPartidoEnJuego();
    CPartidoEnJuego(const CPartidoEnJuego&) = delete;
    CPartidoEnJuego& operator=(const CPartidoEnJuego&) = delete;

private:
    bool m_bEnJuegoAntes;
    uint8_t m_nEnCursoAntes;
};

// The pre-match panel (screen 991) until the user continues; the match
// options (998) return to it. 20027 and 20030 are thrown as flow codes.
void PanelPrevioPartido(CControlPartido& control);
// The loop of the match screens for an end of period of type `tipo`
// (1 half time ... 6 end of the match), from the match screen 942; gives the
// last result (915, 5002 or 5003). 20027 and 20030 are thrown. The match is in
// play (CPartidoEnJuego) while the screens run.
int EjecutarPantallasPartido(CControlPartido& control, int tipo);
// Installs both into the match day.
void InstalarPantallasPartido();
