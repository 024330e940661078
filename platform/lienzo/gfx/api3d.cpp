// The engine's list of 3D interfaces: none of its own, another list when one is installed.
#include "platform/lienzo/gfx/api3d.h"

#include "platform/lienzo/gfx/ventanaprincipal.h"

namespace {

CGFXListaAPIs g_ListaAPIsPropia;
CGFXListaAPIs* g_pListaAPIs = &g_ListaAPIsPropia;

}  // namespace

CGFX_API* CGFXListaAPIs::GetAPI(int)
{
    return nullptr;
}

bool CGFXListaAPIs::Is3DOK() const
{
    return false;
}

CGFXListaAPIs& GFXListaAPIs()
{
    return *g_pListaAPIs;
}

void GFXPonerListaAPIs(CGFXListaAPIs* lista)
{
    g_pListaAPIs = lista ? lista : &g_ListaAPIsPropia;
}

CGFX_API* CGFXMainWindow::GetAPI(int i)
{
    return i >= 0 && i < CGFXListaAPIs::kNumAPIs ? GFXListaAPIs().GetAPI(i) : nullptr;
}

bool CGFXMainWindow::Is3DOK()
{
    return GFXListaAPIs().Is3DOK();
}
