// The play-off pages of the leagues: the promotion play-offs' semi-finals and final, the second
// division B's relegation rounds.
#include "screens/competitions/playoff.h"

#include <cstdio>
#include <new>

#include "competitions/competicion.h"
#include "competitions/espana/liga2b.h"
#include "competitions/idscompeticion.h"
#include "competitions/inglaterra/divisionesing.h"
#include "competitions/italia/seriec1.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "screens/competitions/cabecerasclasificacion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"

namespace {

// Rounds here count from 1, so r can be the same number as the play-off's state: 1 gives the
// semi-final text, 2 the final, and any other value an empty string.
const char* RondaPlayOffSemis(int r)
{
    return r == 1 ? tx_comp_uk::TEXTO_SEMI : r == 2 ? tx_comp::TX_FINAL : "";
}

const char* RondaPlayOffMedia(int r)
{
    return r == 1 ? tx_comp::TX_1_2 : r == 2 ? tx_comp::TX_FINAL : "";
}

// Unlike the promotion pages, the relegation rounds count from 0, so 0 is the first round and 1
// the second.
const char* RondaPlayOffDescenso(int r)
{
    return r == 0 ? tx_comp::TX_RONDA1 : r == 1 ? tx_comp::TX_RONDA2 : "";
}

// Returns false only when the competition is not a CDivisionIng, which includes a null pointer. A
// division whose play-off lists are not ready still returns true, with a blank record, so its page
// is accepted and simply has nothing to show.
bool LeerPlayOffIngles(CCompeticion* liga, CRegistrosPlayOff& r)
{
    auto* d = dynamic_cast<CDivisionIng*>(liga);
    if (!d)
        return false;
    // Clears whatever the caller's record held, so the early return below leaves no match pointers
    // from a previous reading.
    r = CRegistrosPlayOff();
    CPlayOffIng& p = d->PlayOff();
    if (!p.Listas())
        return true;
    r.estado = d->EstadoPlayOff();
    for (int s = 0; s < 2; ++s) {
        // First index is the semi-final, second the leg: semi[1][0] is the first leg of the second
        // semi-final. The pointers lead into the league's own lists, not to copies.
        r.semi[s][0] = &p.m_aIda[s];
        r.semi[s][1] = &p.m_aVuelta[s];
    }
    r.final = &p.m_aFinal[0];
    return true;
}

// Fills the same record as the English reader, but the five matches come from named slots of the
// group and no readiness test is made. The state is what tells the page whether there is anything
// to draw.
bool LeerPlayOffSerieC1(CCompeticion* liga, CRegistrosPlayOff& r)
{
    auto* g = dynamic_cast<CGrupoSerieC1*>(liga);
    if (!g)
        return false;
    r = CRegistrosPlayOff();
    r.estado = g->EstadoPlayOff();
    r.semi[0][0] = &g->Promocion(CGrupoSerieC1::kIda1);
    r.semi[0][1] = &g->Promocion(CGrupoSerieC1::kVuelta1);
    r.semi[1][0] = &g->Promocion(CGrupoSerieC1::kIda2);
    r.semi[1][1] = &g->Promocion(CGrupoSerieC1::kVuelta2);
    r.final = &g->Promocion(CGrupoSerieC1::kFinal);
    return true;
}

// The header of a promotion play-off at (65, 85): semi-finals (1) and final (2), the finished play-off
// (3) shown as the final; the previous arrow only from the final.
CConfigCabeceraRondas CabeceraPlayOff(const char* const* titulo, int32_t id, const char* (*nombre)(int), bool serieC1)
{
    CConfigCabeceraRondas c = {titulo,          serieC1 ? CRectangulo(259, 1, 278, 20) : CRectangulo(258, -1, 277, 18),
                               id,              2,
                               3,               2,
                               CPunto(65, 85),  CPunto(65, 85),
                               nombre};
    // Only Serie C1 places this second rectangle itself; the other leagues keep the
    // configuration's default.
    if (serieC1)
        c.siguiente = CRectangulo(327, 1, 346, 20);
    return c;
}

CConfigCabeceraRondas CabeceraPlayOffSinEmblema(const char* const* titulo, int32_t id, const char* (*nombre)(int))
{
    CConfigCabeceraRondas c = CabeceraPlayOff(titulo, id, nombre, false);
    c.conEmblema = false;
    return c;
}

CConfigCabeceraRondas CabeceraPlayOffDelante(const char* const* titulo, int32_t id, const char* (*nombre)(int))
{
    CConfigCabeceraRondas c = CabeceraPlayOff(titulo, id, nombre, false);
    c.emblemaDelante = true;
    return c;
}

// Pages are created with the nothrow form of new, which yields null when memory runs out; this
// turns that null into the library's out-of-memory error.
template <class T>
T* NuevaPaginaPlayOff(T* p)
{
    if (!p)
        CGFXException::SinMemoria();
    return p;
}

CCabeceraRondas* NuevaCabeceraPlayOff(const CConfigCabeceraRondas& config)
{
    return CVentanaResultadosCopa::NuevaCabecera(config);
}

}  // namespace

// Each row holds the address of its title's text pointer, so the text is read through it later and
// not fixed when the table is built. The two flags, tituloLiga and filaPorSemifinal, are set for
// Serie C1 alone.
const CMiembroPlayOff CVentanaPlayOff::kMiembros[4] = {
    {IdComp::kFirstDivision, "FIRSTDIVISION",
     CabeceraPlayOffDelante(&tx_comp_uk::TEXTO_FIRSTELIM, IdComp::kFirstDivision, &RondaPlayOffSemis), false, false,
     &LeerPlayOffIngles},
    {IdComp::kSecondDivision, "SECONDDIVISION",
     CabeceraPlayOff(&tx_comp_uk::TEXTO_SECONDELIM, IdComp::kSecondDivision, &RondaPlayOffSemis, false), false, false,
     &LeerPlayOffIngles},
    {IdComp::kThirdDivision, "THIRDDIVISION",
     CabeceraPlayOffSinEmblema(&tx_comp_uk::TEXTO_THIRDELIMMIN, IdComp::kThirdDivision, &RondaPlayOffMedia), false,
     false, &LeerPlayOffIngles},
    {IdComp::kSerieC1, "SERIEC1X", CabeceraPlayOff(&tx_comp::TX_PLAYOFFS_MAYS, IdComp::kSerieC1, &RondaPlayOffMedia, true),
     true, true, &LeerPlayOffSerieC1},
};

const CMiembroPlayOff* CVentanaPlayOff::Miembro(int32_t idLiga)
{
    return EntradaPorId(kMiembros, &CMiembroPlayOff::idLiga, idLiga);
}

// The header is built from the parameter and not from m_miembro, because the base class is
// constructed before this class's members.
CVentanaPlayOff::CVentanaPlayOff(const CMiembroPlayOff& miembro)
    : CVentanaResultadosCopa(NuevaCabeceraPlayOff(miembro.cabecera)), m_miembro(miembro)
{
}

bool CVentanaPlayOff::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    if (!CVentanaResultadosCopa::Abrir(padre, competicion, grupo, equipo))
        return false;
    // The league's own name replaces the configured title. This has to follow the base's Abrir,
    // whose failure has already returned.
    if (m_miembro.tituloLiga) {
        char nombre[256];
        Cabecera().Titulo().SetText(CabecerasClasificacion::NombreEnMayusculas(*competicion, nombre, sizeof nombre));
    }
    return true;
}

// The id is compared first, then the row's reader checks the class; the record it fills is thrown
// away. On refusal m_pLiga becomes null, which makes Fase return 0 and ConstruirRonda draw
// nothing.
bool CVentanaPlayOff::TomarCopa(CCompeticion* competicion)
{
    CRegistrosPlayOff r;
    const bool propia = competicion && competicion->GetId() == m_miembro.idLiga && m_miembro.leer(competicion, r);
    m_pLiga = propia ? competicion : nullptr;
    return propia;
}

// Reads the league again at each call instead of keeping a record, so the state is always the
// current one.
int CVentanaPlayOff::Fase() const
{
    CRegistrosPlayOff r;
    if (!m_pLiga || !m_miembro.leer(m_pLiga, r))
        return 0;
    return r.estado;
}

void CVentanaPlayOff::ConstruirRonda(int r)
{
    CRegistrosPlayOff p;
    // Everything below uses the match pointers without further tests. Both readers set the
    // semi-finals whenever they set the final, so testing the final covers them all.
    if (!m_pLiga || !m_miembro.leer(m_pLiga, p) || p.estado == 0 || !p.final)
        return;
    if (r == 1) {
        MoverCabecera(20, 110);
        CargarFondo("Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg");
        // A leg round is complete unless one of its matches with both teams is unplayed.
        bool completa[2];
        // Groups the matches by leg across both semi-finals: completa[0] speaks for the two first
        // legs, completa[1] for the two second legs.
        for (int leg = 0; leg < 2; ++leg) {
            CPartido* ronda[2] = {p.semi[0][leg], p.semi[1][leg]};
            completa[leg] = LegJugada(ronda, 2);
        }
        static const CPunto kPosiciones[2][2] = {{CPunto(25, 138), CPunto(247, 138)}, {CPunto(25, 268), CPunto(247, 268)}};
        for (int fila = 0; fila < 2; ++fila)
            for (int col = 0; col < 2; ++col) {
                // The grid is transposed for rows with filaPorSemifinal. Box 1 (fila 0, col 1) is
                // the second leg of the first semi-final in Serie C1, but the first leg of the
                // second semi-final in the English divisions. Colour follows the column, so it
                // marks the leg in the former and the semi-final in the latter.
                const int semi = m_miembro.filaPorSemifinal ? fila : col;
                const int leg = m_miembro.filaPorSemifinal ? col : fila;
                CajaRonda(fila * 2 + col, kPosiciones[fila][col], p.semi[semi][leg],
                          leg == 0 ? tx_MIXED::TX_IDA : tx_MIXED::TX_VUELTA, completa[leg],
                          col == 0 ? kCajaAzul : kCajaVerde);
            }
        // Until both legs are complete the finalists' panels get club 0, even if the final already
        // has its clubs.
        const bool finalistas = completa[0] && completa[1];
        FichaRonda(0, CPunto(120, 415), CColor(42, 95, 170), tx_comp::TX_FINALISTA1, finalistas ? p.final->m_nLocal : 0);
        FichaRonda(1, CPunto(120, 491), CColor(80, 110, 5), tx_comp::TX_FINALISTA2,
                   finalistas ? p.final->m_nVisitante : 0);
        return;
    }
    // States 2 and 3 both pass, so a finished play-off still shows its final.
    if (r != 2 || p.estado < 2)
        return;
    CargarFondo("Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg");
    MoverCabecera(20, 110);
    // Stays 0 until the final is played. After that, a Ganador() of 1 means the home club and any
    // other value gives the away club.
    uint16_t ganador = 0;
    if (p.final->m_bJugado)
        ganador = p.final->Ganador() == 1 ? p.final->m_nLocal : p.final->m_nVisitante;
    // The winner's panel names no penalties.
    GanadorYTrofeo(CPunto(22, 424), ganador, false, m_miembro.idLiga, false);
    InfoFinalRonda(p.final);
}

// ---- the relegation play-off -----------------------------------------------------------------------

const CConfigCabeceraRondas CVentanaPlayOffDescenso::kCabecera = [] {
    // Built by a function run on the spot, so that two more fields can be set after the list and
    // the result still be const.
    CConfigCabeceraRondas c = {&tx_comp::TX_PLAYOFFS, CRectangulo(259, -1, 278, 18), IdComp::kLiga2B, 1, 1, 1,
                               CPunto(41, 88),        CPunto(41, 88),                &RondaPlayOffDescenso};
    c.anchoTitulo = 255;
    c.conEmblema = false;
    return c;
}();

CVentanaPlayOffDescenso::CVentanaPlayOffDescenso() : CVentanaResultadosCopa(NuevaCabeceraPlayOff(kCabecera))
{
}

bool CVentanaPlayOffDescenso::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    if (!CVentanaResultadosCopa::Abrir(padre, competicion, grupo, equipo))
        return false;
    char nombre[256] = {};
    competicion->GetNombre(nombre, sizeof nombre);
    char titulo[300];
    // A name fills at most 255 characters and the separator 3, leaving 41 for the play-off text
    // before the terminator; snprintf would cut anything longer.
    std::snprintf(titulo, sizeof titulo, "%s - %s", nombre, tx_comp::TX_PLAYOFFS);
    Cabecera().Titulo().SetText(titulo);
    Cabecera().Titulo().SetFont("helneb10", false);
    return true;
}

bool CVentanaPlayOffDescenso::TomarCopa(CCompeticion* competicion)
{
    // The class alone decides here, with no id compared. The cast gives null for a null or foreign
    // competition, so m_pLiga never keeps an earlier league.
    m_pLiga = dynamic_cast<CLiga2B*>(competicion);
    return m_pLiga != nullptr;
}

int CVentanaPlayOffDescenso::Fase() const
{
    if (!m_pLiga || !m_pLiga->PlayOffFormado())
        return FaseInactiva();
    CArrayPartidos& segunda = m_pLiga->PlayOff2();
    // The second round counts as reached when its list has exactly two matches and the first has
    // both clubs; otherwise the phase is 0. The count is tested first, so segunda[0] is read only
    // when it exists.
    return segunda.GetNum() == 2 && segunda[0].m_nLocal && segunda[0].m_nVisitante ? 1 : 0;
}

// Needs a league already accepted by TomarCopa, since m_pLiga is used directly. Round 0 draws the
// first round; any other value draws the second.
void CVentanaPlayOffDescenso::ConstruirRonda(int r)
{
    if (r == 0) {
        CArrayPartidos& primera = m_pLiga->PlayOff1();
        MoverCabecera(55, 105);
        CargarFondo("Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg");
        // The header and background are already in place, so a list without its four matches
        // leaves a page with no boxes. Matches 0 and 1 are first legs, 2 and 3 second legs.
        if (primera.GetNum() != 4)
            return;
        // Each leg complete once both its matches are played.
        const bool idas = primera[0].m_bJugado && primera[1].m_bJugado;
        const bool vueltas = primera[2].m_bJugado && primera[3].m_bJugado;
        CajaRonda(0, CPunto(25, 138), &primera[0], tx_MIXED::TX_IDA, idas, kCajaAzul);
        CajaRonda(1, CPunto(247, 138), &primera[1], tx_MIXED::TX_IDA, idas, kCajaVerde);
        CajaRonda(2, CPunto(25, 268), &primera[2], tx_MIXED::TX_VUELTA, vueltas, kCajaAzul);
        CajaRonda(3, CPunto(247, 268), &primera[3], tx_MIXED::TX_VUELTA, vueltas, kCajaVerde);
        CArrayPartidos& segunda = m_pLiga->PlayOff2();
        // The clubs come from the second round's first match, so that list must have its two
        // matches as well as both legs being played.
        const bool decididas = idas && vueltas && segunda.GetNum() == 2;
        FichaRonda(0, CPunto(120, 415), CColor(42, 95, 170), tx_comp::TX_FINALISTA1, decididas ? segunda[0].m_nLocal : 0);
        FichaRonda(1, CPunto(120, 491), CColor(80, 110, 5), tx_comp::TX_FINALISTA2,
                   decididas ? segunda[0].m_nVisitante : 0);
        return;
    }
    CArrayPartidos& segunda = m_pLiga->PlayOff2();
    CargarFondo("Graficos\\comps\\resultados supercopa de españa\\fondo_supercopa españa.jpg");
    MoverCabecera(55, 105);
    if (segunda.GetNum() != 2)
        return;
    // Boxes 4 and 5 and panel 2 follow on from the first round's 0 to 3 and 0 to 1, so the two
    // rounds share no slot. Each leg is a single match here, complete as soon as it is played.
    CajaRonda(4, CPunto(269, 143), &segunda[0], tx_MIXED::TX_IDA, segunda[0].m_bJugado != 0, kCajaVerde, true);
    CajaRonda(5, CPunto(303, 293), &segunda[1], tx_MIXED::TX_VUELTA, segunda[1].m_bJugado != 0, kCajaVerde, true);
    const CLista<uint16_t>& descendidos = m_pLiga->Descendidos();
    // Only the first club of the relegated list is shown, and no panel appears while the list is
    // empty.
    if (!descendidos.IsEmpty())
        FichaRonda(2, CPunto(30, 490), CColor(42, 95, 170), tx_comp::TX_DESCIENDE, descendidos[0]);
}

namespace PaginasPlayOff {

// Works for any league in kMiembros, Serie C1 included, and returns null for an id without a row.
CPaginaCompeticion* CrearIngles(int32_t idLiga)
{
    const CMiembroPlayOff* m = CVentanaPlayOff::Miembro(idLiga);
    return m ? NuevaPaginaPlayOff(new (std::nothrow) CVentanaPlayOff(*m)) : nullptr;
}

CPaginaCompeticion* CrearSerieC1()
{
    // The table row supplies the reader and layout, so this league needs no page class of its own.
    return CrearIngles(IdComp::kSerieC1);
}

CPaginaCompeticion* CrearDescenso2B()
{
    return NuevaPaginaPlayOff(new (std::nothrow) CVentanaPlayOffDescenso());
}

}  // namespace PaginasPlayOff
