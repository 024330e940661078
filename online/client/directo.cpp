// The road into an online game while the game-server selection window is not part of the program:
// with KLB_ONLINE_SERVIDOR set (a development switch), the start menu's online button logs the account
// KLB_ONLINE_CUENTA in at the directory KLB_ONLINE_DIRECTORIO (registering it first when it is new,
// with the key KLB_ONLINE_CLAVE) and starts the game KLB_ONLINE_GUID on that server.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/enlacejuego.h"
#include "online/client/entrada.h"
#include "online/red/ajustesred.h"
#include "online/red/clavelogin.h"
#include "online/red/directorio.h"
#include "platform/win/reloj.h"

namespace {

constexpr int kJuegoElegido = 915;
constexpr uint32_t kPlazoDirectorio_ms = 5000;

const char* Variable(const char* nombre, const char* porDefecto)
{
    const char* v = std::getenv(nombre);
    return v && *v ? v : porDefecto;
}

template <class F>
bool EsperarDirectorio(CClienteServidorIPs& d, F hecho)
{
    const uint32_t inicio = timeGetTime();
    while (!hecho()) {
        if (timeGetTime() - inicio >= kPlazoDirectorio_ms)
            return false;
        d.Procesar();
        Sleep(10);
    }
    return true;
}

// The link of the last login, kept open: the ticket it handed is void once that login's link closes.
std::unique_ptr<CClienteServidorIPs> g_pDirectorio;

bool EntrarEnDirectorio(const char* cuenta, const char* contrasena)
{
    // The directory sees the login key only, as from the LOGIN window.
    char clave[kLongClaveLogin + 1];
    if (!ClaveLogin(cuenta, contrasena, clave))
        return false;
    std::string host;
    uint32_t puerto = 0;
    if (!PartirDireccionRed(Variable("KLB_ONLINE_DIRECTORIO", "127.0.0.1:3600"), host, puerto))
        return false;
    auto d = std::make_unique<CClienteServidorIPs>();
    std::snprintf(d->m_szHostLocal, sizeof d->m_szHostLocal, "%s", "127.0.0.1");
    std::snprintf(d->m_szHostRemoto, sizeof d->m_szHostRemoto, "%s", host.c_str());
    d->m_nPuertoRemoto = puerto;
    if (!d->Abrir(2))
        return false;
    // A known account's registration is refused; the login decides.
    if (d->RegistrarUsuario(cuenta, "N", "A", "1", "a@b.c", clave, 1, 1, 1990))
        EsperarDirectorio(*d, [&] { return d->RegistroRespondido(); });
    if (!d->Login(cuenta, clave) || !EsperarDirectorio(*d, [&] { return d->LoginRespondido(); }))
        return false;
    const bool aceptado = d->LoginAceptado();
    if (aceptado && d->TieneBillete())
        PonerBilleteOnline(d->Billete());
    d->OlvidarBillete();
    if (g_pDirectorio)
        g_pDirectorio->Cerrar();  // the former login ends
    g_pDirectorio = std::move(d);
    PonerCierreLoginOnline([] {
        if (g_pDirectorio)
            g_pDirectorio->Cerrar();
        g_pDirectorio.reset();
    });
    return aceptado;
}

int SeleccionDirecta(CGFXKlbMainWnd*, char* servidor, uint8_t* idPartida, int* valor)
{
    std::string host;
    uint32_t puerto = 0;
    if (!PartirDireccionRed(Variable("KLB_ONLINE_SERVIDOR", ""), host, puerto))
        return 0;
    const char* guid = Variable("KLB_ONLINE_GUID", "00112233-4455-6677-8899-AABBCCDDEEFF");
    if (!LeerGuidTexto(guid, std::strlen(guid), idPartida))
        return 0;
    const char* cuenta = Variable("KLB_ONLINE_CUENTA", "paseo");
    if (!EntrarEnDirectorio(cuenta, Variable("KLB_ONLINE_CLAVE", "clave-del-paseo-local")))
        std::fprintf(stderr, "klb: the directory did not log %s in\n", cuenta);
    PonerCuentaOnline(cuenta);
    PonerNombrePartidaOnline(guid);
    std::snprintf(servidor, 256, "%s", host.c_str());
    *valor = static_cast<int>(puerto);
    return kJuegoElegido;
}

}  // namespace

void InstalarEntradaOnlineDirecta()
{
    CEnlaceJuego& e = EnlaceJuego();
    if (!e.m_pSeleccionOnline && std::getenv("KLB_ONLINE_SERVIDOR"))
        e.m_pSeleccionOnline = &SeleccionDirecta;
}
