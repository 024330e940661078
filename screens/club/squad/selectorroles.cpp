// The roles popup: building the eighteen role buttons with their suitability and colours, storing the
// chosen role, and painting the background, the player's name and each role.
#include "screens/club/squad/selectorroles.h"

#include <cstdio>

#include "app/graficosglobales.h"
#include "core/jugador.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "screens/imagenesboton.h"
#include "texts/tx_MIXED.h"

namespace {

const GFXW_MSGMAP_ENTRY kMapaSelectorRoles[] = {
    GFXW_CLICKS(600, 617, CSelectorRoles::OnRol),
    GFXW_CLICK(599, CSelectorRoles::OnCancelar),
    {0, 0, 0, nullptr},
};

}  // namespace

const GFXW_MSGMAP CSelectorRoles::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaSelectorRoles};

void CBotonRol::PaintWindow(CGFXDrawContext& dc)
{
    if (IsPointerOver() || IsPressed() || GetCheck())
        if (const CGFXSurface* s = GetImage(1))
            if (!s->IsEmpty())
                dc.DrawBitmap(*s, 0, 0);
    if (const CGFXSurface* rol = GetImage(0))
        if (!rol->IsEmpty())
            dc.DrawBitmap(*rol, 2, 1);
    const int ancho = Width();
    dc.SetFont(GetFont());
    dc.SetColorFG(GetColorFG().EsNinguno() ? CColor(0) : GetColorFG());
    // The name stops short of the percentage.
    dc.Text(CRectangulo(31, 1, 31 + kAnchoNombre, Height() - 1), GetText(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    char texto[16];
    std::snprintf(texto, sizeof texto, "%u%%", static_cast<unsigned>(m_nAdecuacion));
    dc.Text(CRectangulo(31, 1, ancho - 5, Height() - 1), texto, GFX_TXT_LLENO | GFX_TXT_DERECHA);
}

CSelectorRoles::~CSelectorRoles()
{
    CerrarControles(m_aRoles, m_Cancelar);
    Close();
}

int CSelectorRoles::Adecuacion(const CJugador& jugador, int k)
{
    return 100 - jugador.PenalizacionPosicion(k + 1);
}

int CSelectorRoles::Crear(CRORIridow* padre, const CPunto& pt, CJugador* jugador)
{
    if (!jugador)
        return 0;
    const int r = Create(padre, CRectangulo(pt.x, pt.y, pt.x + kAncho, pt.y + kAlto), "", 0, 0, CColor::Ninguno(),
                         CColor(255, 255, 255));
    if (!r)
        return 0;
    m_pJugador = jugador;
    SetFont("helncb12", false);
    const int prof = GFXGetDepth();
    m_Fondo.Create("Graficos\\tacticas\\fondo_roles.jpg", 0, -1, prof);
    // One face for the whole list, the largest in which every role's name stops short of its
    // percentage ("CENTROCAMPISTA DERECHO", "RIGHT ATTACKING MIDFIELDER" do not in the usual one).
    const char* cara = "helncb12";
    for (const char* f : {"helncb12", "helncb11", "helncb10", "helncr10", "helncr9"}) {
        cara = f;
        bool caben = true;
        for (int k = 0; k < kNumRoles && caben; ++k)
            caben = GFXGetFontInfo(f)->TextWidth(tx_MIXED::TX_ROLES[k]) + 1 <= CBotonRol::kAnchoNombre;
        if (caben)
            break;
    }
    m_Seleccion.Create("Graficos\\tacticas\\seleccion.bmp", 0, -1, 8);
    for (int k = 0; k < kNumRoles; ++k) {
        CBotonRol& b = m_aRoles[k];
        const int y = 24 + 18 * k;
        b.Create(this, CRectangulo(24, y, 24 + 213, y + 17), tx_MIXED::TX_ROLES[k], 0x800,
                 kPrimerRol + static_cast<uint32_t>(k), CColor(0, 0, 0));
        b.SetFont(cara, false);
        if (!g_aRolCampo[k].IsEmpty())
            b.SetImage(&g_aRolCampo[k], nullptr, 0);
        if (!m_Seleccion.IsEmpty())
            b.SetImage(&m_Seleccion, nullptr, 1);
        b.PonerAdecuacion(Adecuacion(*jugador, k));
    }
    m_Bot.Cargar("Graficos\\botones\\General\\bot");
    m_Cancelar.Create(this, EnImagen(CRectangulo(73, 348, 73 + 95, 348 + 34), m_Bot.m_Off), tx_MIXED::TX_CANCELAR, 0x800, kCancelar,
                      CColor(255, 255, 255));
    m_Cancelar.SetFont("helncb12", false);
    m_Bot.Poner(m_Cancelar);
    // The roles of the player's own positions in their colours.
    for (int p = 0; p < CJugador::kNumPosiciones; ++p) {
        const uint8_t codigo = jugador->m_aPosiciones[p];
        if (codigo < kNumRoles)
            m_aRoles[codigo].SetColorFG(CColor(p == 0 ? kColorPrincipal : kColorSecundaria), false);
    }
    // The main position wins over a repeat of it among the others.
    if (jugador->m_aPosiciones[0] < kNumRoles)
        m_aRoles[jugador->m_aPosiciones[0]].SetColorFG(CColor(kColorPrincipal), false);
    SetOpenMode(6);
    return r;
}

void CSelectorRoles::OnRol(CRORIridow* control)
{
    const int k = static_cast<int>(control->GetId() - kPrimerRol);
    if (!m_pJugador || k < 0 || k >= kNumRoles)
        return;
    m_pJugador->m_nPosicion = static_cast<uint8_t>(k);
    EndModal(k);
}

void CSelectorRoles::OnCancelar(CRORIridow*)
{
    EndModal(m_pJugador ? m_pJugador->m_nPosicion : 0);
}

void CSelectorRoles::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Fondo.IsEmpty())
        dc.DrawBitmap(m_Fondo, 0, 0);
    else
        CGFXDialog::PaintWindow(dc);
    if (!m_pJugador)
        return;
    dc.SetFont(GetFont());
    // White where the head is dark, dark where it is light (the popup's ground lightens to the top).
    const CRectangulo titulo(12, 7, 235, 23);
    const CColor blanco(255, 255, 255);
    const CColor suelo = GetColorBG().EsNinguno() ? CColor(0, 0, 0) : GetColorBG();
    dc.SetColorFG(m_Fondo.IsEmpty() ? GFXColorLegible(blanco, suelo) : GFXColorLegibleEn(m_Fondo, titulo, blanco));
    dc.Text(titulo, m_pJugador->GetNombre(), GFX_TXT_LLENO);
}
