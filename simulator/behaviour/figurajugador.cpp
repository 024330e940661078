// The player's own figure and his ground motion through it: the gait he asks for becomes the
// steering's records, and he stands where the records' displacement takes the figure.
#include "simulator/behaviour/figurajugador.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "competitions/controlpartido.h"
#include "core/jugador.h"
#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/simulador.h"

namespace {

constexpr float kLejosRemate = 15.0f;       // a ball further off than this is not looked at
constexpr int kTicksRemate = 12;            // nor one passing nearest him later than this
constexpr float kApartadoRemate = 2.5f;     // nor further aside than this where it passes
constexpr float kAltoRemate = 2.6f;         // nor higher there
constexpr int kTicksTiroRemate = 30;
constexpr int kTicksTrasControlPortero = 18;  // the goalkeeper's kick off his control, before he plays again
constexpr int kTipoDespejeFigura = 20;
constexpr int kTipoRecepcionFigura = 12;  // the reception records, a ball brought under control
constexpr float kSobreGanchoParada = 0.4f;

}  // namespace

CFiguraJugador::CFiguraJugador(CJugadorSim& jugador, int velocidadFicha)
    : CHumanoSim(jugador.m_nEquipo, jugador.m_nIndice), m_pJugador(&jugador), m_nVelocidadFicha(velocidadFicha)
{
    // The drawn figure poses itself from this one's record and frame.
    m_bSinPose = 1;
}

bool CFiguraJugador::UltimoEnColaDeTipo(int tipo)
{
    const ColaInfo* ultima = m_Esq.EditLast();
    const CAnimacionCatalogo* c = ultima ? Registro(ultima->nAnimacion) : nullptr;
    return c && c->nTipo == tipo;
}

bool CFiguraJugador::PoseeBalon() const
{
    const CSimulador* s = m_pJugador ? m_pJugador->Simulador() : nullptr;
    return s && s->m_Balon.m_pPoseedor == m_pJugador;
}

bool CFiguraJugador::BajoControlUsuario() const
{
    return m_pJugador && m_pJugador->BajoControlUsuario();
}

void CFiguraJugador::GolpearAhora()
{
    if (m_pJugador && EnVentanaContacto())
        m_pJugador->GolpeoDeFigura();
    m_vObjetivoBalon = m_vObjetivoBalon2 = C3DPoint();
}

void CFiguraJugador::PrepararGolpeo(C3DPoint& objetivo)
{
    if (m_pJugador)
        m_pJugador->PrepararGolpeo(*this, objetivo);
}

void CFiguraJugador::PasoParada()
{
    if (m_pJugador && m_pJugador->m_nRegistroEntradaFigura >= 0)
        m_pJugador->PasoEntrada();
}

bool CFiguraJugador::ContactoEnFotogramas(int desde, int hasta)
{
    const int tipo = TipoActual();
    if (m_pJugador && (tipo == 12 || tipo == 65 || tipo == 68))
        return m_pJugador->ContactoRecepcion(*this, desde, hasta);
    return CHumanoSim::ContactoEnFotogramas(desde, hasta);
}

void CFiguraJugador::PasoBalonEnManos()
{
    if (m_pJugador)
        m_pJugador->PasoBalonEnManos(*this);
}

void CFiguraJugador::PasoEstirada()
{
    if (m_pJugador)
        m_pJugador->PasoEstirada(*this);
}

void CFiguraJugador::PasoSaqueManos()
{
    if (m_pJugador)
        m_pJugador->PasoSaqueManos(*this);
}

void CFiguraJugador::EnSuelo()
{
    if (m_pJugador)
        m_pJugador->EnSueloFigura(*this);
}

bool CFiguraJugador::GiroDirectoEnPersecucion() const
{
    return m_pJugador && m_pJugador->m_nAccion == 28 && m_pJugador->m_bPersecucionRasa;
}

bool CFiguraJugador::PuedeIntervenir() const
{
    return m_pJugador && m_pJugador->AmenazaEnArea();
}

bool CFiguraJugador::EnAreaPropiaHumano(const C3DPoint& p) const
{
    return m_pJugador && m_pJugador->EnAreaPropia(p);
}

bool CFiguraJugador::DentroDePorteriaHumano(const C3DPoint& p) const
{
    return m_pJugador && m_pJugador->DentroDePorteria(p);
}

// ---- the holder ------------------------------------------------------------------------------

CFiguraPropia::CFiguraPropia() = default;
CFiguraPropia::~CFiguraPropia() = default;
CFiguraPropia::CFiguraPropia(CFiguraPropia&& o) noexcept = default;
CFiguraPropia& CFiguraPropia::operator=(CFiguraPropia&& o) noexcept = default;
CFiguraPropia::CFiguraPropia(const CFiguraPropia&) {}

CFiguraPropia& CFiguraPropia::operator=(const CFiguraPropia& o)
{
    if (this != &o)
        m_p.reset();
    return *this;
}

// ---- the player's motion through his figure ----------------------------------------------------

bool CJugadorSim::CrearFigura(CAnimacionesSim* set, int velocidadFicha)
{
    m_Figura.m_p.reset();
    if (!set)
        return false;
    auto f = std::make_unique<CFiguraJugador>(*this, velocidadFicha);
    if (!f->Iniciar(set, 0))
        return false;
    // Without a mesh of its own the figure's model space is the clips' centimetres.
    f->m_Malla.Escala(C3DPoint(0.01f, 0.01f, 0.01f), C3DPoint(100.0f, 100.0f, 100.0f));
    f->PonerOrientacion(m_fRumbo);
    f->PonerPosicion(C3DPoint(m_fX, m_fY, 0.0f));
    f->m_vObjetivo = C3DPoint(m_fX, m_fY, 0.0f);
    // A goalkeeper's glide by his goalkeeping value (a made-up side's without one glides in full).
    if (EsPortero())
        f->m_fDeslizParada = DeslizPortero(
            PorteriaDeslizPorDuracion(m_nCualidad8 > 0 ? m_nCualidad8 : kPorteriaDeslizPleno, TicksMitad(Simulador())));
    if (CSimulador* s = Simulador())
        f->m_pBalon = &s->m_Balon;
    // His gait's step length is the running record's.
    if (f->m_fPasoCarrera > 0.0f)
        m_fPasoCarrera = f->m_fPasoCarrera;
    m_Figura.m_p = std::move(f);
    m_fXFigura = m_fX;
    m_fYFigura = m_fY;
    m_fRumboFigura = m_fRumbo;
    m_nRitmoFigura = -1;
    return true;
}

int CJugadorSim::RegistroAnimacion() const
{
    const CFiguraJugador* f = Figura();
    return f ? f->RegistroActual() : m_nAnimacion;
}

int CJugadorSim::RitmoRegistroActual() const
{
    if (const CFiguraJugador* f = Figura())
        return f->RitmoActual();
    const CAnimacionCatalogo* r = RegistroCatalogo(m_nAnimacion);
    return r ? r->nRitmo : 0;
}

int CJugadorSim::RitmoDeMarcha(int marcha)
{
    if (marcha <= 0)
        return 0;
    if (marcha <= 2)
        return marcha;
    return marcha <= 4 ? 3 : 5;
}

void CJugadorSim::PedirMarchaFigura(const C3DPoint& meta, bool mirar)
{
    m_vMetaFigura = C3DPoint(meta.x, meta.y, 0.0f);
    m_nRitmoFigura = RitmoDeMarcha(m_nMarcha);
    m_bMirarFigura = mirar ? 1 : 0;
    m_bGiroFigura = 0;
}

C3DPoint CJugadorSim::PuntoBalonEnAlto() const
{
    // Between his hands, as his figure's record has them: the hold over his head and the throw
    // (kind 45) while he waits to take a throw-in; during the stoppage the records that pick the
    // ball up, take it from his carry and get it ready. A record without them (or no figure)
    // leaves the ball over his head, or carried at his hip before he has it up.
    if (CFiguraJugador* f = Figura()) {
        const int tipo = f->TipoActual();
        const bool enAlto = m_bBalonEnAlto && (f->RegistroActual() == kRegistroBalonEnAlto || tipo == 45);
        const bool enManos = !m_bBalonEnAlto && m_bBalonEnManos && tipo >= 65 && tipo <= 69;
        if (enAlto || enManos) {
            const C3DPoint manos = f->PuntoDeGolpeoActual(f->m_Esq.GetFrameCnt());
            const float bajo = f->RegistroActual() == kRegistroBalonEnAlto ? 1.5f : (enAlto ? 1.0f : 0.1f);
            if (manos.z > bajo && DistanciaSuelo(manos, Posicion()) < 1.0f)
                return manos;
        }
    }
    if (!m_bBalonEnAlto)
        return C3DPoint(m_fX + std::cos(m_fRumbo) * 0.3f, m_fY + std::sin(m_fRumbo) * 0.3f, kAlturaBalonLlevado);
    return C3DPoint(m_fX + std::cos(m_fRumbo) * kDelanteBalonEnAlto, m_fY + std::sin(m_fRumbo) * kDelanteBalonEnAlto,
                    kAlturaBalonEnAlto);
}

void CJugadorSim::TomarBalonEnManos()
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    m_bBalonEnManos = 1;
    CBalon& b = s->m_Balon;
    b.PonerPoseedor(this);
    ColocarBalon(PuntoContacto());
}

void CJugadorSim::TomarBalonEnAlto(const C3DPoint& p, float rumbo)
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    // Placed so that the ball in his hands stands over the spot, his figure with him, the ball
    // put in his hands.
    m_fRumbo = NormalizarAnguloJugador(rumbo);
    PonerPosicion(C3DPoint(p.x - std::cos(m_fRumbo) * kDelanteBalonEnAlto, p.y - std::sin(m_fRumbo) * kDelanteBalonEnAlto,
                           0.0f));
    m_bBalonEnAlto = 1;
    if (CFiguraJugador* f = Figura()) {
        f->PonerPosicion(C3DPoint(m_fX, m_fY, 0.0f));
        f->PonerOrientacion(m_fRumbo);
        f->PonerAnimacion(kRegistroBalonEnAlto, true, false);
        // The record's hands may reach a little farther or nearer: moved so they stand over the spot.
        const C3DPoint manos = PuntoContacto();
        PonerPosicion(C3DPoint(m_fX + p.x - manos.x, m_fY + p.y - manos.y, 0.0f));
        f->PonerPosicion(C3DPoint(m_fX, m_fY, 0.0f));
        m_fXFigura = m_fX;
        m_fYFigura = m_fY;
        m_fRumboFigura = m_fRumbo;
    }
    CBalon& b = s->m_Balon;
    m_bBalonEnManos = 0;
    m_nRegistroParada = m_nRegistroParadaFigura = -1;
    b.m_bOculto = 0;
    b.PonerPoseedor(this);
    ColocarBalon(PuntoContacto());
}

void CJugadorSim::SoltarBalonEnAlto()
{
    if (!m_bBalonEnAlto)
        return;
    m_bBalonEnAlto = 0;
    SoltarBalon();
}

bool CJugadorSim::IniciarSaqueBandaFigura()
{
    CFiguraJugador* f = Figura();
    CSimulador* s = Simulador();
    if (!f || !f->m_pAnimaciones || !s || !m_bBalonEnAlto || s->m_Balon.m_pPoseedor != this ||
        m_nGolpeFigura == kGolpeSaqueBanda)
        return false;
    // The kind-45 record by where the throw goes: straight on, or to one side (now and then the
    // side's other record).
    const C3DPoint o = s->m_Balon.m_vObjetivoGolpe;
    const float dx = o.x - m_fX, dy = o.y - m_fY;
    int r = 206;
    if (!(std::fabs(dy) >= 10.0f ? std::fabs(dx) < 9.0f : std::fabs(dx) < 2.0f)) {
        const bool lado1 = (m_fY > 0.0f && o.x <= m_fX) || (m_fY <= 0.0f && o.x > m_fX);
        const bool otro = Random() % 1000 >= 700;
        r = lado1 ? (otro ? 209 : 207) : (otro ? 210 : 208);
    }
    CAnimacionSim* a = f->m_pAnimaciones->ObtenerAnimacion(r);
    if (!a || !a->TieneVentana())
        return false;
    f->m_pJugador = this;
    if (!f->JugarHastaActual(r, 45))
        return false;
    m_nGolpeFigura = kGolpeSaqueBanda;
    m_nRegistroGolpeFigura = r;
    return true;
}

bool CJugadorSim::IniciarSaqueFigura(uint32_t estado, bool humano)
{
    CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    const CSimulador* s = Simulador();
    if (!f || !f->m_pAnimaciones || !s || m_nGolpeFigura == kGolpeSaque)
        return false;
    const CBalon& b = s->m_Balon;
    // Where the kick is aimed: the planned kick's target, else along the kick worked out.
    const C3DPoint p = ObjetivoSaque();
    FiguraAlJugador(*f);
    // The record by the restart: a corner's by its side, a free kick's or a goal kick's by his
    // other foot's side, the kick-off's the pass record of a standing man.
    int r = -1, tipo = 41;
    if (estado == CSimulador::kSaqueCorner) {
        const C3DPoint e = b.m_vPuntoSaque;
        r = (e.x > 0.0f && e.y >= 0.0f) || (e.x <= 0.0f && e.y <= 0.0f) ? 223 : 224;
        tipo = 10;
    } else if (estado == CSimulador::kSaquePuerta) {
        r = EsPortero() ? CHumanoSim::RegistroTipo42(!PieIzquierdo()) : AnimacionSegunPie(!PieIzquierdo());
        tipo = EsPortero() ? 42 : 41;
    } else if (estado == CSimulador::kTiroLibre) {
        r = AnimacionSegunPie(!PieIzquierdo());
    } else if (estado == CSimulador::kSaqueCentro) {
        r = f->RegistroGolpeo(kTipoPase, 0, p);
        tipo = kTipoPase;
    }
    // Without that record (or its window) he kicks at once, his figure untouched.
    const CAnimacionSim* a = r >= 0 ? f->m_pAnimaciones->ObtenerAnimacion(r) : nullptr;
    if (!a || !a->TieneVentana())
        return false;
    f->m_vGolpeo = p;
    if (!f->JugarHastaActual(r, tipo))
        return false;
    EmpezarRegistroFigura(*f, false);
    m_nGolpeFigura = kGolpeSaque;
    m_nRegistroGolpeFigura = r;
    m_bSaqueHumano = humano ? 1 : 0;
    m_fXFigura = m_fX;
    m_fYFigura = m_fY;
    return true;
}

C3DPoint CJugadorSim::ObjetivoSaque() const
{
    const CSimulador* s = Simulador();
    if (!s)
        return Posicion();
    const CBalon& b = s->m_Balon;
    const C3DPoint v(b.m_vUltimoChute.x, b.m_vUltimoChute.y, 0.0f);
    return s->m_vGolpePlaneado.valido ? s->m_vGolpePlaneado.objetivo : b.m_vPos + v * 10.0f;
}

bool CJugadorSim::AlinearTiroLibre()
{
    CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    const CSimulador* s = Simulador();
    if (!f || !f->m_pAnimaciones || !s)
        return false;
    const C3DPoint e = s->m_Balon.m_vPuntoSaque;
    const C3DPoint t = ObjetivoSaque();
    if (DistanciaSuelo(t, e) < 0.01f)
        return false;
    const float a = AnguloDesdeVector(t.x - e.x, t.y - e.y);
    if (std::fabs(NormalizarAnguloJugador(a - m_fRumbo)) <= kAlineacionTiroLibre)
        return false;
    const int r = AnimacionSegunPie(!PieIzquierdo());
    CAnimacionSim* an = f->m_pAnimaciones->ObtenerAnimacion(r);
    if (!an || !an->TieneVentana())
        return false;
    // Facing the kick's way, stood so that his record's foot meets the ball on the spot.
    m_fRumbo = NormalizarAnguloJugador(a);
    FiguraAlJugador(*f);
    const C3DPoint c = f->PuntoDeGolpeo(r, an->GetPrimerContacto());
    PonerPosicion(C3DPoint(m_fX + e.x - c.x, m_fY + e.y - c.y, 0.0f));
    f->PonerPosicion(C3DPoint(m_fX, m_fY, 0.0f));
    m_fXFigura = m_fX;
    m_fYFigura = m_fY;
    m_fRumboFigura = m_fRumbo;
    m_bAlineadoSaque = 1;
    return true;
}

int CJugadorSim::TicksParaGolpeSaque() const
{
    const CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    const CAnimacionSim* a = f && f->m_pAnimaciones && m_nRegistroGolpeFigura >= 0
                                 ? f->m_pAnimaciones->ObtenerAnimacion(m_nRegistroGolpeFigura)
                                 : nullptr;
    // His record plays: the frames to its kick step (four before its last contact frame).
    if (m_nGolpeFigura == kGolpeSaque && a && a->TieneVentana())
        return std::max(0, a->GetUltimoContacto() - CHumanoSim::kGolpeAdelantado.nAntesDelUltimo - f->m_Esq.GetFrameCnt());
    return m_nEspera;
}

bool CJugadorSim::PieIzquierdo() const
{
    const CSimulador* s = Simulador();
    if (!s || !s->m_pControl || m_nIndice < 0 || m_nIndice >= CEquipoControl::kNumJugadores)
        return false;
    const CJugador* j = s->m_pControl->m_aEquipos[m_nEquipo & 1].m_aJugadores[m_nIndice].m_pJugador;
    return j && j->EsZurdo();
}

bool CJugadorSim::IniciarPenaltiFigura()
{
    CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    if (!f || !f->m_pAnimaciones)
        return false;
    // The quick penalty strike of his other foot's side (194 for a right-footed taker).
    const int r = CHumanoSim::RegistroTipo41Rapido(!PieIzquierdo());
    CAnimacionSim* a = f->m_pAnimaciones->ObtenerAnimacion(r);
    if (!a || !a->TieneVentana())
        return false;
    FiguraAlJugador(*f);
    f->m_vGolpeo = m_vObjetivoBalon;
    if (!f->JugarHastaActual(r, 41))
        return false;
    EmpezarRegistroFigura(*f, false);
    m_nGolpeFigura = kGolpePenalti;
    m_nRegistroGolpeFigura = r;
    m_fXFigura = m_fX;
    m_fYFigura = m_fY;
    return true;
}

void CJugadorSim::MoverFigura()
{
    CFiguraJugador* pf = Figura();
    if (!pf)
        return;
    CFiguraJugador& f = *pf;
    f.m_pJugador = this;
    // Placed directly since the figure last moved him: the figure goes there too.
    auto seguirAlJugador = [&] {
        if (m_fX != m_fXFigura || m_fY != m_fYFigura)
            f.PonerPosicion(C3DPoint(m_fX, m_fY, 0.0f));
    };
    seguirAlJugador();
    // In open play his tackle record's stoppage step, at the frame his decisions saw (the figure
    // steps on to the next one below, as every figure does at the end of its tick); the tackle
    // step keeps him on the pitch, and ends the tackle of a record cut short.
    const CSimulador* sim = Simulador();
    if (m_nRegistroEntradaFigura >= 0 && sim && sim->m_nEstado == CSimulador::kJuego) {
        if (f.RegistroActual() == m_nRegistroEntradaFigura)
            f.PasoParada();
        else
            PasoEntrada();
        seguirAlJugador();
    }
    // A tackle record plays out before he is steered again, and turns him only as it turns: a
    // heading asked meanwhile is not his body's.
    if (m_nRegistroEntradaFigura >= 0 && f.RegistroActual() != m_nRegistroEntradaFigura)
        TerminarEntrada();
    if (m_fRumbo != m_fRumboFigura && m_nRegistroEntradaFigura < 0)
        f.PonerOrientacion(m_fRumbo);
    const C3DPoint antes(m_fX, m_fY, 0.0f);
    // A strike record plays out before he is steered again; he moves by its displacement.
    if (m_nRegistroGolpeFigura >= 0 && f.RegistroActual() != m_nRegistroGolpeFigura)
        m_nRegistroGolpeFigura = -1;
    const bool fuera = m_bFueraPartido && !SaleExpulsado();
    const bool golpeo = (m_nRegistroGolpeFigura >= 0 || m_nRegistroEntradaFigura >= 0) && !fuera;
    const int ritmo = fuera ? -1 : m_nRitmoFigura;
    // The goalkeeper faces the ball while his point is near; farther he turns and runs to it, and
    // a run goes on until he stands at his point. A ball struck at his goal turns him to it
    // whatever he was doing.
    // (With the ball far off he runs to a point more than kCercaPortero away: stepping sideways or
    // back he would fall behind it.)
    const CAnimacionCatalogo* enCurso = f.RegistroEnCurso();
    const bool corriendo = enCurso && enCurso->nTipo == 0 && enCurso->nRitmo >= 2;
    const float aMeta = DistanciaSuelo(m_vMetaFigura, antes);
    const bool balonCerca = sim && DistanciaSuelo(sim->m_Balon.m_vPos, antes) < kBalonCercaPortero;
    const bool frente = (!golpeo && EsPortero() && ritmo >= 0 &&
                         (((m_bMirarFigura || m_bAreaFigura) && BalonHaciaPorteria()) ||
                          (m_bMirarFigura && !corriendo && aMeta < kLateralPortero &&
                           (balonCerca || aMeta < kCercaPortero)))) ||
                        (!golpeo && !EsPortero() && ritmo >= 0 && m_bFrenteFigura);
    f.m_bSinDesplazamiento = ritmo < 0 && !golpeo ? 1 : 0;
    f.m_fVelocidad = 0.0f;
    const bool estirada = !golpeo && EstiradaEnCurso() && f.RegistroActual() == m_nRegistroEstirada;
    // A stoppage's record (the throw-in taker's pick-up) plays out where he stands; once the
    // figure has gone past it, it is over.
    if (m_nRegistroParadaFigura >= 0 && f.RegistroActual() != m_nRegistroParadaFigura)
        m_nRegistroParadaFigura = -1;
    if (m_bBalonEnAlto && !golpeo) {
        // The throw-in taker stands with the ball over his head until he throws.
        f.m_bSinDesplazamiento = 1;
        if (f.RegistroActual() != kRegistroBalonEnAlto)
            f.PonerAnimacion(kRegistroBalonEnAlto, true, false);
    } else if (m_nRegistroParadaFigura >= 0 && !golpeo) {
        f.m_bSinDesplazamiento = 1;
    } else if (golpeo) {
        // Nothing asked of the steering.
    } else if (estirada) {
        // His dive or parry plays out unsteered.
        f.m_bSinDesplazamiento = 0;
    } else if (m_bFijadoFigura && EsPortero()) {
        // Locked on his point: placed there, his figure shuffles on the spot.
        f.m_bSinDesplazamiento = 1;
        const int tipo = f.TipoActual();
        if (tipo != 19 && tipo != 16 && tipo != 20 && tipo != 2 && sim) {
            const bool lejos = DistanciaSuelo(sim->m_Balon.m_vPos, PropiaPorteria()) > kShuffleLejosPortero;
            f.PonerAnimacion(lejos ? kRegistroShuffleLento : kRegistroShuffleRapido, true, true);
        }
    } else if (ritmo < 0) {
        f.Detenerse(m_nPlantarFigura != 0, m_nPlantarFigura == 2);
    } else if (frente && !f.GiroEnCurso()) {
        PasoFrenteAlBalon(f, ritmo);
    } else if (f.GiroEnCurso()) {
        // A turn record plays out before he is steered again (asked anew meanwhile, the steering
        // would turn the body on top of the record's own turn).
        f.m_fVelocidad = std::min(m_fVelocidad, DistanciaSuelo(m_vMetaFigura, antes));
    } else if (m_bGiroFigura) {
        // Turned towards a heading: the body from its own heading, on the spot or running on.
        if (ritmo != 0)
            f.m_fVelocidad = std::min(m_fVelocidad, DistanciaSuelo(m_vMetaFigura, antes));
        f.m_vObjetivo = m_vMetaFigura;
        f.GirarYAvanzar(NormalizarAnguloJugador(m_fRumboGiroFigura - f.AnguloOrientacion()), ritmo,
                        m_bMantenerGiroFigura != 0);
    } else {
        const float d = DistanciaSuelo(m_vMetaFigura, antes);
        if (ritmo == 0 || d < kLlegadaFigura) {
            // Standing: he turns to face the point (when it is not where he stands).
            if (d > 0.05f) {
                const float a = AnguloDesdeVector(m_vMetaFigura.x - antes.x, m_vMetaFigura.y - antes.y);
                f.GirarYAvanzar(NormalizarAnguloJugador(a - f.AnguloOrientacion()), 0, false);
            } else {
                f.Detenerse(false, false);
            }
        } else {
            f.m_fVelocidad = std::min(m_fVelocidad, d);
            if (EsPortero()) {
                // A goalkeeper this far from his point turns on his feet towards it (at most
                // kGiroPorteroCarrera a tick, a half turn in a fifth of a second) and runs: a turn
                // record would leave his goal open for half a second.
                const float a = AnguloDesdeVector(m_vMetaFigura.x - antes.x, m_vMetaFigura.y - antes.y);
                const float giro = NormalizarAnguloJugador(a - f.AnguloOrientacion());
                if (std::fabs(giro) > 0.01f)
                    f.PonerOrientacion(NormalizarAnguloJugador(
                        f.AnguloOrientacion() + std::clamp(giro, -kGiroPorteroCarrera, kGiroPorteroCarrera)));
            }
            f.IrA(m_vMetaFigura.x, m_vMetaFigura.y, 0.0f, ritmo, m_bMirarFigura != 0 && !EsPortero());
        }
    }
    // A record chosen this tick to meet the ball stands at its first frame until the next step.
    if (m_bFiguraEnPrimerFotograma)
        m_bFiguraEnPrimerFotograma = 0;
    else
        f.AvanzarAnimacion(true, false);
    PasoBalonSujetoFigura(f);
    // A strike record runs its kind's step as its kick (PasoGolpeoFigura); the records of the
    // goalkeeper and of a fallen man run their kinds' hooks.
    const bool golpeoPorTipo = m_nRegistroGolpeFigura >= 0 && f.RegistroActual() == m_nRegistroGolpeFigura;
    if (m_nRegistroGolpeFigura >= 0 || m_nGolpeFigura != 0)
        PasoGolpeoFigura(f);
    if (!golpeoPorTipo)
        PasoGanchosFigura(f);
    // Until the hands are to meet the ball they glide towards where it will be.
    if (estirada && f.m_Esq.GetFrameCnt() <= m_nFrameContactoEstirada &&
        (m_vDeslizEstirada.x != 0.0f || m_vDeslizEstirada.y != 0.0f))
        f.PonerPosicion(f.m_Malla.Posicion() + m_vDeslizEstirada);
    const C3DPoint q = f.m_Malla.Posicion();
    m_vPasoFigura = C3DPoint(q.x - antes.x, q.y - antes.y, 0.0f);
    if (ritmo >= 0 || golpeo || estirada)
        m_fRecorrido += DistanciaSuelo(q, antes);
    m_fX = q.x;
    m_fY = q.y;
    // Not steered, he keeps the heading he was given; stepping facing the ball, his heading is
    // his body's (the cycle carries it sideways or back).
    if (frente)
        m_fRumbo = NormalizarAnguloJugador(f.AnguloOrientacion());
    else if (ritmo >= 0 || golpeo || estirada)
        m_fRumbo = NormalizarAnguloJugador(f.m_fRumbo);
    m_fXFigura = m_fX;
    m_fYFigura = m_fY;
    m_fRumboFigura = m_fRumbo;
    m_nRitmoFigura = -1;
    m_bMirarFigura = 0;
    m_bAreaFigura = 0;
    m_bGiroFigura = 0;
    m_bFrenteFigura = 0;
    m_bFijadoFigura = 0;
    m_nPlantarFigura = 0;
}

bool CJugadorSim::BalonHaciaPorteria() const
{
    const CSimulador* s = Simulador();
    if (!s || s->m_Balon.m_pPoseedor)
        return false;
    const CBalon& b = s->m_Balon;
    const float sentido = PropiaPorteria().x < 0.0f ? -1.0f : 1.0f;
    if (b.m_vVel.x * sentido <= kBalonHaciaPorteria || b.m_nUltimoEquipo == m_nEquipo)
        return false;
    // Going for a loose ball (not a shot) he runs on to meet it.
    if (PorteroAlBalonFigura() && !b.m_pTirador)
        return false;
    // Still to come to him (not gone past towards his goal line), no farther than
    // kBalonCercaPortero, and its line passing within his dive's reach: set for it; else he runs on.
    if ((b.m_vPos.x - m_fX) * sentido > 0.0f || DistanciaSuelo(b.m_vPos, Posicion()) > kBalonCercaPortero)
        return false;
    const float v = b.m_vVel.ModuloXY();
    const float lado = std::fabs(b.m_vVel.x * (m_fY - b.m_vPos.y) - b.m_vVel.y * (m_fX - b.m_vPos.x)) / v;
    return lado <= kAlcanceFrentePortero;
}

void CJugadorSim::PasoFrenteAlBalon(CFiguraJugador& f, int ritmo)
{
    const CSimulador* s = Simulador();
    const C3DPoint yo(m_fX, m_fY, 0.0f);
    C3DPoint cara = s ? s->m_Balon.m_vPos : m_vMetaFigura;
    if (s && s->m_Balon.m_pPoseedor)
        cara = s->m_Balon.m_pPoseedor->Posicion();
    const float d = DistanciaSuelo(m_vMetaFigura, yo);
    float aCara = DistanciaSuelo(cara, yo) > 0.05f ? AnguloDesdeVector(cara.x - yo.x, cara.y - yo.y)
                                                    : f.AnguloOrientacion();
    // A ball struck at his goal: he faces the way it comes from (square to its flight), not the
    // ball itself, which swings across him as it nears.
    if (s && BalonHaciaPorteria())
        aCara = AnguloDesdeVector(-s->m_Balon.m_vVel.x, -s->m_Balon.m_vVel.y);
    // The body turns to the ball at once (a sixth of the way when it has far to turn).
    const float giro = NormalizarAnguloJugador(aCara - f.AnguloOrientacion());
    if (std::fabs(giro) > 0.01f)
        f.PonerOrientacion(NormalizarAnguloJugador(f.AnguloOrientacion() +
                                                    (std::fabs(giro) < kGiroLateralPortero ? giro : giro / 3.0f)));
    // A ball struck at his goal: he sets himself where he stands, so that his dives meet it.
    if (ritmo == 0 || d < kLlegadaFigura || BalonHaciaPorteria()) {
        f.Detenerse(false, false);
        return;
    }
    // The point ahead (within 45 degrees of the ball): a run; to a side a side step, behind him a
    // backward step; each cycle queued once and kept while it serves.
    const float r = NormalizarAnguloJugador(aCara - AnguloDesdeVector(m_vMetaFigura.x - yo.x, m_vMetaFigura.y - yo.y));
    constexpr float k45 = 0.7853982f, k135 = 2.3561945f;
    f.m_fVelocidad = std::min(m_fVelocidad, d);
    if (std::fabs(r) <= k45) {
        f.IrA(m_vMetaFigura.x, m_vMetaFigura.y, 0.0f, std::max(ritmo, 1), false);
        return;
    }
    const int tipo = std::fabs(r) >= k135 ? 4 : (r > 0.0f ? 3 : 2);
    if (f.TipoActual() == tipo)
        return;
    if (tipo == 4)
        f.PedirAtras(5, true);
    else
        f.PedirLateral(5, tipo == 3 ? 1 : 0, true);
}

int CJugadorSim::FrameContactoRegistro(int tipo, int sinFigura) const
{
    const CFiguraJugador* f = Figura();
    if (!f || !f->m_pAnimaciones)
        return sinFigura;
    // The record of his pace or the nearest slower, else the fastest (as the drawn figure shows it).
    int r = f->BuscarPorRitmo(tipo, RitmoDeMarcha(m_nMarcha));
    if (r < 0)
        r = f->BuscarPorRitmo(tipo, 8);
    CAnimacionSim* a = r >= 0 ? f->m_pAnimaciones->ObtenerAnimacion(r) : nullptr;
    if (!a || !a->TieneVentana())
        return sinFigura;
    return std::max(1, a->GetUltimoContacto() - CHumanoSim::kGolpeAdelantado.nAntesDelUltimo);
}

int CJugadorSim::FrameContactoTiro() const
{
    return FrameContactoRegistro(kTipoTiro, kFrameContactoTiro);
}

// ---- his strike played by his figure -----------------------------------------------------------

void CJugadorSim::FiguraAlJugador(CFiguraJugador& f)
{
    f.m_pJugador = this;
    if (m_fX != m_fXFigura || m_fY != m_fYFigura)
        f.PonerPosicion(C3DPoint(m_fX, m_fY, 0.0f));
    if (m_fRumbo != m_fRumboFigura)
        f.PonerOrientacion(m_fRumbo);
}

bool CJugadorSim::IniciarGolpeoFigura(int tipo, const C3DPoint& objetivo)
{
    CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    if (!f || !f->m_pAnimaciones || (tipo != kTipoPase && tipo != kTipoTiro))
        return false;
    // Where the previous tick left him (a restart or the crowding may have placed him since).
    FiguraAlJugador(*f);
    const int r = f->RegistroGolpeo(tipo, RitmoDeMarcha(m_nMarcha), objetivo);
    f->m_bSinDesplazamiento = 1;
    const bool puesto = r >= 0 && f->JugarGolpeo(r, objetivo);
    f->m_bSinDesplazamiento = 0;
    if (!puesto)
        return false;
    EmpezarRegistroFigura(*f, false);
    m_nGolpeFigura = tipo;
    m_nRegistroGolpeFigura = r;
    m_fRumbo = NormalizarAnguloJugador(f->m_fRumbo);
    m_fRumboFigura = m_fRumbo;
    m_fXFigura = m_fX;
    m_fYFigura = m_fY;
    return true;
}

void CJugadorSim::EmpezarRegistroFigura(CFiguraJugador& f, bool quieto)
{
    // Made current at once, the record stood a frame in and its first step counted the frames the
    // gait before it would have played (six for a sprint): the figure jumped on and met the ball
    // frames early. It plays from frame 0, a frame of displacement a step.
    f.EmpezarEnPrimerFotograma();
    m_bFiguraEnPrimerFotograma = quieto ? 1 : 0;
}

bool CJugadorSim::GolpePendienteFigura() const
{
    const CSimulador* s = Simulador();
    if (m_nGolpeFigura == kGolpeSaqueBanda)
        return s && s->m_nEstado == CSimulador::kSaqueBanda && s->m_Balon.m_pPoseedor == this && m_bBalonEnAlto;
    if (m_nGolpeFigura == kGolpePenalti)
        return s && s->m_nEstado == CSimulador::kPenalti && !s->m_Balon.m_pPoseedor;
    if (m_nGolpeFigura == kGolpeSaque)
        return s && s->EnContinuacion() && s->m_nEstado != CSimulador::kPenalti && s->m_pEjecutor == this;
    if (m_nGolpeFigura == 0 || !s || s->m_nEstado != CSimulador::kJuego || s->m_Balon.m_pPoseedor != this)
        return false;
    return m_nGolpeFigura == kTipoPase ? m_nFramePase > 0 : m_nFrameTiro > 0;
}

void CJugadorSim::GolpeoDeFigura()
{
    // A ball in flight his record met and holds: played as it was chosen for.
    if (m_bRemateSujeto) {
        JugarRemateSujeto();
        return;
    }
    const int tipo = m_nGolpeFigura;
    const bool pendiente = GolpePendienteFigura();
    m_nGolpeFigura = 0;
    if (!pendiente)
        return;
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    // The throw-in leaves his hands where the record has them at its release frame.
    if (tipo == kGolpeSaqueBanda) {
        LanzarSaqueBanda();
        return;
    }
    // The penalty from where it lies on the spot.
    if (tipo == kGolpePenalti) {
        GolpearPenalti();
        return;
    }
    // A restart kick from where the ball lies, as it was worked out.
    if (tipo == kGolpeSaque) {
        LanzarSaque(m_bSaqueHumano != 0);
        return;
    }
    // Struck where the record's foot meets it.
    if (CFiguraJugador* f = Figura())
        b.CopiarPosicion(f->PuntoBalonActual());
    if (tipo == kTipoPase) {
        const SPaseEnCurso pase = m_PaseEnCurso;
        m_nFramePase = 0;
        if (m_nTipoAnimacion == kTipoPase)
            m_nTipoAnimacion = 0;
        b.SoltarPoseedor();
        GolpearPase(pase);
    } else {
        m_nFrameTiro = 0;
        if (m_nTipoAnimacion == kTipoTiro)
            m_nTipoAnimacion = 0;
        Tirar();
    }
}

void CJugadorSim::PrepararGolpeo(CFiguraJugador& f, C3DPoint& objetivo)
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    const bool bloqueo = AnimacionEnBloque164(f.RegistroActual());
    if (std::fabs(objetivo.x - PorteriaRival().x) >= kCercaMetaGolpeo) {
        const int tipo = f.TipoActual();
        if (f.m_bGolpePendiente && tipo != 10 && tipo != 41 && tipo != 42)
            s->PonerDatosSaque(m_nEquipo + 1, bloqueo ? 2 : 1);
        return;
    }
    // The user's man is left his aim within his window, unless his shot is a power shot.
    if (EsPortero() || bloqueo || s->m_nEstado == CSimulador::kPenalti ||
        (BajoControlUsuario() && f.EnVentanaContacto() && !m_bDisparoFuerte))
        return;
    const float t = EstiramientoObjetivo(f.m_fVelocidad);
    const C3DPoint p = Posicion();
    objetivo.x = p.x + t * (objetivo.x - p.x);
    objetivo.y = p.y + t * (objetivo.y - p.y);
}

void CJugadorSim::PasoGolpeoFigura(CFiguraJugador& f)
{
    if (m_nRegistroGolpeFigura >= 0 && f.RegistroActual() == m_nRegistroGolpeFigura)
        f.PasoPorTipo();
    else
        m_nRegistroGolpeFigura = -1;
    if (m_nGolpeFigura == kGolpeRemate || m_nGolpeFigura == kGolpeRecepcion) {
        ContactoRemateFigura(f);
        return;
    }
    if (!GolpePendienteFigura()) {
        m_nGolpeFigura = 0;
        return;
    }
    // The kick step strikes at its frame; one that went by unstruck (the record cut short, or a
    // contact frame the record never plays) strikes now.
    CAnimacionSim* a = m_nRegistroGolpeFigura >= 0 && f.m_pAnimaciones
                           ? f.m_pAnimaciones->ObtenerAnimacion(m_nRegistroGolpeFigura)
                           : nullptr;
    if (!a || f.m_Esq.GetFrameCnt() >= a->GetUltimoContacto() - CHumanoSim::kGolpeAdelantado.nAntesDelUltimo)
        GolpeoDeFigura();
}

// ---- the ball he holds, through his figure's contact frames --------------------------------------

namespace {

// The animation of the record his figure plays, none without one.
CAnimacionSim* AnimacionEnCurso(const CFiguraJugador& f)
{
    const int r = f.RegistroActual();
    return r >= 0 && f.m_pAnimaciones ? f.m_pAnimaciones->ObtenerAnimacion(r) : nullptr;
}

}  // namespace

int CJugadorSim::FotogramaPuesto(const CFiguraJugador& f)
{
    const CAnimacionSim* a = AnimacionEnCurso(f);
    const int n = a ? a->GetNumFrames() : 0;
    const int k = f.m_Esq.GetFrameCnt();
    return n > 0 ? ((k % n) + n) % n : k;
}

CFiguraJugador* CJugadorSim::FiguraConBalonEnVentana(const CAnimacionSim*& a, int& k)
{
    CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    const CSimulador* s = Simulador();
    if (!f || !s || s->m_nEstado != CSimulador::kJuego || m_bFueraPartido || s->m_Balon.m_bEnManos ||
        m_bBalonEnManos || m_bBalonEnAlto || m_nTipoEntrada != 0)
        return nullptr;
    a = AnimacionEnCurso(*f);
    k = FotogramaPuesto(*f);
    if (!a || !f->m_pAnimaciones->FotogramaEnVentana(f->RegistroActual(), k))
        return nullptr;
    return f;
}

bool CJugadorSim::BalonPrevistoSegunRegistro(int n, C3DPoint& p)
{
    const CAnimacionSim* a = nullptr;
    int k = 0;
    CFiguraJugador* f = n > 0 ? FiguraConBalonEnVentana(a, k) : nullptr;
    const CBalon* b = f ? &Simulador()->m_Balon : nullptr;
    if (!b || b->m_pPoseedor != this || b->m_pUltimoToque != this || !b->AlPie())
        return false;
    // A running record steps several frames a tick: the frame n ticks on at his pace now. Past the
    // record's end it has the ball nowhere.
    const int destino = f->FotogramaTrasPasos(n);
    if (destino - f->m_Esq.GetFrameCnt() > a->GetNumFrames() - k - 1)
        return false;
    p = f->PuntoDeGolpeoActual(destino);
    p.z = b->m_vPos.z;
    return true;
}

C3DPoint CJugadorSim::PuntoBalonLlevado(const C3DPoint& balon)
{
    const CAnimacionSim* a = nullptr;
    int k = 0;
    CFiguraJugador* f = FiguraConBalonEnVentana(a, k);
    if (!f)
        return PuntoContacto();
    const int tipo = f->TipoActual();
    // His figure's frame counter (a looping record's runs on past its length) at the frame wanted,
    // the last contact frame at most: past it the record has the ball nowhere.
    const int raiz = f->m_Esq.GetFrameCnt() - k;
    const bool ahora = tipo == 19 || tipo == 20 || EsEjecutor();
    const int frame = ahora ? k : std::min(k + 1, a->GetUltimoContacto());
    C3DPoint p = f->PuntoDeGolpeoActual(raiz + frame);
    if (!ahora && frame == k)
        p += f->DesplazamientoEnFotograma(f->RegistroActual(), f->m_Esq.GetFrameCnt()) - f->m_Malla.Posicion();
    if (tipo == 11 && !m_bRemateSujeto)
        return (balon + p) * 0.5f;
    if (tipo >= 1 && tipo <= 3) {
        const float v = m_fVelocidad > 0.0f ? m_fVelocidad : 0.01f;
        const float apartado = 1.2f * (1.3f + std::sin(0.3926991f * v)) * std::exp(-5.0f / v) * m_fAlcance;
        const float h = f->AnguloOrientacion() - 1.5707964f;
        p.x += apartado * std::cos(h);
        p.y += apartado * std::sin(h);
    }
    return p;
}

void CJugadorSim::PasoBalonSujetoFigura(CFiguraJugador& f)
{
    CSimulador* s = Simulador();
    if (!s || m_bFueraPartido || !MarchaPorFigura() || Figura() != &f)
        return;
    const CBalon& b = s->m_Balon;
    if (b.m_pPoseedor != this || b.m_bEnManos || m_bBalonEnManos || m_bBalonEnAlto || m_nTipoEntrada != 0)
        return;
    const bool abierto = s->m_nEstado == CSimulador::kJuego;
    // A record without contact frames cannot hold the ball in open play: it goes on its own way,
    // and a strike still to be kicked is off.
    const CAnimacionSim* a = AnimacionEnCurso(f);
    if (!a || !a->TieneVentana()) {
        if (abierto) {
            f.SoltarBalon();
            f.m_bGolpePendiente = 0;
        }
        return;
    }
    const int primero = a->GetPrimerContacto(), ultimo = a->GetUltimoContacto();
    int desde, hasta;
    if (f.m_bGolpePendiente)
        desde = hasta = ultimo - 1;
    else if (a->m_nEnlace == a->m_nIndice)
        desde = primero, hasta = ultimo;
    else
        desde = primero == 0 ? 0 : primero + 1, hasta = ultimo == a->GetNumFrames() - 2 ? ultimo : ultimo - 1;
    if (abierto) {
        const CBalon& balon = s->m_Balon;
        const bool tenia = balon.m_pPoseedor == this;
        CJugadorSim* const anterior = balon.m_pUltimoToque;
        ContactoEnFotogramas(f, desde, hasta);
        // A ball taken here closes the pass under way as any take does: a rival's is a ball won,
        // as it is a ball lost for the man who had it; a team-mate's a pass completed. (The
        // goalkeeper's take credits nobody.)
        if (!tenia && balon.m_pPoseedor == this && !EsPortero())
            CerrarPaseAlJugar(anterior);
        return;
    }
    // Play stopped, the ball is only kept within those frames, wherever it lies.
    const int k = FotogramaPuesto(f);
    if (k >= std::max(desde - 1, 0) && k <= hasta)
        MantenerBalon(hasta);
}

bool CJugadorSim::BalonSueltoTrasVentana() const
{
    const CSimulador* s = Simulador();
    const CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    if (!s || !f || m_bFueraPartido || s->m_nEstado != CSimulador::kJuego)
        return false;
    const CBalon& b = s->m_Balon;
    if (b.m_pPoseedor != this || b.m_bEnManos || m_bBalonEnManos || m_bBalonEnAlto || m_nTipoEntrada != 0 ||
        EsEjecutor())
        return false;
    // A ball his reception took on its way to him runs on until a record of his keeps it.
    if (m_bRecepcionSinSujetar)
        return true;
    // Outside his record's contact frames (its run-up before them, a carry's stride between its
    // touches, after them) the ball is not carried.
    const int r = f->RegistroActual();
    const int k = FotogramaPuesto(*f);
    return f->m_pAnimaciones && f->m_pAnimaciones->TieneVentanaContacto(r) &&
           !f->m_pAnimaciones->FotogramaEnVentana(r, k);
}

bool CJugadorSim::ContactoRecepcion(CFiguraJugador& f, int a, int b)
{
    CSimulador* s = Simulador();
    if (!s || EsPortero() || !MarchaPorFigura() || Figura() != &f)
        return f.CHumanoSim::ContactoEnFotogramas(a, b);
    CBalon& balon = s->m_Balon;
    const bool tenia = balon.m_pPoseedor == this;
    CJugadorSim* const anterior = balon.m_pUltimoToque;
    // He is told he took it when he plays it, once it has come into his hold.
    m_bTomaEnRecepcion = 1;
    const bool r = ContactoEnFotogramas(f, a, b);
    m_bTomaEnRecepcion = 0;
    if (tenia || balon.m_pPoseedor != this)
        return r;
    // Taken now: the pass under way closed as when he meets a ball.
    CerrarPaseAlJugar(anterior);
    ++m_pEquipo->m_nRecepcionesFigura;
    // Before the frames the keep test reads, the ball comes on its own way, his.
    if (FotogramaPuesto(f) < std::max(a - 1, 0)) {
        m_bRecepcionSinSujetar = 1;
        balon.m_bSueltoSuyo = 1;
        CorregirAntesDeVentana(f, a);
    }
    return r;
}

bool CJugadorSim::ContactoEnFotogramas(CFiguraJugador& f, int a, int b)
{
    CSimulador* s = Simulador();
    const CAnimacionSim* an = AnimacionEnCurso(f);
    if (!s || !an)
        return false;
    CBalon& balon = s->m_Balon;
    const int k = FotogramaPuesto(f);
    const bool ejecutor = EsEjecutor();
    const bool tenia = balon.m_pPoseedor == this;
    CJugadorSim* const ultimo = balon.m_pUltimoToque;
    if (an->m_nEnlace == an->m_nIndice || k <= a || ejecutor)
        TomarBalon();
    // Within these frames the ball is his while it stays where his record has it: the goalkeeper's
    // own condition on his saves (kinds 16, 19 and 20) always holds inside them.
    if (balon.m_pPoseedor == this && k >= std::max(a - 1, 0) && k <= b) {
        const uint32_t estado = s->m_nEstado;
        const C3DPoint d = balon.m_vPos - f.PuntoBalonActual();
        const bool queda = (estado != CSimulador::kJuego && estado != CSimulador::kPenalti) || ejecutor ||
                           (d.Modulo() < RadioSujecionTipo(f.TipoActual()) && d.z < kSobreBalonSujeto);
        if (queda) {
            MantenerBalon(b);
        } else {
            f.SoltarBalon();
            // Taken and gone again in the same frame: the man he had it from never lost it.
            if (!tenia)
                DescontarToqueRecibido(ultimo);
            if (m_pPoseedorPrevio)
                balon.PonerUltimoJugador(m_pPoseedorPrevio);
            balon.AvanzarPrediccion();
        }
    }
    if (balon.m_pPoseedor == this && !balon.AlPie())
        CorregirAntesDeVentana(f, a);
    return k == b && balon.m_pPoseedor == this;
}

void CJugadorSim::CorregirAntesDeVentana(CFiguraJugador& f, int a)
{
    CSimulador* s = Simulador();
    const CAnimacionSim* an = AnimacionEnCurso(f);
    if (!s || !an)
        return;
    CBalon& balon = s->m_Balon;
    const int k = FotogramaPuesto(f);
    if (balon.m_pPoseedor != this || balon.m_nTicksBloqueo > 0 || balon.CorreccionEnCurso() || k >= std::max(a, 0) ||
        balon.Parado() || f.EnVentanaContacto())
        return;
    const int n = a - k;
    const int tipo = f.TipoActual();
    const int frame = tipo == 15 || tipo == 19 ? an->GetPrimerContacto() + 1 : a;
    const C3DPoint c = f.PuntoDeGolpeoActual(f.m_Esq.GetFrameCnt() - k + frame);
    const C3DPoint p = balon.PosicionPrevista(n);
    if (n > 0 && n <= kTicksPrediccion && c.Distancia(p) < f.AlcanceGolpeo(n, EsPortero()))
        balon.GuiarHacia(n, c - p);
}

// ---- balls in flight met by his figure -----------------------------------------------------------

bool CJugadorSim::LibreParaRemate(CFiguraJugador*& f, bool primera)
{
    f = MarchaPorFigura() && (primera || !ControladoPorHumano()) ? Figura() : nullptr;
    CSimulador* s = Simulador();
    if (!f || !s || !m_pEquipo || s->m_nEstado != CSimulador::kJuego || !f->m_pAnimaciones || m_bFueraPartido)
        return false;
    if (m_nGolpeFigura != 0 || m_nRegistroGolpeFigura >= 0 || m_nFramePase > 0 || m_nFrameTiro > 0)
        return false;
    if (!primera && (m_nEspera > 0 || m_nTipoEntrada != 0 || m_nTipoAnimacion == kTipoCaida ||
                     m_nTipoAnimacion == kTipoEnSuelo))
        return false;
    const CBalon& b = s->m_Balon;
    return (!b.m_pPoseedor || (b.m_pPoseedor != this && b.m_pUltimoToque != b.m_pUltimoJugador)) && !b.m_bEnManos &&
           b.m_nTicksBloqueo <= 0;
}

// A ball in flight coming his way, as his figure's records can meet it: where its way passes
// nearest him (within kTicksRemate ticks, kApartadoRemate aside, kAltoRemate up), false when none.
bool CJugadorSim::BalonAlAlcanceFigura(CFiguraJugador*& f, C3DPoint& q)
{
    if (!LibreParaRemate(f))
        return false;
    CBalon& b = Simulador()->m_Balon;
    if (b.m_pPoseedor || b.Parado())
        return false;
    const C3DPoint yo(m_fX, m_fY, 0.0f);
    if (DistanciaSuelo(b.m_vPos, yo) > kLejosRemate)
        return false;
    const int n = b.TickMasCercano(yo, q);
    return n >= 2 && n <= kTicksRemate && q.z <= kAltoRemate && DistanciaSuelo(q, yo) <= kApartadoRemate;
}

bool CJugadorSim::IntentarRemateFigura()
{
    CFiguraJugador* f = nullptr;
    C3DPoint q;
    if (!BalonAlAlcanceFigura(f, q))
        return false;
    // As the contact step tries them: first time, else brought under control.
    return GolpeoDePrimera() || IntentarControlBalon();
}

bool CJugadorSim::IntentarControlBalon()
{
    CSimulador* s = Simulador();
    if (!s)
        return false;
    CBalon& b = s->m_Balon;
    // A held ball whose last touch was its holder's play is not his to control (the refusal below,
    // asked first: it needs no search along the ball's way).
    if (b.m_pPoseedor && b.m_pUltimoToque == b.m_pUltimoJugador)
        return false;
    // Where he will be 30 ticks on and where the ball's way passes nearest that point.
    const C3DPoint p = PosicionExtrapolada(kTicksTiroRemate);
    C3DPoint cerca;
    b.TickMasCercano(p, cerca);
    if (p.Distancia(cerca) > kLejosControl && b.m_pReceptorDesignado != this)
        return false;
    if (ControladoPorHumano() && (BotonControl(5) || BotonControl(4) || BotonControl(6)))
        return false;
    if (std::fabs(m_fX) >= kMitadControl)
        return false;
    if (m_fBloqueoContacto != 0.0f || !b.m_bDentroDelCampo || EsPortero() || !PuedeActuar())
        return false;
    // His figure's reception record (a ball low or high: at his feet, his thigh or his chest)
    // meets it where it passes, when one of them reaches it; one playing or queued already is his
    // control under way. A held ball is tried too when its holder has not played it yet (a
    // first-time striker holding it in his record); never one in a keeper's hands.
    CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    if (!f || !f->m_pAnimaciones || m_bFueraPartido || b.m_bEnManos)
        return false;
    if (f->TipoActual() == kTipoRecepcionFigura)
        return true;
    if (IntentarRecepcionFigura(*f))
        return true;
    return f->UltimoEnColaDeTipo(kTipoRecepcionFigura);
}

int CJugadorSim::EleccionPrimera(float aRival, float aPropia, float apartado, bool receptor, bool marca)
{
    int e = 0;
    if (aRival < kTiroPrimera && (apartado < kApartadoPrimera || receptor))
        e |= kPrimeraTiro;
    if (aPropia <= kDespejePrimera && !receptor && apartado < kApartadoPrimera)
        e |= kPrimeraDespeje;
    if (marca)
        e |= kPrimeraPase;
    return e;
}

bool CJugadorSim::GolpeoDePrimera()
{
    // Any loose ball he is free to play: whether one of his records meets it (a ball at rest, or
    // nearest him now, none does) is the search's own reach.
    CFiguraJugador* f = nullptr;
    if (!LibreParaRemate(f, true))
        return false;
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    // Where he will be a second on, and how far the ball's way passes from there.
    const C3DPoint luego = PosicionExtrapolada(kTicksTiroRemate);
    C3DPoint cerca;
    b.TickMasCercano(luego, cerca);
    const bool receptor = b.m_pReceptorDesignado == this;
    const bool marca = m_bMarcaHecha && b.m_pPoseedor != this && m_pDestinatario &&
                       m_pDestinatario->m_pEquipo == m_pEquipo && !m_pDestinatario->m_bFueraPartido;
    const int e = EleccionPrimera(PorteriaRival().Distancia(luego), PropiaPorteria().Distancia(Posicion()),
                                  luego.Distancia(cerca), receptor, marca);
    bool tiro = (e & kPrimeraTiro) != 0, despeje = (e & kPrimeraDespeje) != 0, pase = (e & kPrimeraPase) != 0;
    if (pase && tiro)
        pase = AleatorioEntre(0, 999) < kPasePrimeraConTiro;
    if (BajoControlUsuario()) {
        pase = BotonControl(4);
        tiro = tiro && BotonControl(5);
        despeje = despeje && BotonControl(5);
    }
    if (EsPortero() || !PuedeActuar() || (!tiro && !despeje && !pase))
        return false;
    // Aimed at the pass point in his chase, else at the shot's point, else nowhere (a clearance:
    // the searches then keep to records that send it away from the goal end it is at).
    C3DPoint t = m_vObjetivoBalon;
    int eleccion = 0;
    if (pase && m_nAccion == 28 && m_pDestinatario) {
        t = PuntoDePase(*m_pDestinatario, m_pEquipo->Perdiendo() ? 2.0f : 4.0f);
        eleccion = kPrimeraPase;
    } else if (tiro) {
        t = PuntoDeTiroPartido();
        eleccion = kPrimeraTiro;
    } else if (despeje) {
        t = C3DPoint();
        eleccion = kPrimeraDespeje;
    }
    m_vObjetivoBalon = t;
    if (!RematarConRegistro(*f, static_cast<uint8_t>(eleccion),
                            [&] { return f->IntentarRecepcion(t, eleccion == kPrimeraPase); }))
        return false;
    // The first-time pass names its man at once; any other first-time ball is no longer his side's
    // to receive.
    if (pase && m_pDestinatario) {
        b.m_pReceptorDesignado = m_pDestinatario;
        b.m_pPasador = this;
    } else if (b.m_pReceptorDesignado && b.m_pReceptorDesignado->m_nEquipo == m_nEquipo) {
        b.m_pReceptorDesignado = nullptr;
    }
    return true;
}

bool CJugadorSim::RecepcionAlCentro()
{
    CFiguraJugador* f = nullptr;
    C3DPoint q;
    if (!BalonAlAlcanceFigura(f, q) || !PuedeActuar())
        return false;
    // Aimed nowhere, the searches keep to records that send it away from the end it is at.
    return RematarConRegistro(*f, kPrimeraAlCentro, [f] { return f->IntentarRecepcion(C3DPoint(), true); });
}

bool CJugadorSim::CabeceoFigura(const CJugadorSim& rival)
{
    CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    CFiguraJugador* suya = rival.MarchaPorFigura() ? rival.Figura() : nullptr;
    if (!f || !suya || !f->m_pAnimaciones || m_nGolpeFigura != 0 || !EsTipoGolpeo(suya->TipoActual()))
        return false;
    const CAnimacionSim* a = AnimacionEnCurso(*suya);
    if (!a || !a->TieneVentana())
        return false;
    // The frames the rival still needs to his first contact frame, and where his record has the
    // ball the frame after (his figure's frame counter runs on past a looping record's length).
    const int k = FotogramaPuesto(*suya);
    const int primer = a->GetPrimerContacto();
    const C3DPoint x = suya->PuntoDeGolpeoActual(suya->m_Esq.GetFrameCnt() - k + primer + 1);
    return RematarConRegistro(*f, kPrimeraCabeceo,
                              [&] { return f->ElegirCabeceo(x, primer - k + 1, suya->RegistroActual()); });
}

void CJugadorSim::EmpezarRemateFigura(CFiguraJugador& f, uint8_t primera)
{
    EmpezarRegistroFigura(f, true);
    m_nGolpeFigura = kGolpeRemate;
    m_nRegistroGolpeFigura = f.RegistroActual();
    m_nPrimera = primera;
    m_fRumbo = NormalizarAnguloJugador(f.m_fRumbo);
    m_fRumboFigura = m_fRumbo;
    m_fXFigura = m_fX;
    m_fYFigura = m_fY;
}

bool CJugadorSim::RegistroConVentanaEnCurso(const CFiguraJugador& f)
{
    // The record a search chose is queued and made current within a few steps; one that did not
    // become current leaves the figure in what it played (a standing record after a tackle, say),
    // which has no contact window: held as his strike, it would keep him from being steered again
    // for as long as it loops.
    return f.m_pAnimaciones && f.m_pAnimaciones->TieneVentanaContacto(f.RegistroActual());
}

bool CJugadorSim::IntentarRecepcionFigura(CFiguraJugador& f, bool control)
{
    FiguraAlJugador(f);
    f.m_bSinDesplazamiento = 1;
    const bool puesto = control ? f.IntentarControlTipo12() : f.ElegirRecepcion(false);
    f.m_bSinDesplazamiento = 0;
    if (!puesto || !RegistroConVentanaEnCurso(f))
        return false;
    EmpezarRegistroFigura(f, true);
    m_nGolpeFigura = kGolpeRecepcion;
    m_nPrimera = 0;
    m_nRegistroGolpeFigura = f.RegistroActual();
    m_fRumbo = NormalizarAnguloJugador(f.m_fRumbo);
    m_fRumboFigura = m_fRumbo;
    m_fXFigura = m_fX;
    m_fYFigura = m_fY;
    return true;
}

void CJugadorSim::ContactoRemateFigura(CFiguraJugador& f)
{
    CAnimacionSim* a = m_nRegistroGolpeFigura >= 0 && f.m_pAnimaciones
                           ? f.m_pAnimaciones->ObtenerAnimacion(m_nRegistroGolpeFigura)
                           : nullptr;
    CSimulador* s = Simulador();
    if (m_bRemateSujeto) {
        SeguirRemateSujeto(f, a);
        return;
    }
    // The record cut short, or its window gone by: the ball goes on.
    if (!a || !a->TieneVentana() || !s || f.m_Esq.GetFrameCnt() > a->GetUltimoContacto()) {
        m_nGolpeFigura = 0;
        return;
    }
    if (f.m_Esq.GetFrameCnt() < a->GetPrimerContacto())
        return;
    CBalon& b = s->m_Balon;
    const bool recepcion = m_nGolpeFigura == kGolpeRecepcion;
    // An outfield player's reception takes the ball by its own step (ContactoRecepcion); once the
    // ball has come into his hold it is played from the hook as any ball he meets. Escaped, or
    // never taken by the frame after the first contact frame, it goes on.
    if (recepcion && !EsPortero()) {
        if (s->m_nEstado != CSimulador::kJuego || b.m_bEnManos) {
            m_nGolpeFigura = 0;
            return;
        }
        if (b.m_pPoseedor != this) {
            if (b.m_pPoseedor || f.m_Esq.GetFrameCnt() > a->GetPrimerContacto() + 1)
                m_nGolpeFigura = 0;
            return;
        }
        if (m_bRecepcionSinSujetar || !b.AlPie())
            return;
        m_nGolpeFigura = 0;
        m_nPrimera = 0;
        const int plan = m_nJugadaPrevista;
        m_bRecepcionSinSujetar = 0;
        b.SoltarPoseedor(false);
        b.CopiarPosicion(f.PuntoBalonActual());
        JugarBalon(0);
        if (b.m_pPoseedor == this)
            m_nJugadaPrevista = plan;
        return;
    }
    // The goalkeeper's foot where no hands met a shot: as a dive's hands, it meets a ball struck a
    // moment ago (not his own).
    const bool despejeParada = EsPortero() && !recepcion && m_nPrimera == kPrimeraDespeje;
    const bool bloqueado = b.m_nTicksBloqueo > 0 && !(despejeParada && b.m_pUltimoToque != this);
    if (s->m_nEstado != CSimulador::kJuego || b.m_pPoseedor == this || b.m_bEnManos) {
        m_nGolpeFigura = 0;
        return;
    }
    // Another man's ball (met by his own record, or at his feet), or one blocked by the kick that
    // just sent it: the record reaches for it frame by frame through its window, and meets it once
    // it is free there (the header timed to a rival's kick waits so for it to leave his foot).
    if (b.m_pPoseedor || bloqueado)
        return;
    // Met where the record's hook is in this frame of its window (the goalkeeper's foot as far as
    // his save records keep a ball, and below it by less than kSobreGanchoParada).
    const C3DPoint gancho = f.PuntoBalonActual();
    if (despejeParada ? b.m_vPos.Distancia(gancho) >= RadioSujecionTipo(kTipoDespejeFigura) ||
                            b.m_vPos.z - gancho.z >= kSobreGanchoParada
                      : b.m_vPos.Distancia(gancho) >= kAlcanceRemate)
        return;
    const int primera = recepcion ? 0 : m_nPrimera;
    m_nGolpeFigura = 0;
    m_nPrimera = 0;
    if (despejeParada) {
        b.CopiarPosicion(gancho);
        if (b.m_pTirador && b.m_pTirador->m_nEquipo != m_nEquipo) {
            ContarParada(BalonVaAPorteria());
            b.m_pTirador = nullptr;
        }
        DespejeParadaFigura(f);
        return;
    }
    if (recepcion)
        ++m_pEquipo->m_nRecepcionesFigura;
    else if (b.m_vPos.z >= kAlturaCabezazo) {
        ++m_pEquipo->m_nCabezazos;
        s->AnotarPaseo("cabezazo");
    } else
        ++m_pEquipo->m_nVoleas;
    b.CopiarPosicion(gancho);
    if (!EsPortero()) {
        // Met before his record's kick frame: it stays his, where the record has it, until that
        // frame (his kind's kick step plays it).
        if (f.m_Esq.GetFrameCnt() < FotogramaDeGolpe(f, *a))
            SujetarRemate(f, static_cast<uint8_t>(primera));
        else
            JugarRemateYBloquear(f, static_cast<uint8_t>(primera));
        return;
    }
    if (primera == kPrimeraCabeceo) {
        JugarRemate(kPrimeraCabeceo);
        return;
    }
    // The goalkeeper's control: in his area he gathers the ball into his hands (his figure then
    // holds it, as after a catch); outside it he kicks it long upfield, as his foot does with any
    // ball it meets. A rival's shot so taken is a save all the same.
    if (b.m_pTirador && b.m_pTirador->m_nEquipo != m_nEquipo) {
        ContarParada(BalonVaAPorteria());
        b.m_pTirador = nullptr;
    }
    // His guarding record strikes it as it was chosen for.
    if (primera == kPrimeraGuarda) {
        GolpearGuardaPortero(f);
        return;
    }
    if (EnAreaPropia(b.m_vPos)) {
        BalonEnManosPortero();
        f.AnimarTipo55(false, true, false);
        return;
    }
    PatadaPortero();
    m_nEspera = kTicksTrasControlPortero;
}

void CJugadorSim::RecogerBalonPortero()
{
    CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    if (!f) {
        BalonEnManosPortero();
        return;
    }
    if (f->TipoActual() == kTipoRecogerBalon)
        return;
    const int r = f->ElegirARitmo(kTipoRecogerBalon, 0);
    if (r < 0) {
        BalonEnManosPortero();
        return;
    }
    // The ball stays at his feet, still where it lies, until the record's hands hold it; it is in
    // his hands once the record that follows it plays (PasoGanchosFigura). The record plays out
    // where he stands.
    CBalon& b = Simulador()->m_Balon;
    b.m_vVel = C3DPoint();
    b.ColocarEn(C3DPoint(b.m_vPos.x, b.m_vPos.y, 0.0f));
    if (!f->JugarHastaActual(r, kTipoRecogerBalon)) {
        BalonEnManosPortero();
        return;
    }
    m_nTipoAnimacion = kTipoRecogerBalon;
    m_nRegistroParadaFigura = r;
}

bool CJugadorSim::RecogidaEnCurso() const
{
    const CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    return f && m_nTipoAnimacion == kTipoRecogerBalon && f->TipoActual() == kTipoRecogerBalon;
}

int CJugadorSim::FotogramaDeGolpe(const CFiguraJugador& f, const CAnimacionSim& a)
{
    return a.GetUltimoContacto() - CHumanoSim::GolpeDeTipo(f.TipoActual(), f.m_bGolpePendiente).nAntesDelUltimo;
}

void CJugadorSim::SujetarRemate(CFiguraJugador& f, uint8_t primera)
{
    CBalon& b = Simulador()->m_Balon;
    // The touch is his now: the pass under way closed, the man before him credited, as when he
    // plays it at once. He is not told he has the ball: he plays it as it was chosen for.
    CJugadorSim* const anterior = b.m_pUltimoToque;
    CerrarPaseAlJugar(anterior);
    if (primera != 0)
        ContarToqueRecibido(anterior);
    m_bTomaEnRecepcion = 1;
    b.PonerPoseedor(this);
    m_bTomaEnRecepcion = 0;
    b.PonerUltimoToque(this);
    MantenerBalon(FotogramaDeGolpe(f, *AnimacionEnCurso(f)));
    m_bRemateSujeto = 1;
    m_nPrimera = primera;
    b.m_pGolpeador = this;
    m_nGolpeFigura = kGolpeRemate;
}

void CJugadorSim::SeguirRemateSujeto(CFiguraJugador& f, const CAnimacionSim* a)
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    // Play stopped, or the ball gone from him (it escaped his hold, or a tackle took it): over.
    if (s->m_nEstado != CSimulador::kJuego || b.m_pPoseedor != this || b.m_bEnManos) {
        m_bRemateSujeto = 0;
        m_nGolpeFigura = 0;
        m_nPrimera = 0;
        return;
    }
    // His record cut short, or its kick frame gone by unstruck: played now.
    if (!a || !a->TieneVentana() || f.RegistroActual() != m_nRegistroGolpeFigura) {
        JugarRemateSujeto();
        return;
    }
    if (f.m_Esq.GetFrameCnt() > FotogramaDeGolpe(f, *a)) {
        const uint8_t primera = m_nPrimera;
        m_bRemateSujeto = 0;
        b.SoltarPoseedor(false);
        b.CopiarPosicion(f.PuntoBalonActual());
        JugarRemateYBloquear(f, primera);
    }
}

void CJugadorSim::JugarRemateYBloquear(CFiguraJugador& f, uint8_t primera)
{
    JugarRemate(primera);
    // Struck at or past the kick frame, it is blocked as his kind's kick blocks it.
    const int bloqueo = CHumanoSim::GolpeDeTipo(f.TipoActual(), f.m_bGolpePendiente).nBloqueo;
    CBalon& b = Simulador()->m_Balon;
    b.m_nTicksBloqueo = std::max(b.m_nTicksBloqueo, bloqueo);
}

void CJugadorSim::JugarRemateSujeto()
{
    CSimulador* s = Simulador();
    CBalon& b = s->m_Balon;
    const uint8_t primera = m_nPrimera;
    m_bRemateSujeto = 0;
    if (b.m_pPoseedor != this || s->m_nEstado != CSimulador::kJuego) {
        m_nGolpeFigura = 0;
        m_nPrimera = 0;
        return;
    }
    b.SoltarPoseedor(false);
    if (CFiguraJugador* f = Figura())
        b.CopiarPosicion(f->PuntoBalonActual());
    JugarRemate(primera);
}

void CJugadorSim::JugarRemate(uint8_t primera)
{
    m_nGolpeFigura = 0;
    m_nPrimera = 0;
    // Headed as it leaves a rival's foot: blocked and cleared.
    JugarBalon(primera == kPrimeraCabeceo ? int{kPrimeraDespeje} : int{primera});
}
