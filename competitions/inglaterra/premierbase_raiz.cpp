// The English league base's awards, statistics, root answers, player hooks, saved record, update
// file and the second pass shared by the divisions' season changes.
#include <cstdio>
#include <new>

#include "competitions/actualizacion.h"
#include "competitions/cuentaids.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/espana/valoresliga.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/miembroscomunes.h"
#include "competitions/registrocampos.h"
#include "competitions/textoscomp.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_uk.h"

namespace {
// Player states of the English match day.
constexpr int kPremierEstadoAmonestado = 6;
constexpr int kPremierEstadoExpulsado = 5;
constexpr int kPremierEstadoSancion = 8;
constexpr char kPremierEtiqueta[] = "PREMIERBASE";

// Gives 3 points for a win, 1 for a draw and 0 for a defeat. The club must be one of the match's
// two: the away side is recognised only by not being m_nLocal. With an away win g is not 1, so the
// home club compares false with true and gets 0, while the visitor compares false with false and
// gets 3.
int PremierPuntosDe(const CPartido& p, uint32_t equipo)
{
    const int g = p.Ganador();
    if (g == 0)
        return 1;
    return (g == 1) == (p.m_nLocal == equipo) ? 3 : 0;
}
}  // namespace

// ---- Awards ----

uint16_t CPremierBase::EquipoDelMes(int mes, int ano)
{
    // Stays 0, the answer for a month in which no entrant took a point.
    uint16_t lider = 0;
    int puntosLider = 0;
    for (int e = 0; e < m_aEquipos.GetNum(); ++e) {
        const uint16_t equipo = m_aEquipos[e];
        int puntos = 0;
        for (int i = 0; i < m_nNumPartidos; ++i) {
            const CPartido& p = m_aPartidos[i];
            const CNXDate& f = m_aFechasPartido[i];
            if (!p.m_bJugado || f.GetMonth() != mes || f.GetYear() != ano ||
                (p.m_nLocal != equipo && p.m_nVisitante != equipo))
                continue;
            puntos += PremierPuntosDe(p, equipo);
        }
        // A club without a point cannot lead, so a month of defeats or without matches never makes
        // the first entrant the winner.
        if (puntos < 1)
            continue;
        // Level points go to the club placed higher in the stored weekly table, which is the
        // current one and not the table as it stood in the month asked for.
        if (!lider || puntos > puntosLider ||
            (puntos == puntosLider && PosicionSemanal(equipo) < PosicionSemanal(lider))) {
            lider = equipo;
            puntosLider = puntos;
        }
    }
    return lider;
}

uint16_t CPremierBase::JugadorDelMesEquipo(uint32_t equipo, int mes, int ano)
{
    CCuentaIds cuenta;
    for (int i = 0; i < m_nNumPartidos; ++i) {
        const CPartido& p = m_aPartidos[i];
        const CNXDate& f = m_aFechasPartido[i];
        // A match without m_nMejorJugador is left out whole, even if the best of each side is
        // filled in.
        if (!p.m_bJugado || !p.m_nMejorJugador || f.GetMonth() != mes || f.GetYear() != ano)
            continue;
        // The candidate is the best of the club's own side, so a player counts here even when the
        // match's best came from the opponents. A match of two other clubs yields 0 and adds
        // nothing.
        const uint16_t candidato = p.m_nLocal == equipo ? p.m_nMejorLocal : (p.m_nVisitante == equipo ? p.m_nMejorVisitante : 0);
        if (candidato)
            cuenta.Sumar(candidato);
    }
    return cuenta.Mayor(nullptr);
}

// The same count as JugadorDelMesEquipo without the month filter: every played match of the
// calendar takes part.
uint16_t CPremierBase::JugadorTemporadaEquipo(uint32_t equipo)
{
    CCuentaIds cuenta;
    for (const CPartido& p : m_aPartidos) {
        if (!p.m_bJugado || !p.m_nMejorJugador)
            continue;
        const uint16_t candidato = p.m_nLocal == equipo ? p.m_nMejorLocal : (p.m_nVisitante == equipo ? p.m_nMejorVisitante : 0);
        if (candidato)
            cuenta.Sumar(candidato);
    }
    return cuenta.Mayor(nullptr);
}

uint16_t CPremierBase::MaximoGoleador(int& goles)
{
    return CuentasPartidos::MaximoGoleador(m_aPartidos, goles);
}

int CPremierBase::PartidosComoPortero(uint32_t jugador)
{
    // Without this, asking for id 0 would count the matches whose m_nDato1 or m_nDato2 is 0.
    if (jugador == 0)
        return 0;
    int n = 0;
    for (const CPartido& p : m_aPartidos)
        if (p.m_nDato1 == jugador || p.m_nDato2 == jugador)
            ++n;
    return n;
}

// Compares total goals conceded, not an average, among those who reach the minimum of matches: 18
// goals in 20 matches beat 19 in 38. On equal totals the first one counted stays. With nobody
// eligible both the answer and goles are 0.
uint16_t CPremierBase::PorteroMenosGoleado(int& goles)
{
    constexpr int kPartidosMinimos = 20;
    CCuentaIds cuenta;
    CuentasPartidos::GolesEncajados(m_aPartidos, cuenta);
    goles = 0;
    int mejor = -1;
    for (int i = 0; i < cuenta.ids.GetNum(); ++i)
        if (PartidosComoPortero(cuenta.ids[i]) >= kPartidosMinimos && (mejor < 0 || cuenta.cuentas[i] < cuenta.cuentas[mejor]))
            mejor = i;
    if (mejor < 0)
        return 0;
    goles = cuenta.cuentas[mejor];
    return cuenta.ids[mejor];
}

// ---- Statistics ----

int CPremierBase::Estadistica(uint32_t equipo, int tipo)
{
    return MiembrosComunes::EstadisticaPartidos(m_aPartidos, equipo, tipo);
}


// ---- Root answers ----

char* CPremierBase::DescribirFecha(int32_t, const CNXDate& fecha, char* buffer, int tam)
{
    // Null means either no usable buffer or a date on which the division has no match; in both
    // cases the buffer is left as it was.
    if (!buffer || tam <= 0)
        return nullptr;
    bool hay = false;
    for (const CNXDate& f : m_aFechasPartido)
        if (f == fecha) {
            hay = true;
            break;
        }
    if (!hay)
        return nullptr;
    char texto[64];
    // Weeks are indexed from 0 but shown from 1, so a date in week 0 reads as number 1.
    std::snprintf(texto, sizeof texto, "%s %u", tx_comp::TX_INTERVALO, static_cast<unsigned>(SemanaDeFecha(fecha) + 1));
    return CopiarNombre(texto, buffer, tam);
}

bool CPremierBase::BuscarPartido(CPartido*& pPartido, const CNXDate& fecha, uint32_t equipo, char* texto, int tam)
{
    // Walks the date's fixtures by restarting the search one past the last hit; -1 ends it. The
    // search runs over the date list, hence the separate check against m_nNumPartidos before
    // indexing the matches.
    for (int i = SiguienteEnFecha(fecha, 0); i >= 0 && i < m_nNumPartidos; i = SiguienteEnFecha(fecha, i + 1)) {
        CPartido& p = m_aPartidos[i];
        if (p.m_nLocal != equipo && p.m_nVisitante != equipo)
            continue;
        // Without a text buffer, finding the match is enough.
        if (!texto || tam <= 0) {
            pPartido = &p;
            return true;
        }
        // With a buffer the match is handed out only if its date could be described; otherwise
        // pPartido becomes null and the answer is false. When the club has no match on the date,
        // pPartido is not touched at all.
        const bool descrito = DescribirFecha(0, fecha, texto, tam) != nullptr;
        pPartido = descrito ? &p : nullptr;
        return descrito;
    }
    return false;
}

// One pass over the fixtures (a division with matches beyond them answers for those too).
bool CPremierBase::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    for (int i = SiguienteEnFecha(fecha, 0); i >= 0 && i < m_nNumPartidos; i = SiguienteEnFecha(fecha, i + 1))
        if (equipos.Contiene(m_aPartidos[i].m_nLocal) || equipos.Contiene(m_aPartidos[i].m_nVisitante))
            return true;
    return false;
}

// Dates and matches are parallel lists: the index found in m_aFechasPartido is also the match's
// index in m_aPartidos.
int CPremierBase::SiguienteEnFecha(const CNXDate& fecha, int desde) const
{
    return BuscarFecha(m_aFechasPartido.GetDatos(), m_aFechasPartido.GetNum(), fecha, desde);
}

int CPremierBase::GetNumEquipos() { return m_nNumEquipos; }

// The index runs over the name order, not the order in which the entrants were given, so it must
// not be used on m_aEquipos. Outside the list the answer is 0.
uint16_t CPremierBase::GetEquipo(int indice)
{
    return indice >= 0 && indice < m_aOrdenNombre.GetNum() ? m_aOrdenNombre[indice] : 0;
}

bool CPremierBase::EsParticipante(uint32_t equipo)
{
    return equipo != 0 && m_aEquipos.Buscar(static_cast<uint16_t>(equipo)) >= 0;
}


uint16_t CPremierBase::GetJugadorDelMesEquipo(int, uint32_t equipo, int mes, int ano)
{
    return JugadorDelMesEquipo(equipo, mes, ano);
}

int CPremierBase::GetNumFechas() { return m_aFechasPartido.GetNum(); }

// The pointer leads into the division's own list, so it must not be kept across a change of
// season, which sizes that list again.
const CNXDate* CPremierBase::GetFecha(int indice)
{
    return indice >= 0 && indice < m_aFechasPartido.GetNum() ? &m_aFechasPartido[indice] : nullptr;
}

int CPremierBase::GetLimiteExtranjerosPlantilla() { return 0xFFFF; }
int CPremierBase::GetNivelObjetivo(uint32_t equipo) { return PosicionSemanal(equipo); }
int CPremierBase::GetPosicion(uint32_t equipo) { return PosicionSemanal(equipo); }
int CPremierBase::GetPosicionEnJornada(uint32_t equipo, int jornada) { return PosicionEnSemana(equipo, jornada); }
int CPremierBase::GetPuestoActual(uint32_t equipo) { return PosicionSemanal(equipo); }

// First in calendar order, with no search for the earliest date; the calendar's order decides.
// Without matches the date is set to an empty one. GetUltimaFecha works likewise from the other
// end.
CNXDate& CPremierBase::GetPrimeraFecha(CNXDate& fecha)
{
    fecha = m_nNumPartidos > 0 ? m_aFechasPartido[0] : CNXDate();
    return fecha;
}

CNXDate& CPremierBase::GetUltimaFecha(CNXDate& fecha)
{
    fecha = m_nNumPartidos > 0 ? m_aFechasPartido[m_nNumPartidos - 1] : CNXDate();
    return fecha;
}

// The comparison is strict: on the very day of the last match the season does not yet count as
// finished, even if it is settled.
bool CPremierBase::TerminadaEn(const CNXDate& fecha)
{
    if (!TemporadaCerrada())
        return false;
    CNXDate ultima;
    GetUltimaFecha(ultima);
    return ultima < fecha;
}

int CPremierBase::ValorResultado(int nivelLocal, int nivelVisitante, uint32_t equipo)
{
    return ValoresLigaEsp::ValorResultado(nivelLocal, nivelVisitante, equipo, CContextoJuego::m_pPartidoActual);
}

int CPremierBase::GetExpectativa(uint32_t equipo, int nivel)
{
    CNXDate primera;
    GetPrimeraFecha(primera);
    return ValoresLigaEsp::ConfianzaEnFecha(PosicionSemanal(equipo), nivel, primera, false);
}

const char* CPremierBase::GetTextoIntervalo(int32_t) { return tx_comp::TX_INTERVALO; }
const char* CPremierBase::GetTextoIntervaloPlural(int32_t) { return tx_comp::TX_INTERVALO_PLURAL; }
int CPremierBase::GetNumJornadas(int) { return GetNumSemanas(); }
int CPremierBase::GetPosicionGrupo(int grupo, uint32_t equipo) { return grupo == 0 ? PosicionSemanal(equipo) : 0; }

int CPremierBase::GetPosicionGrupoEnJornada(int grupo, uint32_t equipo, int jornada)
{
    return grupo == 0 && jornada >= 0 && jornada < GetNumSemanas() ? PosicionEnSemana(equipo, jornada) : 0;
}

void CPremierBase::GetEquiposGrupoLista(int grupo, CListaIdsEquipo& lista)
{
    lista.RemoveAll();
    if (grupo == 0)
        lista.Copiar(m_aTablaSemanal);
}

// For another group or a week out of range the list keeps what it held, unlike
// GetEquiposGrupoLista, which empties it first.
void CPremierBase::GetOrdenEnJornada(int grupo, CListaIdsEquipo& lista, int jornada)
{
    if (grupo != 0 || jornada < 0 || jornada >= GetNumSemanas())
        return;
    // The standings are written through a raw pointer, so the list must have room for every
    // entrant beforehand.
    lista.SetSize(m_nNumEquipos);
    // Takes every played match dated before the week's end, so a week still under way counts with
    // the matches played so far.
    ClasificacionHastaFecha(lista.GetDatos(), GetFinSemana(jornada));
}

int CPremierBase::GetPuntosEnJornada(int, uint32_t equipo, int jornada)
{
    return PuntosEnSemana(equipo, jornada);
}

void CPremierBase::GetPartidosJornada(int, CListaPunterosPartido& lista, int jornada)
{
    lista.RemoveAll();
    const int w = GetNumSemanas();
    if (w == 0)
        return;
    // An index out of range is taken to the nearest week instead of giving an empty list.
    jornada = jornada < 0 ? 0 : (jornada >= w ? w - 1 : jornada);
    const CNXDate fin = GetFinSemana(jornada);
    // A week runs from the previous week's end, included, to its own end, excluded. With ends on
    // Sunday 8 and Sunday 15, a match on the 8th belongs to the later week and one on the 15th to
    // the week after. Week 0 has no lower bound.
    const CNXDate inicio = jornada > 0 ? GetFinSemana(jornada - 1) : CNXDate();
    for (int i = 0; i < m_nNumPartidos; ++i) {
        const CNXDate& f = m_aFechasPartido[i];
        // The list receives pointers to the division's own matches, valid only while m_aPartidos
        // is not sized again.
        if (f < fin && (jornada == 0 || !(f < inicio)))
            lista.Anadir(&m_aPartidos[i]);
    }
}

CNXDate& CPremierBase::GetFechaJornada(int, CNXDate& fecha, int jornada)
{
    const int w = GetNumSemanas();
    // Without weeks the index comes out as -1 or 0, both outside the list, and GetFinSemana
    // answers a zero date.
    jornada = jornada < 0 ? 0 : (jornada >= w ? w - 1 : jornada);
    fecha = GetFinSemana(jornada);
    return fecha;
}

// One unplayed match makes the week unplayed, and so does having no matches at all. Because
// GetPartidosJornada clamps the index, a week past the end answers for the last one.
bool CPremierBase::JornadaJugada(int grupo, int jornada)
{
    CListaPunterosPartido lista;
    GetPartidosJornada(grupo, lista, jornada);
    for (CPartido* p : lista)
        if (!p->m_bJugado)
            return false;
    return lista.GetNum() > 0;
}

uint16_t CPremierBase::GetEquipoDelMes(int, int mes, int ano) { return EquipoDelMes(mes, ano); }
uint16_t CPremierBase::GetJugadorTemporadaEquipo(int, uint32_t equipo) { return JugadorTemporadaEquipo(equipo); }
uint16_t CPremierBase::GetMejorGoleador(int, int& cuenta) { return MaximoGoleador(cuenta); }
uint16_t CPremierBase::GetMejorPortero(int, int& valor) { return PorteroMenosGoleado(valor); }

namespace JugadoresIng {

// A division's hook may run while another competition is being processed; the state then goes to
// that competition, and `propia` serves only when none is current.
int32_t CompeticionActual(int32_t propia)
{
    CCompeticion* c = CContextoJuego::m_pCompeticionActual;
    return c ? c->GetId() : propia;
}

void Amonestado(CJugador* pJugador, int32_t propia)
{
    if (pJugador)
        pJugador->PonerEstadoCompeticion(kPremierEstadoAmonestado, 1, static_cast<uint32_t>(CompeticionActual(propia)));
}

void Expulsado(CJugador* pJugador, int32_t propia)
{
    if (pJugador)
        pJugador->PonerEstadoCompeticion(kPremierEstadoExpulsado, 2, static_cast<uint32_t>(CompeticionActual(propia)));
}

// Draws one of three states, weighted by the player's m_nAgresividad and his club's m_aEstilo[3];
// without a club list or club the latter counts as 0. With 60 and 2 the factor is (60 * 3) >> 1 =
// 90; a random number of 16384 gives 16384 * 90 >> 15 = 45, hence state 9. A larger factor makes
// the higher results reachable.
void Lesionado(CJugador* pJugador, int32_t propia)
{
    if (!pJugador)
        return;
    const uint32_t s = pJugador->m_nAgresividad;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = equipos ? equipos->GetEquipo(pJugador->m_nEquipo) : nullptr;
    const uint32_t t = e ? e->m_aEstilo[3] : 0;
    const uint32_t r = (static_cast<uint32_t>(Entorno::Rand()) * ((s * (t + 1)) >> 1)) >> 15;
    const int estado = r < 33 ? 2 : (r < 66 ? 9 : 10);
    pJugador->PonerEstadoCompeticion(estado, 2, static_cast<uint32_t>(CompeticionActual(propia)));
}

void Tarjetas(CJugador* pJugador, int amarillas, int rojas, int32_t competicion)
{
    if (!pJugador || (amarillas <= 0 && rojas <= 0))
        return;
    const uint32_t id = static_cast<uint32_t>(competicion);
    // The old total must be read before the new one is stored, since the suspension depends on the
    // step between the two.
    const int antes = pJugador->GetPuntosDisciplina(id);
    const int despues = CPremierBase::PuntosDisciplinaTras(antes, amarillas, rojas);
    pJugador->SetPuntosDisciplina(despues, id);
    const int partidos = CPremierBase::PartidosSancion(antes, despues);
    if (partidos > 0)
        pJugador->PonerEstadoCompeticion(kPremierEstadoSancion, partidos, id);
}

}  // namespace JugadoresIng

int32_t CPremierBase::IdCompeticionActual() const
{
    return JugadoresIng::CompeticionActual(GetId());
}

void CPremierBase::AlAmonestar(CJugador* pJugador) { JugadoresIng::Amonestado(pJugador, GetId()); }
void CPremierBase::AlExpulsar(CJugador* pJugador) { JugadoresIng::Expulsado(pJugador, GetId()); }
void CPremierBase::AlLesionar(CJugador* pJugador) { JugadoresIng::Lesionado(pJugador, GetId()); }

// A booking adds 3 points and a sending-off 5: from 18, one booking leads to 21.
int CPremierBase::PuntosDisciplinaTras(int antes, int amarillas, int rojas)
{
    return antes + 3 * amarillas + 5 * rojas;
}

// Bands of ten points start at 21, 31, 41 and so on, and a suspension comes only on entering a new
// one. From 18 to 21 the band starts at 21 and (21 - 10) / 10 gives 1 match; from 24 to 29 the
// band was already entered, so 0; from 29 to 34 it starts at 31 and gives 2.
int CPremierBase::PartidosSancion(int antes, int despues)
{
    if (despues < 21)
        return 0;
    // Subtracting 1 first keeps a total of 30 in the band that starts at 21; the next one begins
    // at 31.
    const int inicioBanda = ((despues - 1) / 10) * 10 + 1;
    return antes < inicioBanda ? (despues - 10) / 10 : 0;
}

// Unlike the three hooks above, the points always go to this division's own id, whatever
// competition is current.
void CPremierBase::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t rojas)
{
    JugadoresIng::Tarjetas(pJugador, amonestaciones, rojas, GetId());
}

void CPremierBase::AnadirJornada(char* texto) const
{
    if (texto)
        MiembrosComunes::EstadoJornada(texto, m_nJornadaActual, GetNumSemanas());
}

void CPremierBase::AnadirEstado(char* texto, int32_t, int32_t)
{
    AnadirJornada(texto);
}

CPaginaBase* CPremierBase::CrearPaginaClasificacion(int grupo)
{
    return PantallasComp::CrearPagina(this, ETipoPaginaComp::kClasificacion, grupo);
}

CPaginaBase* CPremierBase::CrearPaginaFinTemporada(int grupo)
{
    return PaginaFinTemporadaSi(TemporadaCerrada(), grupo);
}

bool CPremierBase::EsLiga(int) { return true; }
const char* CPremierBase::TextoPosicion(int i, int numPosiciones)
{
    // The English tables name two places more than the others.
    static const char* const* const kMas[] = {&tx_comp_uk::TX_OBJPOS22, &tx_comp_uk::TX_OBJPOS23};
    constexpr int kNum = kNumTextosPuesto + 2;
    // Capping the count first keeps the index within the common texts plus the two extra ones. The
    // first index past the common texts takes kMas[0].
    if (numPosiciones > kNum)
        numPosiciones = kNum;
    i = i < 0 ? 0 : (i >= numPosiciones ? numPosiciones - 1 : i);
    return i < kNumTextosPuesto ? TextoPuesto(i) : *kMas[i - kNumTextosPuesto];
}

// ---- Saved record ----

template <class Paso>
void CPremierBase::CamposBase(Paso r)
{
    // One sequence of steps serves both writing and reading, so the two orders cannot drift apart.
    // Adding, removing or moving a field here changes the saved format, and records saved before
    // will no longer fit.
    constexpr bool kLee = Paso::kLee;
    // The ids of a division: a record with more clubs than any division has is refused before
    // anything is sized for it.
    constexpr uint16_t kPremierMaxEquipos = 64;
    // A week list longer than two years of weeks is no calendar of these divisions.
    constexpr uint16_t kPremierMaxSemanas = 104;
    // The 11 is the tag's length without its terminating zero and must follow any change to the
    // tag.
    r.Etiqueta(kPremierEtiqueta, 11);
    // Read, the ready flag is taken in only once the whole record is.
    uint8_t puestos = m_bEquiposPuestos ? 1 : 0;
    r.Campo(puestos);
    uint16_t n = m_nNumEquipos;
    r.Campo(n);
    if constexpr (kLee) {
        if (n < 2 || n > kPremierMaxEquipos)
            throw 1;
        // The count has to be in place before PrepararTemporada, which sizes the lists from it: 20
        // clubs give 20 * 19 = 380 matches. The loops below then fill lists that already have
        // their size.
        m_nNumEquipos = n;
        if (!PrepararTemporada(false))
            throw 1;
    }
    for (CLista<uint16_t>* l : {&m_aEquipos, &m_aOrdenNombre, &m_aDesempate, &m_aReservada, &m_aTablaSemanal,
                                &m_aTablaUltima})
        r.Primeros(*l, n);
    // Read, a match count other than the one the season was sized for refuses the record.
    uint16_t m = static_cast<uint16_t>(m_nNumPartidos);
    r.Campo(m);
    if constexpr (kLee)
        if (m != m_nNumPartidos)
            throw 1;
    for (int i = 0; i < m_nNumPartidos; ++i)
        r.Partido(m_aPartidos[i]);
    for (int i = 0; i < m_nNumPartidos; ++i)
        r.Fecha(m_aFechasPartido[i]);
    uint16_t w = static_cast<uint16_t>(m_aFinSemana.GetNum());
    r.Campo(w);
    if constexpr (kLee) {
        // Checked before the list is sized: 104 weeks still pass, 105 refuse the record.
        if (w > kPremierMaxSemanas)
            throw 1;
        m_aFinSemana.SetSize(w);
    }
    for (CNXDate& d : m_aFinSemana)
        r.Fecha(d);
    if constexpr (kLee)
        m_nNumSemanas = w;
    r.Campo(m_nCampeon);
    r.Campo(m_nSubcampeon);
    if constexpr (kLee) {
        // Only a stored 1 counts as ready. Being set at the end, the flag is never taken from a
        // record that was refused halfway.
        m_bEquiposPuestos = puestos == 1;
        // The distinct dates are not saved; -1 marks them as not built, so they are made again
        // from the dates just read.
        m_nNumFechas = -1;
    }
}

void CPremierBase::EscribirBase(CNXOutputStream& f) { CamposBase(CEscrituraCompeticion(f)); }
void CPremierBase::LeerBase(CNXInputStream& f) { CamposBase(CLecturaCompeticion(f)); }

// CamposBase refuses by throwing, so it runs inside IntentarRegistro, whose result is the answer.
// A division with fields of its own can call EscribirBase and LeerBase within its own record
// instead of these two.
bool CPremierBase::Guardar(CNXOutputStream& fichero)
{
    return IntentarRegistro(fichero, [&] { EscribirBase(fichero); });
}

bool CPremierBase::Cargar(CNXInputStream& fichero)
{
    return IntentarRegistro(fichero, [&] { LeerBase(fichero); });
}

// ---- Update file ----

bool CPremierBase::LeerActualizacionIng(const char* prefijo)
{
    const bool leido = ::LeerActualizacion(*this, prefijo, m_nNumeroFichero);
    if (!leido)
        return false;
    if (m_nNumEquipos < 2)
        return false;
    // The weeks are derived from the match dates, so they can only be worked out after the update
    // file has been read.
    CalcularSemanas();
    return true;
}

bool CPremierBase::EscribirActualizacionIng(const char* prefijo)
{
    if (!::EscribirActualizacion(*this, prefijo, m_nNumeroFichero))
        return false;
    // After a successful write the season's lists are released, so the division has no entrants or
    // calendar until it is prepared again. A failed write leaves them alone.
    return PrepararTemporada(true);
}

// ---- Season change ----

void CPremierBase::Sustituir(CLista<uint16_t>& lista, uint16_t de, uint16_t a)
{
    // Id 0 stands for no club, so an exchange with one side missing leaves the list as it is.
    if (!de || !a)
        return;
    // Two calls on the same list do not swap two clubs: replacing A by B and then B by A leaves A
    // in both places.
    for (uint16_t& t : lista)
        if (t == de)
            t = a;
}

// The caller receives a new record and has to release it. Asking for the last week gives the final
// table once every match is played; before that, ClasificacionEnSemana lowers the index to the
// last completed week.
CCambioDivision* CPremierBase::NuevoCambio()
{
    auto* r = NuevoObjeto<CCambioDivision>();
    r->m_aOrden.SetSize(m_nNumEquipos);
    if (r->m_aOrden.GetNum() > 0)
        ClasificacionEnSemana(r->m_aOrden.GetDatos(), GetNumSemanas() - 1);
    return r;
}

bool CPremierBase::InstalarTemporada(const CLista<uint16_t>& nuevos)
{
    // PonerEquipos rebuilds m_aOrdenNombre, so the old order is copied first; the indices below
    // refer to this copy.
    CLista<uint16_t> viejos;
    viejos.Copiar(m_aOrdenNombre);
    // The old fixtures by name-order index, read before the season is prepared afresh.
    CLista<int> locales(m_nNumPartidos), visitantes(m_nNumPartidos);
    for (int i = 0; i < m_nNumPartidos; ++i) {
        locales[i] = viejos.Buscar(m_aPartidos[i].m_nLocal);
        visitantes[i] = viejos.Buscar(m_aPartidos[i].m_nVisitante);
        // Leaving here is harmless to the season, since nothing of the division has been changed
        // yet.
        if (locales[i] < 0 || visitantes[i] < 0)
            return false;
    }
    // The indices noted above are valid only for a list of the same length. The size is compared
    // first, so on a mismatch PonerEquipos does not run and the old season stays.
    if (nuevos.GetNum() != viejos.GetNum() || !PonerEquipos(static_cast<uint16_t>(nuevos.GetNum()), nuevos.GetDatos()))
        return false;
    // PonerEquipos sets the match count afresh; the noted indices must cover exactly that many
    // matches before they are used.
    if (locales.GetNum() != m_nNumPartidos)
        return false;
    for (int i = 0; i < m_nNumPartidos; ++i) {
        CPartido& p = m_aPartidos[i];
        // The match is cleared before its clubs are set, because the copy overwrites them too.
        p.Copiar(CPartido());
        // The index comes from the old name order but is applied to the new entrants in the order
        // given. A match between the old clubs at name positions 0 and 3 becomes nuevos[0] against
        // nuevos[3], which keeps the fixture pattern whoever the clubs are.
        p.m_nLocal = m_aEquipos[locales[i]];
        p.m_nVisitante = m_aEquipos[visitantes[i]];
        // The ground follows the new home club, so m_nLocal has to be set first.
        p.m_nEstadio = Entorno::EstadioDeEquipo(p.m_nLocal);
    }
    // The fixed dates moved to the new season, and its weeks.
    FechasDeTemporada();
    return true;
}
