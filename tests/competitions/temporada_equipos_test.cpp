// A headless season of the team steps on the small sample world, every club
// computer-managed: the competitions of a new game (Spain and the stubs) run
// their days, the team table runs its first season, the Monday and Sunday
// passes and the call-ups, and the computer clubs make offers; no player is
// ever in two squads or lost, and every squad player plays for his team.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "competitions/competicionstub.h"
#include "tools/paginaclasif/diajuego.h"
#include "comun/divisionconequipos.h"
#include "comun/enlaces_temporada.h"
#include "competitions/fabrica.h"
#include "core/cargabasedatos.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/negociacion.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "prueba_comun.h"
#include "comun/mundo_prueba.h"
#include "comun/prueba_mundo_pequeno.h"

namespace {

class TemporadaEquipos : public PruebaMundoPequeno {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PruebaMundoPequeno::SetUp());
        m_Enlaces.Instalar();
    }
    void TearDown() override
    {
        m_Enlaces.Restaurar();
        PruebaMundoPequeno::TearDown();
    }

    // Every player of the table appears in at most one squad, and every squad
    // player's team field names the squad's team; answers the squad players.
    std::set<uint32_t> ComprobarPlantillas()
    {
        std::map<uint32_t, uint32_t> dondeEsta;
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        for (const CEquipo& e : equipos.m_aEquipos)
            for (const CJugador* j : e.m_aPlantilla) {
                EXPECT_TRUE(dondeEsta.emplace(j->m_nId, e.m_nId).second)
                    << "player " << j->m_nId << " in " << dondeEsta[j->m_nId] << " and " << e.m_nId;
                EXPECT_EQ(j->m_nEquipo, e.m_nId) << "player " << j->m_nId;
                EXPECT_EQ(CContextoJuego::m_pListaJugadores->GetJugador(j->m_nId), j);
            }
        std::set<uint32_t> ids;
        for (const auto& [id, equipo] : dondeEsta)
            ids.insert(id);
        return ids;
    }

    CEnlacesTemporada m_Enlaces;
};

}  // namespace

TEST_F(TemporadaEquipos, UnaTemporadaDeClubesDelOrdenador)
{
    klb_srand(7);
    ASSERT_NO_FATAL_FAILURE(CargarMundoConDivisiones(Lista()));
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    ASSERT_GT(equipos.GetNum(), 40);
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    const std::set<uint32_t> inicio = ComprobarPlantillas();

    const int jugadoresTabla = CContextoJuego::m_pListaJugadores->GetNumJugadores();

    equipos.IniciarTemporada();
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    fecha = CNXDate(1, 7, 2000);
    equipos.NuevaTemporada();
    // Every club of a league has its division and a budget; the pools none.
    int enLiga = 0;
    for (const CEquipo& e : equipos.m_aEquipos)
        enLiga += e.m_bLiga ? 1 : 0;
    EXPECT_GT(enLiga, 20);

    // The days of a season: the Monday pass, the call-ups, the competitions'
    // day, the Sunday pass.
    int ofertas = 0;
    int lunes = 0, domingos = 0;
    equipos.m_bTemporadaEnCurso = 1;
    for (int dia = 0; dia < 365; ++dia, fecha.SumarDias(1)) {
        JugarDiaComoElJuego(fecha);
        lunes += fecha.EsLunes() ? 1 : 0;
        if (fecha.EsDomingo()) {
            ++domingos;
            for (const CEquipo& e : equipos.m_aEquipos)
                ofertas += e.GetNumNegociaciones();
        }
    }
    EXPECT_GE(lunes, 52);
    EXPECT_GE(domingos, 52);
    EXPECT_EQ(CContextoJuego::m_nSemana, static_cast<uint32_t>(domingos % 52));
    // The computer clubs looked for players every week and opened negotiations.
    EXPECT_GT(ofertas, 0);
    int registradas = 0;
    for (const CEquipo& e : equipos.m_aEquipos)
        for (const CJugador* j : e.m_aPlantilla)
            registradas += j->m_aOfertasJugador.GetNum();
    EXPECT_GT(registradas, 0);

    // The season change of the teams and players, then the squads again.
    fecha = CNXDate(1, 7, 2001);
    equipos.NuevaTemporada();
    const std::set<uint32_t> fin = ComprobarPlantillas();
    EXPECT_EQ(fin, inicio) << "no player joined or left a squad without a completed move";
    EXPECT_EQ(CContextoJuego::m_pListaJugadores->GetNumJugadores(), jugadoresTabla);
    for (const CEquipo& e : equipos.m_aEquipos)
        for (const CJugador* j : e.m_aPlantilla)
            EXPECT_TRUE(j->m_aOfertasJugador.IsEmpty()) << "offers end with the season";
}
