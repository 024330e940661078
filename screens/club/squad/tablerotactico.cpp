// The advanced tactics board: zone cells, markers and name tags, the ball marker, the plays.
#include "screens/club/squad/tablerotactico.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/equipo.h"
#include "core/jugador.h"
#include "core/tactica.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventana.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/squad/klbwintacticasav.h"
#include "screens/pasoscomunes.h"

namespace {

// Zone cells: origin and size on the board, by zone.
constexpr int kZonasTablero[CZonaTactica::kNumZonas][4] = {
    {0, 0, 105, 64},    {105, 0, 104, 64},  {211, 0, 104, 64},  {318, 0, 105, 64},
    {0, 66, 52, 60},    {52, 66, 77, 60},   {130, 66, 78, 60},  {210, 66, 78, 60},  {290, 66, 77, 60},
    {368, 66, 52, 60},  {0, 127, 52, 61},   {52, 127, 77, 61},  {130, 127, 78, 61}, {210, 127, 78, 61},
    {290, 127, 77, 61}, {368, 127, 52, 61}, {0, 190, 105, 64},  {105, 190, 104, 64}, {211, 190, 104, 64},
    {318, 190, 105, 64}};

constexpr uint8_t kN = CZonaTactica::kSinVecina;
// The table is symmetric: whenever a zone lists another, that one lists it back, and no zone lists
// itself. Diagonal contact counts, as with 4 and 11. Rows with fewer than seven neighbours are
// padded with kN, so an edit needs both rows changed.
constexpr uint8_t kVecinasZona[CZonaTactica::kNumZonas][CZonaTactica::kNumVecinas] = {
    {1, 4, 5, kN, kN, kN, kN},     {0, 2, 5, 6, 7, kN, kN},      {1, 3, 6, 7, 8, kN, kN},
    {2, 8, 9, kN, kN, kN, kN},     {0, 5, 10, 11, kN, kN, kN},   {0, 1, 4, 6, 10, 11, 12},
    {1, 2, 5, 7, 11, 12, 13},      {1, 2, 6, 8, 12, 13, 14},     {2, 3, 7, 9, 13, 14, 15},
    {3, 8, 14, 15, kN, kN, kN},    {4, 5, 11, 16, kN, kN, kN},   {4, 5, 6, 10, 12, 16, 17},
    {5, 6, 7, 11, 13, 17, 18},     {6, 7, 8, 12, 14, 17, 18},    {7, 8, 9, 13, 15, 18, 19},
    {8, 9, 14, 19, kN, kN, kN},    {10, 11, 17, kN, kN, kN, kN}, {11, 12, 13, 16, 18, kN, kN},
    {12, 13, 14, 17, 19, kN, kN},  {14, 15, 18, kN, kN, kN, kN}};

// Each point's speed governs the segment that leaves it, so the closing 0 of a play is not used
// for walking. Rows shorter than 16 are filled up with zeros by the language.
const CJugadaSimulada::SPunto kPuntosJugadas[CJugadaSimulada::kNumJugadas][16] = {
    {{18, 132, 1}, {60, 192, 1}, {102, 153, 2}, {162, 240, 2}, {246, 240, 3}, {296, 190, 2}, {385, 220, 3},
     {420, 186, 2}, {380, 145, 4}, {430, 128, 0}},
    {{108, 135, 3}, {160, 230, 2}, {204, 180, 3}, {175, 132, 3}, {210, 28, 1}, {255, 40, 3}, {300, 128, 3},
     {255, 216, 3}, {320, 216, 2}, {360, 135, 2}, {430, 124, 0}},
    {{165, 0, 1}, {220, 30, 1}, {220, 70, 3}, {385, 30, 3}, {380, 112, 5}, {430, 118, 0}},
    {{425, 250, 2}, {400, 175, 3}, {410, 125, 4}, {430, 135, 0}},
    {{425, 0, 2}, {350, 80, 3}, {430, 100, 0}},
    {{60, 140, 2}, {112, 108, 2}, {112, 145, 3}, {248, 75, 2}, {212, 122, 1}, {245, 125, 2}, {275, 152, 3},
     {362, 85, 3}, {430, 125, 0}},
    {{22, 105, 1}, {55, 58, 2}, {95, 80, 2}, {160, 5, 2}, {198, 55, 2}, {210, 116, 2}, {192, 125, 2},
     {256, 160, 2}, {285, 124, 3}, {315, 142, 3}, {275, 180, 3}, {332, 205, 2}, {365, 165, 3}, {420, 173, 3},
     {370, 107, 3}, {430, 124, 0}}};
// These counts must match the points written in each row above. Avanzar ends a play by them, and
// too high a count would send the ball on to the zero-filled points at (0, 0).
constexpr int kPuntosPorJugada[CJugadaSimulada::kNumJugadas] = {10, 11, 6, 4, 3, 9, 16};

// What a drag may do: the corner kept inside a rectangle.
CPunto AcotarEsquina(int x, int y, const CRectangulo& rc)
{
    // The right and bottom edges are allowed values, because the rectangle holds positions for a
    // corner and not the area the control covers.
    x = x < rc.left ? rc.left : (x > rc.right ? rc.right : x);
    y = y < rc.top ? rc.top : (y > rc.bottom ? rc.bottom : y);
    return CPunto(x, y);
}

}  // namespace

// ---- zone cells --------------------------------------------------------------------------------

CZonaTactica::~CZonaTactica()
{
    // Releases the cell's own picture; the corner pictures it points to are shared with others and
    // are left alone.
    m_Imagen.Destroy();
    Close();
}

CRectangulo CZonaTactica::Rectangulo(int zona)
{
    if (zona < 0 || zona >= kNumZonas)
        return CRectangulo();
    // The table gives width and height, the rectangle wants edges: zone 5, {52, 66, 77, 60},
    // becomes left 52, top 66, right 129, bottom 126.
    const int* z = kZonasTablero[zona];
    return CRectangulo(z[0], z[1], z[0] + z[2], z[1] + z[3]);
}

void CZonaTactica::GetVecinas(int zona, uint8_t vecinas[kNumVecinas])
{
    // A zone outside 0..19 still fills the whole output with kSinVecina, so a caller can walk the
    // array without testing the zone first.
    for (int i = 0; i < kNumVecinas; ++i)
        vecinas[i] = zona >= 0 && zona < kNumZonas ? kVecinasZona[zona][i] : kSinVecina;
}

// Argument order makes no difference for two valid zones, since the table is symmetric. A zone is
// not its own neighbour, so equal arguments give false.
bool CZonaTactica::SonVecinas(int a, int b)
{
    if (a < 0 || a >= kNumZonas)
        return false;
    for (uint8_t v : kVecinasZona[a])
        if (v == b)
            return true;
    return false;
}

int CZonaTactica::ZonaEn(const CPunto& pt)
{
    // Starting from 0 makes zone 0 the answer for points in the gaps between cells too: at (316,
    // 10), past zone 2's right edge at 315 and before zone 3 at 318, the result is 0. Use Contiene
    // on a cell to tell a real hit from this fallback.
    int zona = 0;
    for (int z = 0; z < kNumZonas; ++z)
        if (Rectangulo(z).Contiene(pt))
            zona = z;
    return zona;
}

int CZonaTactica::Crear(CRORIridow* tablero, int zona)
{
    m_nZona = zona;
    if (!Create(tablero, Rectangulo(zona), "", 0, 0))
        return 0;
    char ruta[64];
    // Picture files count from 1 while zones count from 0: zone 0 loads camp01.bmp and zone 19
    // loads camp20.bmp. A picture that stays empty does not make Crear fail; PaintWindow then
    // fills the cell with a flat colour.
    std::snprintf(ruta, sizeof ruta, "graficos\\tacticas_avanzadas\\camp%02u.bmp", static_cast<unsigned>(zona + 1));
    m_Imagen.Create(ruta, 0, -1, GFXGetDepth());
    return 1;
}

// Worked out from the table, in whole pixels: zone 5 gives 52 + 77 / 2 = 90 across and 66 + 60 / 2
// = 96 down.
CPunto CZonaTactica::Centro() const
{
    const CRectangulo rc = Rectangulo(m_nZona);
    return CPunto(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2);
}

void CZonaTactica::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_Imagen.IsEmpty())
        dc.DrawBitmapEx(m_Imagen, 0, 0, 0, 0, 0, m_bMarcada ? 128 : 256);
    else
        dc.FillRect(CliRect(), m_bMarcada ? CColor(120, 180, 120) : CColor(50, 130, 50));
    // The trail frame goes on after the picture, so a cell can be both selected and framed.
    if (!m_bIluminada)
        return;
    if (!m_pEsquinas) {
        dc.Frame(CliRect(), CColor(140, 170, 30));
        return;
    }
    // The four corners: top left, top right, bottom left, bottom right.
    for (int i = 0; i < 4; ++i) {
        const CGFXSurface& e = m_pEsquinas[i];
        // The low bit of i picks the right side and the high bit the bottom, so i = 2 is the
        // bottom left corner: x = 0, y = Height() - e.Height().
        const int x = (i % 2) ? Width() - e.Width() : 0, y = (i / 2) ? Height() - e.Height() : 0;
        DibujarSiHay(dc, &e, m_pEsquinasAlfa ? &m_pEsquinasAlfa[i] : nullptr, x, y);
    }
}

// ---- markers and their name tags ---------------------------------------------------------------

void CEtiquetaNombreTactica::PaintWindow(CGFXDrawContext& dc)
{
    dc.SetFont("Micro8");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CliRect(), GetText(), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
}

CMarcadorTablero::~CMarcadorTablero()
{
    // The name tag is a window of the board, not of the marker, so it is closed here explicitly.
    m_Nombre.Close();
    Close();
}

// Scales over the board less the marker's size, so the largest unit still leaves the whole marker
// inside. On a 428 by 260 board the room is 399 by 230, and units (227, 137) give pixel (199,
// 114).
CPunto CMarcadorTablero::APixel(int x, int y, int anchoTablero, int altoTablero)
{
    return CPunto((anchoTablero - kAncho) * x / CTactica::kAnchoTablero, (altoTablero - kAlto) * y / CTactica::kAltoTablero);
}

// The inverse of APixel, also cut down to whole numbers, so a round trip can lose a unit: (199,
// 114) on a 428 by 260 board comes back as (226, 136), not (227, 137). The board must be larger
// than the marker or the division fails.
CPunto CMarcadorTablero::AUnidades(const CPunto& esquina, int anchoTablero, int altoTablero)
{
    return CPunto(esquina.x * CTactica::kAnchoTablero / (anchoTablero - kAncho),
                  esquina.y * CTactica::kAltoTablero / (altoTablero - kAlto));
}

// Keeps the state and player pointers without owning them, so both must outlive the marker's use.
// The player may be null: the marker then has an empty name and paints no number.
int CMarcadorTablero::Crear(CRORIridow* tablero, CEstadoTablero* estado, CJugador* jugador, int hueco,
                            Conjunto conjunto, uint32_t id)
{
    m_pEstado = estado;
    m_pJugador = jugador;
    m_nHueco = hueco;
    m_nConjunto = conjunto;
    if (!Create(tablero, CRectangulo(0, 0, kAncho, kAlto), "", 0x800, id))
        return 0;
    m_rcArrastre = CRectangulo(0, 0, tablero->Width() - kAncho, tablero->Height() - kAlto);
    const char* nombre = jugador ? jugador->GetNombre() : "";
    const CGFXFontInfo* fuente = GFXGetFontInfo("Micro8");
    const int ancho = (fuente ? fuente->TextWidth(nombre) : 40) + 2;
    // The tag is created on the board beside the marker, sized to the name's text, and starts
    // hidden until MostrarNombre. Being a separate window, it has to be moved and repainted along
    // with the marker.
    m_Nombre.Create(tablero, CRectangulo(kAncho, 8, kAncho + ancho, 8 + 12), nombre, 0, 0);
    m_Nombre.ShowWindow(false);
    return 1;
}

// Looks the slot up afresh on each call, so a change of the team's current tactic takes effect
// without creating the markers again. Do not hold the pointer across such a change.
CEntradaTactica* CMarcadorTablero::Entrada() const
{
    if (!m_pEstado || !m_pEstado->m_pEquipo)
        return nullptr;
    CTactica* t = m_pEstado->m_pEquipo->GetTactica(static_cast<int>(m_pEstado->m_pEquipo->m_nTactica));
    return t && m_nHueco >= 0 && m_nHueco < CTactica::kNumEntradas ? &t->m_aEntradas[m_nHueco] : nullptr;
}

// Neither limits the position nor stores it: dragging limits it beforehand and Guardar writes it
// to the tactic.
void CMarcadorTablero::Mover(int x, int y)
{
    Move(CRectangulo(x, y, x + kAncho, y + kAlto));
    const int ancho = m_Nombre.Width(), alto = m_Nombre.Height();
    m_Nombre.Move(CRectangulo(x + kAncho, y + 8, x + kAncho + ancho, y + 8 + alto));
}

void CMarcadorTablero::Cargar()
{
    const CEntradaTactica* e = Entrada();
    if (!e || !GetParent())
        return;
    const CPunto p = m_nConjunto == kAtaque ? APixel(e->m_nAtaqueX, e->m_nAtaqueY, GetParent()->Width(), GetParent()->Height())
                                            : APixel(e->m_nDefensaX, e->m_nDefensaY, GetParent()->Width(), GetParent()->Height());
    Mover(p.x, p.y);
}

CPunto CMarcadorTablero::PosicionZona(int zona) const
{
    const CEntradaTactica* e = Entrada();
    // With no usable zone or entry the answer is the marker's present corner, so
    // MostrarZona(kSinZona) leaves it where it stands.
    if (!e || !GetParent() || zona < 0 || zona >= CTactica::kNumZonas)
        return GetRect().TopLeft();
    // ArrayEntrada's index runs attack x, attack y, defence x, defence y, so each set takes base
    // and base + 1. Guardar relies on the same order.
    const int base = m_nConjunto == kAtaque ? 0 : 2;
    int x = CTactica::ArrayEntrada(*e, base)[zona], y = CTactica::ArrayEntrada(*e, base + 1)[zona];
    // A negative stored coordinate is read as unit 1, which on a 428 by 260 board scales to pixel
    // 0, the left or top edge. The stored value is not changed.
    x = x < 0 ? 1 : x;
    y = y < 0 ? 1 : y;
    return APixel(x, y, GetParent()->Width(), GetParent()->Height());
}

void CMarcadorTablero::MostrarZona(int zona)
{
    const CPunto p = PosicionZona(zona);
    Mover(p.x, p.y);
}

void CMarcadorTablero::Guardar(const CRectangulo& rc)
{
    CEntradaTactica* e = Entrada();
    if (e && GetParent() && m_pEstado && m_pEstado->m_pEquipo) {
        const CPunto u = AUnidades(rc.TopLeft(), GetParent()->Width(), GetParent()->Height());
        // No null test is needed here: Entrada returned a block of this same tactic, so the tactic
        // exists.
        CTactica* t = m_pEstado->m_pEquipo->GetTactica(static_cast<int>(m_pEstado->m_pEquipo->m_nTactica));
        const int zona = m_pEstado->m_nZona;
        if (zona < 0 || zona >= CTactica::kNumZonas) {
            if (m_nConjunto == kAtaque)
                t->DesplazarAtaque(m_nHueco, u.x, u.y);
            else
                t->DesplazarDefensa(m_nHueco, u.x, u.y);
        } else {
            const int base = m_nConjunto == kAtaque ? 0 : 2;
            CTactica::ArrayEntrada(*e, base)[zona] = static_cast<int16_t>(u.x);
            CTactica::ArrayEntrada(*e, base + 1)[zona] = static_cast<int16_t>(u.y);
        }
    }
    // The marker moves to the drop point even when there was no entry to store it in.
    Mover(rc.left, rc.top);
}

void CMarcadorTablero::Refrescar()
{
    Invalidate();
    // Repainting the marker does not cover its tag, which is a window of its own.
    if (m_Nombre.IsVisible())
        m_Nombre.Invalidate();
}

void CMarcadorTablero::MostrarNombre(bool mostrar)
{
    m_Nombre.ShowWindow(mostrar);
}

// Reads the position for each trail zone without moving the marker itself, then draws the marker's
// picture and number at the last one. PaintWindow draws nothing while m_bRecorrido is set, so the
// two do not appear together.
void CMarcadorTablero::DibujarRecorrido(CGFXDrawContext& dc, const int* zonas, int n, const CGFXSurface* imagen,
                                        const CGFXSurface* mascara)
{
    if (n < 2)
        return;
    for (int i = 0; i + 1 < n; ++i) {
        const CPunto a = PosicionZona(zonas[i]), b = PosicionZona(zonas[i + 1]);
        // Two zones in a row with the same position have no line to draw.
        if (a.x == b.x && a.y == b.y)
            continue;
        // Two pixels wide, between the marker's centres.
        for (int w = 0; w < 2; ++w)
            dc.Line(a.x + 10 + w, a.y + 10, b.x + 10 + w, b.y + 10, CColor(140, 170, 30));
    }
    const CPunto fin = PosicionZona(zonas[n - 1]);
    DibujarSiHay(dc, imagen, mascara, fin.x, fin.y);
    if (m_pJugador) {
        char numero[8];
        std::snprintf(numero, sizeof numero, "%u", static_cast<unsigned>(m_pJugador->m_nDorsal));
        dc.SetFont("Micro8");
        dc.SetColorFG(CColor(0, 0, 0));
        dc.Text(CRectangulo(fin.x, fin.y, fin.x + kAncho, fin.y + kAlto), numero, GFX_TXT_LLENO);
    }
}

void CMarcadorTablero::GFXEvMouseLDown(const CPunto& pt, uint32_t)
{
    // A marker that may not be dragged still reports its press with 7, so it can be selected, but
    // later moves are ignored.
    m_bArrastrando = m_bArrastrable;
    m_bMovido = false;
    m_ptAgarre = pt;
    NotificarPadre(7);
}

void CMarcadorTablero::GFXEvMouseMove(const CPunto& pt, uint32_t)
{
    if (!m_bArrastrando)
        return;
    // The pointer is relative to the marker, which moves under it, so the shift is measured from
    // the grab point: corner (100, 50), grabbed at (10, 12), pointer at (15, 10) gives (105, 48).
    const CPunto esquina = AcotarEsquina(GetRect().left + pt.x - m_ptAgarre.x, GetRect().top + pt.y - m_ptAgarre.y,
                                         m_rcArrastre);
    // Pushing against the edge of the drag rectangle changes nothing, so it sends no 17 and does
    // not count as a move.
    if (esquina.x == GetRect().left && esquina.y == GetRect().top)
        return;
    Mover(esquina.x, esquina.y);
    m_bMovido = true;
    NotificarPadre(17);
}

void CMarcadorTablero::GFXEvMouseLUp(const CPunto& pt, uint32_t teclas)
{
    if (!m_bArrastrando)
        return;
    // The last move must run before the flag is cleared, or GFXEvMouseMove would ignore it and the
    // drop would miss the final pointer position.
    GFXEvMouseMove(pt, teclas);
    m_bArrastrando = false;
    // A plain click ends without an 18. A marker dragged away and back to its start does send one,
    // because m_bMovido stays set until the next press.
    if (m_bMovido)
        NotificarPadre(18);
}

void CMarcadorTablero::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pEstado || m_pEstado->m_bRecorrido || !IsEnabled())
        return;
    // The mode hides the other set by not painting it; the window itself stays as it was.
    if ((m_nConjunto == kAtaque && m_pEstado->m_nModo == 2) || (m_nConjunto == kDefensa && m_pEstado->m_nModo == 1))
        return;
    const int estado = m_bResaltado ? 2 : 0;
    if (GetImage(estado))
        DibujarSiHay(dc, GetImage(estado), GetImageMask(estado), 0, 0);
    else
        dc.FillRect(CliRect(), m_nConjunto == kAtaque ? CColor(230, 60, 40) : CColor(40, 80, 220));
    if (m_pJugador) {
        char numero[8];
        std::snprintf(numero, sizeof numero, "%u", static_cast<unsigned>(m_pJugador->m_nDorsal));
        dc.SetFont("Micro8");
        dc.SetColorFG(CColor(0, 0, 0));
        dc.Text(CliRect(), numero, GFX_TXT_LLENO);
    }
}

// ---- the ball ----------------------------------------------------------------------------------

void CBalonTactico::Colocar(int x, int y)
{
    const CRORIridow* tablero = GetParent();
    // On a 428 by 260 board the corner may go up to (413, 246). Without a parent the limit shrinks
    // to one point and the ball goes to (0, 0).
    const CRectangulo limite =
        tablero ? CRectangulo(0, 0, tablero->Width() - kAncho, tablero->Height() - kAlto) : CRectangulo(0, 0, 0, 0);
    const CPunto p = AcotarEsquina(x, y, limite);
    Move(CRectangulo(p.x, p.y, p.x + kAncho, p.y + kAlto));
}

void CBalonTactico::GFXEvMouseLDown(const CPunto& pt, uint32_t)
{
    // A press outside this inner area starts no drag, though it falls on the ball's 15 by 14
    // window.
    m_bArrastrando = CRectangulo(1, 0, 13, 11).Contiene(pt);
    m_ptAgarre = pt;
}

void CBalonTactico::GFXEvMouseMove(const CPunto& pt, uint32_t)
{
    if (!m_bArrastrando)
        return;
    Colocar(GetRect().left + pt.x - m_ptAgarre.x, GetRect().top + pt.y - m_ptAgarre.y);
    // Unlike the players' markers, the ball reports each move of a drag, even one the board's edge
    // has held back, and its release sends no 18.
    NotificarPadre(17);
}

void CBalonTactico::GFXEvMouseLUp(const CPunto& pt, uint32_t teclas)
{
    GFXEvMouseMove(pt, teclas);
    m_bArrastrando = false;
}

void CBalonTactico::PaintWindow(CGFXDrawContext& dc)
{
    if (!IsEnabled())
        return;
    if (GetImage(0))
        DibujarSiHay(dc, GetImage(0), GetImageMask(0), 0, 0);
    else
        dc.FillRect(CRectangulo(2, 2, kAncho - 2, kAlto - 2), CColor(255, 255, 255));
}

// ---- the board ---------------------------------------------------------------------------------

void CTableroTactico::GFXEvMouseLDown(const CPunto& pt, uint32_t)
{
    // The point is stored before the notification, because the screen reads it while handling the
    // press.
    m_ptPulsacion = pt;
    NotificarPadre(7);
}

void CTableroTactico::GFXEvMouseRDown(const CPunto& pt, uint32_t)
{
    m_ptPulsacion = pt;
    NotificarPadre(9);
}

void CTableroTactico::PaintWindow(CGFXDrawContext& dc) { dc.FillRect(CliRect(), CColor(40, 110, 40)); }

void CCapaRecorridos::PaintWindow(CGFXDrawContext& dc)
{
    if (m_pPantalla)
        m_pPantalla->DibujarRecorridos(dc);
}

// ---- the plays ---------------------------------------------------------------------------------

int CJugadaSimulada::NumPuntos(int jugada)
{
    return jugada >= 0 && jugada < kNumJugadas ? kPuntosPorJugada[jugada] : 0;
}

// Indexes the table unchecked: jugada must be 0..6 and i below NumPuntos(jugada).
const CJugadaSimulada::SPunto& CJugadaSimulada::Punto(int jugada, int i)
{
    return kPuntosJugadas[jugada][i];
}

// An unknown play number falls back to play 0, so the later table reads stay in range. The ball
// starts on the first point.
CJugadaSimulada::CJugadaSimulada(int jugada) : m_nJugada(jugada >= 0 && jugada < kNumJugadas ? jugada : 0)
{
    m_nBalonX = kPuntosJugadas[m_nJugada][0].x;
    m_nBalonY = kPuntosJugadas[m_nJugada][0].y;
}

// Walks 2 * velocidad pixels per call along the segment's longer side. Play 4 starts from (425, 0)
// to (350, 80) at speed 2: the longer side is 80 and the step 4, so the first call puts the ball
// at (422, 4) and the twentieth at (350, 80), where the next segment begins.
bool CJugadaSimulada::Avanzar()
{
    const SPunto* p = kPuntosJugadas[m_nJugada];
    const SPunto& a = p[m_nSegmento];
    const SPunto& b = p[m_nSegmento + 1];
    const int dx = b.x - a.x, dy = b.y - a.y;
    const int largo = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
    if (m_nAvance + 2 * a.velocidad < largo) {
        m_nAvance += 2 * a.velocidad;
    } else {
        // Segment k ends at point k + 1, so with 3 points segment 1 is the last. Nothing changes
        // on this exit: the ball stays where the previous step left it and further calls also
        // return false.
        if (m_nSegmento + 2 == kPuntosPorJugada[m_nJugada])
            return false;
        ++m_nSegmento;
        m_nAvance = 0;
    }
    // The steps of the segment just walked, one pixel along its longer side.
    double pasoX, pasoY;
    if (std::abs(dx) >= std::abs(dy)) {
        pasoX = dx < 1 ? -1.0 : 1.0;
        // In this branch dx can be 0 only when dy is 0 too, for two equal points; the test avoids
        // dividing by zero.
        pasoY = dx == 0 ? 1.0 : static_cast<double>(dy) / std::abs(dx);
    } else {
        pasoX = static_cast<double>(dx) / std::abs(dy);
        pasoY = dy < 1 ? -1.0 : 1.0;
    }
    // After a change of segment the steps above still belong to the old one, but m_nAvance is 0,
    // so the ball lands exactly on the new segment's first point.
    const SPunto& origen = p[m_nSegmento];
    // The cast cuts toward zero: in play 4's first step, 4 * -0.9375 = -3.75 becomes -3, giving x
    // = 422.
    m_nBalonX = origen.x + static_cast<int>(m_nAvance * pasoX);
    m_nBalonY = origen.y + static_cast<int>(m_nAvance * pasoY);
    return true;
}
