// The shirt numbers screen: the player rows, the board of fifty numbers and the caption above it.
#include "screens/club/squad/klbwindorsales.h"

#include <cctype>
#include <cstdio>
#include <new>
#include <string>

#include "app/filatactica.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/paises.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwindorsales.h"

namespace {

// Gives shirt numbers to a club's players, writing them straight into m_nDorsal. Init fills the
// rows from the squad, builds the board and disables the numbers already worn, so a disabled
// square stands for a taken number. A click on a row goes through OnFila to Elegir, which keeps
// the player in m_pElegido; OnNumero then moves him to the free square clicked.
// MarcarNumeroElegido finds the square through the player's current number, so its mark is cleared
// before that number changes and set again afterwards.
const GFXW_MSGMAP_ENTRY kMapaDorsales[] = {
    GFXW_CLICKS(101, 125, KLBWinDorsales::OnFila),
    GFXW_CLICKS(300, 349, KLBWinDorsales::OnNumero),
    {GFX_EV_RATON_DENTRO, 300, 349, GFXW_HANDLER(KLBWinDorsales::OnEntraNumero)},
    GFXW_SCROLL(1550, KLBWinDorsales::OnScroll),
    {0, 0, 0, nullptr},
};

// Ten squares of 31 pixels make 310, the width Init gives the caption above the board; the fifty
// numbers fill five such lines.
constexpr int kColumnasTablero = 10;
constexpr int kLadoNumero = 31;

// Guards calls of Numero(n), which indexes m_aNumeros[n - 1] unchecked: a player numbered 0 or
// above 50 has no square.
bool NumeroDeTablero(int n)
{
    return n >= 1 && n <= KLBWinDorsales::kNumeros;
}

}  // namespace

// The ranges in the table are literals: 101 to 125 are the kFilas rows from kIdFila, 300 to 349
// the kNumeros squares from kIdNumero. Changing those constants means changing the table too.
const GFXW_MSGMAP KLBWinDorsales::gfxwMsgMap = {&CKlbGFXDialogListas::gfxwMsgMap, kMapaDorsales};

// ---- the row and the number ------------------------------------------------------------------

void CFilaDorsal::PaintWindow(CGFXDrawContext& dc)
{
    const int estado = EstadoImagen();
    DibujarImagen(dc, estado, 0, 0);
    const CJugador* j = GetJugador();
    if (!j)
        return;
    char texto[16];
    dc.SetFont("helneb10");
    dc.SetColorFG(CColor(0x003470));
    if (NumeroDeTablero(j->m_nDorsal)) {
        std::snprintf(texto, sizeof texto, "%d", j->m_nDorsal);
        dc.Text(CRectangulo(4, 1, 29, 17), texto, GFX_TXT_LLENO);
    }
    const int pie = CBotonJugadorCampo::IconoPie(j->m_nPie);
    if (pie >= 0)
        DibujarConMascara(dc, g_aPie[pie], g_aPieAlpha[pie], 30, 1);
    if (j->EsExtranjeroActual()) {
        CListaPaises* paises = CContextoJuego::m_pListaPaises;
        if (CGFXSurface* bandera = paises ? paises->GetBanderaMini(j->m_nNacionalidad) : nullptr)
            if (!bandera->IsEmpty())
                dc.DrawBitmap(*bandera, 42, 4);
    }
    dc.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10"}, j->GetNombre(), 143 - 58));
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(58, 1, 143, 17), j->GetNombre(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // Integer division drops the fraction: a sum of 331 shows 82.
    std::snprintf(texto, sizeof texto, "%d", j->SumaBasicas() / 4);
    dc.SetColorFG(CColor(0, 27, 132));
    // The average, the role and the position under their heads (27, 30 and 27 wide); the position's
    // word takes a pixel of the role's room on its left where it needs it ("FWD").
    constexpr int kXMedia = 145, kXRol = 172, kXDem = 202, kFinDem = 229;
    dc.Text(CRectangulo(kXMedia, 1, kXRol, 17), texto, GFX_TXT_LLENO);
    // A position code outside 0 to 17 falls back to icon 0 instead of reading past the table.
    const int pos = j->m_aPosiciones[0] < 18 ? j->m_aPosiciones[0] : 0;
    if (!g_aRolCampo[pos].IsEmpty())
        dc.DrawBitmap(g_aRolCampo[pos], (kXRol + kXDem - g_aRolCampo[pos].Width()) / 2, 1);
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(kXDem - 2, 1, kFinDem, 17), tx_MIXED::TX_DEMARC1[j->m_nDemarcacion < 4 ? j->m_nDemarcacion : 0],
            GFX_TXT_LLENO);
}

void CBotonDorsal::PaintWindow(CGFXDrawContext& dc)
{
    char texto[8];
    std::snprintf(texto, sizeof texto, "%d", GetNumero());
    dc.SetFont("helncb12");
    // Disabled is tested before the pointer, so a taken number does not light up when the pointer
    // passes over it.
    if (!IsEnabled()) {
        // The chosen player's number in black on its light picture; a number taken by another in
        // grey on the screen's dark blue, dimmer than the free ones but legible.
        const bool propio = m_bDelElegido && m_pElegido;
        if (propio)
            dc.DrawBitmap(*m_pElegido, 0, 0);
        dc.SetColorFG(propio ? CColor(0, 0, 0) : CColor(125, 135, 150));
    } else if (IsPointerOver()) {
        if (m_pRaton)
            dc.DrawBitmap(*m_pRaton, 0, 0);
        dc.SetColorFG(CColor(255, 255, 255));
    } else {
        dc.SetColorFG(CColor(152, 212, 237));
    }
    dc.Text(CRectangulo(0, 0, Width(), Height()), texto, GFX_TXT_LLENO);
}

// ---- the screen ------------------------------------------------------------------------------

KLBWinDorsales::~KLBWinDorsales()
{
    CerrarControles(m_Scroll, m_aFilas, m_aNumeros, m_Rotulo, m_Leyenda, m_CabeceraClub);
    Close();
}

int KLBWinDorsales::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogo(padre, kIdPantalla, equipo);
    // Without a club the dialog stays bare, with no rows and no board, and the creation result is
    // still returned.
    if (!creado || !equipo)
        return creado;
    m_pElegido = nullptr;
    m_pszAyuda = "ayuda\\dorsales.htm";
    Titulo().PonerTexto(tx_MIXED::TX_DORSALES);
    m_CabeceraClub.Crear(this, equipo);
    m_Rotulo.Create(this, CRectangulo(307, 125, 307 + 310, 141), tx_klbwindorsales::TEXTO_DORSALESDISPONIBLES, 0x800,
                    0, CColor(152, 212, 237));
    m_Rotulo.SetFont("helneb11", false);

    const int prof = GFXGetDepth();
    static const char* const kMarcos[3] = {"linea_up", "linea_center", "linea_down"};
    for (int m = 0; m < 3; ++m) {
        const std::string base = std::string("Graficos\\Dorsales\\") + kMarcos[m];
        m_aMarcos[m][0].Create((base + "_on.bmp").c_str(), 0, -1, prof);
        m_aMarcos[m][1].Create((base + "_off.bmp").c_str(), 0, -1, prof);
        if (m != 1)
            m_aMarcos[m][2].CreateAlpha((base + "_alpha.bmp").c_str());
    }
    m_Raton.Create("Graficos\\Dorsales\\rectan_mouse.bmp", 0, -1, prof);
    m_Elegido.Create("Graficos\\Dorsales\\rectan_on.bmp", 0, -1, prof);

    AnadirLista(23, 78, 6, 0, 0);
    const int plantilla = equipo->GetNumJugadores();
    const int filas = plantilla < kFilas ? plantilla : kFilas;
    for (int i = 0; i < filas; ++i) {
        CFilaDorsal& f = m_aFilas[i];
        if (!CrearFilaLista(f, this, 23, 97, 229, i, kIdFila + static_cast<uint32_t>(i)))
            continue;
        // The first row is tested before the last, so a squad of one gets the upper frame. With 23
        // rows, row 0 takes the upper, row 22 the lower and the rest the middle one, which has no
        // alpha picture.
        CGFXSurface(&marco)[3] = m_aMarcos[i == 0 ? 0 : i == filas - 1 ? 2 : 1];
        f.SetImage(SiHay(marco[0]), SiHay(marco[2]), 2);
        f.SetImage(SiHay(marco[1]), SiHay(marco[2]), 0);
        f.PonerLista(GetLista(0));
        AnadirColumna(&f, 0);
    }
    m_Leyenda.Crear(this, CPunto(23, 97 + 18 * kFilas + 4));

    for (int n = 1; n <= kNumeros; ++n) {
        CBotonDorsal& b = Numero(n);
        const int x = 307 + kLadoNumero * ((n - 1) % kColumnasTablero);
        const int y = 149 + kLadoNumero * ((n - 1) / kColumnasTablero);
        b.Create(this, CRectangulo(x, y, x + kLadoNumero, y + kLadoNumero), "", 0x800,
                 kIdNumero + static_cast<uint32_t>(n - 1));
        // GetNumero reads this value back, both for painting and when OnNumero assigns the number.
        b.SetData(static_cast<uintptr_t>(n));
        b.m_pRaton = SiHay(m_Raton);
        b.m_pElegido = SiHay(m_Elegido);
    }
    for (CJugador* j : equipo->m_aPlantilla) {
        if (!j)
            continue;
        // The squares must exist by now. A number worn by two players is disabled once, as the
        // second finds it already disabled.
        if (NumeroDeTablero(j->m_nDorsal) && Numero(j->m_nDorsal).IsEnabled())
            Numero(j->m_nDorsal).Enable(false, false);
        AnadirFila(j, 0);
    }
    MostrarListaConBarra(m_Scroll, CRectangulo(257, 97, 271, 552), kIdScroll, kFilas, kFilas);
    return creado;
}

void KLBWinDorsales::MarcarNumeroElegido(bool marcado)
{
    if (m_pElegido && NumeroDeTablero(m_pElegido->m_nDorsal)) {
        CBotonDorsal& b = Numero(m_pElegido->m_nDorsal);
        b.m_bDelElegido = marcado;
        b.Invalidate();
    }
}

void KLBWinDorsales::Elegir(CJugador* jugador)
{
    // The old player's mark goes while m_pElegido still points at him; after the assignment his
    // square could no longer be found.
    MarcarNumeroElegido(false);
    m_pElegido = jugador;
    MarcarNumeroElegido(true);
    if (!jugador) {
        m_Rotulo.SetText(tx_klbwindorsales::TEXTO_DORSALESDISPONIBLES);
        return;
    }
    // In capitals, accented letters too.
    const std::string texto = MayusculasAnsi((std::string(tx_klbwindorsales::TEXTO_ELIGEPARA) + jugador->GetNombre()).c_str());
    m_Rotulo.SetText(texto.c_str());
}

void KLBWinDorsales::OnFila(CRORIridow* control)
{
    auto* f = dynamic_cast<CFilaDorsal*>(control);
    CJugador* j = f ? f->GetJugador() : nullptr;
    if (!j)
        return;
    // A second click on the chosen player's row drops the choice.
    Elegir(j == m_pElegido ? nullptr : j);
    ActualizarVista();
}

void KLBWinDorsales::OnNumero(CRORIridow* control)
{
    auto* b = dynamic_cast<CBotonDorsal*>(control);
    if (!b || !m_pElegido)
        return;
    // Going from 7 to 12, the mark leaves square 7, the player gets 12, square 7 becomes free,
    // square 12 is disabled and then marked. The old number is kept here because the assignment
    // overwrites it, and a number off the board has no square to free.
    const int anterior = m_pElegido->m_nDorsal;
    MarcarNumeroElegido(false);
    m_pElegido->m_nDorsal = static_cast<uint8_t>(b->GetNumero());
    if (NumeroDeTablero(anterior) && !Numero(anterior).IsEnabled())
        Numero(anterior).Enable(true);
    b->Enable(false);
    MarcarNumeroElegido(true);
    for (CFilaDorsal& f : m_aFilas)
        if (f.IsCreated() && f.GetJugador() == m_pElegido)
            f.Invalidate();
    // A list sorted by the number takes the new order.
    if (OrdenLista(0) == 0)
        RefrescarLista(0);
}

void KLBWinDorsales::OnEntraNumero(CRORIridow* control)
{
    control->MoveToTop();
}

void KLBWinDorsales::ActualizarVista()
{
    // The check follows the player and not the row, since a row can come to show someone else.
    for (CFilaDorsal& f : m_aFilas)
        if (f.IsCreated())
            f.SetCheck(m_pElegido && f.GetJugador() == m_pElegido ? 1 : 0);
}

void KLBWinDorsales::OnScroll(CRORIridow*)
{
    SeguirBarraLista(*this, m_Scroll);
}
