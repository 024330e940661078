// The ties of a cup round: what a tie row shows of its two legs, where it draws it, and the round list's
// size, scroll bar, rows, hidden scores and failures.
#include <string>
#include <vector>

#include "core/partido.h"
#include "comun/graficos_pantallas.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "screens/competitions/widgets/listaronda.h"
#include "screens/competitions/widgets/vistaeliminatoria.h"

namespace {

// A second leg that knows the first: today's home side scored `idaLocal` in it.
CPartido VueltaRonda(uint16_t local, uint16_t visitante, int gl, int gv, bool jugado, int idaLocal, int idaVisitante)
{
    CPartido p = PartidoPrueba(local, visitante, gl, gv, jugado);
    p.m_bPenaltis = 1;
    p.m_nIdaLocal = static_cast<uint8_t>(idaLocal);
    p.m_nIdaVisitante = static_cast<uint8_t>(idaVisitante);
    return p;
}

CPartido ConProrroga(CPartido p, int etl, int etv)
{
    p.m_bProrrogaJugada = 1;
    p.m_nGolesProrrogaLocal = static_cast<uint8_t>(etl);
    p.m_nGolesProrrogaVisitante = static_cast<uint8_t>(etv);
    return p;
}

// "d" and the three dashes, "a" column 1, "b" column 2 ("r": its first number is the right team's),
// "c" the third column's pairs ("i" the first leg repeated, "p" the extra time repeated), "w" the winner.
std::string DescribirVista(const SVistaEliminatoria& v)
{
    auto par = [](const SNumerosEliminatoria& n) { return std::to_string(n.izquierdo) + "-" + std::to_string(n.derecho); };
    std::string s = "d";
    for (bool g : v.guion)
        s += g ? '1' : '0';
    if (v.numeros1)
        s += " a" + par(v.columna1);
    if (v.numeros2)
        s += " b" + par(v.columna2) + (v.columna2.ladoIzquierdo == kLadoDerecho ? "r" : "");
    for (int i = 0; i < v.numTercera; ++i)
        s += " c" + par(v.tercera[i]) +
             (v.tercera[i].posicion == kTerceraRepiteIda ? "i" : v.tercera[i].posicion == kTerceraRepiteProrroga ? "p" : "");
    if (v.ganador != kLadoNinguno)
        s += v.ganador == kLadoIzquierdo ? " wL" : " wR";
    return s;
}

TEST(VistaEliminatoria, ColumnsNumbersAndWinnerOfEachKindOfTie)
{
    CPartido penaltis = ConProrroga(PartidoPrueba(10, 20, 1, 1, true), 0, 0);
    penaltis.m_bPenaltis = 1;
    penaltis.m_bPenaltisJugados = 1;
    penaltis.m_nPenaltisLocal = 4;
    penaltis.m_nPenaltisVisitante = 5;
    const CPartido sinJugar;
    const struct {
        const char* nombre;
        CPartido ida, vuelta;
        bool soloIda, repetir;
        const char* vista;
    } casos[] = {
        // Two legs: 2-1 and 1-0 make 2-2, the right team through on its away goal; the second leg as played.
        {"two legs, away goals", PartidoPrueba(10, 20, 2, 1, true), VueltaRonda(20, 10, 1, 0, true, 1, 2), false, false,
         "d111 a2-1 b1-0r c2-2 wR"},
        {"two legs, left team wins", PartidoPrueba(10, 20, 1, 0, true), VueltaRonda(20, 10, 0, 2, true, 0, 1), false,
         false, "d111 a1-0 b0-2r c3-0 wL"},
        {"two legs, right team wins", PartidoPrueba(10, 20, 0, 0, true), VueltaRonda(20, 10, 2, 1, true, 0, 0), false,
         false, "d111 a0-0 b2-1r c1-2 wR"},
        {"second leg to play", PartidoPrueba(10, 20, 2, 1, true), VueltaRonda(20, 10, 0, 0, false, 1, 2), false, false,
         "d100 a2-1"},
        {"second leg to play, repeated", PartidoPrueba(10, 20, 2, 1, true), VueltaRonda(20, 10, 0, 0, false, 1, 2),
         false, true, "d100 a2-1 c2-1i"},
        // A second leg without teams: the first leg decides, and with the repeat flag stands in column 3.
        {"no second leg teams", PartidoPrueba(10, 20, 3, 0, true), sinJugar, false, true, "d101 a3-0 c3-0i c3-0 wL"},
        {"no second leg teams, no repeat", PartidoPrueba(10, 20, 0, 1, true), sinJugar, false, false,
         "d101 a0-1 c0-1 wR"},
        // One match: the score after normal time, extra time in column 2, the full score in column 3.
        {"one match", PartidoPrueba(10, 20, 2, 1, true), sinJugar, true, false, "d111 a2-1 wL"},
        {"one match, extra time", ConProrroga(PartidoPrueba(10, 20, 3, 2, true), 1, 0), sinJugar, true, false,
         "d111 a2-2 b1-0 c3-2 wL"},
        {"one match, extra time, repeated", ConProrroga(PartidoPrueba(10, 20, 3, 2, true), 1, 0), sinJugar, true, true,
         "d111 a2-2 b1-0 c1-0p wL"},
        {"one match, no extra time, repeated", PartidoPrueba(10, 20, 0, 2, true), sinJugar, true, true, "d111 a0-2 wR"},
        {"one match, penalties", penaltis, sinJugar, true, false, "d111 a1-1 b0-0 c1-1 wR"},
        // The second record of a one-match tie is never read.
        {"one match ignores a second record", PartidoPrueba(10, 20, 2, 1, true), PartidoPrueba(20, 10, 5, 0, true), true,
         false, "d111 a2-1 wL"},
        {"not played", PartidoPrueba(10, 20, 0, 0, false), sinJugar, false, true, "d000"},
        {"teams unknown", sinJugar, sinJugar, true, true, "d000"},
        // A leg short of a club shows no score even when the cup marked it played (a walkover, a place
        // left empty): the "0 - 0" of an empty record is no result.
        {"walkover, away side missing", PartidoPrueba(10, 0, 0, 0, true), PartidoPrueba(0, 10, 0, 0, true), false, false,
         "d000"},
        {"empty places marked played", PartidoPrueba(0, 0, 0, 0, true), PartidoPrueba(0, 0, 0, 0, true), false, false,
         "d000"},
        {"one match, home side missing", PartidoPrueba(0, 20, 0, 0, true), sinJugar, true, true, "d000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(DescribirVista(VerEliminatoria(c.ida, c.vuelta, c.soloIda, c.repetir)), c.vista);
    }
}

using ListaRonda = PruebaPantallas;

// A row 466 pixels wide, as the cup pages' lists make them, and 15 high.
constexpr int kAnchoFilaRonda = 466;
constexpr uint32_t kAzulRonda = 0x264090;
constexpr uint32_t kAmarilloRonda = 0xFFDF00;

TEST_F(ListaRonda, TheRowDrawsNamesDashesAndColumnsWhereTheWidthPutsThem)
{
    CFilaEliminatoria fila;
    ASSERT_TRUE(fila.Crear(&m_Pantalla, CRectangulo(10, 10, 10 + kAnchoFilaRonda, 25), false, false));
    fila.m_ida.Copiar(PartidoPrueba(10, 20, 2, 1, true));
    fila.m_vuelta.Copiar(VueltaRonda(20, 10, 1, 0, true, 1, 2));
    fila.PonerColores(CColor(kAmarilloRonda));
    // The right team (Sur) goes through: its name and every number of its own in the winner colour; the
    // second leg's first number is Sur's.
    ComprobarTextos(TextosDe(fila), {
                                        {"Norte", CRectangulo(0, 0, 123, 15), kAzulRonda},
                                        {"Sur", CRectangulo(134, 0, 314, 15), kAmarilloRonda},
                                        {"-", CRectangulo(257, 0, 314, 15), kAzulRonda},
                                        {"-", CRectangulo(314, 0, 380, 15), kAzulRonda},
                                        {"-", CRectangulo(387, 0, 443, 15), kAzulRonda},
                                        {"2", CRectangulo(271, 0, 278, 15), kAzulRonda},
                                        {"1", CRectangulo(290, 0, 314, 15), kAmarilloRonda},
                                        {"1", CRectangulo(330, 0, 340, 15), kAmarilloRonda},
                                        {"0", CRectangulo(352, 0, 380, 15), kAzulRonda},
                                        {"2", CRectangulo(400, 0, 414, 15), kAzulRonda},
                                        {"2", CRectangulo(418, 0, 447, 15), kAmarilloRonda},
                                    });

    // One match with extra time and the repeat flag: the extra time stands again in column 3, at its
    // own places; a human-managed club's name is orange.
    HacerHumano(10);
    CFilaEliminatoria unica;
    ASSERT_TRUE(unica.Crear(&m_Pantalla, CRectangulo(10, 40, 10 + kAnchoFilaRonda, 55), true, true));
    unica.m_ida.Copiar(ConProrroga(PartidoPrueba(10, 20, 3, 2, true), 1, 0));
    unica.PonerColores(CColor(0, 0, 0));
    ComprobarTextos(TextosDe(unica), {
                                         {"Norte", CRectangulo(0, 0, 123, 15), 0xFFB400},
                                         {"Sur", CRectangulo(134, 0, 314, 15), kAzulRonda},
                                         {"-", CRectangulo(257, 0, 314, 15), kAzulRonda},
                                         {"-", CRectangulo(314, 0, 380, 15), kAzulRonda},
                                         {"-", CRectangulo(387, 0, 443, 15), kAzulRonda},
                                         {"2", CRectangulo(271, 0, 278, 15), 0},
                                         {"2", CRectangulo(290, 0, 314, 15), kAzulRonda},
                                         {"1", CRectangulo(330, 0, 340, 15), 0},
                                         {"0", CRectangulo(352, 0, 380, 15), kAzulRonda},
                                         {"1", CRectangulo(400, 0, 414, 15), 0},
                                         {"0", CRectangulo(421, 0, 444, 15), kAzulRonda},
                                     });

    // A first leg repeated in column 3 takes its own places; an unknown club draws no name.
    CFilaEliminatoria repetida;
    ASSERT_TRUE(repetida.Crear(&m_Pantalla, CRectangulo(10, 70, 10 + kAnchoFilaRonda, 85), true, false));
    repetida.m_ida.Copiar(PartidoPrueba(10, 77, 0, 4, true));
    ComprobarTextos(TextosDe(repetida), {
                                            {"Norte", CRectangulo(0, 0, 123, 15), 0xFFB400},
                                            {"-", CRectangulo(257, 0, 314, 15), kAzulRonda},
                                            {"-", CRectangulo(387, 0, 443, 15), kAzulRonda},
                                            {"0", CRectangulo(271, 0, 278, 15), kAzulRonda},
                                            {"4", CRectangulo(290, 0, 314, 15), 0},
                                            {"0", CRectangulo(403, 0, 411, 15), kAzulRonda},
                                            {"4", CRectangulo(418, 0, 447, 15), 0},
                                            // ... and the total, 0-4, under it
                                            {"0", CRectangulo(400, 0, 414, 15), kAzulRonda},
                                            {"4", CRectangulo(418, 0, 447, 15), 0},
                                        });
}

// The ties of a round: tie i between clubs 10 + i and 20 + i... only ids 10, 20, 30, 40 exist, so the
// teams cycle through them and the tie is told by its home goals.
std::vector<CPartido> TiesRonda(int n, bool jugadas)
{
    static const uint16_t ids[] = {10, 20, 30, 40};
    std::vector<CPartido> v;
    for (int i = 0; i < n; ++i)
        v.push_back(PartidoPrueba(ids[i % 4], ids[(i + 1) % 4], i, 0, jugadas));
    return v;
}

std::vector<CPartido*> PunterosRonda(std::vector<CPartido>& v)
{
    std::vector<CPartido*> p;
    for (CPartido& x : v)
        p.push_back(&x);
    return p;
}

TEST_F(ListaRonda, MoreTiesThanRowsAddAScrollBarThatMovesTheRows)
{
    std::vector<CPartido> idas = TiesRonda(32, true);
    std::vector<CPartido> vueltas = TiesRonda(32, true);
    std::vector<CPartido*> pi = PunterosRonda(idas), pv = PunterosRonda(vueltas);
    CListaRonda lista;
    ASSERT_TRUE(lista.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 0, 16, 32, false, false));
    EXPECT_EQ(lista.GetRect(), CRectangulo(6, 169, 494, 426));  // 16 pixels wider
    ASSERT_TRUE(lista.TieneBarra());
    EXPECT_EQ(lista.Barra().GetRect(), CRectangulo(460, 2, 472, 255));
    EXPECT_EQ(lista.Barra().GetRange(), 32);
    EXPECT_EQ(lista.Barra().GetMaxPos(), 16);
    ASSERT_EQ(lista.NumFilas(), 16);
    // Rows split the height less 2 and end 20 pixels short of the list's right side.
    EXPECT_EQ(lista.Fila(0)->GetRect(), CRectangulo(2, 0, 468, 14));
    EXPECT_EQ(lista.Fila(1)->GetRect(), CRectangulo(2, 15, 468, 30));
    EXPECT_EQ(lista.Fila(15)->GetRect(), CRectangulo(2, 239, 468, 254));
    EXPECT_EQ(lista.Fila(16), nullptr);

    lista.PonerPartidos(pi.data(), pv.data());
    EXPECT_EQ(lista.Fila(0)->m_ida.m_nGolesLocal, 0);
    EXPECT_EQ(lista.Fila(15)->m_ida.m_nGolesLocal, 15);

    // A click on the bar's lower arrow moves the rows one tie on.
    GFXPostClick(lista.Barra().GetArrowDown());
    GFXProcesarMensajes();
    EXPECT_EQ(lista.Barra().GetPos(), 1);
    EXPECT_EQ(lista.Fila(0)->m_ida.m_nGolesLocal, 1);
    EXPECT_EQ(lista.Fila(15)->m_ida.m_nGolesLocal, 16);

    // Every notification of the bar refreshes the rows from its position.
    const int eventos[] = {GFX_EV_SCROLL_LINEA_ARRIBA, GFX_EV_SCROLL_LINEA_ABAJO, GFX_EV_SCROLL_PAGINA_ARRIBA,
                           GFX_EV_SCROLL_PAGINA_ABAJO, GFX_EV_SCROLL_POSICION};
    int pos = 2;
    for (int e : eventos) {
        SCOPED_TRACE(e);
        lista.Barra().SetPos(pos);
        EXPECT_TRUE(lista.Notify(e, &lista.Barra()));
        EXPECT_EQ(lista.Fila(0)->m_ida.m_nGolesLocal, pos);
        EXPECT_EQ(lista.Fila(15)->m_ida.m_nVisitante, idas[static_cast<size_t>(pos + 15)].m_nVisitante);
        pos += 3;
    }
    // New matches are shown from the bar's position.
    lista.Barra().SetPos(16);
    lista.PonerPartidos(pi.data(), pv.data());
    EXPECT_EQ(lista.Fila(0)->m_ida.m_nGolesLocal, 16);
    EXPECT_EQ(lista.Fila(15)->m_ida.m_nGolesLocal, 31);
}

TEST_F(ListaRonda, FewerTiesThanRowsShrinkTheList)
{
    CListaRonda lista;
    ASSERT_TRUE(lista.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 0, 16, 8, false, true));
    // 8 rows of (257 - 2) / 16 = 15 pixels, plus 2.
    EXPECT_EQ(lista.GetRect(), CRectangulo(6, 169, 478, 291));
    EXPECT_FALSE(lista.TieneBarra());
    ASSERT_EQ(lista.NumFilas(), 8);
    EXPECT_EQ(lista.Fila(0)->GetRect(), CRectangulo(2, 0, 468, 14));
    EXPECT_EQ(lista.Fila(7)->GetRect(), CRectangulo(2, 105, 468, 119));
    // As many rows as ties: the same size, no bar.
    CListaRonda justa;
    ASSERT_TRUE(justa.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 0, 16, 16, false, true));
    EXPECT_EQ(justa.GetRect(), CRectangulo(6, 169, 478, 426));
    EXPECT_FALSE(justa.TieneBarra());
}

TEST_F(ListaRonda, NoLegScoreShowsUntilEveryKnownMatchOfTheLegIsPlayed)
{
    std::vector<CPartido> idas = TiesRonda(8, true);
    std::vector<CPartido> vueltas = TiesRonda(8, true);
    std::vector<CPartido*> pi = PunterosRonda(idas), pv = PunterosRonda(vueltas);
    CListaRonda lista;
    ASSERT_TRUE(lista.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 0, 16, 8, false, false));

    auto jugadas = [&lista](bool vuelta) {
        int n = 0;
        for (int i = 0; i < lista.NumFilas(); ++i)
            n += vuelta ? lista.Fila(i)->m_vuelta.m_bJugado : lista.Fila(i)->m_ida.m_bJugado;
        return n;
    };
    lista.PonerPartidos(pi.data(), pv.data());
    EXPECT_EQ(jugadas(false), 8);
    EXPECT_EQ(jugadas(true), 8);

    // One first leg between known teams to play hides every first-leg score, not the second legs'.
    idas[5].m_bJugado = 0;
    lista.PonerPartidos(pi.data(), pv.data());
    EXPECT_EQ(jugadas(false), 0);
    EXPECT_EQ(jugadas(true), 8);

    // A match whose teams are not known yet holds nothing back.
    idas[5] = PartidoPrueba(10, 0, 0, 0, false);
    vueltas[2] = PartidoPrueba(0, 0, 0, 0, false);
    lista.PonerPartidos(pi.data(), pv.data());
    EXPECT_EQ(jugadas(false), 7);
    EXPECT_EQ(jugadas(true), 7);
    vueltas[3].m_bJugado = 0;
    lista.PonerPartidos(pi.data(), pv.data());
    EXPECT_EQ(jugadas(true), 0);
    // The page's own records are not touched.
    EXPECT_EQ(idas[0].m_bJugado, 1);
}

TEST_F(ListaRonda, TheFollowedClubsTiesTakeTheHighlightColour)
{
    std::vector<CPartido> idas = TiesRonda(4, true);
    std::vector<CPartido*> pi = PunterosRonda(idas);
    CListaRonda lista;
    ASSERT_TRUE(lista.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 30, 16, 4, false, true));
    lista.PonerPartidos(pi.data(), nullptr);
    // Ties 10-20, 20-30, 30-40, 40-10: club 30 plays in the second and third.
    const uint32_t esperado[] = {0, kAmarilloRonda, kAmarilloRonda, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lista.Fila(i)->ColorGanador().Valor(), esperado[i]) << i;
    // A list that follows nobody highlights no tie, even one whose teams are unknown.
    CListaRonda nadie;
    ASSERT_TRUE(nadie.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 0, 16, 4, false, true));
    nadie.PonerPartidos(nullptr, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(nadie.Fila(i)->ColorGanador().Valor(), 0u) << i;
}

// On the world's light row pictures every text of a round reads, the human-managed club's name and
// the followed club's winning numbers among them (they were yellow and orange on light grey).
TEST_F(ListaRonda, TheHumanAndFollowedColoursReadOnTheWorldsRows)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    HacerHumano(30);
    std::vector<CPartido> idas = TiesRonda(4, true);
    std::vector<CPartido> vueltas;
    for (const CPartido& i : idas)
        vueltas.push_back(VueltaRonda(i.m_nVisitante, i.m_nLocal, 3, 0, true, i.m_nGolesLocal, i.m_nGolesVisitante));
    std::vector<CPartido*> pi = PunterosRonda(idas), pv = PunterosRonda(vueltas);
    CListaRonda lista;
    ASSERT_TRUE(lista.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 30, 16, 4, false, false));
    lista.PonerPartidos(pi.data(), pv.data());
    GFXRepintarComprobandoTextos();
    int textos = 0;
    for (const GFXTextoDibujado& t : GFXTextosDibujados())
        textos += t.control.find("CFilaEliminatoria") != std::string::npos;
    EXPECT_GT(textos, 20) << "the rows' names and numbers are drawn";
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        if (f.control.find("CFilaEliminatoria") != std::string::npos)
            EXPECT_NE(f.tipo, GFXFaltaTexto::kContraste) << f.texto << " at contrast " << f.contraste;
    GFXBorrarFaltasTexto();
}

TEST_F(ListaRonda, RowsPastTheLastTieStayEmptyWhateverThePosition)
{
    std::vector<CPartido> idas = TiesRonda(32, true);
    std::vector<CPartido*> pi = PunterosRonda(idas);
    CListaRonda lista;
    ASSERT_TRUE(lista.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 0, 16, 32, false, true));
    lista.PonerPartidos(pi.data(), nullptr);
    const struct {
        int primera;
        int llenas;  // rows holding a tie, from the first row whose tie exists
        int desde;
    } casos[] = {{30, 2, 0}, {32, 0, 0}, {-5, 11, 5}, {1000, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.primera);
        lista.Refrescar(c.primera);
        int llenas = 0;
        for (int r = 0; r < 16; ++r) {
            const bool llena = lista.Fila(r)->m_ida.m_nLocal != 0;
            llenas += llena;
            if (llena)
                EXPECT_EQ(lista.Fila(r)->m_ida.m_nGolesLocal, c.primera + r);
            else
                EXPECT_TRUE(r < c.desde || r >= c.desde + c.llenas) << r;
        }
        EXPECT_EQ(llenas, c.llenas);
    }
}

TEST_F(ListaRonda, ARoundWithoutTiesOrParentMakesNoListAndTheListCanBeMadeAgain)
{
    CListaRonda lista;
    EXPECT_FALSE(lista.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 0, 16, 0, false, true));
    EXPECT_FALSE(lista.IsCreated());
    EXPECT_FALSE(lista.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 0, 0, 8, false, true));
    EXPECT_FALSE(lista.IsCreated());
    CRORIridow nunca;
    EXPECT_FALSE(lista.Crear(&nunca, CRectangulo(6, 169, 478, 426), 0, 16, 8, false, true));
    EXPECT_EQ(lista.NumFilas(), 8);
    EXPECT_EQ(lista.Fila(0), nullptr);

    ASSERT_TRUE(lista.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 0, 16, 32, false, false));
    lista.Close();
    EXPECT_FALSE(lista.IsCreated());
    EXPECT_EQ(lista.Fila(0), nullptr);
    lista.Refrescar(0);  // harmless once closed
    ASSERT_TRUE(lista.Crear(&m_Pantalla, CRectangulo(6, 169, 478, 426), 0, 16, 8, false, false));
    EXPECT_FALSE(lista.TieneBarra());
    EXPECT_EQ(m_Pantalla.GetChildCount(), 1);
    EXPECT_EQ(lista.GetChildCount(), 8);
}

}  // namespace
