// The competition factory: every id, the country test, league stubs and absent cups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>

#include "comun/sin_creadores.h"
#include "competitions/competicionstub.h"
#include "competitions/fabrica.h"
#include "competitions/ligas.h"
#include "competitions/premios.h"
#include "prueba_comun.h"

namespace {

class Fabrica : public PruebaConContexto {
protected:
    std::unique_ptr<CCompeticion> Crear(int32_t id) { return std::unique_ptr<CCompeticion>(CrearCompeticion(&id)); }
};

// What the factory must give for an id: a stub, its own class, or nothing.
enum class Resultado { kStub, kClase, kNada };

Resultado Esperado(const FabricaCompeticiones::CEntrada& e, bool paisActivo)
{
    using FabricaCompeticiones::Tipo;
    if (paisActivo && e.m_pfnCrear)
        return Resultado::kClase;
    return e.m_tipo == Tipo::kLiga ? Resultado::kStub : Resultado::kNada;
}

void ComprobarTabla(CCompeticion* (*crear)(int32_t), bool (*activo)(int pais))
{
    int n = 0;
    const FabricaCompeticiones::CEntrada* tabla = FabricaCompeticiones::Tabla(n);
    ASSERT_EQ(n, 27 + 11 + 5 + 5 + 3 + 1 + 13);
    for (int i = 0; i < n; ++i) {
        const auto& e = tabla[i];
        const bool paisActivo = e.m_nPais == 0 || activo(e.m_nPais);
        std::unique_ptr<CCompeticion> p(crear(e.m_nId));
        switch (Esperado(e, paisActivo)) {
        case Resultado::kStub:
            ASSERT_NE(p, nullptr) << e.m_nId;
            EXPECT_NE(dynamic_cast<CCompeticionStub*>(p.get()), nullptr) << e.m_nId;
            EXPECT_EQ(p->GetId(), e.m_nId);
            // The stub shows the league's descriptor and names.
            EXPECT_EQ(p->GetDescriptor().m_nPais, e.m_nPais) << e.m_nId;
            EXPECT_EQ(p->GetDescriptor().m_bLiga, 1) << e.m_nId;
            EXPECT_NE(p->GetTextoNombre(), nullptr) << e.m_nId;
            break;
        case Resultado::kClase:
            ASSERT_NE(p, nullptr) << e.m_nId;
            EXPECT_EQ(dynamic_cast<CCompeticionStub*>(p.get()), nullptr) << e.m_nId;
            EXPECT_EQ(p->GetId(), e.m_nId);
            break;
        case Resultado::kNada:
            EXPECT_EQ(p, nullptr) << e.m_nId;
            break;
        }
    }
}

CCompeticion* CrearPorId(int32_t id)
{
    return CrearCompeticion(&id);
}

TEST_F(Fabrica, SoloEspanaActiva)
{
    ComprobarTabla(&CrearPorId, [](int pais) { return pais == 22; });
    // The cups of the other countries, 3006 among them although it sits among the league ids of a
    // new game, give nothing; the leagues of the other countries are stubs; the awards exist.
    for (int32_t id : {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010, 4001, 4002, 4003, 4004})
        EXPECT_EQ(Crear(id), nullptr) << id;
    for (int32_t id : {1003, 1014, 1025})
        EXPECT_NE(dynamic_cast<CCompeticionStub*>(Crear(id).get()), nullptr) << id;
    EXPECT_NE(dynamic_cast<CPremios*>(Crear(7000).get()), nullptr);
    for (int32_t id : {999, 2000, 0, -1, 1027, 8013})
        EXPECT_EQ(Crear(id), nullptr) << id;
    EXPECT_EQ(CrearCompeticion(nullptr), nullptr);
}

TEST_F(Fabrica, TodosLosPaisesActivos)
{
    SetOpcion(8, true);
    ComprobarTabla(&CrearPorId, [](int) { return true; });
}

// The main leagues are the English and Italian top divisions and the Spanish first and second:
// every other league, cup, tournament and award answers false, stubs included.
TEST_F(Fabrica, LigasPrincipales)
{
    const int32_t principales[] = {1000, 1001, 1003, 1007};
    for (bool todos : {true, false}) {
        SetOpcion(8, todos);
        int n = 0;
        const FabricaCompeticiones::CEntrada* tabla = FabricaCompeticiones::Tabla(n);
        for (int i = 0; i < n; ++i) {
            std::unique_ptr<CCompeticion> p(Crear(tabla[i].m_nId));
            if (!p)
                continue;
            const bool principal = std::find(std::begin(principales), std::end(principales), tabla[i].m_nId) !=
                                   std::end(principales);
            // With only Spain active the English and Italian leagues are stubs, which answer false.
            const bool activa = todos || tabla[i].m_nPais == 22;
            EXPECT_EQ(p->EsLigaPrincipal(), principal && activa) << tabla[i].m_nId << (todos ? " all" : " Spain");
        }
    }
}

// A class registered for an id is built only while its country is active.
CCompeticion* CrearPrueba3001()
{
    return new CCompeticionPrueba(3001);
}
CCompeticion* CrearPrueba1003()
{
    return new CCompeticionPrueba(1003);
}

TEST_F(Fabrica, ClaseDeUnPaisSegunSuActividad)
{
    const CConCreador copa(3001, &CrearPrueba3001);
    const CConCreador liga(1003, &CrearPrueba1003);
    EXPECT_EQ(Crear(3001), nullptr) << "England inactive: the cup does not exist";
    EXPECT_NE(dynamic_cast<CCompeticionStub*>(Crear(1003).get()), nullptr) << "England inactive: the league's stub";
    SetOpcion(8, true);
    EXPECT_NE(dynamic_cast<CCompeticionPrueba*>(Crear(3001).get()), nullptr);
    EXPECT_NE(dynamic_cast<CCompeticionPrueba*>(Crear(1003).get()), nullptr);
    // Once the players chose their countries, only those are active.
    CContextoJuego::m_pListaManagers->Add();
    CContextoJuego::m_pAjustesPaises->m_aAjustes[0] = 1;  // a selection was made
    CContextoJuego::m_pAjustesPaises->m_aAjustes[1] = 1;  // Spain only
    EXPECT_EQ(Crear(3001), nullptr);
    EXPECT_NE(dynamic_cast<CCompeticionStub*>(Crear(1003).get()), nullptr);
    CContextoJuego::m_pAjustesPaises->m_aAjustes[5] = 1;  // England
    EXPECT_NE(dynamic_cast<CCompeticionPrueba*>(Crear(3001).get()), nullptr);
}

TEST(Ligas, DescriptoresDeLasDivisiones)
{
    const struct {
        int32_t id;
        uint16_t area, region, pais;
        uint8_t nivel;
    } casos[] = {{1000, 8, 16, 22, 1}, {1002, 8, 16, 22, 3}, {1026, 8, 16, 22, 4}, {1006, 8, 16, 30, 4},
                 {1009, 8, 16, 36, 3}, {1011, 8, 16, 24, 2}, {1017, 8, 16, 2, 3},  {1014, 2, 4, 3, 1},
                 {1015, 2, 4, 3, 2},   {1020, 8, 16, 19, 1}, {1025, 8, 16, 12, 2}};
    for (const auto& c : casos) {
        const CInfoLiga* l = InfoLiga(c.id);
        ASSERT_NE(l, nullptr) << c.id;
        EXPECT_EQ(l->m_descriptor.m_nArea, c.area) << c.id;
        EXPECT_EQ(l->m_descriptor.m_nRegion, c.region) << c.id;
        EXPECT_EQ(l->m_descriptor.m_nPais, c.pais) << c.id;
        EXPECT_EQ(l->m_descriptor.m_nNivel, c.nivel) << c.id;
        EXPECT_EQ(l->m_descriptor.m_bLiga, 1);
        EXPECT_EQ(l->m_descriptor.m_bEliminatoria, 0);
    }
    int n = 0;
    const CInfoLiga* todas = Ligas(n);
    EXPECT_EQ(n, 27);
    // Every row by its own id; ids next to the table's and far from it find none.
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(InfoLiga(todas[i].m_nId), &todas[i]) << todas[i].m_nId;
    for (int32_t id : {3000, 999, 1027, 0, -1, -1000, INT32_MIN, INT32_MAX})
        EXPECT_EQ(InfoLiga(id), nullptr) << id;
}

}  // namespace
