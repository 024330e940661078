// Reading and checking the translation sheet.
#include "hoja.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "cp1252.h"
#include "marcadores.h"

namespace textgen {

// Builds the text model from the sheets in two stages. LeerHoja runs once per sheet, checks each
// row and stores it under its key; ValidarModelo then runs over the whole model, compares
// translations with the Spanish text and fills the cells that borrow it. The index map is shared
// by all sheets, so a key met in two of them is caught, and Buscar and Visualizacion look keys up
// through it. Faults are appended to aErrores, and most skip just their row, so one run can report
// many.
const char* const kNombresIdioma[kCodigos] = {"", "es", "ar", "en", "it", "fr", "ca", "de"};

namespace {

// Compared byte for byte, so a byte order mark at the start of the file makes the header check
// fail.
constexpr const char* kCabecera = "context\tkey\telement\tlang\ttext";

// Keeps empty fields: n tabs give n + 1 fields, and "a<TAB><TAB>b" gives "a", "" and "b". The
// field count checked in LeerHoja relies on this.
std::vector<std::string> Campos(const std::string& sLinea)
{
    std::vector<std::string> a;
    size_t inicio = 0;
    for (;;) {
        const size_t tab = sLinea.find('\t', inicio);
        a.push_back(sLinea.substr(inicio, tab == std::string::npos ? std::string::npos : tab - inicio));
        if (tab == std::string::npos)
            return a;
        inicio = tab + 1;
    }
}

// Compares plain ASCII ranges, so the result does not depend on the locale and accented letters
// are refused.
bool EsIdentificador(const std::string& s)
{
    if (s.empty() || (s[0] >= '0' && s[0] <= '9'))
        return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Resolves the escapes of a field already converted to Windows-1252.
bool Desescapar(const std::string& s, std::string& sBytes, std::string& sError)
{
    sBytes.clear();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            sBytes.push_back(s[i]);
            continue;
        }
        // Steps onto the escaped character, which the loop then passes. Two backslashes followed
        // by n therefore give one backslash and the letter n, not a line break.
        if (++i == s.size()) {
            sError = "a lone '\\' at the end of the text";
            return false;
        }
        switch (s[i]) {
        case 'n': sBytes.push_back('\n'); break;
        case 't': sBytes.push_back('\t'); break;
        case '0': sBytes.push_back('\0'); break;
        case '\\': sBytes.push_back('\\'); break;
        case '=': sBytes.push_back('='); break;
        default:
            sError = std::string("unknown escape '\\") + s[i] + "'";
            return false;
        }
    }
    return true;
}

// Neither a context nor a key can contain a space, so two different pairs never give the same
// index string.
std::string ClaveIndice(const std::string& sContexto, const std::string& sClave)
{
    return sContexto + " " + sClave;
}

std::string Nombre(const SClave& c, int nElemento)
{
    std::string s = c.sContexto + " " + c.sClave;
    if (c.bLista)
        s += "#" + std::to_string(nElemento);
    return s;
}

}  // namespace

// The pointer goes into aClaves, so reading a further sheet may invalidate it. Null when the key
// does not exist.
const SClave* SModelo::Buscar(const std::string& sContexto, const std::string& sClave) const
{
    const auto it = indice.find(ClaveIndice(sContexto, sClave));
    return it == indice.end() ? nullptr : &aClaves[it->second];
}

// A '\0' at the very end yields a last empty string, which ValidarModelo reports as a fault.
std::vector<std::string> Cadenas(const std::string& sBytes)
{
    std::vector<std::string> a;
    size_t inicio = 0;
    for (;;) {
        const size_t fin = sBytes.find('\0', inicio);
        a.push_back(sBytes.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
        if (fin == std::string::npos)
            return a;
        inicio = fin + 1;
    }
}

void LeerHoja(const std::string& sRuta, ETabla eTabla, SModelo& modelo, std::vector<std::string>& aErrores)
{
    // Without a '/', find_last_of gives npos and the + 1 wraps to 0, which keeps the whole path as
    // the name.
    std::string sGrupo = sRuta.substr(sRuta.find_last_of('/') + 1);
    sGrupo = sGrupo.substr(0, sGrupo.find('.'));
    if (!EsIdentificador(sGrupo)) {
        aErrores.push_back(sRuta + ": the file name must be an identifier followed by .tsv");
        return;
    }
    for (const auto& g : modelo.aGrupos)
        if (g.sNombre == sGrupo) {
            aErrores.push_back(sRuta + ": a sheet of this name was given twice");
            return;
        }
    // Registered before the file is opened, so a sheet that cannot be read still stays in aGrupos.
    modelo.aGrupos.push_back({sGrupo, eTabla});

    // Binary mode leaves line ends as they are in the file; the '\r' of a CRLF file is removed by
    // hand below.
    std::ifstream f(sRuta, std::ios::binary);
    if (!f) {
        aErrores.push_back(sRuta + ": cannot be read");
        return;
    }
    std::string sLinea;
    int nLinea = 0;
    bool bCabecera = false;
    while (std::getline(f, sLinea)) {
        // Counted before comments and blank lines are skipped, so that messages give the line's
        // real position in the file.
        ++nLinea;
        if (!sLinea.empty() && sLinea.back() == '\r')
            sLinea.pop_back();
        if (sLinea.empty() || sLinea[0] == '#')
            continue;
        const std::string sOrigen = sRuta + ":" + std::to_string(nLinea);
        auto fallo = [&](const std::string& s) { aErrores.push_back(sOrigen + ": " + s); };
        if (!bCabecera) {
            if (sLinea != kCabecera && sLinea != std::string(kCabecera) + "\tflags") {
                fallo("the first row must be the header \"context, key, element, lang, text[, flags]\" (tab-separated)");
                return;
            }
            bCabecera = true;
            continue;
        }
        // A raw tab inside a text would split it into two fields, which is why the sheet writes it
        // as \t.
        const auto c = Campos(sLinea);
        if (c.size() < 5 || c.size() > 6) {
            fallo("a row has 5 or 6 tab-separated fields, this one " + std::to_string(c.size()));
            continue;
        }
        const std::string& sContexto = c[0];
        const std::string& sClave = c[1];
        if (sContexto != "-" && !EsIdentificador(sContexto)) {
            fallo("bad context \"" + sContexto + "\"");
            continue;
        }
        if (!EsIdentificador(sClave) || sClave == "almacen") {
            fallo("bad key \"" + sClave + "\"");
            continue;
        }
        bool bLista = c[2] != "-";
        int nElemento = 0;
        if (bLista) {
            // The length and digit tests come before std::stoi, which would throw on an empty or
            // non-numeric field. "07" is accepted as 7; "32" is refused.
            if (c[2].empty() || c[2].size() > 2 || c[2].find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(c[2]) >= kMaxElementos) {
                fallo("element must be \"-\" or 0 to " + std::to_string(kMaxElementos - 1));
                continue;
            }
            nElemento = std::stoi(c[2]);
        }
        // 0 doubles as "not found". The search starts at 1 because name 0 is the empty string and
        // would match an empty lang field.
        int nCodigo = 0;
        for (int k = 1; k < kCodigos; ++k)
            if (c[3] == kNombresIdioma[k])
                nCodigo = k;
        if (nCodigo == 0) {
            fallo("unknown language \"" + c[3] + "\" (es, ar, en, it, fr, ca, de)");
            continue;
        }
        // Filled apart from the model and moved in only after the last check, so a rejected row
        // never overwrites a stored text.
        SCelda celda;
        celda.bFila = true;
        celda.sOrigen = sOrigen;
        if (c.size() == 6 && !c[5].empty()) {
            std::stringstream ss(c[5]);
            std::string sMarca;
            bool bMal = false;
            // A flag used out of place ends in the last branch like an unknown one: "none" beside
            // a filled text, or "more-args=" on a row that is not Spanish or with letters other
            // than d, u and s. The 10 is the length of "more-args=", so "more-args=ds" stores
            // "ds".
            while (std::getline(ss, sMarca, ','))
                if (sMarca == "fewer-args")
                    celda.bMenosArgumentos = true;
                else if (sMarca == "same")
                    celda.bIgual = true;
                else if (sMarca == "none" && c[4].empty())
                    celda.bIgual = true;  // left empty on purpose: passed as "same" is
                else if (sMarca.rfind("more-args=", 0) == 0 && nCodigo == 1 && sMarca.size() > 10 &&
                         sMarca.find_first_not_of("dus", 10) == std::string::npos)
                    celda.sMasArgumentos = sMarca.substr(10);
                else
                    bMal = true;
            if (bMal) {
                fallo("unknown flag in \"" + c[5] + "\"");
                continue;
            }
        }
        // Tested on the raw field, before escapes are resolved, so "\=es" passes as ordinary text
        // and ends up as "=es".
        if (c[4] == "=es") {
            if (nCodigo == 1) {
                fallo("the Spanish text cannot refer to itself");
                continue;
            }
            // Only marked here: the Spanish row may come later in the sheet, so ValidarModelo
            // copies the text.
            celda.bComoEspanol = true;
        } else {
            std::string s1252, sError;
            // Conversion must come first, because Utf8ACp1252 refuses control characters and
            // Desescapar produces them. In the other order a valid \n would be rejected.
            if (!Utf8ACp1252(c[4], s1252, sError) || !Desescapar(s1252, celda.sBytes, sError)) {
                fallo(sError);
                continue;
            }
        }

        // The index holds positions, not pointers, so it stays valid when aClaves grows. The first
        // row of a key fixes its sheet, its table and whether it is a list.
        auto it = modelo.indice.find(ClaveIndice(sContexto, sClave));
        if (it == modelo.indice.end()) {
            SClave nueva;
            nueva.sContexto = sContexto;
            nueva.sClave = sClave;
            nueva.sGrupo = sGrupo;
            nueva.eTabla = eTabla;
            nueva.bLista = bLista;
            nueva.sOrigen = sOrigen;
            modelo.aClaves.push_back(std::move(nueva));
            it = modelo.indice.emplace(ClaveIndice(sContexto, sClave), modelo.aClaves.size() - 1).first;
        }
        SClave& clave = modelo.aClaves[it->second];
        if (clave.sGrupo != sGrupo) {
            fallo("the key " + sContexto + " " + sClave + " is already in the sheet " + clave.sGrupo);
            continue;
        }
        if (clave.bLista != bLista) {
            fallo("the key " + sClave + " is both a plain key and a list (first seen at " + clave.sOrigen + ")");
            continue;
        }
        // Elements may arrive in any order. If element 3 comes first, 0 to 2 are created empty,
        // and ValidarModelo reports those that never get a Spanish row. A plain key uses element
        // 0.
        if (static_cast<int>(clave.aElementos.size()) <= nElemento)
            clave.aElementos.resize(nElemento + 1);
        SCelda& destino = clave.aElementos[nElemento].aCeldas[nCodigo];
        // The first row wins; a repeated one is reported and dropped.
        if (destino.bFila) {
            fallo("a second " + std::string(kNombresIdioma[nCodigo]) + " row for " + Nombre(clave, nElemento) +
                  " (first at " + destino.sOrigen + ")");
            continue;
        }
        // The letters belong to the whole key, not to one element. Rows that give them must agree,
        // and a row without them changes nothing.
        if (!celda.sMasArgumentos.empty()) {
            if (!clave.sMasArgumentos.empty() && clave.sMasArgumentos != celda.sMasArgumentos) {
                fallo("more-args=" + celda.sMasArgumentos + " differs from more-args=" + clave.sMasArgumentos +
                      " given before for " + sClave);
                continue;
            }
            clave.sMasArgumentos = celda.sMasArgumentos;
        }
        destino = std::move(celda);
    }
    // Reached by a file that is empty or holds only comments; a wrong header has already returned
    // above.
    if (!bCabecera)
        aErrores.push_back(sRuta + ": no header row");
}

// Needs all sheets read, since it takes a Spanish row still absent as a fault. Filling a cell
// changes only sBytes: bFila stays false, which lets Cobertura tell a borrowed text from a written
// one.
void ValidarModelo(SModelo& modelo, std::vector<std::string>& aErrores)
{
    for (auto& clave : modelo.aClaves) {
        for (size_t e = 0; e < clave.aElementos.size(); ++e) {
            auto& celdas = clave.aElementos[e].aCeldas;
            const std::string sNombre = Nombre(clave, static_cast<int>(e));
            const SCelda& es = celdas[1];
            if (!es.bFila) {
                aErrores.push_back(clave.sOrigen + ": " + sNombre + " has no Spanish (es) row");
                // The other languages of this element stay unfilled, as there is no text to copy
                // or compare with.
                continue;
            }
            const auto aEspanol = Cadenas(es.sBytes);
            std::vector<std::vector<SMarcador>> aMarcEsp(aEspanol.size());
            // When the Spanish text is faulty, its translations are not checked against it, so one
            // mistake is not reported again for each language.
            bool bEspanolBien = true;
            for (size_t k = 0; k < aEspanol.size(); ++k) {
                std::string sError;
                if (!ExtraerMarcadores(aEspanol[k], aMarcEsp[k], sError)) {
                    aErrores.push_back(es.sOrigen + ": " + sError);
                    bEspanolBien = false;
                } else if (std::any_of(aMarcEsp[k].begin(), aMarcEsp[k].end(),
                                       [](const SMarcador& m) { return m.nPosicion != 0; })) {
                    // The Spanish text is the list of what the callers pass, in their order.
                    aErrores.push_back(es.sOrigen + ": the Spanish text takes its arguments in order, without places");
                    bEspanolBien = false;
                }
            }
            // Starts at Spanish so that its own multi-string text also gets the empty-string check
            // below.
            for (int n = 1; n < kCodigos; ++n) {
                SCelda& celda = celdas[n];
                if (!celda.bFila || celda.bComoEspanol) {
                    celda.sBytes = es.sBytes;
                    continue;
                }
                const auto aCadenas = Cadenas(celda.sBytes);
                if (aCadenas.size() > 1)
                    for (const auto& s : aCadenas)
                        if (s.empty()) {
                            aErrores.push_back(celda.sOrigen +
                                               ": an empty string inside a multi-string text would end the list early");
                            break;
                        }
                // The empty text stands for a missing translation: it prints nothing
                // and takes no argument, whatever the Spanish text takes.
                if (n == 1 || !bEspanolBien || celda.sBytes.empty())
                    continue;
                for (size_t k = 0; k < aCadenas.size(); ++k) {
                    std::vector<SMarcador> aMarc;
                    std::string sError;
                    // The number of strings need not match the Spanish one. With two Spanish
                    // strings, a translation's third (k = 2) is compared with the first. Index 0
                    // exists because Cadenas returns at least one string.
                    const auto& aRef = aMarcEsp[k < aMarcEsp.size() ? k : 0];
                    if (!ExtraerMarcadores(aCadenas[k], aMarc, sError) ||
                        !MarcadoresCompatibles(aMarc, aRef, MarcadoresDeLetras(clave.sMasArgumentos),
                                               celda.bMenosArgumentos, sError)) {
                        aErrores.push_back(celda.sOrigen + ": " + sError);
                        // One message per cell: strings after the first faulty one are not
                        // checked.
                        break;
                    }
                }
            }
        }
    }
}

std::string Visualizacion(const SModelo& modelo, const SClave& clave, int nElemento)
{
    if (clave.sContexto == "-")
        return "";
    std::string sBase = clave.sClave;
    const size_t n = sBase.size();
    // The suffix is dropped only if the shorter key exists in the same context: "TX_ABC_2" shows
    // as "TX_ABC" when that key is there and otherwise keeps its full name. Endings such as _1 or
    // _10 are never dropped.
    if (n > 2 && sBase[n - 2] == '_' && sBase[n - 1] >= '2' && sBase[n - 1] <= '9' &&
        modelo.Buscar(clave.sContexto, sBase.substr(0, n - 2)))
        sBase.resize(n - 2);
    const std::string sContexto = "(" + clave.sContexto + ")";
    if (!clave.bLista)
        return sBase + sContexto;
    // In an Edicion list only element 0 has a display, and it carries no index.
    if (clave.eTabla == ETabla::Edicion)
        return nElemento == 0 ? sBase + sContexto : "";
    return sBase + "#" + std::to_string(nElemento) + sContexto;
}

}  // namespace textgen
