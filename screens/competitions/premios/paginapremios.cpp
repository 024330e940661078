// The managers, top scorers and goalkeepers award page: creation, the country's rows, the scroll
// and the drawing of the rows.
#include "screens/competitions/premios/paginapremios.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "competitions/competicion.h"
#include "competitions/listacompeticiones.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/formato.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/listamanagers.h"
#include "platform/lienzo/gfx/contexto.h"
#include "screens/competitions/premios/nombrepremio.h"
#include "screens/mapamensajes.h"
#include "texts/tx_comp_mundo.h"
#include "platform/win/cadenas.h"
#include "screens/pasoscomunes.h"

namespace {

// Shows the best manager, top scorer or goalkeeper of each division of a chosen country, one box
// per division. The three creators differ only in the kind they hand to Crear, which checks that
// there is something to show, builds the controls and calls CambiarPais. That fills m_aFilas from
// the received list or the leagues and returns the scroll to the top; Desplazar afterwards only
// moves m_nPrimeraFila. PaintWindow draws the rows visible from that index, so no row has a window
// of its own.
constexpr const char* kFondoPaginaPremios = "Graficos\\comps\\goleadores_ano\\fondo_goleadores_ano.jpg";

// The title of a page: the month's key formatted with the month's name in capitals, or the year's.
std::string TituloPaginaPremios(CPaginaPremios::ETipo tipo, int mes, int ano)
{
    namespace t = tx_comp_mundo;
    using E = CPaginaPremios::ETipo;
    // Month 0 stands for the year. The month titles cover managers and scorers;
    // MostrarPaginaPremios passes a month for managers only.
    if (mes == 0)
        return tipo == E::kManagers ? t::TEXTO_MANAGERSANO
                                    : (tipo == E::kGoleadores ? t::TEXTO_GOLEADORESANO : t::TEXTO_PORTEROSANO);
    return TituloMesPremio(tipo == E::kManagers ? t::TEXTO_MANAGERSMES : t::TEXTO_GOLEADORESMES, mes, ano);
}

}  // namespace

// There is no entry for divisions because this page's selector offers countries alone. Command 1
// rebuilds the rows, while the scroll entry only changes which of them are seen.
static const GFXW_MSGMAP_ENTRY kMapaPaginaPremios[] = {
    GFXW_CLICKS(CControlPaisDiv::kPrimeraOpcionPais, CControlPaisDiv::kUltimaOpcionPais, CPaginaPremios::OnElegirPais),
    GFXW_CLICK(1, CPaginaPremios::CambiarPais),
    GFXW_SCROLL(CPaginaPremios::kIdScroll, CPaginaPremios::Desplazar),
    {0, 0, 0, nullptr},
};
const GFXW_MSGMAP CPaginaPremios::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaPaginaPremios};

// The unnamed number is not used, here or in the two creators below. The list is taken by value so
// that it can be moved down into the page without another copy.
bool CPaginaPremios::CrearManagers(CRORIridow* padre, int mes, int ano, int, CListaPremios premios)
{
    return Crear(ETipo::kManagers, padre, mes, ano, std::move(premios));
}

bool CPaginaPremios::CrearGoleadores(CRORIridow* padre, int mes, int ano, int, CListaPremios premios)
{
    return Crear(ETipo::kGoleadores, padre, mes, ano, std::move(premios));
}

bool CPaginaPremios::CrearPorteros(CRORIridow* padre, int mes, int ano, int, CListaPremios premios)
{
    return Crear(ETipo::kPorteros, padre, mes, ano, std::move(premios));
}

// Reads the kind, month and year from the members, so Crear has to store them before asking.
// Scorers and goalkeepers are tested by country alone, without a date.
bool CPaginaPremios::PaisCalifica(uint16_t pais) const
{
    namespace p = PremiosTemporada;
    switch (m_eTipo) {
    case ETipo::kManagers:
        return p::PaisConPremioManagers(pais, m_nMes, m_nAno);
    case ETipo::kGoleadores:
        return p::PaisConGoleadores(pais);
    case ETipo::kPorteros:
        return p::PaisConPorteros(pais);
    }
    return false;
}

bool CPaginaPremios::Crear(ETipo tipo, CRORIridow* padre, int mes, int ano, CListaPremios premios)
{
    // Stored first because PaisCalifica, and later FilasDePais, work from these members and not
    // from the arguments.
    m_eTipo = tipo;
    m_nMes = mes;
    m_nAno = ano;
    m_bConLista = CContextoJuego::m_bPartidaOnline != 0;
    if (m_bConLista)
        m_Premios = std::move(premios);
    // A human manager's country must have something to show (an online client's scorers and
    // goalkeepers come from the server's list).
    if (!m_bConLista || tipo == ETipo::kManagers) {
        bool califica = false;
        // Stops at the first human manager whose country qualifies. Ids of 0xFFFF and above are
        // not looked up, and with no managers' list nobody qualifies and the page is refused.
        if (CListaManagers* managers = CContextoJuego::m_pListaManagers)
            for (int i = 0; i < managers->GetNum() && !califica; ++i) {
                const uint32_t id = (*managers)[i].m_nEquipo;
                const CEquipo* e = id < 0xFFFF ? EquipoPorId(id) : nullptr;
                califica = e && PaisCalifica(e->m_nPais);
            }
        if (!califica)
            return false;
    }
    // Like the test above, this comes before the dialog is created, so a refusal leaves no window
    // behind.
    if (mes < 0 || mes > 12)
        return false;
    const std::string titulo = TituloPaginaPremios(tipo, mes, ano);
    if (!CrearDialogo(padre, kIdPantalla, nullptr))
        return false;
    // The top bar names the award the page shows.
    Titulo().PonerTexto(tipo == ETipo::kManagers     ? tx_comp_mundo::TEXTO_TITULO_MANAGERS
                        : tipo == ETipo::kGoleadores ? tx_comp_mundo::TEXTO_TITULO_GOLEADORES
                                                     : tx_comp_mundo::TEXTO_TITULO_PORTEROS);
    // Only the two yearly pages name a help page of their own; for managers m_pszAyuda stays as it
    // was.
    if (tipo == ETipo::kGoleadores)
        m_pszAyuda = "ayuda\\los_goleadores_del_año.htm";
    else if (tipo == ETipo::kPorteros)
        m_pszAyuda = "ayuda\\los_porteros_del_año.htm";
    Fondo().Create(kFondoPaginaPremios);
    const int yTitulo = tipo == ETipo::kManagers ? 112 : 113;
    m_Titulo.Create(this, CRectangulo(56, yTitulo, 56 + 360, yTitulo + 15), titulo.c_str(), 0, 0);
    m_Titulo.SetFont("helncr11");
    m_Titulo.SetColorFG(CColor(255, 255, 255));
    // Scorers and goalkeepers share one box picture, managers have another. PaintWindow does
    // without the mask, or without the box, if either failed to load.
    if (tipo == ETipo::kManagers) {
        m_Caja.Create("Graficos\\comps\\managers_ano\\caja_managers.bmp");
        m_CajaAlfa.CreateAlpha("Graficos\\comps\\managers_ano\\caja_managers_alpha.bmp");
    } else {
        m_Caja.Create("Graficos\\comps\\goleadores_ano\\caja_gol.bmp");
        m_CajaAlfa.CreateAlpha("Graficos\\comps\\goleadores_ano\\caja_gol_alpha.bmp");
    }
    m_Scroll.Crear(this, CRectangulo(440, 140, 456, 560), kIdScroll);
    // A provisional range of one row; CambiarPais sets the real one as soon as the rows are known,
    // which is why the scroll is created before the selector.
    m_Scroll.SetRangeStep(1, kFilasVisibles, 1, kFilasVisibles, true);
    m_Scroll.SetPos(0, true);
    // Countries only; the selector starts on the user's club's country and sends command 1.
    m_Selector.SetData(CControlPaisDiv::kSoloPaises);
    m_Selector.Crear(this, 500, 128, 1, GetEquipoUsuario());
    // Fills the rows for the starting country directly, so the page has its content by the time
    // Crear returns.
    CambiarPais();
    return true;
}

// Gives one row per division from either source in the same form, so that the scroll and the
// drawing need not know where it came from. A country that is not found gives an empty vector.
std::vector<CPaginaPremios::CFila> CPaginaPremios::FilasDePais(int pais) const
{
    std::vector<CFila> filas;
    if (m_bConLista) {
        for (const CPaisPremio& p : m_Premios) {
            if (static_cast<int>(p.m_nPais) != pais)
                continue;
            for (const CLigaPremio& l : p.m_aLigas)
                for (size_t k = 0; k < l.m_aSubs.size(); ++k) {
                    const CSubPremio& s = l.m_aSubs[k];
                    CFila f;
                    f.m_nCompeticion = static_cast<int32_t>(l.m_nId);
                    f.m_nSub = static_cast<int>(k);
                    f.m_nEquipo = static_cast<uint16_t>(s.m_nMejorEquipo);
                    // The winner is the first entry of the division's list, so the order in which
                    // it arrives matters. With no entries the player stays at the row's default;
                    // managers need just the club set above.
                    if (m_eTipo != ETipo::kManagers && !s.m_aEquipos.empty()) {
                        f.m_nJugador = static_cast<uint16_t>(s.m_aEquipos[0].m_nJugador);
                        f.m_nCuenta = static_cast<int>(s.m_aEquipos[0].m_nValor);
                    }
                    filas.push_back(f);
                }
        }
        return filas;
    }
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    for (int32_t id : PremiosTemporada::IdsLigas(static_cast<uint16_t>(pais))) {
        CCompeticion* c = CompeticionPorId(id);
        // The test of c inside the loop makes a competition that cannot be found give no rows, as
        // does one without groups of its own.
        for (int k = 0; c && k < c->GetNumGruposPropios(); ++k) {
            // k is still the group's real number when one is left out, so m_nSub can differ from
            // the row's place: if group 0 is skipped, group 1 becomes the first row.
            if (!lista->TieneMasEquipos(id, k))
                continue;
            CFila f;
            f.m_nCompeticion = id;
            f.m_nSub = k;
            if (m_eTipo == ETipo::kManagers) {
                f.m_nEquipo = PremiosTemporada::MejorManagerSubcompeticion(id, k);
            } else {
                // Filled by the league through the reference: the figure that goes beside the
                // player's name.
                int cuenta = 0;
                f.m_nJugador = m_eTipo == ETipo::kGoleadores ? c->GetMejorGoleador(k, cuenta) : c->GetMejorPortero(k, cuenta);
                f.m_nCuenta = cuenta;
                const CJugador* j = f.m_nJugador && CContextoJuego::m_pListaJugadores
                                        ? CContextoJuego::m_pListaJugadores->GetJugador(f.m_nJugador)
                                        : nullptr;
                // The league answers with a player only, so the club is the one he belongs to now,
                // or 0 when there is no player.
                f.m_nEquipo = j ? j->m_nEquipo : 0;
            }
            filas.push_back(f);
        }
    }
    return filas;
}

// Runs at creation and on each command 1. The rows are replaced whole and the view goes back to
// the first, since an old position could lie past the end of a shorter country.
void CPaginaPremios::CambiarPais(CRORIridow*)
{
    m_nPais = m_Selector.GetPais();
    m_aFilas = FilasDePais(m_nPais);
    m_nPrimeraFila = 0;
    const int filas = GetNumFilas();
    if (m_Scroll.IsCreated()) {
        m_Scroll.SetRangeStep(filas, kFilasVisibles, 1, kFilasVisibles, true);
        m_Scroll.SetPos(0, true);
        // With fewer rows than fit, the bar is disabled and shrunk to an empty rectangle so that
        // it disappears; the next long country puts it back. The rectangle here has to match the
        // one in Crear.
        if (filas >= kFilasVisibles) {
            m_Scroll.Enable(true);
            m_Scroll.Move(CRectangulo(440, 140, 456, 560));
        } else {
            m_Scroll.Enable(false);
            m_Scroll.Move(CRectangulo(0, 0, 0, 0));
        }
        m_Scroll.Invalidate();
    }
    Invalidate();
}

// Keeps the last screen full: with three rows more than fit, positions 0, 1 and 2 are kept and any
// from 3 on gives 3. With exactly as many as fit it is always 0, and a negative position also
// gives 0.
int CPaginaPremios::PrimeraFila(int posicion, int filas)
{
    if (filas >= kFilasVisibles && posicion >= filas - kFilasVisibles)
        return filas - kFilasVisibles;
    return posicion < 0 ? 0 : posicion;
}

void CPaginaPremios::Desplazar(CRORIridow*)
{
    // The scroll's position is not used raw: it is held to the last full screen first, and without
    // a scroll the view stays at the top.
    m_nPrimeraFila = PrimeraFila(m_Scroll.IsCreated() ? m_Scroll.GetPos() : 0, GetNumFilas());
    Invalidate();
}

void CPaginaPremios::OnElegirPais(CRORIridow* control)
{
    m_Selector.ElegirPais(control);
}

std::vector<CPaginaPremios::CFila> CPaginaPremios::FilasVisibles() const
{
    std::vector<CFila> filas;
    // Stops at the end of the rows or when the screen is full, whichever comes first, so a short
    // country gives fewer and an empty one none.
    for (int i = m_nPrimeraFila; i < GetNumFilas() && static_cast<int>(filas.size()) < kFilasVisibles; ++i)
        filas.push_back(m_aFilas[static_cast<size_t>(i)]);
    return filas;
}

void CPaginaPremios::PaintWindow(CGFXDrawContext& dc)
{
    // The dialog paints first, as the boxes are drawn over its background.
    CKlbGFXDialog::PaintWindow(dc);
    const std::vector<CFila> filas = FilasVisibles();
    for (size_t i = 0; i < filas.size(); ++i) {
        const CFila& f = filas[i];
        // Counted from the first visible row, not from the start of m_aFilas, so scrolling changes
        // the contents of the boxes and not their places.
        const int y = kPrimeraY + kPasoY * static_cast<int>(i);
        if (!m_Caja.IsEmpty())
            m_CajaAlfa.IsEmpty() ? dc.DrawBitmap(m_Caja, 69, y) : dc.DrawMix(m_Caja, m_CajaAlfa, 69, y);
        CCompeticion* c = CompeticionPorId(f.m_nCompeticion);
        char nombre[500] = {};
        // Chooses the group's name when the competition has groups and its own otherwise. If the
        // call answers null the buffer is emptied, and an unknown competition leaves it empty from
        // the start.
        if (c && (c->GetNumGruposPropios() != 0 ? c->GetNombreGrupo(f.m_nSub, nombre, sizeof nombre)
                                                : c->GetNombre(nombre, sizeof nombre)) == nullptr)
            nombre[0] = 0;
        dc.SetFont("helcb11");
        // The division's name in white where the box is dark behind it, else in what reads on it (a
        // light box turned it white on light grey).
        const CRectangulo rcNombre(181, y + 7, 309, y + 21);
        dc.SetColorFG(dc.ColorLegible(rcNombre, CColor(255, 255, 255)));
        DibujarNombrePremio(dc, rcNombre, CopiaMayusculasConOrdinales(nombre).c_str());
        // Back to black for the names below, because the division's name may have been drawn in
        // white.
        dc.SetColorFG(CColor(0, 0, 0));
        CEquipo* equipo = EquipoPorId(f.m_nEquipo);
        if (m_eTipo == ETipo::kManagers) {
            // Without a club there is no manager to name: the box keeps only its division and the
            // next row follows.
            if (!equipo)
                continue;
            DibujarNombrePremio(dc, CRectangulo(118, y + 24, 260, y + 42), equipo->GetNombreManager());
            DibujarNombrePremio(dc, CRectangulo(262, y + 24, 399, y + 42), equipo->GetNombreCorto());
            if (CGFXSurface* escudo = equipo->GetEscudoNano())
                dc.DrawBitmap(*escudo, 81, y + 8);
            continue;
        }
        // The row keeps only the player's id, so the player is fetched at each painting; id 0 or
        // an unknown one leaves the box with its division's name alone.
        const CJugador* j = f.m_nJugador && CContextoJuego::m_pListaJugadores
                                ? CContextoJuego::m_pListaJugadores->GetJugador(f.m_nJugador)
                                : nullptr;
        if (!j)
            continue;
        // The name stops short of the count beside it.
        DibujarNombrePremio(dc, CRectangulo(kNombreIzq, y + 24, kCuentaIzq - 2, y + 42), j->GetNombre());
        // A scorer's goals, a goalkeeper's goals conceded ("35 Goals" under a goalkeeper read as his own).
        char cuenta[64];
        // The cast makes the argument match %ld, and a long word is cut at 63 characters instead
        // of overrunning the buffer.
        std::snprintf(cuenta, sizeof cuenta, "%ld %s", static_cast<long>(f.m_nCuenta),
                      m_eTipo == ETipo::kPorteros ? tx_comp_mundo::TEXTO_ENCAJADOS_ABRE : tx_comp_mundo::TEXTO_GOLES_ABRE);
        DibujarNombrePremio(dc, CRectangulo(kCuentaIzq, y + 24, kCuentaDer, y + 42), cuenta);
        // The club is optional here: without it the player and his figure still stand, with no
        // club name or crest.
        if (equipo) {
            DibujarNombrePremio(dc, CRectangulo(kCuentaDer + 2, y + 24, kEquipoDer, y + 42), equipo->GetNombreCorto());
            if (CGFXSurface* escudo = equipo->GetEscudoNano())
                dc.DrawBitmap(*escudo, 79, y + 10);
        }
    }
}
