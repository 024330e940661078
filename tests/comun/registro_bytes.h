// A competition's record as bytes in a test: a file's bytes, bytes written to a file, the record a
// competition saves, through a file of the game folder, a record read back from such a file, and a
// damaged one refused.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "competitions/competicion.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

inline std::vector<uint8_t> BytesDe(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void EscribirBytesEn(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes)
{
    std::ofstream f(ruta, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// What `escribir`(writer) puts into the game folder's file `nombre`, as bytes.
template <class Fn>
std::vector<uint8_t> EscritoEn(const std::filesystem::path& carpeta, const char* nombre, Fn escribir)
{
    {
        CNXWriteBinaryFile f;
        EXPECT_TRUE(f.Open(nombre));
        escribir(f);
        EXPECT_TRUE(f.Close());
    }
    return BytesDe(carpeta / nombre);
}

// The record of a competition as bytes, through a file of the game folder.
inline std::vector<uint8_t> RegistroEnBytes(CCompeticion& c, const std::filesystem::path& carpeta, const char* nombre)
{
    return EscritoEn(carpeta, nombre, [&c](CNXWriteBinaryFile& f) { EXPECT_TRUE(c.Guardar(f)); });
}

// A competition that refuses to save (one not prepared) writes nothing: false, the stream left
// at its start and the file empty.
template <class Competicion>
void SinGuardarNada(Competicion& c, const std::filesystem::path& carpeta, const char* nombre)
{
    const std::vector<uint8_t> escritos = EscritoEn(carpeta, nombre, [&c, nombre](CNXWriteBinaryFile& f) {
        EXPECT_FALSE(c.Guardar(f)) << "saved into " << nombre;
        EXPECT_EQ(f.GetPosition(), 0) << "the stream moved in " << nombre;
    });
    EXPECT_TRUE(escritos.empty()) << escritos.size() << " bytes written to " << nombre;
}

// A record that opens with its tag `etiqueta` and the byte 0x1A after it.
inline ::testing::AssertionResult EtiquetaDeRegistro(const std::vector<uint8_t>& bytes, const std::string& etiqueta)
{
    if (bytes.size() <= etiqueta.size())
        return ::testing::AssertionFailure() << "a record of " << bytes.size() << " bytes holds no tag " << etiqueta;
    const std::string leida(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(etiqueta.size()));
    if (leida != etiqueta)
        return ::testing::AssertionFailure() << "the record's tag is " << leida << ", not " << etiqueta;
    if (bytes[etiqueta.size()] != 0x1A)
        return ::testing::AssertionFailure() << "the tag " << etiqueta << " is followed by " << +bytes[etiqueta.size()]
                                             << ", not 0x1A";
    return ::testing::AssertionSuccess();
}

// Reads the record in the game folder's file `nombre` into `c` (a competition, a list, a draw pot):
// fails when the file does not open or the record is refused, and with `kHastaElFinal`, when the
// reading stops short of the file's end.
constexpr bool kHastaElFinal = true;

template <class Registro>
::testing::AssertionResult RegistroLeido(Registro& c, const char* nombre, bool hastaElFinal = false)
{
    CNXReadBinaryFile f;
    if (!f.OpenEx(nombre))
        return ::testing::AssertionFailure() << nombre << " does not open";
    if (!c.Cargar(f))
        return ::testing::AssertionFailure() << "the record in " << nombre << " is refused";
    if (hastaElFinal && f.GetPosition() != f.GetSize())
        return ::testing::AssertionFailure() << "the record in " << nombre << " was read to " << f.GetPosition()
                                             << " of " << f.GetSize() << " bytes";
    return ::testing::AssertionSuccess();
}

// The record in the game folder's file `nombre`, from `inicio` bytes in, refused by `c`, which leaves
// the file where the record began.
template <class Registro>
::testing::AssertionResult RegistroRechazado(Registro& c, const char* nombre, int32_t inicio = 0)
{
    CNXReadBinaryFile f;
    if (!f.OpenEx(nombre))
        return ::testing::AssertionFailure() << nombre << " does not open";
    f.Seek(inicio);
    if (c.Cargar(f))
        return ::testing::AssertionFailure() << "the record in " << nombre << " is taken";
    if (f.GetPosition() != inicio)
        return ::testing::AssertionFailure() << "the refused record in " << nombre << " left the file at "
                                             << f.GetPosition() << ", not at " << inicio;
    return ::testing::AssertionSuccess();
}

// A damaged record, written to a file of the game folder behind the bytes `prefijo`, is refused by
// a new competition of the kind, which leaves the file where the record began; `que` names the
// case in a failure.
template <class Competicion>
void ComprobarRegistroTrasPrefijo(const std::vector<uint8_t>& malo, const std::filesystem::path& carpeta,
                                  const std::vector<uint8_t>& prefijo, const std::string& que)
{
    const int32_t inicio = static_cast<int32_t>(prefijo.size());
    std::vector<uint8_t> conPrefijo = prefijo;
    conPrefijo.insert(conPrefijo.end(), malo.begin(), malo.end());
    EscribirBytesEn(carpeta / "malo.bin", conPrefijo);
    Competicion otra;
    EXPECT_TRUE(RegistroRechazado(otra, "malo.bin", inicio)) << que;
}

// The same for each of the records `malos`, named by their place in the list.
template <class Competicion>
void ComprobarRegistrosTrasPrefijo(const std::vector<std::vector<uint8_t>>& malos, const std::filesystem::path& carpeta,
                                   const std::vector<uint8_t>& prefijo)
{
    for (size_t i = 0; i < malos.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(ComprobarRegistroTrasPrefijo<Competicion>(malos[i], carpeta, prefijo, std::to_string(i)));
}
