// The standard layout of the screens: for each screen id its background picture and which parts of
// the standard frame it shows (frame, standard buttons, keys, section panel).
#pragma once
#include <cstdint>

struct CDisenoPantalla {
    // Background number: below 100 "graficos\fondos\fondo%02u.jpg", 100 to
    // 899 "graficos\fondos\fondo01.jpg", 900 and above none (the screen
    // loads its own).
    uint32_t m_nFondo = 1;
    bool m_bMarco = true;       // frame bars, title, buttons, panel and status line
    bool m_bSalirMenu = true;   // buttons 20030 and 99
    bool m_bSalir = true;       // button 20027
    bool m_bAyuda = true;       // button 10001
    bool m_bOpciones = true;    // button 10000
    bool m_bPartido = false;    // button 10002
    bool m_bAtras = false;      // button 900
    bool m_bSeguir = false;     // button 915
    bool m_bTeclas = true;      // accelerators of 900 and 915
    bool m_bPanel = false;      // section panel
    // 986: the exit-to-menu button only while navigating.
    bool m_bSalirMenuSoloNavegando = false;
    // 1001 and 1004: a picture of their own loaded as the background.
    const char* m_pszFondoPropio = nullptr;
};

// The layout row of a screen id, before the game-wide flags adjust it. Ids the
// table does not list take the default row (no match, back or continue
// button, no panel); the standard screens keep the flags' defaults but for
// back and match on.
CDisenoPantalla DisenoDePantalla(int idPantalla);
// The path of a background number, or null when it names none.
const char* RutaFondo(uint32_t numero, char* buffer, int tam);
