// The result box of the cup-finals screen and the clubs window of the teams-in-competitions screen.
#include "screens/competitions/premios/ventanaspremio.h"

CEnlaceVentanasPremio& EnlaceVentanasPremio()
{
    static CEnlaceVentanasPremio enlace;
    return enlace;
}

void CVentanaPremio::Close()
{
    m_Interior.Close();
    CRORIridow::Close();
}

void CVentanaPremio::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    if (EnlaceVentanasPremio().m_pPintarPremio)
        EnlaceVentanasPremio().m_pPintarPremio(*this, dc);
}

CVentanaListaEquipos::~CVentanaListaEquipos()
{
    m_Equipos.RemoveAll();
    Close();
}

void CVentanaListaEquipos::PaintWindow(CGFXDrawContext& dc)
{
    CRORIridow::PaintWindow(dc);
    if (EnlaceVentanasPremio().m_pPintarListaEquipos)
        EnlaceVentanasPremio().m_pPintarListaEquipos(*this, dc);
}
