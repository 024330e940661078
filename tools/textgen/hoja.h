// The translation sheet: reading its rows into keys, lists and per-language texts, with every check.
//
// A sheet is a UTF-8 file of tab-separated rows. Lines that are empty or start
// with '#' are comments. The first other line is the header
//     context <TAB> key <TAB> element <TAB> lang <TAB> text [<TAB> flags]
// and every further line is one text of one key (or list element) in one language:
//   context  the text context (tx_MIXED, tx_comp, ...), or "-" for a key of no
//            context (it shows "<?>" under the language code 0, and its key is
//            named at global scope);
//   key      the key as code names it; a later text of a key that a context holds
//            twice carries a suffix _2, _3, ... and shares the key display of the
//            key without it;
//   element  "-" for a plain key, or the index 0..31 of a list element;
//   lang     es, ar, en, it, fr, ca or de (language codes 1 to 7);
//   text     the text, with escapes \n (line break), \t, \\ and \0 (end of one
//            string of a text that holds several: "Zurdo\0ZURDO"); an empty field
//            is the empty text; "=es" stands for the Spanish text of the same key
//            (write "\=es" for a text that really reads "=es");
//   flags    optional, comma-separated: "fewer-args" lets a translation use only a
//            leading run of the Spanish text's printf arguments; "same" marks a
//            text that reads as the Spanish one on purpose (a proper name, a word
//            both languages share), so that checks for untranslated texts pass it;
//            "none" marks an empty text left empty on purpose (a word the language
//            does not use, as the English article before a club's name), passed
//            the same way; "more-args=dd" on a Spanish row says that the callers
//            of the key pass further arguments after each Spanish text's own (one
//            conversion letter each: d, u or s), which a translation takes by
//            their places: a translation may name its arguments' places
//            ("%2$s ... %1$d"), in any order and leaving any out, each with the
//            conversion the callers pass at that place.
// Every key and element needs its "es" row. A language without a row shows the
// Spanish text and is reported as missing, so that unfinished languages stay
// playable.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

namespace textgen {

constexpr int kCodigos = 8;      // language codes 0..7; code 0 is the generated key display
constexpr int kMaxElementos = 32;
extern const char* const kNombresIdioma[kCodigos];  // "", "es", "ar", "en", "it", "fr", "ca", "de"

enum class ETabla { Principal, Edicion };

// One language's text of one key or list element.
struct SCelda {
    bool bFila = false;          // the sheet has a row for it
    bool bComoEspanol = false;   // the row says "=es"
    bool bMenosArgumentos = false;
    bool bIgual = false;         // flag "same" or "none": as the Spanish text, or empty, on purpose
    std::string sMasArgumentos;  // flag "more-args=...": the letters
    std::string sBytes;          // Windows-1252; strings of a multi-string text joined by '\0'
    std::string sOrigen;         // "file:line", for messages
};

struct SElemento {
    std::array<SCelda, kCodigos> aCeldas;  // by language code; [0] unused
};

struct SClave {
    std::string sContexto;       // "-" for no context
    std::string sClave;
    std::string sGrupo;          // the sheet (file stem) that holds it
    ETabla eTabla = ETabla::Principal;
    bool bLista = false;
    std::string sMasArgumentos;  // the conversion letters the callers pass after the Spanish text's own
    std::vector<SElemento> aElementos;  // one for a plain key
    std::string sOrigen;
};

struct SGrupo {
    std::string sNombre;         // file stem, a C++ identifier
    ETabla eTabla = ETabla::Principal;
};

struct SModelo {
    std::vector<SGrupo> aGrupos;
    std::vector<SClave> aClaves;          // in sheet order
    std::map<std::string, size_t> indice; // "context key" -> position in aClaves

    const SClave* Buscar(const std::string& sContexto, const std::string& sClave) const;
};

// Reads one sheet into the model. Appends one message per fault to aErrores.
void LeerHoja(const std::string& sRuta, ETabla eTabla, SModelo& modelo, std::vector<std::string>& aErrores);

// Checks the model as a whole once every sheet is read: lists without gaps, a
// Spanish text everywhere, placeholders, multi-string texts. Resolves "=es" and
// fills languages without a row with the Spanish text.
void ValidarModelo(SModelo& modelo, std::vector<std::string>& aErrores);

// The key display under code 0 of element nElemento ("TX_DIASM#3(tx_MIXED)"),
// or "" when the text has none and shows "<?>".
std::string Visualizacion(const SModelo& modelo, const SClave& clave, int nElemento);

// The strings of a text (split at '\0'); an empty text has one empty string.
std::vector<std::string> Cadenas(const std::string& sBytes);

}  // namespace textgen
