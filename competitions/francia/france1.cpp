// The French first division: reset, season-end settlement, objectives, saved record and season
// change.
#include "competitions/francia/france1.h"

#include <initializer_list>
#include <memory>
#include <new>

#include "competitions/clasificadosporpais.h"
#include "competitions/copanacional.h"
#include "competitions/entorno.h"
#include "competitions/fintemporada.h"
#include "competitions/francia/calendariosfrancia.h"
#include "competitions/francia/textosfrancia.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/plazasliga.h"
#include "competitions/registrolistas.h"
#include "competitions/temporada.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

// Settles the French first division's season and hands its clubs over to the next.
// DecidirFinTemporada runs title, European places and relegation in that order; each step does
// nothing until its conditions hold, and nothing again once its result is stored. Those stored
// results feed the objective tests, the saved record and CambioTemporada. In the season change
// this class reads the promoted clubs from the second division, which reads the relegated ones
// from here, so both divisions need their first pass before either takes its second.
const uint16_t CFrance1::kEquiposDefecto[CFrance1::kNumEquiposDefecto] = {
    501, 502, 503, 504, 505, 506, 507, 508, 510, 512, 513, 517, 518, 520, 523, 535, 538, 558};
const CNXDate CFrance1::kFechaReserva(26, 5, 2001);

namespace {
constexpr int kFrance1Titulo = 0;
// Number of the relegation's deciding matches, as 0 is the title's. It has to stay below the 3 set
// in m_nNumDesempates and used again in CamposDivision.
constexpr int kFrance1Descenso = 2;
}  // namespace

namespace {
const CFranceBase::CDatosFrancia kDatosFrance1 = {CFrance1::kEtiqueta, "FRAN1", &tx_comp::TX_FRANCE1_NAME,
                                                  &tx_comp::TX_FRANCE1_SHORTNAME, 17};
}  // namespace

CFrance1::CFrance1() : CFranceBase(kId, kDatosFrance1)
{
    // Set before Iniciar, whose reset goes through BorrarDesempates.
    m_nNumDesempates = 3;
    Iniciar(0);
}

CFranceBase* CFrance1::CrearVacia() const
{
    return NuevaVacia<CFrance1>();
}

// Shared by Iniciar and the season change, so a new season-end field has to be cleared here or
// last season's value would block or distort the next settlement.
void CFrance1::LimpiarFinTemporada()
{
    m_anFinal[0] = m_anFinal[1] = 0;
    m_nTercero = 0;
    m_nPoseedor = 0;
    m_nCampeon = m_nSubcampeon = 0;
    for (int i = 0; i < 4; ++i)
        m_anEuropa[i] = m_anMas[i] = 0;
    for (uint16_t& t : m_anDescendidos)
        t = 0;
    m_bResuelta = false;
    m_nFinTemporada = 0;
    BorrarDesempates();
}

void CFrance1::Iniciar(uint16_t numeroFichero)
{
    Reiniciar(numeroFichero);
    LimpiarFinTemporada();
    PonerEquipos(kNumEquiposDefecto, kEquiposDefecto);
    PonerPartidosFijos(kCalendarioFrance1, kNumCalendarioFrance1);
    m_FechaReserva = kFechaReserva;
}

// ---- Season end ----

bool CFrance1::TemporadaTerminada()
{
    // The fourth UEFA entry and the further places are not required. The first three UEFA places
    // are, so a cup still waited for keeps the season open even when the calendar is finished.
    return m_nCampeon && m_nSubcampeon && m_anFinal[0] && m_anFinal[1] && m_anEuropa[0] && m_anEuropa[1] &&
           m_anEuropa[2] && m_anDescendidos[0] && m_anDescendidos[1] && m_anDescendidos[2];
}

bool CFrance1::ResolverCampeon(const CNXDate& fecha, bool preparar)
{
    // Stops once both names are known, so the title is decided a single time; the minimum of three
    // clubs covers the read of t[2] below.
    if ((m_nCampeon && m_nSubcampeon) || !CalendarioTerminado() || m_nNumEquipos < 3)
        return false;
    CListaIdsEquipo t;
    OrdenFinal(t);
    m_nTercero = t[2];
    const bool jugado = DecidirTituloDesempate(kFrance1Titulo, kAforoDesempate, t, fecha, preparar, true);
    AnunciarTitulo(m_bResuelta, m_nFinTemporada, 4);
    return jugado;
}

void CFrance1::CopiarCampeonFinal()
{
    // Copies only while a final place is empty, so later daily calls do not overwrite what
    // AsignarPlazasEuropeas has put there.
    if (!(m_anFinal[0] && m_anFinal[1]) && m_nCampeon && m_nSubcampeon) {
        m_anFinal[0] = m_nCampeon;
        m_anFinal[1] = m_nSubcampeon;
    }
}

bool CFrance1::ResolverPlazasEuropeas()
{
    // The cup over with both finalists (a game without it gives its place to the table), and the
    // champions' cup's final played (absent or idle, it has no champion to wait for).
    FinTemporada::CFinalistasEuropa f;
    if (!FinTemporada::EsperaPlazasEuropeas(m_bResuelta, m_nCampeon, m_nSubcampeon, m_anFinal, m_anEuropa,
                                            {IdComp::kCopaFrancia, FinTemporada::CopaNacionalTerminada, true, false},
                                            f))
        return false;
    CListaIdsEquipo t;
    OrdenFinal(t);
    return AsignarPlazasEuropeas(f.campeonEuropa, f.campeonCopa, f.subcampeonCopa, t);
}

bool CFrance1::AsignarPlazasEuropeas(uint16_t cl, uint16_t cw, uint16_t cr, const CListaIdsEquipo& t)
{
    // Places past the end of a short table read as 0, and esH never matches 0, so they simply
    // become empty places.
    auto T = [&](int i) { return FinTemporada::En(t, i); };
    m_anFinal[0] = T(0);
    m_anFinal[1] = T(1);
    m_nTercero = T(2);
    // A holder already in the first three has a Champions League place by rank and needs no extra
    // one; a foreign winner does not affect this table.
    if (cl && cl != T(0) && cl != T(1) && cl != T(2) && Entorno::PaisDeEquipo(cl) == PaisComp::kFrancia)
        m_nPoseedor = cl;
    const uint16_t h = m_nPoseedor;
    auto esH = [&](uint16_t x) { return h != 0 && x == h; };
    // e counts the table places skipped because the holder stands there. With clubs A to K in
    // order and E the holder, u is D, e becomes 1 at E, v is F and k stays 1. Without a cup
    // entrant x is then G and inicio 7, so the further places are H, I, J and K.
    int e = esH(T(3)) ? 1 : 0;
    const uint16_t u = T(3 + e);
    if (esH(T(4 + e)))
        ++e;
    const uint16_t v = T(4 + e);
    const int k = esH(T(5 + e)) ? e + 1 : e;
    const uint16_t s[] = {m_anFinal[0], m_anFinal[1], m_nTercero, h, u, v};
    auto enS = [&](uint16_t x) { return x != 0 && EnLista(x, s, 6); };
    uint16_t x;
    int inicio;
    // The cup's place goes to its champion, or to the runner-up if the champion already has a
    // place in s. If neither can use it, the table's next club gets it and the further places
    // start one club later.
    if (cw && !enS(cw)) {
        x = cw;
        // The table gave only u and v here, so the further places can start at index 5, the sixth
        // club; a cup entrant standing lower is passed over by the y == x test.
        inicio = 5;
    } else if (cr && !enS(cr)) {
        x = cr;
        inicio = 5;
    } else {
        x = T(5 + k);
        inicio = k + 6;
    }
    m_anEuropa[0] = u;
    m_anEuropa[1] = v;
    m_anEuropa[2] = x;
    // The further places: the next four clubs of the table from the start position, passing over
    // the clubs that already hold a place (each club once).
    FinTemporada::PlazasSiguientes(m_anMas, 4, t, inicio,
                                   [&](uint16_t y) { return esH(y) || y == x || y == u || y == v; });
    return true;
}

bool CFrance1::ResolverDescenso(const CNXDate& fecha, bool preparar)
{
    // Needs all three relegated clubs before it stops, so it is tried again on later calls while a
    // place is still undecided.
    if (!CalendarioTerminado() || (m_anDescendidos[0] && m_anDescendidos[1] && m_anDescendidos[2]) || m_nNumEquipos < 4)
        return false;
    CListaIdsEquipo t;
    OrdenFinal(t);
    return DecidirDescensos(kFrance1Descenso, kAforoDesempate, t, m_nNumEquipos, fecha, preparar, m_anDescendidos);
}

bool CFrance1::DecidirFinTemporada(const CNXDate& fecha, bool preparar)
{
    // Each result is kept in a variable before the final ||, which would otherwise skip the later
    // steps once one gave true. CopiarCampeonFinal must come before the places, because their gate
    // checks that m_anFinal is filled.
    const bool campeon = ResolverCampeon(fecha, preparar);
    CopiarCampeonFinal();
    const bool plazas = ResolverPlazasEuropeas();
    const bool descenso = ResolverDescenso(fecha, preparar);
    return campeon || plazas || descenso;
}

// ---- Objectives ----

bool CFrance1::EsDescendido(uint32_t equipo) const
{
    // Id 0 is turned away first, as undecided entries are also 0 and would match it.
    return equipo && EnLista(static_cast<uint16_t>(equipo), m_anDescendidos, 3);
}

bool CFrance1::EsPlazaUEFA(uint32_t equipo) const
{
    return equipo && EnLista(static_cast<uint16_t>(equipo), m_anEuropa, 3);
}

int CFrance1::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPuesto(GetPosicion(equipo), 0, {0, 6, 11});
}

bool CFrance1::ObjetivoCumplido(uint32_t equipo)
{
    const int nivel = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || nivel < 0 || nivel > 3)
        return false;
    const int p = GetPosicion(equipo);
    const bool fin = TemporadaTerminada();
    // Positions count from 0. Each further level adds an easier way to succeed to those before it:
    // a level 2 club in position 11 passes by p < 12, while a level 0 club there fails. While the
    // season runs, position stands in for results not yet settled.
    bool ok = fin ? m_nCampeon == equipo : p == 0;
    if (nivel >= 1)
        ok = ok || (fin ? (EsPlazaUEFA(equipo) || p < 6) : p <= 6);
    if (nivel >= 2)
        ok = ok || p < 12;
    if (nivel >= 3)
        ok = ok || (fin ? !EsDescendido(equipo) : p < 16);
    return ok;
}

bool CFrance1::ObjetivoAceptable(uint32_t equipo)
{
    const int nivel = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || nivel < 0 || nivel > 3)
        return false;
    const int p = GetPosicion(equipo);
    // Before the end only the position counts, and level 3 is accepted whatever it is.
    if (!TemporadaTerminada()) {
        switch (nivel) {
        case 0: return p < 3;
        case 1: return p < 7;
        case 2: return p < 16;
        default: return true;
        }
    }
    switch (nivel) {
    case 0: return m_nCampeon == equipo || EsPlazaUEFA(equipo) || p < 6;
    case 1: return EsPlazaUEFA(equipo) || p <= 9;
    case 2: return p < 13 || (equipo != m_anDescendidos[0] && equipo != m_anDescendidos[1]);
    default: return !EsDescendido(equipo);
    }
}

int CFrance1::GetNivelPorPorcentaje(int porcentaje)
{
    // The bounds are whole percentages: 76 gives level 0, 75 and 72 give 1, 71 and 68 give 2, and
    // 67 gives 3.
    if (porcentaje > 75)
        return 0;
    if (porcentaje >= 72)
        return 1;
    if (porcentaje >= 68)
        return 2;
    return 3;
}

const char* CFrance1::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoPrimera(nivel);
}

// ---- Places for the others ----

uint16_t CFrance1::GetPlazaCampeones(int i)
{
    return i == 0 ? m_anFinal[0] : (i == 1 ? m_anFinal[1] : (i == 2 ? m_nTercero : 0));
}

void CFrance1::GetDescendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c)
{
    // The order matters: the last club comes first, and the second division reverses it when it
    // seats the three.
    a = m_anDescendidos[0];
    b = m_anDescendidos[1];
    c = m_anDescendidos[2];
}

void CFrance1::GetDescendidos(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anDescendidos);
}

void CFrance1::GetPlazasContinentales(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anEuropa, 3);
}

// ---- Names ----

// ---- Saved record ----

template <class Paso, class Division>
void CFrance1::CamposDivision(Paso r, Division& d)
{
    // One list serves writing and reading, so both directions keep the same order; moving, adding
    // or resizing a field changes the record's layout.
    r.Campo(d.m_anFinal);
    r.Campo(d.m_nTercero);
    r.Campo(d.m_nPoseedor);
    r.Campo(d.m_anMas);
    r.Campo(d.m_anEuropa);
    r.Campo(d.m_anDescendidos);
    r.Fecha(d.m_FechaReserva);
    r.Cierre(d.m_bResuelta, d.m_nFinTemporada);
    r.Desempates(d.m_aDesempates, 3);
}

void CFrance1::CamposPropios(CEscrituraCompeticion r) const { CamposDivision(r, *this); }
void CFrance1::CamposPropios(CLecturaCompeticion r) { CamposDivision(r, *this); }

// ---- Season change ----

bool CFrance1::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    auto dar = [this](CCambioFrance1& r) {
        // Without a second division nothing is handed over: DosPasadas frees the record and leaves
        // the pointer null, so the second pass gives false too.
        auto* segunda = dynamic_cast<CLigaBase*>(Entorno::Competicion(IdComp::kFrance2));
        if (!segunda)
            return false;
        TablaDeRelevo(r, m_anDescendidos);
        segunda->GetAscendidosLiga(r.m_anAscendidos[0], r.m_anAscendidos[1], r.m_anAscendidos[2]);
        // The places go to the cups that are in the game; the cup's UEFA place is only listed.
        PlazasLiga::Entregar(PaisComp::kFrancia, {m_anFinal[0], m_anFinal[1], m_nTercero},
                             {m_anEuropa[0], m_anEuropa[1], m_anEuropa[2]}, {m_anMas[0], m_anMas[1]}, {m_anEuropa[3]});
        // AsignarPlazasEuropeas writes this field only when a holder qualifies, so a leftover one
        // would shift next season's places.
        m_nPoseedor = 0;
        return true;
    };
    auto tomar = [this](CCambioFrance1& r) {
        // The relegated clubs leave (their places move to the end), the others keep the final
        // table's order; the promoted clubs take the last three places.
        if (!InstalarRelevo(r, [this] { LimpiarFinTemporada(); }))
            return false;
        // The fixed table fits 18 clubs only: 34 matchdays of 9 matches, 306 entries.
        if (m_nNumEquipos == kNumEquiposDefecto)
            FechasDeCalendarioFijo(kCalendarioFrance1, kNumCalendarioFrance1);
        m_FechaReserva = FechaConCalendario(kFechaReserva);
        return true;
    };
    return FinTemporada::DosPasadas<CCambioFrance1>(bPrimeraPasada, ppTraspaso, dar, tomar);
}
