// The simulator's side of the match sound: the set-up values, the per-tick refresh of the running
// values, the setters through which the flow, the ball and the players post sound events (each sent
// to the followers of a networked match), and what a follower does with a received one.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "simulator/simulador.h"

namespace {

// Copies the values into the message in order and drops whatever lies past the eighth. Slots with
// no value given keep what the message's own construction put there.
SMensajeSonidoRed MensajeSonido(int tipo, std::initializer_list<int32_t> valores)
{
    SMensajeSonidoRed m;
    m.nTipo = tipo;
    int i = 0;
    for (int32_t v : valores)
        if (i < 8)
            m.anValores[i++] = v;
    return m;
}

}  // namespace

// ---- set-up ----

AjustesSonidoPartido CSimulador::AjustesSonido() const
{
    // Without a match control the settings go back as constructed. Callers therefore get a usable
    // structure in either case and need no test of their own.
    AjustesSonidoPartido a;
    if (!m_pControl)
        return a;
    const COpcionesPartido& o = m_pControl->m_Opciones;
    a.nDispositivo = o.m_nDispositivoSonido;
    a.nVolumen = o.m_nVolumen;
    // The two option arrays share their first three positions: 0 effects, 1 ambience, 2
    // commentary. The switch array has a fourth entry, 3, for the sound as a whole.
    a.nVolumenEfectos = o.m_anSonido[0];
    a.nVolumenAmbiente = o.m_anSonido[1];
    a.nVolumenComentarios = o.m_anSonido[2];
    a.bSonido = o.m_abSonido[3];
    a.bEfectos = o.m_abSonido[0];
    a.bAmbiente = o.m_abSonido[1];
    a.bComentarios = o.m_abSonido[2];
    a.bEAX = o.m_bSonido3D;
    a.bHardware = o.m_bDispositivoSonido;
    // The scale is turned round: option 0 becomes 2, option 1 stays 1 and other values become 0.
    a.nCalidad3D = o.m_nCalidadSonido == 0 ? 2 : (o.m_nCalidadSonido == 1 ? 1 : 0);
    return a;
}

// Fills the match data from the control, hands it over with the settings and starts the sound.
// Pitch size and the first player's own goal are read here, so the teams must already be in place.
// Returns 0 without a control or when the start fails.
uint8_t CSimulador::PrepararSonido()
{
    if (!m_pControl)
        return 0;
    const CControlPartido& c = *m_pControl;
    SDatosSonidoPartido d;
    d.nSede = c.m_Datos.m_nEstadio;
    for (int i = 0; i < 2; ++i) {
        d.anEquipos[i] = c.m_aEquipos[i].m_nId;
        d.anPaises[i] = c.m_aEquipos[i].m_nPais;
        d.abHumano[i] = c.m_aEquipos[i].m_bHumano;
    }
    // The simulator keeps half lengths measured from the centre spot, while the sound takes whole
    // ones, hence the doubling.
    d.fLargoCampo = 2.0f * m_fMitadLargo;
    d.fAnchoCampo = 2.0f * m_fMitadAncho;
    d.nAforo = c.m_Datos.m_nAforo;
    // Attendance is a percentage of the capacity: 75 with a capacity of 40000 gives 30000.
    // Multiplying before dividing keeps the fraction from being lost early.
    d.nEspectadores = c.m_Datos.m_nAsistencia * c.m_Datos.m_nAforo / 100;
    d.anAficion[0] = c.m_Datos.m_nAficionLocal;
    d.anAficion[1] = c.m_Datos.m_nAficionVisitante;
    // Side 0 attacks towards +x in the first half when its own goal is at -x.
    d.nSentido = m_aEquipos[0].m_aJugadores[0].PropiaPorteria().x >= 0.0f ? 1 : 0;
    d.nTicksSegundo = 30;
    // The competition words are copied with network role 0 only. A text longer than the buffer is
    // cut and still ends in a terminator.
    if (m_nRolRed == 0 && c.m_pszClaves)
        std::snprintf(d.szClaves, sizeof d.szClaves, "%s", c.m_pszClaves);
    // The generator is seeded from the match seed before the data goes in and the sound starts, so
    // equal matches begin from equal draws. A match seed of 0 still gives a seed of 1.
    m_Sonido.SembrarAleatorio(m_nSemillaPartido * 2654435761u + 1u);
    m_Sonido.PonerDatos(d, AjustesSonido());
    return m_Sonido.Iniciar() ? 1 : 0;
}

void CSimulador::AplicarOpciones()
{
    if (!m_pControl)
        return;
    // Passes the whole set of settings again, so a change made in the options during a match
    // reaches the sound without a restart.
    m_Sonido.PonerAmbiente(AjustesSonido());
    const COpcionesPartido& o = m_pControl->m_Opciones;
    // The radar frame depends on the screen size, so it is worked out again only when one of the
    // two sizes differs from the remembered pair.
    if (o.m_nAncho != m_nAnchoPantalla || o.m_nAlto != m_nAltoPantalla) {
        m_nAnchoPantalla = o.m_nAncho;
        m_nAltoPantalla = o.m_nAlto;
        CalcularMarcoRadar();
    }
}

// ---- the per-tick refresh ----

int CSimulador::CodigoAccionPoseedor(int accion)
{
    // Translates an action number into the commentary's own code. Actions 5 and 6 share code 3,
    // and an unlisted action gives 10. The per-tick refresh passes 0, so the holder is given 10
    // there.
    switch (accion) {
    case 2: return 1;
    case 3: return 2;
    case 5:
    case 6: return 3;
    case 8: return 4;
    case 9: return 9;
    case 10: return 6;
    case 12: return 7;
    case 14: return 8;
    case 18: return 5;
    default: return 10;
    }
}

// Works in quarter minutes and drops the fraction at the end. With halves of 5400 ticks, tick 2700
// of period 1 gives 2700 * 180 / 5400 = 90, plus 4 * 45 = 270, and 270 / 4 = minute 67. A half
// length of 0 is taken as 1 to avoid dividing by zero.
int CSimulador::MinutoSonido(int periodo, int ticksPeriodo, int ticksMitad)
{
    // The minute at which each period begins. Periods outside 0 to 4 are clamped to the ends, and
    // both end entries start from 0.
    static constexpr int kBase[5] = {0, 45, 90, 105, 0};
    const int p = std::clamp(periodo, 0, 4);
    return (ticksPeriodo * 180 / std::max(1, ticksMitad) + 4 * kBase[p]) / 4;
}

// Copies the match state into the sound's record, posts the events that can be read from the ball,
// moves the sounding voices and then runs the sound's own step. That step has to stay last: it
// works on the values and events written above it in the same tick.
void CSimulador::ActualizarDatosComentario()
{
    CSonidoPartido& s = m_Sonido;
    // 1.
    if (m_pControl) {
        // The three switches are read again at each refresh, so turning commentary off in the
        // options takes effect at the next one.
        const COpcionesPartido& o = m_pControl->m_Opciones;
        s.m_bPublico = o.m_abSonido[1];
        s.m_bEfectos = o.m_abSonido[0];
        s.m_bComentarios = o.m_abSonido[2];
    }
    s.m_nTicks = static_cast<int32_t>(m_nTickPartido);
    s.m_pCamara = &m_Camara.Motor();
    for (int i = 0; i < 2; ++i) {
        s.m_nGoles[i] = m_aEquipos[i].m_nGoles;
        // Possession is divided by 30, the ticks per second declared in PrepararSonido: a count of
        // 900 becomes 30. DetectarDominio compares these figures between the sides.
        s.m_nCuentaA[i] = m_aEquipos[i].m_nPosesion / 30;
        s.m_nCuentaB[i] = m_aEquipos[i].m_nTiros;
    }
    // 2.
    const C3DPoint& b = m_Balon.m_vPos;
    s.m_vBalon[0] = b.x, s.m_vBalon[1] = b.y, s.m_vBalon[2] = b.z;
    s.m_vVelocidadBalon[0] = m_Balon.m_vVel.x, s.m_vVelocidadBalon[1] = m_Balon.m_vVel.y;
    s.m_vVelocidadBalon[2] = m_Balon.m_vVel.z;
    // 3. Weather levels, drawn from the sound's own generator so that the match's stays as it is.
    s.m_nLluvia = s.m_nLluviaB = s.m_nTemporal = 0;
    // With the option off both levels stay 0. With it on, a level is drawn afresh at each refresh,
    // so it wavers between 20 and 99 while the rain or snow lasts.
    if (m_pControl && m_pControl->m_Opciones.m_bNiebla) {
        const bool lluvia = m_pControl->m_nLluvia != 0, nieve = m_pControl->m_nNieve != 0;
        s.m_nLluvia = lluvia ? s.AleatorioSonido(20, 99) : 0;
        s.m_nLluviaB = nieve ? s.AleatorioSonido(20, 99) : 0;
        s.m_nTemporal = lluvia || nieve ? 100 : 0;
    }
    // 4.
    s.m_nMinuto = MinutoSonido(m_nPeriodo, m_nTicksPeriodo, m_nTicksMitad);
    s.m_nPeriodo = static_cast<uint32_t>(m_nPeriodo + 1);
    // 5. The holder.
    const CJugadorSim* h = m_Balon.m_pPoseedor;
    // All ones marks the absence of a holder, and the commentary's possession event tests for it.
    // The other holder fields keep their last values, so they mean something only while this one
    // is set.
    s.m_nPoseedor = static_cast<uint32_t>(-1);
    if (h && m_nEstado != kSecGol) {
        s.m_nEquipoPoseedor = h->m_nEquipo + 1;
        s.m_nPoseedor = h->m_Entrada.m_nId;
        // A goalkeeper is flagged here, which keeps the possession event from naming him each time
        // he has the ball in his hands or at his feet.
        s.m_bPoseedorQuieto = h->EsPortero() ? 1 : 0;
        s.m_nClaseJugada = static_cast<uint32_t>(CodigoAccionPoseedor(0));
        s.m_bPoseedorJugando = m_nEstado == kJuego ? 1 : 0;
        s.m_nDatoPoseedor = 0;
        // The index is checked before it is used on the eleven of the line-up. A holder outside 0
        // to 10 leaves the value at 0.
        if (m_pControl && h->m_nIndice >= 0 && h->m_nIndice < 11)
            s.m_nDatoPoseedor = m_pControl->m_aEquipos[h->m_nEquipo & 1].m_aJugadores[h->m_nIndice].m_nNacionalidad;
    }
    // 6. The last touch.
    if (m_Balon.m_nUltimoEquipo == 0 || m_Balon.m_nUltimoEquipo == 1) {
        // Sides are stored as 1 and 2, since 0 means no side in this record. When neither team has
        // touched the ball the previous values stay.
        s.m_nEquipoUltimoToque = m_Balon.m_nUltimoEquipo + 1;
        s.m_bUltimoToquePoseedor = h && h == m_Balon.m_pUltimoToque ? 1 : 0;
    }
    // Kicks, shots, saves and won balls, as the ball shows them.
    if (m_nRolRed < 2 && !m_bRepeticion) {
        // This block runs with roles 0 and 1. A follower receives the same events as messages, and
        // a replay would announce old kicks a second time.
        const CJugadorSim* toque = m_Balon.m_pUltimoToque;
        const C3DPoint& chute = m_Balon.m_vUltimoChute;
        // A kick is new when its vector differs from the copy saved further down. The vector stays
        // in the ball after the kick, so without that copy the same kick would be posted at each
        // tick.
        if (toque && (chute.x != m_vChuteSonido.x || chute.y != m_vChuteSonido.y || chute.z != m_vChuteSonido.z)) {
            const float v = chute.Modulo();
            // Skipped when the kick's sound was already posted elsewhere. A speed above 0.8 sounds
            // as a strong kick, 2, and a slower one as 1.
            if (!m_bGolpeSonado)
                PonerPuntoSaque(v > 0.8f ? 2 : 1, b);
            // The pending restart is taken and cleared together, so only the first kick after it
            // counts as the restart and the next one can be a pass.
            const uint32_t saque = m_nSaqueSonido;
            m_nSaqueSonido = 0;
            // The restart kick itself: kick-off 1, corner 2, throw-in 3, free kick 4, goal kick 5 (not
            // a goalkeeper's kick out of his hands), one time in six by the sound's own draw so that
            // the restarts do not crowd the commentary past eight items a minute.
            const int kind = saque == kSaquePuerta && m_bSaqueManosSonido ? 0 : TipoSaqueSonido(saque);
            if (kind != 0 && m_Sonido.AleatorioSonido(0, 999) < 167)
                PonerDatosJugada2(toque->m_nEquipo + 1, static_cast<int>(toque->m_Entrada.m_nId), kind);
            // A pass: the ball played on to a team-mate from the feet of the player who held it, in
            // open play. A ball he kicks into space with nobody chosen to take it is no pass.
            if (m_nEstado == kJuego && saque == 0 && m_pPoseedorSonido == toque && m_Balon.m_pTirador != toque &&
                m_aEquipos[toque->m_nEquipo & 1].m_bPaseEnCurso)
                InformarPase(*toque, m_Balon.m_vObjetivoGolpe);
            // A shot is announced when the ball's shooter becomes a different player from the
            // remembered one. A rise above 0.15 makes it type 2, otherwise 1.
            if (m_Balon.m_pTirador == toque && m_pTiradorSonido != toque) {
                if (!m_bGolpeInformado)
                    AnunciarDisparo(toque->m_nEquipo + 1, static_cast<int>(toque->m_Entrada.m_nId), chute.z > 0.15f ? 2 : 1);
                // Set even when the announcement was suppressed, because the save test below
                // depends on it whoever reported the shot.
                m_bTiroEnCurso = 1;
            }
        }
        // The remembered values are renewed after the comparisons that need the old ones. Moving
        // this up would make a new kick or shooter look like the previous one.
        m_vChuteSonido = chute;
        m_bGolpeSonado = m_bGolpeInformado = 0;
        m_pTiradorSonido = m_Balon.m_pTirador;
        // A new holder is tried as a save first, then as an unmarked player picking up the rivals'
        // ball, then as a ball won directly from an opponent. At most one of these is posted.
        if (h != m_pPoseedorSonido && h) {
            const CJugadorSim* antes = m_pPoseedorSonido;
            if (h->EsPortero() && m_bTiroEnCurso) {
                // The ball's height gives the contact: under 0.3 is 1, under 1.2 is 3, higher is
                // 5. A ball held at 0.8 is therefore posted with style 4 and contact 3.
                const int contacto = b.z < 0.3f ? 1 : (b.z < 1.2f ? 3 : 5);
                AnunciarParada(h->m_nEquipo + 1, b.z < 0.3f ? 1 : 4, contacto);
            } else if (!h->EsPortero() && m_nEquipoToqueSonido == 1 - h->m_nEquipo &&
                       RivalMasCercano(*h) > 10.0f && m_Sonido.AleatorioSonido(0, 999) < 200) {
                // A player free of markers with the ball the rivals lost, one time in five.
                PonerJugadorAccion(h->m_nEquipo + 1, static_cast<int>(h->m_Entrada.m_nId));
            } else if (antes && antes->m_nEquipo != h->m_nEquipo) {
                PonerJugadorAccionB(h->m_nEquipo + 1, static_cast<int>(h->m_Entrada.m_nId));
            }
            // Whoever takes the ball ends the shot, so a goalkeeper who receives it later is not
            // credited with a save.
            m_bTiroEnCurso = 0;
        }
        m_pPoseedorSonido = h;
        m_nEquipoToqueSonido = m_Balon.m_nUltimoEquipo;
    }
    // 7. The players' shouts follow them, 8. the two teams' voices at the middle of a touchline
    // (none to follow while no voice is queued or sounding, as always without a sound device).
    if (!s.SinVoces()) {
        // Voices are keyed by player id, and a key with nothing queued or sounding is skipped.
        for (const CEquipoSim& e : m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                const CJugadorSim& j = e.m_aJugadores[i];
                const int clave = static_cast<int>(j.m_Entrada.m_nId);
                if (!s.SonidoLibre(clave))
                    s.ActualizarSonido(clave, j.m_fX, j.m_fY, j.m_fZ);
            }
        // Keys -1 and -2 stand for the two teams' voices. Both are placed at the same point.
        for (int clave = -1; clave >= -2; --clave) {
            if (s.SonidoLibre(clave)) {
                if (clave == -2)
                    break;
                continue;
            }
            s.ActualizarSonido(clave, 0.0f, m_fMitadAncho, 0.0f);
        }
    }
    // 9.
    s.Actualizar();
}

// ---- the setters ----

void CSimulador::AplicarMensajeSonido(const SMensajeSonidoRed& m)
{
    // Both the side that posts an event and a follower that receives it write the record here, so
    // the two end up with the same fields. The message type picks the group of fields, and unknown
    // types are ignored.
    CSonidoPartido& s = m_Sonido;
    const int32_t* v = m.anValores;
    auto u = [&](int i) { return static_cast<uint32_t>(v[i]); };
    switch (m.nTipo) {
    case 26:
        switch (v[0]) {
        case 0: s.m_bSilbato = 1; break;
        case 1: s.m_bSonidoArbitro = 1; break;
        case 2: s.m_bGolpeEstadio = 1; break;
        case 3: s.m_bRed = 1; break;
        case 4: s.m_bPedirMarcador = 1; break;
        case 5: s.m_bSalidaJugadores = 1; break;
        case 6: s.m_bFalta = 1; break;
        default: break;
        }
        break;
    case 27:
        // The first value tells two uses of this type apart: 7 presents a player, 8 names the
        // player of an action.
        if (v[0] == 7) {
            s.m_nJugadorPresentado = v[1];
        } else if (v[0] == 8) {
            int equipo = v[2];
            // The message names the player only: his side is found among the line-ups.
            for (int i = 0; equipo == 0 && i < 2; ++i)
                for (int k = 0; k < m_aEquipos[i].m_nNumJugadores; ++k)
                    if (static_cast<int32_t>(m_aEquipos[i].m_aJugadores[k].m_Entrada.m_nId) == v[1])
                        equipo = i + 1;
            // If the id is in neither line-up the team stays 0, which the commentary reads as no
            // event.
            s.m_nAccionEquipo = equipo;
            s.m_nAccionJugador = u(1);
        }
        break;
    case 29:
        // The order of the values is fixed by AnunciarGolSonido: side, own goal, player, a
        // constant 0, level score, and the two detail values.
        s.m_nGolEquipo = v[0];
        s.m_bGolA = static_cast<uint8_t>(v[1]);
        s.m_nGolJugador = u(2);
        s.m_bGolB = static_cast<uint8_t>(v[3]);
        s.m_bGolC = static_cast<uint8_t>(v[4]);
        s.m_nGolValorA = u(5);
        s.m_nGolValorB = u(6);
        break;
    // This type queues a sound at once instead of storing fields. The posting side never comes
    // through here for it, as ReproducirSonido has already queued its own.
    case 30: s.EncolarSonido(v[0], v[1], v[2]); break;
    case 31: s.m_nPaseEquipo = v[0], s.m_nPaseJugador = u(1), s.m_nPaseTipo = u(2); break;
    case 32: s.m_nBloque32Equipo = v[0], s.m_nBloque32Valor = u(1); break;
    case 33:
        s.m_nBloque33Equipo = v[0];
        s.m_nBloque33A = u(1);
        s.m_nBloque33Jugador = u(2);
        s.m_nBloque33B = u(3);
        s.m_bBloque33C = static_cast<uint8_t>(v[4]);
        s.m_bBloque33D = static_cast<uint8_t>(v[5]);
        // A seventh value of -1 means none was given: the flag goes to 0 and the value is stored
        // as 0, so readers must look at the flag.
        s.m_bBloque33F = v[6] != -1 ? 1 : 0;
        s.m_nBloque33E = v[6] != -1 ? v[6] : 0;
        break;
    case 34: s.m_nSaqueEquipo = v[0], s.m_nSaqueJugador = u(1), s.m_nSaqueTipo = u(2); break;
    // EstadoJugada sends this type without storing it, so these fields are filled here on a
    // receiving side only.
    case 35:
        // The restart values of a followed match: {side, kind, close, corner mark}.
        switch (v[1]) {
        case 8: s.m_bFaltaEquipo = 1, s.m_nFaltaEquipo = v[0]; break;
        case 12: s.m_bBloque35C = 1, s.m_nBloque35Equipo = v[0]; break;
        case 6:
        case 13:
            // The ball out over a goal line: the corner's mark (0 at a goal kick) and whether it
            // went out close to the goal.
            s.m_bBloque35B = 1, s.m_nBloque35B = static_cast<uint8_t>(v[3]);
            s.m_nBloque35Equipo = v[0], s.m_nBloque35Valor = static_cast<uint8_t>(v[2]);
            break;
        case 14: s.m_nBloque35E = v[0]; break;
        case 16: s.m_nBloque35D = v[0]; break;
        default: break;
        }
        break;
    case 36: s.m_nEvento36 = v[0], s.m_bEvento36A = static_cast<uint8_t>(v[1]), s.m_bEvento36B = static_cast<uint8_t>(v[2]); break;
    case 37:
        // The side is checked because it indexes the array directly and may have come from the
        // network.
        if (v[0] == 0 || v[0] == 1)
            s.m_bCambioPedido[v[0]] = 1;
        break;
    case 28:
        // The slot travels last, after its three values. Slots 9 to 11 map to entries 0 to 2, so
        // slot 10 fills entry 1.
        if (v[3] >= 9 && v[3] <= 11) {
            CSonidoPartido::SPuntoComentario& c = s.m_aPuntosComentario[v[3] - 9];
            c.bPuesto = 1;
            for (int i = 0; i < 3; ++i)
                c.anValores[i] = u(i);
        }
        break;
    case 38: s.m_nToqueEquipo = v[0], s.m_nToqueJugador = u(1), s.m_nToqueTipo = u(2); break;
    case 39: s.m_nAccionEquipoB = v[0], s.m_nAccionJugadorB = u(1); break;
    case 40: s.m_nPuntoEquipo = v[0], s.m_nPuntoValor = u(1); break;
    case 41:
        // The point travels as floats beside the integer values. The copy takes the size of the
        // destination, so the message's array must hold at least that much.
        s.m_nGolpeo = v[0];
        std::memcpy(s.m_vGolpeo, m.afPunto, sizeof s.m_vGolpeo);
        break;
    case 42: s.m_nReanudaEquipo = v[0], s.m_bReanudaB = static_cast<uint8_t>(v[1]), s.m_nReanudaValor = u(2); break;
    case 43:
        s.m_nBloque43Equipo = v[0];
        for (int i = 0; i < 4; ++i)
            s.m_nBloque43Valores[i] = u(1 + i);
        break;
    case 44: s.m_nDisparoEquipo = v[0], s.m_nDisparoJugador = u(1), s.m_nDisparoTipo = u(2); break;
    case 45:
        s.m_nJugadaEquipo = u(0), s.m_nJugadaJugador = u(1), s.m_nJugadaTipo = v[2], s.m_nJugadaValor = u(3);
        break;
    case 46: s.m_nParadaEquipo = v[0], s.m_nParadaEstilo = u(1), s.m_nParadaContacto = u(2); break;
    default: break;
    }
}

namespace {

// Stores a sound event in the record and sends it on the authoritative side.
void PublicarSonidoSim(CSimulador& sim, const SMensajeSonidoRed& m, bool guardar = true)
{
    // Callers pass false when they have stored the event themselves or when it must not be stored
    // here.
    if (guardar)
        sim.AplicarMensajeSonido(m);
    if (sim.m_nRolRed == 1 && sim.m_pSesionRed)
        sim.m_pSesionRed->EnviarSonido(m);
}

}  // namespace

// The first value of message 26 selects one flag in AplicarMensajeSonido, so the numbers in these
// setters and in that switch must change together.
void CSimulador::PitarSilbato() { PublicarSonidoSim(*this, MensajeSonido(26, {0})); }
void CSimulador::SonidoArbitro90() { PublicarSonidoSim(*this, MensajeSonido(26, {1})); }
void CSimulador::SonidoGolpeEstadio() { PublicarSonidoSim(*this, MensajeSonido(26, {2})); }
void CSimulador::SonidoRed() { PublicarSonidoSim(*this, MensajeSonido(26, {3})); }
void CSimulador::PedirMarcadorSonido() { PublicarSonidoSim(*this, MensajeSonido(26, {4})); }
void CSimulador::EnviarSonidoEstado() { PublicarSonidoSim(*this, MensajeSonido(26, {5})); }
// What this sets is m_bFalta, which the commentary picks up as event 21.
void CSimulador::VentajaSonido() { PublicarSonidoSim(*this, MensajeSonido(26, {6})); }
void CSimulador::PonerJugadorAviso(int jugador) { PublicarSonidoSim(*this, MensajeSonido(27, {7, jugador})); }

void CSimulador::PonerJugadorAccion(int equipo, int jugador)
{
    // Stored with its team; sent with the player only.
    AplicarMensajeSonido(MensajeSonido(27, {8, jugador, equipo}));
    PublicarSonidoSim(*this, MensajeSonido(27, {8, jugador}), false);
}

void CSimulador::PonerJugadorAccionB(int equipo, int jugador)
{
    PublicarSonidoSim(*this, MensajeSonido(39, {equipo, jugador}));
}

// Queues the sound directly because the caller needs the result, then sends it without storing, as
// storing would queue it twice. The message goes out even when the local queue refused the sound.
uint8_t CSimulador::ReproducirSonido(int clave, int tipo, int pais)
{
    const uint8_t r = m_Sonido.EncolarSonido(clave, tipo, pais) ? 1 : 0;
    PublicarSonidoSim(*this, MensajeSonido(30, {clave, tipo, pais}), false);
    return r;
}

void CSimulador::PonerDatosJugada(int equipo, int jugador, int tipo)
{
    PublicarSonidoSim(*this, MensajeSonido(31, {equipo, jugador, tipo}));
}

// Returns 2 for a ball played back, 3 for a switch across the pitch, 4 for a long ball and 1 for
// the rest. From (0, 0) to (5, 30) gives 3; from (0, 0) to (35, 0) gives 4. With the own goal at x
// = -50, a ball from x = 10 to x = 0 gives 2.
int CSimulador::TipoPase(float porteriaPropiaX, const C3DPoint& desde, const C3DPoint& hacia)
{
    const float dx = hacia.x - desde.x, dy = hacia.y - desde.y;
    const float largo = std::sqrt(dx * dx + dy * dy);
    // Back means towards the own goal, whose sign of x changes with the end defended. A goal at x
    // = 0 would make no pass count as back.
    const bool atras = (porteriaPropiaX < 0.0f && hacia.x < desde.x) || (porteriaPropiaX > 0.0f && hacia.x > desde.x);
    if (atras && largo > 5.0f && largo < 25.0f)
        return 2;
    if (std::fabs(dy) > 25.0f && std::fabs(dx) < 10.0f)
        return 3;
    return largo > 30.0f ? 4 : 1;
}

int CSimulador::TipoSaqueSonido(uint32_t estado)
{
    switch (estado) {
    case kSaqueCentro: return 1;
    case kSaqueCorner: return 2;
    case kSaqueBanda: return 3;
    case kTiroLibre: return 4;
    case kSaquePuerta: return 5;
    default: return 0;  // a penalty is not a restart kick for the commentary
    }
}

// Players out of the match are left out. With no rival left the result is 1e9, so the caller's
// test for more than 10 succeeds.
float CSimulador::RivalMasCercano(const CJugadorSim& j) const
{
    const CEquipoSim& otro = m_aEquipos[1 - (j.m_nEquipo & 1)];
    float cerca = 1e9f;
    for (int i = 0; i < otro.m_nNumJugadores; ++i)
        if (!otro.m_aJugadores[i].m_bFueraPartido)
            cerca = std::min(cerca, otro.m_aJugadores[i].Posicion().DistanciaXY(j.Posicion()));
    return cerca;
}

void CSimulador::PonerTandaSonido(int lado, int valor)
{
    // Read by the commentary only; a follower hears the shoot-out from its own board.
    if (lado == 0 || lado == 1) {
        // Stored as 1 or 2 so that 0 can mean that nothing has happened in the shoot-out.
        m_Sonido.m_nTandaEquipo = static_cast<uint32_t>(lado + 1);
        m_Sonido.m_nTandaValor = static_cast<uint32_t>(valor);
    }
}

void CSimulador::InformarPase(const CJugadorSim& j, const C3DPoint& punto)
{
    PonerDatosJugada(j.m_nEquipo + 1, static_cast<int>(j.m_Entrada.m_nId),
                     TipoPase(j.PropiaPorteria().x, j.Posicion(), punto));
}

void CSimulador::PonerDatosJugada2(int equipo, int jugador, int tipo)
{
    PublicarSonidoSim(*this, MensajeSonido(34, {equipo, jugador, tipo}));
}

// Sends without storing: the local record must be written by the caller, as SonidoFalta does for
// kind 8.
void CSimulador::EstadoJugada(int equipo, int tipo, int cerca, int marca)
{
    PublicarSonidoSim(*this, MensajeSonido(35, {equipo, tipo, cerca, marca}), false);
}

void CSimulador::PonerIncidente(int equipo, int valor) { PublicarSonidoSim(*this, MensajeSonido(32, {equipo, valor})); }

void CSimulador::DescribirFalta(int a1, int a2, int a3, int a4, int a5, int a6, int a7)
{
    PublicarSonidoSim(*this, MensajeSonido(33, {a1, a2, a3, a4, a5, a6, a7}));
}

void CSimulador::AnunciarToque(int equipo, int jugador, int tipo)
{
    PublicarSonidoSim(*this, MensajeSonido(38, {equipo, jugador, tipo}));
}

void CSimulador::PonerDatosSaque(int equipo, int valor) { PublicarSonidoSim(*this, MensajeSonido(40, {equipo, valor})); }

void CSimulador::PonerPuntoComentario(int ranura, int a, int b, int c)
{
    if (ranura < 9 || ranura > 11)
        return;
    PublicarSonidoSim(*this, MensajeSonido(28, {a, b, c, ranura}));
}

// Keeps the exact point locally and sends a fixed-point copy through PonerPuntoComentario. A slot
// outside 9 to 11 changes nothing.
void CSimulador::RegistrarPuntoJugada(int ranura, const C3DPoint& p)
{
    if (ranura < 9 || ranura > 11)
        return;
    SPuntoJugada& r = m_aPuntosJugada[ranura - 9];
    r.bPuesto = 1;
    r.punto = p;
    // Coordinates travel as 256ths: 1.5 becomes 384. The clamp to 8.0e6 keeps the product at
    // 2048000000, inside the range of an int.
    auto enRed = [](float v) { return static_cast<int>(std::clamp(v, -8.0e6f, 8.0e6f) * 256.0f); };
    PonerPuntoComentario(ranura, enRed(p.x), enRed(p.y), enRed(p.z));
}

// There is one record, so each call replaces the previous incident. It stays in this simulator and
// no message is sent.
void CSimulador::PonerRangoRepeticion(int equipo, int jugador, int estilo, int resultado, uint8_t ganada, uint8_t b,
                                      int victima, uint8_t tarjeta)
{
    SRangoRepeticion& r = m_RangoRepeticion;
    r.bPuesto = 1;
    r.nEquipo = equipo;
    r.nJugador = jugador;
    r.nEstilo = estilo;
    r.nResultado = resultado;
    r.bGanada = ganada;
    r.bB = b;
    r.nVictima = victima;
    r.bTarjeta = tarjeta;
}

void CSimulador::PonerPuntoSaque(int fuerza, const C3DPoint& punto)
{
    SMensajeSonidoRed m = MensajeSonido(41, {fuerza});
    m.afPunto[0] = punto.x, m.afPunto[1] = punto.y, m.afPunto[2] = punto.z;
    PublicarSonidoSim(*this, m);
}

void CSimulador::PonerDatosEntrada(int equipo, int jugador, int tipo, int valor)
{
    PublicarSonidoSim(*this, MensajeSonido(45, {equipo, jugador, tipo, valor}));
}

void CSimulador::AnunciarDisparo(int equipo, int jugador, int tipo)
{
    PublicarSonidoSim(*this, MensajeSonido(44, {equipo, jugador, tipo}));
}

void CSimulador::AnunciarParada(int equipo, int estilo, int contacto)
{
    PublicarSonidoSim(*this, MensajeSonido(46, {equipo, estilo, contacto}));
}

void CSimulador::AnunciarReanudacion(int equipo, int b, int valor)
{
    PublicarSonidoSim(*this, MensajeSonido(42, {equipo, b, valor}));
}

// The message order differs from the parameter order: the own-goal mark goes before the player,
// and the fourth value is a constant 0.
void CSimulador::AnunciarGolSonido(int equipo, int jugador, bool propia, bool empate, int valorA, int valorB)
{
    PublicarSonidoSim(*this, MensajeSonido(29, {equipo, propia ? 1 : 0, jugador, 0, empate ? 1 : 0, valorA, valorB}));
}

void CSimulador::AnunciarCambioSonido(int lado)
{
    if (lado == 0 || lado == 1)
        PublicarSonidoSim(*this, MensajeSonido(37, {lado}));
}

void CSimulador::SonidoFalta(const CJugadorSim& j, int codigo)
{
    const int premiado = 1 - (j.m_nEquipo & 1);
    const C3DPoint& punto = m_Balon.m_vPuntoSaque;
    // An offside goes out as a free kick for the other side with no player named, and skips the
    // whistling and the foul's description.
    if (codigo == kIncFueraJuego) {
        PonerDatosJugada2(premiado + 1, 0, 4);
        return;
    }
    // The fouled side's supporters whistle; the followers learn it from message 35.
    m_Sonido.m_bFaltaEquipo = 1;
    m_Sonido.m_nFaltaEquipo = premiado + 1;
    EstadoJugada(premiado + 1, 8, 0, 0);
    const bool penalti = codigo == kIncPenalti;
    // Close means within 25 of either goal line. With a half length of 52.5 that is any point
    // whose x is beyond 27.5 at either end.
    const bool cerca = std::fabs(punto.x) > m_fMitadLargo - 25.0f;
    const int tipo = penalti ? 4 : 2;
    // A card in this stoppage outranks the distance: 4 with a card, otherwise 3 when close and 2
    // when not.
    const int clase = TarjetaEnParada() ? 4 : (cerca ? 3 : 2);
    DescribirFalta(j.m_nEquipo + 1, tipo, static_cast<int>(j.m_Entrada.m_nId), clase, cerca ? 1 : 0, penalti ? 1 : 0,
                   -1);
}

// The tests run from own goal to penalty to header, so a headed own goal is reported as an own
// goal. The score is compared as it stands, so the goal must be counted before this call for an
// equaliser to be recognised. Without a scorer the player is sent as 0 and nobody shouts.
void CSimulador::SonidoGol(const CJugadorSim* g, int marca, bool propia, int lugar)
{
    // How: 10 an own goal, 5 a penalty, 4 a header, 1 a shot in open play.
    int como = 1;
    if (propia)
        como = 10;
    else if (m_bPenaltiEnCurso)
        como = 5;
    else if (m_Balon.m_vInicioChute.z > 1.2f)
        como = 4;
    const bool empate = m_aEquipos[0].m_nGoles == m_aEquipos[1].m_nGoles;
    // The place is clamped to 0 to 10 and moved up by one, so it leaves as 1 to 11 and -1 is sent
    // as 1.
    AnunciarGolSonido(marca + 1, g ? static_cast<int>(g->m_Entrada.m_nId) : 0, propia, empate, como,
                      std::clamp(lugar, 0, 10) + 1);
    // The scorer's own shout (only Spanish voices shout).
    if (g)
        g->InformarComentario(kGritoGoleador);
}
