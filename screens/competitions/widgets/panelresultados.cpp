// The matchday results panel and its rows.
#include "screens/competitions/widgets/panelresultados.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_gfxcompeticionutil.h"

namespace {

// Builds a matchday's list as a title bar with a row control per match, and draws each row from
// the match record itself. Crear makes the window, the two parallel arrays (match pointers and
// rows) and the row pictures, then hands over to PonerPartidos, which can be called again to
// change the matches or the showing of scores. A row stores no match: when painting it finds its
// own index in the panel and asks the panel for the record, the colours and whether scores may
// show. The arrays must therefore keep the same length and order.
constexpr const char* kPanelResultadosCarpeta = "Graficos\\comps\\resultados primera division\\";

void PanelResultadosRuta(char* ruta, size_t tam, const char* fichero)
{
    std::snprintf(ruta, tam, "%s%s", kPanelResultadosCarpeta, fichero);
}

}  // namespace

// ---- the panel ------------------------------------------------------------------

CPanelResultadosJornada::~CPanelResultadosJornada()
{
    // The destructor body runs before the members and the base are destroyed, so the rows go while
    // the panel they point to is still whole.
    LiberarListas();
}

void CPanelResultadosJornada::LiberarListas()
{
    // Only the array of pointers is deleted, not the matches. Both members are set to null so that
    // a second call does nothing and the accessors answer null.
    delete[] m_ppPartidos;
    m_ppPartidos = nullptr;
    delete[] m_pFilas;
    m_pFilas = nullptr;
}

bool CPanelResultadosJornada::Crear(CRORIridow* padre, uint16_t equipo, const uint32_t colores[kColores],
                                    CPartido* const* partidos, uint16_t numPartidos)
{
    // The height is 26 + 33 per match, more than the rows take: with 10 matches it is 356, and the
    // last row ends at 331.
    if (!Create(padre, CRectangulo(44, 159, 434, 185 + 33 * numPartidos), "", 0x800, 0))
        return false;
    LiberarListas();
    // The size is taken from the member because the parameter is really a pointer. The caller must
    // supply all 13 colours.
    std::memcpy(m_anColores, colores, sizeof(m_anColores));
    m_nPartidos = numPartidos;
    if (m_nPartidos) {
        // The trailing parentheses set every entry to null, so Partido answers null until
        // PonerPartidos fills the array.
        m_ppPartidos = new (std::nothrow) CPartido*[m_nPartidos]();
        if (!m_ppPartidos)
            CGFXException::SinMemoria();
    }

    char ruta[256];
    PanelResultadosRuta(ruta, sizeof(ruta), "barra_arriba07.bmp");
    m_tituloImagen.Create(ruta, 0, -1, GFXGetDepth());
    PanelResultadosRuta(ruta, sizeof(ruta), "barra_arriba07_alpha.bmp");
    m_tituloMascara.CreateAlpha(ruta);
    // The bar takes its size from the picture, which therefore has to be loaded first.
    m_titulo.Create(this, CRectangulo(0, 0, m_tituloImagen.Width(), m_tituloImagen.Height()), "", 0x800, 0);
    const CColor colorTitulo(166, 202, 240);
    m_textoIzquierdo.Create(&m_titulo, CRectangulo(5, 2, 205, 18), tx_gfxcompeticionutil::TEXTO_PARTIDOS_JORNADA,
                            0x820, 0, colorTitulo);
    m_textoIzquierdo.SetFont("helcb11");
    m_textoDerecho.Create(&m_titulo, CRectangulo(325, 2, 402, 18), tx_gfxcompeticionutil::TEXTO_RESULT_ABRE, 0x820,
                          0, colorTitulo);
    m_textoDerecho.SetFont("helcb11");
    m_titulo.SetImage(&m_tituloImagen, SiHay(m_tituloMascara), 0, 0, 50, 0);

    // With no matches both arrays stay null: only the title bar is made and PonerPartidos stops
    // early.
    if (m_nPartidos) {
        m_pFilas = new (std::nothrow) CFilaResultado[m_nPartidos];
        if (!m_pFilas)
            CGFXException::SinMemoria();
    }
    for (int i = 0; i < m_nPartidos; ++i) {
        // The first row is tested before the last, so a lone match gets the first row's picture.
        // Three matches give kinds 0, 1 and 2.
        const int tipo = i == 0 ? 0 : (i == m_nPartidos - 1 ? 2 : 1);
        // Rows are 33 high but placed 31 apart, so neighbours share two pixels: row 0 spans 19 to
        // 52 and row 1 starts at 50.
        m_pFilas[i].Crear(this, CRectangulo(0, 19 + 31 * i, 389, 52 + 31 * i), tipo);
    }
    // Passing the flag already held keeps the choice about scores when the panel is built again;
    // on a new panel it is 0, scores hidden.
    PonerPartidos(partidos, m_bMostrarResultado);
    m_nEquipo = equipo;
    return true;
}

void CPanelResultadosJornada::PonerPartidos(CPartido* const* partidos, bool mostrarResultado)
{
    m_bMostrarResultado = mostrarResultado ? 1 : 0;
    if (!m_pFilas || !m_ppPartidos)
        return;
    for (int i = 0; i < m_nPartidos; ++i) {
        CPartido* p = partidos ? partidos[i] : nullptr;
        // The pointer is kept, not a copy, so the record must live as long as the row may be
        // painted. The array passed in needs an entry for each row; a null array empties them all.
        m_ppPartidos[i] = p;
        CEquipo* local = p ? ClubPorId(p->m_nLocal) : nullptr;
        CEquipo* visitante = p ? ClubPorId(p->m_nVisitante) : nullptr;
        m_pFilas[i].PonerEscudos(local ? local->GetEscudoRidi() : nullptr,
                                 visitante ? visitante->GetEscudoRidi() : nullptr);
        m_pFilas[i].Invalidate(false);
    }
}

// ---- the rows --------------------------------------------------------------------

bool CFilaResultado::Crear(CPanelResultadosJornada* panel, const CRectangulo& rc, int tipo)
{
    if (!Create(panel, rc, "", 0x800, 0))
        return false;
    // Until this is set the row paints only its base control and Indice answers 0.
    m_pPanel = panel;
    const char* fondo = tipo == 0 ? "linea5_up_off.bmp" : tipo == 1 ? "linea5_center_off.bmp" : "linea5_down_off.bmp";
    const char* mascara =
        tipo == 0 ? "linea5_up_alpha.bmp" : tipo == 1 ? "linea5_center_alpha.bmp" : "linea5_down_alpha.bmp";
    char ruta[256];
    PanelResultadosRuta(ruta, sizeof(ruta), fondo);
    m_fondo.Create(ruta, 0, -1, GFXGetDepth());
    PanelResultadosRuta(ruta, sizeof(ruta), mascara);
    m_fondoMascara.CreateAlpha(ruta);
    SetImage(&m_fondo, SiHay(m_fondoMascara), 0, 0, 50, 0);
    return true;
}

bool CFilaResultado::PonerEscudos(CGFXSurface* local, CGFXSurface* visitante)
{
    m_pEscudoLocal = local;
    m_pEscudoVisitante = visitante;
    CGFXSurface* escudos[2] = {local, visitante};
    CGFXSurface* sombras[2] = {&m_sombraLocal, &m_sombraVisitante};
    for (int i = 0; i < 2; ++i) {
        // The old shadow goes first, so a row whose new club has no badge does not keep the
        // previous one. An empty shadow also stops PaintWindow from drawing the badge.
        sombras[i]->Destroy();
        if (!escudos[i] || escudos[i]->IsEmpty())
            continue;
        CGFXSurface mascara;
        if (mascara.CreateMask(*escudos[i], 256)) {
            mascara.DoAntiAliasBMP(256);
            sombras[i]->CreateShadow(mascara, 32, 128, 256);
        }
    }
    return true;
}

int CFilaResultado::Indice() const
{
    if (!m_pPanel)
        return 0;
    const int n = m_pPanel->m_nPartidos;
    // The row is found by its address within the panel's array. If it is not there, the count
    // returned is out of range for Partido, which answers null, and PaintWindow stops.
    for (int i = 0; i < n; ++i)
        if (m_pPanel->m_pFilas && &m_pPanel->m_pFilas[i] == this)
            return i;
    return n;
}

void CFilaResultado::GFXEvMouseIn(const CPunto& pt, uint32_t teclas)
{
    // Rows overlap by two pixels, so the one under the mouse is raised to show its whole edge.
    MoveToTop(true);
    CGFXControl::GFXEvMouseIn(pt, teclas);
}

void CFilaResultado::PaintWindow(CGFXDrawContext& dc)
{
    CGFXControl::PaintWindow(dc);
    if (!m_pPanel)
        return;
    const int i = Indice();
    const CPartido* p = m_pPanel->Partido(i);
    if (!p)
        return;
    CEquipo* local = ClubPorId(p->m_nLocal);
    CEquipo* visitante = ClubPorId(p->m_nVisitante);

    const uint16_t club = m_pPanel->m_nEquipo;
    CColor colorResultado, colorLocal, colorVisitante;
    // Club 0 means no club to highlight; without that test it would match a record whose team id
    // is 0. Colour 8 goes to the panel's club and 9 to its opponent, whichever side each is on.
    if (club != 0 && (club == p->m_nLocal || club == p->m_nVisitante)) {
        colorResultado = m_pPanel->Color(7);
        colorLocal = m_pPanel->Color(club == p->m_nLocal ? 8 : 9);
        colorVisitante = m_pPanel->Color(club == p->m_nLocal ? 9 : 8);
    } else {
        // Other rows alternate by index: row 0 takes colour 3 for the score and 5 for the names,
        // row 1 takes 4 and 6.
        colorResultado = m_pPanel->Color(i % 2 == 0 ? 3 : 4);
        colorLocal = colorVisitante = m_pPanel->Color(i % 2 == 0 ? 5 : 6);
    }
    const bool juegaClub = club != 0 && (club == p->m_nLocal || club == p->m_nVisitante);

    SetStyle(GetStyle() & ~8u);
    dc.SetFont("helneb9");
    // The panel's colours are the competition's; on a row picture too close to them the names go
    // black or white.
    if (local) {
        dc.SetColorFG(dc.ColorLegible(CRectangulo(29, 1, 168, 27), colorLocal));
        dc.SetTextFlags(GFX_TXT_IZQUIERDA);
        dc.Text(CRectangulo(29, 1, 168, 27), local->GetNombreCorto());
    }
    if (visitante) {
        dc.SetColorFG(dc.ColorLegible(CRectangulo(156, 1, 290, 27), colorVisitante));
        dc.SetTextFlags(GFX_TXT_DERECHA);
        dc.Text(CRectangulo(156, 1, 290, 27), visitante->GetNombreCorto());
    }
    // The flags set for the names stay on the context, so both alignments are removed before the
    // scores are written.
    dc.SetTextFlags(static_cast<int>(GetStyle()) & ~(GFX_TXT_IZQUIERDA | GFX_TXT_DERECHA));

    // The played flag is read from the record at each painting, so a match played since then shows
    // its score at the next repaint. Otherwise both figures are written as empty text.
    const bool mostrar = p->m_bJugado && m_pPanel->MostrarResultado();
    char goles[8];
    std::snprintf(goles, sizeof(goles), "%u", mostrar ? static_cast<unsigned>(p->m_nGolesLocal) : 0u);
    dc.SetColorFG(dc.ColorLegible(CRectangulo(336, 1, 352, 29), juegaClub ? colorLocal : colorResultado));
    dc.Text(CRectangulo(336, 1, 352, 29), mostrar ? goles : "");
    std::snprintf(goles, sizeof(goles), "%u", mostrar ? static_cast<unsigned>(p->m_nGolesVisitante) : 0u);
    dc.SetColorFG(dc.ColorLegible(CRectangulo(356, 1, 372, 29), juegaClub ? colorVisitante : colorResultado));
    dc.Text(CRectangulo(356, 1, 372, 29), mostrar ? goles : "");

    // The badge was stored by PonerPartidos while the club is looked up anew at each painting, so
    // both are tested, along with the shadow that DrawMix takes.
    if (local && m_pEscudoLocal && !m_pEscudoLocal->IsEmpty() && !m_sombraLocal.IsEmpty())
        dc.DrawMix(*m_pEscudoLocal, m_sombraLocal, 5, 4);
    if (visitante && m_pEscudoVisitante && !m_pEscudoVisitante->IsEmpty() && !m_sombraVisitante.IsEmpty())
        dc.DrawMix(*m_pEscudoVisitante, m_sombraVisitante, 293, 4);
}
