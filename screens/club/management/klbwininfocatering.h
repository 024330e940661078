// KLBWinInfoCatering, the catering information screen (990): one box per catering product with the
// season's units bought and sold, purchase cost and sales revenue, reached from the commercial
// information screen.
#pragma once
#include <cstdint>

#include "app/klbgfxdialog.h"
#include "club/catering.h"
#include "core/productoscatering.h"
#include "screens/competitions/widgets/cabeceraoficina.h"

// One product's summary row: its name, the season and the four figures.
class CCajaResumenCatering : public CRORIridow {
public:
    static constexpr int kAncho = 160, kAlto = 110;

    int Crear(CRORIridow* padre, const CPunto& pt, int fila, const CResumenCatering& resumen, int ano);
    int Fila() const { return m_nFila; }
    const CResumenCatering& Resumen() const { return m_Resumen; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CResumenCatering m_Resumen;
    int m_nAno = 0;
    int m_nFila = 0;
};

class KLBWinInfoCatering : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 990;
    static constexpr int kNumCajas = CCatering::kNumProductos;

    ~KLBWinInfoCatering() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;
    CCajaResumenCatering& Caja(int i) { return m_aCajas[i]; }

private:
    CCajaResumenCatering m_aCajas[kNumCajas];
    CCabeceraOficina m_Cabecera;
};


