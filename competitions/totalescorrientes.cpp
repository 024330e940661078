// The running totals of a league table, brought up to date from the records that changed.
#include "competitions/totalescorrientes.h"

#include <algorithm>
#include <new>

#include "core/partido.h"

namespace {
constexpr uint64_t kCorrienteHay = uint64_t{1} << 63;
constexpr uint64_t kCorrienteJugado = uint64_t{1} << 56;

int CorrientePuntosDe(const int16_t (&puntos)[3], int propios, int ajenos)
{
    return propios > ajenos ? puntos[0] : (propios == ajenos ? puntos[1] : puntos[2]);
}

void CorrienteSumar(CClasificacion::CTotalesEquipo& t, int propios, int ajenos, int puntos, int signo)
{
    t.jugados += signo;
    t.ganados += propios > ajenos ? signo : 0;
    t.empatados += propios == ajenos ? signo : 0;
    t.perdidos += propios < ajenos ? signo : 0;
    t.puntos += signo * puntos;
    t.favor += static_cast<uint32_t>(signo * propios);
    t.contra += static_cast<uint32_t>(signo * ajenos);
}
}  // namespace

uint64_t CTotalesCorrientes::Clave(const CPartido* p)
{
    if (!p)
        return 0;
    uint64_t clave = kCorrienteHay | static_cast<uint64_t>(p->m_nLocal) << 16 | p->m_nVisitante;
    if (p->m_bJugado)
        clave |= kCorrienteJugado | static_cast<uint64_t>(p->m_nGolesLocal) << 48 |
                 static_cast<uint64_t>(p->m_nGolesVisitante) << 40;
    return clave;
}

void CTotalesCorrientes::Olvidar()
{
    m_anEquipos.clear();
    m_aTotales.clear();
    m_aPares.clear();
    m_anClaves.clear();
    m_anPosicionPorId.clear();
    m_anIdsOrdenados.clear();
    m_nCambios = 0;
    m_bVigentes = false;
}

int CTotalesCorrientes::PosicionEnOrdenados(uint32_t equipo) const
{
    if (equipo > 0xFFFFu)
        return -1;
    const auto it = std::lower_bound(m_anIdsOrdenados.begin(), m_anIdsOrdenados.end(), equipo << 16);
    return it != m_anIdsOrdenados.end() && (*it >> 16) == equipo ? static_cast<int>(*it & 0xFFFFu) : -1;
}

bool CTotalesCorrientes::Empezar(const uint16_t* equipos, int nEquipos, const int16_t (&puntos)[3])
{
    Olvidar();
    const std::size_t n = static_cast<std::size_t>(nEquipos);
    m_anEquipos.assign(equipos, equipos + n);
    std::copy(puntos, puntos + 3, m_anPuntos);
    for (std::size_t i = 0; i < n; ++i)
        m_anIdsOrdenados.push_back(static_cast<uint32_t>(equipos[i]) << 16 | static_cast<uint32_t>(i));
    std::sort(m_anIdsOrdenados.begin(), m_anIdsOrdenados.end());
    for (std::size_t i = 1; i < n; ++i)
        if ((m_anIdsOrdenados[i] >> 16) == (m_anIdsOrdenados[i - 1] >> 16))
            return false;  // a team listed twice: the table finds it at its first place only
    const uint32_t minimo = m_anIdsOrdenados.front() >> 16;
    const uint32_t cubiertos = (m_anIdsOrdenados.back() >> 16) - minimo + 1;
    if (cubiertos <= 8u * n + 64u) {
        m_anPosicionPorId.assign(cubiertos, -1);
        for (std::size_t i = 0; i < n; ++i)
            m_anPosicionPorId[equipos[i] - minimo] = static_cast<int32_t>(i);
        m_nIdMinimo = minimo;
        m_anIdsOrdenados.clear();
    }
    m_aTotales.assign(n, CClasificacion::CTotalesEquipo{});
    m_aPares.assign(n * n, CPar{});
    return true;
}

void CTotalesCorrientes::Aplicar(uint64_t clave, int signo)
{
    if (!(clave & kCorrienteHay))
        return;
    const uint32_t local = static_cast<uint32_t>(clave >> 16) & 0xFFFFu;
    const uint32_t visitante = static_cast<uint32_t>(clave) & 0xFFFFu;
    const bool jugado = (clave & kCorrienteJugado) != 0;
    const int gl = static_cast<int>(clave >> 48) & 0xFF;
    const int gv = static_cast<int>(clave >> 40) & 0xFF;
    const int l = Posicion(local), v = Posicion(visitante);
    const int puntosLocal = CorrientePuntosDe(m_anPuntos, gl, gv);
    const int puntosVisitante = CorrientePuntosDe(m_anPuntos, gv, gl);
    if (l >= 0 && v >= 0) {
        CPar& par = m_aPares[static_cast<std::size_t>(l) * m_anEquipos.size() + static_cast<std::size_t>(v)];
        par.partidos += signo;
        if (jugado) {
            par.golesLocal += signo * gl;
            par.golesVisitante += signo * gv;
            par.puntosLocal += signo * puntosLocal;
            par.puntosVisitante += signo * puntosVisitante;
        }
    }
    if (!jugado)
        return;
    if (l >= 0)
        CorrienteSumar(m_aTotales[static_cast<std::size_t>(l)], gl, gv, puntosLocal, signo);
    // A match of a team against itself counts once, as its home side.
    if (v >= 0 && visitante != local)
        CorrienteSumar(m_aTotales[static_cast<std::size_t>(v)], gv, gl, puntosVisitante, signo);
}

bool CTotalesCorrientes::Actualizar(const uint16_t* equipos, int nEquipos, CPartido* const* partidos, int nPartidos,
                                    const int16_t (&puntos)[3])
{
    if (!equipos || nEquipos <= 0 || nPartidos < 0 || (nPartidos > 0 && !partidos)) {
        Olvidar();
        return false;
    }
    try {
        const bool mismos = m_bVigentes && m_anEquipos.size() == static_cast<std::size_t>(nEquipos) &&
                            std::equal(m_anEquipos.begin(), m_anEquipos.end(), equipos) &&
                            std::equal(puntos, puntos + 3, m_anPuntos);
        if (!mismos && !Empezar(equipos, nEquipos, puntos)) {
            Olvidar();
            return false;
        }
        if (m_anClaves.size() < static_cast<std::size_t>(nPartidos))
            m_anClaves.resize(static_cast<std::size_t>(nPartidos), 0);
    } catch (const std::bad_alloc&) {
        Olvidar();
        return false;
    }
    m_nCambios = 0;
    for (std::size_t k = 0; k < m_anClaves.size(); ++k) {
        const uint64_t clave = k < static_cast<std::size_t>(nPartidos) ? Clave(partidos[k]) : 0;
        if (clave == m_anClaves[k])
            continue;
        Aplicar(m_anClaves[k], -1);
        Aplicar(clave, 1);
        m_anClaves[k] = clave;
        ++m_nCambios;
    }
    m_bVigentes = true;
    return true;
}
