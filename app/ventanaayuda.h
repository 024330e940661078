// The help viewer: a modal popup that shows one page of the help folder in the engine's HTML
// view, with an OK button; and the lookup of a help page.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/botones.h"
#include "app/klbgfxdialog.h"
#include "platform/lienzo/gfx/explorador.h"
#include "platform/lienzo/gfx/mapamensajes.h"

// The file of a help page (a program path such as "ayuda\guia.htm"): the page
// in the game folder, else the page in the engine's alternative data folder;
// "" when neither exists. The answer is a real path.
// The page is looked for first in the game's language (the help folder's own folder for it: en,
// it, fr, ca, de), then in English, then the Spanish page itself.
// `ilegibles`, when given, gets the program paths passed over that hold something that cannot be
// read as a page (a folder in the page's place, a page that may not be read); `hallada`, when given,
// the program path of the page found (the language's own, "ayuda\en\guia.htm"), to name it by.
std::string BuscarPaginaAyuda(const char* pagina, std::vector<std::string>* ilegibles = nullptr,
                              std::string* hallada = nullptr);
// The paths tried for a page in a language (the game's language codes), in that order.
std::vector<std::string> PaginasAyudaDelIdioma(const char* pagina, int32_t idioma);

// Whether the bytes of a help page are a whole page: no control bytes but white space, and the
// closing </html> tag last (a page cut short lacks it).
bool PaginaAyudaEntera(const std::string& html);
// A page of the game's own that shows a message (its text escaped), for a view whose page is
// damaged.
std::string PaginaDeMensaje(const std::string& texto);

// What a view shows for the page `pagina`, found as BuscarPaginaAyuda finds it and read through the
// data files' opener (a pipe put in its place is refused, not waited on): the page; in its place a
// page that names it and why, when it is cut short, holds bytes no page holds or does not read;
// and above either a paragraph naming each page of the player's language that cannot be read (a
// folder in its place, no read permission). Each is said on the terminal once. "" when there is no
// page and nothing to say. `entera`, when given, says whether the page itself is shown, whole.
std::string HtmlPaginaAyuda(const char* pagina, bool* entera = nullptr);

class CVentanaAyuda : public CKlbGFXPopup {
public:
    static constexpr uint32_t kComandoOk = 900;

    CVentanaAyuda();
    ~CVentanaAyuda() override;
    // Builds the window on a page; 0 when the page cannot be found or the
    // window cannot be created (nothing is created then). A damaged page is
    // named in the window instead of shown.
    int Crear(CRORIridow* padre, const char* pagina, int sinUso = 0);
    void Aceptar(CRORIridow* control);

    CGFXExplorer& Explorador() { return m_Explorador; }
    CBotonOpcion& BotonOk() { return m_Ok; }

    GFXW_MAPA_MENSAJES();

private:
    CGFXSurface m_OkOn, m_OkOff, m_OkOnAlfa, m_OkAlfa;
    CBotonOpcion m_Ok;
    CGFXExplorer m_Explorador;
};

// Runs the help window modally on a page inside `dueno` and deletes it;
// nothing when the page is missing. Gives the window's result (0 when it was
// not shown).
int EjecutarAyuda(CKlbGFXPopup* dueno, const char* pagina);
