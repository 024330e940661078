// The in-match menus: resources, text boxes, the clicking option and the pause menu.
#include "simulator/presentation/menuspartido.h"

#include <algorithm>
#include <cstring>

#include "competitions/controlpartido.h"
#include "core/opcionespartido.h"
#include "platform/lienzo/3d/texturas.h"
#include "platform/lienzo/gl/dispositivo3d.h"
#include "simulator/presentation/marcador3d.h"
#include "simulator/presentation/dialogogol.h"
#include "simulator/presentation/menuvcr.h"
#include "simulator/presentation/elementospartido.h"
#include "simulator/presentation/menucambios.h"
#include "simulator/presentation/menusajustes.h"
#include "simulator/simulador.h"
#include "texts/tx_menuspartido.h"

// Loads the fonts and textures the match's menus share, lays out and draws the text boxes, and
// runs the pause menu with its submenus and the window-closing question. CargarRecursosMenus has
// to come before the bar menus are built, because their constructors pass on the DEF_ looks it
// fills. A click goes from the option to its owner's AvisaClick, which hides the pause menu,
// clears the open state in ListaMenus and the simulator, and then opens a submenu or calls the
// simulator. Submenus are found in ListaMenus by name and made when first asked for. At each
// drawing the boxes over the picture are gathered, and the bar menus are kept to the band left
// between them.
CGFX3DFont FuenteSimDk10;
CGFX3DFont FuenteHelneb11;
CGFX3DFont FuenteHelncb18;
InfoOpcionMenuAlfa DEF_ARRIBA, DEF_MEDIO, DEF_ABAJO, DEF_FLABA, DEF_FLARR;
CGFX3DTexture* TexturaMenus = nullptr;
CGFX3DTexture* TexturaVCR = nullptr;
uint8_t ActivoMenus = 0;

namespace {

const char* const kTexMenus = "Simuldat\\menus\\menus.gif";
const char* const kTexMenusSW = "Simuldat\\menus\\menusSW.gif";
const char* const kTexVCR = "Simuldat\\menus\\vcr.gif";
const char* const kTexMarcador = "Simuldat\\menus\\marcador.gif";
const char* const kTexMarcadorAlfa = "Simuldat\\menus\\marcador_alpha.gif";

// The look takes the value TexturaMenus has at the time of the call, so that texture must be
// fetched first.
InfoOpcionMenuAlfa LookMenus(int ancho, int alto, float u0, float u1, float v0, float v1)
{
    InfoOpcionMenuAlfa l;
    l.nAncho = ancho;
    l.nAlto = alto;
    l.u0 = u0;
    l.u1 = u1;
    l.v0 = v0;
    l.v1 = v1;
    l.pTextura = TexturaMenus;
    return l;
}

// The pause menu's option names (its texts are the tx_menuspartido table's).
const char* const kNombresPausa[CMenuPausa::kNumOpciones] = {
    "OPCION CONTINUAR", "OPCION REPETICIONES", "OPCION CAMBIOS", "OPCION PANOREL", "OPCION OPCIONES GRAFICAS",
    "OPCIÓN RESOLUCIÓN", "OPCION SONIDO", "OPCION CONTROLES", "OPCION REPETIR GOLES", "OPCION SALIR."};


}  // namespace

// ---- resources ----

void CargarRecursosMenus(bool hardware, bool paleta8)
{
    // While ActivoMenus is set, a call with other flags changes nothing: LiberarRecursosMenus has
    // to run before another font or palette choice can take effect.
    if (ActivoMenus)
        return;
    FuenteSimDk10.Create("sim_dk10");
    FuenteHelneb11.Create(hardware ? "helneb11" : "sim_pro8");
    FuenteHelncb18.Create("helncb18");
    FNT3D_DEFECTO.Create(hardware ? "helneb11" : "sim_pro8");
    ActivoMenus = 1;
    // The texture is asked for under the name kTexMenus even when the 8-bit file is the one
    // loaded, so LiberarRecursosMenus releases that one name in both cases.
    TexturaMenus = gfxTextureList.GetTexture(kTexMenus, paleta8 ? kTexMenusSW : kTexMenus);
    TexturaVCR = gfxTextureList.GetTexture(kTexVCR);
    // The scoreboard picture takes its alpha from a second picture, which is needed just for that
    // step and is released at once. The scoreboard texture itself stays held until
    // LiberarRecursosMenus.
    if (CGFX3DTexture* m = gfxTextureList.GetTexture(kTexMarcador)) {
        if (CGFX3DTexture* a = gfxTextureList.GetTexture(kTexMarcadorAlfa)) {
            m->PonAlfaDe(*a);
            gfxTextureList.Release(a);
        }
    }
    // The coordinates are pixels of a 256-pixel texture, with the last row or column named rather
    // than the one after it: the three bars are rows 0 to 27, 28 to 55 and 56 to 83, and the
    // arrows share rows 84 to 93, in columns 0 to 11 and 12 to 22.
    DEF_ARRIBA = LookMenus(256, 28, 0.0f, 1.0f, 0.0f, 27.0f / 256);
    DEF_MEDIO = LookMenus(256, 28, 0.0f, 1.0f, 28.0f / 256, 55.0f / 256);
    DEF_ABAJO = LookMenus(256, 28, 0.0f, 1.0f, 56.0f / 256, 83.0f / 256);
    DEF_FLABA = LookMenus(11, 10, 0.0f, 11.0f / 256, 84.0f / 256, 93.0f / 256);
    DEF_FLARR = LookMenus(11, 10, 12.0f / 256, 22.0f / 256, 84.0f / 256, 93.0f / 256);
}

void LiberarRecursosMenus()
{
    if (!ActivoMenus)
        return;
    FuenteSimDk10.Destroy();
    FuenteHelneb11.Destroy();
    FuenteHelncb18.Destroy();
    FNT3D_DEFECTO.Destroy();
    ActivoMenus = 0;
    DEF_ARRIBA = DEF_MEDIO = DEF_ABAJO = InfoOpcionMenuAlfa{};
    TexturaMenus = nullptr;
    TexturaVCR = nullptr;
    // The alpha picture is not in this list because its reference was already given back while
    // loading.
    for (const char* t : {kTexMenus, kTexVCR, kTexMarcador})
        gfxTextureList.ReleaseTexture(t);
}

int IdiomaMenusPartido()
{
    return CRORIridow::language;
}

const char* TextoFilaMenu(const char* const fila[7], int idioma)
{
    // The order of the tests matters: the range is checked before the row is indexed, and null
    // before strcmp reads the text. Index 7, or a row whose entry 3 is "(catalán)", gives entry 0,
    // which is returned without a check of its own.
    if (idioma < 0 || idioma > 6 || !fila[idioma] || std::strcmp(fila[idioma], "(catalán)") == 0 ||
        std::strcmp(fila[idioma], "(francés)") == 0)
        return fila[0];
    return fila[idioma];
}

// ---- text boxes ----

int AnchoCajaIndicador(int anchoTexto)
{
    // Clearing the low three bits makes the width move in steps of 8, so small changes of text
    // don't resize the box. Widths 40 to 47 all give 58, and 48 gives 66. The box stays 11 to 18
    // pixels wider than its text.
    return (anchoTexto & ~7) + 18;
}

int AnchoCuerpoTitulo(int anchoTexto, bool conMinimo)
{
    const int w = (anchoTexto & ~7) + 18;
    // The minimum matters for texts under 40 pixels: a width of 20 gives 16 + 18 = 34, raised to
    // 58.
    return conMinimo ? std::max(w, 58) : w;
}

CMenuTexto::CMenuTexto(const char* nombre)
{
    Create(nombre);
    CGFX3DMenuOption& o = OpcionPropia();
    o.Create(nombre, nombre, 10, 10, -1, -1);
    o.PonEstado(OPC3D_INICIAL);
    o.PonColorFondo(0x000000);
    o.PonColorDesactivado(0xFFFFFF);
    PonColorFondo(0x000000);
    // The menu's own option is also added to its list of options, which is how the loop in
    // CMenuTitulo::Dibuja reaches the text.
    AniadeOpcion(&o);
    o.PonFuente(&FuenteHelneb11);
    PonNombre(nombre);
}

// Only the state and text change here; the box is measured again at its next Dibuja. A null menu
// gives false.
bool PonerTextoMenu3D(CMenuTexto* menu, const char* texto)
{
    if (!menu)
        return false;
    menu->Texto().PonEstado(OPC3D_TEXTO);
    menu->Texto().PonTexto(texto);
    return true;
}

void CMenuTexto::AjustarTamanio()
{
    CGFX3DMenuOption& o = OpcionPropia();
    o.DeterminaTamanio();
    PonTamanio(o.AnchoTexto() + 8, o.AltoTexto() + 8);
}

void CMenuTexto::Dibuja(CGFX3DDevice& d)
{
    if (!Visible())
        return;
    AjustarTamanio();
    // Four pixels on each side use up the 8 that AjustarTamanio adds to the text's width and
    // height.
    OpcionPropia().PonPosicion(4, 4);
    CGFX3DMenu::Dibuja(d);
    const int x = X(), y = Y(), w = Ancho(), h = Alto();
    const uint32_t blanco = 0xFFFFFFFFu;
    d.DrawRect(x, y, w, 1, blanco);
    d.DrawRect(x, y + h - 1, w, 1, blanco);
    d.DrawRect(x, y, 1, h, blanco);
    d.DrawRect(x + w - 1, y, 1, h, blanco);
}

CMenuIndicador::CMenuIndicador(const char* nombre) : CMenuTexto(nombre)
{
    PonerTextoMenu3D(this, "C");
}

// The text is measured first because everything else follows from it. On a 640-wide screen a text
// of 10 by 12 gives a box of 26 by 16 at x = 640 - 26 - 6 = 608, y = 32, with the text 8 pixels in
// from the left.
void CMenuIndicador::Distribuir(int anchoPantalla)
{
    CGFX3DMenuOption& o = OpcionPropia();
    o.DeterminaTamanio();
    const int tw = o.AnchoTexto(), th = o.AltoTexto();
    const int w = AnchoCajaIndicador(tw);
    PonTamanio(w, th + 4);
    o.PonPosicion((w - tw) / 2, 2);
    PonPosicion(anchoPantalla - w - 6, th + 20);
}

// This goes straight to CGFX3DMenu::Dibuja: the CMenuTexto version would replace the size set by
// Distribuir with its own and add the white frame.
void CMenuIndicador::Dibuja(CGFX3DDevice& d)
{
    if (!Visible())
        return;
    Distribuir(d.Width());
    CGFX3DMenu::Dibuja(d);
}

CMenuTitulo::CMenuTitulo(const char* nombre, CGFX3DTexture* marco, bool izquierdo)
    : CMenuTexto(nombre), m_pMarco(marco), m_bIzquierdo(izquierdo)
{
    QuitaColorFondo();
}

void CMenuTitulo::Distribuir(int anchoPantalla, bool hardware)
{
    CGFX3DMenuOption& o = OpcionPropia();
    o.DeterminaTamanio();
    const int tw = o.AnchoTexto(), th = o.AltoTexto();
    const int h = th + 4, w = AnchoCuerpoTitulo(tw, !m_bIzquierdo), m = hardware ? 5 : 1;
    m_nAltoCaja = h;
    // The end caps are squares of side h outside the body, so the body leaves room for them. At
    // the right of a 640-wide screen with hardware, a text of 50 by 12 gives h = 16 and w = 66,
    // hence x = 552; the right cap then ends at 634, 6 pixels from the edge.
    const int x = m_bIzquierdo ? m + h : anchoPantalla - h - w - (hardware ? 6 : 1);
    PonPosicion(x, m);
    PonTamanio(w, h);
    o.PonPosicion((w - tw) >> 1, 2);
}

void CMenuTitulo::Dibuja(CGFX3DDevice& d)
{
    if (!Visible())
        return;
    Distribuir(d.Width(), true);
    const float x = static_cast<float>(X()), y = static_cast<float>(Y());
    const float w = static_cast<float>(Ancho()), h = static_cast<float>(m_nAltoCaja);
    const uint32_t color = 0xC0FFFFFFu;
    d.DrawCuadroTextura(x - h, y, x, y + h, 0.0f, 0.0f, 0.5f, 0.5f, m_pMarco, color);
    d.DrawCuadroTextura(x + w, y, x + w + h, y + h, 0.5f, 0.0f, 1.0f, 0.5f, m_pMarco, color);
    // All four corners use the same texture point, so the body is one flat colour however wide the
    // text makes it.
    d.DrawCuadroTextura(x, y, x + w, y + h, 0.75f, 0.75f, 0.75f, 0.75f, m_pMarco, color);
    // CGFX3DMenu::Dibuja is not called here, so the text has to be drawn explicitly, after the
    // frame that lies under it.
    for (int i = 0; i < NumOpciones(); ++i)
        Opcion(i)->DibujaPrimerPlano(d, X(), Y());
}

// ---- options and the pause menu ----

int COpcionMenu3D::AccionesRatonClickIzquierdo(const CPunto& p)
{
    (void)p;
    // The clicked option alone in the chosen state: the cursor's option lets it go.
    if (m_pDueno)
        if (CGFX3DMenuOption* o = m_pDueno->Opcion(m_pDueno->OpcionActual()); o && o != this &&
            o->Estado() == OPC3D_SELECCIONADA)
            o->PonEstado(OPC3D_NORMAL);
    const int r = PonEstado(OPC3D_SELECCIONADA);
    if (!m_pDueno)
        return r;
    // The state and the cursor must both be on this option before AvisaClick runs, since the menus
    // read OpcionSeleccionada there to learn what was chosen.
    m_pDueno->PonOpcionActual(m_pDueno->IndiceDe(this));
    return m_pDueno->AvisaClick();
}

CMenuPausa::CMenuPausa(CSimulador* sim) : m_pSim(sim)
{
    Create(" ", DEF_ARRIBA, DEF_MEDIO, DEF_ABAJO, DEF_FLARR, DEF_FLABA);
    OpcionPropia().PonTexto(tx_menuspartido::TX_TITULO_PAUSA);
    const bool red = sim && sim->m_nRolRed != 0;
    for (int i = 0; i < kNumOpciones; ++i) {
        // Options 0 to 7 take their own table entry, option 8 the goal-replay text and option 9
        // one of the two exit texts. The exit text is settled here from the network role and is
        // not revisited by Abrir.
        const char* texto = i < 8 ? tx_menuspartido::TX_PAUSA[i]
                            : i == kRepetirGoles ? tx_menuspartido::TX_REPETIR_GOLES[0]
                                                 : (red ? tx_menuspartido::TX_SALIR_RED : tx_menuspartido::TX_SALIR_LOCAL);
        m_aOpciones[i].Create(kNombresPausa[i], texto);
        m_aOpciones[i].PonNombreOpcion(kNombresPausa[i]);
    }
    for (COpcionMenu3D& o : m_aOpciones)
        Aniade(&o);
    for (COpcionMenu3D& o : m_aOpciones)
        o.m_pDueno = this;
    PonActivado(false);
    PonVisible(false);
    m_bElegido = 0;
}

// Entry 1 is the text for on and entry 2 for off; without a simulator or match control it reads as
// off.
void CMenuPausa::TextoRepetirGoles()
{
    const bool on = m_pSim && m_pSim->m_pControl && m_pSim->m_pControl->m_Opciones.m_bRepeticiones;
    m_aOpciones[kRepetirGoles].PonTexto(tx_menuspartido::TX_REPETIR_GOLES[on ? 1 : 2]);
}

int CMenuPausa::Abrir()
{
    PonActivado(true);
    PonVisible(true);
    m_bElegido = 0;
    // All options go back to normal first, because which ones are disabled is worked out afresh
    // below at each opening.
    for (COpcionMenu3D& o : m_aOpciones)
        o.PonEstado(OPC3D_NORMAL);
    const CControlPartido* c = m_pSim ? m_pSim->m_pControl : nullptr;
    if (m_pSim && m_pSim->m_nRolRed != 0)
        DesactivaOpcion(kRepeticiones);
    else
        ActivaOpcion(kRepeticiones);
    // Without a match control no human is assumed, so changes and controls are both disabled.
    const bool humano = c && c->HayHumano();
    for (const int i : {kCambios, kControles}) {
        if (humano)
            ActivaOpcion(i);
        else
            DesactivaOpcion(i);
    }
    // The camera type can be chosen at any moment: during a stoppage's shots the choice is kept in
    // the match configuration and the user's camera takes it when play goes on.
    ActivaOpcion(kCamara);
    TextoRepetirGoles();
    // The cursor where it was, on an option that can take it.
    if (!Opcion(m_nActual) || !Opcion(m_nActual)->Seleccionable())
        MueveCursor(1);
    if (CGFX3DMenuOption* o = Opcion(m_nActual))
        o->PonEstado(OPC3D_SELECCIONADA);
    ListaMenus.m_pMenuActivo = this;
    ListaMenus.m_bMenuAbierto = 1;
    return 1;
}

void CMenuPausa::CambiarRepetirGoles()
{
    if (m_pSim && m_pSim->m_pControl) {
        uint8_t& f = m_pSim->m_pControl->m_Opciones.m_bRepeticiones;
        f = f ? 0 : 1;
    }
    TextoRepetirGoles();
}

bool CMenuPausa::QuiereSalir() const
{
    // The selected state alone proves nothing, as Abrir gives it to whichever option the cursor
    // rests on; m_bElegido tells that a choice has been made since the menu opened.
    return m_bElegido && m_aOpciones[kSalir].Estado() == OPC3D_SELECCIONADA;
}

int CMenuPausa::AvisaClick()
{
    m_bElegido = 1;
    const int i = OpcionSeleccionada();
    if (i == kRepetirGoles) {
        CambiarRepetirGoles();
        return 1;
    }
    PonVisible(false);
    PonActivado(false);
    // The open state is cleared before any submenu is opened, because the submenu sets it again
    // for itself; clearing it afterwards would leave the submenu shown but not active. Continue
    // has no branch below: this closing is all it does.
    SoltarMenusPartido(m_pSim);
    if (!m_pSim)
        return 1;
    // Without a match control the mode counts as kModoVer3D, which lets both mode tests below
    // pass.
    const int modo = m_pSim->m_pControl ? m_pSim->m_pControl->m_Opciones.m_nModo : COpcionesPartido::kModoVer3D;
    if (i == kCambios) {
        // In other modes nothing opens in place of the pause menu, which is already closed by now,
        // and the match simply goes on.
        if (modo == COpcionesPartido::kModo3D || modo == COpcionesPartido::kModoVer3D)
            AbrirSubmenu<CMenuCambios>("m", tx_menuspartido::TX_TITULO_CAMBIOS);
    } else if (i == kControles) {
        if (modo != COpcionesPartido::kModoRapido)
            AbrirSubmenu<CMenuControles>("n", tx_menuspartido::TX_TITULO_CONTROLES);
    } else if (i == kCamara) {
        AbrirSubmenu<CMenuCamaras>("o", tx_menuspartido::TX_TITULO_CAMARAS);
    } else if (i == kGraficas) {
        AbrirSubmenu<CMenuGraficos>("p", tx_menuspartido::TX_TITULO_GRAFICOS);
    } else if (i == kResolucion) {
        AbrirSubmenu<CMenuResolucion>("r", tx_menuspartido::TX_TITULO_RESOLUCION);
    } else if (i == kSonido) {
        AbrirSubmenu<CMenuSonido>("MENU DE SONIDO", tx_menuspartido::TX_TITULO_SONIDO);
    } else if (i == kRepeticiones)
        m_pSim->RepeticionesDesdePausa();
    else if (i == kSalir)
        m_pSim->SalirDesdePausa();
    return 1;
}

// ---- submenus ----

CSubmenuPartido::CSubmenuPartido(CSimulador* sim, const char* titulo) : m_pSim(sim)
{
    Create(titulo, DEF_ARRIBA, DEF_MEDIO, DEF_ABAJO, DEF_FLARR, DEF_FLABA);
    PonActivado(false);
    PonVisible(false);
}

void CSubmenuPartido::AniadirOpciones(COpcionMenu3D* opciones, int n, const char* const* nombres,
                                      const char* const* textos)
{
    // The menu is given the address of each option, so the array must live as long as the menu;
    // the callers pass member arrays. The two text tables need n entries each.
    for (int i = 0; i < n; ++i) {
        opciones[i].Create(nombres[i], textos[i]);
        opciones[i].PonNombreOpcion(nombres[i]);
        Aniade(&opciones[i]);
    }
    for (int i = 0; i < n; ++i)
        opciones[i].m_pDueno = this;
}

void AbrirMenuPartido(CGFX3DMenu& menu, CSimulador* sim)
{
    menu.PonActivado(true);
    menu.PonVisible(true);
    ListaMenus.m_pMenuActivo = &menu;
    ListaMenus.m_bMenuAbierto = 1;
    if (sim)
        sim->m_bMenuAbierto = 1;
}

void SoltarMenusPartido(CSimulador* sim)
{
    ListaMenus.m_pMenuActivo = nullptr;
    ListaMenus.m_bMenuAbierto = 0;
    if (sim)
        sim->m_bMenuAbierto = 0;
}

void CSubmenuPartido::Mostrar()
{
    AbrirMenuPartido(*this, m_pSim);
}

void CSubmenuPartido::Cerrar()
{
    PonVisible(false);
    PonActivado(false);
}

void CSubmenuPartido::SoltarLista()
{
    SoltarMenusPartido(m_pSim);
}

void CSubmenuPartido::Volver()
{
    Cerrar();
    // Abrir makes the pause menu the active one. If there is none under that name, the list is
    // released instead, so that this hidden menu is not left as the active one.
    if (auto* d = dynamic_cast<CMenuPausa*>(ListaMenus.ObtenerMenu("d")))
        d->Abrir();
    else
        SoltarLista();
}

// The name is the key: a menu found under it is reopened with its earlier state, and titulo counts
// only when the menu is first made.
template <class T>
void CMenuPausa::AbrirSubmenu(const char* nombre, const char* titulo)
{
    if (auto* m = dynamic_cast<CSubmenuPartido*>(ListaMenus.ObtenerMenu(nombre))) {
        m->Abrir();
        return;
    }
    auto* m = new T(m_pSim, titulo);
    // Later calls look the menu up by this name; without it each opening would make another menu.
    m->PonNombre(nombre);
    ListaMenus.AniadeMenu(m);
    m->Abrir();
}

// ---- the closed window's question ----

namespace {
const char* const kNombresCierre[CMenuCierre::kNumOpciones] = {"OPCION NO SALIR", "OPCION SALIR JUEGO"};
}  // namespace

CMenuCierre::CMenuCierre(CSimulador* sim, const char* titulo) : CSubmenuPartido(sim, titulo)
{
    const char* textos[kNumOpciones] = {tx_menuspartido::TX_CIERRE[kNo], tx_menuspartido::TX_CIERRE[kSi]};
    AniadirOpciones(m_aOpciones, kNumOpciones, kNombresCierre, textos);
}

int CMenuCierre::Abrir()
{
    // The texts in the language playing (the menu outlives a change of language between matches).
    OpcionPropia().PonTexto(tx_menuspartido::TX_TITULO_CIERRE);
    for (int i = 0; i < kNumOpciones; ++i) {
        m_aOpciones[i].PonTexto(tx_menuspartido::TX_CIERRE[i]);
        m_aOpciones[i].PonEstado(OPC3D_NORMAL);
    }
    // Only a menu really on show is remembered. The question itself is ruled out, or it would hide
    // itself here and later be brought back as its own predecessor.
    CGFX3DMenu* abierto = ListaMenus.m_pMenuActivo;
    m_pAnterior = abierto && abierto != this && abierto->Visible() && abierto->Activado() ? abierto : nullptr;
    if (m_pAnterior) {
        m_pAnterior->PonVisible(false);
        m_pAnterior->PonActivado(false);
    }
    PonOpcionActual(kNo);
    m_aOpciones[kNo].PonEstado(OPC3D_SELECCIONADA);
    m_bElegido = 0;
    Mostrar();
    return 1;
}

int CMenuCierre::AvisaClick()
{
    m_bElegido = 1;
    Responder(OpcionSeleccionada() == kSi);
    return 1;
}

void CMenuCierre::Responder(bool salir)
{
    Cerrar();
    // The member is emptied before anything else happens, so a later question cannot bring back a
    // menu from this one.
    CGFX3DMenu* anterior = m_pAnterior;
    m_pAnterior = nullptr;
    if (salir) {
        // The menu hidden by the question stays hidden when the answer is to quit.
        SoltarLista();
        if (m_pSim)
            m_pSim->SalirPorCierreVentana();
        return;
    }
    // The remembered pointer is only compared with the list's entries, not followed, because that
    // menu may have been removed while the question was up.
    bool sigue = false;  // the menu open before is still in the list
    for (int i = 0; i < ListaMenus.NumMenus() && anterior; ++i)
        sigue = sigue || ListaMenus.Menu(i) == anterior;
    // The earlier menu is shown through AbrirMenuPartido rather than its own Abrir, so its cursor
    // and option states are not reset.
    if (sigue)
        AbrirMenuPartido(*anterior, m_pSim);
    else
        SoltarLista();
}

CMenuCierre* AbrirPreguntaCierre(CSimulador& sim)
{
    auto* q = dynamic_cast<CMenuCierre*>(ListaMenus.ObtenerMenu("q"));
    if (!q) {
        q = new CMenuCierre(&sim, tx_menuspartido::TX_TITULO_CIERRE);
        q->PonNombre("q");
        ListaMenus.AniadeMenu(q);
    }
    // Opening a question that is already up would move the cursor back to NO and, as the active
    // menu is then the question itself, forget the menu to be restored.
    if (!(q->Visible() && q->Activado()))
        q->Abrir();
    return q;
}

void CrearMenusPartido(CSimulador& sim)
{
    if (sim.m_pControl && sim.m_pControl->m_Opciones.m_nModo == 2)
        return;
    // The "d", "s" and "f" menus are each made only when the list has none of that name, so
    // calling this again adds no duplicates of them.
    if (!ListaMenus.ExisteMenu("d")) {
        auto* d = new CMenuPausa(&sim);
        d->PonNombre("d");
        ListaMenus.AniadeMenu(d);
    }
    ObtenerMarcador3D(sim);
    CrearDialogoGuardarGol(sim);
    CrearMenuVCR(sim);
    if (!ListaMenus.ExisteMenu("s")) {
        auto* s = new CMenuJugadores();
        s->PonNombre("s");
        ListaMenus.AniadeMenu(s);
    }
    if (!ListaMenus.ExisteMenu("f")) {
        auto* f = new CMenuIndicador("f");
        f->PonActivado(false);
        f->PonVisible(false);
        ListaMenus.AniadeMenu(f);
    }
}

// ---- where the menus stand over the match ----

std::vector<SCajaPartido> CajasSobrePartido(const CSimulador& sim, CGFX3DDevice& d)
{
    std::vector<SCajaPartido> cajas;
    const int* m = sim.m_anCajaMarcador;
    cajas.push_back({m[0], m[1], m[2], m[3]});
    if (sim.m_bRadarDibujado) {
        const int* r = sim.m_anMarcoRadar;
        cajas.push_back({r[0], r[1], r[2], r[3]});
    }
    for (int i = 0; i < ListaMenus.NumMenus(); ++i) {
        const CGFX3DMenu* menu = ListaMenus.Menu(i);
        // The bar menus are placed by the band worked out from these boxes; counting them in would
        // make them give way to themselves.
        if (!menu || !menu->Visible() || dynamic_cast<const CGFX3DMenuAlfa*>(menu))
            continue;
        if (const auto* g = dynamic_cast<const CMarcador3D*>(menu)) {
            for (const SCajaPartido& c : g->Cajas(d))
                cajas.push_back(c);
            continue;
        }
        cajas.push_back({menu->X(), menu->Y(), menu->X() + menu->Ancho(), menu->Y() + menu->Alto()});
    }
    // Empty rectangles are dropped, so a score box or panel without area cannot narrow the band.
    std::erase_if(cajas, [](const SCajaPartido& c) { return c.Vacia(); });
    return cajas;
}

void FranjaMenusPartido(const CSimulador& sim, CGFX3DDevice& d, int& arriba, int& abajo)
{
    constexpr int kHolgura = 4;
    const int H = d.Height(), medio = H / 2;
    arriba = 0;
    abajo = H;
    for (const SCajaPartido& c : CajasSobrePartido(sim, d)) {
        // Bottom edges are exclusive, so with a height of 600 a box from 290 to 310 is skipped,
        // while one from 20 to 300 still belongs to the top half.
        if (c.y0 <= medio && medio < c.y1)
            continue;
        // The tightest box on each side wins: a box from 20 to 60 gives arriba = 64, and one
        // starting at 500 gives abajo = 496. With no boxes the band is the whole height.
        if (c.y1 <= medio)
            arriba = std::max(arriba, c.y1 + kHolgura);
        else
            abajo = std::min(abajo, c.y0 - kHolgura);
    }
}

void DibujarMenusPartido(CSimulador& sim, CGFX3DDevice& d)
{
    // The band is computed inside the callback because text boxes such as CMenuTexto settle their
    // size only in their own Dibuja; measured before the drawing, the boxes could still have the
    // size of an earlier text. Hidden bar menus get the band too.
    ListaMenus.DibujaEnDosPasadas(d, [&sim](CGFX3DDevice& dev) {
        int arriba = 0, abajo = 0;
        FranjaMenusPartido(sim, dev, arriba, abajo);
        for (int i = 0; i < ListaMenus.NumMenus(); ++i)
            if (auto* m = dynamic_cast<CGFX3DMenuAlfa*>(ListaMenus.Menu(i)))
                m->PonFranja(arriba, abajo);
    });
}
