// The season awards in headless seasons of every country's competitions on the sample world, with
// no human manager: the awards finish every season (their season-start steps count as done, their
// closing steps run once the leagues and cups are over), so the season changes and the next one
// is played.
#include <string>

#include "competitions/fabrica.h"
#include "competitions/premios.h"
#include "competitions/premiosganadores.h"
#include "comun/temporadas_mundo.h"
#include "core/cargabasedatos.h"
#include "platform/win/crt.h"

namespace {

class PremiosSinManager : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override
    {
        InglaterraFranciaItalia(opciones);
        opciones.m_bEspanaCompleta = true;
    }
};

TEST_F(PremiosSinManager, LasTemporadasTerminanYCambian)
{
    klb_srand(7);
    ASSERT_TRUE(CargarBaseDatos());
    ASSERT_TRUE(CContextoJuego::m_pFechasConvocatoria->Cargar());
    SetOpcion(8, true);
    SetOpcion(23, true);
    CContextoJuego::m_bMostrarPartidos = 0;
    ASSERT_EQ(CContextoJuego::m_pListaManagers->GetNum(), 0);
    {
        // The sample world has no Argentine clubs: Argentina's leagues are played as their stubs.
        const CSinCreadores sinArgentina({1014, 1015});
        Lista().CrearCompeticionesPartida();
    }
    auto* premios = dynamic_cast<CPremios*>(Lista().Buscar(7000));
    ASSERT_NE(premios, nullptr);
    CNXDate& fecha = EmpezarTemporada();

    constexpr int kTemporadas = 2;
    for (int temporada = 0; temporada < kTemporadas; ++temporada) {
        SCOPED_TRACE(temporada);
        const int anoInicio = fecha.GetYear();
        const int dias = JugarTemporada(fecha);
        std::string pendientes;
        for (CCompeticion* c : Lista().m_aCompeticiones)
            if (!c->TerminadaEn(fecha))
                pendientes += " " + std::to_string(c->GetId());
        ASSERT_LT(dias, 400) << "the season did not end; unfinished:" << pendientes << "; awards flags "
                             << int(premios->m_bGoleadoresAnio) << int(premios->m_bPorterosAnio)
                             << int(premios->m_bJugadoresAnio) << int(premios->m_bManagersAnio)
                             << int(premios->m_bFinalesLiga) << int(premios->m_bComienzoLiga)
                             << int(premios->m_bClasificacionGlobal) << int(premios->m_bCompeticiones)
                             << int(premios->m_bEquiposEnCompeticiones);
        // The season ended in the summer after the leagues, the awards closed.
        EXPECT_EQ(fecha.GetYear(), anoInicio + 1);
        EXPECT_TRUE(premios->TerminadaEn(fecha));
        EXPECT_EQ(premios->m_bPorterosAnio, 1);
        EXPECT_EQ(premios->m_bClasificacionGlobal, 1);
        EXPECT_TRUE(PremiosTemporada::LigasTerminadas());
        ASSERT_TRUE(Lista().CambioTemporada(fecha));
        EXPECT_FALSE(premios->TerminadaEn(fecha)) << "the change cleared the flags";
        EXPECT_EQ(premios->m_bPorterosAnio, 0);
        fecha.SumarDias(1);
        CNXDate siguiente;
        Lista().PrimeraFecha(siguiente);
        if (fecha < siguiente)
            fecha = siguiente;
    }
}

}  // namespace
