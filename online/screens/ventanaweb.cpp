// Screen 1000: the game's local news page in the HTML view.
#include "online/screens/ventanaweb.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>

#include "app/fabricapantallas.h"
#include "app/ventanaayuda.h"
#include "core/ficherodanado.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/rutas.h"
#include "texts/tablas.h"

CVentanaWeb::~CVentanaWeb()
{
    if (m_Explorador.IsCreated())
        m_Explorador.Close();
}

int CVentanaWeb::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    if (!m_Explorador.Create(this, CRectangulo(10, 100, 610, 525), "", 0, 0))
        return 0;
    // The player's language's page (its folder beside the Spanish one), else the English one, else
    // the Spanish one, as the help pages are found. A page cut short or with bytes that no page
    // holds is named once on the terminal and in the view in its place; no page leaves the view empty.
    std::string real;
    std::error_code ec;
    bool hay = false;
    std::string pagina = kPagina;
    for (const std::string& ruta : PaginasAyudaDelIdioma(kPagina, textos::principal::g_nIdioma)) {
        hay = ResolverRuta(ruta.c_str(), real) && std::filesystem::is_regular_file(real, ec);
        if (hay) {
            pagina = ruta;
            break;
        }
    }
    if (hay) {
        std::ifstream f(real, std::ios::binary);
        const std::string html((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (PaginaAyudaEntera(html)) {
            m_bPaginaCargada = m_Explorador.SetHtmlTexto(html.c_str(), "web\\");
        } else {
            AvisarFicheroDanadoEnTerminal(pagina.c_str(), kDanadoSinContenido);
            m_Explorador.SetHtmlTexto(PaginaDeMensaje(TextoFicheroDanado(pagina.c_str(), kDanadoSinContenido)).c_str(),
                                      "web\\");
        }
    }
    m_Explorador.Invalidate();
    return 1;
}

CKlbGFXDialog* CrearVentanaWeb()
{
    return NuevoObjeto<CVentanaWeb>();
}

void InstalarVentanaWeb()
{
    FabricaPantallas::SetCreadorPantalla(CVentanaWeb::kIdPantalla, &CrearVentanaWeb);
}
