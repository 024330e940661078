// CListaMultiColumna, the sortable multi-column list control: its header strip, its rows with
// their column tests and sort, and the hand-over of rows to the screen's row windows; the header
// button and the footedness legend.
#pragma once
#include <cstdint>
#include <vector>

#include "core/textodinero.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"

class CJugador;
class CListaMultiColumna;

// A window that shows one row of a list: an engine button whose data word
// holds the row's record and that knows the list kind it shows. The list
// writes the record, the kind, the enabled state, the tooltip and the check
// state (set on the selected row).
class CVentanaFila : public CGFXButtonControl {
public:
    int m_nTipoLista = 0;
    // The list that hands this row its records (set as the list takes the row), or null.
    const CListaMultiColumna* m_pListaFilas = nullptr;
};

// A row of the list: the record it shows and the list's sort column and
// direction. Rows of every kind but statistics and injuries compare players.
class CFilaLista {
public:
    CFilaLista() = default;
    CFilaLista(const void* registro, uint8_t invertido, int columna)
        : m_pRegistro(registro), m_bInvertido(invertido), m_nColumna(columna)
    {
    }
    virtual ~CFilaLista() = default;
    CFilaLista(const CFilaLista&) = default;
    // Copies record, direction and column.
    CFilaLista& operator=(const CFilaLista&) = default;

    // Whether this row goes before `otra` in the list's order.
    virtual bool Precede(const CFilaLista& otra) const;
    // Whether the two rows differ in the sort column (the direction does not count).
    virtual bool Distinta(const CFilaLista& otra) const;

    const CJugador* Jugador() const { return static_cast<const CJugador*>(m_pRegistro); }

    const void* m_pRegistro = nullptr;
    uint8_t m_bInvertido = 0;
    int m_nColumna = 0;

protected:
    // The player-column test without the direction: -1 unhandled, else 0/1.
    int PrecedeJugador(const CFilaLista& otra) const;
    int DistintaJugador(const CFilaLista& otra) const;
};

// A row of the statistics lists: season totals (kind 3) or the current match (kind 4).
class CFilaEstadisticas : public CFilaLista {
public:
    CFilaEstadisticas() = default;
    CFilaEstadisticas(const void* registro, uint8_t invertido, int columna, uint8_t temporada)
        : CFilaLista(registro, invertido, columna), m_bTemporada(temporada)
    {
    }
    bool PrecedeEstadistica(const CFilaEstadisticas& otra) const;
    bool DistintaEstadistica(const CFilaEstadisticas& otra) const;

    uint8_t m_bTemporada = 0;

private:
    // The player's 17 counters for this row, or null (a match without his entry).
    const uint32_t* Contadores() const;
};

// A row of the injuries list.
class CFilaLesion : public CFilaLista {
public:
    using CFilaLista::CFilaLista;
    bool PrecedeLesion(const CFilaLesion& otra) const;
    bool DistintaLesion(const CFilaLesion& otra) const;
};

class CListaMultiColumna;

// Where the player lists (kinds 0 to 2, and their fixed strips 15 to 17) lay out the columns that
// their rows draw under: each kind's middle block from kXMedio, then the average, the role and the
// position. Variant 2 has neither the number nor the energy: its columns stand kSinNumero further left.
namespace ColumnasJugador {
constexpr int kXMedio = 166;
constexpr int kNumMedio[3] = {6, 6, 5};
constexpr int kAnchoMedio[3][6] = {{18, 24, 19, 20, 19, 20}, {20, 24, 19, 19, 20, 18}, {25, 23, 24, 23, 25, 0}};
constexpr int kXMedia = 286, kXRol = 313, kXDem = 343;
// The position's column ends here in variants 0 and 1; variants 3 and 4 run it to the strip's end.
constexpr int kFinDem = 373;
constexpr int kSinNumero = 51;
// The columns of middle column k of kind `tipo` (0 to 2).
constexpr int XMedio(int tipo, int k)
{
    int x = kXMedio;
    for (int i = 0; i < k; ++i)
        x += kAnchoMedio[tipo][i];
    return x;
}
}  // namespace ColumnasJugador

// A clickable column header: its data word holds its column type.
class CBotonCabecera : public CGFXButtonControl {
public:
    void PaintWindow(CGFXDrawContext& dc) override;
};

class CListaMultiColumna : public CGFXControl {
public:
    static constexpr int kNumCabeceras = 16;
    static constexpr int kNumTipos = 18;  // kinds 0..17; 18 = none
    static constexpr int kAltoCabecera = 17;

    CListaMultiColumna() = default;
    ~CListaMultiColumna() override;

    // Creates the control at (x, y) with an empty rectangle, loads the first
    // column's header pictures and sets the kind without refresh. 0 (nothing
    // else done) when the window cannot be created.
    int Crear(CRORIridow* padre, int x, int y, int tipo, int variante, int sinUso);
    // Builds the kind's column set and applies its default sort; with
    // `refrescar`, refreshes the rows and tells the screen.
    void PonerTipo(int tipo, bool refrescar);
    int GetTipo() const { return m_nTipo; }
    int GetVariante() const { return m_nVariante; }
    int GetColumnaOrden() const { return m_nColumnaOrden; }
    uint8_t GetInvertido() const { return m_bInvertido; }
    void PonerColumnaOrden(int columna);
    // The column every kind set from now on is first sorted by, in place of the variant's own (the
    // name in variant 2, else column 0); -1 gives the variant's back.
    void PonerOrdenInicial(int columna) { m_nOrdenInicial = columna; }
    void PonerInvertido(uint8_t invertido);
    void InvertirOrden() { PonerInvertido(m_bInvertido == 0 ? 1 : 0); }

    void AnadirFila(const void* registro);
    void AnadirFilas(const void* const* registros, int n);
    void QuitarFila(const void* registro);
    // Empties the active rows (no refresh).
    void VaciarFilas();
    int NumFilas() const;
    // The record of row r of the active rows, or null.
    const void* GetRegistro(int r) const;
    void PonerPrimeraFila(int fila) { m_nPrimeraFila = fila; }
    int GetPrimeraFila() const { return m_nPrimeraFila; }
    // First-letter jump: the row to scroll to.
    int BuscarInicial(char c) const;
    // Optionally sorts, then hands the rows to the row windows.
    void Refrescar(bool ordenar);
    void AnadirVentanaFila(CVentanaFila* ventana);
    void AnadirVentanaAsociada(CRORIridow* ventana);
    int GetNumVentanasFila() const { return static_cast<int>(m_VentanasFila.size()); }

    // The injuries list's weeks column: its width with the short head, and the pixels it takes from
    // the injury's column before it for the present language's whole word (none where it fits).
    static constexpr int kAnchoSemanasLesion = 32;
    static int SemanasLesionDeMas();

    CBotonCabecera& Cabecera(int i) { return m_aCabeceras[i]; }
    CGFXStaticControl& CabeceraFija(int i) { return m_aCabecerasFijas[i]; }
    // Headers created now (clickable or fixed).
    int NumCabecerasAbiertas() const;

    // The column sets of the kinds.
    void ColumnasGenerales();
    void ColumnasEspecificas();
    void ColumnasTiro();
    void ColumnasEstadisticas();
    void ColumnasLesiones();
    void ColumnasBasicas();
    void ColumnasContrato();
    void ColumnasPosicion();
    void ColumnasUltimosFichajes();
    void ColumnasMercado();
    void ColumnasMinimas();
    void ColumnasFicha();
    void ColumnasJuveniles();
    void ColumnasReducidas();
    void ColumnasGeneralesFijas();
    void ColumnasEspecificasFijas();
    void ColumnasTiroFijas();

    int m_nX = 0;
    int m_nY = 0;

private:
    friend struct CConstructorColumnas;
    bool ActivasEstadisticas() const { return m_nTipo == 3 || m_nTipo == 4; }
    bool ActivasLesiones() const { return m_nTipo == 5; }
    void Ordenar();

    int m_nPrimeraFila = 0;
    int m_nColumnaOrden = 0;
    uint8_t m_bInvertido = 0;
    CBotonCabecera m_aCabeceras[kNumCabeceras];
    CGFXStaticControl m_aCabecerasFijas[kNumCabeceras];

public:
    CGFXSurface m_SupCabeceraOn, m_SupCabeceraOff, m_SupCabeceraAlpha;

private:
    int m_nTipo = 0;
    int m_nVariante = 0;
    int m_nOrdenInicial = -1;
    std::vector<CFilaLista> m_Filas;
    std::vector<CFilaEstadisticas> m_FilasEstadisticas;
    std::vector<CFilaLesion> m_FilasLesion;
    std::vector<CVentanaFila*> m_VentanasFila;
    std::vector<CRORIridow*> m_VentanasAsociadas;
};

// A player's wage as the lists show it.
float SueldoDeFila(const CJugador& jugador);

// A money column of a row's list: the amount `importe` gives of every record the list holds (of
// type Registro), each to be held in `ancho` pixels of the face, so that every row writes the
// column the one way however far the list is scrolled. A row in no list has its own record's alone.
template <class Registro, class F>
CColumnaDinero ColumnaDineroDeLista(const CVentanaFila& fila, const CGFXFontInfo* fuente, int ancho, F importe)
{
    CColumnaDinero columna(fuente);
    if (const CListaMultiColumna* lista = fila.m_pListaFilas) {
        const int n = lista->NumFilas();
        for (int r = 0; r < n; ++r)
            if (const auto* registro = static_cast<const Registro*>(lista->GetRegistro(r)))
                columna.Anadir(importe(*registro), ancho);
    } else if (const auto* registro = fila.GetDataPtr<const Registro>()) {
        columna.Anadir(importe(*registro), ancho);
    }
    return columna;
}

// The wage column of a row's list of players.
inline CColumnaDinero ColumnaSueldosDeLista(const CVentanaFila& fila, const CGFXFontInfo* fuente, int ancho)
{
    return ColumnaDineroDeLista<CJugador>(fila, fuente, ancho, [](const CJugador& j) { return SueldoDeFila(j); });
}

// The legend of the footedness icons of the rows.
class CLeyenda : public CGFXControl {
public:
    ~CLeyenda() override;
    int Crear(CRORIridow* padre, const CPunto& pt);
    // The three words, each right of its footedness icon, in the legend's font or, when the three
    // with their icons are wider than the strip, in the first narrower font in which they fit.
    void PaintWindow(CGFXDrawContext& dc) override;
    // The places of the three words (legend coordinates) as the legend lays them out in `fuente`:
    // each takes the width its word needs, its icon 14 pixels left of it, and the room the strip has
    // left goes evenly between the pairs; where they do not fit, the fixed places of the strip's
    // picture. Without a font, in the font the legend draws in.
    static CRectangulo Lugar(int i, const char* fuente);
    // The legend's width in the current language: the strip's picture, or more where the words in
    // the legend's face need it (to 270 pixels).
    static int Ancho();
    static CRectangulo Lugar(int i);
    // The font the words are drawn in: `fuente` or a narrower one (the last tried when none fits).
    static const char* FuenteQueCabe(const char* fuente);

private:
    CGFXSurface m_Imagen, m_Alfa;
};
