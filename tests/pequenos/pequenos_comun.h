// Shared pieces of the Portuguese, Scottish, Dutch and Belgian competition tests: a game with the
// four countries played, their clubs as hand-made teams, the divisions with their protected state
// open, results written into a league.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../competitions/paises_prueba.h"
#include "../competitions/prueba_comun.h"
#include "competitions/fabrica.h"
#include "competitions/pequenos/copaspequenas.h"
#include "competitions/pequenos/divisionespequenas.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

// A division with its protected state open to the tests.
template <class T>
class Abierta : public T {
public:
    using T::m_aAzar;
    using T::m_aDescendidos;
    using T::m_aAscendidos;
    using T::m_aOrden;
    using T::m_aPartidos;
    using T::m_aPlazasCampeones;
    using T::m_aPlazasUEFA;
    using T::m_aPlazasIntertoto;
    using T::m_bTituloDecidido;
    using T::m_nCampeon;
    using T::m_nSubcampeon;
    using T::m_aEquipos;
};

// The clubs of a division's fixed list.
template <class T>
std::vector<uint16_t> EquiposFijos()
{
    return std::vector<uint16_t>(T::kDatos.m_pEquipos, T::kDatos.m_pEquipos + T::kDatos.m_nNumEquipos);
}

class PruebaPequenos : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        SetOpcion(8, true);
        Pais<CPortug1, CPortug2>(47, {638, 639, 640});
        Pais<CEscoci1, CEscoci2>(19, {1273, 1274});
        Pais<CHoland1, CHoland2>(27, {838, 839, 840});
        Pais<CBelgic1, CBelgic2>(12, {889, 890});
        m_paises.m_nNumPaises = 60;
    }
    template <class Primera, class Segunda>
    void Pais(int pais, const std::vector<uint16_t>& otros)
    {
        for (uint16_t t : EquiposFijos<Primera>())
            Club(t, pais);
        for (uint16_t t : EquiposFijos<Segunda>())
            Club(t, pais);
        for (uint16_t t : otros)
            Club(t, pais);
    }
    // A club with a name that sorts by id ("CLUB 601" ...).
    CFuenteEquiposPrueba::CDatos& Club(uint16_t id, int pais, int32_t aforo = 20000)
    {
        auto& d = m_paises.m_equipos.Anadir(id, aforo, "CLUB " + std::to_string(id));
        d.pais = pais;
        m_paises.m_clubes[pais].push_back(id);
        return d;
    }
    // Team records with board-objective levels, for the objective tests.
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
