// The results page of the Spanish divisions in groups: the view buttons and the switch between the
// league view and the promotion groups' page.
#include "screens/competitions/resultadosliga.h"

#include <cstdio>
#include <iterator>
#include <new>

#include "competitions/competicion.h"
#include "competitions/idscompeticion.h"
#include "competitions/paginacompeticion.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/liguillaascenso.h"
#include "screens/competitions/playoff.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"
#include "texts/tx_liga2bresult.h"

// ---- the view button ------------------------------------------------------------------------------

namespace {

// Both ids lead to Alternar, which does not look at the control clicked: the button already knows
// its own id.
const GFXW_MSGMAP_ENTRY kResultadosLigaMapaBoton[] = {
    GFXW_CLICKS(CBotonVista::kIdPrimero, CBotonVista::kIdSegundo, CBotonVista::Alternar),
    {0, 0, 0, nullptr},
};

constexpr const char* kResultadosLigaBotones = "Graficos\\botones\\general\\";

}  // namespace

const GFXW_MSGMAP CBotonVista::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kResultadosLigaMapaBoton};

// The call is qualified because a destructor does not dispatch to a derived class; it runs this
// class's Close.
CBotonVista::~CBotonVista()
{
    CBotonVista::Close();
}

bool CBotonVista::Crear(CGFXDialog* padre, const CPunto& pos, uint32_t id, CPaginaConVistas* pagina,
                        const char* imagen)
{
    // Ties the four surfaces to the endings of their file names, so one loop loads them all. With
    // "bot03" the first path is Graficos\botones\general\bot03_off.bmp.
    struct {
        CGFXSurface& imagen;
        const char* sufijo;
        bool mascara;
    } imagenes[] = {{m_off, "_off.bmp", false},
                    {m_offMascara, "_off_alpha.bmp", true},
                    {m_on, "_on.bmp", false},
                    {m_onMascara, "_on_alpha.bmp", true}};
    for (auto& i : imagenes) {
        char ruta[96];
        std::snprintf(ruta, sizeof ruta, "%s%s%s", kResultadosLigaBotones, imagen, i.sufijo);
        // Emptied first, so that calling Crear again replaces the old pictures.
        i.imagen.Destroy();
        // Masks are loaded as alpha surfaces; the pictures are loaded at the current screen depth.
        if (i.mascara)
            i.imagen.CreateAlpha(ruta, 0, -1);
        else
            i.imagen.Create(ruta, 0, -1, GFXGetDepth());
    }
    // Without its picture the button keeps a size its text fits in.
    const CTamano tam = m_off.IsEmpty() ? CTamano(110, 19) : m_off.Size();
    if (!Create(padre, CRectangulo(pos, tam), "", 0x800, 0))
        return false;
    // The id is kept because Alternar passes it on as the view number. It therefore has to agree
    // with the numbering of CambiarVista, where 0 is the league and phase i is view i + 1.
    m_pPagina = pagina;
    m_nId = id;
    if (!m_boton.Create(this, CRectangulo(CPunto(0, 0), tam), "", 0x800, id))
        return false;
    m_boton.SetFont("helcb11", false);
    m_boton.SetImage(&m_off, SiHay(m_offMascara), 0, 0, 50, 0);
    m_boton.SetImage(&m_on, SiHay(m_onMascara), 1, 0, 50, 0);
    return true;
}

// A null text is shown as empty. The font is chosen before the text is set, from the candidates
// listed and with 6 pixels of the width held back: a button 110 wide leaves 104 for the text.
void CBotonVista::PonerTexto(const char* texto)
{
    const char* t = texto ? texto : "";
    m_boton.SetFont(GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10", "helncb9", "helncb8"}, t, m_boton.Width() - 6),
                    false);
    m_boton.SetText(t, true);
}

// From the league view (0) it goes to the button's phase; from a phase it goes back to 0, so the
// same button leads there and back. Nothing happens until Crear has linked a page.
void CBotonVista::Alternar(CRORIridow*)
{
    if (!m_pPagina)
        return;
    m_pPagina->CambiarVista(m_pPagina->Vista() == 0 ? static_cast<int>(m_nId) : 0);
}

// The inner button is a child of this dialog, so it is closed first.
void CBotonVista::Close()
{
    m_boton.Close();
    CGFXDialog::Close();
}

// ---- the members ----------------------------------------------------------------------------------

namespace {

// These makers share one signature so that the table below can point to them; the two promotion
// pages and the relegation page have no use for the id. The promotion makers may return null,
// which NuevaFase checks.
CPaginaCompeticion* ResultadosLigaAscenso2B(int32_t)
{
    return new (std::nothrow) CVentanaLiguillaAscenso(false);
}

CPaginaCompeticion* ResultadosLigaAscenso3A(int32_t)
{
    return new (std::nothrow) CVentanaLiguillaAscenso(true);
}

CPaginaCompeticion* ResultadosLigaDescenso2B(int32_t)
{
    return PaginasPlayOff::CrearDescenso2B();
}

CPaginaCompeticion* ResultadosLigaPlayOff(int32_t idLiga)
{
    return PaginasPlayOff::CrearIngles(idLiga);
}

// Fills the unused second place of a competition with one phase. Its null maker is what
// CambiarVista tests before creating a page.
constexpr CFaseResultadosLiga kResultadosLigaNinguna = {nullptr, nullptr, nullptr};

}  // namespace

// One row per competition, filled by position: the matchday settings, the kind of league view, the
// picture name of the buttons, whether the league handed to the maker is kept, the number of
// phases and the phases. That number must match the phases filled in and cannot pass two. A phase
// holds the button's text while the league is shown, its text while the phase is shown, and the
// page's maker. The texts are stored as addresses and read when a button is labelled.
const CMiembroResultadosLiga CPantallaResultadosLiga::kMiembros[6] = {
    {{IdComp::kLiga2B, "LIGA2B", &tx_MIXED::TX_LIGA_2B, 10, EFuenteJornada::kEspana},
     EVistaResultadosLiga::kJornadas,
     "bot03",
     false,
     2,
     {{&tx_liga2bresult::TEXTO_LIGA_PROMO, &tx_liga2bresult::TEXTO_LIGA_RESULT, &ResultadosLigaAscenso2B},
      {&tx_comp::TX_PLAYOFFS, &tx_liga2bresult::TEXTO_LIGA_RESULT, &ResultadosLigaDescenso2B}}},
    {{IdComp::kLiga3A, "LIGA3A", &tx_MIXED::TX_LIGA_3, 11, EFuenteJornada::kEspana},
     EVistaResultadosLiga::kJornadas,
     "bot03",
     false,
     1,
     {{&tx_liga2bresult::TEXTO_LIGA_PROMO, &tx_liga2bresult::TEXTO_LIGA_RESULT, &ResultadosLigaAscenso3A},
      kResultadosLigaNinguna}},
    {{IdComp::kSerieC1, "SERIEC1X", nullptr, 9, EFuenteJornada::kPlantilla},
     EVistaResultadosLiga::kJornadas,
     "bot",
     true,
     1,
     {{&tx_comp::TX_PLAYOFFS, &tx_comp::TX_LIGA, &ResultadosLigaPlayOff}, kResultadosLigaNinguna}},
    {{IdComp::kFirstDivision, "FIRSTDIVISION", &tx_comp_uk::TEXTO_LIGA_FIRST, CPaginaFechasLiga::kMaxPartidos,
      EFuenteJornada::kPlantilla},
     EVistaResultadosLiga::kFechas,
     "bot",
     false,
     1,
     {{&tx_comp::TX_PLAYOFFS, &tx_comp::TX_LIGA, &ResultadosLigaPlayOff}, kResultadosLigaNinguna}},
    {{IdComp::kSecondDivision, "SECONDDIVISION", &tx_comp_uk::TEXTO_LIGA_SECOND, CPaginaFechasLiga::kMaxPartidos,
      EFuenteJornada::kPlantilla},
     EVistaResultadosLiga::kFechas,
     "bot",
     false,
     1,
     {{&tx_comp::TX_PLAYOFFS, &tx_comp_uk::TEXTO_LIGA_MIN, &ResultadosLigaPlayOff}, kResultadosLigaNinguna}},
    {{IdComp::kThirdDivision, "THIRDDIVISION", &tx_comp_uk::TEXTO_LIGA_THIRD, CPaginaFechasLiga::kMaxPartidos,
      EFuenteJornada::kPlantilla},
     EVistaResultadosLiga::kFechas,
     "bot",
     false,
     1,
     {{&tx_comp::TX_PLAYOFFS, &tx_comp::TX_LIGA, &ResultadosLigaPlayOff}, kResultadosLigaNinguna}},
};

// Null means that the competition has no row, and CrearPagina then makes no page. The pointer
// leads into the static table, so the caller must not free it.
const CMiembroResultadosLiga* CPantallaResultadosLiga::Miembro(int32_t idCompeticion)
{
    for (const CMiembroResultadosLiga& m : kMiembros)
        if (m.jornada.idCompeticion == idCompeticion)
            return &m;
    return nullptr;
}

// ---- the phases ---------------------------------------------------------------------------------

CFasesResultadosLiga::~CFasesResultadosLiga()
{
    // The phase pages go before the buttons that switch them.
    Liberar();
    for (CBotonVista& b : m_aBotones)
        b.Close();
}

// Runs repeatedly over the same slots: at a change of view, from the page's destructor and from
// this class's own. It relies on LiberarPagina leaving a slot that can be released again.
void CFasesResultadosLiga::Liberar()
{
    for (CPaginaCompeticion*& p : m_apFases)
        LiberarPagina(p);
}

// The phase must have a maker; CambiarVista checks that before calling. The caller owns the page
// and has to store it in m_apFases or release it.
CPaginaCompeticion* CFasesResultadosLiga::NuevaFase(int i) const
{
    CPaginaCompeticion* p = m_miembro.fase[i].crear(m_miembro.jornada.idCompeticion);
    if (!p)
        CGFXException::SinMemoria();
    return p;
}

// Stores what later changes of view need, builds the buttons and shows the league. The buttons
// must exist before CambiarVista(0), which enables and labels them.
bool CFasesResultadosLiga::Abrir(CGFXDialog* padre, CCompeticion* liga, uint16_t grupo, uint16_t equipo,
                                 CVistaLiga* vistaLiga, CPaginaConVistas* pagina)
{
    m_pPadre = padre;
    m_pLiga = liga;
    m_nGrupoControles = grupo;
    m_nEquipo = equipo;
    m_pVistaLiga = vistaLiga;
    if (!padre || !liga || !vistaLiga)
        return false;
    // The second button under the first (a picture taller than 20 pixels would cover it at 537).
    int y = 517;
    for (int i = 0; i < m_miembro.fases; ++i) {
        m_aBotones[i].Crear(padre, CPunto(482, y), CBotonVista::kIdPrimero + static_cast<uint32_t>(i), pagina,
                            m_miembro.imagenBoton);
        // A button 19 pixels high moves the next one to 537; one 26 high moves it to 543.
        y += m_aBotones[i].IsCreated() && m_aBotones[i].Height() > 20 ? m_aBotones[i].Height() : 20;
    }
    // With -1 no view counts as shown, so CambiarVista does not try to close a league view that
    // was never opened.
    m_nVista = -1;
    return CambiarVista(0);
}

// Swaps the league view for a phase page or back. View 0 is the league and view n is phase n - 1
// of the table. The buttons are kept through the change, since the click that asks for it comes
// from one of them.
bool CFasesResultadosLiga::CambiarVista(int vista)
{
    if (vista < 0 || vista > m_miembro.fases || !m_pPadre || !m_pVistaLiga)
        return false;
    // The page of the phase first: a phase without one leaves the view as it was.
    CPaginaCompeticion* nueva = nullptr;
    if (vista > 0) {
        if (!m_miembro.fase[vista - 1].crear)
            return false;
        nueva = NuevaFase(vista - 1);
    }
    // Leave the view shown.
    if (m_nVista == 0)
        m_pVistaLiga->CerrarVistaLiga();
    // Drops the page of the phase shown before, if there was one. The new page is still held in
    // the local pointer and is not affected.
    Liberar();
    m_nVista = vista;
    if (vista == 0) {
        const bool abierta = m_pVistaLiga->AbrirVistaLiga();
        // Each button is enabled while its phase has something to show.
        for (int i = 0; i < m_miembro.fases; ++i) {
            CBotonVista& b = m_aBotones[i];
            if (!b.IsCreated())
                continue;
            bool puede = false;
            if (m_miembro.fase[i].crear) {
                // A page is made just to ask whether it could open, and is released at once, so
                // PuedeAbrir must work on a page that was never opened.
                CPaginaCompeticion* p = NuevaFase(i);
                puede = p->PuedeAbrir(m_pPadre, m_pLiga);
                LiberarPagina(p);
            }
            // The control is touched when its state changes and otherwise left alone.
            if (b.Boton().IsEnabled() != puede)
                b.Boton().Enable(puede, true);
            // Puts back the league-view text, which a phase shown before will have replaced.
            b.PonerTexto(*m_miembro.fase[i].textoLiga);
        }
        return abierta;
    }
    // A later phase: the other button off while it is shown.
    for (int i = 0; i < m_miembro.fases; ++i)
        if (i != vista - 1 && m_aBotones[i].IsCreated() && m_aBotones[i].Boton().IsEnabled())
            m_aBotones[i].Boton().Enable(false, true);
    // The phase gets the control group after the league's, keeping their controls apart: group 3
    // for the league means 4 for the phase. The page is stored once it has opened; otherwise it is
    // released and its slot stays empty, while m_nVista keeps the phase's number, so the next
    // click on the button returns to the league.
    if (nueva->PuedeAbrir(m_pPadre, m_pLiga) &&
        nueva->Abrir(m_pPadre, m_pLiga, static_cast<uint16_t>(m_nGrupoControles + 1), m_nEquipo)) {
        m_apFases[vista - 1] = nueva;
        if (CGFXMainWindow::pMainWnd)
            CGFXMainWindow::pMainWnd->SetOpenMode(4);
    } else {
        LiberarPagina(nueva);
    }
    // The button of the phase shown stays enabled and now carries the text for the way back.
    CBotonVista& b = m_aBotones[vista - 1];
    if (b.IsCreated())
        b.PonerTexto(*m_miembro.fase[vista - 1].textoFase);
    return true;
}

// ---- the pages ----------------------------------------------------------------------------------

CPantallaResultadosLiga::CPantallaResultadosLiga(const CMiembroResultadosLiga& miembro)
    : CPaginaJornadaLiga(miembro.jornada), m_miembro(miembro), m_fases(miembro)
{
}

CPantallaResultadosLiga::~CPantallaResultadosLiga()
{
    // Releases the phase pages while the rest of this page still exists; as a member, m_fases
    // would otherwise do it after this body has ended.
    m_fases.Liberar();
}

bool CPantallaResultadosLiga::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_pPadre = padre;
    m_nGrupoControles = grupo;
    m_nEquipo = equipo;
    // For a row marked this way, the league stored by CrearPagina takes precedence over the one
    // the screen passes in.
    if (m_miembro.ligaCreadora && m_pLigaCreadora)
        competicion = m_pLigaCreadora;
    m_pCompeticion = competicion;
    // The page was built from one row of the table, so a league with another id is refused.
    if (!padre || !competicion || competicion->GetId() != m_miembro.jornada.idCompeticion)
        return false;
    // The page passes itself twice: as the league view that m_fases opens and closes, and as the
    // page the buttons talk to.
    return m_fases.Abrir(padre, competicion, grupo, equipo, this, this);
}

bool CPantallaResultadosLiga::AbrirVistaLiga()
{
    // Names the base class on purpose. A plain Abrir would call this class's own, which goes
    // through m_fases and CambiarVista(0) back to here without end.
    return CPaginaJornadaLiga::Abrir(m_pPadre, m_pCompeticion, m_nGrupoControles, m_nEquipo);
}

CPantallaResultadosIng::CPantallaResultadosIng(const CMiembroResultadosLiga& miembro)
    : CPaginaFechasLiga(miembro.jornada.titulo), m_fases(miembro)
{
}

CPantallaResultadosIng::~CPantallaResultadosIng()
{
    m_fases.Liberar();
}

// The counterpart for the pages by date. The league is taken as passed, with no check against the
// table's id.
bool CPantallaResultadosIng::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_pPadre = padre;
    m_nGrupoControles = grupo;
    m_nEquipo = equipo;
    m_pCompeticion = competicion;
    if (!padre || !competicion)
        return false;
    return m_fases.Abrir(padre, competicion, grupo, equipo, this, this);
}

bool CPantallaResultadosIng::AbrirVistaLiga()
{
    // Qualified for the same reason as in CPantallaResultadosLiga: the override would lead back
    // here.
    return CPaginaFechasLiga::Abrir(m_pPadre, m_pCompeticion, m_nGrupoControles, m_nEquipo);
}

// The shared maker for the whole table: it finds the row by the competition's id and lets the kind
// of view decide the class.
CPaginaCompeticion* CPantallaResultadosLiga::CrearPagina(CCompeticion& competicion, int grupo)
{
    const CMiembroResultadosLiga* m = Miembro(competicion.GetId());
    if (!m)
        return nullptr;
    if (m->vista == EVistaResultadosLiga::kFechas) {
        return NuevoObjeto<CPantallaResultadosIng>(*m);
    }
    auto* p = NuevoObjeto<CPantallaResultadosLiga>(*m);
    // These pages keep the league they were made for and are given no group.
    if (m->ligaCreadora) {
        p->PonerLigaCreadora(&competicion);
        return p;
    }
    const int grupos = competicion.GetNumGrupos();
    // Brings the group into range: with 5 groups, -1 becomes 0 and 7 becomes 4. If the competition
    // reports no groups, a group of 0 or more is passed on as it is.
    const int g = grupo < 0 ? 0 : (grupos > 0 && grupo >= grupos ? grupos - 1 : grupo);
    p->PonerGrupo(static_cast<uint16_t>(g));
    return p;
}

void CPantallaResultadosLiga::Instalar()
{
    // The rows can share one maker because CrearPagina looks the row up again from the competition
    // it is given.
    for (const CMiembroResultadosLiga& m : kMiembros)
        FabricaPaginas::SetCreadorResultados(m.jornada.idCompeticion, &CrearPagina);
}
