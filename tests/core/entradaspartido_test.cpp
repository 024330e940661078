// Each squad player's entry in a match's player statistics, found through the table of ids: the
// first entry that names him in the home list, then the away list, as a plain search finds it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/entradaspartido.h"
#include "core/jugador.h"
#include "core/partido.h"

namespace {

// The first entry naming the player, home list first; null when none does.
const CEstadisticasPartidoJugador* PrimeraEntrada(const CPartido& p, uint16_t id)
{
    for (const CListaEstadisticasJugador* lista : {&p.m_aEstadisticasLocal, &p.m_aEstadisticasVisitante})
        for (const CEstadisticasPartidoJugador& e : *lista)
            if (e.m_nIdJugador == id)
                return &e;
    return nullptr;
}

void Llenar(CListaEstadisticasJugador& lista, const std::vector<uint16_t>& ids)
{
    lista.SetSize(static_cast<int>(ids.size()));
    for (int k = 0; k < lista.GetNum(); ++k) {
        lista[k].m_nIdJugador = ids[static_cast<size_t>(k)];
        lista[k].m_Estadisticas.m_anContador[0] = static_cast<uint32_t>(k + 1);  // tells the entries apart
    }
}

std::vector<uint16_t> Seguidos(uint16_t desde, int n, uint16_t paso = 1)
{
    std::vector<uint16_t> ids;
    for (int k = 0; k < n; ++k)
        ids.push_back(static_cast<uint16_t>(desde + k * paso));
    return ids;
}

// Players of the given ids, and a squad list of them in that order.
struct CPlantillaPrueba {
    explicit CPlantillaPrueba(const std::vector<uint16_t>& ids)
    {
        for (uint16_t id : ids) {
            jugadores.push_back(std::make_unique<CJugador>());
            jugadores.back()->m_nId = id;
            plantilla.Anadir(jugadores.back().get());
        }
    }
    // Each squad player's entry for the match is the first one naming him; answers how many have one.
    int Comprobar(const CPartido& partido, const char* caso) const
    {
        SCOPED_TRACE(caso);
        CEntradasPartido entradas(partido, plantilla);
        int encontrados = 0;
        for (int i = 0; i < plantilla.GetNum(); ++i) {
            const CEstadisticasPartidoJugador* esperada = PrimeraEntrada(partido, static_cast<uint16_t>(plantilla[i]->m_nId));
            EXPECT_EQ(entradas[i], esperada) << "player " << plantilla[i]->m_nId;
            encontrados += esperada ? 1 : 0;
        }
        return encontrados;
    }

    std::vector<std::unique_ptr<CJugador>> jugadores;
    CLista<CJugador*> plantilla;
};

}  // namespace

TEST(EntradasPartido, CadaJugadorSuPrimeraEntrada)
{
    struct Caso {
        const char* nombre;
        std::vector<uint16_t> local, visitante, plantilla;
    };
    const Caso casos[] = {
        {"no entries", {}, {}, {5, 6, 7}},
        {"no squad", {5, 6}, {7}, {}},
        {"home and away", {1, 2, 3}, {4, 5, 6}, {6, 1, 9, 3}},
        {"twice in one list", {8, 8, 9}, {}, {8, 9}},
        {"in both lists", {4, 12}, {12, 4}, {12, 4}},
        {"id 0 and the highest id", {0, 65535}, {65535, 0}, {0, 65535, 1}},
        {"a squad of forty against a match of thirty", Seguidos(100, 15), Seguidos(300, 15), Seguidos(90, 40)},
        {"ids 64 and 256 apart", Seguidos(3, 20, 64), Seguidos(7, 20, 256), Seguidos(3, 30, 64)},
        {"a match of 200 entries", Seguidos(1, 100, 3), Seguidos(2, 100, 3), Seguidos(1, 60, 5)},
        {"every entry the same player", std::vector<uint16_t>(40, 77), std::vector<uint16_t>(40, 77), {77, 78}},
        // The most entries the index numbers, one more (the table's own cells), and a match far
        // beyond it with its ids repeated.
        {"255 entries", Seguidos(1, 200), Seguidos(150, 55), Seguidos(140, 70)},
        {"256 entries", Seguidos(1, 200), Seguidos(150, 56), Seguidos(140, 70)},
        {"600 entries, each id twice", Seguidos(1000, 300, 2), Seguidos(1000, 300, 2), Seguidos(990, 80, 3)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CPartido p;
        Llenar(p.m_aEstadisticasLocal, c.local);
        Llenar(p.m_aEstadisticasVisitante, c.visitante);
        const int encontrados = CPlantillaPrueba(c.plantilla).Comprobar(p, "the squad");
        if (!c.local.empty() && !c.plantilla.empty()) {
            EXPECT_GT(encontrados, 0) << "the case names some squad player";
        }
    }
}

// While a shared table is open, each squad's entries come from it for its own match as the lists
// stand, and from a table of their own for another match or for lists changed since.
TEST(EntradasPartido, LaTablaAbiertaSirveASuPartidoTalComoEsta)
{
    CPartido p, otro;
    Llenar(p.m_aEstadisticasLocal, {1, 2, 3, 2});
    Llenar(p.m_aEstadisticasVisitante, {4, 5, 1});
    Llenar(otro.m_aEstadisticasLocal, {5, 9});
    Llenar(otro.m_aEstadisticasVisitante, {2, 7});
    const CPlantillaPrueba plantilla({2, 9, 5, 1, 8, 4, 7});
    auto comprobar = [&plantilla](const CPartido& partido, const char* caso) { plantilla.Comprobar(partido, caso); };
    EXPECT_EQ(CEntradasCompartidas::Para(p), nullptr);
    {
        CEntradasCompartidas abiertas(p);
        EXPECT_NE(CEntradasCompartidas::Para(p), nullptr);
        EXPECT_EQ(CEntradasCompartidas::Para(otro), nullptr);
        comprobar(p, "its own match, twice");
        comprobar(p, "its own match, twice");
        comprobar(otro, "another match");
        // The away list grows (another size, and its entries elsewhere).
        Llenar(p.m_aEstadisticasVisitante, {4, 5, 1, 9, 8, 7, 6, 3, 2, 11, 12, 13, 14, 15, 16, 17, 18});
        EXPECT_EQ(CEntradasCompartidas::Para(p), nullptr);
        comprobar(p, "its lists changed since it was made");
    }
    EXPECT_EQ(CEntradasCompartidas::Para(p), nullptr);
    comprobar(p, "none open");
}

// A table leaves nothing of its match behind for the next one: neither after its lists changed
// while it was open, nor when a table of another match was made and gone meanwhile.
TEST(EntradasPartido, NingunaTablaDejaRastroEnLaSiguiente)
{
    const CPlantillaPrueba plantilla(Seguidos(1, 80));
    auto comprobar = [&plantilla](const CPartido& partido, const char* caso) { plantilla.Comprobar(partido, caso); };
    CPartido primero, segundo, tercero;
    Llenar(primero.m_aEstadisticasLocal, Seguidos(1, 20));
    Llenar(primero.m_aEstadisticasVisitante, Seguidos(21, 20));
    Llenar(segundo.m_aEstadisticasLocal, Seguidos(41, 10));
    Llenar(tercero.m_aEstadisticasLocal, Seguidos(61, 5));
    {
        CEntradasCompartidas abiertas(primero);
        comprobar(primero, "the open table's own match");
        comprobar(segundo, "another match while it is open");
        // Its lists change under it: others ids, fewer of them.
        Llenar(primero.m_aEstadisticasLocal, Seguidos(51, 3));
        Llenar(primero.m_aEstadisticasVisitante, {});
    }
    comprobar(tercero, "after the open table went");
    comprobar(segundo, "the other match again");
    comprobar(primero, "the first match as its lists now stand");
}
