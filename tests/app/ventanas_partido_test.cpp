// Tests of the message and analysis windows, the online pump of the screens with a fake session,
// the data each screen asks for, and the match-day screens around a watched match.
#include "app_entorno.h"

#include "app/klbgfxdialog.h"
#include "app/pantallasonline.h"
#include "app/ventanamensaje.h"
#include "competitions/competicionstub.h"
#include "competitions/controlpartido.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "comun/graficos_pantallas.h"
#include "comun/sesion_quieta.h"
#include "comun/idioma_restaurado.h"
#include "texts/tablas.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

// Base fixture of all the tests here: each one starts with the main window running and ends with
// it finalised. The two fixtures further down derive from it, one adding a fake online session,
// the other a watched match, and both call these SetUp and TearDown around their own work.
class VentanasPartido : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
    }
    void TearDown() override
    {
        // These are static members, so their values outlive the fixture. Resetting them here also
        // covers a test that an ASSERT ends early, and m_pPartidoActual may point into the fixture
        // about to be destroyed.
        CContextoJuego::m_bSinMensajes = 0;
        CContextoJuego::m_bPartidaOnline = 0;
        CContextoJuego::m_pPartidoActual = nullptr;
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
};

// ---- message window ------------------------------------------------------------------------

TEST_F(VentanasPartido, MensajeSuprimidoDevuelveCeroSinMostrarse)
{
    // No script is queued to press anything, so the 0 comes from the suppression. It differs from
    // the 1 that a timed-out box gives.
    CContextoJuego::m_bSinMensajes = 1;
    EXPECT_EQ(MensajePersonaje("t", "texto", GFXBitTipoMensaje(GFX_MB_SI), 0, 0), 0);
    CContextoJuego::m_bSinMensajes = 0;
}

TEST_F(VentanasPartido, BotonesDelMensajeDeDerechaAIzquierda)
{
    CVentanaMensaje m;
    // The kinds are passed as bits joined with OR, but each button's id is the plain kind, as the
    // checks below show. The last argument comes back unchanged through GetData.
    ASSERT_TRUE(m.Crear("t", "texto", GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO), 0, 7));
    ASSERT_EQ(m.GetNumBotones(), 2);
    // The later kind of the table is rightmost, 6 pixels inside the corner.
    EXPECT_EQ(m.GetBoton(0)->GetId(), static_cast<uint32_t>(GFX_MB_NO));
    EXPECT_EQ(m.GetBoton(1)->GetId(), static_cast<uint32_t>(GFX_MB_SI));
    // With the width of 480 the rightmost button ends at 474. Button 1 then ends 6 pixels left of
    // where button 0 begins, so indices grow from right to left.
    EXPECT_EQ(m.GetBoton(0)->GetRect().right, m.Width() - 6);
    EXPECT_EQ(m.GetBoton(0)->GetRect().bottom, m.Height() - 6);
    EXPECT_EQ(m.GetBoton(1)->GetRect().right, m.GetBoton(0)->GetRect().left - 6);
    EXPECT_EQ(m.GetData(), 7u);
    EXPECT_EQ(m.Width(), 480) << "the size of the background picture";
}

TEST_F(VentanasPartido, ElMensajeDaElBotonPulsadoOUnoAlAgotarseElTiempo)
{
    const uint32_t flags = GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO);
    // A button pressed before the time-out.
    CGFXGuion pulsar;
    // The script has to be queued before MensajePersonaje is called, because that call returns
    // only when the box has ended. A failed ASSERT in here leaves just the lambda, not the test.
    pulsar.Accion([] {
        auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
        ASSERT_NE(m, nullptr);
        // Index 1 is the GFX_MB_SI button when both kinds are asked for, hence the answer expected
        // below.
        GFXPostClick(m->GetBoton(1));
    });
    pulsar.Encolar();
    EXPECT_EQ(MensajePersonaje("t", "texto", flags, 3000, 0), GFX_MB_SI);
    // Nothing pressed: three seconds end it with 1.
    CGFXGuion esperar;
    // 2999 + 1 makes exactly the limit of 3000 ms. The box must still be modal one millisecond
    // earlier, and that can only be checked from inside the script.
    esperar.Avanzar(2999).Accion([] { EXPECT_NE(dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow), nullptr); })
        .Avanzar(1);
    esperar.Encolar();
    EXPECT_EQ(MensajePersonaje("t", "texto", flags, 3000, 0), 1);
}

// ---- analysis window -------------------------------------------------------------------------

TEST_F(VentanasPartido, ElMismoTextoSeRepintaUnaVezCada250ms)
{
    CVentanaAnalisis& a = Ventana().GetVentanaAnalisis();
    GFXBorrarLlamadasDibujo();
    GFXGrabarDibujo(true);
    // Counts the DrawBitmap calls of this window alone. The log is not cleared again during the
    // test, so the expected 1, 2 and 3 are running totals.
    auto pintadas = [&a] {
        int n = 0;
        for (const auto& l : GFXLlamadasDibujo())
            if (l.ventana == &a && l.operacion == "DrawBitmap")
                ++n;
        return n;
    };
    // The calls fall at 0, 20 ... 180 ms after the first, all inside the 250 ms, so only the first
    // one paints. The loop leaves the clock at 200 ms.
    for (int i = 0; i < 10; ++i) {
        a.TextoProgreso("Cargando");
        GFXAvanzarReloj(20);
    }
    EXPECT_EQ(pintadas(), 1);
    GFXAvanzarReloj(100);  // 300 ms since the first paint
    a.TextoProgreso("Cargando");
    EXPECT_EQ(pintadas(), 2);
    // The clock has not moved since the paint before, so only the change of text can cause this
    // one.
    a.TextoProgreso("Otro texto");
    EXPECT_EQ(pintadas(), 3) << "a new text is shown at once";
    EXPECT_EQ(a.Width(), 300);
    // (800 - 300) / 2 = 250.
    EXPECT_EQ(a.GetRect().left, 250) << "centred on the 800 by 600 screen";
    GFXGrabarDibujo(false);
}

TEST_F(VentanasPartido, LaFilaTreceEmpiezaUnaPaginaNueva)
{
    CVentanaAnalisis& a = Ventana().GetVentanaAnalisis();
    CCompeticionStub liga(1003);
    // The window takes its competition number from this global, which is why GetCompeticion gives
    // 1003 below.
    CContextoJuego::m_pCompeticionActual = &liga;
    for (uint32_t i = 0; i < 12; ++i)
        a.ProgresoAnalisis(i + 1, i + 100, i % 3, 1);
    EXPECT_EQ(a.GetNumFilas(), 12);
    // The twelve rows before fill the page. This one is not appended to them: they are dropped and
    // it becomes row 0 of a page with a count of 1.
    a.ProgresoAnalisis(50, 60, 2, 2);
    ASSERT_EQ(a.GetNumFilas(), 1);
    EXPECT_EQ(a.GetFila(0).local, 50u);
    EXPECT_EQ(a.GetFila(0).golesVisitante, 2u);
    EXPECT_EQ(a.Width(), 323) << "the page was shown with the results picture";
    EXPECT_EQ(a.GetCompeticion(), 1003);
    // A progress text turns the box back from results to text: the rows go and the competition
    // becomes -1, the value for none.
    a.TextoProgreso("texto");
    EXPECT_EQ(a.GetNumFilas(), 0);
    EXPECT_EQ(a.GetCompeticion(), -1);
    // The stub lives on this test's stack, so the global pointer must not outlast it.
    CContextoJuego::m_pCompeticionActual = nullptr;
}

// A watched match's window opening over the main window: with the progress option the box says what
// is being prepared, centred on the main window as the match's display mode leaves it; without the
// option the text left from before (the game's preparation) is taken out of sight, and a later
// progress text places the box again.
TEST_F(VentanasPartido, LaCajaDeUnPartidoQueSeAbreNoGuardaElTextoDeAntes)
{
    CVentanaAnalisis& a = Ventana().GetVentanaAnalisis();
    COpciones& opciones = *CContextoJuego::m_pOpciones;
    // The options object is shared through the context, so the value found here is put back at the
    // end.
    const uint32_t antes = opciones.GetOpcion(OPCION_PROGRESO);
    opciones.SetOpcion(OPCION_PROGRESO, 1);
    Ventana().TextoProgreso("PREPARANDO COMPETICIONES");
    const int w = a.Width(), h = a.Height();
    ASSERT_GT(w, 0);
    // The right edge is the left edge plus the width, so an odd remainder of the halving moves the
    // box and never changes its size. A width of 300 gives 250 to 550 here and 170 to 470 in the
    // 640 mode.
    const CRectangulo centrada((800 - w) / 2, (600 - h) / 2, (800 - w) / 2 + w, (600 - h) / 2 + h);
    ASSERT_EQ(a.GetRect(), centrada);
    const int profundidad = GFXGetDepth();
    ASSERT_NE(Ventana().Reset(640, 480, profundidad), 0);
    Ventana().TextoPreparacion("PREPARANDO LA PRORROGA");
    EXPECT_STREQ(a.GetText(), "PREPARANDO LA PRORROGA");
    EXPECT_EQ(a.GetRect(), CRectangulo((640 - w) / 2, (480 - h) / 2, (640 - w) / 2 + w, (480 - h) / 2 + h))
        << "centred on the 640 by 480 mode";
    // Back to the first mode, since `centrada` was worked out for 800 by 600 and is compared again
    // at the end.
    ASSERT_NE(Ventana().Reset(800, 600, profundidad), 0);

    opciones.SetOpcion(OPCION_PROGRESO, 0);
    // With the option off the call empties the rectangle, which is how the box is taken out of
    // sight.
    Ventana().TextoPreparacion("PREPARANDO LA TANDA");
    EXPECT_TRUE(a.GetRect().IsEmpty()) << "no text of before in sight";
    Ventana().TextoProgreso("OTRO");
    EXPECT_TRUE(a.GetRect().IsEmpty()) << "the option stays the progress texts' rule";
    opciones.SetOpcion(OPCION_PROGRESO, 1);
    // The same text as the call made with the option off. That earlier call must not count as
    // having shown it, or the box would stay hidden.
    Ventana().TextoProgreso("OTRO");
    EXPECT_EQ(a.GetRect(), centrada);
    opciones.SetOpcion(OPCION_PROGRESO, antes);
}

// What the box says as a match's window opens stands whole and legible in its line in every language.
TEST_F(VentanasPartido, LosTextosDeLaPreparacionDelPartidoCabenEnLaCajaEnCadaIdioma)
{
    CVentanaAnalisis& a = Ventana().GetVentanaAnalisis();
    COpciones& opciones = *CContextoJuego::m_pOpciones;
    const uint32_t antes = opciones.GetOpcion(OPCION_PROGRESO);
    opciones.SetOpcion(OPCION_PROGRESO, 1);
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        // The language is set before the list of texts is built, so each pass reads the three
        // texts anew.
        textos::principal::AplicarIdiomaJuego(lengua);
        for (const char* texto : {tx_gfxklbmainwnd::TEXTO_PREPARANDOPARTIDO, tx_gfxklbmainwnd::TEXTO_PREPARANDOPRORROGA,
                                  tx_gfxklbmainwnd::TEXTO_PREPARANDOTANDA}) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ": " << texto);
            Ventana().TextoPreparacion(texto);
            CGFXSurface lienzo;
            // The surface has exactly the size of the box, taken after TextoPreparacion has set
            // its text.
            ASSERT_TRUE(lienzo.Create(a.Width(), a.Height(), 32));
            CGFXDrawContext dc(lienzo);
            // Faults are cleared first and checking is on only around the paint, so whatever is
            // found belongs to this text in this language.
            GFXBorrarFaltasTexto();
            GFXComprobarTextos(true);
            a.PaintWindow(dc);
            GFXComprobarTextos(false);
            // Without this check a box that drew nothing would pass, as it would report no faults
            // either. The comparison is with the whole text, so a text drawn in pieces fails too.
            bool dibujado = false;
            for (const GFXTextoDibujado& t : GFXTextosDibujados())
                dibujado = dibujado || t.texto == texto;
            EXPECT_TRUE(dibujado);
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kCortado ? "cut: " : "low contrast: ") << f.texto;
            GFXBorrarFaltasTexto();
        }
    }
    opciones.SetOpcion(OPCION_PROGRESO, antes);
}

// ---- online pump with a fake session ------------------------------------------------------------

class CSesionFalsa : public CSesionQuieta {
public:
    // A test sets most of these fields between runs and the overrides hand them to the pump.
    // `procesados` and `peticiones` work the other way and record what the pump and the screens
    // did.
    int procesados = 0;
    bool colaCambia = false;
    bool datosCambiados = false;
    bool viva = true;
    // The count is independent of `evento`: with 0 here the event's fields can be filled in and
    // still no event is waiting.
    int eventos = 0;
    CEventoPantallaOnline evento;
    int permitido = kUsuarioNulo;
    bool existe = true;
    uint32_t inicio = 0;
    CProximoPartidoOnline proximo;
    std::vector<std::pair<int, std::vector<CPeticionDatoOnline>>> peticiones;

    void Procesar() override { ++procesados; }
    bool ActualizarColaEventos() override { return colaCambia; }
    int GetNumEventos() const override { return eventos; }
    CEventoPantallaOnline CopiarPrimerEvento() const override { return evento; }
    // Writes into the event itself, so a test can tell from m_nPantalla whether a screen reported
    // its id.
    void PonerPantallaPrimerEvento(int id, int valor) override
    {
        evento.m_nPantalla = id;
        evento.m_nValor = valor;
    }
    int IdJugadorLocal() const override { return 3; }
    // The local id 3 and the name "local" belong together: the two lookups by name below answer
    // for that name only.
    std::string NombreUsuario(int id) const override { return id == 3 ? "local" : ""; }
    // For the local name this gives the time allowance in seconds rather than the id 3: with 90, a
    // turn begun 60 s ago shows 00:00:30.
    int IdPorNombre(const std::string& n) const override { return n == "local" ? permitido : kUsuarioNulo; }
    bool ExisteNombre(const std::string& n, uint32_t& t) const override
    {
        // The start time is written even when the answer is false, so the result has to be tested
        // before `t` means anything.
        t = inicio;
        return n == "local" && existe;
    }
    CProximoPartidoOnline ProximoPartido() const override { return proximo; }
    bool DatosCambiados() const override { return datosCambiados; }
    bool ConexionViva() const override { return viva; }
    void PedirGrupoDatos(int tipo, const std::vector<CPeticionDatoOnline>& items) override
    {
        // Requests are appended and never cleared, so their index gives the order in which they
        // were made.
        peticiones.push_back({tipo, items});
    }
};

// The pump's clock is a plain function without arguments, so its time is kept in a global. It
// stands still while a script advances the other clock, which keeps the remaining seconds exact.
uint32_t g_nRelojFalso = 0;
uint32_t RelojFalso()
{
    return g_nRelojFalso;
}

class PantallaOnlinePrueba : public CKlbGFXDialog {
public:
    explicit PantallaOnlinePrueba(int id = 911) : m_nIdOnline(id) {}
    // The id chosen at construction replaces a fixed screen number, so one class can stand for any
    // online screen.
    int Init(CRORIridow* padre, CEquipo* equipo, int) override { return CrearDialogo(padre, m_nIdOnline, equipo); }

private:
    int m_nIdOnline;
};

class PantallasOnline : public VentanasPartido {
protected:
    void SetUp() override
    {
        VentanasPartido::SetUp();
        g_pfnRelojOnline = &RelojFalso;
        // High enough to subtract the longest wait used below from an unsigned clock: 1000000 -
        // 601000 = 399000, with no wrap below zero.
        g_nRelojFalso = 1000000;
        RegistrarSesionOnline(&m_Sesion);
        PonerSesionOnlineActual(&m_Sesion);
        CContextoJuego::m_bPartidaOnline = 1;
        // An ordinary event, subject to the time limit, unlike the kFechaLista type that one test
        // switches to.
        m_Sesion.evento.m_nTipo = 2;
    }
    void TearDown() override
    {
        CContextoJuego::m_bPartidaOnline = 0;
        // The session is a member of this fixture, so it is withdrawn while it still exists and
        // before the main window is finalised.
        QuitarSesionOnline(&m_Sesion);
        VentanasPartido::TearDown();
    }
    // Runs a screen and gives the code its pump raised, or the script's 777.
    int Ejecutar(std::function<void(CKlbGFXDialog&)> entreTicks = nullptr)
    {
        // Every call builds a new screen, so a result depends on the session's fields and not on
        // the run before.
        PantallaOnlinePrueba p;
        EXPECT_NE(p.Init(&Ventana(), nullptr, 0), 0);
        p.Show();
        EXPECT_TRUE(p.HasTimer(CKlbGFXPopup::kTimerOnline));
        CGFXGuion guion;
        // Time passes first so that the online timer can tick. The 777 comes last and is reached
        // only if the pump has not already ended the screen.
        guion.Avanzar(250);
        if (entreTicks)
            guion.Accion([&] { entreTicks(p); });
        guion.Terminar(777);
        int r = 0;
        try {
            // A flow code can arrive as the modal result or as a CGFXException. Both end up in
            // `r`, so the tests need not know which it was.
            r = guion.EjecutarModal(p);
        } catch (const CGFXException& e) {
            r = e.GetCode();
        }
        // Copied out now, because the screen is destroyed when this function returns.
        m_sCaption1 = p.CaptionOnline(0).GetText();
        m_cCaption1 = p.CaptionOnline(0).GetColorFG();
        m_sCaption3 = p.CaptionOnline(2).GetText();
        m_bSeguirActivo = p.BotonNavegacion(CKlbGFXDialog::kBotonSeguir).IsEnabled();
        return r;
    }

    CSesionFalsa m_Sesion;
    std::string m_sCaption1, m_sCaption3;
    CColor m_cCaption1;
    bool m_bSeguirActivo = false;
};

TEST_F(PantallasOnline, CodigosDeFlujoDelBombeo)
{
    EXPECT_EQ(Ejecutar(), 777) << "nothing happened";
    EXPECT_GT(m_Sesion.procesados, 0);
    m_Sesion.colaCambia = true;
    EXPECT_EQ(Ejecutar(), 5002);
    // Each condition is cleared before the next is set, which ties every code to a single cause.
    m_Sesion.colaCambia = false;
    m_Sesion.viva = false;
    EXPECT_EQ(Ejecutar(), 5003);
    m_Sesion.viva = true;
    // Changed data on a screen that cannot refresh in place: it ends with 5001.
    m_Sesion.datosCambiados = true;
    EXPECT_EQ(Ejecutar(), 5001);
}

TEST_F(PantallasOnline, TiempoRestanteEnElTituloYQuinceAlAgotarse)
{
    m_Sesion.eventos = 1;
    m_Sesion.permitido = 90;
    // 60 of the 90 seconds are used. Exactly 30 left is still white, and the run with 61 used
    // shows that red begins at 29.
    m_Sesion.inicio = g_nRelojFalso - 60000;
    EXPECT_EQ(Ejecutar(), 777);
    EXPECT_EQ(m_sCaption1, "00:00:30");
    EXPECT_EQ(m_cCaption1, CColor(255, 255, 255));
    EXPECT_TRUE(m_bSeguirActivo) << "the timer enables continue while an event waits";
    m_Sesion.inicio = g_nRelojFalso - 61000;
    EXPECT_EQ(Ejecutar(), 777);
    EXPECT_EQ(m_sCaption1, "00:00:29");
    EXPECT_EQ(m_cCaption1, CColor(0xFF2020u));
    // All 90 seconds are used: the limit counts as reached at 0 left, not one second later.
    m_Sesion.inicio = g_nRelojFalso - 90000;
    EXPECT_EQ(Ejecutar(), 915);
    // A date-ready event with two different dates is exempt.
    m_Sesion.evento.m_nTipo = CEventoPantallaOnline::kFechaLista;
    // The start time is still 90 s back, so without the exemption this run would end with 915 like
    // the one before.
    m_Sesion.evento.m_anFechas[0] = 1;
    m_Sesion.evento.m_anFechas[1] = 2;
    EXPECT_EQ(Ejecutar(), 777);
    EXPECT_EQ(m_sCaption1, "");
    // A user without allowance never gets 915.
    m_Sesion.evento.m_nTipo = 2;
    // The type is back to 2 and the time is still used up, so only the missing allowance can keep
    // 915 away.
    m_Sesion.permitido = CSesionPantallasOnline::kUsuarioNulo;
    EXPECT_EQ(Ejecutar(), 777);
    EXPECT_EQ(m_sCaption1, "");
    EXPECT_FALSE(m_bSeguirActivo) << "continue starts disabled online";
}

TEST_F(PantallasOnline, ProximoPartidoSoloConElOtroEquipo)
{
    CListaEquipos& lista = *CContextoJuego::m_pListaEquipos;
    lista.m_aEquipos.SetSize(1);
    // The list holds club 7 alone and no club 0, so the caption can only come from the visiting
    // side.
    lista.m_aEquipos[0].m_nId = 7;
    lista.m_aEquipos[0].SetNombreCorto("SIETE");
    m_Sesion.proximo.m_nLocal = 0;
    m_Sesion.proximo.m_nVisitante = 7;
    // The length is in seconds and the start in milliseconds of the fake clock. A start 601000 ms
    // ago is 601 s, one more than the 600 given.
    m_Sesion.proximo.m_nSegundos = 600;
    m_Sesion.proximo.m_nInicio = g_nRelojFalso;
    EXPECT_EQ(Ejecutar(), 777);
    EXPECT_EQ(m_sCaption3, "SIETE");
    m_Sesion.proximo.m_nInicio = g_nRelojFalso - 601000;  // the countdown has passed 0
    EXPECT_EQ(Ejecutar(), 777);
    EXPECT_EQ(m_sCaption3, "");
    lista.m_aEquipos.SetSize(0);
}

TEST_F(PantallasOnline, CadaPantallaPideSusDatos)
{
    {
        // Init alone sends the requests; the screen is neither shown nor run. The read request
        // goes first and the group of data second.
        PantallaOnlinePrueba p;
        ASSERT_NE(p.Init(&Ventana(), nullptr, 0), 0);
    }
    ASSERT_EQ(m_Sesion.peticiones.size(), 2u);
    EXPECT_EQ(m_Sesion.peticiones[0].first, CSesionPantallasOnline::kPeticionLectura);
    EXPECT_EQ(m_Sesion.peticiones[0].second, (std::vector<CPeticionDatoOnline>{{"CVTDABasicListaPlayer", 0, false}}));
    EXPECT_EQ(m_Sesion.peticiones[1].first, CSesionPantallasOnline::kGrupoDatos);
    EXPECT_EQ(m_Sesion.peticiones[1].second, (std::vector<CPeticionDatoOnline>{{"CVTDANoticias", 0, false}}));
    EXPECT_EQ(m_Sesion.evento.m_nPantalla, -1) << "no event queued: the screen fields stay";
    // A screen outside the list asks nothing; 925 without a match only the basic list.
    EXPECT_TRUE(PrimeraPeticionOnline(914 + 1000, nullptr).empty());
    EXPECT_EQ(PrimeraPeticionOnline(925, nullptr), (std::vector<CPeticionDatoOnline>{{"CVTDABasicListaPlayer", 0, false}}));
    // 943 with a handed-on value asks no player data.
    CEquipo equipo;
    equipo.m_nId = 40;
    const auto sin = SegundaPeticionOnline(943, &equipo, 5);
    // Looks only for the class that must be absent, so the other items of the answer are free to
    // change.
    for (const auto& item : sin)
        EXPECT_NE(item.m_sClase, "CVTDABasicosJugador");
    // 968 asks the league in the upper half of the handed-on value.
    const auto liga = SegundaPeticionOnline(968, &equipo, static_cast<int>(1003u << 16));
    // 1003 << 16 is 65732608, and its upper 16 bits give 1003 back. The 40 is the id of the club
    // passed in.
    EXPECT_EQ(liga, (std::vector<CPeticionDatoOnline>{{"CVTDAHumanoEquipo", 40, false}, {"CVTDACompeticion", 1003, false}}));
}

TEST_F(PantallasOnline, BotonDeChatEnLasPantallasDeUnClub)
{
    CEquipo equipo;
    equipo.m_nId = 40;
    // The button needs both a club and a suitable screen: 911 loses it without a club, while 975
    // and 971 lack it even with one.
    const struct {
        int id;
        bool conEquipo, chat;
    } casos[] = {{911, true, true}, {911, false, false}, {975, true, false}, {971, true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        PantallaOnlinePrueba p(c.id);
        ASSERT_NE(p.Init(&Ventana(), c.conEquipo ? &equipo : nullptr, 0), 0);
        EXPECT_EQ(p.ControlById(1000) != nullptr, c.chat);
        if (c.chat) {
            EXPECT_FALSE(p.BotonChat().GetImage(0) == nullptr) << "the chat picture e.bmp";
            CGFXGuion guion;
            // 1000 is both the control's id and the code the click ends the screen with. The 777
            // behind it would show that the click did nothing.
            guion.Click(&p.BotonChat()).Terminar(777);
            EXPECT_EQ(guion.EjecutarModal(p), 1000);
        }
    }
}

// ---- match-day screens ------------------------------------------------------------------------

class PantallasDePartido : public VentanasPartido {
protected:
    void SetUp() override
    {
        VentanasPartido::SetUp();
        CListaEquipos& lista = *CContextoJuego::m_pListaEquipos;
        // Both clubs of the match must be in the list, because the screens are handed the club
        // itself and the tests check its id.
        lista.m_aEquipos.SetSize(2);
        lista.m_aEquipos[0].m_nId = 10;
        lista.m_aEquipos[1].m_nId = 20;
        m_Partido.m_nLocal = 10;
        m_Partido.m_nVisitante = 20;
        m_Partido.m_bVer = 1;
        CContextoJuego::m_pPartidoActual = &m_Partido;
        // All five ids share one creator, which is not told which of them was asked for.
        for (int id : {942, 923, 924, 943, 991})
            FabricaPantallas::SetCreadorPantalla(id, &CrearPantallaPruebaPorId);
    }
    void TearDown() override
    {
        CContextoJuego::m_pListaEquipos->m_aEquipos.SetSize(0);
        VentanasPartido::TearDown();
    }
    static CKlbGFXDialog* CrearPantallaPruebaPorId();

    CPartido m_Partido;
};

// Carries the id to the creator, which takes no arguments. It must be set before each screen that
// differs from the last one made.
int g_nIdSiguiente = 0;
CKlbGFXDialog* PantallasDePartido::CrearPantallaPruebaPorId()
{
    return new CPantallaPrueba(g_nIdSiguiente);
}

// A scripted screen's step: it selects `valor`, names the screen the factory makes next and
// answers `resultado`.
std::function<int(CKlbGFXDialog&)> PasoHacia(int valor, int siguiente, int resultado)
{
    // Captured by copy, since the step runs long after PasoHacia has returned and its parameters
    // are gone.
    return [=](CKlbGFXDialog& p) {
        p.SetData(valor);
        g_nIdSiguiente = siguiente;
        return resultado;
    };
}

// The test screens know their id through the factory's order of calls: each
// step sets the id of the next screen before the factory makes it.
TEST_F(PantallasDePartido, PanelPrevioVuelveDeLasOpcionesAlPanel)
{
    static int s_opciones = 0;
    // The static lets the lambda count without capturing anything, but it keeps its value if the
    // test is repeated in the same process.
    s_opciones = 0;
    EnlaceJuego().m_pOpcionesPartido = [](CGFXKlbMainWnd*, COpcionesPartido*) {
        ++s_opciones;
        return 915;
    };
    g_nIdSiguiente = 991;
    // The panel's 998 opens the options, whose 915 leads back to the panel, and the panel's own
    // 915 ends it. That makes two visits to 991 and one to the options.
    GuionPantallas().Resultados({998, 915});
    CControlPartido control;
    control.PanelPrevio();
    EXPECT_EQ(GuionPantallas().Ids(), (std::vector<int>{991, 991}));
    EXPECT_EQ(s_opciones, 1);
    EXPECT_EQ(GuionPantallas().inesperadas, 0);
    // The panel's 20030 leaves the match as a flow code.
    GuionPantallas().Resultados({20030});
    EXPECT_THROW(control.PanelPrevio(), CGFXException);
    // A match the user does not watch shows no panel.
    m_Partido.m_bVer = 0;
    // The visits of the earlier runs are still in the list, so only its size before and after
    // tells whether a panel was shown.
    const size_t antes = GuionPantallas().visitas.size();
    control.PanelPrevio();
    EXPECT_EQ(GuionPantallas().visitas.size(), antes);
}

TEST_F(PantallasDePartido, FinDelPartidoAbreLaAlineacionDelVisitante)
{
    CGuionPantallas& g = GuionPantallas();
    // 942 chooses the away club and opens the line-up; the line-up goes back; 942 continues.
    g.pasos.push_back(PasoHacia(2, 923, 923));
    // The line-up's 900 means back, so 942 is made a second time and the id for it has to be ready
    // by then.
    g.pasos.push_back(PasoHacia(0, 942, 900));
    g.pasos.push_back([](CKlbGFXDialog&) { return 915; });
    g_nIdSiguiente = 942;
    CControlPartido control;
    CContextoJuego::m_bMostrarPartidos = 1;
    EXPECT_EQ(control.EjecutarPantallas(6), 915);
    ASSERT_EQ(g.Ids(), (std::vector<int>{942, 923, 942}));
    EXPECT_EQ(g.visitas[0].valor, 6) << "the match screen gets the type";
    ASSERT_NE(g.visitas[1].equipo, nullptr);
    EXPECT_EQ(g.visitas[1].equipo->m_nId, 20u);
    // The 2 selected on 942 only picks the club; the line-up still receives the match type 6.
    EXPECT_EQ(g.visitas[1].valor, 6) << "only the selections of the other screens become the argument";
    // The statistics of the home side get the side, so that they show the match.
    g.pasos.push_back(PasoHacia(1, 943, 943));
    g.pasos.push_back(PasoHacia(1, 942, 900));
    g.pasos.push_back([](CKlbGFXDialog&) { return 915; });
    // The previous run ended on 942 without naming a next screen, and this run starts on it again.
    g_nIdSiguiente = 942;
    EXPECT_EQ(control.EjecutarPantallas(6), 915);
    // The list goes on from the first run, so this run's visits are indices 3 to 5 and the
    // statistics screen is index 4.
    ASSERT_EQ(g.Ids(), (std::vector<int>{942, 923, 942, 942, 943, 942}));
    ASSERT_NE(g.visitas[4].equipo, nullptr);
    EXPECT_EQ(g.visitas[4].equipo->m_nId, 10u);
    EXPECT_EQ(g.visitas[4].valor, 1) << "943 from 942: the side chosen";
    EXPECT_EQ(g.visitas[5].valor, 6) << "back on 942: the type again";
    // Half time shows screens only in presentation mode 4.
    const size_t antes = g.visitas.size();
    // m_bMostrarPartidos is still 1, which was enough for type 6. Type 2 gives 0 and makes no
    // screen.
    EXPECT_EQ(control.EjecutarPantallas(2), 0);
    EXPECT_EQ(g.visitas.size(), antes);
    // Not among the globals that the fixtures reset, so the test puts it back itself.
    CContextoJuego::m_bMostrarPartidos = 0;
}

}  // namespace
