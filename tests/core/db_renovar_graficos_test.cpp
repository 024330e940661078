// Tests of the generated pictures' refresh: what a newer generator's pictures do to the pictures of
// a game folder, by what the folder holds and what the list says the generator wrote.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "comun/carpeta_juego_mientras.h"
#include "comun/carpeta_temporal.h"
#include "comun/escritura_fallida.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/renovargraficos.h"

namespace fs = std::filesystem;

namespace {

void Escribir(const fs::path& p, const std::string& texto)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << texto;
}

class RenovarGraficos : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string carpeta = CarpetaTemporalNueva("renovar_graficos");
        ASSERT_FALSE(carpeta.empty());
        raiz = carpeta;
        juego = raiz / "juego";
        fs::create_directories(juego);
    }
    void TearDown() override { fs::remove_all(raiz); }
    // Makes the generator's pictures (one file, its content) in a fresh folder and refreshes.
    SRenovacionGraficos Generar(const std::string& contenido)
    {
        const fs::path nuevo = raiz / "nuevo";
        fs::remove_all(nuevo);
        Escribir(nuevo / "graficos" / "fondos" / "fondo01.jpg", contenido);
        Escribir(nuevo / "dbdat" / "eq00022.fdi", "not a picture");
        SRenovacionGraficos r;
        std::string error;
        EXPECT_TRUE(RenovarGraficosMundo(nuevo, juego.string(), r, error)) << error;
        return r;
    }
    fs::path raiz, juego;
};

// A refresh that cannot write a picture whole (the disk full part-way) says so naming it, and the
// picture that was there stays as it was, with no temporary beside it.
TEST_F(RenovarGraficos, UnaCopiaCortadaDejaLaImagenQueHabia)
{
    const fs::path destino = juego / "graficos" / "fondos" / "fondo01.jpg";
    const std::string v1(3000, '1');
    ASSERT_EQ(Generar(v1).nuevos, 1);
    const fs::path nuevo = raiz / "nuevo";
    fs::remove_all(nuevo);
    Escribir(nuevo / "graficos" / "fondos" / "fondo01.jpg", std::string(64 * 1024, '2'));
    SRenovacionGraficos r;
    std::string error;
    bool renovado = true;
    escritura_fallida::ConDiscoLleno(8192, [&] { renovado = RenovarGraficosMundo(nuevo, juego.string(), r, error); });
    EXPECT_FALSE(renovado);
    EXPECT_NE(error.find("fondo01.jpg"), std::string::npos) << error;
    EXPECT_EQ(LeerFicheroEntero(destino), v1) << "the picture there is whole";
    for (const auto& e : fs::directory_iterator(destino.parent_path()))
        EXPECT_TRUE(e.path().filename() == "fondo01.jpg" || e.path().filename() == "fondo01.jpg.anterior")
            << "left behind: " << e.path();
}

// The four fates of a picture, each from the folder's state before the refresh.
TEST_F(RenovarGraficos, NuevoIgualRenovadoOConservado)
{
    const fs::path destino = juego / "graficos" / "fondos" / "fondo01.jpg";
    // Missing: written, and the database file of the fresh folder is never taken.
    SRenovacionGraficos r = Generar("v1");
    EXPECT_EQ(r.nuevos, 1);
    EXPECT_EQ(LeerFicheroEntero(destino), "v1");
    EXPECT_FALSE(fs::exists(juego / "dbdat" / "eq00022.fdi"));
    // The same again: nothing written.
    r = Generar("v1");
    EXPECT_EQ(r.iguales, 1);
    EXPECT_FALSE(fs::exists(destino.string() + ".anterior"));
    // A newer generator over an untouched picture: replaced, the previous one beside it.
    r = Generar("v2");
    EXPECT_EQ(r.renovados, 1);
    EXPECT_EQ(LeerFicheroEntero(destino), "v2");
    EXPECT_EQ(LeerFicheroEntero(destino.string() + ".anterior"), "v1");
    // The user edits it: a newer generator keeps the user's picture and leaves its own beside it,
    // and keeps doing so at the next change.
    Escribir(destino, "edited by the user");
    r = Generar("v3");
    EXPECT_EQ(r.conservados, 1);
    EXPECT_EQ(LeerFicheroEntero(destino), "edited by the user");
    EXPECT_EQ(LeerFicheroEntero(destino.string() + ".nuevo"), "v3");
    r = Generar("v4");
    EXPECT_EQ(r.conservados, 1);
    EXPECT_EQ(LeerFicheroEntero(destino), "edited by the user");
}

// A folder made before the list existed: its pictures are replaced, each kept beside so that it can
// be restored; a damaged list is read as no list, not as edits.
TEST_F(RenovarGraficos, SinListaOListaDanadaSeReemplazaConCopia)
{
    const fs::path destino = juego / "Graficos" / "FONDOS" / "fondo01.jpg";  // the game's folders' case
    for (const char* lista : {"", "zz not a digest\n\x01\x02\n", "0123 \n"}) {
        Escribir(destino, "old");
        Escribir(juego / kListaGraficosMundo, lista);
        const SRenovacionGraficos r = Generar(std::string("new") + lista);
        EXPECT_EQ(r.renovados, 1) << '"' << lista << '"';
        EXPECT_EQ(LeerFicheroEntero(destino.string() + ".anterior"), "old");
        EXPECT_FALSE(fs::exists(juego / "graficos" / "fondos" / "fondo01.jpg") && !fs::equivalent(juego / "graficos" / "fondos" / "fondo01.jpg", destino))
            << "a second copy in other folders' case";
    }
}

// The help and online news pages come with the pictures (a folder made before a page was corrected
// or translated gets it, the old one kept beside; a page the user edited stays), and only those: a
// page anywhere else in the fresh folder is not taken.
TEST_F(RenovarGraficos, LasPaginasDeAyudaYNoticiasSeRenuevanConLosGraficos)
{
    const fs::path nuevo = raiz / "nuevo";
    Escribir(nuevo / "web" / "noticias.htm", "<html>new news</html>");
    Escribir(nuevo / "web" / "en" / "noticias.htm", "<html>news</html>");
    Escribir(nuevo / "ayuda" / "caja.htm", "<html>new help</html>");
    Escribir(nuevo / "ayuda" / "en" / "guia.HTML", "<html>guide</html>");
    Escribir(nuevo / "dbdat" / "informe.htm", "<html>not a shipped page</html>");
    Escribir(juego / "web" / "noticias.htm", "<html>old news</html>");
    Escribir(juego / "ayuda" / "caja.htm", "<html>edited help</html>");
    // The list says what the generator wrote last: the user has edited the help page since.
    {
        SRenovacionGraficos primero;
        std::string error;
        const fs::path antes = raiz / "antes";
        Escribir(antes / "ayuda" / "caja.htm", "<html>old help</html>");
        ASSERT_TRUE(RenovarGraficosMundo(antes, (raiz / "otro").string(), primero, error)) << error;
        fs::copy_file(raiz / "otro" / kListaGraficosMundo, juego / kListaGraficosMundo, fs::copy_options::overwrite_existing);
    }
    SRenovacionGraficos r;
    std::string error;
    ASSERT_TRUE(RenovarGraficosMundo(nuevo, juego.string(), r, error)) << error;
    EXPECT_EQ(r.nuevos, 2);
    EXPECT_EQ(r.renovados, 1);
    EXPECT_EQ(r.conservados, 1);
    EXPECT_EQ(LeerFicheroEntero(juego / "web" / "noticias.htm"), "<html>new news</html>");
    EXPECT_EQ(LeerFicheroEntero(juego / "web" / "noticias.htm.anterior"), "<html>old news</html>");
    EXPECT_EQ(LeerFicheroEntero(juego / "web" / "en" / "noticias.htm"), "<html>news</html>");
    EXPECT_EQ(LeerFicheroEntero(juego / "ayuda" / "en" / "guia.HTML"), "<html>guide</html>");
    EXPECT_EQ(LeerFicheroEntero(juego / "ayuda" / "caja.htm"), "<html>edited help</html>");
    EXPECT_EQ(LeerFicheroEntero(juego / "ayuda" / "caja.htm.nuevo"), "<html>new help</html>");
    EXPECT_FALSE(fs::exists(juego / "dbdat" / "informe.htm"));
}

// The look-up that reads each folder once finds what the game's paths find: a name in another case,
// the first in byte order of two that differ by case alone, a name not there kept as written, a
// folder not there; and, once a file is made, that file in any case, without reading the folder again.
TEST_F(RenovarGraficos, ElBuscadorHallaLoQueHallanLasRutasDelJuego)
{
    Escribir(juego / "Graficos" / "Botones" / "bot16_off.bmp", "a");
    Escribir(juego / "Graficos" / "Botones" / "B.bmp", "b");
    Escribir(juego / "Graficos" / "Botones" / "b.BMP", "b");
    Escribir(juego / "dbdat" / "minifoto" / "j9800007.bmp", "7");
    const CCarpetaJuegoMientras enJuego(juego.string());
    CBuscadorRutasMundo buscador;
    auto comparar = [&](const char* ruta) {
        std::string esperada, hallada;
        ASSERT_TRUE(ResolverRuta(ruta, esperada)) << ruta;
        ASSERT_TRUE(buscador.Resolver(ruta, hallada)) << ruta;
        EXPECT_EQ(hallada, esperada) << ruta;
    };
    for (const char* ruta : {"graficos\\botones\\BOT16_OFF.bmp", "Graficos\\Botones\\bot16_off.bmp", "graficos\\botones\\b.bmp",
                             "graficos\\botones\\falta.bmp", "dbdat\\minifoto\\J9800007.BMP", "dbdat\\minifoto\\j9800008.bmp",
                             "nueva\\carpeta\\x.bmp", "dbdat\\minifoto\\j9800007.bmp"})
        comparar(ruta);
    // A photo made after the folder was read: found in another case, as the game would find it.
    std::string real;
    ASSERT_TRUE(buscador.Resolver("dbdat\\minifoto\\j9800008.bmp", real));
    Escribir(real, "8");
    buscador.Anadido(real);
    std::string hallada;
    ASSERT_TRUE(buscador.Resolver("DBDAT\\MINIFOTO\\J9800008.BMP", hallada));
    EXPECT_EQ(hallada, real);
    comparar("DBDAT\\MINIFOTO\\J9800008.BMP");
}

// A picture whose folder or name is not plain ASCII ("jugadores_del_año", "fondo_supercopa españa")
// lands where the game looks for it by its own name, not under a name encoded twice ("aÃ±o").
TEST_F(RenovarGraficos, UnNombreConEnieQuedaDondeLoBuscaElJuego)
{
    const fs::path nuevo = raiz / "nuevo";
    const fs::path rel = fs::path(u8"graficos") / u8"comps" / u8"jugadores_del_año" / u8"fondo_españa.jpg";
    Escribir(nuevo / rel, "fondo");
    EXPECT_EQ(RutaProgramaDeRelativa(rel), "graficos\\comps\\jugadores_del_año\\fondo_españa.jpg");
    SRenovacionGraficos r;
    std::string error;
    ASSERT_TRUE(RenovarGraficosMundo(nuevo, juego.string(), r, error)) << error;
    EXPECT_EQ(r.nuevos, 1);
    const CCarpetaJuegoMientras enJuego(juego.string());
    std::string real;
    ASSERT_TRUE(ResolverRuta("Graficos\\comps\\jugadores_del_año\\fondo_españa.jpg", real));
    EXPECT_EQ(LeerFicheroEntero(real), "fondo");
    EXPECT_EQ(LeerFicheroEntero(juego / rel), "fondo") << "the name on disk is the UTF-8 one";
}

}  // namespace

// The clubs' and grounds' names of a folder of the same world catch up with a newer generator's: an
// archive of names that differs is replaced and kept beside as NAME.anterior, unless a kept game
// was made with it, or the folder's players and coaches are not the fresh world's.
class RenovarNombres : public RenovarGraficos {
protected:
    void SetUp() override
    {
        RenovarGraficos::SetUp();
        nuevo = raiz / "nuevo";
        for (const fs::path& carpeta : {juego, nuevo}) {
            Escribir(carpeta / "dbdat" / "jug00022.fdi", "players");
            Escribir(carpeta / "dbdat" / "ent00022.fdi", "coaches");
            Escribir(carpeta / "dbdat" / "jug99022.fdi", "players' clubs");
        }
        Escribir(juego / "dbdat" / "eq00022.fdi", "Pontlac, Pontilac");
        Escribir(nuevo / "dbdat" / "eq00022.fdi", "Pontlac, Rolieu");
        Escribir(juego / "dbdat" / "est00022.fdi", "Stade de Pontilac");
        Escribir(nuevo / "dbdat" / "est00022.fdi", "Stade de Rolieu");
    }
    SRenovacionNombres Renovar()
    {
        SRenovacionNombres r;
        std::string error;
        EXPECT_TRUE(RenovarNombresMundo(nuevo, juego.string(), r, error)) << error;
        return r;
    }
    void ComoEstaba()
    {
        EXPECT_EQ(LeerFicheroEntero(juego / "dbdat" / "eq00022.fdi"), "Pontlac, Pontilac");
        EXPECT_EQ(LeerFicheroEntero(juego / "dbdat" / "est00022.fdi"), "Stade de Pontilac");
        EXPECT_FALSE(fs::exists(juego / "dbdat" / "eq00022.fdi.anterior"));
    }
    fs::path nuevo;
};

TEST_F(RenovarNombres, SinPartidasGuardadasSeRenuevanYLoAnteriorQueda)
{
    Escribir(juego / "save" / "notas.txt", "not a game");
    const SRenovacionNombres r = Renovar();
    EXPECT_FALSE(r.otroMundo);
    EXPECT_TRUE(r.partidas.empty());
    EXPECT_EQ(r.renovados, 2) << "the players' clubs are the same";
    EXPECT_EQ(LeerFicheroEntero(juego / "dbdat" / "eq00022.fdi"), "Pontlac, Rolieu");
    EXPECT_EQ(LeerFicheroEntero(juego / "dbdat" / "est00022.fdi"), "Stade de Rolieu");
    EXPECT_EQ(LeerFicheroEntero(juego / "dbdat" / "eq00022.fdi.anterior"), "Pontlac, Pontilac");
    EXPECT_EQ(LeerFicheroEntero(juego / "dbdat" / "est00022.fdi.anterior"), "Stade de Pontilac");
    EXPECT_FALSE(fs::exists(juego / "dbdat" / "jug99022.fdi.anterior"));
    // Once caught up, nothing more to do.
    EXPECT_EQ(Renovar().renovados, 0);
}

TEST_F(RenovarNombres, UnaPartidaGuardadaOUnaPartidaOnlineLosDejanComoEstan)
{
    for (const fs::path& partida : {fs::path("save") / "PARTIDA03.SAV", fs::path("online") / "servidor.partida"}) {
        SCOPED_TRACE(partida.string());
        Escribir(juego / partida, "a game");
        const SRenovacionNombres r = Renovar();
        EXPECT_EQ(r.renovados, 0);
        ASSERT_EQ(r.partidas.size(), 1u);
        EXPECT_EQ(fs::path(r.partidas[0]).filename(), partida.filename());
        ComoEstaba();
        fs::remove(juego / partida);
    }
}

TEST_F(RenovarNombres, OtrosJugadoresUOtrosEntrenadoresSonOtroMundo)
{
    for (const char* archivo : {"jug00022.fdi", "ent00022.fdi"}) {
        SCOPED_TRACE(archivo);
        const std::string antes = LeerFicheroEntero(juego / "dbdat" / archivo);
        Escribir(juego / "dbdat" / archivo, "a database of the user's own");
        const SRenovacionNombres r = Renovar();
        EXPECT_TRUE(r.otroMundo);
        EXPECT_EQ(r.renovados, 0);
        ComoEstaba();
        Escribir(juego / "dbdat" / archivo, antes);
    }
    fs::remove(juego / "dbdat" / "jug00022.fdi");
    EXPECT_TRUE(Renovar().otroMundo) << "a folder without its players";
    ComoEstaba();
}
