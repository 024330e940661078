// The framework's reading of the game context's team records (no test source installed).
#include <gtest/gtest.h>

#include <cstring>

#include "competitions/calendario.h"
#include "competitions/entorno.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "platform/win/crt.h"
#include "prueba_comun.h"

namespace {

// Fills the context's team table with three clubs, each with its own stadium numbered 100 plus the
// club's id, so a stadium in a result names its club. The test then reads the records through
// Entorno, a neutral venue draw, a calendar and the foreign-team check.
class EntornoContexto : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        const struct {
            uint32_t id;
            uint32_t aforo;
            uint8_t pais;
            uint16_t clave;
            const char* nombre;
            const char* corto;
        } equipos[] = {{3, 30000, 22, 7, "Club Tres", "TRES"}, {5, 50000, 30, 2, "Club Cinco", ""}, {8, 8000, 22, 1, "Club Ocho", "OCHO"}};
        int i = 0;
        for (const auto& e : equipos) {
            CEstadio& s = m_estadios[i++];
            // With all other stadium fields zero, club 5's usable capacity comes out as its full
            // 50000.
            std::memset(&s, 0, sizeof s);
            s.m_nId = 100 + e.id;
            s.m_nAforo = e.aforo;
            CEquipo* r = CContextoJuego::m_pListaEquipos->m_aEquipos.Add();
            r->m_nId = e.id;
            // The record points into the fixture's array, which must outlast every read of it.
            r->m_pEstadio = &s;
            r->m_nPais = e.pais;
            r->m_nClave = e.clave;
            r->AsignarNombres(e.nombre, e.corto);
        }
    }
    CEstadio m_estadios[3];
};

TEST_F(EntornoContexto, DatosDeLosEquiposDeLaTabla)
{
    EXPECT_TRUE(Entorno::ExisteEquipo(5));
    EXPECT_FALSE(Entorno::ExisteEquipo(4));
    EXPECT_EQ(Entorno::EstadioDeEquipo(3), 103);
    EXPECT_EQ(Entorno::AforoUtilEquipo(5), 50000);
    EXPECT_EQ(Entorno::PaisDeEquipo(5), 30);
    EXPECT_EQ(Entorno::RankingDeEquipo(8), 1);
    EXPECT_STREQ(Entorno::NombreDeEquipo(3), "TRES");
    EXPECT_STREQ(Entorno::NombreDeEquipo(5), "Club Cinco") << "no short name: the full one";
    // An id outside the table gives an empty string, not null, and stadium 0.
    EXPECT_STREQ(Entorno::NombreDeEquipo(4), "");
    EXPECT_EQ(Entorno::EstadioDeEquipo(4), 0);

    // A venue draw and a calendar read the records' stadiums.
    CCompeticionPrueba copa(3000);
    copa.m_equipos = {3, 5, 8};
    CPartido partido;
    partido.m_nLocal = 3;
    partido.m_nVisitante = 8;
    klb_srand(5);
    // Clubs 3 and 8 play, and of the three grounds only club 5's 50000 reaches 40000.
    EXPECT_EQ(ElegirEstadioNeutralPartido(&copa, 40000, partido), 105);
    const uint16_t parejas[] = {3, 5};
    CPartido jornadas[2];
    CPartido* punteros[] = {&jornadas[0], &jornadas[1]};
    // Two clubs make two matchdays of one match: first at club 5's ground, then at club 3's.
    ASSERT_TRUE(GenerarCalendario(2, parejas, punteros, nullptr, false));
    EXPECT_EQ(jornadas[0].m_nEstadio, 105);
    EXPECT_EQ(jornadas[1].m_nEstadio, 103);

    // The root's foreign-team test reads the team's country.
    EXPECT_TRUE(copa.EsEquipoExtranjero(5));
    // Club 8 has country 22, club 5 has 30.
    EXPECT_FALSE(copa.EsEquipoExtranjero(8));
}

}  // namespace
