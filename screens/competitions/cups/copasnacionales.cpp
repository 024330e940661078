// The national cups' results page: the six cups' values and their round views.
#include "screens/competitions/cups/copasnacionales.h"

#include "competitions/copanacional.h"
#include "competitions/idscompeticion.h"
#include "competitions/paginacompeticion.h"
#include "core/enesimacadena.h"
#include "platform/lienzo/excepcion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_de.h"
#include "texts/tx_comp_fr.h"

namespace {

// Serves several national cups with one page class, the differences between them being data in the
// kCopas table. Instalar registers one maker under every id in the table; the maker looks up the
// competition's entry and builds the page on it. The page keeps a reference to that entry, accepts
// only the cup with the same id, and reads positions, flags and captions from it in
// ConstruirRonda. The views themselves come from the base page, with each tie shown as a single
// match.
const char* NombreRondaNacFrancia(int r);
const char* NombreRondaNacOtras(int r);

// The names of rounds 3, 4 and 5, the same in the six cups.
const char* NombreRondaNacComun(int r)
{
    // Rounds 0 to 2 are left to the callers, which fall back here from their default case; a
    // number outside 3 to 5 gives an empty name.
    switch (r) {
    case 3: return EnesimaCadena(tx_comp::TX_1_4, 1);
    case 4: return tx_comp::TX_SEMI_MIN;
    case 5: return tx_comp::TX_FINAL;
    default: return "";
    }
}

const char* NombreRondaNacFrancia(int r)
{
    // Here rounds 0 and 1 carry the same name, so round 2 is called the second round. The table
    // entry built on this function repeats that pattern in its three names, and the two have to
    // agree.
    switch (r) {
    case 0:
    case 1: return tx_comp::TX_RONDA1;
    case 2: return tx_comp::TX_RONDA2;
    default: return NombreRondaNacComun(r);
    }
}

const char* NombreRondaNacOtras(int r)
{
    switch (r) {
    case 0: return tx_comp::TX_RONDA1;
    case 1: return tx_comp::TX_RONDA2;
    case 2: return tx_comp::TX_RONDA3;
    default: return NombreRondaNacComun(r);
    }
}

constexpr CRectangulo kAnteriorFrancia(257, -1, 276, 18);
constexpr CRectangulo kAnteriorOtras(259, -1, 278, 18);
constexpr CRectangulo kVentanaFrancia(0, 150, 472, 169);
constexpr CRectangulo kVentanaOtras(6, 140, 478, 169);
constexpr CRectangulo kVentanaEscocia(0, 140, 472, 169);
// ConstruirRonda uses this rectangle for round 0 in all the cups, not just for the entry that
// names it, so moving it shifts every first-round list. The other list rectangle has the same
// height, 257, and sits 12 higher.
constexpr CRectangulo kListaFrancia(6, 169, 478, 426);
constexpr CRectangulo kListaOtras(6, 157, 478, 414);

// Rounds run from 0 to 5, so 5 is the last round and 6 the phase of a finished cup. The title
// travels as the address of the text pointer, not as the text itself.
constexpr CConfigCabeceraRondas CabeceraNac(const char* const* titulo, bool francia, int32_t id)
{
    return CConfigCabeceraRondas{titulo, francia ? kAnteriorFrancia : kAnteriorOtras, id, 5, 6, 2, CPunto(65, 116), CPunto(39, 80),
                                 francia ? &NombreRondaNacFrancia : &NombreRondaNacOtras};
}

// Entries made here differ only in id, title and strip rectangle, and the strip serves rounds 0
// and 1 alike. TITULO has its address taken twice, so it must be a named text variable, not a
// literal. The values are positional and have to follow the field order of CValores.
#define KLB_COPA_NAC_OTRA(ID, TITULO, VENTANA)                                                                 \
    {ID,                                                                                                       \
     &TITULO,                                                                                                  \
     kAnteriorOtras,                                                                                           \
     {&tx_comp::TX_RONDA1, &tx_comp::TX_RONDA2, &tx_comp::TX_RONDA3},                                          \
     CPunto(65, 105),                                                                                          \
     true,                                                                                                     \
     VENTANA,                                                                                                  \
     true,                                                                                                     \
     VENTANA,                                                                                                  \
     4,                                                                                                        \
     kListaOtras,                                                                                              \
     1,                                                                                                        \
     {&tx_comp::TX_SEMIFINAL1, &tx_comp::TX_SEMIFINAL2},                                                       \
     CabeceraNac(&TITULO, false, ID)}

// One maker serves all the ids: the competition's own id picks the entry, and an id without an
// entry gives no page. The reference passed on points into the static table, which outlives the
// page.
CPaginaCompeticion* CrearPaginaCopaNacional(CCompeticion& competicion, int)
{
    const CResultadosCopaNacional::CValores* v = CResultadosCopaNacional::Valores(competicion.GetId());
    if (!v)
        return nullptr;
    return NuevoObjeto<CResultadosCopaNacional>(*v);
}

}  // namespace

// Entries are found by id, so their order is free. The first one is written out because it departs
// from the macro in several places: no background load and no font change in round 0, layouts 1
// and 3 instead of 4 and 1 for rounds 1 and 2, and the same caption on both semi-final boxes.
const CResultadosCopaNacional::CValores CResultadosCopaNacional::kCopas[6] = {
    {IdComp::kCopaFrancia,
     &tx_comp_fr::TEXTO_CFRANCE_MAYS,
     kAnteriorFrancia,
     {&tx_comp::TX_RONDA1, &tx_comp::TX_RONDA1, &tx_comp::TX_RONDA2},
     CPunto(55, 105),
     false,
     kVentanaFrancia,
     false,
     kVentanaFrancia,
     1,
     kListaFrancia,
     3,
     {&tx_comp::TX_RESULTADO, &tx_comp::TX_RESULTADO},
     CabeceraNac(&tx_comp_fr::TEXTO_CFRANCE_MAYS, true, IdComp::kCopaFrancia)},
    KLB_COPA_NAC_OTRA(IdComp::kCopaAlemania, tx_comp_de::TEXTO_CBUNDES, kVentanaOtras),
    KLB_COPA_NAC_OTRA(IdComp::kCopaPortugal, tx_comp::TX_COPA_PORTUGAL_NAME, kVentanaOtras),
    KLB_COPA_NAC_OTRA(IdComp::kCopaEscocia, tx_comp::TX_COPA_ESCOCIA_NAME, kVentanaEscocia),
    KLB_COPA_NAC_OTRA(IdComp::kCopaHolanda, tx_comp::TX_COPA_HOLANDA_NAME, kVentanaOtras),
    KLB_COPA_NAC_OTRA(IdComp::kCopaBelgica, tx_comp::TX_COPA_BELGICA_NAME, kVentanaOtras),
};
#undef KLB_COPA_NAC_OTRA

const CResultadosCopaNacional::CValores* CResultadosCopaNacional::Valores(int32_t idCopa)
{
    return EntradaPorId(kCopas, &CResultadosCopaNacional::CValores::idCopa, idCopa);
}

void CResultadosCopaNacional::Instalar()
{
    for (const CValores& v : kCopas)
        FabricaPaginas::SetCreadorResultados(v.idCopa, &CrearPaginaCopaNacional);
}

// The header is built from the parameter because the base class is constructed before m_valores is
// bound. m_valores is a reference, so the entry passed in must live as long as the page.
CResultadosCopaNacional::CResultadosCopaNacional(const CValores& valores)
    : CVentanaResultadosCopa(NuevaCabecera(valores.cabeceraRondas)), m_valores(valores)
{
}

bool CResultadosCopaNacional::TomarCopa(CCompeticion* competicion)
{
    // The cast alone is not enough, since the cups in the table share this class; the id tells
    // them apart. A refused or null competition leaves m_pCopa as it was.
    auto* copa = dynamic_cast<CCopaNacional*>(competicion);
    if (!copa || copa->GetId() != m_valores.idCopa)
        return false;
    m_pCopa = copa;
    return true;
}

int CResultadosCopaNacional::Fase() const
{
    // Without a cup the page reports the same phase as FaseInactiva, so it counts as not open for
    // viewing and no round is built.
    return m_pCopa ? m_pCopa->GetFase() : CCopaNacional::kFaseSinSortear;
}

int CResultadosCopaNacional::FaseInactiva() const
{
    return CCopaNacional::kFaseSinSortear;
}

// The pointers lead to the cup's own records, not to copies, so they hold only while its list
// stays as it is. Slots past the returned count are not touched; a caller that reads them must
// clear them first. Needs a cup in m_pCopa.
int CResultadosCopaNacional::PartidosRonda(int r, CPartido** partidos, int maximo) const
{
    CLista<CPartido>& lista = m_pCopa->PartidosRonda(r);
    const int n = lista.GetNum() < maximo ? lista.GetNum() : maximo;
    for (int i = 0; i < n; ++i)
        partidos[i] = &lista[i];
    return n;
}

void CResultadosCopaNacional::ConstruirRonda(int r)
{
    // Ties of each round: 32, 16, 8, 4, 2 and the final.
    static constexpr int kEliminatoriasNac[kRondas] = {32, 16, 8, 4, 2, 1};
    const CValores& v = m_valores;
    CPartido* partidos[32] = {};
    // The limit for the round never exceeds the 32 slots of the array. MostrarRonda lets through
    // only rounds 0 to 5 here, which keeps the index into the table of ties in range.
    const int n = PartidosRonda(r, partidos, kEliminatoriasNac[r]);
    // When the cup's flag is off, round 0 loads nothing and the screen keeps the background it
    // already has.
    if (r != 0 || v.fondoRonda0)
        CargarFondo(r == 0 || r == 1 ? "Graficos\\comps\\fondo_001.jpg"
                    : r == 2       ? "Graficos\\comps\\resultados copa del rey\\octavos\\fondo_octavos.jpg"
                    : r == 3       ? "Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg"
                    : r == 4       ? "Graficos\\comps\\resultados morvela\\semifinal\\fondo_semifinal2.jpg"
                                   : "Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg");
    MoverCabecera(v.cabecera.x, v.cabecera.y);
    switch (r) {
    case 0:
        // The call has to come first: it creates the strip whose font is then changed. If the list
        // cannot be made, the font is left alone.
        if (VistaLista(v.ventanaRonda0, 1, kListaFrancia, n, partidos, nullptr, false, true) && v.fuenteRonda0)
            VentanaRonda().SetFont("Ascenda10", true);
        break;
    case 1:
        VistaLista(v.ventanaRonda1, v.disposicionRonda1, v.listaRonda1, n, partidos, nullptr, false, true);
        break;
    case 2:
        // The board gets matches only when all eight are there; with any other count it is still
        // created, but left without matches.
        VistaMarcador(CRectangulo(6, 140, 494, 159), v.disposicionRonda2, CPunto(6, 157), n == 8 ? partidos : nullptr,
                      nullptr, false, true);
        break;
    case 3: {
        // Scores only once all four quarter-finals are played.
        bool jugados = n == 4;
        for (int i = 0; i < n; ++i)
            jugados = jugados && partidos[i]->m_bJugado;
        const CPartido vacio;
        for (int i = 0; i < n && i < kPaneles; ++i)
            PanelRonda(i, partidos[i], &vacio, jugados, jugados, false, true);
        break;
    }
    case 4: {
        // The count is tested first, so neither pointer is read unless both semi-finals exist.
        const bool jugadas = n == 2 && partidos[0]->m_bJugado && partidos[1]->m_bJugado;
        static const CPunto kCajasSemis[2] = {CPunto(20, 174), CPunto(252, 174)};
        // Both boxes are drawn even with records missing; a missing one gets a null match and
        // keeps its caption.
        for (int i = 0; i < 2; ++i)
            CajaRonda(i, kCajasSemis[i], i < n ? partidos[i] : nullptr, *v.semis[i], jugadas, kCajaAzul);
        // The clubs of the final may not be known yet; a missing one counts as 0.
        CLista<uint16_t>& finalistas = m_pCopa->EquiposRonda(5);
        const uint16_t a = finalistas.GetNum() > 0 ? finalistas[0] : 0;
        const uint16_t b = finalistas.GetNum() > 1 ? finalistas[1] : 0;
        // The clubs are passed in opposite order so that each card finds its own semi-final's
        // winner. With finalists 7 and 12, if the first semi-final was 12 against 30, club 7 is
        // not in it and f1 is 12; the second, 7 against 9, does not contain 12, so f2 is 7.
        const uint16_t f1 = FinalistaDe(n > 0 ? partidos[0] : nullptr, a, b);
        const uint16_t f2 = FinalistaDe(n > 1 ? partidos[1] : nullptr, b, a);
        FichaRonda(0, CPunto(103, 340), CColor(0x2A, 0x5F, 0xAA), tx_comp::TX_FINALISTA1, jugadas ? f1 : 0);
        FichaRonda(1, CPunto(103, 429), CColor(0x50, 0x6E, 0x05), tx_comp::TX_FINALISTA2, jugadas ? f2 : 0);
        break;
    }
    default: {
        // Stays null when the round has no record; the winner is then 0, and InfoFinalRonda
        // accepts null.
        const CPartido* final = n > 0 ? partidos[0] : nullptr;
        const bool jugada = final && final->m_bJugado;
        GanadorYTrofeo(CPunto(12, 424), jugada ? m_pCopa->GetCampeon() : 0, jugada && final->m_bPenaltisJugados,
                       m_valores.idCopa, false);
        InfoFinalRonda(final);
        break;
    }
    }
}
