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
    // A page cut short or with bytes that no page holds is named once on the terminal and in the
    // view in its place; a missing page leaves the view empty.
    std::string real;
    std::error_code ec;
    if (ResolverRuta(kPagina, real) && std::filesystem::is_regular_file(real, ec)) {
        std::ifstream f(real, std::ios::binary);
        const std::string html((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (PaginaAyudaEntera(html)) {
            m_bPaginaCargada = m_Explorador.SetHtmlTexto(html.c_str(), "web\\");
        } else {
            AvisarFicheroDanadoEnTerminal(kPagina, kDanadoSinContenido);
            m_Explorador.SetHtmlTexto(PaginaDeMensaje(TextoFicheroDanado(kPagina, kDanadoSinContenido)).c_str(), "web\\");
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
