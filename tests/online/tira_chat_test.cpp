// The chat strip of an online game's screens with a fake session and the engine's test clock: the
// lines' greys by sender, the countdowns, pruning, folding, typing and sending a line, and the
// strip a screen builds and its online timer feeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/klbgfxdialog.h"
#include "app/pantallasonline.h"
#include "app/tirachat.h"
#include "comun/sesion_quieta.h"
#include "comun/textos_pintados.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "online/partida.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/teclas.h"

namespace {

// A session that keeps what the strip sends and hands over the rows and lines the test sets.
class CSesionChatFalsa : public CSesionQuieta {
public:
    std::vector<CFilaTiraChat> filas;
    std::vector<CMensajeChat> lineas;
    bool filasCambiadas = false;
    bool lineasCambiadas = false;
    std::vector<std::pair<std::string, uint16_t>> enviadas;
    std::vector<std::pair<std::string, uint16_t>> anadidas;
    // The session's own user table: one user with an allowance from a start time.
    std::string usuario;
    int permitido = kUsuarioNulo;
    uint32_t inicio = 0;

    std::string NombreUsuario(int) const override { return usuario; }
    int IdPorNombre(const std::string& n) const override { return n == usuario ? permitido : kUsuarioNulo; }
    bool ExisteNombre(const std::string& n, uint32_t& t) const override
    {
        t = inicio;
        return !usuario.empty() && n == usuario;
    }

    bool TomarCambioUsuariosChat() override { return std::exchange(filasCambiadas, false); }
    bool TomarCambioMensajesChat() override { return std::exchange(lineasCambiadas, false); }
    void CopiarUsuariosChat(std::vector<CFilaTiraChat>& f) override { f = filas; }
    void CopiarMensajesChat(std::vector<CMensajeChat>& l) override { l = lineas; }
    bool EnviarChat(const char* texto, uint16_t equipo) override
    {
        enviadas.push_back({texto, equipo});
        return true;
    }
    void AnadirMensajeChat(const char* texto, uint16_t equipo) override { anadidas.push_back({texto, equipo}); }
};

uint32_t RelojMotor()
{
    return CGFXSistema::Ahora();
}

CFilaTiraChat Fila(const char* nombre, uint16_t equipo, bool activa = true, uint32_t segundos = CTiraChat::kSinCuenta,
                   uint32_t base = 0, const char* texto = "")
{
    CFilaTiraChat f;
    std::snprintf(f.m_szNombre, sizeof f.m_szNombre, "%s", nombre);
    f.m_nEquipo = equipo;
    f.m_bActivo = activa ? 1 : 0;
    f.m_nSegundos = segundos;
    f.m_nBase = base;
    std::snprintf(f.m_szTexto, sizeof f.m_szTexto, "%s", texto);
    return f;
}

CMensajeChat Linea(const std::string& texto, uint16_t equipo)
{
    CMensajeChat m;
    std::snprintf(m.m_szTexto, sizeof m.m_szTexto, "%s", texto.c_str());
    m.m_nEquipo = equipo;
    return m;
}

// The texts one paint of the strip writes, with their colours and rectangles.
std::vector<GFXLlamadaDibujo> TextosDeUnPintado(CRORIridow& v)
{
    return PintarLlamadasTexto(v);
}

const GFXLlamadaDibujo* Buscar(const std::vector<GFXLlamadaDibujo>& textos, const std::string& texto)
{
    for (const GFXLlamadaDibujo& t : textos)
        if (t.texto == texto)
            return &t;
    return nullptr;
}

class TiraChat : public ::testing::Test {
protected:
    CSesionChatFalsa m_Sesion;
    CGFXDialog m_Raiz;

    void SetUp() override
    {
        GFXIniciarPruebas();
        CrearContextoJuego();
        g_pfnRelojOnline = &RelojMotor;
        RegistrarSesionOnline(&m_Sesion);
        PonerSesionOnlineActual(&m_Sesion);
        ASSERT_TRUE(m_Raiz.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 0));
    }
    void TearDown() override
    {
        m_Raiz.Close();
        QuitarSesionOnline(&m_Sesion);
        g_pfnRelojOnline = &GetTickCount;
        CContextoJuego::m_bPartidaOnline = 0;
        DestruirContextoJuego();
        GFXIniciarPruebas();
    }
    // A strip of the local team 10 at the foot of the screen, with its rows and lines.
    void Crear(CTiraChat& t, const std::vector<CFilaTiraChat>& filas, const std::vector<CMensajeChat>& lineas = {})
    {
        t.SetEquipo(10);
        t.SetUsuarios(filas);
        ASSERT_EQ(t.Create(&m_Raiz, CRectangulo(CPunto(0, 560), CTamano(450, 20)), "", 0, 0), 1);
        t.SetLineas(lineas);
    }
};

TEST(FormatearTiempoChat, HorasMinutosYSegundos)
{
    const struct {
        uint32_t segundos;
        const char* texto;
        uint32_t h, m, s;
    } casos[] = {
        {3725, "01:02:05", 1, 2, 5}, {0, "00:00:00", 0, 0, 0},       {59, "00:00:59", 0, 0, 59},
        {3600, "01:00:00", 1, 0, 0}, {86399, "23:59:59", 23, 59, 59}, {360000, "100:00:00", 100, 0, 0},
    };
    for (const auto& c : casos) {
        char buffer[32];
        uint32_t h = 99, m = 99, s = 99;
        EXPECT_EQ(FormatearTiempo(c.segundos, buffer, sizeof buffer, &h, &m, &s), buffer);
        EXPECT_STREQ(buffer, c.texto) << c.segundos;
        EXPECT_EQ(h, c.h) << c.segundos;
        EXPECT_EQ(m, c.m) << c.segundos;
        EXPECT_EQ(s, c.s) << c.segundos;
    }
    // A short buffer is cut, never overrun; the values still come out.
    char corto[4] = {'x', 'x', 'x', 'x'};
    uint32_t m = 0;
    FormatearTiempo(3725, corto, 3, nullptr, &m);
    EXPECT_STREQ(corto, "01");
    EXPECT_EQ(corto[3], 'x');
    EXPECT_EQ(m, 2u);
}

// Every sender's lines read on the strip's dark ground, whatever the number of users and the
// sender's place among them, and so do a stranger's: the engine's legibility check, on the pixels
// of one paint, finds no line under 3:1.
TEST_F(TiraChat, LasLineasDeCadaRemitenteSeLeenSobreLaTira)
{
    for (int u = 1; u <= 6; ++u) {
        std::vector<CFilaTiraChat> filas;
        std::vector<CMensajeChat> lineas;
        for (int i = 0; i < u; ++i) {
            filas.push_back(Fila(("user" + std::to_string(i)).c_str(), static_cast<uint16_t>(10 + i)));
            lineas.push_back(Linea("line of user " + std::to_string(i), static_cast<uint16_t>(10 + i)));
        }
        lineas.push_back(Linea("line of a stranger", 99));
        CTiraChat t;
        Crear(t, filas, lineas);
        t.Desplegar(true);
        CGFXSurface lienzo;
        lienzo.Create(t.Width(), t.Height(), 32);
        CGFXDrawContext dc(lienzo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        t.PaintWindow(dc);
        GFXComprobarTextos(false);
        int vistas = 0;
        for (const GFXTextoDibujado& d : GFXTextosDibujados())
            vistas += d.texto.rfind("line of ", 0) == 0;
        EXPECT_GE(vistas, 1) << u << " users: the lines were looked at";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_FALSE(f.tipo == GFXFaltaTexto::kContraste && f.texto.rfind("line of ", 0) == 0)
                << u << " users: \"" << f.texto << "\" at " << f.contraste << ":1";
        GFXBorrarFaltasTexto();
        t.Close();
    }
}

// The users' names stand legible and whole in their boxes, an active and a waiting row alike, the
// strip's own user's and another's, up to the 14 characters a manager's name keeps in the list: a long
// one in a narrower face, one that no face fits (14 of the widest letters) shortened with a dot, never
// cut by its box or the badge beside it.
TEST_F(TiraChat, LosNombresDeLosUsuariosCabenYSeLeenEnSusCajas)
{
    const struct {
        const char* nombre;
        bool entero;  // drawn whole, else its first letters and a dot
    } casos[] = {{"Ramiro", true}, {"Javier Barrene", true}, {"Gonzalo Velart", true},
                 {"WWWWWWWWWWWWWW", false}, {"MMMMMMMMMMMMMM", false}};
    for (const auto& c : casos)
        for (const bool activa : {true, false}) {
            const std::string que = std::string(c.nombre) + (activa ? " (active)" : " (waiting)");
            CTiraChat t;
            Crear(t, {Fila(c.nombre, 10, activa), Fila(c.nombre, 20, activa)});
            t.Desplegar(true);
            CGFXSurface lienzo;
            lienzo.Create(t.Width(), t.Height(), 32);
            {
                CGFXDrawContext fondo(lienzo);
                fondo.FillRect(CRectangulo(0, 0, t.Width(), t.Height()), CColor(0x202040u), 256);
            }
            CGFXDrawContext dc(lienzo);
            GFXBorrarFaltasTexto();
            GFXComprobarTextos(true);
            t.PaintWindow(dc);
            GFXComprobarTextos(false);
            std::vector<std::string> vistos;
            for (const GFXTextoDibujado& d : GFXTextosDibujados())
                if (d.texto == c.nombre ||
                    (d.texto.size() > 1 && d.texto.back() == '.' &&
                     std::string(c.nombre).rfind(d.texto.substr(0, d.texto.size() - 1), 0) == 0))
                    vistos.push_back(d.texto);
            ASSERT_EQ(vistos.size(), 2u) << que << ": both rows' names were looked at";
            for (const std::string& v : vistos)
                EXPECT_EQ(v == c.nombre, c.entero) << que << " drawn as \"" << v << "\"";
            for (const GFXFaltaTexto& f : GFXFaltasTexto())
                EXPECT_TRUE(std::find(vistos.begin(), vistos.end(), f.texto) == vistos.end())
                    << que << ": \"" << f.texto << "\" " << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "under 3:1 at ")
                    << (f.tipo == GFXFaltaTexto::kCortado ? 0.0 : f.contraste);
            GFXBorrarFaltasTexto();
            t.Close();
        }
}

// Folded, the strip's one line shows the user's own row, wherever the group lists it, and how many
// others there are; with no row of his, the first. The count reads on the strip's ground.
TEST_F(TiraChat, PlegadaMuestraLaFilaPropiaYCuantosHayMas)
{
    const struct {
        const char* caso;
        std::vector<uint16_t> equipos;  // the group's rows in its order (the local team is 10)
        const char* vista;              // the one name shown
        const char* otros;              // the count beside it (empty: none)
    } casos[] = {
        {"la propia tercera de cuatro", {20, 30, 10, 40}, "Manager 10", "+3"},
        {"la propia primera", {10, 20}, "Manager 10", "+1"},
        {"la propia ultima", {20, 30, 40, 50, 60, 10}, "Manager 10", "+5"},
        {"sola", {10}, "Manager 10", ""},
        {"sin fila propia", {30, 20}, "Manager 30", "+1"},
    };
    for (const auto& c : casos) {
        std::vector<CFilaTiraChat> filas;
        for (uint16_t e : c.equipos)
            filas.push_back(Fila(("Manager " + std::to_string(e)).c_str(), e));
        CTiraChat t;
        Crear(t, filas, {Linea("<Manager 20> hola a todos los de este grupo, que hay mucho que decir", 20)});
        ASSERT_FALSE(t.Desplegada()) << c.caso;
        CGFXSurface lienzo;
        lienzo.Create(t.Width(), t.Height(), 32);
        {
            CGFXDrawContext fondo(lienzo);
            fondo.FillRect(CRectangulo(0, 0, t.Width(), t.Height()), CColor(0x202040u), 256);
        }
        CGFXDrawContext dc(lienzo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        t.PaintWindow(dc);
        GFXComprobarTextos(false);
        std::vector<std::string> nombres;
        const GFXTextoDibujado* cuenta = nullptr;
        const GFXTextoDibujado* linea = nullptr;
        for (const GFXTextoDibujado& d : GFXTextosDibujados()) {
            if (d.texto.rfind("Manager ", 0) == 0)
                nombres.push_back(d.texto);
            if (!d.texto.empty() && d.texto[0] == '+')
                cuenta = &d;
            if (d.texto.rfind("<Manager 20>", 0) == 0)
                linea = &d;
        }
        EXPECT_EQ(nombres, std::vector<std::string>{c.vista}) << c.caso;
        EXPECT_EQ(cuenta ? cuenta->texto : std::string(), c.otros) << c.caso;
        ASSERT_NE(linea, nullptr) << c.caso;
        if (cuenta && !linea->lineas.empty() && !cuenta->lineas.empty()) {
            EXPECT_LE(linea->lineas.front().right, cuenta->lineas.front().left)
                << c.caso << ": the chat line ends short of the count";
        }
        EXPECT_TRUE(GFXFaltasTexto().empty()) << c.caso << ": " << GFXFaltasTexto().front().texto;
        GFXBorrarFaltasTexto();
        t.Close();
    }
}

TEST_F(TiraChat, LasLineasTomanElGrisDeSuRemitente)
{
    // Three users: the first's lines at level 228, the second's at 202, the third's at 176 (the
    // darkest, that still reads on the strip); a sender not among the rows in violet.
    CTiraChat t;
    Crear(t, {Fila("ana", 10), Fila("luis", 20), Fila("eva", 30)},
          {Linea("de ana", 10), Linea("de eva", 30), Linea("de nadie", 99), Linea("de luis", 20)});
    t.Desplegar(true);
    const auto textos = TextosDeUnPintado(t);
    const struct {
        const char* texto;
        uint32_t color;
    } casos[] = {{"de ana", 0xE4E4E4}, {"de luis", 0xCACACA}, {"de eva", 0xB0B0B0}, {"de nadie", 0xC0A0FF}};
    for (const auto& c : casos) {
        const GFXLlamadaDibujo* d = Buscar(textos, c.texto);
        ASSERT_NE(d, nullptr) << c.texto;
        EXPECT_EQ(d->color, CColor(c.color)) << c.texto;
    }
    // Newest at the bottom, over the input (17 from the foot): "de luis" at h - 29, each older line
    // 12 pixels higher.
    const int h = t.Height();
    EXPECT_EQ(Buscar(textos, "de luis")->rc.top, h - 29);
    EXPECT_EQ(Buscar(textos, "de nadie")->rc.top, h - 41);
    EXPECT_EQ(Buscar(textos, "de ana")->rc.top, h - 65);

    // Without rows every line is violet (folded, the newest line shows at 5).
    CTiraChat sin;
    Crear(sin, {});
    for (uint16_t equipo : {10, 20, 0}) {
        sin.SetLineas({Linea("antes", 10), Linea("de alguien", equipo)});
        const auto pintados = TextosDeUnPintado(sin);
        const GFXLlamadaDibujo* d = Buscar(pintados, "de alguien");
        ASSERT_NE(d, nullptr) << equipo;
        EXPECT_EQ(d->color, CColor(CTiraChat::kColorSinUsuario)) << equipo;
        EXPECT_EQ(d->rc.top, 5);
        EXPECT_EQ(Buscar(pintados, "antes"), nullptr) << "above the folded strip";
    }
    // Unfolded without rows the strip is 22 high and its input takes its foot: no line shows.
    sin.Desplegar(true);
    EXPECT_EQ(sin.Height(), 22);
    EXPECT_EQ(Buscar(TextosDeUnPintado(sin), "de alguien"), nullptr);
}

// Unfolded, the newest chat line shows whole between the rows, painted after the lines, and the
// input: with one user (the hub of a game its user plays alone) the row covered the line's top. Under
// the rows stand whole lines 12 pixels apart: three at least (with one user a single line showed, the
// last piece of a long one), else as many as the strip had room for at 10, four with six rows, six
// with nine.
TEST_F(TiraChat, LaLineaMasNuevaQuedaEnteraEntreLasFilasYLaEntrada)
{
    const int enteras[] = {3, 3, 3, 3, 3, 4, 4, 5, 6};
    for (int u = 1; u <= 9; ++u) {
        std::vector<CFilaTiraChat> filas;
        for (int i = 0; i < u; ++i)
            filas.push_back(Fila("u", static_cast<uint16_t>(100 + i)));
        std::vector<CMensajeChat> lineas;
        for (int i = 0; i < 12; ++i)
            lineas.push_back(Linea("antigua " + std::to_string(i), 100));
        lineas.push_back(Linea("la mas nueva", 100));
        CTiraChat t;
        Crear(t, filas, lineas);
        t.Desplegar(true);
        const auto textos = TextosDeUnPintado(t);
        const GFXLlamadaDibujo* d = Buscar(textos, "la mas nueva");
        ASSERT_NE(d, nullptr) << u << " rows";
        const int entrada = t.Edicion().GetRect().top;
        EXPECT_GE(d->rc.top, 10 * u + 5) << u << " rows: under the last row's box";
        EXPECT_LE(d->rc.bottom, entrada) << u << " rows: over the input";
        EXPECT_EQ(d->rc.Height(), CTiraChat::kAltoLineaChat);
        std::vector<int> arribas;
        for (const GFXLlamadaDibujo& l : textos)
            if ((l.texto.rfind("antigua ", 0) == 0 || l.texto == "la mas nueva") && l.rc.top >= 10 * u + 5 &&
                l.rc.bottom <= entrada)
                arribas.push_back(l.rc.top);
        std::sort(arribas.begin(), arribas.end());
        EXPECT_EQ(static_cast<int>(arribas.size()), enteras[u - 1]) << u << " rows";
        for (size_t i = 1; i < arribas.size(); ++i)
            EXPECT_EQ(arribas[i] - arribas[i - 1], CTiraChat::kAltoLineaChat) << u << " rows";
    }
}

// A chat line is broken at its spaces into pieces that each fit the width, a word wider than it at
// its letters; control characters and runs of spaces read as one space, nothing of the text lost.
TEST_F(TiraChat, PartirUnaLineaEnPiezasQueCaben)
{
    const CGFXFontInfo* f = GFXGetFontInfo(CTiraChat::kFuenteChat);
    ASSERT_NE(f, nullptr);
    const auto ancho = [&](const char* s) { return f->TextWidth(s) + 1; };
    const struct {
        const char* texto;
        int ancho;
        std::vector<std::string> piezas;
    } casos[] = {
        {"hola que tal", ancho("hola que"), {"hola que", "tal"}},
        {"hola que tal", ancho("hola que tal"), {"hola que tal"}},
        {"  hola   que  ", 400, {"hola que"}},
        {"a\tb\nc\x01" "d", 400, {"a b c d"}},
        {"abcdef", ancho("abc"), {"abc", "def"}},
        {"ab abcdefgh", ancho("abcd"), {"ab", "abcd", "efgh"}},
        {"", 400, {""}},
        {"   ", 400, {""}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CTiraChat::PartirLinea(c.texto, *f, c.ancho), c.piezas) << '"' << c.texto << "\" in " << c.ancho;
    // However narrow, every piece holds a letter at least: the walk always ends.
    EXPECT_EQ(CTiraChat::PartirLinea("WWW", *f, 1), (std::vector<std::string>{"W", "W", "W"}));
}

// Unfolded, a line wider than the strip stands whole in pieces 12 pixels apart, its last over the
// input and the older line above its first; each piece inside its box in the chat's face, none cut.
// Folded, the newest line shows left of the first row's name, cut short with "..." when it does not
// fit there.
TEST_F(TiraChat, LasLineasLargasSePartenYPlegadaSeAcortan)
{
    const std::string palabras =
        "<ana> Esta es una linea muy larga que cuenta el partido de ayer con todos sus goles, las tarjetas "
        "y lo que dijo el entrenador al final";
    const std::string seguida = "<luis> " + std::string(120, 'W');
    const CGFXFontInfo* f = GFXGetFontInfo(CTiraChat::kFuenteChat);
    ASSERT_NE(f, nullptr);
    for (const std::string& texto : {palabras, seguida}) {
        SCOPED_TRACE(texto);
        std::vector<CFilaTiraChat> filas;
        for (int i = 0; i < 9; ++i)
            filas.push_back(Fila(("u" + std::to_string(i)).c_str(), static_cast<uint16_t>(20 + i)));
        CTiraChat t;
        Crear(t, filas, {Linea("antes", 20), Linea(texto, 20)});
        t.Desplegar(true);
        const int w = t.Width(), h = t.Height();
        CGFXSurface lienzo;
        lienzo.Create(w, h, 32);
        CGFXDrawContext dc(lienzo);
        GFXBorrarLlamadasDibujo();
        GFXBorrarFaltasTexto();
        GFXGrabarDibujo(true);
        GFXComprobarTextos(true);
        t.PaintWindow(dc);
        GFXComprobarTextos(false);
        GFXGrabarDibujo(false);
        std::vector<GFXLlamadaDibujo> piezas;
        const GFXLlamadaDibujo* antes = nullptr;
        for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo()) {
            if (l.operacion != "Text" || l.texto.empty())
                continue;
            if (l.texto == "antes")
                antes = &l;
            else if (l.rc.left == 3 && texto.find(l.texto) != std::string::npos)
                piezas.push_back(l);
        }
        ASSERT_GE(piezas.size(), 2u) << "broken into pieces";
        std::string junto;
        for (size_t j = 0; j < piezas.size(); ++j) {
            const GFXLlamadaDibujo& p = piezas[j];
            EXPECT_EQ(p.rc.top, h - 29 - static_cast<int>(piezas.size() - 1 - j) * CTiraChat::kAltoLineaChat) << j;
            EXPECT_EQ(p.rc.right, w - 3);
            EXPECT_LE(f->TextWidth(p.texto.c_str()) + 1, p.rc.Width()) << p.texto;
            junto += (j > 0 ? " " : "") + p.texto;
        }
        const auto sinEspacios = [](std::string s) {
            s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
            return s;
        };
        EXPECT_EQ(sinEspacios(junto), sinEspacios(texto)) << "nothing lost";
        if (texto == palabras) {
            EXPECT_EQ(junto, texto) << "broken at its spaces";
        }
        ASSERT_NE(antes, nullptr);
        EXPECT_EQ(antes->rc.top, piezas.front().rc.top - CTiraChat::kAltoLineaChat);
        for (const GFXFaltaTexto& falta : GFXFaltasTexto())
            EXPECT_FALSE(falta.tipo == GFXFaltaTexto::kCortado && texto.find(falta.texto) != std::string::npos)
                << "cut: \"" << falta.texto << "\"";
        // The pieces write in a face of 10 pixels: a capital and a descender take 9 rows of ink or more.
        bool medida = false;
        for (const GFXTextoDibujado& d : GFXTextosDibujados())
            if (d.texto == piezas.front().texto && !d.lineas.empty()) {
                medida = true;
                EXPECT_GE(d.lineas.front().Height(), texto == palabras ? 9 : 7) << d.texto;
            }
        EXPECT_TRUE(medida);
        GFXBorrarFaltasTexto();

        t.Desplegar(false);
        const auto plegada = TextosDeUnPintado(t);
        const GFXLlamadaDibujo* corta = nullptr;
        for (const GFXLlamadaDibujo& l : plegada)
            if (l.rc.top == 5 && l.rc.left == 3)
                corta = &l;
        ASSERT_NE(corta, nullptr) << "the newest line on the folded strip";
        // Left of the count of the rows not shown ("+8"), which stands left of the shown row's name.
        const GFXLlamadaDibujo* otros = nullptr;
        for (const GFXLlamadaDibujo& l : plegada)
            if (l.texto == "+8")
                otros = &l;
        ASSERT_NE(otros, nullptr) << "the count of the other rows";
        EXPECT_EQ(otros->rc.right, w - 75 - 4);
        EXPECT_EQ(corta->rc.right, otros->rc.left - 4) << "left of the count";
        ASSERT_GT(corta->texto.size(), 3u);
        EXPECT_EQ(corta->texto.substr(corta->texto.size() - 3), "...");
        EXPECT_EQ(texto.rfind(corta->texto.substr(0, corta->texto.size() - 3), 0), 0u) << corta->texto;
        EXPECT_LE(f->TextWidth(corta->texto.c_str()) + 1, corta->rc.Width()) << corta->texto;
        t.Close();
    }
}

TEST_F(TiraChat, LasCuentasAtrasDeLasFilas)
{
    // Rows the session does not know count down from their own base: red under 30 seconds with no
    // hours and minutes, grey otherwise, nothing once past 0 or without a countdown.
    const uint32_t ahora = CGFXSistema::Ahora();
    const struct {
        uint32_t segundos;
        uint32_t transcurrido_ms;
        const char* texto;  // null: no countdown drawn
        uint32_t color;
    } casos[] = {
        {29, 0, "00:00:29", 0xFF2020},      {40, 11500, "00:00:29", 0xFF2020}, {30, 0, "00:00:30", 0x808080},
        {65, 0, "00:01:05", 0x808080},      {3610, 0, "01:00:10", 0x808080},   {5, 5999, "00:00:00", 0xFF2020},
        {5, 6000, nullptr, 0},              {CTiraChat::kSinCuenta, 0, nullptr, 0},
    };
    for (const auto& c : casos) {
        CTiraChat t;
        Crear(t, {Fila("rival", 20, true, c.segundos, ahora - c.transcurrido_ms, "jugando")});
        t.Desplegar(true);
        const auto textos = TextosDeUnPintado(t);
        const GFXLlamadaDibujo* cuenta = nullptr;
        for (const GFXLlamadaDibujo& d : textos)
            if (d.texto.size() >= 8 && d.texto[2] == ':' && d.texto[d.texto.size() - 3] == ':')
                cuenta = &d;
        if (!c.texto) {
            EXPECT_EQ(cuenta, nullptr) << c.segundos << " " << c.transcurrido_ms;
            continue;
        }
        ASSERT_NE(cuenta, nullptr) << c.segundos << " " << c.transcurrido_ms;
        EXPECT_EQ(cuenta->texto, c.texto);
        EXPECT_EQ(cuenta->color, CColor(c.color)) << c.texto;
        // In the name box moved 80 pixels left.
        EXPECT_EQ(cuenta->rc.left, 450 - 75 - 80);
    }

    // An active row whose user the session knows counts down from the session's table.
    m_Sesion.usuario = "rival";
    m_Sesion.permitido = 100;
    m_Sesion.inicio = ahora - 10000;
    CTiraChat t;
    Crear(t, {Fila("rival", 20, true, 29, ahora)});
    t.Desplegar(true);
    EXPECT_NE(Buscar(TextosDeUnPintado(t), "00:01:30"), nullptr);
    // Folded, the strip shows no countdown and no state text.
    t.Desplegar(false);
    EXPECT_EQ(Buscar(TextosDeUnPintado(t), "00:01:30"), nullptr);
}

TEST_F(TiraChat, LasFilasColoreanElNombrePropioYSoloLasActivasMuestranSuTexto)
{
    CTiraChat t;
    Crear(t, {Fila("yo", 10, true, CTiraChat::kSinCuenta, 0, "en la oficina"),
              Fila("otro", 20, false, CTiraChat::kSinCuenta, 0, "ausente")});
    t.Desplegar(true);
    const auto textos = TextosDeUnPintado(t);
    ASSERT_NE(Buscar(textos, "yo"), nullptr);
    ASSERT_NE(Buscar(textos, "otro"), nullptr);
    EXPECT_EQ(Buscar(textos, "yo")->color, CColor(0x2020FFu));
    EXPECT_EQ(Buscar(textos, "otro")->color, CColor(0, 0, 0));
    EXPECT_NE(Buscar(textos, "en la oficina"), nullptr);
    EXPECT_EQ(Buscar(textos, "ausente"), nullptr);
    // Row k at the baseline 15 + 10 k, the name box at w - 75.
    EXPECT_EQ(Buscar(textos, "yo")->rc.top, 5);
    EXPECT_EQ(Buscar(textos, "otro")->rc.top, 15);
    EXPECT_EQ(Buscar(textos, "otro")->rc.left, 450 - 75);
    // Folded, only the rows within its 20 pixels are drawn: the first.
    t.Desplegar(false);
    const auto plegada = TextosDeUnPintado(t);
    EXPECT_NE(Buscar(plegada, "yo"), nullptr);
    EXPECT_EQ(Buscar(plegada, "otro"), nullptr);
}

// An active row's next match (two clubs' and a competition's names, some long) stays left of the
// row's countdown, whole where a narrower face holds it, else cut with "..."; without a countdown
// it has the row's whole box.
TEST_F(TiraChat, LaProximaPartidaDeUnaFilaNoPasaBajoSuCuentaAtras)
{
    const uint32_t ahora = CGFXSistema::Ahora();
    const std::string largo = "19/8, COPA INTERTOTO, Football Club Corecerno - Racing Club Valemora del Norte";
    const struct {
        std::string texto;
        uint32_t segundos;
        bool entero;
    } casos[] = {
        {"19/8, TROFEO SALINEROS, Sporting Toronosa - Sporting Roacedo", 300, true},
        {"2/9, COUPE DES PAYS-BAS, Football Club Corecerno - Racing Club Valemora", 300, true},
        {largo + " " + largo, 300, false},
        {largo + " " + largo, CTiraChat::kSinCuenta, false},
    };
    for (const auto& c : casos) {
        CTiraChat t;
        Crear(t, {Fila("yo", 10, true, c.segundos, ahora, c.texto.c_str())});
        t.Desplegar(true);
        CGFXSurface lienzo;
        lienzo.Create(t.Width(), t.Height(), 32);
        CGFXDrawContext dc(lienzo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        t.PaintWindow(dc);
        GFXComprobarTextos(false);
        const GFXTextoDibujado* estado = nullptr;
        const GFXTextoDibujado* cuenta = nullptr;
        for (const GFXTextoDibujado& d : GFXTextosDibujados()) {
            if (d.texto == c.texto ||
                (d.texto.size() > 3 && d.texto.compare(d.texto.size() - 3, 3, "...") == 0 &&
                 c.texto.rfind(d.texto.substr(0, d.texto.size() - 3), 0) == 0))
                estado = &d;
            if (d.texto.size() == 8 && d.texto[2] == ':' && d.texto[5] == ':')
                cuenta = &d;
        }
        ASSERT_NE(estado, nullptr) << c.texto;
        EXPECT_EQ(estado->texto == c.texto, c.entero) << "drawn as \"" << estado->texto << "\"";
        ASSERT_FALSE(estado->lineas.empty());
        EXPECT_EQ(estado->lineas.size(), 1u) << c.texto;
        if (c.segundos != CTiraChat::kSinCuenta) {
            ASSERT_NE(cuenta, nullptr) << c.texto;
            ASSERT_FALSE(cuenta->lineas.empty());
            EXPECT_LT(estado->lineas[0].right, cuenta->lineas[0].left) << "\"" << estado->texto << "\" runs under the countdown";
        } else {
            EXPECT_EQ(cuenta, nullptr);
            EXPECT_GT(estado->lineas[0].right, 450 - 75 - 80) << "the row's whole box";
        }
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.texto, estado->texto) << (f.tipo == GFXFaltaTexto::kCortado ? "cut" : "low contrast");
        GFXBorrarFaltasTexto();
        t.Close();
    }
}

// The rows' badges as the sample world has them (20 by 23, wider than the 15 pixels between an odd
// row's badge and its name box, and taller than a row): no badge stands over a name, each in its
// row's zigzag (the odd row's left of the box, the even row's at its right end, which its own name
// and those of the odd rows it hangs into keep free of).
TEST_F(TiraChat, ElEscudoDeUnaFilaNoTapaSuNombre)
{
    for (const uint16_t id : {10, 20, 30}) {
        CEquipo* e = CContextoJuego::m_pListaEquipos->m_aEquipos.Add();
        e->m_nId = id;
        e->AsignarNombres("Club", "Club");
        e->m_pEscudoRidi = new CGFXSurface();
        ASSERT_TRUE(e->m_pEscudoRidi->Create(20, 23, 32));
    }
    CTiraChat t;
    Crear(t, {Fila("Deportivo Motol", 10), Fila("Racing Club Bari", 20), Fila("Club Deportivo", 30)});
    t.Desplegar(true);
    GFXBorrarLlamadasDibujo();
    GFXGrabarDibujo(true);
    CGFXSurface lienzo;
    lienzo.Create(t.Width(), t.Height(), 32);
    {
        CGFXDrawContext dc(lienzo);
        t.PaintWindow(dc);
    }
    GFXGrabarDibujo(false);
    std::vector<CRectangulo> nombres, escudos;
    for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo()) {
        if (l.operacion == "DrawBitmap")
            escudos.push_back(l.rc);
        else if (!l.texto.empty() && l.rc.left >= 450 - 75)
            nombres.push_back(l.rc);
    }
    GFXBorrarLlamadasDibujo();
    ASSERT_EQ(nombres.size(), 3u);
    ASSERT_EQ(escudos.size(), 3u);
    // Each name's box is clear of every badge, its own and those of the rows beside it, which
    // hang into it.
    for (size_t k = 0; k < 3; ++k)
        for (size_t j = 0; j < 3; ++j) {
            const CRectangulo& n = nombres[k];
            const CRectangulo& e = escudos[j];
            const bool solapan = e.left < n.right && n.left < e.right && e.top < n.bottom && n.top < e.bottom;
            EXPECT_FALSE(solapan) << "row " << k << "'s name " << n.left << ".." << n.right << " under row " << j
                                  << "'s badge " << e.left << ".." << e.right;
            EXPECT_LE(e.right, 450) << "row " << j;
        }
}

TEST_F(TiraChat, LasLineasQueNoCabenSeDescartanAlPintar)
{
    // Folded (20 high, the newest at 5) the walk reaches 9 lines down to -100; unfolded with 9 rows
    // (184 high, the newest at 155) 13 lines down to 0; unfolded with 3 rows (88 high, the newest at
    // 59) 14 lines down to -100. The newest line the walk did not reach stays too.
    const struct {
        int filas;
        bool desplegada;
        int lineas;
        int quedan;
    } casos[] = {{0, false, 40, 10}, {9, true, 40, 14}, {0, false, 5, 5}, {0, false, 10, 10}, {0, false, 11, 10},
                 {3, true, 40, 15}};
    for (const auto& c : casos) {
        std::vector<CFilaTiraChat> filas;
        for (int i = 0; i < c.filas; ++i)
            filas.push_back(Fila(("u" + std::to_string(i)).c_str(), static_cast<uint16_t>(100 + i)));
        std::vector<CMensajeChat> lineas;
        for (int i = 0; i < c.lineas; ++i)
            lineas.push_back(Linea("linea " + std::to_string(i), 10));
        CTiraChat t;
        Crear(t, filas, lineas);
        t.Desplegar(c.desplegada);
        TextosDeUnPintado(t);
        ASSERT_EQ(t.GetNumLineas(), c.quedan) << c.filas << " rows, " << c.lineas << " lines";
        // The newest stay, in order.
        EXPECT_STREQ(t.GetLinea(c.quedan - 1).m_szTexto, ("linea " + std::to_string(c.lineas - 1)).c_str());
        EXPECT_STREQ(t.GetLinea(0).m_szTexto, ("linea " + std::to_string(c.lineas - c.quedan)).c_str());
    }
}

TEST_F(TiraChat, UnClicDespliegaHaciaArribaYOtroPliega)
{
    const struct {
        int filas;
        int alto;
    } casos[] = {{0, 22}, {1, 68}, {2, 78}, {3, 88}, {6, 130}, {9, 184}};
    for (const auto& c : casos) {
        std::vector<CFilaTiraChat> filas;
        for (int i = 0; i < c.filas; ++i)
            filas.push_back(Fila("u", static_cast<uint16_t>(100 + i)));
        CTiraChat t;
        Crear(t, filas);
        EXPECT_EQ(t.GetRect(), CRectangulo(0, 560, 450, 580));
        EXPECT_FALSE(t.Edicion().IsEnabled());
        EXPECT_TRUE(t.HasTimer(CTiraChat::kTimerTira));

        GFXPostClick(&t, CPunto(200, 10));
        GFXProcesarMensajes();
        EXPECT_EQ(t.GetRect(), CRectangulo(0, 580 - c.alto, 450, 580)) << c.filas;
        EXPECT_TRUE(t.Edicion().IsEnabled());
        EXPECT_TRUE(t.Edicion().HasKeyboardFocus());
        EXPECT_EQ(t.Edicion().GetRect(), CRectangulo(3, c.alto - 17, 447, c.alto - 3));

        // A click on the strip outside its input folds it again.
        GFXPostClick(&t, CPunto(200, 1));
        GFXProcesarMensajes();
        EXPECT_EQ(t.GetRect(), CRectangulo(0, 560, 450, 580)) << c.filas;
        EXPECT_FALSE(t.Edicion().IsEnabled());
    }
}

TEST_F(TiraChat, EscribirYEnviarUnaLinea)
{
    CTiraChat t;
    Crear(t, {Fila("yo", 10)});
    GFXPostClick(&t, CPunto(200, 10));
    GFXProcesarMensajes();
    ASSERT_TRUE(t.Edicion().HasKeyboardFocus());
    // The input writes in the lines' face, whole within its height.
    ASSERT_NE(t.Edicion().GetFont(), nullptr);
    EXPECT_EQ(t.Edicion().GetFont(), GFXGetFontInfo(CTiraChat::kFuenteChat));
    EXPECT_LE(t.Edicion().GetFont()->GetHeight(), t.Edicion().Height());

    // Enter on an empty input sends nothing.
    GFXPostChar(13);
    GFXProcesarMensajes();
    EXPECT_TRUE(m_Sesion.enviadas.empty());

    GFXPostText("hola a todos");
    GFXPostChar(13);
    GFXProcesarMensajes();
    ASSERT_EQ(m_Sesion.enviadas.size(), 1u);
    EXPECT_EQ(m_Sesion.enviadas[0], (std::pair<std::string, uint16_t>("hola a todos", 10)));
    ASSERT_EQ(m_Sesion.anadidas.size(), 1u);
    EXPECT_EQ(m_Sesion.anadidas[0], (std::pair<std::string, uint16_t>("> hola a todos", 10)));
    EXPECT_STREQ(t.Edicion().GetText(), "");

    // The input holds at most 100 characters.
    GFXPostText(std::string(120, 'x').c_str());
    GFXProcesarMensajes();
    EXPECT_EQ(std::strlen(t.Edicion().GetText()), 100u);

    // Without a session the input takes no key.
    t.Edicion().SetText("");
    PonerSesionOnlineActual(nullptr);
    GFXPostText("nada");
    GFXPostChar(13);
    GFXProcesarMensajes();
    EXPECT_STREQ(t.Edicion().GetText(), "");
    EXPECT_EQ(m_Sesion.enviadas.size(), 1u);
}

// A screen of the game built online, as the screen factory builds one.
class PantallaConTira : public CKlbGFXDialog {
public:
    explicit PantallaConTira(int id) : m_nIdPrueba(id) {}
    int Init(CRORIridow* padre, CEquipo* equipo, int) override { return CrearDialogo(padre, m_nIdPrueba, equipo); }
    CTiraChat* Tira() const { return static_cast<CTiraChat*>(GetTiraChat()); }

private:
    int m_nIdPrueba;
};

TEST_F(TiraChat, LaPantallaCreaLaTiraYElTemporizadorLaAlimenta)
{
    CContextoJuego::m_bPartidaOnline = 1;
    CEquipo equipo;
    equipo.m_nId = 10;

    // Screens 971 and 975 and screens without a team get no strip.
    const struct {
        int id;
        bool conEquipo;
        bool tira;
    } casos[] = {{911, true, true}, {971, true, false}, {975, true, false}, {911, false, false}, {929, true, true}};
    for (const auto& c : casos) {
        PantallaConTira p(c.id);
        ASSERT_NE(p.Init(&m_Raiz, c.conEquipo ? &equipo : nullptr, 0), 0);
        EXPECT_EQ(p.Tira() != nullptr, c.tira) << c.id;
    }

    // With no users from the session the strip starts with the screen's own team.
    PantallaConTira p(911);
    m_Sesion.lineas = {Linea("<ana> hola", 20)};
    ASSERT_NE(p.Init(&m_Raiz, &equipo, 0), 0);
    CTiraChat* t = p.Tira();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetRect(), CRectangulo(0, 560, 450, 580));
    EXPECT_EQ(t->GetEquipo(), 10);
    ASSERT_EQ(t->GetUsuarios().size(), 1u);
    EXPECT_EQ(t->GetUsuarios()[0].m_nEquipo, 10);
    EXPECT_EQ(t->GetUsuarios()[0].m_nSegundos, CTiraChat::kSinCuenta);
    ASSERT_EQ(t->GetNumLineas(), 1) << "the session's lines so far";

    // The online timer hands over what changed, and only that.
    p.Show();
    m_Sesion.filas = {Fila("ana", 20), Fila("yo", 10)};
    m_Sesion.filasCambiadas = true;
    m_Sesion.lineas.push_back(Linea("<ana> que tal", 20));
    m_Sesion.lineasCambiadas = true;
    CGFXGuion().Avanzar(CKlbGFXPopup::kPeriodoOnline_ms).Terminar(1).EjecutarModal(p);
    ASSERT_EQ(t->GetUsuarios().size(), 2u);
    EXPECT_STREQ(t->GetUsuarios()[0].m_szNombre, "ana");
    ASSERT_EQ(t->GetNumLineas(), 2);
    EXPECT_STREQ(t->GetLinea(1).m_szTexto, "<ana> que tal");

    m_Sesion.filas.clear();
    m_Sesion.lineas.clear();
    CGFXGuion().Avanzar(CKlbGFXPopup::kPeriodoOnline_ms).Terminar(1).EjecutarModal(p);
    EXPECT_EQ(t->GetUsuarios().size(), 2u) << "no change flagged: the rows stay";
    EXPECT_EQ(t->GetNumLineas(), 2);
}

// The online captions (the time left, the next match's countdown and its teams) stand whole inside
// the screen: each box within its 800 pixels, and the clock's widest time inside its box.
TEST_F(TiraChat, LosRelojesOnlineCabenEnLaPantalla)
{
    CContextoJuego::m_bPartidaOnline = 1;
    CEquipo equipo;
    equipo.m_nId = 10;
    PantallaConTira p(911);
    ASSERT_NE(p.Init(&m_Raiz, &equipo, 0), 0);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CGFXStaticControl& c = p.CaptionOnline(i);
        ASSERT_TRUE(c.IsCreated());
        const CRectangulo r = c.GetRect();
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, 800);
        ASSERT_NE(c.GetFont(), nullptr);
        char texto[16];
        for (uint32_t segundos : {0u, 3600u * 88 + 60 * 48 + 58, 3600u * 99 + 59 * 60 + 59})
            EXPECT_LE(c.GetFont()->TextWidth(FormatearTiempo(segundos, texto, sizeof texto)), r.Width()) << texto;
        EXPECT_TRUE(c.GetStyle() & GFX_WS_TEXTO_DERECHA) << "flush with the right edge";
    }
}

// A title of two lines ("EQUIPOS EN\nCOMPETICIONES") is written on one on an online screen: in two
// lines it ran into the clock under its row.
TEST_F(TiraChat, ElTituloDeDosLineasDejaSitioAlReloj)
{
    CContextoJuego::m_bPartidaOnline = 1;
    CEquipo equipo;
    equipo.m_nId = 10;
    PantallaConTira p(911);
    ASSERT_NE(p.Init(&m_Raiz, &equipo, 0), 0);
    CVentanaImagen& t = p.Titulo();
    t.PonerTexto("EQUIPOS EN\nCOMPETICIONES");
    ASSERT_NE(t.GetFont(), nullptr);
    EXPECT_EQ(t.GetRect().Height(), t.GetFont()->TextSize("EQUIPOS EN COMPETICIONES").cy) << "one line";
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(t.GetRect().bottom, p.CaptionOnline(i).GetRect().top) << "clear of caption " << i;
}

}  // namespace

namespace {

// What the strip reads of a real session that has no link yet.
TEST(SesionChat, LasLineasPropiasLasBanderasYLosTextosLargos)
{
    CPartidaOnline sesion;
    EXPECT_FALSE(sesion.TomarCambioMensajesChat());
    EXPECT_FALSE(sesion.TomarCambioUsuariosChat());
    // Without a link nothing is sent.
    EXPECT_FALSE(sesion.EnviarChat("hola", 10));

    // A line longer than its field is cut to 255 characters, never overrun.
    const std::string larga(400, 'a');
    sesion.AnadirMensajeChat(larga.c_str(), 10);
    sesion.AnadirMensajeChat("> corta", 11);
    EXPECT_TRUE(sesion.TomarCambioMensajesChat());
    EXPECT_FALSE(sesion.TomarCambioMensajesChat()) << "read and cleared";
    std::vector<CMensajeChat> lineas;
    CSesionPantallasOnline& interfaz = sesion;
    interfaz.CopiarMensajesChat(lineas);
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(std::string(lineas[0].m_szTexto), std::string(255, 'a'));
    EXPECT_EQ(lineas[0].m_nEquipo, 10);
    EXPECT_STREQ(lineas[1].m_szTexto, "> corta");
    EXPECT_EQ(lineas[1].m_nEquipo, 11);
    // No users have come from a server.
    std::vector<CFilaTiraChat> filas(3);
    interfaz.CopiarUsuariosChat(filas);
    EXPECT_TRUE(filas.empty());
}

}  // namespace
