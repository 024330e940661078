// CAnimacion: one skeletal animation clip (root path, bone rotations, ball hooks) and its preparation.
//
// Model space: centimetres, z up, the figure facing -y. A clip holds, per
// frame, the pelvis position and the rotation of every bone relative to its
// parent (bone 0's is absolute and carries the yaw), and, for the clips that
// touch the ball, a window of frames [first, last] with the ball-centre hook of
// each window frame. One frame is one 33 ms tick.
//
// Asset data after the container header and the 16-byte skeleton name:
//   "ANIM" u32 frames (1..kMaxFramesAnimacion), u32 bones (1..kMaxHuesos), u32 flags (bit 0: rotations)
//   "PELV" u32 frames, frames x 3 f32
//   "ROTS" u32 frames x bones, that many x 4 f32 (w, x, y, z), frame by frame
//   "VENT" i32 first, i32 last, u32 count (last - first + 1), count x 3 f32
//   "BALN" the ball vector: the velocity (3 f32, metres per tick) that the clip's
//          strike gives the ball; optional, zero when missing
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/lienzo/3d/geometria.h"

class CNXReadBinaryFile;
class CEscritorL3D;
class CLectorL3D;
class CEsqueleto;

constexpr int kMaxHuesos = 64;
constexpr int kMaxFramesAnimacion = 4096;

// Displacement of one frame: the step from the previous frame (x, y, z in
// centimetres of model space) and the body's turn at this frame since frame 0.
struct SDespFrame {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float giro = 0.0f;
};

class CAnimacion {
public:
    CAnimacion() = default;
    virtual ~CAnimacion() = default;

    // Bone count expected of the data (the shared skeleton's); 0 accepts the data's own.
    void SetNumHuesos(int n) { m_nHuesosEsperados = n; }

    // Reads the animation data from the reader's position to its end (the
    // program has read the 12-byte header and the skeleton name). False, and
    // nothing kept, for short, damaged or oversized data or a bone count other
    // than the expected one.
    bool LoadBinary(CNXReadBinaryFile& f);
    // Reads a whole animation asset held in memory (header and name included).
    bool LoadMemoria(const uint8_t* datos, std::size_t tamano);
    // Builds a clip from values (tools and tests). `rotaciones` holds frames x
    // bones quaternions or is null; `hooks` holds last - first + 1 points, or
    // is null with first = last = -1. False for counts out of range.
    bool CreateDesdeDatos(int frames, int huesos, const C3DPoint* pelvis, const Quat* rotaciones, int primero,
                          int ultimo, const C3DPoint* hooks);
    // Gives the clip a contact window whose hooks are where the posed skeleton
    // puts a bone at each window frame, moved by `desplazamiento` (the ball's
    // centre from the bone: its radius, up or ahead), so that the drawn body and
    // the hook agree. Call before the preparation. False for a window outside
    // the clip or a bone the skeleton lacks.
    bool PonVentana(int primero, int ultimo, const CEsqueleto& esq, int hueso, const C3DPoint& desplazamiento);
    // Writes the clip's data as an asset (header, skeleton name and chunks).
    void Guardar(CEscritorL3D& w) const;
    bool GuardaFichero(const char* ruta, const char* nombreEsqueleto) const;
    // Releases the clip's keys and hooks.
    void Del();

    // ---- preparation, in this order after loading --------------------------
    // Hooks become relative to the ground point of their frame's pelvis.
    void CentraHook();
    // The whole clip moves so that frame 0's pelvis stands over the origin.
    void OffSetCero();
    // Per-frame speeds and the mean speed, in metres per frame (tick); the mean
    // is negative for a clip that travels backwards (towards +y).
    void CalcSpeed();
    // The per-frame displacement table and turns (see SDespFrame); frame 0
    // takes the mean step, so that a looping clip keeps its pace.
    void CalcDesp();
    // The straight travel from the first to the last frame is taken out of the
    // pelvis track (the figure's displacement carries it) and the hooks follow
    // the pelvis, so a hook stays where the posed bones put the ball.
    void CentraTrayectoria();
    // The steps above that make a loaded or built clip's tracks ready to play, in the order they
    // depend on one another: hook centred, offset at zero, speeds, displacements, straight travel
    // taken out.
    void PrepararPistas();
    // The calibration angle: the heading of the clip's travel measured from the
    // figure's facing (-y), normalised; 0 for a clip that travels less than 1 cm.
    void AnguloCalibracion();

    // ---- reading -----------------------------------------------------------
    int GetNumFrames() const { return m_nFrames; }
    int GetNumHuesos() const { return m_nHuesos; }
    bool TieneRotaciones() const { return m_bRotaciones; }
    bool Cargada() const { return m_nFrames > 0; }
    // Frame index brought into 0 .. frames - 1 (negative frames wrap).
    int FrameCiclico(int frame) const;
    // Rotation of a bone at a frame (identity without rotations); frames wrap.
    Quat GetQuaternion(int frame, int hueso) const;
    C3DPoint GetPosPelvis(int frame) const;
    // The contact window: first and last frame, -1 when the clip has none.
    bool TieneVentana() const { return m_nPrimero >= 0 && !m_aHooks.empty(); }
    int GetPrimerContacto() const { return m_nPrimero; }
    int GetUltimoContacto() const { return m_nUltimo; }
    int GetNumHooks() const { return static_cast<int>(m_aHooks.size()); }
    // Hook entry i modulo the hook count (negative i brought up by whole counts).
    C3DPoint GetHook(int i) const;
    // The hook of a frame inside the window; false (zero point) outside it.
    bool GetHookFrame(int frame, C3DPoint& hook) const;
    float GetVelocidad() const { return m_fVelocidad; }
    float GetVelocidadFrame(int frame) const;
    const SDespFrame& GetDesp(int frame) const;
    float GetCalibracion() const { return m_fCalibracion; }
    const C3DPoint& GetVectorBalon() const { return m_vBalon; }
    void PonVectorBalon(const C3DPoint& v) { m_vBalon = v; }
    // The clip's travel from the first to the last frame, as loaded (cm).
    const C3DPoint& GetRecorrido() const { return m_vRecorrido; }

private:
    bool LeeBloques(CLectorL3D& lector);

    int m_nHuesosEsperados = 0;
    int m_nFrames = 0;
    int m_nHuesos = 0;
    bool m_bRotaciones = false;
    std::vector<C3DPoint> m_aPelvis;  // per frame
    std::vector<Quat> m_aRot;         // frames x bones
    int m_nPrimero = -1, m_nUltimo = -1;
    std::vector<C3DPoint> m_aHooks;   // one per window frame
    std::vector<float> m_aVelocidad;  // per frame, metres
    std::vector<SDespFrame> m_aDesp;  // per frame
    float m_fVelocidad = 0.0f;        // metres per frame
    float m_fCalibracion = 0.0f;
    C3DPoint m_vRecorrido;
    C3DPoint m_vBalon;  // metres per tick
};
