// Keyboard control of the match: the window's keys (menus, pause, radar, substitutions, display
// modes, tactics), the input devices' sides, and the human's choice of set-piece takers.
#include <cstdlib>
#include <vector>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "platform/lienzo/gl/menu3d.h"
#include "simulator/presentation/dialogogol.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/presentation/menuspartido.h"
#include "simulator/simulador.h"

namespace {
// Scan codes.
enum : int {
    kTecEscape = 1, kTecEnter = 28, kTecX = 45, kTecEspacio = 57,
    kTecF1 = 59, kTecF2 = 60, kTecF3 = 61, kTecF4 = 62, kTecF5 = 63, kTecF6 = 64, kTecF7 = 65, kTecF9 = 67,
    kTecArriba = 328, kTecIzquierda = 331, kTecDerecha = 333, kTecAbajo = 336,
};
// A choice key held down acts again after this long.
constexpr uint32_t kMsRepeticionEleccion = 250;

bool PulsadaTec(int codigo)
{
    return CRORIridow::keyboardMap[codigo & 511] != 0;
}

bool CtrlTec()
{
    return PulsadaTec(29) || PulsadaTec(285);
}

bool ShiftTec()
{
    return PulsadaTec(42) || PulsadaTec(54);
}

bool AltTec()
{
    return PulsadaTec(56) || PulsadaTec(312);
}

// The open menu of the list: the one Escape closes.
CGFX3DMenu* MenuAbiertoTec()
{
    CGFX3DMenu* m = ListaMenus.m_pMenuActivo;
    return m && m->Visible() && m->Activado() ? m : nullptr;
}

// Closes an open menu: hidden and inactive.
void CerrarMenuTec(CGFX3DMenu& m, uint8_t& menuAbierto)
{
    m.PonActivado(false);
    m.PonVisible(false);
    ListaMenus.m_pMenuActivo = nullptr;
    ListaMenus.m_bMenuAbierto = 0;
    menuAbierto = 0;
}

// Opens the pause menu "d". Without it the match is not held: nothing could close it again.
void AbrirPausaTec(uint8_t& menuAbierto)
{
    CGFX3DMenu* d = ListaMenus.ObtenerMenu("d");
    if (!d)
        return;
    if (auto* pausa = dynamic_cast<CMenuPausa*>(d)) {
        pausa->Abrir();
    } else {
        d->PonVisible(true);
        d->PonActivado(true);
        ListaMenus.m_pMenuActivo = d;
        ListaMenus.m_bMenuAbierto = 1;
    }
    menuAbierto = 1;
}

}  // namespace

void CSimulador::PonerEsquinaRadar(int esquina)
{
    static const float kEsquinas[4][4] = {
        {0.02f, 0.075f, 0.22f, 0.275f}, {0.78f, 0.075f, 0.98f, 0.275f},
        {0.02f, 0.78f, 0.22f, 0.98f},   {0.78f, 0.78f, 0.98f, 0.98f},
    };
    if (esquina < 0 || esquina > 3)
        return;
    for (int i = 0; i < 4; ++i)
        m_afEsquinaRadar[i] = kEsquinas[esquina][i];
    CalcularMarcoRadar();
}

void CSimulador::CursorMenus()
{
    const uint8_t quiere = ListaMenus.HayMenuActivo() ? 1 : 0;
    if (quiere == m_bCursorMenus)
        return;
    m_bCursorMenus = quiere;
    if (IsCreated())
        CGFXMainWindow::GFXShowCursor(quiere != 0);
}

void CSimulador::GFXEvMouseMove(const CPunto& pt, uint32_t teclas)
{
    CGFXDialog::GFXEvMouseMove(pt, teclas);
    if (ListaMenus.HayMenuActivo())
        ListaMenus.EvRatonEncima(pt);
}

void CSimulador::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    CGFXDialog::GFXEvMouseLDown(pt, teclas);
    if (!ListaMenus.HayMenuActivo()) {
        // With no menu open, a click during a sequence (the teams' walk-out, a stoppage's) skips
        // it as a press of the skip key does; in play it asks nothing. A replay on the screen is
        // on top of the match: its click skips nothing of the match underneath.
        if (m_nEstado >= 1 && m_nEstado <= 9 && !m_bRepeticion)
            m_bSaltoVisto = 1;
        return;
    }
    ListaMenus.EvRatonEncima(pt);
    ListaMenus.EvClickIzquierdo(pt);
    // A choice that closed the last menu gives the match back at once, as Enter does.
    CursorMenus();
}

void CSimulador::GFXEvKeyDown(int tecla, int repeticion, uint32_t flags)
{
    CGFXDialog::GFXEvKeyDown(tecla, repeticion, flags);
    if (m_bRepeticionControlada)
        m_abPulsadasReplay[tecla & 511] = 1;

    // 1, 2. The in-match menus take the keys while one is active.
    if (ListaMenus.HayMenuActivo()) {
        if (tecla == kTecIzquierda || tecla == kTecDerecha) {
            if (tecla == kTecIzquierda)
                ListaMenus.EvTeclaIzquierda();
            else
                ListaMenus.EvTeclaDerecha();
            m_bTeclaMenuUsada = 1;
        }
        // In a replay the arrows and Enter step the recording, unless the goal-saving dialog is open.
        // The closed window's question takes them too: it stands over whatever is shown.
        auto* cierre = dynamic_cast<CMenuCierre*>(ListaMenus.m_pMenuActivo);
        const bool dialogo = dynamic_cast<CDialogoGuardarGol*>(ListaMenus.m_pMenuActivo) != nullptr || cierre;
        if ((!m_bRepeticion || dialogo) && !m_bTeclaMenuUsada) {
            if (tecla == kTecArriba || tecla == kTecAbajo || tecla == kTecEnter) {
                if (tecla == kTecArriba)
                    ListaMenus.EvTeclaArriba();
                else if (tecla == kTecAbajo)
                    ListaMenus.EvTeclaAbajo();
                else
                    ListaMenus.EvPulsa();
                m_bTeclaMenuUsada = 1;
            } else if (tecla == kTecEscape && cierre && cierre->Visible() && cierre->Activado()) {
                cierre->Responder(false);
            } else if (tecla == kTecEscape && m_nEstado != kPenalti) {
                if (CGFX3DMenu* m = MenuAbiertoTec())
                    CerrarMenuTec(*m, m_bMenuAbierto);
                else
                    AbrirPausaTec(m_bMenuAbierto);
            }
            // The menu holds the keyboard: nothing more for this key, and the replay does not see it.
            m_abPulsadasReplay[tecla & 511] = 0;
            m_nTeclaMenuReplay = (tecla & 511) + 1;
            return;
        }
    }

    // A key pressed again with no menu taking it is the replay's once more.
    if (m_nTeclaMenuReplay == (tecla & 511) + 1)
        m_nTeclaMenuReplay = 0;
    // A replay on the screen is on top of the match: the keys that act on the match (a
    // substitution asked for, the pause, a tactic) do nothing while it shows; the display's and
    // the camera's keys still act on what is shown.
    const bool sobrePartido = m_bRepeticion == 0;
    const bool ctrl = CtrlTec(), shift = ShiftTec(), alt = AltTec();
    // 3. Display modes with Ctrl alone.
    if (ctrl && !shift && !alt) {
        struct SModoTecla {
            int tecla, ancho, alto;
            bool siempre;
        };
        static const SModoTecla kModos[] = {
            {kTecF1, 320, 240, false},  {kTecF2, 400, 300, false},   {kTecF3, 512, 384, false},
            {kTecF4, 640, 480, true},   {kTecF5, 800, 600, false},   {kTecF6, 1024, 768, false},
            {kTecF7, 1280, 1024, false},
        };
        for (const SModoTecla& m : kModos)
            if (m.tecla == tecla) {
                const bool valido = m_pModoValido ? m_pModoValido(m.ancho, m.alto)
                                                  : CGFX3DDevice::ValidMode(m.ancho, m.alto, 32);
                if (m.siempre || valido) {
                    m_nAnchoModoPedido = m.ancho;
                    m_nAltoModoPedido = m.alto;
                }
            }
        if (tecla == kTecF9)
            m_bMostrarFps = m_bMostrarFps ? 0 : 1;
    }

    // 4. Keys without modifiers.
    if (!ctrl && !shift && !alt) {
        switch (tecla) {
        case kTecEscape:
            m_nCuentaInicio = 0;
            if (m_bRepeticionControlada) {
                TerminarReplay();
                break;
            }
            if (m_bRepeticion && m_bAvanceContinuo) {
                // Out of the replay of a saved goal.
                m_bAvanceContinuo = 0;
                TerminarEjecucion(0);
                break;
            }
            if (m_bRepeticionCorriendo) {
                // The goal's instant replay plays on; the pause menu it asks for opens as it ends,
                // over the standing match, so that the keys after it are the menu's.
                if (m_nEstado != kPenalti)
                    m_bPausaTrasRepeticion = 1;
                break;
            }
            if (m_bRepeticion || m_nEstado == kPenalti)
                break;
            if (CGFX3DMenu* m = MenuAbiertoTec()) {
                CerrarMenuTec(*m, m_bMenuAbierto);
            } else if (ListaMenus.ObtenerMenu("d") || !IsCreated()) {
                AbrirPausaTec(m_bMenuAbierto);
            } else {
                // No pause menu in the window (its menus could not be made): Escape leaves it for
                // the control screen, as the menu's way out does.
                SalirDesdePausa();
            }
            break;
        case kTecX:
            m_nPosicionRadar = m_nPosicionRadar >= 4 ? 0 : m_nPosicionRadar + 1;
            m_bRadarVisible = m_nPosicionRadar < 4 ? 1 : 0;
            if (m_bRadarVisible) {
                const bool izquierda = m_nPosicionRadar == 0 || m_nPosicionRadar == 2;
                m_afEsquinaRadar[0] = izquierda ? 0.02f : 0.78f;
                m_afEsquinaRadar[2] = izquierda ? 0.22f : 0.98f;
                if (m_nPosicionRadar >= 2) {
                    m_afEsquinaRadar[1] = 0.78f;
                    m_afEsquinaRadar[3] = 0.98f;
                }
                CalcularMarcoRadar();
            }
            break;
        case kTecF1:
        case kTecF2:
            if (sobrePartido && m_aEquipos[tecla - kTecF1].m_bHumano)
                PedirCambio(tecla - kTecF1);
            break;
        case kTecF3:
            m_bIndicadores = m_bIndicadores ? 0 : 1;
            break;
        case kTecF4:
            if (sobrePartido && m_nCuentaFin == 0 && !m_bEsperaEleccion) {
                m_bPausa = m_bPausa ? 0 : 1;
                if (m_bPausa && m_nPeriodo != 4)
                    m_Sonido.m_bPausa = 1;
                m_nCuentaInicio = 0;
            }
            break;
        default:
            break;
        }
    }

    // 5. The camera's keys, then the tactic keys of the human sides.
    m_Camara.Pulsacion(tecla, repeticion);
    if (m_pControl)
        for (int j = 0; j < 8; ++j)
            m_anTeclasTactica[j] = m_pControl->m_Opciones.m_anAtajosTactica[j];
    for (int j = 0; j < 8 && sobrePartido; ++j) {
        if (m_anTeclasTactica[j] == 0 || m_anTeclasTactica[j] != tecla)
            continue;
        CEquipoSim& e = m_aEquipos[j / 4];
        if (e.m_bHumano) {
            e.SeleccionarTactica(j % 4);
            if (e.m_pBloque)
                MostrarNombreTactica(*this, j / 4, e.m_pBloque->m_aszTacticas[e.m_nTactica]);
        }
    }
}

void CSimulador::SalirDesdePausa()
{
    m_bInterrumpido = 1;
    m_Balon.SoltarPoseedor();
    if (m_nEstado == kJuego)
        m_Balon.m_bEnManos = 0;
    if (ListaMenus.m_bMenuAbierto) {
        ListaMenus.m_bMenuAbierto = 0;
        ListaMenus.m_pMenuActivo = nullptr;
    }
    m_bMenuAbierto = 0;
    TerminarEjecucion(kCodigoSalir);
}

bool CSimulador::PreguntarCierreVentana()
{
    if (m_bSinVentana || !IsCreated() || !ActivoMenus ||
        (m_pControl && m_pControl->m_Opciones.m_nModo == COpcionesPartido::kModoRapido))
        return false;
    AbrirPreguntaCierre(*this);
    AnotarPaseo("pregunta_cierre");
    return true;
}

void CSimulador::SalirPorCierreVentana()
{
    CGFXSistema::AvisarFinSinEntrada(true);
    TerminarEjecucion(kRespuestaSalir);
}

void CSimulador::GFXEvKeyUp(int tecla, uint32_t flags)
{
    CGFXDialog::GFXEvKeyUp(tecla, flags);
    if (m_nTeclaMenuReplay == (tecla & 511) + 1)
        m_nTeclaMenuReplay = 0;
    (void)kTecEspacio;  // the end of a goal replay shown in the window comes with the replays
    m_bTeclaMenuUsada = 0;
}

bool CSimulador::GFXEvChar(unsigned char c, int repeticion)
{
    CGFX3DMenu* l = ListaMenus.ObtenerMenu("l");
    if (!l || !l->Visible())
        return false;
    for (int i = 0; i < (repeticion > 0 ? repeticion : 1); ++i)
        l->EvChar(c);
    return true;
}

void CSimulador::ConfigurarMandos()
{
    if (!m_pControl)
        return;
    const COpcionesPartido& o = m_pControl->m_Opciones;
    // The button each configured control key goes to on a keyboard.
    static const int kBotonDeTecla[8] = {3, 4, 1, 2, 6, 5, 7, 8};
    for (int i = 0; i < COpcionesPartido::kNumMandos; ++i) {
        CInputDevice& d = m_aMandos[i];
        const int tipo = o.m_anTipoMando[i];
        if (tipo == 1 || tipo == 3) {
            d.ChangeDeviceType(CInputDevice::kJoystick);
        } else if (tipo == 2 || tipo == 4) {
            d.ChangeDeviceType(CInputDevice::kPad);
        } else {
            d.ChangeDeviceType(CInputDevice::kTeclado);
            for (int j = 0; j < COpcionesPartido::kNumTeclas; ++j)
                d.MapKey(kBotonDeTecla[j], o.m_anControles[j][i]);
        }
        m_abEquipoMando[i] = o.m_abLadoMando[i];
    }
}

void CSimulador::AbrirMenuPausa()
{
    AbrirPausaTec(m_bMenuAbierto);
}

void CSimulador::CerrarMenuAbierto()
{
    if (CGFX3DMenu* m = MenuAbiertoTec())
        CerrarMenuTec(*m, m_bMenuAbierto);
}

void CSimulador::LeerTeclasTick()
{
    // The tick's keys in the order of the device's buttons 2, 3, 1, 4, 6, 5, 7, 8.
    static const int kBotonDeClave[8] = {2, 3, 1, 4, 6, 5, 7, 8};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j)
            m_abTeclas[i][j] = m_abEquipoMando[i] != 255 && m_aMandos[i].Boton(kBotonDeClave[j]) ? 1 : 0;
}

void CSimulador::ElegirEjecutorHumano()
{
    m_nRelojEleccion += static_cast<uint32_t>(g_nMsTick);
    CJugadorSim* ejecutor = m_pEjecutor;
    if (!ejecutor || !ejecutor->m_pEquipo)
        return;
    CEquipoSim& e = *ejecutor->m_pEquipo;
    const int mando = ejecutor->IndiceMando();
    if (mando < 0 || mando > 3 || e.m_nNumJugadores <= 0) {
        // Nobody's device on the taker: nobody can choose, so the wait ends.
        e.m_bEligeEjecutor = 0;
        return;
    }
    const bool k1 = m_abTeclas[mando][1] != 0, k3 = m_abTeclas[mando][3] != 0, k5 = m_abTeclas[mando][5] != 0;
    // 1. Two of the keys together do nothing.
    if ((k1 && k3) || (k1 && k5) || (k3 && k5))
        return;
    const int tecla = k1 ? 1 : (k3 ? 3 : (k5 ? 5 : 0));
    if (tecla == 0) {
        m_nTeclaEleccion = 0;
        return;
    }
    // 2. A held key acts again after 250 ms; the choice key once per press.
    if (tecla == m_nTeclaEleccion) {
        if (tecla == 5 || m_nRelojEleccion - m_nMsTeclaEleccion < kMsRepeticionEleccion)
            return;
    }
    m_nTeclaEleccion = tecla;
    m_nMsTeclaEleccion = m_nRelojEleccion;
    if (m_nCandidato < 0 || m_nCandidato >= e.m_nNumJugadores)
        m_nCandidato = 0;

    if (tecla != 5) {
        // 3. The cursor moves; before any choice the player under it becomes the taker.
        m_nCandidato = e.SiguienteCandidato(m_nCandidato, tecla == 1 ? -1 : 1);
        if (m_nElecciones == 0) {
            // He goes on the team's list of takers and is taken from it at once: he takes the
            // kick, and the list keeps only the later choices.
            CJugadorSim* j = &e.m_aJugadores[m_nCandidato];
            std::erase(e.m_ColaEjecutores, j);
            TomarEjecutorElegido(e, j, mando);
        }
        return;
    }
    // 4. The choice.
    CJugadorSim* elegido = &e.m_aJugadores[m_nCandidato];
    ++m_nElecciones;
    const bool tanda = m_nPeriodo == 4;
    if (tanda)
        elegido->m_nOrdenTanda = m_nTandaTiros / 2 + m_nElecciones + 1;
    if (m_nElecciones >= 2)
        e.m_ColaEjecutores.push_back(elegido);
    if (!tanda || m_nTandaTiros > 9 || m_nElecciones >= 5)
        e.m_bEligeEjecutor = 0;
    else
        m_nCandidato = e.SiguienteCandidato(m_nCandidato, 1);
}
