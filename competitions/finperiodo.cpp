// CControlPartido: the pre-match panel, the steps at the end of each period
// (settle into the record, the screens of a followed match, refresh) and the
// end of the match with its best players. The screens themselves are the
// application's: it installs the panel and the screen loop (enlacepartido.h).
#include "competitions/controlpartido.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/partido.h"

namespace {

// Closes each period of a match in a fixed order: settle the result, show screens if wanted, then
// refresh. The period methods differ only in the type number they pass and in their condition for
// screens. The end of the match follows the same order but first marks its best player. Panel and
// screens are reached through optional hooks, which are skipped when not installed.
constexpr int kTipoMediaParte = 1;
constexpr int kTipoFinal = 6;

}  // namespace

void CControlPartido::PanelPrevio()
{
    const CPartido* p = Partido();
    if (!p || !p->m_bVer)
        return;
    const CEquipo* local = Club(0);
    const CEquipo* visitante = Club(1);
    // A missing club counts as not human, so the panel can still appear.
    if ((local && local->EsHumano()) || (visitante && visitante->EsHumano()))
        return;
    // A reference to the shared main options: the mode chosen here outlasts this match.
    COpcionesPartido& principal = OpcionesPartidoPrincipal();
    if (principal.m_nModo == COpcionesPartido::kModo3D)
        principal.m_nModo = CapacidadesPartido().Hay3D() ? COpcionesPartido::kModoVer3D
                                                         : COpcionesPartido::kModoSinSimulador;
    if (EnlacePartido().m_pPanelPrevio)
        EnlacePartido().m_pPanelPrevio(*this);
}

int CControlPartido::EjecutarPantallas(int tipo)
{
    const bool online = CContextoJuego::m_bPartidaOnline != 0;
    // Must come before the test below: forcing kModoSinSimulador is what lets an online half-time,
    // type 1, reach the screens.
    if (online) {
        s_bSimulacionRapida = 1;
        m_Opciones.m_nModo = COpcionesPartido::kModoSinSimulador;
        CargarDesdePartido();
    }
    int resultado = 0;
    // Types 2 to 5 never open the screen loop, so the result stays 0.
    const bool hay = (tipo == kTipoMediaParte && m_Opciones.m_nModo == COpcionesPartido::kModoSinSimulador) ||
                     tipo == kTipoFinal;
    if (hay && EnlacePartido().m_pEjecutarPantallas)
        resultado = EnlacePartido().m_pEjecutarPantallas(*this, tipo);
    if (online)
        s_bSimulacionRapida = 0;
    return resultado;
}

void CControlPartido::PasoFinPeriodo(int tipo, bool pantallas)
{
    Liquidar();
    if (pantallas)
        EjecutarPantallas(tipo);
    Actualizar(false);
}

void CControlPartido::FinPrimeraParte()
{
    PasoFinPeriodo(1, MostrarPantallas());
}

void CControlPartido::FinSegundaParte()
{
    const bool modo3D = m_Opciones.m_nModo == COpcionesPartido::kModo3D || m_Opciones.m_nModo == COpcionesPartido::kModoVer3D;
    PasoFinPeriodo(2, modo3D && MostrarPantallas());
}

void CControlPartido::FinProrroga1()
{
    const bool modo3D = m_Opciones.m_nModo == COpcionesPartido::kModo3D || m_Opciones.m_nModo == COpcionesPartido::kModoVer3D;
    PasoFinPeriodo(3, modo3D && MostrarPantallas());
}

void CControlPartido::FinProrroga2()
{
    const bool modo3D = m_Opciones.m_nModo == COpcionesPartido::kModo3D || m_Opciones.m_nModo == COpcionesPartido::kModoVer3D;
    PasoFinPeriodo(4, modo3D && MostrarPantallas());
}

void CControlPartido::FinPenaltis()
{
    PasoFinPeriodo(5, HayHumano());
}

void CControlPartido::FinPartido()
{
    Liquidar();
    CPartido* p = Partido();
    if (p) {
        // Runs after Liquidar and before the screens, so the final screen finds the choice made.
        p->ElegirMejorJugador();
        // 0 means no best player. The counter is set, not increased, so marking twice still leaves
        // 1.
        if (p->m_nMejorJugador) {
            for (CListaEstadisticasJugador* lista : {&p->m_aEstadisticasLocal, &p->m_aEstadisticasVisitante})
                for (CEstadisticasPartidoJugador& e : *lista)
                    if (e.m_nIdJugador == p->m_nMejorJugador)
                        e.m_Estadisticas.m_anContador[3] = 1;
        }
        if (CContextoJuego::m_bMostrarPartidos && (HayHumano() || p->m_bVer))
            EjecutarPantallas(kTipoFinal);
    }
    // Runs even without a match record.
    Actualizar(false);
}
