// The online links' log of refused input and dropped peers; replaceable (a test or the server keeps the lines).
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>

struct CRelojRed;

// A line in printf form, cut at kMaxLineaFormato - 1 bytes: what the links' and the game
// session's log helpers write.
inline constexpr size_t kMaxLineaFormato = 512;
std::string LineaFormato(const char* formato, ...) __attribute__((format(printf, 1, 2)));
std::string LineaFormatoV(const char* formato, va_list args);

// A control character of the game's code page (below a space, and DEL), which a peer's text may
// carry: written on a line or a screen it would start a line of its own, or drive a terminal.
inline bool CaracterControlRed(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}
// The text with each control character shown as '?'.
std::string SinControlesRed(std::string texto);

// Writes one line (printf form). Never given passwords.
void RegistrarRed(const char* formato, ...) __attribute__((format(printf, 1, 2)));
// Replaces where the lines go; null puts back the default (standard error).
using FnRegistroRed = void (*)(const char* linea);
void PonerRegistroRed(FnRegistroRed fn);
// The default writes each peer's lines (the peer being the first IPv4 address the line names; the
// lines that name none count as one peer) at most kMaxLineasRegistroRedPeerSegundo a second, and
// all the lines at most kMaxLineasRegistroRedSegundo a second, beyond which only a peer's first line
// of the second is still written, up to kMaxLineasRegistroRedTope: one peer's flood cannot hold back
// a line about another, and peers that open link after link (each refused, each said) cannot fill the
// disk the server's output goes to. Within a peer's share each of its links (the address with the
// port the line gives after it, "127.0.0.1:40122") writes at most kMaxLineasRegistroRedEnlaceSegundo:
// where one address stands for many users (every peer on loopback, a school behind one router), one
// link's flood leaves the rest of the share to the others' lines. The lines held back are counted by
// peer and said, one line a peer (naming the link when all of them were that link's; the peers
// beyond the first kMaxPeersResumenRegistroRed in one line together), before the next line written
// once the second is over.
inline constexpr size_t kMaxLineasRegistroRedPeerSegundo = 10;
inline constexpr size_t kMaxLineasRegistroRedEnlaceSegundo = 5;
inline constexpr size_t kMaxLineasRegistroRedSegundo = 50;
inline constexpr size_t kMaxLineasRegistroRedTope = 100;
inline constexpr size_t kMaxPeersResumenRegistroRed = 10;
// The clock the default's count goes by (tests); null puts back the system's.
void PonerRelojRegistroRed(const CRelojRed* reloj);
// The peer a line is counted under: its first IPv4 address ("127.0.0.1" of "enlace 127.0.0.1:40122"),
// empty when it names none.
std::string PeerDeLineaRed(const char* linea);
// The link a line is counted under within its peer: that address with the port written right after
// it ("127.0.0.1:40122"), else the address alone (or empty, as above).
std::string EnlaceDeLineaRed(const char* linea);
