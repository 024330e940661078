// The windows of the local-network games: the list of games (6015), from which this machine joins
// a listed game or opens the create-game window. They work on the multiplayer session through the
// games' list of salared.h and end with 6017 once the machine is in a game. No screen of the
// program opens them.
#pragma once
#include <cstdint>

#include "app/klbgfxdialog.h"
#include "online/netplay/salared.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/edicion.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"

class CSesionRed;

class KLBWinCrearPartida : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdAceptar = 30400;
    static constexpr uint32_t kIdDos = 30401;    // 30401..30403: 2, 3, 4 players
    static constexpr uint32_t kIdCancelar = 30404;
    static constexpr int kLimiteNombre = 32;

    ~KLBWinCrearPartida() override;
    // Builds the window centred on `padre` for the games' list `lista`; "4" is pressed, and the
    // numbers that leave no room for another machine are disabled.
    bool Crear(CRORIridow* padre, CPartidasRed* lista);

    void Aceptar(CRORIridow* control);
    void ElegirNumeroJugadores(CRORIridow* control);
    void Cancelar(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    GFXW_MAPA_MENSAJES();

    CGFXEditControl& Campo() { return m_Nombre; }
    CGFXButtonControl& BotonNumero(int jugadores) { return m_aNumero[jugadores - 2]; }
    CGFXButtonControl& BotonAceptar() { return m_Aceptar; }
    CGFXButtonControl& BotonCancelar() { return m_Cancelar; }

private:
    CPartidasRed* m_pLista = nullptr;
    CGFXStaticControl m_RotuloNombre, m_RotuloNumero;
    CGFXEditControl m_Nombre;
    CGFXButtonControl m_aNumero[3];
    CGFXButtonControl m_Aceptar, m_Cancelar;
    CGFXSurface m_Fondo;
};

class KLBWinPartidasRed : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 6015;
    static constexpr uint32_t kIdPrimeraFila = 30102;  // 30102..30108
    static constexpr int kFilas = 7;
    static constexpr uint32_t kIdArriba = 30100;
    static constexpr uint32_t kIdAbajo = 30101;
    static constexpr uint32_t kIdCrear = 30110;
    static constexpr uint32_t kIdUnirse = 30111;
    static constexpr uint32_t kTimerLista = 1;
    static constexpr uint32_t kPeriodoLista_ms = 1000;

    // The window works on `sesion` (the multiplayer session by default).
    explicit KLBWinPartidasRed(CSesionRed* sesion = nullptr);
    ~KLBWinPartidasRed() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    void ElegirPartida(CRORIridow* control);
    void Desplazar(CRORIridow* control);
    void CrearPartida(CRORIridow* control);
    void UnirsePartida(CRORIridow* control);
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    GFXW_MAPA_MENSAJES();

    // Refreshes the listed games and the rows.
    void Actualizar();
    // A listed name as the rows show it: without the version tag, control characters left out.
    static std::string NombreVisible(const std::string& sesion);

    CPartidasRed& Lista() { return m_Lista; }
    CGFXButtonControl& Fila(int i) { return m_aFilas[i]; }
    CGFXButtonControl& BotonCrear() { return m_Crear; }
    CGFXButtonControl& BotonUnirse() { return m_Unirse; }
    int Desplazamiento() const { return m_nDesplazamiento; }

private:
    void MostrarFilas();

    CPartidasRed m_Lista;
    int m_nDesplazamiento = 0;
    CGFXStaticControl m_Cabecera, m_Rotulo;
    CGFXButtonControl m_aFilas[kFilas];
    CGFXButtonControl m_Arriba, m_Abajo, m_Crear, m_Unirse;
};
