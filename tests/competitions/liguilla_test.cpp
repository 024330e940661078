// Group stages: the redistribution into groups, its refusals and the saved records.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "competitions/liguilla.h"
#include "flujos_prueba.h"
#include "prueba_comun.h"

namespace {

// A group stage of g groups of s entries: team 1.., countries and keys from the tables.
void Llenar(CLiguilla& l, int g, int s, const std::vector<uint16_t>& paises, const std::vector<uint32_t>& claves = {})
{
    l.SetNumGrupos(g);
    for (int i = 0; i < g * s; ++i) {
        CEntradaLiguilla* e = l.GetGrupo(i / s)->Anadir();
        const uint32_t clave = claves.empty() ? CEntradaLiguilla::kSinClave : claves[static_cast<size_t>(i)];
        e->Poner(static_cast<uint16_t>(i + 1), paises[static_cast<size_t>(i)], clave, 1000u + static_cast<uint32_t>(i));
    }
}

std::vector<uint16_t> Equipos(const CListaEntradas& g)
{
    std::vector<uint16_t> v;
    for (const CEntradaLiguilla& e : g)
        v.push_back(e.m_nEquipo);
    return v;
}

TEST(Liguilla, RepartoSinCompatriotasEnUnGrupo)
{
    CLiguilla l;
    const std::vector<uint16_t> paises = {22, 22, 30, 30, 36, 36, 24, 24, 2, 2, 47, 47, 3, 3, 27, 27};
    Llenar(l, 4, 4, paises);
    EXPECT_EQ(l.GetMatriz(), nullptr);
    ASSERT_TRUE(l.Ordenar());
    std::multiset<uint16_t> todos;
    for (int g = 0; g < 4; ++g) {
        const CListaEntradas& grupo = *l.GetGrupo(g);
        ASSERT_EQ(grupo.GetNum(), 4);
        std::set<uint16_t> paisesGrupo;
        for (int m = 0; m < 4; ++m) {
            const CEntradaLiguilla& e = grupo[m];
            EXPECT_TRUE(paisesGrupo.insert(e.m_nPais).second) << "country " << e.m_nPais << " twice in group " << g;
            EXPECT_EQ(e.m_nValor, 999u + e.m_nEquipo) << "the owner's value travels with its entry";
            EXPECT_EQ(l.GetMatriz()[g * 4 + m], e.m_nEquipo);
            EXPECT_EQ(l.GrupoDeEquipo(e.m_nEquipo), g);
            todos.insert(e.m_nEquipo);
        }
    }
    EXPECT_EQ(todos.size(), 16u);
    EXPECT_EQ(std::set<uint16_t>(todos.begin(), todos.end()).size(), 16u);
    EXPECT_EQ(l.GrupoDeEquipo(99), -1);
    // Sorted by country, dealt pot by pot: the two lowest countries (2 and 3) make the first pot.
    EXPECT_EQ((*l.GetGrupo(0))[0].m_nPais, 2);
    EXPECT_EQ((*l.GetGrupo(2))[0].m_nPais, 3);
}

TEST(Liguilla, ClavesYBomboDeOtroGrupo)
{
    // Keyed entries end sorted by key, whatever their (different) countries.
    CLiguilla l;
    Llenar(l, 2, 4, {9, 8, 7, 6, 5, 4, 3, 1}, {5, 2, 7, 0, 6, 1, 4, 3});
    ASSERT_TRUE(l.Ordenar());
    std::vector<uint32_t> claves;
    for (int b = 0; b < 4; ++b)
        for (int g = 0; g < 2; ++g)
            claves.push_back((*l.GetGrupo(g))[b].m_nClave);
    EXPECT_EQ(claves, (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7}));

    // Keys as pots: a club of the same country from the other pot is pulled right behind its
    // compatriot, so the deal sends them to different groups.
    CLiguilla p;
    Llenar(p, 2, 2, {22, 30, 22, 36}, {0, 0, 1, 1});
    ASSERT_TRUE(p.Ordenar());
    EXPECT_EQ(Equipos(*p.GetGrupo(0)), (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(Equipos(*p.GetGrupo(1)), (std::vector<uint16_t>{3, 4}));

    // Entry order: a keyed entry comes before every keyless one; a keyless one orders by country.
    CEntradaLiguilla conClave, sinClave;
    conClave.Poner(1, 50, 7, 0);
    sinClave.Poner(2, 1, CEntradaLiguilla::kSinClave, 0);
    EXPECT_TRUE(conClave < sinClave);
    EXPECT_TRUE(sinClave < conClave) << "only the first entry's key chooses the rule: countries 1 and 50";
    EXPECT_TRUE(sinClave.Distinta(conClave));
    conClave.m_nPais = 1;
    EXPECT_FALSE(sinClave.Distinta(conClave));
    EXPECT_TRUE(conClave.Distinta(sinClave)) << "keys 7 and none";
}

TEST(Liguilla, OrdenarRechazaGruposDesiguales)
{
    CLiguilla l;
    EXPECT_FALSE(l.Ordenar()) << "no group at all";
    Llenar(l, 3, 4, std::vector<uint16_t>(12, 22));
    l.GetGrupo(2)->SetSize(3);
    EXPECT_FALSE(l.Ordenar());
    EXPECT_EQ(Equipos(*l.GetGrupo(0)), (std::vector<uint16_t>{1, 2, 3, 4}));
    EXPECT_EQ(l.GetMatriz(), nullptr);
    // One group is redistributed whatever its size; then a larger stage gets a matrix of its own.
    CLiguilla una;
    Llenar(una, 1, 3, {30, 22, 24});
    ASSERT_TRUE(una.Ordenar());
    EXPECT_EQ(Equipos(*una.GetGrupo(0)), (std::vector<uint16_t>{2, 3, 1}));
    una.SetNumGrupos(2);
    una.GetGrupo(1)->Anadir()->Poner(7, 3, CEntradaLiguilla::kSinClave, 0);
    una.GetGrupo(1)->Anadir()->Poner(8, 4, CEntradaLiguilla::kSinClave, 0);
    una.GetGrupo(1)->Anadir()->Poner(9, 5, CEntradaLiguilla::kSinClave, 0);
    ASSERT_TRUE(una.Ordenar());
    EXPECT_EQ(una.GetTamMatriz(), 6);
    EXPECT_EQ(una.GetMatriz()[5], Equipos(*una.GetGrupo(1))[2]);
    una.Vaciar();
    EXPECT_EQ(una.GetNumGrupos(), 0);
    EXPECT_EQ(una.GetMatriz(), nullptr);
}

class LiguillaRegistro : public PruebaConContexto {};

TEST_F(LiguillaRegistro, BytesIdaYVuelta)
{
    CLiguilla l;
    Llenar(l, 2, 4, {22, 30, 36, 24, 2, 47, 3, 27}, {0xFFFFFFFF, 1, 2, 3, 4, 5, 6, 7});
    CFlujoMemoria f;
    ASSERT_TRUE(l.Guardar(f));
    const std::vector<uint8_t>& b = f.Bytes();
    ASSERT_EQ(b.size(), 102u);
    EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.begin() + 16),
              (std::vector<uint8_t>{2, 0, 4, 0, 1, 0, 22, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xE8, 0x03, 0, 0}));
    CLiguilla leida;
    CLectorBytes lector(b);
    ASSERT_TRUE(leida.Cargar(lector));
    ASSERT_EQ(leida.GetNumGrupos(), 2);
    EXPECT_EQ((*leida.GetGrupo(1))[3].m_nPais, 27);
    EXPECT_EQ((*leida.GetGrupo(1))[3].m_nClave, 7u);
    EXPECT_EQ((*leida.GetGrupo(1))[3].m_nValor, 1007u);

    // A group record that says 3 entries but ends after two: false, the stream at its start.
    CFlujoMemoria g;
    g.Write(static_cast<uint16_t>(0xBEEF));  // some record before it
    const int32_t inicioGrupo = g.GetPosition();
    g.Write(static_cast<uint16_t>(3));
    for (int i = 0; i < 2; ++i) {
        g.Write(static_cast<uint16_t>(40 + i));
        g.Write(static_cast<uint16_t>(22));
        g.Write(static_cast<uint32_t>(i));
        g.Write(static_cast<uint32_t>(0));
    }
    CLectorBytes corto(g.Bytes());
    corto.Skip(inicioGrupo);
    CListaEntradas grupo;
    EXPECT_FALSE(grupo.Cargar(corto));
    EXPECT_EQ(corto.GetPosition(), inicioGrupo);

    // A stage cut in its second group keeps the first group and restores the stream.
    CLectorBytes cortado(b, 60);
    CLiguilla parcial;
    EXPECT_FALSE(parcial.Cargar(cortado));
    EXPECT_EQ(cortado.GetPosition(), 0);
    EXPECT_EQ(parcial.GetNumGrupos(), 1);
    // Writes that come up short anywhere: false, stream back.
    for (int32_t cabe : {0, 1, 2, 30, 51, 101}) {
        CFlujoLimitado limitado(cabe);
        EXPECT_FALSE(l.Guardar(limitado)) << cabe;
        EXPECT_EQ(limitado.GetPosition(), 0) << cabe;
    }

    // An entry made from a team takes its country from the table of teams.
    CFuenteEquiposPrueba equipos;
    equipos.Anadir(77).pais = 36;
    const CEntradaLiguilla e(77);
    EXPECT_EQ(e.m_nPais, 36);
    EXPECT_EQ(e.m_nClave, CEntradaLiguilla::kSinClave);
}

}  // namespace
