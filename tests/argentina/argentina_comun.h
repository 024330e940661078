// Shared pieces of the Argentine competition tests: a game with Argentina played, its clubs as
// hand-made teams, the first division with its protected state open, results written by hand.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../comun/prueba_liga_pais.h"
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

class PruebaArgentina : public PruebaClubesDePais<3, 100> {
protected:
    void SetUp() override
    {
        PruebaClubesDePais::SetUp();
        Clubes(CLigaArgentina::kEquiposDefecto, SegundaArgentina());
    }
    // An Argentine club, or one of another country `pais`.
    CFuenteEquiposPrueba::CDatos& Club(uint16_t id, int32_t aforo = 20000, int pais = 3)
    {
        return ClubDePais(id, pais, aforo);
    }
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
