// CGFXExplorer: the HTML view on litehtml, its document container (fonts by the engine's names,
// texts, backgrounds, borders, list markers and pictures drawn into the engine's surfaces).
#include "platform/lienzo/gfx/explorador.h"

#include <litehtml/litehtml.h>
// The elements of the tags the library makes of a class of their own, which need its own header
// before them.
#include <litehtml/el_anchor.h>
#include <litehtml/el_base.h>
#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_image.h>
#include <litehtml/el_link.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_title.h>
#include <litehtml/el_tr.h>

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/teclas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/lectorbinario.h"
#include "platform/win/cadenas.h"

namespace {

// The page's default look: what a browser's own style sheet gives the tags
// that the help pages use.
const char* const kHojaBaseExplorador =
    "html,address,blockquote,body,dd,div,dl,dt,fieldset,form,h1,h2,h3,h4,h5,h6,ol,p,ul,center,dir,hr,menu,pre"
    "{display:block}"
    "li{display:list-item}"
    "head,script,style,title,meta,link{display:none}"
    "body{margin:8px;color:#000000;background-color:#ffffff}"
    "h1{font-size:2em;margin:.67em 0;font-weight:bold}"
    "h2{font-size:1.5em;margin:.75em 0;font-weight:bold}"
    "h3{font-size:1.17em;margin:.83em 0;font-weight:bold}"
    "h4,h5,h6{margin:1em 0;font-weight:bold}"
    "p,blockquote,ul,ol,dl{margin:1em 0}"
    "ul,ol{padding-left:40px}"
    "ul{list-style-type:disc}"
    "ol{list-style-type:decimal}"
    "b,strong,th{font-weight:bold}"
    "i,em{font-style:italic}"
    "u{text-decoration:underline}"
    "a{color:#0000ee;text-decoration:underline}"
    "center{text-align:center}"
    "pre{white-space:pre}"
    "hr{border-style:inset;border-width:1px;margin:.5em 0}"
    "table{display:table;border-spacing:2px}"
    "thead{display:table-header-group}"
    "tbody{display:table-row-group}"
    "tfoot{display:table-footer-group}"
    "tr{display:table-row}"
    "td,th{display:table-cell;padding:1px}"
    "img{display:inline-block}";

// Pixel sizes of the HTML font sizes 1 to 7.
const int kTamanosExplorador[8] = {0, 10, 13, 16, 18, 24, 32, 48};

// True when the bytes are well-formed UTF-8.
bool EsUtf8Explorador(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || i + static_cast<size_t>(n) >= s.size() + (n == 0 ? 1 : 0))
            return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0xC0) != 0x80)
                return false;
        i += static_cast<size_t>(n) + 1;
    }
    return true;
}

CColor ColorExplorador(const litehtml::web_color& c)
{
    return CColor(c.red, c.green, c.blue);
}

// A page's boxes may lie anywhere the library's sums reach (a border of any width moves every box
// after it to the end of the int range). The view's coordinates are added in 64 bits and brought
// within a range that no surface reaches, so that neither an edge's sum nor the drawing's move to
// the screen overflows; no coordinate inside the range changes.
int CoordenadaExplorador(long long a, long long b = 0, long long c = 0)
{
    constexpr long long kLejos = 1 << 29;
    return static_cast<int>(std::clamp(a + b + c, -kLejos, kLejos));
}

// The rectangle of a box (its corner and size) in the view's coordinates.
CRectangulo RectanguloExplorador(long long x, long long y, long long ancho, long long alto)
{
    return CRectangulo(CoordenadaExplorador(x), CoordenadaExplorador(y), CoordenadaExplorador(x, ancho),
                       CoordenadaExplorador(y, alto));
}

// The base style sheet, parsed once: every page lays out against it (it was parsed again for
// each layout, every page and font size). Never freed, as pages may outlive the program's statics.
litehtml::context& ContextoExplorador()
{
    static litehtml::context* contexto = [] {
        auto* c = new litehtml::context;
        c->load_master_stylesheet(kHojaBaseExplorador);
        return c;
    }();
    return *contexto;
}

// The most columns a table cell spans. The library makes a cell of its table's grid for every column
// a cell spans, so that a page naming a span of millions ran the program out of memory; a larger
// span is read as this one, as browsers bound it.
constexpr long kTramoMaximoExplorador = 1000;
const char* const kTextoTramoMaximoExplorador = "1000";

// The most rows a table cell spans, as browsers bound it: the library reads a span as an int, and a
// span beyond the int range wrapped round to a negative one (see below).
constexpr long kFilasMaximasExplorador = 65534;
const char* const kTextoFilasMaximasExplorador = "65534";

// The text a table cell's span ("colspan" or "rowspan", on any element: a box shown as a table cell
// reads them too) is read as, null for the page's own: the number, read as the library reads it,
// beyond its bound (kTramoMaximoExplorador columns, kFilasMaximasExplorador rows) as the bound, and a
// span of less than one column or row (negative, zero or no number) as one, as browsers read it.
// The library took such a span as it was and looked for the cell's last column or row before its
// first: a span of minus a thousand read far outside its table's grid and stopped the program.
const char* TramoAcotadoExplorador(const char* nombre, const char* valor)
{
    if (!nombre || !valor)
        return nullptr;
    const bool columnas = strcasecmp(nombre, "colspan") == 0;
    if (!columnas && strcasecmp(nombre, "rowspan") != 0)
        return nullptr;
    const long maximo = columnas ? kTramoMaximoExplorador : kFilasMaximasExplorador;
    const char* p = valor;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const bool negativo = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    long n = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)) && n <= maximo; ++p)
        n = n * 10 + (*p - '0');
    if (negativo || n < 1)
        return "1";
    if (n <= maximo)
        return nullptr;
    return columnas ? kTextoTramoMaximoExplorador : kTextoFilasMaximasExplorador;
}

// The library's element of a tag whose table spans are brought within their bounds as they are set.
template <class Elemento>
class CElementoTramoAcotado : public Elemento {
public:
    explicit CElementoTramoAcotado(const std::shared_ptr<litehtml::document>& doc) : Elemento(doc) {}
    void set_attr(const litehtml::tchar_t* nombre, const litehtml::tchar_t* valor) override
    {
        const char* acotado = TramoAcotadoExplorador(nombre, valor);
        Elemento::set_attr(nombre, acotado ? acotado : valor);
    }
};

// The part of a table an element's display makes it (the groups of rows are one kind), -1 for none.
enum EParteTablaExplorador { kTabla, kGrupoFilas, kFila, kCelda, kTitulo, kColumna, kGrupoColumnas, kPartesTabla };
int ParteTablaExplorador(litehtml::style_display d)
{
    switch (d) {
    case litehtml::display_table:
    case litehtml::display_inline_table: return kTabla;
    case litehtml::display_table_footer_group:
    case litehtml::display_table_header_group:
    case litehtml::display_table_row_group: return kGrupoFilas;
    case litehtml::display_table_row: return kFila;
    case litehtml::display_table_cell: return kCelda;
    case litehtml::display_table_caption: return kTitulo;
    case litehtml::display_table_column: return kColumna;
    case litehtml::display_table_column_group: return kGrupoColumnas;
    default: return -1;
    }
}

// The most tables nested in one another that are laid out as tables. The library lays a table's
// every cell out some three times to learn its columns' widths, and so every table inside it three
// times as often: a page of twenty tables nested (some three hundred bytes) took minutes, and each
// table more three times as long. Each part of a table (a table, its rows or their groups, its cells,
// captions and columns) inside as many parts of its kind is a block; the page's text and every box
// outside such parts are laid out as before.
constexpr int kTablasAnidadasExplorador = 3;

// The most elements around an element that holds others. The library looks each inherited style of
// an element up through every element around it, so that tags opened and never closed (bold, lists
// or boxes inside one another) laid out in a time that grew as the square of their depth: bold nested
// 400 deep took some 17 ms, 2,000 deep 380 ms, lists nested 2,000 deep 2.6 s. An element inside as
// many elements with contents of its own is taken out and its contents take its place, down to the
// page's texts, pictures and breaks: they are laid out as the contents of the element at the bound,
// in their order, with its styles (a list, box or table deeper than that shows as its texts in the
// look of the last level within the bound). Every help page of the game nests at most 8 levels (the
// root and the body among them), the online news page 3: the bound is twice the deepest. Each level
// still costs every element below it a look-up of each inherited style: with a bound of 64 the fuzz
// build took some 2.8 ms for a page nested past 24 levels where it takes 0.9 ms now.
constexpr int kAnidadosExplorador = 16;

// The page's root element. Nothing holds it, so it cannot be a part of a table: shown as a table's
// cell, row, group, column or caption, the library looked for the table around it through the
// parent it has not (the program stopped on a null pointer); such a root is a block, as browsers
// make it. Each of its children comes to it with its whole tree built, which is brought within
// kAnidadosExplorador levels then (before any style is read). Once the page's styles are read, the
// parts of tables nested beyond kTablasAnidadasExplorador are blocks (before the library completes
// and measures its tables).
class CElementoRaizExplorador final : public CElementoTramoAcotado<litehtml::html_tag> {
public:
    using CElementoTramoAcotado::CElementoTramoAcotado;
    bool appendChild(const litehtml::element::ptr& hijo) override
    {
        if (hijo)
            AcotarAnidados(hijo);
        return CElementoTramoAcotado::appendChild(hijo);
    }
    void parse_styles(bool reparse) override
    {
        CElementoTramoAcotado::parse_styles(reparse);
        if (ParteTablaExplorador(m_display) >= 0 && m_display != litehtml::display_table &&
            m_display != litehtml::display_inline_table)
            m_display = litehtml::display_block;
        int dentro[kPartesTabla] = {};
        dentro[kTabla] = m_display == litehtml::display_table || m_display == litehtml::display_inline_table;
        AcotarTablasAnidadas(*this, dentro);
    }

private:
    // The elements of `hijo`'s tree (a child of the root) as many levels down as the bound hold, in
    // place of their children, the leaves of their children's trees (the elements without children
    // of their own), in the page's order. The tree is walked without recursion: a page may nest
    // thousands of levels. The elements taken out let their children go, so none of them holds a
    // tree of its own when it is freed.
    static void AcotarAnidados(const litehtml::element::ptr& hijo)
    {
        std::vector<std::pair<litehtml::element*, int>> pendientes{{hijo.get(), 1}};
        while (!pendientes.empty()) {
            const auto [el, nivel] = pendientes.back();
            pendientes.pop_back();
            litehtml::elements_vector& hijos = el->*(&CElementoRaizExplorador::m_children);
            if (nivel + 1 < kAnidadosExplorador) {
                for (const litehtml::element::ptr& h : hijos)
                    pendientes.emplace_back(h.get(), nivel + 1);
                continue;
            }
            litehtml::elements_vector hojas;
            litehtml::elements_vector porVer(hijos.rbegin(), hijos.rend());
            while (!porVer.empty()) {
                litehtml::element::ptr h = std::move(porVer.back());
                porVer.pop_back();
                litehtml::elements_vector& suyos = h.get()->*(&CElementoRaizExplorador::m_children);
                if (suyos.empty()) {
                    hojas.push_back(std::move(h));
                    continue;
                }
                porVer.insert(porVer.end(), suyos.rbegin(), suyos.rend());
                suyos.clear();
            }
            const litehtml::element::ptr padre = el->shared_from_this();
            for (const litehtml::element::ptr& h : hojas)
                h->parent(padre);
            hijos = std::move(hojas);
        }
    }

    // The element's children that are parts of tables within as many parts of their kind as the
    // bound are blocks, and so on down; `dentro` counts the element's and its ancestors' parts of
    // each kind, as the page gave them.
    static void AcotarTablasAnidadas(const litehtml::element& el, int (&dentro)[kPartesTabla])
    {
        for (size_t i = 0, n = el.get_children_count(); i < n; ++i) {
            const litehtml::element::ptr hijo = el.get_child(static_cast<int>(i));
            const int parte = ParteTablaExplorador(hijo->get_display());
            if (parte < 0) {
                AcotarTablasAnidadas(*hijo, dentro);
                continue;
            }
            if (dentro[parte] >= kTablasAnidadasExplorador)
                if (auto* etiqueta = dynamic_cast<litehtml::html_tag*>(hijo.get()))
                    etiqueta->*(&CElementoRaizExplorador::m_display) = litehtml::display_block;
            ++dentro[parte];
            AcotarTablasAnidadas(*hijo, dentro);
            --dentro[parte];
        }
    }
};

// A style sheet's comments taken out as the library takes them, one opened and never closed running
// to the text's end as style sheets read it. The library's own loop, given such a comment at the
// text's second character, erased nothing and looked for it again for ever (the program hung).
void QuitarComentariosExplorador(litehtml::tstring& texto)
{
    for (size_t i = texto.find("/*"); i != litehtml::tstring::npos; i = texto.find("/*")) {
        const size_t fin = texto.find("*/", i + 2);
        texto.erase(i, fin == litehtml::tstring::npos ? litehtml::tstring::npos : fin + 2 - i);
    }
}

// A page's style element, as the library's own (its texts gathered into one style sheet of the
// page, its attributes not read) but for the comments, taken out before the library sees the text.
class CElementoEstiloExplorador final : public litehtml::element {
public:
    using element::element;
    bool appendChild(const ptr& hijo) override
    {
        m_aHijos.push_back(hijo);
        return true;
    }
    const litehtml::tchar_t* get_tagName() const override { return "style"; }
    void parse_attributes() override
    {
        litehtml::tstring texto;
        for (const ptr& hijo : m_aHijos)
            hijo->get_text(texto);
        QuitarComentariosExplorador(texto);
        get_document()->add_stylesheet(texto.c_str(), nullptr, nullptr);
    }

private:
    litehtml::elements_vector m_aHijos;
};

}  // namespace

// The document container: litehtml asks it to measure and draw.
class CGFXExplorer::CContenedor final : public litehtml::document_container {
public:
    CContenedor(CGFXExplorer& vista) : m_Vista(vista) {}
    ~CContenedor() = default;

    litehtml::document::ptr m_pDocumento;
    int m_nTamanoBase = 16;
    std::string m_sTitulo;
    std::string m_sTexto;  // visible texts gathered while drawing, for checks
    // A null drawing context (the hdc litehtml passes back) gathers the texts and draws nothing.

    litehtml::uint_ptr create_font(const litehtml::tchar_t*, int size, int weight, litehtml::font_style italic,
                                   unsigned int, litehtml::font_metrics* fm) override
    {
        // The engine's names: "helv<size>", "helvb<size>" for bold. The size is brought into the
        // fonts' range first: a name beyond it opens the same face at the same size, and was a font
        // of its own, kept for the program's life, for every size a page's styles named.
        char nombre[32];
        std::snprintf(nombre, sizeof(nombre), "helv%s%d", weight >= 600 ? "b" : "",
                      std::clamp(size, kTamanoMinimoFuente, kTamanoMaximoFuente));
        (void)italic;
        CGFXFontInfo* f = GFXGetFontInfo(nombre);
        if (fm) {
            fm->height = f->GetLineSkip();
            fm->ascent = f->GetHeight() * 4 / 5;
            fm->descent = f->GetLineSkip() - fm->ascent;
            fm->x_height = f->GetHeight() / 2;
            fm->draw_spaces = false;
        }
        return reinterpret_cast<litehtml::uint_ptr>(f);
    }
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override
    {
        return reinterpret_cast<CGFXFontInfo*>(hFont)->TextWidth(Ansi(text));
    }
    void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                   litehtml::web_color color, const litehtml::position& pos) override
    {
        auto* dc = reinterpret_cast<CGFXDrawContext*>(hdc);
        if (!dc) {
            // The walk without a picture gathers the texts (a drawing gathers none: the page's
            // every repaint added its texts to the last walk's).
            if (!m_sTexto.empty() && m_sTexto.back() != ' ')
                m_sTexto += ' ';
            m_sTexto += Ansi(text);
            return;
        }
        dc->SetFont(reinterpret_cast<CGFXFontInfo*>(hFont));
        dc->SetColorFG(ColorExplorador(color));
        dc->Text(CoordenadaExplorador(pos.x), CoordenadaExplorador(pos.y), Ansi(text));
    }
    // A length in points (or inches, which the library reads as 72 points each) may be any number a
    // page names: in pixels it is held to the view's far range as its boxes are (it overflowed).
    int pt_to_px(int pt) const override { return CoordenadaExplorador(pt * 96LL / 72); }
    int get_default_font_size() const override { return m_nTamanoBase; }
    const litehtml::tchar_t* get_default_font_name() const override { return "helv"; }
    void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override
    {
        auto* dc = reinterpret_cast<CGFXDrawContext*>(hdc);
        if (!dc)
            return;
        const litehtml::position& p = marker.pos;
        const int lado = std::max(std::min(p.width, p.height), 2);
        dc->FillRect(RectanguloExplorador(p.x, p.y, lado, lado), ColorExplorador(marker.color));
    }
    void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t*, bool) override { Imagen(src); }
    void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t*, litehtml::size& sz) override
    {
        const CGFXSurface* s = Imagen(src);
        sz.width = s ? s->Width() : 0;
        sz.height = s ? s->Height() : 0;
    }
    void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override
    {
        auto* dc = reinterpret_cast<CGFXDrawContext*>(hdc);
        if (!dc)
            return;
        const litehtml::position& c = bg.clip_box;
        if (bg.color.alpha > 0)
            dc->FillRect(RectanguloExplorador(c.x, c.y, c.width, c.height), ColorExplorador(bg.color));
        if (!bg.image.empty())
            if (const CGFXSurface* s = Imagen(bg.image.c_str()))
                dc->DrawStretch(*s, RectanguloExplorador(bg.position_x, bg.position_y, bg.image_size.width,
                                                         bg.image_size.height));
    }
    void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& b, const litehtml::position& p, bool) override
    {
        auto* dc = reinterpret_cast<CGFXDrawContext*>(hdc);
        if (!dc)
            return;
        auto lado = [&](const litehtml::border& borde, const CRectangulo& rc) {
            if (borde.width > 0 && borde.style != litehtml::border_style_none &&
                borde.style != litehtml::border_style_hidden)
                dc->FillRect(rc, ColorExplorador(borde.color));
        };
        // A page's border widths (and the box they make) may be any number, as its boxes' places.
        const int x0 = CoordenadaExplorador(p.x), y0 = CoordenadaExplorador(p.y);
        const int x1 = CoordenadaExplorador(p.x, p.width), y1 = CoordenadaExplorador(p.y, p.height);
        lado(b.top, CRectangulo(x0, y0, x1, CoordenadaExplorador(p.y, b.top.width)));
        lado(b.bottom, CRectangulo(x0, CoordenadaExplorador(p.y, p.height, -static_cast<long long>(b.bottom.width)), x1, y1));
        lado(b.left, CRectangulo(x0, y0, CoordenadaExplorador(p.x, b.left.width), y1));
        lado(b.right, CRectangulo(CoordenadaExplorador(p.x, p.width, -static_cast<long long>(b.right.width)), y0, x1, y1));
    }
    void set_caption(const litehtml::tchar_t* caption) override { m_sTitulo = GFXUtf8AAnsi(caption); }
    void set_base_url(const litehtml::tchar_t*) override {}
    void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
    void set_cursor(const litehtml::tchar_t*) override {}
    // The page is UTF-8: its letters change case as the code page's do (accented letters and
    // "ñ" included); a character the code page lacks keeps its case.
    void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override
    {
        if (tt != litehtml::text_transform_uppercase && tt != litehtml::text_transform_lowercase)
            return;
        const bool mayusculas = tt == litehtml::text_transform_uppercase;
        std::string ansi;
        if (Utf8AAnsiExacto(text.c_str(), ansi)) {
            text = AnsiAUtf8(mayusculas ? MayusculasAnsi(ansi.c_str()).c_str() : CharLowerA(ansi.data()));
            return;
        }
        for (char& c : text)
            if (static_cast<unsigned char>(c) < 0x80)
                c = static_cast<char>(mayusculas ? MayusculaAnsi(static_cast<unsigned char>(c))
                                                 : MinusculaAnsi(static_cast<unsigned char>(c)));
    }
    // Style sheets are never fetched: a page keeps to its own styles.
    void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_client_rect(litehtml::position& client) const override
    {
        client.x = 0;
        client.y = 0;
        client.width = m_Vista.Width();
        client.height = m_Vista.Height();
    }
    // The library makes every element itself (null) but the page's root, its style elements and one
    // whose table span is out of its bounds, which is of the class the library makes for its tag
    // (a script stays the library's: no style shows it, and it reads no span). Such an element was
    // once made plain: a picture showed none, and a paragraph's alignment, a font's colour and a
    // table's or row's attributes were lost.
    std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* etiqueta,
                                                      const litehtml::string_map& atributos,
                                                      const std::shared_ptr<litehtml::document>& doc) override
    {
        if (etiqueta && !std::strcmp(etiqueta, "html"))
            return std::make_shared<CElementoRaizExplorador>(doc);
        if (etiqueta && !std::strcmp(etiqueta, "style"))
            return std::make_shared<CElementoEstiloExplorador>(doc);
        if ((etiqueta && !std::strcmp(etiqueta, "script")) ||
            std::none_of(atributos.begin(), atributos.end(), [](const auto& a) {
                return TramoAcotadoExplorador(a.first.c_str(), a.second.c_str()) != nullptr;
            }))
            return nullptr;
        using FHacer = std::shared_ptr<litehtml::element> (*)(const std::shared_ptr<litehtml::document>&);
        static const std::pair<const char*, FHacer> kPropias[] = {
            {"br", Acotado<litehtml::el_break>}, {"p", Acotado<litehtml::el_para>},
            {"img", Acotado<litehtml::el_image>}, {"table", Acotado<litehtml::el_table>},
            {"td", Acotado<litehtml::el_td>},     {"th", Acotado<litehtml::el_td>},
            {"link", Acotado<litehtml::el_link>}, {"title", Acotado<litehtml::el_title>},
            {"a", Acotado<litehtml::el_anchor>},  {"tr", Acotado<litehtml::el_tr>},
            {"base", Acotado<litehtml::el_base>}, {"body", Acotado<litehtml::el_body>},
            {"div", Acotado<litehtml::el_div>},   {"font", Acotado<litehtml::el_font>},
        };
        for (const auto& [nombre, hacer] : kPropias)
            if (etiqueta && !std::strcmp(etiqueta, nombre))
                return hacer(doc);
        return Acotado<litehtml::html_tag>(doc);
    }
    void get_media_features(litehtml::media_features& media) const override
    {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = m_Vista.Width();
        media.height = media.device_height = m_Vista.Height();
        media.color = 8;
        media.monochrome = 0;
        media.color_index = 256;
        media.resolution = 96;
    }
    void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override
    {
        language = "es";
        culture = "";
    }

    // A picture of the page's folder, kept for the page once asked; null when it cannot be read.
    // Only names inside the page's folder are accepted.
    const CGFXSurface* Imagen(const char* src)
    {
        if (!src || !*src || std::strstr(src, "..") || std::strchr(src, ':') || src[0] == '/' || src[0] == '\\')
            return nullptr;
        auto it = m_mImagenes.find(src);
        if (it == m_mImagenes.end()) {
            std::string ruta = m_Vista.m_sCarpeta + src;
            for (char& c : ruta)
                if (c == '/')
                    c = '\\';
            it = m_mImagenes.emplace(src, m_Vista.ImagenDeCarpeta(ruta)).first;
        }
        return it->second.get();
    }

private:
    template <class Elemento>
    static std::shared_ptr<litehtml::element> Acotado(const std::shared_ptr<litehtml::document>& doc)
    {
        return std::make_shared<CElementoTramoAcotado<Elemento>>(doc);
    }

    // A text of the page (UTF-8) in Windows-1252: most of a page's words are ASCII, the same in both,
    // and are passed as they are; the others are converted into a buffer kept for the next one.
    const char* Ansi(const litehtml::tchar_t* text)
    {
        const char* p = text;
        while (*p && static_cast<unsigned char>(*p) < 0x80)
            ++p;
        if (!*p)
            return text;
        m_sAnsi = GFXUtf8AAnsi(text);
        return m_sAnsi.c_str();
    }

    CGFXExplorer& m_Vista;
    std::string m_sAnsi;
    std::map<std::string, std::shared_ptr<const CGFXSurface>> m_mImagenes;
};

CGFXExplorer::CGFXExplorer() : m_pContenedor(std::make_unique<CContenedor>(*this)) {}

std::shared_ptr<const CGFXSurface> CGFXExplorer::ImagenDeCarpeta(const std::string& ruta)
{
    for (const SImagenLeida& i : m_aImagenes)
        if (i.ruta == ruta)
            return i.imagen;
    auto s = std::make_shared<CGFXSurface>();
    std::shared_ptr<const CGFXSurface> imagen;
    if (s->Create(ruta.c_str(), 0, -1, GFXGetDepth()))
        imagen = std::move(s);
    // The oldest one read makes room for it once the view keeps as many as it may.
    if (m_aImagenes.size() < kImagenesLeidas) {
        m_aImagenes.push_back({ruta, imagen});
    } else {
        m_aImagenes[m_nImagenMasVieja] = {ruta, imagen};
        m_nImagenMasVieja = (m_nImagenMasVieja + 1) % kImagenesLeidas;
    }
    return imagen;
}

CGFXExplorer::~CGFXExplorer()
{
    if (m_pContenedor)
        m_pContenedor->m_pDocumento.reset();
}

bool CGFXExplorer::SetHtml(const char* ruta)
{
    m_sHtml.clear();
    m_pContenedor = std::make_unique<CContenedor>(*this);
    CNXReadBinaryFile f;
    if (!IsCreated() || !ruta || !f.OpenEx(ruta)) {
        Invalidate();
        return false;
    }
    std::string bytes(static_cast<size_t>(f.GetSize()), '\0');
    if (!bytes.empty() && f.Read(bytes.data(), static_cast<int>(bytes.size())) != static_cast<int>(bytes.size())) {
        Invalidate();
        return false;
    }
    std::string carpeta = ruta;
    const size_t barra = carpeta.find_last_of("\\/");
    carpeta = barra == std::string::npos ? "" : carpeta.substr(0, barra + 1);
    return SetHtmlTexto(bytes.c_str(), carpeta.c_str());
}

namespace {

// The most elements a page's text may open inside one another. The library's parser and tree
// builder go down a page's elements by recursion, so that a page of tens of thousands of tags
// opened and never closed (60 KB of bold, say) ran the program out of stack; from the bound on the
// text is left out (the first kAnidadosExplorador levels draw as ever, the ones beyond as their
// contents). Counted from the text as the parser will read it: comments, declarations and the
// contents of scripts, styles, titles and text areas skipped; an end tag closes the innermost
// element of its name still open, or nothing; tags that open no level (empty elements, those the
// next of their kind closes: paragraphs, list items, table rows and cells, options, definition
// terms, and inside a drawing or formula those written closed) not counted. Elsewhere a tag written
// closed opens its element as any other, as the parser reads it.
constexpr size_t kProfundidadTextoExplorador = 8192;
constexpr size_t kBusquedaCierreExplorador = 256;

size_t FinEtiquetaExplorador(const std::string& s, size_t i)
{
    char comilla = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (comilla) {
            if (c == comilla)
                comilla = 0;
        } else if (c == '"' || c == '\'') {
            comilla = c;
        } else if (c == '>') {
            return i;
        }
    }
    return s.size();
}

void AcotarProfundidadTextoExplorador(std::string& s)
{
    static const std::set<std::string> kSinNivel = {
        "area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source", "track",
        "wbr", "p", "li", "dt", "dd", "tr", "td", "th", "option", "optgroup", "thead", "tbody", "tfoot",
        "colgroup", "rb", "rt", "rp"};
    static const std::set<std::string> kTextoCrudo = {"script", "style", "title", "textarea", "xmp", "plaintext"};
    std::vector<std::string> abiertos;
    int extranjeros = 0;  // drawings and formulas open, where a tag written closed is closed
    auto extranjero = [](const std::string& n) { return n == "svg" || n == "math"; };
    size_t i = 0;
    while ((i = s.find('<', i)) != std::string::npos) {
        const size_t inicio = i;
        if (s.compare(i, 4, "<!--") == 0) {
            const size_t fin = s.find("-->", i + 4);
            i = fin == std::string::npos ? s.size() : fin + 3;
            continue;
        }
        const bool cierre = i + 1 < s.size() && s[i + 1] == '/';
        size_t n = i + (cierre ? 2 : 1);
        if (n >= s.size() || !std::isalpha(static_cast<unsigned char>(s[n]))) {
            // A declaration or processing instruction runs to its '>'; a '<' before anything else is text.
            i = (!cierre && n < s.size() && (s[n] == '!' || s[n] == '?')) ? FinEtiquetaExplorador(s, n) : n;
            continue;
        }
        std::string nombre;
        for (; n < s.size() && !std::isspace(static_cast<unsigned char>(s[n])) && s[n] != '/' && s[n] != '>'; ++n)
            nombre += static_cast<char>(std::tolower(static_cast<unsigned char>(s[n])));
        const size_t fin = FinEtiquetaExplorador(s, n);
        i = fin < s.size() ? fin + 1 : s.size();
        if (cierre) {
            // Looked for among the innermost few only: one not found there is taken for closing
            // nothing, which leaves more counted open, never fewer.
            const size_t hasta = abiertos.size() > kBusquedaCierreExplorador ? abiertos.size() - kBusquedaCierreExplorador : 0;
            for (size_t k = abiertos.size(); k-- > hasta;)
                if (abiertos[k] == nombre) {
                    extranjeros -= static_cast<int>(std::count_if(abiertos.begin() + static_cast<std::ptrdiff_t>(k),
                                                                  abiertos.end(), extranjero));
                    abiertos.resize(k);
                    break;
                }
            continue;
        }
        if (kTextoCrudo.count(nombre)) {
            // Its contents run to its end tag, whatever they hold.
            const std::string suFin = "</" + nombre;
            size_t k = i;
            while (k < s.size() && strncasecmp(s.c_str() + k, suFin.c_str(), suFin.size()) != 0)
                k = std::min(s.find('<', k + 1), s.size());
            i = k;
            continue;
        }
        if (kSinNivel.count(nombre) || (extranjeros > 0 && fin < s.size() && s[fin - 1] == '/'))
            continue;
        if (abiertos.size() >= kProfundidadTextoExplorador) {
            s.resize(inicio);
            return;
        }
        extranjeros += extranjero(nombre);
        abiertos.push_back(std::move(nombre));
    }
}

}  // namespace

bool CGFXExplorer::SetHtmlTexto(const char* html, const char* carpeta)
{
    m_sCarpeta = carpeta ? carpeta : "";
    if (!m_sCarpeta.empty() && m_sCarpeta.back() != '\\' && m_sCarpeta.back() != '/')
        m_sCarpeta += '\\';
    const std::string bytes = html ? html : "";
    m_sHtml = EsUtf8Explorador(bytes) ? bytes : GFXAnsiAUtf8(bytes.c_str());
    AcotarProfundidadTextoExplorador(m_sHtml);
    Maquetar();
    return true;
}

void CGFXExplorer::SetFontSize(int tamano)
{
    m_nTamanoFuente = tamano < 1 ? 1 : (tamano > 7 ? 7 : tamano);
    if (!m_sHtml.empty())
        Maquetar();
}

void CGFXExplorer::Maquetar()
{
    m_pContenedor = std::make_unique<CContenedor>(*this);
    m_pContenedor->m_nTamanoBase = kTamanosExplorador[m_nTamanoFuente];
    m_nDesplazamiento = 0;
    m_sTitulo.clear();
    if (!m_sHtml.empty() && IsCreated()) {
        m_pContenedor->m_pDocumento =
            litehtml::document::createFromUTF8(m_sHtml.c_str(), m_pContenedor.get(), &ContextoExplorador());
        if (m_pContenedor->m_pDocumento)
            m_pContenedor->m_pDocumento->render(Width() > 0 ? Width() : 1);
        m_sTitulo = m_pContenedor->m_sTitulo;
    }
    Invalidate();
}

int CGFXExplorer::GetAltoPagina() const
{
    return m_pContenedor && m_pContenedor->m_pDocumento ? m_pContenedor->m_pDocumento->height() : 0;
}

void CGFXExplorer::Desplazar(int filas)
{
    int d = m_nDesplazamiento + filas;
    const int maximo = GetAltoPagina() - Height();
    if (d > maximo)
        d = maximo;
    if (d < 0)
        d = 0;
    if (d != m_nDesplazamiento) {
        m_nDesplazamiento = d;
        Invalidate();
    }
}

std::string CGFXExplorer::GetTextoPlano() const
{
    if (!m_pContenedor || !m_pContenedor->m_pDocumento)
        return "";
    // The whole page walked as it is drawn, without a picture, to gather its texts.
    const int alto = GetAltoPagina();
    m_pContenedor->m_sTexto.clear();
    litehtml::position clip(0, 0, Width() > 0 ? Width() : 1, alto > 0 ? alto : 1);
    m_pContenedor->m_pDocumento->draw(0, 0, 0, &clip);
    return m_pContenedor->m_sTexto;
}

void CGFXExplorer::PaintWindow(CGFXDrawContext& dc)
{
    CGFXControl::PaintWindow(dc);
    if (!m_pContenedor || !m_pContenedor->m_pDocumento)
        return;
    // The page is drawn in the view's coordinates, moved up by the scroll, and the library meets
    // only the boxes that fall in the part of the view being drawn.
    const CRectangulo parte = dc.GetPaintRect().Interseccion(CRectangulo(0, 0, Width(), Height()));
    if (parte.IsEmpty())
        return;
    litehtml::position clip(parte.left, parte.top, parte.Width(), parte.Height());
    m_pContenedor->m_pDocumento->draw(reinterpret_cast<litehtml::uint_ptr>(&dc), 0, -m_nDesplazamiento, &clip);
}

namespace {
constexpr int kLineaExplorador = 16;  // the rows an arrow key scrolls
}

void CGFXExplorer::GFXEvMouseWheel(const CPunto&, int pasos, uint32_t)
{
    Desplazar(-pasos * 3 * kLineaExplorador);
}

void CGFXExplorer::GFXEvKeyDown(int tecla, int repeticion, uint32_t flags)
{
    const int linea = kLineaExplorador;
    switch (tecla) {
    case GFX_TECLA_ARRIBA: Desplazar(-linea); break;
    case GFX_TECLA_ABAJO: Desplazar(linea); break;
    case GFX_TECLA_REPAG: Desplazar(-(Height() - linea)); break;
    case GFX_TECLA_AVPAG: Desplazar(Height() - linea); break;
    default: CGFXControl::GFXEvKeyDown(tecla, repeticion, flags); break;
    }
}

void CGFXExplorer::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    // A press in the lower half scrolls a page down, in the upper half up.
    SetKeyboardFocus();
    Desplazar(pt.y >= Height() / 2 ? Height() / 2 : -Height() / 2);
    CGFXControl::GFXEvMouseLDown(pt, teclas);
}

void CGFXExplorer::Move(const CRectangulo& rc, bool repintar)
{
    const bool otroAncho = rc.Width() != Width();
    CGFXControl::Move(rc, repintar);
    if (otroAncho && !m_sHtml.empty())
        Maquetar();
}
