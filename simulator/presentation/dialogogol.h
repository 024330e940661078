// The goal-saving dialog "l" (a goal's name and description, saved as a goal file or as a video with
// a compressor, a size and a file name; its bar shows a goal file's writing) and the penalty
// shoot-out board "q" (the title, both team names and up to five kick marks after each).
#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "platform/lienzo/gl/menu3d.h"
#include "simulator/presentation/menuspartido.h"

class CSimulador;
struct SGuardarGol;

// The millisecond clock the timed elements read (the platform's by default; tests give their own).
extern uint32_t (*g_pRelojMenusPartido)();
uint32_t RelojMenusPartido();
// Whether an element shown at `inicio` for `duracion` ms is still shown at `ahora`: up to start +
// duration inclusive, the differences taken unsigned so that a wrapped clock changes nothing.
bool DentroDeTiempo(uint32_t inicio, uint32_t duracion, uint32_t ahora);

class CDialogoGuardarGol : public CGFX3DMenu {
public:
    static constexpr int kNumOpciones = 8;
    enum : int { kNombre = 0, kDescripcion, kFormato, kCodec, kResolucionVideo, kArchivo, kGrabar, kCancelar };
    explicit CDialogoGuardarGol(CSimulador* sim);
    void Distribuir();
    void Dibuja(CGFX3DDevice& d) override;
    void EvTeclaArriba() override;
    void EvTeclaAbajo() override;
    void EvPulsa() override;
    bool QuieroPararJuego() override { return Visible(); }
    void CambiarFormato();
    void MostrarCodec();
    void SiguienteResolucion();
    // The bar's value, kept within 0..1.
    void PonerFraccion(float f);
    float Fraccion() const { return m_Barra.Valor(); }
    const char* NombreGol() const { return m_aEdicion[0].Texto(); }
    const char* DescripcionGol() const { return m_aEdicion[1].Texto(); }
    const char* NombreArchivo() const { return m_aEdicion[2].Texto(); }
    int GrabarVideo() const { return m_bGrabarVideo; }
    int Resolucion() const { return m_nResolucion; }
    int Codec() const { return m_nCodec; }
    // The choices as the goal save takes them.
    SGuardarGol Eleccion() const;
    CGFX3DMenuOption& OpcionDialogo(int i) { return *Opcion(i); }
    // Shows it for input: visible, active, the list's active menu with the open flag.
    void Abrir();
    // What the save button does once accepted (the simulator's goal save by default).
    void (*m_pGuardar)(CSimulador* sim, const CDialogoGuardarGol& dialogo) = nullptr;

    uint8_t m_bVideoPosible = 0;

private:
    void Cerrar();
    void Mover(int paso);
    CSimulador* m_pSim;
    CGFX3DMOEditBox m_aEdicion[3];  // name, description, file name
    CGFX3DMenuOption m_aEleccion[3];  // format, compressor, resolution
    CGFX3DMenuOption m_aBotones[2];   // save, cancel
    CGFX3DBarraProgreso m_Barra;
    int m_bGrabarVideo = 0;
    int m_nResolucion = 2;
    int m_nCodec = 0;
};

// Makes the dialog "l" (hidden and inactive) unless it exists; none in presentation mode 2.
CDialogoGuardarGol* CrearDialogoGuardarGol(CSimulador& sim);

class CMarcadorPenaltis : public CGFX3DMenu {
public:
    CMarcadorPenaltis(const char* local, const char* visitante);
    void Vaciar();
    void AnotarPrimeraFila(uint8_t r);
    void AnotarSegundaFila(uint8_t r);
    void Mostrar(uint32_t duracion);
    void Dibuja(CGFX3DDevice& d) override;
    // Places the board and the marks for a screen, clear of the bottom rows the scoreboard strip
    // covers (`tapadas`) and 4 rows above `techo`, the top of the away scorers' box beneath it
    // where the strip has one; the marks' screen areas after it.
    void Distribuir(int ancho, int alto, int tapadas = 0, int techo = std::numeric_limits<int>::max());
    int Cuenta(int fila) const { return m_anCuenta[fila]; }
    // A row's kick i: 1 scored, 0 missed.
    uint8_t Resultado(int fila, int i) const { return m_aResultados[fila][i]; }
    const CGFX3DSprite& Marca(int fila, int i) const { return m_aMarcas[fila][i]; }
    CGFX3DMenuOption& Linea(int i) { return m_aLineas[i]; }

private:
    CGFX3DMenuOption m_aLineas[3];  // title, home, away
    CGFX3DSprite m_aMarcas[2][5];
    uint8_t m_aResultados[2][5] = {};
    int m_anCuenta[2] = {0, 0};
    uint32_t m_nInicio = 0, m_nDuracion = 0;
};

// A club's name on its row of the shoot-out board: the whole name where it fits the row before the
// marks, else the club's short name from the game's world (the whole name when it has none).
std::string NombreFilaTanda(uint16_t equipo, const char* nombre);

// In the shoot-out: the board "q" made on first use and refilled from the current round of kicks,
// each on its side's row (home first; the side that kicked first may be either), shown for four
// seconds.
void ActualizarMarcadorPenaltis(CSimulador& sim);
