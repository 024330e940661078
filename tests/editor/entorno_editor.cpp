// The team editor tests' shared game folder and the game started on it.
#include "entorno_editor.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/managerapp.h"
#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/win/rutas.h"
#include "comun/graficos_pantallas.h"
#include "comun/carpeta_temporal.h"
#include "comun/mundo_del_programa.h"
#include "tools/simgen/simgen.h"

namespace editortest {

// The folder is built inside a static's initialiser, so it happens once and every later call
// returns the same string. Tests therefore share one folder: what one test writes there is still
// present for the next unless it is removed.
const std::string& Carpeta()
{
    static const std::string carpeta = [] {
        COpcionesMundo mundo;
        mundo.m_bPequeno = true;
        mundo.m_bFotosSoloPrimera = true;
        return MundoDelPrograma("klb-editor", mundo, [](const std::string& plantilla) {
            std::filesystem::create_directories(plantilla + "/save");
            EXPECT_TRUE(GraficosPantallasPrueba());
            COpcionesSimgen sim;
            sim.m_Kits.push_back({kKitRojo, 0xFF0000, 0xFF0000});
            sim.m_Kits.push_back({kKitAzul, 0x0000FF, 0x0000FF});
            EXPECT_TRUE(GeneraSimgen(sim)) << "the simulator data could not be written";
        });
    }();
    return carpeta;
}

// The path is relative with forward slashes. An existing file is replaced, and binary mode keeps
// the bytes exactly as given.
void EscribirFichero(const std::string& relativa, const std::string& bytes)
{
    const std::filesystem::path p = std::filesystem::path(Carpeta()) / relativa;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// Requires indice between 0 and 255. A failed ASSERT only leaves this function, so the calling
// test carries on with the failure recorded.
void EscribirGIFLiso(const std::string& ruta, int ancho, int alto, uint32_t rgb, int indice)
{
    CGFXSurface s;
    ASSERT_TRUE(s.Create(ancho, alto, 8));
    CColor paleta[256];
    // Red equals the index, so no two of these entries share a colour: entry 5 starts as (5, 250,
    // 35).
    for (int i = 0; i < 256; ++i)
        paleta[i] = CColor(i, 255 - i, (i * 7) & 255);
    // rgb is 0xRRGGBB: 0x00FF00 gives (0, 255, 0).
    paleta[indice] = CColor(static_cast<int>((rgb >> 16) & 255), static_cast<int>((rgb >> 8) & 255),
                            static_cast<int>(rgb & 255));
    s.SetPalette(paleta, 256);
    s.FillRect(s.Rect(), CColor(0, 0, 0));
    int paso = 0;
    uint8_t* bits = s.Lock(&paso);
    // Indices are written straight into the bits, so each pixel holds indice itself whatever the
    // palette. Rows start paso bytes apart, which need not equal the width.
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x)
            bits[static_cast<size_t>(y) * paso + x] = static_cast<uint8_t>(indice);
    s.Unlock();
    std::string real;
    ASSERT_TRUE(ResolverRuta(ruta.c_str(), real));
    // The folder is made from the resolved path, while SaveGIF below takes the program path.
    std::filesystem::create_directories(std::filesystem::path(real).parent_path());
    ASSERT_TRUE(s.SaveGIF(ruta.c_str()));
}

CCopiaCamisetas::CCopiaCamisetas()
{
    const std::string carpeta = CarpetaTemporalNueva("klb-kits");
    // With no temporary folder m_sCopia stays empty, which tells the destructor to leave the kits
    // alone.
    if (carpeta.empty())
        return;
    m_sCopia = carpeta;
    std::error_code ec;
    std::filesystem::copy(Carpeta() + "/simuldat/texturas/camisetas", m_sCopia + "/camisetas",
                          std::filesystem::copy_options::recursive, ec);
    EXPECT_FALSE(ec) << ec.message();
}

CCopiaCamisetas::~CCopiaCamisetas()
{
    if (m_sCopia.empty())
        return;
    // Errors go to ec because an exception leaving a destructor would end the program.
    std::error_code ec;
    const std::string kits = Carpeta() + "/simuldat/texturas/camisetas";
    // The folder is emptied first: kits added by the test must go, and copy without an overwrite
    // option fails on files that already exist.
    std::filesystem::remove_all(kits, ec);
    std::filesystem::copy(m_sCopia + "/camisetas", kits, std::filesystem::copy_options::recursive, ec);
    EXPECT_FALSE(ec) << ec.message();
    std::filesystem::remove_all(m_sCopia, ec);
}

}  // namespace editortest

void PruebaEditor::SetUp()
{
    const std::string& carpeta = editortest::Carpeta();
    ASSERT_FALSE(carpeta.empty());
    m_CarpetaJuego.emplace(carpeta);
    GFXIniciarPruebas();
}

void PruebaEditor::TearDown()
{
    GFXIniciarPruebas();
    m_CarpetaJuego.reset();
}

void PruebaPantallaEditor::SetUp()
{
    PruebaEditor::SetUp();
    // A fatal failure in the base SetUp only returns from that call, so it has to be checked here.
    if (HasFatalFailure())
        return;
    InstalarEnlacesAplicacion();
    CRORIridow::openModesOn = false;
    CRORIridow::startFull = true;
    m_pVentana = new CGFXKlbMainWnd();
    ASSERT_NE(m_pVentana->Initialize(), 0);
    m_pVentana->Arrancar();
    m_pVentana->PrepararJuego();
}

void PruebaPantallaEditor::TearDown()
{
    // TearDown runs even when SetUp failed, so the window may be null. The window goes first, then
    // the game context, and the game folder last.
    if (m_pVentana) {
        m_pVentana->TerminarPartida();
        m_pVentana->Finalizar();
        delete m_pVentana;
        m_pVentana = nullptr;
    }
    DestruirContextoJuego();
    PruebaEditor::TearDown();
}

int PruebaEditorEquipacion::s_nEquipoElegido = 0;
int PruebaEditorEquipacion::s_nRespuesta = 0;
std::vector<std::string> PruebaEditorEquipacion::s_aPreguntas;
std::vector<std::string> PruebaEditorEquipacion::s_aAvisos;

void PruebaEditorEquipacion::SetUp()
{
    // Done before the base SetUp, so the game starts with no override files.
    BorrarEditados();
    PruebaPantallaEditor::SetUp();
    if (HasFatalFailure())
        return;
    KLBWinEditorEquipacion::s_pElegirEquipo = [](KLBWinEditorEquipacion*, const CLista<uint32_t>&) {
        return s_nEquipoElegido;
    };
    KLBWinEditorEquipacion::s_pPreguntar = [](const char* texto) {
        s_aPreguntas.push_back(texto);
        return s_nRespuesta;
    };
    KLBWinEditorEquipacion::s_pAvisar = [](const char* texto) { s_aAvisos.push_back(texto); };
    // Statics outlive each test, so the notes of the previous one are cleared.
    s_aPreguntas.clear();
    s_aAvisos.clear();
    s_nRespuesta = 0;
    CListaEquipos& l = *CContextoJuego::m_pListaEquipos;
    // Stops at the first match: with 2, 5 and 4 players, the second team is taken. The pointer
    // refers into the list itself.
    for (int i = 0; i < l.GetNum() && !m_pEquipo; ++i)
        if (l.m_aEquipos[i].GetNumJugadores() >= 3)
            m_pEquipo = &l.m_aEquipos[i];
    ASSERT_NE(m_pEquipo, nullptr);
    m_pEditor = std::make_unique<KLBWinEditorEquipacion>();
    ASSERT_NE(m_pEditor->Init(m_pVentana, nullptr, 0), 0);
}

void PruebaEditorEquipacion::TearDown()
{
    m_pEditor.reset();
    KLBWinEditorEquipacion::s_pElegirEquipo = nullptr;
    KLBWinEditorEquipacion::s_pPreguntar = nullptr;
    KLBWinEditorEquipacion::s_pAvisar = nullptr;
    PruebaPantallaEditor::TearDown();
    BorrarEditados();
}

void PruebaEditorEquipacion::ElegirEquipo()
{
    s_nEquipoElegido = static_cast<int>(m_pEquipo->m_nId);
    m_pEditor->OnElegirEquipo(&m_pEditor->BotonEquipo());
    ASSERT_EQ(m_pEditor->Equipo(), m_pEquipo);
}

void PruebaEditorEquipacion::BorrarEditados()
{
    // A missing folder is no error for remove_all, so this can run before anything was saved.
    std::error_code ec;
    std::filesystem::remove_all(editortest::Carpeta() + "/dbdat/editor", ec);
}
