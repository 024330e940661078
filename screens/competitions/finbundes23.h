// The end-of-season windows of the German second division (423 x 144: champion, three promoted and
// four relegated clubs) and of the third-division groups (the north window 423 x 144, the south
// window 543 x 144: the promoted pair), each also the page through which the screens show it.
#pragma once
#include <cstdint>

#include "competitions/paginacompeticion.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"

class CBundes2;
class CBundes3;
class CCompeticion;

// What both windows share: the six pictures, the competition, the size and the page form.
class CVentanaFinBundesInferior : public CRORIridow, public CPaginaBase {
public:
    static constexpr int kAlto = 144;
    static constexpr int kNumImagenes = 6;
    static const char* const kImagenes[kNumImagenes];

    // Records the competition, loads the six pictures and creates the window at the point with
    // the size GetTamano gives.
    bool CrearEn(CRORIridow* padre, int x, int y, CCompeticion* competicion);
    // The page form: the window at the parent's origin.
    bool Crear(CGFXDialog* padre, CCompeticion* competicion, uint16_t grupo, uint16_t equipo) override;
    CCompeticion* GetCompeticion() override { return m_pCompeticion; }
    virtual CTamano GetTamano() const { return CTamano(423, kAlto); }
    // Moves the window keeping its own size.
    void Mover(int x, int y);

    const CGFXSurface& Imagen(int i) const { return m_aImagenes[i]; }

    // The window of a settled second division or group (null before, or for another competition);
    // installed as the end-of-season page maker of the three.
    static CPaginaBase* CrearPagina(CCompeticion& competicion, ETipoPaginaComp tipo, int grupo);
    static void Instalar();

protected:
    // The competition's long name in upper case.
    void Titulo(char* buffer, int tam) const;

    CGFXSurface m_aImagenes[kNumImagenes];
    CCompeticion* m_pCompeticion = nullptr;
};

class CVentanaFinBundes2 : public CVentanaFinBundesInferior {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

class CVentanaFinBundes3 : public CVentanaFinBundesInferior {
public:
    explicit CVentanaFinBundes3(bool sur) : m_bSur(sur) {}
    CTamano GetTamano() const override { return CTamano(m_bSur ? 543 : 423, kAlto); }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    bool m_bSur;
};
