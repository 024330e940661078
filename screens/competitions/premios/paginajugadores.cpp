// The players award page: creation for a month or the year, the rows of a division and their
// pictures, and the drawing of a row.
#include "screens/competitions/premios/paginajugadores.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "app/ventanaprincipal.h"
#include "competitions/competicion.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "screens/competitions/premios/nombrepremio.h"
#include "screens/mapamensajes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp_mundo.h"
#include "platform/win/cadenas.h"
#include "screens/pasoscomunes.h"

namespace {

// Builds the players award page and refills it whenever the selector's choice changes. Crear (a
// month, or a received list) and Init (the year) both end in CrearPagina, which lays out the
// controls and asks for the first division. CambiarDivision picks the month or year path by
// m_nMes, and both meet in CambiarDivisionFilas, which throws the old row windows away and makes
// one per club. Each row holds just a player's id and its pictures, and looks the names up when it
// is painted.
constexpr const char* kCarpetaJugadoresPremio = "Graficos\\comps\\jugadores_del_año\\";

}  // namespace

// The first row is tested before the last, so a table of one row takes the top picture. With n =
// 20, row 0 is the light top, row 1 a dark middle, row 2 a light middle and row 19, being odd, the
// dark bottom.
std::string CFilaJugadorPremio::ImagenFila(int i, int n)
{
    const std::string carpeta = kCarpetaJugadoresPremio;
    if (i == 0)
        return carpeta + "barra_top_clara.bmp";
    const bool par = i % 2 == 0;
    if (i == n - 1)
        return carpeta + (par ? "barra_down_clara.bmp" : "barra_down_oscura.bmp");
    return carpeta + (par ? "barra_med_clara.bmp" : "barra_med_oscura.bmp");
}

// Only the two end rows have a mask. For the others the empty name keeps m_Alfa unloaded, which
// makes PaintWindow copy the picture plainly.
std::string CFilaJugadorPremio::MascaraFila(int i, int n)
{
    const std::string carpeta = kCarpetaJugadoresPremio;
    if (i == 0)
        return carpeta + "barra_top_alpha.bmp";
    if (i == n - 1)
        return carpeta + "barra_down_alpha.bmp";
    return "";
}

void CFilaJugadorPremio::PaintWindow(CGFXDrawContext& dc)
{
    // The picture goes first and does not depend on the player, so a club without a winner still
    // shows its empty bar.
    if (!m_Imagen.IsEmpty())
        m_Alfa.IsEmpty() ? dc.DrawBitmap(m_Imagen, 0, 0) : dc.DrawMix(m_Imagen, m_Alfa, 0, 0);
    // Id 0 means no player, and the list is not asked for it.
    const CJugador* j = m_nJugador && CContextoJuego::m_pListaJugadores
                            ? CContextoJuego::m_pListaJugadores->GetJugador(m_nJugador)
                            : nullptr;
    if (!j)
        return;
    dc.SetFont("helcb11");
    dc.SetColorFG(CColor(0, 0, 0));
    DibujarNombrePremio(dc, CRectangulo(197, 0, 355, 17), j->GetNombre());
    // The club is the one the player belongs to when the row is painted; the row itself does not
    // keep the club it was made for.
    const CEquipo* e = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(j->m_nEquipo) : nullptr;
    if (e) {
        dc.SetColorFG(CColor(0x70, 0x34, 0x00));
        DibujarNombrePremio(dc, CRectangulo(5, 0, 163, 17), e->GetNombreCorto());
    }
}

// The selector's option ranges only pass a choice on to the selector; the rows change on command
// 1. The zero entry ends the table.
static const GFXW_MSGMAP_ENTRY kMapaJugadoresPremio[] = {
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionPais, CControlPaisDiv::kUltimaOpcionPais,
                CPaginaJugadoresAnio::OnElegirPais),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionDivision, CControlPaisDiv::kUltimaOpcionDivision,
                CPaginaJugadoresAnio::OnElegirDivision),
    GFXW_CLICK(1, CPaginaJugadoresAnio::CambiarDivision),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPaginaJugadoresAnio::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaJugadoresPremio};

CPaginaJugadoresAnio::~CPaginaJugadoresAnio()
{
    // The rows were created as children of this dialog, so they are closed here, while the
    // dialog's own members still exist.
    BorrarFilas();
}

void CPaginaJugadoresAnio::BorrarFilas()
{
    // A row is closed only if its window was created; clearing the vector then deletes the
    // objects.
    for (auto& f : m_aFilas)
        if (f->IsCreated())
            f->Close();
    m_aFilas.clear();
}

bool CPaginaJugadoresAnio::Crear(int mes, int ano, CListaPremios premios)
{
    // The source of the rows is settled here for the page's whole life: the received list in an
    // online game, the leagues otherwise.
    m_bConLista = CContextoJuego::m_bPartidaOnline != 0;
    if (m_bConLista) {
        m_Premios = std::move(premios);
    } else {
        // One human manager whose country has players for the month is enough, and the loop stops
        // at the first. A manager without a valid club id (0xFFFF or above), or whose club is not
        // found, does not count.
        bool califica = false;
        if (CListaManagers* managers = CContextoJuego::m_pListaManagers)
            for (int i = 0; i < managers->GetNum() && !califica; ++i) {
                const uint32_t id = (*managers)[i].m_nEquipo;
                const CEquipo* e = id < 0xFFFF && CContextoJuego::m_pListaEquipos
                                       ? CContextoJuego::m_pListaEquipos->GetEquipo(id)
                                       : nullptr;
                califica = e && PremiosTemporada::PaisConJugadoresMes(e->m_nPais, mes, ano);
            }
        if (!califica)
            return false;
    }
    // Month 0 passes, as it stands for the year; 13 or -1 is refused before any window is made.
    if (mes < 0 || mes > 12)
        return false;
    return CrearPagina(CGFXKlbMainWnd::Principal(), mes, ano, nullptr);
}

// Skips Crear's test of the managers' countries and leaves m_bConLista false, so the year's rows
// are asked of the leagues.
int CPaginaJugadoresAnio::Init(CRORIridow* padre, CEquipo*, int)
{
    return CrearPagina(padre, 0, 0, "ayuda\\jugadores_del_año.htm") ? 1 : 0;
}

bool CPaginaJugadoresAnio::CrearPagina(CRORIridow* padre, int mes, int ano, const char* ayuda)
{
    if (!CrearDialogo(padre, kIdPantalla, nullptr))
        return false;
    // The top bar names the award the page shows.
    Titulo().PonerTexto(tx_comp_mundo::TEXTO_TITULO_JUGADORES);
    if (ayuda)
        m_pszAyuda = ayuda;
    // Both must be set before the selector is created and the first division is asked for, since
    // CambiarDivision reads them to choose its path and its players.
    m_nMes = mes;
    m_nAno = ano;
    const std::string titulo =
        mes == 0 ? std::string(tx_comp_mundo::TEXTO_JUGADORESANIO) : TituloMesPremio(tx_comp_mundo::TEXTO_JUGADORESMES, mes, ano);
    // Loaded before the captions because the division's colour is chosen further down by looking
    // at this picture.
    Fondo().Create("Graficos\\comps\\jugadores_del_año\\fondo_jugadores.jpg");
    // The division and the heads of the columns on the table's panel, under the title (the division
    // stood across the panel's top edge); the rows begin under them.
    m_Division.Create(this, CRectangulo(110, 103, 110 + 268, 103 + 14), "", 0, 0);
    m_CabeceraJugador.Create(this, CRectangulo(290, 117, 290 + 80, 117 + 14), tx_MIXED::TX_JUGADOR, 0, 0);
    m_CabeceraEquipo.Create(this, CRectangulo(111, 117, 111 + 69, 117 + 14), tx_MIXED::TX_EQUIPO, 0, 0);
    // The two titles have boxes of their own: 200 wide for the year, 241 wide and two pixels lower
    // for a month.
    if (mes == 0)
        m_Titulo.Create(this, CRectangulo(167, 80, 167 + 200, 80 + 15), titulo.c_str(), 0, 0);
    else
        m_Titulo.Create(this, CRectangulo(123, 82, 364, 97), titulo.c_str(), 0, 0);
    for (CGFXStaticControl* t : {&m_Division, &m_CabeceraJugador, &m_CabeceraEquipo, &m_Titulo})
        t->SetFont("helcb11");
    // Black where the background is light; the generated one is dark under the caption.
    const CRectangulo rcDivision = m_Division.GetRect();
    // The caption's rectangle is in the dialog's coordinates while the background picture begins
    // under the top bar, so the bar's height is taken off to look at the pixels really behind the
    // text.
    m_Division.SetColorFG(GFXColorLegibleEn(Fondo(), CRectangulo(rcDivision.left, rcDivision.top - kAltoBarraArriba,
                                                                  rcDivision.right, rcDivision.bottom - kAltoBarraArriba),
                                            CColor(0, 0, 0)));
    for (CGFXStaticControl* t : {&m_CabeceraJugador, &m_CabeceraEquipo, &m_Titulo})
        t->SetColorFG(CColor(255, 255, 255));
    // With divisions; its first choice sends command 1.
    m_Selector.Crear(this, 500, 128, 1, GetEquipoUsuario());
    // Fills the table for the selector's starting choice. A repeated call with the same choice
    // gives the same rows, because the old ones are cleared first.
    CambiarDivision();
    return true;
}

void CPaginaJugadoresAnio::CambiarDivision(CRORIridow*)
{
    if (m_nMes == 0)
        CambiarDivisionAnio(m_Selector.GetCompeticion(), m_Selector.GetGrupo());
    else
        CambiarDivisionMes(m_Selector.GetCompeticion(), m_Selector.GetGrupo());
}

bool CPaginaJugadoresAnio::CambiarDivisionMes(int32_t competicion, int sub)
{
    return CambiarDivisionFilas(competicion, sub, false);
}

bool CPaginaJugadoresAnio::CambiarDivisionAnio(int32_t competicion, int sub)
{
    return CambiarDivisionFilas(competicion, sub, true);
}

bool CPaginaJugadoresAnio::CambiarDivisionFilas(int32_t competicion, int sub, bool anio)
{
    // The old rows go before the competition is looked up, so an unknown id leaves an empty table
    // and not the previous division's players.
    BorrarFilas();
    m_nCompeticion = competicion;
    m_nSub = sub;
    CCompeticion* c = CompeticionPorId(competicion);
    if (!c)
        return false;
    const int n = c->GetNumEquiposGrupoPropio(sub);
    // Declared outside the year's branch because caption may point into it until the text is set
    // below.
    char nombre[500] = {};
    const char* caption = c->GetTextoNombre();
    // The year's caption names the group when the competition has several and the competition
    // itself when it has one; a month's caption is the competition's text name whatever the group.
    if (anio) {
        const bool unaParte = c->GetNumGruposPropios() == 1;
        caption = unaParte ? c->GetNombre(nombre, sizeof nombre) : c->GetNombreGrupo(sub, nombre, sizeof nombre);
    }
    m_Division.SetText(CopiaMayusculasConOrdinales(caption).c_str());

    // The players of the rows: asked of the league, or read from the award list.
    std::vector<uint16_t> jugadores(static_cast<size_t>(n > 0 ? n : 0), 0);
    // Every club starts with player 0, so whatever the source does not fill becomes a bar without
    // names.
    if (m_bConLista) {
        bool hallada = false;
        for (const CPaisPremio& p : m_Premios)
            for (const CLigaPremio& l : p.m_aLigas) {
                // Only the first league with this id is used. The negative test comes before the
                // cast, which would turn -1 into a huge index.
                if (hallada || static_cast<int32_t>(l.m_nId) != competicion || sub < 0 ||
                    static_cast<size_t>(sub) >= l.m_aSubs.size())
                    continue;
                hallada = true;
                const auto& equipos = l.m_aSubs[static_cast<size_t>(sub)].m_aEquipos;
                // Bounded by both sizes: a list of 22 clubs in a group of 20 gives its first 20,
                // and a list of 18 leaves the last two rows blank.
                for (size_t i = 0; i < equipos.size() && i < jugadores.size(); ++i)
                    jugadores[i] = static_cast<uint16_t>(equipos[i].m_nJugador);
            }
    } else {
        // Rows follow the group's own order of clubs, with one question to the league per club.
        for (int i = 0; i < n; ++i) {
            const uint16_t equipo = c->GetEquipoGrupo(sub, i);
            jugadores[static_cast<size_t>(i)] = anio ? PremiosTemporada::JugadorAnioEquipo(competicion, sub, equipo)
                                                     : c->GetJugadorDelMesEquipo(sub, equipo, m_nMes, m_nAno);
        }
    }
    for (int i = 0; i < n; ++i) {
        auto fila = std::make_unique<CFilaJugadorPremio>();
        fila->m_nJugador = jugadores[static_cast<size_t>(i)];
        fila->m_Imagen.Create(CFilaJugadorPremio::ImagenFila(i, n).c_str());
        const std::string mascara = CFilaJugadorPremio::MascaraFila(i, n);
        if (!mascara.empty())
            fila->m_Alfa.CreateAlpha(mascara.c_str());
        // The window takes the picture's size, or 395 by kAltoFila when the picture could not be
        // loaded, so the names still have a row to be drawn in.
        const int ancho = fila->m_Imagen.IsEmpty() ? 395 : fila->m_Imagen.Width();
        const int alto = fila->m_Imagen.IsEmpty() ? kAltoFila : fila->m_Imagen.Height();
        // The step is fixed and does not follow the picture's height: row 0 is at 131, row 1 at
        // 149 and row 19 at 131 + 18 * 19 = 473.
        const int y = kPrimeraYFila + kAltoFila * i;
        fila->Create(this, CRectangulo(63, y, 63 + ancho, y + alto), "", 2048, 0);
        // The vector owns the row through a pointer, so the window object keeps its address when
        // the vector grows.
        m_aFilas.push_back(std::move(fila));
    }
    Invalidate();
    return true;
}

void CPaginaJugadoresAnio::OnElegirPais(CRORIridow* control)
{
    m_Selector.ElegirPais(control);
}

void CPaginaJugadoresAnio::OnElegirDivision(CRORIridow* control)
{
    m_Selector.ElegirDivision(control);
}
