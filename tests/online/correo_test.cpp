// The session's mail notice through a stand-in sendmail that records its arguments and its input:
// the fields that make the headers are checked (no header injection, no option), the message as
// sendmail gets it, a sendmail that fails, and none installed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "comun/carpeta_temporal.h"
#include "online/correo.h"

namespace {

class Correo : public ::testing::Test {
protected:
    std::filesystem::path m_Carpeta;

    void SetUp() override
    {
        m_Carpeta = CarpetaTemporalNueva("klb_correo");
        ASSERT_FALSE(m_Carpeta.empty());
    }
    void TearDown() override
    {
        // Without this, later tests would be pointed at a program in a folder that is deleted on
        // the next line.
        unsetenv("KLB_SENDMAIL");
        std::filesystem::remove_all(m_Carpeta);
    }
    // A sendmail that writes its arguments one a line and its input to files, and exits with `salida`.
    std::string StandIn(int salida)
    {
        const std::filesystem::path p = m_Carpeta / "sendmail";
        // The script prints each argument on its own line, copies its input to "mensaje" and exits
        // with the given code. The stream is a temporary, so the file is written and closed by the
        // end of this statement, before anything runs it.
        std::ofstream(p) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (m_Carpeta / "argumentos").string()
                         << "'\ncat > '" << (m_Carpeta / "mensaje").string() << "'\nexit " << salida << "\n";
        // A file made by ofstream has no execute permission, and the loader does not take such a
        // file as a sendmail.
        chmod(p.c_str(), 0700);
        return p.string();
    }
};

TEST(CorreoCampos, DireccionesYAsuntosQueNoRompenSuCabecera)
{
    const struct {
        const char* direccion;
        bool valida;
    } direcciones[] = {
        {"ana@example.org", true},
        {"ana.prieto+liga@mail.example.org", true},
        {"a@b.c", true},
        {"ana@example.org\r\nBcc: otro@example.org", false},
        {"ana@example.org\nBcc: otro@example.org", false},
        {"Ana <ana@example.org>", false},
        {"ana@example.org,otro@example.org", false},
        {"ana example@example.org", false},
        {"ana@@example.org", false},
        {"@example.org", false},
        {"ana@", false},
        {".ana@example.org", false},
        {"an..a@example.org", false},
        {"ana@-example.org", false},
        {"ana@example..org", false},
        {"ana@example.org.", false},
        {"ana@ex_ample.org", false},
        {"an\xC3\xA1@example.org", false},
        {"", false},
    };
    for (const auto& d : direcciones)
        EXPECT_EQ(DireccionCorreoValida(d.direccion), d.valida) << d.direccion;
    // 255 characters in all, of an otherwise plain form: refused for its length.
    EXPECT_FALSE(DireccionCorreoValida(std::string(250, 'a') + "@b.cd"));

    // Accented text is accepted when it is valid UTF-8. Refused are line breaks, tabs, a sequence
    // cut short (C3 alone), an overlong one (C0 AF), a control character written in two bytes (C2
    // 85) and 201 characters. The split literal keeps the "a" from being read as part of the
    // hexadecimal escape.
    const struct {
        std::string asunto;
        bool valido;
    } asuntos[] = {
        {"Jornada 3: tu partido", true},
        {"Convocatoria de Espa\xC3\xB1" "a", true},
        {"", true},
        {"Hola\r\nBcc: otro@example.org", false},
        {"Hola\nBcc: otro@example.org", false},
        {"tab\tdentro", false},
        {"roto \xC3", false},
        {"largo \xC0\xAF", false},
        {"control C1 \xC2\x85", false},
        {std::string(201, 'x'), false},
    };
    for (const auto& a : asuntos)
        EXPECT_EQ(AsuntoCorreoValido(a.asunto), a.valido) << a.asunto;
}

TEST_F(Correo, ElAvisoLlegaASendmailConSusCabecerasYElTextoNoLasToca)
{
    // Set before CargarMAPI, which is the call that finds the program.
    setenv("KLB_SENDMAIL", StandIn(0).c_str(), 1);
    CCargadorCorreo c;
    EXPECT_FALSE(c.Cargado()) << "made released";
    c.CargarMAPI();
    ASSERT_TRUE(c.Cargado());
    std::string error;
    // A text with what looks like a header: it stays in the body, after the blank line.
    ASSERT_TRUE(c.EnviarAviso("ana@example.org", "Jornada de Espa\xC3\xB1" "a", "Hola\nBcc: otro@example.org\n.\nFin",
                              error))
        << error;
    // With -oi a line holding a lone dot does not end the message, which the body here has; "--"
    // ends the options, so an address can never be read as one.
    EXPECT_EQ(LeerFicheroEntero(m_Carpeta / "argumentos"), "-oi\n--\nana@example.org\n");
    // Each line end of the text becomes CR LF and a last one is added. The subject, not being
    // plain ASCII, travels as an encoded word.
    EXPECT_EQ(LeerFicheroEntero(m_Carpeta / "mensaje"),
              "To: ana@example.org\r\n"
              "Subject: =?UTF-8?B?Sm9ybmFkYSBkZSBFc3Bhw7Fh?=\r\n"
              "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: 8bit\r\n"
              "\r\n"
              "Hola\r\nBcc: otro@example.org\r\n.\r\nFin\r\n");

    // Refused fields never reach sendmail.
    std::filesystem::remove(m_Carpeta / "mensaje");
    // The message file of the first sending has just been removed, so its absence after both
    // refusals shows that the program was not run again.
    EXPECT_FALSE(c.EnviarAviso("ana@example.org\r\nBcc: otro@example.org", "Hola", "x", error));
    EXPECT_NE(error.find("Direccion"), std::string::npos);
    EXPECT_FALSE(c.EnviarAviso("ana@example.org", "Hola\r\nBcc: otro@example.org", "x", error));
    EXPECT_NE(error.find("Asunto"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_Carpeta / "mensaje"));

    c.LiberarMAPI();
    EXPECT_FALSE(c.Cargado());
}

TEST_F(Correo, UnSendmailQueFallaONingunoLoDicen)
{
    std::string error;
    setenv("KLB_SENDMAIL", StandIn(75).c_str(), 1);
    CCargadorCorreo c;
    c.CargarMAPI();
    // Loading succeeds with a sendmail that will fail: its exit code is only known once a message
    // is sent.
    ASSERT_TRUE(c.Cargado());
    EXPECT_FALSE(c.EnviarAviso("ana@example.org", "Hola", "x", error));
    EXPECT_NE(error.find("no ha aceptado"), std::string::npos) << error;

    // A program that is not there, or not executable, is no sendmail.
    for (const std::string& ruta : {(m_Carpeta / "no_existe").string(), (m_Carpeta / "argumentos").string()}) {
        // Makes the second path exist without execute permission, while the first does not exist
        // at all; both must count as no sendmail.
        std::ofstream(m_Carpeta / "argumentos") << "x";
        setenv("KLB_SENDMAIL", ruta.c_str(), 1);
        CCargadorCorreo ninguno;
        ninguno.CargarMAPI();
        EXPECT_FALSE(ninguno.Cargado()) << ruta;
        // Sending with nothing loaded is allowed: it returns false and says why in the error text.
        EXPECT_FALSE(ninguno.EnviarAviso("ana@example.org", "Hola", "x", error));
        EXPECT_NE(error.find("No hay sendmail instalado"), std::string::npos) << error;
    }
}

}  // namespace
