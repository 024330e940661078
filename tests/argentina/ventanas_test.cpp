// The end-of-season windows of the Argentine divisions: none before the season is closed, then what
// each paints where (captions, champions, the cup places, the clubs going down and up, the group
// winners), and the first division's window left bare without the South American cup (headless).
#include "argentina_comun.h"
#include "comun/sin_creadores.h"
#include "comun/ventanas_fin.h"

#include <map>
#include <optional>

#include "competitions/argentina/interfacesargentina.h"
#include "competitions/argentina/ligaargentinab.h"
#include "competitions/fabrica.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "screens/competitions/finargentina.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"

namespace {

// The South American cup as the first division reads it: only its phase.
class CCopaFaseVentanas : public CCompeticionPrueba, public CConFaseCopa {
public:
    static inline int s_nFase = 6;
    CCopaFaseVentanas() : CCompeticionPrueba(5004) {}
    int GetFaseCopa() const override { return s_nFase; }
};

struct CTextoPintado {
    std::string texto;
    uint32_t color = 0;
    int ancho = 0, alto = 0;
};

class VentanasArgentina : public PruebaVentanasFin<PruebaArgentina> {
protected:
    void SetUp() override
    {
        PruebaVentanasFin::SetUp();
        CCopaFaseVentanas::s_nFase = 6;
        m_Copa.emplace(5004, []() -> CCompeticion* { return new CCopaFaseVentanas(); });
    }
    void TearDown() override
    {
        m_Copa.reset();
        PruebaVentanasFin::TearDown();
    }
    void Crear(std::initializer_list<int32_t> ids)
    {
        AnadirCompeticiones(ids);
        m_pPrimera = dynamic_cast<CLigaArgentina*>(Lista().Buscar(1014));
        m_pSegunda = dynamic_cast<CLigaArgentinaB*>(Lista().Buscar(1015));
    }
    // Every match of a group played: `ganador` wins each of its matches 1-0, the others draw.
    void GrupoGanadoPor(int g, uint16_t ganador)
    {
        for (CPartido& p : m_pSegunda->Grupo(g)->m_aPartidos)
            Resultado(p, p.m_nLocal == ganador ? 1 : 0, p.m_nVisitante == ganador ? 1 : 0);
    }
    // Both halves decided by hand and the cup places chosen from them.
    void CerrarMitades(const uint16_t apertura[3], const uint16_t clausura[3])
    {
        CLigaArgentina::CTorneo& a = m_pPrimera->Apertura();
        CLigaArgentina::CTorneo& c = m_pPrimera->Clausura();
        a.m_nCampeon = apertura[0], a.m_nSegundo = apertura[1], a.m_nTercero = apertura[2];
        c.m_nCampeon = clausura[0], c.m_nSegundo = clausura[1], c.m_nTercero = clausura[2];
        m_pPrimera->ElegirClasificados();
    }
    // The texts a window paints, by their rectangle's top-left corner.
    static std::map<std::pair<int, int>, CTextoPintado> Pintar(CRORIridow& v, int ancho, int alto)
    {
        std::map<std::pair<int, int>, CTextoPintado> textos;
        for (const GFXLlamadaDibujo& l : PintarLlamadasTexto(v, ancho, alto))
            textos[{l.rc.left, l.rc.top}] = {l.texto, l.color.Valor(), l.rc.Width(), l.rc.Height()};
        return textos;
    }
    static std::string Nombre(uint16_t t) { return "CLUB " + std::to_string(t); }

    std::optional<CConCreador> m_Copa;  // the cup's stand-in maker while the case runs
    CLigaArgentina* m_pPrimera = nullptr;
    CLigaArgentinaB* m_pSegunda = nullptr;
};

const uint16_t* const kVentanasArg = CLigaArgentina::kEquiposDefecto;

TEST_F(VentanasArgentina, PrimeraDivisionCerradaConSusColumnas)
{
    Crear({1014, 1015, 5004});
    ASSERT_TRUE(m_pPrimera && m_pSegunda);
    EXPECT_EQ(m_pPrimera->CrearPaginaFinTemporada(0), nullptr) << "halves still open";
    const uint16_t apertura[3] = {kVentanasArg[0], kVentanasArg[1], kVentanasArg[2]};
    const uint16_t clausura[3] = {kVentanasArg[3], kVentanasArg[4], kVentanasArg[5]};
    CerrarMitades(apertura, clausura);
    EXPECT_EQ(m_pPrimera->CrearPaginaFinTemporada(0), nullptr) << "the promotion block is not known";
    // Two clubs relegated directly, none through the play-off: two lines under the heading.
    m_pPrimera->PonerDescienden(kVentanasArg[18], kVentanasArg[19], 0, 0);
    m_pPrimera->PonerAscienden(9031, 9043, 0, 0);
    CCopaFaseVentanas::s_nFase = 5;
    EXPECT_EQ(m_pPrimera->CrearPaginaFinTemporada(0), nullptr) << "the cup's final is not played";
    CCopaFaseVentanas::s_nFase = 6;
    GrupoGanadoPor(0, 9031);
    GrupoGanadoPor(1, 9043);

    const CPaginaFin<CVentanaFinLigaArgentina> pagina(m_pPrimera->CrearPaginaFinTemporada(0));
    CVentanaFinLigaArgentina* v = pagina.Ventana();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->Crear(nullptr, 12, 30, m_pPrimera));
    EXPECT_EQ(v->GetCompeticion(), m_pPrimera);
    EXPECT_EQ(v->GetRect().left, 12);
    EXPECT_EQ(v->GetRect().Width(), 570);
    EXPECT_EQ(v->GetRect().Height(), 400);
    // On a bare (black) ground: the captions in their light colours, the clubs in white.
    auto textos = Pintar(*v, 570, 400);
    namespace ar = tx_comp_ar;
    const struct {
        int x, y;
        std::string texto;
        uint32_t color;
    } casos[] = {
        {33, 2, ar::TEXTO_LIGAARGENTINA_1A, 0xDFEDFB},
        {33, 175, ar::TEXTO_LIGAARGENTINA_B, 0xDFEDFB},
        {138, 26, tx_comp::TX_DESCIENDEN, 0xDFEDFB},
        {72, 198, tx_comp::TX_ASCIENDEN, 0xDFEDFB},
        {6, 26, ar::TEXTO_COPA_LIBERTADORES, 0xDFEDFB},
        {320, 1, ar::TEXTO_CAMP_APER, 0x8FAEC2},
        {270, 65, ar::TEXTO_CAMP_CLAU, 0x8FAEC2},
        {330, 172, "1ªB Int.", 0x8FAEC2},
        {330, 237, "1ªB Met.", 0x8FAEC2},
        // Champions of both halves and winners of both second-division groups.
        {350, 20, Nombre(kVentanasArg[0]), 0xFFFFFF},
        {295, 83, Nombre(kVentanasArg[3]), 0xFFFFFF},
        {265, 190, Nombre(9031), 0xFFFFFF},
        {265, 255, Nombre(9043), 0xFFFFFF},
        // Going down, 18 pixels apart; coming up.
        {138, 43, Nombre(kVentanasArg[18]), 0xFFFFFF},
        {138, 61, Nombre(kVentanasArg[19]), 0xFFFFFF},
        {71, 216, Nombre(9031), 0xFFFFFF},
        {71, 234, Nombre(9043), 0xFFFFFF},
        // The cup places: the Apertura and Clausura champions, then the Clausura and Apertura runners-up.
        {9, 43, Nombre(kVentanasArg[0]), 0xFFFFFF},
        {9, 61, Nombre(kVentanasArg[3]), 0xFFFFFF},
        {9, 79, Nombre(kVentanasArg[4]), 0xFFFFFF},
        {9, 97, Nombre(kVentanasArg[1]), 0xFFFFFF},
    };
    for (const auto& c : casos) {
        const auto it = textos.find({c.x, c.y});
        ASSERT_NE(it, textos.end()) << c.x << "," << c.y << " " << c.texto;
        EXPECT_EQ(it->second.texto, c.texto) << c.x << "," << c.y;
        EXPECT_EQ(it->second.color, c.color) << c.x << "," << c.y;
    }
    EXPECT_EQ(textos.size(), std::size(casos)) << "nothing else: no third line under either heading";
    // Team boxes are 146 x 17 for the champions, 116 x 16 in the columns.
    EXPECT_EQ(textos[std::make_pair(350, 20)].ancho, 146);
    EXPECT_EQ(textos[std::make_pair(350, 20)].alto, 17);
    EXPECT_EQ(textos[std::make_pair(138, 61)].ancho, 116);
    EXPECT_EQ(textos[std::make_pair(138, 61)].alto, 16);
    // Over a table's light body (#C8D7EB) and over the dark background the second division's part
    // stands on, every caption and club leaves its colour for one that reads: the South American
    // cup's and the relegation column's heads were pale on the light body, the clubs black on the
    // dark ground.
    for (const CColor suelo : {CColor(0xC8, 0xD7, 0xEB), CColor(0x12, 0x2A, 0x3A)}) {
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(570, 400, 32));
        lienzo.FillRect(CRectangulo(0, 0, 570, 400), suelo);
        CGFXDrawContext dc(lienzo);
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        v->PaintWindow(dc);
        GFXGrabarDibujo(false);
        size_t dibujados = 0;
        for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
            if (l.operacion == "Text") {
                ++dibujados;
                EXPECT_GE(GFXContraste(l.color, suelo), kContrasteMinimo) << l.texto;
            }
        EXPECT_EQ(dibujados, std::size(casos));
    }
}

TEST_F(VentanasArgentina, SinLaCopaSudamericanaSoloElFondo)
{
    Crear({1014});
    ASSERT_NE(m_pPrimera, nullptr);
    const uint16_t apertura[3] = {kVentanasArg[0], kVentanasArg[1], kVentanasArg[2]};
    CerrarMitades(apertura, apertura);
    m_pPrimera->PonerDescienden(kVentanasArg[18], kVentanasArg[19], 0, 0);
    m_pPrimera->PonerAscienden(9031, 9043, 0, 0);
    // Without the cup in the game the season closes on the league alone.
    const CPaginaFin<CVentanaFinLigaArgentina> pagina(m_pPrimera->CrearPaginaFinTemporada(0));
    CVentanaFinLigaArgentina* v = pagina.Ventana();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->Crear(nullptr, 0, 0, m_pPrimera));
    EXPECT_TRUE(Pintar(*v, 570, 400).empty());
    // A window with no league paints nothing either, even with the cup played.
    ASSERT_TRUE(Lista().AnadirPorId(5004));
    EXPECT_FALSE(Pintar(*v, 570, 400).empty());
    CVentanaFinLigaArgentina vacia;
    ASSERT_TRUE(vacia.Crear(nullptr, 0, 0, nullptr));
    EXPECT_TRUE(Pintar(vacia, 570, 400).empty());
}

TEST_F(VentanasArgentina, SegundaDivisionAlTerminarSusGrupos)
{
    Crear({1015});
    ASSERT_NE(m_pSegunda, nullptr);
    GrupoGanadoPor(0, 9032);
    GrupoGanadoPor(1, 9056);
    *CContextoJuego::m_pFechaActual = CNXDate(8, 5, 2001);
    EXPECT_EQ(m_pSegunda->CrearPaginaFinTemporada(0), nullptr) << "its last date";
    *CContextoJuego::m_pFechaActual = CNXDate(9, 5, 2001);
    EXPECT_EQ(m_pSegunda->CrearPaginaFinTemporada(1), nullptr) << "the one window is the first group's";
    const CPaginaFin<CVentanaFinLigaArgentinaB> pagina(m_pSegunda->CrearPaginaFinTemporada(0));
    CVentanaFinLigaArgentinaB* v = pagina.Ventana();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->Crear(nullptr, m_pSegunda, 1, 0));
    EXPECT_EQ(v->GetRect().Width(), 570);
    EXPECT_EQ(v->GetRect().Height(), 145);
    EXPECT_EQ(v->Imagen(0).Width(), 0) << "no picture file in the test folder";
    // Before the promotion tournament: the groups' winners, no club going up.
    auto textos = Pintar(*v, 570, 145);
    EXPECT_EQ(textos[std::make_pair(330, 0)].texto, "1ªB Int.");
    EXPECT_EQ(textos[std::make_pair(330, 65)].texto, "1ªB Met.");
    EXPECT_EQ(textos[std::make_pair(265, 20)].texto, Nombre(9032));
    EXPECT_EQ(textos[std::make_pair(265, 83)].texto, Nombre(9056));
    EXPECT_EQ(textos[std::make_pair(5, 26)].texto, tx_comp::TX_ASCIENDEN);
    EXPECT_EQ(textos.count(std::make_pair(5, 44)), 0u);
    // The tournament's promoted clubs, the zero entries skipped.
    m_pSegunda->SetAscendidos(9032, 0, 9056, 0);
    textos = Pintar(*v, 570, 145);
    EXPECT_EQ(textos[std::make_pair(5, 44)].texto, Nombre(9032));
    EXPECT_EQ(textos[std::make_pair(5, 62)].texto, Nombre(9056));
    EXPECT_EQ(textos.count(std::make_pair(5, 80)), 0u);
}

}  // namespace
