// The champions' cup's answers: names, round texts, a club's match on a date, the match dates, how
// far a club got, per-club statistics, the per-player hooks, the status text, pictures and colours.
#include <cstdio>
#include <cstring>

#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/esquemacolores.h"
#include "competitions/europa/copaeuropa.h"
#include "competitions/europa/eliminatoriaseuropa.h"
#include "competitions/miembroscomunes.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/jugador.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_eu.h"

namespace {

// The round texts by round, first leg then second leg (the same text for both where there is one).
struct CTextosRondaEuropa {
    // Each entry holds the address of a text pointer, not the text itself, so the text is read
    // when a round is described and not when the table is built.
    const char* const* ida;
    const char* const* vuelta;
};
// Used by DescribirFecha for the calendar. The rows must stay in the order of the round numbers,
// since the round is the index.
const CTextosRondaEuropa kTextoRondaEuropa[CCopaEuropa::kNumRondas] = {
    {&tx_comp_eu::TEXTO_RONDA1_IDA, &tx_comp_eu::TEXTO_RONDA1_VUE},
    {&tx_comp_eu::TEXTO_RONDA2_IDA, &tx_comp_eu::TEXTO_RONDA2_VUE},
    {&tx_comp::TX_LIGUILLA1, &tx_comp::TX_LIGUILLA1},
    {&tx_comp_eu::TEXTO_LIGUILLA2, &tx_comp_eu::TEXTO_LIGUILLA2},
    {&tx_comp::TX_1_4_IDA, &tx_comp::TX_1_4_VUE},
    {&tx_comp::TX_SEMI_MIN_IDA, &tx_comp::TX_SEMI_MIN_VUE},
    {&tx_comp::TX_FINAL, &tx_comp::TX_FINAL},
};
// Used by BuscarPartido for a club's match. Same indexing, but the first two rows are one number
// ahead of the table above: index 0 gives the RONDA2 texts here and the RONDA1 texts there, so the
// two tables can't be merged.
const CTextosRondaEuropa kTextoRondaEquipoEuropa[CCopaEuropa::kNumRondas] = {
    {&tx_comp_eu::TEXTO_RONDA2_IDA, &tx_comp_eu::TEXTO_RONDA2_VUE},
    {&tx_comp_eu::TEXTO_RONDA3_IDA, &tx_comp_eu::TEXTO_RONDA3_VUE},
    {&tx_comp::TX_LIGUILLA1, &tx_comp::TX_LIGUILLA1},
    {&tx_comp_eu::TEXTO_LIGUILLA2, &tx_comp_eu::TEXTO_LIGUILLA2},
    {&tx_comp::TX_1_4_IDA, &tx_comp::TX_1_4_VUE},
    {&tx_comp::TX_1_2_IDA, &tx_comp::TX_1_2_VUE},
    {&tx_comp::TX_FINAL, &tx_comp::TX_FINAL},
};

// Copies a text into a buffer of `tam` bytes, cut to fit; nothing without room.
void CopiarAcotadoEuropa(const char* texto, char* buffer, int tam)
{
    if (!buffer || tam <= 0)
        return;
    // snprintf ends the text with a zero even when it has to cut it, and a null text leaves an
    // empty string in the buffer.
    std::snprintf(buffer, static_cast<size_t>(tam), "%s", texto ? texto : "");
}

// Works on a local copy, so the date handed in stays untouched whatever DiaSiguiente does to its
// object.
CNXDate SiguienteEuropa(const CNXDate& fecha)
{
    CNXDate d = fecha;
    return d.DiaSiguiente();
}
}  // namespace

// ---- Names ----

const CDescriptorCompeticion& CCopaEuropa::GetDescriptor() const
{
    // One static object serves all calls, so the returned reference stays valid after the call.
    static constexpr CDescriptorCompeticion kDescriptorCopaEuropa(8, 0xFFFF, 0xFFFF, 0, 1, 1);
    return kDescriptorCopaEuropa;
}

const char* CCopaEuropa::GetTextoNombre() { return tx_comp_eu::CEUROPA_NAME; }
const char* CCopaEuropa::GetTextoNombreCorto() { return tx_comp::TX_CEUROPA_SHORTNAME; }

// ---- Dates ----

bool CCopaEuropa::EsJornadaLiguilla1(int i, const CNXDate& fecha) const
{
    // A matchday covers two days in a row, the stored date and the one after it. The index is
    // tested first, which keeps the array reads in range.
    return i >= 0 && i < kNumJornadas && (fecha == m_FechasLiguilla1[i] || fecha == SiguienteEuropa(m_FechasLiguilla1[i]));
}

bool CCopaEuropa::EsJornadaLiguilla2(int i, const CNXDate& fecha) const
{
    return i >= 0 && i < kNumJornadas && (fecha == m_FechasLiguilla2[i] || fecha == SiguienteEuropa(m_FechasLiguilla2[i]));
}

bool CCopaEuropa::JuegaLiguilla1EnFecha(uint16_t equipo, int i, const CNXDate& fecha) const
{
    // Groups 0 to 3 play on the stored date. With a stored date of the 10th, a club of group 2
    // gets true here on the 10th, while a club of group 5 gets true from
    // JuegaLiguilla1DiaSiguiente on the 11th.
    if (i < 0 || i >= kNumJornadas || !(fecha == m_FechasLiguilla1[i]))
        return false;
    // kFaseEspera is excluded by name because the comparison of phase numbers alone doesn't rule
    // it out.
    if (m_nFase >= kLiguilla1 && m_nFase != kFaseEspera) {
        const int g = m_Liguilla1.GrupoDeEquipo(equipo);
        return g >= 0 && g <= 3;
    }
    // Before the group stage there is no group to look up, so a club on the list of direct
    // entrants counts as playing on the stored date.
    return m_IdsLiguilla.Contiene(equipo);
}

bool CCopaEuropa::JuegaLiguilla1DiaSiguiente(uint16_t equipo, int i, const CNXDate& fecha) const
{
    if (i < 0 || i >= kNumJornadas)
        return false;
    if (m_nFase >= kLiguilla1 && m_nFase != kFaseEspera) {
        const int g = m_Liguilla1.GrupoDeEquipo(equipo);
        return g >= 4 && g <= 7 && fecha == SiguienteEuropa(m_FechasLiguilla1[i]);
    }
    // Without groups the two halves can't be told apart, so this falls back to the stored date
    // too, just as JuegaLiguilla1EnFecha does.
    return m_IdsLiguilla.Contiene(equipo) && fecha == m_FechasLiguilla1[i];
}

bool CCopaEuropa::JuegaLiguilla2EnFecha(uint16_t equipo, int i, const CNXDate& fecha) const
{
    // Unlike the first group stage there is no fallback list: until the second stage has begun the
    // answer is false.
    if (i < 0 || i >= kNumJornadas || m_nFase < kLiguilla2 || m_nFase == kFaseEspera)
        return false;
    const int g = m_Liguilla2.GrupoDeEquipo(equipo);
    // Four groups here, so the halves are groups 0 and 1 on the stored date and groups 2 and 3 on
    // the day after.
    return (g == 0 || g == 1) && fecha == m_FechasLiguilla2[i];
}

bool CCopaEuropa::JuegaLiguilla2DiaSiguiente(uint16_t equipo, int i, const CNXDate& fecha) const
{
    if (i < 0 || i >= kNumJornadas || m_nFase < kLiguilla2 || m_nFase == kFaseEspera)
        return false;
    const int g = m_Liguilla2.GrupoDeEquipo(equipo);
    return (g == 2 || g == 3) && fecha == SiguienteEuropa(m_FechasLiguilla2[i]);
}

// Compares with the stored dates alone, so the following day, when the second half of the groups
// plays, doesn't count by itself. The final has a single date, kept among the first legs.
bool CCopaEuropa::EsFechaDePartido(const CNXDate& fecha) const
{
    for (int r : {kRondaPrevia, kSegundaRonda, kCuartos, kSemifinales})
        if (fecha == m_FechasIda[r] || fecha == m_FechasVuelta[r])
            return true;
    for (int j = 0; j < kNumJornadas; ++j)
        if (fecha == m_FechasLiguilla1[j] || fecha == m_FechasLiguilla2[j])
            return true;
    return fecha == m_FechasIda[kFinal];
}

int CCopaEuropa::GetNumFechas()
{
    return kNumFechas;
}

// Maps a flat index to the date arrays: 0 to 3 the two early rounds, 4 to 9 and 10 to 15 the group
// stages, 16 to 19 quarter-finals and semi-finals, then the final. The pointer leads into the
// competition's own arrays, so a date moved later shows through it.
const CNXDate* CCopaEuropa::GetFecha(int indice)
{
    if (indice < 0 || indice >= kNumFechas)
        return nullptr;
    if (indice < 4)
        return indice % 2 == 0 ? &m_FechasIda[indice / 2] : &m_FechasVuelta[indice / 2];
    if (indice < 10)
        return &m_FechasLiguilla1[indice - 4];
    if (indice < 16)
        return &m_FechasLiguilla2[indice - 10];
    if (indice < 20) {
        // Even offsets are first legs and odd ones second legs: index 17 has offset 1, which gives
        // round kCuartos and its second leg, and index 18 gives the first leg of the round after
        // it.
        const int r = kCuartos + (indice - 16) / 2;
        return (indice - 16) % 2 == 0 ? &m_FechasIda[r] : &m_FechasVuelta[r];
    }
    return &m_FechasIda[kFinal];
}

CNXDate& CCopaEuropa::GetPrimeraFecha(CNXDate& fecha) { return fecha = m_FechasIda[kRondaPrevia]; }
CNXDate& CCopaEuropa::GetUltimaFecha(CNXDate& fecha) { return fecha = m_FechasIda[kFinal]; }

// A group other than 0 returns null and leaves the buffer alone. Otherwise the buffer comes back,
// holding an empty string when the date has no text and there is room for one.
char* CCopaEuropa::DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam)
{
    if (grupo != 0)
        return nullptr;
    const char* texto = nullptr;
    // The group stages are tried first and the first hit wins, so a date shared with a knockout
    // round gets the group text.
    for (int i = 0; i < kNumJornadas && !texto; ++i) {
        if (EsJornadaLiguilla1(i, fecha))
            texto = tx_comp::TX_LIGUILLA1;
        else if (EsJornadaLiguilla2(i, fecha))
            texto = tx_comp_eu::TEXTO_LIGUILLA2;
    }
    for (int r : {kRondaPrevia, kSegundaRonda, kCuartos, kSemifinales, kFinal}) {
        if (texto)
            break;
        if (fecha == m_FechasIda[r])
            texto = *kTextoRondaEuropa[r].ida;
        else if (r != kFinal && fecha == m_FechasVuelta[r])
            texto = *kTextoRondaEuropa[r].vuelta;
    }
    if (!buffer)
        return nullptr;
    // A text that doesn't fit is dropped, not cut: one of 9 characters needs a `tam` of at least
    // 10 for its closing zero.
    if (texto && static_cast<int>(std::strlen(texto)) < tam)
        std::memcpy(buffer, texto, std::strlen(texto) + 1);
    else if (tam > 0)
        buffer[0] = 0;
    return buffer;
}

bool CCopaEuropa::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    const uint16_t t = static_cast<uint16_t>(equipo);
    // Answers from the list of direct entrants, which works without any draw.
    auto enLiguilla1 = [&] {
        for (const CNXDate& d : m_FechasLiguilla1)
            if (fecha == d)
                return m_IdsLiguilla.Contiene(t);
        return false;
    };
    auto enSegundaRonda = [&] {
        return (fecha == m_FechasIda[kSegundaRonda] || fecha == m_FechasVuelta[kSegundaRonda]) &&
               m_IdsSegundaRonda.Contiene(t);
    };
    if (m_nFase == kFaseEspera)
        return enLiguilla1() || enSegundaRonda();
    for (int r = 0; r < kNumRondas; ++r) {
        // Rounds for which TieneCero is true are passed over even if the club already has a place
        // in them.
        if (TieneCero(r) || !m_EntrantesRonda[r].Contiene(t))
            continue;
        // Both group stages ask all four questions; each of them checks the phase and the club's
        // group itself.
        if (r == kLiguilla1 || r == kLiguilla2) {
            for (int i = 0; i < kNumJornadas; ++i)
                if (JuegaLiguilla1EnFecha(t, i, fecha) || JuegaLiguilla1DiaSiguiente(t, i, fecha) ||
                    JuegaLiguilla2EnFecha(t, i, fecha) || JuegaLiguilla2DiaSiguiente(t, i, fecha))
                    return true;
        } else if (fecha == m_FechasIda[r] || fecha == m_FechasVuelta[r]) {
            return true;
        }
    }
    // During the second qualifying round the clubs that wait for the group stage are also asked
    // about through the entry lists, as in the waiting phase.
    if (m_nFase != kSegundaRonda)
        return false;
    return enLiguilla1() || enSegundaRonda();
}

bool CCopaEuropa::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    // The clubs of a list that are asked about and for which `juega` answers true: TienePartido's
    // club-by-club questions turned round, each list walked once.
    auto alguno = [&](const CListaIds& lista, auto juega) {
        // Zero marks an empty place and must not reach the question. `juega` comes last because
        // it's the costliest test.
        for (uint16_t t : lista)
            if (t && equipos.Contiene(t) && juega(t))
                return true;
        return false;
    };
    auto siempre = [](uint16_t) { return true; };
    // The list form of enLiguilla1 and enSegundaRonda in TienePartido. The two methods must agree
    // on a date, so a change in one belongs in the other.
    auto esperan = [&] {
        for (const CNXDate& d : m_FechasLiguilla1)
            if (fecha == d)
                return alguno(m_IdsLiguilla, siempre) ||
                       ((fecha == m_FechasIda[kSegundaRonda] || fecha == m_FechasVuelta[kSegundaRonda]) &&
                        alguno(m_IdsSegundaRonda, siempre));
        return (fecha == m_FechasIda[kSegundaRonda] || fecha == m_FechasVuelta[kSegundaRonda]) &&
               alguno(m_IdsSegundaRonda, siempre);
    };
    if (m_nFase == kFaseEspera)
        return esperan();
    for (int r = 0; r < kNumRondas; ++r) {
        if (TieneCero(r))
            continue;
        if (r == kLiguilla1 || r == kLiguilla2) {
            if (alguno(m_EntrantesRonda[r], [&](uint16_t t) {
                    for (int i = 0; i < kNumJornadas; ++i)
                        if (JuegaLiguilla1EnFecha(t, i, fecha) || JuegaLiguilla1DiaSiguiente(t, i, fecha) ||
                            JuegaLiguilla2EnFecha(t, i, fecha) || JuegaLiguilla2DiaSiguiente(t, i, fecha))
                            return true;
                    return false;
                }))
                return true;
        } else if ((fecha == m_FechasIda[r] || fecha == m_FechasVuelta[r]) && alguno(m_EntrantesRonda[r], siempre)) {
            return true;
        }
    }
    return m_nFase == kSegundaRonda && esperan();
}

bool CCopaEuropa::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    // Cleared first, since the method can return true with no match: the club is known to play
    // that day, but the pairing isn't there yet.
    pPartido = nullptr;
    const uint16_t t = static_cast<uint16_t>(equipo);
    if (!EsParticipante(equipo))
        return false;
    // Gives the round text without a match. pPartido stays null on this path.
    auto espera = [&] {
        for (const CNXDate& d : m_FechasLiguilla1)
            if (fecha == d && m_IdsLiguilla.Contiene(t)) {
                CopiarAcotadoEuropa(tx_comp::TX_LIGUILLA1, texto, tam);
                return true;
            }
        if ((fecha == m_FechasIda[kSegundaRonda] || fecha == m_FechasVuelta[kSegundaRonda]) &&
            m_IdsSegundaRonda.Contiene(t)) {
            CopiarAcotadoEuropa(tx_comp_eu::TEXTO_RONDA2_CEUROPA, texto, tam);
            return true;
        }
        return false;
    };
    if (m_nFase == kFaseEspera)
        return espera();
    // Looks in the half-open range from `desde` to `hasta`, also bounded by the list's size, so a
    // round with no matches yet gives null.
    auto partidoEn = [&](int r, int desde, int hasta) -> CPartido* {
        for (int k = desde; k < hasta && k < m_PartidosRonda[r].GetNum(); ++k) {
            CPartido& p = m_PartidosRonda[r][k];
            if (p.m_nLocal == t || p.m_nVisitante == t)
                return &p;
        }
        return nullptr;
    };
    for (int r = 0; r < kNumRondas; ++r) {
        if (r == kLiguilla1 || r == kLiguilla2) {
            const int grupos = r == kLiguilla1 ? 8 : 4;
            for (int i = 0; i < kNumJornadas; ++i) {
                const bool juega = r == kLiguilla1
                                       ? JuegaLiguilla1EnFecha(t, i, fecha) || JuegaLiguilla1DiaSiguiente(t, i, fecha)
                                       : JuegaLiguilla2EnFecha(t, i, fecha) || JuegaLiguilla2DiaSiguiente(t, i, fecha);
                if (!juega)
                    continue;
                CopiarAcotadoEuropa(*kTextoRondaEquipoEuropa[r].ida, texto, tam);
                // Each group has 12 matches in a row, two per matchday. Group 3 on matchday index
                // 2 is searched at 12 * 3 + 2 * 2 = 40 and 41.
                for (int g = 0; g < grupos && !pPartido; ++g)
                    pPartido = partidoEn(r, 12 * g + 2 * i, 12 * g + 2 * i + 2);
                return true;
            }
            continue;
        }
        if (TieneCero(r) || !m_EntrantesRonda[r].Contiene(t))
            continue;
        // First legs fill the first half of the list and second legs the second half: with 16
        // matches, 0 to 7 and 8 to 15.
        const int mitad = m_PartidosRonda[r].GetNum() / 2;
        if (fecha == m_FechasIda[r]) {
            CopiarAcotadoEuropa(*kTextoRondaEquipoEuropa[r].ida, texto, tam);
            // A list with one match has a half of 0, which would make the range empty, so the
            // final names its range outright.
            pPartido = r == kFinal ? partidoEn(r, 0, 1) : partidoEn(r, 0, mitad);
            return true;
        }
        if (r != kFinal && fecha == m_FechasVuelta[r]) {
            CopiarAcotadoEuropa(*kTextoRondaEquipoEuropa[r].vuelta, texto, tam);
            pPartido = partidoEn(r, mitad, 2 * mitad);
            return true;
        }
    }
    if (m_nFase != kSegundaRonda)
        return false;
    return espera();
}

// ---- Entrants ----

int CCopaEuropa::GetNumEquipos()
{
    // ProcesarFinal empties both lists, so after the final the count is 0 until they are filled
    // again.
    return m_IdsSegundaRonda.GetNum() + m_IdsLiguilla.GetNum();
}

uint16_t CCopaEuropa::GetEquipo(int indice)
{
    if (indice < 0)
        return 0;
    if (indice < m_IdsSegundaRonda.GetNum())
        return m_IdsSegundaRonda[indice];
    // The second-round list comes first and the group list follows. With 5 and 3 clubs, index 6
    // becomes 1 in the group list; an index past both gives 0, as a negative one does.
    indice -= m_IdsSegundaRonda.GetNum();
    return indice < m_IdsLiguilla.GetNum() ? m_IdsLiguilla[indice] : 0;
}

bool CCopaEuropa::EsParticipante(uint32_t equipo) { return m_indice.TieneValor(equipo); }
bool CCopaEuropa::EsCopaInternacional() { return true; }
bool CCopaEuropa::EsPaisExtranjero(uint32_t) { return false; }

// ---- Progress and statistics ----

int CCopaEuropa::GetRondasSuperadas(uint32_t equipo)
{
    // Counts the places held from the second round onwards, group stages included. A club that
    // enters at the first group stage and reaches the quarter-finals gets 3.
    int n = 0;
    for (int r = kSegundaRonda; r < kNumRondas; ++r)
        for (uint16_t t : m_EntrantesRonda[r])
            n += equipo && t == equipo ? 1 : 0;
    return n;
}

int CCopaEuropa::GetPuestoActual(uint32_t equipo)
{
    // While waiting there is no round to look at, so every club gets the same level.
    if (m_nFase == kFaseEspera)
        return 4;
    if (m_nFase == kFaseTerminada && equipo && equipo == m_nCampeon)
        return 0;
    // The finished phase isn't a round number, so it's brought back to the final before it serves
    // as a loop limit.
    const int tope = m_nFase == kFaseTerminada ? kFinal : m_nFase;
    int r = -1;
    for (int k = 0; k <= tope; ++k)
        if (equipo && m_EntrantesRonda[k].Contiene(static_cast<uint16_t>(equipo)))
            r = k;
    // A club without a place so far gets the round after the current one, or the second round
    // itself while that is on. After the final this gives kFinal + 1, which is why the level table
    // has one entry more than there are rounds.
    if (r < 0)
        r = m_nFase == kSegundaRonda ? kSegundaRonda : tope + 1;
    // Both group stages stand for level 4.
    static constexpr int kNivelRondaEuropa[kNumRondas + 1] = {6, 5, 4, 4, 3, 2, 1, 6};
    // Lower is better: the champion has left with 0 above, the losing finalist gets 1 and a losing
    // semi-finalist 2.
    return kNivelRondaEuropa[r];
}

const char* CCopaEuropa::GetTextoNivel(int nivel)
{
    return TextosComp::TextoNivelContinental(nivel);
}

int CCopaEuropa::Estadistica(uint32_t equipo, int tipo)
{
    if (m_nFase == kFaseEspera || !equipo)
        return 0;
    // Sums over the rounds up to the current one. The finished phase is mapped to the final so
    // that the loop stays inside the array.
    const int hasta = m_nFase == kFaseTerminada ? kFinal : m_nFase;
    int n = 0;
    for (int r = 0; r <= hasta; ++r)
        for (const CPartido& p : m_PartidosRonda[r])
            n += EliminatoriasEuropa::CifraPartido(p, equipo, tipo);
    return n;
}

// ---- Per-player hooks ----

void CCopaEuropa::AlAmonestar(CJugador* j) { MiembrosComunes::AnotarAmonestacion(j, IdActual()); }
void CCopaEuropa::AlExpulsar(CJugador* j) { MiembrosComunes::AnotarExpulsion(j, IdActual()); }
void CCopaEuropa::AlLesionar(CJugador* j) { MiembrosComunes::AnotarLesion(j, IdActual()); }

void CCopaEuropa::AlAmonestacionesPartido(CJugador* j, int tipo, int32_t)
{
    // A second booking in the cup brings a one-match ban.
    MiembrosComunes::AmonestacionEnCiclo(j, tipo, IdActual(), 1);
}

void CCopaEuropa::AnadirEstado(char* texto, int32_t, int32_t)
{
    // Reads the stage and matchday that the date methods store just before a match is played, so
    // it describes the match in progress. Both qualifying rounds share one key with the values 1
    // and 2; from the quarter-finals on nothing is added.
    switch (m_nEstadoEtapa) {
    case kRondaPrevia: AnadirValorTexto(texto, "RONDA_PREVIA", 1); break;
    case kSegundaRonda: AnadirValorTexto(texto, "RONDA_PREVIA", 2); break;
    case kLiguilla1:
    case kLiguilla2:
        AnadirValorTexto(texto, "LIGUILLA", m_nEstadoEtapa == kLiguilla1 ? 1 : 2);
        AnadirValorTexto(texto, "JORNADA", m_nEstadoJornada);
        break;
    default: break;
    }
}

// ---- Pages and pictures ----

CEsquemaColores& CCopaEuropa::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Continentales();
    return esquema;
}
