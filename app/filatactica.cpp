// The tactics player row with its values by view, and the position-fit indicator.
#include "app/filatactica.h"

#include <cstdio>

#include "app/graficosglobales.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_MIXED.h"

// Each skill byte is read as signed, so a stored 255 counts as -1. The result is the plain sum,
// not the average: skills of 70, 65, 60 and 81 give 276, and the callers divide by 4 to get 69.
int SumaCualidadesJugador(const CJugador& j)
{
    return static_cast<int8_t>(j.m_nVelocidad) + static_cast<int8_t>(j.m_nResistencia) +
           static_cast<int8_t>(j.m_nAgresividad) + static_cast<int8_t>(j.m_nCalidad);
}

// ---- indicator ---------------------------------------------------------------------------------

CIndicadorPosicion::~CIndicadorPosicion() { Close(); }

// The indicator has a fixed size of 34 by 17 pixels, whatever the parent's size. The value
// returned is that of the window creation alone; how the images loaded does not change it.
int CIndicadorPosicion::Crear(CRORIridow* padre, const CPunto& pt, uint32_t estilo, uint32_t id)
{
    const int r = Create(padre, CRectangulo(pt.x, pt.y, pt.x + 34, pt.y + 17), "", estilo, id, CColor::Ninguno());
    const int prof = GFXGetDepth();
    m_FlechaOn.Create("Graficos\\flec_on.bmp", 0, -1, prof);
    m_FlechaOff.Create("Graficos\\flec_off.bmp", 0, -1, prof);
    m_FlechaOnAlfa.CreateAlpha("Graficos\\flec_on_alpha.bmp");
    m_FlechaOffAlfa.CreateAlpha("Graficos\\flec_off_alpha.bmp");
    m_Grande.Create("Graficos\\posc_big.bmp", 0, -1, prof);
    m_GrandeAlfa.CreateAlpha("Graficos\\posc_big_alpha.bmp");
    m_Media.Create("Graficos\\posc_med.bmp", 0, -1, prof);
    m_MediaAlfa.CreateAlpha("Graficos\\posc_med_alpha.bmp");
    m_Pequena.Create("Graficos\\posc_peque.bmp", 0, -1, prof);
    m_PequenaAlfa.CreateAlpha("Graficos\\posc_peque_alpha.bmp");
    m_nNivel = 0;
    return r;
}

// Any level outside 1 to 3 gets the text of level 0. The row calls this from its own painting, so
// it runs often and has to stay cheap.
void CIndicadorPosicion::PonerNivel(int nivel)
{
    m_nNivel = nivel;
    const char* texto = nivel == 1   ? tx_MIXED::TX_POS_RIGHT1
                        : nivel == 2 ? tx_MIXED::TX_POS_RIGHT2
                        : nivel == 3 ? tx_MIXED::TX_POS_RIGHT3
                                     : tx_MIXED::TX_POS_RIGHT0;
    SetToolTipText(texto, false);
}

void CIndicadorPosicion::PaintWindow(CGFXDrawContext& dc)
{
    // The arrow follows the button that holds the indicator, not the indicator itself. Under a
    // parent that is no button the cast gives null and the arrow stays off.
    const auto* boton = dynamic_cast<const CGFXButtonControl*>(GetParent());
    const bool encendida = boton && (boton->IsPressed() || boton->GetCheck() || boton->IsPointerOver());
    if (encendida)
        DibujarConMascara(dc, m_FlechaOn, m_FlechaOnAlfa, 14, 0);
    else
        DibujarConMascara(dc, m_FlechaOff, m_FlechaOffAlfa, 14, 0);
    // The tests are cumulative, not exclusive: 3 markers draw the big, medium and small ones, 2
    // leave out the big one, and 1 draws only the small one at the bottom.
    const int n = MarcadoresDeNivel(m_nNivel);
    if (n >= 3)
        DibujarConMascara(dc, m_Grande, m_GrandeAlfa, 5, 1);
    if (n >= 2)
        DibujarConMascara(dc, m_Media, m_MediaAlfa, 5, 7);
    if (n >= 1)
        DibujarConMascara(dc, m_Pequena, m_PequenaAlfa, 6, 13);
}

// ---- row ----------------------------------------------------------------------------------------

int CBotonJugadorCampo::Crear(CRORIridow* padre, const CRectangulo& rc, const char* texto, uint32_t estilo,
                              uint32_t id, uint32_t)
{
    const int r = CBarraEmergente::Crear(padre, rc, texto, estilo, id, CColor(0), CColor(0));
    // The indicator needs this row as its parent, so it is made only once the row exists. It
    // covers x 495 to 529, between the role text, which ends at 492, and the demarcation text,
    // which starts at 532.
    if (r)
        m_Indicador.Crear(this, CPunto(495, 0), 0x200800, id);
    return r;
}

void CBotonJugadorCampo::PonerJugador(CJugador* jugador)
{
    // The player may be null, which empties the row. The text starts empty so that a player in
    // state 0, or no player, also clears the tooltip of the previous one.
    SetJugador(jugador);
    char texto[256] = "";
    if (jugador && jugador->GetEstado() != 0)
        jugador->TextoEstado(texto);
    SetToolTipText(texto, false);
    Invalidate();
}

// The employee in post 0 of the team lowers the player's own adaptation according to his effect:
// an adaptation of 3 becomes 1 with effect 1, and 2 with effect 2 or 3. An adaptation of 1 with
// effect 1 would be -1 and is held at 0. Without a team or that employee the level is 0, however
// well the player fits.
int CBotonJugadorCampo::NivelAdaptacion(const CJugador& jugador, const CEquipo* equipo)
{
    int nivel = jugador.GetAdaptacionTactica(equipo);
    const CEmpleado* e = equipo ? equipo->GetEmpleado(0) : nullptr;
    if (!e)
        return 0;
    const uint32_t efecto = e->GetEfecto();
    if (efecto == 1)
        nivel -= 2;
    else if (efecto == 2 || efecto == 3)
        nivel -= 1;
    return nivel < 0 ? 0 : nivel;
}

// The icon order differs from the stored foot codes, hence the mapping. The -1 for an unknown code
// must be tested before it is used as an index, as the painting does.
int CBotonJugadorCampo::IconoPie(uint8_t pie)
{
    switch (pie) {
    case 0: return 1;  // right foot
    case 1: return 0;  // left foot
    case 2: return 2;  // both
    default: return -1;
    }
}

// The divisions drop the fraction: technical skills adding up to 392 give 65. Set-piece values are
// added unsigned, unlike the other skills, which are read as signed bytes.
int CBotonJugadorCampo::ValorVista(const CJugador& j, int vista)
{
    switch (vista) {
    case kTecnica:
        return (static_cast<int8_t>(j.m_nPortero) + static_cast<int8_t>(j.m_nEntrada) + static_cast<int8_t>(j.m_nPase) +
                static_cast<int8_t>(j.m_nRegate) + static_cast<int8_t>(j.m_nRemate) + static_cast<int8_t>(j.m_nTiro)) /
               6;
    case kBalonParado:
        return (j.m_nPenaltis + j.m_nFaltaIzq + j.m_nFaltaDer + j.m_nCornerIzq + j.m_nCornerDer) / 5;
    default: return SumaCualidadesJugador(j) / 4;
    }
}

void CBotonJugadorCampo::PaintWindow(CGFXDrawContext& dc)
{
    const int i = (IsPointerOver() || GetCheck()) ? 2 : 0;
    if (const CGFXSurface* img = GetImage(i)) {
        if (const CGFXSurface* m = GetImageMask(i))
            dc.DrawMix(*img, *m, 0, 0);
        else
            dc.DrawBitmapEx(*img, 0, 0, 0, 0, 0, i == 2 ? 256 : 192);
    }
    // The background is already drawn here, so a row without a player still shows as an empty bar.
    CJugador* j = GetJugador();
    if (!j)
        return;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* equipo = equipos && j->m_nEquipo ? equipos->GetEquipo(j->m_nEquipo) : nullptr;
    // The level is worked out again at each painting, so a change of team or employee shows
    // without setting the player anew.
    m_Indicador.PonerNivel(NivelAdaptacion(*j, equipo));
    const int pie = IconoPie(j->m_nPie);
    if (pie >= 0)
        DibujarConMascara(dc, g_aPie[pie], g_aPieAlpha[pie], 2, 2);
    const int h = Height();
    char texto[256];
    // Writes with the font in force, so the font must be chosen before the call. It leaves its
    // colour set in the context, which is why the texts further down set theirs again.
    auto numero = [&](int valor, CColor color, int x0, int x1) {
        std::snprintf(texto, sizeof texto, "%d", valor);
        dc.SetColorFG(color);
        dc.Text(CRectangulo(x0, 0, x1, h), texto, GFX_TXT_LLENO);
    };
    // The number right of the foot icon (x 2..14), so that a second digit does not fall under it.
    dc.SetFont("helneb10");
    numero(j->m_nDorsal, CColor(0x3470), 15, 32);
    if (j->EsExtranjeroActual()) {
        CListaPaises* paises = CContextoJuego::m_pListaPaises;
        if (CGFXSurface* bandera = paises ? paises->GetBanderaMini(j->m_nNacionalidad) : nullptr)
            dc.DrawBitmap(*bandera, 33, 4);
    }
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0));
    dc.Text(CRectangulo(50, 1, 144, 17), j->GetNombre(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.SetFont("helneb10");
    // ME is the average of the four basic skills, as in the line-up and the squad; the morale goes under MO.
    numero(SumaCualidadesJugador(*j) / 4, CColor(0x1B84), 293, 313);
    // The state icon and the number share one place: a player with a state other than 0 shows the
    // icon in place of m_nForma2.
    const int estado = j->GetEstado();
    if (estado != 0) {
        // The icons are the states 1 (injured) to 11 (with his national team), as on the player buttons.
        if (estado >= 1 && estado <= 11 && !g_aIncidencia[estado - 1].IsEmpty())
            dc.DrawBitmap(g_aIncidencia[estado - 1], 143, 0);
    } else {
        numero(j->m_nForma2, CColor(0x6E0000), 145, 165);
    }
    // Without the options object the row falls back to the stars.
    const bool numeros = CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_VISTA) != 0;
    if (numeros) {
        struct Caja {
            int valor, x;
        };
        std::vector<Caja> cajas;
        if (m_nVista == kTecnica) {
            const uint8_t v[6] = {j->m_nPortero, j->m_nEntrada, j->m_nPase, j->m_nRegate, j->m_nRemate, j->m_nTiro};
            const int xs[6] = {165, 185, 207, 227, 248, 269};
            for (int k = 0; k < 6; ++k)
                cajas.push_back({static_cast<int8_t>(v[k]), xs[k]});
        } else if (m_nVista == kBalonParado) {
            const uint8_t v[5] = {j->m_nPenaltis, j->m_nFaltaIzq, j->m_nFaltaDer, j->m_nCornerIzq, j->m_nCornerDer};
            const int xs[5] = {168, 194, 218, 242, 266};
            for (int k = 0; k < 5; ++k)
                cajas.push_back({v[k], xs[k]});
        } else {
            const uint8_t v[5] = {j->m_nVelocidad, j->m_nResistencia, j->m_nAgresividad, j->m_nCalidad, j->m_nForma};
            const int xs[5] = {165, 185, 206, 227, 248};
            for (int k = 0; k < 5; ++k)
                cajas.push_back({static_cast<int8_t>(v[k]), xs[k]});
            // The sixth box holds the computed average, not a stored byte, so it is added apart
            // from the loop.
            cajas.push_back({j->GetMedia(), 269});
        }
        for (const Caja& c : cajas)
            numero(c.valor, CColor(0), c.x, c.x + 24);
    } else {
        // The stars show the single average of the view in force, where the numbers show its
        // separate values.
        DibujarBarraSegmentos(dc, CRectangulo(170, 3, 170 + g_EstrellaMiniNegra[0].Width(), 3 + g_EstrellaMiniNegra[0].Height()),
                              CPunto(14, 0), &g_EstrellaMiniNegra[0], &g_EstrellaMiniNegraAlpha[0], &g_EstrellaMiniNegra[1],
                              &g_EstrellaMiniNegraAlpha[1], CRectangulo(), ValorVista(*j, m_nVista));
    }
    // A position of 18 or more falls back to entry 0, which keeps both the role image and the role
    // text within their tables.
    const int pos = j->m_nPosicion < 18 ? j->m_nPosicion : 0;
    if (!g_aRolCampo[pos].IsEmpty())
        dc.DrawBitmap(g_aRolCampo[pos], 315, 1);
    dc.SetColorFG(CColor(0));
    dc.Text(CRectangulo(342, 1, 492, 17), tx_MIXED::TX_ROLES2[pos], GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    dc.Text(CRectangulo(532, 1, 566, 17), tx_MIXED::TX_DEMARC1[j->m_nDemarcacion < 4 ? j->m_nDemarcacion : 0],
            GFX_TXT_LLENO);
}
