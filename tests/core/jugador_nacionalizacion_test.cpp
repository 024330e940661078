// Tests of a pending naturalisation in the player's weekly step: each refusal
// is reported, a player near retirement also hears the other refusals, and a
// request that meets none completes.
#include "core/opciones.h"
#include "temporada_comun.h"

namespace {

class Nacionalizacion : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Competiciones({Comp(1000, true, 22, {10})});
        Equipos({10});
        E(10).m_nCompeticion = 1000;
        Actual(1000);
    }
};

}  // namespace

TEST_F(Nacionalizacion, AvisosYResultado)
{
    const struct {
        const char* caso;
        int calidad;
        int anoNacimiento;  // 1960: past his retirement age minus 2
        int anos;           // contract years left
        bool envejecer;     // players age and retire (the age test is made only without it)
        std::vector<uint32_t> avisos;
        bool completa;
    } kCasos[] = {
        {"fits", 70, 1978, 3, false, {1511}, true},
        {"near retirement", 70, 1960, 3, false, {1512}, false},
        {"near retirement and too good", 90, 1960, 3, false, {1512, 1508}, false},
        {"near retirement, short contract", 70, 1960, 1, false, {1512, 1510}, false},
        {"near retirement, players age", 70, 1960, 3, true, {1511}, true},
        {"too good", 90, 1978, 3, false, {1508}, false},
        {"short contract", 70, 1978, 1, false, {1510}, false},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENVEJECER, c.envejecer ? 1 : 0);
        COficinaPrueba& oficina = Oficina(10);
        CJugador* j = Jugador(10, 2, 9, 60);
        j->m_nCalidad = static_cast<uint8_t>(c.calidad);
        j->m_FechaNacimiento = CNXDate(1, 1, c.anoNacimiento);
        j->m_Contrato.m_nAnosRestantes = static_cast<uint8_t>(c.anos);
        j->m_nNacionalidad = 30;
        j->m_nPaisLiga = 22;
        j->m_nNacionalizacion = 0x80;
        j->PasoSemanal();
        EXPECT_EQ(oficina.m_aAvisos, c.avisos);
        EXPECT_EQ(j->m_nNacionalidad, c.completa ? 22 : 30);
        EXPECT_EQ(j->m_nNacionalizacion, c.completa ? 127 : 0);
        // A request that was dealt with is not looked at again.
        oficina.m_aAvisos.clear();
        j->PasoSemanal();
        EXPECT_TRUE(oficina.m_aAvisos.empty());
    }
}
