// The Italian cup's results page: its header with the group stage's matchday, the groups' toggle and
// the six stage views.
#include "screens/competitions/copaitalia.h"

#include <cstdio>
#include <memory>
#include <string>

#include "competitions/idscompeticion.h"
#include "competitions/italia/coppaitalia.h"
#include "core/enesimacadena.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_it.h"

namespace {

// Stage 0 is the group stage and 1 to 4 have their own texts; every other number reads as the
// final. That includes 5, the last of the six stages, which falls to the default. The header tests
// the range before it asks for a name, so a stage out of range gets the error text instead.
const char* RondaCopaItalia(int r)
{
    switch (r) {
    case 0: return tx_comp_it::TEXTO_LIGUILLA;
    case 1: return tx_comp::TX_RONDA1;
    case 2: return tx_comp::TX_RONDA2;
    case 3: return EnesimaCadena(tx_comp::TX_1_4, 1);
    case 4: return tx_comp::TX_1_2;
    default: return tx_comp::TX_FINAL;
    }
}

// Only the two matchday commands are listed here. The message map below names the round header's
// map as its parent, so the round arrows are still handled there.
const GFXW_MSGMAP_ENTRY kMapaCabeceraCopaItalia[] = {
    GFXW_CLICK(CCabeceraCopaItalia::kIdJornadaAnterior, CCabeceraCopaItalia::JornadaAnterior),
    GFXW_CLICK(CCabeceraCopaItalia::kIdJornadaSiguiente, CCabeceraCopaItalia::JornadaSiguiente),
    {0, 0, 0, nullptr},
};

// The page hands this header to its base class while it is itself being constructed, so the header
// starts without its page and receives it afterwards through PonerCopa.
CCabeceraRondas* NuevaCabeceraCopaItalia()
{
    return NuevoObjeto<CCabeceraCopaItalia>(CVentanaCopaItalia::kCabecera);
}

}  // namespace

// ---- header -------------------------------------------------------------------------------------

const GFXW_MSGMAP CCabeceraCopaItalia::gfxwMsgMap = {&CCabeceraRondas::gfxwMsgMap, kMapaCabeceraCopaItalia};

bool CCabeceraCopaItalia::CrearJornadas()
{
    if (m_textoJornada.IsCreated())
        return true;
    // The text must come before the arrows, because the arrows are placed from its rectangle. The
    // text covers 405 to 500, so the previous arrow, asked for at 405 to 428, moves 23 to the left
    // (382 to 405) and the next one, asked for at 485, moves 15 to the right (500 to 523).
    return IsCreated() && CrearTextoJornada(CPunto(405, 3)) &&
           CrearFlechasJornada(CRectangulo(405, -2, 428, 21), kIdJornadaAnterior, CRectangulo(485, -2, 508, 21),
                               kIdJornadaSiguiente);
}

void CCabeceraCopaItalia::MostrarJornadas(bool visibles)
{
    // The controls exist only once the group stage has been shown, so a cup opened at a later
    // stage passes here with nothing to hide.
    for (CRORIridow* v : {static_cast<CRORIridow*>(&m_textoJornada), static_cast<CRORIridow*>(&m_jornadaAnterior),
                          static_cast<CRORIridow*>(&m_jornadaSiguiente)})
        if (v->IsCreated())
            v->ShowWindow(visibles);
}

void CCabeceraCopaItalia::SetRonda(int r)
{
    // The base goes first: it turns the finished stage into the last round and has the page show
    // it. The tests below therefore read GetRonda() and not only the r received.
    CCabeceraRondas::SetRonda(r);
    if (GetRonda() != 0 || r < 0) {
        MostrarJornadas(false);
        return;
    }
    CrearJornadas();
    MostrarJornadas(true);
    const int jugadas = m_pCopa ? m_pCopa->JornadasJugadas() : 0;
    // With no complete matchday the header opens on matchday 1; with two complete it opens on
    // matchday 2.
    SetJornada(jugadas < 1 ? 1 : jugadas);
}

void CCabeceraCopaItalia::SetJornada(int n)
{
    // A number out of range changes nothing: text, arrows and page stay on the matchday they had.
    if (n < 1 || n > CVentanaCopaItalia::kJornadas)
        return;
    PonerJornada(n, CVentanaCopaItalia::kJornadas);
    // The page's MostrarJornada does not call the header back, so header and page cannot call each
    // other in a loop.
    if (m_pCopa)
        m_pCopa->MostrarJornada(n);
}

void CCabeceraCopaItalia::JornadaAnterior(CRORIridow*)
{
    // The stage is tested as well as the matchday, so a command that arrives in another round does
    // not alter the group stage's matchday.
    if (GetRonda() == 0 && m_nJornada > 1)
        SetJornada(m_nJornada - 1);
    ModoApertura();
}

void CCabeceraCopaItalia::JornadaSiguiente(CRORIridow*)
{
    if (GetRonda() == 0 && m_nJornada < CVentanaCopaItalia::kJornadas)
        SetJornada(m_nJornada + 1);
    ModoApertura();
}

// ---- the groups' toggle -------------------------------------------------------------------------

bool CSelectorGrupos::Crear(CRORIridow* padre, CVentanaCopaItalia* pagina)
{
    m_pPagina = pagina;
    static constexpr CDiseno kDisenoItalia = {PiezasMitades::kCarpetaGrupos, 1, {18, 141, 264, 387}, "helcb11"};
    if (!CrearSelector(padre, kDisenoItalia))
        return false;
    MarcarMitad(0);
    return true;
}

void CSelectorGrupos::CambiarGrupos(CRORIridow*)
{
    // True stands for groups A to D. ConstruirRonda sets it to true, so the first click makes it
    // false and asks for half 1, groups E to H. MostrarMitad then recolours the letters.
    m_bAlternado = !m_bAlternado;
    if (m_pPagina)
        m_pPagina->MostrarMitad(m_bAlternado ? 0 : 1);
}

// ---- the page -----------------------------------------------------------------------------------

const CConfigCabeceraRondas CVentanaCopaItalia::kCabecera = [] {
    // The title is given as the address of the text pointer and the round names as a function, so
    // both texts are read when the header needs them and not when this constant is initialised.
    CConfigCabeceraRondas c = {&tx_comp_it::TEXTO_CITALIA,
                               CRectangulo(258, -1, 277, 18),
                               IdComp::kCoppaItalia,
                               5,
                               CCoppaItalia::kFaseTerminada,
                               1,
                               CPunto(41, 88),
                               CPunto(31, 88),
                               &RondaCopaItalia};
    c.rcNombre = CRectangulo(CPunto(250, 3), CTamano(95, 13));
    // Mover then leaves the emblem where it was created and moves only the header.
    c.moverEmblema = false;
    return c;
}();

CVentanaCopaItalia::CVentanaCopaItalia() : CVentanaResultadosCopa(NuevaCabeceraCopaItalia())
{
    // CabeceraCopa() casts the base's header to the Italian one without a check; this holds
    // because the constructor above always supplies that type.
    CabeceraCopa().PonerCopa(this);
}

bool CVentanaCopaItalia::Abrir(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo)
{
    // Reset before the base opens the page, so that a page opened again does not start from the
    // matchday and half last looked at.
    m_nJornada = 1;
    m_nMitad = 0;
    return CVentanaResultadosCopa::Abrir(padre, competicion, grupo, equipo);
}

bool CVentanaCopaItalia::TomarCopa(CCompeticion* competicion)
{
    // Another kind of competition gives null here and a refusal. Fase, FuenteGrupos and
    // MostrarJornada all test this pointer.
    m_pCopa = dynamic_cast<CCoppaItalia*>(competicion);
    return m_pCopa != nullptr;
}

int CVentanaCopaItalia::Fase() const
{
    // Without a cup the answer equals FaseInactiva().
    return m_pCopa ? m_pCopa->RondaVisible() : CCoppaItalia::kFaseSinGrupos;
}

int CVentanaCopaItalia::FaseInactiva() const
{
    return CCoppaItalia::kFaseSinGrupos;
}

CFuenteLiguilla CVentanaCopaItalia::FuenteGrupos() const
{
    CFuenteLiguilla f;
    if (!m_pCopa)
        return f;
    // The source points into the cup's own data and owns nothing, so it must not outlive the cup.
    // The group matches are stored as the first legs of stage 0.
    f.liguilla = &m_pCopa->Grupos();
    f.partidos = &m_pCopa->Ida(0);
    f.entrantes = &m_pCopa->Entrantes(0);
    f.valores = &m_pCopa->SemillasGrupo();
    f.grupos = CCoppaItalia::kNumGrupos;
    f.jornadas = kJornadas;
    return f;
}

int CVentanaCopaItalia::JornadasJugadas() const
{
    return CVentanaResultadosLiguillas::JornadasCompletas(FuenteGrupos());
}

void CVentanaCopaItalia::MostrarJornada(int n)
{
    if (n < 1 || n > kJornadas)
        return;
    // Kept even when another round is on show, so that the group stage is built with it later.
    m_nJornada = n;
    if (!m_pCopa || GetRonda() != 0)
        return;
    const CFuenteLiguilla f = FuenteGrupos();
    const int p = CVentanaResultadosLiguillas::JornadasCompletas(f);
    // The tables never count past the complete matchdays: with two complete, matchday 3 shows
    // tables after 2, while matchday 1 shows tables after 1.
    const int contadas = n < p ? n : p;
    CLista<CPartido>& partidos = *f.partidos;
    for (int j = 0; j < 4; ++j) {
        // Half 1 maps the four tables to groups 4 to 7. The boxes go in pairs, so table 2 with its
        // second match (j = 2, k = 1) uses box 5.
        const int g = j + 4 * m_nMitad;
        for (int k = 0; k < 2; ++k) {
            const int i = f.Indice(g, n, k);
            CPartido& copia = m_aCopias[2 * j + k];
            // Cleared first, so an index beyond the cup's list leaves an empty match and not the
            // one shown before.
            copia = CPartido();
            if (i < partidos.GetNum())
                copia.Copiar(partidos[i]);
            // A matchday not complete shows its pairs without a result.
            if (n > p) {
                // This also hides the results of matches already played in an unfinished matchday.
                // Only the page's copy is changed; the cup's record keeps its goals.
                copia.m_bJugado = 0;
                copia.m_nGolesLocal = copia.m_nGolesVisitante = 0;
            }
            if (m_aCajasGrupo[2 * j + k].IsCreated())
                m_aCajasGrupo[2 * j + k].PonerPartido(copia);
        }
    }
    CVentanaResultadosLiguillas::PonerTablas(f, 4 * m_nMitad, contadas, m_aTablas);
}

void CVentanaCopaItalia::MostrarMitad(int mitad)
{
    // Any value but 1 means the first half, which keeps the group index above within 0 to 7.
    m_nMitad = mitad == 1 ? 1 : 0;
    if (GetRonda() == 0) {
        PiezasMitades::TitularTablas(m_aTablas, m_nMitad);
        MostrarJornada(m_nJornada);
    }
    m_selector.MarcarMitad(m_nMitad);
}

void CVentanaCopaItalia::CerrarPropios()
{
    PiezasMitades::Cerrar(m_selector, m_aCajasGrupo, m_aTablas);
}

int CVentanaCopaItalia::PropiosAbiertos() const
{
    return PiezasMitades::Abiertas(m_selector, m_aCajasGrupo, m_aTablas);
}

void CVentanaCopaItalia::ConstruirRonda(int r)
{
    if (r == 0) {
        CargarFondo(PiezasMitades::kFondoGrupos);
        // The group stage always opens on groups A to D.
        m_nMitad = 0;
        PiezasMitades::CrearTablasYCajas(m_pPadre, m_aTablas, m_aCajasGrupo);
        // Set before the toggle is created, in step with m_nMitad = 0.
        m_selector.PonerAlternado(true);
        m_selector.Crear(m_pPadre, this);
        // Comes last because it fills only boxes that already exist.
        MostrarJornada(m_nJornada);
        return;
    }
    // Null entries mark ties that do not exist; the final below tests for them before it reads a
    // leg.
    CPartido* idas[8] = {};
    CPartido* vueltas[8] = {};
    const int n = Registros(m_pCopa->Ida(r), idas, 8);
    Registros(m_pCopa->Vuelta(r), vueltas, 8);
    switch (r) {
    case 1:
    case 2:
        CargarFondo("Graficos\\comps\\fondo_001.jpg");
        if (VistaLista(CRectangulo(6, 148, 478, 167), 0, CRectangulo(6, 166, 478, 423), n, idas, vueltas, false, false,
                       16) &&
            r == 2)
            VentanaRonda().SetFont("helcb11", false);
        break;
    case 3: {
        CargarFondo("Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg");
        // Worked out once over the four ties, so every panel receives the same two flags.
        const bool primeros = TodosJugados(idas, 4), segundos = TodosJugados(vueltas, 4);
        for (int i = 0; i < 4 && i < n; ++i)
            PanelRonda(i, idas[i], vueltas[i], primeros, segundos, false, false);
        break;
    }
    case 4: {
        if (n < 2)
            CargarFondo("Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg");
        else
            SemifinalesIdaVuelta(idas, vueltas);
        break;
    }
    default: {
        CargarFondo("Graficos\\comps\\resultados supercopa de españa\\fondo_supercopa españa.jpg");
        // The champion is passed only when both legs have been played; until then the team is 0.
        const bool ida = idas[0] && idas[0]->m_bJugado, vuelta = vueltas[0] && vueltas[0]->m_bJugado;
        GanadorYTrofeo(CPunto(22, 424), ida && vuelta ? m_pCopa->GetCampeon() : 0, false, IdComp::kCoppaItalia, false);
        CajaRonda(4, CPunto(269, 143), idas[0], tx_MIXED::TX_IDA, ida, kCajaVerde, true);
        CajaRonda(5, CPunto(303, 293), vueltas[0], tx_MIXED::TX_VUELTA, vuelta, kCajaVerde, true);
        break;
    }
    }
}

void CVentanaCopaItalia::Instalar()
{
    InstalarPaginaCopa<CVentanaCopaItalia, IdComp::kCoppaItalia>();
}
