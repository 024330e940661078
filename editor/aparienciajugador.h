// CAparienciaJugador: the one animated footballer of the team editor's previews: a copy of a body
// mesh on a human skeleton posed by the preview's animation set, a head that plays the face
// gestures, and four pictures on the mesh's named parts (face, skin, kit, shirt back). The kit and
// back are worn with the kits' shading, highlights and boot; a face can be composed in layers from
// skin, hair, hair colour and beard.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/3d/geometria.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"

class CAnimacionesSim;
class CGFX3DAnimacionPieza;
class CGFXSurface;

// A face gesture of the preview's head: its index, the one that follows it, its file and its kind.
struct CGestoCara {
    int32_t nIndice;
    int32_t nSiguiente;
    const char* szRuta;
    int32_t nTipo;
};

class CAparienciaJugador {
public:
    // The four pictures, in the order of their names.
    enum Ranura { kCara = 0, kPiel = 1, kRopa = 2, kDorsal = 3, kNumRanuras = 4 };
    static constexpr int kNumGestos = 5;
    static constexpr int kGestoNeutro = 3;
    static const CGestoCara kGestos[kNumGestos];
    // The named parts of the mesh each picture goes on ("Piel " ends in a blank).
    static const char* const kSubmodelos[kNumRanuras];
    // The kits' shading and the boot drawn on every kit.
    static const char* const kSombras;
    static const char* const kBrillos;
    static const char* const kSombrasDorsal;
    static const char* const kBrillosDorsal;
    static const char* const kBota;
    // Worn when a kit or back picture is missing or is not an 8-bit picture of its size.
    static const char* const kKitGenerico;
    static const char* const kDorsalGenerico;
    // The sizes a kit and a back must have.
    static constexpr int kAnchoKit = 256, kAltoKit = 256;
    static constexpr int kAnchoDorsal = 128, kAltoDorsal = 64;

    CAparienciaJugador();
    virtual ~CAparienciaJugador();
    CAparienciaJugador(const CAparienciaJugador&) = delete;
    CAparienciaJugador& operator=(const CAparienciaJugador&) = delete;

    // When true, the kit and back pictures are worn as they are (no shading, no boot).
    virtual bool TexturasYaCompuestas() const { return false; }
    // Draws the figure on a device seen from `vista` (its level of detail by the distance over
    // `escala`).
    virtual void Dibujar(CGFX3DDevice& d, const C3DPoint& vista, float escala = 1.0f);
    // Queues animation `numero` of the set with a turn (radians); false when the set has none.
    virtual bool EncolarAnimacion(int numero, float giro, bool indicador, bool marca, bool vaciar);
    virtual bool IndicadorCola() const { return true; }

    // The body material (black, white, black, grey 160/255 in the device's order); made again by
    // every set-up once made.
    void CrearMateriales(bool a, bool b);
    bool MaterialesCreados() const { return m_bMateriales; }
    const SMaterial3D& Material() const { return m_Material; }
    // Sets the figure up on a body model, a head piece and an animation set (none of them owned):
    // standing at the origin, 180 cm and 90 kg, the set's first animation queued, the head on the
    // neutral face. A figure set up before is torn down first; the pictures it wore are worn again.
    bool Crear(const CGFX3DMallaElastica& modelo, CGFX3DAnimacionPieza* pieza, CAnimacionesSim* animaciones);
    void Destruir();
    bool Creada() const { return m_bCreada; }

    // Height (cm) clamped to 170..180 and weight (kg) to 80..90.
    void PonerEscala(float altura, float peso);
    // On the ground at (x, y); the height is not used.
    void PonerPosicion(const C3DPoint& p);

    // ---- pictures ---------------------------------------------------------------------------
    // Each binds a picture read from a file to its part, the slot's old one unbound first. The
    // face and skin must be 8-bit pictures; a kit must be 256 x 256 and a back 128 x 64, 8-bit,
    // else the generic kit or back is worn. False when nothing could be bound (the slot keeps
    // what it had).
    bool PonerTexturaCabeza(const char* fichero);
    bool PonerTexturaPiel(const char* fichero);
    bool PonerTexturaRopa(const char* fichero);
    bool PonerTexturaDorsal(const char* fichero);
    void QuitarTexturaCabeza() { QuitarRanura(kCara); }
    void QuitarTexturaPiel() { QuitarRanura(kPiel); }
    void QuitarTexturaRopa() { QuitarRanura(kRopa); }
    void QuitarTexturaDorsal() { QuitarRanura(kDorsal); }
    void QuitarTexturas();
    // Composes a face (0-based skin, hair type, hair colour and beard) on the generic pictures,
    // named "generica<counter>", the counter shared by every figure; writes the base face's path
    // into `salida` (256 bytes, may be null). The head takes the hair type's base mesh (0 when the
    // colour says no hair). False when the base face cannot be read (the head keeps its face).
    bool ComponerCaraGenerica(int idJugador, int piel, int pelo, int colorPelo, int barba, char* salida);
    static int s_nCarasGenericas;

    // What the slots hold (for the preview and the tests).
    const std::string& NombreTextura(int ranura) const { return m_aNombres[ranura]; }
    bool RanuraPuesta(int ranura) const { return m_abPuesta[ranura]; }
    const CGFX3DTexture* Textura(int ranura) const { return m_apTexturas[ranura].get(); }
    const CGFX3DTexture* TexturaCara() const { return m_pCaraGenerica ? m_pCaraGenerica.get() : Textura(kCara); }

    // ---- animation --------------------------------------------------------------------------
    // One tick: the skeleton steps a frame of its animation (at the end the queued one, else the
    // set's follow-up), the face steps its gesture; with `conPose` the skeleton is posed.
    void Avanzar(bool conPose);
    bool PonerAnimacion(int numero, bool vaciar, bool marca) { return PonerAnimacionGiro(numero, vaciar, marca, 0.0f); }
    bool PonerAnimacionGiro(int numero, bool vaciar, bool marca, float giro);
    int AnimacionActual() const { return m_nAnimacion; }
    int FrameActual() const { return m_nFrame; }
    uint32_t Ticks() const { return m_nTicks; }

    // ---- face gestures ----------------------------------------------------------------------
    // The first and last gesture of each kind, from the gesture table.
    static void PrepararGestos();
    // A gesture of the kind drawn at random; false for a kind without gestures.
    bool ElegirGesto(int tipo);
    void AvanzarGesto();
    int Gesto() const { return m_nGesto; }
    int FrameGesto() const { return m_nFrameGesto; }
    int MallaBase() const { return m_nMallaBase; }
    void PonerMallaBase(int n) { m_nMallaBase = n; }

    // ---- drawing ----------------------------------------------------------------------------
    // Once a frame: in front of the viewpoint and within the view; kept until the cache is reset.
    bool EsVisible(const CPiramideVision& vision, const C3DPoint& vista, const C3DPoint& direccion);
    void ReiniciarCacheDibujo() { m_bVisibilidadCalculada = false; }
    // The world position of skeleton bone n.
    C3DPoint PosicionHueso(int n) const;

    CGFX3DMallaElastica& Malla() { return m_Malla; }
    const CGFX3DMallaElastica& Malla() const { return m_Malla; }
    const CEsqHum& Esqueleto() const { return m_Esq; }

private:
    bool PonerRanura(int ranura, std::unique_ptr<CGFX3DTexture> t, const char* nombre);
    void QuitarRanura(int ranura);
    void AplicarTexturas();
    void Posar();

    CGFX3DMallaElastica m_Malla;
    CGFX3DAnimacionPieza* m_pPieza = nullptr;
    CAnimacionesSim* m_pAnimaciones = nullptr;
    CEsqHum m_Esq;
    int m_nMallaBase = 0;
    int m_nGesto = kGestoNeutro;
    int m_nFrameGesto = 0;
    std::string m_aNombres[kNumRanuras];
    std::unique_ptr<CGFX3DTexture> m_apTexturas[kNumRanuras];
    std::unique_ptr<CGFX3DTexture> m_pCaraGenerica;
    bool m_bCreada = false;
    bool m_abPuesta[kNumRanuras] = {false, false, false, false};
    bool m_bVisibilidadCalculada = false;
    bool m_bVisible = false;
    bool m_bMateriales = false;
    SMaterial3D m_Material;
    int m_nAnimacion = -1;  // the set's animation playing (-1: none)
    int m_nFrame = 0;
    uint32_t m_nTicks = 0;
    static int s_aRangos[kNumGestos][2];
};
