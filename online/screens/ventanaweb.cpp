// Screen 1000: the game's local news page in the HTML view.
#include "online/screens/ventanaweb.h"

#include <new>
#include <string>

#include "app/fabricapantallas.h"
#include "app/ventanaayuda.h"
#include "platform/lienzo/excepcion.h"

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
    // The player's language's page, found and read as the help pages are: one cut short, holding
    // bytes no page holds or that does not read is named in the view in its place (and once on the
    // terminal), as is a page of the player's language that cannot be read (a folder in its place);
    // no page leaves the view empty.
    bool entera = false;
    const std::string html = HtmlPaginaAyuda(kPagina, &entera);
    if (!html.empty()) {
        const bool puesta = m_Explorador.SetHtmlTexto(html.c_str(), "web\\");
        m_bPaginaCargada = entera && puesta;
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
