// Fuzz entry point of the settings files of the game server (klb --server) and of the directory.
#include <string>

#include "comun.h"
#include "objetivos.h"

#include "online/servidor.h"
#include "platform/win/rutas.h"
#include "tools/directorio/directorio.h"

namespace fuzzklb {

namespace {

constexpr const char* kRutaAjustesServidorFuzz = "fuzz\\servidor.ini";

enum ETipoAjustesServidor { kAjustesDelServidor, kAjustesDelDirectorio, kNumAjustesServidor };

std::string RealAjustesServidorFuzz()
{
    std::string real;
    FUZZ_EXIGIR(ResolverRuta(kRutaAjustesServidorFuzz, real));
    return real;
}

}  // namespace

// Whatever the file holds, a reading that succeeds gives settings the server can use (a port, an
// address of a sane length, a directory port with its host), and one that fails says why.
void ProbarAjustesServidor(const uint8_t* datos, size_t tamano)
{
    const int tipo = Elegir(datos, tamano, kNumAjustesServidor);
    EscribirFicheroJuego(kRutaAjustesServidorFuzz, datos, tamano);
    const std::string ruta = RealAjustesServidorFuzz();
    if (tipo == kAjustesDelServidor) {
        SAjustesServidor a;
        std::string error;
        if (LeerAjustesServidor(ruta.c_str(), a, error)) {
            FUZZ_EXIGIR(a.m_nPuerto > 0 && a.m_nPuerto <= 0xFFFF);
            FUZZ_EXIGIR(!a.m_sEscucha.empty() && a.m_sEscucha.size() < 256);
            FUZZ_EXIGIR(a.m_nPuertoDirectorio <= 0xFFFF);
            FUZZ_EXIGIR(a.m_sHostDirectorio.empty() == (a.m_nPuertoDirectorio == 0));
        } else {
            FUZZ_EXIGIR(!error.empty());
        }
    } else {
        SAjustesDirectorio a;
        if (LeerAjustesDirectorio(ruta.c_str(), a))
            for (const SPartidaDirectorio& p : a.m_aPartidas)
                FUZZ_EXIGIR(!p.m_sHost.empty() && p.m_nPuerto != 0);
    }
}

void SemillasAjustesServidor(CSemillas& semillas)
{
    auto semilla = [&](uint8_t tipo, const std::string& texto) {
        std::vector<uint8_t> s{tipo};
        s.insert(s.end(), texto.begin(), texto.end());
        semillas.push_back(std::move(s));
    };
    semilla(kAjustesDelServidor, "# game server\npuerto=24862\nescucha=127.0.0.1\nnombre=Liga\n"
                                 "guid=00112233445566778899aabbccddeeff\ndirectorio=127.0.0.1:1234\nmundo=juego\n"
                                 "maxjugadores=8\nmaxjugadorescliente=2\ntiempopreparacion=30\ntiempojuego=60\n"
                                 "duracion=1\ncampeones=1\nvolcado=volcados\n");
    semilla(kAjustesDelServidor, "puerto=1\r\n;comment\r\n");
    semilla(kAjustesDelServidor, "puerto=0\nclave_rara=1\n");
    semilla(kAjustesDelDirectorio, "puerto=1234\ncuentas=cuentas.dat\npartida=127.0.0.1,24862,"
                                   "00112233445566778899aabbccddeeff,Liga\n");
    semilla(kAjustesDelDirectorio, "partida=host,0,,\n");
}

}  // namespace fuzzklb
