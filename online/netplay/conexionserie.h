// The modem and serial cable connections of play between two machines: the steps of the connection
// window in caller mode (dial, connect) or answer mode (wait), over the multiplayer session, and the
// windows that lead to them (the modem dialog with its address book, 6016; the serial cable
// dialog, 6018; the connection window). Every wait is bounded in polls and time and ends when the
// session is lost. No screen of the program opens them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/klbgfxdialog.h"
#include "online/netplay/multijugador.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/edicion.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"

class CSesionRed;

inline constexpr int kResultadoConexionCancelada = 30204;
inline constexpr int kResultadoConexionHecha = 30205;

class CConexionSerieRed {
public:
    static constexpr int kMaxIntentosModem = 101;
    static constexpr int kMaxSondeosUnion = 1000;
    static constexpr uint32_t kEsperaUnionMs = 3000;
    static constexpr int kSigue = 0;

    // `modem`: the modem (provider 7) rather than the serial cable (4); `llamar`: caller mode;
    // `indice`: the modem's or the port's index; `numero`: the number dialled (caller modem).
    CConexionSerieRed(CSesionRed& sesion, bool modem, bool llamar, int indice, const char* numero);
    void PonerReloj(uint32_t (*reloj)(), void (*pausa)()) { m_pReloj = reloj; m_pPausa = pausa; }

    // Chooses the provider and, in answer mode, creates the session. False (with the failure told
    // and the provider left) when it could not; nothing is done while a provider is in use.
    bool Iniciar();
    // One tick of the window's timer: kSigue, kResultadoConexionHecha, or 0 after a failure told
    // (the caller restarts its timer).
    int Paso();
    // Leaves the session and the provider: kResultadoConexionCancelada.
    int Cancelar();

    int Intentos() const { return m_nIntentos; }
    bool Iniciada() const { return m_bIniciada; }

private:
    uint32_t Ahora() const;
    void Pausa() const;

    CSesionRed& m_Sesion;
    bool m_bModem;
    bool m_bLlamar;
    int m_nIndice;
    std::string m_sNumero;
    int m_nIntentos = 0;
    bool m_bIniciada = false;
    uint32_t (*m_pReloj)() = nullptr;
    void (*m_pPausa)() = nullptr;
};

// The connection window: title, status line and "CANCELAR"; its timer runs the connection's steps.
class KLBWinConexionSerie : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdCancelar = 30204;
    static constexpr uint32_t kTimerPaso = 1;
    static constexpr uint32_t kPeriodoPaso_ms = 10;

    ~KLBWinConexionSerie() override;
    bool Crear(CRORIridow* padre, CConexionSerieRed* conexion, bool modem, bool llamar);
    void Cancelar(CRORIridow* control);
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    GFXW_MAPA_MENSAJES();

    CGFXButtonControl& BotonCancelar() { return m_Cancelar; }
    const char* Estado() const { return m_pszEstado; }

private:
    CConexionSerieRed* m_pConexion = nullptr;
    const char* m_pszEstado = "";
    CGFXButtonControl m_Cancelar;
    CGFXSurface m_Fondo;
};

// The modem (6016) and serial cable (6018) dialogs: the device to use, the address book and number
// (modem), and the two ways of connecting. They end with 6017 once connected.
class KLBWinSerieModem : public CKlbGFXDialog {
public:
    static constexpr uint32_t kIdLlamar = 30200;       // modem "LLAMAR"; serial "CONECTAR" is 30300
    static constexpr uint32_t kIdEsperarModem = 30201;
    static constexpr uint32_t kIdConectar = 30300;
    static constexpr uint32_t kIdEsperarSerie = 30301;
    static constexpr uint32_t kIdPrimerModem = 30210;  // 30210..30225
    static constexpr uint32_t kIdPrimerPuerto = 30306; // 30306..30309
    static constexpr uint32_t kIdPrimerContacto = 30227;  // 30227..30232
    static constexpr uint32_t kIdArriba = 30206;
    static constexpr uint32_t kIdAbajo = 30207;
    static constexpr uint32_t kIdBorrar = 30234;
    static constexpr uint32_t kIdNombreContacto = 30233;  // the in-place name field
    static constexpr int kLetrasNombreContacto = 32;
    static constexpr int kFilasAgenda = 6;
    static constexpr const char* kRutaAgenda = "agenda.agd";

    // The devices listed (the platform's serial devices unless given), the session (the
    // multiplayer one unless given).
    KLBWinSerieModem(bool modem, std::vector<std::string> dispositivos, CSesionRed* sesion = nullptr);
    ~KLBWinSerieModem() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    void Llamar(CRORIridow* control);
    void Esperar(CRORIridow* control);
    void ElegirDispositivo(CRORIridow* control);
    void ElegirContacto(CRORIridow* control);
    void DesplazarAgenda(CRORIridow* control);
    void BorrarContacto(CRORIridow* control);
    // Return in the name field lets the chosen row go.
    void SoltarContacto(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    GFXW_MAPA_MENSAJES();

    // Opens the connection window (a test may put its own): its result.
    static int (*s_pConectar)(CRORIridow* padre, CConexionSerieRed* conexion, bool modem, bool llamar);

    CGFXButtonControl& BotonLlamar() { return m_Llamar; }
    CGFXButtonControl& BotonEsperar() { return m_Esperar; }
    CGFXButtonControl& BotonDispositivo(int i) { return m_aDispositivos[i]; }
    CGFXButtonControl& BotonContacto(int i) { return m_aContactos[i]; }
    CGFXButtonControl& BotonBorrar() { return m_Borrar; }
    CGFXButtonControl& BotonArriba() { return m_Arriba; }
    CGFXButtonControl& BotonAbajo() { return m_Abajo; }
    CGFXEditControl& CampoNumero() { return m_Numero; }
    // The name field opened over the chosen row (shown only while the row is chosen and in view).
    CGFXEditControl& CampoNombre() { return m_NombreContacto; }
    CAgendaModem& Agenda() { return m_Agenda; }
    int Dispositivo() const { return m_nDispositivo; }
    int Contacto() const { return m_nContacto; }

private:
    void Conectar(bool llamar);
    void MostrarAgenda();
    void ColocarCampoNombre();
    int NumBotonesDispositivo() const;

    bool m_bModem;
    std::vector<std::string> m_aNombres;
    CSesionRed& m_Sesion;
    int m_nDispositivo = -1;
    int m_nContacto = -1;
    int m_nDesplazamiento = 0;
    CAgendaModem m_Agenda;
    CGFXStaticControl m_Rotulo, m_RotuloAgenda, m_RotuloNumero, m_Elegido;
    CGFXButtonControl m_aDispositivos[16];
    CGFXButtonControl m_aContactos[kFilasAgenda];
    CGFXButtonControl m_Arriba, m_Abajo, m_Borrar, m_Llamar, m_Esperar;
    CGFXEditControl m_Numero, m_NombreContacto;
};
