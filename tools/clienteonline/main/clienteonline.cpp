// clienteonline: a second user for walks and local play, with no window. It logs the account in at
// the directory (registering it when new), joins the game server, asks for the server's clubs and
// claims one of them for a manager of that name, then stays linked (its club held) until SIGTERM or
// SIGINT. An account that held clubs in the game before (it left and comes back) is given them again
// and claims none. The club is the n-th of the first league of the country the new-game screen opens on.
//
//     clienteonline <directory host:port> <server host:port> <account> <manager> [n]
//
// KLB_ONLINE_GUID names the game (the local walks' game by default). Exit status: 0 after a stop, 1
// when a step failed (said on standard error).
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/contexto.h"
#include "online/data/sesion.h"
#include "online/partida.h"
#include "online/red/ajustesred.h"
#include "online/red/registrored.h"
#include "online/red/clavelogin.h"
#include "online/red/directorio.h"
#include "platform/win/reloj.h"
#include "tools/comun/argumentos.h"

#include <openssl/crypto.h>
#include <sodium.h>

namespace {

// The longest password the registration window takes.
constexpr size_t kMaxContrasenaCliente = 20;

volatile std::sig_atomic_t g_bParar = 0;

void SenalCliente(int)
{
    g_bParar = 1;
}

// Pumps `paso` until `hecho`, a stop or the milliseconds given.
template <class FnPaso, class FnHecho>
bool Esperar(FnPaso paso, FnHecho hecho, uint32_t ms)
{
    const uint32_t inicio = timeGetTime();
    while (!hecho()) {
        if (g_bParar || timeGetTime() - inicio >= ms)
            return false;
        paso();
        Sleep(10);
    }
    return true;
}

// The login at the directory on link `d`, which the caller keeps open until the game server has
// answered: the ticket (in `billete`, for the game server) is void once its login's link closes.
bool Login(CClienteServidorIPs& d, const std::string& host, uint32_t puerto, const char* cuenta,
           uint8_t (&billete)[kBytesBillete])
{
    std::snprintf(d.m_szHostLocal, sizeof d.m_szHostLocal, "%s", "127.0.0.1");
    std::snprintf(d.m_szHostRemoto, sizeof d.m_szHostRemoto, "%s", host.c_str());
    d.m_nPuertoRemoto = puerto;
    if (!d.Abrir(2))
        return false;
    // The account's password: KLB_CLIENTEONLINE_CLAVE to log an account made before in again,
    // else one drawn for this run, for the new account it registers (a password written here would
    // open every account this client ever made to anyone who read it). The directory sees the login
    // key only, as from the LOGIN window.
    char contrasena[kMaxContrasenaCliente + 1] = {};
    if (const char* dada = std::getenv("KLB_CLIENTEONLINE_CLAVE"); dada && *dada) {
        std::snprintf(contrasena, sizeof contrasena, "%s", dada);
    } else {
        unsigned char azar[kMaxContrasenaCliente / 2];
        if (sodium_init() < 0)
            return false;
        randombytes_buf(azar, sizeof azar);
        sodium_bin2hex(contrasena, sizeof contrasena, azar, sizeof azar);
        sodium_memzero(azar, sizeof azar);
    }
    char clave[kLongClaveLogin + 1];
    const bool hecha = ClaveLogin(cuenta, contrasena, clave);
    sodium_memzero(contrasena, sizeof contrasena);
    if (!hecha)
        return false;
    auto paso = [&] { d.Procesar(); };
    // A known account's registration is refused; the login decides.
    if (d.RegistrarUsuario(cuenta, "N", "A", "1", "a@b.c", clave, 1, 1, 1990))
        Esperar(paso, [&] { return d.RegistroRespondido(); }, 5000);
    const bool ok = d.Login(cuenta, clave) && Esperar(paso, [&] { return d.LoginRespondido(); }, 5000) &&
                    d.LoginAceptado() && d.TieneBillete();
    sodium_memzero(clave, sizeof clave);
    if (ok)
        std::memcpy(billete, d.Billete(), sizeof billete);
    d.OlvidarBillete();
    return ok;
}

int Fallo(const char* texto)
{
    std::fprintf(stderr, "clienteonline: %s\n", texto);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    constexpr const char* kUso = "uso: clienteonline <directorio host:puerto> <servidor host:puerto> <cuenta> <manager> [n]\n";
    if (const int estado = argumentos::Revisar(argc, argv, "clienteonline", kUso); estado != argumentos::kSeguir)
        return estado;
    if (argc < 5 || argc > 6) {
        std::fputs(kUso, stderr);
        return 2;
    }
    std::string hostDirectorio, hostServidor;
    uint32_t puertoDirectorio = 0, puertoServidor = 0;
    if (!PartirDireccionRed(argv[1], hostDirectorio, puertoDirectorio) ||
        !PartirDireccionRed(argv[2], hostServidor, puertoServidor))
        return Fallo("direccion no valida");
    const int posicion = argc == 6 ? std::atoi(argv[5]) : 0;
    std::signal(SIGTERM, SenalCliente);
    std::signal(SIGINT, SenalCliente);
    std::signal(SIGPIPE, SIG_IGN);
    uint8_t billete[kBytesBillete] = {};
    CClienteServidorIPs directorio;
    if (!Login(directorio, hostDirectorio, puertoDirectorio, argv[3], billete))
        return Fallo("el directorio no admitio la cuenta");
    CrearContextoJuego();
    struct SFinContexto {
        ~SFinContexto() { DestruirContextoJuego(); }
    } fin;
    CPartidaOnline c;
    // The game's identifier as the directory lists it (KLB_ONLINE_GUID, the local walks' by default).
    const char* guid = std::getenv("KLB_ONLINE_GUID");
    if (!guid || !*guid)
        guid = "00112233-4455-6677-8899-AABBCCDDEEFF";
    if (!LeerGuidTexto(guid, std::strlen(guid), c.m_aGuidPartida))
        return Fallo("identificador de partida no valido");
    if (!c.CrearProveedor(nullptr) || !c.Iniciar(true, false, 1, hostServidor.c_str(), puertoServidor) ||
        !c.UnirsePartidaListada(""))
        return Fallo("no se pudo unir a la partida del servidor");
    auto paso = [&] { c.Procesar(); };
    // The server admits the user on the directory's ticket only (single use, under a minute old).
    c.EnviarUserConnect(argv[3], billete);
    OPENSSL_cleanse(billete, sizeof billete);
    const bool respondida =
        Esperar(paso, [&] { return c.m_bConexionRespondida || !c.EnlaceVivo(); }, 40000) && c.m_bConexionRespondida;
    // The ticket is spent: the session at the directory ends here (it holds nothing else we use).
    directorio.Cerrar();
    if (!respondida)
        return Fallo("el servidor no admitio la cuenta");
    if (c.m_bConexionRechazada && c.m_nMotivoRechazo == kConexionPartidaOtroMundo) {
        const std::string fichero = SinControlesRed(c.m_sTextoRechazo);
        return Fallo(("el servidor no deja entrar a nadie: su partida guardada " + fichero +
                      " es de otra base de datos del mundo, y quien lo lleva tiene que apartarla")
                         .c_str());
    }
    if (c.m_bConexionRechazada && c.m_nMotivoRechazo == kConexionPartidaLlena)
        return Fallo(("el servidor " + hostServidor + ":" + std::to_string(puertoServidor) +
                      " no admitio la cuenta: la partida esta llena, todas sus plazas de jugador ocupadas")
                         .c_str());
    if (c.m_bConexionRechazada && c.m_nMotivoRechazo == kConexionEnOtroCliente)
        return Fallo("el servidor no admitio la cuenta: ya juega la partida en otro cliente enlazado");
    if (c.m_bConexionRechazada)
        return Fallo("el servidor no admitio la cuenta");
    // A user coming back to a game he had clubs in is given them again with his admission (in the
    // same round, or the next): he chooses none.
    // Linked, its clubs held, until a stop.
    auto quedarse = [&] {
        std::fflush(stdout);
        while (!g_bParar && c.EnlaceVivo()) {
            c.Procesar();
            Sleep(10);
        }
        c.Detener(true);
        c.CerrarProveedor();
        return 0;
    };
    Esperar(paso, [&] { return !c.Usuarios().empty() || !c.EnlaceVivo(); }, 2000);
    if (!c.Usuarios().empty()) {
        std::printf("clienteonline: %s vuelve a sus %zu clubes\n", argv[3], c.Usuarios().size());
        return quedarse();
    }
    c.PedirInfoSeleccionEquipo();
    if (!Esperar(paso, [&] { return c.TieneInfoSeleccionEquipo(); }, 20000))
        return Fallo("sin la lista de clubes del servidor");
    const uint32_t pais = CVTDASeleccionEquipoInfo::kPaises[0];
    const uint32_t liga = c.NumEntradasSeleccion(pais) > 0 ? c.EntradaSeleccion(0, pais) : 0xFFFF;
    if (liga == 0xFFFF || posicion < 0 || posicion >= c.NumValoresSeleccion(liga, 0))
        return Fallo("no hay ese club en la primera liga");
    const uint32_t club = c.ValorSeleccion(liga, 0, posicion);
    if (!c.ElegirEquipo(club, argv[4], 20) || c.m_bSeleccionEquipoUsado || c.m_bSeleccionNombreUsado ||
        c.m_bSeleccionRechazada)
        return Fallo(c.m_bSeleccionEquipoUsado   ? "el club lo dirige otro manager"
                     : c.m_bSeleccionNombreUsado ? "otro manager tiene ese nombre"
                                                 : "el club no se pudo elegir");
    std::printf("clienteonline: club %u de la liga %u elegido para %s\n", club, liga, argv[4]);
    return quedarse();
}
