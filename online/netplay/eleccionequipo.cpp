// The team choice over the network.
#include "online/netplay/eleccionequipo.h"

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "online/netplay/multijugador.h"
#include "online/netplay/salared.h"
#include "online/netplay/sesionred.h"
#include "platform/lienzo/net.h"
#include "texts/tx_Online.h"

namespace {

// Shared by the two notices of OnElegir, the refusal and the missing answer.
constexpr uint32_t kFlagsAvisoEquipo = 0x10001001;

}  // namespace

uint32_t CEleccionEquipoRed::Ahora() const
{
    return MilisegundosRed(m_pReloj);
}

void CEleccionEquipoRed::Pausa() const
{
    PausaRed(m_pPausa);
}

bool CEleccionEquipoRed::Enviar(uint32_t tipo, uint16_t equipo)
{
    // The request goes to the server alone. Esperar ignores the result: a failed send looks like
    // an unanswered one and is repeated in its turn.
    const std::vector<uint8_t> m = CodificarPeticionEquipo(tipo, equipo);
    return m_pRed->Enviar(m_pRed->GetIdServidor(), m.data(), static_cast<uint32_t>(m.size()), 0);
}

CEleccionEquipoRed::EResultado CEleccionEquipoRed::Esperar(uint32_t tipo, uint16_t equipo, uint32_t repeticion,
                                                           int envios, uint32_t limite)
{
    // Times are compared as unsigned differences, which stay right when the counter wraps: from
    // 0xFFFFFF00 to 0x00000100 is 512 ms.
    const uint32_t inicio = Ahora();
    uint32_t ultimo = inicio;
    int enviados = 1;
    Enviar(tipo, equipo);
    std::vector<uint8_t> buffer(64);
    for (;;) {
        // Tested on every pass, also after a dropped message, so a stream of unrelated messages
        // cannot stretch the wait.
        if (Ahora() - inicio >= limite)
            return kSinRespuesta;
        if (m_pRed->HayMensajes()) {
            uint32_t remitente = 0;
            uint32_t bytes = static_cast<uint32_t>(buffer.size());
            int32_t clase = m_pRed->Recibir(remitente, buffer.data(), bytes);
            // No message together with a byte count above the buffer's size means that the message
            // did not fit: the buffer grows to that count and the message is read again.
            if (clase == kMensajeNinguno && bytes > buffer.size()) {
                if (bytes > kMaxBytesMensaje) {
                    m_bPerdida = true;  // nothing sane can follow a message this size
                    return kPerdida;
                }
                buffer.resize(bytes);
                bytes = static_cast<uint32_t>(buffer.size());
                clase = m_pRed->Recibir(remitente, buffer.data(), bytes);
            }
            if (clase == kMensajeSesionPerdida) {
                m_bPerdida = true;
                return kPerdida;
            }
            // Only the server answers: another machine of the session (whose messages the host
            // relays) neither grants a team nor takes one away.
            SRespuestaEquipo r;
            // Type and team must both match the request, so a late answer about the team asked
            // before is not taken for this one.
            if (clase == kMensajeDatos && remitente == m_pRed->GetIdServidor() &&
                LeerRespuestaEquipo(buffer.data(), bytes, r) && r.m_nTipo == tipo && r.m_nEquipo == equipo)
                return r.Concede() ? kConcedido : kDenegado;
            continue;  // other messages are read and dropped
        }
        const uint32_t ahora = Ahora();
        // A claim is sent at about 0, 10, 20, 30 and 40 seconds and given up at 50. The first send
        // counts towards `envios`. A question goes out every 500 ms, and its 5 second limit ends
        // it long before its count does.
        if (ahora - ultimo >= repeticion) {
            if (enviados >= envios)
                return kSinRespuesta;
            Enviar(tipo, equipo);
            ++enviados;
            ultimo = ahora;
        }
        if (!m_pRed->Sondear(0)) {
            m_bPerdida = true;
            return kPerdida;
        }
        Pausa();
    }
}

bool CEleccionEquipoRed::ComprobarEquipos()
{
    // Every team starts disabled, so one left unasked or unanswered cannot keep a grant from an
    // earlier round.
    m_aHabilitados.assign(m_aEquipos.size(), false);
    if (!m_pRed)
        return false;
    for (size_t i = 0; i < m_aEquipos.size(); ++i) {
        const EResultado r =
            Esperar(kEquipoPregunta, m_aEquipos[i], kRepeticionPreguntaMs, 1 << 30, kEsperaPreguntaMs);
        // Only a lost session stops the round. A team without an answer costs up to 5 seconds and
        // stays disabled, and the next one is asked.
        if (r == kPerdida)
            return false;
        m_aHabilitados[i] = r == kConcedido;
    }
    return true;
}

int CEleccionEquipoRed::OnElegir(uint16_t equipo)
{
    if (!m_pRed)
        return 0;
    // The choice and its label are set before the wait and taken back unless the server grants the
    // team. A team not found in the list gets an empty label but is claimed all the same.
    m_nElegido = equipo;
    const CListaEquipos* lista = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = lista ? lista->GetEquipo(equipo) : nullptr;
    m_sEtiqueta = e ? e->GetNombre() : "";
    const EResultado r = Esperar(kEquipoReclamo, equipo, kRepeticionReclamoMs, kMaxReclamos,
                                 kRepeticionReclamoMs * kMaxReclamos);
    if (r == kConcedido)
        return 915;
    m_nElegido = 0;
    m_sEtiqueta.clear();
    // A refusal shows that the enabled marks are out of date, so all are asked again. A timeout
    // and a lost session share the other notice and leave the marks alone.
    if (r == kDenegado) {
        MostrarAvisoRed(tx_Online::TX_VTN_ERROR_EQUIP_ELEGIDO, kFlagsAvisoEquipo);
        ComprobarEquipos();
    } else {
        MostrarAvisoRed(tx_Online::TX_VTN_ERROR_NO_CONNECT_SERVER, kFlagsAvisoEquipo);
    }
    return 0;
}
