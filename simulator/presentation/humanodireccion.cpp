// Steering of the human figure: turning the body at once or by a turn record, and the gait records
// that carry it towards a point, sideways, backwards or after a followed object.
#include <algorithm>
#include <cmath>

#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/presentation/humanosim.h"

namespace {
constexpr float kPiDir = 3.14159265358979f;
constexpr float kGrado45Dir = 0.7853982f;
constexpr float kGrado135Dir = 2.3561945f;
constexpr float kGrado15Dir = 0.2617994f;
constexpr float kGrado60Dir = 1.0471976f;
constexpr float kGrado75Dir = 75.0f * kPiDir / 180.0f;

// The comparisons below read a turn's sign as its direction and its size as the amount, so sums
// and differences of bearings go through here before they are tested.
float NormDir(float a)
{
    return ANGLE::Normalizar(a);
}

// Whether a figure's bearing `a` along (dx, dy) turns from its bearing along (ox, oy) by more
// than 60 degrees, as the two normalised bearings compare. The cosine of the angle between the
// two ways settles it where it lies clear of a half by 1e-3 (some 0.07 degrees, far beyond the
// rounding of either reckoning); near the threshold, for a way nearly nought or past the pitch's
// sizes, or one not finite, the bearings decide.
bool GiroSuperaSesenta(const CHumanoSim& h, float a, float dx, float dy, float ox, float oy)
{
    // Squared lengths, so the limits stand for ways between 1e-6 and 1e9 long. A value that is not
    // a number fails these tests and reaches the bearings below.
    const float uu = dx * dx + dy * dy;
    const float vv = ox * ox + oy * oy;
    if (uu > 1e-12f && uu < 1e18f && vv > 1e-12f && vv < 1e18f) {
        // Ways (1, 0) and (1, 1) give 0.707, 45 degrees, so the answer is false; (1, 0) and (0, 1)
        // give 0, so it is true.
        const float c = (dx * ox + dy * oy) / std::sqrt(uu * vv);
        if (c > 0.501f)
            return false;
        if (c < 0.499f)
            return true;
    }
    return std::fabs(NormDir(a - NormDir(h.Atan2Figura(oy, ox)))) > kGrado60Dir;
}

float DireccionDir(const C3DPoint& desde, float x, float y)
{
    return NormDir(std::atan2(y - desde.y, x - desde.x));
}

// Turn records by requested pace and size (-180, -90, +90, +180), without and with the ball.
int RegistroGiroDir(int q, int p, int tam, bool balon)
{
    // Any size other than -180, -90 or 90 lands in the last column, so a size of 0 must be dealt
    // with before the call, as ElegirGiro does. Without the ball, q = 3 and tam = -90 give row 2,
    // column 1: record 35.
    const int col = tam == -180 ? 0 : tam == -90 ? 1 : tam == 90 ? 2 : 3;
    if (!balon) {
        static const int kSin[4][4] = {{27, 25, 26, 28}, {33, 29, 30, 34}, {39, 35, 36, 40}, {45, 41, 42, 46}};
        const int fila = q <= 0 ? 0 : q <= 2 ? 1 : q <= 4 ? 2 : 3;
        return kSin[fila][col];
    }
    // With the ball, p also counts: half turns begun at pace 0 can have records of their own. For
    // q = 4 and tam = 180, p = 0 gives 72 and another p gives 70.
    if (q <= 0) {
        static const int kCon0[4] = {59, 57, 58, 60};
        return kCon0[col];
    }
    if (q <= 2) {
        const int fila[4] = {p == 0 ? 65 : 63, 61, 62, 66};
        return fila[col];
    }
    if (q <= 4) {
        const int fila[4] = {p == 0 ? 71 : 69, 67, 68, p == 0 ? 72 : 70};
        return fila[col];
    }
    const int fila[4] = {p == 0 ? 77 : 75, 73, 74, p == 0 ? 78 : 76};
    return fila[col];
}
}  // namespace

bool CHumanoSim::GiroEnCurso() const
{
    return m_Esq.GetAnimation() && m_Esq.GetInfo().bGiro != 0;
}

bool CHumanoSim::GiroEnCola()
{
    // Looks at the last queued entry alone, so a turn with something queued behind it does not
    // count.
    const ColaInfo* ultima = m_Esq.EditLast();
    return ultima && ultima->bGiro != 0;
}

int CHumanoSim::BuscarPorRitmo(int tipo, int ritmo) const
{
    if (tipo < 0 || tipo >= kNumTiposAnimacion)
        return -1;
    const RangoTipo& r = g_RangosAnimacion[tipo];
    // An exact pace wins, then the nearest slower one, never a faster one; within a pace the
    // highest record number wins. With records at paces 1 and 3, asking for 2 gives the one at 1.
    // A negative pace finds nothing and gives -1.
    for (int p = ritmo; p >= 0; --p) {
        for (int i = r.ultimo; i >= r.primero; --i) {
            const CAnimacionCatalogo* c = Registro(i);
            if (c && c->nTipo == tipo && c->nRitmo == p)
                return i;
        }
    }
    return -1;
}

void CHumanoSim::IrA(float x, float y, float, int ritmo, bool mirar)
{
    const C3DPoint& m = m_Malla.Posicion();
    if (!mirar || EnVentanaContacto()) {
        // The bearing to the point and the size of the turn steer only here: a figure going there
        // facing something else turns by what it faces.
        const float a = NormDir(Atan2Figura(y - m.y, x - m.x));
        // Compares the way to the new point with the way to the previous target, so m_vObjetivo
        // must still hold the old point here.
        const bool mantener =
            !GiroSuperaSesenta(*this, a, x - m.x, y - m.y, m_vObjetivo.x - m.x, m_vObjetivo.y - m.y);
        const int t = TipoActual();
        // The turn is measured from the mesh's orientation in these kinds and from m_fRumbo in the
        // others.
        const float ref = (t == 0 || t == 1 || t == 5 || t == 6) ? AnguloOrientacion() : m_fRumbo;
        GirarYAvanzar(NormDir(a - ref), ritmo, mantener);
    } else {
        C3DPoint cara;
        if (m_pBalon) {
            cara = m_pBalon->m_pPoseedor ? m_pBalon->m_pPoseedor->Posicion() : m_pBalon->GetPosition();
        }
        IrMirando(cara, C3DPoint(x, y, 0.0f), ritmo, false);
    }
    // Written last: the comparison above needs the old target, and a pace of 0 passes through
    // Detenerse, which sets the target to the figure's own place.
    m_vObjetivo = C3DPoint(x, y, 0.0f);
}

void CHumanoSim::GirarYAvanzar(float giro, int ritmo, bool mantener)
{
    // Stored before the early return, so a pace asked for by the user during a turn is still
    // remembered for ElegirGiro.
    m_nMarchaPedida = ritmo;
    const bool girando = GiroEnCurso();
    if (BajoControlUsuario() && girando)
        return;
    const CAnimacionCatalogo* r = Registro(RegistroActual());
    // During a turn the caller's choice is replaced: true, unless the turn's record has pace 0 and
    // the figure is now asked to move.
    if (girando)
        mantener = !(r && r->nRitmo == 0 && ritmo != 0);
    const int t = r ? r->nTipo : -1;
    if (t == 5 || t == 6 || t == 12)
        mantener = false;
    if ((!girando && !EsGiroAmplio(giro)) || GiroDirectoEnPersecucion()) {
        const float h = AnguloOrientacion();
        // Under 15 degrees the whole turn is made at once; a larger one advances by a sixth per
        // call, so 30 degrees left to turn moves the body by 5.
        PonerOrientacion(NormDir(std::fabs(giro) < kGrado15Dir ? h + giro : h + giro / 6.0f));
    } else {
        ElegirGiro(giro, mantener && !BajoControlUsuario());
    }
    // Read after ElegirGiro, which may just have queued a turn or changed m_fGiroAcumulado. A
    // large turn makes the gait be requested without a restart.
    const bool grande = GiroEnCola() || std::fabs(NormDir(m_fGiroAcumulado)) > 1.0f;
    if (ritmo != 0)
        PedirCarrera(ritmo, !grande, grande || mantener);
    else
        Detenerse(!grande, false);
}

void CHumanoSim::ElegirGiro(float giro, bool mantener)
{
    const CAnimacionCatalogo* r = Registro(RegistroActual());
    int p = r ? r->nRitmo : 0;
    // Pace 4 is taken as 5, so a turn made while moving at it uses the last row of the turn
    // tables.
    if (p == 4)
        p = 5;
    m_fGiroAcumulado = giro;
    const float g = std::fabs(NormDir(giro));
    int tam = 0;
    // Exactly 45 and exactly 135 degrees both count as a quarter turn: -100 degrees becomes -90,
    // and 170 becomes 180. Anything smaller needs no record, so the queue is emptied.
    if (g < kGrado45Dir) {
        tam = 0;
        m_Esq.VaciaCola();
    } else if (g <= kGrado135Dir) {
        tam = 90;
    } else {
        tam = 180;
    }
    if (NormDir(giro) < 0.0f)
        tam = -tam;
    int q = 0;
    // In these cases the turn is chosen as from a standstill towards the requested pace. Otherwise
    // the current pace decides, and the requested one counts only when the current one is 0.
    if ((m_pBalon && m_pBalon->CercaDelBorde() && EnVentanaContacto()) || BajoControlUsuario()) {
        p = 0;
        q = m_nMarchaPedida;
    } else {
        q = p != 0 ? p : m_nMarchaPedida;
    }
    // The small turn is applied to the mesh at once, keeping its other two orientation components.
    // Clearing the accumulated turn stops it being applied twice.
    if (tam == 0) {
        if (m_fGiroAcumulado != 0.0f) {
            const C3DPoint o = m_Malla.Orientacion();
            m_Malla.Orientacion(o.x, o.y, NormDir(o.z + m_fGiroAcumulado));
            m_fGiroAcumulado = 0.0f;
        }
        return;
    }
    const int t = TipoActual();
    int registro = -1;
    if (t == 52 || t == 55 || t == 56) {
        static const int kManos0[4] = {85, 83, 84, 86};
        static const int kManos12[4] = {89, 87, 88, 90};
        const int col = tam == -180 ? 0 : tam == -90 ? 1 : tam == 90 ? 2 : 3;
        if (q <= 0)
            registro = kManos0[col];
        else if (q <= 2)
            registro = kManos12[col];
        else
            return;
    } else {
        registro = RegistroGiroDir(q, p, tam, EnVentanaContacto());
    }
    PedirGiro(registro, giro, mantener, true);
}

void CHumanoSim::PedirGiro(int registro, float giro, bool flag, bool reiniciar)
{
    const CAnimacionCatalogo* r = Registro(registro);
    if (!r)
        return;
    const uint8_t fundido = EnModoHardwareOpcion() ? r->bFundido : 0;
    const int t = TipoActual();
    // The caller's flag survives only when no turn is under way and the current kind is neither 0
    // nor 5.
    if (GiroEnCurso())
        flag = !BajoControlUsuario();
    else if (t == 0 || t == 5)
        flag = false;
    // From 45 degrees on, as the choice of the turn's size counts them.
    if (std::fabs(NormDir(giro)) >= kGrado45Dir && (RegistroActual() != registro || (t != 7 && t != 8)))
        EncolarAnimacion(registro, giro, fundido, flag ? 1 : 0, reiniciar);
}

void CHumanoSim::PedirCarrera(int ritmo, bool reiniciar, bool flag)
{
    ritmo = std::clamp(ritmo, 0, 8);
    const CAnimacionCatalogo* r = Registro(RegistroActual());
    if (r && r->nRitmo == 0 && ritmo != 0 && !GiroEnCurso() && !GiroEnCola())
        flag = false;
    int registro = 0;
    const int t = r ? r->nTipo : -1;
    const bool posee = PoseeBalon();
    // Paces from 3 up share record 3, with or without the ball, except in kinds 55 and 56, where
    // paces from 2 up share 82.
    if (posee && (t == 55 || t == 56))
        registro = ritmo == 0 ? 79 : ritmo == 1 ? 81 : 82;
    else if (posee)
        registro = ritmo >= 3 ? 3 : 16 + ritmo;
    else
        registro = ritmo >= 3 ? 3 : ritmo;
    PonerAnimacion(registro, reiniciar, flag);
}

void CHumanoSim::Detenerse(bool reiniciar, bool flag)
{
    if (!EnVentanaContacto()) {
        PonerAnimacion(0, reiniciar, flag);
    } else {
        const int t = TipoActual();
        if (t == 52 || t == 55 || t == 56) {
            PonerAnimacion(79, reiniciar, flag);
        } else {
            // When the catalogue has no such record the current animation is left running, though
            // the target still moves to the figure's own place.
            const int reg = BuscarPorRitmo(6, 0);
            if (reg >= 0)
                PonerAnimacion(reg, reiniciar, flag);
        }
    }
    const C3DPoint& m = m_Malla.Posicion();
    m_vObjetivo = C3DPoint(m.x, m.y, 0.0f);
}

bool CHumanoSim::PedirLateral(int ritmo, int lado, bool reiniciar)
{
    if (ritmo == 0)
        return false;
    // The search starts at pace 5 or above even for a slow request, then falls to slower records.
    const int reg = BuscarPorRitmo(lado == 1 ? 3 : 2, std::max(ritmo, 5));
    return reg >= 0 && PonerAnimacion(reg, reiniciar, true);
}

bool CHumanoSim::PedirAtras(int ritmo, bool reiniciar)
{
    if (ritmo == 0)
        return false;
    const int reg = BuscarPorRitmo(4, ritmo);
    return reg >= 0 && PonerAnimacion(reg, reiniciar, true);
}

bool CHumanoSim::GiroHaciaAtras(float giro, bool flag)
{
    // The sign picks the record. The result is true even when PedirGiro queues nothing, so it does
    // not tell whether a turn began.
    PedirGiro(giro > 0.0f ? 49 : 50, giro, flag, true);
    return true;
}

bool CHumanoSim::GiroHaciaAtras2(float giro, bool flag)
{
    return GiroHaciaAtras(giro, flag);
}

bool CHumanoSim::GiroHaciaCarrera(float giro, bool flag)
{
    PedirGiro(giro > 0.0f ? 51 : 52, giro, flag, true);
    return true;
}

bool CHumanoSim::GiroHaciaLateral(float giro, bool flag)
{
    PedirGiro(giro > 0.0f ? 48 : 47, giro, flag, true);
    return true;
}

void CHumanoSim::IrMirando(const C3DPoint& caraIn, const C3DPoint& destinoIn, int ritmo, bool flag)
{
    if (GiroEnCurso() && ritmo != 0)
        return;
    C3DPoint cara = caraIn, destino = destinoIn;
    int tipo = TipoActual();
    // Standing still, the face point becomes the destination, so the angle between them is 0 and
    // the forward branch is taken; kind 5 lets it past the kind test below.
    if (ritmo == 0) {
        destino = cara;
        tipo = 5;
    }
    const C3DPoint& m = m_Malla.Posicion();
    const float aCara = DireccionDir(m, cara.x, cara.y);
    const float aDestino = DireccionDir(m, destino.x, destino.y);
    const float r = NormDir(aCara - aDestino);
    const float w = ritmo == 0 ? kGrado75Dir : kGrado45Dir;
    enum { kAdelante, kDerecha, kAtras, kIzquierda } marcha = kAdelante;
    float nuevo = aDestino;
    // With the destination at bearing 0, a face point at 90 degrees gives a sideways gait with the
    // body at 90, one at 170 gives a backward gait with the body at 180, and one at -90 gives the
    // other sideways gait. Above pace 5 the figure just runs forward.
    if (std::fabs(r) <= w || ritmo > 5) {
        marcha = kAdelante;
    } else if (r > w && r < kPiDir - w) {
        marcha = kDerecha;
        nuevo = NormDir(aDestino + kPiDir / 2.0f);
    } else if (std::fabs(r) >= kPiDir - w) {
        marcha = kAtras;
        nuevo = NormDir(aDestino + kPiDir);
    } else {
        marcha = kIzquierda;
        nuevo = NormDir(aDestino - kPiDir / 2.0f);
    }
    const float giro = NormDir(nuevo - m_fRumbo);
    const bool pequeno = std::fabs(giro) < kGrado45Dir && !GiroEnCurso();
    const bool adelante = tipo == 0 || tipo == 5 || tipo == 7 || tipo == 9;
    const bool lateral = tipo == 2 || tipo == 3;
    const bool atras = tipo == 4;
    if (!adelante && !lateral && !atras)
        return;
    if (marcha == kAdelante) {
        if (pequeno)
            PonerOrientacion(nuevo);
        // Passing false for mirar matters: with true, IrA could call back into this method without
        // end.
        IrA(destino.x, destino.y, 0.0f, ritmo, false);
        m_vObjetivo = C3DPoint(destino.x, destino.y, 0.0f);
        return;
    }
    if (pequeno) {
        PonerOrientacion(nuevo);
    } else if (adelante) {
        GiroHaciaAtras(giro, flag);
    } else if (atras && marcha == kAtras) {
        GiroHaciaCarrera(giro, flag);
    } else {
        GiroHaciaLateral(giro, flag);
    }
    // The gait restarts only when no turn ends the queue. These branches leave m_vObjetivo alone:
    // IrA sets it after its call here and Seguir before.
    const bool reiniciar = !GiroEnCola();
    if (marcha == kIzquierda)
        PedirLateral(ritmo, 0, reiniciar);
    else if (marcha == kDerecha)
        PedirLateral(ritmo, 1, reiniciar);
    else
        PedirAtras(ritmo, reiniciar);
}

void CHumanoSim::Seguir(bool mirar)
{
    C3DPoint objetivo = m_pSeguido ? m_pSeguido->GetPosition() : m_vSeguido;
    const C3DPoint& m = m_Malla.Posicion();
    // Measured before the target is shifted, so the pace follows the real distance. With limits 2
    // and 4, a distance of 3 stops the figure, 10 gives pace 2, and 1 gives pace 2 towards the
    // shifted target.
    const float d = objetivo.Distancia(m);
    int ritmo = d > 20.0f ? 3 : d > 0.5f ? 2 : 0;
    if (d <= m_fDistanciaMinima)
        objetivo.DoPutAwayFrom(m, m_fDistanciaMinima);
    if (d >= m_fDistanciaMinima && d <= m_fDistanciaMaxima)
        ritmo = 0;
    m_nMarcha = ritmo;
    m_vObjetivo = C3DPoint(objetivo.x, objetivo.y, 0.0f);
    if (mirar && ritmo <= 5 && m_pBalon)
        IrMirando(m_pBalon->GetPosition(), objetivo, ritmo, true);
    else
        IrA(objetivo.x, objetivo.y, 0.0f, ritmo, false);
}

float CHumanoSim::VelocidadAproximacion(const C3DPoint& p, float vmin, float vmax, float distancia)
{
    const float e = p.DistanciaXY(m_Malla.Posicion());
    const float lo = std::min(vmin, vmax);
    // Within t the speed is the lowest. With vmin 0.05, vmax 0.19 and distancia 7, t is 1, and a
    // point 4 away gives 0.05 + 0.14 * 3 / 6 = 0.12.
    const float t = lo == 0.0f ? 0.5f : distancia / 7.0f;
    float v = 0.0f;
    if (e <= t)
        v = lo;
    else if (e <= distancia)
        v = lo + (vmax - lo) * (e - t) / (distancia - t);
    else
        v = vmax;
    // Keeps a figure outside t from creeping when vmin is 0. The final clamp still wins, so a vmax
    // below 0.06 is not exceeded.
    if (e > t && v < 0.06f)
        v = 0.06f;
    m_vAproximacion = p;
    return std::clamp(v, lo, vmax);
}
