// The man-marking screen: stored pairings shown at opening, pairing and re-pairing, clearing, the
// automatic pairing rules, the two marking lines and their tracks, and the mini-pitch markers.
#include <gtest/gtest.h>

#include <memory>

#include "entorno_pantalla_partido.h"
#include "screens/club/squad/klbwinemparejamientos.h"

using partido::kLocal;
using partido::kVisitante;

namespace {

class Emparejamientos : public PruebaPantallaPartido<KLBWinEmparejamientos> {
protected:
    void SetUp() override
    {
        PruebaPantallaPartido::SetUp();
        HacerHumano(kLocal);
        m_partido = NuevoPartido();
        CContextoJuego::m_pPartidoActual = &m_partido;
    }
    void Limpiar() override { CContextoJuego::m_pPartidoActual = nullptr; }
    KLBWinEmparejamientos& Pantalla()
    {
        if (!m_pPantalla) {
            m_pPantalla = new KLBWinEmparejamientos();
            EXPECT_NE(m_pPantalla->Init(nullptr, &Equipo(kLocal), 1), 0);
        }
        return *m_pPantalla;
    }
    void Pulsar(uint32_t id) { PulsarEn(Pantalla(), id); }
    uint8_t Byte(int slot) { return Equipo(kLocal).m_aMarcaje[slot - 1]; }
    // The rival's player in a slot gets a role.
    void RolRival(int slot, uint8_t rol) { Equipo(kVisitante).BuscarJugadorPorDorsal(slot)->m_nPosicion = rol; }

    CPartido m_partido;
};

TEST_F(Emparejamientos, OpeningShowsTheStoredPairings)
{
    Equipo(kLocal).m_aMarcaje[2] = 5;   // slot 3 marks the rival's slot 5
    Equipo(kLocal).m_aMarcaje[9] = 12;  // no marking
    KLBWinEmparejamientos& p = Pantalla();
    EXPECT_EQ(p.GetRival(), &Equipo(kVisitante));
    EXPECT_EQ(p.FilaMarcaje(1).GetJugador(), &Jugador(20205));
    EXPECT_FALSE(p.FilaRival(3).IsEnabled());
    EXPECT_EQ(p.FilaMarcaje(8).GetJugador(), nullptr);
    for (int r = 0; r < 10; ++r)
        if (r != 3) {
            EXPECT_TRUE(p.FilaRival(r).IsEnabled()) << r;
        }
    EXPECT_EQ(p.FilaMarcador(0).GetJugador(), &Jugador(10102));
    EXPECT_EQ(p.FilaRival(9).GetJugador(), &Jugador(20211));
}

TEST_F(Emparejamientos, PairingRePairingUnpairingAndClearing)
{
    KLBWinEmparejamientos& p = Pantalla();
    // No marker: a rival click does nothing; toggled on and off again likewise.
    Pulsar(122);
    Pulsar(100);
    Pulsar(100);
    EXPECT_EQ(p.GetMarcador(), -1);
    Pulsar(122);
    for (int s = 1; s <= 11; ++s)
        EXPECT_EQ(Byte(s), 0) << s;

    Pulsar(100);  // slot 2 marks ...
    Pulsar(122);  // ... the rival's slot 4
    EXPECT_EQ(Byte(2), 4);
    EXPECT_FALSE(p.FilaRival(2).IsEnabled());
    EXPECT_EQ(p.FilaMarcaje(0).GetJugador(), &Jugador(20204));
    Pulsar(126);  // the marker stays chosen: re-paired to slot 8
    EXPECT_EQ(Byte(2), 8);
    EXPECT_TRUE(p.FilaRival(2).IsEnabled()) << "the earlier rival is free again";
    EXPECT_FALSE(p.FilaRival(6).IsEnabled());

    Pulsar(103);  // slot 5 marks slot 3
    Pulsar(121);
    EXPECT_EQ(p.GetMarcador(), 3);
    EXPECT_FALSE(p.FilaMarcador(0).GetCheck()) << "only the last toggled row is the marker";
    p.Emparejar(6);  // a marked rival cannot be taken twice
    EXPECT_EQ(Byte(5), 3);

    Pulsar(140);  // unpair slot 2
    EXPECT_EQ(Byte(2), 0);
    EXPECT_TRUE(p.FilaRival(6).IsEnabled());
    EXPECT_EQ(p.FilaMarcaje(0).GetJugador(), nullptr);

    Equipo(kLocal).m_aMarcaje[0] = 9;  // the goalkeeper's byte is never touched
    Pulsar(905);
    for (int s = 2; s <= 11; ++s)
        EXPECT_EQ(Byte(s), 0) << s;
    EXPECT_EQ(Byte(1), 9);
    for (int r = 0; r < 10; ++r) {
        EXPECT_TRUE(p.FilaRival(r).IsEnabled()) << r;
        EXPECT_EQ(p.FilaMarcaje(r).GetJugador(), nullptr) << r;
    }
}

TEST_F(Emparejamientos, AutomaticPairing)
{
    // The club's slots 2..5: left back (2), left centre-back (4), right centre-back (5), right back (1).
    struct Caso {
        const char* que;
        int rolesRival[10];  // rival slots 2..11
        int bytes[10];       // expected bytes of club slots 2..11
    };
    const Caso casos[] = {
        {"centre forward and both wingers", {2, 4, 5, 1, 10, 11, 13, 6, 8, 12}, {7, 10, 0, 8, 0, 0, 0, 0, 0, 0}},
        {"no rule: the first defender takes the first role 11 to 13", {2, 4, 5, 1, 10, 17, 7, 6, 9, 12},
         {11, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"nothing applies", {2, 4, 5, 1, 10, 17, 7, 6, 9, 14}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"two centre forwards take both centre-backs", {8, 4, 5, 1, 10, 17, 7, 6, 8, 12}, {0, 2, 10, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        delete m_pPantalla;
        m_pPantalla = nullptr;
        for (int s = 1; s <= 11; ++s)
            Equipo(kLocal).m_aMarcaje[s - 1] = 0;
        for (int s = 2; s <= 11; ++s)
            RolRival(s, static_cast<uint8_t>(c.rolesRival[s - 2]));
        KLBWinEmparejamientos& p = Pantalla();
        Pulsar(202);
        for (int s = 2; s <= 11; ++s) {
            EXPECT_EQ(Byte(s), c.bytes[s - 2]) << "slot " << s;
            const bool marcado = c.bytes[s - 2] != 0;
            EXPECT_EQ(p.FilaMarcaje(s - 2).GetJugador() != nullptr, marcado) << s;
            if (marcado) {
                EXPECT_FALSE(p.FilaRival(c.bytes[s - 2] - 2).IsEnabled());
            }
        }
    }
}

TEST_F(Emparejamientos, MarkingLinesAndTheirTracks)
{
    KLBWinEmparejamientos& p = Pantalla();
    CEquipo& e = Equipo(kLocal);
    ASSERT_EQ(e.m_nLineaDefensa, 113u);
    ASSERT_EQ(e.m_nLineaAtaque, 283u);
    // d = 113 x 152 / 454 = 37, m = 283 x 152 / 454 = 94.
    EXPECT_EQ(p.PistaDefensa().GetRect(), CRectangulo(304, 388, 424, 504));
    EXPECT_EQ(p.PistaMedio().GetRect(), CRectangulo(341, 404, 482, 520));
    EXPECT_EQ(p.BotonDefensa().GetRect(), CRectangulo(37, 0, 63, 116));
    EXPECT_EQ(p.BotonMedio().GetRect(), CRectangulo(57, 0, 83, 116));

    // M to 20 in its track: (37 + 20 + 1) x 454 / 152 = 173, m = 57.
    p.MoverLineaMedio(20);
    EXPECT_EQ(e.m_nLineaAtaque, 173u);
    EXPECT_EQ(p.PistaDefensa().GetRect(), CRectangulo(304, 388, 387, 504));
    // D to the far left stores 0 and the midfield track follows.
    p.MoverLineaDefensa(0);
    EXPECT_EQ(e.m_nLineaDefensa, 0u);
    EXPECT_EQ(p.PistaMedio().GetRect(), CRectangulo(304, 404, 482, 520));
    EXPECT_EQ(p.BotonMedio().GetRect(), CRectangulo(57, 0, 83, 116)) << "M keeps its place on the screen";
    // D as far right as its track allows stays at or before M.
    p.MoverLineaDefensa(p.PistaDefensa().Width() - 26);
    EXPECT_LE(e.m_nLineaDefensa * 152 / 454, e.m_nLineaAtaque * 152 / 454);
    EXPECT_EQ(e.m_nLineaDefensa, 170u);  // 57 x 454 / 152
}

TEST_F(Emparejamientos, MiniPitchMarkers)
{
    KLBWinEmparejamientos& p = Pantalla();
    // Slot 2 of the 4-4-2: arrow point (140, 55), ball point (70, 55).
    p.Notify(GFX_EV_RATON_DENTRO, &p.FilaMarcador(0));
    EXPECT_EQ(p.MarcaFlecha().GetRect().TopLeft(), CPunto(362, 424));
    EXPECT_EQ(p.MarcaBola().GetRect().TopLeft(), CPunto(339, 424));
    p.Notify(GFX_EV_RATON_DENTRO, &p.FilaRival(0));
    EXPECT_EQ(p.MarcaFlecha().GetRect().TopLeft(), CPunto(405, 466));
    EXPECT_EQ(p.MarcaBola().GetRect().TopLeft(), CPunto(428, 466));
    p.Notify(GFX_EV_RATON_FUERA, &p.FilaRival(0));
    EXPECT_FALSE(p.MarcaFlecha().IsCreated());
    EXPECT_FALSE(p.MarcaBola().IsCreated());
}

TEST_F(Emparejamientos, WithoutACurrentMatchThereIsNoRival)
{
    CContextoJuego::m_pPartidoActual = nullptr;
    KLBWinEmparejamientos& p = Pantalla();
    EXPECT_EQ(p.GetRival(), nullptr);
    for (int r = 0; r < 10; ++r)
        EXPECT_EQ(p.FilaRival(r).GetJugador(), nullptr);
    Pulsar(202);
    Pulsar(100);
    Pulsar(121);
    for (int s = 2; s <= 11; ++s)
        EXPECT_EQ(Byte(s), 0);
}

}  // namespace
