// The end-of-matchday results screen: its country panels, what each one lists and its rows.
#include "screens/competitions/info/pantallafinaljornada.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/info/pasosinfo.h"
#include "screens/imagenesboton.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_comp.h"
#include "texts/tx_pantallafinaljornada.h"

namespace {

// Init sets out the panels and hands LlenarPanel the competition ids that CompeticionesPais
// gathers for a country. LlenarPanel turns them into a flat list of heading and match entries,
// creates a fixed number of row windows and adds a scroll bar when the entries outnumber them.
// MostrarFilas copies a slice of that list into the rows, first from LlenarPanel and later from
// OnScroll. The background picture must be loaded before the panels are filled, because their
// titles are painted into it.
constexpr int kTamNombreFinal = 500;

struct CLugarPanelFinal {
    uint16_t pais;
    const char* const* titulo;
    int x, y;
    int filas;
};

// Portugal, Scotland, the Netherlands and Belgium share Argentina's place: the first of them with
// competitions stands there, in six rows.
const CLugarPanelFinal kLugaresFinal[CPantallaFinalJornada::kPaneles] = {
    {36, &tx_comp::TX_LIGAITA, 0, 130, 6},   {30, &tx_comp::TX_LIGAING, 318, 130, 6},
    {22, &tx_comp::TX_LIGAESP, 0, 258, 6},   {2, &tx_comp::TX_LIGAALE, 0, 389, 6},
    {24, &tx_comp::TX_LIGAFRA, 318, 389, 6}, {3, &tx_comp::TX_LIGAARG, 318, 258, 6},
    {47, &tx_comp::TX_LIGAPOR, 318, 258, 6}, {19, &tx_comp::TX_LIGAESC, 318, 258, 6},
    {27, &tx_comp::TX_LIGAHOL, 318, 258, 6}, {12, &tx_comp::TX_LIGABEL, 318, 258, 6},
};
// Index of the first country that competes for the place at (318, 258). Entries 5 to 9 carry those
// coordinates, so a country with a place of its own has to stand before them and this index has to
// move with it.
constexpr int kPrimerCompartido = 5;

}  // namespace

// ---- rows ----

int CFilaResultadoGlobal::Crear(CRORIridow* padre, CPunto pt)
{
    const int r = Create(padre, CRectangulo(pt.x, pt.y, pt.x + kAncho, pt.y + kAlto), "", 2048, 0);
    if (r) {
        const int prof = GFXGetDepth();
        m_Linea.Create("Graficos\\lineas\\linea09.bmp", 0, -1, prof);
        CargarConMascara(m_Titulo, m_Mascara, "Graficos\\lineas\\linea09_titulo");
        SetFont("Ascenda8", false);
    }
    return r;
}

// The row keeps a copy of the entry and can repaint without the panel's list, but the match inside
// it stays a borrowed pointer.
void CFilaResultadoGlobal::Poner(const CEntradaResultadoGlobal& e, bool mostrarResultado)
{
    m_Entrada = e;
    m_bResultado = mostrarResultado;
    Invalidate();
}

void CFilaResultadoGlobal::PaintWindow(CGFXDrawContext& dc)
{
    // The mask and `nivel` take effect only when picture and mask have the same size; otherwise
    // the picture is painted plain.
    auto dibujar = [&](const CGFXSurface& img, int nivel) {
        if (img.Width() <= 0)
            return;
        if (m_Mascara.Width() == img.Width() && m_Mascara.Height() == img.Height())
            dc.DrawMix(img, m_Mascara, 0, 0, nivel);
        else
            dc.DrawBitmap(img, 0, 0);
    };
    dc.SetFont(GetFont());
    const CPartido* p = m_Entrada.m_pPartido;
    const CEquipo* local = p ? ClubPorId(p->m_nLocal) : nullptr;
    const CEquipo* visitante = p ? ClubPorId(p->m_nVisitante) : nullptr;
    // A row is drawn as a match only if both clubs are found; m_bCabecera is not consulted.
    // Anything else becomes a heading bar, and with no text either nothing is painted, which keeps
    // the spare rows under a short list blank.
    if (!local || !visitante) {
        if (m_Entrada.m_sTexto.empty())
            return;
        dibujar(m_Titulo, 128);
        dc.SetColorFG(CColor(0, 0, 0));
        dc.Text(CliRect(), m_Entrada.m_sTexto.c_str(), 0);
        return;
    }
    dibujar(m_Linea, 256);
    const CColor color(0x4A, 0x45, 0x31);  // 4867377
    dc.SetColorFG(color);
    dc.Text(CRectangulo(4, 0, 120, 15), CopiaMayusculasConOrdinales(local->GetNombreCorto()).c_str(), GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(173, 0, 289, 15), CopiaMayusculasConOrdinales(visitante->GetNombreCorto()).c_str(), GFX_TXT_DERECHA);
    if (m_bResultado && p->m_bJugado) {
        char marcador[32];
        std::snprintf(marcador, sizeof marcador, "%d - %d", p->m_nGolesLocal, p->m_nGolesVisitante);
        dc.Text(CRectangulo(125, 0, 170, 15), marcador, 0);
    }
}

// ---- the screen ----

static const GFXW_MSGMAP_ENTRY kMapaFinalJornada[] = {
    GFXW_SCROLL(CPantallaFinalJornada::kIdScroll, CPantallaFinalJornada::OnScroll),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPantallaFinalJornada::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaFinalJornada};

CPantallaFinalJornada::~CPantallaFinalJornada()
{
    for (CPanel& p : m_aPaneles)
        BorrarFilas(p);
}

// The panel holds its rows as raw pointers. The vector is cleared after the deletes because
// LlenarPanel and the destructor both come through here, and a leftover pointer would be deleted
// twice.
void CPantallaFinalJornada::BorrarFilas(CPanel& p)
{
    for (CFilaResultadoGlobal* f : p.ventanas)
        delete f;
    p.ventanas.clear();
}

// Three queries that differ in their last two flags are joined in a fixed order. That order sets
// the sequence of the headings and also the title, since LlenarPanel takes the country from the
// first id. An empty result makes Init pass over a candidate for the shared place.
std::vector<int32_t> CPantallaFinalJornada::CompeticionesPais(uint16_t pais)
{
    std::vector<int32_t> ids = CompeticionesPorTipo(0xFFFF, 0xFFFF, pais, 1, 0);
    for (int32_t id : CompeticionesPorTipo(0xFFFF, 0xFFFF, pais, 0, 1))
        ids.push_back(id);
    for (int32_t id : CompeticionesPorTipo(0xFFFF, 0xFFFF, pais, 0, 0))
        ids.push_back(id);
    return ids;
}

int CPantallaFinalJornada::Init(CRORIridow* padre, CEquipo*, int)
{
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    if (!opciones || !opciones->GetOpcion(OPCION_LIGAS_EXTRANJERAS))
        return 0;
    if (!CrearDialogo(padre, kIdPantalla, nullptr))
        return 0;
    m_pszAyuda = "ayuda\\resultados_globales.htm";
    m_Fondo.Create("Graficos\\comps\\resultados globales\\fondo_resultados globales.jpg", 0, -1, GFXGetDepth());
    Titulo().PonerTexto(tx_pantallafinaljornada::TEXT_RESULTADOS2);
    SetFont("helcb11", false);
    for (int i = 0; i < kPaneles; ++i) {
        m_aPaneles[i].pais = kLugaresFinal[i].pais;
        m_aPaneles[i].titulo = *kLugaresFinal[i].titulo;
        m_aPaneles[i].pos = CPunto(kLugaresFinal[i].x, kLugaresFinal[i].y);
        m_aPaneles[i].filas = kLugaresFinal[i].filas;
    }
    m_nCompartido = -1;
    // If country 3 has no competitions and 47 has, i = 5 is skipped with m_nCompartido still -1, i
    // = 6 is filled and stored, and 7 to 9 are passed over. Panels 0 to 4 go to LlenarPanel even
    // with an empty list, which returns before it creates rows.
    for (int i = 0; i < kPaneles; ++i) {
        const std::vector<int32_t> ids = CompeticionesPais(m_aPaneles[i].pais);
        if (i >= kPrimerCompartido) {
            // One place for the rest: the first of them that has competitions.
            if (m_nCompartido >= 0 || ids.empty())
                continue;
            m_nCompartido = i;
        }
        LlenarPanel(ids, i);
    }
    return 1;
}

void CPantallaFinalJornada::LlenarPanel(const std::vector<int32_t>& competiciones, int panel)
{
    if (panel < 0 || panel >= kPaneles)
        return;
    CPanel& p = m_aPaneles[panel];
    BorrarFilas(p);
    p.entradas.clear();
    p.scroll.Close();
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (competiciones.empty() || !lista)
        return;

    // The title, painted white onto the background.
    CCompeticion* primera = lista->Buscar(competiciones.front());
    const char* titulo = nullptr;
    if (primera)
        for (const CLugarPanelFinal& l : kLugaresFinal)
            if (l.pais == primera->GetDescriptor().m_nPais)
                titulo = *l.titulo;
    // In the background's own coordinates: it is drawn under the top bar, so the title ends just above
    // the panel's first row.
    if (titulo && m_Fondo.Width() > 0)
        m_Fondo.Text("helcb11", CRectangulo(p.pos.x + 25, p.pos.y - 72, p.pos.x + 270, p.pos.y - 53), titulo,
                     CColor(255, 255, 255), GFX_TXT_IZQUIERDA);

    static const CNXDate kSinFecha;
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : kSinFecha;
    for (int32_t id : competiciones) {
        CCompeticion* c = lista->Buscar(id);
        if (!c)
            continue;
        const int grupos = c->GetNumGrupos();
        for (int j = 0; j < grupos; ++j) {
            const std::string nombre = NombreCompeticionOGrupo(*c, j);
            if (c->GetDescriptor().m_bLiga) {
                // Finds the end of the unbroken run of played matchdays. With 0 to 6 played and 7
                // not, jornada ends at 6 and the heading shows 7. With none played it stays 0 and
                // the check on the single matches decides.
                int jornada = 0;
                for (int m = 0; m < c->GetNumJornadas(j) && c->JornadaJugada(j, m); ++m)
                    jornada = m;
                CListaPunterosPartido partidos;
                c->GetPartidosJornada(j, partidos, jornada);
                bool todos = partidos.GetNum() > 0;
                for (int k = 0; k < partidos.GetNum(); ++k)
                    if (!partidos[k] || !partidos[k]->m_bJugado)
                        todos = false;
                if (!todos)
                    continue;
                const char* palabra = c->GetTextoIntervalo(j);
                char cabecera[kTamNombreFinal + 64];
                std::snprintf(cabecera, sizeof cabecera, "%s - %s %d", nombre.c_str(), palabra ? palabra : "",
                              jornada + 1);
                p.entradas.push_back({nullptr, CopiaMayusculasConOrdinales(TextoCortado(cabecera, sizeof cabecera).c_str()), true});
                for (int k = 0; k < partidos.GetNum(); ++k)
                    p.entradas.push_back({partidos[k], TextoCortado(cabecera, sizeof cabecera), false});
                continue;
            }
            // The date steps back before the first lookup, which leaves today out: d = 1 is
            // yesterday, d = 8 is eight days ago.
            CNXDate fecha = hoy;
            for (int d = 1; d <= 8; ++d) {
                fecha.DiaAnterior();
                const int equipos = c->GetNumEquiposGrupo(j);
                for (int e = 0; e < equipos; ++e) {
                    CPartido* partido = nullptr;
                    char ronda[kTamNombreFinal] = {};
                    if (!c->BuscarPartido(partido, fecha, c->GetEquipoGrupo(j, e), ronda, kTamNombreFinal - 1))
                        continue;
                    ronda[kTamNombreFinal - 1] = '\0';
                    if (!partido || !partido->m_bJugado)
                        continue;
                    // Both teams of a match lead to the same CPartido, so without this check it
                    // would be listed twice.
                    const bool ya = std::any_of(p.entradas.begin(), p.entradas.end(), [partido](const auto& x) {
                        return !x.m_bCabecera && x.m_pPartido == partido;
                    });
                    if (ya)
                        continue;
                    const std::string texto = TextoCortado((nombre + " - " + TextoCortado(ronda, sizeof ronda)).c_str(),
                                                          kTamNombreFinal + kTamNombreFinal);
                    // A heading is added when the round's text changes. Headings hold an
                    // upper-case copy and matches the plain text, so the comparison relies on the
                    // last entry being a match. Two matches of round A and one of B give heading,
                    // match, match, heading, match.
                    if (p.entradas.empty() || p.entradas.back().m_sTexto != texto)
                        p.entradas.push_back({nullptr, CopiaMayusculasConOrdinales(texto.c_str()), true});
                    p.entradas.push_back({partido, texto, false});
                }
            }
        }
    }

    for (int i = 0; i < p.filas; ++i) {
        auto* f = NuevoObjeto<CFilaResultadoGlobal>();
        p.ventanas.push_back(f);
        f->Crear(this, CPunto(p.pos.x, p.pos.y + CFilaResultadoGlobal::kAlto * i));
    }
    const int n = static_cast<int>(p.entradas.size());
    if (n > p.filas) {
        p.scroll.Crear(this, CRectangulo(p.pos.x + 295, p.pos.y, p.pos.x + 311, p.pos.y + 15 * p.filas - 1), kIdScroll);
        p.scroll.SetRangeStep(n, p.filas, 1, std::max(p.filas - 1, 1), true);
        // The bars of all panels share kIdScroll, so OnScroll learns from this number which panel
        // to move.
        p.scroll.SetData(static_cast<uintptr_t>(panel));
    }
    MostrarFilas(panel, 0);
}

// With 10 entries and 6 rows, `primera` 4 shows entries 4 to 9. An empty list puts the message for
// no matches in the first row, drawn as a heading because it has no match. An index outside the
// list leaves its row unchanged.
void CPantallaFinalJornada::MostrarFilas(int panel, int primera)
{
    if (panel < 0 || panel >= kPaneles)
        return;
    CPanel& p = m_aPaneles[panel];
    const int n = static_cast<int>(p.entradas.size());
    if (n == 0) {
        if (!p.ventanas.empty())
            p.ventanas[0]->Poner({nullptr, tx_pantallafinaljornada::TEXT_NOHAYPARTIDOS, true}, false);
        return;
    }
    for (int i = 0; i < static_cast<int>(p.ventanas.size()) && i < n; ++i) {
        const int k = primera + i;
        if (k >= 0 && k < n)
            p.ventanas[static_cast<size_t>(i)]->Poner(p.entradas[static_cast<size_t>(k)], true);
    }
}

void CPantallaFinalJornada::OnScroll(CRORIridow* control)
{
    auto* barra = dynamic_cast<CGFXScrollBarControl*>(control);
    if (!barra)
        return;
    MostrarFilas(static_cast<int>(barra->GetData()), barra->GetPos());
}
