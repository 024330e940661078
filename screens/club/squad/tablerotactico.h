// The advanced tactics screen's board: the pitch window with its 20 ball-zone cells, the players'
// attack and defence markers with their name tags, the ball marker and the rehearsed plays' walk.
// Positions are in tactic units (454 along the pitch by 275 across); a marker stands on the board
// at the units scaled into the room its own size leaves.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"

class CEquipo;
class CJugador;
class CTactica;
struct CEntradaTactica;

// Shared state of the board: whose tactic, the selected zone, what is shown.
struct CEstadoTablero {
    static constexpr int kSinZona = 20;
    CEquipo* m_pEquipo = nullptr;
    int m_nZona = kSinZona;    // the selected zone 0..19, or none
    int m_nModo = 0;           // 0 both sets, 1 attack only, 2 defence only
    bool m_bNombres = false;   // the players' names beside their markers
    bool m_bRecorrido = false; // the board draws the players' paths instead of the markers
};

// One ball zone's cell: its picture, drawn faint while the zone is selected, framed while it is in
// the position-following trail.
class CZonaTactica : public CGFXControl {
public:
    static constexpr int kNumZonas = 20;
    static constexpr int kNumVecinas = 7;
    static constexpr uint8_t kSinVecina = 255;

    ~CZonaTactica() override;
    int Crear(CRORIridow* tablero, int zona);
    // The zone's rectangle on the board, its neighbours (kSinVecina where there is none).
    static CRectangulo Rectangulo(int zona);
    static void GetVecinas(int zona, uint8_t vecinas[kNumVecinas]);
    static bool SonVecinas(int a, int b);
    // The zone holding a board point: the last, in zone order, whose rectangle holds it; 0 for none.
    static int ZonaEn(const CPunto& pt);
    bool Contiene(const CPunto& pt) const { return Rectangulo(m_nZona).Contiene(pt); }
    // The centre in board pixels, and the half sizes.
    CPunto Centro() const;
    int MedioAncho() const { return Width() / 2; }
    int MedioAlto() const { return Height() / 2; }

    void PaintWindow(CGFXDrawContext& dc) override;
    // The cells let presses through to the board.
    bool AceptaPunto(const CPunto&) const override { return false; }

    int m_nZona = 0;
    bool m_bMarcada = false;
    bool m_bIluminada = false;
    CGFXSurface* m_pEsquinas = nullptr;       // four corner pictures, shared
    CGFXSurface* m_pEsquinasAlfa = nullptr;

private:
    CGFXSurface m_Imagen;
};

class CMarcadorTablero;

// A player's name beside his marker.
class CEtiquetaNombreTactica : public CGFXControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    bool AceptaPunto(const CPunto&) const override { return false; }
};

// A marker of one line-up slot's attack or defence position; it can be dragged inside its drag
// rectangle. Its press, drag and drop reach the screen as notifications 7, 17 and 18.
class CMarcadorTablero : public CGFXButtonControl {
public:
    static constexpr int kAncho = 29;
    static constexpr int kAlto = 30;
    enum Conjunto { kAtaque = 0, kDefensa = 1 };

    ~CMarcadorTablero() override;
    int Crear(CRORIridow* tablero, CEstadoTablero* estado, CJugador* jugador, int hueco, Conjunto conjunto,
              uint32_t id);
    CJugador* GetJugador() const { return m_pJugador; }
    int GetHueco() const { return m_nHueco; }
    Conjunto GetConjunto() const { return m_nConjunto; }

    // Tactic units to the marker's top-left corner on a board of the given size, and back.
    static CPunto APixel(int x, int y, int anchoTablero, int altoTablero);
    static CPunto AUnidades(const CPunto& esquina, int anchoTablero, int altoTablero);

    // The block of its slot in the current tactic (null without one).
    CEntradaTactica* Entrada() const;
    // Places the marker at its set's average position; at its position for a zone.
    void Cargar();
    void MostrarZona(int zona);
    CPunto PosicionZona(int zona) const;
    // Stores the position of a marker dropped at `rc`: the set's average (all 20 entries
    // following) with no zone selected, else only the selected zone's entry.
    void Guardar(const CRectangulo& rc);
    // Moves the marker's top-left corner (and its name tag) there.
    void Mover(int x, int y);
    void Refrescar();
    // The path through the trail's zones (the board's paint while the trail drawing is on).
    void DibujarRecorrido(CGFXDrawContext& dc, const int* zonas, int n, const CGFXSurface* imagen,
                          const CGFXSurface* mascara);
    void MostrarNombre(bool mostrar);

    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseMove(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    bool m_bResaltado = false;
    bool m_bArrastrable = true;
    CRectangulo m_rcArrastre;  // where its top-left corner may go
    CEtiquetaNombreTactica m_Nombre;

private:
    CEstadoTablero* m_pEstado = nullptr;
    CJugador* m_pJugador = nullptr;
    int m_nHueco = 0;  // slot index 0..10
    Conjunto m_nConjunto = kAtaque;
    CPunto m_ptAgarre;
    bool m_bArrastrando = false;
    bool m_bMovido = false;
};

// The ball marker: dragged inside the board by its grab area.
class CBalonTactico : public CGFXButtonControl {
public:
    static constexpr int kAncho = 15;
    static constexpr int kAlto = 14;
    // Places its top-left corner there, kept inside the board.
    void Colocar(int x, int y);
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseMove(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLUp(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CPunto m_ptAgarre;
    bool m_bArrastrando = false;
};

// The pitch window: its presses reach the screen as notification 7 (left button) and 9 (right
// button), with the point kept for the screen to read.
class CTableroTactico : public CGFXControl {
public:
    static constexpr int kAncho = 428;
    static constexpr int kAlto = 260;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseRDown(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;
    CPunto m_ptPulsacion;
};

// The layer over the zone cells (and under the markers) where the players' paths through the
// position trail are drawn; presses go through it to the board.
class CCapaRecorridos : public CGFXControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
    bool AceptaPunto(const CPunto&) const override { return false; }
    class KLBWinTacticasAv* m_pPantalla = nullptr;
};

// A rehearsed play's walk along its points.
class CJugadaSimulada {
public:
    static constexpr int kNumJugadas = 7;
    struct SPunto {
        int32_t x, y, velocidad;  // board pixels; pixels per half step
    };
    explicit CJugadaSimulada(int jugada);
    // One step; false once the play has reached its last point.
    bool Avanzar();
    int GetJugada() const { return m_nJugada; }
    int GetSegmento() const { return m_nSegmento; }
    CPunto GetBalon() const { return CPunto(m_nBalonX, m_nBalonY); }
    static int NumPuntos(int jugada);
    static const SPunto& Punto(int jugada, int i);

private:
    int m_nJugada;
    int m_nSegmento = 0;
    int m_nAvance = 0;
    int m_nBalonX = 0, m_nBalonY = 0;
};
