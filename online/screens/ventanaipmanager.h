// The windows that reach the game-server directory before an online game: the message panel, the
// base window with the directory steps (connection, login, registration, password change, game
// list), the LOGIN window and the REGISTRO window.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "online/red/clavelogin.h"
#include "online/red/directorio.h"
#include "online/red/relojred.h"
#include "online/screens/datoslogin.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/edicion.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"

// The program's one directory client; it keeps its link from one window to the next.
CClienteServidorIPs& ClienteDirectorio();
// The clock and sleep of the directory steps and the timed messages (tests drive their own).
void PonerRelojVentanasOnline(const CRelojRed& reloj);
const CRelojRed& RelojVentanasOnline();

// A game of the directory's list.
struct CEntradaServidor {
    char m_szDireccion[32] = {};
    uint8_t m_aGuid[16] = {};
    uint32_t m_nPuerto = 0;
    char m_szNombre[256] = {};
};

// A small framed panel with one text, 250 pixels wide and at least 100 high: a longer text goes in
// lines and the panel grows down to hold them (within its window).
class CPanelMensaje : public CGFXDialog {
public:
    static constexpr int kAncho = 250;
    static constexpr int kAltoMinimo = 100;
    static constexpr int kMargen = 10;

    bool Abrir(CRORIridow* padre, const CPunto& pt, const char* texto);
    void SetTexto(const char* texto);
    void PaintWindow(CGFXDrawContext& dc) override;
    const CGFXStaticControl& Texto() const { return m_Texto; }

private:
    CGFXStaticControl m_Texto;
};

// A check box whose mark is the cross picture.
class CCasillaCruz : public CGFXButtonControl {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t id, int marcada);
    void Clicked() override;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface m_Cruz, m_CruzAlfa;
};

// A button of any width made from the general button pictures: their left 30 columns, their right
// 30 columns and the middle filled with copies of columns 30 to 35.
class CBotonEstirable : public CGFXButtonControl {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t id);

private:
    CGFXSurface m_On, m_OnAlfa, m_Off, m_OffAlfa;
};

class CVentanaIPManager : public CGFXDialog {
public:
    static constexpr uint32_t kPlazoPaso_ms = 5000;
    static constexpr uint32_t kPausaPaso_ms = 500;
    static constexpr uint32_t kPausaMejor_ms = 250;
    // How long a failure that says why (a refused login, a refused registration) stays up.
    static constexpr uint32_t kLecturaFallo_ms = 5000;

    ~CVentanaIPManager() override;
    // Loads the picture and creates the dialog at (x, y) of the parent with the picture's size.
    bool Crear(CRORIridow* padre, const char* imagen, int x, int y);
    void PaintWindow(CGFXDrawContext& dc) override;

    // The panel shows the text (opened at (x, y) when closed); the window repaints.
    bool Mensaje(const char* texto, int x = 50, int y = 50);
    void CerrarMensaje();
    // The text for `ms` milliseconds (the window keeps painting), then the panel closes.
    void MensajeTemporal(const char* texto, uint32_t ms);
    // A step with the directory failed: when a link was refused because the directory's certificate
    // is not the one pinned, that message (why, and how to accept it) instead of `fallo`, for 10 s.
    void MensajeFallo(const char* fallo, uint32_t ms);
    // Every timed message shown, with its time, as "text|ms" (tests read what the user saw).
    const std::vector<std::string>& MensajesMostrados() const { return m_aMostrados; }

    // ---- the directory steps (each waits at most kPlazoPaso_ms)
    bool Conectar(const char* host, uint32_t puerto);
    // The three steps: the directory, its best server, that server; a failed step shows its
    // message for 2 s (PasosServidorIPs shows none and gives the failed step's text, or null).
    bool ConectarServidorIPs(const char* host, uint32_t puerto);
    const char* PasosServidorIPs(const char* host, uint32_t puerto);
    // The login with a login key; a refused or unanswered login reopens the link.
    bool Login(const char* cuenta, const char* clave);
    bool Registrar(const char* cuenta, const char* nombre, const char* apellidos, const char* dni, const char* email,
                   const char* clave, int dia, int mes, int anio);
    // Logs in with the current key on this link, then asks for the new key. FalloCambio says why a
    // change did not go through.
    bool CambiarContrasena(const char* cuenta, const char* claveActual, const char* claveNueva);
    enum class EFalloCambio { kNinguno, kActualMala, kSinRespuesta, kRechazado };
    EFalloCambio FalloCambio() const { return m_eFalloCambio; }
    void Reconectar();

    // ---- the game list
    bool PedirServidores();
    bool ActualizarServidores();
    void CopiarServidores();
    const std::vector<CEntradaServidor>& Servidores() const { return m_aServidores; }

protected:
    // Sleeps `ms` in the directory clock and keeps the screen painted.
    void Pausa(uint32_t ms);
    template <class F>
    bool Esperar(uint32_t pausa, F hecho);
    bool CrearBoton(CGFXButtonControl& b, const CRectangulo& rc, const char* texto, uint32_t id, int juego);

    CGFXSurface m_Fondo;
    CPanelMensaje m_Panel;
    // bot, bot03, bot06: on, on alpha, off, off alpha each.
    CGFXSurface m_aBotones[12];
    CGFXButtonControl m_aBoton[3];
    bool m_bListaPedida = false;
    // The last login or registration had the directory's answer; the registration's code.
    bool m_bRespondido = false;
    uint8_t m_nCodigoRegistro = kRegistroRechazadoDirectorio;
    EFalloCambio m_eFalloCambio = EFalloCambio::kNinguno;
    std::vector<CEntradaServidor> m_aServidores;
    std::vector<std::string> m_aMostrados;
};

class CVentanaLogin : public CVentanaIPManager {
public:
    static constexpr uint32_t kTimerConexion = 666;
    static constexpr int kNumTextos = 7;
    // Shown in the password field while it holds the key read from login.dat.
    static constexpr const char* kMarcaClaveGuardada = "********";

    ~CVentanaLogin() override;
    // `fichero`: where login.dat is (the current folder's by default).
    bool Crear(CRORIridow* padre, const char* fichero = "login.dat");
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    // Writes login.dat, wipes what was typed and ends the modal run.
    void Terminar(int resultado);
    void CargarLogin();
    void GuardarLogin();

    void OnAceptar(CRORIridow*);
    void OnCancelar(CRORIridow*);
    void OnRecordar(CRORIridow*) {}
    void OnCambiarContrasena(CRORIridow*);
    void OnRegistrarse(CRORIridow*);

    // The directory's IP manager (manager.ini's IPSERVER and NPORTSERVER); set before the timer runs.
    void PonerDirectorio(const char* host, uint32_t puerto);
    bool Conectado() const { return m_bConectado; }
    // Why the opening link failed, in the user's language (the server's address and what to check,
    // or the changed certificate and how to accept it); empty when it did not. The window then ends
    // at once with 0 and shows nothing itself: the caller shows this on a panel of its own.
    const std::string& FalloConexion() const { return m_sFalloConexion; }
    // The account that logged in (empty until then).
    const std::string& CuentaAceptada() const { return m_sCuentaAceptada; }
    CGFXEditControl& CampoCuenta() { return m_Cuenta; }
    CGFXEditControl& CampoContrasena() { return m_Contrasena; }
    CCasillaCruz& Casilla() { return m_Recordar; }
    char (*Textos())[256] { return m_aTextos; }

    GFXW_MAPA_MENSAJES();

private:
    // The key the password field stands for: the one read from the file while the field shows its
    // mark, else the one made from what was typed (empty for an empty field).
    std::string ClaveActual();
    void AbrirRegistro(int modo);

    bool m_bConectado = false;
    char m_aTextos[kNumTextos][256] = {};
    CBotonEstirable m_Cambiar;
    CGFXEditControl m_Cuenta, m_Contrasena;
    CCasillaCruz m_Recordar;
    CGFXButtonControl m_Registrarse;
    std::string m_sFichero;
    std::string m_sClaveGuardada;  // from login.dat
    std::string m_sCuentaAceptada;
    std::string m_sServidorIP;
    uint32_t m_nPuertoIP = 0;
    std::string m_sFalloConexion;
};

class CVentanaRegistro : public CVentanaIPManager {
public:
    static constexpr int kModoRegistro = 0;
    static constexpr int kModoContrasena = 1;
    static constexpr int kNumCampos = 8;
    // The field of the current password, asked for in password mode only (kNumCampos stands for
    // it where a field is named by number).
    static constexpr int kCampoActual = kNumCampos;

    ~CVentanaRegistro() override;
    // In password mode the window asks for the current password itself: whoever finds a game left
    // logged in (or a password remembered) cannot change it without knowing it.
    bool Crear(CRORIridow* padre, char (*textos)[256], int modo);
    void OnAceptar(CRORIridow*);
    void OnCancelar(CRORIridow*);
    CGFXEditControl& Campo(int i) { return i == kCampoActual ? m_Actual : m_aCampos[i]; }  // 0..7: fields 1..8
    // REGISTRARSE, or CAMBIAR CONTRASEÑA in password mode: its picture as wide as the button.
    CGFXButtonControl& BotonAceptar() { return m_Aceptar; }

    GFXW_MAPA_MENSAJES();

private:
    void CopiarAlBuffer();
    // A check of the form failed: `formato` with the label of field `campo` (and of `otro`, when one
    // is given), for kLecturaFallo_ms; then the field takes the keyboard.
    void AvisoCampo(const char* formato, int campo, int otro = -1);

    int m_nModo = kModoRegistro;
    char (*m_pTextos)[256] = nullptr;
    CGFXEditControl m_aCampos[kNumCampos];
    CGFXEditControl m_Actual;
    CBotonEstirable m_Aceptar;
};
