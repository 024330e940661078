// The virtual competition set-up (984), headless: the state after a reset, the kind and count switches
// re-dealing the places, a typed name making a place human, the squad brought up to 17, the fills from a
// seeded generator and short of clubs, the club picker's left-out list, the own-club request and
// continuing into the virtual league or cup with its human managers.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "competitions/competicion.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "entorno_pantallas.h"
#include "entorno_principal.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "app/fabricapantallas.h"
#include "screens/competitions/info/pantallaequipopropio.h"
#include "screens/competitions/info/pantallaseleccionsimuladormundial.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "tinta_plena.h"

namespace {

using PSim = CPantallaSeleccionSimuladorMundial;

// Where the stand-in club picker writes the clubs it was told to leave out.
std::vector<uint32_t>* s_pExcluidosVirtual = nullptr;

struct CClubVirtualPrueba {
    uint16_t id;
    uint8_t pais;
    int media;  // every player's four basic skills
};
// Spanish clubs 101..110 (two far from the starting reference 75), foreign ones 201..204.
const CClubVirtualPrueba kClubesVirtuales[] = {
    {101, 22, 70}, {102, 22, 72}, {103, 22, 74}, {104, 22, 76}, {105, 22, 78}, {106, 22, 80},
    {107, 22, 55}, {108, 22, 95}, {109, 22, 71}, {110, 22, 79}, {201, 36, 75}, {202, 36, 73},
    {203, 36, 77}, {204, 36, 60},
};

class SimuladorMundial : public PruebaPantallasConPrincipal {
protected:
    void SetUp() override
    {
        PruebaPantallasConPrincipal::SetUp();
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        const int n = static_cast<int>(sizeof kClubesVirtuales / sizeof kClubesVirtuales[0]);
        equipos.m_aEquipos.SetSize(n + 1);
        for (int i = 0; i < n; ++i) {
            CEquipo& e = equipos.m_aEquipos[i];
            e.Iniciar(kClubesVirtuales[i].id);
            e.m_nPais = kClubesVirtuales[i].pais;
            e.m_nPaisLiga = kClubesVirtuales[i].pais;
            e.SetNombre("Club");
        }
        // The end of the real clubs.
        equipos.m_aEquipos[n].Iniciar(CEquipo::kIdFinReales);
        for (const CClubVirtualPrueba& c : kClubesVirtuales)
            for (int k = 0; k < 2; ++k)
                Jugador(c.id, c.media, 5);
        SeleccionVirtual().Reiniciar();
        EquipoPropio() = {};
        std::srand(1234);
    }
    void TearDown() override
    {
        PSim::s_pElegirEquipo = nullptr;
        CerrarPantalla(m_pPantalla);
        CContextoJuego::m_pListaCompeticiones->BorrarTodas();
        PruebaPantallasConPrincipal::TearDown();
    }
    // A player of a club (0: free) with all four basic skills at `media` and that main position.
    CJugador* Jugador(uint16_t club, int media, int posicion)
    {
        auto* j = new CJugador;
        j->m_nId = ++m_nUltimoJugador;
        j->m_nEquipo = club;
        j->m_nVelocidad = j->m_nResistencia = j->m_nAgresividad = j->m_nCalidad = static_cast<uint8_t>(media);
        j->m_aPosiciones[0] = static_cast<uint8_t>(posicion);
        CContextoJuego::m_pListaJugadores->Insertar(j);
        if (club)
            CContextoJuego::m_pListaEquipos->GetEquipo(club)->m_aPlantilla.Anadir(j);
        return j;
    }
    int Abrir(int reiniciar)
    {
        if (m_pPantalla)
            m_pPantalla->Close();
        m_pPantalla = std::make_unique<PSim>();
        return m_pPantalla->Init(&m_Pantalla, nullptr, reiniciar);
    }
    // A click on a control with that id and value, as the drop-downs' choices send it.
    void Pulsar(CGFXDialog& dialogo, uint32_t id, uintptr_t valor = 0)
    {
        CGFXButtonControl b;
        ASSERT_TRUE(b.Create(&dialogo, CRectangulo(0, 0, 5, 5), "", 0, id));
        b.SetData(valor);
        dialogo.Notify(GFX_EV_CLICK, &b);
        b.Close();
    }
    void Tipo(int tipo) { Pulsar(*m_pPantalla, static_cast<uint32_t>(tipo), static_cast<uintptr_t>(tipo)); }
    void Cuenta(int n) { Pulsar(*m_pPantalla, static_cast<uint32_t>(79 + n / 2), static_cast<uintptr_t>(n)); }
    // The screen opened afresh (Abrir(1)) with a competition of that kind and club count picked; the kind
    // only where it is not the single-leg cup the screen opens on. Answers what Init answered.
    int AbrirCon(int tipo, int cuenta)
    {
        const int r = Abrir(1);
        if (r == 0)
            return r;
        if (tipo != CSeleccionVirtual::kCopaIda)
            Tipo(tipo);
        Cuenta(cuenta);
        return r;
    }
    static CHuecoVirtual& Hueco(int i) { return SeleccionVirtual().huecos[i]; }
    bool Seguir() { return m_pPantalla->BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled(); }
    std::vector<uintptr_t> ValoresCuenta()
    {
        std::vector<uintptr_t> v;
        for (int i = 0; i < m_pPantalla->BotonCuenta().GetNumOpciones(); ++i)
            v.push_back(m_pPantalla->BotonCuenta().GetOpcion(i)->GetData());
        return v;
    }
    int FilasCreadas()
    {
        int n = 0;
        for (int i = 0; i < CSeleccionVirtual::kHuecos; ++i)
            n += m_pPantalla->Fila(i).IsCreated() ? 1 : 0;
        return n;
    }

    std::unique_ptr<PSim> m_pPantalla;
    uint32_t m_nUltimoJugador = 1000;
};

TEST_F(SimuladorMundial, TrasReiniciarCopaDeDosVaciaYSinSeguir)
{
    // Something left from an earlier visit that the reset must clear.
    SeleccionVirtual().tipo = CSeleccionVirtual::kLigaIdaVuelta;
    SeleccionVirtual().numEquipos = 10;
    Hueco(0) = {101, "ANA", 1};
    ASSERT_NE(Abrir(1), 0);
    EXPECT_EQ(SeleccionVirtual().tipo, CSeleccionVirtual::kCopaIda);
    EXPECT_EQ(SeleccionVirtual().numEquipos, 2);
    for (int i = 0; i < CSeleccionVirtual::kHuecos; ++i) {
        EXPECT_EQ(Hueco(i).equipo, 0) << i;
        EXPECT_EQ(Hueco(i).humano, 0) << i;
        EXPECT_STREQ(Hueco(i).nombre, tx_MIXED::TX_ORDENADOR) << i;
    }
    EXPECT_EQ(FilasCreadas(), 2);
    EXPECT_STREQ(m_pPantalla->Fila(1).Nombre().GetText(), tx_MIXED::TX_ORDENADOR);
    EXPECT_EQ(ValoresCuenta(), (std::vector<uintptr_t>{2, 4, 8, 16}));
    EXPECT_FALSE(Seguir());
    EXPECT_TRUE(m_pPantalla->BotonCompletarPais().IsEnabled());
    EXPECT_TRUE(m_pPantalla->BotonCompletarMundo().IsEnabled());
    EXPECT_FALSE(m_pPantalla->BotonBorrar().IsEnabled());
    // Reopened without the reset the choices stay.
    Cuenta(8);
    Hueco(5).equipo = 103;
    ASSERT_NE(Abrir(0), 0);
    EXPECT_EQ(SeleccionVirtual().numEquipos, 8);
    EXPECT_EQ(Hueco(5).equipo, 103);
    EXPECT_EQ(FilasCreadas(), 8);
    EXPECT_TRUE(m_pPantalla->BotonBorrar().IsEnabled());
}

TEST_F(SimuladorMundial, ElCambioDeTipoVuelveARepartirLosHuecos)
{
    struct Caso {
        int tipo, cuenta, nuevoTipo, cuentaEsperada;
        size_t opciones;
    };
    const Caso casos[] = {
        {CSeleccionVirtual::kLigaIda, 12, CSeleccionVirtual::kCopaIda, 16, 4},
        {CSeleccionVirtual::kLigaIdaVuelta, 20, CSeleccionVirtual::kCopaIdaVuelta, 16, 4},
        {CSeleccionVirtual::kLigaIda, 6, CSeleccionVirtual::kCopaIdaVuelta, 16, 4},
        {CSeleccionVirtual::kLigaIda, 8, CSeleccionVirtual::kCopaIda, 8, 4},
        {CSeleccionVirtual::kCopaIda, 16, CSeleccionVirtual::kLigaIdaVuelta, 16, 10},
        {CSeleccionVirtual::kCopaIda, 4, CSeleccionVirtual::kLigaIda, 4, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuenta);
        ASSERT_NE(AbrirCon(c.tipo, c.cuenta), 0);
        ASSERT_EQ(SeleccionVirtual().numEquipos, c.cuenta);
        Tipo(c.nuevoTipo);
        EXPECT_EQ(SeleccionVirtual().tipo, c.nuevoTipo);
        EXPECT_EQ(SeleccionVirtual().numEquipos, c.cuentaEsperada);
        EXPECT_EQ(ValoresCuenta().size(), c.opciones);
        EXPECT_EQ(FilasCreadas(), c.cuentaEsperada);
        EXPECT_STREQ(m_pPantalla->TextoTipo().GetText(), m_pPantalla->BotonTipo().GetOpcion(c.nuevoTipo - 61)->GetTexto());
    }
}

TEST_F(SimuladorMundial, LosHuecosQueVuelvenNoRepitenClub)
{
    ASSERT_NE(AbrirCon(CSeleccionVirtual::kLigaIda, 12), 0);
    for (int i = 0; i < 12; ++i)
        Hueco(i).equipo = static_cast<uint16_t>(i < 10 ? 101 + i : 201 + (i - 10));
    Hueco(12).equipo = 104;  // also in place 3
    Hueco(13).equipo = 203;  // in no shown place
    Hueco(14).equipo = 202;  // also in place 11
    Tipo(CSeleccionVirtual::kCopaIda);
    ASSERT_EQ(SeleccionVirtual().numEquipos, 16);
    EXPECT_EQ(Hueco(12).equipo, 0);
    EXPECT_EQ(Hueco(13).equipo, 203);
    EXPECT_EQ(Hueco(14).equipo, 0);
    EXPECT_EQ(Hueco(3).equipo, 104);
}

TEST_F(SimuladorMundial, UnNombreEscritoHaceHumanoElHueco)
{
    ASSERT_NE(Abrir(1), 0);
    CFilaEquipoVirtual& fila = m_pPantalla->Fila(1);
    fila.Nombre().SetText("");
    for (char c : std::string("LUIS"))
        fila.Nombre().GFXEvChar(static_cast<unsigned char>(c), 1);
    EXPECT_STREQ(Hueco(1).nombre, "LUIS");
    EXPECT_EQ(Hueco(1).humano, 1);
    EXPECT_EQ(fila.Jugador().GetCheck(), 1);
    EXPECT_TRUE(m_pPantalla->BotonBorrar().IsEnabled()) << "a human place counts for clearing";
    // Longer names stop at 14 characters.
    for (char c : std::string("ABCDEFGHIJKLMNOP"))
        fila.Nombre().GFXEvChar(static_cast<unsigned char>(c), 1);
    EXPECT_EQ(std::strlen(Hueco(1).nombre), 14u);

    // Unticking puts the computer back, in the place and in the field.
    Pulsar(fila, CFilaEquipoVirtual::kIdJugador);
    EXPECT_EQ(Hueco(1).humano, 0);
    EXPECT_EQ(fila.Jugador().GetCheck(), 0);
    EXPECT_STREQ(Hueco(1).nombre, tx_MIXED::TX_ORDENADOR);
    EXPECT_STREQ(fila.Nombre().GetText(), tx_MIXED::TX_ORDENADOR);

    // Continue only with every place filled and one human.
    Hueco(0).equipo = 101;
    Hueco(1).equipo = 102;
    m_pPantalla->ActualizarBotones();
    EXPECT_FALSE(Seguir());
    Pulsar(fila, CFilaEquipoVirtual::kIdJugador);
    EXPECT_EQ(Hueco(1).humano, 1);
    EXPECT_TRUE(Seguir());
    EXPECT_FALSE(m_pPantalla->BotonCompletarPais().IsEnabled());

    // Removing the club of a human place makes it a computer place again.
    Pulsar(fila, CFilaEquipoVirtual::kIdQuitar);
    EXPECT_EQ(Hueco(1).equipo, 0);
    EXPECT_EQ(Hueco(1).humano, 0);
    EXPECT_EQ(fila.Jugador().GetCheck(), 0);
    EXPECT_STREQ(Hueco(1).nombre, tx_MIXED::TX_ORDENADOR);
    EXPECT_FALSE(Seguir());
    EXPECT_TRUE(m_pPantalla->BotonCompletarPais().IsEnabled());
}

TEST_F(SimuladorMundial, ElegirUnClubDejaFueraLosElegidosYCompletaLaPlantilla)
{
    ASSERT_NE(AbrirCon(CSeleccionVirtual::kCopaIda, 4), 0);
    Hueco(0).equipo = 105;
    Hueco(2).equipo = 102;
    Hueco(3).equipo = 204;
    // Club 201 with 15 players: places 1-11 want positions 0..10 (role code = position + 1); nobody
    // plays position 3 as his main one.
    CEquipo& club = *CContextoJuego::m_pListaEquipos->GetEquipo(201);
    for (int p = 0; p < CEquipo::kNumPuestos; ++p)
        club.m_aRolPuesto[p] = static_cast<uint8_t>(p + 1);
    club.m_aPlantilla.RemoveAll();
    const int posiciones[15] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2, 4, 5};
    for (int p : posiciones)
        Jugador(201, 60, p);
    // The free players: two for position 3 (the better one taken), a better one for place 1's
    // position 0; a position-3 player of a chosen club is not free.
    Jugador(0, 70, 3);
    CJugador* mejor3 = Jugador(0, 80, 3);
    CJugador* portero = Jugador(0, 90, 0);
    Jugador(105, 99, 3);
    CJugador* otroClub = Jugador(202, 85, 0);  // a club outside the competition: a free player's equal

    std::vector<uint32_t> excluidos;
    PSim::s_pElegirEquipo = [](PSim*, const CLista<uint32_t>& l) -> uint32_t {
        std::vector<uint32_t>* v = s_pExcluidosVirtual;
        for (uint32_t id : l)
            v->push_back(id);
        return 201;
    };
    s_pExcluidosVirtual = &excluidos;
    Pulsar(m_pPantalla->Fila(1), CFilaEquipoVirtual::kIdElegir);
    EXPECT_EQ(excluidos, (std::vector<uint32_t>{102, 105, 204}));
    EXPECT_EQ(Hueco(1).equipo, 201);
    ASSERT_EQ(club.GetNumJugadores(), 17);
    // Position 3 first (the better of the two), then place 1's position 0: the best of the pool.
    EXPECT_EQ(club.GetJugador(15), mejor3);
    EXPECT_EQ(club.GetJugador(16), portero);
    EXPECT_EQ(mejor3->m_nEquipo, 201);
    EXPECT_EQ(otroClub->m_nEquipo, 202);
    EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetEquipo(105)->GetNumJugadores(), 3);
}

TEST_F(SimuladorMundial, RellenarConEspanolesConSemillaYSinClubesBastantes)
{
    ASSERT_NE(AbrirCon(CSeleccionVirtual::kLigaIda, 6), 0);
    Hueco(2).equipo = 104;  // the reference: 76
    Pulsar(*m_pPantalla, PSim::kIdCompletarPais);
    std::set<uint16_t> vistos;
    for (int i = 0; i < 6; ++i) {
        const uint16_t id = Hueco(i).equipo;
        ASSERT_NE(id, 0) << i;
        EXPECT_TRUE(vistos.insert(id).second) << "repeated " << id;
        const CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(id);
        EXPECT_EQ(e->m_nPais, 22) << id;
        EXPECT_LE(std::abs(e->GetMediaPlantilla() - 76), 6) << id;
    }
    EXPECT_EQ(Hueco(2).equipo, 104);
    EXPECT_FALSE(m_pPantalla->BotonCompletarPais().IsEnabled());

    // Twelve places and ten Spanish clubs: after the margin's draws any Spanish club is taken, and two
    // places stay empty.
    Cuenta(12);
    Pulsar(*m_pPantalla, PSim::kIdCompletarPais);
    int llenos = 0;
    for (int i = 0; i < 12; ++i)
        llenos += Hueco(i).equipo != 0 ? 1 : 0;
    EXPECT_EQ(llenos, 10);
    EXPECT_TRUE(m_pPantalla->BotonCompletarPais().IsEnabled());

    // Any club: the last two places take the foreign clubs within the margin; a second call with every
    // club chosen leaves the rest empty and ends.
    Pulsar(*m_pPantalla, PSim::kIdCompletarMundo);
    std::set<uint16_t> todos;
    for (int i = 0; i < 12; ++i)
        todos.insert(Hueco(i).equipo);
    EXPECT_EQ(todos.size(), 12u);
    EXPECT_EQ(todos.count(0), 0u);
    Cuenta(16);
    Pulsar(*m_pPantalla, PSim::kIdCompletarMundo);
    int vacios = 0;
    for (int i = 0; i < 16; ++i)
        vacios += Hueco(i).equipo == 0 ? 1 : 0;
    EXPECT_EQ(vacios, 2);
}

// A club's name longer than its row's box takes a narrower face: no letter of it falls outside the
// box (the engine's check of drawn texts), where it ran out on both sides.
TEST_F(SimuladorMundial, UnNombreDeClubLargoCabeEnSuCaja)
{
    const char* nombre = "Club Atl\xE9tico Villorrada";
    CContextoJuego::m_pListaEquipos->GetEquipo(101)->SetNombre(nombre);
    ASSERT_NE(Abrir(1), 0);
    Hueco(0).equipo = 101;
    ASSERT_NE(Abrir(0), 0);
    ASSERT_EQ(Hueco(0).equipo, 101);
    // The row painted on its own into a picture of its size.
    CFilaEquipoVirtual& fila = m_pPantalla->Fila(0);
    CGFXSurface imagen;
    ASSERT_TRUE(imagen.Create(fila.Width(), fila.Height(), 32));
    GFXBorrarLlamadasDibujo();
    GFXBorrarFaltasTexto();
    GFXComprobarTextos(true);
    GFXGrabarDibujo(true);
    {
        CGFXDrawContext dc(imagen);
        fila.PaintWindow(dc);
    }
    GFXGrabarDibujo(false);
    GFXComprobarTextos(false);
    int vistos = 0;
    for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
        vistos += l.operacion == "Text" && l.texto == nombre ? 1 : 0;
    EXPECT_EQ(vistos, 1);
    int cortes = 0;
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        cortes += f.tipo == GFXFaltaTexto::kCortado && f.texto == nombre ? 1 : 0;
    EXPECT_EQ(cortes, 0);
    GFXBorrarFaltasTexto();
}

TEST_F(SimuladorMundial, ElNombreDelClubDeUnHuecoSeEscribeEnNegroPleno)
{
    ASSERT_NE(Abrir(1), 0);
    Hueco(0).equipo = 101;
    ASSERT_NE(Abrir(0), 0);
    ASSERT_EQ(Hueco(0).equipo, 101);
    // Over a white ground a name faded to half strength would only reach grey.
    CGFXSurface lienzo;
    PintarSobreFondo(m_pPantalla->Fila(0), lienzo, 0xFFFFFF);
    EXPECT_TRUE(AlcanzaColor(lienzo, CRectangulo(229, 3, 342, 18), 0x000000));
}

TEST_F(SimuladorMundial, LaMismaSemillaDaLosMismosClubes)
{
    std::vector<uint16_t> primera;
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_NE(AbrirCon(CSeleccionVirtual::kCopaIda, 8), 0);
        std::srand(77);
        Pulsar(*m_pPantalla, PSim::kIdCompletarMundo);
        std::vector<uint16_t> ids;
        for (int i = 0; i < 8; ++i)
            ids.push_back(Hueco(i).equipo);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), uint16_t{0}), 0);
        if (vez == 0)
            primera = ids;
        else
            EXPECT_EQ(ids, primera);
    }
}

TEST_F(SimuladorMundial, ElClubPropioPideLaPantalla972)
{
    ASSERT_NE(Abrir(1), 0);
    Hueco(1).equipo = 106;
    m_pPantalla->EndModal(-1);
    Pulsar(m_pPantalla->Fila(1), CFilaEquipoVirtual::kIdCrear);
    EXPECT_EQ(m_pPantalla->GetModalResult(), PSim::kResultadoEquipoPropio);
    EXPECT_EQ(EquipoPropio().hueco, 1);
    EXPECT_EQ(EquipoPropio().equipo, 106);
    // The button is on exactly while the program can make 972.
    const FnCrearPantalla antes = FabricaPantallas::SetCreadorPantalla(PSim::kResultadoEquipoPropio, nullptr);
    ASSERT_NE(Abrir(0), 0);
    EXPECT_FALSE(m_pPantalla->Fila(1).ControlById(CFilaEquipoVirtual::kIdCrear)->IsEnabled());
    FabricaPantallas::SetCreadorPantalla(PSim::kResultadoEquipoPropio, &CrearPantallaDe<CPantallaEquipoPropio>);
    ASSERT_NE(Abrir(0), 0);
    EXPECT_TRUE(m_pPantalla->Fila(1).ControlById(CFilaEquipoVirtual::kIdCrear)->IsEnabled());
    FabricaPantallas::SetCreadorPantalla(PSim::kResultadoEquipoPropio, antes);
    // An empty place asks the picker first; nothing chosen, nothing asked.
    PSim::s_pElegirEquipo = [](PSim*, const CLista<uint32_t>&) -> uint32_t { return 0; };
    m_pPantalla->EndModal(-1);
    Pulsar(m_pPantalla->Fila(0), CFilaEquipoVirtual::kIdCrear);
    EXPECT_EQ(m_pPantalla->GetModalResult(), -1);
    PSim::s_pElegirEquipo = [](PSim*, const CLista<uint32_t>&) -> uint32_t { return 203; };
    Pulsar(m_pPantalla->Fila(0), CFilaEquipoVirtual::kIdCrear);
    EXPECT_EQ(m_pPantalla->GetModalResult(), PSim::kResultadoEquipoPropio);
    EXPECT_EQ(EquipoPropio().hueco, 0);
    EXPECT_EQ(EquipoPropio().equipo, 203);
    EXPECT_EQ(Hueco(0).equipo, 0) << "the place gets its club from screen 972";
}

TEST_F(SimuladorMundial, SeguirCreaLaCompeticionYLosManagers)
{
    struct Caso {
        int tipo, cuenta;
        int32_t competicion;
    };
    const Caso casos[] = {
        {CSeleccionVirtual::kCopaIda, 4, 6005},
        {CSeleccionVirtual::kLigaIdaVuelta, 4, 6004},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.competicion);
        ASSERT_NE(AbrirCon(c.tipo, c.cuenta), 0);
        const uint16_t ids[4] = {101, 202, 103, 204};
        for (int i = 0; i < 4; ++i)
            Hueco(i).equipo = ids[i];
        Hueco(0) = {101, "ANA", 1};
        Hueco(3) = {204, "BEATRIZ", 1};
        CContextoJuego::m_pListaManagers->SetSize(3);  // one too many, from an earlier game
        m_pPantalla->ActualizarBotones();
        ASSERT_TRUE(Seguir());
        m_pPantalla->EndModal(-1);
        Pulsar(*m_pPantalla, 915);
        EXPECT_EQ(m_pPantalla->GetModalResult(), 915);

        CListaCompeticiones& lista = *CContextoJuego::m_pListaCompeticiones;
        ASSERT_EQ(lista.m_aCompeticiones.GetNum(), 1);
        CCompeticion* comp = lista.Buscar(c.competicion);
        ASSERT_NE(comp, nullptr);
        std::set<uint16_t> equipos;
        for (int i = 0; i < comp->GetNumEquipos(); ++i)
            equipos.insert(comp->GetEquipo(i));
        EXPECT_EQ(equipos, (std::set<uint16_t>{101, 202, 103, 204}));

        CListaManagers& m = *CContextoJuego::m_pListaManagers;
        ASSERT_EQ(m.GetNum(), 2);
        EXPECT_EQ(m[0].m_nEquipo, 101u);
        EXPECT_STREQ(m[0].m_szNombre, "ANA");
        EXPECT_EQ(m[1].m_nEquipo, 204u);
        EXPECT_STREQ(m[1].m_szNombre, "BEATRIZ");
        EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetEquipo(101)->m_nCompeticion, static_cast<uint32_t>(c.competicion));
        EXPECT_EQ(CContextoJuego::m_pListaEquipos->GetEquipo(204)->GetIndiceManager(), 1u);
        const COpciones& o = *CContextoJuego::m_pOpciones;
        EXPECT_EQ(o.m_nManagerActual, 1u);
        EXPECT_EQ(o.GetOpcion(OPCION_FINANZAS_AUTOMATICAS), 1);
        EXPECT_EQ(o.GetOpcion(OPCION_CONVOCATORIAS), 0);
        EXPECT_EQ(o.GetOpcion(OPCION_ENVEJECER), 1);
        EXPECT_EQ(o.GetOpcionManager(OPCION_ALINEACION_AUTOMATICA, 0), 0);
        for (int i = 0; i < 2; ++i)
            if (CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(m[i].m_nEquipo))
                e->AsignarManager(0xFFFF);
        m.SetSize(0);
    }
}

}  // namespace
