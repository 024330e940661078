// A tackle's outcome at its contact frame: how far it reaches, whether it wins the ball, whether
// the carrier is brought down, whether it is a foul with or without a card, and where the free
// kick or penalty is taken.
#include <algorithm>
#include <cmath>

#include "platform/lienzo/aleatorio.h"
#include "simulator/animacionessim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/presentation/camarapartido.h"
#include "simulator/simulador.h"

namespace {

constexpr float kGradoEntrada = 3.14159265358979f / 180.0f;

// A slide carries the tackler and the ball on about this far before its contact frame: one started
// this near his own penalty area meets the carrier in it.
constexpr float kMargenAreaEntrada = 3.0f;

// The side's aggression setting. Goal-side of the holder away from his area a soft side's player
// goes to ground only when he stands in the holder's path, within this many degrees of the way the
// holder is going: a slide from beside the man carries the tackler across him, where the foul is
// judged inside the angle limit and booked three times in ten, not two. And the degrees a hard
// side widens the foul angle limit by. Sending more slides in was no way to more fouls: a slide
// fouls only when it reaches the ball and meets the man, and the slides added by going in sooner,
// from further or from behind reached it less often, so fouls fell. The hard side plays the same
// challenges and is judged more harshly.
constexpr float kCaminoBlando = 70.0f;
constexpr float kLimiteFaltaDuro = 12.0f;

// Of the bookings a foul is given in a match of the shortest length, this many in 1000 stand (all
// of them from the default length on, and in between by the half's length): see
// PorMilTarjetaPorDuracion.
constexpr int kPorMilTarjetaCorto = 900;

// A straight red. A foul denies a clear chance when the man fouled, on the ball, had got past the
// offender (he stood nearer the offender's goal) this near that goal, going at it (his heading
// within this many degrees of the way to its centre), and no outfield team-mate of the offender
// stood nearer that goal than he did: the offender was the last man. Inside the area a tackle
// that reached the ball first was a try for it, and the penalty is punishment enough (the card
// stays as the foul gave it). Outside it, of such fouls whose slide reached the ball first (a try
// for it, the chance perhaps gone with the ball) this many in 1000 are sent off, and every one that
// went through the man. Within 30 m, the offender beaten or not, one foul in twelve of the 20-minute
// match's denied such a chance: 0.7 straight reds in 90 minutes of play, where real football shows
// about 0.1; within 25 m, the offender beaten and every such foul sent off, some 0.17 at every
// length.
constexpr float kOcasionDistancia = 25.0f;
constexpr float kOcasionRumbo = 60.0f;
constexpr int kPorMilRojaOcasionBalon = 500;
// A slide from behind the man's back (more than this many degrees off the way he faced) that
// never reached the ball went through him: sent off this many times in 1000 (the others booked
// or not as the foul gave them). One foul in 130 is such a slide.
constexpr float kEspaldaGrados = 135.0f;
constexpr int kPorMilRojaPorDetras = 100;

float MitadCampo(const CJugadorSim& j, bool largo)
{
    const CSimulador* s = j.Simulador();
    if (largo)
        return s ? s->m_fMitadLargo : 52.5f;
    return s ? s->m_fMitadAncho : 34.0f;
}

}  // namespace

bool CJugadorSim::EnCampoPropio(const C3DPoint& p) const
{
    return p.x * PropiaPorteria().x > 0.0f;
}

float CJugadorSim::AlcanceEntrada(bool dePie, const CJugadorSim& victima) const
{
    float r = 1.3f;
    if (dePie && ControladoPorHumano())
        r = EnCampoPropio(Posicion()) ? 1.2f : 0.6f;
    if (victima.ControladoPorHumano())
        r = 1.6f;
    return r;
}

bool CJugadorSim::EntradaGanada(float distancia, float alcance, const CJugadorSim& victima) const
{
    return distancia < alcance && (victima.m_nCualidad11 < m_nCualidad9 || AleatorioEntre(0, 999) < 500);
}

bool CJugadorSim::ContactoEntrada(bool dePie, bool& derribo) const
{
    derribo = false;
    if (!EsPortero() && (dePie || AleatorioEntre(0, 999) >= 600))
        return false;
    derribo = EsPortero() || Random() % 1000 < 150;
    return true;
}

bool CJugadorSim::DecidirFalta(float angulo, bool contacto, bool& tarjeta) const
{
    tarjeta = false;
    const float limite = LimiteFalta(m_nCualidad3, AjusteAgresividad()) * kGradoEntrada;
    bool falta = false;
    if (std::fabs(NormalizarAnguloJugador(angulo)) >= limite) {
        falta = contacto && Random() % 1000 < 200;
        tarjeta = falta && Random() % 1000 < 200;
    } else if (contacto) {
        if (Random() % 1000 < 300) {
            falta = true;
        } else if (Random() % 1000 < 300) {
            falta = true;
            tarjeta = true;
        } else if (Random() % 1000 < 400) {
            falta = true;
        }
    }
    if (!PuedeSerAmonestado())
        tarjeta = false;
    return falta;
}

bool CJugadorSim::DecidirFaltaTardia(bool& tarjeta) const
{
    // The ball had gone when his slide took the man: no challenge for the ball, so always a foul,
    // booked as the rules book a foul inside the angle limit at their first draw.
    tarjeta = Random() % 1000 < 300 && PuedeSerAmonestado();
    return true;
}

bool CJugadorSim::OcasionManifiesta(const CJugadorSim& victima) const
{
    const CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return false;
    const C3DPoint meta = PropiaPorteria();
    const C3DPoint v = victima.Posicion();
    const float d = DistanciaSuelo(v, meta);
    if (d >= kOcasionDistancia || d >= DistanciaSuelo(Posicion(), meta))
        return false;
    const float haciaMeta = AnguloDesdeVector(meta.x - v.x, meta.y - v.y);
    if (std::fabs(NormalizarAnguloJugador(victima.m_fRumbo - haciaMeta)) > kOcasionRumbo * kGradoEntrada)
        return false;
    for (int i = 0; i < m_pEquipo->m_nNumJugadores; ++i) {
        const CJugadorSim& j = m_pEquipo->m_aJugadores[i];
        if (&j == this || j.EsPortero() || j.m_bFueraPartido)
            continue;
        if (DistanciaSuelo(j.Posicion(), meta) < d)
            return false;
    }
    return true;
}

bool CJugadorSim::EntradaPorDetras(const CJugadorSim& victima) const
{
    if (EntradaDePie(m_nTipoEntrada) || EsPortero() || m_bEntradaGanada)
        return false;
    const float desde = AnguloDesdeVector(m_fX - victima.m_fX, m_fY - victima.m_fY);
    return std::fabs(NormalizarAnguloJugador(desde - victima.m_fRumbo)) > kEspaldaGrados * kGradoEntrada;
}

bool CJugadorSim::DecidirRoja(const CJugadorSim& victima, bool penalti) const
{
    if (!PuedeSerAmonestado())
        return false;
    if (OcasionManifiesta(victima) && !(penalti && m_bEntradaGanada) &&
        (!m_bEntradaGanada || static_cast<int>(Random() % 1000) < kPorMilRojaOcasionBalon))
        return true;
    return EntradaPorDetras(victima) && static_cast<int>(Random() % 1000) < kPorMilRojaPorDetras;
}

int CJugadorSim::PorMilTarjetaPorDuracion(int ticksMitad)
{
    // A short match fouls more a minute than the default length, from behind or the side (a ball
    // won is carried on longer there before its first decision, and its carrier is caught by the
    // men he left), and books more: a tenth of its cards are let go at 4 minutes.
    constexpr int kDefecto = CSimulador::kTicksMitadDefecto, kCorto = CSimulador::kTicksMitadCorto;
    if (ticksMitad >= kDefecto)
        return 1000;
    const int t = std::max(ticksMitad, kCorto);
    return 1000 - (1000 - kPorMilTarjetaCorto) * (kDefecto - t) / (kDefecto - kCorto);
}

bool CJugadorSim::PuedeSerAmonestado() const
{
    // No card in a networked match, nor for a player already booked when he came on.
    const CSimulador* s = Simulador();
    return !((s && s->m_nRolRed != 0) || m_bDatoFichaB);
}

int CJugadorSim::PorMilAlHombre(const CJugadorSim& victima, int minimo) const
{
    // The share of the carrier's ball-keeping that this man's tackling falls short of: a tackler
    // as good as the man pulls his leg out of him, one the man outclasses cannot.
    const int manejo = victima.m_nCualidad11;
    const int superado = manejo > m_nCualidad9 && manejo > 0 ? 1000 * (manejo - m_nCualidad9) / manejo : 0;
    return std::max(minimo, superado);
}

C3DPoint CJugadorSim::PuntoDeFalta(const C3DPoint& contacto, const CJugadorSim& victima, bool& penalti) const
{
    const float L2 = MitadCampo(*this, true), W2 = MitadCampo(*this, false);
    C3DPoint p(std::clamp(contacto.x, -L2 + 0.1f, L2 - 0.1f), std::clamp(contacto.y, -W2 + 0.1f, W2 - 0.1f), 0.0f);
    const C3DPoint v = victima.Posicion();
    penalti = EnAreaPropia(p) || (EnAreaPenalti(v, L2, W2) && EnCampoPropio(v));
    return penalti ? PropioPuntoPenalti() : p;
}

// ---- the tackle, a frame a tick ----

namespace {

// How fast the tackler's body moves while the record plays before the contact frame: a standing
// tackle steps in, a slide carries him along the line he started on.
constexpr float kPasoEntradaDePie = 0.22f;
constexpr float kPasoDeslizarMax = 0.45f;
constexpr float kGiroDeslizar = 0.15f;  // radians a frame
// His foot is this far ahead of him.
constexpr float kPieEntrada = 0.5f;
// From how near the ball (measured from his foot) each tackle is started: the ball has to be
// where the contact window can meet it.
constexpr float kInicioEntradaDePie = 1.8f;
constexpr float kInicioDeslizar = 2.5f;  // most slides go in with the ball 1.5 to 2.5 m off
// A goalkeeper goes down at the carrier's feet from this near.
constexpr float kInicioPorteroPies = 4.5f;
// The fastest a goalkeeper's dive carries him to the ball, metres a frame.
constexpr float kPasoEstiradaMax = 0.65f;
// The ball is kept from everybody else this long after a tackle reaches it.
constexpr int kBloqueoEntrada = 10;
// Metres a tick a slide knocks the ball on.
constexpr float kEmpujeEntrada = 0.3f;
// A tackler who let the ball go runs to where it will be this many ticks on.
constexpr int kTicksBalonTrasEntrada = 10;
// A slide that comes within reach of the ball and is beaten to it by the holder's skill goes
// through the man instead at least this many times in 1000, and more the more the man outclasses
// the tackler (PorMilAlHombre). Only a tackle that meets the man can foul, so without it the side
// that loses its contests for the ball, the weaker one, fouled least.
constexpr int kPorMilHombreSinBalon = 250;
// A slide that arrives with the ball gone from its reach (the man has played it, or pushed it on)
// meets his legs when they are within this much of its foot (the metre a foul is judged in), as
// often as PorMilAlHombre gives: a tackler the man outclasses is late, and takes him.
constexpr float kHombreAlPie = 1.0f;
// Such a slide went for the ball, not the man: of the bookings the rules would give its foul, this
// many in 1000 stand.
constexpr int kPorMilTarjetaSinBalon = 500;

constexpr int kTipoEstirada = 16;  // the goalkeeper's dive at a carrier's feet

// A tackle kind's place in the team's counts by kind: standing, slide, the goalkeeper's dive.
int IndiceTipoEntrada(int tipo)
{
    return tipo == 20 ? 1 : (tipo == kTipoEstirada ? 2 : 0);
}

float PasoMaximoEntrada(int tipo)
{
    return tipo == kTipoEstirada ? kPasoEstiradaMax : kPasoDeslizarMax;
}

// Where the ball will be n ticks on: carried on by its holder, else on its way.
C3DPoint PuntoBalonTrasTicks(const CBalon& b, int n)
{
    C3DPoint p = b.m_vPos;
    if (const CJugadorSim* h = b.m_pPoseedor) {
        const float lejos = h->m_fVelocidad * static_cast<float>(n);
        p.x += std::cos(h->m_fRumbo) * lejos;
        p.y += std::sin(h->m_fRumbo) * lejos;
        return p;
    }
    return p + b.m_vVel * static_cast<float>(n);
}

}  // namespace

CJugadorSim::STiemposEntrada CJugadorSim::TiemposEntrada(int tipo)
{
    // The generated tackle records' contact windows, frame 1 the first frame of the record.
    switch (tipo) {
    case 12:
    case 46:
        return {4, 7, 14};
    case 16:
        return {4, 8, 16};
    case 20:
        return {6, 12, 24};
    default:
        return {};
    }
}

bool CJugadorSim::IniciarEntrada(int tipo)
{
    CSimulador* s = Simulador();
    if (!s || m_nTipoEntrada != 0 || TiemposEntrada(tipo).fotogramas == 0)
        return false;
    // Through his figure's records: an outfield player's slide or standing tackle, a goalkeeper's
    // dive at the carrier's feet when he moves as his figure.
    if (MarchaPorFigura() && (EsPortero() ? tipo == kTipoEstirada : (tipo == 20 || tipo == 12))) {
        if (!IniciarEntradaFigura(tipo))
            return false;
        if (m_pEquipo)
            ++m_pEquipo->m_anEntradasTipo[IndiceTipoEntrada(tipo)];
        return true;
    }
    // A slide goes along the line to where the ball will be at its contact frame (carried on by
    // its holder), at the pace that brings his foot there: the slide record whose reach meets it.
    const CBalon& b = s->m_Balon;
    const STiemposEntrada t = TiemposEntrada(tipo);
    const C3DPoint meta = PuntoBalonTrasTicks(b, t.primerContacto + 1);
    const float recorrido = std::max(0.0f, C3DPoint(meta.x - m_fX, meta.y - m_fY, 0.0f).ModuloXY() - kPieEntrada);
    const float paso = recorrido / static_cast<float>(t.primerContacto + 1);
    // No slide reaches a ball further on than that.
    if ((!EntradaDePie(tipo) || tipo == kTipoEstirada) && paso > PasoMaximoEntrada(tipo))
        return false;
    m_nTipoEntrada = tipo;
    m_nTipoAnimacion = tipo;
    m_nFrameEntrada = 0;
    m_bEntrada = 0;
    m_fRumboEntrada = AnguloDesdeVector(meta.x - m_fX, meta.y - m_fY);
    m_fPasoEntrada = paso;
    if (m_pEquipo)
        ++m_pEquipo->m_anEntradasTipo[IndiceTipoEntrada(tipo)];
    return true;
}

namespace {

// The headings a tackler tries, in degrees either side of the way to the ball, nearest first.
constexpr float kGirosEntradaFigura[] = {0.0f, 20.0f, -20.0f, 40.0f, -40.0f, 60.0f, -60.0f, 80.0f, -80.0f, 100.0f, -100.0f};

}  // namespace

bool CJugadorSim::IniciarEntradaFigura(int tipo)
{
    CFiguraJugador* f = Figura();
    CSimulador* s = Simulador();
    if (!f || !s || !f->m_pAnimaciones || m_bFueraPartido)
        return false;
    f->m_pJugador = this;
    const C3DPoint yo(m_fX, m_fY, 0.0f);
    if (m_fX != m_fXFigura || m_fY != m_fYFigura)
        f->PonerPosicion(yo);
    const CBalon& b = s->m_Balon;
    const float haciaBalon = DistanciaSuelo(b.m_vPos, yo) > 0.05f ? AnguloDesdeVector(b.m_vPos.x - m_fX, b.m_vPos.y - m_fY)
                                                                   : m_fRumbo;
    bool puesto = false;
    f->m_bSinDesplazamiento = 1;
    // The standing tackle's first heading tells whether any other could find a record; when none
    // can, the others are not tried.
    bool otroRumbo = true;
    bool primero = true;
    // The ball's places each heading's search asks for are the same at every heading.
    CPrevistasBalon previstas(s->m_Balon);
    for (const float giro : kGirosEntradaFigura) {
        if (!otroRumbo)
            break;
        f->PonerOrientacion(NormalizarAnguloJugador(haciaBalon + giro * kGradoEntrada));
        // A standing tackle is the kind-12 search on the carried ball (its contact mark is this
        // player's own tackle step, so it is not left set for a later reception); the goalkeeper's
        // dive at the carrier's feet the dive search, with no point of its own to meet.
        bool elegido = false;
        if (tipo == 12) {
            elegido = f->ElegirRecepcion(true, primero ? &otroRumbo : nullptr, &previstas);
            primero = false;
        } else if (tipo == kTipoEstirada) {
            f->m_vGolpeo = C3DPoint();
            elegido = f->ElegirEstirada();
        } else {
            elegido = f->ElegirTipo20(&previstas);
        }
        if (elegido) {
            f->m_bAvisoContacto = 0;
            puesto = true;
            break;
        }
    }
    f->m_bSinDesplazamiento = 0;
    if (!puesto) {
        f->PonerOrientacion(m_fRumbo);
        return false;
    }
    // The record from its first frame: the search's contact point is k frames of its displacement
    // on, met k ticks from now (making it current stepped it a frame in).
    f->EmpezarEnPrimerFotograma();
    m_nTipoEntrada = tipo;
    m_nTipoAnimacion = tipo;
    m_nFrameEntrada = 0;
    m_bEntrada = 0;
    m_nRegistroEntradaFigura = f->RegistroActual();
    if (m_pEquipo)
        ++m_pEquipo->m_nEntradasRegistro;
    m_fRumbo = NormalizarAnguloJugador(f->m_fRumbo);
    m_fRumboEntrada = m_fRumbo;
    m_fPasoEntrada = 0.0f;
    m_fRumboFigura = m_fRumbo;
    m_fXFigura = m_fX;
    m_fYFigura = m_fY;
    return true;
}

// Whether an opponent holds the ball in his contact frames and may strike it now
// (`PuedeGolpearAhora`: not in a strike's run-up nor in a reception before its touch), and the
// ball lies within `alcance` of this player's foot.
static CJugadorSim* RivalAlAlcance(const CJugadorSim& yo, float alcance)
{
    const CSimulador* s = yo.Simulador();
    if (!s || s->m_nEstado != CSimulador::kJuego || yo.m_nTipoEntrada != 0 || yo.m_nEspera > 0)
        return nullptr;
    const CBalon& b = s->m_Balon;
    CJugadorSim* p = b.m_pPoseedor;
    if (!p || p->m_nEquipo == yo.m_nEquipo || b.m_bEnManos || p->m_nTipoEntrada != 0 || !p->PuedeGolpearAhora())
        return nullptr;
    // A goalkeeper measures from where he stands, the others from the foot.
    const C3DPoint desde = yo.EsPortero() ? yo.Posicion() : yo.PuntoContacto();
    if (desde.DistanciaXY(b.m_vPos) >= alcance)
        return nullptr;
    return p;
}

bool CJugadorSim::VaAlSuelo(int ajuste, bool batido, bool juntoArea, bool enCamino)
{
    // At or in his own area every side goes in as the last man. Away from it, goal-side of the
    // holder, a side set to play soft slides only in the holder's path and otherwise waits for the
    // standing tackle; from behind no side goes to ground there.
    if (juntoArea)
        return true;
    if (batido)
        return false;
    return ajuste != 0 || enCamino;
}

bool CJugadorSim::EnCaminoDe(const CJugadorSim& poseedor) const
{
    const float haciaMi = AnguloDesdeVector(m_fX - poseedor.m_fX, m_fY - poseedor.m_fY);
    return DiferenciaAngular(haciaMi, poseedor.m_fRumbo) < kGradoEntrada * kCaminoBlando;
}

float CJugadorSim::LimiteFalta(int agresividad, int ajuste)
{
    return 25.0f + 0.15f * static_cast<float>(agresividad) + (ajuste == 2 ? kLimiteFaltaDuro : 0.0f);
}

int CJugadorSim::AjusteAgresividad() const
{
    return m_nAjusteEquipo == 0 || m_nAjusteEquipo == 2 ? m_nAjusteEquipo : 1;
}

bool CJugadorSim::SeQuedaDePie(const CJugadorSim& poseedor) const
{
    // Beaten, a defender does not go to ground from behind: away from his own area such a slide
    // fouls and is booked far more often than it wins the ball back. He chases the holder and puts
    // a standing tackle in once the ball is at his foot. In or at his own area (he, the holder or
    // the ball in it or within a slide's carry of it) the last man still goes in, and pays for it
    // with a penalty when he fouls. Goal-side of the holder he slides in anywhere, unless his side
    // is set to play soft (VaAlSuelo).
    const CSimulador* s = Simulador();
    if (!s || EsPortero() || ControladoPorHumano())
        return false;
    const C3DPoint propia = PropiaPorteria();
    const float largo = s->m_fMitadLargo;
    auto cercaDelArea = [&](const C3DPoint& p) {
        return std::fabs(p.x - propia.x) < 16.5f + kMargenAreaEntrada && std::fabs(p.x) <= largo &&
               std::fabs(p.y) < 20.16f + kMargenAreaEntrada;
    };
    if (cercaDelArea(poseedor.Posicion()) || cercaDelArea(Posicion()) || cercaDelArea(s->m_Balon.m_vPos))
        return false;
    // Beaten where the slide would meet him: a holder running on is that much further on at its
    // first contact frame, and one level with him now is past him by then.
    const C3DPoint alContacto = poseedor.PosicionExtrapolada(TiemposEntrada(20).primerContacto);
    const bool batido = DistanciaSuelo(alContacto, propia) < DistanciaSuelo(Posicion(), propia);
    return !VaAlSuelo(AjusteAgresividad(), batido, false, EnCaminoDe(poseedor));
}

bool CJugadorSim::EntradaDirecta()
{
    const bool portero = EsPortero();
    CJugadorSim* p = RivalAlAlcance(*this, portero ? kInicioPorteroPies : kInicioEntradaDePie);
    if (!p)
        return false;
    if (!portero && MarchaPorFigura()) {
        // His figure stays on its feet when one of its standing tackle records meets the ball (it
        // is at his feet), and slides in when only a slide record reaches it, unless he must stay
        // on his feet.
        if (!IniciarEntrada(12) && (SeQuedaDePie(*p) || !IniciarEntrada(20)))
            return false;
        m_pRivalActual = p;
        return true;
    }
    // Without a figure: met from in front he stays on his feet (a slide one time in two); from
    // behind or the side he slides, unless he must stay on his feet.
    const float haciaMi = AnguloDesdeVector(m_fX - p->m_fX, m_fY - p->m_fY);
    const bool deFrente = DiferenciaAngular(p->m_fRumbo, haciaMi) < kGradoEntrada * 90.0f;
    const bool dePie = (deFrente && AleatorioEntre(0, 1) != 0) || SeQuedaDePie(*p);
    const int tipo = portero ? 16 : (dePie ? 12 : 20);
    if (!IniciarEntrada(tipo))
        return false;
    m_pRivalActual = p;
    return true;
}

bool CJugadorSim::EntradaLateral()
{
    const bool portero = EsPortero();
    CJugadorSim* p = RivalAlAlcance(*this, portero ? kInicioPorteroPies : kInicioDeslizar);
    // Kept on his feet: only the standing tackle, once the ball is at his foot.
    if (p && !portero && SeQuedaDePie(*p)) {
        EntradaDirecta();
        return false;
    }
    // A slide first; his figure, when none of its slide records reaches the ball, stays on its feet
    // when a standing tackle record meets it.
    if (p && (IniciarEntrada(portero ? 16 : 20) || (!portero && MarchaPorFigura() && IniciarEntrada(12))))
        m_pRivalActual = p;
    return false;
}

bool CJugadorSim::RegistroEntradaInterrumpible() const
{
    const CFiguraJugador* f = Figura();
    return f && f->m_pAnimaciones && f->RegistroActual() == m_nRegistroEntradaFigura &&
           f->m_pAnimaciones->ObtenerAnimacion(m_nRegistroEntradaFigura) && RegistroInterrumpible();
}

bool CJugadorSim::RegistroInterrumpible() const
{
    CFiguraJugador* f = Figura();
    const int registro = f ? f->RegistroActual() : -1;
    if (registro < 0 || !f->m_pAnimaciones)
        return true;
    const CAnimacionSim* a = f->m_pAnimaciones->ObtenerAnimacion(registro);
    if (!a)
        return true;
    if (!a->m_Cola.bInterrumpible)
        return false;
    if (const ColaInfo* ultima = f->m_Esq.EditLast(); ultima && !ultima->bInterrumpible)
        return false;
    const int k = f->m_Esq.GetFrameCnt();
    const int primero = a->GetPrimerContacto(), ultimo = a->GetUltimoContacto();
    switch (f->TipoActual()) {
    case 14:
        return false;
    case 12:
        return f->m_pAnimaciones->FotogramaEnVentana(registro, k) && k >= primero + 2 &&
               f->PuntoBalonActual().z <= 0.12f;
    case 19:
    case 20:
        return k > ultimo;
    case 16:
        return !f->m_pAnimaciones->FotogramaEnVentana(registro, k) && k > primero + 13 && f->AlturaMaxima() >= 0.7f;
    case 11:
    case 41:
    case 42:
        return k >= ultimo + 4;
    default:
        return true;
    }
}

void CJugadorSim::TerminarEntrada()
{
    if (m_nTipoEntrada != 0 && m_nTipoAnimacion == m_nTipoEntrada)
        m_nTipoAnimacion = 0;
    m_nTipoEntrada = 0;
    m_nFrameEntrada = 0;
    m_bEntrada = 0;
    m_nRegistroEntradaFigura = -1;
}

void CJugadorSim::PasoEntrada()
{
    CSimulador* s = Simulador();
    if (!s || m_nTipoEntrada == 0)
        return;
    CBalon& b = s->m_Balon;
    STiemposEntrada t = TiemposEntrada(m_nTipoEntrada);
    // Played by his figure: its record's frame and window, his body carried by the record.
    CFiguraJugador* figura = m_nRegistroEntradaFigura >= 0 ? Figura() : nullptr;
    CAnimacionSim* registro = figura && figura->m_pAnimaciones
                                  ? figura->m_pAnimaciones->ObtenerAnimacion(m_nRegistroEntradaFigura)
                                  : nullptr;
    if (m_nRegistroEntradaFigura >= 0) {
        // The record cut short: the tackle is over.
        if (!registro || figura->RegistroActual() != m_nRegistroEntradaFigura) {
            TerminarEntrada();
            m_nEspera = 0;
            return;
        }
        t = {registro->GetPrimerContacto(), registro->GetUltimoContacto(), registro->GetNumFrames() - 1};
    }
    const int anterior = m_nFrameEntrada;
    const int f = figura ? figura->m_Esq.GetFrameCnt() : anterior + 1;
    m_nFrameEntrada = std::max(f, anterior);
    // Each frame's event once, even were a frame skipped.
    auto llega = [&](int frame) { return anterior < frame && f >= frame; };
    if (llega(1)) {
        m_bEntrada = 1;
        m_bContacto = m_bFalta = m_bEntradaGanada = m_bBalonRobado = 0;
        m_pVictima = b.m_pPoseedor;
        // A carrier about to be hit shies from the tackle, and the crowd hears it coming.
        if (m_pVictima && !m_pVictima->ControladoPorHumano() &&
            m_pVictima->Posicion().Distancia(Posicion()) < 1.3f) {
            m_pVictima->m_nEspera = std::max(m_pVictima->m_nEspera, 2);
            if (CFiguraJugador* fv = m_pVictima->Figura())
                fv->PedirTipo14(0.0f, 0.0f);
            s->PonerDatosEntrada(m_nEquipo + 1, static_cast<int>(m_pVictima->m_Entrada.m_nId), 1, 2);
        }
    }
    // The record carries his body: up to the contact frame a standing tackle steps to the ball and
    // a slide runs on along its line; after it the slide slows to a stop and a standing tackler
    // stays where he is.
    if (figura) {
        // Nothing: MoverFigura steps the record.
    } else if (f <= t.primerContacto + 1) {
        if (EntradaDePie(m_nTipoEntrada) && m_nTipoEntrada != kTipoEstirada) {
            const C3DPoint pie = PuntoContacto();
            C3DPoint hacia(b.m_vPos.x - pie.x, b.m_vPos.y - pie.y, 0.0f);
            const float d = hacia.ModuloXY();
            m_fRumbo = AnguloDesdeVector(b.m_vPos.x - m_fX, b.m_vPos.y - m_fY);
            if (d > 0.001f) {
                const float paso = std::min(d, kPasoEntradaDePie);
                m_fX += hacia.x / d * paso;
                m_fY += hacia.y / d * paso;
            }
        } else {
            // The slide bends a little towards where the ball will be at the contact frame.
            const int quedan = t.primerContacto + 2 - f;
            const C3DPoint meta = PuntoBalonTrasTicks(b, quedan);
            const float giro = NormalizarAnguloJugador(AnguloDesdeVector(meta.x - m_fX, meta.y - m_fY) - m_fRumboEntrada);
            m_fRumboEntrada = NormalizarAnguloJugador(m_fRumboEntrada + std::clamp(giro, -kGiroDeslizar, kGiroDeslizar));
            const float falta = std::max(0.0f, C3DPoint(meta.x - m_fX, meta.y - m_fY, 0.0f).ModuloXY() - kPieEntrada);
            m_fPasoEntrada = std::min(PasoMaximoEntrada(m_nTipoEntrada), falta / static_cast<float>(quedan));
            m_fRumbo = m_fRumboEntrada;
            m_fX += std::cos(m_fRumbo) * m_fPasoEntrada;
            m_fY += std::sin(m_fRumbo) * m_fPasoEntrada;
        }
    } else if ((!EntradaDePie(m_nTipoEntrada) || m_nTipoEntrada == kTipoEstirada) && f < t.fotogramas) {
        const float resto = static_cast<float>(t.fotogramas - f) / static_cast<float>(t.fotogramas - t.primerContacto);
        m_fX += std::cos(m_fRumbo) * m_fPasoEntrada * resto;
        m_fY += std::sin(m_fRumbo) * m_fPasoEntrada * resto;
    }
    const float L2 = s->m_fMitadLargo + 3.0f, W2 = s->m_fMitadAncho + 3.0f;
    m_fX = std::clamp(m_fX, -L2, L2);
    m_fY = std::clamp(m_fY, -W2, W2);
    m_fVelocidad = 0.0f;
    if (llega(t.primerContacto + 1) && m_pVictima)
        ContactoDeEntrada();
    // One frame before the last contact frame: a slide knocks on a loose ball still at his foot,
    // else lets it go; a standing tackler who has it puts it down and goes after it.
    if (llega(t.ultimoContacto - 1))
        SoltarTrasEntrada(figura);
    // At its last contact frame a slide that left the ball loose is kept for the replay, and goes
    // to the commentary when it was no foul: with contact, else as a slide; the result.
    if (llega(t.ultimoContacto) && !EntradaDePie(m_nTipoEntrada) && m_pVictima && !b.m_pPoseedor) {
        const int estilo = m_bContacto ? 4 : (figura && m_nRegistroEntradaFigura < kPrimerDeslizamiento ? 1 : 2);
        int resultado = 1;
        if (m_bFalta)
            resultado = s->m_bFaltaPenalti ? 4 : (EnZonaFrontalPropia(b.m_vPuntoSaque) ? 3 : 2);
        const int id = static_cast<int>(m_Entrada.m_nId);
        s->PonerRangoRepeticion(m_nEquipo + 1, id, estilo, resultado, m_bEntradaGanada, 0, 0,
                                m_bFalta && (s->m_bFaltaAmonestacion || s->m_bFaltaExpulsion) ? 1 : 0);
        if (!m_bFalta)
            s->PonerDatosEntrada(m_nEquipo + 1, id, estilo, resultado);
    }
    if (f >= t.fotogramas) {
        // The goalkeeper's dive played by his figure ends as a dive does: with the ball he goes on
        // holding it in his hands (record 79), without it he gets up.
        const bool estiradaFigura = figura && m_nTipoEntrada == kTipoEstirada;
        TerminarEntrada();
        if (estiradaFigura) {
            if (b.m_pPoseedor == this) {
                figura->AnimarTipo55(false, true, false);
                m_nTipoAnimacion = 55;
                b.m_bEnManos = 1;
            } else {
                figura->PonerParado(false, true);
            }
        }
        // Back on his feet, the tackler who won it sets off with it, the others after the ball.
        m_nEspera = 0;
    }
}

void CJugadorSim::SoltarTrasEntrada(CFiguraJugador* figura)
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    if (EntradaDePie(m_nTipoEntrada)) {
        // The goalkeeper's dive at the feet gathers the ball it wins into his hands at its end.
        if (b.m_pPoseedor != this || m_nTipoEntrada == kTipoEstirada)
            return;
        b.SoltarPoseedor();
        b.ColocarEn(C3DPoint(b.m_vPos.x, b.m_vPos.y, 0.0f));
        b.PonerUltimoToque(this);
        m_vDestino = b.PosicionPrevista(kTicksBalonTrasEntrada);
        return;
    }
    if (b.m_pPoseedor || b.m_bEnManos)
        return;
    const float lejos = m_pVictima && m_pVictima->EquipoGestionadoPorHumano() ? 2.0f : 1.5f;
    const C3DPoint pie = figura ? figura->PuntoBalonActual() : PuntoContacto();
    if (pie.DistanciaXY(b.m_vPos) >= lejos)
        return;
    // A record's foot sends it the way it swings (towards the record's strike target).
    float rumbo = m_fRumbo;
    if (figura && DistanciaSuelo(figura->m_vGolpeo, pie) > 0.01f)
        rumbo = AnguloDesdeVector(figura->m_vGolpeo.x - pie.x, figura->m_vGolpeo.y - pie.y);
    LanzarBalon(C3DPoint(std::cos(rumbo), std::sin(rumbo), 0.0f) * kEmpujeEntrada, 0.0f, false);
    b.PonerUltimoToque(this);
    b.m_nTicksBloqueo = std::max(b.m_nTicksBloqueo, kBloqueoEntrada);
    m_vDestino = b.PosicionPrevista(kTicksBalonTrasEntrada);
}

// A tackle that meets the man: he goes down (the move's mark at his place) or stumbles.
void CJugadorSim::TomarAlHombre(CJugadorSim& victima, bool derribo)
{
    if (derribo) {
        victima.Derribar();
        Simulador()->RegistrarPuntoJugada(11, victima.Posicion());
        return;
    }
    victima.m_nEspera = std::max(victima.m_nEspera, 25);
    if (CFiguraJugador* fv = victima.Figura())
        fv->Tropezar();
}

void CJugadorSim::ContactoDeEntrada()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    CJugadorSim& victima = *m_pVictima;
    const bool dePie = EntradaDePie(m_nTipoEntrada);
    // A slide leaves its mark on a wet pitch.
    CFiguraJugador* figura = m_nRegistroEntradaFigura >= 0 ? Figura() : nullptr;
    if (m_nTipoEntrada == 20 && (!figura || m_nRegistroEntradaFigura >= kPrimerDeslizamiento))
        s->AnadirMarcaSuelo(C3DPoint(m_fX, m_fY, 0.0f), m_fRumbo);
    // Measured from the foot: the record's hook in this frame, else the point ahead of him.
    const C3DPoint contacto = figura ? figura->PuntoBalonActual() : PuntoContacto();
    const float d = contacto.Distancia(b.m_vPos);
    m_bEntradaGanada = EntradaGanada(d, AlcanceEntrada(dePie, victima), victima) ? 1 : 0;
    // The foul is judged within a metre of his foot: of the ball, or of the man a late slide took.
    bool tardia = false;
    float dFalta = d;
    if (m_bEntradaGanada) {
        // Where the tackle reached the ball.
        s->RegistrarPuntoJugada(9, Posicion());
        if (b.m_pPoseedor == &victima) {
            const C3DPoint v = b.m_vVel;
            b.SoltarPoseedor();
            b.Lanzar(v, 0.0f);
        }
        s->m_vGolpePlaneado.valido = 0;
        // A standing tackle has the ball it reached, on the ground at his foot and out of the
        // others' reach. Taken (the take refuses a ball its carrier has just struck) it is a ball
        // won, kept attached to him to the frame before the last contact frame (to that frame
        // when it ends the record).
        if (dePie && !b.m_pPoseedor && !b.m_bEnManos) {
            const bool tomado = TomarBalon();
            b.PonerPoseedor(this);
            b.PonerUltimoJugador(this);
            b.ColocarEn(C3DPoint(contacto.x, contacto.y, 0.0f));
            b.m_nTicksBloqueo = std::max(b.m_nTicksBloqueo, kBloqueoEntrada);
            if (tomado) {
                m_bBalonRobado = 1;
                STiemposEntrada t = TiemposEntrada(m_nTipoEntrada);
                if (const CAnimacionSim* r = figura && figura->m_pAnimaciones
                                                 ? figura->m_pAnimaciones->ObtenerAnimacion(m_nRegistroEntradaFigura)
                                                 : nullptr)
                    t = {r->GetPrimerContacto(), r->GetUltimoContacto(), r->GetNumFrames() - 1};
                MantenerBalon(t.ultimoContacto == t.fotogramas ? t.ultimoContacto : t.ultimoContacto - 1);
                s->PonerJugadorAccionB(m_nEquipo + 1, static_cast<int>(m_Entrada.m_nId));
            }
        } else if (!dePie) {
            b.PonerUltimoToque(this);
            b.m_nTicksBloqueo = std::max(b.m_nTicksBloqueo, kBloqueoEntrada);
        }
        bool derribo = false;
        if (ContactoEntrada(dePie, derribo)) {
            m_bContacto = 1;
            TomarAlHombre(victima, derribo);
        }
        ++m_pEquipo->m_nEntradas;
        ++m_anEstadisticas[kEstEntradasGanadas];
        ++m_pEquipo->m_anEntradasTipoGanadas[IndiceTipoEntrada(m_nTipoEntrada)];
        m_pEquipo->m_anEntradasTipoContacto[IndiceTipoEntrada(m_nTipoEntrada)] += m_bContacto;
        if (figura)
            ++m_pEquipo->m_nEntradasRegistroGanadas;
    } else {
        ++m_pEquipo->m_nEntradasPerdidas;
        ++m_anEstadisticas[kEstEntradasFalladas];
        // Within reach of the ball but beaten to it, a slide may take the holder's legs: he
        // stumbles, or goes down as a won slide's contact brings him down. Arriving with the ball
        // gone from its reach and his legs at its foot, it may take him late.
        const float alcance = AlcanceEntrada(dePie, victima);
        const C3DPoint v = victima.Posicion();
        const float hombre = C3DPoint(contacto.x - v.x, contacto.y - v.y, 0.0f).ModuloXY();
        bool alHombre = false;
        if (!dePie && !EsPortero() && b.m_pPoseedor == &victima && d < alcance) {
            alHombre = static_cast<int>(Random() % 1000) < PorMilAlHombre(victima, kPorMilHombreSinBalon);
        } else if (!dePie && !EsPortero() && d >= alcance && hombre < kHombreAlPie) {
            const int porMil = PorMilAlHombre(victima, 0);
            tardia = alHombre = porMil > 0 && static_cast<int>(Random() % 1000) < porMil;
            if (tardia)
                dFalta = hombre;
        }
        if (alHombre) {
            m_bContacto = 1;
            ++m_pEquipo->m_nEntradasHombre;
            TomarAlHombre(victima, Random() % 1000 < 150);
        }
    }
    // The foul's contact bit follows the latest tackle while no foul is pending.
    if (!s->m_pImplicado)
        s->m_bFaltaContacto = m_bContacto;
    // The foul: in open play (the ball not gone out), with nobody already penalised, the ball
    // within a metre of his foot (the man, for a late slide).
    bool tarjeta = false;
    if (s->m_nEstado != CSimulador::kJuego || s->BalonFuera() || s->m_pImplicado || dFalta >= 1.0f ||
        !(tardia ? DecidirFaltaTardia(tarjeta)
                 : DecidirFalta(m_fRumbo - AnguloDesdeVector(m_fX - victima.m_fX, m_fY - victima.m_fY), m_bContacto != 0,
                                tarjeta))) {
        // A clean tackle that came away with the ball goes to the match's incidents: a steal (19) or a
        // tackle (20) half the time each when it did not touch the man; with contact a tackle, the
        // less often the rougher he plays.
        if (m_bBalonRobado) {
            int suceso = 0;
            if (!m_bContacto)
                suceso = Random() % 1000 < 500 ? kSucesoRobo : kSucesoEntrada;
            else if (static_cast<int>(Random() % 1000) < (100 - m_nCualidad3) * 10)
                suceso = kSucesoEntrada;
            if (suceso)
                s->InformarSuceso(suceso, this, 0);
        }
        return;
    }
    if (tarjeta && !m_bEntradaGanada)
        tarjeta = Random() % 1000 < kPorMilTarjetaSinBalon;
    if (tarjeta && s->m_nTicksMitad < CSimulador::kTicksMitadDefecto)
        tarjeta = static_cast<int>(Random() % 1000) < PorMilTarjetaPorDuracion(s->m_nTicksMitad);
    m_bFalta = 1;
    ++m_pEquipo->m_anEntradasTipoFaltas[IndiceTipoEntrada(m_nTipoEntrada)];
    if (figura)
        ++m_pEquipo->m_nFaltasEntradaRegistro;
    bool penalti = false;
    b.m_vPuntoSaque = PuntoDeFalta(contacto, victima, penalti);
    const bool roja = DecidirRoja(victima, penalti);
    s->m_pImplicado = this;
    s->m_bFaltaExpulsion = roja ? 1 : 0;
    s->m_bFaltaAmonestacion = tarjeta && !roja ? 1 : 0;
    ++m_pEquipo->m_nFaltas;
    if (!m_bEntradaGanada)
        ++m_pEquipo->m_nFaltasHombre;
    s->m_bFaltaPenalti = penalti ? 1 : 0;
    s->m_bPuntoFaltaEscrito = 1;
}

void CJugadorSim::Derribar(bool quedarse)
{
    SoltarBalon();
    if (m_nTipoEntrada != 0)
        TerminarEntrada();
    m_bQuedarseEnSuelo = quedarse ? 1 : 0;
    m_nTipoAnimacion = kTipoCaida;
    m_nEspera = std::max(m_nEspera, kTicksEnElSuelo);
    m_fVelocidad = 0.0f;
}

void CJugadorSim::EnSuelo()
{
    CSimulador* s = Simulador();
    m_nTipoAnimacion = kTipoEnSuelo;
    m_fVelocidad = 0.0f;
    m_bMarcaEnSuelo = 1;
    if (s) {
        SoltarBalon();
        s->m_pJugadorEnSuelo = this;
        s->m_bJugadorEnSuelo = 1;
    }
}

void CJugadorSim::Levantarse()
{
    m_bQuedarseEnSuelo = 0;
    if (m_nTipoAnimacion == kTipoEnSuelo)
        m_nTipoAnimacion = 0;
    CSimulador* s = Simulador();
    if (s && s->m_pJugadorEnSuelo == this) {
        s->m_pJugadorEnSuelo = nullptr;
        s->m_bJugadorEnSuelo = 0;
        s->m_bBalonFueraLesion = 0;
    }
}
