// CGFXExplorer: the engine's HTML view, a control that lays out and draws one page of the help
// folder (text, headings, lists, tables, pictures) and scrolls it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/lienzo/gfx/control.h"

class CGFXSurface;

class CGFXExplorer : public CGFXControl {
public:
    CGFXExplorer();
    ~CGFXExplorer() override;

    // Loads the page at a program path (Windows form, through the path
    // resolver), lays it out to the control's width and shows its top. A page
    // in Windows-1252 is read as such, one in UTF-8 as UTF-8. Pictures are
    // found beside the page. False (the view emptied) when the file cannot be
    // read or the control is not created.
    bool SetHtml(const char* ruta);
    // Shows an HTML text (UTF-8, or Windows-1252 when it is not well-formed
    // UTF-8); pictures are found in `carpeta` (a program path).
    bool SetHtmlTexto(const char* html, const char* carpeta = "");
    // The HTML font size 1 (smallest) to 7; 3 is the normal one. Lays the
    // page out again.
    void SetFontSize(int tamano);
    int GetFontSize() const { return m_nTamanoFuente; }

    // The laid-out page's height in pixels (0 without a page) and the first
    // row shown; scrolling keeps the page inside the view.
    int GetAltoPagina() const;
    int GetDesplazamiento() const { return m_nDesplazamiento; }
    void Desplazar(int filas);
    // The page's title, "" without one.
    const std::string& GetTitulo() const { return m_sTitulo; }
    // The visible text of the page in reading order (Windows-1252), for the
    // program's checks.
    std::string GetTextoPlano() const;

    void PaintWindow(CGFXDrawContext& dc) override;
    // Up and down arrows and page keys scroll; other keys go to the parent.
    void GFXEvKeyDown(int tecla, int repeticion, uint32_t flags) override;
    void GFXEvMouseLDown(const CPunto& pt, uint32_t teclas) override;
    // The wheel scrolls three lines a notch.
    void GFXEvMouseWheel(const CPunto& pt, int pasos, uint32_t teclas) override;
    void Move(const CRectangulo& rc, bool repintar = true) override;

    class CContenedor;

private:
    void Maquetar();
    // The picture at a program path, read at most once while the view keeps it (null when it
    // cannot be read): a page laid out again at another size or width, or another page of the
    // same folder, finds its pictures read already.
    std::shared_ptr<const CGFXSurface> ImagenDeCarpeta(const std::string& ruta);

    std::unique_ptr<CContenedor> m_pContenedor;
    std::string m_sHtml;      // the page as UTF-8
    std::string m_sCarpeta;   // folder of the page's pictures (program path, ending in '\')
    std::string m_sTitulo;
    int m_nTamanoFuente = 3;
    int m_nDesplazamiento = 0;
    // The pictures read last, at most kImagenesLeidas of them (a missing one too), each with its
    // path; the oldest is replaced by the next one read.
    struct SImagenLeida {
        std::string ruta;
        std::shared_ptr<const CGFXSurface> imagen;
    };
    static constexpr size_t kImagenesLeidas = 16;
    std::vector<SImagenLeida> m_aImagenes;
    size_t m_nImagenMasVieja = 0;
};
