// The standings rows: which column a click counts for each row variant and club, the statistics call
// only for a figure above 0 and away from the row's edges, the club dialog and the player card it
// leads to, the competition caption and the pages' heads.
#include <functional>

#include "app/enlacewidgets.h"
#include "app/graficosglobales.h"
#include "core/jugador.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "entorno_pantallas.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/competitions/widgets/paginasliga.h"

namespace {

// A page that opens nothing and only notes the call, so a test can tell whether a row asked for
// statistics, for which club and for which column. Crear reports success without making a window,
// because the rows need just the pointer.
class CPaginaTablaPrueba : public CPaginaClasificacion {
public:
    bool Crear(CGFXDialog*, CCompeticion*, uint16_t, uint16_t) override { return true; }
    void Estadisticas(uint16_t equipo, int columna) override
    {
        ++m_nLlamadas;
        m_nEquipo = equipo;
        m_nColumna = columna;
    }
    int m_nLlamadas = 0;
    uint16_t m_nEquipo = 0;
    // Column 0 is a real column (matches played), so the value before any call has to lie outside
    // 0 to 5.
    int m_nColumna = -99;
};

// Picks the row's class only. The club's country is set apart from it, so a test can put an
// Italian club in a standard row and the other way round.
enum class EVariante { kEstandar, kInglesa, kItalia };

class FilasClasificacion : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        // With option 6 at 0 a club of country 36 is measured by the Italian ranges: x 196 then
        // counts column 0 instead of 1. Starting from 1 keeps the other tests on the standard
        // ranges.
        CContextoJuego::m_pOpciones->SetOpcion(6, 1);
    }
    void TearDown() override
    {
        // Both are global objects reached by reference. Left as they are, the next test would find
        // this one's dialog function and a pointer to its player.
        EnlaceWidgets() = CEnlaceWidgets();
        PeticionFichaJugador() = CPeticionFichaJugador();
        PruebaPantallas::TearDown();
    }
    // The id must be in the list, since the result is used unchecked. The reference is to the
    // shared club, so a country set through it is what the rows see.
    static CEquipo& Equipo(uint16_t id) { return *CContextoJuego::m_pListaEquipos->GetEquipo(id); }

    // A row 414 x 18 (drawing area) at (8, 165) of the screen, filled for the club with every figure 3.
    CFilaClasificacion& Fila(EVariante v, uint16_t equipo)
    {
        // The casts give the branches one common pointer type, as two different derived pointers
        // would not convert to each other.
        CFilaClasificacion* f = v == EVariante::kInglesa ? static_cast<CFilaClasificacion*>(&m_Inglesa)
                                : v == EVariante::kItalia ? static_cast<CFilaClasificacion*>(&m_Italia)
                                                          : &m_Estandar;
        CRectangulo rc(8, 165, 422, 183);
        EXPECT_TRUE(f->Crear(&m_Pantalla, rc, 4, 0));
        // Crear changes rc in place, one pixel on each side, so the window is 416 x 20 around a
        // drawing area of 414 x 18. That border is the 1 which Clic adds to both coordinates.
        EXPECT_EQ(rc, CRectangulo(7, 164, 423, 184)) << "the caller's rectangle is enlarged";
        CDatosFilaClasificacion d;
        d.m_nEquipo = equipo;
        // Every figure is above 0, so a click that counts nothing is due to its position and not
        // to an empty figure.
        d.m_nJugados = d.m_nGanados = d.m_nEmpatados = d.m_nPerdidos = d.m_nGolesFavor = d.m_nGolesContra = 3;
        f->PonerFila(d);
        f->m_pPagina = &m_Pagina;
        return *f;
    }
    // A click at (x, y) of the row's drawing area.
    void Clic(CFilaClasificacion& f, int x, int y = 9)
    {
        // The click is only queued here; the row handles it while the messages are processed, so
        // the page's counters can be read once Clic returns. The default y of 9 is halfway down
        // the row, clear of both edges.
        GFXPostClick(&f, CPunto(x + 1, y + 1));
        GFXProcesarMensajes();
    }

    CFilaClasificacion m_Estandar;
    CFilaClasificacionInglesa m_Inglesa;
    CFilaClasificacionItalia m_Italia;
    CPaginaTablaPrueba m_Pagina;
};

TEST_F(FilasClasificacion, AClickCountsTheColumnOfTheRowsVariantAndClub)
{
    const struct {
        EVariante variante;
        int pais;
        int opcion6;
        // Many cases sit on a range's end. In the English row for country 1, 264 is still won and
        // 265 is already drawn: a range includes its left end and leaves out its right one.
        int x;
        int columna;  // -99: no statistics
    } casos[] = {
        // Standard row: the standard ranges.
        {EVariante::kEstandar, 1, 1, 180, 0},
        {EVariante::kEstandar, 1, 1, 196, 1},
        {EVariante::kEstandar, 1, 1, 265, 4},
        {EVariante::kEstandar, 1, 1, 290, 5},
        {EVariante::kEstandar, 1, 1, 299, -99},
        // An Italian club with option 6 off counts the Italian ranges, in any row but the English.
        {EVariante::kEstandar, 36, 0, 196, 0},
        {EVariante::kEstandar, 36, 1, 196, 1},
        {EVariante::kItalia, 36, 0, 305, 5},
        {EVariante::kItalia, 1, 0, 305, -99},
        // English row: fixed ranges for countries 30 and 45 ...
        {EVariante::kInglesa, 30, 1, 155, 0},
        {EVariante::kInglesa, 45, 1, 265, 5},
        // ... and for any other club ranges counted back from the width 414: played 200-240, won
        // 240-265, drawn 265-290, lost 290-315, goals for 315-340, goals against 340-376.
        {EVariante::kInglesa, 1, 1, 155, -99},
        {EVariante::kInglesa, 1, 1, 200, 0},
        {EVariante::kInglesa, 1, 1, 264, 1},
        {EVariante::kInglesa, 1, 1, 265, 2},
        {EVariante::kInglesa, 1, 1, 339, 4},
        {EVariante::kInglesa, 1, 1, 375, 5},
        {EVariante::kInglesa, 1, 1, 376, -99},
        {EVariante::kInglesa, 36, 0, 196, -99},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.variante) << " pais " << c.pais << " x " << c.x);
        Equipo(20).m_nPais = static_cast<uint8_t>(c.pais);
        CContextoJuego::m_pOpciones->SetOpcion(6, c.opcion6);
        // Clears the count and the last column, so each case is judged on its own click.
        m_Pagina = CPaginaTablaPrueba();
        CFilaClasificacion& f = Fila(c.variante, 20);
        Clic(f, c.x);
        if (c.columna == -99) {
            EXPECT_EQ(m_Pagina.m_nLlamadas, 0);
        } else {
            EXPECT_EQ(m_Pagina.m_nLlamadas, 1);
            EXPECT_EQ(m_Pagina.m_nColumna, c.columna);
            EXPECT_EQ(m_Pagina.m_nEquipo, 20);
        }
        // The three rows belong to the fixture and serve several cases, so each is closed before
        // Fila creates it again.
        f.Close();
    }
}

TEST_F(FilasClasificacion, NoStatisticsForAZeroFigureNearTheEdgesOrWithoutAPage)
{
    Equipo(20).m_nPais = 1;
    CFilaClasificacion& f = Fila(EVariante::kEstandar, 20);
    // Starts from the row's own data, so only the won figure drops to 0 and the played column
    // still answers at x 180.
    CDatosFilaClasificacion d = f.Fila();
    d.m_nGanados = 0;
    d.m_nTendencia = 7;
    f.PonerFila(d);
    Clic(f, 200);  // won, 0
    EXPECT_EQ(m_Pagina.m_nLlamadas, 0);
    const struct {
        int y;
        // Of the heights 0 to 17, those from 2 to 15 count: two pixels at the top and two at the
        // bottom are dead.
        int llamadas;
    } casos[] = {{1, 0}, {16, 0}, {2, 1}, {15, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.y);
        m_Pagina.m_nLlamadas = 0;
        Clic(f, 180, c.y);
        EXPECT_EQ(m_Pagina.m_nLlamadas, c.llamadas);
    }
    f.m_pPagina = nullptr;
    m_Pagina.m_nLlamadas = 0;
    Clic(f, 180);
    EXPECT_EQ(m_Pagina.m_nLlamadas, 0);
}

int g_nJugadorElegido = 0;
// Stands in for the club dialog and answers at once with the chosen id. It is a plain function, so
// the id reaches it through a global.
int MuestraEquipoPrueba(CRORIridow*, CEquipo*)
{
    return g_nJugadorElegido;
}

TEST_F(FilasClasificacion, ANameClickEndsTheScreenWithThePlayerCardForAKnownPlayer)
{
    auto* j = new CJugador();
    j->m_nId = 1234;
    j->m_nEquipo = 20;
    ASSERT_NE(CContextoJuego::m_pListaJugadores->Insertar(j), nullptr);
    EnlaceWidgets().m_pMuestraEquipo = MuestraEquipoPrueba;
    CFilaClasificacion& f = Fila(EVariante::kEstandar, 20);

    g_nJugadorElegido = 1234;
    CGFXGuion conocido;
    // The script takes window coordinates, so this is (60, 9) of the drawing area. It has no
    // closing step: the modal loop must be ended by the row itself.
    conocido.Click(&f, CPunto(61, 10));
    EXPECT_EQ(conocido.EjecutarModal(m_Pantalla), CFilaClasificacion::kResultadoFichaJugador);
    EXPECT_EQ(PeticionFichaJugador().m_pJugador, j);
    EXPECT_EQ(PeticionFichaJugador().m_nPagina, 6);
    EXPECT_EQ(PeticionFichaJugador().m_bOtroClub, 1);

    PeticionFichaJugador() = CPeticionFichaJugador();
    for (int id : {0, 999}) {
        SCOPED_TRACE(id);
        g_nJugadorElegido = id;
        CGFXGuion desconocido;
        // Here the row must not end the loop, so the script does, and getting its 3 back proves
        // that nothing else closed the screen first.
        desconocido.Click(&f, CPunto(61, 10)).Terminar(3);
        EXPECT_EQ(desconocido.EjecutarModal(m_Pantalla), 3) << "the screen goes on";
        EXPECT_EQ(PeticionFichaJugador().m_pJugador, nullptr);
    }
}

TEST_F(FilasClasificacion, TheCaptionNeedsACurrentCompetitionAndUpperCasesItsName)
{
    CVentanaTexto titulo;
    CContextoJuego::m_pCompeticionActual = nullptr;
    EXPECT_FALSE(CrearTituloCompeticion(titulo, &m_Pantalla, 20));
    EXPECT_FALSE(titulo.IsCreated());

    CCompeticionFalsa liga(1000);
    CContextoJuego::m_pCompeticionActual = &liga;
    ASSERT_TRUE(CrearTituloCompeticion(titulo, &m_Pantalla, 20));
    CContextoJuego::m_pCompeticionActual = nullptr;
    EXPECT_EQ(titulo.GetRect(), CRectangulo(7, 5, 322, 35));
    EXPECT_EQ(titulo.GetData(), 20u);
    char nombre[256] = {};
    liga.GetNombre(nombre, 255);
    // With an empty name the letter check below would pass without looking at anything.
    ASSERT_NE(nombre[0], '\0');
    const std::string texto = titulo.GetTexto1();
    ASSERT_EQ(texto.size(), std::strlen(nombre));
    for (char ch : texto)
        EXPECT_FALSE(ch >= 'a' && ch <= 'z') << texto;
}

// The pages' heads make their parts in the order asked, which is their order among the screen's
// windows: the club's badge only with a club (and not where the match's header stands), the caption
// only with a competition being played, carrying the club's id; Close closes every part.
TEST_F(FilasClasificacion, TheHeadsMakeTheirPartsInTheOrderAsked)
{
    CCompeticionFalsa liga(1000);
    const CEquipo* club = CContextoJuego::m_pListaEquipos->GetEquipo(20);
    ASSERT_NE(club, nullptr);
    enum { kEscudo, kFecha, kTitulo };
    struct Caso {
        const char* que;
        bool competicion;
        // The lambdas that name CCabeceraFechaTitulo call the base head's version, which makes no
        // badge; the others go through the office head's own methods.
        std::function<void(CCabeceraOficina&, CRORIridow*)> crear;
        std::vector<int> partes;  // in the screen's order
        uint32_t datoTitulo;
    };
    const Caso casos[] = {
        {"date and caption", true, [](CCabeceraOficina& h, CRORIridow* p) { h.CCabeceraFechaTitulo::Crear(p, 20); },
         {kFecha, kTitulo}, 20},
        {"caption first", true,
         [](CCabeceraOficina& h, CRORIridow* p) { h.CCabeceraFechaTitulo::CrearTituloAntes(p, 20); }, {kTitulo, kFecha},
         20},
        {"no competition", false, [](CCabeceraOficina& h, CRORIridow* p) { h.CCabeceraFechaTitulo::Crear(p, 20); },
         {kFecha}, 0},
        {"club head", true, [club](CCabeceraOficina& h, CRORIridow* p) { h.Crear(p, club); },
         {kEscudo, kFecha, kTitulo}, 20},
        {"match header instead of the badge", true,
         [club](CCabeceraOficina& h, CRORIridow* p) { h.Crear(p, club, false); }, {kFecha, kTitulo}, 20},
        {"no club", true, [](CCabeceraOficina& h, CRORIridow* p) { h.Crear(p, nullptr); }, {kFecha, kTitulo}, 0},
        {"by the club's id", true, [](CCabeceraOficina& h, CRORIridow* p) { h.CrearDeClub(p, 20); },
         {kEscudo, kFecha, kTitulo}, 20},
        {"club head, caption first", true, [](CCabeceraOficina& h, CRORIridow* p) { h.CrearTituloAntes(p, 20); },
         {kEscudo, kTitulo, kFecha}, 20},
        {"caption first without a club", true,
         [](CCabeceraOficina& h, CRORIridow* p) { h.CrearTituloAntes(p, 0); }, {kFecha}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        CContextoJuego::m_pCompeticionActual = c.competicion ? &liga : nullptr;
        CCabeceraOficina h;
        c.crear(h, &m_Pantalla);
        // The competition is needed only while the parts are made. Clearing it at once keeps a
        // pointer to the local liga out of the global context.
        CContextoJuego::m_pCompeticionActual = nullptr;
        std::vector<int> partes;
        // The parts are recognised by address and listed in child order; any other window of the
        // screen is passed over.
        for (int i = 0; i < m_Pantalla.GetChildCount(); ++i) {
            const CRORIridow* v = m_Pantalla.GetChild(i);
            if (v == &h.m_Escudo)
                partes.push_back(kEscudo);
            else if (v == &h.m_Fecha)
                partes.push_back(kFecha);
            else if (v == &h.m_TituloCompeticion)
                partes.push_back(kTitulo);
        }
        EXPECT_EQ(partes, c.partes);
        if (h.m_TituloCompeticion.IsCreated()) {
            EXPECT_EQ(h.m_TituloCompeticion.GetData(), c.datoTitulo);
        }
        // Also runs on heads where some parts were never made, such as the one without a
        // competition, so Close has to accept those.
        h.Close();
        EXPECT_FALSE(h.m_Escudo.IsCreated());
        EXPECT_FALSE(h.m_Fecha.IsCreated());
        EXPECT_FALSE(h.m_TituloCompeticion.IsCreated());
    }
}

}  // namespace
