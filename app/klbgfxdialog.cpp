// The base classes of popups and screens: showing, creation and deletion.
#include "app/klbgfxdialog.h"

#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "simulator/gestorsonido.h"

void CKlbGFXPopup::Show()
{
    if (CContextoJuego::m_bPartidaOnline)
        SetTimer(kTimerOnline, kPeriodoOnline_ms);
}

CKlbGFXDialog::~CKlbGFXDialog()
{
    CRORIridow::ChangeCursor("Wait");
    CRORIridow::SetFixedToolTipWindow(nullptr);
}

void CKlbGFXDialog::Show()
{
    CKlbGFXPopup::Show();
    if (CGestorSonido* sonido = CGFXKlbMainWnd::ObtenerSonidoJuego())
        sonido->MusicaPantalla(GetIdPantalla());
    if (!CRORIridow::GetKeyboardFocus() && CGFXMainWindow::pMainWnd)
        CGFXMainWindow::pMainWnd->SetKeyboardFocus();
}

int CKlbGFXDialog::Init(CRORIridow*, CEquipo*, int)
{
    return 0;
}

int CKlbGFXDialog::CrearDialogo(CRORIridow* padre, int idPantalla, CEquipo* equipo)
{
    m_pEquipo = equipo;
    m_nCreacion = Create(padre, CRectangulo(0, 0, kAncho, kAlto), "", 0, static_cast<uint32_t>(idPantalla),
                         CColor::Ninguno(), CColor(0, 0, 0));
    SetData(0);
    return m_nCreacion;
}
