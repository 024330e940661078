// The libFuzzer programs' start-up: the environment, the seeds and the target.
#include "principal.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comun.h"

namespace fuzzklb {

namespace {

// The first argument that is not an option and names a folder.
std::string PrimeraCarpetaCorpus(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-')
            continue;
        std::error_code ec;
        if (std::filesystem::is_directory(argv[i], ec))
            return argv[i];
    }
    return "";
}
}  // namespace

void IniciarFuzz(const SProgramaFuzz& programa, int* pArgc, char*** pArgv)
{
    if (programa.m_pBanderas && programa.m_pBanderas[0]) {
        // The program's name, the target's options, then the command line.
        static std::vector<char*> argumentos;
        argumentos.assign(*pArgv, *pArgv + 1);
        for (const char* const* b = programa.m_pBanderas; *b; ++b)
            argumentos.push_back(const_cast<char*>(*b));
        argumentos.insert(argumentos.end(), *pArgv + 1, *pArgv + *pArgc);
        argumentos.push_back(nullptr);
        *pArgc = static_cast<int>(argumentos.size()) - 1;
        *pArgv = argumentos.data();
    }
    const int argc = *pArgc;
    char** argv = *pArgv;
    programa.m_pfnPreparar();
    const std::string carpeta = PrimeraCarpetaCorpus(argc, argv);
    std::error_code ec;
    if (carpeta.empty() || !std::filesystem::is_empty(carpeta, ec))
        return;
    CSemillas semillas;
    programa.m_pfnSemillas(semillas);
    for (size_t i = 0; i < semillas.size(); ++i) {
        std::ofstream f(carpeta + "/semilla-" + std::to_string(i), std::ios::binary);
        f.write(reinterpret_cast<const char*>(semillas[i].data()), static_cast<std::streamsize>(semillas[i].size()));
    }
}

}  // namespace fuzzklb
