// CSocketTCP: one non-blocking TCP socket with its closing mark and the output it has not yet taken.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/win/sockets.h"

class CSocketTCP {
public:
    CSocketTCP() = default;
    // Releases the pending output; does not close the socket (owners call Cerrar first).
    virtual ~CSocketTCP() = default;
    CSocketTCP(const CSocketTCP&) = delete;
    CSocketTCP& operator=(const CSocketTCP&) = delete;

    SOCKETW GetSocket() const { return m_hSocket; }
    void SetSocket(SOCKETW s) { m_hSocket = s; }

    // Zero-timeout polls; false without a socket or when the poll fails. A
    // socket marked closing is not writable.
    bool Escribible();
    bool HayDatos();
    // The peer has closed its side or the link failed (bytes it sent before may still wait).
    bool Colgado();
    // Shuts the socket down in both directions once; always false.
    bool Apagar();
    bool EnCierre() const { return m_bCierre; }
    // Drains one byte: true when the peer closed or the receive failed (nothing
    // waiting included), false when a byte arrived.
    bool LeerUnByte();
    // Abortive close; the socket becomes none and the closing mark clears. Always true.
    bool Cerrar();
    // Appends to the pending output, then Vaciar.
    void Enviar(const void* datos, int bytes);
    // One send of the pending output; what the socket did not take stays, in order.
    void Vaciar();
    int32_t Pendientes() const { return static_cast<int32_t>(m_aPendiente.size()); }

protected:
    // The platform calls, replaceable so that a refused or partial send can be shown.
    virtual int EnviarAlSocket(const uint8_t* datos, int bytes) { return SocketEnviar(m_hSocket, datos, bytes); }
    virtual bool ApagarSocket() { return SocketApagar(m_hSocket); }

private:
    SOCKETW m_hSocket = kSocketInvalido;
    bool m_bCierre = false;
    std::vector<uint8_t> m_aPendiente;
};
