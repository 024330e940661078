// The player's action: what he is trying to do for a number of ticks, the action that takes over
// when it runs out, and the handlers that move him while it runs (the goalkeeper guarding, coming
// out and going for the ball; the outfield players pressing, supporting and getting back onside).
// The ball play of the holder stays with the player's own decision.
#include <algorithm>
#include <cmath>

#include "platform/lienzo/aleatorio.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

constexpr float kTrote = 0.14f;
constexpr float kCarrera = 0.203588f;
constexpr float kCarreraViva = 0.254485f;
constexpr float kCarreraRapida = 0.305382f;
constexpr float kSprint = 0.356279f;
constexpr float kVelocidadMinimaRampa = 0.06f;
constexpr float kInteriorParada = 0.5f;  // the inner stretch of a run that ends at a stop, m
// The goalkeeper going for a ball in flight (action 5) is spoken of on the tenth run of the
// action: its tick count before that run.
constexpr int kTickComentarioPortero = 9;
// A rival holding the ball is closed down by this many of the side, the nearest to the ball: the
// first goes at him and the second comes in as the holder turns away or beats the first.
constexpr int kPresionanAlPoseedor = 2;
// From this near the holder a presser stops heading him off and goes for the ball.
constexpr float kCercaDelPoseedor = 6.0f;
// A presser slides in with the ball within this of him.
constexpr float kCercaParaEntrar = 3.5f;
// The goalkeeper with the ball at his feet: how far off his way he first turns to run it out (30
// degrees) or to pass it (15 degrees), and the point ahead of him his pass looks for a team-mate at.
constexpr float kFrenteSalidaPortero = 0.5235988f;
constexpr float kBandaSalidaPortero = 3.0f;   // the goalkeeper's run out ends this near the touchline
constexpr float kFrentePasePortero = 0.2617994f;
constexpr float kDelantePasePortero = 20.0f;

// The ball's holder, when he has it at his feet or in his hands.
CJugadorSim* PoseedorAcciones(const CSimulador& s)
{
    return s.m_Balon.m_pPoseedor;
}

// The rival of side `equipo` with the ball at his feet (not a goalkeeper holding it), or none.
const CJugadorSim* RivalConElBalonAlPie(const CSimulador& s, int equipo)
{
    const CBalon& b = s.m_Balon;
    const CJugadorSim* p = b.m_pPoseedor;
    return p && p->m_nEquipo != equipo && !b.m_bEnManos ? p : nullptr;
}

}  // namespace

void CJugadorSim::ComentarioApoyo(const CJugadorSim* poseedor)
{
    // A holder far from the goal he attacks: hemmed in with this man near the ball, or left all the
    // room with this man far from it.
    if (!VozEnComentario())
        return;
    const bool lejosDeMeta = poseedor && poseedor->m_fDistPorteriaRival > 50.0f;
    if (AleatorioEntre(0, 999) <= 7 && lejosDeMeta && poseedor->m_fDistCercanoRival < 5.0f && m_fDistBalon < 30.0f)
        InformarComentario(22);
    else if (Random() % 1000 <= 7 && lejosDeMeta && poseedor->m_fDistCercanoRival > 10.0f && m_fDistBalon > 40.0f)
        InformarComentario(21);
}

float CJugadorSim::RampaApoyo(int demarcacion)
{
    if (demarcacion == 2 || demarcacion == 3)
        return 25.0f;
    if (demarcacion >= 4 && demarcacion <= 6)
        return 30.0f;
    if (demarcacion == 7 || demarcacion == 8)
        return 15.0f;
    return 6.0f;
}

float CJugadorSim::AlcanceBusqueda(int ticks)
{
    if (ticks <= 5)
        return 0.5f;
    if (ticks >= 60)
        return 7.0f;
    return 0.5f + 6.5f * static_cast<float>(ticks - 5) / 55.0f;
}

bool CJugadorSim::PorteroAlBalonFigura() const
{
    return EsPortero() && MarchaPorFigura() &&
           (m_nAccion == 5 || m_nAccion == 6 || m_nAccion == 7 || m_nAccion == 10 || m_nAccion == 11);
}

float CJugadorSim::RapidezPorteroAlBalon() const
{
    return std::max(kCarrera, m_fVelocidadMax);
}

C3DPoint CJugadorSim::PuntoDeEncuentroPortero() const
{
    return PuntoDeEncuentro(RapidezPorteroAlBalon() * kRapidezFiguraPortero, kArranquePortero);
}

void CJugadorSim::IrAlBalonPortero()
{
    // Where he can meet it soonest: his figure's run, from a jog up to his top speed.
    if (MarchaPorFigura()) {
        const float v = RapidezPorteroAlBalon();
        IrAPunto(PuntoDeEncuentroPortero(), 1, v, v, 6.0f);
    } else {
        IrAPunto(PuntoDeEncuentro(kCarrera), 1, kCarrera, kCarrera, 6.0f);
    }
}

float CJugadorSim::VelocidadAproximacion(float distancia, float minima, float maxima, float rampa)
{
    // The lower speed is held within the inner stretch: half a metre when it is a stop, else a
    // seventh of the slowing distance; from there a straight ramp up to the higher speed at the
    // slowing distance, never under 0.06 once outside the inner stretch and never outside the two.
    const float bajo = std::min(minima, maxima);
    const float interior = bajo == 0.0f ? kInteriorParada : rampa / 7.0f;
    float v = maxima;
    if (distancia <= interior)
        v = bajo;
    else if (distancia <= rampa)
        v = bajo + (maxima - bajo) * (distancia - interior) / (rampa - interior);
    if (distancia > interior && v < kVelocidadMinimaRampa)
        v = kVelocidadMinimaRampa;
    return std::clamp(v, bajo, maxima);
}

C3DPoint CJugadorSim::PuntoSeguido(bool siguiendo, const C3DPoint& seguido, const C3DPoint& nuevo, float umbral)
{
    if (!siguiendo || DistanciaSuelo(nuevo, seguido) > umbral)
        return C3DPoint(nuevo.x, nuevo.y, 0.0f);
    return seguido;
}

bool CJugadorSim::SigueSuPunto(const C3DPoint& p) const
{
    // In either penalty area, or sent into one, he follows every shift: a point left behind there
    // leaves a rival free in front of his goal, or him short of a cross in front of the rivals'.
    // So he does with the ball near him (his place is then part of the play: a stale point beside
    // a loose ball gives the rival a free run), and once the point he set out for lies beyond the
    // rivals' offside line.
    if (m_bPuntoSeguido == 0 || EnAreaPropiaORival(p) || EnAreaPropiaORival(Posicion()) ||
        m_fDistBalon < kBalonCercaPuntoSeguido)
        return false;
    const CSimulador* s = Simulador();
    return !s || EnSentidoAtaque(m_vPuntoSeguido.x - s->m_aEquipos[1 - (m_nEquipo & 1)].m_fLineaFueraJuego) <= 0.0f;
}

void CJugadorSim::IrAPuntoSeguido(const C3DPoint& p, int modo, float cerca, float lejos, float rampa, float umbral)
{
    const bool siguiendo = SigueSuPunto(p);
    const C3DPoint meta = PuntoSeguido(siguiendo, m_vPuntoSeguido, p, umbral);
    // Running on to the point he keeps he goes no faster than a lively run: the sprint is for the
    // play near the ball.
    IrAPunto(meta, modo, cerca, siguiendo ? std::min(lejos, kCarreraViva) : lejos, rampa);
    m_vPuntoSeguido = meta;
    m_bPuntoSeguido = 1;
}

void CJugadorSim::IrAPunto(const C3DPoint& p, int modo, float cerca, float lejos, float rampa)
{
    (void)modo;
    m_bPuntoSeguido = 0;
    CSimulador* s = Simulador();
    const bool abierto = s && s->m_nEstado == CSimulador::kJuego;
    if (abierto && EsPortero() && m_bSinDesplazamiento) {
        // Locked: set on the point as asked, not kept to the pitch, facing the line from his goal
        // to the ball (his figure in its shuffle, which does not carry him: m_bFijadoFigura).
        const C3DPoint g = PropiaPorteria();
        const C3DPoint b = s->m_Balon.m_vPos;
        m_fRecorrido += DistanciaSuelo(p, Posicion());
        m_fX = p.x;
        m_fY = p.y;
        if (DistanciaSuelo(b, g) > 0.01f)
            m_fRumbo = AnguloDesdeVector(b.x - g.x, b.y - g.y);
        m_fVelocidadDeseada = 0.0f;
        ElegirMarcha(0.0f);
        GastarEnergia();
        m_bFijadoFigura = MarchaPorFigura() ? 1 : 0;
        return;
    }
    // Made whole at once: the steps read its x and y as one, which two stores apart would hold up.
    const C3DPoint meta(abierto ? std::clamp(p.x, -s->m_fMitadLargo, s->m_fMitadLargo) : p.x,
                        abierto ? std::clamp(p.y, -s->m_fMitadAncho, s->m_fMitadAncho) : p.y, 0.0f);
    const float v = cerca == lejos ? cerca : VelocidadAproximacion(DistanciaSuelo(meta, Posicion()), cerca, lejos, rampa);
    m_fVelocidadDeseada = std::min(v, m_fVelocidadMax);
    AvanzarHacia(meta, modo != 0);
}

bool CJugadorSim::FrenteAlGolpeoRival()
{
    const CSimulador* s = Simulador();
    const CJugadorSim* d = s ? s->m_Balon.m_pUltimoJugador : nullptr;
    if (!d || d->m_nEquipo == m_nEquipo || Posicion().Distancia(PropiaPorteria()) >= kCercaGolpeoPortero)
        return false;
    const CFiguraJugador* fd = d->Figura();
    const int tipo = fd ? fd->TipoActual() : d->m_nTipoAnimacion;
    if (tipo != 10 && !EsTipoGolpeo(tipo))
        return false;
    // He squares up to the man striking at his goal, unless his own record is a turn or one that
    // may not be broken off.
    CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    const CAnimacionSim* a = f && f->m_pAnimaciones ? f->m_pAnimaciones->ObtenerAnimacion(f->RegistroActual()) : nullptr;
    const ColaInfo* ultima = f ? f->m_Esq.EditLast() : nullptr;
    if (!f || (!f->GiroEnCurso() && a && a->m_Cola.bInterrumpible && (!ultima || ultima->bInterrumpible)))
        m_fRumbo = AnguloDesdeVector(d->m_fX - m_fX, d->m_fY - m_fY);
    // While the ball is still his to strike he holds his ground.
    return s->m_Balon.m_pUltimoToque == d;
}

void CJugadorSim::AvanzarHacia(const C3DPoint& t, bool mirarBalon)
{
    if (m_bMovido)
        return;
    m_bMovido = 1;
    if (MarchaRetenida())
        return;
    CSimulador* s = Simulador();
    bool mirar = mirarBalon;
    if (EsPortero()) {
        mirar = EnAreaPropia(Posicion());
        if (mirar && FrenteAlGolpeoRival())
            return;
        if (DistanciaSuelo(PropiaPorteria(), Posicion()) < kCercaPorteriaPortero)
            m_fVelocidadDeseada = std::min(m_fVelocidadDeseada, kUmbralCarrera);
    }
    if (DistanciaSuelo(t, Posicion()) > 0.0f)
        m_fRumboCuerpo = AnguloDesdeVector(t.x - m_fX, t.y - m_fY);
    const float v = m_fVelocidadDeseada;
    CorrerHacia(t, v);
    m_fVelocidadDeseada = v;
    const bool haciaBalon = mirar && s && s->m_nEstado == CSimulador::kJuego && s->m_Balon.m_pPoseedor != this &&
                            v <= kUmbralCarrera;
    if (MarchaPorFigura()) {
        m_bMirarFigura = haciaBalon ? 1 : 0;
        // Whatever his speed, a goalkeeper in his area sets himself for a ball struck at his goal.
        m_bAreaFigura = EsPortero() && mirar && s && s->m_nEstado == CSimulador::kJuego && s->m_Balon.m_pPoseedor != this;
    } else if (haciaBalon) {
        const C3DPoint b = s->m_Balon.m_vPos;
        if (DistanciaSuelo(b, Posicion()) > 0.01f)
            m_fRumbo = AnguloDesdeVector(b.x - m_fX, b.y - m_fY);
    }
    m_vObjetivo = C3DPoint(t.x, t.y, 0.0f);
}

bool CJugadorSim::MarchaRetenida() const
{
    if (!PuedeActuar())
        return true;
    CFiguraJugador* f = Figura();
    if (!f)
        return false;
    if (const ColaInfo* ultima = f->m_Esq.EditLast(); ultima && !ultima->bInterrumpible)
        return true;
    return f->TipoActual() == 14;
}

bool CJugadorSim::GiroRetenido() const
{
    if (MarchaRetenida())
        return true;
    CFiguraJugador* f = Figura();
    if (!f || f->TipoActual() != 12)
        return false;
    // A standing tackle's record turns him only with the ball in its hold, low.
    const CSimulador* s = Simulador();
    return !(s && f->EnVentanaContacto() && s->m_Balon.m_vPos.z <= kAlturaGiroRecepcion);
}

bool CJugadorSim::MantieneCarreraAlGirar(const C3DPoint& g) const
{
    const float haciaG = AnguloDesdeVector(g.x - m_fX, g.y - m_fY);
    const float haciaAntes = AnguloDesdeVector(m_vObjetivo.x - m_fX, m_vObjetivo.y - m_fY);
    if (std::fabs(NormalizarAnguloJugador(haciaG - haciaAntes)) <= kGiroMantenido)
        return true;
    // With the ball in his contact frames a computer player keeps his run through any turn.
    CFiguraJugador* f = Figura();
    return f && f->EnVentanaContacto() && !BajoControlUsuario();
}

void CJugadorSim::GirarHaciaAngulo(float a)
{
    if (m_bMovido)
        return;
    m_bMovido = 1;
    if (GiroRetenido())
        return;
    const C3DPoint g(m_fX + 2.0f * std::cos(a), m_fY + 2.0f * std::sin(a), 0.0f);
    const bool mantener = MantieneCarreraAlGirar(g);
    m_vObjetivo = g;
    ElegirMarcha(m_fVelocidadDeseada);
    GastarEnergia();
    if (MarchaPorFigura()) {
        // His figure's body turns that way from its own heading, on the spot or running on at his
        // gait (MoverFigura).
        PedirMarchaFigura(g, false);
        m_bGiroFigura = 1;
        m_bMantenerGiroFigura = mantener ? 1 : 0;
        m_fRumboGiroFigura = NormalizarAnguloJugador(a);
        return;
    }
    const float giro = NormalizarAnguloJugador(a - m_fRumbo);
    m_fRumbo = std::fabs(giro) <= kGiroExacto ? NormalizarAnguloJugador(a) : NormalizarAnguloJugador(m_fRumbo + giro / 6.0f);
    if (m_fVelocidad > 0.0f) {
        m_fX += std::cos(m_fRumbo) * m_fVelocidad;
        m_fY += std::sin(m_fRumbo) * m_fVelocidad;
        m_fRecorrido += m_fVelocidad;
    }
}

C3DPoint CJugadorSim::PuntoGuardiaPortero(bool trasReanudar) const
{
    const CSimulador* s = Simulador();
    const C3DPoint g = PropiaPorteria();
    const C3DPoint b = s ? s->m_Balon.m_vPos : C3DPoint();
    C3DPoint t(b.x * 0.2f + g.x * 0.8f, b.y * 0.2f + g.y * 0.8f, 0.0f);
    const float d = DistanciaSuelo(t, g);
    if (d < 4.0f && !trasReanudar) {
        C3DPoint v(t.x - g.x, t.y - g.y, 0.0f);
        if (d < 0.001f)
            v = C3DPoint(g.x > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);  // straight out of the goal
        v.Normaliza();
        t = C3DPoint(g.x + v.x * 4.0f, g.y + v.y * 4.0f, 0.0f);
    }
    return t;
}

C3DPoint CJugadorSim::PuntoSalidaPortero(const C3DPoint& balon) const
{
    const CSimulador* s = Simulador();
    const C3DPoint g = PropiaPorteria();
    C3DPoint v(balon.x - g.x, balon.y - g.y, 0.0f);
    const float largo = v.ModuloXY();
    const float d = std::min(8.0f, largo / 2.0f) + 1.5f;
    if (largo > 0.001f)
        v = v * (1.0f / largo);
    else
        v = C3DPoint(g.x > 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);
    C3DPoint t(g.x + v.x * d, g.y + v.y * d, 0.0f);
    if (s) {
        t.x = std::clamp(t.x, -s->m_fMitadLargo + 0.5f, s->m_fMitadLargo - 0.5f);
        t.y = std::clamp(t.y, -s->m_fMitadAncho + 0.5f, s->m_fMitadAncho - 0.5f);
    }
    return t;
}

C3DPoint CJugadorSim::PuntoPresion(const C3DPoint& extrapolada, const C3DPoint& porteriaQueAtaca, float d)
{
    float w;
    if (d < 5.0f)
        w = 1.0f;
    else if (d > 30.0f)
        w = 0.1f;
    else
        w = 1.0f - 0.9f * (d - 5.0f) / 25.0f;
    return C3DPoint(extrapolada.x * w + porteriaQueAtaca.x * (1.0f - w),
                    extrapolada.y * w + porteriaQueAtaca.y * (1.0f - w), 0.0f);
}

bool CJugadorSim::PaseSaqueInicial()
{
    // The kick-off pass: back to the team-mate nearest a point between him and his own goal.
    CSimulador* s = Simulador();
    CJugadorSim* r = s ? CompaneroMasCercano(PropiaPorteria() * 0.3f + Posicion() * 0.7f) : nullptr;
    m_bSaqueInicial = 0;
    if (!r)
        return false;
    m_pReceptor = r;
    m_pDestinatario = r;
    C3DPoint punto;
    CalcularPuntoPase(*r, punto);
    s->m_vGolpePlaneado.valido = 0;
    punto.z = 0.0f;
    JugarBalonAPunto(punto);
    return true;
}

bool CJugadorSim::EnFueraDeJuego() const
{
    const CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return false;
    const float linea = s->m_aEquipos[1 - (m_nEquipo & 1)].m_fLineaFueraJuego;
    return EnSentidoAtaque(m_fX - linea) > 0.0f;
}

bool CJugadorSim::MarcarFueraDeJuego()
{
    CSimulador* s = Simulador();
    if (!s || s->BalonFuera() || s->m_Balon.m_pReceptorDesignado != this || !EnFueraDeJuego())
        return false;
    s->m_pImplicado = this;
    s->m_Balon.m_vPuntoSaque = C3DPoint(m_fX, m_fY, 0.0f);
    s->m_bPuntoFaltaEscrito = 1;  // the whistle keeps his place as the spot
    s->m_nRetrasoFueraJuego = 30;
    return true;
}

bool CJugadorSim::AmenazaRival() const
{
    const CSimulador* s = Simulador();
    if (!s)
        return false;
    const C3DPoint g = PorteriaRival();
    const C3DPoint p = Posicion();
    if (DistanciaSuelo(p, g) < 5.0f)
        return true;
    // In the penalty area of that goal with the ball at his feet, not in the middle of a strike.
    const bool enArea = EnAreaPenalti(p, s->m_fMitadLargo, s->m_fMitadAncho) && (p.x >= 0.0f) == (g.x >= 0.0f);
    if (!enArea || s->m_Balon.m_pPoseedor != this || m_nTipoAnimacion == 13 || m_nTipoAnimacion == 15)
        return false;
    // Two defenders in his shooting cone are enough; the scan ends at the first defender outside it
    // more than 12 m away.
    const CEquipoSim& defensa = s->m_aEquipos[1 - (m_nEquipo & 1)];
    const float haciaPorteria = AnguloDesdeVector(g.x - p.x, g.y - p.y);
    int enCono = 0;
    for (int i = 0; i < defensa.m_nNumJugadores && enCono < 2; ++i) {
        const CJugadorSim& d = defensa.m_aJugadores[i];
        if (d.m_bFueraPartido)
            continue;
        const float haciaEl = AnguloDesdeVector(d.m_fX - p.x, d.m_fY - p.y);
        if (DiferenciaAngular(haciaEl, haciaPorteria) < 0.69813174f)
            ++enCono;
        else if (DistanciaSuelo(d.Posicion(), p) > 12.0f)
            break;
    }
    return enCono < 2;
}

bool CJugadorSim::AmenazaEnArea() const
{
    const CSimulador* s = Simulador();
    if (!s || !EnAreaPropia(Posicion()))
        return false;
    const CBalon& b = s->m_Balon;
    if (b.m_pReceptorDesignado == this)
        return false;
    if (b.m_nUltimoEquipo == m_nEquipo)
        return false;
    const bool moviendose = b.m_vVel.x != 0.0f || b.m_vVel.y != 0.0f || b.m_vVel.z != 0.0f;
    return moviendose || EnAreaPropia(b.m_vPos);
}

int CJugadorSim::PonerAccion(int accion, int duracion)
{
    // A chase is of the ball as it was kicked when he was sent (the same chase carried on keeps it).
    if (accion == 28 && m_nAccion != 28)
        if (const CSimulador* sim = Simulador())
            m_nLanzamientoPerseguido = sim->m_Balon.m_nLanzamientos;
    if (accion == 28)
        m_bPersecucionRasa = 0;
    m_nAccion = accion;
    m_bMarcaHecha = 0;
    int efectiva = accion;
    const CSimulador* s = Simulador();
    if (s && m_pEquipo) {
        const CJugadorSim* poseedor = PoseedorAcciones(*s);
        const bool toquePropioONadie = !UltimoToqueRival();
        const CJugadorSim& portero = m_pEquipo->m_aJugadores[0];
        if (!EsPortero() && !poseedor && toquePropioONadie)
            efectiva = accion;
        else if (&portero != this && portero.m_nTipoAnimacion == 19)
            efectiva = accion;
        else if (EsPortero())
            efectiva = poseedor == this ? accion : 1;
        else if (poseedor)
            efectiva = UltimoToqueRival() ? 24 : 43;
    }
    m_nAccionEfectiva = efectiva;
    m_nDuracionAccion = duracion;
    m_nTicksAccion = 0;
    m_nEstadoAccion = 0;
    if (accion != 3)
        m_bSinDesplazamiento = 0;
    return accion;
}

void CJugadorSim::AccionInicial()
{
    if (EsPortero())
        PonerAccion(1, 15);
    else
        PonerAccion(UltimoToqueRival() ? 24 : 43, 15);
    m_bVolverPorteria = 0;
}

void CJugadorSim::TomarPosesion()
{
    if (m_bTomaEnRecepcion)
        return;
    CSimulador* s = Simulador();
    if (s) {
        for (int lado = 0; lado < 2; ++lado) {
            CEquipoSim& e = s->m_aEquipos[lado];
            for (int i = 0; i < e.m_nNumJugadores; ++i)
                e.m_aJugadores[i].ExpirarAccion();
        }
    }
    // The kick-off pass is only for the first touch after the tap.
    if (s && !m_bSaqueInicial)
        for (CEquipoSim& e : s->m_aEquipos)
            e.MarcarSaqueInicial(nullptr);
    int accion = 29;
    // A fresh plan and count with each ball won (a ball won from the opponents is set to plan 2 by
    // the one who takes it).
    m_nJugadaPrevista = 0;
    m_nTicksBalon = 0;
    m_bAtaqueComentado = 0;
    m_pReceptor = nullptr;
    if (EsPortero()) {
        const int k = m_nTipoAnimacion;
        accion = k == 16 || k == 52 || k == 55 || k == 56 ? 14 : 13;
    }
    PonerAccion(accion, 15);
    // A ball the rivals played taken: now and then the commentary names the man it was meant for
    // (the pass cut out). The draw comes first, whoever that man is.
    if (s && UltimoToqueRival() && Random() % 1000 < 8) {
        const CJugadorSim* r = s->m_Balon.m_pReceptorDesignado;
        if (r && r != this && r->VozEnComentario())
            r->InformarComentario(19);
    }
    // Taken in open play, the ball is played to nobody now. Left named, the man it had been meant
    // for (when a rival or another team-mate took it first) was sent after it again on every tick
    // and stood where he was while the holder ran on, and a later kick of this one's that names
    // nobody (a shot, a clearance) counted as a pass to him.
    if (s && s->m_nEstado == CSimulador::kJuego)
        s->m_Balon.m_pReceptorDesignado = nullptr;
}

bool CJugadorSim::CercaDeBandaSalidaPortero() const
{
    const CSimulador* s = Simulador();
    const float mitadAncho = s ? s->m_fMitadAncho : 34.0f;
    return std::fabs(m_fY) > mitadAncho - kBandaSalidaPortero;
}

bool CJugadorSim::GirarConElBalon(const C3DPoint& p, float angulo, int modo)
{
    if (DiferenciaAngular(m_fRumbo, AnguloDesdeVector(p.x - m_fX, p.y - m_fY)) < angulo)
        return false;
    IrAPunto(p, modo, kCarrera, kCarrera, 6.0f);
    return true;
}

int CJugadorSim::AccionBalonAlPiePortero(bool humano, int botones, bool amenaza, bool gestionHumana, bool receptor,
                                         bool enArea, float rival)
{
    if (humano) {
        if ((botones & kBotonRecoger) && amenaza)
            return 21;
        if (botones & kBotonSacarCorriendo)
            return 22;
        if (botones & kBotonPasarFuera)
            return 23;
        return 13;
    }
    if (!gestionHumana && !receptor && enArea && rival < kRivalRecogerPortero)
        return 21;
    return enArea ? 23 : 22;
}

void CJugadorSim::BalonAlPiePortero(bool contacto)
{
    if (!contacto) {
        PonerAccion(5, 15);
        return;
    }
    const bool humano = BajoControlUsuario();
    const int botones = (BotonControl(6) ? kBotonRecoger : 0) | (BotonControl(5) ? kBotonSacarCorriendo : 0) |
                        (BotonControl(4) ? kBotonPasarFuera : 0);
    // (The ball's receiver is cleared as he takes it: the mark his action left says whether it was
    // played to him.)
    const int accion = AccionBalonAlPiePortero(humano, botones, humano && AmenazaEnArea(), EquipoGestionadoPorHumano(),
                                               m_bReceptorBalon != 0, EnAreaPropia(Posicion()), m_fDistCercanoRival);
    if (accion != 13)
        PonerAccion(accion, accion == 22 && !humano ? 150 : 15);
    m_nEstadoAccion = 0;
}

void CJugadorSim::PerderPosesion()
{
    m_bRecepcionSinSujetar = 0;
    if (m_nTipoAnimacion == 55)
        m_nTipoAnimacion = 0;
    // A pass or shot not yet struck is lost with the ball.
    if (m_nFramePase > 0) {
        m_nFramePase = 0;
        if (m_nTipoAnimacion == kTipoPase)
            m_nTipoAnimacion = 0;
    }
    if (m_nFrameTiro > 0) {
        m_nFrameTiro = 0;
        if (m_nTipoAnimacion == kTipoTiro)
            m_nTipoAnimacion = 0;
    }
    PonerAccion(EsPortero() ? 1 : 0, 15);
}

bool CJugadorSim::DeEspaldasAlBalon()
{
    CSimulador* s = Simulador();
    if (!s)
        return false;
    CBalon& b = s->m_Balon;
    if (b.AlturaMaxima() < 2.0f || m_fDistBalon < 20.0f)
        return false;
    // Where this arc comes down (a look ahead only: the ball is not changed by it).
    const C3DPoint propia = PropiaPorteria();
    return DistanciaSuelo(b.PuntoDeBote(0), propia) < DistanciaSuelo(Posicion(), propia);
}

bool CJugadorSim::PresionaAlPoseedor() const
{
    if (EsPortero() || m_bFueraPartido || !m_pEquipo || ControladoPorHumano())
        return false;
    int delante = 0;
    for (int i = 1; i < m_pEquipo->m_nNumJugadores; ++i) {
        const CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (&j == this || j.m_bFueraPartido || j.ControladoPorHumano())
            continue;
        // (Level with him, the earlier of the side.)
        if ((j.m_fDistBalon < m_fDistBalon || (j.m_fDistBalon == m_fDistBalon && j.m_nIndice < m_nIndice)) &&
            ++delante >= kPresionanAlPoseedor)
            return false;
    }
    return true;
}

C3DPoint CJugadorSim::PuntoDelantePoseedor(const CJugadorSim& p)
{
    // 2 m on from him towards the goal he attacks, the sideways offset 0.5 m shorter (none straight at it).
    const C3DPoint g = p.PorteriaRival();
    const float a = AnguloDesdeVector(g.x - p.m_fX, g.y - p.m_fY);
    float sa = std::sin(a);
    if (std::fabs(sa) < 1e-6f)
        sa = 0.0f;
    const float lado = sa > 0.0f ? 0.5f : (sa < 0.0f ? -0.5f : 0.0f);
    return C3DPoint(p.m_fX + 2.0f * std::cos(a), p.m_fY + 2.0f * sa - lado, p.m_fZ);
}

C3DPoint CJugadorSim::VelocidadHaciaSuDestino(const CJugadorSim& p)
{
    // His pace along the way to where he is going (along his heading when he is there).
    float rumbo = p.m_fRumbo;
    const C3DPoint hacia(p.m_vDestino.x - p.m_fX, p.m_vDestino.y - p.m_fY, 0.0f);
    if (hacia.ModuloXY() > 1e-4f)
        rumbo = AnguloDesdeVector(hacia.x, hacia.y);
    const float v = std::max(0.0f, p.m_fVelocidad);
    return C3DPoint(std::cos(rumbo) * v, std::sin(rumbo) * v, 0.0f);
}

void CJugadorSim::EncimarPoseedor()
{
    const CSimulador* s = Simulador();
    const CJugadorSim* p = s ? RivalConElBalonAlPie(*s, m_nEquipo) : nullptr;
    if (!p)
        return;
    const CBalon& b = s->m_Balon;
    if (b.m_vPos.Distancia(Posicion()) < kCercaParaEntrar)
        EntradaLateral();
    SalirAlPaso(PuntoDelantePoseedor(*p), VelocidadHaciaSuDestino(*p));
}

void CJugadorSim::PresionarPoseedor()
{
    const CSimulador* s = Simulador();
    const CJugadorSim* p = s ? RivalConElBalonAlPie(*s, m_nEquipo) : nullptr;
    if (!p)
        return;
    const CBalon& b = s->m_Balon;
    if (DistanciaSuelo(p->Posicion(), Posicion()) >= kCercaDelPoseedor) {
        EncimarPoseedor();
        return;
    }
    // Close to him he does not wait for the holder to come on to him: he goes in wherever on the
    // pitch, as a player closing a man down does.
    if (b.m_vPos.Distancia(Posicion()) < kCercaParaEntrar)
        EntradaLateral();
    IrAPunto(b.m_vPos, 0, kSprint, kSprint, 0.0f);
}

C3DPoint CJugadorSim::PuntoAlPaso(const C3DPoint& meta, const C3DPoint& velocidad) const
{
    C3DPoint encuentro = meta;
    TiempoInterceptacion(encuentro, velocidad);
    return encuentro;
}

void CJugadorSim::SalirAlPaso(const C3DPoint& meta, const C3DPoint& velocidad)
{
    IrAPunto(PuntoAlPaso(meta, velocidad), 0, kCarreraViva, kCarreraRapida, 0.0f);
}

void CJugadorSim::EjecutarAccion()
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    const uint32_t estado = s->m_nEstado;
    if (estado != CSimulador::kJuego && estado != CSimulador::kSecPuerta && estado != CSimulador::kSaquePuerta) {
        m_bSinDesplazamiento = 0;
        return;
    }
    CBalon& b = s->m_Balon;
    CJugadorSim* poseedor = PoseedorAcciones(*s);
    const C3DPoint bp = b.m_vPos;
    const C3DPoint propia = PropiaPorteria();
    switch (m_nAccion) {
    case 0:
        // Just off the ball (passed, shot or lost): an outfield player plays on at once, closing
        // down for a ball the rivals touched last, else supporting. Left in action 0, which sets no
        // run, he stood wherever he was for as long as the ball stayed loose.
        if (!EsPortero() && poseedor != this)
            PonerAccion(UltimoToqueRival() ? 24 : 43, 15);
        break;
    case 1: {
        // The goalkeeper chooses.
        m_bReceptorBalon = b.m_pReceptorDesignado == this ? 1 : 0;
        if (m_bEsperaSaque)
            PonerAccion(12, 60);
        else if (m_bReceptorBalon)
            PonerAccion(11, 15);
        else if (poseedor && poseedor->m_nEquipo != m_nEquipo && poseedor->AmenazaRival())
            PonerAccion(6, 15);
        else if (!poseedor && AmenazaEnArea() &&
                 EnAreaPropia(MarchaPorFigura() ? PuntoDeEncuentroPortero() : PuntoDeEncuentro(kCarrera)))
            PonerAccion(5, 15);
        else
            PonerAccion(3, 15);
        // Moving as his figure he goes on with the action chosen in the same tick: a tick with no
        // run asked of it stops his figure, and it takes several to get going again.
        if (MarchaPorFigura() && m_nAccion != 1)
            EjecutarAccion();
        break;
    }
    case 2:
    case 3: {
        if (poseedor == this)
            break;
        const C3DPoint t = PuntoGuardiaPortero(s->m_nTicksTrasReanudar > 0);
        m_bSinDesplazamiento = DistanciaSuelo(t, Posicion()) <= 1.5f ? 1 : 0;
        IrAPunto(t, 1, kCarrera, kCarrera, 6.0f);
        // The commentary: the rivals' ball (at a man's feet or loose) within 30 m of his goal.
        if (VozEnComentario() && UltimoToqueRival() && AleatorioEntre(0, 999) < 8 &&
            DistanciaSuelo(poseedor ? poseedor->Posicion() : bp, propia) < 30.0f)
            InformarComentario(16);
        m_nModoMovimiento = DistanciaSuelo(bp, Posicion()) >= 30.0f ? 5 : (AmenazaEnArea() ? 16 : 15);
        m_nEstadoAccion = 1;
        break;
    }
    case 4:
    case 20:
        IrAPunto(propia, 0, kCarrera, kCarrera, 6.0f);
        m_nModoMovimiento = AmenazaEnArea() ? 16 : 15;
        break;
    case 11:
        // The ball played to him: once it is his (taken at his feet in the contact step, which
        // already told him so), his with the ball at his feet.
        if (poseedor == this) {
            TomarPosesion();
            break;
        }
        [[fallthrough]];
    case 5:
    case 10:
        // For the ball in flight. (Each of these actions starts with his position lock released,
        // PonerAccion, so that he runs for it rather than being set on his point.)
        BuscarBalon();
        // A loose ball near his goal he handles where it threatens his area, else plays with his
        // foot.
        m_nModoMovimiento = m_nAccion == 11 ? 12 : m_nAccion == 10 || AmenazaEnArea() ? 16 : 15;
        // The loose ball's chase lets go of his point; the others leave the lock as it is.
        if (m_nAccion == 5)
            m_bSinDesplazamiento = 0;
        if (m_nAccion == 11)
            m_bReceptorBalon = 1;
        // Going for a ball in flight, on the tenth tick of it, one time in two the commentary
        // speaks of him.
        if (m_nAccion == 5 && m_nTicksAccion == kTickComentarioPortero && VozEnComentario() && Random() % 1000 < 500)
            InformarComentario(15);
        break;
    case 6: {
        if (!poseedor || poseedor->m_nEquipo == m_nEquipo) {
            PonerAccion(m_nAccionEfectiva, 15);
            m_nEstadoAccion = 0;
            break;
        }
        // Near enough he goes down at the carrier's feet.
        if (m_fDistBalon < 4.5f)
            EntradaLateral();
        const bool golpeando = (poseedor->m_nTipoAnimacion == 13 || poseedor->m_nTipoAnimacion == 15) &&
                               (b.m_vObjetivoGolpe.x != 0.0f || b.m_vObjetivoGolpe.y != 0.0f);
        const float v = MarchaPorFigura() ? RapidezPorteroAlBalon() : kCarrera;
        IrAPunto(golpeando ? Posicion() : PuntoSalidaPortero(bp), 1, v, v, 6.0f);
        m_nModoMovimiento = 20;
        m_nEstadoAccion = 1;
        m_bSinDesplazamiento = 0;
        break;
    }
    case 7:
        if (MarchaPorFigura()) {
            const float v = RapidezPorteroAlBalon();
            IrAPunto(bp, 1, v, v, 6.0f);
        } else {
            IrAPunto(bp, 1, kCarrera, kCarrera, 6.0f);
        }
        m_nModoMovimiento = 16;
        break;
    case 12:
        m_bEsperaSaque = 0;
        m_nModoMovimiento = 16;
        break;
    case 13:
        BalonAlPiePortero(poseedor == this);
        break;
    case 21:
        // He picks the ball up: at his feet until his record's hands hold it, in his hands at the
        // record that follows it, his restart from the hands then.
        if (poseedor == this && !b.m_bEnManos)
            RecogerBalonPortero();
        break;
    case 22:
        // He runs the ball out toward his touchline, then strikes it at their goal: once he faces
        // the touchline point, or once he is at the touchline, where he can run it no further out
        // (held along the line he never faces that point, and ran the ball the pitch's length).
        if (poseedor == this && (CercaDeBandaSalidaPortero() || !GirarConElBalon(PuntoBanda(), kFrenteSalidaPortero, 0)))
            Tirar();
        break;
    case 23: {
        // He turns to their goal with the ball, then passes to the team-mate nearest the point
        // 20 m straight ahead of him.
        if (poseedor != this || GirarConElBalon(PorteriaRival(), kFrentePasePortero, 1))
            break;
        const C3DPoint delante(m_fX + kDelantePasePortero * std::cos(m_fRumbo),
                               m_fY + kDelantePasePortero * std::sin(m_fRumbo), 0.0f);
        if (CJugadorSim* r = CompaneroMasCercano(delante))
            PasarA(*r, false);
        break;
    }
    case 24: {
        if (poseedor == this) {
            PonerAccion(29, 15);
            break;
        }
        // In a penalty area he goes in on a carrier within his reach.
        if (EnAreaPenalti(Posicion(), s->m_fMitadLargo, s->m_fMitadAncho)) {
            m_pRivalAnterior = m_pRivalActual;
            m_pRivalActual = m_pCercanoRival;
            EntradaDirecta();
        }
        CJugadorSim* p = m_pMarcado;
        if (p) {
            m_pPresionado = p;
            if (poseedor == p && (p->m_fDistPorteriaRival < m_pEquipo->m_Presion.m_fDistanciaPresion ||
                                  p->ControladoPorHumano())) {
                PonerAccion(26, 120);
                break;
            }
        }
        // Facing the ball, unless it is high in the air, far off and dropping behind him.
        const int modo = DeEspaldasAlBalon() ? 0 : 1;
        if (b.m_pUltimoJugador && b.m_pUltimoJugador->m_nEquipo == m_nEquipo)
            m_bVolverPorteria = 0;
        C3DPoint f = PuntoFormacionB();
        if (m_pCercanoRival)
            f = f + (m_pCercanoRival->Posicion() - f) * 0.25f;
        if (m_bVolverPorteria) {
            IrAPunto(propia, modo, kTrote, kSprint, 6.0f);
            break;
        }
        // The two of the side nearest a rival holding the ball go at him.
        if (poseedor && poseedor->m_nEquipo != m_nEquipo && PresionaAlPoseedor()) {
            m_vPuntoFormacion = f;
            PresionarPoseedor();
            ComentarioApoyo(poseedor);
            break;
        }
        // Far from the goal the side defends, drawn towards the ball by the side's pressure.
        if (DistanciaSuelo(bp, PorteriaRival()) > m_pEquipo->m_Presion.m_fDistanciaPresion) {
            const C3DPoint b30 = b.PosicionPrevista(30);
            const float w = m_pEquipo->m_Presion.m_Curva.y(DistanciaSuelo(b30, Posicion()));
            const C3DPoint bw = w <= 0.0f ? b.PosicionPrevista(30 * static_cast<int>(std::trunc(1.0f - w))) : bp;
            f = C3DPoint(w * bw.x + (1.0f - w) * f.x, w * bw.y + (1.0f - w) * f.y, 0.0f);
        }
        m_vPuntoFormacion = f;
        IrAPuntoSeguido(f, modo, 0.0f, kCarreraViva, 6.0f, kUmbralNuevoPunto);
        ComentarioApoyo(poseedor);
        break;
    }
    case 25: {
        if (m_pMarcado && m_pMarcado == poseedor)
            m_pPresionado = m_pMarcado;
        CJugadorSim* p = m_pPresionado;
        if (p && p == poseedor && (std::fabs(p->m_fY) > 20.0f || p->m_nTicksBalon > 60))
            PonerAccion(26, 15);
        else if (p && m_pEquipo->Perdiendo())
            PonerAccion(26, 15);
        else
            PonerAccion(24, 15);
        break;
    }
    case 26: {
        if (!poseedor) {
            PonerAccion(24, 15);
            break;
        }
        if (poseedor->m_nEquipo == m_nEquipo) {
            PonerAccion(43, 15);
            break;
        }
        // Near the goal he attacks (or a user's man) he goes in on him; the commentary may speak
        // of the challenge whether it starts or not.
        bool entrada = false;
        if (poseedor->m_fDistPorteriaRival < m_pEquipo->m_Presion.m_fDistanciaPresion || poseedor->ControladoPorHumano()) {
            entrada = EntradaDirecta();
            if (VozEnComentario() && AleatorioEntre(0, 999) < 8)
                InformarComentario(8);
        }
        if (!entrada) {
            if (PresionaAlPoseedor()) {
                // The nearest of the side go at him; the others close the way to the goal he attacks.
                PresionarPoseedor();
            } else {
                const C3DPoint meta = PuntoPresion(poseedor->PosicionExtrapolada(15), poseedor->PorteriaRival(), m_fDistBalon);
                IrAPunto(meta, 0, 0.0f, kCarreraRapida, 2.0f);
            }
        }
        if (VozEnComentario() && Random() % 1000 < 8 && m_fDistPorteriaRival < 30.0f)
            InformarComentario(9);
        break;
    }
    case 28:
        // A loose ball: once, the team-mate he would play it to first time, then after it.
        if (poseedor == this) {
            PonerAccion(29, 15);
            break;
        }
        // The ball is no longer loose: the chase is over, and he plays on as for whoever holds
        // it. (Kept on after a take, as every action is when somebody takes the ball, he stood
        // where he was while a rival ran at him.)
        // So is a chase of a ball kicked on since (played on first time, or off a body), unless it
        // is now played to him: the side sends its man for the new ball, within its limit; each
        // chaser kept on after his ball had gone let a pass meet more of a side than the limit.
        if (b.m_pReceptorDesignado == this)
            m_nLanzamientoPerseguido = b.m_nLanzamientos;
        // A team-mate shapes to pass to him: he runs on to where it is aimed, at least at a run
        // (the pass was led by the run he was making), holding his run at the rivals' offside line
        // until the ball is played.
        if (poseedor && poseedor != this && poseedor->m_nEquipo == m_nEquipo && b.m_pReceptorDesignado == this &&
            poseedor->m_nFramePase > 0) {
            C3DPoint t = poseedor->m_PaseEnCurso.objetivo;
            const float linea = s->m_aEquipos[1 - (m_nEquipo & 1)].m_fLineaFueraJuego;
            if (EnSentidoAtaque(t.x - linea) > 0.0f && EnSentidoAtaque(m_fX - linea) <= 0.0f)
                t.x = linea;
            const float rapidez = std::max(m_fVelocidad, kCarrera);
            IrAPunto(t, 0, rapidez, rapidez, 1.0f);
            break;
        }
        // A rival meeting the ball he chases, holding it through his strike record's contact
        // frames: it is still in flight and still his chase (at the striker, and beside him the
        // header timed to the strike).
        if (poseedor && poseedor->m_nEquipo != m_nEquipo && poseedor->m_bRemateSujeto && BalonEnVuelo(b) &&
            b.m_nLanzamientos == m_nLanzamientoPerseguido) {
            BuscarBalon();
            break;
        }
        if (poseedor || b.m_bEnManos || b.m_nLanzamientos != m_nLanzamientoPerseguido) {
            const bool nuestro = poseedor ? poseedor->m_nEquipo == m_nEquipo : !UltimoToqueRival();
            PonerAccion(EsPortero() ? 1 : (nuestro ? 43 : 24), 15);
            break;
        }
        if (!m_bMarcaHecha && !EsPortero()) {
            if (CJugadorSim* r = BuscarCompaneroPrimera()) {
                m_pDestinatario = r;
                m_bMarcaHecha = 1;
            }
        }
        BuscarBalon();
        break;
    case 27:
        // Stepping up to the line the offside trap drew: his point keeps his own y, so he has got
        // there when he stands within 1 m of it along the pitch.
        if (std::fabs(m_vDestino.x - m_fX) > 1.0f)
            IrAPunto(m_vDestino, 0, kTrote, kSprint, 6.0f);
        else
            PonerAccion(24, 15);
        break;
    case 29:
        DecidirPoseedor();
        break;
    case 30: {
        m_pPresionado = m_pCercanoRival;
        if (!m_pCercanoRival || m_fDistCercanoRival > 5.0f)
            IrAPunto(PorteriaRival(), 0, kCarrera, kCarrera, 1.0f);
        else
            PonerAccion(33, 15);
        break;
    }
    case 31: {
        CJugadorSim* o = m_pCercanoRival;
        m_pPresionado = o;
        if (!o)
            break;
        const C3DPoint g = PorteriaRival();
        const float dg = std::max(0.1f, DistanciaSuelo(g, Posicion()));
        const float e = NormalizarAnguloJugador((AnguloDesdeVector(g.x - m_fX, g.y - m_fY) - m_fRumbo) / (0.1f * dg));
        const float h = AnguloDesdeVector(m_fX - o->m_fX, m_fY - o->m_fY);
        C3DPoint t(m_fX + std::cos(h + e) * 2.0f, m_fY + std::sin(h + e) * 2.0f, 0.0f);
        t.x = std::clamp(t.x, -s->m_fMitadLargo + 2.5f, s->m_fMitadLargo - 2.5f);
        t.y = std::clamp(t.y, -s->m_fMitadAncho + 2.5f, s->m_fMitadAncho - 2.5f);
        IrAPunto(t, 0, kCarrera, kCarrera, 1.0f);
        break;
    }
    case 32:
        IrAPunto(m_vDestino, 0, kTrote, kTrote, 6.0f);
        break;
    case 33:
        IrAPunto(m_vDestino, 0, kTrote, kCarreraViva, 1.0f);
        break;
    case 34:
        // The prepared pass.
        if (poseedor == this && m_pReceptor) {
            CJugadorSim* r = m_pReceptor;
            m_pReceptor = nullptr;
            PasarA(*r, false);
        } else {
            PonerAccion(m_nAccionEfectiva, 15);
        }
        break;
    case 35:
        // At goal: the shot from a shooting position, a fast dribble towards it before.
        if (poseedor != this)
            PonerAccion(m_nAccionEfectiva, 15);
        else if (m_nFrameTiro > 0 || PosicionDeTiro())
            PasoTiro();
        else
            ConducirRapido(m_vDestino);
        break;
    case 36:
        // He goes down (unless he is already falling).
        if (m_nTipoAnimacion != kTipoCaida)
            Derribar();
        break;
    case 40:
        if (poseedor == this) {
            m_bBalonLargo = 0;
            BalonLargo(m_vDestino, 60.0f);
        } else {
            PonerAccion(m_nAccionEfectiva, 15);
        }
        break;
    case 41:
        // The ball kicked out over his touchline for a player lying hurt.
        if (poseedor == this) {
            if (s->m_pJugadorEnSuelo)
                s->m_bBalonFueraLesion = 1;
            m_vDestino = PuntoBanda();
            BalonLargo(m_vDestino, 60.0f);
        } else {
            PonerAccion(m_nAccionEfectiva, 15);
        }
        break;
    case 42: {
        // The kick-off pass: back to the team-mate nearest a point between him and his own goal.
        m_bSaqueInicial = 0;
        if (poseedor != this) {
            PonerAccion(m_nAccionEfectiva, 15);
            break;
        }
        if (!PaseSaqueInicial())
            IrAPunto(propia, 0, kCarrera, kCarrera, 6.0f);
        break;
    }
    case 43: {
        if (poseedor == this) {
            PonerAccion(29, 15);
            break;
        }
        C3DPoint f = PuntoFormacionA();
        C3DPoint lejos(f.x - bp.x, f.y - bp.y, 0.0f);
        const float d = lejos.ModuloXY();
        if (d < 7.0f) {
            if (d < 0.001f)
                lejos = C3DPoint(-EnSentidoAtaque(1.0f), 0.0f, 0.0f);
            lejos.Normaliza();
            f = C3DPoint(bp.x + lejos.x * 7.0f, bp.y + lejos.y * 7.0f, 0.0f);
        }
        // Never beyond the opponents' offside line, whichever way he attacks.
        const float linea = s->m_aEquipos[1 - (m_nEquipo & 1)].m_fLineaFueraJuego;
        if (EnSentidoAtaque(f.x - linea) > 0.0f)
            f.x = linea;
        m_vDestino = f;
        m_vPuntoFormacion = f;
        if (s->m_nTicksTrasReanudar == 0)
            IrAPuntoSeguido(f, 0, 0.0f, kSprint, RampaApoyo(m_nDemarcacion), kUmbralNuevoPuntoApoyo);
        if (EnFueraDeJuego() && Random() % 1000 < 100 &&
            (AleatorioEntre(0, 999) > 4 || m_fDistCercanoRival >= 8.0f ||
             (m_fDistPorteriaRival >= 40.0f && m_fDistBalon >= 15.0f)))
            PonerAccion(45, 150);
        // The commentary: free of his marker ahead of the holder, he asks for the ball; with the
        // holder's way to goal all open (danger 5, the most the measure gives), the attack is on.
        if (VozEnComentario()) {
            if (Random() % 1000 < 8 && poseedor && m_fDistCercanoRival > 7.0f &&
                poseedor->m_fDistPorteriaRival > m_fDistPorteriaRival)
                InformarComentario(17);
            else if (Random() % 1000 < 8 && poseedor && poseedor->m_nEquipo == m_nEquipo && poseedor->Peligro() >= 5)
                InformarComentario(18);
        }
        break;
    }
    case 44:
        if (poseedor == this)
            PonerAccion(29, 15);
        else
            IrAPunto(m_vDestino, EsPortero() ? 1 : 0, kVelocidadMinimaRampa, kSprint, 6.0f);
        break;
    case 45: {
        if (!EnFueraDeJuego()) {
            PonerAccion(43, 0);
            break;
        }
        if (poseedor == this) {
            PonerAccion(29, 15);
            break;
        }
        C3DPoint v(m_fX, m_fY, 0.0f);
        const float d = v.ModuloXY();
        C3DPoint t = d > 5.0f ? v * ((d - 5.0f) / d) : C3DPoint();
        t.x = std::clamp(t.x, -s->m_fMitadLargo + 5.0f, s->m_fMitadLargo - 5.0f);
        t.y = std::clamp(t.y, -s->m_fMitadAncho + 5.0f, s->m_fMitadAncho - 5.0f);
        m_vDestino = t;
        IrAPunto(t, 1, kVelocidadMinimaRampa, kSprint, 6.0f);
        break;
    }
    default:
        break;
    }
    if (m_nAccion != 28)
        m_bMarcaHecha = 0;
    const int t = m_nTicksAccion++;
    if (t >= m_nDuracionAccion)
        PonerAccion(m_nAccionEfectiva, 15);
}
