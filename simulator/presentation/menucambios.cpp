// The substitutions and tactics menu "m".
#include "simulator/presentation/menucambios.h"

#include <algorithm>
#include <cstring>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/simulador.h"
#include "texts/tx_menuspartido.h"

namespace {

// Indexed by option number, so the order must follow the enum: six entries for each team, then the
// way out at 12.
const char* const kNombresCambios[CMenuCambios::kNumOpciones] = {
    "OPCION SEPARADOR EQUIPO 1", "OPCION PEDIR CAMBIO EQUIPO 1", "OPCION TACTICA 1 EQUIPO1",
    "OPCION TACTICA 2 EQUIPO1",  "OPCION TACTICA 3 EQUIPO1",     "OPCION TACTICA 4 EQUIPO1",
    "OPCION SEPARADOR EQUIPO 2", "OPCION PEDIR CAMBIO EQUIPO 2", "OPCION TACTICA 1 EQUIPO2",
    "OPCION TACTICA 2 EQUIPO2",  "OPCION TACTICA 3 EQUIPO2",     "OPCION TACTICA 4 EQUIPO2",
    "OPCION SALIR"};
// Takes an option number, not a row: callers convert with OpcionDeFila first, and the -1 of a row
// past the end counts as no name.
bool EsSeparadorCambios(int i)
{
    return i == CMenuCambios::kSeparador1 || i == CMenuCambios::kSeparador2;
}

}  // namespace

const char* LetraCambioMenu()
{
    return tx_menuspartido::TX_LETRA_CAMBIO;
}

CMenuCambios::CMenuCambios(CSimulador* sim, const char* titulo) : CSubmenuPartido(sim, titulo)
{
    const char* textos[kNumOpciones];
    for (int lado = 0; lado < 2; ++lado) {
        // Each team takes six options: for the second one base is 6, which puts its request at 7
        // and its tactics at 8..11.
        const int base = lado * 6;
        textos[base] = tx_menuspartido::TX_EQUIPO_CAMBIOS[lado];
        textos[base + 1] = tx_menuspartido::TX_PEDIR_CAMBIO;
        for (int t = 0; t < 4; ++t)
            textos[base + 2 + t] = tx_menuspartido::TX_TACTICA_CAMBIOS[t];
    }
    textos[kVolver] = tx_menuspartido::TX_VOLVER;
    AniadirOpciones(m_aOpciones, kNumOpciones, kNombresCambios, textos);
    // Until Abrir leaves some options out, row and option are the same number.
    for (int i = 0; i < kNumOpciones; ++i)
        m_anFilas[i] = i;
    m_nFilas = kNumOpciones;
    m_bElegido = 0;
}

// Compares the slot with the earlier ones, so the first of several equal slots keeps its row and
// slot 0 is never a repeat. Abrir asks only about 0..3.
bool CMenuCambios::TacticaRepetida(const CEquipoControl& e, int tactica)
{
    const auto iguales = [](const CPuntoFijo& a, const CPuntoFijo& b) { return a.x == b.x && a.y == b.y; };
    for (int antes = 0; antes < tactica; ++antes) {
        if (std::strcmp(e.m_aszTacticas[antes], e.m_aszTacticas[tactica]) != 0)
            continue;
        bool misma = true;
        for (const CJugadorControl& j : e.m_aJugadores) {
            if (!iguales(j.m_aInicio[antes], j.m_aInicio[tactica])) {
                misma = false;
                break;
            }
            for (int k = 0; k < 2 && misma; ++k) {
                // A tactic has two position tables side by side: slot 3 uses entries 6 and 7.
                const CPuntoFijo* a = j.m_apPosiciones[2 * antes + k];
                const CPuntoFijo* b = j.m_apPosiciones[2 * tactica + k];
                if (!a || !b) {
                    // A missing table equals only another missing one; going on to the points
                    // would read through null.
                    misma = a == b;
                    continue;
                }
                for (int q = 0; q < CJugadorControl::kPuntosTabla && misma; ++q)
                    misma = iguales(a[q], b[q]);
            }
            if (!misma)
                break;
        }
        if (misma)
            return true;
    }
    return false;
}

int CMenuCambios::OpcionDeFila(int fila) const
{
    return fila >= 0 && fila < m_nFilas ? m_anFilas[fila] : -1;
}

int CMenuCambios::FilaDeOpcion(int opcion) const
{
    for (int f = 0; f < m_nFilas; ++f)
        if (m_anFilas[f] == opcion)
            return f;
    return -1;
}

int CMenuCambios::Abrir()
{
    const CControlPartido* c = m_pSim ? m_pSim->m_pControl : nullptr;
    // The rows: every option but a tactic that repeats an earlier one of its side.
    const int opcionActual = OpcionDeFila(m_nActual);
    // The qualified name reaches the base class's list, which this class's own array hides. The
    // option objects stay as they are; only the list of rows is rebuilt.
    CGFX3DMenu::m_aOpciones.clear();
    m_nFilas = 0;
    for (int i = 0; i < kNumOpciones; ++i) {
        const int lado = i < kSeparador2 ? 0 : 1;
        // Negative for a name or a request: option 7 gives -1 and option 9 gives 1, so only real
        // tactics reach TacticaRepetida.
        const int tactica = i - (lado == 0 ? kTactica1 : kTactica2);
        if (c && i != kVolver && tactica >= 0 && tactica < 4 && TacticaRepetida(c->m_aEquipos[lado], tactica))
            continue;
        m_anFilas[m_nFilas++] = i;
        AniadeOpcion(&m_aOpciones[i]);
    }
    // The cursor is kept by option, since its row number may have changed; an option that has lost
    // its row sends it to row 0.
    m_nActual = std::max(0, FilaDeOpcion(opcionActual));
    PonFilasVisibles(FilasVisibles());
    for (int lado = 0; lado < 2; ++lado) {
        const int base = lado * 6;
        if (c) {
            const CEquipoControl& e = c->m_aEquipos[lado];
            m_aOpciones[base].PonTexto(e.m_pszNombre ? e.m_pszNombre : "");
            for (int t = 0; t < 4; ++t)
                m_aOpciones[base + 2 + t].PonTexto(e.m_aszTacticas[t]);
        }
        const bool humano = c && c->m_aEquipos[lado].m_bHumano;
        for (int i = base; i < base + 6; ++i) {
            // Texts are set by option but enabling goes by row, and a tactic left out has no row
            // to enable.
            const int fila = FilaDeOpcion(i);
            if (fila < 0)
                continue;
            if (humano)
                ActivaOpcion(fila);
            else
                DesactivaOpcion(fila);
        }
    }
    PonActivado(true);
    PonVisible(true);
    m_bElegido = 0;
    if (CGFX3DMenuOption* o = Opcion(m_nActual); o && o->Seleccionable())
        o->PonEstado(OPC3D_SELECCIONADA);
    // Row 0 is a team's name and a whole block may be disabled, so the cursor may have to move
    // before the menu is shown.
    if (EsSeparadorCambios(OpcionDeFila(m_nActual)) || !Opcion(m_nActual) || !Opcion(m_nActual)->Seleccionable())
        EvTeclaArriba();
    Mostrar();
    return 1;
}

void CMenuCambios::EvTeclaArriba()
{
    CGFX3DMenuAlfa::EvTeclaArriba();
    // One further step passes over a name. The two names never stand on neighbouring rows, because
    // the substitution requests always keep theirs.
    if (EsSeparadorCambios(OpcionDeFila(m_nActual)))
        CGFX3DMenuAlfa::EvTeclaArriba();
}

void CMenuCambios::EvTeclaAbajo()
{
    CGFX3DMenuAlfa::EvTeclaAbajo();
    if (EsSeparadorCambios(OpcionDeFila(m_nActual)))
        CGFX3DMenuAlfa::EvTeclaAbajo();
}

void CMenuCambios::ElegirTactica(int lado, int tactica)
{
    if (m_pSim) {
        CEquipoSim& e = m_pSim->m_aEquipos[lado];
        e.SeleccionarTactica(tactica);
        // The name is read through m_nTactica after the selection, so it is that of the tactic the
        // team then holds.
        if (e.m_pBloque)
            MostrarNombreTactica(*m_pSim, lado, e.m_pBloque->m_aszTacticas[e.m_nTactica]);
    }
    Cerrar();
    SoltarLista();
}

void CMenuCambios::PedirCambioLado(int lado)
{
    if (!m_pSim)
        return;
    // Without a control block the mode counts as kModoVer3D and so passes the check below.
    const int modo = m_pSim->m_pControl ? m_pSim->m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    if (m_pSim->m_nPeriodo == 4 || m_pSim->m_bRepeticion ||
        (modo != COpcionesPartido::kModo3D && modo != COpcionesPartido::kModoVer3D))
        return;
    m_pSim->PedirCambio(lado);
    if (!m_pSim->m_bCambioPedido)
        return;  // withdrawn: the menu stays open
    Cerrar();
    // The indicator is created when the list has none under this name and is found there by later
    // requests.
    auto* f = dynamic_cast<CMenuIndicador*>(ListaMenus.ObtenerMenu("f"));
    if (!f) {
        f = new CMenuIndicador("f");
        ListaMenus.AniadeMenu(f);
    }
    PonerTextoMenu3D(f, LetraCambioMenu());
    f->PonActivado(false);
    f->PonVisible(true);
    // Closed for good: the next Escape opens the pause menu.
    SoltarLista();
}

int CMenuCambios::AvisaClick()
{
    m_bElegido = 1;
    // The selection is a row, which differs from the option number once a repeated tactic has been
    // left out.
    const int i = OpcionDeFila(OpcionSeleccionada());
    if (i == kCambio1 || i == kCambio2)
        PedirCambioLado(i == kCambio1 ? 0 : 1);
    else if (i >= kTactica1 && i < kTactica1 + 4)
        ElegirTactica(0, i - kTactica1);
    else if (i >= kTactica2 && i < kTactica2 + 4)
        ElegirTactica(1, i - kTactica2);
    else if (i == kVolver)
        Volver();
    return 1;
}
