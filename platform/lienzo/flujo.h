// The engine's binary streams: the shared state (position, size, error flag) and
// the little-endian reads and writes of fixed-width values and encoded texts.
//
// Every value goes to and from the stream field by field, little-endian, with
// the width of its type; nothing is moved as a whole struct. The classes here
// work on any stream: the file and memory reader (CNXReadBinaryFile), the file
// writer (CNXWriteBinaryFile) and any other stream that supplies the raw byte
// moves, so that one record reader serves them all. A stream that both reads
// and writes (a network message) derives from CNXInputStream and
// CNXOutputStream; CNXStream is a virtual base, so it has one position and one
// error flag.
//
// How a short read or write shows:
// - every read and write returns the count of bytes it moved; a count short of
//   what was asked also sets the stream's error flag, which stays set until
//   ClearError or the next open (records that answer "the stream reports no
//   error" test HasError after their last field);
// - a typed read stores its value only when every byte of it was read, so a
//   short read leaves the destination as it was;
// - the OrThrow forms throw an int (kErrorCorto unless another code is given)
//   on a short read or write. Record readers and writers use them inside their
//   Save and Load, catch the int, seek back to where they started and answer
//   false:
//
//       const int32_t inicio = f.GetPosition();
//       try { f.ReadOrThrow(m_nId); f.ReadOrThrow(m_nDia); }
//       catch (int) { f.Seek(inicio); return false; }
//
// The error flag never blocks later operations; it only reports.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

class CNXStream {
public:
    // Integer thrown by the OrThrow forms unless the caller gives its own.
    static constexpr int kErrorCorto = -1;

    CNXStream() = default;
    CNXStream(const CNXStream&) = delete;
    CNXStream& operator=(const CNXStream&) = delete;
    virtual ~CNXStream() = default;

    // The stream's state query: true while it is open.
    virtual bool IsOpen() const = 0;
    // Current position in bytes from the start.
    virtual int32_t GetPosition() const = 0;
    // Size of the stream's data in bytes.
    virtual int32_t GetSize() const = 0;
    // Moves to an absolute position 0..GetSize(). False, position unchanged,
    // for any other position or a closed stream.
    virtual bool Seek(int32_t posicion) = 0;

    // True when a read or write came short (or was tried on a closed stream)
    // since the stream was opened or the flag was cleared.
    bool HasError() const { return m_bError; }
    void ClearError() { m_bError = false; }
    // Open and without error.
    bool IsOK() const { return IsOpen() && !m_bError; }

protected:
    void MarcarError() { m_bError = true; }
    void ReiniciarError() { m_bError = false; }

private:
    bool m_bError = false;
};

// Reading side. Derived streams supply LeerBytes.
class CNXInputStream : public virtual CNXStream {
public:
    // Width in bytes of the parameterless read-and-drop, Read().
    static constexpr int kAnchoLecturaDescartada = 4;

    // Reads up to `bytes` bytes; returns the count read. Short sets the error.
    int Read(void* destino, int bytes);

    // Fixed-width little-endian values. Each returns the count of bytes read
    // (the width of the type when complete) and stores the value only then.
    int Read(uint8_t& valor) { return LeerValor(valor); }
    int Read(int8_t& valor) { return LeerValor(valor); }
    int Read(char& valor) { return LeerValor(valor); }
    int Read(uint16_t& valor) { return LeerValor(valor); }
    int Read(int16_t& valor) { return LeerValor(valor); }
    int Read(uint32_t& valor) { return LeerValor(valor); }
    int Read(int32_t& valor) { return LeerValor(valor); }
    int Read(uint64_t& valor) { return LeerValor(valor); }
    int Read(int64_t& valor) { return LeerValor(valor); }
    int Read(float& valor) { return LeerValor(valor); }   // IEEE-754 single, 4 bytes
    int Read(double& valor) { return LeerValor(valor); }  // IEEE-754 double, 8 bytes

    // The same values returned directly: 0 on a short read (error set).
    uint8_t ReadByte();
    uint16_t ReadWord();
    uint32_t ReadDWord();
    float ReadFloat();

    // The parameterless read-and-drop of the database entries: passes over
    // kAnchoLecturaDescartada (4) bytes and returns the count passed.
    int Read();

    // Passes over `bytes` bytes (up to the end); returns the count passed.
    // Short or negative sets the error.
    int Skip(int bytes);

    // Reads an encoded text: u16 N, then N bytes holding the text and its zero
    // terminator. Stores the N bytes into `buffer` (capacity bytes) and returns
    // N. Fails, returning 0, setting the error, leaving "" in the buffer (when
    // capacity > 0) and the position where it was, when N is 0, N is above the
    // capacity, fewer than N bytes follow, or byte N-1 is not 0.
    int Decode(char* buffer, int capacidad);

    // The OrThrow forms: as the reads above, throwing `codigo` when short.
    void ReadOrThrow(void* destino, int bytes, int codigo = kErrorCorto);
    template <class T>
        requires std::is_arithmetic_v<T>
    void ReadOrThrow(T& valor, int codigo = kErrorCorto)
    {
        if (Read(valor) != static_cast<int>(sizeof(T)))
            throw codigo;
    }
    int DecodeOrThrow(char* buffer, int capacidad, int codigo = kErrorCorto);
    void SkipOrThrow(int bytes, int codigo = kErrorCorto);

protected:
    // Moves up to `bytes` (> 0) bytes from the current position into `destino`
    // and advances; returns the count moved (0 when closed or at the end).
    virtual int LeerBytes(void* destino, int bytes) = 0;

    // The bytes a stream that keeps its data in one block lays open from its position on: reads
    // that fit copy from [m_pVentana, m_pFinVentana) and move m_pVentana on, without LeerBytes, so
    // that a record of thousands of fields costs a copy each. The stream that opens it counts
    // the bytes read there as its own (its position is m_pVentana) and closes it (both null)
    // when it closes; a stream without such a block leaves both null and every read reaches
    // LeerBytes.
    const unsigned char* m_pVentana = nullptr;
    const unsigned char* m_pFinVentana = nullptr;

private:
    template <class T>
    int LeerValor(T& valor)
    {
        if (m_pFinVentana - m_pVentana >= static_cast<std::ptrdiff_t>(sizeof(T))) {
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(&valor, m_pVentana, sizeof(T));
            } else {
                unsigned char orden[sizeof(T)];
                for (std::size_t i = 0; i < sizeof(T); ++i)
                    orden[i] = m_pVentana[sizeof(T) - 1 - i];
                std::memcpy(&valor, orden, sizeof(T));
            }
            m_pVentana += sizeof(T);
            return static_cast<int>(sizeof(T));
        }
        return LeerValorFuera(valor);
    }
    template <class T>
    int LeerValorFuera(T& valor);
};

// Writing side. Derived streams supply EscribirBytes.
class CNXOutputStream : public virtual CNXStream {
public:
    // Writes `bytes` bytes; returns the count written. Short sets the error.
    int Write(const void* origen, int bytes);

    // Fixed-width little-endian values; each returns the count of bytes written.
    int Write(uint8_t valor) { return EscribirValor(valor); }
    int Write(int8_t valor) { return EscribirValor(valor); }
    int Write(char valor) { return EscribirValor(valor); }
    int Write(uint16_t valor) { return EscribirValor(valor); }
    int Write(int16_t valor) { return EscribirValor(valor); }
    int Write(uint32_t valor) { return EscribirValor(valor); }
    int Write(int32_t valor) { return EscribirValor(valor); }
    int Write(uint64_t valor) { return EscribirValor(valor); }
    int Write(int64_t valor) { return EscribirValor(valor); }
    int Write(float valor) { return EscribirValor(valor); }
    int Write(double valor) { return EscribirValor(valor); }
    // A bool or a lone pointer would silently pick a wrong width: refused.
    int Write(bool) = delete;
    template <class T>
    int Write(T*) = delete;

    // Named widths, handy where an argument's type is wider than its field.
    int WriteByte(uint8_t valor) { return Write(valor); }
    int WriteWord(uint16_t valor) { return Write(valor); }
    int WriteDWord(uint32_t valor) { return Write(valor); }
    int WriteFloat(float valor) { return Write(valor); }

    // Writes an encoded text (u16 N, then the text and its terminator, N bytes
    // in all); null writes "". Returns N, or 0 (error set) when the text is
    // longer than 65,534 bytes or the write comes short.
    int Encode(const char* texto);

    // Writes the bytes of a text without its terminator (lines of text files);
    // returns the count written. Null writes nothing.
    int WriteString(const char* texto);

    // The OrThrow forms: as the writes above, throwing `codigo` when short. Bytes that fit the write
    // window go straight in, here (a saved game's records are hundreds of thousands of such runs);
    // the rest go through Write.
    void WriteOrThrow(const void* origen, int bytes, int codigo = kErrorCorto)
    {
        unsigned char* const hueco = m_pHueco;
        if (origen && bytes > 0 && m_pFinHueco - hueco >= bytes) [[likely]] {
            std::memcpy(hueco, origen, static_cast<std::size_t>(bytes));
            m_pHueco = hueco + bytes;
            return;
        }
        EscribirBytesOLanzar(origen, bytes, codigo);
    }
    // A value that fits the write window goes straight in, the window's start read once and stored
    // once after the bytes; the rest go through Write. (A record's writer is hundreds of these in a
    // row: with the window's start read again after each byte stored, as a byte may be the pointer
    // itself for all the compiler knows, every field of the record waits for the one before.)
    template <class T>
        requires std::is_arithmetic_v<T>
    void WriteOrThrow(T valor, int codigo = kErrorCorto)
    {
        if constexpr (std::endian::native == std::endian::little) {
            unsigned char* const hueco = m_pHueco;
            if (m_pFinHueco - hueco >= static_cast<std::ptrdiff_t>(sizeof(T))) [[likely]] {
                std::memcpy(hueco, &valor, sizeof(T));
                m_pHueco = hueco + sizeof(T);
                return;
            }
        }
        EscribirOLanzar(valor, codigo);
    }
    int EncodeOrThrow(const char* texto, int codigo = kErrorCorto);

protected:
    // Moves `bytes` (> 0) bytes to the current position and advances; returns
    // the count moved (0 when closed or when nothing more can be stored).
    virtual int EscribirBytes(const void* origen, int bytes) = 0;

    // Room a stream that keeps its bytes in one block may open at its end:
    // writes that fit go straight into [m_pHueco, m_pFinHueco) and move
    // m_pHueco on, without EscribirBytes, so a record of thousands of fields
    // costs a copy each. The stream that opens it counts the bytes written
    // there as its own (its position is m_pHueco) and closes it (both null)
    // before anything else moves its bytes or its position, and when it
    // closes; a stream without such room leaves both null.
    unsigned char* m_pHueco = nullptr;
    unsigned char* m_pFinHueco = nullptr;

private:
    // A value goes straight into the write window when it fits; otherwise
    // through Write and the stream's EscribirBytes.
    template <class T>
    int EscribirValor(T valor)
    {
        if (m_pFinHueco - m_pHueco >= static_cast<std::ptrdiff_t>(sizeof(T))) {
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(m_pHueco, &valor, sizeof(T));
            } else {
                unsigned char orden[sizeof(T)];
                std::memcpy(orden, &valor, sizeof(T));
                for (std::size_t i = 0; i < sizeof(T); ++i)
                    m_pHueco[i] = orden[sizeof(T) - 1 - i];
            }
            m_pHueco += sizeof(T);
            return static_cast<int>(sizeof(T));
        }
        return EscribirValorFuera(valor);
    }
    template <class T>
    int EscribirValorFuera(T valor);
    // WriteOrThrow of bytes that do not fit the window (or of none, or from nowhere).
    [[gnu::noinline]] void EscribirBytesOLanzar(const void* origen, int bytes, int codigo);
    template <class T>
    [[gnu::noinline]] void EscribirOLanzar(T valor, int codigo)
    {
        if (Write(valor) != static_cast<int>(sizeof(T)))
            throw codigo;
    }
};
