// The server mode: settings, the world's load, the session in the server role, its directory link,
// the pump loop and the stop.
#include "online/servidor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "club/instalarclub.h"
#include "club/partidaguardada.h"
#include "competitions/competicion.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "competitions/enlacepartidoequipo.h"
#include "core/comprobacionbasedatos.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/flujomemoria.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listajugadores.h"
#include "core/paises.h"
#include "core/plantillasavisos.h"
#include "online/canal.h"
#include "online/data/clasesdatos.h"
#include "online/guardadoservidor.h"
#include "online/partida.h"
#include "online/red/ajustesred.h"
#include "online/red/directorio.h"
#include "online/red/enlacetls.h"
#include "online/temporadaservidor.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/ficherodatos.h"
#include "platform/win/reloj.h"
#include "platform/win/rutas.h"
#include "texts/tx_gfxklbmainwnd.h"

namespace {

volatile std::sig_atomic_t g_bPararServidor = 0;
volatile std::sig_atomic_t g_bVolcarServidor = 0;
// After the game's end, the longest the server waits for its users' links to go.
constexpr uint32_t kPlazoFinServidor_ms = 60000;

void SenalServidor(int)
{
    g_bPararServidor = 1;
}

void SenalVolcadoServidor(int)
{
    g_bVolcarServidor = 1;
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

// What the hosted game's file holds of the users' clubs: a change of it is written at once.
std::string FirmaUsuariosServidor(const std::vector<CUsuarioPartida>& usuarios)
{
    std::string firma;
    for (const CUsuarioPartida& u : usuarios) {
        firma += std::to_string(u.m_nEquipo);
        firma += '\x01';
        firma += u.m_szUsuario;
        firma += '\x01';
        firma += u.m_szManager;
        firma += u.m_bEnTemporada ? "\x01" "1\x02" : "\x01" "0\x02";
    }
    return firma;
}

// The hosted game as it stands, written over its file (the old one kept until the new one is
// whole); said on standard error when it could not be.
bool GuardarPartidaServidor(const SAjustesServidor& a, const CPartidaOnline& partida, const CTemporadaServidor& t)
{
    SPartidaServidorGuardada g;
    std::memcpy(g.m_aGuid, a.m_aGuid, sizeof g.m_aGuid);
    g.m_aUsuarios = partida.Usuarios();
    g.m_Temporada = t.Estado();
    if (!ComponerPartidaGuardada(g.m_aPartida)) {
        std::fprintf(stderr, "klb --server: la partida no se pudo componer: %s se queda como estaba\n",
                     a.m_sGuardado.c_str());
        return false;
    }
    std::string error;
    if (!EscribirFicheroPartidaServidor(a.m_sGuardado, ComponerPartidaServidor(g), error)) {
        std::fprintf(stderr, "klb --server: la partida no se pudo guardar (%s): %s se queda como estaba\n",
                     error.c_str(), a.m_sGuardado.c_str());
        return false;
    }
    return true;
}

// What became of the hosted game's file at the start.
enum class ERestauracionServidor {
    kSigue,      // read (the game goes on), or there was none (a new game)
    kNoSePuede,  // there and cannot be taken: the server stops before it listens
    kOtroMundo,  // of another world's database: the server listens and lets nobody in until it is gone
};

// The hosted game's file read into the game just loaded from the world, when there is one, its
// users' clubs into `usuariosGuardados` (the session takes them once it listens), and the line that
// says which game the server plays into `aviso`. A file that is there and cannot be taken is said
// with the file named and what to do, and left as it is: damaged, of another game or of a format this
// program does not read, the server stops before it listens; saved on another world's database (the
// game folder made again or edited: the file itself is sound, and may be taken again on the world it
// was saved on), the server stays up, untouched world and all, telling each user who tries to join why
// nobody can, until the file is moved away.
ERestauracionServidor RestaurarPartidaServidor(const SAjustesServidor& a, std::vector<CUsuarioPartida>& usuariosGuardados,
                                               CTemporadaServidor& temporada, std::string& aviso)
{
    SPartidaServidorGuardada g;
    const EGuardadoServidor r = LeerFicheroPartidaServidor(a.m_sGuardado, a.m_aGuid, g);
    if (r == kGuardadoServidorNoExiste) {
        aviso = "klb --server: partida nueva, guardada en " + a.m_sGuardado;
        return ERestauracionServidor::kSigue;
    }
    const char* motivo = nullptr;
    if (r != kGuardadoServidorBien) {
        motivo = TextoGuardadoServidor(r);
    } else {
        switch (CargarPartidaGuardada(g.m_aPartida.data(), g.m_aPartida.size())) {
        case kPartidaBien:
            break;
        case kPartidaBaseDatos:
            // Nothing of it was read: the world stays as it was loaded.
            std::fprintf(stderr,
                         "klb --server: la partida guardada %s es de otra base de datos del mundo (la carpeta del "
                         "juego se hizo de nuevo o se edito); no se toca, y nadie puede entrar mientras siga ahi (a "
                         "quien lo intenta se le dice por que): para empezar una partida nueva, apartala (el "
                         "servidor lo ve y empieza una); para seguir con ella, para el servidor, vuelve a poner la "
                         "base de datos con la que se guardo y arrancalo otra vez\n",
                         a.m_sGuardado.c_str());
            aviso = "klb --server: la partida guardada " + a.m_sGuardado +
                    " es de otra base de datos del mundo: nadie puede entrar hasta que se aparte";
            return ERestauracionServidor::kOtroMundo;
        case kPartidaVersion:
        case kPartidaNoEsPartida:
            motivo = "guarda el juego en un formato que este programa no lee";
            break;
        default:
            motivo = "esta danada (el juego que guarda no se pudo leer)";
            break;
        }
    }
    if (motivo) {
        std::fprintf(stderr,
                     "klb --server: la partida guardada %s %s; no se toca: para empezar una partida nueva, "
                     "apartala o borrala\n",
                     a.m_sGuardado.c_str(), motivo);
        return ERestauracionServidor::kNoSePuede;
    }
    const size_t usuarios = g.m_aUsuarios.size();
    usuariosGuardados = std::move(g.m_aUsuarios);
    temporada.Restaurar(g.m_Temporada);
    char linea[512];
    const CNXDate hoy = CContextoJuego::m_pFechaActual ? *CContextoJuego::m_pFechaActual : CNXDate();
    std::snprintf(linea, sizeof linea,
                  "klb --server: partida reanudada de %s: fecha %02d/%02d/%04d, %u dias jugados, %u temporadas "
                  "terminadas, %zu clubes de usuarios (cada uno lo lleva el servidor hasta que vuelva su usuario)",
                  a.m_sGuardado.c_str(), hoy.GetDay(), hoy.GetMonth(), hoy.GetYear(), temporada.DiasJugados(),
                  temporada.TemporadasJugadas(), usuarios);
    aviso = linea;
    return ERestauracionServidor::kSigue;
}

// A game over: its file moved aside (the first free NAME.terminada, .terminada2, ...), so that the
// next start begins a new game and the finished one is still there to look at.
void ApartarPartidaTerminada(const std::string& ruta)
{
    namespace fs = std::filesystem;
    std::error_code e;
    if (!fs::exists(ruta, e))
        return;
    for (int n = 1; n < 1000; ++n) {
        const std::string destino = ruta + ".terminada" + (n > 1 ? std::to_string(n) : "");
        if (fs::exists(destino, e))
            continue;
        fs::rename(ruta, destino, e);
        if (e)
            std::fprintf(stderr, "klb --server: %s no se pudo apartar como %s: %s\n", ruta.c_str(), destino.c_str(),
                         e.message().c_str());
        else
            ImprimirServidor("klb --server: partida terminada apartada en " + destino);
        return;
    }
}

}  // namespace

bool CuerpoRegistroServidor(CCanalMensajes& canal, CVTDADB* bd, FabricaVTDA clase, uint32_t clave, uint32_t destino,
                             std::vector<uint8_t>& bytes)
{
    PtrMensaje<CVTDABase> m(canal.Instancia(clase, false));
    if (!m)
        return false;
    m->SetClave(clave);
    m->m_pCanal = &canal;
    m->m_pBD = bd;
    m->m_nIdPeer = destino;
    CFlujoMemoria f;
    bool ok = false;
    try {
        ok = m->EscribirDatos(f) && !f.HasError();
    } catch (int) {
        ok = false;
    }
    bytes = f.Bytes();
    return ok;
}

bool LeerAjustesServidor(const char* ruta, SAjustesServidor& a, std::string& error)
{
    std::string texto;
    EMotivoIlegible motivo = EMotivoIlegible::kFalta;
    if (!LeerTextoDatosEn(ruta ? ruta : "", texto, &motivo, kMaxBytesAjustesServidor)) {
        error = std::string("no se puede leer el fichero de ajustes: ") + TextoMotivoIlegible(motivo);
        return false;
    }
    std::istringstream f(texto);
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
        } else if (clave == "campeones") {
            // The champion screens (the options' flag 2): the server sends its champions.
            uint32_t v = 0;
            ok = NumeroServidor(valor, 1, v);
            a.m_Opciones.m_aBanderas[2] = static_cast<uint8_t>(v);
        } else if (clave == "premios") {
            // The month's awards (the options' flag 3): the server's season sends the award pages
            // of each month as well as the year's, and its clients show them.
            uint32_t v = 0;
            ok = NumeroServidor(valor, 1, v);
            a.m_Opciones.m_aBanderas[3] = static_cast<uint8_t>(v);
        } else if (clave == "volcado") {
            ok = !valor.empty();
            a.m_sVolcado = valor;
        } else if (clave == "tls") {
            ok = !valor.empty();
            a.m_sCarpetaTLS = valor;
        } else if (clave == "guardado") {
            ok = !valor.empty();
            a.m_sGuardado = valor;
        } else {
            ok = false;
        }
        if (!ok) {
            error = "linea " + std::to_string(n) + " no valida: " + clave.substr(0, 64);
            return false;
        }
    }
    // The TLS folder named whole: the server moves into the world's folder before it reads it.
    {
        std::error_code e;
        namespace fs = std::filesystem;
        const fs::path carpeta = a.m_sCarpetaTLS.empty() ? fs::path(ruta).parent_path() : fs::path(a.m_sCarpetaTLS);
        a.m_sCarpetaTLS = fs::absolute(carpeta.empty() ? fs::path(".") : carpeta, e).string();
        // So is the hosted game's file.
        const fs::path guardado =
            a.m_sGuardado.empty() ? fs::path(ruta).replace_extension(".partida") : fs::path(a.m_sGuardado);
        a.m_sGuardado = fs::absolute(guardado, e).string();
    }
    if (a.m_nPuerto == 0) {
        error = "falta el puerto";
        return false;
    }
    return true;
}

bool VolcarRegistrosServidor(CPartidaOnline& partida, const std::string& carpeta, uint32_t n)
{
    CCanalMensajes* canal = partida.Canal();
    if (!canal)
        return false;
    namespace fs = std::filesystem;
    const fs::path destino = fs::path(carpeta) / ("volcado" + std::to_string(n));
    const fs::path temporal = fs::path(carpeta) / ("volcado" + std::to_string(n) + ".parcial");
    std::error_code e;
    fs::remove_all(temporal, e);
    if (fs::exists(destino, e) || !fs::create_directories(temporal, e))
        return false;
    const uint32_t servidor = partida.Red() ? partida.Red()->GetIdServidor() : 0;
    std::vector<uint32_t> enlaces, equipos;
    for (const CUsuarioPartida& u : partida.Usuarios()) {
        if (u.m_nPropietario != servidor &&
            std::find(enlaces.begin(), enlaces.end(), u.m_nPropietario) == enlaces.end())
            enlaces.push_back(u.m_nPropietario);
        if (CPartidaOnline::EsEquipoHumano(u.m_nEquipo))
            equipos.push_back(u.m_nEquipo);
    }
    std::vector<std::pair<FabricaVTDA, uint32_t>> registros = {{FabricaDe<CVTDAPartida>(), 0},
                                                               {FabricaDe<CVTDAListaPlayer>(), 0}};
    if (const CListaCompeticiones* l = CContextoJuego::m_pListaCompeticiones)
        for (int i = 0; i < l->GetNum(); ++i)
            if (const CCompeticion* c = l->GetCompeticion(i))
                registros.emplace_back(FabricaDe<CVTDACompeticion>(), static_cast<uint32_t>(c->GetId()));
    const FabricaVTDA clasesEquipo[] = {FabricaDe<CVTDAEquipo>(),
                                        FabricaDe<CVTDACompeticionEquipo>(),
                                        FabricaDe<CVTDAJugadoresEquipo>(),
                                        FabricaDe<CVTDAJugadoresJuvenilesEquipo>(),
                                        FabricaDe<CVTDAOfertasJugadoresEquipo>(),
                                        FabricaDe<CVTDATacticasEquipo>(),
                                        FabricaDe<CVTDATacticasAttackDefendEquipo>(),
                                        FabricaDe<CVTDAEstadioEquipo>(),
                                        FabricaDe<CVTDAEvaluacionManagerEquipo>(),
                                        FabricaDe<CVTDAFichajesProximaTemporadaEquipo>()};
    CListaEquipos* listaEquipos = CContextoJuego::m_pListaEquipos;
    for (uint32_t equipo : equipos) {
        for (FabricaVTDA clase : clasesEquipo)
            registros.emplace_back(clase, equipo);
        // Its players, the squad's and the second list's.
        const CEquipo* e = listaEquipos && listaEquipos->ExisteEquipo(equipo) ? listaEquipos->GetEquipo(equipo) : nullptr;
        if (!e)
            continue;
        for (const CJugador* j : e->m_aPlantilla)
            registros.emplace_back(FabricaDe<CVTDAJugador>(), j->m_nId);
        for (const CJugador* j : e->m_aJuveniles)
            registros.emplace_back(FabricaDe<CVTDAJugador>(), j->m_nId);
    }
    for (uint32_t enlace : enlaces)
        for (const auto& [clase, clave] : registros) {
            std::vector<uint8_t> bytes;
            if (!CuerpoRegistroServidor(*canal, partida.BD(), clase, clave, enlace, bytes))
                continue;  // a record the server has not got (a key the tables lack)
            PtrMensaje<CVTDABase> nombre(clase(false));
            const fs::path ruta = temporal / (std::to_string(enlace) + "." + nombre->GetNombreClase() + "." +
                                              std::to_string(clave));
            std::ofstream f(ruta, std::ios::binary);
            f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!f)
                return false;
        }
    fs::rename(temporal, destino, e);
    return !e;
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
    std::string errorRed;
    if (!LeerAjustesRed(red, "manager.ini", &errorRed) && !errorRed.empty())
        std::fprintf(stderr, "klb --server: %s; se siguen los valores de siempre\n", errorRed.c_str());
    AplicarAjustesRed(red);
    // The game model the clients play with (the competitions' answers, the clubs' match steps, the
    // club model's office and stadium): the records the server sends are read by that model, and its
    // season runs the same steps as theirs.
    InstalarEnlaceCompeticiones();
    InstalarEnlaceCompeticionesEquipo();
    InstalarPasosEquipoPartido();
    InstalarClub();
    CrearContextoJuego();
    struct SFinContexto {
        ~SFinContexto() { DestruirContextoJuego(); }
    } finContexto;
    // What the program loads at its start for every game, as the clients' programs do: the
    // countries (their membership tables say who is a foreigner in each competition; without them
    // every player was one to the server and it refused the clients' signings) and the notices'
    // templates.
    if (CContextoJuego::m_pListaPaises)
        CContextoJuego::m_pListaPaises->Cargar();
    if (CContextoJuego::m_pPlantillasAvisos)
        CContextoJuego::m_pPlantillasAvisos->Cargar();
    CPartidaOnline partida;
    // The game goes before the context, on every way out.
    struct SFinJuego {
        CPartidaOnline& m_Partida;
        ~SFinJuego() { m_Partida.DescargarBaseDatos(); }
    } finJuego{partida};
    // The game the server runs: the world's database, its competitions and the season.
    try {
        SEstadoBaseDatos estado;
        if (!partida.PrepararBaseDatos(&estado)) {
            // The archive at fault, as the game's own start names it.
            if (!estado.Bien()) {
                // Missing or damaged: ./run makes it again; unreadable (a folder in its place, no
                // permission): nothing to delete.
                const char* formato = tx_gfxklbmainwnd::TEXTO_BASEDATOS_DANADA;
                if (estado.eEstado == kBaseDatosFalta)
                    formato = tx_gfxklbmainwnd::TEXTO_BASEDATOS_FALTA;
                else if (estado.eEstado == kBaseDatosIlegible)
                    formato = tx_gfxklbmainwnd::TEXTO_BASEDATOS_ILEGIBLE;
                char texto[512];
                std::snprintf(texto, sizeof texto, formato, RutaParaUsuario(estado.pszArchivo).c_str());
                std::fprintf(stderr, "klb --server: %s\n", GFXAnsiAUtf8(texto).c_str());
            } else {
                std::fprintf(stderr, "klb --server: la base de datos del juego no se pudo cargar\n");
            }
            return 1;
        }
        partida.CrearNoticias();
    } catch (const CGFXException&) {
        std::fprintf(stderr, "klb --server: la base de datos del juego no se pudo cargar\n");
        return 1;
    }
    // The season: the calendar at its first match date, the days run as the users answer; or the
    // game the server hosted before its last stop, where it was.
    CTemporadaServidor temporada(partida);
    std::vector<CUsuarioPartida> usuariosGuardados;
    std::string avisoPartida;
    // A kept game of another world: no game is played, nor written, while it is there.
    bool retenida = false;
    try {
        const ERestauracionServidor r = RestaurarPartidaServidor(ajustes, usuariosGuardados, temporada, avisoPartida);
        if (r == ERestauracionServidor::kNoSePuede)
            return 1;
        retenida = r == ERestauracionServidor::kOtroMundo;
    } catch (const CGFXException&) {
        std::fprintf(stderr, "klb --server: la partida guardada %s no se pudo leer; no se toca\n",
                     ajustes.m_sGuardado.c_str());
        return 1;
    }
    // Its links over TLS: its own key and certificate, and its pin of the directory's.
    std::string errorTLS;
    std::shared_ptr<CContextoTLS> tls = CContextoTLS::Servidor(ajustes.m_sCarpetaTLS, errorTLS);
    if (!tls) {
        std::fprintf(stderr, "klb --server: %s\n", errorTLS.c_str());
        return 1;
    }
    partida.PonerTLSServidor(tls);
    PonerFicheroCertificados((std::filesystem::path(ajustes.m_sCarpetaTLS) / kFicheroCertificadosConocidos).string());
    ImprimirServidor("klb --server: certificado TLS " + tls->Huella());
    ImprimirServidor(avisoPartida);
    if (!partida.IniciarServidor(ajustes.m_sEscucha.c_str(), ajustes.m_nPuerto, ajustes.m_Opciones)) {
        std::fprintf(stderr, "klb --server: no se puede escuchar en %s:%u\n", ajustes.m_sEscucha.c_str(),
                     ajustes.m_nPuerto);
        return 1;
    }
    if (ajustes.m_bGuid)
        partida.Red()->PonerGuidSesion(ajustes.m_aGuid);
    // The session starts empty: the kept users' clubs go in before it serves anyone.
    if (!usuariosGuardados.empty())
        partida.RestaurarUsuarios(std::move(usuariosGuardados));
    if (retenida)
        partida.PonerPartidaRetenida(std::filesystem::path(ajustes.m_sGuardado).filename().string());
    // A stop is heeded inside the session's writes too, not only between the steps.
    partida.PonerParada(&parar);
    // The season this thread runs sends its champions, draws and award lists through this game.
    CPartidaOnline::InstalarEnviosServidor();
    CPartidaOnline::PonerServidorDelHilo(&partida);
    if (!ajustes.m_sHostDirectorio.empty() &&
        !partida.AbrirDirectorio(ajustes.m_sHostDirectorio.c_str(), ajustes.m_nPuertoDirectorio))
        std::fprintf(stderr, "klb --server: sin enlace con el directorio en %s:%u; nadie sera admitido\n",
                     ajustes.m_sHostDirectorio.c_str(), ajustes.m_nPuertoDirectorio);
    ImprimirServidor("klb --server: escuchando en " + ajustes.m_sEscucha + ":" + std::to_string(ajustes.m_nPuerto));
    // The session's lines carry the game's texts (clubs', managers' and users' names) in its code
    // page: the output, read on a terminal or by tools, is UTF-8.
    auto volcarLog = [&] {
        for (const std::string& l : partida.TomarLineasLog())
            ImprimirServidor(GFXAnsiAUtf8(l.c_str()));
    };
    uint32_t volcados = 0;
    uint32_t diasGuardados = temporada.DiasJugados();
    std::string firmaGuardada = FirmaUsuariosServidor(partida.Usuarios());
    bool terminada = false;
    uint32_t finPartida = 0;
    uint32_t miradoRetenida = partida.Reloj().Ahora();
    while (!parar) {
        // The kept game of another world moved away (looked for once a second): a new game starts on
        // the world as it was loaded, written where that file was.
        if (retenida && partida.Reloj().Ahora() - miradoRetenida >= 1000) {
            miradoRetenida = partida.Reloj().Ahora();
            std::error_code e;
            if (std::filesystem::symlink_status(ajustes.m_sGuardado, e).type() == std::filesystem::file_type::not_found) {
                retenida = false;
                partida.PonerPartidaRetenida("");
                ImprimirServidor("klb --server: la partida guardada " + ajustes.m_sGuardado +
                                 " ya no esta: partida nueva, guardada en " + ajustes.m_sGuardado);
            }
        }
        partida.PasoSesion();
        const uint32_t antesPaso = partida.Reloj().Ahora();
        temporada.Paso(&parar);
        if (const uint32_t paso = partida.Reloj().Ahora() - antesPaso; paso > CNetTCPSockets::kAusenciaHost)
            partida.Red()->DescontarAusencia(paso);
        // The game over: the server ends once the links of the dismissed users have gone (their
        // clients leave when told), or a while after the end at the latest.
        if (temporada.Terminada()) {
            if (!terminada) {
                terminada = true;
                finPartida = partida.Reloj().Ahora();
            }
            if (partida.Red()->GetJugadores().empty() ||
                partida.Reloj().Ahora() - finPartida >= kPlazoFinServidor_ms) {
                volcarLog();
                ImprimirServidor("klb --server: partida terminada");
                break;
            }
        }
        // Between the season's steps: no day is half run. Each day played, and each change of the
        // users' clubs, goes to the file at once, so that a server killed outright (SIGKILL, a crash,
        // the machine's power) loses at most the day it was playing.
        if (!temporada.Terminada() && !retenida) {
            std::string firma = FirmaUsuariosServidor(partida.Usuarios());
            if (firma != firmaGuardada || temporada.DiasJugados() != diasGuardados) {
                diasGuardados = temporada.DiasJugados();
                firmaGuardada = std::move(firma);
                GuardarPartidaServidor(ajustes, partida, temporada);
            }
        }
        if (g_bVolcarServidor) {
            g_bVolcarServidor = 0;
            if (!ajustes.m_sVolcado.empty()) {
                const bool ok = VolcarRegistrosServidor(partida, ajustes.m_sVolcado, ++volcados);
                ImprimirServidor("klb --server: registros " + std::to_string(volcados) +
                                 (ok ? " escritos" : " no se pudieron escribir"));
            }
        }
        volcarLog();
        Sleep(10);
    }
    // Stopped: the game as the stop left it, for the next start; over: its file set aside; a kept game
    // of another world still there: left as it is.
    if (retenida)
        ImprimirServidor("klb --server: la partida guardada " + ajustes.m_sGuardado + " se queda como estaba");
    else if (temporada.Terminada())
        ApartarPartidaTerminada(ajustes.m_sGuardado);
    else if (GuardarPartidaServidor(ajustes, partida, temporada))
        ImprimirServidor("klb --server: partida guardada en " + ajustes.m_sGuardado);
    partida.Detener(true);
    volcarLog();
    partida.CerrarProveedor();
    ImprimirServidor("klb --server: parado");
    return 0;
}

int MainServidor(int argc, char** argv)
{
    const bool soloCertificado = argc == 4 && std::string(argv[3]) == "--certificado";
    if (argc != 3 && !soloCertificado) {
        std::fprintf(stderr, "uso: klb --server <ajustes> [--certificado]\n");
        return 2;
    }
    SAjustesServidor ajustes;
    std::string error;
    if (!LeerAjustesServidor(argv[2], ajustes, error)) {
        std::fprintf(stderr, "klb --server: %s: %s\n", argv[2], error.c_str());
        return 2;
    }
    if (soloCertificado) {
        // The operator's way to give the directory this server's certificate before the server ever
        // announces itself: the key made if missing, its certificate's SHA-256 written alone, nothing
        // else started or read.
        std::shared_ptr<CContextoTLS> tls = CContextoTLS::Servidor(ajustes.m_sCarpetaTLS, error);
        if (!tls) {
            std::fprintf(stderr, "klb --server: %s\n", error.c_str());
            return 1;
        }
        std::printf("%s\n", tls->Huella().c_str());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    std::signal(SIGTERM, SenalServidor);
    std::signal(SIGINT, SenalServidor);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGUSR1, SenalVolcadoServidor);
    return EjecutarServidor(ajustes, g_bPararServidor);
}
