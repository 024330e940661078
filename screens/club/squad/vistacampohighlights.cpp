// The pitch view of the live-match screen: the players' discs and name labels, the followed
// players' tracks, the ball by height, the Ctrl+A label and the two "LISTA" player lists.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/equipo.h"
#include "core/jugador.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "screens/pasoscomunes.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/teclas.h"
#include "screens/club/squad/klbwinhighlights.h"
#include "simulator/simulador.h"

namespace {

// Where windows wait when they have nothing to show: they are moved here, not destroyed. It is 26
// by 24 pixels, the size of a disc; labels and trail marks get their own size back with the next
// move into the view.
const CRectangulo kFueraVista(-1000, -1000, -974, -976);

}  // namespace

// ---- windows of the view ----

void CMarcadorJugador::PaintWindow(CGFXDrawContext& dc)
{
    // The window's data is the flag of the current player, set by RefrescarLado. It picks state 2,
    // the second slot CrearMarcadores fills with a picture, and state 0 is the resting disc.
    const int estado = GetData() ? 2 : 0;
    const CGFXSurface* imagen = GetImage(estado);
    const CGFXSurface* mascara = GetImageMask(estado);
    if (imagen && !imagen->IsEmpty()) {
        if (mascara && !mascara->IsEmpty())
            dc.DrawMix(*imagen, *mascara, 0, 0);
        else
            dc.DrawBitmap(*imagen, 0, 0);
    } else {
        // No picture: a plain disc colour, so the view still shows the players.
        dc.FillRect(CliRect(), Color(estado));
    }
    dc.SetFont(GetFont());
    dc.SetColorFG(Numero(estado));
    dc.Text(CliRect(), GetText(), 0);
}

// The number's colour is derived from each disc colour, so the two must be set together here for
// the number to match its ground.
void CMarcadorJugador::PonerColores(CColor reposo, CColor marcado)
{
    m_aColor[0] = reposo;
    m_aColor[1] = marcado;
    m_aNumero[0] = ColorNumeroDisco(reposo);
    m_aNumero[1] = ColorNumeroDisco(marcado);
}

void CEtiquetaNombre::PaintWindow(CGFXDrawContext& dc)
{
    dc.SetFont(GetFont());
    dc.SetColorFG(GetColorFG().EsNinguno() ? CColor(255, 255, 255) : GetColorFG());
    dc.Text(CliRect(), GetText(), 0);
}

void CMarcadorBalon::CargarFrames()
{
    for (int i = 0; i < kNumFrames; ++i) {
        char ruta[64];
        // Files count from 1 and frames from 0: frame 0 is bal01.bmp with bal01_alpha.bmp as its
        // mask.
        std::snprintf(ruta, sizeof ruta, "graficos\\highlights\\bal%02d.bmp", i + 1);
        m_aFrame[i].Create(ruta);
        std::snprintf(ruta, sizeof ruta, "graficos\\highlights\\bal%02d_alpha.bmp", i + 1);
        m_aMascara[i].Create(ruta);
    }
}

void CMarcadorBalon::PaintWindow(CGFXDrawContext& dc)
{
    // The data holds the frame chosen by FrameBalon. The check comes before it is used as an
    // index, and a value out of range draws nothing.
    const auto frame = static_cast<intptr_t>(GetData());
    if (frame < 0 || frame >= kNumFrames)
        return;
    const CGFXSurface& f = m_aFrame[frame];
    if (f.IsEmpty()) {
        // Without a picture the ball is a square: 12 by 12 in black with 10 by 10 in the ball's
        // colour on top, which leaves a border one pixel wide.
        dc.FillRect(CRectangulo(8, 7, 20, 19), CColor(0, 0, 0));
        dc.FillRect(CRectangulo(9, 8, 19, 18), kColorBalonHighlights);
        return;
    }
    if (!m_aMascara[frame].IsEmpty()) {
        // A dark ring a pixel wide around the ball, so that it shows over a white disc as well.
        if (m_Borde.Width() != f.Width() || m_Borde.Height() != f.Height())
            m_Borde.Create(f.Width(), f.Height(), 32);
        // The ring is the ball's own mask drawn four times, each shifted one pixel to a side. The
        // ball has to be drawn after these copies, as it covers all but their outer edge.
        for (const CPunto& d : {CPunto(-1, 0), CPunto(1, 0), CPunto(0, -1), CPunto(0, 1)})
            dc.DrawMix(m_Borde, m_aMascara[frame], d.x, d.y);
        dc.DrawMix(f, m_aMascara[frame], 0, 0);
    } else
        dc.DrawBitmap(f, 0, 0);
}

void COpcionListaJugador::PaintWindow(CGFXDrawContext& dc)
{
    const bool pulsada = IsPressed();
    // The extra value is 1 for the player being followed, as LlenarListasJugadores sets it. A
    // pressed row takes its black ground whether marked or not.
    const bool marcada = GetExtra() != 0;
    dc.FillRect(CliRect(), pulsada ? CColor(0, 0, 0) : (marcada ? CColor(222, 222, 222) : CColor(255, 255, 255)));
    dc.Frame(CliRect(), CColor(0, 0, 0));
    dc.SetFont(GetFont());
    dc.SetColorFG(pulsada ? CColor(255, 255, 255) : CColor(0, 0, 0));
    dc.Text(CRectangulo(3, 0, Width() - 2, Height()), GetTexto(), GFX_WS_TEXTO_IZQUIERDA);
}

// Makes the list's rows of this file's own class, so that they are painted by COpcionListaJugador.
COpcionBoton* CBotonListaJugadores::NuevaOpcion(int id, const char* texto, uintptr_t valor, uint8_t extra)
{
    return NuevoObjeto<COpcionListaJugador>(id, texto, valor, extra);
}

void CBotonListaJugadores::Clicked()
{
    // The choices are rebuilt before the base class handles the click, so the list shows the
    // present shirts and the player followed now.
    if (auto* pantalla = dynamic_cast<KLBWinHighlights*>(GetParent()))
        pantalla->LlenarListasJugadores();
    CBotonKlb::Clicked();
}

// ---- the view's operations ----

CPunto KLBWinHighlights::CoordenadasRadar(float x, float y) const
{
    const int largo = m_nLargo > 0 ? m_nLargo : 105;
    const int ancho = m_nAncho > 0 ? m_nAncho : 70;
    const int px = 312 + static_cast<int>(426.0f * x / static_cast<float>(largo));
    const int py = static_cast<int>(257.0f * y / static_cast<float>(ancho)) - 329;
    return CPunto(std::abs(px), std::abs(py));
}

// Tells whether a position is worth drawing. On a pitch of 105 by 70 that is x within 55.5 either
// way, y up to 38 on the far side and down to about -60.6 on the near side, where the view goes on
// below the touchline.
bool KLBWinHighlights::PuntoEnVista(float x, float y) const
{
    const float largo = static_cast<float>(m_nLargo > 0 ? m_nLargo : 105);
    const float ancho = static_cast<float>(m_nAncho > 0 ? m_nAncho : 70);
    constexpr float kMargen = 3.0f;
    // The incidents list's foot, 551, in metres beyond the near touchline's 457.
    const float pie = ancho / 2.0f + ancho * (551.0f - 457.0f) / 257.0f;
    // Written so that a NaN is out of the view too.
    return std::fabs(x) <= largo / 2.0f + kMargen && y <= ancho / 2.0f + kMargen && y >= -pie;
}

CRectangulo KLBWinHighlights::RectMarcaEstela(const CPunto& esquina) const
{
    // The pitch's corners by the discs' own mapping: the far one at the home goal line, the near
    // one at the away goal line.
    const float largo = static_cast<float>(m_nLargo > 0 ? m_nLargo : 105);
    const float ancho = static_cast<float>(m_nAncho > 0 ? m_nAncho : 70);
    // On the screen these are the top left and bottom right corners, (99, 201) and (525, 457) for
    // a pitch of 105 by 70.
    const CPunto lejos = CoordenadasRadar(-largo / 2.0f, ancho / 2.0f);
    const CPunto cerca = CoordenadasRadar(largo / 2.0f, -ancho / 2.0f);
    // The trail stores the corner of each mark; adding the offset gives back the player's own
    // point. That point decides whether there is a mark at all, and an empty rectangle tells the
    // caller to park it.
    const CPunto p = esquina + CPunto(kDesvioMarcaEstela, kDesvioMarcaEstela);
    if (p.x < lejos.x || p.x > cerca.x || p.y < lejos.y || p.y > cerca.y)
        return CRectangulo();
    // A man on a line leaves his mark just inside it rather than half over the surround.
    const CRectangulo campo = RectCampo();
    const CRectangulo marca(esquina, CTamano(kLadoMarcaEstela, kLadoMarcaEstela));
    // The first term pushes the mark right by what sticks out on the left, the second pulls it
    // left by what sticks out on the right. A mark 2 pixels past the right edge gets dx = 0 - 2 =
    // -2; one wholly inside gets 0.
    const int dx = std::max(0, campo.left - marca.left) - std::max(0, marca.right - campo.right);
    const int dy = std::max(0, campo.top - marca.top) - std::max(0, marca.bottom - campo.bottom);
    return marca.Desplazado(dx, dy);
}

// One frame for each half metre of height: 1.7 gives floor(3.4) = 3. Anything under 0.5, a
// negative height included, is frame 0, and from 4.5 up it stays at 9.
int KLBWinHighlights::FrameBalon(float altura)
{
    if (altura < 0.5f)
        return 0;
    if (altura >= 4.5f)
        return 9;
    return static_cast<int>(std::floor(altura / 0.5f));
}

void KLBWinHighlights::VaciarEstela(int lado)
{
    for (CPunto& p : m_aEstela[lado])
        p = CPunto(0, 0);
}

// Parks the marks but keeps their windows and the stored points, unlike VaciarEstela, which clears
// the points and leaves the windows where they are.
void KLBWinHighlights::EsconderEstela(int lado)
{
    for (CRORIridow& m : m_aMarcas[lado])
        if (m.IsCreated())
            m.Move(kFueraVista, false);
}

// Gets a side's trail ready and empty. It can be called again at will: marks that exist are parked
// and reused, and the missing ones are created.
void KLBWinHighlights::CrearEstela(int lado)
{
    CGFXSurface& arte = lado == 0 ? m_EstelaLocal : m_EstelaVisitante;
    for (int i = 0; i < kNumEstela; ++i) {
        CRORIridow& m = m_aMarcas[lado][i];
        if (m.IsCreated()) {
            m.Move(kFueraVista, false);
            continue;
        }
        m.Create(this, CRectangulo(CPunto(-1000, -1000), CTamano(kLadoMarcaEstela, kLadoMarcaEstela)), "", 0, 0);
        // Multiplied before it is divided, as i / kNumEstela alone would be 0 in whole numbers.
        // The value grows with the mark's place in the array and stays below 256.
        m.SetImage(&arte, 0, 0, 256 * i / kNumEstela);
        // Kept at the bottom so that the trail does not cover the discs, the names or the ball.
        m.MoveToBottom(false);
    }
    VaciarEstela(lado);
}

// Creates the discs of both sides, the name labels where they are switched on, and the trail of a
// followed player. All of them start parked; RefrescarLado brings them into the view.
void KLBWinHighlights::CrearMarcadores()
{
    if (!IsCreated())
        return;
    for (int lado = 0; lado < 2; ++lado)
        if (m_anSeguido[lado])
            CrearEstela(lado);
    for (int lado = 0; lado < 2; ++lado) {
        const CEquipoSim* equipo = m_pSimulador ? &m_pSimulador->m_aEquipos[lado] : nullptr;
        // Never more players than discs, and none without a simulator. The discs of the places
        // left over are created all the same, with no number.
        const int n = equipo ? (equipo->m_nNumJugadores < kNumDiscos ? equipo->m_nNumJugadores : kNumDiscos) : 0;
        for (int i = 0; i < kNumDiscos; ++i) {
            const CJugadorSim* j = i < n ? &equipo->m_aJugadores[i] : nullptr;
            char numero[8] = {};
            if (j)
                std::snprintf(numero, sizeof numero, "%u", static_cast<unsigned>(j->m_Entrada.m_nCamiseta));
            CMarcadorJugador& d = m_aDiscos[lado][i];
            d.Create(this, kFueraVista, numero, 0, 0);
            d.SetFont("Micro8");
            d.SetData(0);
            d.SetImage(lado == 0 ? &m_DiscoLocal[0] : &m_DiscoVisitante[0], &m_DiscoAlfa, 0);
            // State 2 has to match the one CMarcadorJugador::PaintWindow asks for when the player
            // is the current one.
            d.SetImage(lado == 0 ? &m_DiscoLocal[1] : &m_DiscoVisitante[1], &m_DiscoAlfa, 2);
            d.PonerColores(lado == 0 ? m_ColoresPosesion.local : m_ColoresPosesion.visitante, m_ColorMarca);
            CEtiquetaNombre& e = m_aEtiquetas[lado][i];
            if (m_abNombres[lado]) {
                e.Create(this, kFueraVista, j ? j->m_Entrada.m_szNombre : "", 0, 0);
                e.SetFont("Micro8");
            } else {
                e.Close();
            }
        }
    }
    // RefrescarLado moves a disc when its point differs from the last one. A point in view does
    // not land on (0, 0), as on a 105 metre pitch x is at least 87, so zero makes the next refresh
    // place every visible disc again.
    for (auto& puntos : m_aPuntos)
        for (CPunto& p : puntos)
            p = CPunto(0, 0);
}

// Brings one side's discs, labels and trail up to the simulator's state. In phase 6 the whole side
// is parked, and the stored points are left alone.
void KLBWinHighlights::RefrescarLado(int lado)
{
    if (m_nFase == 6) {
        for (int i = 0; i < kNumDiscos; ++i) {
            m_aDiscos[lado][i].Move(kFueraVista, false);
            m_aEtiquetas[lado][i].Move(kFueraVista, false);
        }
        return;
    }
    const CEquipoSim& equipo = m_pSimulador->m_aEquipos[lado];
    const int n = equipo.m_nNumJugadores < kNumDiscos ? equipo.m_nNumJugadores : kNumDiscos;
    for (int i = 0; i < n; ++i) {
        const CJugadorSim& j = equipo.m_aJugadores[i];
        CMarcadorJugador& disco = m_aDiscos[lado][i];
        CEtiquetaNombre& etiqueta = m_aEtiquetas[lado][i];
        if (j.m_Entrada.m_nCamiseta == 0 || !j.m_bEnCampo || !PuntoEnVista(j.m_fX, j.m_fY)) {
            disco.Move(kFueraVista, false);
            etiqueta.Move(kFueraVista, false);
            // Shown again where he comes back into the view, even at the point he left it from.
            m_aPuntos[lado][i] = CPunto(0, 0);
            continue;
        }
        const CPunto p = CoordenadasRadar(j.m_fX, j.m_fY);
        // Compared in pixels, so a player who has moved less than that costs no window move and
        // adds no mark to his trail.
        if (p.x != m_aPuntos[lado][i].x || p.y != m_aPuntos[lado][i].y) {
            m_aPuntos[lado][i] = p;
            // The label is 70 by 10 pixels, centred over the disc. Its foot at y - 7 reaches 5
            // pixels into the disc, which begins at y - 12.
            if (m_abNombres[lado])
                etiqueta.Move(CRectangulo(p.x - 35, p.y - 17, p.x + 35, p.y - 7), false);
            // Zero means that nobody is followed, so the first test keeps it from being taken for
            // a shirt.
            if (m_anSeguido[lado] && j.m_Entrada.m_nCamiseta == m_anSeguido[lado]) {
                // The trail is a ring: once its last place is used, writing starts again at 0 over
                // the oldest point. After that the loop below reaches just the places rewritten so
                // far, and the marks beyond stay where they were put.
                if (m_anEstela[lado] >= kNumEstela)
                    m_anEstela[lado] = 0;
                m_aEstela[lado][m_anEstela[lado]] = CPunto(p.x - kDesvioMarcaEstela, p.y - kDesvioMarcaEstela);
                ++m_anEstela[lado];
                for (int k = 0; k < m_anEstela[lado]; ++k) {
                    if (!m_aMarcas[lado][k].IsCreated())
                        continue;
                    const CRectangulo marca = RectMarcaEstela(m_aEstela[lado][k]);
                    m_aMarcas[lado][k].Move(marca.IsEmpty() ? kFueraVista : marca, false);
                }
            }
            disco.Move(CRectangulo(p.x - 13, p.y - 12, p.x + 13, p.y + 12), false);
        }
        char numero[8];
        std::snprintf(numero, sizeof numero, "%u", static_cast<unsigned>(j.m_Entrada.m_nCamiseta));
        // The text is set when the number has changed, not at each refresh. The name goes with it,
        // so a label is renewed when its place gets another shirt.
        if (std::string(numero) != disco.GetText()) {
            disco.SetText(numero, false);
            if (m_abNombres[lado])
                etiqueta.SetText(j.m_Entrada.m_szNombre, false);
        }
        // Compares addresses, so j must remain a reference into the simulator's own array; a copy
        // would never match.
        const bool actual = m_pSimulador->m_pJugadorActual == &j;
        // The old flag is still in the data here, so the disc is raised when its player becomes
        // the current one and not again while he stays so.
        if (actual && !disco.GetData())
            disco.MoveToTop(false);
        disco.SetData(actual ? 1 : 0);
    }
    // Places without a player keep their disc windows, which have to be taken out of the view.
    for (int i = n; i < kNumDiscos; ++i) {
        m_aDiscos[lado][i].Move(kFueraVista, false);
        m_aEtiquetas[lado][i].Move(kFueraVista, false);
    }
}

void KLBWinHighlights::RefrescarBalon()
{
    // Where the whistle left the ball free (half time, full time) it runs on, and a clearance in
    // flight lands in the stands: out of the view, it is not drawn at all.
    if (m_nFase == 6 || !PuntoEnVista(m_pSimulador->m_fBalonX, m_pSimulador->m_fBalonY)) {
        m_Balon.Move(kFueraVista, false);
        return;
    }
    m_Balon.SetData(static_cast<uintptr_t>(FrameBalon(m_pSimulador->m_fBalonAltura)));
    // Raised each time, because RefrescarLado may just have put a disc on top. For the same reason
    // the ball is refreshed after both sides.
    m_Balon.MoveToTop(false);
    const CPunto p = CoordenadasRadar(m_pSimulador->m_fBalonX, m_pSimulador->m_fBalonY);
    m_Balon.Move(CRectangulo(p.x - 13, p.y - 12, p.x + 15, p.y + 14), false);
}

// Copies the simulator's state to the windows and does nothing without a simulator. Before play
// has started the discs and the ball are left alone, and the "A" label is still placed.
void KLBWinHighlights::RefrescarMarcadores()
{
    if (!m_pSimulador || !IsCreated())
        return;
    if (m_bIniciado) {
        RefrescarLado(0);
        RefrescarLado(1);
        RefrescarBalon();
    }
    if (m_bEtiquetaA && m_EtiquetaA.IsCreated()) {
        if (PuntoEnVista(m_pSimulador->m_fReferenciaX, m_pSimulador->m_fReferenciaY)) {
            // The label hangs from the point by its top left corner; it is not centred on it as
            // the discs are.
            const CPunto p = CoordenadasRadar(m_pSimulador->m_fReferenciaX, m_pSimulador->m_fReferenciaY);
            m_EtiquetaA.Move(CRectangulo(p.x, p.y, p.x + 16, p.y + 16), false);
        } else {
            m_EtiquetaA.Move(kFueraVista, false);
        }
    }
    // A ball or a man beyond the near touchline (out of play, walking off) reaches below the
    // pitch: the incidents and the lists stay readable over him.
    PonerControlesEncima();
    // One repaint of the view for all the moves above.
    Invalidate();
}

// One line for each shirt from 1 to kNumDiscos. A number nobody wears is skipped and leaves no
// blank line, and a side without a club gives an empty text.
std::string KLBWinHighlights::TextoAlineacion(int lado, const CGFXFontInfo& fuente, int ancho) const
{
    const CEquipo* club = m_apEquipos[lado];
    std::string texto;
    if (!club)
        return texto;
    for (int hueco = 1; hueco <= kNumDiscos; ++hueco) {
        const CJugador* j = club->BuscarJugadorPorDorsal(hueco);
        if (!j)
            continue;
        char numero[8];
        std::snprintf(numero, sizeof numero, "%d  ", hueco);
        // The name gets the width left after its number, and is cut to that by TextoQueCabe. The
        // test further down turns a negative rest into 0.
        const int resto = ancho - fuente.TextWidth(numero);
        if (!texto.empty())
            texto += '\n';
        texto += numero;
        texto += TextoQueCabe(j->GetNombre(), fuente, resto > 0 ? resto : 0);
    }
    return texto;
}

void KLBWinHighlights::MostrarAlineaciones()
{
    if (!IsCreated())
        return;
    // The line-ups belong to the time before the match: with play started, another phase or a
    // simulator present they are closed, and a later call creates them again if they are wanted.
    const bool antes = !m_bIniciado && m_nFase == 0 && !m_pSimulador;
    for (int lado = 0; lado < 2; ++lado) {
        CGFXStaticControl& e = m_aAlineaciones[lado];
        if (!antes) {
            if (e.IsCreated()) {
                // Asked for before Close, while the control still has the rectangle to repaint.
                Invalidate(e.GetRect());
                e.Close();
            }
            continue;
        }
        // The eleven stand in the middle of the half, in the largest face whose lines fit it.
        const CRectangulo mitad = RectAlineacion(lado);
        const char* fuente = "Micro8";
        std::string texto;
        // The faces go from the largest to the smallest, and the first whose lines fit ends the
        // search. If none fits, Micro8 stays with its text. The text is made anew for each face
        // because names are cut by the width of its letters.
        for (const char* f : {"helncb12", "helncb10", "Micro8"}) {
            const CGFXFontInfo& info = *GFXGetFontInfo(f);
            texto = TextoAlineacion(lado, info, mitad.Width() - 4);
            fuente = f;
            if (info.TextHeight(texto.c_str()) <= mitad.Height() - 4)
                break;
        }
        // Two pixels of room above and below, and never taller than the half. With a half 200 high
        // and a block of 150, the block starts 25 below the top.
        const int alto = std::min(GFXGetFontInfo(fuente)->TextHeight(texto.c_str()) + 4, mitad.Height());
        const int arriba = mitad.top + (mitad.Height() - alto) / 2;
        if (!e.IsCreated())
            e.Create(this, CRectangulo(mitad.left, arriba, mitad.right, arriba + alto), "", 0, 0, CColor(255, 255, 255));
        else
            e.Move(CRectangulo(mitad.left, arriba, mitad.right, arriba + alto), false);
        e.SetFont(fuente);
        e.SetText(texto.c_str(), false);
    }
}

// Rebuilds both lists from nothing, so a call does not add to the earlier choices. Each choice
// carries the side in its id (300 or 301), the shirt as its value, and 1 as its extra if that
// player is followed; OnSeguirJugador reads the first two back.
void KLBWinHighlights::LlenarListasJugadores()
{
    for (int lado = 0; lado < 2; ++lado) {
        m_aListas[lado].BorrarOpciones();
        if (!m_pSimulador) {
            // Before the kick-off, the side's eleven by its line-up: the places are the numbers the
            // match gives them, so a man chosen now is the one followed once play starts.
            const CEquipo* club = m_apEquipos[lado];
            // The club is tested in the loop's condition, so a side without one ends with an empty
            // list.
            for (int hueco = 1; club && hueco <= kNumDiscos; ++hueco)
                if (const CJugador* j = club->BuscarJugadorPorDorsal(hueco)) {
                    char texto[64];
                    std::snprintf(texto, sizeof texto, "%d %s", hueco, j->GetNombre());
                    m_aListas[lado].AnadirOpcion(300 + lado, texto, static_cast<uintptr_t>(hueco),
                                                 hueco == m_anSeguido[lado] ? 1 : 0);
                }
            continue;
        }
        const CEquipoSim& equipo = m_pSimulador->m_aEquipos[lado];
        const int n = equipo.m_nNumJugadores < kNumDiscos ? equipo.m_nNumJugadores : kNumDiscos;
        for (int i = 0; i < n; ++i) {
            const CEntradaJugadorSim& e = equipo.m_aJugadores[i].m_Entrada;
            // Shirt 0 cannot be offered: in m_anSeguido it stands for nobody.
            if (e.m_nCamiseta == 0)
                continue;
            char texto[64];
            std::snprintf(texto, sizeof texto, "%u %s", static_cast<unsigned>(e.m_nCamiseta), e.m_szNombre);
            m_aListas[lado].AnadirOpcion(300 + lado, texto, e.m_nCamiseta, e.m_nCamiseta == m_anSeguido[lado] ? 1 : 0);
        }
    }
}

// Turns a side's names on or off. Control 208 is the first side, and any other id is taken as the
// second.
void KLBWinHighlights::OnMostrarNombres(CRORIridow* control)
{
    if (!control)
        return;
    const int lado = control->GetId() == 208 ? 0 : 1;
    CGFXButtonControl& toggle = m_aNombres[lado];
    toggle.SetCheck(toggle.GetCheck() ? 0 : 1);
    m_abNombres[lado] = toggle.GetCheck() != 0;
    // Without a simulator there are no names to show yet. The choice is kept in m_abNombres, and
    // CrearMarcadores makes the labels from it.
    if (!m_pSimulador)
        return;
    const CEquipoSim& equipo = m_pSimulador->m_aEquipos[lado];
    for (int i = 0; i < kNumDiscos; ++i) {
        CEtiquetaNombre& e = m_aEtiquetas[lado][i];
        if (m_abNombres[lado]) {
            e.Create(this, kFueraVista, i < equipo.m_nNumJugadores ? equipo.m_aJugadores[i].m_Entrada.m_szNombre : "", 0, 0);
            e.SetFont("Micro8");
        } else {
            e.Close();
        }
    }
    // New labels start parked and are moved when the player's point changes, so the points are
    // cleared for the refresh below to place them at once, even over a player standing still.
    for (CPunto& p : m_aPuntos[lado])
        p = CPunto(0, 0);
    RefrescarMarcadores();
}

// Choosing the player already followed stops following him. With 9 followed, choosing 9 again
// gives 0 and closes the trail, while choosing 10 moves it to that shirt.
void KLBWinHighlights::OnSeguirJugador(CRORIridow* control)
{
    if (!control)
        return;
    // A choice of a list carries its command in the choice (its window exists only while the list is open).
    const auto* opcion = dynamic_cast<const COpcionBoton*>(control);
    const int id = opcion ? opcion->GetIdOpcion() : static_cast<int>(control->GetId());
    const int lado = id == 300 ? 0 : 1;
    const int n = static_cast<int>(control->GetData());
    if (n == m_anSeguido[lado]) {
        m_anSeguido[lado] = 0;
        m_abEstela[lado] = false;
    } else {
        m_anSeguido[lado] = n;
        m_abEstela[lado] = true;
    }
    if (m_abEstela[lado]) {
        // Also run when one player replaces another: it clears the stored points and parks the
        // marks, so the new trail does not start with the old one on show.
        CrearEstela(lado);
    } else {
        for (CRORIridow& m : m_aMarcas[lado])
            m.Close();
        VaciarEstela(lado);
    }
}

void KLBWinHighlights::GFXEvKeyDown(int tecla, int repeticion, uint32_t flags)
{
    // F1 in the summary, as its caption says: a substitution asked for the human side, so that the
    // background run stops for the manager at its next stoppage (the line-up opens there).
    const bool conModificador = CRORIridow::keyboardMap[GFX_TECLA_CTRL] || CRORIridow::keyboardMap[GFX_TECLA_ALT] ||
                                CRORIridow::keyboardMap[GFX_TECLA_MAYUSCULAS] ||
                                CRORIridow::keyboardMap[GFX_TECLA_MAYUSCULAS_DER];
    // A negative m_nModoPartido means the match has no mode of its own, and the one in the main
    // options counts.
    const int modo = m_nModoPartido >= 0 ? m_nModoPartido : OpcionesPartidoPrincipal().m_nModo;
    // Plain F1 asks for the substitution when a match is under way in the quick mode with at least
    // one human side. A modifier key held down turns it into another key press, which this branch
    // ignores.
    if (tecla == GFX_TECLA_F1 && !conModificador && m_pSimulador && m_bIniciado && !m_bMostrarJugar &&
        modo == COpcionesPartido::kModoRapido && (Humano(0) || Humano(1)) && m_pSimulador->m_nRolRed == 0)
        m_pSimulador->MostrarMenuCambio(true);
    if (tecla == 30 && CRORIridow::keyboardMap[GFX_TECLA_CTRL]) {
        m_bEtiquetaA = !m_bEtiquetaA;
        if (m_bEtiquetaA) {
            // Created parked: RefrescarMarcadores puts it on the reference point at its next pass.
            m_EtiquetaA.Create(this, kFueraVista, "A", 0, 0, CColor(255, 255, 255));
            m_EtiquetaA.SetFont("Micro8");
        } else {
            m_EtiquetaA.Close();
        }
    }
    // The base class gets every key, those handled above included.
    CKlbGFXDialog::GFXEvKeyDown(tecla, repeticion, flags);
}
