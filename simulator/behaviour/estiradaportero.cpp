// The goalkeeper's saves through his figure: the dive or parry his figure's search picks, its hands
// against the ball at the record's window frames (caught, pushed away or beaten), and the dive's end;
// when no hands meet it, the kind-20 record whose foot clears it.
#include <algorithm>
#include <cmath>

#include "platform/lienzo/aleatorio.h"
#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

constexpr int kTipoEstiradaPor = 16;
constexpr int kTipoParadaPor = 19;
constexpr int kTipoDespejePor = 20;
// The foot's clearance of a ball no hands met: struck flat (84 degrees from the vertical) at the
// search's target, kept from everybody for the kick's own block.
constexpr float kElevacionDespejeParada = 1.4660766f;
constexpr int kBloqueoDespejeParada = 15;
// A ball slower than this (metres a tick) near him is his to go down on whatever its way.
constexpr float kLentoEstirada = 0.15f;

// Pushed away, the ball is not his to play again for this many ticks, nor anybody's for the first.
constexpr int kTicksTrasEstirada = 18;
constexpr int kBloqueoDesvio = 8;
// Hands going up or down more steeply than this (the sine of the angle from the vertical) give
// the push no way of their own.
constexpr float kDesvioVertical = 0.2f;

// His goal mouth as a ball's way into it counts: within the posts, under the bar.
constexpr float kMedioAnchoBocaPorteria = 3.7f;
constexpr float kAltoBocaPorteria = 2.28f;

constexpr float kGradoGuarda = 3.14159265358979f / 180.0f;

// A draw in 0..n-1 from the match's generator.
int AzarEstirada(int n)
{
    return n > 0 ? Random() % n : 0;
}

// The distance from a point to the segment a..b.
float DistanciaSegmentoEstirada(const C3DPoint& p, const C3DPoint& a, const C3DPoint& b)
{
    const C3DPoint ab = b - a;
    const float l2 = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
    float t = 0.0f;
    if (l2 > 1e-9f)
        t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y + (p.z - a.z) * ab.z) / l2, 0.0f, 1.0f);
    return p.Distancia(a + ab * t);
}

}  // namespace

bool CJugadorSim::s_bPorteroPorFigura = true;


float CJugadorSim::DeslizPortero(int porteria)
{
    const float pleno = CHumanoSim::kDeslizParada;
    if (porteria >= kPorteriaDeslizPleno)
        return pleno;
    if (porteria <= kPorteriaDeslizMinimo)
        return kDeslizPorteroMinimo;
    return kDeslizPorteroMinimo + (pleno - kDeslizPorteroMinimo) * static_cast<float>(porteria - kPorteriaDeslizMinimo) /
                                      static_cast<float>(kPorteriaDeslizPleno - kPorteriaDeslizMinimo);
}

int CJugadorSim::ReaccionEstirada(int porteria)
{
    if (porteria >= kPorteriaDeslizPleno)
        return 0;
    return (kPorteriaDeslizPleno - porteria) * kReaccionEstiradaDecimas / 10;
}

int CJugadorSim::PorteriaDeslizPorDuracion(int porteria, int ticksMitad)
{
    constexpr int kDefecto = CSimulador::kTicksMitadDefecto, kLargo = CSimulador::kTicksMitadLargo;
    if (ticksMitad < kDefecto) {
        // The short match: its few minutes of play at real pace leave its shooters too few chances,
        // so its keeper reads them later, seven tenths of the way down to the weakest at 4 minutes.
        constexpr int kCorto = CSimulador::kTicksMitadCorto;
        if (porteria <= kPorteriaDeslizMinimo)
            return porteria;
        const int t = std::max(ticksMitad, kCorto);
        return porteria - (porteria - kPorteriaDeslizMinimo) * (kDefecto - t) * 7 / (10 * (kDefecto - kCorto));
    }
    const int t = std::min(ticksMitad, kLargo);
    if (porteria >= kPorteriaDeslizPleno)
        return porteria;
    return porteria + (kPorteriaDeslizPleno - porteria) * (t - kDefecto) / (kLargo - kDefecto);
}

int CJugadorSim::ResultadoEstirada(float distancia, bool parada, int sorteo, int probabilidad)
{
    if (distancia > kToqueEstirada)
        return kEstiradaNada;
    if (parada || distancia > kAtrapeEstirada)
        return kEstiradaDesvia;
    return sorteo < probabilidad ? kEstiradaAtrapa : kEstiradaDesvia;
}

CFiguraJugador* CJugadorSim::FiguraParaEstirada()
{
    CFiguraJugador* f = Figura();
    const CSimulador* s = Simulador();
    if (!f || !s || EstiradaEnCurso())
        return nullptr;
    const CBalon& b = s->m_Balon;
    if (b.m_pPoseedor || b.m_bEnManos || (b.m_nTicksBloqueo > 0 && b.m_pUltimoToque == this))
        return nullptr;
    f->m_pJugador = this;
    return f;
}

void CJugadorSim::IntentarEstiradaFigura()
{
    CFiguraJugador* f = FiguraParaEstirada();
    if (!f)
        return;
    // A ball coming at his goal, or slow near him.
    const CBalon& b = Simulador()->m_Balon;
    const float sentido = PropiaPorteria().x < 0.0f ? 1.0f : -1.0f;
    if (b.m_vVel.x * sentido >= 0.0f && b.m_vVel.ModuloXY() >= kLentoEstirada)
        return;
    // A weak keeper takes longer to read the shot before he goes for it.
    const int porteria =
        PorteriaDeslizPorDuracion(m_nCualidad8 > 0 ? m_nCualidad8 : kPorteriaDeslizPleno, TicksMitad(Simulador()));
    if (m_nTicksDesdeLanzamiento < ReaccionEstirada(porteria))
        return;
    const C3DPoint antes = f->m_Malla.Posicion();
    if (!f->IntentarParadaSinObjetivo())
        return;
    if (f->TipoActual() == kTipoDespejePor && f->m_bGolpePendiente) {
        // No hands for it: the kind-20 record his figure's search chose meets it with his foot,
        // from where he stands (the search counted its frames from there).
        f->PonerPosicion(antes);
        EmpezarRemateFigura(*f, kPrimeraDespeje);
        return;
    }
    EmpezarEstiradaFigura();
}

void CJugadorSim::DespejeParadaFigura(const CFiguraJugador& f)
{
    CBalon& b = Simulador()->m_Balon;
    b.SoltarPoseedor();
    b.m_vObjetivoGolpe = f.m_vGolpeo;
    LanzarBalon(b.CalcularVelocidadPase(f.m_vGolpeo, kElevacionDespejeParada), 0.0f, false);
    b.m_pReceptorDesignado = nullptr;
    b.PonerUltimoJugador(this);
    b.m_nTicksBloqueo = std::max(b.m_nTicksBloqueo, kBloqueoDespejeParada);
    ++m_pEquipo->m_nDespejesParada;
    m_nEspera = kTicksTrasEstirada;
    Simulador()->RegistrarPuntoJugada(10, Posicion());
}

bool CJugadorSim::BalonAmenazaPorteria(CFiguraJugador& f)
{
    CBalon& b = Simulador()->m_Balon;
    const C3DPoint yo = Posicion();
    C3DPoint cerca;
    const int n = b.TickMasCercano(yo, cerca);
    if (n > 0 && DistanciaSuelo(cerca, yo) <= f.AlcanceGolpeo(n, true))
        return true;
    return BalonVaAPorteria();
}

bool CJugadorSim::BalonVaAPorteria()
{
    CBalon& b = Simulador()->m_Balon;
    // Where its way crosses the plane of his goal line.
    const float linea = PropiaPorteria().x;
    const float fuera = linea < 0.0f ? -1.0f : 1.0f;
    C3DPoint a = b.m_vPos;
    if ((a.x - linea) * fuera >= 0.0f)
        return false;
    for (int i = 1; i <= kTicksBocaPorteria; ++i) {
        const C3DPoint p = b.PosicionPrevista(i);
        if ((p.x - linea) * fuera >= 0.0f) {
            const float t = (linea - a.x) / (p.x - a.x);
            const float y = a.y + (p.y - a.y) * t, z = a.z + (p.z - a.z) * t;
            return std::fabs(y) < kMedioAnchoBocaPorteria && z < kAltoBocaPorteria;
        }
        a = p;
    }
    return false;
}

bool CJugadorSim::ControlarBalonPortero()
{
    CFiguraJugador* f = FiguraParaEstirada();
    if (!f || m_nGolpeFigura != 0 || m_nRegistroGolpeFigura >= 0 || Simulador()->m_Balon.m_nTicksBloqueo > 0)
        return false;
    if (!IntentarRecepcionFigura(*f, true))
        return false;
    ++m_pEquipo->m_nControlesPortero;
    return true;
}

bool CJugadorSim::GolpeoGuardaPortero(const C3DPoint& t)
{
    CFiguraJugador* f = FiguraParaEstirada();
    if (!f || !f->m_pAnimaciones || m_nGolpeFigura != 0 || m_nRegistroGolpeFigura >= 0)
        return false;
    return RematarConRegistro(*f, kPrimeraGuarda, [&] { return f->ElegirGolpeoRecepcion(t, kTipoGolpeoGuarda, false); });
}

void CJugadorSim::GolpearGuardaPortero(const CFiguraJugador& f)
{
    CBalon& b = Simulador()->m_Balon;
    const C3DPoint t = f.m_vGolpeo;
    const bool receptor = b.m_pReceptorDesignado == this;
    const float distancia = b.m_vPos.Distancia(t);
    const float elevacion = (receptor ? 80.0f : static_cast<float>(Random() % 6 + 65)) * kGradoGuarda;
    const float curva = receptor ? 0.0f : 0.0015f * distancia;
    b.SoltarPoseedor();
    C3DPoint paso = t - b.m_vPos;
    paso.z = 0.0f;
    paso.Normaliza();
    b.ChutarA(t, curva, elevacion, static_cast<float>(m_nCualidad13), paso);
    if (receptor)
        b.m_vUltimoChute = b.m_vUltimoChute * 0.8f;
    b.PonerUltimoJugador(this);
    LanzarGolpe(curva);
    b.m_nTicksBloqueo = std::max(b.m_nTicksBloqueo, kBloqueoGolpeoGuarda);
    m_nEspera = 0;
}

void CJugadorSim::ReclamarBalonFigura()
{
    CFiguraJugador* f = FiguraParaEstirada();
    if (!f)
        return;
    CBalon& b = Simulador()->m_Balon;
    // A cross or a lob coming down, a pass or a loose ball beyond his hands (a shot, unless slow,
    // is the save's); whose way passes within his reach in the ticks his dives take. (Held to the
    // running threshold near his goal he is too slow to run down a ball played into his area.)
    const bool cayendo = b.Fase() == kFaseVuelo && b.m_vPos.z > kAlturaReclamo && b.m_vVel.z < 0.0f;
    if (!cayendo && b.m_pTirador && b.m_vVel.ModuloXY() >= kLentoReclamo)
        return;
    C3DPoint cerca;
    const int n = b.TickMasCercano(Posicion(), cerca);
    if (n > kTicksReclamo || DistanciaSuelo(cerca, Posicion()) > kReclamoPortero || !EnAreaPropia(cerca))
        return;
    if (f->ElegirAtrape(kFramesReclamo)) {
        EmpezarEstiradaFigura();
        if (EstiradaEnCurso()) {
            m_bReclamoEstirada = 1;
            ++m_pEquipo->m_nReclamos;
        }
    }
}

void CJugadorSim::EmpezarEstiradaFigura()
{
    CFiguraJugador& f = *Figura();
    CBalon& b = Simulador()->m_Balon;
    const int tipo = f.TipoActual();
    CAnimacionSim* a = f.m_pAnimaciones ? f.m_pAnimaciones->ObtenerAnimacion(f.RegistroActual()) : nullptr;
    if (!a || !a->TieneVentana() || (tipo != kTipoEstiradaPor && tipo != kTipoParadaPor))
        return;
    m_nRegistroEstirada = f.RegistroActual();
    m_bReclamoEstirada = 0;
    m_nFrameContactoEstirada = std::clamp(f.m_nFrameParada, a->GetPrimerContacto(), a->GetUltimoContacto());
    m_bToqueEstirada = 0;
    m_nTipoAnimacion = tipo;
    // Where the hands will be at the contact frame and where the ball: the hands glide the rest.
    const int ahora = f.m_Esq.GetFrameCnt();
    const int ticks = std::max(1, m_nFrameContactoEstirada - ahora);
    const C3DPoint mano = f.PuntoDeGolpeoActual(m_nFrameContactoEstirada);
    const C3DPoint bola = b.PosicionPrevista(ticks);
    C3DPoint e(bola.x - mano.x, bola.y - mano.y, 0.0f);
    const float le = e.ModuloXY();
    const float tope = f.m_fDeslizParada * static_cast<float>(ticks);
    if (le > tope)
        e = e * (tope / le);
    m_vDeslizEstirada = e * (1.0f / static_cast<float>(ticks));
    ++m_pEquipo->m_nEstiradas;
}

void CJugadorSim::PasoEstiradaFigura()
{
    CFiguraJugador* pf = Figura();
    CSimulador* s = Simulador();
    if (!pf || !s || pf->RegistroActual() != m_nRegistroEstirada) {
        TerminarEstiradaFigura();
        return;
    }
    CFiguraJugador& f = *pf;
    CBalon& b = s->m_Balon;
    const CAnimacionSim* a = f.m_pAnimaciones ? f.m_pAnimaciones->ObtenerAnimacion(m_nRegistroEstirada) : nullptr;
    if (!a) {
        TerminarEstiradaFigura();
        return;
    }
    const int frame = f.m_Esq.GetFrameCnt();
    const bool parada = f.TipoActual() == kTipoParadaPor;
    if (!m_bToqueEstirada && !b.m_pPoseedor && (b.m_nTicksBloqueo == 0 || b.m_pUltimoToque != this) && frame >= a->GetPrimerContacto() &&
        frame <= a->GetUltimoContacto()) {
        // The hands against the ball's way this tick.
        const C3DPoint mano = f.PuntoDeGolpeoActual(frame);
        const C3DPoint medio = b.m_vVel * 0.5f;
        const float d = DistanciaSegmentoEstirada(mano, b.m_vPos - medio, b.m_vPos + medio);
        const bool tiro = b.m_pTirador && b.m_pTirador->m_nEquipo != m_nEquipo;
        const int probabilidad = ProbabilidadAtajar(b.m_vVel.Modulo(), m_nCualidad8);
        // Claiming a ball, before the frame his hands were to meet it they take it only to catch it.
        const bool temprano = m_bReclamoEstirada && frame < m_nFrameContactoEstirada && d > kAtrapeEstirada;
        const int r = d > kToqueEstirada || temprano ? kEstiradaNada
                                                     : ResultadoEstirada(d, parada, AzarEstirada(100), probabilidad);
        if (r != kEstiradaNada) {
            m_bToqueEstirada = 1;
            // Told, and counted when a save, at the record's own frame (PasoEstirada,
            // PasoSaqueManos).
            m_bAvisoEstirada = 1;
            if (tiro) {
                m_bParadaEstirada = BalonVaAPorteria() ? 1 : 0;
                b.m_pTirador = nullptr;
                Simulador()->AnotarPaseo("parada");
            }
            if (r == kEstiradaAtrapa) {
                ++m_pEquipo->m_nEstiradasAtrapadas;
                b.PonerPoseedor(this);
                b.m_bEnManos = 1;
                b.PonerUltimoJugador(this);
            } else {
                ++m_pEquipo->m_nEstiradasDesviadas;
                DesviarBalonEstirada(tiro && BalonVaAPorteria());
                m_nEspera = kTicksTrasEstirada;
            }
        }
    }
    // The dive's last frame: the ball held, he goes on with it in his hands (record 79); else he
    // gets up.
    if (frame >= a->GetNumFrames() - 1) {
        if (!parada && b.m_pPoseedor == this) {
            f.AnimarTipo55(false, true, false);
            m_nTipoAnimacion = 55;
            b.m_bEnManos = 1;
        } else {
            f.PonerParado(false, true);
            m_nTipoAnimacion = 0;
        }
        TerminarEstiradaFigura();
    }
}

bool CJugadorSim::RodeaElPoste(const C3DPoint& balon, const C3DPoint& w, const C3DPoint& porteria)
{
    // Only a way towards his line from near it, crossing the line wide of the post but near it.
    const float dentro = balon.x - porteria.x, hacia = w.x;
    if (dentro * hacia >= 0.0f || std::fabs(hacia) < 1e-6f || std::fabs(dentro) > kFondoRodeo)
        return false;
    const float yLinea = std::fabs(balon.y + w.y * (-dentro / hacia) - porteria.y);
    return yLinea > kPosteRodeado && yLinea <= kAnchoRodeo;
}

C3DPoint CJugadorSim::DesvioEstirada(const C3DPoint& manoAntes, const C3DPoint& mano, const C3DPoint& balon,
                                     const C3DPoint& porteria, bool tiro)
{
    const float sentido = porteria.x < 0.0f ? 1.0f : -1.0f;  // out from his goal line
    C3DPoint w = mano - manoAntes;
    const float l = w.Modulo();
    if (l > 1e-6f && w.ModuloXY() > kDesvioVertical * l) {
        w = w * (1.0f / l);
        w.z *= 0.5f;
    } else {
        w = C3DPoint(balon.x - porteria.x, balon.y - porteria.y, 0.0f);
        const float lw = w.ModuloXY();
        w = lw > 1e-4f ? w * (1.0f / lw) : C3DPoint(sentido, 0.0f, 0.0f);
    }
    if (w.x * sentido < 0.0f && !(tiro && RodeaElPoste(balon, w, porteria)))
        w.x = -w.x;
    return w * kDesvioEstirada;
}

void CJugadorSim::DesviarBalonEstirada(bool tiro)
{
    CFiguraJugador& f = *Figura();
    CBalon& b = Simulador()->m_Balon;
    const CAnimacionSim* a = f.m_pAnimaciones ? f.m_pAnimaciones->ObtenerAnimacion(f.RegistroActual()) : nullptr;
    const int u = a ? a->GetUltimoContacto() : 0;
    const C3DPoint antes = u > 0 ? f.PuntoDeGolpeoActual(u - 1) : C3DPoint();
    const C3DPoint mano = u > 0 ? f.PuntoDeGolpeoActual(u) : C3DPoint();
    const C3DPoint meta = b.m_vPos + DesvioEstirada(antes, mano, b.m_vPos, PropiaPorteria(), tiro);
    LanzarBalon(b.CalcularVelocidadPase(meta, kElevacionDesvio), 0.0f, false);
    b.PonerUltimoJugador(this);
    b.m_nTicksBloqueo = kBloqueoDesvio;
    // Where the keeper blocked it, for the commentary.
    Simulador()->RegistrarPuntoJugada(10, Posicion());
}

void CJugadorSim::AtajarConLasManos()
{
    // No dive or parry for it: a ball within his arms' reach is caught (his figure holding it, as
    // after a dive) or pushed away as a standing keeper's.
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    AtajarAlAlcance(kManosPortero);
    CFiguraJugador* f = Figura();
    if (f && b.m_pPoseedor == this && b.m_bEnManos) {
        f->m_pJugador = this;
        f->AnimarTipo55(false, true, false);
    }
}

void CJugadorSim::TerminarEstiradaFigura()
{
    // A touch its record did not get to tell is told as it ends.
    AnotarToqueEstirada(m_nTipoAnimacion == kTipoParadaPor ? kToqueParada : kToqueEstiradaCerca);
    if (m_nRegistroEstirada >= 0 && (m_nTipoAnimacion == kTipoEstiradaPor || m_nTipoAnimacion == kTipoParadaPor))
        m_nTipoAnimacion = 0;
    m_nRegistroEstirada = -1;
    m_bReclamoEstirada = 0;
    m_nFrameContactoEstirada = 0;
    m_bToqueEstirada = 0;
    m_vDeslizEstirada = C3DPoint();
}

// ---- the figure's hooks of his records ------------------------------------------------------------

void CJugadorSim::PasoGanchosFigura(CFiguraJugador& f)
{
    // His pick-up broken off (the ball lost to a save of his, say) is over.
    if (m_nTipoAnimacion == kTipoRecogerBalon && f.TipoActual() != kTipoRecogerBalon && f.TipoActual() != 55)
        m_nTipoAnimacion = 0;
    switch (f.TipoActual()) {
    case kTipoEstiradaPor: f.PasoEstirada(); break;
    case kTipoParadaPor: f.PasoSaqueManos(); break;
    case 27: case 28: f.EnSuelo(); return;
    case 55:
        f.PasoBalonEnManos();
        // The record after his pick-up: the ball is in his hands now, his restart from them follows.
        if (m_nTipoAnimacion == kTipoRecogerBalon && Simulador() && Simulador()->m_Balon.m_bEnManos &&
            Simulador()->m_Balon.m_pPoseedor == this)
            BalonEnManosPortero();
        break;
    case kTipoRecogerBalon:
        // His pick-up's last frame: with the ball he goes on holding it (record 79, as after a
        // dive); the ball lost before his hands held it, he gets up.
        if (m_nTipoAnimacion == kTipoRecogerBalon && f.m_pAnimaciones && Simulador()) {
            const CAnimacionSim* a = f.m_pAnimaciones->ObtenerAnimacion(f.RegistroActual());
            if (a && f.m_Esq.GetFrameCnt() >= a->GetNumFrames() - 1) {
                if (Simulador()->m_Balon.m_pPoseedor == this) {
                    f.AnimarTipo55(false, true, false);
                } else {
                    f.PonerParado(false, true);
                    m_nTipoAnimacion = 0;
                }
            }
        }
        break;
    default: break;
    }
    m_nRegistroSueloFigura = -1;
}

void CJugadorSim::AnotarToqueEstirada(int tipo)
{
    if (!m_bAvisoEstirada)
        return;
    CSimulador* s = Simulador();
    if (m_bParadaEstirada)
        ContarParada(true);
    // Told to the commentary while the ball is still his touch's.
    if (s && s->m_Balon.m_pUltimoToque == this)
        s->AnunciarToque(m_nEquipo + 1, static_cast<int>(m_Entrada.m_nId), tipo);
    m_bAvisoEstirada = 0;
    m_bParadaEstirada = 0;
}

void CJugadorSim::PasoBalonEnManos(CFiguraJugador& f)
{
    CSimulador* s = Simulador();
    if (s && EsPortero() && f.EnVentanaContacto())
        s->m_Balon.m_bEnManos = 1;
}

void CJugadorSim::PasoEstirada(const CFiguraJugador& f)
{
    const CAnimacionSim* a = f.m_pAnimaciones ? f.m_pAnimaciones->ObtenerAnimacion(f.RegistroActual()) : nullptr;
    if (!a || !a->TieneVentana())
        return;
    // His hands meet the ball at any frame of its window: the touch is told from the frame after
    // the first contact frame on, at the first such frame once it is made.
    const int frame = f.m_Esq.GetFrameCnt();
    if (frame >= a->GetPrimerContacto() + 1)
        AnotarToqueEstirada(frame > kFrameToqueLejano ? kToqueEstiradaLejos : kToqueEstiradaCerca);
}

void CJugadorSim::PasoSaqueManos(const CFiguraJugador& f)
{
    const CAnimacionSim* a = f.m_pAnimaciones ? f.m_pAnimaciones->ObtenerAnimacion(f.RegistroActual()) : nullptr;
    if (a && f.m_Esq.GetFrameCnt() == a->GetNumFrames() - 1)
        AnotarToqueEstirada(kToqueParada);
}

void CJugadorSim::EnSueloFigura(const CFiguraJugador& f)
{
    // At the record's first frame: once as it starts, not at each of its loops.
    if (f.RegistroActual() == m_nRegistroSueloFigura)
        return;
    m_nRegistroSueloFigura = f.RegistroActual();
    EnSuelo();
}
