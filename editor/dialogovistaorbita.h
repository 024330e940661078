// CDialogoVistaOrbita: what the team editor (1001) and the appearance editor (1004) share about
// their turning 3D preview: the player shown, the preview control, the camera's orbit angle that a
// screen timer steps, and the three animations the figure plays.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/klbgfxdialog.h"
#include "editor/vistajugador3d.h"
#include "platform/lienzo/3d/geometria.h"

class CJugador;

class CDialogoVistaOrbita : public CKlbGFXDialog {
public:
    // The screen's timer that turns the preview's camera, and its period.
    static constexpr uint32_t kTimerOrbita = 650;
    static constexpr uint32_t kPeriodoOrbita_ms = 50;
    static constexpr double kPasoOrbita = CVistaJugador3D::kPasoOrbita;

    bool ModalIdle() override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;

    CJugador* Jugador() const { return m_pJugador; }
    CVistaJugador3D* Vista() const { return m_pVista3D; }
    double AnguloCamara() const { return m_dAnguloCamara; }
    // The preview camera's eye at the current orbit angle.
    C3DPoint OjoOrbita() const { return CVistaJugador3D::OjoOrbita(m_dAnguloCamara); }
    const std::vector<std::string>& ListaAnimaciones() const { return m_aAnimaciones; }

protected:
    // The camera back at its first step and the animation list set.
    void IniciarOrbita();
    // Makes the preview control over the given place, with the figure's build and the camera's
    // zoom; it starts disabled. Nothing when there is one already.
    CVistaJugador3D* CrearVistaOrbita(int x, int y, int ancho, int alto, float zoom, float altura, float peso);
    // Stops the orbit's timer and deletes the preview.
    void DestruirVistaOrbita();

    CJugador* m_pJugador = nullptr;
    CVistaJugador3D* m_pVista3D = nullptr;
    double m_dAnguloCamara = kPasoOrbita;
    std::vector<std::string> m_aAnimaciones;
};
