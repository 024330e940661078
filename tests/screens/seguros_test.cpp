// The insurance screen: rows and scroll bar by squad size, the right button cycling a player's group,
// injured players locked, the premiums drawn in the rows and the popup, the popup's level buttons and
// the summary panel under the pointer.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ajustespaises.h"
#include "core/dinero.h"
#include "core/textodinero.h"
#include "entorno_oficina.h"
#include "fichero_juego.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "screens/club/management/klbwinseguros.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "platform/lienzo/gfx/sistema.h"
#include "texts/tx_klbwinseguros.h"

namespace {

class Seguros : public PruebaPantallaOficina<KLBWinSeguros> {
protected:
    void SetUp() override
    {
        PruebaPantallaOficina::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
    }
    // The squad of n players, player i with a yearly wage of (i + 1) x 12 million.
    void Squad(int n)
    {
        Plantilla(kClub, n);
        for (int i = 0; i < n; ++i)
            Club().GetJugador(i)->m_Contrato.m_fSueldo = 12000000.0f * static_cast<float>(i + 1);
    }
    // The row showing a player (none: null).
    static CFilaSeguro* FilaDe(KLBWinSeguros& p, const CJugador* j)
    {
        for (int i = 0; i < KLBWinSeguros::kFilas; ++i)
            if (p.Fila(i).IsCreated() && p.Fila(i).GetJugador() == j)
                return &p.Fila(i);
        return nullptr;
    }
    static std::string Dinero(double importe)
    {
        char texto[64];
        FormatoNumeroDinero(texto, importe);
        return texto;
    }
};

TEST_F(Seguros, RowsUpToTwentyTwoThenAScrollBar)
{
    struct Caso {
        int jugadores, filas;
        bool scroll;
    };
    for (const Caso& c : {Caso{25, 22, true}, Caso{22, 22, false}, Caso{5, 5, false}}) {
        SCOPED_TRACE(c.jugadores);
        Club().m_aPlantilla.RemoveAll();
        Squad(c.jugadores);
        KLBWinSeguros& p = Abrir();
        EXPECT_EQ(p.NumFilasCreadas(), c.filas);
        EXPECT_EQ(p.Fila(c.filas - 1).GetRect(), CRectangulo(7, 95 + 18 * (c.filas - 1), 597, 112 + 18 * (c.filas - 1)));
        EXPECT_EQ(p.Leyenda().GetRect().top, 95 + 18 * c.filas) << "the legend right below the last row";
        ASSERT_EQ(p.Scroll().IsCreated(), c.scroll);
        if (c.scroll) {
            // Scrolling to the end shows the last three players in the first rows' places.
            p.Scroll().SetPos(3, false);
            p.OnScroll(&p.Scroll());
            int distintos = 0;
            for (int i = 0; i < c.filas; ++i)
                distintos += p.Fila(i).GetJugador() != nullptr;
            EXPECT_EQ(distintos, 22);
        }
    }
}

TEST_F(Seguros, TheRightButtonCyclesTheGroupUnlessThePlayerIsInjured)
{
    Squad(3);
    CJugador* sano = Club().GetJugador(0);
    CJugador* lesionado = Club().GetJugador(1);
    lesionado->m_Lesion.m_nSemanas = 2;
    lesionado->m_nNivelSeguro = 1;
    KLBWinSeguros& p = Abrir();
    CFilaSeguro* fila = FilaDe(p, sano);
    ASSERT_NE(fila, nullptr);
    for (int esperado : {1, 2, 3, 0}) {
        ASSERT_TRUE(Pulsar(&fila->Boton(), true));
        EXPECT_EQ(sano->m_nNivelSeguro, esperado);
    }
    // The injured player's button is off: neither button reaches it.
    CFilaSeguro* filaLesionado = FilaDe(p, lesionado);
    ASSERT_NE(filaLesionado, nullptr);
    EXPECT_FALSE(filaLesionado->Boton().IsEnabled());
    EXPECT_FALSE(Pulsar(&filaLesionado->Boton(), true));
    EXPECT_FALSE(Pulsar(&filaLesionado->Boton()));
    EXPECT_EQ(lesionado->m_nNivelSeguro, 1);

    // A player injured while the screen is open is locked at the next refresh of the list.
    sano->m_Lesion.m_nSemanas = 1;
    EXPECT_TRUE(fila->Boton().IsEnabled());
    p.RefrescarLista(0);
    EXPECT_FALSE(FilaDe(p, sano)->Boton().IsEnabled());
}

// The summary panel shows the player under the pointer: a group given by the right button changes
// what it says at once (the part of the screen drawn again holds the panel).
TEST_F(Seguros, TheSummaryFollowsAGroupGivenByTheRightButton)
{
    Squad(2);
    CJugador* j = Club().GetJugador(1);
    KLBWinSeguros& p = Abrir();
    CFilaSeguro* fila = FilaDe(p, j);
    ASSERT_NE(fila, nullptr);
    p.OnEntrar(fila);
    ASSERT_EQ(p.Panel().Mostrado(), j);
    GFXRepintarTodo();
    for (const char* esperado : {tx_klbwinseguros::TX_SEG_GRUPO, tx_klbwinseguros::TX_SEG_GRUPO,
                                 tx_klbwinseguros::TX_SEG_GRUPO, tx_klbwinseguros::TX_NOTIENESEGURO}) {
        GFXBorrarLlamadasDibujo();
        GFXGrabarDibujo(true);
        ASSERT_TRUE(Pulsar(&fila->Boton(), true));
        CGFXSistema::ProcesarPendientes();
        GFXGrabarDibujo(false);
        const std::vector<std::string> t = Textos(GFXLlamadasDibujo(), &p.Panel());
        EXPECT_TRUE(Contiene(t, esperado)) << "group " << int(j->m_nNivelSeguro) << ": the panel drew "
                                           << t.size() << " texts";
    }
}

// The panel's group caption stands whole left of the group's badge in every language: the Italian
// "ASSICURAZIONE GRUPPO" and the German "VERSICHERUNGSGRUPPE" ran past their box, under the badge.
TEST_F(Seguros, ThePanelsGroupCaptionStandsWholeBesideTheBadgeInEveryLanguage)
{
    Squad(1);
    CJugador* j = Club().GetJugador(0);
    KLBWinSeguros& p = Abrir();
    CPanelSeguro& panel = p.Panel();
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        for (uint8_t nivel = 0; nivel <= 3; ++nivel) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", group " << int(nivel));
            j->m_nNivelSeguro = nivel;
            panel.Mostrar(nullptr);
            panel.Mostrar(j);
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(panel.Width(), panel.Height(), 32));
            const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(panel, lienzo);
            const char* rotulo = nivel ? tx_klbwinseguros::TX_SEG_GRUPO : tx_klbwinseguros::TX_NOTIENESEGURO;
            bool visto = false;
            for (const GFXTextoDibujado& t : dibujados) {
                EXPECT_TRUE(GFXTextoVisible(t, lienzo)) << "hidden: " << t.texto;
                visto = visto || t.texto == rotulo;
            }
            EXPECT_TRUE(visto) << rotulo;
        }
    }
}

// Premiums worked by hand: a yearly wage of 24,000,000 is 2,000,000 a month; 3 %, 5 % and 8 % of it
// fall below the minimums 100,000, 200,000 and 300,000. 12,345,678 a month: 3 % is 370,370, down to
// the thousand 370,000.
TEST_F(Seguros, RowsShowTheMonthlyPremiumOfTheGroup)
{
    struct Caso {
        float anual;
        int nivel;
        double prima;
    };
    const Caso casos[] = {{24000000.0f, 1, 100000}, {24000000.0f, 2, 200000}, {24000000.0f, 3, 300000},
                          {12345678.0f * 12.0f, 1, 370000}};
    Squad(1);
    CJugador* j = Club().GetJugador(0);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        j->m_Contrato.m_fSueldo = c.anual;
        j->m_nNivelSeguro = static_cast<uint8_t>(c.nivel);
        KLBWinSeguros& p = Abrir();
        EXPECT_TRUE(Contiene(Textos(Dibujar(), &p.Fila(0)), Dinero(c.prima)));
    }
    // Uninsured: no premium on the row, and the summary says so.
    j->m_Contrato.m_fSueldo = 24000000.0f;
    j->m_nNivelSeguro = 0;
    KLBWinSeguros& p = Abrir();
    const auto llamadas = Dibujar();
    for (double prima : {100000.0, 200000.0, 300000.0})
        EXPECT_FALSE(Contiene(Textos(llamadas, &p.Fila(0)), Dinero(prima)));
    p.OnEntrar(&p.Fila(0));
    EXPECT_EQ(p.Panel().Mostrado(), j);
    EXPECT_TRUE(Contiene(Textos(Dibujar(), &p.Panel()), tx_klbwinseguros::TX_NOTIENESEGURO));
    p.OnSalir(&p.Fila(0));
    EXPECT_EQ(p.Panel().Mostrado(), nullptr);
}

// The wage column is written the one way on every row: a wage that fits whole does not stand as
// "416,667" over another's "1.9 m" or "3 million".
TEST_F(Seguros, EveryRowWritesTheWageColumnTheOneWay)
{
    const float anuales[] = {5000000.0f, 36000000.0f, 23000000.0f, 90000000.0f};
    Plantilla(kClub, 4);
    for (int i = 0; i < 4; ++i)
        Club().GetJugador(i)->m_Contrato.m_fSueldo = anuales[i];
    KLBWinSeguros& p = Abrir();
    const auto llamadas = Dibujar();
    std::vector<int> formas;
    for (int f = 0; f < kFormasDinero; ++f) {
        bool todas = true;
        for (int i = 0; i < 4; ++i) {
            const CJugador* j = Club().GetJugador(i);
            CFilaSeguro* fila = FilaDe(p, j);
            ASSERT_NE(fila, nullptr);
            char texto[kTamTexto];
            TextoDineroEnForma(texto, SueldoMensualSeguro(*j), f);
            todas = todas && Contiene(Textos(llamadas, fila), texto);
        }
        if (todas)
            formas.push_back(f);
    }
    EXPECT_FALSE(formas.empty());
}

TEST_F(Seguros, ThePopupSetsTheGroupAtOnceAndOkOnlyCloses)
{
    Squad(1);
    CJugador* j = Club().GetJugador(0);
    j->m_Contrato.m_fSueldo = 24000000.0f;
    j->m_nNivelSeguro = 2;
    KLBWinSeguros& p = Abrir();
    CGFXGuion g;
    g.Accion([j] {
        auto* d = dynamic_cast<CDlgVentaSeguro*>(CRORIridow::modalWindow);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->BotonNivel(2).GetCheck()) << "button 936 checked for group 2";
        EXPECT_FALSE(d->BotonNivel(0).GetCheck());
        EXPECT_EQ(d->Panel().Mostrado(), j);
        // Each group's premium under its column.
        const auto llamadas = Dibujar();
        for (double prima : {100000.0, 200000.0, 300000.0}) {
            char texto[64];
            FormatoDineroPts(texto, prima);
            EXPECT_TRUE(Contiene(Textos(llamadas, d), texto)) << texto;
        }
        ASSERT_TRUE(GFXPostClickId(d, CDlgVentaSeguro::kIdNinguno));
    });
    g.Accion([j] {
        EXPECT_EQ(j->m_nNivelSeguro, 0) << "NINGUNO cancels at once";
        ASSERT_TRUE(GFXPostClickId(nullptr, CDlgVentaSeguro::kIdNinguno + 3));
    });
    g.Accion([j] {
        EXPECT_EQ(j->m_nNivelSeguro, 3);
        auto* d = dynamic_cast<CDlgVentaSeguro*>(CRORIridow::modalWindow);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->BotonNivel(3).GetCheck());
        EXPECT_FALSE(d->BotonNivel(2).GetCheck());
        ASSERT_TRUE(GFXPostClickId(d, CDlgVentaSeguro::kIdOk));
    });
    g.Encolar();
    ASSERT_TRUE(Pulsar(&p.Fila(0).Boton()));
    EXPECT_EQ(j->m_nNivelSeguro, 3) << "closing undoes nothing";
    EXPECT_EQ(CRORIridow::modalWindow, nullptr);
}

// The popup's OK and NONE are their picture's size, inside the popup and clear of the group buttons
// between them, centred on the groups' row: in a box taller and narrower than their picture their
// captions sat low and the picture was cut.
TEST_F(Seguros, ThePopupsOkAndNoneAreTheirPicturesSizeBesideTheGroups)
{
    Squad(1);
    KLBWinSeguros& p = Abrir();
    CGFXGuion g;
    g.Accion([] {
        auto* d = dynamic_cast<CDlgVentaSeguro*>(CRORIridow::modalWindow);
        ASSERT_NE(d, nullptr);
        const CGFXSurface& imagen = d->ImagenesBoton().m_Off;
        ASSERT_FALSE(imagen.IsEmpty()) << "the sample world has the button's picture";
        const CRectangulo popup(0, 0, d->GetRect().Width(), d->GetRect().Height());
        for (CGFXButtonControl* b : {&d->BotonOk(), &d->BotonNivel(0)}) {
            const CRectangulo rc = b->GetRect();
            EXPECT_EQ(rc.Width(), imagen.Width());
            EXPECT_EQ(rc.Height(), imagen.Height());
            EXPECT_GE(rc.left, popup.left);
            EXPECT_LE(rc.right, popup.right);
            EXPECT_LE(std::abs(rc.top + rc.bottom - (2 * CDlgVentaSeguro::kYBotones + 34)), 1)
                << "centred on the 34-pixel row";
            for (int k = 1; k <= 3; ++k) {
                const CRectangulo otro = d->BotonNivel(k).GetRect();
                EXPECT_TRUE(rc.right <= otro.left || rc.left >= otro.right) << "clear of group " << k;
            }
        }
        ASSERT_TRUE(GFXPostClickId(d, CDlgVentaSeguro::kIdOk));
    });
    g.Encolar();
    ASSERT_TRUE(Pulsar(&p.Fila(0).Boton()));
    EXPECT_EQ(CRORIridow::modalWindow, nullptr);
}

// The summary of a player, under the rows and in the popup, reads on the ground it is drawn over:
// his name, the captions and both figures (the monthly wage and the premium).
TEST_F(Seguros, TheSummaryReadsUnderTheRowsAndInThePopup)
{
    Squad(1);
    CJugador* j = Club().GetJugador(0);
    j->m_Contrato.m_fSueldo = 24000000.0f;
    j->m_nNivelSeguro = 2;
    char sueldo[64];
    FormatoDineroPts(sueldo, SueldoMensualSeguro(*j));
    // Every text of the panel drawn, none of them too close to what lies beneath.
    auto comprobar = [&sueldo] {
        GFXRepintarComprobandoTextos();
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || (t.texto == sueldo && t.control.find("CPanelSeguro") != std::string::npos);
        EXPECT_TRUE(visto) << "the monthly wage is drawn in the panel";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (f.control.find("CPanelSeguro") != std::string::npos)
                ADD_FAILURE() << f.texto << (f.tipo == GFXFaltaTexto::kContraste ? " at contrast " : " cut ")
                              << f.contraste;
        GFXBorrarFaltasTexto();
    };
    KLBWinSeguros& p = Abrir();
    p.OnEntrar(&p.Fila(0));
    ASSERT_EQ(p.Panel().Mostrado(), j);
    {
        SCOPED_TRACE("under the rows");
        comprobar();
    }
    p.OnSalir(&p.Fila(0));
    CGFXGuion g;
    g.Accion([&comprobar] {
        auto* d = dynamic_cast<CDlgVentaSeguro*>(CRORIridow::modalWindow);
        ASSERT_NE(d, nullptr);
        SCOPED_TRACE("in the popup");
        comprobar();
        ASSERT_TRUE(GFXPostClickId(d, CDlgVentaSeguro::kIdOk));
    });
    g.Encolar();
    ASSERT_TRUE(Pulsar(&p.Fila(0).Boton()));
    EXPECT_EQ(CRORIridow::modalWindow, nullptr);
}

// Each state of a row's insurance button (none, the three groups, under the pointer) is an arrow
// pointing down, which says it opens the groups: a white point edged in black on its ramp, wide at
// the top and narrow below.
TEST_F(Seguros, EveryInsuranceButtonPictureIsAnArrowPointingDown)
{
    for (const char* nombre : {"off", "1", "2", "3", "on"}) {
        SCOPED_TRACE(nombre);
        CGFXSurface f;
        ASSERT_TRUE(f.Create((std::string("graficos\\seguro\\flec_segu_") + nombre + ".bmp").c_str(), 0, -1, 32));
        ASSERT_EQ(f.Width(), 18);
        ASSERT_EQ(f.Height(), 15);
        auto blancos = [&f](int y) {
            int n = 0;
            for (int x = 0; x < f.Width(); ++x)
                n += (f.GetPixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
            return n;
        };
        EXPECT_EQ(blancos(5), 8);
        EXPECT_EQ(blancos(8), 2);
        EXPECT_EQ(blancos(12), 0);
        // Black edges the white on either side.
        EXPECT_EQ(f.GetPixel(4, 5) & 0xFFFFFFu, 0x141419u);
        EXPECT_EQ(f.GetPixel(13, 5) & 0xFFFFFFu, 0x141419u);
    }
}

TEST_F(Seguros, TheSampleWorldHasEveryPictureTheScreenLoads)
{
    std::vector<std::string> rutas = {"graficos\\seguro\\venta_segu_fondo.jpg",
                                      "graficos\\seguro\\flec_segu_off.bmp",
                                      "graficos\\seguro\\flec_segu_on.bmp",
                                      "graficos\\seguro\\flec_segu_alpha.bmp",
                                      "graficos\\seguro\\flec_segu_off_alpha.bmp",
                                      "Graficos\\botones\\General\\bot05_on.bmp",
                                      "Graficos\\botones\\General\\bot05_off_alpha.bmp",
                                      "graficos\\fondos\\fondo09.jpg"};
    for (const char* fila : {"up", "center", "down"})
        for (const char* estado : {"on", "off"})
            rutas.push_back(std::string("graficos\\seguro\\linea_") + fila + "_" + estado + ".bmp");
    rutas.push_back("graficos\\seguro\\linea_up_alpha.bmp");
    rutas.push_back("graficos\\seguro\\linea_down_alpha.bmp");
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        rutas.push_back("graficos\\seguro\\flec_segu_" + n + ".bmp");
        for (const char* carpeta : {"Graficos\\", "graficos\\seguro\\"}) {
            rutas.push_back(carpeta + std::string("ico_segu_") + n + ".bmp");
            rutas.push_back(carpeta + std::string("ico_segu_") + n + "_alpha.bmp");
        }
    }
    for (const std::string& r : rutas) {
        EXPECT_TRUE(HayFicheroJuego(r)) << r;
    }
}

}  // namespace
