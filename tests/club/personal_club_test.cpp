// The staff moves of the club office: a dismissal books the rest of the season's wage plus 80 % of
// a year with the staff's wages and undoes what the member kept, a hire takes the candidate off the market and moves the
// manager's confidences, and coach mode refuses wages above 15 % of the budget.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "club/balancesemanal.h"
#include "club/busquedajuveniles.h"
#include "club/cajaequipo.h"
#include "club/personalclub.h"
#include "comun.h"
#include "comun/carpeta_temporal.h"
#include "core/empleados.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "tools/worldtext/escritorlistas.h"

namespace {

CEmpleado* MiembroPrueba(int tipo, int nivel, uint16_t sueldo, const char* nombre)
{
    auto* e = new CEmpleado;
    e->m_nTipo = static_cast<uint8_t>(tipo);
    e->m_nNivel = static_cast<uint8_t>(nivel);
    e->m_nSueldo = sueldo;
    e->SetNombre(nombre);
    return e;
}

TEST_F(CPruebaClub, DespidoDeEmpleadoPagaElRestoDeLaTemporadaYOchentaPorCiento)
{
    struct Caso {
        int tipo;
        uint16_t sueldo;  // millions a year
        uint32_t semana;
        double esperado;  // worked by hand: W x 1e6 x (52 - week) / 52 + 0.8 x W x 1e6
    };
    const Caso casos[] = {
        {6, 10, 0, 18000000.0},   // a whole year left: 10 M + 8 M
        {4, 43, 26, 55900000.0},  // half a year: 21.5 M + 34.4 M
        {10, 1, 51, 819230.8},    // one week: 19,230.8 + 800,000
        {0, 52, 13, 80600000.0},  // three quarters: 39 M + 41.6 M
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        DarOficina();
        CContextoJuego::m_nSemana = c.semana;
        Oficina().SetEmpleado(c.tipo, MiembroPrueba(c.tipo, 6, c.sueldo, "Ruiz"));
        CBalanceSemanal& b = *CCajaEquipo(Equipo()).GetBalanceSemana(static_cast<int>(c.semana));
        b.Limpiar();
        const double saldo = b.m_dSaldo;
        DespedirEmpleado(Equipo(), c.tipo);
        // A staff cost, with the staff's wages and counting no one paid: the contract terminations'
        // row is the players' (its count read "2 players" for two coaches dismissed).
        EXPECT_NEAR(b.m_fSalariosEmpleados, c.esperado, 8.0);
        EXPECT_NEAR(saldo - b.m_dSaldo, c.esperado, 8.0);
        EXPECT_EQ(b.m_fRescisiones, 0.0f);
        EXPECT_EQ(b.m_anContadores[CONTADOR_RESCISIONES], 0);
        EXPECT_EQ(b.m_anContadores[CONTADOR_SALARIOS_EMPLEADOS], 0);
        EXPECT_EQ(Oficina().GetEmpleado(c.tipo), nullptr);
        // A second dismissal finds nobody and books nothing more.
        const float antes = b.m_fSalariosEmpleados;
        DespedirEmpleado(Equipo(), c.tipo);
        EXPECT_EQ(b.m_fSalariosEmpleados, antes);
    }
    CContextoJuego::m_nSemana = 0;
}

TEST_F(CPruebaClub, DespidoDeshaceLoQueElEmpleadoLlevaba)
{
    DarOficina();
    CJugador* lesionado = AnadirJugador(501, 1000000.0f);
    lesionado->m_Lesion.SetTipo(3);
    lesionado->m_Lesion.m_nNivelMedico = 6;
    Oficina().SetEmpleado(EMPLEADO_MEDICO, MiembroPrueba(EMPLEADO_MEDICO, 6, 5, "Medina"));
    Oficina().SetEmpleado(EMPLEADO_OJEADOR, MiembroPrueba(EMPLEADO_OJEADOR, 6, 5, "Ortega"));
    Oficina().SetBusquedaJuveniles(new CBusquedaJuveniles());
    Oficina().SetEmpleado(EMPLEADO_PSICOLOGO, MiembroPrueba(EMPLEADO_PSICOLOGO, 6, 5, "Prado"));

    DespedirEmpleado(Equipo(), EMPLEADO_OJEADOR);
    EXPECT_EQ(Oficina().m_pJuveniles, nullptr) << "the scout's search leaves with him";
    EXPECT_EQ(lesionado->m_Lesion.m_nNivelMedico, 6) << "only the doctor's leaving clears treatments";
    DespedirEmpleado(Equipo(), EMPLEADO_MEDICO);
    EXPECT_EQ(lesionado->m_Lesion.m_nNivelMedico, 0);
    EXPECT_TRUE(lesionado->m_Lesion.EstaLesionado());
    EXPECT_NE(Oficina().GetEmpleado(EMPLEADO_PSICOLOGO), nullptr) << "the other members stay";
}

class CPruebaMercadoEmpleados : public CPruebaClub {
protected:
    void SetUp() override
    {
        CPruebaClub::SetUp();
        DarOficina();
        Oficina().VaciarEmpleados();
        CEmpleados& mercado = *CContextoJuego::m_pMercadoEmpleados;
        mercado.Vaciar();
        mercado.SetSize(CEmpleados::kNumTipos);
    }
    // Puts a candidate at the end of a kind's market list.
    static void Candidato(int tipo, uint16_t sueldo, const char* nombre)
    {
        CEmpleado e;
        e.m_nTipo = static_cast<uint8_t>(tipo);
        e.m_nNivel = 7;
        e.m_nSueldo = sueldo;
        e.SetNombre(nombre);
        (*CContextoJuego::m_pMercadoEmpleados)[tipo].Anadir(e);
    }
    static CManager& Manager() { return (*CContextoJuego::m_pListaManagers)[0]; }
};

TEST_F(CPruebaMercadoEmpleados, ContratarQuitaAlCandidatoDelMercadoYMueveLasConfianzas)
{
    struct Caso {
        uint16_t sueldo;
        int directiva, publico;  // after starting from 50 and 50
    };
    const Caso casos[] = {{43, 46, 54}, {9, 50, 50}, {10, 49, 51}, {99, 41, 59}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sueldo);
        (*CContextoJuego::m_pMercadoEmpleados)[EMPLEADO_PSICOLOGO].RemoveAll();
        Candidato(EMPLEADO_PSICOLOGO, c.sueldo, "Primero");
        Candidato(EMPLEADO_PSICOLOGO, 3, "Segundo");
        Manager().m_nConfianzaDirectiva = 50;
        Manager().m_nConfianzaPublico = 50;
        ASSERT_TRUE(ContratarDelMercado(Equipo(), EMPLEADO_PSICOLOGO, 0));
        const CEmpleado* e = Oficina().GetEmpleado(EMPLEADO_PSICOLOGO);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->m_pszNombre, "Primero");
        EXPECT_EQ(e->m_nSueldo, c.sueldo);
        EXPECT_EQ(e->m_nTipo, EMPLEADO_PSICOLOGO);
        ASSERT_NE(CandidatoMercado(EMPLEADO_PSICOLOGO, 0), nullptr);
        EXPECT_STREQ(CandidatoMercado(EMPLEADO_PSICOLOGO, 0)->m_pszNombre, "Segundo");
        EXPECT_EQ(CandidatoMercado(EMPLEADO_PSICOLOGO, 1), nullptr);
        EXPECT_EQ(Manager().m_nConfianzaDirectiva, c.directiva);
        EXPECT_EQ(Manager().m_nConfianzaPublico, c.publico);
    }
    // No such candidate: nothing changes.
    EXPECT_FALSE(ContratarDelMercado(Equipo(), EMPLEADO_OJEADOR, 0));
    EXPECT_FALSE(ContratarDelMercado(Equipo(), EMPLEADO_PSICOLOGO, 1));
    EXPECT_EQ(Oficina().GetEmpleado(EMPLEADO_OJEADOR), nullptr);
    EXPECT_STREQ(Oficina().GetEmpleado(EMPLEADO_PSICOLOGO)->m_pszNombre, "Primero");
}

TEST_F(CPruebaMercadoEmpleados, ModoEntrenadorRechazaSueldosPorEncimaDelQuincePorCientoDelPresupuesto)
{
    Equipo().m_dPresupuesto = 200000000.0;
    struct Caso {
        bool modoEntrenador;
        int sueldo;
        bool excesivo;
    };
    const Caso casos[] = {{true, 30, false}, {true, 31, true}, {true, 0, false}, {false, 31, false}, {false, 500, false}};
    for (const Caso& c : casos) {
        Opcion(OPCION_MODO_ENTRENADOR, c.modoEntrenador);
        EXPECT_EQ(SueldoExcesivo(Equipo(), c.sueldo), c.excesivo) << c.sueldo << " " << c.modoEntrenador;
    }
    Opcion(OPCION_MODO_ENTRENADOR, false);
}

// Staff names drawn from a country's lists of 6 first names (each its own initial) and 8 surnames:
// 48 pairs, so that a club's 11 members or a week's 33 candidates often drew one twice (the scout and
// the director of football of one club carried the same name).
class CPruebaNombresEmpleados : public CPruebaClub {
protected:
    void SetUp() override
    {
        CPruebaClub::SetUp();
        m_sCarpeta = CarpetaTemporalNueva("klb_nombres_empleados");
        ASSERT_FALSE(m_sCarpeta.empty());
        m_sAnterior = GetCarpetaJuego();
        SetCarpetaJuego(m_sCarpeta);
        std::filesystem::create_directories(m_sCarpeta + "/dbdat/textos");
        ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\nombres.22", {"Ana", "Blas", "Ciro", "Dora", "Eloy", "Fausto"}));
        ASSERT_TRUE(EscribirListaTextos("dbdat\\textos\\apellido.22",
                                        {"Ruiz", "Gil", "Sanz", "Mora", "Vera", "Pons", "Soto", "Rey"}));
    }
    void TearDown() override
    {
        CPruebaClub::TearDown();
        SetCarpetaJuego(m_sAnterior);
        std::error_code ec;
        std::filesystem::remove_all(m_sCarpeta, ec);
    }
    // The names of the office's members, each once; false when two share one.
    static bool NombresDistintos(const CHumanoEquipoClub& o, std::set<std::string>& nombres)
    {
        for (int k = 0; k < CEmpleados::kNumTipos; ++k)
            if (const CEmpleado* e = o.GetEmpleado(k))
                if (!nombres.insert(e->m_pszNombre ? e->m_pszNombre : "").second)
                    return false;
        return true;
    }
    std::string m_sCarpeta, m_sAnterior;
};

TEST_F(CPruebaNombresEmpleados, LosEmpleadosDeUnClubNoCompartenNombre)
{
    Opcion(OPCION_EMPLEADOS_INICIALES, true);
    for (uint32_t semilla = 1; semilla <= 12; ++semilla) {
        SCOPED_TRACE(semilla);
        klb_srand(semilla);
        CHumanoEquipoClub o(0);
        o.Iniciar(0, 0, 5.0, 22);
        ASSERT_EQ(o.GetNumEmpleados(), 11) << "a first division's club hires every kind";
        std::set<std::string> nombres;
        EXPECT_TRUE(NombresDistintos(o, nombres));
        EXPECT_EQ(nombres.count(""), 0u) << "every member is named";
    }
}

TEST_F(CPruebaNombresEmpleados, LosCandidatosNoRepitenNombreNiElDeUnEmpleado)
{
    // The club's 11 members carry the first 11 names of the candidates' form.
    DarOficina();
    const char* const iniciales[] = {"A", "B", "C", "D", "E", "F"};
    const char* const apellidos[] = {"Ruiz", "Gil", "Sanz", "Mora", "Vera", "Pons", "Soto", "Rey"};
    std::vector<std::string> propios;
    for (const char* a : apellidos)
        for (const char* i : iniciales)
            if (propios.size() < 11)
                propios.push_back(std::string(i) + ". " + a);
    for (int k = 0; k < CEmpleados::kNumTipos; ++k) {
        auto* e = new CEmpleado;
        e->m_nTipo = static_cast<uint8_t>(k);
        e->m_nNivel = 5;
        e->SetNombre(propios[static_cast<size_t>(k)].c_str());
        Oficina().SetEmpleado(k, e);
    }
    CEmpleados& mercado = *CContextoJuego::m_pMercadoEmpleados;
    for (uint32_t semilla = 1; semilla <= 6; ++semilla) {
        SCOPED_TRACE(semilla);
        klb_srand(semilla);
        mercado.GenerarMercado();
        std::set<std::string> nombres;
        ASSERT_TRUE(NombresDistintos(Oficina(), nombres));
        int candidatos = 0;
        for (int k = 0; k < CEmpleados::kNumTipos; ++k)
            for (const CEmpleado& e : mercado[k]) {
                ++candidatos;
                ASSERT_NE(e.m_pszNombre, nullptr);
                EXPECT_TRUE(nombres.insert(e.m_pszNombre).second) << e.m_pszNombre << " twice";
            }
        EXPECT_EQ(candidatos, 33);
        // Hired, a candidate leaves the club's names distinct.
        ASSERT_TRUE(ContratarDelMercado(Equipo(), EMPLEADO_OJEADOR, 0));
        std::set<std::string> trasContratar;
        EXPECT_TRUE(NombresDistintos(Oficina(), trasContratar));
    }
}

}  // namespace
