// The pre-season friendlies screen (937), headless: built only with a pre-season competition of five
// dates, the summer tournaments taking the first slots in their lookup order (at most five), the
// friendly slots asking for a team, the opponent chosen from the world map without the own club and
// those engaged that date, home then away, and a delete that keeps the venue.
#include <memory>
#include <string>
#include <vector>

#include "competitions/pretemporada.h"
#include "core/estadio.h"
#include "core/listacompeticiones.h"
#include "core/listaestadios.h"
#include "comun/graficos_pantallas.h"
#include "entorno_pantallas.h"
#include "entorno_principal.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/info/pantallapretemporada.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallapretemporada.h"
#include "tools/makeworld/graficoscalendario.h"

namespace {

using PPre = CPantallaPretemporada;

// A competition with a number of dates and the clubs it enters.
class CCompPre : public CCompeticionFalsa {
public:
    CCompPre(int32_t id, int fechas, std::vector<uint16_t> clubes) : CCompeticionFalsa(id), m_aClubes(clubes)
    {
        for (int k = 0; k < fechas; ++k)
            m_aFechas.push_back(CNXDate(1 + 3 * k, 8, 2000));
    }
    int GetNumFechas() override { return static_cast<int>(m_aFechas.size()); }
    const CNXDate* GetFecha(int i) override
    {
        return i >= 0 && i < GetNumFechas() ? &m_aFechas[static_cast<size_t>(i)] : nullptr;
    }
    CNXDate& GetPrimeraFecha(CNXDate& f) override { return f = m_aFechas.empty() ? CNXDate() : m_aFechas[0]; }
    bool EsParticipante(uint32_t e) override
    {
        for (uint16_t c : m_aClubes)
            if (c == e)
                return true;
        return false;
    }
    std::vector<CNXDate> m_aFechas;
    std::vector<uint16_t> m_aClubes;
};

std::vector<uint32_t>* s_pExcluidosPre = nullptr;
uint32_t s_nRivalPre = 0;

class Pretemporada937 : public PruebaPantallasConPrincipal {
protected:
    void SetUp() override
    {
        PruebaPantallasConPrincipal::SetUp();
        // Stadiums 110, 120, 130 and 140 of clubs 10 to 40.
        CListaEstadios& estadios = *CContextoJuego::m_pListaEstadios;
        estadios.SetSize(4);
        const char* const nombres[] = {"Campo Norte", "Campo Sur", "Campo Este", "Campo Oeste"};
        for (int i = 0; i < 4; ++i) {
            estadios[i].m_nId = static_cast<uint32_t>(110 + 10 * i);
            std::snprintf(estadios[i].m_szNombre, sizeof estadios[i].m_szNombre, "%s", nombres[i]);
        }
        for (int i = 0; i < 4; ++i) {
            CEquipo& e = CContextoJuego::m_pListaEquipos->m_aEquipos[i];
            e.m_pEstadio = &estadios[i];
            e.SetNombre(nombres[i] + 6);
        }
        s_pExcluidosPre = &m_aExcluidos;
        PPre::s_pElegirRival = [](PPre*, const CLista<uint32_t>& l) -> uint32_t {
            s_pExcluidosPre->clear();
            for (uint32_t id : l)
                s_pExcluidosPre->push_back(id);
            return s_nRivalPre;
        };
    }
    void TearDown() override
    {
        PPre::s_pElegirRival = nullptr;
        CerrarPantalla(m_pPantalla);
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
        for (int i = 0; i < 4; ++i)
            CContextoJuego::m_pListaEquipos->m_aEquipos[i].m_pEstadio = nullptr;
        PruebaPantallasConPrincipal::TearDown();
    }
    CCompPre& Anadir(int32_t id, int fechas, std::vector<uint16_t> clubes = {})
    {
        m_aComps.push_back(std::make_unique<CCompPre>(id, fechas, clubes));
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(m_aComps.back().get());
        return *m_aComps.back();
    }
    bool Abrir(uint16_t club)
    {
        if (m_pPantalla)
            m_pPantalla->Close();
        m_pPantalla = std::make_unique<PPre>();
        if (!m_pPantalla->MostrarPantallaPretemporada(&m_Pantalla, club))
            return false;
        m_pPantalla->Show();
        return true;
    }
    // The screen's own painting over a light grey ground, the friendly's panel's.
    void Pintar(CGFXSurface& lienzo)
    {
        lienzo.Create(800, 600, GFXGetDepth());
        CGFXDrawContext dc(lienzo);
        dc.SetWindow(m_pPantalla.get());
        dc.FillRect(CRectangulo(0, 0, 800, 600), CColor(0xD7E1D7));
        m_pPantalla->PaintWindow(dc);
    }
    // The texts the screen's own painting draws, in its coordinates.
    std::vector<SDibujoTexto> Textos()
    {
        CGFXSurface lienzo;
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        Pintar(lienzo);
        GFXGrabarDibujo(false);
        std::vector<SDibujoTexto> textos;
        for (const auto& l : GFXLlamadasDibujo())
            if (l.operacion == "Text")
                textos.push_back({l.texto, l.rc, l.color.Valor()});
        return textos;
    }
    void Pulsar(uint32_t id, int hueco)
    {
        CGFXButtonControl b;
        ASSERT_TRUE(b.Create(m_pPantalla.get(), CRectangulo(0, 0, 5, 5), "", 0, id));
        b.SetData(static_cast<uintptr_t>(hueco));
        m_pPantalla->Notify(GFX_EV_CLICK, &b);
        b.Close();
    }

    std::vector<std::unique_ptr<CCompPre>> m_aComps;
    std::unique_ptr<PPre> m_pPantalla;
    std::vector<uint32_t> m_aExcluidos;
};

TEST_F(Pretemporada937, SoloConCincoFechasDePretemporada)
{
    struct Caso {
        bool existe;
        int fechas;
        bool construida;
    };
    const Caso casos[] = {{false, 0, false}, {true, 4, false}, {true, 6, false}, {true, 5, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fechas);
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aComps.clear();
        if (c.existe)
            Anadir(PPre::kIdPretemporada, c.fechas);
        EXPECT_EQ(Abrir(40), c.construida);
        if (c.construida) {
            EXPECT_EQ(m_pPantalla->GetClub(), 40);
            for (int k = 0; k < PPre::kHuecos; ++k)
                EXPECT_EQ(m_pPantalla->GetFecha(k), CNXDate(1 + 3 * k, 8, 2000)) << k;
        }
    }
}

// The title names the club in capitals, its accented letters too: "Fútbol" is "FÚTBOL" there, not
// "FúTBOL" (a lower-case letter among capitals).
TEST_F(Pretemporada937, ElTituloPoneEnMayusculasTambienLasLetrasConAcento)
{
    Anadir(PPre::kIdPretemporada, 5);
    CEquipo& club = *CContextoJuego::m_pListaEquipos->GetEquipo(40);
    const char* const nombre = "Club de F\xFAtbol \xD1" "and\xFA";  // Windows-1252: ú, Ñ
    club.SetNombre(nombre);
    ASSERT_TRUE(Abrir(40));
    CVentanaImagen& t = m_pPantalla->Titulo();
    ASSERT_TRUE(t.IsCreated());
    const std::string esperado = MayusculasAnsi(tx_pantallapretemporada::TEXT_PRETEMPPARA) + "\n" + "CLUB DE F\xDATBOL \xD1" "AND\xDA";
    EXPECT_EQ(t.Imagen().Width(), t.GetFont()->TextWidth(esperado.c_str()));
    EXPECT_NE(t.GetFont()->TextWidth(esperado.c_str()),
              t.GetFont()->TextWidth((MayusculasAnsi(tx_pantallapretemporada::TEXT_PRETEMPPARA) + "\nCLUB DE F\xFATBOL \xD1" "AND\xFA").c_str()))
        << "the check cannot tell the capitals apart";
    club.SetNombre("Oeste");
}

TEST_F(Pretemporada937, LosTorneosDeVeranoOcupanLosPrimerosHuecos)
{
    Anadir(PPre::kIdPretemporada, 5);
    // Six tournaments with club 40 and one without it: the lookup order, not the list's, decides.
    for (int32_t id : {8006, 8005, 8003, 8004, 8001, 8002})
        Anadir(id, 1, {40});
    Anadir(8007, 1, {30});
    ASSERT_TRUE(Abrir(40));
    EXPECT_EQ(m_pPantalla->GetNumTorneos(), 5);
    EXPECT_EQ(m_pPantalla->GetLibres(), 0);
    const uint32_t esperados[5] = {8002, 8001, 8004, 8003, 8005};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(m_pPantalla->GetTorneo(k), esperados[k]) << k;
        EXPECT_FALSE(m_pPantalla->BotonJugar(k).IsCreated()) << k;
    }
    // Two tournaments: slots 2 to 4 are friendlies with their buttons, all but play disabled.
    ASSERT_TRUE(Abrir(30));
    EXPECT_EQ(m_pPantalla->GetNumTorneos(), 1);
    EXPECT_EQ(m_pPantalla->GetTorneo(0), 8007u);
    EXPECT_EQ(m_pPantalla->GetTorneo(1), PPre::kSinTorneo);
    for (int k = 1; k < 5; ++k) {
        EXPECT_TRUE(m_pPantalla->BotonJugar(k).IsCreated()) << k;
        EXPECT_TRUE(m_pPantalla->BotonJugar(k).IsEnabled()) << k;
        EXPECT_FALSE(m_pPantalla->BotonEnCasa(k).IsEnabled()) << k;
        EXPECT_FALSE(m_pPantalla->BotonFuera(k).IsEnabled()) << k;
        EXPECT_FALSE(m_pPantalla->BotonBorrar(k).IsEnabled()) << k;
        EXPECT_EQ(m_pPantalla->BotonEnCasa(k).GetRect().top, 68 + 100 * k) << k;
        EXPECT_EQ(m_pPantalla->BotonJugar(k).GetRect().top, 111 + 100 * k) << k;
    }
    // The tournament slot draws its first date, its name and the club; the friendlies ask for a team.
    const auto textos = Textos();
    ComprobarTextoEn(textos, CRectangulo(150, 81, 213, 103), "1/8/2000");
    ComprobarTextoEn(textos, CRectangulo(168, 100, 416, 121), "Este");
    for (int k = 1; k < 5; ++k) {
        const SDibujoTexto* t = TextoEn(textos, CRectangulo(208, 81 + 100 * k, 456, 102 + 100 * k));
        ASSERT_NE(t, nullptr) << k;
        EXPECT_EQ(t->texto, tx_MIXED::TX_SELEQUIPO);
    }
}

TEST_F(Pretemporada937, ElegirRivalEnCasaFueraYBorrar)
{
    Anadir(PPre::kIdPretemporada, 5);
    ASSERT_TRUE(Abrir(40));
    ASSERT_EQ(m_pPantalla->GetLibres(), 5);
    // Club 20 is engaged on date 2 and club 10 on date 3 by earlier managers.
    CLista<uint16_t> clubes;
    CLista<int32_t> fechas;
    clubes.Anadir(20);
    fechas.Anadir(2);
    clubes.Anadir(10);
    fechas.Anadir(3);
    m_pPantalla->PonerReservados(&clubes, &fechas);

    // The picker offers neither the own club nor the engaged ones; a refused answer changes nothing.
    s_nRivalPre = 20;
    Pulsar(PPre::kIdJugar, 2);
    EXPECT_EQ(m_aExcluidos, (std::vector<uint32_t>{20, 40}));
    EXPECT_EQ(m_pPantalla->GetRival(2), 0);
    EXPECT_FALSE(m_pPantalla->BotonBorrar(2).IsEnabled());
    s_nRivalPre = 0;
    Pulsar(PPre::kIdJugar, 3);
    EXPECT_EQ(m_aExcluidos, (std::vector<uint32_t>{10, 40}));
    EXPECT_EQ(m_pPantalla->GetRival(3), 0);

    // Chosen: the buttons open and the friendly is at home until said otherwise.
    s_nRivalPre = 10;
    Pulsar(PPre::kIdJugar, 2);
    EXPECT_EQ(m_pPantalla->GetRival(2), 10);
    EXPECT_EQ(m_pPantalla->GetEstadio(2), 140);
    EXPECT_TRUE(m_pPantalla->BotonBorrar(2).IsEnabled());
    EXPECT_TRUE(m_pPantalla->BotonFuera(2).IsEnabled());
    EXPECT_EQ(m_pPantalla->BotonEnCasa(2).GetCheck(), 1);
    // Home then away: only away pressed, the opponent's ground.
    Pulsar(PPre::kIdEnCasa, 2);
    Pulsar(PPre::kIdFuera, 2);
    EXPECT_EQ(m_pPantalla->GetEstadio(2), 110);
    EXPECT_EQ(m_pPantalla->BotonEnCasa(2).GetCheck(), 0);
    EXPECT_EQ(m_pPantalla->BotonFuera(2).GetCheck(), 1);
    {
        const auto textos = Textos();
        // The opponent and the ground stand left of the slot's play button, not under it.
        const SDibujoTexto* rival = TextoEn(textos, CRectangulo(168, 300, 319, 321));
        ASSERT_NE(rival, nullptr);
        EXPECT_EQ(rival->texto, "Norte");
        EXPECT_EQ(rival->color, 0x0C0F4Eu);
        ComprobarTextoEn(textos, CRectangulo(168, 320, 319, 341), "Campo Norte");
        const CRectangulo jugar = m_pPantalla->BotonJugar(2).GetRect();
        for (const SDibujoTexto& t : textos)
            if (t.texto == "Norte" || t.texto == "Campo Norte") {
                EXPECT_TRUE(t.rc.Interseccion(jugar).IsEmpty()) << t.texto << " runs under the play button";
            }
        ComprobarTextoEn(textos, CRectangulo(185, 281, 377, 303), tx_pantallapretemporada::TEXT_PARTIDO3);
    }
    {
        // The slot's texts reach their own colours on the screen: a glyph's solid pixels are that colour,
        // not a blend of it with the ground (the faded look of a disabled control).
        CGFXSurface lienzo;
        Pintar(lienzo);
        const struct {
            const char* que;
            CRectangulo rc;
            uint32_t color;
        } casos[] = {{"date", CRectangulo(150, 281, 213, 303), 0xFEFEFE},
                     {"caption", CRectangulo(185, 281, 377, 303), 0xFFFFFF},
                     {"opponent", CRectangulo(168, 300, 319, 321), 0x0C0F4E},
                     {"ground", CRectangulo(168, 320, 319, 341), 0x0C0F4E}};
        for (const auto& c : casos) {
            bool pleno = false;
            for (int y = c.rc.top; y < c.rc.bottom && !pleno; ++y)
                for (int x = c.rc.left; x < c.rc.right && !pleno; ++x)
                    pleno = (lienzo.GetPixel(x, y) & 0xFFFFFF) == c.color;
            EXPECT_TRUE(pleno) << c.que << " never reaches its colour";
        }
    }
    // Delete: no opponent, the buttons released and off, the venue kept.
    Pulsar(PPre::kIdBorrar, 2);
    EXPECT_EQ(m_pPantalla->GetRival(2), 0);
    EXPECT_EQ(m_pPantalla->GetEstadio(2), 110);
    EXPECT_FALSE(m_pPantalla->BotonBorrar(2).IsEnabled());
    EXPECT_FALSE(m_pPantalla->BotonFuera(2).IsEnabled());
    EXPECT_EQ(m_pPantalla->BotonFuera(2).GetCheck(), 0);
    // A slot's buttons do nothing to another slot.
    EXPECT_EQ(m_pPantalla->GetRival(3), 0);
    EXPECT_EQ(m_pPantalla->GetEstadio(3), 0);
}

// Each friendly slot's three buttons, as the screen lays them out with the sample world's button
// picture, stand inside the dark band the world's background gives their slot, with room to spare
// on every side: they stood out of its right end, their first and last rows half out of it.
TEST_F(Pretemporada937, LosBotonesDeCadaHuecoQuedanDentroDeSuBanda)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    Anadir(PPre::kIdPretemporada, 5);
    ASSERT_TRUE(Abrir(40));
    const CImagenMundo fondo = FondoPretemporadaMundo();
    constexpr int kArriba = 52;  // the background starts below the top bar
    constexpr int kMargen = 2;
    for (int k = 0; k < PPre::kHuecos; ++k) {
        SCOPED_TRACE(k);
        // The band is what the slot's white date stands on.
        const uint8_t banda = fondo.Pixel(152, 85 + 100 * k - kArriba);
        for (CBotonOpcion* boton : {&m_pPantalla->BotonEnCasa(k), &m_pPantalla->BotonFuera(k), &m_pPantalla->BotonBorrar(k)}) {
            const CRectangulo rc = boton->GetRect();
            ASSERT_GT(rc.Width(), 80) << "the world's button picture sets the width";
            int fuera = 0;
            for (int y = rc.top - kMargen; y < rc.bottom + kMargen; ++y)
                for (int x = rc.left - kMargen; x < rc.right + kMargen; ++x)
                    fuera += fondo.Pixel(x, y - kArriba) != banda;
            EXPECT_EQ(fuera, 0) << boton->GetText() << " at " << rc.left << "," << rc.top;
        }
    }
}

}  // namespace
