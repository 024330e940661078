// The own club of a virtual competition (972): the filters, the two player lists and the squad composed
// on ACCEPT.
#include "screens/competitions/info/pantallaequipopropio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>

#include "app/selectorpaises.h"
#include "club/plantilla.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/contexto.h"
#include "screens/competitions/info/pantallaseleccionsimuladormundial.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_pantallaseleccionsimuladormundial.h"

namespace txp = tx_pantallaseleccionsimuladormundial;

namespace {

using PEP = CPantallaEquipoPropio;

// The position buttons and the lines of both lists use runs of consecutive ids, from which their
// handlers work out the index; new ids must not fall inside these runs. Both scroll bars share
// OnScroll.
const GFXW_MSGMAP_ENTRY kMapaEquipoPropio[] = {
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionPais, CControlPaisDiv::kUltimaOpcionPais,
                CPantallaEquipoPropio::OnElegirPais),
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionDivision, CControlPaisDiv::kUltimaOpcionDivision,
                CPantallaEquipoPropio::OnElegirDivision),
    GFXW_CLICK(PEP::kIdSelector, CPantallaEquipoPropio::OnSelector),
    GFXW_CLICK(PEP::kIdElegirClub, CPantallaEquipoPropio::ElegirClub),
    GFXW_CLICK(PEP::kIdTodaDivision, CPantallaEquipoPropio::TodaDivision),
    GFXW_CLICK(PEP::kIdAnadir, CPantallaEquipoPropio::Anadir),
    GFXW_CLICK(PEP::kIdQuitar, CPantallaEquipoPropio::Quitar),
    GFXW_CLICK(PEP::kIdAceptar, CPantallaEquipoPropio::Aceptar),
    GFXW_CLICK(PEP::kIdCancelar, CPantallaEquipoPropio::Cancelar),
    GFXW_CLICKS(PEP::kIdPosicionTodas, PEP::kIdPosicionTodas + PEP::kNumFiltrosPosicion - 1,
                CPantallaEquipoPropio::FiltrarPosicion),
    GFXW_CLICKS(PEP::kIdPrimeraLinea, PEP::kIdPrimeraLinea + PEP::kLineasLista - 1, CPantallaEquipoPropio::ElegirLinea),
    GFXW_CLICKS(PEP::kIdPrimeraLineaPlantilla, PEP::kIdPrimeraLineaPlantilla + PEP::kLineasPlantilla - 1,
                CPantallaEquipoPropio::ElegirLineaPlantilla),
    GFXW_SCROLLS(PEP::kIdScrollLista, PEP::kIdScrollPlantilla, CPantallaEquipoPropio::OnScroll),
    {0, 0, 0, nullptr},
};

// Layout: the filters on the left, the offered players, the two move buttons, the squad.
constexpr int kXFiltrosPropio = 12, kAnchoFiltrosPropio = 136;
constexpr int kYListasPropio = 104, kAltoLineaPropio = 18;
constexpr int kXListaPropio = 160, kAnchoListaPropio = 232;
constexpr int kXMoverPropio = 410, kAnchoMoverPropio = 84;
constexpr int kXPlantillaPropio = 496, kAnchoPlantillaPropio = 150;
// The bar stands 2 to the right of its list: the squad ends at 496 + 150 = 646, so its bar runs
// from 648 to 662.
constexpr int kAnchoScrollPropio = 14;

const CColor kTextoPropio(255, 255, 255);
const CColor kPlacaPropio(28, 44, 82);
const CColor kPlacaElegidaPropio(52, 80, 156);  // white reads on it
const CColor kBordePropio(120, 150, 210);

CListaEquipos* EquiposPropio()
{
    return CContextoJuego::m_pListaEquipos;
}

// Texts pass through here before they reach "%s" or a control, where a null pointer must not
// arrive.
const char* TextoPropio(const char* t)
{
    return t ? t : "";
}

// The player's worth in the lists: the mean of his four basic skills.
int MediaPropio(const CJugador& j)
{
    return j.MediaBasicas();
}

const char* DemarcacionPropio(const CJugador& j)
{
    // A position outside 0 to 3 is shown as position 0, which keeps the index within the first
    // four texts.
    const int d = j.m_nDemarcacion < 4 ? j.m_nDemarcacion : 0;
    return TextoPropio(tx_MIXED::TX_DEMARC1[d]);
}

const char* ClubPropio(uint32_t id)
{
    // Id 0, an unknown id and a missing team list all give an empty name.
    CEquipo* e = EquiposPropio() && id ? EquiposPropio()->GetEquipo(id) : nullptr;
    return e ? e->GetNombreCorto() : "";
}

}  // namespace

const GFXW_MSGMAP CPantallaEquipoPropio::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaEquipoPropio};

// When set, ElegirClub calls this instead of the map selector. It gets the clubs that may not be
// chosen and answers the club's id, or 0 for none.
uint32_t (*CPantallaEquipoPropio::s_pElegirClub)(CPantallaEquipoPropio*, const CLista<uint32_t>&) = nullptr;

// ---- buttons and lines ------------------------------------------------------------------------------

void CBotonEquipoPropio::PaintWindow(CGFXDrawContext& dc)
{
    const CRectangulo rc = CliRect();
    const bool activo = IsEnabled();
    // The checked colour wins over the pointer's highlight, and a disabled button does not light
    // up under the pointer.
    const CColor placa = GetCheck() ? kPlacaElegidaPropio
                                    : (activo && IsPointerOver() ? CColor(48, 70, 120) : kPlacaPropio);
    dc.FillRect(rc, placa);
    dc.Frame(rc, activo ? kBordePropio : CColor(70, 80, 100));
    dc.SetFont("helncb12");
    // Only a disabled button's caption is faded halfway into its ground: white still reads then.
    dc.SetColorFG(kTextoPropio);
    dc.Text(rc, GetText(), activo ? 0 : GFX_TXT_MEDIO);
}

void CLineaEquipoPropio::Poner(const CJugador* jugador, bool elegida, bool conClub)
{
    // The line only borrows the player. A null player makes an empty line, which is disabled and
    // cannot be shown as chosen, whatever is passed in elegida.
    m_pJugador = jugador;
    m_bElegida = jugador && elegida;
    m_bConClub = conClub;
    Enable(jugador != nullptr, false);
    Invalidate();
}

void CLineaEquipoPropio::PaintWindow(CGFXDrawContext& dc)
{
    const CRectangulo rc = CliRect();
    dc.FillRect(rc, m_bElegida ? kPlacaElegidaPropio : kPlacaPropio, m_pJugador ? 256 : 128);
    // An empty line gets its ground only; everything below may rely on a player.
    if (!m_pJugador)
        return;
    const CJugador& j = *m_pJugador;
    const int ancho = rc.Width();
    dc.SetFont("helncb12");
    dc.SetColorFG(kTextoPropio);
    // The columns are measured from the right edge. At a width of 232 the position starts at 176,
    // the mean at 206 and the club at 98, leaving the name 4 to 96; the squad's lines, 150 wide
    // and without a club, give the name 4 to 92.
    const int xPos = ancho - 56, xMedia = ancho - 26;
    const int xClub = m_bConClub ? xPos - 78 : xPos;
    dc.Text(CRectangulo(4, 0, xClub - 2, rc.Height()), j.GetNombre(), GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    if (m_bConClub)
        dc.Text(CRectangulo(xClub, 0, xPos - 2, rc.Height()), ClubPropio(j.m_nEquipo),
                GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    dc.Text(CRectangulo(xPos, 0, xMedia - 2, rc.Height()), DemarcacionPropio(j), 0);
    char cifra[16];
    std::snprintf(cifra, sizeof cifra, "%d", MediaPropio(j));
    dc.SetColorFG(CColor(255, 230, 120));
    dc.Text(CRectangulo(xMedia, 0, ancho - 2, rc.Height()), cifra, 0);
}

// ---- the screen -------------------------------------------------------------------------------------

CPantallaEquipoPropio::~CPantallaEquipoPropio()
{
    // Lowered first, so that a notice from the selector while the controls close ends in
    // OnSelector at once instead of rebuilding the list.
    m_bCreada = false;
    CerrarControles(m_ScrollLista, m_ScrollPlantilla, m_aLineas, m_aLineasPlantilla, m_Selector);
    Close();
}

CBotonEquipoPropio& CPantallaEquipoPropio::Boton(uint32_t id)
{
    switch (id) {
    case kIdElegirClub: return m_ElegirClub;
    case kIdTodaDivision: return m_TodaDivision;
    case kIdAnadir: return m_Anadir;
    case kIdQuitar: return m_Quitar;
    case kIdAceptar: return m_Aceptar;
    case kIdCancelar: return m_Cancelar;
    default: break;
    }
    // The subtraction is unsigned, so an id below the first position button wraps to a huge
    // number. Such ids, like those past the last button, give button 0.
    const uint32_t k = id - kIdPosicionTodas;
    return m_aPosiciones[k < kNumFiltrosPosicion ? k : 0];
}

int CPantallaEquipoPropio::Init(CRORIridow* padre, CEquipo*, int)
{
    // The club and the slot come from this shared request; the team and value passed to Init are
    // not used.
    const CEquipoPropioVirtual peticion = EquipoPropio();
    m_pClub = EquiposPropio() && peticion.equipo ? EquiposPropio()->GetEquipo(peticion.equipo) : nullptr;
    // The slot's range is settled here once, because Aceptar later indexes the slots with it
    // unchecked.
    if (!m_pClub || peticion.hueco < 0 || peticion.hueco >= CSeleccionVirtual::kHuecos)
        return 0;
    m_nHueco = peticion.hueco;
    const int creado = CrearDialogo(padre, kIdPantalla, m_pClub);
    if (!creado)
        return 0;
    m_pszAyuda = "ayuda\\crear.equipo.competicion.virtual.htm";
    if (Titulo().IsCreated())
        Titulo().PonerTexto(txp::TX_EP_TITULO);
    // The squad is edited as a list of pointers of the screen's own. The club itself stays
    // untouched until Aceptar, so cancelling has nothing to undo.
    for (int i = 0; i < m_pClub->GetNumJugadores(); ++i)
        if (CJugador* j = m_pClub->GetJugador(i))
            m_aPlantilla.push_back(j);
    // A club that already has more players than the limit may keep them: with a limit of 25 and 28
    // players the maximum becomes 28. It is fixed here and does not shrink when players are taken
    // out.
    m_nMaxPlantilla = std::max(kMaxPlantilla, static_cast<int>(m_aPlantilla.size()));

    auto boton = [&](CBotonEquipoPropio& b, const CRectangulo& rc, const char* texto, uint32_t id) {
        b.Create(this, rc, TextoPropio(texto), 0x800, id);
    };
    const int x0 = kXFiltrosPropio, x1 = kXFiltrosPropio + kAnchoFiltrosPropio;
    m_NombreClubFiltro.Create(this, CRectangulo(x0, 282, x1, 298), "", 0x800, 0, kTextoPropio);
    m_NombreClubFiltro.SetFont("helncb12", false);
    boton(m_ElegirClub, CRectangulo(x0, 300, x1, 322), txp::TX_EP_ELEGIR_CLUB, kIdElegirClub);
    boton(m_TodaDivision, CRectangulo(x0, 326, x1, 348), txp::TX_EP_TODA_DIVISION, kIdTodaDivision);
    const char* const posiciones[kNumFiltrosPosicion] = {txp::TX_EP_TODOS, txp::TX_EP_PORTEROS, txp::TX_EP_DEFENSAS,
                                                         txp::TX_EP_CENTROCAMPISTAS, txp::TX_EP_DELANTEROS};
    for (uint32_t k = 0; k < kNumFiltrosPosicion; ++k) {
        // The five buttons stand 26 apart and are 22 high: the first at 372, the last from 476 to
        // 498.
        const int y = 372 + 26 * static_cast<int>(k);
        boton(m_aPosiciones[k], CRectangulo(x0, y, x1, y + 22), posiciones[k], kIdPosicionTodas + k);
    }
    m_aPosiciones[0].SetCheck(1, false);

    for (int i = 0; i < kLineasLista; ++i) {
        // One less than the line height leaves a gap between lines. The ids follow the line
        // number, as ElegirEnLista expects.
        const int y = kYListasPropio + kAltoLineaPropio * i;
        m_aLineas[i].Create(this, CRectangulo(kXListaPropio, y, kXListaPropio + kAnchoListaPropio, y + kAltoLineaPropio - 1),
                            "", 0x800, kIdPrimeraLinea + static_cast<uint32_t>(i));
    }
    for (int i = 0; i < kLineasPlantilla; ++i) {
        const int y = kYListasPropio + kAltoLineaPropio * i;
        m_aLineasPlantilla[i].Create(
            this, CRectangulo(kXPlantillaPropio, y, kXPlantillaPropio + kAnchoPlantillaPropio, y + kAltoLineaPropio - 1),
            "", 0x800, kIdPrimeraLineaPlantilla + static_cast<uint32_t>(i));
    }
    boton(m_Anadir, CRectangulo(kXMoverPropio, 220, kXMoverPropio + kAnchoMoverPropio, 246), txp::TX_EP_ANADIR,
          kIdAnadir);
    boton(m_Quitar, CRectangulo(kXMoverPropio, 256, kXMoverPropio + kAnchoMoverPropio, 282), txp::TX_EP_QUITAR,
          kIdQuitar);
    // The limits text, drawn by PaintWindow, starts 4 below the last squad line and is 16 high; 26
    // puts the buttons 6 below it.
    const int yBotones = kYListasPropio + kAltoLineaPropio * kLineasPlantilla + 26;
    boton(m_Aceptar, CRectangulo(kXPlantillaPropio, yBotones, kXPlantillaPropio + 70, yBotones + 26),
          tx_MIXED::TX_ACEPTAR, kIdAceptar);
    boton(m_Cancelar, CRectangulo(kXPlantillaPropio + 74, yBotones, kXPlantillaPropio + kAnchoPlantillaPropio, yBotones + 26),
          tx_MIXED::TX_CANCELAR, kIdCancelar);

    // Must be set before the selector is created, or OnSelector would ignore the notice it sends
    // while being built.
    m_bCreada = true;
    // The selector starts on the club's own division and tells the screen at once (the list is made then).
    m_Selector.Crear(this, kXFiltrosPropio, 80, kIdSelector, m_pClub);
    // Fills the lists whether or not that notice came. A second run does no harm, since Refiltrar
    // starts from an empty list.
    Refiltrar();
    return creado;
}

void CPantallaEquipoPropio::PaintWindow(CGFXDrawContext& dc)
{
    // The base screen paints first, so that the headings end up on top of it.
    CKlbGFXDialog::PaintWindow(dc);
    if (!m_pClub)
        return;
    dc.SetFont("helncb12");
    dc.SetColorFG(kTextoPropio);
    char texto[160];
    // Counts all the players the filters let through, not just the lines in view.
    std::snprintf(texto, sizeof texto, "%s (%d)", TextoPropio(txp::TX_EP_JUGADORES), static_cast<int>(m_aLista.size()));
    dc.Text(CRectangulo(kXListaPropio, kYListasPropio - 20, kXListaPropio + kAnchoListaPropio, kYListasPropio - 3), texto,
            GFX_TXT_IZQUIERDA);
    char etiqueta[kTamTexto];
    std::snprintf(texto, sizeof texto, "%s",
                  EtiquetaConValor(etiqueta, m_pClub->GetNombreCorto(), std::to_string(m_aPlantilla.size()).c_str()));
    dc.Text(CRectangulo(kXPlantillaPropio, kYListasPropio - 20, kXPlantillaPropio + kAnchoPlantillaPropio + kAnchoScrollPropio + 4,
                        kYListasPropio - 3),
            texto, GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    const int yLimites = kYListasPropio + kAltoLineaPropio * kLineasPlantilla + 4;
    char limites[96];
    // The text itself is the format string, so each translation needs exactly two integer fields,
    // the minimum first and the maximum second.
    std::snprintf(limites, sizeof limites, TextoPropio(txp::TX_EP_LIMITES), kMinPlantilla, m_nMaxPlantilla);
    const int n = static_cast<int>(m_aPlantilla.size());
    // The same limits decide in ActualizarBotones whether ACCEPT is enabled, so the reddish colour
    // and the disabled button go together.
    dc.SetColorFG(n < kMinPlantilla || n > m_nMaxPlantilla ? CColor(255, 140, 120) : CColor(170, 230, 170));
    dc.Text(CRectangulo(kXPlantillaPropio, yLimites, kXPlantillaPropio + kAnchoPlantillaPropio + kAnchoScrollPropio + 4,
                        yLimites + 16),
            limites, GFX_TXT_IZQUIERDA | GFX_TXT_LLENO);
    dc.SetColorFG(kTextoPropio);
    dc.Text(CRectangulo(kXFiltrosPropio, 358, kXFiltrosPropio + kAnchoFiltrosPropio, 371), txp::TX_EP_POSICION,
            GFX_TXT_IZQUIERDA);
}

CLista<uint32_t> CPantallaEquipoPropio::ClubesOtrosHuecos() const
{
    const CSeleccionVirtual& s = SeleccionVirtual();
    std::vector<uint32_t> ids;
    // Both bounds are needed: the count says how many slots are in play, kHuecos how many the
    // array has. Left out are this screen's own slot, empty slots and the own club, so the own
    // club's players can still be offered.
    for (int i = 0; i < s.numEquipos && i < CSeleccionVirtual::kHuecos; ++i)
        if (i != m_nHueco && s.huecos[i].equipo != 0 && (!m_pClub || s.huecos[i].equipo != m_pClub->m_nId))
            ids.push_back(s.huecos[i].equipo);
    return IdsSinRepetir(std::move(ids));
}

bool CPantallaEquipoPropio::EnPlantilla(const CJugador* j) const
{
    // Compares the pointers, not the ids, so both lists must hold the same player objects that the
    // clubs hold.
    return std::find(m_aPlantilla.begin(), m_aPlantilla.end(), j) != m_aPlantilla.end();
}

void CPantallaEquipoPropio::Refiltrar()
{
    m_aLista.clear();
    // The choice is an index into the list just emptied and would point at another player
    // afterwards. The squad's choice is left alone, as that list does not change here.
    m_nElegidaLista = -1;
    CListaEquipos* equipos = EquiposPropio();
    const CLista<uint32_t> otros = ClubesOtrosHuecos();
    auto otroHueco = [&](uint32_t id) {
        for (int i = 0; i < otros.GetNum(); ++i)
            if (otros[i] == id)
                return true;
        return false;
    };
    // Without a selector the competition is 0, which matches no club below; only a chosen club
    // could then fill the list.
    const uint16_t competicion = m_Selector.IsCreated() ? m_Selector.GetCompeticion() : 0;
    CCompeticion* c = CContextoJuego::m_pListaCompeticiones && competicion
                          ? CContextoJuego::m_pListaCompeticiones->Buscar(competicion)
                          : nullptr;
    const int grupo = m_Selector.GetGrupo();
    auto delFiltro = [&](const CEquipo& e) {
        // A club chosen on the map overrides the division, so it may belong to any competition.
        if (m_nClubFiltro != 0)
            return e.m_nId == m_nClubFiltro;
        // 0 and 0xFFFF mean that no division is chosen; without this test they would match clubs
        // that carry the same value.
        if (competicion == 0 || competicion == 0xFFFF || e.m_nCompeticion != competicion)
            return false;
        // The group matters only where there are several; with one group, or when the competition
        // is not found, every club of the division passes.
        return !c || c->GetNumGrupos() <= 1 || c->EsEquipoDeGrupo(grupo, e.m_nId);
    };
    const int reales = equipos ? equipos->GetNumEquiposReales() : 0;
    for (int p = 0; p < reales; ++p) {
        CEquipo* e = equipos->GetEquipoPosicion(p);
        // The own club is not excluded. A player taken out of the squad still belongs to it until
        // ACCEPT, so he shows up here again once the filters match.
        if (!e || otroHueco(e->m_nId) || !delFiltro(*e))
            continue;
        for (int i = 0; i < e->GetNumJugadores(); ++i) {
            CJugador* j = e->GetJugador(i);
            // A negative position filter takes every position. Players already in the squad are
            // skipped, although their clubs still hold them.
            if (!j || EnPlantilla(j) || (m_nPosicion >= 0 && j->m_nDemarcacion != m_nPosicion))
                continue;
            m_aLista.push_back(j);
        }
    }
    // Best mean first, then by name in byte order: B with 75, D with 80 and C with 80 come out as
    // C, D, B. Full ties keep the order of the clubs.
    std::stable_sort(m_aLista.begin(), m_aLista.end(), [](const CJugador* a, const CJugador* b) {
        if (MediaPropio(*a) != MediaPropio(*b))
            return MediaPropio(*a) > MediaPropio(*b);
        return std::strcmp(a->GetNombre(), b->GetNombre()) < 0;
    });
    m_NombreClubFiltro.SetText(m_nClubFiltro ? ClubPropio(m_nClubFiltro) : "");
    Rellenar();
}

void CPantallaEquipoPropio::PonerScroll(CScrollBarKlb& s, CRORIridow* padre, const CRectangulo& rc, uint32_t id, int n,
                                        int lineas)
{
    // The bar exists only while the entries outnumber the lines; Rellenar takes a missing bar to
    // mean "start at entry 0".
    if (n > lineas) {
        if (!s.IsCreated())
            s.Crear(padre, rc, id);
        // The old position is kept across a refill, so the list does not jump, but is limited to
        // the new range: with 30 entries, 20 lines and position 15 it becomes 10.
        const int pos = s.GetPos();
        s.SetRangeStep(n, lineas, 1, lineas, false);
        s.SetPos(std::clamp(pos, 0, n - lineas), false);
        s.Invalidate();
    } else if (s.IsCreated()) {
        s.Close();
    }
}

void CPantallaEquipoPropio::Rellenar()
{
    // A list right of x (the offered players with their clubs, the squad without): its scroll bar, then
    // its lines from the bar's position.
    auto rellenar = [this](CScrollBarKlb& scroll, int x, uint32_t idScroll, const std::vector<CJugador*>& entradas,
                           CLineaEquipoPropio* lineas, int n, int elegida, bool conClub) {
        const CRectangulo barra(x + 2, kYListasPropio, x + 2 + kAnchoScrollPropio,
                                kYListasPropio + kAltoLineaPropio * n);
        // The bar must be brought up to date before its position is read, because a shorter list
        // may have moved or closed it.
        PonerScroll(scroll, this, barra, idScroll, static_cast<int>(entradas.size()), n);
        const int primera = scroll.IsCreated() ? scroll.GetPos() : 0;
        for (int i = 0; i < n; ++i) {
            const int k = primera + i;
            const bool hay = k >= 0 && k < static_cast<int>(entradas.size());
            if (lineas[i].IsCreated())
                lineas[i].Poner(hay ? entradas[static_cast<size_t>(k)] : nullptr, k == elegida, conClub);
        }
    };
    rellenar(m_ScrollLista, kXListaPropio + kAnchoListaPropio, kIdScrollLista, m_aLista, m_aLineas, kLineasLista,
             m_nElegidaLista, true);
    rellenar(m_ScrollPlantilla, kXPlantillaPropio + kAnchoPlantillaPropio, kIdScrollPlantilla, m_aPlantilla,
             m_aLineasPlantilla, kLineasPlantilla, m_nElegidaPlantilla, false);
    ActualizarBotones();
    Invalidate();
}

void CPantallaEquipoPropio::ActualizarBotones()
{
    const int n = static_cast<int>(m_aPlantilla.size());
    // Enable is called only when the state really changes.
    auto poner = [](CGFXControl& b, bool activo) {
        if (b.IsCreated() && b.IsEnabled() != activo)
            b.Enable(activo);
    };
    // These conditions mirror the checks in the handlers; a changed limit has to be changed in
    // both places.
    poner(m_Anadir, m_nElegidaLista >= 0 && n < m_nMaxPlantilla);
    poner(m_Quitar, m_nElegidaPlantilla >= 0);
    poner(m_Aceptar, n >= kMinPlantilla && n <= m_nMaxPlantilla);
    poner(m_TodaDivision, m_nClubFiltro != 0);
}

void CPantallaEquipoPropio::OnSelector(CRORIridow*)
{
    if (!m_bCreada)
        return;
    // A country or division chosen lists that division again, whatever club was chosen on the map.
    m_nClubFiltro = 0;
    Refiltrar();
}

void CPantallaEquipoPropio::OnElegirPais(CRORIridow* control)
{
    // Only passes the click on. The list is rebuilt in OnSelector, once the selector sends its own
    // notice.
    m_Selector.ElegirPais(control);
}

void CPantallaEquipoPropio::OnElegirDivision(CRORIridow* control)
{
    m_Selector.ElegirDivision(control);
}

void CPantallaEquipoPropio::ElegirClub(CRORIridow*)
{
    // The same clubs that Refiltrar leaves out, so no club can be picked whose players would not
    // be listed.
    const CLista<uint32_t> excluidos = ClubesOtrosHuecos();
    uint32_t elegido = 0;
    if (s_pElegirClub) {
        elegido = s_pElegirClub(this, excluidos);
    } else {
        const int r = CSelectorPaises::Ejecutar(this, excluidos);
        // Tested while still signed: a result of -1 would otherwise turn into 4294967295.
        elegido = r > 0 ? static_cast<uint32_t>(r) : 0;
    }
    // No choice, an id beyond 16 bits or an unknown club leaves the present filter and list
    // unchanged.
    if (elegido == 0 || elegido > 0xFFFF || !EquiposPropio() || !EquiposPropio()->GetEquipo(elegido))
        return;
    m_nClubFiltro = elegido;
    Refiltrar();
}

void CPantallaEquipoPropio::TodaDivision(CRORIridow*)
{
    if (m_nClubFiltro == 0)
        return;
    m_nClubFiltro = 0;
    Refiltrar();
}

void CPantallaEquipoPropio::FiltrarPosicion(CRORIridow* control)
{
    if (!control)
        return;
    // Unsigned, so an id below the first button wraps to a large number and fails the same test as
    // one too high.
    const uint32_t k = control->GetId() - kIdPosicionTodas;
    if (k >= kNumFiltrosPosicion)
        return;
    // The buttons act as a radio group: exactly one stays checked, even when the checked one is
    // pressed again.
    for (uint32_t i = 0; i < kNumFiltrosPosicion; ++i)
        m_aPosiciones[i].SetCheck(i == k ? 1 : 0);
    // Button 0 gives -1, every position; buttons 1 to 4 give 0 to 3, the values compared with
    // m_nDemarcacion.
    m_nPosicion = static_cast<int>(k) - 1;
    Refiltrar();
}

void CPantallaEquipoPropio::ElegirEnLista(CRORIridow* control, uint32_t primera, int lineas, CScrollBarKlb& scroll,
                                          const std::vector<CJugador*>& entradas, int& elegida)
{
    if (!control)
        return;
    const int i = static_cast<int>(control->GetId() - primera);
    // From the line on the screen to the entry in the list: at scroll position 5 the third line, i
    // = 2, is entry 7. Clicks on lines past the last entry are dropped.
    const int k = (scroll.IsCreated() ? scroll.GetPos() : 0) + i;
    if (i < 0 || i >= lineas || k >= static_cast<int>(entradas.size()))
        return;
    // A second click on the chosen line clears the choice. elegida refers to the caller's own
    // member, so Rellenar already sees the new value.
    elegida = k == elegida ? -1 : k;
    Rellenar();
}

void CPantallaEquipoPropio::ElegirLinea(CRORIridow* control)
{
    ElegirEnLista(control, kIdPrimeraLinea, kLineasLista, m_ScrollLista, m_aLista, m_nElegidaLista);
}

void CPantallaEquipoPropio::ElegirLineaPlantilla(CRORIridow* control)
{
    ElegirEnLista(control, kIdPrimeraLineaPlantilla, kLineasPlantilla, m_ScrollPlantilla, m_aPlantilla,
                  m_nElegidaPlantilla);
}

void CPantallaEquipoPropio::Anadir(CRORIridow*)
{
    // Checks the choice and the room in the squad itself instead of relying on the button being
    // disabled.
    if (m_nElegidaLista < 0 || m_nElegidaLista >= static_cast<int>(m_aLista.size()) ||
        static_cast<int>(m_aPlantilla.size()) >= m_nMaxPlantilla)
        return;
    // Fetched before the erase, after which the index would name the next player.
    CJugador* j = m_aLista[static_cast<size_t>(m_nElegidaLista)];
    m_aPlantilla.push_back(j);
    // Taking one entry out keeps the rest sorted, so refilling the lines is enough and the clubs
    // need not be searched again.
    m_aLista.erase(m_aLista.begin() + m_nElegidaLista);
    m_nElegidaLista = -1;
    // Cleared along with the other choice, so that after a move nothing is chosen in either list
    // and both move buttons go off.
    m_nElegidaPlantilla = -1;
    Rellenar();
}

void CPantallaEquipoPropio::Quitar(CRORIridow*)
{
    if (m_nElegidaPlantilla < 0 || m_nElegidaPlantilla >= static_cast<int>(m_aPlantilla.size()))
        return;
    m_aPlantilla.erase(m_aPlantilla.begin() + m_nElegidaPlantilla);
    m_nElegidaPlantilla = -1;
    // The player goes back among those offered when the filters take him.
    Refiltrar();
}

void CPantallaEquipoPropio::Aceptar(CRORIridow*)
{
    const int n = static_cast<int>(m_aPlantilla.size());
    CListaEquipos* equipos = EquiposPropio();
    // Nothing is moved unless the whole squad is within the limits, so a refused ACCEPT leaves all
    // clubs as they were.
    if (!m_pClub || !equipos || n < kMinPlantilla || n > m_nMaxPlantilla)
        return;
    CEquipo& club = *m_pClub;
    // Those who leave go to the free players; those who come leave their clubs.
    std::vector<CJugador*> antes;
    // The players are copied out first, because QuitarJugador changes the club's own list, which
    // must not be walked at the same time.
    for (int i = 0; i < club.GetNumJugadores(); ++i)
        if (CJugador* j = club.GetJugador(i))
            antes.push_back(j);
    CEquipo* libres = equipos->GetEquipo(CEquipo::kIdLibres);
    for (CJugador* j : antes) {
        // Those who stay are left alone, so they keep their place in the club.
        if (EnPlantilla(j))
            continue;
        QuitarJugador(club, j->m_nId);
        j->m_nEquipo = static_cast<uint16_t>(CEquipo::kIdLibres);
        // Without a team of free players the player still leaves the club and carries its id, but
        // is entered nowhere.
        if (libres)
            AnadirJugador(*libres, j);
    }
    for (CJugador* j : m_aPlantilla) {
        // This is the club's own EnPlantilla, which takes an id; the screen's method of that name
        // looks in the composed squad. Only newcomers go on from here.
        if (club.EnPlantilla(j->m_nId))
            continue;
        // The old club is known only from m_nEquipo, so it has to be left before the field is
        // overwritten below. 0 means there is no club to leave.
        if (j->m_nEquipo != 0)
            if (CEquipo* anterior = equipos->GetEquipo(j->m_nEquipo))
                QuitarJugador(*anterior, j->m_nId);
        j->m_nEquipo = static_cast<uint16_t>(club.m_nId);
        AnadirJugador(club, j);
    }
    // Written after all the moves, so the slot names the club only once its squad is complete.
    SeleccionVirtual().huecos[m_nHueco].equipo = static_cast<uint16_t>(club.m_nId);
    EndModal(915);
}

void CPantallaEquipoPropio::Cancelar(CRORIridow*)
{
    EndModal(900);
}

void CPantallaEquipoPropio::OnScroll(CRORIridow*)
{
    // Scrolling changes neither list nor choice; only the lines are filled again from the new
    // positions, for both lists whichever bar moved.
    Rellenar();
}
