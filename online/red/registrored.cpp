// The online links' log: one line per refused message or dropped peer.
#include "online/red/registrored.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "online/red/relojred.h"

namespace {

// A link of a peer heard in the current second: its lines written and held back.
struct SEnlaceSegundo {
    std::string m_sEnlace;
    size_t m_nEscritas = 0;
    size_t m_nCalladas = 0;
};

// A peer heard in the current second: its lines written and held back, and its links'.
struct SPeerSegundo {
    std::string m_sPeer;
    size_t m_nEscritas = 0;
    size_t m_nCalladas = 0;
    std::vector<SEnlaceSegundo> m_aEnlaces;
};

// The peers one second keeps apart; the lines of any beyond are held back and counted together.
constexpr size_t kMaxPeersSegundo = 256;
// The links of a peer one second keeps apart; the lines of any beyond count to the peer's share only.
constexpr size_t kMaxEnlacesPeerSegundo = 16;

std::mutex g_MutexRegistro;
CRelojRed g_Reloj;
uint32_t g_nInicioSegundo = 0;
size_t g_nEnSegundo = 0;
std::vector<SPeerSegundo> g_aPeers;
size_t g_nCalladasSinSitio = 0;  // lines of peers the second had no room to keep apart
bool g_bEmpezado = false;

const char* NombrePeer(const std::string& peer)
{
    return peer.empty() ? "este programa" : peer.c_str();
}

// Who a peer's held-back lines are said of: the link that held back all of them, else the peer.
const char* NombreCalladas(const SPeerSegundo& p)
{
    for (const SEnlaceSegundo& e : p.m_aEnlaces)
        if (e.m_nCalladas == p.m_nCalladas)
            return e.m_sEnlace.c_str();
    return NombrePeer(p.m_sPeer);
}

// The held-back lines of the second gone, said by peer; the second's count starts again.
void CerrarSegundo()
{
    size_t dichos = 0;
    size_t restoLineas = g_nCalladasSinSitio;
    size_t restoPeers = g_nCalladasSinSitio > 0 ? 1 : 0;
    for (const SPeerSegundo& p : g_aPeers) {
        if (p.m_nCalladas == 0)
            continue;
        if (dichos < kMaxPeersResumenRegistroRed) {
            std::fprintf(stderr, "red: %zu lineas mas de %s no se escribieron (mas de las que caben en un segundo)\n",
                         p.m_nCalladas, NombreCalladas(p));
            ++dichos;
        } else {
            restoLineas += p.m_nCalladas;
            ++restoPeers;
        }
    }
    if (restoLineas > 0)
        std::fprintf(stderr, "red: %zu lineas mas de otros %zu peers no se escribieron (mas de las que caben en un "
                             "segundo)\n",
                     restoLineas, restoPeers);
    g_aPeers.clear();
    g_nCalladasSinSitio = 0;
    g_nEnSegundo = 0;
}

void RegistroRedPorDefecto(const char* linea)
{
    std::lock_guard<std::mutex> cerrojo(g_MutexRegistro);
    const uint32_t ahora = g_Reloj.Ahora();
    if (!g_bEmpezado || ahora - g_nInicioSegundo >= 1000) {
        if (g_bEmpezado)
            CerrarSegundo();
        g_bEmpezado = true;
        g_nInicioSegundo = ahora;
    }
    const std::string peer = PeerDeLineaRed(linea);
    SPeerSegundo* p = nullptr;
    for (SPeerSegundo& q : g_aPeers)
        if (q.m_sPeer == peer) {
            p = &q;
            break;
        }
    if (!p && g_aPeers.size() < kMaxPeersSegundo) {
        g_aPeers.push_back({peer, 0, 0, {}});
        p = &g_aPeers.back();
    }
    if (!p) {
        ++g_nCalladasSinSitio;
        return;
    }
    // The line's link, when it names one by its port; a line of the peer that names no port has
    // only the peer's share.
    const std::string enlace = EnlaceDeLineaRed(linea);
    SEnlaceSegundo* e = nullptr;
    if (enlace.size() > peer.size()) {
        for (SEnlaceSegundo& q : p->m_aEnlaces)
            if (q.m_sEnlace == enlace) {
                e = &q;
                break;
            }
        if (!e && p->m_aEnlaces.size() < kMaxEnlacesPeerSegundo) {
            p->m_aEnlaces.push_back({enlace, 0, 0});
            e = &p->m_aEnlaces.back();
        }
    }
    // A peer's first line of the second passes the general cap, up to the hard one: a flood from
    // a few peers leaves room for a line about anyone else.
    const bool cabe = p->m_nEscritas < kMaxLineasRegistroRedPeerSegundo &&
                      (!e || e->m_nEscritas < kMaxLineasRegistroRedEnlaceSegundo) &&
                      (g_nEnSegundo < kMaxLineasRegistroRedSegundo ||
                       (p->m_nEscritas == 0 && g_nEnSegundo < kMaxLineasRegistroRedTope));
    if (!cabe) {
        ++p->m_nCalladas;
        if (e)
            ++e->m_nCalladas;
        return;
    }
    std::fprintf(stderr, "%s\n", linea);
    ++p->m_nEscritas;
    if (e)
        ++e->m_nEscritas;
    ++g_nEnSegundo;
}

FnRegistroRed g_pfnRegistroRed = RegistroRedPorDefecto;

bool EsDigito(char c)
{
    return c >= '0' && c <= '9';
}

// Where the first IPv4 address of a line starts and ends; false when it names none.
bool DireccionDeLineaRed(const char* linea, const char*& inicio, const char*& fin)
{
    if (!linea)
        return false;
    for (const char* c = linea; *c; ++c) {
        if (!EsDigito(*c) || (c > linea && (EsDigito(c[-1]) || c[-1] == '.')))
            continue;
        // Four groups of 1 to 3 digits joined by dots, neither a digit nor a dot followed by a
        // digit after them.
        const char* q = c;
        int grupos = 0;
        while (grupos < 4) {
            int digitos = 0;
            while (EsDigito(q[digitos]) && digitos < 4)
                ++digitos;
            if (digitos == 0 || digitos > 3)
                break;
            q += digitos;
            ++grupos;
            if (grupos < 4) {
                if (*q != '.')
                    break;
                ++q;
            }
        }
        if (grupos == 4 && !EsDigito(*q) && !(*q == '.' && EsDigito(q[1]))) {
            inicio = c;
            fin = q;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string PeerDeLineaRed(const char* linea)
{
    const char* inicio = nullptr;
    const char* fin = nullptr;
    if (!DireccionDeLineaRed(linea, inicio, fin))
        return {};
    return std::string(inicio, static_cast<size_t>(fin - inicio));
}

std::string EnlaceDeLineaRed(const char* linea)
{
    const char* inicio = nullptr;
    const char* fin = nullptr;
    if (!DireccionDeLineaRed(linea, inicio, fin))
        return {};
    // A port: 1 to 5 digits after a colon, no digit after them.
    if (*fin == ':') {
        int digitos = 0;
        while (EsDigito(fin[1 + digitos]) && digitos < 6)
            ++digitos;
        if (digitos >= 1 && digitos <= 5)
            fin += 1 + digitos;
    }
    return std::string(inicio, static_cast<size_t>(fin - inicio));
}

std::string LineaFormatoV(const char* formato, va_list args)
{
    char linea[kMaxLineaFormato];
    const int n = std::vsnprintf(linea, sizeof linea, formato ? formato : "", args);
    return n > 0 ? std::string(linea) : std::string();
}

std::string LineaFormato(const char* formato, ...)
{
    va_list args;
    va_start(args, formato);
    std::string linea = LineaFormatoV(formato, args);
    va_end(args);
    return linea;
}

std::string SinControlesRed(std::string texto)
{
    for (char& c : texto)
        if (CaracterControlRed(c))
            c = '?';
    return texto;
}

void RegistrarRed(const char* formato, ...)
{
    va_list args;
    va_start(args, formato);
    std::string linea = LineaFormatoV(formato, args);
    va_end(args);
    // The lines carry texts peers chose (names, addresses).
    g_pfnRegistroRed(SinControlesRed(std::move(linea)).c_str());
}

void PonerRegistroRed(FnRegistroRed fn)
{
    g_pfnRegistroRed = fn ? fn : RegistroRedPorDefecto;
}

void PonerRelojRegistroRed(const CRelojRed* reloj)
{
    std::lock_guard<std::mutex> cerrojo(g_MutexRegistro);
    g_Reloj = reloj ? *reloj : CRelojRed();
    g_bEmpezado = false;
    g_aPeers.clear();
    g_nCalladasSinSitio = 0;
    g_nEnSegundo = 0;
}
