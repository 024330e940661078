// The figures of a watched match as drawn: the generated player mesh on a human figure's skeleton,
// posed by the figure's animation, in the team's kit picture when there is one, each with its look
// index. The match itself moves the players; the figure follows its player and plays the gait of
// his pace.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/3d/malla.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/presentation/aparienciahumana.h"
#include "simulator/presentation/humanosim.h"

class Bsp_Map;
class CAnimacionesSim;

class CFiguraSim {
public:
    int m_nAspecto = -1;     // look index: 0..10 home, 11..21 away, -1 an official
    float m_fRumbo = 0.0f;   // heading set at the set-up, radians
    CHumanoSim m_Humano{0, 0};
    CGFX3DMallaElastica& m_Malla = m_Humano.m_Malla;
    CGFX3DTexture* m_pKit = nullptr;
    bool m_bAnimada = false;         // the figure plays the match's animations
    uint32_t m_nTickAnimado = 0;     // the last tick its animation stepped to
    C3DPoint m_vAnterior;            // where its player stood then
    CGFX3DTexture m_Dorsal;          // a player's back with his name and number
    CGFX3DTexture m_Cara;            // the face composed from his looks, or his photograph
    bool m_bPortero = false;         // wears the goalkeeper's mesh
    int m_nIdJugador = -1;           // the player whose look it wears (-1: none, an official)
    // What its player plays besides his gait: a catalogue kind (0 none) and the frame he is at (-1:
    // the figure counts the frames itself from when the kind began).
    int m_nTipoJugada = 0;
    int m_nFrameJugada = -1;
    int m_nTipoVisto = 0;            // the kind it last posed and its own frame count
    int m_nFramesVistos = 0;
    // The figure its player moves as (none: it plays the gait of the pace it sees him move at). In
    // his gait it shows that figure's record and frame with its heading.
    const CHumanoSim* m_pPropia = nullptr;
    // A record its player plays by number (-1 none) at his frame: a standing wait (kind 64) loops,
    // any other shows once and then the gait again.
    int m_nRegistroJugada = -1;
    // How many frames its walk starts on (its player's draw), once for each new value.
    int m_nFaseMarcha = 0;
    int m_nFaseVista = 0;
    float m_fFraccionMarcha = 0.0f;  // a walk's or jog's frames owed by the ground it covered
};

// What a figure looks like beyond its side's shirt: its build, skin and back.
struct SAspectoFigura {
    SEscalasFigura escalas;
    CGFX3DTexture* piel = nullptr;   // none: the mesh's own
    const char* dorsal = nullptr;    // the back picture's path; none: the mesh's own
    const char* nombre = nullptr;    // written on the back with the number (a player's)
    int numero = 0;
    const SCaraGenerica* cara = nullptr;  // none: the mesh's own head
    const char* foto = nullptr;  // the player's photograph, worn before a composed face
    int mallaBaseFoto = 0;       // the face's base mesh that the photograph names
};

// The lighting of the figures: the skin's material (skin and head) and the clothes' (clothes,
// back and the default), by the match's light.
struct SMaterialesFigura {
    SMaterial3D piel, ropa;
};
SMaterialesFigura MaterialesFigura(bool noche, bool malTiempo);

// The photograph of a player's face in `carpeta` ("H" + his id in five digits, any ending, ".gif"):
// none (a composed face) when his edited file exists in `carpetaEditor` ("j" + his id + ".dbc"),
// when no file matches, or when the first that matches does not name a base mesh 0 to 4 and a
// letter A to C. Gives the photograph's path and its base mesh.
bool BuscarCaraFoto(int idJugador, const char* carpeta, const char* carpetaEditor, std::string& ruta,
                    int& mallaBase);

// The level of detail of a figure seen from `d` metres (its distance over the camera's scale): 1
// within 5 m, 0 beyond 27 m, falling evenly between.
float DetalleFigura(float d);

// The mesh every figure shares, loaded once per match.
class CFigurasSim {
public:
    // Loads the shared mesh; false (figures not drawn) when it is missing.
    bool Cargar(const char* ruta);
    // Takes a mesh made elsewhere as the shared one.
    bool CargarMalla(const CGFX3DMallaElastica& malla);
    // The goalkeepers' own mesh, from a file or made elsewhere; without it they wear the players'.
    bool CargarPortero(const char* ruta);
    bool CargarMallaPortero(const CGFX3DMallaElastica& malla);
    bool PorteroCargado() const { return m_BasePortero.Creada(); }
    // The face gestures the figures' heads play (none: the heads keep still).
    void PonerGestos(CGFX3DAnimacionPieza* gestos) { m_pGestos = gestos; }
    // The match's lighting of the figures, kept until the match ends.
    void CrearMateriales(bool noche, bool malTiempo);
    const SMaterialesFigura& Materiales() const { return m_Materiales; }
    bool Noche() const { return m_bNoche; }
    // Releases the materials made on the device.
    void RestaurarEstadosDispositivo();
    // Gives a figure's skin, head, clothes and back the match's materials on a device (made there
    // on first use).
    void PonerMateriales(CGFX3DDevice& d, CFiguraSim& f);
    void Liberar();
    bool Cargadas() const { return m_Base.Creada(); }
    // A side's kit picture (0 home, 1 away), read once from its file; none when it is missing.
    CGFX3DTexture* Kit(int lado, const char* ruta);
    bool KitLeido(int lado) const { return lado >= 0 && lado <= 1 && m_abKitLeido[lado]; }
    // The colour most of a side's kit shows (0xRRGGBB), or `sinKit` before the kit is read or
    // when it has none.
    uint32_t ColorKit(int lado, uint32_t sinKit) const;
    // A picture shared by the figures (a skin), read once from its file; none when it is missing.
    CGFX3DTexture* Textura(const char* ruta);
    // A shirt shared by the figures (a goalkeeper's or official's kit) as worn, with its shading and
    // the boot, made once; none when its picture is missing.
    CGFX3DTexture* Camiseta(const char* ruta);
    // The officials' kit of this match, 1 to 4 (0: not chosen yet).
    int m_nKitOficial = 0;
    // Faces composed in this match (each face's base picture goes by it).
    int m_nCaras = 0;
    // The kit each side's outfield players and each side's goalkeeper wear, chosen together as
    // the first player is dressed, so that all four read apart; the officials' as the first of
    // them is, apart from those four.
    SKitFigura m_aRopa[2];
    SKitFigura m_aRopaPortero[2];
    SKitFigura m_RopaOficial;
    bool m_bRopaLocalElegida = false;
    bool m_bRopaElegida = false;
    bool m_bRopaOficialElegida = false;
    // A figure on the shared mesh with a kit texture (none: the mesh's own), standing on the
    // animation set's standing record when the set has its skeleton.
    // A goalkeeper wears the goalkeepers' mesh when there is one. With face gestures the head
    // plays them from the neutral face.
    void Preparar(CFiguraSim& f, CGFX3DTexture* kit, CAnimacionesSim* animaciones = nullptr,
                  bool portero = false) const;
    // Steps the figure's animation up to a match tick (at most a few steps a frame): the gait of
    // the pace its player moved at, without moving it (the match does).
    // Gives a prepared figure its build (the mesh's scale), its skin and its back, with the name
    // and number written on it when it has them.
    static void Vestir(CFiguraSim& f, const SAspectoFigura& a);
    // While its player plays a kind of his own (a kick, a tackle, a fall, the ball in his hands, a
    // gesture) the figure is posed at that kind's record for his pace (the last of the kind at the
    // pace, or the nearest slower one; without one, the fastest) and frame, held on the last frame
    // once past it (looping kinds wrap). The face takes the kind's gesture (drawn from the figure's
    // own generator, see CHumanoSim::SembrarCaras); in the gait it goes back to neutral now and then.
    static void Animar(CFiguraSim& f, float x, float y, float rumbo, uint32_t tick);
    // The looping kinds among those: lying on the ground, the ball held in the hands.
    static bool TipoJugadaCiclico(int tipo) { return tipo == 27 || tipo == 55; }
    // Places the figure at a ground point with a heading (radians), poses and draws it with its
    // shadow cast from a point light; with `esqueleto` (the hidden drawing mode) only its wire
    // skeleton in its side's colour.
    static void Dibujar(CFiguraSim& f, float x, float y, float z, float rumbo, uint32_t tick = 0,
                        bool esqueleto = false);
    // The steps of drawing: placed, posed and its level of detail set for the camera point at the
    // camera's scale (the mesh not deformed); whether the camera sees it; the body (or its
    // skeleton); the shadow.
    static void Colocar(CFiguraSim& f, float x, float y, float z, float rumbo, uint32_t tick,
                        const C3DPoint& camara, float escala);
    static bool EsVisible(CFiguraSim& f, const CPiramideVision& vision, const C3DPoint& camara,
                          const C3DPoint& direccion);
    static void DibujarCuerpo(CFiguraSim& f, bool esqueleto);
    static void DibujarSombra(CFiguraSim& f);
    // The shadow's opacity: deep in the stadium's shade, lighter by day than at night.
    static float OpacidadSombra(bool enSombra, bool noche) { return enSombra ? 0.95f : noche ? 0.6f : 0.5f; }
    // The side a figure is drawn for: 0 home, 1 away, 2 an official.
    static int BandoFigura(const CFiguraSim& f);
    // Poses an animated figure in a record at a frame, facing `rumbo`.
    static void Posar(CFiguraSim& f, int registro, int frame, float rumbo);
    // Where the figure's raised hand is, in the world (the higher of its two hands); false without
    // an animated mesh. With `antebrazo`, also the way that hand's forearm points (a unit vector,
    // from the elbow's end of the forearm to the hand).
    static bool PuntoMano(const CFiguraSim& f, C3DPoint& punto, C3DPoint* antebrazo = nullptr);
    // Where a ball held in both hands is drawn: between the two hands as the figure is posed,
    // a ball's radius out in front of his body; false without an animated mesh.
    static bool PuntoBalonEntreManos(const CFiguraSim& f, C3DPoint& punto);
    // The light the figures' shadows are cast from: high over the far side of the pitch.
    static C3DPoint LuzSombras() { return C3DPoint(-20.0f, 60.0f, 80.0f); }

    // Pace bands of the gait (metres per tick): standing below the first, walking below the second,
    // jogging below the third, running above.
    static constexpr float kVelocidadParado = 0.01f;
    static constexpr float kVelocidadAndar = 0.08f;
    static constexpr float kVelocidadTrote = 0.12f;
    static constexpr int kMaxPasosFrame = 4;

private:
    CGFX3DMallaElastica m_Base, m_BasePortero;
    CGFX3DAnimacionPieza* m_pGestos = nullptr;
    SMaterialesFigura m_Materiales = MaterialesFigura(false, false);
    bool m_bNoche = false;
    // The device the materials were made on and their numbers there (0: none).
    const CGFX3DDevice* m_pDispositivoMateriales = nullptr;
    int m_nMaterialPiel = 0, m_nMaterialRopa = 0;
    // The kits are the figures' own (outside the engine's list, whose digit rule would rename them).
    CGFX3DTexture m_aKits[2];
    bool m_abKitLeido[2] = {false, false};
    std::map<std::string, std::unique_ptr<CGFX3DTexture>> m_Texturas;
};

// The draw list of a match's figures: every frame each is placed for the camera, those the camera
// sees are drawn, then their shadows.
class CDibujoHumanos {
public:
    struct SElemento {
        CFiguraSim* f = nullptr;
        float x = 0.0f, y = 0.0f, rumbo = 0.0f;
        int registro = -1;  // a record and frame the figure is posed in (an official's signal)
        int frame = 0;
    };
    void Vaciar() { m_aFiguras.clear(); }
    void Anyadir(CFiguraSim& f, float x, float y, float rumbo) { m_aFiguras.push_back({&f, x, y, rumbo}); }
    // A figure posed in a record at a frame instead of the gait of its pace.
    void AnyadirPose(CFiguraSim& f, float x, float y, float rumbo, int registro, int frame)
    {
        m_aFiguras.push_back({&f, x, y, rumbo, registro, frame});
    }
    // Places and poses every figure for the camera; counts those it sees.
    int PonerCamara(const CGFX3DCamera& camara, float aspecto, uint32_t tick);
    // Whether each figure stands in the stadium's shade (none without a shade map).
    void ActualizarZonaSombra(const Bsp_Map* mapa);
    void Dibujar(CFigurasSim& figuras, CGFX3DDevice& d, bool esqueleto);
    // The shadows of the figures the camera sees, at their opacity by shade and light; none for a
    // figure 4 m or more away (along the view, over the camera's scale) that also lies beyond ten
    // times the distance the camera looks at.
    void DibujarSombras(bool noche);
    // Whether a figure's shadow is drawn from where the camera was put.
    bool SombraVisible(const CFiguraSim& f) const;
    const std::vector<SElemento>& Figuras() const { return m_aFiguras; }
    const std::vector<bool>& Visibles() const { return m_abVisible; }

private:
    std::vector<SElemento> m_aFiguras;
    std::vector<bool> m_abVisible;
    // The camera as last put: its eye, unit view direction, scale and the distance it looks at
    // (eye to target over its scale).
    C3DPoint m_vOjo, m_vDireccion{1.0f, 0.0f, 0.0f};
    float m_fEscala = 1.0f, m_fDistanciaVista = 0.0f;
};
