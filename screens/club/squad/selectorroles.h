// CSelectorRoles, the roles popup: the eighteen roles of the formation with their pictures, names and
// how well the player suits each, the roles of his positions coloured; the choice is stored at once.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CJugador;

// One role: its picture, name and suitability in percent.
class CBotonRol : public CGFXButtonControl {
public:
    // The name's box: from the role's picture to short of the percentage (the button is 213 wide).
    static constexpr int kAnchoNombre = 213 - 40 - 31;
    void PonerAdecuacion(int valor) { m_nAdecuacion = valor; }
    int GetAdecuacion() const { return m_nAdecuacion; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    int m_nAdecuacion = 0;
};

class CSelectorRoles : public CGFXDialog {
public:
    static constexpr int kNumRoles = 18;
    static constexpr uint32_t kPrimerRol = 600;
    static constexpr uint32_t kCancelar = 599;
    static constexpr int kAncho = 242;
    static constexpr int kAlto = 389;
    static constexpr uint32_t kColorPrincipal = 0x3E0000;
    static constexpr uint32_t kColorSecundaria = 179;

    ~CSelectorRoles() override;
    // Creates the popup at the point for the player; 0 when the dialog
    // cannot be created or there is no player.
    int Crear(CRORIridow* padre, const CPunto& pt, CJugador* jugador);
    CJugador* GetJugador() const { return m_pJugador; }
    CBotonRol& Rol(int k) { return m_aRoles[k]; }
    CGFXButtonControl& Cancelar() { return m_Cancelar; }
    // The suitability of role k (0..17) for a player: 100 less his smallest
    // penalty for it.
    static int Adecuacion(const CJugador& jugador, int k);

    void OnRol(CRORIridow* control);
    void OnCancelar(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;

    GFXW_MAPA_MENSAJES();

private:
    CJugador* m_pJugador = nullptr;
    CBotonRol m_aRoles[kNumRoles];
    CGFXButtonControl m_Cancelar;
    CGFXSurface m_Fondo, m_Seleccion;
    CImagenesBoton m_Bot;
};
