// The Intertoto and UEFA cups' results pages: their headers and round views.
#include "screens/competitions/cups/copaseuropa.h"

#include <new>

#include "competitions/europa/copauefa.h"
#include "competitions/europa/intertoto.h"
#include "competitions/paginacompeticion.h"
#include "core/enesimacadena.h"
#include "platform/lienzo/excepcion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"

namespace {

// Each round its own name: the three rounds, the semi-finals and the finals (a cup of the default
// list starts at the second round and names it so).
const char* NombreRondaIntertoto(int r)
{
    // Five rounds, 0 to 4. The default branch takes 4 and also every value outside the cup, so a
    // round out of range must be ruled out before it gets here.
    switch (r) {
    case 0: return tx_comp::TX_RONDA1;
    case 1: return tx_comp::TX_RONDA2;
    case 2: return tx_comp::TX_RONDA3;
    case 3: return tx_comp::TX_SEMI_MIN;
    default: return tx_comp::TX_FINAL;
    }
}

const char* NombreRondaUEFA(int r)
{
    // Seven rounds, 0 to 6, with the same catch-all: anything but 0 to 5 is named as the final.
    switch (r) {
    case 0: return tx_comp::TX_RONDA1;
    case 1: return tx_comp::TX_RONDA2;
    case 2: return tx_comp::TX_RONDA3;
    case 3: return tx_comp::TX_RONDA4;
    case 4: return EnesimaCadena(tx_comp::TX_1_4, 1);
    case 5: return tx_comp::TX_1_2;
    default: return tx_comp::TX_FINAL;
    }
}

// The values are listed in the field order of CConfigCabeceraRondas, so a field added or moved
// there has to be matched here. The title travels as the address of the text pointer and the name
// as a function, so neither text is read while the static configurations are being built.
CConfigCabeceraRondas CabeceraEuropa(const char* const* titulo, int ultima, int terminada, CPunto emblema,
                                     const char* (*nombre)(int), int xNombre, int anchoTitulo)
{
    // Both show the UEFA cup's emblem.
    CConfigCabeceraRondas c = {titulo,
                               CRectangulo(258, -1, 277, 18),
                               CCopaUEFA::kId,
                               ultima,
                               terminada,
                               1,
                               CPunto(CVentanaResultadosCopa::kXCabecera, CVentanaResultadosCopa::kYCabecera),
                               emblema,
                               nombre};
    // The list above stops at nombreRonda and leaves the later fields at their defaults. Only
    // these two are then replaced: a name box 99 wide instead of 95, starting at the cup's own x,
    // and the title's width.
    c.rcNombre = CRectangulo(CPunto(xNombre, 3), CTamano(99, 13));
    c.anchoTitulo = anchoTitulo;
    return c;
}

// The ties of each round.
constexpr int kEliminatoriasIntertoto[CCopaIntertoto::kNumRondas] = {20, 16, 12, 6, 3};
// Every round but the final has two legs, so its records are twice this number: 48 ties make 96 in
// round 0, while the final's single match makes 1.
constexpr int kEliminatoriasUEFA[CCopaUEFA::kNumRondas] = {48, 24, 16, 8, 4, 2, 1};
// Sized for the largest round, 48 ties by 2 legs. Both pages use it for their local arrays, so a
// bigger round needs a bigger value here.
constexpr int kMaxRegistrosEuropa = 96;

}  // namespace

// ---- Intertoto ----

const CConfigCabeceraRondas CResultadosIntertoto::kCabecera =
    CabeceraEuropa(&tx_comp_eu::CINTERTOTO_SHORTNAME, 4, CCopaIntertoto::kFaseTerminada, CPunto(60, 90),
                   &NombreRondaIntertoto, 250, 236);

// Hands over only the creator function under the cup's id; no page is built at this point.
void CResultadosIntertoto::Instalar()
{
    FabricaPaginas::SetCreadorResultados(CCopaIntertoto::kId, &CrearPaginaCopa<CResultadosIntertoto>);
}

CResultadosIntertoto::CResultadosIntertoto() : CPaginaDeCopa(NuevaCabecera(kCabecera))
{
}

// The page closes its own controls here because a virtual call made from a base destructor would
// no longer reach this class's CerrarPropios.
CResultadosIntertoto::~CResultadosIntertoto()
{
    CerrarPropios();
}

// Only the first entry of round 0's club list decides. With no cup, an empty list or a first id of
// 0 the answer is 1, so the header offers no way back to a round without clubs.
int CResultadosIntertoto::PrimeraRondaCopa() const
{
    const CListaIds* ronda0 = m_pCopa ? &m_pCopa->m_Equipos[0] : nullptr;
    return ronda0 && ronda0->GetNum() > 0 && (*ronda0)[0] != 0 ? 0 : 1;
}

void CResultadosIntertoto::CerrarPropios()
{
    // Each control is asked whether it exists first, so this can run on any round and again from
    // the destructor.
    for (int i = kTitulos - 1; i >= 0; --i)
        if (m_aTitulos[i].IsCreated())
            m_aTitulos[i].Close();
    if (m_marcadorSeis.IsCreated())
        m_marcadorSeis.Close();
}

// Counts the same controls that CerrarPropios closes: 1 with the semi-finals' board up, 4 with the
// finals' titles. A control added to one method belongs in the other too.
int CResultadosIntertoto::PropiosAbiertos() const
{
    int n = m_marcadorSeis.IsCreated() ? 1 : 0;
    for (const CGFXStaticControl& t : m_aTitulos)
        n += t.IsCreated() ? 1 : 0;
    return n;
}

void CResultadosIntertoto::ConstruirRonda(int r)
{
    CPartido* R[kMaxRegistrosEuropa];
    // The cup is used without a null test, so one must have been taken before a round is built.
    // First legs are read from R[0] to R[n - 1] and second legs from R[n] on: in the semi-finals,
    // 0 to 5 and 6 to 11.
    Registros(m_pCopa->m_Partidos[r], R, kMaxRegistrosEuropa);
    const int n = kEliminatoriasIntertoto[r];
    MoverCabecera(55, 85);
    const CRectangulo ventana(6, 150, 478, 169);
    switch (r) {
    case 0:
        CargarFondo("Graficos\\comps\\fondo_001.jpg");
        // The last argument is the number of rows, so passing n gives each tie its own. The lists
        // allow about 16 units a row: the 16 ties of the next round take 169 to 426, which is 257.
        VistaLista(ventana, 0, CRectangulo(6, 169, 478, 493), n, R, R + n, false, false, n);
        break;
    case 1:
        // The background of the round shown before stays.
        VistaLista(ventana, 0, CRectangulo(6, 169, 478, 426), n, R, R + n, false, false, n);
        break;
    case 2:
        CargarFondo("Graficos\\comps\\fondo_001.jpg");
        VistaLista(ventana, 0, CRectangulo(6, 169, 478, 362), n, R, R + n, false, false, n);
        break;
    case 3:
        CargarFondo("Graficos\\comps\\resultados intertoto\\fondo_semifinales.jpg");
        VentanaRonda().Crear(m_pPadre, CRectangulo(6, 140, 494, 159), 3);
        // The matches are set only on a board that was really created. It belongs to this page and
        // not to the base, hence its place in CerrarPropios.
        if (m_marcadorSeis.CrearSeis(m_pPadre, CPunto(6, 157), m_nEquipo, false, false))
            m_marcadorSeis.PonerSeisPartidos(R, R + n);
        break;
    default:
        CargarFondo("Graficos\\comps\\resultados intertoto\\fondo_intertoto_finales.jpg");
        Finales(R);
        break;
    }
}

void CResultadosIntertoto::Finales(CPartido* const* R)
{
    struct CTituloFinales {
        const char* texto;
        CPunto pos;
        int ancho;
        CColor color;
    };
    // Two headings of two parts each: first legs from x 43 and 128, second legs from x 270 and
    // 351, all at the same height.
    const CTituloFinales titulos[kTitulos] = {
        {tx_comp_eu::TEXTO_FINALES1, CPunto(43, 127), 130, CColor(255, 255, 255)},
        {tx_MIXED::TX_IDA, CPunto(128, 127), 85, CColor(180, 210, 50)},
        {tx_comp_eu::TEXTO_FINALES2, CPunto(270, 127), 130, CColor(255, 255, 255)},
        {tx_MIXED::TX_VUELTA, CPunto(351, 127), 85, CColor(180, 210, 50)},
    };
    for (int i = 0; i < kTitulos; ++i) {
        const CTituloFinales& t = titulos[i];
        // A title that cannot be created is passed over without its font, and the others are still
        // made.
        if (m_aTitulos[i].Create(m_pPadre, CRectangulo(t.pos, CTamano(t.ancho, 17)), t.texto, 0x820, 0, t.color))
            m_aTitulos[i].SetFont("helcb11", false);
    }
    // First legs on the left; a second leg on the right with its qualifier once it is played. Each box is
    // coloured after it is filled. A final without clubs (a summer whose earlier rounds sent fewer
    // than six clubs on; the ties with clubs come first) has neither boxes nor card: its empty
    // records, played through as 0-0, showed as finals of nobody.
    static const char* const* const kClasificados[3] = {&tx_comp_eu::TEXTO_CLASIF1, &tx_comp_eu::TEXTO_CLASIF2,
                                                        &tx_comp_eu::TEXTO_CLASIF3};
    // The cards sit between the last boxes (down to y 425) and the screen's bottom bar (from y 560).
    static const CPunto kFichasIntertoto[3] = {CPunto(12, 428), CPunto(240, 428), CPunto(122, 494)};
    // One club is enough to count as a final with clubs; a null record or two zero ids is not.
    auto conClubes = [](const CPartido* p) { return p && (p->m_nLocal || p->m_nVisitante); };
    for (int i = 0; i < 3; ++i) {
        const CPartido* ida = R[i];
        if (conClubes(ida))
            CajaRonda(i, CPunto(26, 122 + 97 * i), ida, "", ida->m_bJugado, kCajaVerde, true);
    }
    // Second legs use box slots 3 to 5, leaving 0 to 2 to the first legs. Each pair shares a
    // height, 122 + 97 * i, which gives 122, 219 and 316.
    for (int i = 0; i < 3; ++i) {
        if (!conClubes(R[i]))
            continue;
        const CPartido* vuelta = R[3 + i];
        const bool jugada = vuelta && vuelta->m_bJugado;
        if (jugada)
            CajaRonda(3 + i, CPunto(248, 122 + 97 * i), vuelta, "", true, kCajaVerde, true);
        // The card is made as soon as the final has clubs, with club 0 until the second leg is
        // played.
        FichaRonda(i, kFichasIntertoto[i], CColor(80, 110, 5), *kClasificados[i], jugada ? Clasificado(vuelta) : 0);
    }
}

// ---- UEFA cup ----

const CConfigCabeceraRondas CResultadosUEFA::kCabecera =
    CabeceraEuropa(&tx_MIXED::TX_UEFA, CCopaUEFA::kFinal, CCopaUEFA::kFaseTerminada, CPunto(39, 80),
                   &NombreRondaUEFA, 253, 200);

void CResultadosUEFA::Instalar()
{
    FabricaPaginas::SetCreadorResultados(CCopaUEFA::kId, &CrearPaginaCopa<CResultadosUEFA>);
}

// This page adds no controls to those of its base, so it needs neither a destructor nor a
// CerrarPropios of its own.
CResultadosUEFA::CResultadosUEFA() : CPaginaDeCopa(NuevaCabecera(kCabecera))
{
}

int CResultadosUEFA::Fase() const
{
    const int fase = CPaginaDeCopa::Fase();
    if (!m_pCopa)
        return fase;
    // The waiting phase leads to round 0, any other phase to the one after it. Phase 3 would give
    // 4, which the next test rejects, so only rounds 0 to 3 can be brought forward.
    const int siguiente = fase == CCopaUEFA::kFaseEspera ? 0 : fase + 1;
    if (siguiente < 0 || siguiente > 3)
        return fase;
    const CLista<CPartido>& partidos = m_pCopa->m_Partidos[siguiente];
    // The home club of the first match stands for the whole round. In phase 1, a club there in
    // round 2 makes the result 2; otherwise it stays 1.
    return partidos.GetNum() > 0 && partidos[0].m_nLocal != 0 ? siguiente : fase;
}

void CResultadosUEFA::ConstruirRonda(int r)
{
    CPartido* R[kMaxRegistrosEuropa];
    Registros(m_pCopa->m_Partidos[r], R, kMaxRegistrosEuropa);
    const int n = kEliminatoriasUEFA[r];
    MoverCabecera(55, 105);
    const CRectangulo ventana(6, 150, 478, 169);
    switch (r) {
    case 0:
    case 1:
    case 2:
        // The first round's 48 ties scroll in 24 rows.
        CargarFondo("Graficos\\comps\\fondo_001.jpg");
        // Round 1 has exactly 24 ties and fills the tall list without scrolling; round 2 needs
        // only 16 rows and gets the shorter one.
        VistaLista(ventana, 0, r == 2 ? CRectangulo(6, 169, 478, 426) : CRectangulo(6, 169, 478, 554), n, R, R + n,
                   false, false, r == 2 ? 16 : 24);
        break;
    case 3:
        CargarFondo("Graficos\\comps\\resultados copa del rey\\octavos\\fondo_octavos.jpg");
        VistaMarcador(CRectangulo(6, 140, 494, 159), 3, CPunto(6, 157), R, R + n, false, false);
        break;
    case 4: {
        CargarFondo("Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg");
        const bool idas = TodosJugados(R, n), vueltas = TodosJugados(R + n, n);
        // Both flags cover all four ties, so one unplayed leg changes what every panel is told.
        // Since n is 4 here, kPaneles must not exceed it or R[i + n] would run past the second
        // legs.
        for (int i = 0; i < kPaneles; ++i)
            PanelRonda(i, R[i], R[i + n], idas, vueltas, false, false);
        break;
    }
    case 5:
        CargarFondo("Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg");
        Semifinales(R);
        break;
    default: {
        CargarFondo("Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg");
        const CPartido* final = R[0];
        const bool jugada = final && final->m_bJugado;
        // Until the final is played the winner is 0. Testing jugada first also keeps a null final
        // from being read for its penalties.
        GanadorYTrofeo(CPunto(22, 424), jugada ? m_pCopa->GetCampeon() : 0, jugada && final->m_bPenaltisJugados,
                       CCopaUEFA::kId, false);
        InfoFinalRonda(final);
        break;
    }
    }
}

void CResultadosUEFA::Semifinales(CPartido* const* R)
{
    // R[0] and R[1] are the first legs, R[2] and R[3] the second legs of the same ties, so each
    // tie keeps its column.
    const bool idas = TodosJugados(R, 2), vueltas = TodosJugados(R + 2, 2);
    CajaRonda(0, CPunto(25, 141), R[0], tx_MIXED::TX_IDA, idas, kCajaAzul);
    CajaRonda(1, CPunto(247, 141), R[1], tx_MIXED::TX_IDA, idas, kCajaVerde);
    CajaRonda(2, CPunto(25, 271), R[2], tx_MIXED::TX_VUELTA, vueltas, kCajaAzul);
    CajaRonda(3, CPunto(247, 271), R[3], tx_MIXED::TX_VUELTA, vueltas, kCajaVerde);
    // The finalists in the order of the semi-finals, whatever the order the cup holds them in.
    const CListaIds& finalistas = m_pCopa->m_Equipos[CCopaUEFA::kFinal];
    const uint16_t a = finalistas.GetNum() > 0 ? finalistas[0] : 0;
    const uint16_t b = finalistas.GetNum() > 1 ? finalistas[1] : 0;
    const bool todas = idas && vueltas;
    // Each card asks about its own semi-final and passes the finalists in the opposite order to
    // the other card. Both stay at club 0 until all four matches are played.
    FichaRonda(0, CPunto(120, 415), CColor(42, 95, 170), tx_comp::TX_FINALISTA1, todas ? FinalistaDe(R[0], a, b) : 0);
    FichaRonda(1, CPunto(120, 491), CColor(80, 110, 5), tx_comp::TX_FINALISTA2, todas ? FinalistaDe(R[1], b, a) : 0);
}
