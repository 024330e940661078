// Shared pieces of the Spanish competition tests: a list holding the first and second divisions
// (and the cup when asked), a double round robin's pairings, results written into a league's
// calendar, and byte files.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "competitions/espana/coparey.h"
#include "competitions/espana/liga1.h"
#include "competitions/espana/liga2.h"
#include "competitions/espana/supercopa.h"
#include "core/partido.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/lectorbinario.h"
#include "prueba_comun.h"
#include "comun/registro_bytes.h"

// A test whose clubs' source holds the first and second divisions' default clubs.
class PruebaLigasEsp : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        for (uint16_t t : CLiga1::kEquiposDefecto)
            m_fuente.Anadir(t);
        for (uint16_t t : CLiga2::kEquiposDefecto)
            m_fuente.Anadir(t);
    }

    CFuenteEquiposPrueba m_fuente;
};

// The clubs of match i of matchday j of a double round robin of n clubs (circle method, the
// second half with home and away exchanged), as indexes into the clubs' list.
struct CCruceDobleVuelta {
    int local, visitante;
};
inline CCruceDobleVuelta CruceDobleVuelta(int n, int j, int i)
{
    const int r = j % (n - 1);
    const int a = i == 0 ? n - 1 : (r + i) % (n - 1), b = (r + n - 1 - i) % (n - 1);
    return j < n - 1 ? CCruceDobleVuelta{a, b} : CCruceDobleVuelta{b, a};
}

// Every match of the league played: the entrant earlier in the fixed order beats the later one
// by `goles` to 0, so that the final table is the entrant order.
inline void JugarPorOrden(CLigaCalendario& liga, int goles = 1)
{
    auto indice = [&](uint16_t t) {
        for (int i = 0; i < liga.GetNumEquipos(); ++i)
            if (liga.GetEquipo(i) == t)
                return i;
        return -1;
    };
    for (int j = 0; j < liga.NumJornadas(); ++j)
        for (int i = 0; i < liga.PartidosPorJornadaLiga(); ++i) {
            CPartido* p = liga.Partido(j, i);
            const bool ganaLocal = indice(p->m_nLocal) < indice(p->m_nVisitante);
            p->m_nGolesLocal = static_cast<uint8_t>(ganaLocal ? goles : 0);
            p->m_nGolesVisitante = static_cast<uint8_t>(ganaLocal ? 0 : goles);
            p->m_bJugado = 1;
        }
}

// A record's bytes written back to the game folder's file `nombre` and read into the competition.
inline void CargarRegistro(CCompeticion& c, const std::filesystem::path& carpeta, const char* nombre,
                           const std::vector<uint8_t>& bytes)
{
    EscribirBytesEn(carpeta / nombre, bytes);
    ASSERT_TRUE(RegistroLeido(c, nombre));
}
