// The online links' TCP sockets on POSIX sockets.
#include "platform/win/sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <bitset>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

sockaddr_in DireccionSocketW(uint32_t direccion, uint16_t puerto)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = direccion;
    a.sin_port = puerto;  // unconverted on purpose: both ends do the same
    return a;
}

thread_local bool g_bNadaEsperandoSocketW = false;

// Small frames go at once: the links carry requests and their answers.
void SinRetrasoSocketW(int s)
{
    const int uno = 1;
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &uno, sizeof uno);
}

}  // namespace

bool SocketsIniciar()
{
    return true;
}

SOCKETW SocketCrearTCP()
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return kSocketInvalido;
    SinRetrasoSocketW(s);
    return s;
}

bool SocketNoBloqueante(SOCKETW s)
{
    const int f = ::fcntl(s, F_GETFL, 0);
    return f >= 0 && ::fcntl(s, F_SETFL, f | O_NONBLOCK) == 0;
}

bool SocketReutilizarDireccion(SOCKETW s)
{
    const int uno = 1;
    return ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &uno, sizeof uno) == 0;
}

bool SocketEnlazar(SOCKETW s, uint32_t direccion, uint16_t puerto)
{
    const sockaddr_in a = DireccionSocketW(direccion, puerto);
    return ::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
}

EConexionSocket SocketConectar(SOCKETW s, uint32_t direccion, uint16_t puerto)
{
    const sockaddr_in a = DireccionSocketW(direccion, puerto);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0)
        return kConexionHecha;
    return (errno == EINPROGRESS || errno == EAGAIN) ? kConexionEnCurso : kConexionFallida;
}

bool SocketEscuchar(SOCKETW s)
{
    return ::listen(s, SOMAXCONN) == 0;
}

SOCKETW SocketAceptar(SOCKETW s, uint32_t& direccion, uint16_t& puerto)
{
    sockaddr_in a{};
    socklen_t largo = sizeof a;
    const int n = ::accept4(s, reinterpret_cast<sockaddr*>(&a), &largo, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (n < 0)
        return kSocketInvalido;
    direccion = a.sin_addr.s_addr;
    puerto = a.sin_port;
    SinRetrasoSocketW(n);
    return n;
}

uint16_t SocketPuertoLocal(SOCKETW s)
{
    sockaddr_in a{};
    socklen_t largo = sizeof a;
    if (::getsockname(s, reinterpret_cast<sockaddr*>(&a), &largo) != 0)
        return 0;
    return a.sin_port;
}

int SocketEnviar(SOCKETW s, const void* datos, int bytes)
{
    if (bytes <= 0)
        return 0;
    const ssize_t n = ::send(s, datos, static_cast<size_t>(bytes), MSG_NOSIGNAL);
    if (n < 0)
        return (errno == EAGAIN || errno == EWOULDBLOCK) ? 0 : -1;
    return static_cast<int>(n);
}

int SocketRecibir(SOCKETW s, void* datos, int bytes, bool mirar)
{
    g_bNadaEsperandoSocketW = false;
    if (bytes <= 0)
        return -1;
    const ssize_t n = ::recv(s, datos, static_cast<size_t>(bytes), mirar ? MSG_PEEK : 0);
    if (n < 0) {
        g_bNadaEsperandoSocketW = (errno == EAGAIN || errno == EWOULDBLOCK);
        return -1;
    }
    return static_cast<int>(n);
}

bool SocketNadaEsperando()
{
    return g_bNadaEsperandoSocketW;
}

int SocketSondear(SOCKETW s)
{
    pollfd p{};
    p.fd = s;
    p.events = POLLIN | POLLOUT | POLLRDHUP;
    const int r = ::poll(&p, 1, 0);
    if (r < 0)
        return -1;
    int bits = 0;
    if (p.revents & (POLLIN | POLLHUP | POLLERR))
        bits |= kSondeoLegible;
    if (p.revents & (POLLRDHUP | POLLHUP | POLLERR))
        bits |= kSondeoColgado;
    // A connection refused or reset polls writable too, with an error: it is no link to write to.
    if ((p.revents & POLLOUT) && !(p.revents & (POLLERR | POLLHUP)))
        bits |= kSondeoEscribible;
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
        bits |= kSondeoRoto;
    return bits;
}

bool SocketApagar(SOCKETW s)
{
    return ::shutdown(s, SHUT_RDWR) == 0;
}

void SocketCerrarAbortivo(SOCKETW s)
{
    linger l{};
    l.l_onoff = 1;
    l.l_linger = 0;
    ::setsockopt(s, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::close(s);
}

bool ResolverHost(const char* host, uint32_t& direccion)
{
    char propio[1025];
    if (!host || !host[0]) {
        if (!NombreHostPropio(propio, sizeof propio))
            return false;
        host = propio;
    }
    in_addr a{};
    if (::inet_pton(AF_INET, host, &a) == 1) {
        direccion = a.s_addr;
        return true;
    }
    addrinfo pista{};
    pista.ai_family = AF_INET;
    pista.ai_socktype = SOCK_STREAM;
    addrinfo* lista = nullptr;
    if (::getaddrinfo(host, nullptr, &pista, &lista) != 0 || !lista)
        return false;
    direccion = reinterpret_cast<const sockaddr_in*>(lista->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(lista);
    return true;
}

uint16_t PuertoDeRed(uint16_t puerto)
{
    return ntohs(puerto);
}

void TextoDireccion(uint32_t direccion, char* texto, int capacidad)
{
    const auto* b = reinterpret_cast<const uint8_t*>(&direccion);
    std::snprintf(texto, static_cast<size_t>(capacidad), "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
}

void TextoDireccionPuerto(uint32_t direccion, uint16_t puerto, char* texto, int capacidad)
{
    const auto* b = reinterpret_cast<const uint8_t*>(&direccion);
    if (puerto)
        std::snprintf(texto, static_cast<size_t>(capacidad), "%u.%u.%u.%u:%u", b[0], b[1], b[2], b[3],
                      static_cast<unsigned>(PuertoDeRed(puerto)));
    else
        std::snprintf(texto, static_cast<size_t>(capacidad), "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
}

bool NombreHostPropio(char* texto, int capacidad)
{
    if (capacidad < 2 || ::gethostname(texto, static_cast<size_t>(capacidad)) != 0)
        return false;
    texto[capacidad - 1] = 0;
    return true;
}

uint16_t PuertoLibreTCP()
{
    in_addr a{};
    ::inet_pton(AF_INET, "127.0.0.1", &a);
    const uint32_t bucle = a.s_addr;
    // A port is handed out once in a process: a server made later on a port an earlier one had
    // would meet the clients' pins of the earlier one's certificate and be refused as changed.
    static std::mutex mutex;
    static std::bitset<65536> dados;
    std::lock_guard<std::mutex> cerrojo(mutex);
    auto probar = [bucle](uint16_t puerto) -> uint16_t {
        const SOCKETW s = SocketCrearTCP();
        if (s == kSocketInvalido)
            return 0;
        const uint16_t libre = SocketEnlazar(s, bucle, puerto) ? SocketPuertoLocal(s) : 0;
        ::close(s);
        return libre;
    };
    auto dar = [](uint16_t libre) {
        dados.set(libre);
        return libre;
    };
    // Below the system's range for outgoing connections: a port found free here cannot be handed
    // meanwhile to some connection of this or another process as its local end. The start differs
    // from process to process and from call to call, so programs running side by side rarely meet.
    static std::atomic<uint32_t> llamadas{0};
    const uint32_t semilla = static_cast<uint32_t>(::getpid()) * 7919u + llamadas.fetch_add(1) * 104729u +
                             static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() / 1000);
    constexpr uint32_t kPrimero = 20000, kCuantos = 12000;
    for (uint32_t i = 0; i < 256; ++i) {
        const uint16_t puerto = static_cast<uint16_t>(kPrimero + (semilla + i * 997u) % kCuantos);
        if (dados.test(htons(puerto)))
            continue;
        if (const uint16_t libre = probar(htons(puerto)))
            return dar(libre);
    }
    for (int i = 0; i < 64; ++i) {  // any the system gives that this process has not had
        const uint16_t libre = probar(0);
        if (libre && !dados.test(libre))
            return dar(libre);
    }
    return 0;
}
