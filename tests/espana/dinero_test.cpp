// A human-managed first-division club's money over a played Spanish season: the day's and the
// week's own steps run, the four Spanish competitions play their matches, and every week's
// statement adds up: gate receipts, TV and sponsor money on the club's home league matches, the
// wages every week, the money available carried from week to week, and the closing balance equal
// to the opening one plus every booked income less every expense.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "club/balancesemanal.h"
#include "club/humanoequipoclub.h"
#include "club/instalarclub.h"
#include "comun/enlaces_temporada.h"
#include "competitions/espana/coparey.h"
#include "competitions/espana/liga1.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "comun/mundo_prueba.h"
#include "comun/sin_creadores.h"
#include "comun/temporada_mundo_pequeno.h"

namespace {

class DineroEsp : public PruebaTemporadaMundoPequeno {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PruebaTemporadaMundoPequeno::SetUp());
        InstalarClub();
    }
};

// The Monday of a date's week.
CNXDate LunesDe(CNXDate fecha)
{
    while (!fecha.EsLunes())
        fecha.SumarDias(-1);
    return fecha;
}

TEST_F(DineroEsp, UnaTemporadaDeUnClubHumano)
{
    klb_srand(5);
    ASSERT_TRUE(CargarBaseDatos());
    // A league game: no career, no coach mode (a coach could lose his post over a bad run).
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    CListaCompeticiones& lista = *CContextoJuego::m_pCompeticiones;
    {
        // Without the awards record; the small world has no clubs for the divisions below (1002,
        // 1026): they are played as their stubs.
        const CSinCreadores sin({7000, 1002, 1026});
        lista.CrearCompeticionesPartida();
    }
    auto* liga = dynamic_cast<CLiga1*>(lista.Buscar(1000));
    ASSERT_NE(liga, nullptr);

    // The human manager takes the first division's first club.
    const uint16_t club = liga->GetEquipo(0);
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    CEquipo* equipo = equipos.GetEquipo(club);
    ASSERT_NE(equipo, nullptr);
    CManager* manager = CContextoJuego::m_pListaManagers->Add();
    manager->m_nEquipo = club;
    equipo->AsignarManager(0);
    ASSERT_TRUE(PrepararOficinaClub(*equipo, 0));
    CHumanoEquipoClub* oficina = OficinaClub(*equipo);
    ASSERT_NE(oficina, nullptr);

    // The weeks of the club's home league matches.
    std::set<uint32_t> semanasEnCasa;
    for (int j = 0; j < liga->NumJornadas(); ++j)
        for (int i = 0; i < liga->PartidosPorJornadaLiga(); ++i)
            if (liga->Partido(j, i)->m_nLocal == club)
                semanasEnCasa.insert(LunesDe(liga->FechaJornada(j)).Palabra());
    ASSERT_GE(semanasEnCasa.size(), 17u);

    equipos.IniciarTemporada();
    CNXDate& fecha = *CContextoJuego::m_pFechaActual;
    lista.PrimeraFecha(fecha);
    fecha = LunesDe(fecha);
    equipos.NuevaTemporada();
    equipos.m_bTemporadaEnCurso = 1;
    const CNXDate primeraSemana = LunesDe(liga->FechaJornada(0));
    int semanas = 0, semanasConTaquilla = 0, semanasConContratos = 0;
    double sponsor = 0.0;
    double apertura = 0.0;
    bool contratosAlEmpezar = false;  // TV and sponsor contracts held when the week opened
    bool enCasaSemana = false;        // the club played at home this week, in any competition
    float disponibleAnterior = -1.0f;
    for (int dia = 0; dia < 400 && !lista.TodasTerminadas(fecha); ++dia, fecha.SumarDias(1)) {
        const uint32_t semana = CContextoJuego::m_nSemana % CHumanoEquipoClub::kNumSemanas;
        if (fecha.EsLunes()) {
            equipos.PasoLunes();
            const CBalanceSemanal& b = oficina->m_aBalances[semana];
            ASSERT_EQ(b.m_Fecha, fecha);
            apertura = b.m_dSaldo;
            contratosAlEmpezar = oficina->m_pSponsor != nullptr;
            enCasaSemana = false;
            // The money available is carried into the new week, capped by the balance (from the
            // league's first week on: the weeks before it open the club's first statements).
            if (disponibleAnterior >= 0.0f && !(fecha < primeraSemana)) {
                const double esperado = b.m_dSaldo > disponibleAnterior ? disponibleAnterior
                                                                         : (b.m_dSaldo >= 0.0 ? b.m_dSaldo : 0.0);
                EXPECT_NEAR(b.m_fDisponible, esperado, 1.0 + std::fabs(esperado) * 1e-6) << fecha.Palabra();
            }
        }
        equipos.ProcesarConvocatorias();
        lista.PrepararFecha(fecha);
        lista.JugarFecha(fecha);
        CContextoJuego::m_pPartidoActual = nullptr;
        CContextoJuego::m_pCompeticionActual = nullptr;
        ASSERT_EQ(OficinaClub(*equipo), oficina) << "the manager keeps his club all season";
        for (CCompeticion* c : lista.m_aCompeticiones) {
            CPartido* p = nullptr;
            char nombre[64];
            if (c->BuscarPartido(p, fecha, club, nombre, sizeof nombre) && p && p->m_bJugado && p->m_nLocal == club)
                enCasaSemana = true;
        }
        // The manager takes the first TV and sponsor offers, as he would on their screens.
        if (!oficina->m_pContratoTV && oficina->m_aOfertasTV.GetNum() > 0) {
            oficina->m_nOfertaTV = 0;
            oficina->AceptarOfertaTV(*equipo, 1000);
        }
        if (!oficina->m_pSponsor && oficina->m_aSponsors.GetNum() > 0) {
            oficina->m_nSponsorElegido = 0;
            oficina->AceptarSponsor(*equipo, 1000);
        }
        if (fecha.EsDomingo()) {
            equipos.PasoSemanal();
            const CBalanceSemanal& b = oficina->m_aBalances[semana];
            ++semanas;
            EXPECT_NEAR(b.m_dSaldo - apertura, b.TotalIngresos() - b.TotalGastos(),
                        1.0 + std::fabs(b.m_dSaldo) * 1e-6)
                << "week of " << LunesDe(fecha).Palabra();
            EXPECT_GT(b.m_fSalarios, 0.0f) << "wages every week";
            const int i = b.BuscarEntrada(1000);
            const bool enCasa = semanasEnCasa.count(LunesDe(fecha).Palabra()) != 0;
            const bool taquilla = i >= 0 && b.m_aEntradas[i].m_fTaquilla > 0.0f;
            // Every home match of any competition brings gate receipts (season tickets are booked
            // as receipts too, so a week without a home match may also hold some).
            if (enCasaSemana) {
                EXPECT_GT(b.TotalTaquilla(), 0.0) << "week of " << LunesDe(fecha).GetDay() << "/"
                                                  << LunesDe(fecha).GetMonth();
            }
            if (i >= 0)
                sponsor += b.m_aEntradas[i].m_fSponsor;
            if (enCasa) {
                EXPECT_TRUE(taquilla);
            }
            semanasConTaquilla += taquilla ? 1 : 0;
            if (enCasa && contratosAlEmpezar && i >= 0) {
                // With a TV contract each home league match brings TV money.
                ++semanasConContratos;
                if (oficina->m_pContratoTV) {
                    EXPECT_GT(b.m_aEntradas[i].m_fTelevision, 0.0f) << "week of " << LunesDe(fecha).Palabra();
                }
            }
            disponibleAnterior = b.m_fDisponible;
        }
    }
    EXPECT_TRUE(lista.TodasTerminadas(fecha));
    EXPECT_GE(semanas, 40);
    EXPECT_GE(semanasConTaquilla, static_cast<int>(semanasEnCasa.size()));
    EXPECT_GE(semanasConContratos, 10) << "the sponsor was taken early in the season";
    EXPECT_GT(sponsor, 0.0) << "the sponsor's money booked under the league";
    EXPECT_TRUE(liga->TodosJugados());
}

}  // namespace
