// Damaged data files (cut short, bytes flipped, emptied): each reader names the file in a message
// saying what the game does without it, keeps nothing of it, and leaves the file as it was. The
// files read at start-up are said in the start-up message; those read during a game between two
// days.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app_entorno.h"
#include "app_mundo.h"

#include "core/contexto.h"
#include "core/fechasconvocatoria.h"
#include "core/ficherodanado.h"
#include "core/flujomemoria.h"
#include "core/jugador.h"
#include "core/listacadenas.h"
#include "core/plantillasavisos.h"

namespace {

class FicherosDanados : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        CopiarMundoPequeno(m_sCarpeta);
        OlvidarFicherosDanados();
        Ventana();
        TomarAvisosFicheros();
    }
    void TearDown() override
    {
        OlvidarFicherosDanados();
        TomarAvisosFicheros();
        PruebaApp::TearDown();
    }
    void Escribir(const std::string& nombre, const std::string& bytes)
    {
        std::ofstream(Real(nombre), std::ios::binary) << bytes;
    }
};

// The damages every file is put through.
struct SDano {
    const char* nombre;
    std::string (*Aplicar)(const std::string&);
};
const SDano kDanos[] = {
    {"cut in half", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
    {"bytes flipped",
     [](const std::string& b) {
         std::string r = b;
         for (size_t i = 1; i < r.size(); i += 3)
             r[i] = static_cast<char>(r[i] ^ 0xA5);
         return r;
     }},
    {"emptied", [](const std::string&) { return std::string(); }},
};

}  // namespace

TEST_F(FicherosDanados, CadaFicheroDanadoSeNombraYElJuegoSigueSinElContenido)
{
    // A notice-template file and a biography file of the test's own, beside the world's files.
    std::string plantillas;
    {
        CPlantillasAvisos tabla;
        tabla.SetSize(3);
        for (int i = 0; i < 3; ++i)
            tabla[i].m_nTipo = static_cast<uint32_t>(10 + i);
        CFlujoMemoria f;
        EscribirPlantillasAvisos(f, tabla);
        plantillas.assign(f.Bytes().begin(), f.Bytes().end());
    }
    // The biography at byte 4: its length, then its text (ciphered as the readers expect; the
    // test looks only at whether one is given).
    std::string biografias(4, '\0');
    const std::string texto(120, 'b');
    biografias += static_cast<char>(texto.size());
    biografias += '\0';
    biografias += texto;

    const struct {
        const char* ruta;  // as the user sees it
        const std::string* propio;  // the file's good bytes when the test writes them (else the world's)
        // Reads the file as the game does; true when what it holds is in force.
        std::function<bool()> Leer;
    } kFicheros[] = {
        {"dbdat/FECHCONV.22", nullptr,
         [] {
             CFechasConvocatoria& f = *CContextoJuego::m_pFechasConvocatoria;
             const bool leido = f.Cargar();
             EXPECT_EQ(leido, f.m_pPrimera != nullptr) << "nothing of a damaged file stays";
             return leido;
         }},
        {"dbdat/aviso022.022", &plantillas,
         [] {
             CPlantillasAvisos& p = *CContextoJuego::m_pPlantillasAvisos;
             const bool leido = p.Cargar();
             EXPECT_EQ(leido, p.GetNum() > 0);
             return leido;
         }},
        {"dbdat/textos/nombres.0", nullptr,
         [] {
             CListaCadenas l;
             const bool leido = l.Cargar("dbdat\\textos\\nombres.0") == CListaCadenas::kCargada;
             EXPECT_EQ(leido, l.GetNum() > 0);
             return leido;
         }},
        {"dbdat/textos/apellido.0", nullptr,
         [] {
             CListaCadenas l;
             return l.Cargar("dbdat\\textos\\apellido.0") == CListaCadenas::kCargada;
         }},
        {"dbdat/jug99022.fdi", &biografias,
         [] {
             CJugador j;
             char b[256];
             j.LeerBiografia(4, b, sizeof b);
             return b[0] != '\0';
         }},
    };
    for (const auto& f : kFicheros) {
        const std::string bueno = f.propio ? *f.propio : Contenido(f.ruta);
        ASSERT_FALSE(bueno.empty()) << f.ruta;
        Escribir(f.ruta, bueno);
        OlvidarFicherosDanados();
        EXPECT_TRUE(f.Leer()) << f.ruta << " intact";
        EXPECT_TRUE(TomarAvisosFicheros().empty()) << f.ruta << " intact says nothing";
        for (const SDano& d : kDanos) {
            SCOPED_TRACE(std::string(f.ruta) + ", " + d.nombre);
            const std::string danado = d.Aplicar(bueno);
            Escribir(f.ruta, danado);
            OlvidarFicherosDanados();
            EXPECT_FALSE(f.Leer());
            const std::vector<std::string> dichos = TomarAvisosFicheros();
            ASSERT_EQ(dichos.size(), 1u);
            EXPECT_EQ(dichos[0], TextoFicheroDanado(f.ruta, kDanadoSinContenido));
            EXPECT_NE(dichos[0].find(f.ruta), std::string::npos) << dichos[0];
            EXPECT_EQ(Contenido(f.ruta), danado) << "the file is left as it was";
            // Read again in the same run (a second game): not said twice.
            f.Leer();
            EXPECT_TRUE(TomarAvisosFicheros().empty());
        }
        Escribir(f.ruta, bueno);
    }
}

// A file read at start-up that is damaged is said in the start-up message, with the settings'.
TEST_F(FicherosDanados, LosDeLaArrancadaVanEnSuMensaje)
{
    Escribir("dbdat/aviso022.022", "NX");
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    EXPECT_NE(v.AvisosAjustes().find("dbdat/aviso022.022"), std::string::npos) << v.AvisosAjustes();
    EXPECT_EQ(CContextoJuego::m_pPlantillasAvisos->GetNum(), 0);
    v.Finalizar();
}
