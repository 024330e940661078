// The manager history window: a modal list of a manager's seasons (club, division, position,
// objective, board and fans ratings, sales and purchases), with the season in progress as its last
// row in the first season of a career game.
#pragma once
#include <cstdint>
#include <memory>

#include "app/botones.h"
#include "core/temporadamanager.h"
#include "core/textodinero.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "platform/lienzo/lista.h"

class CManager;

// A row of the list; its own value points at a season entry, or is none.
class CFilaHistorialManager : public CGFXButtonControl {
public:
    const CTemporadaManager* GetTemporada() const { return GetDataPtr<const CTemporadaManager>(); }
    // The ways the sales' and the purchases' columns are written, the same on every row.
    void PonerColumnas(const CColumnaDinero& ventas, const CColumnaDinero& compras)
    {
        m_Ventas = ventas;
        m_Compras = compras;
    }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    CColumnaDinero m_Ventas{nullptr};
    CColumnaDinero m_Compras{nullptr};
};

class CListaHistorialManager : public CRORIridow {
public:
    static constexpr uint32_t kIdScroll = 1550;
    static constexpr uint32_t kIdPrimeraFila = 200;

    CListaHistorialManager() = default;
    ~CListaHistorialManager() override;

    // Creates the list with `visibles` rows; the window creation's result (0:
    // nothing else is built).
    int Crear(CRORIridow* padre, const CRectangulo& rc, const CManager& manager, int visibles, bool anadirActual);
    // Row i shows entry posicion + i, or none past the last entry.
    void MoverLista(int posicion);

    int GetNumEntradas() const { return m_aEntradas.GetNum(); }
    int GetNumVisibles() const { return m_nVisibles; }
    const CTemporadaManager& Entrada(int i) const { return m_aEntradas[i]; }
    CFilaHistorialManager& Fila(int j) { return m_aFilas[j]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    bool TieneScroll() const { return m_Scroll.IsCreated(); }

    void PaintWindow(CGFXDrawContext& dc) override;

private:
    int m_nVisibles = 0;
    CLista<CTemporadaManager> m_aEntradas;
    CGFXSurface m_Arriba, m_ArribaAlfa, m_Centro, m_Abajo, m_AbajoAlfa;
    std::unique_ptr<CFilaHistorialManager[]> m_aFilas;  // `m_nVisibles` rows, made once
    CScrollBarKlb m_Scroll;
};

class CVentanaHistorialManager : public CGFXDialog {
public:
    static constexpr uint32_t kIdOk = 300;
    static constexpr int kFilasVisibles = 16;

    ~CVentanaHistorialManager() override;

    // Builds the window (Construir), then runs it modally until OK or the
    // engine's close.
    void Crear(CRORIridow* padre, const CManager& manager, bool anadirActual);
    // Builds the window and its list without running it; false when the
    // window or the list cannot be created.
    bool Construir(CRORIridow* padre, const CManager& manager, bool anadirActual);

    CListaHistorialManager& Lista() { return m_Lista; }
    void Aceptar(CRORIridow* control);
    void MoverLista(CRORIridow* control);

    void PaintWindow(CGFXDrawContext& dc) override;
    GFXW_MAPA_MENSAJES();

private:
    CGFXSurface m_Fondo, m_OkOff, m_OkOn, m_OkOffAlfa, m_OkOnAlfa;
    CBotonImagen m_Ok;
    CListaHistorialManager m_Lista;
    char m_szNombre[16] = {};
};
