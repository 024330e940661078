// The draw screen: its layouts by the kind and size of the draw, the reveal the reels hand on, the
// finish, scrolling and group pages, and the presentation the competitions call.
#include "screens/competitions/info/pantallasorteo.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "app/flujos.h"
#include "app/ventanaprincipal.h"
#include "competitions/competicion.h"
#include "competitions/enlacepantallascomp.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallasorteo.h"

namespace {

// A drawn team that makes the draw worth showing: a human-managed club, or any team in an online game.
// `club` takes the human club's id (0 online).
void MirarEquipoSorteo(uint16_t id, bool& humano, uint32_t& club)
{
    // An online game counts every draw as worth showing, and club 0 leaves no own tie to look for
    // when the draw ends.
    if (CContextoJuego::m_bPartidaOnline) {
        humano = true;
        club = 0;
        return;
    }
    CListaEquipos* l = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = id && l ? l->GetEquipo(id) : nullptr;
    // A team that fails this test leaves both outputs as they were, so the caller can pass one
    // team after another and keep what an earlier one set. With two human clubs in one draw, the
    // later one stays in `club`.
    if (e && e->EsHumano()) {
        humano = true;
        club = id;
    }
}

}  // namespace

// Control ids tie the widgets to their handlers: panels take kIdPrimerPanel plus their index and
// group rows kIdPrimeraFila plus 0 to 15, so one entry with an id range serves a whole set. The
// null entry closes the table.
static const GFXW_MSGMAP_ENTRY kMapaPantallaSorteo[] = {
    GFXW_CLICK(CPantallaSorteo::kIdTerminar, CPantallaSorteo::Terminar),
    GFXW_CLICK(CPantallaSorteo::kIdMasGrupos, CPantallaSorteo::CambiarPaginaGrupos),
    GFXW_CLICK(kResultadoContinuar, CPantallaSorteo::Continuar),
    GFXW_SCROLL(CPantallaSorteo::kIdScroll, CPantallaSorteo::OnScroll),
    {GFX_EV_RATON_DENTRO, CPantallaSorteo::kIdPrimerPanel, CPantallaSorteo::kIdPrimerPanel + 7,
     GFXW_HANDLER(CPantallaSorteo::SobreEmparejamiento)},
    {GFX_EV_RATON_DENTRO, CPantallaSorteo::kIdPrimeraFila, CPantallaSorteo::kIdPrimeraFila + 32,
     GFXW_HANDLER(CPantallaSorteo::SobreEquipo)},
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaSorteo::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaPantallaSorteo};

// Closes the control before creating it, so it can be called again on the same button. The size
// comes from the "off" image, or is 100 by 24 when that image has no width; each mask is passed on
// if it loaded and is null otherwise.
void CPantallaSorteo::CrearBoton(CGFXButtonControl& b, CPunto pt, uint32_t id, const char* texto)
{
    b.Close();
    const CTamano tam = m_BotOff.Width() > 0 ? m_BotOff.Size() : CTamano(100, 24);
    b.Create(this, CRectangulo(pt, tam), texto, 0x800, id, CColor(255, 255, 255));
    if (m_BotOff.Width() > 0)
        b.SetImage(&m_BotOff, m_BotOffAlfa.Width() > 0 ? &m_BotOffAlfa : nullptr, 0, 0, 50, 0);
    if (m_BotOn.Width() > 0)
        b.SetImage(&m_BotOn, m_BotOnAlfa.Width() > 0 ? &m_BotOnAlfa : nullptr, 1, 0, 50, 0);
    b.SetFont("helcb11", false);
}

// Builds the whole screen and returns 1, or returns 0 when there is nothing to show: no teams or
// pairs, no human club drawn outside an online game, or the showing of matches switched off. These
// tests come before the dialog is created, so such a 0 leaves no window behind. A non-null
// `equipos` selects a group draw; otherwise `partidos` must hold numEquipos / 2 matches.
int CPantallaSorteo::Crear(CRORIridow* padre, int32_t, int numEquipos, const CPartido* partidos,
                           const uint16_t* equipos, bool soloIda)
{
    m_pPadre = padre;
    m_bSoloIda = soloIda;
    m_bTerminado = false;
    m_nMostrados = 0;
    m_aPartidos.clear();
    m_aEquipos.clear();
    bool humano = false;
    uint32_t club = 0;
    if (equipos) {
        m_bGrupos = true;
        // Four boxes of four rows on two pages hold 32 teams at most.
        m_nEquipos = std::clamp(numEquipos, 0, kMaxEquiposGrupos);
        m_nGrupos = m_nEquipos / 4;
        if (m_nEquipos == 0)
            return 0;
        m_aEquipos.assign(equipos, equipos + m_nEquipos);
        for (uint16_t id : m_aEquipos)
            MirarEquipoSorteo(id, humano, club);
    } else {
        m_bGrupos = false;
        m_nEquipos = std::max(numEquipos, 0);
        // The count is of teams, two to a match: 32 teams make 16 pairs, and an odd team out is
        // dropped.
        m_nPartidos = m_nEquipos / 2;
        if (m_nPartidos == 0 || !partidos)
            return 0;
        m_aPartidos.assign(partidos, partidos + m_nPartidos);
        for (const CPartido& p : m_aPartidos) {
            MirarEquipoSorteo(p.m_nLocal, humano, club);
            MirarEquipoSorteo(p.m_nVisitante, humano, club);
        }
    }
    // Tested after the loops, because any one team in the draw is enough to make it worth showing.
    if (!humano || !CContextoJuego::m_bMostrarPartidos)
        return 0;
    m_nClub = club;

    if (m_bGrupos) {
        // 16 teams make 4 groups and fit on one page; 32 make 8 and need the second page and its
        // button.
        m_nDiseno = m_nGrupos == 4 ? kCuatroGrupos : kOchoGrupos;
    } else {
        m_nDiseno = m_nPartidos == 2 ? kDosParejas : (m_nPartidos == 4 ? kCuatroParejas : kParejas);
    }
    // Pairs visible at once. The scroll bar's page size and Desplazar's loop both rest on it, so
    // it must match the number of panels created below.
    m_nPanelesPagina = m_nDiseno == kDosParejas ? 2 : (m_nDiseno == kCuatroParejas ? 4 : 8);

    if (!CrearDialogo(padre, kIdPantalla, nullptr))
        return 0;
    const int profundidad = GFXGetDepth();
    switch (m_nDiseno) {
    case kCuatroGrupos:
    case kOchoGrupos:
        m_pszFondo = "Graficos\\comps\\sorteo\\sorteogrupos_fondo.jpg";
        break;
    case kParejas:
        m_pszFondo = "Graficos\\comps\\sorteo\\sorteo16_fondo.jpg";
        break;
    case kCuatroParejas:
        m_pszFondo = "Graficos\\comps\\sorteo\\sorteo4_fondo.jpg";
        break;
    default:
        m_pszFondo = "Graficos\\comps\\sorteo\\sorteo2_fondo.jpg";
        break;
    }
    Fondo().Create(m_pszFondo, 0, -1, profundidad);

    m_Imagen.Create(this, CRectangulo(4, 56, 338, 229), "", 2048, 0);
    if (CCompeticion* c = CContextoJuego::m_pCompeticionActual) {
        const char* ruta = c->GetImagenSorteo(0);
        // A competition without a picture of its own, null or empty path, leaves the image control
        // blank.
        if (ruta && ruta[0])
            m_Imagen.SetImage(ruta, 0);
    }
    m_Titulo.Create(this, CRectangulo(111, 182, 346, 204), "", 0x820, 0, CColor(255, 255, 255));
    m_Titulo.SetFont("helneb14", false);
    m_Subtitulo.Create(this, CRectangulo(140, 198, 360, 218), "", 0x820, 0, CColor(255, 255, 255));
    m_Subtitulo.SetFont("helneb11", false);

    m_FechaTitulo.Crear(this, club);

    CargarImagenesBoton("Graficos\\botones\\general\\bot", m_BotOn, m_BotOff, m_BotOnAlfa, m_BotOffAlfa);
    CrearBoton(m_BotonTerminar, CPunto(492, 517), kIdTerminar, tx_MIXED::TX_TERMINAR);

    m_nMostrados = 0;
    switch (m_nDiseno) {
    case kCuatroGrupos:
    case kOchoGrupos:
        CrearGrupos();
        if (m_nDiseno == kOchoGrupos) {
            // The finish button moves from its usual place to make room for the page button beside
            // it, which stays disabled until the last team is placed or the draw is finished
            // early.
            m_BotonTerminar.Move(CRectangulo(CPunto(469, 494), m_BotonTerminar.GetRect().Size()));
            CrearBoton(m_BotonMasGrupos, CPunto(379, 494), kIdMasGrupos, tx_pantallasorteo::TEXTO_MASGRUPOS);
            m_BotonMasGrupos.Enable(false);
        }
        break;
    case kParejas:
        for (int i = 0; i < 8; ++i)
            m_aPaneles[i].Crear(this, CRectangulo(339, 114 + 49 * i, 629, 160 + 49 * i), kIdPrimerPanel + i);
        break;
    case kCuatroParejas:
        for (int i = 0; i < 4; ++i)
            m_aPaneles[i].Crear(this, CRectangulo(339, 134 + 98 * i, 629, 180 + 98 * i), kIdPrimerPanel + i);
        break;
    default:
        for (int i = 0; i < 2; ++i)
            m_aPanelesGrandes[i].Crear(this, CRectangulo(339, 161 + 168 * i, 629, 261 + 168 * i),
                                       kIdPrimerPanel + i);
        break;
    }
    // More than 16 teams means more than the 8 pairs the panels can hold. Smaller draws never
    // create the bar, which is why the other methods ask IsCreated before using it.
    if (!m_bGrupos && m_nEquipos > 16) {
        m_Scroll.Crear(this, CRectangulo(634, 220, 650, 420), kIdScroll);
        // The range starts at the pairs revealed so far, none yet, and grows with each reveal, so
        // the bar cannot run ahead of the draw.
        m_Scroll.SetRangeStep(m_nMostrados, m_nPanelesPagina, 1, std::max(m_nPanelesPagina - 1, 1), true);
        m_Scroll.SetPos(0);
    }

    SetFont("helneb14", false);
    const char* cabecera = nullptr;
    if (!m_bGrupos) {
        m_Rodillo.PonerDueno(this);
        m_Rodillo.Crear(this, CRectangulo(3, 234, 329, 374));
        m_Rodillo.PonerPartidos(m_aPartidos.data(), m_nPartidos, 0);
        CrearPanelSorteo(m_PanelPareja, this, CRectangulo(3, 377, 358, 539));
        // The panel follows the reel's centre from the first frame, not from the first move.
        m_PanelPareja.Mostrar(m_Rodillo.FilaIzquierda(CRodilloSorteo::kCentro).GetEntrada().m_nEquipo,
                              m_Rodillo.FilaDerecha(CRodilloSorteo::kCentro).GetEntrada().m_nEquipo, m_bSoloIda);
        cabecera = tx_pantallasorteo::TEXT_PAREJA;
    } else {
        m_RodilloGrupos.PonerDueno(this);
        m_RodilloGrupos.Crear(this, CRectangulo(3, 234, 329, 374));
        m_RodilloGrupos.PonerEquipos(m_aEquipos.data(), m_nEquipos, 0);
        cabecera = tx_pantallasorteo::TEXT_GRUPOS;
        CrearPanelSorteo(m_PanelEquipo, this, CRectangulo(42, 420, 285, 496));
        m_PanelEquipo.Mostrar(m_RodilloGrupos.FilaDerecha(CRodilloSorteo::kCentro).GetEntrada().m_nEquipo);
    }
    // The heading is painted onto the background image itself, so the image must reach the far
    // corner of its rectangle, 594 by 53. A smaller or unloaded background gets no heading.
    if (Fondo().Width() >= 382 + 212 && Fondo().Height() >= 33 + 20)
        Fondo().Text("helneb14", CRectangulo(382, 33, 594, 53), cabecera, CColor(255, 255, 255), GFX_TXT_IZQUIERDA);
    Invalidate();
    return 1;
}

void CPantallaSorteo::PonerTitulos(const char* titulo, const char* subtitulo)
{
    // Both texts come from the competitions' 256-byte buffers: never read past them.
    auto acotado = [](const char* t) { return t ? std::string(t, strnlen(t, 256)) : std::string(); };
    // A null title becomes an empty string, so either argument may be missing.
    m_Titulo.SetText(acotado(titulo).c_str(), true);
    m_Subtitulo.SetText(acotado(subtitulo).c_str(), true);
    // The head names the round the day plays; a round drawn before its match day (the UEFA cup's
    // rounds paired by place) leaves that line empty, and the round drawn takes it.
    CVentanaTexto& cabecera = m_FechaTitulo.m_TituloCompeticion;
    if (cabecera.IsCreated() && !*cabecera.GetTexto2() && subtitulo && *subtitulo) {
        // Held as a string of its own, so the first line survives while PonerTextos rewrites the
        // control it was read from.
        const std::string primera = cabecera.GetTexto1();
        cabecera.PonerTextos(primera.c_str(), acotado(subtitulo).c_str());
    }
}

// Index of the last panel, not a count: 3 for four pairs, 1 for two, 7 for any other number.
// Callers that walk the pairs must still stop at m_nPartidos - 1.
int CPantallaSorteo::UltimoPanel() const
{
    return m_nPartidos == 4 ? 3 : (m_nPartidos == 2 ? 1 : 7);
}

// Hands out the large or the small panel according to the layout, and null for an index outside
// that array.
CPanelEmparejamiento* CPantallaSorteo::PanelPar(int i)
{
    if (m_nDiseno == kDosParejas)
        return i >= 0 && i < 2 ? &m_aPanelesGrandes[i] : nullptr;
    return i >= 0 && i < 8 ? &m_aPaneles[i] : nullptr;
}

// Shows the next pair in the first free small panel. Pairs must arrive in the order of
// m_aPartidos, because once the panels are full the earlier ones are read back from that list by
// position.
void CPantallaSorteo::AnadirEmparejamiento(uint16_t local, uint16_t visitante)
{
    const int ultimo = UltimoPanel();
    if (m_nMostrados > ultimo) {
        // Every panel is in use: the view moves on by one pair.
        for (int i = 0; i < ultimo; ++i) {
            // With 16 pairs, the ninth arrives with m_nMostrados at 8 and ultimo at 7: panels 0 to
            // 6 take pairs 1 to 7, and the new pair goes into panel 7 below.
            const CPartido& p = m_aPartidos[static_cast<size_t>(m_nMostrados - ultimo + i)];
            m_aPaneles[i].Mostrar(p.m_nLocal, p.m_nVisitante);
        }
    }
    m_aPaneles[std::min(m_nMostrados, ultimo)].Mostrar(local, visitante);
    ++m_nMostrados;
    if (m_Scroll.IsCreated()) {
        m_Scroll.SetRangeStep(m_nMostrados, m_nPanelesPagina, 1, std::max(m_nPanelesPagina - 1, 1), true);
        // Keeps the bar in step with the panels: after the ninth pair the position is 9 - 8 = 1,
        // the pair now in the top panel.
        m_Scroll.SetPos(std::max(m_nMostrados - m_nPanelesPagina, 0));
        m_Scroll.Invalidate();
    }
    if (m_nMostrados >= m_nPartidos)
        m_BotonTerminar.Enable(false);
}

// Counterpart of AnadirEmparejamiento for the two-pair layout. It has two panels and no scrolling,
// so a call after the second pair changes nothing.
void CPantallaSorteo::AnadirEmparejamientoGrande(uint16_t local, uint16_t visitante)
{
    if (m_nMostrados < 2)
        m_aPanelesGrandes[m_nMostrados].Mostrar(local, visitante);
    if (m_nMostrados < 2)
        ++m_nMostrados;
    if (m_nMostrados == m_nPartidos)
        m_BotonTerminar.Enable(false);
}

// Maps a box and a row to the row control. Boxes 0 and 1 share the left array and 2 and 3 the
// right one, four rows each: box 3, row 2 is m_aFilasDer[3 * 0 + 2 + 4], that is index 6.
CFilaGrupoSorteo& CPantallaSorteo::FilaDeCaja(int caja, int fila)
{
    const int r = fila + 4 * (caja % 2);
    if (caja < 2)
        return m_aFilasIzq[r];
    return m_aFilasDer[r];
}

// Creates the four boxes and the empty rows of one page, with first-page titles. The rows are
// children of the boxes, so to start a page afresh the callers close the boxes first and then come
// here.
void CPantallaSorteo::CrearGrupos()
{
    static const CPunto kCajas[] = {CPunto(347, 122), CPunto(347, 316), CPunto(484, 122), CPunto(484, 316)};
    for (int b = 0; b < 4; ++b)
        m_aCajas[b].Crear(this, kCajas[b]);
    // Teams on one page: all of them with four groups, half of them with eight.
    const int n = m_nDiseno == kCuatroGrupos ? m_nEquipos : m_nEquipos / 2;
    for (int k = 0; k < n && k < 16; ++k) {
        // Team 9 gives box 2, row 1: its rectangle runs from 52 to 86 inside the box and its id is
        // kIdPrimeraFila + 9.
        const int r = k % 4;
        const int b = k / 4;
        const int derecha = b >= 2 ? 170 : 140;
        FilaDeCaja(b, r).Crear(&m_aCajas[b], CRectangulo(0, 20 + 32 * r, derecha, 54 + 32 * r),
                               kIdPrimeraFila + static_cast<uint32_t>(k));
        m_aCajas[b].PonerTitulo(b, b >= 2);
    }
}

// Puts team k of the full list in its row, whichever page it belongs to. Both pages share the same
// 16 rows, so team 21 becomes 5 and lands in box 1, row 1, where team 5 sits on the first page. An
// index outside the list is ignored.
void CPantallaSorteo::ColocarEquipo(int k)
{
    if (k < 0 || k >= static_cast<int>(m_aEquipos.size()))
        return;
    const int q = k < 16 ? k : k - 16;
    FilaDeCaja(q / 4, k % 4).Mostrar(m_aEquipos[static_cast<size_t>(k)]);
}

void CPantallaSorteo::TitularCajas(bool segundaPagina)
{
    for (int b = 0; b < 4; ++b)
        if (m_aCajas[b].IsCreated())
            m_aCajas[b].PonerTitulo(b + (segundaPagina ? 4 : 0), b >= 2);
}

// Places the next team drawn; its position follows from m_nMostrados alone, so teams must come in
// the order of m_aEquipos.
void CPantallaSorteo::AnadirEquipoGrupo(uint16_t equipo)
{
    const int p = m_nMostrados;
    if (p >= kMaxEquiposGrupos)
        return;
    const int q = p < 16 ? p : p - 16;
    // The 17th team opens the second page: the boxes are rebuilt so the first page's teams do not
    // linger in rows still to be drawn. m_bCambiadas makes this happen once.
    if (p > 15 && !m_bCambiadas) {
        for (auto& c : m_aCajas)
            c.Close();
        CrearGrupos();
        m_bCambiadas = true;
    }
    FilaDeCaja(q / 4, p % 4).Mostrar(equipo);
    ++m_nMostrados;
    // CrearGrupos has just put the first-page titles back when the page turned, so the second-page
    // ones are set after it.
    if (m_nMostrados > 15 && m_nDiseno == kOchoGrupos)
        TitularCajas(true);
    if (m_nMostrados >= m_nEquipos) {
        if (m_nDiseno == kOchoGrupos)
            m_BotonMasGrupos.Enable(true);
        m_BotonTerminar.Enable(false);
        // The second page is the one on view, so the next click on the page button must lead to
        // the first.
        m_bPrimeraPagina = false;
        m_bTerminado = true;
    }
}

// Ends the reveal at once: stops the reel, fills in what had not been shown and unlocks the
// details. The order matters at the end, where m_bTerminado must be set before
// MostrarParejaPropia.
void CPantallaSorteo::Terminar(CRORIridow*)
{
    if (!m_bGrupos) {
        m_Rodillo.Terminar();
        const int ultimo = UltimoPanel();
        if (m_nMostrados <= ultimo) {
            // Pairs may be fewer than panels, so the loop stops at whichever ends first. With 16
            // pairs and 3 shown it adds pairs 3 to 7; the rest are reached by scrolling.
            const int hasta = std::min(ultimo, m_nPartidos - 1);
            for (int i = m_nMostrados; i <= hasta; ++i) {
                const CPartido& p = m_aPartidos[static_cast<size_t>(i)];
                if (ultimo == 1)
                    AnadirEmparejamientoGrande(p.m_nLocal, p.m_nVisitante);
                else
                    AnadirEmparejamiento(p.m_nLocal, p.m_nVisitante);
            }
        }
        // Each added pair set the range to the pairs shown so far; now it has to cover the whole
        // draw.
        if (m_Scroll.IsCreated())
            m_Scroll.SetRangeStep(m_nPartidos, m_nPanelesPagina, 1, std::max(m_nPanelesPagina - 1, 1), true);
        m_nMostrados = std::max(m_nMostrados, std::min(m_nPartidos, ultimo + 1));
    } else {
        m_RodilloGrupos.Terminar();
        // If the draw was cut short on the first page, the rows still hold its teams, so they are
        // rebuilt before the second page goes in.
        if (m_nDiseno == kOchoGrupos && !m_bCambiadas) {
            for (auto& c : m_aCajas)
                c.Close();
            CrearGrupos();
            m_bCambiadas = true;
        }
        // With eight groups the final view is the second page, teams 16 to 31 of 32. The first
        // page is filled from m_aEquipos when the page button asks for it.
        const int desde = m_nDiseno == kCuatroGrupos ? 0 : m_nEquipos / 2;
        for (int k = desde; k < m_nEquipos; ++k)
            ColocarEquipo(k);
        TitularCajas(m_nDiseno == kOchoGrupos);
        if (m_nDiseno == kOchoGrupos)
            m_BotonMasGrupos.Enable(true);
        m_bPrimeraPagina = false;
        m_nMostrados = m_nEquipos;
    }
    m_BotonTerminar.Enable(false);
    m_bTerminado = true;
    if (!m_bGrupos) {
        // The detail panel leaves the reel's rolling rows (a side of one match beside a side of
        // another, or beside an empty row) for the tie the reel stopped on, and then the club's own.
        m_PanelPareja.Mostrar(m_Rodillo.FilaIzquierda(CRodilloSorteo::kCentro).GetEntrada().m_nEquipo,
                              m_Rodillo.FilaDerecha(CRodilloSorteo::kCentro).GetEntrada().m_nEquipo, m_bSoloIda);
        MostrarParejaPropia();
    }
}

// Ends a pairs draw on the human club's own tie, bringing it into view and into the detail panel.
// With no club, as online, or no tie of its own, the panel keeps what it had.
void CPantallaSorteo::MostrarParejaPropia()
{
    if (!m_nClub || m_bGrupos)
        return;
    int propia = -1;
    for (int k = 0; k < m_nPartidos && propia < 0; ++k)
        if (m_aPartidos[static_cast<size_t>(k)].m_nLocal == m_nClub ||
            m_aPartidos[static_cast<size_t>(k)].m_nVisitante == m_nClub)
            propia = k;
    if (propia < 0)
        return;
    const CPartido& p = m_aPartidos[static_cast<size_t>(propia)];
    // A tie on the first page scrolls to the top; a later one goes to the top panel unless that
    // would run past the end. With 16 pairs, pair 11 gives min(11, 8) = 8, so pairs 8 to 15 show
    // and it sits in the fourth panel.
    if (m_nDiseno == kParejas && m_Scroll.IsCreated())
        Desplazar(propia < m_nPanelesPagina ? 0 : std::min(propia, std::max(m_nPartidos - m_nPanelesPagina, 0)));
    m_PanelPareja.Mostrar(p.m_nLocal, p.m_nVisitante, m_bSoloIda);
}

// Swaps the two halves of the list in the same rows and retitles the boxes. m_bPrimeraPagina says
// which half is on view, so whatever fills the rows must keep it true to them.
void CPantallaSorteo::CambiarPaginaGrupos(CRORIridow*)
{
    if (m_nDiseno != kOchoGrupos)
        return;
    const int mitad = m_nEquipos / 2;
    if (m_bPrimeraPagina) {
        m_bPrimeraPagina = false;
        for (int k = mitad; k < m_nEquipos; ++k)
            ColocarEquipo(k);
        TitularCajas(true);
    } else {
        m_bPrimeraPagina = true;
        for (int k = 0; k < mitad; ++k)
            ColocarEquipo(k);
        TitularCajas(false);
    }
}

void CPantallaSorteo::Continuar(CRORIridow*)
{
    EndModal(kResultadoContinuar);
}

void CPantallaSorteo::OnScroll(CRORIridow* control)
{
    if (auto* barra = dynamic_cast<CGFXScrollBarControl*>(control))
        Desplazar(barra->GetPos());
}

// Shows the pairs from `posicion` on in the small panels. The two-pair layout is turned away
// because it uses the large panels instead.
void CPantallaSorteo::Desplazar(int posicion)
{
    if (m_nDiseno == kDosParejas || posicion < 0)
        return;
    // Until the draw is finished, scrolling reaches the pairs already revealed and no further, so
    // it cannot give away the result.
    const int listados = m_bTerminado ? m_nPartidos : m_nMostrados;
    for (int i = 0; i < m_nPanelesPagina && i < 8; ++i) {
        const int k = posicion + i;
        // A panel with no pair to show keeps its present contents; it is not cleared.
        if (k >= listados || k >= m_nPartidos)
            continue;
        const CPartido& p = m_aPartidos[static_cast<size_t>(k)];
        m_aPaneles[i].Mostrar(p.m_nLocal, p.m_nVisitante);
    }
    // Needed when the move did not come from the bar, as in MostrarParejaPropia.
    if (m_Scroll.IsCreated())
        m_Scroll.SetPos(posicion);
}

void CPantallaSorteo::SobreEmparejamiento(CRORIridow* control)
{
    auto* panel = dynamic_cast<CPanelEmparejamiento*>(control);
    // A panel whose pair has not been drawn yet has no local team and gives nothing to show.
    if (!panel || !panel->GetLocal())
        return;
    // While the reel is still running the detail panel belongs to it, so pointing at a pair has no
    // effect until the draw is finished or the reel is complete.
    if (m_bTerminado || m_Rodillo.Completo())
        m_PanelPareja.Mostrar(panel->GetLocal(), panel->GetVisitante(), m_bSoloIda);
}

void CPantallaSorteo::SobreEquipo(CRORIridow* control)
{
    auto* fila = dynamic_cast<CFilaGrupoSorteo*>(control);
    if (!fila || !fila->GetEquipo())
        return;
    // The same wait as for the pairs: the team panel answers the pointer once the draw is over.
    if (m_bTerminado || m_RodilloGrupos.Completo())
        m_PanelEquipo.Mostrar(fila->GetEquipo());
}

namespace PantallaSorteo {

// Runs the draw screen modally and returns true once it has been closed. False means Crear found
// nothing to show, and `resultado` is then left untouched, so the caller must not read it. The
// screen is destroyed on return either way.
bool Mostrar(const CDatosSorteo& sorteo, int& resultado)
{
    auto pantalla = std::unique_ptr<CPantallaSorteo>(new (std::nothrow) CPantallaSorteo());
    if (!pantalla)
        CGFXException::SinMemoria();
    if (!pantalla->Crear(CGFXKlbMainWnd::Principal(), sorteo.m_nCompeticion, sorteo.m_nEquipos, sorteo.m_pIda,
                         sorteo.m_pGrupos, sorteo.m_bSoloIda))
        return false;
    // The titles need the controls Crear makes, and are set before Show so the screen does not
    // appear without them.
    pantalla->PonerTitulos(sorteo.m_szTitulo, sorteo.m_szSubtitulo);
    pantalla->Show();
    resultado = pantalla->RunModal();
    return true;
}

// Registers Mostrar in the link the competitions call through, which spares them any dependence on
// this screen's class.
void Instalar()
{
    EnlacePantallasComp().m_pMostrarSorteo = &Mostrar;
}

}  // namespace PantallaSorteo
