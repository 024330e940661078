// The one opener of the game's data files.
#include "platform/win/ficherodatos.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/win/rutas.h"

namespace {

// Only a regular file gives kNinguno. The mode comes from stat or fstat, which follow symbolic
// links, so a link is judged by its target.
EMotivoIlegible MotivoDeModo(mode_t modo)
{
    if (S_ISDIR(modo))
        return EMotivoIlegible::kCarpeta;
    return S_ISREG(modo) ? EMotivoIlegible::kNinguno : EMotivoIlegible::kNoRegular;
}

// Errors that mean the path leads to no file count as missing, including a name that is too long
// or a loop of links. Whatever is not listed, such as EIO, comes out as kDanado.
EMotivoIlegible MotivoDeError(int error)
{
    return error == EACCES || error == EPERM ? EMotivoIlegible::kSinPermiso
           : error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG || error == ELOOP
               ? EMotivoIlegible::kFalta
               : EMotivoIlegible::kDanado;
}

}  // namespace

CFicheroDatosAbierto::~CFicheroDatosAbierto()
{
    Cerrar();
}

// Leaves m_eMotivo alone, so the reason for a failure can still be read after closing. Descriptor
// 0 is valid, hence -1 for closed; a repeated call does nothing.
void CFicheroDatosAbierto::Cerrar()
{
    if (m_nFd >= 0)
        ::close(m_nFd);
    m_nFd = -1;
    m_nTamano = 0;
}

// Both limits are inclusive. On failure the object stays closed and m_eMotivo holds the reason; on
// success it is kNinguno and m_nTamano is the size at opening.
bool CFicheroDatosAbierto::Abrir(const std::string& real, uint64_t minimo, uint64_t maximo)
{
    Cerrar();
    m_eMotivo = EMotivoIlegible::kFalta;
    if (real.empty())
        return false;
    // What stands there is looked at before it is opened: a device is not even opened (some do
    // something when they are), and a pipe, which is, is opened without waiting for a writer.
    struct stat st {};
    if (::stat(real.c_str(), &st) != 0) {
        m_eMotivo = MotivoDeError(errno);
        return false;
    }
    if ((m_eMotivo = MotivoDeModo(st.st_mode)) != EMotivoIlegible::kNinguno)
        return false;
    // O_NONBLOCK matters if a pipe takes the file's place after the stat: the open returns at once
    // and the fstat below rejects it. It does not change how a regular file is read.
    int fd;
    do
        fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        m_eMotivo = MotivoDeError(errno);
        return false;
    }
    // The open file's own state: what was looked at may have been put in another's place since.
    if (::fstat(fd, &st) != 0 || (m_eMotivo = MotivoDeModo(st.st_mode)) != EMotivoIlegible::kNinguno) {
        // A failed fstat leaves the kNinguno of the earlier check in place, so a reason has to be
        // set here; a wrong file type has already set its own.
        if (m_eMotivo == EMotivoIlegible::kNinguno)
            m_eMotivo = EMotivoIlegible::kDanado;
        ::close(fd);
        return false;
    }
    const uint64_t tamano = st.st_size > 0 ? static_cast<uint64_t>(st.st_size) : 0;
    if (tamano < minimo || tamano > maximo) {
        // With limits 100 and 400, 0 bytes gives kVacio, 40 kCorto and 500 kGrande. With a minimum
        // of 0 an empty file is accepted.
        m_eMotivo = tamano == 0 ? EMotivoIlegible::kVacio
                    : tamano < minimo ? EMotivoIlegible::kCorto
                                      : EMotivoIlegible::kGrande;
        ::close(fd);
        return false;
    }
    m_nFd = fd;
    m_nTamano = tamano;
    m_eMotivo = EMotivoIlegible::kNinguno;
    return true;
}

// Reads from the descriptor's current position without rewinding, so it serves once per Abrir:
// after a full read of a non-empty file, a second call meets the end at once and fails with
// kCorto.
bool CFicheroDatosAbierto::LeerTodo(std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (m_nFd < 0)
        return false;
    // A size that memory cannot hold becomes a reason like the others instead of an exception
    // reaching the caller.
    try {
        bytes.assign(static_cast<std::size_t>(m_nTamano), 0);
    } catch (...) {
        m_eMotivo = EMotivoIlegible::kGrande;
        return false;
    }
    std::size_t hecho = 0;
    // A read may deliver fewer bytes than asked, so it goes on from `hecho` until the size taken
    // at opening is reached. Bytes appended to the file since then are not read.
    while (hecho < bytes.size()) {
        const ssize_t n = ::read(m_nFd, bytes.data() + hecho, bytes.size() - hecho);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // Cut short while it was read, or a failed read: nothing of it is taken.
            m_eMotivo = n == 0 ? EMotivoIlegible::kCorto : EMotivoIlegible::kDanado;
            bytes.clear();
            return false;
        }
        hecho += static_cast<std::size_t>(n);
    }
    return true;
}

bool LeerFicheroDatosEn(const std::string& real, std::vector<uint8_t>& bytes, EMotivoIlegible* motivo,
                        uint64_t minimo, uint64_t maximo)
{
    bytes.clear();
    CFicheroDatosAbierto f;
    // LeerTodo runs only if Abrir succeeded, so the reason taken afterwards belongs to the step
    // that failed.
    const bool leido = f.Abrir(real, minimo, maximo) && f.LeerTodo(bytes);
    if (motivo)
        *motivo = f.Motivo();
    return leido;
}

bool LeerFicheroDatos(const char* ruta, std::vector<uint8_t>& bytes, EMotivoIlegible* motivo, uint64_t minimo,
                      uint64_t maximo)
{
    std::string real;
    // An unresolved path never reaches LeerFicheroDatosEn, so its promises are kept here: `bytes`
    // emptied and the reason given if asked for.
    if (!ruta || !*ruta || !ResolverRuta(ruta, real)) {
        bytes.clear();
        if (motivo)
            *motivo = EMotivoIlegible::kFalta;
        return false;
    }
    return LeerFicheroDatosEn(real, bytes, motivo, minimo, maximo);
}

bool LeerTextoDatosEn(const std::string& real, std::string& texto, EMotivoIlegible* motivo, uint64_t maximo)
{
    texto.clear();
    std::vector<uint8_t> bytes;
    // The minimum of 0 makes an empty file a valid empty text. The bytes are copied unconverted,
    // zeros included.
    if (!LeerFicheroDatosEn(real, bytes, motivo, 0, maximo))
        return false;
    texto.assign(bytes.begin(), bytes.end());
    return true;
}

const char* TextoMotivoIlegible(EMotivoIlegible motivo)
{
    switch (motivo) {
    case EMotivoIlegible::kNinguno: return "se lee";
    case EMotivoIlegible::kFalta: return "no existe";
    case EMotivoIlegible::kCarpeta: return "hay una carpeta en su lugar";
    case EMotivoIlegible::kNoRegular: return "en su lugar hay algo que no es un archivo (una tuberia o un dispositivo)";
    case EMotivoIlegible::kSinPermiso: return "no hay permiso para leerlo";
    case EMotivoIlegible::kVacio: return "esta vacio (0 bytes)";
    case EMotivoIlegible::kCorto: return "esta cortado (le faltan bytes)";
    case EMotivoIlegible::kGrande: return "es mayor de lo que se admite";
    // Leaves the switch for the final return, which also answers for a value outside the
    // enumeration.
    case EMotivoIlegible::kDanado: break;
    }
    return "esta danado";
}

// Meant for a file whose content was refused: if it opens and has at least one byte, access was
// not the obstacle and the answer is kDanado. It never returns kNinguno.
EMotivoIlegible MotivoSegunRuta(const std::string& real)
{
    CFicheroDatosAbierto f;
    if (f.Abrir(real, 1))
        return EMotivoIlegible::kDanado;
    return f.Motivo();
}
