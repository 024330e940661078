// The league matchday page: the table of members, the matchday read from the league base or the
// Spanish calendar, the opening rules and the panel kept on the matchday shown.
#include "screens/competitions/jornadaliga.h"

#include "app/klbgfxdialog.h"
#include "competitions/argentina/ligaargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/premierbase.h"
#include "core/contexto.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"
#include "texts/tx_comp_de.h"
#include "texts/tx_comp_es.h"
#include "texts/tx_comp_fr.h"
#include "texts/tx_comp_it.h"
#include "texts/tx_comp_uk.h"

// Shared by the matchday page here and by CPaginaFechasLiga, so a change shows in both. The panel
// reads the colours by position: keep the order, and fill every entry, since a missing one would
// silently become 0, which is black.
const uint32_t CPaginaJornadaLiga::kColores[CPanelResultadosJornada::kColores] = {
    0x000000, 0x26205A, 0x282850, 0x000000, 0x26205A, 0x000000, 0x26205A,
    0x3C3C64, 0xFFFF55, 0x26205A, 0xB4C8DC, 0x8CA0B4, 0x282850,
};

// One row per league; the leagues still to come are more rows of this table.
const CMiembrosJornada CPaginaJornadaLiga::kLigas[21] = {
    {IdComp::kSerieA, "SERIEA", &tx_comp_it::TEXTO_LIGA_SERIEA, 9, EFuenteJornada::kPlantilla},
    {IdComp::kSerieB, "SERIEB", &tx_comp_it::TEXTO_LIGA_SERIEB, 10, EFuenteJornada::kPlantilla},
    {IdComp::kFrance1, "FRANCE1", &tx_comp_fr::TEXTO_LIGA_FRANCE_1, 9, EFuenteJornada::kPlantilla},
    {IdComp::kFrance2, "FRANCE2", &tx_comp_fr::TEXTO_LIGA_FRANCE_2, 10, EFuenteJornada::kPlantilla},
    {IdComp::kBundes1, "BUNDES1", &tx_comp_de::TEXTO_LIGA_BUND1, 9, EFuenteJornada::kPlantilla},
    {IdComp::kBundes2, "BUNDES2", &tx_comp_de::TEXTO_LIGA_BUND2, 9, EFuenteJornada::kPlantilla},
    {IdComp::kBundes3A, "BUNDES3A", &tx_comp_de::TEXTO_LIGA_BUND3A, 9, EFuenteJornada::kPlantilla},
    {IdComp::kBundes3B, "BUNDES3B", &tx_comp_de::TEXTO_LIGA_BUND3B, 9, EFuenteJornada::kPlantilla},
    {IdComp::kLiga1, "LIGA1", &tx_comp_es::TEXTO_LIGA_1_LARGO, 10, EFuenteJornada::kEspana},
    {IdComp::kLiga2, "LIGA2", &tx_comp_es::TEXTO_LIGA_2, 11, EFuenteJornada::kEspana},
    {IdComp::kSimuMundiLiga, "SIMUMUNDILIGA", &tx_comp::TX_LIGA_SM, 10, EFuenteJornada::kVirtual},
    // Each group of the Argentine second division is a league of the league base.
    {IdComp::kLigaArgentinaB, "LIGAARG_1B", &tx_MIXED::TX_LIGA_ARG, 10, EFuenteJornada::kPlantilla},
    {IdComp::kLigaArgentina, "LIGA1A", &tx_MIXED::TX_LIGA_ARG, 10, EFuenteJornada::kArgentina},
    // The small countries' divisions: their caption is the league's name in capitals.
    {IdComp::kPortugal1, "PORTUG1", nullptr, 9, EFuenteJornada::kPlantilla},
    {IdComp::kPortugal2, "PORTUG2", nullptr, 9, EFuenteJornada::kPlantilla},
    {IdComp::kEscocia1, "ESCOCI1", nullptr, 6, EFuenteJornada::kPlantilla},
    {IdComp::kEscocia2, "ESCOCI2", nullptr, 5, EFuenteJornada::kPlantilla},
    {IdComp::kHolanda1, "HOLAND1", nullptr, 9, EFuenteJornada::kPlantilla},
    {IdComp::kHolanda2, "HOLAND2", nullptr, 9, EFuenteJornada::kPlantilla},
    {IdComp::kBelgica1, "BELGIC1", nullptr, 9, EFuenteJornada::kPlantilla},
    {IdComp::kBelgica2, "BELGIC2", nullptr, 9, EFuenteJornada::kPlantilla},
};

namespace {

// The results pages' background in the screen they stand in.
void FondoJornada(CGFXDialog* padre)
{
    // The background belongs to CKlbGFXDialog, so a page standing in another kind of dialog, or
    // without a parent, leaves it alone.
    if (auto* pantalla = dynamic_cast<CKlbGFXDialog*>(padre)) {
        pantalla->Fondo().Create("Graficos\\comps\\fondo_001.jpg", 0, -1, GFXGetDepth());
        pantalla->Invalidate(false);
    }
}

}  // namespace

// ---- the half buttons ----------------------------------------------------------------------------

namespace {

// Both button ids lead to the same handler, which tells the buttons apart by the control it is
// given; the zero entry closes the table.
const GFXW_MSGMAP_ENTRY kMitadEntradas[] = {
    GFXW_CLICKS(CSelectorMitad::kIdApertura, CSelectorMitad::kIdClausura, CSelectorMitad::CambiarTorneo),
    {0, 0, 0, nullptr},
};

}  // namespace

const GFXW_MSGMAP CSelectorMitad::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMitadEntradas};

CSelectorMitad::~CSelectorMitad()
{
    Close();
}

// Keeps a plain pointer to the page without owning it. The bar is itself a member of that page, so
// the page outlives it. When the window cannot be created the result is false and no buttons
// exist, a state Marcar allows for.
bool CSelectorMitad::Crear(CGFXDialog* padre, CPaginaJornadaLiga* pagina)
{
    m_pPagina = pagina;
    if (!Create(padre, CRectangulo(CPunto(100, 500), CTamano(300, 80)), "", 0x800, 0))
        return false;
    // The images must be loaded before the two buttons are made from them, and the buttons must
    // exist before Marcar can check one.
    m_Imagenes.Cargar();
    m_Imagenes.Crear(this, m_BotonApertura, 5, tx_comp_ar::TEXT_APERTURA, 0x30800, kIdApertura, CColor::Ninguno());
    m_Imagenes.Crear(this, m_BotonClausura, 150, tx_comp_ar::TEXT_CLAUSURA, 0x20800, kIdClausura, CColor::Ninguno());
    Marcar(false);
    return true;
}

// Sets both checks from one flag, so the two buttons cannot end up both on or both off. The page
// also calls it when a matchday moves into the Clausura, possibly without the buttons having been
// created, hence the tests.
void CSelectorMitad::Marcar(bool clausura)
{
    if (m_BotonApertura.IsCreated())
        m_BotonApertura.SetCheck(clausura ? 0 : 1);
    if (m_BotonClausura.IsCreated())
        m_BotonClausura.SetCheck(clausura ? 1 : 0);
}

// Compares the address of the pressed control: the Clausura button asks for the Clausura, anything
// else for the Apertura. The page decides whether this is a change and sets the checks in return.
void CSelectorMitad::CambiarTorneo(CRORIridow* control)
{
    if (m_pPagina)
        m_pPagina->MostrarMitad(control == &m_BotonClausura);
}

// ---- the page ------------------------------------------------------------------------------------

const CMiembrosJornada* CPaginaJornadaLiga::Miembros(int32_t idCompeticion)
{
    return EntradaPorId(kLigas, &CMiembrosJornada::idCompeticion, idCompeticion);
}

// Keeps a reference to the row, not a copy, so the row must outlive the page; the rows of the
// static kLigas table do.
CPaginaJornadaLiga::CPaginaJornadaLiga(const CMiembrosJornada& miembros) : m_miembros(miembros) {}

CPaginaJornadaLiga::~CPaginaJornadaLiga()
{
    CerrarGrupo();
    CerrarVistaLiga();
}

// Closes the half buttons for every league, although only the Argentine source creates them.
void CPaginaJornadaLiga::CerrarVistaLiga()
{
    m_panel.Close();
    m_tira.Emblema().Close();
    m_tira.Close();
    m_mitades.Close();
}

// The Spanish and simulator leagues are read through m_esp, the others through m_plantilla. An
// empty league base counts as 0 matchdays, so it is not asked for its number.
int CPaginaJornadaLiga::NumJornadas() const
{
    return !LeeLigaBase()         ? m_esp.NumJornadas()
           : m_plantilla.Vacia() ? 0
                                 : m_plantilla.GetNumJornadasLiga();
}

// With 38 matchdays in the Argentine season the strip runs from 1 to 19 in each half; for the
// other sources it covers the whole season.
int CPaginaJornadaLiga::RangoTira() const
{
    return m_miembros.fuente == EFuenteJornada::kArgentina ? NumJornadas() / 2 : NumJornadas();
}

// In that 38-matchday season the Clausura gives 19, so its matchday 1 is season index 1 - 1 + 19 =
// 19. The Apertura and the other leagues give 0.
int CPaginaJornadaLiga::Desplazamiento() const
{
    return m_miembros.fuente == EFuenteJornada::kArgentina && m_bClausura ? RangoTira() : 0;
}

int CPaginaJornadaLiga::PartidosPorJornada() const
{
    return !LeeLigaBase()         ? m_esp.PartidosPorJornada()
           : m_plantilla.Vacia() ? 0
                                 : m_plantilla.GetPartidosPorJornada();
}

// Both indices count from 0, unlike the strip's matchday, which counts from 1. Null is a possible
// answer, and PonerJornada treats it as a match not yet played.
CPartido* CPaginaJornadaLiga::Partido(int j, int i) const
{
    if (!LeeLigaBase())
        return m_esp.Partido(j, i);
    return m_plantilla.Vacia() ? nullptr : m_plantilla.Partido(j, i);
}

// Each source has its own opening rule, but the result is a matchday counted from 1. For the
// Argentine league it counts through the whole season, and PonerJornada turns it into a half and a
// matchday within it.
uint32_t CPaginaJornadaLiga::JornadaInicial() const
{
    if (m_miembros.fuente == EFuenteJornada::kArgentina) {
        // The season's matchday after the last complete one; past the Apertura it opens the Clausura.
        auto* liga = dynamic_cast<CLigaArgentina*>(m_pCompeticion);
        // A competition of another class counts as nothing played and opens matchday 1. Otherwise
        // a result of 20 gives 21, which with halves of 19 becomes matchday 2 of the Clausura.
        const int k = liga ? liga->UltimaJornadaJugada() : -1;
        return k < 0 ? 1u : static_cast<uint32_t>(k + 1);
    }
    if (m_miembros.fuente == EFuenteJornada::kPlantilla) {
        // The value is an index counted from 0, and adding one makes it a matchday: 4 opens
        // matchday 5. An empty league or a negative answer opens matchday 1.
        const int ultima = m_plantilla.Vacia() ? -1 : m_plantilla.GetPrimeraJornadaPendiente();
        return ultima < 0 ? 1u : static_cast<uint32_t>(ultima + 1);
    }
    if (m_miembros.fuente == EFuenteJornada::kVirtual) {
        // Here the value is a count and is used without adding one: 7 complete matchdays open
        // matchday 7, and none opens matchday 1.
        const int completas = m_esp.JornadasCompletas();
        return completas < 1 ? 1u : static_cast<uint32_t>(completas);
    }
    // The matchdays dated before today, counted from the first: on a matchday's own date the one
    // before is shown.
    const int jornadas = m_esp.NumJornadas();
    // Returns 0, the same number Abrir has just reset the page to, so PonerJornada sees no change
    // and stops before looking for matches.
    if (jornadas <= 0)
        return 0;
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    int m = 0;
    // Stops at the first matchday without a date or not earlier than today. With matchdays on the
    // 5th, 12th and 19th, the 13th gives 2, while the 12th itself gives 1. A later matchday with
    // an earlier date is not counted once the loop has stopped.
    while (m < jornadas) {
        const CNXDate* f = m_esp.Fecha(m);
        if (!f || !(*f < hoy))
            break;
        ++m;
    }
    return m < 1 ? 1u : static_cast<uint32_t>(m);
}

// The order matters: the league source is filled first, because the strip's range, the caption and
// the matches depend on it; then come the half buttons, the strip and the panel, and PonerJornada
// last, since it updates all of them. The group parameter is only saved with the screen; the group
// that is read comes from PonerGrupo.
bool CPaginaJornadaLiga::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_nEquipo = equipo;
    m_pCompeticion = competicion;
    if (!LeeLigaBase())
        m_esp.Poner(competicion, m_nGrupoLiga);
    else if (auto* grupos = dynamic_cast<CLigaArgentinaB*>(competicion))
        m_plantilla.Poner(grupos->Grupo(m_nGrupoLiga));
    else
        m_plantilla.Poner(competicion);
    // Reset before JornadaInicial is shown, so a page opened again starts from the Apertura unless
    // that matchday lies beyond it.
    m_bClausura = false;
    if (m_miembros.fuente == EFuenteJornada::kArgentina)
        m_mitades.Crear(padre, this);
    const int jornadas = RangoTira();
    char mayusculas[128] = "";
    // The row's caption comes first, then the competition's name in capitals, and an empty text
    // when there is no competition.
    const char* titulo = m_miembros.titulo ? *m_miembros.titulo
                         : competicion   ? CabecerasClasificacion::NombreEnMayusculas(*competicion, mayusculas,
                                                                                      sizeof mayusculas)
                                         : "";
    // The range has at least one matchday, so a league without a calendar still gets a strip from
    // 1 to 1 and not from 1 to 0.
    if (!m_tira.Crear(padre, 14, 125, this, 1, static_cast<uint32_t>(jornadas > 0 ? jornadas : 1), titulo))
        return false;
    m_pantalla.Guardar(padre, grupo);

    // A league reporting more matches per matchday than the page holds shows the first ones.
    const int porJornada = PartidosPorJornada();
    // Clamped to the range 0 to the row's capacity: 10 matches on a page for 9 show 9, and a
    // negative count shows none. The matches left out still count in PonerJornada when it decides
    // about the scores.
    m_nPartidos = porJornada < m_miembros.capacidad ? (porJornada > 0 ? porJornada : 0) : m_miembros.capacidad;
    // The panel needs matches when it is created, so it starts with those of the first matchday;
    // PonerJornada then exchanges them for the opening one's.
    for (int i = 0; i < m_nPartidos; ++i)
        m_apPartidos[i] = Partido(0, i);

    FondoJornada(padre);
    m_panel.Crear(padre, equipo, kColores, m_apPartidos, static_cast<uint16_t>(m_nPartidos));
    // Without this reset, a page opened again on the matchday it last showed would be taken as
    // unchanged, and the new panel would keep the first matchday's matches.
    m_nJornada = 0;
    PonerJornada(JornadaInicial());
    return true;
}

void CPaginaJornadaLiga::MostrarMitad(bool clausura)
{
    // The button of the half already shown changes nothing.
    if (clausura == m_bClausura) {
        // Sets the checks again so that they agree with the half shown, whatever the click did to
        // the pressed button.
        m_mitades.Marcar(m_bClausura);
        return;
    }
    // The half must change before PonerJornada runs, because Desplazamiento reads this flag to
    // find the season's index.
    m_bClausura = clausura;
    m_mitades.Marcar(clausura);
    // Passes the special request and not a plain 1: going from matchday 1 of one half to matchday
    // 1 of the other, a 1 would equal the current number and nothing would be redrawn.
    PonerJornada(kPrimeraDeMitad);
}

// Turns the strip's number into a season index, collects that matchday's matches, and updates the
// panel and then the strip. A number equal to the current one returns early, so a call repeated
// with the same matchday does no work.
void CPaginaJornadaLiga::PonerJornada(uint32_t jornada)
{
    if (m_miembros.fuente == EFuenteJornada::kArgentina) {
        // The halves: the strip counts within the half shown; a season's matchday past the Apertura
        // shows the Clausura.
        if (jornada == GetJornada())
            return;
        const uint32_t mitad = static_cast<uint32_t>(RangoTira() > 0 ? RangoTira() : 0);
        if (jornada == kPrimeraDeMitad) {
            jornada = 1;
        } else if (jornada > mitad && jornada <= 2 * mitad) {
            // With halves of 19, matchday 25 becomes matchday 6 of the Clausura. Numbers from 1 to
            // 19 stay in the half already shown, so this path never goes back to the Apertura;
            // MostrarMitad does that.
            jornada -= mitad;
            m_bClausura = true;
            m_mitades.Marcar(true);
        }
        // Numbers beyond both halves, or 0, are refused before anything is stored, so the current
        // matchday stays as it was.
        if (jornada < 1 || jornada > mitad)
            return;
        m_nJornada = jornada;
    } else {
        const uint32_t antes = GetJornada();
        m_nJornada = jornada;
        if (GetJornada() == antes)
            return;
    }
    // Changes from counting from 1 to counting from 0 and adds the half's start: matchday 6 of a
    // Clausura that starts at 19 is index 24.
    const int j = static_cast<int>(jornada) - 1 + Desplazamiento();
    if (j < Desplazamiento() || j >= NumJornadas())
        return;
    // Scores only once every match of the matchday is played.
    bool jugados = true;
    for (int i = 0; i < m_nPartidos; ++i) {
        m_apPartidos[i] = Partido(j, i);
        if (!m_apPartidos[i] || !m_apPartidos[i]->m_bJugado)
            jugados = false;
    }
    // The matches that do not fit on the page are tested too: with 10 matches and room for 9, an
    // unplayed tenth still hides the scores of the nine shown.
    for (int i = m_nPartidos; i < PartidosPorJornada(); ++i) {
        const CPartido* p = Partido(j, i);
        if (!p || !p->m_bJugado)
            jugados = false;
    }
    m_panel.PonerPartidos(m_apPartidos, jugados);
    // The strip gets the number within the half, not the season's index, because its range was
    // created for one half.
    m_tira.PonerJornada(jornada);
}

// ---- the Premier League's dates ------------------------------------------------------------------

CPaginaFechasLiga::~CPaginaFechasLiga()
{
    CerrarGrupo();
    CerrarControles(m_panel, m_tira);
}

void CPaginaFechasLiga::CerrarVistaFechas()
{
    m_panel.Close();
    m_tira.Emblema().Close();
    m_tira.Close();
}

// A competition that is not a CPremierBase is refused before any control is made. The strip comes
// first, then the opening date is chosen from the last one played.
bool CPaginaFechasLiga::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    m_pLiga = dynamic_cast<CPremierBase*>(competicion);
    if (!m_pLiga)
        return false;
    m_nEquipo = equipo;
    m_pCompeticion = competicion;
    // The strip shows its first date as it is made: the panel of that date needs the screen.
    m_pPadre = padre;
    const int fechas = m_pLiga->GetNumFechasLiga();
    if (!m_tira.Crear(padre, 14, 125, this, 1, static_cast<uint32_t>(fechas > 0 ? fechas : 1),
                      m_ppTitulo ? *m_ppTitulo : tx_comp_uk::TEXTO_PREMIER))
        return false;
    m_pantalla.Guardar(padre, grupo);
    // An index counted from 0, or negative when nothing has been played: 4 opens date 5, whose
    // scores are shown because 5 <= 4 + 1; -1 opens date 1 without scores.
    const int ultima = m_pLiga->UltimaFechaJugada();
    // Creating the strip may already have shown date 1. Going back to 0 makes the next call draw
    // the opening date even when it is that same one.
    m_nJornada = 0;
    PonerJornada(ultima < 0 ? 1u : static_cast<uint32_t>(ultima + 1));
    return true;
}

// Dates are numbered from 1 here and from 0 in the league. A number outside the season, or a page
// without a league, gives a default date.
CNXDate CPaginaFechasLiga::FechaJornada(uint32_t n)
{
    if (!m_pLiga || n < 1 || static_cast<int>(n) > m_pLiga->GetNumFechasLiga())
        return CNXDate();
    return m_pLiga->GetFechaLiga(static_cast<int>(n) - 1);
}

void CPaginaFechasLiga::PonerJornada(uint32_t n)
{
    if (n == GetJornada() || !m_pLiga || !m_pPadre || n < 1 || static_cast<int>(n) > m_pLiga->GetNumFechasLiga())
        return;
    m_nJornada = n;
    const CNXDate fecha = m_pLiga->GetFechaLiga(static_cast<int>(n) - 1);
    // Gathered in a local list first, so the page's own matches are not touched until the date is
    // known to have at least one.
    CPartido* partidos[kMaxPartidos] = {};
    int cuenta = 0;
    // Searches the league's whole match list, since the matches of one date need not stand
    // together; it stops early once the page's 11 places are filled.
    for (int i = 0; i < m_pLiga->GetNumPartidos() && cuenta < kMaxPartidos; ++i)
        if (m_pLiga->FechaPartido(i) == fecha)
            partidos[cuenta++] = &m_pLiga->PartidoLiga(i);
    if (cuenta == 0)
        return;
    // Copies all the places, not just those found: with 3 matches, places 3 to 10 become null and
    // no match of the previous date remains.
    for (int i = 0; i < kMaxPartidos; ++i)
        m_apPartidos[i] = partidos[i];
    m_nPartidos = cuenta;
    FondoJornada(m_pPadre);
    // The number of rows is given when the panel is created and differs from date to date, so the
    // old panel is closed and a new one made; merely exchanging the matches would keep the old row
    // count.
    m_panel.Close();
    m_panel.Crear(m_pPadre, m_nEquipo, CPaginaJornadaLiga::kColores, m_apPartidos, static_cast<uint16_t>(cuenta));
    // Scores for the dates up to the last played one: none from the date of the first unplayed match on.
    m_panel.PonerPartidos(m_apPartidos, static_cast<int>(n) <= m_pLiga->UltimaFechaJugada() + 1);
    m_tira.PonerIndice(n);
}
