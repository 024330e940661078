// The player card's tactics page: the role strip, the small pitch and the season statistics.
#include "screens/club/playercard/klbwinfichajtacticas.h"

#include <cstdio>
#include <new>

#include "app/graficosglobales.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/tactica.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/playercard/klbwinfichajfisio.h"
#include "screens/club/squad/selectorroles.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj_tacticas.h"

namespace {

// Builds the card's tactics page from three child windows that read the same player.
// CPaginaTacticas creates and owns them, draws the pictures behind them and deletes them on
// closing. Clicking the strip's arrow runs a role popup through this message map, after which the
// strip reads the player's role again; the pitch marks come from the entry for his slot in his
// club's tactic, and the statistics are formatted from his counters at each paint. The zero entry
// ends the map.
const GFXW_MSGMAP_ENTRY kMapaTiraRol[] = {
    GFXW_CLICK(CTiraRol::kIdFlecha, CTiraRol::OnElegirRol),
    {0, 0, 0, nullptr},
};

// The tactic space: 454 units along the pitch by 275 across, drawn on 255 by 155 pixels.
constexpr int kLargoTactica = 454, kAnchoTactica = 275;
// The page's size in pixels for the tactic space above; Escalar is the one place where the two
// systems meet.
constexpr int kLargoCampoFicha = 255, kAnchoCampoFicha = 155;
// Thirteen rows of 13 pixels make 169, the height the page gives the statistics window (28 to
// 197).
constexpr int kAltoFilaEstadistica = 13;

// Turns a position outside 0 to 17 into 0, so the result can index the 18 roles without another
// check.
int RolTactica(const CJugador& j)
{
    const int rol = j.m_nPosicion;  // his main position
    return rol >= 0 && rol < 18 ? rol : 0;
}

}  // namespace

// ---- the role strip ---------------------------------------------------------------------------

const GFXW_MSGMAP CTiraRol::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaTiraRol};

CTiraRol::~CTiraRol()
{
    Close();
}

// Child controls are closed before the dialog that holds them. The player and the card are only
// referenced, so they are left alone.
void CTiraRol::Close()
{
    m_NombreRol.Close();
    m_Flecha.Close();
    m_Titulo.Close();
    CGFXDialog::Close();
}

// The strip's parent is the page, but it also keeps the card itself, because the role popup opens
// over the card and may have to end it. CrearRol comes last, once the player is stored.
int CTiraRol::Crear(CRORIridow* padre, const CRectangulo& rc, CJugador* jugador, CRORIridow* ficha)
{
    const int r = Create(padre, rc, "", 0x800, 0, CColor::Ninguno(), CColor(0, 0, 0));
    if (!r)
        return r;
    m_pJugador = jugador;
    m_pFicha = ficha;
    SetDataPtr(ficha);
    m_Titulo.Create(this, CRectangulo(0, 0, 36, 14), tx_MIXED::TX_ROL, 0x800, 0, CColor(0, 0, 0));
    m_Titulo.SetFont("helncb12", false);
    const int prof = GFXGetDepth();
    m_FlechaOff.Create("Graficos\\FICHAJ\\flec_Off.bmp", 0, -1, prof);
    m_FlechaOn.Create("Graficos\\FICHAJ\\flec_On.bmp", 0, -1, prof);
    m_FlechaOffAlfa.CreateAlpha("Graficos\\FICHAJ\\flec_off_alpha.bmp");
    m_FlechaOnAlfa.CreateAlpha("Graficos\\FICHAJ\\flec_on_alpha.bmp");
    const auto [ancho, alto] = TamanoDe(m_FlechaOff, CTamano(16, 16));
    m_Flecha.Create(this, CRectangulo(42, -1, 42 + ancho, -1 + alto), "", 0x800, kIdFlecha);
    PonerImagenesBoton(m_Flecha, m_FlechaOff, SiHay(m_FlechaOffAlfa), m_FlechaOn, SiHay(m_FlechaOnAlfa));
    CrearRol();
    return r;
}

// Closes the name label and creates it anew, as the role may have changed since the last call.
// With no player it shows role 0. The stored index also selects the picture in PaintWindow, so
// name and picture change together.
void CTiraRol::CrearRol()
{
    m_NombreRol.Close();
    m_nRolMostrado = m_pJugador ? RolTactica(*m_pJugador) : 0;
    m_NombreRol.Create(this, CRectangulo(87, 0, 212, 14), tx_MIXED::TX_ROLES2[m_nRolMostrado], 0x800, 0,
                       CColor(0, 0, 0));
    m_NombreRol.SetFont("helncb12", false);
    Invalidate();
}

void CTiraRol::PaintWindow(CGFXDrawContext& dc)
{
    // Guards the picture table against an index that CrearRol has not set yet.
    if (m_nRolMostrado >= 0 && m_nRolMostrado < 18)
        DibujarConMascara(dc, g_aRolCampo[m_nRolMostrado], nullptr, 62, 0);
}

// Blocks until the popup ends. Nothing is passed back from it, so both the card and the strip are
// refreshed from the player whether or not a role was picked.
void CTiraRol::OnElegirRol(CRORIridow*)
{
    if (!m_pJugador || !m_pFicha)
        return;
    // The popup stores the chosen role in the player itself.
    CSelectorRoles selector;
    int codigo = 0;
    if (selector.Crear(m_pFicha, CPunto(220, 87), m_pJugador)) {
        // The exception is held back as a code so that the popup is closed and the card refreshed
        // before anything else happens; leaving directly from the catch would skip both.
        try {
            selector.RunModal();
        } catch (const CGFXException& e) {
            codigo = e.GetCode();
        }
        selector.Close();
    }
    m_pFicha->Invalidate();
    CrearRol();
    // A flow code that ended the popup ends the card with it.
    if (codigo == 915 || (codigo >= 5001 && codigo <= 5003))
        if (auto* ficha = dynamic_cast<CGFXDialog*>(m_pFicha))
            ficha->EndModal(codigo);
}

// ---- the small pitch ------------------------------------------------------------------------

CCampoTactica::~CCampoTactica()
{
    Close();
}

void CCampoTactica::Close()
{
    m_Bola.Close();
    m_Flecha.Close();
    CGFXDialog::Close();
}

// Multiplies before dividing, since in integers 255 / 454 would be 0. The tactic point (227, 137)
// becomes (127, 77), with fractions cut off.
CPunto CCampoTactica::Escalar(int x, int y)
{
    return CPunto(kLargoCampoFicha * x / kLargoTactica, kAnchoCampoFicha * y / kAnchoTactica);
}

// Slots count from 1 and entries from 0, so slot 1 reads entry 0. A slot outside the tactic's
// entries, a missing club or a missing tactic gives null, which Crear takes as no marks to draw.
// The const_cast only serves to call GetTactica; the entry is handed out as const.
const CEntradaTactica* CCampoTactica::Entrada(const CEquipo* equipo, const CJugador& jugador)
{
    const int hueco = jugador.m_nHueco;
    if (!equipo || hueco < 1 || hueco > CTactica::kNumEntradas)
        return nullptr;
    const CTactica* t = const_cast<CEquipo*>(equipo)->GetTactica(static_cast<int>(equipo->m_nTactica));
    return t ? &t->m_aEntradas[hueco - 1] : nullptr;
}

// Returns success even when the player has no entry: the window is then there but empty.
int CCampoTactica::Crear(CRORIridow* padre, const CPunto& pt, const CEquipo* equipo, const CJugador& jugador)
{
    // No background of its own: the page's pitch picture shows through it.
    const int r = Create(padre, CRectangulo(pt.x, pt.y, pt.x + kAncho, pt.y + kAlto), "", 0x800, 0,
                         CColor::Ninguno(), CColor::Ninguno());
    if (!r)
        return r;
    const CEntradaTactica* e = Entrada(equipo, jugador);
    if (!e)
        return r;
    const int prof = GFXGetDepth();
    CargarConMascara(m_ImgFlecha, m_ImgFlechaAlfa, "Graficos\\botones\\Flechas2\\flecha_peq");
    m_ImgBola.Create("Graficos\\botones\\Flechas2\\bola_peq_1.bmp", 0, -1, prof);
    m_ImgBolaAlfa.CreateAlpha("Graficos\\botones\\Flechas2\\bola_peq_alpha.bmp");
    // Holds references to the class's own buttons and surfaces, so the loop below fills the
    // members themselves. The arrow marks the attacking point and the ball the defending one.
    struct Marca {
        CGFXButtonControl& b;
        CGFXSurface& img;
        CGFXSurface& alfa;
        CPunto p;
        uint32_t id;
    };
    Marca marcas[2] = {{m_Flecha, m_ImgFlecha, m_ImgFlechaAlfa, Escalar(e->m_nAtaqueX, e->m_nAtaqueY), kIdFlecha},
                       {m_Bola, m_ImgBola, m_ImgBolaAlfa, Escalar(e->m_nDefensaX, e->m_nDefensaY), kIdBola}};
    for (Marca& m : marcas) {
        const auto [ancho, alto] = TamanoDe(m.img, CTamano(10, 10));
        // The scaled point becomes the top left corner of the mark, not its centre.
        m.b.Create(this, CRectangulo(m.p.x, m.p.y, m.p.x + ancho, m.p.y + alto), "", 0x800, m.id);
        if (!m.img.IsEmpty())
            m.b.SetImage(&m.img, SiHay(m.alfa), 0);
    }
    return r;
}

// ---- the statistics -------------------------------------------------------------------------

const char* CEstadisticasTactica::Titulo(int fila)
{
    namespace T = tx_klbwinfichaj_tacticas;
    // The order is tied to the row numbers in Valor; moving a title means moving its case as well.
    const char* const titulos[kNumFilas] = {
        T::TX_PARTIDOS_JUGADOS, T::TX_MINUTOSJUGADOS, T::TX_POSESION,   T::TX_VECESMEJORPARTIDO, tx_MIXED::TX_GOLES,
        tx_MIXED::TX_TIROS,     tx_MIXED::TX_PASES,   tx_MIXED::TX_ENTRADAS, tx_MIXED::TX_PARADAS, T::TX_AMARILLAS,
        T::TX_ROJAS,            T::TX_EXPULSIONES,    T::TX_SEMANASLESIONADO,
    };
    return fila >= 0 && fila < kNumFilas ? titulos[fila] : "";
}

// Writes into the caller's buffer and returns it. Rows 0, 1, 3 and 4 use the counter with their
// own number, but from row 5 on the numbering drifts, because three rows take two counters each:
// row 8 reads counter 11. The last row is not a counter but the player's weeks injured. An unknown
// row gives 0.
const char* CEstadisticasTactica::Valor(const CJugador& j, int fila, char* buffer, int tam)
{
    const uint32_t* c = j.m_Estadisticas.m_anContador;
    const size_t n = static_cast<size_t>(tam);
    // Rows 5 to 7: the successful ones over all attempts.
    auto par = [&](int bueno) {
        std::snprintf(buffer, n, "%u/%u", c[bueno], c[bueno] + c[bueno + 1]);
    };
    switch (fila) {
    // Counter 2 is shown only if counter 1, the minutes, is not zero.
    case 2: std::snprintf(buffer, n, "%u", c[1] == 0 ? 0u : c[2]); break;
    case 5: par(5); break;
    case 6: par(7); break;
    case 7: par(9); break;
    case 8: std::snprintf(buffer, n, "%u", c[11]); break;
    case 9: std::snprintf(buffer, n, "%u", c[12]); break;
    case 10: std::snprintf(buffer, n, "%u", c[13]); break;
    case 11: std::snprintf(buffer, n, "%u", c[14]); break;
    case 12: std::snprintf(buffer, n, "%u", static_cast<unsigned>(j.m_nSemanasLesionado)); break;
    default: std::snprintf(buffer, n, "%u", fila >= 0 && fila < 5 ? c[fila] : 0u); break;
    }
    return buffer;
}

// Returns the first face that passes both tests, width and ink height; a font that cannot be found
// is skipped. The last resort is returned unmeasured, so a label may still not fit in it.
const char* CEstadisticasTactica::FuenteTitulo(const char* texto)
{
    // A long label (some languages' "man of the match awards") takes a smaller face rather than
    // losing its end under the values, and so does one whose accented capitals ("MATCHS JOUÉS") rise
    // above the row.
    auto altoTinta = [](const CGFXFontInfo& f, const char* t) {
        // A negative first row stands for a text with no ink, which counts as height 0 and so
        // fits.
        const auto [arriba, abajo] = f.FilasDeTinta(t);
        return arriba < 0 ? 0 : abajo - arriba;
    };
    const char* t = texto ? texto : "";
    for (const char* fuente : {"helncb12", "helncb10", "helncb9"}) {
        CGFXFontInfo* f = GFXGetFontInfo(fuente);
        if (f && f->TextWidth(t) <= kAnchoTitulo && altoTinta(*f, t) <= 12)
            return fuente;
    }
    return "Micro8";
}

void CEstadisticasTactica::PaintWindow(CGFXDrawContext& dc)
{
    if (!m_pJugador)
        return;
    dc.SetColorFG(CColor(0, 0, 0));
    for (int k = 0; k < kNumFilas; ++k) {
        const int y = kAltoFilaEstadistica * k;
        // Enough for the longest value, two 32-bit numbers and a slash: 21 characters and the
        // terminator.
        char valor[32];
        dc.SetFont(FuenteTitulo(Titulo(k)));
        dc.Text(CRectangulo(0, y, kAnchoTitulo, y + 12), Titulo(k), GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
        // The value needs its font set again, since the title before it may have used a smaller
        // one.
        dc.SetFont("helncb12");
        dc.Text(CRectangulo(kAnchoTitulo + 2, y, Width(), y + 12), Valor(*m_pJugador, k, valor, sizeof valor),
                GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    }
}

// ---- the page -------------------------------------------------------------------------------

CPaginaTacticas::~CPaginaTacticas()
{
    Close();
}

// The three children are deleted while the page's window still exists, and each destructor closes
// its own window. Setting the pointers to null lets the destructor call this again after an
// explicit Close.
void CPaginaTacticas::Close()
{
    delete m_pTira;
    m_pTira = nullptr;
    delete m_pEstadisticas;
    m_pEstadisticas = nullptr;
    delete m_pCampo;
    m_pCampo = nullptr;
    m_TituloEstadisticas.Close();
    m_NombreTactica.Close();
    CRORIridow::Close();
}

// Without a player the page is created but left without children, and still returns success. The
// title control is optional.
int CPaginaTacticas::Crear(CRORIridow* ficha, const CRectangulo& rc, CGFXStaticControl* titulo, CJugador* jugador)
{
    const int r = Create(ficha, rc, tx_klbwinfichaj_tacticas::TX_TACTICASESTADISTICAS, 0x800, 0);
    if (!r || !jugador)
        return r;
    if (titulo)
        PonerTituloPaginaFicha(*titulo, ficha, tx_klbwinfichaj_tacticas::TX_TACTICASESTADISTICAS, 0x800);
    const int prof = GFXGetDepth();
    m_Campo.Create("Graficos\\FICHAJ\\campo.jpg", 0, -1, prof);
    CargarConMascara(m_Arriba, m_ArribaAlfa, "Graficos\\FICHAJ\\barra_top");
    CargarConMascara(m_Medio, m_MedioAlfa, "Graficos\\FICHAJ\\barra_med");
    CargarConMascara(m_Abajo, m_AbajoAlfa, "Graficos\\FICHAJ\\barra_down");
    m_Linea.Create("Graficos\\FICHAJ\\linea_celeste.bmp", 0, -1, prof);

    m_pTira = new (std::nothrow) CTiraRol();
    m_pEstadisticas = new (std::nothrow) CEstadisticasTactica();
    m_pCampo = new (std::nothrow) CCampoTactica();
    // The nothrow form returns null when memory runs out, so all three are checked before the
    // first is used.
    if (!m_pTira || !m_pEstadisticas || !m_pCampo)
        CGFXException::SinMemoria();
    m_pTira->Crear(this, CRectangulo(134, 7, 344, 21), jugador, ficha);
    m_pEstadisticas->Create(this, CRectangulo(365, 28, 587, 197), "", 0x800, 0);
    m_pEstadisticas->PonerJugador(jugador);
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // A player whose club is not found still gets the page: the pitch shows no marks and the
    // tactic's name is left empty.
    const CEquipo* suyo = equipos ? equipos->GetEquipo(jugador->m_nEquipo) : nullptr;
    m_pCampo->Crear(this, CPunto(67, 23), suyo, *jugador);

    // The same tactic that CCampoTactica::Entrada looks up, so the name belongs to the marks
    // shown.
    const CTactica* t = suyo ? const_cast<CEquipo*>(suyo)->GetTactica(static_cast<int>(suyo->m_nTactica)) : nullptr;
    m_NombreTactica.Create(this, CRectangulo(25, 6, 25 + 80, 6 + 14), t ? t->m_szNombre : "", 0x800, 0,
                           CColor(255, 255, 255));
    m_NombreTactica.SetFont("helneb10", false);
    // White over the pitch's green, where the light blue of the card's titles does not read.
    m_TituloEstadisticas.Create(this, CRectangulo(372, 13, 587, 27), tx_MIXED::TX_ESTADISTICAS, 0x800, 0,
                                CColor(255, 255, 255));
    m_TituloEstadisticas.SetFont("helneb10", false);
    return r;
}

// Paints what lies under the child windows. The bar is one top piece at y 28, eleven middle ones
// from 41 to 171 and a bottom one at 184: thirteen pieces at 13-pixel steps, one behind each row
// of statistics.
void CPaginaTacticas::PaintWindow(CGFXDrawContext& dc)
{
    DibujarConMascara(dc, m_Campo, nullptr, 0, 0);
    DibujarConMascara(dc, m_Arriba, &m_ArribaAlfa, 365, 28);
    for (int k = 0; k < 11; ++k)
        DibujarConMascara(dc, m_Medio, &m_MedioAlfa, 365, 41 + 13 * k);
    DibujarConMascara(dc, m_Abajo, &m_AbajoAlfa, 365, 184);
    DibujarConMascara(dc, m_Linea, nullptr, 372, 13);
}
