// The local-network games' windows.
#include "online/netplay/ventanaspartidasred.h"

#include <initializer_list>
#include <new>
#include <string>

#include "app/controlesmultijugador.h"
#include "online/netplay/multijugador.h"
#include "online/netplay/sesionred.h"
#include "online/netplay/ventanamultijugador.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_KLBWinCrearPartida.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_Online.h"

namespace {

using VL = KLBWinPartidasRed;
using VC = KLBWinCrearPartida;

// Both ranges rest on consecutive ids: the rows take 30102 to 30108 and the arrows 30100 and
// 30101, so one handler serves each group and tells the buttons apart by their address. The row
// range follows kFilas, so adding rows needs the ids after 30108 to be free (kIdCrear is 30110).
// The zero entry ends the table.
const GFXW_MSGMAP_ENTRY kMapaPartidasRed[] = {
    GFXW_CLICKS(VL::kIdPrimeraFila, VL::kIdPrimeraFila + VL::kFilas - 1, VL::ElegirPartida),
    GFXW_CLICKS(VL::kIdArriba, VL::kIdAbajo, VL::Desplazar),
    GFXW_CLICK(VL::kIdCrear, VL::CrearPartida),
    GFXW_CLICK(VL::kIdUnirse, VL::UnirsePartida),
    {0, 0, 0, nullptr},
};

const GFXW_MSGMAP_ENTRY kMapaCrearPartida[] = {
    GFXW_CLICK(VC::kIdAceptar, VC::Aceptar),
    GFXW_CLICKS(VC::kIdDos, VC::kIdDos + 2, VC::ElegirNumeroJugadores),
    GFXW_CLICK(VC::kIdCancelar, VC::Cancelar),
    {0, 0, 0, nullptr},
};

const CColor kColorTextoPartidasRed(214, 246, 255);
// Size used when the background image can't be loaded. The control positions in Crear are fixed
// and reach 370 across and 294 down, so a smaller size would cut them off.
constexpr int kAnchoCrearSinFondo = 410;
constexpr int kAltoCrearSinFondo = 310;
constexpr int kYPrimeraFila = 150;
// Rows are 26 high, which leaves a gap of 6 between them; the seventh starts at 150 + 32 * 6 =
// 342.
constexpr int kPasoFila = 32;

}  // namespace

// ---- create-game window ----------------------------------------------------------------------

const GFXW_MSGMAP KLBWinCrearPartida::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaCrearPartida};

// The child controls are closed before the window that holds them, and all of it happens before
// the members themselves are destroyed.
KLBWinCrearPartida::~KLBWinCrearPartida()
{
    for (CGFXButtonControl& b : m_aNumero)
        b.Close();
    m_Aceptar.Close();
    m_Cancelar.Close();
    m_Nombre.Close();
    m_RotuloNombre.Close();
    m_RotuloNumero.Close();
    Close();
}

// `lista` is kept as a plain pointer and used by the click handlers, so it must outlive the
// window. A null argument or a failed Create gives false, and the window must not be run then.
bool KLBWinCrearPartida::Crear(CRORIridow* padre, CPartidasRed* lista)
{
    if (!padre || !lista)
        return false;
    m_pLista = lista;
    m_Fondo.Create("Graficos\\neomultijugador\\tcp_ip\\ventana_crear_partida.jpg", 0, -1, GFXGetDepth());
    int ancho = kAnchoCrearSinFondo, alto = kAltoCrearSinFondo;
    if (!m_Fondo.IsEmpty()) {
        ancho = m_Fondo.Width();
        alto = m_Fondo.Height();
    }
    const CRectangulo p = padre->CliRect();
    // With a client area of 800 by 600 and no image, the window starts at (800 - 410) / 2 = 195
    // and (600 - 310) / 2 = 145.
    const int x = (p.Width() - ancho) / 2;
    const int y = (p.Height() - alto) / 2;
    if (!Create(padre, CRectangulo(x, y, x + ancho, y + alto), tx_KLBWinCrearPartida::TX_TITULO,
                0x10000000u | 0x400u | 0x2u, 0, CColor(255, 255, 255)))
        return false;
    SetFont("helneb15");
    m_RotuloNombre.Create(this, CRectangulo(40, 70, 370, 84), tx_KLBWinCrearPartida::TX_INT_NOMBRE_PARTIDA, 0x800, 0,
                          kColorTextoPartidasRed);
    m_Nombre.Create(this, CRectangulo(69, 98, 340, 114), "", 0, 0, CColor(255, 255, 255), CColor(10, 25, 50));
    m_Nombre.SetTextLimit(kLimiteNombre);
    m_RotuloNumero.Create(this, CRectangulo(40, 175, 370, 189), tx_KLBWinCrearPartida::TX_NUM_JUG, 0x800, 0,
                          kColorTextoPartidasRed);
    const char* const kNumeros[3] = {"2", "3", "4"};
    const int kX[3] = {69, 157, 245};
    const uint32_t locales = JugadoresLocales().m_nJugadores;
    for (int i = 0; i < 3; ++i) {
        m_aNumero[i].Create(this, CRectangulo(kX[i], 207, kX[i] + 95, 207 + 34), kNumeros[i], 0x800,
                            kIdDos + static_cast<uint32_t>(i), kColorTextoPartidasRed);
        // A game of n players needs room for another machine besides this one's players.
        const int n = i + 2;
        // With two local players "2" is disabled and "3" stays available. "4" is enabled whatever
        // the count, so the choice pressed below is never a disabled button.
        m_aNumero[i].Enable(n == 4 || static_cast<uint32_t>(n) > locales);
    }
    m_aNumero[2].SetCheck(1);
    // The number is held outside the window and keeps its value between openings, so it is set
    // here to agree with the button just pressed.
    NumeroJugadoresPartidaRed() = 4;
    m_Aceptar.Create(this, CRectangulo(245, 260, 340, 294), tx_MIXED::TX_OK, 0x800, kIdAceptar, kColorTextoPartidasRed);
    m_Cancelar.Create(this, CRectangulo(69, 260, 164, 294), tx_MIXED::TX_CANCELAR, 0x800, kIdCancelar,
                      kColorTextoPartidasRed);
    for (CGFXControl* c : std::initializer_list<CGFXControl*>{&m_RotuloNombre, &m_Nombre, &m_RotuloNumero, &m_aNumero[0],
                                                                &m_aNumero[1], &m_aNumero[2], &m_Aceptar, &m_Cancelar})
        c->SetFont("helncb12");
    m_Nombre.SetKeyboardFocus();
    Invalidate();
    SetOpenMode(6);
    return true;
}

void KLBWinCrearPartida::Aceptar(CRORIridow*)
{
    // The window closes only on success; after any other result it stays open with the typed name,
    // so the player can correct it.
    if (m_pLista->CrearPartida(m_Nombre.GetText()) == kResultadoPartidaCreada) {
        EndModal(kResultadoPartidaCreada);
        return;
    }
    // An empty name, one already listed, or a session that could not be made: the name again.
    m_Nombre.SetKeyboardFocus();
}

// The list is asked first, and the pressed button changes only if it accepts the number; a refusal
// leaves the earlier choice pressed. The third button, for instance, sends 30401 + 2 = 30403 and,
// once accepted, is the only one checked.
void KLBWinCrearPartida::ElegirNumeroJugadores(CRORIridow* control)
{
    for (int i = 0; i < 3; ++i)
        if (&m_aNumero[i] == control && m_pLista->ElegirNumeroJugadores(kIdDos + static_cast<uint32_t>(i)))
            for (int k = 0; k < 3; ++k)
                m_aNumero[k].SetCheck(k == i ? 1 : 0);
    Invalidate();
}

void KLBWinCrearPartida::Cancelar(CRORIridow*)
{
    // Zero is also what KLBWinPartidasRed::CrearPartida starts from, so cancelling and failing to
    // build the window both lead back to the list.
    EndModal(0);
}

void KLBWinCrearPartida::PaintWindow(CGFXDrawContext& dc)
{
    PintarFondoYTitulo(*this, dc, m_Fondo, 12, 36);
    dc.Frame(CliRect(), CColor(110, 160, 220));
    for (const CGFXButtonControl& b : m_aNumero)
        PanelBotonRed(dc, b);
    PanelBotonRed(dc, m_Aceptar);
    PanelBotonRed(dc, m_Cancelar);
}

// ---- games' list ----------------------------------------------------------------------------

const GFXW_MSGMAP KLBWinPartidasRed::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaPartidasRed};

KLBWinPartidasRed::KLBWinPartidasRed(CSesionRed* sesion) : m_Lista(sesion ? *sesion : SesionRedMulti())
{
}

KLBWinPartidasRed::~KLBWinPartidasRed()
{
    for (CGFXButtonControl& b : m_aFilas)
        b.Close();
    for (CGFXButtonControl* b : {&m_Arriba, &m_Abajo, &m_Crear, &m_Unirse})
        b->Close();
    m_Cabecera.Close();
    m_Rotulo.Close();
    Close();
}

std::string KLBWinPartidasRed::NombreVisible(const std::string& sesion)
{
    std::string n = sesion;
    // The tag is cut only from a name that passes the check, because the subtraction needs the
    // name to be at least as long as the tag. Other names keep their full length.
    if (EtiquetaVersionCorrecta(n.c_str()))
        n.resize(n.size() - kBytesEtiquetaVersionRed);
    std::string visible;
    for (char c : n)
        if (static_cast<unsigned char>(c) >= 32)
            visible += c;
    return visible;
}

int KLBWinPartidasRed::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    Titulo().PonerTexto(tx_Online::TX_PARTIDAS_RED);
    m_Cabecera.Create(this, CRectangulo(60, 84, 500, 104), tx_Online::TX_RED_LOCAL_TCP, 0x800, 0,
                      CColor(255, 255, 255));
    m_Cabecera.SetFont("helneb15");
    m_Rotulo.Create(this, CRectangulo(60, 120, 460, 136), tx_Online::TX_PARTIDAS_CREADAS, 0x800, 0,
                    kColorTextoPartidasRed);
    m_Rotulo.SetFont("helncb12");
    for (int i = 0; i < kFilas; ++i) {
        const int y = kYPrimeraFila + kPasoFila * i;
        m_aFilas[i].Create(this, CRectangulo(60, y, 460, y + 26), "", 0x800, kIdPrimeraFila + static_cast<uint32_t>(i),
                           kColorTextoPartidasRed);
        m_aFilas[i].SetFont("helncb12");
    }
    const int yFin = kYPrimeraFila + kPasoFila * kFilas;
    m_Arriba.Create(this, CRectangulo(470, kYPrimeraFila, 500, kYPrimeraFila + 26), "^", 0x800, kIdArriba,
                    kColorTextoPartidasRed);
    m_Abajo.Create(this, CRectangulo(470, yFin - kPasoFila, 500, yFin - kPasoFila + 26), "v", 0x800, kIdAbajo,
                   kColorTextoPartidasRed);
    m_Crear.Create(this, CRectangulo(540, kYPrimeraFila, 680, kYPrimeraFila + 34), tx_Online::TX_CREAR, 0x800,
                   kIdCrear, kColorTextoPartidasRed);
    m_Unirse.Create(this, CRectangulo(540, kYPrimeraFila + 50, 680, kYPrimeraFila + 84), tx_Online::TX_UNIRSE, 0x800,
                    kIdUnirse, kColorTextoPartidasRed);
    for (CGFXButtonControl* b : {&m_Arriba, &m_Abajo, &m_Crear, &m_Unirse})
        b->SetFont("helncb12");
    // The first refresh needs every row and button already created, and it fills the list at once
    // instead of after the timer's first second.
    Actualizar();
    SetTimer(kTimerLista, kPeriodoLista_ms);
    return 1;
}

// The list may shrink between refreshes, so the offset is pulled back to the last full page: at
// offset 3 with 8 games left it becomes 8 - 7 = 1, and with 7 or fewer it becomes 0. The list is
// then given the same offset, since ElegirPartida passes it a row id and not a game index.
void KLBWinPartidasRed::Actualizar()
{
    m_Lista.Actualizar();
    const int n = static_cast<int>(m_Lista.Partidas().size());
    if (m_nDesplazamiento > n - kFilas)
        m_nDesplazamiento = n > kFilas ? n - kFilas : 0;
    m_Lista.Desplazar(m_nDesplazamiento);
    MostrarFilas();
}

void KLBWinPartidasRed::MostrarFilas()
{
    const auto& partidas = m_Lista.Partidas();
    for (int i = 0; i < kFilas; ++i) {
        const size_t k = static_cast<size_t>(m_nDesplazamiento + i);
        const bool hay = k < partidas.size();
        // The pointer comes from a temporary string that lives until the end of this statement;
        // storing it for later use would leave it dangling.
        m_aFilas[i].SetText(hay ? NombreVisible(partidas[k]).c_str() : "");
        m_aFilas[i].Enable(hay);
        // The selection is an index into the whole list, so the mark follows its game when
        // scrolling: with offset 2, game 4 is checked on row 2.
        m_aFilas[i].SetCheck(hay && m_Lista.Seleccion() == static_cast<int>(k) ? 1 : 0);
    }
    const int sel = m_Lista.Seleccion();
    // A refresh can leave the selection beyond the end of a shorter list, so both bounds are
    // tested.
    m_Unirse.Enable(sel >= 0 && static_cast<size_t>(sel) < partidas.size());
    m_Arriba.Enable(m_nDesplazamiento > 0);
    m_Abajo.Enable(m_nDesplazamiento + kFilas < static_cast<int>(partidas.size()));
    Invalidate();
}

void KLBWinPartidasRed::ElegirPartida(CRORIridow* control)
{
    for (int i = 0; i < kFilas; ++i)
        if (&m_aFilas[i] == control)
            m_Lista.ElegirPartida(kIdPrimeraFila + static_cast<uint32_t>(i));
    MostrarFilas();
}

// Moves one row per click, within the same limits that MostrarFilas uses to enable the arrows.
void KLBWinPartidasRed::Desplazar(CRORIridow* control)
{
    const int n = static_cast<int>(m_Lista.Partidas().size());
    if (control == &m_Arriba && m_nDesplazamiento > 0)
        --m_nDesplazamiento;
    else if (control == &m_Abajo && m_nDesplazamiento + kFilas < n)
        ++m_nDesplazamiento;
    m_Lista.Desplazar(m_nDesplazamiento);
    MostrarFilas();
}

void KLBWinPartidasRed::CrearPartida(CRORIridow*)
{
    KLBWinCrearPartida* v = NuevoObjeto<KLBWinCrearPartida>();
    int r = 0;
    if (v->Crear(this, &m_Lista)) {
        v->Show();
        r = v->RunModal();
    }
    // The result is already in `r`, so the window can go whether it was run or never built.
    delete v;
    if (r == kResultadoPartidaCreada) {
        // The timer stops before the window ends, so no further refresh is started once the
        // machine is in a game.
        KillTimer(kTimerLista);
        EndModal(kResultadoEnPartidaRed);
    }
}

void KLBWinPartidasRed::UnirsePartida(CRORIridow*)
{
    // The periodic refresh is stopped while joining, so that the list doesn't change under the
    // chosen game, and is started again below only if the join fails.
    KillTimer(kTimerLista);
    if (m_Lista.UnirsePartida() == kResultadoEnPartidaRed) {
        EndModal(kResultadoEnPartidaRed);
        return;
    }
    // Refused or lost: the list goes on being refreshed.
    MostrarFilas();
    SetTimer(kTimerLista, kPeriodoLista_ms);
}

void KLBWinPartidasRed::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id == kTimerLista) {
        Actualizar();
        return;
    }
    // Timers with other ids belong to the base dialog. Id 1 is taken here and doesn't reach it.
    CKlbGFXDialog::GFXEvTimer(id, cuenta);
}

void KLBWinPartidasRed::PaintWindow(CGFXDrawContext& dc)
{
    CKlbGFXDialog::PaintWindow(dc);
    // The frame leaves 8 pixels around the rows and arrows: its bottom is 150 + 32 * 7 + 2 = 376,
    // and the last row ends at 368.
    const CRectangulo marco(52, 142, 508, kYPrimeraFila + kPasoFila * kFilas + 2);
    dc.FillRect(marco, CColor(10, 25, 50), 200);
    dc.Frame(marco, CColor(110, 160, 220));
    for (const CGFXButtonControl& b : m_aFilas)
        if (*b.GetText())
            PanelBotonRed(dc, b);
    for (const CGFXButtonControl* b : {&m_Arriba, &m_Abajo, &m_Crear, &m_Unirse})
        PanelBotonRed(dc, *b);
}
