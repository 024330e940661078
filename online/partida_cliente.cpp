// The client half of the online session: its step over the server's answers, chat and time
// messages, and the operations the online screens call (team selection, user table, chat).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "competitions/competicion.h"
#include "competitions/nombrescompeticion.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "online/partida.h"
#include "online/data/eventos.h"
#include "online/data/sesion.h"
#include "platform/win/cadenas.h"

namespace {

// Takes one request about `equipo` out of the list; false when none waits.
bool TomarPedido(std::vector<uint32_t>& pedidos, uint32_t equipo)
{
    // Only the first match is erased, so two requests about the same team need two answers. With
    // 5, 7, 5 waiting, an answer about 5 leaves 7, 5, and one more answer about 5 will still be
    // taken.
    const auto it = std::find(pedidos.begin(), pedidos.end(), equipo);
    if (it == pedidos.end())
        return false;
    pedidos.erase(it);
    return true;
}

}  // namespace

// One step of the client: it advances the links, takes the server's events, then empties the
// message queues kind by kind. The order matters, since the answers about teams read flags that
// the connection answers set earlier in the same step.
void CPartidaOnline::PasoCliente()
{
    if (m_Directorio.Conectado())
        m_Directorio.Procesar();
    m_pBD->Procesar(0);
    for (const std::string& l : m_pBD->LineasLog())
        Log(l.c_str());
    // The lines were copied to the session's log just above; emptying the list here keeps the next
    // step from writing them again.
    m_pBD->BorrarLog();
    if (!RecibirEventosServidor()) {
        Log("*** EL SERVIDOR ENVIA MAS EVENTOS DE LOS QUE SE ATIENDEN: SESION CERRADA ***");
        if (m_pRed)
            m_pRed->CerrarSesion();
        // The rest of the step is skipped after this: the tables have just been emptied, and
        // messages still queued must not fill them again.
        FinEnlaceCliente();
        return;
    }
    RecibirChatYTiempo();
    // RecibirMensaje writes the sender of each message here, so the value is meaningful only
    // inside the body that handles that message.
    uint32_t de = 0;
    // The facts of a match part and its goals and incidents come just ahead of it, from the server
    // only: another sender's are dropped, and said in the log.
    while (auto f = RecibirMensaje<CVTDAFichaPartido>(m_pCanal.get(), de))
        if (de == m_pCanal->GetIdServidor())
            CVTDAFichaPartido::Recibida(*f);
    while (auto s = RecibirMensaje<CVTDASucesosPartido>(m_pCanal.get(), de))
        if (!CVTDASucesosPartido::Recibida(*s, de, m_pCanal->GetIdServidor())) {
            char linea[128];
            std::snprintf(linea, sizeof linea, "*** %s DE %u, QUE NO ES EL SERVIDOR: DESCARTADO ***",
                          CVTDASucesosPartido::kNombreClase, de);
            Log(linea);
        }
    while (auto d = RecibirMensaje<CVTDAServerData>(m_pCanal.get(), de)) {
        m_Opciones = d->m_Opciones;
        // When several arrive in one step the last one wins, as each overwrites the options whole.
        m_bServerDataRecibido = true;
    }
    while (auto c = RecibirMensaje<CVTDAUserConnect>(m_pCanal.get(), de)) {
        // Only the server answers, and only the request this client sent: an answer that comes
        // from another sender, unasked or after its request's answer, is dropped and said.
        if (de != m_pCanal->GetIdServidor() || !m_bConexionPedida) {
            DescartarRespuesta("CVTDAUserConnect", de);
            continue;
        }
        // Cleared before the loop looks for the next message, so a second answer in the same batch
        // already counts as unasked and is dropped.
        m_bConexionPedida = false;
        m_bConexionRespondida = true;
        // This flag outlives the step: RecibirRespuestasSeleccion takes the teams of a re-attached
        // account only while it is true.
        m_bConexionAceptada = c->m_bAceptado;
        m_bConexionRechazada = c->m_bRechazado;
        // An accepted answer keeps the text of an earlier refusal.
        if (c->m_bRechazado) {
            m_sTextoRechazo = c->m_sTexto;
            m_nValorRechazo = c->m_nValor;
            m_nMotivoRechazo = c->m_nMotivo;
        }
    }
    // Must follow the loop over the connection answers: a re-attachment's teams may arrive in the
    // same step as the acceptance that allows them.
    RecibirRespuestasSeleccion();
    // Only a link that was up can be lost: a client still joining has none yet.
    if (EnlaceVivo())
        m_bEnlaceClienteVisto = true;
    else if (m_bEnlaceClienteVisto)
        FinEnlaceCliente();
}

// Logs an answer that was not taken. The reason is worked out from the sender alone: if it is the
// server, the message can only have failed for want of a matching request; otherwise the sender
// itself is the reason.
void CPartidaOnline::DescartarRespuesta(const char* clase, uint32_t de)
{
    char linea[192];
    std::snprintf(linea, sizeof linea, "*** %s DE %s %s: DESCARTADO ***", clase, m_pCanal->TextoRemitente(de).c_str(),
                  de == m_pCanal->GetIdServidor() ? "SIN PETICION QUE LO ESPERE" : "QUE NO ES EL SERVIDOR");
    Log(linea);
}

void CPartidaOnline::FinEnlaceCliente()
{
    // More than one path of PasoCliente leads here, and the step that finds the link down does so
    // again on each call; the flag makes the clean-up and its log line happen once.
    if (m_bEnlaceClienteCerrado)
        return;
    m_bEnlaceClienteCerrado = true;
    Log("*** CONEXION CON EL SERVIDOR PERDIDA ***");
    m_ColasEventos.Vaciar();
    m_aEventos.Vaciar();
    CVTDAFichaPartido::Olvidar();
    CVTDASucesosPartido::Olvidar();
    {
        // The lock covers only the emptying of the table and is released at the closing brace,
        // before the remaining clean-up.
        CCerrojoSesionOnline c(Mutex());
        m_aUsuarios.clear();
    }
    m_pSeleccion.reset();
    // Forgetting the pending requests means that a late answer to any of them finds no entry and
    // is dropped instead of changing the emptied table.
    m_aEleccionesPedidas.clear();
    m_aBorradosPedidos.clear();
    m_aRenombresPedidos.clear();
    m_bConexionPedida = false;
    if (m_bJuegoLocal)
        DescargarBaseDatos();
}

void CPartidaOnline::RecibirChatYTiempo()
{
    uint32_t de = 0;
    while (auto u = RecibirMensaje<CVTDAChatUsers>(m_pCanal.get(), de)) {
        // The list is replaced, stamped and flagged under one lock, so CopiarUsuariosChat sees
        // either the old list or the new one complete with its arrival times.
        CCerrojoSesionOnline c(Mutex());
        m_aUsuariosChat = u->m_aLineas;
        // One reading of the clock serves every line, so rows that came in the same message count
        // their time from the same instant.
        const uint32_t ahora = m_Reloj.Ahora();
        for (CLineaChat& l : m_aUsuariosChat)
            l.m_nLlegada = ahora;
        m_bUsuariosChatCambiados = true;
    }
    // No lock is taken here because AnadirMensajeChat takes it for each message.
    while (auto m = RecibirMensaje<CVTDAChatMsg>(m_pCanal.get(), de))
        AnadirMensajeChat(m->m_szTexto, m->m_nEquipo);
    while (auto t = RecibirMensaje<CVTDATimeRemaining>(m_pCanal.get(), de)) {
        // The same message class serves two uses. Without m_bPartido it carries the local user's
        // own value, which is kept and marked on the user; it has no part in the sequence check
        // below.
        if (!t->m_bPartido) {
            m_nValorUsuario = t->m_nClave;
            MarcarUsuario(NombreUsuarioJugador(IdJugadorLocal()).c_str(), static_cast<int32_t>(m_nValorUsuario));
            continue;
        }
        // Older or repeated timed messages are ignored; the sequence may wrap.
        if (m_bTiempoGuardado && static_cast<int32_t>(t->m_nSecuencia - m_Tiempo.m_nSecuencia) <= 0)
            continue;
        // Reached by the first timed message, whatever its number, and afterwards only by a newer
        // one. With 10 stored, 10 gives 0 and 9 gives -1, both skipped, while 11 gives 1 and is
        // kept.
        m_Tiempo.m_nPrimero = t->m_nPrimero;
        m_Tiempo.m_nSegundo = t->m_nSegundo;
        m_Tiempo.m_nValor = t->m_nClave;
        m_Tiempo.m_nLlegada = m_Reloj.Ahora();
        m_Tiempo.m_nSecuencia = t->m_nSecuencia;
        m_bTiempoGuardado = true;
        m_bTiempoCambiado = m_bTiempoRecibido = true;
    }
}

// Takes at most one message of class T and returns it only if the server sent it and a request
// about its team was waiting; otherwise it logs the message and returns empty. What remains in the
// queue waits for the next call.
template <class T>
PtrMensaje<T> CPartidaOnline::RecibirRespuestaPedida(std::vector<uint32_t>& pedidos)
{
    uint32_t de = 0;
    auto m = RecibirMensaje<T>(m_pCanal.get(), de);
    const uint32_t servidor = m_pRed ? m_pRed->GetIdServidor() : CNetTCPSockets::kIdServidor;
    // The sender is tested first, so a message from someone else is dropped without using up the
    // pending request, and the server's real answer is still accepted later.
    if (m && (de != servidor || !TomarPedido(pedidos, m->m_nEquipo))) {
        DescartarRespuesta(T::kNombreClase, de);
        m.reset();
    }
    return m;
}

// Handles at most one message of each kind per call, unlike the loops of PasoCliente. An account
// with several teams is therefore rebuilt over several steps.
void CPartidaOnline::RecibirRespuestasSeleccion()
{
    uint32_t de = 0;
    const uint32_t propio = static_cast<uint32_t>(IdJugadorLocal());
    const uint32_t servidor = m_pRed ? m_pRed->GetIdServidor() : CNetTCPSockets::kIdServidor;
    // The club choice's list and the answers about the user's clubs come from the server only.
    const auto delServidor = [&](const char* clase) {
        if (de == servidor)
            return true;
        DescartarRespuesta(clase, de);
        return false;
    };
    // The newest list received replaces the previous one whole; the selection queries below read
    // it directly, and give empty results until the first one arrives.
    if (auto info = RecibirMensaje<CVTDASeleccionEquipoInfo>(m_pCanal.get(), de))
        if (delServidor("CVTDASeleccionEquipoInfo"))
            m_pSeleccion = std::move(info);

    // Two kinds of answer share this class. With m_nCuenta at 0 it answers a choice made here and
    // uses up its pending entry; above 0 it is one team of a re-attached account, and needs the
    // accepted connection instead of a request.
    auto s = RecibirMensaje<CVTDASelectEquipo>(m_pCanal.get(), de);
    if (s && !delServidor("CVTDASelectEquipo"))
        s.reset();
    // An answer to the client's own choice, or one of the clubs a re-attachment gives back (only
    // after the server's answer said the account comes back).
    if (s && !(s->m_nCuenta > 0 ? m_bConexionAceptada : TomarPedido(m_aEleccionesPedidas, s->m_nEquipo))) {
        DescartarRespuesta("CVTDASelectEquipo", de);
        s.reset();
    }
    if (s) {
        // Stored for refusals too: ElegirEquipo polls these flags to end its wait early.
        m_bSeleccionEquipoUsado = s->m_bEquipoUsado;
        m_bSeleccionNombreUsado = s->m_bNombreUsado;
        m_bSeleccionRechazada = s->m_bRechazado;
        m_nSeleccionMotivo = s->m_nMotivo;
        if (s->m_nCuenta > kMaxEquiposCliente) {
            // No user runs more teams than that: a larger count is not a server's answer.
            Log("*** REANEXION CON MAS EQUIPOS DE LOS PERMITIDOS: IGNORADA ***");
        } else if (!s->m_bEquipoUsado && !s->m_bNombreUsado && !s->m_bRechazado) {
            const size_t n = s->m_nCuenta;
            // A re-attachment tells how many teams the user has: the table is made of that many
            // places held by the server, which the messages of this and the next rounds fill.
            if (n > 0 && n != m_aUsuarios.size()) {
                // Example with a count of 3: the first message makes three places and fills one;
                // the second finds the size already 3, so it keeps the table and fills the next;
                // the third fills the last.
                m_aUsuarios.assign(n, CUsuarioPartida());
                for (CUsuarioPartida& u : m_aUsuarios) {
                    // Having the server as owner is what marks a place as still empty. The
                    // searches below rely on it, so a filled place must carry the local player's
                    // id.
                    u.m_nPropietario = servidor;
                    lstrcpyA(u.m_szUsuario, m_szUsuarioPropio);
                }
            }
            CUsuarioPartida nuevo;
            nuevo.m_nEquipo = s->m_nEquipo;
            nuevo.m_nPropietario = propio;
            lstrcpyA(nuevo.m_szManager, s->m_szManager);
            lstrcpyA(nuevo.m_szUsuario, m_szUsuarioPropio);
            nuevo.m_nValorMarca = 0;
            if (n > 0) {
                auto hueco = std::find_if(m_aUsuarios.begin(), m_aUsuarios.end(),
                                          [servidor](const CUsuarioPartida& u) { return u.m_nPropietario == servidor; });
                if (hueco != m_aUsuarios.end())
                    *hueco = nuevo;
                // The user's time value is marked only once no empty place is left, so that it
                // covers all the restored teams and not just the first.
                if (std::none_of(m_aUsuarios.begin(), m_aUsuarios.end(),
                                 [servidor](const CUsuarioPartida& u) { return u.m_nPropietario == servidor; }))
                    MarcarUsuario(m_szUsuarioPropio, static_cast<int32_t>(m_nValorUsuario));
            } else {
                // A fresh choice adds a row at the end instead of filling a place, and is marked
                // with -1 rather than with the stored time value.
                m_aUsuarios.push_back(nuevo);
                MarcarUsuario(m_szUsuarioPropio, -1);
            }
            m_pBD->AnadirUsuario(propio);
        }
    }
    if (auto b = RecibirRespuestaPedida<CVTDABorrarJugador>(m_aBorradosPedidos)) {
        m_bBorradoRechazado = b->m_bRechazado;
        if (!b->m_bRechazado) {
            const uint32_t equipo = b->m_nEquipo;
            auto u = std::find_if(m_aUsuarios.begin(), m_aUsuarios.end(),
                                  [equipo](const CUsuarioPartida& x) { return x.m_nEquipo == equipo; });
            if (u != m_aUsuarios.end()) {
                // The user leaves the database only with the last team. The size is tested before
                // the erase, so 1 means that this row is the last, and the owner must be read now
                // because the erase invalidates the iterator.
                if (m_aUsuarios.size() == 1)
                    m_pBD->QuitarUsuario(u->m_nPropietario);
                m_aUsuarios.erase(u);
            }
        }
    }
    // The rename answer carries the new name when the server made the change, so that the
    // waiting client sees its table follow.
    if (auto r = RecibirRespuestaPedida<CVTDACambiarNombreJugador>(m_aRenombresPedidos)) {
        m_bRenombreNombreUsado = r->m_bNombreUsado;
        m_bRenombreRechazado = r->m_bRechazado;
        if (!r->m_bNombreUsado && !r->m_bRechazado && r->m_szNombre[0]) {
            // The name as the server took it (its spaces tidied), which may differ from the one sent.
            for (CUsuarioPartida& u : m_aUsuarios)
                if (u.m_nEquipo == r->m_nEquipo) {
                    lstrcpyA(u.m_szManager, r->m_szNombre);
                    // Tells the waiting CambiarNombreJugador which team was renamed; it cannot
                    // compare names, since the server may have tidied the one sent.
                    m_nRenombreHecho = r->m_nEquipo;
                    break;
                }
        }
    }
}

// ---- Team selection

bool CPartidaOnline::PedirInfoSeleccionEquipo()
{
    // The result says only whether there was a channel to ask through. The list itself comes
    // later, when RecibirRespuestasSeleccion stores it.
    if (!m_pCanal)
        return false;
    CVTDASeleccionEquipoInfo p;
    p.m_bPeticion = true;
    m_pCanal->EnviarAlServidor(&p);
    return true;
}

int CPartidaOnline::NumEntradasSeleccion(uint32_t pais) const
{
    if (!m_pSeleccion)
        return 0;
    return static_cast<int>(std::count_if(m_pSeleccion->m_aCompeticiones.begin(), m_pSeleccion->m_aCompeticiones.end(),
                                          [pais](const auto& c) { return c.m_nPais == pais; }));
}

// Returns the id of the i-th competition of a country, counting from 0. The index goes down only
// on entries of that country: with countries 1, 2, 1 and i = 1 for country 1, the first lowers i
// to 0, the second is passed over and the third is returned.
uint32_t CPartidaOnline::EntradaSeleccion(int i, uint32_t pais) const
{
    if (m_pSeleccion)
        for (const auto& c : m_pSeleccion->m_aCompeticiones)
            if (c.m_nPais == pais && i-- == 0)
                return c.m_nId;
    // Returned when there is no list yet or the index is outside the country's entries;
    // NumEntradasSeleccion gives the valid range.
    return 0xFFFF;
}

// An unknown competition, a group out of range and a missing list all give 0, so a caller may loop
// up to the result without further checks.
int CPartidaOnline::NumValoresSeleccion(uint32_t competicion, int grupo) const
{
    if (m_pSeleccion)
        for (const auto& c : m_pSeleccion->m_aCompeticiones)
            if (c.m_nId == competicion)
                return grupo >= 0 && static_cast<size_t>(grupo) < c.m_aListas.size()
                           ? static_cast<int>(c.m_aListas[static_cast<size_t>(grupo)].size())
                           : 0;
    return 0;
}

uint32_t CPartidaOnline::ValorSeleccion(uint32_t competicion, int grupo, int i) const
{
    if (m_pSeleccion)
        for (const auto& c : m_pSeleccion->m_aCompeticiones)
            if (c.m_nId == competicion) {
                if (grupo < 0 || static_cast<size_t>(grupo) >= c.m_aListas.size())
                    return 0;
                const auto& lista = c.m_aListas[static_cast<size_t>(grupo)];
                // 0 stands for no team at that position, the same value as for an unknown
                // competition or group.
                return i >= 0 && static_cast<size_t>(i) < lista.size() ? lista[static_cast<size_t>(i)].m_nEquipo : 0;
            }
    return 0;
}

// Gives 1 for a taken team and 0 for a free one, but also 0 for a team that is not in the list.
// The first appearance of the team decides.
uint8_t CPartidaOnline::EstadoEquipoSeleccion(uint32_t equipo) const
{
    if (m_pSeleccion)
        for (const auto& c : m_pSeleccion->m_aCompeticiones)
            for (const auto& lista : c.m_aListas)
                for (const auto& e : lista)
                    if (e.m_nEquipo == equipo)
                        return e.m_bOcupado ? 1 : 0;
    return 0;
}

// The pointer goes into m_aUsuarios, so it must not be kept across a step: adding or erasing a row
// there can leave it dangling.
const CUsuarioPartida* CPartidaOnline::UsuarioDeEquipo(uint32_t equipo) const
{
    for (const CUsuarioPartida& u : m_aUsuarios)
        if (u.m_nEquipo == equipo)
            return &u;
    return nullptr;
}

bool CPartidaOnline::BuscarUsuario(uint32_t equipo) const
{
    return UsuarioDeEquipo(equipo) != nullptr;
}

// Keeps the session running while it waits for `hecho`, which must look at state that Procesar
// changes. It ends when the condition holds, the link is down or the time is up.
template <class F>
bool CPartidaOnline::EsperarRespuesta(uint32_t segundos, F hecho)
{
    const uint32_t inicio = m_Reloj.Ahora();
    for (;;) {
        // Comes before the tests, so even a wait of 0 seconds processes one step.
        Procesar();
        if (hecho())
            return true;
        // Whole seconds are compared: with 5 asked, 4999 ms gives 4 and goes on, 5000 ms gives 5
        // and stops.
        if (!EnlaceVivo() || (m_Reloj.Ahora() - inicio) / 1000 >= segundos)
            return hecho();
        m_Reloj.Dormir(10);
    }
}

bool CPartidaOnline::ElegirEquipo(uint32_t equipo, const char* manager, uint32_t segundos)
{
    // Flags left by an earlier choice would end the new wait at once. They are cleared before the
    // early return too, so a false without any flag set means that the server did not refuse.
    m_bSeleccionEquipoUsado = m_bSeleccionNombreUsado = m_bSeleccionRechazada = false;
    m_nSeleccionMotivo = 0;
    if (!m_pSeleccion || !m_pCanal || BuscarUsuario(equipo))
        return false;
    CVTDASelectEquipo s;
    s.m_nEquipo = static_cast<uint16_t>(equipo);
    lstrcpyA(s.m_szManager, manager);
    // Noted as pending only if it was sent; without this entry the server's answer would be
    // dropped as unasked.
    if (m_pCanal->EnviarAlServidor(&s))
        m_aEleccionesPedidas.push_back(static_cast<uint16_t>(equipo));
    // A refusal ends the wait at once: the table will not change for this request.
    return EsperarRespuesta(segundos, [&] {
               // The wait can end by success or by refusal, so the table is looked at once more:
               // only a row for the team counts as success.
               return BuscarUsuario(equipo) || m_bSeleccionEquipoUsado || m_bSeleccionNombreUsado ||
                      m_bSeleccionRechazada;
           }) &&
           BuscarUsuario(equipo);
}

bool CPartidaOnline::BorrarJugador(uint32_t equipo, uint32_t segundos)
{
    m_bBorradoRechazado = false;
    if (!m_pSeleccion || !m_pCanal)
        return false;
    CVTDABorrarJugador b;
    b.m_nEquipo = static_cast<uint16_t>(equipo);
    if (m_pCanal->EnviarAlServidor(&b))
        m_aBorradosPedidos.push_back(static_cast<uint16_t>(equipo));
    // Success is seen through the table: RecibirRespuestasSeleccion erases the row when the server
    // accepts, and a refusal only sets the flag.
    EsperarRespuesta(segundos, [&] { return m_bBorradoRechazado || !BuscarUsuario(equipo); });
    return !BuscarUsuario(equipo) && !m_bBorradoRechazado;
}

bool CPartidaOnline::CambiarNombreJugador(uint32_t equipo, const char* manager, uint32_t segundos)
{
    m_bRenombreNombreUsado = m_bRenombreRechazado = false;
    // Cleared so that an earlier rename of the same team is not taken for the answer to this one.
    m_nRenombreHecho = 0;
    const CUsuarioPartida* u = UsuarioDeEquipo(equipo);
    // A name equal to the present one is not sent, and gives false with no refusal flag set.
    if (!m_pSeleccion || !m_pCanal || (u && std::strncmp(u->m_szManager, manager ? manager : "", 255) == 0))
        return false;
    CVTDACambiarNombreJugador c;
    c.m_nEquipo = static_cast<uint16_t>(equipo);
    lstrcpyA(c.m_szNombre, manager);
    if (m_pCanal->EnviarAlServidor(&c))
        m_aRenombresPedidos.push_back(static_cast<uint16_t>(equipo));
    const auto tieneNombre = [&] { return m_nRenombreHecho == equipo && UsuarioDeEquipo(equipo); };
    return EsperarRespuesta(segundos, [&] { return tieneNombre() || m_bRenombreNombreUsado || m_bRenombreRechazado; }) &&
           tieneNombre();
}

void CPartidaOnline::PedirEntrarEnTemporada()
{
    if (m_pCanal) {
        CVTDAEntrarEnTemporada e;
        m_pCanal->EnviarAlServidor(&e);
    }
    // The rows are marked at once, without waiting for an answer from the server.
    for (CUsuarioPartida& u : m_aUsuarios)
        u.m_bEnTemporada = 1;
}

// Sends the message once to each owner of a human team, however many teams that owner runs. With
// owners 3, 3 and 5 it goes to 3 and then to 5; places held by the server are passed over.
bool CPartidaOnline::EnviarAClientes(CVTDABase& mensaje)
{
    if (!m_pCanal)
        return false;
    const uint32_t servidor = m_pRed ? m_pRed->GetIdServidor() : CNetTCPSockets::kIdServidor;
    std::vector<uint32_t> enviados;
    for (const CUsuarioPartida& u : m_aUsuarios) {
        if (!EsEquipoHumano(u.m_nEquipo) || u.m_nPropietario == servidor ||
            std::find(enviados.begin(), enviados.end(), u.m_nPropietario) != enviados.end())
            continue;
        enviados.push_back(u.m_nPropietario);
        // The first failure stops the round, so owners earlier in the table may already have the
        // message when this returns false.
        if (!m_pCanal->Enviar(&mensaje, &u.m_nPropietario))
            return false;
    }
    return true;
}

// ---- User table

int32_t CPartidaOnline::IdUsuarioPorEquipo(uint32_t equipo) const
{
    const CUsuarioPartida* u = UsuarioDeEquipo(equipo);
    return u ? static_cast<int32_t>(u->m_nPropietario) : kIdUsuarioNulo;
}

int32_t CPartidaOnline::MarcaPorNombre(const char* usuario) const
{
    for (const CUsuarioPartida& u : m_aUsuarios)
        if (std::strncmp(u.m_szUsuario, usuario ? usuario : "", sizeof u.m_szUsuario) == 0)
            return u.m_nValorMarca;
    return kIdUsuarioNulo;
}

int32_t CPartidaOnline::SegundosRestantes(const char* usuario) const
{
    // The time left is worked out on each call from the row's value and its mark: a value of 60
    // with 12500 ms gone gives 60 - 12 = 48. It goes below zero if nobody renews the mark.
    for (const CUsuarioPartida& u : m_aUsuarios)
        if (std::strncmp(u.m_szUsuario, usuario ? usuario : "", sizeof u.m_szUsuario) == 0)
            return u.m_nValorMarca - static_cast<int32_t>((m_Reloj.Ahora() - u.m_nMarca) / 1000);
    return -1;
}

// ---- Chat

void CPartidaOnline::CopiarUsuariosChat(std::vector<CLineaChat>& lista)
{
    CCerrojoSesionOnline c(Mutex());
    lista = m_aUsuariosChat;
}

void CPartidaOnline::CopiarMensajesChat(std::vector<CMensajeChat>& lista)
{
    CCerrojoSesionOnline c(Mutex());
    lista.assign(m_aMensajesChat.begin(), m_aMensajesChat.end());
}

// Builds the match text from the ids of the line, so that the names come from this client's own
// data. Whenever a piece is lacking, it falls back to the text the server sent.
std::string CPartidaOnline::TextoPartidoChat(const CLineaChat& l)
{
    const std::string enviado = l.m_szPartido;
    // Ids above INT32_MAX would turn negative in the cast below, and 0 means that the line names
    // no competition.
    if (l.m_nCompeticion == 0 || l.m_nCompeticion > static_cast<uint32_t>(INT32_MAX))
        return enviado;
    const int32_t id = static_cast<int32_t>(l.m_nCompeticion);
    std::string competicion;
    if (CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones) {
        const int i = lista->BuscarId(id);
        char nombre[256] = {};
        if (i >= 0 && lista->m_aCompeticiones[i] && lista->m_aCompeticiones[i]->GetNombre(nombre, sizeof nombre))
            competicion = nombre;
    }
    // The name table is tried only when the loaded list has no such competition or gives no name
    // for it.
    if (competicion.empty())
        if (const char* nombre = NombreDeTabla(id))
            competicion = nombre;
    const CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (competicion.empty() || !equipos || !equipos->ExisteEquipo(l.m_nLocal) || !equipos->ExisteEquipo(l.m_nVisitante))
        return enviado;
    char dia[16];
    std::snprintf(dia, sizeof dia, "%u/%u", static_cast<unsigned>(l.m_nDia), static_cast<unsigned>(l.m_nMes));
    return std::string(dia) + ", " + competicion + ", " + equipos->GetEquipo(l.m_nLocal)->GetNombre() + " - " +
           equipos->GetEquipo(l.m_nVisitante)->GetNombre();
}

void CPartidaOnline::CopiarUsuariosChat(std::vector<CFilaTiraChat>& filas)
{
    // Held for the whole loop, as the rows are built straight from the shared list, including the
    // match text of each.
    CCerrojoSesionOnline c(Mutex());
    filas.clear();
    filas.reserve(m_aUsuariosChat.size());
    for (const CLineaChat& l : m_aUsuariosChat) {
        CFilaTiraChat f;
        std::snprintf(f.m_szNombre, sizeof f.m_szNombre, "%s", l.m_szNombre);
        f.m_nEquipo = l.m_nEquipo;
        f.m_bActivo = l.m_bHumano ? 1 : 0;
        // The arrival time and the seconds are handed over separately, so the reader can count on
        // from them without asking for the list again.
        f.m_nBase = l.m_nLlegada;
        f.m_nSegundos = l.m_nValor;
        std::snprintf(f.m_szTexto, sizeof f.m_szTexto, "%s", TextoPartidoChat(l).c_str());
        filas.push_back(f);
    }
}

bool CPartidaOnline::TomarCambioUsuariosChat()
{
    // Reading and clearing the flag under one lock makes each change be reported once; a list
    // arriving between the two would otherwise go unnoticed.
    CCerrojoSesionOnline c(Mutex());
    const bool cambio = m_bUsuariosChatCambiados;
    m_bUsuariosChatCambiados = false;
    return cambio;
}

bool CPartidaOnline::TomarCambioMensajesChat()
{
    CCerrojoSesionOnline c(Mutex());
    const bool cambio = m_bMensajesChatCambiados;
    m_bMensajesChatCambiados = false;
    return cambio;
}

// Only sends: the text is not added to the local list here. Messages enter it through
// RecibirChatYTiempo, when they arrive on the channel.
bool CPartidaOnline::EnviarChat(const char* texto, uint16_t equipo)
{
    if (!m_pCanal)
        return false;
    CVTDAChatMsg m;
    std::snprintf(m.m_szTexto, sizeof m.m_szTexto, "%s", texto ? texto : "");
    m.m_nEquipo = equipo;
    return m_pCanal->EnviarAlServidor(&m);
}

void CPartidaOnline::AnadirMensajeChat(const char* texto, uint16_t equipo)
{
    CCerrojoSesionOnline c(Mutex());
    CMensajeChat m;
    std::snprintf(m.m_szTexto, sizeof m.m_szTexto, "%s", texto ? texto : "");
    m.m_nEquipo = equipo;
    m_aMensajesChat.push_back(m);
    // The oldest messages go first, so the list keeps the latest kMaxMensajesChat in order of
    // arrival.
    while (m_aMensajesChat.size() > kMaxMensajesChat)
        m_aMensajesChat.pop_front();
    m_bMensajesChatCambiados = true;
}
