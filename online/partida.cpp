// The online session: construction and release, the provider, the start as client or server,
// joining a listed game, the session classes, the two opening requests, the stop and the events.
#include "online/partida.h"

#include "online/red/enlacetls.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "online/bd/grupos.h"
#include "online/data/eventos.h"
#include "online/data/sesion.h"
#include "online/red/registrored.h"
#include "platform/lienzo/excepcion.h"

#include <sodium.h>

CPartidaOnline::CPartidaOnline() = default;

CPartidaOnline::~CPartidaOnline()
{
    if (ServidorDelHilo() == this)
        PonerServidorDelHilo(nullptr);
    Detener();
    LiberarSesion();
    m_Directorio.Cerrar();
    m_Correo.LiberarMAPI();
}

void CPartidaOnline::PonerReloj(const CRelojRed& reloj)
{
    m_Reloj = reloj;
    m_Directorio.PonerReloj(reloj);
    if (m_pRed)
        m_pRed->PonerReloj(reloj);
    if (m_pBD)
        m_pBD->PonerReloj(reloj);
}

bool CPartidaOnline::CrearProveedor(void* ventana)
{
    CerrarProveedor();
    LiberarSesion();
    m_pRed = std::make_unique<CNetTCPSockets>();
    m_pRed->PonerReloj(m_Reloj);
    // The online game's links run over TLS (a server puts its own context in IniciarServidor).
    m_pRed->PonerTLS(CContextoTLS::Cliente());
    return m_pRed->Inicializar(ventana);
}

bool CPartidaOnline::CerrarProveedor()
{
    if (m_pRed) {
        if (m_Directorio.Conectado())
            m_Directorio.Cerrar();
        m_pRed->Finalizar();
        LiberarSesion();
        m_pRed.reset();
    }
    return true;
}

void CPartidaOnline::LiberarSesion()
{
    m_pBD.reset();
    m_pCanal.reset();
    if (m_pRed) {
        m_pRed->CerrarSesion();
        m_pRed->SoltarProveedor();
    }
    m_bCorriendo = 0;
    m_bServerDataRecibido = false;
    m_bConexionRespondida = m_bConexionAceptada = m_bConexionRechazada = m_bConexionPedida = false;
    m_sTextoRechazo.clear();
    m_nValorRechazo = 0;
    m_nMotivoRechazo = 0;
    {
        CCerrojoSesionOnline c(Mutex());
        m_aLog.clear();
    }
    m_aUsuarios.clear();
    m_aPendientesAdmision.clear();
    m_aAdmitidos.clear();
    m_aConectados.clear();
    m_aCapacidades.clear();
    m_aChat.clear();
    m_pSeleccion.reset();
    m_aUsuariosChat.clear();
    m_aMensajesChat.clear();
    m_bSeleccionEquipoUsado = m_bSeleccionNombreUsado = m_bSeleccionRechazada = false;
    m_nSeleccionMotivo = 0;
    m_bBorradoRechazado = m_bRenombreNombreUsado = m_bRenombreRechazado = false;
    m_nRenombreHecho = 0;
    m_bUsuariosChatCambiados = m_bMensajesChatCambiados = false;
    m_bTiempoCambiado = m_bTiempoRecibido = m_bTiempoGuardado = false;
    m_Tiempo = STiempoRestante();
    m_nValorUsuario = 0xFFFFFFFFu;
}

bool CPartidaOnline::Iniciar(bool cliente, bool servidor, int32_t proveedor, const char* host, uint32_t puerto)
{
    const bool hayProveedor = m_pRed != nullptr;
    std::string direccion;
    if (host && host[0]) {
        m_sHost.assign(host, strnlen(host, 255));
        m_nPuerto = puerto;
        direccion = m_sHost + ":" + std::to_string(static_cast<long>(puerto));
    }
    m_nProveedor = proveedor;
    m_bEnlaceClienteVisto = false;
    m_bEnlaceClienteCerrado = false;
    if (cliente) {
        bool elegido = false;
        if (hayProveedor) {
            // The user waits on the screen: a server that is not there is told at once.
            m_pRed->PonerFinSiRechazada(true);
            const std::vector<SProveedorRed> lista = m_pRed->GetProveedores();
            for (size_t i = 0; i < lista.size() && !elegido; ++i) {
                if (lista[i].m_nId != proveedor ||
                    !m_pRed->ElegirProveedor(&lista[i], direccion.empty() ? nullptr : direccion.c_str(), nullptr))
                    continue;
                m_pRed->SoltarProveedor();
                elegido = m_pRed->ElegirProveedorPorIndice(static_cast<int>(i),
                                                           direccion.empty() ? nullptr : direccion.c_str(), nullptr);
            }
        }
        if (!elegido) {
            LiberarSesion();
            return false;
        }
    } else if (!hayProveedor) {
        LiberarSesion();
        return false;
    }
    m_pCanal = std::make_unique<CCanalMensajes>(m_pRed.get());
    m_pBD = std::make_unique<CVTDADB>();
    m_pBD->m_bCliente = cliente ? 1 : 0;
    m_pBD->m_bServidor = servidor ? 1 : 0;
    m_pBD->PonerReloj(m_Reloj);
    m_pBD->PonerAnfitrion(this);
    m_pCanal->PonerBD(m_pBD.get());
    if (!m_pBD->Inicializar(m_pCanal.get(), m_Reloj.Ahora()))
        return false;
    // The server needs the same class table, in the same order, as its clients.
    RegistrarClasesSesion();
    if (servidor) {
        m_nIdEnComprobacion = m_pRed->GetIdServidor();
        m_nIdEnAviso = m_pRed->GetIdServidor();
    }
    return true;
}

bool CPartidaOnline::UnirsePartidaListada(const char* jugador)
{
    m_eFalloUnion = kUnionSinRespuesta;
    if (!m_pRed || !m_pCanal || !m_pBD || !m_pBD->m_bCliente)
        return false;
    const uint32_t inicio = m_Reloj.Ahora();
    // The tries after the first say themselves in two lines, when they start and when they end,
    // instead of each its own line about the host's link.
    int intentos = 0;
    bool unida = false;
    for (int intento = 0; intento < kMaxIntentosUnion; ++intento) {
        if (intento > 0 && m_Reloj.Ahora() - inicio >= kPlazoUnion)
            break;
        if (intento == 1) {
            RegistrarRed("red: la partida de %s:%u no respondio: se le pide otra vez cada segundo, %u s a lo sumo",
                         m_pRed->GetHostDireccion(), static_cast<unsigned>(m_pRed->GetPuertoDireccion()),
                         static_cast<unsigned>(kPlazoUnion / 1000));
            m_pRed->CallarLineasHost(true);
        }
        intentos = intento + 1;
        // The second between tries in short steps, so that a user who gives the join up is not kept.
        bool abandonada = false;
        for (uint32_t dormido = 0; dormido < kPausaIntentoUnion && !abandonada; dormido += kPasoPausaUnion) {
            m_Reloj.Dormir(kPasoPausaUnion);
            abandonada = CAbandonoEsperaRed::Pedido();
        }
        if (abandonada || (m_pRed->EnumerarSesiones(), m_pRed->Abandonada())) {
            m_eFalloUnion = kUnionAbandonada;
            break;
        }
        // A server whose certificate changed is not asked again: the user has to decide.
        if (m_pRed->GetSesiones().empty() && !VerCertificadoCambiado().empty())
            break;
        // Nobody listens at the address (the connection refused or reset): no try will find a
        // server there, and the user waits on the screen. A server that takes the link and has not
        // answered yet (still starting, or slow) is asked again.
        if (m_pRed->GetSesiones().empty() && m_pRed->Rechazada())
            break;
        if (m_pRed->GetSesiones().empty())
            continue;
        m_eFalloUnion = kUnionSinPartida;
        const std::vector<SSesionRed> sesiones = m_pRed->GetSesiones();
        for (size_t i = 0; i < sesiones.size(); ++i) {
            if (std::memcmp(sesiones[i].m_aGuid, m_aGuidPartida, 16) != 0)
                continue;
            char nombre[256] = {};
            std::strncpy(nombre, jugador ? jugador : "", sizeof nombre - 1);
            unida = m_pRed->UnirseSesionPorIndice(static_cast<int>(i), nombre);
            break;
        }
        break;
    }
    if (intentos > 1) {
        const size_t calladas = m_pRed->LineasHostCalladas();
        const std::string ultima = m_pRed->UltimaLineaHostCallada();
        m_pRed->CallarLineasHost(false);
        if (unida)
            RegistrarRed("red: unido a la partida de %s:%u al intento %d", m_pRed->GetHostDireccion(),
                         static_cast<unsigned>(m_pRed->GetPuertoDireccion()), intentos);
        else if (calladas > 0)
            RegistrarRed("red: la partida de %s:%u no se pudo unir en %d intentos (%zu lineas sobre su enlace; la "
                         "ultima: %s)",
                         m_pRed->GetHostDireccion(), static_cast<unsigned>(m_pRed->GetPuertoDireccion()), intentos,
                         calladas, ultima.c_str());
        else
            RegistrarRed("red: la partida de %s:%u no se pudo unir en %d intentos", m_pRed->GetHostDireccion(),
                         static_cast<unsigned>(m_pRed->GetPuertoDireccion()), intentos);
    }
    if (unida) {
        m_bCorriendo = 1;
        m_eFalloUnion = kUnionSinFallo;
        return true;
    }
    m_pRed->SoltarProveedor();
    m_bCorriendo = 0;
    return false;
}

// The award lists other than the managers' and the competition screens travel once their
// message classes exist; their places in this order are kept free for them.
bool CPartidaOnline::RegistrarClasesSesion()
{
    if (!m_pBD || !m_pCanal || !m_pBD->RegistrarClasesDatos())
        return false;
    const FabricaVTDA clases[] = {
        FabricaDe<CVTDAServerData>(),          FabricaDe<CVTDAUserConnect>(),
        FabricaDe<CVTDASeleccionEquipoInfo>(), FabricaDe<CVTDASelectEquipo>(),
        FabricaDe<CVTDABorrarJugador>(),       FabricaDe<CVTDACambiarNombreJugador>(),
        FabricaDe<CVTDAEntrarEnTemporada>(),   FabricaDe<CVTDADateReady>(),
        FabricaDe<CVTDAJugarPartePartido>(),   FabricaDe<CVTDACampeonCompeticion>(),
        FabricaDe<CVTDAPremiosManager>(),      FabricaDe<CVTDAPremiosGoleadores>(),
        FabricaDe<CVTDAPremiosPorteros>(),     FabricaDe<CVTDAPremiosJugador>(),
        FabricaDe<CVTDAPantFinalComp>(),       FabricaDe<CVTDAPantFinalLiga>(),
        FabricaDe<CVTDAPantClasifGlobal>(),    FabricaDe<CVTDAPantInicioComp>(),
        FabricaDe<CVTDAPantInicioLiga>(),      FabricaDe<CVTDASorteoCompeticion>(),
        FabricaDe<CVTDADespedirJugador>(),     FabricaDe<CVTDATimeRemaining>(),
        FabricaDe<CVTDAChatUsers>(),           FabricaDe<CVTDAChatMsg>(),
        // This program's own, beside the match part: its facts, then its goals and incidents.
        FabricaDe<CVTDAFichaPartido>(),        FabricaDe<CVTDASucesosPartido>(),
    };
    for (FabricaVTDA f : clases)
        if (!m_pCanal->RegistrarClase(f))
            return false;
    // What only the server sends: its season's events and screens, the users' times and rows, the
    // match facts. A client sends the requests and answers above these, and its data groups.
    const FabricaVTDA delServidor[] = {
        FabricaDe<CVTDACampeonCompeticion>(), FabricaDe<CVTDAPremiosManager>(),  FabricaDe<CVTDAPremiosGoleadores>(),
        FabricaDe<CVTDAPremiosPorteros>(),    FabricaDe<CVTDAPremiosJugador>(),  FabricaDe<CVTDAPantFinalComp>(),
        FabricaDe<CVTDAPantFinalLiga>(),      FabricaDe<CVTDAPantClasifGlobal>(), FabricaDe<CVTDAPantInicioComp>(),
        FabricaDe<CVTDAPantInicioLiga>(),     FabricaDe<CVTDASorteoCompeticion>(), FabricaDe<CVTDADespedirJugador>(),
        FabricaDe<CVTDATimeRemaining>(),      FabricaDe<CVTDAChatUsers>(),        FabricaDe<CVTDAFichaPartido>(),
        FabricaDe<CVTDASucesosPartido>(),
    };
    for (FabricaVTDA f : delServidor)
        m_pCanal->SoloDelHost(f);
    return true;
}

void CPartidaOnline::PedirServerData()
{
    m_bServerDataRecibido = false;
    if (!m_pCanal)
        return;
    CVTDAServerData d;
    m_pCanal->EnviarAlServidor(&d);
}

void CPartidaOnline::EnviarUserConnect(const char* texto, const uint8_t* billete)
{
    m_bConexionRespondida = false;
    if (!m_pCanal)
        return;
    CVTDAUserConnect c;
    std::strncpy(c.m_szNombre, texto ? texto : "", sizeof c.m_szNombre - 1);
    // The account it connects as is the user name the server files its teams under.
    std::memcpy(m_szUsuarioPropio, c.m_szNombre, sizeof m_szUsuarioPropio);
    if (billete)
        c.m_sTexto = TextoHex16(billete);
    c.m_nCapacidades = m_nCapacidadesPropias;
    m_bConexionPedida = m_pCanal->EnviarAlServidor(&c);
    sodium_memzero(c.m_sTexto.data(), c.m_sTexto.size());
}

void CPartidaOnline::Detener(bool bombear)
{
    if (!m_bCorriendo || !m_pBD || !m_pBD->m_bServidor)
        return;
    Mutex().Lock();
    m_bDetener = 1;
    const uint32_t inicio = m_Reloj.Ahora();
    while (m_bDetener && m_Reloj.Ahora() - inicio < kPlazoDetener) {
        Mutex().Unlock();
        if (bombear)
            PasoSesion();
        else
            m_Reloj.Dormir(kPasoDetener);
        Mutex().Lock();
    }
    m_bDetener = 0;
    Mutex().Unlock();
    if (m_Directorio.Conectado()) {
        if (m_Directorio.Baja()) {
            // Its link gone meanwhile (closed by the directory, or failed) is no answer to wait for.
            const uint32_t t0 = m_Reloj.Ahora();
            while (!m_Directorio.Caido() && !m_Directorio.DadoDeBaja() && m_Reloj.Ahora() - t0 < kPlazoBaja) {
                m_Directorio.Procesar();
                if (m_Directorio.DadoDeBaja() || m_Directorio.Caido())
                    break;
                m_Reloj.Dormir(kPasoBaja);
            }
        }
        m_Directorio.Cerrar();
    }
    m_bCorriendo = 0;
}

bool CPartidaOnline::IniciarServidor(const char* host, uint32_t puerto, const COpcionesServidor& opciones)
{
    if (!CrearProveedor(nullptr))
        return false;
    m_Opciones = opciones;
    const std::string direccion = std::string(host ? host : "127.0.0.1") + ":" + std::to_string(puerto);
    if (!m_pRed->ElegirProveedorPorIndice(0, direccion.c_str(), nullptr) ||
        !m_pRed->CrearSesion(opciones.m_sNombre.empty() ? "Partida" : opciones.m_sNombre.c_str(), nullptr, nullptr))
        return false;
    // A joined link holds a player's slot only once the directory's ticket has let its user in.
    m_pRed->PonerAdmision(true);
    if (!ContextoTLSServidor())
        return false;
    m_pRed->PonerTLS(m_pTLSServidor);
    if (!Iniciar(false, true, 0, host, puerto))
        return false;
    m_bCorriendo = 1;
    return true;
}

bool CPartidaOnline::ContextoTLSServidor()
{
    if (!m_pTLSServidor) {
        // None given (tests, a server with no folder of its own): a key for this process only.
        std::string error;
        m_pTLSServidor = CContextoTLS::Servidor("", error);
    }
    return m_pTLSServidor != nullptr;
}

bool CPartidaOnline::AbrirDirectorio(const char* host, uint32_t puerto)
{
    // The directory knows this game's server by its key: the link shows the server's own.
    if (ContextoTLSServidor() && !m_pIdentidadDirectorio)
        m_pIdentidadDirectorio = CContextoTLS::ClienteConIdentidad(*m_pTLSServidor);
    m_Directorio.PonerIdentidad(m_pIdentidadDirectorio);
    m_nAnfitrionDicho = kAnfitrionSinDecir;
    m_nReanuncio = m_Reloj.Ahora();
    std::strncpy(m_Directorio.m_szHostRemoto, host ? host : "", sizeof m_Directorio.m_szHostRemoto - 1);
    m_Directorio.m_nPuertoRemoto = puerto;
    // From the game's own address, so that the directory knows the link as the listed host's.
    std::strncpy(m_Directorio.m_szHostLocal, m_sHost.c_str(), sizeof m_Directorio.m_szHostLocal - 1);
    m_Directorio.m_nPuertoLocal = 0;
    m_bEnlaceDirectorioPerdido = 0;
    m_bDirectorioPedido = true;
    m_nReintentoDirectorio = m_Reloj.Ahora();
    if (!m_Directorio.Abrir(1))
        return false;
    // The directory takes this link as the listed game's server (who may check tickets) once it
    // knows the game.
    uint8_t guid[16] = {};
    if (m_pRed && m_pRed->GetGuidSesion(guid))
        m_Directorio.AnunciarAnfitrion(TextoHex16(guid).c_str());
    return true;
}

std::vector<std::string> CPartidaOnline::LineasLog()
{
    CCerrojoSesionOnline c(Mutex());
    return {m_aLog.begin(), m_aLog.end()};
}

std::vector<std::string> CPartidaOnline::TomarLineasLog()
{
    CCerrojoSesionOnline c(Mutex());
    std::vector<std::string> lineas(m_aLog.begin(), m_aLog.end());
    m_aLog.clear();
    return lineas;
}

void CPartidaOnline::Log(const char* linea)
{
    CCerrojoSesionOnline c(Mutex());
    if (m_aLog.size() >= kMaxLineasLog)
        m_aLog.pop_front();
    std::string l(linea ? linea : "");
    if (l.size() > 255)
        l.resize(255);
    // Names a peer chose (accounts, managers) go into these lines: a control character of theirs
    // would start a line of its own, or drive the terminal, in the server's output.
    m_aLog.push_back(SinControlesRed(std::move(l)));
}

// ---- The user table

std::string CPartidaOnline::NombreUsuarioJugador(uint32_t id) const
{
    for (const CUsuarioPartida& u : m_aUsuarios)
        if (u.m_nPropietario == id)
            return u.m_szUsuario;
    return {};
}

void CPartidaOnline::MarcarUsuario(const char* usuario, int32_t valor)
{
    for (CUsuarioPartida& u : m_aUsuarios)
        if (std::strncmp(u.m_szUsuario, usuario ? usuario : "", sizeof u.m_szUsuario) == 0) {
            u.m_nMarca = m_Reloj.Ahora();
            u.m_nValorMarca = valor;
        }
}

bool CPartidaOnline::EsUsuarioServidor(uint32_t equipo) const
{
    const uint32_t servidor = m_pRed ? m_pRed->GetIdServidor() : CNetTCPSockets::kIdServidor;
    for (const CUsuarioPartida& u : m_aUsuarios)
        if (u.m_nEquipo == equipo)
            return u.m_nPropietario == servidor;
    return false;
}

void CPartidaOnline::Desconectar(uint32_t id)
{
    if (m_pBD)
        m_pBD->Desconectar(id);
    else if (m_pCanal)
        m_pCanal->Expulsar(&id);
}

void CPartidaOnline::ReasignarAlServidor(uint32_t equipo)
{
    const uint32_t servidor = m_pRed ? m_pRed->GetIdServidor() : CNetTCPSockets::kIdServidor;
    for (CUsuarioPartida& u : m_aUsuarios)
        if (u.m_nEquipo == equipo) {
            u.m_nPropietario = servidor;
            return;
        }
}

size_t CPartidaOnline::EquiposDe(uint32_t id) const
{
    return static_cast<size_t>(std::count_if(m_aUsuarios.begin(), m_aUsuarios.end(),
                                             [id](const CUsuarioPartida& u) { return u.m_nPropietario == id; }));
}

int CPartidaOnline::IdJugadorLocal() const
{
    return m_pRed ? static_cast<int>(m_pRed->GetIdPropio()) : 0;
}

int CPartidaOnline::IdPorNombre(const std::string& nombre) const
{
    return MarcaPorNombre(nombre.c_str());
}

bool CPartidaOnline::ExisteNombre(const std::string& nombre, uint32_t& inicio) const
{
    for (const CUsuarioPartida& u : m_aUsuarios)
        if (nombre == u.m_szUsuario) {
            inicio = u.m_nMarca;
            return true;
        }
    return false;
}

// ---- What the engine asks of the session

bool CPartidaOnline::EnlaceVivo()
{
    if (!m_pRed)
        return false;
    return m_pRed->EsHost(nullptr) || m_pRed->Conectado();
}

void CPartidaOnline::BombearSesiones()
{
    bool yo = false;
    for (int i = 0; i < GetNumSesionesOnline(); ++i) {
        CSesionPantallasOnline* s = GetSesionOnline(i);
        yo = yo || s == this;
        s->Mutex().Lock();
        s->Procesar();
        s->Mutex().Unlock();
    }
    if (!yo) {
        CCerrojoSesionOnline c(Mutex());
        Procesar();
    }
}

void CPartidaOnline::EsperarDatos()
{
    if (m_pBD)
        m_pBD->EsperarDatos();
}

void CPartidaOnline::EsperarEstadoBD()
{
    if (m_pBD)
        m_pBD->EsperarEstadoBD();
}

void CPartidaOnline::PedirGrupoDatos(int, const std::vector<CPeticionDatoOnline>& items)
{
    if (!m_pBD || !m_pCanal)
        return;
    CVTDADataGroup g;
    for (const CPeticionDatoOnline& p : items) {
        PtrMensaje<CVTDABase> m(m_pCanal->BuscarClase(0, p.m_sClase.c_str(), kVTDADatos));
        if (m)
            g.AnadirItem(m->GetFabrica(), p.m_nClave, p.m_bEscritura);
    }
    m_pBD->PedirGrupoDatos(g);
}

bool CPartidaOnline::DatosListos() const
{
    return m_pBD && m_pBD->m_bEstadoRecibido && m_pBD->NumPeticionesEnCola() == 0 &&
           m_pBD->m_aPeticionesPendientes.empty();
}

// ---- Steps

void CPartidaOnline::Procesar()
{
    if (m_pBD && m_pBD->m_bServidor)
        return;
    PasoSesion();
}

bool CPartidaOnline::PasoSesion()
{
    if (!m_pBD)
        return true;
    if (m_pBD->m_bServidor)
        PasoServidor();
    else if (m_pBD->m_bCliente)
        PasoCliente();
    return true;
}

namespace {

// Moves every received object of class T into its queue; false when the queue is full.
template <class T>
bool ColaEventosPartida(CCanalMensajes* canal, std::deque<T>& cola)
{
    uint32_t de = 0;
    while (auto m = RecibirMensaje<T>(canal, de)) {
        if (cola.size() >= SColasEventosOnline::kMaxPorCola)
            return false;
        cola.push_back(*m);
    }
    return true;
}

}  // namespace

bool CPartidaOnline::RecibirEventosServidor()
{
    SColasEventosOnline& c = m_ColasEventos;
    CCanalMensajes* k = m_pCanal.get();
    return ColaEventosPartida(k, c.m_aFechasListas) && ColaEventosPartida(k, c.m_aPartes) &&
           ColaEventosPartida(k, c.m_aCampeones) && ColaEventosPartida(k, c.m_aPremiosManager) &&
           ColaEventosPartida(k, c.m_aPremiosGoleadores) && ColaEventosPartida(k, c.m_aPremiosPorteros) &&
           ColaEventosPartida(k, c.m_aPremiosJugador) && ColaEventosPartida(k, c.m_aFinalesComp) &&
           ColaEventosPartida(k, c.m_aFinalesLiga) && ColaEventosPartida(k, c.m_aClasifGlobal) &&
           ColaEventosPartida(k, c.m_aIniciosComp) && ColaEventosPartida(k, c.m_aIniciosLiga) &&
           ColaEventosPartida(k, c.m_aSorteos) && ColaEventosPartida(k, c.m_aDespedidas);
}

bool CPartidaOnline::ActualizarColaEventos()
{
    std::vector<uint32_t> equipos;
    for (const CUsuarioPartida& u : m_aUsuarios)
        equipos.push_back(u.m_nEquipo);
    std::vector<uint32_t> despedidos;
    const bool cambiada = m_aEventos.Actualizar(m_ColasEventos, equipos, &despedidos);
    for (uint32_t k : despedidos)
        m_aUsuarios.erase(std::remove_if(m_aUsuarios.begin(), m_aUsuarios.end(),
                                         [k](const CUsuarioPartida& u) { return u.m_nEquipo == k; }),
                          m_aUsuarios.end());
    return cambiada;
}

CEventoPantallaOnline CPartidaOnline::CopiarPrimerEvento() const
{
    CEventoPantallaOnline e;
    if (m_aEventos.GetNum() == 0)
        return e;
    const CEventoOnline& c = m_aEventos[0];
    e.m_nTipo = static_cast<int>(c.m_nTipo);
    auto palabra = [](const SFechaVTDA& f) {
        return static_cast<uint32_t>(f.m_nDia) | (static_cast<uint32_t>(f.m_nMes) << 8) |
               (static_cast<uint32_t>(f.m_nAno) << 16);
    };
    e.m_anFechas[0] = palabra(c.m_FechaLista.m_FechaSegunda);
    e.m_anFechas[1] = palabra(c.m_FechaLista.m_Fecha);
    e.m_nPantalla = static_cast<int>(c.m_nPantalla);
    e.m_nValor = static_cast<int>(c.m_nObjetoPantalla);
    return e;
}

void CPartidaOnline::PonerPantallaPrimerEvento(int idPantalla, int valor)
{
    if (m_aEventos.GetNum() == 0)
        return;
    m_aEventos[0].m_nPantalla = static_cast<uint32_t>(idPantalla);
    m_aEventos[0].m_nObjetoPantalla = static_cast<uint32_t>(valor);
}
