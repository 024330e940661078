// The quick player card: building its name, panels and OK button, and running it over a screen.
#include "screens/club/playercard/fichajugadorrival.h"

#include <new>

#include "core/jugador.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/lienzo/gfx/sistema.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"

namespace {

// Shows one player's details in a fixed-size popup that is closed with a single button. Crear
// makes the window first and then its name, two panels and button as children of it, and the
// pictures belong to the popup until its destructor. EjecutarFichaJugadorRival is the way in: it
// creates the card, deletes it if Crear fails, and otherwise leaves it to the popup runner, whose
// result it returns.
const GFXW_MSGMAP_ENTRY kMapaFichaRival[] = {
    GFXW_CLICK(900, CFichaJugadorRival::OnOk),
    {0, 0, 0, nullptr},
};

}  // namespace

const GFXW_MSGMAP CFichaJugadorRival::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaFichaRival};

CFichaJugadorRival::~CFichaJugadorRival()
{
    m_Bot.Liberar();
    m_Fondo.Destroy();
    CerrarControles(m_Nombre, m_Ok, m_Jugador, m_Datos);
    Close();
}

int CFichaJugadorRival::Crear(CRORIridow* padre, CJugador* jugador, CEquipo*)
{
    // Tested before anything is created, because the player's name is read straight away and both
    // panels are given the player.
    if (!jugador)
        return 0;
    if (!Create(padre, CRectangulo(kX, kY, kX + kAncho, kY + kAlto), "", 0, 0))
        return 0;
    SetFont("helcb11", false);
    m_Nombre.Create(this, CRectangulo(22, 8, 22 + 312, 8 + 20), jugador->GetNombreCompleto(), 0x800, 0,
                    CColor(255, 255, 255));
    m_Nombre.SetFont("helneb11", false);
    m_Jugador.Crear(this, CRectangulo(10, 63, 202, 301), jugador);
    m_Datos.Crear(this, CRectangulo(204, 63, 344, 301), jugador);
    const int prof = GFXGetDepth();
    m_Fondo.Create("Graficos\\FICHAJ\\fondoRival.jpg", 0, -1, prof);
    m_Bot.Cargar("Graficos\\botones\\General\\bot");
    // The button is centred using its lit picture's width; with neither picture loaded, x = (356 -
    // 80) / 2 = 138.
    const auto [ancho, alto] = TamanoDe(m_Bot.m_On, CTamano(80, 24));
    const int fondo = m_Fondo.IsEmpty() ? kAncho : m_Fondo.Width();
    const int x = (fondo - ancho) / 2;
    m_Ok.Create(this, CRectangulo(x, 306, x + ancho, 306 + alto), tx_MIXED::TX_OK, 0x800, 900, CColor(255, 255, 255));
    m_Bot.Poner(m_Ok, true);
    return 1;
}

void CFichaJugadorRival::OnOk(CRORIridow*)
{
    // A result other than 0, which EjecutarFichaJugadorRival keeps for a card that could not be
    // made.
    EndModal(900);
}

void CFichaJugadorRival::PaintWindow(CGFXDrawContext& dc)
{
    DibujarFondo(dc, m_Fondo, CliRect(), CColor(20, 40, 80));
}

int EjecutarFichaJugadorRival(CRORIridow* padre, CJugador* jugador, CEquipo* equipo)
{
    auto* ficha = NuevoObjeto<CFichaJugadorRival>();
    if (!ficha->Crear(padre, jugador, equipo)) {
        delete ficha;
        return 0;
    }
    return CKlbGFXPopup::EjecutarPopup(ficha, dynamic_cast<CKlbGFXPopup*>(padre));
}
