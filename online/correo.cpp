// The session's mail through the system's sendmail: finding it, the checks of the fields that make
// the headers, the message and the run of the program with the message on its input.
#include "online/correo.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <sodium.h>

// Builds a mail message and hands it to a sendmail program through a pipe. CargarMAPI must have
// found a program before EnviarAviso can send; EnviarAviso then checks address, subject and text
// size, and only after that builds the message and starts the process. It blocks until the program
// has ended, and success needs both a complete write and exit status 0. The helpers before it hold
// no state and decide what may enter the headers.
extern char** environ;

namespace {

// access alone would also accept a directory with search permission, hence the regular file test.
// stat follows symbolic links, so a link to a program counts.
bool EsEjecutable(const std::string& ruta)
{
    struct stat st {};
    return !ruta.empty() && stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(ruta.c_str(), X_OK) == 0;
}

bool EsLetraODigito(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool ParteLocalValida(const std::string& s)
{
    static const char kOtros[] = ".!#$%&'*+/=?^_`{|}~-";
    if (s.empty() || s.size() > 64 || s.front() == '.' || s.back() == '.')
        return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (!EsLetraODigito(c) && std::strchr(kOtros, c) == nullptr)
            return false;
        // The last character is known not to be a dot, so after a dot i + 1 is still inside the
        // string.
        if (c == '.' && s[i + 1] == '.')
            return false;
    }
    return true;
}

bool DominioValido(const std::string& s)
{
    if (s.empty() || s.size() > 253)
        return false;
    size_t inicio = 0;
    // The bound is <= so that a trailing dot is caught: "a." has size 2, the second pass starts at
    // 2 and finds an empty label. Without a further dot, inicio becomes size + 1 and the loop
    // ends. A single label is accepted.
    while (inicio <= s.size()) {
        size_t fin = s.find('.', inicio);
        if (fin == std::string::npos)
            fin = s.size();
        const std::string etiqueta = s.substr(inicio, fin - inicio);
        if (etiqueta.empty() || etiqueta.size() > 63 || etiqueta.front() == '-' || etiqueta.back() == '-')
            return false;
        for (char c : etiqueta)
            if (!EsLetraODigito(c) && c != '-')
                return false;
        inicio = fin + 1;
    }
    return true;
}

// Valid UTF-8 (no overlong forms, no surrogates) without C0 or C1 control characters nor DEL.
bool Utf8SinControles(const std::string& s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F)
                return false;
            ++i;
            continue;
        }
        size_t largo = 0;
        unsigned valor = 0;
        // The lead byte's high bits give the sequence length and its low bits start the value. C3
        // B1 gives 3, then (3 << 6) | 0x31 = 0xF1.
        if ((c & 0xE0) == 0xC0) {
            largo = 2;
            valor = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            largo = 3;
            valor = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            largo = 4;
            valor = c & 0x07;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read, so a sequence cut short at the end of
        // the text is refused without reading past it.
        if (i + largo > n)
            return false;
        for (size_t k = 1; k < largo; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            valor = (valor << 6) | (p[i + k] & 0x3F);
        }
        // Smallest value that needs each length, indexed by largo. C0 80 decodes to 0, below 0x80,
        // and is refused as overlong; C2 85 decodes to 0x85 and is refused as a C1 control.
        static const unsigned kMinimo[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valor < kMinimo[largo] || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF) ||
            (valor >= 0x80 && valor < 0xA0))
            return false;
        i += largo;
    }
    return true;
}

bool EsAscii(const std::string& s)
{
    // The cast matters where char is signed: byte 0xC3 would be negative there and pass for ASCII.
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

std::string Base64(const std::string& s)
{
    std::string r(sodium_base64_encoded_len(s.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(r.data(), r.size(), reinterpret_cast<const unsigned char*>(s.data()), s.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    // The encoded length from libsodium counts the closing NUL, which must not end up in the
    // header.
    r.resize(std::strlen(r.c_str()));
    return r;
}

}  // namespace

bool DireccionCorreoValida(const std::string& direccion)
{
    if (direccion.size() < 3 || direccion.size() > 254)
        return false;
    const size_t arroba = direccion.find('@');
    if (arroba == std::string::npos || direccion.find('@', arroba + 1) != std::string::npos)
        return false;
    return ParteLocalValida(direccion.substr(0, arroba)) && DominioValido(direccion.substr(arroba + 1));
}

// The limit counts bytes, so an accented letter in UTF-8 takes two or more. Refusing control
// characters keeps CR and LF out, so a subject cannot start another header line. An empty subject
// is accepted.
bool AsuntoCorreoValido(const std::string& asunto)
{
    return asunto.size() <= 200 && Utf8SinControles(asunto);
}

std::string MensajeCorreo(const std::string& destino, const std::string& asunto, const std::string& texto)
{
    std::string m = "To: " + destino + "\r\n";
    m += "Subject: " + (EsAscii(asunto) ? asunto : "=?UTF-8?B?" + Base64(asunto) + "?=") + "\r\n";
    m += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n";
    // Every CR is dropped and every LF becomes CR LF, so both "a\nb" and "a\r\nb" give the same
    // lines; a lone CR disappears.
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r')
            continue;
        if (c == '\n')
            m += "\r\n";
        else
            m += c;
    }
    // An empty text adds nothing here, since the message already ends with the headers' blank
    // line.
    if (m.size() < 2 || m.compare(m.size() - 2, 2, "\r\n") != 0)
        m += "\r\n";
    return m;
}

void CCargadorCorreo::CargarMAPI()
{
    m_sPrograma.clear();
    const char* propio = std::getenv("KLB_SENDMAIL");
    if (propio && *propio) {
        if (EsEjecutable(propio))
            m_sPrograma = propio;
        // A program named in the variable replaces the usual paths even when it is not executable:
        // the loader then stays empty. An empty variable counts as unset.
        return;
    }
    for (const char* ruta : {"/usr/sbin/sendmail", "/usr/lib/sendmail"})
        if (EsEjecutable(ruta)) {
            m_sPrograma = ruta;
            return;
        }
}

bool CCargadorCorreo::EnviarAviso(const std::string& destino, const std::string& asunto, const std::string& texto,
                                  std::string& error) const
{
    error.clear();
    if (!Cargado()) {
        error = "No hay sendmail instalado (/usr/sbin/sendmail): el aviso por correo no se ha enviado.";
        return false;
    }
    if (!DireccionCorreoValida(destino)) {
        error = "Direccion de correo no valida: el aviso no se ha enviado.";
        return false;
    }
    // The text may hold up to 1048576 bytes, that size included.
    if (!AsuntoCorreoValido(asunto) || texto.size() > (1u << 20)) {
        error = "Asunto o texto del aviso no validos: el aviso no se ha enviado.";
        return false;
    }
    const std::string mensaje = MensajeCorreo(destino, asunto, texto);
    int tubo[2];
    // With close-on-exec the child keeps neither pipe end except the copy made on descriptor 0. If
    // it inherited the write end, it would never see the end of its input.
    if (pipe2(tubo, O_CLOEXEC) != 0) {
        error = "No se ha podido ejecutar sendmail: el aviso no se ha enviado.";
        return false;
    }
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[0], 0);
    // The address goes after "--": never read as an option; the message's own headers are not
    // searched for recipients (no -t), and a lone dot does not end it (-oi).
    std::vector<char*> args = {const_cast<char*>(m_sPrograma.c_str()), const_cast<char*>("-oi"),
                               const_cast<char*>("--"), const_cast<char*>(destino.c_str()), nullptr};
    pid_t pid = 0;
    const int r = posix_spawn(&pid, m_sPrograma.c_str(), &acciones, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    // The parent must not keep a read end: if sendmail quit early, a write to a full pipe would
    // then block instead of failing.
    close(tubo[0]);
    if (r != 0) {
        close(tubo[1]);
        error = "No se ha podido ejecutar sendmail: el aviso no se ha enviado.";
        return false;
    }
    // A sendmail that stops reading must not kill the game with SIGPIPE.
    struct sigaction ignorar {}, anterior {};
    // Set after the spawn because an ignored signal stays ignored across exec. A broken pipe now
    // shows up as a failed write.
    ignorar.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignorar, &anterior);
    size_t hecho = 0;
    bool escrito = true;
    while (hecho < mensaje.size()) {
        // A write may take only part of the message, so hecho advances by what was accepted.
        const ssize_t n = write(tubo[1], mensaje.data() + hecho, mensaje.size() - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            escrito = false;
            break;
        }
        hecho += static_cast<size_t>(n);
    }
    // Closing gives sendmail its end of input; waiting for it first could block both processes
    // forever.
    close(tubo[1]);
    sigaction(SIGPIPE, &anterior, nullptr);
    int estado = 0;
    while (waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
    }
    if (!escrito || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        error = "sendmail no ha aceptado el aviso: no se ha enviado.";
        return false;
    }
    return true;
}
