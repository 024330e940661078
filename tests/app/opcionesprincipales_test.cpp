// Tests of the main option dialogs: boxes read from the options, the rules between the boxes and
// the difficulty figure, the coach mode, what each dialog stores, "MainOpt.dat" of the general
// dialog, cancelling, the help texts, and the start menu's keys that open them.
#include "app_entorno.h"

#include <algorithm>
#include <functional>

#include "app/menuinicio.h"
#include "app/opcionesprincipales.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/teclas.h"
#include "texts/tx_KLBWinMainOption.h"
#include "texts/tx_klbwinniveles.h"
#include "comun/graficos_pantallas.h"
#include "comun/escritura_fallida.h"
#include "comun/idioma_restaurado.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "app/ventanamensaje.h"
#include "core/ficherodanado.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

// Fixture in which each test seeds the shared game options, opens a dialog that reads them, clicks
// boxes by number and then looks at the options and at "MainOpt.dat". The dialog keeps its own
// marks until it is accepted, so a test has to set the options before calling Abrir; a later
// change to them tests what acceptance overwrites.
class MainOption : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        // The options are reached through a global pointer, so they are zeroed here and each test
        // switches on just the ones it needs. Options 0 and 2 lie outside the 4 to 25 range and
        // are cleared on their own.
        COpciones& o = O();
        for (int n = 4; n <= 25; ++n)
            o.SetOpcion(n, 0);
        o.SetOpcion(0, 0);
        o.SetOpcion(2, 0);
    }
    void TearDown() override
    {
        // The dialog was created on Ventana(), so it is destroyed before that window is shut down.
        m_pDialogo.reset();
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
    // Replaces the dialog held by the fixture, so a reference returned by an earlier call dangles
    // after the next one. A second call also serves to read the options afresh, as a user
    // reopening the dialog would.
    KLBWinMainOption& Abrir(KLBWinMainOption::Tipo tipo)
    {
        m_pDialogo = std::make_unique<KLBWinMainOption>(tipo);
        EXPECT_NE(m_pDialogo->Crear(&Ventana()), 0);
        return *m_pDialogo;
    }
    void Pulsar(int c) { m_pDialogo->Control(c).Clicked(); }
    bool Marcada(int c) { return m_pDialogo->Control(c).GetCheck() != 0; }
    bool Activa(int c) { return m_pDialogo->Control(c).IsEnabled(); }
    // Follows the global pointer at each call, so a test sees the values an acceptance has just
    // stored.
    COpciones& O() { return *CContextoJuego::m_pOpciones; }
    // The options 4..25 as the 22 bytes of the file.
    std::string Globales()
    {
        // Byte k holds option k + 4: option 4 is byte 0 and option 25 is byte 21. The tests index
        // the file with the same "option - 4".
        std::string s;
        for (int n = 4; n <= 25; ++n)
            s.push_back(static_cast<char>(O().GetOpcion(n)));
        return s;
    }

    std::unique_ptr<KLBWinMainOption> m_pDialogo;
};

}  // namespace

TEST_F(MainOption, CasillasSalenDeLasOpciones)
{
    O().SetOpcion(OPCION_ENVEJECER, 1);
    O().SetOpcion(OPCION_CONVOCATORIAS, 1);
    O().SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    O().SetOpcion(OPCION_MENSAJES_HABLADOS, 1);
    O().SetOpcion(OPCION_ALINEACION_AUTOMATICA, 1);
    Abrir(KLBWinMainOption::kGenerales);
    struct Caso {
        int caja;
        bool marcada;
    };
    // The age box shows option 11 inverted; every other box its option.
    for (const Caso& c : {Caso{103, false}, {104, true}, {115, true}, {123, true}, {100, false}, {118, false}})
        EXPECT_EQ(Marcada(c.caja), c.marcada) << c.caja;
    for (int c : {102, 110, 111, 114, 124})
        EXPECT_FALSE(m_pDialogo->Existe(c)) << c << " is not a box of the general dialog";
    // Nothing was accepted in between, so the personal dialog is built from the same five options
    // set at the top.
    Abrir(KLBWinMainOption::kPersonalizadas);
    for (int c : {102, 108, 109, 110, 113, 117, 123})
        EXPECT_TRUE(m_pDialogo->Existe(c)) << c;
    for (int c : {100, 101, 103, 118})
        EXPECT_FALSE(m_pDialogo->Existe(c)) << c << " is not a box of the personal dialog";
    EXPECT_TRUE(Marcada(102));
    EXPECT_TRUE(Marcada(123));
}

TEST_F(MainOption, ReglasDeLasCasillasYDificultad)
{
    // With these three options at 1 and the age option at 0, the four boxes that finances must
    // clear all start checked, so finding them empty later proves the rule acted.
    O().SetOpcion(OPCION_ENTRE_TEMPORADAS, 1);
    O().SetOpcion(OPCION_ESTADIO_MODULAR, 1);
    O().SetOpcion(OPCION_FILIAL, 1);
    Abrir(KLBWinMainOption::kGenerales);
    // Nothing automatic, affiliates on: (101) / 10.
    EXPECT_EQ(m_pDialogo->Dificultad(), 10);
    EXPECT_TRUE(Activa(116));

    // Automatic finances check renewals and staff, clear age, seasons,
    // stadium and affiliates, and lock those six boxes.
    Pulsar(100);
    // Only the first entry names std::pair; it fixes the element type and the braces after it are
    // converted to it.
    for (auto [c, v] : {std::pair{101, true}, {105, true}, {103, false}, {106, false}, {116, false}, {107, false}})
        EXPECT_EQ(Marcada(c), v) << c;
    for (int c : {101, 105, 103, 106, 116, 107})
        EXPECT_FALSE(Activa(c)) << c;
    EXPECT_EQ(m_pDialogo->Dificultad(), 6);  // (81 - 10 renewals - 10 no affiliates) / 10
    EXPECT_EQ(O().GetOpcion(OPCION_FINANZAS_AUTOMATICAS), 0) << "nothing is stored before acceptance";

    // Unchecking finances frees the boxes and keeps their marks.
    Pulsar(100);
    for (int c : {101, 105, 103, 106, 116, 107})
        EXPECT_TRUE(Activa(c)) << c;
    // Renewals was checked by the finances rule and not by a click, yet it stays checked once the
    // box is free. That is why the figure returns to 8 and not to the 10 it had at the start.
    EXPECT_TRUE(Marcada(101));
    EXPECT_EQ(m_pDialogo->Dificultad(), 8);  // (101 - 10 - 10) / 10

    // Coach mode takes finances and the stadium away, whatever they were.
    Pulsar(100);
    Pulsar(118);
    EXPECT_FALSE(Marcada(100));
    EXPECT_FALSE(Marcada(116));
    EXPECT_FALSE(Activa(100));
    EXPECT_FALSE(Activa(116));
    for (int c : {101, 105, 103, 106, 107})
        EXPECT_TRUE(Activa(c)) << c;
    EXPECT_EQ(m_pDialogo->Dificultad(), 8);  // finances cleared: (101 - 10 - 10) / 10
    // Leaving coach mode gives finances back, unchecked.
    Pulsar(118);
    EXPECT_TRUE(Activa(100));
    EXPECT_TRUE(Activa(116));
    EXPECT_FALSE(Marcada(100));
    // Renewals off and affiliates on: the easiest figure again.
    Pulsar(101);
    Pulsar(107);
    EXPECT_EQ(m_pDialogo->Dificultad(), 10);
}

TEST_F(MainOption, AceptarGeneralesConModoEntrenador)
{
    O().SetOpcion(OPCION_AMISTOSO, 1);
    O().SetOpcion(OPCION_FINANZAS_AUTOMATICAS, 1);
    // Finances are already 1 when the dialog opens, and the rule between boxes applies at once:
    // renewals and staff end up stored as 1 further down without a click of their own.
    Abrir(KLBWinMainOption::kGenerales);
    ASSERT_TRUE(Marcada(100));
    // Coach mode goes first because it clears finances, and finances keep the age box used below
    // disabled.
    Pulsar(118);
    Pulsar(104);   // call-ups on
    Pulsar(112);   // statistics on
    Pulsar(103);   // the age box, cleared by finances, checked again: option 11 back to 0
    // The click is scripted and runs inside the dialog's modal loop; the result 1 means accepted,
    // where cancelling gives 0.
    EXPECT_EQ(CGFXGuion().Click(&m_pDialogo->Control(KLBWinMainOption::kAceptar)).EjecutarModal(*m_pDialogo), 1);
    for (auto [n, v] : {std::pair{OPCION_MODO_ENTRENADOR, 1}, {OPCION_CARRERA, 1}, {OPCION_FINANZAS_AUTOMATICAS, 0},
                        {OPCION_AMISTOSO, 0}, {OPCION_CONVOCATORIAS, 1}, {OPCION_ESTADISTICAS, 1},
                        {OPCION_ENVEJECER, 0}, {OPCION_RENOVACIONES, 1}, {OPCION_EMPLEADOS_INICIALES, 1},
                        {OPCION_ESTADIO_MODULAR, 0}})
        EXPECT_EQ(O().GetOpcion(n), v) << n;
    const std::string f = Contenido("MainOpt.dat");
    ASSERT_EQ(f.size(), 22u);
    // The file must match the options after acceptance, byte for byte, so what coach mode changed
    // has to reach both.
    EXPECT_EQ(f, Globales());
    EXPECT_EQ(f[OPCION_FINANZAS_AUTOMATICAS - 4], 0);
    EXPECT_EQ(f[OPCION_MODO_ENTRENADOR - 4], 1);
    EXPECT_EQ(f[OPCION_CARRERA - 4], 1);
}

TEST_F(MainOption, ElFicheroGuardaLasFinanzasAntesDelModoEntrenador)
{
    // Finances stored as checked, no coach mode: file and option keep 1; the
    // option-6 byte is cleared in both.
    O().SetOpcion(OPCION_AMISTOSO, 1);
    Abrir(KLBWinMainOption::kGenerales);
    Pulsar(100);
    // The handler is called directly, without a modal loop, since only what it stores matters
    // here.
    m_pDialogo->AceptarGenerales(nullptr);
    const std::string f = Contenido("MainOpt.dat");
    ASSERT_EQ(f.size(), 22u);
    EXPECT_EQ(f[OPCION_FINANZAS_AUTOMATICAS - 4], 1);
    EXPECT_EQ(f[OPCION_AMISTOSO - 4], 0);
    EXPECT_EQ(O().GetOpcion(OPCION_FINANZAS_AUTOMATICAS), 1);
    EXPECT_EQ(O().GetOpcion(OPCION_ENVEJECER), 1) << "the age box was cleared by finances";
    // A second acceptance replaces the file.
    Abrir(KLBWinMainOption::kGenerales);
    // The reopened dialog reads finances as 1, so this click unchecks them. The file must then
    // equal the 22 bytes of the options, which also shows that it was not appended to.
    Pulsar(100);
    m_pDialogo->AceptarGenerales(nullptr);
    EXPECT_EQ(Contenido("MainOpt.dat"), Globales());
    EXPECT_EQ(Contenido("MainOpt.dat")[OPCION_FINANZAS_AUTOMATICAS - 4], 0);
}

// General options accepted where MainOpt.dat cannot be written (the game folder closed to the game,
// the disk full): a message names the file and why and says the choice holds for the session; the
// options are in force and the file keeps the choice saved before.
TEST_F(MainOption, UnasOpcionesQueNoSeGrabanLoDicenYValenEnLaSesion)
{
    // A first acceptance that succeeds leaves a good file, whose bytes each failing case must find
    // untouched.
    Abrir(KLBWinMainOption::kGenerales);
    m_pDialogo->AceptarGenerales(nullptr);
    const std::string antes = Contenido("MainOpt.dat");
    ASSERT_EQ(antes.size(), 22u);
    char cerrada[512];
    std::snprintf(cerrada, sizeof cerrada, tx_gfxklbmainwnd::TEXTO_NO_GRABADO_CARPETA, m_sCarpeta.c_str());
    const auto kCasos = escritura_fallida::CarpetaCerradaYDiscoLleno(m_sCarpeta, m_sCarpeta, 4, cerrada,
                                                                     tx_gfxklbmainwnd::TEXTO_NO_GRABADO_LLENO);
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.caso);
        // Read anew in each case, because a failed save still changes the option in memory: the
        // box flips from the value the previous case left, so no fixed value can be expected.
        const uint32_t estadisticas = O().GetOpcion(OPCION_ESTADISTICAS);
        Abrir(KLBWinMainOption::kGenerales);
        Pulsar(112);  // the statistics box changed
        std::string aviso;
        int fin = 0;
        // Only the acceptance runs inside Fallar; the dialog was opened and changed before it. The
        // lambda fills fin and aviso by reference, to be checked once it has returned.
        ASSERT_TRUE(c.Fallar([&] {
            fin = AceptarRespondiendoAviso(*m_pDialogo, [&] { m_pDialogo->AceptarGenerales(nullptr); }, aviso);
        }));
        EXPECT_EQ(fin, 1) << "the window closes as accepted";
        // The notice is searched for three pieces, the file name, the reason of this case and the
        // session-only text, so the wording around them is free to change.
        EXPECT_NE(aviso.find("MainOpt.dat"), std::string::npos) << aviso;
        EXPECT_NE(aviso.find(c.motivo), std::string::npos) << aviso;
        EXPECT_NE(aviso.find(tx_gfxklbmainwnd::TEXTO_OPCIONES_SOLO_SESION), std::string::npos) << aviso;
        EXPECT_NE(O().GetOpcion(OPCION_ESTADISTICAS), estadisticas) << "the choice is in force";
        EXPECT_EQ(Contenido("MainOpt.dat"), antes) << "the file keeps the choice saved before";
    }
}

TEST_F(MainOption, CancelarNoCambiaNada)
{
    O().m_nNivelAvisos = 3;
    for (KLBWinMainOption::Tipo t : {KLBWinMainOption::kGenerales, KLBWinMainOption::kPersonalizadas}) {
        const std::string antes = Globales();
        KLBWinMainOption& d = Abrir(t);
        // One list serves both dialogs, and Existe skips the boxes the open one lacks. The last
        // click, on 121, picks notice level 2, which differs from the stored 3.
        for (int c : {102, 100, 118, 109, 123, 121})
            if (d.Existe(c))
                Pulsar(c);
        EXPECT_EQ(d.NivelAvisosElegido(), 2u);
        EXPECT_EQ(CGFXGuion().Click(&d.Control(KLBWinMainOption::kCancelar)).EjecutarModal(d), 0) << t;
        EXPECT_EQ(Globales(), antes) << t;
        // Option 0 is checked apart because Globales covers only 4 to 25.
        EXPECT_EQ(O().GetOpcion(0), 0) << t;
        EXPECT_EQ(O().m_nNivelAvisos, 3u) << t;
    }
    EXPECT_FALSE(std::filesystem::exists(Real("MainOpt.dat")));
}

TEST_F(MainOption, AceptarPersonalizadas)
{
    O().SetOpcion(OPCION_RENOVACIONES, 1);
    O().SetOpcion(OPCION_FILIAL, 1);
    O().SetOpcion(OPCION_ESTADISTICAS, 1);
    KLBWinMainOption& d = Abrir(KLBWinMainOption::kPersonalizadas);
    // Renewals has no box in this dialog, yet it still lowers the figure: the calculation also
    // counts stored options that are not shown.
    EXPECT_EQ(d.Dificultad(), 9);  // (101 - 10 renewals) / 10
    Pulsar(102);
    EXPECT_EQ(d.Dificultad(), 7);  // line-ups: (81 - 10) / 10
    // The notice buttons: 119 stores 4 (everything) down to 122 storing 1.
    Pulsar(122);
    EXPECT_EQ(d.NivelAvisosElegido(), 1u);
    Pulsar(119);
    EXPECT_EQ(d.NivelAvisosElegido(), 4u);
    EXPECT_TRUE(Marcada(119));
    EXPECT_FALSE(Marcada(122));
    for (int c : {110, 109, 113, 117, 108, 123})
        Pulsar(c);
    // Changed behind the open dialog, so the 4 expected at the end can only come from the
    // acceptance.
    O().m_nNivelAvisos = 1;
    EXPECT_EQ(CGFXGuion().Click(&d.Control(KLBWinMainOption::kAceptar)).EjecutarModal(d), 1);
    // Six of these come from the loop of clicks above and the line-ups from the earlier click on
    // 102.
    for (int n : {OPCION_ALINEACION_AUTOMATICA, OPCION_EUROS, OPCION_PANTALLA_CAMPEON, OPCION_GRABAR_SEMANAL,
                  OPCION_PROGRESO, OPCION_PREMIOS_MENSUALES, OPCION_MENSAJES_HABLADOS})
        EXPECT_EQ(O().GetOpcion(n), 1) << n;
    EXPECT_EQ(O().GetOpcion(OPCION_ESTADISTICAS), 1) << "not a box of this dialog: left alone";
    EXPECT_EQ(O().m_nNivelAvisos, 4u);
    EXPECT_FALSE(std::filesystem::exists(Real("MainOpt.dat"))) << "the personal dialog writes no file";
}

TEST_F(MainOption, AyudaDeCadaControl)
{
    KLBWinMainOption& d = Abrir(KLBWinMainOption::kGenerales);
    struct Caso {
        int control;
        const char* texto;
    };
    const Caso casos[] = {
        {100, tx_klbwinniveles::TX_AYUDAFINANZASAUTOMATICAS},
        {107, tx_klbwinniveles::TX_AYUDACONTROLFILIAL},
        {115, tx_klbwinniveles::TX_AYUDAOSTREVIA},
        {118, tx_KLBWinMainOption::TX_AYUDAMODOENTRENADOR},
        {119, tx_klbwinniveles::TX_AYUDASIP0},
        {122, tx_klbwinniveles::TX_AYUDASIP3},
        {123, tx_klbwinniveles::TX_AYUDAMENSAJESHABLADOS},
    };
    // The help as the box shows it, its lines joined again.
    const auto Seguida = [&d] {
        std::string t = d.Ayuda();
        std::replace(t.begin(), t.end(), '\n', ' ');
        return t;
    };
    for (const Caso& c : casos) {
        // The pointer's entry and exit are sent to the dialog by hand; leaving must empty the box,
        // so no help carries over to the next control.
        d.Notify(GFX_EV_RATON_DENTRO, &d.Control(c.control));
        EXPECT_EQ(Seguida(), c.texto) << c.control;
        d.Notify(GFX_EV_RATON_FUERA, &d.Control(c.control));
        EXPECT_STREQ(d.Ayuda(), "") << c.control;
    }
    // The table of texts is wider than one dialog: 124 has a help although the general dialog has
    // no such box. The numbers just outside, 99 and 125, must give an empty string and not null.
    EXPECT_STREQ(AyudaMainOption(124), tx_KLBWinMainOption::TX_AYUDAAMISTOSO);
    EXPECT_STREQ(AyudaMainOption(99), "");
    EXPECT_STREQ(AyudaMainOption(125), "");
}

// Every control's help in every language stands whole in its box: broken into lines none wider than
// the box, no more lines than its height holds (on one line the longest ran out on both sides).
TEST_F(MainOption, LaAyudaCabeEnSuCajaEnCadaIdioma)
{
    const CIdiomaRestaurado restaurado(true);
    for (KLBWinMainOption::Tipo tipo : {KLBWinMainOption::kGenerales, KLBWinMainOption::kPersonalizadas}) {
        for (int idioma = 1; idioma <= 7; ++idioma) {
            // The language is applied before the dialog is built, so that its texts and boxes are
            // created in it.
            textos::principal::AplicarIdioma(idioma);
            KLBWinMainOption& d = Abrir(tipo);
            const CGFXStaticControl& caja = d.ControlAyuda();
            // The margin is taken off both sides, which leaves the width a line may really use.
            const int ancho = caja.Width() - 2 * caja.GetMargin();
            for (int c = KLBWinMainOption::kPrimerComando; c <= KLBWinMainOption::kUltimoComando; ++c) {
                if (!d.Existe(c) || !*AyudaMainOption(c))
                    continue;
                SCOPED_TRACE("language " + std::to_string(idioma) + ", control " + std::to_string(c));
                d.Notify(GFX_EV_RATON_DENTRO, &d.Control(c));
                CGFXFontInfo* fuente = caja.GetFont();
                ASSERT_NE(fuente, nullptr);
                // Integer division drops a line that would fit only in part: a box 50 high with a
                // font 16 high holds 3.
                const int lineasQueCaben = caja.Height() / fuente->GetHeight();
                std::string texto = d.Ayuda();
                int lineas = 0;
                // Walks the text line by line, counting in the loop's increment. "ab\ncd" has size
                // 5: the starts are 0 and 3, then 6 ends it with 2 lines. The <= counts a text
                // without breaks as one line and a trailing newline as one more, empty line.
                for (size_t inicio = 0; inicio <= texto.size(); ++lineas) {
                    const size_t fin = std::min(texto.find('\n', inicio), texto.size());
                    const std::string linea = texto.substr(inicio, fin - inicio);
                    EXPECT_LE(fuente->TextWidth(linea.c_str()), ancho) << linea;
                    inicio = fin + 1;
                }
                EXPECT_LE(lineas, lineasQueCaben) << texto;
                std::string original = AyudaMainOption(c);
                // Both sides are flattened because the source text may hold newlines of its own.
                // Breaking must swap one space for one newline, or the strings would differ.
                std::replace(texto.begin(), texto.end(), '\n', ' ');
                std::replace(original.begin(), original.end(), '\n', ' ');
                EXPECT_EQ(texto, original) << "every word shown";
                d.Notify(GFX_EV_RATON_FUERA, &d.Control(c));
            }
        }
    }
}

TEST_F(MainOption, TeclasDelMenuDeInicio)
{
    InstalarPantallasInicio();
    CMenuInicio menu;
    ASSERT_NE(menu.Init(&Ventana(), nullptr, 0), 0);
    struct Caso {
        int tecla;
        KLBWinMainOption::Tipo tipo;
    };
    for (const Caso& c : {Caso{GFX_TECLA_F1 + 2, KLBWinMainOption::kGenerales},
                          Caso{GFX_TECLA_F1 + 3, KLBWinMainOption::kPersonalizadas}}) {
        // Stays at -1 if the key opens no dialog of this class, which makes the comparison below
        // fail.
        int visto = -1;
        // The first step sends the key to the menu, the second runs while the opened dialog is
        // modal and cancels it, and the last ends the menu's own loop with 900. Getting 900 back
        // shows that neither the key nor the cancelled dialog closed the menu.
        const int r = CGFXGuion()
                          .Accion([&]() { menu.GFXEvKeyDown(c.tecla, 0, 0); })
                          .Accion([&]() {
                              // The cast gives null when there is no modal window or it is of
                              // another class, and the step then does nothing.
                              if (auto* d = dynamic_cast<KLBWinMainOption*>(CRORIridow::modalWindow)) {
                                  visto = d->GetTipo();
                                  d->Control(KLBWinMainOption::kCancelar).Clicked();
                              }
                          })
                          .Terminar(900)
                          .EjecutarModal(menu);
        EXPECT_EQ(visto, c.tipo) << c.tecla;
        EXPECT_EQ(r, 900) << "the menu stays";
    }
    // These pointers are static and outlive the menu, so they are set back to null for the tests
    // that run afterwards.
    CKlbGFXDialog::s_pCrearOpciones = nullptr;
    CKlbGFXDialog::s_pMostrarAyuda = nullptr;
}
