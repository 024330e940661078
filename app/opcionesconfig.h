// The configuration page (screen 999) of the match options: the graphics-quality rows, the
// cameras, the replays and, for friendly matches, the weather and time of day of the match.
#pragma once
#include <cstdint>

#include "app/klbgfxdialog.h"
#include "core/opcionespartido.h"

// A check box of the page: the cross picture while checked.
class CBotonCruz : public CGFXButtonControl {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t estilo, uint32_t id, CColor color = CColor::Ninguno());
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface m_Cruz, m_Alfa;
};

// A value button: its text is the setting's current value.
class CBotonValor : public CGFXButtonControl {
public:
    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              CColor color = CColor::Ninguno());
    void PaintWindow(CGFXDrawContext& dc) override;
};

class KLBWinOpcionesConfig : public CKlbGFXDialog {
public:
    static constexpr int kIdPagina = 999;
    static constexpr int kNumCamaras = 15;

    KLBWinOpcionesConfig();
    ~KLBWinOpcionesConfig() override;

    void PonerOpciones(COpcionesPartido* opciones) { m_pOpciones = opciones; }
    bool Crear(CRORIridow* padre);
    void Actualizar();

    void OnSalir(CRORIridow* control);
    void OnCamara(CRORIridow* control);
    void OnCalidadEstadio(CRORIridow*);
    void OnTipoEstadio(CRORIridow*);
    void OnSombras(CRORIridow*);
    void OnCesped(CRORIridow*);
    void OnInterpolaciones(CRORIridow*);
    void OnArbitros(CRORIridow*);
    void OnNiebla(CRORIridow*);
    void OnIluminacion(CRORIridow*);
    void OnFiltro(CRORIridow*);
    void OnAntialias(CRORIridow*);
    void OnRefrescoVertical(CRORIridow*);
    void OnRepeticiones(CRORIridow*);
    void OnClima(CRORIridow*);
    void OnPartidoDe(CRORIridow*);

    const GFXW_MSGMAP* GetGFXWMsgMap() const override { return &gfxwMsgMap; }
    static const GFXW_MSGMAP gfxwMsgMap;

    uint8_t m_bEnCurso = 0;

    // ---- for the program's checks ------------------------------------------------
    const COpcionesPartido& Copia() const { return m_Copia; }
    CBotonCruz& Camara(int fila) { return m_aCamaras[fila]; }
    CRORIridow& Flecha(int camara) { return m_aFlechas[camara]; }
    CBotonValor& Valor(uint32_t id);
    int Clima() const { return m_nClima; }

private:
    bool Amistoso() const;

    COpcionesPartido* m_pOpciones = nullptr;
    COpcionesPartido* m_pOriginal = nullptr;
    COpcionesPartido m_Copia;
    int m_nClima = 1;

    CGFXStaticControl m_aEtiquetasCamara[kNumCamaras];
    CBotonCruz m_aCamaras[kNumCamaras];
    CRORIridow m_aFlechas[10];
    CGFXSurface m_aFlechaImagen[4][2];
    CGFXStaticControl m_aEtiquetas[16];
    CBotonValor m_aValores[10];  // 29, 3552, 353, 30, 31, 356, 358, 357, 8701, 8702
    CBotonCruz m_Arbitros, m_Antialias, m_Refresco, m_Repeticiones;
    CRORIridow m_aCuadros[2];
};
