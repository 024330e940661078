// The club model tests' shared fixture.
#include "comun.h"

#include "club/instalarclub.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "platform/win/crt.h"
#include "tools/notices/avisosmuestra.h"

void CPruebaClub::SetUp()
{
    CrearContextoJuego();
    InstalarClub();
    // A fixed seed makes the draws repeat from run to run; tests that need particular values
    // reseed later.
    klb_srand(1);
    CrearPlantillasMuestra(*CContextoJuego::m_pPlantillasAvisos);
    // DarOficina writes to manager 0, so the list needs its one entry before any test runs.
    CContextoJuego::m_pListaManagers->SetSize(1);
    // A plain game: no coach-only mode, no staff at the start, no modular
    // stands (tests turn on what they need).
    Opcion(OPCION_MODO_ENTRENADOR, false);
    Opcion(OPCION_EMPLEADOS_INICIALES, false);
    Opcion(OPCION_ESTADIO_MODULAR, false);
    CContextoJuego::m_nSemana = 0;
    Fecha(3, 7, 2000);  // a Monday
    m_Estadio.m_nId = kIdEquipo;
    m_Estadio.m_nAforo = 30000;
    CEquipo* equipo = CContextoJuego::m_pListaEquipos->m_aEquipos.Add();
    equipo->m_nId = kIdEquipo;
    equipo->m_nNivel = 2;
    equipo->m_nPais = 22;
    equipo->m_fPresupuesto = 1000000000.0f;
    equipo->m_dPresupuesto = 1000000000.0;
    // The team points at a member of the fixture, which is still alive when TearDown destroys the
    // context.
    equipo->m_pEstadio = &m_Estadio;
    m_pEquipo = equipo;
}

void CPruebaClub::TearDown()
{
    DestruirContextoJuego();
}

void CPruebaClub::DarOficina(int nivel, uint32_t aforo)
{
    m_Estadio.m_nAforo = aforo;
    m_pEquipo->m_nNivel = static_cast<uint32_t>(nivel);
    (*CContextoJuego::m_pListaManagers)[0].m_nEquipo = kIdEquipo;
    // A failed ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_TRUE(PrepararOficinaClub(*m_pEquipo, 0));
}

CJugador* CPruebaClub::AnadirJugador(uint32_t id, float sueldo)
{
    auto* j = new CJugador;
    j->m_nId = id;
    j->m_nEquipo = kIdEquipo;
    j->m_Contrato.m_fSueldo = sueldo;
    CContextoJuego::m_pListaJugadores->Insertar(j);
    m_pEquipo->m_aPlantilla.Anadir(j);
    return j;
}

void CPruebaClub::Opcion(int n, bool valor)
{
    CContextoJuego::m_pOpciones->SetOpcion(n, valor ? 1 : 0);
}

void CPruebaClub::Fecha(int dia, int mes, int ano)
{
    *CContextoJuego::m_pFechaActual = CNXDate(dia, mes, ano);
}

uint32_t SemillaConTiradas(std::initializer_list<std::pair<uint32_t, int>> tiradas)
{
    // Starts at 1 so that 0 can mean failure. The search leaves the generator part way through a
    // sequence, so callers pass the result to klb_srand before using it.
    for (uint32_t s = 1; s < 5000000; ++s) {
        klb_srand(s);
        bool vale = true;
        for (const auto& [n, v] : tiradas) {
            // Drawn even when v is -1, so the pairs after it stay in step with their own draws.
            const int sacado = static_cast<int>(Azar(n));
            if (v >= 0 && sacado != v) {
                vale = false;
                break;
            }
        }
        if (vale)
            return s;
    }
    return 0;
}
