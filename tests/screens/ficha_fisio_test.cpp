// The player card's physio page driven by clicks on its own buttons: the premiums of the three
// groups by wage, the group chosen (never during an injury), the treatment within the doctor's
// capacity (20 weeks at level 10 leave 10), the page opened by the request and by its menu item,
// the table's heads and the longest injury names whole in every language, and the sample world's
// pictures.
#include <algorithm>
#include <string>
#include <vector>

#include "comun/textos_pintados.h"
#include "app/enlacewidgets.h"
#include "club/humanoequipoclub.h"
#include "core/dinero.h"
#include "core/empleados.h"
#include "core/lesion.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "entorno_ficha.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/playercard/klbwinfichaj.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_lesion.h"
#include "texts/tx_klbwinfichaj_fisio.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "texts/tablas.h"

namespace {

class FichaFisio : public PruebaFicha {
protected:
    static void Medico(int nivel)
    {
        ContratarEmpleado(Club(), EMPLEADO_MEDICO, nivel, 8, "Galeno");
    }
    static void Lesion(CJugador& j, int total, int quedan, int nivelMedico = 0)
    {
        j.m_Lesion.m_nTotal = static_cast<uint8_t>(total);
        j.m_Lesion.m_nSemanas = static_cast<uint8_t>(quedan);
        j.m_Lesion.m_nTipo = 5;
        j.m_Lesion.m_nNivelMedico = static_cast<uint8_t>(nivelMedico);
    }
    // The card of a player, opened on the physio page as a request for page 2 opens it.
    bool Abrir(KLBWinFichaj& f, CJugador& j)
    {
        return AbrirEn(f, j, KLBWinFichaj::kPaginaFisio, KLBWinFichaj::kPaginaFisio);
    }
    // Clicks on a control of the page, the way the user does, and ends the run.
    static void Pulsar(KLBWinFichaj& f, int id)
    {
        CGFXGuion g;
        g.Accion([&f, id] { ASSERT_TRUE(GFXPostClickId(&f.PaginaFisio(), static_cast<uint32_t>(id))) << id; });
        g.Terminar(0);
        g.EjecutarModal(f);
    }
    static std::string Dinero(uint32_t pesetas, char* (*formato)(char*, double))
    {
        char texto[64];
        return formato(texto, pesetas);
    }
};

TEST_F(FichaFisio, ThePremiumsOfTheThreeGroupsByWage)
{
    struct Caso {
        float sueldoAnual;
        uint32_t primas[3];
    };
    // No wage: the minimums. A monthly wage of 5,000,000: 3 %, 5 % and 8 % of it.
    const Caso casos[] = {{0.0f, {100000, 200000, 300000}}, {60000000.0f, {150000, 250000, 400000}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sueldoAnual);
        CJugador& j = *EnHueco(4);
        j.m_Contrato.m_fSueldo = c.sueldoAnual;
        j.m_nNivelSeguro = 2;
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, j));
        for (int g = 1; g <= 3; ++g)
            EXPECT_EQ(f.PaginaFisio().TextoPrima(g), Dinero(c.primas[g - 1], FormatoDineroPts)) << g;
        EXPECT_EQ(f.PaginaFisio().TextoCoste(), Dinero(c.primas[1], FormatoDineroPts)) << "group 2's premium";
    }
}

TEST_F(FichaFisio, TheGroupIsChosenByItsButtonButNotDuringAnInjury)
{
    CJugador& j = *EnHueco(6);
    j.m_Contrato.m_fSueldo = 60000000.0f;
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    EXPECT_STREQ(f.PaginaFisio().TextoGrupo(), tx_MIXED::TX_NOSEGURO);
    EXPECT_FALSE(f.PaginaFisio().BotonTratar().IsVisible()) << "a fit player has no treatment button";
    Pulsar(f, KLBWinFichajFisio::kIdNingunGrupo + 3);
    EXPECT_EQ(j.m_nNivelSeguro, 3);
    EXPECT_EQ(f.PaginaFisio().TextoCoste(), Dinero(400000, FormatoDineroPts));
    Pulsar(f, KLBWinFichajFisio::kIdNingunGrupo + 1);
    EXPECT_EQ(j.m_nNivelSeguro, 1);
    EXPECT_EQ(f.PaginaFisio().TextoCoste(), Dinero(150000, FormatoDineroPts));
    Pulsar(f, KLBWinFichajFisio::kIdNingunGrupo);
    EXPECT_EQ(j.m_nNivelSeguro, 0);
    EXPECT_STREQ(f.PaginaFisio().TextoGrupo(), tx_MIXED::TX_NOSEGURO);
    EXPECT_EQ(f.PaginaFisio().TextoCoste(), Dinero(0, FormatoDineroPts));

    // Injured: no group can be bought, changed or cancelled.
    Lesion(j, 4, 4);
    KLBWinFichaj herido;
    ASSERT_TRUE(Abrir(herido, j));
    Pulsar(herido, KLBWinFichajFisio::kIdNingunGrupo + 2);
    EXPECT_EQ(j.m_nNivelSeguro, 0);
}

TEST_F(FichaFisio, TreatmentWithinTheDoctorsCapacity)
{
    struct Caso {
        const char* nombre;
        int nivelMedico;           // 0: no doctor
        int tratadosAntes;         // other injured players already under treatment
        int total, quedan, yaTratada;
        int quedanDespues, nivelDespues;
    };
    const Caso casos[] = {
        {"20 weeks at level 10 leave 10", 10, 0, 20, 20, 0, 10, 10},
        {"20 weeks at level 5 leave 15", 5, 0, 20, 20, 0, 15, 5},
        {"never longer than what is left", 10, 0, 20, 6, 0, 6, 10},
        {"one week stays one week", 10, 0, 1, 1, 0, 1, 10},
        {"already treated", 10, 0, 20, 20, 4, 20, 4},
        {"no doctor", 0, 0, 20, 20, 0, 20, 0},
        {"level 2 treats one at a time", 2, 1, 20, 20, 0, 20, 0},
        {"level 3 treats two", 3, 1, 20, 20, 0, 17, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int h = 1; h <= 17; ++h)
            Lesion(*EnHueco(h), 0, 0);
        OficinaClub(Club())->SetEmpleado(EMPLEADO_MEDICO, nullptr);
        if (c.nivelMedico)
            Medico(c.nivelMedico);
        for (int i = 0; i < c.tratadosAntes; ++i)
            Lesion(*EnHueco(10 + i), 8, 8, c.nivelMedico);
        CJugador& j = *EnHueco(3);
        Lesion(j, c.total, c.quedan, c.yaTratada);
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, j));
        EXPECT_TRUE(f.PaginaFisio().BotonTratar().IsVisible());
        EXPECT_EQ(f.PaginaFisio().GetMedico() != nullptr, c.nivelMedico != 0);
        Pulsar(f, KLBWinFichajFisio::kIdTratar);
        EXPECT_EQ(j.m_Lesion.m_nSemanas, c.quedanDespues);
        EXPECT_EQ(j.m_Lesion.m_nNivelMedico, c.nivelDespues);
    }
}

// The doctor's capacity under his photo counts the players he treats at once in the number's
// form: "1 JUGADOR" at the lowest levels (it read "1 JUGADORES"), "2 JUGADORES" above.
TEST_F(FichaFisio, TheDoctorsCapacityTakesTheSingularForOnePlayer)
{
    const struct {
        int nivel;
        const char* texto;
    } casos[] = {{1, "1 JUGADOR"}, {2, "1 JUGADOR"}, {3, "2 JUGADORES"}, {9, "5 JUGADORES"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nivel);
        OficinaClub(Club())->SetEmpleado(EMPLEADO_MEDICO, nullptr);
        Medico(c.nivel);
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, *EnHueco(3)));
        bool visto = false;
        for (const GFXLlamadaDibujo& l : PintarLlamadasTexto(f.PaginaFisio()))
            visto = visto || l.texto == c.texto;
        EXPECT_TRUE(visto) << c.texto;
    }
}

// The page's heads stand whole in every language, a space clear of each other, an injured player's
// row under them: the insurance head by its whole word in every language but Spanish, in the room the
// others leave it (the heads were abbreviations such as "VERS." and "ASSUR.").
TEST_F(FichaFisio, TheTablesHeadsStandWholeInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    Medico(5);
    Lesion(*EnHueco(3), 6, 4);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, *EnHueco(3)));
        CRORIridow& pagina = f.PaginaFisio();
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(pagina.Width(), pagina.Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(pagina, lienzo);
        bool seguro = false;
        std::vector<CRectangulo> cabeceras;
        for (const GFXTextoDibujado& t : dibujados) {
            seguro = seguro || t.texto == tx_MIXED::TX_SEGURO_CORTO;
            if (t.lineas.size() == 1 && t.lineas[0].bottom <= 18)
                cabeceras.push_back(t.lineas[0]);
        }
        // Each head a space clear of the next (the German insurance head stood a pixel from COST's), the
        // role's whole word more than that from the position's (the French role's stood 3 pixels from it).
        std::sort(cabeceras.begin(), cabeceras.end(),
                  [](const CRectangulo& a, const CRectangulo& b) { return a.left < b.left; });
        ASSERT_GE(cabeceras.size(), 8u);
        for (size_t i = 1; i < cabeceras.size(); ++i)
            EXPECT_GE(cabeceras[i].left - cabeceras[i - 1].right, 3) << "heads " << i - 1 << " and " << i;
        CRectangulo rol, dem;
        for (const GFXTextoDibujado& t : dibujados)
            if (t.lineas.size() == 1 && t.lineas[0].bottom <= 18) {
                if (t.texto == tx_MIXED::TX_ROL)
                    rol = t.lineas[0];
                else if (t.texto == tx_MIXED::TX_DEM)
                    dem = t.lineas[0];
            }
        ASSERT_GT(rol.Width(), 0);
        ASSERT_GT(dem.Width(), 0);
        EXPECT_GE(dem.left - rol.right, 5) << tx_MIXED::TX_ROL << " | " << tx_MIXED::TX_DEM;
        EXPECT_TRUE(seguro) << tx_MIXED::TX_SEGURO_CORTO;
        if (lengua >= textos::kIdiomaIngles)
            EXPECT_EQ(std::string(tx_MIXED::TX_SEGURO_CORTO).find('.'), std::string::npos);
        // The weeks' head by the whole word ("SETTIMANE", not "SETT.").
        const bool semanas = std::any_of(dibujados.begin(), dibujados.end(),
                                         [](const GFXTextoDibujado& t) { return t.texto == tx_MIXED::TX_SEMANAS; });
        EXPECT_TRUE(semanas) << tx_MIXED::TX_SEMANAS;
        // The doctor's and the role's heads and the row's yes or no in a bold face, not squeezed into the
        // thin one: their ink runs wider than the thin face's whole advance ("MÉDECIN", "RÔLE", "NEIN"
        // stood in it).
        int vistos = 0;
        for (const GFXTextoDibujado& t : dibujados) {
            const bool medico = t.texto == tx_klbwinfichaj_fisio::TEXTO_FISIO || t.texto == tx_MIXED::TX_ROL;
            const bool sino = t.texto == tx_MIXED::TX_SI || t.texto == tx_MIXED::TX_NO;
            if ((!medico && !sino) || t.lineas.size() != 1)
                continue;
            ++vistos;
            EXPECT_GT(t.lineas[0].Width(), GFXGetFontInfo("helncr10")->TextWidth(t.texto.c_str())) << t.texto;
        }
        EXPECT_GE(vistos, 3) << "the doctor's and the role's heads and the serious cell";
    }
}

// The row writes the injury with the longest name of each language whole, before the weeks' head, and
// the table stays inside the page.
TEST_F(FichaFisio, TheLongestInjuryNameStandsWholeInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    Medico(5);
    CJugador& j = *EnHueco(3);
    Lesion(j, 6, 4);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        // The widest name in the page's narrowest face: the one that needs the most room.
        const CGFXFontInfo* cara = GFXGetFontInfo("helncr9");
        ASSERT_NE(cara, nullptr);
        int tipo = 0;
        for (int t = 0; t < CLesion::kNumTipos; ++t)
            if (cara->TextWidth(tx_lesion::Texto_NombreLesion[t]) > cara->TextWidth(tx_lesion::Texto_NombreLesion[tipo]))
                tipo = t;
        j.m_Lesion.m_nTipo = static_cast<uint8_t>(tipo);
        const std::string nombre = tx_lesion::Texto_NombreLesion[tipo];
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, j));
        CRORIridow& pagina = f.PaginaFisio();
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(pagina.Width(), pagina.Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(pagina, lienzo);
        int finNombre = -1, inicioSemanas = -1, finTabla = 0;
        for (const GFXTextoDibujado& t : dibujados) {
            if (t.lineas.empty() || t.lineas[0].bottom > 36)
                continue;
            if (t.texto == nombre)
                finNombre = t.lineas[0].right;
            if (t.texto == tx_MIXED::TX_SEMANAS)
                inicioSemanas = t.lineas[0].left;
            finTabla = std::max(finTabla, t.lineas[0].right);
        }
        ASSERT_GE(finNombre, 0) << "the name whole: " << nombre;
        ASSERT_GE(inicioSemanas, 0);
        EXPECT_LT(finNombre, inicioSemanas) << nombre;
        EXPECT_LE(finTabla, pagina.Width()) << "the table inside the page";
    }
}

TEST_F(FichaFisio, TheMenuItemOpensThePageAndTheInjuryIcons)
{
    CJugador& j = *EnHueco(2);
    PeticionFichaJugador().m_pJugador = &j;
    PeticionFichaJugador().m_nPagina = 0;
    KLBWinFichaj f;
    ASSERT_NE(f.Init(&m_Pantalla, &Club(), 0), 0);
    f.Show();
    EXPECT_EQ(f.PaginaAbierta(), KLBWinFichaj::kPaginaTacticas) << "the default page";
    ElegirEnBarra(f, f.BarraEntrenador(), KLBWinFichaj::kFisio);
    EXPECT_EQ(f.PaginaAbierta(), KLBWinFichaj::kPaginaFisio);
    EXPECT_TRUE(f.TituloPagina().IsCreated());

    // The injury icon by kind: 1, 3, 9, 13 one picture, 2 another, the rest a third; fit the first.
    struct Caso {
        int semanas, tipo, icono;
    };
    for (const Caso& c : {Caso{0, 1, 0}, Caso{3, 1, 2}, Caso{3, 3, 2}, Caso{3, 9, 2}, Caso{3, 13, 2}, Caso{3, 2, 1},
                          Caso{3, 5, 3}, Caso{3, 17, 3}}) {
        j.m_Lesion.m_nSemanas = static_cast<uint8_t>(c.semanas);
        j.m_Lesion.m_nTipo = static_cast<uint8_t>(c.tipo);
        EXPECT_EQ(KLBWinFichajFisio::IconoLesion(j), c.icono) << c.tipo;
    }
}

TEST_F(FichaFisio, TheSampleWorldHasThePagesPictures)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    for (const char* r : {"Graficos\\FICHAJ\\Ffisio.jpg", "Graficos\\FICHAJ\\lesion_1.bmp", "Graficos\\FICHAJ\\lesion_2.bmp",
                          "Graficos\\FICHAJ\\lesion_4.bmp", "Graficos\\FICHAJ\\lesion_5.bmp",
                          "Graficos\\FICHAJ\\lesion_alpha.bmp", "Graficos\\FICHAJ\\bot_on.bmp",
                          "Graficos\\FICHAJ\\bot_on_alpha.bmp", "Graficos\\FICHAJ\\bot_off.bmp",
                          "Graficos\\FICHAJ\\bot_off_alpha.bmp", "Graficos\\Empleados\\1\\foto_normal.bmp",
                          "Graficos\\Lesionados\\h_on.bmp", "Graficos\\Lesionados\\h_off.bmp",
                          "Graficos\\Lesionados\\h_vel.bmp", "Graficos\\Lesionados\\h_alpha.bmp",
                          "Graficos\\ico_segu_1.bmp", "Graficos\\ico_segu_3_alpha.bmp"}) {
        CGFXSurface s;
        EXPECT_TRUE(s.Create(r)) << r;
    }
}

}  // namespace
