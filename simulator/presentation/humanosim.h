// CHumanoSim: the 3D human figure every player and official is built on. It plays the animation
// catalogue's records on its own copy of the shared skeleton: it queues records, advances the
// current one frame by frame, links it to the next, moves by the animation's own displacement,
// keeps its heading in step with the animation's turns, glides to a received state, tells where
// the ball sits against its body, records its state tick by tick for replays, and steers itself
// towards a point with the right gait and turn records.
#pragma once
#include <cstdint>

#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/objeto.h"

class CAnimacionesSim;
class CAnimacionSim;
class CBalon;
class CGFX3DAnimacionPieza;
class CNXOutputStream;
struct CAnimacionCatalogo;

// A figure's state: sent to the network peer, one entry of its replay track (92 bytes).
using CEstadoHumano = SEstadoEsqueleto;

// The state ring of a figure, the figure's replay track.
class CPistaHumano : public CAnillo<CEstadoHumano> {
public:
    // The newest entry: the one before the write index; slot 0 of an empty ring.
    CEstadoHumano& Ultima();
    // The entry before position p: p - 1, wrapping to the last slot; slot 0 of an empty ring.
    CEstadoHumano& AntesDe(int p);
};

class CHumanoSim : public CGFX3DMovingObject {
public:
    static constexpr float kRadioBalon = 0.12f;
    // A gliding figure keeps this many (record, frame) pairs at most.
    static constexpr int kMaxParesTransicion = 512;

    CHumanoSim(int bando, int puesto);
    ~CHumanoSim() override;
    CHumanoSim(const CHumanoSim&) = delete;
    CHumanoSim& operator=(const CHumanoSim&) = delete;

    // Binds the figure to the match's animation set: a copy of the shared skeleton started on
    // `registro` (the standing record), the mesh bound to it, the running factor and the
    // displacement scale computed. False when the set has no skeleton or the record no clip.
    bool Iniciar(CAnimacionesSim* set, int registro = 0);

    // ---- virtual operations (players and officials override them) --------------------------
    // The motion of the figure is the animation's: the per-kind step belongs to the behaviour.
    void Move() override {}
    virtual void PonerPosicion(const C3DPoint& p);
    virtual void PonerOrientacion(float angulo);
    // Builds the queue entry of a record and pushes it. False when the record has no clip (the
    // figure keeps what it plays).
    virtual bool EncolarAnimacion(int registro, float giro, uint8_t fundido, uint8_t mezcla, bool reiniciar);
    virtual bool EnVentanaContacto();
    virtual bool PoseeBalon() const { return false; }
    virtual bool BajoControlUsuario() const { return false; }
    virtual bool EnModoHardware() const { return true; }
    virtual bool EnModoHardwareOpcion() const { return true; }
    virtual int Altura() const { return 180; }
    virtual int Velocidad() const { return 70; }

    // ---- placement -------------------------------------------------------------------------
    void GirarHacia(const C3DPoint& p);
    // Aims the velocity at the steering target.
    void ActualizarVelocidad();
    // The heading: mesh orientation - pi/2, normalised.
    float AnguloOrientacion() const;

    // ---- animation requests ----------------------------------------------------------------
    bool PonerAnimacion(int registro, bool reiniciar, bool mezcla);
    bool PonerAnimacionGiro(int registro, bool reiniciar, bool mezcla, float giro);
    // One step: the simulator calls it every tick with (true, false); behaviour code right after
    // queuing with (false, true) to start the queued record at once.
    void AvanzarAnimacion(bool normal, bool inmediato);
    // Frames the next step advances.
    int FramesPorPaso() const;
    // Poses the skeleton at a record and frame (negative frames wrap); nothing for record -1.
    void PonerPose(int registro, int frame);
    int RegistroActual() const;
    int TipoActual() const;
    // The link type of what the figure plays: 1 looping, 2 plain, 3 turning, 4 cross-fading.
    int TipoEnlace() const { return m_nTipoEnlace; }

    // ---- speed and scale -------------------------------------------------------------------
    void CalcularFactorCarrera();
    void CalcularEscala();
    float FactorCarrera() const { return m_fFactorCarrera; }
    float EscalaDesplazamiento() const { return m_fEscalaDesplazamiento; }

    // ---- blended moves towards a received state --------------------------------------------
    void IniciarTransicion(int llegada, int ahora, const CEstadoHumano& estado);
    void PasoTransicion();
    void TerminarTransicion(int k);

    // ---- ball points (world metres) -------------------------------------------------------
    C3DPoint PuntoBalonActual();
    C3DPoint PuntoDeGolpeoActual(int k);
    C3DPoint PuntoDeGolpeo(int registro, int k);
    C3DPoint DesplazamientoFotograma(int registro, int frame) const;
    C3DPoint DesplazamientoEnFotograma(int registro, int frame) const;
    bool AnimacionEsTipo(int a, int b) const;
    float AlturaMaxima();
    // Puts the ball at the point and launches it, when the figure holds it in its contact window.
    void TomarYGolpear(const C3DPoint& punto, const C3DPoint& velocidad);

    // ---- state and replay -----------------------------------------------------------------
    void CapturarEstado(CEstadoHumano& estado) const;
    void GrabarPaso();
    void AplicarPasoGrabado();
    // Poses the skeleton from the entry before the read index (the recorded pose of a replay).
    void AplicarEstadoGrabado();
    void IrAlInicioGrabacion();
    void IrAlFinalGrabacion();
    void ReproducirGrabacion(bool activo);
    void PasoAtrasGrabacion();
    void PasoAdelanteGrabacion();
    // The track: count, oldest index, write index, then every entry in slot order.
    bool EscribirPista(CNXOutputStream& w);
    CPistaHumano& Pista() { return m_Pista; }

    // ---- steering -------------------------------------------------------------------------
    void IrA(float x, float y, float z, int ritmo, bool mirar);
    void GirarYAvanzar(float giro, int ritmo, bool mantener);
    void ElegirGiro(float giro, bool mantener);
    void IrMirando(const C3DPoint& cara, const C3DPoint& destino, int ritmo, bool flag);
    void Seguir(bool mirar);
    void Detenerse(bool reiniciar, bool flag);
    void PedirCarrera(int ritmo, bool reiniciar, bool flag);
    void PedirGiro(int registro, float giro, bool flag, bool reiniciar);
    bool PedirLateral(int ritmo, int lado, bool reiniciar);
    bool PedirAtras(int ritmo, bool reiniciar);
    bool GiroHaciaAtras(float giro, bool flag);
    bool GiroHaciaAtras2(float giro, bool flag);
    bool GiroHaciaCarrera(float giro, bool flag);
    bool GiroHaciaLateral(float giro, bool flag);
    bool GiroEnCola();
    float VelocidadAproximacion(const C3DPoint& p, float vmin, float vmax, float distancia);
    // The last record of a kind at a pace, the pace falling towards 0 while none is found;
    // -1 when none.
    int BuscarPorRitmo(int tipo, int ritmo) const;
    bool GiroEnCurso() const;

    // ---- parts ----------------------------------------------------------------------------
    CGFX3DMallaElastica m_Malla;
    CEsqHum m_Esq;
    CPistaHumano m_Pista;  // the replay track

    // Follow band of the follow step.
    float m_fDistanciaMinima = 0.0f;
    float m_fDistanciaMaxima = 0.0f;
    const CGFX3DObject* m_pSeguido = nullptr;
    C3DPoint m_vSeguido;

    float m_fDistanciaCamara = 0.0f;
    C3DPoint m_vObjetivoBalon, m_vObjetivoBalon2;
    float m_fVelocidad = 0.0f;          // metres per tick
    float m_fVelocidadDeseada = 0.0f;
    float m_fPasoCarrera = 0.0f;        // metres per frame of the running cycle
    int m_nMarcha = 0;
    uint8_t m_bSprint = 0;
    uint8_t m_bSinDesplazamiento = 0;
    float m_fEscalaAncho = 1.0f, m_fEscalaAlto = 1.0f;
    float m_fOrientacion = 0.0f;
    float m_fRumboAnterior = 0.0f;
    int m_nMallaBase = 0, m_nFrameGesto = 0, m_nGesto = 0;
    CGFX3DAnimacionPieza* m_pPiezaGestos = nullptr;
    CAnimacionesSim* m_pAnimaciones = nullptr;
    float m_fGiroAcumulado = 0.0f;
    float m_fRumbo = 0.0f;
    C3DPoint m_vObjetivo;
    int m_nMarchaPedida = 3;
    CBalon* m_pBalon = nullptr;
    C3DPoint m_vGolpeo;
    bool m_bReproduciendo = false;
    float m_fFactorCarrera = 1.0f;
    float m_fEscalaDesplazamiento = 1.0f;
    int m_nTicksTransicion = 0;
    C3DPoint m_vPasoTransicion, m_vDestinoTransicion;
    float m_fGiroTransicion = 0.0f, m_fOrientacionDestino = 0.0f;
    int m_nBando = 0;
    int m_nPuesto = 0;
    C3DPoint m_vAproximacion;  // the point of the last approach speed asked
    uint8_t m_bHaSalido = 1;

protected:
    const CAnimacionCatalogo* Registro(int registro) const;
    CAnimacionSim* Actual() const;

private:
    // The linking of one step (what the set's link table decides).
    void AplicarPaso();
    void PasoAnimacion(bool inmediato);
    void SumarFrames(int n);
    void Desplazar();
    void AvanzarFotograma();
    void CambiarAnimacion(CAnimacionSim* sig, const ColaInfo& info);
    void IniciarFundido(CAnimacionSim* sig, const ColaInfo& info);
    void PasoFundido();
    int FrameInicio(const CAnimacionSim& sig) const;
    void FrameDeAnimacion(const CAnimacionSim& a, int k);
    void ApuntarEstado(uint8_t fundido, int contador);
    C3DPoint ABalon(C3DPoint p, int registro) const;
    void PonerEstado(const CEstadoHumano& e);
    void PosarEntrada(const CEstadoHumano& e);

    // Kept per figure rather than in the shared clips: the link type (4 while a cross-fade
    // runs), the type the cross-fade ends in, the last start frame and leading foot.
    int m_nTipoEnlace = 0;
    int m_nTipoTrasFundido = 0;
    int m_nMarcaInicio = 0;
    int m_nPieGuia = 0;
    int m_nParTransicion = 0;  // next (record, frame) pair of a blended move
};

// Whether an angle, normalised, exceeds a quarter turn either way.
bool EsGiroAmplio(float angulo);
