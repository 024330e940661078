// CVentanaWeb: screen 1000, a page of the game's own folder shown in the engine's HTML view.
#pragma once
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/explorador.h"

class CVentanaWeb : public CKlbGFXDialog {
public:
    static constexpr int kIdPantalla = 1000;
    // The page: a file of the game folder, never an outside address.
    static constexpr const char* kPagina = "web\\noticias.htm";

    ~CVentanaWeb() override;

    // The standard screen 1000, then the HTML view from (10, 100) to (610, 525) with the page. 1, or
    // 0 when the screen or the view cannot be created.
    int Init(CRORIridow* padre, CEquipo* equipo, int valor) override;

    CGFXExplorer& Explorador() { return m_Explorador; }
    // Whether the page was read (a missing page leaves the view empty and the screen usable; a
    // damaged one shows the message that names it instead).
    bool PaginaCargada() const { return m_bPaginaCargada; }

private:
    CGFXExplorer m_Explorador;
    bool m_bPaginaCargada = false;
};

// The screen factory's constructor of screen 1000; running out of memory throws CGFXException -65534.
CKlbGFXDialog* CrearVentanaWeb();
// Puts screen 1000 into the screen factory.
void InstalarVentanaWeb();
