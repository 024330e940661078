// The board screen: the gauges' dots, the win bonus and the objective bonus with its confirmation,
// the loan window's maxima and terms, and taking and cancelling loans.
#include <utility>

#include "club/cajaequipo.h"
#include "club/humanoequipoclub.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/management/klbwindirectiva.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwindirectiva.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/lista_cargada.h"
#include "comun/pintado_comprobado.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "texts/tablas.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"

namespace {

class Directiva : public PruebaClub {
protected:
    void SetUp() override
    {
        PruebaClub::SetUp();
        CContextoJuego::m_bSinMensajes = 1;
        delete Club().m_pOficina;
        m_pOficina = new CHumanoEquipoClub();
        Club().m_pOficina = m_pOficina;
        CManager m;
        m.m_nEquipo = kClub;
        std::snprintf(m.m_szNombre, sizeof m.m_szNombre, "Ramiro");
        CContextoJuego::m_pListaManagers->Anadir(m);
        m_pOficina->m_nIndiceManager = 0;
        CContextoJuego::m_pOpciones->m_nManagerActual = 0;
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
        Club().m_nPrimaPartido = 0;
        Club().m_nSegundaPrima = 0;
        Club().m_nNivel = 0;
        ImagenesNavegacion();
        // The message window opens over the main window.
        m_pPrincipal = std::make_unique<CGFXMainWindow>();
        m_pPrincipal->Initialize();
    }
    void TearDown() override
    {
        m_pDirectiva.reset();
        m_pPrincipal.reset();
        CContextoJuego::m_bSinMensajes = 0;
        CContextoJuego::m_nSemana = 0;
        PruebaClub::TearDown();
    }
    CManager& Manager() { return (*CContextoJuego::m_pListaManagers)[0]; }
    KLBWinDirectiva& Abrir()
    {
        m_pDirectiva = std::make_unique<KLBWinDirectiva>();
        EXPECT_NE(m_pDirectiva->Init(nullptr, &Club(), 0), 0);
        return *m_pDirectiva;
    }
    bool Clic(uint32_t id) { return PulsarId(m_pDirectiva.get(), id); }
    bool Activo(uint32_t id)
    {
        CRORIridow* c = GFXBuscarControl(m_pDirectiva.get(), id);
        return c && c->IsEnabled();
    }
    // Runs the screen with a script: a click on a control, then the window it opens ended with
    // `respuesta`, then the screen ends.
    void ClicConRespuesta(uint32_t id, int respuesta)
    {
        CGFXGuion guion;
        guion.Click(GFXBuscarControl(m_pDirectiva.get(), id)).Terminar(respuesta).Terminar(0);
        guion.EjecutarModal(*m_pDirectiva);
    }

    CHumanoEquipoClub* m_pOficina = nullptr;
    std::unique_ptr<CGFXMainWindow> m_pPrincipal;
    std::unique_ptr<KLBWinDirectiva> m_pDirectiva;
};

TEST_F(Directiva, GaugeDotsFollowTheValue)
{
    const struct {
        int confianza;
        int puntos;
    } casos[] = {{1, 0}, {2, 1}, {3, 1}, {51, 25}, {100, 50}};
    ASSERT_TRUE(GraficosPantallasPrueba());
    for (const auto& c : casos) {
        Manager().m_nConfianzaDirectiva = c.confianza;
        KLBWinDirectiva& d = Abrir();
        ASSERT_TRUE(d.ImagenesCargadas());
        CIndicadorDirectiva& g = d.Indicador(2);
        EXPECT_EQ(g.PuntosEncendidos(), c.puntos) << c.confianza;
        // Each lit dot is drawn through the mask, then the highlight over the last one.
        const auto llamadas = Dibujar();
        std::vector<CRectangulo> puntos;
        for (const GFXLlamadaDibujo& l : llamadas)
            if (l.operacion == "DrawMix" && l.ventana == &g)
                puntos.push_back(l.rc);
        ASSERT_EQ(puntos.size(), static_cast<size_t>(c.puntos == 0 ? 0 : c.puntos + 1)) << c.confianza;
        if (c.puntos > 0) {
            const CPunto origen = g.GetAbsRect().TopLeft();
            const CPunto ultimo = KLBWinDirectiva::kPuntos[c.puntos - 1];
            EXPECT_EQ(puntos.back().TopLeft(), CPunto(origen.x + ultimo.x, origen.y + ultimo.y));
            EXPECT_EQ(puntos.front().TopLeft(), CPunto(origen.x + 75, origen.y + 4));
        }
        const auto textos = Textos(llamadas, &g);
        EXPECT_NE(std::find(textos.begin(), textos.end(), std::to_string(c.confianza)), textos.end());
    }
}

TEST_F(Directiva, WithoutAManagerAGaugeShowsItsCaptionsOnly)
{
    m_pOficina->m_nIndiceManager = 5;  // no such manager
    KLBWinDirectiva& d = Abrir();
    const auto textos = Textos(Dibujar(), &d.Indicador(1));
    EXPECT_EQ(textos, (std::vector<std::string>{"CONFIANZA", "DEL", "PÚBLICO"}));
}

TEST_F(Directiva, WinBonusStepsUpTo150MillionAndIsStoredOnOK)
{
    Club().m_nPrimaPartido = 149000000;
    KLBWinDirectiva& d = Abrir();
    CPanelPrimas& p = d.Primas();
    EXPECT_EQ(p.EtiquetaPartido().GetColorFG(), CColor(250, 250, 0));
    ASSERT_TRUE(Clic(CPanelPrimas::kIdMasPartido));
    EXPECT_EQ(p.PrimaPartido(), 150000000u);
    EXPECT_FALSE(Activo(CPanelPrimas::kIdMasPartido));
    EXPECT_EQ(p.EtiquetaPartido().GetColorFG(), CColor(255, 255, 255));
    EXPECT_EQ(Club().m_nPrimaPartido, 149000000u);
    ASSERT_TRUE(Clic(CPanelPrimas::kIdMenosPartido));
    EXPECT_EQ(p.EtiquetaPartido().GetColorFG(), CColor(250, 250, 0)) << "back on the stored amount";
    EXPECT_TRUE(Activo(CPanelPrimas::kIdMasPartido));
    ASSERT_TRUE(Clic(CPanelPrimas::kIdMenosPartido));
    ASSERT_TRUE(Clic(CPanelPrimas::kIdGuardarPartido));
    EXPECT_EQ(Club().m_nPrimaPartido, 148000000u);
    EXPECT_EQ(p.EtiquetaPartido().GetColorFG(), CColor(250, 250, 0));

    Club().m_nPrimaPartido = 0;
    Abrir();
    EXPECT_FALSE(Activo(CPanelPrimas::kIdMenosPartido));
}

// A stored win bonus off the million steps (a season start used to leave 1,500) still reaches
// nothing by the minus arrow and the top by the plus arrow, and is stored so.
TEST_F(Directiva, AWinBonusOffTheStepsReachesBothEnds)
{
    const struct {
        uint32_t guardada;
        uint32_t id;
        int clics;
        uint32_t llega;
    } casos[] = {
        {1500, CPanelPrimas::kIdMenosPartido, 1, 0},
        {2500000, CPanelPrimas::kIdMenosPartido, 3, 0},
        {149500000, CPanelPrimas::kIdMasPartido, 1, 150000000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardada);
        Club().m_nPrimaPartido = c.guardada;
        KLBWinDirectiva& d = Abrir();
        CPanelPrimas& p = d.Primas();
        for (int k = 0; k < c.clics; ++k) {
            EXPECT_TRUE(Activo(c.id)) << k;
            ASSERT_TRUE(Clic(c.id));
        }
        EXPECT_EQ(p.PrimaPartido(), c.llega);
        EXPECT_FALSE(Activo(c.id)) << "the arrow stops at the end";
        ASSERT_TRUE(Clic(CPanelPrimas::kIdGuardarPartido));
        EXPECT_EQ(Club().m_nPrimaPartido, c.llega);
    }
}

TEST_F(Directiva, ObjectiveBonusIsRaisedInMillionsAndStoredOnlyOnYes)
{
    Club().m_nSegundaPrima = 500000;  // below a million: none
    KLBWinDirectiva& d = Abrir();
    CPanelPrimas& p = d.Primas();
    EXPECT_EQ(p.PrimaObjetivo(), 0u);
    EXPECT_FALSE(Activo(CPanelPrimas::kIdMenosObjetivo));
    // OK without a raise asks nothing and stores nothing (a question would wait for an answer).
    CContextoJuego::m_bSinMensajes = 0;
    ASSERT_TRUE(Clic(CPanelPrimas::kIdGuardarObjetivo));
    EXPECT_EQ(Club().m_nSegundaPrima, 500000u);

    ASSERT_TRUE(Clic(CPanelPrimas::kIdMasObjetivo));
    ASSERT_TRUE(Clic(CPanelPrimas::kIdMasObjetivo));
    EXPECT_EQ(p.PrimaObjetivo(), 2000000u);
    EXPECT_TRUE(Activo(CPanelPrimas::kIdMenosObjetivo));
    // Messages off count as no.
    CContextoJuego::m_bSinMensajes = 1;
    ASSERT_TRUE(Clic(CPanelPrimas::kIdGuardarObjetivo));
    EXPECT_EQ(Club().m_nSegundaPrima, 500000u);
    CContextoJuego::m_bSinMensajes = 0;
    ClicConRespuesta(CPanelPrimas::kIdGuardarObjetivo, 3);  // no
    EXPECT_EQ(Club().m_nSegundaPrima, 500000u);
    EXPECT_EQ(p.PrimaObjetivo(), 2000000u) << "the working amount stays";
    ClicConRespuesta(CPanelPrimas::kIdGuardarObjetivo, 2);  // yes
    EXPECT_EQ(Club().m_nSegundaPrima, 2000000u);
    EXPECT_EQ(p.ObjetivoFijado(), 2000000u);
    EXPECT_FALSE(Activo(CPanelPrimas::kIdMenosObjetivo)) << "a stored objective bonus cannot come down";
    ASSERT_TRUE(Clic(CPanelPrimas::kIdMasObjetivo));
    ASSERT_TRUE(Clic(CPanelPrimas::kIdMenosObjetivo));
    EXPECT_EQ(p.PrimaObjetivo(), 2000000u);
    EXPECT_FALSE(Activo(CPanelPrimas::kIdMenosObjetivo));
}

// A league whose board objective is the text the test sets.
class CLigaConObjetivo : public CLigaClubPrueba {
public:
    CLigaConObjetivo() : CLigaClubPrueba(1001) {}
    const char* GetTextoNivelObjetivo(int) override { return m_pszObjetivo; }
    const char* m_pszObjetivo = "";
};

// The bonuses' captions end left of their minus buttons in every language and for every objective
// the leagues set, as its name stands (the first level's) or in small letters after its first:
// French "Pour Milieu de tableau" ran past the narrowest face and under the objective's minus.
TEST_F(Directiva, TheBonusCaptionsEndLeftOfTheirArrowsInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    static CLigaConObjetivo liga;  // outlives the fixture's list, which only files it
    AnadirCargada(liga);
    Club().m_nCompeticion = 1001;
    const std::pair<const char* const*, int> listas[] = {
        {tx_comp::TX_OBJETIVO_1, 4}, {tx_comp::TX_OBJETIVO_2, 3}, {tx_comp_ar::TEXTO_OBJETIVO_3, 3}};
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (const auto& [lista, n] : listas)
            for (int k = 0; k < n; ++k)
                for (uint32_t nivel : {1u, 2u}) {
                    liga.m_pszObjetivo = lista[k];
                    SCOPED_TRACE(testing::Message() << "language " << lengua << ", " << lista[k] << ", level " << nivel);
                    Club().m_nNivel = nivel;
                    KLBWinDirectiva& d = Abrir();
                    d.Show();
                    GFXRepintarComprobandoTextos();
                    for (const GFXFaltaTexto& f : GFXFaltasTexto())
                        EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << "\"" << f.texto << "\" is cut in " << f.control;
                    GFXBorrarFaltasTexto();
                    m_pDirectiva.reset();
                }
    }
    Club().m_nCompeticion = 1000;
    Club().m_nNivel = 0;
}

// A loan's button keeps its caption 4 pixels clear of its sides in every language, asking for a loan
// and cancelling one (the German BEANTRAGEN ran from edge to edge).
TEST_F(Directiva, TheLoanButtonsKeepAMarginInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        KLBWinDirectiva& d = Abrir();
        d.Show();
        for (const char* texto : {tx_klbwindirectiva::texto_Solicitar, tx_MIXED::TX_CANCELAR}) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ": " << texto);
            auto& b = d.Creditos().Boton(0);
            b.SetText(texto);
            GFXRepintarComprobandoTextos();
            const CRectangulo r = b.GetAbsRect();
            bool dibujado = false;
            for (const GFXTextoDibujado& t : GFXTextosDibujados())
                if (t.control == GFXNombreVentana(&b) && t.texto == texto)
                    for (const CRectangulo& l : t.lineas) {
                        dibujado = true;
                        EXPECT_GE(l.left, r.left + 4) << "ink " << l.left << " to " << l.right;
                        EXPECT_LE(l.right, r.right - 4) << "ink " << l.left << " to " << l.right;
                    }
            EXPECT_TRUE(dibujado);
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << "\"" << f.texto << "\" is cut in " << f.control;
            GFXBorrarFaltasTexto();
        }
        m_pDirectiva.reset();
    }
}

// The loans' heads stand whole and clear of each other in every language, in the career mode (both
// heads of weeks) and out of it (the term in years): every language but Spanish heads its weeks with
// the whole word, which ran past the narrow column the abbreviations had.
TEST_F(Directiva, TheLoansHeadsStandWholeInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    for (int carrera : {0, 1}) {
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, carrera);
        for (int32_t lengua = 1; lengua <= 7; ++lengua) {
            textos::principal::AplicarIdiomaJuego(lengua);
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", career " << carrera);
            KLBWinDirectiva& d = Abrir();
            CRORIridow& creditos = d.Creditos();
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(creditos.Width(), creditos.Height(), 32));
            const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(creditos, lienzo);
            // The heads of weeks stand on the instalment's head's line, whatever face they take ("SETTIMANE"
            // in a smaller one stood two pixels higher).
            int semanas = 0, lineaCuota = -1;
            std::vector<int> lineasSemanas;
            for (const GFXTextoDibujado& t : dibujados) {
                if (t.lineas.size() != 1 || t.lineas[0].bottom > 17)
                    continue;
                if (t.texto == tx_klbwindirectiva::TEXTO_SEMPUNTO) {
                    ++semanas;
                    lineasSemanas.push_back(t.lineas[0].bottom);
                } else if (t.texto == tx_klbwindirectiva::TEXTO_APAGAR) {
                    lineaCuota = t.lineas[0].bottom;
                }
            }
            EXPECT_EQ(semanas, carrera ? 2 : 1);
            ASSERT_GE(lineaCuota, 0) << "the instalment's head is drawn";
            for (int linea : lineasSemanas)
                EXPECT_EQ(linea, lineaCuota) << tx_klbwindirectiva::TEXTO_SEMPUNTO;
            if (lengua >= textos::kIdiomaIngles)
                EXPECT_EQ(std::string(tx_klbwindirectiva::TEXTO_SEMPUNTO).find('.'), std::string::npos);
            m_pDirectiva.reset();
        }
    }
}

TEST_F(Directiva, LoanWindowMaximaByLevelAndTerms)
{
    const struct {
        uint32_t nivel;
        bool carrera;
        uint32_t semana;
        float maximo, importe;
        uint32_t plazoMaximo, plazo;
    } casos[] = {
        {0, false, 0, 250000000.0f, 125000000.0f, 2, 1},
        {3, false, 0, 82000000.0f, 41000000.0f, 2, 1},
        {8, false, 0, 18000000.0f, 9000000.0f, 2, 1},
        {12, false, 0, 18000000.0f, 9000000.0f, 2, 1},
        {1, true, 10, 136000000.0f, 68000000.0f, 42, 21},
        // The last week of the year: one week, never a term of 0.
        {1, true, 51, 136000000.0f, 68000000.0f, 1, 1},
    };
    for (const auto& c : casos) {
        Club().m_nNivel = c.nivel;
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, c.carrera ? 1 : 0);
        CContextoJuego::m_nSemana = c.semana;
        CImagenesDirectiva imagenes;
        CDlgPedirCredito dlg;
        ASSERT_EQ(dlg.Crear(m_pPrincipal.get(), Club(), imagenes), 1);
        EXPECT_FLOAT_EQ(dlg.Maximo(), c.maximo) << c.nivel;
        EXPECT_FLOAT_EQ(dlg.Importe(), c.importe) << c.nivel;
        EXPECT_EQ(dlg.PlazoMaximo(), c.plazoMaximo) << c.nivel;
        EXPECT_EQ(dlg.Plazo(), c.plazo) << c.nivel;
        EXPECT_EQ(GFXBuscarControl(&dlg, CDlgPedirCredito::kIdMasPlazo)->IsEnabled(), c.plazo < c.plazoMaximo);
        EXPECT_EQ(GFXBuscarControl(&dlg, CDlgPedirCredito::kIdMenosPlazo)->IsEnabled(), c.plazo >= 2);
    }
    // The amount arrows stop at the maximum and at one million.
    Club().m_nNivel = 8;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 0);
    CImagenesDirectiva imagenes;
    CDlgPedirCredito dlg;
    ASSERT_EQ(dlg.Crear(m_pPrincipal.get(), Club(), imagenes), 1);
    for (int i = 0; i < 12; ++i)
        PulsarId(&dlg, CDlgPedirCredito::kIdMasImporte);
    EXPECT_FLOAT_EQ(dlg.Importe(), 18000000.0f);
    EXPECT_FALSE(GFXBuscarControl(&dlg, CDlgPedirCredito::kIdMasImporte)->IsEnabled());
    for (int i = 0; i < 20; ++i)
        PulsarId(&dlg, CDlgPedirCredito::kIdMenosImporte);
    EXPECT_FLOAT_EQ(dlg.Importe(), 1000000.0f);
    EXPECT_FALSE(GFXBuscarControl(&dlg, CDlgPedirCredito::kIdMenosImporte)->IsEnabled());
}

// The loan window's amount and term stand between their arrows and meet neither of them.
TEST_F(Directiva, LoanValuesStandClearOfTheirArrows)
{
    Club().m_nNivel = 1;
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_CARRERA, 1);
    CContextoJuego::m_nSemana = 10;
    CImagenesDirectiva imagenes;
    CDlgPedirCredito dlg;
    ASSERT_EQ(dlg.Crear(m_pPrincipal.get(), Club(), imagenes), 1);
    const struct {
        CRORIridow* valor;
        uint32_t menos, mas;
    } filas[] = {{&dlg.EtiquetaImporte(), CDlgPedirCredito::kIdMenosImporte, CDlgPedirCredito::kIdMasImporte},
                 {&dlg.EtiquetaPlazo(), CDlgPedirCredito::kIdMenosPlazo, CDlgPedirCredito::kIdMasPlazo}};
    for (const auto& f : filas) {
        const CRectangulo valor = f.valor->GetRect();
        for (uint32_t id : {f.menos, f.mas}) {
            SCOPED_TRACE(id);
            const CRORIridow* flecha = GFXBuscarControl(&dlg, id);
            ASSERT_NE(flecha, nullptr);
            EXPECT_TRUE(flecha->GetRect().Interseccion(valor).IsEmpty());
        }
        EXPECT_LT(GFXBuscarControl(&dlg, f.menos)->GetRect().left, valor.left);
        EXPECT_GT(GFXBuscarControl(&dlg, f.mas)->GetRect().right, valor.right);
    }
    CContextoJuego::m_nSemana = 0;
}

TEST_F(Directiva, TakingAndCancellingLoans)
{
    Club().m_nNivel = 3;
    Manager().m_nConfianzaDirectiva = 50;
    const double saldoAntes = m_pOficina->BalanceActual().m_dSaldo;
    KLBWinDirectiva& d = Abrir();
    CCajaEquipo caja(Club());
    // Taken with the window's defaults: 41 M for one year.
    ClicConRespuesta(CPanelCreditos::kIdPrimerCredito + 1, 1);
    EXPECT_FLOAT_EQ(caja.GetPrestamoActual(1), 41000000.0f);
    EXPECT_EQ(caja.GetPlazoPrestamo(1), 52u);
    EXPECT_DOUBLE_EQ(m_pOficina->BalanceActual().m_dSaldo, saldoAntes + 41000000.0);
    EXPECT_FLOAT_EQ(m_pOficina->BalanceActual().m_afCreditoRecibido[1], 41000000.0f);
    EXPECT_STREQ(d.Creditos().Boton(1).GetText(), tx_MIXED::TX_CANCELAR);
    EXPECT_EQ(Manager().m_nConfianzaDirectiva, 43);
    EXPECT_EQ(Club().m_Evaluacion.GetMedia(11), 0u);
    // A cancelled window takes nothing.
    ClicConRespuesta(CPanelCreditos::kIdPrimerCredito + 2, 0);
    EXPECT_EQ(caja.GetPlazoPrestamo(2), 0u);
    EXPECT_EQ(Manager().m_nConfianzaDirectiva, 43);

    // Cancelling pays what is owed and 12 % more, at once and without a question.
    ASSERT_TRUE(Clic(CPanelCreditos::kIdPrimerCredito + 1));
    EXPECT_EQ(caja.GetPlazoPrestamo(1), 0u);
    EXPECT_STREQ(d.Creditos().Boton(1).GetText(), tx_klbwindirectiva::texto_Solicitar);
    EXPECT_NEAR(m_pOficina->BalanceActual().m_dSaldo, saldoAntes - 41000000.0 * 0.12, 1.0);

    // Four loans leave no request button; confidence stops at 0.
    Manager().m_nConfianzaDirectiva = 10;
    for (int i = 0; i < 4; ++i)
        ClicConRespuesta(CPanelCreditos::kIdPrimerCredito + static_cast<uint32_t>(i), 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(d.Creditos().Boton(i).GetText(), tx_MIXED::TX_CANCELAR) << i;
    EXPECT_EQ(Manager().m_nConfianzaDirectiva, 0);
    ASSERT_TRUE(Clic(CPanelCreditos::kIdPrimerCredito + 3));
    EXPECT_STREQ(d.Creditos().Boton(3).GetText(), tx_klbwindirectiva::texto_Solicitar);
    EXPECT_EQ(caja.GetPlazoPrestamo(2), 52u) << "the other slots keep their loans";
}

// A club whose office keeps no statements offers no loan: nothing to take, no confidence lost.
TEST_F(Directiva, NoLoansWithoutAClubOffice)
{
    auto* simple = new CHumanoEquipo();
    simple->m_nIndiceManager = 0;
    delete Club().m_pOficina;
    Club().m_pOficina = simple;
    Manager().m_nConfianzaDirectiva = 50;
    KLBWinDirectiva& d = Abrir();
    for (int i = 0; i < CPanelCreditos::kNumCreditos; ++i)
        EXPECT_FALSE(d.Creditos().Boton(i).IsEnabled()) << i;
    EXPECT_FALSE(Clic(CPanelCreditos::kIdPrimerCredito));
    EXPECT_EQ(Manager().m_nConfianzaDirectiva, 50);
}

}  // namespace
