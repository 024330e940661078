// Tests of the key definition window, opened from the match-type page's "Redefinir" as the user
// would (ignored keys, eight presses, cancelling), and of the address window (what it takes as an
// address, and its three results).
#include "tipopartido_comun.h"

#include <cstring>
#include <memory>
#include <string>

#include "app/controlesmultijugador.h"
#include "app/nombresteclas.h"
#include "app/tipopartido.h"
#include "core/fecha.h"
#include "core/humanoequipo.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opcionespartido.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/api3d.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "comun/botones_en_imagen.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "texts/tablas.h"
#include "texts/tx_ventanaopciones.h"

namespace {

// The result is null both when no window is modal and when the modal one is of another class, so
// the same call can prove the key window open and, later, closed.
KLBWinControlesMultijugador* VentanaTeclasAbierta()
{
    return dynamic_cast<KLBWinControlesMultijugador*>(CRORIridow::modalWindow);
}

// Works as the key window's lookup does. The scripted steps ask again each time and keep no
// pointer, so a window that has ended shows up as null.
KLBWinDireccionOnline* VentanaDireccionAbierta()
{
    return dynamic_cast<KLBWinDireccionOnline*>(CRORIridow::modalWindow);
}

// Points the match-type page's static hook at the real key window function for the length of a
// test, so that a click on the page opens the window under test.
class ControlesMultijugador : public PruebaTipoPartido {
protected:
    void SetUp() override
    {
        PruebaTipoPartido::SetUp();
        // The hook is static and outlives the fixture, so its old value is saved before it is
        // overwritten.
        m_pRedefinir = KLBWinTipoPartido::s_pRedefinirTeclas;
        KLBWinTipoPartido::s_pRedefinirTeclas = &RedefinirTeclasJugador;
    }
    void TearDown() override
    {
        KLBWinTipoPartido::s_pRedefinirTeclas = m_pRedefinir;
        PruebaTipoPartido::TearDown();
    }
    // A match between clubs 40 (human, home) and 50: the page shows player 1 on the keyboard.
    KLBWinTipoPartido& PaginaConUnHumano()
    {
        Clubes(true, false);
        PartidoActual();
        return Abrir();
    }

    // Taking the type from the hook itself keeps the saved copy right if the hook's signature
    // changes.
    decltype(KLBWinTipoPartido::s_pRedefinirTeclas) m_pRedefinir = nullptr;
};

}  // namespace

// The whole script is queued first; the click posted at the end then opens the window, and the
// steps run while the page's messages are processed. Each posted click or key is checked in the
// following step, once the window has handled it.
TEST_F(ControlesMultijugador, DesdeLaPaginaOchoTeclasLlenanLasOchoFilas)
{
    KLBWinTipoPartido& p = PaginaConUnHumano();
    ASSERT_TRUE(p.Redefinir(0).IsCreated()) << "player 1 on the keyboard has its Redefinir button";
    // A copy by value, since the window writes each key into the page's options as it is pressed;
    // this is the baseline for what must not change.
    const COpcionesPartido antes = p.Copia();
    // A failed ASSERT inside a step leaves only that lambda, and a script that never ran would
    // fail nothing, so this flag tells the test body that the window was really seen.
    bool vista = false;
    CGFXGuion guion;
    guion
        .Accion([&] {
            KLBWinControlesMultijugador* w = VentanaTeclasAbierta();
            ASSERT_NE(w, nullptr) << "Redefinir opens the key window";
            vista = true;
            // -1 means that no row is waiting for a key; from 0 up it is the index of the waiting
            // row.
            EXPECT_EQ(w->FilaEspera(), -1);
            for (int i = 0; i < KLBWinControlesMultijugador::kFilas; ++i) {
                // A key without a name gives null, which the window shows as an empty label, so
                // null is compared as "".
                const char* n = NombreTecla(antes.m_anControles[i][0]);
                EXPECT_STREQ(w->BotonTecla(i).GetText(), n ? n : "") << i;
                // Rows 5, 6 and 7 carry a second label, for the key's second use; rows 0 to 4 have
                // none.
                EXPECT_EQ(w->SegundoRotulo(i).IsCreated(), i >= 5) << i;
            }
            EXPECT_TRUE(GFXPostClickControl(&w->BotonTecla(0)));
        })
        .Accion([&] { ASSERT_EQ(VentanaTeclasAbierta()->FilaEspera(), 0); });
    // Esc, Alt, F1 to F10 and the keypad's navigation keys leave row 0 waiting.
    for (int tecla : {1, 56, 59, 63, 68, 71, 73, 79, 81, 82, 83})
        guion.Tecla(tecla).Accion([&, tecla] {
            EXPECT_EQ(VentanaTeclasAbierta()->FilaEspera(), 0) << tecla;
            EXPECT_EQ(p.Copia().m_anControles[0][0], antes.m_anControles[0][0]) << tecla;
        });
    // Q, W, E, R, T, Y, then Q again (one key may serve two actions) and the extended up arrow.
    const int teclas[8] = {16, 17, 18, 19, 20, 21, 16, 328};
    // Each key fills the waiting row and moves the wait one down: 16 goes to row 0 and row 1
    // waits, and so on until 328 goes to row 7 and the wait ends at -1.
    for (int i = 0; i < 8; ++i)
        guion.Tecla(teclas[i]).Accion([&, i] {
            EXPECT_EQ(VentanaTeclasAbierta()->FilaEspera(), i == 7 ? -1 : i + 1) << i;
            // After the eighth key there is no next row, and i + 1 would be 8, past the last
            // button.
            if (i < 7) {
                EXPECT_TRUE(VentanaTeclasAbierta()->BotonTecla(i + 1).GetCheck()) << "the next row is shown pressed";
            }
        });
    guion.Tecla(30).Accion([&] {
        EXPECT_EQ(p.Copia().m_anControles[0][0], 16) << "with no row waiting a key changes nothing";
        EXPECT_TRUE(GFXPostClickControl(&VentanaTeclasAbierta()->BotonContinuar()));
    });
    guion.Encolar();
    GFXPostClickControl(&p.Redefinir(0));
    GFXProcesarMensajes();
    ASSERT_TRUE(vista);
    EXPECT_EQ(VentanaTeclasAbierta(), nullptr) << "CONTINUAR closed the window";
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(p.Copia().m_anControles[i][0], teclas[i]) << "row " << i;
        // Slot 0 is player 1's own and was checked above; the remaining slots must keep the values
        // from before the window opened.
        for (int j = 1; j < COpcionesPartido::kNumMandos; ++j)
            EXPECT_EQ(p.Copia().m_anControles[i][j], antes.m_anControles[i][j]) << "other players, row " << i;
    }
    // 328 is 256 + 72, the base code with the extended bit set. The options keep the full 328, and
    // only the name falls back to that of 72.
    EXPECT_STREQ(NombreTecla(328), NombreTecla(72)) << "an extended key shows its base key's name";
}

// The window is created without a modal loop and its handlers are called directly, so each effect
// can be checked on the next line with no script.
TEST_F(ControlesMultijugador, CancelarDevuelveLasOchoTeclasDeUnJugador)
{
    // Players 0..3 are restored; an index outside them writes nothing.
    for (int jugador : {0, 2, 3, 4, -1}) {
        COpcionesPartido op;
        op.PorDefecto();
        // Each cell gets its own value, from 2 to 33, so a key restored to the wrong row or player
        // would show: row 2 of player 3 holds 2 + 2 + 24 = 28.
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 4; ++j)
                op.m_anControles[i][j] = static_cast<uint16_t>(2 + i + 8 * j);
        const COpcionesPartido antes = op;
        KLBWinControlesMultijugador w;
        ASSERT_TRUE(w.Crear(&Ventana(), jugador, &op)) << jugador;
        w.BotonTecla(2).Clicked();
        ASSERT_EQ(w.FilaEspera(), 2);
        for (int tecla : {44, 45, 46})
            w.GFXEvKeyDown(tecla, 0, 0);
        // Keys 44, 45 and 46 went to rows 2, 3 and 4. The wait moves on to row 5 even for players
        // 4 and -1, whose keys are not stored.
        EXPECT_EQ(w.FilaEspera(), 5);
        EXPECT_FALSE(w.GFXEvLooseKeyboardFocus()) << "a waiting row keeps the focus";
        // The guard protects the test as well: 4 and -1 are not valid columns of the array read
        // here.
        if (jugador >= 0 && jugador <= 3) {
            EXPECT_EQ(op.m_anControles[2][jugador], 44);
            EXPECT_EQ(op.m_anControles[4][jugador], 46);
        }
        // The other players' keys changed behind the window stay as they are.
        const int otro = jugador == 0 ? 1 : 0;
        // 99 lies outside the 2 to 33 used above, so it can't be mistaken for a restored key. It
        // tells a cancel that puts back one player's column from one that puts back the whole
        // table.
        op.m_anControles[7][otro] = 99;
        CGFXButtonControl cancelar;
        cancelar.SetId(KLBWinControlesMultijugador::kIdCancelar);
        w.Cancelar(&cancelar);
        EXPECT_EQ(w.FilaEspera(), -1);
        EXPECT_TRUE(w.GFXEvLooseKeyboardFocus());
        // For players 4 and -1 this also proves that neither the three keys nor the cancel wrote
        // anywhere in the table.
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(op.m_anControles[i][j], (i == 7 && j == otro) ? 99 : antes.m_anControles[i][j])
                    << "player " << jugador << ", row " << i << ", slot " << j;
    }
}

TEST(DireccionOnline, SoloAnfitrionOPuntosYPuerto)
{
    struct SCaso {
        const char* texto;
        bool valida;
    };
    // The ports pin both ends of the range, 1 and 65535, with 0 and 65536 just outside; 070 is
    // refused for its leading zero although 70 would be in range. Hosts made of numbers and dots
    // must be four parts up to 255 without leading zeros, and don't pass as names instead. The
    // last text has 64 characters, one more than a DNS label may have.
    const SCaso casos[] = {
        {"127.0.0.1", true},
        {"127.0.0.1:7000", true},
        {"servidor-1.liga.example", true},
        {"servidor:1", true},
        {"servidor:65535", true},
        {"localhost", true},
        {"", false},
        {"servidor:0", false},
        {"servidor:65536", false},
        {"servidor:070", false},
        {"servidor:", false},
        {":7000", false},
        {"256.1.1.1", false},
        {"1.2.3", false},
        {"1.2.3.4.5", false},
        {"01.2.3.4", false},
        {"-malo.example", false},
        {"malo-.example", false},
        {"doble..punto", false},
        {"con espacio", false},
        {"a;rm -rf x", false},
        {"..\\..\\fichero", false},
        {"ruta/a", false},
        {"$(orden)", false},
        {"a:1:2", false},
        {"\"comillas\"", false},
        {"1234567890123456789012345678901234567890123456789012345678901234", false},
    };
    for (const SCaso& c : casos)
        EXPECT_EQ(KLBWinDireccionOnline::DireccionValida(c.texto), c.valida) << "\"" << c.texto << "\"";
    EXPECT_FALSE(KLBWinDireccionOnline::DireccionValida(nullptr));
}

TEST_F(ControlesMultijugador, VentanaDeDireccionSusTresResultados)
{
    // UNIRSE with an empty field, then with a bad address, keeps the window open; a good one closes
    // it with 30018 and the address in the caller's buffer.
    char direccion[KLBWinDireccionOnline::kBytesDireccion];
    // Filled with a byte that is not zero, so the terminator checked at the end must have been
    // written by the call.
    std::memset(direccion, 'x', sizeof direccion);
    CGFXGuion guion;
    guion.Accion([&] {
            KLBWinDireccionOnline* w = VentanaDireccionAbierta();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->Campo().GetTextLimit(), 32);
            EXPECT_TRUE(GFXPostClickId(w, KLBWinDireccionOnline::kIdUnirse));
        })
        .Accion([&] { ASSERT_NE(VentanaDireccionAbierta(), nullptr) << "an empty address does nothing"; })
        .Accion([&] { GFXPostClickControl(&VentanaDireccionAbierta()->Campo()); })
        .Texto("mal nombre")
        .Accion([&] { EXPECT_TRUE(GFXPostClickId(VentanaDireccionAbierta(), KLBWinDireccionOnline::kIdUnirse)); })
        .Accion([&] {
            ASSERT_NE(VentanaDireccionAbierta(), nullptr) << "a bad address does nothing";
            // Emptied first so that the next text stands alone and isn't added to the refused one.
            VentanaDireccionAbierta()->Campo().SetText("");
            GFXPostClickControl(&VentanaDireccionAbierta()->Campo());
        })
        .Texto("192.168.1.20:7000")
        .Accion([&] { EXPECT_TRUE(GFXPostClickId(VentanaDireccionAbierta(), KLBWinDireccionOnline::kIdUnirse)); });
    guion.Encolar();
    // The call returns only when the window ends, so the script has to be queued before it.
    EXPECT_EQ(PedirDireccionOnline(&Ventana(), direccion), KLBWinDireccionOnline::kResultadoUnirse);
    EXPECT_STREQ(direccion, "192.168.1.20:7000");
    // The address takes 17 characters and its terminator, so the end of the buffer is checked
    // apart from the text: it no longer holds the 'x'.
    EXPECT_EQ(direccion[sizeof direccion - 1], '\0');

    const struct {
        uint32_t id;
        int resultado;
    } botones[] = {{KLBWinDireccionOnline::kIdCrear, KLBWinDireccionOnline::kResultadoCrear},
                   {KLBWinDireccionOnline::kIdCancelar, KLBWinDireccionOnline::kResultadoCancelar}};
    for (const auto& b : botones) {
        // A known text put back on each round, to show that creating or cancelling leaves the
        // caller's buffer alone.
        std::strcpy(direccion, "antes");
        CGFXGuion g;
        g.Accion([&] { EXPECT_TRUE(GFXPostClickId(VentanaDireccionAbierta(), b.id)); });
        g.Encolar();
        EXPECT_EQ(PedirDireccionOnline(&Ventana(), direccion), b.resultado) << b.id;
        EXPECT_STREQ(direccion, "antes") << "only joining writes the address";
    }
}

// Both windows' buttons take their clicks on their pictures alone: CONTINUE, CANCEL, JOIN and CREATE
// stood in boxes ten pixels taller than their pictures, so that a click below one pressed it.
TEST_F(ControlesMultijugador, CadaBotonSoloSobreSuImagen)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    COpcionesPartido op;
    op.PorDefecto();
    KLBWinControlesMultijugador teclas;
    ASSERT_TRUE(teclas.Crear(&Ventana(), 0, &op));
    // Without a loaded picture there would be nothing to measure the button against, and the check
    // below could pass for nothing.
    ASSERT_TRUE(teclas.BotonContinuar().GetImage(0) && !teclas.BotonContinuar().GetImage(0)->IsEmpty());
    for (const SBotonFueraDeImagen& f : BotonesFueraDeImagen(teclas))
        ADD_FAILURE() << "keys: " << DescribirBotonFueraDeImagen(f);
    teclas.Close();
    char direccion[KLBWinDireccionOnline::kBytesDireccion] = {};
    KLBWinDireccionOnline w;
    ASSERT_TRUE(w.Crear(&Ventana(), direccion));
    for (const SBotonFueraDeImagen& f : BotonesFueraDeImagen(w))
        ADD_FAILURE() << "address: " << DescribirBotonFueraDeImagen(f);
    w.Close();
}

// Every name of a key, and of a key's second use, fits its column in every language: the German
// shot key, "Schuss/Abschluss", ran past both ends of its label.
TEST_F(ControlesMultijugador, LosNombresDeLasTeclasCabenEnCadaIdioma)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    const CIdiomaRestaurado restaurado(true);
    for (int32_t idioma = 1; idioma <= 7; ++idioma) {
        SCOPED_TRACE(idioma);
        // The language is set before the window is created, so that its labels are made with that
        // language's texts.
        textos::principal::AplicarIdiomaJuego(idioma);
        COpcionesPartido op;
        op.PorDefecto();
        KLBWinControlesMultijugador w;
        ASSERT_TRUE(w.Crear(&Ventana(), 0, &op));
        // Faults noted by earlier drawing are dropped, so those read below come from this window's
        // repaint.
        GFXBorrarFaltasTexto();
        GFXRepintarComprobandoTextos();
        // Counts the drawn texts equal to the shot key's name. With none drawn, the search for cut
        // texts would find no fault and prove nothing.
        int vistos = 0;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            vistos += t.texto == tx_ventanaopciones::TX_CONTROL_DISPAROREMATE;
        EXPECT_GT(vistos, 0) << "the shot key's name is drawn";
        // Only texts that were cut fail the test; other kinds of fault in the list are passed
        // over.
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.control << ": " << f.texto;
        GFXBorrarFaltasTexto();
        w.Close();
    }
}

namespace {

// The key definition windows name a key that is no character in the player's language, a
// character key by its character: the arrows read "Up", "Left" in English, "Arr", "Izq" in Spanish.
TEST(NombresTeclas, LasTeclasConNombreEnElIdiomaDelJugador)
{
    const CIdiomaRestaurado restaurado(true);
    // Code 0x80 | 80 is the down arrow with the extended bit used here, and must give the same
    // name as plain 80. "Entr\xE9" "e" is split because a hex escape takes in every hex digit
    // after it and would swallow the last e.
    const struct {
        int32_t idioma;
        uint32_t codigo;
        const char* nombre;
    } casos[] = {
        {textos::kIdiomaIngles, 72, "Up"},      {textos::kIdiomaIngles, 75, "Left"},
        {textos::kIdiomaIngles, 57, "Space"},   {textos::kIdiomaIngles, 0x80 | 80, "Down"},
        {textos::kIdiomaIngles, 30, "a"},       {textos::kIdiomaEspanol, 72, "Arr"},
        {textos::kIdiomaEspanol, 75, "Izq"},    {textos::kIdiomaEspanol, 30, "a"},
        {textos::kIdiomaAleman, 29, "Strg"},    {textos::kIdiomaFrances, 28, "Entr\xE9" "e"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.idioma) + " " + std::to_string(c.codigo));
        textos::principal::AplicarIdiomaJuego(c.idioma);
        const char* nombre = NombreTeclaIdioma(c.codigo);
        ASSERT_NE(nombre, nullptr);
        EXPECT_STREQ(nombre, c.nombre);
    }
    // Code 0 gives null and not an empty string, so a caller has to test the result before using
    // it as text.
    EXPECT_EQ(NombreTeclaIdioma(0), nullptr) << "no key";
}

}  // namespace
