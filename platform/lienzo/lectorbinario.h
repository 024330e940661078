// CNXReadBinaryFile: the engine's binary reader over a file or over a block of memory.
//
// A file is read whole into the reader when it opens (the files the program
// reads this way are small: records, settings, update files, replays); a
// memory block is read in place and is never read past its end. Reads, skips,
// encoded texts and the error flag are those of CNXInputStream (flujo.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/lienzo/flujo.h"

// Reads the whole regular file at the path on disk `real` (already resolved) into `contenido`. False
// when it cannot, with `contenido` empty.
bool LeerFicheroRealEntero(const std::string& real, std::vector<uint8_t>& contenido);

class CNXReadBinaryFile : public CNXInputStream {
public:
    // Open modes (bits). In text mode ReadString turns a "\r\n" line end into "\n".
    static constexpr int kModoBinario = 0;
    static constexpr int kModoTexto = 1;

    CNXReadBinaryFile() = default;
    ~CNXReadBinaryFile() override;

    // Opens the file at a path of the program (Windows form, through the path
    // resolver) and reads it whole. `bufferBytes` is the read-ahead that callers
    // ask for; the whole file is held anyway, so it is accepted and unused.
    // False (reader closed) when the path is refused, the file is missing, is
    // not a regular file, cannot be read or is larger than 256 MB (far larger
    // than any file the game reads so: one in a data file's place is refused
    // before it is taken into memory). Clears the error.
    bool OpenEx(const char* ruta, int modo = kModoBinario, int bufferBytes = 0);

    // Reads `bytes` bytes at `bloque` in place; the block is not copied and must
    // outlive the reading. A null block is accepted only with 0 bytes. False for
    // a negative size. Clears the error.
    bool OpenMemory(const void* bloque, int32_t bytes);

    // Closes; harmless when not open.
    void Close();

    bool IsOpen() const override { return m_bAbierto; }
    // The reads go through the read window (flujo.h), open from the position to the end of the
    // data: the position is where the window starts. Final, so that a reader made from this one
    // cannot move the position or take bytes behind the window's back.
    int32_t GetPosition() const final { return Posicion(); }
    int32_t GetSize() const override { return m_nTamano; }
    bool Seek(int32_t posicion) final;
    // True at the end of the data (or when closed).
    bool IsEOF() const { return !m_bAbierto || Posicion() >= m_nTamano; }

    // Reads one line into `buffer`: bytes up to and including the first "\n",
    // or capacity - 1 bytes, whichever comes first, then a terminator. Returns
    // the count of bytes stored (0 at the end of the data, or for a capacity
    // below 2). Reaching the end is not an error.
    int ReadString(char* buffer, int capacidad);

protected:
    int LeerBytes(void* destino, int bytes) final;

private:
    int32_t Posicion() const { return static_cast<int32_t>(m_pVentana - m_pDatos); }
    // Opens the window over the data from `posicion` (0..m_nTamano) to the end.
    void Situar(int32_t posicion);

    std::vector<uint8_t> m_aContenido;  // the file's bytes when opened from a file
    const uint8_t* m_pDatos = nullptr;  // data being read (the file's bytes or the caller's block)
    int32_t m_nTamano = 0;              // bytes of data
    bool m_bAbierto = false;
    bool m_bTexto = false;
};
