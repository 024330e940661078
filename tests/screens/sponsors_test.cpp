// The sponsor offers window: the logos in their ring, choosing and withdrawing an offer by clicks,
// reopening with the office's choice, a contract in force shown alone, and the shirts rebuilt with
// the chosen logo when the window closes.
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "club/contratosponsor.h"
#include "club/humanoequipoclub.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "entorno_oficina.h"
#include "platform/lienzo/paquetes.h"
#include "screens/club/management/klbwinofertassponsors.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "texts/tx_KLBWinOfertasSponsors.h"

namespace {

std::vector<std::string> g_LiberadosSponsors;

class Sponsors : public PruebaPantallaOficina<KLBWinOfertasSponsors> {
protected:
    void SetUp() override
    {
        PruebaPantallaOficina::SetUp();
        CManager m;
        m.m_nEquipo = kClub;
        CContextoJuego::m_pListaManagers->Anadir(m);
        m_pOficina->m_nIndiceManager = 0;
        Club().m_nPaisLiga = 22;
        ASSERT_TRUE(GraficosPantallasPrueba());
        g_LiberadosSponsors.clear();
        KSV_FileManager::SetLiberar([](const char* carpeta) { g_LiberadosSponsors.emplace_back(carpeta); });
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        KSV_FileManager::SetLiberar(nullptr);
        PruebaPantallaOficina::TearDown();
    }
    // n offers, offer i of brand (i + 3) mod 8 with a league amount of (i + 1) million.
    void Ofertas(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto* c = new CContratoSponsor();
            c->m_fLiga = static_cast<float>(i + 1) * 1e6f;
            c->m_nDuracion = 2;
            c->m_nLimitePosicion = CContratoSponsor::kPosicionCualquiera;
            c->m_nMarca = (i + 3) % CContratoSponsor::kNumMarcas;
            m_pOficina->m_aSponsors.Anadir(c);
        }
    }
    static std::string Texto(const CContratoSponsor& c)
    {
        char t[1024];
        c.Texto(t, sizeof t, 22);
        return t;
    }
    // The buttons standing in the centre.
    std::vector<int> EnElCentro()
    {
        std::vector<int> v;
        for (int i = 0; i < KLBWinOfertasSponsors::kNumBotones; ++i)
            if (m_pPantalla->Boton(i).IsCreated() && m_pPantalla->Boton(i).GetRect() == KLBWinOfertasSponsors::kCentro)
                v.push_back(i);
        return v;
    }
    bool Clic(int i) { return PulsarId(m_pPantalla.get(), KLBWinOfertasSponsors::kIdPrimerBoton + i); }
};

TEST_F(Sponsors, EachOfferHasItsLogoAtItsPlaceInTheRing)
{
    for (int n : {0, 4, 8, 10}) {
        SCOPED_TRACE(n);
        m_pOficina->VaciarSponsors();
        Ofertas(n);
        KLBWinOfertasSponsors& v = Abrir();
        for (int i = 0; i < KLBWinOfertasSponsors::kNumBotones; ++i) {
            ASSERT_EQ(v.Boton(i).IsCreated(), i < n) << i;
            if (i < n) {
                EXPECT_EQ(v.Boton(i).GetRect(), KLBWinOfertasSponsors::kSitios[i]) << i;
                EXPECT_EQ(v.Boton(i).Contrato(), m_pOficina->m_aSponsors[i]);
                EXPECT_NE(v.Boton(i).GetImage(0), nullptr);
            }
        }
        EXPECT_EQ(v.Elegido(), -1);
        EXPECT_EQ(v.Descripcion(), "");
    }
}

TEST_F(Sponsors, ClicksChooseMoveAndWithdrawTheOffer)
{
    Ofertas(6);
    KLBWinOfertasSponsors& v = Abrir();
    ASSERT_TRUE(Clic(2));
    EXPECT_EQ(EnElCentro(), std::vector<int>{2});
    EXPECT_EQ(m_pOficina->m_nSponsorElegido, 2);
    EXPECT_EQ(v.Descripcion(), Texto(*m_pOficina->m_aSponsors[2]));
    ASSERT_TRUE(Clic(5));
    EXPECT_EQ(EnElCentro(), std::vector<int>{5});
    EXPECT_EQ(v.Boton(2).GetRect(), KLBWinOfertasSponsors::kSitios[2]);
    EXPECT_EQ(m_pOficina->m_nSponsorElegido, 5);
    EXPECT_EQ(v.Descripcion(), Texto(*m_pOficina->m_aSponsors[5]));
    // Pointing at another logo shows its terms; leaving it, the chosen one's again.
    v.OnEntrar(&v.Boton(1));
    EXPECT_EQ(v.Descripcion(), Texto(*m_pOficina->m_aSponsors[1]));
    v.OnSalir(&v.Boton(1));
    EXPECT_EQ(v.Descripcion(), Texto(*m_pOficina->m_aSponsors[5]));
    // The chosen logo clicked again: nothing chosen, nothing in the centre.
    ASSERT_TRUE(Clic(5));
    EXPECT_TRUE(EnElCentro().empty());
    EXPECT_EQ(v.Boton(5).GetRect(), KLBWinOfertasSponsors::kSitios[5]);
    EXPECT_EQ(m_pOficina->m_nSponsorElegido, -1);
    EXPECT_EQ(v.Elegido(), -1);
    EXPECT_EQ(v.Descripcion(), "");
}

// With nothing in the centre the ring's middle says what to do: that no offer has come yet, or to
// point at a logo to read its offer and click it to choose it; nothing once a logo stands there. The
// note stands whole and clear of every logo in every language.
TEST_F(Sponsors, TheEmptyCentreSaysWhatToDo)
{
    KLBWinOfertasSponsors* v = &Abrir();
    EXPECT_STREQ(v->Aviso(), tx_KLBWinOfertasSponsors::TX_SIN_OFERTAS);
    m_pPantalla.reset();
    Ofertas(6);
    v = &Abrir();
    EXPECT_STREQ(v->Aviso(), tx_KLBWinOfertasSponsors::TX_ELEGIR_OFERTA);
    ASSERT_TRUE(Clic(2));
    EXPECT_STREQ(v->Aviso(), "");
    ASSERT_TRUE(Clic(2));
    EXPECT_STREQ(v->Aviso(), tx_KLBWinOfertasSponsors::TX_ELEGIR_OFERTA);

    const CRectangulo aviso = v->VentanaAviso().GetRect();
    for (const CRectangulo& sitio : KLBWinOfertasSponsors::kSitios)
        EXPECT_TRUE(aviso.Interseccion(sitio).IsEmpty()) << "the note stands under a logo";
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (int ofertas : {0, 6}) {
            m_pPantalla.reset();
            for (CContratoSponsor* c : m_pOficina->m_aSponsors)
                delete c;
            m_pOficina->m_aSponsors.RemoveAll();
            Ofertas(ofertas);
            v = &Abrir();
            SCOPED_TRACE(testing::Message() << "language " << lengua << ": " << v->Aviso());
            ASSERT_STRNE(v->Aviso(), "");
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(v->VentanaAviso().Width(), v->VentanaAviso().Height(), 32));
            EXPECT_FALSE(PintarComprobandoTextos(v->VentanaAviso(), lienzo).empty());
        }
    }
}

// The office's choice is taken up when the window opens only when it names a logo on show.
TEST_F(Sponsors, ReopeningShowsTheOfficesChoice)
{
    const struct {
        int ofertas, elegido, esperado;
    } casos[] = {{6, 3, 3}, {3, 0, 0}, {3, 5, -1}, {10, 9, -1}, {3, -7, -1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ofertas) + " " + std::to_string(c.elegido));
        m_pOficina->VaciarSponsors();
        Ofertas(c.ofertas);
        m_pOficina->m_nSponsorElegido = c.elegido;
        KLBWinOfertasSponsors& v = Abrir();
        EXPECT_EQ(v.Elegido(), c.esperado);
        if (c.esperado >= 0) {
            EXPECT_EQ(EnElCentro(), std::vector<int>{c.esperado});
            EXPECT_EQ(v.Descripcion(), Texto(*m_pOficina->m_aSponsors[c.esperado]));
        } else {
            EXPECT_TRUE(EnElCentro().empty());
            EXPECT_EQ(v.Descripcion(), "");
        }
        m_pPantalla.reset();
        EXPECT_EQ(m_pOficina->m_nSponsorElegido, c.esperado) << "written back on close";
    }
}

// The window heads its page as the other office screens do: the club's badge and the day's date
// (it had neither), with offers in the ring or a contract in force.
TEST_F(Sponsors, TheWindowShowsTheClubAndTheDate)
{
    ASSERT_NE(CContextoJuego::m_pFechaActual, nullptr);
    *CContextoJuego::m_pFechaActual = CNXDate(13, 9, 2000);
    char fecha[256];
    CContextoJuego::m_pFechaActual->FormatearConDia(fecha, sizeof fecha);
    for (const bool enVigor : {false, true}) {
        SCOPED_TRACE(enVigor);
        Ofertas(3);
        if (enVigor) {
            auto* contrato = new CContratoSponsor();
            contrato->m_nMarca = 2;
            m_pOficina->m_pSponsor = contrato;
        }
        KLBWinOfertasSponsors& v = Abrir();
        CCabeceraOficina& c = v.Cabecera();
        ASSERT_TRUE(c.m_Fecha.IsCreated());
        EXPECT_STREQ(c.m_Fecha.GetText(), fecha);
        ASSERT_TRUE(c.m_Escudo.IsCreated());
        EXPECT_EQ(c.m_Escudo.GetData(), kClub);
    }
}

TEST_F(Sponsors, AContractInForceStandsAloneInTheCentre)
{
    Ofertas(5);
    auto* contrato = new CContratoSponsor();
    contrato->m_fLiga = 9e6f;
    contrato->m_nDuracion = 3;
    contrato->m_nMarca = 6;
    m_pOficina->m_pSponsor = contrato;
    KLBWinOfertasSponsors& v = Abrir();
    EXPECT_EQ(EnElCentro(), std::vector<int>{0});
    EXPECT_EQ(v.Boton(0).Contrato(), contrato);
    for (int i = 1; i < KLBWinOfertasSponsors::kNumBotones; ++i)
        EXPECT_FALSE(v.Boton(i).IsCreated()) << i;
    EXPECT_EQ(v.Descripcion(), Texto(*contrato));
    EXPECT_EQ(v.Elegido(), -1);
    EXPECT_STREQ(v.Aviso(), "") << "a contract in force needs no note";
}

// Closing the window with an offer chosen rebuilds the club's shirts with its logo (the engine's
// copy of the kit folder is dropped so that the new shirts are read); without a choice nothing is.
TEST_F(Sponsors, ClosingWithAChoiceRebuildsTheShirts)
{
    Ofertas(3);
    Abrir();
    m_pPantalla.reset();
    EXPECT_TRUE(g_LiberadosSponsors.empty());
    Abrir();
    ASSERT_TRUE(Clic(1));
    m_pPantalla.reset();
    EXPECT_EQ(g_LiberadosSponsors, std::vector<std::string>{"simuldat"});
    EXPECT_EQ(m_pOficina->m_nSponsorElegido, 1);
}

// A missing logo leaves its place empty; the other offers keep theirs.
TEST_F(Sponsors, AnOfferWithoutItsLogoHasNoButton)
{
    Ofertas(3);
    // Offer 1 is of brand 4, whose logo is file 5 of the sponsors' folder (other folders have icons
    // of that name too).
    std::vector<std::filesystem::path> logo;
    for (const auto& e : std::filesystem::recursive_directory_iterator(m_Carpeta)) {
        std::string carpeta = e.path().parent_path().filename().string();
        for (char& ch : carpeta)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (e.path().filename() == "icono_5.bmp" && carpeta == "sponsors")
            logo.push_back(e.path());
    }
    ASSERT_EQ(logo.size(), 1u);
    std::filesystem::remove(logo[0]);
    KLBWinOfertasSponsors& v = Abrir();
    EXPECT_TRUE(v.Boton(0).IsCreated());
    EXPECT_FALSE(v.Boton(1).IsCreated());
    EXPECT_TRUE(v.Boton(2).IsCreated());
}

}  // namespace
