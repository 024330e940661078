// textgen: turns the translation sheets into the C++ sources of the text tables.
//
//   textgen --out <folder> --main <sheet.tsv>... [--edition <sheet.tsv>...] [--quiet]
//
// Refuses (exit code 1, one message per fault) a sheet with malformed rows, texts
// that Windows-1252 cannot hold, or translations whose printf placeholders differ
// from the Spanish text's; prints each context's coverage per language.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cobertura.h"
#include "emision.h"
#include "hoja.h"
#include "tools/comun/argumentos.h"

int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: textgen --out <folder> --main <sheet.tsv>... [--edition <sheet.tsv>...] [--quiet]\n";
    const int estado = argumentos::Revisar(argc, argv, "textgen", kUso,
                                           {{"--out", true}, {"--main", false}, {"--edition", false}, {"--quiet", false}});
    if (estado != argumentos::kSeguir)
        return estado;
    std::string sSalida;
    std::vector<std::pair<std::string, textgen::ETabla>> aHojas;
    textgen::ETabla eActual = textgen::ETabla::Principal;
    bool bSilencio = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            sSalida = argv[++i];
        else if (!std::strcmp(argv[i], "--main"))
            eActual = textgen::ETabla::Principal;
        else if (!std::strcmp(argv[i], "--edition"))
            eActual = textgen::ETabla::Edicion;
        else if (!std::strcmp(argv[i], "--quiet"))
            bSilencio = true;
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "textgen: unknown option %s\n", argv[i]);
            return 2;
        } else
            aHojas.emplace_back(argv[i], eActual);
    }
    if (sSalida.empty() || aHojas.empty()) {
        std::fputs(kUso, stderr);
        return 2;
    }

    textgen::SModelo modelo;
    std::vector<std::string> aErrores;
    for (const auto& [sRuta, eTabla] : aHojas)
        textgen::LeerHoja(sRuta, eTabla, modelo, aErrores);
    if (aErrores.empty())
        textgen::ValidarModelo(modelo, aErrores);
    if (aErrores.empty())
        textgen::EscribirFuentes(modelo, sSalida, aErrores);
    if (!aErrores.empty()) {
        for (const auto& s : aErrores)
            std::fprintf(stderr, "textgen: %s\n", s.c_str());
        std::fprintf(stderr, "textgen: %zu fault(s)\n", aErrores.size());
        return 1;
    }
    if (!bSilencio)
        std::fputs(textgen::InformeCobertura(textgen::Cobertura(modelo)).c_str(), stdout);
    return 0;
}
