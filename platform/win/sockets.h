// Non-blocking TCP stream sockets over IPv4, host-name resolution and the port convention of the online links.
//
// A socket is an int handle; kSocketInvalido stands for none. Every call is
// non-blocking: readiness is polled with a zero timeout. Ports are placed into
// a socket address as they are given, without conversion to network byte
// order: the 16-bit number is stored in the machine's little-endian order, so
// the TCP port on the wire is the byte-swapped number. Both ends of every link
// are this program, so they meet.
#pragma once
#include <cstdint>

using SOCKETW = int;
inline constexpr SOCKETW kSocketInvalido = -1;

// Result of a connect on a non-blocking socket.
enum EConexionSocket { kConexionFallida = -1, kConexionHecha = 0, kConexionEnCurso = 1 };

// Starts the sockets library; always true here.
bool SocketsIniciar();

// A new TCP socket, or kSocketInvalido.
SOCKETW SocketCrearTCP();
bool SocketNoBloqueante(SOCKETW s);
bool SocketReutilizarDireccion(SOCKETW s);
// Binds to an IPv4 address (network order, as ResolverHost gives it; 0 any
// address) and a port kept unconverted (see above).
bool SocketEnlazar(SOCKETW s, uint32_t direccion, uint16_t puerto);
EConexionSocket SocketConectar(SOCKETW s, uint32_t direccion, uint16_t puerto);
// Listens with the largest backlog the system allows.
bool SocketEscuchar(SOCKETW s);
// Accepts a waiting connection (the new socket is non-blocking); gives the
// peer's address and port as the address structure holds them.
SOCKETW SocketAceptar(SOCKETW s, uint32_t& direccion, uint16_t& puerto);
// The port the socket is bound to, unconverted (as SocketEnlazar takes it).
uint16_t SocketPuertoLocal(SOCKETW s);
// A port as the address structure holds it (SocketAceptar's peer port, SocketPuertoLocal) turned
// into the number the systems at both ends show for it (the wire's port in host order), for texts.
uint16_t PuertoDeRed(uint16_t puerto);

// One send: the count taken, 0 when the socket takes nothing now, -1 on an error.
int SocketEnviar(SOCKETW s, const void* datos, int bytes);
// One receive: the count read, 0 when the peer has closed its side, -1 when
// nothing is waiting or on an error. With `mirar` the bytes stay queued.
int SocketRecibir(SOCKETW s, void* datos, int bytes, bool mirar = false);
// True when the receive failed only because nothing was waiting.
bool SocketNadaEsperando();

// Zero-timeout poll. Answers -1 when the poll fails, else bit 1 readable
// (data, a closed peer or a waiting connection), bit 2 writable (not for a connection refused,
// reset or closed both ways) and bit 4 hung up: the peer has closed its side (or the link failed),
// whatever it sent before that is still waiting to be read.
int SocketSondear(SOCKETW s);
inline constexpr int kSondeoLegible = 1;
inline constexpr int kSondeoEscribible = 2;
inline constexpr int kSondeoColgado = 4;
inline constexpr int kSondeoRoto = 8;  // failed, reset or hung up in both directions: no link any more

// Shuts the socket down in both directions.
bool SocketApagar(SOCKETW s);
// Abortive close: linger on with a time of 0, then close.
void SocketCerrarAbortivo(SOCKETW s);

// Resolves a host name or a dotted text to an IPv4 address in network order.
// An empty text is the machine's own host name.
bool ResolverHost(const char* host, uint32_t& direccion);
// The dotted text "%u.%u.%u.%u" of an address in network order (16 bytes at least).
void TextoDireccion(uint32_t direccion, char* texto, int capacidad);
// "a.b.c.d:port" of an address in network order and a port as the address structure holds it (see
// PuertoDeRed), or the address alone for port 0 (24 bytes at least).
void TextoDireccionPuerto(uint32_t direccion, uint16_t puerto, char* texto, int capacidad);
// The machine's host name.
bool NombreHostPropio(char* texto, int capacidad);

// A free TCP port on 127.0.0.1, below the system's range for outgoing connections when one is
// free there, in the unconverted form SocketEnlazar takes (the byte-swapped wire port); 0 when none.
// Never the same port twice in one process.
uint16_t PuertoLibreTCP();
