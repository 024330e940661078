// The match flow: the step that applies a pending incident and places everyone for the next state,
// the computer taker's restart kick, and the penalty shoot-out's own tick.
#include <algorithm>
#include <cmath>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/aleatorio.h"
#include "simulator/behaviour/figurajugador.h"
#include "simulator/simulador.h"

namespace {

constexpr float kGradosFlujo = 3.14159265358979f / 180.0f;

// The ball's restart spot kept inside a box shrunk by a margin.
C3DPoint DentroDeCajaFlujo(C3DPoint p, float mitadLargo, float mitadAncho, float margen)
{
    p.x = std::clamp(p.x, -(mitadLargo - margen), mitadLargo - margen);
    p.y = std::clamp(p.y, -(mitadAncho - margen), mitadAncho - margen);
    return p;
}

// A draw in 0..1 in steps of 1/32000.
float FraccionFlujo()
{
    return static_cast<float>(Random() % 32001) / 32000.0f;
}

}  // namespace

void CSimulador::PasoFlujo()
{
    const int modo = m_pControl ? m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    // 2, 3.
    if (m_nEstado == kPenalti)
        for (CPorteriaSim& p : m_aPorterias)
            p.ReiniciarRedes();
    if (modo != COpcionesPartido::kModoRapido)
        ObtenerMarcador().m_bVisible = 0;
    // 4. Modes without sequences turn a substitution request into the incident again: the stoppage
    // whose notice the run stopped at goes straight to its restart. A step without a notice pending
    // (the whistle that ends a half, players placed again) goes on as it stands: the last notice is
    // an earlier stoppage's, long restarted.
    if ((modo == COpcionesPartido::kModoResumen || modo == COpcionesPartido::kModoRapido) && m_bCambioPedido) {
        m_bCambioPedido = 0;
        if (m_nCodigoFin != 0) {
            m_nCodigoFin = m_nUltimoAviso;
            m_bSinSecuencias = 1;
            if (m_nCodigoFin == kIncFalta)
                AplicarCambiosAlineacion();
        }
    }
    // 5.
    m_nRetrasoFalta = modo == COpcionesPartido::kModoResumen || modo == COpcionesPartido::kModoRapido ? 0 : 45;
    if (m_nEstado != kSaquePuerta)
        m_bSaquePortero = 0;
    // 6. The pending incident.
    const int incidente = m_nCodigoFin;
    if (incidente != 0 && !m_bRepeticion && incidente != kIncExpulsion && incidente != kCodigoSalir) {
        m_nBitsIncidente &= static_cast<uint8_t>(~0x01u);
        PonerEstado(EstadoDeIncidente(incidente, m_bSinSecuencias != 0));
        m_aEquipos[0].PrepararDecisiones();
        m_aEquipos[1].PrepararDecisiones();
        if (incidente == kIncTiempo) {
            m_bCambioPedido = 0;
            m_nTicksPrevios += m_nTicksPeriodo;
            m_nTicksPeriodo = 0;
            if (m_pControl)
                VolcarEstadisticas();
            if (m_pControl)
                switch (m_nPeriodo) {
                case 0: m_pControl->FinPrimeraParte(); break;
                case 1: m_pControl->FinSegundaParte(); break;
                case 2: m_pControl->FinProrroga1(); break;
                case 3: m_pControl->FinProrroga2(); break;
                default: break;
                }
            if (m_nPeriodo == 1 && !(m_pControl && m_pControl->m_bProrroga)) {
                m_nPeriodo += 2;
                m_nLadoSaque = 0;
            }
            if (m_nPeriodo == 3)
                m_nLadoSaque = 0;
            ++m_nPeriodo;
        } else if (incidente >= 2 && incidente <= 8) {
            if (m_bCambioPedido || (m_pImplicado && m_pImplicado->m_bFueraPartido) || m_pJugadorIncidencia)
                AplicarCambiosAlineacion();
        }
    }
    // 7. Each shoot-out kick from the penalty spot of the first half's attacked goal.
    if (m_nPeriodo == 4 && !TandaDecidida()) {
        PonerEstado(kPenalti);
        float x = m_fMitadLargo - 11.0f;
        if (m_nLadoSaque != (m_nPeriodo & 1))
            x = -x;
        m_Balon.m_vPuntoSaque = C3DPoint(x, 0.0f, 0.0f);
    }
    // 8. A man sent off: the recording of the play before is no goal's to replay (a match set up
    // from a goal's replay file keeps the tracks it shows).
    if (m_bExpulsion && !m_pRepeticionGol)
        BorrarGrabacion();
    // 9.
    if (m_nEstado != kSecFalta && m_nEstado != kSecFueraJuego && m_nEstado != kSecPenalti) {
        m_bExpulsion = m_bAmonestacion = m_bLesionParada = 0;
        m_nBitsIncidente &= static_cast<uint8_t>(~0x01u);
        m_nRetrasoFueraJuego = 0;
        // A foul still waiting for its whistle when play stopped for something else is dropped
        // whole: what it carried (a card, a man hurt, a penalty, its spot) must not pass to the
        // next offender.
        m_pImplicado = nullptr;
        m_bFaltaPenalti = m_bFaltaLesion = m_bFaltaAmonestacion = m_bFaltaExpulsion = m_bPuntoFaltaEscrito = 0;
    }
    if (m_nEstado != kSecBanda)
        m_nTiempoMenu = 0;
    // 10. The crowd: still for a kick-off or a penalty, celebrating as the match starts.
    if (m_nEstado == kSaqueCentro || m_nEstado == kPenalti)
        m_Estadio.m_Publico.Parar();
    else if (m_nEstado == kSecInicio)
        m_Estadio.m_Publico.Animar(200000);
    // 11.
    m_pJugadorAviso = nullptr;
    m_pJugadorIncidencia = nullptr;
    if (EstadoEsUnoDe(kSaqueCentro, kSecPuerta, kSecCorner, kSecBanda) || EstadoEs(kTiroLibre, kPenalti))
        m_pEjecutor = nullptr;
    // A restart entered straight from play, without the sequence that chooses its taker, has none
    // of its own yet: the one held is the last restart's. And a taker held from the sequence who
    // has left the pitch since (carried off hurt as play stopped) cannot take it: the restart
    // would wait for him for ever.
    if (m_pEjecutor && m_nEstado >= kSaqueCentro &&
        (m_bSinSecuencias || m_pEjecutor->m_bFueraPartido || m_pEjecutor->m_nEquipo != (m_nLadoSaque & 1)))
        m_pEjecutor = nullptr;
    if (m_nEstado != kSecGol)
        m_pGoleador = nullptr;
    // 12.
    m_nTiempoTick = m_pReloj ? m_pReloj() : m_nTiempoTick;
    m_nCodigoFin = 0;
    m_nBitsIncidente &= static_cast<uint8_t>(~0x06u);
    m_bSaltoVisto = m_bSaltoRed = 0;
    m_nTicksTrasReanudar = 0;
    // 13. The ball.
    if (m_nEstado == kFinPeriodo || m_nEstado == kSecGol)
        m_Balon.SoltarPoseedor();
    else
        m_Balon.ResetPosition();
    // 14. The taker. (In the shoot-out a queue left from the user's own choices hands out his
    // next kicker.)
    const bool tiradorElegido = m_nPeriodo == 4 && !m_pEjecutor && !m_aEquipos[m_nLadoSaque & 1].m_ColaEjecutores.empty();
    if (!m_pEjecutor)
        m_pEjecutor = m_aEquipos[m_nLadoSaque & 1].ElegirEjecutor();
    if (m_pEjecutor)
        m_Balon.PonerUltimoToque(m_pEjecutor);
    EntregarMandosReanudacion();
    // 15.
    if (m_nPeriodo == 4 && !TandaDecidida()) {
        m_pTiradorTanda = m_pEjecutor;
        m_bTiradorTanda = 1;
    }
    // 16. Stamina back at the end of a period.
    if (m_nEstado == kFinPeriodo)
        for (CEquipoSim& e : m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i)
                e.m_aJugadores[i].m_nEstamina = e.m_aJugadores[i].m_nEstaminaInicial;
    // 17. Everyone in place.
    for (CEquipoSim& e : m_aEquipos)
        e.ColocarJugadores();
    // The set-piece arrangements read both sides' places.
    for (CEquipoSim& e : m_aEquipos) {
        e.PrepararReanudacion();
        e.RecalcularTactica();
        e.ReiniciarObjetivos();
    }
    ApartarJugadoresReanudacion();
    m_Arbitro.ResetPosition(m_nEstado);
    m_aLinieres[0].ResetPosition(m_nEstado);
    m_aLinieres[1].ResetPosition(m_nEstado);
    // 18.
    m_bSinSecuencias = 0;
    m_nEventoFuera = m_nTicksFuera = 0;
    m_nTicksParada = 0;
    m_bParadaTerminada = 0;
    m_bPoseedorComete = 0;
    if (m_nPeriodo == 4)
        m_nTicksPenalti = 0;
    InformarSuceso(33, nullptr, 0);
    // 19. The user chooses his own taker.
    EmpezarEleccionHumana(tiradorElegido);
    // 20. Commentary cues at a restart.
    if (EnContinuacion()) {
        ComentarReanudacion();
        // 21. The computer's restart kick.
        ReanudacionOrdenador();
    }
    // 23. After a goal, the instant replay (not in the shoot-out, nor in the background run).
    if (m_nEstado == kSecGol && m_nPeriodo != 4 && !m_bRepeticion && m_nRolRed == 0 && m_pControl &&
        m_pControl->m_Opciones.m_bRepeticiones && m_pControl->m_Opciones.m_nModo != COpcionesPartido::kModoRapido) {
        m_bRepeticionGolPedida = 1;
        TerminarEjecucion(kCodigoRepeticionGol);
    }
}

void CSimulador::ComentarReanudacion()
{
    const int lado = m_nLadoSaque & 1;
    // A corner brings the defending goalkeeper's shout, a goal kick the kicking side's, seven
    // times in ten; else, as at a kick-off or a throw-in, the restart side's own (seven in ten).
    if (m_nEstado == kSaqueCorner || m_nEstado == kSaquePuerta) {
        const int portero = m_nEstado == kSaqueCorner ? 1 - lado : lado;
        if (Random() % 1000 < 700) {
            const CEquipoSim& e = m_aEquipos[portero];
            if (e.m_nNumJugadores > 0) {
                const CJugadorSim& g = e.m_aJugadores[0];
                const int pais = m_pControl && g.m_nIndice >= 0 && g.m_nIndice < CEquipoControl::kNumJugadores
                                     ? m_pControl->m_aEquipos[portero].m_aJugadores[g.m_nIndice].m_nNacionalidad
                                     : 0;
                ReproducirSonido(static_cast<int>(g.m_Entrada.m_nId), m_nEstado == kSaqueCorner ? 12 : 13, pais);
            }
            return;
        }
    }
    if (m_nEstado == kPenalti || m_nEstado == kTiroLibre) {
        PonerSenalEstado(static_cast<int>(m_nEstado), 1, 1);
        return;
    }
    if (Random() % 1000 < 700)
        ReproducirSonido(-1 - lado, 1, m_pControl ? m_pControl->m_aEquipos[lado].m_nId : 0);
}

void CSimulador::EntregarMandosReanudacion()
{
    if (!m_pControl || m_pControl->m_Opciones.m_nModo != COpcionesPartido::kModo3D)
        return;
    // The user's side takes its own restarts: its taker goes to one of its devices, drawn.
    if (CJugadorSim* t = m_pEjecutor; t && t->m_pEquipo) {
        CEquipoSim& e = *t->m_pEquipo;
        const int n = std::min(e.m_nControladores, static_cast<int>(CEquipoSim::kMaxControladores));
        if (e.m_bHumano && n > 0 && !t->ControladoPorHumano())
            e.PonerEnRanura(static_cast<int>(Random() % n), t);
    }
    // A penalty against it: its goalkeeper goes to its first device, to dive where the user says.
    if (m_nEstado == kPenalti) {
        CEquipoSim& d = m_aEquipos[1 - (m_nLadoSaque & 1)];
        if (d.m_bHumano && d.m_nControladores > 0 && d.m_nNumJugadores > 0 && !d.m_aJugadores[0].m_bFueraPartido &&
            !d.m_aJugadores[0].ControladoPorHumano())
            d.PonerEnRanura(0, &d.m_aJugadores[0]);
    }
}

void CSimulador::EmpezarEleccionHumana(bool yaElegido)
{
    if (m_nRolRed != 0 || !m_pControl || m_pControl->m_Opciones.m_nModo != COpcionesPartido::kModo3D)
        return;
    if (m_nEstado != kPenalti && !(m_nEstado == kTiroLibre && m_nTamanoBarrera > 0))
        return;
    CEquipoSim& e = m_aEquipos[m_nLadoSaque & 1];
    const int mando = m_pEjecutor ? m_pEjecutor->IndiceMando() : -1;
    if (!e.m_bHumano || e.m_nControladores <= 0 || e.m_nNumJugadores <= 0 || mando < 0 || mando > 3 ||
        m_pEjecutor->m_pEquipo != &e)
        return;
    // The steps wait; the user's device moves a cursor over his players and picks one.
    m_bEsperaEleccion = 1;
    // In the shoot-out the kickers he chose at once take their kicks in order (the queue hands
    // them out) before he chooses again.
    if (yaElegido)
        return;
    e.m_bEligeEjecutor = 1;
    m_nElecciones = 0;
    // A press of the choice key made before the choice began does not choose.
    m_nTeclaEleccion = m_abTeclas[mando][5] ? 5 : 0;
    m_nMsTeclaEleccion = m_nRelojEleccion;
    m_nCandidato = e.SiguienteCandidato(0, -1);
    CJugadorSim* j = &e.m_aJugadores[m_nCandidato];
    std::erase(e.m_ColaEjecutores, j);
    TomarEjecutorElegido(e, j, mando);
}

void CSimulador::TomarEjecutorElegido(CEquipoSim& e, CJugadorSim* j, int mando)
{
    m_pEjecutor = j;
    m_Balon.PonerUltimoToque(j);
    e.PonerEncargado(mando, j);
    if (m_nPeriodo == 4 && !TandaDecidida()) {
        m_pTiradorTanda = j;
        j->m_bHaLanzado = 1;
    }
    m_Balon.SoltarPoseedor();
    for (CEquipoSim& t : m_aEquipos)
        t.ColocarJugadores();
    for (CEquipoSim& t : m_aEquipos) {
        t.PrepararReanudacion();
        t.RecalcularTactica();
        t.ReiniciarObjetivos();
    }
    ApartarJugadoresReanudacion();
}

void CSimulador::ReanudacionOrdenador()
{
    CJugadorSim* t = m_pEjecutor;
    if (!t)
        return;
    const C3DPoint spot = m_Balon.m_vPuntoSaque;
    const C3DPoint pos = spot;  // the taker stands at the ball when he kicks
    const C3DPoint rival = t->PorteriaRival();
    const C3DPoint propia = t->PropiaPorteria();
    C3DPoint objetivo;
    float elevacion = 85.0f, curva = 0.0f;
    switch (m_nEstado) {
    case kSaqueCentro: {
        const float a = t->m_fRumbo + 3.14159265f / 2.0f;
        objetivo = pos + C3DPoint(std::cos(a), std::sin(a), 0.0f) * 0.5f;
        elevacion = 85.0f;
        break;
    }
    case kSaqueBanda: {
        CJugadorSim* mate = t->CompaneroMasCercano(pos);
        C3DPoint dir = mate ? (mate->Posicion() - pos) : (rival - pos);
        dir.z = 0.0f;
        dir.Normaliza();
        objetivo = DentroDeCajaFlujo(pos + dir * 15.0f, m_fMitadLargo, m_fMitadAncho, 3.0f);
        m_Balon.m_pReceptorDesignado = mate;
        elevacion = 50.0f;
        break;
    }
    case kSaqueCorner: {
        C3DPoint suma;
        int n = 0;
        const CEquipoSim& e = *t->m_pEquipo;
        for (int i = 1; i < e.m_nNumJugadores; ++i) {
            const CJugadorSim& j = e.m_aJugadores[i];
            if (&j == t || j.m_bFueraPartido)
                continue;
            if (j.Posicion().DistanciaXY(rival) <= 15.0f) {
                suma += j.Posicion();
                ++n;
            }
        }
        // Nobody near the goal: the rival penalty spot.
        objetivo = n ? suma / static_cast<float>(n) : t->PuntoPenaltiRival();
        objetivo.z = 0.0f;
        const int amplitud = t->m_nCentro < 80 ? 6 : 2;
        objetivo.y += static_cast<float>(AleatorioEntre(-amplitud, amplitud));
        objetivo.x += static_cast<float>(AleatorioEntre(-amplitud, amplitud));
        elevacion = 60.0f;
        const bool mismoSigno = (spot.x > 0.0f) == (spot.y > 0.0f);
        curva = mismoSigno ? 0.1f : -0.1f;
        break;
    }
    case kTiroLibre: {
        if (std::fabs(rival.x - pos.x) > 40.0f) {
            CJugadorSim* r = t->BuscarReceptores(t->m_fRumbo + 3.14159265f / 4.0f);
            objetivo = r ? pos + (r->Posicion() - pos) * 0.7f : pos;
            elevacion = 82.0f;
        } else if (std::fabs(pos.y) < 15.0f ||
                   (std::fabs(pos.y) < 20.0f && Random() % 1000 < t->m_nPotencia / 2)) {
            objetivo = pos + (rival - pos) * 2.0f;
            objetivo.z = t->m_fZ + 0.5f;
            elevacion = 80.0f;
            const float d = C3DPoint(rival.x - pos.x, rival.y - pos.y, 0.25f).Modulo();
            curva = (Random() % 2 ? 3.0f : -3.0f) / std::max(1.0f, d);
        } else {
            const float r = FraccionFlujo();
            const float lado = pos.y >= 0.0f ? 1.0f : -1.0f;
            objetivo = t->PuntoPenaltiRival();
            objetivo.y -= lado * (3.5f + 11.5f * r);
            m_Balon.m_pReceptorDesignado = t->CompaneroMasCercano(objetivo);
            elevacion = 70.0f;
            const float r2 = FraccionFlujo();
            curva = -lado * (1.0f + r2) * 0.15f * (pos.x >= 0.0f ? 1.0f : -1.0f);
        }
        break;
    }
    case kSaquePuerta: {
        objetivo = rival * 0.6f + propia * 0.4f;
        objetivo.y += static_cast<float>(AleatorioEntre(-20, 20));
        objetivo.z = 0.0f;
        m_Balon.m_pReceptorDesignado = t->CompaneroMasCercano(objetivo);
        elevacion = 60.0f;
        break;
    }
    case kPenalti:
    default:
        objetivo = C3DPoint();
        elevacion = 85.0f;
        break;
    }
    C3DPoint paso = objetivo - pos;
    paso.z = 0.0f;
    paso.Normaliza();
    if (m_nEstado != kPenalti)
        m_Sonido.m_bBalonParado = 1;
    m_Balon.ChutarA(objetivo, curva, elevacion * kGradosFlujo, static_cast<float>(t->m_nPotencia), paso);
    EnviarChuteRed(objetivo, curva, elevacion * kGradosFlujo, t->m_nPotencia, paso);
}

void CSimulador::PasoTanda()
{
    if (m_bMenuAbierto)
        return;
    ++m_nTickPartido;
    if (TandaDecidida()) {
        if (m_nEstado != kFinPeriodo) {
            PonerEstado(kFinPeriodo);
            m_bVolverAPantalla = 1;
            m_bTiradorTanda = 0;
        } else {
            ComprobarSalto();
        }
    } else if (m_nContadorTanda == 0) {
        m_nContadorTanda = 1;
    } else if (m_nContadorTanda == 1) {
        const int tiros = m_nTandaTiros;
        JuzgarPenaltiTanda();
        if (m_nTandaTiros != tiros)
            m_nContadorTanda = 2;
        else
            m_nContadorTanda = 1;
    } else if (m_nContadorTanda < 60) {
        GestoTiradorTanda();
        ++m_nContadorTanda;
    } else {
        m_nContadorTanda = 0;
        PonerEstado(kPenalti);
        m_bVolverAPantalla = 1;
    }
    // The final whistle after the shoot-out ends the run: no flow step may clear it (the decided
    // shoot-out would whistle again every 20 s and the match never end).
    if (m_nCodigoFin == kCodigoSalir)
        return;
    // The shorter form of the local step.
    if (m_bRepeticion)
        return;
    if (m_bVolverAPantalla) {
        m_bVolverAPantalla = 0;
        PasoFlujo();
        return;
    }
    if (m_bEsperaEleccion)
        return;
    PasoPartido();
    if (m_pControl && m_pControl->m_Opciones.m_nModo == COpcionesPartido::kModo3D)
        for (CEquipoSim& e : m_aEquipos)
            e.RepartirFunciones(-1);
}

void CSimulador::GestoTiradorTanda()
{
    // The taker shows how his kick went: a scorer's gesture while the ball lies in the net, else a
    // miss's, drawn again until one of that kind plays.
    const bool gol = DetectarGol();
    CFiguraJugador* f = m_pTiradorTanda ? m_pTiradorTanda->Figura() : nullptr;
    if (!f)
        return;
    const int tipo = gol ? 37 : 39;
    if (f->TipoActual() != tipo)
        f->JugarHastaActual(f->ElegirDeTipo(tipo), tipo);
}
