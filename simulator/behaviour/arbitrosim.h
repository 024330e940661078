// The officials of a watched match, standing: the referee near the ball and the linesmen on their
// touchlines level with the last defender; the referee ends a stoppage sequence after a while.
#pragma once
#include <cstdint>

#include "platform/lienzo/3d/geometria.h"

class CSimulador;

class CArbitroSim {
public:
    static constexpr int kAltura = 180;
    static constexpr int kVelocidad = 70;
    // Ticks of a stoppage sequence after which the referee is ready for the restart.
    static constexpr int kTicksSecuencia = 60;
    // ... and after which he ends a throw-in or corner whose taker has not reached the ball.
    static constexpr int kTicksSecuenciaEjecutor = 450;

    explicit CArbitroSim(int numero = 0) : m_nNumero(numero) {}
    virtual ~CArbitroSim() = default;

    void Enlazar(CSimulador* sim) { m_pSim = sim; }
    virtual void ResetPosition(uint32_t estado);
    virtual void Move();
    void AvanzarAnimacion() { ++m_nFrame; }
    int Altura() const { return kAltura; }
    int Velocidad() const { return kVelocidad; }

    C3DPoint m_vPos;
    int m_nNumero = 0;  // 0 referee, 1 and 2 the linesmen
    int m_nFrame = 0;
    // Raised when his part of a stoppage sequence is done (the camera's shots wait for it and
    // clear it); nothing in the match reads it.
    uint8_t m_bSenal = 0;

protected:
    // Counts the ticks of a stoppage sequence and raises the cue after kTicksSecuencia of them.
    void ContarSenal();

    CSimulador* m_pSim = nullptr;
    int m_nTicksSecuencia = 0;
    int m_nTicksSenal = 0;
};

class CLinierSim : public CArbitroSim {
public:
    explicit CLinierSim(int numero = 1) : CArbitroSim(numero) {}
    void ResetPosition(uint32_t estado) override;
    void Move() override;
};
