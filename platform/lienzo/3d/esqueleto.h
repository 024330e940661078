// CEsqueleto and CEsqHum: a skeleton's bones, its pose, its animation queue and its state rings.
//
// The bone definition (parents and offsets, centimetres of model space) is
// shared: a figure's skeleton is a copy that shares the definition and owns
// its pose, queue and rings. Rotations are relative to the parent bone (bone
// 0's is absolute); absolute positions come from forward kinematics:
// pos[i] = pos[parent] + R[parent] * offset[i], R[i] = R[parent] * rot[i],
// with pos[0] the pelvis position.
//
// Asset data after the container header:
//   "HUES" u32 bones (1..kMaxHuesos), then per bone: i32 parent (-1 for bone 0
//   only; every other chain of parents leads to bone 0 without a loop), 3 f32
//   offset, a 16-byte name.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/lienzo/3d/animacion.h"
#include "platform/lienzo/3d/geometria.h"

class CEscritorL3D;

// One entry of a skeleton's animation queue.
struct ColaInfo {
    int32_t nAnimacion = -1;      // catalogue record
    uint8_t bFundido = 1;         // cross-fade allowed
    int32_t nPies = 0;            // foot flags
    float fGiro = 0.0f;           // turn in radians
    uint8_t bGiro = 0;            // the record turns the body
    uint8_t bInterrumpible = 1;   // a strike may be queued behind it
    uint8_t bMezcla = 1;          // blend flag
    int32_t nTipoEnlace = 0;      // link type: 0 unread, 1 looping, 2 plain, 3 turning, 4 cross-fading

    bool operator==(const ColaInfo& o) const
    {
        return nAnimacion == o.nAnimacion && bFundido == o.bFundido && nPies == o.nPies && fGiro == o.fGiro &&
               bGiro == o.bGiro && bInterrumpible == o.bInterrumpible && bMezcla == o.bMezcla &&
               nTipoEnlace == o.nTipoEnlace;
    }
    bool operator!=(const ColaInfo& o) const { return !(*this == o); }
};

// A ring of fixed capacity: pushing onto a full ring overwrites the oldest
// entry. The read index follows the write index after every push.
template <class T>
class CAnillo {
public:
    void Redimensionar(int n)
    {
        if (n < 0)
            n = 0;
        if (n == Capacidad())
            return;
        m_aDatos.assign(static_cast<std::size_t>(n), T());
        m_nCapacidad = n;
        Vacia();
    }
    void Vacia()
    {
        m_nPrimero = m_nEscritura = m_nLectura = m_nNum = 0;
        for (T& e : m_aDatos)
            e = T();
    }
    // Kept beside the entries: the vector's size is a division by the entry's size, and every new
    // entry asks it.
    int Capacidad() const { return m_nCapacidad; }
    int GetNum() const { return m_nNum; }
    int GetPrimero() const { return m_nPrimero; }
    int GetEscritura() const { return m_nEscritura; }
    int GetLectura() const { return m_nLectura; }
    void SetLectura(int i)
    {
        if (Capacidad() > 0)
            m_nLectura = ((i % Capacidad()) + Capacidad()) % Capacidad();
    }
    // Adds an entry; on a full ring the oldest one goes.
    void Aniadir(const T& e)
    {
        if (Capacidad() == 0)
            return;
        m_aDatos[static_cast<std::size_t>(m_nEscritura)] = e;
        Avanzar();
    }
    // Adds a new entry (T()) and gives it to be filled in place; on a full ring the oldest one
    // goes. Null on a ring without room.
    T* Nueva()
    {
        if (Capacidad() == 0)
            return nullptr;
        T* p = &m_aDatos[static_cast<std::size_t>(m_nEscritura)];
        *p = T();
        Avanzar();
        return p;
    }
    // Removes the newest entry (nothing on an empty ring).
    void QuitarUltimo()
    {
        if (m_nNum == 0)
            return;
        m_nEscritura = (m_nEscritura + Capacidad() - 1) % Capacidad();
        m_aDatos[static_cast<std::size_t>(m_nEscritura)] = T();
        --m_nNum;
        m_nLectura = m_nEscritura;
    }
    // The newest entry; null on an empty ring.
    T* Ultima() { return m_nNum ? &m_aDatos[static_cast<std::size_t>((m_nEscritura + Capacidad() - 1) % Capacidad())] : nullptr; }
    // The k-th entry from the oldest (0 .. count - 1); null outside.
    T* En(int k)
    {
        if (k < 0 || k >= m_nNum)
            return nullptr;
        return &m_aDatos[static_cast<std::size_t>((m_nPrimero + k) % Capacidad())];
    }
    // Slot i of the array (0 .. capacity - 1), in array order.
    T& Slot(int i) { return m_aDatos[static_cast<std::size_t>(i)]; }
    const T& Slot(int i) const { return m_aDatos[static_cast<std::size_t>(i)]; }
    // Restores the indices of a ring read back from a file; false when they
    // do not fit its capacity.
    bool PonIndices(int num, int primero, int escritura)
    {
        const int c = Capacidad();
        if (num < 0 || num > c || primero < 0 || escritura < 0 || (c > 0 && (primero >= c || escritura >= c)))
            return false;
        if (c > 0 && (primero + num) % c != escritura)
            return false;
        m_nNum = num;
        m_nPrimero = primero;
        m_nEscritura = m_nLectura = escritura;
        return true;
    }

private:
    // One entry written at the write index: the indices step on, wrapping to 0 at the end.
    void Avanzar()
    {
        const int c = Capacidad();
        if (++m_nEscritura == c)
            m_nEscritura = 0;
        if (m_nNum < c)
            ++m_nNum;
        else if (++m_nPrimero == c)
            m_nPrimero = 0;
        m_nLectura = m_nEscritura;
    }

    std::vector<T> m_aDatos;
    int m_nCapacidad = 0;
    int m_nPrimero = 0, m_nEscritura = 0, m_nLectura = 0, m_nNum = 0;
};

// A figure's pose state at one step, 92 bytes in this order (the layout of a
// replay track entry): cross-fade flag (u8 and 3 bytes), cross-fade target
// frame, reserved, cross-fade target record, blend counter, 2 reserved,
// position (3 f32, metres), heading, reserved, record, frame, face gesture,
// gesture frame, bone 5's rotation (w, x, y, z), steering target (3 f32).
struct SEstadoEsqueleto {
    uint8_t bFundido = 0;
    uint8_t aRelleno[3] = {0, 0, 0};
    int32_t nFrameObjetivo = -1;
    int32_t nReservado1 = -1;
    int32_t nAnimObjetivo = -1;
    int32_t nContadorFundido = -1;
    int32_t aReservado2[2] = {0, 0};
    float vPos[3] = {0.0f, 0.0f, 0.0f};
    float fRumbo = 0.0f;
    int32_t nReservado3 = -1;
    int32_t nAnimacion = -1;
    int32_t nFrame = -1;
    int32_t nGesto = -1;
    int32_t nFrameGesto = -1;
    float qHueso5[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float vObjetivo[3] = {0.0f, 0.0f, 0.0f};
};
static_assert(sizeof(SEstadoEsqueleto) == 92, "a pose state entry is 92 bytes");

// A (record, frame) pair of a blended move.
struct SParAnimFrame {
    int32_t nAnimacion = -1;
    int32_t nFrame = 0;
};

struct SHuesoDef {
    int32_t nPadre = -1;  // -1 for bone 0, otherwise another bone (no loops)
    C3DPoint vOffset;     // from the parent, in the parent's frame (cm)
    char szNombre[16] = {};
};

class CEsqueleto {
public:
    CEsqueleto() = default;
    virtual ~CEsqueleto() = default;

    // Loads the bone definition from an asset file. `tamCola` is the queue's
    // capacity, `tamAnillo` the state ring's (the replay length), `longFundido`
    // the cross-fade length in frames. False (nothing kept) for a missing,
    // short, damaged or oversized file.
    bool Create(const char* ruta, int tamCola, int tamAnillo, int longFundido);
    bool CreateMemoria(const uint8_t* datos, std::size_t tamano, int tamCola, int tamAnillo, int longFundido);
    // Builds a skeleton from bone values (tools and tests).
    bool CreateDesdeHuesos(const SHuesoDef* huesos, int n, int tamCola, int tamAnillo, int longFundido);
    // A copy that shares the other skeleton's definition and sizes, with its
    // own rest pose, an empty queue and empty rings.
    bool Create(const CEsqueleto& compartido);
    void Destroy();
    // Writes the bone definition as an asset.
    void Guardar(CEscritorL3D& w) const;
    bool GuardaFichero(const char* ruta) const;

    bool Creado() const { return m_pDef != nullptr; }
    int GetNumHuesos() const { return m_pDef ? static_cast<int>(m_pDef->size()) : 0; }
    const SHuesoDef& GetDefHueso(int i) const { return (*m_pDef)[static_cast<std::size_t>(i)]; }
    // The bones with every parent before its children (bone 0 first).
    const std::vector<int>& Orden() const { return m_aOrden; }
    int GetLongFundido() const { return m_nLongFundido; }
    int GetTamAnillo() const { return m_Estados.Capacidad(); }

    // ---- queue of animations -------------------------------------------------
    // Pushes an entry at the back; false when the queue is full.
    bool Push(const ColaInfo& info);
    // Removes the front entry; false when empty.
    bool Pop();
    ColaInfo* Edit();      // the front entry, null when empty
    ColaInfo* EditLast();  // the last queued entry, null when empty
    bool IsEmpty() const { return m_nNumCola == 0; }
    int GetNumCola() const { return m_nNumCola; }
    int GetCapacidadCola() const { return static_cast<int>(m_aCola.size()); }
    void VaciaCola() { m_nCabeza = m_nNumCola = 0; }

    // ---- current animation ---------------------------------------------------
    // Makes an animation the current one and puts the frame counters at 0.
    void SetAnimation(CAnimacion* anim);
    // The current animation and its queue entry (counters unchanged).
    void SetAnimationParameters(CAnimacion* anim, const ColaInfo& info);
    CAnimacion* GetAnimation() const { return m_pAnimacion; }
    ColaInfo& GetInfo() { return m_Info; }
    const ColaInfo& GetInfo() const { return m_Info; }

    void SetFrameCnt(int n) { m_nFrameCnt = n; }
    int GetFrameCnt() const { return m_nFrameCnt; }
    void SetFrameAnterior(int n) { m_nFrameAnterior = n; }
    int GetFrameAnterior() const { return m_nFrameAnterior; }
    void SetFramesAvanzados(int n) { m_nFramesAvanzados = n; }
    int GetFramesAvanzados() const { return m_nFramesAvanzados; }

    // ---- pose --------------------------------------------------------------------
    void SetQuaternion(int hueso, const Quat& q);
    const Quat& GetQuaternion(int hueso) const { return m_aRot[static_cast<std::size_t>(hueso)]; }
    void SetQuaternionObjetivo(int hueso, const Quat& q);
    const Quat& GetQuaternionObjetivo(int hueso) const { return m_aRotObjetivo[static_cast<std::size_t>(hueso)]; }
    void SetPosPelvis(const C3DPoint& p) { m_vPelvis = p; }
    const C3DPoint& GetPosPelvis() const { return m_vPelvis; }
    void SetPosPelvisObjetivo(const C3DPoint& p) { m_vPelvisObjetivo = p; }
    // Poses the skeleton (current, or target with `objetivo`) at a frame of a
    // clip: pelvis and every bone's rotation, or only the root bone's with
    // `soloRaiz`; a clip without rotations leaves the rotations.
    void PonPose(const CAnimacion& anim, int frame, bool soloRaiz = false, bool objetivo = false);
    // One cross-fade step: the current pose moves 1 / (length - counter) of the
    // way to the target and the counter grows by one, so the pose reaches the
    // target exactly at the length'th step.
    void Interpola();
    int GetContadorFundido() const { return m_nContadorFundido; }
    void SetContadorFundido(int n) { m_nContadorFundido = n; }
    // Makes the current rotations unit length (after they were set piecemeal).
    void AnimaHuesos();
    // Absolute bone positions and rotations from the current pose.
    void CalcVPosQuatAbs();
    // Absolute position of a bone (model space, cm) after CalcVPosQuatAbs.
    const C3DPoint& GetHueso(int hueso) const { return m_aPosAbs[static_cast<std::size_t>(hueso)]; }
    const Quat& GetQuatAbs(int hueso) const { return m_aRotAbs[static_cast<std::size_t>(hueso)]; }
    // The skeleton's current turn about the vertical axis: the heading of the
    // root bone's rotation.
    float GetAngXY() const;
    // Bounding values of the absolute bone positions.
    void GetBoundingBox(C3DPoint& minimo, C3DPoint& maximo) const;
    C3DBox GetBoundingBox() const;
    // End of a bone's chain relative to the pelvis position, for a clip's
    // frame (its rotations, forward kinematics from the root).
    C3DPoint PuntoRelativoPelvis(const CAnimacion& anim, int frame, int hueso) const;
    // Bounding values (model space, cm) of the bone positions of a clip's frame, the pelvis where
    // it stands now and the root turned as now; the skeleton itself is left as it is (a skeleton
    // that poses only its root still answers for its whole body).
    C3DBox CajaPose(const CAnimacion& anim, int frame) const;

    // Bones placed by point (a trail, a rope): the absolute positions are set
    // directly, and CalcVectores gives each bone's vector to the next one.
    void SetHueso(int hueso, const C3DPoint& p);
    // The absolute rotation of a bone placed by point (what a skinned mesh turns its vertices by).
    void SetQuatAbs(int hueso, const Quat& q);
    void CalcVectores();
    const C3DPoint& GetVector(int hueso) const { return m_aVector[static_cast<std::size_t>(hueso)]; }

    // ---- state of the animation step ---------------------------------------------
    bool m_bCambiado = false;             // a step is due
    bool m_bPoseGrabada[2] = {false, false};  // a recorded pose is to be applied
    bool m_bConmutado = false;            // the last step switched animations or ended a cycle
    int m_nDesfase = 0;                   // phase offset of the next animation's start frame
    int m_nPieGuia = 0;                   // the foot that leads into it: 0 none, 1 chain B, 16 chain A
    C3DPoint m_vDesp;                     // displacement of the step (model cm)
    float m_fGiro = 0.0f;                 // the current frame's turn
    C3DPoint m_vHook;                     // contact point (model cm)
    bool m_bHook = false;                 // in contact
    CAnillo<SEstadoEsqueleto> m_Estados;  // the state ring
    CAnillo<SParAnimFrame> m_Transicion;  // (record, frame) pairs of a blended move

protected:
    bool Inicia(std::shared_ptr<const std::vector<SHuesoDef>> def, int tamCola, int tamAnillo, int longFundido);

    std::shared_ptr<const std::vector<SHuesoDef>> m_pDef;
    std::vector<ColaInfo> m_aCola;
    int m_nCabeza = 0, m_nNumCola = 0;
    CAnimacion* m_pAnimacion = nullptr;
    ColaInfo m_Info;
    int m_nFrameCnt = 0, m_nFrameAnterior = 0, m_nFramesAvanzados = 0;
    std::vector<Quat> m_aRot, m_aRotObjetivo, m_aRotAbs;
    std::vector<C3DPoint> m_aPosAbs, m_aVector;
    std::vector<int> m_aOrden;
    C3DPoint m_vPelvis, m_vPelvisObjetivo;
    int m_nLongFundido = 6;
    int m_nContadorFundido = 0;
};

// The 22-bone human skeleton: 0 pelvis (carries the yaw), 1 to 4 the spine up
// to the neck, 5 the head, 6 to 9 and 10 to 13 the arms (12 forearm, 13 hand),
// leg chain A 14, 15, 17 with toe 16, chain B 18, 19, 21 with toe 20.
class CEsqHum : public CEsqueleto {
public:
    static constexpr int kNumHuesos = 22;
    static constexpr int kPelvis = 0, kCabeza = 5, kAntebrazo = 12, kMano = 13;
    static constexpr int kPieA = 17, kPuntaA = 16, kPieB = 21, kPuntaB = 20;

    using CEsqueleto::Create;
    // A copy of the shared human skeleton (see CEsqueleto::Create).
    bool Create(const CEsqHum& compartido) { return CEsqueleto::Create(compartido); }
    // The reference figure, 185 cm tall, standing with its arms down, the
    // pelvis kAlturaPelvis above the ground (22 bones into `huesos`): a model
    // for the tools that generate the figures and for tests.
    static constexpr float kAlturaPelvis = 100.0f;
    static void HuesosReferencia(SHuesoDef* huesos);
    // The frame of a clip at which a bone (the end of a leg chain) is lowest
    // relative to the pelvis; the earlier frame on a tie; 0 for an empty clip.
    int FrameMasBajo(const CAnimacion& anim, int hueso) const;
};
