// The screens around a followed match: the pre-match panel of a watched match between computer
// clubs and the screen loop of a period's end, installed into the match day.
#pragma once

class CControlPartido;

// The pre-match panel (screen 991) until the user continues; the match
// options (998) return to it. 20027 and 20030 are thrown as flow codes.
void PanelPrevioPartido(CControlPartido& control);
// The loop of the match screens for an end of period of type `tipo`
// (1 half time ... 6 end of the match), from the match screen 942; gives the
// last result (915, 5002 or 5003). 20027 and 20030 are thrown.
int EjecutarPantallasPartido(CControlPartido& control, int tipo);
// Installs both into the match day.
void InstalarPantallasPartido();
