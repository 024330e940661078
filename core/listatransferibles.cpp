// CListaTransferibles: the transfer and loan lists and their saved form.
#include "core/listatransferibles.h"

#include <utility>

#include "core/busquedaordenada.h"
#include "core/contexto.h"
#include "platform/lienzo/flujo.h"

// Finds pairs by halving and shifts the tail by one place to add or remove, so the used pairs stay
// packed in front. A change made here takes a fresh stamp, and the team counts remember the stamp,
// array and length they were made with. ContarDeEquipo compares these and picks a full recount, a
// pass that moves just the players whose team changed, or the counts as they stand. Adding and
// removing also adjust counts that were current, so they need no recount.
uint64_t CListaTransferibles::NuevoSello()
{
    // Raised before it is handed out, so the first stamp is 1 and differs from the 0 of counts not
    // yet made.
    static thread_local uint64_t ultimo = 0;
    return ++ultimo;
}

void CListaTransferibles::Cambiado()
{
    m_nSello = NuevoSello();
}

int CListaTransferibles::Buscar(uint32_t id) const
{
    return BuscarOrdenado(static_cast<int>(m_nNum), id, [this](int i) { return m_aPares[i].m_nId; });
}

void CListaTransferibles::Anadir(CJugador* jugador)
{
    // A null player or an id already listed leaves even the stamp alone, so what was built from
    // the list stays valid.
    if (!jugador || Buscar(jugador->m_nId) >= 0)
        return;
    // With ids 10, 20, 30 in use, looking for 25 gives -3, and -(-3) - 1 = 2 is the place between
    // 20 and 30.
    const int sitio = -Buscar(jugador->m_nId) - 1;
    // Asked before the array can move and the stamp changes; after Cambiado the answer would be
    // false.
    const bool contados = ParesContados();
    if (static_cast<int>(m_nNum) >= m_aPares.GetNum()) {
        const int antes = m_aPares.GetNum();
        m_aPares.SetSize(static_cast<int>(m_nNum) + kPasoCapacidad);
        for (int i = antes; i < m_aPares.GetNum(); ++i) {
            m_aPares[i].m_nId = CParJugador::kVacio;
            m_aPares[i].m_pJugador = nullptr;
        }
    }
    // Runs from the end down, so that each pair is copied before it is overwritten.
    for (int i = static_cast<int>(m_nNum); i > sitio; --i)
        m_aPares[i] = m_aPares[i - 1];
    m_aPares[sitio].m_nId = jugador->m_nId;
    m_aPares[sitio].m_pJugador = jugador;
    ++m_nNum;
    Cambiado();
    if (contados)
        AjustarCuentasAnadido(sitio, jugador);
}

void CListaTransferibles::Quitar(CJugador* jugador)
{
    if (!jugador)
        return;
    const int i = Buscar(jugador->m_nId);
    if (i < 0)
        return;
    const bool contados = ParesContados();
    // Closes the gap; the last used place is then a leftover and is emptied below.
    for (int k = i; k + 1 < static_cast<int>(m_nNum); ++k)
        m_aPares[k] = m_aPares[k + 1];
    --m_nNum;
    m_aPares[static_cast<int>(m_nNum)].m_nId = CParJugador::kVacio;
    m_aPares[static_cast<int>(m_nNum)].m_pJugador = nullptr;
    Cambiado();
    if (contados)
        AjustarCuentasQuitado(i);
}

bool CListaTransferibles::Contiene(uint32_t id) const
{
    return Buscar(id) >= 0;
}

CJugador* CListaTransferibles::GetJugador(int i) const
{
    return i >= 0 && i < static_cast<int>(m_nNum) ? m_aPares[i].m_pJugador : nullptr;
}

// `n` goes down once per match, so 0 gives the first one; a negative `n` gives null.
CJugador* CListaTransferibles::GetJugadorDeEquipo(int n, uint32_t equipo) const
{
    for (uint32_t i = 0; i < m_nNum; ++i) {
        CJugador* jugador = m_aPares[static_cast<int>(i)].m_pJugador;
        if (jugador && jugador->m_Contrato.m_nEquipo == equipo && n-- == 0)
            return jugador;
    }
    return nullptr;
}

// The reference is for use at once: a later call may grow the vector and leave it dangling.
int& CListaTransferibles::CuentaDe(CCuentas& c, uint16_t equipo)
{
    if (equipo >= c.porEquipo.size())
        c.porEquipo.resize(static_cast<size_t>(equipo) + 1, 0);
    int& n = c.porEquipo[equipo];
    if (n == 0) {
        // A team whose count went back to 0 and up again is noted twice: before the notes
        // outnumber the teams, only the teams with a count are kept noted.
        if (c.contados.size() >= c.porEquipo.size()) {
            c.contados.clear();
            for (size_t e = 0; e < c.porEquipo.size(); ++e)
                if (c.porEquipo[e] != 0)
                    c.contados.push_back(static_cast<uint16_t>(e));
        }
        c.contados.push_back(equipo);
    }
    return n;
}

void CListaTransferibles::ContarEquipos() const
{
    CCuentas& c = m_Cuentas;
    // Must run before the notes are dropped: a team not cleared would be counted on top of its old
    // count.
    for (uint16_t equipo : c.contados)
        c.porEquipo[equipo] = 0;
    c.contados.clear();
    c.equipos.resize(m_nNum);
    for (uint32_t i = 0; i < m_nNum; ++i) {
        int32_t contado = kSinJugador;
        if (const CJugador* jugador = m_aPares[static_cast<int>(i)].m_pJugador) {
            const uint16_t equipo = jugador->m_Contrato.m_nEquipo;
            ++CuentaDe(c, equipo);
            contado = equipo;
        }
        c.equipos[i] = contado;
    }
    c.valida = true;
    c.sello = m_nSello;
    c.pares = m_aPares.begin();
    c.num = m_nNum;
    c.cambios = CEquipoContrato::Cambios();
}

void CListaTransferibles::ContarCambiosDeEquipo() const
{
    CCuentas& c = m_Cuentas;
    for (uint32_t i = 0; i < m_nNum; ++i) {
        const int32_t contado = c.equipos[i];
        if (contado == kSinJugador)
            continue;
        const uint16_t equipo = m_aPares[static_cast<int>(i)].m_pJugador->m_Contrato.m_nEquipo;
        if (equipo == contado)
            continue;
        // A player counted in team 7 and now in team 9 takes one from 7 and adds one to 9.
        --c.porEquipo[static_cast<size_t>(contado)];
        ++CuentaDe(c, equipo);
        c.equipos[i] = equipo;
    }
    c.cambios = CEquipoContrato::Cambios();
}

// m_aPares and m_nNum are public and can change without a new stamp, so the array's address and
// length are compared too.
bool CListaTransferibles::ParesContados() const
{
    const CCuentas& c = m_Cuentas;
    return c.valida && c.sello == m_nSello && c.pares == m_aPares.begin() && c.num == m_nNum;
}

// c.cambios is left as it was, so an earlier team change of another listed player is still picked
// up by the next ContarDeEquipo.
void CListaTransferibles::AjustarCuentasAnadido(int sitio, const CJugador* jugador)
{
    CCuentas& c = m_Cuentas;
    const uint16_t equipo = jugador->m_Contrato.m_nEquipo;
    ++CuentaDe(c, equipo);
    c.equipos.insert(c.equipos.begin() + sitio, equipo);
    c.sello = m_nSello;
    c.pares = m_aPares.begin();
    c.num = m_nNum;
}

void CListaTransferibles::AjustarCuentasQuitado(int sitio)
{
    CCuentas& c = m_Cuentas;
    // The team he was counted in, which may no longer be his contract's team.
    const int32_t contado = c.equipos[static_cast<size_t>(sitio)];
    if (contado != kSinJugador)
        --c.porEquipo[static_cast<size_t>(contado)];
    c.equipos.erase(c.equipos.begin() + sitio);
    c.sello = m_nSello;
    c.pares = m_aPares.begin();
    c.num = m_nNum;
}

int CListaTransferibles::ContarDeEquipo(uint32_t equipo) const
{
    const CCuentas& c = m_Cuentas;
    // Tested first because ContarCambiosDeEquipo walks c.equipos pair by pair and needs it to
    // match the list.
    if (!ParesContados())
        ContarEquipos();
    else if (c.cambios != CEquipoContrato::Cambios())
        ContarCambiosDeEquipo();
    return equipo < c.porEquipo.size() ? c.porEquipo[equipo] : 0;
}

bool CListaTransferibles::Escribir(CNXOutputStream& f) const
{
    f.Write(static_cast<uint16_t>(m_nNum));
    for (uint32_t i = 0; i < m_nNum; ++i)
        f.Write(static_cast<uint16_t>(m_aPares[static_cast<int>(i)].m_nId));
    return !f.HasError();
}

bool CListaTransferibles::Leer(CNXInputStream& f)
{
    uint16_t n = 0;
    if (f.Read(n) != 2)
        return false;
    CLista<CParJugador> pares;
    pares.SetSize(n);
    for (CParJugador& par : pares) {
        uint16_t id = 0;
        f.Read(id);
        if (id == 0xFFFF) {
            par.m_nId = CParJugador::kVacio;
            par.m_pJugador = nullptr;
        } else {
            par.m_nId = id;
            par.m_pJugador = CContextoJuego::m_pListaJugadores ? CContextoJuego::m_pListaJugadores->GetJugador(id) : nullptr;
        }
    }
    // The reads in the loop go unchecked; the error state is tested once here, before any member
    // is touched.
    if (f.HasError())
        return false;
    m_aPares = std::move(pares);
    m_nNum = n;
    Cambiado();
    return true;
}
