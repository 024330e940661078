// KLBWinFichajFisio, the player card's physio page: the player's injury with its price and what his
// insurance leaves to the club, the doctor's panel with the treatment button, and the insurance
// groups with each one's monthly premium. The card handles the page's commands (141 to 144 choose
// the group, 1451 sends an injured player to the doctor).
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"
#include "screens/club/squad/klbwinlesionados.h"
#include "screens/imagenesboton.h"

class CEmpleado;
class CJugador;

// Writes a page's title into the card's title label above the page area, creating the label the
// first time.
void PonerTituloPaginaFicha(CGFXStaticControl& titulo, CRORIridow* ficha, const char* texto, uint32_t estilo);

// An insurance group's button: its caption in its colour, or in black or white where the picture of
// its state (chosen or not) is too close to it.
class CBotonGrupoSeguro : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinFichajFisio : public CRORIridow {
public:
    static constexpr int kIdNingunGrupo = 141;  // 142..144: groups 1 to 3
    static constexpr int kIdTratar = 1451;
    static constexpr int kNumGrupos = 3;

    ~KLBWinFichajFisio() override;
    // Creates the page in the card's page area for the player, with the doctor of his club (null:
    // none); the title goes into the card's title label. Returns the window's creation result.
    int Crear(CRORIridow* padre, const CRectangulo& rc, CGFXStaticControl* titulo, CJugador* jugador,
              const CEmpleado* medico);
    // The current group's label and monthly cost, the treatment button shown only for an injury.
    void Actualizar();
    void Close() override;
    void PaintWindow(CGFXDrawContext& dc) override;

    const CEmpleado* GetMedico() const { return m_pMedico; }
    CGFXButtonControl& BotonTratar() { return m_Tratar; }
    CGFXButtonControl& BotonGrupo(int nivel) { return m_aGrupos[nivel]; }
    const char* TextoPrima(int grupo) const { return m_aPrimas[grupo - 1].GetText(); }
    const char* TextoGrupo() const { return m_Grupo.GetText(); }
    const char* TextoCoste() const { return m_Coste.GetText(); }
    const char* TextoSueldo() const { return m_Sueldo.GetText(); }

    // The monthly premium of a group (1 to 3; 0 for none) for the player's wage.
    static uint32_t Prima(const CJugador& jugador, int grupo);
    // The injury icon of a player: 0 fit (lesion_1), 1 lesion_2, 2 lesion_4, 3 lesion_5.
    static int IconoLesion(const CJugador& jugador);

private:
    void CargarImagenes();

    CJugador* m_pJugador = nullptr;
    const CEmpleado* m_pMedico = nullptr;
    CGFXSurface m_Fondo, m_Foto, m_FotoAlfa;
    CGFXSurface m_aLesion[4], m_LesionAlfa;
    CImagenesBoton m_Bot;
    CImagenesLesionados m_Imagenes;  // the treatment and insurance icons the injuries screen draws
    CGFXButtonControl m_Tratar;
    CBotonGrupoSeguro m_aGrupos[kNumGrupos + 1];
    CGFXStaticControl m_Seleccion, m_EtSueldo, m_Sueldo, m_Grupo, m_EtCoste, m_Coste;
    CGFXStaticControl m_aPrimas[kNumGrupos];
};
