// The substitutions and tactics menu "m".
#include "simulator/presentation/menucambios.h"

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/simulador.h"
#include "texts/tx_menuspartido.h"

namespace {

const char* const kNombresCambios[CMenuCambios::kNumOpciones] = {
    "OPCION SEPARADOR EQUIPO 1", "OPCION PEDIR CAMBIO EQUIPO 1", "OPCION TACTICA 1 EQUIPO1",
    "OPCION TACTICA 2 EQUIPO1",  "OPCION TACTICA 3 EQUIPO1",     "OPCION TACTICA 4 EQUIPO1",
    "OPCION SEPARADOR EQUIPO 2", "OPCION PEDIR CAMBIO EQUIPO 2", "OPCION TACTICA 1 EQUIPO2",
    "OPCION TACTICA 2 EQUIPO2",  "OPCION TACTICA 3 EQUIPO2",     "OPCION TACTICA 4 EQUIPO2",
    "OPCION SALIR"};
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
        const int base = lado * 6;
        textos[base] = tx_menuspartido::TX_EQUIPO_CAMBIOS[lado];
        textos[base + 1] = tx_menuspartido::TX_PEDIR_CAMBIO;
        for (int t = 0; t < 4; ++t)
            textos[base + 2 + t] = tx_menuspartido::TX_TACTICA_CAMBIOS[t];
    }
    textos[kVolver] = tx_menuspartido::TX_VOLVER;
    AniadirOpciones(m_aOpciones, kNumOpciones, kNombresCambios, textos);
    m_bElegido = 0;
}

int CMenuCambios::Abrir()
{
    const CControlPartido* c = m_pSim ? m_pSim->m_pControl : nullptr;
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
            if (humano)
                ActivaOpcion(i);
            else
                DesactivaOpcion(i);
        }
    }
    PonActivado(true);
    PonVisible(true);
    m_bElegido = 0;
    if (CGFX3DMenuOption* o = Opcion(m_nActual); o && o->Seleccionable())
        o->PonEstado(OPC3D_SELECCIONADA);
    if (EsSeparadorCambios(m_nActual) || !Opcion(m_nActual) || !Opcion(m_nActual)->Seleccionable())
        EvTeclaArriba();
    Mostrar();
    return 1;
}

void CMenuCambios::EvTeclaArriba()
{
    CGFX3DMenuAlfa::EvTeclaArriba();
    if (EsSeparadorCambios(m_nActual))
        CGFX3DMenuAlfa::EvTeclaArriba();
}

void CMenuCambios::EvTeclaAbajo()
{
    CGFX3DMenuAlfa::EvTeclaAbajo();
    if (EsSeparadorCambios(m_nActual))
        CGFX3DMenuAlfa::EvTeclaAbajo();
}

void CMenuCambios::ElegirTactica(int lado, int tactica)
{
    if (m_pSim) {
        CEquipoSim& e = m_pSim->m_aEquipos[lado];
        e.SeleccionarTactica(tactica);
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
    const int modo = m_pSim->m_pControl ? m_pSim->m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    if (m_pSim->m_nPeriodo == 4 || m_pSim->m_bRepeticion ||
        (modo != COpcionesPartido::kModo3D && modo != COpcionesPartido::kModoVer3D))
        return;
    m_pSim->PedirCambio(lado);
    if (!m_pSim->m_bCambioPedido)
        return;  // withdrawn: the menu stays open
    Cerrar();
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
    const int i = OpcionSeleccionada();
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
