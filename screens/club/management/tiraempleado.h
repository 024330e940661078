// CTiraEmpleado, one of the hub's nine staff tabs: whether the club has that member, whether he has
// notices waiting and how many; a click slides it open with numbered buttons for its notices and
// the staff messages dialog on the first of them.
#pragma once
#include <cstdint>
#include <memory>

#include "club/listaavisos.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/listasuperficies.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CVentanaMensajesEmpleado;

// The close button of an open tab's notice: a click asks the open tab to
// delete the notice shown.
class CBotonBorrarAviso : public CGFXButtonControl {
public:
    void Clicked() override;
};

class CTiraEmpleado : public CGFXDialog {
public:
    static constexpr int kNumTiras = 9;
    static constexpr int kAnchoCerrada = 70;
    static constexpr int kMaxBotones = 15;
    static constexpr int kAnchoBoton = 15;
    static constexpr uint32_t kIdPrimerBoton = 600;
    static constexpr int kPasoDeslizar = 6;
    // Slide states.
    static constexpr int kCerrada = 0, kAbierta = 1, kAbriendo = 2, kCerrando = 3;
    // Timers: opening and closing every 25 ms, the animation, the other tabs'
    // watch every 10 ms and the dialog's watch.
    static constexpr uint32_t kTimerAbrir = 1, kTimerCerrar = 2, kTimerAnimacion = 3, kTimerExclusiva = 4,
                              kTimerDialogo = 5;

    // Both out of line: the dialog pointer's type is complete only there.
    CTiraEmpleado();
    ~CTiraEmpleado() override;

    // The tab's place on the hub (origin of its 155 x 45 rectangle), its
    // column (true: left, opening to the right) and its picture stem.
    static CRectangulo Rectangulo(int tipo);
    static bool ColumnaIzquierda(int tipo);
    static const char* Raiz(int tipo);
    // Whether the club office has the member of tab kind 0..8.
    static bool HayMiembro(const CEquipo& equipo, int tipo);

    // The hub's set-up of one tab: absent member, or present with the counts
    // of its queue; the board's and groundsman's tabs without notices are
    // disabled by options 24 and 10 (board) or 10 (groundsman).
    void Preparar(CRORIridow* hub, CEquipo& equipo, int tipo, const char* tooltip, bool presente);
    // Creates the window with its pictures; false when a picture is missing
    // (the tab stays, without it).
    bool Crear(CRORIridow* hub, const CRectangulo& rc, const char* tooltip, int tipo, bool presente, bool avisos);
    // A closed tab of a present member reads its queue again (list, counts and badge; enabled when
    // it has notices): the hub files notices after its tabs were set up.
    void ActualizarAvisos();

    int GetTipo() const { return m_nTipo; }
    bool Presente() const { return m_bPresente != 0; }
    bool ConAvisos() const { return m_bAvisos != 0; }
    int GetCuentaA() const { return m_nA; }
    int GetCuentaB() const { return m_nB; }
    // The slide state: 0 closed.
    int GetEstado() const { return m_nEstado; }
    int GetDesplazamiento() const { return m_nDesplazamiento; }
    bool Animando() const { return m_bAnimando; }
    int GetFrame() const { return m_nFrame; }
    // The notices the tab lists (categories 0..2 of its queue).
    int GetNumAvisos() const { return m_aAvisos.GetNum(); }
    int GetNumBotones() const { return m_nBotones; }
    CGFXButtonControl* Boton(int j) { return j >= 0 && j < m_nBotones ? &m_aBotones[j] : nullptr; }
    CVentanaMensajesEmpleado* Dialogo() { return m_pDialogo.get(); }
    CBotonBorrarAviso& BotonBorrar() { return m_Borrar; }
    // Where the delete disc of a picture of that size stands in the hub.
    static CRectangulo RectanguloBorrar(const CTamano& tamano);

    // The tab pressed last (of all tabs) and the close button's request.
    static CTiraEmpleado* s_pUltimaPulsada;
    static bool s_bPeticionBorrar;

    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseOut(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    // Notice buttons 600..614: the dialog is made again on that notice.
    void OnBotonAviso(CRORIridow* control);
    GFXW_MAPA_MENSAJES();
    // The font of a counter: "helneb10" below 10, "helner8" from 10.
    static const char* FuenteCuenta(int n) { return n < 10 ? "helneb10" : "helner8"; }

    void PaintWindow(CGFXDrawContext& dc) override;

    // The notice badge shared by every tab, loaded by the hub.
    static CGFXSurface s_Insignia, s_InsigniaAlfa;

private:
    void RellenarAvisos();
    void Contar();
    void CrearBotones();
    void BorrarBotones();
    void NuevoDialogo(int aviso);
    void CerrarDialogo();
    void PararTimers();
    void EmpezarCierre();
    void QuedarAusente();
    // The dialog's watch: a dismissal, the close button's request, or a notice
    // the dialog dealt with.
    void VigilarDialogo();
    void QuitarAvisoActual(bool contestado);

    int m_nTipo = 0;
    uint8_t m_bPresente = 0;
    uint8_t m_bAvisos = 0;
    int m_nEstado = 0;
    int m_nDesplazamiento = 0;
    int m_nA = 0;
    int m_nB = 0;
    bool m_bAnimando = false;
    int m_nFrame = 0;
    CGFXSurface m_Tira, m_TiraAlfa;
    CGFXSurface m_Cerrar, m_CerrarAlfa;
    CGFXSurfaceList m_Frames, m_FramesAlfa;
    CListaRefAvisos m_aAvisos;  // into the club office's queue; not owned
    CGFXButtonControl m_aBotones[kMaxBotones];
    int m_nBotones = 0;
    std::unique_ptr<CVentanaMensajesEmpleado> m_pDialogo;
    CBotonBorrarAviso m_Borrar;  // a child of the hub
};
