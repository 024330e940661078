// The goal-saving dialog and the shoot-out board with the match standing still: the dialog's cursor
// with and without video, its wraps and choices, the file names it refuses, the save handed over
// with the choices; the board's rows and marks; timed showing across the clock's wrap.
#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include <string>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "entorno_menus.h"
#include "entorno_simulador.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gl/avi.h"
#include "simulator/presentation/dialogogol.h"
#include "simulator/presentation/menuspartido.h"

namespace {

using simtest::CPartidoPrueba;
using simtest::PulsarTecla;
using enum simtest::TeclaMenu;

int g_nGuardados = 0;
SGuardarGol g_Guardado;
std::string g_sNombreGuardado, g_sTituloGuardado;

class DialogoGol : public ::testing::Test {
protected:
    void SetUp() override
    {
        CRORIridow::language = 0;
        CargarRecursosMenus();
        g_nGuardados = 0;
        CrearMenusPartido(*m_Partido.sim);
        m_pDialogo = dynamic_cast<CDialogoGuardarGol*>(ListaMenus.ObtenerMenu("l"));
        if (m_pDialogo)
            m_pDialogo->m_pGuardar = [](CSimulador*, const CDialogoGuardarGol& d) {
                ++g_nGuardados;
                g_Guardado = d.Eleccion();
                g_sNombreGuardado = d.NombreArchivo();
                g_sTituloGuardado = d.NombreGol();
            };
    }
    void TearDown() override
    {
        ListaMenus.DestruyeTodosMenus();
        LiberarRecursosMenus();
        CRORIridow::language = 0;
    }
    void Pulsar(int tecla) { PulsarTecla(*m_Partido.sim, tecla); }
    void Escribir(const char* texto)
    {
        for (const char* c = texto; *c; ++c)
            m_Partido.sim->GFXEvChar(static_cast<unsigned char>(*c), 1);
    }
    // Down until the cursor is on option i.
    void IrA(int i)
    {
        for (int k = 0; k < CDialogoGuardarGol::kNumOpciones && m_pDialogo->OpcionActual() != i; ++k)
            Pulsar(kTeclaAbajo);
    }
    CPartidoPrueba m_Partido;
    CDialogoGuardarGol* m_pDialogo = nullptr;
};

TEST_F(DialogoGol, EmpiezaConLaJugadaYSinVideoSaltaSusOpciones)
{
    ASSERT_NE(m_pDialogo, nullptr);
    EXPECT_FALSE(m_pDialogo->Visible());
    EXPECT_EQ(m_pDialogo->GrabarVideo(), 0);
    EXPECT_EQ(m_pDialogo->Resolucion(), 2);
    EXPECT_EQ(m_pDialogo->Codec(), 0);
    EXPECT_EQ(m_pDialogo->m_bVideoPosible, 1) << "the video writer has compressors";
    EXPECT_STREQ(m_pDialogo->OpcionDialogo(CDialogoGuardarGol::kFormato).Texto(), "GRABAR JUGADA");
    EXPECT_STREQ(m_pDialogo->OpcionDialogo(CDialogoGuardarGol::kNombre).Texto(), "NOMBRE DEL GOL");
    EXPECT_EQ(m_pDialogo->Ancho(), 320);
    EXPECT_EQ(m_pDialogo->Alto(), 131);
    m_pDialogo->Abrir();
    EXPECT_EQ(ListaMenus.m_pMenuActivo, m_pDialogo);
    EXPECT_EQ(ListaMenus.m_bMenuAbierto, 1);
    EXPECT_TRUE(m_pDialogo->QuieroPararJuego());
    // Name, description, format, save, cancel, and round again.
    const int abajo[] = {1, 2, 6, 7, 0};
    for (const int e : abajo) {
        Pulsar(kTeclaAbajo);
        EXPECT_EQ(m_pDialogo->OpcionActual(), e);
        EXPECT_EQ(m_pDialogo->OpcionDialogo(e).Estado(), OPC3D_SELECCIONADA);
    }
    const int arriba[] = {7, 6, 2, 1, 0};
    for (const int e : arriba) {
        Pulsar(kTeclaArriba);
        EXPECT_EQ(m_pDialogo->OpcionActual(), e);
    }
    // Video switched on: the compressor, the size and the file name are on the way.
    IrA(CDialogoGuardarGol::kFormato);
    Pulsar(kTeclaEnter);
    EXPECT_EQ(m_pDialogo->GrabarVideo(), 1);
    EXPECT_STREQ(m_pDialogo->OpcionDialogo(CDialogoGuardarGol::kFormato).Texto(), "GRABAR VIDEO");
    for (const int e : {3, 4, 5, 6}) {
        Pulsar(kTeclaAbajo);
        EXPECT_EQ(m_pDialogo->OpcionActual(), e);
    }
    // And off again without a compressor to offer: the choice stays on the goal file.
    m_pDialogo->m_bVideoPosible = 0;
    m_pDialogo->CambiarFormato();
    EXPECT_EQ(m_pDialogo->GrabarVideo(), 0);
    m_pDialogo->CambiarFormato();
    EXPECT_EQ(m_pDialogo->GrabarVideo(), 0);
    EXPECT_EQ(m_pDialogo->OpcionDialogo(CDialogoGuardarGol::kCodec).Estado(), OPC3D_TEXTO);
}

TEST_F(DialogoGol, EleccionesDeVideo)
{
    ASSERT_NE(m_pDialogo, nullptr);
    m_pDialogo->Abrir();
    IrA(CDialogoGuardarGol::kFormato);
    Pulsar(kTeclaEnter);
    // Sizes 3, 4, 5, then back to 0.
    IrA(CDialogoGuardarGol::kResolucionVideo);
    for (int k = 0; k < 3; ++k)
        Pulsar(kTeclaEnter);
    EXPECT_EQ(m_pDialogo->Resolucion(), 5);
    EXPECT_STREQ(m_pDialogo->OpcionDialogo(CDialogoGuardarGol::kResolucionVideo).Texto(), "RESOL. VIDEO: 720X576");
    Pulsar(kTeclaEnter);
    EXPECT_EQ(m_pDialogo->Resolucion(), 0);
    EXPECT_STREQ(m_pDialogo->OpcionDialogo(CDialogoGuardarGol::kResolucionVideo).Texto(), "RESOL. VIDEO: 160X120");
    // The compressors in turn, wrapping.
    IrA(CDialogoGuardarGol::kCodec);
    const int n = static_cast<int>(CAviOut::lstCompressors.size());
    ASSERT_GT(n, 0);
    // Full frames named in the language, Motion-JPEG by its own name.
    const char* nombres[] = {"CODEC: SIN COMPRIMIR", "CODEC: Motion-JPEG"};
    ASSERT_EQ(n, 2);
    for (int k = 1; k <= n; ++k) {
        Pulsar(kTeclaEnter);
        EXPECT_EQ(m_pDialogo->Codec(), k % n);
        EXPECT_STREQ(m_pDialogo->OpcionDialogo(CDialogoGuardarGol::kCodec).Texto(), nombres[k % n]);
    }
    // The bar within 0..1.
    m_pDialogo->PonerFraccion(-0.5f);
    EXPECT_FLOAT_EQ(m_pDialogo->Fraccion(), 0.0f);
    m_pDialogo->PonerFraccion(2.0f);
    EXPECT_FLOAT_EQ(m_pDialogo->Fraccion(), 1.0f);
}

TEST_F(DialogoGol, GuardarRechazaNombresQueSalenDeLaCarpeta)
{
    ASSERT_NE(m_pDialogo, nullptr);
    m_pDialogo->Abrir();
    IrA(CDialogoGuardarGol::kFormato);
    Pulsar(kTeclaEnter);
    IrA(CDialogoGuardarGol::kArchivo);
    CGFX3DMenuOption& archivo = m_pDialogo->OpcionDialogo(CDialogoGuardarGol::kArchivo);
    const char* const malos[] = {"", "a/b", "a\\b", "..", "x..y"};
    for (const char* nombre : malos) {
        SCOPED_TRACE(nombre);
        archivo.PonTexto(nombre);
        IrA(CDialogoGuardarGol::kGrabar);
        Pulsar(kTeclaEnter);
        EXPECT_EQ(g_nGuardados, 0);
        EXPECT_TRUE(m_pDialogo->Visible());
    }
    // A plain name typed into its box (at most 16 characters) is saved with the choices.
    archivo.PonTexto("");
    IrA(CDialogoGuardarGol::kArchivo);
    Escribir("golazo_del_siglo_veinte");
    EXPECT_STREQ(archivo.Texto(), "golazo_del_siglo");
    IrA(CDialogoGuardarGol::kGrabar);
    Pulsar(kTeclaEnter);
    EXPECT_EQ(g_nGuardados, 1);
    EXPECT_EQ(g_Guardado.nEleccion, 1);
    EXPECT_EQ(g_Guardado.nTamano, 2);
    EXPECT_EQ(g_sNombreGuardado, "golazo_del_siglo");
    EXPECT_EQ(g_sTituloGuardado, "NOMBRE DEL GOL") << "the prompt stays as the content";
    EXPECT_STREQ(g_Guardado.pszTitulo, "") << "but is no name: the goal file makes one";
    EXPECT_STREQ(g_Guardado.pszSubtitulo, "");
    EXPECT_EQ(m_Partido.sim->m_bGuardarGolPedido, 1);
    EXPECT_FALSE(m_pDialogo->Visible());
    EXPECT_FALSE(m_pDialogo->Activado());
    EXPECT_EQ(ListaMenus.m_bMenuAbierto, 0);
    EXPECT_EQ(ListaMenus.m_pMenuActivo, nullptr);
    // A goal file needs no file name; cancel closes without saving.
    m_pDialogo->Abrir();
    IrA(CDialogoGuardarGol::kCancelar);
    Pulsar(kTeclaEnter);
    EXPECT_EQ(g_nGuardados, 1);
    EXPECT_FALSE(m_pDialogo->Visible());
}

TEST(TiempoMenus, MostradoHastaElFinalInclusiveTambienAlDarLaVuelta)
{
    struct Caso {
        uint32_t inicio, ahora;
        bool dentro;
    };
    const Caso casos[] = {
        {5000, 5000, true},       {5000, 6000, true},        {5000, 6001, false},
        {0xFFFFFE00u, 0x000001E8u, true},  // 1,000 ms later across the wrap
        {0xFFFFFE00u, 0x000001E9u, false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DentroDeTiempo(c.inicio, 1000, c.ahora), c.dentro) << c.inicio << " " << c.ahora;
}

uint32_t g_nRelojTanda = 0;

TEST(MarcadorTanda, FilasYMarcas)
{
    CargarRecursosMenus();
    CMarcadorPenaltis q("Local", "Visitante");
    EXPECT_STREQ(q.Linea(0).Texto(), "TANDA DE PENALTIS");
    EXPECT_STREQ(q.Linea(2).Texto(), "Visitante");
    EXPECT_EQ(q.Ancho(), 300);
    EXPECT_EQ(q.Alto(), 63);
    for (const uint8_t r : {1, 0, 1})
        q.AnotarPrimeraFila(r);
    q.AnotarSegundaFila(0);
    q.AnotarSegundaFila(1);
    EXPECT_EQ(q.Cuenta(0), 3);
    EXPECT_EQ(q.Cuenta(1), 2);
    q.Distribuir(640, 480);
    EXPECT_EQ(q.X(), 334);
    EXPECT_EQ(q.Y(), 376);
    // First row beside the home line at x 529, 550, 571: scored, missed, scored.
    const int xs[] = {529, 550, 571};
    for (int i = 0; i < 3; ++i) {
        const SArea3D& a = q.Marca(0, i).AreaPantalla();
        EXPECT_NEAR(a.x0 * 640, xs[i], 0.01);
        EXPECT_NEAR(a.x1 * 640, xs[i] + 21, 0.01);
        EXPECT_NEAR(a.y0 * 480, 397, 0.01);
        EXPECT_NEAR(a.y1 * 480, 418, 0.01);
        const float u = q.Marca(0, i).AreaTextura().x0;
        EXPECT_FLOAT_EQ(u, i == 1 ? 0.45703125f : 0.375f) << i;
    }
    EXPECT_NEAR(q.Marca(1, 1).AreaPantalla().y0 * 480, 418, 0.01);
    EXPECT_FLOAT_EQ(q.Marca(1, 1).AreaTextura().x0, 0.375f);
    q.Vaciar();
    EXPECT_EQ(q.Cuenta(0) + q.Cuenta(1), 0);
    LiberarRecursosMenus();
}

// Over the scoreboard strip along the bottom (its top at row 402 of 480) the board and its marks
// stand clear of it, 4 rows above its top; without the strip they stay where they were. (The
// board's lower row of marks and the away crest were drawn over each other.)
TEST(MarcadorTanda, ClaroDeLaTiraDelMarcador)
{
    CargarRecursosMenus();
    CMarcadorPenaltis q("Local", "Visitante");
    for (int k = 0; k < 5; ++k) {
        q.AnotarPrimeraFila(1);
        q.AnotarSegundaFila(0);
    }
    struct Caso {
        int tapadas, y;
    };
    for (const Caso& c : {Caso{0, 376}, Caso{30, 376}, Caso{78, 335}}) {
        SCOPED_TRACE(c.tapadas);
        q.Distribuir(640, 480, c.tapadas);
        EXPECT_EQ(q.Y(), c.y);
        EXPECT_LE(q.Y() + q.Alto(), 480 - std::max(41, c.tapadas + 4));
        for (int fila = 0; fila < 2; ++fila)
            for (int i = 0; i < 5; ++i)
                EXPECT_LE(q.Marca(fila, i).AreaPantalla().y1 * 480.0f, static_cast<float>(480 - std::max(41, c.tapadas + 4)) + 0.01f)
                    << fila << " " << i;
    }
    LiberarRecursosMenus();
}

// The away scorers' box over the strip's right end (its top given) keeps the board 4 rows above it
// through the kicks, with the marks; a box no higher than the strip's clearance moves nothing. (The
// board stood over the away scorers while the home ones showed.)
TEST(MarcadorTanda, ClaroDeLosGoleadoresVisitantes)
{
    CargarRecursosMenus();
    CMarcadorPenaltis q("Local", "Visitante");
    for (int k = 0; k < 5; ++k) {
        q.AnotarPrimeraFila(1);
        q.AnotarSegundaFila(0);
    }
    struct Caso {
        int tapadas, techo, y;
    };
    for (const Caso& c : {Caso{78, 480, 335}, Caso{78, 380, 313}, Caso{78, 300, 233}, Caso{0, 430, 363}, Caso{0, 450, 376}}) {
        SCOPED_TRACE(::testing::Message() << c.tapadas << " " << c.techo);
        q.Distribuir(640, 480, c.tapadas, c.techo);
        EXPECT_EQ(q.Y(), c.y);
        const int fondo = std::min(480 - std::max(41, c.tapadas + 4), c.techo - 4);
        EXPECT_LE(q.Y() + q.Alto(), fondo);
        for (int fila = 0; fila < 2; ++fila)
            for (int i = 0; i < 5; ++i)
                EXPECT_LE(q.Marca(fila, i).AreaPantalla().y1 * 480.0f, static_cast<float>(fondo) + 0.01f) << fila << " " << i;
    }
    LiberarRecursosMenus();
}

// A club's row of the board holds its name before the marks: a whole name too long for it ran
// under them, and the club's short name takes its place; a name that fits, or a club the world
// does not know, keeps the name the match has.
TEST(MarcadorTanda, ElNombreDelClubCabeAntesDeLasMarcas)
{
    CargarRecursosMenus();
    CListaEquipos* antes = CContextoJuego::m_pListaEquipos;
    CListaEquipos mundo;
    CContextoJuego::m_pListaEquipos = &mundo;
    const struct {
        uint16_t id;
        const char *nombre, *corto, *fila;  // corto null: no club of that id in the world
    } casos[] = {
        {7, "Real Arollano Club de Futbol Deportivo", "Arollano", "Arollano"},
        {8, "Aramora CF", "Aramora", "Aramora CF"},
        {9, "Real Arollano Club de Futbol Deportivo", nullptr, "Real Arollano Club de Futbol Deportivo"},
    };
    for (const auto& c : casos) {
        if (c.corto) {
            CEquipo* e = mundo.m_aEquipos.Add();
            e->m_nId = c.id;
            e->SetNombre(c.nombre);
            e->SetNombreCorto(c.corto);
        }
    }
    ASSERT_GT(FuenteHelneb11.Medida(casos[0].nombre).cx, 195) << "the long name must not fit the row";
    for (const auto& c : casos) {
        const std::string fila = NombreFilaTanda(c.id, c.nombre);
        EXPECT_EQ(fila, c.fila);
        if (c.corto) {
            EXPECT_LE(FuenteHelneb11.Medida(fila.c_str()).cx, 195) << fila;
        }
    }
    mundo.m_aEquipos.SetSize(0);
    CContextoJuego::m_pListaEquipos = antes;
    LiberarRecursosMenus();
}

TEST_F(DialogoGol, LaTandaLlenaElMarcadorConLaRondaEnCurso)
{
    CSimulador& s = *m_Partido.sim;
    s.m_nPeriodo = 4;
    const uint8_t tanda[10] = {1, 1, 0, 1, 1, 0, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        s.m_abTanda[i] = tanda[i];
    s.m_nTandaTiros = 5;
    s.m_nTandaRanura = 5;
    // Each kick on its side's row, the home side's first: after five kicks the side to kick next
    // tells which side began. (A shoot-out the away side began showed its kicks on the home row.)
    struct Caso {
        const char* que;
        int siguiente;  // the side to kick next
        std::vector<int> local, visitante;
    };
    const Caso casos[] = {
        {"the home side began", 1, {1, 0, 1}, {1, 1}},
        {"the away side began", 0, {1, 1}, {1, 0, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        s.m_nLadoSaque = c.siguiente;
        g_pRelojMenusPartido = [] { return g_nRelojTanda; };
        ActualizarMarcadorPenaltis(s);
        g_pRelojMenusPartido = nullptr;
        auto* q = dynamic_cast<CMarcadorPenaltis*>(ListaMenus.ObtenerMenu("q"));
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(q->Visible());
        EXPECT_FALSE(q->Activado());
        std::vector<int> filas[2];
        for (int fila = 0; fila < 2; ++fila)
            for (int i = 0; i < q->Cuenta(fila); ++i)
                filas[fila].push_back(q->Resultado(fila, i));
        EXPECT_EQ(filas[0], c.local);
        EXPECT_EQ(filas[1], c.visitante);
    }
    // Out of the shoot-out nothing is made.
    ListaMenus.DestruyeTodosMenus();
    s.m_nPeriodo = 1;
    ActualizarMarcadorPenaltis(s);
    EXPECT_EQ(ListaMenus.ObtenerMenu("q"), nullptr);
}

}  // namespace
