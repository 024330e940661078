// The online links' log as it reaches standard error: peers that make it write line after line get
// a bounded number a second, and the lines held back are counted in the next one written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "online/red/registrored.h"
#include "red_ayuda.h"

namespace {

using namespace pruebared;

// Standard error into a temporary file while it lives; Lineas gives what was written.
class CapturaError {
public:
    CapturaError()
    {
        std::fflush(stderr);
        m_pFichero = std::tmpfile();
        m_nAntes = ::dup(2);
        ::dup2(::fileno(m_pFichero), 2);
    }
    ~CapturaError()
    {
        Devolver();
        std::fclose(m_pFichero);
    }
    std::vector<std::string> Lineas()
    {
        Devolver();
        std::rewind(m_pFichero);
        std::vector<std::string> lineas;
        char l[1024];
        while (std::fgets(l, sizeof l, m_pFichero))
            lineas.emplace_back(l);
        return lineas;
    }

private:
    void Devolver()
    {
        std::fflush(stderr);
        if (m_nAntes >= 0) {
            ::dup2(m_nAntes, 2);
            ::close(m_nAntes);
            m_nAntes = -1;
        }
    }
    std::FILE* m_pFichero = nullptr;
    int m_nAntes = -1;
};

// Lines written under a test clock from a clean second; the clock is the system's again after.
class RegistroRedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Reloj = m_Prueba.Reloj();
        PonerRegistroRed(nullptr);
        PonerRelojRegistroRed(&m_Reloj);
    }
    void TearDown() override { PonerRelojRegistroRed(nullptr); }
    CRelojPrueba m_Prueba;
    CRelojRed m_Reloj;
};

size_t Contar(const std::vector<std::string>& lineas, const std::string& trozo)
{
    size_t n = 0;
    for (const std::string& l : lineas)
        n += l.find(trozo) != std::string::npos;
    return n;
}

TEST_F(RegistroRedTest, LaRafagaDeUnPeerNoCallaLaLineaDeOtro)
{
    constexpr size_t kRafaga = 3 * kMaxLineasRegistroRedSegundo;
    std::vector<std::string> lineas;
    {
        CapturaError captura;
        for (size_t i = 0; i < kRafaga; ++i)
            RegistrarRed("red: trama no valida de 10.0.0.9:%zu antes de unirse: conexion cerrada", 40000 + i);
        RegistrarRed("admision: jugador 3 (192.168.1.20:5000) no es admitido: el directorio no acepta su billete");
        RegistrarRed("grupo de datos 7 sin peticion pendiente: no se aplica");
        m_Prueba.m_nAhora += 1000;
        RegistrarRed("red: el segundo siguiente, de 10.0.0.9:1");
        lineas = captura.Lineas();
    }
    // The flooding peer's share, the other peer's line and the line naming none.
    EXPECT_EQ(Contar(lineas, "trama no valida de 10.0.0.9:"), kMaxLineasRegistroRedPeerSegundo);
    EXPECT_EQ(lineas[0], "red: trama no valida de 10.0.0.9:40000 antes de unirse: conexion cerrada\n");
    EXPECT_EQ(Contar(lineas, "192.168.1.20:5000) no es admitido"), 1u);
    EXPECT_EQ(Contar(lineas, "grupo de datos 7"), 1u);
    // Once the second is over: one line counting what that peer had held back, then the new line.
    ASSERT_EQ(lineas.size(), kMaxLineasRegistroRedPeerSegundo + 4);
    EXPECT_EQ(lineas[lineas.size() - 2],
              "red: " + std::to_string(kRafaga - kMaxLineasRegistroRedPeerSegundo) +
                  " lineas mas de 10.0.0.9 no se escribieron (mas de las que caben en un segundo)\n");
    EXPECT_EQ(lineas.back(), "red: el segundo siguiente, de 10.0.0.9:1\n");
}

// On loopback every user is 127.0.0.1: one link's flood takes its own share of the address's lines,
// and another link of the address still has its lines written; the held-back count names the link.
TEST_F(RegistroRedTest, LaRafagaDeUnEnlaceNoCallaAOtroEnlaceDeSuDireccion)
{
    constexpr size_t kRafaga = 4 * kMaxLineasRegistroRedPeerSegundo;
    constexpr size_t kOtro = kMaxLineasRegistroRedPeerSegundo - kMaxLineasRegistroRedEnlaceSegundo;
    static_assert(kOtro > 0 && kMaxLineasRegistroRedEnlaceSegundo < kMaxLineasRegistroRedPeerSegundo);
    std::vector<std::string> lineas;
    {
        CapturaError captura;
        for (size_t i = 0; i < kRafaga; ++i)
            RegistrarRed("red: mensaje %zu de jugador 4 (127.0.0.1:40000) no valido: descartado", i);
        for (size_t i = 0; i < kOtro; ++i)
            RegistrarRed("admision: jugador 5 (127.0.0.1:40001) linea %zu", i);
        // The address's share is full now: its further links wait for the next second too.
        RegistrarRed("admision: jugador 6 (127.0.0.1:40002) no es admitido");
        m_Prueba.m_nAhora += 1000;
        RegistrarRed("red: el segundo siguiente, de 127.0.0.1:40000");
        lineas = captura.Lineas();
    }
    EXPECT_EQ(Contar(lineas, "(127.0.0.1:40000) no valido"), kMaxLineasRegistroRedEnlaceSegundo);
    EXPECT_EQ(Contar(lineas, "(127.0.0.1:40001) linea"), kOtro);
    EXPECT_EQ(Contar(lineas, "127.0.0.1:40002"), 0u);
    // Held back: the flood's and the third link's line, more than one link's, so said of the address.
    ASSERT_EQ(lineas.size(), kMaxLineasRegistroRedPeerSegundo + 2);
    EXPECT_EQ(lineas[lineas.size() - 2],
              "red: " + std::to_string(kRafaga - kMaxLineasRegistroRedEnlaceSegundo + 1) +
                  " lineas mas de 127.0.0.1 no se escribieron (mas de las que caben en un segundo)\n");
    EXPECT_EQ(lineas.back(), "red: el segundo siguiente, de 127.0.0.1:40000\n");

    // A second where only the flooding link is held back: its count names that link.
    lineas.clear();
    m_Prueba.m_nAhora += 1000;
    {
        CapturaError captura;
        for (size_t i = 0; i < kRafaga; ++i)
            RegistrarRed("red: mensaje %zu de jugador 4 (127.0.0.1:40000) no valido: descartado", i);
        RegistrarRed("admision: jugador 5 (127.0.0.1:40001) sigue");
        m_Prueba.m_nAhora += 1000;
        RegistrarRed("red: otro segundo");
        lineas = captura.Lineas();
    }
    EXPECT_EQ(Contar(lineas, "(127.0.0.1:40001) sigue"), 1u);
    ASSERT_EQ(lineas.size(), kMaxLineasRegistroRedEnlaceSegundo + 3);
    EXPECT_EQ(lineas[lineas.size() - 2],
              "red: " + std::to_string(kRafaga - kMaxLineasRegistroRedEnlaceSegundo) +
                  " lineas mas de 127.0.0.1:40000 no se escribieron (mas de las que caben en un segundo)\n");
}

TEST_F(RegistroRedTest, MuchosPeersSeTopanEnTodasYLasCalladasSeCuentanPorPeer)
{
    // One line from each of many peers: the general cap, then only first lines up to the hard cap.
    constexpr size_t kPeers = 3 * kMaxLineasRegistroRedSegundo;
    std::vector<std::string> lineas;
    {
        CapturaError captura;
        for (size_t i = 0; i < kPeers; ++i)
            RegistrarRed("directorio: enlace 10.1.%zu.%zu:3000 rechazado: direccion llena", i / 200, i % 200);
        // A peer already heard is held back once the general cap is reached.
        RegistrarRed("directorio: enlace 10.1.0.0:3001 rechazado: direccion llena");
        m_Prueba.m_nAhora += 999;
        RegistrarRed("red: aun en el mismo segundo 10.200.0.1");
        m_Prueba.m_nAhora += 1;
        RegistrarRed("red: el segundo siguiente");
        lineas = captura.Lineas();
    }
    EXPECT_EQ(Contar(lineas, "rechazado: direccion llena"), kMaxLineasRegistroRedTope);
    EXPECT_EQ(Contar(lineas, "10.1.0.0:3001 rechazado"), 0u);
    const size_t calladas = kPeers - kMaxLineasRegistroRedTope + 2;
    // Each peer's held-back lines, up to the summary's peers, then the others together.
    EXPECT_EQ(Contar(lineas, " no se escribieron"), kMaxPeersResumenRegistroRed + 1);
    // That peer's one line held back, said of its link.
    EXPECT_EQ(Contar(lineas, "red: 1 lineas mas de 10.1.0.0:3001 no se escribieron"), 1u);
    EXPECT_EQ(Contar(lineas, "red: " + std::to_string(calladas - kMaxPeersResumenRegistroRed) + " lineas mas de otros " +
                                 std::to_string(calladas - kMaxPeersResumenRegistroRed) + " peers"),
              1u);
    EXPECT_EQ(lineas.back(), "red: el segundo siguiente\n");
}

TEST(RegistroRed, ElPeerDeUnaLineaEsSuPrimeraDireccionYSuEnlaceElPuertoQueLaSigue)
{
    const struct {
        const char* linea;
        const char* peer;
        const char* enlace;
    } casos[] = {
        {"directorio: enlace 127.0.0.1:40122: peticion desconocida", "127.0.0.1", "127.0.0.1:40122"},
        {"red: demasiadas conexiones sin admitir desde 10.0.0.2: cerrada la que mas lleva sin peticiones (10.0.0.2:5)", "10.0.0.2",
         "10.0.0.2"},
        {"admision: jugador 12 (192.168.100.200:7777) no es admitido", "192.168.100.200", "192.168.100.200:7777"},
        {"grupo de datos 3 sin peticion pendiente", "", ""},
        {"version 1.2.3 del cliente", "", ""},
        {"numeros 1.2.3.4.5 no son una direccion, 1.2.3.45 si", "1.2.3.45", "1.2.3.45"},
        {"1234.1.1.1 ni 1.1.1.1234 tampoco", "", ""},
        {"un puerto de mas de cinco cifras 10.0.0.1:123456 no lo es", "10.0.0.1", "10.0.0.1"},
        {"10.0.0.1:65535", "10.0.0.1", "10.0.0.1:65535"},
        {"", "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(PeerDeLineaRed(c.linea), c.peer) << c.linea;
        EXPECT_EQ(EnlaceDeLineaRed(c.linea), c.enlace) << c.linea;
    }
}

}  // namespace
