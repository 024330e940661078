// The substitutions and tactics menu "m": both teams in two blocks headed by their names, each with
// a substitution request and its four prepared tactics; a block whose team no human manages is
// disabled.
#pragma once

#include "simulator/presentation/menuspartido.h"

class CMenuCambios : public CSubmenuPartido {
public:
    static constexpr int kNumOpciones = 13;
    enum : int {
        kSeparador1 = 0, kCambio1 = 1, kTactica1 = 2,   // tactics of team 1: 2..5
        kSeparador2 = 6, kCambio2 = 7, kTactica2 = 8,   // tactics of team 2: 8..11
        kVolver = 12
    };
    CMenuCambios(CSimulador* sim, const char* titulo);
    // Team names and tactic names, the blocks of the human teams enabled, the cursor off the names.
    int Abrir() override;
    // The cursor never rests on a team's name.
    void EvTeclaArriba() override;
    void EvTeclaAbajo() override;
    int AvisaClick() override;
    COpcionMenu3D& OpcionCambios(int i) { return m_aOpciones[i]; }

private:
    // A tactic chosen for a side, or a substitution asked for it.
    void ElegirTactica(int lado, int tactica);
    void PedirCambioLado(int lado);
    COpcionMenu3D m_aOpciones[kNumOpciones];
};

// The letter of a pending substitution asked for from the menu, by the engine's language.
const char* LetraCambioMenu();
