// The game-settings window: five presets of the automatic-play options, one check box per game
// option, the notice level, a help text per control, the difficulty figure, and "save\default.cfg"
// written on acceptance when something changed.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/mapamensajes.h"

class KLBWinNiveles : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 1002;
    static constexpr int kPrimerComando = 100;
    static constexpr int kUltimoComando = 127;

    KLBWinNiveles();
    ~KLBWinNiveles() override;
    // Builds the window on the game context's options; 0 when it cannot be made.
    int Crear(CRORIridow* padre);

    void ElegirNivel(CRORIridow* control);
    void Casilla(CRORIridow* control);
    void PonerNivelAvisos(CRORIridow* control);
    void MostrarAyuda(CRORIridow* control);
    void BorrarAyuda(CRORIridow* control);
    void Aceptar(CRORIridow* control);
    void Refrescar() override;

    GFXW_MAPA_MENSAJES();

    // ---- for the program's checks --------------------------------------------------
    CBotonCasilla& Caja(int comando) { return m_aCajas[comando - 105]; }
    CGFXButtonControl& Control(int comando);
    int Dificultad() const { return m_nDificultad; }
    bool Cambiado() const { return m_bCambiado; }
    const char* Ayuda() const { return m_Ayuda.GetText(); }

private:
    CBotonCasilla m_aCajas[23];       // 105 .. 127 (123 to 126 unused here)
    CBotonOpcion m_aNiveles[5];       // 100 .. 104
    CBotonOpcion m_aAvisos[4];        // 123 .. 126
    CBotonOpcion m_Aceptar;           // 915
    CGFXStaticControl m_Ayuda;
    CGFXStaticControl m_Dificultad;   // the figure as a number
    int m_nDificultad = 0;
    bool m_bCambiado = false;
};

// The help text of a control 100 .. 127 ("" outside).
const char* AyudaNiveles(int comando);
