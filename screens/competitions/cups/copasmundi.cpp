// The world simulator's knock-out cup page: its header and its round views for one match or two legs.
#include "screens/competitions/cups/copasmundi.h"

#include <new>

#include "competitions/mundial/simumundi.h"
#include "competitions/paginacompeticion.h"
#include "platform/lienzo/excepcion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"

namespace {

// Draws the rounds of a knock-out cup whose ties are played as one match or as two legs.
// ConstruirRonda turns the round's records into an array of pointers, splits it into first and
// second legs, and passes both to the view helpers of the base page; the semi-finals and the final
// have methods of their own. They all read the cup through m_pCopa, which has to be set before a
// round is built. Instalar ties the page's maker to the cup's id, and the header takes its layout
// from kCabecera.
const char* NombreRondaMundi(int r)
{
    switch (r) {
    case 0: return tx_comp::TX_RONDA1;
    case 1: return tx_comp::TX_RONDA2;
    case 2: return tx_comp::TX_RONDA1;
    case 3: return tx_comp::TX_1_4;
    case 4: return tx_comp::TX_SEMI_MIN;
    default: return tx_comp::TX_FINAL;
    }
}

CConfigCabeceraRondas CabeceraMundi()
{
    CConfigCabeceraRondas c = {&tx_comp::TX_LIGA_SM,
                               CRectangulo(259, 1, 278, 20),
                               CSimuMundiRondas::kId,
                               CSimuMundiRondas::kFinal,
                               CSimuMundiRondas::kFaseTerminada,
                               1,
                               CPunto(CVentanaResultadosCopa::kXCabecera, CVentanaResultadosCopa::kYCabecera),
                               CPunto(39, 80),
                               &NombreRondaMundi};
    // The brace list ends at the round-name function, so these two fields are set one by one
    // afterwards.
    c.siguiente = CRectangulo(327, 1, 346, 20);
    c.subirFlechas = false;
    return c;
}

// Size of the pointer array in ConstruirRonda; it also goes to Registros as the limit, so a longer
// round is cut there and cannot overrun the array.
constexpr int kMaxRegistrosMundi = 64;

}  // namespace

const CConfigCabeceraRondas CResultadosSimuMundi::kCabecera = CabeceraMundi();

void CResultadosSimuMundi::Instalar()
{
    FabricaPaginas::SetCreadorResultados(CSimuMundiRondas::kId, &CrearPaginaCopa<CResultadosSimuMundi>);
}

CResultadosSimuMundi::CResultadosSimuMundi() : CPaginaDeCopa(NuevaCabecera(kCabecera))
{
}

// Answers round 0 while no cup has been taken, so it can be called before the page is opened.
int CResultadosSimuMundi::PrimeraRondaCopa() const
{
    return m_pCopa ? m_pCopa->GetPrimeraRonda() : 0;
}

void CResultadosSimuMundi::ConstruirRonda(int r)
{
    const bool solo = m_pCopa->SoloIda();
    CPartido* R[kMaxRegistrosMundi];
    // Registros sets the slots past the round's last record to null, so the code below can test
    // R[i] instead of comparing with a count.
    Registros(m_pCopa->PartidosRonda(r), R, kMaxRegistrosMundi);
    // The ties of the round; with two legs the second legs follow the first ones.
    const int n = CSimuMundiRondas::NumEliminatorias(r);
    // With four two-legged ties, R[0] to R[3] are the first legs and R[4] to R[7] the second ones,
    // tie i being R[i] and R[n + i]. With one match per tie there is no second half to point at.
    CPartido* const* vueltas = solo ? nullptr : R + n;
    switch (r) {
    case 0:
    case 1:
        CargarFondo("Graficos\\comps\\fondo_001.jpg");
        MoverCabecera(55, 105);
        // Both rounds share the strip and the list's top edge; round 0 gets a list 385 high
        // against 257 for round 1.
        VistaLista(CRectangulo(6, 140, 478, 169), 0, r == 0 ? CRectangulo(6, 169, 478, 554) : CRectangulo(6, 169, 478, 426),
                   n, R, vueltas, false, solo);
        if (VentanaRonda().IsCreated())
            VentanaRonda().SetFont("Ascenda10", true);
        break;
    case 2:
        CargarFondo("Graficos\\comps\\resultados copa del rey\\octavos\\fondo_octavos.jpg");
        MoverCabecera(55, 105);
        VistaMarcador(CRectangulo(6, 142, 494, 161), solo ? 6 : 3, CPunto(6, 157), R, vueltas, !solo, solo);
        if (VentanaRonda().IsCreated())
            VentanaRonda().SetFont("Ascenda10", true);
        break;
    case 3: {
        CargarFondo("Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg");
        MoverCabecera(55, 105);
        // No score of any tie until the four first matches are played.
        const bool jugados = TodosJugados(R, 4);
        // With single matches R[4 + i] is no second leg, so this one blank match fills the second
        // place in all the panels.
        const CPartido vacio;
        for (int i = 0; i < kPaneles; ++i)
            PanelRonda(i, R[i], solo ? &vacio : R[4 + i], jugados, jugados, false, solo);
        break;
    }
    case 4:
        Semifinales(R, solo);
        break;
    default:
        Final(R, solo);
        break;
    }
}

void CResultadosSimuMundi::Semifinales(CPartido* const* R, bool solo)
{
    MoverCabecera(55, 105);
    if (solo) {
        CargarFondo("Graficos\\comps\\resultados morvela\\semifinal\\fondo_semifinal2.jpg");
        CajaRonda(0, CPunto(20, 174), R[0], tx_comp::TX_SEMIFINAL1, true, kCajaAzul);
        CajaRonda(1, CPunto(252, 174), R[1], tx_comp::TX_SEMIFINAL2, true, kCajaAzul);
        // Each card fills as soon as its own semi-final is played.
        const bool jugada0 = R[0] && R[0]->m_bJugado, jugada1 = R[1] && R[1]->m_bJugado;
        // Clasificado is asked only about a played match; until then the card is given club 0.
        FichaRonda(0, CPunto(103, 340), CColor(42, 95, 170), tx_comp::TX_FINALISTA1, jugada0 ? Clasificado(R[0]) : 0);
        FichaRonda(1, CPunto(103, 429), CColor(80, 110, 5), tx_comp::TX_FINALISTA2, jugada1 ? Clasificado(R[1]) : 0);
        return;
    }
    // A finalist is the side that went through on its semi-final's second leg.
    SemifinalesIdaVuelta(R, R + 2);
}

void CResultadosSimuMundi::Final(CPartido* const* R, bool solo)
{
    MoverCabecera(55, 105);
    if (solo) {
        CargarFondo("Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg");
        const bool jugada = R[0] && R[0]->m_bJugado;
        // The test of jugada comes first in both arguments, so the champion is not asked for early
        // and R[0] is not dereferenced when the round has no record.
        GanadorYTrofeo(CPunto(22, 424), jugada ? m_pCopa->GetCampeon() : 0, jugada && R[0]->m_bPenaltisJugados,
                       CSimuMundiRondas::kId, true);
        InfoFinalRonda(R[0]);
        return;
    }
    // Two legs: the champion once both are played, the shoot-out of the second leg noted.
    CargarFondo("Graficos\\comps\\resultados supercopa de españa\\fondo_supercopa españa.jpg");
    const bool jugadas = TodosJugados(R, 2);
    GanadorYTrofeo(CPunto(22, 424), jugadas ? m_pCopa->GetCampeon() : 0, jugadas && R[1]->m_bPenaltisJugados,
                   CSimuMundiRondas::kId, true);
    // Boxes 4 and 5 stay clear of 0 to 3, which the two-legged semi-finals use. The last argument
    // has the colours applied after the match is put in.
    CajaRonda(4, CPunto(269, 143), R[0], tx_MIXED::TX_IDA, true, kCajaVerde, true);
    CajaRonda(5, CPunto(303, 293), R[1], tx_MIXED::TX_VUELTA, true, kCajaVerde, true);
}
