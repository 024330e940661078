// CAnimacion: one skeletal animation clip (root path, bone rotations, ball hooks) and its preparation.
#include "platform/lienzo/3d/animacion.h"

#include <cmath>
#include <cstring>

#include "platform/lienzo/3d/contenedor.h"
#include "platform/lienzo/3d/esqueleto.h"
#include "platform/lienzo/lectorbinario.h"

namespace {
// Fills a clip from a file, a memory block or plain arrays, checks it, and turns its raw tracks
// into the tables the getters serve. Both loaders empty the clip and pass their blocks to one
// shared parser, which fills a temporary clip and replaces this one only on success. The
// preparation steps then rewrite the pelvis and hook tracks in place, so their order matters and
// they run once per load. After that the per-frame getters wrap the frame number, except the hook
// lookup by frame, which refuses frames outside the window.
const SDespFrame kDespNuloAnimacion{};
constexpr uint32_t kRotacionesAnimacion = 1;  // flag bit: the clip has rotations

bool FinitoAnimacion(const C3DPoint& p) { return PuntoValidoL3D(p); }
}  // namespace

// The expected bone count is left alone on purpose: the loaders call this first, and the check
// against that count must still work afterwards.
void CAnimacion::Del()
{
    m_nFrames = m_nHuesos = 0;
    m_bRotaciones = false;
    m_aPelvis.clear();
    m_aRot.clear();
    m_nPrimero = m_nUltimo = -1;
    m_aHooks.clear();
    m_aVelocidad.clear();
    m_aDesp.clear();
    m_fVelocidad = m_fCalibracion = 0.0f;
    m_vRecorrido = C3DPoint();
    m_vBalon = C3DPoint();
}

// ANIM has to come before the blocks that depend on its counts, and a second ANIM, PELV, ROTS or
// VENT fails the load. Blocks with other tags are passed over.
bool CAnimacion::LeeBloques(CLectorL3D& lector)
{
    CAnimacion nueva;
    bool cabecera = false, pelvis = false, rotaciones = false;
    uint32_t flags = 0;
    char tag[5];
    CBloqueL3D b;
    while (lector.Siguiente(tag, b)) {
        if (std::memcmp(tag, "ANIM", 4) == 0) {
            uint32_t f, h;
            if (cabecera || !b.U32(f) || !b.U32(h) || !b.U32(flags))
                return false;
            if (f < 1 || f > kMaxFramesAnimacion || h < 1 || h > kMaxHuesos)
                return false;
            // An expected count of 0 or less switches this check off.
            if (m_nHuesosEsperados > 0 && static_cast<int>(h) != m_nHuesosEsperados)
                return false;
            nueva.m_nFrames = static_cast<int>(f);
            nueva.m_nHuesos = static_cast<int>(h);
            nueva.m_bRotaciones = (flags & kRotacionesAnimacion) != 0;
            cabecera = true;
        } else if (std::memcmp(tag, "PELV", 4) == 0) {
            uint32_t n;
            if (!cabecera || pelvis || !b.Cuenta(n, 12, kMaxFramesAnimacion) || static_cast<int>(n) != nueva.m_nFrames)
                return false;
            nueva.m_aPelvis.resize(n);
            for (C3DPoint& p : nueva.m_aPelvis)
                if (!b.Punto(p) || !FinitoAnimacion(p))
                    return false;
            pelvis = true;
        } else if (std::memcmp(tag, "ROTS", 4) == 0) {
            uint32_t n;
            // Sixteen bytes is one quaternion of four f32. The int product of frames and bones
            // cannot overflow, since ANIM has capped it at 4096 x 64 = 262144.
            if (!cabecera || rotaciones || !b.Cuenta(n, 16, kMaxFramesAnimacion * kMaxHuesos) ||
                n != static_cast<uint32_t>(nueva.m_nFrames * nueva.m_nHuesos))
                return false;
            nueva.m_aRot.resize(n);
            for (Quat& q : nueva.m_aRot) {
                b.Cuaternion(q);
                if (!std::isfinite(q.w) || !std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z))
                    return false;
                q.Normaliza();
            }
            rotaciones = true;
        } else if (std::memcmp(tag, "BALN", 4) == 0) {
            if (!cabecera || !b.Punto(nueva.m_vBalon) || !FinitoAnimacion(nueva.m_vBalon))
                return false;
        } else if (std::memcmp(tag, "VENT", 4) == 0) {
            int32_t p, u;
            uint32_t n;
            // An accepted window has at least one hook, so a non-empty hook list means a VENT
            // block was already read.
            if (!cabecera || !nueva.m_aHooks.empty() || !b.I32(p) || !b.I32(u))
                return false;
            if (!b.Cuenta(n, 12, kMaxFramesAnimacion))
                return false;
            // Both ends are inclusive: a window of 10 to 14 needs exactly 5 hooks. The range tests
            // come first, so the subtraction works on small non-negative values.
            if (p < 0 || u < p || u >= nueva.m_nFrames || n != static_cast<uint32_t>(u - p + 1))
                return false;
            nueva.m_nPrimero = p;
            nueva.m_nUltimo = u;
            nueva.m_aHooks.resize(n);
            for (C3DPoint& h : nueva.m_aHooks)
                if (!b.Punto(h) || !FinitoAnimacion(h))
                    return false;
        }
    }
    // A clip flagged as having rotations must bring its ROTS block, because GetQuaternion indexes
    // that array without checking its size.
    if (lector.Error() || !cabecera || !pelvis || (nueva.m_bRotaciones && !rotaciones))
        return false;
    // Rotations that arrive without the flag are still validated, then dropped, so the flag and
    // the array agree.
    if (!nueva.m_bRotaciones)
        nueva.m_aRot.clear();
    // The assignment below overwrites every field, so the expected bone count has to be carried
    // over or the next load would lose it.
    nueva.m_nHuesosEsperados = m_nHuesosEsperados;
    // Both tables get one zero entry per frame, so the getters can index them before the
    // preparation has run.
    nueva.m_aDesp.assign(static_cast<std::size_t>(nueva.m_nFrames), SDespFrame());
    nueva.m_aVelocidad.assign(static_cast<std::size_t>(nueva.m_nFrames), 0.0f);
    *this = std::move(nueva);
    return true;
}

bool CAnimacion::LoadBinary(CNXReadBinaryFile& f)
{
    Del();
    // The caller has already read past the header and skeleton name, so what remains is blocks
    // only. That is why AbreBloques is used here, while LoadMemoria opens a whole asset with its
    // type.
    const int32_t resto = f.GetSize() - f.GetPosition();
    if (!f.IsOpen() || resto <= 0 || static_cast<std::size_t>(resto) > kL3DTamanoMaximo)
        return false;
    std::vector<uint8_t> datos(static_cast<std::size_t>(resto));
    if (f.Read(datos.data(), resto) != resto)
        return false;
    CLectorL3D lector;
    if (!lector.AbreBloques(datos.data(), datos.size()))
        return false;
    return LeeBloques(lector);
}

bool CAnimacion::LoadMemoria(const uint8_t* datos, std::size_t tamano)
{
    Del();
    CLectorL3D lector;
    if (!lector.Abre(datos, tamano, kL3DAnimacion))
        return false;
    return LeeBloques(lector);
}

// The arrays are copied as given: unlike loaded data, quaternions are not normalised and values
// are not tested for being finite. With null hooks, `primero` and `ultimo` are ignored and the
// clip has no window. The ball vector is left at zero.
bool CAnimacion::CreateDesdeDatos(int frames, int huesos, const C3DPoint* pelvis, const Quat* rotaciones,
                                  int primero, int ultimo, const C3DPoint* hooks)
{
    Del();
    if (frames < 1 || frames > kMaxFramesAnimacion || huesos < 1 || huesos > kMaxHuesos || !pelvis)
        return false;
    const bool ventana = hooks != nullptr;
    if (ventana && (primero < 0 || ultimo < primero || ultimo >= frames))
        return false;
    m_nFrames = frames;
    m_nHuesos = huesos;
    m_aPelvis.assign(pelvis, pelvis + frames);
    m_bRotaciones = rotaciones != nullptr;
    if (m_bRotaciones)
        m_aRot.assign(rotaciones, rotaciones + static_cast<std::size_t>(frames) * huesos);
    if (ventana) {
        m_nPrimero = primero;
        m_nUltimo = ultimo;
        m_aHooks.assign(hooks, hooks + (ultimo - primero + 1));
    }
    m_aDesp.assign(static_cast<std::size_t>(frames), SDespFrame());
    m_aVelocidad.assign(static_cast<std::size_t>(frames), 0.0f);
    return true;
}

bool CAnimacion::PonVentana(int primero, int ultimo, const CEsqueleto& esq, int hueso, const C3DPoint& desplazamiento)
{
    // The bone must exist in the skeleton and in the clip. A refused call leaves any earlier
    // window as it was.
    if (m_nFrames <= 0 || primero < 0 || ultimo < primero || ultimo >= m_nFrames || hueso < 0 ||
        hueso >= esq.GetNumHuesos() || hueso >= m_nHuesos)
        return false;
    m_nPrimero = primero;
    m_nUltimo = ultimo;
    m_aHooks.clear();
    // Hooks are stored in the same coordinates as the raw pelvis track, which is what CentraHook
    // expects when it subtracts the pelvis again.
    for (int k = primero; k <= ultimo; ++k)
        m_aHooks.push_back(m_aPelvis[static_cast<std::size_t>(k)] + esq.PuntoRelativoPelvis(*this, k, hueso) +
                           desplazamiento);
    return true;
}

// Tracks are written as they stand. After PrepararPistas the pelvis has lost its straight travel,
// and neither the travel nor the displacement table is written, so a clip must be saved before
// preparation to keep it.
void CAnimacion::Guardar(CEscritorL3D& w) const
{
    w.AbreBloque("ANIM");
    w.U32(static_cast<uint32_t>(m_nFrames));
    w.U32(static_cast<uint32_t>(m_nHuesos));
    w.U32(m_bRotaciones ? kRotacionesAnimacion : 0u);
    w.AbreBloque("PELV");
    w.U32(static_cast<uint32_t>(m_aPelvis.size()));
    for (const C3DPoint& p : m_aPelvis)
        w.Punto(p);
    if (m_bRotaciones) {
        w.AbreBloque("ROTS");
        w.U32(static_cast<uint32_t>(m_aRot.size()));
        for (const Quat& q : m_aRot)
            w.Cuaternion(q);
    }
    // A zero vector is left out, since a missing block reads back as zero.
    if (m_vBalon != C3DPoint()) {
        w.AbreBloque("BALN");
        w.Punto(m_vBalon);
    }
    if (!m_aHooks.empty()) {
        w.AbreBloque("VENT");
        w.I32(m_nPrimero);
        w.I32(m_nUltimo);
        w.U32(static_cast<uint32_t>(m_aHooks.size()));
        for (const C3DPoint& h : m_aHooks)
            w.Punto(h);
    }
    w.CierraBloque();
}

bool CAnimacion::GuardaFichero(const char* ruta, const char* nombreEsqueleto) const
{
    CEscritorL3D w(kL3DAnimacion);
    w.NombreEsqueleto(nombreEsqueleto);
    Guardar(w);
    return w.Guarda(ruta);
}

// ---- preparation ------------------------------------------------------------------

void CAnimacion::CentraHook()
{
    // Hook i belongs to frame m_nPrimero + i. Only x and y change, so the hook keeps its height
    // above the ground.
    for (int i = 0; i < GetNumHooks(); ++i) {
        const C3DPoint& p = m_aPelvis[static_cast<std::size_t>(m_nPrimero + i)];
        m_aHooks[static_cast<std::size_t>(i)].x -= p.x;
        m_aHooks[static_cast<std::size_t>(i)].y -= p.y;
    }
}

void CAnimacion::OffSetCero()
{
    if (m_nFrames < 1)
        return;
    // The offset is copied first because the loop changes frame 0 itself.
    const float ox = m_aPelvis[0].x, oy = m_aPelvis[0].y;
    for (C3DPoint& p : m_aPelvis) {
        p.x -= ox;
        p.y -= oy;
    }
}

void CAnimacion::CalcSpeed()
{
    if (m_nFrames < 1)
        return;
    const C3DPoint ini = m_aPelvis.front(), fin = m_aPelvis.back();
    m_vRecorrido = C3DPoint(fin.x - ini.x, fin.y - ini.y, 0.0f);
    m_fVelocidad = 0.0f;
    if (m_nFrames >= 2) {
        // There is one step fewer than frames, and 100 turns centimetres into metres: 31 frames
        // covering 300 cm give 300 / 30 / 100 = 0.1 per frame.
        m_fVelocidad = m_vRecorrido.ModuloXY() / static_cast<float>(m_nFrames - 1) / 100.0f;
        if (m_vRecorrido.y > 0.0f)
            m_fVelocidad = -m_fVelocidad;
    }
    // Frame 0 has no predecessor and keeps the mean speed; the loop replaces the others. These
    // values carry no sign, unlike m_fVelocidad.
    m_aVelocidad.assign(static_cast<std::size_t>(m_nFrames), std::fabs(m_fVelocidad));
    for (int k = 1; k < m_nFrames; ++k)
        m_aVelocidad[static_cast<std::size_t>(k)] =
            (m_aPelvis[static_cast<std::size_t>(k)] - m_aPelvis[static_cast<std::size_t>(k - 1)]).ModuloXY() / 100.0f;
}

void CAnimacion::CalcDesp()
{
    if (m_nFrames < 1)
        return;
    m_aDesp.assign(static_cast<std::size_t>(m_nFrames), SDespFrame());
    const float giro0 = m_bRotaciones ? m_aRot[0].Rumbo() : 0.0f;
    for (int k = 0; k < m_nFrames; ++k) {
        SDespFrame& d = m_aDesp[static_cast<std::size_t>(k)];
        if (k == 0) {
            if (m_nFrames >= 2) {
                // With 31 frames and 300 cm of travel the mean step is 10 cm, so one full loop
                // adds up to 31 x 10 = 310 cm and the seam shows no pause.
                const C3DPoint paso = (m_aPelvis.back() - m_aPelvis.front()) / static_cast<float>(m_nFrames - 1);
                d.x = paso.x;
                d.y = paso.y;
            }
        } else {
            d.x = m_aPelvis[static_cast<std::size_t>(k)].x - m_aPelvis[static_cast<std::size_t>(k - 1)].x;
            d.y = m_aPelvis[static_cast<std::size_t>(k)].y - m_aPelvis[static_cast<std::size_t>(k - 1)].y;
        }
        // Bone 0 is the first entry of each frame's group, hence k times the bone count.
        if (m_bRotaciones)
            d.giro = ANGLE::Normalizar(m_aRot[static_cast<std::size_t>(k) * m_nHuesos].Rumbo() - giro0);
    }
}

// Hooks are centred while they still share the pelvis coordinates, and speeds and displacements
// are taken before the travel is removed. A second run would find the first and last frames at the
// same ground point and compute a mean speed of about zero. AnguloCalibracion is not included and
// needs the travel set by CalcSpeed.
void CAnimacion::PrepararPistas()
{
    CentraHook();
    OffSetCero();
    CalcSpeed();
    CalcDesp();
    CentraTrayectoria();
}

void CAnimacion::CentraTrayectoria()
{
    if (m_nFrames < 1)
        return;
    // Start and step are copied before the loop overwrites the track they come from.
    const C3DPoint ini = m_aPelvis.front();
    const C3DPoint paso =
        m_nFrames >= 2 ? (m_aPelvis.back() - m_aPelvis.front()) / static_cast<float>(m_nFrames - 1) : C3DPoint();
    for (int k = 0; k < m_nFrames; ++k) {
        C3DPoint& p = m_aPelvis[static_cast<std::size_t>(k)];
        // This is the point on the straight line at frame k. With a step of -10 in y from 0, frame
        // 2 is expected at -20; a pelvis at -23 keeps -3, and that frame's hook moves by the same
        // -3.
        const float lx = ini.x + paso.x * static_cast<float>(k), ly = ini.y + paso.y * static_cast<float>(k);
        p.x -= lx;
        p.y -= ly;
        if (k >= m_nPrimero && k <= m_nUltimo && TieneVentana()) {
            C3DPoint& h = m_aHooks[static_cast<std::size_t>(k - m_nPrimero)];
            h.x += p.x;
            h.y += p.y;
        }
    }
}

void CAnimacion::AnguloCalibracion()
{
    m_fCalibracion = 0.0f;
    // Under 1 cm the direction of travel means little, so the angle stays 0.
    if (m_vRecorrido.ModuloXY() < 1.0f)
        return;
    // The result is facing minus travel: added to the travel's heading it gives -pi/2, the
    // figure's facing.
    m_fCalibracion = ANGLE::Normalizar(-kPi3D / 2.0f - m_vRecorrido.AngleXY());
}

// ---- reading ------------------------------------------------------------------------

int CAnimacion::FrameCiclico(int frame) const
{
    if (m_nFrames <= 0)
        return 0;
    int k = frame % m_nFrames;
    // The remainder takes the sign of the dividend in C++: with 30 frames, -31 leaves -1, which
    // becomes 29.
    if (k < 0)
        k += m_nFrames;
    return k;
}

Quat CAnimacion::GetQuaternion(int frame, int hueso) const
{
    if (!m_bRotaciones || hueso < 0 || hueso >= m_nHuesos || m_nFrames <= 0)
        return Quat();
    return m_aRot[static_cast<std::size_t>(FrameCiclico(frame)) * m_nHuesos + hueso];
}

C3DPoint CAnimacion::GetPosPelvis(int frame) const
{
    if (m_nFrames <= 0)
        return C3DPoint();
    return m_aPelvis[static_cast<std::size_t>(FrameCiclico(frame))];
}

// The index counts from the start of the window, not of the clip: with 5 hooks, 7 gives entry 2
// and -1 gives entry 4.
C3DPoint CAnimacion::GetHook(int i) const
{
    const int n = GetNumHooks();
    if (n == 0)
        return C3DPoint();
    int k = i % n;
    if (k < 0)
        k += n;
    return m_aHooks[static_cast<std::size_t>(k)];
}

// The frame is not wrapped here, so a looping caller has to pass it through FrameCiclico first. In
// a window of 10 to 14, frame 11 gives entry 1.
bool CAnimacion::GetHookFrame(int frame, C3DPoint& hook) const
{
    hook = C3DPoint();
    if (!TieneVentana() || frame < m_nPrimero || frame > m_nUltimo)
        return false;
    hook = m_aHooks[static_cast<std::size_t>(frame - m_nPrimero)];
    return true;
}

float CAnimacion::GetVelocidadFrame(int frame) const
{
    if (m_aVelocidad.empty())
        return 0.0f;
    return m_aVelocidad[static_cast<std::size_t>(FrameCiclico(frame))];
}

// The reference points into the clip's own table, so it must not be kept across a reload, Del or
// CalcDesp. An empty clip yields the shared zero entry.
const SDespFrame& CAnimacion::GetDesp(int frame) const
{
    if (m_aDesp.empty())
        return kDespNuloAnimacion;
    return m_aDesp[static_cast<std::size_t>(FrameCiclico(frame))];
}
