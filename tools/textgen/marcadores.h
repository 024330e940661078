// The printf placeholders of a text, so that translations can be checked against the Spanish text.
#pragma once
#include <string>
#include <vector>

namespace textgen {

// One conversion of a format text as written ("%s", "%d", "%u", "%%", "%ld").
struct SMarcador {
    std::string sEscrito;
    bool bConsume = true;  // false only for "%%", which takes no argument
};

// Extracts the conversions of one string, in order. Returns false, with a reason
// in sError, for a "%" that starts no valid conversion, and for "*" widths and
// "%n", which a text must never carry.
bool ExtraerMarcadores(const std::string& sTexto, std::vector<SMarcador>& aMarcadores, std::string& sError);

// Compares the placeholders of a translation with those of the Spanish text.
// Strict: the same conversions in the same order. With bMenosArgumentos the
// translation may use fewer of the Spanish arguments, a leading run of them
// ("%%" ignored), since the caller always passes the Spanish text's arguments.
bool MarcadoresCompatibles(const std::vector<SMarcador>& aTraduccion, const std::vector<SMarcador>& aEspanol,
                           bool bMenosArgumentos, std::string& sError);

}  // namespace textgen
