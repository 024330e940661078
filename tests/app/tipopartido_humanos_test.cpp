// Tests of the match-type page with human clubs: the player rows forced in for one or two human
// clubs, the tactic rows of a computer club, the capture of tactic keys from the keyboard, the
// away club's keys carried in the first slot, and the players' columns named.
#include "tipopartido_comun.h"

#include "app/tipopartido.h"
#include "app/ventanaopciones.h"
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

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

class TipoPartidoHumanos : public PruebaTipoPartido {
protected:
    void SetUp() override
    {
        PruebaTipoPartido::SetUp();
        PartidoActual();
        PartidoEnCurso = 0;
    }
    // The page opened afresh in each language with texts of its own, for `paso`.
    template <class Paso>
    void EnCadaIdioma(Paso paso)
    {
        for (int32_t idioma = 1; idioma <= 7; ++idioma) {
            SCOPED_TRACE(idioma);
            textos::principal::AplicarIdiomaJuego(idioma);
            paso(Abrir());
        }
    }
    void Salir(int id)
    {
        CGFXButtonControl b;
        b.SetId(static_cast<uint32_t>(id));
        m_pPagina->OnSalir(&b);
    }
};

}  // namespace

TEST_F(TipoPartidoHumanos, DosClubesHumanos)
{
    Clubes(true, true);
    KLBWinTipoPartido& p = Abrir();
    // Players 1 and 2 play, home and away; neither can be taken out or moved.
    for (int j = 0; j < 2; ++j) {
        EXPECT_TRUE(p.Participa(j).GetCheck()) << j;
        EXPECT_FALSE(p.Participa(j).IsEnabled()) << j;
        EXPECT_FALSE(p.Lado(j).IsEnabled()) << j;
        EXPECT_TRUE(p.Dispositivo(j).IsCreated()) << j;
        EXPECT_EQ(p.Copia().m_abLadoMando[j], j) << j;
    }
    EXPECT_FALSE(p.Participa(2).GetCheck());
    EXPECT_EQ(p.Copia().m_abLadoMando[2], COpcionesPartido::kSinLado);
    // Both sides have four enabled tactic keys.
    for (int s = 0; s < 2; ++s)
        for (int r = 0; r < 4; ++r)
            EXPECT_TRUE(p.BotonTecla(s, r).IsEnabled()) << s << "/" << r;
}

TEST_F(TipoPartidoHumanos, SoloElLocalHumano)
{
    Clubes(true, false);
    KLBWinTipoPartido& p = Abrir();
    EXPECT_TRUE(p.Participa(0).GetCheck());
    EXPECT_FALSE(p.Participa(0).IsEnabled());
    EXPECT_FALSE(p.Lado(0).IsEnabled());
    EXPECT_EQ(p.Copia().m_abLadoMando[0], 0);
    EXPECT_FALSE(p.Participa(1).GetCheck());
    // The computer club shows one tactic row, its key button disabled.
    EXPECT_TRUE(p.BotonTecla(1, 0).IsCreated());
    EXPECT_FALSE(p.BotonTecla(1, 0).IsEnabled());
    EXPECT_FALSE(p.BotonTecla(1, 1).IsCreated());
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(p.BotonTecla(0, r).IsEnabled()) << r;
    // A second player joining takes the home side too.
    p.Participa(2).Clicked();
    EXPECT_TRUE(p.Participa(2).GetCheck());
    EXPECT_EQ(p.Copia().m_abLadoMando[2], 0);
}

TEST_F(TipoPartidoHumanos, CapturaDeTeclasTacticas)
{
    Clubes(true, false);
    KLBWinTipoPartido& p = Abrir();
    EXPECT_EQ(p.FilaCaptura(), -1);
    p.BotonTecla(0, 1).Clicked();
    EXPECT_EQ(p.FilaCaptura(), 1);
    EXPECT_EQ(p.LadoCaptura(), 0);
    const COpcionesPartido antes = p.Copia();
    // Escape, Alt, F1 to F10 and the keypad's navigation keys are refused.
    for (int tecla : {1, 56, 59, 63, 68, 71, 73, 79, 81, 82, 83}) {
        p.GFXEvKeyDown(tecla, 0, 0);
        EXPECT_EQ(p.FilaCaptura(), 1) << tecla;
        EXPECT_EQ(p.Copia().m_anAtajosTactica[1], antes.m_anAtajosTactica[1]) << tecla;
    }
    // Q (16) goes to row 1, then W (17) twice to rows 2 and 3; the capture
    // ends after row 3; row 0 keeps its key.
    p.GFXEvKeyDown(16, 0, 0);
    EXPECT_EQ(p.Copia().m_anAtajosTactica[1], 16);
    EXPECT_EQ(p.FilaCaptura(), 2);
    p.GFXEvKeyDown(17, 0, 0);
    p.GFXEvKeyDown(17, 0, 0);
    EXPECT_EQ(p.FilaCaptura(), -1);
    EXPECT_EQ(p.Copia().m_anAtajosTactica[2], 17);
    EXPECT_EQ(p.Copia().m_anAtajosTactica[3], 17) << "one key may serve several tactics";
    EXPECT_EQ(p.Copia().m_anAtajosTactica[0], antes.m_anAtajosTactica[0]);
    for (int r = 4; r < 8; ++r)
        EXPECT_EQ(p.Copia().m_anAtajosTactica[r], antes.m_anAtajosTactica[r]) << "the away slot is untouched";
    // With no row waiting a key changes nothing.
    p.GFXEvKeyDown(18, 0, 0);
    EXPECT_EQ(p.Copia().m_anAtajosTactica[0], antes.m_anAtajosTactica[0]);
    EXPECT_STREQ(p.BotonTecla(0, 1).GetText(), NombreTecla(16));
}

TEST_F(TipoPartidoHumanos, SoloElVisitanteHumanoUsaElPrimerHueco)
{
    Clubes(false, true);
    const uint16_t primero[4] = {2, 3, 4, 5}, segundo[4] = {8, 9, 10, 11};
    for (int r = 0; r < 4; ++r) {
        m_Opciones.m_anAtajosTactica[r] = primero[r];
        m_Opciones.m_anAtajosTactica[4 + r] = segundo[r];
    }
    KLBWinTipoPartido& p = Abrir();
    EXPECT_EQ(p.Copia().m_abLadoMando[0], 1) << "player 1 plays the away club";
    // The away rows show the first slot's keys.
    for (int r = 0; r < 4; ++r)
        EXPECT_STREQ(p.BotonTecla(1, r).GetText(), NombreTecla(primero[r])) << r;
    p.BotonTecla(1, 0).Clicked();
    EXPECT_EQ(p.LadoCaptura(), 1);
    p.GFXEvKeyDown(30, 0, 0);  // A
    Salir(915);
    EXPECT_EQ(m_Opciones.m_anAtajosTactica[0], 30) << "the edited away keys go to the first slot";
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(m_Opciones.m_anAtajosTactica[r], primero[r]) << r;
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(m_Opciones.m_anAtajosTactica[4 + r], segundo[r]) << "the caller's second slot stays";
}

// The tactic keys of the human club read on the page's dark panel, and on the box shown while a key
// waits for its press: each key is drawn and none is too close in colour to what lies beneath.
TEST_F(TipoPartidoHumanos, LasTeclasTacticasSeLeenSobreElPanel)
{
    Clubes(true, false);
    KLBWinTipoPartido& p = Abrir();
    for (const bool esperando : {false, true}) {
        SCOPED_TRACE(esperando ? "every key shown waiting" : "no key waiting");
        for (int r = 0; r < 4; ++r)
            p.BotonTecla(0, r).SetCheck(esperando ? 1 : 0);
        GFXRepintarComprobandoTextos();
        for (int r = 0; r < 4; ++r) {
            const std::string tecla = p.BotonTecla(0, r).GetText();
            ASSERT_FALSE(tecla.empty()) << r;
            bool visto = false;
            for (const GFXTextoDibujado& t : GFXTextosDibujados())
                visto = visto || t.texto == tecla;
            EXPECT_TRUE(visto) << "key " << tecla << " drawn";
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_FALSE(f.tipo == GFXFaltaTexto::kContraste && f.texto == tecla)
                    << "key " << tecla << " at contrast " << f.contraste;
        }
    }
    GFXBorrarFaltasTexto();
}

// Each player's column of the control panel is named ("JUGADOR 1" ... "JUGADOR 4") over the panel,
// across his toggle and side button, whole and legible, in every language with texts of its own; the
// toggle and the side button say in the help line what they do.
TEST_F(TipoPartidoHumanos, CadaJugadorTieneSuEtiquetaYSusBotonesDicenQueHacen)
{
    const CIdiomaRestaurado restaurado(true);
    Clubes(true, false);
    EnCadaIdioma([&](KLBWinTipoPartido& p) {
        GFXRepintarComprobandoTextos();
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(j);
            const std::string etiqueta = p.EtiquetaJugador(j).GetText();
            EXPECT_EQ(etiqueta, tx_ventanaopciones::TX_CONTROL_JUGADOR[j]);
            EXPECT_NE(etiqueta.find(std::to_string(j + 1)), std::string::npos) << etiqueta;
            const CRectangulo rc = p.EtiquetaJugador(j).GetRect();
            EXPECT_LE(rc.left, p.Participa(j).GetRect().left);
            EXPECT_GE(rc.right, p.Lado(j).GetRect().right);
            EXPECT_LE(rc.bottom, p.Club(j).GetRect().top) << "over the panel's rows";
            bool visto = false;
            for (const GFXTextoDibujado& t : GFXTextosDibujados())
                visto = visto || t.texto == etiqueta;
            EXPECT_TRUE(visto) << etiqueta;
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_NE(f.texto, etiqueta) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
            EXPECT_STREQ(p.Participa(j).GetToolTipText(), tx_ventanaopciones::TX_CONTROL_PARTICIPA);
            EXPECT_STREQ(p.Lado(j).GetToolTipText(), tx_ventanaopciones::TX_CONTROL_CAMBIAR_LADO);
        }
        EXPECT_GT(std::strlen(tx_ventanaopciones::TX_CONTROL_PARTICIPA), 0u);
        EXPECT_GT(std::strlen(tx_ventanaopciones::TX_CONTROL_CAMBIAR_LADO), 0u);
        EXPECT_STRNE(tx_ventanaopciones::TX_CONTROL_PARTICIPA, tx_ventanaopciones::TX_CONTROL_CAMBIAR_LADO);
        GFXBorrarFaltasTexto();
        m_pPagina.reset();
    });
}

// The players' columns of the control panel: with all four players in, on the keyboard (its
// picture and its redefine button shown), no control of a column lies over another one of any
// column (a player's toggle sat under his device's picture); only a player's device button runs on
// under his redefine button, the two one stack. And the toggle lies over its box in the background,
// with its cross when its player is in though it cannot be changed.
TEST_F(TipoPartidoHumanos, NingunControlDeLosJugadoresTapaOtro)
{
    Clubes(true, false);
    m_Opciones.m_anTipoMando[0] = m_Opciones.m_anTipoMando[1] = 0;
    m_Opciones.m_anTipoMando[2] = m_Opciones.m_anTipoMando[3] = 0;
    KLBWinTipoPartido& p = Abrir();
    // Player 1 plays the human club: his toggle cannot be changed, and still shows its cross; the
    // others' show theirs only once checked.
    ASSERT_FALSE(p.Participa(0).IsEnabled());
    EXPECT_NE(p.Participa(0).GetImage(4), nullptr) << "player 1 is in, and his box must say so";
    EXPECT_EQ(p.Participa(0).GetImage(4), p.Participa(0).GetImage(2));
    EXPECT_NE(p.Participa(1).GetImage(2), nullptr);
    for (int j = 1; j < 4; ++j)
        p.Participa(j).Clicked();
    struct SControl {
        int jugador;
        const char* nombre;
        CRORIridow* ventana;
    };
    std::vector<SControl> controles;
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        ASSERT_TRUE(p.Participa(j).GetCheck());
        ASSERT_TRUE(p.ImagenDispositivo(j).IsCreated());
        ASSERT_TRUE(p.Redefinir(j).IsCreated());
        controles.push_back({j, "toggle", &p.Participa(j)});
        controles.push_back({j, "side", &p.Lado(j)});
        controles.push_back({j, "club", &p.Club(j)});
        controles.push_back({j, "device picture", &p.ImagenDispositivo(j)});
        controles.push_back({j, "device", &p.Dispositivo(j)});
        controles.push_back({j, "redefine", &p.Redefinir(j)});
        // The toggle on its box of the background: x 30, 179, 328, 477, 20 pixels wide, at y 387.
        EXPECT_EQ(p.Participa(j).GetRect(), CRectangulo(30 + 149 * j, 387, 50 + 149 * j, 406));
    }
    for (size_t a = 0; a < controles.size(); ++a)
        for (size_t b = a + 1; b < controles.size(); ++b) {
            const SControl& x = controles[a];
            const SControl& y = controles[b];
            if (x.jugador == y.jugador && std::string(x.nombre) == "device" && std::string(y.nombre) == "redefine")
                continue;
            EXPECT_TRUE(x.ventana->GetRect().Interseccion(y.ventana->GetRect()).IsEmpty())
                << "player " << x.jugador + 1 << "'s " << x.nombre << " and player " << y.jugador + 1 << "'s "
                << y.nombre;
        }
}

// Every button of the page takes its clicks on its picture alone, and its caption still fits it in
// every language: CONFIGURATION and the players' device and redefine buttons stood in boxes eight
// pixels wider than their pictures.
TEST_F(TipoPartidoHumanos, CadaBotonSoloSobreSuImagen)
{
    const CIdiomaRestaurado restaurado(true);
    Clubes(true, false);
    m_Opciones.m_anTipoMando[0] = m_Opciones.m_anTipoMando[1] = 0;
    m_Opciones.m_anTipoMando[2] = m_Opciones.m_anTipoMando[3] = 0;
    EnCadaIdioma([&](KLBWinTipoPartido& p) {
        for (int j = 1; j < 4; ++j)
            p.Participa(j).Clicked();
        ASSERT_TRUE(p.Redefinir(3).IsCreated());
        ASSERT_TRUE(p.Configuracion().GetImage(0) && !p.Configuracion().GetImage(0)->IsEmpty());
        for (const SBotonFueraDeImagen& f : BotonesFueraDeImagen(p))
            ADD_FAILURE() << DescribirBotonFueraDeImagen(f);
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.control << ": " << f.texto;
        // CONFIGURATION's caption keeps clear of its picture's ends ("CONFIGURACIÓN" touched both).
        const CRectangulo boton = p.Configuracion().GetAbsRect();
        int vistos = 0;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            if (t.texto == tx_ventanaopciones::TEXT_PARTIDO_CONFIGURACION)
                for (const CRectangulo& l : t.lineas) {
                    ++vistos;
                    EXPECT_GE(l.left, boton.left + 4) << t.texto;
                    EXPECT_LE(l.right, boton.right - 4) << t.texto;
                }
        EXPECT_GT(vistos, 0);
        GFXBorrarFaltasTexto();
        m_pPagina.reset();
    });
}

// The match length's three caption lines stand whole on the length panel, one under the other and
// clear of the first length's button, in every language: the French "JEU" ran onto the "4".
TEST_F(TipoPartidoHumanos, ElTituloDeLaDuracionNoTocaLosBotones)
{
    const CIdiomaRestaurado restaurado(true);
    Clubes(true, false);
    EnCadaIdioma([&](KLBWinTipoPartido& p) {
        ASSERT_TRUE(p.BotonDuracion(0).IsCreated());
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.control << ": " << f.texto;
        const CRectangulo boton = p.BotonDuracion(0).GetAbsRect();
        int anterior = -1000;
        for (int i = 0; i < 3; ++i) {
            const std::string texto = p.TituloDuracion(i).GetText();
            int lineas = 0;
            for (const GFXTextoDibujado& t : GFXTextosDibujados())
                if (t.texto == texto && !texto.empty())
                    for (const CRectangulo& l : t.lineas) {
                        ++lineas;
                        EXPECT_GE(l.top, anterior + 1) << "\"" << texto << "\" runs into the line above";
                        EXPECT_LE(l.bottom, boton.top - 5) << "\"" << texto << "\" against the first button";
                        anterior = std::max(anterior, l.bottom);
                    }
            EXPECT_EQ(lineas, 1) << "\"" << texto << "\"";
        }
        GFXBorrarFaltasTexto();
        m_pPagina.reset();
    });
}

namespace {

// The relative luminance of a colour, for the contrast ratio of two.
double Luminancia(uint32_t rgb)
{
    auto canal = [](uint32_t v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal((rgb >> 16) & 0xFF) + 0.7152 * canal((rgb >> 8) & 0xFF) + 0.0722 * canal(rgb & 0xFF);
}

// The page's top heading reads as a heading once the whole screen is painted: its white letters stay
// white over the top bar's blended lower edge (drawn into the background, the bar dimmed them to a
// grey of 3.6:1), well over 4.5:1 against what lies around them.
TEST_F(TipoPartidoHumanos, ElTituloDeLaPaginaSeLeeSobreLaBarraDeArriba)
{
    Clubes(true, false);
    KLBWinTipoPartido& p = Abrir();
    GFXRepintarTodo();
    ASSERT_STREQ(p.TituloTipo().GetText(), tx_ventanaopciones::TX_OPCIONES_TIPOPARTIDO);
    const CRectangulo rc = p.TituloTipo().GetAbsRect();
    std::vector<double> luz;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            luz.push_back(Luminancia(GFXPixel(x, y) & 0xFFFFFF));
    ASSERT_FALSE(luz.empty());
    std::sort(luz.begin(), luz.end());
    const double fondo = luz[luz.size() / 2], tinta = luz.back();
    EXPECT_GT((tinta + 0.05) / (fondo + 0.05), 7.0) << "the heading's brightest ink against the median beneath";
}

}  // namespace

// Where nobody plays the match with a keyboard or a pad (WATCH, HIGHLIGHTS, RESULT) the players'
// columns are not shown: no column names, toggles, side buttons or club names, and each toggle's
// box of the background covered in the panel's colour; a line across the panel says where the
// controls are chosen instead, drawn whole and legible in every language. INTERACTIVE brings the
// columns back, player 1 in on his device and the boxes uncovered.
TEST_F(TipoPartidoHumanos, SinMandosElPanelDiceDondeSeEligen)
{
    const CIdiomaRestaurado restaurado(true);
    Clubes(true, false);
    EnCadaIdioma([&](KLBWinTipoPartido& p) {
        ASSERT_EQ(m_Opciones.m_nModo, 0);
        for (int boton : {2, 4, 5, 1}) {
            SCOPED_TRACE(boton);
            p.BotonTipo(boton).Clicked();
            const bool mandos = boton == 1;
            GFXRepintarComprobandoTextos();
            const CGFXStaticControl& nota = p.NotaMandos();
            EXPECT_EQ(nota.IsVisible(), !mandos);
            EXPECT_STREQ(nota.GetText(), tx_ventanaopciones::TX_CONTROL_SOLO_INTERACTIVO);
            bool notaVista = false;
            for (const GFXTextoDibujado& t : GFXTextosDibujados()) {
                notaVista = notaVista || t.texto == nota.GetText();
                for (int j = 0; j < 4; ++j)
                    if (!mandos)
                        EXPECT_NE(t.texto, p.EtiquetaJugador(j).GetText()) << "a column named where none is";
            }
            EXPECT_EQ(notaVista, !mandos);
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_NE(f.texto, nota.GetText()) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "contrast");
            GFXBorrarFaltasTexto();
            for (int j = 0; j < 4; ++j) {
                SCOPED_TRACE(j);
                EXPECT_EQ(p.EtiquetaJugador(j).IsVisible(), mandos);
                EXPECT_EQ(p.Participa(j).IsVisible(), mandos);
                EXPECT_EQ(p.Lado(j).IsVisible(), mandos);
                EXPECT_EQ(p.Club(j).IsVisible(), mandos);
                EXPECT_EQ(p.TapaCasilla(j).IsVisible(), !mandos);
                // The box's frame (its edge, drawn light in the background) shows only with the columns.
                const CRectangulo caja = p.Participa(j).GetRect();
                const uint32_t panel = GFXPixel(caja.right + 4, (caja.top + caja.bottom) / 2) & 0xFFFFFF;
                const uint32_t borde = GFXPixel(caja.left, caja.top + 5) & 0xFFFFFF;
                EXPECT_EQ(borde == panel, !mandos) << std::hex << borde << " " << panel;
                EXPECT_EQ(p.Dispositivo(j).IsCreated(), mandos && j == 0);
            }
            for (int j = 0; j < 4; ++j)
                EXPECT_TRUE(nota.GetRect().Interseccion(p.Participa(j).GetRect()).IsEmpty())
                    << "the line stands clear of box " << j;
        }
        m_pPagina.reset();
    });
}

// A record in INTERACTIVE opened where the machine has no 3D: the page comes up on RESULT, the mode
// it falls back to, and is laid out for it: RESULT's button chosen alone, the players' columns put
// away with the line that says where the controls are chosen, no device buttons, and the record's
// sides of the players as they were. A record that asks for VISIONADO does the same; the summary
// stays itself.
TEST_F(TipoPartidoHumanos, Sin3DLaPaginaSeMuestraParaElModoQueQueda)
{
    Clubes(true, false);
    GFXPonerListaAPIs(nullptr);
    ASSERT_FALSE(CGFXMainWindow::Is3DOK());
    struct Caso {
        int modo, modoQueQueda, boton;
    };
    const Caso casos[] = {{0, 4, 5}, {3, 4, 5}, {1, 4, 5}, {2, 2, 4}, {4, 4, 5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        m_Opciones.PorDefecto();
        m_Opciones.m_nModo = c.modo;
        const COpcionesPartido antes = m_Opciones;
        KLBWinTipoPartido& p = Abrir();
        EXPECT_EQ(p.Copia().m_nModo, c.modoQueQueda);
        for (int boton : {1, 2, 4, 5})
            EXPECT_EQ(p.BotonTipo(boton).GetCheck() != 0, boton == c.boton) << boton;
        EXPECT_TRUE(p.NotaMandos().IsVisible());
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE(j);
            EXPECT_FALSE(p.EtiquetaJugador(j).IsVisible());
            EXPECT_FALSE(p.Participa(j).IsVisible());
            EXPECT_FALSE(p.Participa(j).GetCheck());
            EXPECT_FALSE(p.Lado(j).IsVisible());
            EXPECT_TRUE(p.TapaCasilla(j).IsVisible());
            EXPECT_FALSE(p.Dispositivo(j).IsCreated());
            EXPECT_STREQ(p.Club(j).GetText(), "");
            EXPECT_EQ(p.Copia().m_abLadoMando[j], antes.m_abLadoMando[j]);
        }
        for (int s = 0; s < 2; ++s)
            for (int r = 0; r < 4; ++r)
                if (p.BotonTecla(s, r).IsCreated())
                    EXPECT_EQ(p.BotonTecla(s, r).IsEnabled(), s == 0 && c.modoQueQueda != 4) << s << " " << r;
        m_pPagina.reset();
    }
}
