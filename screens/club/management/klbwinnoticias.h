// KLBWinNoticias, the newspaper (914): a country and division chosen in the selector, up to 19
// headlines of that division's news, and the article of the headline clicked, with its picture (a
// badge, two badges or a player's photo) and a body whose team and player names are links.
#pragma once
#include <cstdint>
#include <memory>

#include "app/klbgfxdialog.h"
#include "app/selectores.h"
#include "app/textoenlaces.h"
#include "platform/lienzo/gfx/boton.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/competitions/widgets/cabeceraoficina.h"
#include "screens/mapamensajes.h"

struct CEventoNoticia;
class KLBWinNoticias;

// A headline row: the event it shows (or none) and its look by state.
class CBotonNoticia : public CGFXButtonControl {
public:
    // The headline's room on the row, from 10 pixels in.
    static constexpr int kAnchoTexto = 281;
    const CEventoNoticia* Evento() const { return m_pEvento; }
    void SetEvento(const CEventoNoticia* evento) { m_pEvento = evento; }
    void SetPantalla(KLBWinNoticias* pantalla) { m_pPantalla = pantalla; }
    // Selected or under the pointer: drawn lit with a black label.
    bool Encendido() const { return GetCheck() != 0 || IsPointerOver(); }
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CEventoNoticia* m_pEvento = nullptr;
    KLBWinNoticias* m_pPantalla = nullptr;
};

// The article: the headline, the picture of its kind and the body with its links.
class CArticuloNoticia : public CTextoEnlaces {
public:
    // The headline's band across the article's top, above its picture.
    static constexpr int kAnchoTitular = 317, kAltoTitular = 48;
    // Where the body's light plate starts: the pictures stand in the margin left of it.
    static constexpr int kIzquierdaPlaca = 54;
    const CEventoNoticia* Evento() const { return m_pEvento; }
    // Shows an event (its body), or clears the view with null.
    void Mostrar(const CEventoNoticia* evento);
    // The picture of the shown event's kind: 0 none, 1 one badge, 2 two badges, 3 a photo (or the
    // first team's badge when the player has none).
    static int TipoImagen(uint32_t tipo);
    void PaintWindow(CGFXDrawContext& dc) override;

private:
    const CEventoNoticia* m_pEvento = nullptr;
    // The shown event's photo, loaded as it is shown rather than on every paint.
    std::unique_ptr<CGFXSurface> m_pFoto;
};

class KLBWinNoticias : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 914;
    static constexpr int kNumFilas = 19;
    static constexpr uint32_t kIdSelector = 1;
    static constexpr uint32_t kIdPrimeraFila = 120;

    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    CBotonNoticia& Fila(int i) { return m_aFilas[i]; }
    CArticuloNoticia& Articulo() { return m_Articulo; }
    CControlPaisDiv& Selector() { return m_Selector; }
    // Lists the news of a division (competition and group).
    void Listar(uint32_t competicion, int grupo);

    void OnSelector(CRORIridow*);
    void OnFila(CRORIridow* control);
    void OnElegirPais(CRORIridow* control);
    void OnElegirDivision(CRORIridow* control);
    GFXW_MAPA_MENSAJES();

    // The rows' pictures: off, on, and the mask.
    CGFXSurface m_BarraOn, m_BarraOff, m_BarraAlfa;

private:
    CBotonNoticia m_aFilas[kNumFilas];
    CArticuloNoticia m_Articulo;
    CControlPaisDiv m_Selector;
    CCabeceraOficina m_Cabecera;
};

