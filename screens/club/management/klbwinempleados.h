// KLBWinEmpleados, the staff screen (928): the club's four assistant coaches and seven other
// members, one row per kind with level, name and wage, a photo per group, and the buttons that
// open the hire popup and the fire popup (CDlgDespedirEmpleado, where members are marked and
// dismissed on OK).
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/animacion2d.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/management/clipempleado.h"
#include "screens/club/management/dlgcontratarempleado.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CEquipo;

// One row of the staff screen: the kind's name, and when the club has that
// member his level, name and wage.
class CControlFilaEmpleado : public CGFXControl {
public:
    void Preparar(CEquipo* equipo, int tipo)
    {
        m_pEquipo = equipo;
        m_nTipo = tipo;
    }
    int GetTipo() const { return m_nTipo; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CEquipo* m_pEquipo = nullptr;
    int m_nTipo = 0;
};

// A photo box: the frame, and the photo of its group when the club has a
// member of it; while a clip of the member plays, the clip's frame in the photo's place.
class CFotoEmpleado : public CGFXControl {
public:
    void Poner(const CGFXSurface* marco, const CGFXSurface* marcoAlfa, const CGFXSurface* foto)
    {
        m_pMarco = marco;
        m_pMarcoAlfa = marcoAlfa;
        m_pFoto = foto;
        Animar(nullptr, nullptr);
    }
    bool TieneFoto() const { return m_pFoto != nullptr; }
    // Starts a clip (and its mask, or none) from its first frame; null stops the one playing.
    void Animar(const CGFX2DAnimation* clip, const CGFX2DAnimation* alfa);
    // Moves the clip on by `ms`; at its end the photo shows again. True while a clip plays.
    bool Avanzar(int ms);
    const CGFX2DAnimation* Clip() const { return m_Clip.Clip(); }
    int TiempoClip() const { return m_Clip.Tiempo(); }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CGFXSurface* m_pMarco = nullptr;
    const CGFXSurface* m_pMarcoAlfa = nullptr;
    const CGFXSurface* m_pFoto = nullptr;
    CClipEmpleado m_Clip;
};

class KLBWinEmpleados : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 928;
    static constexpr uint32_t kIdContratar = 100;
    static constexpr uint32_t kIdDespedir = 110;
    static constexpr int kNumFotos = 8;

    ~KLBWinEmpleados() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    CControlFilaEmpleado& Fila(int tipo) { return m_aFilas[tipo]; }
    // Box 0 the coaches', then kinds 4, 6, 8, 10, 5, 7, 9.
    CFotoEmpleado& Foto(int i) { return m_aFotos[i]; }
    static int TipoDeFoto(int i);
    // The staff member (0 to 8, the hub's tabs) whose clips box i plays; -1 for none.
    static int EmpleadoDeFoto(int i);
    // The animated staff: every period the clips playing move on, and a box whose wait is over
    // starts one of its member's clips.
    static constexpr uint32_t kTimerAnimacion = 928;
    static constexpr int kPeriodoAnimacion_ms = 50;
    void GFXEvTimer(uint32_t id, uint32_t cuenta) override;
    CBotonImagen& BotonContratar() { return m_Contratar; }
    CBotonImagen& BotonDespedir() { return m_Despedir; }

    void OnContratar(CRORIridow* control);
    void OnDespedir(CRORIridow* control);

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    void RehacerFotos();
    void AnimarFotos(int ms);

    CGFXSurface m_Marco, m_MarcoAlfa;
    CImagenesBoton m_Bot;
    CGFXSurface m_aImagenesFoto[kNumFotos];
    CBotonImagen m_Contratar, m_Despedir;
    CControlFilaEmpleado m_aFilas[CDlgContratarEmpleado::kNumTipos];
    CFotoEmpleado m_aFotos[kNumFotos];
    int m_aEspera_ms[kNumFotos] = {};  // until box i starts its next clip
    uint32_t m_nAzar = 0;               // the clips' own choices: nothing the game decides
    CCabeceraOficina m_CabeceraClub;
};

// The fire popup: a DESPEDIR button per kind marks that member (after the
// question); OK dismisses every marked member, CANCELAR none.
class CDlgDespedirEmpleado : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdOk = 101;
    static constexpr uint32_t kIdCancelar = 902;
    static constexpr uint32_t kIdPrimerDespedir = 110;  // + kind

    ~CDlgDespedirEmpleado() override;
    // A 501 x 292 popup at (149,154) of the parent; false when the window
    // cannot be made.
    bool Crear(CRORIridow* padre, CEquipo* equipo);

    CGFXButtonControl& BotonDespedir(int tipo) { return m_aDespedir[tipo]; }
    CBotonImagen& BotonOk() { return m_Ok; }
    CBotonImagen& BotonCancelar() { return m_Cancelar; }
    // Marked for dismissal: the club has the member and his button is off.
    bool Marcado(int tipo) const;

    void OnOk(CRORIridow* control);
    void OnCancelar(CRORIridow* control);
    void OnDespedir(CRORIridow* control);

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    CEquipo* m_pEquipo = nullptr;
    CGFXSurface m_Fondo;
    CImagenesBoton m_Bot;
    CBotonImagen m_Ok, m_Cancelar;
    CGFXButtonControl m_aDespedir[CDlgContratarEmpleado::kNumTipos];
};

