// The server's round: the engine and the directory link, the sweep of vanished users, the game options,
// admission through the directory, chat relay, the team-selection data and the team selection.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/contexto.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "online/data/clasesdatos.h"
#include "online/data/sesion.h"
#include "online/partida.h"
#include "platform/win/sockets.h"

namespace {

// A name taken from the network, cut at its field and at the first zero.
std::string NombreCampoServidor(const char* campo, size_t tam)
{
    return std::string(campo, strnlen(campo, tam - 1));
}

const CEquipo* EquipoServidor(uint32_t id)
{
    CListaEquipos* l = CContextoJuego::m_pListaEquipos;
    return l && id != 0 && l->ExisteEquipo(id) ? l->GetEquipo(id) : nullptr;
}

const char* NombreEquipoServidor(uint32_t id)
{
    const CEquipo* e = EquipoServidor(id);
    return e ? e->GetNombre() : "";
}

// Classes whose key is a team id, and classes whose key is a player id: a client writes them
// only for its own teams and their squads.
bool ClaveEsEquipoServidor(FabricaVTDA c)
{
    for (FabricaVTDA f :
         {FabricaDe<CVTDAEquipo>(), FabricaDe<CVTDACompeticionEquipo>(), FabricaDe<CVTDAHumanoEquipo>(),
          FabricaDe<CVTDAEmpleadosHumanoEquipo>(), FabricaDe<CVTDAJugadoresEquipo>(),
          FabricaDe<CVTDAJugadoresJuvenilesEquipo>(), FabricaDe<CVTDAOfertasJugadoresEquipo>(),
          FabricaDe<CVTDATacticasEquipo>(), FabricaDe<CVTDATacticasAttackDefendEquipo>(),
          FabricaDe<CVTDAEstadioEquipo>(), FabricaDe<CVTDAEvaluacionManagerEquipo>(),
          FabricaDe<CVTDAFichajesProximaTemporadaEquipo>(), FabricaDe<CVTDAFilialesEquipo>(),
          FabricaDe<CVTDAHandleEquipo>(), FabricaDe<CVTDACalendarioEquipo>(), FabricaDe<CVTDAEmpleados>()})
        if (f == c)
            return true;
    return false;
}

bool ClaveEsJugadorServidor(FabricaVTDA c)
{
    for (FabricaVTDA f :
         {FabricaDe<CVTDAJugador>(), FabricaDe<CVTDAJugadorTitular>(), FabricaDe<CVTDABasicosJugador>(),
          FabricaDe<CVTDAEstadisticasJugador>(), FabricaDe<CVTDALesionJugador>(), FabricaDe<CVTDASeguroJugador>(),
          FabricaDe<CVTDAContratoJugador>(), FabricaDe<CVTDAParametrosJugador>(),
          FabricaDe<CVTDAConvocatoriasJugador>(), FabricaDe<CVTDAIncidenciasJugador>()})
        if (f == c)
            return true;
    return false;
}

}  // namespace

// ---- The engine's questions

bool CPartidaOnline::PuedeAutenticar(uint32_t id)
{
    for (const CAdmisionUsuario& a : m_aAdmitidos)
        if (a.m_nId == id)
            return true;
    return EquiposDe(id) > 0;
}

bool CPartidaOnline::PuedeEscribir(uint32_t id, FabricaVTDA clase, uint32_t clave)
{
    const bool equipo = ClaveEsEquipoServidor(clase);
    const bool jugador = ClaveEsJugadorServidor(clase);
    if (!equipo && !jugador)
        return true;
    if (clave == 0)
        return false;  // every team or every player at once is nobody's own
    for (const CUsuarioPartida& u : m_aUsuarios) {
        if (u.m_nPropietario != id)
            continue;
        if (equipo && u.m_nEquipo == clave)
            return true;
        if (jugador)
            if (const CEquipo* e = EquipoServidor(u.m_nEquipo))
                for (int i = 0; i < e->GetNumJugadores(); ++i)
                    if (const CJugador* j = e->GetJugador(i); j && j->m_nId == clave)
                        return true;
    }
    return false;
}

// ---- One round

void CPartidaOnline::PasoServidor()
{
    m_pBD->Procesar(0);
    {
        Mutex().Lock();
        m_Directorio.Procesar();
        if (m_Directorio.Conectado() && !m_Directorio.Vivo() && !m_bEnlaceDirectorioPerdido) {
            m_bEnlaceDirectorioPerdido = 1;
            m_Directorio.Cerrar();
        }
        for (const std::string& l : m_pBD->LineasLog())
            Log(l.c_str());
        Mutex().Unlock();
        m_pBD->BorrarLog();
    }
    if (!m_pBD->BloqueoEnCurso())
        BarridoDesconexiones();
    ServirServerData();
    ServirUserConnect();
    RespuestaAdmision();
    RelevarChat();
    ServirSeleccionInfo();
    ServirSelectEquipo();
    // The round is over: a stop request waiting for it may go on.
    Mutex().Lock();
    m_bDetener = 0;
    Mutex().Unlock();
}

void CPartidaOnline::BarridoDesconexiones()
{
    const uint32_t servidor = m_pRed->GetIdServidor();
    const std::vector<SJugadorRed> jugadores = m_pRed->GetJugadores();
    for (size_t i = m_aUsuarios.size(); i-- > 0;) {
        const uint32_t p = m_aUsuarios[i].m_nPropietario;
        if (p == servidor ||
            std::any_of(jugadores.begin(), jugadores.end(), [p](const SJugadorRed& j) { return j.m_nId == p; }))
            continue;
        char linea[256];
        std::snprintf(linea, sizeof linea, "*** ELIMINADO JUGADOR %zu POR DESCONEXION DE JUEGO (%s) ***", i + 1,
                      NombreEquipoServidor(m_aUsuarios[i].m_nEquipo));
        Log(linea);
        m_aUsuarios[i].m_nPropietario = servidor;
    }
    // Forget what departed peers left behind in the admission lists.
    auto ido = [&](uint32_t id) {
        return std::none_of(jugadores.begin(), jugadores.end(), [id](const SJugadorRed& j) { return j.m_nId == id; });
    };
    m_aAdmitidos.erase(std::remove_if(m_aAdmitidos.begin(), m_aAdmitidos.end(),
                                      [&](const CAdmisionUsuario& a) { return ido(a.m_nId); }),
                       m_aAdmitidos.end());
    m_aConectados.erase(std::remove_if(m_aConectados.begin(), m_aConectados.end(), ido), m_aConectados.end());
    m_aChat.erase(std::remove_if(m_aChat.begin(), m_aChat.end(), [&](const auto& c) { return ido(c.first); }),
                  m_aChat.end());
}

void CPartidaOnline::ServirServerData()
{
    uint32_t de = 0;
    // A bounded number a round: a peer that keeps asking cannot hold the round.
    for (int n = 0; n < kMaxPorRonda; ++n) {
        auto d = RecibirMensaje<CVTDAServerData>(m_pCanal.get(), de);
        if (!d)
            break;
        CVTDAServerData r;
        r.m_Opciones = m_Opciones;
        m_pCanal->Enviar(&r, &de);
    }
}

void CPartidaOnline::ResponderConexion(uint32_t id, const char* usuario, bool aceptado)
{
    CVTDAUserConnect r;
    std::strncpy(r.m_szNombre, usuario, sizeof r.m_szNombre - 1);
    r.m_bAceptado = aceptado;
    r.m_bRechazado = !aceptado;
    m_pCanal->Enviar(&r, &id);
}

void CPartidaOnline::ServirUserConnect()
{
    uint32_t de = 0;
    for (int n = 0; n < kMaxPorRonda; ++n) {
        auto c = RecibirMensaje<CVTDAUserConnect>(m_pCanal.get(), de);
        if (!c)
            break;
        if (std::find(m_aConectados.begin(), m_aConectados.end(), de) != m_aConectados.end()) {
            Log("*** SEGUNDA PETICION DE CONEXION EN UN MISMO ENLACE: FUERA ***");
            Desconectar(de);
            continue;
        }
        m_aConectados.push_back(de);
        const std::string nombre = NombreCampoServidor(c->m_szNombre, sizeof c->m_szNombre);
        if (nombre.empty()) {
            ResponderConexion(de, "", false);
            continue;
        }
        const bool pendiente = std::any_of(m_aPendientesAdmision.begin(), m_aPendientesAdmision.end(),
                                           [&](const CAdmisionUsuario& a) { return nombre == a.m_szUsuario; });
        if (pendiente) {
            Desconectar(de);
            continue;
        }
        const auto it = std::find_if(m_aUsuarios.begin(), m_aUsuarios.end(),
                                     [&](const CUsuarioPartida& u) { return nombre == u.m_szUsuario; });
        if (it != m_aUsuarios.end() && !EsUsuarioServidor(it->m_nEquipo)) {
            Desconectar(de);
            continue;
        }
        // A new user and a returning one alike are asked about.
        CAdmisionUsuario a;
        std::strncpy(a.m_szUsuario, nombre.c_str(), sizeof a.m_szUsuario - 1);
        a.m_nId = de;
        m_aPendientesAdmision.push_back(a);
    }
}

bool CPartidaOnline::TextoAdmisionValido(const CAdmisionUsuario& a, const char* texto) const
{
    uint32_t direccion = 0;
    if (!m_pRed->DireccionJugador(a.m_nId, direccion))
        return false;
    char dir[16] = {};
    TextoDireccion(direccion, dir, sizeof dir);
    return std::string(a.m_szUsuario) + " " + dir == texto;
}

void CPartidaOnline::ReanexarUsuario(uint32_t id, const char* usuario)
{
    CVTDAUserConnect r;
    std::strncpy(r.m_szNombre, usuario, sizeof r.m_szNombre - 1);
    r.m_bAceptado = true;
    m_pCanal->Enviar(&r, &id);
    uint16_t cuenta = 0;
    for (const CUsuarioPartida& u : m_aUsuarios)
        cuenta = static_cast<uint16_t>(cuenta + (std::strcmp(u.m_szUsuario, usuario) == 0 ? 1 : 0));
    for (CUsuarioPartida& u : m_aUsuarios) {
        if (std::strcmp(u.m_szUsuario, usuario) != 0)
            continue;
        u.m_nPropietario = id;
        CVTDASelectEquipo s;
        s.m_nEquipo = static_cast<uint16_t>(u.m_nEquipo);
        std::strncpy(s.m_szManager, u.m_szManager, sizeof s.m_szManager - 1);
        s.m_nCuenta = cuenta;
        m_pCanal->Enviar(&s, &id);
    }
    m_bPartidaCambiada = 1;
}

void CPartidaOnline::RespuestaAdmision()
{
    const uint32_t servidor = m_pRed->GetIdServidor();
    for (int vueltas = 0; vueltas < 64; ++vueltas) {
        auto it = std::find_if(m_aPendientesAdmision.begin(), m_aPendientesAdmision.end(),
                               [&](const CAdmisionUsuario& a) { return a.m_bPreguntado; });
        if (it != m_aPendientesAdmision.end()) {
            bool aceptado = false;
            if (m_Directorio.Texto17Libre()) {
                aceptado = m_Directorio.Texto17Resultado() && TextoAdmisionValido(*it, m_Directorio.GetTexto17());
            } else if (m_Reloj.Ahora() - it->m_nPedido >= kPlazoDirectorio || !m_Directorio.Conectado()) {
                m_Directorio.OlvidarTexto17();
            } else {
                return;  // still waiting for the directory
            }
            const CAdmisionUsuario a = *it;
            m_aPendientesAdmision.erase(it);
            m_nIdEnComprobacion = servidor;
            char linea[256];
            std::snprintf(linea, sizeof linea, "*** ADMISION DE %s (JUGADOR %u): %s ***", a.m_szUsuario, a.m_nId,
                          aceptado ? "ACEPTADA" : "RECHAZADA");
            Log(linea);
            const bool reanexion = std::any_of(m_aUsuarios.begin(), m_aUsuarios.end(), [&](const CUsuarioPartida& u) {
                return std::strcmp(u.m_szUsuario, a.m_szUsuario) == 0;
            });
            if (aceptado && reanexion) {
                // Held by another client meanwhile: the newcomer loses.
                const auto u = std::find_if(m_aUsuarios.begin(), m_aUsuarios.end(), [&](const CUsuarioPartida& x) {
                    return std::strcmp(x.m_szUsuario, a.m_szUsuario) == 0;
                });
                if (EsUsuarioServidor(u->m_nEquipo))
                    ReanexarUsuario(a.m_nId, a.m_szUsuario);
                else
                    Desconectar(a.m_nId);
                continue;
            }
            ResponderConexion(a.m_nId, a.m_szUsuario, aceptado);
            if (aceptado) {
                CAdmisionUsuario admitido = a;
                std::strncpy(admitido.m_szTexto, m_Directorio.GetTexto17(), sizeof admitido.m_szTexto - 1);
                m_aAdmitidos.push_back(admitido);
            }
            continue;
        }
        if (m_aPendientesAdmision.empty())
            return;
        // Ask about the first one; one that cannot be asked is refused.
        CAdmisionUsuario& p = m_aPendientesAdmision.front();
        if (m_Directorio.Conectado() && m_Directorio.Texto17Libre() && m_Directorio.EnviarTexto17(p.m_szUsuario)) {
            p.m_bPreguntado = true;
            p.m_nPedido = m_Reloj.Ahora();
            m_nIdEnComprobacion = p.m_nId;
            return;
        }
        const CAdmisionUsuario a = p;
        m_aPendientesAdmision.erase(m_aPendientesAdmision.begin());
        char linea[256];
        std::snprintf(linea, sizeof linea, "*** ADMISION DE %s (JUGADOR %u): SIN DIRECTORIO, RECHAZADA ***",
                      a.m_szUsuario, a.m_nId);
        Log(linea);
        ResponderConexion(a.m_nId, a.m_szUsuario, false);
    }
}

void CPartidaOnline::RelevarChat()
{
    uint32_t de = 0;
    for (int n = 0; n < kMaxPorRonda; ++n) {
        auto c = RecibirMensaje<CVTDAChatMsg>(m_pCanal.get(), de);
        if (!c)
            break;
        auto ventana = std::find_if(m_aChat.begin(), m_aChat.end(), [de](const auto& x) { return x.first == de; });
        if (ventana == m_aChat.end()) {
            m_aChat.push_back({de, {}});
            ventana = m_aChat.end() - 1;
        }
        const uint32_t ahora = m_Reloj.Ahora();
        auto& tiempos = ventana->second;
        while (!tiempos.empty() && ahora - tiempos.front() >= kVentanaChat)
            tiempos.pop_front();
        if (tiempos.size() >= static_cast<size_t>(kMaxLineasChat))
            continue;  // over the rate: dropped
        tiempos.push_back(ahora);
        const CEquipo* hablante = EquipoServidor(c->m_nEquipo);
        if (!hablante)
            continue;
        std::string manager;
        for (const CUsuarioPartida& u : m_aUsuarios)
            if (u.m_nEquipo == c->m_nEquipo) {
                manager = u.m_szManager;
                break;
            }
        CVTDAChatMsg r;
        r.m_nEquipo = c->m_nEquipo;
        const std::string texto = "<" + manager + "> " + NombreCampoServidor(c->m_szTexto, sizeof c->m_szTexto);
        std::strncpy(r.m_szTexto, texto.c_str(), 255);
        for (const CUsuarioBD& u : m_pBD->Usuarios()) {
            if (u.m_nId == de)
                continue;
            bool misma = false;
            for (const CUsuarioPartida& e : m_aUsuarios)
                if (e.m_nPropietario == u.m_nId)
                    if (const CEquipo* q = EquipoServidor(e.m_nEquipo))
                        misma = misma || q->m_nCompeticion == hablante->m_nCompeticion;
            if (misma) {
                const uint32_t id = u.m_nId;
                m_pCanal->Enviar(&r, &id);
            }
        }
    }
}

void CPartidaOnline::ServirSeleccionInfo()
{
    uint32_t de = 0;
    auto m = RecibirMensaje<CVTDASeleccionEquipoInfo>(m_pCanal.get(), de);
    if (!m)
        return;
    Log("*** SOLICITADOS DATOS DE SELECCION DE EQUIPO ***");
    CVTDASeleccionEquipoInfo r;
    r.m_bPeticion = false;
    CVTDASeleccionEquipoInfo::SCompeticion tomados;
    tomados.m_aListas.emplace_back();
    for (const CUsuarioPartida& u : m_aUsuarios)
        tomados.m_aListas.back().push_back({static_cast<uint16_t>(u.m_nEquipo), true});
    r.m_aCompeticiones.push_back(std::move(tomados));
    m_pCanal->Enviar(&r, &de);
}

void CPartidaOnline::ServirSelectEquipo()
{
    uint32_t de = 0;
    auto m = RecibirMensaje<CVTDASelectEquipo>(m_pCanal.get(), de);
    if (!m || !EquipoServidor(m->m_nEquipo))
        return;
    const uint32_t equipo = m->m_nEquipo;
    const std::string manager = NombreCampoServidor(m->m_szManager, sizeof m->m_szManager);
    const bool tope = EquiposDe(de) >= kMaxEquiposCliente;
    bool equipoUsado = false, nombreUsado = false;
    for (const CUsuarioPartida& u : m_aUsuarios)
        if (u.m_nEquipo == equipo || manager == u.m_szManager) {
            equipoUsado = u.m_nEquipo == equipo;
            nombreUsado = manager == u.m_szManager;
            break;
        }
    const auto admitido = std::find_if(m_aAdmitidos.begin(), m_aAdmitidos.end(),
                                       [de](const CAdmisionUsuario& a) { return a.m_nId == de; });
    CVTDASelectEquipo r;
    r.m_nEquipo = static_cast<uint16_t>(equipo);
    char linea[256];
    if (!equipoUsado && !nombreUsado && !tope && admitido != m_aAdmitidos.end() && !manager.empty()) {
        std::strncpy(r.m_szManager, manager.c_str(), sizeof r.m_szManager - 1);
        m_pCanal->Enviar(&r, &de);
        CUsuarioPartida u;
        u.m_nEquipo = equipo;
        u.m_nPropietario = de;
        std::strncpy(u.m_szManager, manager.c_str(), sizeof u.m_szManager - 1);
        std::strncpy(u.m_szTextoDirectorio, admitido->m_szTexto, sizeof u.m_szTextoDirectorio - 1);
        std::strncpy(u.m_szUsuario, admitido->m_szUsuario, sizeof u.m_szUsuario - 1);
        m_aUsuarios.push_back(u);
        MarcarUsuario(NombreUsuarioJugador(de).c_str(), kIdUsuarioNulo);
        std::snprintf(linea, sizeof linea, "JUGADOR %zu SE UNE A PARTIDA (%s)", m_aUsuarios.size(),
                      NombreEquipoServidor(equipo));
        Log(linea);
        return;
    }
    r.m_bEquipoUsado = equipoUsado;
    r.m_bNombreUsado = nombreUsado;
    r.m_bRechazado = tope || admitido == m_aAdmitidos.end() || manager.empty();
    m_pCanal->Enviar(&r, &de);
    if (equipoUsado)
        std::snprintf(linea, sizeof linea, "*** SE INTENTO ELEGIR UN EQUIPO YA USADO (%s) ***",
                      NombreEquipoServidor(equipo));
    else if (nombreUsado)
        std::snprintf(linea, sizeof linea, "*** SE INTENTO ENTRAR CON UN NOMBRE YA USADO (%s) ***", manager.c_str());
    else
        std::snprintf(linea, sizeof linea, "*** SELECCION RECHAZADA (%s): %s ***", NombreEquipoServidor(equipo),
                      tope ? "LIMITE DE EQUIPOS" : "USUARIO NO ADMITIDO");
    Log(linea);
}
