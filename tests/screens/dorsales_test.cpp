// The shirt numbers screen driven by clicks: the board's taken numbers, picking and dropping a
// player, a new number freeing the old one at once, a player without a number, and the scroll bar.
#include <string>
#include <vector>

#include "entorno_club.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/squad/klbwindorsales.h"
#include "texts/tx_klbwindorsales.h"
#include "comun/graficos_pantallas.h"

namespace {

// Both helpers read the controls of an open screen, not the club's data, so their result holds
// only until the next click and has to be asked for again after it.
class Dorsales : public PruebaClub {
protected:
    // The row showing a player (the list's order is the screen's).
    static CFilaDorsal* FilaDe(KLBWinDorsales& p, const CJugador* j)
    {
        // IsCreated comes first because kFilas may exceed the rows in use; GetJugador is asked
        // only of created rows.
        for (int i = 0; i < KLBWinDorsales::kFilas; ++i)
            if (p.Fila(i).IsCreated() && p.Fila(i).GetJugador() == j)
                return &p.Fila(i);
        // Null means that no created row shows the player, so a caller has to be sure he is listed
        // before clicking the result.
        return nullptr;
    }
    // The numbers come out in ascending order, which lets a whole list be compared with an
    // expected one by ==.
    static std::vector<int> Libres(KLBWinDorsales& p)
    {
        std::vector<int> v;
        // Numero takes the shirt number itself, from 1 to kNumeros, not an index from 0.
        for (int n = 1; n <= KLBWinDorsales::kNumeros; ++n)
            if (p.Numero(n).IsEnabled())
                v.push_back(n);
        return v;
    }
};

TEST_F(Dorsales, ANewNumberIsTakenAndTheOldOneFreedAtOnce)
{
    Plantilla(kClub, 4);  // numbers 1 to 4
    CJugador& j = *EnHueco(2);
    j.AsignarNombres("Ruiz", "Ruiz");
    KLBWinDorsales p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    for (int n = 1; n <= 4; ++n)
        EXPECT_FALSE(p.Numero(n).IsEnabled()) << n;
    // With 4 of the board's 50 numbers taken, 46 stay enabled.
    EXPECT_EQ(Libres(p).size(), 46u);
    EXPECT_STREQ(p.Rotulo().GetText(), tx_klbwindorsales::TEXTO_DORSALESDISPONIBLES);

    // A free number with nobody picked does nothing.
    ASSERT_TRUE(Pulsar(&p.Numero(20)));
    EXPECT_TRUE(p.Numero(20).IsEnabled());

    ASSERT_NE(FilaDe(p, &j), nullptr);
    ASSERT_TRUE(Pulsar(FilaDe(p, &j)));
    EXPECT_EQ(p.GetElegido(), &j);
    // The label shows the name in capitals: "Ruiz" was assigned, "RUIZ" is expected.
    EXPECT_EQ(std::string(p.Rotulo().GetText()), std::string(tx_klbwindorsales::TEXTO_ELIGEPARA) + "RUIZ");
    ASSERT_TRUE(Pulsar(&p.Numero(20)));
    EXPECT_EQ(j.m_nDorsal, 20);
    EXPECT_TRUE(p.Numero(2).IsEnabled()) << "his old number is free";
    EXPECT_FALSE(p.Numero(20).IsEnabled());
    // Still picked: another number at once.
    ASSERT_TRUE(Pulsar(&p.Numero(50)));
    EXPECT_EQ(j.m_nDorsal, 50);
    EXPECT_TRUE(p.Numero(20).IsEnabled());
    EXPECT_FALSE(p.Numero(50).IsEnabled());
    // A taken number cannot be clicked.
    EXPECT_FALSE(Pulsar(&p.Numero(3)));
    // He is still picked here, so a click that got through would have given him 3.
    EXPECT_EQ(j.m_nDorsal, 50);
    // His row again drops him.
    ASSERT_TRUE(Pulsar(FilaDe(p, &j)));
    EXPECT_EQ(p.GetElegido(), nullptr);
    EXPECT_STREQ(p.Rotulo().GetText(), tx_klbwindorsales::TEXTO_DORSALESDISPONIBLES);
}

TEST_F(Dorsales, APlayerWithoutABoardNumberFreesNothing)
{
    Plantilla(kClub, 3);
    struct Caso {
        int dorsal;
    };
    // The board covers 1 to 50: 0 lies below it, 51 is the first number past it and 99 lies well
    // beyond.
    for (const Caso c : {Caso{0}, Caso{51}, Caso{99}}) {
        SCOPED_TRACE(c.dorsal);
        CJugador& j = *EnHueco(3);
        // Set before Init, so the screen opens with his number off the board. It also overwrites
        // the 7 left by the previous pass, which makes 7 free again.
        j.m_nDorsal = static_cast<uint8_t>(c.dorsal);
        KLBWinDorsales p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        const std::vector<int> antes = Libres(p);
        // Only the other two players hold board numbers, so 50 - 2 = 48 are free.
        EXPECT_EQ(antes.size(), 48u) << "numbers 1 and 2";
        ASSERT_TRUE(Pulsar(FilaDe(p, &j)));
        ASSERT_TRUE(Pulsar(&p.Numero(7)));
        EXPECT_EQ(j.m_nDorsal, 7);
        // The expected list is the earlier one without 7, so a number wrongly freed or taken
        // anywhere on the board fails the comparison.
        std::vector<int> esperado;
        for (int n : antes)
            if (n != 7)
                esperado.push_back(n);
        EXPECT_EQ(Libres(p), esperado);
    }
}

TEST_F(Dorsales, ScrollBarFromTwentySixPlayers)
{
    // The two sizes on either side of the limit: 25 players fit without a bar, 26 need one.
    for (int n : {25, 26}) {
        SCOPED_TRACE(n);
        // Without this the second pass would start from the first pass's 25 players.
        Equipo(kClub).m_aPlantilla.RemoveAll();
        Plantilla(kClub, n);
        KLBWinDorsales p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_EQ(p.Scroll().IsCreated(), n > 25);
        // NumFilas follows the squad, 26 in the second pass, while the created rows counted below
        // stay at 25.
        EXPECT_EQ(p.NumFilas(0), n);
        int creadas = 0;
        for (int i = 0; i < KLBWinDorsales::kFilas; ++i)
            creadas += p.Fila(i).IsCreated() ? 1 : 0;
        EXPECT_EQ(creadas, 25);
    }
}

TEST_F(Dorsales, TheSampleWorldHasEveryPictureTheScreenLoads)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    std::vector<std::string> rutas = {"Graficos\\Dorsales\\rectan_mouse.bmp", "Graficos\\Dorsales\\rectan_on.bmp",
                                      "Graficos\\Dorsales\\linea_up_alpha.bmp", "Graficos\\Dorsales\\linea_down_alpha.bmp"};
    // Three parts by two states add 6 paths to the 4 above, 10 in all.
    for (const char* m : {"linea_up", "linea_center", "linea_down"})
        for (const char* e : {"_on.bmp", "_off.bmp"})
            rutas.push_back(std::string("Graficos\\Dorsales\\") + m + e);
    for (const std::string& r : rutas) {
        CGFXSurface s;
        EXPECT_TRUE(s.Create(r.c_str())) << r;
    }
}

}  // namespace
