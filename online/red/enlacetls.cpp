// The online links' TLS contexts: the server's key and certificate made once and kept, the client's pins.
#include "online/red/enlacetls.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/win/ficherodatos.h"
#include "platform/win/ficheros.h"
#include "texts/tx_Online.h"

namespace {

namespace fs = std::filesystem;

std::string HexBytes(const unsigned char* b, unsigned n)
{
    static const char kHex[] = "0123456789abcdef";
    std::string t;
    for (unsigned i = 0; i < n; ++i) {
        t += kHex[b[i] >> 4];
        t += kHex[b[i] & 15];
    }
    return t;
}

std::string HuellaCertificado(X509* x)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned n = 0;
    if (!x || X509_digest(x, EVP_sha256(), md, &n) != 1)
        return {};
    return HexBytes(md, n);
}

SSL_CTX* NuevoCtx(bool servidor)
{
    SSL_CTX* ctx = SSL_CTX_new(servidor ? TLS_server_method() : TLS_client_method());
    if (!ctx)
        return nullptr;
    SSL_CTX_set_min_proto_version(ctx, TLS1_3_VERSION);
    SSL_CTX_set_max_proto_version(ctx, TLS1_3_VERSION);
    // A peer gone without its closing alert is a closed link, as over plain TCP.
    SSL_CTX_set_options(ctx, SSL_OP_IGNORE_UNEXPECTED_EOF);
    // The links' senders hand the unsent rest again, maybe from a moved buffer; idle links keep no
    // buffers.
    SSL_CTX_set_mode(ctx, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_RELEASE_BUFFERS);
    if (servidor)
        SSL_CTX_set_num_tickets(ctx, 0);  // no resumption: every link makes its own keys
    return ctx;
}

// A new P-256 key and a self-signed certificate for it.
bool HacerClaveYCertificado(EVP_PKEY*& clave, X509*& x)
{
    clave = EVP_EC_gen("P-256");
    x = X509_new();
    BIGNUM* serie = BN_new();
    bool ok = clave && x && serie && BN_rand(serie, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
              BN_to_ASN1_INTEGER(serie, X509_get_serialNumber(x)) && X509_set_version(x, 2) == 1 &&
              X509_gmtime_adj(X509_getm_notBefore(x), -86400L) && X509_gmtime_adj(X509_getm_notAfter(x), 20L * 365 * 86400) &&
              X509_set_pubkey(x, clave) == 1;
    if (ok) {
        X509_NAME* nombre = X509_get_subject_name(x);
        ok = X509_NAME_add_entry_by_txt(nombre, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("klb online"), -1,
                                        -1, 0) == 1 &&
             X509_set_issuer_name(x, nombre) == 1 && X509_sign(x, clave, EVP_sha256()) > 0;
    }
    BN_free(serie);
    if (!ok) {
        EVP_PKEY_free(clave);
        X509_free(x);
        clave = nullptr;
        x = nullptr;
    }
    return ok;
}

// Written to a new file only (mode 0600); false, and the file removed, when it could not be written whole.
template <class F>
bool EscribirPemNuevo(const fs::path& ruta, F escribir)
{
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    FILE* f = ::fdopen(fd, "w");
    if (!f) {
        ::close(fd);
        ::unlink(ruta.c_str());
        return false;
    }
    bool ok = escribir(f) == 1;
    ok = (std::fflush(f) == 0) && ok;
    ok = (::fsync(fd) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok)
        ::unlink(ruta.c_str());
    return ok;
}

// Largest key or certificate file read.
constexpr uint64_t kMaxBytesPem = 1u << 20;

// A key or a certificate read from its file, opened as the data files are (a folder, a pipe or a
// device in its place is refused at once); null, with the reason in `motivo`, when it cannot be
// (kDanado for a file that reads and holds no such thing).
template <class T, class F>
T* LeerPem(const fs::path& ruta, F leer, EMotivoIlegible& motivo)
{
    std::vector<uint8_t> bytes;
    if (!LeerFicheroDatosEn(ruta.string(), bytes, &motivo, 1, kMaxBytesPem))
        return nullptr;
    BIO* bio = BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size()));
    T* r = bio ? leer(bio) : nullptr;
    BIO_free(bio);
    OPENSSL_cleanse(bytes.data(), bytes.size());
    if (!r)
        motivo = EMotivoIlegible::kDanado;
    return r;
}

// ---- the pins ------------------------------------------------------------------------------

std::mutex g_MutexPins;
std::string g_sFicheroPins;
std::map<std::string, std::string> g_aPinsMemoria;
std::string g_sCambiado;

// The pin kept for a server in the file's lines (empty when none).
std::string PinEnLineas(const std::vector<std::string>& lineas, const std::string& servidor)
{
    for (const std::string& l : lineas) {
        const size_t espacio = l.find(' ');
        if (espacio == std::string::npos || l.compare(0, espacio, servidor) != 0 || espacio != servidor.size())
            continue;
        const size_t fin = l.find_first_of(" \r", espacio + 1);
        const std::string_view huella(l.data() + espacio + 1, (fin == std::string::npos ? l.size() : fin) - espacio - 1);
        if (huella.size() == 64)
            return std::string(huella);
    }
    return {};
}

// Largest pins file read (a line of some 90 bytes a server met).
constexpr uint64_t kMaxBytesPins = 16u << 20;

// The pins file's lines: none when it is missing. False when a file is there and is not read (a
// folder, a pipe or a device in its place, no permission, longer than any list of pins): then no
// server's certificate can be checked, and nothing may be written over it; said once for each file
// named (under g_MutexPins, as every caller holds it).
bool LineasPins(std::vector<std::string>& lineas)
{
    lineas.clear();
    std::string texto;
    EMotivoIlegible motivo = EMotivoIlegible::kFalta;
    if (!LeerTextoDatosEn(g_sFicheroPins, texto, &motivo, kMaxBytesPins)) {
        if (motivo == EMotivoIlegible::kFalta)
            return true;
        static std::string s_sDicho;
        if (s_sDicho != g_sFicheroPins) {
            s_sDicho = g_sFicheroPins;
            std::fprintf(stderr,
                         "klb: el fichero de certificados conocidos %s no se puede leer (%s): no se entra en ningun "
                         "servidor hasta que se pueda, y no se escribe encima\n",
                         g_sFicheroPins.c_str(), TextoMotivoIlegible(motivo));
        }
        return false;
    }
    std::istringstream f(texto);
    std::string l;
    while (std::getline(f, l))
        lineas.push_back(l);
    return true;
}

std::vector<std::string> LineasPins()
{
    std::vector<std::string> lineas;
    LineasPins(lineas);
    return lineas;
}

// The file with one more line, written whole under a temporary name; never over a file that is
// there and could not be read (its pins would be lost).
bool AnadirPin(const std::string& servidor, const std::string& huella)
{
    std::vector<std::string> lineas;
    if (!LineasPins(lineas))
        return false;
    std::string linea = servidor;
    linea += ' ';
    linea.append(huella);
    lineas.push_back(std::move(linea));
    std::string texto;
    for (const std::string& l : lineas)
        texto.append(l).push_back('\n');
    // On the disk before it takes the old file's name: a crash leaves the old pins or the new ones,
    // never an empty file that would take any server's certificate for a first one.
    std::string error;
    if (!EscribirFicheroConPermisos(g_sFicheroPins, texto.data(), texto.size(), true, &error)) {
        std::fprintf(stderr, "klb: el certificado de %s no se guarda: %s\n", servidor.c_str(), error.c_str());
        return false;
    }
    return true;
}

// The client's check of a server's certificate in the handshake, before anything is sent: the
// certificate the server showed the first time, or a first one (then kept).
int ComprobarPin(X509_STORE_CTX* almacen, void*)
{
    X509* x = X509_STORE_CTX_get0_cert(almacen);
    SSL* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(almacen, SSL_get_ex_data_X509_STORE_CTX_idx()));
    const char* servidor = ssl ? static_cast<const char*>(SSL_get_app_data(ssl)) : nullptr;
    const std::string huella = HuellaCertificado(x);
    if (!servidor || huella.empty())
        return 0;
    std::lock_guard<std::mutex> cerrojo(g_MutexPins);
    std::string conocido;
    if (g_sFicheroPins.empty()) {
        const auto it = g_aPinsMemoria.find(servidor);
        conocido = it == g_aPinsMemoria.end() ? "" : it->second;
    } else {
        std::vector<std::string> lineas;
        if (!LineasPins(lineas))
            return 0;  // the pins cannot be read: no certificate is taken for a first one
        conocido = PinEnLineas(lineas, servidor);
    }
    if (conocido.empty()) {
        if (g_sFicheroPins.empty())
            g_aPinsMemoria[servidor] = huella;
        else if (!AnadirPin(servidor, huella))
            return 0;  // a pin that could not be kept would let a changed certificate through later
        return 1;
    }
    if (conocido == huella)
        return 1;
    g_sCambiado = servidor;
    return 0;
}

// A client's context: no authority vouches for these servers, the pin does.
SSL_CTX* NuevoCtxClientePinado()
{
    SSL_CTX* ctx = NuevoCtx(false);
    if (!ctx)
        return nullptr;
    SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
    SSL_CTX_set_cert_verify_callback(ctx, ComprobarPin, nullptr);
    return ctx;
}

}  // namespace

CContextoTLS::~CContextoTLS()
{
    SSL_CTX_free(m_pCtx);
}

std::shared_ptr<CContextoTLS> CContextoTLS::Servidor(const std::string& carpeta, std::string& error)
{
    std::shared_ptr<CContextoTLS> c(new CContextoTLS);
    c->m_bServidor = true;
    c->m_pCtx = NuevoCtx(true);
    if (!c->m_pCtx) {
        error = "TLS: no se pudo crear el contexto";
        return nullptr;
    }
    EVP_PKEY* clave = nullptr;
    X509* x = nullptr;
    const fs::path rutaClave = fs::path(carpeta) / kFicheroClaveTLS;
    const fs::path rutaCert = fs::path(carpeta) / kFicheroCertificadoTLS;
    std::error_code e;
    const bool hayClave = !carpeta.empty() && fs::exists(rutaClave, e);
    const bool hayCert = !carpeta.empty() && fs::exists(rutaCert, e);
    if (carpeta.empty() || (!hayClave && !hayCert)) {
        if (!HacerClaveYCertificado(clave, x)) {
            error = "TLS: no se pudo generar la clave";
            return nullptr;
        }
        if (!carpeta.empty()) {
            if (!EscribirPemNuevo(rutaClave, [&](FILE* f) {
                    return PEM_write_PrivateKey(f, clave, nullptr, nullptr, 0, nullptr, nullptr);
                })) {
                error = "TLS: no se pudo escribir " + rutaClave.string();
            } else if (!EscribirPemNuevo(rutaCert, [&](FILE* f) { return PEM_write_X509(f, x); })) {
                error = "TLS: no se pudo escribir " + rutaCert.string();
                ::unlink(rutaClave.c_str());
            }
        }
    } else if (!hayClave || !hayCert) {
        error = "TLS: falta " + (hayClave ? rutaCert : rutaClave).string() + " (esta " +
                (hayClave ? rutaClave : rutaCert).string() + "; se deja como esta)";
    } else {
        EMotivoIlegible motivoClave = EMotivoIlegible::kNinguno, motivoCert = EMotivoIlegible::kNinguno;
        clave = LeerPem<EVP_PKEY>(
            rutaClave, [](BIO* b) { return PEM_read_bio_PrivateKey(b, nullptr, nullptr, nullptr); }, motivoClave);
        x = LeerPem<X509>(rutaCert, [](BIO* b) { return PEM_read_bio_X509(b, nullptr, nullptr, nullptr); }, motivoCert);
        if (!clave)
            error = "TLS: la clave de " + rutaClave.string() + " no se puede leer: " + TextoMotivoIlegible(motivoClave);
        else if (!x)
            error = "TLS: el certificado de " + rutaCert.string() + " no se puede leer: " + TextoMotivoIlegible(motivoCert);
    }
    bool ok = error.empty() && clave && x && SSL_CTX_use_certificate(c->m_pCtx, x) == 1;
    if (ok && (SSL_CTX_use_PrivateKey(c->m_pCtx, clave) != 1 || SSL_CTX_check_private_key(c->m_pCtx) != 1)) {
        error = "TLS: la clave de " + rutaClave.string() + " no es la del certificado " + rutaCert.string();
        ok = false;
    }
    if (ok)
        c->m_sHuella = HuellaCertificado(x);
    else if (error.empty())
        error = "TLS: el certificado o la clave de " + carpeta + " no sirven";
    EVP_PKEY_free(clave);
    X509_free(x);
    ERR_clear_error();
    return ok ? c : nullptr;
}

std::shared_ptr<CContextoTLS> CContextoTLS::Cliente()
{
    static std::mutex mutex;
    static std::shared_ptr<CContextoTLS> cliente;
    std::lock_guard<std::mutex> cerrojo(mutex);
    if (!cliente) {
        std::shared_ptr<CContextoTLS> c(new CContextoTLS);
        c->m_pCtx = NuevoCtxClientePinado();
        if (!c->m_pCtx)
            return nullptr;
        cliente = c;
    }
    return cliente;
}

std::shared_ptr<CContextoTLS> CContextoTLS::ClienteConIdentidad(const CContextoTLS& servidor)
{
    X509* x = servidor.m_pCtx ? SSL_CTX_get0_certificate(servidor.m_pCtx) : nullptr;
    EVP_PKEY* clave = servidor.m_pCtx ? SSL_CTX_get0_privatekey(servidor.m_pCtx) : nullptr;
    if (!servidor.m_bServidor || !x || !clave)
        return nullptr;
    std::shared_ptr<CContextoTLS> c(new CContextoTLS);
    c->m_pCtx = NuevoCtxClientePinado();
    if (!c->m_pCtx)
        return nullptr;
    if (SSL_CTX_use_certificate(c->m_pCtx, x) != 1 || SSL_CTX_use_PrivateKey(c->m_pCtx, clave) != 1 ||
        SSL_CTX_check_private_key(c->m_pCtx) != 1) {
        ERR_clear_error();
        return nullptr;
    }
    c->m_sHuella = servidor.m_sHuella;
    return c;
}

void CContextoTLS::PedirCertificadoCliente()
{
    if (!m_bServidor || !m_pCtx)
        return;
    SSL_CTX_set_verify(m_pCtx, SSL_VERIFY_PEER, nullptr);
    // Self-signed, as every server's here: whether it is the one known is the caller's to say.
    SSL_CTX_set_cert_verify_callback(m_pCtx, [](X509_STORE_CTX*, void*) { return 1; }, nullptr);
}

std::string HuellaCertificadoTLS(x509_st* certificado)
{
    return HuellaCertificado(certificado);
}

void PonerFicheroCertificados(const std::string& ruta)
{
    std::lock_guard<std::mutex> cerrojo(g_MutexPins);
    g_sFicheroPins = ruta;
}

const std::string& FicheroCertificados()
{
    return g_sFicheroPins;
}

void OlvidarCertificadosEnMemoria()
{
    std::lock_guard<std::mutex> cerrojo(g_MutexPins);
    g_aPinsMemoria.clear();
    g_sCambiado.clear();
}

std::string CertificadoConocido(const std::string& servidor)
{
    std::lock_guard<std::mutex> cerrojo(g_MutexPins);
    if (g_sFicheroPins.empty()) {
        const auto it = g_aPinsMemoria.find(servidor);
        return it == g_aPinsMemoria.end() ? "" : it->second;
    }
    return PinEnLineas(LineasPins(), servidor);
}

std::string VerCertificadoCambiado()
{
    std::lock_guard<std::mutex> cerrojo(g_MutexPins);
    return g_sCambiado;
}

std::string TomarCertificadoCambiado()
{
    std::lock_guard<std::mutex> cerrojo(g_MutexPins);
    std::string s;
    s.swap(g_sCambiado);
    return s;
}

std::string TextoCertificadoCambiado(const std::string& servidor)
{
    std::string fichero;
    {
        std::lock_guard<std::mutex> cerrojo(g_MutexPins);
        fichero = g_sFicheroPins.empty() ? kFicheroCertificadosConocidos : fs::path(g_sFicheroPins).filename().string();
    }
    char texto[1024];
    std::snprintf(texto, sizeof texto, tx_Online::TF_CERTIFICADO_CAMBIADO_s_s_s, servidor.c_str(), servidor.c_str(),
                  fichero.c_str());
    return texto;
}
