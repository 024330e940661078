// Shared pieces of the Italian competition tests: a game with Italy played, the Italian clubs as
// hand-made teams, classes that open the leagues' protected state, results written into a league.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "../comun/prueba_liga_pais.h"
#include "competitions/fabrica.h"
#include "competitions/flujos_prueba.h"
#include "competitions/italia/seriea.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

class CSerieAAbierta : public CSerieA {
public:
    using CSerieA::m_aAzar;
    using CSerieA::m_aEquipos;
    using CSerieA::m_aFechas;
    using CSerieA::m_aOrden;
    using CSerieA::m_aPartidos;
    using CSerieA::m_nCampeon;
    using CSerieA::m_nSubcampeon;
};

// One match of a fixed calendar: matchday, index in it, home and away clubs, date.
struct CCasoCalendarioFijo {
    int jornada, partido;
    uint16_t local, visitante;
    CNXDate fecha;
};

// A division's fixed calendar: its size, the first and last match dates, the reserve date that closes
// the dates, each listed match at its home club's ground on its date, and every pairing once.
template <class Liga>
void ComprobarCalendarioFijo(Liga& l, int equipos, int jornadas, int porJornada, const CNXDate& primera,
                             const CNXDate& ultima, const CNXDate& reserva,
                             std::initializer_list<CCasoCalendarioFijo> casos)
{
    const int partidos = jornadas * porJornada;
    EXPECT_EQ(l.GetNumEquipos(), equipos);
    EXPECT_EQ(l.GetNumJornadasLiga(), jornadas);
    EXPECT_EQ(l.GetPartidosPorJornada(), porJornada);
    EXPECT_EQ(l.GetNumFechas(), partidos + 1);
    CNXDate f;
    EXPECT_EQ(l.GetPrimeraFecha(f), primera);
    EXPECT_EQ(l.GetUltimaFecha(f), ultima);
    ASSERT_NE(l.GetFecha(partidos), nullptr);
    EXPECT_EQ(*l.GetFecha(partidos), reserva);
    EXPECT_EQ(l.GetFecha(partidos + 1), nullptr);
    for (const CCasoCalendarioFijo& c : casos) {
        SCOPED_TRACE(c.jornada);
        EXPECT_EQ(l.Partido(c.jornada, c.partido)->m_nLocal, c.local);
        EXPECT_EQ(l.Partido(c.jornada, c.partido)->m_nVisitante, c.visitante);
        EXPECT_EQ(l.Partido(c.jornada, c.partido)->m_nEstadio, c.local);
        EXPECT_EQ(*l.FechaPartido(c.jornada, c.partido), c.fecha);
    }
    std::set<std::pair<int, int>> parejas;
    for (int j = 0; j < jornadas; ++j)
        for (int i = 0; i < porJornada; ++i)
            parejas.insert({l.Partido(j, i)->m_nLocal, l.Partido(j, i)->m_nVisitante});
    EXPECT_EQ(parejas.size(), static_cast<size_t>(partidos));
}

// The Serie C1 groups' clubs and the other Italian clubs of the sample world.
inline const std::vector<uint16_t>& OtrosItalianos()
{
    static const std::vector<uint16_t> otros = {
        203, 208, 211, 212, 219, 223, 224, 227, 229, 231, 234, 237, 247, 250, 251, 262, 265, 281, 283, 286,
        214, 226, 233, 239, 242, 252, 253, 254, 256, 257, 263, 264, 278, 279, 280, 284, 287, 288,
        230, 232, 235, 245, 249, 268, 269, 270, 273, 274, 275, 290, 291, 292, 293, 294, 295, 296,
        210, 218, 244, 272};
    return otros;
}

class PruebaItalia : public PruebaClubesDePais<36> {
protected:
    void SetUp() override
    {
        PruebaClubesDePais::SetUp();
        Clubes(CSerieA::kEquiposDefecto, OtrosItalianos());
    }
};

// Every match of a league played with the result `resultado`(home, away) -> {home goals, away goals}.
template <class Liga, class Fn>
void JugarLiga(Liga& liga, Fn resultado)
{
    for (int j = 0; j < liga.GetNumJornadasLiga(); ++j)
        for (int i = 0; i < liga.GetPartidosPorJornada(); ++i) {
            CPartido* p = liga.Partido(j, i);
            const auto g = resultado(p->m_nLocal, p->m_nVisitante);
            p->m_nGolesLocal = static_cast<uint8_t>(g.first);
            p->m_nGolesVisitante = static_cast<uint8_t>(g.second);
            p->m_bJugado = 1;
        }
}

// Every match won 1-0 by the club that comes earlier in `fuerza` (the strongest first).
template <class Liga>
void JugarPorFuerza(Liga& liga, const std::vector<uint16_t>& fuerza)
{
    auto rango = [&](uint16_t t) { return std::find(fuerza.begin(), fuerza.end(), t) - fuerza.begin(); };
    JugarLiga(liga, [&](uint16_t h, uint16_t v) { return rango(h) < rango(v) ? std::make_pair(1, 0) : std::make_pair(0, 1); });
}

// A record read back into a fresh competition of its id gives the same bytes; a wrong tag byte or
// a short record is refused with the stream back where the record began.
inline void ComprobarRegistro(CCompeticion& c, const std::filesystem::path& carpeta, size_t etiqueta)
{
    const std::vector<uint8_t> bytes = RegistroEnBytes(c, carpeta, "reg.bin");
    ASSERT_GT(bytes.size(), etiqueta + 4);
    EXPECT_EQ(bytes[etiqueta - 1], 0x1A);
    int32_t id = c.GetId();
    std::unique_ptr<CCompeticion> otra(CrearCompeticion(&id));
    ASSERT_NE(otra, nullptr);
    EXPECT_TRUE(RegistroLeido(*otra, "reg.bin"));
    EXPECT_EQ(RegistroEnBytes(*otra, carpeta, "otra.bin"), bytes);
    const std::vector<std::vector<uint8_t>> malos = {
        ConByte(bytes, etiqueta - 1, 0),
        ConByte(bytes, 0, static_cast<uint8_t>(bytes[0] + 1)),
        PrimerosBytes(bytes, bytes.size() / 2),
        PrimerosBytes(bytes, bytes.size() - 1),
    };
    for (size_t i = 0; i < malos.size(); ++i) {
        int32_t posicion = 0;
        EXPECT_FALSE(CargarTrasPrefijo(*otra, carpeta, malos[i], posicion)) << i;
        EXPECT_EQ(posicion, 3) << i;
    }
}
