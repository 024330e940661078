// Screen 1000: the game's local news page in the HTML view.
#include "online/screens/ventanaweb.h"

#include <new>

#include "app/fabricapantallas.h"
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
    m_bPaginaCargada = m_Explorador.SetHtml(kPagina);
    m_Explorador.Invalidate();
    return 1;
}

CKlbGFXDialog* CrearVentanaWeb()
{
    auto* p = new (std::nothrow) CVentanaWeb();
    if (!p)
        CGFXException::SinMemoria();
    return p;
}

void InstalarVentanaWeb()
{
    FabricaPantallas::SetCreadorPantalla(CVentanaWeb::kIdPantalla, &CrearVentanaWeb);
}
