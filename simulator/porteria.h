// The goals of a watched match: the posts and net items with their ripple, the box of six planes,
// and the goal object with its ball collision and the players' path test.
#pragma once
#include "simulator/repeticiongol.h"
#include <cstdint>
#include <vector>

#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/3d/modelo.h"

class CGFX3DDevice;

class CGFXPaleta;

// Steps of the net ripple: 200 samples of 5 ms.
constexpr int kPasosOnda = 200;

// A goal's engine model: loaded from its file or built from values (the goals made in memory).
class CModeloPorteria {
public:
    bool Cargar(const char* ruta);
    bool CrearDesdeDatos(const std::vector<C3DPoint>& puntos, const std::vector<uint32_t>& indices);
    void Destruir();
    void PonerEscala(float x, float y, float z) { m_Modelo.SetScale(x, y, z); }
    void PonerDireccion(float ax, float ay, float az) { m_Modelo.SetDirection(ax, ay, az); }
    C3DBox Caja() const { return m_Modelo.GetActualBoundBox(); }

protected:
    CGFX3DModelo m_Modelo;

private:
    uint8_t m_bCreado = 0;
};

// One net piece: the engine model with its ripple.
class CModeloRed : public CModeloPorteria {
public:
    CModeloRed();
    ~CModeloRed();
    CModeloRed(const CModeloRed&) = delete;
    CModeloRed& operator=(const CModeloRed&) = delete;

    // Blended over what is already drawn, without writing depth: a thread thinner than a pixel keeps
    // its share of the pixel, so that the net shows as a light veil from afar (an alpha test drops
    // it once the smaller mip levels average it with the holes). Drawn after the solid scene.
    void Dibujar(CGFX3DDevice& d) const;

    // The ball (centre `punto`, radius, velocity `vel`) against the net: a
    // hit moves the ball and scales its velocity by 0.04. `t` receives the
    // hit's share of the move, `vertice` the nearest net vertex. True on a hit.
    bool Choca(C3DPoint& punto, float radio, C3DPoint& vel, float* t, int* vertice);
    // Starts a wave at a vertex from an impulse (the ball's velocity at the hit).
    void IniciarOnda(int vertice, const C3DPoint& punto);
    void AplicarOnda();
    // Advances a running wave by up to n steps; a wave that reaches step 200 ends.
    int AvanzarOnda(int n);
    // Ends the wave: the model is restored exactly.
    void ReiniciarOnda();

    const C3DPoint& PuntoImpacto() const { return m_vImpacto; }
    void PonerPuntoImpacto(const C3DPoint& p) { m_vImpacto = p; }
    int VerticeOnda() const { return m_nVerticeOnda; }
    void PonerVerticeOnda(int v) { m_nVerticeOnda = v; }
    int PasoOnda() const { return m_nPasoOnda; }
    void PonerPasoOnda(int p) { m_nPasoOnda = p; }
    int ModoContacto() const { return m_nModoContacto; }
    const CGFX3DModelo& Modelo() const { return m_Modelo; }

    // The shared wave table: A e^(-D 0.005 i) sin(2 pi F 0.005 i), A 1, F 15, D 20.
    static const float* TablaOnda();

private:
    int m_nVerticeOnda = -1;    // -1 while no wave runs
    int m_nModoContacto = 1;    // 0 while a wave runs: the engine mode is then the contact word
    int m_nContacto = 2;        // the engine's contact result - 1 of the last first contact
    C3DPoint m_vImpacto;        // the wave's impulse
    int m_nPasoOnda = 0;        // 0..200
};

// The posts and the crossbar.
class CModeloPostes : public CModeloPorteria {
public:
    void Dibujar() const { m_Modelo.Draw(); }

    // The ball against the frame: a hit reverses the velocity's part along
    // the contact normal, scaled by 0.72; the hit strength is the speed x 600.
    bool Choca(C3DPoint& punto, float radio, C3DPoint& vel, float* t = nullptr);

    int Fuerza() const { return m_nFuerza; }
    int IndiceContacto() const { return m_nContacto; }

private:
    int m_nContacto = -1;
    int m_nFuerza = 0;       // speed at the hit x 600
    int m_nBorrado = 0;      // cleared at each hit
};

// A box given by its six face planes.
class CCajaPlanos {
public:
    CPlano m_aPlanos[6];
    C3DPoint m_aEsquinas[8];
    int m_nPlanoCruzado = -1;  // the face crossed by the last segment test, -1 none

    // The box of two opposite corners given in any order; the normals point outwards.
    void DesdeCaja(const C3DPoint& p, const C3DPoint& q);
    // Whether the segment from `a` to `b` enters the box; the face met first
    // is recorded. A segment starting inside never counts.
    bool Interseca(const C3DPoint& a, const C3DPoint& b);
};

// One goal: posts and four nets (0 back, 1 roof, 2 left, 3 right).
class CPorteriaSim {
public:
    static constexpr int kAtras = 0, kArriba = 1, kIzquierda = 2, kDerecha = 3;
    static constexpr int kBytesEntrada = 80;  // one replay entry: per net two ints and a point of three

    CPorteriaSim() = default;
    ~CPorteriaSim();
    CPorteriaSim(const CPorteriaSim&) = delete;
    CPorteriaSim& operator=(const CPorteriaSim&) = delete;

    // The posts "%sPostes.o3d" and the nets "%sred_atras.o3d", "%sred_arriba.o3d",
    // "%sred_izquierda.o3d", "%sred_derecha.o3d" under a model folder.
    bool Cargar(const char* carpeta, int capacidadRepeticion);
    // A goal of the standard size (7.32 by 2.44 m, 2 m deep) on the goal line
    // at x = sentido x mitadLargo, built in memory; sentido is 1 or -1.
    void CrearEstandar(float mitadLargo, int sentido, int capacidadRepeticion);
    void Liberar();
    void PonerEscala(float x, float y, float z);
    void PonerDireccion(float ax, float ay, float az);
    // The collision volumes from the models as placed now.
    void PrepararVolumenes();

    // The ball (centre, radius, velocity) against the goal; position and
    // velocity are updated in place. True on a hit.
    bool ChocarBalon(C3DPoint& pos, float radio, C3DPoint& vel);
    // Whether a player's path from `a` to `b` crosses one of the nets.
    bool CruzaRedes(const C3DPoint& a, const C3DPoint& b);
    // Advances every ripple by n steps.
    void AnimarRedes(int pasos);
    // Ends every ripple and forgets the ball on or over the roof.
    void ReiniciarRedes();

    // Replay of the nets' states.
    void DimensionarAnillo(int n);
    void GrabarEstado();
    void IniciarReproduccion();
    void IrAlFinal();
    void AplicarEstado();
    // One replay step forward through the entries held (wrapping), applied to the nets.
    void PasoAdelanteReproduccion();
    // One entry back (before the oldest, the newest).
    void PasoAtrasReproduccion();
    // The ring as a goal file's track.
    SPistaRepeticion Pista() const;
    // Takes a track read back from a goal file (as many entries as the ring holds, in slot order);
    // false, the ring untouched, when its size or indices do not fit the ring.
    bool CargarPista(const uint8_t* datos, std::size_t tam, int cuenta, int primero, int escritura);

    bool Cargada() const { return m_bCargada != 0; }
    bool GolpePostes() const { return m_bGolpePostes != 0; }
    bool GolpeRed() const { return m_bGolpeRed != 0; }
    bool EnTecho() const { return m_bEnTecho != 0; }
    bool SobreTecho() const { return m_bSobreTecho != 0; }
    float AlturaTecho() const { return m_fAlturaTecho; }
    CModeloRed& Red(int i) { return m_aRedes[i]; }
    CModeloPostes& Postes() { return m_Postes; }
    const C3DBox& CajaRed(int i) const { return m_aCajas[1 + i]; }
    int EntradasAnillo() const { return m_nCuenta; }

private:
    struct SEstadoRed {
        int32_t nVertice = -1;
        int32_t nPaso = 0;
        int32_t aImpulso[3] = {};  // the impulse x 65536
    };
    struct SEntradaRedes {
        SEstadoRed a[4];
        uint8_t relleno[kBytesEntrada - 4 * sizeof(SEstadoRed)] = {};
    };
    static_assert(sizeof(SEstadoRed) * 4 <= kBytesEntrada, "a replay entry holds the four nets");
    void LeerEstado(SEntradaRedes& e) const;
    void EscribirEstado(const SEntradaRedes& e);

    uint8_t m_bCargada = 0;
    uint8_t m_bGolpePostes = 0;
    uint8_t m_bGolpeRed = 0;
    uint8_t m_bEnTecho = 0;
    uint8_t m_bSobreTecho = 0;
    CModeloPostes m_Postes;
    CModeloRed m_aRedes[4];
    CCajaPlanos m_aPlanos[3];
    C3DBox m_aCajas[5];  // posts, then the four nets
    float m_fAlturaTecho = 0.0f;
    std::vector<SEntradaRedes> m_aAnillo;
    int m_nEscritura = 0, m_nLectura = 0, m_nActual = 0, m_nCuenta = 0;
};
