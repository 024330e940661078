// "directorio <settings>": runs the stand-in game-server directory on 127.0.0.1 until stopped.
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/win/reloj.h"
#include "tools/comun/argumentos.h"
#include "tools/directorio/directorio.h"

namespace {
// The handler runs between any two instructions of the main loop, so it only sets this flag;
// volatile makes the loop read it afresh each time round.
volatile std::sig_atomic_t g_bParar = 0;
void PararDirectorio(int)
{
    g_bParar = 1;
}
}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUso = "uso: directorio <ajustes>\n";
    if (const int estado = argumentos::Revisar(argc, argv, "directorio", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc != 2) {
        std::fputs(kUso, stderr);
        return 2;
    }
    SAjustesDirectorio ajustes;
    std::string error;
    // Settings that read correctly but leave m_sCuentas empty are refused too. The error text is
    // then empty, which picks the second message below.
    if (!LeerAjustesDirectorio(argv[1], ajustes, &error) || ajustes.m_sCuentas.empty()) {
        if (!error.empty())
            std::fprintf(stderr, "directorio: los ajustes de %s no se pueden leer: %s\n", argv[1], error.c_str());
        else
            std::fprintf(stderr, "directorio: ajustes no validos en %s\n", argv[1]);
        return 1;
    }
    CDirectorioLocal directorio(ajustes);
    if (!directorio.Iniciar()) {
        std::fprintf(stderr, "directorio: %s\n", directorio.Error().c_str());
        return 1;
    }
    std::signal(SIGINT, PararDirectorio);
    std::signal(SIGTERM, PararDirectorio);
    std::printf("directorio: escuchando en 127.0.0.1, puerto %u (TLS, certificado %s)\n", directorio.Puerto(),
                directorio.HuellaCertificado().c_str());
    // Output to a pipe or file is usually held in a buffer, so without this flush a program
    // waiting for the port line could wait until the directory ends.
    std::fflush(stdout);
    // Procesar is called about every 20 ms, and a stop signal is noticed when the current pass and
    // its sleep are over.
    while (!g_bParar) {
        directorio.Procesar();
        Sleep(20);
    }
    return 0;
}
