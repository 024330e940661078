// The player menu: its entries by the player, the manager's club, the options and the match state, and what each entry does.
#include <cstdio>

#include "app/barraemergente.h"
#include "app/enlacewidgets.h"
#include "app/klbgfxdialog.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "club/cesiones.h"
#include "club/humanoequipoclub.h"
#include "club/movimientos.h"
#include "club/plantilla.h"
#include "core/contexto.h"
#include "core/enlacecompeticiones.h"
#include "core/enlacecompeticionesequipo.h"
#include "core/entradacartera.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listamanagers.h"
#include "core/opciones.h"
#include "core/plantillasavisos.h"
#include "core/aviso.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/sistema.h"
#include "simulator/sound/gestorsonido.h"
#include "texts/sin_contexto.h"
#include "texts/tx_GFXButtonJugador.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinfichaj.h"
#include "texts/tx_klbwinfichaj_ofertas.h"

namespace {

// Turns a right click on a player into a popup menu and carries out the entry chosen. RClicked
// picks the own-club or the rival builder and keeps that choice in m_bRival, which EjecutarComando
// reads later to send the id to the matching handler. An entry either acts on the player at once,
// mostly through the free functions further down, or fills the shared card request and ends the
// open screens with the code of the next one. In an online game several of the changes go out
// through a hook instead, and the handler is then left by an exception, so the local change below
// it does not run.
constexpr uint16_t kMenuEquipoBolsa = 9955;
constexpr int kMenuRespuestaSi = 2;
constexpr uint32_t kMenuEstiloPregunta = 6;  // yes and no

void MenuSonido(int id)
{
    if (CGestorSonido* s = CGFXKlbMainWnd::ObtenerSonidoJuego())
        s->EncolarEvento(id);
}

// Without loaded options every option reads as off, so the menus are then built as if finances
// were manual and there were no affiliate.
bool MenuOpcion(int n) { return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(n) != 0; }

int MenuMensaje(const char* texto, int espera_ms, uint32_t estilo = 0)
{
    return MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, estilo, espera_ms, 0);
}

// Null when there is no competition list or no team. PedirCesion then skips the limit on
// foreigners, while NacionalizarJugador refuses.
CCompeticion* MenuCompeticion(const CEquipo* e)
{
    CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones;
    return l && e ? l->Buscar(static_cast<int32_t>(e->m_nCompeticion)) : nullptr;
}

bool MenuOnline() { return CContextoJuego::m_bPartidaOnline != 0; }

// Sends an action to the game server and asks the screens to rebuild.
[[noreturn]] void MenuAccionOnline(int accion, CJugador* j, CEquipo* e, uint32_t valor)
{
    if (EnlaceWidgets().m_pAccionOnline)
        EnlaceWidgets().m_pAccionOnline(accion, j, e, valor);
    // The navigation loop takes 5001 as "run the same screen again". It is thrown even when no
    // hook is set, and as this function never returns, callers can put the local change right
    // after their online test without an else.
    throw CGFXException(5001, "");
}

}  // namespace

void CBarraEmergente::RClicked(const CPunto& pt)
{
    if (!GetJugador())
        return;
    // A second right click only closes the menu. Building again here would add the entries to
    // those already in the list.
    if (!m_aOpciones.empty() || m_bAbierto) {
        MenuSonido(26);
        CerrarMenu();
        return;
    }
    MenuSonido(25);
    CEquipo* club = GetEquipoUsuario();
    const CJugador* j = GetJugador();
    // Ownership goes by the contract's team, not by the team the player is in now, so a player
    // whose m_nEquipo differs can still get the own menu. Without a user club the rival menu is
    // used.
    const bool propio = club && j->m_Contrato.m_nEquipo == club->m_nId;
    m_bRival = propio ? 0 : 1;
    if (propio)
        ConstruirMenuPropio(club);
    else
        ConstruirMenuRival();
    s_bHaciaArriba = 1;
    s_nFundido = 0;
    // The click is relative to this control: with its corner at (100, 200), a click at (5, 8)
    // opens the menu at (105, 208).
    AbrirMenu(CPunto(GetRect().left + pt.x, GetRect().top + pt.y));
}

void CBarraEmergente::ConstruirMenuPropio(CEquipo* club)
{
    const CJugador* j = GetJugador();
    const bool enPartido = CKlbGFXDialog::s_bPartidoEnJuego;
    const bool finanzas = MenuOpcion(OPCION_FINANZAS_AUTOMATICAS);
    const bool filial = MenuOpcion(OPCION_FILIAL);
    const CEquipo* suFilial = club->GetFilial();
    // Any one of these three cases leaves only the personal data between the two end entries. The
    // affiliate counts only while its option is on.
    const bool restringido = j->m_nEquipo == kMenuEquipoBolsa || club->EstaEnSegundaLista(j->m_nId) ||
                             (filial && suFilial && suFilial->m_nId == j->m_nEquipo);
    const bool a = !restringido && club->EsJugadorDelClub(j) && !enPartido;
    // Automatic finances take away the contract and market entries but keep tactics, physio and
    // training. During a match both flags are false.
    const bool aGestion = a && !finanzas;
    // The end entries have no text, and the command handlers do nothing for their ids.
    AnadirOpcion(kPropioArriba, "", 0, 0);
    if (aGestion) {
        AnadirOpcion(kCedible, tx_klbwinfichaj::TX_CEDIBLE, 0, 0);
        AnadirOpcion(kTransferible, tx_klbwinfichaj::TX_TRANSFERIR, 0, 0);
        AnadirOpcion(kDespedir, tx_MIXED::TX_DESPEDIR, 0, 0);
        AnadirOpcion(kRenovar, tx_MIXED::TX_RENOVAR, 0, 0);
        AnadirOpcion(kNacionalizar, tx_MIXED::TX_NACIONALIZAR, 0, 0);
    }
    if (a) {
        AnadirOpcion(kTacticas, tx_GFXButtonJugador::TX_EMERGENTE_TACTICAS, 0, 0);
        AnadirOpcion(kFisioSeguro, tx_klbwinfichaj::TX_FISIOSEGURO, 0, 0);
        AnadirOpcion(kEntrenar, tx_klbwinfichaj::TX_ENTRENAR, 0, 0);
    }
    if (aGestion)
        AnadirOpcion(kVerOfertas, tx_GFXButtonJugador::TX_VEROFERTAS, 0, 0);
    AnadirOpcion(kDatosPersonales, tx_GFXButtonJugador::TX_DATOSPERSONALES, 0, 0);
    if (!restringido && !enPartido)
        AnadirOpcion(kVerFicha, tx_GFXButtonJugador::TX_EMERGENTE_VERFICHA, 0, 0);
    AnadirOpcion(kPropioAbajo, "", 0, 0);
}

void CBarraEmergente::ConstruirMenuRival()
{
    const bool gestion = !MenuOpcion(OPCION_FINANZAS_AUTOMATICAS) && !CKlbGFXDialog::s_bPartidoEnJuego;
    AnadirOpcion(kRivalArriba, "", 0, 0);
    if (gestion) {
        // The cast gives null when the parent is another kind of window, and the card-file entry
        // below then gets 0, as it does on any screen but 939.
        const auto* pantalla = dynamic_cast<const CKlbGFXDialog*>(GetParent());
        AnadirOpcion(kPedirCesion, tx_klbwinfichaj::TX_PEDIRCESION, 0, 0);
        AnadirOpcion(kHacerOferta, tx_MIXED::TX_HACEROFERTA, 0, 0);
        AnadirOpcion(kMeterCartera, tx_GFXButtonJugador::TX_METERCARTERA,
                     pantalla && pantalla->GetIdPantalla() == 939 ? 1 : 0, 0);
        AnadirOpcion(kRivalOfertas, tx_GFXButtonJugador::TX_VEROFERTAS, 0, 0);
    }
    AnadirOpcion(kDatosPersonales, tx_GFXButtonJugador::TX_DATOSPERSONALES, 0, 0);
    AnadirOpcion(kRivalAbajo, "", 0, 0);
}

void CBarraEmergente::TerminarCon(int idPantalla)
{
    CRORIridow* principal = CGFXSistema::Principal();
    // Ends each window from the parent upwards with the same code, so that nested dialogs all
    // close. The main window is left out, as it runs the loop that receives the code.
    for (CRORIridow* v = GetParent(); v && v != principal; v = v->GetParent())
        v->EndModal(idPantalla);
}

void CBarraEmergente::PedirFicha(int pagina, uint8_t otroClub, uint8_t traspaso, int idPantalla)
{
    // The request is a shared object and must be filled before the screens end, since the next
    // screen is made only after that.
    CPeticionFichaJugador& p = PeticionFichaJugador();
    p.m_pJugador = GetJugador();
    p.m_nPagina = pagina;
    p.m_bOtroClub = otroClub;
    p.m_bTraspaso = traspaso;
    p.m_bTercero = 0;
    TerminarCon(idPantalla);
}

void CBarraEmergente::DatosPersonales(CEquipo* club)
{
    if (!EnlaceWidgets().m_pFichaJugadorRival)
        return;
    const int r = EnlaceWidgets().m_pFichaJugadorRival(GetParent(), GetJugador(), club);
    // These results are flow codes that must reach the loops above, so they go on as exceptions.
    // With any other result the current screen simply stays.
    if (r == 915 || (r >= 5001 && r <= 5003))
        throw CGFXException(r, "");
}

void CBarraEmergente::EjecutarComando(int id, uint8_t marca)
{
    if (!GetJugador())
        return;
    CEquipo* club = GetEquipoUsuario();
    if (m_bRival)
        ComandoRival(id, marca, club);
    else
        ComandoPropio(id, club);
}

void CBarraEmergente::ComandoPropio(int id, CEquipo* club)
{
    CJugador* j = GetJugador();
    switch (id) {
    case kCedible: AlternarCedible(*j, club, 3500); break;
    case kTransferible: AlternarTransferible(*j, club, 3500); break;
    case kDespedir:
        // The screens close only after a dismissal that took place. A refusal or a cancelled
        // question leaves them open.
        if (club && DespedirJugadorConfirmado(*j, *club))
            TerminarCon(923);
        break;
    case kRenovar: PedirFicha(5, 1, 1, 955); break;
    case kNacionalizar:
        // False means that nationalising does not apply to this player. In the other cases the
        // function has already shown its own message.
        if (!NacionalizarJugador(*j, club))
            MenuMensaje(tx_GFXButtonJugador::TX_EMERGENTE_NONACIONALIZAR, 4000);
        break;
    case kTacticas: PedirFicha(1, 0, 1, 955); break;
    case kFisioSeguro: PedirFicha(2, 0, 1, 955); break;
    case kEntrenar: PedirFicha(3, 0, 1, 955); break;
    case kVerOfertas:
        if (j->m_aOfertasJugador.GetNum() > 0 || j->m_aOfertasClub.GetNum() > 0)
            PedirFicha(6, 1, 1, 955);
        else
            MenuMensaje(tx_GFXButtonJugador::TX_EMERGENTE_SINOFERTAS, 4000);
        break;
    case kDatosPersonales: DatosPersonales(club); break;
    case kVerFicha: PedirFicha(4, 1, 1, 955); break;
    default: break;
    }
}

void CBarraEmergente::ComandoRival(int id, uint8_t marca, CEquipo* club)
{
    CJugador* j = GetJugador();
    if (id != kRivalArriba && id != kRivalAbajo)
        MenuSonido(76);
    switch (id) {
    case kPedirCesion: PedirCesion(club); break;
    // Here the transfer flag follows the player's listing, whereas the own menu always passes 1.
    case kHacerOferta: PedirFicha(6, 0, j->EsTransferible() ? 1 : 0, 955); break;
    case kMeterCartera: MeterEnCartera(club, marca); break;
    case kRivalOfertas:
        if (j->m_aOfertasJugador.GetNum() > 0 || j->m_aOfertasClub.GetNum() > 0)
            PedirFicha(6, 1, j->EsTransferible() ? 1 : 0, 955);
        else
            MenuMensaje(tx_GFXButtonJugador::TX_EMERGENTE_SINOFERTAS, 4000);
        break;
    case kDatosPersonales: DatosPersonales(club); break;
    default: break;
    }
}

// The checks run from the club's open negotiations to the receiving team's loans, foreigners and
// money, and only then is the manager asked anything. They come before the online branch, so a
// request that fails one is not sent either.
void CBarraEmergente::PedirCesion(CEquipo* club)
{
    CJugador* j = GetJugador();
    if (!club)
        return;
    if (club->GetNumNegociaciones() >= 4) {
        char texto[256];
        std::snprintf(texto, sizeof texto, tx_MIXED::TX_MAXOFERTAS[1], 4u);
        MenuMensaje(texto, 4000);
        return;
    }
    CEquipo* receptor = club;
    bool aFilial = false;
    if (MenuOpcion(OPCION_FILIAL)) {
        CEquipo* filial = club->GetFilial();
        // The division drops the remainder: attributes adding up to 283 give 70 and may go to the
        // affiliate, 284 give 71 and stay with the club.
        const int media = (j->m_nVelocidad + j->m_nResistencia + j->m_nAgresividad + j->m_nCalidad) / 4;
        if (filial && j->GetEdad() <= 21 && media <= 70) {
            receptor = filial;
            aFilial = true;
        }
    }
    // Counted on the team that would receive him, so a loan sent on to the affiliate is not
    // stopped by the club's own loans.
    if (GetNumCedidos(*receptor) >= 4) {
        MenuMensaje(tx_klbwinfichaj_ofertas::TX_MAXCEDIDOS, 4000);
        return;
    }
    CCompeticion* c = MenuCompeticion(receptor);
    if (c && EsPaisExtranjeroEnCompeticion(c, j->m_nNacionalidad)) {
        const int limite = LimiteExtranjerosPlantilla(c);
        // The limit is that of the receiver's competition: with a limit of 3, a team that has 3
        // foreigners is refused. A limit of 0 refuses every foreigner and has its own text.
        if (receptor->GetNumExtranjeros() >= limite) {
            MenuMensaje(limite > 0 ? tx_klbwinfichaj_ofertas::TX_NOMASEXTRANJEROSPLANTILLA
                                   : tx_klbwinfichaj_ofertas::TX_NOEXTRANJEROSPLANTILLA,
                        4000);
            return;
        }
    }
    // The fee is checked as the card checks it: a team that cannot pay it is told now.
    if (const char* rechazo = RechazoPagoCesion(*receptor, *j)) {
        MenuMensaje(rechazo, 4000);
        return;
    }
    // 255 stands when no question was asked. An answer of 0, which a missing dialog also gives,
    // drops the request without a message.
    uint32_t respuesta = 255;
    if (receptor->m_nPaisLiga == 30) {
        respuesta = EnlaceWidgets().m_pDialogoCesion
                        ? static_cast<uint32_t>(EnlaceWidgets().m_pDialogoCesion(GetParent()))
                        : 0;
        if (respuesta == 0)
            return;
    }
    if (MenuOnline())
        MenuAccionOnline(kAccionOfertaCesion, j, receptor, respuesta);
    // Recorded for the receiving team; the request is the club's (the flag sends him on to its
    // affiliate), for the weekly pass to answer, with its thread in the club's state of offers. The
    // manager is told what became of it, as of an offer: a request made is answered later, as a
    // notice; one his club does not keep, with the reason.
    MenuMensaje(TextoPeticionCesion(::PedirCesion(*club, *j, respuesta, aFilial, receptor->m_nId)), 4000);
}

void CBarraEmergente::MeterEnCartera(CEquipo* club, uint8_t marca)
{
    if (club)
        MeterJugadorEnCartera(*GetJugador(), *club, marca);
}

void AlternarTransferible(CJugador& j, CEquipo* club, int espera_ms)
{
    // The action is chosen from the state before the change: a listed player sends the removal.
    // The message further down is chosen after the change, so it tells the new state.
    if (MenuOnline())
        MenuAccionOnline(j.EsTransferible() ? kAccionVentaNo : kAccionVenta, &j, club, 0);
    j.SetTransferible(!j.EsTransferible());
    // With its OK button, as the other notices of a change have: it may be read as long as wanted.
    MenuMensaje(j.EsTransferible() ? tx_klbwinfichaj::TX_PUESTOVENTA : tx_klbwinfichaj::TX_QUITADOVENTA, espera_ms,
                GFXBitTipoMensaje(GFX_MB_ACEPTAR));
}

void AlternarCedible(CJugador& j, CEquipo* club, int espera_ms)
{
    if (MenuOnline())
        MenuAccionOnline(j.EsCedible() ? kAccionCedibleNo : kAccionCedible, &j, club, 0);
    j.SetCedible(!j.EsCedible());
    MenuMensaje(j.EsCedible() ? tx_klbwinfichaj::TX_PUESTOCEDIBLE : tx_klbwinfichaj::TX_QUITADOCEDIBLE, espera_ms,
                GFXBitTipoMensaje(GFX_MB_ACEPTAR));
}

bool NacionalizarJugador(CJugador& j, CEquipo* club)
{
    // The low seven bits hold a value and the top bit marks a pending request: 3 becomes 131 when
    // asked for, and 3 again when withdrawn.
    constexpr uint8_t kNacionalizado = 127, kNoAplicable = 255, kPendiente = 0x80;
    CCompeticion* c = MenuCompeticion(club);
    // A nationalised player's byte would become 255 ("not applicable") with the pending bit.
    if (!c || !EsPaisExtranjeroEnCompeticion(c, j.m_nNacionalidad) || j.m_nNacionalizacion == kNoAplicable ||
        j.m_nNacionalizacion == kNacionalizado)
        return false;
    // Tested before the value: 131 is not below 3, so without this branch a pending request would
    // be made again and could never be withdrawn.
    if (j.m_nNacionalizacion & kPendiente) {
        MenuMensaje(tx_klbwinfichaj::TX_NONACIONALIZAR, 0);
        j.m_nNacionalizacion = static_cast<uint8_t>(j.m_nNacionalizacion & ~kPendiente);
    } else if (j.m_nNacionalizacion < 3) {
        MenuMensaje(tx_klbwinfichaj::TX_MENOSDE3ANNOS, 0);
    } else {
        MenuMensaje(tx_klbwinfichaj::TX_NACIONALIDADOFRECIDA, 0);
        j.m_nNacionalizacion = static_cast<uint8_t>(j.m_nNacionalizacion | kPendiente);
    }
    // True means the case was dealt with, also when only the "less than three years" message was
    // shown and nothing changed.
    return true;
}

bool DespedirJugadorConfirmado(CJugador& j, CEquipo& club)
{
    // At 16 players the dismissal is refused before any question; at 17 it may go on, leaving 16.
    if (club.GetNumJugadores() <= 16) {
        MenuMensaje(tx_klbwinfichaj::TX_DIRECTIVANOTEDEJA, 0);
        return false;
    }
    // Only the exact "yes" answer goes on; any other result, whatever closed the box, keeps the
    // player.
    if (MenuMensaje(tx_klbwinfichaj::TX_CONFIRMADESPEDIR, 0, kMenuEstiloPregunta) != kMenuRespuestaSi)
        return false;
    if (MenuOnline())
        MenuAccionOnline(kAccionDespedir, &j, &club, 0);
    DespedirJugador(club, j.m_nId);
    return true;
}

void MeterJugadorEnCartera(CJugador& j, CEquipo& club, uint8_t marca)
{
    if (MenuOnline())
        MenuAccionOnline(kAccionMeterEnCartera, &j, &club, marca);
    // A club whose office is not a human manager's has no card file, and the call ends without a
    // message.
    auto* oficina = dynamic_cast<CHumanoEquipoClub*>(club.m_pOficina);
    if (!oficina)
        return;
    CEntradaCartera entrada;
    entrada.Iniciar(&j);
    if (marca == 1)
        entrada.m_nEtapa = CEntradaCartera::kNegociando;
    CLista<CEntradaCartera>& cartera = oficina->m_aCartera;
    // The whole list is searched for the player before a slot is taken. With A, a free slot and B,
    // adding B in a single pass would fill the free slot and leave B twice. A player already there
    // is passed over silently.
    for (int i = 0; i < cartera.GetNum(); ++i)
        if (cartera[i].m_nEtapa != 0 && cartera[i].m_nJugador == j.m_nId)
            return;
    for (int i = 0; i < cartera.GetNum(); ++i) {
        // Stage 0 marks a free slot. These are used again before the list grows, so the full
        // message comes only when there is no free slot and the list is at its maximum.
        if (cartera[i].m_nEtapa == 0) {
            cartera[i] = entrada;
            return;
        }
    }
    if (cartera.GetNum() < CHumanoEquipoClub::kMaxCartera) {
        cartera.Anadir(entrada);
        return;
    }
    MenuMensaje(tx_klbwinfichaj::TX_CARTERA_LLENA, 0);
}

void MostrarAvisoClub(uint32_t tipo, uint32_t jugador, uint32_t equipo, int espera_ms)
{
    const CPlantillasAvisos* plantillas = CContextoJuego::m_pPlantillasAvisos;
    if (!plantillas)
        return;
    CNXAviso aviso;
    aviso.IniciarValores(tipo, jugador, equipo);
    char texto[1024];
    // A notice with no template text, or with an empty one, shows no box.
    if (plantillas->GetTexto(texto, sizeof texto, aviso) && *texto)
        MensajePersonaje(TEXTO_NOMBREPRODUCTO, texto, 1, espera_ms, 1);
}
