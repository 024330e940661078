// CFichaJugadorRival, the quick player card: a small popup with the player's two panels and OK.
#pragma once
#include <cstdint>

#include "app/klbgfxdialog.h"
#include "screens/club/squad/panelesjugador.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;

class CFichaJugadorRival : public CKlbGFXPopup {
public:
    static constexpr int kX = 222;
    static constexpr int kY = 129;
    static constexpr int kAncho = 356;
    static constexpr int kAlto = 342;

    ~CFichaJugadorRival() override;
    // Builds the popup over the parent for the player; 0 for no player or
    // when the dialog cannot be created, else 1.
    int Crear(CRORIridow* padre, CJugador* jugador, CEquipo* equipo);
    CPanelDatosJugador& PanelDatos() { return m_Datos; }
    CPanelJugadores& PanelJugador() { return m_Jugador; }
    CGFXButtonControl& BotonOk() { return m_Ok; }
    CGFXStaticControl& Nombre() { return m_Nombre; }

    void OnOk(CRORIridow* control);
    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    CPanelDatosJugador m_Datos;
    CPanelJugadores m_Jugador;
    CGFXButtonControl m_Ok;
    CGFXStaticControl m_Nombre;
    CGFXSurface m_Fondo;
    CImagenesBoton m_Bot;
};

// Makes, runs over the screen and deletes the quick card of a player: its
// result (900 for OK; 915 and 5001 to 5003 also end the screen under it);
// 0 when it could not be made.
int EjecutarFichaJugadorRival(CRORIridow* padre, CJugador* jugador, CEquipo* equipo);
