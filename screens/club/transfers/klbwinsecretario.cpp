// The technical secretary: the criteria page, the secretary's area and a new search's hand-over.
#include "screens/club/transfers/klbwinsecretario.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>
#include <string>

#include "app/enlacewidgets.h"
#include "app/ventanamensaje.h"
#include "club/busquedaregiones.h"
#include "club/humanoequipoclub.h"
#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/paises.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/win/cadenas.h"
#include "screens/club/management/dlgcontratarempleado.h"
#include "screens/imagenesboton.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinseleccionpaises.h"
#include "texts/tx_klbwinsecretario.h"

namespace {

// Builds the technical secretary's page and keeps its search criteria in m_Copia, a working copy
// of the club's search. The click handlers change m_Copia and the Mostrar methods then bring
// boxes, arrows and labels into line with it; edits do not reach the club's search until OnBuscar
// builds a new one from the copy and hands it to the club's office. ConstruirPagina runs on
// opening and again after a hiring, in a fixed order: create and enable the controls, disable what
// the secretary's level forbids, show the copy, fill the lower area. That area holds a prompt, a
// waiting message or the players found, depending on m_pBusqueda and its weeks.
const GFXW_MSGMAP_ENTRY kMapaSecretario[] = {
    GFXW_CLICK(KLBWinSecretario::kIdContratar, KLBWinSecretario::OnContratarSecretario),
    GFXW_CLICK(301, KLBWinSecretario::OnBuscar),
    GFXW_CLICK(302, KLBWinSecretario::OnCasilla),
    GFXW_CLICK(303, KLBWinSecretario::OnSiguiente),
    GFXW_CLICK(304, KLBWinSecretario::OnAnterior),
    GFXW_CLICK(305, KLBWinSecretario::OnCasilla),
    GFXW_CLICK(306, KLBWinSecretario::OnSiguiente),
    GFXW_CLICK(307, KLBWinSecretario::OnAnterior),
    GFXW_CLICK(308, KLBWinSecretario::OnCasilla),
    GFXW_CLICK(309, KLBWinSecretario::OnSiguiente),
    GFXW_CLICK(310, KLBWinSecretario::OnAnterior),
    GFXW_CLICK(311, KLBWinSecretario::OnCasilla),
    GFXW_CLICK(312, KLBWinSecretario::OnSiguiente),
    GFXW_CLICK(313, KLBWinSecretario::OnAnterior),
    GFXW_CLICK(314, KLBWinSecretario::OnCasilla),
    GFXW_CLICK(315, KLBWinSecretario::OnSiguiente),
    GFXW_CLICK(316, KLBWinSecretario::OnAnterior),
    GFXW_CLICK(317, KLBWinSecretario::OnBandera),
    GFXW_CLICKS(325, 327, KLBWinSecretario::OnBandera),
    GFXW_CLICKS(331, 333, KLBWinSecretario::OnPie),
    GFXW_CLICKS(335, 336, KLBWinSecretario::OnPaisPaso),
    GFXW_CLICK(337, KLBWinSecretario::OnRegion),
    GFXW_CLICKS(338, 339, KLBWinSecretario::OnRegionPaso),
    GFXW_CLICK(340, KLBWinSecretario::OnNombre),
    GFXW_CLICK(4500, KLBWinSecretario::OnPais),
    GFXW_CLICKS(4600, 4623, KLBWinSecretario::OnLiga),
    {0, 0, 0, nullptr},
};

// Valid regions are 0 to 7. The count has to match the cases of NombreRegionSecretario, since
// stepping stops at this number less one and MostrarCopia drops a stored region at or above it.
constexpr int kNumRegionesSecretario = 8;
constexpr int kAnchoValor[KLBWinSecretario::kNumEscalonados] = {50, 50, 123, 123, 123};
// The check box of each stepped criterion; its previous arrow, value label and next arrow follow it.
const CPunto kSitiosCriterio[KLBWinSecretario::kNumEscalonados] = {{29, 213}, {29, 274}, {178, 153}, {179, 213},
                                                                   {179, 274}};
const CPunto kSitioRegion(29, 334), kSitioPais(215, 334);
const CPunto kSitiosLiga[4] = {{405, 188}, {406, 221}, {528, 188}, {528, 220}};
// The yes-or-no criteria's tick boxes; each caption stands right of its box.
const CPunto kSitioUltimoAno(405, 146), kSitioNacionales(406, 254), kSitioExtranjeros(406, 287),
    kSitioLibres(406, 320), kSitioAmbidiestro(406, 353), kSitioDiestro(406, 386), kSitioZurdo(529, 386),
    kSitioNombre(406, 419);
// The typed name's caption and its field right of it (the gap between them, the field's height and
// right edge), and the width of the general plate's buttons (SEARCH, HIRE).
constexpr int kAnchoEtiquetaNombre = 200;
constexpr int kHuecoCampoNombre = 8, kAltoCampoNombre = 14, kDerechaCampoNombre = 630;
// Pixels between the name field's left border and its text, besides the field's own two.
constexpr int kMargenCampoNombre = 3;
constexpr int kAnchoBotonSecretario = 95;

// A tick box's side and its caption's rectangle right of it: as tall as the tallest line a caption
// takes, centred on the box (a caption set at the box's top stood a few pixels below it).
constexpr int kLadoCasillaSecretario = 13;
CRectangulo RectEtiquetaCasillaSecretario(CPunto casilla, int ancho)
{
    // For the box at y 146 the top is 146 + (13 - 33) / 2 = 136 and the bottom 169, so box and
    // caption share the centre 152.5. Changing the height by an odd number would shift the caption
    // by half a pixel, as the division truncates.
    constexpr int kAlto = 33;
    const int top = casilla.y + (kLadoCasillaSecretario - kAlto) / 2;
    const int x = casilla.x + kLadoCasillaSecretario + 5;
    return CRectangulo(x, top, x + ancho, top + kAlto);
}

// The region's and the country's labels: a little taller than their arrows, room for a name on two
// lines of a bold face.
constexpr int kAltoValorDosLineas = 30;

const char* NombreRegionSecretario(int region)
{
    switch (region) {
    case 0: return tx_klbwinseleccionpaises::TX_EUROPAOCCIDENTAL;
    case 1: return tx_klbwinseleccionpaises::TX_EUROPAORIENTAL;
    case 2: return tx_klbwinseleccionpaises::TX_NORTEAMERICA;
    case 3: return tx_klbwinseleccionpaises::TX_SUDAMERICA;
    case 4: return tx_klbwinseleccionpaises::TX_ASIAOCCIDENTAL;
    case 5: return tx_klbwinseleccionpaises::TX_ASIAORIENTAL;
    case 6: return tx_klbwinseleccionpaises::TX_OCEANIA;
    case 7: return tx_klbwinseleccionpaises::TX_AFRICA;
    default: return "";
    }
}

// A criterion's value in its label between the arrows: in a narrower face where the label's own
// does not hold it (a region's or a country's name, a role's in a longer language), shortened only
// where none does, so that it is never cut at both ends.
void PonerValor(CGFXStaticControl& v, const char* texto)
{
    // A label that does not exist yet has no width to fit the text to, so nothing is set.
    if (!v.IsCreated())
        return;
    // A label tall enough for two lines (the region's and the country's) takes a name that holds on one
    // line in no bold face on two ("EASTERN" over "EUROPE") rather than in a thinner or tiny one.
    const int ancho = v.Width() - 2;
    // The two-line search is tried for names with a space in a tall label; a single word or a
    // one-line label goes straight to the fallback below, as does a name that fits none of the
    // forms.
    if (texto && *texto && std::strchr(texto, ' ') && v.Height() >= kAltoValorDosLineas) {
        const struct {
            const char* cara;
            bool dosLineas;
        } kFormas[] = {{"helncb12", false}, {"helncb10", false}, {"helncb12", true},
                       {"helncb10", true},  {"helncr10", false}, {"helncr10", true}};
        // The order is the preference: bold on one line in either size, then bold on two lines,
        // and the regular face last. The first form that holds the name wins.
        for (const auto& forma : kFormas) {
            const CGFXFontInfo* f = GFXGetFontInfo(forma.cara);
            if (!forma.dosLineas) {
                // One pixel is kept spare. The region's label is 88 wide, so ancho is 86 and a
                // name of 85 pixels is taken on one line, while one of 86 moves on to the next
                // form.
                if (f->TextWidth(texto) + 1 > ancho)
                    continue;
                v.SetFont(forma.cara, false);
                v.SetText(texto);
                return;
            }
            const std::string lineas = GFXTextoEnLineas(texto, *f, ancho);
            const size_t salto = lineas.find('\n');
            // Exactly one break is accepted: without one the name has not been split, and with a
            // second it would need three lines. Two lines must also fit the height, so in a label
            // of 30 the face's line skip can be at most 15.
            if (salto == std::string::npos || lineas.find('\n', salto + 1) != std::string::npos ||
                2 * f->GetLineSkip() > v.Height())
                continue;
            // Both halves are measured again, because a break in the text does not by itself show
            // that each part is narrow enough for the label.
            if (f->TextWidth(lineas.substr(0, salto).c_str()) + 1 > ancho ||
                f->TextWidth(lineas.substr(salto + 1).c_str()) + 1 > ancho)
                continue;
            v.SetFont(forma.cara, false);
            v.SetText(lineas.c_str());
            return;
        }
    }
    // A null text becomes an empty one here, so passing "" or null clears the label. The face and
    // the text are set together because the text that comes back may be a shortened one that
    // belongs to that face.
    const STextosEnUnaFuente ajustado =
        TextosQueCabenOMicro({"helncb12", "helncb10", "helncr10", "helncr9"}, {texto ? texto : ""}, v.Width() - 2);
    v.SetFont(ajustado.fuente, false);
    v.SetText(ajustado.textos[0].c_str());
}

}  // namespace

const GFXW_MSGMAP KLBWinSecretario::gfxwMsgMap = {&CPantallaJugadoresVenta::gfxwMsgMap, kMapaSecretario};

// ---- rules -----------------------------------------------------------------------------------

int KLBWinSecretario::Maximo(int c)
{
    // Each entry is the last valid index, not a count: the position runs from 0 to 3 and the role
    // from 0 to 17. The order is that of the criterion numbers, the same as in kAnchoValor and
    // kSitiosCriterio.
    static const int kMaximos[kNumEscalonados] = {CBusquedaJugadores::kNumRangosEdad - 1,
                                                  CBusquedaJugadores::kNumRangosMedia - 1, 3, 17,
                                                  CBusquedaJugadores::kNumRangosPrecio - 1};
    // An unknown criterion gives 0, which leaves no room to step up.
    return c >= 0 && c < kNumEscalonados ? kMaximos[c] : 0;
}

// Draws the length of a search in two steps: the level first sets the bound n, then a second draw
// below adds 2 to Azar(n). Up to level 5 the bound is itself drawn, as Azar(3) + 4; from 6 on it
// is Azar(10 - level), so level 6 uses Azar(4) and level 9 Azar(1). Without a secretary the bound
// is 4.
int KLBWinSecretario::SemanasBusqueda(int nivel)
{
    uint32_t n = 4;
    // From level 10 on the bound passed is a plain 0: 10 - nivel would turn negative at 11 and the
    // cast to unsigned would make it a huge number.
    if (nivel > 0)
        n = nivel <= 5 ? Azar(3) + 4 : Azar(static_cast<uint32_t>(nivel >= 10 ? 0 : 10 - nivel));
    return static_cast<int>(Azar(n)) + 2;
}

// Tells whether a secretary of this level may use a control. The level must be above the control's
// threshold: free agents have 8, so level 8 is refused and level 9 allowed. Ids not listed, such
// as those of age and quality, need just a level above 0, and from level 10 on nothing is refused.
bool KLBWinSecretario::ControlPermitido(uint32_t id, int nivel)
{
    if (nivel <= 0)
        return false;
    int cota = 0;  // disabled up to this level
    switch (id) {
    case kIdNombre: cota = 1; break;
    case kIdRegion: case 308: cota = 2; break;
    // This id stands for every league other than the club's own, whatever the place of its button;
    // RestringirPorNivel does the mapping. The club's own league is asked for as kIdLiga and falls
    // to the default.
    case kIdLiga + 1: cota = 3; break;
    case 314: case kIdPais: cota = 4; break;
    case 311: cota = 5; break;
    case kIdUltimoAno: case kIdNacionales: cota = 6; break;
    case kIdExtranjeros: cota = 7; break;
    case kIdLibres: cota = 8; break;
    case kIdZurdo: case kIdDiestro: case kIdAmbidiestro: cota = 9; break;
    default: cota = 0; break;
    }
    return nivel > cota;
}

// Gives a reference into m_Copia, so an assignment to Campo(c) changes the working copy at once.
// The control is not touched: MostrarEscalonado has to follow. Any number other than the first
// four criteria reaches the price, so callers check the range first.
uint8_t& KLBWinSecretario::Campo(int c)
{
    switch (c) {
    case kEdad: return m_Copia.m_nRangoEdad;
    case kMedia: return m_Copia.m_nRangoMedia;
    case kDemarcacion: return m_Copia.m_nDemarcacion;
    case kRol: return m_Copia.m_nPosicion;
    default: return m_Copia.m_nRangoPrecio;
    }
}

// Maps a yes-or-no criterion's id to its box, null for other ids. RestringirPorNivel dereferences
// the result without a check, so an id added to its list needs a case here too.
CGFXButtonControl* KLBWinSecretario::Bandera(uint32_t id)
{
    switch (id) {
    case kIdUltimoAno: return &m_UltimoAno;
    case kIdNacionales: return &m_Nacionales;
    case kIdExtranjeros: return &m_Extranjeros;
    case kIdLibres: return &m_Libres;
    case kIdZurdo: return &m_Zurdo;
    case kIdDiestro: return &m_Diestro;
    case kIdAmbidiestro: return &m_Ambidiestro;
    case kIdNombre: return &m_CasillaNombre;
    default: return nullptr;
    }
}

// ---- lifecycle -------------------------------------------------------------------------------

KLBWinSecretario::~KLBWinSecretario()
{
    // The result rows, the list and the player line go first, while the rest of the dialog still
    // exists; the call also runs when no results were on show.
    CerrarResultados();
    for (int c = 0; c < kNumEscalonados; ++c) {
        m_aCasillas[c].Close();
        m_aSiguiente[c].Close();
        m_aAnterior[c].Close();
        m_aValores[c].Close();
    }
    CerrarControles(m_Region, m_Pais, m_RegionSiguiente, m_RegionAnterior, m_PaisSiguiente, m_PaisAnterior,
                    m_ValorRegion, m_ValorPais, m_UltimoAno, m_Nacionales, m_Extranjeros, m_Libres, m_Zurdo, m_Diestro,
                    m_Ambidiestro, m_CasillaNombre, m_Nombre, m_Buscar, m_Contratar, m_Mensaje);
    LiberarBotonesLiga();
    CerrarControles(m_Ficha, m_CabeceraClub);
    // Counterpart of CargarIconoDinero in CrearArea. The icon belongs to the row class and not to
    // one row, so closing the rows does not release it.
    CBotonJugadorVenta::LiberarIconoDinero();
    Close();
}

// Gives the created dialog's result, or 0 when it could not be created, in which case no control
// is built. With a null club the window opens with its title but without header or criteria,
// because ConstruirPagina returns at once.
int KLBWinSecretario::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    const int creado = CrearDialogo(padre, kIdPantalla, equipo);
    if (!creado)
        return 0;
    m_pszAyuda = "ayuda\\secretario_tecnico.htm";
    Titulo().PonerTexto(tx_klbwinsecretario::TX_SECRETARIOTECNICO);
    if (equipo) {
        m_CabeceraClub.Crear(this, equipo);
    }
    ConstruirPagina();
    return creado;
}

// Also resets the count, which ConstruirPagina relies on: it appends the league ids from m_nLigas
// on, so without the reset a rebuild would add the same leagues a second time.
void KLBWinSecretario::LiberarBotonesLiga()
{
    for (CGFXButtonControl& b : m_aLigas)
        b.Close();
    m_nLigas = 0;
}

// Loads secretary, search and leagues afresh and rebuilds the page. It can run more than once on
// the same dialog, which is why the controls are created just where they do not exist yet and
// their state is set anew each time.
void KLBWinSecretario::ConstruirPagina()
{
    if (!GetEquipo())
        return;
    m_pSecretario = GetEquipo()->GetEmpleado(kTipoSecretario);
    m_nNivel = m_pSecretario ? m_pSecretario->m_nNivel : 0;
    // Level 0 means "no secretary" to ControlPermitido and SemanasBusqueda, so a hired one counts
    // as level 1 at least; otherwise the whole page would stay disabled despite the hiring.
    if (m_pSecretario && m_nNivel < 1)
        m_nNivel = 1;
    CHumanoEquipoClub* oficina = OficinaClub(*GetEquipo());
    m_pBusqueda = oficina ? oficina->m_pBusqueda : nullptr;

    // The copy is emptied before the club's search, if there is one, is laid over it. A club
    // without a search thus starts with blank criteria and not with those left from an earlier
    // build.
    m_Copia.Reiniciar();
    m_Copia.m_nNivel = 0;
    m_Copia.m_nSemanas = CBusqueda::kInactiva;
    m_Copia.m_aResultados.clear();
    if (m_pBusqueda) {
        // Refreshed before the copy is taken, so that m_Copia receives the refreshed results and
        // not the earlier ones.
        m_pBusqueda->RefrescarResultados();
        m_Copia = *m_pBusqueda;
    }
    // Set after the assignment above, which would otherwise overwrite it.
    m_Copia.m_nEquipo = static_cast<uint16_t>(GetEquipo()->m_nId);

    LiberarBotonesLiga();
    if (CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones) {
        CLista<int32_t> ids;
        lista->GetIdsPorTipo(ids, CFiltroCompeticion(0xFFFF, 0xFFFF, GetEquipo()->m_nPaisLiga, 1, 0, 0));
        // Takes ids until the list ends or the array is full; further leagues of the country get
        // no box.
        for (int i = 0; i < ids.GetNum() && m_nLigas < kMaxLigas; ++i)
            m_anLigas[m_nLigas++] = static_cast<uint32_t>(ids[i]);
    }
    // The order is needed. CrearControles enables the boxes, RestringirPorNivel can just disable
    // them, and MostrarCopia reads whether a box is enabled to decide on its arrows. CrearArea
    // comes last because its HIRE button uses the plate loaded in CrearControles.
    CrearControles();
    RestringirPorNivel();
    MostrarCopia();
    CrearArea();
    Invalidate();
}

// ---- the criteria page -----------------------------------------------------------------------

void KLBWinSecretario::CrearControles()
{
    const int prof = GFXGetDepth();
    // The pictures are loaded on the first build and kept for the next ones; m_CasOn stands for
    // the whole group.
    if (m_CasOn.IsEmpty()) {
        m_CasOn.Create("Graficos\\Juveniles\\boton_on.bmp", 0, -1, prof);
        CargarConMascara(m_CasRojo, m_CasAlfa, "Graficos\\Juveniles\\boton_rojo");
        m_CasInactivo.Create("Graficos\\Juveniles\\boton_inactivo.bmp", 0, -1, prof);
        m_FleDer.Cargar("Graficos\\botones\\Flechas\\fle_der");
        m_FleIzq.Cargar("Graficos\\botones\\Flechas\\fle_izq");
        m_Bot.Cargar("Graficos\\botones\\General\\bot");
        // SEARCH and HIRE are narrower than the general plate: narrowed to them, its right border shows.
        m_Bot.Estrechar(kAnchoBotonSecretario);
    }
    // Creates the box if needed, then always puts it back to enabled and unticked, so that a
    // rebuild after a hiring does not keep the limits of the earlier level.
    auto casilla = [this](CGFXButtonControl& b, CPunto pt, uint32_t id) {
        if (!b.IsCreated())
            b.Create(this, CRectangulo(pt.x, pt.y, pt.x + kLadoCasillaSecretario, pt.y + kLadoCasillaSecretario), "",
                     0x800, id);
        CGFXSurface* alfa = SiHay(m_CasAlfa);
        b.SetImage(SiHay(m_CasRojo), alfa, 0);
        b.SetImage(SiHay(m_CasOn), alfa, 2);
        b.SetImage(SiHay(m_CasInactivo), alfa, 4);
        b.Enable(true, false);
        b.SetCheck(0, false);
    };
    auto flecha = [this](CBotonImagen& b, int x, int y, uint32_t id, bool siguiente) {
        if (!b.IsCreated())
            b.Crear(this, EnImagen(CRectangulo(x, y, x + 29, y + 27), (siguiente ? m_FleDer : m_FleIzq).m_Off), "", 0x800,
                    id);
        if (siguiente) {
            m_FleDer.PonerOVaciar(b);
        } else {
            m_FleIzq.PonerOVaciar(b);
        }
        // Arrows start disabled; MostrarEscalonado, MostrarRegion and MostrarPais enable them once
        // there is a value that can move.
        b.Enable(false, false);
    };
    auto valor = [this](CGFXStaticControl& v, int x, int y, int ancho, bool dosLineas) {
        if (!v.IsCreated()) {
            // Both forms share the arrows' centre line. For a box at y, the one-line label runs
            // from y - 1 to y + 14, the two-line one from y - 8 to y + 22 and the arrows from y -
            // 7 to y + 20.
            const CRectangulo rc = dosLineas ? CRectangulo(x, y - 8, x + ancho, y - 8 + kAltoValorDosLineas)
                                             : CRectangulo(x, y - 1, x + ancho, y + 14);
            v.Create(this, rc, "", 0x800, 0, CColor(255, 255, 255));
            v.SetFont("helncb12", false);
        }
        v.SetText("", false);
    };
    // A stepped criterion: box, previous arrow, label, next arrow in a row.
    auto fila = [&](CGFXButtonControl& b, uint32_t idCasilla, CBotonImagen& ant, uint32_t idAnt, CGFXStaticControl& v,
                    int ancho, CBotonImagen& sig, uint32_t idSig, CPunto pt, bool dosLineas = false) {
        // Places are counted from the box. For age, at x 29 with a label 50 wide, the previous
        // arrow takes 45 to 74, the label 76 to 126 and the next arrow starts at 128, two pixels
        // after the label.
        casilla(b, pt, idCasilla);
        flecha(ant, pt.x + 16, pt.y - 7, idAnt, false);
        valor(v, pt.x + 47, pt.y, ancho, dosLineas);
        flecha(sig, pt.x + 49 + ancho, pt.y - 7, idSig, true);
    };
    for (int c = 0; c < kNumEscalonados; ++c)
        fila(m_aCasillas[c], IdCasilla(c), m_aAnterior[c], IdAnterior(c), m_aValores[c], kAnchoValor[c],
             m_aSiguiente[c], IdSiguiente(c), kSitiosCriterio[c]);
    fila(m_Region, kIdRegion, m_RegionAnterior, kIdRegionAnterior, m_ValorRegion, 88, m_RegionSiguiente,
         kIdRegionSiguiente, kSitioRegion, true);
    fila(m_Pais, kIdPais, m_PaisAnterior, kIdPaisAnterior, m_ValorPais, 90, m_PaisSiguiente, kIdPaisSiguiente,
         kSitioPais, true);
    casilla(m_UltimoAno, kSitioUltimoAno, kIdUltimoAno);
    casilla(m_Nacionales, kSitioNacionales, kIdNacionales);
    casilla(m_Extranjeros, kSitioExtranjeros, kIdExtranjeros);
    casilla(m_Libres, kSitioLibres, kIdLibres);
    casilla(m_Ambidiestro, kSitioAmbidiestro, kIdAmbidiestro);
    casilla(m_Diestro, kSitioDiestro, kIdDiestro);
    casilla(m_Zurdo, kSitioZurdo, kIdZurdo);
    casilla(m_CasillaNombre, kSitioNombre, kIdNombre);
    // The index is held at 3 so that the four-entry table of places is not read past its end.
    for (int i = 0; i < m_nLigas; ++i)
        casilla(m_aLigas[i], kSitiosLiga[i < 4 ? i : 3], kIdLiga + static_cast<uint32_t>(i));
    if (!m_Nombre.IsCreated()) {
        // On the box's line right of its caption, to the column's right edge: under the caption it
        // stood against the results list's scroll bar, and above the box's line the caption's foot
        // touched it.
        const CRectangulo etiqueta = RectEtiquetaCasillaSecretario(kSitioNombre, kAnchoEtiquetaNombre);
        const CGFXFontInfo* cara = GFXGetFontInfo("helncb12");
        // The field starts where the measured caption ends, so a longer word in another language
        // pushes it right. The caption starts at 406 + 13 + 5 = 424; with the fallback width of 60
        // the field runs from 492 to 630.
        const int x = etiqueta.left + (cara ? cara->TextWidth(tx_MIXED::TX_NOMBRE) : 60) + kHuecoCampoNombre;
        const int y = kSitioNombre.y + (kLadoCasillaSecretario - kAltoCampoNombre) / 2;
        m_Nombre.Create(this, CRectangulo(x, y, kDerechaCampoNombre, y + kAltoCampoNombre), "", 0x800, 0,
                        CColor(0, 0, 0), CColor(255, 255, 255));
        m_Nombre.SetFont("helncb12", false);
        // Its text clear of the white box's left border, which the first letter touched.
        m_Nombre.SetMargin(kMargenCampoNombre);
        m_Nombre.SetTextLimit(CBusquedaJugadores::kMaxNombre);
    }
    // Emptied and disabled on each build; MostrarCopia puts the name back when the copy has the
    // name filter on.
    m_Nombre.SetText("", false);
    m_Nombre.Enable(false, false);
    // SEARCH exists while the club has a secretary. A rebuild after the hiring creates it.
    if (m_pSecretario) {
        if (!m_Buscar.IsCreated()) {
            m_Buscar.Crear(this, EnImagen(CRectangulo(CPunto(543, 461), CTamano(kAnchoBotonSecretario, 34)), m_Bot.m_Off),
                           tx_MIXED::TX_BUSCAR, 0x800, kIdBuscar, CColor(255, 255, 255));
            m_Buscar.SetFont("helncb12", false);
            m_Bot.PonerOVaciar(m_Buscar);
        }
    } else {
        m_Buscar.Close();
    }
}

// Disables the boxes the level does not reach. It does not enable any, so it depends on
// CrearControles having just enabled them. The country's box is decided again in MostrarRegion,
// since it also needs a region.
void KLBWinSecretario::RestringirPorNivel()
{
    const uint32_t propia = GetEquipo() ? GetEquipo()->m_nCompeticion : 0;
    auto restringir = [this](CGFXButtonControl& b, uint32_t id) {
        if (b.IsCreated() && !ControlPermitido(id, m_nNivel))
            b.Enable(false, false);
    };
    for (int c = 0; c < kNumEscalonados; ++c)
        restringir(m_aCasillas[c], IdCasilla(c));
    restringir(m_Region, kIdRegion);
    restringir(m_Pais, kIdPais);
    for (uint32_t id : {kIdUltimoAno, kIdNacionales, kIdExtranjeros, kIdLibres, kIdZurdo, kIdDiestro,
                        kIdAmbidiestro, kIdNombre})
        restringir(*Bandera(id), id);
    // The club's own league is open from level 1, the others from level 4, whichever place they
    // have in the row.
    for (int i = 0; i < m_nLigas; ++i)
        restringir(m_aLigas[i], m_anLigas[i] == propia ? kIdLiga : kIdLiga + 1);
}

void KLBWinSecretario::Marcar(CGFXButtonControl& b, bool marcado)
{
    if (b.IsCreated())
        b.SetCheck(marcado ? 1 : 0);
}

// Writes the criterion's value as text into `out`, empty while the criterion is off.
void KLBWinSecretario::TextoValor(int c, char* out, size_t tam)
{
    const uint8_t v = Campo(c);
    const char* t = "";
    if (v != CBusqueda::kCualquiera) {
        switch (c) {
        case kEdad: t = TextoRangoEdad(v); break;
        case kMedia: t = m_Copia.TextoRangoMedia(out, tam); break;
        case kDemarcacion: t = TextoDemarcacion(v); break;
        case kRol: t = TextoRol(v); break;
        default: t = TextoRangoPrecio(v); break;
        }
    }
    // The quality text is written into `out` by its own function, which may hand the same buffer
    // back. Copying a buffer onto itself with snprintf is undefined, so that case is left as it
    // is; a null text becomes an empty one.
    if (t != out)
        std::snprintf(out, tam, "%s", t ? t : "");
}

// Brings one criterion's row into line with m_Copia. An arrow works when the box is allowed, the
// criterion is on and there is a value left on that side: for the position, value 0 has just the
// next arrow and value 3 just the previous one.
void KLBWinSecretario::MostrarEscalonado(int c)
{
    const uint8_t v = Campo(c);
    const bool activo = m_aCasillas[c].IsEnabled();
    m_aCasillas[c].SetCheck(v != CBusqueda::kCualquiera ? 1 : 0);
    m_aAnterior[c].Enable(activo && v != CBusqueda::kCualquiera && v > 0);
    m_aSiguiente[c].Enable(activo && v != CBusqueda::kCualquiera && v < Maximo(c));
    char texto[48];
    TextoValor(c, texto, sizeof texto);
    PonerValor(m_aValores[c], texto);
}

// A region's list names some countries the world's country table has no name for: the search steps
// over them, as the world map's country list leaves them out.
bool KLBWinSecretario::PaisConNombre(int indice) const
{
    // The index is kept in a byte, hence the limit of 255, and a region that is off or unknown has
    // no countries.
    if (indice < 0 || indice > 255 || m_Copia.m_nRegion >= kNumRegionesSecretario)
        return false;
    const uint32_t pais = PaisDeRegion(static_cast<uint32_t>(indice), m_Copia.m_nRegion);
    const CListaPaises* paises = CContextoJuego::m_pListaPaises;
    // With no table loaded nothing is known of the names: every country of the list counts.
    return pais != 0 && (!paises || paises->GetNumPaises() == 0 || static_cast<int>(pais) < paises->GetNumPaises());
}

// The nearest named country of the region's list from `desde` on, a step of `paso` (1 or -1) at a
// time; -1 when there is none.
int KLBWinSecretario::PaisConNombreDesde(int desde, int paso) const
{
    // A country of 0 marks the end of the region's list and stops the walk, while a country
    // without a name is stepped over. Starting at -1, as when stepping back from the first
    // country, gives -1 straight away.
    for (int i = desde; i >= 0 && i <= 255 && PaisDeRegion(static_cast<uint32_t>(i), m_Copia.m_nRegion) != 0; i += paso)
        if (PaisConNombre(i))
            return i;
    return -1;
}

// Gives the index of the last named country, not of the last entry, so that the next arrow goes
// off when just unnamed ones follow. It is -1 when no region is chosen or none of its countries
// has a name.
int KLBWinSecretario::UltimoPais() const
{
    if (m_Copia.m_nRegion >= kNumRegionesSecretario)
        return -1;
    int n = -1;
    for (int i = 0; i <= 255 && PaisDeRegion(static_cast<uint32_t>(i), m_Copia.m_nRegion) != 0; ++i)
        if (PaisConNombre(i))
            n = i;
    return n;
}

// Shows the region and also decides whether the country's box is usable. MostrarPais reads that
// state, so this has to run before it.
void KLBWinSecretario::MostrarRegion()
{
    const uint8_t r = m_Copia.m_nRegion;
    const bool elegida = r != CBusqueda::kCualquiera;
    const bool activo = m_Region.IsEnabled();
    m_Region.SetCheck(elegida ? 1 : 0);
    m_RegionAnterior.Enable(activo && elegida && r > 0);
    m_RegionSiguiente.Enable(activo && elegida && r < kNumRegionesSecretario - 1);
    PonerValor(m_ValorRegion, elegida ? NombreRegionSecretario(r) : "");
    m_Pais.Enable(elegida && ControlPermitido(kIdPais, m_nNivel));
}

void KLBWinSecretario::MostrarPais()
{
    const uint8_t i = m_Copia.m_nIndiceRegion;
    // A country index means nothing without its region, so both must be set for the country to
    // count as chosen.
    const bool elegido = i != CBusqueda::kCualquiera && m_Copia.m_nRegion != CBusqueda::kCualquiera;
    m_Pais.SetCheck(elegido ? 1 : 0);
    const bool activo = elegido && m_Pais.IsEnabled();
    // Asks for a named country further back, not merely for an index above 0: with index 0 unnamed
    // and index 1 chosen, the previous arrow stays off.
    m_PaisAnterior.Enable(activo && i > 0 && PaisConNombreDesde(i - 1, -1) >= 0);
    m_PaisSiguiente.Enable(activo && i < UltimoPais());
    const char* nombre = "";
    if (elegido)
        if (CListaPaises* paises = CContextoJuego::m_pListaPaises)
            if (const uint32_t pais = PaisDeRegion(i, m_Copia.m_nRegion))
                if (const char* n = paises->GetNombre(static_cast<int>(pais)))
                    nombre = n;
    PonerValor(m_ValorPais, nombre);
}

// Sets the country from the state of its box: ticked, it takes the region's first named country;
// unticked, none. OnPais and OnRegionPaso use it, so a country choice survives a change of region
// but starts again at the head of the new list.
void KLBWinSecretario::AplicarPais()
{
    // With UltimoPais at 0 or more the search from 0 upwards is sure to find a country, so the -1
    // for "none" cannot end up in the byte.
    if (m_Pais.GetCheck() && m_Copia.m_nRegion != CBusqueda::kCualquiera && UltimoPais() >= 0)
        m_Copia.m_nIndiceRegion = static_cast<uint8_t>(PaisConNombreDesde(0, 1));
    else
        m_Copia.m_nIndiceRegion = CBusqueda::kCualquiera;
    MostrarPais();
}

// Shows the whole working copy in the controls. Besides showing, it repairs the copy: an unknown
// region, or a country index without a named country, is turned off before it is shown.
void KLBWinSecretario::MostrarCopia()
{
    for (int c = 0; c < kNumEscalonados; ++c)
        MostrarEscalonado(c);
    Marcar(m_UltimoAno, m_Copia.m_bUltimoAno);
    for (int i = 0; i < m_nLigas; ++i)
        Marcar(m_aLigas[i], m_Copia.CompeticionMarcada(m_anLigas[i]));
    Marcar(m_Nacionales, m_Copia.m_bNacionales);
    Marcar(m_Extranjeros, m_Copia.m_bExtranjeros);
    Marcar(m_Libres, m_Copia.m_bSinClub);
    // The foot is one value with three boxes: 0 right, 1 left, 2 both. OnPie writes the same
    // numbers.
    Marcar(m_Diestro, m_Copia.m_nAtributo == 0);
    Marcar(m_Zurdo, m_Copia.m_nAtributo == 1);
    Marcar(m_Ambidiestro, m_Copia.m_nAtributo == 2);
    // Has to come before MostrarRegion, which takes any value other than kCualquiera for a chosen
    // region and would tick the box for it.
    if (m_Copia.m_nRegion >= kNumRegionesSecretario)
        m_Copia.m_nRegion = CBusqueda::kCualquiera;
    if (m_Copia.m_nIndiceRegion != CBusqueda::kCualquiera && !PaisConNombre(m_Copia.m_nIndiceRegion))
        m_Copia.m_nIndiceRegion = CBusqueda::kCualquiera;
    MostrarRegion();
    MostrarPais();
    Marcar(m_CasillaNombre, m_Copia.m_bFiltroNombre);
    if (m_Copia.m_bFiltroNombre) {
        m_Nombre.Enable(m_CasillaNombre.IsEnabled(), false);
        m_Nombre.SetText(m_Copia.m_szNombre, false);
    }
}

void KLBWinSecretario::OnCasilla(CRORIridow* control)
{
    // The stepped criteria's ids go in threes from 302: box, next, previous. Id 311 gives (311 -
    // 302) / 3 = 3, the role. OnSiguiente and OnAnterior do the same from 303 and 304.
    const int c = static_cast<int>((control->GetId() - 302) / 3);
    if (c < 0 || c >= kNumEscalonados)
        return;
    const bool marcado = m_aCasillas[c].GetCheck() == 0;
    // Ticking starts at the first value, unticking turns the criterion off. The box itself is
    // ticked by MostrarEscalonado, from the value written here.
    Campo(c) = marcado ? 0 : CBusqueda::kCualquiera;
    // Position and role exclude each other.
    if (marcado && (c == kDemarcacion || c == kRol)) {
        const int otro = c == kDemarcacion ? kRol : kDemarcacion;
        Campo(otro) = CBusqueda::kCualquiera;
        MostrarEscalonado(otro);
    }
    MostrarEscalonado(c);
}

// Moves a criterion one value up or down and shows it. At either end, or while the criterion is
// off, nothing happens.
void KLBWinSecretario::Escalonar(int c, bool subir)
{
    if (c < 0 || c >= kNumEscalonados)
        return;
    uint8_t& v = Campo(c);
    // The value is an unsigned byte: without the test for 0, a step down would wrap to 255.
    if (v == CBusqueda::kCualquiera || (subir ? v >= Maximo(c) : v == 0))
        return;
    if (subir)
        ++v;
    else
        --v;
    MostrarEscalonado(c);
}

void KLBWinSecretario::OnSiguiente(CRORIridow* control)
{
    Escalonar(static_cast<int>((control->GetId() - 303) / 3), true);
}

void KLBWinSecretario::OnAnterior(CRORIridow* control)
{
    Escalonar(static_cast<int>((control->GetId() - 304) / 3), false);
}

void KLBWinSecretario::OnBandera(CRORIridow* control)
{
    CGFXButtonControl* b = Bandera(control->GetId());
    if (!b)
        return;
    // The box is changed first and read back, and the copy then takes its state; the other
    // handlers work out the new state before they set it.
    b->SetCheck(b->GetCheck() ? 0 : 1);
    const bool marcado = b->GetCheck() != 0;
    switch (control->GetId()) {
    case kIdUltimoAno: m_Copia.m_bUltimoAno = marcado; break;
    case kIdNacionales: m_Copia.m_bNacionales = marcado; break;
    case kIdExtranjeros: m_Copia.m_bExtranjeros = marcado; break;
    // This branch serves the free agents' box, but it takes any id without a case of its own. A
    // new box routed to this handler needs its own case, or it would change m_bSinClub.
    default:
        // Free agents belong to no league: the leagues go.
        m_Copia.m_bSinClub = marcado;
        if (marcado)
            for (int i = 0; i < m_nLigas; ++i) {
                Marcar(m_aLigas[i], false);
                m_Copia.MarcarCompeticion(m_anLigas[i], false);
            }
        break;
    }
}

void KLBWinSecretario::OnPie(CRORIridow* control)
{
    CGFXButtonControl* b = Bandera(control->GetId());
    if (!b)
        return;
    // Read before the three boxes are cleared, since afterwards the clicked one would look
    // unticked as well. A click on the ticked foot thus leaves none chosen.
    const bool marcado = b->GetCheck() == 0;
    Marcar(m_Zurdo, false);
    Marcar(m_Diestro, false);
    Marcar(m_Ambidiestro, false);
    Marcar(*b, marcado);
    const uint32_t id = control->GetId();
    m_Copia.m_nAtributo = !marcado ? CBusqueda::kCualquiera : id == kIdZurdo ? 1 : id == kIdDiestro ? 0 : 2;
}

void KLBWinSecretario::OnLiga(CRORIridow* control)
{
    const int i = static_cast<int>(control->GetId() - kIdLiga);
    if (i < 0 || i >= m_nLigas)
        return;
    const bool marcado = m_aLigas[i].GetCheck() == 0;
    Marcar(m_aLigas[i], marcado);
    m_Copia.MarcarCompeticion(m_anLigas[i], marcado);
    // Counterpart of the free agents' box: touching a league, even to untick it, turns the free
    // agents off, so that leagues and free agents are not asked for together.
    Marcar(m_Libres, false);
    m_Copia.m_bSinClub = false;
}

// Turns the region on at the first one, or off. Either way the country is dropped, because its
// index belongs to the list of the region chosen before.
void KLBWinSecretario::OnRegion(CRORIridow*)
{
    const bool marcado = m_Region.GetCheck() == 0;
    m_Copia.m_nRegion = marcado ? 0 : CBusqueda::kCualquiera;
    m_Copia.m_nIndiceRegion = CBusqueda::kCualquiera;
    m_Pais.SetCheck(0);
    MostrarRegion();
    MostrarPais();
}

void KLBWinSecretario::OnRegionPaso(CRORIridow* control)
{
    uint8_t& r = m_Copia.m_nRegion;
    if (r == CBusqueda::kCualquiera)
        return;
    if (control->GetId() == kIdRegionSiguiente) {
        if (r >= kNumRegionesSecretario - 1)
            return;
        ++r;
    } else {
        if (r == 0)
            return;
        --r;
    }
    // The region is shown first because this settles whether the country's box is enabled, which
    // AplicarPais then reads through MostrarPais.
    MostrarRegion();
    AplicarPais();
}

void KLBWinSecretario::OnPais(CRORIridow*)
{
    if (m_Copia.m_nRegion == CBusqueda::kCualquiera)
        return;
    // AplicarPais reads the box, so it is changed first. If the region has no named country,
    // MostrarPais takes the tick away again.
    m_Pais.SetCheck(m_Pais.GetCheck() ? 0 : 1);
    AplicarPais();
}

void KLBWinSecretario::OnPaisPaso(CRORIridow* control)
{
    uint8_t& i = m_Copia.m_nIndiceRegion;
    if (i == CBusqueda::kCualquiera)
        return;
    const bool siguiente = control->GetId() == kIdPaisSiguiente;
    // The search starts beside the current index and goes on in the same direction: with 4 and 6
    // named and 5 not, next goes from 4 to 6. Without a named country that way the choice stays as
    // it was.
    const int otro = PaisConNombreDesde(static_cast<int>(i) + (siguiente ? 1 : -1), siguiente ? 1 : -1);
    if (otro < 0)
        return;
    i = static_cast<uint8_t>(otro);
    MostrarPais();
}

// Unticking empties the field and the copy's name. What is typed while the box is ticked stays in
// the field until OnBuscar reads it.
void KLBWinSecretario::OnNombre(CRORIridow*)
{
    const bool marcado = m_CasillaNombre.GetCheck() == 0;
    Marcar(m_CasillaNombre, marcado);
    m_Copia.m_bFiltroNombre = marcado;
    if (marcado) {
        m_Nombre.Enable(true);
        m_Nombre.SetKeyboardFocus();
    } else {
        m_Nombre.SetText("");
        m_Nombre.Enable(false);
        m_Copia.SetNombre("");
    }
}

// Checks the criteria, asks before replacing a search the club already has, then creates the new
// one from the copy and gives it to the club's office. Any refusal on the way leaves the club's
// search as it was.
void KLBWinSecretario::OnBuscar(CRORIridow*)
{
    if (!GetEquipo())
        return;
    CHumanoEquipoClub* oficina = OficinaClub(*GetEquipo());
    if (!oficina)
        return;
    const CBusquedaJugadores& c = m_Copia;
    const bool nombre = c.m_bFiltroNombre;
    // A search needs someone to look for (quien) and somewhere to look (donde). A name counts as
    // both. Age alone sets just the first, so the message asks for more; age with a league ticked
    // goes through.
    bool quien = nombre;
    for (int k = 0; k < kNumEscalonados; ++k)
        quien = quien || Campo(k) != CBusqueda::kCualquiera;
    bool donde = nombre || c.m_bUltimoAno || c.m_bNacionales || c.m_bExtranjeros || c.m_bSinClub ||
                 c.m_nRegion != CBusqueda::kCualquiera || c.m_nIndiceRegion != CBusqueda::kCualquiera;
    for (int i = 0; i < m_nLigas; ++i)
        donde = donde || c.CompeticionMarcada(m_anLigas[i]);
    if (!quien || !donde) {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_MIXED::TX_NECESITORANGO, 1, 0, 0);
        return;
    }
    if (oficina->m_pBusqueda &&
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_MIXED::TX_NUEVA_BUSQUEDA,
                         GFXBitTipoMensaje(GFX_MB_SI) | GFXBitTipoMensaje(GFX_MB_NO), 0, 0) != GFX_MB_SI)
        return;
    // The name has to be in m_Copia before the assignment below, as the new search takes it from
    // there.
    if (nombre)
        m_Copia.SetNombre(m_Nombre.GetText());
    auto* nueva = NuevoObjeto<CBusquedaJugadores>(GetEquipo()->m_nId);
    *nueva = m_Copia;
    // Team and weeks are set after the assignment, which brings over the copy's own values for
    // both.
    nueva->m_nEquipo = static_cast<uint16_t>(GetEquipo()->m_nId);
    nueva->m_nSemanas = static_cast<uint8_t>(SemanasBusqueda(m_pSecretario ? m_nNivel : 0));
    // The result rows show players of the search about to be replaced, so they are closed before
    // the office receives the new one.
    if (m_bResultados)
        CerrarResultados();
    oficina->SetBusquedaSecretario(nueva);
    // The page follows the search the office now holds; the pointer to the one before must not be
    // used after the hand-over.
    m_pBusqueda = nueva;
    m_Copia.m_nSemanas = nueva->m_nSemanas;
    m_Copia.m_aResultados.clear();
    MostrarMensaje(tx_klbwinsecretario::TX_BUSCANDO, 375, false);
}

// ---- the secretary's area --------------------------------------------------------------------

void KLBWinSecretario::MostrarMensaje(const char* texto, int y, bool contratar)
{
    if (m_Dialogo.IsEmpty())
        m_Dialogo.Create("Graficos\\Secretario\\secre_dialogo.bmp", 0, -1, GFXGetDepth());
    const CRectangulo rc(15, y, 15 + 378, y + 143);
    // An existing box keeps the place it was created at, so when the height asked for differs it
    // is closed and created again below.
    if (m_Mensaje.IsCreated() && m_Mensaje.GetRect().top != y)
        m_Mensaje.Close();
    if (!m_Mensaje.IsCreated()) {
        m_Mensaje.Create(this, rc, "", 0x800, 0, CColor(255, 255, 255));
        m_Mensaje.SetFont("helneb11", false);
        if (!m_Dialogo.IsEmpty())
            m_Mensaje.SetImage(&m_Dialogo, 0);
    }
    m_Mensaje.SetText(texto);
    if (contratar) {
        if (!m_Contratar.IsCreated()) {
            m_Contratar.Crear(this,
                              EnImagen(CRectangulo(CPunto(15 + 280, y + 118), CTamano(kAnchoBotonSecretario, 34)),
                                       m_Bot.m_Off),
                              tx_MIXED::TX_CONTRATAR, 0x800, kIdContratar, CColor(255, 255, 255));
            m_Contratar.SetFont("helncb12", false);
            m_Bot.PonerOVaciar(m_Contratar);
        }
    } else {
        m_Contratar.Close();
    }
    Invalidate();
}

// Takes down the list of players found. It also runs when there is none, from the destructor for
// one, so the list is closed just if it exists.
void KLBWinSecretario::CerrarResultados()
{
    m_Scroll.Close();
    for (CBotonJugadorVenta& f : m_aFilas)
        f.Close();
    if (NumListas() > 0)
        CerrarLista(0);
    m_Leyenda.Close();
    // The player line lets go of its player before it closes, so it does not keep pointing at one
    // of a list that is gone.
    m_Info.PonerJugador(nullptr);
    m_Info.Close();
    m_bResultados = false;
}

// Fills the lower area according to the search: no search gives a prompt, a search not yet
// finished the waiting message, a finished one the list of players. The search is looked at before
// the secretary, so its results are shown even when the club no longer has one.
void KLBWinSecretario::CrearArea()
{
    const int prof = GFXGetDepth();
    // Closed before the check, so that the card goes away without a secretary and is made anew for
    // a different one.
    m_Ficha.Close();
    if (m_pSecretario) {
        if (m_Foto.IsEmpty())
            m_Foto.Create("Graficos\\Empleados\\4\\foto_normal.bmp", 0, -1, prof);
        m_Ficha.Crear(this, 35, 64, m_pSecretario);
        if (!m_Foto.IsEmpty())
            m_Ficha.SetImage(&m_Foto, 0);
    }
    if (m_bResultados)
        CerrarResultados();
    if (!m_pBusqueda) {
        if (!m_pSecretario)
            MostrarMensaje(tx_klbwinsecretario::TX_NECESITASSECRETARIOLARGO, 387, true);
        else
            MostrarMensaje(tx_klbwinsecretario::TX_SELECCIONABUSCARLARGO, 387, false);
        return;
    }
    if (m_pBusqueda->m_nSemanas != CBusqueda::kTerminada) {
        MostrarMensaje(tx_klbwinsecretario::TX_BUSCANDO, 375, false);
        return;
    }
    // The message box and the list take the same part of the screen, so the message and its button
    // go before the rows are created.
    m_Mensaje.Close();
    m_Contratar.Close();
    AnadirLista(3, 371, 7, 3, 0);
    CBotonJugadorVenta::CargarIconoDinero();
    CrearFilas(m_aFilas, kFilas, 3, 390);
    // Results that give no player are skipped, so the list can hold fewer rows than the search has
    // results.
    for (int i = 0; i < m_pBusqueda->GetNumResultados(); ++i)
        if (CJugador* j = m_pBusqueda->GetResultado(i))
            AnadirFila(j, 0);
    MostrarListaConBarra(m_Scroll, CRectangulo(408, 438, 422, 534), kIdScroll, kFilas, kFilas);
    m_Leyenda.Crear(this, CPunto(3, 559));
    if (m_LineaAbajo.IsEmpty())
        m_LineaAbajo.Create("Graficos\\Secretario\\linea_abajo.bmp", 0, -1, prof);
    CrearInfo(CRectangulo(0, 540, 401, 558));
    if (!m_LineaAbajo.IsEmpty())
        m_Info.SetImage(&m_LineaAbajo, 0);
    m_bResultados = true;
}

void KLBWinSecretario::OnContratarSecretario(CRORIridow*)
{
    if (!GetEquipo())
        return;
    EjecutarContratarEmpleado(this, GetEquipo(), kTipoSecretario);
    // The employee is looked up again instead of relying on the dialog's answer. Without a hiring
    // the page stays as it is, edited criteria included; with one it is rebuilt from the club's
    // search, so edits not yet searched for are lost.
    if (GetEquipo()->GetEmpleado(kTipoSecretario))
        ConstruirPagina();
}

// ---- paint -----------------------------------------------------------------------------------

void KLBWinSecretario::PaintWindow(CGFXDrawContext& dc)
{
    // The base paints first, so that the captions below are drawn on top of it.
    CKlbGFXDialogListas::PaintWindow(dc);
    if (!GetEquipo())
        return;
    auto texto = [&dc](int x, int y, int ancho, const char* t) {
        dc.Text(CRectangulo(x, y, x + ancho, y + 28), t ? t : "", GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    };
    dc.SetColorFG(CColor(204, 255, 255));
    dc.SetFont("helneb11");
    texto(405, 120, 230, tx_klbwinsecretario::TX_CRITERIOS);
    dc.SetFont("helncb12");
    texto(29, 187, 120, tx_MIXED::TX_EDAD);
    texto(29, 248, 120, tx_MIXED::TX_CALIDAD);
    texto(178, 127, 190, tx_MIXED::TX_DEMARCACION);
    texto(179, 187, 190, tx_MIXED::TX_ROL);
    texto(179, 248, 190, tx_MIXED::TX_PRECIO);
    texto(29, 308, 150, tx_klbwinseleccionpaises::TX_REGION);
    texto(215, 308, 150, tx_klbwinseleccionpaises::TX_PAIS);
    // A tick box's caption stands right of it, its line centred on the box.
    auto alLado = [&dc](CPunto casilla, int ancho, const char* t) {
        const CRectangulo rc = RectEtiquetaCasillaSecretario(casilla, ancho);
        dc.Text(rc, t ? t : "", GFX_TXT_LLENO | GFX_TXT_IZQUIERDA);
    };
    alLado(kSitioUltimoAno, 210, tx_klbwinsecretario::TX_ULTIMO);
    // In a community country the two nationality boxes get other captions, while their ids and the
    // flags in the copy stay the same.
    const bool comunitario = EsPaisComunitario(GetEquipo()->m_nPais);
    alLado(kSitioNacionales, 200, comunitario ? tx_klbwinsecretario::TX_COMUNITARIOS : tx_klbwinsecretario::TX_NACIONALES);
    alLado(kSitioExtranjeros, 200, comunitario ? tx_klbwinsecretario::TX_RESTOMUNDO : tx_klbwinsecretario::TX_EXTRANJEROS);
    alLado(kSitioLibres, 200, tx_klbwinsecretario::TX_LIBRES);
    // The foot captions are double-NUL lists: the second entry is the one in capitals.
    auto segunda = [](const char* lista) { return lista ? lista + std::strlen(lista) + 1 : ""; };
    // The legend's order is left, right, both, unlike m_nAtributo, where right is 0 and left is 1.
    // The two numberings must not be swapped for each other.
    alLado(kSitioAmbidiestro, 200, segunda(tx_MIXED::TX_LEYENDA[2]));
    alLado(kSitioDiestro, 100, segunda(tx_MIXED::TX_LEYENDA[1]));
    alLado(kSitioZurdo, 90, segunda(tx_MIXED::TX_LEYENDA[0]));
    // The typed name's caption on its box's line, as the other boxes' are; the field follows it.
    alLado(kSitioNombre, kAnchoEtiquetaNombre, tx_MIXED::TX_NOMBRE);
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    // There are places for four leagues, so no more captions are drawn; without a competition list
    // none are.
    for (int i = 0; i < m_nLigas && i < 4 && lista; ++i) {
        CCompeticion* comp = lista->Buscar(static_cast<int32_t>(m_anLigas[i]));
        if (!comp)
            continue;
        char nombre[32] = {};
        comp->GetNombreCorto(nombre, sizeof nombre);
        // Makes sure the text ends inside the buffer even if the short name fills all 32 bytes.
        nombre[sizeof nombre - 1] = '\0';
        // In capitals, accented letters too.
        alLado(kSitiosLiga[i], 100, MayusculasAnsi(nombre).c_str());
    }
}
