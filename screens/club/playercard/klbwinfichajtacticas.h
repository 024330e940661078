// The player card's tactics page (its default page): where the player stands in his team's current
// tactic on a small pitch, his role with the roles popup to change it, and his season statistics.
// CTiraRol is the role strip, CCampoTactica the small pitch with its two markers, and
// CEstadisticasTactica the statistics table.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/gfx/ventana.h"
#include "screens/mapamensajes.h"

class CEquipo;
class CJugador;
struct CEntradaTactica;

// The role strip: "ROL", the arrow that opens the roles popup, the role's picture and name.
class CTiraRol : public CGFXDialog {
public:
    static constexpr uint32_t kIdFlecha = 101;

    ~CTiraRol() override;
    int Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador, CRORIridow* ficha);
    // Runs the roles popup over the card; a flow code ends the card with it.
    void OnElegirRol(CRORIridow*);
    void Close() override;
    // The role's picture beside the arrow.
    void PaintWindow(CGFXDrawContext& dc) override;
    CGFXButtonControl& Flecha() { return m_Flecha; }
    const char* NombreRol() const { return m_NombreRol.GetText(); }
    int RolMostrado() const { return m_nRolMostrado; }

    GFXW_MAPA_MENSAJES();

private:
    void CrearRol();

    CJugador* m_pJugador = nullptr;
    CRORIridow* m_pFicha = nullptr;
    int m_nRolMostrado = -1;
    CGFXStaticControl m_Titulo, m_NombreRol;
    CGFXButtonControl m_Flecha;
    CGFXSurface m_FlechaOff, m_FlechaOn, m_FlechaOffAlfa, m_FlechaOnAlfa;
};

// The small pitch (271 x 171) with the player's attacking point (an arrow) and defending point (a
// ball) in his team's current tactic; nothing for a player outside the starting eleven.
class CCampoTactica : public CGFXDialog {
public:
    static constexpr int kAncho = 271;
    static constexpr int kAlto = 171;
    static constexpr uint32_t kIdFlecha = 102;
    static constexpr uint32_t kIdBola = 103;

    ~CCampoTactica() override;
    int Crear(CRORIridow* padre, const CPunto& pt, const CEquipo* equipo, const CJugador& jugador);
    void Close() override;
    // A point of the tactic (454 x 275 units) on the small pitch, truncated toward zero.
    static CPunto Escalar(int x, int y);
    // The tactic entry of the player's slot in his team's current tactic, or null.
    static const CEntradaTactica* Entrada(const CEquipo* equipo, const CJugador& jugador);
    CGFXButtonControl& MarcaFlecha() { return m_Flecha; }
    CGFXButtonControl& MarcaBola() { return m_Bola; }

private:
    CGFXSurface m_ImgFlecha, m_ImgFlechaAlfa, m_ImgBola, m_ImgBolaAlfa;
    CGFXButtonControl m_Flecha, m_Bola;
};

// The season statistics: thirteen rows of a label and a value.
class CEstadisticasTactica : public CGFXControl {
public:
    static constexpr int kNumFilas = 13;
    static constexpr int kAnchoTitulo = 152;  // the labels' column; the values follow it
    // The face a label is drawn in: the table's own, or a smaller one that fits the column.
    static const char* FuenteTitulo(const char* texto);
    void PonerJugador(const CJugador* j) { m_pJugador = j; }
    // The label and the value text of row k (0..12) for a player (a 32-byte buffer).
    static const char* Titulo(int fila);
    static const char* Valor(const CJugador& jugador, int fila, char* buffer, int tam);
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CJugador* m_pJugador = nullptr;
};

class CPaginaTacticas : public CRORIridow {
public:
    ~CPaginaTacticas() override;
    // Creates the page for the card's player; the title goes into the card's title label.
    int Crear(CRORIridow* ficha, const CRectangulo& rc, CGFXStaticControl* titulo, CJugador* jugador);
    // Deletes the strip, the table and the pitch, then closes the window.
    void Close() override;
    void PaintWindow(CGFXDrawContext& dc) override;

    CTiraRol* Tira() { return m_pTira; }
    CCampoTactica* Campo() { return m_pCampo; }
    CEstadisticasTactica* Estadisticas() { return m_pEstadisticas; }
    const char* NombreTactica() const { return m_NombreTactica.GetText(); }

private:
    CTiraRol* m_pTira = nullptr;
    CEstadisticasTactica* m_pEstadisticas = nullptr;
    CCampoTactica* m_pCampo = nullptr;
    CGFXStaticControl m_NombreTactica, m_TituloEstadisticas;
    CGFXSurface m_Campo, m_Arriba, m_ArribaAlfa, m_Medio, m_MedioAlfa, m_Abajo, m_AbajoAlfa, m_Linea;
};
