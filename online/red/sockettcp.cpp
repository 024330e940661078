// CSocketTCP: zero-timeout polls, two-phase closing and the kept unsent tail.
#include "online/red/sockettcp.h"

#include <cstddef>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include "online/red/enlacetls.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <mutex>

namespace {

// The TLS records go through the socket as the links' own sends do: a peer gone raises no SIGPIPE.
int FdBio(BIO* b)
{
    return static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(b)));
}

// A full socket buffer or an interrupted call is marked as a retry, which SSL_get_error turns into
// WANT_WRITE. Without the mark a busy link would look like a failed one.
int EscribirBio(BIO* b, const char* datos, int bytes)
{
    BIO_clear_retry_flags(b);
    const ssize_t n = ::send(FdBio(b), datos, static_cast<size_t>(bytes), MSG_NOSIGNAL);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        BIO_set_retry_write(b);
    return static_cast<int>(n);
}

int LeerBio(BIO* b, char* datos, int bytes)
{
    BIO_clear_retry_flags(b);
    const ssize_t n = ::recv(FdBio(b), datos, static_cast<size_t>(bytes), 0);
    // A result of 0, the peer's end of stream, gets no retry mark, so it is not mistaken for a
    // quiet link.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        BIO_set_retry_read(b);
    return static_cast<int>(n);
}

// OpenSSL flushes its BIO during the handshake and takes 0 as failure; there is nothing buffered
// here, so the flush simply succeeds.
long ControlBio(BIO*, int orden, long, void*)
{
    return orden == BIO_CTRL_FLUSH ? 1 : 0;
}

// The method table is made once, even with several threads, and shared by the links for the life
// of the process. If its creation fails it stays null, which EmpezarTLS checks.
BIO_METHOD* MetodoBio()
{
    static std::once_flag una;
    static BIO_METHOD* metodo = nullptr;
    std::call_once(una, [] {
        metodo = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "klb socket");
        if (metodo) {
            BIO_meth_set_write(metodo, EscribirBio);
            BIO_meth_set_read(metodo, LeerBio);
            BIO_meth_set_ctrl(metodo, ControlBio);
        }
    });
    return metodo;
}

}  // namespace

CSocketTCP::~CSocketTCP()
{
    SoltarTLS();
}

// SSL_free also frees the attached BIO, but the socket stays open, since that BIO has no destroy
// step. The context is released after the SSL made from it.
void CSocketTCP::SoltarTLS()
{
    if (m_pTLS)
        SSL_free(m_pTLS);
    m_pTLS = nullptr;
    m_pContexto.reset();
}

// Only prepares the TLS state on an open socket; the handshake advances through AvanzarTLS. Any
// earlier TLS state is dropped first, even when the call then fails.
bool CSocketTCP::EmpezarTLS(const std::shared_ptr<CContextoTLS>& contexto, const std::string& servidor)
{
    SoltarTLS();
    if (!contexto || m_hSocket == kSocketInvalido)
        return false;
    m_pTLS = SSL_new(contexto->Ctx());
    BIO* bio = MetodoBio() ? BIO_new(MetodoBio()) : nullptr;
    if (!m_pTLS || !bio) {
        // The BIO does not belong to the SSL yet, so it is freed separately; BIO_free accepts
        // null.
        BIO_free(bio);
        SoltarTLS();
        return false;
    }
    // The descriptor's number itself is stored in the pointer, and FdBio reads it back the same
    // way. OpenSSL refuses to read or write through a BIO not marked as initialised.
    BIO_set_data(bio, reinterpret_cast<void*>(static_cast<intptr_t>(m_hSocket)));
    BIO_set_init(bio, 1);
    SSL_set_bio(m_pTLS, bio, bio);
    m_pContexto = contexto;
    m_sServidor = servidor;
    if (contexto->EsServidor()) {
        SSL_set_accept_state(m_pTLS);
    } else {
        // OpenSSL keeps this raw pointer without copying the text, so m_sServidor must not change
        // while m_pTLS lives.
        SSL_set_app_data(m_pTLS, const_cast<char*>(m_sServidor.c_str()));
        SSL_set_connect_state(m_pTLS);
    }
    return true;
}

bool CSocketTCP::TLSListo() const
{
    return m_pTLS && SSL_is_init_finished(m_pTLS);
}

std::string CSocketTCP::HuellaCertificadoPar() const
{
    if (!TLSListo())
        return {};
    return HuellaCertificadoTLS(SSL_get0_peer_certificate(m_pTLS));
}

// Gives 1 when the link is up, 0 when the handshake waits for the socket, and -1 when it failed or
// there is no TLS. Meant to be called again while it gives 0.
int CSocketTCP::AvanzarTLS()
{
    if (!m_pTLS)
        return -1;
    if (SSL_is_init_finished(m_pTLS))
        return 1;
    // SSL_get_error also looks at the thread's error queue, so an error left by another link would
    // make this one seem failed.
    ERR_clear_error();
    const int r = SSL_do_handshake(m_pTLS);
    if (r == 1)
        return 1;
    const int e = SSL_get_error(m_pTLS, r);
    return (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) ? 0 : -1;
}

int CSocketTCP::EnviarDatos(const void* datos, int bytes)
{
    if (!m_pTLS)
        return SocketEnviar(m_hSocket, datos, bytes);
    if (bytes <= 0)
        return 0;
    ERR_clear_error();
    const int n = SSL_write(m_pTLS, datos, bytes);
    if (n > 0)
        return n;
    const int e = SSL_get_error(m_pTLS, n);
    return (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) ? 0 : -1;
}

// Above 0 is bytes read and 0 is the peer's orderly end. A -1 is a failure unless m_bNadaEsperando
// is set, which means nothing has arrived yet.
int CSocketTCP::RecibirDatos(void* datos, int bytes)
{
    m_bNadaEsperando = false;
    if (!m_pTLS) {
        const int n = SocketRecibir(m_hSocket, datos, bytes);
        m_bNadaEsperando = n < 0 && SocketNadaEsperando();
        return n;
    }
    if (bytes <= 0)
        return -1;
    ERR_clear_error();
    const int n = SSL_read(m_pTLS, datos, bytes);
    if (n > 0)
        return n;
    switch (SSL_get_error(m_pTLS, n)) {
    case SSL_ERROR_WANT_READ:
    case SSL_ERROR_WANT_WRITE: m_bNadaEsperando = true; return -1;
    case SSL_ERROR_ZERO_RETURN: return 0;
    default: return -1;  // the link failed, or its handshake (a certificate refused)
    }
}

bool CSocketTCP::ApagarSocket()
{
    // The closing alert goes first when the link is up (once, without waiting for the peer's).
    if (m_pTLS && SSL_is_init_finished(m_pTLS)) {
        ERR_clear_error();
        SSL_shutdown(m_pTLS);
    }
    return SocketApagar(m_hSocket);
}

bool CSocketTCP::Escribible()
{
    // A socket shut down still polls writable here; it is no usable link.
    if (m_hSocket == kSocketInvalido || m_bCierre)
        return false;
    const int r = SocketSondear(m_hSocket);
    return r >= 0 && (r & kSondeoEscribible);
}

bool CSocketTCP::Utilizable()
{
    if (m_hSocket == kSocketInvalido || m_bCierre)
        return false;
    const int r = SocketSondear(m_hSocket);
    if (r < 0 || (r & kSondeoRoto))
        return false;
    // Being writable once marks the connection as made, and it stays so: a full send buffer later
    // does not make the link unusable, only a broken poll or a closing does.
    if (r & kSondeoEscribible)
        m_bConectado = true;
    return m_bConectado;
}

// Does not test m_bCierre, so data that is still arriving can be seen after Apagar.
bool CSocketTCP::HayDatos()
{
    if (m_hSocket == kSocketInvalido)
        return false;
    const int r = SocketSondear(m_hSocket);
    return r >= 0 && (r & kSondeoLegible);
}

bool CSocketTCP::Colgado()
{
    if (m_hSocket == kSocketInvalido)
        return false;
    const int r = SocketSondear(m_hSocket);
    return r >= 0 && (r & kSondeoColgado);
}

// The first phase of closing: the shutdown is sent once and the descriptor stays open until
// Cerrar. The result is false in every case.
bool CSocketTCP::Apagar()
{
    if (m_hSocket != kSocketInvalido && !m_bCierre) {
        m_bCierre = true;
        ApagarSocket();
    }
    return false;
}

// True means no byte came: end, error or nothing waiting. A byte that does come is taken straight
// from the socket, past any TLS, and dropped.
bool CSocketTCP::LeerUnByte()
{
    if (m_hSocket == kSocketInvalido)
        return false;
    uint8_t b = 0;
    return SocketRecibir(m_hSocket, &b, 1) <= 0;
}

bool CSocketTCP::Cerrar()
{
    // What this link had not sent yet dies with it, wiped (a login key among it): it must never go
    // out on the next link the owner opens, which may lead to another server.
    OPENSSL_cleanse(m_aPendiente.data(), m_aPendiente.size());
    m_aPendiente.clear();
    if (m_hSocket == kSocketInvalido)
        return true;
    // The TLS state goes before the socket because its BIO holds the descriptor's number, which
    // the system may reuse once closed.
    SoltarTLS();
    SocketCerrarAbortivo(m_hSocket);
    m_hSocket = kSocketInvalido;
    m_bCierre = false;
    return true;
}

// New bytes go behind the unsent tail, which keeps the stream in order. Null data or 0 bytes only
// retries the tail.
void CSocketTCP::Enviar(const void* datos, int bytes)
{
    if (datos && bytes > 0) {
        const auto* p = static_cast<const uint8_t*>(datos);
        m_aPendiente.insert(m_aPendiente.end(), p, p + bytes);
    }
    Vaciar();
}

void CSocketTCP::Vaciar()
{
    if (m_aPendiente.empty() || m_hSocket == kSocketInvalido)
        return;
    const int n = EnviarAlSocket(m_aPendiente.data(), static_cast<int>(m_aPendiente.size()));
    // Makes one attempt; a busy or failed link keeps the whole tail, and the failure is not
    // reported here.
    if (n <= 0)
        return;
    // Only what was taken leaves the front: of 1000 pending bytes with 600 taken, the last 400
    // wait for the next call.
    const size_t tomados = static_cast<size_t>(n) < m_aPendiente.size() ? static_cast<size_t>(n) : m_aPendiente.size();
    m_aPendiente.erase(m_aPendiente.begin(), m_aPendiente.begin() + static_cast<std::ptrdiff_t>(tomados));
}
