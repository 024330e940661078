// The server mode: settings, the world's load, the session in the server role, its directory link,
// the pump loop and the stop.
#include "online/servidor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/contexto.h"
#include "core/listajugadores.h"
#include "online/partida.h"
#include "online/red/ajustesred.h"
#include "online/red/directorio.h"
#include "online/temporadaservidor.h"
#include "platform/lienzo/excepcion.h"
#include "platform/win/reloj.h"

namespace {

volatile std::sig_atomic_t g_bPararServidor = 0;

void SenalServidor(int)
{
    g_bPararServidor = 1;
}

bool NumeroServidor(const std::string& texto, uint32_t maximo, uint32_t& valor)
{
    if (texto.empty() || texto.size() > 10 || texto.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long long v = std::strtoull(texto.c_str(), nullptr, 10);
    if (v > maximo)
        return false;
    valor = static_cast<uint32_t>(v);
    return true;
}

void ImprimirServidor(const std::string& linea)
{
    std::printf("%s\n", linea.c_str());
    std::fflush(stdout);
}

}  // namespace

bool LeerAjustesServidor(const char* ruta, SAjustesServidor& a, std::string& error)
{
    std::ifstream f(ruta ? ruta : "");
    if (!f) {
        error = "no se puede leer el fichero de ajustes";
        return false;
    }
    std::string linea;
    int n = 0;
    while (std::getline(f, linea)) {
        ++n;
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        if (linea.empty() || linea[0] == '#' || linea[0] == ';')
            continue;
        const size_t igual = linea.find('=');
        const std::string clave = igual == std::string::npos ? linea : linea.substr(0, igual);
        const std::string valor = igual == std::string::npos ? "" : linea.substr(igual + 1);
        bool ok = igual != std::string::npos;
        if (!ok) {
        } else if (clave == "escucha") {
            ok = !valor.empty() && valor.size() < 256;
            a.m_sEscucha = valor;
        } else if (clave == "puerto") {
            ok = NumeroServidor(valor, 0xFFFF, a.m_nPuerto) && a.m_nPuerto != 0;
        } else if (clave == "guid") {
            ok = valor.size() < 64 && LeerGuidTexto(valor.c_str(), valor.size(), a.m_aGuid);
            a.m_bGuid = ok;
        } else if (clave == "nombre") {
            ok = !valor.empty() && valor.size() < 256;
            a.m_Opciones.m_sNombre = valor;
        } else if (clave == "directorio") {
            ok = PartirDireccionRed(valor, a.m_sHostDirectorio, a.m_nPuertoDirectorio);
        } else if (clave == "mundo") {
            ok = !valor.empty();
            a.m_sMundo = valor;
        } else if (clave == "maxjugadores") {
            ok = NumeroServidor(valor, 0xFFFFFFFFu, a.m_Opciones.m_nMaxJugadores);
        } else if (clave == "maxjugadorescliente") {
            ok = NumeroServidor(valor, 0xFFFFFFFFu, a.m_Opciones.m_nMaxJugadoresCliente);
        } else if (clave == "tiempopreparacion") {
            ok = NumeroServidor(valor, 0xFFFFFFFFu, a.m_Opciones.m_nTiempoPreparacion);
        } else if (clave == "tiempojuego") {
            ok = NumeroServidor(valor, 0xFFFFFFFFu, a.m_Opciones.m_nTiempoJuego);
        } else if (clave == "duracion") {
            ok = NumeroServidor(valor, 0xFFFFFFFFu, a.m_Opciones.m_nDuracion);
        } else {
            ok = false;
        }
        if (!ok) {
            error = "linea " + std::to_string(n) + " no valida: " + clave.substr(0, 64);
            return false;
        }
    }
    if (a.m_nPuerto == 0) {
        error = "falta el puerto";
        return false;
    }
    return true;
}

int EjecutarServidor(const SAjustesServidor& ajustes, volatile std::sig_atomic_t& parar)
{
    if (!ajustes.m_sMundo.empty()) {
        std::error_code e;
        std::filesystem::current_path(ajustes.m_sMundo, e);
        if (e) {
            std::fprintf(stderr, "klb --server: no se puede entrar en la carpeta del juego %s\n",
                         ajustes.m_sMundo.c_str());
            return 1;
        }
    }
    SAjustesRed red;
    LeerAjustesRed(red);
    AplicarAjustesRed(red);
    CrearContextoJuego();
    struct SFinContexto {
        ~SFinContexto() { DestruirContextoJuego(); }
    } finContexto;
    CPartidaOnline partida;
    // The game goes before the context, on every way out.
    struct SFinJuego {
        CPartidaOnline& m_Partida;
        ~SFinJuego() { m_Partida.DescargarBaseDatos(); }
    } finJuego{partida};
    // The game the server runs: the world's database, its competitions and the season.
    try {
        if (!partida.PrepararBaseDatos()) {
            std::fprintf(stderr, "klb --server: la base de datos del juego no se pudo cargar\n");
            return 1;
        }
        partida.CrearNoticias();
    } catch (const CGFXException&) {
        std::fprintf(stderr, "klb --server: la base de datos del juego no se pudo cargar\n");
        return 1;
    }
    if (!partida.IniciarServidor(ajustes.m_sEscucha.c_str(), ajustes.m_nPuerto, ajustes.m_Opciones)) {
        std::fprintf(stderr, "klb --server: no se puede escuchar en %s:%u\n", ajustes.m_sEscucha.c_str(),
                     ajustes.m_nPuerto);
        return 1;
    }
    if (ajustes.m_bGuid)
        partida.Red()->PonerGuidSesion(ajustes.m_aGuid);
    // The season this thread runs sends its champions, draws and award lists through this game.
    CPartidaOnline::InstalarEnviosServidor();
    CPartidaOnline::PonerServidorDelHilo(&partida);
    if (!ajustes.m_sHostDirectorio.empty() &&
        !partida.AbrirDirectorio(ajustes.m_sHostDirectorio.c_str(), ajustes.m_nPuertoDirectorio))
        std::fprintf(stderr, "klb --server: sin enlace con el directorio en %s:%u; nadie sera admitido\n",
                     ajustes.m_sHostDirectorio.c_str(), ajustes.m_nPuertoDirectorio);
    ImprimirServidor("klb --server: escuchando en " + ajustes.m_sEscucha + ":" + std::to_string(ajustes.m_nPuerto));
    auto volcarLog = [&] {
        for (const std::string& l : partida.TomarLineasLog())
            ImprimirServidor(l);
    };
    // The season: the calendar at its first match date, the days run as the users answer.
    CTemporadaServidor temporada(partida);
    while (!parar) {
        partida.PasoSesion();
        temporada.Paso(&parar);
        volcarLog();
        Sleep(10);
    }
    partida.Detener(true);
    volcarLog();
    partida.CerrarProveedor();
    ImprimirServidor("klb --server: parado");
    return 0;
}

int MainServidor(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: klb --server <ajustes>\n");
        return 2;
    }
    SAjustesServidor ajustes;
    std::string error;
    if (!LeerAjustesServidor(argv[2], ajustes, error)) {
        std::fprintf(stderr, "klb --server: %s: %s\n", argv[2], error.c_str());
        return 2;
    }
    std::signal(SIGTERM, SenalServidor);
    std::signal(SIGINT, SenalServidor);
    std::signal(SIGPIPE, SIG_IGN);
    return EjecutarServidor(ajustes, g_bPararServidor);
}
