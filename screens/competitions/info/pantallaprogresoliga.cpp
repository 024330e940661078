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
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/info/equipossinserie.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallaprogresoliga.h"

namespace {

constexpr uint32_t kColoresSerie[CPantallaProgresoLiga::kSeries] = {0x000000, 0x00FFFF, 0xFF0000, 0xFFFFFF};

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

CKlbGFXDialog* CrearPantallaProgresoLiga()
{
    return NuevoObjeto<CPantallaProgresoLiga>();
}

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

CPantallaProgresoLiga::~CPantallaProgresoLiga()
{
    for (int a = 0; a < kSeries; ++a) {
        m_aDesplegables[a].Close();
        m_aRotulos[a].Close();
        m_aEscudos[a].Close();
    }
}

CCompeticion* CPantallaProgresoLiga::Competicion() const
{
    return CompeticionListada(m_nCompeticion);
}

int CPantallaProgresoLiga::Init(CRORIridow* padre, CEquipo* equipo, int valor)
{
    uint16_t idEquipo = equipo ? static_cast<uint16_t>(equipo->m_nId) : 0;
    CEquipo* registro = nullptr;
    if (!CrearPantallaCompOSinEquipo(padre, equipo, kIdPantalla, "ayuda\\progreso_en_la_liga.htm",
                                     tx_pantallaprogresoliga::TEXT_PROGRESOLIGAS, registro))
        return 0;
    SetData(static_cast<uintptr_t>(static_cast<uint32_t>(valor)));
    CompeticionDeValor(valor, idEquipo, m_nCompeticion, m_nGrupo);
    CCompeticion* c = Competicion();
    if (!c || m_nGrupo < 0 || m_nGrupo >= c->GetNumGrupos())
        return 0;
    if (idEquipo && !c->EsEquipoDeGrupo(m_nGrupo, idEquipo))
        idEquipo = 0;
    m_nJornadas = c->GetNumJornadas(m_nGrupo);
    m_nEquipos = c->GetNumEquiposGrupo(m_nGrupo);
    for (int i = 0; i < m_nJornadas && c->JornadaJugada(m_nGrupo, i); ++i) {
        CListaIdsEquipo orden;
        c->GetOrdenEnJornada(m_nGrupo, orden, i);
        m_aOrdenes.emplace_back(orden.begin(), orden.end());
    }
    m_BarraOff.Create("Graficos\\botones\\Barras\\bar00_Off.bmp", 0, -1, GFXGetDepth());
    m_BarraOn.Create("Graficos\\botones\\Barras\\bar00_On.bmp", 0, -1, GFXGetDepth());
    m_BarraAlfa.CreateAlpha("Graficos\\botones\\Barras\\bar00_alpha.bmp");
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
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CEquipo* e = t && equipos ? equipos->GetEquipo(t) : nullptr;

    m_aEscudos[a].Close();
    if (CGFXSurface* escudo = e ? e->GetEscudoMini() : nullptr; escudo && !escudo->IsEmpty()) {
        const int cx = 82 + 149 * a, cy = 135;
        const int w = escudo->Width(), h = escudo->Height();
        if (m_aEscudos[a].Create(this, CRectangulo(cx - w / 2, cy - h / 2, cx - w / 2 + w, cy - h / 2 + h), "", 2048, 0))
            m_aEscudos[a].SetImage(escudo, 0);
    }

    // The drop-down offers the part's teams that no series shows.
    CBotonKlb& d = m_aDesplegables[a];
    d.Close();
    d.BorrarOpciones();
    const CTamano tam = m_BarraOff.IsEmpty() ? CTamano(118, 17) : m_BarraOff.Size();
    const int x = 130 + 149 * a;
    if (d.CrearConArea(this, CRectangulo(CPunto(x, 76), tam), "", CRectangulo(x, 93, x + 118, 106))) {
        d.SetId(static_cast<uint32_t>(a + 1));
        PonerImagenesBoton(d, m_BarraOff, SiHay(m_BarraAlfa), m_BarraOn, SiHay(m_BarraAlfa));
        OfrecerEquiposSinSerie(d, a + 1, c, m_nGrupo, m_aSeries, equipos);
    }

    CGFXStaticControl& r = m_aRotulos[a];
    r.Close();
    if (r.Create(this, CRectangulo(30 + 149 * a, 76, 30 + 149 * a + 97, 93), e ? e->GetNombreCorto() : tx_MIXED::TX_COMPARA,
                 0x810, 0, CColor(0x7BBEFF)))
        r.SetFont("helneb9", false);
    Invalidate(false);
}

void CPantallaProgresoLiga::OnEquipo(CRORIridow* control)
{
    const int a = std::clamp(static_cast<int>(control->GetId()) - 1, 0, kSeries - 1);
    const auto t = static_cast<uint16_t>(control->GetData());
    if (m_aSeries[a].equipo == t)
        return;
    PonerSerie(a, t);
    for (int b = 0; b < kSeries; ++b)
        if (b != a)
            PonerSerie(b, m_aSeries[b].equipo);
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

void CPantallaProgresoLiga::PaintWindow(CGFXDrawContext& dc)
{
    CPantallaCompSelector::PaintWindow(dc);
    if (!m_pGeometria)
        return;
    if (!m_Grafico.IsEmpty())
        dc.DrawBitmap(m_Grafico, m_pGeometria->x, m_pGeometria->y);
    for (int a = kSeries - 1; a >= 0; --a) {
        const std::vector<CPunto> p = PuntosSerie(a);
        const CColor color(kColoresSerie[a]);
        if (p.size() == 1)
            dc.Line(p[0].x, p[0].y, p[0].x, p[0].y, color);
        for (size_t j = 0; j + 1 < p.size(); ++j)
            dc.Line(p[j].x, p[j].y, p[j + 1].x, p[j + 1].y, color);
    }
}
