// The information screens of the season and their windows, headless: each awards step builds its
// screen through the installed creation operation and shows it only when that succeeds, the end
// button closes it with 0, the start-of-league screen from a received list, and what the windows
// own, close and hand to their painting.
#include <memory>
#include <string>
#include <vector>

#include "core/listamanagers.h"
#include "core/opciones.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "screens/competitions/premios/instalarpremios.h"
#include "screens/competitions/info/pantallasinfo.h"

namespace {

// What the creation operations were asked, in call order.
struct CLlamadaInfo {
    // Compared with the expected label by contents, since a std::string stands on one side of each
    // comparison.
    std::string que;
    // The screen's own id when ConstruirInfo records the call. The received start-of-league test
    // stores the word handed on here instead, 7 in its case.
    int idPantalla;
    // Zero for the screens whose creation takes no club. Only the start-of-league operation passes
    // one on.
    uint32_t equipo;
    // Normally whether a list pointer arrived. The received start-of-league test records something
    // stricter: whether that pointer is the address of the screen's own m_Lista.
    bool conLista;
};
std::vector<CLlamadaInfo> g_aLlamadasInfo;
bool g_bConstruirInfo = true;  // the creation operations build the screen (true) or refuse (false)
// Not owned, and set even when the build is refused. It is read only from a script action, while
// the modal run keeps the screen alive, and must not be followed after the step returns.
CKlbGFXDialog* g_pUltimaInfo = nullptr;
// Owned here and not by the screen, so it outlives the step that made it until the next build
// replaces it or TearDown drops it.
std::unique_ptr<CGFXButtonControl> g_pSeguirInfo;  // the end button the screen puts on

// The screen built as the information screens build it: its dialog and its end button (915).
bool ConstruirInfo(CKlbGFXDialog& p, CRORIridow* padre, const char* que, int id, uint32_t equipo, bool conLista)
{
    // Recorded before the refusal check, so a refused creation still counts as a call.
    g_aLlamadasInfo.push_back({que, id, equipo, conLista});
    g_pUltimaInfo = &p;
    // The refusal flag is tested first: when it is false no dialog is created at all, and the
    // button of an earlier build is left as it was.
    if (!g_bConstruirInfo || !p.CrearDialogo(padre, id, nullptr))
        return false;
    g_pSeguirInfo = std::make_unique<CGFXButtonControl>();
    return g_pSeguirInfo->Create(&p, CRectangulo(735, 536, 775, 576), "", 0, CPantallaInfoPremios::kIdSeguir) != 0;
}

// A full set of creation operations, all ending in ConstruirInfo. The lambdas capture nothing and
// leave their traces in the globals above, so the set can be returned by value and installed in
// any test.
CPantallasCompInfo::CEnlace EnlaceInfoPrueba()
{
    CPantallasCompInfo::CEnlace e;
    e.m_pEquiposEnCompeticiones = [](CPantallaEquiposEnCompeticiones& p, CRORIridow* padre, int, int,
                                     CListaEquiposEnCompeticiones* l) {
        return ConstruirInfo(p, padre, "equipos", CPantallaEquiposEnCompeticiones::kIdPantalla, 0, l != nullptr);
    };
    // The one operation that forwards the club. The other four record 0, which the tests check
    // step by step.
    e.m_pComienzoLiga = [](CPantallaComienzoLiga& p, CRORIridow* padre, uint32_t equipo, int, CListaComienzoLiga* l) {
        return ConstruirInfo(p, padre, "comienzo", CPantallaComienzoLiga::kIdPantalla, equipo, l != nullptr);
    };
    e.m_pCompeticiones = [](CPantallaCompeticiones& p, CRORIridow* padre, int, int, CListaFinalesCopas* l) {
        return ConstruirInfo(p, padre, "competiciones", CPantallaCompeticiones::kIdPantalla, 0, l != nullptr);
    };
    // This operation and the next have no list parameter, so they report false even when the step
    // came from a received delivery.
    e.m_pFinalesLiga = [](CPantallaFinalesLiga& p, CRORIridow* padre, int, int) {
        return ConstruirInfo(p, padre, "finales", CPantallaFinalesLiga::kIdPantalla, 0, false);
    };
    e.m_pClasificacionGlobal = [](CPantallaClasificacionGlobal& p, CRORIridow* padre, int, int) {
        return ConstruirInfo(p, padre, "global", CPantallaClasificacionGlobal::kIdPantalla, 0, false);
    };
    return e;
}

// A page that counts its releases.
class CPaginaContada : public CPaginaBase {
public:
    // Keeps a reference to the caller's counter, which must therefore outlive the page.
    explicit CPaginaContada(int& liberadas) : m_rLiberadas(liberadas) {}
    bool Crear(CGFXDialog*, CCompeticion*, uint16_t, uint16_t) override { return true; }
    CCompeticion* GetCompeticion() override { return nullptr; }
    // The page deletes itself here, so it must come from new and must not be used again after the
    // call.
    void Liberar() override
    {
        // Counted before the delete, because the reference is a member and is gone once the object
        // is destroyed.
        ++m_rLiberadas;
        delete this;
    }

private:
    int& m_rLiberadas;
};

// The creation and painting links are shared by the whole program, so they are emptied both before
// and after each test. A test starts with nothing installed and leaves nothing behind for the
// next.
class PantallasInfoPremios : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        g_aLlamadasInfo.clear();
        g_bConstruirInfo = true;
        g_pUltimaInfo = nullptr;
        CPantallasCompInfo::Enlace() = {};
        EnlaceVentanasPremio() = {};
    }
    void TearDown() override
    {
        // The button goes first, before the base fixture takes down what it set up.
        g_pSeguirInfo.reset();
        CPantallasCompInfo::Enlace() = {};
        EnlaceVentanasPremio() = {};
        PruebaPantallas::TearDown();
    }
};

// One awards step with the label and screen id expected of it. The ids are written as plain
// numbers while ConstruirInfo uses the classes' constants, so changing a constant makes the id
// check fail.
struct CPasoInfo {
    EPasoPremios paso;
    const char* que;
    int idPantalla;
};
const CPasoInfo kPasosInfo[] = {
    {EPasoPremios::kEquiposEnCompeticiones, "equipos", 949},
    {EPasoPremios::kComienzoLiga, "comienzo", 945},
    {EPasoPremios::kCompeticiones, "competiciones", 947},
    {EPasoPremios::kFinalesLiga, "finales", 946},
    {EPasoPremios::kClasificacionGlobal, "global", 977},
};

TEST_F(PantallasInfoPremios, SinOperacionesDeCreacionNoSeMuestraNada)
{
    HacerHumano(40);
    CContextoJuego::m_pListaManagers->Add()->m_nEquipo = 40;
    // A modal run would end on an empty script with an exception: none is started.
    for (const CPasoInfo& c : kPasosInfo)
        EXPECT_EQ(PantallasPremiosJuego::MostrarPaso(c.paso, 0, 0), 915) << c.que;
}

TEST_F(PantallasInfoPremios, CadaPasoConstruyeSuPantallaYSeguirLaCierraConCero)
{
    // The overall standings are shown with every country's leagues only (without, it ends itself).
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    // Club 40 is made the user's and given a manager, and it is the number expected later in the
    // start-of-league call.
    HacerHumano(40);
    CContextoJuego::m_pListaManagers->Add()->m_nEquipo = 40;
    CPantallasCompInfo::Enlace() = EnlaceInfoPrueba();
    for (const CPasoInfo& c : kPasosInfo) {
        SCOPED_TRACE(c.que);
        // Emptied on each turn so that the size check below means exactly one creation for this
        // step.
        g_aLlamadasInfo.clear();
        bool mostrada = false;
        CGFXGuion guion;
        // The action runs inside the modal run started by MostrarPaso, so it can use the locals by
        // reference. A failed ASSERT in it leaves only the lambda, not the test.
        guion.Accion([&] {
            ASSERT_NE(g_pUltimaInfo, nullptr);
            mostrada = g_pUltimaInfo->IsRunningModal() && g_pUltimaInfo->IsVisible();
            EXPECT_EQ(g_pUltimaInfo->GetIdPantalla(), c.idPantalla);
            // The end button of the screen: a click ends it with 0, not with its id.
            ASSERT_TRUE(g_pSeguirInfo && g_pSeguirInfo->IsCreated());
            GFXPostClick(g_pSeguirInfo.get());
        });
        // Queued before the step is shown, because MostrarPaso does not return until the screen is
        // closed and the click has to be waiting by then.
        guion.Encolar();
        EXPECT_EQ(PantallasPremiosJuego::MostrarPaso(c.paso, 0, 0), 0);
        // Also proves that the action ran: the flag starts false and is set nowhere else.
        EXPECT_TRUE(mostrada);
        ASSERT_EQ(g_aLlamadasInfo.size(), 1u);
        EXPECT_EQ(g_aLlamadasInfo[0].que, c.que);
        EXPECT_FALSE(g_aLlamadasInfo[0].conLista) << "a local game builds its own list";
        // The start of the leagues is the user's club's.
        EXPECT_EQ(g_aLlamadasInfo[0].equipo, c.paso == EPasoPremios::kComienzoLiga ? 40u : 0u);
    }
    // A creation that answers false: not shown, 915.
    g_bConstruirInfo = false;
    // The operations stay installed here, unlike in the test without them, so 915 comes from their
    // false answer. No script is queued because no modal run should begin.
    for (const CPasoInfo& c : kPasosInfo)
        EXPECT_EQ(PantallasPremiosJuego::MostrarPaso(c.paso, 0, 0), 915) << c.que;
}

TEST_F(PantallasInfoPremios, CadaPasoRecibidoConstruyeSuPantallaConLaListaDelServidor)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_LIGAS_EXTRANJERAS, 1);
    HacerHumano(40);
    CContextoJuego::m_pListaManagers->Add()->m_nEquipo = 40;
    CPantallasCompInfo::Enlace() = EnlaceInfoPrueba();
    // The lists reach the screens as copies of what was received.
    static size_t s_nEntradas = 0;
    // Replaces one operation of the set to note the length of the list as well. The counter is
    // static so that a lambda without captures can reach it.
    CPantallasCompInfo::Enlace().m_pEquiposEnCompeticiones = [](CPantallaEquiposEnCompeticiones& p, CRORIridow* padre,
                                                                 int, int, CListaEquiposEnCompeticiones* l) {
        s_nEntradas = l ? l->size() : 0;
        return ConstruirInfo(p, padre, "equipos", CPantallaEquiposEnCompeticiones::kIdPantalla, 0, l != nullptr);
    };
    // Two entries, the number s_nEntradas must hold at the end. The later steps do not touch that
    // counter, so it can be checked after the loop.
    const CListaEquiposEnCompeticiones equipos = {{22, 5000, {10, 20}}, {30, 5002, {30}}};
    const CListaComienzoLiga comienzo = {{22, 1000, 0, {10, 40}}};
    const CListaFinalesCopas finales = {CFinalCopa{22, 2000, 10, 1, {}, {}}};
    const struct {
        EPasoPremios paso;
        const char* que;
        bool conLista;
    } casos[] = {{EPasoPremios::kEquiposEnCompeticiones, "equipos", true},
                 {EPasoPremios::kComienzoLiga, "comienzo", true},
                 {EPasoPremios::kCompeticiones, "competiciones", true},
                 {EPasoPremios::kFinalesLiga, "finales", false},
                 {EPasoPremios::kClasificacionGlobal, "global", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        g_aLlamadasInfo.clear();
        CEnvioPremios envio;
        envio.m_ePaso = c.paso;
        // Each delivery carries all three lists whatever its step, so the step alone decides which
        // screen is built. The delivery holds plain pointers, and the lists live until the end of
        // the test.
        envio.m_pEquipos = &equipos;
        envio.m_pComienzo = &comienzo;
        envio.m_pFinales = &finales;
        CGFXGuion guion;
        guion.Accion([&] {
            ASSERT_TRUE(g_pSeguirInfo && g_pSeguirInfo->IsCreated());
            GFXPostClick(g_pSeguirInfo.get());
        });
        guion.Encolar();
        EXPECT_EQ(PantallasPremiosJuego::MostrarRecibido(envio), 0);
        ASSERT_EQ(g_aLlamadasInfo.size(), 1u);
        EXPECT_EQ(g_aLlamadasInfo[0].que, c.que);
        EXPECT_EQ(g_aLlamadasInfo[0].conLista, c.conLista);
        EXPECT_EQ(g_aLlamadasInfo[0].equipo, c.paso == EPasoPremios::kComienzoLiga ? 40u : 0u);
    }
    EXPECT_EQ(s_nEntradas, 2u);
    // Without its list a received step shows nothing; an award step is not an information screen.
    g_aLlamadasInfo.clear();
    // The operations are still installed and willing to build, so the empty call record afterwards
    // shows that these steps are turned away before any creation is asked for.
    for (EPasoPremios paso : {EPasoPremios::kEquiposEnCompeticiones, EPasoPremios::kComienzoLiga,
                              EPasoPremios::kCompeticiones, EPasoPremios::kManagersMes}) {
        CEnvioPremios envio;
        envio.m_ePaso = paso;
        EXPECT_EQ(PantallasPremiosJuego::MostrarRecibido(envio), 915) << static_cast<int>(paso);
    }
    EXPECT_TRUE(g_aLlamadasInfo.empty());
}

TEST_F(PantallasInfoPremios, ComienzoDeLigaDesdeLaListaRecibida)
{
    CPantallasCompInfo::Enlace() = EnlaceInfoPrueba();
    g_bConstruirInfo = false;
    const CListaComienzoLiga lista = {{22, 1000, 0, {10, 20}}, {22, 1001, 1, {30}}};
    CPantallaComienzoLiga p;
    EXPECT_EQ(p.m_anElegido[0], 0xFFFF);
    EXPECT_EQ(p.m_anElegido[1], 0xFFFF) << "nothing chosen yet";
    CPantallasCompInfo::Enlace().m_pComienzoLiga = [](CPantallaComienzoLiga& q, CRORIridow*, uint32_t equipo, int valor,
                                                      CListaComienzoLiga* l) {
        // Answers true without creating a dialog: the test needs only the arguments. The pointer
        // comparison tells the screen's copy from the caller's list, which a plain null test could
        // not.
        g_aLlamadasInfo.push_back({"comienzo", valor, equipo, l == &q.m_Lista});
        return true;
    };
    // The club goes in as an object and reaches the operation as its number, 30.
    EXPECT_TRUE(p.CrearDesdeLista(&m_Pantalla, CContextoJuego::m_pListaEquipos->GetEquipo(30), 7, lista));
    ASSERT_EQ(g_aLlamadasInfo.size(), 1u);
    EXPECT_EQ(g_aLlamadasInfo[0].equipo, 30u);
    EXPECT_EQ(g_aLlamadasInfo[0].idPantalla, 7) << "the word handed on";
    EXPECT_TRUE(g_aLlamadasInfo[0].conLista) << "built from the screen's own copy";
    ASSERT_EQ(p.m_Lista.size(), 2u);
    EXPECT_EQ(p.m_Lista[1].m_nCompeticion, 1001u);
    EXPECT_EQ(p.m_Lista[0].m_aEquipos, (std::vector<uint32_t>{10, 20}));
    // Without a club there is nothing to show.
    CPantallaComienzoLiga sinEquipo;
    EXPECT_FALSE(sinEquipo.CrearDesdeLista(&m_Pantalla, nullptr, 0, lista));
    // Still the one call from before, so the operation was not reached without a club.
    EXPECT_EQ(g_aLlamadasInfo.size(), 1u);
}

TEST_F(PantallasInfoPremios, CajaDeUnaFinalYVentanaDeEquipos)
{
    // Static so that the painting lambdas, which capture nothing, can reach it, and cleared
    // because it would keep its contents if the test ran again in the same process.
    static std::vector<const CRORIridow*> pintadas;
    pintadas.clear();
    EnlaceVentanasPremio().m_pPintarPremio = [](CVentanaPremio& v, CGFXDrawContext&) { pintadas.push_back(&v); };
    EnlaceVentanasPremio().m_pPintarListaEquipos = [](CVentanaListaEquipos& v, CGFXDrawContext&) {
        pintadas.push_back(&v);
    };
    CPantallaCompeticiones pantalla;
    // Box 19 is used, so the screen must hold at least twenty of them.
    CVentanaPremio& caja = pantalla.m_aCajas[19];
    EXPECT_EQ(caja.m_nCompeticion, 0);
    EXPECT_EQ(caja.AnchoDibujo(), 192);
    for (const CPartido* p : caja.m_apPartidos)
        EXPECT_EQ(p, nullptr);
    caja.m_bAncho = 1;
    // The width follows the flag at once: 192 with 0, 225 with 1. The rectangle used below, from
    // 10 to 235, has the wide measure.
    EXPECT_EQ(caja.AnchoDibujo(), 225);
    // Closing the box closes its inner window with it.
    ASSERT_NE(caja.Create(&m_Pantalla, CRectangulo(10, 10, 235, 90), "", 0, 0), 0);
    // Its parent is the screen and not the box, so closing it cannot be left to the parent and
    // child relation.
    ASSERT_NE(caja.m_Interior.Create(&m_Pantalla, CRectangulo(20, 20, 200, 80), "", 0, 0), 0);
    caja.Close();
    EXPECT_FALSE(caja.IsCreated());
    EXPECT_FALSE(caja.m_Interior.IsCreated()) << "a window beside the box, closed with it";

    CPantallaEquiposEnCompeticiones equipos;
    CVentanaListaEquipos& lista = equipos.m_aListas[6];
    lista.m_Equipos.Anadir(10);
    lista.m_Equipos.Anadir(20);
    CGFXSurface lienzo;
    lienzo.Create(100, 100, 32);
    CGFXDrawContext dc(lienzo);
    // Called directly on a closed box and on a list that was never created: painting is handed to
    // the installed operation in both cases, with the window itself as argument.
    caja.PaintWindow(dc);
    lista.PaintWindow(dc);
    ASSERT_EQ(pintadas.size(), 2u);
    EXPECT_EQ(pintadas[0], &caja);
    EXPECT_EQ(pintadas[1], &lista);
    EXPECT_EQ(lista.m_Equipos.GetNum(), 2);
}

TEST_F(PantallasInfoPremios, LaPantallaDeFinalesLiberaSusVentanas)
{
    // Declared outside the inner block because the pages refer to it while the screen is being
    // destroyed.
    int liberadas = 0;
    {
        CPantallaFinalesLiga p;
        p.m_aVentanasPais.resize(2);
        p.m_aVentanasPais[0] = {new CPaginaContada(liberadas), new CPaginaContada(liberadas)};
        // An empty slot among the pages: it must be skipped, so the total is 2 + 1 = 3 releases.
        p.m_aVentanasPais[1] = {nullptr, new CPaginaContada(liberadas)};
        // Not installed: its Init builds nothing.
        EXPECT_EQ(p.Init(&m_Pantalla, nullptr, 0), 0);
    }
    // Read after the block, when the screen's destructor has run. A page released twice or left
    // over would change the count.
    EXPECT_EQ(liberadas, 3);
}

}  // namespace

namespace {

// A final's title bar spans its box, over the rows' width, in both designs: the sample bar pictures
// are 10 pixels narrower than their rows and stood 10 pixels right of the box's left edge.
TEST(CajaDeFinal, LaBarraDelTituloCubreElAnchoDeSuCaja)
{
    const CColor blanco(255, 255, 255), gris(128, 128, 128), negro(0, 0, 0);
    for (const bool dosPartidos : {false, true}) {
        SCOPED_TRACE(dosPartidos ? "two-legged" : "one match");
        CVentanaPremio caja;
        caja.m_bAncho = dosPartidos ? 1 : 0;
        // Width of the row picture and of the box expected from it. The bar picture is made 10
        // narrower, 225 against 235 or 195 against 205, so a bar drawn at its own size would leave
        // a gap.
        const int filas = dosPartidos ? 235 : 205;
        CGFXSurface& barra = caja.m_aImagenes[dosPartidos ? CVentanaPremio::kTitulo2 : CVentanaPremio::kTitulo1];
        CGFXSurface& fila = caja.m_aImagenes[dosPartidos ? CVentanaPremio::kFila2 : CVentanaPremio::kFila1];
        barra.Create(filas - 10, 18, 32);
        fila.Create(filas, 21, 32);
        CGFXDrawContext(barra).FillRect(barra.Rect(), blanco);
        CGFXDrawContext(fila).FillRect(fila.Rect(), gris);
        CGFXSurface lienzo;
        // Twenty pixels wider than the rows, so that painting past the right edge shows up against
        // the black ground.
        lienzo.Create(filas + 20, 70, 32);
        CGFXDrawContext dc(lienzo);
        dc.FillRect(lienzo.Rect(), negro);
        caja.PintarFondo(dc);
        // For one match, x 0 to 204 must be painted and 205 to 224 must stay black. Checking from
        // 0 also catches a bar that starts too far right.
        for (int x = 0; x < filas + 20; ++x) {
            const bool dentro = x < filas;
            // The mask drops the top byte of the 32-bit pixel, leaving only the colour to compare.
            // Height 5 lies within the 18 pixels of the bar, and height 25 below it in the row.
            EXPECT_EQ(CColor(lienzo.GetPixel(x, 5) & 0xFFFFFF), dentro ? blanco : negro) << "title bar at x " << x;
            EXPECT_EQ(CColor(lienzo.GetPixel(x, 25) & 0xFFFFFF), dentro ? gris : negro) << "row at x " << x;
        }
    }
}

}  // namespace
