// The online game's own files cut short, with bytes flipped or emptied: the LOGIN window's
// login.dat and the modem book agenda.agd, which the game writes again later, are set aside beside
// their place (".danado") and said with both names, so that the next save loses nothing of them;
// the news page web/noticias.htm is named on the terminal and in the view in its place, and left as
// it was. Each is said once per run; a missing file is no damage.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "comun/carpeta_temporal.h"
#include "comun/danos_fichero.h"
#include "core/contexto.h"
#include "core/ficherodanado.h"
#include "online/netplay/multijugador.h"
#include "online/screens/datoslogin.h"
#include "online/screens/ventanaweb.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/rutas.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "entorno_ventanas.h"

namespace {

std::vector<std::string> g_Dichos;

void OirDanado(const char*, const std::string& texto)
{
    g_Dichos.push_back(texto);
}

class FicherosOnlineDanados : public ::testing::Test, protected CEntornoVentanasOnline {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AbrirEntorno("klb_online_danados", "web"));
        InstalarAvisoFicheroDanado(&OirDanado);
    }
    void TearDown() override
    {
        InstalarAvisoFicheroDanado(nullptr);
        OlvidarFicherosDanados();
        g_Dichos.clear();
        CerrarEntorno();
    }
    std::string Real(const std::string& nombre) const { return (m_Carpeta / nombre).string(); }
    std::string Contenido(const std::string& nombre) const { return LeerFicheroEntero(Real(nombre)); }
    void Escribir(const std::string& nombre, const std::string& bytes) const
    {
        std::ofstream(Real(nombre), std::ios::binary | std::ios::trunc) << bytes;
    }
};

std::string Texto(const std::vector<uint8_t>& b)
{
    return std::string(b.begin(), b.end());
}

std::string TextoApartado(const char* ruta, const std::string& apartado)
{
    char texto[768];
    std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_FICHERO_DANADO_APARTADO, ruta, apartado.c_str());
    return texto;
}

TEST_F(FicherosOnlineDanados, CadaFicheroDanadoSeNombraYNadaSePierde)
{
    const std::string login = Texto(BytesFicheroLogin({"ana", true, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopq"}, 300));
    std::string agenda;
    {
        CAgendaModem a;
        ASSERT_TRUE(a.Poner(0, "Casa de Ana", "912345678"));
        ASSERT_TRUE(a.Poner(5, "Club", "+34 600 000 000"));
        agenda = Texto(a.Codificar());
    }
    const std::string pagina = "<html><body><h1>Noticias</h1><p>La liga en red empieza el lunes.</p></body></html>\n";
    std::string vista;

    const struct {
        const char* ruta;
        const std::string* bueno;
        std::function<bool()> Leer;  // true when what the file holds is in force
        bool apartado;               // a file the game writes again: set aside when damaged
        bool volteo = true;          // whether flipped bytes show (any texts ended in their fields are a book)
        bool binario = true;         // whose last byte belongs to its content (a page's may be a blank)
    } kFicheros[] = {
        {"login.dat", &login,
         [this] {
             // The game runs in its folder, where the window finds the file.
             const std::filesystem::path antes = std::filesystem::current_path();
             std::filesystem::current_path(m_Carpeta);
             SDatosLogin d;
             const bool leido = CargarFicheroLogin("login.dat", d);
             std::filesystem::current_path(antes);
             EXPECT_EQ(leido, d.m_sCuenta == "ana") << "nothing of a damaged file is taken";
             return leido;
         },
         true},
        {"agenda.agd", &agenda,
         [] {
             CAgendaModem a;
             const bool leida = a.Leer("agenda.agd") == CAgendaModem::kLeida;
             EXPECT_EQ(leida, std::string(a.Entrada(0).m_szNombre) == "Casa de Ana");
             return leida;
         },
         true, false},
        {"web/noticias.htm", &pagina,
         [this, &vista] {
             CVentanaWeb web;
             EXPECT_EQ(web.Init(&m_Raiz, nullptr, 0), 1) << "the screen opens all the same";
             vista = web.Explorador().GetTextoPlano();
             EXPECT_EQ(web.PaginaCargada(), vista.find("empieza el lunes") != std::string::npos);
             return web.PaginaCargada();
         },
         false, true, false},
    };
    for (const auto& f : kFicheros) {
        Escribir(f.ruta, *f.bueno);
        OlvidarFicherosDanados();
        g_Dichos.clear();
        testing::internal::CaptureStderr();
        EXPECT_TRUE(f.Leer()) << f.ruta << " intact";
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << f.ruta << " intact says nothing";
        EXPECT_TRUE(g_Dichos.empty()) << f.ruta;
        const std::string apartado = std::string(f.ruta) + kSufijoDanado;
        std::vector<SDanoFichero> danos(std::begin(kDanosFichero), std::end(kDanosFichero));
        if (f.binario)
            danos.insert(danos.end(), std::begin(kCortesFichero), std::end(kCortesFichero));
        for (const auto& d : danos) {
            if (!f.volteo && d.Aplicar == kDanosFichero[1].Aplicar)
                continue;
            SCOPED_TRACE(std::string(f.ruta) + ", " + d.nombre);
            const std::string danado = d.Aplicar(*f.bueno);
            Escribir(f.ruta, danado);
            OlvidarFicherosDanados();
            g_Dichos.clear();
            testing::internal::CaptureStderr();
            EXPECT_FALSE(f.Leer());
            const std::string terminal = testing::internal::GetCapturedStderr();
            EXPECT_NE(terminal.find(f.ruta), std::string::npos) << "named on the terminal: " << terminal;
            if (f.apartado) {
                ASSERT_EQ(g_Dichos.size(), 1u);
                EXPECT_EQ(g_Dichos[0], TextoApartado(f.ruta, apartado));
                EXPECT_FALSE(std::filesystem::exists(Real(f.ruta))) << "the place is free for the next save";
                EXPECT_EQ(Contenido(apartado), danado) << "kept whole beside it";
                std::filesystem::remove(Real(apartado));
            } else {
                EXPECT_TRUE(g_Dichos.empty()) << "said in the view, not once more";
                EXPECT_NE(vista.find(f.ruta), std::string::npos) << vista;
                EXPECT_EQ(Contenido(f.ruta), danado) << "the file is left as it was";
            }
            // Read again in the same run: not said twice.
            testing::internal::CaptureStderr();
            f.Leer();
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_EQ(g_Dichos.size(), f.apartado ? 1u : 0u);
        }
        // Missing: no damage, nothing said.
        std::filesystem::remove(Real(f.ruta));
        OlvidarFicherosDanados();
        g_Dichos.clear();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(f.Leer()) << f.ruta;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << f.ruta;
        EXPECT_TRUE(g_Dichos.empty()) << f.ruta;
    }
}

}  // namespace
