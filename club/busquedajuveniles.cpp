// CBusquedaJuveniles: the scout's match test, run and stream.
#include "club/busquedajuveniles.h"

#include <algorithm>
#include <vector>

#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "platform/lienzo/flujo.h"

namespace {

// The players of a club that it owns: its squad players who play for it and
// are not out on loan, then the players it has out on loan.
std::vector<CJugador*> JugadoresPropios(const CEquipo& equipo)
{
    // The result holds plain pointers into the squad and the player table, so the list is for
    // immediate use and owns nobody.
    std::vector<CJugador*> propios;
    for (CJugador* j : equipo.m_aPlantilla) {
        // Empty squad slots are skipped, and so are players here who belong to another club.
        if (!j || j->m_nEquipo != equipo.m_nId)
            continue;
        // A player named in m_aCedidos is left out of this pass because the second loop adds him.
        // Without the test, one who is still in the squad list would appear twice and have a
        // double chance in the draw.
        bool cedido = false;
        for (uint32_t id : equipo.m_aCedidos)
            cedido = cedido || id == j->m_nId;
        if (!cedido)
            propios.push_back(j);
    }
    CListaJugadores* tabla = CContextoJuego::m_pListaJugadores;
    for (uint32_t id : equipo.m_aCedidos)
        if (CJugador* j = tabla ? tabla->GetJugador(id) : nullptr)
            propios.push_back(j);
    return propios;
}

}  // namespace

// The cases follow the order of m_abFuerzas, which is also the order of the stream's flags. Moving
// a case would change what saved searches look for. A k outside 0..5 gives 0.
int CBusquedaJuveniles::Fuerza(const CJugador& jugador, int k)
{
    switch (k) {
    case 0: return jugador.m_nPortero;
    case 1: return jugador.m_nRegate;
    case 2: return jugador.m_nEntrada;
    case 3: return jugador.m_nPase;
    case 4: return jugador.m_nRemate;
    case 5: return jugador.m_nTiro;
    default: return 0;
    }
}

bool CBusquedaJuveniles::CumpleCriterios(const CJugador* jugador) const
{
    if (!jugador)
        return false;
    const CJugador& j = *jugador;
    // Both the current team and the contract's team are compared, so the searching club's own
    // player is refused even while he plays elsewhere. Age 18 still passes.
    if (j.m_nEquipo == m_nEquipo || j.m_Contrato.m_nEquipo == m_nEquipo || j.GetEdad() > kEdadMaxima)
        return false;
    // Team 0 skips the nationality tests. Otherwise the player must share the club's country, and
    // a league that allows no foreigners can still refuse him.
    if (m_nEquipo != 0) {
        const CEquipo* club = EquipoBuscador();
        if (!club || j.m_nNacionalidad != club->m_nPais)
            return false;
        CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
        CCompeticion* liga = lista && club->m_nCompeticion != CEquipo::kSinCompeticion
                                 ? lista->Buscar(static_cast<int32_t>(club->m_nCompeticion))
                                 : nullptr;
        if (liga && liga->GetLimiteExtranjerosPlantilla() == 0 && liga->EsPaisExtranjero(j.m_nNacionalidad))
            return false;
    }
    // A selected strength in which he is at least as good as in each other.
    for (int k = 0; k < kNumFuerzas; ++k) {
        if (!m_abFuerzas[k])
            continue;
        // The rival strengths include those not selected, and a tie passes. With only passing
        // selected, passing 14 and shooting 14 match, while passing 14 and shooting 15 do not.
        // With nothing selected, nobody matches.
        bool mejor = true;
        for (int otra = 0; otra < kNumFuerzas; ++otra)
            if (otra != k && Fuerza(j, otra) > Fuerza(j, k))
                mejor = false;
        if (mejor)
            return true;
    }
    return false;
}

void CBusquedaJuveniles::ActualizarNivel()
{
    m_nNivel = NivelEmpleado(kTipoEmpleado);
}

void CBusquedaJuveniles::Ejecutar()
{
    // The run goes ahead only once the countdown stands at kTerminada and the searching club
    // exists.
    if (m_nSemanas != kTerminada || !EquipoBuscador())
        return;
    ActualizarNivel();
    size_t cuantos = 1;
    if (m_nNivel > 4)
        cuantos = Azar(2) == 0 ? 2 : 1;

    std::vector<CJugador*> bolsa;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (const CEquipo* cantera = equipos ? equipos->GetEquipo(CEquipo::kIdSegundaBolsa) : nullptr)
        bolsa = JugadoresPropios(*cantera);
    // If the youth pool's team is absent or has no players, the whole player table is searched
    // instead.
    if (bolsa.empty() && CContextoJuego::m_pListaJugadores) {
        CLista<CJugador*> todos;
        CContextoJuego::m_pListaJugadores->GetTodos(todos);
        bolsa.assign(todos.begin(), todos.end());
    }

    std::vector<uint16_t> candidatos;
    for (CJugador* j : bolsa) {
        if (!CumpleCriterios(j))
            continue;
        // At level 3 a draw below 30 keeps the player; at level 0 none is kept.
        if (Azar(100) >= 10u * m_nNivel)
            continue;
        // A kept youngster has his weakest skills brought on.
        for (int c = 0; c < NUM_CUALIDADES; ++c) {
            // A skill of 10 becomes 22, 0 becomes 2 and 15 stays. This changes the player himself
            // before the final draw, so a kept player who is not drawn has changed too.
            const uint8_t v = j->GetCualidad(c);
            if (v < kCualidadBaja)
                j->SetCualidad(c, static_cast<uint8_t>(2 * (v + 1)));
        }
        candidatos.push_back(static_cast<uint16_t>(j->m_nId));
    }
    ElegirResultados(candidatos, cuantos);
}

void CBusquedaJuveniles::EscribirCriterios(CNXOutputStream& flujo) const
{
    for (bool fuerza : m_abFuerzas)
        flujo.WriteOrThrow(static_cast<uint8_t>(fuerza ? 1 : 0));
}

bool CBusquedaJuveniles::LeerCriterios(CNXInputStream& flujo)
{
    // Must read as many bytes, in the same order, as EscribirCriterios writes. A nonzero byte
    // counts as set, so no value needs rejecting.
    for (bool& fuerza : m_abFuerzas) {
        uint8_t byte = 0;
        flujo.ReadOrThrow(byte);
        fuerza = byte != 0;
    }
    return true;
}
