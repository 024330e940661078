// The running totals of a league table, brought up to date from the records that changed.
#include "competitions/totalescorrientes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

#include "competitions/entorno.h"
#include "core/partido.h"

namespace {
// Keeps league totals by difference: each record is packed into a 64-bit key, and when that
// differs from the key counted before, Poner applies the old one with sign -1 and the new one with
// +1. An update runs Preparar, then Poner for each record place, then Terminar; the calendar
// variant first spreads its list over the calendar's places and then takes the same path. The key
// carries the sides, goals and ground flags, so taking a result off never needs the earlier state
// of the match. A refused update ends in Olvidar, leaving no totals behind.
constexpr uint64_t kCorrienteLocalEnCasa = uint64_t{1} << 57;
// These bits lie between kJugado (56) and kHay (63), clear of the goals at 40 to 55, so a change
// of ground alone changes the key and gets the match counted again.
constexpr uint64_t kCorrienteVisitanteEnCasa = uint64_t{1} << 58;

// Aplicar calls it once per side with the goals swapped: with points 3, 1, 0, a 2-1 gives 3 to the
// home side and 0 to the visitor.
int CorrientePuntosDe(const int16_t (&puntos)[3], int propios, int ajenos)
{
    return propios > ajenos ? puntos[0] : (propios == ajenos ? puntos[1] : puntos[2]);
}

// The home-and-away value of a result: at the team's own ground win 0, draw -2, loss -3;
// elsewhere win 2, draw 0, loss -1.
int CorrienteMedia(int propios, int ajenos, bool enCasa)
{
    if (enCasa)
        return propios > ajenos ? 0 : (propios == ajenos ? -2 : -3);
    return propios > ajenos ? 2 : (propios == ajenos ? 0 : -1);
}

// A call with signo -1 undoes an earlier call with 1 only when the other arguments are the same;
// Aplicar ensures this by deriving them from the stored key and from points that stay fixed until
// Empezar.
void CorrienteSumar(CClasificacion::CTotalesEquipo& t, int propios, int ajenos, int puntos, int media, int signo)
{
    t.jugados += signo;
    t.ganados += propios > ajenos ? signo : 0;
    t.empatados += propios == ajenos ? signo : 0;
    t.perdidos += propios < ajenos ? signo : 0;
    t.puntos += signo * puntos;
    t.mediaInglesa += signo * media;
    // Taking off 3 goals adds 4294967293, which modulo 2^32 lowers the sum by 3.
    t.favor += static_cast<uint32_t>(signo * propios);
    t.contra += static_cast<uint32_t>(signo * ajenos);
}
}  // namespace

uint64_t CTotalesCorrientes::Clave(const CPartido* p) const
{
    // An unplayed match gets no ground flags, so moving it to another ground leaves its key as it
    // was.
    uint64_t clave = ClaveSimple(p);
    if (m_bMediaInglesa && (clave & kJugado) && p->m_nEstadio != 0) {
        // A match at a neutral ground counts as away for both sides.
        const int l = Posicion(p->m_nLocal), v = Posicion(p->m_nVisitante);
        if (l >= 0 && m_anEstadios[static_cast<std::size_t>(l)] == p->m_nEstadio)
            clave |= kCorrienteLocalEnCasa;
        // Tested apart from the home side, since two clubs with the same ground both count as at
        // home there.
        if (v >= 0 && m_anEstadios[static_cast<std::size_t>(v)] == p->m_nEstadio)
            clave |= kCorrienteVisitanteEnCasa;
    }
    return clave;
}

// m_apEnCalendario is left alone on purpose: ActualizarEnCalendario passes its data to Actualizar,
// which can come through here by way of Empezar and still has to read that list afterwards.
void CTotalesCorrientes::Olvidar()
{
    m_anEquipos.clear();
    m_aTotales.clear();
    m_aPares.clear();
    m_anClaves.clear();
    m_anPosicionPorId.clear();
    m_anIdsOrdenados.clear();
    m_anEstadios.clear();
    m_nCambios = 0;
    m_nRegistros = m_nJugados = 0;
    m_bVigentes = false;
    m_bMediaInglesa = false;
}

void CTotalesCorrientes::LeerEstadios(std::vector<uint16_t>& estadios) const
{
    estadios.resize(m_anEquipos.size());
    for (std::size_t i = 0; i < m_anEquipos.size(); ++i)
        estadios[i] = Entorno::EstadioDeEquipo(m_anEquipos[i]);
}

int CTotalesCorrientes::PosicionEnOrdenados(uint32_t equipo) const
{
    // A larger id would lose its high bits in the shift below and could match another team.
    if (equipo > 0xFFFFu)
        return -1;
    // The id with position 0 is the lowest entry that id can have, so the search lands on it if
    // present: id 5 at position 3 is stored as 0x00050003 and sought from 0x00050000.
    const auto it = std::lower_bound(m_anIdsOrdenados.begin(), m_anIdsOrdenados.end(), equipo << 16);
    return it != m_anIdsOrdenados.end() && (*it >> 16) == equipo ? static_cast<int>(*it & 0xFFFFu) : -1;
}

bool CTotalesCorrientes::Empezar(const uint16_t* equipos, int nEquipos, const int16_t (&puntos)[3],
                                 bool conMediaInglesa)
{
    // Emptying the keys as well makes every record count as new against the fresh totals.
    Olvidar();
    const std::size_t n = static_cast<std::size_t>(nEquipos);
    m_anEquipos.assign(equipos, equipos + n);
    m_bMediaInglesa = conMediaInglesa;
    if (conMediaInglesa)
        LeerEstadios(m_anEstadios);
    std::copy(puntos, puntos + 3, m_anPuntos);
    for (std::size_t i = 0; i < n; ++i)
        m_anIdsOrdenados.push_back(static_cast<uint32_t>(equipos[i]) << 16 | static_cast<uint32_t>(i));
    std::sort(m_anIdsOrdenados.begin(), m_anIdsOrdenados.end());
    for (std::size_t i = 1; i < n; ++i)
        if ((m_anIdsOrdenados[i] >> 16) == (m_anIdsOrdenados[i - 1] >> 16))
            return false;  // a team listed twice: the table finds it at its first place only
    // Preparar has refused an empty team list, so there is a first and a last entry.
    const uint32_t minimo = m_anIdsOrdenados.front() >> 16;
    const uint32_t cubiertos = (m_anIdsOrdenados.back() >> 16) - minimo + 1;
    // Positions are stored as int16_t, hence the limit on n. The span per team allows more than
    // the fixed cap only above 1016 teams, where 8 * 1016 + 64 is 8192.
    if (n <= 0x7FFFu && (cubiertos <= 8u * n + 64u || cubiertos <= kMaxTablaPosiciones)) {
        m_anPosicionPorId.assign(cubiertos, -1);
        for (std::size_t i = 0; i < n; ++i)
            m_anPosicionPorId[equipos[i] - minimo] = static_cast<int16_t>(i);
        m_nIdMinimo = minimo;
        m_anIdsOrdenados.clear();
    }
    m_aTotales.assign(n, CClasificacion::CTotalesEquipo{});
    m_aPares.assign(n * n, CPar{});
    return true;
}

// Reads everything from the key and the stored points, never from the match, which may have
// changed since it was counted.
void CTotalesCorrientes::Aplicar(uint64_t clave, int signo)
{
    if (!(clave & kHay))
        return;
    const uint32_t local = static_cast<uint32_t>(clave >> 16) & 0xFFFFu;
    const uint32_t visitante = static_cast<uint32_t>(clave) & 0xFFFFu;
    const bool jugado = (clave & kJugado) != 0;
    // An unplayed key reads as 0-0 here, which would pass for a draw; the tests of jugado below
    // keep it out of the results.
    const int gl = static_cast<int>(clave >> 48) & 0xFF;
    const int gv = static_cast<int>(clave >> 40) & 0xFF;
    const int l = Posicion(local), v = Posicion(visitante);
    const int puntosLocal = CorrientePuntosDe(m_anPuntos, gl, gv);
    const int puntosVisitante = CorrientePuntosDe(m_anPuntos, gv, gl);
    const int mediaLocal = m_bMediaInglesa ? CorrienteMedia(gl, gv, (clave & kCorrienteLocalEnCasa) != 0) : 0;
    const int mediaVisitante = m_bMediaInglesa ? CorrienteMedia(gv, gl, (clave & kCorrienteVisitanteEnCasa) != 0) : 0;
    // A match against a team outside the list has no pair but still counts in the totals of the
    // side that is listed.
    if (l >= 0 && v >= 0) {
        CPar& par = m_aPares[static_cast<std::size_t>(l) * m_anEquipos.size() + static_cast<std::size_t>(v)];
        par.partidos += signo;
        if (jugado) {
            par.golesLocal += signo * gl;
            par.golesVisitante += signo * gv;
            par.puntosLocal += signo * puntosLocal;
            par.puntosVisitante += signo * puntosVisitante;
            par.mediaLocal += signo * mediaLocal;
            par.mediaVisitante += signo * mediaVisitante;
        }
    }
    if (!jugado)
        return;
    if (l >= 0)
        CorrienteSumar(m_aTotales[static_cast<std::size_t>(l)], gl, gv, puntosLocal, mediaLocal, signo);
    // A match of a team against itself counts once, as its home side.
    if (v >= 0 && visitante != local)
        CorrienteSumar(m_aTotales[static_cast<std::size_t>(v)], gv, gl, puntosVisitante, mediaVisitante, signo);
}

bool CTotalesCorrientes::Preparar(const uint16_t* equipos, int nEquipos, int nPartidos, const int16_t (&puntos)[3],
                                  bool conMediaInglesa)
{
    if (!equipos || nEquipos <= 0 || nPartidos < 0) {
        Olvidar();
        return false;
    }
    try {
        bool mismos = m_bVigentes && m_bMediaInglesa == conMediaInglesa &&
                      m_anEquipos.size() == static_cast<std::size_t>(nEquipos) &&
                      std::equal(m_anEquipos.begin(), m_anEquipos.end(), equipos) &&
                      std::equal(puntos, puntos + 3, m_anPuntos);
        // Costs one ground lookup per team on each update, so it is done only when everything else
        // matches.
        if (mismos && conMediaInglesa) {
            // A club that changed ground changes what its past matches count: start again.
            for (std::size_t i = 0; i < m_anEquipos.size() && mismos; ++i)
                mismos = Entorno::EstadioDeEquipo(m_anEquipos[i]) == m_anEstadios[i];
        }
        if (!mismos && !Empezar(equipos, nEquipos, puntos, conMediaInglesa)) {
            Olvidar();
            return false;
        }
        // Only grows, with 0 meaning nothing counted. Shrinking here would lose the keys that
        // Terminar still has to take off.
        if (m_anClaves.size() < static_cast<std::size_t>(nPartidos))
            m_anClaves.resize(static_cast<std::size_t>(nPartidos), 0);
    } catch (const std::bad_alloc&) {
        Olvidar();
        return false;
    }
    m_nCambios = 0;
    return true;
}

// The emptied places stay in the vector as 0, so a longer list later counts its records there as
// new.
void CTotalesCorrientes::Terminar(std::size_t n)
{
    // Records past the list's end are taken off (and counted as none).
    for (std::size_t k = n; k < m_anClaves.size(); ++k)
        Poner(k, 0);
    m_bVigentes = true;
}

bool CTotalesCorrientes::Actualizar(const uint16_t* equipos, int nEquipos, CPartido* const* partidos, int nPartidos,
                                    const int16_t (&puntos)[3], bool conMediaInglesa)
{
    // A null list is accepted when nPartidos is 0; the update then takes off whatever was counted
    // before.
    if ((nPartidos > 0 && !partidos) || !Preparar(equipos, nEquipos, nPartidos, puntos, conMediaInglesa)) {
        Olvidar();
        return false;
    }
    // The grounds asked about only when the home-and-away values are kept.
    const std::size_t n = static_cast<std::size_t>(nPartidos);
    if (m_bMediaInglesa)
        for (std::size_t k = 0; k < n; ++k)
            Poner(k, Clave(partidos[k]));
    else
        for (std::size_t k = 0; k < n; ++k)
            Poner(k, ClaveSimple(partidos[k]));
    Terminar(n);
    return true;
}

bool CTotalesCorrientes::ActualizarEnCalendario(const uint16_t* equipos, int nEquipos, CPartido* registros,
                                                int nRegistros, CPartido* const* tomados, int nTomados,
                                                const int16_t (&puntos)[3], bool conMediaInglesa)
{
    if (!registros || nRegistros <= 0 || nTomados < 0 || (nTomados > 0 && !tomados)) {
        Olvidar();
        return false;
    }
    try {
        // Resets every place to null, which is also how a record listed twice is noticed below.
        m_apEnCalendario.assign(static_cast<std::size_t>(nRegistros), nullptr);
    } catch (const std::bad_alloc&) {
        Olvidar();
        return false;
    }
    for (int i = 0; i < nTomados; ++i) {
        CPartido* p = tomados[i];
        if (!p)
            continue;  // a null entry counts nothing
        // Compared as addresses first, so that a record of another list is told apart without
        // pointer arithmetic outside the calendar.
        const auto dir = reinterpret_cast<std::uintptr_t>(p);
        if (dir < reinterpret_cast<std::uintptr_t>(registros) ||
            dir >= reinterpret_cast<std::uintptr_t>(registros + nRegistros)) {
            Olvidar();
            return false;
        }
        const std::ptrdiff_t k = p - registros;
        if (registros + k != p) {
            Olvidar();  // not at the start of a record
            return false;
        }
        CPartido*& sitio = m_apEnCalendario[static_cast<std::size_t>(k)];
        if (sitio) {
            Olvidar();  // listed twice: the table counts it twice
            return false;
        }
        sitio = p;
    }
    // Keys are compared by place, so fixed calendar places matter: in a compact list, dropping the
    // first record would shift all the later ones and count them again.
    return Actualizar(equipos, nEquipos, m_apEnCalendario.data(), nRegistros, puntos, conMediaInglesa);
}
