// The numbers of a player's strike: its class and what each class gives the kick, the speed cap
// by distance, the error of a planned kick by the kicker's accuracy, and the power shot's aim.
#include <algorithm>
#include <cmath>

#include "platform/lienzo/aleatorio.h"
#include "simulator/balon.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/camarapartido.h"
#include "simulator/simulador.h"

namespace {

constexpr float kGradoGolpe = 3.14159265358979f / 180.0f;

// km/h to metres per tick.
float KmhATick(float kmh)
{
    return kmh * 1000.0f / 3600.0f / 30.0f;
}

// A draw in [0, 1] on the 32,000 steps of the match's generator.
float FraccionGolpe()
{
    return static_cast<float>(AleatorioEntre(0, 32000)) / 32000.0f;
}

}  // namespace

float CJugadorSim::TopeVelocidadGolpe(float distancia, int registro)
{
    float kmh = 150.0f;
    if (distancia >= 50.0f || AnimacionEnBloque164(registro) || AnimacionEnGrupo185(registro))
        kmh = 100.0f;
    else if (distancia >= 40.0f)
        kmh = 120.0f;
    else if (distancia >= 30.0f)
        kmh = 140.0f;
    return KmhATick(kmh);
}

C3DPoint CJugadorSim::LimitarGolpe(const C3DPoint& v, float distancia, int registro)
{
    const float tope = TopeVelocidadGolpe(distancia, registro);
    const float m = v.Modulo();
    return m > tope ? v * (tope / m) : v;
}

C3DPoint CJugadorSim::TopeGolpe(const C3DPoint& v, const C3DPoint& objetivo) const
{
    const CSimulador* s = Simulador();
    if (!s || (s->m_nEstado != CSimulador::kJuego && s->m_nEstado != CSimulador::kPenalti) || BajoControlUsuario())
        return v;
    // How far the kick goes is measured from the kicker, not from the ball at his foot.
    return LimitarGolpe(v, Posicion().Distancia(objetivo), RegistroAnimacion());
}

float CJugadorSim::ElevacionPase(float distancia, bool alto)
{
    if (alto)
        return 60.0f * kGradoGolpe;
    return (distancia >= 3.0f ? 80.0f : 85.0f) * kGradoGolpe;
}

float CJugadorSim::FactorVelocidadPase(bool conReceptor, float elevacion)
{
    // With a hair of slack, so that 80 and 89 degrees handed over in radians count.
    const float grados = elevacion / kGradoGolpe;
    return conReceptor && grados >= 79.995f && grados <= 89.005f ? 0.8f : 1.0f;
}

float CJugadorSim::ErrorGolpe(float distancia)
{
    if (distancia <= 7.0f)
        return 0.1f;
    if (distancia >= 50.0f)
        return 4.0f;
    return 0.1f + (distancia - 7.0f) * (3.9f / 43.0f);
}

void CJugadorSim::FallarGolpe(C3DPoint& objetivo, float& elevacion, float distancia) const
{
    if (EsPortero())
        return;
    const float e = ErrorGolpe(distancia);
    const float k = 1.0f - static_cast<float>(m_nCualidad13) * 0.01f;
    const float lado = (-2.0f * k + 4.0f * k * FraccionGolpe()) * e;
    objetivo.x += lado;
    objetivo.y += lado;
    objetivo.z += ((1.0f - k) + 2.0f * k * FraccionGolpe()) * e * 0.2f;
    elevacion += (-k + 2.0f * k * FraccionGolpe()) * kGradoGolpe;
}

C3DPoint CJugadorSim::ObjetivoDisparoFuerte() const
{
    return PorteriaRival() + C3DPoint(0.0f, static_cast<float>(Random() % 7 - 3), 1.5f);
}

bool CJugadorSim::MarcarDisparoFuerte()
{
    if (m_fDistPorteriaRival < 20.0f && m_nCualidad13 >= 80 && Random() % 1000 < 100)
        m_bDisparoFuerte = 1;
    return m_bDisparoFuerte != 0;
}

int CJugadorSim::ClaseGolpeoConReceptor(const SSituacionGolpe& s)
{
    switch (s.estado) {
    case CSimulador::kJuego:
        if (AnimacionEnBloque164(s.registro))
            return 16;
        if (s.paraEl)
            return 15;
        if (s.balonAlto)
            return s.juntoArea ? 12 : 13;
        return 14;
    case CSimulador::kSaqueCorner: return 12;
    case CSimulador::kSaqueCentro: return 14;
    case CSimulador::kSaqueBanda: return 11;
    case CSimulador::kTiroLibre:
    case CSimulador::kSaquePuerta: return 13;
    default: return 17;
    }
}

int CJugadorSim::ClaseGolpeoSinReceptor(const SSituacionGolpe& s)
{
    switch (s.estado) {
    case CSimulador::kJuego:
        if (s.tipoDisparo)
            return 7;
        return s.balonAlto && s.balonEnSuelo ? 4 : 3;
    case CSimulador::kSaqueCorner:
    case CSimulador::kTiroLibre: return 3;
    case CSimulador::kSaqueBanda: return 4;
    case CSimulador::kSaquePuerta: return s.tipoRegistro == 18 ? 2 : 1;  // thrown from his hands
    case CSimulador::kPenalti: return 5;
    default: return 17;
    }
}

int CJugadorSim::ClaseSinReceptor(const SSituacionGolpe& s)
{
    const int clase = ClaseGolpeoSinReceptor(s);
    if (clase == 7)
        m_bTipoDisparo = 0;
    return clase;
}

int CJugadorSim::TipoRegistroFigura() const
{
    const CFiguraJugador* f = Figura();
    return f ? f->TipoActual() : -1;
}

CJugadorSim::SSituacionGolpe CJugadorSim::SituacionGolpe(bool balonAlto, bool paraEl) const
{
    SSituacionGolpe g;
    const CSimulador* s = Simulador();
    g.estado = s ? s->m_nEstado : CSimulador::kJuego;
    g.registro = RegistroAnimacion();
    g.tipoRegistro = TipoRegistroFigura();
    g.paraEl = paraEl;
    g.juntoArea = JuntoAlAreaPenalti(Posicion());
    g.balonAlto = balonAlto;
    g.tipoDisparo = m_bTipoDisparo != 0;
    g.balonEnSuelo = s && s->m_Balon.m_vPos.z == 0.0f;
    return g;
}

int CJugadorSim::ClaseSaque() const
{
    const CBalon& b = Simulador()->m_Balon;
    const SSituacionGolpe situacion = SituacionGolpe(false, b.m_pReceptorDesignado == this);
    return b.m_pReceptorDesignado ? ClaseGolpeoConReceptor(situacion) : ClaseGolpeoSinReceptor(situacion);
}

const CJugadorSim::SClaseGolpeo& CJugadorSim::ClaseGolpeo(int clase)
{
    // By class: elevation, its random part, the elevation nearer than 3 m, the curl, the sound.
    static constexpr SClaseGolpeo kClases[kNumClasesGolpeo] = {
        {0, 0, 0, kSinCurva, 0},                // 0: none
        {50, 0, 0, kSinCurva, 2},               // 1: the goal kick
        {70, 0, 0, kSinCurva, 1},               // 2: the goalkeeper's throw at a goal kick
        {65, 6, 0, kCurvaLejana15, 2},          // 3: into space, a corner or free kick to nobody
        {82, 0, 85, kSinCurva, 1},              // 4: along the ground, a throw-in to nobody
        {83, 0, 0, kSinCurva, 2},               // 5: the penalty
        {85, 0, 0, kCurvaLejana15, 2},          // 6
        {50, 11, 0, kCurvaLejana10, 2},         // 7: the shot by its style
        {0, 0, 0, kSinCurva, 0},                // 8
        {0, 0, 0, kSinCurva, 0},                // 9
        {0, 0, 0, kSinCurva, 0},                // 10
        {60, 0, 0, kSinCurva, 0},               // 11: the throw-in
        {70, 0, 0, kCurvaCorner, 2},            // 12: the corner, a lofted ball beside an area
        {60, 0, 0, kCurvaLado, 2},              // 13: a lofted pass, a free kick or goal kick
        {80, 0, 85, kSinCurva, 1},              // 14: the pass, the kick-off
        {80, 0, 0, kSinCurva, 1},               // 15: played on for himself
        {60, 0, 0, kSinCurva, 0},               // 16: from the goalkeeper's block
        {0, 0, 0, kSinCurva, 0},                // 17: any other keeps its elevation
    };
    return kClases[clase >= 0 && clase < kNumClasesGolpeo ? clase : kNumClasesGolpeo - 1];
}

CJugadorSim::SGolpeDeClase CJugadorSim::GolpeDeClase(int clase, const C3DPoint& desde, const C3DPoint& objetivo,
                                                     float elevacion)
{
    const SClaseGolpeo& c = ClaseGolpeo(clase);
    SGolpeDeClase g;
    g.sonido = c.sonido;
    const float distancia = desde.Distancia(objetivo);
    if (c.grados == 0) {
        g.elevacion = elevacion;
    } else {
        int grados = c.gradosCerca != 0 && distancia < 3.0f ? c.gradosCerca : c.grados;
        if (c.azar > 0)
            grados += Random() % c.azar;
        g.elevacion = static_cast<float>(grados) * kGradoGolpe;
    }
    // The side it curls to by the quarter of the pitch he strikes from.
    const float lado = (desde.x >= 0.0f ? 1.0f : -1.0f) * (desde.y >= 0.0f ? -1.0f : 1.0f);
    switch (c.curva) {
    case kCurvaCorner: g.curva = (1.0f + static_cast<float>(Random() % 32001) / 32000.0f) * 0.15f * lado; break;
    case kCurvaLado: g.curva = distancia * 0.001f * lado; break;
    case kCurvaLejana10: g.curva = 0.001f * distancia; break;
    case kCurvaLejana15: g.curva = 0.0015f * distancia; break;
    case kSinCurva: break;
    }
    return g;
}

void CJugadorSim::SonarGolpe(int sonido)
{
    CSimulador* s = Simulador();
    if (!s || sonido < 0)
        return;
    if (sonido > 0)
        s->PonerPuntoSaque(sonido, Posicion());
    s->m_bGolpeSonado = 1;
}

int CJugadorSim::EstiloInformeGolpe(int registro)
{
    if (AnimacionEnGrupo172(registro))
        return 5;
    if (AnimacionEnBloque164(registro))
        return 2;
    if (AnimacionEnGrupo185(registro))
        return 3;
    if (registro >= 181 && registro <= 184)
        return 6;
    return 1;
}

bool CJugadorSim::GolpeAMeta(int clase, const C3DPoint& objetivo) const
{
    return ClaseConInforme(clase) && std::fabs(objetivo.x) >= std::fabs(PorteriaRival().x);
}

void CJugadorSim::AjustarGolpeAMeta(int clase, C3DPoint& objetivo, float& elevacion) const
{
    if (!GolpeAMeta(clase, objetivo) || EstiloInformeGolpe(RegistroAnimacion()) == 1)
        return;
    elevacion = 84.0f * kGradoGolpe;
    if (AnimacionEnBloque164(RegistroAnimacion()))
        objetivo.z = -10.0f;
}

void CJugadorSim::InformarGolpe(int clase, const C3DPoint& objetivo)
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    if (GolpeAMeta(clase, objetivo))
        s->AnunciarDisparo(m_nEquipo + 1, static_cast<int>(m_Entrada.m_nId), EstiloInformeGolpe(RegistroAnimacion()));
    s->m_bGolpeInformado = 1;
}

void CJugadorSim::PasoTiro()
{
    CSimulador* s = Simulador();
    if (!s || s->m_Balon.m_pPoseedor != this) {
        m_nFrameTiro = 0;
        return;
    }
    if (m_nFrameTiro == 0) {
        m_nTipoAnimacion = kTipoTiro;
        m_nContactoTiro = FrameContactoTiro();
        // With a figure of his own he plays the shot record itself: its kick step strikes.
        if (IniciarGolpeoFigura(kTipoTiro, PorteriaRival())) {
            m_nFrameTiro = 1;
            return;
        }
    } else if (GolpePendienteFigura()) {
        ++m_nFrameTiro;
        return;
    }
    // He runs on with the ball as he shapes to shoot, and strikes it at the record's contact frame.
    if (++m_nFrameTiro < m_nContactoTiro) {
        Conducir(m_vDestino);
        return;
    }
    m_nFrameTiro = 0;
    if (m_nTipoAnimacion == kTipoTiro)
        m_nTipoAnimacion = 0;
    Tirar();
}

int CJugadorSim::ClaseCentro(float yBote, float yJugador)
{
    if (std::fabs(yBote) < 2.0f)
        return 2;
    if ((yBote < 0.0f) == (yJugador < 0.0f))
        return 1;
    return std::fabs(yBote) >= 26.0f ? 4 : 3;
}

bool CJugadorSim::TrasGolpeo()
{
    CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return false;
    CBalon& b = s->m_Balon;
    const uint32_t estado = s->m_nEstado;
    const C3DPoint bote = b.PuntoDeBote(0);
    b.m_pGolpeador = nullptr;
    // Only a team-mate receives: himself (a shot after he was passed to) or a rival named by an
    // older ball makes no pass.
    CJugadorSim* receptor = b.m_pReceptorDesignado;
    if (receptor && (receptor == this || receptor->m_pEquipo != m_pEquipo))
        receptor = nullptr;
    const bool lanzado = estado == CSimulador::kSaqueBanda;  // thrown, not kicked
    // Nobody is offside straight from a throw-in, a corner or a goal kick (the goalkeeper's kick
    // or throw from his hands is open to it); a penalty has no receiver.
    const bool sinFueraDeJuego = lanzado || estado == CSimulador::kSaqueCorner || estado == CSimulador::kPenalti ||
                                 (estado == CSimulador::kSaquePuerta && !s->m_bSaquePortero);
    m_pEquipo->m_bPaseEnCurso = receptor ? 1 : 0;
    if (receptor) {
        ++m_pEquipo->m_nPases;
        if (!sinFueraDeJuego && !s->IncidentePendiente())
            receptor->MarcarFueraDeJuego();
    }
    const bool ejecutor = s->m_pEjecutor == this && estado >= CSimulador::kSaqueCentro && estado <= CSimulador::kPenalti;
    const bool boteJunto = !EnCampoPropio(bote) && (EnAreaPenalti(bote, s->m_fMitadLargo, s->m_fMitadAncho) ||
                                                     JuntoAlAreaPenalti(bote));
    if (!lanzado && JuntoAlAreaPenalti(Posicion()) && !EnCampoPropio(Posicion()) && boteJunto &&
        DistanciaAproximada(bote) > 10.0f) {
        if (estado != CSimulador::kSaqueCorner) {
            s->InformarSuceso(kSucesoCentro, this, 0);
            s->AnotarPaseo("centro");
        }
        // The commentary hears of it, a corner's too, its kind by where it comes down.
        s->AnunciarReanudacion(m_nEquipo + 1, estado == CSimulador::kSaqueCorner ? 1 : 0, ClaseCentro(bote.y, m_fY));
    } else if (!ejecutor && !receptor) {
        if (DistanciaSuelo(Posicion(), PorteriaRival()) > 60.0f)
            s->InformarSuceso(kSucesoBalonLargo, this, 0);
        else
            ++m_pEquipo->m_nGolpesSinReceptor;
    }
    if (ejecutor) {
        if (estado == CSimulador::kTiroLibre)
            PonerAccion(28, 15);
        // The kick-off tapped to a team-mate (the one beside him when the kick names nobody): he
        // plays the pass back.
        if (estado == CSimulador::kSaqueCentro)
            m_pEquipo->MarcarSaqueInicial(receptor ? receptor : m_pEquipo->CompaneroSaqueCentro());
        // Play is on: the restart no longer has a taker. (A penalty keeps him: its goalkeeper
        // waits for the last frames of his kick, which this kick reaches after the ball has gone.)
        s->m_pUltimoEjecutor = this;
        if (estado != CSimulador::kPenalti)
            s->m_pEjecutor = nullptr;
    }
    if (estado != CSimulador::kPenalti) {
        if (estado == CSimulador::kSaqueCorner)
            s->m_nTicksTrasReanudar = 90;
        s->PonerEstado(CSimulador::kJuego);
        s->m_vGolpePlaneado.valido = 0;
    }
    b.m_bGolpeLejano = std::fabs(m_fX + m_fPorteriaPropiaX) > 30.0f ? 1 : 0;
    return b.m_bGolpeLejano != 0;
}

void CJugadorSim::JugadaVisible(int& tipo, int& frame) const
{
    tipo = 0;
    frame = -1;
    if (m_nRegistroEntradaFigura >= 0) {
        // His figure plays the tackle record: the drawn figure shows it.
        return;
    } else if (m_nTipoEntrada != 0) {
        tipo = m_nTipoEntrada;
        frame = m_nFrameEntrada;
    } else if (m_nRegistroGolpeFigura >= 0 || m_nGolpeFigura != 0) {
        // His figure plays the strike record: the drawn figure shows it.
        return;
    } else if (m_nFrameTiro > 0) {
        tipo = kTipoTiro;
        frame = m_nFrameTiro;
    } else if (m_nFramePase > 0) {
        tipo = kTipoPase;
        frame = m_nFramePase;
    } else if (m_nFramesGesto > 0) {
        tipo = m_nTipoAnimacion;
        frame = std::max(0, FramesGesto(m_nTipoAnimacion) - m_nFramesGesto);
    } else if (m_nTipoAnimacion == kTipoCaida || m_nTipoAnimacion == kTipoEnSuelo || m_nTipoAnimacion == 55) {
        tipo = m_nTipoAnimacion;
    }
}
