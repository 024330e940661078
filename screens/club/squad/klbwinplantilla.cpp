// The squad screen: the sixteen views over the club's players, the rows with wage and contract
// years, the view chooser, the scroll bar and the player card.
#include "screens/club/squad/klbwinplantilla.h"

#include <cstdio>
#include <new>
#include <string>

#include "app/enlacewidgets.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/dinero.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listatransferibles.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "core/textodinero.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/transfers/verfichajugador.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinplantilla.h"

namespace {

// Filters a club's players through one of sixteen numbered views and shows the result in a
// scrolling list of rows. Init builds the controls and then calls PonerVista, the one path that
// refills list 0, whether the request comes from the chooser or from Refrescar. JugadoresVista
// picks the players: it gathers the club's own and lent-out ones, tests them with EnVista and, for
// views 10 and 15, appends the signings. The last view shown is kept in the static s_nVista, so a
// screen built later opens on it. The offers icons are static as well, loaded by Init and released
// by the destructor.
const GFXW_MSGMAP_ENTRY kMapaPlantilla[] = {
    GFXW_CLICKS(100, 124, KLBWinPlantilla::OnFicha),
    GFXW_CLICKS(250, 265, KLBWinPlantilla::OnVista),
    GFXW_CLICKS(360, 361, KLBWinPlantilla::OnVistaFilas),
    GFXW_SCROLL(1550, KLBWinPlantilla::OnScroll),
    {0, 0, 0, nullptr},
};

// The order must follow the enum from kArribaOn to kAbajoAlfa: on, off and mask for the top,
// centre and bottom rows. Init reaches a frame's off picture as base + 1 and its mask as base + 2,
// so a moved entry would give rows the wrong art.
const char* const kMarcosPlantilla[] = {
    "Graficos\\Plantilla\\linea_up_on.bmp",     "Graficos\\Plantilla\\linea_up_off.bmp",
    "Graficos\\Plantilla\\linea_up_alpha.bmp",  "Graficos\\Plantilla\\linea_center_on.bmp",
    "Graficos\\Plantilla\\linea_center_off.bmp", "Graficos\\Plantilla\\linea_center_alpha.bmp",
    "Graficos\\Plantilla\\linea_down_on.bmp",   "Graficos\\Plantilla\\linea_down_off.bmp",
    "Graficos\\Plantilla\\linea_down_alpha.bmp",
};

// A null list counts as an empty one, so views 3 and 4 then show nobody.
bool EnLista(const CListaTransferibles* lista, uint32_t id)
{
    return lista && lista->Contiene(id);
}

// Needs both an age at or past his retirement age and fewer than two contract years: at 35, with
// 35 as retirement age, he counts with 1 year left and does not with 2.
bool SeRetira(const CJugador& j)
{
    return j.GetEdad() >= j.GetEdadRetirada() && j.GetAnosContrato() < 2;
}

// Whether a player of the club stays for next season's squad.
bool SeQueda(const CJugador& j, const CEquipo& club, CCompeticion* competicion)
{
    // Same condition as SeRetira, applied only while OPCION_ENVEJECER is off; with the option on,
    // age takes nobody out of next season's squad.
    if (!OpcionActiva(OPCION_ENVEJECER) && j.GetEdad() >= j.GetEdadRetirada() && j.GetAnosContrato() <= 1)
        return false;
    // Also drops the players who are here on loan, as their contract names another club.
    if (j.m_Contrato.m_nEquipo != club.m_nId)
        return false;
    if (j.m_pCesion && j.m_pCesion->m_nEquipo != club.m_nId)
        return false;
    // An m_pCesion to another club was rejected just above, so one still set here names this club,
    // and it keeps a player whose contract is running out.
    if (j.GetAnosContrato() <= 1 && !j.m_pCesion)
        return false;
    // With this clause he stays only while the club's position is below the team count minus two:
    // among 20 teams, 17 passes and 18 does not. Without a competition he does not stay.
    if (j.m_Contrato.m_nFlags & CContrato::kLibreDescenso)
        return competicion && competicion->GetPosicion(club.m_nId) < competicion->GetNumEquipos() - 2;
    return true;
}

// Decides for one player whom JugadoresClub has gathered; the numbers follow the order of the
// table in NombreVista. View 10 has no case and falls to false, because JugadoresVista fills it
// from the signings instead.
bool EnVista(int vista, const CJugador& j, const CEquipo& club, CCompeticion* competicion)
{
    switch (vista) {
    case 0: return true;
    case 1: return j.m_nEquipo != club.m_nId;
    case 2: return j.m_Contrato.m_nEquipo != club.m_nId;
    case 3: return EnLista(CContextoJuego::m_pListaTransferibles, j.m_nId);
    case 4: return EnLista(CContextoJuego::m_pListaCedibles, j.m_nId);
    // An offer from this club itself does not count here; view 6 looks for that one.
    case 5:
        for (const COfertaJugador& o : j.m_aOfertasJugador)
            if (o.m_nEquipo != club.m_nId)
                return true;
        return false;
    case 6: return const_cast<CJugador&>(j).BuscarOfertaJugador(club.m_nId) != nullptr;
    case 7: return JugadorConOfertas(j);
    case 8: return j.m_pCesion && j.m_pCesion->m_nEquipo != club.m_nId;
    case 9: return j.GetAnosContrato() < 2;
    case 11: return (j.m_Contrato.m_nFlags & CContrato::kLibreDescenso) != 0;
    // Mirror of view 8: the same record, but naming this club.
    case 12: return j.m_pCesion && j.m_pCesion->m_nEquipo == club.m_nId;
    case 13: return !OpcionActiva(OPCION_ENVEJECER) && SeRetira(j);
    case 14: return j.m_Contrato.m_nPartidosRenovacion != 0;
    case 15: return SeQueda(j, club, competicion);
    default: return false;
    }
}

// The club's players: the squad players who play for it (those here on loan
// too) and are not listed as lent out, then the players it has lent out.
std::vector<CJugador*> JugadoresClub(const CEquipo& club)
{
    std::vector<CJugador*> v;
    auto cedido = [&club](uint32_t id) {
        for (uint32_t c : club.m_aCedidos)
            if (c == id)
                return true;
        return false;
    };
    // A player whose id is in m_aCedidos is left to the second loop, so he is not added by both
    // and the lent-out players come last. Null squad entries are skipped.
    for (CJugador* j : club.m_aPlantilla)
        if (j && j->m_nEquipo == club.m_nId && !cedido(j->m_nId))
            v.push_back(j);
    // An id for which JugadorPorId finds nobody is dropped.
    for (uint32_t id : club.m_aCedidos)
        if (CJugador* j = JugadorPorId(id))
            v.push_back(j);
    return v;
}

}  // namespace

CGFXSurface CFilaPlantilla::s_IconoOfertas;
CGFXSurface CFilaPlantilla::s_IconoOfertasAlfa;
int KLBWinPlantilla::s_nVista = 0;

const GFXW_MSGMAP KLBWinPlantilla::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaPlantilla};

// ---- the row ---------------------------------------------------------------------------------

void CFilaPlantilla::PaintWindow(CGFXDrawContext& dc)
{
    // A name beside the money icon ends before it instead of running under it.
    const CJugador* conIcono = GetJugador();
    // Must be set before PintarConColumnas draws the row: 126 with the icon at 127, and 0 without
    // an icon.
    m_nFinNombre = conIcono && JugadorConOfertas(*conIcono) ? kXIconoOfertas - 1 : 0;
    // Draws the standard part of the row and gives back its player; a row without one gets no
    // wage, years or icon.
    const CJugador* j = PintarConColumnas(dc);
    if (!j)
        return;
    char texto[kTamTexto];
    // The wage whole where it fits in its column, in millions where it does not: the one way over
    // the whole squad, the way the widest wage fits.
    dc.Text(CRectangulo(373, 0, 427, Height()),
            ColumnaSueldosDeLista(*this, dc.GetFont(), 427 - 373).Texto(texto, j->m_Contrato.m_fSueldo), GFX_TXT_LLENO);
    // The buffer can be reused because the wage has already been drawn.
    std::snprintf(texto, sizeof texto, "%d", j->GetAnosContrato());
    dc.Text(CRectangulo(427, 0, 467, Height()), texto, GFX_TXT_LLENO);
    DibujarIconoOfertas(dc, *j, s_IconoOfertas, s_IconoOfertasAlfa, kXIconoOfertas);
}

// ---- the views -------------------------------------------------------------------------------

// Where the view chooser's open choices start.
constexpr int kIzquierdaOpcionesVista = 440;

const char* KLBWinPlantilla::NombreVista(int vista)
{
    using namespace tx_klbwinplantilla;
    // The texts' own variables, read at each call: the language's table sets them.
    static const char* const* const nombres[kNumVistas] = {
        &TX_PLANTILLA_ACTUAL, &TX_CEDIDOS_A_OTRO_EQUIPO, &TX_CEDIDOS_EN_TU_EQUIPO, &TX_TRANSFERIBLES,
        &TX_CEDIBLES, &TX_CON_OFERTAS_DE_OTROS_EQUIPOS, &TX_CON_OFERTAS_DE_RENOVACION, &TX_CON_OFERTAS,
        &TX_CAMBIA_DE_EQUIPO, &TX_ULTIMO_ANYO, &TX_FICHAJES_PROXIMA_TEMPORADA, &TX_CLAUSULA_DESCENSO,
        &TX_CONTRATO_RENOVADO, &TX_SE_RETIRAN, &TX_CLAUSULA_DE_RENOVACION_PARTIDOS, &TX_PLANTILLA_PROXIMA_TEMPORADA};
    // A number outside 0 to 15 gives an empty text, not null, so the result can go straight to a
    // control.
    return vista >= 0 && vista < kNumVistas ? *nombres[vista] : "";
}

std::string KLBWinPlantilla::TextoEnLineas(const char* texto, const CGFXFontInfo& fuente, int ancho)
{
    return GFXTextoEnLineas(texto, fuente, ancho);
}

// Signings are appended without passing EnVista, since m_aFichados is itself the answer for view
// 10. View 15 joins both sources: first the players who stay, then the signings.
std::vector<CJugador*> KLBWinPlantilla::JugadoresVista(int vista, const CEquipo& club,
                                                       const CCompeticion* competicion)
{
    std::vector<CJugador*> salida;
    if (vista < 0 || vista >= kNumVistas)
        return salida;
    // A club without a competition has no next season's squad to show.
    if (vista == 15 && !competicion)
        return salida;
    CCompeticion* comp = const_cast<CCompeticion*>(competicion);
    if (vista != 10)
        for (CJugador* j : JugadoresClub(club))
            if (EnVista(vista, *j, club, comp))
                salida.push_back(j);
    if (vista == 10 || vista == 15)
        for (uint32_t id : club.m_aFichados)
            if (CJugador* j = JugadorPorId(id))
                salida.push_back(j);
    return salida;
}

// ---- the screen ------------------------------------------------------------------------------

KLBWinPlantilla::~KLBWinPlantilla()
{
    // The rows and the selector were given the addresses of this object's surfaces, so they are
    // closed before any surface is destroyed.
    CerrarControles(m_Scroll, m_aFilas, m_Selector, m_Leyenda, m_Vista.m_Parametros, m_Vista.m_Calificacion,
                    m_CabeceraClub);
    for (CGFXSurface& s : m_aMarcos)
        s.Destroy();
    CFilaPlantilla::s_IconoOfertas.Destroy();
    CFilaPlantilla::s_IconoOfertasAlfa.Destroy();
    Close();
}

int KLBWinPlantilla::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogo(padre, kIdPantalla, equipo);
    // Without a club the dialog stays bare: no rows or chooser are created, and m_nVista keeps its
    // -1.
    if (!creado || !equipo)
        return creado;
    m_pCompeticion = CompeticionDelClub(equipo);
    m_pszAyuda = "ayuda\\gestion_de_la_plantilla.htm";
    Titulo().PonerTexto(tx_klbwinplantilla::TX_GESTIONPLANTILLA);
    const int prof = GFXGetDepth();
    CargarImagenes(m_aMarcos, kMarcosPlantilla, {kArribaAlfa, kCentroAlfa, kAbajoAlfa});
    CargarConMascara(CFilaPlantilla::s_IconoOfertas, CFilaPlantilla::s_IconoOfertasAlfa, "Graficos\\Fichar\\ico_din");

    AnadirPestanas(192, 89);
    // The layout whose last columns are the wage and the contract years the rows paint.
    AnadirLista(10, 100, 0, 1, 1);
    AnadirListaAPestanas(0, 0);
    for (int i = 0; i < kFilas; ++i) {
        CFilaPlantilla& f = m_aFilas[i];
        // A row that cannot be created is left out of the list, and the others go on.
        if (!CrearFilaLista(f, this, 12, 119, 472, i, kIdFila))
            continue;
        f.SetFont("helneb9", false);
        // First entry of the row's frame: row 0 starts at 0, row 23 at 6 and the rows between at
        // 3. Row 23 thus takes pictures 6 (on) and 7 (off) with mask 8.
        const int base = i == 0 ? kArribaOn : i == kFilas - 1 ? kAbajoOn : kCentroOn;
        CGFXSurface* alfa = SiHay(m_aMarcos[base + 2]);
        if (!m_aMarcos[base].IsEmpty())
            f.SetImage(&m_aMarcos[base], alfa, 2);
        if (!m_aMarcos[base + 1].IsEmpty())
            f.SetImage(&m_aMarcos[base + 1], alfa, 0);
        f.m_bColores = 1;
        // The row is tied to list 0, the same one PonerVista empties and fills.
        f.PonerLista(GetLista(0));
        AnadirColumna(&f, 0);
    }
    m_Leyenda.Crear(this, CPunto(12, 562));

    // The view chooser.
    m_Mostrar.Create(this, CRectangulo(512, 100, 660, 114), tx_MIXED::TX_MOSTRAR, 0x800, 0, CColor(152, 212, 237));
    m_Mostrar.SetFont("helneb10", false);
    m_Bar.Create("Graficos\\botones\\Barras\\bar00_Off.bmp", 0, -1, prof);
    m_BarOn.Create("Graficos\\botones\\Barras\\bar00_On.bmp", 0, -1, prof);
    m_BarAlfa.CreateAlpha("Graficos\\botones\\Barras\\bar00_alpha.bmp");
    const auto [anchoBar, altoBar] = TamanoDe(m_Bar, CTamano(16, 16));
    // The choices open below the button, one under the other, over the rows' right end as far left
    // as the longest names need (a language's "changing club next season" ran past both ends of
    // the column's own width).
    m_Selector.CrearConArea(this, CRectangulo(512, 120, 512 + anchoBar, 120 + altoBar), "",
                            CRectangulo(kIzquierdaOpcionesVista, 138, 668, 152));
    CGFXSurface* barAlfa = SiHay(m_BarAlfa);
    PonerImagenesBoton(m_Selector, m_Bar, barAlfa, m_BarOn, barAlfa);
    // Option ids run from 250 to 265, the range the message map sends to OnVista, which subtracts
    // 250 to get the view back.
    for (int v = 0; v < kNumVistas; ++v)
        m_Selector.AnadirOpcion(static_cast<int>(kIdPrimeraVista) + v, NombreVista(v), 0, 0);
    m_NombreVista.Create(this, CRectangulo(534, 118, 668, 150), "", 0x800, 0, CColor(255, 255, 255));
    m_NombreVista.SetFont("helncb11", false);

    // Parameters or rating on the rows.
    m_Vista.Crear(this, CRectangulo(512, 480, 607, 514), CRectangulo(512, 518, 607, 552), kIdParametros, kIdCalificacion);

    m_CabeceraClub.Crear(this, equipo);
    // Tells PonerVista that this new chooser has no earlier view marked, before the remembered one
    // is applied.
    m_nVista = -1;
    PonerVista(s_nVista);
    return creado;
}

void KLBWinPlantilla::PonerVista(int vista)
{
    // Needs the old view as well as the new one, so it has to run before m_nVista is overwritten.
    MarcarVista(m_Selector, static_cast<int>(kIdPrimeraVista), m_nVista, vista);
    m_nVista = s_nVista = vista;
    const CGFXFontInfo* fuente = m_NombreVista.GetFont();
    // Without a font no width can be measured, and the name is then set unbroken.
    m_NombreVista.SetText(fuente ? TextoEnLineas(NombreVista(vista), *fuente, m_NombreVista.Width()).c_str()
                                 : NombreVista(vista));
    // The list is emptied first; otherwise the previous view's players would stay in front of the
    // new ones.
    VaciarLista(0);
    if (GetEquipo())
        for (CJugador* j : JugadoresVista(vista, *GetEquipo(), m_pCompeticion))
            AnadirFila(j, 0);
    RefrescarLista(0);
    const int filas = NumFilas(0);
    // A bar exists only when the rows do not hold everybody: 24 players need none, 25 do. It is
    // created once and kept while later views are long too, with its range and position set again
    // each time.
    if (filas > kFilas) {
        if (!m_Scroll.IsCreated())
            m_Scroll.Crear(this, CRectangulo(489, 117, 503, 554), kIdScroll);
        m_Scroll.SetRangeStep(filas, kFilas, 1, kFilas, false);
        m_Scroll.SetPos(0, false);
        SeleccionarFila(0, 0, false);
    } else if (m_Scroll.IsCreated()) {
        // A shorter view after a long one has nothing to scroll, so the old bar goes.
        m_Scroll.Close();
    }
    Invalidate();
}

void KLBWinPlantilla::Refrescar()
{
    // Before any view has been set the number is -1, and the whole squad, view 0, is taken.
    PonerVista(m_nVista < 0 ? 0 : m_nVista);
}

void KLBWinPlantilla::OnVista(CRORIridow* control)
{
    const int vista = static_cast<int>(control->GetId() - kIdPrimeraVista);
    // The choices close even when the current view is picked again; in that case the list is not
    // refilled and keeps its scroll position.
    m_Selector.CerrarLista();
    if (vista != m_nVista)
        PonerVista(vista);
}

void KLBWinPlantilla::OnFicha(CRORIridow* control)
{
    auto* fila = dynamic_cast<CFilaPlantilla*>(control);
    CJugador* j = fila ? fila->GetJugador() : nullptr;
    if (!j)
        return;
    // The request has to be in place before EndModal leaves this screen with code 955.
    PedirFichaJugador(j, 1, 1, 0);
    EndModal(955);
}

void KLBWinPlantilla::OnVistaFilas(CRORIridow* control)
{
    m_Vista.Elegir(control, m_aFilas);
}

void KLBWinPlantilla::OnScroll(CRORIridow*)
{
    SeguirBarraLista(*this, m_Scroll);
}
