// The two small windows of the training plan: CDlgEntrenamiento, the choice of one session's
// exercise from the field players' or the goalkeepers' list, and CDlgEmpleadosEntrenamiento, the
// club's four coaches and head of medical services with their levels. The training screen and the
// player card's training page open both.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "core/fecha.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;

// One exercise of the list: its two caption lines, its session in the data word. Disabled when the
// club has no staff member to run it.
class CBotonEjercicio : public CGFXButtonControl {
public:
    ~CBotonEjercicio() override;
    // `porteros`: the goalkeepers' list (the button's code is its number + 15); `equipo` the team
    // looked up by the dialog (null when it is not in the table).
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* linea1, const char* linea2, uint32_t estilo,
              uint32_t id, const CEquipo* equipo, uint32_t idEquipo, bool porteros);
    // Disabled: veiled in white at half strength, the names in a faded colour that still reads 3:1;
    // highlighted: the highlight picture at (1, 1).
    void PaintWindow(CGFXDrawContext& dc) override;

    CGFXStaticControl m_Linea1, m_Linea2;
};

class CDlgEntrenamiento : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdPrimerEjercicio = 501;
    static constexpr uint32_t kIdCancelar = 902;
    static constexpr int kNumCampo = 16;     // codes 1..15 and rest
    static constexpr int kNumPorteros = 13;  // codes 16..27 and rest
    static constexpr int kAncho = 325;
    static constexpr int kAlto = 545;

    ~CDlgEntrenamiento() override;
    // Builds the dialog at (x, y) of the parent for session 0..20 of the current week, offering the
    // goalkeepers' list when `porteros` is set, else the field players'. `jugadores` stays the
    // caller's. 0 when the window cannot be made. Run modally it ends with 0 (cancel) or the
    // chosen button's number, 1..16 (field players) or 1..13 (goalkeepers), the last being rest.
    int Crear(CRORIridow* padre, int x, int y, const CLista<CJugador*>* jugadores, int sesion, bool porteros,
              uint32_t idEquipo);

    // The exercise code a result stands for: field players r (16, rest, as 0), goalkeepers r + 15
    // (13, rest, as 28); -1 for 0 and for any value that names no button (a flow code).
    static int CodigoDeResultado(bool porteros, int resultado);

    void OnEjercicio(CRORIridow* control);
    void OnCancelar(CRORIridow* control);
    void OnSalirEjercicio(CRORIridow* control);

    int NumBotones() const { return m_nBotones; }
    CBotonEjercicio& Boton(int i) { return m_aBotones[i]; }
    CGFXStaticControl& Fecha() { return m_Fecha; }
    CGFXStaticControl& Sesion() { return m_Sesion; }
    CGFXStaticControl& Titulo() { return m_Titulo; }
    bool Porteros() const { return m_bPorteros; }

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    CGFXSurface m_Fondo, m_Resalte, m_ResalteAlfa;
    CImagenesBoton m_Bot;
    CBotonEjercicio m_aBotones[kNumCampo];
    CBotonImagen m_Cancelar;
    CGFXStaticControl m_Titulo, m_Fecha, m_Sesion;
    int m_nBotones = 0;
    bool m_bPorteros = false;
    const CLista<CJugador*>* m_pJugadores = nullptr;
};

// One staff kind 0..4 of the club (kind in the data word): name (or "no coach"), kind, level as stars.
class CFilaEmpleadoEntrenamiento : public CGFXControl {
public:
    ~CFilaEmpleadoEntrenamiento() override;
    int Crear(CRORIridow* padre, int x, int y, const CEquipo* equipo, int tipo);
    void PaintWindow(CGFXDrawContext& dc) override;

    // The right edge of the light plate the dialog's picture lays under the name, and its height.
    static constexpr int kFinPlacaNombre = 189;
    static constexpr int kAltoPlaca = 15;
    // Where the level's stars begin: right-aligned on the name's plate.
    static int XEstrellas();

    CGFXStaticControl m_Nombre, m_Tipo;

private:
    const CEquipo* m_pEquipo = nullptr;
};

class CDlgEmpleadosEntrenamiento : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdCancelar = 902;
    static constexpr int kNumFilas = 5;
    static constexpr int kAncho = 400;
    static constexpr int kAlto = 505;

    ~CDlgEmpleadosEntrenamiento() override;
    // Builds the dialog at (x, y) of the parent for the team; 0 when the window cannot be made. It
    // changes nothing and always ends with 0.
    int Crear(CRORIridow* padre, int x, int y, const CEquipo* equipo);

    void OnCancelar(CRORIridow* control);

    CFilaEmpleadoEntrenamiento& Fila(int tipo) { return m_aFilas[tipo]; }

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    CGFXSurface m_Fondo;
    CImagenesBoton m_Bot;
    CBotonImagen m_Cancelar;
    CFilaEmpleadoEntrenamiento m_aFilas[kNumFilas];
};

// Makes the exercise choice at (x, y) of the owner, runs it over the owner and deletes it: the
// dialog's result (a flow code caught inside by the popups' rule, which also ends the owner for
// 915 and 5001 to 5003); 0 when it could not be made, in which case nothing is run.
int EjecutarDialogoEntrenamiento(CKlbGFXPopup* dueno, int x, int y, const CLista<CJugador*>& jugadores, int sesion,
                                 bool porteros, uint32_t idEquipo);
// The same for the staff dialog.
int EjecutarDialogoEmpleadosEntrenamiento(CKlbGFXPopup* dueno, int x, int y, const CEquipo* equipo);

// The Monday of the current week (today itself when it is one), the first day the training week shows.
CNXDate LunesActual();
