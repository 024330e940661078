// The standings rows of the league tables (standard, English and Italian), the framed box and the
// competition caption at the top left of the competition screens.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/superficie.h"

class CCabeceraJugador;
class CEquipo;
class CGFXStaticControl;
class CVentanaTexto;

class CPaginaClasificacion;

// One line of a table as the page hands it to the row.
struct CDatosFilaClasificacion {
    uint16_t m_nEquipo = 0;
    uint32_t m_nTendencia = 1;  // 0 up, 1 unchanged, 2 down; another value keeps the icon shown
    uint16_t m_nPuntos = 0;
    uint16_t m_nJugados = 0;
    uint16_t m_nGanados = 0;
    uint16_t m_nEmpatados = 0;
    uint16_t m_nPerdidos = 0;
    uint16_t m_nGolesFavor = 0;
    uint16_t m_nGolesContra = 0;
    int32_t m_nMedia = 0;  // the English average; only the Italian row shows it
};

// Columns of a row: the name, then played, won, drawn, lost, goals for and goals against.
enum EColumnaFila : int {
    kColumnaNombre = -1,
    kColumnaJugados = 0,
    kColumnaGanados,
    kColumnaEmpatados,
    kColumnaPerdidos,
    kColumnaGolesFavor,
    kColumnaGolesContra,
    kColumnaNinguna = 99,
};

class CFilaClasificacion : public CGFXButtonControl {
public:
    static constexpr uint32_t kColorNombreHumano = 0x031E85;
    static constexpr int kResultadoFichaJugador = 955;

    // Kind 1 the first row, 2 the last, another a middle row. The rectangle is enlarged by a pixel on
    // each side (the caller's is changed); the row draws in the rectangle it was given.
    bool Crear(CRORIridow* padre, CRectangulo& rc, uint32_t posicion, int tipo);
    // Takes the line and its trend icon; repaints.
    void PonerFila(const CDatosFilaClasificacion& fila);
    const CDatosFilaClasificacion& Fila() const { return m_fila; }
    uint32_t Posicion() const { return m_nPosicion; }

    // The column under x for this row's club (kColumnaNinguna outside them), as a click counts it.
    EColumnaFila ColumnaClic(int x) const;

    void GFXEvMouseMove(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

    CPaginaClasificacion* m_pPagina = nullptr;  // the owner page, set after Crear; not owned

protected:
    // The drawn rectangles and the hover ranges of a variant: left and right edges, name first.
    struct CColumnas {
        int texto[8][2];  // name, points, played, won, drawn, lost, goals for, goals against
        int sobre[7][2];  // name, played .. goals against
        bool media;       // the average column (310-329)
    };
    virtual const CColumnas& Columnas() const;
    virtual const char* CarpetaFondo() const;
    virtual const char* PrefijoFondo() const;
    // The click ranges of the club: name, played .. goals against.
    virtual void RangosClic(const class CEquipo* equipo, int rangos[7][2]) const;
    static const CColumnas& ColumnasEstandar();
    static const CColumnas& ColumnasItalia();
    static const CColumnas& ColumnasInglesa();

private:
    int Valor(EColumnaFila c) const;
    EColumnaFila ColumnaSobre(int x) const;
    void ClicNombre(class CEquipo* equipo);

    CPunto m_ptRaton{-1, -1};
    uint32_t m_nPosicion = 0;
    CDatosFilaClasificacion m_fila;
    CGFXSurface m_apagada;
    CGFXSurface m_apagadaMascara;
    CGFXSurface m_encendida;
    CGFXSurface m_encendidaMascara;
    CGFXSurface m_tendencia;
    CGFXSurface m_tendenciaMascara;
    CRectangulo m_rcDibujo;  // the caller's rectangle, in the row's coordinates
};

class CFilaClasificacionInglesa : public CFilaClasificacion {
protected:
    const CColumnas& Columnas() const override;
    void RangosClic(const class CEquipo* equipo, int rangos[7][2]) const override;
};

class CFilaClasificacionItalia : public CFilaClasificacion {
protected:
    const CColumnas& Columnas() const override;
    const char* CarpetaFondo() const override;
    const char* PrefijoFondo() const override;
};

// A window that fills its client area with its background colour and frames it in its foreground one.
class CVentanaMarco : public CRORIridow {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

// Fills the two-line caption with the current competition's long name and what the current date is in
// it for the club (upper case); the club's id goes into the window's data word. False without a current
// competition or when the window cannot be created.
bool CrearTituloCompeticion(CVentanaTexto& titulo, CRORIridow* padre, uint32_t equipo);
