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
    EXPECT_EQ(Contar(lineas, "10.1.0.0:3001"), 0u);
    const size_t calladas = kPeers - kMaxLineasRegistroRedTope + 2;
    // Each peer's held-back lines, up to the summary's peers, then the others together.
    EXPECT_EQ(Contar(lineas, " no se escribieron"), kMaxPeersResumenRegistroRed + 1);
    EXPECT_EQ(Contar(lineas, "red: 1 lineas mas de 10.1.0.0 no se escribieron"), 1u);
    EXPECT_EQ(Contar(lineas, "red: " + std::to_string(calladas - kMaxPeersResumenRegistroRed) + " lineas mas de otros " +
                                 std::to_string(calladas - kMaxPeersResumenRegistroRed) + " peers"),
              1u);
    EXPECT_EQ(lineas.back(), "red: el segundo siguiente\n");
}

TEST(RegistroRed, ElPeerDeUnaLineaEsSuPrimeraDireccion)
{
    const struct {
        const char* linea;
        const char* peer;
    } casos[] = {
        {"directorio: enlace 127.0.0.1:40122: peticion desconocida", "127.0.0.1"},
        {"red: demasiadas conexiones sin admitir desde 10.0.0.2: cerrada la mas antigua (10.0.0.2:5)", "10.0.0.2"},
        {"admision: jugador 12 (192.168.100.200:7777) no es admitido", "192.168.100.200"},
        {"grupo de datos 3 sin peticion pendiente", ""},
        {"version 1.2.3 del cliente", ""},
        {"numeros 1.2.3.4.5 no son una direccion, 1.2.3.45 si", "1.2.3.45"},
        {"1234.1.1.1 ni 1.1.1.1234 tampoco", ""},
        {"", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PeerDeLineaRed(c.linea), c.peer) << c.linea;
}

}  // namespace
