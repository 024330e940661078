// The German league cup's results page.
#include "screens/competitions/pages/copaliga.h"

#include <new>

#include "competitions/alemania/supercopaalemana.h"
#include "competitions/idscompeticion.h"
#include "competitions/paginacompeticion.h"
#include "core/partido.h"
#include "platform/lienzo/excepcion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_de.h"

namespace {

const char* RondaCopaLiga(int r)
{
    switch (r) {
    case 0: return tx_comp::TX_RONDA1;
    case 1: return tx_comp::TX_1_2;
    default: return tx_comp::TX_FINAL;
    }
}

CConfigCabeceraRondas CabeceraCopaLiga()
{
    CConfigCabeceraRondas c = {&tx_comp_de::TEXTO_SUPERCOPAALE, CRectangulo(259, -1, 278, 18),
                               IdComp::kSupercopaAlemania, 2, CSupercopaAlemana::kFaseTerminada, 1,
                               CPunto(CVentanaResultadosCopa::kXCabecera, CVentanaResultadosCopa::kYCabecera),
                               CPunto(39, 80), &RondaCopaLiga};
    return c;
}

// Match i of a stage, or null when the cup does not hold it.
const CPartido* PartidoEtapa(CSupercopaAlemana& copa, int etapa, int i)
{
    CLista<CPartido>& l = copa.PartidosEtapa(etapa);
    return i >= 0 && i < l.GetNum() ? &l[i] : nullptr;
}

bool Jugado(const CPartido* p)
{
    return p && p->m_bJugado;
}

// The winner of a played single match: the home side when it won, the away side otherwise.
uint16_t GanadorCopaLiga(const CPartido* p)
{
    if (!Jugado(p))
        return 0;
    return p->Ganador() == 1 ? p->m_nLocal : p->m_nVisitante;
}

}  // namespace

const CConfigCabeceraRondas CVentanaCopaLiga::kCabecera = CabeceraCopaLiga();

CVentanaCopaLiga::CVentanaCopaLiga() : CPaginaDeCopa(NuevaCabecera(kCabecera)) {}

void CVentanaCopaLiga::EquiposFichas(CSupercopaAlemana& copa, int etapa, uint16_t equipos[2])
{
    equipos[0] = equipos[1] = 0;
    const CPartido* a = PartidoEtapa(copa, etapa, 0);
    const CPartido* b = PartidoEtapa(copa, etapa, 1);
    if (!Jugado(a) || !Jugado(b))
        return;
    if (etapa == 0) {
        equipos[0] = GanadorCopaLiga(a);
        equipos[1] = GanadorCopaLiga(b);
        return;
    }
    CLista<uint16_t>& finalistas = copa.EquiposEtapa(2);
    const uint16_t f0 = finalistas.GetNum() > 0 ? finalistas[0] : 0;
    const uint16_t f1 = finalistas.GetNum() > 1 ? finalistas[1] : 0;
    // Card 1 takes the finalist of semi-final 1, card 2 the one of semi-final 2.
    equipos[0] = FinalistaDe(a, f0, f1);
    equipos[1] = FinalistaDe(b, f1, f0);
}

void CVentanaCopaLiga::ConstruirRonda(int r)
{
    MoverCabecera(65, 105);
    if (r == 0 || r == 1) {
        CargarFondo("Graficos\\comps\\resultados morvela\\semifinal\\fondo_semifinal2.jpg");
        const CPartido* a = PartidoEtapa(*m_pCopa, r, 0);
        const CPartido* b = PartidoEtapa(*m_pCopa, r, 1);
        CajaRonda(0, CPunto(20, 174), a, tx_comp::TX_SEMIFINAL1, Jugado(a), kCajaAzul);
        CajaRonda(1, CPunto(252, 174), b, tx_comp::TX_SEMIFINAL2, Jugado(b), kCajaAzul);
        uint16_t equipos[2];
        EquiposFichas(*m_pCopa, r, equipos);
        FichaRonda(0, CPunto(103, 340), CColor(42, 95, 170), r == 0 ? tx_comp_de::TEXTO_SEMIF1 : tx_comp::TX_FINALISTA1,
                   equipos[0]);
        FichaRonda(1, CPunto(103, 429), CColor(80, 110, 5), r == 0 ? tx_comp_de::TEXTO_SEMIF2 : tx_comp::TX_FINALISTA2,
                   equipos[1]);
        return;
    }
    CargarFondo("Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg");
    const CPartido* final = PartidoEtapa(*m_pCopa, 2, 0);
    const bool jugada = Jugado(final);
    GanadorYTrofeo(CPunto(22, 424), jugada ? m_pCopa->GetCampeon() : 0, jugada && final->m_bPenaltisJugados,
                   IdComp::kSupercopaAlemania, false);
    InfoFinalRonda(final);
}

void CVentanaCopaLiga::Instalar()
{
    InstalarPaginaCopa<CVentanaCopaLiga, IdComp::kSupercopaAlemania>();
}
