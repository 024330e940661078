// The English cups' results pages: the League Cup's and the FA Cup's values and their round views.
#include "screens/competitions/cups/copasinglesas.h"

#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "competitions/paginacompeticion.h"
#include "core/enesimacadena.h"
#include "platform/lienzo/excepcion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"

namespace {

const char* NombreRondaLigaIng(int r)
{
    // Rounds 0 to 6 for the League Cup; the default branch takes the final and any value outside
    // the cup.
    switch (r) {
    case 0: return tx_comp::TX_RONDA1;
    case 1: return tx_comp::TX_RONDA2;
    case 2: return tx_comp::TX_RONDA3;
    case 3: return tx_comp::TX_RONDA4;
    case 4: return EnesimaCadena(tx_comp::TX_1_4, 1);
    case 5: return tx_comp::TX_SEMI_MIN;
    default: return tx_comp::TX_FINAL;
    }
}

const char* NombreRondaFAIng(int r)
{
    // The FA Cup has one round more, 0 to 7: the extra name at 4 moves the quarter-finals to 5 and
    // the semi-finals to 6.
    switch (r) {
    case 0: return tx_comp::TX_RONDA1;
    case 1: return tx_comp::TX_RONDA2;
    case 2: return tx_comp::TX_RONDA3;
    case 3: return tx_comp::TX_RONDA4;
    case 4: return tx_comp::TX_OBJ4;
    case 5: return EnesimaCadena(tx_comp::TX_1_4, 1);
    case 6: return tx_comp::TX_SEMI_MIN;
    default: return tx_comp::TX_FINAL;
    }
}

CPaginaCompeticion* CrearPaginaCopaIng(CCompeticion& competicion, int)
{
    // Any id but the FA Cup's gets the League Cup's values. A wrong cup is still refused later,
    // when TomarCopa compares the ids.
    const CResultadosCopaInglesa::CValores& v =
        competicion.GetId() == CCopaInglesa::kId ? CResultadosCopaInglesa::kFA : CResultadosCopaInglesa::kLiga;
    return NuevoObjeto<CResultadosCopaInglesa>(v);
}

// Sizes the arrays in ConstruirRonda and is passed on as the limit for filling them; ties past the
// 64th are not shown.
constexpr int kTiesMaxIng = 64;

}  // namespace

// rondasLista fixes the whole sequence: lists in rounds 0 to 2, the board in 3, the panels in 4,
// then the semi-finals in 5 and the final in 6. The final's round must therefore be rondasLista +
// 3. The layouts and flags not listed are zero and false, and are not read.
const CResultadosCopaInglesa::CValores CResultadosCopaInglesa::kLiga = {
    CCopaLigaInglesa::kId,
    3,
    {5, 5, 4},
    {false, false, true},
    CRectangulo(6, 140, 478, 169),
    CRectangulo(6, 157, 478, 414),
    6,
    &tx_MIXED::TX_VUELTA,
    {&tx_comp_uk::TEXTO_CCCUP, CRectangulo(259, -1, 278, 18), CCopaLigaInglesa::kId, 6, CCopaLigaInglesa::kFaseTerminada,
     1, CPunto(kXCabecera, kYCabecera), CPunto(kXCabecera, kYCabecera), &NombreRondaLigaIng},
};

// The same sequence one round later: lists in 0 to 3, the board in 4, the panels in 5, the
// semi-finals in 6 and the final in 7.
const CResultadosCopaInglesa::CValores CResultadosCopaInglesa::kFA = {
    CCopaInglesa::kId,
    4,
    {2, 2, 2, 2},
    {true, true, true, true},
    CRectangulo(6, 150, 478, 169),
    CRectangulo(6, 169, 478, 426),
    2,
    &tx_MIXED::TX_REPLAY,
    {&tx_comp_uk::TEXTO_FACUP, CRectangulo(259, -1, 278, 18), CCopaInglesa::kId, 7, CCopaInglesa::kFaseTerminada, 1,
     CPunto(kXCabecera, kYCabecera), CPunto(30, 90), &NombreRondaFAIng},
};

// Both cups share one creator, which tells them apart by the id of the competition it is given.
void CResultadosCopaInglesa::Instalar()
{
    FabricaPaginas::SetCreadorResultados(CCopaLigaInglesa::kId, &CrearPaginaCopaIng);
    FabricaPaginas::SetCreadorResultados(CCopaInglesa::kId, &CrearPaginaCopaIng);
}

CResultadosCopaInglesa::CResultadosCopaInglesa(const CValores& valores)
    : CVentanaResultadosCopa(NuevaCabecera(valores.cabeceraRondas)), m_valores(valores)
{
}

bool CResultadosCopaInglesa::TomarCopa(CCompeticion* competicion)
{
    // Both pointers are cleared first, so at most one is ever set and a refused cup leaves none
    // behind from before. The other methods choose their cup by whichever pointer is not null.
    m_pLiga = nullptr;
    m_pFA = nullptr;
    if (!competicion || competicion->GetId() != m_valores.idCopa)
        return false;
    if (m_valores.idCopa == CCopaInglesa::kId)
        m_pFA = dynamic_cast<CCopaInglesa*>(competicion);
    else
        m_pLiga = dynamic_cast<CCopaLigaInglesa*>(competicion);
    // A cup with the right id but another class makes the cast null, and so is refused as well.
    return m_pFA || m_pLiga;
}

int CResultadosCopaInglesa::Fase() const
{
    return m_pFA ? m_pFA->GetFase() : m_pLiga ? m_pLiga->GetFase() : FaseInactiva();
}

int CResultadosCopaInglesa::FaseInactiva() const
{
    // Decided by the configured id and not by the pointers, so it also answers when no cup has
    // been taken.
    return m_valores.idCopa == CCopaInglesa::kId ? CCopaInglesa::kFaseNueva : CCopaLigaInglesa::kFaseNueva;
}

int CResultadosCopaInglesa::Partidos(int r, CPartido** primeros, CPartido** segundos, int maximo) const
{
    CArrayPartidos* f = m_pFA ? &m_pFA->Partidos(r) : m_pLiga ? &m_pLiga->Partidos(r) : nullptr;
    // The second matches are replays in the FA Cup and second legs in the League Cup; from here on
    // the page treats them alike.
    CArrayPartidos* s = m_pFA ? &m_pFA->Repeticiones(r) : m_pLiga ? &m_pLiga->PartidosVuelta(r) : nullptr;
    if (!f || !s)
        return 0;
    // The second list is read with the first one's count: a shorter one gives empty second matches.
    const int n = f->GetNum() < maximo ? f->GetNum() : maximo;
    for (int i = 0; i < n; ++i) {
        primeros[i] = &(*f)[i];
        // The pointers lead into the cup's own lists, so they hold only while those lists stay as
        // they are. With 8 first matches and 3 second ones, segundos[3] to segundos[7] are null.
        segundos[i] = i < s->GetNum() ? &(*s)[i] : nullptr;
    }
    return n;
}

uint16_t CResultadosCopaInglesa::Finalista(int i) const
{
    const int final = m_valores.cabeceraRondas.ultimaRonda;
    CLista<uint16_t>* l = m_pFA ? &m_pFA->Equipos(final) : m_pLiga ? &m_pLiga->Equipos(final) : nullptr;
    // A finalist not yet in the list, or no cup at all, gives club 0.
    return l && i < l->GetNum() ? (*l)[i] : 0;
}

void CResultadosCopaInglesa::ConstruirRonda(int r)
{
    const CValores& v = m_valores;
    const int final = v.cabeceraRondas.ultimaRonda;
    // Cleared at the start, so every slot from n on reads as null.
    CPartido* f[kTiesMaxIng] = {};
    CPartido* s[kTiesMaxIng] = {};
    const int n = Partidos(r, f, s, kTiesMaxIng);
    const bool primerosJugados = LegJugada(f, n);
    const bool segundosJugados = LegJugada(s, n);
    static const char* const kFondosIng[3] = {
        "Graficos\\comps\\resultados copa del rey\\octavos\\fondo_octavos.jpg",
        "Graficos\\comps\\resultados copa del rey\\cuartos\\fondo_cuartos.jpg",
        "Graficos\\comps\\resultados copa del rey\\semifinal\\fondo_semifinal2.jpg",
    };
    // Serves the semi-finals and the final, whose branches do not place the header themselves.
    if (r >= final - 1)
        MoverCabecera(55, 105);
    if (r < v.rondasLista) {
        CargarFondo("Graficos\\comps\\fondo_001.jpg");
        MoverCabecera(55, 105);
        VistaLista(v.ventanaLista, v.disposicionLista[r], v.lista, n, f, s, v.repetirLista[r], false);
        return;
    }
    if (r == v.rondasLista) {
        CargarFondo(kFondosIng[0]);
        MoverCabecera(55, 105);
        // The board takes exactly eight ties; with any other number it is still put up, but
        // without matches.
        VistaMarcador(CRectangulo(6, 140, 494, 159), v.disposicionMarcador, CPunto(6, 157), n == 8 ? f : nullptr,
                      n == 8 ? s : nullptr, true, false);
        return;
    }
    if (r == v.rondasLista + 1) {
        CargarFondo(kFondosIng[1]);
        MoverCabecera(55, 105);
        // The panels are filled only for a full set of four ties; otherwise just the background
        // and the header appear.
        if (n == 4)
            for (int i = 0; i < 4; ++i)
                PanelRonda(i, f[i], s[i], primerosJugados, segundosJugados, true, false);
        return;
    }
    if (r == final - 1) {
        CargarFondo(kFondosIng[2]);
        struct Caja {
            CPunto pos;
            CPartido* partido;
            const char* titulo;
            bool goles;
            const CColoresCaja& colores;
        };
        // A missing tie leaves its box with a null match instead of dropping the box. The lower
        // two captions come from the cup's values: second leg for the League Cup, replay for the
        // FA Cup.
        const Caja cajas[4] = {
            {CPunto(25, 141), n > 0 ? f[0] : nullptr, tx_MIXED::TX_IDA, primerosJugados, kCajaAzul},
            {CPunto(247, 141), n > 1 ? f[1] : nullptr, tx_MIXED::TX_IDA, primerosJugados, kCajaVerde},
            {CPunto(25, 271), n > 0 ? s[0] : nullptr, *v.segundoSemis, segundosJugados, kCajaVerde},
            {CPunto(247, 271), n > 1 ? s[1] : nullptr, *v.segundoSemis, segundosJugados, kCajaVerde},
        };
        for (int i = 0; i < 4; ++i)
            CajaRonda(i, cajas[i].pos, cajas[i].partido, cajas[i].titulo, cajas[i].goles, cajas[i].colores);
        // Both sets of matches must count as played before the cards name anyone. The finalists
        // then appear in the order in which the cup lists them.
        const bool jugadas = primerosJugados && segundosJugados;
        FichaRonda(0, CPunto(120, 415), CColor(42, 95, 170), tx_comp::TX_FINALISTA1, jugadas ? Finalista(0) : 0);
        FichaRonda(1, CPunto(120, 491), CColor(80, 110, 5), tx_comp::TX_FINALISTA2, jugadas ? Finalista(1) : 0);
        return;
    }
    // The final, with its replay once the replay has both clubs.
    CPartido* partido = n > 0 ? f[0] : nullptr;
    // The tests run from left to right, so the clubs are read only when a second match exists. An
    // entry with either club at 0 is taken as no replay.
    CPartido* replay = n > 0 && s[0] && s[0]->m_nLocal && s[0]->m_nVisitante ? s[0] : nullptr;
    const uint16_t campeon = m_pFA ? m_pFA->GetCampeon() : m_pLiga ? m_pLiga->GetCampeon() : 0;
    GanadorYTrofeo(CPunto(22, 424), campeon, false, v.idCopa, true);
    if (replay) {
        CargarFondo("Graficos\\comps\\resultados supercopa de españa\\fondo_supercopa españa.jpg");
        // Slots 4 and 5 follow the four that the semi-finals use. Without a replay the final gets
        // the plain information view in the other branch.
        CajaRonda(4, CPunto(269, 143), partido, tx_comp::TX_FINAL, true, kCajaVerde, true);
        // The replay's box ends where the screen's country selector begins (x 500).
        CajaRonda(5, CPunto(293, 293), replay, tx_MIXED::TX_REPLAY, true, kCajaVerde, true);
    } else {
        CargarFondo("Graficos\\comps\\resultados copa intercontinental\\fondo_002.jpg");
        InfoFinalRonda(partido);
    }
}
