// The networked match: the authoritative side's tick and what it sends, the follower's tick with its
// jitter queues, catch-up and one-tick replay, and the handling of every received message. Nothing a
// peer sends is trusted before its size, type and ranges are checked; a bad message is dropped.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/3d/camara.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gl/menu3d.h"
#include "simulator/mensajesred.h"
#include "simulator/presentation/directortv.h"
#include "simulator/simulador.h"

namespace {

constexpr int kTeclaSaltoRed = 0x39;  // the space bar
// Messages handled in one tick at most (a flood waits for the next tick).
constexpr int kMaxMensajesTick = 4096;
constexpr float kPiRed = 3.14159265358979f;

// Ticks in one second of play, by whole-number division: 20 ms a tick gives 50, and 16 ms gives
// 62, the fraction dropped. The max keeps a tick length of zero or less from dividing by zero.
int TicksPorSegundo()
{
    return 1000 / std::max(1, g_nMsTick);
}

// Brings an angle into -pi to pi, so that a difference of two headings is the short way round.
// From 3.0 to -3.0 the plain difference is -6.0, and this gives about 0.28.
float NormalizarRed(float a)
{
    return std::remainder(a, 2.0f * kPiRed);
}

// Replaces whatever the vector held with one four-byte word, so a caller can use the same vector
// for message after message without old bytes left behind it.
void PalabraEn(std::vector<uint8_t>& d, uint32_t w)
{
    d.assign(4, 0);
    red::EscribirU32(d.data(), w);
}

// A player as the messages name him, team * 16 + place in the team; -1 for none or one not on
// the pitch.
int CodigoJugadorRed(const CEquipoSim (&equipos)[2], const CJugadorSim* j)
{
    // The match is by address, not by id, so the pointer must be into these two teams' own arrays.
    // The player at place 3 of team 1 gives 1 * 16 + 3 = 19; the receiving end needs places below
    // 16 to split the code again.
    if (j)
        for (int e = 0; e < 2; ++e)
            for (int i = 0; i < equipos[e].m_nNumJugadores; ++i)
                if (&equipos[e].m_aJugadores[i] == j)
                    return e * 16 + i;
    return -1;
}

}  // namespace

// ---- sending ----

void CSimulador::EnviarRed(const void* datos, int longitud)
{
    // Role 1 is the authoritative side; a call made under another role, or with no session, does
    // nothing, so the simulation code can call this without asking first.
    if (m_nRolRed == 1 && m_pSesionRed)
        m_pSesionRed->Enviar(datos, longitud);
}

// Tells the followers that a replay starts, changes its view or ends. Mode 0 ends it; mode 2 is a
// goal's replay and carries the goal mouth and the point of the goal, which the follower copies
// into its own ball before showing it.
void CSimulador::EnviarRepeticionRed(int modo, int valor)
{
    if (m_nRolRed != 1 || !m_pSesionRed)
        return;
    red::SRepeticionRed r;
    r.nModo = modo;
    r.nValor = valor;
    if (modo == 2) {
        r.nPorteria = m_nPorteriaGol & 1;
        r.afBalon[0] = m_Balon.m_vPuntoGol.x;
        r.afBalon[1] = m_Balon.m_vPuntoGol.y;
        r.afBalon[2] = m_Balon.m_vPuntoGol.z;
    }
    // The view the user picked, so that the follower frames the replay as he does.
    if (modo != 0) {
        // A view of -1 says that no view was picked. The follower tests for zero or more, so the
        // sign alone carries m_bRepeticionVistas.
        r.nVista = m_bRepeticionVistas ? m_nVistaRepeticion : -1;
        r.nPorteriaVista = m_nPorteriaRepeticion & 1;
    }
    const std::vector<uint8_t> d = red::EmpaquetarRepeticion(r);
    m_pSesionRed->EnviarSinSecuencia(d.data(), static_cast<int>(d.size()));
}

// Sends the arguments of a shot rather than its path: the follower passes them to its own ball's
// ChutarA. It goes through EnviarRed like the tick's states, not out of sequence.
void CSimulador::EnviarChuteRed(const C3DPoint& objetivo, float curva, float elevacion, int potencia,
                                const C3DPoint& paso)
{
    if (m_nRolRed != 1 || !m_pSesionRed)
        return;
    red::SChuteRed c;
    c.nTick = static_cast<int32_t>(m_nTickPartido);
    c.afObjetivo[0] = objetivo.x, c.afObjetivo[1] = objetivo.y, c.afObjetivo[2] = objetivo.z;
    c.fCurva = curva;
    c.fElevacion = elevacion;
    c.nPotencia = potencia;
    c.afPaso[0] = paso.x, c.afPaso[1] = paso.y, c.afPaso[2] = paso.z;
    // The follower starts the shot only when this flag is set; a message with it clear would just
    // reset its m_bChuteRed.
    c.bChute = 1;
    const std::vector<uint8_t> d = red::EmpaquetarChute(c);
    EnviarRed(d.data(), static_cast<int>(d.size()));
}

// Reports a card, an injury or a shoot-out goal, which AplicarSucesoRed on the follower turns into
// entries of its own match control. The player goes both as an id and as a place in the team,
// because an injury is applied by place and checked by id.
void CSimulador::EnviarSucesoRed(int tipo, const CJugadorSim& j, int minuto, int codigo)
{
    if (m_nRolRed != 1 || !m_pSesionRed)
        return;
    red::SSucesoRed r;
    r.nTipo = static_cast<uint8_t>(tipo);
    // A team number other than 1 goes as side 0, so the side can index the two teams at the far
    // end.
    r.nLado = static_cast<uint8_t>(j.m_nEquipo == 1 ? 1 : 0);
    r.nJugador = static_cast<uint16_t>(j.m_Entrada.m_nId);
    r.nRanura = j.m_nIndice;
    r.nMinuto = minuto;
    r.nCodigo = codigo;
    const std::vector<uint8_t> d = red::EmpaquetarSuceso(r);
    m_pSesionRed->Enviar(d.data(), static_cast<int>(d.size()));
}

// Carries out on a follower what EnviarSucesoRed reported. Without a match control there is
// nowhere to record it and the event is passed over, though the caller still counts the message as
// good.
void CSimulador::AplicarSucesoRed(const red::SSucesoRed& r)
{
    if (!m_pControl)
        return;
    CControlPartido& c = *m_pControl;
    switch (r.nTipo) {
    case red::SSucesoRed::kTarjeta:
        // The card at the authority's minute, told to the screens as the authority's was.
        c.m_nMinutoVivo = r.nMinuto;
        c.EventoPantalla(r.nCodigo, r.nLado, r.nJugador);
        break;
    case red::SSucesoRed::kLesion:
        // The place must hold the same player on both machines. If the line-ups differ there, the
        // injury is left out rather than given to whoever stands in that place.
        if (r.nRanura < CEquipoControl::kNumJugadores && c.m_aEquipos[r.nLado].m_aJugadores[r.nRanura].m_nId == r.nJugador)
            c.LesionarJugador(r.nLado, r.nRanura, r.nMinuto);
        break;
    case red::SSucesoRed::kGolTanda:
        // The penalty mark goes where a goal in play has its period, and the last argument, the
        // goalkeeper in AnotarGolSeguidor, is zero here.
        c.AnadirEvento(CEventoControl::kPenalti, r.nMinuto, 0, c.m_aEquipos[r.nLado].m_nId, r.nJugador, 0);
        break;
    default: break;
    }
}

// Sends the whole shoot-out table and its current place each time, not the last kick alone. The
// follower overwrites its copy, so a repeated message does no harm and a later one makes up for
// one that was missed.
void CSimulador::EnviarTandaRed()
{
    if (m_nRolRed != 1 || !m_pSesionRed)
        return;
    red::STandaRed t;
    std::memcpy(t.a, m_abTanda, sizeof m_abTanda);
    t.nIndice = m_nTandaRanura;
    const std::vector<uint8_t> d = red::EmpaquetarTanda(t);
    m_pSesionRed->EnviarSinSecuencia(d.data(), static_cast<int>(d.size()));
}

// Sends what one match tick changed: the ball's sample, players moved at once, the holder, the
// score and, at the session's interval, the officials and the clock. The session is flushed last,
// so that what was queued for this tick is in before the batch closes.
void CSimulador::EnviarTickRed()
{
    CSesionRedSim* s = m_pSesionRed;
    // The tick number is the guard against sending twice. When the match has not advanced since
    // the last call, a second pass would add the same ball sample to the batch again.
    if (m_nRolRed != 1 || !s || m_nTickPartido == m_nTickEnviado)
        return;
    m_nTickEnviado = m_nTickPartido;
    const uint32_t tick = m_nTickPartido;
    // At least 1, since the tick is taken modulo this number below.
    const uint32_t n = static_cast<uint32_t>(std::max(1, s->IntervaloEnvio()));
    std::vector<uint8_t> d;
    // The ball's sample of this tick; the batch goes when it holds the session's count.
    {
        // The batch is a member because it fills over several ticks. A batch already at its limit
        // starts again, which keeps the write below inside the array.
        red::SLoteBalon& l = m_LoteEnvio;
        if (l.nMuestras >= red::kMaxMuestrasLote)
            l.nMuestras = 0;
        red::SMuestraBalon& m = l.a[l.nMuestras++];
        m.bOculto = m_Balon.m_bOculto;
        m.x = m_Balon.m_vPos.x;
        m.y = m_Balon.m_vPos.y;
        m.z = m_Balon.m_vPos.z;
        m.fGiro = m_Balon.m_fGiro;
        m.nTick = static_cast<int32_t>(tick);
        // The batch carries the tick of its newest sample, and the follower queues it under that.
        // With four samples from ticks 100 to 103 it is queued at 103, and the follower then
        // passes through the earlier ones on its way.
        l.nTick = static_cast<int32_t>(tick);
        // The session's count is held between 1 and the array's size. A count of 1 sends a batch
        // each tick; a larger one saves messages but makes the first sample wait for the last.
        if (l.nMuestras >= std::clamp(s->MuestrasPorLote(), 1, red::kMaxMuestrasLote)) {
            d = red::EmpaquetarLoteBalon(l);
            EnviarRed(d.data(), static_cast<int>(d.size()));
            l.nMuestras = 0;
        }
    }
    // Every player placed by a flow step, applied at once.
    if (m_bFlujoRed) {
        // The flag is cleared as it is used, so one flow step sends the line-ups once, however
        // many ticks follow.
        m_bFlujoRed = 0;
        for (CEquipoSim& e : m_aEquipos)
            for (int i = 0; i < e.m_nNumJugadores; ++i) {
                const CJugadorSim& j = e.m_aJugadores[i];
                uint8_t b[10];
                CEquipoSim::EmpaquetarEstado(b, j.m_nAnimacion, 0, e.m_nLado, i, j.m_fRumbo, j.m_fX, j.m_fY);
                // The packed state is an ordinary one; just the type in the low seven bits is
                // exchanged for the kind that is placed without a blend. The top bit is kept
                // because the packing uses it for its own data.
                b[0] = static_cast<uint8_t>((b[0] & 0x80u) | red::kEstadoJugadorYa);
                EnviarRed(b, sizeof b);
            }
    }
    // The holder and the score when they changed.
    const int poseedor = CodigoJugadorRed(m_aEquipos, m_Balon.m_pPoseedor);
    // Compared as a code, so a holder who is not among the counted players is the same as none and
    // causes no message while that lasts.
    if (poseedor != m_nPoseedorEnviado) {
        m_nPoseedorEnviado = poseedor;
        d.assign(8, 0);
        red::EscribirU32(d.data(), red::kPoseedor);
        // 255 in both bytes means no holder. Otherwise the code is split again: 19 goes as team 1,
        // place 3.
        d[4] = poseedor < 0 ? 255 : static_cast<uint8_t>(poseedor / 16);
        d[5] = poseedor < 0 ? 255 : static_cast<uint8_t>(poseedor % 16);
        EnviarRed(d.data(), 8);
    }
    if (m_aEquipos[0].m_nGoles != m_anGolesEnviados[0] || m_aEquipos[1].m_nGoles != m_anGolesEnviados[1]) {
        // The clock goes with the goal (the goal's record left in this tick's batch before it), so a
        // follower's record of the goal has the minute the authority's has.
        EnviarRelojRed();
        d.assign(6, 0);
        red::EscribirU32(d.data(), red::kMarcador);
        for (int i = 0; i < 2; ++i) {
            // The true score is remembered, while the byte sent stops at 255. Remembering the
            // clamped one would make a larger score look changed at each tick and send it without
            // end.
            m_anGolesEnviados[i] = m_aEquipos[i].m_nGoles;
            d[4 + i] = static_cast<uint8_t>(std::clamp(m_aEquipos[i].m_nGoles, 0, 255));
        }
        // Out of sequence: a follower that falls behind keeps only the newest state batch, and the
        // score, sent once a goal, must never be among those it drops.
        s->EnviarSinSecuencia(d.data(), 6);
    }
    if (m_bFinOroRed) {
        // A golden goal ends the match without the whistle's state change: the followers get the
        // period's end behind the score (out of sequence as well), and end their runs on it.
        m_bFinOroRed = 0;
        d.assign(8, 0);
        red::EscribirU32(d.data(), red::kEstadoPartido);
        red::EscribirU32(d.data() + 4, kFinPeriodo);
        s->EnviarSinSecuencia(d.data(), 8);
    }
    // The same test as the one for the flush at the end, so the officials and the clock are
    // refreshed just before a batch leaves and not in ticks between.
    if (tick % n == 0) {
        // The officials.
        d = red::EmpaquetarOficial(red::kEstadoArbitro, 0, m_Arbitro.m_nRegistro, m_Arbitro.m_nFrame, m_Arbitro.m_fRumbo,
                                   m_Arbitro.m_vPos.x, m_Arbitro.m_vPos.y, false);
        EnviarRed(d.data(), static_cast<int>(d.size()));
        for (int k = 0; k < 2; ++k) {
            const CLinierSim& l = m_aLinieres[k];
            // The linesmen are numbered 1 and 2 and the referee 0, which is also the order of the
            // follower's m_aTransicionOficialRed.
            d = red::EmpaquetarOficial(red::kEstadoLinier, k + 1, l.m_nRegistro, l.m_nFrame, l.m_fRumbo, l.m_vPos.x,
                                       l.m_vPos.y, false);
            EnviarRed(d.data(), static_cast<int>(d.size()));
        }
        EnviarRelojRed();
        // The planned receiver when it changed.
        const int receptor = CodigoJugadorRed(m_aEquipos, m_Balon.m_pReceptorDesignado);
        if (receptor != m_nReceptorEnviado) {
            m_nReceptorEnviado = receptor;
            uint32_t w = red::kReceptor;
            // Bit 15 says that there is a receiver, bits 7 to 10 hold the team and bits 11 to 14
            // the place. Team 1, place 3 adds 0x8000 + 0x80 + 0x1800 = 0x9880 to the type; with no
            // receiver the type goes alone.
            if (receptor >= 0)
                w |= 1u << 15 | static_cast<uint32_t>(receptor / 16) << 7 | static_cast<uint32_t>(receptor % 16) << 11;
            PalabraEn(d, w);
            EnviarRed(d.data(), 4);
        }
    }
    // The players' stamina, a team at a time, about once a second.
    if (tick - m_nTickEnergiaRed > static_cast<uint32_t>(TicksPorSegundo())) {
        const CEquipoSim& e = m_aEquipos[m_nEquipoEnergiaRed & 1];
        d.assign(52, 0);
        red::EscribirU32(d.data(), red::kEnergia);
        // Eleven values go whatever the size of the team, because the message has a fixed length:
        // 4 bytes of type, 44 of stamina and 4 for the team. Missing players count as zero. A
        // negative value is raised to zero before the conversion to unsigned, which is undefined
        // for it.
        for (int i = 0; i < 11; ++i) {
            const float v = i < e.m_nNumJugadores ? e.m_aJugadores[i].m_fEnergia : 0.0f;
            red::EscribirU32(d.data() + 4 + 4 * i, static_cast<uint32_t>(std::max(0.0f, v)));
        }
        red::EscribirU32(d.data() + 48, static_cast<uint32_t>(m_nEquipoEnergiaRed & 1));
        EnviarRed(d.data(), 52);
        // The teams take turns. With 50 ticks a second, and the test being "more than", a message
        // goes every 51 ticks and a given team is refreshed every 102.
        m_nEquipoEnergiaRed ^= 1;
        m_nTickEnergiaRed = tick;
    }
    if (tick % n == 0)
        s->Vaciar(tick);
    // Told at each tick, also at those in which nothing was flushed.
    s->FinTick(tick);
}

// Sends the ticks played in the period and the period itself. A negative count goes as zero, since
// the follower refuses a negative one. Byte 9 stays zero.
void CSimulador::EnviarRelojRed()
{
    uint8_t d[10] = {};
    red::EscribirU32(d, red::kReloj);
    red::EscribirU32(d + 4, static_cast<uint32_t>(std::max(0, m_nTicksPeriodo)));
    d[8] = static_cast<uint8_t>(m_nPeriodo);
    EnviarRed(d, sizeof d);
}

// Writes a goal into the follower's match control from the sound system's record of it. It must
// run after that record has arrived and before the side's score is overwritten, which is how the
// score message calls it.
void CSimulador::AnotarGolSeguidor(int marca)
{
    // The record must be for the side whose score rose; m_nGolEquipo counts sides from 1. An older
    // record for the other side is not used, and then the score changes with no event written.
    if (!m_pControl || marca < 0 || marca > 1 || m_Sonido.m_nGolEquipo != marca + 1)
        return;
    // The scorer among the line-ups (an own goal's scorer plays for the other side).
    const uint32_t goleador = m_Sonido.m_nGolJugador;
    int lado = -1;
    for (int e = 0; e < 2 && lado < 0; ++e)
        for (int i = 0; i < m_aEquipos[e].m_nNumJugadores; ++i)
            if (m_aEquipos[e].m_aJugadores[i].m_Entrada.m_nId == goleador)
                lado = e;
    // A scorer in neither line-up, or an id of zero, leaves the goal without a record rather than
    // with a wrong team.
    if (lado < 0 || goleador == 0)
        return;
    const CEquipoSim& encaja = m_aEquipos[1 - marca];
    // The side that concedes follows from the mark, not from the scorer's team, as an own goal's
    // scorer belongs to it. Its first player is entered as the goalkeeper, or 0 when the team is
    // empty.
    const CJugadorSim* portero = encaja.m_nNumJugadores > 0 ? &encaja.m_aJugadores[0] : nullptr;
    // The minute is the period's ticks scaled to a half of 45: with 9000 ticks in a half, tick
    // 3000 gives 15. It counts from the start of the period. The max avoids a division by zero
    // when no half length is set.
    m_pControl->AnadirEvento(m_nPeriodo, m_nTicksPeriodo * 45 / std::max(1, m_nTicksMitad), m_Sonido.m_bGolA ? 1 : 0,
                             m_pControl->m_aEquipos[lado].m_nId, static_cast<uint16_t>(goleador),
                             portero ? static_cast<uint16_t>(portero->m_Entrada.m_nId) : 0);
}

// Fills the card report kept on this machine and, on the authoritative side, sends the same values
// on. It does nothing unless cards are shown in a stoppage.
void CSimulador::InformarTarjeta(const CJugadorSim& infractor, bool enSuelo)
{
    if (!TarjetaEnParada())
        return;
    const int lado = infractor.m_nEquipo == 1 ? 1 : 0;
    SInformeTarjeta& t = m_InformeTarjeta;
    // Sides are 1 and 2 in the report; the follower refuses 0.
    t.nLado = lado + 1;
    // A second booking reports the booking (the yellow card is shown first).
    t.nTipo = m_bAmonestacion ? 1 : 3;
    // The count runs over both teams, not just the offender's, and stays zero without a match
    // control.
    t.nCuenta = 0;
    if (m_pControl)
        for (const CEquipoControl& b : m_pControl->m_aEquipos)
            t.nCuenta += t.nTipo == 1 ? b.m_nAmonestaciones : b.m_nLesiones;
    t.nJugadores = m_aEquipos[lado].m_nNumJugadores;
    t.bEnSuelo = enSuelo ? 1 : 0;
    if (m_nRolRed != 1 || !m_pSesionRed)
        return;
    uint8_t b[20] = {};
    // Type 43 is the one TratarMensajeRed checks as a card report. The offsets are fixed: side at
    // 4, kind at 8, count at 12, players at 16 and the flag at 17; the bytes between stay zero.
    red::EscribirU32(b, 43);
    b[4] = static_cast<uint8_t>(t.nLado);
    red::EscribirU32(b + 8, static_cast<uint32_t>(t.nTipo));
    red::EscribirU32(b + 12, static_cast<uint32_t>(t.nCuenta));
    b[16] = static_cast<uint8_t>(t.nJugadores);
    b[17] = t.bEnSuelo;
    m_pSesionRed->EnviarSinSecuencia(b, sizeof b);
}

// Adds the mark to this machine's own scene whatever its role, then passes it on when it is the
// authoritative one. The height is not sent, and the follower lays its copy at zero.
void CSimulador::AnadirMarcaSuelo(const C3DPoint& punto, float rumbo)
{
    m_Escena.marcas.Aniadir(punto, rumbo);
    if (m_nRolRed != 1)
        return;
    uint8_t b[12] = {};
    red::EscribirU32(b, red::kMarcaSuelo);
    red::EscribirI16(b + 4, red::AnguloRed(rumbo));
    // The follower divides these sixteen-bit values by 256, so 10.5 travels as 2688 and positions
    // are good to about 0.004. Bytes 10 and 11 must stay zero or the message is refused.
    red::EscribirI16(b + 6, red::CoordenadaRed(punto.x));
    red::EscribirI16(b + 8, red::CoordenadaRed(punto.y));
    EnviarRed(b, sizeof b);
}

// ---- the authoritative side ----

void CSimulador::PasoAutoritativo()
{
    // The session may be null. The steps that deal with followers are then passed over and the
    // match is still played below.
    CSesionRedSim* s = m_pSesionRed;
    // 1. The followers' messages.
    if (s) {
        std::vector<uint8_t> d;
        uint32_t lote = 0;
        int maquina = 0;
        // The count is tested before RecibirMensaje, so at the limit no further message is taken
        // out of the session and lost; the rest stay for the next tick.
        for (int k = 0; k < kMaxMensajesTick && s->RecibirMensaje(d, lote, maquina); ++k)
            TratarMensajeRed(d.data(), d.size(), lote, maquina);
        // Looked at after the messages, so that what arrived before the loss is still handled. No
        // match tick is played after it.
        if (s->Perdida()) {
            m_nCodigoFin = kCodigoSalir;
            TerminarEjecucion(kCodigoSalir);
            return;
        }
        // The remote devices play with the keys their machines sent.
        if (m_pControl)
            for (int i = 0; i < 4; ++i)
                if (m_pControl->m_Opciones.m_anDuenoMando[i] != m_nIdRed)
                    std::memcpy(m_abTeclas[i], m_abTeclasRed[i], sizeof m_abTeclas[i]);
    }
    // 2. The match waits for the followers: 16 s ahead of the most advanced one's heartbeat.
    if (s && m_nJugadoresRed > 1) {
        int32_t latido = 0;
        // The most advanced follower counts, so one slow machine does not hold up the others. With
        // no heartbeat yet this is zero.
        for (int m = 0; m < 256; ++m)
            if (m != m_nIdRed)
                latido = std::max(latido, m_anLatidoRed[m]);
        // At 50 ticks a second the limit is 800 ticks. Followers report every 8 s, so the gap has
        // to grow to about two reports before the match stops. The 64-bit cast keeps the
        // difference signed; as unsigned, a negative one would look huge.
        if (static_cast<int64_t>(m_nTickPartido) - latido >= 16 * TicksPorSegundo()) {
            // Nobody heard for 10 s while waiting: the match is left.
            const uint32_t ahora = m_pReloj();
            if (!m_bEsperandoRed) {
                // Marks when the wait began. A heartbeat clears the flag, so the 10 s are counted
                // anew from the next tick that still has to wait. The subtraction below is
                // unsigned and stays right when the clock wraps round.
                m_bEsperandoRed = 1;
                m_nInicioEsperaRed = ahora;
            } else if (ahora - m_nInicioEsperaRed >= kEsperaRedMs) {
                m_nCodigoFin = kCodigoSalir;
                TerminarEjecucion(kCodigoSalir);
            }
            return;
        }
    }
    m_bEsperandoRed = 0;
    // 3. The pause menu's shown state and the menu flag.
    const CGFX3DMenu* pausa = ListaMenus.ObtenerMenu("d");
    // A missing pause menu counts as hidden.
    const uint8_t mostrada = pausa && pausa->Visible() ? 1 : 0;
    std::vector<uint8_t> d;
    if (mostrada != m_bPausaEnviada) {
        m_bPausaEnviada = mostrada;
        // The pause word carries the menu flag as well, so the flag is noted as sent here;
        // otherwise the test below would send it a second time in the same tick.
        m_bMenuEnviado = m_bMenuAbierto ? 1 : 0;
        PalabraEn(d, red::kMenuPausa | (m_bMenuEnviado ? 1u << 7 : 0u) | (mostrada ? 1u << 8 : 0u));
        EnviarRed(d.data(), 4);
    }
    if ((m_bMenuAbierto ? 1 : 0) != m_bMenuEnviado) {
        m_bMenuEnviado = m_bMenuAbierto ? 1 : 0;
        // 135 is 7 with bit 7 set: type 7 with the menu open. A plain 7 says that it is closed.
        PalabraEn(d, m_bMenuEnviado ? 135u : 7u);
        EnviarRed(d.data(), 4);
    }
    // 7. The match tick (4 to 6 follow it, once per tick).
    if (m_nPeriodo == 4)
        PasoTanda();
    else
        PasoLocal();
    // Sent after the step, so the followers get the state this tick ended with.
    EnviarTickRed();
}

// ---- the follower ----

uint32_t CSimulador::PalabraTeclasPropias() const
{
    uint32_t w = 0;
    for (int i = 0; i < 4; ++i) {
        // Devices that another machine owns are left at zero. Without a match control there are no
        // owners, and all four count as this machine's.
        if (m_pControl && m_pControl->m_Opciones.m_anDuenoMando[i] != m_nIdRed)
            continue;
        uint32_t b = 0;
        for (int j = 0; j < 8; ++j)
            if (m_abTeclas[i][j])
                b |= 1u << j;
        // One byte a device, one bit a key: key 2 of device 1 is bit 10, or 0x400. The receiver
        // unpacks it with the same shift, 8 * i + j.
        w |= b << (8 * i);
    }
    return w;
}

void CSimulador::ProcesarMensajesRed()
{
    CSesionRedSim* s = m_pSesionRed;
    if (!s || m_nRolRed < 2)
        return;
    CAzarPartido azar(*this);
    std::vector<uint8_t> d;
    // 1. The skip key, once a press, during a stoppage sequence.
    const bool abajo = m_pTeclaSalto ? m_pTeclaSalto() : CRORIridow::keyboardMap[kTeclaSaltoRed] != 0;
    // The flag holds until the key is let go, so a key kept down through several sequences skips
    // just one. States 1 to 10 are those in which a skip is sent.
    if (abajo && m_nEstado >= 1 && m_nEstado <= 10 && !m_bSaltoEnviado) {
        PalabraEn(d, red::kSalto);
        s->EnviarA(1, d.data(), 4);
        m_bSaltoEnviado = 1;
    }
    if (!abajo)
        m_bSaltoEnviado = 0;
    // 2. This machine's keys when they changed.
    LeerTeclasTick();
    const uint32_t teclas = PalabraTeclasPropias();
    // The first word goes even when no key is down, as there is nothing yet to compare it with.
    if (!m_bTeclasEnviadas || teclas != m_nTeclasEnviadas) {
        d.assign(12, 0);
        red::EscribirU32(d.data(), red::kTeclas);
        red::EscribirU32(d.data() + 4, teclas);
        red::EscribirU32(d.data() + 8, static_cast<uint32_t>(m_nIdRed));
        // The keys are noted as sent only when the session took them. After a failure the old note
        // stands and the same word is tried again at the next tick.
        if (s->EnviarA(1, d.data(), 12)) {
            m_nTeclasEnviadas = teclas;
            m_bTeclasEnviadas = 1;
        }
    }
    // 3. What came.
    uint32_t lote = 0;
    int maquina = 0;
    // The messages go through the same handler as on the authoritative side; it checks the role,
    // and here most of what it accepts is put in queues that PasoSeguidor empties later.
    for (int k = 0; k < kMaxMensajesTick && s->RecibirMensaje(d, lote, maquina); ++k)
        TratarMensajeRed(d.data(), d.size(), lote, maquina);
    // 4. The connection lost: the match is left.
    if (s->Perdida()) {
        m_nCodigoFin = kCodigoSalir;
        TerminarEjecucion(kCodigoSalir);
        return;
    }
    // 5. One tick of replay.
    PasoSeguidor();
    // The session is given the tick this machine has shown, which lags behind the newest one
    // received.
    s->FinTick(static_cast<uint32_t>(m_nTickAplicado));
    ActualizarDatosComentario();
    // 6. The authority's end of a period reached at this machine's tick.
    if (m_nTickFinPeriodoRed >= 0 && m_nTickAplicado >= m_nTickFinPeriodoRed)
        TerminarPeriodoSeguidor();
}

// Runs when the replay has reached the tick at which the authority ended the period, not when the
// news arrived, so that the play still queued is seen first. The stored tick is cleared at once,
// or the next call would end the run again.
void CSimulador::TerminarPeriodoSeguidor()
{
    // The run ends as the authority's does at the whistle: with the period's notice code, or with
    // the match's end when the competition's rules end it here (decided on the score received).
    m_nTickFinPeriodoRed = -1;
    // With no match control there is no winner to find, and PeriodoFinal decides on that.
    const bool hayGanador =
        m_pControl && m_pControl->GanadorConMarcador(m_aEquipos[0].m_nGoles, m_aEquipos[1].m_nGoles) != 0;
    const bool final = PeriodoFinal(hayGanador);
    if (final) {
        m_bPartidoTerminado = 1;
        m_nCodigoFin = kIncFin;
    }
    m_bFinTramoRed = 1;
    TerminarEjecucion(final ? kIncFin : kIncTiempo);
}

// Whether a message of `tick` may join the follower's queues: newer than the last tick applied and
// not older than the newest queued, within the clock's range, with room in the index and in its own
// queue (`colaLlena` says whether that one is full). When it joins, it becomes the newest queued, and
// a message further ahead than the buffer's length makes the follower catch up first.
bool CSimulador::AdmitirEnCola(int32_t tick, bool colaLlena)
{
    // A tick equal to the newest queued one is let in, because the states of one batch share it.
    // With 100 applied and 104 queued, 104 and 105 may join, while 103 and 100 may not. This order
    // is what lets the queues be read from the front without sorting.
    if (tick <= m_nTickAplicado || tick < m_nTickEncolado || tick > red::kMaxTick)
        return false;
    if (m_ColaIndice.Tamano() >= red::CColaIndiceRed::kMaxEntradas || colaLlena)
        return false;
    // Set before the catch-up, which measures the delay from it. The entry itself is added by the
    // caller afterwards, so the catch-up does not find it in the queue yet.
    m_nTickEncolado = tick;
    const int buffer = m_pSesionRed ? std::max(1, m_pSesionRed->LongitudBuffer()) : 8;
    // With a buffer of 8 and tick 100 applied, a message of tick 108 still waits its turn, and one
    // of 109 starts the catch-up.
    if (tick - m_nTickAplicado > buffer)
        RecuperarRetraso(tick - m_nTickAplicado);
    return true;
}

// Queues a player's or an official's state. An entry goes into the index and one into the queue of
// its kind, in step; AplicarEntrada relies on the two being paired to know which queue to read
// next.
bool CSimulador::EncolarHumano(int32_t tick, const red::SEstadoHumanoRed& e)
{
    if (!AdmitirEnCola(tick, m_ColaHumanos.Tamano() >= red::CColaEstadosHumano::kMaxEntradas))
        return false;
    red::SEstadoHumanoRed c = e;
    // The state takes the batch's tick, from which its blend length is worked out when it is
    // applied.
    c.nTick = tick;
    m_ColaIndice.Anadir({tick, e.nTipo});
    m_ColaHumanos.Anadir(c);
    return true;
}

// The ball's batch is queued under its own tick, that of its last sample, instead of the number of
// the network batch that brought it.
bool CSimulador::EncolarBalon(const red::SLoteBalon& l)
{
    const int32_t tick = l.nTick;
    if (!AdmitirEnCola(tick, m_ColaBalon.Tamano() >= red::CColaMuestrasBalon::kMaxEntradas))
        return false;
    m_ColaIndice.Anadir({tick, 1});
    m_ColaBalon.Anadir(l);
    return true;
}

// A camera shot is kept as raw bytes, so its tick lives just in the index entry and is put back
// into the message by AplicarEntrada.
bool CSimulador::EncolarToma(int32_t tick, const red::STomaRed& t)
{
    if (!AdmitirEnCola(tick, m_ColaTomas.Tamano() >= red::CColaTomas::kMaxEntradas))
        return false;
    m_ColaIndice.Anadir({tick, 5});
    m_ColaTomas.Anadir(t);
    return true;
}

void CSimulador::RecuperarRetraso(int32_t retraso)
{
    (void)retraso;
    const int buffer = m_pSesionRed ? std::max(1, m_pSesionRed->LongitudBuffer()) : 8;
    const int32_t antes = m_nTickAplicado;
    // What is running ends where it was going.
    TerminarInterpolacionBalon(1 << 30);
    TerminarTransicionesRed(1 << 30);
    // The stretch in progress is dropped, as its movements have just been taken to their ends; a
    // new one is measured once the catch-up is over.
    m_nTicksInterpolar = 0;
    // Stops at half the buffer, not at the newest tick, which leaves some play in hand against the
    // next delay. With a buffer of 8 and 110 the newest, entries are applied until tick 106 or
    // later has been reached.
    while (m_nTickEncolado - m_nTickAplicado > buffer / 2) {
        if (m_ColaIndice.Vacia()) {
            // With nothing left to apply, the clock jumps to the newest tick. The message that
            // caused this then joins with a tick equal to the applied one, and PasoSeguidor
            // applies it with no step.
            m_nTickAplicado = m_nTickEncolado;
            break;
        }
        const int32_t tick = m_ColaIndice.Primero().nTick;
        // The clock is moved before the entry is applied. The entry's tick is then the present
        // one, and players and ball are put in place instead of starting a blend.
        m_nTickAplicado = std::max(m_nTickAplicado, tick);
        AplicarEntrada(true);
        TerminarInterpolacionBalon(1 << 30);
        TerminarTransicionesRed(1 << 30);
    }
    (void)antes;
}

// Takes the oldest index entry and its partner from the queue of its kind. With `aplicar` false
// the partner is still taken out and just not used, since leaving it there would shift each later
// pair.
void CSimulador::AplicarEntrada(bool aplicar)
{
    red::SIndiceRed i;
    if (!m_ColaIndice.Sacar(i))
        return;
    switch (i.nTipo) {
    case 1: {
        red::SLoteBalon l;
        // Sacar stands first in the test so that the batch leaves its queue whatever `aplicar`
        // says.
        if (m_ColaBalon.Sacar(l) && aplicar)
            RecibirMuestrasBalon(l);
        break;
    }
    case 2:
    case 3:
    case 4: {
        red::SEstadoHumanoRed e;
        if (m_ColaHumanos.Sacar(e) && aplicar)
            IniciarTransicionRed(e);
        break;
    }
    case 5: {
        red::STomaRed t;
        if (m_ColaTomas.Sacar(t) && aplicar) {
            // The message is built again around the stored bytes, type and tick in front, so that
            // the same unpacking that checked it on arrival reads it now.
            uint8_t b[CMensajePlanoRed::kBytes] = {};
            red::EscribirU32(b, CMensajePlanoRed::kTipoMensaje);
            red::EscribirU32(b + 4, static_cast<uint32_t>(i.nTick));
            std::memcpy(b + 8, t.a, sizeof t.a);
            CMensajePlanoRed r;
            uint32_t paso = 0;
            if (CMensajePlanoRed::Desempaquetar(b, CMensajePlanoRed::kBytes, r, paso))
                m_Camara.AplicarPlanoRed(r);
        }
        break;
    }
    default: break;
    }
}

void CSimulador::PasoSeguidor()
{
    // 1. A new stretch towards the oldest queued tick, its entries applied.
    if (m_nTicksInterpolar <= 0) {
        if (!m_ColaIndice.Vacia()) {
            // (An entry of the applied tick itself, left by a catch-up, is applied with no step.)
            const int32_t tick = m_ColaIndice.Primero().nTick;
            // The stretch is the gap to the oldest entry: applied 100 and queued 104 give four
            // ticks. The clock has not moved yet, so the blends started below measure the same
            // four and end together with it.
            m_nTicksInterpolar = std::max(0, tick - m_nTickAplicado);
            while (!m_ColaIndice.Vacia() && m_ColaIndice.Primero().nTick == tick)
                AplicarEntrada(true);
        } else {
            // Nothing moves while the queue is empty, but the wait is counted, as the heartbeat
            // below depends on it.
            ++m_nTicksSinDatos;
        }
    }
    // 2. One tick of it.
    if (m_nTicksInterpolar > 0) {
        // The ball, the people and the camera advance by the same tick before the clock does, so
        // that after the last step all of them are at the state of the tick then reached.
        AvanzarInterpolacionBalon();
        PasoTransicionesRed();
        PasoCamara(1);
        ++m_nTickAplicado;
        --m_nTicksInterpolar;
        m_nTicksSinDatos = 0;
    }
    // 3. The heartbeat every 8 s of ticks, queued or not.
    const int32_t periodo = 8 * TicksPorSegundo();
    // Ticks without data count too, so a follower that has run dry goes on reporting. At 50 ticks
    // a second a period is 400: 790 applied and 10 empty make 800, mark 2. The test below is for a
    // difference, as the mark can fall back when data returns and the empty ticks are cleared.
    const int32_t marca = (m_nTickAplicado + m_nTicksSinDatos) / periodo;
    if (marca != m_nLatidoEnviado && m_pSesionRed) {
        m_nLatidoEnviado = marca;
        uint8_t b[12] = {};
        red::EscribirU32(b, red::kLatido);
        // The tick reported is the one really applied, without the empty ticks; the authority
        // measures its lead by it.
        red::EscribirU32(b + 4, static_cast<uint32_t>(m_nTickAplicado));
        red::EscribirU32(b + 8, static_cast<uint32_t>(m_nIdRed));
        m_pSesionRed->EnviarA(1, b, sizeof b);
    }
}

// ---- the ball on a follower ----

void CSimulador::RecibirMuestrasBalon(const red::SLoteBalon& l)
{
    if (l.nTick < m_nTickAplicado || l.nMuestras < 1 || l.nMuestras > red::kMaxMuestrasLote)
        return;
    // The old batch is finished before it is replaced, because the ending reads its samples.
    TerminarInterpolacionBalon(1 << 30);
    m_LoteBalonRed = l;
    const red::SMuestraBalon& ultima = l.a[l.nMuestras - 1];
    // Being hidden and the spin are taken from the last sample at once; just the position is led
    // through the samples between.
    m_Balon.m_bOculto = ultima.bOculto;
    m_Balon.m_fGiro = ultima.fGiro;
    int k = 0;
    // Passes over samples that are already behind. With tick 100 applied and samples 99 to 102, it
    // stops at 101.
    while (k < l.nMuestras && l.a[k].nTick <= m_nTickAplicado)
        ++k;
    // When the whole batch is due now or past, the ball goes straight to its last sample and no
    // movement is left running.
    if (l.nTick == m_nTickAplicado || k >= l.nMuestras) {
        m_Balon.m_vPos = C3DPoint(ultima.x, ultima.y, ultima.z);
        m_nTicksBalonRed = 0;
        return;
    }
    const red::SMuestraBalon& m = l.a[k];
    const int pasos = std::max(1, m.nTick - m_nTickAplicado);
    m_nMuestraBalonRed = k;
    m_nTicksBalonRed = pasos;
    // The step starts from where the ball is shown, not from the sample before, so any difference
    // is spread over the way instead of being seen as a jump. The pasos value is at least 1, which
    // makes the division good.
    m_vPasoBalonRed = (C3DPoint(m.x, m.y, m.z) - m_Balon.m_vPos) / static_cast<float>(pasos);
}

// Moves the ball one tick towards its current sample and, on reaching it, sets up the way to the
// next. After the last sample the counter stays at zero and the ball rests until another batch
// comes.
void CSimulador::AvanzarInterpolacionBalon()
{
    if (m_nTicksBalonRed <= 0)
        return;
    const red::SLoteBalon& l = m_LoteBalonRed;
    m_Balon.m_vAntes = m_Balon.m_vPos;
    m_Balon.m_vPos = m_Balon.m_vPos + m_vPasoBalonRed;
    if (--m_nTicksBalonRed > 0)
        return;
    // On the sample: exactly there, then on to the next one.
    const int k = m_nMuestraBalonRed;
    // Set exactly, since the sum of many rounded steps would be slightly off and the error would
    // pass into the next leg.
    m_Balon.m_vPos = C3DPoint(l.a[k].x, l.a[k].y, l.a[k].z);
    if (k + 1 < l.nMuestras) {
        const red::SMuestraBalon& m = l.a[k + 1];
        const int pasos = std::max(1, m.nTick - l.a[k].nTick);
        m_nMuestraBalonRed = k + 1;
        m_nTicksBalonRed = pasos;
        m_vPasoBalonRed = (C3DPoint(m.x, m.y, m.z) - m_Balon.m_vPos) / static_cast<float>(pasos);
    }
}

// Takes the ball forward by the given ticks at once. Callers that want the whole way pass 1 << 30,
// a number meant to be larger than what can remain.
void CSimulador::TerminarInterpolacionBalon(int ticks)
{
    if (m_nTicksBalonRed <= 0 || ticks <= 0)
        return;
    const red::SLoteBalon& l = m_LoteBalonRed;
    const int k = m_nMuestraBalonRed;
    // What is left is the way to the current sample plus that from there to the last. With 2 ticks
    // to go to the sample of 101 and the last at 104, that is 2 + 3 = 5.
    const int64_t resto = static_cast<int64_t>(m_nTicksBalonRed) + (l.a[l.nMuestras - 1].nTick - l.a[k].nTick);
    if (ticks >= resto) {
        const red::SMuestraBalon& u = l.a[l.nMuestras - 1];
        m_Balon.m_vPos = C3DPoint(u.x, u.y, u.z);
        m_nTicksBalonRed = 0;
        return;
    }
    // A shorter move goes tick by tick, because each leg between samples has its own step.
    for (int i = 0; i < ticks && m_nTicksBalonRed > 0; ++i)
        AvanzarInterpolacionBalon();
}

// ---- players and officials on a follower ----

void CSimulador::IniciarTransicionRed(const red::SEstadoHumanoRed& e)
{
    red::STransicionRed* t = nullptr;
    float x = 0.0f, y = 0.0f, rumbo = 0.0f;
    if (e.nTipo == 2) {
        // Checked again here, as the state waited in a queue since it was checked on arrival.
        if (e.nEquipo < 0 || e.nEquipo > 1 || e.nJugador < 0 || e.nJugador >= m_aEquipos[e.nEquipo].m_nNumJugadores)
            return;
        CJugadorSim& j = m_aEquipos[e.nEquipo].m_aJugadores[e.nJugador];
        t = &m_aTransicionRed[e.nEquipo][e.nJugador];
        x = j.m_fX, y = j.m_fY, rumbo = j.m_fRumbo;
        // The animation changes when the blend starts, while the position gets there over its
        // ticks.
        j.m_nAnimacion = e.nRegistro;
    } else if (e.nTipo == 3 || e.nTipo == 4) {
        const int k = e.nTipo == 3 ? 0 : e.nEquipo;
        if (k < 0 || k > 2)
            return;
        CArbitroSim& o = k == 0 ? static_cast<CArbitroSim&>(m_Arbitro) : m_aLinieres[k - 1];
        t = &m_aTransicionOficialRed[k];
        x = o.m_vPos.x, y = o.m_vPos.y;
        o.m_nFrame = e.nFrame;
    } else {
        return;
    }
    // The ticks until the state is due. A state marked as immediate, or one already due, gives
    // zero or less and is placed without a blend below.
    const int n = e.bYa ? 0 : e.nTick - m_nTickAplicado;
    t->x = e.x, t->y = e.y, t->fRumbo = e.fRumbo;
    t->nTicks = std::max(0, n);
    if (t->nTicks > 0) {
        t->dx = (e.x - x) / static_cast<float>(n);
        t->dy = (e.y - y) / static_cast<float>(n);
        // The turn goes the short way round. The lengths divide by n, which is above zero in this
        // branch: 2.0 to cover in 5 ticks is 0.4 a tick.
        t->dRumbo = NormalizarRed(e.fRumbo - rumbo) / static_cast<float>(n);
    } else {
        // At once: no blend.
        if (e.nTipo == 2) {
            CJugadorSim& j = m_aEquipos[e.nEquipo].m_aJugadores[e.nJugador];
            j.m_fX = e.x, j.m_fY = e.y, j.m_fRumbo = e.fRumbo;
        } else {
            CArbitroSim& o = e.nTipo == 3 ? static_cast<CArbitroSim&>(m_Arbitro) : m_aLinieres[e.nEquipo - 1];
            o.m_vPos.x = e.x, o.m_vPos.y = e.y;
        }
        t->nTicks = 0;
    }
}

// Moves everyone who has a blend running by one tick. People without one stay where they are until
// a new state arrives.
void CSimulador::PasoTransicionesRed()
{
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < m_aEquipos[e].m_nNumJugadores && i < CEquipoSim::kMaxJugadores; ++i) {
            red::STransicionRed& t = m_aTransicionRed[e][i];
            if (t.nTicks <= 0)
                continue;
            CJugadorSim& j = m_aEquipos[e].m_aJugadores[i];
            // The last tick takes the target itself, so rounding in the steps leaves nothing
            // behind.
            if (--t.nTicks == 0) {
                j.m_fX = t.x, j.m_fY = t.y, j.m_fRumbo = t.fRumbo;
            } else {
                j.m_fX += t.dx, j.m_fY += t.dy;
                j.m_fRumbo = NormalizarRed(j.m_fRumbo + t.dRumbo);
            }
        }
    for (int k = 0; k < 3; ++k) {
        red::STransicionRed& t = m_aTransicionOficialRed[k];
        if (t.nTicks <= 0)
            continue;
        CArbitroSim& o = k == 0 ? static_cast<CArbitroSim&>(m_Arbitro) : m_aLinieres[k - 1];
        if (--t.nTicks == 0) {
            o.m_vPos.x = t.x, o.m_vPos.y = t.y;
        } else {
            o.m_vPos.x += t.dx, o.m_vPos.y += t.dy;
        }
        // An official's animation advances with his blend, so it stands still when he has none.
        o.AvanzarAnimacion();
    }
}

// Takes the running blends forward by several ticks at once. As the steps are equal, k of them are
// one multiplication. Unlike the tick-by-tick version it does not advance the officials'
// animation.
void CSimulador::TerminarTransicionesRed(int ticks)
{
    if (ticks <= 0)
        return;
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < CEquipoSim::kMaxJugadores; ++i) {
            red::STransicionRed& t = m_aTransicionRed[e][i];
            if (t.nTicks <= 0)
                continue;
            CJugadorSim& j = m_aEquipos[e].m_aJugadores[i];
            // Not more than the blend has left, so a huge count simply ends it on its target.
            const int k = std::min(ticks, t.nTicks);
            t.nTicks -= k;
            if (t.nTicks == 0) {
                j.m_fX = t.x, j.m_fY = t.y, j.m_fRumbo = t.fRumbo;
            } else {
                j.m_fX += t.dx * static_cast<float>(k), j.m_fY += t.dy * static_cast<float>(k);
                j.m_fRumbo = NormalizarRed(j.m_fRumbo + t.dRumbo * static_cast<float>(k));
            }
        }
    for (int k = 0; k < 3; ++k) {
        red::STransicionRed& t = m_aTransicionOficialRed[k];
        if (t.nTicks <= 0)
            continue;
        CArbitroSim& o = k == 0 ? static_cast<CArbitroSim&>(m_Arbitro) : m_aLinieres[k - 1];
        const int p = std::min(ticks, t.nTicks);
        t.nTicks -= p;
        if (t.nTicks == 0) {
            o.m_vPos.x = t.x, o.m_vPos.y = t.y;
        } else {
            o.m_vPos.x += t.dx * static_cast<float>(p), o.m_vPos.y += t.dy * static_cast<float>(p);
        }
    }
}

// ---- every message ----

bool CSimulador::TratarMensajeRed(const uint8_t* p, size_t n, uint32_t lote, int maquina)
{
    // Handles one message of either side. `bien` starts false and is set just where a case has
    // accepted the whole message, so a case that leaves early counts as a refusal.
    const int tipo = red::TipoMensaje(p, n);
    bool bien = false;
    // The ball's batch is let past the fixed-length test because its length depends on the number
    // of samples; LeerLoteBalon is given the length instead. No byte is read before these tests
    // have passed.
    if (tipo >= 0 && (tipo == red::kLoteBalon || red::LongitudValida(tipo, n)) && n <= red::kMaxBytesMensaje) {
        const uint32_t w = red::LeerU32(p);
        const bool seguidor = m_nRolRed >= 2;
        const bool autoridad = m_nRolRed == 1;
        // The machine a message claims is the one the session names, and a real one.
        const bool maquinaValida = maquina >= 2 && maquina < 256 && maquina != m_nIdRed;
        switch (tipo) {
        case red::kEstadoJugador:
        case red::kEstadoJugadorYa:
        case red::kEstadoLinier:
        case red::kEstadoArbitro: {
            red::SEstadoHumanoRed e;
            // The batch number becomes the state's tick, so it must fit the signed range before
            // the cast. The player's place is checked against the team as it stands here, not just
            // against the largest team.
            if (seguidor && lote <= static_cast<uint32_t>(red::kMaxTick) &&
                red::LeerEstadoHumano(p, n, CEquipoSim::kMaxJugadores, e) &&
                (e.nTipo != 2 || e.nJugador < m_aEquipos[e.nEquipo].m_nNumJugadores))
                bien = EncolarHumano(static_cast<int32_t>(lote), e);
            break;
        }
        case red::kLoteBalon: {
            red::SLoteBalon l;
            if (seguidor && red::LeerLoteBalon(p, n, l))
                bien = EncolarBalon(l);
            break;
        }
        // Accepted in any role and with no effect here.
        case red::kListo: bien = true; break;
        case red::kMenuAbierto:
            // Besides type 7 in the low seven bits, just bit 7, the open flag, may be set.
            if ((w & ~0xFFu) == 0 && (w & 0x7Fu) == 7u) {
                m_bMenuAbierto = w >> 7 & 1u;
                bien = true;
            }
            break;
        case red::kMenuPausa:
            if (seguidor && (w >> 9) == 0) {
                const bool mostrar = (w >> 8 & 1u) != 0;
                // The menu is opened or closed when this machine's differs from the authority's,
                // so a repeated message changes nothing. The flag is stored after the call, which
                // makes the authority's value the one that remains.
                const bool activo = ListaMenus.HayMenuActivo();
                if (!activo && mostrar) {
                    AbrirMenuPausa();
                    m_bMenuAbierto = w >> 7 & 1u;
                } else if (activo && !mostrar) {
                    CerrarMenuAbierto();
                    m_bMenuAbierto = w >> 7 & 1u;
                }
                bien = true;
            }
            break;
        case red::kTeclas: {
            const int quien = static_cast<int>(red::LeerU32(p + 8));
            // The id written in the message must be that of the machine the session received it
            // from, and the type word must have no extra bits.
            if (autoridad && maquinaValida && quien == maquina && m_pControl && w == red::kTeclas) {
                const uint32_t teclas = red::LeerU32(p + 4);
                for (int i = 0; i < 4; ++i) {
                    // A machine sets the keys of the devices it owns and no others, whatever bits
                    // its word holds.
                    if (m_pControl->m_Opciones.m_anDuenoMando[i] != maquina)
                        continue;
                    for (int j = 0; j < 8; ++j)
                        m_abTeclasRed[i][j] = (teclas >> (8 * i + j) & 1u) ? 1 : 0;
                }
                bien = true;
            }
            break;
        }
        case red::kControl: {
            int lado = 0, indice = 0, ranura = 0;
            if (seguidor && (w >> 18) == 0 &&
                CEquipoSim::LeerPalabraControl(w, CEquipoSim::kMaxJugadores, lado, indice, ranura) &&
                ranura >= 0 && ranura < CEquipoSim::kMaxControladores &&
                indice < m_aEquipos[lado].m_nNumJugadores) {
                CEquipoSim& e = m_aEquipos[lado];
                // A place below zero empties the controller's slot.
                e.PonerEnRanura(ranura, indice >= 0 ? &e.m_aJugadores[indice] : nullptr);
                bien = true;
            }
            break;
        }
        case red::kEstadoPartido: {
            // Just the low byte holds the state.
            const uint32_t v = red::LeerU32(p + 4) & 0xFFu;
            if (seguidor && w == red::kEstadoPartido && v <= kPenalti && v != 10) {
                PonerEstado(v);
                // The period ends on this machine when it has played up to the batch that said so.
                if (v == kFinPeriodo) {
                    // The state is set on arrival but the period's end waits for the replay: the
                    // batch number is kept, and ProcesarMensajesRed ends the run when that tick
                    // has been applied. The limit is taken before the cast so that the number
                    // cannot turn negative, which would mean no end pending.
                    m_nTickFinPeriodoRed = static_cast<int32_t>(std::min<uint32_t>(lote, red::kMaxTick));
                    if (m_nPeriodo == 2 && m_pControl)
                        m_pControl->m_bProrrogaJugada = 1;
                }
                bien = true;
            }
            break;
        }
        case red::kReloj: {
            const int32_t t = static_cast<int32_t>(red::LeerU32(p + 4));
            // A count above the signed range turns negative in the cast and is refused here. The
            // clock is set on arrival and does not pass through the queues.
            if (seguidor && w == red::kReloj && t >= 0 && t <= red::kMaxTick && p[8] <= 4) {
                m_nTicksPeriodo = t;
                m_nPeriodo = p[8];
                bien = true;
            }
            break;
        }
        case red::kMarcador:
            if (seguidor && w == red::kMarcador) {
                for (int i = 0; i < 2; ++i) {
                    // One more goal for a side: the goal's record (the scorer) came just before.
                    if (p[4 + i] == m_aEquipos[i].m_nGoles + 1)
                        AnotarGolSeguidor(i);
                    // Stored after the comparison above, which needs the old score. A score that
                    // rises by more than one, or falls, is taken over without a goal being
                    // recorded.
                    m_aEquipos[i].m_nGoles = p[4 + i];
                    m_anMarcadorVisto[i] = p[4 + i];
                }
                bien = true;
            }
            break;
        case red::kPoseedor: {
            const int e = p[4], j = p[5];
            if (!seguidor || w != red::kPoseedor)
                break;
            if (e == 255) {
                m_Balon.SoltarPoseedor();
                bien = true;
            } else if (e <= 1 && j < m_aEquipos[e].m_nNumJugadores) {
                CJugadorSim* jugador = &m_aEquipos[e].m_aJugadores[j];
                m_Balon.PonerPoseedor(jugador);
                m_Balon.PonerUltimoToque(jugador);
                bien = true;
            }
            break;
        }
        case red::kLatido: {
            const int32_t t = static_cast<int32_t>(red::LeerU32(p + 4));
            const int quien = static_cast<int>(red::LeerU32(p + 8));
            // A tick ahead of the authority's own is refused, since it would hide a follower that
            // has fallen behind.
            if (autoridad && w == red::kLatido && maquinaValida && quien == maquina && t >= 0 &&
                t <= static_cast<int32_t>(m_nTickPartido)) {
                // The larger value is kept, so a heartbeat that comes late does not take the
                // follower back.
                m_anLatidoRed[maquina] = std::max(m_anLatidoRed[maquina], t);
                // Ends the wait for now; the next tick measures the lead again and starts a new
                // wait if it is still too long.
                m_bEsperandoRed = 0;
                bien = true;
            }
            break;
        }
        case red::kPlano: {
            CMensajePlanoRed r;
            uint32_t paso = 0;
            if (seguidor && CMensajePlanoRed::Desempaquetar(p, static_cast<int>(n), r, paso) &&
                paso <= static_cast<uint32_t>(red::kMaxTick) &&
                // Its subject: none, a player on the pitch, or an official (side 2: 0 the referee,
                // 1 and 2 the linesmen).
                (r.nLado == 255 || (r.nLado <= 1 && (r.nIndice == 255 || r.nIndice < m_aEquipos[r.nLado].m_nNumJugadores)) ||
                 (r.nLado == 2 && r.nIndice <= 2))) {
                // Unpacking served to check the message. The raw bytes are what is queued, and
                // they are unpacked again when the shot's tick comes.
                red::STomaRed t;
                std::memcpy(t.a, p + 8, sizeof t.a);
                bien = EncolarToma(static_cast<int32_t>(lote), t);
            }
            break;
        }
        case red::kReceptor:
            if (seguidor && (w >> 16) == 0) {
                if (!(w >> 15 & 1u)) {
                    m_Balon.m_pReceptorDesignado = nullptr;
                    bien = true;
                } else {
                    // The reverse of the word built in EnviarTickRed: 0x9880 gives team 1 and
                    // place 3.
                    const int e = static_cast<int>(w >> 7 & 15u), j = static_cast<int>(w >> 11 & 15u);
                    if (e <= 1 && j < m_aEquipos[e].m_nNumJugadores) {
                        m_Balon.m_pReceptorDesignado = &m_aEquipos[e].m_aJugadores[j];
                        bien = true;
                    }
                }
            }
            break;
        case red::kSalto:
            if (autoridad && w == red::kSalto && maquinaValida) {
                // During a replay the skip ends it directly; otherwise it is left as a flag for
                // the match to act on.
                if (m_bRepeticionCorriendo)
                    TerminarReplay();
                else
                    m_bSaltoRed = 1;
                bien = true;
            }
            break;
        case red::kMarcaSuelo:
            if (seguidor && w == red::kMarcaSuelo && p[10] == 0 && p[11] == 0) {
                const float x = static_cast<float>(red::LeerI16(p + 6)) / 256.0f;
                const float y = static_cast<float>(red::LeerI16(p + 8)) / 256.0f;
                m_Escena.marcas.Aniadir(C3DPoint(x, y, 0.0f), red::AnguloDeRed(red::LeerI16(p + 4)));
                bien = true;
            }
            break;
        case red::kCamaraLibre: {
            red::SCamaraRed c;
            if (seguidor && red::LeerCamara(p, n, c)) {
                // This camera is set on arrival and does not wait in the queue of shots.
                CGFX3DCamera& m = m_Camara.Motor();
                m.SetEye(C3DPoint(c.afOjo[0], c.afOjo[1], c.afOjo[2]));
                m.SetTarget(C3DPoint(c.afObjetivo[0], c.afObjetivo[1], c.afObjetivo[2]));
                m.SetAngular(c.fAngular);
                m.SetZoom(c.fZoom);
                m_nValorCamaraRed = c.nValor;
                bien = true;
            }
            break;
        }
        case red::kRepeticion: {
            red::SRepeticionRed r;
            if (seguidor && red::LeerRepeticion(p, n, r)) {
                m_bRepeticion = r.nModo != 0 ? 1 : 0;
                m_bRepeticionGolRed = r.nModo == 2 ? 1 : 0;
                if (r.nModo == 2) {
                    m_nValorRepeticionRed = r.nValor;
                    m_nPorteriaGol = r.nPorteria;
                    m_Balon.m_vPuntoGol = C3DPoint(r.afBalon[0], r.afBalon[1], r.afBalon[2]);
                }
                // The authority's view: a change cuts to it and names it, as his own choice does.
                if (r.nModo == 0) {
                    m_bRepeticionVistas = 0;
                } else {
                    const bool vistas = r.nVista >= 0;
                    m_nPorteriaRepeticion = r.nPorteriaVista;
                    // Called just when the view differs from the present one, so a repeated
                    // message does not cut again. The goal mouth is set before it, ready for the
                    // new view.
                    if (vistas != (m_bRepeticionVistas != 0) || (vistas && r.nVista != m_nVistaRepeticion))
                        PonerVistaRepeticion(r.nVista);
                }
                bien = true;
            }
            break;
        }
        case red::kChute: {
            red::SChuteRed c;
            if (seguidor && red::LeerChute(p, n, c)) {
                m_bChuteRed = c.bChute;
                if (c.bChute)
                    m_Balon.ChutarA(C3DPoint(c.afObjetivo[0], c.afObjetivo[1], c.afObjetivo[2]), c.fCurva,
                                    c.fElevacion, static_cast<float>(c.nPotencia),
                                    C3DPoint(c.afPaso[0], c.afPaso[1], c.afPaso[2]));
                bien = true;
            }
            break;
        }
        case red::kPareja: {
            red::SParejaRed r;
            // The places are compared with the line-ups only when the message holds a pair;
            // without one they mean nothing, and the message clears the selection.
            if (seguidor && red::LeerPareja(w, CEquipoSim::kMaxJugadores, r) &&
                (!r.bHay || (r.anJugador[0] < m_aEquipos[r.anEquipo[0]].m_nNumJugadores &&
                             r.anJugador[1] < m_aEquipos[r.anEquipo[1]].m_nNumJugadores))) {
                m_ParejaRed = r;
                AplicarSeleccionRed(r);
                bien = true;
            }
            break;
        }
        case red::kSucesoPartido: {
            red::SSucesoRed r;
            if (seguidor && red::LeerSuceso(p, n, r)) {
                AplicarSucesoRed(r);
                bien = true;
            }
            break;
        }
        case red::kTanda: {
            red::STandaRed t;
            if (seguidor && red::LeerTanda(p, n, t)) {
                std::memcpy(m_abTanda, t.a, sizeof m_abTanda);
                m_nTandaRanura = t.nIndice;
                bien = true;
            }
            break;
        }
        case red::kEnergia: {
            const uint32_t e = red::LeerU32(p + 48);
            if (!seguidor || w != red::kEnergia || e > 1)
                break;
            // All eleven values are read and checked before the first is stored, so one bad value
            // refuses the message and leaves the whole team as it was.
            int32_t v[11];
            bool valido = true;
            for (int i = 0; i < 11; ++i) {
                v[i] = static_cast<int32_t>(red::LeerU32(p + 4 + 4 * i));
                valido = valido && v[i] >= 0 && v[i] <= static_cast<int32_t>(2.0f * kEnergiaPlena);
            }
            if (!valido)
                break;
            CEquipoSim& q = m_aEquipos[e];
            for (int i = 0; i < 11 && i < q.m_nNumJugadores; ++i)
                q.m_aJugadores[i].m_fEnergia = static_cast<float>(v[i]);
            bien = true;
            break;
        }
        default:
            // These types share one form, read by LeerSonido.
            if (tipo >= 26 && tipo <= 46) {
                SMensajeSonidoRed m;
                if (seguidor && red::LeerSonido(p, n, m)) {
                    // The card report: a side code, a kind of card and a team's count of players.
                    const int32_t* v = m.anValores;
                    if (tipo == 43 && ((v[0] != 1 && v[0] != 2) || (v[1] != 1 && v[1] != 3) || v[2] < 0 ||
                                       v[3] > CEquipoSim::kMaxJugadores || v[4] > 1))
                        break;
                    // Applied after the check of the card report, so that a report with bad values
                    // is refused whole and makes no sound.
                    AplicarMensajeSonido(m);
                    if (tipo == 43)
                        m_InformeTarjeta = {v[0], v[1], v[2], v[3], static_cast<uint8_t>(v[4])};
                    bien = true;
                }
            }
            break;
        }
    }
    // The count includes states that were well formed but came too late for the queues or found
    // them full, because the queueing functions return false for those too.
    if (!bien)
        ++m_nMensajesRechazados;
    return bien;
}
