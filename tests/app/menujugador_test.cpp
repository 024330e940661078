// Tests of the player button's pop-up menu: its entries by player, club, options and match state,
// the opening direction and place, the slide, fade and choice, and the commands on the player and club.
#include "app_entorno.h"

#include <algorithm>

#include "app/barraemergente.h"
#include "app/enlacewidgets.h"
#include "app/ventanamensaje.h"
#include "club/cajaequipo.h"
#include "club/cesiones.h"
#include "club/humanoequipoclub.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/peticioncesion.h"
#include "texts/tx_GFXButtonJugador.h"
#include "texts/tx_klbwinfichaj.h"
#include "texts/tx_klbwinfichaj_renovar.h"
#include "comun/graficos_pantallas.h"

namespace {

using Ids = std::vector<int>;

class MenuJugador : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        // Clubs 40 (the manager's, with an office), 50 and 60 (40's affiliate).
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.m_aEquipos.SetSize(3);
        const uint32_t ids[3] = {40, 50, 60};
        for (int i = 0; i < 3; ++i) {
            equipos.m_aEquipos[i].m_nId = ids[i];
            equipos.m_aEquipos[i].m_nCompeticion = 0xFFFF;
        }
        m_pClub = equipos.GetEquipo(40);
        m_pClub->m_pOficina = new CHumanoEquipoClub();
        CListaManagers& managers = *CContextoJuego::m_pListaManagers;
        managers.SetSize(1);
        managers[0].m_nEquipo = 40;
        m_pPropio = Jugador(40);
        m_pRival = Jugador(50);
        ASSERT_NE(m_Pantalla.Create(&Ventana(), CRectangulo(0, 0, 800, 600), "", 0, 1), 0);
        ASSERT_NE(m_Boton.Crear(&m_Pantalla, CRectangulo(100, 300, 600, 318), "", 0, 4500), 0);
        CKlbGFXDialog::s_bPartidoEnJuego = false;
    }
    void TearDown() override
    {
        m_Boton.CerrarMenu();
        m_Boton.Close();
        m_Pantalla.Close();
        CKlbGFXDialog::s_bPartidoEnJuego = false;
        EnlaceWidgets() = CEnlaceWidgets();
        PeticionFichaJugador() = CPeticionFichaJugador();
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
    CJugador* Jugador(uint16_t equipo)
    {
        auto* j = new CJugador();
        j->AsignarNombres("Nombre", "Nombre Completo");
        j->m_nEquipo = equipo;
        j->m_Contrato.m_nEquipo = equipo;
        EXPECT_NE(CContextoJuego::m_pListaJugadores->Insertar(j), nullptr);
        return j;
    }
    void Opcion(int n, int v) { CContextoJuego::m_pOpciones->SetOpcion(n, static_cast<uint8_t>(v)); }
    Ids Menu(CJugador* j)
    {
        m_Boton.CerrarMenu();
        m_Boton.SetJugador(j);
        m_Boton.RClicked(CPunto(250, 9));
        return m_Boton.IdsOpciones();
    }
    // Runs a command and answers the message window it shows (its text, or ""
    // when none was shown).
    std::string Comando(int id, int respuesta = 1, uint8_t marca = 0)
    {
        std::string visto;
        CGFXGuion g;
        g.Accion([&visto] {
             if (auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow))
                 visto = m->Texto().GetText();
         }).Terminar(respuesta);
        g.Encolar();
        m_Boton.EjecutarComando(id, marca);
        if (CGFXSistema::PasosGuionPendientes() > 0)
            CGFXSistema::Reiniciar();
        std::replace(visto.begin(), visto.end(), '\n', ' ');
        return visto;
    }

    CKlbGFXPopup m_Pantalla;
    CBarraEmergente m_Boton;
    CEquipo* m_pClub = nullptr;
    CJugador* m_pPropio = nullptr;
    CJugador* m_pRival = nullptr;
};

TEST_F(MenuJugador, EntradasSegunSusCondiciones)
{
    const Ids todoPropio = {6607, 6608, 6609, 6610, 6611, 6612, 6613, 6614, 6615, 6616, 6617, 6618, 6619};
    const Ids todoRival = {6601, 6602, 6603, 6604, 6605, 6617, 6606};
    EXPECT_EQ(Menu(m_pPropio), todoPropio);
    EXPECT_FALSE(m_Boton.MenuRival());
    EXPECT_EQ(Menu(m_pRival), todoRival);
    EXPECT_TRUE(m_Boton.MenuRival());

    // Automatic finances: no contract or market entries.
    Opcion(OPCION_FINANZAS_AUTOMATICAS, 1);
    EXPECT_EQ(Menu(m_pPropio), (Ids{6607, 6613, 6614, 6615, 6617, 6618, 6619}));
    EXPECT_EQ(Menu(m_pRival), (Ids{6601, 6617, 6606}));
    Opcion(OPCION_FINANZAS_AUTOMATICAS, 0);

    // During a match only the personal data.
    CKlbGFXDialog::s_bPartidoEnJuego = true;
    EXPECT_EQ(Menu(m_pPropio), (Ids{6607, 6617, 6619}));
    EXPECT_EQ(Menu(m_pRival), (Ids{6601, 6617, 6606}));
    CKlbGFXDialog::s_bPartidoEnJuego = false;

    // A player of the club held by the pool team is restricted.
    m_pPropio->m_nEquipo = 9955;
    EXPECT_EQ(Menu(m_pPropio), (Ids{6607, 6617, 6619}));
    m_pPropio->m_nEquipo = 40;

    // No player: a right click does nothing.
    m_Boton.CerrarMenu();
    m_Boton.SetJugador(nullptr);
    m_Boton.RClicked(CPunto(10, 5));
    EXPECT_FALSE(m_Boton.Abierto());
    EXPECT_EQ(m_Boton.NumOpciones(), 0);
}

TEST_F(MenuJugador, AbreDeslizaFundeYSeCierra)
{
    Opcion(OPCION_FINANZAS_AUTOMATICAS, 1);  // the other-player menu has three entries
    m_Boton.SetJugador(m_pRival);
    GFXPostRightClick(&m_Boton, CPunto(250, 9));
    GFXProcesarMensajes();
    ASSERT_TRUE(m_Boton.Abierto());
    ASSERT_EQ(m_Boton.NumOpciones(), 3);
    EXPECT_TRUE(CBarraEmergente::HaciaArriba()) << "the pointer at y 309 has room above";
    EXPECT_TRUE(m_Boton.Deslizando());
    EXPECT_FALSE(m_Boton.GetOpcion(1)->IsEnabled()) << "entries are disabled while the menu opens";
    // The slide ends once the offset passes 16 * 3 - 32 = 16: the third tick.
    GFXAvanzarReloj(10);
    EXPECT_TRUE(m_Boton.Deslizando());
    GFXAvanzarReloj(5);
    EXPECT_FALSE(m_Boton.Deslizando());
    EXPECT_TRUE(m_Boton.Fundiendo());
    EXPECT_TRUE(m_Boton.GetOpcion(1)->IsEnabled());
    // The fade rises by 14 each 5 ms tick: 19 ticks to reach 255.
    GFXAvanzarReloj(90);
    EXPECT_TRUE(m_Boton.Fundiendo());
    GFXAvanzarReloj(5);
    EXPECT_TRUE(m_Boton.Eligiendo());
    EXPECT_EQ(CBarraEmergente::NivelFundido(), 255);
    EXPECT_TRUE(m_Boton.HasTimer(CBarraEmergente::kTimerEleccion));

    // A second right click closes it.
    GFXPostRightClick(&m_Boton, CPunto(250, 9));
    GFXProcesarMensajes();
    EXPECT_FALSE(m_Boton.Abierto());
    EXPECT_EQ(m_Boton.NumOpciones(), 0);

    // Opened again, the pointer leaving the button and the column closes it
    // and stops every timer.
    GFXPostRightClick(&m_Boton, CPunto(250, 9));
    GFXProcesarMensajes();
    ASSERT_TRUE(m_Boton.Abierto());
    GFXPostMouseMove(&m_Pantalla, CPunto(20, 20));
    GFXProcesarMensajes();
    GFXAvanzarReloj(5);
    EXPECT_FALSE(m_Boton.Abierto());
    for (uint32_t t : {CBarraEmergente::kTimerDeslizar, CBarraEmergente::kTimerFundido, CBarraEmergente::kTimerEleccion})
        EXPECT_FALSE(m_Boton.HasTimer(t)) << t;
}

TEST_F(MenuJugador, UnaEntradaElegidaEjecutaSuOrden)
{
    m_Boton.SetJugador(m_pPropio);
    GFXPostRightClick(&m_Boton, CPunto(250, 9));
    GFXProcesarMensajes();
    GFXAvanzarReloj(300);  // slide and fade over
    ASSERT_TRUE(m_Boton.Eligiendo());
    // TACTICS (6613) is the seventh entry: the card's page 1, the screens end with 955.
    COpcionEmergente* tacticas = m_Boton.GetOpcion(6);
    ASSERT_EQ(tacticas->GetIdOpcion(), 6613);
    GFXPostClick(tacticas);
    GFXProcesarMensajes();
    GFXAvanzarReloj(50);
    EXPECT_FALSE(m_Boton.Abierto()) << "the chosen entry closes the menu";
    EXPECT_EQ(PeticionFichaJugador().m_pJugador, m_pPropio);
    EXPECT_EQ(PeticionFichaJugador().m_nPagina, 1);
    EXPECT_EQ(m_Pantalla.GetModalResult(), 955);
}

TEST_F(MenuJugador, DireccionYSitioDeLaColumna)
{
    // A button near the top: the column opens downward.
    CBarraEmergente arriba;
    ASSERT_NE(arriba.Crear(&m_Pantalla, CRectangulo(100, 10, 160, 28), "", 0, 4501), 0);
    arriba.SetJugador(m_pRival);
    arriba.RClicked(CPunto(55, 5));  // at the right edge of a narrow button
    ASSERT_TRUE(arriba.Abierto());
    EXPECT_FALSE(CBarraEmergente::HaciaArriba());
    const int anchoMedido = static_cast<int>(arriba.GetAncho()) - 4;
    EXPECT_EQ(arriba.GetIzquierda(), 160 - anchoMedido - 34) << "flush with the button's right edge";
    EXPECT_EQ(arriba.GetOpcion(0)->GetRect().top, 15) << "the first entry starts at the pointer";
    EXPECT_EQ(arriba.GetOpcion(0)->GetRect().Width(), static_cast<int>(arriba.GetAncho()) + 30);
    arriba.CerrarMenu();
    arriba.Close();
}

TEST_F(MenuJugador, OrdenesCambianJugadorYClub)
{
    m_Boton.SetJugador(m_pPropio);
    Menu(m_pPropio);
    m_Boton.CerrarMenu();
    // Loan and transfer lists toggle with their messages.
    EXPECT_EQ(Comando(CBarraEmergente::kCedible), std::string(tx_klbwinfichaj::TX_PUESTOCEDIBLE));
    EXPECT_TRUE(m_pPropio->EsCedible());
    EXPECT_EQ(Comando(CBarraEmergente::kCedible), std::string(tx_klbwinfichaj::TX_QUITADOCEDIBLE));
    EXPECT_FALSE(m_pPropio->EsCedible());
    EXPECT_EQ(Comando(CBarraEmergente::kTransferible), std::string(tx_klbwinfichaj::TX_PUESTOVENTA));
    EXPECT_TRUE(m_pPropio->EsTransferible());

    // Release with a squad of 16 or fewer is refused.
    EXPECT_EQ(Comando(CBarraEmergente::kDespedir), std::string(tx_klbwinfichaj::TX_DIRECTIVANOTEDEJA));

    // Naturalisation outside a competition that counts him as foreign.
    EXPECT_EQ(Comando(CBarraEmergente::kNacionalizar), std::string(tx_GFXButtonJugador::TX_EMERGENTE_NONACIONALIZAR));

    // No offers for him.
    EXPECT_EQ(Comando(CBarraEmergente::kVerOfertas), std::string(tx_GFXButtonJugador::TX_EMERGENTE_SINOFERTAS));

    // Renewal opens the card on page 5 with both bytes set.
    EXPECT_EQ(Comando(CBarraEmergente::kRenovar), "");
    const CPeticionFichaJugador& p = PeticionFichaJugador();
    EXPECT_EQ(p.m_pJugador, m_pPropio);
    EXPECT_EQ(p.m_nPagina, 5);
    EXPECT_EQ(p.m_bOtroClub, 1);
    EXPECT_EQ(p.m_bTraspaso, 1);
    EXPECT_EQ(m_Pantalla.GetModalResult(), 955);

    // Personal data runs the quick card; a flow code from it passes on.
    static int s_nFichas = 0;
    EnlaceWidgets().m_pFichaJugadorRival = [](CRORIridow*, CJugador*, CEquipo*) {
        ++s_nFichas;
        return s_nFichas == 1 ? 900 : 5002;
    };
    EXPECT_NO_THROW(m_Boton.EjecutarComando(CBarraEmergente::kDatosPersonales, 0));
    EXPECT_THROW(m_Boton.EjecutarComando(CBarraEmergente::kDatosPersonales, 0), CGFXException);
    EXPECT_EQ(s_nFichas, 2);
}

TEST_F(MenuJugador, CarteraNoRepiteNiDesborda)
{
    Menu(m_pRival);
    m_Boton.CerrarMenu();
    auto* oficina = dynamic_cast<CHumanoEquipoClub*>(m_pClub->m_pOficina);
    ASSERT_NE(oficina, nullptr);
    EXPECT_EQ(Comando(CBarraEmergente::kMeterCartera, 1, 1), "");
    ASSERT_EQ(oficina->m_aCartera.GetNum(), 1);
    EXPECT_EQ(oficina->m_aCartera[0].m_nJugador, m_pRival->m_nId);
    EXPECT_EQ(oficina->m_aCartera[0].m_nEtapa, CEntradaCartera::kNegociando) << "the secretary's flag marks it 3";
    EXPECT_EQ(Comando(CBarraEmergente::kMeterCartera, 1, 0), "") << "already followed: nothing, no message";
    EXPECT_EQ(oficina->m_aCartera.GetNum(), 1);
    // A full portfolio refuses with its message.
    for (int i = 1; i < CHumanoEquipoClub::kMaxCartera; ++i) {
        CEntradaCartera e;
        e.m_nJugador = 1000u + static_cast<uint32_t>(i);
        e.m_nEtapa = CEntradaCartera::kObservando;
        oficina->m_aCartera.Anadir(e);
    }
    m_Boton.SetJugador(Jugador(50));
    EXPECT_EQ(Comando(CBarraEmergente::kMeterCartera, 1, 0), std::string(tx_klbwinfichaj::TX_CARTERA_LLENA));
    EXPECT_EQ(oficina->m_aCartera.GetNum(), CHumanoEquipoClub::kMaxCartera);
}

TEST_F(MenuJugador, PeticionDeCesionVaAlClubOALaFilial)
{
    Opcion(OPCION_FILIAL, 1);
    m_pClub->m_nFilial = 60;
    // Money for the fee, the club's and its affiliate's: what they can pay is checked below.
    CCajaEquipo caja(*m_pClub);
    caja.SetSaldo(4000000000.0);
    caja.SetDineroDisponible(2000000000.0);
    CContextoJuego::m_pListaEquipos->GetEquipo(60)->SetPresupuesto(4000000000.0);
    const struct {
        int edad;
        uint8_t cualidades[4];  // speed, stamina, aggression, quality
        uint16_t receptor;
        bool aFilial;
    } casos[] = {
        {21, {70, 70, 70, 73}, 60, true},   // sum 283: average 70
        {21, {70, 70, 70, 74}, 40, false},  // sum 284: average 71
        {22, {70, 70, 70, 73}, 40, false},
    };
    for (const auto& c : casos) {
        CJugador* j = Jugador(50);
        // A birth date that makes him that old on the game's date.
        for (int ano = 1960; ano < 2000 && j->GetEdad() != c.edad; ++ano)
            j->m_FechaNacimiento = CNXDate(1, 7, ano);
        ASSERT_EQ(j->GetEdad(), c.edad);
        j->m_nVelocidad = c.cualidades[0];
        j->m_nResistencia = c.cualidades[1];
        j->m_nAgresividad = c.cualidades[2];
        j->m_nCalidad = c.cualidades[3];
        Menu(j);
        m_Boton.CerrarMenu();
        EXPECT_EQ(Comando(CBarraEmergente::kPedirCesion), std::string(tx_klbwinfichaj::TX_CESIONPEDIDA))
            << "the request made is reported";
        EXPECT_EQ(j->m_nEquipoProximo, c.receptor) << j->GetEdad();
        EXPECT_EQ(j->m_nTemporadaProxima, 255) << "no loan window outside England";
        EXPECT_EQ(j->m_nFlagsProximo != 0, c.aFilial);
        // The request the weekly pass answers is the club's, the flag sending him on to its
        // affiliate, with its thread in the club's state of offers.
        EXPECT_EQ(j->m_PeticionCesion.GetEquipo(), m_pClub->m_nId);
        EXPECT_EQ((j->m_PeticionCesion.m_nFlags & CPeticionCesion::kAFilial) != 0, c.aFilial);
        EXPECT_EQ(j->m_PeticionCesion.m_nDuracion, 255);
        EXPECT_NE(m_pClub->BuscarNegociacion(j->m_nId), nullptr);
        // Withdrawn, it leaves nothing: neither the request nor the next-season note.
        m_pClub->RetirarOferta(j, false);
        EXPECT_FALSE(j->m_PeticionCesion.Existe());
        EXPECT_EQ(j->m_nEquipoProximo, 0u);
        EXPECT_EQ(m_pClub->BuscarNegociacion(j->m_nId), nullptr);
    }
}

// The menu's loan request is checked as the card's is, and says what became of it: the fee the
// player's club asks against the week's balance and the board's money for transfers, then the
// request itself, which his club does not keep for a player who plays for another team or whom a
// team of the same or a higher division already has for next season. Only a request made leaves
// something for the weekly pass.
TEST_F(MenuJugador, PeticionDeCesionComprobadaYContada)
{
    struct Caso {
        const char* nombre;
        double saldo, disponible;  // fractions of the fee
        uint16_t juegaEn;          // the team he plays for (his club: 50)
        bool reclamado;            // team 60, of the club's division, has him for next season
        const char* mensaje;
    };
    const Caso casos[] = {
        {"sin caja", 0.5, 0.5, 50, false, tx_klbwinfichaj_renovar::TX_NOCASHDISPONIBLE},
        {"caja sin permiso", 2.0, 0.5, 50, false, tx_klbwinfichaj_renovar::TX_DIRECTIVANODEJAPAGARTANTO},
        {"cedido en otro club", 2.0, 1.0, 60, false, tx_klbwinfichaj::TX_CESIONFUERADESUCLUB},
        {"ya lo tiene otro", 2.0, 1.0, 50, true, tx_klbwinfichaj::TX_CESIONPEDIDOPOROTRO},
        {"pedida", 2.0, 1.0, 50, false, tx_klbwinfichaj::TX_CESIONPEDIDA},
    };
    CEquipo* otro = CContextoJuego::m_pListaEquipos->GetEquipo(60);
    m_pClub->m_nNivel = otro->m_nNivel = 2;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CJugador* j = Jugador(50);
        j->m_nVelocidad = j->m_nResistencia = j->m_nAgresividad = j->m_nCalidad = 70;
        const double precio = PrecioCesionAPagar(*CContextoJuego::m_pListaEquipos->GetEquipo(50), j);
        ASSERT_GT(precio, 0.0);
        CCajaEquipo caja(*m_pClub);
        caja.SetSaldo(c.saldo * precio);
        caja.SetDineroDisponible(c.disponible * precio);
        j->m_nEquipo = c.juegaEn;
        if (c.reclamado)
            j->m_nEquipoProximo = 60;
        Menu(j);
        m_Boton.CerrarMenu();
        EXPECT_EQ(Comando(CBarraEmergente::kPedirCesion), std::string(c.mensaje));
        const bool pedida = c.mensaje == tx_klbwinfichaj::TX_CESIONPEDIDA;
        EXPECT_EQ(j->m_PeticionCesion.Existe(), pedida);
        EXPECT_EQ(m_pClub->BuscarNegociacion(j->m_nId) != nullptr, pedida);
        EXPECT_EQ(j->m_nEquipoProximo, pedida ? 40u : (c.reclamado ? 60u : 0u));
    }
}

}  // namespace
