// The printf placeholders of a text, so that translations can be checked against the Spanish text.
#pragma once
#include <string>
#include <vector>

namespace textgen {

// One conversion of a format text as written ("%s", "%d", "%u", "%%", "%ld"). A conversion that
// names its argument's place ("%2$d") keeps that place in nPosicion and is written without it.
struct SMarcador {
    std::string sEscrito;
    bool bConsume = true;  // false only for "%%", which takes no argument
    int nPosicion = 0;     // 1.. for "%N$...", 0 for a conversion that takes the next argument
};

// Extracts the conversions of one string, in order. Returns false, with a reason
// in sError, for a "%" that starts no valid conversion, for "*" widths and
// "%n", which a text must never carry, and for a text that mixes conversions
// with places ("%2$d") and without them.
bool ExtraerMarcadores(const std::string& sTexto, std::vector<SMarcador>& aMarcadores, std::string& sError);

// The conversions that the callers of a text pass after its Spanish text's own arguments
// (the sheet's flag "more-args=dd" gives "dd": one conversion letter each), as markers.
std::vector<SMarcador> MarcadoresDeLetras(const std::string& sLetras);

// Compares the placeholders of a translation with those of the Spanish text.
// Strict: the same conversions in the same order. With bMenosArgumentos the
// translation may use fewer of the Spanish arguments, a leading run of them
// ("%%" ignored), since the caller always passes the Spanish text's arguments.
// A translation that names places ("%3$d %2$d") may take any of the Spanish
// text's arguments, and those of aMas after them, in any order, each with its
// own conversion.
bool MarcadoresCompatibles(const std::vector<SMarcador>& aTraduccion, const std::vector<SMarcador>& aEspanol,
                           const std::vector<SMarcador>& aMas, bool bMenosArgumentos, std::string& sError);

}  // namespace textgen
