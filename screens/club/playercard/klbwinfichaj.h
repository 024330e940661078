// KLBWinFichaj, the player card screen (955) as far as the squad screens need it: the requested
// player's name and his two panels, with the standard way back.
#pragma once
#include <cstdint>

#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "screens/club/squad/panelesjugador.h"

class KLBWinFichaj : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 955;

    ~KLBWinFichaj() override;
    // Reads the player-card request; 0 (nothing created) without a player.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    CJugador* GetJugador() const { return m_pJugador; }
    CPanelDatosJugador& PanelDatos() { return m_Datos; }
    CPanelJugadores& PanelJugador() { return m_Jugador; }
    CGFXStaticControl& Nombre() { return m_Nombre; }

private:
    CJugador* m_pJugador = nullptr;
    CPanelDatosJugador m_Datos;
    CPanelJugadores m_Jugador;
    CVentanaTexto m_TituloCompeticion;
    CRORIridow m_Fecha;
    CCabeceraJugador m_Cabecera;
    CGFXStaticControl m_Nombre;
};

// The player card's constructor for the screen factory.
CKlbGFXDialog* CrearPantallaFichaJugador();
