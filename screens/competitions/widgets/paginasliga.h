// The bases of the league pages (one matchday's results, the standings at one matchday) and the drop
// shadows that screens lay along the bottom and right edges of their panels.
#pragma once
#include <cstdint>

#include "competitions/paginacompeticion.h"
#include "core/fecha.h"
#include "platform/lienzo/gfx/ventana.h"
#include "screens/competitions/widgets/ventanagrafico.h"

class CBarraJornada;

class CGFXDialog;

// What a page keeps of the screen it was opened in. Closing the control group at the end happens once,
// and only when a screen was stored.
class CEnlacePantallaPagina {
public:
    void Guardar(CGFXDialog* padre, uint16_t grupo)
    {
        m_pPadre = padre;
        m_nGrupo = grupo;
    }
    // CloseCtrlGroup of the stored group on the stored screen; then the page holds no screen.
    void CerrarGrupo();
    CGFXDialog* Padre() const { return m_pPadre; }
    uint16_t Grupo() const { return m_nGrupo; }

private:
    CGFXDialog* m_pPadre = nullptr;
    uint16_t m_nGrupo = 0;
};

// A results page with its own picture window, the base of every results page of the screens.
class CPaginaResultadosBase : public CPaginaCompeticion {
public:
    ~CPaginaResultadosBase() override;
    CVentanaGrafico& GetVentanaImagen() { return m_ventanaImagen; }
    CGFXDialog* GetPadre() const { return m_pantalla.Padre(); }
    uint16_t GetGrupo() const { return m_pantalla.Grupo(); }

protected:
    // Derived pages close the group first thing in their destructor, before their controls go.
    void CerrarGrupo() { m_pantalla.CerrarGrupo(); }
    CEnlacePantallaPagina m_pantalla;

private:
    CVentanaGrafico m_ventanaImagen;
};

// The matchday page of a league: the matchday shown (1 at first), the club and the league.
class CPaginaJornada : public CPaginaResultadosBase {
public:
    CCompeticion* GetCompeticion() override { return m_pCompeticion; }
    // The base stores the matchday; a league's page returns at once for the matchday already shown,
    // otherwise shows the new one and tells its strip.
    virtual void PonerJornada(uint32_t jornada) { m_nJornada = jornada; }
    virtual uint32_t GetJornada() { return m_nJornada; }
    // The date of a matchday, for the pages that step by date; the zero date here.
    virtual CNXDate FechaJornada(uint32_t) { return CNXDate(); }

protected:
    uint32_t m_nJornada = 1;
    uint16_t m_nEquipo = 0;
    CCompeticion* m_pCompeticion = nullptr;
};

// The standings page of a league.
class CPaginaClasificacion : public CPaginaBase {
public:
    ~CPaginaClasificacion() override;
    CCompeticion* GetCompeticion() override { return m_pCompeticion; }
    virtual void PonerJornada(uint32_t jornada) { m_nJornada = jornada; }
    virtual uint32_t GetJornada() { return m_nJornada; }
    virtual CNXDate FechaJornada(uint32_t) { return CNXDate(); }
    // A click on a club's number in column 0 played, 1 won, 2 drawn, 3 lost, 4 goals for, 5 against:
    // the leagues open their statistics popup; nothing here.
    virtual void Estadisticas(uint16_t equipo, int columna);
    CGFXDialog* GetPadre() const { return m_pantalla.Padre(); }
    uint16_t GetEquipoPantalla() const { return m_nEquipo; }

protected:
    void CerrarGrupo() { m_pantalla.CerrarGrupo(); }
    // The page's matchday set to `jornada` and shown on `barra`; false, the bar untouched, when the
    // page showed that matchday already.
    bool CambiarJornada(uint32_t jornada, CBarraJornada& barra);
    CEnlacePantallaPagina m_pantalla;
    uint16_t m_nEquipo = 0;
    uint32_t m_nJornada = 1;
    CCompeticion* m_pCompeticion = nullptr;
};

// A shadow below a panel: one line per pixel row, each starting a pixel further right, fading from
// m_nAlfa at the top towards 0, every line m_nMargen pixels shorter than the window.
class CSombraHorizontal : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    int32_t m_nAlfa = 0;
    int32_t m_nMargen = 0;
};

// The shadow right of a panel: one column per pixel, each starting a pixel lower.
class CSombraVertical : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    int32_t m_nAlfa = 0;
    int32_t m_nMargen = 0;
};

// The bottom and right shadows of one panel.
struct CVentanaDoble {
    CSombraHorizontal m_horizontal;
    CSombraVertical m_vertical;
};
