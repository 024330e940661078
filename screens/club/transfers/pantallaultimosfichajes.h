// CPantallaUltimosFichajes, the latest transfers (987): the country and division selector chooses a
// division, and the transfers of the last two months that brought a player to or took one from a
// club of it are listed 16 lines at a time, sortable by any of the nine column headers.
#pragma once
#include <cstdint>

#include "app/botones.h"
#include "app/dialogolistas.h"
#include "app/graficosglobales.h"
#include "app/selectores.h"
#include "core/listaultimosfichajes.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/control.h"
#include "platform/lienzo/gfx/superficie.h"
#include "core/textodinero.h"
#include "platform/lienzo/lista.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

// One display-only line: the transfer it points at (or none) and its two pictures.
class CLineaUltimoFichaje : public CGFXButtonControl {
public:
    const CFichajeReciente* Entrada() const { return m_pEntrada; }
    void PonerEntrada(const CFichajeReciente* entrada) { m_pEntrada = entrada; }
    // A line said in place of an entry (the word that the division has no transfers); none when null.
    void PonerAviso(const char* aviso) { m_pAviso = aviso; }
    const char* Aviso() const { return m_pAviso; }
    // The way the fees' column is written and its face, the same on every line (CColumnaDinero).
    void PonerColumnaImportes(const CColumnaDinero& columna, const char* fuente)
    {
        m_Importes = columna;
        m_pFuenteImportes = fuente;
    }
    const char* FuenteImportes() const { return m_pFuenteImportes; }
    // The picture of a line with an entry, and the one of a line without (may be none).
    void PonerImagenes(const CGFXSurface* normal, const CGFXSurface* normalAlfa, const CGFXSurface* vacia,
                       const CGFXSurface* vaciaAlfa);
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CFichajeReciente* m_pEntrada = nullptr;
    const char* m_pAviso = nullptr;
    CColumnaDinero m_Importes{nullptr};
    const char* m_pFuenteImportes = "helncb12";
    const CGFXSurface* m_pNormal = nullptr;
    const CGFXSurface* m_pNormalAlfa = nullptr;
    const CGFXSurface* m_pVacia = nullptr;
    const CGFXSurface* m_pVaciaAlfa = nullptr;
};

class CPantallaUltimosFichajes : public CKlbGFXDialogListas {
public:
    static constexpr int kIdPantalla = 987;
    static constexpr int kNumLineas = 16;
    static constexpr uint32_t kIdSelector = 19001;
    static constexpr uint32_t kIdScroll = 1550;

    ~CPantallaUltimosFichajes() override;
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    // The chosen division's transfers again from the game's list, sorted and shown from the top.
    void Refiltrar();
    // A header's sort key: the same key reverses the order, another sorts by it from the start.
    void CambiarOrden(int clave);
    // Sorts the copy (when asked) and points the lines at it from the scroll position.
    void OrdenarYRellenar(bool ordenar);
    // Sorts entries by the key in force: each out-of-place entry is moved down to the place a
    // halving search finds among those before it.
    static void Ordenar(CLista<CFichajeReciente>& lista);

    const CLista<CFichajeReciente>& Copia() const { return m_Copia; }
    CLineaUltimoFichaje& Linea(int i) { return m_aLineas[i]; }
    CScrollBarKlb& Scroll() { return m_Scroll; }
    CControlPaisDiv& Selector() { return m_Selector; }

    void OnSelector(CRORIridow* control);
    void OnElegirPais(CRORIridow* control);
    void OnElegirDivision(CRORIridow* control);
    void OnCabecera(CRORIridow* cabecera);
    void OnScroll(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

private:
    CLista<CFichajeReciente> m_Copia;
    CControlPaisDiv m_Selector;
    CLineaUltimoFichaje m_aLineas[kNumLineas];
    CScrollBarKlb m_Scroll;
    // Up and down pictures with their masks at the full (192) and the faded (100) level; the centre.
    CGFXSurface m_Arriba, m_ArribaAlfa, m_ArribaAlfaTenue, m_Abajo, m_AbajoAlfa, m_AbajoAlfaTenue, m_Centro;
    CCabeceraOficina m_CabeceraClub;
    bool m_bCreada = false;
};

