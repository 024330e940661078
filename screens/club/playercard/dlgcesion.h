// CDlgCesion, the loan window: the manager of an English club chooses for how many weeks he asks
// another club for a player on loan. It only gives the weeks; the caller records the request.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"

class CDlgCesion : public CKlbGFXPopup {
public:
    static constexpr uint32_t kIdMasSemanas = 1404;
    static constexpr uint32_t kIdMenosSemanas = 1405;
    static constexpr uint32_t kIdAceptar = 1422;
    static constexpr uint32_t kIdCancelar = 902;
    static constexpr uint32_t kMinSemanas = 4;
    static constexpr uint32_t kMaxSemanas = 12;

    ~CDlgCesion() override;
    // Builds the window centred on the parent with the size of its background; 0 when the window
    // cannot be created, else 1. Run modally it ends with the weeks, or 0 for CANCEL.
    int Crear(CRORIridow* padre);

    void OnMenosSemanas(CRORIridow* control);
    void OnMasSemanas(CRORIridow* control);
    void OnAceptar(CRORIridow* control);
    void OnCancelar(CRORIridow* control);

    uint32_t Semanas() const { return static_cast<uint32_t>(m_Valor.GetData()); }
    CGFXStaticControl& Valor() { return m_Valor; }

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    void PonerSemanas(uint32_t semanas);

    CGFXSurface m_Fondo;
    CImagenesBoton m_Izq, m_Der, m_Bot;
    CGFXStaticControl m_Valor;
    CGFXButtonControl m_Menos, m_Mas;
    CBotonImagen m_Cancelar, m_Aceptar;
};

// Makes, runs over the parent and deletes the loan window: the weeks chosen, 0 when cancelled
// or when it could not be made (a flow code thrown inside ends it with that code).
int EjecutarDialogoCesion(CRORIridow* padre);
