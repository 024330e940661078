// The player's contact with the ball: the goals' net boxes, how far the ball may stray from him
// before it escapes, and when he can meet a moving point.
#include <algorithm>
#include <cmath>

#include "competitions/controlpartido.h"
#include "simulator/animacionessim.h"
#include "simulator/balon.h"
#include "simulator/behaviour/equiposim.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/behaviour/jugadorsim.h"
#include "simulator/porteria.h"
#include "simulator/simulador.h"

namespace {

constexpr float kPiContacto = 3.14159265358979f;
constexpr float kCarreraContacto = 0.203588f;  // a run, for a point off his heading
constexpr float kSprintContacto = 0.356279f;   // a sprint, for one ahead of him

// The way to a point (wx, wy) off his heading by a quarter turn or more, as the bearing's angular
// difference from the heading tells it. With the heading within a half turn (`rumbo` its cosine
// and sine) the cosine between the two settles it where it lies clear of cos 45 degrees by 1e-3
// (some 0.08 degrees, far beyond the rounding of either reckoning); near the threshold, for a way
// nearly nought or past the pitch's sizes, or a heading beyond, the bearing decides.
bool FueraDeSuRumbo(float wx, float wy, float rumbo, const C3DPoint* cosenoSeno)
{
    const float ww = wx * wx + wy * wy;
    if (cosenoSeno && ww > 1e-12f && ww < 1e18f) {
        const float c = (wx * cosenoSeno->x + wy * cosenoSeno->y) / std::sqrt(ww);
        if (c > 0.7081f)
            return false;
        if (c < 0.7061f)
            return true;
    }
    return DiferenciaAngular(AnguloDesdeVector(wx, wy), rumbo) >= kPiContacto / 4.0f;
}

// The goalkeeper's own kicks and throws: no body block of his own (his dives and parries keep it).
bool SinBloqueoPortero(int tipo)
{
    switch (tipo) {
    case 10: case 17: case 18: case 31: case 32: case 41: case 42: case 45: return true;
    default: return false;
    }
}

// In the middle of a strike his body is not in the ball's way: a record that meets the ball at its
// window (a reception, a kick of kind 13 or 15, a kick of kind 11 whose target is still to be set
// at its contact frame) or a strike chosen whose kick is still to come. A kind-11 kick whose target
// is set is not: the ball that comes at him before his foot does meets his body.
bool GolpeoEnCursoCuerpo(const CFiguraJugador& f)
{
    const int tipo = f.TipoActual();
    const C3DPoint& o = f.m_vObjetivoBalon;
    const bool sinObjetivo = o.x == 0.0f && o.y == 0.0f && o.z == 0.0f;
    return tipo == 12 || tipo == 13 || tipo == 15 || (tipo == 11 && sinObjetivo) || f.m_bGolpePendiente;
}

}  // namespace

void CJugadorSim::EnsancharCajaCuerpo(C3DPoint& a, const C3DPoint& b)
{
    const float d = a.y - b.y;
    if (std::fabs(d) < kGrosorCuerpo)
        a.y += d < 0.0f ? -kGrosorCuerpo : kGrosorCuerpo;
}

bool CJugadorSim::ChoqueCuerpo(bool contacto)
{
    CSimulador* s = Simulador();
    if (!s || !m_pEquipo || s->m_nEstado != CSimulador::kJuego || m_bFueraPartido || contacto)
        return false;
    CBalon& b = s->m_Balon;
    // The ball carried or in the hands is the tackles' and the saves'.
    if (b.m_pPoseedor || b.m_bEnManos)
        return false;
    CFiguraJugador* f = Figura();
    if (!f || !f->m_pAnimaciones || C3DPoint(m_fX, m_fY, 1.0f).Distancia(b.m_vPos) >= 4.0f)
        return false;
    const int tipo = f->TipoActual();
    const int registro = f->RegistroActual();
    const float minimo = AnimacionEnGrupo312(registro) || tipo == 43 ? 0.0f : kAlturaCuerpo;
    // Both ends of the ball's step at or below the height: no hit whatever the box.
    const float za = b.m_vAntes.z <= 0.0f ? kRadioBalon : b.m_vAntes.z;
    const float zb = b.m_vPos.z <= 0.0f ? kRadioBalon : b.m_vPos.z;
    if (za <= minimo || zb <= minimo)
        return false;
    const bool golpeo = m_nGolpeFigura != 0 || m_nRegistroGolpeFigura >= 0 || m_nFramePase > 0 || m_nFrameTiro > 0 ||
                        GolpeoEnCursoCuerpo(*f);
    const bool cuerpo = !golpeo && b.m_pUltimoJugador != this && b.m_pReceptorDesignado != this &&
                        !(EsPortero() && AmenazaEnArea());
    const bool portero = EsPortero() && !SinBloqueoPortero(tipo);
    if (!cuerpo && !portero)
        return false;
    C3DPoint a, c;
    if (!f->CajaCuerpo(a, c))
        return false;
    // Whether a rival's shot was going in, judged before his body turns it.
    const bool entraba = EsPortero() && b.m_pTirador && b.m_pTirador->m_nEquipo != m_nEquipo && BalonVaAPorteria();
    bool golpe = false;
    for (int vez = cuerpo ? 0 : 1; vez < (portero ? 2 : 1); ++vez) {
        C3DPoint esquina = a;
        if (vez == 0)
            EnsancharCajaCuerpo(esquina, c);
        CCajaPlanos caja;
        caja.DesdeCaja(esquina, c);
        if (!b.ChocarConPlanos(&caja, m_fVelocidad, minimo))
            continue;
        golpe = true;
        ++m_pEquipo->m_nRebotesCuerpo;
        b.PonerUltimoJugador(this);
        for (CEquipoSim& e : s->m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i)
                e.m_aJugadores[i].ExpirarAccion();
        b.m_pReceptorDesignado = nullptr;
        m_pEquipo->CalcularRelaciones();
        s->m_aEquipos[1 - (m_nEquipo & 1)].CalcularRelaciones();
    }
    if (golpe && EsPortero() && b.m_pTirador && b.m_pTirador->m_nEquipo != m_nEquipo) {
        ContarParada(entraba);
        b.m_pTirador = nullptr;
        s->AnotarPaseo("parada");
    }
    return golpe;
}

bool CJugadorSim::DentroDePorteria(const C3DPoint& p) const
{
    const CSimulador* s = Simulador();
    const float l = s ? s->m_fMitadLargo : 52.5f;
    if (!(p.z > -0.0000153f && p.z < 2.28f))
        return false;
    if (p.x >= 0.0f)
        return p.x > l && p.x < l + 1.9f && p.y > -3.7f && p.y < 3.8f;
    return p.x > -l - 1.9f && p.x < -l && p.y > -3.85f && p.y < 3.7f;
}

float CJugadorSim::RadioSujecion() const
{
    return RadioSujecionTipo(m_nTipoAnimacion);
}

float CJugadorSim::RadioSujecionTipo(int tipo) const
{
    if (tipo == 16 || tipo == 19 || tipo == 20) {
        if (!EquipoGestionadoPorHumano())
            return 1.3f;
        const float q = static_cast<float>(m_nCualidad8);
        if (q < 40.0f)
            return 0.3f;
        if (q > 100.0f)
            return 1.2f;
        return 0.3f + (q - 40.0f) * (0.9f / 60.0f);
    }
    return ControladoPorHumano() ? 2.0f : 1.3f;
}

int CJugadorSim::TiempoInterceptacion(C3DPoint& p, const C3DPoint& v) const
{
    const CSimulador* s = Simulador();
    const float mitadLargo = s ? s->m_fMitadLargo : 52.5f;
    const float mitadAncho = s ? s->m_fMitadAncho : 34.0f;
    const float rapidez = std::max(0.0f, m_fVelocidad);
    // His next step: his speed along the way to where he is going (his heading when he is there).
    float rumboPaso = m_fRumbo;
    const C3DPoint haciaDestino(m_vDestino.x - m_fX, m_vDestino.y - m_fY, 0.0f);
    if (haciaDestino.ModuloXY() > 1e-4f)
        rumboPaso = AnguloDesdeVector(haciaDestino.x, haciaDestino.y);
    const C3DPoint u(std::cos(rumboPaso) * rapidez, std::sin(rumboPaso) * rapidez, 0.0f);
    const float f = rapidez > 0.0f ? 1.0f : 0.0f;
    float mejor = 100000000.0f;
    int hallado = 0;
    int n = 10000;
    C3DPoint encuentro = p;
    // A point 45 degrees or more off the way his body faces is met at a run, else at a sprint.
    const float cuerpo = m_fRumboCuerpo;
    const C3DPoint rumbo(std::cos(cuerpo), std::sin(cuerpo), 0.0f);
    const C3DPoint* cosenoSeno = std::fabs(cuerpo) <= kPiContacto ? &rumbo : nullptr;
    for (int t = 0; t < 100; ++t) {
        const C3DPoint q = p + v * static_cast<float>(t);
        const float ex = q.x - m_fX - u.x;
        const float ey = q.y - m_fY - u.y;
        const float d2 = ex * ex + ey * ey;
        if (d2 >= mejor || std::fabs(q.x) > mitadLargo || std::fabs(q.y) > mitadAncho)
            break;
        const bool fuera = FueraDeSuRumbo(q.x - m_fX, q.y - m_fY, cuerpo, cosenoSeno);
        n = static_cast<int>(f + std::sqrt(d2) / (fuera ? kCarreraContacto : kSprintContacto));
        if (n <= t || rapidez == 0.0f) {
            hallado = n <= t ? n : t;
            mejor = d2;
            encuentro = q;
        }
    }
    if (hallado != 0) {
        p = encuentro;
        return hallado;
    }
    return n;
}

bool CJugadorSim::TomarBalon()
{
    const CSimulador* s = Simulador();
    return s && TomarBalonDe(s->m_Balon.m_pUltimoToque);
}

bool CJugadorSim::EsObstaculoActivo() const
{
    const CSimulador* s = Simulador();
    if (!s)
        return false;
    const CBalon& b = s->m_Balon;
    const int estado = s->m_nEstado;
    if (estado == CSimulador::kJuego &&
        (b.m_pPoseedor == this || BajoControlUsuario() || (!b.m_pPoseedor && b.m_pReceptorDesignado == this)))
        return true;
    if (estado == CSimulador::kSaqueCentro && m_bMovido)
        return true;
    if (s->EnContinuacion() && EsEjecutor())
        return true;
    if (s->m_pImplicado == this || s->m_pGoleador == this)
        return true;
    if (PuedeActuar())
        return false;
    const CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    const int tipo = f ? f->TipoActual() : m_nTipoAnimacion;
    return (tipo >= 16 && tipo <= 19) || tipo == 42;
}

bool CJugadorSim::TomarBalonDe(CJugadorSim* ultimo)
{
    CSimulador* s = Simulador();
    if (!s || !m_pEquipo)
        return false;
    CBalon& b = s->m_Balon;
    // A ball just struck is nobody's yet, but the goalkeeper's and the restart taker's.
    if (!EsPortero() && b.m_nTicksBloqueo > 0 && !EsEjecutor())
        return b.m_pPoseedor == this;
    // Only a loose ball on its own way, and only in a record of his that reaches for it.
    CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    const int r = f ? f->RegistroActual() : -1;
    const bool ventana = !f || (f->m_pAnimaciones && f->m_pAnimaciones->TieneVentanaContacto(r));
    const CAnimacionSim* a = f && f->m_pAnimaciones ? f->m_pAnimaciones->ObtenerAnimacion(r) : nullptr;
    if (b.m_pPoseedor || b.CorreccionEnCurso() || !ventana)
        return b.m_pPoseedor == this;
    // A rival's pass cut out at the end of his record: now and then the commentary says so.
    const CJugadorSim* receptor = b.m_pReceptorDesignado;
    const int tipo = f ? f->TipoActual() : m_nTipoAnimacion;
    const bool alFinal = a && f->m_Esq.GetFrameCnt() == a->GetNumFrames() - 1;
    if (receptor && receptor->m_nEquipo != m_nEquipo && s->m_nEstado == CSimulador::kJuego && !EsPortero() &&
        tipo != 46 && alFinal && AleatorioEntre(0, 999) < 400)
        s->PonerIncidente(m_nEquipo + 1, 2);
    // The first-time pass he is shaping keeps its mark and its receiver; anything else drops both.
    if (!(f && f->m_bGolpePendiente))
        m_bMarcaHecha = 0;
    if (!m_bMarcaHecha)
        b.m_pReceptorDesignado = nullptr;
    // (A new holder's action starts afresh and his ball is meant for nobody: put back what the
    // mark keeps.)
    const uint8_t marca = m_bMarcaHecha;
    CJugadorSim* const queda = b.m_pReceptorDesignado;
    b.PonerPoseedor(this);
    m_bMarcaHecha = marca;
    b.m_pReceptorDesignado = queda;
    m_nJugadaPrevista = ultimo && ultimo->m_nEquipo == m_nEquipo ? 0 : 2;
    m_nTicksBalon = 0;
    if (s->Control() && s->Control()->m_Opciones.m_nModo == COpcionesPartido::kModo3D)
        m_pEquipo->RepartirFunciones(-1);
    if (f)
        f->m_bPaseLargoPlaneado = 0;
    ContarToqueRecibido(ultimo);
    return b.m_pPoseedor == this;
}

void CJugadorSim::MantenerBalon(int hasta)
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    const CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    const int fotograma = m_nTipoEntrada != 0 ? m_nFrameEntrada : (f ? FotogramaPuesto(*f) : 0);
    s->m_Balon.PonerSujeto(hasta - fotograma);
    s->m_Balon.PonerUltimoToque(this);
    m_bRecepcionSinSujetar = 0;
}

void CJugadorSim::BloquearBalon()
{
    CSimulador* s = Simulador();
    if (s && s->m_Balon.m_pPoseedor == this)
        s->m_Balon.PonerBloqueo(0);
}

void CJugadorSim::LanzarBalon(const C3DPoint& velocidad, float curva, bool soltar)
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    s->m_Balon.Lanzar(velocidad, curva);
    if (soltar)
        SoltarBalon();
}

void CJugadorSim::ColocarBalon(const C3DPoint& punto)
{
    CSimulador* s = Simulador();
    if (s && s->m_Balon.m_pPoseedor == this)
        s->m_Balon.ColocarEn(punto);
}

void CJugadorSim::SoltarBalon()
{
    CSimulador* s = Simulador();
    if (!s)
        return;
    // A goalkeeper takes it out of his hands: his own, not one in the other goalkeeper's.
    CBalon& b = s->m_Balon;
    if (EsPortero() && b.m_pPoseedor == this)
        b.m_bEnManos = 0;
    b.SoltarSiPoseedor(this);
}

void CJugadorSim::TomarBalonAlPie(CJugadorSim* ultimo)
{
    CFiguraJugador* f = MarchaPorFigura() ? Figura() : nullptr;
    if (!f || !f->m_pAnimaciones) {
        TomarBalonDe(ultimo);
        return;
    }
    FiguraAlJugador(*f);
    const int tipo = f->TipoActual();
    TomarBalonDe(ultimo);
    if (tipo == 5 || tipo == 64) {
        f->PonerParadoConBalon(true, false);
        f->AvanzarAnimacion(false, true);
        const C3DPoint m = f->m_Malla.Posicion();
        const float h = f->AnguloOrientacion();
        f->m_vObjetivo = C3DPoint(m.x + 2.0f * std::cos(h), m.y + 2.0f * std::sin(h), 0.0f);
    } else if (tipo != 0) {
        f->PedirCarrera(f->RitmoActual(), true, false);
        f->AvanzarAnimacion(false, true);
    }
    // A record without a window let the ball by: the one now playing reaches for it.
    if (Simulador()->m_Balon.m_pPoseedor != this)
        TomarBalonDe(ultimo);
}
