// A game on a broken database: a missing, short or damaged archive is named in a message (and on
// standard error), the load answers false and no game starts; a whole database loads.
#include <filesystem>
#include <fstream>
#include <vector>

#include "app_entorno.h"
#include "app_mundo.h"
#include "core/comprobacionbasedatos.h"
#include "core/listaequipos.h"

namespace {

class BaseDatosRota : public PruebaApp {
protected:
    std::vector<char> Leer(const std::string& nombre) const
    {
        std::ifstream f(Real(nombre), std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    void Escribir(const std::string& nombre, const std::vector<char>& bytes) const
    {
        std::ofstream(Real(nombre), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Cuts the archive to a share of its bytes.
    void Cortar(const std::string& nombre, double parte) const
    {
        std::vector<char> b = Leer(nombre);
        b.resize(static_cast<std::size_t>(static_cast<double>(b.size()) * parte));
        Escribir(nombre, b);
    }
    // Makes the record of the archive's tenth entry one byte long, so that it cannot be read whole.
    void DanarRegistro(const std::string& nombre) const
    {
        std::vector<char> b = Leer(nombre);
        std::size_t p = 20;  // past the header: u32 id, u8 name length, the name, u32 offset, u32 size
        for (int i = 0; i < 10; ++i)
            p += 4 + 1 + static_cast<uint8_t>(b[p + 4]) + 8;
        p += 4 + 1 + static_cast<uint8_t>(b[p + 4]) + 4;
        b[p] = 1;
        b[p + 1] = b[p + 2] = b[p + 3] = 0;
        Escribir(nombre, b);
    }
};

}  // namespace

TEST_F(BaseDatosRota, CadaArchivoQueFaltaOEstaDanadoSeNombraYNoHayPartida)
{
    struct SCaso {
        const char* archivo;
        // 0 removed, 1 cut to a half, 2 cut to a tenth, 3 one record damaged, 4 a folder in its place,
        // 5 cut after its first byte, 6 its last byte cut off, 7 emptied
        int dano;
        EEstadoBaseDatos estado;
    };
    const SCaso casos[] = {
        {"dbdat/jug00022.fdi", 0, kBaseDatosFalta},  {"dbdat/eq00022.fdi", 0, kBaseDatosFalta},
        {"dbdat/est00022.fdi", 0, kBaseDatosFalta},  {"dbdat/ent00022.fdi", 0, kBaseDatosFalta},
        {"dbdat/jug00022.fdi", 1, kBaseDatosDanada}, {"dbdat/eq00022.fdi", 1, kBaseDatosDanada},
        {"dbdat/eq00022.fdi", 2, kBaseDatosDanada},  {"dbdat/jug00022.fdi", 3, kBaseDatosDanada},
        {"dbdat/eq00022.fdi", 3, kBaseDatosDanada},  {"dbdat/ent00022.fdi", 3, kBaseDatosDanada},
        {"dbdat/est00022.fdi", 4, kBaseDatosIlegible}, {"dbdat/jug00022.fdi", 4, kBaseDatosIlegible},
        {"dbdat/jug00022.fdi", 5, kBaseDatosDanada}, {"dbdat/est00022.fdi", 5, kBaseDatosDanada},
        {"dbdat/jug00022.fdi", 6, kBaseDatosDanada}, {"dbdat/eq00022.fdi", 6, kBaseDatosDanada},
        {"dbdat/est00022.fdi", 6, kBaseDatosDanada}, {"dbdat/ent00022.fdi", 6, kBaseDatosDanada},
        {"dbdat/eq00022.fdi", 7, kBaseDatosDanada},  {"dbdat/ent00022.fdi", 7, kBaseDatosDanada},
    };
    CopiarMundoPequeno(m_sCarpeta);
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    std::filesystem::create_directories(Real("entero"));
    std::filesystem::copy(Real("dbdat"), Real("entero"), std::filesystem::copy_options::recursive);
    for (const SCaso& c : casos) {
        SCOPED_TRACE(std::string(c.archivo) + " " + std::to_string(c.dano));
        std::filesystem::copy(Real("entero"), Real("dbdat"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        if (c.dano == 0)
            std::filesystem::remove(Real(c.archivo));
        else if (c.dano == 4) {
            std::filesystem::remove(Real(c.archivo));
            std::filesystem::create_directory(Real(c.archivo));
        } else if (c.dano == 3)
            DanarRegistro(c.archivo);
        else if (c.dano >= 5) {
            std::vector<char> b = Leer(c.archivo);
            b.resize(c.dano == 5 ? 1 : c.dano == 6 ? b.size() - 1 : 0);
            Escribir(c.archivo, b);
        } else
            Cortar(c.archivo, c.dano == 1 ? 0.5 : 0.1);
        const std::vector<char> danado = c.dano == 0 || c.dano == 4 ? std::vector<char>() : Leer(c.archivo);

        // Named as the user finds it in the game folder, not in the program's own form.
        std::string programa = c.archivo;
        programa.replace(programa.find('/'), 1, "\\");
        testing::internal::CaptureStderr();
        EXPECT_FALSE(v.CargarBaseDatos());
        const std::string dicho = testing::internal::GetCapturedStderr();
        EXPECT_NE(dicho.find(c.archivo), std::string::npos) << dicho;
        EXPECT_EQ(dicho.find(programa), std::string::npos) << dicho;
        // What is wrong, and what to do: a missing or damaged archive is made again by ./run; what
        // cannot be read is no archive to delete.
        const char* que = c.estado == kBaseDatosFalta    ? "Falta"
                          : c.estado == kBaseDatosDanada ? "incompleto o da"
                                                         : "No se puede leer";
        EXPECT_NE(dicho.find(que), std::string::npos) << dicho;
        EXPECT_EQ(dicho.find("./run") != std::string::npos, c.estado != kBaseDatosIlegible) << dicho;

        // The season loop: no new-game screen runs, and the game's tables are empty again.
        GuionPantallas().visitas.clear();
        testing::internal::CaptureStderr();
        v.BucleTemporada();
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(GuionPantallas().visitas.empty());
        EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetNum(), 0);
        if (c.dano == 4) {
            EXPECT_TRUE(std::filesystem::is_directory(Real(c.archivo))) << "left where it is";
            std::filesystem::remove(Real(c.archivo));
        } else if (c.dano != 0) {
            ASSERT_TRUE(std::filesystem::is_regular_file(Real(c.archivo))) << "a damaged archive is not deleted";
            EXPECT_EQ(Leer(c.archivo), danado) << "the archive is left as it was";
        }
    }

    // The whole database loads, every record read.
    std::filesystem::copy(Real("entero"), Real("dbdat"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(v.CargarBaseDatos());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(CContextoJuego::m_pListaEquipos->GetNum(), 40);
    EXPECT_TRUE(ComprobarCargaBaseDatos(true, true).Bien());
    v.TerminarPartida();
    v.Finalizar();
}
