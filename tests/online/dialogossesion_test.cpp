// The session dialogs without a window, over an in-memory network: the connection kinds and the
// session and player buttons they fill, creating or joining a listed session (its GUID copied),
// and choosing among the program's online sessions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "online/client/registro.h"
#include "online/netplay/dialogossesion.h"
#include "tests/online/red_memoria.h"
#include "texts/tx_Online.h"

using pruebared::CRedMemoria;

namespace {

// Counts the provider calls and lists sessions only once a provider is chosen.
class CRedContada : public CRedMemoria {
public:
    std::vector<std::string> m_aLlamadas;
    std::vector<SSesionRed> m_aListables;
    bool ElegirProveedorPorIndice(int i, const char*, void*) override
    {
        m_aLlamadas.push_back("elegir " + std::to_string(i));
        return true;
    }
    void SoltarProveedor() override { m_aLlamadas.push_back("soltar"); }
    bool EnumerarSesiones() override
    {
        m_aS = m_aListables;
        return true;
    }
};

SSesionRed SesionConGuid(const char* nombre, uint8_t semilla)
{
    SSesionRed s;
    std::strncpy(s.m_szNombre, nombre, sizeof s.m_szNombre - 1);
    for (int i = 0; i < 16; ++i)
        s.m_aGuid[i] = static_cast<uint8_t>(semilla + i);
    return s;
}

}  // namespace

TEST(DialogoSesionRed, ConexionesSesionesYJugadores)
{
    CRedContada red;
    uint8_t guid[16] = {};
    CDialogoSesionRed d(&red, guid);
    // Before a kind is chosen the session buttons do nothing.
    EXPECT_EQ(d.Comando(2006), CDialogoSesionRed::kSigue);
    EXPECT_FALSE(d.JugadoresListados());
    // Commands 0 to 2 end the dialog with their id; the player rows do nothing.
    for (uint32_t id : {0u, 1u, 2u})
        EXPECT_EQ(d.Comando(id), static_cast<int>(id));
    for (uint32_t id : {2014u, 2022u})
        EXPECT_EQ(d.Comando(id), CDialogoSesionRed::kSigue);

    // Eight sessions listed: only seven fit after "Crear Sesión"; a name that fills its field is
    // taken without running past it.
    for (int i = 0; i < 8; ++i)
        red.m_aListables.push_back(SesionConGuid(("Liga " + std::to_string(i)).c_str(), static_cast<uint8_t>(16 * i)));
    std::memset(red.m_aListables[2].m_szNombre, 'x', sizeof red.m_aListables[2].m_szNombre);
    EXPECT_EQ(d.Comando(2003), CDialogoSesionRed::kSigue);
    EXPECT_EQ(d.Tipo(), 3);
    EXPECT_EQ(red.m_aLlamadas, (std::vector<std::string>{"elegir 3"}));
    ASSERT_TRUE(d.SesionesListadas());
    EXPECT_EQ(d.BotonSesion(0).m_sTexto, tx_Online::TX_CREAR_SESION);
    for (int i = 0; i < CDialogoSesionRed::kBotones; ++i) {
        const auto& b = d.BotonSesion(i);
        EXPECT_EQ(b.m_nId, 2006u + static_cast<uint32_t>(i));
        EXPECT_EQ(b.m_nY0, 208 + 24 * i);
        EXPECT_EQ(b.m_nY1 - b.m_nY0, 20);
        EXPECT_EQ(b.m_nColor, 0x00FF00u);
        EXPECT_TRUE(b.m_bActivo) << i;
    }
    EXPECT_EQ(d.BotonSesion(1).m_sTexto, "Liga 0");
    EXPECT_EQ(d.BotonSesion(3).m_sTexto, std::string(sizeof(SSesionRed::m_szNombre), 'x'));

    // Another kind lets the first provider go; with two sessions the rest are empty and disabled.
    red.m_aListables.resize(2);
    d.Comando(2001);
    EXPECT_EQ(red.m_aLlamadas, (std::vector<std::string>{"elegir 3", "soltar", "elegir 1"}));
    EXPECT_EQ(d.BotonSesion(2).m_sTexto, "Liga 1");
    for (int i = 3; i < CDialogoSesionRed::kBotones; ++i) {
        EXPECT_EQ(d.BotonSesion(i).m_sTexto, "") << i;
        EXPECT_FALSE(d.BotonSesion(i).m_bActivo) << i;
    }

    // Joining session 1 copies its GUID and lists the players; a button past the sessions does not
    // join; creating ends with 1.
    red.m_aJ = {{7, "Hugo"}, {9, "Ana"}};
    const struct {
        uint32_t id;
        int resultado;
        uint8_t guid0;
    } casos[] = {{2008, CDialogoSesionRed::kUnirse, 16}, {2012, CDialogoSesionRed::kSigue, 16},
                 {2006, CDialogoSesionRed::kCrear, 16}, {2007, CDialogoSesionRed::kUnirse, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(d.Comando(c.id), c.resultado) << c.id;
        EXPECT_EQ(guid[0], c.guid0) << c.id;
        ASSERT_TRUE(d.JugadoresListados());
        EXPECT_EQ(d.BotonJugador(0).m_sTexto, "Hugo");
        EXPECT_EQ(d.BotonJugador(1).m_sTexto, "Ana");
        EXPECT_EQ(d.BotonJugador(2).m_sTexto, "");
        EXPECT_EQ(d.BotonJugador(7).m_nY0, 400 + 24 * 7);
        EXPECT_EQ(d.BotonJugador(0).m_nColor, 0xFF0000u);
    }
    EXPECT_EQ(guid[15], 15);
}

TEST(DialogoSesionRed, SinRedNoHaceNada)
{
    CDialogoSesionRed d(nullptr, nullptr);
    EXPECT_EQ(d.Comando(2000), CDialogoSesionRed::kSigue);
    EXPECT_EQ(d.Comando(2007), CDialogoSesionRed::kSigue);
    EXPECT_EQ(d.Tipo(), -1);
}

TEST(DialogoElegirSesion, ComandosYEleccion)
{
    ASSERT_EQ(GetNumPartidasOnline(), 0);
    ASSERT_TRUE(CrearPartidaOnline());
    ASSERT_TRUE(CrearPartidaOnline());
    ASSERT_TRUE(SetPartidaOnlineActual(0));
    static uint32_t s_nReloj = 0;
    CDialogoElegirSesion d;
    d.PonerReloj([] { return s_nReloj; });
    EXPECT_EQ(d.Comando(2), 2);
    EXPECT_EQ(d.Comando(4), 4);
    EXPECT_EQ(d.Comando(7), CDialogoElegirSesion::kSigue);
    EXPECT_FALSE(d.Cerrado());
    const struct {
        int indice;
        int actual;
    } casos[] = {{1, 1}, {2, 1}, {-1, 1}, {0, 0}};
    for (const auto& c : casos) {
        d.m_aListas[0] = {"a"};
        d.m_aListas[2] = {"b", "c"};
        s_nReloj += 1000;
        EXPECT_EQ(d.Comando(3, c.indice), 3);
        EXPECT_EQ(IndicePartidaOnlineActual(), c.actual) << c.indice;
        EXPECT_EQ(d.MomentoEleccion(), s_nReloj);
        for (const auto& l : d.m_aListas)
            EXPECT_TRUE(l.empty());
    }
    EXPECT_EQ(d.Comando(1), 1);
    EXPECT_TRUE(d.Cerrado());
    ASSERT_TRUE(DestruirPartidaOnline(1));
    ASSERT_TRUE(DestruirPartidaOnline(0));
}
