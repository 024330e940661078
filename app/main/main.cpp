// Program entry point: the game's application object runs the main window from its start menu; "--server
// <settings>" runs the online game server instead, with no window; --help prints the usage
// (app/programajuego.h).
// When KLB_PANTALLA names a screen id other than the start menu's, a plain screen stands in the
// start menu's place to look at the screen framework: it shows the product name, opens the sample
// framed screen of that id at once (or of 924 on Enter) and quits on Escape (or at once when there
// is no display and no input).
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/klbgfxdialog.h"
#include "app/managerapp.h"
#include "app/menuinicio.h"
#include "app/programajuego.h"
#include "app/ventanaprincipal.h"
#include "editor/instalareditor.h"
#include "online/client/entrada.h"
#include "online/netplay/redtcp.h"
#include "online/red/enlacetls.h"
#include "online/servidor.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/pantalla.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/teclas.h"
#include "platform/lienzo/gl/contextogl.h"
#include "screens/instalarprograma.h"
#include "texts/sin_contexto.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "platform/win/cadenas.h"
#include "platform/win/memoria.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The argument the game is run with to answer whether the 3D match can have an OpenGL context.
constexpr const char* kArgumentoComprobar3D = "--comprobar-3d";

// A framed screen of an id with its standard layout, its title and the name
// the screen factory gives it, while the real screen is not part of the program.
class CPantallaMuestra : public CKlbGFXDialog {
public:
    explicit CPantallaMuestra(int id) : m_nIdMuestra(id) {}
    int Init(CRORIridow* padre, CEquipo* equipo, int) override
    {
        if (!CrearDialogo(padre, m_nIdMuestra, equipo))
            return 0;
        const FabricaPantallas::CEntrada* e = FabricaPantallas::Buscar(m_nIdMuestra);
        m_sNombre = e ? e->m_szNombre : "";
        Titulo().PonerTexto(MayusculasAnsi(m_sNombre.c_str()).c_str());
        return 1;
    }
    void PaintWindow(CGFXDrawContext& dc) override
    {
        CKlbGFXDialog::PaintWindow(dc);
        dc.SetFont("helncb14");
        dc.SetColorFG(CColor(220, 230, 255));
        dc.Text(CRectangulo(0, 52, 670, 560), m_sNombre.c_str(), 0);
    }

private:
    int m_nIdMuestra;
    std::string m_sNombre;
};

// Runs sample screens from `id`, following the panel and its buttons, until
// one ends with a result that names no screen of a section.
int EjecutarMuestras(int id)
{
    CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal();
    CGFXKlbMainWnd::s_bBucleNavegacion = true;
    int resultado = 0;
    while (principal && (SeccionDePantalla(id) != -1 || id == kPantallaHubEconomia)) {
        CPantallaMuestra pantalla(id);
        if (!pantalla.Init(principal, nullptr, 0))
            break;
        pantalla.Show();
        resultado = pantalla.RunModal();
        id = resultado;
    }
    CGFXKlbMainWnd::s_bBucleNavegacion = false;
    return resultado;
}

class CMenuProvisional : public CKlbGFXDialog {
public:
    int Init(CRORIridow* padre, CEquipo* equipo, int) override
    {
        if (!CrearDialogo(padre, kPantallaMenuInicio, equipo))
            return 0;
        SetKeyboardFocus();
        if (const char* muestra = std::getenv("KLB_PANTALLA"))
            m_nMuestra = std::atoi(muestra);
        return 1;
    }
    bool ModalIdle() override
    {
        if (m_nMuestra > 0) {
            const int id = m_nMuestra;
            m_nMuestra = 0;
            AbrirMuestra(id);
            return true;
        }
        return CKlbGFXDialog::ModalIdle();
    }
    void PaintWindow(CGFXDrawContext& dc) override
    {
        CKlbGFXDialog::PaintWindow(dc);
        dc.SetFont("helncb14");
        dc.SetColorFG(CColor(255, 255, 255));
        dc.Text(CliRect(), TEXTO_NOMBREPRODUCTO, 0);
    }
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override
    {
        if (tecla == GFX_TECLA_ESC)
            EndModal(kFlujoSalir);
        else if (tecla == GFX_TECLA_ENTER)
            AbrirMuestra(924);
        else
            CKlbGFXDialog::GFXEvKeyDown(tecla, repeticion, flags);
    }

private:
    void AbrirMuestra(int id)
    {
        const int r = EjecutarMuestras(id);
        if (r == kFlujoSalir)
            EndModal(kFlujoSalir);
        SetKeyboardFocus();
        Invalidate();
    }

    int m_nMuestra = 0;
};

CKlbGFXDialog* CrearMenuProvisional()
{
    return new CMenuProvisional();
}

CManagerApp g_aplicacion;

}  // namespace

int main(int argc, char** argv)
{
    // The usage, or an option the game does not take, before anything is read or written.
    if (const int salida = RevisarLineaProgramaJuego(argc, argv); salida != kSeguirProgramaJuego)
        return salida;
    // Before anything is loaded, so that the world and the seasons' lists lie on large pages.
    PrepararMontonPaginasGrandes(kReservaMontonJuego);
    // The online game server runs without a window.
    if (argc >= 2 && std::string(argv[1]) == "--server")
        return MainServidor(argc, argv);
    // Whether this machine gives the 3D match an OpenGL context, asked by the game of itself at
    // start, so that the driver stays out of the game until a match needs it.
    if (argc >= 2 && std::string(argv[1]) == kArgumentoComprobar3D)
        return CContextoGL::Instancia().RespuestaComprobacion();
    if (CGFXPantalla::SinPantallaNiDriver()) {
        // Said as a window that does not open is, before anything is read or written.
        char texto[1024];
        std::snprintf(texto, sizeof texto, tx_gfxklbmainwnd::TEXTO_SIN_VENTANA, CGFXPantalla::MotivoSinSesion().c_str());
        std::fprintf(stderr, "klb: %s\n", GFXAnsiAUtf8(texto).c_str());
        return kSalidaSinPantalla;
    }
    CContextoGL::Instancia().ComprobarAparte("/proc/self/exe", kArgumentoComprobar3D);
    InstalarPrograma();
    InstalarEditor();
    InstalarClienteOnline();
    // The pins of the online servers' certificates live in the game folder, beside login.dat.
    PonerFicheroCertificados(kFicheroCertificadosConocidos);
    InstalarProveedoresRed();
    const char* muestra = std::getenv("KLB_PANTALLA");
    if (muestra && *muestra && std::atoi(muestra) != kPantallaMenuInicio) {
        FabricaPantallas::SetCreadorPantalla(kPantallaMenuInicio, &CrearMenuProvisional);
        // The sample screens lead everywhere.
        FabricaPantallas::g_bDesactivarSinPantalla = false;
    }
    // The game is played in its window: a start-up that cannot open one says why and ends.
    CGFXKlbMainWnd::s_bVentanaExigida = true;
    // Losing the display, or having none, quits the program; closing the window asks first.
    CGFXSistema::PonerSinEntrada(&AlCerrarVentana);
    return g_aplicacion.Execute(argc, argv);
}
