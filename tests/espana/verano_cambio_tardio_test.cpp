// The summer trophies' next edition after a late season change, on 16 August, as when the
// Argentine first division's deciders run into August: the days of a trophy the change has
// already passed move on by whole weeks together (their gaps and weekdays kept), so the trophy is
// played instead of waiting on days the season loop has left; a trophy still ahead stays put.
#include "../competitions/verano_comun.h"
#include "competitions/temporada.h"
#include "competitions/verano/torneoverano.h"

namespace {

class CambioTardioVerano : public PruebaVerano {
protected:
    // The second pass of the change to the season 2001/02 on the given day, after the first.
    void Cambiar(CCompeticion& trofeo, const CNXDate& dia)
    {
        void* token = nullptr;
        ASSERT_TRUE(trofeo.CambioTemporada(0, true, &token));
        Lista().SetTemporada(1);
        FijarFechaCambioTemporada(dia);
        const bool hecho = trofeo.CambioTemporada(0, false, &token);
        FijarFechaCambioTemporada(CNXDate());
        ASSERT_TRUE(hecho);
    }
};

TEST_F(CambioTardioVerano, LosDiasYaPasadosSeMuevenPorSemanasEnteras)
{
    const CNXDate cambio(16, 8, 2001);
    // Friday 11 to Sunday 13 August 2000 fall on 10 to 12 August 2001: one week on.
    CTrofeoMorvela morvela;
    // Thursday 3 to Saturday 5 August 2000 fall on 2 to 4 August 2001: two weeks on, the first day
    // on the change itself.
    CTrofeoPalma palma;
    // Friday 25 and Saturday 26 August 2000 fall on 24 and 25 August 2001, after the change.
    CTrofeoValderno valderno;
    const struct {
        CTorneoVerano* trofeo;
        CNXDate dias[3];
    } casos[] = {
        {&morvela, {CNXDate(17, 8, 2001), CNXDate(18, 8, 2001), CNXDate(19, 8, 2001)}},
        {&palma, {CNXDate(16, 8, 2001), CNXDate(17, 8, 2001), CNXDate(18, 8, 2001)}},
        {&valderno, {CNXDate(24, 8, 2001), CNXDate(24, 8, 2001), CNXDate(25, 8, 2001)}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.trofeo->GetId());
        c.trofeo->EstaLista();
        ASSERT_NO_FATAL_FAILURE(Cambiar(*c.trofeo, cambio));
        auto* varios = dynamic_cast<CTorneoCuatro*>(c.trofeo);
        ASSERT_TRUE(varios);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(varios->FechaIndice(i), c.dias[i]) << i;
        CNXDate primera;
        EXPECT_FALSE(c.trofeo->GetPrimeraFecha(primera) < cambio);
    }

    // The one-match trophy of Sunday 13 August 2000 falls on 12 August 2001: one week on, to the
    // 19th; outside a change the same edition keeps its day.
    CTrofeoBarcelona barcelona;
    barcelona.EstaLista();
    ASSERT_NO_FATAL_FAILURE(Cambiar(barcelona, cambio));
    EXPECT_EQ(barcelona.Fecha(), CNXDate(19, 8, 2001));
    CTrofeoBarcelona otro;
    otro.EstaLista();
    ASSERT_NO_FATAL_FAILURE(Cambiar(otro, CNXDate(25, 7, 2001)));
    EXPECT_EQ(otro.Fecha(), CNXDate(12, 8, 2001));
}

}  // namespace
