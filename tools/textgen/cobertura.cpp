// Counting and printing the coverage of the sheet.
#include "cobertura.h"

#include <cstdio>

namespace textgen {

// Reduces the checked model to counts per context and prints them as a fixed-width table.
// Cobertura walks the keys once and sorts each language's text into own, Spanish or empty;
// InformeCobertura formats those counts without looking at the model. The counts depend on
// ValidarModelo having run, because until then a text without a row, or one given as "=es", has
// empty bytes and would count as empty.
std::vector<SCoberturaContexto> Cobertura(const SModelo& modelo)
{
    std::vector<SCoberturaContexto> a;
    for (const auto& c : modelo.aClaves) {
        SCoberturaContexto* p = nullptr;
        for (auto& x : a)
            if (x.eTabla == c.eTabla && x.sContexto == c.sContexto)
                p = &x;
        if (!p) {
            a.push_back({});
            p = &a.back();
            p->eTabla = c.eTabla;
            p->sContexto = c.sContexto;
        }
        ++p->nClaves;
        for (const auto& e : c.aElementos) {
            ++p->nTextos;
            const std::string& sEspanol = e.aCeldas[1].sBytes;
            // Spanish is counted too, but its filled texts go to nPropios, since the comparison
            // with Spanish starts at code 2.
            for (int n = 1; n < kCodigos; ++n) {
                const SCelda& celda = e.aCeldas[n];
                SCuenta& k = p->aIdiomas[n];
                if (celda.sBytes.empty())
                    ++k.nVacios;
                else if (n > 1 && celda.sBytes == sEspanol)
                    ++k.nEspanol;
                else
                    ++k.nPropios;
                // Counted on top of the three kinds, so a text without a row is also in one of
                // them.
                if (!celda.bFila)
                    ++k.nSinFila;
            }
        }
    }
    return a;
}

std::string InformeCobertura(const std::vector<SCoberturaContexto>& a)
{
    std::string s = "Texts per language (own/Spanish/empty; +N: texts without a row, showing the Spanish text)\n";
    char buf[160];
    std::snprintf(buf, sizeof buf, "%-9s %-32s %5s %5s", "table", "context", "keys", "texts");
    s += buf;
    for (int n = 1; n < kCodigos; ++n) {
        std::snprintf(buf, sizeof buf, " %-18s", kNombresIdioma[n]);
        s += buf;
    }
    s += "\n";
    for (const auto& c : a) {
        std::snprintf(buf, sizeof buf, "%-9s %-32s %5d %5d", c.eTabla == ETabla::Principal ? "main" : "edition",
                      c.sContexto == "-" ? "(no context)" : c.sContexto.c_str(), c.nClaves, c.nTextos);
        s += buf;
        for (int n = 1; n < kCodigos; ++n) {
            const SCuenta& k = c.aIdiomas[n];
            // Four 32-bit ints of up to 11 characters, three separators and the terminator fill
            // exactly 48 bytes.
            char celda[48];
            if (k.nSinFila)
                std::snprintf(celda, sizeof celda, "%d/%d/%d+%d", k.nPropios, k.nEspanol, k.nVacios, k.nSinFila);
            else
                std::snprintf(celda, sizeof celda, "%d/%d/%d", k.nPropios, k.nEspanol, k.nVacios);
            std::snprintf(buf, sizeof buf, " %-18s", celda);
            s += buf;
        }
        s += "\n";
    }
    return s;
}

}  // namespace textgen
