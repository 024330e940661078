// The virtual competition set-up (984) and its place rows.
#include "screens/competitions/info/pantallaseleccionsimuladormundial.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "app/fabricapantallas.h"
#include "app/graficosglobales.h"
#include "app/selectorpaises.h"
#include "club/plantilla.h"
#include "competitions/competicion.h"
#include "competitions/mundial/simumundi.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallaseleccionsimuladormundial.h"

namespace txv = tx_pantallaseleccionsimuladormundial;

namespace {

constexpr int kSonidoSelectorVirtual = 54;
constexpr uint32_t kEstiloBotonVirtual = 0x800;

// The place rows' first row and spacing by the number of teams.
struct CColocacionFilasVirtual {
    // Both values are in pixels: a is the y of the top row and b the step from one row to the
    // next. With 4 teams the rows stand at y 104, 224, 344 and 464.
    int equipos, a, b;
};
// Refrescar looks the team count up here and falls back on the first entry when it finds no match,
// so a new count needs its own entry or its rows take the layout for 2 teams.
constexpr CColocacionFilasVirtual kColocacionesVirtual[] = {
    {2, 230, 120}, {4, 104, 120}, {6, 127, 70}, {8, 84, 60},  {10, 109, 44},
    {12, 109, 34}, {14, 109, 30}, {16, 84, 30}, {18, 77, 27}, {20, 59, 26},
};

const char* TextoDeCuentaVirtual(int n)
{
    switch (n) {
    case 2: return txv::TEXT_NEQUIPOS2;
    case 4: return txv::TEXT_NEQUIPOS4;
    case 6: return txv::TEXT_NEQUIPOS6;
    case 8: return txv::TEXT_NEQUIPOS8;
    case 10: return txv::TEXT_NEQUIPOS10;
    case 12: return txv::TEXT_NEQUIPOS12;
    case 14: return txv::TEXT_NEQUIPOS14;
    case 16: return txv::TEXT_NEQUIPOS16;
    case 18: return txv::TEXT_NEQUIPOS18;
    case 20: return txv::TEXT_NEQUIPOS20;
    default: return "";
    }
}

const char* TextoDeTipoVirtual(int tipo)
{
    switch (tipo) {
    case CSeleccionVirtual::kLigaIda: return txv::TEXT_COMPLIGA1;
    case CSeleccionVirtual::kLigaIdaVuelta: return txv::TEXT_COMPLIGA2;
    case CSeleccionVirtual::kCopaIda: return txv::TEXT_COMPCOPAS1;
    case CSeleccionVirtual::kCopaIdaVuelta: return txv::TEXT_COMPCOPAS2;
    default: return "";
    }
}

// The count's choice in the drop-down: 80 for 2 teams up to 89 for 20.
int IdCuentaVirtual(int n)
{
    return static_cast<int>(CPantallaSeleccionSimuladorMundial::kIdPrimeraCuenta) + n / 2 - 1;
}

// Gives a place the computer player's name. It leaves the human flag alone, so callers that hand a
// place back to the computer clear the flag themselves.
void PonerOrdenadorVirtual(CHuecoVirtual& h)
{
    std::snprintf(h.nombre, sizeof h.nombre, "%s", tx_MIXED::TX_ORDENADOR ? tx_MIXED::TX_ORDENADOR : "");
}

CSeleccionVirtual& SelVirtual()
{
    return SeleccionVirtual();
}

// Only the places below the current count are searched. A club kept in a place hidden by a smaller
// count does not count as chosen and can be picked again; PonerNumEquipos settles the clash when
// the hidden places return.
bool ElegidoVirtual(uint16_t equipo)
{
    const CSeleccionVirtual& s = SelVirtual();
    for (int i = 0; i < s.numEquipos && i < CSeleccionVirtual::kHuecos; ++i)
        if (s.huecos[i].equipo == equipo)
            return true;
    return false;
}

// Destroys the surface before loading, so the same surface can be loaded again. Colour images are
// created at the screen's depth, while alpha masks go through CreateAlpha.
void CargarImagenVirtual(CGFXSurface& s, const char* ruta, bool alfa)
{
    s.Destroy();
    if (alfa)
        s.CreateAlpha(ruta);
    else
        s.Create(ruta, 0, -1, GFXGetDepth());
}

// A player's quality for the squad completion: the four basic skills without their two lowest bits.
int CalidadVirtual(const CJugador& j)
{
    return j.SumaBasicas() >> 2;
}

}  // namespace

// ---- the selection --------------------------------------------------------------------------------

void CSeleccionVirtual::Reiniciar()
{
    // Goes through all the places, not just those below the count, so that nothing from an earlier
    // selection reappears when the count grows.
    for (CHuecoVirtual& h : huecos) {
        h.equipo = 0;
        PonerOrdenadorVirtual(h);
        h.humano = 0;
    }
    tipo = kCopaIda;
    numEquipos = 2;
}

// The one selection shared by the screen and its rows. Being a function static, it outlives the
// screen, which is why opening the screen without a reset shows the earlier choices again.
CSeleccionVirtual& SeleccionVirtual()
{
    static CSeleccionVirtual seleccion;
    return seleccion;
}

// The pending request to compose an own club: the place it is for and the club it starts from.
// CrearEquipo fills it just before closing the screen, and as a static it survives the dialog.
CEquipoPropioVirtual& EquipoPropio()
{
    static CEquipoPropioVirtual peticion;
    return peticion;
}

// ---- the name field and the switch ------------------------------------------------------------------

void CCampoNombreVirtual::AvisarSiCambia(const char* antes)
{
    if (std::strcmp(antes, GetText()) != 0)
        NotificarPadre(kEvCambio);
}

void CCampoNombreVirtual::GFXEvKeyDown(int tecla, int repeticion, uint32_t flags)
{
    // The text is copied into a string because the base class may alter the field's own buffer
    // while handling the key; a bare pointer from GetText could then compare the new text with
    // itself.
    const std::string antes = GetText();
    CGFXEditControl::GFXEvKeyDown(tecla, repeticion, flags);
    AvisarSiCambia(antes.c_str());
}

bool CCampoNombreVirtual::GFXEvChar(unsigned char c, int repeticion)
{
    const std::string antes = GetText();
    const bool r = CGFXEditControl::GFXEvChar(c, repeticion);
    AvisarSiCambia(antes.c_str());
    return r;
}

void CBotonJugadorVirtual::PaintWindow(CGFXDrawContext& dc)
{
    // The image number is 2 for a checked button plus 1 under the pointer. It follows the order in
    // which Crear sets the images: a human place with the pointer over it gives 3, the kImg19On
    // picture.
    PintarImagenPorEstado(*this, dc, (GetCheck() ? 2 : 0) + (IsPointerOver() ? 1 : 0));
}

// ---- a place's row --------------------------------------------------------------------------------

static const GFXW_MSGMAP_ENTRY kMapaFilaVirtual[] = {
    GFXW_CLICK(CFilaEquipoVirtual::kIdJugador, CFilaEquipoVirtual::CambiarJugador),
    GFXW_CLICK(CFilaEquipoVirtual::kIdElegir, CFilaEquipoVirtual::ElegirEquipo),
    GFXW_CLICK(CFilaEquipoVirtual::kIdQuitar, CFilaEquipoVirtual::QuitarEquipo),
    GFXW_CLICK(CFilaEquipoVirtual::kIdCrear, CFilaEquipoVirtual::CrearEquipo),
    {CCampoNombreVirtual::kEvCambio, CFilaEquipoVirtual::kIdNombre, CFilaEquipoVirtual::kIdNombre,
     GFXW_HANDLER(CFilaEquipoVirtual::CambiarNombre)},
    {0, 0, 0, nullptr},
};

const GFXW_MSGMAP CFilaEquipoVirtual::gfxwMsgMap = {&CGFXDialog::gfxwMsgMap, kMapaFilaVirtual};

CFilaEquipoVirtual::~CFilaEquipoVirtual() = default;

// A row keeps just its place number and reads the shared selection each time, so every change made
// in a row is at once visible to the screen and there is no copy to bring up to date.
CHuecoVirtual& CFilaEquipoVirtual::Hueco() const
{
    return SelVirtual().huecos[m_nHueco];
}

// Builds the row at pt from what its place currently holds. The screen and place number are stored
// first because Hueco depends on them. The images belong to the screen and are handed over as
// pointers, so they must be loaded before the row is created and must outlive it.
bool CFilaEquipoVirtual::Crear(CPantallaSeleccionSimuladorMundial* pantalla, int hueco, const CPunto& pt)
{
    m_pPantalla = pantalla;
    m_nHueco = hueco;
    if (!Create(pantalla, CRectangulo(pt, CTamano(kAncho, kAlto)), "", kEstiloBotonVirtual, 0, CColor::Ninguno()))
        return false;
    CGFXSurface* img = pantalla->m_aImagenesFila;
    using P = CPantallaSeleccionSimuladorMundial;
    const CHuecoVirtual& h = Hueco();

    m_Nombre.Create(this, CRectangulo(61, 3, 151, 18), "", 0x800, kIdNombre, CColor(255, 255, 255));
    m_Nombre.SetFont("helncb12", false);
    m_Nombre.SetTextLimit(kMaxNombre);
    m_Nombre.SetText(h.nombre, false);

    m_Jugador.Crear(this, CRectangulo(29, 0, 60, 22), "", 0x800, kIdJugador);
    CGFXSurface* alfa18 = SiHay(img[P::kImg18Alfa]);
    // The order is fixed by CBotonJugadorVirtual::PaintWindow: the computer pair first, then the
    // human pair, each as normal and then under the pointer.
    const int estados[4] = {P::kImg18Off, P::kImg18On, P::kImg19Off, P::kImg19On};
    for (int e = 0; e < 4; ++e)
        if (!img[estados[e]].IsEmpty())
            m_Jugador.SetImage(&img[estados[e]], alfa18, e);
    m_Jugador.SetToolTipText(txv::TX_TOOL_JUGORD);
    m_Jugador.SetCheck(h.humano ? 1 : 0, false);

    // An alfa of -1 means that the button has no mask, as with the remove button. The test must
    // come before the lookup, since -1 is no valid index into the images.
    auto boton = [&](CBotonImagen& b, const CRectangulo& rc, uint32_t id, int off, int on, int alfa,
                     const char* ayuda) {
        b.Crear(this, rc, "", 0x800, id);
        CGFXSurface* m = alfa >= 0 ? SiHay(img[alfa]) : nullptr;
        PonerImagenesBoton(b, img[off], m, img[on], m);
        b.SetToolTipText(ayuda);
    };
    boton(m_Elegir, CRectangulo(153, 2, 178, 19), kIdElegir, P::kImg16Off, P::kImg16On, P::kImg16Alfa,
          txv::TX_TOOL_CREAREQ);
    boton(m_Quitar, CRectangulo(178, 2, 198, 19), kIdQuitar, P::kImg17Off, P::kImg17On, -1, txv::TX_TOOL_BORRAREQ);
    boton(m_Crear, CRectangulo(198, 2, 223, 19), kIdCrear, P::kImg15Off, P::kImg15On, P::kImg15Alfa,
          txv::TX_TOOL_ELEGIREQ);
    // The own club is composed on screen 972; while the program cannot make it the button stays off.
    m_Crear.Enable(FabricaPantallas::PuedeCrear(CPantallaSeleccionSimuladorMundial::kResultadoEquipoPropio), false);
    return true;
}

void CFilaEquipoVirtual::PaintWindow(CGFXDrawContext& dc)
{
    CGFXDialog::PaintWindow(dc);
    const CHuecoVirtual& h = Hueco();
    if (h.equipo == 0 || !CContextoJuego::m_pListaEquipos)
        return;
    CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(h.equipo);
    if (!e)
        return;
    // Centres the crest in a box of 25 by 21 pixels at the row's left end: a crest 17 wide and 19
    // high is drawn at (4, 1).
    if (CGFXSurface* escudo = e->GetEscudoRidi(); escudo && !escudo->IsEmpty())
        dc.DrawBitmap(*escudo, (25 - escudo->Width()) / 2, (21 - escudo->Height()) / 2);
    dc.SetFont("helncb12");
    dc.SetColorFG(CColor(0, 0, 0));
    // A long club name takes a narrower face rather than running out of the box or touching its edges.
    DibujarNombreAjustado(dc, CRectangulo(229, 3, 342, 18), e->GetNombre(), 0);
}

// Switches the place between human and computer. Going human keeps the present name and puts the
// focus in the field ready for typing; going back to the computer discards the typed name. The
// screen's buttons are updated because going on requires at least one human.
void CFilaEquipoVirtual::CambiarJugador(CRORIridow*)
{
    CHuecoVirtual& h = Hueco();
    m_Jugador.SetCheck(m_Jugador.GetCheck() ? 0 : 1);
    h.humano = m_Jugador.GetCheck() ? 1 : 0;
    if (h.humano) {
        m_Nombre.SetKeyboardFocus();
    } else {
        PonerOrdenadorVirtual(h);
        m_Nombre.SetText(h.nombre);
    }
    m_pPantalla->ActualizarBotones();
}

// Runs when typing has changed the name field. Typing a name is enough to make the place human,
// without pressing the switch. The name is cut to kMaxNombre characters and to the size of the
// place's buffer.
void CFilaEquipoVirtual::CambiarNombre(CRORIridow*)
{
    CHuecoVirtual& h = Hueco();
    std::snprintf(h.nombre, sizeof h.nombre, "%.*s", kMaxNombre, m_Nombre.GetText());
    h.humano = 1;
    m_Jugador.SetCheck(1);
    m_pPantalla->ActualizarBotones();
}

// Empties the place: club, name and human flag. Borrar also calls it with a null control, so the
// parameter must stay unused.
void CFilaEquipoVirtual::QuitarEquipo(CRORIridow*)
{
    CHuecoVirtual& h = Hueco();
    h.equipo = 0;
    PonerOrdenadorVirtual(h);
    m_Nombre.SetText(h.nombre);
    m_Jugador.SetCheck(0);
    h.humano = 0;
    m_pPantalla->ActualizarBotones();
    Invalidate();
}

void CFilaEquipoVirtual::ElegirEquipo(CRORIridow*)
{
    // The excluded clubs include the one this place holds now, so choosing again means choosing a
    // different club.
    const CLista<uint32_t> excluidos = m_pPantalla->EquiposElegidos();
    SonidoPantalla(kSonidoSelectorVirtual);
    const uint32_t elegido = m_pPantalla->ElegirEnMapa(excluidos);
    // Places store the club in 16 bits, so a larger id is refused rather than cut down to another
    // club's number. Zero means that nothing was chosen. In both cases the place keeps its present
    // club.
    CEquipo* e = elegido && elegido <= 0xFFFF && CContextoJuego::m_pListaEquipos
                     ? CContextoJuego::m_pListaEquipos->GetEquipo(elegido)
                     : nullptr;
    if (e) {
        // The place is written before the squad is completed, because CompletarPlantilla looks at
        // the chosen clubs: the players of the club just replaced may then be taken, unless it is
        // the same club.
        Hueco().equipo = static_cast<uint16_t>(elegido);
        if (e->GetNumJugadores() < CPantallaSeleccionSimuladorMundial::kMinJugadores)
            CPantallaSeleccionSimuladorMundial::CompletarPlantilla(*e);
    }
    Invalidate();
    m_pPantalla->ActualizarBotones();
}

// Asks for an own club based on the place's club or, when the place is empty, on one picked from
// the map. Backing out of the map leaves the screen open and the request untouched. The place
// itself is not changed here.
void CFilaEquipoVirtual::CrearEquipo(CRORIridow*)
{
    uint32_t base = Hueco().equipo;
    if (base == 0) {
        base = m_pPantalla->ElegirEnMapa(m_pPantalla->EquiposElegidos());
        if (base == 0 || base > 0xFFFF)
            return;
    }
    // The request has to be stored before EndModal, as the modal result says only that an own club
    // is wanted, not for which place or from which club.
    EquipoPropio() = {m_nHueco, static_cast<uint16_t>(base)};
    m_pPantalla->EndModal(CPantallaSeleccionSimuladorMundial::kResultadoEquipoPropio);
}

// ---- the screen -----------------------------------------------------------------------------------

static const GFXW_MSGMAP_ENTRY kMapaSimuladorMundial[] = {
    GFXW_CLICK(915, CPantallaSeleccionSimuladorMundial::Empezar),
    GFXW_CLICK(CPantallaSeleccionSimuladorMundial::kIdCompletarPais, CPantallaSeleccionSimuladorMundial::CompletarPais),
    GFXW_CLICK(CPantallaSeleccionSimuladorMundial::kIdCompletarMundo,
               CPantallaSeleccionSimuladorMundial::CompletarMundo),
    GFXW_CLICK(CPantallaSeleccionSimuladorMundial::kIdBorrar, CPantallaSeleccionSimuladorMundial::Borrar),
    GFXW_CLICKS(CSeleccionVirtual::kLigaIda, CSeleccionVirtual::kCopaIdaVuelta,
                CPantallaSeleccionSimuladorMundial::CambiarTipo),
    GFXW_CLICKS(CPantallaSeleccionSimuladorMundial::kIdPrimeraCuenta,
                CPantallaSeleccionSimuladorMundial::kIdPrimeraCuenta + 9,
                CPantallaSeleccionSimuladorMundial::CambiarNumEquipos),
    {0, 0, 0, nullptr},
};

const GFXW_MSGMAP CPantallaSeleccionSimuladorMundial::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaSimuladorMundial};

// When set, this function replaces the map in ElegirEnMapa, so a club can be chosen without
// opening the selector. Null means the normal selector.
uint32_t (*CPantallaSeleccionSimuladorMundial::s_pElegirEquipo)(CPantallaSeleccionSimuladorMundial*,
                                                                 const CLista<uint32_t>&) = nullptr;

CPantallaSeleccionSimuladorMundial::~CPantallaSeleccionSimuladorMundial()
{
    // The rows point to images that belong to the screen. A destructor's body runs before the
    // members are destroyed, so closing the rows here ends their use of those images while they
    // still exist.
    for (CFilaEquipoVirtual& f : m_aFilas)
        f.Close();
}

// A non-zero valor starts from an empty selection; zero keeps the one left by the previous use. A
// null team is accepted and becomes id 0.
int CPantallaSeleccionSimuladorMundial::Init(CRORIridow* padre, CEquipo* equipo, int valor)
{
    return Crear(padre, equipo ? equipo->m_nId : 0, valor != 0);
}

// Builds the dialog and returns 0 if the base dialog cannot be made. The reset comes before the
// controls are filled because they show the selection, and the row images are loaded before
// Refrescar creates the rows that use them.
int CPantallaSeleccionSimuladorMundial::Crear(CRORIridow* padre, uint32_t idEquipo, bool reiniciar)
{
    CEquipo* equipo = idEquipo && CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(idEquipo)
                                                                  : nullptr;
    const int creado = CrearDialogo(padre, kIdPantalla, equipo);
    if (!creado)
        return 0;
    if (reiniciar)
        SelVirtual().Reiniciar();
    m_pszAyuda = "ayuda\\crear.equipo.competicion.virtual.htm";
    if (Titulo().IsCreated())
        Titulo().PonerTexto(tx_MIXED::TX_COMPVIRT);

    CargarImagenVirtual(m_BotonOff, "Graficos\\botones\\General\\bot03_off.bmp", false);
    CargarImagenVirtual(m_BotonOffAlfa, "Graficos\\botones\\General\\bot03_off_alpha.bmp", true);
    CargarImagenVirtual(m_BotonOn, "Graficos\\botones\\General\\bot03_on.bmp", false);
    CargarImagenVirtual(m_BotonOnAlfa, "Graficos\\botones\\General\\bot03_on_alpha.bmp", true);
    const CColor blanco(255, 255, 255);
    auto rotulo = [&](CGFXStaticControl& s, const CRectangulo& rc, const char* texto, const char* fuente) {
        s.Create(this, rc, texto ? texto : "", 0x800, 0, blanco);
        s.SetFont(fuente, false);
    };
    auto boton = [&](CBotonImagen& b, const CRectangulo& rc, const char* texto, uint32_t id) {
        b.Crear(this, rc, texto ? texto : "", 0x800, id, blanco);
        // The face is chosen among three by the room for the caption, the button's width less 4
        // pixels: 118 for these buttons of 122.
        b.SetFont(GFXFuenteQueCabe({"helncb12", "helncb11", "helncb10"}, texto ? texto : "", rc.Width() - 4), false);
        PonerImagenesBoton(b, m_BotonOff, SiHay(m_BotonOffAlfa), m_BotonOn, SiHay(m_BotonOnAlfa));
    };
    rotulo(m_RotuloPais, CRectangulo(CPunto(518, 307), CTamano(122, 15)), txv::TEXT_TERMINAR_CON, "helncb12");
    boton(m_CompletarPais, CRectangulo(CPunto(518, 320), CTamano(122, 34)), txv::TEXT_TERMINAR_PAIS, kIdCompletarPais);
    rotulo(m_RotuloMundo, CRectangulo(CPunto(518, 363), CTamano(122, 15)), txv::TEXT_TERMINAR_CON, "helncb12");
    boton(m_CompletarMundo, CRectangulo(CPunto(518, 376), CTamano(122, 34)), txv::TEXT_TERMINAR_MUNDI, kIdCompletarMundo);
    boton(m_Borrar, CRectangulo(CPunto(518, 432), CTamano(122, 34)), tx_MIXED::TX_BORRAR, kIdBorrar);
    rotulo(m_RotuloTipo, CRectangulo(CPunto(511, 218), CTamano(106, 13)), txv::TEXT_TIPOCOMP, "helneb9");
    rotulo(m_TextoTipo, CRectangulo(CPunto(500, 235), CTamano(145, 13)), "", "helneb9");
    rotulo(m_RotuloCuenta, CRectangulo(CPunto(510, 265), CTamano(110, 13)), txv::TEXT_NEQUIPOS, "helneb9");
    rotulo(m_TextoCuenta, CRectangulo(CPunto(556, 282), CTamano(35, 13)), "", "helneb9");

    CargarImagenVirtual(m_BarraOff, "Graficos\\botones\\Barras\\bar00_Off.bmp", false);
    CargarImagenVirtual(m_BarraOn, "Graficos\\botones\\Barras\\bar00_On.bmp", false);
    CargarImagenVirtual(m_BarraAlfa, "Graficos\\botones\\Barras\\bar00_alpha.bmp", true);
    // If the bar image could not be loaded, a size of 16 by 16 stands in, so that the drop-down
    // buttons still have an area to press.
    const int bw = m_BarraOff.IsEmpty() ? 16 : m_BarraOff.Width();
    const int bh = m_BarraOff.IsEmpty() ? 16 : m_BarraOff.Height();
    m_BotonTipo.CrearConArea(this, CRectangulo(CPunto(622, 216), CTamano(bw, bh)), "", CRectangulo(500, 231, 640, 247));
    m_BotonCuenta.CrearConArea(this, CRectangulo(CPunto(622, 263), CTamano(bw, bh)), "", CRectangulo(610, 278, 640, 294));
    for (CBotonKlb* b : {&m_BotonTipo, &m_BotonCuenta}) {
        if (!m_BarraOff.IsEmpty())
            b->SetImage(&m_BarraOff, SiHay(m_BarraAlfa), 0);
        if (!m_BarraOn.IsEmpty()) {
            b->SetImage(&m_BarraOn, SiHay(m_BarraAlfa), 1);
            b->SetImage(&m_BarraOn, SiHay(m_BarraAlfa), 2);
        }
        b->SetColorBG(blanco);
    }
    // The type serves both as the option's id and as its data, which is what lets the message map
    // send the whole range to CambiarTipo. The loop relies on the four types being consecutive.
    for (int t = CSeleccionVirtual::kLigaIda; t <= CSeleccionVirtual::kCopaIdaVuelta; ++t)
        m_BotonTipo.AnadirOpcion(t, TextoDeTipoVirtual(t), static_cast<uintptr_t>(t), 0);
    // Both buttons start off; the Refrescar at the end switches them on if the kept selection
    // already allows it.
    m_Borrar.Enable(false, false);
    if (BotonNavegacion(kBotonSeguir).IsCreated())
        BotonNavegacion(kBotonSeguir).Enable(false, false);

    // The choose-a-club button shows the team editor's shirt (it has no caption, where bot16's
    // buttons elsewhere carry one).
    static const char* const kImagenesFila[13] = {
        "bot18_off", "bot18_on", "bot18_alpha", "bot19_off", "bot19_on", "bot16_equipo_on", "bot16_equipo_off",
        "bot16_equipo_alpha", "bot17_off", "bot17_on", "bot15_on", "bot15_off", "bot15_alpha",
    };
    // The names must stay in the order of the kImg indices the rows use. The load mode follows
    // from the name: one containing "alpha" is loaded as a mask.
    for (int i = 0; i < 13; ++i) {
        const std::string ruta = std::string("Graficos\\botones\\General\\") + kImagenesFila[i] + ".bmp";
        CargarImagenVirtual(m_aImagenesFila[i], ruta.c_str(), std::strstr(kImagenesFila[i], "alpha") != nullptr);
    }

    // The type goes first because PonerTipo empties and refills the count's options;
    // PonerNumEquipos can then mark the current one. Refrescar comes last since it draws from both
    // values.
    PonerTipo(SelVirtual().tipo);
    PonerNumEquipos(SelVirtual().numEquipos);
    Refrescar();
    return creado;
}

// Stores the type and rebuilds the counts offered for it. It leaves numEquipos alone, so the
// caller must follow with PonerNumEquipos, which also marks the count among the new options.
void CPantallaSeleccionSimuladorMundial::PonerTipo(int tipo)
{
    CSeleccionVirtual& s = SelVirtual();
    s.tipo = tipo;
    m_BotonCuenta.CerrarLista();
    m_BotonCuenta.BorrarOpciones();
    // A knockout halves the field in each round, so a cup is offered only powers of two; a league
    // takes any even number up to 20.
    if (CSeleccionVirtual::EsCopa(tipo)) {
        for (int n : {2, 4, 8, 16})
            m_BotonCuenta.AnadirOpcion(IdCuentaVirtual(n), TextoDeCuentaVirtual(n), static_cast<uintptr_t>(n), 0);
    } else {
        for (int n = 2; n <= 20; n += 2)
            m_BotonCuenta.AnadirOpcion(IdCuentaVirtual(n), TextoDeCuentaVirtual(n), static_cast<uintptr_t>(n), 0);
    }
    m_BotonTipo.PonerValorOpcion(tipo, static_cast<uintptr_t>(tipo), 1);
}

void CPantallaSeleccionSimuladorMundial::PonerNumEquipos(int n)
{
    CSeleccionVirtual& s = SelVirtual();
    // The old count has to be read before it is overwritten, as it separates the places on show
    // from the hidden ones. Going from 4 teams to 2 and back keeps the clubs of the last two
    // places, but if the first place has meanwhile taken the fourth one's club, the fourth comes
    // back empty.
    const int anterior = std::clamp(s.numEquipos, 0, CSeleccionVirtual::kHuecos);
    // Places that come back into view must not repeat a club still shown above them.
    if (anterior < CSeleccionVirtual::kHuecos)
        for (int i = anterior; i < CSeleccionVirtual::kHuecos; ++i)
            for (int j = 0; j < anterior; ++j)
                if (s.huecos[i].equipo != 0 && s.huecos[i].equipo == s.huecos[j].equipo)
                    s.huecos[i].equipo = 0;
    s.numEquipos = std::clamp(n, 2, CSeleccionVirtual::kHuecos);
    m_BotonCuenta.PonerValorOpcion(IdCuentaVirtual(s.numEquipos), static_cast<uintptr_t>(s.numEquipos), 1);
    m_TextoCuenta.SetText(TextoDeCuentaVirtual(s.numEquipos));
}

// Redraws everything that depends on type and count: the texts, the background and the rows. The
// background file is named after both, so a league of 6 loads fondo_liga6.jpg.
void CPantallaSeleccionSimuladorMundial::Refrescar()
{
    SetCursor("Wait");
    const CSeleccionVirtual& s = SelVirtual();
    m_TextoTipo.SetText(TextoDeTipoVirtual(s.tipo));
    char ruta[128];
    std::snprintf(ruta, sizeof ruta,
                  CSeleccionVirtual::EsCopa(s.tipo) ? "Graficos\\Comp_Virtual\\fondo_copa%d.jpg"
                                                    : "Graficos\\Comp_Virtual\\fondo_liga%d.jpg",
                  s.numEquipos);
    Fondo().Destroy();
    Fondo().Create(ruta, 0, -1, GFXGetDepth());
    const CColocacionFilasVirtual* c = &kColocacionesVirtual[0];
    for (const CColocacionFilasVirtual& k : kColocacionesVirtual)
        if (k.equipos == s.numEquipos)
            c = &k;
    // All the rows are closed and only those below the count are made again, because the spacing
    // changes with the count. Hidden places lose their row but keep their contents in the
    // selection.
    for (int i = 0; i < CSeleccionVirtual::kHuecos; ++i) {
        m_aFilas[i].Close();
        if (i < s.numEquipos)
            m_aFilas[i].Crear(this, i, CPunto(3, c->a + i * c->b));
    }
    ActualizarBotones();
    Invalidate();
    SetCursor("normal");
}

// Works out the buttons from the places on show and must be called after each change to them.
// Completing needs an empty place, clearing needs something to clear, and going on needs a club in
// every place and at least one human. With 2 places, one of them human with a club and the other
// empty, everything is on except going on.
void CPantallaSeleccionSimuladorMundial::ActualizarBotones()
{
    const CSeleccionVirtual& s = SelVirtual();
    bool vacio = false, todos = true, humano = false, algo = false;
    for (int i = 0; i < s.numEquipos && i < CSeleccionVirtual::kHuecos; ++i) {
        const CHuecoVirtual& h = s.huecos[i];
        vacio = vacio || h.equipo == 0;
        todos = todos && h.equipo != 0;
        humano = humano || h.humano != 0;
        algo = algo || h.equipo != 0 || h.humano != 0;
    }
    // Enable is called only when the state really changes, and never on a control that was not
    // created.
    auto poner = [](CGFXControl& b, bool activo) {
        if (b.IsCreated() && b.IsEnabled() != activo)
            b.Enable(activo);
    };
    poner(m_CompletarPais, vacio);
    poner(m_CompletarMundo, vacio);
    poner(m_Borrar, algo);
    poner(BotonNavegacion(kBotonSeguir), todos && humano);
}

void CPantallaSeleccionSimuladorMundial::CambiarTipo(CRORIridow* control)
{
    CSeleccionVirtual& s = SelVirtual();
    const int tipo = static_cast<int>(control->GetData());
    if (tipo == s.tipo || tipo < CSeleccionVirtual::kLigaIda || tipo > CSeleccionVirtual::kCopaIdaVuelta)
        return;
    // The old type is unmarked while s.tipo still holds it; PonerTipo overwrites the value and
    // marks the new one.
    m_BotonTipo.PonerValorOpcion(s.tipo, static_cast<uintptr_t>(s.tipo), 0);
    PonerTipo(tipo);
    int n = s.numEquipos;
    // Counts that a cup does not offer become 16: a league of 6 turned into a cup shows 16 places,
    // ten of them back in view. Counts of 2, 4, 8 and 16 stay as they are.
    if (CSeleccionVirtual::EsCopa(tipo) && (n == 6 || n == 10 || n == 12 || n == 14 || n == 18 || n == 20))
        n = 16;
    PonerNumEquipos(n);
    Refrescar();
}

void CPantallaSeleccionSimuladorMundial::CambiarNumEquipos(CRORIridow* control)
{
    CSeleccionVirtual& s = SelVirtual();
    const int n = static_cast<int>(control->GetData());
    if (n == s.numEquipos || n < 2 || n > CSeleccionVirtual::kHuecos || n % 2 != 0)
        return;
    m_BotonCuenta.PonerValorOpcion(IdCuentaVirtual(s.numEquipos), static_cast<uintptr_t>(s.numEquipos), 0);
    m_BotonCuenta.PonerValorOpcion(IdCuentaVirtual(n), static_cast<uintptr_t>(n), 0);
    PonerNumEquipos(n);
    Refrescar();
}

// Lists the clubs of the places on show in ascending id order, leaving out the empty places.
CLista<uint32_t> CPantallaSeleccionSimuladorMundial::EquiposElegidos() const
{
    const CSeleccionVirtual& s = SelVirtual();
    std::vector<uint32_t> ids;
    for (int i = 0; i < s.numEquipos && i < CSeleccionVirtual::kHuecos; ++i)
        if (s.huecos[i].equipo != 0)
            ids.push_back(s.huecos[i].equipo);
    std::sort(ids.begin(), ids.end());
    CLista<uint32_t> lista;
    for (uint32_t id : ids)
        lista.Anadir(id);
    return lista;
}

uint32_t CPantallaSeleccionSimuladorMundial::ElegirEnMapa(const CLista<uint32_t>& excluidos)
{
    if (s_pElegirEquipo)
        return s_pElegirEquipo(this, excluidos);
    const int r = CSelectorPaises::Ejecutar(this, excluidos);
    // Zero and negative results both become 0, the single value callers test for "no club chosen".
    return r > 0 ? static_cast<uint32_t>(r) : 0;
}

// Brings a squad up to kMinJugadores by moving players from clubs outside the competition. It
// works on the game's own player and club lists, so the moves are real and the clubs that give
// players lose them. A squad that is already large enough is left alone.
void CPantallaSeleccionSimuladorMundial::CompletarPlantilla(CEquipo& equipo)
{
    CListaJugadores* jugadores = CContextoJuego::m_pListaJugadores;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (!jugadores || !equipos)
        return;
    int faltan = kMinJugadores - equipo.GetNumJugadores();
    if (faltan <= 0)
        return;
    CLista<CJugador*> todos;
    jugadores->GetTodos(todos);
    // The free pool: nobody of the clubs already in the competition, this one included.
    std::vector<CJugador*> libres;
    for (CJugador* j : todos)
        if (j && j->m_nEquipo != equipo.m_nId && !ElegidoVirtual(j->m_nEquipo))
            libres.push_back(j);

    // Only a player's first position counts. The comparison is strict, so among equals the first
    // in the list wins; null entries are players already taken.
    auto mejor = [&](int posicion) -> CJugador* {
        CJugador* m = nullptr;
        for (CJugador* j : libres)
            if (j && j->m_aPosiciones[0] == posicion && (!m || CalidadVirtual(*j) > CalidadVirtual(*m)))
                m = j;
        return m;
    };
    // Moves one player: out of his old club's squad, over to the new club id, then into the new
    // squad. The old club must be looked up before m_nEquipo is overwritten. His entry in the pool
    // is set to null so that he cannot be picked twice.
    auto tomar = [&](CJugador* j) {
        --faltan;
        if (j->m_nEquipo != 0)
            if (CEquipo* anterior = equipos->GetEquipo(j->m_nEquipo))
                QuitarJugador(*anterior, j->m_nId);
        j->m_nEquipo = static_cast<uint16_t>(equipo.m_nId);
        AnadirJugador(equipo, j);
        for (CJugador*& l : libres)
            if (l == j)
                l = nullptr;
    };
    // A line-up place's position: its role code less one.
    auto posicionPuesto = [&](int p) { return static_cast<int>(equipo.m_aRolPuesto[p]) - 1; };

    // The first pass gives the squad at least one player for each line-up position, if the pool
    // has one. The squad is examined afresh for every place, so when two places share a position,
    // the player taken for the first also covers the second.
    for (int p = 0; p < CEquipo::kNumPuestos && faltan > 0; ++p) {
        const int posicion = posicionPuesto(p);
        bool cubierto = false;
        for (int i = 0; i < equipo.GetNumJugadores() && !cubierto; ++i)
            if (const CJugador* j = equipo.GetJugador(i))
                cubierto = j->m_aPosiciones[0] == posicion;
        if (!cubierto)
            if (CJugador* j = mejor(posicion))
                tomar(j);
    }
    // Round the places again (the goalkeeper's only the first time) until the squad is full or a whole
    // round finds nobody.
    for (int vuelta = 0; faltan > 0; ++vuelta) {
        bool alguno = false;
        for (int p = vuelta == 0 ? 0 : 1; p < CEquipo::kNumPuestos && faltan > 0; ++p)
            if (CJugador* j = mejor(posicionPuesto(p))) {
                tomar(j);
                alguno = true;
            }
        if (!alguno)
            break;
    }
}

// The average is a whole number, rounded down: clubs of 71 and 74 give 145 / 2 = 72. With no club
// chosen kMediaSinEquipos is returned, which also avoids dividing by zero.
int CPantallaSeleccionSimuladorMundial::MediaReferencia() const
{
    const CSeleccionVirtual& s = SelVirtual();
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    int suma = 0, n = 0;
    for (int i = 0; i < s.numEquipos && i < CSeleccionVirtual::kHuecos && equipos; ++i)
        if (s.huecos[i].equipo != 0)
            if (CEquipo* e = equipos->GetEquipo(s.huecos[i].equipo)) {
                suma += e->GetMediaPlantilla();
                ++n;
            }
    return n ? suma / n : kMediaSinEquipos;
}

void CPantallaSeleccionSimuladorMundial::RepintarFilas()
{
    for (CFilaEquipoVirtual& f : m_aFilas)
        if (f.IsCreated())
            f.Invalidate();
}

namespace {

// Fills every empty place below the count with clubs drawn among the candidates: for the first 250
// draws of a place only a club whose average lies within 6 of the reference, any after that; a
// drawn club leaves the candidates, and the places stay empty once none is left.
void RellenarHuecosVirtual(std::vector<CEquipo*> candidatos, int media)
{
    // The candidates arrive by value, so erasing drawn clubs does not touch the caller's list. The
    // reference stays the same for all the places; clubs added on the way do not shift it.
    CSeleccionVirtual& s = SelVirtual();
    for (int i = 0; i < s.numEquipos && i < CSeleccionVirtual::kHuecos; ++i) {
        if (s.huecos[i].equipo != 0)
            continue;
        for (int sorteo = 0; !candidatos.empty(); ++sorteo) {
            // Scales a 15-bit random number to an index: with 40 candidates, 16384 gives 20 and
            // the highest value, 32767, gives 39, so the index never reaches the size.
            const size_t k = candidatos.size() * static_cast<size_t>(std::rand() & 0x7FFF) / 32768u;
            CEquipo* e = candidatos[k];
            const int m = e->GetMediaPlantilla();
            // With a reference of 70, averages from 64 to 76 pass. Dropping the margin after
            // kSorteosConMargen draws is what ends the loop when no candidate lies within it.
            if (sorteo < CPantallaSeleccionSimuladorMundial::kSorteosConMargen &&
                (m < media - CPantallaSeleccionSimuladorMundial::kMargenMedia ||
                 m > media + CPantallaSeleccionSimuladorMundial::kMargenMedia))
                continue;
            s.huecos[i].equipo = static_cast<uint16_t>(e->m_nId);
            candidatos.erase(candidatos.begin() + static_cast<std::ptrdiff_t>(k));
            break;
        }
    }
}

// Collects the real clubs that can still be drawn. Leaving out those already chosen, together with
// erasing each drawn club, keeps a club from appearing twice. Ids that do not fit a place's 16
// bits are left out too.
std::vector<CEquipo*> CandidatosVirtual(bool soloPais)
{
    std::vector<CEquipo*> v;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (!equipos)
        return v;
    const int reales = equipos->GetNumEquiposReales();
    for (int p = 0; p < reales; ++p) {
        CEquipo* e = equipos->GetEquipoPosicion(p);
        if (!e || e->m_nId == 0 || e->m_nId > 0xFFFF || ElegidoVirtual(static_cast<uint16_t>(e->m_nId)))
            continue;
        if (soloPais && e->m_nPais != CPantallaSeleccionSimuladorMundial::kPaisPropio)
            continue;
        v.push_back(e);
    }
    return v;
}

}  // namespace

void CPantallaSeleccionSimuladorMundial::CompletarPais(CRORIridow*)
{
    SetCursor("Wait");
    // The reference average is taken from the clubs chosen before filling. The rows read their
    // club when painting, so a repaint is enough to show the new ones and they need not be built
    // again.
    RellenarHuecosVirtual(CandidatosVirtual(true), MediaReferencia());
    RepintarFilas();
    ActualizarBotones();
    SetCursor("normal");
}

void CPantallaSeleccionSimuladorMundial::CompletarMundo(CRORIridow*)
{
    SetCursor("Wait");
    RellenarHuecosVirtual(CandidatosVirtual(false), MediaReferencia());
    RepintarFilas();
    ActualizarBotones();
    SetCursor("normal");
}

void CPantallaSeleccionSimuladorMundial::Borrar(CRORIridow*)
{
    CSeleccionVirtual& s = SelVirtual();
    // The rows are cleared through their own handler so that their name fields and switches
    // follow. The loop after it also empties the hidden places, which have no row; otherwise their
    // clubs would return with a larger count.
    for (int i = 0; i < s.numEquipos && i < CSeleccionVirtual::kHuecos; ++i)
        if (m_aFilas[i].IsCreated())
            m_aFilas[i].QuitarEquipo(nullptr);
    for (CHuecoVirtual& h : s.huecos) {
        h.equipo = 0;
        PonerOrdenadorVirtual(h);
        h.humano = 0;
    }
    ActualizarBotones();
}

// Turns the selection into a playable competition: the present competitions are replaced by the
// virtual one, the managers by the human places, and the dialog ends with 915.
void CPantallaSeleccionSimuladorMundial::Empezar(CRORIridow*)
{
    CSeleccionVirtual& s = SelVirtual();
    CListaCompeticiones* competiciones = CContextoJuego::m_pListaCompeticiones;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (!competiciones || !equipos)
        return;
    const int n = std::clamp(s.numEquipos, 0, CSeleccionVirtual::kHuecos);
    uint16_t ids[CSeleccionVirtual::kHuecos] = {};
    for (int i = 0; i < n; ++i)
        ids[i] = s.huecos[i].equipo;

    // From here on the previous competitions are gone, which is why both lists are checked first.
    // The virtual one must be added and initialised before it can be found by its id and
    // configured.
    competiciones->BorrarTodas();
    const bool copa = CSeleccionVirtual::EsCopa(s.tipo);
    const int32_t id = copa ? CSimuMundiRondas::kId : CSimuMundiLiga::kId;
    competiciones->AnadirPorId(id);
    competiciones->Inicializar();
    CCompeticion* c = competiciones->Buscar(id);
    if (copa) {
        // The last argument of Configurar is true for single-leg ties; the league below uses it
        // likewise for a single round.
        if (auto* rondas = dynamic_cast<CSimuMundiRondas*>(c))
            rondas->Configurar(n, ids, s.tipo == CSeleccionVirtual::kCopaIda);
    } else if (auto* liga = dynamic_cast<CSimuMundiLiga*>(c)) {
        liga->Configurar(n, ids, s.tipo == CSeleccionVirtual::kLigaIda);
    }

    int humanos = 0;
    for (int i = 0; i < n; ++i)
        humanos += s.huecos[i].humano ? 1 : 0;
    if (CListaManagers* managers = CContextoJuego::m_pListaManagers) {
        // There is one manager per human place, in place order. If places 0 and 3 are human, they
        // become managers 0 and 1, so k counts managers while i counts places.
        managers->SetSize(humanos);
        int k = 0;
        for (int i = 0; i < n; ++i) {
            const CHuecoVirtual& h = s.huecos[i];
            if (!h.humano)
                continue;
            CManager& m = (*managers)[k];
            m.m_nEquipo = h.equipo;
            std::snprintf(m.m_szNombre, sizeof m.m_szNombre, "%.*s", CFilaEquipoVirtual::kMaxNombre, h.nombre);
            // Ties the club to its manager in both directions: the manager holds the club's id,
            // and the club holds the manager's index and the competition's id.
            if (CEquipo* e = equipos->GetEquipo(h.equipo)) {
                e->m_nCompeticion = static_cast<uint32_t>(id);
                e->SetIndiceManager(static_cast<uint32_t>(k));
            }
            if (COpciones* o = CContextoJuego::m_pOpciones) {
                // The current manager is switched before the options are set, and the same list of
                // option and value pairs is applied in turn for each human manager.
                o->m_nManagerActual = static_cast<uint32_t>(k);
                const int opciones[][2] = {{10, 1}, {18, 1}, {0, 0},  {12, 0}, {13, 1},
                                           {16, 0}, {11, 1}, {5, 0},  {17, 0}, {20, 0}};
                for (const auto& op : opciones)
                    o->SetOpcion(op[0], static_cast<uint32_t>(op[1]));
            }
            ++k;
        }
    }
    EndModal(915);
}
