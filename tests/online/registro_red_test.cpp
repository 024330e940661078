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

TEST(RegistroRed, UnaRafagaDeLineasSeTopaPorSegundoYLasCalladasSeCuentan)
{
    CRelojPrueba reloj;
    const CRelojRed r = reloj.Reloj();
    PonerRegistroRed(nullptr);
    PonerRelojRegistroRed(&r);
    constexpr size_t kRafaga = 3 * kMaxLineasRegistroRedSegundo;
    std::vector<std::string> lineas;
    {
        CapturaError captura;
        for (size_t i = 0; i < kRafaga; ++i)
            RegistrarRed("red: peer %zu fuera", i);
        reloj.m_nAhora += 999;
        RegistrarRed("red: aun en el mismo segundo");
        reloj.m_nAhora += 1;
        RegistrarRed("red: el segundo siguiente");
        lineas = captura.Lineas();
    }
    PonerRelojRegistroRed(nullptr);
    ASSERT_EQ(lineas.size(), kMaxLineasRegistroRedSegundo + 2);
    EXPECT_EQ(lineas.front(), "red: peer 0 fuera\n");
    EXPECT_EQ(lineas[kMaxLineasRegistroRedSegundo - 1], "red: peer " + std::to_string(kMaxLineasRegistroRedSegundo - 1) + " fuera\n");
    // The burst's others and the line still in its second, counted; then the next second's line.
    EXPECT_NE(lineas[kMaxLineasRegistroRedSegundo].find(std::to_string(kRafaga - kMaxLineasRegistroRedSegundo + 1) + " lineas mas"),
              std::string::npos)
        << lineas[kMaxLineasRegistroRedSegundo];
    EXPECT_EQ(lineas.back(), "red: el segundo siguiente\n");
}

}  // namespace
