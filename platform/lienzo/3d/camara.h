// CGFX3DCamera: the 3D camera: eye, target and zoom placed at once or glided at a set rate, limit boxes, stadium flight.
//
// Each Tick moves every value 1 - e^(-rate x ms / 1000) of the way to its
// destination, so a glide slows as it arrives and never passes it. The
// program reads the members directly, as it reads a record. The setters and
// Tick are virtual so that a test can watch what a caller asks of a camera.
#pragma once
#include <cmath>
#include <cstdint>

#include "platform/lienzo/3d/geometria.h"

class Bsp_Map;

class CGFX3DCamera {
public:
    // Reference points of a stadium map that its camera flight follows: the
    // path of type kTipoCaminoCamara numbered 1, 2, ... and the target point of
    // type kTipoObjetivoCamara number 1 (the pitch centre when it has none).
    static constexpr int kTipoCaminoCamara = 3;
    static constexpr int kTipoObjetivoCamara = 4;
    static constexpr float kVelocidadVuelo = 12.0f;  // metres per second along the flight path

    CGFX3DCamera();
    virtual ~CGFX3DCamera() = default;
    CGFX3DCamera(const CGFX3DCamera&) = default;
    CGFX3DCamera& operator=(const CGFX3DCamera&) = default;

    // The eye at a point at once (its destination too).
    void SetPosition(float x, float y, float z);
    void SetPosition(const C3DPoint& p) { SetPosition(p.x, p.y, p.z); }
    // The target at once, one metre from the eye along a heading and a pitch
    // (radians; roll is accepted and not used).
    void SetDirection(float rumbo, float cabeceo, float alabeo);
    virtual void SetEye(const C3DPoint& p);
    virtual void SetTarget(const C3DPoint& p);
    virtual void SetZoom(float zoom);
    virtual void SetEyeTo(const C3DPoint& p);
    virtual void SetTargetTo(const C3DPoint& p);
    virtual void SetZoomTo(float zoom);
    // The glide rate (per second).
    virtual void SetAngular(float velocidad) { m_fAngular = velocidad; }
    // The share of the way a glide goes in `ms` milliseconds at the glide rate.
    float ParteDeslizamiento(int ms) const { return 1.0f - std::exp(-m_fAngular * static_cast<float>(ms) / 1000.0f); }
    // Advances the glides by `ms` milliseconds (or the stadium flight, while
    // one runs), keeps eye and target inside their limit boxes and refreshes
    // the heading.
    virtual void Tick(int ms);

    // A flight along a stadium's camera path: it starts at the next Tick and
    // ends by clearing m_pVuelo, m_nPuntoVuelo and m_nVuelo.
    void VolarPor(const Bsp_Map* mapa);
    // Vertical field of view (radians). A zoom is the height in metres that the
    // view spans at the target's distance: 2 atan(zoom / (2 x distance)), so a
    // larger zoom shows more. With the lens byte set, or a zoom of 0 or less,
    // the camera's own lens: 2 atan(0.4), about 43.6 degrees.
    float CampoVision() const;
    static constexpr float kCampoLente = 0.76101275f;
    // The view volume for a width / height ratio.
    CPiramideVision GetPiramide(float aspecto, float cerca = 0.5f, float lejos = 2000.0f) const;

    C3DPoint m_vOjo, m_vOjoDestino;
    C3DPoint m_vObjetivo, m_vObjetivoDestino;
    float m_fZoom = 10.0f, m_fZoomDestino = 10.0f;
    float m_fAngular = 1.0f;  // glide rate per second
    float m_fRumbo = 0.0f;    // heading from the eye to the target
    uint8_t m_bLente = 1;     // 1: the camera's own lens; 0: the zoom sets the view
    C3DBox m_CajaObjetivo;    // limits of the target (empty: none)
    C3DBox m_CajaOjo;         // limits of the eye (empty: none)
    // The flight words: the map flown over (none when no flight is asked), the
    // path point being flown to, and 1 while a flight runs.
    const Bsp_Map* m_pVuelo = nullptr;
    int m_nPuntoVuelo = 0;
    int m_nVuelo = 0;

private:
    void Limita();
    void PasoVuelo(int ms);
};
