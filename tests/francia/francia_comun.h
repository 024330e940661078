// Shared pieces of the French competition tests: a game with France played, the French clubs as
// hand-made teams, classes that open the leagues' protected state, results written into a league.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "../competitions/paises_prueba.h"
#include "../competitions/prueba_comun.h"
#include "competitions/fabrica.h"
#include "competitions/francia/copafrancia.h"
#include "competitions/francia/france1.h"
#include "competitions/francia/france2.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

// The first division with its protected state open to the tests.
class CFrance1Abierta : public CFrance1 {
public:
    using CFrance1::m_aAzar;
    using CFrance1::m_aOrden;
    using CFrance1::m_aPartidos;
    using CFrance1::m_nCampeon;
    using CFrance1::m_nSubcampeon;
};

class CFrance2Abierta : public CFrance2 {
public:
    using CFrance2::m_aAzar;
    using CFrance2::m_aOrden;
    using CFrance2::m_aPartidos;
};

// The other French clubs of the sample world, neither in the first nor the second division.
inline const std::vector<uint16_t>& OtrosFranceses()
{
    static const std::vector<uint16_t> otros = {524, 530, 532, 534, 537, 539, 542, 544, 545, 546, 556, 588};
    return otros;
}

class PruebaFrancia : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        SetOpcion(8, true);
        for (uint16_t t : CFrance1::kEquiposDefecto)
            Club(t);
        for (uint16_t t : CFrance2::kEquiposDefecto)
            Club(t);
        for (uint16_t t : OtrosFranceses())
            Club(t);
        m_paises.m_nNumPaises = 60;
    }
    // A French club with a name that sorts by id ("CLUB 501" ...).
    CFuenteEquiposPrueba::CDatos& Club(uint16_t id, int32_t aforo = 20000)
    {
        auto& d = m_paises.m_equipos.Anadir(id, aforo, "CLUB " + std::to_string(id));
        d.pais = 24;
        m_franceses.push_back(id);
        m_paises.m_clubes[24] = m_franceses;
        return d;
    }
    // Team records with board-objective levels, for the objective tests (ids ascending).
    void Registros(const std::vector<std::pair<uint16_t, int>>& niveles)
    {
        std::vector<std::pair<uint16_t, int>> v = niveles;
        std::sort(v.begin(), v.end());
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.m_aEquipos.SetSize(static_cast<int>(v.size()));
        for (size_t i = 0; i < v.size(); ++i) {
            equipos.m_aEquipos[static_cast<int>(i)].m_nId = v[i].first;
            equipos.m_aEquipos[static_cast<int>(i)].m_nNivel = static_cast<uint32_t>(v[i].second);
        }
    }
    // Prepares then plays a date on a competition; `antesDeJugar` runs between the passes.
    template <class Fn>
    bool Dia(CCompeticion& c, const CNXDate& fecha, Fn antesDeJugar)
    {
        *CContextoJuego::m_pFechaActual = fecha;
        const bool a = c.ProcesarFecha(fecha, true);
        antesDeJugar();
        const bool b = c.ProcesarFecha(fecha, false);
        return a || b;
    }
    bool Dia(CCompeticion& c, const CNXDate& fecha)
    {
        return Dia(c, fecha, [] {});
    }

    CPaisesPrueba m_paises;
    std::vector<uint16_t> m_franceses;
};


// Every match of the league played with the result `resultado`(home, away) -> {home goals, away goals}.
template <class Liga, class Fn>
void JugarLiga(Liga& liga, Fn resultado)
{
    for (CPartido& p : liga.m_aPartidos) {
        const auto g = resultado(p.m_nLocal, p.m_nVisitante);
        p.m_nGolesLocal = static_cast<uint8_t>(g.first);
        p.m_nGolesVisitante = static_cast<uint8_t>(g.second);
        p.m_bJugado = 1;
    }
}

inline std::vector<uint8_t> BytesDe(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void EscribirBytesEn(const std::filesystem::path& ruta, const std::vector<uint8_t>& bytes)
{
    std::ofstream f(ruta, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The record of a competition as bytes, through a file of the game folder.
inline std::vector<uint8_t> RegistroEnBytes(CCompeticion& c, const std::filesystem::path& carpeta, const char* nombre)
{
    CNXWriteBinaryFile f;
    EXPECT_TRUE(f.Open(nombre));
    EXPECT_TRUE(c.Guardar(f));
    EXPECT_TRUE(f.Close());
    return BytesDe(carpeta / nombre);
}
