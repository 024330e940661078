// The Spanish cup's results page: its header's arrows and its round views.
#include "screens/competitions/cups/copasrey.h"

#include "competitions/espana/coparey.h"
#include "competitions/paginacompeticion.h"
#include "core/enesimacadena.h"
#include "platform/lienzo/excepcion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es.h"

namespace {

// Shows a cup that mixes single-match and two-legged rounds, under a header with its own arrow
// rules. The header's SetRonda sets the arrows and the name, then has the page show the round, and
// the arrow handlers go through it to change round. ConstruirRonda takes the final from its own
// accessor and the other rounds from the cup's round objects, whose records it gathers as pointers
// before choosing a view. Two-legged rounds are drawn only when the exact number of records is
// present.
const char* NombreRondaRey(int r)
{
    switch (r) {
    case 0: return tx_comp::TX_RONDA1;
    case 1: return tx_comp::TX_RONDA2;
    case 2: return EnesimaCadena(tx_comp::TX_1_8, 1);
    case 3: return EnesimaCadena(tx_comp::TX_1_4, 1);
    case 4: return tx_comp::TX_1_2;
    default: return tx_comp::TX_FINAL;
    }
}

// Builds the derived header, so that the page, which calls it through the base class, gets the
// arrow behaviour defined here.
CCabeceraRondas* NuevaCabeceraRey()
{
    return NuevoObjeto<CCabeceraRondasRey>(CResultadosCopaRey::kCabecera);
}

}  // namespace

const CConfigCabeceraRondas CResultadosCopaRey::kCabecera = {
    &tx_comp_es::TEXTO_CREY, CRectangulo(258, -1, 277, 18), CCopaRey::kId, 5, CCopaRey::kFaseDecidida, 1,
    CPunto(41, 88),          CPunto(41, 88),                &NombreRondaRey};

// ---- header ----

void CCabeceraRondasRey::SetRonda(int r)
{
    // This is -1 without a page or a competition, which keeps the next arrow off for every valid
    // round.
    const int fase = m_pPagina ? m_pPagina->GetFaseCopa() : -1;
    // Callers may pass the cup's phase as a round, as the page does on opening; the decided phase
    // then lands on the final.
    if (r == m_config.faseTerminada)
        r = m_config.ultimaRonda;
    // The next arrow compares with the phase itself: in phase 3, round 2 has both arrows on, while
    // round 3 has only the previous one.
    ActivarFlecha(Anterior(), r > 0 && r <= m_config.ultimaRonda);
    ActivarFlecha(Siguiente(), r < fase);
    // Stored before the range test, so the arrow handlers also see a round that has no view.
    m_nRonda = r;
    if (r < 0 || r > m_config.ultimaRonda) {
        NombreRonda().SetText("");
        return;
    }
    NombreRonda().SetText(m_config.nombreRonda(r));
    if (m_pPagina)
        m_pPagina->MostrarRonda(r);
}

void CCabeceraRondasRey::RondaAnterior(CRORIridow*)
{
    if (m_nRonda == 0)
        ActivarFlecha(Anterior(), false);
    else if (m_nRonda >= 1 && m_nRonda <= m_config.ultimaRonda)
        SetRonda(m_nRonda - 1);
    ModoApertura();
}

void CCabeceraRondasRey::RondaSiguiente(CRORIridow*)
{
    if (m_nRonda >= 0 && m_nRonda < m_config.ultimaRonda - 1) {
        SetRonda(m_nRonda + 1);
    } else if (m_nRonda == m_config.ultimaRonda - 1) {
        SetRonda(m_nRonda + 1);
        // Must follow SetRonda, which sets this arrow from the phase and could turn it on again.
        // So the arrow is off when the final is reached by clicking.
        ActivarFlecha(Siguiente(), false);
    } else if (m_nRonda == m_config.ultimaRonda) {
        ActivarFlecha(Siguiente(), false);
    }
    ModoApertura();
}

// ---- page ----

void CResultadosCopaRey::Instalar()
{
    FabricaPaginas::SetCreadorResultados(CCopaRey::kId, &CrearPaginaCopa<CResultadosCopaRey>);
}

CResultadosCopaRey::CResultadosCopaRey() : CPaginaDeCopa(NuevaCabeceraRey())
{
}

void CResultadosCopaRey::ConstruirRonda(int r)
{
    // Handled before the rest because the final has its own accessor and is not read through
    // Ronda(r).
    if (r == 5) {
        CargarFondo("Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg");
        MoverCabecera(55, 105);
        CPartido& final = m_pCopa->Final();
        const bool jugada = final.m_bJugado != 0;
        // The stored winner: the champion screen opens this page as the final is won, before the cup
        // counts itself decided (its champion getter answers 0 until then).
        GanadorYTrofeo(CPunto(22, 424), jugada ? m_pCopa->m_nCampeon : 0, jugada && final.m_bPenaltisJugados,
                       CCopaRey::kId, false);
        InfoFinalRonda(&final);
        return;
    }
    CRondaCopaRey& ronda = m_pCopa->Ronda(r);
    // The round's records: the first legs (or only matches), then the second legs; never past the
    // records the round holds.
    int equipos = ronda.m_nNumEquipos;
    if (equipos > ronda.m_aPartidos.GetNum())
        equipos = ronda.m_aPartidos.GetNum();
    const int mitad = equipos / 2;
    CPartido* m[64] = {};
    // Keeps the copy within the 64 slots of the array; the slots past n stay null from the
    // initialiser.
    const int n = equipos < 64 ? equipos : 64;
    for (int i = 0; i < n; ++i)
        m[i] = &ronda.m_aPartidos[i];
    switch (r) {
    case 0:
    case 1:
        CargarFondo("Graficos\\comps\\fondo_001.jpg");
        VistaLista(CRectangulo(8, 150, 480, 169), 4, CRectangulo(6, 169, 478, 426), mitad, m, nullptr, false, true);
        break;
    case 2:
        CargarFondo("Graficos\\comps\\resultados copa del rey\\octavos\\fondo_octavos.jpg");
        MoverCabecera(55, 105);
        // Sixteen records make eight ties: tie i is m[i] and m[8 + i]. With any other count the
        // board is created without matches.
        VistaMarcador(CRectangulo(6, 140, 494, 159), 3, CPunto(6, 157), n == 16 ? m : nullptr, n == 16 ? m + 8 : nullptr,
                      false, false);
        break;
    case 3:
        MoverCabecera(55, 105);
        CargarFondo("Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg");
        // Tie i is m[i] and m[4 + i], and each leg's scores wait for that leg's own flag in the
        // round. Without all eight records no panel is made.
        if (n == 8)
            for (int i = 0; i < 4; ++i)
                PanelRonda(i, m[i], m[4 + i], ronda.m_bJugada1 != 0, ronda.m_bJugada2 != 0, false, false);
        break;
    default: {
        MoverCabecera(55, 105);
        CargarFondo("Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg");
        // The lines below read m[0] to m[3] without null tests, so anything but four records
        // leaves just the header and the background.
        if (n != 4)
            break;
        const bool idas = m[0]->m_bJugado && m[1]->m_bJugado;
        const bool vueltas = m[2]->m_bJugado && m[3]->m_bJugado;
        // Colours follow the tie, not the leg: blue for m[0] and m[2], green for m[1] and m[3]. A
        // leg's goals appear once both of its matches are played.
        CajaRonda(0, CPunto(25, 138), m[0], tx_MIXED::TX_IDA, idas, kCajaAzul);
        CajaRonda(1, CPunto(247, 138), m[1], tx_MIXED::TX_IDA, idas, kCajaVerde);
        CajaRonda(2, CPunto(25, 268), m[2], tx_MIXED::TX_VUELTA, vueltas, kCajaAzul);
        CajaRonda(3, CPunto(247, 268), m[3], tx_MIXED::TX_VUELTA, vueltas, kCajaVerde);
        const CPartido& final = m_pCopa->Final();
        const bool jugadas = idas && vueltas;
        // The finalists are read from the final's own record, so the first card is its home club,
        // whichever semi-final that club came from.
        FichaRonda(0, CPunto(120, 415), CColor(42, 95, 170), tx_comp::TX_FINALISTA1, jugadas ? final.m_nLocal : 0);
        FichaRonda(1, CPunto(120, 491), CColor(80, 110, 5), tx_comp::TX_FINALISTA2, jugadas ? final.m_nVisitante : 0);
        break;
    }
    }
}
