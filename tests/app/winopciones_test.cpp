// Tests of the options window: knob positions and dragged volumes, the switches and their sounds,
// the effects modes, the notice level, the two layouts, the device lists applied on OK, the window
// without a sound manager, the start menu's circle opening it, and no caption under a button.
#include <functional>
#include <string>
#include <vector>

#include "app_entorno.h"
#include "app/menuinicio.h"
#include "app/winopciones.h"
#include "core/opciones.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/sonido_anotado.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "texts/tx_klbwinopciones.h"
#include "tools/makeworld/graficosinicio.h"

namespace {

// A sound manager that acts as if a device ran: three sound devices and two
// MIDI devices, volumes kept as set, the sounds queued kept, the restarts
// counted (each one takes the choice).
class CSonidoOpciones : public CSonidoAnotado {
public:
    bool EstaActivo() const override { return true; }
    int NumDispositivos() const override { return 3; }
    int NumDispositivosMidi() const override { return 2; }
    const char* DescripcionDispositivo(int i) const override
    {
        static const char* const kNombres[3] = {"Altavoces", "Auriculares", "Salida digital"};
        return i >= 0 && i < 3 ? kNombres[i] : "";
    }
    const char* DescripcionDispositivoMidi(int i) const override
    {
        static const char* const kNombres[2] = {"Sintetizador", "Puerto MIDI"};
        return i >= 0 && i < 2 ? kNombres[i] : "";
    }
    void AplicarDispositivos() override
    {
        ++m_nReinicios;
        m_bCambioDispositivo = false;
    }
    void PonerVolumen3(int v) override { m_nVolumen[3] = Recortar(v); }
    int ObtenerVolumen3() const override { return m_nVolumen[3]; }
    void PonerVolumen4(int v) override { m_nVolumen[4] = Recortar(v); }
    int ObtenerVolumen4() const override { return m_nVolumen[4]; }
    void PonerVolumen5(int v) override { m_nVolumen[5] = Recortar(v); }
    int ObtenerVolumen5() const override { return m_nVolumen[5]; }
    void PonerVolumenGlobal(int v) override { m_nVolumen[0] = Recortar(v); }
    int ObtenerVolumenGlobal() const override { return m_nVolumen[0]; }
    static int Recortar(int v) { return v < 0 ? 0 : (v > 100 ? 100 : v); }

    int m_nReinicios = 0;
    int m_nVolumen[6] = {100, 100, 100, 100, 100, 100};
};

class WinOpciones : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        ASSERT_TRUE(GraficosPantallasPrueba());
        Ventana().Arrancar();
        m_nEspera = KLBWinOpciones::s_nEsperaEfectos_ms;
        KLBWinOpciones::s_nEsperaEfectos_ms = 0;
        m_bTransiciones = CRORIridow::openModesOn;
        // The screen the window opens over: any screen but the start menu
        // and 976 gets the full layout.
        ASSERT_NE(m_Pantalla.Create(&Ventana(), CRectangulo(0, 0, 800, 600), "", 0, 927), 0);
        ASSERT_NE(m_Menu.Create(&Ventana(), CRectangulo(0, 0, 800, 600), "", 0, 20030), 0);
    }
    void TearDown() override
    {
        m_pVentana.reset();
        m_Pantalla.Close();
        m_Menu.Close();
        KLBWinOpciones::s_nEsperaEfectos_ms = m_nEspera;
        CRORIridow::openModesOn = m_bTransiciones;
        Ventana().Finalizar();
        PruebaApp::TearDown();
    }
    KLBWinOpciones& Abrir(bool pequena = false, CGestorSonido* sonido = nullptr, bool conSonido = true)
    {
        m_pVentana = std::make_unique<KLBWinOpciones>();
        EXPECT_NE(m_pVentana->Crear(pequena ? &m_Menu : &m_Pantalla, conSonido ? (sonido ? sonido : &m_Sonido) : nullptr),
                  0);
        return *m_pVentana;
    }
    // Drags a knob by the pointer from its place to `x` and lets it go.
    static void Arrastrar(CMandoVolumen& mando, int x)
    {
        mando.GFXEvMouseLDown(CPunto(8, 8), 0);
        mando.GFXEvMouseMove(CPunto(8 + x - mando.Posicion(), 8), 0);
        mando.GFXEvMouseLUp(CPunto(8, 8), 0);
    }
    void Pulsar(int comando) { m_pVentana->Control(comando).Clicked(); }
    // Opens a device list and clicks its choice i.
    static void Elegir(CBotonKlb& lista, int i)
    {
        lista.Clicked();
        ASSERT_TRUE(lista.EstaAbierta());
        lista.GetOpcion(i)->Clicked();
    }

    CSonidoOpciones m_Sonido;
    CRORIridow m_Pantalla, m_Menu;
    std::unique_ptr<KLBWinOpciones> m_pVentana;
    int m_nEspera = 0;
    bool m_bTransiciones = false;
};

}  // namespace

TEST_F(WinOpciones, MandosSalenDeLosVolumenes)
{
    struct Caso {
        int musica, efectos, global;
        int xMusica, xEfectos, xGlobal;  // music v x 158 / 100; the others 158 - v x 158 / 100
    };
    const Caso casos[] = {
        {50, 60, 100, 79, 64, 0},      // 7900/100; 158 - 9480/100 = 158 - 94
        {100, 25, 0, 158, 119, 158},   // 158 - 3950/100 = 158 - 39
        {33, 0, 70, 52, 158, 48},      // 5214/100 = 52; 158 - 11060/100 = 158 - 110
        {1, 100, 1, 1, 0, 157},        // 158/100 = 1
    };
    for (const Caso& c : casos) {
        m_Sonido.PonerVolumen4(c.musica);
        m_Sonido.PonerVolumen5(c.efectos);
        m_Sonido.PonerVolumenGlobal(c.global);
        m_Sonido.PonerModoEfectos(3);
        KLBWinOpciones& v = Abrir();
        EXPECT_EQ(v.Mando(108).Posicion(), c.xMusica) << c.musica;
        EXPECT_EQ(v.Mando(109).Posicion(), c.xEfectos) << c.efectos;
        EXPECT_EQ(v.Mando(111).Posicion(), c.xGlobal) << c.global;
        EXPECT_FALSE(v.Control(100).GetCheck());
        EXPECT_FALSE(v.Control(105).GetCheck());
    }
    // Music off (or all sound off): its switch pressed and its knob at 0;
    // all sound off: the global knob at the right end.
    m_Sonido.PonerVolumen4(80);
    m_Sonido.PonerSonidoActivo(false);
    KLBWinOpciones& v = Abrir();
    EXPECT_TRUE(v.Control(100).GetCheck());
    EXPECT_EQ(v.Mando(108).Posicion(), 0);
    EXPECT_TRUE(v.Control(105).GetCheck());
    EXPECT_EQ(v.Mando(111).Posicion(), 158);
}

TEST_F(WinOpciones, ArrastrarCambiaLosVolumenes)
{
    KLBWinOpciones& v = Abrir();
    struct Caso {
        int mando, x, volumen;
    };
    const Caso casos[] = {
        {109, 79, 50},   // (15800 - 7900) / 158
        {109, 1, 99},    // 15700 / 158 = 99.4
        {109, 158, 0},
        {109, 0, 100},
        {111, 100, 36},  // 5800 / 158 = 36.7
        {111, 10, 93},   // 14800 / 158 = 93.7
        {108, 79, 50},   // 7900 / 158
        {108, 120, 75},  // 12000 / 158 = 75.9
        {108, 1, 0},     // 100 / 158
    };
    for (const Caso& c : casos) {
        Arrastrar(v.Mando(c.mando), c.x);
        ASSERT_EQ(v.Mando(c.mando).Posicion(), c.x) << c.mando;
        const int volumen = c.mando == 108 ? m_Sonido.ObtenerVolumen4()
                                           : (c.mando == 109 ? m_Sonido.ObtenerVolumen5() : m_Sonido.ObtenerVolumenGlobal());
        EXPECT_EQ(volumen, c.volumen) << c.mando << " at " << c.x;
    }
    // The knob stays inside its track.
    Arrastrar(v.Mando(109), 400);
    EXPECT_EQ(v.Mando(109).Posicion(), 158);
    Arrastrar(v.Mando(109), -30);
    EXPECT_EQ(v.Mando(109).Posicion(), 0);
}

TEST_F(WinOpciones, ExtremosDeLosMandosMuevenLosInterruptores)
{
    m_Sonido.PonerVolumenGlobal(60);
    KLBWinOpciones& v = Abrir();
    // The global knob at the right end silences everything and presses 105.
    Arrastrar(v.Mando(111), 158);
    EXPECT_FALSE(m_Sonido.ObtenerSonidoActivo());
    EXPECT_TRUE(v.Control(105).GetCheck());
    EXPECT_EQ(m_Sonido.ObtenerVolumenGlobal(), 60) << "the volume is kept for when sound comes back";
    Arrastrar(v.Mando(111), 79);
    EXPECT_TRUE(m_Sonido.ObtenerSonidoActivo());
    EXPECT_FALSE(v.Control(105).GetCheck());
    EXPECT_EQ(m_Sonido.ObtenerVolumenGlobal(), 50);
    // The music knob at 0 presses 100 and turns the music off; moving it again
    // turns it back on.
    Arrastrar(v.Mando(108), 0);
    EXPECT_FALSE(m_Sonido.ObtenerFondoActivo());
    EXPECT_TRUE(v.Control(100).GetCheck());
    Arrastrar(v.Mando(108), 40);
    EXPECT_TRUE(m_Sonido.ObtenerFondoActivo());
    EXPECT_FALSE(v.Control(100).GetCheck());
    EXPECT_EQ(m_Sonido.ObtenerVolumen4(), 25);  // 4000 / 158 = 25.3
}

TEST_F(WinOpciones, InterruptoresYSusSonidos)
{
    m_Sonido.PonerVolumen4(50);
    m_Sonido.PonerVolumenGlobal(40);
    KLBWinOpciones& v = Abrir();
    // Music switch: pressed plays 79 and turns music off, released plays 78.
    Pulsar(100);
    EXPECT_FALSE(m_Sonido.ObtenerFondoActivo());
    EXPECT_EQ(v.Mando(108).Posicion(), 0);
    Pulsar(100);
    EXPECT_TRUE(m_Sonido.ObtenerFondoActivo());
    EXPECT_EQ(v.Mando(108).Posicion(), 79);
    // All sound: 79 queued while sound is still on, 78 once it is back.
    Pulsar(105);
    EXPECT_FALSE(m_Sonido.ObtenerSonidoActivo());
    EXPECT_EQ(v.Mando(111).Posicion(), 158);
    Pulsar(105);
    EXPECT_TRUE(m_Sonido.ObtenerSonidoActivo());
    EXPECT_EQ(v.Mando(111).Posicion(), 95);  // 158 - 6320 / 100 = 158 - 63
    // Transitions: 106 off with 79, 107 on with 78.
    Pulsar(106);
    EXPECT_FALSE(CRORIridow::openModesOn);
    EXPECT_FALSE(m_Sonido.ObtenerTransiciones());
    EXPECT_TRUE(v.Control(106).GetCheck());
    EXPECT_FALSE(v.Control(107).GetCheck());
    Pulsar(107);
    EXPECT_TRUE(CRORIridow::openModesOn);
    EXPECT_TRUE(m_Sonido.ObtenerTransiciones());
    EXPECT_FALSE(v.Control(106).GetCheck());
    EXPECT_EQ(m_Sonido.m_aCodigos, (std::vector<int>{79, 78, 79, 78, 79, 78}));
}

TEST_F(WinOpciones, ModosDeEfectos)
{
    m_Sonido.PonerVolumen5(30);
    m_Sonido.PonerModoEfectos(2);
    KLBWinOpciones& v = Abrir();
    EXPECT_TRUE(v.Control(103).GetCheck()) << "mode 2 (some) shows switch 103";
    EXPECT_EQ(v.Mando(109).Posicion(), 111);  // 158 - 4740/100 = 158 - 47
    struct Caso {
        int comando, modo, x;
    };
    // None leaves the knob at the silent right end; all and some put it back.
    for (const Caso& c : {Caso{101, 1, 158}, Caso{102, 3, 111}, Caso{103, 2, 111}, Caso{101, 1, 158}}) {
        Pulsar(c.comando);
        EXPECT_EQ(m_Sonido.ObtenerModoEfectos(), c.modo) << c.comando;
        EXPECT_EQ(v.Mando(109).Posicion(), c.x) << c.comando;
        for (int otro = 101; otro <= 103; ++otro)
            EXPECT_EQ(v.Control(otro).GetCheck() != 0, otro == c.comando) << c.comando << " / " << otro;
    }
    EXPECT_EQ(m_Sonido.ObtenerVolumen5(), 30) << "choosing a mode keeps the volume";
}

TEST_F(WinOpciones, DosDisenos)
{
    CContextoJuego::m_pOpciones->m_nNivelAvisos = 2;
    KLBWinOpciones& pequena = Abrir(true);
    EXPECT_TRUE(pequena.Pequena());
    EXPECT_EQ(pequena.GetRect(), CRectangulo(208, 117, 208 + 383, 117 + 366));
    EXPECT_EQ(pequena.Control(900).GetRect().top, 366 - 38);
    EXPECT_FALSE(pequena.Control(104).IsCreated()) << "no spoken messages";
    for (int c = 112; c <= 115; ++c)
        EXPECT_FALSE(pequena.Control(c).IsCreated()) << c;
    EXPECT_FALSE(pequena.Mando(110).IsCreated());
    EXPECT_EQ(pequena.ListaSonido().GetRect().top, 254);

    KLBWinOpciones& completa = Abrir(false);
    EXPECT_FALSE(completa.Pequena());
    EXPECT_EQ(completa.GetRect(), CRectangulo(208, 14, 208 + 383, 14 + 571));
    EXPECT_EQ(completa.ListaSonido().GetRect().top, 334);
    EXPECT_TRUE(completa.Control(104).GetCheck());
    EXPECT_FALSE(completa.Control(104).IsEnabled());
    EXPECT_FALSE(completa.Mando(110).IsEnabled());
    // The button of the current level (2: the third) starts pressed; each
    // button stores its level 4 to 1.
    for (int c = 112; c <= 115; ++c)
        EXPECT_EQ(completa.Control(c).GetCheck() != 0, c == 114) << c;
    for (auto [c, nivel] : {std::pair{112, 4u}, {113, 3u}, {115, 1u}, {114, 2u}}) {
        Pulsar(c);
        EXPECT_EQ(CContextoJuego::m_pOpciones->m_nNivelAvisos, nivel) << c;
        EXPECT_TRUE(completa.Control(c).GetCheck()) << c;
    }
}

// OK stands within its picture in both layouts, so that its caption is centred on what the player
// sees (in a box ten pixels taller than the picture it sat on the picture's lower edge).
TEST_F(WinOpciones, AceptarCabeEnSuImagen)
{
    for (bool pequena : {true, false}) {
        SCOPED_TRACE(pequena ? "small" : "full");
        KLBWinOpciones& v = Abrir(pequena);
        const CGFXSurface* imagen = v.Control(900).GetImage(0);
        ASSERT_TRUE(imagen && !imagen->IsEmpty());
        EXPECT_LE(v.Control(900).Width(), imagen->Width());
        EXPECT_LE(v.Control(900).Height(), imagen->Height());
        EXPECT_EQ(v.Control(900).GetRect().top, v.Height() - 38) << "it stays where the layout puts it";
    }
}

// The chosen notice level is seen among the four: its picture at full strength and its caption in
// the chosen colour, the others' pictures faded (all four looked alike, whichever was chosen).
TEST_F(WinOpciones, ElNivelElegidoSeVeEntreLosCuatro)
{
    ASSERT_TRUE(EscribirGraficosInicioMundo());
    CContextoJuego::m_pOpciones->m_nNivelAvisos = 2;
    KLBWinOpciones& v = Abrir(false);
    // Each button's picture at its centre as the window shows it, and as the picture holds it.
    auto comprobar = [&](int elegido) {
        GFXRepintarTodo();
        for (int i = 0; i < 4; ++i) {
            CGFXSurface icono;
            const std::string ruta = "Graficos\\vent_opciones\\ico" + std::to_string(i + 1) + ".bmp";
            ASSERT_TRUE(icono.Create(ruta.c_str(), 0, -1, 32)) << ruta;
            const CColor propio(icono.GetPixel(icono.Width() / 2, icono.Height() / 2));
            const CRectangulo rc = v.Control(112 + i).GetAbsRect();
            const CColor visto(GFXPixel(rc.left + icono.Width() / 2, rc.top + icono.Height() / 2));
            if (112 + i == elegido) {
                EXPECT_EQ(visto, propio) << "the chosen level " << elegido;
                EXPECT_EQ(v.RotuloAvisos(i).GetColorFG(), KLBWinOpciones::kColorNivelElegido) << i;
            } else {
                EXPECT_LT(GFXLuminancia(visto), GFXLuminancia(propio)) << "faded: " << 112 + i << ", chosen " << elegido;
                EXPECT_EQ(v.RotuloAvisos(i).GetColorFG(), KLBWinOpciones::kColorNivel) << i;
            }
        }
    };
    comprobar(114);
    Pulsar(112);
    comprobar(112);
    Pulsar(115);
    comprobar(115);
}

// The window's captions, in each layout and language, leave every button of the window clear: no ink
// of a caption drawn by the window (or by a caption control of its own) lies inside a button or
// within 2 pixels of its edge, where the button painted over it hides part of it or its frame runs
// into the letters (the transitions' OFF on the OK button's top edge, the German AUS on its switch).
TEST_F(WinOpciones, NingunRotuloQuedaBajoUnBoton)
{
    CIdiomaRestaurado idiomaAntes(true);
    for (int32_t idioma : {textos::kIdiomaEspanol, textos::kIdiomaArgentino, textos::kIdiomaIngles,
                           textos::kIdiomaItaliano, textos::kIdiomaFrances, textos::kIdiomaCatalan,
                           textos::kIdiomaAleman}) {
        textos::principal::AplicarIdiomaJuego(idioma);
        for (bool pequena : {true, false}) {
            SCOPED_TRACE("language " + std::to_string(idioma) + (pequena ? ", small layout" : ", full layout"));
            KLBWinOpciones& v = Abrir(pequena);
            // The window's buttons, by the names their drawn captions carry.
            std::vector<const CRORIridow*> botones;
            std::function<void(const CRORIridow&)> buscar = [&](const CRORIridow& w) {
                for (int i = 0; i < w.GetChildCount(); ++i) {
                    const CRORIridow* hijo = w.GetChild(i);
                    if (dynamic_cast<const CGFXButtonControl*>(hijo) && hijo->IsCreated() && hijo->IsShown())
                        botones.push_back(hijo);
                    buscar(*hijo);
                }
            };
            buscar(v);
            ASSERT_FALSE(botones.empty());
            GFXRepintarComprobandoTextos();
            bool transiciones = false;
            for (const GFXTextoDibujado& t : GFXTextosDibujados()) {
                bool deUnBoton = false;
                for (const CRORIridow* b : botones)
                    deUnBoton = deUnBoton || t.control == GFXNombreVentana(b);
                if (deUnBoton || t.texto.find_first_not_of(" \n") == std::string::npos)
                    continue;
                transiciones = transiciones || t.texto == tx_klbwinopciones::TX_TRANSICIONES;
                for (const CRectangulo& l : t.lineas)
                    for (const CRORIridow* b : botones) {
                        CRectangulo r = b->GetAbsRect();
                        r.left -= 2;
                        r.top -= 2;
                        r.right += 2;
                        r.bottom += 2;
                        EXPECT_TRUE(l.Interseccion(r).IsEmpty())
                            << "\"" << t.texto << "\" (ink " << l.left << "," << l.top << "-" << l.right << ","
                            << l.bottom << ") lies under " << GFXNombreVentana(b) << " (" << r.left << "," << r.top
                            << "-" << r.right << "," << r.bottom << ")";
                    }
            }
            EXPECT_TRUE(transiciones) << "the window's captions were drawn";
            GFXBorrarFaltasTexto();
        }
    }
}

// The window's own captions keep 8 pixels inside its sides in each layout and language: the French
// EFFETS SONORES, moved in from the right, ended on the window's frame.
TEST_F(WinOpciones, LosRotulosQuedanDentroDeLaVentana)
{
    CIdiomaRestaurado idiomaAntes(true);
    for (int32_t idioma = textos::kIdiomaEspanol; idioma <= textos::kIdiomaAleman; ++idioma) {
        textos::principal::AplicarIdiomaJuego(idioma);
        for (bool pequena : {true, false}) {
            SCOPED_TRACE("language " + std::to_string(idioma) + (pequena ? ", small layout" : ", full layout"));
            KLBWinOpciones& v = Abrir(pequena);
            GFXRepintarComprobandoTextos();
            const CRectangulo ventana = v.GetAbsRect();
            int rotulos = 0;
            for (const GFXTextoDibujado& t : GFXTextosDibujados()) {
                if (t.control != GFXNombreVentana(&v) || t.texto.find_first_not_of(" \n") == std::string::npos)
                    continue;
                ++rotulos;
                for (const CRectangulo& l : t.lineas) {
                    EXPECT_GE(l.left, ventana.left + 8) << "\"" << t.texto << "\" ink from " << l.left;
                    EXPECT_LE(l.right, ventana.right - 8) << "\"" << t.texto << "\" ink to " << l.right;
                }
            }
            EXPECT_GT(rotulos, 5) << "the window's captions were drawn";
            GFXBorrarFaltasTexto();
        }
    }
}

TEST_F(WinOpciones, DispositivosSeAplicanAlAceptar)
{
    m_Sonido.PonerDispositivo(1);
    m_Sonido.PonerDispositivoMidi(0);
    m_Sonido.AplicarDispositivos();
    m_Sonido.m_nReinicios = 0;
    KLBWinOpciones& v = Abrir();
    // One choice per device, with its description; the current one marked.
    ASSERT_EQ(v.ListaSonido().GetNumOpciones(), 3);
    ASSERT_EQ(v.ListaMidi().GetNumOpciones(), 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v.ListaSonido().GetOpcion(i)->GetIdOpcion(), 200 + i);
        EXPECT_STREQ(v.ListaSonido().GetOpcion(i)->GetTexto(), m_Sonido.DescripcionDispositivo(i));
        EXPECT_EQ(v.ListaSonido().GetOpcion(i)->GetExtra(), i == 1 ? 1 : 0) << i;
    }
    EXPECT_EQ(v.ListaMidi().GetOpcion(1)->GetIdOpcion(), 151);
    EXPECT_STREQ(v.NombreSonido(), "Auriculares");
    EXPECT_STREQ(v.NombreMidi(), "Sintetizador");

    // The device already chosen: nothing to restart.
    Elegir(v.ListaSonido(), 1);
    EXPECT_FALSE(m_Sonido.DispositivosCambiados());
    EXPECT_EQ(CGFXGuion().Click(&v.Control(900)).EjecutarModal(v), 1);
    EXPECT_EQ(m_Sonido.m_nReinicios, 0);

    // Another sound device and another MIDI device: the names follow, the
    // marks move, and OK restarts the library once.
    KLBWinOpciones& w = Abrir();
    Elegir(w.ListaSonido(), 2);
    Elegir(w.ListaMidi(), 1);
    EXPECT_EQ(m_Sonido.ObtenerDispositivo(), 2);
    EXPECT_EQ(m_Sonido.ObtenerDispositivoMidi(), 1);
    EXPECT_STREQ(w.NombreSonido(), "Salida digital");
    EXPECT_STREQ(w.NombreMidi(), "Puerto MIDI");
    EXPECT_EQ(w.ListaSonido().GetOpcion(1)->GetExtra(), 0);
    EXPECT_EQ(w.ListaSonido().GetOpcion(2)->GetExtra(), 1);
    EXPECT_EQ(w.ListaMidi().GetOpcion(0)->GetExtra(), 0);
    EXPECT_EQ(w.ListaMidi().GetOpcion(1)->GetExtra(), 1);
    EXPECT_EQ(m_Sonido.m_nReinicios, 0) << "the choice waits for OK";
    EXPECT_EQ(CGFXGuion().Click(&w.Control(900)).EjecutarModal(w), 1);
    EXPECT_EQ(m_Sonido.m_nReinicios, 1);
    EXPECT_FALSE(m_Sonido.DispositivosCambiados());
    EXPECT_EQ(w.GetOpenMode(), 7);
}

TEST_F(WinOpciones, SinGestorDeSonido)
{
    KLBWinOpciones& v = Abrir(false, nullptr, false);
    for (int c : {100, 101, 102, 103, 105}) {
        EXPECT_FALSE(v.Control(c).IsEnabled()) << c;
        EXPECT_EQ(v.Control(c).GetCheck() != 0, c == 100 || c == 101 || c == 105) << c;
    }
    EXPECT_EQ(v.Mando(108).Posicion(), 0);
    EXPECT_EQ(v.Mando(109).Posicion(), 158);
    EXPECT_EQ(v.Mando(111).Posicion(), 158);
    for (int m : {108, 109, 111})
        EXPECT_FALSE(v.Mando(m).IsEnabled()) << m;
    EXPECT_EQ(v.ListaSonido().GetNumOpciones(), 0);
    EXPECT_EQ(v.ListaMidi().GetNumOpciones(), 0);
    // The transitions still work, and OK ends the window.
    v.Control(106).Clicked();
    EXPECT_FALSE(CRORIridow::openModesOn);
    EXPECT_EQ(CGFXGuion().Click(&v.Control(900)).EjecutarModal(v), 1);
}

TEST_F(WinOpciones, ElCirculoDelMenuLaAbre)
{
    // Region 1 of the start menu's circle runs the options command; the
    // window opens small over the menu on the game's sound manager.
    auto* sonido = new CSonidoOpciones();
    Ventana().CambiarSonido(sonido);
    InstalarPantallasInicio();
    CMenuInicio menu;
    ASSERT_NE(menu.Init(&Ventana(), nullptr, 0), 0);
    bool abierta = false, pequena = false;
    const int r = CGFXGuion()
                      .Accion([&menu]() { menu.Ejecutar(kComandoRegionCirculo + 1); })
                      .Accion([&]() {
                          auto* v = dynamic_cast<KLBWinOpciones*>(CRORIridow::modalWindow);
                          abierta = v != nullptr;
                          if (!v)
                              return;
                          pequena = v->Pequena();
                          v->ListaSonido().Clicked();
                          v->ListaSonido().GetOpcion(1)->Clicked();
                          v->Control(900).Clicked();
                      })
                      .Terminar(900)
                      .EjecutarModal(menu);
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(pequena);
    EXPECT_EQ(r, 900) << "the menu stays after the window closes";
    EXPECT_EQ(sonido->ObtenerDispositivo(), 1);
    EXPECT_EQ(sonido->m_nReinicios, 1);
    CKlbGFXDialog::s_pCrearOpciones = nullptr;
    CKlbGFXDialog::s_pMostrarAyuda = nullptr;
}
