// A game on a broken database: a missing, short or damaged archive is named in a message (and on
// standard error), the load answers false and no game starts; a whole database loads. A huge value
// over an archive's counts, its index or its records is read or refused, never sized by.
#include <filesystem>
#include <fstream>
#include <vector>

#include "app_entorno.h"
#include "app_mundo.h"
#include "comun/bytes_le.h"
#include "comun/danos_fichero.h"
#include "comun/mayor_reserva.h"
#include "core/archivofdi.h"
#include "core/comprobacionbasedatos.h"
#include "core/listaequipos.h"
#include "core/paises.h"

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
        // The countries' names, which every player's nationality stands on.
        {"dbdat/textos/paises.22", 0, kBaseDatosFalta},   {"dbdat/textos/paises.22", 1, kBaseDatosDanada},
        {"dbdat/textos/paises.22", 4, kBaseDatosIlegible}, {"dbdat/textos/paises.22", 5, kBaseDatosDanada},
        {"dbdat/textos/paises.22", 6, kBaseDatosDanada},  {"dbdat/textos/paises.22", 7, kBaseDatosDanada},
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
        for (std::size_t barra; (barra = programa.find('/')) != std::string::npos;)
            programa.replace(barra, 1, "\\");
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

// The countries' names cut short when the game starts: the game goes on without them only to say
// so; no game starts on a world whose players would be of no country (a club's own players then
// counted as foreigners in its line-up), and once the file is whole again the next game reads them.
TEST_F(BaseDatosRota, UnosPaisesQueNoSeLeyeronAlArrancarNoDejanEmpezarYSeLeenAlRepararse)
{
    CopiarMundoPequeno(m_sCarpeta);
    const std::string paises = "dbdat/textos/paises.22";
    const std::vector<char> entero = Leer(paises);
    ASSERT_GT(entero.size(), 16u);
    Cortar(paises, 0.5);
    CGFXKlbMainWnd& v = Ventana();
    testing::internal::CaptureStderr();
    v.Arrancar();
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(CContextoJuego::m_pListaPaises->GetNumPaises(), 0);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(v.CargarBaseDatos());
    const std::string dicho = testing::internal::GetCapturedStderr();
    EXPECT_NE(dicho.find(paises), std::string::npos) << dicho;
    EXPECT_NE(dicho.find("./run"), std::string::npos) << dicho;
    EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetNum(), 0) << "nothing of the world is loaded";

    Escribir(paises, entero);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(v.CargarBaseDatos());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(CContextoJuego::m_pListaPaises->GetNumPaises(), 10);
    // Clubs of the Union's countries again (with no countries read, none is).
    int comunitarios = 0;
    const CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    for (int i = 0; i < equipos.m_aEquipos.GetNum(); ++i)
        comunitarios += CContextoJuego::m_pListaPaises->EsPaisComunitario(equipos.m_aEquipos[i].m_nPais);
    EXPECT_GT(comunitarios, 0);
    v.TerminarPartida();
    v.Finalizar();
}

// A huge value over an archive's entry count, its tenth entry's offset and size, the first record's
// bytes (where a record keeps its own counts: a squad's players, a name's length) and places spread
// over the rest, or every third byte flipped: the database loads or is refused naming the archive,
// with no allocation sized by the value, and the archive keeps its bytes. Cut inside its header, its
// index or its records, or of another version or magic, it is refused.
TEST_F(BaseDatosRota, UnArchivoCortadoVolteadoOConValoresEnormesSeNombraSinReservarPorEl)
{
    CopiarMundoPequeno(m_sCarpeta);
    CGFXKlbMainWnd& v = Ventana();
    v.Arrancar();
    for (const char* archivo : {"dbdat/jug00022.fdi", "dbdat/eq00022.fdi", "dbdat/est00022.fdi", "dbdat/ent00022.fdi"}) {
        const std::vector<char> entero = Leer(archivo);
        ASSERT_GT(entero.size(), 400u) << archivo;
        const std::string bueno(entero.begin(), entero.end());
        const auto* u = reinterpret_cast<const uint8_t*>(bueno.data());
        // The places: the entry count, the tenth entry's offset and size, the first record's first bytes.
        std::vector<std::size_t> lugares = {16};
        std::size_t p = CArchivoFDI::kTamCabecera;
        for (int i = 0; i < 10 && LeerU32(u + 16) > 10; ++i)
            p += 4 + 1 + u[p + 4] + 8;
        lugares.push_back(p + 5 + u[p + 4]);
        lugares.push_back(p + 9 + u[p + 4]);
        const std::size_t primero = LeerU32(u + CArchivoFDI::kTamCabecera + 5 + u[CArchivoFDI::kTamCabecera + 4]);
        ASSERT_LT(primero + 40, bueno.size()) << archivo;
        for (std::size_t k = 0; k < 40; ++k)
            lugares.push_back(primero + k);
        std::vector<SValorEnorme> casos;
        for (std::size_t l : lugares) {
            std::string d = bueno;
            PonerU32(d, l, 0x7FFFFFFFu);
            casos.push_back({"7FFFFFFF at byte " + std::to_string(l), d});
            PonerU32(d, l, 0xFFFFFFFFu);
            casos.push_back({"FFFFFFFF at byte " + std::to_string(l), d});
        }
        for (SValorEnorme& e : ValoresEnormes(bueno, 0, 24))
            casos.push_back(std::move(e));
        casos.push_back({kDanosFichero[1].nombre, kDanosFichero[1].Aplicar(bueno)});
        // Cut inside the header, inside the index, at its end, and at quarters of the records.
        const size_t cortes = casos.size();
        for (size_t n : {size_t{10}, size_t{CArchivoFDI::kTamCabecera + 30}, p, primero, primero + 1, bueno.size() / 4,
                         3 * bueno.size() / 4})
            casos.push_back({"cut to " + std::to_string(n) + " bytes", bueno.substr(0, n)});
        // Another version of the format, another magic.
        std::string version = bueno;
        version[5] = '9';
        casos.push_back({"version v9.0", version});
        std::string magia = bueno;
        magia[0] = 'X';
        casos.push_back({"magic XXFI", magia});
        for (size_t k = 0; k < casos.size(); ++k) {
            const SValorEnorme& e = casos[k];
            SCOPED_TRACE(std::string(archivo) + ", " + e.nombre);
            Escribir(archivo, std::vector<char>(e.bytes.begin(), e.bytes.end()));
            testing::internal::CaptureStderr();
            CMayorReserva reserva;
            const bool cargada = v.CargarBaseDatos();
            const std::size_t mayor = reserva.Bytes();
            const std::string dicho = testing::internal::GetCapturedStderr();
            EXPECT_LT(mayor, std::size_t{256} << 20) << "an allocation sized by the value";
            EXPECT_FALSE(cargada && k >= cortes) << "an archive cut short or of another format does not load";
            if (cargada)
                EXPECT_EQ(dicho, "") << "a database that loads is not said damaged";
            else
                EXPECT_NE(dicho.find(archivo), std::string::npos) << dicho;
            v.TerminarPartida();
            const std::vector<char> despues = Leer(archivo);
            EXPECT_TRUE(std::string(despues.begin(), despues.end()) == e.bytes) << "the archive is left as it was";
        }
        Escribir(archivo, entero);
    }
    testing::internal::CaptureStderr();
    EXPECT_TRUE(v.CargarBaseDatos());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    v.TerminarPartida();
    v.Finalizar();
}
