// printf conversions of the texts: extraction and comparison.
#include "marcadores.h"

#include <cstring>

namespace textgen {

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
        while (i < s.size() && std::strchr("-+ #0", s[i]))
            ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i < s.size() && s[i] == '.') {
            ++i;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9')
                ++i;
        }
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
        a.push_back({s.substr(inicio, i - inicio + 1), true});
    }
    return true;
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
                           bool bMenosArgumentos, std::string& sError)
{
    if (!bMenosArgumentos) {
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
    bool bPrefijo = t.size() <= e.size();
    for (size_t i = 0; bPrefijo && i < t.size(); ++i)
        bPrefijo = t[i].sEscrito == e[i].sEscrito;
    if (!bPrefijo)
        sError = "placeholders " + Lista(aTrad) + " are no leading run of the Spanish " + Lista(aEsp);
    return bPrefijo;
}

}  // namespace textgen
