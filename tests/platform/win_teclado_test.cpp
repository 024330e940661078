// Key state: the digits listed in KLB_KEYS count as held without a display, and
// win over the keyboard of a display when the variable is set.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/win/teclado.h"
#include "pantalla_virtual.h"

namespace {

// Runs with DISPLAY unset and the given KLB_KEYS, restoring both afterwards.
class TecladoSinPantalla : public ::testing::Test {
protected:
    void SetUp() override
    {
        Guardar("DISPLAY", m_sDisplay, m_bDisplay);
        Guardar("KLB_KEYS", m_sTeclas, m_bTeclas);
        ::unsetenv("DISPLAY");
    }
    void TearDown() override
    {
        Restaurar("DISPLAY", m_sDisplay, m_bDisplay);
        Restaurar("KLB_KEYS", m_sTeclas, m_bTeclas);
    }

    static bool Pulsada(int vk) { return GetAsyncKeyState(vk) < 0; }

    // The language choice at start-up: the first of the digits 0 to 7 held, else 1.
    static int Idioma()
    {
        for (int d = 0; d <= 7; ++d)
            if (GetAsyncKeyState('0' + d) & 0x8000)
                return d;
        return 1;
    }

    // The choice with KLB_KEYS set to `teclas` (null: unset).
    static int IdiomaCon(const char* teclas)
    {
        if (teclas)
            ::setenv("KLB_KEYS", teclas, 1);
        else
            ::unsetenv("KLB_KEYS");
        return Idioma();
    }

protected:
    static void Guardar(const char* n, std::string& valor, bool& habia)
    {
        const char* v = std::getenv(n);
        habia = v != nullptr;
        valor = v ? v : "";
    }
    static void Restaurar(const char* n, const std::string& valor, bool habia)
    {
        if (habia)
            ::setenv(n, valor.c_str(), 1);
        else
            ::unsetenv(n);
    }
    std::string m_sDisplay, m_sTeclas;
    bool m_bDisplay = false, m_bTeclas = false;
};

TEST_F(TecladoSinPantalla, DigitsOfKlbKeysAreHeld)
{
    ::setenv("KLB_KEYS", "37", 1);
    EXPECT_EQ(GetAsyncKeyState('3'), static_cast<int16_t>(0x8000));
    EXPECT_TRUE(Pulsada('7'));
    for (int vk : {'0', '1', '2', '4', '5', '6', '8', '9'})
        EXPECT_FALSE(Pulsada(vk)) << vk;
    for (int vk = 96; vk <= 105; ++vk)  // keypad digits never
        EXPECT_FALSE(Pulsada(vk)) << vk;
    EXPECT_FALSE(Pulsada('A'));
    EXPECT_FALSE(Pulsada(0x20));
    EXPECT_EQ(Idioma(), 3);  // the lower digit wins
}

TEST_F(TecladoSinPantalla, LanguageChoiceTable)
{
    struct Caso {
        const char* teclas;  // null: variable unset
        int idioma;
    };
    const Caso casos[] = {
        {nullptr, 1}, {"", 1}, {"0", 0}, {"07", 0}, {"53", 3}, {"7", 7},
        {"8", 1}, {"9", 1}, {"abc", 1}, {"x2y", 2},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(IdiomaCon(c.teclas), c.idioma) << (c.teclas ? c.teclas : "(unset)");
}

TEST_F(TecladoSinPantalla, UnreachableDisplayFallsBackToKlbKeys)
{
    ::setenv("DISPLAY", ":4242", 1);  // no such display
    ::setenv("KLB_KEYS", "5", 1);
    EXPECT_TRUE(Pulsada('5'));
    EXPECT_FALSE(Pulsada('4'));
}

// A virtual display of its own (Xvfb picks a free number and tells it on a pipe);
// skipped where Xvfb is not installed. Nothing presses a key on it.
class TecladoConPantalla : public TecladoSinPantalla {
protected:
    void SetUp() override
    {
        TecladoSinPantalla::SetUp();
        std::string numero;
        m_nXvfb = ArrancarPantallaVirtual("320x200x24", numero);
        if (m_nXvfb < 0)
            GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_FALSE(numero.empty()) << "Xvfb did not start";
        ::setenv("DISPLAY", (":" + numero).c_str(), 1);
    }
    void TearDown() override
    {
        if (m_nXvfb > 0) {
            ::kill(m_nXvfb, SIGTERM);
            ::waitpid(m_nXvfb, nullptr, 0);
        }
        TecladoSinPantalla::TearDown();
    }
    pid_t m_nXvfb = -1;
};

TEST_F(TecladoConPantalla, KlbKeysWinsOverTheKeyboardWhenSet)
{
    struct Caso {
        const char* teclas;  // null: variable unset, the display's keyboard answers
        int idioma;
    };
    const Caso casos[] = {{"3", 3}, {"53", 3}, {"0", 0}, {"", 1}, {"x", 1}, {nullptr, 1}};
    for (const Caso& c : casos)
        EXPECT_EQ(IdiomaCon(c.teclas), c.idioma) << (c.teclas ? c.teclas : "(unset)");
    // The variable names digits only: the other keys are the display's (none held).
    ::setenv("KLB_KEYS", "3", 1);
    EXPECT_FALSE(Pulsada('A'));
    EXPECT_FALSE(Pulsada(99));  // keypad 3
}

}  // namespace
