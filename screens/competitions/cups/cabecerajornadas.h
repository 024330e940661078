// CCabeceraJornadas: a cup header whose group stage also shows its matchday, as a text and two
// arrows of its own beside the round's.
#pragma once
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/cups/cabecerarondas.h"

class CCabeceraJornadas : public CCabeceraRondas {
public:
    using CCabeceraRondas::CCabeceraRondas;
    ~CCabeceraJornadas() override;

    // The matchday arrows' commands: the group stage's previous and next matchday.
    virtual void JornadaAnterior(CRORIridow* control = nullptr) = 0;
    virtual void JornadaSiguiente(CRORIridow* control = nullptr) = 0;

    int GetJornada() const { return m_nJornada; }
    CGFXStaticControl& TextoJornada() { return m_textoJornada; }
    CGFXButtonControl& JornadaAnteriorBoton() { return m_jornadaAnterior; }
    CGFXButtonControl& JornadaSiguienteBoton() { return m_jornadaSiguiente; }

protected:
    // Matchday n of `ultima`: its text, and each arrow active where there is a matchday that way.
    void PonerJornada(int n, int ultima);
    // The matchday's text (95 x 13 from `pos`, in helcb11), made where it is not yet; false when it
    // cannot be made.
    bool CrearTextoJornada(const CPunto& pos);
    // The matchday arrows at `anterior` and `siguiente` with their commands, each made where it is not
    // yet; then each takes its off, on, off-mask and on-mask pictures ("fle_izq" and "fle_der" of the
    // cups' rounds folder, read while they are empty) and is raised above the header's other controls.
    // False when an arrow cannot be made.
    bool CrearFlechasJornada(const CRectangulo& anterior, uint32_t idAnterior, const CRectangulo& siguiente,
                             uint32_t idSiguiente);

    int m_nJornada = 0;
    CGFXStaticControl m_textoJornada;
    CGFXButtonControl m_jornadaAnterior, m_jornadaSiguiente;
    CGFXSurface m_aFlechas[8];  // each arrow's off, on, off mask and on mask: left, then right
};
