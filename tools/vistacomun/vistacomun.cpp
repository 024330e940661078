// The viewing tools' shared start-up.
#include "tools/vistacomun/vistacomun.h"

#include <cstdio>

#include "app/graficosnavegacion.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/graficospantallas.h"
#include "tools/makeworld/mundo.h"

namespace {

// Ends the main window's run after its timer.
class CFinVistaComun : public CRORIridow {
public:
    void GFXEvTimer(uint32_t, uint32_t) override
    {
        // Stops the timer that Ejecutar started under the same number, so it fires once. EndModal
        // then lets RunModal return there.
        KillTimer(1);
        if (CGFXMainWindow::pMainWnd)
            CGFXMainWindow::pMainWnd->EndModal(0);
    }
};

}  // namespace

CVistaComun::~CVistaComun()
{
    // This body runs before the members are destroyed, so the main and background windows still
    // exist here. The context is destroyed only if PrepararMundo got as far as making it.
    LiberarGraficosNavegacion();
    if (m_bContexto)
        DestruirContextoJuego();
}

bool CVistaComun::PrepararMundo(const char* carpeta, bool cargar)
{
    // Set first, because the world and its pictures are written into this folder.
    SetCarpetaJuego(carpeta);
    COpcionesMundo opciones;
    opciones.m_bPequeno = true;
    if (!GenerarMundo(opciones) || !EscribirGraficosPantallasMundo()) {
        std::fprintf(stderr, "%s: the sample world could not be written into %s\n", m_pszNombre, carpeta);
        return false;
    }
    CrearContextoJuego();
    // Noted before the database is read, so the destructor still removes the context if that read
    // fails.
    m_bContexto = true;
    if (cargar && !CargarBaseDatos()) {
        std::fprintf(stderr, "%s: the sample world could not be read\n", m_pszNombre);
        return false;
    }
    return true;
}

bool CVistaComun::AbrirVentana(const char* fondo)
{
    m_Principal.SetText(m_pszNombre);
    if (!m_Principal.Initialize()) {
        std::fprintf(stderr, "%s: no window\n", m_pszNombre);
        return false;
    }
    // The pictures the game loads at start-up for every screen's frame and buttons.
    CargarGraficosNavegacion();
    // A child covering the whole 800 x 600 area; with a null fondo it is left without a picture.
    m_Fondo.Create(&m_Principal, CRectangulo(0, 0, 800, 600), "", 0x800, 0);
    if (fondo)
        m_Fondo.SetImage(fondo);
    return true;
}

void CVistaComun::Ejecutar(int segundos)
{
    // A one-pixel window that exists only to receive the timer. It is held in a member, so it
    // lives on after this call.
    m_pFin = std::make_unique<CFinVistaComun>();
    m_pFin->Create(&m_Principal, CRectangulo(0, 0, 1, 1), "", 0, 0);
    // Seconds become milliseconds, with a minimum of one second: 6 gives 6000, while 0 or -5 gives
    // 1000.
    m_pFin->SetTimer(1, static_cast<uint32_t>(segundos > 0 ? segundos : 1) * 1000u);
    m_Principal.DoUpdate();
    try {
        m_Principal.RunModal();
    } catch (const CGFXException& ex) {
        // Closing the window (or the end of the capture) ends the run.
        std::fprintf(stderr, "%s: ended with code %d\n", m_pszNombre, ex.GetCode());
    }
}
