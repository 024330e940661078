// Two small modal windows of play between machines: the key definition window of one player of a
// match configuration (opened from the match-type page and from the multiplayer set-up window), and
// the address window that asks whether to join an internet game at a typed address or create one.
#pragma once
#include <cstdint>

#include "app/klbgfxdialog.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/edicion.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"

class CGFXDrawContext;

// The multiplayer windows' background (stretched, or a plain navy without the picture) and their
// title between y0 and y1, in the window's own face and colour.
void PintarFondoYTitulo(CRORIridow& ventana, CGFXDrawContext& dc, const CGFXSurface& fondo, int y0, int y1);

class KLBWinControlesMultijugador : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdContinuar = 30400;
    static constexpr uint32_t kIdTecla = 30401;
    static constexpr uint32_t kIdCancelar = 30402;
    static constexpr int kFilas = COpcionesPartido::kNumTeclas;
    static constexpr uint32_t kTimerEspera = 1;   // blinks the row waiting for a key
    static constexpr uint32_t kPeriodoEspera_ms = 400;

    ~KLBWinControlesMultijugador() override;
    // Builds the window centred on `padre` for player `jugador` (0..3) of `opciones`; the
    // player's eight keys are saved first. False without a parent or a record.
    bool Crear(CRORIridow* padre, int jugador, COpcionesPartido* opciones);

    void Continuar(CRORIridow* control);
    void ElegirFila(CRORIridow* control);
    void Cancelar(CRORIridow* control);

    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;
    void GFXEvKeyboardFocus() override;
    bool GFXEvLooseKeyboardFocus() override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    GFXW_MAPA_MENSAJES();

    // Keys a row never takes: Esc, Alt, F1 to F10 and the keypad's navigation keys.
    static bool TeclaIgnorada(int tecla);

    // ---- for the program's checks ------------------------------------------------------
    int FilaEspera() const { return m_nFila; }
    bool Indicador() const { return m_bIndicador; }
    CGFXButtonControl& BotonTecla(int fila) { return m_aTecla[fila]; }
    CGFXStaticControl& Rotulo(int fila) { return m_aRotulo[fila]; }
    CGFXStaticControl& SegundoRotulo(int fila) { return m_aSegundo[fila]; }
    CGFXButtonControl& BotonContinuar() { return m_Continuar; }
    CGFXButtonControl& BotonCancelar() { return m_Cancelar; }

private:
    void MostrarTeclas();

    COpcionesPartido* m_pOpciones = nullptr;
    int m_nJugador = -1;
    uint16_t m_anCopia[kFilas] = {};
    int m_nFila = -1;
    bool m_bIndicador = false;
    CGFXStaticControl m_aRotulo[kFilas];
    CGFXStaticControl m_aSegundo[kFilas];
    CGFXButtonControl m_aTecla[kFilas];
    CGFXButtonControl m_Continuar, m_Cancelar;
    CGFXSurface m_Fondo, m_BotOn, m_BotOnAlfa, m_BotOff, m_BotOffAlfa, m_Tecla, m_TeclaAlfa;
};

// Opens the key definition window modally for a player of `opciones` and destroys it afterwards
// (the match-type page's "Redefinir").
void RedefinirTeclasJugador(CRORIridow* padre, int jugador, COpcionesPartido* opciones);

class KLBWinDireccionOnline : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdUnirse = 1000;
    static constexpr uint32_t kIdCrear = 1001;
    static constexpr uint32_t kIdCancelar = 1002;
    static constexpr int kResultadoUnirse = 30018;
    static constexpr int kResultadoCrear = 30017;
    static constexpr int kResultadoCancelar = 902;
    static constexpr int kBytesDireccion = 64;
    static constexpr int kLimiteCampo = 32;

    ~KLBWinDireccionOnline() override;
    // Builds the window centred on `padre`; the address goes into `direccion` (64 bytes) on
    // joining. False without a parent or a buffer.
    bool Crear(CRORIridow* padre, char* direccion);

    void Unirse(CRORIridow* control);
    void CrearPartida(CRORIridow* control);
    void Cancelar(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    GFXW_MAPA_MENSAJES();

    // A host name (letters, digits and hyphens in dot-separated labels of 1 to 63 characters,
    // no label starting or ending with a hyphen) or a dotted address of four numbers 0..255,
    // optionally followed by ":" and a port 1..65535 without leading zeros. Nothing else: no
    // spaces, slashes, quotes or other characters a shell or a path would take.
    static bool DireccionValida(const char* texto);

    CGFXEditControl& Campo() { return m_Campo; }

private:
    char* m_pDireccion = nullptr;
    CGFXStaticControl m_Unirse, m_CrearRotulo;
    CGFXEditControl m_Campo;
    CGFXButtonControl m_BotonUnirse, m_BotonCrear, m_BotonCancelar;
    CGFXSurface m_Fondo, m_BotOn, m_BotOnAlfa, m_BotOff, m_BotOffAlfa;
};

// Opens the address window modally; gives 30018 (join: the address is in `direccion`, 64 bytes),
// 30017 (create) or 902 (cancel); 0 when the window could not be built.
int PedirDireccionOnline(CRORIridow* padre, char* direccion);
