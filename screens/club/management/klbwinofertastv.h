// KLBWinOfertasTV, the TV-rights offers screen (956): the club's pending offers as wide rows, each
// with its channel's icon and terms; checking one makes it the chosen offer, which the club signs
// after its next match; unchecking it leaves none chosen.
#pragma once
#include <cstdint>

#include "app/klbgfxdialog.h"
#include "screens/club/management/botoninfo.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

class CHumanoEquipoClub;

class KLBWinOfertasTV : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 956;
    static constexpr int kNumFilas = 6;
    static constexpr uint32_t kIdPrimeraFila = 100;
    static constexpr int kDerechaFilas = 666;  // the rows' right edge, short of the sections' panel

    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    CBotonInfo& Fila(int i) { return m_aFilas[i]; }
    // A click on a row: checks it alone and chooses its offer, or unchecks it and chooses none.
    void OnFila(CRORIridow* control);

    GFXW_MAPA_MENSAJES();

private:
    CHumanoEquipoClub* m_pOficina = nullptr;
    CBotonInfo m_aFilas[kNumFilas];
    CCabeceraOficina m_Cabecera;
};

