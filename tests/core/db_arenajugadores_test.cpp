// The block of a database load's players: room handed out once per object, aligned and apart;
// players made in it, on the heap or from a full block are deleted one by one in any order,
// before or after the arena object goes (the sanitizers catch a block freed too early or never);
// and the player table's load makes its players in one block and frees them on the next load
// with the ones made, inserted and removed one by one in between.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/arenajugadores.h"
#include "core/lectorregistro.h"
#include "core/listajugadores.h"
#include "db_comun.h"

namespace {

TEST(ArenaJugadores, RoomForEachObjectOnceAlignedAndApart)
{
    struct CCaso {
        int capacidad;
        std::size_t tam;
        int tomar = -1;  // rooms taken: all of them when -1
    };
    // A block left partly or wholly unused goes with its last object or with the arena object
    // (the sanitizers catch one freed too early or never).
    const CCaso casos[] = {{0, 64},  {1, 64}, {5, 24}, {3, 17},   {4, sizeof(CJugador)},
                           {2, 0},   {-3, 8}, {5, 24, 2}, {6, 40, 1}, {4, sizeof(CJugador), 0}};
    for (const CCaso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.capacidad) + " of " + std::to_string(caso.tam) + ", " +
                     std::to_string(caso.tomar) + " taken");
        std::vector<char*> tomados;
        {
            CArenaJugadores arena(caso.capacidad, caso.tam);
            const int capacidad = caso.capacidad > 0 && caso.tam > 0 ? caso.capacidad : 0;
            const int esperados = caso.tomar < 0 ? capacidad : std::min(caso.tomar, capacidad);
            EXPECT_EQ(arena.Capacidad(), capacidad);
            EXPECT_EQ(arena.Tomar(caso.tam + 1), nullptr);  // not the block's size
            for (int i = 0; i < esperados; ++i) {
                char* p = static_cast<char*>(arena.Tomar(caso.tam));
                ASSERT_NE(p, nullptr) << i;
                EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(CArenaJugadores::CCabecera), 0u);
                std::memset(p, 0x5A, caso.tam);
                tomados.push_back(p);
            }
            EXPECT_EQ(arena.Tomados(), esperados);
            if (esperados == capacidad) {
                EXPECT_EQ(arena.Tomar(caso.tam), nullptr);  // full
            }
            std::vector<char*> orden = tomados;
            std::sort(orden.begin(), orden.end());
            for (size_t i = 1; i < orden.size(); ++i)
                EXPECT_GE(static_cast<size_t>(orden[i] - orden[i - 1]), caso.tam + CArenaJugadores::kCabecera);
            // Half handed back while the arena object lives.
            for (size_t i = 0; i < tomados.size(); i += 2)
                CArenaJugadores::Devolver(tomados[i]);
        }
        // The rest after it has gone: the block is still there until the last one.
        for (size_t i = 1; i < tomados.size(); i += 2) {
            EXPECT_EQ(static_cast<unsigned char>(tomados[i][0]), 0x5Au);
            CArenaJugadores::Devolver(tomados[i]);
        }
    }
    // A heap object behind its header, and null.
    void* solo = CArenaJugadores::TomarDelMonton(40);
    ASSERT_NE(solo, nullptr);
    std::memset(solo, 1, 40);
    CArenaJugadores::Devolver(solo);
    CArenaJugadores::Devolver(nullptr);
}

TEST(ArenaJugadores, TextRoomUntilTheBlockIsFull)
{
    // Texts of 1, 16, 17 and 0 bytes in a block of exactly their steps, then nothing more.
    const std::size_t largos[] = {1, 16, 17, 0};
    std::size_t total = 0;
    for (std::size_t n : largos)
        total += CArenaJugadores::Paso(n);
    EXPECT_EQ(CArenaJugadores::Paso(1), CArenaJugadores::kCabecera + 16);
    EXPECT_EQ(CArenaJugadores::Paso(17), CArenaJugadores::kCabecera + 32);
    std::vector<char*> textos;
    {
        CArenaJugadores arena(total);
        EXPECT_EQ(arena.Tomar(8), nullptr);  // a text block holds no fixed-size objects
        for (std::size_t n : largos) {
            char* t = arena.TomarTexto(n);
            ASSERT_NE(t, nullptr) << n;
            EXPECT_EQ(reinterpret_cast<uintptr_t>(t) % alignof(CArenaJugadores::CCabecera), 0u);
            std::memset(t, 'x', n);
            textos.push_back(t);
        }
        EXPECT_EQ(arena.TomarTexto(0), nullptr);
        EXPECT_EQ(arena.Tomados(), 4);
        CArenaJugadores objetos(2, 16);
        EXPECT_EQ(objetos.TomarTexto(1), nullptr);  // an object block holds no texts
        CArenaJugadores vacio(std::size_t{0});
        EXPECT_EQ(vacio.TomarTexto(1), nullptr);
        // Blocks used in part, and not at all: each goes with its last text or with the arena.
        CArenaJugadores parcial(total);
        char* t = parcial.TomarTexto(3);
        ASSERT_NE(t, nullptr);
        textos.push_back(t);
        CArenaJugadores sinUso(total);
        CArenaJugadores pequeno(CArenaJugadores::kCabecera - 1);
        EXPECT_EQ(pequeno.TomarTexto(0), nullptr);
    }
    for (char* t : textos)
        CArenaJugadores::Devolver(t);
}

TEST(ArenaJugadores, ABatchHandsBackToEachBlockWhenItGoes)
{
    // Rooms of three blocks and of the heap handed back in turn inside a batch (a third block makes
    // the one counted second go back), some of them inside a batch nested in it. A block whose
    // last room went back inside the batch still holds its rooms until the batch goes (the
    // sanitizers catch one freed early or never).
    struct CCaso {
        const char* nombre;
        int orden[3];  // which block each hand-back of a turn goes to
        bool anidado;
    };
    const CCaso casos[] = {
        {"two blocks in turn", {0, 1, 0}, false},
        {"three blocks in turn", {0, 1, 2}, false},
        {"one block, then two", {2, 2, 1}, false},
        {"a nested batch", {0, 2, 1}, true},
    };
    constexpr int kPorBloque = 6;
    for (const CCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        std::vector<char*> rooms[3];
        for (int b = 0; b < 3; ++b) {
            CArenaJugadores arena(kPorBloque, 32);
            for (int i = 0; i < kPorBloque; ++i) {
                char* p = static_cast<char*>(arena.Tomar(32));
                ASSERT_NE(p, nullptr);
                std::memset(p, 'a' + b, 32);
                rooms[b].push_back(p);
            }
        }
        void* delMonton = CArenaJugadores::TomarDelMonton(24);
        ASSERT_NE(delMonton, nullptr);
        {
            CArenaJugadores::CDevolucionEnLote lote;
            CArenaJugadores::Devolver(delMonton);  // the heap's goes at once
            int siguiente[3] = {};
            for (int vuelta = 0; vuelta < kPorBloque; ++vuelta) {
                std::unique_ptr<CArenaJugadores::CDevolucionEnLote> interior;
                if (caso.anidado && vuelta % 2 == 1)
                    interior = std::make_unique<CArenaJugadores::CDevolucionEnLote>();
                for (int b : caso.orden)
                    if (siguiente[b] < kPorBloque)
                        CArenaJugadores::Devolver(rooms[b][static_cast<size_t>(siguiente[b]++)]);
            }
            // Every room still there: the blocks that lost all of theirs wait for the batch.
            for (int b = 0; b < 3; ++b)
                for (int i = 0; i < siguiente[b]; ++i)
                    EXPECT_EQ(rooms[b][static_cast<size_t>(i)][31], 'a' + b) << b << " " << i;
            // What the batch left is handed back one by one after it.
            for (int b = 0; b < 3; ++b)
                rooms[b].erase(rooms[b].begin(), rooms[b].begin() + siguiente[b]);
        }
        for (std::vector<char*>& resto : rooms)
            for (char* p : resto)
                CArenaJugadores::Devolver(p);
    }
}

TEST(ArenaJugadores, PlayersOfTheBlockAndOfTheHeapDieOneByOneInAnyOrder)
{
    std::vector<CJugador*> jugadores;
    {
        CArenaJugadores arena(3, sizeof(CJugador));
        for (int i = 0; i < 5; ++i)  // the last two find the block full and come from the heap
            jugadores.push_back(new (arena) CJugador());
        EXPECT_EQ(arena.Tomados(), 3);
        jugadores.push_back(new CJugador());
        jugadores.push_back(new (std::nothrow) CJugador());
        // The first one goes while the arena object lives.
        delete jugadores[0];
        jugadores[0] = nullptr;
    }
    for (size_t i = 1; i < jugadores.size(); ++i) {
        ASSERT_NE(jugadores[i], nullptr);
        jugadores[i]->m_nId = static_cast<uint32_t>(i);
        jugadores[i]->AsignarNombres("NOMBRE", "NOMBRE COMPLETO");
    }
    // Ownership moves as it does in the game: a player filed in the table, taken out again,
    // deleted by whoever holds him.
    CrearContextoJuego();
    CListaJugadores& tabla = *CContextoJuego::m_pListaJugadores;
    ASSERT_NE(tabla.Insertar(jugadores[2]), nullptr);
    ASSERT_NE(tabla.Insertar(jugadores[5]), nullptr);
    tabla.Eliminar(jugadores[2]->m_nId);
    for (size_t i : {size_t{6}, size_t{2}, size_t{3}, size_t{1}, size_t{4}})
        delete jugadores[i];
    // The table deletes the last one it holds.
    DestruirContextoJuego();
}

TEST(ArenaJugadores, ARecordsNamesGoToTheTextBlockWhileItHasRoom)
{
    CJugador original;
    original.m_nId = 12;
    original.AsignarNombres("CORTO", "NOMBRE COMPLETO LARGO");
    const std::vector<uint8_t> bytes = bd::Bytes([&](CNXOutputStream& f) { original.Escribir(f); });
    CArenaJugadores conSitio(std::size_t{4096});
    CArenaJugadores sinBloque(std::size_t{0});
    CArenaJugadores lleno(CArenaJugadores::Paso(3));  // room for a shorter text only
    struct CCaso {
        const char* nombre;
        CArenaJugadores* arena;
        bool enBloque;
    };
    const CCaso casos[] = {
        {"no block", nullptr, false}, {"a block with room", &conSitio, true},
        {"no block to be had", &sinBloque, false}, {"a block too small", &lleno, false},
    };
    for (const CCaso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        CJugador j;
        j.AsignarNombres("ANTES", "ANTES");
        CLectorRegistro lector(bytes.data(), static_cast<uint32_t>(bytes.size()));
        ASSERT_TRUE(j.Leer(lector, caso.arena));
        EXPECT_STREQ(j.GetNombre(), "CORTO");
        EXPECT_STREQ(j.GetNombreCompleto(), "NOMBRE COMPLETO LARGO");
        EXPECT_EQ(j.m_bNombresEnBloque != 0, caso.enBloque);
        // Read again over names of the block: those go back to it.
        CLectorRegistro otra(bytes.data(), static_cast<uint32_t>(bytes.size()));
        ASSERT_TRUE(j.Leer(otra, caso.arena));
        EXPECT_STREQ(j.GetNombreCompleto(), "NOMBRE COMPLETO LARGO");
    }
    // A record cut inside the names is refused, the names kept.
    CJugador j;
    j.AsignarNombres("ANTES", "ANTES");
    CLectorRegistro cortado(bytes.data(), 12);
    EXPECT_FALSE(j.Leer(cortado, &conSitio));
    EXPECT_STREQ(j.GetNombre(), "ANTES");
}

// Names of every length about the copies' steps (7 to 9, 15 to 17, 31 to 33 bytes with the end)
// come out whole from a record, into the text block and outside it, each pair side by side.
TEST(ArenaJugadores, NamesOfAnyLengthComeOutWholeFromARecord)
{
    const int largos[] = {1, 6, 7, 8, 9, 14, 15, 16, 17, 23, 30, 31, 32, 33, 40};
    auto texto = [](int largo, char base) {
        std::string t;
        for (int i = 0; i < largo; ++i)
            t += static_cast<char>(base + i % 26);
        return t;
    };
    CArenaJugadores arena(std::size_t{1} << 16);
    for (const int corto : largos)
        for (const int completo : largos)
            for (CArenaJugadores* bloque : {&arena, static_cast<CArenaJugadores*>(nullptr)}) {
                SCOPED_TRACE(std::to_string(corto) + " and " + std::to_string(completo) +
                             (bloque ? " bytes, in the block" : " bytes, on the heap"));
                const std::string nombre = texto(corto, 'A');
                const std::string nombreCompleto = texto(completo, 'a');
                CJugador original;
                original.m_nId = 12;
                original.AsignarNombres(nombre.c_str(), nombreCompleto.c_str());
                const std::vector<uint8_t> bytes = bd::Bytes([&](CNXOutputStream& f) { original.Escribir(f); });
                CJugador j;
                CLectorRegistro lector(bytes.data(), static_cast<uint32_t>(bytes.size()));
                ASSERT_TRUE(j.Leer(lector, bloque));
                EXPECT_EQ(std::string(j.GetNombre()), nombre);
                EXPECT_EQ(std::string(j.GetNombreCompleto()), nombreCompleto);
                EXPECT_EQ(j.GetNombreCompleto(), j.GetNombre() + corto + 1);
            }
}

class ArenaJugadoresCarga : public PruebaBD {
protected:
    static void Archivo(int num, const char* ruta)
    {
        CEscritorFDI archivo;
        for (int i = 1; i <= num; ++i) {
            CJugador j;
            j.m_nId = static_cast<uint32_t>(i);
            const std::string nombre = "J" + std::to_string(i);
            j.AsignarNombres(nombre.c_str(), (nombre + " COMPLETO").c_str());
            archivo.Anadir(static_cast<uint32_t>(i), nombre, bd::Bytes([&](CNXOutputStream& f) { j.Escribir(f); }));
        }
        archivo.Anadir(static_cast<uint32_t>(num + 1), "roto", {1, 2, 3});  // read, refused, its room used by the next
        ASSERT_TRUE(archivo.Grabar(ruta));
    }
};

TEST_F(ArenaJugadoresCarga, TheLoadMakesItsPlayersInOneBlockAndTheGameDeletesThemOneByOne)
{
    constexpr int kNum = 300;
    Archivo(kNum, "dbdat\\jug00022.fdi");
    CrearCacheArchivos();
    CListaJugadores& t = *CContextoJuego::m_pListaJugadores;
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        t.Cargar();  // the second load deletes the first one's players
        ASSERT_EQ(t.GetNumJugadores(), kNum);
        CLista<CJugador*> todos;
        t.GetTodos(todos);
        const auto [menor, mayor] = std::minmax_element(todos.begin(), todos.end());
        // All of them in one block (a player apiece from the heap would lie anywhere).
        EXPECT_LT(reinterpret_cast<uintptr_t>(*mayor) - reinterpret_cast<uintptr_t>(*menor),
                  static_cast<uintptr_t>(kNum + 1) * (sizeof(CJugador) + 2 * CArenaJugadores::kCabecera));
        EXPECT_STREQ(t.GetJugador(17)->GetNombre(), "J17");
        EXPECT_STREQ(t.GetJugador(17)->GetNombreCompleto(), "J17 COMPLETO");
        // The names too lie in one block of the load.
        std::vector<const char*> nombres;
        for (const CJugador* j : todos) {
            EXPECT_TRUE(j->m_bNombresEnBloque) << j->m_nId;
            nombres.push_back(j->m_pNombres);
        }
        const auto [primero, ultimo] = std::minmax_element(nombres.begin(), nombres.end());
        EXPECT_LT(static_cast<size_t>(*ultimo - *primero), static_cast<size_t>(kNum + 1) * 64);
        // One removed and deleted by hand, the ones without a team deleted by the table, a new one
        // inserted, one renamed.
        CJugador* quitado = t.GetJugador(5);
        t.Eliminar(5);
        delete quitado;
        for (CJugador* j : todos)
            if (j != quitado)
                j->m_nEquipo = j->m_nId % 2;  // the even ones without a team
        t.EliminarSinEquipo();
        EXPECT_EQ(t.GetNumJugadores(), kNum / 2 - 1);
        CJugador* nuevo = new CJugador();
        nuevo->AsignarNombres("NUEVO", "NUEVO");
        ASSERT_NE(t.Insertar(nuevo), nullptr);
        t.GetJugador(3)->AsignarNombres("OTRO", "OTRO NOMBRE");
        EXPECT_STREQ(t.GetJugador(3)->GetNombre(), "OTRO");
        EXPECT_FALSE(t.GetJugador(3)->m_bNombresEnBloque);
    }
    t.Liberar();
    EXPECT_EQ(t.GetNumJugadores(), 0);
}

}  // namespace
