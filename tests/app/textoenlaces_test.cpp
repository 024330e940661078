// Tests of the hypertext control: link marks, wrapping that never breaks inside a link, vertical
// centring, texts past the character limit, and where a click on a player or team link leads.
#include "app_entorno.h"

#include "app/enlacewidgets.h"
#include "app/textoenlaces.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "platform/lienzo/excepcion.h"

namespace {

// Builds a text control of 300 by 60 pixels on a popup and checks it through what it hands back.
// PonerTexto takes the marked-up string; the tests then read the plain text, the link records, the
// place of each character and the child control of each link. Clicks and pointer moves are sent by
// calling those child controls' handlers directly. A click's outcome is read from the popup's
// modal result and from two globals, EnlaceWidgets() and PeticionFichaJugador(), which TearDown
// puts back to defaults so that no test inherits another's state.
class TextoEnlaces : public PruebaApp {
protected:
    void SetUp() override
    {
        PruebaApp::SetUp();
        Ventana();
        // The popup comes first because it is the text control's parent; a fatal check stops SetUp
        // before a child is made on a missing window.
        ASSERT_NE(m_Pantalla.Create(&Ventana(), CRectangulo(0, 0, 800, 600), "", 0, 1), 0);
        ASSERT_NE(m_Texto.Create(&m_Pantalla, CRectangulo(100, 100, 400, 160), "helncb10", 0, 7), 0);
    }
    void TearDown() override
    {
        // Taken down from the inside out: the links, the text control, its parent, and the
        // application last.
        m_Texto.Vaciar();
        m_Texto.Close();
        m_Pantalla.Close();
        // The click test ends with a hook that throws, so the hook must not outlive it.
        EnlaceWidgets() = CEnlaceWidgets();
        PeticionFichaJugador() = CPeticionFichaJugador();
        PruebaApp::TearDown();
    }
    // Clubs 40 (the manager's) and 50, player 1234 of club 40 and player 77 of club 50.
    void Mundo()
    {
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        equipos.m_aEquipos.SetSize(2);
        equipos.m_aEquipos[0].m_nId = 40;
        equipos.m_aEquipos[1].m_nId = 50;
        CListaManagers& managers = *CContextoJuego::m_pListaManagers;
        managers.SetSize(1);
        managers[0].m_nEquipo = 40;
        // Of the two clubs only 40 gets an office, to go with its manager; 50 stays without one.
        equipos.m_aEquipos[0].m_pOficina = new CHumanoEquipo();
        CListaJugadores& jugadores = *CContextoJuego::m_pListaJugadores;
        // Only the first pair spells out its type; the second brace takes it from there.
        for (auto [id, equipo] : {std::pair<uint32_t, uint16_t>{1234, 40}, {77, 50}}) {
            auto* j = new CJugador();
            j->m_nId = id;
            j->m_nEquipo = equipo;
            ASSERT_NE(jugadores.Insertar(j), nullptr);
        }
    }

    // Declared before the text control so that it is destroyed after it.
    CKlbGFXPopup m_Pantalla;
    CTextoEnlaces m_Texto;
};

TEST_F(TextoEnlaces, MarcasDeJugadorYEquipo)
{
    // What a link should hold. inicio and longitud count characters of the plain text, after the
    // marks are gone; tipo is 1 for a J mark and 2 for an E mark.
    struct Enlace {
        uint32_t inicio, longitud, id, tipo;
        std::string texto;
    };
    // In the first row "Fichaje de " is 11 characters long, so Ruiz starts at 11. In the row with
    // two adjoining links the plain text is "ab BC", which puts B at 3 and C at 4. An opening mark
    // that is never closed disappears but makes no link.
    const struct {
        const char* entrada;
        const char* plano;
        std::vector<Enlace> enlaces;
    } casos[] = {
        {"Fichaje de <J>Ruiz|1234</> hoy", "Fichaje de Ruiz hoy", {{11, 4, 1234, 1, "Ruiz"}}},
        {"<E>Club Norte|50</> gana", "Club Norte gana", {{0, 10, 50, 2, "Club Norte"}}},
        {"<J>Sin id</>", "Sin id", {{0, 6, 0, 1, "Sin id"}}},
        // Another opening mark is no link, but its end mark goes all the same.
        {"<X>nada</> y <J>A|7</>", "<X>nada y A", {{10, 1, 7, 1, "A"}}},
        {"<J>abierto sin fin", "abierto sin fin", {}},
        {"a</>b <E>B|3</><J>C|4</>", "ab BC", {{3, 1, 3, 2, "B"}, {4, 1, 4, 1, "C"}}},
        {"", "", {}},
    };
    for (const auto& c : casos) {
        m_Texto.PonerTexto(c.entrada);
        EXPECT_EQ(m_Texto.GetTextoPlano(), c.plano) << c.entrada;
        // One control serves every row, so a link left over from the previous text would show up
        // here. The check is fatal because the loop below indexes by the expected count.
        ASSERT_EQ(m_Texto.NumEnlaces(), static_cast<int>(c.enlaces.size())) << c.entrada;
        for (size_t i = 0; i < c.enlaces.size(); ++i) {
            const auto& e = m_Texto.GetEnlace(static_cast<int>(i));
            EXPECT_EQ(e.inicio, c.enlaces[i].inicio) << c.entrada;
            EXPECT_EQ(e.longitud, c.enlaces[i].longitud) << c.entrada;
            EXPECT_EQ(e.id, c.enlaces[i].id) << c.entrada;
            EXPECT_EQ(e.tipo, c.enlaces[i].tipo) << c.entrada;
            EXPECT_EQ(e.texto, c.enlaces[i].texto) << c.entrada;
            ASSERT_NE(m_Texto.GetControlEnlace(static_cast<int>(i)), nullptr);
            EXPECT_STREQ(m_Texto.GetControlEnlace(static_cast<int>(i))->GetText(), c.enlaces[i].texto.c_str());
        }
    }
}

TEST_F(TextoEnlaces, NuncaPartePorDentroDeUnEnlace)
{
    const CGFXFontInfo* f = GFXGetFontInfo("helncb10");
    // The area ends right after "aaaa bbb": the blank inside the link would
    // be the last break point, but it may not break there.
    const int ancho = f->TextWidth("aaaa bbb");
    m_Texto.PonerArea(CRectangulo(0, 0, ancho, 60));
    m_Texto.PonerTexto("aaaa <J>bbb ccc|5</> dddd");
    const std::string& t = m_Texto.GetTextoPlano();
    // The line break is written over a blank and not inserted, so the length stays 4 + 1 + 7 + 1 +
    // 4 = 17 and the links' offsets still hold.
    ASSERT_EQ(t.size(), 17u);  // "aaaa bbb ccc dddd"
    EXPECT_EQ(t[4], '\n') << "the blank before the link breaks the line";
    // Indices 5 to 11 are the link "bbb ccc"; its inner blank is at 8.
    for (size_t i = 5; i < 12; ++i)
        EXPECT_NE(t[i], '\n') << i;
    const auto& e = m_Texto.GetEnlace(0);
    for (uint32_t i = e.inicio; i < e.inicio + e.longitud; ++i)
        EXPECT_EQ(m_Texto.GetPosicion(static_cast<int>(i)).y, m_Texto.GetPosicion(static_cast<int>(e.inicio)).y);
    EXPECT_EQ(m_Texto.GetPosicion(5).x, 0) << "the link starts the second line";
    // Every character starts inside the area.
    for (size_t i = 0; i < t.size(); ++i)
        EXPECT_LT(m_Texto.GetPosicion(static_cast<int>(i)).x, ancho) << i;
    // The link control sits over its characters.
    const CRectangulo rc = m_Texto.GetControlEnlace(0)->GetRect();
    EXPECT_EQ(rc.left, 0);
    EXPECT_EQ(rc.top, m_Texto.GetPosicion(5).y);
    EXPECT_EQ(rc.Width(), f->TextWidth("bbb ccc"));
}

TEST_F(TextoEnlaces, UnaLineaQuedaCentrada)
{
    const CGFXFontInfo* f = GFXGetFontInfo("helncb10");
    const int alto = f->GetLineSkip();
    m_Texto.PonerArea(CRectangulo(10, 20, 300, 80));
    m_Texto.PonerTexto("corto");
    // (bottom - line height - last y - top) / 2 with a single line at y 0.
    EXPECT_EQ(m_Texto.GetPosicion(0).y, (80 - alto - 0 - 20) / 2);
    // The control was created from (100, 100) to (400, 160), hence 300 by 60 in its own
    // coordinates.
    m_Texto.PonerArea(CRectangulo());
    EXPECT_EQ(m_Texto.GetArea(), CRectangulo(0, 0, 300, 60)) << "an empty area means the whole control";
}

TEST_F(TextoEnlaces, TextoLargoSeCortaEnElLimite)
{
    // 1,020 characters, a link that crosses the limit, then 2,000 more with links.
    std::string largo(1020, 'x');
    // The limit falls after 1,020 + 4 characters, inside the link's text, which is cut to "Larg"
    // and stays a link.
    largo += "<J>Largo|9</>";
    for (int i = 0; i < 200; ++i)
        largo += "yyyy <E>Z|3</> ";
    m_Texto.PonerArea(CRectangulo(0, 0, 300, 60));
    m_Texto.PonerTexto(largo.c_str());
    const std::string& t = m_Texto.GetTextoPlano();
    // Wrapping must not change the count, even with a run of x that has no blank to break at.
    ASSERT_EQ(t.size(), static_cast<size_t>(CTextoEnlaces::kMaxCaracteres));
    EXPECT_EQ(t.substr(1020, 4), "Larg");
    ASSERT_EQ(m_Texto.NumEnlaces(), 1) << "links past the limit are dropped";
    EXPECT_EQ(m_Texto.GetEnlace(0).inicio, 1020u);
    EXPECT_EQ(m_Texto.GetEnlace(0).longitud, 4u);
    EXPECT_EQ(m_Texto.GetEnlace(0).texto, "Larg");
    // A new text replaces it whole.
    m_Texto.PonerTexto("<J>B|2</>");
    EXPECT_EQ(m_Texto.GetTextoPlano(), "B");
    EXPECT_EQ(m_Texto.NumEnlaces(), 1);
    // A huge id is no id.
    m_Texto.PonerTexto("<J>N|99999999999999999999</>");
    // Twenty nines overflow even 64 bits; the id reads as 0, the same as a link written without
    // one.
    EXPECT_EQ(m_Texto.GetEnlace(0).id, 0u);
}

TEST_F(TextoEnlaces, ClicsLlevanALaFichaOAlEquipo)
{
    Mundo();
    int llamadasMuestra = 0;
    // The hook's lambda captures nothing, so it reaches the local counter through a static
    // pointer.
    static int* s_pLlamadas = nullptr;
    s_pLlamadas = &llamadasMuestra;
    // The return value stands for the player picked in the window: 77 for club 50, whose file the
    // click must then request.
    EnlaceWidgets().m_pMuestraEquipo = [](CRORIridow*, CEquipo* e) {
        ++*s_pLlamadas;
        return e->m_nId == 50 ? 77 : 0;
    };
    // A player's file ends the screen with 955, the manager's own club with 923. The player of
    // club 40 opens on page 1 with otroClub and traspaso both 1; the one of club 50 opens on page
    // 6 with both 0. Ids 5555 and 9955 match nothing made by Mundo, so the screen stays open.
    const struct {
        const char* texto;
        int resultado;       // the screen's end value (0: not ended)
        uint32_t jugador;    // requested player (0 none)
        int pagina;
        uint8_t otroClub, traspaso;
        int muestra;         // show-team window opened
    } casos[] = {
        {"<J>Propio|1234</>", 955, 1234, 1, 1, 1, 0},
        {"<J>Ajeno|77</>", 955, 77, 6, 0, 0, 0},
        {"<J>Nadie|5555</>", 0, 0, 0, 0, 0, 0},
        {"<J>SinId</>", 0, 0, 0, 0, 0, 0},
        {"<E>Mi club|40</>", 923, 0, 0, 0, 0, 0},
        {"<E>Bolsa|9955</>", 0, 0, 0, 0, 0, 0},
        {"<E>Otro|50</>", 955, 77, 6, 0, 0, 1},
    };
    for (const auto& c : casos) {
        // Clears the previous row's end value; otherwise a row that expects 0 would see the old
        // one.
        m_Pantalla.EndModal(0);
        PeticionFichaJugador() = CPeticionFichaJugador();
        // A value no row expects, to prove that a request for a player writes 0 here.
        PeticionFichaJugador().m_bTercero = 9;
        llamadasMuestra = 0;
        m_Texto.PonerTexto(c.texto);
        ASSERT_EQ(m_Texto.NumEnlaces(), 1);
        m_Texto.GetControlEnlace(0)->GFXEvMouseLDown(CPunto(1, 1), GFX_MK_IZQUIERDO);
        EXPECT_EQ(m_Pantalla.GetModalResult(), c.resultado) << c.texto;
        const CPeticionFichaJugador& p = PeticionFichaJugador();
        EXPECT_EQ(p.m_pJugador ? p.m_pJugador->m_nId : 0u, c.jugador) << c.texto;
        if (c.jugador) {
            EXPECT_EQ(p.m_nPagina, c.pagina) << c.texto;
            EXPECT_EQ(p.m_bOtroClub, c.otroClub) << c.texto;
            EXPECT_EQ(p.m_bTraspaso, c.traspaso) << c.texto;
            EXPECT_EQ(p.m_bTercero, 0) << c.texto;
        }
        // Also shows that the manager's own club opens no show-team window.
        EXPECT_EQ(llamadasMuestra, c.muestra) << c.texto;
    }

    // Flow codes raised in the show-team window pass on; any other code ends the game.
    EnlaceWidgets().m_pMuestraEquipo = [](CRORIridow*, CEquipo*) -> int { throw CGFXException(5002, ""); };
    m_Texto.PonerTexto("<E>Otro|50</>");
    try {
        m_Texto.GetControlEnlace(0)->GFXEvMouseLDown(CPunto(1, 1), GFX_MK_IZQUIERDO);
        ADD_FAILURE() << "5002 should pass";
    } catch (const CGFXException& e) {
        EXPECT_EQ(e.GetCode(), 5002);
    }
    // The return type is spelled out because a body that only throws would be deduced as void.
    EnlaceWidgets().m_pMuestraEquipo = [](CRORIridow*, CEquipo*) -> int { throw CGFXException(123, ""); };
    try {
        m_Texto.GetControlEnlace(0)->GFXEvMouseLDown(CPunto(1, 1), GFX_MK_IZQUIERDO);
        ADD_FAILURE() << "123 should become 20030";
    } catch (const CGFXException& e) {
        EXPECT_EQ(e.GetCode(), 20030);
    }
}

TEST_F(TextoEnlaces, EnlaceCambiaDeColorBajoElPuntero)
{
    m_Texto.PonerTexto("<J>Ruiz|1</>");
    CEnlaceTexto* e = m_Texto.GetControlEnlace(0);
    EXPECT_EQ(e->GetColorActual(), CColor(0x8C1100));
    e->GFXEvMouseIn(CPunto(1, 1), 0);
    EXPECT_EQ(e->GetColorActual(), CColor(0, 140, 19));
    // The cursor name is read from the class, not from this link.
    EXPECT_STREQ(CRORIridow::GetCursorName(), "curbot1");
    e->GFXEvMouseOut(CPunto(1, 1), 0);
    EXPECT_EQ(e->GetColorActual(), CColor(0x8C1100));
}

}  // namespace
