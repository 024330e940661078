// The local step: one tick of a match simulated here, and what stops play: fouls and offside, goals,
// the ball out over a goal line or a touchline, a goalkeeper holding the ball, the end of a period.
#include <algorithm>
#include <cmath>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/aleatorio.h"
#include "simulator/simulador.h"

namespace {

constexpr int kTablaLugarGol[3][5] = {{0, 8, 8, 8, 0}, {1, 9, 5, 9, 1}, {2, 10, 6, 10, 2}};
constexpr int kTicksAnuncioFuera = 30;
constexpr int kTicksAnuncioGol = 60;

float SignoLocal(float v)
{
    return v < 0.0f ? -1.0f : 1.0f;
}

}  // namespace

void (*CSimulador::s_pAntesDeFalta)(CSimulador& s, const CJugadorSim& infractor, const C3DPoint& lugar) = nullptr;

uint8_t CSimulador::PasoLocal()
{
    CAzarPartido azar(*this);
    // Whichever way the step ends, the match sound is fed and updated after it (not while a replay
    // shows the recording: the sound follows the match, which stands still meanwhile).
    struct SAlimentarAlFinal {
        CSimulador& sim;
        ~SAlimentarAlFinal()
        {
            if (!sim.m_bRepeticion)
                sim.ActualizarDatosComentario();
            // What the followers of a networked match see of this tick.
            if (sim.m_nRolRed == 1)
                sim.EnviarTickRed();
        }
    } alimentar{*this};
    // 1.
    if (m_bMenuAbierto)
        return 0;
    // A replay steps the recording, never the match (not even its tick counter).
    if (m_bRepeticion) {
        if (m_bRepeticionCorriendo)
            PasoRepeticionGol();
        else if (m_bRepeticionControlada)
            ControlesReplay();
        else if (m_bAvanceContinuo)
            PasoReproduccion();
        return 0;
    }
    // 2.
    if (m_nTicksTrasReanudar > 0)
        --m_nTicksTrasReanudar;
    ++m_nTickPartido;
    // 3. Penalty follow-up.
    if (m_nEstado == kPenalti && m_nPeriodo != 4) {
        const C3DPoint d = m_Balon.m_vPos - m_Balon.m_vPuntoSaque;
        if (std::fabs(d.x) >= 6.0f || std::fabs(d.y) >= 6.0f || std::fabs(d.z) >= 6.0f) {
            PonerEstado(kJuego);
            m_nTicksPenalti = 1;
            m_bPenaltiEnCurso = 1;
        }
    } else if (m_nTicksPenalti > 0) {
        ++m_nTicksPenalti;
        if (m_nTicksPenalti >= 60 || m_nEstado != kJuego) {
            m_nTicksPenalti = 0;
            m_bPenaltiEnCurso = 0;
        }
    }
    // 4.
    if (m_bRepeticion)
        return 0;
    // A substitution asked for after this stoppage's notice stops the run at its restart, before
    // the flow step places it (or before it is taken); the restart is placed when play goes on.
    if (CambioEnReanudacion()) {
        PararParaCambio();
        m_bVolverAPantalla = 1;
        return 1;
    }
    // 5. A requested flow step takes the whole tick.
    if (m_bVolverAPantalla) {
        m_bVolverAPantalla = 0;
        PasoFlujo();
        if (m_nRolRed == 1)
            m_bFlujoRed = 1;
        m_Arbitro.AvanzarAnimacion();
        m_aLinieres[0].AvanzarAnimacion();
        m_aLinieres[1].AvanzarAnimacion();
        return 1;
    }
    // 6.
    if (m_bEsperaEleccion)
        return 1;
    // 7.
    if (m_nEstado == kJuego && m_nPeriodo != 4) {
        ++m_nTicksEnJuego;
        ++m_nTicksPeriodo;
        if ((m_nTicksPeriodo & 0xFF) == 0)
            InformarPosesion();
    }
    // 8 to 11.
    PasoPartido();
    GrabarPaso();
    // 12. In a match the user plays, each side's devices follow the play: a holder of theirs is
    // taken over (the goalkeeper with the ball too), an empty slot gets a player.
    if (m_nEstado == kJuego && m_pControl && m_pControl->m_Opciones.m_nModo == COpcionesPartido::kModo3D)
        for (CEquipoSim& e : m_aEquipos)
            e.RepartirFunciones(-1);
    // 13.
    ComprobarSalto();
    if (m_bVolverAPantalla || m_nCodigoFin == kCodigoSalir)
        return 1;
    // 14. The ball out of play is announced a moment later.
    if (m_nEventoFuera) {
        ++m_nTicksFuera;
        if (m_nTicksFuera >= (m_nEventoFuera == 7 ? kTicksAnuncioGol : kTicksAnuncioFuera)) {
            static constexpr int kIncidentePorEvento[8] = {0, 0, 0, kIncBanda, 0, kIncCorner, kIncPuerta, kIncGol};
            MostrarMenu(kIncidentePorEvento[m_nEventoFuera & 7]);
            m_bVolverAPantalla = 1;
            m_nTicksFuera = 0;
        }
        return 1;
    }
    // 15.
    if (m_nPeriodo == 4) {
        PasoTanda();
        return 1;
    }
    if (m_nEstado != kJuego)
        return 1;
    if (m_nRetrasoFueraJuego > 1)
        --m_nRetrasoFueraJuego;
    const bool porPoseedor = (m_nPeticionFueraJuego || m_bPoseedorComete) && m_Balon.m_pPoseedor;
    const bool falta = (m_pImplicado && m_nRetrasoFueraJuego <= 1) || porPoseedor;
    if (falta) {
        if (porPoseedor)
            m_nRetrasoFalta = 0;
        else if (m_nRetrasoFalta > 0)
            --m_nRetrasoFalta;
    }
    if (falta && m_nRetrasoFalta == 0) {
        FaltaCometida();
    } else if (DetectarGol()) {
        // The step just recorded is the one the ball crossed the line on: its clock sample takes
        // the new score, so a replay shows it from the goal's moment on.
        if (SRegistroReloj* r = m_PistaReloj.Ultima())
            r->nMarcador = PalabraMarcador();
    } else if (FueraPorLineaPropia()) {
        SaqueDeEsquina();
    } else if (m_Balon.m_pPoseedor && m_Balon.m_pPoseedor->EsPortero() && m_Balon.m_bEnManos &&
               m_Balon.m_pPoseedor->m_nTipoAnimacion == 55) {
        SaqueDePortero();
    } else if (FueraPorLineaDeMeta()) {
        SaqueDePuerta();
    } else if (FueraPorBanda()) {
        SaqueDeBanda();
    } else {
        ComprobarFinPeriodo();
    }
    return 1;
}

void CSimulador::PasoPartido()
{
    m_Balon.Move();
    const bool tactica = m_nTickPartido % 5 == 0;
    for (CEquipoSim& e : m_aEquipos) {
        if (tactica)
            e.RecalcularTactica();
        else
            e.ActualizarZonas();
    }
    // Possession is counted by the players (open-play ticks as the ball's last player).
    for (CEquipoSim& e : m_aEquipos)
        e.Actualizar();
    m_Arbitro.Move();
    m_Arbitro.AvanzarAnimacion();
    for (CLinierSim& l : m_aLinieres) {
        l.Move();
        l.AvanzarAnimacion();
    }
    for (CEquipoSim& e : m_aEquipos)
        e.EnviarEstadoJugadores(false);
    ActualizarRadar();
    if (m_pTrasTick)
        m_pTrasTick(*this, m_pDatosTrasTick);
}

int CSimulador::CodigoLugarGol(float y, float z)
{
    const int k = std::clamp(static_cast<int>(std::floor((y + 3.66f) / 7.32f * 6.0f)), 0, 4);
    const int r = std::clamp(2 - static_cast<int>(std::floor(z / 2.44f * 4.0f)), 0, 2);
    return kTablaLugarGol[r][k];
}

bool CSimulador::DetectarGol()
{
    if (m_nRetrasoFueraJuego)
        return false;
    const C3DPoint& p = m_Balon.m_vPos;
    const float L2 = m_fMitadLargo;
    const bool enY = p.y > -3.7f && p.y < 3.7f && p.z > -1.0f / 65536.0f && p.z < 2.28f;
    if (!enY)
        return false;
    int porteria;
    if (p.x > -(L2 + 1.9f) && p.x < -L2)
        porteria = 0;
    else if (p.x > L2 && p.x < L2 + 1.9f)
        porteria = 1;
    else
        return false;
    m_nPorteriaGol = porteria;
    int codigo = CodigoLugarGol(p.y, p.z);
    m_nBitsIncidente &= static_cast<uint8_t>(0x0Fu);
    if (std::fabs(p.y) >= 3.0f)
        m_nBitsIncidente |= 0x10;
    if (p.z >= 2.12f)
        m_nBitsIncidente |= 0x20;
    if ((m_nBitsIncidente & 0x30) == 0x30)
        m_nBitsIncidente |= 0x40;
    if (std::fabs(p.y) <= 0.5f)
        m_nBitsIncidente |= 0x02;
    const float anguloVel = std::fabs(std::atan2(m_Balon.m_vVel.y, m_Balon.m_vVel.x));
    if (p.z <= 0.15f || (p.z <= 0.3f && anguloVel > 0.34906584f))
        m_nBitsIncidente |= 0x80;
    m_Balon.m_vPuntoGol = p;
    CJugadorSim* ultimo = m_Balon.m_pUltimoToque;
    if (ultimo && ultimo->EsPortero()) {
        m_nBitsIncidente |= 0x08;
        codigo = 7;
    }
    m_Balon.Recalcular();
    m_nCodigoGol = codigo;
    GolMarcado(codigo);
    return true;
}

// The team that defends the goal line at +x in this period.
static int EquipoDefiendeMas(int periodo)
{
    return 1 - (periodo & 1);
}

bool CSimulador::FueraPorLineaPropia()
{
    const CJugadorSim* t = m_Balon.m_pUltimoToque;
    if (!t)
        return false;
    const C3DPoint& p = m_Balon.m_vPos;
    const float L2 = m_fMitadLargo;
    const float lado = t->m_nEquipo == EquipoDefiendeMas(m_nPeriodo) ? 1.0f : -1.0f;
    const float x = p.x * lado;
    if (!(x > L2 && x < 2.0f * L2) || !(std::fabs(p.y) < m_fMitadAncho) || !(p.z > -0.1f && p.z < 1000.0f))
        return false;
    if (m_Balon.m_bEnManos || m_nRetrasoFueraJuego)
        return false;
    m_Balon.m_vPuntoSaque = C3DPoint(lado * (L2 - 0.5f), SignoLocal(p.y) * (m_fMitadAncho - 0.7f), 0.0f);
    return true;
}

bool CSimulador::FueraPorLineaDeMeta()
{
    CJugadorSim* t = m_Balon.m_pUltimoToque;
    if (!t)
        return false;
    const C3DPoint& p = m_Balon.m_vPos;
    const float L2 = m_fMitadLargo;
    const float lado = t->m_nEquipo == EquipoDefiendeMas(m_nPeriodo) ? -1.0f : 1.0f;
    const float x = p.x * lado;
    if (!(x > L2 && x < 2.0f * L2) || !(std::fabs(p.y) < m_fMitadAncho) || !(p.z > -0.1f && p.z < 1000.0f))
        return false;
    if (m_Balon.m_bEnManos || m_nRetrasoFueraJuego)
        return false;
    m_Balon.m_vPuntoSaque = C3DPoint(lado * (L2 - 5.5f), SignoLocal(p.y) * 9.16f, 0.0f);
    if (!t->EsPortero() && t->m_anEstadisticas[kEstTirosPuerta] > 0) {
        --t->m_anEstadisticas[kEstTirosPuerta];
        ++t->m_anEstadisticas[kEstTirosFuera];
    }
    if (!m_Balon.m_pReceptorDesignado && m_Balon.m_pTirador)
        DescribirTiroFuera(*m_Balon.m_pTirador);
    m_Balon.m_pTirador = nullptr;
    return true;
}

void CSimulador::DescribirTiroFuera(CJugadorSim& tirador)
{
    const C3DPoint& p = m_Balon.m_vPos;
    int& contacto = m_Balon.m_nContacto;
    // A ball that touched nothing on its way out went over the line.
    if (contacto == kContactoNinguno)
        contacto = kContactoFueraLinea;
    if (std::fabs(p.y) < 3.8f && p.z > 2.44f) {
        if (contacto == kContactoFueraLinea)
            contacto = kContactoSobreLarguero;
        InformarSuceso(kSucTiroAlto, &tirador, 2);
    } else if (std::fabs(p.y) < 4.75f && p.z < 2.4f) {
        if (contacto == kContactoFueraLinea)
            contacto = kContactoFueraRaso;
        InformarSuceso(kSucTiroFuera, &tirador, 2);
    } else {
        // From a penalty area at the far end from where the shot was aimed: a shot from distance.
        const C3DPoint t = tirador.Posicion();
        const bool lejos = EnAreaPenalti(t, m_fMitadLargo, m_fMitadAncho) &&
                           SignoLocal(t.x) != SignoLocal(m_Balon.m_vObjetivoGolpe.x);
        InformarSuceso(lejos ? kSucTiroLejano : kSucTiroFuera, &tirador, 0);
    }
    if (!(p.z <= 0.0f && contacto == kContactoFueraLinea))
        m_Balon.AnunciarParada();
}

bool CSimulador::FueraPorBanda()
{
    const C3DPoint& p = m_Balon.m_vPos;
    const float L2 = m_fMitadLargo, W2 = m_fMitadAncho;
    const bool fuera = std::fabs(p.x) > L2 + kRadioBalon || std::fabs(p.y) > W2 + kRadioBalon;
    const bool boca = std::fabs(p.y) < 3.66f && std::fabs(p.x) <= L2 + 1.0f && p.z < 2.44f;
    if (!fuera || boca) {
        if (!fuera)
            m_Balon.m_bEnCampo = 1;
        return false;
    }
    if (!m_Balon.m_bEnCampo || m_nRetrasoFueraJuego)
        return false;
    m_Balon.m_bEnCampo = 0;
    const float x = std::clamp(p.x, -L2, L2);
    m_Balon.m_vPuntoSaque = C3DPoint(x, SignoLocal(p.y) * (W2 + 1.1f), 0.0f);
    return true;
}

bool CSimulador::LineaCruzadaCerca(float lado) const
{
    return std::fabs(m_Balon.m_vPos.y) < lado && m_Balon.m_vPos.z < 5.0f;
}

void CSimulador::PonerSenalEstado(int estado, int valorA, int valorB)
{
    m_Sonido.m_anEstado[0] = 2 - m_nLadoSaque;
    m_Sonido.m_anEstado[1] = estado;
    m_Sonido.m_anEstado[2] = valorA;
    m_Sonido.m_anEstado[3] = valorB;
    // The followers' commentary hears it as the restart's values.
    EstadoJugada(2 - m_nLadoSaque, estado, valorA, valorB);
}

void CSimulador::SaqueDeEsquina()
{
    m_nLadoSaque = m_Balon.m_nUltimoEquipo == 0 ? 1 : 0;
    ++m_aEquipos[m_nLadoSaque].m_nCorners;
    m_Sonido.m_nCornerLado = m_nLadoSaque + 1;
    m_Sonido.m_nCornerCuenta = m_aEquipos[m_nLadoSaque].m_nCorners;
    PonerSenalEstado(13, LineaCruzadaCerca(3.0f) ? 1 : 0, 1);
    if (!m_nEventoFuera)
        m_nEventoFuera = 5;
}

void CSimulador::SaqueDePuerta()
{
    m_nLadoSaque = m_Balon.m_nUltimoEquipo == 0 ? 1 : 0;
    PonerSenalEstado(6, LineaCruzadaCerca(6.0f) ? 1 : 0, 0);
    // A shot that went wide: a long one (type 1) or one from close in (type 3).
    if (m_bTiroEnCurso && m_Balon.m_pTirador) {
        const CJugadorSim* t = m_Balon.m_pTirador;
        const float distancia = std::fabs(m_Balon.m_vInicioChute.x) > 0.0f
                                    ? std::fabs(std::fabs(m_Balon.m_vInicioChute.x) - m_fMitadLargo)
                                    : 0.0f;
        PonerDatosEntrada(t->m_nEquipo + 1, static_cast<int>(t->m_Entrada.m_nId), distancia > 20.0f ? 1 : 3, 0);
        m_bTiroEnCurso = 0;
    }
    if (!m_nEventoFuera)
        m_nEventoFuera = 6;
}

void CSimulador::SaqueDeBanda()
{
    m_nLadoSaque = m_Balon.m_nUltimoEquipo == 0 ? 1 : 0;
    PonerSenalEstado(12, 1, 1);
    if (!m_nEventoFuera)
        m_nEventoFuera = 3;
}

void CSimulador::SaqueDePortero()
{
    m_nLadoSaque = m_Balon.m_nEquipoJugador == 1 ? 1 : 0;
    PonerEstado(kSaquePuerta);
    CEquipoSim& e = m_aEquipos[m_nLadoSaque];
    if (e.m_nNumJugadores > 0) {
        CJugadorSim& portero = e.m_aJugadores[0];
        m_pEjecutor = &portero;
        // The user's goalkeeper, while his side's devices are in use, keeps it up to 15 s.
        portero.m_nEspera = portero.BajoControlUsuario() ? 450 : 90;
        portero.m_nPasoSaqueManos = 0;
        m_Balon.m_vPuntoSaque = portero.Posicion();
    }
    m_nTicksFuera = 0;
    m_bSaquePortero = 1;
    m_bSaqueManosSonido = 1;
}

void CSimulador::ComprobarFinPeriodo()
{
    const int T = m_nTicksMitad;
    const int largo = m_nPeriodo == 2 || m_nPeriodo == 3 ? T / 3 : T;
    const int c = m_nTicksPeriodo - largo;
    if (c < 0)
        return;
    if (std::fabs(m_Balon.m_vPos.x) >= m_fMitadLargo - 30.0f && c <= T / 9)
        return;  // an attack in progress
    if (m_nPeriodo == 2 && m_pControl)
        m_pControl->m_bProrrogaJugada = 1;
    m_nLadoSaque = (1 - m_nLadoPrimerSaque) ^ (m_nPeriodo & 1);
    PonerEstado(kFinPeriodo);
    m_bVolverAPantalla = 1;
}

void CSimulador::RetirarLesionado(CJugadorSim& j)
{
    ++j.m_anEstadisticas[kEstLesionado];
    ++j.m_anEstadisticas[kEstRetirado];
    if (m_pControl) {
        m_pControl->LesionarJugador(j.m_nEquipo, j.m_nIndice, MinutoReloj());
        EnviarSucesoRed(red::SSucesoRed::kLesion, j, MinutoReloj());
    }
    j.m_bFueraPartido = 1;
    // Carried off, he no longer lies on the pitch: nobody kicks the ball out for him any more.
    j.Levantarse();
}

void CSimulador::FaltaCometida()
{
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    // A tackle writes where it met the carrier; otherwise the ball's place is the spot.
    C3DPoint& spot = m_Balon.m_vPuntoSaque;
    if (!m_bPuntoFaltaEscrito || !m_pImplicado)
        spot = m_Balon.m_vPos;
    spot.x = std::clamp(spot.x, -(m_fMitadLargo - 1.0f), m_fMitadLargo - 1.0f);
    spot.y = std::clamp(spot.y, -(m_fMitadAncho - 1.0f), m_fMitadAncho - 1.0f);
    spot.z = 0.0f;
    if (m_pImplicado && s_pAntesDeFalta)
        s_pAntesDeFalta(*this, *m_pImplicado, spot);
    // Advantage: the fouled side keeps the ball.
    if (!m_bFaltaExpulsion && !m_bFaltaAmonestacion && !m_pJugadorIncidencia && m_pImplicado && m_Balon.m_pPoseedor &&
        m_Balon.m_pPoseedor->m_nEquipo != m_pImplicado->m_nEquipo) {
        m_pImplicado = nullptr;
        m_bFaltaPenalti = 0;
        m_bPuntoFaltaEscrito = 0;
        if (!m_nRetrasoFueraJuego) {
            m_Sonido.m_bVentaja = 1;
            VentajaSonido();
        }
        // An offside waved away: the ball is in play again, lines and goals count.
        m_nRetrasoFueraJuego = 0;
        return;
    }
    if ((m_nPeticionFueraJuego || m_bPoseedorComete) && !m_pImplicado)
        m_pImplicado = m_Balon.m_pPoseedor;
    CJugadorSim* j = m_pImplicado;
    if (!j) {
        m_nPeticionFueraJuego = 0;
        m_bPoseedorComete = 0;
        return;
    }
    if (j->m_bFueraPartido)
        m_bExpulsion = 1;
    if (m_bFaltaLesion) {
        RetirarLesionado(*j);
        m_bExpulsion = 1;
        m_bAmonestacion = 0;
        m_bLesionParada = 1;
    }
    if (m_bFaltaAmonestacion) {
        // Hurt or not, a man booked is shown his card.
        m_bLesionParada = 0;
        m_bAmonestacion = 1;
        ++m_nAmonestaciones;
        // A second booking sends the player off.
        const CJugadorControl* e = m_pControl && j->m_nIndice >= 0 && j->m_nIndice < 11
                                       ? &m_pControl->m_aEquipos[j->m_nEquipo].m_aJugadores[j->m_nIndice]
                                       : nullptr;
        if (e && e->m_bAmonestado) {
            m_bExpulsion = 1;
            j->m_bFueraPartido = 1;
            ++m_nExpulsiones;
        }
    }
    if (m_bFaltaExpulsion) {
        // A straight red.
        m_bLesionParada = 0;
        m_bExpulsion = 1;
        j->m_bFueraPartido = 1;
        ++m_nExpulsiones;
        ++m_nRojasDirectas;
    }
    if (m_bFaltaPenalti)
        m_nBitsIncidente |= 0x01;
    m_nLadoSaque = 1 - j->m_nEquipo;
    m_nTamanoBarrera = j->JugadoresEnBarrera(spot.x, spot.y, spot.z);
    if (m_nBitsIncidente & 0x01)
        spot = j->PropioPuntoPenalti();
    if (m_bExpulsion && (modo == COpcionesPartido::kModoRapido || j->EsPortero()))
        m_bCambioPedido = 1;
    if (m_nPeticionFueraJuego)
        m_nRetrasoFueraJuego = 60;
    const int codigo = (m_nBitsIncidente & 0x01) ? kIncPenalti : (m_nRetrasoFueraJuego ? kIncFueraJuego : kIncFalta);
    // A man hurt with no foul given: no foul for the crowd and the commentary, no card reported.
    if (!m_bLesionParada) {
        SonidoFalta(*j, codigo);
        InformarTarjeta(*j, m_bFaltaLesion != 0);
    }
    m_nPeticionFueraJuego = 0;
    m_bPoseedorComete = 0;
    m_bFaltaPenalti = m_bFaltaLesion = m_bFaltaAmonestacion = m_bFaltaExpulsion = m_bPuntoFaltaEscrito = 0;
    m_bFaltaContacto = 0;
    MostrarMenu(codigo);
    m_bVolverAPantalla = 1;
    m_nRetrasoFalta = 0;
}

C3DPoint CSimulador::PuntoCelebracion(const C3DPoint& g, float r1, float r2) const
{
    // In the scorer's own quarter of the pitch, 10 to 15 m in from its corner.
    const float sx = g.x < 0.0f ? -1.0f : 1.0f;
    const float sy = g.y < 0.0f ? -1.0f : 1.0f;
    return C3DPoint(sx * (m_fMitadLargo - 10.0f - 5.0f * r1), sy * (m_fMitadAncho - 10.0f - 5.0f * r2), 0.0f);
}

void CSimulador::GolMarcado(int codigo)
{
    if (m_nPeriodo == 4)
        return;
    CJugadorSim* g = m_Balon.m_pUltimoJugador ? m_Balon.m_pUltimoJugador : m_Balon.m_pUltimoToque;
    if (g && g->EsPortero() && g->m_pPoseedorPrevio)
        g = g->m_pPoseedorPrevio;
    m_Estadio.m_Publico.Animar(20000);
    if (m_Balon.m_pPoseedor)
        m_Balon.SoltarPoseedor();
    if (g) {
        const float r1 = static_cast<float>(Random() % 32001) / 32000.0f;
        const float r2 = static_cast<float>(Random() % 32001) / 32000.0f;
        g->m_vPuntoCelebracion = PuntoCelebracion(g->Posicion(), r1, r2);
        g->m_bObjetivo = 1;
    }
    const int marca = m_Balon.EnCampoDe(0) ? 0 : 1;
    const bool propia = g && g->m_nEquipo != marca;
    // The player's goals are the record's: the credited scorer's, and an own goal is nobody's.
    if (g && !propia)
        ++g->m_anEstadisticas[kEstGoles];
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    if (propia && modo != COpcionesPartido::kModoRapido)
        ObtenerMarcador().m_bMarcaGol = 1;
    // The board shows the new score until play restarts.
    if (modo != COpcionesPartido::kModoRapido)
        ObtenerMarcador().m_bVisible = 1;
    const CEquipoSim& encaja = m_aEquipos[1 - marca];
    const CJugadorSim* portero = encaja.m_nNumJugadores > 0 ? &encaja.m_aJugadores[0] : nullptr;
    if (m_pControl && g)
        m_pControl->AnadirEvento(m_nPeriodo, m_nTicksPeriodo * 45 / std::max(1, m_nTicksMitad), propia ? 1 : 0,
                                 m_pControl->m_aEquipos[g->m_nEquipo].m_nId, static_cast<uint16_t>(g->m_Entrada.m_nId),
                                 portero ? static_cast<uint16_t>(portero->m_Entrada.m_nId) : 0);
    m_pGoleador = g;
    m_nLadoSaque = 1 - marca;
    ++m_aEquipos[marca].m_nGoles;
    SonidoGol(g, marca, propia, codigo);
    const bool oro = (m_nPeriodo == 2 || m_nPeriodo == 3) && m_pControl && m_pControl->m_bGolDeOro;
    if (modo != COpcionesPartido::kModoResumen) {
        m_anMarcadorVisto[0] = m_aEquipos[0].m_nGoles;
        m_anMarcadorVisto[1] = m_aEquipos[1].m_nGoles;
    }
    if (oro) {
        if (m_nRolRed == 1)
            m_bFinOroRed = 1;
        MostrarMenu(kIncFin);
        return;
    }
    if (!m_nEventoFuera)
        m_nEventoFuera = 7;
    (void)codigo;
}
