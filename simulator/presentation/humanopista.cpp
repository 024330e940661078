// The human figure's ball points and its state: capture, the replay track and its playback.
#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/lienzo/flujo.h"
#include "simulator/animacionessim.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/presentation/humanosim.h"

namespace {
constexpr float kPiPista = 3.14159265358979f;
// The ball at the feet sits this far ahead of the contact point.
constexpr float kAdelantePista = 0.2f;

// Writes the entry field by field, so the bytes do not depend on how the compiler pads the struct.
// The order of the calls is the format itself: moving, adding or leaving out one shifts all that
// follows for a reader.
void EscribirEstadoPista(CNXOutputStream& w, const CEstadoHumano& e)
{
    w.Write(e.bFundido);
    for (uint8_t b : e.aRelleno)
        w.Write(b);
    w.Write(e.nFrameObjetivo);
    w.Write(e.nReservado1);
    w.Write(e.nAnimObjetivo);
    w.Write(e.nContadorFundido);
    for (int32_t r : e.aReservado2)
        w.Write(r);
    // Floats go out as their four bytes in memory, with no conversion, so a value comes back bit
    // for bit.
    const auto flotante = [&w](float f) { w.Write(&f, 4); };
    for (float f : e.vPos)
        flotante(f);
    flotante(e.fRumbo);
    w.Write(e.nReservado3);
    w.Write(e.nAnimacion);
    w.Write(e.nFrame);
    w.Write(e.nGesto);
    w.Write(e.nFrameGesto);
    for (float f : e.qHueso5)
        flotante(f);
    for (float f : e.vObjetivo)
        flotante(f);
}
}  // namespace

// ---- ball points -------------------------------------------------------------------------------

C3DPoint CHumanoSim::ABalon(C3DPoint p, int registro) const
{
    // The contact point is lowered by the ball's radius to give the ball's own position, and a
    // point lower than the radius ends at 0 instead of below the ground.
    p.z = std::max(0.0f, p.z - kRadioBalon);
    const CAnimacionCatalogo* r = Registro(registro);
    // For kinds 1 and 6 the ball is moved ahead along the heading: with heading 0, x = 10 becomes
    // 10.2 and y stays.
    if (r && (r->nTipo == 1 || r->nTipo == 6)) {
        const float h = AnguloOrientacion();
        p.x += kAdelantePista * std::cos(h);
        p.y += kAdelantePista * std::sin(h);
    }
    return p;
}

C3DPoint CHumanoSim::PuntoBalonActual()
{
    return ABalon(m_Malla.ModeloAMundo(m_Esq.m_vHook), RegistroActual());
}

// Gives null for a missing catalogue, a missing clip or a clip without frames, so callers have one
// case to test.
CAnimacionSim* CHumanoSim::ClipConFrames(int registro) const
{
    CAnimacionSim* a = m_pAnimaciones ? m_pAnimaciones->ObtenerAnimacion(registro) : nullptr;
    return a && a->GetNumFrames() > 0 ? a : nullptr;
}

// The run factor stretches the displacement of kinds 0 and 1; other kinds move as their clip says.
float CHumanoSim::FactorDesplazamiento(int registro) const
{
    const CAnimacionCatalogo* r = Registro(registro);
    return r && (r->nTipo == 0 || r->nTipo == 1) ? m_fFactorCarrera : 1.0f;
}

C3DPoint CHumanoSim::DesplazamientoDe(const CAnimacionSim& a, float factor, int frame) const
{
    const SDespFrame& d = a.GetDesp(frame);
    return C3DPoint(d.x * m_fEscalaDesplazamiento * factor, d.y * m_fEscalaDesplazamiento * factor, 0.0f);
}

C3DPoint CHumanoSim::DesplazamientoFotograma(int registro, int frame) const
{
    const CAnimacionSim* a = ClipConFrames(registro);
    return a ? DesplazamientoDe(*a, FactorDesplazamiento(registro), frame) : C3DPoint();
}

// Unlike DesplazamientoFotograma this gives a point in the world, not a vector in the model.
// Without a usable clip it is the model's origin as placed now. The run factor follows the kind
// now playing, not that of the record asked for.
C3DPoint CHumanoSim::DesplazamientoEnFotograma(int registro, int frame) const
{
    CAnimacionSim* a = m_pAnimaciones ? m_pAnimaciones->ObtenerAnimacion(registro) : nullptr;
    if (!a || a->GetNumFrames() <= 0)
        return m_Malla.ModeloAMundo(C3DPoint());
    const SDespFrame& d = a->GetDesp(frame);
    const int tipo = TipoActual();
    const float f = (tipo == 0 || tipo == 1) ? m_fFactorCarrera : 1.0f;
    return m_Malla.ModeloAMundo(C3DPoint(d.x * m_fEscalaDesplazamiento * f, d.y * m_fEscalaDesplazamiento * f, 0.0f));
}

C3DPoint CHumanoSim::PuntoDeGolpeoActual(int k)
{
    const int reg = RegistroActual();
    const CAnimacionSim* a = Actual();
    C3DPoint p;
    if (a && a->GetNumFrames() > 0) {
        const int f = m_Esq.GetFrameCnt();
        // The record's clip and scale are asked once for the run of frames, and the frames are
        // summed one by one in the order they play.
        const CAnimacionSim* clip = f != k ? ClipConFrames(reg) : nullptr;
        const float factor = clip ? FactorDesplazamiento(reg) : 1.0f;
        if (clip && f < k) {
            // Going forward adds the frames still to play: from 3 to 6 these are 3, 4 and 5. Going
            // back subtracts the same ones in reverse, 5, 4 and 3. When k is the current frame no
            // displacement is added.
            for (int i = f; i < k; ++i)
                p += DesplazamientoDe(*clip, factor, i);
        } else if (clip) {
            for (int i = f - 1; i >= k; --i)
                p -= DesplazamientoDe(*clip, factor, i);
        }
        // The hook of the frame as posed (a looping record's counter runs on past its length).
        const int n = a->GetNumFrames();
        C3DPoint hook;
        // The double remainder brings negative frames into range too: with 10 frames, 12 gives 2
        // and -1 gives 9.
        if (a->GetHookFrame(((k % n) + n) % n, hook))
            p += hook;
    }
    return ABalon(m_Malla.ModeloAMundo(p), reg);
}

// Gives the sum of the displacements of frames 1 to k and keeps the partial sums per record, so
// later questions are a lookup. Entry 0 is a zero point and frame 0 is not counted: k = 3 adds
// frames 1, 2 and 3.
C3DPoint CHumanoSim::DesplazamientoHasta(int registro, int k)
{
    // Each frame's displacement is nought without a clip with frames: so is their sum.
    CAnimacionSim* clip = m_pAnimaciones && k >= 1 ? m_pAnimaciones->ObtenerAnimacion(registro) : nullptr;
    if (!clip || clip->GetNumFrames() <= 0)
        return C3DPoint();
    constexpr int kMaxFramesGuardados = 1024;
    // Beyond the limit the sum is made afresh and nothing is stored, which bounds the memory a
    // record can take.
    if (k > kMaxFramesGuardados) {
        C3DPoint p;
        for (int i = 1; i <= k; ++i)
            p += DesplazamientoFotograma(registro, i);
        return p;
    }
    if (static_cast<std::size_t>(registro) >= m_aDespRegistro.size())
        m_aDespRegistro.resize(static_cast<std::size_t>(registro) + 1);
    // Taken after the resize, which may move the elements and would leave an earlier reference
    // hanging.
    SDespRegistro& g = m_aDespRegistro[static_cast<std::size_t>(registro)];
    const CAnimacionCatalogo* r = Registro(registro);
    const float factor = r && (r->nTipo == 0 || r->nTipo == 1) ? m_fFactorCarrera : 1.0f;
    const uint32_t escala = std::bit_cast<uint32_t>(m_fEscalaDesplazamiento);
    const uint32_t bitsFactor = std::bit_cast<uint32_t>(factor);
    // The stored sums hold for one clip, scale and factor. A change in one of them starts the list
    // again from the zero point. The floats are compared by their bits, so the slightest
    // difference counts.
    if (g.pClip != clip || g.nEscala != escala || g.nFactor != bitsFactor || g.aSuma.empty()) {
        g.pClip = clip;
        g.nEscala = escala;
        g.nFactor = bitsFactor;
        g.aSuma.assign(1, C3DPoint());
    }
    // Extends from the last stored sum, so a list that reaches 5 needs frames 6, 7 and 8 alone to
    // answer k = 8.
    while (static_cast<int>(g.aSuma.size()) <= k) {
        C3DPoint p = g.aSuma.back();
        p += DesplazamientoFotograma(registro, static_cast<int>(g.aSuma.size()));
        g.aSuma.push_back(p);
    }
    return g.aSuma[static_cast<std::size_t>(k)];
}

// Keeps the last heading with the bits of the root quaternion it came from, and works it out again
// when they differ. This relies on GetAngXY depending on that quaternion alone; m_RumboRaiz
// changes even though the method is const. Without bones there is no key, so nothing is stored.
float CHumanoSim::RumboRaiz() const
{
    if (m_Esq.GetNumHuesos() <= 0)
        return ANGLE::Normalizar(m_Esq.GetAngXY());
    const Quat& r = m_Esq.GetQuaternion(0);
    const uint32_t q[4] = {std::bit_cast<uint32_t>(r.w), std::bit_cast<uint32_t>(r.x), std::bit_cast<uint32_t>(r.y),
                           std::bit_cast<uint32_t>(r.z)};
    SRumboRaiz& c = m_RumboRaiz;
    if (!c.hecho || c.q[0] != q[0] || c.q[1] != q[1] || c.q[2] != q[2] || c.q[3] != q[3]) {
        std::copy(q, q + 4, c.q);
        c.rumbo = ANGLE::Normalizar(m_Esq.GetAngXY());
        c.hecho = true;
    }
    return c.rumbo;
}

C3DPoint CHumanoSim::PuntoDeGolpeo(int registro, int k)
{
    // The record in play is measured from the frame it has reached; another record is measured
    // from its beginning, as if it started now.
    if (registro == RegistroActual())
        return PuntoDeGolpeoActual(k);
    C3DPoint p = DesplazamientoHasta(registro, k);
    CAnimacionSim* a = m_pAnimaciones ? m_pAnimaciones->ObtenerAnimacion(registro) : nullptr;
    C3DPoint hook;
    if (a && a->GetHookFrame(k, hook))
        p += hook;
    // Seen from the body as the skeleton has it turned now.
    const C3DPoint ang = m_Malla.Orientacion();
    // The mesh is turned for a moment by the root's heading so that ModeloAMundo gives the wanted
    // point. The former angles are held in a copy, not a reference, so they survive this call.
    m_Malla.Orientacion(ang.x, ang.y, ANGLE::Normalizar(ang.z + RumboRaiz()));
    const C3DPoint w = m_Malla.ModeloAMundo(p);
    // Must come before ABalon, which asks for the figure's heading, and before returning, or the
    // body would stay turned.
    m_Malla.Orientacion(ang.x, ang.y, ang.z);
    return ABalon(w, registro);
}

float CHumanoSim::AlturaMaxima()
{
    C3DPoint minimo, maximo;
    m_Esq.GetBoundingBox(minimo, maximo);
    // Takes the top of the bounding box on the model's axis, so the box's width plays no part in
    // the height.
    return m_Malla.ModeloAMundo(C3DPoint(0.0f, 0.0f, maximo.z)).z;
}

bool CHumanoSim::CajaCuerpo(C3DPoint& a, C3DPoint& b) const
{
    const CAnimacionSim* an = Actual();
    if (!an || an->GetNumFrames() <= 0 || m_Esq.GetNumHuesos() == 0)
        return false;
    const C3DBox c = m_Esq.CajaPose(*an, m_Esq.GetFrameCnt());
    if (c.IsEmpty())
        return false;
    // These are the two opposite corners carried into the world. Once the body is turned, a need
    // not be the larger on each axis: after half a turn about the vertical, (1, 1) becomes (-1,
    // -1) relative to the body. On a false return neither output is touched.
    a = m_Malla.ModeloAMundo(c.vMax);
    b = m_Malla.ModeloAMundo(c.vMin);
    return true;
}

// ---- state and track ---------------------------------------------------------------------------

void CHumanoSim::CapturarEstado(CEstadoHumano& estado) const
{
    // Fills the record, position, heading and frame; the rest of estado keeps what the caller had
    // in it.
    estado.nAnimacion = RegistroActual();
    const C3DPoint& p = m_Malla.Posicion();
    estado.vPos[0] = p.x;
    estado.vPos[1] = p.y;
    estado.vPos[2] = p.z;
    estado.fRumbo = AnguloOrientacion();
    estado.nFrame = m_Esq.GetFrameCnt();
}

void CHumanoSim::GrabarPaso()
{
    if (m_Pista.GetNum() == 0)
        return;
    // Writes into the entry just before the read position, the same one AplicarPasoGrabado reads,
    // so the cursor must already be placed when this is called.
    CEstadoHumano& e = m_Pista.AntesDe(m_Pista.GetLectura());
    e.fRumbo = AnguloOrientacion();
    const C3DPoint& p = m_Malla.Posicion();
    e.vPos[0] = p.x;
    e.vPos[1] = p.y;
    e.vPos[2] = p.z;
    e.nFrame = m_Esq.GetFrameCnt();
    e.nAnimacion = RegistroActual();
    // The head's rotation is recorded apart from the clip. A skeleton without that bone leaves the
    // four values as they were in the entry.
    if (m_Esq.GetNumHuesos() > CEsqHum::kCabeza) {
        const Quat& q = m_Esq.GetQuaternion(CEsqHum::kCabeza);
        e.qHueso5[0] = q.w;
        e.qHueso5[1] = q.x;
        e.qHueso5[2] = q.y;
        e.qHueso5[3] = q.z;
    }
    e.vObjetivo[0] = m_vObjetivo.x;
    e.vObjetivo[1] = m_vObjetivo.y;
    e.vObjetivo[2] = m_vObjetivo.z;
    e.nGesto = m_nGesto;
    e.nFrameGesto = m_nFrameGesto;
}

bool CHumanoSim::EscribirPista(CNXOutputStream& w)
{
    // The track is brought to the replay length before the counts are taken, so the header
    // describes the slots that follow.
    m_Pista.Redimensionar(CAnimacionesSim::kLongitudRepeticion);
    w.Write(static_cast<int32_t>(m_Pista.GetNum()));
    w.Write(static_cast<int32_t>(m_Pista.GetPrimero()));
    w.Write(static_cast<int32_t>(m_Pista.GetEscritura()));
    // Slots go out in storage order and up to the full capacity, whatever the number of entries in
    // use. The first, write and count values in the header are needed to put them in playing
    // order.
    for (int i = 0; i < m_Pista.Capacidad(); ++i)
        EscribirEstadoPista(w, m_Pista.Slot(i));
    return !w.HasError();
}

// Restores place and heading alone; the pose is a separate step through PosarEntrada or
// AplicarPasoGrabado.
void CHumanoSim::PonerEstado(const CEstadoHumano& e)
{
    PonerPosicion(C3DPoint(e.vPos[0], e.vPos[1], e.vPos[2]));
    PonerOrientacion(e.fRumbo);
}

void CHumanoSim::PosarEntrada(const CEstadoHumano& e)
{
    if (e.nAnimacion < 0 || !m_pAnimaciones)
        return;
    CAnimacionSim* a = m_pAnimaciones->ObtenerAnimacion(e.nAnimacion);
    if (!a || a->GetNumFrames() <= 0)
        return;
    const int frames = a->GetNumFrames();
    if (e.nFrame >= frames)
        return;  // a frame the clip does not have poses nothing
    PonerPose(e.nAnimacion, e.nFrame);
}

void CHumanoSim::AplicarPasoGrabado()
{
    const CEstadoHumano e = m_Pista.AntesDe(m_Pista.GetLectura());
    CAnimacionSim* a = e.nAnimacion >= 0 && m_pAnimaciones ? m_pAnimaciones->ObtenerAnimacion(e.nAnimacion) : nullptr;
    if (!a || a->GetNumFrames() <= 0 || e.nFrame >= a->GetNumFrames())
        return;  // a record outside the catalogue or a frame outside the clip poses nothing
    // Nothing on the figure is changed before this point, so an entry turned away above leaves
    // place, pose and face as they were.
    PonerEstado(e);
    m_vObjetivo = C3DPoint(e.vObjetivo[0], e.vObjetivo[1], e.vObjetivo[2]);
    const int frames = a->GetNumFrames();
    // A negative frame stands for the clip's last: with 30 frames, -1 becomes 29 and 12 stays 12.
    m_Esq.SetFrameCnt(e.nFrame < 0 ? frames - 1 : e.nFrame % frames);
    const int ant = m_Esq.GetFrameAnterior();
    // The previous frame may belong to a longer clip, so it is wrapped into this one: 45 in a clip
    // of 30 becomes 15.
    m_Esq.SetFrameAnterior(ant < 0 ? frames - 1 : ant % frames);
    m_Esq.SetAnimationParameters(a, a->m_Cola);
    // The head takes its recorded rotation after the clip has been set, since the clip alone does
    // not tell where the head was turned.
    m_Esq.SetQuaternion(CEsqHum::kCabeza, Quat(e.qHueso5[0], e.qHueso5[1], e.qHueso5[2], e.qHueso5[3]));
    m_nGesto = e.nGesto;
    m_nFrameGesto = e.nFrameGesto;
}

void CHumanoSim::AplicarEstadoGrabado()
{
    const CEstadoHumano e = m_Pista.AntesDe(m_Pista.GetLectura());
    if (e.nAnimacion < 0 || !m_pAnimaciones)
        return;
    // In a recorded blend the target pose is put once, at counter 0, and the counters below the
    // blend's length then interpolate: with a length of 5 these are 0 to 4. The return keeps the
    // plain pose of PosarEntrada from being laid over the blend.
    if (m_Esq.m_bPoseGrabada[1] && e.bFundido) {
        CAnimacionSim* objetivo = m_pAnimaciones->ObtenerAnimacion(e.nAnimObjetivo);
        if (objetivo && e.nContadorFundido == 0 && e.nFrameObjetivo < objetivo->GetNumFrames())
            m_Esq.PonPose(*objetivo, e.nFrameObjetivo, m_pAnimaciones->m_bModo2 != 0, true);
        if (e.nContadorFundido >= 0 && e.nContadorFundido < m_Esq.GetLongFundido()) {
            m_Esq.SetContadorFundido(e.nContadorFundido);
            m_Esq.Interpola();
        }
        return;
    }
    PosarEntrada(e);
}

void CHumanoSim::IrAlInicioGrabacion()
{
    if (m_Pista.GetNum() == 0)
        return;
    // The cursor is moved first because AplicarPasoGrabado takes its entry from the read position.
    m_Pista.SetLectura(m_Pista.GetPrimero());
    AplicarPasoGrabado();
}

void CHumanoSim::IrAlFinalGrabacion()
{
    m_Pista.SetLectura(m_Pista.GetEscritura());
    AplicarPasoGrabado();
}

void CHumanoSim::ReproducirGrabacion(bool activo)
{
    m_bReproduciendo = activo;
    if (!activo)
        return;
    // The cursor goes to the write position while the pose comes from the first slot. Place and
    // heading are not touched here.
    m_Pista.SetLectura(m_Pista.GetEscritura());
    if (m_Pista.GetNum() > 0)
        PosarEntrada(m_Pista.Slot(m_Pista.GetPrimero()));
}

void CHumanoSim::PasoAtrasGrabacion()
{
    // Two cursor positions are used in turn: from the first entry's position the place and heading
    // are restored, then the cursor moves to the write position and the first slot gives the pose.
    // Joining the two moves would change which entry AntesDe returns.
    m_Pista.SetLectura(m_Pista.GetPrimero());
    if (m_Pista.GetNum() > 0)
        PonerEstado(m_Pista.AntesDe(m_Pista.GetLectura()));
    m_bReproduciendo = true;
    m_Pista.SetLectura(m_Pista.GetEscritura());
    if (m_Pista.GetNum() > 0)
        PosarEntrada(m_Pista.Slot(m_Pista.GetPrimero()));
}

void CHumanoSim::PasoAdelanteGrabacion()
{
    m_Pista.SetLectura(m_Pista.GetEscritura());
    // Playback is switched off even when the track is empty; the figure is then left as it stands.
    m_bReproduciendo = false;
    if (m_Pista.GetNum() == 0)
        return;
    const CEstadoHumano e = m_Pista.AntesDe(m_Pista.GetLectura());
    PonerEstado(e);
    PosarEntrada(e);
    CAnimacionSim* a = e.nAnimacion >= 0 && m_pAnimaciones ? m_pAnimaciones->ObtenerAnimacion(e.nAnimacion) : nullptr;
    // The frame counter is set after the pose, so the animation goes on from the recorded frame. A
    // frame outside the clip leaves the counter alone.
    if (a && a->GetNumFrames() > 0 && e.nFrame >= 0 && e.nFrame < a->GetNumFrames())
        m_Esq.SetFrameCnt(e.nFrame);
}
