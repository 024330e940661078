// Every picture that the screens, the application and the online game load by a fixed path (a whole path written as one
// literal in their sources) exists in a generated small world with its screen pictures, found through
// the path resolver as the program finds it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app_entorno.h"
#include "app_mundo.h"
#include "comun/graficos_pantallas.h"
#include "platform/win/cadenas.h"
#include "tools/makeworld/graficospantallas.h"

namespace {

// The sources are UTF-8 with C escapes; the program's texts are Windows-1252 (as the compiler makes
// them). A literal is a fixed picture path when it holds a folder separator, ends in a picture
// extension and holds no format field or wildcard.
void RutasFijasDe(const std::filesystem::path& fuente, std::set<std::string>& rutas)
{
    std::ifstream f(fuente, std::ios::binary);
    std::stringstream texto;
    texto << f.rdbuf();
    const std::string s = texto.str();
    static const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
    static const std::regex imagen(R"re(\.(bmp|jpg|gif|png)$)re", std::regex::icase);
    for (std::sregex_iterator i(s.begin(), s.end(), literal), fin; i != fin; ++i) {
        std::string ruta;
        const std::string cruda = (*i)[1].str();
        for (size_t k = 0; k < cruda.size(); ++k)
            ruta += cruda[k] == '\\' && k + 1 < cruda.size() ? cruda[++k] : cruda[k];
        if (ruta.find('\\') == std::string::npos || ruta.find_first_of("%*?") != std::string::npos ||
            !std::regex_search(ruta, imagen))
            continue;
        std::string ansi;
        ASSERT_TRUE(Utf8AAnsiExacto(ruta.c_str(), ansi)) << fuente << ": " << ruta;
        rutas.insert(ansi);
    }
}

class GraficosFijos : public PruebaApp {};

TEST_F(GraficosFijos, CadaRutaFijaExisteEnElMundoGenerado)
{
    const char* raiz = std::getenv("KLB_SOURCE_DIR");
    ASSERT_TRUE(raiz && *raiz) << "the tests are run with the source folder named";
    std::set<std::string> rutas;
    for (const char* carpeta : {"screens", "app", "online"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(raiz) / carpeta))
            if (e.path().extension() == ".cpp" || e.path().extension() == ".h")
                RutasFijasDe(e.path(), rutas);
    ASSERT_GT(rutas.size(), 150u) << "the scan finds the screens' picture paths";
    EXPECT_EQ(rutas.count("Graficos\\comps\\jugadores_del_a\xF1o\\fondo_jugadores.jpg"), 1u)
        << "a path with a letter beyond ASCII is read in the program's code page";

    CopiarMundoPequeno(m_sCarpeta);
    ASSERT_TRUE(GraficosPantallasPrueba());
    std::string faltan;
    for (const std::string& ruta : rutas) {
        std::string real;
        if (!ResolverRuta(ruta.c_str(), real) || !std::filesystem::is_regular_file(real))
            faltan += "\n  " + AnsiAUtf8(ruta.c_str());
    }
    EXPECT_TRUE(faltan.empty()) << "pictures that the world does not write:" << faltan;
}

}  // namespace
