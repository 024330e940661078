// The standings page of the Argentine first division: the table of one tournament (Apertura, matchdays
// 1 to 19, or Clausura, 20 to 38) counted over that tournament's matches only, and a second view of the
// same page in order of relegation average with each average beside its row; a selector below the page
// switches tournaments and views.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/cabecerasclasificacion.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/competitions/widgets/paginasliga.h"
#include "screens/competitions/widgets/selectores.h"
#include "screens/mapamensajes.h"

class CLigaArgentina;
class CLigaArgentinaB;
class CPaginaClasificacionArg;

// The pictures of the Argentine pages' tournament buttons (on and off, each with its mask) and the
// making of one such button in a bar.
struct CBotonesTorneoArg {
    void Cargar();
    // A 103 x 34 button at (x, 5) of the bar with the pictures for states 2 (on) and 0 (off).
    bool Crear(CGFXDialog* barra, CGFXButtonControl& b, int x, const char* texto, uint32_t estilo, uint32_t id,
               CColor color);

    CGFXSurface m_On, m_Off, m_OnMascara, m_OffMascara;
};

// The buttons below the page: Apertura, Clausura (only on a page opened in the Clausura) and the
// averages toggle.
class CSelectorTorneoClasificacion : public CGFXDialog {
public:
    static constexpr uint32_t kIdApertura = 361, kIdClausura = 362, kIdPromedios = 363;

    ~CSelectorTorneoClasificacion() override;
    bool Crear(CGFXDialog* padre, CPaginaClasificacionArg* pagina, uint32_t jornadaInicial);
    // A tournament button pressed: the other tournament's first matchday, when the pressed one is not
    // the tournament shown.
    void CambiarTorneo(CRORIridow* control);
    // The averages toggle: the same matchday in the other view.
    void CambiarPromedios(CRORIridow* control);
    // The checks of the tournament shown (only on buttons that exist).
    void MarcarTorneo(bool clausura);

    bool Clausura() const { return m_bClausura; }
    bool Promedios() const { return m_bPromedios; }
    CGFXButtonControl& BotonApertura() { return m_BotonApertura; }
    CGFXButtonControl& BotonClausura() { return m_BotonClausura; }
    CGFXButtonControl& BotonPromedios() { return m_BotonPromedios; }

    GFXW_MAPA_MENSAJES();

private:
    CPaginaClasificacionArg* m_pPagina = nullptr;
    bool m_bClausura = false;
    bool m_bPromedios = false;
    CBotonesTorneoArg m_Imagenes;
    CGFXButtonControl m_BotonApertura, m_BotonClausura, m_BotonPromedios;
};

class CPaginaClasificacionArg : public CPaginaClasificacion {
public:
    static constexpr int kFilas = 20;
    static constexpr int kJornadasTorneo = 19;

    ~CPaginaClasificacionArg() override;
    bool Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    void PonerJornada(uint32_t jornada) override;
    void Estadisticas(uint16_t equipo, int tipo) override;
    // The next PonerJornada rebuilds the table also for the matchday held.
    void Refrescar() { m_bRefrescar = true; }

    CBarraJornada& Barra() { return m_BarraJornada; }
    CRORIridow& Ventana() { return m_Ventana; }
    CSelectorTorneoClasificacion& Selector() { return m_SelectorTorneo; }
    CFilaClasificacion& Fila(int i) { return m_Filas[i]; }
    CGFXStaticControl& Promedio(int i) { return m_Promedios[i]; }
    CGFXStaticControl& Cabecera(int i) { return m_Cabeceras.Cabecera(i); }
    // 0 while the Apertura is shown, 19 for the Clausura.
    int InicioTorneo() const { return m_nInicioTorneo; }

private:
    // The average box beside row r (created in the screen, right of the row).
    void CajaPromedio(int r, float promedio);

    CLigaArgentina* m_pLiga = nullptr;
    CGFXDialog* m_pPadreCajas = nullptr;  // the screen the boxes stand in, known from the start of Crear
    bool m_bRefrescar = false;
    int m_nInicioTorneo = 0;
    CSelectorTorneoClasificacion m_SelectorTorneo;
    CBarraJornada m_BarraJornada;
    CRORIridow m_Ventana;
    CCabecerasNueve m_Cabeceras;
    CGFXSurface m_CajaArriba, m_CajaArribaMascara, m_CajaAbajo, m_CajaAbajoMascara, m_CajaMedio;
    CGFXStaticControl m_Promedios[kFilas];
    CFilaClasificacion m_Filas[kFilas];
};

// The standings page of one group of the Argentine second division: laid out as the first division's
// page without the selector and the averages, the bar counting the group's matchdays plainly; its table
// takes the group's matchdays by their date.
class CPaginaClasificacionArgB : public CPaginaClasificacion {
public:
    static constexpr int kMaxFilas = 20;

    ~CPaginaClasificacionArgB() override;
    // The group shown (0 or 1), set by the league's page maker before Crear.
    void PonerGrupo(uint16_t grupo) { m_nGrupoLiga = grupo; }
    uint16_t GetGrupoLiga() const { return m_nGrupoLiga; }

    bool Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    void PonerJornada(uint32_t jornada) override;
    void Estadisticas(uint16_t equipo, int tipo) override;

    CBarraJornada& Barra() { return m_BarraJornada; }
    CFilaClasificacion& Fila(int i) { return m_Filas[i]; }
    int NumFilas() const { return m_nFilas; }

private:
    // The 1-based matchday a 0-based matchday of the group is numbered by in the popup: the group's
    // matchday of its date.
    int JornadaPorFecha(int jornada);

    CLigaArgentinaB* m_pLiga = nullptr;
    uint16_t m_nGrupoLiga = 0;
    int m_nFilas = 0;
    CBarraJornada m_BarraJornada;
    CRORIridow m_Ventana;
    CCabecerasNueve m_Cabeceras;
    CFilaClasificacion m_Filas[kMaxFilas];
};
