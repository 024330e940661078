// The controlled replay's steps and keys: the recording stepped, played either way and sought,
// with the control strip "e" marking the button acted on and showing how far in the replay stands.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gl/menu3d.h"
#include "simulator/presentation/dialogogol.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/presentation/menuvcr.h"
#include "simulator/simulador.h"
#include "texts/tx_menuspartido.h"

namespace {

// Scan codes the replay reads.
enum : int {
    kRepEnter = 0x1C, kRepEspacio = 0x39, kRepArriba = 0x148, kRepIzquierda = 0x14B, kRepDerecha = 0x14D,
    kRepAbajo = 0x150,
    // The digits 1 to 9 and 0 of the main keyboard.
    kRepUno = 0x02, kRepCero = 0x0B,
};

// How long a view's name shows.
constexpr uint32_t kMsNombreVista = 1500;

}  // namespace

void CSimulador::ElegirVistaRepeticion(int vista)
{
    PonerVistaRepeticion(vista);
    // A follower shows the replay as this machine does.
    if (m_bRepeticionControlada)
        EnviarRepeticionRed(1, 0);
}

void CSimulador::PonerVistaRepeticion(int vista)
{
    char nombre[64];
    if (vista < 0 || vista > 8) {
        m_bRepeticionVistas = 0;
        m_Camara.m_bCorte = 1;
        std::snprintf(nombre, sizeof nombre, "%s", tx_menuspartido::TX_CAMARA_REPETICION);
    } else {
        m_bRepeticionVistas = 1;
        m_nVistaRepeticion = vista;
        m_Camara.m_bCorteRepeticion = 1;
        std::snprintf(nombre, sizeof nombre, tx_menuspartido::TX_VISTA_REPETICION, vista + 1);
    }
    MostrarLeyendaRepeticion(*this, nombre, kMsNombreVista);
}

int CSimulador::PorteriaDeLaGrabacion()
{
    const float L = m_fMitadLargo;
    for (int k = m_PistaBalon.GetNum() - 1; k >= 0; --k) {
        const SMuestraBalon* m = m_PistaBalon.En(k);
        const C3DPoint& b = m->vPos;
        if (std::fabs(b.x) >= L && std::fabs(b.x) <= L + 1.9f && std::fabs(b.y) <= 3.7f && b.z <= 2.28f)
            return b.x < 0.0f ? 0 : 1;
    }
    const SMuestraBalon* ultima = m_PistaBalon.Ultima();
    const float x = ultima ? ultima->vPos.x : m_Balon.m_vPos.x;
    return x < 0.0f ? 0 : 1;
}

void CSimulador::AvanzarPaso()
{
    if (CMenuVCR* e = MenuVCR())
        e->MarcarBoton(m_bAvanceContinuo ? CMenuVCR::kPlay : CMenuVCR::kAdelantar);
    PasoAdelante();
    if (CMenuVCR* e = MenuVCR())
        e->PonerPosicion(PasoGrabacionActual());
    m_bPasoPendiente = 0;
}

void CSimulador::RetrocederPaso()
{
    if (CMenuVCR* e = MenuVCR())
        e->MarcarBoton(m_bRetrocesoContinuo ? CMenuVCR::kAtras : CMenuVCR::kRebobinar);
    PasoAtras();
    if (CMenuVCR* e = MenuVCR())
        e->PonerPosicion(PasoGrabacionActual());
}

void CSimulador::ReproducirAdelante()
{
    m_bAvanceContinuo = 1;
    m_bRetrocesoContinuo = 0;
}

void CSimulador::ReproducirAtras()
{
    m_bRetrocesoContinuo = 1;
    m_bAvanceContinuo = 0;
}

void CSimulador::PararReproduccion()
{
    m_bAvanceContinuo = m_bRetrocesoContinuo = 0;
    if (CMenuVCR* e = MenuVCR())
        e->MarcarBoton(CMenuVCR::kStop);
}

void CSimulador::PulsarBotonReplay()
{
    // The strip takes no keys, so its selected button stays the first: record, which asks for
    // the goal to be saved.
    CMenuVCR* e = MenuVCR();
    const int boton = e ? e->OpcionActual() : CMenuVCR::kGrabar;
    if (boton != CMenuVCR::kGrabar)
        return;
    if (e)
        e->MarcarBoton(CMenuVCR::kGrabar);
    if (CDialogoGuardarGol* l = CrearDialogoGuardarGol(*this))
        l->Abrir();
}

void CSimulador::ControlesReplay()
{
    // A key counts when it is down now or was pressed since the last tick; the presses are used
    // up by this tick whatever it does with them.
    uint8_t pulsadas[512];
    std::memcpy(pulsadas, m_abPulsadasReplay, sizeof pulsadas);
    std::memset(m_abPulsadasReplay, 0, sizeof m_abPulsadasReplay);
    // A key a menu took stays with the menu until it is let go.
    const int retenida = m_nTeclaMenuReplay - 1;
    auto AbajoRep = [&pulsadas, retenida](int codigo) {
        if ((codigo & 511) == retenida)
            return false;
        return CRORIridow::keyboardMap[codigo & 511] != 0 || pulsadas[codigo & 511] != 0;
    };
    // While a menu (the goal-saving dialog) takes the keys the replay stands still.
    if (ListaMenus.HayMenuActivo())
        return;
    const bool alt = AbajoRep(0x38) || AbajoRep(0x138);
    const bool ctrl = AbajoRep(0x1D) || AbajoRep(0x11D);
    const bool shift = AbajoRep(0x2A) || AbajoRep(0x36);
    if (ctrl && !alt && !shift) {
        if (AbajoRep(kRepDerecha))
            ReproducirAdelante();
        else if (AbajoRep(kRepIzquierda))
            ReproducirAtras();
    }
    if (!ctrl && !alt && !shift) {
        if ((!m_bAvanceContinuo && !m_bRetrocesoContinuo) || m_bPasoPendiente) {
            if (AbajoRep(kRepDerecha) || m_bPasoPendiente)
                AvanzarPaso();
            else if (AbajoRep(kRepIzquierda))
                RetrocederPaso();
            else if (AbajoRep(kRepArriba))
                IrAlInicio();
            else if (AbajoRep(kRepAbajo))
                IrAlFinal();
            else if (AbajoRep(kRepEnter))
                PulsarBotonReplay();
        }
        if (AbajoRep(kRepEspacio))
            PararReproduccion();
    }
    // The views: a digit once a press, whether or not the replay plays.
    if (!ctrl && !alt && !shift) {
        for (int codigo = kRepUno; codigo <= kRepCero; ++codigo)
            if (pulsadas[codigo] && codigo != retenida) {
                ElegirVistaRepeticion(codigo == kRepCero ? -1 : codigo - kRepUno);
                break;
            }
    }
    if (m_bAvanceContinuo && !m_bRetrocesoContinuo)
        AvanzarPaso();
    else if (m_bRetrocesoContinuo && !m_bAvanceContinuo)
        RetrocederPaso();
}

void CSimulador::TerminarReplay()
{
    // The replay flag stays up to the end of the run, so that no tick of the match is played in
    // what is left of the frame; the replay clears it.
    m_bPasoPendiente = 0;
    g_nMsTick = 33;
    TerminarEjecucion(0);
}
