// Small text, number and folder helpers of the game: plain and signed numbers,
// weights, heights, ordinals, random draws, 256-byte text copies, capitalised
// texts, team articles, and emptying or removing a folder.
//
// The text functions write into a buffer of kTamTexto bytes that the caller
// supplies and return it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win/crt.h"

// Size of the caller's buffer of every text function.
constexpr int kTamTexto = 256;

// Appends printf output to the text in `salida`, a buffer of `capacidad` bytes: cut to fit, and
// nothing once the text fills the buffer.
template <class... A>
void AnexarTexto(char* salida, int capacidad, const char* formato, A... args)
{
    const std::size_t largo = std::strlen(salida);
    if (static_cast<int>(largo) + 1 >= capacidad)
        return;
    std::snprintf(salida + largo, static_cast<std::size_t>(capacidad) - largo, formato, args...);
}

// A layout text of the current language when its conversions are `conversiones` in that order (one
// letter each, "dsd" for %d %s %d; %% is no conversion); with any other conversion, or no text,
// `porDefecto` stands in. For the layouts the game's texts give the printf family.
const char* FormatoComprobado(const char* formato, const char* conversiones, const char* porDefecto);

// n unsigned in decimal.
char* NumeroATexto(char* buffer, uint32_t n);
// n signed in decimal.
char* NumeroConSignoATexto(char* buffer, int32_t n);

// "%u kg".
char* FormatoPeso(char* buffer, uint32_t kg);
// "%u,%02u m" from centimetres: 183 gives "1,83 m".
char* FormatoAltura(char* buffer, uint32_t cm);
// n as an ordinal in the game's language (its texts TX_ORDINAL): "1º" and "22º" in Spanish, "1st",
// "22nd" and "13th" in English, "1er" and "2e" in French, "1r" and "5è" in Catalan, "1." in German;
// "1º" where the language has no forms.
char* FormatoOrdinal(char* buffer, uint32_t n);
// A match minute as the game's language writes it (its text TX_MINUTO): "27'" in each of the
// seven, the mark after the number as match reports and scoreboards write it.
char* FormatoMinuto(char* buffer, uint32_t minuto);
// The text in capitals (Windows-1252) but for the marks of ordinals, which stay as the language
// writes them: "3e division" gives "3E DIVISION" through CharUpperA, "3e DIVISION" here; "1er",
// "2nd", "21st", "1r" and "5è" the same. A mark is one or two lower-case letters right after a
// digit and before a character that is no letter. Null stays null.
char* MayusculasConOrdinales(char* texto);
// The same as a new string, for headings built of other texts; null gives "".
std::string CopiaMayusculasConOrdinales(const char* texto);
// A label that code joins to its value, with the language's colon (TX_DOS_PUNTOS): "DIFICULTAD: 8"
// in Spanish, "DIFFICULTÉ : 8" in French. An empty or null value leaves the label and its colon
// alone ("PRIX :"). Cut to kTamTexto - 1 characters.
char* EtiquetaConValor(char* buffer, const char* etiqueta, const char* valor);

// A figure that a notice keeps in one of its texts as a figure, written in the language in force
// each time the notice is shown (a game saved in one language and loaded in another then shows the
// other's forms): an ordinal ("20º", "20th"), a grouped whole number ("1.234", "1,234") or an
// amount of pesetas as the notices quote it (TextoDineroFrase).
enum class ECifraAviso : char { Ordinal = 'O', Numero = 'N', Pesetas = 'P' };
// The kept form of a figure: the byte kMarcaCifraAviso, the kind's letter and the value in decimal.
constexpr char kMarcaCifraAviso = '\x1F';
char* CifraAviso(char* buffer, ECifraAviso tipo, int64_t valor);
// A word of the text tables that a notice keeps by its key, so that it reads in the language in
// force each time the notice is shown (an injury's name, "weeks", a product): the mark, 'T' ('t'
// for the word as a sentence takes it: in lower case, or capitalised where the language writes
// nouns so, TX_SUSTANTIVO_EN_FRASE), the key as "context.KEY.element", then
// kSeparadorAviso and the word as it reads now, which stands when a later game has no such key.
// `texto` is the key itself (tx_lesion::Texto_NombreLesion[3]); a text that is no key of the tables
// is kept as it is (in its sentence form for `minusculas`).
constexpr char kSeparadorAviso = '\x1E';
char* PalabraAviso(char* buffer, const char* const& texto, bool minusculas = false);
// A competition that a notice names, kept by its id and shown by the name it has in the language in
// force: the mark, 'K', the id in decimal, kSeparadorAviso and `nombre` (the name as it reads now,
// which stands when no competition of that id is in the game).
char* CompeticionAviso(char* buffer, uint32_t id, const char* nombre);
// The name of competition `id` as running text writes it in the language in force, for the
// competitions whose own names are in capitals (the small countries' cups, the summer
// tournaments); null for any other, which a sentence names by its own name.
const char* CompeticionEnFrase(uint32_t id);
// A notice's text as it is shown: a kept figure, word, competition, contract terms or list of the
// catering's products (core/productoscatering.h) written now in the language in force; any other
// text (every text made before they were kept, a malformed kept form) as it is. Null stays null.
const char* TextoAvisoMostrado(char* buffer, const char* texto);

// A random whole number from 0 to n - 1: n times the run-time generator's
// value (0..32767), shifted right by 15 bits, in unsigned 32-bit arithmetic.
// Azar(0) and Azar(1) are 0.
inline uint32_t Azar(uint32_t n)
{
    return (n * static_cast<uint32_t>(klb_rand())) >> 15;
}

// Copies a whole text buffer of kTamTexto bytes: the text and the further
// strings of its list behind its terminator, up to the empty string that ends
// the list. The copy never reads past the end of that list nor past kTamTexto
// bytes, and the rest of the destination is zero. Returns the destination.
char* CopiarCadena256(char* destino, const char* origen);

// The text with its first character in upper case and the rest in lower case
// (Windows-1252), cut to kTamTexto - 1 characters. Null reads as "".
char* Capitalizar(char* buffer, const char* texto);

// The article that goes before a team's name in a sentence: one of the twelve
// texts TEXT_ARTICULOS 0..11, group × 4 + (capital ? 1 : 0) + (of-form ? 2 : 0),
// the group being 0 or 1 for a few named teams and 2 for every other.
const char* ArticuloEquipo(uint32_t equipo, bool mayuscula, bool deForma);
// The article group of a team (0, 1 or 2).
int GrupoArticuloEquipo(uint32_t equipo);

// Deletes every file of a folder ("%s\*.*"); names beginning with "." and
// sub-folders are left. True when the folder cannot be listed or holds no
// file, otherwise the result of the last deletion.
bool VaciarCarpeta(const char* ruta);
// VaciarCarpeta, then removes the folder: true only when both succeed.
bool BorrarCarpeta(const char* ruta);
