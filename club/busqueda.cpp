// CBusqueda: countdown, results and stream of a player search; the criteria
// captions and the position compatibility table.
#include "club/busqueda.h"

#include "core/cesion.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "platform/lienzo/flujo.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_busqueda.h"

namespace {

// Drives a search by a single byte, the countdown: Avanzar lowers it each week and starts the
// derived run on reaching 0, and RefrescarResultados works only from then on. Results are kept as
// ids and looked up in the player table at each use, so a player who has gone yields null, not a
// stale pointer. The stream functions handle the common part and leave the rest to the derived
// criteria. The captions and the position test at the end share no state with the search.
void (*s_pPedirJugadorOnline)(uint32_t jugador) = nullptr;

CJugador* Jugador(uint32_t id)
{
    return CContextoJuego::m_pListaJugadores ? CContextoJuego::m_pListaJugadores->GetJugador(id) : nullptr;
}

}  // namespace

void CBusqueda::SetPedirJugadorOnline(void (*pedir)(uint32_t jugador))
{
    // One pointer serves all searches; null turns the fetching off.
    s_pPedirJugadorOnline = pedir;
}

bool CBusqueda::Avanzar()
{
    // Both marks must be ruled out before the decrement: 0 would wrap to 255, and 255 would become
    // 254 and start counting.
    if (m_nSemanas == kInactiva || m_nSemanas == kTerminada)
        return false;
    if (--m_nSemanas != kTerminada)
        return false;
    // The countdown is already 0 here, which the derived run may require, as
    // CBusquedaJugadores::Ejecutar does. From 2, the first tick only gives 1 and the second one
    // runs the search.
    Ejecutar();
    return true;
}

void CBusqueda::RefrescarResultados()
{
    if (m_nSemanas != kTerminada || m_aResultados.empty())
        return;
    // All requests go out before the filter below, so that it judges the fetched data.
    if (CContextoJuego::m_bPartidaOnline && s_pPedirJugadorOnline)
        for (uint16_t id : m_aResultados)
            s_pPedirJugadorOnline(id);
    std::vector<uint16_t> quedan;
    for (uint16_t id : m_aResultados) {
        const CJugador* j = Jugador(id);
        // Gone, already ours, or on his way to us: his agreed next contract
        // is with this club, or he joins it next season.
        if (!j || j->m_nEquipo == m_nEquipo || j->m_Contrato.m_nEquipo == m_nEquipo ||
            (j->m_pCesion && j->m_pCesion->m_nEquipo == m_nEquipo) || j->m_nEquipoProximo == m_nEquipo)
            continue;
        quedan.push_back(id);
    }
    // The survivors keep their order.
    m_aResultados.swap(quedan);
}

CJugador* CBusqueda::GetResultado(int i) const
{
    if (i < 0 || i >= GetNumResultados())
        return nullptr;
    return Jugador(m_aResultados[static_cast<size_t>(i)]);
}

CEquipo* CBusqueda::EquipoBuscador() const
{
    return CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(m_nEquipo) : nullptr;
}

uint8_t CBusqueda::NivelEmpleado(int tipo) const
{
    const CEquipo* equipo = EquipoBuscador();
    // A missing club or staff member ends as level 0, not as an error.
    const CEmpleado* empleado = equipo ? equipo->GetEmpleado(tipo) : nullptr;
    return empleado ? empleado->m_nNivel : 0;
}

void CBusqueda::ElegirResultados(const std::vector<uint16_t>& candidatos, size_t cuantos)
{
    // This exit also protects the loop below, which could never end if more were wanted than there
    // are candidates.
    if (candidatos.size() <= cuantos) {
        m_aResultados = candidatos;
        return;
    }
    std::vector<bool> tomado(candidatos.size(), false);
    std::vector<uint16_t> elegidos;
    elegidos.reserve(cuantos);
    // A draw on an index already taken is drawn again.
    while (elegidos.size() < cuantos) {
        // With 5 candidates and 2 wanted, the draws 3, 3, 0 keep candidates 3 and 0, in that
        // order.
        const size_t i = Azar(static_cast<uint32_t>(candidatos.size()));
        if (tomado[i])
            continue;
        tomado[i] = true;
        elegidos.push_back(candidatos[i]);
    }
    m_aResultados.swap(elegidos);
}

bool CBusqueda::Escribir(CNXOutputStream& flujo) const
{
    if (!flujo.IsOpen())
        return false;
    try {
        flujo.WriteOrThrow(m_nEquipo);
        flujo.WriteOrThrow(m_nSemanas);
        flujo.WriteOrThrow(static_cast<uint32_t>(m_aResultados.size()));
        for (uint16_t id : m_aResultados)
            flujo.WriteOrThrow(id);
        EscribirCriterios(flujo);
    } catch (int) {
        // The criteria are written inside the same try, so their short transfers end here too.
        // What was already written stays in the stream.
        return false;
    }
    return !flujo.HasError();
}

bool CBusqueda::Leer(CNXInputStream& flujo)
{
    try {
        flujo.ReadOrThrow(m_nEquipo);
        flujo.ReadOrThrow(m_nSemanas);
        m_nNivel = 0;
        uint32_t n = 0;
        flujo.ReadOrThrow(n);
        // The old list goes before the count is checked, so a refused count leaves no results.
        m_aResultados.clear();
        if (n > kMaxResultados)
            return false;
        // The list grows as ids arrive, so a short stream costs no more memory than the ids it
        // really holds.
        for (uint32_t i = 0; i < n; ++i) {
            uint16_t id = 0;
            flujo.ReadOrThrow(id);
            m_aResultados.push_back(id);
        }
        return LeerCriterios(flujo);
    } catch (int) {
        return false;
    }
}

// ---- Captions ---------------------------------------------------------------------------

const char* TextoRangoEdad(int i)
{
    static const char* const kRangos[] = {"17-22", "23-26", "27-30", "31-33", "+33"};
    return i >= 0 && i < 5 ? kRangos[i] : "";
}

const char* TextoRangoPrecio(int i)
{
    using namespace tx_busqueda;
    switch (i) {
    case 0: return TX_RANGOPRECIO1;
    case 1: return TX_RANGOPRECIO2;
    case 2: return TX_RANGOPRECIO3;
    case 3: return TX_RANGOPRECIO4;
    case 4: return TX_RANGOPRECIO5;
    case 5: return TX_RANGOPRECIO6;
    case 6: return TX_RANGOPRECIO7;
    case 7: return TX_RANGOPRECIO8;
    case 8: return TX_RANGOPRECIO9;
    case 9: return TX_RANGOPRECIO10;
    default: return "";
    }
}

const char* TextoDemarcacion(int i)
{
    return i >= 0 && i < 4 ? tx_MIXED::TX_DEMARC2[i] : "";
}

const char* TextoRol(int i)
{
    // Captions count from 0 and the codes of PosicionCompatible from 1: code 7 has the caption of
    // index 6.
    return i >= 0 && i < 18 ? tx_MIXED::TX_ROLES2[i] : "";
}

// ---- Position compatibility ---------------------------------------------------------------

bool PosicionCompatible(int a, int b)
{
    // The six alternatives of each code 1..18; 19 is no alternative.
    static const uint8_t kAlternativas[18][6] = {
        {19, 19, 19, 19, 19, 19}, {3, 6, 7, 5, 4, 8},      {2, 5, 11, 6, 4, 18},    {5, 6, 15, 2, 3, 10},
        {6, 4, 15, 2, 3, 8},      {5, 4, 15, 3, 2, 18},    {8, 16, 18, 2, 17, 13},  {7, 16, 10, 18, 2, 11},
        {12, 18, 13, 14, 16, 17}, {15, 8, 18, 13, 16, 17}, {14, 17, 7, 18, 3, 13},  {16, 14, 9, 8, 17, 2},
        {16, 17, 12, 7, 11, 10},  {17, 12, 13, 18, 16, 7}, {10, 8, 4, 6, 5, 18},    {12, 7, 13, 17, 14, 8},
        {14, 13, 11, 16, 12, 18}, {11, 17, 10, 8, 16, 13},
    };
    // Equality comes first, so that codes without a row still match themselves.
    if (a == b)
        return true;
    // Keeps a - 1 inside the table; b needs no check, since it is only compared.
    if (a < 1 || a > 18)
        return false;
    // The relation is not symmetric, so the order of the arguments matters: 3 lists 18, but 18
    // does not list 3.
    for (uint8_t c : kAlternativas[a - 1])
        if (c != 19 && c == b)  // 19 fills a list, it is no position
            return true;
    return false;
}
