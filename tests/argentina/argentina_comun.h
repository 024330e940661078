// Shared pieces of the Argentine competition tests: a game with Argentina played, its clubs as
// hand-made teams, the first division with its protected state open, results written by hand.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../competitions/paises_prueba.h"
#include "../competitions/prueba_comun.h"
#include "competitions/argentina/ligaargentina.h"
#include "core/contexto.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"

class CLigaArgentinaAbierta : public CLigaArgentina {
public:
    using CLigaArgentina::m_aAzar;
    using CLigaArgentina::m_aEquipos;
    using CLigaArgentina::m_aOrden;
    using CLigaArgentina::m_aPartidos;
};

// The second division's clubs of the sample world (groups I then II).
inline const std::vector<uint16_t>& SegundaArgentina()
{
    static const std::vector<uint16_t> ids = {9016, 9024, 9031, 9032, 9033, 9036, 9039, 9047, 9048, 9052, 9053, 9054,
                                              9055, 9059, 9060, 9061, 9008, 9015, 9017, 9018, 9021, 9022, 9023, 9025,
                                              9028, 9034, 9035, 9037, 9043, 9044, 9051, 9056, 9057, 9058};
    return ids;
}

class PruebaArgentina : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        SetOpcion(8, true);
        for (uint16_t t : CLigaArgentina::kEquiposDefecto)
            Club(t);
        for (uint16_t t : SegundaArgentina())
            Club(t);
        m_paises.m_nNumPaises = 100;
    }
    CFuenteEquiposPrueba::CDatos& Club(uint16_t id, int32_t aforo = 20000, int pais = 3)
    {
        auto& d = m_paises.m_equipos.Anadir(id, aforo, "CLUB " + std::to_string(id));
        d.pais = pais;
        m_paises.m_clubes[pais].push_back(id);
        return d;
    }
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

// Writes a result into a match record and marks it played.
inline void Resultado(CPartido& p, int local, int visitante)
{
    p.m_nGolesLocal = static_cast<uint8_t>(local);
    p.m_nGolesVisitante = static_cast<uint8_t>(visitante);
    p.m_bJugado = 1;
}

// Every match of matchdays [desde, hasta) played with `resultado`(home, away) -> {home, away}.
template <class Fn>
void JugarJornadas(CLigaArgentina& liga, int desde, int hasta, Fn resultado)
{
    for (int i = desde; i < hasta; ++i)
        for (int j = 0; j < liga.GetPartidosPorJornada(); ++j) {
            CPartido& p = *liga.Partido(i, j);
            const auto g = resultado(p.m_nLocal, p.m_nVisitante);
            Resultado(p, g.first, g.second);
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
