// The human figure: queue, frame advance, linking of records, displacement, heading and glides.
#include "simulator/presentation/humanosim.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/presentation/catalogoanimaciones.h"

namespace {
constexpr float kPiHum = 3.14159265358979f;
// A turn record's frame turn this close to its catalogue turn bakes the catalogue turn exactly.
constexpr float kAjusteGiroHum = 0.17453292f;
// Degrees to radians as the catalogue's turns are read.
constexpr float kGradoHum = 0.0055555557f;

float NormHum(float a)
{
    return ANGLE::Normalizar(a);
}

// Brings a counter into 0 to frames - 1, backwards ones included: frame -1 of a 20-frame clip
// gives 19, frame 47 gives 7. A clip without frames gives 0, which also avoids a division by zero.
int CiclicoHum(int frame, int frames)
{
    if (frames <= 0)
        return 0;
    const int r = frame % frames;
    return r < 0 ? r + frames : r;
}

// A record's request once its catalogue entry is found: its own turn unless one is given, its
// cross-fade where the options allow one.
bool PonerRegistro(CHumanoSim& h, const CAnimacionCatalogo& r, int registro, bool reiniciar, bool mezcla, float giro)
{
    const uint8_t fundido = h.EnModoHardwareOpcion() ? r.bFundido : 0;
    return h.EncolarAnimacion(registro, giro, fundido, mezcla ? 1 : 0, reiniciar);
}
}  // namespace

CEstadoHumano& CPistaHumano::Ultima()
{
    return AntesDe(GetEscritura());
}

CEstadoHumano& CPistaHumano::AntesDe(int p)
{
    // An empty ring (or one never sized) answers its first slot, which a reader finds empty.
    static CEstadoHumano s_Vacio;
    if (Capacidad() == 0) {
        // The slot is shared and handed out by writable reference, so it is reset at each ask:
        // what one caller wrote into it must not be read by the next.
        s_Vacio = CEstadoHumano();
        return s_Vacio;
    }
    if (GetNum() == 0)
        return Slot(0);
    // Position 0 wraps to the last slot, the place written just before the write index came round
    // to 0.
    const int i = p - 1 < 0 ? Capacidad() - 1 : p - 1;
    return Slot(i);
}

bool EsGiroAmplio(float angulo)
{
    return std::fabs(ANGLE::Normalizar(angulo)) > kPiHum / 2.0f;
}

CHumanoSim::CHumanoSim(int bando, int puesto) : m_nBando(bando), m_nPuesto(puesto)
{
    // The ring is sized once here; Iniciar only empties it, so starting the figure again keeps its
    // storage.
    m_Pista.Redimensionar(CAnimacionesSim::kLongitudRepeticion);
}

CHumanoSim::~CHumanoSim()
{
    // The mesh holds the address of m_Esq since Iniciar, so it lets go of the skeleton before the
    // skeleton is destroyed.
    m_Malla.SetEsqueleto(nullptr);
    m_Esq.Destroy();
    m_Malla.Destroy();
}

bool CHumanoSim::Iniciar(CAnimacionesSim* set, int registro)
{
    // The set is bound before the checks, so a start that fails still leaves the figure pointing
    // at it. The kept displacement sums belong to clips of the previous set and are dropped with
    // it.
    m_pAnimaciones = set;
    m_aDespRegistro.clear();
    if (!set || !set->Esqueleto() || !m_Esq.Create(*set->Esqueleto()))
        return false;
    CAnimacionSim* a = set->ObtenerAnimacion(registro);
    if (!a)
        return false;
    // Both read the virtual Altura and Velocidad, so they run here rather than in the constructor,
    // where a derived figure's answers would not be reached yet.
    CalcularEscala();
    CalcularFactorCarrera();
    m_Esq.SetAnimation(a);
    m_Esq.SetAnimationParameters(a, a->m_Cola);
    m_nTipoEnlace = a->m_Cola.nTipoEnlace;
    m_Esq.PonPose(*a, 0, set->m_bModo2 != 0);
    m_Esq.AnimaHuesos();
    m_Esq.CalcVPosQuatAbs();
    m_Malla.SetEsqueleto(&m_Esq);
    // The stride comes from record 3. Without that clip m_fPasoCarrera keeps its value, and while
    // that is zero FramesPorPasoSinVuelta plays running records one frame a step.
    if (CAnimacionSim* carrera = set->ObtenerAnimacion(3))
        m_fPasoCarrera = std::fabs(carrera->GetVelocidad());
    m_Pista.Vacia();
    m_Esq.m_Transicion.Redimensionar(kMaxParesTransicion);
    m_fRumbo = m_fRumboAnterior = NormHum(m_Malla.OrientacionZ() - kPiHum / 2.0f - a->GetCalibracion());
    return true;
}

CAnimacionSim* CHumanoSim::AnimacionDeTipo(int registro, int tipo, bool ventana) const
{
    const CAnimacionCatalogo* c = Registro(registro);
    CAnimacionSim* a = c && c->nTipo == tipo ? m_pAnimaciones->ObtenerAnimacion(registro) : nullptr;
    return a && (!ventana || a->TieneVentana()) ? a : nullptr;
}

int CHumanoSim::UltimoPrimerContacto(int tipo, int primero, int fin, bool ventana) const
{
    // One is added to each first contact, so contacts at frames 7 and 12 give 13, while -1 stays
    // free to mean that no record counted.
    int m = -1;
    for (int r = primero; r < fin; ++r)
        if (const CAnimacionSim* a = AnimacionDeTipo(r, tipo, ventana))
            m = std::max(m, a->GetPrimerContacto() + 1);
    return m;
}

bool CHumanoSim::SoloRaiz() const
{
    // Iniciar and PonerPose test the set's flag alone, so they pose the bones even of a figure
    // with m_bSinPose.
    return m_bSinPose || (m_pAnimaciones && m_pAnimaciones->m_bModo2);
}

bool CHumanoSim::AnimacionEsTipo(int a, int b) const
{
    // With nothing playing the kind is -1; the test for it keeps a caller who passes -1 as a
    // filler from getting a match.
    const int t = TipoActual();
    return t >= 0 && (t == a || t == b);
}

// ---- placement ---------------------------------------------------------------------------------

void CHumanoSim::PonerPosicion(const C3DPoint& p)
{
    m_vPos = C3DPoint(p.x, p.y, 0.0f);
    // The mesh is moved only when its place really changes, while m_vPos is written at every call.
    // Height is dropped in both: the figure stands on the ground plane.
    const C3DPoint& m = m_Malla.Posicion();
    if (m.x != p.x || m.y != p.y || m.z != 0.0f)
        m_Malla.Posicion(m_vPos);
}

void CHumanoSim::PonerOrientacion(float angulo)
{
    // The mesh stands a quarter turn ahead of the heading: heading 0 puts it at pi/2. Code that
    // reads the heading back from the mesh must subtract the same quarter turn.
    m_fOrientacion = angulo;
    m_Malla.Orientacion(0.0f, 0.0f, NormHum(angulo + kPiHum / 2.0f));
}

float CHumanoSim::Atan2Figura(float dy, float dx) const
{
    // Bits are compared rather than values because atan2 tells the zeros apart: (0, -1) gives pi
    // and (-0, -1) gives -pi, yet 0 == -0 as floats.
    const uint32_t y = std::bit_cast<uint32_t>(dy);
    const uint32_t x = std::bit_cast<uint32_t>(dx);
    for (const SAtan2Figura& e : m_aAtan2)
        if (e.hecho && e.dy == y && e.dx == x)
            return e.angulo;
    // The newer pair moves to the second place and the older one is lost. A hit above leaves the
    // order as it was.
    m_aAtan2[1] = m_aAtan2[0];
    m_aAtan2[0] = {y, x, std::atan2(dy, dx), true};
    return m_aAtan2[0].angulo;
}

void CHumanoSim::GirarHacia(const C3DPoint& p)
{
    const C3DPoint& m = m_Malla.Posicion();
    PonerOrientacion(NormHum(Atan2Figura(p.y - m.y, p.x - m.x)));
}

// ---- speed and scale ---------------------------------------------------------------------------

void CHumanoSim::CalcularFactorCarrera()
{
    // Speed 40 gives 0.9 and speed 99 about 1.1, in a straight line between them, so 70 gives
    // about 1.0. Speeds outside that range are held at the ends.
    float f = 0.9f + static_cast<float>(Velocidad() - 40) * 0.0033898314f;
    if (f <= 0.9f)
        f = 0.9f;
    if (f >= 1.1f)
        f = 1.1f;
    m_fFactorCarrera = f;
}

void CHumanoSim::CalcularEscala()
{
    const int h = Altura();
    // Displacements are taken as made for a height of 204: a figure of 204 moves by them
    // unchanged, one of 180 by about 1.13 times as much. A height of zero or less leaves them
    // unscaled.
    m_fEscalaDesplazamiento = h > 0 ? 204.0f / static_cast<float>(h) : 1.0f;
}

// ---- animation requests ------------------------------------------------------------------------

bool CHumanoSim::PonerAnimacion(int registro, bool reiniciar, bool mezcla)
{
    const CAnimacionCatalogo* r = Registro(registro);
    if (!r)
        return false;
    // The constant is 1/180 and pi comes in here, so a catalogue turn of 90 degrees is queued as
    // pi/2. PonerAnimacionGiro takes its turn in radians already.
    return PonerRegistro(*this, *r, registro, reiniciar, mezcla, NormHum(r->fGiroGrados * kPiHum * kGradoHum));
}

bool CHumanoSim::PonerAnimacionGiro(int registro, bool reiniciar, bool mezcla, float giro)
{
    const CAnimacionCatalogo* r = Registro(registro);
    if (!r)
        return false;
    return PonerRegistro(*this, *r, registro, reiniciar, mezcla, giro);
}

bool CHumanoSim::EncolarAnimacion(int registro, float giro, uint8_t fundido, uint8_t mezcla, bool reiniciar)
{
    const CAnimacionCatalogo* r = Registro(registro);
    CAnimacionSim* a = r && m_pAnimaciones ? m_pAnimaciones->ObtenerAnimacion(registro) : nullptr;
    if (!a)
        return false;
    const uint8_t bGiro = static_cast<uint8_t>(r->bGiro & 0xFF);
    // A record that links to itself counts as looping even when it is flagged as turning; the turn
    // flag decides only between types 3 and 2.
    const int tipo = a->m_nEnlace == registro ? 1 : (bGiro ? 3 : 2);
    const ColaInfo e{registro, fundido, r->nPies, giro, bGiro, r->bInterrumpible, mezcla, tipo};
    if (m_Esq.GetAnimation()) {
        // A request equal to the last one queued succeeds without a push, so behaviour code can
        // ask for the same record every tick without filling the queue. It returns before the
        // restart below, so the queue is kept too.
        const ColaInfo* ultima = m_Esq.EditLast();
        if (ultima && *ultima == e)
            return true;
        // With nothing waiting, asking for the record already playing also succeeds without
        // effect, even if its turn or its flags differ.
        if (m_Esq.IsEmpty() && RegistroActual() == registro)
            return true;
    }
    // The queue is emptied only once the clip is known to exist, so a request that fails leaves
    // what was waiting.
    if (reiniciar)
        m_Esq.VaciaCola();
    return m_Esq.Push(e);
}

int CHumanoSim::FotogramaTrasPasos(int pasos) const
{
    int k = m_Esq.GetFrameCnt();
    const int ritmo = FramesPorPasoSinVuelta();
    // The pace is read once, but the counter is passed anew at each step because fast runs depend
    // on its parity. At a pace of 3, two steps from frame 10 give 16.
    for (int i = 0; i < pasos; ++i)
        k += FramesPorPasoDe(ritmo, k);
    return k;
}

int CHumanoSim::FramesPorPasoSinVuelta() const
{
    const CAnimacionCatalogo* r = Registro(RegistroActual());
    // A side or backward step keeps the pace asked of it, as a run does, by its own stride: played
    // a frame a tick it carries him some 0.07 m, short of a point that moves on faster (the place
    // he keeps under a high ball, facing it, moves with it).
    if (r && r->nTipo >= kTipoPasoLateralIzq && r->nTipo <= kTipoPasoAtras && m_pAnimaciones) {
        const CAnimacionSim* a = m_pAnimaciones->ObtenerAnimacion(RegistroActual());
        const float zancada = a ? std::fabs(a->GetVelocidad()) : 0.0f;
        if (zancada <= 0.0f)
            return 1;
        // Rounded up so that he does not fall short: a speed of 0.15 over a stride of 0.07 is 2.14
        // and plays 3 frames, which is also the most allowed.
        return std::clamp(static_cast<int>(std::ceil(m_fVelocidad / zancada)), 1, kMaxFramesPasoLateral);
    }
    // Only kinds 0 and 1 of pace 3 or more are tied to the speed asked; slower records play one
    // frame a step. A speed of 0.30 over a stride of 0.08 gives 4 frames.
    if (!r || r->nTipo > 1 || r->nRitmo < 3 || m_fPasoCarrera <= 0.0f)
        return 1;
    return static_cast<int>(std::ceil(m_fVelocidad / m_fPasoCarrera));
}

int CHumanoSim::FramesPorPasoDe(int n, int k)
{
    // This also caps the step: however fast the run, it advances at most six frames.
    if (n > 5)
        n = (k % 2 == 0) ? 5 : 6;
    // A running record at no speed still turns over, so that a queued record can take over.
    return std::max(n, 1);
}

int CHumanoSim::FramesPorPasoDesde(int k) const
{
    return FramesPorPasoDe(FramesPorPasoSinVuelta(), k);
}

void CHumanoSim::SumarFrames(int n)
{
    // The old counter is saved before it is overwritten. The new one is not wrapped here:
    // AvanzarFotograma needs the running total to see a cycle end, and readers reduce it
    // themselves.
    m_Esq.SetFrameAnterior(m_Esq.GetFrameCnt());
    m_Esq.SetFrameCnt(m_Esq.GetFrameCnt() + n);
    m_Esq.SetFramesAvanzados(n);
    m_Esq.m_bCambiado = true;
    // The face moves one frame per call, however many frames the body advances.
    if (EnModoHardware() && m_pAnimaciones) {
        AvanzarGesto();
    }
}

void CHumanoSim::AvanzarGesto()
{
    ++m_nFrameGesto;
    if (m_pPiezaGestos && m_nGesto >= 0 && m_nGesto < m_pPiezaGestos->GetNumGestos() &&
        m_nFrameGesto >= m_pPiezaGestos->GetNumFrames(m_nGesto)) {
        m_nFrameGesto = 0;
        // A gesture number past the catalogue has no follow-up entry to read, so it starts over
        // from frame 0.
        if (m_nGesto < kNumGestosCatalogo)
            m_nGesto = g_aCatalogoGestos[m_nGesto].nSiguiente;
    }
}

void CHumanoSim::AvanzarAnimacion(bool normal, bool inmediato)
{
    if (!Actual() || !m_Esq.Creado())
        return;
    // For a step that must start the queued record now, the current record is made interruptible
    // and the last request loses its cross-fade. AplicarPaso then switches without asking the link
    // table, unless that request has bMezcla set.
    if (!normal) {
        m_Esq.GetInfo().bInterrumpible = 1;
        if (ColaInfo* ultima = m_Esq.EditLast())
            ultima->bFundido = 0;
        // A cross-fade in progress finishes now, one frame at a time.
        for (int guarda = 0; m_nTipoEnlace == 4 && guarda <= m_Esq.GetLongFundido(); ++guarda) {
            // Each pass runs one step of the fade until the link type leaves 4. The count bounds
            // the loop to the fade's length plus one pass, so it ends even if the fade does not.
            SumarFrames(1);
            PasoAnimacion(inmediato);
        }
    }
    SumarFrames(FramesPorPaso());
    // The body moves before the new frame is worked out, so it uses the displacement left by the
    // previous step and the heading held before any turn of this one. An immediate step does not
    // move it.
    if (!inmediato)
        Desplazar();
    PasoAnimacion(inmediato);
}

void CHumanoSim::Desplazar()
{
    if (m_bSinDesplazamiento)
        return;
    const int tipo = TipoActual();
    const float factor = (tipo == 0 || tipo == 1) ? m_fFactorCarrera : 1.0f;
    // The displacement is added in the mesh's own space and then taken to the world, so it follows
    // the way the figure faces.
    C3DPoint p = m_Malla.PosicionEnModelo();
    p.x += m_Esq.m_vDesp.x * m_fEscalaDesplazamiento * factor;
    p.y += m_Esq.m_vDesp.y * m_fEscalaDesplazamiento * factor;
    C3DPoint w = m_Malla.ModeloAMundo(p);
    w.z = 0.0f;
    PonerPosicion(w);
}

void CHumanoSim::PasoAnimacion(bool inmediato)
{
    CAnimacionSim* a = Actual();
    if (!a)
        return;
    // The turn is read before the link step, which overwrites m_fGiro and may change the current
    // record: on a switch, it is the turn of the record being left that must be applied.
    float t = NormHum(m_Esq.m_fGiro);
    if (a->m_nEnlace == a->m_nIndice)
        t = 0.0f;
    const CAnimacionCatalogo* r = Registro(a->m_nIndice);
    // For kind 21 the follow-up decides the turn, not the frame: half a turn when it is of kind
    // 23, none otherwise.
    if (r && r->nTipo == 21) {
        const CAnimacionCatalogo* sig = Registro(a->m_nEnlace);
        t = sig && sig->nTipo == 23 ? kPiHum : 0.0f;
    }
    m_fRumbo = NormHum(m_Malla.OrientacionZ() + t - kPiHum / 2.0f - a->GetCalibracion());
    const ColaInfo& propia = m_Esq.GetInfo();
    // The margin is 10 degrees: with a catalogue turn of 90, a frame turn of 84 becomes exactly
    // 90, so small differences do not build up over repeated turns.
    if (propia.bGiro && std::fabs(NormHum(t - propia.fGiro)) <= kAjusteGiroHum)
        t = propia.fGiro;
    if (m_Esq.m_bCambiado) {
        AplicarPaso();
        m_Esq.m_bCambiado = false;
        if (!m_bSinPose) {
            m_Esq.AnimaHuesos();
            m_Esq.CalcVPosQuatAbs();
        }
    } else if (m_Esq.m_bPoseGrabada[0] || m_Esq.m_bPoseGrabada[1]) {
        AplicarEstadoGrabado();
        m_Esq.m_bPoseGrabada[0] = m_Esq.m_bPoseGrabada[1] = false;
        m_Esq.CalcVPosQuatAbs();
    }
    // The link step notes an entry in the replay track. An immediate step comes on top of the
    // tick's own, so its entry is taken back.
    if (inmediato)
        m_Pista.QuitarUltimo();
    if (m_Esq.m_bConmutado) {
        const CAnimacionSim* nueva = Actual();
        const float cal = nueva ? nueva->GetCalibracion() : 0.0f;
        // The heading is computed before the mesh is turned on the next line; in the other order
        // the turn would be counted twice.
        m_fRumbo = NormHum(m_Malla.OrientacionZ() + t - kPiHum / 2.0f - cal);
        m_Malla.Orientacion(0.0f, 0.0f, NormHum(m_Malla.OrientacionZ() + t));
        m_fGiroAcumulado = 0.0f;
    }
    m_fRumboAnterior = m_fRumbo;
}

// ---- linking -----------------------------------------------------------------------------------

void CHumanoSim::ApuntarEstado(uint8_t fundido, int contador)
{
    if (CEstadoHumano* e = m_Pista.Nueva()) {
        e->bFundido = fundido;
        if (fundido)
            e->nContadorFundido = contador;
    }
}

void CHumanoSim::AplicarPaso()
{
    CAnimacionSim* cur = Actual();
    if (!cur || !m_pAnimaciones)
        return;
    // While a fade runs the queue is not looked at, so a request made meanwhile waits until the
    // fade has ended.
    if (m_nTipoEnlace == 4) {
        PasoFundido();
        m_Esq.m_bConmutado = false;
        return;
    }
    const int curType = m_nTipoEnlace;
    CAnimacionSim* sig = nullptr;
    ColaInfo info;
    const bool deLaCola = !m_Esq.IsEmpty();
    if (deLaCola) {
        // The entry is copied and left in the queue: the link may decide to wait, and it leaves
        // only when its record takes over or its fade begins.
        info = *m_Esq.Edit();
        sig = m_pAnimaciones->ObtenerAnimacion(info.nAnimacion);
        if (!sig) {
            // A queued record whose clip went missing is dropped rather than blocking the queue.
            m_Esq.Pop();
        }
    } else {
        sig = m_pAnimaciones->ObtenerAnimacion(cur->m_nEnlace);
        if (sig)
            info = sig->m_Cola;
    }
    bool cambiar = false;
    int nextType = 2;
    if (sig) {
        nextType = sig->m_Cola.nTipoEnlace;
        if (curType > 4 || nextType > 4)
            nextType = 2;
        // The link table is asked when the request wants a blended link or the current record may
        // not be interrupted. Otherwise the switch happens at once, with the offset and leading
        // foot cleared.
        if (info.bMezcla || !m_Esq.GetInfo().bInterrumpible) {
            const FnEsqueletoSim fn = curType >= 0 && curType < 5 && nextType >= 1
                                          ? m_pAnimaciones->m_aGrupos[curType].apFn[nextType - 1]
                                          : nullptr;
            if (!fn)
                return;  // nothing linked: the figure holds its pose for this step
            // Cleared before the call so that a link function which names no leading foot does not
            // pass on the one from an earlier link.
            m_Esq.m_nPieGuia = 0;
            cambiar = fn(*m_pAnimaciones, m_Esq, sig);
            m_nPieGuia = cambiar ? m_Esq.m_nPieGuia : 0;
        } else {
            m_Esq.m_nDesfase = 0;
            m_nPieGuia = 0;
            m_nMarcaInicio = 0;
            cambiar = true;
        }
    }
    if (!cambiar) {
        ApuntarEstado(0, 0);
        // Cleared before the advance, because AvanzarFotograma sets it again when a cycle ends.
        m_Esq.m_bConmutado = false;
        AvanzarFotograma();
        return;
    }
    // A fade needs a plain current record and no turn on either side; any other change is a direct
    // switch, even if a fade was asked for.
    if (info.bFundido && !info.bGiro && !m_Esq.GetInfo().bGiro && curType == 2) {
        // The track entry is opened first because IniciarFundido writes the fade's target into the
        // newest one.
        ApuntarEstado(1, 0);
        IniciarFundido(sig, info);
        // The queued record it fades to leaves the queue now, as a direct switch's does: one
        // queued while the fade runs is the next to play, not dropped when the fade ends.
        if (deLaCola && !m_Esq.IsEmpty())
            m_Esq.Pop();
        PasoFundido();
        m_nTipoTrasFundido = nextType;
    } else {
        ApuntarEstado(0, 0);
        CambiarAnimacion(sig, info);
        m_nTipoEnlace = nextType;
    }
    m_Esq.m_bConmutado = true;
}

int CHumanoSim::FrameInicio(const CAnimacionSim& sig) const
{
    // The start frame is the link's offset from the new clip's own support frame for the leading
    // foot: offset 4 and support frame 10 in a 12-frame clip start at 2. With no leading foot it
    // starts at 0.
    int f = 0;
    if (m_nPieGuia == CAnimacionesSim::kPieB)
        f = m_Esq.m_nDesfase + sig.m_nApoyoPieB;
    else if (m_nPieGuia == CAnimacionesSim::kPieA)
        f = m_Esq.m_nDesfase + sig.m_nApoyoPieA;
    return CiclicoHum(f, sig.GetNumFrames());
}

void CHumanoSim::FrameDeAnimacion(const CAnimacionSim& a, int k)
{
    const SDespFrame& d = a.GetDesp(k);
    const float n = static_cast<float>(m_Esq.GetFramesAvanzados());
    // A step of several frames moves by this one frame's displacement times their number, not by
    // the sum of the frames passed. The turn below is taken as it stands, without that factor.
    m_Esq.m_vDesp = C3DPoint(d.x * n, d.y * n, d.z * n);
    m_Esq.m_fGiro = d.giro;
    C3DPoint hook;
    m_Esq.m_bHook = a.GetHookFrame(k, hook);
    m_Esq.m_vHook = hook;
}

void CHumanoSim::AvanzarFotograma()
{
    CAnimacionSim* a = Actual();
    const int frames = a ? a->GetNumFrames() : 0;
    if (frames <= 0)
        return;
    const int cnt = m_Esq.GetFrameCnt();
    // A counter of 40 in a 20-frame clip marks a completed cycle; 0 is left out because nothing
    // has been played yet.
    if (cnt != 0 && cnt % frames == 0)
        m_Esq.m_bConmutado = true;
    const int k = CiclicoHum(cnt, frames);
    m_Esq.SetFrameAnterior(CiclicoHum(m_Esq.GetFrameAnterior(), frames));
    m_Esq.PonPose(*a, k, SoloRaiz());
    FrameDeAnimacion(*a, k);
}

void CHumanoSim::CambiarAnimacion(CAnimacionSim* sig, const ColaInfo& info)
{
    m_Esq.SetAnimationParameters(sig, info);
    const int frames = std::max(1, sig->GetNumFrames());
    const int inicio = FrameInicio(*sig);
    m_nMarcaInicio = inicio;
    m_Esq.PonPose(*sig, inicio, SoloRaiz());
    // The start frame is the one posed now, so the counter already points to the next, wrapping
    // from 19 to 0 in a 20-frame clip. The new record must be current by this point, since the
    // pace just below is read from it.
    m_Esq.SetFrameCnt((inicio + 1) % frames);
    // Its first step carries no more frames than a step of this record advances: those of the record
    // it took over from (a run's five or six) would carry a jog or a stand that far in one tick.
    m_Esq.SetFramesAvanzados(std::min(m_Esq.GetFramesAvanzados(), FramesPorPasoDesde(m_Esq.GetFrameCnt())));
    FrameDeAnimacion(*sig, m_Esq.GetFrameCnt());
    if (!m_Esq.IsEmpty())
        m_Esq.Pop();
}

void CHumanoSim::IniciarFundido(CAnimacionSim* sig, const ColaInfo& info)
{
    m_Esq.SetAnimationParameters(sig, info);
    const int frames = std::max(1, sig->GetNumFrames());
    const int inicio = FrameInicio(*sig);
    m_nMarcaInicio = inicio;
    m_Esq.SetFrameCnt(inicio);
    // The fade aims at the frame the new record would reach by its end: starting at 0 with a
    // length of 8, the target pose is frame 8.
    const int objetivo = (inicio + m_Esq.GetLongFundido()) % frames;
    m_Esq.PonPose(*sig, objetivo, SoloRaiz(), true);
    C3DPoint hook;
    m_Esq.m_bHook = sig->GetHookFrame(objetivo, hook);
    m_Esq.m_vHook = hook;
    m_nTipoEnlace = 4;
    m_Esq.SetContadorFundido(0);
    CEstadoHumano& e = m_Pista.Ultima();
    e.nAnimObjetivo = sig->m_nIndice;
    e.nFrameObjetivo = objetivo;
    e.nContadorFundido = 0;
}

void CHumanoSim::PasoFundido()
{
    CAnimacionSim* a = Actual();
    if (!a)
        return;
    const int c = m_Esq.GetContadorFundido();
    const int largo = m_Esq.GetLongFundido();
    if (c < largo) {
        // The entry for count 0 was already noted by AplicarPaso when the fade began, so noting it
        // here would give that step two.
        if (c != 0)
            ApuntarEstado(1, c);
        m_Esq.Interpola();
    }
    if (m_Esq.GetContadorFundido() >= largo) {
        m_Esq.SetContadorFundido(0);
        m_nTipoEnlace = m_nTipoTrasFundido;
        if (m_Pista.GetNum() > 0)
            m_Pista.Ultima().bFundido = 0;
    }
    // Displacement and turn keep coming from the new record's counter, so the figure goes on
    // moving during the fade.
    const int k = CiclicoHum(m_Esq.GetFrameCnt(), a->GetNumFrames());
    FrameDeAnimacion(*a, k);
}

void CHumanoSim::PonerPose(int registro, int frame)
{
    if (registro < 0 || !m_pAnimaciones)
        return;
    CAnimacionSim* a = m_pAnimaciones->ObtenerAnimacion(registro);
    if (!a || a->GetNumFrames() <= 0)
        return;
    const int frames = a->GetNumFrames();
    // Any negative frame means the last one: -1 and -5 both pose frame 19 of a 20-frame clip.
    const int k = frame < 0 ? frames - 1 : frame % frames;
    m_Esq.PonPose(*a, k, m_pAnimaciones->m_bModo2 != 0);
    // The fade's target pose is set to the same frame, so neither pose keeps anything of an
    // earlier record.
    m_Esq.PonPose(*a, k, m_pAnimaciones->m_bModo2 != 0, true);
    m_Esq.SetAnimationParameters(a, a->m_Cola);
    m_nTipoEnlace = a->m_Cola.nTipoEnlace;
    m_Esq.SetFrameCnt(k);
    const int ant = m_Esq.GetFrameAnterior();
    m_Esq.SetFrameAnterior(ant < 0 ? frames - 1 : ant % frames);
    m_Esq.CalcVPosQuatAbs();
}

// ---- blended moves -----------------------------------------------------------------------------

void CHumanoSim::IniciarTransicion(int llegada, int ahora, const CEstadoHumano& estado)
{
    if (llegada < ahora)
        return;
    // A glide still under way is completed first, so the new one is measured from where that one
    // was to end.
    if (m_nTicksTransicion > 0)
        TerminarTransicion(m_nTicksTransicion);
    const int n = llegada - ahora;
    m_nTicksTransicion = n;
    CAnillo<SParAnimFrame>& pares = m_Esq.m_Transicion;
    if (pares.Capacidad() == 0)
        pares.Redimensionar(kMaxParesTransicion);
    pares.Vacia();
    m_nParTransicion = 0;
    const int reg = estado.nAnimacion;
    if (reg >= 0 && m_pAnimaciones) {
        CAnimacionSim* destino = m_pAnimaciones->ObtenerAnimacion(reg);
        CAnimacionSim* cur = Actual();
        if (!destino || destino->GetNumFrames() <= 0) {
            m_nTicksTransicion = 0;
        } else if (n == 0) {
            PonerPose(reg, estado.nFrame);
        } else if (cur && cur->m_nIndice == reg) {
            const int frames = cur->GetNumFrames();
            const int f0 = CiclicoHum(m_Esq.GetFrameCnt(), frames);
            // The frames are spread forwards round the cycle. From frame 15 of 20 to frame 5 in 5
            // ticks the distance is 10, giving 17, 19, 1, 3 and then 5.
            const int d = CiclicoHum(estado.nFrame - f0, frames);
            // Only the pairs the ring keeps are made (a far arrival asks for more than it holds).
            for (int i = std::max(1, n - kMaxParesTransicion); i <= n - 1; ++i)
                pares.Aniadir({reg, static_cast<int>((f0 + static_cast<int64_t>(i) * d / n) % frames)});
            pares.Aniadir({reg, estado.nFrame});
        } else {
            int usados = 0;
            if (cur && cur->GetNumFrames() > 0) {
                const int f0 = CiclicoHum(m_Esq.GetFrameCnt(), cur->GetNumFrames());
                // The current record plays on to its end, then the received one leads up to its
                // frame. With 10 ticks, frame 15 of 20 and target frame 8, the pairs are 16 to 19,
                // 3 to 7, and 8.
                for (int i = 1; f0 + i < cur->GetNumFrames() && usados < n - 1; ++i, ++usados)
                    pares.Aniadir({cur->m_nIndice, f0 + i});
            }
            const int quedan = n - 1 - usados;
            for (int i = std::max(0, quedan - kMaxParesTransicion); i < quedan; ++i)
                pares.Aniadir({reg, CiclicoHum(estado.nFrame - quedan + i, destino->GetNumFrames())});
            pares.Aniadir({reg, estado.nFrame});
        }
    }
    const C3DPoint destino(estado.vPos[0], estado.vPos[1], estado.vPos[2]);
    if (n == 0) {
        PonerPosicion(destino);
        PonerOrientacion(estado.fRumbo);
        return;
    }
    m_vDestinoTransicion = destino;
    m_fOrientacionDestino = estado.fRumbo;
    m_vPasoTransicion = (destino - m_Malla.Posicion()) / static_cast<float>(n);
    // The difference is normalised before it is divided, so that each tick takes an equal share of
    // the reduced turn.
    m_fGiroTransicion = NormHum(estado.fRumbo - (m_Malla.OrientacionZ() - kPiHum / 2.0f)) / static_cast<float>(n);
}

void CHumanoSim::PasoTransicion()
{
    if (m_nTicksTransicion <= 0)
        return;
    --m_nTicksTransicion;
    PonerPosicion(m_Malla.Posicion() + m_vPasoTransicion);
    PonerOrientacion(NormHum(AnguloOrientacion() + m_fGiroTransicion));
    // The pairs are handed out oldest first.
    if (const SParAnimFrame* p = m_Esq.m_Transicion.En(m_nParTransicion)) {
        ++m_nParTransicion;
        PonerPose(p->nAnimacion, p->nFrame);
    }
}

void CHumanoSim::TerminarTransicion(int k)
{
    if (m_nTicksTransicion <= 0 || k <= 0)
        return;
    CAnillo<SParAnimFrame>& pares = m_Esq.m_Transicion;
    if (k >= m_nTicksTransicion) {
        PonerPosicion(m_vDestinoTransicion);
        if (pares.GetNum() > 0) {
            // The last pair is copied before the ring is emptied, since the pointer leads into the
            // ring. Setting the exact destination also removes the rounding of the summed steps.
            const SParAnimFrame ultimo = *pares.En(pares.GetNum() - 1);
            pares.Vacia();
            m_nParTransicion = 0;
            PonerPose(ultimo.nAnimacion, ultimo.nFrame);
        }
        m_nTicksTransicion = 0;
        PonerOrientacion(m_fOrientacionDestino);
        return;
    }
    for (int i = 0; i < k; ++i)
        PasoTransicion();
}

// ---- ball ---------------------------------------------------------------------------------------

bool CHumanoSim::EnVentanaContacto()
{
    const CAnimacionSim* a = Actual();
    if (!PoseeBalon() || !a || !a->TieneVentana())
        return false;
    // The frame as posed: a looping record's counter runs on past its length.
    const int f = CiclicoHum(m_Esq.GetFrameCnt(), a->GetNumFrames());
    // Both ends of the window count, so a window from 7 to 9 holds for three frames.
    return f >= a->GetPrimerContacto() && f <= a->GetUltimoContacto();
}

void CHumanoSim::TomarYGolpear(const C3DPoint& punto, const C3DPoint& velocidad)
{
    // Possession is tested inside EnVentanaContacto, so a figure without the ball leaves it
    // untouched.
    if (!m_pBalon || !EnVentanaContacto())
        return;
    m_pBalon->CopiarPosicion(punto);
    m_pBalon->Lanzar(velocidad, 0.0f);
    m_pBalon->SoltarPoseedor();
}
