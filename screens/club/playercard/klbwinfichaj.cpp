// The player card screen: the requested player's labels and panels, the three menu bars and the
// commands on the player.
#include "screens/club/playercard/klbwinfichaj.h"

#include <algorithm>
#include <cstdio>

#include "app/barraemergente.h"
#include "app/enlacewidgets.h"
#include "app/pantallasonline.h"
#include "app/ventanamensaje.h"
#include "club/cesiones.h"
#include "club/cajaequipo.h"
#include "club/entrenamientoclub.h"
#include "club/humanoequipoclub.h"
#include "club/ofertas.h"
#include "club/personalclub.h"
#include "club/plantilla.h"
#include "competitions/competicion.h"
#include "core/aviso.h"
#include "core/cesion.h"
#include "core/contexto.h"
#include "core/contextopasos.h"
#include "core/contrato.h"
#include "core/empleados.h"
#include "core/enlacecompeticiones.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/ofertaclub.h"
#include "core/ofertajugador.h"
#include "core/opciones.h"
#include "core/peticioncesion.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "screens/mapamensajes.h"
#include "screens/pasoscomunes.h"
#include "screens/club/playercard/dlgcesion.h"
#include "screens/club/playercard/dlgelegirjugadorcambio.h"
#include "screens/club/training/dlgentrenamiento.h"
#include "screens/competitions/widgets/filaclasificacion.h"
#include "texts/sin_contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj.h"
#include "texts/tx_klbwinfichaj_ofertas.h"
#include "texts/tx_klbwinfichaj_renovar.h"

namespace {

// Buttons in a row share one ranged entry, and the handler works out the choice from the control's
// id: 151 and 152 both reach OnElegirCambio, which tells slot 0 from slot 1 by it. The bonus boxes
// have scattered ids, so each has its own entry to OnPrima, which looks the id up in a table of
// its own; a new box needs an entry here and a row there. The row of zeros ends the map.
const GFXW_MSGMAP_ENTRY kMapaFicha[] = {
    GFXW_CLICK(1302, KLBWinFichaj::OnTransferible),
    GFXW_CLICK(1303, KLBWinFichaj::OnDespedir),
    GFXW_CLICK(1306, KLBWinFichaj::OnBajarFilial),
    GFXW_CLICK(1307, KLBWinFichaj::OnCedible),
    GFXW_CLICK(1308, KLBWinFichaj::OnNacionalizar),
    GFXW_CLICK(1311, KLBWinFichaj::OnPromocionar),
    GFXW_CLICK(1313, KLBWinFichaj::OnCartera),
    GFXW_CLICK(1304, KLBWinFichaj::MostrarFisio),
    GFXW_CLICK(1321, KLBWinFichaj::MostrarTacticas),
    GFXW_CLICK(1320, KLBWinFichaj::MostrarEntrenamiento),
    GFXW_CLICKS(111, 117, KLBWinFichaj::OnElegirDiaEntrenamiento),
    GFXW_CLICKS(101, 103, KLBWinFichaj::OnSesionEntrenamiento),
    GFXW_CLICK(110, KLBWinFichaj::OnEntrenadores),
    GFXW_CLICKS(141, 144, KLBWinFichaj::OnGrupoSeguro),
    GFXW_CLICK(1451, KLBWinFichaj::OnTratarLesion),
    GFXW_CLICK(1309, KLBWinFichaj::MostrarHistorial),
    GFXW_CLICKS(KLBWinFichajHistorial::kIdCarrera, KLBWinFichajHistorial::kIdTemporada, KLBWinFichaj::OnVistaHistorial),
    GFXW_CLICKS(KLBWinFichajHistorial::kIdSoloLiga, KLBWinFichajHistorial::kIdTodas, KLBWinFichaj::OnFiltroHistorial),
    GFXW_CLICKS(1841, 1843, KLBWinFichaj::OnTipoTablaHistorial),
    GFXW_CLICK(1835, KLBWinFichaj::OnTablaGrafica),
    GFXW_CLICK(1312, KLBWinFichaj::MostrarOfertas),
    GFXW_CLICK(1421, KLBWinFichaj::OnPedirCesion),
    GFXW_CLICK(1305, KLBWinFichaj::MostrarContrato),
    GFXW_CLICK(501, KLBWinFichaj::OnEnviarContrato),
    GFXW_CLICK(1404, KLBWinFichaj::OnMasAnos),
    GFXW_CLICK(1405, KLBWinFichaj::OnMenosAnos),
    GFXW_CLICK(8015, KLBWinFichaj::OnIncorporacionAlFinal),
    GFXW_CLICK(8016, KLBWinFichaj::OnIncorporacionInmediata),
    GFXW_CLICK(1413, KLBWinFichaj::OnPrima),
    GFXW_CLICK(1414, KLBWinFichaj::OnPrima),
    GFXW_CLICK(8000, KLBWinFichaj::OnPrima),
    GFXW_CLICK(8003, KLBWinFichaj::OnPrima),
    GFXW_CLICK(8006, KLBWinFichaj::OnPrima),
    GFXW_CLICK(8009, KLBWinFichaj::OnPrima),
    GFXW_CLICKS(151, 152, KLBWinFichaj::OnElegirCambio),
    // 1550 is both the offers' REFUSE button (a click) and their scroll bar (its notifications).
    GFXW_CLICKS(1500, 1540, KLBWinFichaj::OnAceptarOferta),
    GFXW_CLICKS(1550, 1590, KLBWinFichaj::OnRechazarOferta),
    GFXW_CLICKS(1600, 1640, KLBWinFichaj::OnAceptarCesion),
    GFXW_CLICKS(1650, 1690, KLBWinFichaj::OnRechazarCesion),
    GFXW_SCROLL(1550, KLBWinFichaj::OnScrollOfertas),
    {0, 0, 0, nullptr},
};

// A player registered with this id counts as a reserve in Init.
constexpr uint16_t kEquipoBolsaFicha = 9955;
constexpr uint32_t kPrimeraBolsaFicha = 9900;  // ids from here on are pools and free agents
// Four negotiations fill a club. A loan request is then refused outright, while a contract offer
// still passes when one of the four is already with the same player.
constexpr int kMaxNegociacionesFicha = 4;
constexpr unsigned kMaxCedidosFicha = 4;        // players on loan a club may take
constexpr unsigned kCedidosParaPedir = 3;       // the card offers LOAN PLAYER below this many
// Compared with the country of the receiving club's league: only there does a loan request ask for
// the number of weeks.
constexpr int kPaisInglaterra = 30;
// Sent as the number of weeks when the receiving club's league is in any other country, where no
// dialog asks for them.
constexpr uint8_t kSemanasFueraDeInglaterra = 255;
// An exclusive bound: at 24 a player can still be promoted from the reserves, at 25 the option is
// gone.
constexpr int kEdadFilialFicha = 25;
constexpr int kPartidosFilial = 9;       // more matches for the first team keep a player up
constexpr int kEsperaCambio_ms = 3000;   // a change done is reported for this long
const CColor kColorEtiquetaFicha(204, 236, 255);
// Wide enough for the longest language's "information not available" over the contract panel.
constexpr int kAnchoInfoNoDisponible = 236;

constexpr int kSonidoPagina = 76;
// The contract page's checks.
constexpr unsigned kMaxPropiosFicha = 30;           // the board's squad size for a signing
constexpr uint32_t kPrimerEquipoSinClubFicha = 9950;  // ids from here on are no club to pay
constexpr double kCasaCocheFicha = 200000000.0;     // what house and car cost the club at once
constexpr uint8_t kClausulaFilialFicha = 0x40;      // the terms concern the reserves
// Where the training dialogs open over the card.
constexpr int kXDialogoEntrenamiento = 238, kYDialogoEntrenamiento = 50;

// The club's office holds its training plan under a more general type, so the cast can fail; that,
// a null club and a club with no office all give null. OnSesionEntrenamiento tests the page's plan
// before it assigns anything.
CEntrenamientoClub* PlanEntrenamiento(const CEquipo* e)
{
    return e && e->m_pOficina ? dynamic_cast<CEntrenamientoClub*>(e->m_pOficina->m_pEntrenamiento) : nullptr;
}

// Null when there is no club, no list or no such competition. The checks on foreigners in this
// screen read null as "no limit".
CCompeticion* CompeticionFicha(const CEquipo* e)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    return l && e ? l->Buscar(static_cast<int32_t>(e->m_nCompeticion)) : nullptr;
}

// A club with no office has a balance of 0, so OnEnviarContrato then refuses an immediate offer
// that costs anything and lets one of 0 through this check.
double SaldoSemanaFicha(CEquipo& club)
{
    return club.m_pOficina ? CCajaEquipo(club).GetSaldoSemana(CHumanoEquipoClub::SemanaActual()) : 0.0;
}

// What the board lets the club pay for the player: his release clause and 50 millions more when
// his contract has one, else the larger of 1.8 times the clause his level and age are worth and a
// tenth of the season's first transfer money; never above the money available now.
double LimiteDirectivaFicha(CEquipo& club, const CJugador& j)
{
    // With a fixed clause of 30 millions the base is 80 millions. Without one, a computed clause
    // of 10 millions gives 18, and first transfer money of 250 millions gives 25, so the base is
    // 25; if only 20 millions are available now, the result is 20.
    double base;
    if (j.m_Contrato.m_nFlags & CContrato::kClausulaFijada) {
        base = static_cast<double>(j.m_Contrato.m_fClausula) + 50000000.0;
    } else {
        const double valorInicial = club.m_pOficina ? static_cast<double>(CCajaEquipo(club).GetValorSemana(0)) : 0.0;
        // The shift takes a quarter of the sum of the basic qualities, rounded down: a sum of 318
        // enters as 79.
        const double clausula = 1.8 * static_cast<double>(CalcularClausulaRescision(
                                          static_cast<int>(club.m_nNivel), j.SumaBasicas() >> 2, j.GetEdad()));
        base = std::max(clausula, 0.1 * valorInicial);
    }
    return std::min(base, CPanelFichaje::DineroDisponible(club));
}

}  // namespace

// Chained to the base dialog's map, so a message that kMapaFicha does not list is looked up there.
const GFXW_MSGMAP KLBWinFichaj::gfxwMsgMap = {&CKlbGFXDialog::gfxwMsgMap, kMapaFicha};

KLBWinFichaj::~KLBWinFichaj()
{
    // The pages and controls are windows inside this one, so they are closed while it still exists
    // and the card's own window goes last.
    CerrarPaginas();
    CerrarControles(m_TituloPagina, m_BarraSeguimiento, m_BarraMercado, m_BarraEntrenador, m_TituloContrato,
                    m_Demarcacion, m_EstadoMercado, m_Nombre, m_Contrato, m_Jugador, m_Datos);
    Close();
}

bool KLBWinFichaj::PaginaDisponible(int pagina)
{
    // A page the card cannot make is offered disabled.
    return pagina >= kPaginaTacticas && pagina <= kPaginaOfertas;
}

// Which page the card opens with. The test is on the club where the player is registered, not on
// his contract, so a player under contract with the club but registered elsewhere is treated as
// another club's.
int KLBWinFichaj::PaginaPedida(const CJugador& jugador, const CEquipo& club, int pagina, bool verOfertas)
{
    // For such a player the page asked for is ignored: the offers when they were requested,
    // otherwise the contract.
    if (jugador.m_nEquipo != club.m_nId)
        return verOfertas ? kPaginaOfertas : kPaginaContrato;
    // The history page needs statistics to show; without them the card falls back to the tactics
    // page, as it does for a page number out of range.
    if (pagina == kPaginaHistorial && !jugador.TieneEstadisticas())
        return kPaginaTacticas;
    return pagina >= kPaginaTacticas && pagina <= kPaginaOfertas ? pagina : kPaginaTacticas;
}

// Builds the card from the shared request, which whoever opens the card must have filled in first;
// with no player in it, or if the dialog cannot be created, it returns 0. It also corrects the
// request's flags, and does so before CrearBarras, Show and the contract commands read them.
int KLBWinFichaj::Init(CRORIridow* padre, CEquipo* equipo, int)
{
    CPeticionFichaJugador& peticion = PeticionFichaJugador();
    m_pJugador = peticion.m_pJugador;
    if (!m_pJugador)
        return 0;
    if (!CrearDialogo(padre, kIdPantalla, equipo))
        return 0;
    Titulo().PonerTexto(tx_klbwinfichaj::TX_TITULOFICHAJUGADOR);
    m_Cabecera.Crear(this, equipo);
    // Only ever raised here: a value the opener already set is kept. The flag decides whether the
    // contract panel and the follow-up bar exist, how the signing page is created, and it goes
    // along with an offer to HacerOferta.
    if (equipo && m_pJugador->m_Contrato.m_nEquipo == equipo->m_nId)
        peticion.m_bTraspaso = 1;
    m_pszAyuda = "ayuda\\ficha_del_jugador.htm";
    // With this cleared the market side has no offers option, and Show does not ask for the offers
    // page.
    if (OpcionActiva(OPCION_FINANZAS_AUTOMATICAS))
        peticion.m_bOtroClub = 0;
    const CEquipo* filial = equipo ? equipo->GetFilial() : nullptr;
    // Three cases make a reserve: registered under the pool id 9955, on the club's own second
    // list, or, with the reserves option on, registered with the reserve club. The result picks
    // the trainer commands, limits the market ones and marks an offer's terms as being for the
    // reserves.
    m_bReserva = m_pJugador->m_nEquipo == kEquipoBolsaFicha ||
                 (equipo && equipo->EstaEnSegundaLista(m_pJugador->m_nId)) ||
                 (OpcionActiva(OPCION_FILIAL) && filial && m_pJugador->m_nEquipo == filial->m_nId);

    m_Nombre.Create(this, CRectangulo(15, 64, 486, 76), m_pJugador->GetNombreCompleto(), 0x800, 0,
                    kColorEtiquetaFicha);
    m_Nombre.SetFont("helneb11", false);
    // As tall as its face with an accent over a capital ("À VENDRE"), the line was lower than the
    // face; and as wide as the room between the position's words and the photo, about the same middle.
    m_EstadoMercado.Create(this, CRectangulo(190, 80, 369, 96), "", 0x800, 0, kColorEtiquetaFicha);
    m_EstadoMercado.SetFont("helcb11", false);
    // A position of 4 or more takes word 0, so the index stays among the first four words.
    const int linea = m_pJugador->m_nDemarcacion < 4 ? m_pJugador->m_nDemarcacion : 0;
    m_Demarcacion.Create(this, CRectangulo(19, 83, 207, 93), tx_MIXED::TX_DEMARC2[linea], 0x800, 0,
                         kColorEtiquetaFicha);
    m_Demarcacion.SetFont("helcb11", false);
    m_Jugador.Crear(this, CRectangulo(16, 96, 208, 334), m_pJugador);
    m_Datos.Crear(this, CRectangulo(210, 96, 350, 334), m_pJugador);
    // The contract's figures are shown only when the request allows it; otherwise the title below
    // becomes the wider "not available" line and no panel is created.
    if (peticion.m_bTraspaso)
        m_Contrato.Crear(this, CRectangulo(352, 95, 670, 335), m_pJugador, true);
    if (peticion.m_bTraspaso)
        m_TituloContrato.Create(this, CRectangulo(512, 83, 512 + 78, 83 + 13), tx_klbwinfichaj::TX_CONTRATO, 0x800, 0,
                                kColorEtiquetaFicha);
    else
        m_TituloContrato.Create(this, CRectangulo(430, 83, 430 + kAnchoInfoNoDisponible, 83 + 13),
                                tx_klbwinfichaj::TX_INFONODISPONIBLE, 0x800, 0, kColorEtiquetaFicha);
    m_TituloContrato.SetFont("helcb11", false);
    // Runs after m_EstadoMercado exists, because it measures that label's rectangle to choose a
    // face.
    ActualizarEstadoMercado();
    CrearBarras();
    return 1;
}

void KLBWinFichaj::OpcionPagina(CBarraMenuFicha& barra, int id, const char* texto, int pagina)
{
    barra.AnadirOpcion(id, texto, 0, 0);
    // The option just added is the last one, at count minus one: with three options in the bar it
    // is number 2. The lookup therefore has to follow the addition directly.
    barra.GetOpcion(barra.GetNumOpciones() - 1)->PonerActiva(PaginaDisponible(pagina));
}

// Fills the three bars according to who has the player, the game options and whether a match is in
// play. A bar left with no options is closed again, and AbrirPagina later skips bars that are not
// created. The set is built once from Init, so commands that change the player do not alter it.
void KLBWinFichaj::CrearBarras()
{
    CJugador& j = *m_pJugador;
    const CPeticionFichaJugador& peticion = PeticionFichaJugador();
    // This goes by where the player is registered. OpcionesContrato asks separately who owns him,
    // because the two can differ.
    const bool propio = GetEquipo() && j.m_nEquipo == GetEquipo()->m_nId;
    const bool enJuego = CKlbGFXDialog::s_bPartidoEnJuego;
    const bool opcionFilial = OpcionActiva(OPCION_FILIAL);
    const CEquipo* filial = GetEquipo() ? GetEquipo()->GetFilial() : nullptr;
    // The age limit applies only with the reserves option on; without it a reserve of any age can
    // be promoted as long as he keeps his qualities.
    const bool promocionable = j.ConservaCualidades() && (!opcionFilial || j.GetEdad() < kEdadFilialFicha);

    // TRAINER.
    CBarraMenuFicha& entrenador = m_BarraEntrenador;
    entrenador.Crear(this, CRectangulo(15, 557, 143, 573), tx_MIXED::TX_ENTRENADOR, 0, 0);
    if (propio) {
        if (!OpcionActiva(OPCION_AMISTOSO)) {
            // Injuries and insurance are left out under automatic finances and while a match is
            // being played.
            if (!OpcionActiva(OPCION_FINANZAS_AUTOMATICAS) && !enJuego)
                OpcionPagina(entrenador, kFisio, tx_klbwinfichaj::TX_FISIOSEGURO, kPaginaFisio);
            if (m_bReserva) {
                if (promocionable)
                    entrenador.AnadirOpcion(kPromocionar, tx_klbwinfichaj::TX_PROMOCIONAR_A, 0, 0);
            } else {
                // Training is offered only to first-team players and only while the game has a
                // current match.
                if (CContextoJuego::m_pPartidoActual)
                    OpcionPagina(entrenador, kEntrenamiento, tx_klbwinfichaj::TX_ENTRENAR, kPaginaEntrenamiento);
                // GetFilial can answer with the club itself, which counts as having no reserve
                // club. OnBajarFilial makes the same test before it moves anyone.
                if (opcionFilial && filial && filial != GetEquipo())
                    entrenador.AnadirOpcion(kBajarFilial, tx_klbwinfichaj::TX_BAJARFILIAL, 0, 0);
            }
        }
        OpcionPagina(entrenador, kTacticas, tx_MIXED::TX_TACTICAS, kPaginaTacticas);
    } else if (opcionFilial && m_bReserva && filial && j.m_nEquipo == filial->m_nId &&
               j.GetEdad() < kEdadFilialFicha && j.ConservaCualidades()) {
        // A player of the reserve club is registered under that club's id, so he fails the test
        // for the club's own players and needs this branch to be promoted.
        entrenador.AnadirOpcion(kPromocionar, tx_klbwinfichaj::TX_PROMOCIONAR_A, 0, 0);
    }
    if (entrenador.GetNumOpciones() == 0)
        entrenador.Close();

    // MARKET.
    if (!OpcionActiva(OPCION_FINANZAS_AUTOMATICAS)) {
        // The portfolio option is added in every case, so this bar is never empty and needs no
        // closing test like the other two.
        CBarraMenuFicha& mercado = m_BarraMercado;
        mercado.Crear(this, CRectangulo(185, 557, 314, 573), tx_MIXED::TX_MERCADO, 0, 0);
        mercado.AnadirOpcion(kCartera, tx_klbwinfichaj::TX_METER_CARTERA, 0, 0);
        if (peticion.m_bOtroClub)
            OpcionPagina(mercado, kOfertas, tx_MIXED::TX_OFERTAS, kPaginaOfertas);
        OpcionesContrato(mercado, propio, enJuego, opcionFilial);
    }

    // FOLLOW-UP.
    if (peticion.m_bTraspaso) {
        m_BarraSeguimiento.Crear(this, CRectangulo(343, 557, 471, 573), tx_MIXED::TX_SEGUIMIENTO, 0, 0);
        if (j.TieneEstadisticas())
            OpcionPagina(m_BarraSeguimiento, kHistorial, tx_MIXED::TX_HISTORIAL, kPaginaHistorial);
        if (m_BarraSeguimiento.GetNumOpciones() == 0)
            m_BarraSeguimiento.Close();
    }
}

// Adds the market commands that depend on ownership. Without a club none are added and the bar
// keeps what it already has.
void KLBWinFichaj::OpcionesContrato(CBarraMenuFicha& mercado, bool propio, bool enJuego, bool opcionFilial)
{
    if (!GetEquipo())
        return;
    CJugador& j = *m_pJugador;
    // Being the club's player and being owned by it are separate questions. One who is the club's
    // but not owned by it gets neither a loan request nor an offer, and the method returns with
    // nothing added.
    const bool delClub = GetEquipo()->EsJugadorDelClub(&j);
    const bool propietario = GetEquipo()->EsPropietario(&j);
    if (!propietario) {
        // Another club's player: a loan request while the club has room for one, and the offer.
        if (!delClub && j.m_nEquipo < kPrimeraBolsaFicha && GetNumCedidos(*GetEquipo()) < kCedidosParaPedir)
            mercado.AnadirOpcion(kPedirCesion, tx_klbwinfichaj::TX_PEDIRCESION, 0, 0);
        if (!delClub)
            OpcionPagina(mercado, kContrato, tx_MIXED::TX_HACEROFERTA, kPaginaContrato);
        return;
    }
    OpcionPagina(mercado, kContrato, tx_MIXED::TX_RENOVAR, kPaginaContrato);
    // First-team players get these commands in any case; reserves only while the reserves option
    // is on. Dismissal is also held back during a match, but listing a player for transfer or loan
    // is not.
    if ((propio && !m_bReserva) || (m_bReserva && opcionFilial)) {
        if (!enJuego)
            mercado.AnadirOpcion(kDespedir, tx_MIXED::TX_DESPEDIR, 0, 0);
        mercado.AnadirOpcion(kTransferible, tx_klbwinfichaj::TX_TRANSFERIR, 0, 0);
        mercado.AnadirOpcion(kCedible, tx_klbwinfichaj::TX_CEDIBLE, 0, 0);
    }
    // Naturalising makes sense only for a nationality the club's competition treats as foreign, so
    // with no competition found the option is left out. The value 255 rules it out as well as 127.
    CCompeticion* c = CompeticionFicha(GetEquipo());
    // A nationalised player (127) is offered nothing more.
    if (c && c->EsPaisExtranjero(j.m_nNacionalidad) && j.m_nNacionalizacion != 255 && j.m_nNacionalizacion != 127)
        mercado.AnadirOpcion(kNacionalizar, tx_MIXED::TX_NACIONALIZAR, 0, 0);
}

// Called once from Init and again after each change of the two market flags, since the label does
// not follow the player by itself.
void KLBWinFichaj::ActualizarEstadoMercado()
{
    const bool venta = m_pJugador->EsTransferible();
    const bool cesion = m_pJugador->EsCedible();
    // Both flags together are tested first; otherwise a player who is up for sale and for loan
    // would stop at the loan text. With neither flag the label is emptied.
    const char* estado = venta && cesion ? tx_klbwinfichaj::TX_TRANSFERIBLECEDIBLE
                         : cesion        ? tx_klbwinfichaj::TX_JUGADORCEDIBLE
                         : venta         ? tx_klbwinfichaj::TX_TRANSFERIBLE
                                         : "";
    // Both states at once run long in some languages ("AUSLEIHBAR UND TRANSFERLISTE"): a narrower
    // face where the line's face does not hold them.
    m_EstadoMercado.SetFont(GFXFuenteQueCabe({"helcb11", "helncb11", "helncb10"}, estado,
                                             m_EstadoMercado.GetRect().Width()),
                            false);
    m_EstadoMercado.SetText(estado);
}

void KLBWinFichaj::OnTransferible(CRORIridow*)
{
    AlternarTransferible(*m_pJugador, GetEquipo(), kEsperaCambio_ms);
    ActualizarEstadoMercado();
}

void KLBWinFichaj::OnCedible(CRORIridow*)
{
    AlternarCedible(*m_pJugador, GetEquipo(), kEsperaCambio_ms);
    ActualizarEstadoMercado();
}

void KLBWinFichaj::OnCartera(CRORIridow*)
{
    if (GetEquipo())
        MeterJugadorEnCartera(*m_pJugador, *GetEquipo(), 0);
}

void KLBWinFichaj::OnDespedir(CRORIridow*)
{
    // The card closes only if the dismissal really took place; a refused or cancelled one leaves
    // it open. 900 is the result each command that finishes this card ends it with.
    if (GetEquipo() && DespedirJugadorConfirmado(*m_pJugador, *GetEquipo()))
        EndModal(900);
}

void KLBWinFichaj::OnNacionalizar(CRORIridow*)
{
    NacionalizarJugador(*m_pJugador, GetEquipo());
    Invalidate();
}

// True means refused, and the manager has then already been told why, so callers just return. A
// player who is not foreign there, or a club whose competition is not found, passes.
bool KLBWinFichaj::LimiteExtranjeros(const CEquipo& destino)
{
    CCompeticion* c = CompeticionFicha(&destino);
    // The player would be one more, so a full quota refuses: with a limit of 3, a club with 2
    // foreigners may take him and a club with 3 may not.
    if (!c || !m_pJugador->EsExtranjero(c) || destino.GetNumExtranjeros() < c->GetLimiteExtranjerosPlantilla())
        return false;
    const char* texto = c->GetTextoLimitePlantilla();
    MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto ? texto : "", 1, 0, 0);
    return true;
}

// Sends the player down to the reserves. All the checks come before the question, so the manager
// is not asked to confirm a move that would be refused afterwards.
void KLBWinFichaj::OnBajarFilial(CRORIridow*)
{
    CEquipo* filial = GetEquipo() ? GetEquipo()->GetFilial() : nullptr;
    if (!filial || filial == GetEquipo())
        return;
    // The reserve club's quota counts only when the reserves option is on.
    if (OpcionActiva(OPCION_FILIAL) && LimiteExtranjeros(*filial))
        return;
    // Nine matches still let him go down and the tenth does not, which is why the message prints
    // the limit plus one.
    if (m_pJugador->m_Estadisticas.m_anContador[0] > kPartidosFilial) {
        char texto[512];
        std::snprintf(texto, sizeof texto, tx_klbwinfichaj::TX_NOPUEDESBAJARALFILIAL, kPartidosFilial + 1u);
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, 1, 0, 0);
        return;
    }
    // 2 is the answer that confirms; any other leaves the player where he is.
    if (MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_klbwinfichaj::TX_CONFIRMABAJARALFILIAL, 6, 0, 0) != 2)
        return;
    // The id is taken before the move, so the notice below does not depend on the player object
    // after he has changed lists.
    const uint32_t id = m_pJugador->m_nId;
    BajarAFilial(*GetEquipo(), id);
    MostrarAvisoClub(1423, id, GetEquipo()->m_nId, kEsperaCambio_ms);
    EndModal(900);
}

void KLBWinFichaj::OnPromocionar(CRORIridow*)
{
    // The player joins the first team, so it is the manager's own club whose quota is tested, not
    // that of the reserves.
    if (!GetEquipo() || LimiteExtranjeros(*GetEquipo()))
        return;
    const uint32_t id = m_pJugador->m_nId;
    RecuperarJugador(*GetEquipo(), id);
    MostrarAvisoClub(1213, id, GetEquipo()->m_nId, kEsperaCambio_ms);
    EndModal(900);
}

// ---- pages ------------------------------------------------------------------------------------

void KLBWinFichaj::Show()
{
    // The dialog is shown before the page is opened inside it. Calling this again is harmless to
    // the page state, since AbrirPagina closes what is open before it creates anything.
    CKlbGFXDialog::Show();
    Invalidate();
    if (m_pJugador && GetEquipo())
        AbrirPagina(PaginaPedida(*m_pJugador, *GetEquipo(), PeticionFichaJugador().m_nPagina,
                                 PeticionFichaJugador().m_bOtroClub != 0));
}

// No field records the open page: it is read from whichever panel is created. AbrirPagina keeps at
// most one at a time. The renewal and signing panels both count as the contract page, and 0 means
// none.
int KLBWinFichaj::PaginaAbierta() const
{
    return m_Fisio.IsCreated()           ? kPaginaFisio
           : m_Tacticas.IsCreated()      ? kPaginaTacticas
           : m_Entrenamiento.IsCreated() ? kPaginaEntrenamiento
           : m_Historial.IsCreated()     ? kPaginaHistorial
           : m_Ofertas.IsCreated()       ? kPaginaOfertas
           : m_Renovacion.IsCreated() || m_Fichaje.IsCreated() ? kPaginaContrato
                                         : 0;
}

void KLBWinFichaj::CerrarPaginas()
{
    // Each page panel has to be in this list, or AbrirPagina would leave it open underneath the
    // next one. A new page also needs its line in PaginaAbierta and its case in AbrirPagina.
    CRORIridow* const paginas[] = {&m_Fisio,   &m_Tacticas,   &m_Entrenamiento, &m_Historial,
                                   &m_Ofertas, &m_Renovacion, &m_Fichaje};
    for (CRORIridow* pagina : paginas)
        if (pagina->IsCreated())
            pagina->Close();
}

// Replaces the open page by another and returns whether the new one was created. An unknown page
// number changes nothing, but once past the checks the old page is already closed, so a failed
// creation leaves the card with no page.
bool KLBWinFichaj::AbrirPagina(int pagina)
{
    if (!PaginaDisponible(pagina) || !m_pJugador)
        return false;
    // Under automatic finances the offers and contract pages close the open page and open nothing.
    if ((pagina == kPaginaOfertas || pagina == kPaginaContrato) && OpcionActiva(OPCION_FINANZAS_AUTOMATICAS)) {
        CerrarPaginas();
        return false;
    }
    SonidoPantalla(kSonidoPagina);
    CerrarPaginas();
    const CRectangulo area(kPaginaX0, kPaginaY0, kPaginaX1, kPaginaY1);
    // The player's own club: its doctor and its training plan.
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // Looked up by the player's registration, so it may be a club other than the manager's, and
    // null when there is no list. The medical and training pages are then created with a null
    // doctor or plan.
    const CEquipo* suyo = equipos ? equipos->GetEquipo(m_pJugador->m_nEquipo) : nullptr;
    bool creada = false;
    switch (pagina) {
    case kPaginaTacticas:
        creada = m_Tacticas.Crear(this, area, &m_TituloPagina, m_pJugador) != 0;
        break;
    case kPaginaFisio: {
        const CEmpleado* medico = suyo ? suyo->GetEmpleado(EMPLEADO_MEDICO) : nullptr;
        creada = m_Fisio.Crear(this, area, &m_TituloPagina, m_pJugador, medico) != 0;
        break;
    }
    case kPaginaEntrenamiento:
        creada = m_Entrenamiento.Crear(this, area, &m_TituloPagina, m_pJugador, PlanEntrenamiento(suyo)) != 0;
        break;
    case kPaginaHistorial:
        creada = m_Historial.Crear(this, area, &m_TituloPagina, m_pJugador) != 0;
        break;
    case kPaginaOfertas:
        creada = m_Ofertas.Crear(this, m_pJugador, GetEquipo() ? GetEquipo()->m_nId : 0) != 0;
        if (creada)
            PonerTituloPaginaFicha(m_TituloPagina, this, tx_klbwinfichaj_ofertas::TX_OFERTASALJUGADOR, 2080);
        break;
    case kPaginaContrato:
        // Without a club there is nobody to sign for: the method returns false with the previous
        // page closed.
        if (!GetEquipo())
            break;
        // The contract decides between the two panels, not the registration: a player registered
        // elsewhere but under contract with this club gets the renewal panel, and anyone else the
        // signing panel, which is six pixels taller.
        if (m_pJugador->m_Contrato.m_nEquipo == GetEquipo()->m_nId) {
            creada = m_Renovacion.Crear(this, area, m_pJugador, GetEquipo(), false) != 0;
            if (creada) {
                PonerTituloPaginaFicha(m_TituloPagina, this, tx_MIXED::TX_RENOVAR, 0x800);
                m_TituloPagina.SetColorFG(CColor(13430015));
            }
        } else {
            creada = m_Fichaje.Crear(this, CRectangulo(kPaginaX0, kPaginaY0, kPaginaX1, kPaginaY1 + 6), m_pJugador,
                                     GetEquipo(), PeticionFichaJugador().m_bTraspaso == 0) != 0;
            if (creada)
                PonerTituloPaginaFicha(m_TituloPagina, this, tx_klbwinfichaj_renovar::TX_OFERTAALJUGADOR, 0x800);
        }
        break;
    default:
        break;
    }
    // The bars' lists open upwards over the page area: the page never covers them.
    if (creada)
        for (CBarraMenuFicha* b : {&m_BarraEntrenador, &m_BarraMercado, &m_BarraSeguimiento})
            if (b->IsCreated())
                b->MoveToTop();
    return creada;
}

// ---- the contract page's commands ----------------------------------------------------------------

CPanelRenovacion* KLBWinFichaj::PanelContratoAbierto()
{
    // The signing panel is handed out through the renewal panel's type, so the commands on years,
    // start date and bonuses serve both. Null when no contract page is open, which each caller has
    // to test.
    if (m_Fichaje.IsCreated())
        return &m_Fichaje;
    return m_Renovacion.IsCreated() ? &m_Renovacion : nullptr;
}

void KLBWinFichaj::OnMasAnos(CRORIridow*)
{
    if (CPanelRenovacion* p = PanelContratoAbierto())
        p->MasAnos();
}

void KLBWinFichaj::OnMenosAnos(CRORIridow*)
{
    if (CPanelRenovacion* p = PanelContratoAbierto())
        p->MenosAnos();
}

void KLBWinFichaj::OnIncorporacionAlFinal(CRORIridow*)
{
    // False asks for the player to join when his contract ends; OnIncorporacionInmediata passes
    // true. OnEnviarContrato takes a different path according to the choice.
    if (CPanelRenovacion* p = PanelContratoAbierto())
        p->Incorporacion(false);
}

void KLBWinFichaj::OnIncorporacionInmediata(CRORIridow*)
{
    if (CPanelRenovacion* p = PanelContratoAbierto())
        p->Incorporacion(true);
}

void KLBWinFichaj::OnPrima(CRORIridow* control)
{
    using P = CPanelRenovacion;
    // Each bonus box and the bonus it switches.
    static const struct {
        uint32_t id;
        int prima;
    } kPrimas[] = {{P::kIdPartidos, P::kPartidos},       {P::kIdPrimaGol, P::kPrimaGol},
                   {P::kIdPrimaCopa, P::kPrimaCopa},     {P::kIdPrimaEuropa, P::kPrimaEuropa},
                   {P::kIdPrimaTitulo, P::kPrimaTitulo}, {P::kIdPrimaObjetivo, P::kPrimaObjetivo}};
    P* p = PanelContratoAbierto();
    if (!p || !control)
        return;
    // An id that is not in the table switches nothing.
    for (const auto& c : kPrimas)
        if (c.id == control->GetId())
            p->CambiarPrima(c.prima);
}

// Lets the manager pick a player to give in exchange as part of a signing. It works only with the
// signing panel open, because the two slots live in that panel's club offer.
void KLBWinFichaj::OnElegirCambio(CRORIridow* control)
{
    if (!m_Fichaje.IsCreated() || !control || !GetEquipo())
        return;
    const int ranura = control->GetId() == CPanelFichaje::kIdCambio1 ? 0 : 1;
    COfertaClub& oferta = m_Fichaje.OfertaClub();
    // Pointers into the offer itself, so the dialog's result is written straight into the chosen
    // slot. The other slot's player is passed too: for slot 0 the call gets m_nJugador1 as the
    // current choice and m_nJugador2 as the other.
    uint32_t* ids[2] = {&oferta.m_nJugador1, &oferta.m_nJugador2};
    // The selling club takes foreigners while it is below its competition's squad limit.
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // The seller is the club that holds the contract, which may not be the one where the player is
    // registered.
    CEquipo* vendedor = equipos ? equipos->GetEquipo(m_pJugador->m_Contrato.m_nEquipo) : nullptr;
    CCompeticion* c = CompeticionFicha(vendedor);
    // An unknown seller or competition sets no restriction. Otherwise, with a limit of 3,
    // foreigners can be offered to a club that has 2 and not to one that has 3.
    const bool extranjeros = !vendedor || !c || vendedor->GetNumExtranjeros() < c->GetLimiteExtranjerosPlantilla();
    *ids[ranura] = EjecutarElegirJugadorCambio(this, GetEquipo(), *ids[ranura], *ids[1 - ranura], extranjeros,
                                               vendedor ? vendedor->m_nCompeticion : 0);
    m_Fichaje.MostrarCambios();
}

namespace {

bool FichaOnline()
{
    return CContextoJuego::m_bPartidaOnline != 0;
}

// Sends one action on a player and a club to the server: its class held for writing in a data
// group, requested, waited for (the waits throw the online flow codes) and released, the release
// carrying the body. False when there is no session to send it through (nothing changes then).
bool EnviarAccionFicha(const char* clase, uint32_t jugador, uint32_t equipo)
{
    CSesionPantallasOnline* sesion = SesionOnlineActual();
    if (!sesion)
        return false;
    CPeticionDatoOnline item;
    item.m_sClase = clase;
    // The player goes in the upper 16 bits and the club in the lower: player 12 and club 300 give
    // 786432 + 300 = 786732. The mask keeps a larger club id from spilling into the player's half,
    // and the player's id must fit in 16 bits for keys to stay distinct.
    item.m_nClave = jugador * 65536u + (equipo & 0xFFFFu);  // the player and club key
    item.m_bEscritura = true;
    sesion->PedirGrupoDatos(CSesionPantallasOnline::kGrupoDatos, {item});
    sesion->EsperarDatos();
    sesion->LiberarGruposDatos();
    return true;
}

}  // namespace

// The one way out for an offer from the contract page: to the server in an online game, straight
// to the club otherwise. A null club offer means the terms go to the player alone.
void KLBWinFichaj::EnviarTerminos(const COfertaJugador& terminos, const COfertaClub* ofertaClub)
{
    // The buffers have to be filled before the action is sent, because its release carries them.
    // With no club offer an empty one is written, so that an earlier offer left in the buffer does
    // not travel with these terms.
    if (FichaOnline()) {
        // The server registers the offer: the terms (and the club offer) go in the outgoing buffers.
        if (COfertaJugador* salida = CContextoJuego::m_pOfertaContratoOnline)
            *salida = terminos;
        if (COfertaClub* salida = CContextoJuego::m_pOfertaJugadorOnline)
            *salida = ofertaClub ? *ofertaClub : COfertaClub();
        EnviarAccionFicha("CVTDAOfertaJugadorEquipo", m_pJugador->m_nId, GetEquipo()->m_nId);
        return;
    }
    GetEquipo()->HacerOferta(m_pJugador, &terminos, ofertaClub, PeticionFichaJugador().m_bTraspaso);
}

// Checks the terms on the open contract page and sends them. Renewals, immediate signings from a
// club and all other signings take different paths; each refusal shows its reason and returns with
// the card still open, so the manager can change the terms and try again.
void KLBWinFichaj::OnEnviarContrato(CRORIridow* control)
{
    CPanelRenovacion* panel = nullptr;
    // The button's data value 1 stands for the signing panel; otherwise, or if that panel is not
    // open, the renewal panel is used.
    if (control && control->GetData() == 1 && m_Fichaje.IsCreated())
        panel = &m_Fichaje;
    else if (m_Renovacion.IsCreated())
        panel = &m_Renovacion;
    if (!panel || !GetEquipo())
        return;
    CJugador& j = *m_pJugador;
    CEquipo& club = *GetEquipo();
    // The checks below work on the panel's stored terms, so what is on screen has to be read into
    // them first, and the club offer too when it is a signing.
    panel->LeerTerminos();
    if (panel == &m_Fichaje)
        m_Fichaje.LeerOfertaClub();
    COfertaJugador& terminos = panel->Terminos();
    auto mensaje = [](const char* texto, int espera_ms = 0) {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, 1, espera_ms, 0);
    };
    const bool propio = j.m_Contrato.m_nEquipo == club.m_nId;
    // A renewal adds nobody to the squad and skips this check. For a signing, 29 owned players
    // still leave a place and 30 do not.
    if (!propio && GetNumPropios(club) >= kMaxPropiosFicha) {
        mensaje(tx_klbwinfichaj_renovar::TX_DIRECTIVANOQUIEREMASJUGADORES);
        return;
    }
    // The player already has a deal with this club waiting to be carried out, so no second one is
    // started; the flag only chooses which of the two messages is shown.
    if (j.m_pCesion && j.m_pCesion->m_nEquipo == club.m_nId) {
        mensaje(j.m_pCesion->m_bFlag1 ? tx_klbwinfichaj_renovar::TX_YAHAFIRMADO
                                      : tx_klbwinfichaj_renovar::TX_YAHAFIRMADOSUIGUIENTETEMP);
        return;
    }
    const bool aFilial = PeticionFichaJugador().m_bTercero != 0 || m_bReserva;
    // The bit is written both ways, so a value left in the terms from before cannot survive.
    if (aFilial)
        terminos.m_nClausulas |= kClausulaFilialFicha;
    else
        terminos.m_nClausulas = static_cast<uint8_t>(terminos.m_nClausulas & ~kClausulaFilialFicha);
    CEquipo* filial = aFilial && OpcionActiva(OPCION_FILIAL) ? club.GetFilial() : nullptr;
    // The foreigners' limit comes from the competition of the reserve club when the offer is for
    // it. With no competition found the limit stays 0 but is not applied, because both checks also
    // require one.
    CCompeticion* c = CompeticionFicha(filial ? filial : &club);
    const int limite = c ? c->GetLimiteExtranjerosPlantilla() : 0;
    // Reads the competition without a test of its own, so it may be called only where c is known
    // not to be null.
    auto mensajeExtranjeros = [&] { mensaje(c->GetTextoLimitePlantilla()); };
    // The player is already counted among the club's foreigners, hence "above" and not "at" the
    // limit: with a limit of 3, a club with 3 can renew a foreigner and one with 4 cannot. The
    // signing check further down refuses at 3.
    if (propio) {
        // A renewal: refused only when the club is already above its foreigners' limit.
        if (c && EsPaisExtranjeroEnCompeticion(c, j.m_nNacionalidad) && club.GetNumExtranjeros() > limite) {
            mensajeExtranjeros();
            return;
        }
        EnviarTerminos(terminos, nullptr);
        // Only an online game ends the card after a renewal; offline it stays open.
        if (FichaOnline())
            EndModal(900);
        mensaje(tx_klbwinfichaj_renovar::TX_OFERTAREALIZADA, kEsperaCambio_ms);
        return;
    }
    if (c && j.EsExtranjeroActual() && club.GetNumExtranjeros() >= limite) {
        mensajeExtranjeros();
        return;
    }
    // True when no further negotiation can be opened, with the message already shown. A club with
    // four may still send new terms to a player it is negotiating with, since that takes no new
    // place.
    const auto negociacionesLlenas = [&] {
        if (club.GetNumNegociaciones() < kMaxNegociacionesFicha || club.BuscarNegociacion(j.m_nId))
            return false;
        char texto[256];
        std::snprintf(texto, sizeof texto, tx_MIXED::TX_MAXOFERTAS[1], static_cast<unsigned>(kMaxNegociacionesFicha));
        mensaje(texto);
        return true;
    };
    const bool inmediata = (terminos.m_nEstado & CPanelRenovacion::kInmediata) != 0;
    // Joining at once means paying the club that has him, so this path needs the signing panel and
    // a club id below 9950. A free agent who joins at once goes on to the path below, without a
    // club offer.
    if (panel == &m_Fichaje && inmediata && j.m_nEquipo < kPrimerEquipoSinClubFicha) {
        const COfertaClub& oferta = m_Fichaje.OfertaClub();
        const double importe = oferta.m_fImporte;
        const double casaCoche = (terminos.m_nClausulas & CContrato::kCasaCoche) ? kCasaCocheFicha : 0.0;
        // House and car are added for this check only: an offer of 150 millions with both needs
        // 350 in this week's balance. The board's limit after it looks at the transfer amount
        // alone.
        if (importe + casaCoche > SaldoSemanaFicha(club)) {
            mensaje(tx_klbwinfichaj_renovar::TX_NOCASHDISPONIBLE);
            return;
        }
        if (LimiteDirectivaFicha(club, j) < importe) {
            mensaje(tx_klbwinfichaj_renovar::TX_DIRECTIVANODEJAPAGARTANTO);
            return;
        }
        if (negociacionesLlenas())
            return;
        EnviarTerminos(terminos, &oferta);
        // The manager is told his offer went before the card gives way to the list.
        mensaje(tx_klbwinfichaj_renovar::TX_OFERTAREALIZADA, kEsperaCambio_ms);
        EndModal(900);
        return;
    }
    // Reached by signings for the end of the contract and by players with no club to pay.
    if (negociacionesLlenas())
        return;
    // Terms for the end of the contract pay no club, so an earlier offer from this club to the
    // player's club is withdrawn before they are sent.
    if (!inmediata && j.BuscarOfertaClub(club.m_nId))
        j.QuitarOfertasClub(club.m_nId);
    EnviarTerminos(terminos, nullptr);
    mensaje(tx_klbwinfichaj_renovar::TX_OFERTAREALIZADA, kEsperaCambio_ms);
    EndModal(900);
}

namespace {

// Replaces one notice about the player in the office of the club that made the offer by another.
void CambiarAvisoOferta(CEquipo* ofertante, uint32_t quitar, uint32_t poner, uint32_t jugador, uint32_t club)
{
    // The offering club may not be found, and then no notice changes.
    if (!ofertante)
        return;
    CNXAviso aviso;
    // The notice to delete is described by the same kind, player and club it was sent with. The
    // same object is then filled again with the new kind and sent.
    aviso.IniciarValores(quitar, jugador, club);
    ofertante->BorrarAviso(aviso);
    aviso.IniciarValores(poner, jugador, club);
    ofertante->EnviarAviso(aviso);
}

constexpr uint32_t kAvisoOfertaAceptada = 1098;
constexpr uint32_t kAvisoOfertaRechazada = 1021;

}  // namespace

// Gives the offer's detail only if the offers page is open and the button for that answer was
// created, so an answer the detail does not offer is ignored.
CDetalleOferta* KLBWinFichaj::DetalleParaResponder(bool aceptar)
{
    CDetalleOferta& d = m_Ofertas.Detalle();
    if (!m_Ofertas.IsCreated() || !(aceptar ? d.BotonAceptar() : d.BotonRechazar()).IsCreated())
        return nullptr;
    return &d;
}

void KLBWinFichaj::ResponderOferta(bool aceptar)
{
    CDetalleOferta* d = DetalleParaResponder(aceptar);
    if (!d || !d->GetTerminos() || !GetEquipo())
        return;
    const uint32_t ofertante = d->GetTerminos()->m_nEquipo;
    // Online only the server is told: the offer's flags, the notices and the answered mark are
    // left untouched here.
    if (FichaOnline()) {
        EnviarAccionFicha(aceptar ? "CVTDAAceptarOfertaEquipo" : "CVTDARechazarOfertaEquipo", m_pJugador->m_nId,
                          ofertante);
        d->Invalidate();
        return;
    }
    // If the offer is no longer among the player's, no flag or notice changes, but the detail is
    // still marked as answered.
    if (COfertaClub* q = m_pJugador->BuscarOfertaClub(ofertante)) {
        q->m_nFlags = static_cast<uint8_t>(q->m_nFlags | estado_oferta::kRespondida);
        // The offering club's notice turns only when the answer changes.
        if (((q->m_nFlags & estado_oferta::kAceptada) != 0) != aceptar) {
            // The two values are known to differ here, so flipping the bit sets it to the new
            // answer. Accepting an offer not yet accepted sets it and swaps the notice; accepting
            // it again does not get this far.
            q->m_nFlags = static_cast<uint8_t>(q->m_nFlags ^ estado_oferta::kAceptada);
            CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
            CambiarAvisoOferta(equipos ? equipos->GetEquipo(ofertante) : nullptr,
                               aceptar ? kAvisoOfertaRechazada : kAvisoOfertaAceptada,
                               aceptar ? kAvisoOfertaAceptada : kAvisoOfertaRechazada, m_pJugador->m_nId,
                               GetEquipo()->m_nId);
        }
    }
    d->MarcarRespuesta();
    d->Invalidate();
}

void KLBWinFichaj::ResponderCesion(bool aceptar)
{
    CDetalleOferta* d = DetalleParaResponder(aceptar);
    if (!d || !d->GetCesion())
        return;
    if (FichaOnline()) {
        if (GetEquipo())
            EnviarAccionFicha(aceptar ? "CVTDAAceptarOfertaCesionEquipo" : "CVTDARechazarOfertaCesionEquipo",
                              m_pJugador->m_nId, GetEquipo()->m_nId);
        d->Invalidate();
        return;
    }
    // The player holds a single loan request as a member, so there is no search by club as there
    // is for transfer offers.
    CPeticionCesion& p = m_pJugador->m_PeticionCesion;
    // Accepting sets both bits; refusing sets the answered one and clears the accepted one, so an
    // earlier acceptance can be turned into a refusal.
    const uint8_t respondida = static_cast<uint8_t>(p.m_nFlags | CPeticionCesion::kContestada);
    p.m_nFlags = static_cast<uint8_t>(aceptar ? respondida | CPeticionCesion::kAceptada
                                              : respondida & ~CPeticionCesion::kAceptada);
    d->MarcarRespuesta();
    d->Invalidate();
}

void KLBWinFichaj::OnScrollOfertas(CRORIridow*)
{
    if (m_Ofertas.IsCreated())
        m_Ofertas.MostrarSegunScroll();
}

// Asks for the player on loan. The limits are all checked before the dialog on weeks, so the
// manager is not asked for a length that cannot be used.
void KLBWinFichaj::OnPedirCesion(CRORIridow*)
{
    if (!GetEquipo())
        return;
    CJugador& j = *m_pJugador;
    if (GetEquipo()->GetNumNegociaciones() >= kMaxNegociacionesFicha) {
        char texto[256];
        std::snprintf(texto, sizeof texto, tx_MIXED::TX_MAXOFERTAS[1], static_cast<unsigned>(kMaxNegociacionesFicha));
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, 1, 0, 0);
        return;
    }
    const bool aFilial = PeticionFichaJugador().m_bTercero != 0;
    CEquipo* filial = aFilial ? GetEquipo()->GetFilial() : nullptr;
    // The club that would take the player: the reserves when the request is for them and they
    // exist, otherwise the manager's own. Loans, foreigners and the fee are measured against this
    // club, while the negotiations above are counted on the manager's.
    CEquipo& receptor = filial ? *filial : *GetEquipo();
    if (GetNumCedidos(receptor) >= kMaxCedidosFicha) {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, tx_klbwinfichaj_ofertas::TX_MAXCEDIDOS, 1, 0, 0);
        return;
    }
    CCompeticion* c = CompeticionFicha(&receptor);
    if (c && EsPaisExtranjeroEnCompeticion(c, j.m_nNacionalidad)) {
        const int limite = c->GetLimiteExtranjerosPlantilla();
        // A limit of 0 has its own text, saying that foreigners are not allowed at all rather than
        // that the places are taken.
        if (receptor.GetNumExtranjeros() >= limite) {
            MensajePersonaje(TEXTO_NOMBREPRODUCTO,
                             limite > 0 ? tx_klbwinfichaj_ofertas::TX_NOMASEXTRANJEROSPLANTILLA
                                        : tx_klbwinfichaj_ofertas::TX_NOEXTRANJEROSPLANTILLA,
                             1, 0, 0);
            return;
        }
    }
    // The fee is paid when the loan is carried out; a club that cannot pay it is told now, as an
    // offer for a signing is.
    if (const char* rechazo = RechazoPagoCesion(receptor, j)) {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, rechazo, 1, 0, 0);
        return;
    }
    uint32_t semanas = kSemanasFueraDeInglaterra;
    if (receptor.m_nPaisLiga == kPaisInglaterra) {
        // The dialog gives the weeks; 0 means none were chosen, and the request is dropped without
        // a message.
        semanas = static_cast<uint32_t>(EjecutarDialogoCesion(this));
        if (semanas == 0)
            return;
    }
    if (CContextoJuego::m_bPartidaOnline) {
        // The server records the request; the screens are built again from its data.
        if (EnlaceWidgets().m_pAccionOnline)
            EnlaceWidgets().m_pAccionOnline(kAccionOfertaCesion, &j, GetEquipo(), semanas);
        EndModal(900);
        return;
    }
    // Recorded with the request the weekly pass answers, and a thread in the state of offers.
    const PeticionCesion hecha = PedirCesion(*GetEquipo(), j, semanas, aFilial);
    // The manager is told what became of his request: made, the card gives way to the list (its
    // answer comes later, as a notice); refused, he stays on the card with its reason.
    if (hecha != PeticionCesion::kPedida) {
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, TextoPeticionCesion(hecha), 1, 0, 0);
        return;
    }
    MensajePersonaje(TEXTO_NOMBREPRODUCTO, TextoPeticionCesion(hecha), 1, kEsperaCambio_ms, 0);
    EndModal(900);
}

void KLBWinFichaj::OnVistaHistorial(CRORIridow* control)
{
    // Only the career button is tested; the other id in the range means the season.
    if (control && m_Historial.IsCreated())
        m_Historial.ElegirCarrera(control->GetId() == KLBWinFichajHistorial::kIdCarrera ? historial::kCarrera
                                                                                      : historial::kTemporada);
}

void KLBWinFichaj::OnFiltroHistorial(CRORIridow* control)
{
    if (!control || !m_Historial.IsCreated())
        return;
    const uint32_t id = control->GetId();
    // League and cups are tested by name, and the ids left in the range mean every competition.
    m_Historial.ElegirFiltro(id == KLBWinFichajHistorial::kIdSoloLiga    ? historial::kLiga
                             : id == KLBWinFichajHistorial::kIdSoloCopas ? historial::kCopas
                                                                          : historial::kTodas);
}

void KLBWinFichaj::OnTipoTablaHistorial(CRORIridow* control)
{
    // The table's number is the button's distance from the first one, so the ids must stay
    // consecutive and in the order of the tables.
    if (control && m_Historial.IsCreated())
        m_Historial.ElegirTipo(static_cast<int>(control->GetId() - KLBWinFichajHistorial::kIdTablaGlobal));
}

void KLBWinFichaj::OnTablaGrafica(CRORIridow*)
{
    if (m_Historial.IsCreated())
        m_Historial.AlternarGrafica();
}

void KLBWinFichaj::OnElegirDiaEntrenamiento(CRORIridow* control)
{
    // The day is counted from the first day button, so that button is day 0.
    if (control && m_Entrenamiento.IsCreated())
        m_Entrenamiento.ElegirDia(static_cast<int>(control->GetId() - CPaginaEntrenamiento::kIdPrimerDia));
}

void KLBWinFichaj::OnSesionEntrenamiento(CRORIridow* control)
{
    CEntrenamientoClub* plan = m_Entrenamiento.Plan();
    if (!control || !m_Entrenamiento.IsCreated() || !plan)
        return;
    // Sessions are numbered through the whole week: the button gives the position within the day
    // and the open day adds its block. With three sessions a day, the second button on day 2 gives
    // 1 + 3 x 2 = 7.
    const int sesion = static_cast<int>(control->GetId() - CPaginaEntrenamiento::kIdPrimeraSesion) +
                       CPaginaEntrenamiento::kSesionesDia * m_Entrenamiento.Dia();
    // Position 0 is the goalkeeper. The same flag must go to the dialog and to CodigoDeResultado,
    // which needs it to turn the dialog's result into a training code.
    const bool portero = m_pJugador->m_nDemarcacion == 0;
    // The dialog and the plan both work on a list of players; the card passes a list with just
    // this one.
    CLista<CJugador*> jugadores;
    jugadores.Anadir(m_pJugador);
    const int r = EjecutarDialogoEntrenamiento(this, kXDialogoEntrenamiento, kYDialogoEntrenamiento, jugadores, sesion,
                                               portero, m_pJugador->m_nEquipo);
    // Cancel (0) and the flow codes that end the card change nothing.
    const int codigo = CDlgEntrenamiento::CodigoDeResultado(portero, r);
    if (codigo < 0)
        return;
    plan->AsignarJugadores(jugadores, sesion, static_cast<uint32_t>(codigo));
    m_Entrenamiento.Invalidate();
    Invalidate();
}

void KLBWinFichaj::OnEntrenadores(CRORIridow*)
{
    if (!m_Entrenamiento.IsCreated())
        return;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    // The staff shown are those of the club where the player is registered, the same club whose
    // plan the page uses.
    EjecutarDialogoEmpleadosEntrenamiento(this, kXDialogoEntrenamiento, kYDialogoEntrenamiento,
                                          equipos ? equipos->GetEquipo(m_pJugador->m_nEquipo) : nullptr);
}

void KLBWinFichaj::OnGrupoSeguro(CRORIridow* control)
{
    // No insurance is bought, changed or cancelled during an injury.
    if (!control || m_pJugador->EstaLesionado())
        return;
    // The level is the distance from the first button of the group, the one for no insurance,
    // which gives 0.
    m_pJugador->SetNivelSeguro(static_cast<uint8_t>(control->GetId() - KLBWinFichajFisio::kIdNingunGrupo));
    m_Fisio.Actualizar();
}

void KLBWinFichaj::OnTratarLesion(CRORIridow*)
{
    CJugador& j = *m_pJugador;
    // An injury can be treated once: a medical level other than 0 means the doctor has already
    // been applied to it.
    if (!GetEquipo() || !j.EstaLesionado() || j.m_Lesion.m_nNivelMedico != 0)
        return;
    const CEmpleado* medico = GetEquipo()->GetEmpleado(EMPLEADO_MEDICO);
    // The doctor's effect, cut to a whole number, caps how many injured the club may have for him
    // to act: with an effect of 4 he treats while there are three and does nothing once there are
    // four.
    if (!medico || GetEquipo()->GetNumLesionados() >= static_cast<int>(medico->GetEfecto()))
        return;
    AplicarMedico(*GetEquipo(), j);
    // The injury has changed, so the medical page is brought up to date before the whole card is
    // painted again.
    m_Fisio.Actualizar();
    Invalidate();
}
