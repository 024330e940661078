// The tie panel of the quarter-finals (captions, columns, winner colours, hidden scores, pictures) and
// the last screens' match-info box and winner panel.
#include <string>
#include <vector>

#include "core/partido.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "screens/competitions/widgets/infopartido.h"
#include "screens/competitions/widgets/paneleliminatoria.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"

namespace {

constexpr uint32_t kTextoPanelElim = 0x170A4B;
constexpr uint32_t kPerdedorPanelElim = 0x26205A;
constexpr uint32_t kBlancoPanelElim = 0xFFFFFF;
constexpr uint32_t kTotalPanelElim = 0xB4C8DC;

const CRectangulo kNombreIzqPE(92, 9, 222, 36), kNombreDerPE(225, 9, 355, 36);
const CRectangulo kGuion1PE(103, 55, 113, 78), kGuion2PE(214, 55, 224, 78), kGuion3PE(328, 55, 338, 78);

using SEsperadoPanelElim = PruebaPantallas::STextoEsperado;

class PanelEliminatoria : public PruebaPantallas {
protected:
    // The light panel a page's background gives the tie, on which its colours read as they are (but
    // the human club's orange).
    void SobreClaro(CPanelEliminatoria& panel)
    {
        if (m_Claro.IsEmpty()) {
            ASSERT_TRUE(m_Claro.Create(458, 72, GFXGetDepth()));
            m_Claro.FillRect(CRectangulo(0, 0, 458, 72), CColor(255, 255, 255));
        }
        panel.SetImage(&m_Claro, 0);
    }
    CGFXSurface m_Claro;
    // Everything the panel drew matches the list, one to one.
    void Comprobar(CRORIridow& v, const std::vector<SEsperadoPanelElim>& esperados)
    {
        ComprobarTextos(TextosDe(v), esperados);
    }
    // The three captions of a kind of tie.
    static std::vector<SEsperadoPanelElim> Titulos(const char* a, const char* b)
    {
        return {{a, CRectangulo(55, 42, 164, 55), kBlancoPanelElim},
                {b, CRectangulo(169, 42, 278, 55), kBlancoPanelElim},
                {tx_MIXED::TX_TOTAL, CRectangulo(282, 42, 391, 55), kTotalPanelElim}};
    }
    // The two names with their colours.
    static std::vector<SEsperadoPanelElim> Nombres(const char* izq, uint32_t colorIzq, const char* der,
                                                   uint32_t colorDer)
    {
        return {{izq, kNombreIzqPE, colorIzq}, {der, kNombreDerPE, colorDer}};
    }
    // The dashes of the score columns given (1 to 3), in the loser's colour.
    static std::vector<SEsperadoPanelElim> Guiones(std::initializer_list<int> columnas)
    {
        static const CRectangulo* const kGuiones[] = {&kGuion1PE, &kGuion2PE, &kGuion3PE};
        std::vector<SEsperadoPanelElim> v;
        for (int c : columnas)
            v.push_back({"-", *kGuiones[c - 1], kPerdedorPanelElim});
        return v;
    }
    // The lists one after the other.
    static std::vector<SEsperadoPanelElim> Mas(std::vector<SEsperadoPanelElim> a,
                                               const std::vector<SEsperadoPanelElim>& b,
                                               const std::vector<SEsperadoPanelElim>& c = {},
                                               const std::vector<SEsperadoPanelElim>& d = {})
    {
        for (const auto* v : {&b, &c, &d})
            a.insert(a.end(), v->begin(), v->end());
        return a;
    }
};

const CRectangulo kIzq1PE(79, 55, 104, 78), kDer1PE(115, 55, 140, 78);
const CRectangulo kIzq2PE(204, 55, 229, 78), kDer2PE(209, 55, 234, 78);
const CRectangulo kIzq3PE(303, 55, 328, 78), kDer3PE(340, 55, 365, 78);

TEST_F(PanelEliminatoria, TwoLegsShowEachLegAndTheAggregateWithTheWinnerInBlack)
{
    CPartido ida = PartidoPrueba(10, 20, 1, 2, true);
    CPartido vuelta = PartidoPrueba(20, 10, 0, 3, true);
    vuelta.m_bPenaltis = 1;
    vuelta.m_nIdaLocal = 2;
    vuelta.m_nIdaVisitante = 1;
    CPanelEliminatoria panel;
    ASSERT_TRUE(panel.Crear(&m_Pantalla, CPunto(24, 159), &ida, &vuelta, true, true, false, false));
    SobreClaro(panel);
    EXPECT_EQ(panel.GetRect(), CRectangulo(24, 159, 482, 231));
    // Norte wins 4-2 on aggregate: its name and numbers black, Sur's 0x26205A; the second leg as played.
    Comprobar(panel, Mas(Titulos(tx_MIXED::TX_IDA, tx_MIXED::TX_VUELTA),
                         Nombres("Norte", 0, "Sur", kPerdedorPanelElim),
                         Guiones({1, 2, 3}),
                         {{"1", kIzq1PE, 0},
                          {"2", kDer1PE, kPerdedorPanelElim},
                          {"0", kIzq2PE, kPerdedorPanelElim},
                          {"3", kDer2PE, 0},
                          {"4", kIzq3PE, 0},
                          {"2", kDer3PE, kPerdedorPanelElim}}));

    // Shown flags off: names and captions only, whatever the records hold.
    CPanelEliminatoria oculto;
    ASSERT_TRUE(oculto.Crear(&m_Pantalla, CPunto(24, 245), &ida, &vuelta, false, false, false, false));
    SobreClaro(oculto);
    EXPECT_FALSE(oculto.Primero().m_bJugado);
    Comprobar(oculto, Mas(Titulos(tx_MIXED::TX_IDA, tx_MIXED::TX_VUELTA),
                          Nombres("Norte", kTextoPanelElim, "Sur", kTextoPanelElim)));
    // Only the first leg allowed: column 1, no winner yet.
    CPanelEliminatoria medio;
    ASSERT_TRUE(medio.Crear(&m_Pantalla, CPunto(24, 332), &ida, &vuelta, true, false, false, false));
    SobreClaro(medio);
    Comprobar(medio, Mas(Titulos(tx_MIXED::TX_IDA, tx_MIXED::TX_VUELTA),
                         Nombres("Norte", kTextoPanelElim, "Sur", kTextoPanelElim),
                         Guiones({1}),
                         {{"1", kIzq1PE, kTextoPanelElim},
                          {"2", kDer1PE, kTextoPanelElim}}));
}

TEST_F(PanelEliminatoria, OneMatchShowsNormalTimeExtraTimeAndTotalOnlyAfterExtraTime)
{
    HacerHumano(20);
    const CPartido sinProrroga = PartidoPrueba(10, 20, 0, 2, true);
    CPanelEliminatoria panel;
    ASSERT_TRUE(panel.Crear(&m_Pantalla, CPunto(24, 159), &sinProrroga, nullptr, true, true, false, true));
    SobreClaro(panel);
    // No extra time: the score in column 1, dashes only in columns 2 and 3; only the winner's name
    // turns black (here the human club's, which stays orange).
    Comprobar(panel, Mas(Titulos(tx_MIXED::TX_RESU_ABRE, tx_MIXED::TX_PRORR),
                         Nombres("Norte", kTextoPanelElim, "Sur", CPanelEliminatoria::kColorHumanoOscuro),
                         Guiones({1, 2, 3}),
                         {{"0", kIzq1PE, kTextoPanelElim},
                          {"2", kDer1PE, kTextoPanelElim}}));

    CPartido prorroga = PartidoPrueba(30, 10, 3, 2, true);
    prorroga.m_bProrrogaJugada = 1;
    prorroga.m_nGolesProrrogaLocal = 1;
    CPanelEliminatoria conProrroga;
    ASSERT_TRUE(conProrroga.Crear(&m_Pantalla, CPunto(24, 245), &prorroga, nullptr, true, true, false, true));
    SobreClaro(conProrroga);
    Comprobar(conProrroga, Mas(Titulos(tx_MIXED::TX_RESU_ABRE, tx_MIXED::TX_PRORR),
                               Nombres("Este", 0, "Norte", kTextoPanelElim),
                               Guiones({1, 2, 3}),
                               {{"2", kIzq1PE, kTextoPanelElim},
                                {"2", kDer1PE, kTextoPanelElim},
                                {"1", kIzq2PE, kTextoPanelElim},
                                {"0", kDer2PE, kTextoPanelElim},
                                {"3", kIzq3PE, kTextoPanelElim},
                                {"2", kDer3PE, kTextoPanelElim}}));
}

TEST_F(PanelEliminatoria, AReplayTieIsSettledByItsFirstMatchOrByTheReplay)
{
    // Won in the first match, no replay drawn: the first match's score stands again as the total.
    const CPartido primero = PartidoPrueba(10, 20, 2, 0, true);
    CPanelEliminatoria ganado;
    ASSERT_TRUE(ganado.Crear(&m_Pantalla, CPunto(24, 159), &primero, nullptr, true, false, true, false));
    SobreClaro(ganado);
    Comprobar(ganado, Mas(Titulos(tx_MIXED::TX_RESU_ABRE, tx_MIXED::TX_REPLAY),
                          Nombres("Norte", 0, "Sur", kPerdedorPanelElim),
                          Guiones({1, 3}),
                          {{"2", kIzq1PE, 0},
                           {"0", kDer1PE, kPerdedorPanelElim},
                           {"2", kIzq3PE, 0},
                           {"0", kDer3PE, kPerdedorPanelElim}}));

    // Drawn, then the replay at Sur's won 0-1 by Norte: the replay's numbers stand as played in
    // column 2 and by team in the total column.
    const CPartido empate = PartidoPrueba(10, 20, 1, 1, true);
    const CPartido replay = PartidoPrueba(20, 10, 0, 1, true);
    CPanelEliminatoria repetido;
    ASSERT_TRUE(repetido.Crear(&m_Pantalla, CPunto(24, 245), &empate, &replay, true, true, true, false));
    SobreClaro(repetido);
    Comprobar(repetido, Mas(Titulos(tx_MIXED::TX_RESU_ABRE, tx_MIXED::TX_REPLAY),
                            Nombres("Norte", 0, "Sur", kPerdedorPanelElim),
                            Guiones({1, 2, 3}),
                            {{"1", kIzq1PE, 0},
                             {"1", kDer1PE, kPerdedorPanelElim},
                             {"0", kIzq2PE, kPerdedorPanelElim},
                             {"1", kDer2PE, 0},
                             {"1", kIzq3PE, 0},
                             {"0", kDer3PE, kPerdedorPanelElim}}));

    // Drawn and the replay not played yet: undecided, only the first match.
    CPanelEliminatoria pendiente;
    ASSERT_TRUE(pendiente.Crear(&m_Pantalla, CPunto(24, 332), &empate, &replay, true, false, true, false));
    SobreClaro(pendiente);
    Comprobar(pendiente, Mas(Titulos(tx_MIXED::TX_RESU_ABRE, tx_MIXED::TX_REPLAY),
                             Nombres("Norte", kTextoPanelElim, "Sur", kTextoPanelElim),
                             Guiones({1}),
                             {{"1", kIzq1PE, kTextoPanelElim},
                              {"1", kDer1PE, kTextoPanelElim}}));
}

// On a dark ground with no light panel (the sample world's quarter-final background) the names and
// figures are written where they read: the Copa del Rey's quarter-finals stood dark blue and black on
// the dark blue. The human club's orange reads there and keeps marking it.
TEST_F(PanelEliminatoria, OnADarkGroundTheNamesAndFiguresRead)
{
    HacerHumano(20);
    const CPartido ida = PartidoPrueba(10, 20, 1, 0, true);
    const CPartido vuelta = PartidoPrueba(20, 10, 3, 1, true);
    CPanelEliminatoria panel;
    ASSERT_TRUE(panel.Crear(&m_Pantalla, CPunto(24, 159), &ida, &vuelta, true, true, false, false));
    CGFXSurface oscuro;
    ASSERT_TRUE(oscuro.Create(458, 72, GFXGetDepth()));
    oscuro.FillRect(CRectangulo(0, 0, 458, 72), CColor(24, 40, 70));
    panel.SetImage(&oscuro, 0);
    const std::vector<SDibujoTexto> textos = TextosDe(panel);
    ASSERT_GT(textos.size(), 5u);
    for (const SDibujoTexto& t : textos)
        EXPECT_GE(GFXContraste(CColor(t.color), CColor(24, 40, 70)), kContrasteMinimo) << t.texto;
    const auto* sur = TextoEn(textos, kNombreDerPE);
    ASSERT_NE(sur, nullptr);
    EXPECT_EQ(sur->color, CPanelEliminatoria::kColorHumano);
}

TEST_F(PanelEliminatoria, BadgesAndFlagsOfKnownTeamsOnly)
{
    EscribirBmp("dbdat\\miniesc\\eq980010.bmp", 48, 60, 0x103070);
    EscribirBmp("dbdat\\miniesc\\eq980020.bmp", 48, 60, 0x701030);
    CContextoJuego::m_pListaEquipos->GetEquipo(10)->m_nPais = 5;
    EscribirBmp("dbdat\\banderas\\ba960005.bmp", 30, 20, 0xC0C000);
    const CPartido p = PartidoPrueba(10, 20, 0, 0, false);
    CPanelEliminatoria panel;
    ASSERT_TRUE(panel.Crear(&m_Pantalla, CPunto(24, 159), &p, nullptr, true, true, false, false));
    SobreClaro(panel);
    std::vector<GFXLlamadaDibujo> otras;
    TextosDe(panel, &otras);
    std::vector<CRectangulo> dibujos;
    for (const auto& l : otras)
        if (l.operacion == "DrawBitmapEx")
            dibujos.push_back(l.rc);
    // Sur's badge, Norte's badge, Norte's flag; Sur's country (0) has no flag picture.
    const std::vector<CRectangulo> esperados = {CRectangulo(393, 9, 441, 69), CRectangulo(5, 9, 53, 69),
                                                CRectangulo(58, 12, 88, 32)};
    EXPECT_EQ(dibujos, esperados);

    CPanelEliminatoria desconocido;
    const CPartido q = PartidoPrueba(77, 78, 1, 0, true);
    ASSERT_TRUE(desconocido.Crear(&m_Pantalla, CPunto(24, 245), &q, nullptr, true, true, false, false));
    SobreClaro(desconocido);
    otras.clear();
    const auto textos = TextosDe(desconocido, &otras);
    for (const auto& l : otras)
        EXPECT_NE(l.operacion, "DrawBitmapEx");
    EXPECT_EQ(TextoEn(textos, kNombreIzqPE), nullptr);
    EXPECT_EQ(TextoEn(textos, kNombreDerPE), nullptr);

    CRORIridow nunca;
    CPanelEliminatoria sinPadre;
    EXPECT_FALSE(sinPadre.Crear(&nunca, CPunto(0, 0), &p, &p, true, true, false, false));
}

// ---- the match-info box and the winner panel ------------------------------------------------------

using InfoPartido = PanelEliminatoria;

TEST_F(InfoPartido, StadiumNamesAndGoalsInTheirColoursAndPlaces)
{
    CInfoPartido info;
    ASSERT_TRUE(info.Crear(&m_Pantalla, CPunto(279, 156)));
    EXPECT_EQ(info.GetRect(), CRectangulo(279, 156, 472, 312));
    EXPECT_TRUE(TextosDe(info).empty());  // nothing set

    CPartido p = PartidoPrueba(10, 20, 2, 1, true);
    info.PonerColores(CColor(1, 1, 1), CColor(2, 2, 2), CColor(3, 3, 3), CColor(4, 4, 4), CColor(5, 5, 5),
                      CColor(6, 6, 6));
    info.PonerPartido(&p, "Estadio Central", true);
    Comprobar(info, {{tx_MIXED::TX_ESTADIO, CRectangulo(45, 48, 135, 66), 0x010101},
                     {"Estadio Central", CRectangulo(0, 64, 193, 80), 0x020202},
                     {"Norte", CRectangulo(32, 87, 156, 107), 0x030303},
                     {"2", CRectangulo(162, 87, 185, 107), 0x050505},
                     {"Sur", CRectangulo(32, 110, 156, 130), 0x040404},
                     {"1", CRectangulo(162, 111, 185, 131), 0x060606}});

    // The goals are the record's at paint time.
    p.m_nGolesVisitante = 4;
    const auto textos = TextosDe(info);
    ASSERT_NE(TextoEn(textos, CRectangulo(162, 111, 185, 131)), nullptr);
    EXPECT_EQ(TextoEn(textos, CRectangulo(162, 111, 185, 131))->texto, "4");

    // No stadium text (null or empty): no caption and no stadium line; goals off: names only.
    for (const char* estadio : {static_cast<const char*>(nullptr), ""}) {
        info.PonerPartido(&p, estadio, false);
        Comprobar(info, {{"Norte", CRectangulo(32, 87, 156, 107), 0x030303},
                         {"Sur", CRectangulo(32, 110, 156, 130), 0x040404}});
    }
    // An away side not known yet draws nothing for that side.
    const CPartido q = PartidoPrueba(30, 0, 0, 0, false);
    info.PonerPartido(&q, nullptr, true);
    Comprobar(info, {{"Este", CRectangulo(32, 87, 156, 107), 0x030303}, {"0", CRectangulo(162, 87, 185, 107), 0x050505}});
}

TEST_F(InfoPartido, FlagsAndShadowedBadgesOfKnownTeams)
{
    EscribirBmp("dbdat\\nanoesc\\eq980010.bmp", 22, 28, 0x103070);
    EscribirBmp("dbdat\\nanoesc\\eq980020.bmp", 22, 28, 0x701030);
    CContextoJuego::m_pListaEquipos->GetEquipo(20)->m_nPais = 7;
    EscribirBmp("dbdat\\banderas\\ba960007.bmp", 40, 25, 0xC0C000);
    CInfoPartido info;
    ASSERT_TRUE(info.Crear(&m_Pantalla, CPunto(279, 156)));
    const CPartido p = PartidoPrueba(10, 20, 2, 1, true);
    info.PonerPartido(&p, nullptr, false);
    std::vector<GFXLlamadaDibujo> otras;
    TextosDe(info, &otras);
    std::vector<std::string> dibujos;
    for (const auto& l : otras)
        dibujos.push_back(l.operacion + " " + std::to_string(l.rc.left) + "," + std::to_string(l.rc.top) + "-" +
                          std::to_string(l.rc.right) + "," + std::to_string(l.rc.bottom));
    // Norte: no flag of its country, its badge at (17, 5); Sur: its flag squeezed into its place, its
    // badge at (145, 5).
    const std::vector<std::string> esperados = {"DrawMix 17,5-39,33", "DrawStretch 123,12-153,32", "DrawMix 145,5-167,33"};
    EXPECT_EQ(dibujos, esperados);
}

TEST_F(InfoPartido, TheWinnerPanelNamesTheWinnerWithItsBadge)
{
    EscribirBmp("dbdat\\miniesc\\eq980030.bmp", 48, 60, 0x103070);
    const struct {
        uint16_t equipo;
        bool penaltis;
        std::string titulo;
        const char* nombre;
        bool escudo;
    } casos[] = {
        {30, false, tx_comp::TX_GANADOR, "Este", true},
        {30, true, std::string(tx_comp::TX_GANADOR) + tx_comp::TX_PORPENALTIES, "Este", true},
        {0, true, std::string(tx_comp::TX_GANADOR) + tx_comp::TX_PORPENALTIES, "", false},
        {20, false, tx_comp::TX_GANADOR, "Sur", false},  // no badge picture
        {77, false, tx_comp::TX_GANADOR, "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.equipo);
        CPanelTexto panel;
        ASSERT_TRUE(panel.Crear(&m_Pantalla, CPunto(12, 424), c.equipo, CColor(200, 220, 240), c.penaltis));
        EXPECT_EQ(panel.Padre(), &m_Pantalla);
        EXPECT_EQ(panel.GetRect(), CRectangulo(12, 424, 325, 574));
        EXPECT_EQ(panel.Titulo().GetText(), c.titulo);
        EXPECT_EQ(panel.Titulo().GetRect(), CRectangulo(85, 68, 243, 93));
        EXPECT_EQ(panel.Titulo().GetColorFG(), CColor(0));
        EXPECT_STREQ(panel.Nombre().GetText(), c.nombre);
        EXPECT_EQ(panel.Nombre().GetRect(), CRectangulo(68, 95, 272, 123));
        EXPECT_EQ(panel.Nombre().GetColorFG(), CColor(255, 255, 255));
        EXPECT_EQ(panel.Nombre().GetColorBG(), CColor(200, 220, 240));
        EXPECT_EQ(panel.Nombre().Desplazamiento(), 29);
        EXPECT_EQ(panel.Nombre().GetFont(), GFXGetFontInfo("helneb11"));
        EXPECT_EQ(panel.Escudo().IsCreated(), c.escudo);
        if (c.escudo) {
            EXPECT_EQ(panel.Escudo().GetRect(), CRectangulo(253, 13, 301, 73));
        }
    }
    // The name is drawn from its offset, over a shadow in the name colour rather than a filled box.
    CPanelTexto panel;
    ASSERT_TRUE(panel.Crear(&m_Pantalla, CPunto(12, 424), 20, CColor(200, 220, 240), false));
    std::vector<GFXLlamadaDibujo> otras;
    Comprobar(panel.Nombre(), {{"Sur", CRectangulo(30, 1, 205, 29), 0xC8DCF0}, {"Sur", CRectangulo(29, 0, 204, 28), 0xFFFFFF}});
    TextosDe(panel.Nombre(), &otras);
    for (const auto& l : otras)
        EXPECT_NE(l.operacion, "FillRect");

    CRORIridow nunca;
    CPanelTexto sinPadre;
    EXPECT_FALSE(sinPadre.Crear(&nunca, CPunto(0, 0), 30, CColor(0), false));
    EXPECT_EQ(sinPadre.Padre(), &nunca);
}

}  // namespace
