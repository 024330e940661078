// Tests of the engine's HTML view: a page read in either encoding, laid out
// and drawn, its font size, scrolling within the page, and missing pages.
#include "gfx_entorno.h"
#include "platform/lienzo/gfx/explorador.h"

namespace {

class PruebaExplorador : public PruebaGfx {
protected:
    void SetUp() override
    {
        PruebaGfx::SetUp();
        ASSERT_TRUE(m_Raiz.Create(nullptr, CRectangulo(0, 0, 640, 480), "", 0, 1, CColor::Ninguno(),
                                  CColor(255, 255, 255)));
        ASSERT_TRUE(m_Vista.Create(&m_Raiz, CRectangulo(13, 13, 627, 438), "", 0, 2, CColor::Ninguno(),
                                   CColor(255, 255, 255)));
    }
    void TearDown() override
    {
        m_Vista.Close();
        m_Raiz.Close();
        PruebaGfx::TearDown();
    }
    // A page of 80 paragraphs, far longer than the view, shown in it.
    bool CargarPaginaLarga()
    {
        std::string html = "<body>";
        for (int i = 0; i < 80; ++i)
            html += "<p>linea " + std::to_string(i) + "</p>";
        html += "</body>";
        CrearFichero("ayuda/largo.htm", html);
        return m_Vista.SetHtml("ayuda\\largo.htm");
    }
    // A page shown in the view and drawn whole: the view's pixels and the page's texts.
    std::pair<std::vector<uint32_t>, std::string> PaginaDibujada(const std::string& html)
    {
        CrearFichero("ayuda/t.htm", html);
        EXPECT_TRUE(m_Vista.SetHtml("ayuda\\t.htm"));
        GFXRepintarTodo();
        return std::make_pair(PixelesDeLaVista(), m_Vista.GetTextoPlano());
    }
    // The screen's pixels under the view, row by row.
    std::vector<uint32_t> PixelesDeLaVista() const
    {
        const CRectangulo v = m_Vista.GetAbsRect();
        std::vector<uint32_t> p;
        for (int y = v.top; y < v.bottom; ++y)
            for (int x = v.left; x < v.right; ++x)
                p.push_back(GFXPixel(x, y));
        return p;
    }
    CRORIridow m_Raiz;
    CGFXExplorer m_Vista;
};

}  // namespace

TEST_F(PruebaExplorador, PaginaEnUtf8YEnWindows1252)
{
    CrearFichero("ayuda/a.htm",
                 "<html><head><title>Gu\xC3\xAD" "a</title><style>.x{color:#ff0000}</style></head>"
                 "<body><h1>T\xC3\x8DTULO</h1><p class=x>Uno dos</p><ul><li>tres</li></ul></body></html>");
    CrearFichero("ayuda/b.htm", "<p>Espa\xF1" "a</p>");
    ASSERT_TRUE(m_Vista.SetHtml("ayuda\\a.htm"));
    EXPECT_EQ(m_Vista.GetTitulo(), "Guía");
    const std::string texto = m_Vista.GetTextoPlano();
    EXPECT_NE(texto.find("TÍTULO"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Uno"), std::string::npos) << texto;
    EXPECT_NE(texto.find("tres"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("color"), std::string::npos) << "styles are not shown";
    EXPECT_GT(m_Vista.GetAltoPagina(), 40);
    GFXRepintarTodo();
    EXPECT_GT(GFXPixelesDistintos(m_Vista.GetAbsRect(), CColor(255, 255, 255)), 20) << "the page is drawn";

    ASSERT_TRUE(m_Vista.SetHtml("ayuda\\b.htm"));
    EXPECT_NE(m_Vista.GetTextoPlano().find("España"), std::string::npos);
}

TEST_F(PruebaExplorador, TamanoYDesplazamiento)
{
    ASSERT_TRUE(CargarPaginaLarga());
    m_Vista.SetFontSize(1);
    const int pequeno = m_Vista.GetAltoPagina();
    m_Vista.SetFontSize(5);
    const int grande = m_Vista.GetAltoPagina();
    EXPECT_GT(grande, pequeno);
    EXPECT_GT(grande, m_Vista.Height());
    m_Vista.Desplazar(-50);
    EXPECT_EQ(m_Vista.GetDesplazamiento(), 0);
    m_Vista.Desplazar(100000);
    EXPECT_EQ(m_Vista.GetDesplazamiento(), grande - m_Vista.Height()) << "the page's end stays in view";
}

// The wheel turned over the page scrolls it,
// down with a notch towards the user and back up, within the page.
TEST_F(PruebaExplorador, LaRuedaDesplazaLaPagina)
{
    ASSERT_TRUE(CargarPaginaLarga());
    GFXPostWheel(&m_Vista, CPunto(100, 100), -2);
    GFXProcesarMensajes();
    const int abajo = m_Vista.GetDesplazamiento();
    EXPECT_GT(abajo, 0);
    GFXPostWheel(&m_Vista, CPunto(100, 100), 1);
    GFXProcesarMensajes();
    EXPECT_GT(m_Vista.GetDesplazamiento(), 0);
    EXPECT_LT(m_Vista.GetDesplazamiento(), abajo);
    GFXPostWheel(&m_Vista, CPunto(100, 100), 50);
    GFXProcesarMensajes();
    EXPECT_EQ(m_Vista.GetDesplazamiento(), 0);
}

// A page scrolled down is drawn over the whole view: the rows that were below the scroll's height
// are at the view's top, pixel for pixel, and the view's top is not left blank.
TEST_F(PruebaExplorador, LaPaginaDesplazadaSeDibujaEnTodaLaVista)
{
    ASSERT_TRUE(CargarPaginaLarga());
    const CRectangulo v = m_Vista.GetAbsRect();
    const int d = 160;
    ASSERT_GT(m_Vista.GetAltoPagina(), m_Vista.Height() + d);
    auto filas = [&](int desde, int hasta) {
        std::vector<uint32_t> p;
        for (int y = desde; y < hasta; ++y)
            for (int x = v.left; x < v.right; ++x)
                p.push_back(GFXPixel(x, y));
        return p;
    };
    GFXRepintarTodo();
    const std::vector<uint32_t> antes = filas(v.top + d, v.bottom);
    m_Vista.Desplazar(d);
    ASSERT_EQ(m_Vista.GetDesplazamiento(), d);
    GFXRepintarTodo();
    const std::vector<uint32_t> despues = filas(v.top, v.bottom - d);
    ASSERT_EQ(antes.size(), despues.size());
    size_t distintos = 0;
    for (size_t i = 0; i < antes.size(); ++i)
        distintos += antes[i] != despues[i];
    EXPECT_EQ(distintos, 0u) << "of " << antes.size() << " pixels";
    EXPECT_GT(GFXPixelesDistintos(CRectangulo(v.left, v.top, v.right, v.top + d), CColor(255, 255, 255)), 200)
        << "the text at the view's top is drawn";
}

// A page drawn a part at a time, as the window system repaints what was uncovered, gives the very
// pixels of the page drawn whole: at each text size, with parts whose edges cut through lines,
// words, list markers, borders and backgrounds, a part over the page's last texts included.
TEST_F(PruebaExplorador, UnaPaginaDibujadaPorPartesEsLaDibujadaEntera)
{
    std::string html = "<html><body><h1>T\xC3\x8DTULO</h1><p>Uno <b>dos</b> <a href=\"b.htm\">tres</a> "
                       "<i>cuatro cinco seis siete ocho nueve diez</i></p><ul><li>Espa\xC3\xB1" "a</li><li>uno</li></ul>"
                       "<table border=1 style=\"background-color:#c0e0ff\"><tr><td>5</td><td colspan=2>seis</td></tr>"
                       "<tr><td>x</td><td>y</td><td>z</td></tr></table><pre>  a\n  b</pre>";
    for (int i = 0; i < 30; ++i)
        html += "<p>linea " + std::to_string(i) + " con palabras que se parten</p>";
    html += "</body></html>";
    CrearFichero("ayuda/partes.htm", html);
    const CRectangulo v = m_Vista.GetAbsRect();
    struct Caso {
        int tamano, ancho, alto, desplazamiento;
    };
    const Caso casos[] = {{1, 37, 23, 0}, {3, 37, 23, 0}, {3, 5, 7, 0}, {7, 61, 13, 0}, {3, 53, 29, 200}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "size " << c.tamano << ", parts " << c.ancho << " x " << c.alto
                                          << ", scrolled " << c.desplazamiento);
        m_Vista.SetFontSize(c.tamano);
        ASSERT_TRUE(m_Vista.SetHtml("ayuda\\partes.htm"));
        m_Vista.Desplazar(c.desplazamiento);
        ASSERT_EQ(m_Vista.GetDesplazamiento(), c.desplazamiento);
        GFXRepintarTodo();
        const std::vector<uint32_t> entera = PixelesDeLaVista();
        ASSERT_GT(GFXPixelesDistintos(v, CColor(255, 255, 255)), 500) << "the page is drawn";
        // The screen cleared under the view, then the view drawn part by part.
        CGFXSistema::Pantalla().FillRect(v, CColor(255, 0, 255));
        for (int y = v.top; y < v.bottom; y += c.alto)
            for (int x = v.left; x < v.right; x += c.ancho)
                CGFXSistema::RepintarYa(CRectangulo(x, y, std::min(x + c.ancho, v.right), std::min(y + c.alto, v.bottom)));
        const std::vector<uint32_t> porPartes = PixelesDeLaVista();
        size_t distintos = 0;
        for (size_t i = 0; i < entera.size(); ++i)
            distintos += entera[i] != porPartes[i];
        EXPECT_EQ(distintos, 0u) << "of " << entera.size() << " pixels";
    }
}

// A page's text sized beyond the fonts' range is drawn in the font at the range's end and makes no
// font of its own (fonts live for the program's life: a font for every size a page named was memory
// that grew with every such page). The text is an inline box: a block's em margins would follow the
// size named.
TEST_F(PruebaExplorador, UnTamanoFueraDeLasFuentesUsaLaDelExtremo)
{
    const CRectangulo v = m_Vista.GetAbsRect();
    auto pagina = [&](const std::string& estilo) {
        CrearFichero("ayuda/t.htm", "<div><span style=\"" + estilo + "\">Ag <b>Ag</b></span></div>");
        EXPECT_TRUE(m_Vista.SetHtml("ayuda\\t.htm"));
        GFXRepintarTodo();
        return PixelesDeLaVista();
    };
    struct Caso {
        const char* estilo;  // beyond the range
        const char* extremo; // at its end
    };
    const Caso casos[] = {{"font-size:73px", "font-size:72px"},
                          {"font-size:300px", "font-size:72px"},
                          {"font-size:40em", "font-size:72px"},
                          {"font-size:5px", "font-size:6px"},
                          {"font-size:1px", "font-size:6px"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estilo);
        const std::vector<uint32_t> enElExtremo = pagina(c.extremo);
        ASSERT_GT(GFXPixelesDistintos(v, CColor(255, 255, 255)), 0) << "the text is drawn";
        const size_t fuentes = GFXNumeroFuentes();
        const std::vector<uint32_t> fuera = pagina(c.estilo);
        EXPECT_EQ(GFXNumeroFuentes(), fuentes);
        EXPECT_TRUE(fuera == enElExtremo) << "drawn as at " << c.extremo;
    }
}

TEST_F(PruebaExplorador, UnaCeldaQueAbarcaMasColumnasQueElTopeSeDibujaComoEnElTope)
{
    // Each span made the library's table grid a cell a column (billions of them): the page is laid
    // out and drawn as with a span of 1000, its texts kept. A span the page cannot mean is read as
    // the library reads it (spaces and a plus sign first, entities decoded).
    const std::string tabla = "<table border=1><tr><td>a</td><td>b</td></tr><tr><td @>c</td><th>d</th></tr></table>";
    const std::string cajas = "<div style=\"display:table\"><div style=\"display:table-row\"><div>e</div>"
                              "<div style=\"display:table-cell\" @>f</div></div></div>";
    struct Caso {
        const std::string& molde;  // '@' takes the span
        const char* tramo;         // beyond the bound
    };
    const Caso casos[] = {{tabla, "colspan=2147483648"},      {tabla, "COLSPAN=\"99999999999999999999\""},
                          {tabla, "colspan=\" +1001\""},      {tabla, "colspan=\"&#57;9999999\""},
                          {cajas, "colspan=99999999"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tramo);
        auto con = [&](const char* tramo) {
            std::string html = c.molde;
            html.replace(html.find('@'), 1, tramo);
            return html;
        };
        const auto enElTope = PaginaDibujada(con("colspan=1000"));
        const int alto = m_Vista.GetAltoPagina();
        const auto desmedida = PaginaDibujada(con(c.tramo));
        EXPECT_EQ(m_Vista.GetAltoPagina(), alto);
        EXPECT_EQ(desmedida.second, enElTope.second);
        EXPECT_TRUE(desmedida.first == enElTope.first) << "drawn as with a span of 1000";
    }
    // Within the bound a span stays the page's own: the cell after one of two columns is drawn
    // beside it, after one of a thousand far to the right.
    auto fila = [](const char* tramo) {
        return std::string("<table border=1><tr><td>a</td><td>b</td><td>y</td></tr><tr><td ") + tramo +
               ">c</td><td>x</td></tr></table>";
    };
    EXPECT_FALSE(PaginaDibujada(fila("colspan=2")).first == PaginaDibujada(fila("colspan=1000")).first);
    EXPECT_FALSE(PaginaDibujada(fila("colspan=999")).first == PaginaDibujada(fila("colspan=2")).first);
}

TEST_F(PruebaExplorador, UnaCeldaQueAbarcaMenosDeUnaColumnaOFilaSeDibujaComoLaDeUna)
{
    // The library looked for such a cell's last column or row before its first: a span of minus a
    // thousand read far outside the table's grid and stopped the program. A span of less than one
    // (negative, zero or no number, read as the library reads it) is laid out and drawn as a span
    // of one, its texts kept; a span of columns or rows within the bounds stays the page's own.
    const std::string tabla =
        "<table border=1><tr><td @>a</td><td>b</td></tr><tr><td>c</td><td>d</td><td>e</td></tr></table>";
    const std::string cajas = "<div style=\"display:table\"><div style=\"display:table-row\">"
                              "<div style=\"display:table-cell\" @>f</div><div style=\"display:table-cell\">g</div>"
                              "</div><div style=\"display:table-row\"><div style=\"display:table-cell\">h</div>"
                              "<div style=\"display:table-cell\">i</div></div></div>";
    struct Caso {
        const std::string& molde;  // '@' takes the span
        const char* atributo;
        const char* valor;
    };
    const Caso casos[] = {
        {tabla, "colspan", "-9999999"}, {tabla, "rowspan", "-9999999"}, {tabla, "colspan", "-1000"},
        {tabla, "ROWSPAN", "-1000"},    {tabla, "colspan", "\" -1\""},  {tabla, "rowspan", "0"},
        {tabla, "colspan", "x"},        {tabla, "rowspan", "\"\""},     {tabla, "colspan", "-99999999999999"},
        {cajas, "colspan", "-9999999"}, {cajas, "rowspan", "-9999999"}, {cajas, "colspan", "0"},
    };
    auto con = [](const std::string& molde, const std::string& tramo) {
        std::string html = molde;
        html.replace(html.find('@'), 1, tramo);
        return html;
    };
    for (const Caso& c : casos) {
        const std::string tramo = std::string(c.atributo) + "=" + c.valor;
        SCOPED_TRACE(tramo);
        const auto deUna = PaginaDibujada(con(c.molde, std::string(c.atributo) + "=1"));
        const int alto = m_Vista.GetAltoPagina();
        const auto dibujada = PaginaDibujada(con(c.molde, tramo));
        EXPECT_EQ(m_Vista.GetAltoPagina(), alto);
        EXPECT_EQ(dibujada.second, deUna.second);
        EXPECT_TRUE(dibujada.first == deUna.first) << "drawn as with a span of one";
    }
    for (const char* atributo : {"colspan", "rowspan"}) {
        SCOPED_TRACE(atributo);
        const std::string a = atributo;
        EXPECT_FALSE(PaginaDibujada(con(tabla, a + "=2")).first == PaginaDibujada(con(tabla, a + "=1")).first);
        EXPECT_FALSE(PaginaDibujada(con(tabla, a + "=+2")).first == PaginaDibujada(con(tabla, a + "=1")).first);
    }
}

TEST_F(PruebaExplorador, UnElementoConUnTramoFueraDeSusTopesEsDeLaClaseDeSuEtiqueta)
{
    // A span out of its bounds on any tag is brought within them as its element is made, and the
    // element is the one the library makes for the tag all the same: on an element that is no table
    // cell the span changes nothing. Such an element was once made plain: the picture, the alignment,
    // the font's colour and the table's and row's attributes were lost.
    CrearFichero("ayuda/t.htm", "");
    EscribirBMP("ayuda/foto.bmp", 24, 16, [](int, int) { return 0xFFFF0000u; });
    const char* const paginas[] = {
        "<p><img src=\"foto.bmp\" @></p>",
        "<p @ align=center>centrado</p>",
        "<div @ align=right>derecha</div>",
        "<p><font @ color=#ff0000>rojo</font></p>",
        "<table @ border=4 cellspacing=6><tr><td>a</td></tr></table>",
        "<table><tr @ bgcolor=#00ff00><td>a</td></tr></table>",
    };
    auto con = [](const std::string& molde, const std::string& tramo) {
        std::string html = molde;
        html.replace(html.find('@'), 1, tramo);
        return html;
    };
    for (const char* pagina : paginas)
        for (const char* tramo : {"colspan=0", "rowspan=-5", "colspan=99999999"}) {
            SCOPED_TRACE(con(pagina, tramo));
            const auto sinTramo = PaginaDibujada(con(pagina, ""));
            const auto conTramo = PaginaDibujada(con(pagina, tramo));
            EXPECT_EQ(conTramo.second, sinTramo.second);
            EXPECT_TRUE(conTramo.first == sinTramo.first) << "drawn as without the span";
        }
    PaginaDibujada("<html><head><title colspan=0>Ayuda</title></head><body></body></html>");
    EXPECT_EQ(m_Vista.GetTitulo(), "Ayuda");
}

TEST_F(PruebaExplorador, UnaCeldaQueAbarcaMasFilasQueElTopeSeDibujaComoEnElTope)
{
    // The library reads a span as an int: one beyond the int range wrapped round to a negative span
    // (the program stopped as on one). A span of rows beyond 65534 is laid out and drawn as 65534.
    const std::string tabla =
        "<table border=1><tr><td @>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr><tr><td>e</td></tr></table>";
    auto con = [&](const std::string& tramo) {
        std::string html = tabla;
        html.replace(html.find('@'), 1, tramo);
        return html;
    };
    const auto enElTope = PaginaDibujada(con("rowspan=65534"));
    const int alto = m_Vista.GetAltoPagina();
    for (const char* tramo : {"rowspan=2888888888", "ROWSPAN=\"99999999999999999999\"", "rowspan=\" +65535\""}) {
        SCOPED_TRACE(tramo);
        const auto desmedida = PaginaDibujada(con(tramo));
        EXPECT_EQ(m_Vista.GetAltoPagina(), alto);
        EXPECT_EQ(desmedida.second, enElTope.second);
        EXPECT_TRUE(desmedida.first == enElTope.first) << "drawn as with a span of 65534";
    }
    EXPECT_FALSE(PaginaDibujada(con("rowspan=2")).first == PaginaDibujada(con("rowspan=1")).first);
}

TEST_F(PruebaExplorador, UnaLongitudEnPuntosSeLeeEnPixelesSinDesbordar)
{
    // A length in points or inches is 96 pixels the 72 points; one beyond the int range in pixels
    // (the sanitized build stopped there) is held to the view's far range, 2^29 pixels either way.
    const std::string molde = "<div style=\"padding-top:@;margin-left:@\">a</div><p>b</p>";
    struct Caso {
        const char* longitud;
        const char* enPixeles;
    };
    const Caso casos[] = {{"72pt", "96px"}, {"3pt", "4px"}, {"-30pt", "-40px"}, {"1in", "96px"},
                          {"2000000000pt", "536870912px"}, {"-2000000000pt", "-536870912px"}};
    auto con = [&](const char* longitud) {
        std::string html = molde;
        for (size_t i = html.find('@'); i != std::string::npos; i = html.find('@'))
            html.replace(i, 1, longitud);
        return html;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.longitud);
        const auto enPixeles = PaginaDibujada(con(c.enPixeles));
        const int alto = m_Vista.GetAltoPagina();
        const auto dibujada = PaginaDibujada(con(c.longitud));
        EXPECT_EQ(m_Vista.GetAltoPagina(), alto);
        EXPECT_EQ(dibujada.second, enPixeles.second);
        EXPECT_TRUE(dibujada.first == enPixeles.first) << "drawn as with " << c.enPixeles;
    }
}

// A border of any width moves every box after it to the end of the int range, where the view's
// sums of a box's corner and size (a list marker's, a background's, a text's) and the drawing's move
// to the screen overflowed (the sanitized build stops there). Such a page lays out and draws what
// lies in view, gathers its texts, and draws nothing outside the view.
TEST_F(PruebaExplorador, UnaCajaLlevadaAlFinDeLosEnterosSeDibujaSinDesbordar)
{
    const CRectangulo v = m_Vista.GetAbsRect();
    const char* const paginas[] = {
        "<html><p>antes</p><table border=22222222222><tr><td>5</td><td><li>do</td></tr></table></html>",
        "<html><p>antes</p><table border=22222222222><tr><td>5</td><td><div style=\"display:list-item;"
        "list-style-type:square\">do</div></td></tr></table></html>",
        "<html><p>antes</p><table border=22222222222><tr><td>5</td><td style=\"background-color:#ff0000\">"
        "<p style=\"border:3px solid #00ff00\">do</p></td></tr></table></html>",
    };
    for (const char* pagina : paginas) {
        for (int tamano : {1, 7}) {
            SCOPED_TRACE(::testing::Message() << pagina << " at size " << tamano);
            m_Vista.SetFontSize(tamano);
            const std::string texto = PaginaDibujada(pagina).second;
            EXPECT_NE(texto.find("antes"), std::string::npos) << texto;
            EXPECT_GT(GFXPixelesDistintos(v, CColor(255, 255, 255)), 20) << "the text in view is drawn";
            const CRectangulo fuera[] = {{0, 0, 640, v.top}, {0, v.bottom, 640, 480}, {0, 0, v.left, 480},
                                         {v.right, 0, 640, 480}};
            for (const CRectangulo& rc : fuera)
                EXPECT_EQ(GFXPixelesDistintos(rc, CColor(255, 255, 255)), 0) << "drawn outside the view";
        }
    }
}

// The page's root shown as a part of a table (a cell, a row, a caption...) by its own style or by
// the page's style sheet: the library looked for the table around it and the program stopped on a
// null pointer. Such a root is laid out and drawn as a block, its texts kept.
TEST_F(PruebaExplorador, UnaRaizMostradaComoParteDeTablaEsUnBloque)
{
    const std::string cuerpo = "<body><p>Uno <b>dos</b></p><table border=1><tr><td>tres</td></tr></table></body>";
    auto conEstilo = [&](const std::string& display) {
        return "<html style=\"display:" + display + "\">" + cuerpo + "</html>";
    };
    const auto bloque = PaginaDibujada(conEstilo("block"));
    ASSERT_NE(bloque.second.find("tres"), std::string::npos) << bloque.second;
    const std::string casos[] = {conEstilo("table-cell"),
                                 conEstilo("table-row"),
                                 conEstilo("table-row-group"),
                                 conEstilo("table-caption"),
                                 conEstilo("table-column"),
                                 "<html><head><style>html{display:table-cell}</style></head>" + cuerpo + "</html>",
                                 "<html style=\"display:table-row !important\">" + cuerpo + "</html>"};
    for (const std::string& html : casos) {
        SCOPED_TRACE(html);
        const auto comoParte = PaginaDibujada(html);
        EXPECT_EQ(comoParte.second, bloque.second);
        EXPECT_TRUE(comoParte.first == bloque.first) << "drawn as the block";
    }
    // Any other display stays the page's own: a root shown as none shows nothing.
    EXPECT_EQ(PaginaDibujada(conEstilo("none")).second, "");
}

// A page's style sheet with a comment it opens and never closes: the comment runs to the sheet's
// end (the library's own comment removal, given one at the sheet's second character, looped for
// ever). Each page draws as the page whose sheet has its comments taken out by hand, and the sheet's
// rules still apply.
TEST_F(PruebaExplorador, UnComentarioSinCerrarDeLaHojaDeEstiloLlegaAlFinDeLaHoja)
{
    auto conHoja = [](const std::string& hoja) {
        return "<html><head><style>" + hoja + "</style></head><body><p>Uno <b>dos</b></p></body></html>";
    };
    struct Caso {
        const char* hoja;
        const char* sinComentarios;
    };
    const Caso casos[] = {{" /*p{color:#ff0000}", " "},
                          {"p{color:#ff0000}/*", "p{color:#ff0000}"},
                          {"/* a */p{color:#ff0000}/* b{color:#00ff00}", "p{color:#ff0000}"},
                          {"p{color:#ff0000} /* p{color:#00ff00}", "p{color:#ff0000} "},
                          {"b{color:#00ff00}/**/p{color:#ff0000}", "b{color:#00ff00}p{color:#ff0000}"}};
    const auto sinHoja = PaginaDibujada(conHoja(""));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hoja);
        const auto aMano = PaginaDibujada(conHoja(c.sinComentarios));
        const auto conComentarios = PaginaDibujada(conHoja(c.hoja));
        EXPECT_EQ(conComentarios.second, aMano.second);
        EXPECT_TRUE(conComentarios.first == aMano.first) << "drawn as the sheet without its comments";
        if (std::string(c.sinComentarios).find("color") != std::string::npos) {
            EXPECT_FALSE(conComentarios.first == sinHoja.first) << "the sheet's rules apply";
        }
    }
}

// Tables nested in one another: the library lays every cell of a table out some three times to learn
// its columns, and so every table inside three times as often (twenty nested tables took minutes).
// Three levels are laid out as tables; each part of a table inside three parts of its kind is a block,
// drawn as the page that makes it a block itself, however the page nests them (the parts of HTML
// tables, or boxes shown as cells, or as rows of cells, which the library wraps in tables of its own).
TEST_F(PruebaExplorador, UnaTablaAnidadaMasAllaDelTopeSeDibujaComoBloques)
{
    constexpr int kTope = 3;
    struct Forma {
        const char* nombre;
        // The opening of level i (its parts shown as blocks by `estilo`) and its closing.
        std::string (*abrir)(int i, const std::string& estilo);
        const char* cerrar;
    };
    const Forma formas[] = {
        {"tables",
         [](int i, const std::string& e) {
             return "<table border=1" + e + "><tbody" + e + "><tr" + e + "><td" + e + ">c" + std::to_string(i) +
                    "</td><td" + e + ">";
         },
         "</td></tr></tbody></table>"},
        {"cells",
         [](int i, const std::string& e) {
             const std::string celda = "<div style=\"display:" + std::string(e.empty() ? "table-cell" : "block") +
                                       ";border:1px solid #000000\">";
             return celda + "c" + std::to_string(i) + "</div>" + celda;
         },
         "</div>"},
        {"rows",
         [](int i, const std::string& e) {
             const std::string fila = "<div style=\"display:" + std::string(e.empty() ? "table-row" : "block") + "\">";
             const std::string celda = "<span style=\"display:" + std::string(e.empty() ? "table-cell" : "block") +
                                       ";border:1px solid #000000\">";
             return fila + celda + "c" + std::to_string(i) + "</span>" + celda;
         },
         "</span></div>"},
    };
    // A page of `niveles` levels whose levels from `bloquesDesde` on are blocks by their own style.
    auto pagina = [](const Forma& f, int niveles, int bloquesDesde) {
        std::string html = "<html><body>";
        for (int i = 1; i <= niveles; ++i)
            html += f.abrir(i, i >= bloquesDesde ? " style=\"display:block\"" : "");
        html += "fin";
        for (int i = 1; i <= niveles; ++i)
            html += f.cerrar;
        return html + "</body></html>";
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nombre);
        for (const int niveles : {kTope + 1, kTope + 2, 30}) {
            SCOPED_TRACE(niveles);
            const auto aMano = PaginaDibujada(pagina(f, niveles, kTope + 1));
            const int alto = m_Vista.GetAltoPagina();
            const auto anidada = PaginaDibujada(pagina(f, niveles, niveles + 1));
            EXPECT_EQ(m_Vista.GetAltoPagina(), alto);
            EXPECT_NE(anidada.second.find("c" + std::to_string(niveles)), std::string::npos) << anidada.second;
            EXPECT_EQ(anidada.second, aMano.second);
            EXPECT_TRUE(anidada.first == aMano.first) << "drawn as the page whose deeper levels are blocks";
        }
        // The bound's own level is still laid out as the page's parts.
        EXPECT_FALSE(PaginaDibujada(pagina(f, kTope, kTope + 1)).first == PaginaDibujada(pagina(f, kTope, kTope)).first);
    }
}

// Tags opened inside one another, never closed: the library looks each inherited style up through
// every element around, so that the layout grew as the square of the depth. An element inside 16
// elements (the root and the body among them) that holds others is taken out and its contents take
// its place: the page draws as the one written with its deeper levels' texts and breaks as the
// contents of the last level within the bound, and a level within it is laid out as the page gives it.
TEST_F(PruebaExplorador, UnaEtiquetaAnidadaMasAllaDelTopeSeDibujaComoElContenidoDeLaDelTope)
{
    constexpr int kTope = 16;
    struct Forma {
        const char* nombre;
        const char* abrir;
        const char* cerrar;
        int etiquetas;  // elements a level opens
    };
    const Forma formas[] = {
        {"boxes", "<div style=\"margin-left:1px\">", "</div>", 1},
        {"inline", "<span style=\"padding-left:1px\">", "</span>", 1},
        {"lists", "<ul style=\"padding-left:1px;margin:0\"><li>", "</li></ul>", 2},
        {"bold and italic", "<i><b style=\"padding-left:1px\">", "</b></i>", 2},
    };
    // `niveles` levels, those beyond `abiertos` written as texts only; the levels from `conTexto` on
    // begin with a text of their own and a break.
    auto pagina = [](const Forma& f, int niveles, int abiertos, int conTexto) {
        std::string html = "<html><body>";
        for (int i = 1; i <= niveles; ++i) {
            if (i <= abiertos)
                html += f.abrir;
            if (i >= conTexto)
                html += "c" + std::to_string(i) + "<br>";
        }
        html += "fin";
        for (int i = 1; i <= std::min(niveles, abiertos); ++i)
            html += f.cerrar;
        return html + "</body></html>";
    };
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.nombre);
        const int dentro = (kTope - 2) / f.etiquetas;
        const int conTexto = dentro - 2;
        for (const int niveles : {dentro + 1, dentro + 2, 400, 2000}) {
            SCOPED_TRACE(niveles);
            const auto aMano = PaginaDibujada(pagina(f, niveles, dentro, conTexto));
            const int alto = m_Vista.GetAltoPagina();
            const auto anidada = PaginaDibujada(pagina(f, niveles, niveles, conTexto));
            EXPECT_EQ(m_Vista.GetAltoPagina(), alto);
            EXPECT_NE(anidada.second.find("c" + std::to_string(niveles) + " fin"), std::string::npos)
                << anidada.second;
            EXPECT_EQ(anidada.second, aMano.second);
            EXPECT_TRUE(anidada.first == aMano.first) << "drawn as the page whose deeper levels are its texts";
        }
        // The last level within the bound is still laid out as the page's own.
        EXPECT_FALSE(PaginaDibujada(pagina(f, dentro, dentro, conTexto)).first ==
                     PaginaDibujada(pagina(f, dentro, dentro - 1, conTexto)).first);
    }
}

// A page whose text opens tens of thousands of elements inside one another ran the program out of
// stack in the library's parser: the text from the 8,192nd level opened on is left out. What opens
// no level does not count: siblings, empty elements, paragraphs and items the next one closes,
// comments, a drawing's shapes written closed; an end tag that closes nothing open does not make
// room, and a box written closed opens as the parser reads it.
TEST_F(PruebaExplorador, UnaPaginaQueAbreDemasiadosNivelesSeCortaDondeLlegaAlTope)
{
    auto repetir = [](const std::string& trozo, int veces) {
        std::string r;
        for (int i = 0; i < veces; ++i)
            r += trozo;
        return r;
    };
    struct Caso {
        const char* nombre;
        std::string cuerpo;
        bool llegaAlFin;
    };
    const Caso casos[] = {
        {"bold never closed", repetir("<b>", 30000), false},
        {"boxes never closed", repetir("<div>", 30000), false},
        {"end tags of nothing open", repetir("<b></i>", 30000), false},
        {"under the bound", repetir("<span>", 8000), true},
        {"siblings", repetir("<b>x</b>", 30000), true},
        {"paragraphs and items", repetir("<p><li>", 30000), true},
        {"breaks and pictures", repetir("<br><img>", 30000), true},
        {"boxes written closed", repetir("<span/>", 30000), false},
        {"a drawing's closed shapes", "<svg>" + repetir("<path/>", 30000) + "</svg>", true},
        {"inside a comment", "<!--" + repetir("<b>", 30000) + "-->", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto pagina = PaginaDibujada("<html><body>inicio " + c.cuerpo + " fin</body></html>");
        EXPECT_NE(pagina.second.find("inicio"), std::string::npos);
        EXPECT_EQ(pagina.second.find("fin") != std::string::npos, c.llegaAlFin) << pagina.second.substr(0, 200);
    }
}

// A page's picture is read once while the view keeps it: the page laid out again at another size
// and another page of its folder draw it from what was read (its file gone or changed since), a
// page of another folder reads its own, and once the view has read as many others as it keeps the
// picture is read again.
TEST_F(PruebaExplorador, UnaImagenSeLeeUnaVezMientrasLaVistaLaGuarda)
{
    auto pintar = [this](uint32_t color) { EscribirBMP("ayuda/foto.bmp", 24, 16, [color](int, int) { return color; }); };
    const std::string conFoto = "<html><body><img src=\"foto.bmp\"></body></html>";
    CrearFichero("ayuda/otra.htm", conFoto);
    pintar(0xFFFF0000);
    const auto rojo = PaginaDibujada(conFoto).first;
    const auto sinFoto = PaginaDibujada("<html><body></body></html>").first;
    ASSERT_NE(rojo, sinFoto);

    // Read once: the file changed, the page laid out at another size and back, then another page of
    // the folder, draw the picture as it was read.
    pintar(0xFF00FF00);
    ASSERT_TRUE(m_Vista.SetHtml("ayuda\\otra.htm"));
    GFXRepintarTodo();
    EXPECT_EQ(PixelesDeLaVista(), rojo) << "another page of the folder";
    m_Vista.SetFontSize(6);
    m_Vista.SetFontSize(3);
    GFXRepintarTodo();
    EXPECT_EQ(PixelesDeLaVista(), rojo) << "laid out again";
    // The same name in another folder is that folder's picture (none there).
    CrearFichero("otra/t.htm", conFoto);
    ASSERT_TRUE(m_Vista.SetHtml("otra\\t.htm"));
    GFXRepintarTodo();
    EXPECT_EQ(PixelesDeLaVista(), sinFoto) << "another folder";

    // As many other pictures as the view keeps, each asked once, and the first one is read again.
    std::string otras = "<html><body>";
    for (int i = 0; i < 16; ++i)
        otras += "<img src=\"n" + std::to_string(i) + ".bmp\">";
    PaginaDibujada(otras + "</body></html>");
    const auto verde = PaginaDibujada(conFoto).first;
    EXPECT_NE(verde, rojo) << "read again once the others took its place";
    EXPECT_NE(verde, sinFoto);
}

TEST_F(PruebaExplorador, PaginaQueFalta)
{
    EXPECT_FALSE(m_Vista.SetHtml("ayuda\\no_existe.htm"));
    EXPECT_EQ(m_Vista.GetAltoPagina(), 0);
    CGFXExplorer sinCrear;
    CrearFichero("ayuda/a.htm", "<p>x</p>");
    EXPECT_FALSE(sinCrear.SetHtml("ayuda\\a.htm"));
}
