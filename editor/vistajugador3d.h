// CVistaJugador3D: the team editor's animated 3D preview, a control that shows one footballer
// (CAparienciaJugador) turning on the spot. It owns the outfield and goalkeeper bodies, the head
// piece with the face gestures, the animation set of its list of animations and the camera. It
// draws through the OpenGL renderer into a frame buffer of its own size, whose picture it lays
// over the screen where the figure shows; the screens stay software pictures.
//
// A tick of 33 ms runs on a thread of its own: it steps the figure's animation and the camera. One
// lock is taken by the tick and by every operation on the figure or the camera (painting, kit,
// skin, face, scale, model, the screens' orbit), so that no tick meets a change half made; the
// operations below take it themselves. PararTimer returns only once a running tick has ended.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "editor/aparienciajugador.h"
#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gl/render3d.h"

class CAnimacionesSim;

class CVistaJugador3D : public CGFXStaticControl, public CGFX3DRenderer {
public:
    static constexpr const char* kAnimacionInicial = "simuldat\\esquelanim\\0417.asq";
    static constexpr const char* kModeloJugador = "simuldat\\jugador.mpp";
    static constexpr const char* kModeloPortero = "simuldat\\portero.mpp";
    // The preview's kit pictures: in a folder of their own, made while the editor shows them and
    // removed with them (CKitsEditor::BorrarTemporales), never among the teams' kits.
    static constexpr const char* kCarpetaTemporal = "temporal";
    static constexpr const char* kTemporal = "temporal\\Temp.gif";
    static constexpr const char* kTemporalDorsal = "temporal\\TempDorsal.gif";
    // The colour the frame is cleared to; its pixels leave the screen behind showing.
    static constexpr uint32_t kFondoClave = 0xFFFF00FFu;

    CVistaJugador3D();
    ~CVistaJugador3D() override;

    // Creates the control on its parent with its rectangle, sets the 3D side up and starts the
    // tick. The engine's creation result (0: failure, nothing set up).
    int Crear(CRORIridow* padre, int x, int y, int ancho, int alto, int extra);

    // ---- pictures (the figure's pictures by file, team or look) ------------------------------------
    bool PonerCara(const char* fichero);
    bool PonerPiel(const char* fichero);
    bool PonerRopa(const char* fichero);
    bool PonerDorsal(const char* fichero);
    // The kit by team: the temporary files, the goalkeepers' kit of its last digit, its second
    // kit or its first, in that order of precedence. The result of the back.
    bool PonerEquipacion(int idEquipo, bool segunda, bool portero, bool temporal);
    // The look as the player record holds it (values from 1): a composed face and the skin.
    bool PonerAspecto(int idJugador, int piel, int pelo, int colorPelo, int barba, bool portero);
    // 0-based skin (above 3 counts as 3, below 0 as 0).
    bool PonerPielTipo(int piel, bool portero);
    static std::string RutaPiel(int piel, bool portero);
    // Sets the figure up again on the goalkeeper's or the outfield body, with a head base mesh.
    void CambiarModelo(bool portero, int mallaBase);
    void PonerEscala(float altura, float peso);
    void PonerZoom(float zoom);
    void PonerOjo(const C3DPoint& ojo);
    // The editors' camera going round the player: 4 degrees a step of their 50 ms timer, the eye
    // 3.9 m away and 1 m up at `angulo` radians.
    static constexpr double kPasoOrbita = 0.0698131700797731819;
    static C3DPoint OjoOrbita(double angulo);
    // One step: the angle 4 degrees on, the eye moved there and the preview redrawn.
    void AvanzarOrbita(double& angulo);
    // The animation files, taken at the next set-up (the next Crear).
    void PonerAnimaciones(const std::vector<std::string>& lista);
    const std::vector<std::string>& Animaciones() const { return m_aAnimaciones; }

    // ---- the tick -----------------------------------------------------------------------------
    void ArrancarTimer();
    void PararTimer();
    bool TimerEnMarcha() const { return m_nTimer != 0; }
    // One tick: the figure's animation and the camera (the thread calls it; tests may too).
    void TickTimer();
    int PeriodoTick() const { return 1000 / m_nFps; }

    // ---- 3D side ------------------------------------------------------------------------------
    void Iniciar3D();
    void CargarAnimaciones();
    void Liberar3D();
    void Cerrar();
    bool Iniciado() const { return m_bIniciado; }

    void PaintWindow(CGFXDrawContext& dc) override;
    // The frame drawn for the control's size into a 32-bit picture, its background clear (alpha
    // 0); false without an OpenGL context.
    bool DibujarEn(CGFXSurface& imagen);

    // The lock every change of the figure or the camera takes.
    std::recursive_mutex& Cerrojo() { return m_Cerrojo; }
    CAparienciaJugador* Figura() { return m_pFigura.get(); }
    CGFX3DCamera& Camara() { return m_Camara; }
    CAnimacionesSim* AnimacionesSet() { return m_pAnimaciones.get(); }
    const CPunto& PuntoRender() const { return m_ptRender; }
    const CTamano& TamanoRender() const { return m_tamRender; }
    CRectangulo RectanguloRender() const
    {
        return CRectangulo(m_ptRender.x, m_ptRender.y, m_ptRender.x + m_tamRender.cx, m_ptRender.y + m_tamRender.cy);
    }
    static int NumVistas() { return s_nVistas; }
    // Ticks run since the control was made (tests).
    uint32_t TicksHechos() const { return m_nTicksHechos; }

protected:
    void DibujaPlano0(CGFX3DContexto& ctx) override;
    void DibujaPlano1(CGFX3DContexto& ctx) override;

private:
    void BucleTick();

    bool m_bIniciado = false;
    bool m_bDibujarMalla = true;
    bool m_bMallaYEsqueleto = false;
    CGFX3DMallaElastica m_ModeloJugador, m_ModeloPortero;
    std::unique_ptr<CAparienciaJugador> m_pFigura;
    CGFX3DAnimacionPieza m_Pieza;
    CGFX3DCamera m_Camara;
    int m_nFps = 30;
    bool m_abMateriales[2] = {false, false};
    uint32_t m_nTimer = 0;
    std::vector<std::string> m_aAnimaciones;
    CPunto m_ptRender;
    CTamano m_tamRender;
    std::unique_ptr<CAnimacionesSim> m_pAnimaciones;
    std::recursive_mutex m_Cerrojo;
    // The tick's thread and its stop signal.
    std::thread m_Hilo;
    std::mutex m_mtxHilo;
    std::condition_variable m_cvHilo;
    bool m_bPararHilo = false;
    std::atomic<uint32_t> m_nTicksHechos{0};
    static int s_nVistas;
};
