// CEsqueleto and CEsqHum: a skeleton's bones, its pose, its animation queue and its state rings.
#include "platform/lienzo/3d/esqueleto.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/fichero.h"

namespace {
// Turns a validated tree of bones into poses. Each way of creating a skeleton ends in Inicia,
// which sizes the per-bone tables to the definition and stores a parent-first order for the later
// walks. PonPose and Interpola change only the pelvis and the relative rotations; CalcVPosQuatAbs
// must run afterwards before absolute positions, rotations or bounding boxes reflect them. The
// animation queue is a circular buffer beside the pose, and nothing here moves its entries into
// the current animation. Skeletons created from one another share one constant definition but no
// pose.
constexpr int kMaxColaEsqueleto = 4096;
constexpr int kMaxAnilloEsqueleto = 100000;
constexpr int kMaxFundidoEsqueleto = 1000;
constexpr int kCapacidadTransicionEsqueleto = 64;

// Guards every later walk over the bones: the parents are used as indices without further checks,
// and climbing from any bone must end at bone 0. A parent may have a higher index than its child,
// which is why OrdenEsqueleto exists.
bool DefValidaEsqueleto(const std::vector<SHuesoDef>& def)
{
    const int n = static_cast<int>(def.size());
    if (n == 0 || n > kMaxHuesos || def[0].nPadre != -1)
        return false;
    // The range check covers all bones before the climb below, which indexes with the parents it
    // meets.
    for (int i = 1; i < n; ++i)
        if (def[static_cast<std::size_t>(i)].nPadre < 0 || def[static_cast<std::size_t>(i)].nPadre >= n)
            return false;
    for (int i = 1; i < n; ++i) {
        // Every chain of parents reaches the root without a loop.
        int paso = 0, j = i;
        // A chain without a loop needs at most n - 1 steps, so the bound only cuts loops short.
        // With n = 3 and bones 1 and 2 naming each other, the climb from 1 stops after four steps
        // still away from 0, and the definition is refused.
        while (j != 0 && paso++ <= n)
            j = def[static_cast<std::size_t>(j)].nPadre;
        if (j != 0)
            return false;
    }
    for (const SHuesoDef& h : def)
        if (!PuntoValidoL3D(h.vOffset))
            return false;
    return true;
}

// The bones in an order where every parent comes before its children.
std::vector<int> OrdenEsqueleto(const std::vector<SHuesoDef>& def)
{
    const int n = static_cast<int>(def.size());
    std::vector<int> profundidad(static_cast<std::size_t>(n), 0), orden;
    int maxima = 0;
    // Depth is the number of steps up to bone 0. The climb has no step limit, so the definition
    // must have passed DefValidaEsqueleto first.
    for (int i = 1; i < n; ++i) {
        for (int j = i; j != 0; j = def[static_cast<std::size_t>(j)].nPadre)
            ++profundidad[static_cast<std::size_t>(i)];
        maxima = std::max(maxima, profundidad[static_cast<std::size_t>(i)]);
    }
    // Bones are collected depth by depth, by index within a depth. Bone 0 is the only one of depth
    // 0 and so comes first, which lets the walks start at position 1. In the reference figure bone
    // 17 (depth 3) comes before its child 16 (depth 4).
    for (int d = 0; d <= maxima; ++d)
        for (int i = 0; i < n; ++i)
            if (profundidad[static_cast<std::size_t>(i)] == d)
                orden.push_back(i);
    return orden;
}
// Bone `hueso`'s entry of a per-bone table set to `valor`; nothing for a bone past the `num` the
// skeleton has.
template <class T>
void PonerDeHueso(std::vector<T>& tabla, int hueso, int num, const T& valor)
{
    if (hueso >= 0 && hueso < num)
        tabla[static_cast<std::size_t>(hueso)] = valor;
}

}  // namespace

// The definition is held by value, so it survives the Destroy below even when this skeleton was
// its last other owner. A refused argument leaves the skeleton destroyed. A ring length of 0 is
// accepted and gives a state ring that stores nothing.
bool CEsqueleto::Inicia(std::shared_ptr<const std::vector<SHuesoDef>> def, int tamCola, int tamAnillo,
                        int longFundido)
{
    Destroy();
    if (!def || !DefValidaEsqueleto(*def) || tamCola < 1 || tamCola > kMaxColaEsqueleto || tamAnillo < 0 ||
        tamAnillo > kMaxAnilloEsqueleto || longFundido < 1 || longFundido > kMaxFundidoEsqueleto)
        return false;
    m_pDef = std::move(def);
    const std::size_t n = m_pDef->size();
    m_aCola.assign(static_cast<std::size_t>(tamCola), ColaInfo());
    m_aRot.assign(n, Quat());
    m_aRotObjetivo.assign(n, Quat());
    m_aRotAbs.assign(n, Quat());
    m_aPosAbs.assign(n, C3DPoint());
    m_aVector.assign(n, C3DPoint());
    m_Estados.Redimensionar(tamAnillo);
    m_Estados.Vacia();
    m_Transicion.Redimensionar(kCapacidadTransicionEsqueleto);
    m_Transicion.Vacia();
    m_nLongFundido = longFundido;
    // The order has to be ready before CalcVPosQuatAbs, which walks it to fill the absolute tables
    // for the rest pose.
    m_aOrden = OrdenEsqueleto(*m_pDef);
    CalcVPosQuatAbs();
    return true;
}

bool CEsqueleto::CreateDesdeHuesos(const SHuesoDef* huesos, int n, int tamCola, int tamAnillo, int longFundido)
{
    Destroy();
    if (!huesos || n < 1 || n > kMaxHuesos)
        return false;
    // The caller's array is copied, so it need not outlive the call.
    auto def = std::make_shared<std::vector<SHuesoDef>>(huesos, huesos + n);
    // A name that fills all 16 bytes would have no terminator, so the last byte is forced to zero.
    for (SHuesoDef& h : *def)
        h.szNombre[sizeof(h.szNombre) - 1] = '\0';
    return Inicia(std::move(def), tamCola, tamAnillo, longFundido);
}

bool CEsqueleto::CreateMemoria(const uint8_t* datos, std::size_t tamano, int tamCola, int tamAnillo,
                               int longFundido)
{
    Destroy();
    CLectorL3D lector;
    if (!lector.Abre(datos, tamano, kL3DEsqueleto))
        return false;
    std::vector<SHuesoDef> def;
    char tag[5];
    CBloqueL3D b;
    while (lector.Siguiente(tag, b)) {
        if (std::memcmp(tag, "HUES", 4) != 0)
            continue;
        uint32_t n;
        // 32 bytes per bone: 4 for the parent, 12 for the offset and 16 for the name. As an empty
        // chunk is refused, a filled `def` means that a HUES chunk was already read, and a second
        // one fails the load.
        if (!def.empty() || !b.Cuenta(n, 32, kMaxHuesos) || n == 0)
            return false;
        def.resize(n);
        for (SHuesoDef& h : def)
            if (!b.I32(h.nPadre) || !b.Punto(h.vOffset) || !b.Texto(h.szNombre, sizeof(h.szNombre), 16))
                return false;
    }
    // Siguiente answers false both at the end and on a chunk that runs past the data; Error tells
    // the two apart.
    if (lector.Error() || def.empty())
        return false;
    return Inicia(std::make_shared<std::vector<SHuesoDef>>(std::move(def)), tamCola, tamAnillo, longFundido);
}

bool CEsqueleto::Create(const char* ruta, int tamCola, int tamAnillo, int longFundido)
{
    Destroy();
    std::vector<uint8_t> datos;
    if (!LeeFicheroL3D(ruta, datos) || !CreateMemoria(datos.data(), datos.size(), tamCola, tamAnillo, longFundido))
        return FicheroIlegible(ruta);
    return true;
}

// Unlike the other ways of creating, a refusal here leaves this skeleton untouched. Itself as the
// source is refused because Inicia would wipe its pose and queue. The current pose, animation and
// queue entries of the source are not copied.
bool CEsqueleto::Create(const CEsqueleto& compartido)
{
    if (!compartido.m_pDef || &compartido == this)
        return false;
    return Inicia(compartido.m_pDef, compartido.GetCapacidadCola(), compartido.GetTamAnillo(),
                  compartido.m_nLongFundido);
}

// Lets go of the definition, which lives on while another skeleton shares it. The current
// animation is only forgotten, not deleted: the skeleton does not own it.
void CEsqueleto::Destroy()
{
    m_pDef.reset();
    m_aCola.clear();
    m_nCabeza = m_nNumCola = 0;
    m_pAnimacion = nullptr;
    m_Info = ColaInfo();
    m_nFrameCnt = m_nFrameAnterior = m_nFramesAvanzados = 0;
    m_aRot.clear();
    m_aRotObjetivo.clear();
    m_aRotAbs.clear();
    m_aPosAbs.clear();
    m_aVector.clear();
    m_aOrden.clear();
    m_vPelvis = m_vPelvisObjetivo = C3DPoint();
    m_nContadorFundido = 0;
    m_bCambiado = m_bConmutado = m_bHook = false;
    m_bPoseGrabada[0] = m_bPoseGrabada[1] = false;
    m_nDesfase = 0;
    m_vDesp = m_vHook = C3DPoint();
    m_fGiro = 0.0f;
    m_Estados.Redimensionar(0);
    m_Transicion.Redimensionar(0);
}

void CEsqueleto::Guardar(CEscritorL3D& w) const
{
    w.AbreBloque("HUES");
    w.U32(static_cast<uint32_t>(GetNumHuesos()));
    // The fields go out in the order and widths that CreateMemoria reads back.
    for (int i = 0; i < GetNumHuesos(); ++i) {
        const SHuesoDef& h = GetDefHueso(i);
        w.I32(h.nPadre);
        w.Punto(h.vOffset);
        w.Texto(h.szNombre, 16);
    }
    w.CierraBloque();
}

bool CEsqueleto::GuardaFichero(const char* ruta) const
{
    return GuardarFicheroL3D(*this, kL3DEsqueleto, ruta);
}

// ---- queue --------------------------------------------------------------------------

bool CEsqueleto::Push(const ColaInfo& info)
{
    const int cap = GetCapacidadCola();
    if (m_nNumCola >= cap)
        return false;
    // The queue wraps around: with capacity 4, the head at 3 and two entries held, the new one
    // goes to slot (3 + 2) % 4 = 1. A destroyed skeleton has capacity 0 and was turned away above,
    // before the division.
    m_aCola[static_cast<std::size_t>((m_nCabeza + m_nNumCola) % cap)] = info;
    ++m_nNumCola;
    return true;
}

bool CEsqueleto::Pop()
{
    if (m_nNumCola == 0)
        return false;
    // Only the head moves; the slot keeps its old contents until a later Push reuses it. A pointer
    // obtained from Edit therefore must not be kept past the Pop.
    m_nCabeza = (m_nCabeza + 1) % GetCapacidadCola();
    --m_nNumCola;
    return true;
}

ColaInfo* CEsqueleto::Edit() { return m_nNumCola ? &m_aCola[static_cast<std::size_t>(m_nCabeza)] : nullptr; }

ColaInfo* CEsqueleto::EditLast()
{
    if (m_nNumCola == 0)
        return nullptr;
    // With capacity 4, the head at 3 and two entries, the last one is in slot (3 + 2 - 1) % 4 = 0.
    return &m_aCola[static_cast<std::size_t>((m_nCabeza + m_nNumCola - 1) % GetCapacidadCola())];
}

// ---- current animation and pose ----------------------------------------------------

void CEsqueleto::SetAnimation(CAnimacion* anim)
{
    m_pAnimacion = anim;
    // The count of frames advanced and the stored queue entry stay as they were.
    m_nFrameCnt = m_nFrameAnterior = 0;
}

void CEsqueleto::SetAnimationParameters(CAnimacion* anim, const ColaInfo& info)
{
    m_pAnimacion = anim;
    m_Info = info;
}

void CEsqueleto::SetQuaternion(int hueso, const Quat& q)
{
    PonerDeHueso(m_aRot, hueso, GetNumHuesos(), q);
}

void CEsqueleto::SetQuaternionObjetivo(int hueso, const Quat& q)
{
    PonerDeHueso(m_aRotObjetivo, hueso, GetNumHuesos(), q);
}

// The pelvis is set before the test for rotations, so a clip without them still moves the figure.
// When the clip has fewer bones than the skeleton, the remaining bones keep their rotations.
void CEsqueleto::PonPose(const CAnimacion& anim, int frame, bool soloRaiz, bool objetivo)
{
    if (!Creado() || !anim.Cargada())
        return;
    (objetivo ? m_vPelvisObjetivo : m_vPelvis) = anim.GetPosPelvis(frame);
    if (!anim.TieneRotaciones())
        return;
    std::vector<Quat>& destino = objetivo ? m_aRotObjetivo : m_aRot;
    const int n = soloRaiz ? 1 : std::min(GetNumHuesos(), anim.GetNumHuesos());
    for (int i = 0; i < n; ++i)
        destino[static_cast<std::size_t>(i)] = anim.GetQuaternion(frame, i);
}

void CEsqueleto::Interpola()
{
    if (!Creado())
        return;
    const int quedan = m_nLongFundido - m_nContadorFundido;
    // Dividing by the steps left makes equal steps towards a target that stays still. With length
    // 6 and the pelvis going from 0 to 12, the first step adds 12 / 6 = 2, the second 10 / 5 = 2,
    // and so on. A counter at or past the length also gives 1.
    const float f = quedan <= 1 ? 1.0f : 1.0f / static_cast<float>(quedan);
    // At the full weight the target is copied rather than interpolated, so the final pose carries
    // no rounding error.
    for (std::size_t i = 0; i < m_aRot.size(); ++i)
        m_aRot[i] = f >= 1.0f ? m_aRotObjetivo[i] : Quat::Slerp(m_aRot[i], m_aRotObjetivo[i], f);
    m_vPelvis = f >= 1.0f ? m_vPelvisObjetivo : m_vPelvis + (m_vPelvisObjetivo - m_vPelvis) * f;
    // The counter stops at the length; further calls keep copying the target until
    // SetContadorFundido starts a new fade.
    if (m_nContadorFundido < m_nLongFundido)
        ++m_nContadorFundido;
}

// Absolute rotations are products down the chain, so a length error in one bone would reach every
// bone below it. The target rotations are not touched.
void CEsqueleto::AnimaHuesos()
{
    for (Quat& q : m_aRot)
        q.Normaliza();
}

// Overwrites anything placed with SetHueso or SetQuatAbs.
void CEsqueleto::CalcVPosQuatAbs()
{
    const int n = GetNumHuesos();
    if (n == 0)
        return;
    m_aPosAbs[0] = m_vPelvis;
    m_aRotAbs[0] = m_aRot[0];
    for (int k = 1; k < n; ++k) {
        // Following the stored order means the parent's entries are already from this pose; plain
        // index order would read stale ones for bone 16, whose parent is 17 in the reference
        // figure.
        const int i = m_aOrden[static_cast<std::size_t>(k)];
        const SHuesoDef& h = GetDefHueso(i);
        const std::size_t p = static_cast<std::size_t>(h.nPadre);
        m_aPosAbs[static_cast<std::size_t>(i)] = m_aPosAbs[p] + m_aRotAbs[p].Rota(h.vOffset);
        m_aRotAbs[static_cast<std::size_t>(i)] = m_aRotAbs[p] * m_aRot[static_cast<std::size_t>(i)];
    }
}

// Reads the relative table, so a new root rotation counts at once, without CalcVPosQuatAbs.
// Without bones the answer is 0.
float CEsqueleto::GetAngXY() const { return m_aRot.empty() ? 0.0f : m_aRot[0].Rumbo(); }

void CEsqueleto::GetBoundingBox(C3DPoint& minimo, C3DPoint& maximo) const
{
    const C3DBox c = GetBoundingBox();
    minimo = c.vMin;
    maximo = c.vMax;
}

C3DBox CEsqueleto::GetBoundingBox() const
{
    C3DBox c;
    // Uses the positions of the last CalcVPosQuatAbs or SetHueso, not a pose set since.
    for (const C3DPoint& p : m_aPosAbs)
        c.Union(p);
    return c;
}

// Takes the offsets from this skeleton and the rotations from the clip, leaving the current pose
// alone. The root and bones out of range give the origin. The clip must be loaded: FrameMasBajo
// checks that before it calls.
C3DPoint CEsqueleto::PuntoRelativoPelvis(const CAnimacion& anim, int frame, int hueso) const
{
    if (hueso <= 0 || hueso >= GetNumHuesos())
        return C3DPoint();
    // The chain from the bone up to the root, then walked down.
    int cadena[kMaxHuesos];
    int n = 0;
    for (int i = hueso; i > 0 && n < kMaxHuesos; i = GetDefHueso(i).nPadre)
        cadena[n++] = i;
    C3DPoint p;
    Quat r = anim.GetQuaternion(frame, 0);
    // The chain was stored from the bone upwards, so it is read backwards. For bone 17 of the
    // reference figure it holds 17, 15, 14; with identity rotations the sum is (-10, 0, -6 - 44 -
    // 44) = (-10, 0, -94). The bone's own rotation does not affect its position.
    for (int k = n - 1; k >= 0; --k) {
        const int i = cadena[k];
        p += r.Rota(GetDefHueso(i).vOffset);
        r = r * anim.GetQuaternion(frame, i);
    }
    return p;
}

C3DBox CEsqueleto::CajaPose(const CAnimacion& anim, int frame) const
{
    C3DBox c;
    const int n = GetNumHuesos();
    if (n == 0 || n > kMaxHuesos)
        return c;
    const bool rotaciones = anim.Cargada() && anim.TieneRotaciones();
    // Local tables stand in for the absolute ones, so the skeleton's own are not disturbed; their
    // fixed size is why the bone count is checked above.
    C3DPoint pos[kMaxHuesos];
    Quat abs[kMaxHuesos];
    pos[0] = m_vPelvis;
    abs[0] = m_aRot[0];
    c.Union(pos[0]);
    for (int k = 1; k < n; ++k) {
        const int i = m_aOrden[static_cast<std::size_t>(k)];
        const SHuesoDef& h = GetDefHueso(i);
        const int p = h.nPadre;
        pos[i] = pos[p] + abs[p].Rota(h.vOffset);
        // A bone the clip has no rotation for keeps its current relative one, so the box still
        // covers the whole skeleton.
        abs[i] = abs[p] * (rotaciones && i < anim.GetNumHuesos() ? anim.GetQuaternion(frame, i)
                                                                : m_aRot[static_cast<std::size_t>(i)]);
        c.Union(pos[i]);
    }
    return c;
}

void CEsqueleto::SetHueso(int hueso, const C3DPoint& p)
{
    PonerDeHueso(m_aPosAbs, hueso, GetNumHuesos(), p);
}

void CEsqueleto::SetQuatAbs(int hueso, const Quat& q)
{
    PonerDeHueso(m_aRotAbs, hueso, GetNumHuesos(), q);
}

// The vectors join bones with consecutive indices, whatever their parents. The last bone has no
// next one and repeats the vector before it: points at 0, 10 and 25 on a line give 10, 15, 15. A
// single bone's vector is left unchanged.
void CEsqueleto::CalcVectores()
{
    const int n = GetNumHuesos();
    for (int i = 0; i + 1 < n; ++i)
        m_aVector[static_cast<std::size_t>(i)] =
            m_aPosAbs[static_cast<std::size_t>(i + 1)] - m_aPosAbs[static_cast<std::size_t>(i)];
    if (n >= 2)
        m_aVector[static_cast<std::size_t>(n - 1)] = m_aVector[static_cast<std::size_t>(n - 2)];
}

int CEsqHum::FrameMasBajo(const CAnimacion& anim, int hueso) const
{
    // A clip without frames gives the first frame, as one whose feet never move does.
    int mejor = 0;
    if (!anim.Cargada())
        return mejor;
    // The search starts from 1000 cm, so a bone that never gets below that height gives frame 0.
    float bajo = 1000.0f;
    for (int k = 0; k < anim.GetNumFrames(); ++k) {
        const float z = PuntoRelativoPelvis(anim, k, hueso).z;
        // The strict comparison keeps the earlier frame on a tie: heights -90, -94, -94, -91 give
        // frame 1.
        if (z < bajo) {
            bajo = z;
            mejor = k;
        }
    }
    return mejor;
}

// `huesos` must have room for kNumHuesos entries. The leg offsets add up to the pelvis height: 6 +
// 44 + 44 + 6 = 100, which puts the toe bones exactly on the ground.
void CEsqHum::HuesosReferencia(SHuesoDef* huesos)
{
    // Parent and offset (cm) of each bone; the figure faces -y, its right side is -x.
    static const struct {
        int padre;
        float x, y, z;
        const char* nombre;
    } kReferenciaEsqHum[kNumHuesos] = {
        {-1, 0, 0, 0, "pelvis"},     {0, 0, 0, 12, "espalda1"},  {1, 0, 0, 12, "espalda2"},
        {2, 0, 0, 14, "espalda3"},   {3, 0, 0, 14, "cuello"},    {4, 0, 0, 12, "cabeza"},
        {3, -4, 0, 10, "clavicula1"}, {6, -14, 0, 0, "hombro1"}, {7, 0, 0, -30, "codo1"},
        {8, 0, 0, -27, "mano1"},     {3, 4, 0, 10, "clavicula2"}, {10, 14, 0, 0, "hombro2"},
        {11, 0, 0, -30, "antebrazo2"}, {12, 0, 0, -27, "mano2"}, {0, -10, 0, -6, "cadera1"},
        {14, 0, 0, -44, "rodilla1"}, {17, 0, -14, -6, "punta1"}, {15, 0, 0, -44, "pie1"},
        {0, 10, 0, -6, "cadera2"},   {18, 0, 0, -44, "rodilla2"}, {21, 0, -14, -6, "punta2"},
        {19, 0, 0, -44, "pie2"},
    };
    for (int i = 0; i < kNumHuesos; ++i) {
        SHuesoDef& h = huesos[i];
        h = SHuesoDef();
        h.nPadre = kReferenciaEsqHum[i].padre;
        h.vOffset = C3DPoint(kReferenciaEsqHum[i].x, kReferenciaEsqHum[i].y, kReferenciaEsqHum[i].z);
        // At most 15 characters are copied into a name just reset to zeros, so the terminator is
        // there even for a text that is cut.
        std::strncpy(h.szNombre, kReferenciaEsqHum[i].nombre, sizeof(h.szNombre) - 1);
    }
}
