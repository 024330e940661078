// CMarcadorEliminatoria, the board of the eight ties of a round of sixteen, its rows (CFilaMarcador)
// and its six-tie form (CMarcadorIntertoto).
#pragma once
#include <cstdint>

#include "core/partido.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/filaidavuelta.h"

class CFilaMarcador : public CFilaIdaVuelta {
public:
    static constexpr uint32_t kColorHumano = 0xFFB400;
    // The human-managed club's name on a row too light for its orange, as the round lists write it.
    static constexpr uint32_t kColorHumanoOscuro = 0x8A3C00;

    // Text colours: rows with a human-managed team, other rows, the winner.
    void PonerColores(CColor humano, CColor normal, CColor ganador);
    // Copies both legs (null: an empty record), takes the first leg's badges and makes their shadows;
    // repaints.
    void PonerPartidos(const CPartido* ida, const CPartido* vuelta);
    void PaintWindow(CGFXDrawContext& dc) override;

    const CPartido& Ida() const { return m_ida; }
    const CPartido& Vuelta() const { return m_vuelta; }
    CColor ColorHumano() const { return m_cHumano; }
    CColor ColorNormal() const { return m_cNormal; }

private:
    CColor m_cHumano = CColor(0, 0, 0);
    CColor m_cNormal = CColor(0, 0, 0);
    CPartido m_ida;
    CPartido m_vuelta;
    CGFXSurface* m_apEscudos[2] = {nullptr, nullptr};  // the clubs' pictures, not owned
    CGFXSurface m_aSombras[2];
};

class CMarcadorEliminatoria : public CGFXDialog {
public:
    static constexpr int kEliminatorias = 8;

    CMarcadorEliminatoria();

    // The 488 x 257 board at `pos` with its eight rows; all legs empty. False when the window or any row
    // cannot be created.
    bool Crear(CRORIridow* padre, const CPunto& pos, uint16_t equipo, bool repetir, bool soloIda);
    // Eight first legs and, for two-legged boards, eight second legs (null array or entry: empty record).
    void PonerPartidos(CPartido* const* idas, CPartido* const* vueltas);

    CFilaMarcador& Fila(int i) { return m_aFilas[i & 7]; }
    const CPartido* Ida(int i) const { return i >= 0 && i < kEliminatorias ? m_apIdas[i] : nullptr; }
    const CPartido* Vuelta(int i) const { return i >= 0 && i < kEliminatorias ? m_apVueltas[i] : nullptr; }

protected:
    // Creates the board window of height `alto` and `n` rows of `filas` at the rows' places; false when
    // the window or a row fails.
    bool CrearFilas(CRORIridow* padre, const CPunto& pos, int alto, CFilaMarcador* filas, int n);
    // Points `n` legs at the empty record.
    void Vaciar(CPartido** idas, CPartido** vueltas, int n);
    // The board's club and modes with `n` empty legs, then its window and rows (CrearFilas).
    bool CrearTablero(CRORIridow* padre, const CPunto& pos, int alto, CFilaMarcador* filas, CPartido** idas,
                      CPartido** vueltas, int n, uint16_t equipo, bool repetir, bool soloIda);
    // Fills `n` rows from the legs, hiding a leg's results until every one of them is played.
    void Rellenar(CFilaMarcador* filas, CPartido** idas, CPartido** vueltas, int n, CPartido* const* nuevasIdas,
                  CPartido* const* nuevasVueltas);

    bool m_bRepetir = false;
    bool m_bSoloIda = false;
    uint16_t m_nEquipo = 0;
    CPartido m_vacio;
    CFilaMarcador m_aFilas[kEliminatorias];
    CPartido* m_apIdas[kEliminatorias] = {};
    CPartido* m_apVueltas[kEliminatorias] = {};
};

// The six-tie form of the board: six further rows of its own on a 488 x 225 board (the eight rows of
// the board part stay uncreated).
class CMarcadorIntertoto : public CMarcadorEliminatoria {
public:
    static constexpr int kEliminatoriasSeis = 6;

    CMarcadorIntertoto();

    bool CrearSeis(CRORIridow* padre, const CPunto& pos, uint16_t equipo, bool repetir, bool soloIda);
    void PonerSeisPartidos(CPartido* const* idas, CPartido* const* vueltas);

    CFilaMarcador& FilaSeis(int i) { return m_aFilasSeis[(i % kEliminatoriasSeis + kEliminatoriasSeis) % kEliminatoriasSeis]; }

private:
    CFilaMarcador m_aFilasSeis[kEliminatoriasSeis];
    CPartido* m_apIdasSeis[kEliminatoriasSeis] = {};
    CPartido* m_apVueltasSeis[kEliminatoriasSeis] = {};
};
