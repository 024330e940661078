// The player card's tactics page: the card's default page, the markers of the player's slot in his
// team's current tactic scaled to the small pitch (none off the eleven), the statistics rows, the
// role changed through the roles popup from the strip's arrow, the contract panel's texts and when
// the card shows it, and the sample world's pictures.
#include <cstdint>
#include <string>

#include "app/enlacewidgets.h"
#include "club/humanoequipoclub.h"
#include "core/cesion.h"
#include "core/dinero.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/tactica.h"
#include "entorno_ficha.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/playercard/klbwinfichaj.h"
#include "screens/club/squad/selectorroles.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj.h"
#include "texts/tx_klbwinfichaj_datosp.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "screens/imagenesboton.h"

namespace {

// Checks the card's tactics page and contract panel in two ways: static helpers are called
// directly with a prepared player, and the whole card is opened to read or click its child
// controls. The fixture gives the club a current tactic whose slots all hold different points, so
// a marker taken from the wrong slot lands in the wrong place. Tests set the player's fields first
// and open the card afterwards, mostly through Abrir, which expects the tactics page. The tests
// that measure or record drawing create the sample pictures before they open the card.
class FichaTacticas : public PruebaFicha {
protected:
    void SetUp() override
    {
        PruebaFicha::SetUp();
        // The current tactic: the second block, every slot with its own points.
        Club().m_aTacticas.SetSize(2);
        // Index 1 rather than 0, so a page that always read the first block would show neither
        // this name nor these points.
        Club().m_nTactica = 1;
        CTactica& t = Club().m_aTacticas[1];
        t.SetNombre("Presion alta");
        for (int k = 0; k < CTactica::kNumEntradas; ++k) {
            CEntradaTactica& e = t.m_aEntradas[k];
            // Slot block 0 attacks at (14, 5) and defends at (0, 275); block 10 attacks at (414,
            // 205) and defends at (100, 75). For the eleven, the points stay inside the 454 x 275
            // units that the scaling takes.
            e.m_nAtaqueX = static_cast<int16_t>(40 * k + 14);
            e.m_nAtaqueY = static_cast<int16_t>(20 * k + 5);
            e.m_nDefensaX = static_cast<int16_t>(10 * k);
            e.m_nDefensaY = static_cast<int16_t>(275 - 20 * k);
        }
    }
    bool Abrir(KLBWinFichaj& f, CJugador& j, int pagina = 0)
    {
        // The third argument is the page asked for, the last the page that should be open. The two
        // may differ, as the default page test relies on.
        return AbrirEn(f, j, pagina, KLBWinFichaj::kPaginaTacticas);
    }
};

TEST_F(FichaTacticas, TacticPointsScaledToTheSmallPitch)
{
    struct Caso {
        int x, y, px, py;
    };
    // 255 x 454 units along, 155 x 275 across, each quotient truncated toward zero.
    const Caso casos[] = {{454, 275, 255, 155}, {0, 0, 0, 0}, {227, 137, 127, 77}, {-1, -1, 0, 0},
                          {-10, -10, -5, -5}, {100, 100, 56, 56}};
    for (const Caso& c : casos) {
        // For (227, 137), 255 * 227 / 454 is 127.5 and 155 * 137 / 275 is 77.2, giving (127, 77).
        // For -10 both quotients are about -5.6 and become -5, where rounding down would give -6.
        const CPunto p = CCampoTactica::Escalar(c.x, c.y);
        EXPECT_EQ(p.x, c.px) << c.x;
        EXPECT_EQ(p.y, c.py) << c.y;
    }
}

// Slots count from 1 and tactic blocks from 0, so slot 11 uses block 10. Slot 12 is the first
// without markers, and 255 must not be used as an index either.
TEST_F(FichaTacticas, TheMarkersOfTheSlotsBlockAndNoneOffTheEleven)
{
    struct Caso {
        int hueco;
        bool marcas;
        int bloque;
    };
    CJugador& j = *EnHueco(3);
    for (const Caso& c : {Caso{1, true, 0}, Caso{11, true, 10}, Caso{6, true, 5}, Caso{12, false, 0},
                          Caso{255, false, 0}}) {
        SCOPED_TRACE(c.hueco);
        j.m_nHueco = static_cast<uint8_t>(c.hueco);
        // A new card for each slot, opened after the slot is set.
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, j));
        CCampoTactica& campo = *f.PaginaTacticas().Campo();
        ASSERT_TRUE(campo.IsCreated());
        EXPECT_EQ(campo.MarcaFlecha().IsCreated(), c.marcas);
        EXPECT_EQ(campo.MarcaBola().IsCreated(), c.marcas);
        // Checked before the early continue, because the tactic's name shows for a player off the
        // eleven too.
        EXPECT_STREQ(f.PaginaTacticas().NombreTactica(), "Presion alta");
        if (!c.marcas)
            continue;
        // The arrow at the attacking point, the ball at the defending one, of the slot's block.
        const int k = c.bloque;
        // For slot 6, block 5, the attacking point (214, 105) puts the arrow at (120, 59), and the
        // defending point (50, 175) puts the ball at (28, 98). Multiplying before dividing
        // matters: 255 / 454 alone is 0 in integers.
        EXPECT_EQ(campo.MarcaFlecha().GetRect().TopLeft(), CPunto(255 * (40 * k + 14) / 454, 155 * (20 * k + 5) / 275));
        EXPECT_EQ(campo.MarcaBola().GetRect().TopLeft(), CPunto(255 * (10 * k) / 454, 155 * (275 - 20 * k) / 275));
    }
}

TEST_F(FichaTacticas, ThePagesPitchShowsThroughTheMiniPitch)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, *EnHueco(2)));
    CCampoTactica* campo = f.PaginaTacticas().Campo();
    ASSERT_NE(campo, nullptr);
    // Records the drawing calls of one full repaint, which the loop then sorts by window.
    GFXRepintarGrabandoDibujo();
    bool pagina = false;
    for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo()) {
        // Only a fill by the mini pitch's own window counts as covering; other windows may fill
        // their background. The bitmap check after the loop is needed as well, since an empty
        // recording would pass this one.
        EXPECT_FALSE(l.ventana == campo && l.operacion == "FillRect") << "the mini pitch covers the pitch";
        pagina = pagina || (l.ventana == &f.PaginaTacticas() && l.operacion == "DrawBitmap");
    }
    EXPECT_TRUE(pagina) << "the page draws its pitch";
}

TEST_F(FichaTacticas, TheStatisticsRows)
{
    CJugador& j = *EnHueco(2);
    // Fifteen counters make twelve rows, because six of them pair up as a part and a total: 7 and
    // 4 read "7/11", 210 and 35 read "210/245", 40 and 22 read "40/62".
    const uint32_t c[15] = {12, 950, 48, 2, 5, 7, 4, 210, 35, 40, 22, 0, 3, 1, 1};
    for (int i = 0; i < 15; ++i)
        j.m_Estadisticas.m_anContador[i] = c[i];
    // The thirteenth row comes from this field and not from the counters.
    j.m_nSemanasLesionado = 6;
    const char* const esperados[CEstadisticasTactica::kNumFilas] = {"12",   "950", "48", "2", "5", "7/11", "210/245",
                                                                    "40/62", "0",  "3",  "1", "1", "6"};
    char texto[32];
    for (int k = 0; k < CEstadisticasTactica::kNumFilas; ++k)
        EXPECT_STREQ(CEstadisticasTactica::Valor(j, k, texto, sizeof texto), esperados[k]) << k;
    // No minutes played: the possession shows 0 whatever its counter holds.
    j.m_Estadisticas.m_anContador[1] = 0;
    // Counter 2 still holds 48 here, so the "0" can only come from the minutes in counter 1.
    EXPECT_STREQ(CEstadisticasTactica::Valor(j, 2, texto, sizeof texto), "0");
    // Titles use the same row index as Valor, which differs from the counter index after the
    // paired rows: row 4 shows counter 4, but row 8 shows counter 11.
    EXPECT_STREQ(CEstadisticasTactica::Titulo(4), tx_MIXED::TX_GOLES);
    EXPECT_STREQ(CEstadisticasTactica::Titulo(8), tx_MIXED::TX_PARADAS);
}

TEST_F(FichaTacticas, TheDefaultPageAndItsMenuItem)
{
    CJugador& j = *EnHueco(4);
    // Each of these requests, the negative one included, has to end on the tactics page.
    for (int pagina : {0, 1, 7, -3}) {
        KLBWinFichaj f;
        EXPECT_TRUE(Abrir(f, j, pagina)) << pagina;
    }
    // From the physio page back to tactics by the TRAINER bar's item.
    KLBWinFichaj f;
    // The result is ignored on purpose: Abrir expects tactics, while this request opens physio,
    // which the next line asserts.
    Abrir(f, j, KLBWinFichaj::kPaginaFisio);
    ASSERT_EQ(f.PaginaAbierta(), KLBWinFichaj::kPaginaFisio);
    ElegirEnBarra(f, f.BarraEntrenador(), KLBWinFichaj::kTacticas);
    EXPECT_EQ(f.PaginaAbierta(), KLBWinFichaj::kPaginaTacticas);
    // The page that was left must no longer exist as a window, not merely be hidden.
    EXPECT_FALSE(f.PaginaFisio().IsCreated());
}

TEST_F(FichaTacticas, TheRoleChangedThroughTheRolesPopup)
{
    CJugador& j = *EnHueco(5);
    j.m_nPosicion = 3;
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    CTiraRol& tira = *f.PaginaTacticas().Tira();
    EXPECT_STREQ(tira.NombreRol(), tx_MIXED::TX_ROLES2[3]);
    struct Paso {
        bool elegir;
        int rol, esperado;
    };
    // The steps share one card and their order matters: the first sets role 8, and the second
    // cancels, so 8 has to remain. Role 2 in the second step is never clicked.
    for (const Paso& p : {Paso{true, 8, 8}, Paso{false, 2, 8}}) {
        SCOPED_TRACE(p.elegir);
        CGFXGuion g;
        g.Accion([&p] {
            // The popup is found as the current modal window; the cast gives null if another kind
            // of window is open.
            auto* selector = dynamic_cast<CSelectorRoles*>(CRORIridow::modalWindow);
            ASSERT_NE(selector, nullptr);
            EXPECT_EQ(selector->GetRect().TopLeft(), CPunto(220, 87));
            if (p.elegir)
                selector->Notify(GFX_EV_CLICK, &selector->Rol(p.rol));
            else
                selector->Notify(GFX_EV_CLICK, &selector->Cancelar());
        });
        // Queued before the click, because the popup is modal and Notify returns only after the
        // queued action has closed it.
        g.Encolar();
        tira.Notify(GFX_EV_CLICK, &tira.Flecha());
        // Proves that the popup opened and the action ran. Without this, the cancel step would
        // pass even if the arrow did nothing.
        EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
        EXPECT_EQ(j.m_nPosicion, p.esperado);
        // The strip keeps its own shown role, so it is checked apart from the player's record.
        EXPECT_EQ(tira.RolMostrado(), p.esperado);
        EXPECT_STREQ(tira.NombreRol(), tx_MIXED::TX_ROLES2[p.esperado]);
    }
}

TEST_F(FichaTacticas, TheSampleWorldHasThePagesPictures)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    for (const char* r : {"Graficos\\FICHAJ\\campo.jpg", "Graficos\\FICHAJ\\barra_top.bmp",
                          "Graficos\\FICHAJ\\barra_top_alpha.bmp", "Graficos\\FICHAJ\\barra_med.bmp",
                          "Graficos\\FICHAJ\\barra_med_alpha.bmp", "Graficos\\FICHAJ\\barra_down.bmp",
                          "Graficos\\FICHAJ\\barra_down_alpha.bmp", "Graficos\\FICHAJ\\linea_celeste.bmp",
                          "Graficos\\FICHAJ\\flec_Off.bmp", "Graficos\\FICHAJ\\flec_On.bmp",
                          "Graficos\\FICHAJ\\flec_off_alpha.bmp", "Graficos\\FICHAJ\\flec_on_alpha.bmp",
                          "Graficos\\botones\\Flechas2\\flecha_peq.bmp", "Graficos\\botones\\Flechas2\\bola_peq_1.bmp",
                          "Graficos\\botones\\Flechas2\\flecha_peq_alpha.bmp",
                          "Graficos\\botones\\Flechas2\\bola_peq_alpha.bmp", "Graficos\\fichaj\\Cruz.bmp",
                          "Graficos\\fichaj\\Cruz_Alpha.bmp"}) {
        CGFXSurface s;
        // An expectation rather than an assertion, so one run names every picture that fails to
        // load.
        EXPECT_TRUE(s.Create(r)) << r;
    }
}

TEST_F(FichaTacticas, TheContractPanelsTexts)
{
    CJugador& j = *EnHueco(7);
    CContrato& c = j.m_Contrato;
    c.m_nEquipo = static_cast<uint16_t>(kClub);
    struct Caso {
        const char* nombre;
        int anos, quedan;
        int renovacionEquipo, renovacionAnos;  // an agreed next contract: its club (0 none) and years
        const char* anosTexto;
        const char* quedanTexto;
    };
    // Fifteen years give a dash in both texts although only nine remain, so the limit applies to
    // the contract's total. A next contract is added only when its club is the current one: 3
    // years with 1 left and 2 agreed read "3 + 2" and "1 + 2", while the same years agreed with
    // the rival add nothing.
    const Caso casos[] = {
        {"plain", 4, 3, 0, 0, "4", "3"},
        {"fourteen years", 14, 14, 0, 0, "14", "14"},
        {"above fourteen", 15, 9, 0, 0, "-", "-"},
        {"renewed at his club", 3, 1, kClub, 2, "3 + 2", "1 + 2"},
        {"leaving for another club", 3, 1, kRival, 2, "3", "1"},
    };
    char texto[64];
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        c.m_nAnos = static_cast<uint8_t>(k.anos);
        c.m_nAnosRestantes = static_cast<uint8_t>(k.quedan);
        // The test allocates this record itself, so the previous case's one is freed here.
        // Deleting null is harmless, and the reset stops a case without renewal from reading freed
        // memory.
        delete j.m_pCesion;
        j.m_pCesion = nullptr;
        if (k.renovacionEquipo) {
            j.m_pCesion = new CCesion();
            j.m_pCesion->m_nEquipo = static_cast<uint16_t>(k.renovacionEquipo);
            j.m_pCesion->m_nAnos = static_cast<uint8_t>(k.renovacionAnos);
        }
        // False asks for the contract's years, true for those remaining. Both calls write to the
        // same buffer, so each text is compared before the next call.
        EXPECT_STREQ(CPanelContratoJugador::TextoAnos(j, false, texto, sizeof texto), k.anosTexto);
        EXPECT_STREQ(CPanelContratoJugador::TextoAnos(j, true, texto, sizeof texto), k.quedanTexto);
    }
    // The last case left a record behind; the pointer must be null before the player is used again
    // or destroyed.
    delete j.m_pCesion;
    j.m_pCesion = nullptr;

    // The price's caption by the release-fee bit; the clauses ticked by their bits.
    c.m_nFlags = CContrato::kCasaCoche | CContrato::kLibreClubMayor;
    EXPECT_STREQ(CPanelContratoJugador::TituloPrecio(j), tx_MIXED::TX_PRECIOJUGADOR);
    // Indexes are the panel's clause rows: kCasaCoche ticks row 1 and kLibreClubMayor row 4.
    const bool marcadas[5] = {false, true, false, false, true};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(CPanelContratoJugador::ClausulaMarcada(j, k), marcadas[k]) << k;
    // Added with an or, so the other clauses stay and the change of caption depends on this bit
    // alone.
    c.m_nFlags |= CContrato::kClausulaFijada;
    EXPECT_STREQ(CPanelContratoJugador::TituloPrecio(j), tx_klbwinfichaj_datosp::TEXTO_RESCISION);

    // The bonuses: only those the contract holds, with their values.
    c.m_nPartidosRenovacion = 20;
    c.m_nContadorRenovacion = 7;
    c.m_nGolesTemporada = 4;
    c.m_fPrimaGol = 1500000.0f;
    c.m_fPrimaCopa1 = 0.0f;
    c.m_fPrimaCopa2 = 30000000.0f;
    c.m_fPrimaTitulo = 0.0f;
    c.m_fPrimaObjetivo = 5000000.0f;
    // A zero bonus gives an empty text instead of "0 pts.". Row 0 joins the matches needed and the
    // counter, and row 1 joins the goals and the money for them.
    const std::string esperados[6] = {"20 - 7", "4 (1.500.000 pts.)", "", "30.000.000 pts.", "", "5.000.000 pts."};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(CPanelContratoJugador::TextoBonus(j, k, texto, sizeof texto), esperados[k]) << k;
    // The counter still holds 7, so the row depends on the number of matches and not on the
    // counter.
    c.m_nPartidosRenovacion = 0;
    EXPECT_STREQ(CPanelContratoJugador::TextoBonus(j, 0, texto, sizeof texto), "");
}

// The market state under the card's name (on sale, for loan, both) stands whole in every language:
// its line was lower than its face, and the tail of a capital J ("JUGADOR EN VENTA", "JOUEUR À
// VENDRE") was cut off into an I.
TEST_F(FichaTacticas, TheMarketStateStandsWholeInEveryLanguage)
{
    // Declared ahead of the loop that switches the game's language, so it outlives every card
    // opened there.
    CIdiomaRestaurado idioma(true);
    CJugador& j = *EnHueco(2);
    j.m_Contrato.m_nEquipo = static_cast<uint16_t>(kClub);
    const uint8_t estados[] = {CJugador::kEnTransferibles, CJugador::kEnCedibles,
                               CJugador::kEnTransferibles | CJugador::kEnCedibles};
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        // Filled inside the loop, after the language is applied, so that the pointers are to this
        // language's texts.
        const char* textos[] = {tx_klbwinfichaj::TX_TRANSFERIBLE, tx_klbwinfichaj::TX_JUGADORCEDIBLE,
                                tx_klbwinfichaj::TX_TRANSFERIBLECEDIBLE};
        for (size_t k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ": " << textos[k]);
            // Both market bits are cleared before the case's are set, otherwise the first case's
            // bit would stay on in the second. The player's other flags are kept.
            j.m_nFlags = static_cast<uint8_t>((j.m_nFlags & ~(CJugador::kEnTransferibles | CJugador::kEnCedibles)) |
                                              estados[k]);
            KLBWinFichaj f;
            ASSERT_TRUE(Abrir(f, j));
            // The caption that shows the state, painted on its own with the checks on.
            CGFXStaticControl* estado = nullptr;
            // The caption is found by its text among the card's direct children; the null test
            // comes first because a control may have no text.
            for (int h = 0; h < f.GetChildCount(); ++h)
                if (auto* c = dynamic_cast<CGFXStaticControl*>(f.GetChild(h)); c && c->GetText() &&
                                                                              std::string(c->GetText()) == textos[k])
                    estado = c;
            ASSERT_NE(estado, nullptr) << "the state is shown";
            CGFXSurface lienzo;
            // The surface has exactly the caption's size, so there is no spare room to hide a text
            // taller than its line.
            ASSERT_TRUE(lienzo.Create(estado->Width(), estado->Height(), 32));
            int vistos = 0;
            // Adds 1 for each drawn text equal to the caption; it has to appear once, neither
            // missing nor drawn twice.
            for (const GFXTextoDibujado& t : PintarComprobandoTextos(*estado, lienzo))
                vistos += t.texto == textos[k];
            EXPECT_EQ(vistos, 1);
        }
    }
}

// The tick of a clause the contract holds stands left of its caption, and the offer's check boxes
// take the same picture inside their 11-pixel frame: a 16-pixel cross written over it under a name
// that differs only in case covered the captions' first letters.
TEST_F(FichaTacticas, TheClausesTickStandsLeftOfItsCaption)
{
    // The screens' pictures as the world writes them all, the club's among them.
    ASSERT_TRUE(GraficosPantallasPrueba());
    CGFXSurface cruz, cruzAlfa;
    CargarConMascara(cruz, cruzAlfa, "Graficos\\FICHAJ\\cruz");
    ASSERT_FALSE(cruz.IsEmpty());
    // Nine pixels are what an 11-pixel frame leaves inside a one-pixel border on each side.
    EXPECT_LE(cruz.Width(), 9);
    EXPECT_LE(cruz.Height(), 9);
    EXPECT_EQ(cruzAlfa.Size(), cruz.Size());
    // The left edge at half height lies between the strokes of a cross, so its mask has to be
    // fully transparent there.
    EXPECT_EQ(cruzAlfa.GetAlpha(0, cruz.Height() / 2), 0) << "the box shows round the strokes";

    CJugador& j = *EnHueco(2);
    j.m_Contrato.m_nEquipo = static_cast<uint16_t>(kClub);
    // The only clause set, so a tick in the measured rows can only be its own.
    j.m_Contrato.m_nFlags = CContrato::kCasaCoche;  // the second clause
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    CRORIridow& panel = f.PanelContrato();
    ASSERT_TRUE(panel.IsCreated());
    CGFXSurface lienzo;
    ASSERT_TRUE(lienzo.Create(panel.Width(), panel.Height(), 32));
    PintarComprobandoTextos(panel, lienzo);
    // Tells the tick's red from the caption and background: red above 150 with green and blue both
    // below 80.
    auto rojo = [&](int x, int y) {
        const CColor c(lienzo.GetPixel(x, y));
        return c.R() > 150 && c.G() < 80 && c.B() < 80;
    };
    // The second clause's row: its caption from x 28.
    int antes = 0, sobre = 0;
    // Covers y 76 to 88, the first row's band moved down by 15. Red pixels left of x 28 count as
    // the tick, those from 28 on as overlap with the caption.
    for (int y = 61 + 15; y < 74 + 15; ++y)
        for (int x = 0; x < panel.Width(); ++x)
            (x < 28 ? antes : sobre) += rojo(x, y);
    // Needed beside the overlap check, which would also pass if no tick were drawn at all.
    EXPECT_GT(antes, 5) << "the tick is drawn";
    EXPECT_EQ(sobre, 0) << "nothing of it over the caption";
}

TEST_F(FichaTacticas, TheCardShowsTheContractPanelOnlyForItsOwnContracts)
{
    CJugador& propio = *EnHueco(2);
    propio.m_Contrato.m_nEquipo = static_cast<uint16_t>(kClub);
    Plantilla(kRival, 11);
    CJugador& otro = *EnHueco(2, kRival);
    otro.m_Contrato.m_nEquipo = static_cast<uint16_t>(kRival);
    {
        // The inner scope destroys the first card before the second one is opened.
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, propio));
        EXPECT_TRUE(f.PanelContrato().IsCreated());
    }
    // Resets the whole request, so nothing set for the first card carries over to the rival's
    // player.
    PeticionFichaJugador() = CPeticionFichaJugador();
    PeticionFichaJugador().m_pJugador = &otro;
    KLBWinFichaj f;
    // Init is called directly, with only the player set in the request; any value but 0 means that
    // the card opened.
    ASSERT_NE(f.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_FALSE(f.PanelContrato().IsCreated());
    // Another club's card says why there is no contract, in full, in every language's text.
    CGFXStaticControl& t = f.TituloContrato();
    ASSERT_TRUE(t.IsCreated());
    CGFXFontInfo* fuente = GFXGetFontInfo("helcb11");
    ASSERT_NE(fuente, nullptr);
    // The other languages' texts are written out, so the width is checked without switching
    // language. \xDC is the U with diaeresis as a single byte, and the escape ends there because G
    // is no hexadecimal digit.
    for (const char* texto : {tx_klbwinfichaj::TX_INFONODISPONIBLE, "INFORMATION NOT AVAILABLE",
                              "INFORMAZIONI NON DISPONIBILI", "KEINE INFORMATIONEN VERF\xDCGBAR"})
        EXPECT_LE(fuente->TextWidth(texto), t.Width()) << texto;
}

TEST_F(FichaTacticas, AStatisticsLabelTooLongForItsColumnTakesASmallerFace)
{
    struct Caso {
        const char* texto;
        const char* fuente;
    };
    // A null face means any except the usual one: the test requires a change of face but does not
    // fix which.
    const Caso casos[] = {{"GOALS", "helncb12"},
                          {"MAN OF THE MATCH AWARDS", nullptr},
                          {"VECES JUGADOR DEL PARTIDO", nullptr}};
    for (const Caso& c : casos) {
        const char* f = CEstadisticasTactica::FuenteTitulo(c.texto);
        if (c.fuente)
            EXPECT_STREQ(f, c.fuente) << c.texto;
        else
            EXPECT_STRNE(f, "helncb12") << c.texto;
        // Measured in the face actually returned, so a smaller face that is still too wide fails
        // as well.
        EXPECT_LE(GFXGetFontInfo(f)->TextWidth(c.texto), CEstadisticasTactica::kAnchoTitulo) << c.texto;
    }
    // The same limit for the real titles in the current language, not just the samples above.
    for (int k = 0; k < CEstadisticasTactica::kNumFilas; ++k) {
        const char* titulo = CEstadisticasTactica::Titulo(k);
        EXPECT_LE(GFXGetFontInfo(CEstadisticasTactica::FuenteTitulo(titulo))->TextWidth(titulo),
                  CEstadisticasTactica::kAnchoTitulo)
            << titulo;
    }
}

}  // namespace
