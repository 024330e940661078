// The Italian second division: reset, the three deciders, objectives, saved record and the season
// change with Serie A and Serie C1.
#include "competitions/italia/serieb.h"

#include <cstring>
#include <memory>
#include <new>

#include "competitions/entorno.h"
#include "competitions/fintemporada.h"
#include "competitions/idscompeticion.h"
#include "competitions/italia/calendariositalia.h"
#include "competitions/italia/seriec1.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/temporada.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

// Runs the 20-club second division from its reset, through the daily season-end decisions, to the
// exchange of clubs with its neighbours. Each processed day goes to the base class first; then the
// title, promotion and relegation are tried in turn. Their results stay in fields where 0 means
// undecided, and the objectives, the state text and the end-of-season test read them. The season
// change takes two passes: the first packs these results and the neighbours' into a record, the
// second turns that record into next season's list and only then clears the fields.
const uint16_t CSerieB::kEquiposDefecto[CSerieB::kNumEquiposDefecto] = {
    203, 208, 211, 212, 219, 223, 224, 227, 229, 231, 234, 237, 247, 250, 251, 262, 265, 281, 283, 286};
// A date of the 2000/01 season. CambioTemporada derives each later reserve date from this base
// through FechaDeTemporada, not from the previous season's value.
const CNXDate CSerieB::kFechaReservaBase(17, 6, 2001);

namespace {
// The division's fixed calendar of the season 2000/01.
CSerieXBase::CCalendarioFijo SerieBCalendario()
{
    return {kCalendarioSerieB, kNumCalendarioSerieB, kVueltaSerieB, kNumVueltaSerieB};
}

}  // namespace

CSerieB::CSerieB() : CSerieNacional(kId)
{
    Iniciar(0);
}

CSerieB::~CSerieB() = default;

CSerieXBase* CSerieB::CrearVacia() const
{
    return NuevaVacia<CSerieB>();
}

void CSerieB::LimpiarFinTemporada()
{
    // Zero marks a place as undecided, which is what TemporadaTerminada tests. Both the reset and
    // the installation of a new season come through here.
    for (int i = 0; i < 4; ++i)
        m_anAscendidos[i] = m_anDescendidos[i] = 0;
    m_nCampeon = m_nSubcampeon = 0;
    BorrarDesempates();
}

void CSerieB::Iniciar(uint16_t numeroFichero)
{
    Reiniciar(numeroFichero);
    LimpiarFinTemporada();
    PonerEquipos(kNumEquiposDefecto, kEquiposDefecto);
    PonerCalendarioFijo(SerieBCalendario());
    m_FechaReserva = kFechaReservaBase;
}

bool CSerieB::ConSerieC1()
{
    // Without Serie C1 there is no division to exchange clubs with below: DecidirDescenso then
    // relegates nobody and TemporadaTerminada does not wait for relegated clubs.
    return Entorno::Competicion(IdComp::kSerieC1) != nullptr;
}

// ---- Season end ----

bool CSerieB::TemporadaTerminada()
{
    // One zero among these fields keeps the season open. The four relegated clubs are asked for
    // only when Serie C1 is in the game, since otherwise they are never decided.
    if (!m_nCampeon || !m_nSubcampeon || !m_anAscendidos[0] || !m_anAscendidos[1] || !m_anAscendidos[2] ||
        !m_anAscendidos[3])
        return false;
    if (!ConSerieC1())
        return true;
    return m_anDescendidos[0] && m_anDescendidos[1] && m_anDescendidos[2] && m_anDescendidos[3];
}

bool CSerieB::DecidirCampeon(const CNXDate& fecha, bool preparar)
{
    return DecidirTituloTablaFinal(kDesempateCampeon, kAforoDesempate, 2, fecha, preparar);
}

bool CSerieB::DecidirAscenso(const CNXDate& fecha, bool preparar)
{
    return DecidirAscensosTablaFinal(kDesempateAscenso, kAforoDesempate, 5, fecha, preparar, m_anAscendidos);
}

bool CSerieB::DecidirDescenso(const CNXDate& fecha, bool preparar)
{
    // Once all four places are filled the decision is closed, and later days leave it alone.
    if (!ConSerieC1() || (m_anDescendidos[0] && m_anDescendidos[1] && m_anDescendidos[2] && m_anDescendidos[3]))
        return false;
    return DecidirDescendidos(fecha, preparar, 9, kDesempateDescenso, kAforoDesempate);
}

bool CSerieB::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    // Cleared before the day's deciders run, so that AnadirEstado does not go on showing a decider
    // from an earlier day.
    m_nEstadoDesempate = 0;
    // The base goes first so that the deciders see the day's league results. Each answer has its
    // own variable because a chain of || calls would skip the later deciders as soon as one
    // returned true.
    const bool base = CSerieXBase::ProcesarFecha(fecha, bSoloPreparar);
    const bool campeon = DecidirCampeon(fecha, bSoloPreparar);
    const bool ascenso = DecidirAscenso(fecha, bSoloPreparar);
    const bool descenso = DecidirDescenso(fecha, bSoloPreparar);
    return base || campeon || ascenso || descenso;
}

// ---- Objectives ----

bool CSerieB::EsAscendido(uint32_t equipo) const
{
    // Undecided places hold 0, so club 0 would be found in the list without the first test.
    return equipo && EnLista(static_cast<uint16_t>(equipo), m_anAscendidos, 4);
}

int CSerieB::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPuesto(GetPosicion(equipo), 4, {3, 13});
}

bool CSerieB::ObjetivoCumplido(uint32_t equipo)
{
    // Levels 4 to 6 belong to this division; any other level, or a club outside it, fails. Places
    // count from 0. During the season the place decides: level 4 needs the first four, level 5 the
    // first fourteen, level 6 the first eighteen. Once the season is over, level 4 needs actual
    // promotion, whatever the place.
    const int nivel = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || nivel < 4 || nivel > 6)
        return false;
    const int p = GetPosicion(equipo);
    const bool sube = EsAscendido(equipo);
    if (!TemporadaTerminada()) {
        static constexpr int kBajoCumplidoSerieB[3] = {4, 14, 18};
        // The table is indexed from level 4: a level 5 club reads entry 1, so place 13 passes and
        // place 14 does not.
        return p >= 0 && p < kBajoCumplidoSerieB[nivel - 4];
    }
    switch (nivel) {
    case 4: return sube;
    case 5: return p < 14 || sube;
    default: return !EsDescendido(equipo) || p < 14 || sube;
    }
}

bool CSerieB::ObjetivoAceptable(uint32_t equipo)
{
    // The looser test beside ObjetivoCumplido. During the season the limits are 8, 18 and 20, so a
    // level 6 club passes at any place of a 20-club table. At the end a level 4 club passes by
    // promotion or by finishing in the first eight.
    const int nivel = NivelDeEquipo(equipo);
    if (!EsParticipante(equipo) || nivel < 4 || nivel > 6)
        return false;
    const int p = GetPosicion(equipo);
    if (!TemporadaTerminada()) {
        static constexpr int kBajoAceptableSerieB[3] = {8, 18, 20};
        return p >= 0 && p < kBajoAceptableSerieB[nivel - 4];
    }
    switch (nivel) {
    case 4: return EsAscendido(equipo) || p < 8;
    case 5: return p < 18;
    default: return !EsDescendido(equipo) || p < 16;
    }
}

int CSerieB::GetNivelPorPorcentaje(int p)
{
    // For example, 64 gives level 4, 63 and 60 give level 5, and 59 gives level 6.
    return p >= 64 ? 4 : (p >= 60 ? 5 : 6);
}

const char* CSerieB::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoInferior(nivel, 4);
}

const char* CSerieB::GetTextoNivel(int nivel)
{
    return TextoPosicion(nivel, 19);
}

void CSerieB::AnadirEstado(char* texto, int32_t n1, int32_t n2)
{
    // EstadoDesempate gives 1 for promotion and 3 for the title or relegation, so on a day in
    // state 3 nothing is appended.
    if (m_nEstadoDesempate == 0) {
        CSerieXBase::AnadirEstado(texto, n1, n2);
    } else if (m_nEstadoDesempate == 1 && texto) {
        const size_t largo = std::strlen(texto);
        static constexpr char kAscensoSerieB[] = " DESEMPATE_ASCENSO";
        // The text is held to 256 bytes with its terminator. The suffix takes 19 of them, so it is
        // added up to a length of 237 and left out whole beyond that.
        if (largo + sizeof kAscensoSerieB <= 256)
            std::memcpy(texto + largo, kAscensoSerieB, sizeof kAscensoSerieB);
    }
}

// ---- Places for the others ----

void CSerieB::GetAscendidosSerie(uint16_t (&equipos)[4])
{
    for (int i = 0; i < 4; ++i)
        equipos[i] = m_anAscendidos[i];
}

void CSerieB::GetAscendidos(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anAscendidos);
}

// ---- Names ----

// ---- Saved record ----

template <class Paso, class Division>
void CSerieB::CamposDivision(Paso r, Division& d)
{
    // Saving and loading both run this list, so its order is the layout of the record: adding or
    // moving a field changes both directions together.
    r.Campo(d.m_anAscendidos);
    r.Campo(d.m_anDescendidos);
    r.Fecha(d.m_FechaReserva);
}

void CSerieB::CamposPropios(CEscrituraCompeticion r) const { CamposDivision(r, *this); }
void CSerieB::CamposPropios(CLecturaCompeticion r) { CamposDivision(r, *this); }

// ---- Season change ----

bool CSerieB::ListaNueva(const CIntercambioDivisiones& r, CListaIdsEquipo& lista)
{
    // Works on the record alone and touches no member, so a refused list leaves the division as it
    // was.
    lista = r.m_aEquipos;
    const int n = lista.GetNum();
    if (r.m_bConSerieA) {
        if (n < 4)
            return false;
        // The promoted clubs leave: their places move to the front, the others keep their order.
        for (uint16_t& t : lista)
            if (t && EnLista(t, r.m_anAscendidos, 4))
                t = 0;
        FinTemporada::VaciosAlPrincipio(lista, 4);
        // The promoted clubs are written back as markers for the swap below. With relegated clubs
        // R0 to R3 from Serie A, the front four places end up as R3, R2, R1, R0.
        for (int i = 0; i < 4; ++i)
            lista[i] = r.m_anAscendidos[i];
        // The clubs relegated from Serie A take the promoted clubs' places: its fourth first.
        for (int i = 0; i < 4; ++i) {
            const uint16_t sube = r.m_anAscendidos[i], baja = r.m_anDescendidosA[3 - i];
            if (!sube || !r.m_anDescendidosA[i])
                continue;
            for (uint16_t& t : lista)
                if (t == sube)
                    t = baja;
        }
    }
    if (r.m_bConSerieC1) {
        if (n < 4)
            return false;
        // The relegated clubs leave: their places move to the end, then Serie C1's promoted clubs
        // take them, group A's first last.
        for (uint16_t& t : lista)
            if (t && EnLista(t, r.m_anDescendidos, 4))
                t = 0;
        FinTemporada::VaciosAlFinal(lista, 4);
        // With 20 clubs, relegated club 0 goes to index 19 and club 3 to index 16. Group A's first
        // promoted club therefore lands at 19 and group B's second at 16.
        for (int i = 0; i < 4; ++i)
            lista[n - 1 - i] = r.m_anDescendidos[i];
        for (int i = 0; i < 4; ++i) {
            const uint16_t baja = r.m_anDescendidos[i], sube = r.m_anAscendidosC1[i];
            if (!baja || !sube)
                continue;
            for (uint16_t& t : lista)
                if (t == baja)
                    t = sube;
        }
    }
    // The fixed calendar needs the same number of clubs, so a list of another length is refused.
    return lista.GetNum() == n;
}

bool CSerieB::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    // First pass: only reads. The neighbours' results are copied now because their own second pass
    // clears them.
    auto dar = [this](CIntercambioDivisiones& r) {
        // The final order is the list to edit whichever neighbours are in the game.
        GetOrdenJornada(r.m_aEquipos, m_nNumJornadas - 1);
        if (auto* c1 = dynamic_cast<CSerieC1*>(Entorno::Competicion(IdComp::kSerieC1))) {
            r.m_bConSerieC1 = true;
            for (int i = 0; i < 4; ++i)
                r.m_anDescendidos[i] = m_anDescendidos[i];
            // Group A fills entries 0 and 1, group B entries 2 and 3; ListaNueva pairs them by
            // index with the relegated clubs.
            for (int g = 0; g < 2; ++g)
                for (int i = 0; i < 2; ++i)
                    r.m_anAscendidosC1[2 * g + i] = c1->GetAscendidoGrupo(g, i);
        }
        if (auto* serieA = dynamic_cast<CSerieXBase*>(Entorno::Competicion(IdComp::kSerieA))) {
            r.m_bConSerieA = true;
            serieA->GetDescendidosSerie(r.m_anDescendidosA);
            for (int i = 0; i < 4; ++i)
                r.m_anAscendidos[i] = m_anAscendidos[i];
        }
        return true;
    };
    auto tomar = [this](CIntercambioDivisiones& r) {
        // Every club checked before anything changes: a failed exchange keeps the season.
        CListaIdsEquipo nuevo;
        // The clearing is handed over as a callback instead of being done here, so a list refused
        // by ListaNueva never reaches it.
        if (!ListaNueva(r, nuevo) || !InstalarEquiposTemporada(nuevo, [this] { LimpiarFinTemporada(); }))
            return false;
        FechasFijasDeTemporada(SerieBCalendario());
        m_FechaReserva = FechaDeTemporada(kFechaReservaBase);
        return true;
    };
    return FinTemporada::DosPasadas<CIntercambioDivisiones>(bPrimeraPasada, ppTraspaso, dar, tomar);
}
