// The cash screen: the week selector and the period switch keeping the shown week, the week boxes,
// the summary, income and expense pages by club country and period, and the weekly balance chart.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "club/humanoequipoclub.h"
#include "core/paises.h"
#include "core/textodinero.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "screens/club/management/klbwincaja.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwincaja.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"

namespace {

// A competition with a name and the entrants the test gives it.
class CCopaCaja : public CCompeticionStub {
public:
    CCopaCaja(int32_t id, const char* nombre, std::vector<uint32_t> equipos)
        : CCompeticionStub(id), m_sNombre(nombre), m_aEquipos(std::move(equipos))
    {
    }
    const char* GetTextoNombre() override { return m_sNombre.c_str(); }
    bool EsParticipante(uint32_t equipo) override
    {
        return std::find(m_aEquipos.begin(), m_aEquipos.end(), equipo) != m_aEquipos.end();
    }

    std::string m_sNombre;
    std::vector<uint32_t> m_aEquipos;
};

constexpr int kEspana = 22, kInglaterra = 30, kArgentina = 3;

class Caja : public PruebaClub {
protected:
    void SetUp() override
    {
        PruebaClub::SetUp();
        EscribirPaises(60);
        CContextoJuego::m_pListaPaises->Cargar();
        ASSERT_EQ(CContextoJuego::m_pListaPaises->GetNumPaises(), 60);
        delete Club().m_pOficina;
        m_pOficina = new CHumanoEquipoClub();
        Club().m_pOficina = m_pOficina;
        Club().m_nPaisLiga = kEspana;
        Club().m_dPresupuesto = 100000000.0;
        ImagenesNavegacion();
    }
    void TearDown() override
    {
        m_pCaja.reset();
        CLista<CCompeticion*>& lista = CContextoJuego::m_pListaCompeticiones->m_aCompeticiones;
        for (int i = lista.GetNum() - 1; i >= 0; --i)
            if (std::find(m_aCopas.begin(), m_aCopas.end(), lista[i]) != m_aCopas.end())
                lista.RemoveAt(i);
        for (CCompeticion* c : m_aCopas)
            delete c;
        CContextoJuego::m_nSemana = 0;
        PruebaClub::TearDown();
    }
    // The open cash book's summary page (the chart), null on another page.
    CPaginaResumenCaja* Resumen() { return dynamic_cast<CPaginaResumenCaja*>(m_pCaja->Pagina()); }
    // A country list of n names ("P"), enough for the membership tables.
    void EscribirPaises(int n)
    {
        std::filesystem::create_directories(m_Carpeta / "dbdat" / "textos");
        std::FILE* f = std::fopen((m_Carpeta / "dbdat" / "textos" / "paises.22").string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        auto u32 = [f](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
        };
        std::fwrite("NXLT", 1, 4, f);
        u32(static_cast<uint32_t>(2 * n));
        u32(static_cast<uint32_t>(n));
        for (int i = 0; i < n; ++i) {
            const uint8_t entrada[] = {2, 0, 'P', 0};
            std::fwrite(entrada, 1, sizeof entrada, f);
        }
        std::fclose(f);
    }
    void Copa(int32_t id, const char* nombre, std::vector<uint32_t> equipos = {})
    {
        m_aCopas.push_back(new CCopaCaja(id, nombre, std::move(equipos)));
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(m_aCopas.back());
    }
    // Statements 0..n-1 dated from Monday 7 August 2000, week after week.
    void Fechar(int n)
    {
        CNXDate f(7, 8, 2000);
        for (int i = 0; i < n; ++i) {
            Semana(i).m_Fecha = f;
            f = f.SumarDias(7);
        }
    }
    CBalanceSemanal& Semana(int i) { return m_pOficina->m_aBalances[i]; }
    // Statements 0..n-1 dated, each closing at the balance given and booking its move from the one
    // before (the first from the budget of 100 M) as the game does: a gain as sales, a loss as fines.
    // The club's money is the last closing balance, as it stands in a game.
    void Saldos(const std::vector<double>& saldos)
    {
        Fechar(static_cast<int>(saldos.size()));
        double anterior = 100e6;
        for (size_t i = 0; i < saldos.size(); ++i) {
            CBalanceSemanal& b = Semana(static_cast<int>(i));
            b.m_dSaldo = saldos[i];
            b.m_fVentas = static_cast<float>(std::max(0.0, saldos[i] - anterior));
            b.m_fMultas = static_cast<float>(std::max(0.0, anterior - saldos[i]));
            anterior = saldos[i];
        }
        Club().m_dPresupuesto = anterior;
    }
    KLBWinCaja& Abrir()
    {
        m_pCaja = std::make_unique<KLBWinCaja>();
        EXPECT_NE(m_pCaja->Init(&m_Pantalla, &Club(), 0), 0);
        return *m_pCaja;
    }
    bool Clic(uint32_t id) { return PulsarId(m_pCaja.get(), id); }
    double Fila(const char* texto)
    {
        CEtiquetaCaja* e = m_pCaja->Pagina()->Buscar(texto, CEtiquetaCaja::kImporte);
        EXPECT_NE(e, nullptr) << texto;
        return e ? e->GetImporte() : NAN;
    }
    const char* TextoEn(int x, int y)
    {
        CEtiquetaCaja* e = m_pCaja->Pagina()->EnPosicion(x, y);
        return e ? e->GetText() : nullptr;
    }

    CHumanoEquipoClub* m_pOficina = nullptr;
    std::unique_ptr<KLBWinCaja> m_pCaja;
    std::vector<CCompeticion*> m_aCopas;
};

TEST_F(Caja, WeekStepsAndPeriodSwitchKeepTheShownWeekAndTheBoxes)
{
    Fechar(5);
    CContextoJuego::m_nSemana = 4;
    Semana(3).m_dSaldo = 7000000.0;
    Semana(3).m_fVentas = 3000000.0f;
    Semana(4).m_dSaldo = 9000000.0;
    KLBWinCaja& c = Abrir();
    EXPECT_EQ(c.GetSemanaMostrada(), 4);
    EXPECT_STREQ(c.EtiquetaSemana().GetText(), "ACTUAL 5");
    EXPECT_STREQ(c.EtiquetaPeriodo().GetText(), "Del 4-9-2000 al 10-9-2000");
    EXPECT_FALSE(c.FlechaSiguiente().IsEnabled());
    EXPECT_TRUE(c.FlechaAnterior().IsEnabled());
    EXPECT_FALSE(Clic(KLBWinCaja::kIdSemanaSiguiente));  // disabled: nothing to click

    ASSERT_TRUE(Clic(KLBWinCaja::kIdSemanaAnterior));
    EXPECT_EQ(c.GetSemanaMostrada(), 3);
    EXPECT_STREQ(c.EtiquetaSemana().GetText(), "4");
    EXPECT_TRUE(c.FlechaSiguiente().IsEnabled());
    EXPECT_DOUBLE_EQ(Fila(tx_klbwincaja::TEXTO_VENTACESION), 3000000.0);

    ASSERT_TRUE(Clic(KLBWinCaja::kIdTemporada));
    EXPECT_FALSE(c.PorSemana());
    EXPECT_STREQ(c.EtiquetaPeriodo().GetText(), "TEMPORADA 2000 - 01");
    EXPECT_FALSE(c.FlechaAnterior().IsCreated());
    ASSERT_TRUE(Clic(KLBWinCaja::kIdGastos));
    EXPECT_EQ(c.GetPagina(), 2);
    ASSERT_TRUE(Clic(KLBWinCaja::kIdPorSemana));
    EXPECT_EQ(c.GetSemanaMostrada(), 3);
    EXPECT_EQ(c.GetPagina(), 2);
    EXPECT_STREQ(c.EtiquetaSemana().GetText(), "4");
    EXPECT_TRUE(c.FlechaAnterior().IsEnabled());
    EXPECT_TRUE(c.FlechaSiguiente().IsEnabled());

    // The boxes hold the weeks around the week of opening, whatever was shown since.
    EXPECT_EQ(c.RecuadroAnterior().GetSemana(), 3);
    EXPECT_DOUBLE_EQ(c.RecuadroAnterior().GetSaldo(), 7000000.0);
    EXPECT_FLOAT_EQ(c.RecuadroAnterior().GetIngresos(), 3000000.0f);
    EXPECT_EQ(c.RecuadroActual().GetSemana(), 4);
    EXPECT_DOUBLE_EQ(c.RecuadroActual().GetSaldo(), 9000000.0);
}

TEST_F(Caja, WeekZeroHasNoPreviousAmountsAndNoWayBack)
{
    Fechar(1);
    Semana(0).m_dSaldo = 5000000.0;
    KLBWinCaja& c = Abrir();
    EXPECT_EQ(c.RecuadroAnterior().GetSemana(), -1);
    EXPECT_DOUBLE_EQ(c.RecuadroAnterior().GetSaldo(), 0.0);
    EXPECT_FALSE(c.FlechaAnterior().IsEnabled());
    EXPECT_FALSE(c.FlechaSiguiente().IsEnabled());
    EXPECT_STREQ(c.EtiquetaSemana().GetText(), "ACTUAL 1");
    // The box of the week before draws its four captions and no amount.
    const auto textos = Textos(Dibujar(), &c.RecuadroAnterior());
    EXPECT_EQ(textos, (std::vector<std::string>{tx_MIXED::TX_INGRESOS, tx_MIXED::TX_GASTOS,
                                                tx_klbwincaja::TEXTO_PREPFICHAJES, tx_klbwincaja::TEXTO_DINEROCAJA,
                                                tx_klbwincaja::TEXTO_SEMANAANTERIOR}));
}

// The week's budget is held in single precision: 123.456.789 is stored as 123.456.792, and the box
// shows the amount as it was set, not the digits below the precision it holds.
TEST_F(Caja, TheWeeksBudgetShowsNoDigitsBelowItsPrecision)
{
    Fechar(1);
    Semana(0).m_fDisponible = 123456789.0f;
    ASSERT_EQ(static_cast<double>(Semana(0).m_fDisponible), 123456792.0);
    KLBWinCaja& c = Abrir();
    const auto textos = Textos(Dibujar(), &c.RecuadroActual());
    bool visto = false;
    for (const std::string& t : textos) {
        EXPECT_EQ(t.find("792"), std::string::npos) << t;
        visto = visto || t.find("123.456.790") != std::string::npos;
    }
    EXPECT_TRUE(visto) << "the budget in full";
}

// The section headings line up with the rows beneath them: the income's with its rows' left edge, the
// expenses' (set to the right) with its rows' right edge, clear of the panel's border.
TEST_F(Caja, SectionHeadingsLineUpWithTheirRows)
{
    Fechar(1);
    Semana(0).m_fSalarios = 6000000.0f;
    Semana(0).GetEntradaCompeticion(1000).m_fTaquilla = 4000000.0f;
    Abrir();
    CEtiquetaCaja* ingresos = m_pCaja->Pagina()->Buscar(tx_MIXED::TX_INGRESOS, CEtiquetaCaja::kSeccion);
    CEtiquetaCaja* gastos = m_pCaja->Pagina()->Buscar(tx_MIXED::TX_GASTOS, CEtiquetaCaja::kSeccion);
    CEtiquetaCaja* taquilla = m_pCaja->Pagina()->Buscar(tx_klbwincaja::TEXTO_TAQUILLA, CEtiquetaCaja::kImporte);
    CEtiquetaCaja* salarios = m_pCaja->Pagina()->Buscar(tx_klbwincaja::TEXTO_SALARIOJUGADORES, CEtiquetaCaja::kImporte);
    ASSERT_TRUE(ingresos && gastos && taquilla && salarios);
    EXPECT_EQ(ingresos->GetRect().left, taquilla->GetRect().left);
    EXPECT_EQ(gastos->GetRect().right, salarios->GetRect().right);
}

TEST_F(Caja, SummaryLinesAndTheContinentalLineByClub)
{
    Fechar(1);
    CBalanceSemanal& b = Semana(0);
    b.GetEntradaCompeticion(1000).m_fTaquilla = 4000000.0f;
    b.GetEntradaCompeticion(1000).m_fSponsor = 1000000.0f;
    b.GetEntradaCompeticion(5002).m_fTelevision = 8000000.0f;
    b.GetEntradaCompeticion(5002).m_fSponsor = 2000000.0f;  // in the total, on no line
    b.m_fSalarios = 6000000.0f;
    b.m_fReembolsos = 1000000.0f;
    Copa(5002, "Copa de Europa", {kClub});
    Abrir();
    EXPECT_DOUBLE_EQ(Fila(tx_klbwincaja::TEXTO_TAQUILLA), 4000000.0);
    EXPECT_DOUBLE_EQ(Fila(tx_klbwincaja::TEXTO_TV), 1000000.0);
    EXPECT_DOUBLE_EQ(Fila(tx_klbwincaja::TEXTO_INGRESOSCOPAEUROPA), 8000000.0);
    EXPECT_DOUBLE_EQ(Fila(tx_klbwincaja::TEXTO_SALARIOJUGADORES), 5000000.0);
    CEtiquetaCaja* total = m_pCaja->Pagina()->Buscar(tx_MIXED::TX_TOTALINGRESOS, CEtiquetaCaja::kTotal);
    ASSERT_NE(total, nullptr);
    EXPECT_DOUBLE_EQ(total->GetImporte(), 15000000.0);

    const struct {
        int pais;
        bool enCopaEuropa;
        const char* linea;
    } casos[] = {
        {kEspana, true, "INGRESOS COPA EUROPA"},
        {kEspana, false, "INGRESOS U.E.F.A."},
        {kArgentina, true, "INGRESOS LIBERTADORES"},
    };
    for (const auto& caso : casos) {
        Club().m_nPaisLiga = static_cast<uint8_t>(caso.pais);
        static_cast<CCopaCaja*>(m_aCopas[0])->m_aEquipos =
            caso.enCopaEuropa ? std::vector<uint32_t>{kClub} : std::vector<uint32_t>{};
        Abrir();
        EXPECT_STREQ(TextoEn(12, 25 + 3 * 17), caso.linea) << caso.pais << " " << caso.enCopaEuropa;
    }
}

// The weekly tax of 1 % on a positive balance is a summary row of its own, named with its rate,
// and the sundry row no longer hides it; the expense rows still add up to the total. On the
// expense page it has the same name. In every language the name and the widest weekly or season
// amount stand side by side in the row.
TEST_F(Caja, TheTaxOnTheBalanceHasItsOwnRowNamedWithItsRate)
{
    Fechar(1);
    CBalanceSemanal& b = Semana(0);
    b.m_fCargoCaja = 16000000.0f;
    b.m_fMantenimiento = 2000000.0f;
    b.m_fComprasTienda = 500000.0f;
    b.m_fSalarios = 6000000.0f;
    b.m_fMultas = 100000.0f;
    Abrir();
    EXPECT_DOUBLE_EQ(Fila("IMPUESTOS (1 % CAJA)"), 16000000.0);
    EXPECT_DOUBLE_EQ(Fila(tx_klbwincaja::TEXTO_VARIOS), 2500000.0);
    double filas = 0.0;
    CEtiquetaCaja* ultima = nullptr;
    for (int y = 25; y < 265; y += 17)
        if (CEtiquetaCaja* e = m_pCaja->Pagina()->EnPosicion(310, y)) {
            filas += e->GetImporte();
            ultima = e;
        }
    CEtiquetaCaja* total = m_pCaja->Pagina()->Buscar(tx_MIXED::TX_TOTALGASTOS, CEtiquetaCaja::kTotal);
    ASSERT_TRUE(total && ultima);
    EXPECT_DOUBLE_EQ(filas, total->GetImporte());
    EXPECT_DOUBLE_EQ(total->GetImporte(), 24600000.0);
    EXPECT_LE(ultima->GetRect().bottom, total->GetRect().top) << "the last row stands above the total";
    ASSERT_TRUE(Clic(KLBWinCaja::kIdGastos));
    EXPECT_DOUBLE_EQ(Fila("IMPUESTOS (1 % CAJA)"), 16000000.0);

    CIdiomaRestaurado idioma(true);
    const CGFXFontInfo* fuente = GFXGetFontInfo("helncb12");
    ASSERT_NE(fuente, nullptr);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        char importe[256], nombre[256];
        TextoDinero(importe, 999999999.0);
        std::snprintf(nombre, sizeof nombre, tx_klbwincaja::TEXTO_IMPUESTOSCAJA, kPorcentajeCargoCaja);
        SCOPED_TRACE(testing::Message() << "language " << lengua << ": " << nombre);
        EXPECT_NE(std::string(nombre).find('1'), std::string::npos) << "the rate";
        EXPECT_LT(fuente->TextWidth(nombre) + fuente->TextWidth(importe) + 8, 590 - 310);
    }
}

// Every row of the summary and of the income page stands whole with its amount of eight figures in
// every language, the European Cup's income row by the cup's full name: a name that leaves no room
// for the amount beside it runs over two lines left of it (the Italian and Catalan names ran into the
// amount), and the income rows below it move down, clear of each other and of the totals.
TEST_F(Caja, EveryRowsNameStandsWholeBesideItsAmountInEveryLanguage)
{
    Fechar(1);
    CBalanceSemanal& b = Semana(0);
    b.GetEntradaCompeticion(5002).m_fTelevision = 99999992.0f;
    b.m_fVentasTienda = 99999992.0f;
    b.m_fVentasCafeterias = 99999992.0f;
    Copa(5002, "Copa de Europa", {kClub});
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        Abrir();
        size_t lineasEuropa = 0;
        for (uint32_t pagina : {KLBWinCaja::kIdResumen, KLBWinCaja::kIdIngresos}) {
            ASSERT_TRUE(Clic(pagina));
            CPaginaCaja& p = *m_pCaja->Pagina();
            std::vector<CRectangulo> izquierda;
            bool europa = false;
            for (int i = 0; i < p.GetNumEtiquetas(); ++i) {
                CEtiquetaCaja& e = p.Etiqueta(i);
                if (e.GetTipo() != CEtiquetaCaja::kImporte || !*e.GetText())
                    continue;
                SCOPED_TRACE(testing::Message() << "language " << lengua << ", page " << pagina << ": " << e.GetText());
                CGFXSurface lienzo;
                ASSERT_TRUE(lienzo.Create(e.Width(), e.Height(), 32));
                const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(e, lienzo);
                ASSERT_EQ(dibujados.size(), 2u);
                std::string nombre = dibujados[0].texto;
                std::replace(nombre.begin(), nombre.end(), '\n', ' ');
                EXPECT_EQ(nombre, e.GetText()) << "the name whole, its words in their order";
                EXPECT_TRUE(GFXTextosSolapados(dibujados, lienzo).empty()) << "the name runs into the amount";
                ASSERT_FALSE(dibujados[0].lineas.empty());
                ASSERT_FALSE(dibujados[1].lineas.empty());
                // The amount beside the name's last line, right of every line of it.
                for (const CRectangulo& l : dibujados[0].lineas)
                    EXPECT_LT(l.right, dibujados[1].lineas.front().left);
                EXPECT_LE(std::abs(dibujados[1].lineas.front().top - dibujados[0].lineas.back().top), 2);
                if (pagina == KLBWinCaja::kIdResumen && e.GetRect().left == 12) {
                    izquierda.push_back(e.GetRect());
                    if (std::string(e.GetText()) == tx_klbwincaja::TEXTO_INGRESOSCOPAEUROPA) {
                        europa = true;
                        lineasEuropa = dibujados[0].lineas.size();
                    }
                }
            }
            if (pagina != KLBWinCaja::kIdResumen)
                continue;
            EXPECT_TRUE(europa) << "language " << lengua;
            ASSERT_EQ(izquierda.size(), 9u);
            for (size_t i = 1; i < izquierda.size(); ++i)
                EXPECT_LE(izquierda[i - 1].bottom, izquierda[i].top) << "language " << lengua << ", row " << i;
            CEtiquetaCaja* total = p.Buscar(tx_MIXED::TX_TOTALINGRESOS, CEtiquetaCaja::kTotal);
            ASSERT_NE(total, nullptr);
            EXPECT_LE(izquierda.back().bottom, total->GetRect().top) << "language " << lengua;
        }
        // Italian and Catalan name the cup in full on two lines; Spanish and English on one.
        if (lengua == textos::kIdiomaItaliano || lengua == textos::kIdiomaCatalan)
            EXPECT_EQ(lineasEuropa, 2u) << "language " << lengua;
        if (lengua <= textos::kIdiomaIngles)
            EXPECT_EQ(lineasEuropa, 1u) << "language " << lengua;
    }
}

TEST_F(Caja, IncomeSectionsFollowTheLeaguesCountry)
{
    Fechar(1);
    CBalanceSemanal& b = Semana(0);
    b.GetEntradaCompeticion(3001).m_fTaquilla = 1000000.0f;
    b.GetEntradaCompeticion(3002).m_fTaquilla = 2000000.0f;
    b.GetEntradaCompeticion(5004).m_fTelevision = 3000000.0f;
    Copa(3001, "Copa A", {});
    Copa(3002, "Copa b", {});
    Copa(4001, "Escudo", {});

    Club().m_nPaisLiga = kInglaterra;
    Abrir();
    ASSERT_TRUE(Clic(KLBWinCaja::kIdIngresos));
    EXPECT_STREQ(TextoEn(12, 79), "COPA A + COPA B");
    EXPECT_DOUBLE_EQ(m_pCaja->Pagina()->EnPosicion(12, 98)->GetImporte(), 3000000.0);
    EXPECT_STREQ(TextoEn(12, 150), "U.E.F.A.");
    EXPECT_STREQ(TextoEn(12, 221), "ESCUDO");
    EXPECT_STREQ(TextoEn(12, 292), "SUPERCOPA EUROPEA");

    Club().m_nPaisLiga = kArgentina;
    Abrir();
    ASSERT_TRUE(Clic(KLBWinCaja::kIdIngresos));
    EXPECT_EQ(TextoEn(12, 79), nullptr);
    EXPECT_EQ(TextoEn(12, 221), nullptr);
    EXPECT_EQ(TextoEn(12, 292), nullptr);
    EXPECT_STREQ(TextoEn(12, 150), "LIBERTADORES");
    EXPECT_DOUBLE_EQ(m_pCaja->Pagina()->EnPosicion(12, 201)->GetImporte(), 3000000.0);
}

TEST_F(Caja, ExpenseRefundsAreNegativeAndFineDetails)
{
    Fechar(2);
    CContextoJuego::m_nSemana = 1;
    CBalanceSemanal& b = Semana(1);
    b.m_fSalarios = 5000000.0f;
    b.m_fReembolsos = 1500000.0f;
    b.m_fHospitales = 900000.0f;
    b.m_fCoberturaMedia = 300000.0f;
    b.m_fCoberturaTotal = 200000.0f;
    b.m_fMultas = 100000.0f;
    b.m_anContadores[CONTADOR_MULTAS] = 1;
    b.m_anSemanasPrestamo[1] = 12;
    b.m_afPagoCredito[1] = 50000.0f;
    b.m_afIntereses[1] = 5000.0f;
    Abrir();
    ASSERT_TRUE(Clic(KLBWinCaja::kIdGastos));
    EXPECT_DOUBLE_EQ(Fila(tx_klbwincaja::TEXTO_SEGUROJUGADORES), -1500000.0);
    EXPECT_DOUBLE_EQ(Fila(tx_klbwincaja::TEXTO_BONUSSEGURO2), -300000.0);
    EXPECT_DOUBLE_EQ(Fila(tx_klbwincaja::TEXTO_SEGUROGRUPO3), -200000.0);
    EXPECT_DOUBLE_EQ(Fila(tx_klbwincaja::TEXTO_TOTALHOPITALES), 400000.0);
    EXPECT_STREQ(TextoEn(310, 196), "2   Por pagar: 12 semanas");
    EXPECT_DOUBLE_EQ(m_pCaja->Pagina()->EnPosicion(310, 196)->GetImporte(), 55000.0);

    const struct {
        uint16_t motivos;
        const char* detalle;
    } multas[] = {{1, "Focos"}, {4, "Marcador"}, {16, "Enfermería"}, {4 | 8, ""}, {0, ""}};
    for (const auto& m : multas) {
        b.m_nMotivosMulta = m.motivos;
        Abrir();
        ASSERT_TRUE(Clic(KLBWinCaja::kIdGastos));
        EXPECT_STREQ(TextoEn(310, 144), m.detalle) << m.motivos;
    }
}

// The insurance row (left, y 229) and the staff wages row (right, y 22) name what they count: nothing
// without an amount, in a week the count ("N ..." for several, the one's caption for one, nothing for
// none), over the season the season's caption whatever the count.
TEST_F(Caja, InsuranceAndStaffWagesNameTheirCount)
{
    const struct {
        bool temporada;
        float importe;
        uint32_t cuenta;
        std::string seguros, empleados;
    } casos[] = {
        {false, 0.0f, 3, "", ""},
        {false, 40000.0f, 0, "", ""},
        {false, 40000.0f, 1, tx_klbwincaja::TEXTO_UNASEGURADO, tx_klbwincaja::TEXTO_UNEMPLEADO},
        {false, 40000.0f, 3, std::string("3") + tx_klbwincaja::TEXTO_ASEGURADOS,
         std::string("3") + tx_klbwincaja::TEXTO_EMPLEADOSCAJA},
        {true, 0.0f, 3, "", ""},
        {true, 40000.0f, 0, tx_klbwincaja::TEXTO_SEGUROSJUGADORES3, tx_klbwincaja::TEXTO_SALARIOSEMPLEADOS},
        {true, 40000.0f, 3, tx_klbwincaja::TEXTO_SEGUROSJUGADORES3, tx_klbwincaja::TEXTO_SALARIOSEMPLEADOS},
    };
    Fechar(2);
    CContextoJuego::m_nSemana = 1;
    CBalanceSemanal& b = Semana(1);
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.temporada << " " << c.importe << " " << c.cuenta);
        b.m_fSeguros = c.importe;
        b.m_fSalariosEmpleados = c.importe;
        b.m_anContadores[CONTADOR_SEGUROS] = c.cuenta;
        b.m_anContadores[CONTADOR_SALARIOS_EMPLEADOS] = c.cuenta;
        Abrir();
        ASSERT_TRUE(Clic(KLBWinCaja::kIdGastos));
        if (c.temporada) {
            ASSERT_TRUE(Clic(KLBWinCaja::kIdTemporada));
        }
        const char* seguros = TextoEn(12, 229);
        const char* empleados = TextoEn(310, 22);
        ASSERT_NE(seguros, nullptr);
        ASSERT_NE(empleados, nullptr);
        EXPECT_EQ(std::string(seguros), c.seguros);
        EXPECT_EQ(std::string(empleados), c.empleados);
        EXPECT_DOUBLE_EQ(m_pCaja->Pagina()->EnPosicion(12, 229)->GetImporte(), c.importe);
        EXPECT_DOUBLE_EQ(m_pCaja->Pagina()->EnPosicion(310, 22)->GetImporte(), c.importe);
    }
}

// The players' premiums name the matches they were for in the language's own case, one match and
// several alike: German wrote "1 Spiel" in the season but "3 spiele" in a week (the heading's
// "SPIELE" in lower case).
TEST_F(Caja, ThePremiumsCountTheirMatchesInTheLanguagesOwnCase)
{
    const struct {
        int32_t idioma;
        const char* uno;
        const char* tres;
    } casos[] = {
        {1, "1 partido", "3 partidos"}, {2, "1 partido", "3 partidos"}, {3, "1 match", "3 matches"},
        {4, "1 partita", "3 partite"},  {5, "1 match", "3 matchs"},     {6, "1 partit", "3 partits"},
        {7, "1 Spiel", "3 Spiele"},
    };
    Fechar(2);
    CContextoJuego::m_nSemana = 1;
    CBalanceSemanal& b = Semana(1);
    b.m_fPrimas = 60000.0f;
    CIdiomaRestaurado idioma(true);
    for (const auto& c : casos) {
        textos::principal::AplicarIdiomaJuego(c.idioma);
        for (uint32_t partidos : {1u, 3u}) {
            SCOPED_TRACE(testing::Message() << "language " << c.idioma << ", " << partidos << " matches");
            b.m_anContadores[CONTADOR_PRIMAS] = partidos;
            Abrir();
            ASSERT_TRUE(Clic(KLBWinCaja::kIdGastos));
            // One match is named by its clubs in a week: the season's view says "1 match".
            if (partidos == 1) {
                ASSERT_TRUE(Clic(KLBWinCaja::kIdTemporada));
            }
            const char* texto = TextoEn(12, 194);
            ASSERT_NE(texto, nullptr);
            EXPECT_STREQ(texto, partidos == 1 ? c.uno : c.tres);
            EXPECT_DOUBLE_EQ(m_pCaja->Pagina()->EnPosicion(12, 194)->GetImporte(), 60000.0);
        }
    }
}

TEST_F(Caja, TheSeasonSumsEveryStatementAlsoWeeksToCome)
{
    Fechar(3);
    CContextoJuego::m_nSemana = 2;
    for (int i = 0; i < 52; ++i) {
        Semana(i).m_fMultas = 1000.0f;
        Semana(i).m_anContadores[CONTADOR_MULTAS] = 1;
    }
    Semana(10).m_fBonus = 20000.0f;
    Semana(40).m_fBonus = 30000.0f;
    Abrir();
    ASSERT_TRUE(Clic(KLBWinCaja::kIdGastos));
    ASSERT_TRUE(Clic(KLBWinCaja::kIdTemporada));
    EXPECT_DOUBLE_EQ(m_pCaja->Pagina()->EnPosicion(310, 144)->GetImporte(), 52000.0);
    EXPECT_STREQ(TextoEn(310, 144), "52 multas");
    EXPECT_STREQ(TextoEn(12, 159), "2 bonus");
    EXPECT_DOUBLE_EQ(m_pCaja->Pagina()->EnPosicion(12, 159)->GetImporte(), 50000.0);
}

// The chart: movements against the budget, then statement after statement.
TEST_F(Caja, BalanceChartScalesAndBars)
{
    struct CCaso {
        const char* nombre;
        std::vector<double> saldos;  // closing balances of the dated weeks, from week 0
        double escala;
        std::vector<CRectangulo> barras;
    };
    const CCaso casos[] = {
        // 45 M above the budget of 100 M, then 40 M down: the 50 M scale, 18 and 16 pixels.
        {"45M", {145e6, 105e6}, 50e6, {CRectangulo(66, 303, 73, 321), CRectangulo(75, 322, 82, 338)}},
        // 60 M takes the next step; 30 M is 6 pixels.
        {"60M", {160e6, 190e6}, 100e6, {CRectangulo(66, 309, 73, 321), CRectangulo(75, 315, 82, 321)}},
        // Above the largest step the bar is capped at 18 pixels.
        {"700M", {800e6}, 500e6, {CRectangulo(66, 303, 73, 321)}},
        // A week with no movement draws nothing; no movement at all: no scale.
        {"cero", {100e6, 100e6}, 0.0, {}},
    };
    for (const CCaso& c : casos) {
        for (int i = 0; i < 52; ++i)
            Semana(i).Limpiar();
        Saldos(c.saldos);
        Abrir();
        auto* resumen = Resumen();
        ASSERT_NE(resumen, nullptr);
        const auto llamadas = Dibujar();
        EXPECT_DOUBLE_EQ(resumen->GetEscala(), c.escala) << c.nombre;
        std::vector<CRectangulo> barras;
        for (const CBarraBalance& b : resumen->Barras())
            barras.push_back(b.rc);
        EXPECT_EQ(barras, c.barras) << c.nombre;
        // What was drawn: the scale labels only with bars, each an amount with its unit (one of the
        // ways that keep it, the same for both), never the bare figure.
        const auto textos = Textos(llamadas, resumen);
        const std::string cifra = std::to_string(int(c.escala / 1e6));
        EXPECT_EQ(std::count(textos.begin(), textos.end(), "+" + cifra), 0) << c.nombre;
        EXPECT_EQ(std::count(textos.begin(), textos.end(), "-" + cifra), 0) << c.nombre;
        int formaMas = -1, formaMenos = -1;
        char t[kTamTexto];
        for (const int forma : {0, 2, 3, 4, kFormasDinero - 1}) {
            if (formaMas < 0 && std::count(textos.begin(), textos.end(), "+" + std::string(TextoDineroEnForma(t, c.escala, forma))))
                formaMas = forma;
            if (formaMenos < 0 && std::count(textos.begin(), textos.end(), std::string(TextoDineroEnForma(t, -c.escala, forma))))
                formaMenos = forma;
        }
        EXPECT_EQ(formaMas >= 0, c.escala != 0.0) << c.nombre;
        EXPECT_EQ(formaMenos, formaMas) << c.nombre;
    }
}

// The scale's labels keep their unit in the longest way that fits left of the bars for both, in the
// chart's face: the whole amount where it fits, else millions, down to "M"; the figure never alone.
TEST_F(Caja, TheChartsScaleLabelsSayTheirUnitInTheRoomLeftOfTheBars)
{
    const CGFXFontInfo* f = GFXGetFontInfo("helneb9");
    const int ancho = kDerechaEtiquetasEscala - kIzquierdaEtiquetasEscala;
    ASSERT_LE(kDerechaEtiquetasEscala, 66) << "the first bar stands at x 66";
    char t[kTamTexto];
    for (const double escala : {50e6, 100e6, 250e6, 500e6}) {
        SCOPED_TRACE(escala);
        std::string mas, menos;
        EtiquetasEscalaCaja(escala, f, ancho, mas, menos);
        EXPECT_LE(f->TextWidth(mas.c_str()), ancho);
        EXPECT_LE(f->TextWidth(menos.c_str()), ancho);
        EXPECT_EQ(mas.front(), '+');
        EXPECT_EQ(menos.front(), '-');
        // The longest way that fits is taken: none of the longer ways with a unit fits both.
        int elegida = -1;
        for (const int forma : {0, 2, 3, 4, kFormasDinero - 1})
            if (elegida < 0 && mas == "+" + std::string(TextoDineroEnForma(t, escala, forma)))
                elegida = forma;
        ASSERT_GE(elegida, 0) << mas << " is written in a way with its unit";
        EXPECT_EQ(menos, TextoDineroEnForma(t, -escala, elegida));
        for (const int forma : {0, 2, 3, 4})
            if (forma < elegida) {
                const std::string largoMas = "+" + std::string(TextoDineroEnForma(t, escala, forma));
                const std::string largoMenos = TextoDineroEnForma(t, -escala, forma);
                EXPECT_TRUE(f->TextWidth(largoMas.c_str()) > ancho || f->TextWidth(largoMenos.c_str()) > ancho)
                    << largoMas << " would have fitted";
            }
        // A wide room takes the whole amount.
        EtiquetasEscalaCaja(escala, f, 1000, mas, menos);
        EXPECT_EQ(mas, "+" + std::string(TextoDineroEnForma(t, escala, 0)));
    }
}

// The chart as the page paints it, in every language and on every scale: both labels stand whole in
// their room, signs and all. A Spanish club 480 M in the red had its scale of 250 M drawn as
// "250 mill." over "250 mill.": "+250 mill." in the axis's face is wider than the room, and the
// right-aligned label lost its sign at the left edge.
TEST_F(Caja, TheChartsScaleLabelsStandWholeWithTheirSignsInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    const struct {
        double saldo;  // the first week's closing balance, against the budget of 100 M
        double escala;
    } casos[] = {{60e6, 50e6}, {20e6, 100e6}, {-100e6, 250e6}, {-300e6, 500e6}};
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", scale " << c.escala);
            for (int i = 0; i < 52; ++i)
                Semana(i).Limpiar();
            Saldos({c.saldo});
            Abrir();
            auto* resumen = Resumen();
            ASSERT_NE(resumen, nullptr);
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(resumen->Width(), resumen->Height(), 32));
            const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(*resumen, lienzo);
            ASSERT_DOUBLE_EQ(resumen->GetEscala(), c.escala);
            const std::string cifra = std::to_string(int(c.escala / 1e6));
            int mas = 0, menos = 0;
            for (const GFXTextoDibujado& t : dibujados) {
                // The scale's figure with more to it (the week axis's "50" is the figure alone).
                if (t.texto.find(cifra) == std::string::npos || t.texto == cifra || t.lineas.empty())
                    continue;
                // Whole in the room left of the first bar, on the chart's ground.
                EXPECT_GE(t.lineas.front().left, kIzquierdaEtiquetasEscala) << t.texto;
                EXPECT_LE(t.lineas.front().right, kDerechaEtiquetasEscala) << t.texto;
                mas += t.texto.front() == '+';
                menos += t.texto.front() == '-';
            }
            EXPECT_EQ(mas, 1);
            EXPECT_EQ(menos, 1);
        }
    }
}

TEST_F(Caja, TheFirstWeeksBarHasItsOwnColours)
{
    Saldos({90e6, 80e6, 100e6});  // -10 M against the budget, -10 M, +20 M
    Abrir();
    auto* resumen = Resumen();
    ASSERT_NE(resumen, nullptr);
    const auto llamadas = Dibujar();
    std::vector<CColor> colores;
    for (const GFXLlamadaDibujo& d : llamadas)
        if (d.operacion == "FillRect" && d.ventana == resumen)
            colores.push_back(d.color);
    EXPECT_EQ(colores, (std::vector<CColor>{CColor(255, 93, 82), CColor(173, 0, 0), CColor(41, 60, 173)}));

    Saldos({110e6, 80e6, 100e6});
    Abrir();
    resumen = Resumen();
    Dibujar();
    ASSERT_FALSE(resumen->Barras().empty());
    EXPECT_EQ(resumen->Barras()[0].color, CColor(115, 146, 189));
}

// Weeks into the season the club's money is far from the first week's: the first bar stays that
// week's own move, and the scale is the weeks' own (it was the first bar against the money as it
// stands, 300 M on the 500 M scale, and no other week's move showed).
TEST_F(Caja, TheFirstWeeksBarIsThatWeeksOwnMoveWhateverTheMoneyNow)
{
    std::vector<double> saldos{90e6};  // -10 M in the first week
    for (int i = 1; i < 30; ++i)
        saldos.push_back(saldos.back() + (i % 2 ? 40e6 : -20e6));  // +40 M a home week, -20 M an away one
    Saldos(saldos);
    ASSERT_DOUBLE_EQ(Club().m_dPresupuesto, 410e6);
    Abrir();
    auto* resumen = Resumen();
    ASSERT_NE(resumen, nullptr);
    Dibujar();
    EXPECT_DOUBLE_EQ(resumen->GetEscala(), 50e6);
    ASSERT_EQ(resumen->Barras().size(), 30u);
    // -10 M on the 50 M scale: 4 pixels down, in the first week's colour; +40 M 16 up, -20 M 8 down.
    EXPECT_EQ(resumen->Barras()[0].rc, CRectangulo(66, 322, 73, 326));
    EXPECT_EQ(resumen->Barras()[0].color, CColor(255, 93, 82));
    EXPECT_EQ(resumen->Barras()[1].rc, CRectangulo(75, 305, 82, 321));
    EXPECT_EQ(resumen->Barras()[2].rc, CRectangulo(84, 322, 91, 330));
}

// The week's dates stand whole right of the week bar's end in every language, also for a week of
// two-figure days and months (English "From 13-11-2000 to 19-11-2000" ran under the bar's end and
// lost its first letter); a week that fits keeps the header's face.
TEST_F(Caja, TheWeeksDatesStandWholeRightOfTheWeekBar)
{
    CIdiomaRestaurado idioma(true);
    const struct {
        int dia, mes;
    } semanas[] = {{4, 9}, {13, 11}, {26, 12}};
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (const auto& w : semanas) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", week of " << w.dia << "-" << w.mes);
            for (int i = 0; i < 52; ++i)
                Semana(i).Limpiar();
            CContextoJuego::m_nSemana = 20;
            Semana(20).m_Fecha = CNXDate(w.dia, w.mes, 2000);
            KLBWinCaja& c = Abrir();
            ASSERT_TRUE(c.PorSemana());
            CGFXStaticControl& periodo = c.EtiquetaPeriodo();
            ASSERT_NE(periodo.GetFont(), nullptr);
            ASSERT_TRUE(c.FinBarraSemana().IsCreated());
            EXPECT_GE(periodo.GetRect().left, c.FinBarraSemana().GetRect().right);
            EXPECT_LE(periodo.GetFont()->TextWidth(periodo.GetText()), periodo.GetRect().Width()) << periodo.GetText();
            if (lengua == 1)  // Spanish fits in the header's face
                EXPECT_EQ(periodo.GetFont(), GFXGetFontInfo("helcb11")) << periodo.GetText();
        }
    }
}

// The week's label stands between the arrows' tips in every language: the current week's "ATTUALE
// 52" and "CURRENT 52" ran into the right arrow, whose button reaches under the label.
TEST_F(Caja, TheWeeksLabelEndsLeftOfTheNextWeeksArrow)
{
    CIdiomaRestaurado idioma(true);
    ASSERT_TRUE(GraficosPantallasPrueba());
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        CContextoJuego::m_nSemana = 51;
        KLBWinCaja& c = Abrir();
        ASSERT_TRUE(c.PorSemana());
        for (int paso = 0; paso < 2; ++paso) {
            CGFXStaticControl& semana = c.EtiquetaSemana();
            ASSERT_NE(semana.GetFont(), nullptr);
            const int ancho = semana.GetFont()->TextWidth(semana.GetText());
            EXPECT_LE(ancho, semana.GetRect().Width()) << semana.GetText();
            // The first column of the right arrow's picture that shows (its mask not black).
            const CRORIridow* flecha = GFXBuscarControl(&c, KLBWinCaja::kIdSemanaSiguiente);
            ASSERT_NE(flecha, nullptr);
            const CGFXSurface* mascara = flecha->GetImageMask(0);
            ASSERT_TRUE(mascara && !mascara->IsEmpty());
            int punta = mascara->Width();
            for (int x = 0; x < mascara->Width() && punta == mascara->Width(); ++x)
                for (int y = 0; y < mascara->Height(); ++y)
                    if (mascara->GetPixel(x, y) & 0xFFFFFFu) {
                        punta = x;
                        break;
                    }
            // The text is centred in its box: where its ink ends.
            const CRectangulo caja = semana.GetAbsRect();
            const int fin = caja.left + (caja.Width() + ancho) / 2;
            EXPECT_LT(fin, flecha->GetAbsRect().left + punta) << semana.GetText();
            // A week back: its number alone.
            ASSERT_TRUE(Clic(KLBWinCaja::kIdSemanaAnterior));
        }
    }
    CContextoJuego::m_nSemana = 0;
}

// The weeks' axis label is drawn on the chart's light ground, as the week numbers are, not over the
// dark frame left of it.
TEST_F(Caja, TheWeeksAxisLabelStandsOnTheChartsGround)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    Abrir();
    ASSERT_TRUE(m_pCaja->ImagenesCargadas());
    auto* resumen = Resumen();
    ASSERT_NE(resumen, nullptr);
    const auto llamadas = Dibujar();
    const GFXLlamadaDibujo* etiqueta = nullptr;
    for (const GFXLlamadaDibujo& d : llamadas)
        if (d.operacion == "Text" && d.ventana == resumen && d.texto == tx_MIXED::TX_SEMANA)
            etiqueta = &d;
    ASSERT_NE(etiqueta, nullptr);
    // The drawing is recorded in the screen's coordinates; its background starts below the top bar.
    const int dy = -CKlbGFXDialog::kAltoBarraArriba;
    const CGFXSurface& fondo = m_pCaja->Fondo();
    auto cerca = [](uint32_t a, uint32_t b) {
        for (int k = 0; k < 24; k += 8)
            if (std::abs(int((a >> k) & 0xFF) - int((b >> k) & 0xFF)) > 24)
                return false;
        return true;
    };
    const CRectangulo& rc = etiqueta->rc;
    // The ground as it shows in the middle of the chart, at the label's height.
    const uint32_t suelo = fondo.GetPixel(300, dy + rc.top + 2);
    for (int y : {rc.top, rc.bottom - 1})
        EXPECT_TRUE(cerca(fondo.GetPixel(rc.left, dy + y), suelo))
            << "label corner " << rc.left << "," << y << " off the chart's ground";
}

// The weeks' axis is labelled by the whole word in every language, whole and left of the first
// week's number (German labelled it "WO.").
TEST_F(Caja, TheWeeksAxisLabelIsTheWholeWordInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        Abrir();
        auto* resumen = Resumen();
        ASSERT_NE(resumen, nullptr);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(resumen->Width(), resumen->Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(*resumen, lienzo);
        const GFXTextoDibujado* etiqueta = nullptr;
        const GFXTextoDibujado* primera = nullptr;
        for (const GFXTextoDibujado& t : dibujados) {
            if (t.texto == tx_MIXED::TX_SEMANA)
                etiqueta = &t;
            if (t.texto == "1" && !primera)
                primera = &t;
        }
        ASSERT_NE(etiqueta, nullptr);
        ASSERT_NE(primera, nullptr);
        ASSERT_EQ(etiqueta->lineas.size(), 1u);
        ASSERT_FALSE(primera->lineas.empty());
        EXPECT_EQ(etiqueta->texto.find('.'), std::string::npos) << etiqueta->texto;
        EXPECT_LT(etiqueta->lineas[0].right, primera->lineas[0].left) << etiqueta->texto;
    }
}

// Every picture the screen loads by a fixed path is among the small world's pictures.
TEST_F(Caja, TheWorldsPicturesHoldEveryPictureOfTheScreen)
{
    Abrir();
    EXPECT_FALSE(m_pCaja->ImagenesCargadas());
    ASSERT_TRUE(GraficosPantallasPrueba());
    Abrir();
    EXPECT_TRUE(m_pCaja->ImagenesCargadas());
}

}  // namespace
