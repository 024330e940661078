// CCajaPartido, the box of one match, and CFichaEquipo, the card of one team: the fixed windows the cup
// pages place for the last rounds of a cup. CPanelPartido holds what the box shares with the other
// panels of one match.
#pragma once
#include <cstdint>
#include <string>

#include "platform/lienzo/gfx/control.h"

class CEquipo;
class CPartido;

// The background a field of a match panel is drawn on. The cup pages give the names black on black and
// the goals white on white, as for pictures that carry the panels themselves; over a plain background
// such a field would hide its own text. A background the same as the text therefore gives way: a dark
// text stands on a light panel, a light text on the title strip's colour (or a dark blue when the strip
// is light too).
CColor FondoLegibleCaja(CColor fondo, CColor texto, CColor tira);

// How a played match was settled beyond the score it shows: the winner's short name followed by the
// shoot-out's score (the winner's goals first) or the extra-time mark; empty for a match not played
// or settled in normal time (a drawn match of a round-robin, a leg decided on aggregate).
std::string DesenlacePartido(const CPartido& partido);

// A caption that stands on whatever its parent drew beneath it (a cup page's background, which may not
// carry the panel the caption was meant for): its colour, or black or white where that would not read
// there.
class CEtiquetaSobreFondo : public CGFXStaticControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// What a panel of one match shows of it: the caption strip, a black line of text under it, both clubs'
// names, goals and badges, and under the names how a drawn match was settled (DesenlacePartido).
class CPanelPartido : public CRORIridow {
public:
    static constexpr uint32_t kColorHumano = 0xFFB400;
    // The caption's strip and text, the goals' and the names' fields (a field's background the same as
    // its text gives way, as FondoLegibleCaja says); the line under the caption stays black.
    void PonerColores(CColor fondoTitulo, CColor textoTitulo, CColor fondoGoles, CColor textoGoles, CColor fondoNombres,
                      CColor textoNombres);

    CGFXStaticControl& Titulo() { return m_titulo; }
    CGFXStaticControl& Nombre(int lado) { return m_aNombres[lado & 1]; }
    CGFXStaticControl& Goles(int lado) { return m_aGoles[lado & 1]; }
    CRORIridow& Escudo(int lado) { return m_aEscudos[lado & 1]; }
    CGFXStaticControl& Desenlace() { return m_desenlace; }

protected:
    // Both sides from the match, the goals only with `mostrarGoles`, and with them the settling line;
    // a null match empties the names, goals, badges and that line.
    void PonerLados(const CPartido* partido, bool mostrarGoles);
    virtual void PonerLado(int lado, uint16_t equipo, unsigned goles, bool mostrarGoles) = 0;
    // The club's short name, in the human managers' colour for one of theirs, and its goals when asked.
    void PonerNombreYGoles(int lado, const CEquipo& equipo, unsigned goles, bool mostrarGoles);

    CGFXStaticControl m_titulo;
    CEtiquetaSobreFondo m_linea;  // under the caption
    CGFXStaticControl m_aNombres[2];  // home, away
    CGFXStaticControl m_aGoles[2];
    CRORIridow m_aEscudos[2];
    CEtiquetaSobreFondo m_desenlace;  // under the names: penalties or extra time
};

class CCajaPartido : public CPanelPartido {
public:
    // The 207 x 121 box at `pos` of the parent; false only when the box cannot be created.
    bool Crear(CRORIridow* padre, const CPunto& pos);
    // Fills the box from the match (null: no teams); a side whose team id is 0 keeps what it showed.
    // The goals are written only with `mostrarGoles`.
    void PonerPartido(const CPartido* partido, const char* titulo, const char* subtitulo, bool mostrarGoles);
    void Close() override;

    CGFXStaticControl& Subtitulo() { return m_linea; }

private:
    void PonerLado(int lado, uint16_t equipo, unsigned goles, bool mostrarGoles) override;
};

class CFichaEquipo : public CRORIridow {
public:
    // The 251 x 66 card at `pos`; the extra line in `colorExtra`. False only when the card cannot be
    // created.
    bool Crear(CRORIridow* padre, const CPunto& pos, CColor colorExtra);
    // The caption; with a team id not 0 the team's name and small badge (an unknown id shows neither);
    // then the extra line.
    void PonerEquipo(const char* titulo, uint16_t equipo, const char* extra);

    CGFXStaticControl& Titulo() { return m_titulo; }
    CGFXStaticControl& Nombre() { return m_nombre; }
    CGFXStaticControl& Extra() { return m_extra; }
    CRORIridow& Escudo() { return m_escudo; }

private:
    CEtiquetaSobreFondo m_titulo;
    CEtiquetaSobreFondo m_nombre;
    CEtiquetaSobreFondo m_extra;
    CRORIridow m_escudo;
};
