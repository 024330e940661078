// Screen 975: the new game's manager name and club. A visit enters at most one manager: the first
// club click that comes with a typed name creates his entry and closes the name field.
#include "app/seleccion.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/seleccionpro.h"
#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/fecha.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/paises.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/mapamensajes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinseleccion.h"
#include "texts/tx_klbwinseleccionpaises.h"

namespace {

// The right-hand bar of the frame starts at this x; a title wider than the bar would run over its
// border line and is set just left of it instead, on the frame's top band.
constexpr int kBordeBarraDerecha = 670;
constexpr int kHuecoTituloBorde = 8;

// Moves the title only when its picture starts left of the bar and ends beyond it. From x 534, a
// picture 130 wide ends at 664 and stays; one 150 wide would end at 684, so it is moved to
// 512..662. A title without a picture has width 0 and is left where it is.
void ApartarTituloDeLaBarra(CVentanaImagen& titulo)
{
    const CRectangulo& rc = titulo.GetRect();
    const int ancho = titulo.Imagen().IsEmpty() ? 0 : titulo.Imagen().Width();
    if (ancho == 0 || rc.left >= kBordeBarraDerecha || rc.left + ancho <= kBordeBarraDerecha)
        return;
    const int derecha = kBordeBarraDerecha - kHuecoTituloBorde;
    titulo.Move(CRectangulo(derecha - ancho, rc.top, derecha, rc.bottom));
}

// Ties a country number to a picture in kCarpetaSeleccion. PulsarPais shows no flag for a country
// that is not in the table.
struct CBanderaSeleccion {
    int pais;
    const char* fichero;
};
// The flag pictures of the league countries.
constexpr CBanderaSeleccion kBanderasSeleccion[] = {
    {22, "espa_on.bmp"},  {36, "ital_on.bmp"},  {30, "ingla_on.bmp"}, {2, "alem_on.bmp"},  {24, "franc_on.bmp"},
    {3, "argen_on.bmp"},  {47, "portu_on.bmp"}, {19, "esco_on.bmp"},  {27, "holan_on.bmp"}, {12, "belgi_on.bmp"},
};

constexpr const char* kCarpetaSeleccion = "graficos\\seleccioneuro\\";
constexpr int kColorFilaSeleccion = 0x3470;

CListaManagers* ManagersSeleccion()
{
    return CContextoJuego::m_pListaManagers;
}

// Without an options object every option reads as off.
bool OpcionSeleccion(int n)
{
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n);
}

// Gives an empty text, not null, when the list or the name is missing, so the result can go
// straight to a control.
const char* NombrePaisSeleccion(int pais)
{
    const CListaPaises* p = CContextoJuego::m_pListaPaises;
    const char* n = p ? p->GetNombre(pais) : nullptr;
    return n ? n : "";
}

// Null for kSinCompeticion, without a competition list or when the search finds nothing; callers
// test the result before using it.
CCompeticion* CompeticionSeleccion(uint32_t id)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    return l && id != KLBWinSeleccion::kSinCompeticion ? l->Buscar(static_cast<int32_t>(id)) : nullptr;
}

// Strictly after: 2000 itself gives false and 2001 true. Without a current date it is false as
// well.
bool DespuesDe2000Seleccion()
{
    return CContextoJuego::m_pFechaActual && CContextoJuego::m_pFechaActual->GetYear() > 2000;
}

std::string RutaSeleccion(const char* fichero)
{
    return std::string(kCarpetaSeleccion) + fichero;
}

}  // namespace

// ---- manager rows ----------------------------------------------------------------------------

void CFilaManagerSeleccion::PaintWindow(CGFXDrawContext& dc)
{
    // The count of entered managers lives in the screen. Under any other parent it is taken as 0,
    // so no row shows a manager.
    auto* pantalla = dynamic_cast<KLBWinSeleccion*>(GetParent());
    // The data holds the manager's index, not the row's place on screen: Init sets it and
    // MoverLista changes it with each scroll.
    const int indice = static_cast<int>(GetData());
    const int entrados = pantalla ? pantalla->GetEntrados() : 0;
    // State 2 marks the next free entry. With one manager entered, the row of index 1 is lit and
    // the others use state 0.
    const int estado = indice == entrados ? 2 : 0;
    if (CGFXSurface* imagen = GetImage(estado)) {
        // Init gives a mask to the first and last rows alone. The rows between have none, so their
        // dimming is done here with 192 in place of 256, the same factor Init applies to the two
        // masks.
        if (CGFXSurface* mascara = GetImageMask(estado))
            dc.DrawMix(*imagen, *mascara, 0, 0);
        else
            dc.DrawBitmapEx(*imagen, 0, 0, 0, 0, 0, estado == 0 && GetId() > KLBWinSeleccion::kIdFila &&
                                                            GetId() < KLBWinSeleccion::kIdFila + 7 ? 192 : 256);
    }
    const int alto = Height();
    CListaManagers* managers = ManagersSeleccion();
    // The screen's counter and the list's size are kept apart, so the index must be below both
    // before the list is read.
    if (managers && indice < entrados && indice < managers->GetNum()) {
        const CManager& m = (*managers)[indice];
        // A manager without a club, or with one the team list does not know, leaves the row with
        // its number alone. The same test makes the pointer e below usable without another check.
        if (m.TieneEquipo() && CContextoJuego::m_pListaEquipos &&
            CContextoJuego::m_pListaEquipos->GetEquipo(m.m_nEquipo)) {
            dc.SetFont("helncb12");
            dc.SetColorFG(CColor(0, 0, 0));
            dc.Text(CRectangulo(33, 0, 146, alto), m.m_szNombre, GFX_TXT_IZQUIERDA);
            dc.SetColorFG(CColor(kColorFilaSeleccion));
            dc.Text(CRectangulo(157, 0, 268, alto), NombreEquipo(m.m_nEquipo), GFX_TXT_IZQUIERDA);
            const CEquipo* e = CContextoJuego::m_pListaEquipos->GetEquipo(m.m_nEquipo);
            if (CContextoJuego::m_pListaPaises)
                if (CGFXSurface* bandera = CContextoJuego::m_pListaPaises->GetBanderaMini(e->m_nPais))
                    dc.DrawBitmap(*bandera, 268, 4);
        }
    }
    // Every row gets its number, filled or not, counted from 1: at scroll position 3 the third row
    // holds index 5 and shows 6.
    char numero[16];
    std::snprintf(numero, sizeof numero, "%d", indice + 1);
    dc.SetFont("helneb10");
    dc.SetColorFG(CColor(kColorFilaSeleccion));
    dc.Text(CRectangulo(0, 0, 23, alto), numero);
}

// ---- the screen --------------------------------------------------------------------------------

const GFXW_MSGMAP_ENTRY kMapaSeleccion[] = {
    GFXW_CLICK(kResultadoContinuar, KLBWinSeleccion::PulsarAceptar),
    GFXW_CLICK(KLBWinSeleccion::kIdBorrar, KLBWinSeleccion::PulsarBorrar),
    GFXW_CLICKS(4500, 4510, KLBWinSeleccion::PulsarPais),
    GFXW_CLICKS(300, 323, KLBWinSeleccion::PulsarDivision),
    GFXW_CLICK(KLBWinSeleccion::kIdNuevoJugador, KLBWinSeleccion::PulsarNuevoJugador),
    GFXW_CLICKS(400, 430, KLBWinSeleccion::PulsarEquipo),
    {GFX_EV_RATON_DENTRO, 400, 430, GFXW_HANDLER(KLBWinSeleccion::EntrarEquipo)},
    {GFX_EV_RATON_FUERA, 400, 430, GFXW_HANDLER(KLBWinSeleccion::SalirEquipo)},
    GFXW_SCROLL(KLBWinSeleccion::kIdScroll, KLBWinSeleccion::MoverLista),
    {0, 0, 0, nullptr},
};
// The id ranges of the table bound what the screen can number: 400 to 430 leaves room for 31 club
// buttons, which is where RellenarEquipos cuts its count, and 4500 to 4510 for 11 countries. A
// control numbered outside them would reach none of these handlers.
const GFXW_MSGMAP KLBWinSeleccion::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaSeleccion};

KLBWinSeleccion::~KLBWinSeleccion()
{
    KillTimer(kTimerOnline);
    CloseCtrlGroup(kGrupoEquipos);
    m_aCompeticiones.RemoveAll();
}

CKlbGFXDialog* CrearPantallaSeleccion()
{
    return NuevoObjeto<KLBWinSeleccion>();
}

// Searches by id each time, so no pointer to a button is kept across a rebuild of the group. Null
// when there is no such control or it is of another type.
CBotonEscudoEquipo* KLBWinSeleccion::BotonEquipo(int i) const
{
    return dynamic_cast<CBotonEscudoEquipo*>(ControlById(kIdPrimerEquipo + static_cast<uint32_t>(i)));
}

// Builds the screen in dependency order: pictures first, then the controls that point to them, and
// last the simulated click on Spain, which writes into nearly all of them. Returns 0 when the
// dialog could not be created, and otherwise the value CrearDialogo gave.
int KLBWinSeleccion::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    // The state fields below are set before the result is tested, so they hold defined values even
    // when creation fails.
    const int creado = CrearDialogo(padre, kPantallaSeleccion, equipo);
    CListaManagers* managers = ManagersSeleccion();
    m_nGrupo = 0;
    m_nCompeticion = kSinCompeticion;
    m_nNumBotones = 0;
    // Managers already in the list count as entered, which opens the Continue button and makes
    // PulsarEquipo ignore club clicks from the start.
    m_nEntrados = managers ? managers->GetNum() : 0;
    // The floor for PulsarBorrar: managers who were there before this visit cannot be deleted in
    // it.
    m_nEntradosAlEntrar = m_nEntrados;
    m_nPais = kPaisInicial;
    if (!creado)
        return 0;
    // Asked for early; RellenarDivisiones and RellenarEquipos call EsperarInfoSeleccion before
    // they read the session's lists.
    if (CSesionSeleccion* sesion = SesionSeleccionOnline())
        sesion->PedirInfoSeleccionEquipo();
    m_pszAyuda = "ayuda\\introduce_nombre_y_equipo.htm";

    const int prof = GFXGetDepth();
    // Index 0 is the top piece of the list, 1 the repeated middle and 2 the bottom. Only the two
    // ends have an alpha picture.
    const char* partes[3] = {"linea_up", "linea_center", "linea_down"};
    for (int k = 0; k < 3; ++k) {
        m_aFilaOff[k].Create(RutaSeleccion((std::string(partes[k]) + "_off.bmp").c_str()).c_str(), 0, -1, prof);
        m_aFilaOn[k].Create(RutaSeleccion((std::string(partes[k]) + "_on.bmp").c_str()).c_str(), 0, -1, prof);
        if (k != 1)
            m_aFilaAlfa[k].CreateAlpha(RutaSeleccion((std::string(partes[k]) + "_alpha.bmp").c_str()).c_str());
    }
    // Dims the ends as much as PaintWindow dims the middle rows, so that the list looks even.
    m_aFilaAlfa[0].DoFactor(192);
    m_aFilaAlfa[2].DoFactor(192);
    m_Encima.Create("graficos\\mapamundi\\over.bmp", 0, -1, prof);
    m_BotonOff.Create("Graficos\\botones\\General\\bot03_off.bmp", 0, -1, prof);
    m_BotonOn.Create("Graficos\\botones\\General\\bot03_on.bmp", 0, -1, prof);
    m_BotonOffAlfa.CreateAlpha("Graficos\\botones\\General\\bot03_off_alpha.bmp");
    m_BotonOnAlfa.CreateAlpha("Graficos\\botones\\General\\bot03_on_alpha.bmp");
    m_BanderaAlfa.CreateAlpha(RutaSeleccion("bandera_alpha.bmp").c_str());

    m_Scroll.Crear(this, CRectangulo(468, 208, 484, 352), kIdScroll);
    m_Scroll.SetRangeStep(kMaxEntrados, kNumFilas, 1, kNumFilas, false);
    const bool online = CContextoJuego::m_bPartidaOnline != 0;
    for (int i = 0; i < kNumFilas; ++i) {
        CFilaManagerSeleccion& f = m_aFilas[i];
        // Rows are 17 high at a step of 18, leaving one pixel between them: 208 to 225, then 226
        // to 243. The ids follow on from kIdFila, and PaintWindow relies on that to tell the
        // middle rows.
        f.Create(this, CRectangulo(174, 208 + 18 * i, 463, 225 + 18 * i), "", 0x800, kIdFila + static_cast<uint32_t>(i));
        f.SetFont("helncb12", false);
        // Picks the piece for the row: top for the first, bottom for the last, middle for the
        // rest.
        const int k = i == 0 ? 0 : (i == kNumFilas - 1 ? 2 : 1);
        CGFXSurface* mascara = m_aFilaAlfa[k].IsEmpty() ? nullptr : &m_aFilaAlfa[k];
        if (!m_aFilaOff[k].IsEmpty())
            f.SetImage(&m_aFilaOff[k], mascara, 0);
        if (!m_aFilaOn[k].IsEmpty())
            f.SetImage(&m_aFilaOn[k], mascara, 2);
        // At scroll position 0 the row number and the manager index are the same.
        f.SetData(static_cast<uintptr_t>(i));
        f.Enable(!online, false);
    }
    BotonNavegacion(kBotonSeguir).Enable(m_nEntrados != 0, false);

    Titulo().Close();
    Titulo().CrearTitulo(this, CRectangulo(534, 4, 800, 40));
    Titulo().PonerTexto(tx_MIXED::TX_INTRODUCENOMBREYEQUIPO);
    // Must follow PonerTexto, because it measures the title's picture.
    ApartarTituloDeLaBarra(Titulo());
    m_Jugador.Create(this, CRectangulo(240, 167, 396, 182), "", 0x808, 0, CColor(255, 255, 255));
    m_Jugador.SetFont("helncb12", false);
    PonerEtiquetaJugador(1);
    m_TituloDivision.Create(this, CRectangulo(212, 375, 428, 394), "", 0x800, 0, CColor(255, 255, 255));
    m_TituloDivision.SetFont("helncb14", false);
    m_EquipoEncima.Create(this, CRectangulo(212, 506, 428, 528), "", 0x800, 0, CColor(255, 255, 255));
    m_EquipoEncima.SetFont("helncb14", false);
    m_EtiquetaPais.Create(this, CRectangulo(126, 86, 238, 104), tx_klbwinseleccionpaises::TX_PAIS, 0x800, 0, CColor(204, 255, 255));
    m_EtiquetaDivision.Create(this, CRectangulo(366, 86, 478, 104), tx_MIXED::TX_DIVISION, 0x800, 0,
                              CColor(204, 255, 255));
    m_EtiquetaPais.SetFont("helneb10", false);
    m_EtiquetaDivision.SetFont("helneb10", false);

    m_BarraOff.Create("Graficos\\botones\\Barras\\bar00_Off.bmp", 0, -1, prof);
    m_BarraOn.Create("Graficos\\botones\\Barras\\bar00_On.bmp", 0, -1, prof);
    m_BarraAlfa.CreateAlpha("Graficos\\botones\\Barras\\bar00_alpha.bmp");
    // A missing bar picture still leaves a button of 16 by 16 to click.
    const int bw = m_BarraOff.IsEmpty() ? 16 : m_BarraOff.Width();
    const int bh = m_BarraOff.IsEmpty() ? 16 : m_BarraOff.Height();
    // The second rectangle is the button's area under it; it starts at the button's bottom edge,
    // 86 + bh, so it follows the height of the picture.
    m_BotonPais.CrearConArea(this, CRectangulo(242, 86, 242 + bw, 86 + bh), "",
                             CRectangulo(126, 86 + bh, 254, 104 + bh));
    m_BotonDivision.CrearConArea(this, CRectangulo(482, 86, 482 + bw, 86 + bh), "",
                                 CRectangulo(366, 86 + bh, 494, 104 + bh));
    for (CBotonKlb* b : {&m_BotonPais, &m_BotonDivision}) {
        CGFXSurface* mascara = m_BarraAlfa.IsEmpty() ? nullptr : &m_BarraAlfa;
        if (!m_BarraOff.IsEmpty())
            b->SetImage(&m_BarraOff, mascara, 0);
        if (!m_BarraOn.IsEmpty())
            b->SetImage(&m_BarraOn, mascara, 1);
    }
    // These sizes stand in when the alpha picture did not load, so the flag keeps a usable
    // rectangle.
    const int fw = m_BanderaAlfa.IsEmpty() ? 86 : m_BanderaAlfa.Width();
    const int fh = m_BanderaAlfa.IsEmpty() ? 83 : m_BanderaAlfa.Height();
    m_Bandera.Create(this, CRectangulo(270, 64, 270 + fw, 64 + fh), "", 0x800, 0);

    // The countries of the game's leagues, Spain first.
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (lista)
        lista->GetIdsPorTipo(m_aCompeticiones, CFiltroCompeticion(0xFFFF, 0xFFFF, 0xFFFF, 1, 0, 0));
    // Without the foreign leagues the country button is disabled and Spain, chosen further down,
    // remains the only country.
    if (OpcionSeleccion(OPCION_LIGAS_EXTRANJERAS)) {
        m_BotonPais.AnadirOpcion(static_cast<int>(kIdPrimerPais), NombrePaisSeleccion(kPaisInicial), kPaisInicial, 0);
        CLista<int32_t> listados;
        // Holds the countries already offered. Spain goes in first, so its own leagues do not add
        // it again, and the count also numbers the next item: leagues of Spain, Spain, 36, 30 and
        // 36 give Spain, then 36 as first id + 1 and 30 as first id + 2.
        listados.Anadir(kPaisInicial);
        for (int k = 0; k < m_aCompeticiones.GetNum() && lista; ++k) {
            CCompeticion* c = lista->Buscar(m_aCompeticiones[k]);
            if (!c)
                continue;
            const int pais = c->GetDescriptor().m_nPais;
            bool ya = false;
            for (int j = 0; j < listados.GetNum(); ++j)
                ya = ya || listados[j] == pais;
            if (ya)
                continue;
            // Numbered by the country's place in the list, so that every item's id stays within the
            // commands the screen answers (4500 to 4510) however many leagues come before it.
            m_BotonPais.AnadirOpcion(static_cast<int>(kIdPrimerPais) + listados.GetNum(), NombrePaisSeleccion(pais),
                                     static_cast<uintptr_t>(pais), 0);
            listados.Anadir(pais);
        }
    } else {
        m_BotonPais.Enable(false, false);
    }
    // The chosen country and division, white under their light-blue captions on the dark screen.
    m_NombrePais.Create(this, CRectangulo(126, 104, 264, 120), NombrePaisSeleccion(kPaisInicial), 0x800, 0,
                        CColor(255, 255, 255));
    m_NombreDivision.Create(this, CRectangulo(366, 104, 504, 120), "", 0x800, 0, CColor(255, 255, 255));

    // In this mode the delete button is never created, which is why the other methods ask
    // IsCreated before they touch it.
    if (!OpcionSeleccion(OPCION_MODO_ENTRENADOR)) {
        m_BotonBorrar.Crear(this, CRectangulo(445, 532, 567, 566), tx_klbwinseleccion::TX_SELEC_TEXTO_7, 0x800,
                            kIdBorrar, CColor(200, 220, 240));
        m_BotonBorrar.SetImage(&m_BotonOff, m_BotonOffAlfa.IsEmpty() ? nullptr : &m_BotonOffAlfa, 0);
        m_BotonBorrar.SetImage(&m_BotonOn, m_BotonOnAlfa.IsEmpty() ? nullptr : &m_BotonOnAlfa, 2);
        m_BotonBorrar.Enable(false, false);
    }
    if (DespuesDe2000Seleccion()) {
        m_BotonNuevo.Crear(this, CRectangulo(71, 532, 193, 566), tx_MIXED::TX_ADDPLAYER, 0x800, kIdNuevoJugador,
                           CColor(200, 220, 240));
        m_BotonNuevo.SetImage(&m_BotonOff, m_BotonOffAlfa.IsEmpty() ? nullptr : &m_BotonOffAlfa, 0);
        m_BotonNuevo.SetImage(&m_BotonOn, m_BotonOnAlfa.IsEmpty() ? nullptr : &m_BotonOnAlfa, 2);
    }

    // Spain as if its choice had been clicked.
    COpcionBoton espana(static_cast<int>(kIdPrimerPais), NombrePaisSeleccion(kPaisInicial), kPaisInicial, 0);
    // Sets off the whole chain: PulsarPais fills the divisions, the first division is clicked in
    // turn, and that creates the club buttons. The flag, the captions and the division button must
    // therefore exist by now.
    PulsarPais(&espana);

    CrearCampoNombre(true);
    // Only an online game needs the timer, which refreshes the clubs as other players choose.
    if (CContextoJuego::m_bPartidaOnline)
        SetTimer(kTimerOnline, kPeriodoOnline_ms);
    m_aCompeticiones.RemoveAll();
    return creado;
}

// Closes any earlier field first, so it serves both to open the field and to empty it. Init asks
// for the keyboard focus; the button handlers do not.
void KLBWinSeleccion::CrearCampoNombre(bool foco)
{
    m_CampoNombre.Close();
    m_CampoNombre.Create(this, CRectangulo(240, 190, 396, 205), "", 0x800, 0, CColor(255, 255, 255));
    m_CampoNombre.SetFont("helncb12", false);
    m_CampoNombre.SetTextLimit(CCampoNombreManager::kMaxNombre);
    m_CampoNombre.SetText("", false);
    if (foco)
        m_CampoNombre.SetKeyboardFocus();
}

void KLBWinSeleccion::PonerEtiquetaJugador(int numero)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "%s %u", tx_MIXED::TX_JUGADOR, static_cast<unsigned>(numero));
    m_Jugador.SetText(texto);
}

int KLBWinSeleccion::PosicionLista() const
{
    return m_Scroll.GetPos();
}

// Calls MoverLista itself, so the rows take their new indices and are repainted along with the
// move.
void KLBWinSeleccion::FijarPosicionLista(int posicion)
{
    m_Scroll.SetPos(posicion);
    MoverLista(&m_Scroll);
}

// Ignores rows out of view, so callers can pass an index minus the scroll position without
// checking it.
void KLBWinSeleccion::RedibujarFila(int r)
{
    if (r >= 0 && r < kNumFilas)
        m_aFilas[r].Invalidate();
}

void KLBWinSeleccion::PulsarPais(CRORIridow* control)
{
    m_nPais = static_cast<int>(control->GetData());
    // The control lets go of its picture before the surface behind it is destroyed and loaded
    // anew; in the other order it would point to a destroyed surface for a while.
    m_Bandera.FreeImage();
    m_BanderaPais.Destroy();
    for (const CBanderaSeleccion& b : kBanderasSeleccion)
        if (b.pais == m_nPais)
            m_BanderaPais.Create(RutaSeleccion(b.fichero).c_str(), 0, -1, GFXGetDepth());
    if (!m_BanderaPais.IsEmpty())
        m_Bandera.SetImage(&m_BanderaPais, m_BanderaAlfa.IsEmpty() ? nullptr : &m_BanderaAlfa, 0);
    m_Bandera.Invalidate();
    m_NombrePais.SetText(NombrePaisSeleccion(m_nPais));
    RellenarDivisiones();
}

// Lists every group of every competition of the country as a division, then clicks the first. The
// ids come from the session when online and from the game's own competition list otherwise.
void KLBWinSeleccion::RellenarDivisiones()
{
    EsperarInfoSeleccion();
    m_BotonDivision.CerrarLista();
    m_BotonDivision.BorrarOpciones();
    CLista<int32_t> ids;
    if (CSesionSeleccion* sesion = SesionSeleccionOnline()) {
        for (int i = 0; i < sesion->NumEntradasSeleccion(m_nPais); ++i)
            ids.Anadir(static_cast<int32_t>(sesion->EntradaSeleccion(m_nPais, i)));
    } else if (CContextoJuego::m_pListaCompeticiones) {
        CContextoJuego::m_pListaCompeticiones->GetIdsPorTipo(
            m_aCompeticiones, CFiltroCompeticion(0xFFFF, 0xFFFF, static_cast<uint16_t>(m_nPais), 1, 0, 0));
        ids = m_aCompeticiones;
    }
    COpcionBoton* primera = nullptr;
    for (int k = 0; k < ids.GetNum(); ++k) {
        CCompeticion* c = CompeticionSeleccion(static_cast<uint32_t>(ids[k]));
        if (!c)
            continue;
        for (int j = 0; j < c->GetNumGrupos(); ++j) {
            char nombre[256] = "";
            c->GetNombreGrupo(j, nombre, sizeof nombre);
            // Packs both numbers into one value, the competition above and the group in the low 16
            // bits: competition 12 and group 3 give 12 * 65536 + 3 = 786435. PulsarDivision splits
            // it again with / and %, so a group must stay below 65536.
            const uintptr_t valor = static_cast<uintptr_t>(j) + 65536u * (static_cast<uint32_t>(ids[k]) & 0xFFFFu);
            // The id counts groups within one competition and can repeat in the next; the packed
            // value is what tells two options apart.
            m_BotonDivision.AnadirOpcion(static_cast<int>(kIdPrimeraDivision) + j, nombre, valor, 0);
            if (!primera)
                primera = m_BotonDivision.GetOpcion(0);
        }
    }
    // The choice goes through the click handler, so the titles, the stored competition and the
    // club buttons change together.
    if (primera)
        PulsarDivision(primera);
}

void KLBWinSeleccion::PulsarDivision(CRORIridow* control)
{
    // With the list of managers full the division stays as it is, since no further club could be
    // chosen.
    if (m_nEntrados >= kMaxEntrados)
        return;
    const uintptr_t valor = control->GetData();
    // The reverse of the packing in RellenarDivisiones: 786435 gives competition 12, remainder 3.
    // Both fields must be set before RellenarEquipos, which reads them.
    m_nCompeticion = static_cast<uint32_t>(valor / 65536u);
    m_nGrupo = static_cast<int>(valor % 65536u);
    RellenarEquipos();
    const char* texto = control->GetText();
    // An option of the drop-down list carries its caption in GetTexto; for any other control the
    // text of GetText stands.
    if (auto* opcion = dynamic_cast<COpcionBoton*>(control))
        texto = opcion->GetTexto();
    m_TituloDivision.SetText(texto);
    m_NombreDivision.SetText(texto);
}

// Replaces all the club buttons with those of the current competition and group. The session's
// values come first, then the competition's, and with neither the clubs of the country.
void KLBWinSeleccion::RellenarEquipos()
{
    EsperarInfoSeleccion();
    // The new buttons take the same ids from kIdPrimerEquipo on, so the old ones must go first or
    // BotonEquipo could find the wrong one.
    CloseCtrlGroup(kGrupoEquipos);
    CSesionSeleccion* sesion = SesionSeleccionOnline();
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CCompeticion* c = CompeticionSeleccion(m_nCompeticion);
    int n = 0;
    if (sesion)
        n = sesion->NumValoresSeleccion(m_nCompeticion, m_nGrupo);
    else if (c)
        n = c->GetNumEquiposGrupo(m_nGrupo);
    else if (equipos)
        n = equipos->GetEquiposPais(m_nPais);
    // The button ids stop at 430.
    if (n > 31)
        n = 31;
    // A negative count becomes 0, which leaves the screen without club buttons.
    if (n < 0)
        n = 0;
    for (int i = 0; i < n; ++i) {
        // The last branch needs no null test: with neither session nor competition, n is above 0
        // only if the team list exists.
        uint32_t id = 0;
        if (sesion)
            id = sesion->ValorSeleccion(m_nCompeticion, m_nGrupo, i);
        else if (c)
            id = c->GetEquipoGrupo(m_nGrupo, i);
        else
            id = equipos->GetEquipoPais(m_nPais, i);
        auto* boton = NuevoObjeto<CBotonEscudoEquipo>();
        boton->Crear(this, RectBotonEquipo(i, n, 10, 150, 344, 411, 448), NombreEquipo(id), 0x200800,
                     kIdPrimerEquipo + static_cast<uint32_t>(i), CColor(0, 0, 0), CColor(0xFFFFFF));
        if (!m_Encima.IsEmpty())
            boton->SetImage(&m_Encima, 0);
        // The club's number travels with the button, as its id tells only its place on the screen.
        boton->SetData(id);
        AddCtrlToGroup(boton, kGrupoEquipos);
        // Clubs to which the session gives a state other than 0 are shown but cannot be clicked.
        if (sesion && sesion->EstadoEquipoSeleccion(id) != 0)
            boton->Enable(false, false);
    }
    // HabilitarEquipo walks only this many buttons, so the count must match the ones just created.
    m_nNumBotones = n;
}

// Gives a club back after its manager is deleted. If another division is on screen the club has no
// button here and nothing happens.
void KLBWinSeleccion::HabilitarEquipo(uint32_t equipo)
{
    for (int i = 0; i < m_nNumBotones; ++i)
        if (CBotonEscudoEquipo* b = BotonEquipo(i))
            if (b->GetEquipo() == equipo) {
                b->Enable(true);
                return;
            }
}

// With a typed name the click signs the manager for the club; without one it only shows the club.
// Online, the session must accept the choice before anything is written to the manager list, so a
// refusal leaves the list and the counter untouched.
void KLBWinSeleccion::PulsarEquipo(CRORIridow* control)
{
    // One manager is the limit, whether entered now or present at the start. Past this line
    // m_nEntrados is 0, so the new entry has index 0.
    if (m_nEntrados != 0)
        return;
    auto* boton = dynamic_cast<CBotonEscudoEquipo*>(control);
    CListaManagers* managers = ManagersSeleccion();
    if (!boton || !managers)
        return;
    const uint32_t id = boton->GetEquipo();
    // The field may be closed, and then the name counts as empty.
    const char* nombre = m_CampoNombre.IsCreated() ? m_CampoNombre.GetText() : "";
    if (!nombre[0]) {
        CEquipo* equipo = CContextoJuego::m_pListaEquipos ? CContextoJuego::m_pListaEquipos->GetEquipo(id) : nullptr;
        if (EnlaceSeleccion().m_pMuestraEquipo && equipo) {
            const int r = EnlaceSeleccion().m_pMuestraEquipo(this, equipo);
            // These two results must leave the screen altogether, so they travel up as an
            // exception; after any other the player is back at the choice of club.
            if (r == kFlujoMenuInicio || r == kFlujoSalir)
                throw CGFXException(r, "");
        }
        return;
    }
    CSesionSeleccion* sesion = SesionSeleccionOnline();
    if (sesion) {
        if (sesion->BuscarUsuario(id))
            return;
        if (!sesion->ElegirEquipo(id, nombre, 3)) {
            // The reason is read before BorrarJugador, which acts on the same session and might
            // change it.
            const ERechazoEleccion motivo = sesion->RechazoEleccion();
            sesion->BorrarJugador(id, 2);
            MensajeErrorSeleccionOnline(motivo);
            return;
        }
        // With either flag set the click ends here, with no local entry made.
        if (sesion->FlagEleccion(0) || sesion->FlagEleccion(1))
            return;
    }
    managers->SetSize(m_nEntrados + 1);
    // Taken after SetSize: the entry does not exist before it, and growing a list may move its
    // elements.
    CManager& nuevo = (*managers)[m_nEntrados];
    // Keeps at most 14 characters of the name, and snprintf closes the text within the field's
    // size.
    std::snprintf(nuevo.m_szNombre, sizeof nuevo.m_szNombre, "%.14s", nombre);
    nuevo.m_nEquipo = id;
    if (!sesion && CContextoJuego::m_pOpciones)
        CContextoJuego::m_pOpciones->m_nManagerActual = static_cast<uint32_t>(m_nEntrados);
    const int indice = m_nEntrados;
    ++m_nEntrados;

    // Two rows change: the new manager's and the one after it, which becomes the lit free entry.
    // At position 0 these are rows 0 and 1. At position 3, r is -3 and both are out of view, so
    // the list moves to position 1 instead.
    const int r = indice - PosicionLista();
    RedibujarFila(r);
    if (r + 1 < 0)
        FijarPosicionLista(m_nEntrados);
    else
        RedibujarFila(r + 1);
    m_CampoNombre.SetText("");
    PonerEtiquetaJugador(m_nEntrados + 1);
    // Closing the field ends the entry of names for this visit; PulsarBorrar opens it again once
    // no manager is left.
    if (!sesion || m_nEntrados == 1) {
        if (!sesion && m_BotonBorrar.IsCreated())
            m_BotonBorrar.Enable(true);
        BotonNavegacion(kBotonSeguir).Enable(true);
        BotonNavegacion(kBotonSeguir).Invalidate();
        m_CampoNombre.Close();
    }
    // The club is taken; HabilitarEquipo enables the button again if the manager is deleted.
    boton->Enable(false);
}

// Takes back the last manager entered in this visit, undoing PulsarEquipo: the club is released,
// the list shortened and the rows repainted.
void KLBWinSeleccion::PulsarBorrar(CRORIridow*)
{
    CListaManagers* managers = ManagersSeleccion();
    if (!managers || m_nEntrados <= m_nEntradosAlEntrar)
        return;
    --m_nEntrados;
    const int indice = m_nEntrados;
    // Read before SetSize drops the entry, since the button and the session both need the club's
    // number.
    const uint32_t club = indice < managers->GetNum() ? (*managers)[indice].m_nEquipo : CManager::kSinEquipo;
    HabilitarEquipo(club);
    if (CSesionSeleccion* sesion = SesionSeleccionOnline())
        sesion->BorrarJugador(club, 2);
    managers->SetSize(m_nEntrados);
    // Here r is the row that was lit as free and r - 1 the deleted manager's, which is lit now.
    // For index 0 at position 0 these are rows 1 and 0; at position 2 the deleted row is out of
    // view and the list moves back to position 0.
    const int r = indice + 1 - PosicionLista();
    RedibujarFila(r);
    if (r - 1 >= 0)
        RedibujarFila(r - 1);
    else
        FijarPosicionLista(m_nEntrados);
    PonerEtiquetaJugador(m_nEntrados + 1);
    if (m_CampoNombre.IsCreated())
        m_CampoNombre.SetText("");
    if (m_nEntrados == 0) {
        if (m_BotonBorrar.IsCreated())
            m_BotonBorrar.Enable(false);
        BotonNavegacion(kBotonSeguir).Enable(false);
        BotonNavegacion(kBotonSeguir).Invalidate();
        // PulsarEquipo closed the name field, so it has to be created anew before another name can
        // be typed.
        CrearCampoNombre(false);
    }
}

void KLBWinSeleccion::PulsarNuevoJugador(CRORIridow*)
{
    // Any text typed so far is lost, as the field is closed and created empty.
    CrearCampoNombre(false);
}

// Writes each manager's index into his club and ends the screen with the Continue result.
void KLBWinSeleccion::PulsarAceptar(CRORIridow*)
{
    CListaManagers* managers = ManagersSeleccion();
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (managers && equipos)
        for (int i = (m_nEntrados < managers->GetNum() ? m_nEntrados : managers->GetNum()) - 1; i >= 0; --i) {
            const uint32_t club = (*managers)[i].m_nEquipo;
            if (club == CManager::kSinEquipo)
                continue;
            if (CEquipo* e = equipos->GetEquipo(club))
                e->SetIndiceManager(static_cast<uint32_t>(i));
        }
    // Online, the request to enter the season goes out before the dialog ends.
    if (CSesionSeleccion* sesion = SesionSeleccionOnline())
        sesion->PedirEntrarEnTemporada();
    EndModal(kResultadoContinuar);
}

// Gives each row the manager index it now stands for: at position 3 the rows hold 3, 4, 5 and so
// on. PaintWindow takes everything else from that index.
void KLBWinSeleccion::MoverLista(CRORIridow*)
{
    const int posicion = PosicionLista();
    for (int i = 0; i < kNumFilas; ++i) {
        m_aFilas[i].SetData(static_cast<uintptr_t>(posicion + i));
        m_aFilas[i].Invalidate();
    }
}

void KLBWinSeleccion::EntrarEquipo(CRORIridow* control)
{
    // The button's text is the club's name, given to it in RellenarEquipos.
    m_EquipoEncima.SetText(control->GetText());
}

void KLBWinSeleccion::SalirEquipo(CRORIridow*)
{
    m_EquipoEncima.SetText("");
}

// Once the session has its information, the club buttons are rebuilt from it, so clubs taken
// meanwhile become disabled, and the next information is requested. Until it arrives a tick
// changes nothing here. The base class receives every timer, this one included.
void KLBWinSeleccion::GFXEvTimer(uint32_t id, uint32_t cuenta)
{
    if (id == kTimerOnline)
        if (CSesionSeleccion* sesion = SesionSeleccionOnline())
            if (sesion->TieneInfoSeleccionEquipo()) {
                RellenarEquipos();
                sesion->PedirInfoSeleccionEquipo();
            }
    CKlbGFXDialog::GFXEvTimer(id, cuenta);
}

// Registers the functions that create the two screens of a new game. It has to run before the
// factory is asked for either of them.
void InstalarPantallasNuevaPartida()
{
    FabricaPantallas::SetCreadorPantalla(kPantallaSeleccion, &CrearPantallaSeleccion);
    FabricaPantallas::SetCreadorPantalla(kPantallaOfertasCarrera, &CrearPantallaSeleccionPro);
}
