// The career job offers (the draw of ten offers, its end when the pool runs short, the first
// season, the coach contract of the coach mode, later seasons) and the manager history window.
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "app_entorno.h"
#include "app_mundo.h"
#include "seleccion_comun.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "app/historialmanager.h"
#include "app/seleccionpro.h"
#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/entrenador.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/listacompeticiones.h"
#include "core/listaentrenadores.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/crt.h"
#include "texts/tablas.h"

namespace {

class SeleccionPro : public PruebaSeleccionClub<KLBWinSeleccionPro, kPantallaOfertasCarrera> {
protected:
    void SetUp() override
    {
        PruebaSeleccionClub::SetUp();
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 1);
        s_nContratos = 0;
        s_nFirma = 1;
        EnlaceSeleccion().m_pContratoEntrenador = [](CKlbGFXPopup*, CEquipo*, CEntrenador* e, int modo) {
            ++s_nContratos;
            s_nModo = modo;
            s_pEntrenador = e;
            return s_nFirma;
        };
    }
    // Gives the first `n` clubs of the pool a club office (human-managed).
    void Humanos(int n)
    {
        for (int k = 0; k < n; ++k)
            Equipo(KLBWinSeleccionPro::kPoolOfertas[k])->SetIndiceManager(static_cast<uint32_t>(50 + k));
    }
    std::vector<uint32_t> Ofertas(KLBWinSeleccionPro& s)
    {
        std::vector<uint32_t> v;
        for (int j = 0; j < KLBWinSeleccionPro::kNumOfertas; ++j)
            v.push_back(s.Oferta(j).GetEquipo());
        return v;
    }
    void Fecha(int ano) { *CContextoJuego::m_pFechaActual = CNXDate(1, 8, ano); }

    static int s_nContratos, s_nFirma, s_nModo;
    static CEntrenador* s_pEntrenador;
};
int SeleccionPro::s_nContratos = 0;
int SeleccionPro::s_nFirma = 1;
int SeleccionPro::s_nModo = 0;
CEntrenador* SeleccionPro::s_pEntrenador = nullptr;

TEST_F(SeleccionPro, DiezOfertasDistintasSinHumanos)
{
    PonerPoolOfertas();
    Humanos(3);
    const std::set<uint32_t> pool(std::begin(KLBWinSeleccionPro::kPoolOfertas),
                                  std::end(KLBWinSeleccionPro::kPoolOfertas));
    klb_srand(12345);
    KLBWinSeleccionPro& s = Abrir();
    const std::vector<uint32_t> primeras = Ofertas(s);
    std::set<uint32_t> distintas;
    for (int j = 0; j < KLBWinSeleccionPro::kNumOfertas; ++j) {
        const uint32_t id = primeras[static_cast<size_t>(j)];
        ASSERT_NE(id, 0u) << "row " << j << " has an offer";
        EXPECT_TRUE(pool.count(id)) << id << " is not a club of the pool";
        EXPECT_EQ(Equipo(id)->m_pOficina, nullptr) << id << " is managed by a human";
        EXPECT_TRUE(s.Oferta(j).IsEnabled());
        distintas.insert(id);
    }
    EXPECT_EQ(distintas.size(), 10u);

    // The same seed draws the same offers in the same order.
    m_pPantalla.reset();
    Managers().SetSize(0);
    klb_srand(12345);
    EXPECT_EQ(Ofertas(Abrir()), primeras);
}

TEST_F(SeleccionPro, PocasOfertasTerminanElSorteo)
{
    PonerPoolOfertas();
    // 17 clubs in the pool, 9 of them human: only 8 can offer.
    Humanos(9);
    KLBWinSeleccionPro& s = Abrir();
    std::set<uint32_t> distintas;
    int vacias = 0;
    for (int j = 0; j < KLBWinSeleccionPro::kNumOfertas; ++j) {
        const uint32_t id = s.Oferta(j).GetEquipo();
        if (!id) {
            ++vacias;
            EXPECT_FALSE(s.Oferta(j).IsEnabled()) << "an empty row cannot be clicked";
            continue;
        }
        EXPECT_EQ(Equipo(id)->m_pOficina, nullptr);
        distintas.insert(id);
    }
    EXPECT_EQ(distintas.size(), 8u);
    EXPECT_EQ(vacias, 2);
    // An empty row does nothing.
    s.CampoNombre().SetText("ANA");
    for (int j = 0; j < KLBWinSeleccionPro::kNumOfertas; ++j)
        if (!s.Oferta(j).GetEquipo())
            s.PulsarOferta(&s.Oferta(j));
    EXPECT_EQ(s.GetTomados(), 0);
    EXPECT_NE(s.GetModalResult(), kResultadoContinuar);

    // With none of the pool in the team table no offer is made at all.
    m_pPantalla.reset();
    Managers().SetSize(0);
    Humanos(17);
    KLBWinSeleccionPro& t = Abrir();
    for (uint32_t id : Ofertas(t))
        EXPECT_EQ(id, 0u);
}

// The hovered club's capacity groups its thousands as the language writes them: it read 3.600 in
// English beside a budget of 83,000,000.
TEST_F(SeleccionPro, TheHoveredClubsCapacityInTheLanguagesFigures)
{
    PonerPoolOfertas();
    KLBWinSeleccionPro& s = Abrir();
    CFilaOferta& fila = s.Oferta(2);
    CEquipo& club = *Equipo(fila.GetEquipo());
    CEstadio estadio{};
    estadio.m_nAforo = 3600;
    CEstadio* antes = club.m_pEstadio;
    club.m_pEstadio = &estadio;
    CIdiomaRestaurado idioma(true);
    const struct {
        int32_t lengua;
        const char* aforo;
    } casos[] = {{1, "3.600"}, {3, "3,600"}, {7, "3.600"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lengua);
        textos::principal::AplicarIdiomaJuego(c.lengua);
        s.EntrarOferta(&fila);
        EXPECT_STREQ(s.Aforo().GetText(), c.aforo);
        s.SalirOferta(&fila);
    }
    club.m_pEstadio = antes;
}

TEST_F(SeleccionPro, PrimeraTemporada)
{
    PonerPoolOfertas();
    static std::vector<uint32_t> s_vistos;
    s_vistos.clear();
    EnlaceSeleccion().m_pMuestraEquipo = [](CKlbGFXPopup*, CEquipo* e) {
        s_vistos.push_back(e->m_nId);
        return 0;
    };
    KLBWinSeleccionPro& s = Abrir();
    EXPECT_FALSE(s.TemporadaPosterior());
    EXPECT_TRUE(s.Nombrando());
    EXPECT_EQ(Managers().GetNum(), 8) << "eight rows of new managers";
    EXPECT_FALSE(s.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled());
    EXPECT_TRUE(s.BotonBorrar().IsCreated());
    EXPECT_FALSE(s.BotonNuevoJugador().IsCreated());

    // Without a name an offer shows the club.
    CFilaOferta& fila = s.Oferta(3);
    const uint32_t club = fila.GetEquipo();
    s.PulsarOferta(&fila);
    ASSERT_EQ(s_vistos.size(), 1u);
    EXPECT_EQ(s_vistos[0], club);
    EXPECT_EQ(s.GetTomados(), 0);
    EXPECT_EQ(Equipo(club)->m_pOficina, nullptr);

    // Hovering shows the club's name, stadium, capacity and budget; leaving clears them.
    s.EntrarOferta(&fila);
    EXPECT_STREQ(s.NombreClub().GetText(), Equipo(club)->GetNombre());
    EXPECT_STRNE(s.Presupuesto().GetText(), "");
    s.SalirOferta(&fila);
    EXPECT_STREQ(s.NombreClub().GetText(), "");
    EXPECT_STREQ(s.Presupuesto().GetText(), "");

    // A name and an offer: the club is his and the screen is accepted.
    s.CampoNombre().SetText("GUILLERMO");
    s.PulsarOferta(&fila);
    EXPECT_EQ(s.GetModalResult(), kResultadoContinuar);
    ASSERT_EQ(Managers().GetNum(), 1);
    EXPECT_STREQ(Managers()[0].m_szNombre, "GUILLERMO");
    EXPECT_EQ(Managers()[0].m_nEquipo, club);
    ASSERT_NE(Equipo(club)->m_pOficina, nullptr);
    EXPECT_EQ(Equipo(club)->GetIndiceManager(), 0u);
    EXPECT_EQ(s_nContratos, 0) << "no contract outside the coach mode";
}

TEST_F(SeleccionPro, ModoEntrenadorContrato)
{
    PonerPoolOfertas();
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    KLBWinSeleccionPro& s = Abrir();
    const std::vector<uint32_t> ofertas = Ofertas(s);
    CFilaOferta& fila = s.Oferta(0);
    const uint32_t club = fila.GetEquipo();
    CEntrenador* previo = Equipo(club)->m_pEntrenador;
    const int creados = CContextoJuego::m_pListaEntrenadores->m_aCreados.GetNum();

    // Declined: the offers stay, the club keeps no manager, the entry no name.
    s_nFirma = 0;
    s.CampoNombre().SetText("ROSA");
    s.PulsarOferta(&fila);
    EXPECT_EQ(s_nContratos, 1);
    EXPECT_EQ(s_nModo, 4);
    EXPECT_NE(s.GetModalResult(), kResultadoContinuar);
    EXPECT_EQ(Ofertas(s), ofertas) << "the offer list stays in place";
    EXPECT_EQ(Equipo(club)->m_pOficina, nullptr);
    EXPECT_EQ(Equipo(club)->m_pEntrenador, previo);
    EXPECT_STREQ(Managers()[0].m_szNombre, "");
    EXPECT_EQ(Managers()[0].m_pEntrenador, nullptr);
    EXPECT_STREQ(s.CampoNombre().GetText(), "");
    EXPECT_EQ(CContextoJuego::m_pListaEntrenadores->m_aCreados.GetNum(), creados);

    // Signed: his coach record is filed and bound, rated at the club's level.
    s_nFirma = 1;
    s.CampoNombre().SetText("ROSA");
    s.PulsarOferta(&fila);
    EXPECT_EQ(s_nContratos, 2);
    EXPECT_EQ(s.GetModalResult(), kResultadoContinuar);
    ASSERT_EQ(Managers().GetNum(), 1);
    CEntrenador* e = Managers()[0].m_pEntrenador;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, s_pEntrenador);
    EXPECT_STREQ(e->GetNombre(), "ROSA");
    const float nivel = static_cast<float>(Equipo(club)->CalcularNivel() & 0xFF);
    EXPECT_EQ(e->m_fValoracion, nivel);
    EXPECT_EQ(e->m_fPuntuacion, nivel);
    EXPECT_EQ(e->m_fReferencia, nivel) << "his job is judged from the score it starts with";
    EXPECT_EQ(CContextoJuego::m_pListaEntrenadores->m_aCreados.GetNum(), creados + 1);
    EXPECT_TRUE(s.Vinculado(0));
    EXPECT_EQ(Managers()[0].m_nEquipo, club);
    ASSERT_NE(Equipo(club)->m_pOficina, nullptr);
    EXPECT_EQ(Equipo(club)->GetIndiceManager(), 0u);
}

TEST_F(SeleccionPro, TemporadaPosterior)
{
    PonerPoolOfertas();
    Fecha(2003);
    // Manager 0 has a club and has just signed (bound); manager 1 has none.
    CEntrenador* firmado = new CEntrenador();
    firmado->m_Contrato.m_nAnos = 3;
    firmado->m_Contrato.m_nAnosRestantes = 3;
    CContextoJuego::m_pListaEntrenadores->AnadirCreado(firmado);
    Managers().SetSize(2);
    const uint32_t suyo = KLBWinSeleccionPro::kPoolOfertas[16];
    std::snprintf(Managers()[0].m_szNombre, sizeof Managers()[0].m_szNombre, "PRIMERO");
    Managers()[0].m_nEquipo = suyo;
    Managers()[0].m_pEntrenador = firmado;
    Equipo(suyo)->SetIndiceManager(0);
    std::snprintf(Managers()[1].m_szNombre, sizeof Managers()[1].m_szNombre, "SEGUNDO");

    KLBWinSeleccionPro& s = Abrir();
    EXPECT_TRUE(s.TemporadaPosterior());
    EXPECT_FALSE(s.BotonBorrar().IsCreated());
    ASSERT_TRUE(s.BotonNuevoJugador().IsCreated());
    EXPECT_FALSE(s.BotonNuevoJugador().IsEnabled()) << "a manager still needs a club";
    EXPECT_TRUE(s.Vinculado(0));
    EXPECT_FALSE(s.Vinculado(1));
    EXPECT_EQ(s.GetSeleccionado(), 1u) << "the manager without a club is served";
    EXPECT_EQ(s.GetTomados(), 2);
    EXPECT_STREQ(s.CampoNombre().GetText(), "SEGUNDO");
    EXPECT_FALSE(s.CampoNombre().IsEnabled());
    for (uint32_t id : Ofertas(s)) {
        EXPECT_NE(id, 0u);
        EXPECT_NE(id, suyo) << "a human club is never offered";
    }

    // The bound manager's row cannot be clicked.
    s.PulsarFilaManager(&s.Fila(0));
    EXPECT_EQ(s.GetSeleccionado(), 1u);
    EXPECT_EQ(Equipo(suyo)->GetIndiceManager(), 0u);

    // Manager 1 takes an offer; the list keeps both.
    const uint32_t club = s.Oferta(5).GetEquipo();
    s.PulsarOferta(&s.Oferta(5));
    EXPECT_EQ(s.GetModalResult(), kResultadoContinuar);
    ASSERT_EQ(Managers().GetNum(), 2);
    EXPECT_EQ(Managers()[1].m_nEquipo, club);
    EXPECT_STREQ(Managers()[1].m_szNombre, "SEGUNDO");
    EXPECT_EQ(Equipo(club)->GetIndiceManager(), 1u);
    EXPECT_EQ(Managers()[0].m_nEquipo, suyo);

    // Next visit: everybody has a club and manager 0 is bound, so no offers.
    m_pPantalla.reset();
    KLBWinSeleccionPro& t = Abrir();
    EXPECT_EQ(t.GetSeleccionado(), 0u);
    for (uint32_t id : Ofertas(t))
        EXPECT_EQ(id, 0u);
    EXPECT_TRUE(t.BotonNuevoJugador().IsEnabled());
    EXPECT_TRUE(t.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled());

    // Manager 1 is free to move: a click on his row releases his club, which
    // takes a coach from the market.
    CContextoJuego::m_pListaEntrenadores->ActualizarMercado();
    ASSERT_GT(CContextoJuego::m_pListaEntrenadores->GetNumMercado(), 0);
    Equipo(club)->m_pEntrenador = nullptr;
    t.PulsarFilaManager(&t.Fila(1));
    EXPECT_EQ(t.GetSeleccionado(), 1u);
    EXPECT_EQ(Managers()[1].m_nEquipo, CManager::kSinEquipo);
    EXPECT_EQ(Equipo(club)->m_pOficina, nullptr);
    EXPECT_NE(Equipo(club)->m_pEntrenador, nullptr);
    EXPECT_FALSE(t.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled());
    EXPECT_NE(Ofertas(t)[0], 0u);
}

// A manager with a club, his coach record running it under a contract of `anos` years with
// `restantes` left.
CEntrenador* ManagerConContrato(CListaManagers& managers, uint32_t club, uint32_t anos, uint32_t restantes)
{
    auto* e = new CEntrenador();
    e->SetNombre("PRIMERO");
    e->m_nEquipo = static_cast<int16_t>(club);
    e->m_Contrato.m_nAnos = anos;
    e->m_Contrato.m_nAnosRestantes = restantes;
    e->m_Contrato.m_fSalario = 1000000.0f;
    CContextoJuego::m_pListaEntrenadores->AnadirCreado(e);
    managers.SetSize(1);
    std::snprintf(managers[0].m_szNombre, sizeof managers[0].m_szNombre, "PRIMERO");
    managers[0].m_nEquipo = club;
    managers[0].m_pEntrenador = e;
    CEquipo* equipo = CContextoJuego::m_pListaEquipos->GetEquipo(club);
    equipo->SetIndiceManager(0);
    equipo->m_pEntrenador = e;
    return e;
}

// In a later season only a contract in its first season ties a manager to his club: one that has
// run a season, or run out, leaves his row open and the offers are his to take.
TEST_F(SeleccionPro, SoloElPrimerAnoDeUnContratoAtaAlClub)
{
    PonerPoolOfertas();
    Fecha(2003);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 1);
    const struct {
        uint32_t anos, restantes;
        bool vinculado;
    } casos[] = {{3, 3, true}, {3, 2, false}, {3, 0, false}, {1, 1, true}, {1, 0, false}, {0, 0, false}};
    const uint32_t suyo = KLBWinSeleccionPro::kPoolOfertas[16];
    for (const auto& c : casos) {
        m_pPantalla.reset();
        ManagerConContrato(Managers(), suyo, c.anos, c.restantes);
        KLBWinSeleccionPro& s = Abrir();
        const std::string caso = std::to_string(c.anos) + " years, " + std::to_string(c.restantes) + " left";
        EXPECT_EQ(s.Vinculado(0), c.vinculado) << caso;
        const std::vector<uint32_t> ofertas = Ofertas(s);
        const bool conOfertas = std::any_of(ofertas.begin(), ofertas.end(), [](uint32_t id) { return id != 0; });
        EXPECT_EQ(conOfertas, !c.vinculado) << caso;
        EXPECT_TRUE(s.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled()) << caso << ": he may stay";
        // A free manager looks at the offers from his row and declines a contract: he keeps his
        // club, and may still stay or take another offer.
        if (!c.vinculado) {
            s.PulsarFilaManager(&s.Fila(0));
            s_nFirma = 0;
            s.PulsarOferta(&s.Oferta(1));
            EXPECT_EQ(s_nModo, 4) << caso;
            EXPECT_NE(s.GetModalResult(), kResultadoContinuar) << caso;
            EXPECT_EQ(Managers()[0].m_nEquipo, suyo) << caso << ": the club he declined cost him his own";
            EXPECT_EQ(Equipo(suyo)->GetIndiceManager(), 0u) << caso;
            EXPECT_EQ(Equipo(suyo)->m_pEntrenador, Managers()[0].m_pEntrenador) << caso;
            EXPECT_TRUE(s.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled()) << caso;
            EXPECT_NE(s.Oferta(0).GetEquipo(), 0u) << caso;
        }
        // A free manager takes an offer; it becomes his club, and his new job is judged from the
        // club's level, not from the rating the season's start gave his score at the club before.
        if (!c.vinculado) {
            s_nFirma = 1;
            CEntrenador* e = Managers()[0].m_pEntrenador;
            ASSERT_NE(e, nullptr) << caso;
            e->m_fValoracion = e->m_fPuntuacion = e->m_fReferencia = 95.0f;
            const uint32_t otro = s.Oferta(0).GetEquipo();
            s.PulsarOferta(&s.Oferta(0));
            EXPECT_EQ(s.GetModalResult(), kResultadoContinuar) << caso;
            EXPECT_EQ(Managers()[0].m_nEquipo, otro) << caso;
            EXPECT_EQ(Equipo(otro)->GetIndiceManager(), 0u) << caso;
            const float nivel = static_cast<float>(Equipo(otro)->CalcularNivel() & 0xFF);
            EXPECT_NE(nivel, 95.0f) << caso;
            EXPECT_EQ(e->m_fPuntuacion, nivel) << caso;
            EXPECT_EQ(e->m_fReferencia, nivel) << caso;
            Equipo(otro)->SetIndiceManager(CEquipo::kSinManager);
        }
        m_pPantalla.reset();
        Equipo(suyo)->SetIndiceManager(CEquipo::kSinManager);
    }
}

// Staying at a club where his contract has run out, the manager is offered a new one by it when
// the screen is accepted (its terms drawn afresh); a running contract, or no coach mode, asks
// nothing.
TEST_F(SeleccionPro, UnContratoAcabadoLoRenuevaElClubAlSeguir)
{
    PonerPoolOfertas();
    Fecha(2003);
    const struct {
        bool modoEntrenador;
        uint32_t anos, restantes;
        bool pregunta;
    } casos[] = {{true, 3, 0, true}, {true, 1, 0, true}, {true, 3, 2, false}, {true, 3, 3, false}, {false, 3, 0, false}};
    const uint32_t suyo = KLBWinSeleccionPro::kPoolOfertas[16];
    for (const auto& c : casos) {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, c.modoEntrenador ? 1 : 0);
        m_pPantalla.reset();
        CEntrenador* e = ManagerConContrato(Managers(), suyo, c.anos, c.restantes);
        KLBWinSeleccionPro& s = Abrir();
        s_nContratos = 0;
        s_pEntrenador = nullptr;
        s_nModo = -1;
        s.PulsarAceptar(nullptr);
        const std::string caso = std::to_string(c.anos) + " years, " + std::to_string(c.restantes) + " left" +
                                 (c.modoEntrenador ? "" : ", no coach mode");
        EXPECT_EQ(s.GetModalResult(), kResultadoContinuar) << caso;
        EXPECT_EQ(s_nContratos, c.pregunta ? 1 : 0) << caso;
        if (c.pregunta) {
            EXPECT_EQ(s_pEntrenador, e) << caso;
            EXPECT_EQ(s_nModo, KLBWinSeleccionPro::kContratoRenovacion) << caso;
        }
        ASSERT_EQ(Managers().GetNum(), 1) << caso;
        EXPECT_EQ(Managers()[0].m_nEquipo, suyo) << caso;
        m_pPantalla.reset();
        Equipo(suyo)->SetIndiceManager(CEquipo::kSinManager);
        Equipo(suyo)->m_pEntrenador = nullptr;
    }
}

// A manager who takes another club at the season change starts there with a new manager's
// confidence of the fans and the board; one who stays keeps what his club's fans and board think of
// him. Before, a manager the fans of his old club were about to dismiss took their mood to the new
// one, warned there on his first visit and dismissed on the second.
TEST_F(SeleccionPro, UnClubNuevoJuzgaAlManagerDesdeCero)
{
    PonerPoolOfertas();
    Fecha(2003);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_MODO_ENTRENADOR, 0);
    const uint32_t suyo = KLBWinSeleccionPro::kPoolOfertas[16];
    for (const bool cambia : {false, true}) {
        m_pPantalla.reset();
        ManagerConContrato(Managers(), suyo, 3, 2);  // a contract that has run a season: he is free
        Managers()[0].m_nConfianzaPublico = 5;
        Managers()[0].m_nConfianzaDirectiva = 7;
        KLBWinSeleccionPro& s = Abrir();
        ASSERT_FALSE(s.Vinculado(0));
        uint32_t club = suyo;
        if (cambia) {
            s.PulsarFilaManager(&s.Fila(0));
            // The offers are drawn, and his own club may be among them (taking it is staying):
            // the first offer of another club.
            int otra = 0;
            while (otra < KLBWinSeleccionPro::kNumOfertas &&
                   (s.Oferta(otra).GetEquipo() == 0 || s.Oferta(otra).GetEquipo() == suyo))
                ++otra;
            ASSERT_LT(otra, KLBWinSeleccionPro::kNumOfertas) << "no offer of another club";
            club = s.Oferta(otra).GetEquipo();
            s.PulsarOferta(&s.Oferta(otra));
        } else {
            s.PulsarAceptar(nullptr);
        }
        const char* caso = cambia ? "another club" : "he stays";
        EXPECT_EQ(s.GetModalResult(), kResultadoContinuar) << caso;
        ASSERT_EQ(Managers()[0].m_nEquipo, club) << caso;
        EXPECT_EQ(Managers()[0].m_nConfianzaPublico, cambia ? 50 : 5) << caso;
        EXPECT_EQ(Managers()[0].m_nConfianzaDirectiva, cambia ? 50 : 7) << caso;
        m_pPantalla.reset();
        Equipo(club)->SetIndiceManager(CEquipo::kSinManager);
        Equipo(suyo)->SetIndiceManager(CEquipo::kSinManager);
        Equipo(suyo)->m_pEntrenador = nullptr;
    }
}

// ---- the history window ------------------------------------------------------------------

// The club's details box (56 to 318, 512 to 572) reaches into the screen's bottom bar, which starts at
// y 560: the bar fades in over the box instead of crossing it with a line under the budget's label.
TEST_F(SeleccionPro, LaBarraDeAbajoNoCruzaLosDatosDelClub)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    PonerPoolOfertas();
    Fecha(2000);
    KLBWinSeleccionPro& s = Abrir();
    ASSERT_FALSE(s.Fondo().IsEmpty()) << "the screen's background";
    GFXRepintarTodo();
    // Down the box's left edge, inside it and left of the labels: no step between two rows.
    double anterior = -1, salto = 0;
    int ySalto = 0;
    for (int y = 514; y < 571; ++y) {
        const double l = GFXLuminancia(CColor(GFXPixel(57, y) & 0xFFFFFF));
        if (anterior >= 0 && std::fabs(l - anterior) > salto) {
            salto = std::fabs(l - anterior);
            ySalto = y;
        }
        anterior = l;
    }
    EXPECT_LT(salto, 0.08) << "at y " << ySalto;
    // The box still reads as a light box where the bar begins (the budget's label is black there).
    EXPECT_GE(GFXContraste(CColor(GFXPixel(57, 562) & 0xFFFFFF), CColor(0, 0, 0)), 3.0);
}

// An offer's objective is the one the club's board sets (its level), not the one its place in the
// table reaches; and it ("Avoid Relegation" in English) keeps a margin before the list's frame on
// the right, in every language and at every level of the league's clubs, its letters whole.
TEST_F(SeleccionPro, ElObjetivoDeUnaOfertaDejaMargenAnteElMarco)
{
    PonerPoolOfertas();
    Fecha(2000);
    CLista<int32_t> ids;
    CContextoJuego::m_pListaCompeticiones->GetIdsPorTipo(ids, CFiltroCompeticion(0xFFFF, 0xFFFF, 22, 1, 0, 0));
    ASSERT_GT(ids.GetNum(), 0);
    CCompeticion* liga = CContextoJuego::m_pListaCompeticiones->Buscar(ids[0]);
    ASSERT_NE(liga, nullptr);
    KLBWinSeleccionPro& s = Abrir();
    CFilaOferta& fila = s.Oferta(0);
    const CRectangulo marco = fila.GetAbsRect();
    // The first division's board levels, 0 (title) to 3 (stay up), given round the clubs against
    // their places, so that most clubs' two objectives differ.
    for (int k = 0; k < liga->GetNumEquipos(); ++k)
        Equipo(liga->GetEquipo(k))->m_nNivel = static_cast<uint32_t>(3 - k % 4);
    std::set<int> niveles;
    int porPuesto = 0;
    for (int32_t idioma : {textos::kIdiomaEspanol, textos::kIdiomaArgentino,
                           textos::kIdiomaIngles, textos::kIdiomaItaliano,
                           textos::kIdiomaFrances, textos::kIdiomaCatalan,
                           textos::kIdiomaAleman}) {
        textos::principal::AplicarIdiomaJuego(idioma);
        for (int k = 0; k < liga->GetNumEquipos(); ++k) {
            const uint32_t club = liga->GetEquipo(k);
            Equipo(club)->m_nCompeticion = static_cast<uint32_t>(ids[0]);
            fila.SetData(club);
            const int nivel = static_cast<int>(Equipo(club)->m_nNivel);
            const std::string objetivo = liga->GetTextoNivelObjetivo(nivel);
            const std::string puesto = liga->GetTextoNivelObjetivo(liga->GetNivelObjetivo(club));
            niveles.insert(nivel);
            GFXRepintarComprobandoTextos();
            SCOPED_TRACE(objetivo + " (language " + std::to_string(idioma) + ")");
            bool visto = false, vistoPuesto = false;
            for (const GFXTextoDibujado& t : GFXTextosDibujados()) {
                if (t.lineas.empty() || t.lineas[0].top < marco.top || t.lineas[0].bottom > marco.bottom + 1)
                    continue;
                if (t.texto == objetivo) {
                    visto = true;
                    for (const CRectangulo& l : t.lineas)
                        EXPECT_LE(l.right, marco.right - 4) << "the ink ends at x " << l.right;
                } else if (t.texto == puesto) {
                    vistoPuesto = true;
                }
            }
            EXPECT_TRUE(visto);
            EXPECT_FALSE(vistoPuesto) << "the objective of the club's place, " << puesto;
            porPuesto += puesto != objetivo;
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_FALSE(f.tipo == GFXFaltaTexto::kCortado && f.texto == objetivo) << "cut";
        }
    }
    GFXBorrarFaltasTexto();
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
    EXPECT_EQ(niveles.size(), 4u) << "the league's clubs have objectives of every level";
    EXPECT_GT(porPuesto, 0) << "no club whose place names another objective than its board";
}

// The caption over the offers names the manager served, in capitals: a name of the longest a
// manager may have (kTamNombre - 1 letters), of wide letters too, is drawn whole; empty, it says
// "OFERTAS" in every language.
TEST_F(SeleccionPro, ElNombreSobreLasOfertasCabeEntero)
{
    PonerPoolOfertas();
    Fecha(2000);
    KLBWinSeleccionPro& s = Abrir();
    static_assert(CManager::kTamNombre - 1 == 14, "the names below are of the longest a manager has");
    for (const char* nombre : {"ROSALIE MARTIN", "JERRY THOMPSON", "MAXIMILIANO WU", "WWWWWWWWWWWWWW"}) {
        SCOPED_TRACE(nombre);
        s.Caption().SetText(nombre);
        GFXRepintarComprobandoTextos();
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || t.texto == nombre;
        EXPECT_TRUE(visto);
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_FALSE(f.tipo == GFXFaltaTexto::kCortado && f.texto == nombre) << "cut";
    }
    s.Caption().SetText("");
    for (int32_t idioma : {textos::kIdiomaEspanol, textos::kIdiomaArgentino, textos::kIdiomaIngles,
                           textos::kIdiomaItaliano, textos::kIdiomaFrances, textos::kIdiomaCatalan,
                           textos::kIdiomaAleman}) {
        textos::principal::AplicarIdiomaJuego(idioma);
        SCOPED_TRACE("language " + std::to_string(idioma));
        GFXRepintarComprobandoTextos();
        const std::string ofertas = tx_MIXED::TX_OFERTAS;
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || t.texto == ofertas;
        EXPECT_TRUE(visto) << ofertas;
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_FALSE(f.tipo == GFXFaltaTexto::kCortado && f.texto == ofertas) << "cut";
    }
    GFXBorrarFaltasTexto();
    textos::principal::AplicarIdiomaJuego(textos::principal::g_nIdioma);
}

class HistorialManager : public SeleccionPro {};

TEST_F(HistorialManager, VeinteTemporadasMuestranLasUltimas16)
{
    CManager m;
    std::snprintf(m.m_szNombre, sizeof m.m_szNombre, "VETERANO");
    for (int i = 0; i < 20; ++i) {
        auto* t = new CTemporadaManager();
        t->m_nAno = static_cast<uint16_t>(1980 + i);
        m.m_aTemporadas.Anadir(t);
    }
    CVentanaHistorialManager v;
    ASSERT_TRUE(v.Construir(&Ventana(), m, true));
    CListaHistorialManager& l = v.Lista();
    EXPECT_EQ(l.GetNumEntradas(), 20) << "no club: the season in progress is not added";
    ASSERT_EQ(l.GetNumVisibles(), 16);
    for (int j = 0; j < 16; ++j) {
        ASSERT_NE(l.Fila(j).GetTemporada(), nullptr);
        EXPECT_EQ(l.Fila(j).GetTemporada()->m_nAno, 1984 + j);
        EXPECT_FALSE(l.Fila(j).IsEnabled());
    }
    ASSERT_TRUE(l.TieneScroll());
    EXPECT_EQ(l.Scroll().GetPos(), 4);
    EXPECT_EQ(l.Scroll().GetRange(), 20);
    EXPECT_EQ(l.Scroll().GetPage(), 16);
    // Scrolled to the top: the first 16.
    l.Scroll().SetPos(0);
    v.MoverLista(&l.Scroll());
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(l.Fila(j).GetTemporada()->m_nAno, 1980 + j);
}

TEST_F(HistorialManager, SinTemporadasNiClub)
{
    CManager m;
    CVentanaHistorialManager v;
    ASSERT_TRUE(v.Construir(&Ventana(), m, true));
    EXPECT_EQ(v.Lista().GetNumEntradas(), 0);
    EXPECT_FALSE(v.Lista().TieneScroll());
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ(v.Lista().Fila(j).GetTemporada(), nullptr);
}

TEST_F(HistorialManager, TemporadaEnCursoYPosiciones)
{
    CLista<int32_t> ids;
    CContextoJuego::m_pListaCompeticiones->GetIdsPorTipo(ids, CFiltroCompeticion(0xFFFF, 0xFFFF, 22, 1, 0, 0));
    ASSERT_GT(ids.GetNum(), 0);
    CCompeticion* liga = CContextoJuego::m_pListaCompeticiones->Buscar(ids[0]);
    const uint32_t club = liga->GetEquipo(0);
    Managers().SetSize(1);
    CManager& m = Managers()[0];
    m.m_nEquipo = club;
    Equipo(club)->SetIndiceManager(0);
    // Three past seasons of the league: 12th in the middle band (shown 12º, not the band's 3º), a
    // place not kept (254, shown "-") and one with no league match (shown "-").
    struct Pasada {
        uint8_t puesto, banda, jugados;
    };
    for (const Pasada& p : {Pasada{11, 2, 38}, Pasada{254, 0, 38}, Pasada{4, 1, 0}}) {
        auto* t = new CTemporadaManager();
        t->m_nEquipo = static_cast<uint16_t>(club);
        t->m_nCompeticion = static_cast<uint16_t>(ids[0]);
        t->m_nPosicionLiga = p.puesto;
        t->SetNumCompeticiones(1);
        t->m_aCompeticiones[0].m_nCompeticion = static_cast<uint16_t>(ids[0]);
        t->m_aCompeticiones[0].m_nNivelObjetivo = p.banda;
        t->m_aCompeticiones[0].m_nJugados = p.jugados;
        m.m_aTemporadas.Anadir(t);
    }
    {
        CVentanaHistorialManager v;
        ASSERT_TRUE(v.Construir(&Ventana(), m, true));
        ASSERT_EQ(v.Lista().GetNumEntradas(), 4) << "the season in progress is the last row";
        EXPECT_EQ(v.Lista().Entrada(3).m_nEquipo, club);
        EXPECT_EQ(v.Lista().Fila(3).GetTemporada(), &v.Lista().Entrada(3));

        GFXRepintarGrabandoDibujo();
        std::vector<std::string> textos[3];
        for (const GFXLlamadaDibujo& d : GFXLlamadasDibujo())
            for (int j = 0; j < 3; ++j)
                if (d.ventana == &v.Lista().Fila(j) && d.operacion == "Text")
                    textos[j].push_back(d.texto);
        // The row's texts: its competition, then its place.
        const char* esperadas[] = {"12\xBA", "-", "-"};
        for (int j = 0; j < 3; ++j) {
            ASSERT_GE(textos[j].size(), 2u);
            EXPECT_EQ(textos[j][1], esperadas[j]) << "row " << j;
        }
    }
    // In a later season the season in progress is not added.
    CVentanaHistorialManager v;
    ASSERT_TRUE(v.Construir(&Ventana(), m, false));
    EXPECT_EQ(v.Lista().GetNumEntradas(), 3);
}

}  // namespace
