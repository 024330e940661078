// KLBWinLesionados, the injuries screen (933): every squad player with the state of his injury
// (body part, injury, time left, seriousness, cost, insurance, cost left to the club); an injured
// player not yet treated is sent to the medical services with a click, up to the doctor's capacity.
// CFilaLesionado is a row, CPanelServiciosMedicos the doctor's panel.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/transfers/botonjugador.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;
struct CEmpleado;

// The pictures the rows share: care marks, body figures and insurance icons.
struct CImagenesLesionados {
    CGFXSurface hOn, hOff, hVel, hAlfa;
    CGFXSurface cuerpo, cuerpoAlfa, cabeza, tronco, pierna, brazo, partesAlfa;
    CGFXSurface seguro[3], seguroAlfa[3];
    void Cargar();
};

class CFilaLesionado : public CGFXButtonJugador {
public:
    // The body figure of an injury kind: 0 head, 1 trunk, 2 leg.
    static int ParteCuerpo(int tipo);
    // What is left to the club of an injury's cost after the insurance of a level.
    static uint32_t CosteRestante(const CJugador& j);
    const CImagenesLesionados* m_pImagenes = nullptr;
    void PaintWindow(CGFXDrawContext& dc) override;
};

// The name button beside a row: the player's name in his availability colour.
class CNombreLesionado : public CGFXButtonJugador {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

class CPanelServiciosMedicos : public CRORIridow {
public:
    int Crear(CRORIridow* padre, const CEmpleado* medico);
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CEmpleado* m_pMedico = nullptr;
    CGFXSurface m_Foto;
};

class KLBWinLesionados : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 933;
    static constexpr int kFilas = 22;
    static constexpr int kTipoMedico = 4;
    static constexpr uint32_t kIdFila = 100;
    static constexpr uint32_t kIdScroll = 1550;

    ~KLBWinLesionados() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    void ActualizarVista() override;

    int EnTratamiento() const { return m_nEnTratamiento; }
    CFilaLesionado& Fila(int i) { return m_aFilas[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CPanelServiciosMedicos& Panel() { return m_Panel; }

    void OnEnviar(CRORIridow* control);
    void OnScroll(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

private:
    const CEmpleado* m_pMedico = nullptr;
    int m_nEnTratamiento = 0;
    CImagenesLesionados m_Imagenes;
    CFilaLesionado m_aFilas[kFilas];
    CNombreLesionado m_aNombres[kFilas];
    CGFXSurface m_aMarcos[3][4];  // up, centre, down: normal, alpha, on, on alpha
    CScrollBarKlb m_Scroll;
    CPanelServiciosMedicos m_Panel;
    CCabeceraOficina m_CabeceraClub;
};

