// The figure's motion by what it plays: the ball kept against the owner's body, the step of each
// animation kind (kicks at their contact frames, takes, saves, falls, faces), and the requests
// that put catalogue records on the figure by kind, number, flag or side.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/lienzo/aleatorio.h"
#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/presentation/catalogoanimaciones.h"
#include "simulator/presentation/humanosim.h"

namespace {

// The kick's elevation from the vertical: 84 degrees.
constexpr float kElevacionGolpe = 1.4660766f;

// An even draw of an index below n from the match's generator.
int IndiceAlAzar(int n)
{
    // With no items the result is 0 and nothing is drawn, so the generator's sequence stays where
    // it was.
    if (n <= 0)
        return 0;
    if (n < 32768)
        return Random() % n;
    // Large n scales one draw instead of taking a remainder: for n = 65536 the factor is 256, so a
    // draw of 100 gives 100 * 256 / 128 = 200.
    return Random() * (n / 256) / 128;
}

// Gesture kinds.
enum : int { kGestoEnfado = 0, kGestoDolor = 1, kGestoAlegria = 2, kGestoNeutro = 3, kGestoGrito = 4 };

}  // namespace

// ---- what plays ----------------------------------------------------------------------------------

int CHumanoSim::Fotograma() const
{
    return m_Esq.GetFrameCnt();
}

// Without a current record the pace reads 0, which makes ElegirARitmo look at pace 0 alone.
int CHumanoSim::RitmoActual() const
{
    const CAnimacionCatalogo* r = Registro(RegistroActual());
    return r ? r->nRitmo : 0;
}

// The range table narrows the scan, but the record's own nTipo decides, so a record of another
// kind inside the range is passed over. The draw happens after the list is known to hold
// something; -1 means no record of this kind.
int CHumanoSim::ElegirDeTipo(int tipo) const
{
    if (tipo < 0 || tipo >= kNumTiposAnimacion)
        return -1;
    const RangoTipo& r = g_RangosAnimacion[tipo];
    std::vector<int> candidatos;
    for (int i = r.primero; i <= r.ultimo; ++i) {
        const CAnimacionCatalogo* c = Registro(i);
        if (c && c->nTipo == tipo)
            candidatos.push_back(i);
    }
    if (candidatos.empty())
        return -1;
    return candidatos[static_cast<size_t>(IndiceAlAzar(static_cast<int>(candidatos.size())))];
}

// Takes the wanted pace as a ceiling and walks down until some pace has candidates. With ritmo 3
// and records at paces 1 and 0, passes 3 and 2 find nothing, pass 1 fills the list and pace 0 is
// not reached. A negative ritmo gives -1.
int CHumanoSim::ElegirARitmo(int tipo, int ritmo, bool (*excluido)(int registro)) const
{
    if (tipo < 0 || tipo >= kNumTiposAnimacion)
        return -1;
    const RangoTipo& r = g_RangosAnimacion[tipo];
    std::vector<int> candidatos;
    // Candidates are gathered from the last record to the first, unlike in ElegirDeTipo. Turning
    // the loop round would make the same draw pick a different record.
    for (int p = ritmo; p >= 0 && candidatos.empty(); --p)
        for (int i = r.ultimo; i >= r.primero; --i) {
            const CAnimacionCatalogo* c = Registro(i);
            if (c && c->nTipo == tipo && c->nRitmo == p && !(excluido && excluido(i)))
                candidatos.push_back(i);
        }
    if (candidatos.empty())
        return -1;
    return candidatos[static_cast<size_t>(IndiceAlAzar(static_cast<int>(candidatos.size())))];
}

// A kind without gestures returns false and leaves the current face and its frame as they were. On
// success the frame goes back to 0, so calling this on each tick would hold the face at its start;
// Cara guards against that.
bool CHumanoSim::ElegirGesto(int tipo)
{
    if (tipo < 0 || tipo >= kNumGestosCatalogo)
        return false;
    const RangoTipo& r = g_RangosGesto[tipo];
    std::vector<int> candidatos;
    for (int i = r.primero; i <= r.ultimo; ++i)
        if (i >= 0 && i < kNumGestosCatalogo && g_aCatalogoGestos[i].nTipo == tipo)
            candidatos.push_back(i);
    if (candidatos.empty())
        return false;
    const int n = static_cast<int>(candidatos.size());
    // The index comes from AzarCara and not from IndiceAlAzar, so that with m_bCarasPropias set
    // the choice of a face takes nothing from the shared generator.
    const int x = AzarCara();
    m_nGesto = candidatos[static_cast<size_t>(n < 32768 ? x % n : x * (n / 256) / 128)];
    m_nFrameGesto = 0;
    return true;
}

// With m_bCarasPropias set, faces run on a seed of their own and leave the sequence of Random()
// untouched. The result lies in 0 to 32767: from seed 0 the next seed is 2531011, and its bits
// from 16 up give 38.
int CHumanoSim::AzarCara()
{
    if (!m_bCarasPropias)
        return Random();
    m_nSemillaCaras = m_nSemillaCaras * 214013u + 2531011u;
    return static_cast<int>((m_nSemillaCaras >> 16) & 0x7FFFu);
}

// Maps an animation kind to the face its step would ask for; -1 leaves the face alone. Kinds such
// as 12 and 16, whose face depends on the state of the ball, also give -1. The table repeats
// choices made in PasoPorTipo and its steps, so a change in one place needs the other.
int CHumanoSim::GestoDeTipo(int tipo)
{
    switch (tipo) {
    case 10: case 11: case 13: case 15: case 17: case 18: case 20: case 32: case 36: case 39: case 41: case 42:
    case 45: case 46:
        return kGestoEnfado;
    case 22: case 23: case 24: case 27: case 28: case 34: case 38: case 71:
        return kGestoDolor;
    case 37:
        return kGestoAlegria;
    case 35: case 43: case 44:
        return kGestoGrito;
    default:
        return -1;
    }
}

// Does the face part of a kind's step and none of its ball work. Kind 64 goes apart because its
// face comes on by chance and not at once.
void CHumanoSim::PasoCaraDeTipo(int tipo)
{
    if (tipo == 64) {
        PasoGestoNeutro();
        return;
    }
    const int g = GestoDeTipo(tipo);
    if (g >= 0)
        Cara(g);
}

// The steps call this tick after tick. A face already of the wanted kind is kept, so its frame
// count runs on and no new draw is made.
void CHumanoSim::Cara(int tipo)
{
    const bool actual = m_nGesto >= 0 && m_nGesto < kNumGestosCatalogo && g_aCatalogoGestos[m_nGesto].nTipo == tipo;
    if (!actual)
        ElegirGesto(tipo);
}

// ---- requests ------------------------------------------------------------------------------------

bool CHumanoSim::AnimarDeTipo(int tipo, bool b)
{
    const int r = ElegirDeTipo(tipo);
    return r >= 0 && PonerAnimacion(r, true, b);
}

bool CHumanoSim::AnimarARitmo(int tipo)
{
    const int r = ElegirARitmo(tipo, RitmoActual());
    return r >= 0 && PonerAnimacion(r, true, false);
}

// Puts the record on, then advances the animation until the wanted kind is the one playing. The
// count kPasosHastaActual bounds the loop, and the result tells that the record was accepted, not
// that the kind was reached. A negative record is refused here, so callers may pass a failed
// choice straight in.
bool CHumanoSim::PonerHastaActual(int registro, int tipo)
{
    if (registro < 0 || !PonerAnimacion(registro, true, false))
        return false;
    for (int paso = 0; paso < kPasosHastaActual && TipoActual() != tipo; ++paso)
        AvanzarAnimacion(false, true);
    return true;
}

bool CHumanoSim::PonerReposo(bool a, bool b)
{
    return PonerAnimacion(0, a, b);
}

bool CHumanoSim::PonerParado(bool a, bool b)
{
    return PonerAnimacion(4, a, b);
}

bool CHumanoSim::PonerParadoConBalon(bool a, bool b)
{
    const int r = ElegirARitmo(6, 0);
    return r >= 0 && PonerAnimacion(r, a, b);
}

bool CHumanoSim::AnimarTipo55(bool segundo, bool a, bool b)
{
    return PonerAnimacion(segundo ? 80 : 79, a, b);
}

bool CHumanoSim::AnimarTipo57()
{
    const int r = ElegirARitmo(57, 0);
    return r >= 0 && PonerAnimacion(r, true, true);
}

bool CHumanoSim::AnimarTipo64()
{
    const int r = ElegirARitmo(64, 0);
    return r >= 0 && PonerAnimacion(r, true, true);
}

bool CHumanoSim::AnimarTipo63()
{
    return AnimarDeTipo(63, false);
}

// The second flag wins: with both set the record is 215, and a matters only when b is false.
bool CHumanoSim::AnimarTipo67(bool a, bool b)
{
    return PonerAnimacion(b ? 215 : (a ? 214 : 213), true, false);
}

bool CHumanoSim::AnimarTipo68(bool a)
{
    return PonerAnimacion(a ? 217 : 216, true, false);
}

bool CHumanoSim::AnimarTipo69(bool a)
{
    return PonerAnimacion(a ? 221 : 222, true, false);
}

bool CHumanoSim::AnimarTipo65()
{
    return PonerAnimacion(212, true, false);
}

bool CHumanoSim::AnimarTipo66(bool a)
{
    int r = 220;
    // The generator is used in this branch alone, so a request without the flag takes no draw.
    // Draws ending in 500 to 999 pick 219, the rest 218.
    if (a)
        r = Random() % 1000 > 499 ? 219 : 218;
    return PonerAnimacion(r, true, false);
}

bool CHumanoSim::AnimarTipo44(bool a)
{
    int r = 328;
    // Here the draw belongs to the unset flag, the reverse of AnimarTipo66; with the flag set the
    // record is 328 and nothing is drawn.
    if (!a)
        r = Random() % 1000 > 499 ? 327 : 326;
    return PonerAnimacion(r, true, false);
}

bool CHumanoSim::AnimarTipo48()
{
    return PonerAnimacion(442, true, false);
}

// Besides giving the record number this stores the target in m_vGolpeo, so asking for the number
// already changes where the next kick goes.
int CHumanoSim::RegistroTipo10(float x, float y, float z, bool a)
{
    m_vGolpeo = C3DPoint(x, y, z);
    return a ? 223 : 224;
}

bool CHumanoSim::AnimarTipo10(float x, float y, float z, bool a)
{
    if (x != 0.0f || z != 0.0f)
        m_vGolpeo = C3DPoint(x, y, z);
    // Advances until kind 10 is playing, so that the next PasoPorTipo can already run its kick
    // step instead of that of the animation before it.
    return PonerHastaActual(a ? 223 : 224, 10);
}

// The target is stored at the request and read much later, when PasoGolpeoDirigido reaches the
// contact frame. A second request in between therefore redirects the kick.
bool CHumanoSim::AnimarTipo42(float x, float y, float z, bool a)
{
    m_vGolpeo = C3DPoint(x, y, z);
    return PonerAnimacion(RegistroTipo42(a), true, false);
}

bool CHumanoSim::AnimarTipo41Rapido(float x, float y, float z, bool a)
{
    m_vGolpeo = C3DPoint(x, y, z);
    return PonerAnimacion(RegistroTipo41Rapido(a), true, false);
}

int AnimacionSegunPie(bool a)
{
    return a ? 202 : 201;
}

bool CHumanoSim::AnimarTipo41Medio(float x, float y, float z, bool a)
{
    m_vGolpeo = C3DPoint(x, y, z);
    return PonerAnimacion(AnimacionSegunPie(a), true, false);
}

bool CHumanoSim::AnimarTipo41(float x, float y, float z)
{
    m_vGolpeo = C3DPoint(x, y, z);
    return AnimarDeTipo(41, false);
}

bool CHumanoSim::AnimarTipo45(float x, float y, float z)
{
    m_vGolpeo = C3DPoint(x, y, z);
    const C3DPoint& m = m_Malla.Posicion();
    const float dx = x - m.x, dy = y - m.y;
    // Decides whether the target lies straight along y. The allowance is wider from 10 units away:
    // from (0, 20), a target at (5, 32) is straight as 5 < 9, while (5, 25) is not, since at a
    // distance of 5 the limit is 2.
    const bool recto = std::fabs(dy) >= 10.0f ? std::fabs(dx) < 9.0f : std::fabs(dx) < 2.0f;
    int r = 206;
    if (!recto) {
        // The side is mirrored by the half of the pitch, the sign of m.y, so the same dx gives
        // opposite sides in the two halves. From (0, 20) to (5, 25) lado1 is false, leaving
        // records 208 and 210; 210 comes on draws of 700 to 999, about three in ten.
        const bool lado1 = (m.y > 0.0f && x <= m.x) || (m.y <= 0.0f && x > m.x);
        const bool otro = Random() % 1000 >= 700;
        r = lado1 ? (otro ? 209 : 207) : (otro ? 210 : 208);
    }
    return PonerAnimacion(r, true, false);
}

bool CHumanoSim::AnimarTipo32(float x, float y, float z)
{
    m_vGolpeo = C3DPoint(x, y, z);
    const int r = ElegirARitmo(32, RitmoActual());
    return r >= 0 && PonerAnimacion(r, true, true);
}

bool CHumanoSim::AnimarTipo35(int direccion, bool a)
{
    // Directions other than 0, 1 and -1 return false before anything is put on, so the current
    // animation goes on.
    int r;
    if (direccion == 0)
        r = a ? 241 : 242;
    else if (direccion == 1)
        r = a ? 240 : 239;
    else if (direccion == -1)
        r = a ? 238 : 237;
    else
        return false;
    return PonerAnimacion(r, true, false);
}

bool CHumanoSim::AnimarTipo21()
{
    // No check of the chosen record is needed, because PonerHastaActual turns down -1.
    return PonerHastaActual(ElegirARitmo(21, RitmoActual()), 21);
}

bool CHumanoSim::AnimarTipo22()
{
    const int r = ElegirARitmo(22, RitmoActual());
    return r >= 0 && PonerAnimacion(r, true, true);
}

bool CHumanoSim::ElegirTipo14(float x, float y)
{
    const bool apuntado = x >= 0.1f || y >= 0.1f;
    // The ceiling is m_nMarcha and not the pace of the record now playing. The unary plus turns
    // the lambda into a plain function pointer, the type the parameter takes and one that can
    // share the conditional with nullptr.
    const int r = ElegirARitmo(14, m_nMarcha, apuntado ? +[](int registro) {
        return registro == 138 || registro == 139 || registro == 144 || registro == 145;
    } : nullptr);
    return r >= 0 && PonerHastaActual(r, 14);
}

// Does nothing if kind 14 is playing or is the last entry queued, so repeated requests do not pile
// up. An empty queue gives no entry, and then the playing kind alone decides.
void CHumanoSim::PedirTipo14(float x, float y)
{
    const ColaInfo* e = m_Esq.EditLast();
    const CAnimacionCatalogo* ultimo = e ? Registro(e->nAnimacion) : nullptr;
    if (TipoActual() == 14 || (ultimo && ultimo->nTipo == 14))
        return;
    ElegirTipo14(x, y);
}

bool CHumanoSim::Derribar(bool quedarse)
{
    // Set with the request because it is read later: PasoDerribo looks at it on the last frame of
    // the fall to choose what follows.
    m_bQuedarseEnSuelo = quedarse ? 1 : 0;
    return AnimarTipo21();
}

bool CHumanoSim::AnimarSeguimientoSuelo(int tipo)
{
    // Kinds 23 to 26 are moved to 27 to 30, so 24 becomes 28. The test below for the kind already
    // playing uses the moved number, and in that case the animation is not restarted.
    if (tipo >= 23 && tipo <= 26)
        tipo += 4;
    const int r = ElegirDeTipo(tipo);
    if (r < 0)
        return false;
    if (TipoActual() == tipo)
        return true;
    return PonerHastaActual(r, tipo);
}

// ---- the per-tick motion -------------------------------------------------------------------------

void CHumanoSim::Move()
{
    // The ball goes first, so the kind's step works with the possession and the m_bGolpePendiente
    // that this leaves. The other way round, a clip without a contact window could still run its
    // step as owner.
    PasoBalonSujeto();
    PasoPorTipo();
}

// Does nothing unless this figure owns the ball, so it can be called after any kick. Relaunching
// with the ball's present velocity lets it carry on as it was moving.
void CHumanoSim::SoltarBalon()
{
    if (!m_pBalon || !PoseeBalon())
        return;
    m_pBalon->SoltarPoseedor();
    m_pBalon->Lanzar(m_pBalon->GetVelocity(), 0.0f);
}

// Does two things: while the figure owns the ball it keeps it held on the frames from desde to
// hasta, and it reports contact on the last of them. With 4 and 7 the ball is held on frames 4, 5,
// 6 and 7, but true can come on 7 alone.
bool CHumanoSim::ContactoEnFotogramas(int desde, int hasta)
{
    const int f = Fotograma();
    if (m_pBalon && PoseeBalon() && f >= desde && f <= hasta)
        m_pBalon->PonerSujeto(hasta);
    return f == hasta && EnVentanaContacto();
}

void CHumanoSim::PasoBalonSujeto()
{
    if (!PoseeBalon())
        return;
    const CAnimacionSim* a = Actual();
    // A clip without a contact window cannot carry the ball, so the ball is let go and the waiting
    // kick is dropped with it.
    if (!a || !a->TieneVentana()) {
        SoltarBalon();
        m_bGolpePendiente = 0;
        return;
    }
    const int primero = a->GetPrimerContacto(), ultimo = a->GetUltimoContacto();
    if (m_bGolpePendiente) {
        // With a kick waiting, the hold is narrowed to the single frame before the last contact.
        ContactoEnFotogramas(ultimo - 1, ultimo - 1);
    } else if (a->m_nEnlace == a->m_nIndice) {
        // A clip linked to itself loops, so the whole window counts and the ball passes from one
        // round to the next.
        ContactoEnFotogramas(primero, ultimo);
    } else {
        // Other clips lose one frame at both ends of the window, except where it touches the
        // clip's start or its last frame but one. In a clip of 20 frames, 3 to 9 becomes 4 to 8,
        // while 0 to 18 stays whole.
        const int desde = primero == 0 ? 0 : primero + 1;
        const int hasta = ultimo == a->GetNumFrames() - 2 ? ultimo : ultimo - 1;
        ContactoEnFotogramas(desde, hasta);
    }
}

void CHumanoSim::PasoPorTipo()
{
    const int tipo = TipoActual();
    bool delante = false;
    switch (tipo) {
    case 0: case 7: case 8:
        m_bGolpePendiente = 0;
        break;
    case 1:
        m_bGolpePendiente = 0;
        PasoConduccion(1);
        break;
    case 6:
        m_bGolpePendiente = 0;
        PasoConduccion(6);
        break;
    case 10: case 41: case 42:
        PasoGolpeoDirigido();
        delante = true;
        break;
    case 11: case 13:
        PasoGolpeo();
        break;
    case 12:
        m_bGolpePendiente = 0;
        PasoRecepcion();
        delante = true;
        break;
    case 14:
        m_bGolpePendiente = 0;
        delante = true;
        break;
    case 15:
        GolpeoUltimoContacto();
        break;
    case 16:
        PasoEstirada();
        break;
    case 17:
        // Clearing the flag first sends PasoGolpeo down its direct path, timed by
        // kGolpeAdelantado, instead of through GolpeoUltimoContacto.
        m_bGolpePendiente = 0;
        if (const CAnimacionSim* a = Actual(); a && Fotograma() == a->GetUltimoContacto() - 3)
            m_vObjetivoBalon = m_vGolpeo;
        PasoGolpeo();
        break;
    case 18:
        m_bGolpePendiente = 0;
        PasoGolpeo();
        break;
    case 19:
        PasoSaqueManos();
        break;
    case 20:
        // The same kind serves two uses: with a kick waiting it strikes at the last contact,
        // otherwise it just sets the face.
        if (m_bGolpePendiente)
            GolpeoUltimoContacto();
        else
            PasoParada();
        break;
    case 21:
        PasoDerribo();
        break;
    case 22:
        PasoTropiezo();
        break;
    case 23: case 24: case 34: case 38: case 71:
        Cara(kGestoDolor);
        break;
    case 27: case 28:
        EnSuelo();
        Cara(kGestoDolor);
        break;
    case 32: case 45:
        m_bGolpePendiente = 0;
        PasoGolpeo();
        break;
    case 35: case 43: case 44:
        Cara(kGestoGrito);
        break;
    case 36: case 39:
        Cara(kGestoEnfado);
        break;
    case 37:
        Cara(kGestoAlegria);
        break;
    case 46:
        PasoParada();
        break;
    case 55:
        PasoBalonEnManos();
        break;
    case 64:
        PasoGestoNeutro();
        break;
    case 65: case 68:
        // Cleared before PasoRecepcion, which would otherwise set the face through PasoParada.
        m_bAvisoContacto = 0;
        m_bGolpePendiente = 0;
        PasoRecepcion();
        break;
    default:
        break;
    }
    if (delante) {
        // The target point goes 2 units ahead of the body on the ground, replacing the former one.
        // At (10, 5) with heading 0 it is (12, 5, 0).
        const C3DPoint& m = m_Malla.Posicion();
        const float h = AnguloOrientacion();
        m_vObjetivo = C3DPoint(m.x + 2.0f * std::cos(h), m.y + 2.0f * std::sin(h), 0.0f);
    }
}

// ---- the step operations -------------------------------------------------------------------------

void CHumanoSim::PasoConduccion(int tipo)
{
    const CAnimacionSim* a = Actual();
    if (!a || PoseeBalon())
        return;
    if (a->TieneVentana())
        ContactoEnFotogramas(a->GetPrimerContacto(), a->GetUltimoContacto());
    if (PoseeBalon())
        return;
    // A carrying animation without the ball has no purpose, so kind 1 passes to a run at the same
    // pace and kind 6 to standing.
    if (tipo == 1)
        PedirCarrera(RitmoActual(), true, false);
    else
        PonerParado(true, false);
}

void CHumanoSim::PasoRecepcion()
{
    if (m_bAvisoContacto)
        PasoParada();
    const CAnimacionSim* a = Actual();
    if (!a || PoseeBalon() || !a->TieneVentana())
        return;
    const int primero = a->GetPrimerContacto();
    // Past the frame after the first contact the take is no longer tried: with a first contact at
    // 5, frame 6 is the last that counts.
    if (Fotograma() <= primero + 1)
        ContactoEnFotogramas(primero + 1, a->GetUltimoContacto() - 1);
}

void CHumanoSim::PasoGolpeo()
{
    if (m_bGolpePendiente) {
        GolpeoUltimoContacto();
        return;
    }
    Cara(kGestoEnfado);
    const CAnimacionSim* a = Actual();
    if (!a || Fotograma() != a->GetUltimoContacto() - kGolpeAdelantado.nAntesDelUltimo || !EnVentanaContacto())
        return;
    // Set before the strike, since GolpearAhora clears both points at its end. The strike itself
    // aims with m_vGolpeo.
    m_vObjetivoBalon = m_vObjetivoBalon2 = m_vGolpeo;
    GolpearAhora();
    // The larger value is kept, so a longer block already running on the ball is not cut short.
    if (m_pBalon)
        m_pBalon->m_nTicksBloqueo = std::max(m_pBalon->m_nTicksBloqueo, kGolpeAdelantado.nBloqueo);
}

// Fills both outputs even without a clip, with 0 as last contact; callers test the returned
// pointer before trusting the frames.
const CAnimacionSim* CHumanoSim::CaraDeGolpeo(int& ultimo, int& fotograma)
{
    Cara(kGestoEnfado);
    const CAnimacionSim* a = Actual();
    ultimo = a ? a->GetUltimoContacto() : 0;
    fotograma = Fotograma();
    return a;
}

void CHumanoSim::GolpeoUltimoContacto()
{
    int ultimo = 0, f = 0;
    if (!CaraDeGolpeo(ultimo, f))
        return;
    // Until the last contact frame, a figure without the ball keeps trying for contact and goes no
    // further, so the strike below waits.
    if (!PoseeBalon() && f <= ultimo - 1) {
        ContactoEnFotogramas(ultimo - 1, ultimo - 1);
        return;
    }
    if (f == ultimo - kGolpeUltimo.nAntesDelUltimo && EnVentanaContacto()) {
        m_vObjetivoBalon = m_vGolpeo;
        GolpearAhora();
        if (m_pBalon)
            m_pBalon->m_nTicksBloqueo = std::max(m_pBalon->m_nTicksBloqueo, kGolpeUltimo.nBloqueo);
        // The kick has been spent. Left set, the flag would keep PasoBalonSujeto on its narrow
        // hold and send PasoGolpeo back here.
        m_bGolpePendiente = 0;
    }
}

void CHumanoSim::PasoGolpeoDirigido()
{
    // Raised again on each tick of these kinds, so the next PasoBalonSujeto, which runs before
    // this step, holds the ball just before the last contact.
    m_bGolpePendiente = 1;
    int ultimo = 0, f = 0;
    const CAnimacionSim* a = CaraDeGolpeo(ultimo, f);
    if (!a)
        return;
    if (!PoseeBalon() && f == ultimo - 4) {
        ContactoEnFotogramas(a->GetPrimerContacto(), ultimo - 1);
        return;
    }
    if (f == ultimo - kGolpeDirigido.nAntesDelUltimo) {
        m_vObjetivoBalon = m_vGolpeo;
        // The preparation comes before the strike because GolpearAhora lets the ball go and clears
        // m_vObjetivoBalon.
        PrepararGolpeo(m_vObjetivoBalon);
        GolpearAhora();
        if (m_pBalon)
            m_pBalon->m_nTicksBloqueo = std::max(m_pBalon->m_nTicksBloqueo, kGolpeDirigido.nBloqueo);
        m_bGolpePendiente = 0;
    }
}

void CHumanoSim::GolpeAlFrente()
{
    const CAnimacionSim* a = Actual();
    if (!a || !m_pBalon)
        return;
    // Only the length of the clip's ball vector is used; the direction is the body's heading. A
    // length of 6 with heading 0 sends the ball off at (6, 0, 0).
    const float s = a->GetVectorBalon().Modulo();
    const float h = AnguloOrientacion();
    TomarYGolpear(m_pBalon->m_vPos, C3DPoint(s * std::cos(h), s * std::sin(h), 0.0f));
    SoltarBalon();
}

void CHumanoSim::PasoDerribo()
{
    if (EnVentanaContacto())
        GolpeAlFrente();
    const CAnimacionSim* a = Actual();
    if (!a || Fotograma() != a->GetNumFrames() - 1)
        return;
    // The linked record tells the kind that follows the fall, and the choice is then made afresh
    // within that kind. Staying down goes through AnimarSeguimientoSuelo, which moves kinds 23 to
    // 26 on to the ground kinds.
    const CAnimacionCatalogo* sig = Registro(a->m_nEnlace);
    if (!sig)
        return;
    if (m_bQuedarseEnSuelo)
        AnimarSeguimientoSuelo(sig->nTipo);
    else
        AnimarTipoAlAzar(sig->nTipo);
}

void CHumanoSim::PasoTropiezo()
{
    Cara(kGestoDolor);
    if (EnVentanaContacto())
        GolpeAlFrente();
}

void CHumanoSim::PasoGestoNeutro()
{
    const bool neutra = m_nGesto >= 0 && m_nGesto < kNumGestosCatalogo && g_aCatalogoGestos[m_nGesto].nTipo == kGestoNeutro;
    // A neutral face comes on with about 1 chance in 100 per tick (remainders 0 to 9 of 1000).
    // Once it is neutral the draw is skipped, so the sequence does not advance.
    if (!neutra && AzarCara() % 1000 < 10)
        ElegirGesto(kGestoNeutro);
}

void CHumanoSim::PasoParada()
{
    Cara(kGestoEnfado);
}

void CHumanoSim::PasoEstirada()
{
    // A ball that is free, or already this figure's, is handled as a take. If another figure has
    // it, or there is no ball, the two paths part: no ball also goes to the take, another owner
    // leaves just the face.
    if (!m_pBalon || !m_pBalon->m_pPoseedor || PoseeBalon()) {
        m_bAvisoContacto = 0;
        PasoRecepcion();
    } else {
        PasoParada();
    }
    const CAnimacionSim* a = Actual();
    if (!a || Fotograma() != a->GetNumFrames() - 1)
        return;
    // Contact is read once, before another animation goes on, so the choice of what follows and
    // m_bEnManos rest on the same answer from the dive's last frame.
    const bool conBalon = EnVentanaContacto();
    if (conBalon)
        AnimarTipo55(false, true, false);
    else
        PonerParado(false, true);
    if (m_pBalon)
        m_pBalon->m_bEnManos = conBalon ? 1 : 0;
}

void CHumanoSim::PasoSaqueManos()
{
    m_bAvisoContacto = 0;
    PasoRecepcion();
    const CAnimacionSim* a = Actual();
    // The throw leaves one frame before the last contact. The qualified name calls this class's
    // own GolpearAhora, even where a derived class has another.
    if (a && Fotograma() == a->GetUltimoContacto() - 1 && EnVentanaContacto())
        CHumanoSim::GolpearAhora();
}

void CHumanoSim::GolpearAhora()
{
    if (!EnVentanaContacto() || !m_pBalon)
        return;
    // 84 degrees from the vertical is 6 degrees above the ground, so the ball goes off low towards
    // m_vGolpeo.
    const C3DPoint v = m_pBalon->CalcularVelocidadPase(m_vGolpeo, kElevacionGolpe);
    m_pBalon->m_vObjetivoGolpe = m_vGolpeo;
    m_pBalon->Lanzar(v, 0.0f);
    // Follows Lanzar because SoltarBalon launches again with the velocity the ball has by then,
    // which should be that of the kick.
    SoltarBalon();
    m_pBalon->m_pReceptorDesignado = nullptr;
    TrasGolpeo();
    m_vObjetivoBalon = m_vObjetivoBalon2 = C3DPoint();
}
