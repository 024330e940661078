// KLBWinVerRival, the rival view screen (925): what the club's chief scout tells of the opponent in
// the current match (name and manager always; from level 1 the rating and the eleven; from level 5
// their cards and the tactic on the small pitch beside the club's own positions); a club without a
// scout may hire one from here. CPanelOjeador shows the scout.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "app/selectores.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/squad/indicadormedia.h"
#include "screens/club/transfers/botonjugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
struct CEmpleado;

// The chief scout's panel: the kind's name and, with a scout, his photo and level.
class CPanelOjeador : public CRORIridow {
public:
    int Crear(CRORIridow* padre, const CEmpleado* ojeador);
    const CEmpleado* GetOjeador() const { return m_pOjeador; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CEmpleado* m_pOjeador = nullptr;
    CGFXSurface m_Foto;
};

class KLBWinVerRival : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 925;
    static constexpr int kTipoOjeador = 6;  // the chief scout
    static constexpr uint32_t kIdContratar = 66;
    static constexpr uint32_t kIdParametros = 300, kIdCalificacion = 301;
    static constexpr uint32_t kIdJugador = 400;

    ~KLBWinVerRival() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    bool PuedeRefrescar() override { return true; }
    void Refrescar() override;
    // After a list change: below level 5 the rows stay disabled.
    void ActualizarVista() override;

    // The detail level the club sees: its chief scout's level, 0 without one,
    // 10 for a national team.
    static int NivelDetalle(const CEquipo& club);
    // Fills the screen again by the club's scout.
    void Rellenar();

    CEquipo* GetRival() const { return m_pRival; }
    int GetNivel() const { return m_nNivel; }
    CGFXButtonJugador& Jugador(int i) { return m_aJugadores[i]; }
    CBotonImagen& Contratar() { return m_Contratar; }
    CPanelOjeador& Panel() { return m_Panel; }
    CIndicadorMediaEquipo& Indicador() { return m_Indicador; }
    CCampoTactico& Campo() { return m_Campo; }
    // Over the pitch while the scout's level hides the opponent's tactic: what would show it.
    CGFXStaticControl& AvisoTactica() { return m_AvisoTactica; }
    CGFXStaticControl& NombreRival() { return m_NombreRival; }
    CGFXStaticControl& ManagerRival() { return m_ManagerRival; }

    void OnFicha(CRORIridow* control);
    void OnContratar(CRORIridow* control);
    void OnVistaFilas(CRORIridow* control);
    void OnEntraJugador(CRORIridow* control);
    void OnSaleJugador(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

private:
    CEquipo* m_pRival = nullptr;
    int m_nNivel = 0;
    CGFXButtonJugador m_aJugadores[11];
    CGFXSurface m_aMarcos[3][3];  // up, centre, down: on, off, alpha
    CGFXSurface m_aGris[3];       // up, centre, down: a row that opens no card
    CGFXSurface m_BolOn, m_BolOff, m_BolAlfa;
    CImagenesBoton m_Bot;
    CParVistaFilas m_Vista;
    CBotonImagen m_Contratar;
    CPanelOjeador m_Panel;
    CIndicadorMediaEquipo m_Indicador;
    CCampoTactico m_Campo;
    CCabeceraPlantilla m_Cabecera;
    CCabeceraFechaTitulo m_FechaTitulo;
    CGFXStaticControl m_NombreRival, m_ManagerRival;
    CGFXStaticControl m_AvisoTactica;
    CLeyenda m_Leyenda;
};

