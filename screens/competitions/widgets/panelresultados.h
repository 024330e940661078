// CPanelResultadosJornada: the list of one matchday's matches on a league's matchday page, with its
// rows (CFilaResultado): badges, names and, once played and allowed, the score.
#pragma once
#include <cstdint>

#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"

class CPanelResultadosJornada;
class CPartido;

class CFilaResultado : public CGFXControl {
public:
    // Kind 0 the first row, 1 a middle row, anything else the last row (their frame pictures).
    bool Crear(CPanelResultadosJornada* panel, const CRectangulo& rc, int tipo);
    // Keeps the two badges (the clubs' own pictures) and makes their shadow masks. Always true.
    bool PonerEscudos(CGFXSurface* local, CGFXSurface* visitante);
    // The row's place in its panel (the panel's row count when it is not there).
    int Indice() const;
    void GFXEvMouseIn(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CPanelResultadosJornada* m_pPanel = nullptr;
    CGFXSurface m_fondo;
    CGFXSurface m_fondoMascara;
    CGFXSurface* m_pEscudoLocal = nullptr;  // the clubs' pictures, not owned
    CGFXSurface* m_pEscudoVisitante = nullptr;
    CGFXSurface m_sombraLocal;
    CGFXSurface m_sombraVisitante;
};

class CPanelResultadosJornada : public CRORIridow {
public:
    static constexpr int kColores = 13;
    CPanelResultadosJornada() = default;
    ~CPanelResultadosJornada() override;

    // Creates the panel at (44, 159) of `padre` with a title bar and one row per match; false when the
    // panel's window cannot be created. Called again after Close it builds its lists anew.
    bool Crear(CRORIridow* padre, uint16_t equipo, const uint32_t colores[kColores], CPartido* const* partidos,
               uint16_t numPartidos);
    // Takes the matches of the rows (one per row) and whether scores are shown; repaints the rows.
    void PonerPartidos(CPartido* const* partidos, bool mostrarResultado);

    uint16_t NumPartidos() const { return m_nPartidos; }
    CFilaResultado* Fila(int i) const { return i >= 0 && i < m_nPartidos && m_pFilas ? &m_pFilas[i] : nullptr; }
    const CPartido* Partido(int i) const { return i >= 0 && i < m_nPartidos && m_ppPartidos ? m_ppPartidos[i] : nullptr; }
    bool MostrarResultado() const { return m_bMostrarResultado != 0; }
    uint16_t Equipo() const { return m_nEquipo; }
    CColor Color(int i) const { return CColor(m_anColores[i]); }
    CRORIridow& Titulo() { return m_titulo; }

private:
    friend class CFilaResultado;
    void LiberarListas();

    CGFXStaticControl m_titulo;
    CGFXSurface m_tituloImagen;
    CGFXSurface m_tituloMascara;
    CGFXStaticControl m_textoIzquierdo;
    CGFXStaticControl m_textoDerecho;
    uint32_t m_anColores[kColores] = {};
    uint16_t m_nPartidos = 0;
    CPartido** m_ppPartidos = nullptr;  // owned array; the records are the competition's
    uint8_t m_bMostrarResultado = 0;
    CFilaResultado* m_pFilas = nullptr;  // owned array
    uint16_t m_nEquipo = 0;
};
