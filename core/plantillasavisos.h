// CPlantillasAvisos: the notice templates, sorted by notice type and read once
// at start-up from "dbdat\aviso022.022" (the Spanish texts; the game's language
// may put its own texts over them, CargarIdioma); each template gives a notice type its
// text variants, the answers the manager can give, and the five bytes that
// decide where a notice is filed and how it ranks. The texts are composed by
// expanding the placeholders of a variant with the notice's values.
//
// Template file (little-endian; texts scrambled byte by byte with
// kClaveTextosArchivo, core/claves.h): u32 format 0..3, u32 record count N,
// then N records:
//   formats 0, 1: u32 type, 1 byte ignored, 5 bytes (category, priority,
//       queue, kind, level), u32 answer A, u32 answer B, u16 L, L text bytes;
//       one variant per record, records of one type in a row make one template
//   format 2: u32 type, 5 bytes, u32 A, u32 B, u8 V, V x (u16 L, L bytes)
//   format 3: u32 type, 5 bytes, u8 V, V x (u16 L, L bytes), u8 K, K x u32 answer
// Answers A and B are kept only when not 0.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CNXAviso;
class CNXInputStream;
class CNXOutputStream;

// One template: its type, its filing bytes, its text variants and the
// responses the manager can give.
struct CPlantillaAviso {
    uint32_t m_nTipo = 0;          // notice type it serves
    uint8_t m_nCategoria = 0;      // 0..255, filtered by ranges
    uint8_t m_nPrioridad = 0;      // higher ranks first
    uint8_t m_nCola = 0;           // office queue 0..8
    uint8_t m_nClase = 0;          // tested by the filing rule
    uint8_t m_nNivel = 0;          // filed only below the options' notice level
    CLista<char*> m_aVariantes;    // owned text variants (new[])
    CLista<uint32_t> m_aRespuestas;  // notice types of the possible answers

    // Frees the variants and the responses.
    void Liberar();
    // Composes the notice's text from its variant (1..count; any other value
    // gives the first; no variant gives ""). The output holds at most
    // capacidad - 1 characters and its terminator; a capacity of 0 writes
    // nothing. Returns the output.
    char* ComponerTexto(char* salida, int capacidad, const CNXAviso& aviso) const;
};

class CPlantillasAvisos : public CLista<CPlantillaAviso> {
public:
    // The template file of the game: "dbdat\aviso%03u.%03u" with both numbers 22.
    static constexpr const char* kArchivo = "dbdat\\aviso022.022";

    CPlantillasAvisos() = default;
    CPlantillasAvisos(const CPlantillasAvisos&) = delete;
    CPlantillasAvisos& operator=(const CPlantillasAvisos&) = delete;
    ~CPlantillasAvisos() { Vaciar(); }

    // Releases every template, then the array.
    void Vaciar();

    // Loads the table from the template file (kArchivo unless another path of
    // the program is given). False, table empty, when the file is missing, a
    // read comes short or a record passes the end of the file; a file that is
    // there and does not read whole (or holds an unknown format word, or bytes
    // past its last record) is also said damaged.
    bool Cargar(const char* ruta = kArchivo);
    // The same from a stream positioned at the header.
    bool Cargar(CNXInputStream& f);

    // The file of a language's notice texts, beside the template file and in
    // its format: "dbdat\aviso022.en" (English), ".it", ".fr", ".ca", ".de",
    // ".ar" (Argentine Spanish). Null for Spanish and for any other code.
    static const char* ArchivoIdioma(int32_t idioma);
    // Puts the texts of a language's file over the table loaded: each of the
    // file's templates whose type the table holds gives its text variants (one
    // with none keeps the table's); the types, filing bytes and answers stay
    // the table's, so that a notice is filed and answered alike in every
    // language and a language's file may hold only some types. False, table
    // unchanged, when the language has no file (Spanish, or none written) or
    // its file is damaged, which is said as the template file's damage is.
    bool CargarIdioma(int32_t idioma);

    // The template of a type, or null (binary search).
    const CPlantillaAviso* Buscar(uint32_t tipo) const;
    // The notice's composed text ("" without a template); bounded as
    // CPlantillaAviso::ComponerTexto.
    char* GetTexto(char* salida, int capacidad, const CNXAviso& aviso) const;
    uint8_t GetPrioridad(uint32_t tipo) const;  // 0 without a template
    uint8_t GetCola(uint32_t tipo) const;       // 0 without a template
    int GetNumVariantes(uint32_t tipo) const;   // 0 without a template

private:
    void Ordenar();
};

// Writes a template table in format 3 (the sample-world tools write the
// game's file with it). Throws the stream's integer on a short write.
void EscribirPlantillasAvisos(CNXOutputStream& f, const CPlantillasAvisos& tabla);

// Expands the placeholders of a template text with a notice's values into
// `salida` (bounded as CPlantillaAviso::ComponerTexto):
//   {D1} the amount ("%u")         {F1} the amount with the language's thousands separators
//   {S2} text 1                    {S3} text 2
//   {DE} the team's "of" article and name   {LE} the team's article and name
//   {NE} the team's name           {NJ} the player's short name
// An article at the very start of the text is capitalised, and the articles
// and prepositions before a name are joined to it as the language joins them
// (UnirArticuloAlNombre: "{LE}" of the Olympique reads "l'Olympique" in
// Catalan, "de {LE}" "del Obersstadt"). A placeholder whose team or player is
// absent is dropped; any other "{" is copied.
char* ExpandirAviso(char* salida, int capacidad, const char* plantilla, const CNXAviso& aviso);
