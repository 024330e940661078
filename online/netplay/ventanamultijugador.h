// The multiplayer set-up screen (6010): how the machines are connected (local network, modem,
// serial cable or internet), this machine's name, up to three local players with their names and
// controls, their keys, the match configuration; its accept writes the set-up's two files, fills
// the local players record, chooses the connection provider on the multiplayer session and ends
// with the next step: 6015 (local network or internet), 6016 (modem) or 6018 (serial cable).
// No screen, menu or flow of the program opens it.
#pragma once
#include <cstdint>

#include "app/klbgfxdialog.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/edicion.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"

// The ground the windows of play between machines paint under a button of theirs (its caption is
// the button's own): darker at rest, lighter under the pointer, lit while it is checked, dull while
// disabled. Nothing for a button not created.
void PanelBotonRed(CGFXDrawContext& dc, const CGFXButtonControl& b);

class KLBWinMultiJugador : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 6010;
    static constexpr uint32_t kIdConexion = 30000;     // 30000..30003: kinds 0..3
    static constexpr uint32_t kIdActivar = 30004;      // 30004..30006: players 1..3
    static constexpr uint32_t kIdControl = 30007;      // 30007..30009
    static constexpr uint32_t kIdRedefinir = 30010;    // 30010..30012
    static constexpr uint32_t kIdAceptar = 30013;
    static constexpr uint32_t kIdConfiguracion = 30014;
    static constexpr int kResultadoRed = 6015;
    static constexpr int kResultadoModem = 6016;
    static constexpr int kResultadoSerie = 6018;
    static constexpr int kJugadores = 3;
    static constexpr int kTiposControl = 5;
    static constexpr uint32_t kTimerAceptar = 1;
    static constexpr uint32_t kPeriodoAceptar_ms = 100;
    static constexpr int kLimiteNombre = 31;
    static constexpr int kLimiteMaquina = 31;

    // Where the accept writes its two files.
    static const char* const kRutaPartido;
    static const char* const kRutaJugadores;

    // The key window and the configuration page it opens (a test may put its own).
    static void (*s_pRedefinirTeclas)(CRORIridow* padre, int jugador, COpcionesPartido* opciones);
    static int (*s_pAbrirConfiguracion)(CRORIridow* padre, COpcionesPartido* opciones);
    // The address window of the internet kind.
    static int (*s_pPedirDireccion)(CRORIridow* padre, char* direccion);

    KLBWinMultiJugador();
    ~KLBWinMultiJugador() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    void MostrarAyudaConexion(CRORIridow* control);
    void RestaurarAyudaConexion(CRORIridow* control);
    void ElegirTipoConexion(CRORIridow* control);
    void ActivarJugador(CRORIridow* control);
    void CambiarControl(CRORIridow* control);
    void RedefinirTeclas(CRORIridow* control);
    void Aceptar(CRORIridow* control);
    void AbrirConfiguracion(CRORIridow* control);
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    GFXW_MAPA_MENSAJES();

    // The accept button exists exactly while a kind is chosen, a player is switched on, every
    // switched-on player has a name and the machine has one.
    bool PuedeAceptar() const;
    // The help text of a kind 0..3 (null for none).
    static const char* AyudaConexion(int tipo);
    // The caption of a control kind 0..4.
    static const char* TextoControl(int tipo);

    // ---- for the program's checks ------------------------------------------------------
    CGFXButtonControl& BotonConexion(int tipo) { return m_aConexion[tipo]; }
    CGFXButtonControl& BotonActivar(int i) { return m_aActivar[i]; }
    CGFXButtonControl& BotonControl(int i) { return m_aControl[i]; }
    CGFXButtonControl& BotonRedefinir(int i) { return m_aRedefinir[i]; }
    CGFXButtonControl& BotonAceptar() { return m_Aceptar; }
    CGFXButtonControl& BotonConfiguracion() { return m_Configuracion; }
    CGFXEditControl& CampoNombre(int i) { return m_aNombre[i]; }
    CGFXEditControl& CampoMaquina() { return m_Maquina; }
    CGFXStaticControl& Imagen(int i) { return m_aImagen[i]; }
    const char* AyudaMostrada() const { return m_pszAyuda; }
    int TipoResaltado() const { return m_nResaltado; }
    bool Activo(int i) const { return m_abActivo[i]; }

private:
    void CrearControlJugador(int i);
    void CerrarControlJugador(int i);
    void PonerImagenJugador(int i);
    int TipoControl(int i) const;
    // Chooses provider `proveedor` on the multiplayer session (leaving another one in use); true
    // when it is in use afterwards.
    bool PrepararProveedor(uint32_t proveedor, const char* direccion);
    void Terminar(int resultado);

    int m_nResaltado = -1;           // the kind under the pointer (-1 none)
    const char* m_pszAyuda = nullptr;
    bool m_abActivo[kJugadores] = {};
    CGFXButtonControl m_aConexion[4];
    CGFXButtonControl m_aActivar[kJugadores];
    CGFXButtonControl m_aControl[kJugadores];
    CGFXButtonControl m_aRedefinir[kJugadores];
    CGFXEditControl m_aNombre[kJugadores];
    CGFXStaticControl m_aImagen[kJugadores];
    CGFXStaticControl m_RotuloMaquina;
    CGFXEditControl m_Maquina;
    CGFXButtonControl m_Aceptar, m_Configuracion;
    CGFXSurface m_aIconos[3], m_aIconosAlfa[3];
};
