// sfxplay ID [parameter] [bank]: plays one sound of the sound bank (SFX.dat of the working directory) and waits for its end.
#include <cstdio>
#include <cstdlib>

#include "platform/tq4/tq4.h"
#include "platform/win/reloj.h"
#include "tools/comun/argumentos.h"

// Opens the bank, checks that it has the requested sound, starts it and polls until the channel
// stops or a time limit passes. Exit codes are 2 for a missing ID, 1 when the bank or sound fails
// and 0 after playing.
int main(int argc, char** argv)
{
    constexpr const char* kUso = "usage: sfxplay ID [parameter] [bank file]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "sfxplay", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc < 2) {
        std::fputs(kUso, stderr);
        return 2;
    }
    TSoundSource fuente;
    // Text that is not a number reads as 0, so it asks for sound 0.
    fuente.nId = static_cast<int32_t>(std::strtol(argv[1], nullptr, 10));
    if (argc > 2)
        fuente.nParam[0] = static_cast<int16_t>(std::strtol(argv[2], nullptr, 10));
    const char* banco = argc > 3 ? argv[3] : "SFX.dat";

    CTQ4SoundManager gestor;
    gestor.Create();
    if (!gestor.Init(CTQ4File(banco), nullptr, -1, 0, 2, "{sfxplay}")) {
        std::fprintf(stderr, "sfxplay: %s: %s\n", banco, gestor.Bank().Error().c_str());
        return 1;
    }
    // Asked before playing, so that an absent sound and one that cannot start give different
    // messages.
    if (!gestor.HaveSource(fuente)) {
        std::fprintf(stderr, "sfxplay: the bank has no sound %d with parameter %d\n", fuente.nId, fuente.nParam[0]);
        return 1;
    }
    const int canal = gestor.Play(fuente, -1, false);
    if (canal < 0) {
        std::fprintf(stderr, "sfxplay: the sound could not start\n");
        return 1;
    }
    std::printf("sfxplay: sound %d on %s\n", fuente.nId, CTQ4SoundManager::DeviceName(gestor.m_nDispositivo));
    // A looped sound plays for ten seconds; any sound at most two minutes.
    const uint32_t inicio = GetTickCount();
    // The unsigned subtraction stays right even if the tick counter wraps round during playback.
    while (gestor.ChannelPlaying(static_cast<uint32_t>(canal)) && GetTickCount() - inicio < 120000) {
        TSoundProperties p;
        gestor.GetSourceProperties(fuente, &p);
        if (p.bBucle && GetTickCount() - inicio > 10000)
            break;
        Sleep(20);
    }
    gestor.Destroy();
    return 0;
}
