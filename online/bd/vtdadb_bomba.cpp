// The database engine's pump: the client's requests, waits and write-backs, and the server's pings,
// request service, write-back completion and its own locks.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "online/bd/grupos.h"
#include "online/bd/vtdadb.h"
#include "online/canal.h"
#include "platform/lienzo/excepcion.h"

namespace {

bool ContieneIdBomba(const std::vector<uint32_t>& v, uint32_t id)
{
    return std::find(v.begin(), v.end(), id) != v.end();
}

void AnadirIdBomba(std::vector<uint32_t>& v, uint32_t id)
{
    // Keeps the list free of repeats, so a user is told or dropped once however many locks led to
    // it.
    if (!ContieneIdBomba(v, id))
        v.push_back(id);
}

// The write holders of an item: for a key other than 0 the holder of that key, for 0 every holder of the class.
void TenedoresItemBomba(const CVTDADB& bd, const CClaveGrupo& it, std::vector<uint32_t>& ids)
{
    if (it.m_nClave != 0) {
        if (const uint32_t u = bd.UsuarioQueBloquea(it.m_pClase, it.m_nClave))
            AnadirIdBomba(ids, u);
        return;
    }
    // UsuariosConClase repeats a user for each lock held, and the keys are not needed here; the
    // insertion below reduces this to one id per user.
    std::vector<uint32_t> quien, claves;
    bd.UsuariosConClase(it.m_pClase, quien, claves);
    for (uint32_t u : quien)
        AnadirIdBomba(ids, u);
}

}  // namespace

// ---- Both halves

bool CVTDADB::Procesar(int modo)
{
    if (!m_pCanalSesion)
        return false;
    CCanalMensajes* canal = m_pCanalSesion;
    // An engine with both flags set takes the client half below.
    if (m_bServidor && !m_bCliente) {
        PasePing(m_Reloj.Ahora());
        ResolverDependencias();
        if (canal->Vacio() || modo < 0)
            return true;
        uint32_t de = 0;
        // The client sends back the ping it received, so its key must equal the last stamp sent to
        // that user. A match marks the user alive until the next pass; another stamp or an unknown
        // sender is disconnected.
        while (auto ping = RecibirMensaje<CVTDAPing>(canal, de)) {
            CUsuarioBD* u = BuscarUsuario(de);
            if (u && u->m_nSelloPing == ping->GetClave())
                u->m_bVivo = 1;
            else
                Desconectar(de);
        }
        if (auto auth = RecibirMensaje<CVTDAAuth>(canal, de)) {
            // Only a peer whose user connection the session accepted becomes a user.
            const bool admitido = m_pAnfitrion && m_pAnfitrion->PuedeAutenticar(de);
            // Both conditions are needed: the session's admission and the matching program value.
            // Without a host nobody is admitted.
            if (admitido && auth->m_nValor == CVTDAAuth::ValorPrograma()) {
                AnadirUsuario(de);
                Log("*** NUEVO JUGADOR ACEPTADO ***");
                // Number 1 is what a client's m_nPeticion holds after Inicializar, so this state
                // is accepted as the answer to its login.
                EnviarEstado(de, 1);
                // Set alive from the start, otherwise the next ping pass would take the new user
                // for one that did not answer and drop it.
                if (CUsuarioBD* u = BuscarUsuario(de))
                    u->m_bVivo = 1;
            } else {
                Desconectar(de);
                Log(admitido ? "*** NUEVO JUGADOR ECHADO (CONTRASEÑA INCORRECTA) ***"
                             : "*** NUEVO JUGADOR ECHADO (SIN ADMISION) ***");
            }
        }
        if (RecibirMensaje<CVTDANewPlayer>(canal, de))
            Log("*** NUEVA CONEXION ***");
        if (auto baja = RecibirMensaje<CVTDAKillPlayer>(canal, de)) {
            // A message with id 0 refers to its sender.
            QuitarUsuario(baja->m_nId ? baja->m_nId : de);
            Log("*** DESCONEXION JUGADOR ***");
            ++m_nEstado;
        }
        // While requests are not accepted they are not taken from the channel at all, so they get
        // neither an answer nor a refusal here.
        if (m_bAceptaPeticiones) {
            while (auto req = RecibirMensaje<CVTDADataGroupReq>(canal, de))
                ServirPeticion(de, *req);
            ResolverDependencias();
        }
        return true;
    }

    // Client.
    EnviarCola();
    if (canal->Vacio() || modo < 0)
        return true;
    const uint32_t servidor = canal->GetIdServidor();
    uint32_t de = 0;
    // The same message goes back unchanged, because the server compares its key with the stamp it
    // sent.
    while (auto ping = RecibirMensaje<CVTDAPing>(canal, de)) {
        m_nUltimaActividad = m_Reloj.Ahora();
        canal->Enviar(ping.get(), &servidor);
    }
    if (auto estado = RecibirMensaje<CVTDADB>(canal, de)) {
        m_nUltimaActividad = m_Reloj.Ahora();
        // Only the state that answers the latest request counts. With requests 4 and 5 sent, the
        // state numbered 4 is ignored and the one numbered 5 is applied.
        if (estado->m_nEstado == m_nPeticion) {
            AplicarEstado(estado.get(), m_Reloj.Ahora());
            m_bEstadoRecibido = 1;
            m_bDatosCambiados = 0;
        }
    }
    if (auto grupo = RecibirMensaje<CVTDADataGroup>(canal, de)) {
        m_nUltimaActividad = m_Reloj.Ahora();
        auto it = std::find(m_aPeticionesPendientes.begin(), m_aPeticionesPendientes.end(), grupo->m_nPeticion);
        // Only the server's answer to a request still waiting counts: another (a refusal nothing
        // asked for among them) neither marks the data incomplete nor makes the client pause.
        if (it == m_aPeticionesPendientes.end() || de != servidor) {
            char linea[160];
            std::snprintf(linea, sizeof linea, "*** GRUPO DE DATOS %u DE %s SIN PETICION QUE LO ESPERE: DESCARTADO ***",
                          grupo->m_nPeticion, canal->TextoRemitente(de).c_str());
            Log(linea);
        } else {
            // Taking the number off the list is what lets EsperarDatos finish. An invalid group
            // also counts as answered, but marks the data incomplete so that the wait asks again.
            m_aPeticionesPendientes.erase(it);
            if (!grupo->m_bValido)
                m_bIncompleto = 1;
            if (grupo->m_bRechazado)
                m_Reloj.Dormir(kPausaRechazo);
        }
    }
    if (auto cambio = RecibirMensaje<CVTDAClientDataChanged>(canal, de)) {
        m_nUltimaActividad = m_Reloj.Ahora();
        if (cambio->m_nValor >= m_nEstado)
            m_bDatosCambiados = 1;
    }
    return true;
}

void CVTDADB::Desconectar(uint32_t id)
{
    // The link goes first and then the record, with its locks. Removing the record also lets users
    // be served whom nobody waits for any more. Pointers and iterators into the user list are not
    // valid afterwards.
    if (m_pCanalSesion)
        m_pCanalSesion->Expulsar(&id);
    QuitarUsuario(id);
}

// ---- Client half

void CVTDADB::EnviarCola()
{
    // Nothing is sent until the state for the previous send has arrived. Requests meanwhile gather
    // in the queue and go out together.
    if (m_aColaPeticiones.empty() || !m_bEstadoRecibido)
        return;
    const uint32_t servidor = m_pCanalSesion->GetIdServidor();
    std::vector<CVTDADataGroupReq*> cola;
    // The queue is emptied before sending, so each request is sent and destroyed once.
    cola.swap(m_aColaPeticiones);
    for (CVTDADataGroupReq* r : cola) {
        m_bEstadoRecibido = 0;
        // The number is given at sending and replaces the one set when the request was built, so
        // numbers follow the order of sending. It goes on the pending list because the server's
        // group returns with it.
        r->m_nPeticion = ++m_nPeticion;
        m_aPeticionesPendientes.push_back(m_nPeticion);
        m_pCanalSesion->Enviar(r, &servidor);
        r->Destruir();
    }
}

bool CVTDADB::PedirGrupoDatos(const CVTDADataGroup& grupo)
{
    if (!m_pCanalSesion)
        return false;
    // With nothing queued or unanswered and the last state applied, both counters can start over:
    // 12 and 12 become 0 and 0, and the next request carries number 1. Resetting with an answer
    // still due would break the match by number.
    if (m_aColaPeticiones.empty() && m_aPeticionesPendientes.empty() && m_nEstado == m_nPeticion)
        m_nEstado = m_nPeticion = 0;
    CVTDABase* b = m_pCanalSesion->BuscarClase(0, CVTDADataGroupReq::kNombreClase, kVTDADatos);
    if (!b)
        return false;
    auto* req = static_cast<CVTDADataGroupReq*>(b);
    // The request takes the items only. It is owned by the queue until EnviarCola destroys it.
    req->m_aItems = grupo.m_aItems;
    req->m_nPeticion = grupo.m_nPeticion;
    m_aColaPeticiones.push_back(req);
    // Items compare with their for-writing flag, so the same key wanted for reading and for
    // writing is kept as two entries. This list is what a wait checks and asks for again.
    for (const CClaveGrupo& it : grupo.m_aItems)
        if (std::find(m_aRetenidos.begin(), m_aRetenidos.end(), it) == m_aRetenidos.end())
            m_aRetenidos.push_back(it);
    // One pump straight away, so that the request leaves now if the previous state has already
    // come.
    Procesar(0);
    return true;
}

bool CVTDADB::EnviarAuth()
{
    if (!m_bCliente || !m_pCanalSesion)
        return false;
    CVTDAAuth a;
    const uint32_t servidor = m_pCanalSesion->GetIdServidor();
    return m_pCanalSesion->Enviar(&a, &servidor);
}

bool CVTDADB::ConexionViva()
{
    if (m_bServidor)
        return true;
    if (!m_bCliente)
        return false;
    // A link reported down is enough on its own. Otherwise the silence limit of 60000 ms applies,
    // twice the server's ping interval, and the unsigned subtraction stays right when the clock
    // wraps.
    if (m_pAnfitrion && !m_pAnfitrion->EnlaceVivo())
        return false;
    // A client with no user record gets no pings; its waits measure the silence themselves.
    return m_aUsuarios.empty() || m_Reloj.Ahora() - m_nUltimaActividad < kSilencioPerdida;
}

bool CVTDADB::PedirFaltantes(const std::vector<CClaveGrupo>& deseados)
{
    CVTDADataGroup g;
    for (const CClaveGrupo& it : deseados) {
        bool tiene = false;
        for (const CClaveGrupo& r : m_aRetenidos)
            tiene = tiene || r == it;
        // An item is missing if it was not requested since the last release or if the server's
        // state does not show its lock.
        if (!tiene || !TieneGrupo({it}))
            g.m_aItems.push_back(it);
    }
    if (g.m_aItems.empty())
        return false;
    return PedirGrupoDatos(g);
}

bool CVTDADB::Esperar(bool datos)
{
    Log(datos ? "   $ CLIENTE ESPERANDO DATOS $" : "   @ CLIENTE ESPERANDO ESTADO DB @");
    // A copy of what the caller wants, since the loop may release all and ask again, which empties
    // m_aRetenidos.
    const std::vector<CClaveGrupo> deseados = m_aRetenidos;
    const uint32_t inicio = m_Reloj.Ahora();
    bool temporizando = false;
    uint32_t inicioIncompleto = 0;
    auto vacio = [&] { return m_aColaPeticiones.empty() && m_aPeticionesPendientes.empty(); };
    auto eventos = [&] { return m_pAnfitrion ? m_pAnfitrion->EventosServidorEnCola() : 0; };
    for (;;) {
        // Waiting for data also requires that no request is queued or unanswered. During a release
        // the locks are not checked, because they are being given up.
        const bool listo = m_bEstadoRecibido && (!datos || vacio()) &&
                           (m_bLiberando || (m_aRetenidos.size() == deseados.size() && TieneGrupo(deseados) &&
                                             !m_bIncompleto));
        if (listo)
            break;
        // Lost: the engine's own rule, or silence with no user record since the wait began.
        const uint32_t ahora = m_Reloj.Ahora();
        // The signed difference tells which moment is later even across a clock wrap. Starting at
        // 1000 with the last activity at 400 gives -600, so silence counts from 1000 and an old
        // idle time does not end the wait.
        const uint32_t desde = static_cast<int32_t>(m_nUltimaActividad - inicio) > 0 ? m_nUltimaActividad : inicio;
        if (!ConexionViva() || (m_aUsuarios.empty() && ahora - desde >= kSilencioPerdida))
            throw CGFXException(5003, "");
        const bool libre = !datos || vacio();
        if (m_bEstadoRecibido && libre) {
            // Server events go before the data: the locks are released and the wait ends with an
            // exception. The same test is skipped while releasing, or the release would call
            // itself again.
            if (!m_bLiberando && eventos() > 0) {
                LiberarGruposDatos();
                throw CGFXException(5002, "");
            }
            if (vacio() && !m_bLiberando && m_bIncompleto) {
                // The first incomplete answer releases everything and starts the clock; the code
                // below then asks again. If the data is still incomplete 5000 ms later, the wait
                // gives up.
                if (!temporizando) {
                    LiberarGruposDatos();
                    temporizando = true;
                    inicioIncompleto = m_Reloj.Ahora();
                } else if (m_Reloj.Ahora() - inicioIncompleto >= kPlazoIncompleto) {
                    throw CGFXException(5002, "");
                }
            }
        }
        // The host pumps all its online sessions, so the others keep running while this one
        // blocks. Without a host only this engine is pumped.
        if (m_pAnfitrion)
            m_pAnfitrion->BombearSesiones();
        else
            Procesar(0);
        if (m_bEstadoRecibido && libre && !m_bLiberando && eventos() == 0) {
            // Data held here is needed or was changed elsewhere, so it is released first. On a
            // later turn m_aRetenidos is empty and the branch below requests the whole copy again.
            if (m_bDatosCambiados && !m_aRetenidos.empty()) {
                LiberarGruposDatos();
            } else if (!deseados.empty() && m_aRetenidos.empty()) {
                CVTDADataGroup g;
                g.m_aItems = deseados;
                PedirGrupoDatos(g);
                Log("   # CLIENTE ESPERANDO DATOS, ESPERANDO ESTADO DB #");
            } else {
                // Asks only for items whose lock did not arrive; with none missing it sends
                // nothing.
                PedirFaltantes(deseados);
            }
        }
        m_Reloj.Dormir(kPasoEsperaCliente);
    }
    Log(datos ? "   $ CLIENTE RECIBIDOS DATOS $" : "   @ CLIENTE RECIBIDO ESTADO DB @");
    return true;
}

bool CVTDADB::EsperarEstadoBD()
{
    return Esperar(false);
}

bool CVTDADB::EsperarDatos()
{
    return Esperar(true);
}

bool CVTDADB::EnviarGrupo(CVTDADataGroup& g, bool aviso)
{
    // Cleared before sending, so that the next wait cannot finish on an earlier state and needs
    // the one carrying this new number.
    m_bEstadoRecibido = 0;
    g.m_nPeticion = ++m_nPeticion;
    g.m_bAviso = aviso ? 1 : 0;
    const uint32_t servidor = m_pCanalSesion->GetIdServidor();
    return m_pCanalSesion->Enviar(&g, &servidor);
}

bool CVTDADB::LiberarGruposDatos()
{
    // With nothing requested since the last release there is nothing to tell the server, and that
    // counts as success.
    if (m_aRetenidos.empty())
        return true;
    if (!m_pCanalSesion)
        return false;
    // A release goes in steps: finish pending requests, announce the written items, wait for the
    // server's state, send the final group, and wait for its state. The flag makes the waits skip
    // their own releases and new requests.
    m_bLiberando = 1;
    bool resultado = false;
    // The waits can throw, so the flag is cleared by a destructor on each way out; left set, later
    // waits would no longer check their locks.
    struct SFinLiberar {
        CVTDADB* bd;
        ~SFinLiberar() { bd->m_bLiberando = 0; }
    } fin{this};
    EsperarDatos();
    const CUsuarioBD* propio = m_aUsuarios.empty() ? nullptr : &m_aUsuarios.front();
    if (propio) {
        // Only write locks are listed. The group is sent even when empty, because the server frees
        // the user's read locks as well when the final one arrives. It is filled before the next
        // wait, since a new state replaces m_aUsuarios and `propio` with it.
        CVTDADataGroup g;
        for (const CEntradaClase& e : propio->m_aClases)
            for (const CBloqueo& b : e.m_aBloqueos)
                if (b.m_bEscritura)
                    g.AnadirItem(e.m_pClase, b.m_nClave, true);
        const bool aviso = EnviarGrupo(g, true);
        m_aRetenidos.clear();
        m_bIncompleto = 0;
        // The server holds back this state until no other user has write locks on the items or on
        // what depends on them, so the final group goes out only after that.
        EsperarEstadoBD();
        const bool final = aviso && EnviarGrupo(g, false);
        resultado = aviso && final;
    }
    m_aRetenidos.clear();
    m_bLiberando = 1;
    EsperarDatos();
    EsperarEstadoBD();
    return resultado;
}

// ---- Server half

void CVTDADB::EnviarEstado(uint32_t id, uint32_t numero)
{
    // The body is written from m_nEstado, so the request number is put there for the send and the
    // server's own counter restored after it. This relies on Enviar writing the body before it
    // returns.
    const uint32_t guardado = m_nEstado;
    m_nEstado = numero;
    m_pCanalSesion->Enviar(this, &id);
    m_nEstado = guardado;
}

void CVTDADB::EnviarCambio(uint32_t id)
{
    CVTDAClientDataChanged c;
    c.m_nValor = m_nEstado;
    m_pCanalSesion->Enviar(&c, &id);
}

void CVTDADB::PasePing(uint32_t ahora)
{
    // On the server m_nUltimaActividad holds the time of the last ping pass, not of the last
    // message.
    if (ahora - m_nUltimaActividad < kIntervaloPing)
        return;
    m_nUltimaActividad = ahora;
    // Desconectar erases from m_aUsuarios, so the silent users are gathered first and dropped
    // after the loop over that list.
    std::vector<uint32_t> muertos;
    for (CUsuarioBD& u : m_aUsuarios) {
        // No answer since the previous pass means the user is dropped. Pinged at 30000 and silent,
        // it goes at the pass of 60000.
        if (!u.m_bVivo) {
            muertos.push_back(u.m_nId);
            continue;
        }
        u.m_bVivo = 0;
        u.m_nSelloPing = ahora;
        CVTDAPing p;
        p.SetClave(ahora);
        m_pCanalSesion->Enviar(&p, &u.m_nId);
    }
    for (uint32_t id : muertos)
        Desconectar(id);
}

void CVTDADB::ServirPeticion(uint32_t de, CVTDADataGroupReq& req)
{
    CUsuarioBD* u = BuscarUsuario(de);
    // A request from a peer that is not a user gets no answer.
    if (!u)
        return;
    CVTDADataGroup respuesta;
    respuesta.m_aItems = req.m_aItems;
    respuesta.m_nPeticion = req.m_nPeticion;
    // A refusal still sends both parts the client waits for: the state with the request's number
    // and the group that takes that number off its pending list.
    auto rechazar = [&] {
        respuesta.m_bRechazado = 1;
        EnviarEstado(de, req.m_nPeticion);
        m_pCanalSesion->Enviar(&respuesta, &de);
    };
    // Between announcing a write-back and finishing it, a user may not ask for more: the request
    // is refused and the user dropped. One that is merely not servable, below, is refused but
    // stays connected.
    if (u->m_bEsperando) {
        rechazar();
        Desconectar(de);
        return;
    }
    if (!u->m_bServible) {
        rechazar();
        return;
    }
    ++m_nEstado;
    // A refused request leaves the versions as they were, so nothing counts as sent.
    const std::vector<SVersionesClase> versionesServidor = m_aVersiones;
    const std::vector<SVersionesClase> versionesUsuario = u->m_aVersiones;
    std::vector<CClaveGrupo> enviar;
    bool rechazado = false;
    for (const CClaveGrupo& it : req.m_aItems) {
        if (it.m_bEscritura) {
            if (EsClaseSoloLectura(it.m_pClase) ||
                (m_pAnfitrion && !m_pAnfitrion->PuedeEscribir(de, it.m_pClase, it.m_nClave))) {
                rechazado = true;
                break;
            }
            // The write is checked against the item and its whole inverse closure. Another user's
            // write lock on any of them refuses the request, while the asker's own do not. The
            // server's locks are tested apart because they are not in the user list.
            std::vector<CClaveGrupo> revisar = {it};
            Componentes(it.m_pClase, it.m_nClave, revisar);
            for (const CClaveGrupo& c : revisar) {
                std::vector<uint32_t> tenedores;
                TenedoresItemBomba(*this, c, tenedores);
                for (uint32_t t : tenedores)
                    rechazado = rechazado || t != de;
                if (const CEntradaClase* e = m_Servidor.Entrada(c.m_pClase))
                    rechazado = rechazado || e->TieneEscritura(c.m_nClave);
            }
            if (rechazado)
                break;
        }
        const uint32_t v = VersionServidor(it.m_pClase, it.m_nClave);
        // A user's version one above the server's means its copy is current. With the server at 4,
        // a user at 5 gets no body; a user at 0 does, and is then noted as 5.
        if (VersionUsuario(de, it.m_pClase, it.m_nClave) == v + 1)
            continue;
        std::set<FabricaVTDA> visitadas;
        // Writes the value it already has, so that the row exists; IncrementarVersionesClase
        // raises existing rows only.
        PonerVersion(it.m_pClase, it.m_nClave, v, false, visitadas);
        PonerVersionUsuario(de, it.m_pClase, it.m_nClave, v + 1);
        enviar.push_back(it);
    }
    if (rechazado) {
        // Items before the refused one had already been noted as sent. Both tables go back, or the
        // user would later be taken to have bodies it never received.
        m_aVersiones = versionesServidor;
        if (CUsuarioBD* w = BuscarUsuario(de))
            w->m_aVersiones = versionesUsuario;
        rechazar();
        return;
    }
    // Locks are set only once all items have passed, so a refused request leaves none. They come
    // before EnviarEstado, as the state must show them.
    for (const CClaveGrupo& it : req.m_aItems) {
        if (it.m_bEscritura)
            MarcarEscritura(it.m_pClase, it.m_nClave, de);
        else
            MarcarLectura(it.m_pClase, it.m_nClave, de);
    }
    // Only the items whose body the user lacks are sent; the locks of all the requested ones
    // travel in the state.
    respuesta.m_aItems = enviar;
    EnviarEstado(de, req.m_nPeticion);
    m_pCanalSesion->Enviar(&respuesta, &de);
}

bool CVTDADB::TenedoresDependientes(uint32_t autor, const std::vector<CClaveGrupo>& items,
                                     std::vector<uint32_t>& ids) const
{
    for (const CClaveGrupo& it : items) {
        // The item itself is put first, since Dependientes leaves it out and its own holders count
        // too.
        std::vector<CClaveGrupo> deps = {it};
        Dependientes(it.m_pClase, it.m_nClave, deps);
        for (const CClaveGrupo& d : deps) {
            std::vector<uint32_t> t;
            TenedoresItemBomba(*this, d, t);
            for (uint32_t id : t)
                if (id != autor)
                    AnadirIdBomba(ids, id);
        }
    }
    return !ids.empty();
}

bool CVTDADB::EnEspera(uint32_t id) const
{
    // True if the server or any other waiting user still waits for this one; its own wait list is
    // not looked at.
    if (ContieneIdBomba(m_aEsperaServidor, id))
        return true;
    for (const CUsuarioBD& w : m_aUsuarios)
        if (w.m_bEsperando && w.m_nId != id && ContieneIdBomba(w.m_aEspera, id))
            return true;
    return false;
}

bool CVTDADB::ResolverDependencias()
{
    if (!m_bServidor || !m_pCanalSesion)
        return false;
    for (CUsuarioBD& u : m_aUsuarios) {
        if (!u.m_bEsperando || !u.m_pGrupoPendiente)
            continue;
        std::vector<uint32_t> ids;
        // While someone else holds a write lock on the announced items or their dependents, the
        // user stays without an answer and its EsperarEstadoBD goes on waiting.
        if (TenedoresDependientes(u.m_nId, u.m_pGrupoPendiente->m_aItems, ids))
            continue;
        // The number is read before the group is destroyed. Sending it answers the announcement,
        // and m_bEsperando stays set so that the user's next group is taken as the final one.
        const uint32_t numero = u.m_pGrupoPendiente->m_nPeticion;
        u.m_pGrupoPendiente->Destruir();
        u.m_pGrupoPendiente = nullptr;
        EnviarEstado(u.m_nId, numero);
    }
    if (!m_pCanalSesion->Vacio())
        TomarGrupoServidor();
    return true;
}

void CVTDADB::TomarGrupoServidor()
{
    uint32_t de = 0;
    auto g = RecibirMensaje<CVTDADataGroup>(m_pCanalSesion, de);
    if (!g)
        return;
    CUsuarioBD* u = BuscarUsuario(de);
    // A group that arrives before the announcement has been answered is dropped, as is one from a
    // peer that is not a user.
    if (!u || u->m_pGrupoPendiente)
        return;
    bool todos = true;
    for (const CClaveGrupo& it : g->m_aItems)
        todos = todos && BloqueadoEscritura(it.m_pClase, it.m_nClave);
    ++m_nEstado;
    // The step is told by the server's own record of the user, not by the notice flag in the
    // message.
    if (!u->m_bEsperando) {
        // Announcement.
        if (!todos)
            return;
        std::vector<uint32_t> ids;
        TenedoresDependientes(de, g->m_aItems, ids);
        u->m_bEsperando = 1;
        u->m_aEspera = ids;
        for (const CUsuarioBD& w : m_aUsuarios)
            if (w.m_nId != de && w.m_bEsperando && ContieneIdBomba(ids, w.m_nId) && ContieneIdBomba(w.m_aEspera, de))
                Log("*** Dependencias cruzadas entre usuarios ***");
        // Each holder is refused new requests and told that data changed, which makes a client
        // waiting for data release what it holds.
        for (uint32_t id : ids) {
            PermitirServir(id, false);
            EnviarCambio(id);
        }
        u = BuscarUsuario(de);
        // The record now owns the group. ResolverDependencias finds it there and answers when the
        // holders are gone, which can be at its next call if there were none.
        u->m_pGrupoPendiente = g.release();
        return;
    }
    // Final write-back: the bodies were applied while the group was read.
    std::vector<uint32_t> ids;
    if (todos) {
        TenedoresDependientes(de, g->m_aItems, ids);
        // All increments come before any version is noted for the author, because raising one item
        // can also change the version of another in the same group.
        for (const CClaveGrupo& it : g->m_aItems) {
            std::set<FabricaVTDA> visitadas;
            IncrementarVersion(it.m_pClase, it.m_nClave, visitadas);
        }
        for (const CClaveGrupo& it : g->m_aItems) {
            // One above the server's version marks the author as current, so it is not sent back
            // the bodies it has just written.
            const uint32_t v = VersionServidor(it.m_pClase, it.m_nClave) + 1;
            PonerVersionUsuario(de, it.m_pClase, it.m_nClave, v);
            std::vector<CClaveGrupo> deps;
            Dependientes(it.m_pClase, it.m_nClave, deps);
            for (const CClaveGrupo& d : deps)
                for (const CClaveGrupo& otro : g->m_aItems)
                    if (otro.m_pClase == d.m_pClase && otro.m_nClave == d.m_nClave)
                        PonerVersionUsuario(de, otro.m_pClase, otro.m_nClave, v);
        }
    }
    LiberarUsuario(de);
    u = BuscarUsuario(de);
    // The author's list and flag are cleared before the test, so that EnEspera no longer counts
    // this wait. Users still waited for by the server or by another user stay unserved.
    const std::vector<uint32_t> espera = u->m_aEspera;
    u->m_aEspera.clear();
    u->m_bEsperando = 0;
    for (uint32_t id : espera)
        if (BuscarUsuario(id) && !EnEspera(id))
            PermitirServir(id, true);
    // Sent after the locks are freed, so the client's new record shows none.
    EnviarEstado(de, g->m_nPeticion);
    // Another user still held a write lock on these items or their dependents when the final group
    // came. The author gets its answer and is then dropped.
    if (!ids.empty())
        Desconectar(de);
}

void CVTDADB::Relacionados(const std::vector<CClaveGrupo>& items, std::vector<CClaveGrupo>& salida) const
{
    auto anadir = [&](const CClaveGrupo& c) {
        // The for-writing flag is cleared, so an item wanted for writing and the same one found
        // through a closure count as one.
        const CClaveGrupo k{c.m_pClase, c.m_nClave, 0};
        if (std::find(salida.begin(), salida.end(), k) == salida.end())
            salida.push_back(k);
    };
    for (const CClaveGrupo& it : items) {
        anadir(it);
        std::vector<CClaveGrupo> r;
        Dependientes(it.m_pClase, it.m_nClave, r);
        Componentes(it.m_pClase, it.m_nClave, r);
        for (const CClaveGrupo& c : r)
            anadir(c);
    }
}

bool CVTDADB::Bloqueados(const std::vector<CClaveGrupo>& items,
                          std::vector<std::pair<CClaveGrupo, uint32_t>>* quien) const
{
    bool alguno = false;
    for (const CClaveGrupo& it : items) {
        if (it.m_nClave != 0) {
            if (const uint32_t u = UsuarioQueBloquea(it.m_pClase, it.m_nClave)) {
                alguno = true;
                if (quien)
                    quien->push_back({it, u});
            }
            continue;
        }
        // For key 0 each lock found is reported with its real key, so the log can name what is
        // held. A null `quien` asks only for yes or no.
        std::vector<uint32_t> ids, claves;
        if (UsuariosConClase(it.m_pClase, ids, claves)) {
            alguno = true;
            if (quien)
                for (size_t i = 0; i < ids.size(); ++i)
                    quien->push_back({{it.m_pClase, claves[i], 1}, ids[i]});
        }
    }
    return alguno;
}

bool CVTDADB::PedirBloqueo(const std::vector<CClaveGrupo>& items)
{
    if (items.empty())
        return false;
    // Set even when nobody holds anything, since BlocloquearClases does its work only with this
    // flag on.
    m_bBloqueoEnCurso = 1;
    // The server marks its locks before the holders let go. From then on ServirPeticion refuses
    // writes that clash with them, so the set of holders cannot keep growing.
    for (const CClaveGrupo& it : items)
        if (CEntradaClase* e = m_Servidor.Entrada(it.m_pClase))
            if (!e->TieneEscritura(it.m_nClave))
                e->MarcarEscritura(it.m_nClave, m_nEstado);
    std::vector<CClaveGrupo> relacionados;
    Relacionados(items, relacionados);
    std::vector<uint32_t> ids;
    for (const CClaveGrupo& c : relacionados)
        TenedoresItemBomba(*this, c, ids);
    for (uint32_t id : ids) {
        // A holder already waited for from an earlier call is not told again, though it still
        // counts for the result.
        if (ContieneIdBomba(m_aEsperaServidor, id))
            continue;
        m_aEsperaServidor.push_back(id);
        PermitirServir(id, false);
        EnviarCambio(id);
    }
    return !ids.empty();
}

bool CVTDADB::BloquearClases(uint32_t limite, bool expulsar, const volatile std::sig_atomic_t* parar)
{
    if (!m_bBloqueoEnCurso) {
        Log("*** Oops!!! ***");
        return true;
    }
    const uint32_t inicio = m_Reloj.Ahora();
    // The wait covers all the server's write locks at this moment, gathered over however many
    // PedirBloqueo calls, and what is related to them.
    std::vector<CClaveGrupo> propios;
    for (const CEntradaClase& e : m_Servidor.m_aClases)
        for (const CBloqueo& b : e.m_aBloqueos)
            if (b.m_bEscritura)
                propios.push_back({e.m_pClase, b.m_nClave, 1});
    std::vector<CClaveGrupo> relacionados;
    Relacionados(propios, relacionados);
    // Only the engine is pumped here: the session's step may itself be the caller.
    auto esperar = [&](uint32_t desde, uint32_t plazo) {
        for (;;) {
            Procesar(0);
            // Tested right after the pump and before the time limit, so locks freed at the last
            // moment still count as success.
            if (!Bloqueados(relacionados, nullptr))
                return true;
            if (m_Reloj.Ahora() - desde > plazo || (parar && *parar))
                return false;
            m_Reloj.Dormir(kPasoEsperaServidor);
        }
    };
    const bool libre = esperar(inicio, limite ? limite : kPlazoBloqueoForzado);
    // With a limit of 0 the wait lasts 15000 ms and nobody is dropped, whatever `expulsar` says.
    if (libre || !expulsar || limite == 0 || (parar && *parar))
        return libre;
    std::vector<std::pair<CClaveGrupo, uint32_t>> quien;
    // Taken before anyone is disconnected, since the locks to be logged vanish with the records.
    Bloqueados(relacionados, &quien);
    auto linea = [&](const CClaveGrupo& c, const uint32_t* usuario) {
        char texto[256] = {};
        char desc[256] = {};
        if (CVTDABase* m = m_pCanalSesion->Instancia(c.m_pClase, false)) {
            m->GetDescripcion(desc);
            desc[sizeof desc - 1] = 0;
            PtrMensaje<CVTDABase> borrar(m);
            int n = std::snprintf(texto, sizeof texto, "     * %s [ID=%ld] ", m->GetNombre(),
                                  static_cast<long>(c.m_nClave));
            // snprintf returns the length it wanted, which may exceed the buffer. Without this
            // test, n = 300 in a 256-byte buffer would make the remaining size wrap to a huge
            // value.
            if (desc[0] && n > 0 && n < static_cast<int>(sizeof texto))
                n += std::snprintf(texto + n, sizeof texto - static_cast<size_t>(n), " =>%s<= ", desc);
            if (usuario && n > 0 && n < static_cast<int>(sizeof texto))
                std::snprintf(texto + n, sizeof texto - static_cast<size_t>(n), " (por usuario %ld)",
                              static_cast<long>(*usuario));
        }
        Log(texto);
    };
    Log("***** SERVIDOR INTENTA BLOQUEAR ESTAS CLASES: ");
    for (const CClaveGrupo& c : propios)
        linea(c, nullptr);
    Log("***** LAS SIGUIENTES CLASES ESTAN BLOQUEADAS:");
    std::vector<uint32_t> echados;
    for (const auto& [c, u] : quien) {
        linea(c, &u);
        AnadirIdBomba(echados, u);
    }
    for (uint32_t id : echados)
        Desconectar(id);
    // The second wait pumps until the items are free or its time runs out, but the result stays
    // false because the holders did not leave by themselves.
    esperar(m_Reloj.Ahora(), kPlazoBloqueoForzado);
    return false;
}

bool CVTDADB::DesbloquearClases()
{
    for (CEntradaClase& e : m_Servidor.m_aClases)
        e.m_aBloqueos.clear();
    // Only users waited for by other users stay unserved. The server's own waits are not
    // consulted, because they end here with its locks.
    for (CUsuarioBD& u : m_aUsuarios) {
        bool esperado = false;
        for (const CUsuarioBD& w : m_aUsuarios)
            esperado = esperado || (w.m_bEsperando && ContieneIdBomba(w.m_aEspera, u.m_nId));
        if (!esperado)
            u.m_bServible = 1;
    }
    m_aEsperaServidor.clear();
    m_bBloqueoEnCurso = 0;
    return true;
}
