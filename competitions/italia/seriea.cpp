// The Italian first division: reset, title, relegation and European places, objectives, saved
// record and season change.
#include "competitions/italia/seriea.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>

#include "competitions/clasificadosporpais.h"
#include "competitions/entorno.h"
#include "competitions/fintemporada.h"
#include "competitions/idscompeticion.h"
#include "competitions/italia/calendariositalia.h"
#include "competitions/italia/enlaceitalia.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/plazasliga.h"
#include "competitions/registrolistas.h"
#include "competitions/temporada.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

// Settles what the first division decides at the end of its season and judges the clubs'
// objectives by it. ProcesarFecha drives this on each date: the league's own step, the title, the
// European places once the cup is over, then relegation. The results stay in arrays of club ids
// where 0 means undecided, and the objectives, the saved record and the season change read them.
// The season change must pass them on before LimpiarFinTemporada empties them.
const uint16_t CSerieA::kEquiposDefecto[CSerieA::kNumEquiposDefecto] = {
    201, 202, 204, 205, 206, 207, 213, 215, 216, 217, 220, 221, 222, 225, 228, 236, 238, 246};
const CNXDate CSerieA::kFechaReservaBase(24, 6, 2001);

namespace {
// The division's fixed calendar of the season 2000/01.
CSerieXBase::CCalendarioFijo SerieACalendario()
{
    return {kCalendarioSerieA, kNumCalendarioSerieA, kVueltaSerieA, kNumVueltaSerieA};
}

constexpr int kSerieAPaisItalia = 36;

bool SerieACopaTerminada(CCompeticion& copa)
{
    // A cross cast: the cup reaches this interface through a second base that CCompeticion knows
    // nothing of. A cup without the interface is judged by the general end test instead.
    auto* terminada = dynamic_cast<CConCopaTerminada*>(&copa);
    return terminada ? terminada->CopaTerminada() : FinTemporada::TerminadaHoy(copa);
}

void SerieAAnadir(char* texto, const char* palabra)
{
    if (!texto || !palabra)
        return;
    // The space and the final zero need room too, and a word that does not fit is left out whole.
    // DESEMPATE_CAMP has 14 letters, so it still goes in after 240 characters but not after 241.
    const size_t largo = std::strlen(texto);
    // The status text is a buffer of 256 bytes.
    if (largo + 1 + std::strlen(palabra) < 256) {
        texto[largo] = ' ';
        std::strcpy(texto + largo + 1, palabra);
    }
}
}  // namespace

CSerieA::CSerieA() : CSerieNacional(kId)
{
    Iniciar(0);
}

CSerieA::~CSerieA() = default;

CSerieXBase* CSerieA::CrearVacia() const
{
    return NuevaVacia<CSerieA>();
}

void CSerieA::LimpiarFinTemporada()
{
    // Zero stands for undecided in all these arrays. Emptying them makes TemporadaTerminada false
    // and lets the title and relegation steps run again.
    for (int i = 0; i < 4; ++i)
        m_anChampions[i] = m_anUEFA[i] = m_anIntertoto[i] = m_anDescendidos[i] = 0;
    m_nPlazaCampeonEuropa = 0;
    m_nCampeon = m_nSubcampeon = 0;
    m_bCampeonDecidido = false;
    m_nFaseFinal = 0;
    BorrarDesempates();
}

void CSerieA::Iniciar(uint16_t numeroFichero)
{
    Reiniciar(numeroFichero);
    LimpiarFinTemporada();
    PonerEquipos(kNumEquiposDefecto, kEquiposDefecto);
    PonerCalendarioFijo(SerieACalendario());
    // The default edition uses the base dates as they stand; the season change moves them to the
    // new season.
    m_FechaReserva = kFechaReservaBase;
}

// ---- Season end ----

bool CSerieA::TemporadaTerminada()
{
    // The third and fourth Champions places, the Intertoto places and the fourth UEFA entry are
    // not asked for. That last one could not be, since AsignarPlazasEuropeas sets it to 0.
    return m_nCampeon && m_nSubcampeon && m_anChampions[0] && m_anChampions[1] && m_anUEFA[0] && m_anUEFA[1] &&
           m_anUEFA[2] && m_anDescendidos[0] && m_anDescendidos[1] && m_anDescendidos[2] && m_anDescendidos[3];
}

bool CSerieA::ResolverCampeon(const CNXDate& fecha, bool preparar)
{
    if (m_nCampeon && m_nSubcampeon)
        return false;
    CListaIdsEquipo t;
    if (!TablaFinalCompleta(t, 4))
        return false;
    // Third and fourth come straight from the table, even while the title still waits for a
    // play-off.
    m_anChampions[2] = t[2];
    m_anChampions[3] = t[3];
    const bool jugado = DecidirTituloDesempate(kDesempateCampeon, kAforoDesempate, t, fecha, preparar, true);
    AnunciarTitulo(m_bCampeonDecidido, m_nFaseFinal, 4);
    return jugado;
}

bool CSerieA::ResolverPlazasEuropeas()
{
    // The cup over with both finalists (a game without it gives its place to the table), and the
    // champions' cup's final played (absent or idle, it has no champion to wait for).
    FinTemporada::CFinalistasEuropa f;
    if (!FinTemporada::EsperaPlazasEuropeas(m_bCampeonDecidido, m_nCampeon, m_nSubcampeon, m_anChampions, m_anUEFA,
                                            {IdComp::kCoppaItalia, SerieACopaTerminada, true, false}, f))
        return false;
    CListaIdsEquipo t;
    if (!TablaFinal(t))
        return false;
    AsignarPlazasEuropeas(f.campeonEuropa, f.campeonCopa, f.subcampeonCopa, t);
    // Both outcomes return false because no match is played in this step; ProcesarFecha ignores
    // the result.
    return false;
}

void CSerieA::AsignarPlazasEuropeas(uint16_t cl, uint16_t cw, uint16_t cr, const CListaIdsEquipo& t)
{
    auto T = [&](int i) { return FinTemporada::En(t, i); };
    for (int i = 0; i < 4; ++i)
        m_anChampions[i] = T(i);
    m_nPlazaCampeonEuropa = 0;
    // The European champion gets a place of its own only if it is an Italian club outside the
    // first four. In the other cases the extra place stays 0.
    if (cl && !EnLista(cl, m_anChampions, 4) && Entorno::PaisDeEquipo(cl) == kSerieAPaisItalia)
        m_nPlazaCampeonEuropa = cl;
    const uint16_t x = m_nPlazaCampeonEuropa;
    auto champions = [&](uint16_t e) { return e != 0 && (EnLista(e, m_anChampions, 4) || e == x); };
    // UEFA places 1 and 2: the next two of the table after the fourth, passing over the holder.
    int i = 4;
    // The scan starts at index 4, the fifth club. If the holder of the extra place is sixth, the
    // fifth club takes the first place, index 5 is passed over and the seventh club takes the
    // second.
    for (int k = 0; k < 2; ++k) {
        while (i < t.GetNum() && T(i) == x && x != 0)
            ++i;
        m_anUEFA[k] = T(i++);
    }
    auto enUEFA = [&](uint16_t e) { return e != 0 && (e == m_anUEFA[0] || e == m_anUEFA[1]); };
    // UEFA place 3: the cup's winner, else its runner-up, else the next of the table.
    int inicio;
    // A cup winner already placed through the table leaves this place to the runner-up, and if
    // that one is placed too it goes to the table. A cup without finalists gives zeros and ends at
    // the table as well.
    if (cw && !champions(cw) && !enUEFA(cw)) {
        m_anUEFA[2] = cw;
        // The scan for Intertoto places can begin at the seventh club, since the fifth and sixth
        // already have a UEFA place or are the holder. Clubs further down that have a place are
        // passed over by the test given to PlazasSiguientes.
        inicio = 6;
    } else if (cr && !champions(cr) && !enUEFA(cr)) {
        m_anUEFA[2] = cr;
        inicio = 6;
    } else {
        while (i < t.GetNum() && T(i) == x && x != 0)
            ++i;
        m_anUEFA[2] = T(i);
        // Here the table gave all three places. With no holder to pass over they go to the fifth,
        // sixth and seventh clubs, and the Intertoto scan starts at index 7, the eighth.
        inicio = i + 1;
    }
    m_anUEFA[3] = 0;
    // Intertoto places and the two reserve entries: the next clubs of the table with no place.
    FinTemporada::PlazasSiguientes(m_anIntertoto, 4, t, inicio,
                                   [&](uint16_t e) { return champions(e) || EnLista(e, m_anUEFA, 3); });
}

bool CSerieA::ResolverDescenso(const CNXDate& fecha, bool preparar)
{
    if (m_anDescendidos[0] && m_anDescendidos[1] && m_anDescendidos[2] && m_anDescendidos[3])
        return false;
    return DecidirDescendidos(fecha, preparar, 5, kDesempateDescenso, kAforoDesempate);
}

bool CSerieA::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    // Cleared on each date, so AnadirEstado falls back on the league's own text unless a play-off
    // is marked afterwards.
    m_nEstadoDesempate = 0;
    // The league's step comes first because the title, the places and relegation are worked out
    // from its table. The results are kept in separate variables, so a true one does not stop the
    // later steps from running.
    const bool base = CSerieXBase::ProcesarFecha(fecha, bSoloPreparar);
    const bool campeon = ResolverCampeon(fecha, bSoloPreparar);
    // Puts the title's two clubs in the first Champions places without waiting for the cup.
    // AsignarPlazasEuropeas later writes all four from the table. A preparing pass leaves them
    // alone.
    if (!bSoloPreparar && !(m_anChampions[0] && m_anChampions[1]) && (m_nCampeon || m_nSubcampeon)) {
        m_anChampions[0] = m_nCampeon;
        m_anChampions[1] = m_nSubcampeon;
    }
    ResolverPlazasEuropeas();
    const bool descenso = ResolverDescenso(fecha, bSoloPreparar);
    return base || campeon || descenso;
}

// ---- Objectives ----

bool CSerieA::EsPlazaUEFA(uint32_t equipo) const
{
    // Zero is refused first, because it would match an empty entry of the array.
    return equipo && EnLista(static_cast<uint16_t>(equipo), m_anUEFA, 4);
}

bool CSerieA::DatosObjetivo(uint32_t equipo, int& nivel, int& puesto, bool& campeon, bool& europa)
{
    nivel = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || nivel < 0 || nivel > 3)
        return false;
    puesto = GetPosicion(equipo);
    campeon = m_nCampeon == equipo;
    // Covers the UEFA places only; a club in a Champions place gets false here and is judged by
    // its position.
    europa = EsPlazaUEFA(equipo);
    return true;
}

int CSerieA::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPuesto(GetPosicion(equipo), 0, {0, 7, 11});
}

bool CSerieA::ObjetivoCumplido(uint32_t equipo)
{
    int nivel = 0, p = 0;
    bool campeon = false, europa = false;
    if (!DatosObjetivo(equipo, nivel, p, campeon, europa))
        return false;
    // While places are still open the objective is judged by the current position alone; the rules
    // below need the final awards.
    if (!TemporadaTerminada())
        return p >= 0 && ObjetivoPrimeraEnCurso(nivel, p);
    switch (nivel) {
    case 0: return campeon;
    // A title or a UEFA place outweighs the position: a club at position 9 with a UEFA place won
    // through the cup meets this objective, and without that place it fails, as 9 is above 6.
    case 1: return campeon || europa || p <= 6;
    case 2: return campeon || europa || p <= 11;
    default: return !EsDescendido(equipo) || campeon || europa || p <= 11;
    }
}

bool CSerieA::ObjetivoAceptable(uint32_t equipo)
{
    int nivel = 0, p = 0;
    bool campeon = false, europa = false;
    if (!DatosObjetivo(equipo, nivel, p, campeon, europa))
        return false;
    // This test is looser than ObjetivoCumplido. During the season the lowest objective is always
    // acceptable, and once the season is over it fails only for a relegated club.
    if (!TemporadaTerminada()) {
        switch (nivel) {
        case 0: return p <= 3;
        case 1: return p <= 10;
        case 2: return p <= 15;
        default: return true;
        }
    }
    switch (nivel) {
    case 0: return campeon || europa || p <= 6;
    case 1: return campeon || europa || p <= 10;
    case 2: return p <= 11 || !EsDescendido(equipo);
    default: return !EsDescendido(equipo);
    }
}

int CSerieA::GetNivelPorPorcentaje(int porcentaje)
{
    // The limits are tested from the top down, so each level takes what the one before left: 78
    // gives level 1, 72 gives level 2 and 71 gives level 3.
    if (porcentaje >= 80)
        return 0;
    if (porcentaje >= 76)
        return 1;
    if (porcentaje >= 72)
        return 2;
    return 3;
}

const char* CSerieA::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoPrimera(nivel);
}

const char* CSerieA::GetTextoNivel(int nivel)
{
    return TextoPosicion(nivel, 17);
}

void CSerieA::AnadirEstado(char* texto, int32_t n1, int32_t n2)
{
    switch (m_nEstadoDesempate) {
    case 0: CSerieXBase::AnadirEstado(texto, n1, n2); break;
    case 1: SerieAAnadir(texto, "DESEMPATE_CAMP"); break;
    case 2: SerieAAnadir(texto, "DESEMPATE_UEFA"); break;
    // A state other than 0, 1 or 2 is reported as the relegation play-off.
    default: SerieAAnadir(texto, "DESEMPATE_DESCENSO"); break;
    }
}

// ---- Places for the others ----

void CSerieA::GetPlazasContinentales(CListaIdsEquipo& lista)
{
    // Three entries, as the fourth is kept at 0.
    ListaDeIds(lista, m_anUEFA, 3);
}

// ---- Names ----

// ---- Saved record ----

template <class Paso, class Division>
void CSerieA::CamposDivision(Paso r, Division& d)
{
    // One list of fields serves saving and loading, so the two cannot drift apart. Its order is
    // the record's layout, and a field moved or added here changes what older records mean.
    r.Campo(d.m_anChampions);
    r.Campo(d.m_nPlazaCampeonEuropa);
    r.Campo(d.m_anUEFA);
    r.Campo(d.m_anDescendidos);
    r.Campo(d.m_anIntertoto);
    r.Fecha(d.m_FechaReserva);
    r.Cierre(d.m_bCampeonDecidido, d.m_nFaseFinal);
}

void CSerieA::CamposPropios(CEscrituraCompeticion r) const { CamposDivision(r, *this); }
void CSerieA::CamposPropios(CLecturaCompeticion r) { CamposDivision(r, *this); }

// ---- Season change ----

bool CSerieA::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // The first pass, run while the old season's results still stand. Without the second division
    // there are no promoted clubs to bring in, and it gives up before handing out places. Two of
    // the four Intertoto entries are delivered.
    auto dar = [this](CCambioSerieA& r) {
        auto* serieB = dynamic_cast<CSerieXBase*>(Entorno::Competicion(IdComp::kSerieB));
        if (!serieB)
            return false;
        TablaDeRelevo(r, m_anDescendidos);
        // The promoted clubs are copied into the handover now, so the second pass does not have to
        // ask the second division for them.
        serieB->GetAscendidosSerie(r.m_anAscendidos);
        // The places go to the cups that are in the game.
        PlazasLiga::Entregar(kSerieAPaisItalia, {m_anChampions[0], m_anChampions[1], m_anChampions[2], m_anChampions[3]},
                             {m_anUEFA[0], m_anUEFA[1], m_anUEFA[2]}, {m_anIntertoto[0], m_anIntertoto[1]});
        m_nPlazaCampeonEuropa = 0;
        return true;
    };
    auto tomar = [this](CCambioSerieA& r) {
        // The relegated clubs leave and the others close up in the final table's order; the
        // relegated take the last four places and are replaced there by the promoted clubs.
        if (!InstalarRelevo(r, [this] { LimpiarFinTemporada(); }))
            return false;
        // The fixed calendar and the reserve date are set for the new season only after the clubs
        // have been exchanged; a failed exchange leaves both as they were.
        FechasFijasDeTemporada(SerieACalendario());
        m_FechaReserva = FechaDeTemporada(kFechaReservaBase);
        return true;
    };
    // Chooses between the two steps by the pass and carries the CCambioSerieA from one to the
    // other through ppTraspaso.
    return FinTemporada::DosPasadas<CCambioSerieA>(bPrimeraPasada, ppTraspaso, dar, tomar);
}
