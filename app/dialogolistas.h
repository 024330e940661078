// CKlbGFXDialogListas, the base of the screens with sortable player lists (lists and tab strips
// by index, the header-click sort and the row clicks to the player card), and CPestanas, the
// three-tab strip that switches its lists between general, specific and set-piece columns.
#pragma once
#include <cstdint>
#include <vector>

#include "app/klbgfxdialog.h"
#include "app/listamulticolumna.h"
#include "platform/lienzo/gfx/mapamensajes.h"

class CScrollBarKlb;

class CJugador;

class CPestanas : public CGFXButtonControl {
public:
    static constexpr int kSonidoPestana = 31;

    ~CPestanas() override;
    // A strip at (x, y) of the size of its first picture, on tab 0.
    int Crear(CRORIridow* padre, int x, int y);
    // Attaches a list and gives every attached list the selected tab's kind.
    void AnadirLista(CListaMultiColumna* lista);
    // Switches the attached lists to the selected tab (kinds 0..2, or 15..17
    // for lists with fixed headers).
    virtual void AplicarPestana(bool refrescar);
    int GetPestana() const { return m_nPestana; }
    void PonerPestana(int pestana) { m_nPestana = pestana; }
    int NumListas() const { return static_cast<int>(m_aListas.size()); }

    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    int m_nPestana = 0;
    std::vector<CListaMultiColumna*> m_aListas;  // not owned
    CGFXSurface m_SupPestana1, m_SupPestana2, m_SupPestana3, m_SupPestanaAlpha;
};

class CKlbGFXDialogListas : public CKlbGFXDialog {
public:
    static constexpr uint32_t kPrimeraCabecera = 4001;
    static constexpr uint32_t kUltimaCabecera = 4049;
    static constexpr uint32_t kPrimeraFila = 4500;
    static constexpr uint32_t kUltimaFila = 4550;

    CKlbGFXDialogListas();
    // Deletes every list and every tab strip, then the screen.
    ~CKlbGFXDialogListas() override;

    // The screen's dialog with no list and no tab strip: those of an earlier building are deleted
    // first, so that none of their rows stays on the new screen.
    int CrearDialogo(CRORIridow* padre, int idPantalla, CEquipo* equipo) override;
    void AnadirLista(int x, int y, int tipo, int variante, int sinUso);
    void AnadirPestanas(int x, int y);
    void AnadirListaAPestanas(int lista, int pestanas);
    void AnadirColumna(CVentanaFila* ventana, int lista);
    void AnadirVentanaColumna(CRORIridow* ventana, int lista);
    void AnadirFila(const void* registro, int lista);
    void AnadirFilas(const void* const* registros, int n, int lista);
    void QuitarFila(int lista, const void* registro);
    void VaciarLista(int lista);
    int NumFilas(int lista) const;
    int OrdenLista(int lista) const;
    int BuscarInicial(char c, int lista) const;
    void RefrescarLista(int lista);
    // Scrolls list i so that row r is the first shown (0 <= r <= rows).
    void SeleccionarFila(int fila, int lista, bool ordenar);
    // The first list, just filled, shown from its first row: over more than `sinBarra` rows the
    // scroll bar `barra` (created at `rc` with the command `id` when it is not) pages `visibles`
    // rows; otherwise a bar left from a longer list goes and the rows are drawn again.
    void MostrarListaConBarra(CScrollBarKlb& barra, const CRectangulo& rc, uint32_t id, int visibles, int sinBarra);
    void CerrarLista(int lista);

    int NumListas() const { return static_cast<int>(m_aListas.size()); }
    CListaMultiColumna* GetLista(int i) const { return m_aListas[static_cast<size_t>(i)]; }
    int NumPestanas() const { return static_cast<int>(m_aPestanas.size()); }
    CPestanas* GetPestanas(int j) const { return m_aPestanas[static_cast<size_t>(j)]; }

    // Message handlers: a column header (4001..4049) and a player row (4500..4550).
    void OrdenarPorColumna(CRORIridow* cabecera);
    void VerFichaJugador(CRORIridow* control);
    // Ends the screen's modal run with the id of the player the clicked row shows; nothing for a
    // row without one. Screens that pick a player map their row commands to it.
    void TerminarConFila(CRORIridow* control);

    // Called after a list of the screen changed; the base does nothing.
    virtual void ActualizarVista() {}

    GFXW_MAPA_MENSAJES();

    // Opens the player card of a player over the screen (the screens install it).
    static void (*s_pVerFichaJugador)(CKlbGFXDialogListas* pantalla, CJugador* jugador);

private:
    // Deletes every list and every tab strip; both arrays are left empty.
    void BorrarListas();

    std::vector<CListaMultiColumna*> m_aListas;
    std::vector<CPestanas*> m_aPestanas;
};
