// The local-network games' windows driven by posted clicks over an in-memory network: the rows of
// the listed games (tag left out, scrolling, choosing), a game of another version refused with its
// message and the window left open, and a game created through the create-game window (the player
// numbers that leave no room disabled, a name already listed refused) ending the list with 6017.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/contexto.h"
#include "online/netplay/multijugador.h"
#include "online/netplay/salared.h"
#include "online/netplay/sesionred.h"
#include "online/netplay/ventanaspartidasred.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "tests/online/red_memoria.h"
#include "texts/tx_MIXED.h"

using pruebared::CRedMemoria;

namespace {

std::vector<std::string>& AvisosLista()
{
    static std::vector<std::string> a;
    return a;
}


SSesionRed SesionListada(const std::string& nombre)
{
    SSesionRed s;
    std::memcpy(s.m_szNombre, nombre.data(), std::min(nombre.size(), sizeof s.m_szNombre - 1));
    return s;
}

class VentanasPartidasRed : public ::testing::Test {
protected:
    void SetUp() override
    {
        GFXIniciarPruebas();
        CrearContextoJuego();
        m_Avisos = AvisosRed();
        m_Locales = JugadoresLocales();
        m_nJugadores = NumeroJugadoresPartidaRed();
        AvisosLista().clear();
        AvisosRed().m_pMostrar = [](const char* t, uint32_t) { AvisosLista().push_back(t ? t : ""); };
        ASSERT_TRUE(m_Raiz.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 0));
    }
    void TearDown() override
    {
        m_Raiz.Close();
        AvisosRed() = m_Avisos;
        JugadoresLocales() = m_Locales;
        NumeroJugadoresPartidaRed() = m_nJugadores;
        DestruirContextoJuego();
        GFXIniciarPruebas();
    }
    static void Locales(int n)
    {
        const bool activos[3] = {n > 0, n > 1, n > 2};
        const char* nombres[3] = {"Hugo", "Ana", "Eva"};
        JugadoresLocales().Rellenar("PC-SALON", activos, nombres);
    }

    CAvisosRed m_Avisos;
    SJugadoresLocales m_Locales;
    int32_t m_nJugadores = 4;
    CGFXDialog m_Raiz;
};

}  // namespace

TEST_F(VentanasPartidasRed, FilasDesplazamientoYVersionDistinta)
{
    Locales(1);
    CRedMemoria red;
    CSesionRedServidor sesion(&red);
    // Nine games: the first without the tag, the others with it.
    red.m_aS.push_back(SesionListada("Vieja"));
    for (int i = 1; i < 9; ++i)
        red.m_aS.push_back(SesionListada(NombreSesionConEtiqueta(("Liga " + std::to_string(i)).c_str())));
    KLBWinPartidasRed v(&sesion);
    ASSERT_EQ(v.Init(&m_Raiz, nullptr, 0), 1);
    v.Show();
    GFXProcesarMensajes();
    EXPECT_STREQ(v.Fila(0).GetText(), "Vieja");
    EXPECT_STREQ(v.Fila(1).GetText(), "Liga 1") << "the tag is not shown";
    EXPECT_FALSE(v.BotonUnirse().IsEnabled()) << "nothing chosen yet";
    EXPECT_FALSE(v.Fila(0).GetCheck());

    // Scrolling: two rows down, the first row is the third game; no further than the last row.
    for (int i = 0; i < 4; ++i) {
        if (v.Desplazamiento() < 2 && GFXPostClickId(&v, KLBWinPartidasRed::kIdAbajo))
            GFXProcesarMensajes();
    }
    EXPECT_EQ(v.Desplazamiento(), 2);
    EXPECT_STREQ(v.Fila(0).GetText(), "Liga 2");
    EXPECT_FALSE(GFXPostClickId(&v, KLBWinPartidasRed::kIdAbajo)) << "the last game is on the last row";
    ASSERT_TRUE(GFXPostClickId(&v, KLBWinPartidasRed::kIdArriba));
    ASSERT_TRUE(GFXPostClickId(&v, KLBWinPartidasRed::kIdArriba));
    GFXProcesarMensajes();
    EXPECT_EQ(v.Desplazamiento(), 0);

    // The game of another version: refused before any join, the window stays and goes on listing.
    ASSERT_TRUE(GFXPostClickControl(&v.Fila(0)));
    GFXProcesarMensajes();
    EXPECT_TRUE(v.Fila(0).GetCheck());
    EXPECT_EQ(v.Lista().Seleccion(), 0);
    ASSERT_TRUE(v.BotonUnirse().IsEnabled());
    ASSERT_TRUE(GFXPostClickControl(&v.BotonUnirse()));
    GFXProcesarMensajes();
    EXPECT_EQ(AvisosLista(), (std::vector<std::string>{tx_MIXED::TX_VER_DIFERENTE}));
    EXPECT_TRUE(red.m_aEnviados.empty()) << "no join request";
    EXPECT_TRUE(v.HasTimer(KLBWinPartidasRed::kTimerLista));

    // A game gone from the list empties its row.
    red.m_aS.resize(1);
    GFXAvanzarReloj(KLBWinPartidasRed::kPeriodoLista_ms + 10);
    EXPECT_STREQ(v.Fila(1).GetText(), "");
    EXPECT_FALSE(v.Fila(1).IsEnabled());
    v.Close();
}

TEST_F(VentanasPartidasRed, CrearUnaPartidaDesdeSuVentana)
{
    const struct {
        int locales;
        bool dos, tres;  // enabled
    } casos[] = {{1, true, true}, {2, false, true}, {3, false, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.locales);
        Locales(c.locales);
        CRedMemoria red;
        CSesionRedServidor sesion(&red);
        red.m_aS.push_back(SesionListada(NombreSesionConEtiqueta("Liga")));
        const std::string nombreAntes = sesion.GetNombreSesion();
        KLBWinPartidasRed v(&sesion);
        ASSERT_EQ(v.Init(&m_Raiz, nullptr, 0), 1);
        v.Show();
        bool vista = false;
        CGFXGuion guion;
        auto crear = [] { return dynamic_cast<KLBWinCrearPartida*>(CRORIridow::modalWindow); };
        guion.Click(&v.BotonCrear())
            .Accion([&] {
                KLBWinCrearPartida* w = crear();
                ASSERT_NE(w, nullptr);
                vista = true;
                EXPECT_TRUE(w->BotonNumero(4).GetCheck()) << "four to start with";
                EXPECT_EQ(NumeroJugadoresPartidaRed(), 4);
                EXPECT_EQ(w->BotonNumero(2).IsEnabled(), c.dos);
                EXPECT_EQ(w->BotonNumero(3).IsEnabled(), c.tres);
                // A disabled number cannot be clicked; an enabled one is taken.
                EXPECT_EQ(GFXPostClickControl(&w->BotonNumero(3)), c.tres);
            })
            .Accion([&] {
                KLBWinCrearPartida* w = crear();
                EXPECT_EQ(NumeroJugadoresPartidaRed(), c.tres ? 3 : 4);
                EXPECT_EQ(w->BotonNumero(3).GetCheck(), c.tres ? 1 : 0);
                EXPECT_EQ(w->BotonNumero(4).GetCheck(), c.tres ? 0 : 1);
                // A name already listed keeps the window open.
                EXPECT_TRUE(GFXPostClickControl(&w->Campo()));
            })
            .Texto("Liga")
            .Accion([&] { EXPECT_TRUE(GFXPostClickControl(&crear()->BotonAceptar())); })
            .Accion([&] {
                KLBWinCrearPartida* w = crear();
                ASSERT_NE(w, nullptr) << "a name already listed is refused";
                EXPECT_EQ(std::string(sesion.GetNombreSesion()), nombreAntes) << "no session made";
                w->Campo().SetText("Liga Norte");
                EXPECT_TRUE(GFXPostClickControl(&w->BotonAceptar()));
            })
            .Terminar(-1);
        EXPECT_EQ(guion.EjecutarModal(v), kResultadoEnPartidaRed);
        EXPECT_TRUE(vista);
        EXPECT_EQ(std::string(sesion.GetNombreSesion()), NombreSesionConEtiqueta("Liga Norte"))
            << "the tag follows the typed name";
        EXPECT_FALSE(v.HasTimer(KLBWinPartidasRed::kTimerLista));
        v.Close();
    }
}
