// Fuzz entry point of the settings files manager.ini, ruv.ini and sound.ini.
#include <cstring>

#include "comun.h"
#include "objetivos.h"

#include "app/ficherosconfig.h"

namespace fuzzklb {

namespace {

constexpr const char* kRutaIniFuzz = "fuzz\\ajustes.ini";
constexpr uint32_t kDispositivosFuzz = 3;
constexpr uint32_t kDispositivosMidiFuzz = 2;

// SemillasAjustes puts one of these values in front of each seed, so reordering them changes which
// reader a stored input reaches. kNumIni must stay last because it is the count handed to Elegir.
enum ETipoIni { kIniManager, kIniRuv, kIniSonido, kNumIni };

// Compared field by field, so a setting added to the structure goes unchecked in the round trip
// until it is added here too. strcmp needs both names terminated, which ComprobarManager has
// already required of the first one.
bool IgualesManager(const CAjustesManager& a, const CAjustesManager& b)
{
    return a.bTransiciones == b.bTransiciones && a.bPantallaCompleta == b.bPantallaCompleta && a.nPosX == b.nPosX &&
           a.nPosY == b.nPosY && a.nRedManager == b.nRedManager && a.nRedSimulador == b.nRedSimulador &&
           std::strcmp(a.szServidor, b.szServidor) == 0 && a.nPuertoServidor == b.nPuertoServidor;
}

bool IgualesRuv(const CAjustesRuv& a, const CAjustesRuv& b)
{
    return a.nNivelAvisos == b.nNivelAvisos && a.bMensajesHablados == b.bMensajesHablados &&
           a.nVolumenMensajes == b.nVolumenMensajes && a.bEmpleadosAnimados == b.bEmpleadosAnimados;
}

bool IgualesSonido(const CAjustesSonido& a, const CAjustesSonido& b)
{
    return a.bSonidoActivo == b.bSonidoActivo && a.nVolumenGlobal == b.nVolumenGlobal && a.bMusica == b.bMusica &&
           a.nVolumenMusica == b.nVolumenMusica && a.nCalidad == b.nCalidad && a.nVolumenSonido == b.nVolumenSonido &&
           a.nDispositivoMidi == b.nDispositivoMidi && a.nDispositivoSonido == b.nDispositivoSonido;
}

void ComprobarManager(const CAjustesManager& a)
{
    FUZZ_EXIGIR(a.nPosX < 2000 && a.nPosY < 2000);
    FUZZ_EXIGIR(a.nRedManager <= 1 && a.nRedSimulador <= 1);
    // memchr stops at the array's size, so a name that fills the whole array without a terminator
    // is caught without reading past it.
    FUZZ_EXIGIR(std::memchr(a.szServidor, '\0', sizeof a.szServidor) != nullptr);
}

void ComprobarRuv(const CAjustesRuv& a)
{
    FUZZ_EXIGIR(a.nNivelAvisos <= 4 && a.nVolumenMensajes <= 100);
}

void ComprobarSonido(const CAjustesSonido& a)
{
    FUZZ_EXIGIR(a.nVolumenGlobal <= 100 && a.nVolumenMusica <= 100 && a.nVolumenSonido <= 100);
    FUZZ_EXIGIR(a.nCalidad >= 1 && a.nCalidad <= 3);
    // Device numbers count from 0: with 3 sound and 2 MIDI devices the highest accepted are 2 and
    // 1.
    FUZZ_EXIGIR(a.nDispositivoMidi < kDispositivosMidiFuzz && a.nDispositivoSonido < kDispositivosFuzz);
}

}  // namespace

// The file read over the settings the game starts with; what is read stays in
// range, and written again it reads back to the same settings.
void ProbarAjustes(const uint8_t* datos, size_t tamano)
{
    const int tipo = Elegir(datos, tamano, kNumIni);
    static const CClavesIni claves = CClavesIni::DelIdioma();
    EscribirFicheroJuego(kRutaIniFuzz, datos, tamano);
    switch (tipo) {
    case kIniManager: {
        CAjustesManager a;
        // The result is ignored because arbitrary bytes may be refused; the settings have to be in
        // range either way. The second read takes a file the game itself wrote, so that one must
        // succeed.
        LeerManagerIni(a, claves, kRutaIniFuzz);
        ComprobarManager(a);
        // Written over the input's own path, so the next read sees the game's output and not the
        // fuzzed bytes.
        FUZZ_EXIGIR(GrabarManagerIni(a, claves, kRutaIniFuzz));
        CAjustesManager b;
        FUZZ_EXIGIR(LeerManagerIni(b, claves, kRutaIniFuzz));
        FUZZ_EXIGIR(IgualesManager(a, b));
        break;
    }
    case kIniRuv: {
        CAjustesRuv a;
        // Both reads get the same third argument, so it cannot be the cause of a difference
        // between a and b.
        LeerRuvIni(a, claves, 1ull << 30, kRutaIniFuzz);
        ComprobarRuv(a);
        FUZZ_EXIGIR(GrabarRuvIni(a, claves, kRutaIniFuzz));
        CAjustesRuv b;
        FUZZ_EXIGIR(LeerRuvIni(b, claves, 1ull << 30, kRutaIniFuzz));
        FUZZ_EXIGIR(IgualesRuv(a, b));
        break;
    }
    default: {
        CAjustesSonido a;
        LeerSonidoIni(a, claves, kDispositivosFuzz, kDispositivosMidiFuzz, kRutaIniFuzz);
        ComprobarSonido(a);
        FUZZ_EXIGIR(GrabarSonidoIni(a, claves, kRutaIniFuzz));
        CAjustesSonido b;
        FUZZ_EXIGIR(LeerSonidoIni(b, claves, kDispositivosFuzz, kDispositivosMidiFuzz, kRutaIniFuzz));
        // The music line keeps "ON" only with the master switch on.
        if (!a.bSonidoActivo)
            a.bMusica = false;
        // The music flag is adjusted only after the file was written from the unadjusted settings.
        // With sound off and music on, b is expected to read back with music off.
        FUZZ_EXIGIR(IgualesSonido(a, b));
        break;
    }
    }
}

void SemillasAjustes(CSemillas& semillas)
{
    static const CClavesIni claves = CClavesIni::DelIdioma();
    // Takes whatever the shared path holds at that moment, so it has to run straight after the
    // matching write. A kIniRuv seed is the byte 1 followed by the file's text.
    auto anadir = [&](int tipo) {
        std::vector<uint8_t> v = LeerFicheroJuego(kRutaIniFuzz);
        v.insert(v.begin(), static_cast<uint8_t>(tipo));
        semillas.push_back(v);
    };
    CAjustesManager m;
    m.nPosX = 120;
    m.nPosY = 40;
    m.nRedManager = 1;
    std::strcpy(m.szServidor, "servidor.ejemplo");
    // A failed write only leaves this seed out; the remaining ones are still produced.
    if (GrabarManagerIni(m, claves, kRutaIniFuzz))
        anadir(kIniManager);
    CAjustesRuv r;
    r.nNivelAvisos = 2;
    r.bMensajesHablados = true;
    if (GrabarRuvIni(r, claves, kRutaIniFuzz))
        anadir(kIniRuv);
    CAjustesSonido s;
    // The last valid MIDI number with two devices, so the seed sits right at the range's edge.
    s.nDispositivoMidi = 1;
    s.nCalidad = 2;
    if (GrabarSonidoIni(s, claves, kRutaIniFuzz))
        anadir(kIniSonido);
}

}  // namespace fuzzklb
