// printf conversions of the texts: extraction and comparison.
#include "marcadores.h"

#include <algorithm>
#include <cstring>

namespace textgen {

// Reads the printf conversions out of format strings and decides whether a translation's
// conversions fit the arguments its callers pass. ExtraerMarcadores turns a text into an ordered
// list, MarcadoresDeLetras builds the same kind of list from bare letters, and
// MarcadoresCompatibles compares such lists by their written form. The comparison relies on a
// successful extraction, which rules out lists that mix places with plain conversions. A failure
// returns false with the reason in sError, which success leaves untouched.
bool ExtraerMarcadores(const std::string& s, std::vector<SMarcador>& a, std::string& sError)
{
    a.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%')
            continue;
        const size_t inicio = i++;
        if (i < s.size() && s[i] == '%') {
            a.push_back({"%%", false});
            continue;
        }
        // "%N$": the argument's place, 1 to 99.
        int nPosicion = 0;
        // Looks ahead with j, because digits are a place only if '$' follows. In "%05d" there is
        // no '$', so i stays put and the digits are read again as flag and width. Three digits are
        // allowed so that "%100$d" reaches the range error.
        size_t j = i;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9' && j - i < 3)
            ++j;
        if (j > i && j < s.size() && s[j] == '$') {
            nPosicion = std::stoi(s.substr(i, j - i));
            if (nPosicion < 1 || nPosicion > 99) {
                sError = "argument place out of 1..99 at byte " + std::to_string(inicio);
                return false;
            }
            i = j + 1;
        }
        const size_t inicioConversion = i;
        while (i < s.size() && std::strchr("-+ #0", s[i]))
            ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i < s.size() && s[i] == '.') {
            ++i;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9')
                ++i;
        }
        // Checked after both width and precision, so it catches "%*d" as well as "%.*f".
        if (i < s.size() && s[i] == '*') {
            sError = "a '*' width or precision in a text";
            return false;
        }
        while (i < s.size() && std::strchr("hlLzjt", s[i]))
            ++i;
        if (i >= s.size() || !std::strchr("diouxXcsfFeEgGaAp", s[i])) {
            sError = "'%' starts no valid conversion at byte " + std::to_string(inicio) + " (write %% for a percent sign)";
            return false;
        }
        // The place is cut from the written form: "%2$5.1f" is stored as "%5.1f" with nPosicion 2,
        // so it can be compared directly with a plain "%5.1f".
        a.push_back({"%" + s.substr(inicioConversion, i - inicioConversion + 1), true, nPosicion});
    }
    bool bConPlaza = false, bSinPlaza = false;
    // "%%" takes no argument, so it may stand beside either kind.
    for (const auto& m : a)
        if (m.bConsume)
            (m.nPosicion ? bConPlaza : bSinPlaza) = true;
    if (bConPlaza && bSinPlaza) {
        sError = "conversions with an argument's place (%2$d) and without one in the same text";
        return false;
    }
    return true;
}

std::vector<SMarcador> MarcadoresDeLetras(const std::string& sLetras)
{
    std::vector<SMarcador> a;
    for (char c : sLetras)
        a.push_back({std::string("%") + c, true});
    return a;
}

namespace {

std::string Lista(const std::vector<SMarcador>& a)
{
    std::string s;
    for (const auto& m : a)
        s += (s.empty() ? "" : " ") + m.sEscrito;
    return s.empty() ? "(none)" : s;
}

}  // namespace

bool MarcadoresCompatibles(const std::vector<SMarcador>& aTrad, const std::vector<SMarcador>& aEsp,
                           const std::vector<SMarcador>& aMas, bool bMenosArgumentos, std::string& sError)
{
    const bool bConPlazas =
        std::any_of(aTrad.begin(), aTrad.end(), [](const SMarcador& m) { return m.bConsume && m.nPosicion; });
    if (bConPlazas) {
        // The arguments the caller passes: the Spanish text's, then the further ones.
        std::vector<SMarcador> aPasados;
        for (const auto& m : aEsp)
            if (m.bConsume)
                aPasados.push_back(m);
        aPasados.insert(aPasados.end(), aMas.begin(), aMas.end());
        for (const auto& m : aTrad) {
            if (!m.bConsume)
                continue;
            // Places count from 1. With "%s %d" in Spanish and one further "%d", three arguments
            // are passed: "%3$d %1$s" is accepted, "%4$d" stops here and "%2$s" fails the next
            // test. The index nPosicion - 1 needs a place of at least 1 in each consuming
            // conversion.
            if (m.nPosicion > static_cast<int>(aPasados.size())) {
                sError = "argument place " + std::to_string(m.nPosicion) + " beyond the " +
                         std::to_string(aPasados.size()) + " the callers pass (" + Lista(aPasados) + ")";
                return false;
            }
            if (m.sEscrito != aPasados[m.nPosicion - 1].sEscrito) {
                sError = "argument " + std::to_string(m.nPosicion) + " taken as " + m.sEscrito + " where the callers pass " +
                         aPasados[m.nPosicion - 1].sEscrito + " (" + Lista(aPasados) + ")";
                return false;
            }
        }
        return true;
    }
    if (!bMenosArgumentos) {
        // "%%" counts here too: "%d%%" does not match "%d".
        bool bIguales = aTrad.size() == aEsp.size();
        for (size_t i = 0; bIguales && i < aTrad.size(); ++i)
            bIguales = aTrad[i].sEscrito == aEsp[i].sEscrito;
        if (!bIguales)
            sError = "placeholders " + Lista(aTrad) + " differ from the Spanish " + Lista(aEsp);
        return bIguales;
    }
    std::vector<SMarcador> t, e;
    for (const auto& m : aTrad)
        if (m.bConsume)
            t.push_back(m);
    for (const auto& m : aEsp)
        if (m.bConsume)
            e.push_back(m);
    // The size test comes first and keeps e[i] in range. For a Spanish "%s %d", "%s" or no
    // conversion at all passes, but "%d" alone fails, since it would receive the first argument.
    bool bPrefijo = t.size() <= e.size();
    for (size_t i = 0; bPrefijo && i < t.size(); ++i)
        bPrefijo = t[i].sEscrito == e[i].sEscrito;
    if (!bPrefijo)
        sError = "placeholders " + Lista(aTrad) + " are no leading run of the Spanish " + Lista(aEsp);
    return bPrefijo;
}

}  // namespace textgen
