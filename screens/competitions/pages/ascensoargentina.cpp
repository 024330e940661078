// The Argentine promotion tournament's results page.
#include "screens/competitions/pages/ascensoargentina.h"

#include <new>
#include <vector>

#include "competitions/argentina/ascensoargentina.h"
#include "competitions/idscompeticion.h"
#include "competitions/paginacompeticion.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_ascensosresult.h"
#include "texts/tx_comp_it.h"

namespace {

// Shows the Argentine promotion tournament one round at a time, as a list of two-legged ties.
// TomarCopa keeps the tournament, Fase reports how far it has got, and ConstruirRonda splits the
// round's match list into first and second legs with Eliminatorias before handing them to the list
// view. The header asks the page for the phase to decide on its next arrow, so both work from the
// same tournament.
const char* RondaAscensoArgentina(int r)
{
    return CCabeceraAscenso::NombreDeRonda(r);
}

CCabeceraRondas* NuevaCabeceraAscenso()
{
    return NuevoObjeto<CCabeceraAscenso>(CVentanaAscensoArgentina::kCabecera);
}

}  // namespace

// ---- header -------------------------------------------------------------------------------------

const char* CCabeceraAscenso::NombreDeRonda(int r)
{
    // Rounds 1 to 7: the first stage's semi-finals and final, the second stage's four rounds and final.
    if (r >= 1 && r <= 7)
        return tx_ascensosresult::TX_RONDAS_ASCENSO[r - 1];
    // The finished phase, 9, has no caption of its own and gives an empty text here.
    return r == CVentanaAscensoArgentina::kRondaPromocion ? tx_comp_it::TEXT_PROM : "";
}

void CCabeceraAscenso::SetRonda(int r)
{
    // Phase 9 passes this test, while 0 or 10 does not. The base SetRonda is skipped for those, so
    // the value is stored here directly.
    if (r < 1 || r > CVentanaAscensoArgentina::kFaseTerminada) {
        // No round: the caption emptied, nothing shown.
        m_nRonda = r;
        NombreRonda().SetText("");
        return;
    }
    // The base runs first because the test below reads the round it settled on. In round 8 with
    // phase 9 the arrow goes on; without a page the phase is -1 and it is left alone.
    CCabeceraRondas::SetRonda(r);
    // Past round 8 the tournament is over: the next arrow stays on (a press turns it off).
    const int fase = m_pPagina ? m_pPagina->GetFaseCopa() : -1;
    if (GetRonda() == CVentanaAscensoArgentina::kRondaPromocion && fase > GetRonda())
        ActivarFlecha(Siguiente(), true);
}

// ---- the page -----------------------------------------------------------------------------------

const CConfigCabeceraRondas CVentanaAscensoArgentina::kCabecera = [] {
    CConfigCabeceraRondas c = {&tx_ascensosresult::TX_ASCENSO_1A,
                               CRectangulo(259, 1, 278, 20),
                               IdComp::kAscensoArgentina,
                               kRondaPromocion,
                               kFaseTerminada,
                               2,
                               CPunto(41, 88),
                               CPunto(41, 88),
                               &RondaAscensoArgentina};
    c.siguiente = CRectangulo(327, 1, 346, 20);
    return c;
}();

CVentanaAscensoArgentina::CVentanaAscensoArgentina() : CVentanaResultadosCopa(NuevaCabeceraAscenso()) {}

bool CVentanaAscensoArgentina::TomarCopa(CCompeticion* competicion)
{
    auto* t = dynamic_cast<CAscensoArgentina*>(competicion);
    // Both the type and the identifier must fit. Otherwise the pointer is cleared, also dropping
    // any earlier tournament, and Fase answers 0, the inactive phase.
    m_pTorneo = t && t->GetId() == IdComp::kAscensoArgentina ? t : nullptr;
    return m_pTorneo != nullptr;
}

int CVentanaAscensoArgentina::Fase() const
{
    return m_pTorneo ? m_pTorneo->GetFase() : 0;
}

int CVentanaAscensoArgentina::Eliminatorias(CAscensoArgentina& torneo, int r, CPartido** idas, CPartido** vueltas,
                                            int maximo)
{
    if (r < 1 || r > CAscensoArgentina::kRondas)
        return 0;
    CLista<CPartido>& l = torneo.Ronda(r - 1).m_aPartidos;
    // The offset to the second legs comes from the whole list, never from maximo: with 8 records
    // and maximo 2, the ties use records 0 and 4, then 1 and 5. Both arrays need room for the
    // smaller of the two numbers, and they receive pointers into the tournament's own list.
    const int mitad = l.GetNum() / 2;
    const int n = mitad < maximo ? mitad : maximo;
    for (int i = 0; i < n; ++i) {
        idas[i] = &l[i];
        vueltas[i] = &l[i + mitad];
    }
    return n;
}

void CVentanaAscensoArgentina::ConstruirRonda(int r)
{
    // Rounds count from 1 and the tournament's list from 0, so a smaller value would index before
    // its start.
    if (r < 1)
        return;
    CargarFondo("Graficos\\comps\\fondo_001.jpg");
    MoverCabecera(65, 85);
    // The same halving as in Eliminatorias, so its limit cuts off no tie.
    const int total = m_pTorneo->Ronda(r - 1).m_aPartidos.GetNum() / 2;
    std::vector<CPartido*> idas, vueltas;
    // A failed allocation is turned into the program's own out-of-memory error.
    try {
        idas.assign(static_cast<size_t>(total), nullptr);
        vueltas.assign(static_cast<size_t>(total), nullptr);
    } catch (const std::bad_alloc&) {
        CGFXException::SinMemoria();
    }
    const int n = Eliminatorias(*m_pTorneo, r, idas.data(), vueltas.data(), total);
    VistaLista(CRectangulo(0, 150, 472, 169), 0, CRectangulo(6, 169, 478, 426), n, idas.data(), vueltas.data(), false,
               false, 16);
}

void CVentanaAscensoArgentina::Instalar()
{
    InstalarPaginaCopa<CVentanaAscensoArgentina, IdComp::kAscensoArgentina>();
}
