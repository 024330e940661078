// The start menu: its option table, the animated option buttons, the options circle, the splash
// window and the screen that holds them.
#include "app/menuinicio.h"

#include <memory>

#include "app/enlacejuego.h"
#include "app/galeriagoles.h"
#include "app/pantallacreditos.h"
#include "app/ventanaopciones.h"
#include "app/ventanapartidas.h"
#include "app/selectorpaises.h"
#include "app/enlacewidgets.h"
#include "core/listaequipos.h"
#include "app/winopciones.h"
#include "app/opcionesprincipales.h"

#include "app/botones.h"
#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/versioninicio.h"
#include "app/ventanaayuda.h"
#include "app/ventanaprincipal.h"
#include "core/contexto.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/fichero.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/teclas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/tablas.h"
#include "texts/tx_KLBWinMainOption.h"
#include "texts/tx_partidas.h"

namespace {

// What each option gives. The buttons' commands, the circle's regions
// (1000 + region) and the commands no control carries.
const COpcionMenuInicio kTablaMenuInicio[] = {
    {20022, "selvane: play a season with the options as they are", kMenuJugar, 0, 0},
    {6012, "simulador: a friendly match", kMenuJugar, 1, 0},
    {20020, "comp: the online game", kMenuOnline, -1, 0},
    {20028, "editor: the team editor", kMenuEditor, -1, 0},
    {20002, "base: the world's clubs and squads, looked through on the world map", 0, -1,
     CMenuInicio::kComandoBaseDatos},
    {20008, "futbol: continue the game saved last", kMenuContinuar, -1, 0},
    {20001, "historia: the goal gallery", kMenuGaleriaGoles, -1, 0},
    {500, "seguimiento: the guide", 0, -1, CMenuInicio::kComandoGuia},
    {kComandoRegionCirculo + 1, "circle 1: the options window", 0, -1, 10000},
    {kComandoRegionCirculo + 2, "circle 2: the guide", 0, -1, CMenuInicio::kComandoGuia},
    {kComandoRegionCirculo + 3, "circle 3: the splash picture", 0, -1, CMenuInicio::kComandoPresentacion},
    {kComandoRegionCirculo + 4, "circle 4: quit (asked first)", 0, -1, CMenuInicio::kComandoSalir},
    {kComandoRegionCirculo + 5, "circle 5: the credits", kMenuCreditos, -1, 0},
    {CMenuInicio::kComandoOpcionesGenerales, "F3 and its button: the general options", 0, -1,
     CMenuInicio::kComandoOpcionesGenerales},
    {CMenuInicio::kComandoOpcionesPersonalizadas, "F4: the personal options", 0, -1,
     CMenuInicio::kComandoOpcionesPersonalizadas},
    {986, "the goal gallery", kMenuGaleriaGoles, -1, 0},
    {913, "load a saved game", kMenuCargarPartida, -1, 0},
    {20003, "hand over to the launcher (1)", kMenuLanzadorPrimero, -1, 0},
    {20004, "hand over to the launcher (2)", kMenuLanzadorPrimero + 1, -1, 0},
    {20005, "hand over to the launcher (3)", kMenuLanzadorUltimo, -1, 0},
};

// The eight buttons: command, label sequence, label rectangle, figure sequence
// (indexes into the fifteen sequences: 0..6 figures, 7..14 labels).
struct CBotonMenuDef {
    // The command the button sends. Init looks up the same number in kTablaMenuInicio to decide
    // whether the button starts disabled, and Ejecutar does so when it is pressed, so a button
    // needs a row there and an entry in kMapaMenuInicio.
    uint32_t id;
    int etiqueta;
    CRectangulo rc;
    // Two buttons may share one figure: 20028 and 20022 both take sequence 5. That works because
    // each button keeps its own frame counter and only reads the shared list.
    int figura;
};
// The order is fixed by kBotonesMenuInicio, which refers to these files by position: a name
// inserted in the middle would shift the pictures of the buttons after it. Figures must stay below
// kPrimeraEtiquetaInicio and labels from it on, since only labels are looked for in a language
// folder.
const char* const kSecuenciasMenuInicio[CMenuInicio::kNumSecuencias] = {
    "h.gif", "b.gif", "s.gif", "c.gif", "f.gif", "e.gif", "3.gif",
    "historia.gif", "base.gif", "seguimiento.gif", "comp.gif", "futbol.gif", "selvane.gif", "simulador.gif",
    "editor.gif",
};
// The first label sequence (7..14 are the labels, which carry words).
constexpr int kPrimeraEtiquetaInicio = 7;

// Where a sequence of the menu is loaded from. The labels carry words: in a language other than
// Spanish they come from that language's folder under the animations' folder when it holds them
// (written by the world's generator), else from the plain folder.
std::string RutaSecuenciaInicio(int i)
{
    // Indexed by the program's language number. An empty entry, as for 0 to 2, means that the
    // plain folder is used without looking for a translated file.
    static const char* const kCarpetasIdioma[] = {"", "", "", "en", "it", "fr", "ca", "de"};
    const std::string carpeta = "graficos\\inicio\\animaciones\\";
    const int32_t idioma = textos::principal::g_nIdioma;
    // The range test comes before the table is indexed, so a language number outside 0 to 7 falls
    // back to the plain folder. With language 3 and sequence 8 the path tried is
    // graficos\inicio\animaciones\en\base.gif; with sequence 1, a figure, no language folder is
    // tried.
    if (i >= kPrimeraEtiquetaInicio && idioma >= 0 && idioma < 8 && *kCarpetasIdioma[idioma]) {
        std::string propia = carpeta + kCarpetasIdioma[idioma] + "\\" + kSecuenciasMenuInicio[i];
        // Tested file by file, so a language folder holding only some of the labels still works:
        // the others come from the plain folder.
        if (CNXFile::ExisteFichero(propia.c_str()))
            return propia;
    }
    return carpeta + kSecuenciasMenuInicio[i];
}

// The rows needn't follow the order on the screen, as each carries its own rectangle: 20028 at y
// 341 stands between 500 at 308 and 20008 at 374. The rectangles are in the menu's coordinates;
// only their top-left corner places the label picture, while the whole rectangle takes the
// presses.
const CBotonMenuDef kBotonesMenuInicio[CMenuInicio::kNumBotones] = {
    {20001, 7, CRectangulo(463, 241, 705, 263), 0},
    {20002, 8, CRectangulo(489, 274, 731, 296), 1},
    {500, 9, CRectangulo(511, 308, 753, 330), 2},
    {20008, 11, CRectangulo(529, 374, 771, 396), 4},
    {20020, 10, CRectangulo(498, 439, 740, 461), 3},
    {6012, 13, CRectangulo(466, 473, 708, 495), 6},
    {20028, 14, CRectangulo(525, 341, 767, 363), 5},
    {20022, 12, CRectangulo(519, 407, 761, 429), 5},
};
// Every button draws its figure at this one corner, so the areas of the eight buttons overlap
// there. This is why CBotonMenuInicio::Crear narrows the area that reacts to the pointer to the
// label.
const CPunto kEsquinaFiguraMenu(63, 112);
// The load entry: a word button below the animated options.
const CRectangulo kRectCargarMenu(463, 508, 705, 530);
// The general options: a word button below it.
const CRectangulo kRectOpcionesMenu(463, 540, 705, 562);
const CRectangulo kRectLineaAyudaMenu(420, 570, 795, 590);
const CRectangulo kRectCirculoMenu(31, 56, 227, 259);

// Empty rectangle of a button before it is created.
const CRectangulo kRectVacioMenu(0x70000000, 0x70000000, static_cast<int>(0x90000000u), static_cast<int>(0x90000000u));

// A control's command reaches the menu only through an entry here. The circle sends the single
// command kComandoCirculo, and PulsarCirculo turns it into 1001 to 1005; those numbers are
// therefore in the option table but not in this map.
const GFXW_MSGMAP_ENTRY kMapaMenuInicio[] = {
    GFXW_CLICK(20022, CMenuInicio::Jugar),
    GFXW_CLICK(CMenuInicio::kComandoCirculo, CMenuInicio::PulsarCirculo),
    GFXW_CLICK(CMenuInicio::kComandoPresentacion, CMenuInicio::MostrarPresentacion),
    GFXW_CLICK(CMenuInicio::kComandoGuia, CMenuInicio::MostrarGuia),
    GFXW_CLICKS(20001, 20002, CMenuInicio::Opcion),
    GFXW_CLICK(500, CMenuInicio::Opcion),
    GFXW_CLICK(20008, CMenuInicio::Opcion),
    GFXW_CLICK(20020, CMenuInicio::Opcion),
    GFXW_CLICK(6012, CMenuInicio::Opcion),
    GFXW_CLICK(20028, CMenuInicio::Opcion),
    GFXW_CLICK(913, CMenuInicio::Opcion),
    GFXW_CLICK(CMenuInicio::kComandoOpcionesGenerales, CMenuInicio::Opcion),
    GFXW_CLICK(986, CMenuInicio::Opcion),
    GFXW_CLICK(5000, CMenuInicio::Opcion),
    GFXW_CLICKS(20003, 20005, CMenuInicio::Opcion),
    GFXW_CLICK(20011, CMenuInicio::Opcion),
    {0, 0, 0, nullptr},
};

}  // namespace

// Links this map to the one of CKlbGFXDialog, so that commands without an entry here can still be
// handled by the base screen.
const GFXW_MSGMAP CMenuInicio::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaMenuInicio};

const COpcionMenuInicio* TablaMenuInicio(int& cuenta)
{
    cuenta = static_cast<int>(sizeof(kTablaMenuInicio) / sizeof(kTablaMenuInicio[0]));
    return kTablaMenuInicio;
}

// A linear search that answers the first match, so a command repeated further down the table would
// never be reached. The pointer is into the static table and stays valid; the caller must not free
// it.
const COpcionMenuInicio* BuscarOpcionMenuInicio(uint32_t comando)
{
    for (const COpcionMenuInicio& o : kTablaMenuInicio)
        if (o.nComando == comando)
            return &o;
    return nullptr;
}

// Chosen by the result and not by the command, so different commands with the same result are
// judged alike. Options that run inside the menu have result 0 and take the default, which counts
// them as available.
bool OpcionMenuInicioDisponible(const COpcionMenuInicio& opcion)
{
    switch (opcion.nResultado) {
    case kMenuGaleriaGoles: return FabricaPantallas::PuedeCrear(kMenuGaleriaGoles);
    case kMenuCargarPartida: return FabricaPantallas::PuedeCrear(kPantallaCargarPartida);
    case kMenuEditor: return FabricaPantallas::PuedeCrear(kPantallaEditor);
    case kMenuOnline: return EnlaceJuego().m_pSeleccionOnline != nullptr;
    // Both 20022 and 6012 end with kMenuJugar. Only the friendly match, with nAmistoso 1, needs
    // the set-up screen; the season, with 0, is available without it.
    case kMenuJugar: return opcion.nAmistoso != 1 || FabricaPantallas::PuedeCrear(kPantallaConfigVirtual);
    // A slot number of 0 is a valid saved game, so the test is for 0 or more and not for a nonzero
    // value.
    case kMenuContinuar: return RanuraPartidaMasReciente() >= 0;
    default: return true;
    }
}

// ---- CBotonMenuInicio ---------------------------------------------------------------------------

CBotonMenuInicio::CBotonMenuInicio() : m_rcEtiqueta(kRectVacioMenu), m_rcFigura(kRectVacioMenu)
{
    for (int i = 0; i < kNumEventos; ++i)
        SetSonido(i, -1);
}

int CBotonMenuInicio::Crear(CRORIridow* padre, uint32_t id, CGFXSurfaceList* secuenciaFigura,
                            CGFXSurfaceList* secuenciaEtiqueta, const CRectangulo& rcEtiqueta, const CPunto& figura)
{
    // The sequences are borrowed: the button never deletes them. They belong to CMenuInicio, which
    // declares them before its buttons and so destroys them after.
    m_pFigura = secuenciaFigura;
    m_pEtiqueta = secuenciaEtiqueta;
    m_nFramesFigura = m_pFigura ? m_pFigura->GetCount() : 0;
    m_nFramesEtiqueta = m_pEtiqueta ? m_pEtiqueta->GetCount() : 0;
    m_nFrameFigura = m_nFrameEtiqueta = 0;
    // The first frame gives the drawing size. A missing list or frame counts as 0 by 0, leaving an
    // empty drawing rectangle instead of a failure.
    const CGFXSurface* f0 = m_pFigura ? m_pFigura->Get(0) : nullptr;
    const CGFXSurface* e0 = m_pEtiqueta ? m_pEtiqueta->Get(0) : nullptr;
    const CRectangulo figuraAbs(figura.x, figura.y, figura.x + (f0 ? f0->Width() : 0),
                                figura.y + (f0 ? f0->Height() : 0));
    const CRectangulo etiquetaAbs(rcEtiqueta.left, rcEtiqueta.top, rcEtiqueta.left + (e0 ? e0->Width() : 0),
                                  rcEtiqueta.top + (e0 ? e0->Height() : 0));
    // The control has to cover both label and figure, since it paints both. For button 20001, the
    // label at (463, 241, 705, 263) and a figure of, say, 300 by 300 at (63, 112) give a control
    // of (63, 112, 705, 412).
    CRectangulo total = rcEtiqueta;
    total.left = std::min(total.left, figuraAbs.left);
    total.top = std::min(total.top, figuraAbs.top);
    total.right = std::max(total.right, figuraAbs.right);
    total.bottom = std::max(total.bottom, figuraAbs.bottom);
    const int r = CBotonSonido::Crear(padre, total, "", 0x800, id);
    if (!r)
        return 0;
    // The sounds are set after the base class has created the control, so these values are the
    // last ones written: all events silent except the pointer's entry and the left press.
    for (int i = 0; i < kNumEventos; ++i)
        SetSonido(i, -1);
    SetSonido(kEntra, 74);
    SetSonido(kIzqAbajo, 75);
    // From the parent's coordinates to the control's own, which painting and invalidating use. In
    // the example above the label moves from (463, 241) to (400, 129) and the figure from (63,
    // 112) to (0, 0).
    m_rcFigura = figuraAbs.Desplazado(-total.left, -total.top);
    m_rcEtiqueta = etiquetaAbs.Desplazado(-total.left, -total.top);
    // Presses and the pointer count over the label only.
    SetInnerRect(rcEtiqueta.Desplazado(-total.left, -total.top).Interseccion(CliRect()));
    return r;
}

CGestorSonido* CBotonMenuInicio::ObtenerSonido()
{
    return CGFXKlbMainWnd::ObtenerSonidoJuego();
}

void CBotonMenuInicio::GFXEvMouseIn(const CPunto& pt, uint32_t teclas)
{
    // Each entry of the pointer starts both sequences again from frame 0. The flag is set before
    // the timers because Avanzar reads it at each tick to tell a running animation from one that
    // has to stop.
    m_bAnimando = 1;
    m_nFrameFigura = m_nFrameEtiqueta = 0;
    SetTimer(kTimerFigura, kPeriodo_ms);
    SetTimer(kTimerEtiqueta, kPeriodo_ms);
    Invalidate(m_rcFigura);
    Invalidate(m_rcEtiqueta);
    CBotonSonido::GFXEvMouseIn(pt, teclas);
}

void CBotonMenuInicio::GFXEvMouseOut(const CPunto& pt, uint32_t teclas)
{
    // Both counters are left on the last frame, or 0 for an empty sequence, and never one past it.
    // PaintWindow doesn't use them once the pointer is away: it then draws the first label frame
    // and no figure.
    m_nFrameFigura = m_nFramesFigura > 0 ? m_nFramesFigura - 1 : 0;
    m_nFrameEtiqueta = m_nFramesEtiqueta > 0 ? m_nFramesEtiqueta - 1 : 0;
    m_bAnimando = 0;
    KillTimer(kTimerFigura);
    KillTimer(kTimerEtiqueta);
    // The whole control is repainted and not just the two rectangles, since the figure has to
    // disappear and the label goes back to its first frame.
    Invalidate();
    CBotonSonido::GFXEvMouseOut(pt, teclas);
}

// The sequence runs once and rests on its last frame. With 10 frames, nine ticks lead from 0 to 9;
// the tenth reaches 10, goes back to 9 and stops the timer. The flag is common to figure and
// label: the sequence that ends first clears it, and the other jumps to its own last frame at its
// next tick.
void CBotonMenuInicio::Avanzar(int& frame, int frames, uint32_t timer, const CRectangulo& rc)
{
    if (m_bAnimando) {
        ++frame;
        if (frame >= frames) {
            m_bAnimando = 0;
            frame = frames > 0 ? frames - 1 : 0;
            KillTimer(timer);
        }
    } else {
        frame = frames > 0 ? frames - 1 : 0;
        KillTimer(timer);
    }
    Invalidate(rc);
}

void CBotonMenuInicio::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id == kTimerFigura)
        Avanzar(m_nFrameFigura, m_nFramesFigura, kTimerFigura, m_rcFigura);
    else if (id == kTimerEtiqueta)
        Avanzar(m_nFrameEtiqueta, m_nFramesEtiqueta, kTimerEtiqueta, m_rcEtiqueta);
    else
        CBotonSonido::GFXEvTimer(id, cuenta);
}

void CBotonMenuInicio::PaintWindow(CGFXDrawContext& dc)
{
    // The figure and the animation appear only under the pointer. The comparison with the frame
    // count keeps an empty sequence, whose counter is 0 as well, from being asked for a frame.
    if (IsPointerOver()) {
        if (m_pEtiqueta && m_nFrameEtiqueta < m_nFramesEtiqueta)
            if (const CGFXSurface* s = m_pEtiqueta->Get(m_nFrameEtiqueta))
                dc.DrawBitmap(*s, m_rcEtiqueta.left, m_rcEtiqueta.top);
        if (m_pFigura && m_nFrameFigura < m_nFramesFigura)
            if (const CGFXSurface* s = m_pFigura->Get(m_nFrameFigura))
                dc.DrawBitmap(*s, m_rcFigura.left, m_rcFigura.top);
    } else if (m_pEtiqueta && m_nFramesEtiqueta > 0) {
        // A disabled option shows its label faded into the background.
        if (const CGFXSurface* s = m_pEtiqueta->Get(0)) {
            if (IsEnabled())
                dc.DrawBitmap(*s, m_rcEtiqueta.left, m_rcEtiqueta.top);
            else
                dc.DrawBitmapEx(*s, m_rcEtiqueta.left, m_rcEtiqueta.top, 0, 0, 0, kNivelDesactivado);
        }
    }
}

// ---- CCirculoOpciones ---------------------------------------------------------------------------------

CCirculoOpciones::~CCirculoOpciones()
{
    // The highlights are created one by one in PaintWindow, so some entries may still be null;
    // deleting null does nothing.
    for (CGFXSurface*& s : m_apResaltes) {
        delete s;
        s = nullptr;
    }
}

int CCirculoOpciones::Crear(CRORIridow* padre, const CRectangulo& rc, uint32_t id)
{
    const int r = CGFXButtonControl::Create(padre, rc, "", 0x800, id);
    m_Circulo.Create("graficos\\inicio\\circulo_opciones.bmp", 0, -1, GFXGetDepth());
    m_Mascara.CreateAlpha("graficos\\inicio\\circulo_opciones_alpha.bmp");
    // Loaded with 8 bits per pixel whatever the screen's depth, because the pixel's value is
    // itself the region number. At another depth GetPixel would give a colour and RegionEn would
    // no longer answer 1 to 5.
    m_Regiones.Create("graficos\\inicio\\circulo_opciones_colores.bmp", 0, -1, 8);
    // The map stays locked from here on: RegionEn reads a pixel from it on pointer moves, presses
    // and paints.
    m_Regiones.Lock();
    return r;
}

int CCirculoOpciones::RegionEn(const CPunto& pt) const
{
    // The right and bottom edges are exclusive: in a map 196 pixels wide the last valid x is 195.
    // Checking here lets callers pass points outside the control, as PaintWindow does when the
    // pointer is elsewhere.
    if (m_Regiones.IsEmpty() || pt.x < 0 || pt.y < 0 || pt.x >= m_Regiones.Width() || pt.y >= m_Regiones.Height())
        return 0;
    return static_cast<int>(m_Regiones.GetPixel(pt.x, pt.y));
}

bool CCirculoOpciones::EnZona(const CPunto& pt)
{
    // Cursor and help text are put back on this path too, otherwise the hand and the last region's
    // text would remain after the pointer left the circle.
    if (!CliRect().Contiene(pt) || m_Regiones.IsEmpty()) {
        ChangeCursor("");
        SetToolTipText("", true);
        return false;
    }
    const int region = RegionEn(pt);
    // PaintWindow picks the highlight from the pointer's position, so a move has to cause a
    // repaint even when it ends outside every region; that is how the old highlight goes away.
    Invalidate();
    ChangeCursor(region != 0 ? "curbot1" : "");
    // Each part names what it opens on the menu's help line, as the word buttons beside do.
    SetToolTipText(region >= 1 && region <= kNumRegiones ? tx_KLBWinMainOption::TX_CONSEJO_CIRCULO[region - 1] : "",
                   true);
    return region != 0;
}

void CCirculoOpciones::GFXEvMouseMove(const CPunto& pt, uint32_t teclas)
{
    // The test is made for its effects as well as its answer: it updates cursor, help text and
    // picture on each move. The base class hears only of moves over a region.
    if (EnZona(pt))
        CGFXButtonControl::GFXEvMouseMove(pt, teclas);
}

const CGFXSurface* CCirculoOpciones::Resalte(int region) const
{
    return region >= 1 && region <= kNumRegiones ? m_apResaltes[region] : nullptr;
}

void CCirculoOpciones::PaintWindow(CGFXDrawContext& dc)
{
    // The region is worked out again from the present pointer position and not kept by EnZona, so
    // there is no stored state to hold in step.
    const int region = RegionEn(AbsToCli(CGFXSistema::PosicionRaton()));
    const CGFXSurface* imagen = &m_Circulo;
    if (region >= 1 && region <= kNumRegiones) {
        // Loaded the first time its region is under the pointer and then kept. A picture that
        // fails to load stays in the array as an empty surface, so the file isn't tried again at
        // each paint and the plain circle is drawn instead.
        if (!m_apResaltes[region]) {
            m_apResaltes[region] = NuevoObjeto<CGFXSurface>();
            char ruta[64];
            std::snprintf(ruta, sizeof(ruta), "graficos\\inicio\\circulo_opciones_%u.bmp", static_cast<unsigned>(region));
            m_apResaltes[region]->Create(ruta, 0, -1, GFXGetDepth());
        }
        if (!m_apResaltes[region]->IsEmpty())
            imagen = m_apResaltes[region];
    }
    if (imagen->IsEmpty())
        return;
    if (m_Mascara.IsEmpty())
        dc.DrawBitmap(*imagen, 0, 0);
    else
        dc.DrawMix(*imagen, m_Mascara, CRectangulo(0, 0, imagen->Width(), imagen->Height()));
}

// ---- CVentanaPresentacion ---------------------------------------------------------------------------

void CVentanaPresentacion::GFXEvMouseLDown(const CPunto&, uint32_t)
{
    EndModal(0);
}

void CVentanaPresentacion::GFXEvKeyDown(int, int, uint32_t)
{
    EndModal(0);
}

void CVentanaPresentacion::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    // Three ways lead out of the splash window, a click, a key and this timer, and all end it with
    // the same result.
    if (id == kTimerFin)
        EndModal(0);
    else
        CGFXDialog::GFXEvTimer(id, cuenta);
}

// ---- CMenuInicio ----------------------------------------------------------------------------------------

CMenuInicio::CMenuInicio() = default;

// The controls are closed here, in the body, while the sequences that the buttons draw from are
// still alive; the members are destroyed only afterwards.
CMenuInicio::~CMenuInicio()
{
    for (CBotonMenuInicio& b : m_aBotones)
        b.Close();
    m_Circulo.Close();
    m_Version.Close();
    m_Cargar.Close();
    m_OpcionesGenerales.Close();
}

int CMenuInicio::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    if (!CrearDialogo(padre, kPantallaMenuInicio, equipo))
        return 0;
    m_pszAyuda = "ayuda\\menu_manager.htm";
    m_Fondo.Create("graficos\\inicio\\22_menu_principal_fondo.jpg", 0, -1, GFXGetDepth());

    m_sVersion = EtiquetaVersion(TextoVersionPrograma());
    if (!m_sVersion.empty()) {
        m_Version.Create(this, CRectangulo(770, 0, 800, 20), m_sVersion.c_str(), 0, 0, CColor(255, 255, 255));
        m_Version.SetFont("Micro8");
    }

    // This must come before the buttons are created: CBotonMenuInicio::Crear reads the frame count
    // and the first frame's size at once, and would take an unloaded sequence for an empty one.
    for (int i = 0; i < kNumSecuencias; ++i)
        m_aSecuencias[i].Add(RutaSecuenciaInicio(i).c_str());

    m_Circulo.Crear(this, kRectCirculoMenu, kComandoCirculo);

    for (int i = 0; i < kNumBotones; ++i) {
        const CBotonMenuDef& d = kBotonesMenuInicio[i];
        m_aBotones[i].Crear(this, d.id, &m_aSecuencias[d.figura], &m_aSecuencias[d.etiqueta], d.rc,
                            kEsquinaFiguraMenu);
        // The row tells what the button leads to. A command without one is left enabled, since
        // nothing is known about whether it is available.
        const COpcionMenuInicio* o = BuscarOpcionMenuInicio(d.id);
        // CONTINUE without a saved game leads nowhere whatever the game disables.
        const bool siempre = o && o->nResultado == kMenuContinuar;
        if ((FabricaPantallas::g_bDesactivarSinPantalla || siempre) && o && !OpcionMenuInicioDisponible(*o))
            m_aBotones[i].Enable(false, false);
    }
    // The result code serves here as the control's command too. This relies on kMenuCargarPartida
    // being equal to 913, the number under which the table and the message map know the entry;
    // changing one means changing the others.
    m_Cargar.Create(this, kRectCargarMenu, tx_partidas::TX_CARGARPARTIDA, 0x800, kMenuCargarPartida,
                    CColor(255, 214, 90));
    m_Cargar.SetFont("helneb14", false);
    // The same test as for the animated buttons, made apart because this button isn't in
    // kBotonesMenuInicio.
    if (const COpcionMenuInicio* o = BuscarOpcionMenuInicio(kMenuCargarPartida);
        FabricaPantallas::g_bDesactivarSinPantalla && o && !OpcionMenuInicioDisponible(*o))
        m_Cargar.Enable(false, false);
    m_OpcionesGenerales.Create(this, kRectOpcionesMenu, tx_KLBWinMainOption::TX_OPCIONESGENERALES, 0x800,
                               kComandoOpcionesGenerales, CColor(255, 214, 90));
    m_OpcionesGenerales.SetFont("helneb14", false);
    m_OpcionesGenerales.SetToolTipText(tx_KLBWinMainOption::TX_BOTONOPCIONESGENERALES);
    m_LineaAyuda.Create(this, kRectLineaAyudaMenu, "", 0x800, 0, CColor(255, 255, 255));
    m_LineaAyuda.SetMargin(0);
    m_LineaAyuda.SetFont("helncb10", false);
    // From here on tooltip texts are written in this line, among them those that
    // CCirculoOpciones::EnZona sets for its regions.
    CRORIridow::SetFixedToolTipWindow(&m_LineaAyuda);
    // Without the focus the function keys and Escape would not reach GFXEvKeyDown.
    SetKeyboardFocus();
    return 1;
}

bool CMenuInicio::ModalIdle()
{
    if (!m_bAvisosDichos) {
        // Set before the call, so an idle pass that came while the message is up would not show it
        // a second time.
        m_bAvisosDichos = true;
        if (CGFXKlbMainWnd* principal = CGFXKlbMainWnd::Principal())
            principal->MostrarAvisosFicheros();
    }
    return CKlbGFXDialog::ModalIdle();
}

void CMenuInicio::Jugar(CRORIridow*)
{
    Ejecutar(20022);
}

void CMenuInicio::Opcion(CRORIridow* control)
{
    if (control)
        Ejecutar(control->GetId());
}

// The one place where buttons, circle regions and the keys F3 and F4 meet. The inner action is
// tested first and the result only when no action matched, so a row should have one or the other.
// A command without a row does nothing.
void CMenuInicio::Ejecutar(uint32_t comando)
{
    const COpcionMenuInicio* o = BuscarOpcionMenuInicio(comando);
    if (!o)
        return;
    if (o->nAccion == kComandoGuia) {
        MostrarGuia();
    } else if (o->nAccion == kComandoSalir) {
        ConfirmarSalirWindows(this);
        // The question may have been refused, so the sound event is queued only when it really
        // ended the menu with kFlujoSalir.
        if (IsRunningModal() && GetModalResult() == kFlujoSalir)
            if (CGestorSonido* sonido = CGFXKlbMainWnd::ObtenerSonidoJuego())
                sonido->EncolarEvento(50);
    } else if (o->nAccion == kComandoPresentacion) {
        MostrarPresentacion();
    } else if (o->nAccion == kComandoBaseDatos) {
        MostrarBaseDatos();
        // The window opened above had the keyboard; taking the focus back keeps the menu's keys
        // working after it closes.
        SetKeyboardFocus();
    } else if (o->nAccion == 10000) {
        AbrirOpciones(this);
    } else if (o->nAccion == kComandoOpcionesGenerales) {
        EjecutarMainOption(this, KLBWinMainOption::kGenerales);
        SetKeyboardFocus();
    } else if (o->nAccion == kComandoOpcionesPersonalizadas) {
        EjecutarMainOption(this, KLBWinMainOption::kPersonalizadas);
        SetKeyboardFocus();
    } else if (o->nResultado != 0) {
        // Written before EndModal, so the option already has its value when the start-menu loop
        // acts on the result. Command 6012 writes 1 and 20022 writes 0, which clears what an
        // earlier friendly match left; -1 touches nothing.
        if (o->nAmistoso >= 0 && CContextoJuego::m_pOpciones)
            CContextoJuego::m_pOpciones->SetOpcion(OPCION_AMISTOSO, static_cast<uint32_t>(o->nAmistoso));
        if (o->nResultado == kFlujoSalir)
            if (CGestorSonido* sonido = CGFXKlbMainWnd::ObtenerSonidoJuego())
                sonido->EncolarEvento(50);
        EndModal(o->nResultado);
    }
}

void CMenuInicio::PulsarCirculo(CRORIridow*)
{
    // The command says only that the circle was pressed, so the region is read from the pointer's
    // position. Region 3 gives 1003, whose row shows the splash picture; a value above 5 in the
    // map finds no row and is ignored.
    const int region = m_Circulo.RegionEn(m_Circulo.AbsToCli(CGFXSistema::PosicionRaton()));
    if (region != 0)
        Ejecutar(kComandoRegionCirculo + static_cast<uint32_t>(region));
}

void CMenuInicio::MostrarPresentacion(CRORIridow*)
{
    CGFXMainWindow* principal = CGFXMainWindow::pMainWnd;
    // The screen is darkened before each change of window and lightened once the new contents are
    // painted, so the change itself isn't seen. Each darkening needs its lightening on every way
    // out, also when the window can't be created.
    PaletteDarken();
    std::unique_ptr<CVentanaPresentacion> v(NuevoObjeto<CVentanaPresentacion>());
    // The 640 by 480 picture in the middle of the 800 by 600 screen.
    if (v->Create(nullptr, CRectangulo(CPunto(80, 60), CTamano(640, 480)), "", 0, 0)) {
        v->SetImage("recursos\\fondo29.bmp", 0, 0, 50, 0);
        // The picture closes by itself after 7 seconds.
        v->SetTimer(CVentanaPresentacion::kTimerFin, 7000);
        if (principal)
            principal->DoUpdate();
        PaletteLighten();
        try {
            v->RunModal();
        } catch (...) {
            // The screen's brightness comes back whatever ended the run.
            v.reset();
            PaletteLighten();
            throw;
        }
        PaletteDarken();
    }
    // The window is destroyed before the update, so that the menu is painted in its place while
    // the screen is still dark.
    v.reset();
    if (principal)
        principal->DoUpdate();
    PaletteLighten();
}

void CMenuInicio::MostrarBaseDatos()
{
    auto* ventana = dynamic_cast<CGFXKlbMainWnd*>(CGFXMainWindow::pMainWnd);
    if (!ventana)
        return;
    try {
        // Preparing the game can fail halfway, so TerminarPartida lets go of whatever was loaded.
        // The code kFlujoMenuInicio only asks to be at the start menu, where the player already
        // is, so it ends here; any other code goes on to the caller.
        ventana->PrepararJuego();
    } catch (const CGFXException& e) {
        ventana->TerminarPartida();
        if (e.GetCode() == kFlujoMenuInicio)
            return;
        throw;
    }
    // Holds the code of an exception thrown while looking through the clubs, so that the database
    // is released before the exception goes on.
    int codigo = 0;
    try {
        for (;;) {
            const CLista<uint32_t> ninguno;
            const int r = CSelectorPaises::Ejecutar(this, ninguno);
            // The selector answers either a team's id or a code in the same number. Zero or less,
            // the continue code and the range of online codes end the loop; anything else is
            // looked up as a team.
            if (r <= 0 || r == kResultadoContinuar || (r >= kFlujoOnlineRepetir && r <= kFlujoOnlineDesconexion))
                break;
            CEquipo* equipo = CContextoJuego::m_pListaEquipos
                                  ? CContextoJuego::m_pListaEquipos->GetEquipo(static_cast<uint32_t>(r))
                                  : nullptr;
            if (!equipo || !EnlaceWidgets().m_pMuestraEquipo)
                break;
            MostrarClubBaseDatos(this, equipo);
        }
    } catch (const CGFXException& e) {
        codigo = e.GetCode();
    }
    ventana->TerminarPartida();
    // A new exception is thrown with the same code and an empty text, as only the code was kept. A
    // return to the start menu needs no exception, since the menu is still running.
    if (codigo != 0 && codigo != kFlujoMenuInicio)
        throw CGFXException(codigo, "");
}

void MostrarClubBaseDatos(CRORIridow* padre, CEquipo* equipo)
{
    if (!equipo || !EnlaceWidgets().m_pMuestraEquipo)
        return;
    // Squad and player card take turns until the squad window answers 0. An id that matches no
    // player, or a missing card window, also ends the loop, which would otherwise show the squad
    // again and again.
    for (;;) {
        // The window answers the picked player's id, 0 when it was left.
        const int id = EnlaceWidgets().m_pMuestraEquipo(padre, equipo);
        // The id is tested for being positive before it is made unsigned; a negative answer would
        // otherwise become a very large id.
        CJugador* jugador = id > 0 && CContextoJuego::m_pListaJugadores
                                ? CContextoJuego::m_pListaJugadores->GetJugador(static_cast<uint32_t>(id))
                                : nullptr;
        if (!jugador || !EnlaceWidgets().m_pFichaJugadorRival)
            return;
        EnlaceWidgets().m_pFichaJugadorRival(padre, jugador, equipo);
    }
}

void CMenuInicio::MostrarGuia(CRORIridow*)
{
    EjecutarAyuda(this, "ayuda\\guia.htm");
    SetKeyboardFocus();
}

void CMenuInicio::GFXEvKeyDown(int tecla, int repeticion, uint32_t flags)
{
    // F2 to F4 are written as offsets from F1, which relies on the key codes being consecutive.
    // Keys not listed go to the base screen, so its own keys keep working.
    switch (tecla) {
    case GFX_TECLA_F1: MostrarGuia(); break;
    case GFX_TECLA_F1 + 1: MostrarPresentacion(); break;
    case GFX_TECLA_F1 + 2: Ejecutar(kComandoOpcionesGenerales); break;
    case GFX_TECLA_F1 + 3: Ejecutar(kComandoOpcionesPersonalizadas); break;
    case GFX_TECLA_ESC: ConfirmarSalirWindows(this); break;
    default: CKlbGFXDialog::GFXEvKeyDown(tecla, repeticion, flags); break;
    }
}

CKlbGFXDialog* CrearPantallaMenuInicio()
{
    return NuevoObjeto<CMenuInicio>();
}

// Has to run before the start menu is made through the factory, since this is what registers its
// creator. The other registrations and hooks are plain assignments that a second call would repeat
// with the same values.
void InstalarPantallasInicio()
{
    InstalarVentanaOpciones();
    InstalarVentanasPartidas();
    FabricaPantallas::SetCreadorPantalla(kPantallaMenuInicio, &CrearPantallaMenuInicio);
    FabricaPantallas::SetCreadorPantalla(kPantallaCreditos, &CrearPantallaCreditos);
    FabricaPantallas::SetCreadorPantalla(KLBWinGaleriaGoles::kIdPantalla, &CrearPantallaGaleriaGoles);
    EnlaceJuego().m_pOpcionesPartido = [](CGFXKlbMainWnd* ventana, COpcionesPartido* opciones) {
        return EjecutarOpcionesPartido(ventana, opciones);
    };
    CBotonKlb::s_pPosicionPuntero = [](CPunto& pt) {
        pt = CGFXSistema::PosicionRaton();
        return true;
    };
    // The viewer opens over the window that is modal at that moment. If there is none, or it isn't
    // a CKlbGFXPopup, the request is dropped. The second argument isn't used.
    CKlbGFXDialog::s_pMostrarAyuda = [](const char* pagina, const char*) {
        if (auto* dueno = dynamic_cast<CKlbGFXPopup*>(CRORIridow::modalWindow))
            EjecutarAyuda(dueno, pagina);
    };
}
