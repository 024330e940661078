// The figures: one shared player mesh, copied per figure onto the figure's skeleton, placed, posed
// and drawn in metres.
#include "simulator/presentation/figuras.h"

#include <algorithm>
#include <cmath>

#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/animacionessim.h"

namespace {
// Model space is in centimetres; every player moves as a 190 cm figure drawn from the 185 cm one.
constexpr float kEscalaFigura = 0.01f * 204.0f / 190.0f;
// The gait records: standing, jogging (pace 2) and running (pace 3).
constexpr int kRegistroParadoFig = 0;
constexpr int kRegistroTroteFig = 2;
constexpr int kRegistroCarreraFig = 3;
}  // namespace

bool CFigurasSim::Cargar(const char* ruta)
{
    if (m_Base.Creada())
        return true;
    return m_Base.Create(ruta);
}

bool CFigurasSim::CargarMalla(const CGFX3DMallaElastica& malla)
{
    m_Base.Destroy();
    return m_Base.Create(malla);
}

void CFigurasSim::Liberar()
{
    m_Base.Destroy();
    for (int i = 0; i < 2; ++i) {
        m_aKits[i].Destroy();
        m_abKitLeido[i] = false;
    }
    m_Texturas.clear();
    m_nKitOficial = 0;
    m_nCaras = 0;
}

CGFX3DTexture* CFigurasSim::Textura(const char* ruta)
{
    if (!ruta || !*ruta)
        return nullptr;
    auto& t = m_Texturas[ruta];
    if (!t) {
        t = std::make_unique<CGFX3DTexture>();
        t->Create(ruta);
    }
    return t->IsEmpty() ? nullptr : t.get();
}

void CFigurasSim::Vestir(CFiguraSim& f, const SAspectoFigura& a)
{
    if (!f.m_Malla.Creada())
        return;
    const C3DPoint e = EscalaMallaFigura(a.escalas);
    f.m_Malla.Escala(e, C3DPoint(1.0f / e.x, 1.0f / e.y, 1.0f / e.z));
    if (a.piel)
        f.m_Malla.PonTexturaSubmodelo("Piel ", a.piel);
    f.m_Cara.Destroy();
    CGFXSurface cara;
    if (a.cara && ComponerCara(*a.cara, cara) && f.m_Cara.Create(cara))
        f.m_Malla.PonTexturaSubmodelo("Cabeza", &f.m_Cara);
    f.m_Dorsal.Destroy();
    CGFXSurface dorsal;
    if (!a.dorsal || !dorsal.Create(a.dorsal))
        return;
    EscribirDorsal(dorsal, a.nombre, a.numero);
    if (f.m_Dorsal.Create(dorsal))
        f.m_Malla.PonTexturaSubmodelo("Dorsal", &f.m_Dorsal);
}

CGFX3DTexture* CFigurasSim::Kit(int lado, const char* ruta)
{
    if (lado < 0 || lado > 1)
        return nullptr;
    if (!m_abKitLeido[lado]) {
        m_abKitLeido[lado] = true;
        m_aKits[lado].Create(ruta);
    }
    return m_aKits[lado].IsEmpty() ? nullptr : &m_aKits[lado];
}

void CFigurasSim::Preparar(CFiguraSim& f, CGFX3DTexture* kit, CAnimacionesSim* animaciones) const
{
    f.m_pKit = kit;
    f.m_bAnimada = false;
    if (!m_Base.Creada())
        return;
    f.m_Malla.Create(m_Base);
    const float s = kEscalaFigura;
    f.m_Malla.Escala(C3DPoint(s, s, s), C3DPoint(1.0f / s, 1.0f / s, 1.0f / s));
    if (kit)
        f.m_Malla.PonTexturaSubmodelo("Ropa", kit);
    f.m_Malla.ConfiguraSombra(0.001f, 0.5f);
    if (animaciones && animaciones->Esqueleto() && f.m_Humano.Iniciar(animaciones, kRegistroParadoFig)) {
        // The match moves the players: the figure only poses.
        f.m_Humano.m_bSinDesplazamiento = 1;
        f.m_bAnimada = true;
        f.m_nTickAnimado = 0;
        f.m_vAnterior = C3DPoint(1e9f, 0.0f, 0.0f);
    }
}

void CFigurasSim::Animar(CFiguraSim& f, float x, float y, float rumbo, uint32_t tick)
{
    CHumanoSim& h = f.m_Humano;
    const C3DPoint p(x, y, 0.0f);
    h.PonerPosicion(p);
    if (!f.m_bAnimada)
        return;
    const bool primera = f.m_vAnterior.x > 1e8f;
    const int ticks = primera ? 1 : static_cast<int>(std::min<uint32_t>(tick - f.m_nTickAnimado, 1000u));
    if (ticks <= 0 && !primera)
        return;
    const float v = primera ? 0.0f : p.DistanciaXY(f.m_vAnterior) / static_cast<float>(ticks);
    f.m_nTickAnimado = tick;
    f.m_vAnterior = p;
    h.m_fVelocidad = v;
    const int registro = v < kVelocidadParado ? kRegistroParadoFig
                         : v < kVelocidadTrote ? kRegistroTroteFig
                                               : kRegistroCarreraFig;
    h.PonerAnimacion(registro, true, true);
    for (int i = 0; i < std::min(ticks, kMaxPasosFrame); ++i)
        h.AvanzarAnimacion(true, false);
    h.PonerOrientacion(rumbo);
}

int CFigurasSim::BandoFigura(const CFiguraSim& f)
{
    return f.m_nAspecto < 0 ? 2 : f.m_nAspecto < 11 ? 0 : 1;
}

void CFigurasSim::Dibujar(CFiguraSim& f, float x, float y, float z, float rumbo, uint32_t tick, bool esqueleto)
{
    if (!f.m_Malla.Creada() || !gDeviceActual)
        return;
    Animar(f, x, y, rumbo, tick);
    f.m_Malla.Posicion(C3DPoint(x, y, z));
    // A mesh faces -y: its turn is the heading plus a quarter turn.
    f.m_Malla.Orientacion(0.0f, 0.0f, rumbo + static_cast<float>(M_PI) / 2.0f);
    if (esqueleto) {
        // The hidden drawing mode: the skeleton's wire lines instead of the body and its shadow.
        if (f.m_bAnimada)
            f.m_Humano.DibujarEsqueleto(CHumanoSim::ColorEsqueleto(BandoFigura(f)));
        return;
    }
    f.m_Malla.Deforma();
    gDeviceActual->DrawMalla(f.m_Malla);
    f.m_Malla.ModificaMallaSombra(LuzSombras(), gDeviceActual, 0.0f);
    gDeviceActual->DrawSombraMalla(f.m_Malla);
}
