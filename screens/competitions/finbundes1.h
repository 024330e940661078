// CVentanaFinBundes1: the German first division's end-of-season window (570 x 145): the league's
// name, its champion and runner-up, and the Champions League, UEFA and relegated columns.
#pragma once
#include <cstdint>

#include "competitions/paginacompeticion.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

class CBundes1;
class CCompeticion;

class CVentanaFinBundes1 : public CRORIridow, public CPaginaBase {
public:
    static constexpr int kAncho = 570;
    static constexpr int kAlto = 145;
    static constexpr int kNumImagenes = 6;
    static const char* const kImagenes[kNumImagenes];

    // Records the league, loads the six pictures and creates the window at the point.
    bool CrearEn(CRORIridow* padre, int x, int y, CCompeticion* competicion);
    // The page form: the window at the parent's origin.
    bool Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    CCompeticion* GetCompeticion() override;
    void PaintWindow(CGFXDrawContext& dc) override;

    const CGFXSurface& Imagen(int i) const { return m_aImagenes[i]; }

    // The window of a settled first division (null before); installed as the end-of-season page
    // maker of the league.
    static CPaginaBase* CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int grupo);
    static void Instalar();

private:
    CGFXSurface m_aImagenes[kNumImagenes];
    CBundes1* m_pLiga = nullptr;
};
