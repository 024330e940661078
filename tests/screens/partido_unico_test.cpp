// The one-match, three-club and two-leg results pages, headless, over the game's own competitions put in
// chosen states: when each page may open, what the winner panel, the match box, the rows and the leg
// boxes show before and after the matches, and the pictures they load in a generated world.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/klbgfxdialog.h"
#include "competitions/espana/supercopa.h"
#include "competitions/europa/partidounico.h"
#include "competitions/europa/supercopaeuropa.h"
#include "competitions/inglaterra/charity.h"
#include "competitions/verano/torneoverano.h"
#include "core/listacompeticiones.h"
#include "entorno_pantallas.h"
#include "core/idcompeticion.h"
#include "screens/competitions/info/pantallacampeon.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "fichero_juego.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/rutas.h"
#include "screens/competitions/instalarpaginas.h"
#include "screens/competitions/partidounico.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_es_t.h"
#include "texts/tx_comp_fr.h"
#include "texts/tx_comp_it.h"
#include "texts/tx_comp_mundo.h"
#include "texts/tx_comp_uk.h"
#include "texts/tx_supercopaespresult.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"

namespace {

// A competition whose winner the test sets.
template <class C>
class CConGanador : public C {
public:
    // The page asks the competition for its champion, so this override lets a test name a winner
    // that the match itself does not give, including one set before the match is played.
    uint16_t GetCampeon() override { return m_nGanador; }
    // Zero stands for no winner decided: the panel then shows an empty name.
    uint16_t m_nGanador = 0;
};

// Puts a match in one of the states the tests need. Left at -1, the goals leave the match
// unplayed, while 0 and 0 make a played goalless one. Club 0 is a side not yet known.
void Jugar(CPartido& p, uint16_t local, uint16_t visitante, int gl = -1, int gv = -1, bool penaltis = false)
{
    PonerPartidoEntre(p, local, visitante, gl, gv);
    // Written on every call, false included, so a match used again loses the penalties of its
    // previous state. A test that wants the flag on an unplayed match has to set it after this
    // call.
    p.m_bPenaltisJugados = penaltis;
}

// Each test puts a competition in a state, lists it with EnLista and calls Abrir, then reads the
// page's controls. The fixture owns the dialog and the page; the competitions belong to the tests.
class PartidoUnico : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        // Done before any test asks a competition for its page through CrearPaginaPrincipal.
        InstalarPaginasCompeticion();
        // This dialog is the parent the pages are opened in. A fatal failure here makes the test
        // framework skip the test body, so no page is opened in a dialog that was not created.
        ASSERT_NE(m_Resultados.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 2), 0);
    }
    void TearDown() override
    {
        // The page goes first because its controls were opened inside the dialog closed on the
        // next line.
        m_pPagina.reset();
        m_Resultados.Close();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        PruebaPantallas::TearDown();
    }
    // The list receives the address of a competition the test owns, often a local variable, so the
    // competition has to outlive its use by an open page.
    void EnLista(CCompeticion& c) { CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&c); }
    // The competition's page, made by the competition and opened in the results screen for club 10.
    CVentanaPartidoUnico* Abrir(CCompeticion& c, bool esperado = true)
    {
        // The argument is evaluated first, so the new page is constructed while the old one still
        // exists. The old one is released before Abrir runs, and the two are not open in the
        // dialog together. A page of another class gives null here.
        m_pPagina.reset(dynamic_cast<CVentanaPartidoUnico*>(c.CrearPaginaPrincipal(0)));
        // An ASSERT macro cannot be used in a function that returns a value, so the failure is
        // recorded here and null is handed back. The callers that go on to use the page stop on
        // null themselves.
        EXPECT_NE(m_pPagina, nullptr);
        if (!m_pPagina)
            return nullptr;
        // The pointer is returned even when the page refused to open, which lets a test look at
        // what an unopened page has left uncreated.
        EXPECT_EQ(m_pPagina->Abrir(&m_Resultados, &c, 1, 10), esperado);
        return m_pPagina.get();
    }
    // The texts a window paints, in order.
    static std::vector<std::string> Textos(CRORIridow& w)
    {
        std::vector<std::string> t;
        // Each text drawn becomes one entry, so the tests can look for a whole string and count
        // its repeats: a 1-1 score gives two entries equal to "1".
        for (const GFXLlamadaDibujo& l : PintarLlamadasTexto(w))
            t.push_back(l.texto);
        return t;
    }
    // A window without a font gives an empty name, so a comparison fails with a readable message
    // instead of reading through null.
    static std::string Fuente(CRORIridow& w) { return w.GetFont() ? w.GetFont()->GetName() : ""; }

    CKlbGFXDialog m_Resultados;
    // Declared after the dialog, so it would be destroyed before it even without the reset in
    // TearDown.
    std::unique_ptr<CVentanaPartidoUnico> m_pPagina;
};

// ---- when a page opens ----------------------------------------------------------------------------

TEST_F(PartidoUnico, CadaMiembroAbreSegunSuRegla)
{
    // States: no clubs yet; only the home club known; only the away club known; both clubs known, not
    // played; played.
    struct Caso {
        // Serves as the trace label and is also compared with the label in the page's member
        // record.
        const char* nombre;
        std::function<std::unique_ptr<CCompeticion>()> crear;
        // The loop holds the competition by its base class, so each row brings its own way to the
        // match whose state decides the answer.
        std::function<CPartido&(CCompeticion&)> primero;
        // Indexed by the states above in that order: 0 no clubs, 1 home only, 2 away only, 3
        // paired, 4 played.
        bool abre[5];
    };
    // The written return type matters: without it the lambda would return a copy, and Jugar would
    // have to work on the competition's own match. The cast is to a reference, so a wrong class
    // throws instead of giving null.
    auto uno = [](CCompeticion& c) -> CPartido& { return dynamic_cast<CTorneoPartidoUnico&>(c).Partido(); };
    auto tres = [](CCompeticion& c) -> CPartido& { return dynamic_cast<CTorneoTres&>(c).Partido(0); };
    // Three rules appear in the table. The Charity and the Spanish super cup open in all five
    // states, the summer trophies of one match once it is played, and the three-club trophies as
    // soon as both clubs of their first match are known.
    const Caso casos[] = {
        {"CHARITY", [] { return std::make_unique<CSupercopaInglesa>(); },
         [](CCompeticion& c) -> CPartido& { return dynamic_cast<CSupercopaInglesa&>(c).Partido(); }, {true, true, true, true, true}},
        {"TORVEL", [] { return std::make_unique<CTrofeoTorvel>(); }, uno, {false, false, false, false, true}},
        {"SOLVANTE", [] { return std::make_unique<CTrofeoSolvante>(); }, uno, {false, false, false, false, true}},
        {"BARCELON", [] { return std::make_unique<CTrofeoBarcelona>(); }, uno, {false, false, false, false, true}},
        {"VIGO____", [] { return std::make_unique<CTrofeoVigo>(); }, uno, {false, false, false, false, true}},
        {"VMADRID_", [] { return std::make_unique<CTrofeoVillaMadrid>(); }, uno, {false, false, false, false, true}},
        {"GIJON___", [] { return std::make_unique<CTrofeoGijon>(); }, uno, {false, false, false, false, true}},
        {"TNARANJA", [] { return std::make_unique<CTrofeoNaranja>(); }, tres, {false, false, false, true, true}},
        {"LINEA___", [] { return std::make_unique<CTrofeoLinea>(); }, tres, {false, false, false, true, true}},
        {"SCESP", [] { return std::make_unique<CSupercopaEspana>(); },
         [](CCompeticion& c) -> CPartido& { return dynamic_cast<CSupercopaEspana&>(c).Ida(); }, {true, true, true, true, true}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A new competition for each row, so no state passes from one to the next. It is not put
        // in the list: PuedeAbrir answers from the competition it is given, while Abrir also needs
        // it listed.
        std::unique_ptr<CCompeticion> comp = c.crear();
        std::unique_ptr<CPaginaCompeticion> pagina(comp->CrearPaginaPrincipal(0));
        ASSERT_NE(dynamic_cast<CVentanaPartidoUnico*>(pagina.get()), nullptr);
        EXPECT_STREQ(dynamic_cast<CVentanaPartidoUnico&>(*pagina).GetMiembro().etiqueta, c.nombre);
        // The same match is rewritten below between questions, and the one page has to answer from
        // its present state each time.
        CPartido& p = c.primero(*comp);
        Jugar(p, 0, 0);
        EXPECT_EQ(pagina->PuedeAbrir(nullptr, comp.get()), c.abre[0]) << "no clubs";
        Jugar(p, 10, 0);
        EXPECT_EQ(pagina->PuedeAbrir(nullptr, comp.get()), c.abre[1]) << "away club 0";
        Jugar(p, 0, 20);
        EXPECT_EQ(pagina->PuedeAbrir(nullptr, comp.get()), c.abre[2]) << "home club 0";
        Jugar(p, 10, 20);
        EXPECT_EQ(pagina->PuedeAbrir(nullptr, comp.get()), c.abre[3]) << "paired";
        Jugar(p, 10, 20, 1, 0);
        EXPECT_EQ(pagina->PuedeAbrir(nullptr, comp.get()), c.abre[4]) << "played";
        // Asked about a competition of another class, no page answers yes.
        CSupercopaInglesa charity;
        CTrofeoTorvel torvel;
        // The other competition must differ in class from the row's own. The Charity row gets the
        // Torvel trophy and every other row gets the Charity. One pointer is cast to the base
        // because the two classes need a common type in the conditional.
        CCompeticion* otra = comp->GetId() == CSupercopaInglesa::kId ? static_cast<CCompeticion*>(&torvel) : &charity;
        EXPECT_FALSE(pagina->PuedeAbrir(nullptr, otra));
    }
}

TEST_F(PartidoUnico, SinSuCompeticionEnLaListaNoSeAbre)
{
    CTrofeoTorvel torvel;
    // Already played, so the page's own rule would let it open and its absence from the list is
    // what makes Abrir refuse.
    Jugar(torvel.Partido(), 10, 20, 2, 1);
    CVentanaPartidoUnico* p = Abrir(torvel, false);
    ASSERT_NE(p, nullptr);
    // The refusal comes before the winner panel is built.
    EXPECT_FALSE(p->Ganador().IsCreated());
    // In the list it opens, and a competition of another class given to the page does not.
    EnLista(torvel);
    EXPECT_NE(Abrir(torvel), nullptr);
    // Built straight from the Torvel member record, not by a competition, so the page can be
    // handed a competition that would not have made it.
    CVentanaPartidoUnico otra(*CVentanaPartidoUnico::Miembro(CTrofeoTorvel::kId));
    CTrofeoSolvante solvante;
    // Listed first, so that its absence from the list cannot be the cause of the refusal.
    EnLista(solvante);
    EXPECT_FALSE(otra.Abrir(&m_Resultados, &solvante, 1, 10));
}

// A banner picture missing from the game folder leaves its window empty; the page opens all the same
// and names the winner (only a window that cannot be made refuses the page).
TEST_F(PartidoUnico, SinSuEstandarteSeAbreIgual)
{
    CTrofeoTorvel torvel;
    Jugar(torvel.Partido(), 10, 20, 2, 1);
    EnLista(torvel);
    std::string real;
    // A precondition of the test: with the picture present, the checks on an empty image would say
    // nothing about a missing one.
    ASSERT_FALSE(ResolverRuta(torvel.GetImagenResultados(0), real) && std::filesystem::exists(real));
    CVentanaPartidoUnico* p = Abrir(torvel, true);
    ASSERT_NE(p, nullptr);
    // The window and its picture are checked apart: the window exists even though nothing was
    // loaded into it.
    EXPECT_TRUE(p->GetVentanaImagen().IsCreated());
    EXPECT_TRUE(p->GetVentanaImagen().GetImagen().IsEmpty());
    EXPECT_TRUE(p->Ganador().IsCreated());
}

// ---- one match --------------------------------------------------------------------------------------

TEST_F(PartidoUnico, UnPartidoAntesYDespues)
{
    CConGanador<CTrofeoTorvel> torvel;
    CConGanador<CSupercopaInglesa> charity;
    EnLista(torvel);
    EnLista(charity);
    const struct {
        // The row keeps the competition by its base class, which has no m_nGanador, so the match
        // and the winner field are reached through the pointers beside it.
        CCompeticion* comp;
        CPartido* partido;
        uint16_t* ganador;
        int xRotulo;
        bool tituloEnBarra;
        const char* titulo;
        CRectangulo rcTitulo;  // in its parent
    } casos[] = {
        {&torvel, &torvel.Partido(), &torvel.m_nGanador, 22, true, tx_comp_es_t::TEXTO_TORVEL, {2, 2, 225, 17}},
        {&charity, &charity.Partido(), &charity.m_nGanador, 12, false, tx_comp_uk::TEXTO_CHARITY, {79, 89, 225, 108}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        // Before the day the match holds the host alone; a winner already in the field is not named.
        Jugar(*c.partido, 20, 0);
        *c.ganador = 30;
        CVentanaPartidoUnico* p = Abrir(*c.comp);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->Titulo().GetText(), c.titulo);
        // The two sides are compared as true or false, so the check works both ways: the Torvel
        // title must be inside the bar and the Charity title must not.
        EXPECT_EQ(p->Titulo().GetParent() == &p->Barra(), c.tituloEnBarra);
        // The rectangles are relative to different parents. The bar's corner is at 39, 89, so the
        // Torvel title at 2, 2 inside it starts at 41, 91 in the bar's own parent, while the
        // Charity title gives its place outside the bar directly.
        EXPECT_EQ(p->Titulo().GetRect(), c.rcTitulo);
        EXPECT_EQ(p->Barra().GetRect(), CRectangulo(39, 89, 571, 108));
        EXPECT_EQ(p->Ganador().GetRect().left, c.xRotulo);
        EXPECT_EQ(p->Ganador().GetRect().top, 424);
        EXPECT_STREQ(p->Ganador().Titulo().GetText(), tx_comp::TX_GANADOR);
        EXPECT_STREQ(p->Ganador().Nombre().GetText(), "");
        EXPECT_EQ(p->Info().GetRect(), CRectangulo(279, 156, 472, 312));
        std::vector<std::string> info = Textos(p->Info());
        EXPECT_NE(std::find(info.begin(), info.end(), "Sur"), info.end());
        // An unplayed match must not look like a goalless one, so neither side may be painted as
        // "0".
        EXPECT_EQ(std::count_if(info.begin(), info.end(), [](const std::string& s) { return s == "0"; }), 0);
        // Played on penalties: the caption says so; the box shows the match's goals.
        Jugar(*c.partido, 20, 10, 1, 1, true);
        *c.ganador = 10;
        // Opened again after each change of state, so what is read below comes from a newly built
        // page.
        p = Abrir(*c.comp);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::string(p->Ganador().Titulo().GetText()), std::string(tx_comp::TX_GANADOR) + tx_comp::TX_PORPENALTIES);
        EXPECT_STREQ(p->Ganador().Nombre().GetText(), "Norte");
        info = Textos(p->Info());
        // The match was 1-1, so the box paints "1" once for each side. Whole strings are compared,
        // and a longer text that contains a 1 is not counted.
        EXPECT_EQ(std::count_if(info.begin(), info.end(), [](const std::string& s) { return s == "1"; }), 2);
        // Won in play: no suffix.
        Jugar(*c.partido, 20, 10, 3, 0);
        *c.ganador = 20;
        p = Abrir(*c.comp);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->Ganador().Titulo().GetText(), tx_comp::TX_GANADOR);
        EXPECT_STREQ(p->Ganador().Nombre().GetText(), "Sur");
    }
}

// The four super cups of one match: their title and its colour, where the banner stands, and the
// champion with the penalties line only once the match is played.
TEST_F(PartidoUnico, LasCuatroSupercopasDeUnPartido)
{
    CConGanador<CSupercopaItalia> italia;
    CConGanador<CCopaIntercontinental> inter;
    CConGanador<CSupercopaEuropa> europa;
    CConGanador<CSupercopaFrancia> francia;
    const CColor claro(200, 220, 240);
    const struct {
        // Held by the class of these four cups because the test creates and releases the match
        // record itself.
        CCopaPartidoUnico* comp;
        uint16_t* ganador;
        const char* etiqueta;
        const char* titulo;
        CColor color;
        CPunto banner;
        bool ajustes;
    } casos[] = {
        {&italia, &italia.m_nGanador, "SCITA", tx_comp_it::TEXTO_SCITA, CColor::Ninguno(), CPunto(39, 80), true},
        {&inter, &inter.m_nGanador, "INTER", tx_comp_mundo::TEXTO_CINTERCONT, CColor::Ninguno(), CPunto(30, 90), false},
        {&europa, &europa.m_nGanador, "SCEUR", tx_MIXED::TX_SUPERCOPAEUROPA, claro, CPunto(30, 90), false},
        {&francia, &francia.m_nGanador, "TFRAN", tx_comp_fr::TEXTO_TFRANCE, claro, CPunto(30, 90), false},
    };
    // The banner's place is worked out below from the size of its picture, so the generated
    // graphics have to exist first.
    ASSERT_TRUE(GraficosPantallasPrueba());
    for (const auto& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        EnLista(*c.comp);
        // Without its match record the page has nothing to show.
        c.comp->LiberarPartido();
        // The cup is already in the list, so what stops this page is the missing match. The page
        // object can still be made and identified by its label.
        std::unique_ptr<CPaginaCompeticion> sin(c.comp->CrearPaginaPrincipal(0));
        ASSERT_NE(dynamic_cast<CVentanaPartidoUnico*>(sin.get()), nullptr);
        EXPECT_STREQ(dynamic_cast<CVentanaPartidoUnico&>(*sin).GetMiembro().etiqueta, c.etiqueta);
        EXPECT_FALSE(sin->PuedeAbrir(nullptr, c.comp));
        EXPECT_FALSE(sin->Abrir(&m_Resultados, c.comp, 1, 10));
        // The fixture: a champion already in the field is not named, nor penalties.
        c.comp->PonerFinalistas(20, 10);
        // The record released above has to exist again before GetPartido is dereferenced on the
        // next line.
        c.comp->CrearPartido();
        Jugar(*c.comp->GetPartido(), 20, 10);
        // Set after Jugar, which has just cleared it. An unplayed match with this flag and a
        // champion in the field must still give the plain caption and no name.
        c.comp->GetPartido()->m_bPenaltisJugados = 1;
        *c.ganador = 20;
        CVentanaPartidoUnico* p = Abrir(*c.comp);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->PuedeAbrir(nullptr, c.comp)) << "open at any time";
        EXPECT_STREQ(p->Titulo().GetText(), c.titulo);
        EXPECT_EQ(p->Titulo().GetParent(), &p->Barra());
        EXPECT_EQ(p->Titulo().GetColorFG().Valor(), c.color.Valor());
        // The banner's picture (the window's top-left quarter) is centred on the member's point.
        const CRectangulo rb = p->GetVentanaImagen().GetRect();
        const CGFXSurface& banner = p->GetVentanaImagen().GetImagen();
        // With an empty picture the two sums below would compare the window's corner with the
        // point, not the picture's centre.
        ASSERT_GT(banner.Width(), 0);
        // Half the picture's width is added to the window's left edge, not half the window's. For
        // a point at x 39, a picture 20 wide would have to start at 29.
        EXPECT_EQ(rb.left + banner.Width() / 2, c.banner.x);
        EXPECT_EQ(rb.top + banner.Height() / 2, c.banner.y);
        // Checked in both directions: the Italian cup's trophy must have this value and the other
        // three must not.
        EXPECT_EQ(p->Trofeo().GetImageByte(0) == 16, c.ajustes);
        EXPECT_STREQ(p->Ganador().Titulo().GetText(), tx_comp::TX_GANADOR);
        EXPECT_STREQ(p->Ganador().Nombre().GetText(), "");
        // Played and decided on penalties.
        Jugar(*c.comp->GetPartido(), 20, 10, 2, 2, true);
        *c.ganador = 10;
        p = Abrir(*c.comp);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(std::string(p->Ganador().Titulo().GetText()), std::string(tx_comp::TX_GANADOR) + tx_comp::TX_PORPENALTIES);
        EXPECT_STREQ(p->Ganador().Nombre().GetText(), "Norte");
        // Released inside the loop because each row lists its own cup: the page goes while its cup
        // is still listed, and the next row starts with an empty list.
        m_pPagina.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
    }
}

// ---- three matches ------------------------------------------------------------------------------------

TEST_F(PartidoUnico, TresPartidosConSusMarcadoresSoloSiSeJugaron)
{
    CConGanador<CTrofeoNaranja> naranja;
    CConGanador<CTrofeoLinea> linea;
    EnLista(naranja);
    EnLista(linea);
    // Both are cast to their common base because the elements of a braced list in a loop must have
    // one type.
    for (auto* t : {static_cast<CTorneoTres*>(&naranja), static_cast<CTorneoTres*>(&linea)}) {
        SCOPED_TRACE(t->GetId());
        // Match 1 won 2-0, match 2 goalless, match 3 not played; club 999 has no record.
        Jugar(t->Partido(0), 10, 20, 2, 0);
        Jugar(t->Partido(1), 20, 999, 0, 0);
        Jugar(t->Partido(2), 10, 999);
        CVentanaPartidoUnico* p = Abrir(*t);
        ASSERT_NE(p, nullptr);
        // The Linea trophy's title box is 100 pixels wider than the Naranja's.
        EXPECT_EQ(p->Titulo().GetRect().Width(), t == &linea ? 246 : 146);
        EXPECT_EQ(p->Titulo().GetParent(), &m_Resultados);
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(std::string(p->Etiqueta(f).GetText()),
                      std::string(tx_comp_es_t::TEXTO_PARTIDO) + " " + std::to_string(f + 1));
        EXPECT_STREQ(p->Nombre(0, 0).GetText(), "Norte");
        EXPECT_STREQ(p->Nombre(0, 1).GetText(), "Sur");
        EXPECT_TRUE(p->Escudo(0, 0).IsCreated());
        EXPECT_STREQ(p->Nombre(1, 1).GetText(), "") << "an unknown club has no name";
        EXPECT_FALSE(p->Escudo(1, 1).IsCreated()) << "nor a badge";
        EXPECT_STREQ(p->Goles(0, 0).GetText(), "2");
        EXPECT_STREQ(p->Goles(0, 1).GetText(), "0");
        // Match 2 ended 0-0 and its zeros must be shown, whereas match 3, left at -1, gets no
        // score controls at all. The page therefore cannot take zero goals for a match not played.
        EXPECT_STREQ(p->Goles(1, 0).GetText(), "0");
        EXPECT_STREQ(p->Goles(1, 1).GetText(), "0");
        EXPECT_FALSE(p->Goles(2, 0).IsCreated());
        EXPECT_FALSE(p->Goles(2, 1).IsCreated());
        // Match 2's away score stands on black in its own face; the others share theirs.
        EXPECT_EQ(p->Goles(1, 1).GetStyle(), 0u);
        EXPECT_EQ(p->Goles(1, 1).GetColorBG(), CColor(0, 0, 0));
        EXPECT_EQ(Fuente(p->Goles(1, 1)), "ascenda10");
        EXPECT_EQ(p->Goles(0, 1).GetStyle(), 0x800u);
        EXPECT_EQ(Fuente(p->Goles(0, 1)), "helneb11");
        EXPECT_EQ(p->Goles(1, 0).GetRect(), CRectangulo(453, 288, 468, 302));
        EXPECT_STREQ(p->Ganador().Nombre().GetText(), "") << "no winner decided";
        // Once the trophy decides its winner the panel names it, without a penalties suffix.
        Jugar(t->Partido(2), 10, 999, 255, 1);
        // The winner field belongs to the test's template and not to the three-club base, so the
        // address tells which of the two objects to write to.
        if (t == &linea)
            linea.m_nGanador = 10;
        else
            naranja.m_nGanador = 10;
        p = Abrir(*t);
        ASSERT_NE(p, nullptr);
        // 255 is the largest value an unsigned byte holds, and it must appear as a score, not as a
        // negative number or an unplayed match.
        EXPECT_STREQ(p->Goles(2, 0).GetText(), "255");
        EXPECT_STREQ(p->Ganador().Nombre().GetText(), "Norte");
        EXPECT_STREQ(p->Ganador().Titulo().GetText(), tx_comp::TX_GANADOR);
    }
}

// ---- two legs ---------------------------------------------------------------------------------------

// On a dark background (the sample world's is a dark ochre) the three matches' captions and the clubs'
// names are drawn in colours that read there, not the dark blue and black that do not.
TEST_F(PartidoUnico, LosRotulosDeLosTresPartidosSeLeenSobreUnFondoOscuro)
{
    // Written before the page is opened, since the page loads its background while opening.
    EscribirBmp("Graficos\\comps\\resultados trofeo naranja\\fondo_tnaranja.jpg", 800, 548, 0x302010);
    CConGanador<CTrofeoNaranja> naranja;
    EnLista(naranja);
    Jugar(naranja.Partido(0), 10, 20, 2, 0);
    CVentanaPartidoUnico* p = Abrir(naranja);
    ASSERT_NE(p, nullptr);
    // The next line reads a pixel of this picture, so a background that did not load stops the
    // test here.
    ASSERT_FALSE(m_Resultados.Fondo().IsEmpty());
    // The colour is taken from the background actually loaded. The picture was written in one
    // colour, so a single point serves for every caption and name.
    const CColor fondo(m_Resultados.Fondo().GetPixel(400, 300));
    for (int f = 0; f < 3; ++f)
        EXPECT_GE(GFXContraste(p->Etiqueta(f).GetColorFG(), fondo), kContrasteMinimo) << "caption " << f;
    // Names are checked in the first match alone, the one given clubs here, while the captions
    // above exist for all three.
    for (int lado = 0; lado < 2; ++lado)
        EXPECT_GE(GFXContraste(p->Nombre(0, lado).GetColorFG(), fondo), kContrasteMinimo) << "name " << lado;
}

TEST_F(PartidoUnico, LaSupercopaNombraAlCampeonTrasLasDosVueltas)
{
    CConGanador<CSupercopaEspana> sc;
    EnLista(sc);
    // The champion is in the field from the start, so the empty names expected in the first two
    // rows show that the page waits for both legs.
    sc.m_nGanador = 40;
    // Club 40 is managed by a human; the second leg's away side is still unknown.
    const struct {
        // How many legs have been played; the two calls to Jugar in the loop derive their
        // arguments from it.
        int jugadas;
        const char* golesIda[2];
        const char* golesVuelta[2];
        const char* campeon;
    } casos[] = {
        {0, {"", ""}, {"", ""}, ""},
        {1, {"2", "1"}, {"", ""}, ""},
        {2, {"2", "1"}, {"0", "0"}, "Oeste"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.jugadas);
        // With no leg played the home goals are -1 and the away goals 1. The -1 is enough to leave
        // the leg unplayed, and both scores are expected blank.
        Jugar(sc.Ida(), 40, 20, c.jugadas >= 1 ? 2 : -1, 1);
        // The away club arrives with the result. After one leg the call is 20 against 0 with -1,
        // after two it is 20 against 40 with 0-0, so club 40 wins 2-1 on aggregate.
        Jugar(sc.Vuelta(), 20, c.jugadas >= 2 ? 40 : 0, c.jugadas >= 2 ? 0 : -1, 0);
        CVentanaPartidoUnico* p = Abrir(sc);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->Titulo().GetText(), tx_supercopaespresult::TX_SCESP);
        EXPECT_TRUE(p->Titulo().GetFlags() & 8);
        EXPECT_EQ(p->Caja(0).GetRect().left, 269);
        EXPECT_EQ(p->Caja(1).GetRect().top, 293);
        EXPECT_STREQ(p->Caja(0).Titulo().GetText(), tx_MIXED::TX_IDA);
        EXPECT_STREQ(p->Caja(1).Titulo().GetText(), tx_MIXED::TX_VUELTA);
        EXPECT_STREQ(p->Caja(0).Nombre(0).GetText(), "Oeste");
        EXPECT_EQ(p->Caja(0).Nombre(0).GetColorFG(), CColor(0, 0, 0)) << "a human's club in black too";
        for (int lado = 0; lado < 2; ++lado) {
            EXPECT_STREQ(p->Caja(0).Goles(lado).GetText(), c.golesIda[lado]) << lado;
            EXPECT_STREQ(p->Caja(1).Goles(lado).GetText(), c.golesVuelta[lado]) << lado;
        }
        if (c.jugadas < 2) {
            EXPECT_STREQ(p->Caja(1).Nombre(1).GetText(), "") << "team 0 shows no name";
            EXPECT_FALSE(p->Caja(1).Escudo(1).IsCreated()) << "nor a badge";
        }
        EXPECT_STREQ(p->Ganador().Nombre().GetText(), c.campeon);
        EXPECT_STREQ(p->Ganador().Titulo().GetText(), tx_comp::TX_GANADOR);
    }
}

// ---- the pictures ------------------------------------------------------------------------------------

// A super cup level on aggregate and settled by the goals scored away says so under the winner, whole
// in every language (1-1 and 3-3 named the winner alone); won on aggregate, on penalties or at a
// neutral venue the caption is the winner's only.
TEST_F(PartidoUnico, LaSupercopaDecididaPorGolesFueraLoDice)
{
    CIdiomaRestaurado idioma(true);
    CConGanador<CSupercopaEspana> sc;
    EnLista(sc);
    const struct {
        const char* nombre;
        // Each pair is home goals then away goals of that leg, and the clubs change sides between
        // them. In "2-3, 0-1" club 40 has 2 + 1 and club 20 has 3 + 0, level at 3. Club 20 scored
        // 3 away and club 40 scored 1, so club 20 goes through.
        int ida[2], vuelta[2];
        // The last field is the expected suffix. Unlike the one-match pages, this one adds nothing
        // for penalties, so both penalty rows expect the plain caption.
        bool neutral, penaltis, golesFuera;
    } casos[] = {
        {"1-1, 3-3", {1, 1}, {3, 3}, false, false, true},
        {"2-3, 0-1: the second leg's home side goes through", {2, 3}, {0, 1}, false, false, true},
        {"2-1, 0-0", {2, 1}, {0, 0}, false, false, false},
        {"1-1, 1-1 and penalties", {1, 1}, {1, 1}, false, true, false},
        {"1-1, 3-3 at a neutral venue", {1, 1}, {3, 3}, true, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Club 40 at home first; the second leg at club 20's, carrying the first leg's score.
        Jugar(sc.Ida(), 40, 20, c.ida[0], c.ida[1]);
        CPartido& vuelta = sc.Vuelta();
        Jugar(vuelta, 20, 40, c.vuelta[0], c.vuelta[1], c.penaltis);
        // Crossed over on purpose: the home club of the second leg was the visitor in the first.
        // For a first leg of 2-3 the local value is 3 and the visiting value 2.
        vuelta.m_nIdaLocal = static_cast<uint8_t>(c.ida[1]);
        vuelta.m_nIdaVisitante = static_cast<uint8_t>(c.ida[0]);
        vuelta.m_bProrroga = vuelta.m_bPenaltis = 1;
        vuelta.m_bCampoNeutral = c.neutral;
        vuelta.m_nPenaltisLocal = 0;
        // In the penalty rows the shoot-out ends 0-4, which gives the cup to the visitors, club
        // 40.
        vuelta.m_nPenaltisVisitante = c.penaltis ? 4 : 0;
        // Zero would mean the match has no winner, and the next line would then take it for a win
        // by the visitors.
        ASSERT_NE(vuelta.Ganador(), 0);
        // The winner comes from the match's own decision: 1 is its home side, club 20, and the
        // other result is club 40. The champion named and the way the tie was settled therefore
        // agree.
        sc.m_nGanador = vuelta.Ganador() == 1 ? 20 : 40;
        for (int32_t lengua = 1; lengua <= 7; ++lengua) {
            SCOPED_TRACE(testing::Message() << "language " << lengua);
            // Applied before the page is opened and before the expected text is put together, so
            // both use the same language.
            textos::principal::AplicarIdiomaJuego(lengua);
            CVentanaPartidoUnico* p = Abrir(sc);
            ASSERT_NE(p, nullptr);
            EXPECT_STRNE(p->Ganador().Nombre().GetText(), "") << "the winner is named";
            const std::string esperado =
                std::string(tx_comp::TX_GANADOR) + (c.golesFuera ? tx_comp::TX_PORGOLESFUERA : "");
            CTextoPanel& titulo = p->Ganador().Titulo();
            EXPECT_EQ(titulo.GetText(), esperado);
            CGFXSurface lienzo;
            // The canvas has the caption's exact size, so the text is painted in the space it
            // really has.
            ASSERT_TRUE(lienzo.Create(titulo.Width(), titulo.Height(), 32));
            int vistos = 0;
            for (const GFXTextoDibujado& t : PintarComprobandoTextos(titulo, lienzo))
                vistos += t.texto == esperado;
            // At least one, not exactly one, since the same text may be drawn more than once when
            // it has a shadow.
            EXPECT_GE(vistos, 1) << esperado << " is drawn";
            ASSERT_NE(titulo.GetFont(), nullptr);
            // One pixel of the width is kept back for the shadow.
            EXPECT_LE(titulo.GetFont()->TextWidth(esperado.c_str()), titulo.Width() - 1)
                << esperado << " in " << titulo.GetFont()->GetName() << " fits its box with its shadow";
        }
    }
}

TEST_F(PartidoUnico, ElMundoGeneradoTieneCadaImagenDeLasPaginas)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    auto existe = [](const char* ruta) {
        // The null test comes first, so a missing path counts as a missing file and is not passed
        // on.
        return ruta && HayFicheroJuego(ruta);
    };
    EXPECT_TRUE(existe("Graficos\\comps\\resultados copa intercontinental\\barra.bmp"));
    EXPECT_TRUE(existe("Graficos\\comps\\resultados copa intercontinental\\barra_alpha.bmp"));
    // The loop runs over the pages' own table, so a member added there is checked too. An id not
    // named in the branches below goes to the summer trophy factory, and another kind of
    // competition would need its own branch.
    for (const CMiembroPartidoUnico& m : CVentanaPartidoUnico::kMiembros) {
        SCOPED_TRACE(m.etiqueta);
        EXPECT_TRUE(existe(m.fondo)) << m.fondo;
        std::unique_ptr<CCompeticion> c;
        if (m.idCompeticion == CSupercopaInglesa::kId)
            c = std::make_unique<CSupercopaInglesa>();
        else if (m.idCompeticion == CSupercopaEspana::kId)
            c = std::make_unique<CSupercopaEspana>();
        else if (m.idCompeticion == CSupercopaItalia::kId)
            c = std::make_unique<CSupercopaItalia>();
        else if (m.idCompeticion == CSupercopaFrancia::kId)
            c = std::make_unique<CSupercopaFrancia>();
        else if (m.idCompeticion == CSupercopaEuropa::kId)
            c = std::make_unique<CSupercopaEuropa>();
        else if (m.idCompeticion == CCopaIntercontinental::kId)
            c = std::make_unique<CCopaIntercontinental>();
        else
            c.reset(CrearTorneoVerano(m.idCompeticion));
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(existe(c->GetImagenResultados(0))) << c->GetImagenResultados(0);
        EXPECT_TRUE(existe(c->GetImagenTrofeoGrande(0))) << c->GetImagenTrofeoGrande(0);
        // Opened, the page shows its banner and its trophy.
        EnLista(*c);
        // The one-match cups need their match record created before it is dereferenced below. The
        // other classes hand out their match directly.
        if (auto* una = dynamic_cast<CCopaPartidoUnico*>(c.get()))
            una->CrearPartido();
        // Chooses the first match according to the class. The last arm casts to a reference and
        // would throw on any class not caught before it, so the order counts. The match is played,
        // 1-0, because the summer trophies of one match do not open earlier.
        Jugar(dynamic_cast<CCopaPartidoUnico*>(c.get()) ? *dynamic_cast<CCopaPartidoUnico&>(*c).GetPartido()
              : c->GetId() == CSupercopaEspana::kId ? dynamic_cast<CSupercopaEspana&>(*c).Ida()
              : c->GetId() == CSupercopaInglesa::kId ? dynamic_cast<CSupercopaInglesa&>(*c).Partido()
              : dynamic_cast<CTorneoTres*>(c.get()) ? dynamic_cast<CTorneoTres&>(*c).Partido(0)
                                                     : dynamic_cast<CTorneoPartidoUnico&>(*c).Partido(),
              10, 20, 1, 0);
        CVentanaPartidoUnico* p = Abrir(*c);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->GetVentanaImagen().GetImagen().IsEmpty());
        EXPECT_GT(p->Trofeo().Width(), 0);
        EXPECT_FALSE(m_Resultados.Fondo().IsEmpty());
        // The champion screen of the same competition shows the same trophy, pixel for pixel.
        {
            // The champion screen is not given a competition in Init, so the current one is set
            // here beforehand.
            CContextoJuego::m_pIdCompeticionActual->m_nValor = c->GetId();
            CPantallaCampeon campeon;
            ASSERT_NE(campeon.Init(&m_Pantalla, nullptr, 0), 0);
            // These pictures belong to the controls, so the comparison stays inside the block
            // where the champion screen is alive and before the page is released.
            const CGFXSurface* deCampeon = campeon.Trofeo().GetImage(0);
            const CGFXSurface* dePagina = p->Trofeo().GetImage(0);
            ASSERT_NE(deCampeon, nullptr);
            ASSERT_NE(dePagina, nullptr);
            // The loops below read both pictures at the page's coordinates, so the sizes have to
            // match first.
            ASSERT_EQ(deCampeon->Width(), dePagina->Width());
            ASSERT_EQ(deCampeon->Height(), dePagina->Height());
            // Differences are added up and checked once, which gives one failure with a count
            // instead of one for each pixel.
            int distintos = 0;
            for (int y = 0; y < dePagina->Height(); ++y)
                for (int x = 0; x < dePagina->Width(); ++x)
                    distintos += deCampeon->GetPixel(x, y) != dePagina->GetPixel(x, y) ? 1 : 0;
            EXPECT_EQ(distintos, 0) << "the champion screen and the page show two trophies";
        }
        // The page and the list let go of the competition before its pointer destroys it at the
        // end of this round.
        m_pPagina.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
    }
}

}  // namespace
