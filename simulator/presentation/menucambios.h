// The substitutions and tactics menu "m": both teams in two blocks headed by their names, each with
// a substitution request and its prepared tactics, each once (a club with fewer than four plays
// every slot with its first: one row); a block whose team no human manages is disabled.
#pragma once

#include "simulator/presentation/menuspartido.h"

class CEquipoControl;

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
    // The option (kSeparador1 .. kVolver) a row of the menu shows; -1 past the rows.
    int OpcionDeFila(int fila) const;
    // The row an option stands on; -1 for a tactic left out as a repeat of an earlier one.
    int FilaDeOpcion(int opcion) const;
    // Whether a side's tactic slot plays just what an earlier slot of it plays (the same name and
    // every slot's positions): such a slot gets no row of its own.
    static bool TacticaRepetida(const CEquipoControl& e, int tactica);

private:
    // A tactic chosen for a side, or a substitution asked for it.
    void ElegirTactica(int lado, int tactica);
    void PedirCambioLado(int lado);
    COpcionMenu3D m_aOpciones[kNumOpciones];
    int m_anFilas[kNumOpciones] = {};  // the option of each row shown
    int m_nFilas = 0;
};

// The letter of a pending substitution asked for from the menu, by the engine's language.
const char* LetraCambioMenu();
