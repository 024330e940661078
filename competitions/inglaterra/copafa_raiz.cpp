// The FA Cup's root answers: round texts, lookups, entrants, dates, objectives, statistics, player
// hooks, the saved record and the update file.
#include <cstdio>
#include <utility>

#include "competitions/actualizacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copasing.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/registrolistas.h"
#include "core/jugador.h"
#include "core/partido.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"

namespace {
// No pool of the cup holds more clubs than there are English clubs.
constexpr int kCopaFAMaxBombo = 256;
}  // namespace

// ---- Pools' record ----

void CBomboNumerado::Escribir(CNXOutputStream& f) const
{
    RegistroListas::EscribirPares(f, m_aIds, m_aNumeros, kCopaFAMaxBombo);
}

void CBomboNumerado::Leer(CNXInputStream& f)
{
    RegistroListas::LeerPares(f, m_aIds, m_aNumeros, kCopaFAMaxBombo);
}

// ---- Texts and lookups ----

char* CCopaInglesa::TextoRonda(int ronda, bool repeticion, char* buffer, int tam)
{
    // The round is checked before it indexes the table of names. Callers take the null answer as
    // no text: DescribirFecha goes on searching, and BuscarPartido answers false.
    if (!buffer || tam <= 0 || ronda < 0 || ronda >= kNumRondas)
        return nullptr;
    char texto[128];
    if (repeticion)
        std::snprintf(texto, sizeof texto, "%s - %s", tx_comp_uk::ppcNomFaseFACUP[ronda], tx_comp_uk::TEXTO_REP);
    else
        std::snprintf(texto, sizeof texto, "%s", tx_comp_uk::ppcNomFaseFACUP[ronda]);
    return CopiarNombre(texto, buffer, tam);
}

char* CCopaInglesa::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    // Each tie carries its own date, so one round can be found on several days. The loop stops at
    // the shorter of the ties and their dates; the replay and its date are read at the same index,
    // so those two lists must be at least as long.
    for (int r = 0; r < kNumRondas; ++r)
        for (int i = 0; i < m_aPartidos[r].GetNum() && i < m_aFechasPartido[r].GetNum(); ++i) {
            if (fecha == m_aFechasPartido[r][i])
                if (char* t = TextoRonda(r, false, buffer, tam))
                    return t;
            // The place for a replay exists before one is needed. While either club is 0 there is
            // no replay, and its date is passed over.
            const CPartido& q = m_aRepeticiones[r][i];
            if (q.m_nLocal && q.m_nVisitante && fecha == m_aFechasRepeticion[r][i])
                if (char* t = TextoRonda(r, true, buffer, tam))
                    return t;
        }
    return nullptr;
}

// Searches the ties and replays first, then the clubs waiting in a round not yet paired, then two
// of the pools. A true answer with pPartido null means the club is due to play that day but has no
// match yet, so callers must test the pointer. With texto null no round name is built and tam does
// not matter.
bool CCopaInglesa::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    if (!equipo)
        return false;
    for (int r = 0; r < kNumRondas; ++r)
        for (int i = 0; i < m_aPartidos[r].GetNum() && i < m_aFechasPartido[r].GetNum(); ++i) {
            CPartido& p = m_aPartidos[r][i];
            if (fecha == m_aFechasPartido[r][i] && CopasIng::TieneEquipo(p, equipo)) {
                pPartido = &p;
                return !texto || TextoRonda(r, false, texto, tam);
            }
            CPartido& q = m_aRepeticiones[r][i];
            if (q.m_nLocal && q.m_nVisitante && fecha == m_aFechasRepeticion[r][i] && CopasIng::TieneEquipo(q, equipo)) {
                pPartido = &q;
                return !texto || TextoRonda(r, true, texto, tam);
            }
        }
    // First round that can still be unpaired: 0 before the cup starts, 3 while round index 2 is in
    // progress. A phase outside the rounds gives kNumRondas, so the next loop does nothing.
    const int desde = m_nFase == kFaseNueva ? 0 : (m_nFase >= 0 && m_nFase < kNumRondas ? m_nFase + 1 : kNumRondas);
    for (int r = desde; r < kNumRondas; ++r)
        if (m_aFechasPartido[r].GetNum() > 0 && fecha == m_aFechasPartido[r][0] && CopasIng::EnLista(m_aEquipos[r], equipo)) {
            pPartido = nullptr;
            return !texto || TextoRonda(r, false, texto, tam);
        }
    // Counting from 0, pools 3 and 4 go with round 2. Their clubs are looked up in the pools
    // themselves, so they are found even while the round's list does not hold them.
    if (m_aFechasPartido[2].GetNum() > 0 && fecha == m_aFechasPartido[2][0] &&
        (m_aBombos[3].Contiene(static_cast<uint16_t>(equipo)) || m_aBombos[4].Contiene(static_cast<uint16_t>(equipo)))) {
        pPartido = nullptr;
        return !texto || TextoRonda(2, false, texto, tam);
    }
    return false;
}

bool CCopaInglesa::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    CPartido* p = nullptr;
    if (BuscarPartido(p, fecha, equipo, nullptr, 0))
        return true;
    // The play-off is kept apart from the rounds, so BuscarPartido does not find it.
    return m_bPlayOff && fecha == m_FechaPlayOff && CopasIng::TieneEquipo(m_PlayOff, equipo);
}

// TienePartido for a set of clubs in one pass: the ties and their replays on the date, a round
// not yet paired, the second round's entrants from the third and fourth pots, then the play-off.
bool CCopaInglesa::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    // The tests that follow mirror BuscarPartido and TienePartido and have to change with them, or
    // a set of clubs would get a different answer from the same clubs asked one by one.
    auto juega = [&](const CPartido& p) { return equipos.Contiene(p.m_nLocal) || equipos.Contiene(p.m_nVisitante); };
    for (int r = 0; r < kNumRondas; ++r)
        for (int i = 0; i < m_aPartidos[r].GetNum() && i < m_aFechasPartido[r].GetNum(); ++i) {
            if (fecha == m_aFechasPartido[r][i] && juega(m_aPartidos[r][i]))
                return true;
            const CPartido& q = m_aRepeticiones[r][i];
            if (q.m_nLocal && q.m_nVisitante && fecha == m_aFechasRepeticion[r][i] && juega(q))
                return true;
        }
    const int desde = m_nFase == kFaseNueva ? 0 : (m_nFase >= 0 && m_nFase < kNumRondas ? m_nFase + 1 : kNumRondas);
    for (int r = desde; r < kNumRondas; ++r)
        if (m_aFechasPartido[r].GetNum() > 0 && fecha == m_aFechasPartido[r][0])
            for (uint16_t t : m_aEquipos[r])
                if (equipos.Contiene(t))
                    return true;
    if (m_aFechasPartido[2].GetNum() > 0 && fecha == m_aFechasPartido[2][0] &&
        equipos.Alguno([&](uint16_t t) { return m_aBombos[3].Contiene(t) || m_aBombos[4].Contiene(t); }))
        return true;
    return m_bPlayOff && fecha == m_FechaPlayOff && juega(m_PlayOff);
}

int CCopaInglesa::GetNumEquipos() { return CopasIng::NumEquipos(m_aBombos, kNumBombos); }
uint16_t CCopaInglesa::GetEquipo(int indice) { return CopasIng::Equipo(m_aBombos, kNumBombos, indice); }
bool CCopaInglesa::EsParticipante(uint32_t equipo) { return CopasIng::EsParticipante(m_aBombos, kNumBombos, equipo); }

int CCopaInglesa::GetNumFechas()
{
    int n = 0;
    for (const CLista<CNXDate>& l : m_aFechasPartido)
        n += l.GetNum();
    // A tie counts twice, for its own date and its replay's, whether or not a replay is needed.
    // GetFecha relies on this numbering.
    return 2 * n;
}

const CNXDate* CCopaInglesa::GetFecha(int indice)
{
    if (indice < 0)
        return nullptr;
    // Even indexes are a tie's own date and odd ones its replay's. With 3 dates in the first
    // round, index 7 gives k = 3, which becomes 0 in the second round, and 7 is odd: the replay
    // date of that round's first tie.
    int k = indice / 2;
    for (int r = 0; r < kNumRondas; ++r) {
        if (k < m_aFechasPartido[r].GetNum())
            return indice % 2 == 0 ? &m_aFechasPartido[r][k] : &m_aFechasRepeticion[r][k];
        k -= m_aFechasPartido[r].GetNum();
    }
    return nullptr;
}

CNXDate& CCopaInglesa::GetPrimeraFecha(CNXDate& fecha)
{
    // Until hay is set the caller's fecha is overwritten without being compared, so what it held
    // on entry does not matter. With no dates at all it comes back cleared.
    bool hay = false;
    for (int r = 0; r < kNumRondas; ++r)
        for (int i = 0; i < m_aFechasPartido[r].GetNum(); ++i) {
            if (!hay || m_aFechasPartido[r][i] < fecha)
                fecha = m_aFechasPartido[r][i];
            hay = true;
            const CPartido& q = m_aRepeticiones[r][i];
            if (q.m_nLocal && q.m_nVisitante && m_aFechasRepeticion[r][i] < fecha)
                fecha = m_aFechasRepeticion[r][i];
        }
    if (!hay)
        fecha.Clear();
    return fecha;
}

CNXDate& CCopaInglesa::GetUltimaFecha(CNXDate& fecha)
{
    bool hay = false;
    for (int r = 0; r < kNumRondas; ++r)
        for (int i = 0; i < m_aFechasPartido[r].GetNum(); ++i) {
            if (!hay || fecha < m_aFechasPartido[r][i])
                fecha = m_aFechasPartido[r][i];
            hay = true;
            const CPartido& q = m_aRepeticiones[r][i];
            if (q.m_nLocal && q.m_nVisitante && fecha < m_aFechasRepeticion[r][i])
                fecha = m_aFechasRepeticion[r][i];
        }
    if (!hay)
        fecha.Clear();
    return fecha;
}

bool CCopaInglesa::TerminadaEn(const CNXDate& fecha)
{
    // With valid clubs the phase must be finished, whatever the date; without them the dates alone
    // decide.
    if (m_bEquiposValidos && m_nFase != kFaseTerminada)
        return false;
    CNXDate ultima;
    GetUltimaFecha(ultima);
    if (m_bPlayOff && ultima < m_FechaPlayOff)
        ultima = m_FechaPlayOff;
    // The comparison is strict: on the day of the last match the cup is not yet over, and from the
    // next day it is.
    return ultima < fecha;
}

CCopaEliminatoriaIng::CRondas CCopaInglesa::Rondas()
{
    return {m_aEquipos, m_aPartidos, m_aRepeticiones, kNumRondas, kFaseTerminada};
}

const char* CCopaInglesa::GetTextoNivel(int nivel)
{
    // The table holds the addresses of the text variables, not their values, so it stays right if
    // a variable is later pointed at another text. The 9 passed below is its length and has to
    // follow any added entry.
    static const char* const* const kTextos[] = {&tx_comp::TX_OBJ0, &tx_comp::TX_OBJ1, &tx_comp::TX_OBJ2,
                                                 &tx_comp::TX_1_4,  &tx_comp::TX_OBJ4, &tx_comp_uk::TEXTO_OBJ5,
                                                 &tx_comp::TX_OBJ6, &tx_comp::TX_OBJ7, &tx_comp::TX_OBJ8};
    return TextoNivel(kTextos, 9, nivel);
}

void CCopaInglesa::AlLesionar(CJugador* pJugador)
{
    // An injury here first counts as one match in the cup, then as the league's.
    if (pJugador)
        pJugador->PonerEstadoCompeticion(2, 1, static_cast<uint32_t>(JugadoresIng::CompeticionActual(GetId())));
    JugadoresIng::Lesionado(pJugador, GetId());
}

const CDescriptorCompeticion& CCopaInglesa::GetDescriptor() const
{
    static constexpr CDescriptorCompeticion kDescriptorCopaFA(8, 16, 30, 0, 1, 1);
    return kDescriptorCopaFA;
}


// ---- Record and update file ----

template <class Paso, class Copa>
void CCopaInglesa::CamposFinales(Paso r, Copa& c)
{
    // The same steps write and read the record, so their order is its format: moving one changes
    // both directions and breaks the reading of records already saved.
    r.Listas(c.m_aFechasPartido);
    r.Listas(c.m_aFechasRepeticion);
    r.Campo(c.m_nCampeon);
    r.Campo(c.m_nSubcampeon);
    r.Campo(c.m_idPlazaUEFA);
    r.BanderaUno(c.m_bPlayOff);
    // When reading, the match is blanked first: a record without a play-off holds no match, and
    // the one in memory would otherwise remain. The flag goes before the match because it tells
    // the reader whether one follows.
    if constexpr (Paso::kLee)
        c.m_PlayOff = CPartido();
    if (c.m_bPlayOff)
        r.Partido(c.m_PlayOff);
    r.Fecha(c.m_FechaPlayOff);
}

bool CCopaInglesa::Guardar(CNXOutputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        EscribirCabecera(fichero, "FACUP");
        for (const CBomboNumerado& b : m_aBombos)
            b.Escribir(fichero);
        const CEscrituraCompeticion r(fichero);
        CamposRondas(r);
        // With as_const the writing pass takes the cup as const, so a step that changed it would
        // not compile.
        CamposFinales(r, std::as_const(*this));
    });
}

bool CCopaInglesa::Cargar(CNXInputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        LeerCabecera(fichero, "FACUP");
        for (CBomboNumerado& b : m_aBombos)
            b.Leer(fichero);
        // The pools must be in, and the rounds prepared, before CamposRondas runs. A refusal is
        // thrown, so nothing after it is read.
        if (!PrepararRondas(false))
            throw 1;
        const CLecturaCompeticion r(fichero);
        CamposRondas(r);
        CamposFinales(r, *this);
    });
}
