// The match-type page (screen 998) of the match options: how the match is resolved, its length,
// which human players take part with which side and control device, and the tactic keys.
#pragma once
#include <cstdint>

#include "app/klbgfxdialog.h"
#include "app/paginaopciones.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/mapamensajes.h"

class CEquipo;

// A match-type button: its pictogram, and while it is the chosen type a light frame around it, so
// that the choice shows whatever the pictures look like.
class CBotonTipoPartido : public CGFXButtonControl {
public:
    static const CColor kColorElegido;
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinTipoPartido : public CPaginaOpcionesPartido {
public:
    static constexpr int kIdPagina = 998;
    static constexpr uint32_t kTimerParpadeo = 1;

    KLBWinTipoPartido();
    ~KLBWinTipoPartido() override;

    // Builds the page on a working copy of the record; false without a record
    // or when the base screen cannot be made.
    bool Crear(CRORIridow* padre);
    void Actualizar();

    // Commands.
    void OnSalir(CRORIridow* control);
    void OnTipoPartido(CRORIridow* control);
    void OnNada(CRORIridow*) {}
    void OnTeclaTactica(CRORIridow* control);
    void OnJugador(CRORIridow* control);
    void CambiarLado(CRORIridow* control);
    void OnTipoControl(CRORIridow* control);
    void OnRedefinir(CRORIridow* control);

    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;
    void GFXEvKeyboardFocus() override;
    bool GFXEvLooseKeyboardFocus() override;

    GFXW_MAPA_MENSAJES();

    // The key assignment window of a player (index 0..3) on the working copy;
    // null: the "Redefinir" button does nothing.
    static void (*s_pRedefinirTeclas)(CRORIridow* padre, int jugador, COpcionesPartido* opciones);

    // ---- for the program's checks ------------------------------------------------------
    CGFXButtonControl& BotonTipo(int id) { return m_aTipo[id - 1]; }
    CGFXStaticControl& EtiquetaTipo(int i) { return m_aEtiquetasTipo[i]; }
    CGFXStaticControl& TituloTipo() { return m_TituloTipo; }
    CGFXButtonControl& BotonDuracion(int i) { return m_aDuracion[i]; }
    CGFXStaticControl& TituloDuracion(int i) { return m_aTituloDuracion[i]; }
    CGFXButtonControl& BotonTecla(int lado, int fila) { return m_aTecla[lado][fila]; }
    CGFXButtonControl& Participa(int j) { return m_aParticipa[j]; }
    CGFXButtonControl& Lado(int j) { return m_aLado[j]; }
    CGFXStaticControl& Club(int j) { return m_aClub[j]; }
    CGFXStaticControl& EtiquetaJugador(int j) { return m_aEtiquetaJugador[j]; }
    CRORIridow& TapaCasilla(int j) { return m_aTapaCasilla[j]; }
    CGFXStaticControl& NotaMandos() { return m_NotaMandos; }
    CGFXButtonControl& Dispositivo(int j) { return m_aDispositivo[j]; }
    CGFXButtonControl& Redefinir(int j) { return m_aRedefinir[j]; }
    CRORIridow& ImagenDispositivo(int j) { return m_aImagenDispositivo[j]; }
    CGFXButtonControl& Configuracion() { return m_Configuracion; }
    int FilaCaptura() const { return m_nFila; }
    int LadoCaptura() const { return m_nLado; }
    uint8_t Parpadeo() const { return m_bParpadeo; }

private:
    bool Humano(int lado) const;
    CEquipo* Equipo(int lado) const;
    void ActivarJugadores();
    void DesactivarJugadores();
    void Jugador(int j);
    void MostrarDispositivo(int j);
    void MostrarTeclasTacticas();
    void CrearPanelDuracion();
    void MostrarPanelMandos(bool mandos);

    int m_nLado = 0;
    int m_nFila = -1;
    uint8_t m_bParpadeo = 0;

    CBotonTipoPartido m_aTipo[5];
    CGFXStaticControl m_TituloTipo;
    CGFXStaticControl m_aEtiquetasTipo[4];
    CGFXStaticControl m_aTituloDuracion[3];
    CRORIridow m_ImagenDuracion;
    CGFXButtonControl m_aDuracion[4];
    CGFXStaticControl m_TituloTeclas;
    CGFXStaticControl m_aManager[2];
    CGFXStaticControl m_aNombreTactica[2][4];
    CGFXButtonControl m_aTecla[2][4];
    CGFXButtonControl m_Configuracion;
    CGFXStaticControl m_aEtiquetaJugador[4];  // "JUGADOR n" over each player's column
    // Where nobody plays the match with a keyboard or a pad, the players' columns give way to a line
    // that says where the controls are chosen, and each toggle's box of the background is covered
    // in the panel's colour.
    CRORIridow m_aTapaCasilla[4];
    CGFXStaticControl m_NotaMandos;
    CGFXButtonControl m_aParticipa[4];
    CGFXButtonControl m_aLado[4];
    CGFXStaticControl m_aClub[4];
    CGFXButtonControl m_aDispositivo[4];
    CRORIridow m_aImagenDispositivo[4];
    CGFXButtonControl m_aRedefinir[4];
    CGFXSurface m_aIconos[4][2];      // the four type icons and their masks
    CGFXSurface m_aControl[3][2];     // device pictures 1 keyboard, 2 gamepad, 3 joystick, with masks
    CGFXSurface m_Bot02[2], m_Bot02Alfa[2], m_Bot[2], m_BotAlfa[2], m_Bot12[2], m_Bot12Alfa, m_Crunom, m_CrunomAlfa,
        m_Casilla, m_CasillaAlfa;
};
