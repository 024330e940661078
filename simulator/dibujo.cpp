// The drawing of a watched match: the loading screen, the static scene (sky, grass, lines,
// stadium), the moving scene (ball, officials, players, goals, corner flags) and the head-up texts
// (clock, scoreboard, energy line), through the engine's renderer with the match camera.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/render3d.h"
#include "platform/lienzo/gl/menu3d.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/presentation/dialogogol.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/presentation/figuras.h"
#include "simulator/presentation/marcador3d.h"
#include "simulator/presentation/radar.h"
#include "simulator/presentation/vistacamara.h"
#include "simulator/simulador.h"
#include "texts/tx_menuspartido.h"

namespace {

// The simulator's two renderer slots.
class CRenderSimulador : public CGFX3DRenderer {
public:
    explicit CRenderSimulador(CSimulador& sim) : m_Sim(sim) {}

protected:
    // While loading, the loading screen alone.
    void DibujaPlano0(CGFX3DContexto& ctx) override
    {
        if (m_Sim.m_bCargando) {
            m_Sim.PintarCarga(*ctx.pDispositivo);
            return;
        }
        m_Sim.RecortarEscena(*ctx.pDispositivo);
        m_Sim.DibujarEscena(ctx);
        // The static scene is most of the picture.
        ctx.pDispositivo->AdelantaDibujo();
    }
    void DibujaPlano1(CGFX3DContexto& ctx) override
    {
        if (!m_Sim.m_bCargando)
            m_Sim.DibujarCapa(ctx);
        ctx.pDispositivo->QuitaRecorte();
    }

private:
    CSimulador& m_Sim;
};

constexpr int kMinutosPeriodo[4] = {0, 45, 90, 105};
constexpr uint32_t kBlanco = 0xFFFFFFFFu;
const char* const kFuenteHUD = "helncb18";
constexpr uint32_t kFondoTextoHUD = 0xA0101820u;  // the HUD lines' backing
const char* const kFuenteCarga = "Impact12";

}  // namespace

// ---- texts ----

void CSimulador::TextoReloj(char* texto, std::size_t tam, int ticksPeriodo, int ticksMitad, int periodo)
{
    const int base = periodo >= 0 && periodo < 4 ? kMinutosPeriodo[periodo] : 0;
    TextoRelojCuartos(texto, tam, (ticksMitad > 0 ? ticksPeriodo * 180 / ticksMitad : 0) + 4 * base);
}

void CSimulador::TextoRelojCuartos(char* texto, std::size_t tam, int cuartos)
{
    const int q = std::max(cuartos, 0);
    std::snprintf(texto, tam, "%d:%02d", q / 4, (q % 4) * 15);
}

void CSimulador::TextoRelojTanda(char* texto, std::size_t tam, bool prorrogaJugada)
{
    TextoRelojCuartos(texto, tam, 4 * (prorrogaJugada ? 120 : 90));
}

void CSimulador::TextoTanda(char* texto, std::size_t tam, const char* titulo, int local, int visitante)
{
    std::snprintf(texto, tam, "%s %d - %d", titulo ? titulo : "", local, visitante);
}

void CSimulador::TextoMarcador(char* texto, std::size_t tam, const char* local, int golesLocal, int golesVisitante,
                               const char* visitante)
{
    std::snprintf(texto, tam, "%s %d - %d %s", local ? local : "", golesLocal, golesVisitante,
                  visitante ? visitante : "");
}

int CSimulador::PiezasBarraCarga(int ancho, int progreso)
{
    if (progreso < 0)
        progreso = 0;
    if (progreso > 100)
        progreso = 100;
    return static_cast<int>(static_cast<double>(ancho / 2) * 0.01 * progreso);
}

// ---- the frame ----

const CGFX3DCamera& CSimulador::CamaraDibujo() const
{
    // The camera's own state stays as its steps leave it (its glides go on from there); only the
    // view drawn is kept out of the stands, and a high camera's frame off the stand below it.
    thread_local CGFX3DCamera vista;
    vista = m_Camara.Motor();
    OjoFueraDeLasGradas(*this, vista);
    EncuadreSobreLasGradas(*this, vista);
    return vista;
}

bool CSimulador::DibujarFrame(CGFX3DDevice& d)
{
    if (!m_pRender)
        m_pRender = std::make_unique<CRenderSimulador>(*this);
    if (m_bCargando) {
        PintarCarga(d);
        return true;
    }
    const uint32_t fondo = m_Escena.cesped.Creado() || m_Estadio.Creado()
                               ? 0xFF000000u
                               : 0xFF000000u | m_Escena.aPaleta[41];
    m_pRender->PonColorFondo(fondo);
    return m_pRender->Render(d, CamaraDibujo());
}

void CSimulador::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pRender)
        m_pRender = std::make_unique<CRenderSimulador>(*this);
    // The window's own device when it has the window's size (the renderer's otherwise).
    if (m_pDispositivoVentana && m_pDispositivoVentana->Creado())
        m_pDispositivoVentana->PonActual();
    const uint32_t fondo = m_Escena.cesped.Creado() || m_Estadio.Creado()
                               ? 0xFF000000u
                               : 0xFF000000u | m_Escena.aPaleta[41];
    m_pRender->PonColorFondo(fondo);
    m_pRender->Render(dc, CamaraDibujo());
}

void CSimulador::MostrarCargaEnPantalla()
{
    CGFXSurface& pantalla = CGFXSistema::Pantalla();
    if (pantalla.IsEmpty() || pantalla.Depth() != 32)
        return;
    CGFXDrawContext dc(pantalla, CPunto(0, 0), pantalla.Rect());
    PaintWindow(dc);
    CGFXSistema::Presentar();
}

void CSimulador::PintarCarga(CGFX3DDevice& d)
{
    const int ancho = d.Width(), alto = d.Height();
    d.Clear(0xFF000000u);
    const bool profundidad = d.GetEstado(kEstProfundidad);
    d.SetEstado(kEstProfundidad, false);
    if (!m_Escena.fondoCarga.IsEmpty())
        d.DrawCuadroTextura(0.0f, 0.0f, static_cast<float>(ancho), static_cast<float>(alto), 0.0f, 0.0f, 1.0f, 1.0f,
                            &m_Escena.fondoCarga);
    // The bar grows a pixel a piece over the middle half of the width. Its picture is the full bar
    // stretched over that half, of which the pieces done show their share: drawn whole at each piece
    // (a picture wider than a pixel) the bar ran its picture's width past the half, off the screen.
    const int piezas = PiezasBarraCarga(ancho, m_nProgresoCarga);
    const int y = alto / 4 * 3 - 8;
    const int lleno = std::max(1, ancho / 2);
    if (piezas > 0) {
        if (m_Escena.barraCarga.IsEmpty())
            d.DrawRect(ancho / 4, y, piezas, 8, 0xFFE0C040u);
        else
            d.DrawCuadroTextura(static_cast<float>(ancho / 4), static_cast<float>(y), static_cast<float>(ancho / 4 + piezas),
                                static_cast<float>(y + m_Escena.barraCarga.Height()), 0.0f, 0.0f,
                                static_cast<float>(piezas) / static_cast<float>(lleno), 1.0f, &m_Escena.barraCarga);
    }
    const int tw = d.DrawText(-10000, -10000, m_szPasoCarga, kFuenteCarga, 0);
    d.DrawText(ancho / 2 - tw, alto / 2 - 16, m_szPasoCarga, kFuenteCarga, kBlanco);
    d.SetEstado(kEstProfundidad, profundidad);
}

// ---- slot 0: the static scene ----

void CSimulador::RecortarEscena(CGFX3DDevice& d)
{
    // The cinema bands first: the device draws nothing under them.
    if (m_Escena.bEscenaLista)
        AplicarModoCine(d);
    // The drawn board after a goal, with the scorers the match has written, is put up for the
    // frame before the scene: the rows its opaque strip will cover are not drawn under it (the
    // in-match menus are drawn over the scene whenever the figures are).
    CMarcador3D* g = dynamic_cast<CMarcador3D*>(ListaMenus.ObtenerMenu("g"));
    if (!g || !m_Escena.bJugadoresListos)
        return;
    if (m_bIndicadores) {
        const CMarcadorPartido& m = ObtenerMarcador();
        g->m_sLineaLocal = LineaGoleadores(m.m_aLocal);
        g->m_sLineaVisitante = LineaGoleadores(m.m_aVisitante);
        g->PonVisible(m.m_bVisible != 0 && !m_bRepeticion);
    }
    const int tapadas = g->FilasTapadas(d);
    if (tapadas > 0)
        d.PonRecorte(0, 0, d.Width(), d.Height() - tapadas);
}

void CSimulador::DibujarEscena(CGFX3DContexto& ctx)
{
    SEscenaSim& e = m_Escena;
    if (!e.bEscenaLista || !ctx.pDispositivo)
        return;
    CGFX3DDevice& d = *ctx.pDispositivo;
    const bool hw = ModoHardware();
    d.SetEstado(kEstPerspectiva, true);
    d.SetEstado(kEstRecorte, true);
    d.SetEstado(kEstProfundidad, false);
    // The sky behind everything: with a stadium, drawn behind its solid parts (on the pixels
    // they leave), else first.
    const bool cielo = hw && e.cielo.Creado();
    if (cielo && !m_Estadio.Creado())
        e.cielo.Draw();
    const bool nieve = m_pControl && m_pControl->m_nNieve != 0;
    d.SetEstado(kEstProfundidad, true);
    if (e.cesped.Creado()) {
        d.SetEstado(kEstTranslucido, false);
        d.SetEstado(kEstTransparente, false);
        e.cesped.Draw();
        if (e.suelo.Creado())
            e.suelo.Draw();
        if (hw && !nieve && e.barro.Creado()) {
            d.SetEstado(kEstTranslucido, true);
            d.SetEstado(kEstTransparente, true);
            e.barro.DrawExt(&d);
        }
    }
    d.SetEstado(kEstTranslucido, hw);
    d.SetEstado(kEstTransparente, hw);
    m_LineasCampo.Dibujar(ctx, hw);
    if (hw && e.marcas.Cargadas()) {
        d.SetEstado(kEstTranslucido, true);
        d.SetEstado(kEstTransparente, true);
        e.marcas.Dibujar(&d);
    }
    if (e.bEstadioPropio && e.sombraEstadio.Creado()) {
        d.SetEstado(kEstTranslucido, true);
        d.SetEstado(kEstTransparente, true);
        e.sombraEstadio.Draw();
    }
    if (m_Estadio.Creado()) {
        d.SetEstado(kEstProfundidad, true);
        d.SetEstado(kEstTranslucido, false);
        m_Estadio.Dibujar(ctx.pCamara ? ctx.pCamara->m_vOjo : C3DPoint(), cielo ? &e.cielo : nullptr);
    }
    d.SetEstado(kEstTranslucido, false);
    d.SetEstado(kEstTransparente, false);
    DibujarCursores(d);
}

void CSimulador::DibujarCursores(CGFX3DDevice& d)
{
    // Only while a user plays (not in sequences or replays), under each player an input device
    // controls: that device's cursor.
    if (EnSecuencia() || m_bRepeticion || !m_Escena.bJugadoresListos || !m_pControl ||
        m_pControl->m_Opciones.m_nModo != COpcionesPartido::kModo3D)
        return;
    for (const CEquipoSim& e : m_aEquipos) {
        if (!e.m_bHumano)
            continue;
        for (int k = 0; k < e.m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k) {
            const CJugadorSim& j = e.m_aJugadores[k];
            const int mando = j.IndiceMando();
            if (mando < 0 || mando > 3 || !m_Escena.cursores[mando].Creado())
                continue;
            CGFX3DModelo& c = m_Escena.cursores[mando];
            c.SetPosition(C3DPoint(j.m_fX, j.m_fY, 0.0f));
            c.Draw(&d);
        }
    }
}

// ---- slot 1: the moving scene and the head-up texts ----

bool CSimulador::PuntoEnPantalla(const C3DPoint& p, float& u, float& v) const
{
    const CGFX3DCamera& c = CamaraDibujo();
    C3DPoint f = c.m_vObjetivo - c.m_vOjo;
    const float n = f.Modulo();
    if (n <= 0.0f)
        return false;
    f = f * (1.0f / n);
    C3DPoint r = f.Cross(C3DPoint(0.0f, 0.0f, 1.0f));
    const float nr = r.Modulo();
    if (nr <= 1e-6f)
        return false;
    r = r * (1.0f / nr);
    const C3DPoint a = r.Cross(f);
    const C3DPoint d = p - c.m_vOjo;
    const float z = d.x * f.x + d.y * f.y + d.z * f.z;
    if (z <= 1e-3f)
        return false;
    const float t = std::tan(c.CampoVision() * 0.5f);
    const float aspecto = m_fAspectoPantalla > 0.0f ? m_fAspectoPantalla : 4.0f / 3.0f;
    u = 0.5f + 0.5f * (d.x * r.x + d.y * r.y + d.z * r.z) / (z * t * aspecto);
    v = 0.5f - 0.5f * (d.x * a.x + d.y * a.y + d.z * a.z) / (z * t);
    return true;
}

C3DPoint CSimulador::PuntoBalonDibujado() const
{
    const CJugadorSim* j = m_Balon.m_pPoseedor;
    if (!j || m_bRepeticion || !j->EsPortero() || (!m_Balon.m_bEnManos && j->m_nTipoAnimacion != 55) ||
        j->m_nEquipo < 0 || j->m_nEquipo > 1)
        return m_Balon.m_vPos;
    const CEquipoSim& e = m_aEquipos[j->m_nEquipo];
    const std::ptrdiff_t k = j - e.m_aJugadores;
    if (k < 0 || k >= e.m_nNumJugadores || k >= CEquipoSim::kMaxJugadores)
        return m_Balon.m_vPos;
    C3DPoint p;
    if (CFigurasSim::PuntoBalonEntreManos(m_aFiguras[j->m_nEquipo][k], p) && p.Distancia(m_Balon.m_vPos) <= 1.0f &&
        p.z >= 0.2f)
        return p;
    // Hands that stand far from where the match holds the ball (a pose between records, the arms
    // raised for the throw): the match's point, brought out in front of his body when it lies
    // behind or inside it.
    p = m_Balon.m_vPos;
    const C3DPoint delante(std::cos(j->m_fRumbo), std::sin(j->m_fRumbo), 0.0f);
    const C3DPoint centro = j->Posicion();
    const float fuera = (p.x - centro.x) * delante.x + (p.y - centro.y) * delante.y;
    if (fuera < kDelanteBalonEnManos)
        p = p + delante * (kDelanteBalonEnManos - fuera);
    return p;
}

void CSimulador::DibujarEnManoOficiales(CGFX3DDevice& d)
{
    // What each official seen holds, at his raised hand, turned with him.
    const CArbitroSim* oficial[3] = {&m_Arbitro, &m_aLinieres[0], &m_aLinieres[1]};
    const auto& figuras = m_DibujoHumanos.Figuras();
    const auto& visibles = m_DibujoHumanos.Visibles();
    for (std::size_t k = 0; k < figuras.size() && k < visibles.size(); ++k) {
        for (int i = 0; i < 3; ++i) {
            if (figuras[k].f != &m_aFigurasOficiales[i] || !visibles[k])
                continue;
            const int que = oficial[i]->EnMano();
            CGFX3DModelo* m = que == CArbitroSim::kEnManoAmarilla ? &m_Escena.tarjetaAmarilla
                              : que == CArbitroSim::kEnManoRoja   ? &m_Escena.tarjetaRoja
                              : que == CArbitroSim::kEnManoBandera ? &m_Escena.banderin
                                                                   : nullptr;
            if (!m || !m->Creado())
                continue;
            const C3DPoint propia = m->GetScale();
            if (ColocarEnManoDeFigura(*m, que, m_aFigurasOficiales[i], oficial[i]->m_fRumbo))
                m->Draw(&d);
            m->SetScale(propia.x, propia.y, propia.z);
        }
    }
}

void CSimulador::ColocarEnMano(CGFX3DModelo& m, int que, const C3DPoint& mano, float rumbo, const C3DPoint& figura,
                               const C3DPoint& antebrazo)
{
    // The props are made in the figure's own units (centimetres): they take its scale, the cards a
    // little more of their own (the red one 1.11 every way, the yellow one 1.11 wide).
    const bool tarjeta = que == CArbitroSim::kEnManoAmarilla || que == CArbitroSim::kEnManoRoja;
    const C3DPoint propia = que == CArbitroSim::kEnManoAmarilla ? C3DPoint(1.11f, 1.01f, 1.01f)
                            : que == CArbitroSim::kEnManoRoja   ? C3DPoint(1.11f, 1.11f, 1.11f)
                                                                : C3DPoint(1.0f, 1.0f, 1.0f);
    m.SetScale(propia.x * figura.x, propia.y * figura.y, propia.z * figura.z);
    if (!tarjeta) {
        m.SetPosition(mano);
        m.SetDirection(0.0f, 0.0f, rumbo);
        return;
    }
    // The card's frame: its height along the forearm, its x the way he faces and its y his left as
    // far as the forearm leaves them (a forearm along his left or right: upright, turned with him).
    constexpr float kPasadaManoCm = 13.0f;
    const C3DPoint izquierda(-std::sin(rumbo), std::cos(rumbo), 0.0f);
    C3DPoint alto = antebrazo;
    C3DPoint lado = izquierda - alto * izquierda.Dot(alto);
    if (lado.Modulo() < 0.2f) {
        alto = C3DPoint(0.0f, 0.0f, 1.0f);
        lado = izquierda;
    }
    lado = lado * (1.0f / lado.Modulo());
    const C3DPoint frente = lado.Cross(alto);
    C3DMatrix giro;
    const C3DPoint ejes[3] = {frente, lado, alto};
    for (int i = 0; i < 3; ++i) {
        giro.e[i][0] = ejes[i].x;
        giro.e[i][1] = ejes[i].y;
        giro.e[i][2] = ejes[i].z;
    }
    giro.PonTraslacion(mano + alto * (kPasadaManoCm * figura.z));
    m.SetPosition(C3DPoint(0.0f, 0.0f, 0.0f));
    m.SetDirection(0.0f, 0.0f, 0.0f);
    m.SetDirection(giro);
}

bool CSimulador::ColocarEnManoDeFigura(CGFX3DModelo& m, int que, const CFiguraSim& f, float rumbo)
{
    C3DPoint mano, antebrazo;
    if (!CFigurasSim::PuntoMano(f, mano, &antebrazo))
        return false;
    ColocarEnMano(m, que, mano, rumbo, f.m_Malla.Escala(), antebrazo);
    return true;
}

void CSimulador::DibujarCapa(CGFX3DContexto& ctx)
{
    if (!m_Escena.bJugadoresListos || !ctx.pDispositivo)
        return;
    CGFX3DDevice& d = *ctx.pDispositivo;
    d.SetEstado(kEstProfundidad, true);
    d.SetEstado(kEstTranslucido, false);
    d.SetEstado(kEstTransparente, false);
    // The figures through the draw list: placed for the camera, the ones it sees drawn, then
    // their shadows (after the shot trail's, outside replays with the shadow option on).
    m_DibujoHumanos.Vaciar();
    // The officials: in a local match with the option on, and always outside open play.
    const bool oficiales = (m_nRolRed == 0 && m_pControl && m_pControl->m_Opciones.m_bArbitros) || m_nEstado != kJuego;
    if (oficiales) {
        // Each facing his own heading; one hidden (off through the tunnel, waiting for the walk
        // out) is not drawn.
        // A signal poses the figure in its record and frame.
        const CArbitroSim* oficial[3] = {&m_Arbitro, &m_aLinieres[0], &m_aLinieres[1]};
        // In a replay, the pose of the recorded step.
        for (int i = 0; i < 3; ++i) {
            if (oficial[i]->m_bOculto)
                continue;
            const SEstadoEsqueleto* g = PoseRepeticion(m_aPistasOficial[i]);
            m_DibujoHumanos.AnyadirPose(m_aFigurasOficiales[i], oficial[i]->m_vPos.x, oficial[i]->m_vPos.y,
                                        oficial[i]->m_fRumbo, g ? g->nAnimacion : oficial[i]->RegistroPose(),
                                        g ? g->nFrame : oficial[i]->m_nFrame);
        }
    }
    for (int i = 0; i < 2; ++i) {
        const CEquipoSim& eq = m_aEquipos[i];
        for (int k = 0; k < eq.m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k) {
            const CJugadorSim& j = eq.m_aJugadores[k];
            if (!j.m_bEnCampo)
                continue;  // walked off at the end of the period
            CFiguraSim& f = m_aFiguras[i][k];
            f.m_nFaseMarcha = j.m_nFaseSalida;
            if (const SEstadoEsqueleto* g = PoseRepeticion(m_aPistasJugador[i][k])) {
                // In a replay, the recorded step: the play shown over his figure, else his
                // figure's record and frame, else the gait of his pace.
                f.m_pPropia = nullptr;
                f.m_nTipoJugada = g->nAnimObjetivo > 0 ? g->nAnimObjetivo : 0;
                f.m_nFrameJugada = f.m_nTipoJugada > 0 ? g->nFrameObjetivo : g->nFrame;
                f.m_nRegistroJugada = f.m_nTipoJugada > 0 ? -1 : g->nAnimacion;
                m_DibujoHumanos.Anyadir(f, j.m_fX, j.m_fY, j.m_fRumbo);
                continue;
            }
            j.JugadaVisible(f.m_nTipoJugada, f.m_nFrameJugada);
            f.m_pPropia = j.Figura();
            // The walk-out's: his walk out of step with the others, his standing wait in the line.
            int frameSalida = 0;
            f.m_nRegistroJugada = j.RegistroSalida(frameSalida);
            if (f.m_nRegistroJugada >= 0)
                f.m_nFrameJugada = frameSalida;
            m_DibujoHumanos.Anyadir(f, j.m_fX, j.m_fY, j.m_fRumbo);
        }
    }
    const float aspecto = d.Height() > 0 ? static_cast<float>(d.Width()) / static_cast<float>(d.Height()) : 4.0f / 3.0f;
    m_fAspectoPantalla = aspecto;
    m_DibujoHumanos.PonerCamara(CamaraDibujo(), aspecto, m_nTickPartido);
    // In the club's own stadium the figures standing in its shade cast deeper shadows.
    m_DibujoHumanos.ActualizarZonaSombra(m_Escena.bEstadioPropio && m_Escena.sombraEstadio.Creado()
                                             ? &m_Escena.sombraEstadio
                                             : nullptr);
    m_DibujoHumanos.Dibujar(m_Figuras, d, m_bDibujoOculto != 0);
    // The ball (not while a throw-in taker carries it out of sight); one a goalkeeper holds is
    // drawn between his hands as his figure is posed, in front of him whichever way it has turned.
    if (m_Escena.balon.Creado() && !m_Balon.m_bOculto) {
        m_Escena.balon.SetPosition(PuntoBalonDibujado());
        m_Escena.balon.Draw(&d);
    }
    if (oficiales && !m_bDibujoOculto)
        DibujarEnManoOficiales(d);
    const bool sombras = m_pControl && m_pControl->m_Opciones.m_nSombras;
    // The shadows gathered and sent together, a draw for each opacity in turn (nothing has marked
    // the picture's stencil before them, so starting the group clears nothing).
    if (sombras)
        d.IniciaSombras();
    if (sombras && !m_bRepeticion)
        m_Estela.DibujarSombra(CFigurasSim::LuzSombras(), d);
    if (sombras && !m_bDibujoOculto)
        m_DibujoHumanos.DibujarSombras(m_Figuras.Noche());
    if (sombras)
        d.TerminaSombras();
    // The goals' frames.
    for (CPorteriaSim& p : m_aPorterias)
        if (p.Cargada())
            p.Postes().Dibujar();
    // The corner flags, still in live play.
    if (m_Escena.banderines.Creado()) {
        CGFX3DModelo& b = m_Escena.banderines;
        const int frames = std::max(1, b.GetNumFrames());
        b.SetFrame((m_nPosicionRepeticion / 2) % frames);
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                b.SetPosition(C3DPoint(sx * m_fMitadLargo, sy * m_fMitadAncho, 0.0f));
                b.Draw(&d);
            }
    }
    // The nets, blended after the solid scene: what stands behind a net shows through it.
    for (CPorteriaSim& p : m_aPorterias)
        if (p.Cargada())
            for (int r = 0; r < 4; ++r)
                p.Red(r).Dibujar(d);
    // The shot trail, outside replays.
    if (!m_bRepeticion)
        m_Estela.Dibujar(d);
    // The weather, stepped by the frame's time.
    DibujarClima(ctx, m_nMsFrame > 0 ? m_nMsFrame : 33);
    d.SetEstado(kEstProfundidad, false);
    DibujarHUD(ctx);
    // The in-match menus over everything: the boxes and panels, then the menus one chooses from
    // between them.
    DibujarMenusPartido(*this, d);
}

void CSimulador::DibujarHUD(CGFX3DContexto& ctx)
{
    if (!ctx.pDispositivo)
        return;
    CGFX3DDevice& d = *ctx.pDispositivo;
    const int ancho = d.Width();
    if (m_bContadorFrames) {
        char n[16];
        std::snprintf(n, sizeof n, "%d", m_nFramesSegundo);
        d.DrawText(ancho / 2 - 32, 0, n, kFuenteHUD, kBlanco);
    }
    // The controlled player's panel and the taker choice follow the match.
    ActualizarElementosPartido(*this);
    std::fill(std::begin(m_anCajaMarcador), std::end(m_anCajaMarcador), 0);
    m_bRadarDibujado = 0;
    if (!m_bIndicadores)
        return;
    // The marker of the opponents' goal, for a side a user plays, while one of its players holds
    // the ball in open play.
    for (SMarcaPorteria& m : m_aMarcaPorteria)
        m.bVisible = 0;
    CJugadorSim* poseedor = m_Balon.m_pPoseedor;
    if (poseedor && m_nEstado == kJuego && !m_bRepeticion && poseedor->BajoControlUsuario())
        poseedor->MarcadorPorteria();
    for (const SMarcaPorteria& m : m_aMarcaPorteria) {
        if (!m.bVisible)
            continue;
        const float lado = kLadoMarcaPorteria;
        const int x = static_cast<int>((m.x - lado / 2.0f) * static_cast<float>(ancho));
        const int y = static_cast<int>((m.y - lado / 2.0f) * static_cast<float>(d.Height()));
        const int w = std::max(2, static_cast<int>(lado * static_cast<float>(ancho)));
        const int h = std::max(2, static_cast<int>(lado * static_cast<float>(d.Height())));
        d.DrawRect(x, y, w, h, 0xC0FFE000u);
    }
    // Scoreboard.
    const char* local = m_pControl && m_pControl->m_aEquipos[0].m_pszNombre ? m_pControl->m_aEquipos[0].m_pszNombre : "";
    const char* visitante =
        m_pControl && m_pControl->m_aEquipos[1].m_pszNombre ? m_pControl->m_aEquipos[1].m_pszNombre : "";
    // A replay (on this machine's own match or the authority's) shows the clock and the score
    // recorded with the step it stands on (a goal played back from its file has no live clock at
    // all): the goal it plays again counts from the step the ball crossed the line, not before.
    const SRegistroReloj* grabado = m_bRepeticion && m_nRolRed != 2 ? RelojRepeticion() : nullptr;
    const int golesLocal = grabado ? grabado->nMarcador & 0xFF : m_aEquipos[0].m_nGoles;
    const int golesVisitante = grabado ? (grabado->nMarcador >> 8) & 0xFF : m_aEquipos[1].m_nGoles;
    TextoMarcador(m_szTextoMarcador, sizeof m_szTextoMarcador, local, golesLocal, golesVisitante, visitante);
    // The line keeps to two fifths of the picture's width: two clubs' whole names ran it over 640 of
    // 800 pixels, and its box covered the far-side players at the kick-off. The clubs' short names
    // take their place then.
    if (m_pControl && CGFX3DFont(kFuenteHUD).Medida(m_szTextoMarcador).cx > ancho * 2 / 5) {
        const std::string l = NombreCortoMarcador(m_pControl->m_aEquipos[0].m_nId, local);
        const std::string v = NombreCortoMarcador(m_pControl->m_aEquipos[1].m_nId, visitante);
        TextoMarcador(m_szTextoMarcador, sizeof m_szTextoMarcador, l.c_str(), golesLocal, golesVisitante, v.c_str());
    }
    // Clock, refreshed in the shoot-out and while no menu time runs. The shoot-out's clock stands
    // at the time play ended, and a third line gives its kicks scored.
    if (grabado && m_nPeriodo != 4 && m_nTiempoMenu == 0)
        TextoRelojCuartos(m_szTextoReloj, sizeof m_szTextoReloj, grabado->nTiempo);
    else if (m_nPeriodo == 4)
        TextoRelojTanda(m_szTextoReloj, sizeof m_szTextoReloj, m_pControl && m_pControl->m_bProrrogaJugada);
    else if (m_nTiempoMenu == 0)
        TextoReloj(m_szTextoReloj, sizeof m_szTextoReloj, m_nTicksPeriodo, m_nTicksMitad, m_nPeriodo);
    m_szTextoTanda[0] = '\0';
    if (m_nPeriodo == 4)
        TextoTanda(m_szTextoTanda, sizeof m_szTextoTanda, tx_menuspartido::TX_TITULO_TANDA, m_aEquipos[0].m_nGolesTanda,
                   m_aEquipos[1].m_nGolesTanda);
    // The lines over a dark backing: the sky behind them is light.
    {
        const CGFX3DFont f(kFuenteHUD);
        const int w = std::max({f.Medida(m_szTextoMarcador).cx, f.Medida(m_szTextoReloj).cx, f.Medida(m_szTextoTanda).cx});
        const int filas = m_szTextoTanda[0] ? 44 : 24;
        const int alto = filas + f.Medida(m_szTextoReloj).cy + 2;
        d.DrawRect(2, 2, w + 12, alto, kFondoTextoHUD);
        m_anCajaMarcador[0] = 2;
        m_anCajaMarcador[1] = 2;
        m_anCajaMarcador[2] = 2 + w + 12;
        m_anCajaMarcador[3] = 2 + alto;
    }
    d.DrawText(8, 4, m_szTextoMarcador, kFuenteHUD, kBlanco);
    d.DrawText(8, 24, m_szTextoReloj, kFuenteHUD, kBlanco);
    if (m_szTextoTanda[0])
        d.DrawText(8, 44, m_szTextoTanda, kFuenteHUD, kBlanco);
    // The radar in its corner, in open play and all through a replay: a replay's marks are the
    // recorded step's, whatever the live match stopped for (a goal's replay plays while the match
    // stands at the goal's stoppage).
    if (m_bRadarVisible && (m_nEstado == kJuego || m_bRepeticion))
        m_bRadarDibujado = DibujarRadarPartido(*this, d) ? 1 : 0;
    // The shoot-out board, all through the shoot-out.
    ActualizarMarcadorPenaltis(*this);
}

void CSimulador::CalcularMarcoRadar()
{
    const float w = static_cast<float>(m_nAnchoPantalla), h = static_cast<float>(m_nAltoPantalla);
    const float* e = m_afEsquinaRadar;
    const float margen[4] = {0.0355f, 0.0245f, -0.033f, -0.03f};
    // The fractions are decimals held in floats (0.78 is a hair under): a thousandth of a pixel
    // keeps a whole product whole before it is truncated.
    constexpr float kRedondeo = 0.001f;
    for (int i = 0; i < 4; ++i) {
        const float lado = i % 2 == 0 ? w : h;
        m_anMarcoRadar[i] = static_cast<int>(lado * e[i] + kRedondeo);
        m_anMarcoInteriorRadar[i] = static_cast<int>(lado * (e[i] + margen[i]) + kRedondeo);
    }
    m_afEscalaRadar[0] = w * 0.00625f;
    m_afEscalaRadar[1] = w * 0.008333334f;
}

void CSimulador::LineaJugadorHUD(const CJugadorSim* j, char* linea, std::size_t tam) const
{
    linea[0] = '\0';
    if (!j || !j->m_pEquipo)
        return;
    const int slot = j->m_nIndice;
    const char* nombre = "";
    if (j->m_pEquipo->m_pBloque && slot >= 0 && slot < CEquipoControl::kNumJugadores &&
        j->m_pEquipo->m_pBloque->m_aJugadores[slot].m_pszNombre)
        nombre = j->m_pEquipo->m_pBloque->m_aJugadores[slot].m_pszNombre;
    std::snprintf(linea, tam, "%d  %s ", CamisetaJugador(j), nombre);
}

int CSimulador::CamisetaJugador(const CJugadorSim* j) const
{
    if (!j)
        return 0;
    const int slot = j->m_nIndice;
    // The panels gave the slot's number while the shirt showed the squad's: a man in the third slot
    // wearing 2 was "3" on the screen.
    if (j->m_pEquipo && j->m_pEquipo->m_pBloque && slot >= 0 && slot < CEquipoControl::kNumJugadores) {
        const int dorsal = j->m_pEquipo->m_pBloque->m_aJugadores[slot].m_nDorsal;
        if (dorsal >= 1 && dorsal <= 99)
            return dorsal;
    }
    return j->m_Entrada.m_nCamiseta ? j->m_Entrada.m_nCamiseta : slot + 1;
}

int CSimulador::AnchoBarraEnergia(int estamina, int ancho)
{
    return std::clamp(estamina, 0, 100) * ancho / 100;
}

const char* CSimulador::TituloEleccion(int idioma)
{
    static const char* const kTitulos[7] = {"ELIGE JUGADOR", "CHOOSE PLAYER", "SCEGLI IL GIOCATORE", "TRIA JUGADOR",
                                            "ELIGE JUGADOR", "CHOISIS UN JOUEUR", "SPIELER AUSWÄHLEN"};
    return kTitulos[idioma >= 0 && idioma < 7 ? idioma : 0];
}

void CSimulador::FilasTanda(const uint8_t* tanda, int tiros, char* local, char* visitante, std::size_t tam)
{
    std::size_t nl = 0, nv = 0;
    for (int i = 0; i < tiros && i < 10; ++i) {
        char*& fila = (i % 2 == 0) ? local : visitante;
        std::size_t& n = (i % 2 == 0) ? nl : nv;
        if (n + 1 < tam)
            fila[n++] = tanda[i] ? 'O' : 'X';
    }
    local[std::min(nl, tam - 1)] = '\0';
    visitante[std::min(nv, tam - 1)] = '\0';
}

int CSimulador::CambioModoCine(uint32_t estado, bool menuAbierto, bool repeticion, bool jugadorAviso)
{
    if (menuAbierto || repeticion || (estado == kSecInicio && jugadorAviso))
        return kCineQuitarYa;
    if (estado == kSecInicio || estado == kSecGol)
        return kCinePoner;
    if (estado == kJuego || (estado >= kSaqueCentro && estado <= kPenalti))
        return kCineQuitar;
    return kCineIgual;
}

void CSimulador::AplicarModoCine(CGFX3DDevice& d)
{
    switch (CambioModoCine(m_nEstado, m_bMenuAbierto != 0, m_bRepeticion != 0, m_pJugadorAviso != nullptr)) {
    case kCinePoner:
        m_bModoCine = 1;
        break;
    case kCineQuitar:
    case kCineQuitarYa:
        m_bModoCine = 0;
        break;
    default:
        break;
    }
    d.PonModoCine(m_bModoCine != 0);
}
