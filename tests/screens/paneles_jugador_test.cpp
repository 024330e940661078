// The player panels: the skills rows and average, the club, training, place and nationalisation lines
// of the data panel (the club's badge inside its line), and the positions drop-down opening one row
// per valid position.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/contrato.h"
#include "core/dinero.h"
#include "core/entrenamiento.h"
#include "core/ficheroseditor.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/contexto.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "screens/club/squad/panelesjugador.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj_datosp.h"
#include "tools/makeworld/escudosmundo.h"
#include "tools/makeworld/graficosbase.h"
#include "escudo_prueba.h"

namespace {

// Training plans that hold exactly one player.
class CPlanUnJugador : public CEntrenamiento {
public:
    explicit CPlanUnJugador(uint32_t id) : m_nId(id) {}
    bool ContarAsignaciones(uint32_t jugador, int sesion) const override { return sesion == 21 && jugador == m_nId; }
    uint32_t m_nId;
};

class PanelesJugador : public PruebaClub {};

TEST_F(PanelesJugador, ElPanelDeCualidadesMuestraLaMediaYLasDiecisieteFilasEnOrden)
{
    CJugador& j = NuevoJugador(kClub, 1, "Ramos");
    j.m_nVelocidad = 80;
    j.m_nResistencia = 71;
    j.m_nAgresividad = 50;
    j.m_nCalidad = 66;  // 267 / 4 = 66
    j.m_nForma = 77;
    j.m_nPortero = 11;
    j.m_nEntrada = 12;
    j.m_nPase = 13;
    j.m_nRegate = 14;
    j.m_nRemate = 15;
    j.m_nTiro = 16;
    j.m_nPenaltis = 21;
    j.m_nFaltaIzq = 22;
    j.m_nFaltaDer = 23;
    j.m_nCornerIzq = 24;
    j.m_nCornerDer = 25;
    CPanelDatosJugador panel;
    ASSERT_NE(panel.Crear(&m_Pantalla, CRectangulo(204, 63, 344, 301), &j), 0);
    EXPECT_EQ(panel.GetColorBG(), CColor(255, 255, 255));
    const std::vector<std::string> t = Textos(Dibujar(), &panel);
    const std::string moral = std::to_string(j.GetMedia());
    const std::vector<std::string> esperado = {
        tx_MIXED::TX_MEDIA, "66%",
        "VELOCIDAD", "80", "RESISTENCIA", "71", "AGRESIVIDAD", "50", "CALIDAD", "66", "E. DE FORMA", "77",
        tx_klbwinfichaj_datosp::TEXTO_MORAL, moral,
        "PORTERO", "11", "ENTRADAS", "12", "PASE", "13", "REGATE", "14", "REMATE", "15", "TIRO", "16",
        "PENALTIES", "21", "FALTA IZQ.", "22", "FALTA DER.", "23", "CORNER IZQ.", "24", "CORNER DER.", "25"};
    EXPECT_EQ(t, esperado);

    // Without a player nothing is drawn.
    CPanelDatosJugador vacio;
    ASSERT_NE(vacio.Crear(&m_Pantalla, CRectangulo(400, 63, 540, 301), nullptr), 0);
    EXPECT_TRUE(Textos(Dibujar(), &vacio).empty());
}

TEST_F(PanelesJugador, LaLineaDelClubNombraBolsasYCesiones)
{
    Equipo(kOtro).m_nMatriz = kRival;  // club 30 is club 20's affiliate
    struct Caso {
        uint16_t equipo, contrato;
        const char* texto;
    };
    const Caso casos[] = {
        {kClub, kClub, "Norte"},
        {kClub, kRival, "Norte - CEDIDO"},       // on loan from another club
        {kOtro, kRival, "Este"},                  // the parent club's contract is no loan
        {kOtro, kClub, "Este - CEDIDO"},
        {9950, 0, "SIN EQUIPO"},
        {9955, 0, "JUVENIL"},
    };
    CJugador& j = NuevoJugador(kClub, 1, "Lopez");
    for (const Caso& c : casos) {
        j.m_nEquipo = c.equipo;
        j.m_Contrato.m_nEquipo = c.contrato;
        char buffer[256];
        EXPECT_STREQ(CPanelJugadores::TextoClub(j, buffer), c.texto) << c.equipo << "/" << c.contrato;
    }
}

TEST_F(PanelesJugador, EntrenamientoPlazaYNacionalizacion)
{
    CJugador& propio = NuevoJugador(kClub, 1, "Propio");
    CJugador& otro = NuevoJugador(kClub, 2, "Otro");
    CJugador& rival = NuevoJugador(kRival, 1, "Rival");
    // A human club without plans trains nobody; a computer club always trains.
    EXPECT_STREQ(CPanelJugadores::TextoEntrenamiento(propio), "NO ENTRENANDO");
    EXPECT_STREQ(CPanelJugadores::TextoEntrenamiento(rival), "ENTRENANDO");
    CPlanUnJugador plan(propio.m_nId);
    Club().m_pOficina->m_pEntrenamiento = &plan;
    EXPECT_STREQ(CPanelJugadores::TextoEntrenamiento(propio), "ENTRENANDO");
    EXPECT_STREQ(CPanelJugadores::TextoEntrenamiento(otro), "NO ENTRENANDO");
    Club().m_pOficina->m_pEntrenamiento = nullptr;

    // A youth player follows his youth training, whatever the plans say of him.
    struct CasoJuvenil {
        uint8_t juvenil;  // his youth-training byte
        bool enPlan;
        const char* texto;
    };
    const CasoJuvenil juveniles[] = {{1, false, "ENTRENANDO"}, {0, true, "NO ENTRENANDO"}, {0, false, "NO ENTRENANDO"}};
    CJugador& joven = NuevoJugador(kClub, 255, "Joven");
    Club().m_aPlantilla.RemoveAt(Club().m_aPlantilla.GetNum() - 1);
    Club().m_aJuveniles.Anadir(&joven);
    CPlanUnJugador planJoven(joven.m_nId);
    for (const CasoJuvenil& c : juveniles) {
        joven.m_nReservado = c.juvenil;
        Club().m_pOficina->m_pEntrenamiento = c.enPlan ? &planJoven : nullptr;
        EXPECT_STREQ(CPanelJugadores::TextoEntrenamiento(joven), c.texto) << int(c.juvenil) << " " << c.enPlan;
    }
    Club().m_pOficina->m_pEntrenamiento = nullptr;
    Club().m_aJuveniles.RemoveAll();

    otro.m_nNacionalidad = 7;
    EXPECT_STREQ(CPanelJugadores::TextoPlaza(propio), "NACIONAL");
    EXPECT_STREQ(CPanelJugadores::TextoPlaza(otro), "EXTRANJERO");
    EXPECT_TRUE(CPanelJugadores::MuestraNacionalizacion(otro));
    EXPECT_FALSE(CPanelJugadores::MuestraNacionalizacion(propio));
    CCompeticion* actual = CContextoJuego::m_pCompeticionActual;
    CContextoJuego::m_pCompeticionActual = nullptr;
    // Outside a competition (the database, the screens between matches) both ask the club's own
    // league; a player whose club has none has no place to show.
    EXPECT_STREQ(CPanelJugadores::TextoPlaza(otro), "EXTRANJERO");
    EXPECT_STREQ(CPanelJugadores::TextoPlaza(propio), "NACIONAL");
    EXPECT_TRUE(CPanelJugadores::MuestraNacionalizacion(otro));
    const uint16_t club = otro.m_nEquipo;
    otro.m_nEquipo = CPanelJugadores::kCodigoSinEquipo;
    EXPECT_STREQ(CPanelJugadores::TextoPlaza(otro), "");
    {
        // Its row shows no caption without a value.
        CPanelJugadores panel;
        ASSERT_NE(panel.Crear(&m_Pantalla, CRectangulo(10, 63, 202, 301), &otro), 0);
        const std::vector<std::string> t = Textos(Dibujar(), &panel);
        EXPECT_FALSE(Contiene(t, tx_klbwinfichaj_datosp::TEXTO_PLAZA));
        EXPECT_TRUE(Contiene(t, tx_klbwinfichaj_datosp::TEXTO_ESTADO));
        panel.Close();
    }
    otro.m_nEquipo = club;
    CContextoJuego::m_pCompeticionActual = actual;

    struct Caso {
        uint8_t byte;
        const char* estado;
        const char* anos;  // null: no years line
    };
    const Caso casos[] = {
        {3, "SIN NACIONALIZAR", "3 AÑOS"},
        {0x85, "CON OFERTA DE NACIONALIZACIÓN", "5 AÑOS"},
        {127, "NACIONALIZADO", nullptr},
    };
    const char* coste = "10.000.000 pts.";
    for (const Caso& c : casos) {
        otro.m_nNacionalizacion = c.byte;
        CPanelJugadores panel;
        ASSERT_NE(panel.Crear(&m_Pantalla, CRectangulo(10, 63, 202, 301), &otro), 0);
        const std::vector<std::string> t = Textos(Dibujar(), &panel);
        EXPECT_TRUE(Contiene(t, c.estado)) << int(c.byte);
        if (c.anos) {
            EXPECT_TRUE(Contiene(t, c.anos)) << int(c.byte);
        }
        EXPECT_TRUE(Contiene(t, coste)) << int(c.byte);
        EXPECT_TRUE(Contiene(t, tx_klbwinfichaj_datosp::TEXTO_COSTENACIONAL)) << int(c.byte);
        // The years' caption goes with their figure.
        EXPECT_EQ(Contiene(t, tx_klbwinfichaj_datosp::TEXTO_ANYOSENELPAIS), c.anos != nullptr) << int(c.byte);
        panel.Close();
    }
    // A national player shows none of the nationalisation lines.
    CPanelJugadores panel;
    ASSERT_NE(panel.Crear(&m_Pantalla, CRectangulo(10, 63, 202, 301), &propio), 0);
    const std::vector<std::string> t = Textos(Dibujar(), &panel);
    EXPECT_TRUE(Contiene(t, "EDAD"));
    EXPECT_TRUE(Contiene(t, "Norte"));
    EXPECT_TRUE(Contiene(t, "DIESTRO"));
    EXPECT_TRUE(Contiene(t, "NO LESIONADO"));
    EXPECT_TRUE(Contiene(t, "NINGUNO"));
    EXPECT_FALSE(Contiene(t, "SIN NACIONALIZAR"));
    EXPECT_FALSE(Contiene(t, coste));
    // Nor their captions, which would stand over empty rows.
    EXPECT_FALSE(Contiene(t, tx_klbwinfichaj_datosp::TEXTO_COSTENACIONAL));
    EXPECT_FALSE(Contiene(t, tx_klbwinfichaj_datosp::TEXTO_ANYOSENELPAIS));
    EXPECT_TRUE(Contiene(t, tx_klbwinfichaj_datosp::TEXTO_PLAZA));
}

TEST_F(PanelesJugador, ElDesplegableAbreUnaFilaPorPosicionValida)
{
    struct Caso {
        uint8_t posiciones[6];
        std::vector<int> filas;
    };
    const Caso casos[] = {
        {{3, 98, 7, 20, 18, 0}, {3, 7, 0}},
        {{17, 16, 15, 14, 13, 12}, {17, 16, 15, 14, 13, 12}},
        {{98, 98, 98, 98, 98, 18}, {}},
    };
    for (const Caso& c : casos) {
        CJugador& j = NuevoJugador(kClub, 1, "Pos");
        std::memcpy(j.m_aPosiciones, c.posiciones, 6);
        CPanelJugadores panel;
        ASSERT_NE(panel.Crear(&m_Pantalla, CRectangulo(10, 63, 202, 301), &j), 0);
        CBarrasJugador& barras = panel.Barras();
        ASSERT_TRUE(barras.IsCreated());
        EXPECT_EQ(barras.GetRect().left, 168);
        EXPECT_EQ(barras.GetRect().top, 74);
        ASSERT_EQ(barras.GetNumPosiciones(), static_cast<int>(c.filas.size()));
        GFXPostMouseDown(&barras);
        GFXProcesarMensajes();
        EXPECT_EQ(barras.EstaAbierta(), !c.filas.empty());
        ASSERT_EQ(barras.GetNumFilasAbiertas(), static_cast<int>(c.filas.size()));
        for (size_t i = 0; i < c.filas.size(); ++i) {
            CFilaBarrasJugador& fila = barras.Fila(static_cast<int>(i));
            EXPECT_STREQ(fila.GetText(), tx_MIXED::TX_ROLES2[c.filas[i]]);
            // Stacked downward from the list's top, 16 pixels each, x 60 to 190.
            EXPECT_EQ(fila.GetRect().left, 60);
            EXPECT_EQ(fila.GetRect().right, 190);
            EXPECT_EQ(fila.GetRect().top, barras.GetAreaLista().top + 16 * static_cast<int>(i));
            EXPECT_EQ(fila.GetRect().Height(), 16);
        }
        GFXPostMouseUp(&barras);
        GFXProcesarMensajes();
        EXPECT_FALSE(barras.EstaAbierta());
        EXPECT_EQ(barras.GetNumFilasAbiertas(), 0);
        // Opened again, the list closes as well when the pointer leaves it.
        GFXPostMouseDown(&barras);
        GFXProcesarMensajes();
        EXPECT_EQ(barras.GetNumFilasAbiertas(), static_cast<int>(c.filas.size()));
        barras.GFXEvMouseOut(CPunto(0, 0), 0);
        EXPECT_FALSE(barras.EstaAbierta());
        EXPECT_EQ(barras.GetNumFilasAbiertas(), 0);
        panel.Close();
    }
}

}  // namespace

namespace {

// Every caption of a panel is drawn whole (its rectangle as wide as the text in the panel's font),
// and no text drawn on the same line starts inside a caption's rectangle.
void CaptionsWhole(const std::vector<GFXLlamadaDibujo>& l, const CRORIridow* panel, const char* fuente,
                   std::initializer_list<const char*> titulos)
{
    CGFXFontInfo f(fuente);
    for (const char* titulo : titulos) {
        SCOPED_TRACE(titulo);
        const GFXLlamadaDibujo* caption = nullptr;
        for (const GFXLlamadaDibujo& d : l)
            if (d.operacion == "Text" && d.ventana == panel && d.texto == titulo)
                caption = &d;
        ASSERT_NE(caption, nullptr);
        EXPECT_GE(caption->rc.Width(), f.TextWidth(titulo));
        for (const GFXLlamadaDibujo& d : l)
            if (d.operacion == "Text" && d.ventana == panel && &d != caption && d.rc.top == caption->rc.top) {
                EXPECT_FALSE(d.rc.left > caption->rc.left && d.rc.left < caption->rc.right) << d.texto;
            }
    }
}

}  // namespace

// The contract panel's photo: the player's own when he has one, else the card's grey figure in its
// place; with neither picture there is no photo control (and nothing fails).
TEST_F(PanelesJugador, SinFotoLaFiguraGrisOcupaSuSitio)
{
    CJugador& con = NuevoJugador(kClub, 1, "ConFoto");
    CJugador& sin = NuevoJugador(kClub, 2, "SinFoto");
    char ruta[64];
    RutaMiniFoto(ruta, sizeof ruta, con.m_nId);
    EscribirBmp(ruta, 40, 48, 200, 30, 30);
    auto foto = [&](CJugador& j) {
        CPanelContratoJugador p;
        EXPECT_NE(p.Crear(&m_Pantalla, CRectangulo(352, 95, 670, 335), &j, true), 0);
        const bool tiene = p.TieneFoto();
        p.Close();
        return tiene;
    };
    EXPECT_TRUE(foto(con));
    EXPECT_FALSE(foto(sin));
    EscribirBmp("Graficos\\fichaj\\sin_foto.bmp", 40, 48, 120, 128, 142);
    EXPECT_TRUE(foto(sin));
    EXPECT_TRUE(foto(con));
}

TEST_F(PanelesJugador, CaptionsAreNeverCutAndPushTheirValuesRight)
{
    // Where a row's value starts: the value column, or past a longer caption.
    const struct {
        int ancho, x;
    } filas[] = {{0, 84}, {50, 84}, {74, 84}, {75, 85}, {120, 130}};
    for (const auto& c : filas)
        EXPECT_EQ(CPanelJugadores::XValorTrasTitulo(c.ancho), c.x) << c.ancho;

    CJugador& j = NuevoJugador(kClub, 1, "Extranjero");
    j.m_nNacionalidad = 7;
    j.m_nNacionalizacion = 3;
    j.m_Contrato.m_nEquipo = static_cast<uint16_t>(kClub);
    j.m_Contrato.m_nFlags |= CContrato::kClausulaFijada;
    j.m_Contrato.m_fClausula = 90000000.0f;
    j.m_Contrato.m_fSueldo = 12000000.0f;
    CPanelJugadores datos;
    ASSERT_NE(datos.Crear(&m_Pantalla, CRectangulo(16, 96, 208, 334), &j), 0);
    CPanelContratoJugador contrato;
    ASSERT_NE(contrato.Crear(&m_Pantalla, CRectangulo(352, 95, 670, 335), &j, true), 0);
    const std::vector<GFXLlamadaDibujo> l = Dibujar();
    CaptionsWhole(l, &datos, datos.GetFont() ? datos.GetFont()->GetName() : "",
                  {tx_klbwinfichaj_datosp::TEXTO_ANYOSENELPAIS, tx_klbwinfichaj_datosp::TEXTO_COSTENACIONAL,
                   tx_MIXED::TX_NACIONALIDAD, tx_MIXED::TX_EDAD});
    CaptionsWhole(l, &contrato, "helcb11",
                  {tx_klbwinfichaj_datosp::TEXTO_RESCISION, tx_MIXED::TX_FICHAANUAL, tx_MIXED::TX_ANOS,
                   tx_klbwinfichaj_datosp::TEXTO_QUEDAN});
    contrato.Close();
    datos.Close();
}

// The contract panel's top block (the price or clause and the wage with their sums, the years'
// captions and their values) keeps a clear line for each text in every language: the clause and
// wage captions touched, and the years' captions stood 3 pixels from their values. The panel is
// painted and every text's ink measured: no text is cut, texts on one line stand apart, and texts
// one above the other leave rows of clear background between them.
TEST_F(PanelesJugador, TheContractsTopBlockKeepsALineForEachText)
{
    CJugador& j = NuevoJugador(kClub, 1, "Contratado");
    j.m_Contrato.m_nEquipo = static_cast<uint16_t>(kClub);
    j.m_Contrato.m_nFlags |= CContrato::kClausulaFijada;
    j.m_Contrato.m_fClausula = 90000000.0f;
    j.m_Contrato.m_fSueldo = 12000000.0f;
    CIdiomaRestaurado idioma(true);
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        CPanelContratoJugador contrato;
        ASSERT_NE(contrato.Crear(&m_Pantalla, CRectangulo(352, 95, 670, 335), &j, true), 0);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(contrato.Width(), contrato.Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarComprobandoTextos(contrato, lienzo);
        contrato.Close();
        // The texts above the clauses' rows, each by its ink.
        struct STinta {
            std::string texto;
            CRectangulo rc;
        };
        std::vector<STinta> arriba;
        for (const GFXTextoDibujado& t : dibujados) {
            if (t.superficie != &lienzo || t.lineas.empty())
                continue;
            CRectangulo rc = t.lineas.front();
            for (const CRectangulo& l : t.lineas)
                rc = CRectangulo(std::min(rc.left, l.left), std::min(rc.top, l.top), std::max(rc.right, l.right),
                                 std::max(rc.bottom, l.bottom));
            if (rc.bottom <= 60)
                arriba.push_back({t.texto, rc});
        }
        EXPECT_EQ(arriba.size(), 8u) << "four captions and four values";
        for (size_t a = 0; a < arriba.size(); ++a)
            for (size_t b = a + 1; b < arriba.size(); ++b) {
                const CRectangulo& x = arriba[a].rc;
                const CRectangulo& y = arriba[b].rc;
                SCOPED_TRACE(arriba[a].texto + " and " + arriba[b].texto);
                const bool misma = x.top < y.bottom && y.top < x.bottom;
                const bool columna = x.left < y.right && y.left < x.right;
                if (misma)
                    EXPECT_GE(std::max(y.left - x.right, x.left - y.right), 6) << "side by side";
                else if (columna)
                    EXPECT_GE(std::max(y.top - x.bottom, x.top - y.bottom), 3) << "one above the other";
            }
    }
}

// The club's line shows its small badge whole, inside the line: it was taller and the foot's line
// below wrote over its lower part.
TEST_F(PanelesJugador, TheClubsBadgeStandsWholeInItsLine)
{
    SDisenoEscudo d;
    d.primario = {200, 30, 40};
    d.secundario = {250, 250, 250};
    ASSERT_TRUE(GrabarEscudoPrueba("ridiesc", kClub, d, kAnchoEscudoRidi, kAltoEscudoRidi));
    Equipo(kClub).LiberarEscudos();
    CJugador& j = NuevoJugador(kClub, 1, "Lopez");
    j.m_Contrato.m_nEquipo = static_cast<uint16_t>(kClub);
    CPanelJugadores panel;
    ASSERT_NE(panel.Crear(&m_Pantalla, CRectangulo(16, 96, 208, 334), &j), 0);
    CGFXSurface lienzo;
    ASSERT_TRUE(lienzo.Create(panel.Width(), panel.Height(), 32));
    const std::vector<GFXTextoDibujado> textos = PintarComprobandoTextos(panel, lienzo);
    panel.Close();
    // The badge by its two colours and its outline, left of the club's name.
    char club[256];
    CPanelJugadores::TextoClub(j, club);
    const GFXTextoDibujado* nombreClub = nullptr;
    for (const GFXTextoDibujado& t : textos)
        if (t.texto == club && !t.lineas.empty())
            nombreClub = &t;
    ASSERT_NE(nombreClub, nullptr);
    const CRectangulo tinta = nombreClub->lineas.front();
    CRectangulo escudo;
    bool visto = false;
    for (int y = 0; y < lienzo.Height(); ++y)
        for (int x = 0; x < tinta.left; ++x) {
            const uint32_t c = lienzo.GetPixel(x, y) & 0xFFFFFFu;
            if (c != 0xC81E28u && c != 0xFAFAFAu && c != 0x282420u)
                continue;
            escudo = visto ? CRectangulo(std::min(escudo.left, x), std::min(escudo.top, y), std::max(escudo.right, x + 1),
                                         std::max(escudo.bottom, y + 1))
                           : CRectangulo(x, y, x + 1, y + 1);
            visto = true;
        }
    ASSERT_TRUE(visto) << "the badge is drawn";
    // Beside the name, as tall as a line at least; no other text's ink reaches it.
    EXPECT_LT(escudo.top, tinta.bottom);
    EXPECT_GT(escudo.bottom, tinta.top);
    EXPECT_GE(escudo.Height(), 12);
    for (const GFXTextoDibujado& t : textos)
        for (const CRectangulo& l : t.lineas)
            if (&t != nombreClub)
                EXPECT_TRUE(l.Interseccion(escudo).IsEmpty()) << t.texto;
}
