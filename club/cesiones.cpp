// Loans: a player lent to another club and brought back, the loan fee and a
// computer club's answer to a loan request.
#include "club/cesiones.h"

#include <algorithm>

#include "club/cajaequipo.h"
#include "club/humanoequipoclub.h"
#include "club/plantilla.h"
#include "core/aviso.h"
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/peticioncesion.h"
#include "texts/tx_klbwinfichaj.h"
#include "texts/tx_klbwinfichaj_renovar.h"

namespace {

constexpr uint8_t kPaisInglaterra = 30;   // loans inside the English league are free
constexpr int kAvisoCedido = 1037;
constexpr int kAvisoCesionTerminada = 1488;   // to the club he played for
constexpr int kAvisoCesionDevuelta = 1494;    // to his own club
constexpr int kAvisoCedidoTraspasado = 1503;  // to the club he played for, when his club sells him
constexpr uint32_t kCesionTemporada = 255;
constexpr uint32_t kPartidosMinimos = 8;  // a club lends only after this many matches
constexpr int kEdadMaximaCesion = 21;

void CambiarPresupuesto(CEquipo& equipo, double delta)
{
    equipo.SetPresupuesto(equipo.m_dPresupuesto + delta);
}

// Both teams file their notices with one manager's office (a club and its own affiliate, with
// option 5): one notice there tells that manager all he needs.
bool MismaOficina(const CEquipo& a, const CEquipo& b)
{
    const CHumanoEquipo* oficina = a.OficinaDeAvisos();
    return oficina && oficina == b.OficinaDeAvisos();
}

// The team the player plays for while out on loan from `equipo`: none when he is not out on loan,
// or is back at his club.
CEquipo* Prestatario(const CEquipo& equipo, uint32_t idJugador)
{
    if (!EstaCedido(equipo, idJugador))
        return nullptr;
    const CJugador* jugador = JugadorPorId(idJugador);
    CEquipo* actual = jugador ? EquipoPorId(jugador->m_nEquipo) : nullptr;
    return actual != &equipo ? actual : nullptr;
}

}  // namespace

bool EstaCedido(const CEquipo& equipo, uint32_t idJugador)
{
    for (uint32_t id : equipo.m_aCedidos)
        if (id == idJugador)
            return true;
    return false;
}

void Ceder(CEquipo& equipo, uint32_t idJugador, uint32_t idReceptor)
{
    // Check first: a loan to a team that does not exist, or to the lender
    // itself, would leave the player in no squad.
    CEquipo* receptor = EquipoPorId(idReceptor);
    if (!receptor || receptor == &equipo || !equipo.EnPlantilla(idJugador))
        return;
    CJugador* jugador = QuitarJugador(equipo, idJugador);
    jugador->SetTransferible(false);
    jugador->SetCedible(false);
    equipo.m_aCedidos.Anadir(idJugador);
    jugador->m_nDuracionCesion = jugador->m_PeticionCesion.m_nDuracion;
    jugador->m_PeticionCesion.Limpiar();
    const float precio = PrecioCesionAPagar(equipo, jugador);
    const uint16_t id = static_cast<uint16_t>(idJugador);
    const int semana = CHumanoEquipoClub::SemanaActual();
    // The fee moves the week's money for transfers as a transfer fee does: paid, it cannot be
    // spent again on a signing; received, it can.
    if (equipo.EsHumano()) {
        CCajaEquipo caja(equipo);
        if (precio > 0.0f) {
            caja.AnotarVentaCesion(precio);
            caja.SetUltimaVenta(id);
            caja.SetDineroDisponible(static_cast<double>(caja.GetValorSemana(semana)) + precio);
        }
        AjustarConfianzas(equipo, -3, 0);
    } else if (precio > 0.0f) {
        CambiarPresupuesto(equipo, precio);
    }
    if (receptor->EsHumano()) {
        CCajaEquipo caja(*receptor);
        if (precio > 0.0f) {
            caja.AnotarFichaje(precio);
            caja.SetUltimoFichaje(id);
            caja.SetDineroDisponible(static_cast<double>(caja.GetValorSemana(semana)) - precio);
        }
        AjustarConfianzas(*receptor, 5, 0);
    } else if (precio > 0.0f) {
        CambiarPresupuesto(*receptor, -static_cast<double>(precio));
    }
    AnadirJugador(*receptor, jugador);
    AsignarDorsal(*receptor, jugador);
    CNXAviso aviso;
    aviso.IniciarValores(kAvisoCedido, idJugador, 0);
    receptor->EnviarAviso(aviso);
}

PeticionCesion PedirCesion(CEquipo& club, CJugador& jugador, uint32_t semanas, bool aFilial, uint32_t idAnotado)
{
    const uint32_t anotado = idAnotado ? idAnotado : club.m_nId;
    if (semanas > kCesionTemporada || !EquipoPorId(anotado))
        return PeticionCesion::kNoValida;
    jugador.SetEquipoProximaTemporada(anotado, semanas, aFilial);
    if (jugador.m_nEquipoProximo != anotado) {
        // Only a player who plays for his club (or its affiliate) may be asked for; one who does is
        // kept for the stronger team that asked first.
        const CEquipo* suClub = EquipoPorId(jugador.m_Contrato.m_nEquipo);
        return suClub && suClub->EsJugadorDelClub(&jugador) ? PeticionCesion::kPedidoPorOtro
                                                            : PeticionCesion::kFueraDeSuClub;
    }
    // The request the weekly pass reads: without it a loan asked for was never answered.
    CPeticionCesion& p = jugador.m_PeticionCesion;
    p.Limpiar();
    p.m_nEquipo = static_cast<uint16_t>(club.m_nId);
    p.m_nDuracion = static_cast<uint8_t>(semanas);
    p.m_nFlags = aFilial ? CPeticionCesion::kAFilial : 0;
    club.AbrirNegociacion(jugador.m_nId, 0);
    CNXAviso aviso;
    aviso.IniciarCompleto(semanas == kCesionTemporada ? kAvisoCesionPedidaTemporada : kAvisoCesionPedida,
                          jugador.m_nId, jugador.m_Contrato.m_nEquipo, semanas, nullptr, nullptr);
    club.AnadirAvisoNegociacion(jugador.m_nId, aviso, false);
    return PeticionCesion::kPedida;
}

const char* TextoPeticionCesion(PeticionCesion resultado)
{
    switch (resultado) {
    case PeticionCesion::kPedida: return tx_klbwinfichaj::TX_CESIONPEDIDA;
    case PeticionCesion::kFueraDeSuClub: return tx_klbwinfichaj::TX_CESIONFUERADESUCLUB;
    case PeticionCesion::kPedidoPorOtro: return tx_klbwinfichaj::TX_CESIONPEDIDOPOROTRO;
    case PeticionCesion::kNoValida: break;
    }
    return tx_klbwinfichaj::TX_CESIONNOPEDIDA;
}

void RecuperarCedido(CEquipo& equipo, uint32_t idJugador)
{
    for (int i = equipo.m_aCedidos.GetNum() - 1; i >= 0; --i) {
        if (equipo.m_aCedidos[i] != idJugador)
            continue;
        equipo.m_aCedidos.RemoveAt(i);
        CJugador* jugador = JugadorPorId(idJugador);
        if (!jugador)
            continue;
        if (CEquipo* actual = EquipoPorId(jugador->m_nEquipo); actual && actual != &equipo) {
            QuitarJugador(*actual, idJugador);
            // The next-season note his loan request left for the team he played for (or for its
            // parent, whose affiliate he was sent to) goes with the loan: he is no longer on his
            // way there, and nothing shows him as wanted by it.
            const uint16_t proximo = jugador->m_nEquipoProximo;
            if (proximo != 0 && (proximo == actual->m_nId || proximo == actual->m_nMatriz)) {
                jugador->m_nEquipoProximo = 0;
                jugador->m_nTemporadaProxima = 0;
                jugador->m_nFlagsProximo = 0;
            }
        }
        jugador->m_nDuracionCesion = 0;
        AnadirJugador(equipo, jugador);
    }
}

void TerminarCesion(CEquipo& equipo, uint32_t idJugador)
{
    if (!EstaCedido(equipo, idJugador))
        return;
    // Both managers hear of it before he moves: the notice names the other club. A loan to the
    // club's own affiliate is one manager's affair: he hears that the player comes home.
    if (CEquipo* actual = Prestatario(equipo, idJugador)) {
        CNXAviso aviso;
        if (!MismaOficina(*actual, equipo)) {
            aviso.IniciarValores(kAvisoCesionTerminada, idJugador, equipo.m_nId);
            actual->EnviarAviso(aviso);
        }
        aviso.IniciarValores(kAvisoCesionDevuelta, idJugador, actual->m_nId);
        equipo.EnviarAviso(aviso);
    }
    RecuperarCedido(equipo, idJugador);
}

void TerminarCesionPorTraspaso(CEquipo& equipo, uint32_t idJugador, const CEquipo& comprador)
{
    if (!EstaCedido(equipo, idJugador))
        return;
    // The club he played for hears that he leaves, and for whom, before he moves. The buyer, or a
    // team whose notices go to the seller's or the buyer's manager, hears of the move itself.
    if (CEquipo* actual = Prestatario(equipo, idJugador))
        if (actual != &comprador && !MismaOficina(*actual, equipo) && !MismaOficina(*actual, comprador)) {
            CNXAviso aviso;
            aviso.IniciarValores(kAvisoCedidoTraspasado, idJugador, comprador.m_nId);
            actual->EnviarAviso(aviso);
        }
    RecuperarCedido(equipo, idJugador);
}

float PrecioCesion(const CEquipo& equipo, const CJugador* jugador)
{
    if (!jugador)
        return 0.0f;
    // A rating below 2 would divide by nothing: the valuation itself is the fee.
    const int divisor = jugador->MediaBasicas() / 2;
    const float valor = equipo.ValorarJugador(jugador);
    return divisor > 0 ? valor / static_cast<float>(divisor) : valor;
}

float PrecioCesionAPagar(const CEquipo& prestamista, const CJugador* jugador)
{
    return prestamista.m_nPaisLiga == kPaisInglaterra ? 0.0f : PrecioCesion(prestamista, jugador);
}

PagoCesion ComprobarPagoCesion(CEquipo& receptor, float precio)
{
    if (precio <= 0.0f)
        return PagoCesion::kPuede;
    const double importe = static_cast<double>(precio);
    if (!receptor.EsHumano())
        return importe > receptor.m_dPresupuesto ? PagoCesion::kSinCaja : PagoCesion::kPuede;
    const CCajaEquipo caja(receptor);
    const int semana = CHumanoEquipoClub::SemanaActual();
    if (importe > caja.GetSaldoSemana(semana))
        return PagoCesion::kSinCaja;
    // The board's money for transfers: a negative figure leaves nothing.
    const double disponible = std::max(0.0, static_cast<double>(caja.GetValorSemana(semana)));
    return importe > disponible ? PagoCesion::kSinPermisoDirectiva : PagoCesion::kPuede;
}

const char* RechazoPagoCesion(CEquipo& receptor, const CJugador& jugador)
{
    const CEquipo* prestamista = EquipoPorId(jugador.m_nEquipo);
    const float precio = prestamista ? PrecioCesionAPagar(*prestamista, &jugador) : 0.0f;
    switch (ComprobarPagoCesion(receptor, precio)) {
    case PagoCesion::kSinCaja: return tx_klbwinfichaj_renovar::TX_NOCASHDISPONIBLE;
    case PagoCesion::kSinPermisoDirectiva: return tx_klbwinfichaj_renovar::TX_DIRECTIVANODEJAPAGARTANTO;
    case PagoCesion::kPuede: break;
    }
    return nullptr;
}

void ResponderCesion(CEquipo& equipo, CJugador* jugador)
{
    if (!jugador || equipo.EsHumano())
        return;
    const uint32_t partidos = equipo.m_nPartidos;
    // The weeks he was out count as appearances: a player who missed the
    // season injured is not sent away to play.
    const uint32_t jugados = static_cast<uint32_t>(jugador->m_nPartidos) + jugador->m_nSemanasLesionado;
    const bool acepta = partidos >= kPartidosMinimos && !jugador->EstaLesionado() &&
                        jugador->GetEdad() <= kEdadMaximaCesion && jugados < partidos / 4;
    uint8_t& flags = jugador->m_PeticionCesion.m_nFlags;
    flags = static_cast<uint8_t>(flags | CPeticionCesion::kContestada);
    if (acepta)
        flags = static_cast<uint8_t>(flags | CPeticionCesion::kAceptada);
    else
        flags = static_cast<uint8_t>(flags & ~CPeticionCesion::kAceptada);
}
