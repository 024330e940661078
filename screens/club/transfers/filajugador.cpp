// The player summary row and the technical secretary's window.
#include "screens/club/transfers/filajugador.h"

#include <algorithm>
#include <cstdio>

#include "app/enlacewidgets.h"
#include "app/graficosglobales.h"
#include "app/klbgfxdialog.h"
#include "core/contexto.h"
#include "core/dinero.h"
#include "core/textodinero.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/management/dlgcontratarempleado.h"
#include "screens/club/transfers/verfichajugador.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_empleados.h"
#include "texts/tx_klbwincartera.h"

namespace {

const GFXW_MSGMAP_ENTRY kMapaFilaJugador[] = {
    GFXW_CLICK(CFilaJugador::kIdBoton, CFilaJugador::AbrirFicha),
    {0, 0, 0, nullptr},
};

const CColor kColorFilaOfertas(41, 93, 173);
// The ground of a player's summary right of his badge: his figures and names are dark, and the
// screens' own ground beneath the rows is a dark blue.
const CColor kFondoFilaJugador(190, 199, 216);

CEquipo* ClubContrato(const CJugador& j)
{
    return CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(j.m_Contrato.m_nEquipo)
                                           : nullptr;
}

// The contract line's boxes: the clause (or price) from x 155, the wage from x 289, and the contract's
// years with their caption from x 378 to the row's end (the two figures stood bare under the role's
// and the position's heads, which are not theirs).
constexpr int kXClausula = 155, kXSueldo = 289, kXAnos = 378, kFinAnos = 475;
constexpr int kAnchoClausula = kXSueldo - 4 - kXClausula;
constexpr int kAnchoSueldo = kXAnos - 4 - kXSueldo;

const char* TituloClausula(const CContrato& c)
{
    return (c.m_nFlags & CContrato::kClausulaFijada) ? tx_MIXED::TX_CLAUSULA : tx_MIXED::TX_PRECIO;
}

}  // namespace

const GFXW_MSGMAP CFilaJugador::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaFilaJugador};

CFilaJugador::~CFilaJugador()
{
    m_Boton.Close();
    Close();
}

int CFilaJugador::Crear(CRORIridow* padre, int x, int y, CJugador* jugador, uint8_t contrato, int ancho, int alto)
{
    if (!Create(padre, CRectangulo(x, y, x + ancho, y + alto), "", 0x800, 0, CColor::Ninguno()))
        return 0;
    m_bContrato = contrato;
    SetDataPtr(jugador);
    m_Boton.Create(this, CRectangulo(30, 0, kAncho, kAlto), "", 0x800, kIdBoton);
    Enable(jugador != nullptr, false);
    m_Boton.Enable(jugador != nullptr, false);
    return 1;
}

void CFilaJugador::Poner(CJugador* jugador, uint8_t contrato)
{
    SetDataPtr(jugador);
    m_bContrato = contrato;
    if (IsCreated()) {
        Enable(jugador != nullptr, false);
        if (m_Boton.IsCreated())
            m_Boton.Enable(jugador != nullptr, false);
        Invalidate();
    }
}

void CFilaJugador::PonerResalte(const CGFXSurface* imagen, const CGFXSurface* mascara)
{
    m_pResalte = imagen;
    m_pResalteMascara = mascara;
}

void CFilaJugador::AbrirFicha(CRORIridow*)
{
    CJugador* j = GetJugador();
    if (!j)
        return;
    PedirFichaJugador(j, m_bContrato, m_bContrato, 0);
    for (CRORIridow* v = GetParent(); v; v = v->GetParent())
        if (auto* pantalla = dynamic_cast<CKlbGFXDialog*>(v)) {
            pantalla->EndModal(955);
            return;
        }
}

void CFilaJugador::PonerColumnasDinero(const CColumnaDinero& clausulas, const CColumnaDinero& sueldos)
{
    m_Clausulas = clausulas;
    m_Sueldos = sueldos;
    if (IsCreated())
        Invalidate();
}

void ColumnasDineroFilas(const std::vector<SFilaDinero>& filas, CColumnaDinero& clausulas, CColumnaDinero& sueldos)
{
    const CGFXFontInfo* fuente = GFXGetFontInfo("helncb12");
    clausulas = CColumnaDinero(fuente);
    sueldos = CColumnaDinero(fuente);
    if (!fuente)
        return;
    // The room of an amount is its box less its caption and the space after it, as the row draws them.
    auto sitio = [&](const char* titulo, int ancho) {
        char hueco[kTamTexto];
        std::snprintf(hueco, sizeof hueco, "%s ", titulo);
        return ancho - fuente->TextWidth(hueco);
    };
    // A row's clause and wage in the one way too: "1.250 M" beside "950.000" read as two scales.
    CColumnaDinero importes(fuente);
    for (const SFilaDinero& f : filas) {
        if (!f.jugador || !f.contrato)
            continue;
        const CContrato& c = f.jugador->m_Contrato;
        importes.Anadir(c.m_fClausula, sitio(TituloClausula(c), kAnchoClausula));
        importes.Anadir(c.m_fSueldo, sitio(tx_MIXED::TX_FICHA, kAnchoSueldo));
    }
    clausulas = importes;
    sueldos = importes;
}

void CFilaJugador::PaintWindow(CGFXDrawContext& dc)
{
    if (GetJugador())
        dc.FillRect(CRectangulo(30, 0, kAncho, kAlto), kFondoFilaJugador);
    if (IsEnabled() && m_Boton.IsCreated() && m_Boton.IsPressed() && m_pResalte && !m_pResalte->IsEmpty()) {
        if (m_pResalteMascara && !m_pResalteMascara->IsEmpty())
            dc.DrawMix(*m_pResalte, *m_pResalteMascara, 30, 0);
        else
            dc.DrawBitmap(*m_pResalte, 30, 0);
    }
    const CJugador* j = GetJugador();
    if (!j)
        return;
    CEquipo* club = ClubContrato(*j);
    if (CGFXSurface* escudo = club ? club->GetEscudoNano() : nullptr; escudo && !escudo->IsEmpty())
        dc.DrawBitmap(*escudo, (30 - escudo->Width()) / 2, (35 - escudo->Height()) / 2);
    char buf[kTamTexto * 2];
    auto numero = [&](int v, CColor c, int x0, int x1) { DibujarNumero(dc, v, c, CRectangulo(x0, 0, x1, 17)); };
    dc.SetFont("helncb12");
    numero(j->m_nForma2, CColor(0x6E, 0, 0), 243, 263);
    const int basicas[4] = {j->m_nVelocidad, j->m_nResistencia, j->m_nAgresividad, j->m_nCalidad};
    const int xs[5] = {262, 283, 304, 325, 347};
    for (int k = 0; k < 4; ++k)
        numero(basicas[k], CColor(0, 0, 0), xs[k], xs[k + 1] + 1);
    numero(j->GetMedia(), CColor(0, 0, 0), 347, 369);
    numero(j->m_nForma, CColor(0, 0, 0), 368, 390);
    // The average, the role and the position under the screens' heads, the average's and the role's as
    // wide as their captions need in the heads' face.
    numero(j->SumaBasicas() / 4, CColor(0, 0x1B, 0x84), 387, 414);
    const int pos = j->m_aPosiciones[0] < 18 ? j->m_aPosiciones[0] : 0;
    if (!g_aRolCampo[pos].IsEmpty())
        dc.DrawBitmap(g_aRolCampo[pos], (414 + 444 - g_aRolCampo[pos].Width()) / 2, 1);
    dc.SetColorFG(CColor(0, 0, 0));
    dc.Text(CRectangulo(444, 0, 474, 17), tx_MIXED::TX_DEMARC1[j->m_nDemarcacion < 4 ? j->m_nDemarcacion : 0],
            GFX_TXT_LLENO);
    dc.SetColorFG(m_ColorNombre == kColorFilaOfertas ? CColor(255, 255, 255) : CColor(0, 0, 0));
    dc.Text(CRectangulo(36, 0, 119, 17), j->GetNombre(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    const CGFXSurface& llena = g_EstrellaMiniNegra[0];
    DibujarBarraSegmentos(dc, CRectangulo(158, 3, 158 + llena.Width(), 3 + llena.Height()), CPunto(14, 0), &llena,
                          &g_EstrellaMiniNegraAlpha[0], &g_EstrellaMiniNegra[1], &g_EstrellaMiniNegraAlpha[1],
                          CRectangulo(), j->MediaBasicas());
    // The club under the name: its full name where it fits, else its short name, in a smaller face
    // where even that one does not ("Club Atlético ..." ran under the clause).
    const CRectangulo rcClub(36, 19, 151, 36);
    const char* nombreClub = club ? club->GetNombre() : "";
    if (club && dc.GetFont()->TextWidth(nombreClub) > rcClub.Width() - 1 && *club->GetNombreCorto())
        nombreClub = club->GetNombreCorto();
    dc.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10"}, nombreClub, rcClub.Width()));
    dc.SetColorFG(CColor(0, 36, 67));
    dc.Text(rcClub, nombreClub, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetFont("helncb12");
    if (!m_bContrato) {
        dc.SetColorFG(CColor(0, 32, 42));
        dc.Text(CRectangulo(155, 19, 475, 36), tx_klbwincartera::TEXTO_INFOCONTRATONODISPONIBLE,
                GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        return;
    }
    const CContrato& c = j->m_Contrato;
    // A caption and its amount: the amount in the list's way where the row has one, else whole
    // where both fit in the box, in millions where not.
    char dinero[kTamTexto];
    auto importe = [&](const char* titulo, double pesetas, int ancho, const std::optional<CColumnaDinero>& columna) {
        char hueco[kTamTexto];
        std::snprintf(hueco, sizeof hueco, "%s ", titulo);
        const CGFXFontInfo* fuente = dc.GetFont();
        if (columna)
            columna->Texto(dinero, pesetas);
        else
            TextoDinero(dinero, pesetas, fuente, ancho - fuente->TextWidth(hueco));
        std::snprintf(buf, sizeof buf, "%s%s", hueco, dinero);
    };
    // A caption long enough that even the shortest amount runs past its box ("RELEASE CLAUSE 1,250 m",
    // "INGAGGIO 21 mln") takes a narrower face rather than lose its end.
    const std::initializer_list<const char*> caras = {"helncb12", "helncb11", "helncb10", "helncr10"};
    importe(TituloClausula(c), c.m_fClausula, kAnchoClausula, m_Clausulas);
    dc.SetFont(GFXFuenteQueCabe(caras, buf, kAnchoClausula));
    dc.SetColorFG(CColor(0, 32, 42));
    dc.Text(CRectangulo(kXClausula, 19, kXClausula + kAnchoClausula, 36), buf, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetFont("helncb12");
    importe(tx_MIXED::TX_FICHA, c.m_fSueldo, kAnchoSueldo, m_Sueldos);
    dc.SetFont(GFXFuenteQueCabe(caras, buf, kAnchoSueldo));
    dc.SetColorFG(CColor(0, 63, 82));
    dc.Text(CRectangulo(kXSueldo, 19, kXSueldo + kAnchoSueldo, 36), buf, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    // The contract's years and the years left, each "-" above 7, after a caption that names them.
    char anos[2][8];
    const int valores[2] = {c.m_nAnos, c.m_nAnosRestantes};
    for (int k = 0; k < 2; ++k) {
        if (valores[k] > 7)
            std::snprintf(anos[k], sizeof anos[k], "-");
        else
            std::snprintf(anos[k], sizeof anos[k], "%d", valores[k]);
    }
    std::snprintf(buf, sizeof buf, tx_klbwincartera::TF_ANOS_CONTRATO_s_s, anos[0], anos[1]);
    dc.SetFont(GFXFuenteQueCabe(caras, buf, kFinAnos - kXAnos));
    dc.SetColorFG(CColor(140, 48, 15));
    dc.Text(CRectangulo(kXAnos, 19, kFinAnos, 36), buf, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

// ---- the secretary's window ----------------------------------------------------------------

int CVentanaSecretario::Crear(CRORIridow* padre, const CRectangulo& rc, const CEmpleado* secretario)
{
    if (!Create(padre, rc, "", 0x800, 0))
        return 0;
    SetFont("helncb12", false);
    m_Foto.Create("Graficos\\Empleados\\4\\foto_normal.bmp", 0, -1, GFXGetDepth());
    Poner(secretario);
    return 1;
}

void CVentanaSecretario::Poner(const CEmpleado* secretario)
{
    SetDataPtr(secretario);
    if (IsCreated())
        Invalidate();
}

void CVentanaSecretario::PaintWindow(CGFXDrawContext& dc)
{
    // The caption, the name and the level light on the screen's dark blue.
    // The caption ends inside the window, which the screens make narrower than the caption's old box.
    const int derecha = std::min(218, Width() - 2);
    dc.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10"}, tx_empleados::TX_SECRETARIO_TECNICO, derecha - 69));
    dc.SetColorFG(CColor(200, 215, 235));
    dc.Text(CRectangulo(69, 19, derecha, 32), tx_empleados::TX_SECRETARIO_TECNICO, GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetFont("helncb12");
    const CEmpleado* s = GetSecretario();
    if (!s)
        return;
    if (!m_Foto.IsEmpty())
        dc.DrawBitmap(m_Foto, 0, 0);
    dc.SetColorFG(CColor(235, 240, 255));
    DibujarNivelEmpleado(dc, CRectangulo(57, 39, 57 + 145, 39 + 13), 57, *s, false, true);
}
