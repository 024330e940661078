// The league progress chart (968): the team orders of the played matchdays, the four series with their
// drop-downs, and the lines drawn over the chart picture.
#include "screens/competitions/info/pantallaprogresoliga.h"

#include <algorithm>
#include <new>
#include <string>

#include "app/flujos.h"
#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/equipossinserie.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallaprogresoliga.h"

namespace {

const CPantallaProgresoLiga::CGeometria kGeometrias[] = {
    {"graficos\\progreso_en_liga\\pro_liga_graf18.bmp", 72, 163, 290, 410, 216, 109},
    {"graficos\\progreso_en_liga\\pro_liga_graf20.bmp", 45, 150, 320, 456, 203, 83},
    {"graficos\\progreso_en_liga\\pro_liga_graf22.bmp", 25, 130, 350, 506, 183, 62},
    {"graficos\\progreso_en_liga\\pro_liga_graf24.bmp", 2, 127, 385, 480, 179, 38},
};

}  // namespace

static const GFXW_MSGMAP_ENTRY kMapaProgresoLiga[] = {
    GFXW_CLICKS(1, CPantallaProgresoLiga::kSeries, CPantallaProgresoLiga::OnEquipo),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaProgresoLiga::gfxwMsgMap = {&CPantallaCompSelector::gfxwMsgMap, kMapaProgresoLiga};

const CPantallaProgresoLiga::CGeometria& CPantallaProgresoLiga::GeometriaPorEquipos(int equipos)
{
    switch (equipos) {
    case 18:
        return kGeometrias[0];
    case 20:
        return kGeometrias[1];
    case 22:
        return kGeometrias[2];
    default:
        return kGeometrias[3];
    }
}

int CPantallaProgresoLiga::Posicion(const std::vector<uint16_t>& orden, uint16_t equipo)
{
    const auto it = std::find(orden.begin(), orden.end(), equipo);
    return static_cast<int>(it - orden.begin());
}

int CPantallaProgresoLiga::Init(CRORIridow* padre, CEquipo* equipo, int valor)
{
    uint16_t idEquipo = 0;
    if (!EmpezarGrafico(padre, equipo, valor, kIdPantalla, "ayuda\\progreso_en_la_liga.htm",
                        tx_pantallaprogresoliga::TEXT_PROGRESOLIGAS, idEquipo))
        return 0;
    CCompeticion* c = Competicion();
    m_nJornadas = c->GetNumJornadas(m_nGrupo);
    m_nEquipos = c->GetNumEquiposGrupo(m_nGrupo);
    for (int i = 0; i < m_nJornadas && c->JornadaJugada(m_nGrupo, i); ++i) {
        CListaIdsEquipo orden;
        c->GetOrdenEnJornada(m_nGrupo, orden, i);
        m_aOrdenes.emplace_back(orden.begin(), orden.end());
    }
    CargarBarras();
    PonerSerie(0, idEquipo);
    for (int a = 1; a < kSeries; ++a)
        PonerSerie(a, 0);
    m_pGeometria = &GeometriaPorEquipos(m_nEquipos);
    m_Grafico.Create(m_pGeometria->imagen, 0, -1, GFXGetDepth());
    Invalidate(false);
    return 1;
}

void CPantallaProgresoLiga::PonerSerie(int a, uint16_t t)
{
    if (a < 0 || a >= kSeries)
        return;
    CSerie& s = m_aSeries[a];
    s.posiciones.clear();
    s.equipo = t;
    CCompeticion* c = Competicion();
    if (t && c) {
        for (const auto& orden : m_aOrdenes)
            s.posiciones.push_back(Posicion(orden, t));
        m_nJornadas = std::max(m_nJornadas, c->GetNumJornadas(m_nGrupo));
        m_nEquipos = std::max(m_nEquipos, c->GetNumEquiposGrupo(m_nGrupo));
    }
    CListaEquipos* equipos = EquiposJuego();
    CEquipo* e = t && equipos ? equipos->GetEquipo(t) : nullptr;
    PonerEscudo(a, e, CPunto(82 + 149 * a, 135), true);
    const int x = 130 + 149 * a;
    PonerDesplegable(a, CPunto(x, 76), CRectangulo(x, 93, x + 118, 106), m_BarraOff, m_BarraOn, m_BarraAlfa,
                     m_aSeries);
    PonerRotulo(a, e, CRectangulo(30 + 149 * a, 76, 30 + 149 * a + 97, 93));
    Invalidate(false);
}

std::vector<CPunto> CPantallaProgresoLiga::PuntosSerie(int a) const
{
    std::vector<CPunto> puntos;
    const CSerie& s = m_aSeries[a];
    if (!s.equipo || !m_pGeometria || m_nJornadas <= 0 || m_nEquipos <= 0)
        return puntos;
    const CGeometria& g = *m_pGeometria;
    const int paso = g.ancho / m_nJornadas;
    for (size_t j = 0; j < s.posiciones.size(); ++j)
        puntos.emplace_back(g.x0 + paso / 2 + static_cast<int>(j) * g.ancho / m_nJornadas,
                            g.y0 + (g.alto / m_nEquipos) / 2 + g.alto * s.posiciones[j] / m_nEquipos);
    return puntos;
}

int CPantallaProgresoLiga::PasoRotulos(int sitio, int ancho)
{
    for (int paso : {1, 2, 5, 10})
        if (paso * sitio >= ancho)
            return paso;
    return 10;
}

std::vector<CPantallaProgresoLiga::CRotuloEscala> CPantallaProgresoLiga::RotulosEscala(
    const CGFXFontInfo& fuente) const
{
    std::vector<CRotuloEscala> rotulos;
    if (!m_pGeometria || m_nJornadas <= 0 || m_nEquipos <= 0)
        return rotulos;
    const CGeometria& g = *m_pGeometria;
    // The places down the picture's margin left of the lines, each beside its row (every other one
    // where the rows are lower than the figures).
    const int altoFila = g.alto / m_nEquipos;
    const int pasoPuesto = altoFila >= fuente.TextSize("0").cy ? 1 : 2;
    for (int p = 0; p < m_nEquipos; p += pasoPuesto) {
        const int y = g.y0 + altoFila / 2 + g.alto * p / m_nEquipos;
        rotulos.push_back({CRectangulo(g.x + 3, y - 7, g.x0 - 4, y + 7), std::to_string(p + 1), GFX_TXT_DERECHA});
    }
    // The matchdays along the top margin, over the points of theirs: the first and then every one,
    // second, fifth or tenth, as many as their columns leave room for.
    const int columna = g.ancho / m_nJornadas;
    const int ancho = fuente.TextWidth(std::to_string(m_nJornadas).c_str()) + 4;
    const int paso = PasoRotulos(columna, ancho);
    for (int j = 1; j <= m_nJornadas; ++j) {
        if (j != 1 && j % paso != 0)
            continue;
        if (j != 1 && (j - 1) * columna < ancho)
            continue;  // too close to the first
        const int x = g.x0 + columna / 2 + (j - 1) * g.ancho / m_nJornadas;
        const int izquierda = x - ancho / 2;
        rotulos.push_back({CRectangulo(izquierda, g.y0 - 17, izquierda + ancho, g.y0 - 3), std::to_string(j), 0});
    }
    return rotulos;
}

void CPantallaProgresoLiga::PaintWindow(CGFXDrawContext& dc)
{
    CPantallaCompSelector::PaintWindow(dc);
    if (!m_pGeometria)
        return;
    if (!m_Grafico.IsEmpty())
        dc.DrawBitmap(m_Grafico, m_pGeometria->x, m_pGeometria->y);
    // The scales, so that a line reads as places over matchdays.
    dc.SetFont(kFuenteEscala);
    dc.SetColorFG(CColor(20, 30, 60));
    if (const CGFXFontInfo* fuente = dc.GetFont())
        for (const CRotuloEscala& r : RotulosEscala(*fuente))
            dc.Text(r.rc, r.texto.c_str(), GFX_TXT_LLENO | r.alineacion);
    // Before the first matchday the chart has no line to draw: it says so, and what it will show.
    if (m_aOrdenes.empty()) {
        const CGeometria& g = *m_pGeometria;
        dc.SetFont("helneb11");
        dc.SetColorFG(CColor(20, 30, 60));
        dc.Text(CRectangulo(g.x0, g.y0 + g.alto / 2 - 30, g.x0 + g.ancho, g.y0 + g.alto / 2 + 30),
                tx_pantallaprogresoliga::TEXT_SINJORNADAS, GFX_TXT_LLENO);
    }
    for (int a = kSeries - 1; a >= 0; --a) {
        const std::vector<CPunto> p = PuntosSerie(a);
        // After the first matchday a club's place is a point: a mark of 5 by 5 pixels, as the
        // seasons chart draws a club's only season, since a lone pixel is lost on the chart.
        if (p.size() == 1)
            PuntoSerie(dc, a, p[0]);
        for (size_t j = 0; j + 1 < p.size(); ++j)
            TrazoSerie(dc, a, p[j], p[j + 1]);
    }
    DibujarClaves(dc);
}
