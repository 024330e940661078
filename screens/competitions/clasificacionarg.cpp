// The Argentine first division's standings page: the tournament selector, the tournament table, the
// relegation averages view and the statistics popup of the tournament shown.
#include "screens/competitions/clasificacionarg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/botones.h"
#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/clasificacion.h"
#include "core/contexto.h"
#include "core/formato.h"
#include "core/partido.h"
#include "core/textodinero.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/ventanaclasificacion.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp_ar.h"

namespace {

// Shows Argentine standings one matchday at a time: the first division with its two tournaments
// and relegation averages, and one group of the second division. Each page builds its window,
// matchday bar and rows, then calls its own PonerJornada, which cuts the matchday asked back to
// the last complete one whose date has come and fills the rows from a table made for that call.
// The selector and the first division page work in both directions: a button asks the page for a
// matchday, and the page marks the button of the tournament that matchday belongs to.
const GFXW_MSGMAP_ENTRY kTorneoArgEntradas[] = {
    GFXW_CLICK(CSelectorTorneoClasificacion::kIdPromedios, CSelectorTorneoClasificacion::CambiarPromedios),
    GFXW_CLICKS(CSelectorTorneoClasificacion::kIdApertura, CSelectorTorneoClasificacion::kIdClausura,
                CSelectorTorneoClasificacion::CambiarTorneo),
    {0, 0, 0, nullptr},
};

// A matchday's date counts as past from its own day on.
bool ArgFechaPasada(const CNXDate& fecha)
{
    // With no current date set, a default date stands for today.
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    return fecha < hoy || fecha == hoy;
}

// The matchday bar of a page, opening on (and reaching no further than) the matchday after the last
// complete one `k`, or on `k` itself while its date (`fecha`, asked only for k >= 0) has not come; at
// least on the first. The matchday it opens on, or 0 when the bar cannot be created.
template <class FnFecha>
int CrearBarraJornadaArg(CBarraJornada& barra, CGFXDialog* padre, CPaginaClasificacion* pagina, int k, FnFecha fecha)
{
    // Here k counts from 0 and m from 1. With k = 4 the bar opens on 5 if that matchday's date has
    // come and on 4 if it has not; k = -1 gives 0, which is raised to 1.
    int m = k + 1;
    if (k >= 0 && !ArgFechaPasada(fecha(k)))
        m = k;
    if (m < 1)
        m = 1;
    if (!barra.Crear(padre, 98, 118, tx_MIXED::TX_LIGA_ARG, pagina, 1, static_cast<uint32_t>(m)))
        return 0;
    barra.PonerMaximo(static_cast<uint32_t>(m));
    return m;
}

// A table of the league's teams over the matchdays [desde, hasta); with the history, the relegation
// averages. The order is the league's own: this table gives the figures only.
std::unique_ptr<CClasificacion> ArgTabla(CLigaArgentina& liga, int desde, int hasta, bool historial)
{
    // A league without teams gives no table, so callers must test the result before using it.
    const int n = liga.GetNumEquipos();
    if (n <= 0)
        return nullptr;
    CLista<CPartido*> partidos;
    // The range is cut to the season at both ends, and an empty one is allowed: the averages
    // before the first matchday are asked for with (0, 0), which leaves just the history to count.
    for (int j = desde < 0 ? 0 : desde; j < hasta && j < liga.GetNumJornadasLiga(); ++j)
        for (int i = 0; i < liga.GetPartidosPorJornada(); ++i)
            if (CPartido* p = liga.Partido(j, i))
                partidos.Anadir(p);
    std::unique_ptr<CClasificacion> tabla;
    if (historial)
        tabla = std::make_unique<CClasificacionEsp>(static_cast<uint16_t>(n), static_cast<uint16_t>(partidos.GetNum()));
    else
        tabla = std::make_unique<CClasificacionArg>(static_cast<uint16_t>(n), static_cast<uint16_t>(partidos.GetNum()));
    if (historial)
        tabla->SetHistorial(liga.Historial(), CLigaArgentina::kNumHistorial);
    CLista<uint16_t> ids(n), valores(n);
    for (int i = 0; i < n; ++i) {
        ids[i] = liga.GetEquipoEntrada(i);
        // These values stay at zero because the order is not taken from this table. The group
        // page, which does sort by its table, passes the group's m_aAzar in this place.
        valores[i] = 0;
    }
    tabla->SetDatos(ids.GetDatos(), valores.GetDatos(), partidos.GetDatos());
    return tabla;
}

}  // namespace

// ---- the tournament buttons' pictures ------------------------------------------------------------

// The room a tournament button's caption keeps from each side of the button, clear of its border.
constexpr int kMargenTextoBoton = 5;

void CBotonesTorneoArg::Cargar()
{
    CargarImagenesBoton("Graficos\\botones\\General\\bot02", m_On, m_Off, m_OnMascara, m_OffMascara);
}

// Cargar must have run before this, since the button's rectangle is worked out with m_Off and both
// pictures are set here. The caption is fitted to the width the button has after creation: a
// button 103 pixels wide leaves 103 - 2 x 5 = 93 for the text.
bool CBotonesTorneoArg::Crear(CGFXDialog* barra, CGFXButtonControl& b, int x, const char* texto, uint32_t estilo,
                              uint32_t id, CColor color)
{
    if (!b.Create(barra, EnImagen(CRectangulo(x, 5, x + 103, 39), m_Off), texto, estilo, id, color, CColor::Ninguno()))
        return false;
    b.SetImage(&m_On, SiHay(m_OnMascara), 2, 0, 50, 0);
    b.SetImage(&m_Off, SiHay(m_OffMascara), 0, 0, 50, 0);
    // A caption its face would lay over the button's border ("DURCHSCHNITT") takes a narrower one.
    b.SetFont(GFXFuenteQueCabe({"helncb12", "helncb10", "helncr10"}, texto ? texto : "",
                               b.Width() - 2 * kMargenTextoBoton),
              false);
    return true;
}

// ---- the selector ------------------------------------------------------------------------------

const GFXW_MSGMAP CSelectorTorneoClasificacion::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kTorneoArgEntradas};

CSelectorTorneoClasificacion::~CSelectorTorneoClasificacion()
{
    // Closed here, while the buttons and their pictures still exist; members are destroyed after
    // this body has run.
    Close();
}

bool CSelectorTorneoClasificacion::Crear(CGFXDialog* padre, CPaginaClasificacionArg* pagina, uint32_t jornadaInicial)
{
    const bool creado = Create(padre, CRectangulo(100, 515, 400, 595), "", 0x800, 0) != 0;
    m_pPagina = pagina;
    if (!creado)
        return false;
    m_Imagenes.Cargar();
    m_Imagenes.Crear(this, m_BotonApertura, 5, tx_comp_ar::TEXT_APERTURA, 0x30800, kIdApertura, CColor::Ninguno());
    // The second tournament's button is made only when the page opens inside that tournament.
    // Until then there is nothing to switch to, and the other methods therefore test IsCreated
    // before they touch a button.
    if (jornadaInicial > static_cast<uint32_t>(CPaginaClasificacionArg::kJornadasTorneo))
        m_Imagenes.Crear(this, m_BotonClausura, 100, tx_comp_ar::TEXT_CLAUSURA, 0x20800, kIdClausura,
                         CColor::Ninguno());
    m_Imagenes.Crear(this, m_BotonPromedios, 195, tx_comp_ar::TEXTO_PROMEDIOS, 0x10800, kIdPromedios,
                     CColor(255, 255, 255));
    if (m_BotonPromedios.IsCreated())
        m_BotonPromedios.SetCheck(0);
    m_bPromedios = false;
    return true;
}

// Sets the flag and both buttons together, so that one is pressed and the other released. The page
// calls it for each valid matchday, so stepping the bar across the border between the tournaments
// moves the mark too.
void CSelectorTorneoClasificacion::MarcarTorneo(bool clausura)
{
    m_bClausura = clausura;
    if (m_BotonApertura.IsCreated())
        m_BotonApertura.SetCheck(clausura ? 0 : 1);
    if (m_BotonClausura.IsCreated())
        m_BotonClausura.SetCheck(clausura ? 1 : 0);
}

void CSelectorTorneoClasificacion::CambiarTorneo(CRORIridow* control)
{
    if (!m_pPagina)
        return;
    // The button of the tournament already shown changes nothing.
    const bool pideClausura = control == &m_BotonClausura;
    // The check marks are set again, so the button of the shown tournament stays pressed after a
    // second click. A null control skips this test and simply switches to the other tournament.
    if (control && pideClausura == m_bClausura) {
        MarcarTorneo(m_bClausura);
        return;
    }
    // The switch lands on the first matchday of the other tournament: 1 when leaving the second
    // one, kJornadasTorneo + 1 when leaving the first. The flag is not changed here; PonerJornada
    // does it through MarcarTorneo, and a number beyond the season changes nothing.
    m_pPagina->PonerJornada(m_bClausura ? 1u : static_cast<uint32_t>(CPaginaClasificacionArg::kJornadasTorneo + 1));
}

void CSelectorTorneoClasificacion::CambiarPromedios(CRORIridow*)
{
    if (!m_pPagina)
        return;
    m_bPromedios = !m_bPromedios;
    if (m_BotonPromedios.IsCreated())
        m_BotonPromedios.SetCheck(m_bPromedios ? 1 : 0);
    // The refresh has to come first: the next line asks for the matchday already shown, which
    // PonerJornada would otherwise leave as drawn.
    m_pPagina->Refrescar();
    m_pPagina->PonerJornada(m_pPagina->GetJornada());
}

// ---- the page ----------------------------------------------------------------------------------

CPaginaClasificacionArg::~CPaginaClasificacionArg()
{
    // The average boxes are created on the parent dialog and not in m_Ventana, so they are closed
    // in their own right.
    CerrarControles(m_Promedios, m_Ventana, m_BarraJornada, m_SelectorTorneo);
    CerrarGrupo();
}

bool CPaginaClasificacionArg::Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_pPadreCajas = padre;
    m_pCompeticion = competicion;
    // The cast gives null for a null competition as well as for one of another kind, and the page
    // is then refused before anything is created.
    m_pLiga = dynamic_cast<CLigaArgentina*>(competicion);
    if (!m_pLiga)
        return false;
    m_nEquipo = equipo;
    if (!m_Cabeceras.CrearConVentana(m_Ventana, padre, 422, 536))
        return false;
    m_CajaArriba.Create("graficos\\botones\\barras\\barra_TOP.bmp", 0, -1, GFXGetDepth());
    m_CajaArribaMascara.CreateAlpha("graficos\\botones\\barras\\barra_TOP_ALPHA.bmp");
    m_CajaAbajo.Create("graficos\\botones\\barras\\barra_DOWN.bmp", 0, -1, GFXGetDepth());
    m_CajaAbajoMascara.CreateAlpha("graficos\\botones\\barras\\barra_DOWN_ALPHA.bmp");
    m_CajaMedio.Create("graficos\\botones\\barras\\barra_MED.bmp", 0, -1, GFXGetDepth());

    // The opening matchday: the last complete one, once its date has come.
    const int m = CrearBarraJornadaArg(m_BarraJornada, padre, this, m_pLiga->UltimaJornadaJugada(),
                                       [this](int k) { return m_pLiga->GetFechaJornadaArg(k); });
    if (m == 0)
        return false;

    const int equipos = m_pLiga->GetNumEquipos();
    const int filas = equipos < kFilas ? (equipos > 0 ? equipos : 0) : kFilas;
    for (int i = 0; i < filas; ++i) {
        // Rows are 14 pixels high and 17 apart: row 0 covers 20 to 34, row 1 covers 37 to 51,
        // below the 17 pixels of the headers.
        CRectangulo rc(91, 20 + 17 * i, 402, 34 + 17 * i);
        // The last argument tells the row's place in the block: 1 for the first, 2 for the last, 0
        // between them. A table of one row counts as first.
        m_Filas[i].Crear(&m_Ventana, rc, static_cast<uint32_t>(i + 1), i == 0 ? 1 : i == filas - 1 ? 2 : 0);
        m_Filas[i].m_pPagina = this;
    }
    // The selector must exist before the first PonerJornada, which marks its buttons and asks it
    // whether the averages are shown.
    m_SelectorTorneo.Crear(padre, this, static_cast<uint32_t>(m));

    // Zero is no valid matchday, so the call below counts as a change and fills the rows.
    m_nJornada = 0;
    m_bRefrescar = false;
    PonerJornada(static_cast<uint32_t>(m));
    m_pantalla.Guardar(padre, grupo);
    return true;
}

// The text is given at creation, so a new figure means closing the old box and making another.
// Closing comes before the parent test, so a stale box goes even when no new one can be made.
void CPaginaClasificacionArg::CajaPromedio(int r, float promedio)
{
    CGFXStaticControl& caja = m_Promedios[r];
    caja.Close();
    if (!m_pPadreCajas)
        return;
    // With the language's decimal mark ("1,395"; English "1.395"): the C library's point read as a
    // thousands' mark in Spanish, French and German.
    char texto[kTamTexto];
    std::snprintf(texto, sizeof texto, "%0.3f", static_cast<double>(promedio));
    // The format writes no thousands' marks, so the first point is the decimal one. It becomes a
    // comma before SeparadoresIdioma puts in the language's own marks.
    if (char* punto = std::strchr(texto, '.'))
        *punto = ',';
    SeparadoresIdioma(texto);
    // The box lines up with its table row, although it is placed on the parent: the window starts
    // at 147 and its rows at 20, so row 3 stands at 147 + 20 + 51 = 218, the same as 167 + 17 x 3.
    if (!caja.Create(m_pPadreCajas, CRectangulo(410, 167 + 17 * r, 460, 181 + 17 * r), texto, 0x800, 0,
                     CColor(0x6E0000), CColor::Ninguno()))
        return;
    caja.SetFont("helncb12", false);
    const bool ultima = r == kFilas - 1;
    if (r == 0)
        caja.SetImage(&m_CajaArriba, SiHay(m_CajaArribaMascara), 0, 0, 50, 0);
    else if (ultima)
        caja.SetImage(&m_CajaAbajo, SiHay(m_CajaAbajoMascara), 0, 0, 50, 0);
    else
        caja.SetImage(&m_CajaMedio, nullptr, 0, 0, 50, 0);
}

// The number asked for is what the bar, the selector and the statistics use; the table may stand
// at an earlier matchday. An invalid number changes nothing, and the same number redraws only
// after a refresh request.
void CPaginaClasificacionArg::PonerJornada(uint32_t jornada)
{
    if (!m_pLiga || jornada < 1 || jornada > static_cast<uint32_t>(m_pLiga->GetNumJornadasLiga()))
        return;
    // Read before m_nJornada is overwritten, for the comparison below.
    const uint32_t antes = GetJornada();
    m_nJornada = jornada;
    const bool clausura = jornada > static_cast<uint32_t>(kJornadasTorneo);
    m_nInicioTorneo = clausura ? kJornadasTorneo : 0;
    m_SelectorTorneo.MarcarTorneo(clausura);
    if (GetJornada() == antes && !m_bRefrescar)
        return;
    m_bRefrescar = false;
    m_BarraJornada.PonerJornada(jornada, true);

    // The table of the last complete matchday up to the one asked, once its date has come.
    int n = static_cast<int>(jornada);
    // k counts from 0 and n from 1. Asked for 14 with k = 9, n becomes 10, then 9 if the tenth
    // matchday's date is still to come. With k = -1 n is 0, and the starting table is shown.
    const int k = m_pLiga->UltimaJornadaJugada();
    if (n > k + 1)
        n = k + 1;
    if (n >= 1 && !ArgFechaPasada(m_pLiga->GetFechaJornadaArg(n - 1)))
        --n;

    const int equipos = m_pLiga->GetNumEquipos();
    const int filas = equipos < kFilas ? equipos : kFilas;
    const bool promedios = m_SelectorTorneo.Promedios();
    if (equipos <= 0)
        return;

    if (n <= 0) {
        CListaIdsEquipo orden;
        m_pLiga->OrdenClasificacion(orden, 0);
        // An order shorter than the rows would be read past its end, so the rows are left as they
        // were.
        if (orden.GetNum() < filas)
            return;
        // No match is counted here, so the averages rest on the league's history alone.
        std::unique_ptr<CClasificacion> historial = ArgTabla(*m_pLiga, 0, 0, true);
        for (int r = 0; r < filas; ++r) {
            CDatosFilaClasificacion d;
            d.m_nEquipo = orden[r];
            d.m_nTendencia = 1;
            m_Filas[r].PonerFila(d);
            if (promedios && historial)
                CajaPromedio(r, historial->Promedio(orden[r], false));
            else
                m_Promedios[r].Close();
        }
        return;
    }

    CListaIdsEquipo previo, orden;
    // The two orders count differently: the averages take a number of matchdays, the standings an
    // index from 0. For n = 10 the current orders use 10 and 9, the previous ones 9 and 8. At n =
    // 1 the previous order stays empty, which is allowed because the row helper does not search it
    // on matchday 1.
    if (n > 1) {
        if (promedios)
            m_pLiga->OrdenPromedios(previo, n - 1);
        else
            m_pLiga->OrdenClasificacion(previo, n - 2);
    }
    if (promedios)
        m_pLiga->OrdenPromedios(orden, n);
    else
        m_pLiga->OrdenClasificacion(orden, n - 1);
    if (orden.GetNum() < filas)
        return;
    // The row figures cover the shown tournament, while the averages cover the whole season and
    // the history. If the second tournament is asked for before it has begun, n does not exceed
    // m_nInicioTorneo and its table holds no matches.
    std::unique_ptr<CClasificacion> torneo = ArgTabla(*m_pLiga, m_nInicioTorneo, n, false);
    std::unique_ptr<CClasificacion> temporada = ArgTabla(*m_pLiga, 0, n, true);
    if (!torneo || !temporada)
        return;

    // Each row deals with its average box in the same pass, so leaving the averages view closes
    // the boxes that it drew.
    CabecerasClasificacion::PonerFilasDeTabla(*torneo, orden, previo, filas, n,
                                              [&](int r, uint16_t t, const CDatosFilaClasificacion& d) {
                                                  m_Filas[r].PonerFila(d);
                                                  if (promedios)
                                                      CajaPromedio(r, temporada->Promedio(t, true));
                                                  else
                                                      m_Promedios[r].Close();
                                              });
}

// Opens the popup for one club and one kind of statistic. The limit is the date of the matchday
// shown, not the cut-back one behind the table.
void CPaginaClasificacionArg::Estadisticas(uint16_t equipo, int tipo)
{
    if (!m_pLiga || !EstadisticasClasificacion::TipoValido(tipo))
        return;
    const int n = static_cast<int>(GetJornada());
    const int jornadas = m_pLiga->GetNumJornadasLiga();
    const CNXDate limite = n - 1 >= 0 && n - 1 < jornadas ? m_pLiga->GetFechaJornadaArg(n - 1) : CNXDate();
    // The tournament's matchdays dated up to the one shown, numbered over the whole season.
    EstadisticasClasificacion::CSeleccion sel;
    // Matchdays are compared by date: one with a higher number but an earlier date is included,
    // and one with a lower number put off beyond the limit is left out. A null tells the collector
    // that there is no match to consider.
    auto candidato = [&](int j, int i) -> const CPartido* {
        const CNXDate f = m_pLiga->GetFechaJornadaArg(j);
        return f < limite || f == limite ? m_pLiga->Partido(j, i) : nullptr;
    };
    // When nothing can be collected, no popup is opened.
    if (!EstadisticasClasificacion::Reunir(sel, m_nInicioTorneo, jornadas, m_pLiga->GetPartidosPorJornada(), equipo,
                                           tipo, candidato, [](int j) { return j + 1; }))
        return;
    EstadisticasClasificacion::Mostrar(GetPadre(), equipo, tipo, n, CNXDate(), sel);
}

// ---- the second division's group page -----------------------------------------------------------

CPaginaClasificacionArgB::~CPaginaClasificacionArgB()
{
    CerrarControles(m_Ventana, m_BarraJornada);
    CerrarGrupo();
}

bool CPaginaClasificacionArgB::Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_pCompeticion = competicion;
    m_pLiga = dynamic_cast<CLigaArgentinaB*>(competicion);
    // The league's group comes from m_nGrupoLiga, which must be set before this call. The
    // parameter grupo plays no part in the choice and is just handed on at the end.
    CGrupoArgentinaB* g = m_pLiga ? m_pLiga->Grupo(m_nGrupoLiga) : nullptr;
    if (!g)
        return false;
    m_nEquipo = equipo;
    if (!m_Cabeceras.CrearConVentana(m_Ventana, padre, 422, 536))
        return false;

    const int m = CrearBarraJornadaArg(m_BarraJornada, padre, this, m_pLiga->UltimaJornadaJugada(m_nGrupoLiga),
                                       [this](int k) { return m_pLiga->GetFechaGrupo(m_nGrupoLiga, k); });
    if (m == 0)
        return false;

    const int equipos = g->m_nNumEquipos;
    // The row count is kept for PonerJornada, which must not fill more rows than were created
    // here.
    m_nFilas = equipos < kMaxFilas ? (equipos > 0 ? equipos : 0) : kMaxFilas;
    for (int i = 0; i < m_nFilas; ++i) {
        CRectangulo rc(91, 20 + 17 * i, 402, 34 + 17 * i);
        m_Filas[i].Crear(&m_Ventana, rc, static_cast<uint32_t>(i + 1), i == 0 ? 1 : i == m_nFilas - 1 ? 2 : 0);
        m_Filas[i].m_pPagina = this;
    }
    m_nJornada = 0;
    PonerJornada(static_cast<uint32_t>(m));
    m_pantalla.Guardar(padre, grupo);
    return true;
}

// Takes a group matchday counted from 0 and gives a number counted from 1. If the date falls on
// league matchday 6 the result is 7; if none is found for group matchday 3, the result is 4.
int CPaginaClasificacionArgB::JornadaPorFecha(int jornada)
{
    // The league's matchday of the date (a matchday dated before the first keeps its own number).
    const int j = m_pLiga->JornadaDeFecha(m_nGrupoLiga, m_pLiga->GetFechaGrupo(m_nGrupoLiga, jornada));
    return j >= 0 ? j + 1 : jornada + 1;
}

// Follows the first division's steps with the group's own dates, but takes the final order from
// the table built here instead of asking the league for it.
void CPaginaClasificacionArgB::PonerJornada(uint32_t jornada)
{
    CGrupoArgentinaB* g = m_pLiga ? m_pLiga->Grupo(m_nGrupoLiga) : nullptr;
    if (!g || jornada < 1 || jornada > static_cast<uint32_t>(g->m_nNumJornadas))
        return;
    // If CambiarJornada reports no change, the rows already show the right table and the work
    // below is spared.
    if (!CambiarJornada(jornada, m_BarraJornada))
        return;

    int n = static_cast<int>(jornada);
    const int k = m_pLiga->UltimaJornadaJugada(m_nGrupoLiga);
    if (n > k + 1)
        n = k + 1;
    if (n >= 1 && !ArgFechaPasada(m_pLiga->GetFechaGrupo(m_nGrupoLiga, n - 1)))
        --n;
    const int equipos = g->m_nNumEquipos;
    // The table is told the number of teams and gets both lists as bare pointers, so each must
    // have at least that many entries.
    if (equipos <= 0 || g->m_aEquipos.GetNum() < equipos || g->m_aAzar.GetNum() < equipos)
        return;

    if (n <= 0) {
        // The group's clubs are put in a local list, which the league then orders for display.
        CListaIdsEquipo orden = g->m_aEquipos;
        m_pLiga->ClasificacionGrupo(orden, 1, m_nGrupoLiga);
        CabecerasClasificacion::PonerFilasIniciales(orden, std::min(m_nFilas, orden.GetNum()), m_Filas);
        return;
    }
    CListaIdsEquipo previo = g->m_aEquipos;
    // Index n - 2 is the matchday before the one shown: for n = 6 the table stands at index 5 and
    // the trend is measured against index 4. For n = 1 the unsorted list does no harm, as no trend
    // is looked up.
    if (n > 1)
        m_pLiga->ClasificacionGrupo(previo, n - 2, m_nGrupoLiga);

    // Every played match of a matchday dated up to the one shown, whatever its number.
    const CNXDate limite = m_pLiga->GetFechaGrupo(m_nGrupoLiga, n - 1);
    CLista<CPartido*> partidos;
    for (int j = 0; j < g->m_nNumJornadas; ++j) {
        const CNXDate f = m_pLiga->GetFechaGrupo(m_nGrupoLiga, j);
        if (!(f < limite || f == limite))
            continue;
        for (int i = 0; i < g->m_nPorJornada; ++i)
            if (CPartido* p = g->Partido(j, i); p && p->m_bJugado)
                partidos.Anadir(p);
    }
    // Without a single played match no table is built, and the rows keep what they had.
    if (partidos.GetNum() == 0)
        return;
    CClasificacionEsp tabla(static_cast<uint16_t>(equipos), static_cast<uint16_t>(partidos.GetNum()));
    tabla.SetDatos(g->m_aEquipos.GetDatos(), g->m_aAzar.GetDatos(), partidos.GetDatos());
    CListaIdsEquipo orden;
    // Ordenar writes through a bare pointer, so the list must have its full size first.
    orden.SetSize(equipos);
    tabla.Ordenar(orden.GetDatos());

    CabecerasClasificacion::PonerFilasEn(tabla, orden, previo, std::min(m_nFilas, equipos), n, m_Filas);
}

void CPaginaClasificacionArgB::Estadisticas(uint16_t equipo, int tipo)
{
    CGrupoArgentinaB* g = m_pLiga ? m_pLiga->Grupo(m_nGrupoLiga) : nullptr;
    if (!g || !EstadisticasClasificacion::TipoValido(tipo))
        return;
    // The matchday shown counts from 1 and the group's dates from 0, hence n - 1.
    const int n = static_cast<int>(GetJornada());
    const CNXDate limite = m_pLiga->GetFechaGrupo(m_nGrupoLiga, n - 1);
    EstadisticasClasificacion::CSeleccion sel;
    auto candidato = [&](int j, int i) -> const CPartido* {
        const CNXDate f = m_pLiga->GetFechaGrupo(m_nGrupoLiga, j);
        return f < limite || f == limite ? g->Partido(j, i) : nullptr;
    };
    // The group's matchdays are searched from the first, as there is no tournament to start from.
    // Each match is labelled through JornadaPorFecha, so the popup shows the league's numbering
    // and not the group's.
    if (!EstadisticasClasificacion::Reunir(sel, 0, g->m_nNumJornadas, g->m_nPorJornada, equipo, tipo, candidato,
                                           [this](int j) { return JornadaPorFecha(j); }))
        return;
    EstadisticasClasificacion::Mostrar(GetPadre(), equipo, tipo, n, CNXDate(), sel);
}
