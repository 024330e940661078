// KLBWinEmparejamientos: building the man-marking screen, pairing and unpairing, the automatic
// pairing, the two marking lines and their tracks, the mini-pitch markers and the rows' paint.
#include "screens/club/squad/klbwinemparejamientos.h"

#include <cstdio>

#include "app/fabricapantallas.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "core/tactica.h"
#include "platform/lienzo/excepcion.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinemparejamientos.h"

namespace {

// Edits who marks whom in the club's m_aMarcaje, where the entry at s - 1 holds the rival number
// that the club's number s marks, or 0. OnMarcador keeps the chosen club row in m_nMarcador and a
// click on a rival row then writes the pair; after each change RefrescarEmparejamientos rebuilds
// the pairing rows and disables the marked rivals. The two line grips write the club's defence and
// midfield lines while they are dragged, each resizing the other's track. Entering a row puts two
// markers on the small pitch from the team's tactic.
const CRectangulo kFueraEmparejamientos(-1000, -1000, -990, -990);

// Roles the pairing rules name.
constexpr int kRolDelanteroCentro = 8;
constexpr int kRolExtremoDerecho = 11;
constexpr int kRolExtremoIzquierdo = 13;
constexpr int kRolLateralDerecho = 1;
constexpr int kRolLateralIzquierdo = 2;

// Roles 1 to 5 count as defenders. The -1 that RolJugador gives for a missing player fails the
// test, so lookups need no null check before it.
bool EsDefensaEmparejamientos(int rol)
{
    return rol >= 1 && rol <= 5;
}

// Anything outside 2 to 11 counts as no mark. This also keeps the arrays indexed with the value,
// marcado[b - 2] among them, within their bounds.
bool EsHuecoMarcado(uint8_t b)
{
    return b >= 2 && b <= 11;
}

}  // namespace

int KLBWinEmparejamientos::RolJugador(const CJugador* jugador)
{
    // Role codes are the position codes of the pitch (0 goalkeeper .. 17).
    return jugador ? jugador->m_nPosicion : -1;
}

// ---- rows ----

void KLBWinEmparejamientos::CFilaBase::PaintWindow(CGFXDrawContext& dc)
{
    // A row with no player paints nothing, which is how a club player without a mark shows an
    // empty pairing row.
    const CJugador* j = GetJugador();
    if (!j)
        return;
    // Column 0 is the club, 1 the rival and 2 the pairings. The pairing rows are mirrored: the
    // number comes last and the arrow picture goes on the left.
    const bool espejo = m_nColumna == 2;
    // Only the club's rows stay lit while checked, as they alone hold a selection; the others
    // light up under the pointer.
    const bool resaltada = IsPointerOver() || (m_nColumna == 0 && GetCheck());
    // A highlighted row lies on its light picture and takes dark texts; the others lie on the
    // screen's dark blue and take light ones.
    bool sobreImagen = false;
    if (resaltada)
        if (const CGFXSurface* img = GetImage(0)) {
            dc.DrawBitmap(*img, espejo ? 59 : 0, 0);
            sobreImagen = true;
        }
    if (espejo)
        if (const CGFXSurface* flecha = GetImage(1))
            dc.DrawBitmap(*flecha, 0, 0);
    // Pairing rows are 280 wide, so dx is 60 and the role icon lands at 60 + 59 = 119.
    const int dx = espejo ? Width() - 220 : 0;
    char numero[8];
    std::snprintf(numero, sizeof numero, "%u", static_cast<unsigned>(j->m_nDorsal));
    // Only a rival's row is greyed, and RefrescarEmparejamientos disables it while he is marked.
    const bool apagada = m_nColumna == 1 && !IsEnabled();
    const CColor texto = sobreImagen ? (apagada ? CColor(90, 90, 90) : CColor(0, 0, 0))
                                     : (apagada ? CColor(150, 160, 180) : CColor(235, 240, 255));
    const CColor colorNumero = sobreImagen ? CColor(0, 52, 112) : CColor(120, 170, 230);
    const int rol = RolJugador(j);
    const char* demarcacion = j->m_nDemarcacion < 4 ? tx_MIXED::TX_DEMARC1[j->m_nDemarcacion] : "";
    if (!espejo) {
        dc.SetFont("helneb10");
        dc.SetColorFG(colorNumero);
        dc.Text(CRectangulo(0, 1, 23, 17), numero, 0);
        dc.SetFont("helncb12");
        dc.SetColorFG(texto);
        dc.Text(CRectangulo(42, 1, 42 + 109, 17), j->GetNombre(), GFX_WS_TEXTO_IZQUIERDA);
        if (rol >= 0 && rol < 18 && !g_aRolCampo[rol].IsEmpty())
            dc.DrawBitmap(g_aRolCampo[rol], 154, 2);
        dc.Text(CRectangulo(183, 1, 183 + 37, 17), demarcacion, 0);
    } else {
        dc.SetFont("helncb12");
        dc.SetColorFG(texto);
        if (rol >= 0 && rol < 18 && !g_aRolCampo[rol].IsEmpty())
            dc.DrawBitmap(g_aRolCampo[rol], dx + 59, 2);
        dc.Text(CRectangulo(dx + 80, 1, dx + 117, 17), demarcacion, 0);
        dc.Text(CRectangulo(dx + 118, 1, dx + 227, 17), j->GetNombre(), GFX_WS_TEXTO_IZQUIERDA);
        dc.SetFont("helneb10");
        dc.SetColorFG(colorNumero);
        dc.Text(CRectangulo(Width() - 30, 1, Width() - 4, 17), numero, 0);
    }
}

// ---- line grips ----

void KLBWinEmparejamientos::CBotonLineaMarcaje::GFXEvMouseLDown(const CPunto& pt, uint32_t teclas)
{
    CGFXButtonControl::GFXEvMouseLDown(pt, teclas);
    // A press outside the grip starts no drag. The x of the press is kept so that the line does
    // not jump to the pointer on the first move.
    m_bArrastre = m_rcAgarre.Contiene(pt);
    m_nAgarreX = pt.x;
}

void KLBWinEmparejamientos::CBotonLineaMarcaje::GFXEvMouseMove(const CPunto& pt, uint32_t teclas)
{
    if (!m_bArrastre || !(teclas & GFX_MK_IZQUIERDO) || !GetParent() || !m_pPantalla)
        return;
    // pt is relative to the button, which moves with the drag, so its own left edge is added. A
    // button at 40 grabbed at 10, with the pointer now at 25, goes to 55.
    int x = GetRect().left + pt.x - m_nAgarreX;
    // The parent track sets the limit. Each line's move resizes the other line's track, and that
    // is what holds the defence line at or behind the midfield line.
    const int maximo = GetParent()->Width() - Width();
    x = x < 0 ? 0 : (x > maximo ? maximo : x);
    if (GetId() == 200)
        m_pPantalla->MoverLineaDefensa(x);
    else
        m_pPantalla->MoverLineaMedio(x);
}

void KLBWinEmparejamientos::CBotonLineaMarcaje::GFXEvMouseLUp(const CPunto& pt, uint32_t teclas)
{
    // The last position is applied with the left button's flag forced on, since the button may
    // already be up in teclas and the move would be ignored. The drag flag must be cleared after
    // this call, not before.
    GFXEvMouseMove(pt, teclas | GFX_MK_IZQUIERDO);
    m_bArrastre = false;
    CGFXButtonControl::GFXEvMouseLUp(pt, teclas);
}

void KLBWinEmparejamientos::CBotonLineaMarcaje::PaintWindow(CGFXDrawContext& dc)
{
    // Without its picture the line is still drawn, as a two-pixel bar in the middle of the
    // 26-pixel button.
    if (const CGFXSurface* img = GetImage(0))
        dc.DrawBitmap(*img, 0, 0);
    else
        dc.FillRect(CRectangulo(12, 0, 14, Height()), CColor(255, 255, 255));
    dc.SetFont("helneb9");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(m_rcAgarre, GetText(), 0);
}

// ---- the screen ----

KLBWinEmparejamientos::~KLBWinEmparejamientos()
{
    Close();
}

void KLBWinEmparejamientos::CrearFila(CFilaBase& fila, int columna, const CRectangulo& rc, uint32_t id,
                                      CJugador* jugador, int i)
{
    fila.m_nColumna = columna;
    fila.m_pPantalla = this;
    fila.Crear(this, rc, "", 0, id);
    fila.SetFont("helneb9");
    fila.SetJugador(jugador);
    // The first and last rows have rounded-off pieces of their own with a mask each, at index 0
    // and 1 of the masks; the eight rows between share the middle piece, which has none.
    const int k = i == 0 ? 0 : (i == kNumFilas - 1 ? 2 : 1);
    fila.SetImage(&m_aBarras[columna][k], k == 1 ? nullptr : &m_aBarrasAlfa[columna][k == 0 ? 0 : 1], 0);
    // PaintWindow draws image 1 as the arrow of a pairing row, so its surface has to be loaded
    // before the rows are created.
    if (columna == 2)
        fila.SetImage(&m_Emparejamiento, SiHay(m_EmparejamientoAlfa), 1);
}

int KLBWinEmparejamientos::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    // Returns 0 when there is no club or the dialog cannot be created. With no current match the
    // screen still opens, but the rival rows are empty and nothing can be paired.
    if (!equipo || !CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    m_pszAyuda = "ayuda\\man_to_man.html";
    const CPartido* partido = CContextoJuego::m_pPartidoActual;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    m_pRival = nullptr;
    // The rival is the other side of the current match: for a club with ID 12 at home to 30, it is
    // 30.
    if (partido && equipos)
        m_pRival = equipos->GetEquipo(equipo->m_nId == partido->m_nLocal ? partido->m_nVisitante : partido->m_nLocal);
    m_Emparejamiento.Create("Graficos\\Emparejamientos\\flecha_emparejamiento.bmp");
    m_EmparejamientoAlfa.Create("Graficos\\Emparejamientos\\flecha_emparejamiento_alpha.bmp");
    Titulo().PonerTexto(tx_MIXED::TX_EMPAREJAMIENTOS);

    // The tracks and the line grips.
    m_FlechaAbajo.Create("Graficos\\Emparejamientos\\flecha_abajo.bmp");
    m_FlechaArriba.Create("Graficos\\Emparejamientos\\flecha_arriba.bmp");
    // The club keeps both lines on a scale of kEscalaLinea, turned here into pixels from x 304.
    // Multiplying before dividing keeps the integer division from losing the position.
    const int d = static_cast<int>(equipo->m_nLineaDefensa) * kAnchoPista / kEscalaLinea;
    const int m = static_cast<int>(equipo->m_nLineaAtaque) * kAnchoPista / kEscalaLinea;
    // The defence track ends at the midfield line and the midfield track starts at the defence
    // line. With d 40 and m 100 the first runs from 304 to 430 and the second from 344 to its
    // fixed end at 482.
    m_PistaDefensa.Create(this, CRectangulo(304, 388, 304 + m + 26, 388 + 116), "", 0, 0);
    m_PistaMedio.Create(this, CRectangulo(304 + d, 404, 304 + d + 178 - d, 404 + 116), "", 0, 0);
    m_BotonDefensa.m_pPantalla = m_BotonMedio.m_pPantalla = this;
    m_BotonDefensa.Create(&m_PistaDefensa, CRectangulo(d, 0, d + 26, 116), tx_klbwinemparejamientos::TEXTO_D, 0, 200);
    // The grips sit at opposite ends, this one at the top and the midfield one at the bottom. On
    // the screen they cover y 388 to 408 and 500 to 520, so they stay apart even when the lines
    // meet.
    m_BotonDefensa.m_rcAgarre = CRectangulo(0, 0, 25, 20);
    // The midfield button lives in a track that starts at d, hence the offset m - d: with d 40 and
    // m 100 it lies at 60, which is 404 on the screen.
    m_BotonMedio.Create(&m_PistaMedio, CRectangulo(m - d, 0, m - d + 26, 116), tx_klbwinemparejamientos::TEXTO_M, 0, 201);
    m_BotonMedio.m_rcAgarre = CRectangulo(0, 96, 25, 116);
    if (!m_FlechaAbajo.IsEmpty())
        m_BotonDefensa.SetImage(&m_FlechaAbajo, 0);
    if (!m_FlechaArriba.IsEmpty())
        m_BotonMedio.SetImage(&m_FlechaArriba, 0);

    // BORRAR and AUTO, the row bars.
    m_BotOn.Create("Graficos\\botones\\General\\bot_on.bmp");
    m_BotOff.Create("Graficos\\botones\\General\\bot_off.bmp");
    m_BotOnAlfa.Create("Graficos\\botones\\General\\bot_on_alpha.bmp");
    m_BotOffAlfa.Create("Graficos\\botones\\General\\bot_off_alpha.bmp");
    // The plate is wider than the room left of the screen's edge: narrowed to the buttons, its right
    // border shows.
    EstrecharPlacas({&m_BotOn, &m_BotOff, &m_BotOnAlfa, &m_BotOffAlfa}, 640 - 545);
    m_Borrar.Crear(this, EnImagen(CRectangulo(545, 262, 640, 296), m_BotOff), tx_MIXED::TX_BORRAR, 0, 905,
                   CColor(255, 255, 255));
    m_Auto.Crear(this, EnImagen(CRectangulo(545, 297, 640, 331), m_BotOff), tx_MIXED::TX_AUTOMATIC, 0, 202,
                 CColor(255, 255, 255));
    for (CBotonOpcion* b : {&m_Borrar, &m_Auto}) {
        b->SetFont("helncb12");
        b->SetImage(&m_BotOff, SiHay(m_BotOffAlfa), 0);
        b->SetImage(&m_BotOn, SiHay(m_BotOnAlfa), 2);
    }
    static const char* const kBarras[3] = {"barra_izq", "barra2", "barra_der"};  // club, rival, pairing
    static const char* const kPartes[3] = {"top", "med", "down"};
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < 3; ++k) {
            char ruta[80];
            std::snprintf(ruta, sizeof ruta, "Graficos\\Emparejamientos\\%s_%s.bmp", kBarras[c], kPartes[k]);
            m_aBarras[c][k].Create(ruta);
        }
        for (int k = 0; k < 2; ++k) {
            char ruta[80];
            std::snprintf(ruta, sizeof ruta, "Graficos\\Emparejamientos\\%s_%s_alpha.bmp", kBarras[c], k == 0 ? "top" : "down");
            m_aBarrasAlfa[c][k].Create(ruta);
        }
    }

    // Rival rows, pairing rows, club rows.
    for (int i = 0; i < kNumFilas; ++i) {
        // Row i stands for number i + 2 in all three lists, so number 1 has no row and can neither
        // mark nor be marked here.
        CJugador* rival = m_pRival ? m_pRival->BuscarJugadorPorDorsal(i + 2) : nullptr;
        CrearFila(m_aRivales[i], 1, CRectangulo(32, 367 + 18 * i, 32 + 219, 367 + 18 * i + 17),
                  kPrimerRival + static_cast<uint32_t>(i), rival, i);
        // A pairing row shares its height on the screen with the club row of the same index, so
        // the rival shown is read as the mark of the player beside it. It starts empty and is
        // filled by the refresh below.
        CrearFila(m_aMarcajes[i], 2, CRectangulo(252, 142 + 18 * i, 252 + 280, 142 + 18 * i + 17),
                  kPrimerMarcaje + static_cast<uint32_t>(i), nullptr, i);
    }
    for (int i = 0; i < kNumFilas; ++i)
        CrearFila(m_aMarcadores[i], 0, CRectangulo(32, 142 + 18 * i, 32 + 220, 142 + 18 * i + 17),
                  kPrimerMarcador + static_cast<uint32_t>(i), equipo->BuscarJugadorPorDorsal(i + 2), i);
    m_nMarcador = -1;
    // Shows the pairings the club already holds, which needs all thirty rows in place.
    RefrescarEmparejamientos();

    m_Cabecera.CrearTituloAntes(this, equipo->m_nId);
    m_Flecha.Create("Graficos\\botones\\Flechas2\\flecha_peq.bmp");
    m_FlechaAlfa.Create("Graficos\\botones\\Flechas2\\flecha_peq_alpha.bmp");
    // The rival's arrow is a flipped copy, as his markers are drawn attacking the other way. Its
    // mask has to be flipped with it to keep covering the same pixels.
    if (m_FlechaRival.Create(m_Flecha))
        m_FlechaRival.Flip(true);
    if (m_FlechaRivalAlfa.Create(m_FlechaAlfa))
        m_FlechaRivalAlfa.Flip(true);
    m_Bola.Create("Graficos\\botones\\Flechas2\\bola_peq_1.bmp");
    m_BolaAlfa.Create("Graficos\\botones\\Flechas2\\bola_peq_alpha.bmp");
    return 1;
}

// The only place where pairings reach the rows. It derives everything from m_aMarcaje, so code
// that changes an entry must call it afterwards or the rows and the clickable rivals fall out of
// step.
void KLBWinEmparejamientos::RefrescarEmparejamientos()
{
    const CEquipo* e = GetEquipo();
    bool marcado[kNumFilas] = {};
    for (int k = 0; k < kNumFilas; ++k) {
        // Row 3 is number 5, kept at index 4. If that entry is 9, the row shows the rival's number
        // 9 and rival row 7 is disabled.
        const uint8_t b = e->m_aMarcaje[k + 1];
        CJugador* rival = EsHuecoMarcado(b) && m_pRival ? m_pRival->BuscarJugadorPorDorsal(b) : nullptr;
        if (EsHuecoMarcado(b))
            marcado[b - 2] = true;
        m_aMarcajes[k].SetJugador(rival);
        m_aMarcajes[k].Invalidate();
    }
    // A rival's row is disabled exactly while he is marked.
    for (int r = 0; r < kNumFilas; ++r)
        if (m_aRivales[r].IsEnabled() == marcado[r])
            m_aRivales[r].Enable(!marcado[r]);
}

void KLBWinEmparejamientos::Emparejar(int r)
{
    // A marked rival's row is disabled: it cannot be clicked.
    if (m_nMarcador < 0 || r < 0 || r >= kNumFilas || !m_aRivales[r].GetJugador() || !m_aRivales[r].IsEnabled())
        return;
    CEquipo* e = GetEquipo();
    const int s = m_nMarcador + 2;
    // With club row 2 and rival row 7 this writes 9 at index 3. A former mark of the same player
    // is overwritten, and its rival is freed by the refresh. The club row stays selected, so
    // another click on a rival changes the mark again.
    e->m_aMarcaje[s - 1] = static_cast<uint8_t>(r + 2);
    RefrescarEmparejamientos();
}

void KLBWinEmparejamientos::Desemparejar(int k)
{
    // k is the pairing row, and so the club player whose mark is removed. An empty row has nothing
    // to undo.
    if (k < 0 || k >= kNumFilas || !m_aMarcajes[k].GetJugador())
        return;
    GetEquipo()->m_aMarcaje[k + 1] = 0;
    RefrescarEmparejamientos();
}

void KLBWinEmparejamientos::Borrar()
{
    CEquipo* e = GetEquipo();
    // The entry at index 0, of number 1, is left as it is.
    for (int s = 2; s <= 11; ++s)
        e->m_aMarcaje[s - 1] = 0;
    RefrescarEmparejamientos();
}

// Pairs by role in two stages: each unmarked rival with a rule for his role gets a suitable
// defender, and if the club still has no pair at all, one fallback pair is tried.
void KLBWinEmparejamientos::Automatico()
{
    CEquipo* e = GetEquipo();
    if (!m_pRival)
        return;
    // A: the club's defenders in slot order; empty slots are skipped.
    int libres[kNumFilas];
    int nLibres = 0;
    for (int s = 2; s <= 11; ++s) {
        const CJugador* j = e->BuscarJugadorPorDorsal(s);
        if (j && EsDefensaEmparejamientos(RolJugador(j)))
            libres[nLibres++] = s;
    }
    // B: the rival's players nobody marks yet.
    bool marcado[12] = {};
    // marcado is indexed by the number itself, up to 11, so it has twelve places and the first two
    // go unused.
    for (int s = 2; s <= 11; ++s)
        if (EsHuecoMarcado(e->m_aMarcaje[s - 1]))
            marcado[e->m_aMarcaje[s - 1]] = true;
    // Takes the first listed defender whose role fits, removes him so that he is not used twice,
    // and closes the gap to keep the order. From {2, 3, 4, 5}, where 4 is the first with role 4 or
    // 5, a centre forward takes 4 and leaves {2, 3, 5}.
    auto tomar = [&](auto cumple) {
        for (int a = 0; a < nLibres; ++a) {
            const int s = libres[a];
            if (cumple(RolJugador(e->BuscarJugadorPorDorsal(s)))) {
                for (int b = a; b + 1 < nLibres; ++b)
                    libres[b] = libres[b + 1];
                --nLibres;
                return s;
            }
        }
        // The list holds numbers from 2 up, so 0 can mean that no defender fits.
        return 0;
    };
    // Rivals are served in number order: of two centre forwards with one fitting defender left,
    // the lower number gets him.
    for (int r = 2; r <= 11; ++r) {
        const CJugador* rival = m_pRival->BuscarJugadorPorDorsal(r);
        if (!rival || marcado[r])
            continue;
        int s = 0;
        switch (RolJugador(rival)) {
        case kRolDelanteroCentro:
            s = tomar([](int rol) { return rol == 4 || rol == 5; });
            break;
        // The wings cross over, as the teams face each other: the rival's right winger is met by
        // the left back, and his left winger by the right back.
        case kRolExtremoDerecho:
            s = tomar([](int rol) { return rol == kRolLateralIzquierdo; });
            break;
        case kRolExtremoIzquierdo:
            s = tomar([](int rol) { return rol == kRolLateralDerecho; });
            break;
        // A rival in any other role is left unmarked.
        default:
            break;
        }
        if (s)
            e->m_aMarcaje[s - 1] = static_cast<uint8_t>(r);
    }
    // Pairs made earlier count too, so the fallback runs only when the club has none whatever.
    bool alguno = false;
    for (int s = 2; s <= 11; ++s)
        alguno = alguno || EsHuecoMarcado(e->m_aMarcaje[s - 1]);
    if (!alguno) {
        int propio = 0, rival = 0;
        for (int s = 2; s <= 11 && !propio; ++s)
            if (EsDefensaEmparejamientos(RolJugador(e->BuscarJugadorPorDorsal(s))))
                propio = s;
        for (int s = 2; s <= 11 && !rival; ++s) {
            const int rol = RolJugador(m_pRival->BuscarJugadorPorDorsal(s));
            // The fallback takes roles 11 to 13, including 12, which has no rule of its own above.
            if (rol >= 11 && rol <= 13)
                rival = s;
        }
        // Both are needed: with no defender, or no rival in those roles, the club is left without
        // pairs.
        if (propio && rival)
            e->m_aMarcaje[propio - 1] = static_cast<uint8_t>(rival);
    }
    RefrescarEmparejamientos();
}

// x is measured on the defence track, which starts at 304. The line is redrawn from the stored
// value and not from x, so it stands where Init would put it on the next visit.
void KLBWinEmparejamientos::MoverLineaDefensa(int x)
{
    CEquipo* e = GetEquipo();
    e->m_nLineaDefensa = static_cast<uint32_t>(x < 0 ? 0 : x) * kEscalaLinea / kAnchoPista;
    const int d = static_cast<int>(e->m_nLineaDefensa) * kAnchoPista / kEscalaLinea;
    const int m = static_cast<int>(e->m_nLineaAtaque) * kAnchoPista / kEscalaLinea;
    m_BotonDefensa.Move(CRectangulo(d, 0, d + 26, 116));
    // Sorts the ends so that the track's rectangle is not reversed if the defence line lies beyond
    // 482.
    const int izquierda = 304 + d < 482 ? 304 + d : 482, derecha = 304 + d < 482 ? 482 : 304 + d;
    m_PistaMedio.Move(CRectangulo(izquierda, 404, derecha, 520));
    // The track has moved under the midfield line, so its offset is worked out again to hold it
    // still. With m 100 and d going from 40 to 50, the track starts at 354 and the button at 50,
    // still 404 on the screen.
    m_BotonMedio.Move(CRectangulo(m - d, 0, m - d + 26, 116));
}

void KLBWinEmparejamientos::MoverLineaMedio(int x)
{
    CEquipo* e = GetEquipo();
    const int d = static_cast<int>(e->m_nLineaDefensa) * kAnchoPista / kEscalaLinea;
    // x is measured on the midfield track, which starts at the defence line, so d is added to get
    // back to the common origin.
    e->m_nLineaAtaque = static_cast<uint32_t>(d + (x < 0 ? 0 : x) + 1) * kEscalaLinea / kAnchoPista;
    const int m = static_cast<int>(e->m_nLineaAtaque) * kAnchoPista / kEscalaLinea;
    m_BotonMedio.Move(CRectangulo(m - d, 0, m - d + 26, 116));
    // The defence track grows or shrinks with the midfield line. For m 100 it is 126 wide, and
    // less the 26 of the button the defence line can reach 100 and no further.
    m_PistaDefensa.Move(CRectangulo(304, 388, m + 330, 504));
}

void KLBWinEmparejamientos::MostrarMarcadores(const CJugador* jugador, bool rival)
{
    // Closing both first means that a call with null just removes the markers, which is how
    // OnSalirFila uses it.
    m_MarcaFlecha.Close();
    m_MarcaBola.Close();
    // Only slots 1 to 11 have an entry in the tactic, so a substitute shows no markers.
    if (!jugador || jugador->m_nHueco < 1 || jugador->m_nHueco > 11 || !CContextoJuego::m_pListaEquipos)
        return;
    CEquipo* equipo = CContextoJuego::m_pListaEquipos->GetEquipo(jugador->m_nEquipo);
    const CTactica* t = equipo ? equipo->GetTactica(static_cast<int>(equipo->m_nTactica)) : nullptr;
    if (!t)
        return;
    const CEntradaTactica& b = t->m_aEntradas[jugador->m_nHueco - 1];
    auto punto = [rival](int x, int y) {
        // Scales the tactic's 454 by 275 pitch to 151 by 96. The rival is measured from the
        // opposite corner, which turns him half round: the point (227, 100) goes to (391, 439) for
        // the club and to (376, 451) for the rival.
        return rival ? CPunto(451 - x * 151 / 454, 485 - y * 96 / 275) : CPunto(316 + x * 151 / 454, 405 + y * 96 / 275);
    };
    auto colocar = [this](CRORIridow& v, const CPunto& p, CGFXSurface& img, CGFXSurface& alfa) {
        // A picture that failed to load leaves an 8 by 8 control without an image.
        const int w = img.IsEmpty() ? 8 : img.Width(), h = img.IsEmpty() ? 8 : img.Height();
        v.Create(this, CRectangulo(p.x, p.y, p.x + w, p.y + h), "", 0, 0);
        if (!img.IsEmpty())
            v.SetImage(&img, SiHay(alfa), 0);
    };
    // The arrow stands at the player's attacking point and the ball at his defending one.
    colocar(m_MarcaFlecha, punto(b.m_nAtaqueX, b.m_nAtaqueY), rival ? m_FlechaRival : m_Flecha,
            rival ? m_FlechaRivalAlfa : m_FlechaAlfa);
    colocar(m_MarcaBola, punto(b.m_nDefensaX, b.m_nDefensaY), m_Bola, m_BolaAlfa);
}

// ---- message map ----

static const GFXW_MSGMAP_ENTRY kMapaEmparejamientos[] = {
    GFXW_CLICKS(100, 109, KLBWinEmparejamientos::OnMarcador),
    GFXW_CLICKS(120, 129, KLBWinEmparejamientos::OnRival),
    GFXW_CLICKS(140, 149, KLBWinEmparejamientos::OnMarcaje),
    GFXW_CLICK(905, KLBWinEmparejamientos::OnBorrar),
    GFXW_CLICK(202, KLBWinEmparejamientos::OnAuto),
    {GFX_EV_RATON_DENTRO, 100, 109, GFXW_HANDLER(KLBWinEmparejamientos::OnEntrarPropia)},
    {GFX_EV_RATON_DENTRO, 120, 129, GFXW_HANDLER(KLBWinEmparejamientos::OnEntrarRival)},
    {GFX_EV_RATON_DENTRO, 140, 149, GFXW_HANDLER(KLBWinEmparejamientos::OnEntrarRival)},
    {GFX_EV_RATON_FUERA, 100, 149, GFXW_HANDLER(KLBWinEmparejamientos::OnSalirFila)},
    {0, 0, 0, nullptr},
};
// The pairing rows, 140 to 149, show rival players, so entering them uses the rival's handler and
// his turned pitch. One range, 100 to 149, covers leaving a row of any of the three lists. The
// literals must match the first IDs the handlers subtract.
const GFXW_MSGMAP KLBWinEmparejamientos::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaEmparejamientos};

void KLBWinEmparejamientos::OnMarcador(CRORIridow* control)
{
    const int i = static_cast<int>(control->GetId() - kPrimerMarcador);
    if (i < 0 || i >= kNumFilas)
        return;
    CFilaMarcador& fila = m_aMarcadores[i];
    // A click on the selected row releases it, which leaves no marker and makes clicks on rivals
    // do nothing.
    fila.SetCheck(fila.GetCheck() ? 0 : 1);
    // Only the row toggled on last is the marker: the others are released.
    for (int k = 0; k < kNumFilas; ++k)
        if (k != i && m_aMarcadores[k].GetCheck())
            m_aMarcadores[k].SetCheck(0);
    m_nMarcador = fila.GetCheck() ? i : -1;
}

void KLBWinEmparejamientos::OnRival(CRORIridow* control)
{
    Emparejar(static_cast<int>(control->GetId() - kPrimerRival));
}

void KLBWinEmparejamientos::OnMarcaje(CRORIridow* control)
{
    Desemparejar(static_cast<int>(control->GetId() - kPrimerMarcaje));
}

void KLBWinEmparejamientos::OnBorrar(CRORIridow*)
{
    Borrar();
}

void KLBWinEmparejamientos::OnAuto(CRORIridow*)
{
    Automatico();
}

void KLBWinEmparejamientos::OnEntrarPropia(CRORIridow* control)
{
    if (auto* fila = dynamic_cast<CFilaBase*>(control))
        MostrarMarcadores(fila->GetJugador(), false);
}

void KLBWinEmparejamientos::OnEntrarRival(CRORIridow* control)
{
    if (auto* fila = dynamic_cast<CFilaBase*>(control))
        MostrarMarcadores(fila->GetJugador(), true);
}

void KLBWinEmparejamientos::OnSalirFila(CRORIridow*)
{
    MostrarMarcadores(nullptr, false);
}

void KLBWinEmparejamientos::PaintWindow(CGFXDrawContext& dc)
{
    // The base class paints first, so that the captions and the crest lie on top of its ground.
    CKlbGFXDialog::PaintWindow(dc);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(255, 255, 255));
    // Centred over the two bars (x 383), as wide as the screen's free middle allows.
    dc.Text(CRectangulo(230, 373, 536, 388), tx_klbwinemparejamientos::TEXTO_LINEADEFENSA2, 0);
    dc.Text(CRectangulo(230, 518, 536, 533), tx_klbwinemparejamientos::TEXTO_LINEAMEDIA2, 0);
    if (m_pRival) {
        // The rival's name over its list, on the screen's dark ground.
        dc.Text(CRectangulo(52, 343, 232, 359), m_pRival->GetNombre(), 0);
    }
    dc.SetFont("helneb9");
    dc.SetColorFG(CColor(255, 255, 255));
    dc.Text(CRectangulo(38, 120, 66, 137), tx_MIXED::TX_NUMERO, 0);
    dc.Text(CRectangulo(74, 120, 170, 137), tx_MIXED::TX_JUGADOR, 0);
    dc.Text(CRectangulo(180, 120, 212, 137), tx_MIXED::TX_ROL, 0);
    dc.Text(CRectangulo(214, 120, 248, 137), tx_MIXED::TX_DEM, 0);
    dc.Text(CRectangulo(311, 120, 345, 137), tx_MIXED::TX_DEM, 0);
    dc.Text(CRectangulo(349, 120, 381, 137), tx_MIXED::TX_ROL, 0);
    dc.Text(CRectangulo(388, 120, 484, 137), tx_MIXED::TX_JUGADOR, 0);
    dc.Text(CRectangulo(494, 120, 522, 137), tx_MIXED::TX_NUMERO, 0);
    if (m_pRival)
        if (CGFXSurface* escudo = m_pRival->GetEscudoNano(); escudo && !escudo->IsEmpty())
            dc.DrawBitmap(*escudo, 257 + (48 - escudo->Width()) / 2, 344 + (48 - escudo->Height()) / 2);
}

void InstalarPantallaEmparejamientos()
{
    InstalarPantallas<KLBWinEmparejamientos>();
}
