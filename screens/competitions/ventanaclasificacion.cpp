// The team statistics popup: its windows, list, scrolling and run, and the kinds of figure it lists.
#include "screens/competitions/ventanaclasificacion.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/formato.h"
#include "core/listacompeticiones.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_ventanaclasificacion.h"
#include "texts/tx_ventanagoleador.h"
#include "platform/win/cadenas.h"

namespace {

constexpr const char* kVentanaClasifFondo = "Graficos\\comps\\clasificacion primera division\\fondo_goles_a_favor.jpg";
constexpr const char* kVentanaClasifBotones = "Graficos\\alineacion\\";
const CColor kVentanaClasifColorTitulo(166, 202, 240);
const CColor kVentanaClasifBlanco(255, 255, 255);
const CColor kVentanaClasifColorPie(254, 254, 254);

// Where a match line puts its matchday, its clubs' short names and its last cell (the score or the
// minute), the face it draws in and how the away name aligns.
struct SColumnasFilaPartido {
    const char* fuente;
    // The cells are in the line's own coordinates, so one set serves every line of a list.
    CRectangulo jornada, local, visitante, ultima;
    int alineaVisitante;
};

// A match line in black: the matchday, the two clubs and the last cell.
void PintarFilaPartido(CGFXDrawContext& dc, const CPartido& partido, int32_t jornada, const SColumnasFilaPartido& c,
                       const char* ultima)
{
    dc.SetFont(c.fuente);
    dc.SetColorFG(CColor(0, 0, 0));
    char texto[32];
    std::snprintf(texto, sizeof(texto), "%ld", static_cast<long>(jornada));
    dc.Text(c.jornada, texto);
    // A club that cannot be found leaves its cell blank; the matchday, the other club and the last
    // cell are still drawn.
    if (const CEquipo* local = ClubPorId(partido.m_nLocal))
        dc.Text(c.local, local->GetNombreCorto(), GFX_TXT_IZQUIERDA);
    if (const CEquipo* visitante = ClubPorId(partido.m_nVisitante))
        dc.Text(c.visitante, visitante->GetNombreCorto(), c.alineaVisitante);
    dc.Text(c.ultima, ultima);
}

// Takes a width and a height and turns them into the corners that Create wants: 2, 7, 408, 23
// becomes the rectangle from (2, 7) to (410, 30). The face is set only once the control exists;
// false means that it could not be created.
bool VentanaClasifTexto(CGFXStaticControl& c, CRORIridow* padre, int x, int y, int ancho, int alto,
                        const char* texto, CColor color, const char* fuente)
{
    if (!c.Create(padre, CRectangulo(x, y, x + ancho, y + alto), texto, 0x800, 0, color))
        return false;
    c.SetFont(fuente, false);
    return true;
}

// Ties the back button and the scroll bar to their handlers. The ids must be the ones Crear gives
// to the controls, and the zero entry ends the table.
const GFXW_MSGMAP_ENTRY kVentanaClasifEntradas[] = {
    GFXW_CLICK(CVentanaClasificacion::kComandoVolver, CVentanaClasificacion::Volver),
    GFXW_SCROLL(CVentanaClasificacion::kIdScroll, CVentanaClasificacion::Desplazar),
    {0, 0, 0, nullptr},
};

const GFXW_MSGMAP_ENTRY kVentanaGoleadorEntradas[] = {
    GFXW_CLICK(CVentanaGoleador::kComandoVolver, CVentanaGoleador::Volver),
    GFXW_SCROLL(CVentanaGoleador::kIdScroll, CVentanaGoleador::Desplazar),
    {0, 0, 0, nullptr},
};

constexpr const char* kVentanaGoleadorFondo =
    "graficos\\clasificacion_goleadores\\ventana_jugador\\fondo_goleador.jpg";
constexpr const char* kVentanaGoleadorBotones = "Graficos\\botones\\General\\";

}  // namespace

const GFXW_MSGMAP CVentanaGoleador::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kVentanaGoleadorEntradas};

const GFXW_MSGMAP CVentanaClasificacion::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kVentanaClasifEntradas};

// ---- a line of the list ----------------------------------------------------------------------

void CFilaPartido::Poner(const CPartido* partido, int32_t jornada)
{
    // Keeps the pointer and no copy, so the match must outlive its line. A null match makes the
    // line blank, and the matchday goes back to 0 with it.
    m_pPartido = partido;
    m_nNumJornada = partido ? jornada : 0;
    Invalidate(false);
}

void CFilaPartido::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pPartido)
        return;
    static const SColumnasFilaPartido kColumnas = {"helcb11", CRectangulo(5, 1, 37, 13), CRectangulo(50, 1, 176, 13),
                                                   CRectangulo(195, 1, 331, 13), CRectangulo(325, 1, 381, 13),
                                                   GFX_TXT_IZQUIERDA};
    // The score is written home first, whichever club the popup is about: 2 home goals and 1 away
    // goal give "2-1".
    char marcador[32];
    std::snprintf(marcador, sizeof(marcador), "%u-%u", static_cast<unsigned>(m_pPartido->m_nGolesLocal),
                  static_cast<unsigned>(m_pPartido->m_nGolesVisitante));
    PintarFilaPartido(dc, *m_pPartido, m_nNumJornada, kColumnas, marcador);
}

// ---- the popup --------------------------------------------------------------------------------

CVentanaClasificacion::CVentanaClasificacion()
{
    m_Fecha.Clear();
}

CVentanaClasificacion::~CVentanaClasificacion()
{
    // The controls close before the popup's window. The button's pictures are members, destroyed
    // only after this body, so the button is closed while the surfaces it points to still exist.
    CerrarControles(m_Scroll, m_FilasLista, m_BotonVolver);
    Close();
}

// Builds the popup from the outside in, as each window is the parent of later ones: the popup, the
// list window, then the heading, lines, scroll bar, footer and button. The first essential window
// that fails returns false and leaves those already made to the destructor. Club 0 is refused
// before any window is made; another id that is not found opens with an empty name.
bool CVentanaClasificacion::Crear(CRORIridow* padre, uint16_t equipo, const char* titulo, int32_t jornada,
                                  const CNXDate& fecha)
{
    m_Fecha = fecha;
    if (equipo == 0)
        return false;
    if (!Create(padre, CRectangulo(114, 103, 114 + 440, 103 + 318), "", 0x800, 0))
        return false;
    SetImage(kVentanaClasifFondo, 0);

    // The name is copied because the capitals are made in place; a name longer than 255 characters
    // is cut.
    char nombre[256] = {};
    if (const CEquipo* e = ClubPorId(equipo))
        std::snprintf(nombre, sizeof(nombre), "%s", e->GetNombre());
    MayusculasConOrdinales(nombre);
    if (!VentanaClasifTexto(m_TextoEquipo, this, 2, 7, 408, 23, nombre, kVentanaClasifBlanco, "helneb11"))
        return false;
    if (!m_VentanaLista.Create(this, CRectangulo(2, 25, 2 + 436, 25 + 313), "", 0x800, 0))
        return false;
    if (!m_VentanaEncabezado.Create(&m_VentanaLista, CRectangulo(89, 12, 89 + 300, 12 + 21), "", 0x800, 0))
        return false;
    if (!VentanaClasifTexto(m_TextoEncabezado, &m_VentanaEncabezado, 1, 1, 271, 21, titulo ? titulo : "",
                            kVentanaClasifColorTitulo, "helneb11"))
        return false;
    if (!VentanaClasifTexto(m_CabeceraJornada, &m_VentanaLista, 18, 35, 42, 16, tx_MIXED::TX_JOR,
                            kVentanaClasifBlanco, "helneb11") ||
        !VentanaClasifTexto(m_CabeceraPartido, &m_VentanaLista, 55, 35, 282, 16, tx_MIXED::TX_PARTIDO,
                            kVentanaClasifBlanco, "helneb11") ||
        !VentanaClasifTexto(m_CabeceraResultado, &m_VentanaLista, 336, 35, 59, 16, tx_ventanaclasificacion::TX_RES,
                            kVentanaClasifBlanco, "helneb11"))
        return false;
    for (int r = 0; r < kFilas; ++r)
        if (!m_FilasLista[r].Create(&m_VentanaLista, CRectangulo(16, 54 + 18 * r, 16 + 375, 54 + 18 * r + 14), "",
                                    0x800, 0))
            return false;
    if (!m_Scroll.Crear(&m_VentanaLista, CRectangulo(408, 52, 424, 252), kIdScroll))
        return false;
    if (!m_VentanaPie.Create(&m_VentanaLista, CRectangulo(0, 261, 240, 281), "", 0x800, 0))
        return false;
    char pie[256];
    // A default date means that the figures are counted by matchday, and the footer gives the
    // matchday number. Any other date is written day first without leading zeros, so day 5 of
    // month 3 starts "5/3/".
    if (fecha == CNXDate())
        std::snprintf(pie, sizeof(pie), "%s %ld", tx_MIXED::TX_DATJOR, static_cast<long>(jornada));
    else
        std::snprintf(pie, sizeof(pie), "%s %ld/%ld/%ld", tx_ventanaclasificacion::TX_DATDATE,
                      static_cast<long>(fecha.GetDay()), static_cast<long>(fecha.GetMonth()),
                      static_cast<long>(fecha.GetYear()));
    if (!VentanaClasifTexto(m_TextoPie, &m_VentanaPie, 1, 1, 238, 18, pie, kVentanaClasifColorPie, "helcb11"))
        return false;

    char ruta[128];
    std::snprintf(ruta, sizeof(ruta), "%sbot_off.bmp", kVentanaClasifBotones);
    m_VolverOff.Create(ruta, 0, -1, GFXGetDepth());
    std::snprintf(ruta, sizeof(ruta), "%sbot_on.bmp", kVentanaClasifBotones);
    m_VolverOn.Create(ruta, 0, -1, GFXGetDepth());
    std::snprintf(ruta, sizeof(ruta), "%sbot_off_alpha.bmp", kVentanaClasifBotones);
    m_VolverOffAlfa.CreateAlpha(ruta);
    std::snprintf(ruta, sizeof(ruta), "%sbot_on_alpha.bmp", kVentanaClasifBotones);
    m_VolverOnAlfa.CreateAlpha(ruta);
    // The button takes the size of its picture. If that did not load it is still made, at 80 by
    // 24, so the popup can be left with it.
    const int ancho = m_VolverOff.IsEmpty() ? 80 : m_VolverOff.Width();
    const int alto = m_VolverOff.IsEmpty() ? 24 : m_VolverOff.Height();
    if (!m_BotonVolver.Create(&m_VentanaLista, CRectangulo(319, 254, 319 + ancho, 254 + alto), tx_MIXED::TX_VOLVER,
                              0x800, kComandoVolver, kVentanaClasifBlanco))
        return false;
    m_BotonVolver.SetImage(&m_VolverOff, SiHay(m_VolverOffAlfa), 0, 0, 50, 0);
    m_BotonVolver.SetImage(&m_VolverOn, SiHay(m_VolverOnAlfa), 1, 0, 50, 0);
    m_BotonVolver.SetFont("helcb11", false);
    return true;
}

void CVentanaClasificacion::PonerDatos(const CPartido* const* partidos, const int32_t* jornadas, int32_t n)
{
    // The two arrays are kept by pointer and read again at each scroll, so they must stay alive
    // and unchanged while the popup is open. Entry i of both belongs to the same match. Call it
    // after Crear, which makes the scroll bar and the lines used here; a negative count is taken
    // as 0.
    m_aPartidos = partidos;
    m_aJornadas = jornadas;
    m_nPartidos = n < 0 ? 0 : n;
    m_Scroll.SetRangeStep(m_nPartidos, kFilas, 1, 10);
    MostrarDesde(0);
}

void CVentanaClasificacion::MostrarDesde(int desde)
{
    for (int r = 0; r < kFilas; ++r) {
        const int i = desde + r;
        if (m_aPartidos && m_aJornadas && i >= 0 && i < m_nPartidos)
            m_FilasLista[r].Poner(m_aPartidos[i], m_aJornadas[i]);
        else
            m_FilasLista[r].Poner(nullptr, 0);
    }
}

void CVentanaClasificacion::Volver(CRORIridow*)
{
    EndModal(0);
}

void CVentanaClasificacion::Desplazar(CRORIridow*)
{
    // The bar's position is the index of the first match to show.
    MostrarDesde(m_Scroll.GetPos());
}

// ---- a player's goals ------------------------------------------------------------------------------

void CFilaGolJugador::Poner(const CPartido* partido, int32_t jornada, int32_t minuto)
{
    // As in the other list, the match is only pointed to and must outlive the line. Matchday and
    // minute go back to 0 when there is no match.
    m_pPartido = partido;
    m_nNumJornada = partido ? jornada : 0;
    m_nMinuto = partido ? minuto : 0;
    Invalidate(false);
}

std::string CFilaGolJugador::TextoMinuto() const
{
    // This test has to come before the one on the minute: a blank line also has minute 0 and would
    // otherwise read as a penalty.
    if (!m_pPartido)
        return "";
    // Minute 0 marks a goal from a penalty, so the word replaces the number. Minute 37 gives the
    // accent followed by "37".
    if (m_nMinuto == 0)
        return tx_ventanagoleador::TX_PENALTI;
    // The minute mark (an acute accent in the game's code page) before the number.
    std::string texto(1, '\xB4');
    texto.append(std::to_string(m_nMinuto));
    return texto;
}

void CFilaGolJugador::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pPartido)
        return;
    static const SColumnasFilaPartido kColumnas = {"helneb9", CRectangulo(15, 1, 56, 13), CRectangulo(73, 1, 194, 13),
                                                   CRectangulo(220, 1, 341, 13), CRectangulo(343, 1, 393, 13), -1};
    // The temporary string lives until the call ends, so the pointer from c_str stays valid while
    // the line is drawn.
    PintarFilaPartido(dc, *m_pPartido, m_nNumJornada, kColumnas, TextoMinuto().c_str());
}

// The scroll bar is made only for long lists, so the flag tells whether there is one to close. The
// lines and the button close before the popup itself.
CVentanaGoleador::~CVentanaGoleador()
{
    if (m_bScrollCreado)
        m_Scroll.Close();
    CerrarControles(m_aFilas, m_BotonVolver);
    Close();
}

// Makes the popup, its lines and its button; the scroll bar waits for PonerGoles, which knows how
// many goals there are. Club 0 is refused. The title becomes the window's text, which PaintWindow
// reads back to draw the heading.
bool CVentanaGoleador::Crear(CRORIridow* padre, uint16_t equipo, const char* titulo, int32_t jornada,
                             const int32_t* competicion, int32_t grupo)
{
    if (equipo == 0)
        return false;
    if (!Create(padre, CRectangulo(104, 108, 104 + 442, 108 + 292), titulo ? titulo : "", 0x402, 0))
        return false;
    m_Fondo.Create(kVentanaGoleadorFondo, 0, -1, GFXGetDepth());
    // The id is copied, so the caller's variable need not last. Without one the id is 0, and
    // TextoPie looks that up like any other.
    m_nCompeticion = competicion ? *competicion : 0;
    m_nGrupo = grupo;
    m_nJornada = jornada;
    for (int r = 0; r < kFilas; ++r)
        if (!m_aFilas[r].Create(this, CRectangulo(8, 50 + 18 * r, 8 + 394, 50 + 18 * r + 14), "", 0, 0))
            return false;

    const std::string carpeta = kVentanaGoleadorBotones;
    m_VolverOff.Create((carpeta + "bot02_off.bmp").c_str(), 0, -1, GFXGetDepth());
    m_VolverOn.Create((carpeta + "bot02_on.bmp").c_str(), 0, -1, GFXGetDepth());
    m_VolverOffAlfa.CreateAlpha((carpeta + "bot02_off_alpha.bmp").c_str());
    m_VolverOnAlfa.CreateAlpha((carpeta + "bot02_on_alpha.bmp").c_str());
    // Only the popup and its rows are essential: the list still reads without the button.
    if (m_BotonVolver.Create(this, EnImagen(CRectangulo(325, 252, 325 + 103, 252 + 34), m_VolverOff), tx_MIXED::TX_VOLVER,
                             0x800, kComandoVolver, kVentanaClasifBlanco)) {
        // Each picture is set only if it loaded; without them the button keeps its text.
        if (!m_VolverOff.IsEmpty())
            m_BotonVolver.SetImage(&m_VolverOff, SiHay(m_VolverOffAlfa), 0, 0, 50, 0);
        if (!m_VolverOn.IsEmpty())
            m_BotonVolver.SetImage(&m_VolverOn, SiHay(m_VolverOnAlfa), 2, 0, 50, 0);
    }
    return true;
}

void CVentanaGoleador::PonerGoles(const CPartido* const* partidos, const int32_t* jornadas, const int32_t* minutos,
                                  int32_t n)
{
    // The three arrays run in parallel, n entries each, and are kept by pointer: they must last as
    // long as the popup can scroll.
    m_aPartidos = partidos;
    m_aJornadas = jornadas;
    m_aMinutos = minutos;
    m_nGoles = n < 0 ? 0 : n;
    // A list that fits in the lines gets no scroll bar. The flag keeps a second call from making
    // the bar again, and if it cannot be made the first kFilas goals still show.
    if (m_nGoles > kFilas) {
        if (!m_bScrollCreado)
            m_bScrollCreado = m_Scroll.Crear(this, CRectangulo(405, 45, 423, 247), kIdScroll) != 0;
        if (m_bScrollCreado)
            m_Scroll.SetRangeStep(m_nGoles, kFilas, 1, kFilas);
    }
    MostrarDesde(0);
}

void CVentanaGoleador::MostrarDesde(int desde)
{
    // One missing array blanks the whole list, since a line needs the match, the matchday and the
    // minute together.
    const bool completa = m_aPartidos && m_aJornadas && m_aMinutos && m_nGoles > 0;
    for (int r = 0; r < kFilas; ++r) {
        const int i = desde + r;
        if (completa && i >= 0 && i < m_nGoles)
            m_aFilas[r].Poner(m_aPartidos[i], m_aJornadas[i], m_aMinutos[i]);
        else
            m_aFilas[r].Poner(nullptr, 0, 0);
    }
}

std::string CVentanaGoleador::TextoPie() const
{
    // The competition is fetched only if the list exists and knows the id. Otherwise the footer
    // goes without the interval's word and still gives the lead and the matchday.
    CCompeticion* c = CContextoJuego::m_pListaCompeticiones && CContextoJuego::m_pListaCompeticiones->Existe(m_nCompeticion)
                          ? CContextoJuego::m_pListaCompeticiones->Buscar(m_nCompeticion)
                          : nullptr;
    // The lead carries the article as the language joins it to the week's word ("alla", "zur", none in
    // English); the standings' lead, which names the matchday in some languages, read "Data up to
    // matchday the Week 3" here.
    const char* palabra = c ? c->GetTextoIntervalo(m_nGrupo) : "";
    char pie[256];
    std::snprintf(pie, sizeof(pie), "%s %s %d", tx_MIXED::TX_DATJOR_SEMANA, palabra ? palabra : "",
                  static_cast<int>(m_nJornada));
    // The characters are copied into the returned string, so the local buffer may end here.
    return pie;
}

void CVentanaGoleador::PaintWindow(CGFXDrawContext& dc)
{
    // The background goes first because the texts are drawn over it. If the picture did not load,
    // only the background is left out.
    if (!m_Fondo.IsEmpty())
        dc.DrawBitmap(m_Fondo, 0, 0);
    const CColor blanco(255, 255, 255);
    dc.SetColorFG(blanco);
    dc.SetFont("helneb11");
    dc.Text(CRectangulo(2, 12, 442, 30), GetText());
    dc.Text(CRectangulo(20, 35, 68, 50), tx_MIXED::TX_JOR);
    dc.Text(CRectangulo(59, 35, 354, 50), tx_MIXED::TX_PARTIDO);
    dc.Text(CRectangulo(351, 35, 403, 50), tx_ventanagoleador::TX_MIN);
    // The footer is put together again at each paint from the ids kept by Crear.
    dc.Text(CRectangulo(31, 261, 31 + 254, 261 + 18), TextoPie().c_str(), GFX_TXT_IZQUIERDA);
}

void CVentanaGoleador::Volver(CRORIridow*)
{
    EndModal(0);
}

void CVentanaGoleador::Desplazar(CRORIridow*)
{
    MostrarDesde(m_Scroll.GetPos());
}

// ---- the kinds and the run -----------------------------------------------------------------------

namespace EstadisticasClasificacion {

bool TipoValido(int tipo)
{
    // Relies on the kinds being consecutive from kJugados to kGolesContra. A new kind has to lie
    // within that range and needs its own case in Titulo and Cuenta.
    return tipo >= kJugados && tipo <= kGolesContra;
}

const char* Titulo(int tipo)
{
    // Mostrar checks the kind before asking for its title, so the empty text is only for other
    // callers.
    switch (tipo) {
    case kJugados: return tx_comp::TX_PARTJUGADOS;
    case kGanados: return tx_comp::TX_PARTIDOSGANADOS;
    case kEmpatados: return tx_comp::TX_PARTIDOSEMPATADOS;
    case kPerdidos: return tx_comp::TX_PARTIDOSPERDIDOS;
    case kGolesFavor: return tx_comp::TX_GOLESFAVOR;
    case kGolesContra: return tx_comp::TX_GOLESCONTRA;
    default: return "";
    }
}

// Tells whether a match belongs in the list of one kind for a club; a match the club did not play
// in never does. It does not look at m_bJugado: a match standing at 0-0 counts as a draw, so the
// caller must choose which matches to pass.
bool Cuenta(const CPartido& p, uint16_t equipo, int tipo)
{
    const bool local = p.m_nLocal == equipo;
    if (!local && p.m_nVisitante != equipo)
        return false;
    // Goals are turned to the club's side first. For the away club of a 2-1, propios is 1 and
    // ajenos 2, so the match counts as lost and in both goal lists.
    const uint8_t propios = local ? p.m_nGolesLocal : p.m_nGolesVisitante;
    const uint8_t ajenos = local ? p.m_nGolesVisitante : p.m_nGolesLocal;
    switch (tipo) {
    case kJugados: return true;
    case kGanados: return propios > ajenos;
    case kEmpatados: return propios == ajenos;
    case kPerdidos: return propios < ajenos;
    case kGolesFavor: return propios > 0;
    case kGolesContra: return ajenos > 0;
    default: return false;
    }
}

// Runs the popup over a selection already made. It gives 0 without opening anything if the kind is
// not valid, the selection is empty or the popup cannot be built.
int Mostrar(CRORIridow* padre, uint16_t equipo, int tipo, int32_t jornada, const CNXDate& fecha,
            const CSeleccion& seleccion)
{
    const int n = seleccion.m_aPartidos.GetNum();
    // PonerDatos takes a single count for both arrays, so a selection with fewer matchdays than
    // matches would be read past its end.
    if (!TipoValido(tipo) || n == 0 || seleccion.m_aJornadas.GetNum() != n)
        return 0;
    auto* popup = new CVentanaClasificacion();
    if (!popup->Crear(padre, equipo, Titulo(tipo), jornada, fecha)) {
        delete popup;
        return 0;
    }
    // Filled after Crear, which makes the lines, and before the run, so the list is complete when
    // the popup opens. The popup points into seleccion, which has to last until EjecutarPopup
    // returns.
    popup->PonerDatos(seleccion.m_aPartidos.GetDatos(), seleccion.m_aJornadas.GetDatos(), n);
    popup->SetOpenMode(11);
    // The page below cannot take new online data in place, so the popup has no owner to refresh.
    return CKlbGFXPopup::EjecutarPopup(popup, nullptr);
}

}  // namespace EstadisticasClasificacion
