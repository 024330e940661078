// CSonidoPartido: the match sound record: the values of the set-up and the cues the match writes
// for the sound. It plays nothing yet; its own generator serves the choices made only for sound.
#pragma once
#include <cstdint>

struct SDatosSonidoPartido {
    uint16_t nEstadio = 0;
    uint16_t anEquipos[2] = {};
    uint16_t anPaises[2] = {};
    float afCampo[3] = {};
    int32_t nAforo = 0;
    int32_t nAsistencia = 0;
    int32_t anAficion[2] = {};
    uint8_t abEnCasa[2] = {};
    uint8_t bLocalEnPositivo = 0;  // the home team's own goal line at x >= 0
    int32_t nTicksSegundo = 30;
    char szClaves[256] = {};
};

struct SAjustesSonidoPartido {
    int32_t anPalabras[8] = {};
};

class CSonidoPartido {
public:
    void PonerDatos(const SDatosSonidoPartido& datos, const SAjustesSonidoPartido& ajustes);
    // Starts the match sound; true when its values are in place.
    uint8_t Iniciar();
    void Terminar() { m_bIniciado = 0; }
    void Actualizar() {}
    // A draw in a..b from the sound's own generator.
    int AleatorioSonido(int a, int b);

    SDatosSonidoPartido m_Datos;
    SAjustesSonidoPartido m_Ajustes;
    uint8_t m_bIniciado = 0;
    uint8_t m_bPausa = 0;         // the match was paused from the keyboard
    uint8_t m_bSilencio = 0;      // the window is closed: the match is not heard
    int m_nCornerLado = 0;        // side of a corner + 1
    int m_nCornerCuenta = 0;      // that team's corner count
    uint8_t m_abCambio[2] = {};   // substitution cues
    int m_nGolpePoste = 0;        // strength of the last hit on a post
    uint8_t m_bGolpeRed = 0;
    int m_nGolpeCuerpo = 0;       // kind of body the ball last bounced off
    uint8_t m_bVentaja = 0;       // advantage played
    uint8_t m_bBalonParado = 0;   // a set piece is being taken
    int m_anEstado[4] = {};       // the last state cue
    int m_anParada[3] = {};       // the last save: side + 1, style, contact

private:
    uint32_t m_nSemilla = 12345u;
};
