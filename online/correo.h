// The online session's mail: on this platform the system's sendmail program stands for the mail
// library. The loader finds it (or notes that there is none); a notice goes to one checked address
// with a checked subject, its headers built only from those fields.
#pragma once
#include <string>

class CCargadorCorreo {
public:
    // Finds the program: $KLB_SENDMAIL when set, else /usr/sbin/sendmail, else /usr/lib/sendmail; it
    // must be an executable file. Without one the loader holds nothing.
    void CargarMAPI();
    void LiberarMAPI() { m_sPrograma.clear(); }
    bool Cargado() const { return !m_sPrograma.empty(); }
    const std::string& Programa() const { return m_sPrograma; }

    // Sends a plain-text notice. False with `error` set (in Spanish, the game's language for these
    // lines) when no sendmail is installed, when the address or the subject is refused, or when
    // sendmail fails; nothing is sent then.
    bool EnviarAviso(const std::string& destino, const std::string& asunto, const std::string& texto,
                     std::string& error) const;

private:
    std::string m_sPrograma;
};

// An address of the form local@domain, 3 to 254 bytes: the local part of letters, digits and
// . ! # $ % & ' * + / = ? ^ _ ` { | } ~ - (no dot first, last or twice in a row), the domain of
// dot-separated labels of letters, digits and hyphens (no hyphen first or last). Nothing else, so
// that it cannot break out of its header nor be taken for an option.
bool DireccionCorreoValida(const std::string& direccion);
// A subject of at most 200 bytes of valid UTF-8 without control characters.
bool AsuntoCorreoValido(const std::string& asunto);
// The whole message given to sendmail: To, Subject (as an RFC 2047 word when it is not plain
// ASCII), MIME headers, a blank line and the text with its line ends as CR LF. The fields must
// have passed the checks above.
std::string MensajeCorreo(const std::string& destino, const std::string& asunto, const std::string& texto);
