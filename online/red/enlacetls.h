// The TLS 1.3 of the online links: a server's key and self-signed certificate, kept in its folder, and
// the client's pins of the certificates it has met (each server's first one is kept and a changed
// one refused).
#pragma once
#include <memory>
#include <string>

struct ssl_ctx_st;
struct x509_st;

// Names of a server's files in its folder (both written mode 0600 at its first start).
inline constexpr const char* kFicheroClaveTLS = "clave_tls.pem";
inline constexpr const char* kFicheroCertificadoTLS = "certificado_tls.pem";
// The client's pins in the game folder: one line "host:port sha256" per server met.
inline constexpr const char* kFicheroCertificadosConocidos = "certificados.txt";

class CContextoTLS {
public:
    ~CContextoTLS();
    CContextoTLS(const CContextoTLS&) = delete;
    CContextoTLS& operator=(const CContextoTLS&) = delete;

    // A server's: its key and certificate read from `carpeta`, or made there when neither file is
    // (an empty folder: made for this process only, never written). Null, with `error` naming the
    // file, when one is missing, unreadable, not of this form or the two do not belong together:
    // nothing is written over them.
    static std::shared_ptr<CContextoTLS> Servidor(const std::string& carpeta, std::string& error);
    // The clients' (one in the process): the server's certificate is checked against the pins.
    static std::shared_ptr<CContextoTLS> Cliente();
    // A client's that shows a server's own key and certificate when its peer asks for one (a game
    // server's link to the directory, which knows the game's server by that key); pins as Cliente.
    // Null when `servidor` is no server's.
    static std::shared_ptr<CContextoTLS> ClienteConIdentidad(const CContextoTLS& servidor);
    // A server's: every peer is asked for a certificate in the handshake. None is required and no
    // authority vouches for any (the caller compares its SHA-256 with what it knows), but one shown
    // has been proven by its key's signature of this handshake.
    void PedirCertificadoCliente();

    ssl_ctx_st* Ctx() const { return m_pCtx; }
    bool EsServidor() const { return m_bServidor; }
    // A server's certificate's SHA-256, 64 lowercase hexadecimal digits.
    const std::string& Huella() const { return m_sHuella; }

private:
    CContextoTLS() = default;
    ssl_ctx_st* m_pCtx = nullptr;
    bool m_bServidor = false;
    std::string m_sHuella;
};

// A certificate's SHA-256, 64 lowercase hexadecimal digits (empty for none).
std::string HuellaCertificadoTLS(x509_st* certificado);

// The pins: kept in `ruta` (the program sets the game folder's kFicheroCertificadosConocidos); with
// no file set, in this process only. A line not of the form is kept as it is.
void PonerFicheroCertificados(const std::string& ruta);
const std::string& FicheroCertificados();
// Empties the pins of this process (those with no file).
void OlvidarCertificadosEnMemoria();
// The pin of a server ("host:port"): its SHA-256 in hex, or empty when none is kept.
std::string CertificadoConocido(const std::string& servidor);

// The last server whose certificate was refused as changed (empty when none since), seen or taken.
std::string VerCertificadoCambiado();
std::string TomarCertificadoCambiado();
// The user's message for a server whose certificate changed: what happened and how to accept it
// (the pin's line to delete, in which file), in the user's language.
std::string TextoCertificadoCambiado(const std::string& servidor);
