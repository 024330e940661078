// CBotonJugadorCampo, the line-up and tactics screens' player row (footedness, number, flag, name,
// state or energy, a view of values, morale, role and position), and CIndicadorPosicion, the small
// indicator of how well the player's spot in the tactic suits him.
#pragma once
#include <cstdint>

#include "app/barraemergente.h"

class CEquipo;
class CJugador;

class CIndicadorPosicion : public CGFXControl {
public:
    ~CIndicadorPosicion() override;
    // A 34 by 17 control at the point, level 0.
    int Crear(CRORIridow* padre, const CPunto& pt, uint32_t estilo, uint32_t id);
    // The level 0..3 and its tooltip.
    void PonerNivel(int nivel);
    int GetNivel() const { return m_nNivel; }
    // The markers a level shows: 0 none, 1 small, 2 medium and small, 3 all three.
    static int MarcadoresDeNivel(int nivel) { return nivel >= 1 && nivel <= 3 ? nivel : 0; }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface m_FlechaOn, m_FlechaOff, m_FlechaOnAlfa, m_FlechaOffAlfa;
    CGFXSurface m_Grande, m_GrandeAlfa, m_Media, m_MediaAlfa, m_Pequena, m_PequenaAlfa;
    int m_nNivel = 0;
};

class CBotonJugadorCampo : public CBarraEmergente {
public:
    enum Vista : uint8_t { kFisica = 0, kTecnica = 1, kBalonParado = 2 };

    int Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo, uint32_t id,
              uint32_t extra);
    // The player shown (or none); the tooltip is his state text.
    void PonerJugador(CJugador* jugador);
    CIndicadorPosicion& Indicador() { return m_Indicador; }

    // The fit level shown for a player in his team: his tactical fit, 0 without
    // a staff member of kind 0, lowered by 2 for an effect of 1 and by 1 for 2 or 3.
    static int NivelAdaptacion(const CJugador& jugador, const CEquipo* equipo);
    // The footedness icon slot of the footedness byte (0 right, 1 left, 2 both), -1 none.
    static int IconoPie(uint8_t pie);
    // The value drawn as stars for a view.
    static int ValorVista(const CJugador& jugador, int vista);

    void PaintWindow(CGFXDrawContext& dc) override;

    uint8_t m_nVista = kFisica;

private:
    CIndicadorPosicion m_Indicador;
};

// The sum of the four basic skills (signed bytes).
int SumaCualidadesJugador(const CJugador& jugador);
