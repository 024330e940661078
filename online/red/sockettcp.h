// CSocketTCP: one non-blocking TCP socket with its closing mark and the output it has not yet taken.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/sockets.h"

class CContextoTLS;
struct ssl_st;

class CSocketTCP {
public:
    CSocketTCP() = default;
    // Releases the pending output and the TLS state; does not close the socket (owners call Cerrar first).
    virtual ~CSocketTCP();
    CSocketTCP(const CSocketTCP&) = delete;
    CSocketTCP& operator=(const CSocketTCP&) = delete;

    SOCKETW GetSocket() const { return m_hSocket; }
    void SetSocket(SOCKETW s)
    {
        m_hSocket = s;
        m_bConectado = false;
    }

    // Zero-timeout polls; false without a socket or when the poll fails. A
    // socket marked closing is not writable.
    bool Escribible();
    // The link still carries bytes: it has connected (polled writable once) and has neither failed
    // nor been reset since, however full its buffers are now. A peer that does not read for a while
    // fills them and the socket stops polling writable until it reads again: that is no lost link.
    bool Utilizable();
    bool HayDatos();
    // The peer has closed its side or the link failed (bytes it sent before may still wait).
    bool Colgado();
    // Shuts the socket down in both directions once; always false.
    bool Apagar();
    bool EnCierre() const { return m_bCierre; }
    // Drains one byte: true when the peer closed or the receive failed (nothing
    // waiting included), false when a byte arrived.
    bool LeerUnByte();
    // Abortive close; the socket becomes none, the closing mark clears and the output not yet sent
    // is dropped (wiped). Always true.
    bool Cerrar();
    // Appends to the pending output, then Vaciar.
    void Enviar(const void* datos, int bytes);
    // One send of the pending output; what the socket did not take stays, in order.
    void Vaciar();
    int32_t Pendientes() const { return static_cast<int32_t>(m_aPendiente.size()); }

    // TLS over the socket set: a server's accepted link, or a client's link to `servidor`
    // ("host:port", under which its certificate is pinned). The handshake goes on in the sends and
    // receives below; nothing of the caller's travels before it is done and, on a client, before the
    // server's certificate passed its pin. False when TLS could not be set up.
    bool EmpezarTLS(const std::shared_ptr<CContextoTLS>& contexto, const std::string& servidor = "");
    bool ConTLS() const { return m_pTLS != nullptr; }
    // The handshake is done.
    bool TLSListo() const;
    // The SHA-256 of the certificate the peer showed in a handshake done (and so proved by its key),
    // 64 hexadecimal digits; empty when it showed none or the handshake is not done.
    std::string HuellaCertificadoPar() const;
    // One step of the handshake (the sends and receives take them too): 1 done, 0 going on, -1 failed.
    int AvanzarTLS();
    // The link's bytes: through TLS when it is set, else straight. As SocketEnviar: the count taken,
    // 0 when nothing can be taken now, -1 on an error. As SocketRecibir: the count read, 0 when the
    // peer has closed, -1 when nothing is waiting (NadaEsperando) or on an error (a failed
    // handshake, a refused certificate included).
    int EnviarDatos(const void* datos, int bytes);
    int RecibirDatos(void* datos, int bytes);
    bool NadaEsperando() const { return m_bNadaEsperando; }

protected:
    // The platform calls, replaceable so that a refused or partial send can be shown.
    virtual int EnviarAlSocket(const uint8_t* datos, int bytes) { return EnviarDatos(datos, bytes); }
    virtual bool ApagarSocket();

private:
    void SoltarTLS();

    SOCKETW m_hSocket = kSocketInvalido;
    bool m_bCierre = false;
    std::vector<uint8_t> m_aPendiente;
    ssl_st* m_pTLS = nullptr;
    std::shared_ptr<CContextoTLS> m_pContexto;
    std::string m_sServidor;  // the pin's name, held while the handshake may read it
    bool m_bNadaEsperando = false;
    bool m_bConectado = false;  // it has polled writable since its socket was set
};
