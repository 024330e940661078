// Tests of the team table: the load with the special teams, affiliates that
// name no team, the country lists, the editor override files of teams, the
// lookups by id and position, the managers in charge, and the passes.
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/enlaceclub.h"
#include "core/entrenamiento.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/ficheroseditor.h"
#include "core/humanoequipo.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/jugador.h"
#include "platform/lienzo/gfx/superficie.h"
#include "db_comun.h"
#include "platform/lienzo/flujo.h"

namespace {

// A team archive of the given ids (ascending), with names from the id.
void ArchivoEquipos(std::initializer_list<std::pair<uint32_t, uint16_t>> equipos, uint8_t pais = 22)
{
    CEscritorFDI archivo;
    for (const auto& [id, filial] : equipos) {
        CEquipo e;
        e.Iniciar(id);
        const std::string corto = "E" + std::to_string(id);
        e.AsignarNombres(("Equipo " + corto).c_str(), corto.c_str());
        e.m_nPais = pais;
        e.m_nFilial = filial;
        e.m_nIdEstadio = static_cast<uint16_t>(id);
        e.m_aTacticas.SetSize(1);
        archivo.Anadir(id, corto, bd::Bytes([&](CNXOutputStream& f) { e.Escribir(f); }));
    }
    ASSERT_TRUE(archivo.Grabar("dbdat\\eq00022.fdi"));
}

class ListaEquipos : public PruebaBD {
protected:
    CListaEquipos& T() { return *CContextoJuego::m_pListaEquipos; }
    void Cargar()
    {
        CrearCacheArchivos();
        T().Cargar();
        DestruirCacheArchivos();
    }
};

TEST_F(ListaEquipos, CargaConEspecialesSoloConOpcion7)
{
    ArchivoEquipos({{1, 5}, {2, 4}, {4, 0}, {8800, 0}, {8801, 0}, {9900, 0}, {9950, 0}});
    Cargar();
    EXPECT_EQ(T().GetNum(), 5);
    EXPECT_EQ(T().GetEquipo(8800), nullptr);
    EXPECT_EQ(T().GetNumEquiposReales(), 3);
    // An affiliate that names no team of the table is dropped.
    EXPECT_EQ(T().GetEquipo(1)->m_nFilial, 0);
    EXPECT_EQ(T().GetEquipo(2)->m_nFilial, 4);
    EXPECT_TRUE(T().SonAfiliados(2, 4));
    EXPECT_TRUE(T().SonAfiliados(4, 2));
    EXPECT_FALSE(T().SonAfiliados(1, 2));
    EXPECT_FALSE(T().SonAfiliados(0, 4));
    EXPECT_FALSE(T().SonAfiliados(2, 77));
    EXPECT_TRUE(T().ExisteEquipo(4));
    EXPECT_FALSE(T().ExisteEquipo(3));
    EXPECT_EQ(T().GetEquipoPosicion(2)->m_nId, 4u);
    EXPECT_EQ(T().GetEquipoPosicion(3), nullptr);
    EXPECT_EQ(T().GetEquipoPosicion(-1), nullptr);
    // The country lists reach the country table, without the special teams.
    EXPECT_EQ(T().GetEquiposPais(22), 3);
    EXPECT_EQ(T().GetEquipoPais(22, 2), 4u);

    CContextoJuego::m_pOpciones->SetOpcion(OPCION_EQUIPOS_ESPECIALES, 1);
    Cargar();
    EXPECT_EQ(T().GetNum(), 7);
    ASSERT_NE(T().GetEquipo(8801), nullptr);
    EXPECT_EQ(T().GetEquiposPais(22), 3);
}

// Which entries are filed, against a plain model of the rule: special teams only with the
// option, ids of 16 bits, each above the last team filed; a record that cannot be read is passed
// over and does not count as the last one, so an entry after it that was out of order behind it
// may be filed (more teams than a count of the ids alone foresees).
TEST_F(ListaEquipos, CadaCargaDejaLaCarpetaDeTrabajoSinFicheros)
{
    namespace fs = std::filesystem;
    ArchivoEquipos({{1, 0}, {2, 0}});
    const std::string carpeta = Real("save/actual");
    auto fichero = [&](const std::string& nombre) {
        fs::create_directories(fs::path(Real(nombre)).parent_path());
        EscribirFichero(nombre, {1, 2, 3});
    };
    // No folder (nor "save"): the load makes it, empty.
    ASSERT_FALSE(fs::exists(Real("save")));
    Cargar();
    ASSERT_TRUE(fs::is_directory(carpeta));
    EXPECT_TRUE(fs::is_empty(carpeta));
    // Files left by a game: a new load takes every file away and keeps the folder.
    fichero("save/actual/estpart.dat");
    fichero("save/actual/e00001.dat");
    Cargar();
    ASSERT_TRUE(fs::is_directory(carpeta));
    EXPECT_TRUE(fs::is_empty(carpeta));
    EXPECT_EQ(T().GetNum(), 2);
    // Names beginning with "." and sub-folders are not the game's: they stay, the files beside them go.
    fichero("save/actual/.oculto");
    fichero("save/actual/sub/dentro.dat");
    fichero("save/actual/esttemp.dat");
    Cargar();
    EXPECT_TRUE(fs::exists(Real("save/actual/.oculto")));
    EXPECT_TRUE(fs::exists(Real("save/actual/sub/dentro.dat")));
    EXPECT_FALSE(fs::exists(Real("save/actual/esttemp.dat")));
    // Releasing the table removes the folder once it holds no file.
    fs::remove(Real("save/actual/.oculto"));
    fs::remove_all(Real("save/actual/sub"));
    fichero("save/actual/estpart.dat");
    T().Liberar();
    EXPECT_FALSE(fs::exists(carpeta));
    EXPECT_TRUE(fs::is_directory(Real("save")));
}

TEST_F(ListaEquipos, LasEntradasArchivadasSiguenALaUltimaLeida)
{
    struct CEntradaCaso {
        uint32_t id;
        bool legible;
    };
    struct CCaso {
        const char* nombre;
        std::vector<CEntradaCaso> entradas;
    };
    const CCaso casos[] = {
        {"all read", {{1, true}, {2, true}, {9, true}}},
        {"out of order", {{5, true}, {3, true}, {7, true}}},
        {"a refused record lets the lower ones behind it in", {{10, false}, {4, true}, {6, true}}},
        {"refused in the middle", {{2, true}, {50, false}, {20, true}, {30, true}, {40, true}}},
        {"every record refused", {{1, false}, {2, false}}},
        {"refused after the last", {{1, true}, {2, true}, {3, false}}},
        {"beyond 16 bits and repeated", {{70000, true}, {1, true}, {1, true}, {65535, true}}},
        {"special teams", {{8800, false}, {3, true}, {8801, true}, {9000, true}}},
        {"none", {}},
    };
    for (const CCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CEscritorFDI archivo;
        std::vector<uint32_t> esperados;
        for (const CEntradaCaso& e : caso.entradas) {
            if (e.legible) {
                CEquipo equipo;
                equipo.Iniciar(e.id);
                equipo.AsignarNombres("Equipo", "E");
                equipo.m_nPais = 22;
                equipo.m_aTacticas.SetSize(1);
                archivo.Anadir(e.id, "E", bd::Bytes([&](CNXOutputStream& f) { equipo.Escribir(f); }));
            } else {
                archivo.Anadir(e.id, "E", {1, 2, 3});
            }
            const bool especial = e.id == CEquipo::kIdEspecial1 || e.id == CEquipo::kIdEspecial2;
            if (e.legible && !especial && e.id <= 0xFFFF && (esperados.empty() || e.id > esperados.back()))
                esperados.push_back(e.id);
        }
        ASSERT_TRUE(archivo.Grabar("dbdat\\eq00022.fdi"));
        Cargar();
        std::vector<uint32_t> cargados;
        for (int i = 0; i < T().GetNum(); ++i)
            cargados.push_back(T().m_aEquipos[i].m_nId);
        EXPECT_EQ(cargados, esperados);
        for (uint32_t id : esperados) {
            ASSERT_NE(T().GetEquipo(id), nullptr) << id;
            EXPECT_STREQ(T().GetEquipo(id)->GetNombre(), "Equipo") << id;
        }
    }
}

// A record refused part-way leaves nothing in the slot the next team is read into (the load sets
// only the next id there): an archive of short records (items 12 to 20 left out), each behind a
// long record of another club cut at one more byte than the one before, loads each short record as
// the archive of them alone does.
TEST_F(ListaEquipos, UnRegistroRechazadoNoDejaNadaAlSiguiente)
{
    auto registro = [](uint32_t id, bool otro) {
        CEquipo e;
        e.Iniciar(id);
        const std::string corto = (otro ? "Otro" : "E") + std::to_string(id);
        e.AsignarNombres(((otro ? "Club de muy largo nombre " : "Equipo ") + corto).c_str(), corto.c_str());
        e.m_nPais = otro ? 40 : 22;
        e.m_nIdEstadio = static_cast<uint16_t>(otro ? 900 + id : id);
        e.m_nClave = static_cast<uint16_t>(otro ? 7000 + id : id);
        e.m_nValorClub = static_cast<uint8_t>(otro ? 90 : 10 + id % 50);
        e.m_nDatoArchivo = otro ? 1899 : 0;
        e.m_dPresupuesto = otro ? 7e8 : 1e8;
        e.m_nFilial = otro ? 77 : 0;
        e.m_nGrupo = otro ? 3 : 0;
        e.m_nDatoArchivo2 = otro ? 9 : 0;
        e.m_nIdEntrenadorArchivo = static_cast<uint16_t>(otro ? 55 : 0);
        for (int i = 0; i < CEquipo::kNumEstilos; ++i)
            e.m_aEstilo[i] = static_cast<uint8_t>(otro ? 90 - i : i);
        e.m_aTacticas.SetSize(1);
        if (otro)
            for (int i = 0; i < CTactica::kNumEntradas; ++i)
                e.m_aTacticas[0].m_aEntradas[i].m_nDefensaX = static_cast<int16_t>(100 + i);
        return bd::Bytes([&](CNXOutputStream& f) { e.Escribir(f, CEquipo::kVersionTactica, !otro); });
    };
    const std::vector<uint8_t> largo = registro(1, true);
    ASSERT_GT(largo.size(), 8u);
    // Each team as read, by id: its record written again, and the parts no record holds.
    struct CLeido {
        std::vector<uint8_t> bytes;
        int tacticas, plantilla;
        uint32_t competicion, tactica;
    };
    auto cargar = [&](bool conRechazados) {
        CEscritorFDI archivo;
        for (uint32_t k = 1; k < largo.size(); ++k) {
            if (conRechazados)
                archivo.Anadir(2 * k + 1, "O", std::vector<uint8_t>(largo.begin(), largo.begin() + k));
            archivo.Anadir(2 * k + 2, "E", registro(2 * k + 2, false));
        }
        EXPECT_TRUE(archivo.Grabar("dbdat\\eq00022.fdi"));
        Cargar();
        std::map<uint32_t, CLeido> leidos;
        for (int i = 0; i < T().GetNum(); ++i) {
            const CEquipo& e = T().m_aEquipos[i];
            leidos[e.m_nId] = {bd::Bytes([&](CNXOutputStream& f) { e.Escribir(f); }), e.m_aTacticas.GetNum(),
                               e.m_aPlantilla.GetNum(), e.m_nCompeticion, e.m_nTactica};
        }
        return leidos;
    };
    const std::map<uint32_t, CLeido> solos = cargar(false);
    ASSERT_EQ(solos.size(), largo.size() - 1);
    const std::map<uint32_t, CLeido> tras = cargar(true);
    for (const auto& [id, solo] : solos) {
        SCOPED_TRACE(id);
        const auto it = tras.find(id);
        ASSERT_NE(it, tras.end());
        EXPECT_EQ(it->second.bytes, solo.bytes);
        EXPECT_EQ(it->second.tacticas, solo.tacticas);
        EXPECT_EQ(it->second.plantilla, solo.plantilla);
        EXPECT_EQ(it->second.competicion, solo.competicion);
        EXPECT_EQ(it->second.tactica, solo.tactica);
    }
}

TEST_F(ListaEquipos, BuscaPorIdEnTodasLasPosiciones)
{
    for (int n = 0; n < 40; ++n) {
        CLista<CEquipo>& a = T().m_aEquipos;
        a.RemoveAll();
        a.SetSize(n);
        for (int i = 0; i < n; ++i)
            a[i].Iniciar(static_cast<uint32_t>(3 * i + 1));
        for (int i = 0; i < n; ++i) {
            ASSERT_NE(T().GetEquipo(static_cast<uint32_t>(3 * i + 1)), nullptr) << n << " " << i;
            EXPECT_EQ(T().GetEquipo(static_cast<uint32_t>(3 * i + 1))->m_nId, static_cast<uint32_t>(3 * i + 1));
            EXPECT_EQ(T().GetEquipo(static_cast<uint32_t>(3 * i + 2)), nullptr);
        }
        EXPECT_EQ(T().GetEquipo(0), nullptr);
    }
}

// A lookup takes the place where its id was last found only while that place still holds the id:
// after the table is shortened, lengthened and its ids rewritten in place, every id of a table of
// ids answers what a plain scan answers.
TEST_F(ListaEquipos, ElSitioVistoSoloSirveMientrasGuardaSuId)
{
    CLista<CEquipo>& a = T().m_aEquipos;
    auto escaneo = [&a](uint32_t id) -> CEquipo* {
        for (CEquipo& e : a)
            if (e.m_nId == id)
                return &e;
        return nullptr;
    };
    auto comprobar = [&](const char* paso) {
        for (int vuelta = 0; vuelta < 2; ++vuelta)
            for (uint32_t id = 0; id < 40; ++id) {
                EXPECT_EQ(T().GetEquipo(id), escaneo(id)) << paso << ", id " << id << ", pass " << vuelta;
                const CListaEquipos& c = T();
                EXPECT_EQ(c.GetEquipo(id), escaneo(id)) << paso << ", id " << id << ", pass " << vuelta;
            }
        EXPECT_EQ(T().GetEquipo(70000), nullptr) << paso;
    };
    auto llenar = [&a](int n, int paso, int desde) {
        a.RemoveAll();
        a.SetSize(n);
        for (int i = 0; i < n; ++i)
            a[i].Iniciar(static_cast<uint32_t>(desde + paso * i));
    };
    llenar(12, 3, 1);
    comprobar("filled");
    llenar(5, 3, 1);
    comprobar("shortened");
    llenar(12, 2, 0);
    comprobar("other ids");
    a[4].m_nId = 9;  // a remembered place (id 8's) rewritten in place, in order
    comprobar("rewritten");
    a.RemoveAll();
    comprobar("emptied");
}

TEST_F(ListaEquipos, FicherosDelEditor)
{
    ArchivoEquipos({{3, 0}, {5, 0}, {6, 0}, {9900, 0}});
    // Team 5's ground, so that the stadium name has a record to go into.
    CEstadio& s = *CContextoJuego::m_pListaEstadios->Add();
    s.m_nId = 5;
    std::strcpy(s.m_szNombre, "Viejo Campo");
    Cargar();
    CEquipo* e5 = T().GetEquipo(5);
    char ruta[64];
    EXPECT_STREQ(RutaEditorEquipo(ruta, sizeof(ruta), 5, false), "dbdat\\editor\\eq0005.dbc");
    EXPECT_STREQ(RutaEditorEquipo(ruta, sizeof(ruta), 5, true), "dbdat\\editor\\beq0005.dbc");
    EXPECT_STREQ(NombreEscudo(5, ruta, sizeof(ruta)), "eq980005");
    ASSERT_TRUE(e5->GrabarEditor(true));
    char* nuevo = new char[64];
    std::strcpy(nuevo, "Nuevo Nombre");
    e5->SetNombre(nuevo);  // points at a text: moved into the record below
    e5->MoverNombres(new char[e5->GetTamanoNombres()], "Campo Renovado");
    delete[] nuevo;
    EXPECT_STREQ(e5->GetNombre(), "Nuevo Nombre");
    EXPECT_TRUE(e5->GrabarEditor(true)) << "the backup is kept";
    ASSERT_TRUE(e5->GrabarEditor(false));
    // Files the load must pass over: empty, one byte, unknown team, a name
    // that does not fit, a short file, not an override name.
    auto override = [](uint16_t n, const char* a, const char* b, const char* c) {
        return bd::Bytes([&](CNXOutputStream& f) {
            f.Write(n);
            f.Encode(a);
            if (b)
                f.Encode(b);
            if (c)
                f.Encode(c);
        });
    };
    EscribirFichero("dbdat/editor/eq0003.dbc", {});
    EscribirFichero("dbdat/editor/eq0006.dbc", {1});
    EscribirFichero("dbdat/editor/eq9999.dbc", override(8, "Uno", "Dos", "Tres"));
    EscribirFichero("dbdat/editor/eq0004.dbc", override(8, "Uno", "Dos", "Tres"));
    EscribirFichero("dbdat/editor/eq0003x.dbc", override(8, "Uno", "Dos", "Tres"));
    Cargar();
    EXPECT_STREQ(T().GetEquipo(3)->GetNombre(), "Equipo E3");
    EXPECT_STREQ(T().GetEquipo(6)->GetNombre(), "Equipo E6");
    e5 = T().GetEquipo(5);
    EXPECT_STREQ(e5->GetNombre(), "Nuevo Nombre");
    EXPECT_STREQ(e5->GetNombreCorto(), "E5");
    EXPECT_STREQ(e5->m_szEnlace, "<E>Nuevo Nombre|5</>");
    EXPECT_STREQ(e5->GetNombreEstadio(), "Campo Renovado");
    // The backup brings back the names from before the first edit.
    ASSERT_TRUE(e5->LeerEditor(true));
    EXPECT_STREQ(e5->GetNombre(), "Equipo E5");
    EXPECT_STREQ(e5->GetNombreEstadio(), "Viejo Campo");
    // Names that do not fit, or a short file, leave the team as it was.
    EscribirFichero("dbdat/editor/eq0006.dbc", override(5, "Largo Nombre", "Dos", "Tres"));
    EXPECT_FALSE(T().GetEquipo(6)->LeerEditor(false));
    EscribirFichero("dbdat/editor/eq0006.dbc", override(20, "Uno", "Dos", nullptr));
    EXPECT_FALSE(T().GetEquipo(6)->LeerEditor(false));
    EXPECT_STREQ(T().GetEquipo(6)->GetNombre(), "Equipo E6");
    // A size larger than the names keeps the larger buffer.
    EscribirFichero("dbdat/editor/eq0006.dbc", override(40, "Uno", "Dos", "Tres"));
    ASSERT_TRUE(T().GetEquipo(6)->LeerEditor(false));
    EXPECT_STREQ(T().GetEquipo(6)->GetNombreCorto(), "Dos");
    EXPECT_EQ(T().GetEquipo(6)->GetTamanoNombres(), 8);
}

TEST_F(ListaEquipos, ManagersActivos)
{
    ArchivoEquipos({{3, 0}, {5, 0}, {9900, 0}});
    Cargar();
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    managers.SetSize(2);
    managers[0] = CManager();
    managers[1] = CManager();
    managers[0].m_nEquipo = 5;
    managers[1].m_nEquipo = CManager::kSinEquipo;
    T().GetEquipo(5)->AsignarManager(0);
    ASSERT_NE(T().GetEquipo(5)->m_pOficina, nullptr);
    EXPECT_EQ(T().GetEquipo(5)->GetIndiceManager(), 0u);
    EXPECT_EQ(T().GetEquipo(5)->m_aTacticas.GetNum(), 4);
    // Coach mode (option 24, on by default) counts every manager.
    EXPECT_EQ(T().GetNumManagersActivos(), 2);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    EXPECT_EQ(T().GetNumManagersActivos(), 1);
    EXPECT_EQ(T().GetIdEquipoManager(0), 5u);
    EXPECT_EQ(T().GetIdEquipoManager(1), 0u);

    // The daily training runs the plan of every managed club.
    struct CPlanContado : CEntrenamiento {
        int dias = 0;
        int ultimo = -1;
        void PasoDiario(int dia, CEquipo*) override
        {
            ++dias;
            ultimo = dia;
        }
    };
    auto* plan = new CPlanContado();
    T().GetEquipo(5)->m_pOficina->m_pEntrenamiento = plan;
    *CContextoJuego::m_pFechaActual = CNXDate(3, 1, 2000);  // a Monday
    T().ActualizarEntrenamientos();
    EXPECT_EQ(plan->dias, 1);
    EXPECT_EQ(plan->ultimo, 0);

    T().GetEquipo(5)->AsignarManager(CEquipo::kSinManager);
    EXPECT_EQ(T().GetEquipo(5)->m_pOficina, nullptr);
    EXPECT_EQ(T().GetEquipo(5)->m_aTacticas.GetNum(), 1);
}

TEST_F(ListaEquipos, PasoSemanalYTurnos)
{
    ArchivoEquipos({{3, 0}, {9900, 0}});
    Cargar();
    static int s_noticias = 0;
    static int s_estadisticas = 0;
    s_noticias = s_estadisticas = 0;  // again for a repeated run
    EnlaceClub().m_pNoticiasSemanal = [] { ++s_noticias; };
    EnlaceClub().m_pEstadisticasSemanal = [] { ++s_estadisticas; };
    CContextoJuego::m_nSemana = 50;
    EXPECT_EQ(T().PasoSemanal(), 0);
    EXPECT_EQ(CContextoJuego::m_nSemana, 51u);
    EXPECT_EQ(T().PasoSemanal(), 1);
    EXPECT_EQ(CContextoJuego::m_nSemana, 0u);
    EXPECT_EQ(s_noticias, 2);
    EXPECT_EQ(s_estadisticas, 0) << "the statistics file only with option 20";
    EnlaceClub().m_pNoticiasSemanal = nullptr;
    EnlaceClub().m_pEstadisticasSemanal = nullptr;

    // The out-of-season turns need option 14 and a year after 2000.
    static int s_vueltas = 0;
    s_vueltas = 0;
    EnlaceClub().m_pBucleNavegacion = [](CEquipo*, int pantalla) { s_vueltas += pantalla == 900 ? 1 : 100; };
    CListaManagers& managers = *CContextoJuego::m_pListaManagers;
    managers.SetSize(1);
    managers[0] = CManager();
    managers[0].m_nEquipo = 3;
    T().GetEquipo(3)->AsignarManager(0);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENTRE_TEMPORADAS, 1);
    *CContextoJuego::m_pFechaActual = CNXDate(2, 7, 2000);
    T().TurnoManagers();
    EXPECT_EQ(T().m_nTurnoManager, CListaEquipos::kSinTurno);
    EXPECT_EQ(s_vueltas, 0) << "nothing in the year 2000";
    EnlaceClub().m_pBucleNavegacion = nullptr;

    // The season change rebuilds the (empty) cache and resets the week.
    CContextoJuego::m_nSemana = 20;
    T().NuevaTemporada();
    EXPECT_EQ(CContextoJuego::m_nSemana, 0u);
    EXPECT_EQ(T().m_aCache.GetNum(), 0);
    EXPECT_EQ(T().JornadasCompeticion(1000), 0);
    EXPECT_EQ(T().PasoLunes(), 2);
}

}  // namespace

namespace {

// Badges load on first use, fall back to the picture of id 0 and are kept
// until released; mini photos exist only for ids below 65534 with a file.
class Escudos : public PruebaBD {};

TEST_F(Escudos, CargaCacheYRespaldo)
{
    std::filesystem::create_directories(Real("dbdat/miniesc"));
    std::filesystem::create_directories(Real("dbdat/minifoto"));
    // Two tiny pictures written as plain BMP files (the id-0 one 2 pixels wide).
    auto bmp = [](int ancho) {
        std::vector<uint8_t> b = {'B', 'M'};
        const int fila = (ancho * 3 + 3) / 4 * 4;
        const uint32_t tam = 54 + static_cast<uint32_t>(fila);
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        auto u16 = [&](uint16_t v) {
            b.push_back(static_cast<uint8_t>(v));
            b.push_back(static_cast<uint8_t>(v >> 8));
        };
        u32(tam);
        u32(0);
        u32(54);
        u32(40);
        u32(static_cast<uint32_t>(ancho));
        u32(1);
        u16(1);
        u16(24);
        u32(0);
        u32(static_cast<uint32_t>(fila));
        u32(2835);
        u32(2835);
        u32(0);
        u32(0);
        for (int i = 0; i < fila; ++i)
            b.push_back(0x80);
        return b;
    };
    EscribirFichero("dbdat/miniesc/eq980005.bmp", bmp(3));
    EscribirFichero("dbdat/miniesc/eq980000.bmp", bmp(2));
    EscribirFichero("dbdat/minifoto/j9800007.bmp", bmp(4));
    CEquipo cinco;
    cinco.Iniciar(5);
    CGFXSurface* mini = cinco.GetEscudoMini();
    ASSERT_NE(mini, nullptr);
    EXPECT_EQ(mini->Width(), 3);
    EXPECT_EQ(cinco.GetEscudoMini(), mini) << "kept after the first load";
    CEquipo seis;
    seis.Iniciar(6);
    EXPECT_EQ(seis.GetEscudoMini()->Width(), 2) << "the picture of id 0 stands in";
    EXPECT_TRUE(seis.GetEscudoNano()->IsEmpty()) << "nothing at all: an empty picture";
    seis.LiberarEscudos();
    EXPECT_EQ(seis.m_pEscudoMini, nullptr);
    CGFXSurface* foto = CargarMiniFoto(7);
    ASSERT_NE(foto, nullptr);
    EXPECT_EQ(foto->Width(), 4);
    delete foto;
    EXPECT_EQ(CargarMiniFoto(8), nullptr);
    EXPECT_EQ(CargarMiniFoto(65534), nullptr);
}

}  // namespace
