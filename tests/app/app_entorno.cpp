// The application tests' fixture.
#include "app_entorno.h"

#include "comun/carpeta_temporal.h"
#include "core/opcionespartido.h"

// Prepares and clears the state each application test runs in. SetUp resets the engine, the
// launcher state and the one shared script that the test screens consume; TearDown undoes the
// global changes. Ventana makes the main window only on demand.
CGuionPantallas& GuionPantallas()
{
    static CGuionPantallas guion;
    return guion;
}

void PruebaApp::SetUp()
{
    m_sCarpeta = CarpetaTemporalNueva("klb-app");
    ASSERT_FALSE(m_sCarpeta.empty());
    m_CarpetaJuego.emplace(m_sCarpeta);
    std::filesystem::create_directories(m_sCarpeta + "/save");
    GFXIniciarPruebas();
    InstalarSistemaLanzador(&m_Lanzador);
    CEstadoLanzador& estado = EstadoLanzador();
    estado.m_Linea.Dividir("");
    estado.m_szRutaLanzador[0] = '\0';
    estado.m_nCodigoSalida = 0;
    InstalarEnlacesAplicacion();
    GuionPantallas() = CGuionPantallas();
    int n = 0;
    const FabricaPantallas::CEntrada* tabla = FabricaPantallas::Tabla(n);
    // A copy, since tests replace creators in the factory; TearDown writes these entries back.
    m_aTablaAnterior.assign(tabla, tabla + n);
    CRORIridow::openModesOn = false;
    CRORIridow::startFull = true;
}

void PruebaApp::TearDown()
{
    // The window goes before the game context it made; null when the case never called Ventana.
    delete m_pVentana;
    m_pVentana = nullptr;
    DestruirContextoJuego();
    for (const auto& e : m_aTablaAnterior)
        FabricaPantallas::SetCreadorPantalla(e.m_nId, e.m_pfnCrear);
    EnlaceJuego() = CEnlaceJuego();
    InstalarSistemaLanzador(nullptr);
    InstalarOpcionesPartidoPrincipal(nullptr);
    CGFXKlbMainWnd::s_bBucleNavegacion = false;
    CGFXKlbMainWnd::s_bConfigPartidoCambiada = false;
    GFXIniciarPruebas();
    m_CarpetaJuego.reset();
    std::error_code ec;
    // With the error code, a failed removal does not throw.
    std::filesystem::remove_all(m_sCarpeta, ec);
}

CGFXKlbMainWnd& PruebaApp::Ventana()
{
    if (!m_pVentana) {
        m_pVentana = new CGFXKlbMainWnd();
        // A non-fatal check: the window is returned even if this fails.
        EXPECT_NE(m_pVentana->Initialize(), 0);
    }
    return *m_pVentana;
}
