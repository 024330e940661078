// The South American club cup's answers: names, round texts, a club's match on a date, the match
// dates, how far a club got, per-club statistics, the per-player hooks, the keyword text, pictures
// and colours.
#include <cstring>

#include "competitions/argentina/copalibertadores.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/esquemacolores.h"
#include "competitions/miembroscomunes.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/jugador.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"

namespace {
constexpr char kNombreLibertadores[] = "Copa Libertadores";
constexpr char kNombreCortoLibertadores[] = "Libertadores";

// The round texts of rounds 1 to 4, first leg then second leg.
const char* const* const kTextosRondaLibertadores[CCopaLibertadores::kNumRondas][2] = {
    {&tx_comp::TX_LIGUILLA1, &tx_comp::TX_LIGUILLA1},
    {&tx_comp_ar::TEXTO_1_8_IDA, &tx_comp_ar::TEXTO_1_8_VUE},
    {&tx_comp::TX_1_4_IDA, &tx_comp::TX_1_4_VUE},
    {&tx_comp::TX_SEMI_MIN_IDA, &tx_comp::TX_SEMI_MIN_VUE},
    {&tx_comp::TX_FINAL, &tx_comp::TX_FINAL},
};

// Works on a copy, so the stored matchday date is left as it is. Groups 4 to 7 play on the day
// after that date, and the callers use this to recognise the second day.
CNXDate SiguienteLibertadores(const CNXDate& fecha)
{
    CNXDate d = fecha;
    return d.DiaSiguiente();
}
}  // namespace

// ---- Names ----

const CDescriptorCompeticion& CCopaLibertadores::GetDescriptor() const
{
    // Static because the caller receives a reference, which has to stay valid after the call
    // returns.
    static constexpr CDescriptorCompeticion kDescriptorLibertadores(2, 0xFFFF, 0xFFFF, 0, 1, 1);
    return kDescriptorLibertadores;
}

char* CCopaLibertadores::GetNombre(char* buffer, int tam) { return CopiarNombre(kNombreLibertadores, buffer, tam); }
const char* CCopaLibertadores::GetTextoNombre() { return kNombreLibertadores; }
char* CCopaLibertadores::GetNombreCorto(char* buffer, int tam)
{
    return CopiarNombre(kNombreCortoLibertadores, buffer, tam);
}
const char* CCopaLibertadores::GetTextoNombreCorto() { return kNombreCortoLibertadores; }

char* CCopaLibertadores::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    if (grupo != 0 || tam == 0)
        return nullptr;
    return GetNombre(buffer, tam);
}

char* CCopaLibertadores::DescribirFecha(int32_t grupo, const CNXDate& fecha, char* buffer, int tam)
{
    if (grupo != 0)
        return nullptr;
    // The first text found stops the later loops, so a date that matched in two places would take
    // the group text before a leg's, and a first leg's before a second leg's. The day after a
    // group date also counts as that matchday.
    const char* texto = nullptr;
    for (int d = 0; d < kNumJornadas && !texto; ++d)
        if (fecha == m_FechasLiguilla[d] || fecha == SiguienteLibertadores(m_FechasLiguilla[d]))
            texto = tx_comp::TX_LIGUILLA1;
    for (int r = kOctavos; r < kNumRondas && !texto; ++r)
        if (fecha == m_FechasIda[r])
            texto = *kTextosRondaLibertadores[r][0];
    for (int r = kOctavos; r < kNumRondas && !texto; ++r)
        if (fecha == m_FechasVuelta[r])
            texto = *kTextosRondaLibertadores[r][1];
    return MiembrosComunes::CopiarTexto(texto, buffer, tam);
}

// ---- A club's matches ----

bool CCopaLibertadores::RondaCompleta(int r) const
{
    // The round being played and those before it count as complete even when their lists have
    // empty places. A later round counts once its own list is full. The waiting phase is set apart
    // first because it is not a round number to compare with.
    if (m_nFase != kFaseEspera && m_nFase >= r)
        return true;
    return m_Equipos[r].Completa();
}

// True means that the club is due to play on the date, not that a match was found: pPartido can
// still be null, for instance before the group draw or when a round's list is full but its ties
// are not drawn. Callers have to test the pointer as well as the result.
bool CCopaLibertadores::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    pPartido = nullptr;
    if (!EsParticipante(equipo))
        return false;
    const uint16_t t = static_cast<uint16_t>(equipo);
    // Before the draw no club has a group, so the second day cannot be told from the first. Just
    // the stored matchday dates are compared, and the club needs to be in the entrants' list.
    if (m_nFase == kFaseEspera) {
        for (const CNXDate& d : m_FechasLiguilla)
            if (fecha == d && m_Participantes.Contiene(t)) {
                MiembrosComunes::CopiarTexto(tx_comp::TX_LIGUILLA1, texto, tam);
                return true;
            }
        return false;
    }
    // Searches records desde to hasta - 1 of a round for the club on either side. The upper end is
    // also cut at the size of the list, so a short list gives null instead of a read past its end.
    auto buscar = [&](int r, int desde, int hasta) -> CPartido* {
        for (int k = desde; k < hasta && k < m_Partidos[r].GetNum(); ++k) {
            CPartido& p = m_Partidos[r][k];
            if (p.m_nLocal == t || p.m_nVisitante == t)
                return &p;
        }
        return nullptr;
    };
    const int g = GrupoDe(t);
    for (int d = 0; d < kNumJornadas && g >= 0; ++d) {
        // Groups 0 to 3 play on the stored date and groups 4 to 7 on the day after. A group of -1
        // (club in no group) never enters the loop.
        const bool hoy = (g <= 3 && fecha == m_FechasLiguilla[d]) ||
                         (g >= 4 && fecha == SiguienteLibertadores(m_FechasLiguilla[d]));
        if (!hoy)
            continue;
        // Each group owns 12 consecutive records, two per matchday. For group 5 and matchday index
        // 2 that is 12 * 5 + 2 * 2 = 64, so records 64 and 65 are searched.
        for (int h = 0; h < 8 && !pPartido; ++h)
            pPartido = buscar(kLiguilla, 12 * h + 2 * d, 12 * h + 2 * d + 2);
        MiembrosComunes::CopiarTexto(tx_comp::TX_LIGUILLA1, texto, tam);
        return true;
    }
    for (int r = kOctavos; r < kNumRondas; ++r) {
        if (!RondaCompleta(r) || !m_Equipos[r].Contiene(t))
            continue;
        // A knock-out round keeps its first legs in the front half of the list and the second legs
        // in the back half, in the same tie order. With 16 records, places 0 to 7 are first legs
        // and 8 to 15 second legs.
        const int mitad = m_Partidos[r].GetNum() / 2;
        if (fecha == m_FechasIda[r]) {
            pPartido = buscar(r, 0, mitad);
            MiembrosComunes::CopiarTexto(*kTextosRondaLibertadores[r][0], texto, tam);
            return true;
        }
        if (fecha == m_FechasVuelta[r]) {
            pPartido = buscar(r, mitad, 2 * mitad);
            MiembrosComunes::CopiarTexto(*kTextosRondaLibertadores[r][1], texto, tam);
            return true;
        }
    }
    return false;
}

// Follows the date rules of BuscarPartido without looking for the match record, so it can answer
// true for a round whose list is full but not yet drawn.
bool CCopaLibertadores::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    const uint16_t t = static_cast<uint16_t>(equipo);
    if (!t)
        return false;
    if (m_nFase == kFaseEspera) {
        for (const CNXDate& d : m_FechasLiguilla)
            if (fecha == d)
                return m_Participantes.Contiene(t);
        return false;
    }
    if (RondaCompleta(kLiguilla) && m_Equipos[kLiguilla].Contiene(t)) {
        const int g = GrupoDe(t);
        for (int d = 0; d < kNumJornadas && g >= 0; ++d)
            if ((g <= 3 && fecha == m_FechasLiguilla[d]) ||
                (g >= 4 && fecha == SiguienteLibertadores(m_FechasLiguilla[d])))
                return true;
    }
    for (int r = kOctavos; r < kNumRondas; ++r)
        if (RondaCompleta(r) && m_Equipos[r].Contiene(t) && (fecha == m_FechasIda[r] || fecha == m_FechasVuelta[r]))
            return true;
    return false;
}

// ---- Dates ----

int CCopaLibertadores::GetNumFechas() { return kNumFechas; }

const CNXDate* CCopaLibertadores::GetFecha(int indice)
{
    if (indice < 0 || indice >= kNumFechas)
        return nullptr;
    if (indice < kNumJornadas)
        return &m_FechasLiguilla[indice];
    // After the six matchdays the dates go in pairs, first leg then second leg. Index 9 gives (9 -
    // 6) / 2 = 1, the round after kOctavos, and the odd remainder picks its second leg.
    const int r = kOctavos + (indice - kNumJornadas) / 2;
    return (indice - kNumJornadas) % 2 == 0 ? &m_FechasIda[r] : &m_FechasVuelta[r];
}

CNXDate& CCopaLibertadores::GetPrimeraFecha(CNXDate& fecha) { return fecha = m_FechasLiguilla[0]; }
CNXDate& CCopaLibertadores::GetUltimaFecha(CNXDate& fecha) { return fecha = m_FechasVuelta[kFinal]; }

// ---- Entrants ----

int CCopaLibertadores::GetNumEquipos() { return m_Participantes.GetNum(); }
uint16_t CCopaLibertadores::GetEquipo(int indice)
{
    return indice >= 0 && indice < m_Participantes.GetNum() ? m_Participantes[indice] : 0;
}
bool CCopaLibertadores::EsParticipante(uint32_t equipo) { return m_indice.TieneValor(equipo); }
bool CCopaLibertadores::EsCopaInternacional() { return true; }
bool CCopaLibertadores::EsPaisExtranjero(uint32_t) { return false; }

// ---- Progress and statistics ----

int CCopaLibertadores::GetRondasSuperadas(uint32_t equipo)
{
    // Being in a round's list means having got past the stage before it, so a finalist counts 4,
    // whether or not it wins the final. The test on equipo keeps an id of 0 from matching empty
    // places.
    int n = 0;
    for (int r = kOctavos; r < kNumRondas; ++r)
        for (uint16_t t : m_Equipos[r])
            n += equipo && t == equipo ? 1 : 0;
    return n;
}

int CCopaLibertadores::GetPuestoActual(uint32_t equipo)
{
    if (m_nFase == kFaseEspera)
        return 4;
    if (m_nFase == kFaseTerminada && equipo && equipo == m_nCampeon)
        return 0;
    // A finished cup has a phase number beyond the rounds, so it is brought back to the final.
    // While the cup runs, a place already won in the next round does not count until that round's
    // draw moves the phase on.
    const int tope = m_nFase == kFaseTerminada ? kFinal : m_nFase;
    int q = tope + 1;
    for (int r = 0; r <= tope; ++r)
        if (equipo && m_Equipos[r].Contiene(static_cast<uint16_t>(equipo)))
            q = r;
    // Indexed by the last round whose list holds the club. One knocked out in the quarter-finals
    // is in lists 0, 1 and 2, so q is 2 and the level 3. A beaten finalist gets 1, and the
    // champion has already left with 0.
    static constexpr int kNivelRondaLibertadores[kNumRondas + 1] = {5, 4, 3, 2, 1, 5};
    return kNivelRondaLibertadores[q];
}

const char* CCopaLibertadores::GetTextoNivel(int nivel)
{
    return TextosComp::TextoNivelContinental(nivel);
}

bool CCopaLibertadores::RondaJugada(int r) const
{
    if (m_Partidos[r].IsEmpty())
        return false;
    for (const CPartido& p : m_Partidos[r]) {
        // A match with an empty place, or with a club that does not exist in the game, cannot be
        // played, so it does not hold the round back.
        const bool vacio = !p.m_nLocal || !p.m_nVisitante || !Entorno::ExisteEquipo(p.m_nLocal) ||
                           !Entorno::ExisteEquipo(p.m_nVisitante);
        if (!p.m_bJugado && !vacio)
            return false;
    }
    return true;
}

int CCopaLibertadores::Estadistica(uint32_t equipo, int tipo)
{
    if (m_nFase == kFaseEspera || !equipo)
        return 0;
    const int hasta = m_nFase == kFaseTerminada ? kFinal : m_nFase;
    int n = 0;
    for (int r = 0; r <= hasta; ++r) {
        // A round adds to the figures once it is finished as a whole: during the group stage a
        // club's count stays at 0 even after it has played some matches.
        if (!RondaJugada(r))
            continue;
        for (const CPartido& p : m_Partidos[r]) {
            if (!p.m_bJugado || !p.m_nLocal || !p.m_nVisitante || (p.m_nLocal != equipo && p.m_nVisitante != equipo))
                continue;
            const bool local = p.m_nLocal == equipo;
            const int ganador = p.Ganador();
            // Types 0 to 5 are played, won, drawn, lost, goals for and goals against, with any
            // other number taken as goals against. For an away club that wins 2-1, type 1 adds 1,
            // type 4 adds 2 and type 5 adds 1.
            switch (tipo) {
            case 0: ++n; break;
            case 1: n += (ganador == 1 && local) || (ganador == 2 && !local) ? 1 : 0; break;
            case 2: n += ganador == 0 ? 1 : 0; break;
            case 3: n += (ganador == 2 && local) || (ganador == 1 && !local) ? 1 : 0; break;
            case 4: n += local ? p.m_nGolesLocal : p.m_nGolesVisitante; break;
            default: n += local ? p.m_nGolesVisitante : p.m_nGolesLocal; break;
            }
        }
    }
    return n;
}

// ---- Per-player hooks ----

void CCopaLibertadores::AlAmonestar(CJugador* j) { MiembrosComunes::AnotarAmonestacion(j, IdActual()); }
void CCopaLibertadores::AlExpulsar(CJugador* j) { MiembrosComunes::AnotarExpulsion(j, IdActual()); }
void CCopaLibertadores::AlLesionar(CJugador* j) { MiembrosComunes::AnotarLesion(j, IdActual()); }

void CCopaLibertadores::AlAmonestacionesPartido(CJugador* j, int tipo, int32_t)
{
    // A second caution in the cup bans the player for a match and starts the count again.
    MiembrosComunes::AmonestacionEnCiclo(j, tipo, IdActual(), 1);
}

void CCopaLibertadores::AnadirEstado(char* texto, int32_t, int32_t)
{
    // ProcesarLiguilla leaves 2 here with the matchday counted from 1, which prints LIGUILLA 1 and
    // that matchday. The values from the quarter-finals on, 4 to 6, add nothing.
    switch (m_nFaseTexto) {
    case 0: AnadirValorTexto(texto, "RONDA_PREVIA", 1); break;
    case 1: AnadirValorTexto(texto, "RONDA_PREVIA", 2); break;
    case 2:
    case 3:
        AnadirValorTexto(texto, "LIGUILLA", m_nFaseTexto - 1);
        AnadirValorTexto(texto, "JORNADA", m_nJornadaTexto);
        break;
    default: break;
    }
}

// ---- Pages and pictures ----

CEsquemaColores& CCopaLibertadores::GetEsquemaColores(CEsquemaColores& esquema)
{
    esquema = EsquemasColores::Continentales();
    return esquema;
}
