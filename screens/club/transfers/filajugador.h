// CFilaJugador, the two-line player summary of the portfolio and the state of offers (badge,
// energy, skills, morale, form, average, position and line; the club and, when known, the
// contract's price, wage and years), whose button opens the player's card; CVentanaSecretario,
// the technical secretary's photo, kind and level.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/textodinero.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/mapamensajes.h"

class CJugador;
struct CEmpleado;

class CFilaJugador : public CGFXDialog {
public:
    static constexpr uint32_t kIdBoton = 300;
    static constexpr int kAncho = 475;
    static constexpr int kAlto = 35;

    ~CFilaJugador() override;
    // The row at (x, y) with a player (or none) and the contract-information flag; enabled exactly
    // when it has a player. 0 when the window cannot be made.
    int Crear(CRORIridow* padre, int x, int y, CJugador* jugador, uint8_t contrato, int ancho = kAncho,
              int alto = kAlto);
    // Another player (or none) and flag; repaints.
    void Poner(CJugador* jugador, uint8_t contrato);
    CJugador* GetJugador() const { return GetDataPtr<CJugador>(); }
    uint8_t Contrato() const { return m_bContrato; }
    CGFXButtonControl& Boton() { return m_Boton; }
    // The lit picture drawn under a pressed row.
    void PonerResalte(const CGFXSurface* imagen, const CGFXSurface* mascara);
    // The way the list writes its clauses and its wages, each the same on every row
    // (ColumnasDineroFilas); a row without it writes each amount as it fits alone.
    void PonerColumnasDinero(const CColumnaDinero& clausulas, const CColumnaDinero& sueldos);

    // Command 300: the card of the row's player; ends the screen below with 955.
    void AbrirFicha(CRORIridow* control);

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

    CColor m_ColorNombre = CColor(0xF7, 0xF3, 0xF7);
    CColor m_Color2 = CColor(0x84, 0x82, 0x84);

protected:
    uint8_t m_bContrato = 1;
    CGFXButtonControl m_Boton;
    const CGFXSurface* m_pResalte = nullptr;
    const CGFXSurface* m_pResalteMascara = nullptr;
    std::optional<CColumnaDinero> m_Clausulas;
    std::optional<CColumnaDinero> m_Sueldos;
};

// A list's player and whether his contract is shown (CFilaJugador::Poner's flag).
struct SFilaDinero {
    const CJugador* jugador;
    uint8_t contrato;
};
// The way a list of rows writes its clauses and wages: over every row of the list, those in view or
// not, so that a column does not read "688 000 000" over "1 250 M"; the clause and the wage beside it
// share it, so that a row does not mix the two either.
void ColumnasDineroFilas(const std::vector<SFilaDinero>& filas, CColumnaDinero& clausulas, CColumnaDinero& sueldos);

class CVentanaSecretario : public CRORIridow {
public:
    static constexpr int kTipoSecretario = 7;
    // The window at its rectangle with the staff photo; the member shown (or none).
    int Crear(CRORIridow* padre, const CRectangulo& rc, const CEmpleado* secretario);
    void Poner(const CEmpleado* secretario);
    const CEmpleado* GetSecretario() const { return GetDataPtr<const CEmpleado>(); }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CGFXSurface m_Foto;
};
