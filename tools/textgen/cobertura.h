// Coverage of each context per language: texts of its own, the Spanish text, the empty text.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "hoja.h"

namespace textgen {

struct SCuenta {
    int nPropios = 0;   // differs from the Spanish text
    int nEspanol = 0;   // the Spanish text (also when the sheet has no row)
    int nVacios = 0;    // the empty text
    int nSinFila = 0;   // of nEspanol: no row in the sheet yet
};

struct SCoberturaContexto {
    ETabla eTabla = ETabla::Principal;
    std::string sContexto;
    int nClaves = 0;
    int nTextos = 0;    // list elements counted one by one
    std::array<SCuenta, kCodigos> aIdiomas;  // by language code; [0] unused
};

// One entry per (table, context), in order of first appearance.
std::vector<SCoberturaContexto> Cobertura(const SModelo& modelo);

// The coverage as a text table, one line per context.
std::string InformeCobertura(const std::vector<SCoberturaContexto>& aCobertura);

}  // namespace textgen
