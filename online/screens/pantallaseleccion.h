// The online game selection screen: the LOGIN window first, then the directory's games with the
// chosen game's options; the accept button hands the game's address, identifier and port on.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "online/screens/ventanaipmanager.h"
#include "platform/lienzo/gfx/mapamensajes.h"

class CPartidaOnline;

// The option labels' column: each label is at most this many pixels wide, left-aligned up to the
// value fields.
inline constexpr int kAnchoEtiquetaOpcion = 238;
// The faces the option labels may take, largest first (the rows stand 14 pixels apart at the closest).
inline constexpr const char* kFuentesEtiquetasOpciones[] = {"helncb10", "helncb9", "helncr9", "helncb8"};
// The one face of every option label in the language in force: the largest in which each of them
// fits the column (the smallest when none does).
const char* FuenteEtiquetasOpciones();

class CPantallaSeleccionOnline : public CKlbGFXDialog {
public:
    static constexpr int kFilas = 18;
    static constexpr uint32_t kIdFila = 50;
    static constexpr uint32_t kIdBarra = 10;
    static constexpr uint32_t kIdRefrescar = 69;
    static constexpr uint32_t kIdCerrarSesion = 70;
    static constexpr uint32_t kIdAceptar = 915;
    static constexpr uint32_t kTimerLista = 666;
    static constexpr int kNinguna = -1000000;
    static constexpr int kValores = 13;
    static constexpr uint32_t kPlazoOpciones_ms = 15000;

    CPantallaSeleccionOnline();
    ~CPantallaSeleccionOnline() override;

    // Runs the LOGIN window; true when the user logged in and the screen is ready to run. When the
    // directory cannot be reached, the LOGIN window closes and one message says why and waits for
    // its button: false, back to the start menu.
    bool Crear(CRORIridow* padre, char* direccion, uint8_t* guid, int* puerto, const char* ficheroLogin = "login.dat");
    // The three places a chosen game fills.
    void PonerLugares(char* direccion, uint8_t* guid, int* puerto)
    {
        m_pDireccion = direccion;
        m_pGuid = guid;
        m_pPuerto = puerto;
    }
    // Builds the screen without the LOGIN window (the login window's list is the one shown).
    bool CrearPantalla(CRORIridow* padre);
    // Asks the directory for its games and starts the list timer (a message when it cannot).
    void PedirLista();
    void RellenarLista(bool repintar);
    void OnDesplazar(CRORIridow*);
    void OnRefrescar(CRORIridow*);
    // LOG OUT: the account's login ends (its link to the directory closed, its tickets void) and
    // the screen ends for the start menu.
    void OnCerrarSesion(CRORIridow*);
    void OnElegirPartida(CRORIridow* control);
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    // The game's options from its server; a server that cannot be reached is named in a message
    // (`nombre`: the game's name in the list).
    void ObtenerOpciones(const char* direccion, const uint8_t* guid, uint32_t puerto, const char* nombre = "");
    void Aviso(const char* texto, int ms);
    void BorrarOpciones();
    void CrearBotonAceptar();
    void QuitarBotonAceptar();

    CVentanaLogin& Login() { return *m_pLogin; }
    CGFXButtonControl& Fila(int i) { return m_aFilas[i]; }
    CGFXButtonControl& BotonCerrarSesion() { return m_CerrarSesion; }
    CGFXStaticControl& Valor(int i) { return m_aValores[i]; }
    CScrollBarKlb& Barra() { return m_Barra; }
    int Seleccionada() const { return m_nSeleccionada; }
    int Primera() const { return m_nPrimera; }
    bool HayAceptar() const { return m_Aceptar.IsCreated(); }
    const std::vector<std::string>& Avisos() const { return m_aAvisos; }
    // The panel that says the options are being asked for, over the screen while the server is
    // waited for (the LOGIN window, hidden by then, cannot show it).
    const CPanelMensaje& PanelEspera() const { return m_Espera; }
    // How the short messages are shown (the staff message window, closing by itself after `ms`;
    // with `ms` 0 it waits for its accept button); tests replace it.
    static void (*s_pfnAviso)(const char* texto, int ms);

    GFXW_MAPA_MENSAJES();

private:
    size_t NumEntradas() const { return m_pLogin->Servidores().size(); }
    // A row's text: the game's name and its server's address; "" past the list's end.
    std::string TextoFila(size_t entrada) const;
    void MarcarFila(int fila, bool marcada);

    CGFXButtonControl m_aFilas[kFilas];
    CScrollBarKlb m_Barra;
    CGFXButtonControl m_Refrescar;
    CGFXButtonControl m_CerrarSesion;
    CGFXButtonControl m_Aceptar;
    CGFXStaticControl m_aValores[kValores];
    CGFXSurface m_aImagenes[8];
    std::unique_ptr<CVentanaLogin> m_pLogin;
    CPanelMensaje m_Espera;
    int m_nPrimera = 0;
    int m_nSeleccionada = kNinguna;
    char* m_pDireccion = nullptr;
    uint8_t* m_pGuid = nullptr;
    int* m_pPuerto = nullptr;
    std::vector<std::string> m_aAvisos;
};

// Puts the screen into the start menu's online entry.
void InstalarSeleccionOnline();
