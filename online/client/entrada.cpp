// The start of an online game, entering it and its ending.
#include "online/client/entrada.h"

#include "online/red/enlacetls.h"
#include "online/red/registrored.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/flujos.h"
#include "app/pantallasonline.h"
#include "core/contexto.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "core/opciones.h"
#include "online/bd/grupos.h"
#include "online/bd/vtdadb.h"
#include "online/client/registro.h"
#include "online/data/clasespartida.h"
#include "online/partida.h"
#include "online/seleccionpartida.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_ventanasonline.h"

#include <sodium.h>

namespace {

SOperacionesClienteOnline g_Operaciones;
char g_szCuenta[40] = {};
std::string g_sNombrePartida;
uint8_t g_aBillete[16] = {};
bool g_bBillete = false;
bool (*g_pRenovarBillete)(const uint8_t*, uint8_t (&)[16]) = nullptr;
void (*g_pCerrarLogin)() = nullptr;

constexpr int kBotonSi = 2;
constexpr int kOpcionModoCarrera = 4;

// Pumps (every session, or only this one) until `hecho`; a link that drops, or an answer that
// does not come within the time limit, ends the entry as a lost connection; the user who gives the
// wait up (the wait box's CANCEL) leaves the game at once, back to the start menu.
template <class F>
void Esperar(CPartidaOnline& p, bool todas, F hecho)
{
    const uint32_t inicio = p.Reloj().Ahora();
    for (;;) {
        if (todas)
            ClienteOnline::BombearPartidas();
        else
            p.Procesar();
        if (hecho())
            return;
        if (!p.EnlaceVivo() || p.Reloj().Ahora() - inicio >= kPlazoEsperaCliente_ms)
            throw CGFXException(kFlujoOnlineDesconexion, "");
        if (CAbandonoEsperaRed::Pedido())
            throw CGFXException(kFlujoMenuInicio, "");
        p.Reloj().Dormir(1);
    }
}

bool UsuariosCompletos(const CPartidaOnline& p)
{
    const std::vector<CUsuarioPartida>& u = p.Usuarios();
    size_t conEquipo = 0;
    while (conEquipo < u.size() && u[conEquipo].m_nEquipo != 0)
        ++conEquipo;
    return !u.empty() && conEquipo == u.size();
}

// A returning account: its teams come back, then the list of the game's human managers.
void TomarPuesto(CPartidaOnline& p)
{
    Esperar(p, false, [&] { return UsuariosCompletos(p); });
    ProgresoClienteOnline(TextosClienteOnline::kRecibiendoLista);
    CVTDADB* bd = p.BD();
    CVTDADataGroup grupo;
    grupo.AnadirItem(FabricaDe<CVTDAListaPlayer>(), 0, false);
    if (bd->PedirGrupoDatos(grupo))
        bd->EsperarDatos();
    grupo.m_aItems.clear();
    bd->LiberarGruposDatos();
    bd->EsperarEstadoBD();
}

// A new account: the new-game screen fills the manager list; each team is sent and confirmed in turn.
void ElegirEquipos(CPartidaOnline& p)
{
    p.PedirInfoSeleccionEquipo();
    Esperar(p, false, [&] { return p.TieneInfoSeleccionEquipo(); });
    const bool carrera = CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(kOpcionModoCarrera);
    {
        CSeleccionPartidaOnline seleccion(p);
        if (g_Operaciones.m_pEjecutarPantalla)
            g_Operaciones.m_pEjecutarPantalla(carrera ? kPantallaOfertasCarrera : kPantallaSeleccion);
    }
    CListaManagers* managers = CContextoJuego::m_pListaManagers;
    const int n = managers ? managers->GetNum() : 0;
    if (n == 0) {
        // Nothing chosen: the game is left.
        throw CGFXException(kFlujoMenuInicio, "");
    }
    for (int i = 0; i < n; ++i) {
        const CManager& m = (*managers)[i];
        const uint32_t equipo = m.m_nEquipo;
        p.ElegirEquipo(equipo, m.m_szNombre, 0);
        Esperar(p, false, [&] {
            return p.BuscarUsuario(equipo) || p.m_bSeleccionEquipoUsado || p.m_bSeleccionNombreUsado ||
                   p.m_bSeleccionRechazada;
        });
        if (!p.BuscarUsuario(equipo)) {
            char linea[128];
            std::snprintf(linea, sizeof linea, "*** EQUIPO %u NO ADMITIDO POR EL SERVIDOR ***", equipo);
            p.Log(linea);
        }
    }
}

void AjustarOpciones(const COpcionesServidor& s)
{
    COpciones* o = CContextoJuego::m_pOpciones;
    if (!o)
        return;
    o->SetOpcion(8, s.m_aBanderas[4]);
    o->SetOpcion(19, s.m_aBanderas[2]);
    // Player statistics and coach mode as the server plays them (off where it does not say).
    o->SetOpcion(20, s.m_aBanderas[9]);
    o->SetOpcion(21, 0);
    o->SetOpcion(22, 0);
    o->SetOpcion(23, s.m_aBanderas[3]);
    o->SetOpcion(24, s.m_aBanderas[10]);
}

// The first half of the entry; false when it ends here without playing.
bool Entrar(CPartidaOnline& p)
{
    p.PedirServerData();
    uint8_t billete[16] = {};
    // For the game chosen from the directory's list, not the one the server says it hosts: a
    // server that is handed it cannot enter another game with it.
    static const uint8_t kSinGuid[16] = {};
    const bool conGuid = std::memcmp(p.m_aGuidPartida, kSinGuid, sizeof kSinGuid) != 0;
    const bool hay = (g_pRenovarBillete && g_pRenovarBillete(conGuid ? p.m_aGuidPartida : nullptr, billete)) ||
                     (g_bBillete && (std::memcpy(billete, g_aBillete, sizeof billete), true));
    PonerBilleteOnline(nullptr);  // one use
    p.EnviarUserConnect(CuentaOnline(), hay ? billete : nullptr);
    sodium_memzero(billete, sizeof billete);
    // The start menu is gone: until the server answers, and under a refusal's message, the online
    // screens' ground says what goes on, never an empty black window.
    if (g_Operaciones.m_pImagenEspera)
        g_Operaciones.m_pImagenEspera(TextosClienteOnline::kEntrando);
    Esperar(p, true, [&] { return p.m_bServerDataRecibido && p.m_bConexionRespondida; });
    if (p.m_bConexionRechazada) {
        if (p.m_nMotivoRechazo == kConexionPartidaOtroMundo) {
            char texto[768];
            TextoPartidaOtroMundo(texto, sizeof texto, p.m_sTextoRechazo.c_str(), &p);
            MensajeClienteOnline(texto, 1, 0);
            return false;
        }
        if (p.m_nMotivoRechazo == kConexionPartidaLlena) {
            char texto[512];
            TextoPartidaLlena(texto, sizeof texto, &p);
            MensajeClienteOnline(texto, 1, 0);
            return false;
        }
        if (p.m_nMotivoRechazo == kConexionEnOtroCliente) {
            char texto[768];
            TextoCuentaEnOtroCliente(texto, sizeof texto, &p);
            MensajeClienteOnline(texto, 1, 0);
            return false;
        }
        if (p.m_sTextoRechazo.empty()) {
            MensajeClienteOnline(TextosClienteOnline::kCuentaRechazada, 1, 0);
            return false;
        }
        char texto[512];
        TextoOtraPartida(texto, sizeof texto, p.m_sTextoRechazo.c_str(), p.m_nValorRechazo);
        if (MensajeClienteOnline(texto, 6, 2500) == kBotonSi)
            return false;
    }
    ProgresoClienteOnline(TextosClienteOnline::kIniciando);
    AjustarOpciones(p.m_Opciones);
    if (!p.PrepararBaseDatos())
        throw CGFXException(kFlujoMenuInicio, "");
    p.CrearNoticias();
    ProgresoClienteOnline(TextosClienteOnline::kEntrando);
    p.BD()->EnviarAuth();
    Esperar(p, true, [&] { return p.BD()->m_bEstadoRecibido != 0; });
    if (p.m_bConexionAceptada)
        TomarPuesto(p);
    else
        ElegirEquipos(p);
    return true;
}

void MensajeConexionPerdida(CPartidaOnline* p)
{
    // A link the server closed (stopped, restarted) is not a minute of its silence.
    const bool cerrada = p && p->Red() && !p->EnlaceVivo();
    // The wait is over: the cut link's picture takes its place.
    if (g_Operaciones.m_pImagenEspera)
        g_Operaciones.m_pImagenEspera(nullptr);
    if (g_Operaciones.m_pImagenConexionPerdida)
        g_Operaciones.m_pImagenConexionPerdida(true);
    // The message window runs no online timer meanwhile.
    CContextoJuego::m_bPartidaOnline = 0;
    CContextoJuego::m_bClienteOnline = 0;
    char texto[768];
    TextoConexionPerdida(texto, sizeof texto, p, cerrada);
    MensajeClienteOnline(texto, 1, 0);
    CContextoJuego::m_bPartidaOnline = 1;
    CContextoJuego::m_bClienteOnline = 1;
    if (g_Operaciones.m_pImagenConexionPerdida)
        g_Operaciones.m_pImagenConexionPerdida(false);
}

void BucleDia(CPartidaOnline& p)
{
    while (ClienteOnline::CicloBucleDia(p)) {
    }
}

}  // namespace

SOperacionesClienteOnline& OperacionesClienteOnline()
{
    return g_Operaciones;
}

int MensajeClienteOnline(const char* texto, uint32_t botones, int espera_ms)
{
    return g_Operaciones.m_pMensaje ? g_Operaciones.m_pMensaje(texto, botones, espera_ms) : 0;
}

void ProgresoClienteOnline(const char* texto)
{
    // The message is gone at once: what stays on the screen until the next one is the wait's
    // picture with its text, not an empty window.
    if (g_Operaciones.m_pImagenEspera)
        g_Operaciones.m_pImagenEspera(texto);
    MensajeClienteOnline(texto, 0, 1);
}

void PonerCuentaOnline(const char* cuenta)
{
    std::memset(g_szCuenta, 0, sizeof g_szCuenta);
    if (cuenta)
        std::strncpy(g_szCuenta, cuenta, sizeof g_szCuenta - 1);
}

const char* CuentaOnline()
{
    return g_szCuenta;
}

void PonerNombrePartidaOnline(const char* nombre)
{
    g_sNombrePartida = nombre ? std::string(nombre, strnlen(nombre, 255)) : std::string();
}

void TextoSinPartidaOnline(char* buffer, size_t tam, bool sinRespuesta, const char* host, int puerto)
{
    std::snprintf(buffer, tam,
                  sinRespuesta ? tx_ventanasonline::TF_SIN_SERVIDOR_PARTIDA_s_s_u : tx_ventanasonline::TF_PARTIDA_NO_ESTA_s_s_u,
                  g_sNombrePartida.c_str(), host ? host : "", static_cast<unsigned>(puerto));
}

void PonerBilleteOnline(const uint8_t* billete)
{
    g_bBillete = billete != nullptr;
    if (billete)
        std::memcpy(g_aBillete, billete, sizeof g_aBillete);
    else
        sodium_memzero(g_aBillete, sizeof g_aBillete);
}

void PonerRenovacionBilleteOnline(bool (*renovar)(const uint8_t* guid, uint8_t (&billete)[16]))
{
    g_pRenovarBillete = renovar;
}

void PonerCierreLoginOnline(void (*cerrar)())
{
    g_pCerrarLogin = cerrar;
}

void CerrarLoginOnline()
{
    // Taken first: a closer that comes back here finds nothing left to do.
    void (*cerrar)() = g_pCerrarLogin;
    g_pCerrarLogin = nullptr;
    g_pRenovarBillete = nullptr;
    PonerBilleteOnline(nullptr);
    if (cerrar)
        cerrar();
}

bool LoginOnlineAbierto()
{
    return g_pCerrarLogin != nullptr || g_pRenovarBillete != nullptr || g_bBillete;
}

void TextoOtraPartida(char* buffer, size_t tam, const char* partida, unsigned valor)
{
    std::snprintf(buffer, tam, tx_Online::TF_OTRA_PARTIDA_s_u, partida ? partida : "", valor);
}

namespace {

// The line naming the game and its server after the `n` characters of `buffer` (known once the
// server has sent its data: the user may play on more than one).
void AnadirPartidaEnServidor(char* buffer, size_t tam, int n, const CPartidaOnline* partida)
{
    if (!partida || partida->HostServidor().empty() || partida->m_Opciones.m_sNombre.empty() || n < 0 ||
        static_cast<size_t>(n) + 2 >= tam)
        return;
    buffer[n++] = '\n';
    buffer[n++] = '\n';
    std::snprintf(buffer + n, tam - static_cast<size_t>(n), tx_Online::TF_PARTIDA_EN_SERVIDOR_s_s_u,
                  partida->m_Opciones.m_sNombre.c_str(), partida->HostServidor().c_str(),
                  static_cast<unsigned>(partida->PuertoServidor()));
}

}  // namespace

void TextoConexionPerdida(char* buffer, size_t tam, const CPartidaOnline* partida, bool cerrada)
{
    const int n = cerrada ? std::snprintf(buffer, tam, "%s", tx_Online::TX_CONEXION_CERRADA)
                          : std::snprintf(buffer, tam, tx_Online::TF_CONEXION_PERDIDA_u,
                                          static_cast<unsigned>(kPlazoEsperaCliente_ms / 1000));
    AnadirPartidaEnServidor(buffer, tam, n, partida);
}

void TextoPartidaLlena(char* buffer, size_t tam, const CPartidaOnline* partida)
{
    AnadirPartidaEnServidor(buffer, tam, std::snprintf(buffer, tam, "%s", tx_Online::TX_PARTIDA_LLENA), partida);
}

void TextoCuentaEnOtroCliente(char* buffer, size_t tam, const CPartidaOnline* partida)
{
    // A link silent through a whole keep-alive cycle is closed at the next one.
    const int n = std::snprintf(buffer, tam, tx_Online::TF_CUENTA_EN_OTRO_CLIENTE_u,
                                static_cast<unsigned>(2 * CNetTCPSockets::kIntervaloVivo / 1000));
    AnadirPartidaEnServidor(buffer, tam, n, partida);
}

void TextoPartidaOtroMundo(char* buffer, size_t tam, const char* fichero, const CPartidaOnline* partida)
{
    // The name as the server gave it, its control characters shown as '?'.
    const std::string nombre = SinControlesRed(fichero ? fichero : "");
    const int n = std::snprintf(buffer, tam, tx_Online::TF_PARTIDA_OTRO_MUNDO_s, nombre.c_str());
    AnadirPartidaEnServidor(buffer, tam, n, partida);
}

void ClienteOnline::BombearPartidas()
{
    for (int i = 0; i < GetNumPartidasOnline(); ++i) {
        CPartidaOnline* s = GetPartidaOnline(i);
        CCerrojoSesionOnline c(s->Mutex());
        s->Procesar();
    }
}

void ClienteOnline::Terminar(CPartidaOnline* partida)
{
    if (partida) {
        partida->DescargarBaseDatos();
        partida->Detener();
        partida->CerrarProveedor();
        const int i = IndicePartidaOnline(partida);
        if (i >= 0)
            DestruirPartidaOnline(i);
    }
    CContextoJuego::m_bPartidaOnline = 0;
    CContextoJuego::m_bSinMensajes = 0;
    CContextoJuego::m_bClienteOnline = 0;
    // Nothing of the game's wait stays over the start menu.
    if (g_Operaciones.m_pImagenEspera)
        g_Operaciones.m_pImagenEspera(nullptr);
}

void EntrarEnPartidaOnline()
{
    CSesionPantallasOnline* anterior = SesionOnlineActual();
    CPartidaOnline* p = GetPartidaOnlineActual();
    PonerSesionOnlineActual(p);
    CContextoJuego::m_pPartidoActual = nullptr;
    auto fin = [&] {
        ClienteOnline::Terminar(p);
        // The session ended here is gone: only another one comes back.
        if (anterior != p)
            PonerSesionOnlineActual(anterior);
    };
    try {
        if (p && Entrar(*p))
            BucleDia(*p);
    } catch (const CGFXException& e) {
        const int codigo = e.GetCode();
        if (codigo == kFlujoOnlineDesconexion)
            MensajeConexionPerdida(p);
        fin();
        if (codigo == kFlujoMenuInicio || codigo == kFlujoOnlineEvento || codigo == kFlujoOnlineDesconexion)
            return;
        throw;
    } catch (...) {
        fin();
        throw;
    }
    fin();
}

void IniciarPartidaOnline(CGFXKlbMainWnd* ventana, const char* host, const uint8_t* idPartida, int puerto)
{
    // However the game ends (left, lost, refused, quit), the login it was entered under ends with it:
    // the start menu's ONLINE GAME logs in again, and no ticket of this login stays good meanwhile.
    struct CFinLogin {
        ~CFinLogin() { CerrarLoginOnline(); }
    } finLogin;
    CrearPartidaOnline();
    const int indice = GetNumPartidasOnline() - 1;
    SetPartidaOnlineActual(indice);
    CPartidaOnline* p = GetPartidaOnline(indice);
    const bool proveedor = p->CrearProveedor(ventana);
    if (idPartida)
        std::memcpy(p->m_aGuidPartida, idPartida, sizeof p->m_aGuidPartida);
    char servidor[256] = {};
    if (host)
        std::strncpy(servidor, host, sizeof servidor - 1);
    // The join may wait for a server that takes the link and stays silent (up to a minute of tries):
    // the wait's box says whom it waits for, and its CANCEL gives the join up.
    if (g_Operaciones.m_pImagenEspera) {
        char texto[512];
        std::snprintf(texto, sizeof texto, tx_ventanasonline::TF_CONECTANDO_CON_s_u, servidor,
                      static_cast<unsigned>(puerto));
        g_Operaciones.m_pImagenEspera(texto);
    }
    const bool iniciada = proveedor && p->Iniciar(true, false, 1, servidor, static_cast<uint32_t>(puerto));
    if (!iniciada || !p->UnirsePartidaListada("")) {
        const bool sinRespuesta = !iniciada || p->FalloUnion() != CPartidaOnline::kUnionSinPartida;
        const bool abandonada = iniciada && p->FalloUnion() == CPartidaOnline::kUnionAbandonada;
        p->CerrarProveedor();
        DestruirPartidaOnline(IndicePartidaOnline(p));
        if (g_Operaciones.m_pImagenEspera)
            g_Operaciones.m_pImagenEspera(nullptr);
        // Given up by the user: nothing to tell her, the start menu comes back.
        if (abandonada)
            return;
        // Said until read, over the picture of the cut link (as a link lost later is, rather than an
        // empty screen), then back to the start menu: a server whose certificate is not the one it
        // showed first (why, and how to accept it), else the game and its server named, with whether
        // the server did not answer or answered without the game.
        if (g_Operaciones.m_pImagenConexionPerdida)
            g_Operaciones.m_pImagenConexionPerdida(true);
        const std::string cambiado = TomarCertificadoCambiado();
        if (!cambiado.empty()) {
            MensajeClienteOnline(TextoCertificadoCambiado(cambiado).c_str(), 1, 0);
        } else {
            char texto[512];
            TextoSinPartidaOnline(texto, sizeof texto, sinRespuesta, servidor, puerto);
            MensajeClienteOnline(texto, 1, 0);
        }
        if (g_Operaciones.m_pImagenConexionPerdida)
            g_Operaciones.m_pImagenConexionPerdida(false);
        return;
    }
    CContextoJuego::m_bPartidaOnline = 1;
    CContextoJuego::m_bSinMensajes = 0;
    CContextoJuego::m_bClienteOnline = 1;
    EntrarEnPartidaOnline();
}
