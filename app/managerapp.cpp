// The application object and the installation of the upward operations.
#include "app/managerapp.h"

#include <new>
#include <string>

#include "app/empleadosanimados.h"
#include "app/avisoscopa.h"
#include "app/enlacejuego.h"
#include "app/lanzador.h"
#include "app/graficosglobales.h"
#include "app/graficosnavegacion.h"
#include "app/klbgfxdialog.h"
#include "app/managers.h"
#include "app/pantallaspartido.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "club/camisetas.h"
#include "club/instalarclub.h"
#include "club/noticias.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/enlacepartido.h"
#include "competitions/enlacepartidoequipo.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/fechasconvocatoria.h"
#include "core/listamanagers.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/gl/apis3d.h"
#include "platform/lienzo/paquetes.h"
#include "texts/idioma.h"
#include "texts/sin_contexto.h"
#include "texts/tablas.h"

namespace {

// The background behind a message of the club model shown between screens.
constexpr const char* kFondoMensajeClub = "graficos\\fondos\\fondo20.jpg";

// A human-managed club's navigation loop, from the team's steps.
void BucleNavegacion(CEquipo* equipo, int pantalla)
{
    if (CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal())
        principal->NavegarPantallas(equipo, pantalla, 0);
}

// A result row of the analysis window.
void ProgresoAnalisisPrincipal(uint32_t local, uint32_t visitante, int golesLocal, int golesVisitante)
{
    if (CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal())
        principal->ProgresoAnalisis(local, visitante, static_cast<uint32_t>(golesLocal),
                                    static_cast<uint32_t>(golesVisitante));
}

// The news store lives only while a game is under way.
void CrearNoticias()
{
    if (CContextoJuego::m_pNoticias)
        return;
    auto* noticias = NuevoObjeto<CNoticias>();
    noticias->Crear();
    CContextoJuego::m_pNoticias = noticias;
}

void DestruirNoticias()
{
    delete CContextoJuego::m_pNoticias;
    CContextoJuego::m_pNoticias = nullptr;
}

// The engine's release of a data folder reaches the simulator's data pack.
void LiberarPaqueteApp(const char* /*carpeta*/)
{
    if (EnlaceJuego().m_pLiberarPaqueteSimulador)
        EnlaceJuego().m_pLiberarPaqueteSimulador();
}
// A manager who loses his club through a competition (a reserve side forced down with its parent).
void DespedirManagerCompeticion(int indice)
{
    if (CListaManagers* managers = CContextoJuego::m_pListaManagers)
        managers->DespedirManager(indice);
}

// The pictures every screen shares: the navigation set, then the widgets' store.
void CargarImagenesAplicacion()
{
    CargarGraficosNavegacion();
    CargarGraficosGlobales();
}

void LiberarImagenesAplicacion()
{
    LiberarGraficosNavegacion();
    LiberarGraficosGlobales();
}

// Both sets of staff pictures: loaded for a game, released with or without their idle pictures.
void CargarEmpleadosAplicacion()
{
    CargarEmpleadosMenu();
    CargarEmpleadosMonitor();
}

void LiberarEmpleadosAplicacion(int conImagenes)
{
    LiberarEmpleadosMenu(conImagenes != 0);
    LiberarEmpleadosMonitor(conImagenes != 0);
}

// A competition's staff message (a forced relegation): the name is the window's caption.
void MensajePersonajeCompeticion(const char* nombre, const char* texto)
{
    MensajePersonaje(nombre, texto, 1, 0, 0);
}


// The national-team call-up dates of a new game, into the context's record.
void LeerFechasConvocatoria()
{
    if (CFechasConvocatoria* fechas = CContextoJuego::m_pFechasConvocatoria)
        fechas->Cargar();
}

}  // namespace

// A message of the club model to the human manager (his coach's dismissal in coach mode). It comes
// while the days are played, when no screen covers the main window: a background of the game's
// screens goes behind it for as long as it is shown, instead of a black screen.
void MensajeClub(const char* texto)
{
    CGFXMainWindow* principal = CGFXMainWindow::pMainWnd;
    CRORIridow* modal = CRORIridow::modalWindow;
    CRORIridow fondo;
    if (principal && principal->IsCreated() && (!modal || modal == principal) && !CContextoJuego::m_bSinMensajes &&
        fondo.Create(principal, principal->CliRect(), "", 0, 0, CColor::Ninguno(), CColor(10, 30, 50))) {
        fondo.SetImage(kFondoMensajeClub);
        fondo.Invalidate(true);
    }
    MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, 1, 0, 0);
    fondo.Close();
}

void InstalarEnlacesAplicacion()
{
    InstalarEnlaceCompeticiones();
    InstalarEnlaceCompeticionesEquipo();
    InstalarPasosEquipoPartido();
    InstalarClub();
    EnlaceClub().m_pBucleNavegacion = &BucleNavegacion;
    EnlaceJuego().m_pCambioTemporadaManagers = &CambioTemporadaManagers;
    EnlaceJuego().m_pCrearNoticias = &CrearNoticias;
    EnlaceJuego().m_pDestruirNoticias = &DestruirNoticias;
    EnlaceJuego().m_pComponerCamisetas = &ComponerCamisetasEquipo;
    EnlaceJuego().m_pCargarImagenes = &CargarImagenesAplicacion;
    EnlaceJuego().m_pLiberarImagenes = &LiberarImagenesAplicacion;
    EnlacePartido().m_pProgresoAnalisis = &ProgresoAnalisisPrincipal;
    InstalarPantallasPartido();
    EnlacePantallasComp().m_pDespedirManager = &DespedirManagerCompeticion;
    EnlacePantallasComp().m_pMensajePersonaje = &MensajePersonajeCompeticion;
    EnlaceClub().m_pMensaje = &MensajeClub;
    EnlaceJuego().m_pCargarEmpleados = &CargarEmpleadosAplicacion;
    EnlaceJuego().m_pLiberarEmpleados = &LiberarEmpleadosAplicacion;
    EnlaceJuego().m_pLeerFechasConvocatoria = &LeerFechasConvocatoria;
    InstalarAvisosCopa();
    KSV_FileManager::SetLiberar(&LiberarPaqueteApp);
}

int CManagerApp::InitApp()
{
    CEstadoLanzador& estado = EstadoLanzador();
    estado.m_nCodigoSalida = 0;
    estado.m_Linea.Dividir(GetCommandLine());
    GFXSetWidth(800);
    GFXSetHeight(600);
    GFXSetDepth(CapacidadesPartido().FamiliaProcesador() >= 6 ? kProfundidadNormal : kProfundidadEditor);
    // The engine's own texts (message boxes, the in-match menus) in the language chosen at start-up;
    // the walks' record notes that language ("=idioma CODE"), for a walk to check the one it asked.
    CRORIridow::language = textos::IdiomaMotor(textos::principal::g_nIdioma);
    CKlbGFXPopup::AnotarVentanaPaseo('=', "idioma " + std::to_string(textos::principal::g_nIdioma));
    InstalarEnlacesAplicacion();
    // The OpenGL device answers for 3D, so that watched matches can go to the match simulator in 3D
    // (unless KLB_SIMULADOR=0 keeps them in the summary).
    if (!SimuladorApagado())
        GFXInstalaAPIsGL();
    return 1;
}

CGFXMainWindow* CManagerApp::CreateMainWindow()
{
    return NuevoObjeto<CGFXKlbMainWnd>();
}

int CManagerApp::ExitApp()
{
    CerrarLanzador();
    return 0;
}
