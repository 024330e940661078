// The drawing of a watched match: the loading screen, the static scene (sky, grass, lines,
// stadium), the moving scene (ball, officials, players, goals, corner flags) and the head-up texts
// (clock, scoreboard, energy line), through the engine's renderer with the match camera.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/render3d.h"
#include "simulator/simulador.h"

namespace {

// The simulator's two renderer slots.
class CRenderSimulador : public CGFX3DRenderer {
public:
    explicit CRenderSimulador(CSimulador& sim) : m_Sim(sim) {}

protected:
    void DibujaPlano0(CGFX3DContexto& ctx) override { m_Sim.DibujarEscena(ctx); }
    void DibujaPlano1(CGFX3DContexto& ctx) override { m_Sim.DibujarCapa(ctx); }

private:
    CSimulador& m_Sim;
};

constexpr int kMinutosPeriodo[4] = {0, 45, 90, 105};
constexpr uint32_t kBlanco = 0xFFFFFFFFu;
const char* const kFuenteHUD = "helncb18";
const char* const kFuenteCarga = "Impact12";

}  // namespace

// ---- texts ----

void CSimulador::TextoReloj(char* texto, std::size_t tam, int ticksPeriodo, int ticksMitad, int periodo)
{
    const int base = periodo >= 0 && periodo < 4 ? kMinutosPeriodo[periodo] : 0;
    const int q = (ticksMitad > 0 ? ticksPeriodo * 180 / ticksMitad : 0) + 4 * base;
    std::snprintf(texto, tam, "%d:%02d", q / 4, (q % 4) * 15);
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
    return m_Camara.Motor();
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
    if (m_bCargando) {
        if (gDeviceActual)
            PintarCarga(*gDeviceActual);
        return;
    }
    const uint32_t fondo = m_Escena.cesped.Creado() || m_Estadio.Creado()
                               ? 0xFF000000u
                               : 0xFF000000u | m_Escena.aPaleta[41];
    m_pRender->PonColorFondo(fondo);
    m_pRender->Render(dc, CamaraDibujo());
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
    const int piezas = PiezasBarraCarga(ancho, m_nProgresoCarga);
    const int y = alto / 4 * 3 - 8;
    const int pw = m_Escena.barraCarga.IsEmpty() ? 1 : m_Escena.barraCarga.Width();
    const int ph = m_Escena.barraCarga.IsEmpty() ? 8 : m_Escena.barraCarga.Height();
    for (int i = 0; i < piezas; ++i) {
        if (m_Escena.barraCarga.IsEmpty())
            d.DrawRect(ancho / 4 + i, y, pw, ph, 0xFFE0C040u);
        else
            d.DrawSprite(ancho / 4 + i, y, pw, ph, &m_Escena.barraCarga);
    }
    const int tw = d.DrawText(-10000, -10000, m_szPasoCarga, kFuenteCarga, 0);
    d.DrawText(ancho / 2 - tw, alto / 2 - 16, m_szPasoCarga, kFuenteCarga, kBlanco);
    d.SetEstado(kEstProfundidad, profundidad);
}

// ---- slot 0: the static scene ----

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
    if (hw && e.cielo.Creado())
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
    if (e.bEstadioPropio && e.sombraEstadio.Creado()) {
        d.SetEstado(kEstTranslucido, true);
        d.SetEstado(kEstTransparente, true);
        e.sombraEstadio.Draw();
    }
    if (m_Estadio.Creado()) {
        d.SetEstado(kEstProfundidad, true);
        d.SetEstado(kEstTranslucido, false);
        m_Estadio.Dibujar(ctx.pCamara ? ctx.pCamara->m_vOjo : C3DPoint());
    }
    d.SetEstado(kEstTranslucido, false);
    d.SetEstado(kEstTransparente, false);
}

// ---- slot 1: the moving scene and the head-up texts ----

void CSimulador::DibujarCapa(CGFX3DContexto& ctx)
{
    if (!m_Escena.bJugadoresListos || !ctx.pDispositivo)
        return;
    CGFX3DDevice& d = *ctx.pDispositivo;
    d.SetEstado(kEstProfundidad, true);
    d.SetEstado(kEstTranslucido, false);
    d.SetEstado(kEstTransparente, false);
    // The ball.
    if (m_Escena.balon.Creado()) {
        m_Escena.balon.SetPosition(m_Balon.m_vPos);
        m_Escena.balon.Draw(&d);
    }
    // The officials: in a local match with the option on, and always outside open play.
    const bool oficiales = (m_nRolRed == 0 && m_pControl && m_pControl->m_Opciones.m_bArbitros) || m_nEstado != kJuego;
    if (oficiales) {
        CFigurasSim::Dibujar(m_aFigurasOficiales[0], m_Arbitro.m_vPos.x, m_Arbitro.m_vPos.y, 0.0f,
                             m_aFigurasOficiales[0].m_fRumbo, m_nTickPartido);
        for (int i = 0; i < 2; ++i)
            CFigurasSim::Dibujar(m_aFigurasOficiales[1 + i], m_aLinieres[i].m_vPos.x, m_aLinieres[i].m_vPos.y, 0.0f,
                                 m_aFigurasOficiales[1 + i].m_fRumbo, m_nTickPartido);
    }
    // The players.
    for (int i = 0; i < 2; ++i) {
        const CEquipoSim& eq = m_aEquipos[i];
        for (int k = 0; k < eq.m_nNumJugadores && k < CEquipoSim::kMaxJugadores; ++k) {
            const CJugadorSim& j = eq.m_aJugadores[k];
            CFigurasSim::Dibujar(m_aFiguras[i][k], j.m_fX, j.m_fY, 0.0f, j.m_fRumbo, m_nTickPartido);
        }
    }
    // The goals.
    for (CPorteriaSim& p : m_aPorterias) {
        if (!p.Cargada())
            continue;
        p.Postes().Dibujar();
        for (int r = 0; r < 4; ++r)
            p.Red(r).Dibujar();
    }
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
    d.SetEstado(kEstProfundidad, false);
    DibujarHUD(ctx);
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
    if (!m_bIndicadores)
        return;
    // Scoreboard.
    const char* local = m_pControl && m_pControl->m_aEquipos[0].m_pszNombre ? m_pControl->m_aEquipos[0].m_pszNombre : "";
    const char* visitante =
        m_pControl && m_pControl->m_aEquipos[1].m_pszNombre ? m_pControl->m_aEquipos[1].m_pszNombre : "";
    TextoMarcador(m_szTextoMarcador, sizeof m_szTextoMarcador, local, m_aEquipos[0].m_nGoles, m_aEquipos[1].m_nGoles,
                  visitante);
    d.DrawText(8, 4, m_szTextoMarcador, kFuenteHUD, kBlanco);
    // Clock, refreshed in the shoot-out and while no menu time runs.
    if (m_nPeriodo == 4 || m_nTiempoMenu == 0)
        TextoReloj(m_szTextoReloj, sizeof m_szTextoReloj, m_nTicksPeriodo, m_nTicksMitad, m_nPeriodo);
    d.DrawText(8, 24, m_szTextoReloj, kFuenteHUD, kBlanco);
    // Energy line: the last player to touch the ball.
    const CJugadorSim* j = m_Balon.m_pPoseedor;
    if (j && !m_bRepeticion && m_nEstado != kFinPeriodo && j->m_pEquipo && j->m_pEquipo->m_pBloque) {
        const int indice = static_cast<int>(j - j->m_pEquipo->m_aJugadores);
        if (indice >= 0 && indice < CEquipoControl::kNumJugadores) {
            const CJugadorControl& c = j->m_pEquipo->m_pBloque->m_aJugadores[indice];
            char linea[96];
            std::snprintf(linea, sizeof linea, "%d  %s ", indice + 1, c.m_pszNombre ? c.m_pszNombre : "");
            d.DrawText(8, d.Height() - 24, linea, kFuenteHUD, kBlanco);
        }
    }
}
