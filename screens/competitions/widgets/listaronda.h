// CListaRonda, the list of the ties of an early cup round (with a scroll bar when they do not fit),
// and CFilaEliminatoria, its row: both names and up to three result columns of one tie.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "core/partido.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/filaidavuelta.h"
#include "screens/mapamensajes.h"

class CFilaEliminatoria : public CFilaIdaVuelta {
public:
    static constexpr uint32_t kColorHumano = 0xFFB400;
    static constexpr uint32_t kColorTexto = 0x264090;  // (38, 64, 144)
    // The human club's and the followed winner's colours on a row too light for them.
    static constexpr uint32_t kColorHumanoOscuro = 0x8A3C00;
    static constexpr uint32_t kColorSeguidoOscuro = 0x6B5000;

    // The colour of the winner's name and numbers; repaints.
    void PonerColores(CColor ganador);
    void PaintWindow(CGFXDrawContext& dc) override;

    // The row's own copies of the two legs (the list writes them).
    CPartido m_ida;
    CPartido m_vuelta;
};

class CListaRonda : public CGFXDialog {
public:
    static constexpr uint32_t kColorSeguido = 0xFFDF00;  // winner colour of the followed team's rows

    CListaRonda() = default;
    ~CListaRonda() override;

    // Creates the list in `rc` of the parent for `numEliminatorias` ties shown `filas` at a time; the
    // ties of `equipo` get the highlight colour. More ties than rows: 16 pixels wider, with a scroll bar;
    // fewer: as many rows as ties, the height shrunk to them. False when the window cannot be made, when
    // there is no row to show or when a row cannot be made.
    bool Crear(CRORIridow* padre, const CRectangulo& rc, uint16_t equipo, int filas, int numEliminatorias,
               bool repetir, bool soloIda);
    // Takes one first-leg record per tie and, for two-legged rounds, one second-leg record (a null array
    // or entry stands for an empty record); shows the ties from the scroll position.
    void PonerPartidos(CPartido* const* idas, CPartido* const* vueltas);
    // Fills the rows with the ties from `primera` on.
    void Refrescar(int primera);
    void Close() override;
    GFXW_MAPA_MENSAJES();

    int NumFilas() const { return m_nFilas; }
    int NumEliminatorias() const { return m_nEliminatorias; }
    uint16_t Equipo() const { return m_nEquipo; }
    bool TieneBarra() const { return m_barra.IsCreated(); }
    CScrollBarKlb& Barra() { return m_barra; }
    CFilaEliminatoria* Fila(int i) const { return m_pFilas && i >= 0 && i < m_nFilas ? &m_pFilas[i] : nullptr; }
    // The scroll bar's handler (every move of the bar): the rows from its position.
    void Desplazado(CRORIridow* control);

private:
    void Liberar();

    bool m_bRepetir = false;
    bool m_bSoloIda = false;
    uint16_t m_nEquipo = 0;
    int m_nFilas = 0;
    int m_nEliminatorias = 0;
    CFilaEliminatoria* m_pFilas = nullptr;  // owned array of m_nFilas rows
    CPartido** m_ppIdas = nullptr;          // owned arrays of m_nEliminatorias pointers; the records are the page's
    CPartido** m_ppVueltas = nullptr;
    CPartido m_vacio;
    CScrollBarKlb m_barra;
    CGFXSurface m_lineaArriba, m_lineaArribaAlfa;
    CGFXSurface m_lineaAbajo, m_lineaAbajoAlfa;
    CGFXSurface m_lineaCentro, m_lineaCentroAlfa;
};
