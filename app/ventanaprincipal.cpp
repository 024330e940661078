// CGFXKlbMainWnd: initialization, the main routine, start-up, shut-down and the team editor.
#include "app/ventanaprincipal.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "app/enlacejuego.h"
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/klbgfxdialog.h"
#include "app/lanzador.h"
#include "app/ventanapartidas.h"
#include "core/contexto.h"
#include "core/opciones.h"
#include "core/opcionespartido.h"
#include "core/paises.h"
#include "core/plantillasavisos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/win/cadenas.h"
#include "platform/win/crt.h"
#include "platform/win/reloj.h"
#include "platform/win/rutas.h"
#include "core/ficherodanado.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tablas.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "texts/sin_contexto.h"

bool CGFXKlbMainWnd::s_bBucleNavegacion = false;
bool CGFXKlbMainWnd::s_bConfigPartidoCambiada = false;
uint32_t CGFXKlbMainWnd::s_nSemillaFija = 0;
bool CGFXKlbMainWnd::s_bVentanaExigida = false;

CGFXKlbMainWnd::CGFXKlbMainWnd() = default;

CGFXKlbMainWnd::~CGFXKlbMainWnd()
{
    // A main window deleted without its shut-down (an exception before it)
    // still gives back what it owns.
    if (m_pOpcionesPartido) {
        InstalarOpcionesPartidoPrincipal(nullptr);
        delete m_pOpcionesPartido;
    }
    delete m_pSonido;
    InstalarAvisoFicheroDanado(nullptr);
}

CGFXKlbMainWnd* CGFXKlbMainWnd::Principal()
{
    return dynamic_cast<CGFXKlbMainWnd*>(CGFXMainWindow::pMainWnd);
}

CGestorSonido* CGFXKlbMainWnd::ObtenerSonidoJuego()
{
    CGFXKlbMainWnd* principal = Principal();
    return principal ? principal->m_pSonido : nullptr;
}

int CGFXKlbMainWnd::Initialize()
{
    // A damaged data file read from now on is said: with the start-up's message, or between two
    // days of a game.
    InstalarAvisoFicheroDanado(&GuardarAvisoFichero);
    CrearContextoJuego();
    // The online directory as manager.ini's defaults give it, until the file names another.
    const CAjustesManager defecto;
    lstrcpyA(m_szServidor, defecto.szServidor);
    m_nPuertoServidor = defecto.nPuertoServidor;
    LeerIni();
    SetText(TEXTO_NOMBREPRODUCTO, false);
    const int resultado = CGFXMainWindow::Initialize();
    if (resultado && s_bVentanaExigida && !CGFXPantalla::Abierta()) {
        // Nothing could be seen nor any input come: said with the display library's reason, and
        // the program ends before its shut-down writes the settings.
        char texto[1024];
        std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_SIN_VENTANA, CGFXPantalla::MotivoSinVentana().c_str());
        std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto).c_str());
        if (CRORIriApp::pApp)
            CRORIriApp::pApp->SetExitCode(kSalidaSinPantalla);
        return 0;
    }
    LoadPal("MANAGER");
    SetCursor("Wait");
    SetFont("Helneb9", false);
    return resultado;
}

void CGFXKlbMainWnd::MostrarPresentacion()
{
    CRORIridow presentacion;
    presentacion.Create(this, CliRect(), "", 0, 0, CColor::Ninguno(), CColor(0, 0, 0));
    presentacion.SetImage(kImagenPresentacion);
    DoUpdate();
    presentacion.Close();
}

int CGFXKlbMainWnd::Run()
{
    CEstadoLanzador& estado = EstadoLanzador();
    AbrirLanzador();
    const CLineaComandos& linea = estado.m_Linea;
    if (!(linea.GetNumArgumentos() >= 2u && std::strcmp(linea.GetArgumento(1), "0") == 0))
        MostrarPresentacion();

    int resultado = kFlujoSalir;
    try {
        ValidDevices();
        Arrancar();
        // What could not be read or cannot be written is said once, before the start menu.
        MostrarAvisosAjustes();
        for (;;) {
            // A damaged file read in what the start menu led to (a game, a match, the editor) is
            // said on coming back.
            MostrarAvisosFicheros();
            resultado = MenuInicio();
            estado.m_nCodigoSalida = static_cast<uint32_t>(resultado);
            if (resultado == kMenuJugar) {
                if (CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_AMISTOSO))
                    JugarAmistoso();
                else
                    BucleTemporada();
            } else if (resultado == kMenuOnline) {
                char servidor[256] = "";
                uint8_t idPartida[16] = {};
                int valor = 0;
                const CEnlaceJuego& enlace = EnlaceJuego();
                const int r = enlace.m_pSeleccionOnline ? enlace.m_pSeleccionOnline(this, servidor, idPartida, &valor) : 0;
                if (r == kResultadoContinuar) {
                    COpciones* opciones = CContextoJuego::m_pOpciones;
                    opciones->SetOpcion(OPCION_AMISTOSO, 0);
                    opciones->SetOpcion(OPCION_EQUIPOS_ESPECIALES, 0);
                    opciones->SetOpcion(OPCION_PROGRESO, 0);
                    // Leaving the online game goes back to the start menu.
                    try {
                        if (enlace.m_pPartidaOnline)
                            enlace.m_pPartidaOnline(this, servidor, idPartida, valor);
                    } catch (const CGFXException& e) {
                        if (e.GetCode() != kFlujoMenuInicio)
                            throw;
                    }
                }
            } else if (resultado == kMenuEditor) {
                EditorEquipos();
            } else if (resultado == kMenuCargarPartida) {
                CargarPartidaMenu();
            } else if (resultado == kMenuContinuar) {
                if (const int ranura = RanuraPartidaMasReciente(); ranura >= 0)
                    JugarPartidaGuardada(ranura);
            } else {
                break;
            }
        }
    } catch (const CGFXException& e) {
        // Leaving for the start menu from the start menu itself has nowhere
        // to go: it ends the program as quitting does.
        if (e.GetCode() != kFlujoSalir && e.GetCode() != kFlujoMenuInicio) {
            estado.m_nCodigoSalida = 0;
            if (CRORIriApp::pApp)
                CRORIriApp::pApp->SetExitCode(0);
            Finalizar();
            DestruirContextoJuego();
            throw;
        }
        resultado = kFlujoSalir;
    }
    const uint32_t codigo = resultado == kFlujoSalir ? 1u : static_cast<uint32_t>(resultado - 19998);
    estado.m_nCodigoSalida = codigo;
    if (CRORIriApp::pApp)
        CRORIriApp::pApp->SetExitCode(static_cast<int>(codigo));
    Finalizar();
    DestruirContextoJuego();
    return 1;
}

namespace {

// The options a friendly game changes, kept when it starts and put back when
// it ends, however it ends (a quit from inside it goes on up through here).
class CRestauraOpcionesAmistoso {
public:
    static constexpr int kGuardadas[] = {OPCION_FINANZAS_AUTOMATICAS, OPCION_RENOVACIONES,
                                         OPCION_ALINEACION_AUTOMATICA, OPCION_CONVOCATORIAS,
                                         OPCION_EMPLEADOS_INICIALES,  OPCION_EMPLEADOS_ANIMADOS,
                                         OPCION_ENVEJECER,            OPCION_FILIAL,
                                         OPCION_ESTADIO_MODULAR,      OPCION_ESTADISTICAS};
    static constexpr int kNumGuardadas = static_cast<int>(sizeof kGuardadas / sizeof kGuardadas[0]);

    explicit CRestauraOpcionesAmistoso(COpciones& opciones) : m_Opciones(opciones)
    {
        for (int i = 0; i < kNumGuardadas; ++i)
            m_aValores[i] = opciones.GetOpcion(kGuardadas[i]);
        m_nModoEntrenador = opciones.GetOpcion(OPCION_MODO_ENTRENADOR);
    }
    ~CRestauraOpcionesAmistoso()
    {
        for (int i = 0; i < kNumGuardadas; ++i)
            m_Opciones.SetOpcion(kGuardadas[i], m_aValores[i]);
        m_Opciones.SetOpcion(OPCION_AMISTOSO, 0);
        m_Opciones.SetOpcion(OPCION_EQUIPOS_ESPECIALES, 0);
        m_Opciones.SetOpcion(OPCION_MODO_ENTRENADOR, m_nModoEntrenador);
    }
    CRestauraOpcionesAmistoso(const CRestauraOpcionesAmistoso&) = delete;
    CRestauraOpcionesAmistoso& operator=(const CRestauraOpcionesAmistoso&) = delete;

private:
    COpciones& m_Opciones;
    uint8_t m_aValores[kNumGuardadas] = {};
    uint8_t m_nModoEntrenador = 0;
};

}  // namespace

void CGFXKlbMainWnd::JugarAmistoso()
{
    COpciones& o = *CContextoJuego::m_pOpciones;
    o.SetOpcion(OPCION_CARRERA, 0);
    o.SetOpcion(OPCION_AMISTOSO, 1);
    o.SetOpcion(OPCION_EQUIPOS_ESPECIALES, 0);
    o.SetOpcion(OPCION_LIGAS_EXTRANJERAS, 0);
    const CRestauraOpcionesAmistoso restaurar(o);
    for (int n : {OPCION_FINANZAS_AUTOMATICAS, OPCION_RENOVACIONES, OPCION_EMPLEADOS_INICIALES, OPCION_ENVEJECER})
        o.SetOpcion(n, 1);
    for (int n : {OPCION_ALINEACION_AUTOMATICA, OPCION_CONVOCATORIAS, OPCION_EMPLEADOS_ANIMADOS, OPCION_FILIAL,
                  OPCION_ESTADIO_MODULAR, OPCION_ESTADISTICAS, OPCION_MODO_ENTRENADOR})
        o.SetOpcion(n, 0);
    BucleAmistoso();
}

void CGFXKlbMainWnd::CambiarSonido(CGestorSonido* sonido)
{
    if (sonido == m_pSonido)
        return;
    delete m_pSonido;
    m_pSonido = sonido;
}

void CGFXKlbMainWnd::Arrancar()
{
    m_bArrancado = true;
    m_pSonido = NuevoObjeto<CGestorSonido>();
    m_pSonido->Iniciar(this, -1, -1);
    if (m_pSonido->BancoDanado()) {
        // A bank that is no file the game can read (a folder in its place, an emptied one, one it
        // may not read) is said for what stands there, as any data file is: called damaged, it
        // would be taken for one to delete and make again.
        const char* banco = m_pSonido->FicheroSonidos();
        const EMotivoIlegible motivo = MotivoFicheroDanado(banco);
        if (motivo == EMotivoIlegible::kDanado)
            AvisarAjustes(tx_gfxklbmainwnd::TEXTO_SONIDO_DANADO, banco);
        else
            AvisarFicheroIlegible(banco, motivo);
    }
    LeerSonidoIni();
    klb_srand(GetTickCount());
    EstadoLanzador().m_cUnidad = LetraUnidadActual();
    if (CContextoJuego::m_pListaPaises)
        CContextoJuego::m_pListaPaises->Cargar();
    // The notices speak the game's language where its file gives their texts, else Spanish.
    if (CContextoJuego::m_pPlantillasAvisos && CContextoJuego::m_pPlantillasAvisos->Cargar())
        CContextoJuego::m_pPlantillasAvisos->CargarIdioma(textos::principal::g_nIdioma);
    if (EnlaceJuego().m_pCargarImagenes)
        EnlaceJuego().m_pCargarImagenes();
    m_VentanaAnalisis.Crear(this);
    m_pOpcionesPartido = NuevoObjeto<COpcionesPartido>();
    m_pOpcionesPartido->PorDefecto();
    InstalarOpcionesPartidoPrincipal(m_pOpcionesPartido);
    RecordarAjustes();
    GFXComprobarCaras();
    const std::string ficheros = UnirAvisosFicheros(TomarAvisosFicheros());
    if (!ficheros.empty())
        m_sAvisosAjustes += (m_sAvisosAjustes.empty() ? "" : "\n") + ficheros;
}

void CGFXKlbMainWnd::Finalizar()
{
    if (!m_bArrancado) {
        // Nothing was started but the launcher events: hand over all the same.
        EntregarAlLanzador();
        return;
    }
    m_bArrancado = false;
    GrabarIni();
    GrabarSonidoIni();
    if (m_pSonido)
        m_pSonido->Terminar();
    EntregarAlLanzador();
    m_VentanaAnalisis.Close();
    if (CContextoJuego::m_pListaPaises)
        CContextoJuego::m_pListaPaises->Liberar();
    if (CContextoJuego::m_pPlantillasAvisos)
        CContextoJuego::m_pPlantillasAvisos->Vaciar();
    if (EnlaceJuego().m_pLiberarImagenes)
        EnlaceJuego().m_pLiberarImagenes();
    Invalidate();
    Close();
    delete m_pSonido;
    m_pSonido = nullptr;
}

void CGFXKlbMainWnd::EditorEquipos()
{
    try {
        PrepararJuego();
    } catch (const CGFXException& e) {
        // A database that cannot be loaded (its message said so) ends the editor before it opens.
        TerminarPartida();
        if (e.GetCode() == kFlujoMenuInicio)
            return;
        throw;
    }
    const int profundidad = GFXGetDepth();
    GFXSetDepth(34);
    Reset(GFXGetWidth(), GFXGetHeight(), 34);
    int resultado = 0;
    int codigo = 0;
    CKlbGFXDialog* editor = nullptr;
    try {
        editor = CrearPantalla(this, kPantallaEditor, nullptr, 0);
        if (editor) {
            resultado = editor->RunModal();
            delete editor;
            editor = nullptr;
        }
    } catch (const CGFXException& e) {
        delete editor;
        codigo = e.GetCode();
    }
    GFXSetDepth(profundidad);
    Reset(GFXGetWidth(), GFXGetHeight(), profundidad);
    if (codigo == 0 && (resultado == kFlujoMenuInicio || resultado == kFlujoSalir))
        codigo = resultado;
    if (codigo != 0 && codigo != kFlujoMenuInicio) {
        TerminarPartida();
        throw CGFXException(codigo, "");
    }
    TerminarPartida();
}
