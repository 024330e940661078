// The one opener of the game's data files: pictures, palettes, help pages, the database archives,
// the sound bank and every file the binary reader takes whole.
//
// It opens only a regular file, and never waits: a pipe, a device or a socket in a file's place is
// refused at once (opened for reading it would wait for a writer, or never end), as is a folder.
// The file's size is taken from the open file and checked against the least and the most the
// reader takes before a byte is read, so that no reader goes past the end of a file cut short nor
// reserves memory for a size the file does not have. A refusal gives the reason, for the message
// that names the file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Why a data file was not taken.
enum class EMotivoIlegible : uint8_t {
    kNinguno,     // it was taken
    kFalta,       // nothing under its name (or a refused path): no damage, the reader goes on without it
    kCarpeta,     // a folder in its place
    kNoRegular,   // a pipe, a device or a socket in its place
    kSinPermiso,  // a file the process may not open for reading
    kVacio,       // a file of 0 bytes
    kCorto,       // fewer bytes than the reader takes
    kGrande,      // more bytes than the reader takes
    kDanado,      // what it holds is not what the reader takes (a reader's own verdict, or a failed read)
};

// Largest data file read whole unless the reader says otherwise.
constexpr uint64_t kMaxBytesFicheroDatos = 0x7FFFFFFE;

// An open data file: its descriptor (closed by the holder) and its size.
class CFicheroDatosAbierto {
public:
    CFicheroDatosAbierto() = default;
    ~CFicheroDatosAbierto();
    CFicheroDatosAbierto(const CFicheroDatosAbierto&) = delete;
    CFicheroDatosAbierto& operator=(const CFicheroDatosAbierto&) = delete;

    // Opens the regular file at the path on disk `real` (already resolved) for reading, without
    // waiting, and takes its size; refused (false, with the reason) when it is no regular file,
    // may not be read, or holds fewer than `minimo` or more than `maximo` bytes.
    bool Abrir(const std::string& real, uint64_t minimo = 0, uint64_t maximo = kMaxBytesFicheroDatos);
    // Reads the whole file into `bytes` (sized to what was there when it opened). False, `bytes`
    // empty and the reason kCorto, when the file shrank meanwhile, or kDanado when the read failed.
    bool LeerTodo(std::vector<uint8_t>& bytes);
    void Cerrar();

    int Descriptor() const { return m_nFd; }
    uint64_t Tamano() const { return m_nTamano; }
    EMotivoIlegible Motivo() const { return m_eMotivo; }

private:
    int m_nFd = -1;
    uint64_t m_nTamano = 0;
    EMotivoIlegible m_eMotivo = EMotivoIlegible::kFalta;
};

// Reads the whole data file at a path of the program (Windows form, through the path resolver)
// into `bytes`, as CFicheroDatosAbierto opens it. False, with `bytes` empty and the reason in
// `motivo` (when given), when it cannot.
bool LeerFicheroDatos(const char* ruta, std::vector<uint8_t>& bytes, EMotivoIlegible* motivo = nullptr,
                      uint64_t minimo = 0, uint64_t maximo = kMaxBytesFicheroDatos);
// The same at a path on disk already resolved.
bool LeerFicheroDatosEn(const std::string& real, std::vector<uint8_t>& bytes, EMotivoIlegible* motivo = nullptr,
                        uint64_t minimo = 0, uint64_t maximo = kMaxBytesFicheroDatos);

// Largest text file (settings, lists) read whole unless the reader says otherwise.
constexpr uint64_t kMaxBytesTextoDatos = 16u << 20;

// Reads the whole text file at the path on disk `real` into `texto`, as CFicheroDatosAbierto opens
// it (no pipe, device or folder in its place; at most `maximo` bytes). False, with `texto` empty and
// the reason in `motivo` (when given), when it cannot; a file of 0 bytes reads as an empty text.
bool LeerTextoDatosEn(const std::string& real, std::string& texto, EMotivoIlegible* motivo = nullptr,
                      uint64_t maximo = kMaxBytesTextoDatos);

// The reason a file was not taken, as a short phrase for the line of a terminal (the server's, the
// tools') that names the file: "hay una carpeta en su lugar", "esta cortado (le faltan bytes)"...
const char* TextoMotivoIlegible(EMotivoIlegible motivo);

// What stands at the path on disk `real`, as a reason a reader that failed on it can give: kFalta
// for nothing there, kCarpeta, kNoRegular, kSinPermiso, kVacio for a file of 0 bytes, and kDanado
// for a file that opens (its contents were refused).
EMotivoIlegible MotivoSegunRuta(const std::string& real);
