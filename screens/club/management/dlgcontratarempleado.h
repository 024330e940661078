// CDlgContratarEmpleado, the popup in which the manager hires staff from the staff market: a kind
// chosen among eleven, the club's current member of it with his duties, and the first three
// candidates of the market with a CONTRATAR button each. CControlEmpleado shows a member in detail,
// CControlSueldoEmpleado one candidate's level, name and wage; DibujarNivelEmpleado draws a
// member's level as stars beside his name (the staff rows and the coach screens share it).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CGFXFontInfo;
struct CEmpleado;

// A member's level as stars from x (a full star for each two levels, a half
// for an odd one; centred on the rectangle's height), or further left where the
// top level's five stars would pass the rectangle's right edge, then his name from
// 2 pixels inside the rectangle to 4 before the stars (6 before the rectangle's
// right edge at most), in the context's colour and font. `grandes`: the large star pictures, else the small ones; `claras`: the light
// ones, for a dark ground (the black ones are for the popups' light grounds).
void DibujarNivelEmpleado(CGFXDrawContext& dc, const CRectangulo& rc, int x, const CEmpleado& miembro, bool grandes,
                          bool claras = false);

// The standard button pictures of the staff screens: loaded, and set on a
// button (normal; pressed for the pressed and checked states) with its font.
constexpr const char* kFuenteBotonPersonal = "helncb12";
void CargarBotonesPersonal(CImagenesBoton& imagenes);
void ImagenesBotonPersonal(CBotonImagen& b, CImagenesBoton& imagenes);
// The size of the staff screens' buttons: their picture's, so that none of it is cut.
CTamano TamanoBotonPersonal(const CImagenesBoton& imagenes);

// The names of the staff kinds 0..10 (the full table has the coaches' group
// caption as its twelfth entry); null outside the range.
const char* NombreTipoEmpleado(int tipo);
// The question before the club's member of a kind is dismissed, with what dismissing him costs this
// week in the language's money (the figure the dismissal books).
std::string PreguntaDespedirEmpleado(const CEquipo& equipo, int tipo);
const char* NombreCortoTipoEmpleado(int tipo);
const char* NombrePluralTipoEmpleado(int tipo);

// One staff member in detail: level and name, wage, and his kind's duties.
class CControlEmpleado : public CGFXControl {
public:
    // The width of the duties' two rows.
    static constexpr int kAnchoObligaciones = 291;
    void Mostrar(const CEmpleado* miembro);
    // The two rows of a kind's duties (the texts of its two rows): as they are where both fit
    // `ancho`, else the duties ("A - B - C") filled into the two rows, the second shortened with
    // dots where it cannot hold the rest.
    static std::vector<std::string> FilasObligaciones(const char* primera, const char* segunda,
                                                      const CGFXFontInfo& fuente, int ancho);
    const CEmpleado* GetMiembro() const { return m_pMiembro; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CEmpleado* m_pMiembro = nullptr;  // the club office's, not owned
};

// One candidate of the market: level and name, wage in the short form.
class CControlSueldoEmpleado : public CGFXControl {
public:
    void Mostrar(const CEmpleado* candidato);
    const CEmpleado* GetCandidato() const { return m_pCandidato; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CEmpleado* m_pCandidato = nullptr;  // into the market list, not owned
};

class CDlgContratarEmpleado : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdOk = 101;
    static constexpr uint32_t kIdPrimerTipo = 200;    // + kind
    static constexpr uint32_t kIdPrimerContratar = 320;  // + row
    static constexpr int kNumFilas = 3;
    static constexpr int kNumTipos = 11;

    ~CDlgContratarEmpleado() override;
    // A 501 x 292 popup at (149,154) of the parent for the club, with the
    // kind `tipo` (0..10) chosen. False when the window cannot be made.
    bool Crear(CRORIridow* padre, CEquipo* equipo, int tipo);

    int GetTipo() const { return m_nTipo; }
    CGFXButtonControl& BotonTipo(int tipo) { return m_aTipos[tipo]; }
    CBotonImagen& BotonContratar(int fila) { return m_aContratar[fila]; }
    CBotonImagen& BotonOk() { return m_Ok; }
    CControlSueldoEmpleado& Candidato(int fila) { return m_aCandidatos[fila]; }
    CControlEmpleado& Actual() { return m_Actual; }
    CGFXStaticControl& CabeceraActual() { return m_CabeceraActual; }
    CGFXStaticControl& CabeceraDisponibles() { return m_CabeceraDisponibles; }

    // ---- message handlers ----
    void OnOk(CRORIridow* control);
    void OnTipo(CRORIridow* control);
    void OnContratar(CRORIridow* control);

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    void ElegirTipo(int tipo);
    void RellenarCandidatos();

    CEquipo* m_pEquipo = nullptr;
    int m_nTipo = 0;
    CGFXSurface m_Fondo, m_RadioOn, m_RadioOff;
    CImagenesBoton m_Bot;
    CImagenesBoton m_BotFila;  // the candidates' rows' smaller buttons
    CBotonImagen m_Ok;
    CGFXButtonControl m_aTipos[kNumTipos];
    CBotonImagen m_aContratar[kNumFilas];
    CControlSueldoEmpleado m_aCandidatos[kNumFilas];
    CControlEmpleado m_Actual;
    CGFXStaticControl m_CabeceraActual, m_CabeceraDisponibles;
};

// Makes, runs inside `dueno` and deletes the hire popup for the club with
// a kind chosen; its result (0 when it could not be made). The hires are in
// the model when it returns.
int EjecutarContratarEmpleado(CKlbGFXPopup* dueno, CEquipo* equipo, int tipo);
