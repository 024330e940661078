// CNXWriteBinaryFile: the engine's binary file writer, which replaces a file only when it closes.
//
// Open creates a new file under a temporary name beside the destination (so a
// folder that is missing or not writable fails the open at once); the written
// bytes are held by the writer, which allows seeking back over them, and Close
// writes them out, flushes them to disk and renames the temporary file over the
// destination, with the permissions the replaced file had (its owner still reading and writing
// it). Whatever fails before that (a short write, a record that gave
// up, the program stopping) leaves the destination as it was: nothing that was
// saved before is lost. Writes and encoded texts are those of CNXOutputStream
// (flujo.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/flujo.h"

class CNXWriteBinaryFile : public CNXOutputStream {
public:
    // Open modes (bits). Text mode writes the bytes as given: callers write their
    // own line ends.
    static constexpr int kModoBinario = 0;
    static constexpr int kModoTexto = 1;

    CNXWriteBinaryFile() = default;
    // Closes as Close does: an open writer without error replaces its file.
    ~CNXWriteBinaryFile() override;

    // Opens a new, empty file at a path of the program (Windows form, through the
    // path resolver). False when the path is refused, something that is no file (a
    // folder, a pipe, a device) stands in its place, or the file cannot be created
    // in its folder. Clears the error.
    bool Open(const char* ruta);
    // The same with an open mode and a write-buffer size (accepted, unused: the
    // bytes are held until Close).
    bool OpenEx(const char* ruta, int modo = kModoBinario, int bufferBytes = 0);

    // Puts the written bytes in place of the destination file and closes. When
    // the error flag is set, or writing, flushing or renaming fails, the
    // temporary file is removed, the destination keeps its former contents and
    // the result is false. True (nothing done) when not open.
    bool Close();
    // The system's error number of the step that failed the last Open or Close (ENOSPC when the
    // disk is full, EACCES or EROFS when the folder may not be written to, ...); 0 when it
    // succeeded, or failed for a reason of the writer's own (a refused path, a record that gave up).
    int ErrorSistema() const { return m_nErrno; }

    bool IsOpen() const override { return m_nFd >= 0; }
    int32_t GetPosition() const override { return m_nPos; }
    int32_t GetSize() const override { return static_cast<int32_t>(m_aContenido.size()); }
    // Moves within the bytes written so far (0..size); later writes overwrite.
    bool Seek(int32_t posicion) override;

protected:
    int EscribirBytes(const void* origen, int bytes) override;

private:
    void Descartar();

    std::vector<uint8_t> m_aContenido;  // the new file's bytes, written out by Close
    int32_t m_nPos = 0;                 // write position, 0..size
    int m_nFd = -1;                     // the temporary file, -1 when closed
    std::string m_sDestino;             // real path of the file being replaced
    std::string m_sTemporal;            // real path of the temporary file
    int m_nErrno = 0;                   // see ErrorSistema
};

// Removes from the folder `carpeta` (a path of the program; "" is the game folder) the temporary
// files these writers leave when their process is killed while writing ("partido.dat.~4711.0"):
// only names of that form, regular files of this user, of a process that is gone and that no
// process holds open for writing. Any other file stays. Returns how many went.
int BorrarTemporalesHuerfanosEn(const char* carpeta);

// The ErrorSistema of the last writer on this thread whose Open or Close ran, for a caller whose
// file went through a writer of its own (a picture saved); 0 when that one succeeded.
int ErrorUltimaEscritura();
