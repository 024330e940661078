// What the process tests of the game server share: files written whole under a temporary name and
// marker files, dates as "dd/mm/yyyy", child processes with their output in files, bounded waits, a
// record's body written by the record's own writer, and the stand-in directory pumped by a thread
// with a "klb --server" started beside it.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/fecha.h"
#include "core/flujomemoria.h"
#include "online/canal.h"
#include "online/data/base.h"
#include "online/red/directorio.h"
#include "online/red/registrored.h"
#include "online/servidor.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/reloj.h"
#include "platform/win/sockets.h"
#include "tools/directorio/directorio.h"

extern char** environ;

namespace proceso {

namespace fs = std::filesystem;

inline std::vector<uint8_t> LeerFichero(const fs::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline std::string Texto(const fs::path& ruta)
{
    const std::vector<uint8_t> b = LeerFichero(ruta);
    return std::string(b.begin(), b.end());
}

// Written under a temporary name and renamed: a reader never sees half a file.
inline bool EscribirFichero(const fs::path& ruta, const std::vector<uint8_t>& bytes)
{
    const fs::path temporal = ruta.string() + ".tmp";
    {
        std::ofstream f(temporal, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f)
            return false;
    }
    std::error_code e;
    fs::rename(temporal, ruta, e);
    return !e;
}

inline bool Marcar(const fs::path& ruta, const std::string& texto = "")
{
    return EscribirFichero(ruta, std::vector<uint8_t>(texto.begin(), texto.end()));
}

// One line added to a file (a log a test reads once its writer is done).
inline void AnadirLinea(const fs::path& ruta, const std::string& linea)
{
    std::ofstream(ruta, std::ios::app) << linea << '\n';
}

// Makes the small sample world in `raiz`/juego; empty when it was made, else what the maker said.
// Under CTest the world (with the screens' pictures) is made once a run by the `mundo_pequeno` test
// into the folder KLB_MUNDO_PEQUENO names (tests/CMakeLists.txt) and copied from there: the maker is
// deterministic, so the copy holds the same files.
inline std::string HacerMundoPequeno(const std::string& makeworld, const fs::path& raiz)
{
    if (const char* hecho = std::getenv("KLB_MUNDO_PEQUENO"); hecho && *hecho) {
        std::error_code e;
        if (fs::is_regular_file(fs::path(hecho) / "listo", e)) {
            fs::copy(fs::path(hecho) / "juego", raiz / "juego", fs::copy_options::recursive, e);
            if (!e)
                return "";
            return "the small world made for the run could not be copied from " + std::string(hecho) + ": " + e.message();
        }
    }
    const fs::path salida = raiz / "makeworld.txt";
    const std::string hacer = "'" + makeworld + "' '" + (raiz / "juego").string() + "' --small > '" +
                              salida.string() + "' 2>&1";
    const int r = std::system(hacer.c_str());
    if (r == 0)
        return "";
    return "the small world could not be made (status " + std::to_string(r) + "):\n" + Texto(salida);
}

// The start of a server process test's case: the network log quiet, the current folder kept in
// `inicial`, and a new folder below the temporary one (TMPDIR, else /tmp) named from `prefijo`,
// `raiz`, holding the small sample world in its "juego" folder, which becomes the current folder.
inline void EntrarEnMundoNuevo(const char* prefijo, const std::string& makeworld, fs::path& raiz, fs::path& inicial)
{
    PonerRegistroRed([](const char*) {});
    inicial = fs::current_path();
    std::string plantilla = (fs::temp_directory_path() / (std::string(prefijo) + "_XXXXXX")).string();
    ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
    raiz = plantilla;
    ASSERT_EQ(HacerMundoPequeno(makeworld, raiz), "");
    fs::current_path(raiz / "juego");
}

// The main of a server process test, which may be its own client program too: with "--cliente"
// first it runs `cliente` (when there is one); else the tests, given the game's program and the
// world maker, whose absolute paths go to `programa` and `makeworld` (this program's own to
// `esteTest`, when asked).
inline int MainPruebaServidor(int argc, char** argv, int (*cliente)(int, char**), std::string& programa,
                              std::string& makeworld, std::string* esteTest = nullptr)
{
    if (cliente && argc > 1 && std::strcmp(argv[1], "--cliente") == 0)
        return cliente(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s <programa klb> <makeworld>\n", argv[0]);
        return 2;
    }
    programa = fs::absolute(argv[1]).string();
    makeworld = fs::absolute(argv[2]).string();
    if (esteTest)
        *esteTest = fs::absolute(argv[0]).string();
    return RUN_ALL_TESTS();
}

inline std::string TextoFecha(const CNXDate& f)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", f.GetDay(), f.GetMonth(), f.GetYear());
    return texto;
}

// "dd/mm/yyyy"; an empty date for anything shorter.
inline CNXDate FechaTexto(const std::string& t)
{
    if (t.size() < 10)
        return CNXDate();
    return CNXDate(std::stoi(t.substr(0, 2)), std::stoi(t.substr(3, 2)), std::stoi(t.substr(6, 4)));
}

// True once `hecho` holds; false when `ms` pass first.
template <class F>
bool Esperar(F hecho, uint32_t ms)
{
    const auto inicio = std::chrono::steady_clock::now();
    while (!hecho()) {
        if (std::chrono::steady_clock::now() - inicio >= std::chrono::milliseconds(ms))
            return hecho();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// A child process with its standard output and errors in files; 0 when it cannot be started.
inline pid_t Lanzar(const std::vector<std::string>& argumentos, const fs::path& salida, const fs::path& errores)
{
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&acciones, 2, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> args;
    for (const std::string& a : argumentos)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int r = posix_spawn(&pid, args[0], &acciones, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&acciones);
    return r == 0 ? pid : 0;
}

// Waits up to `ms` for the child to end; its exit code, or -1 (still running, or killed by a
// signal).
inline int EsperarFin(pid_t pid, uint32_t ms)
{
    int estado = 0;
    pid_t fin = 0;
    Esperar([&] { return (fin = waitpid(pid, &estado, WNOHANG)) == pid; }, ms);
    if (fin != pid)
        return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

inline std::string NombreClase(FabricaVTDA clase)
{
    PtrMensaje<CVTDABase> m(clase(false));
    return m->GetNombreClase();
}

// A client process's login at the stand-in directory on `puerto`, on link `l`, which the caller
// keeps open while the ticket is to be used (it is void once its login's link closes): the
// account registered (a returning account's registration is refused: the account exists) and
// logged in with `clave`; true once the directory accepted the login and handed its ticket (in
// `billete`).
inline bool LoginDirectorio(CClienteServidorIPs& l, uint16_t puerto, const char* cuenta, const char* clave,
                            uint8_t (&billete)[kBytesBillete])
{
    std::strcpy(l.m_szHostLocal, "127.0.0.1");
    std::strcpy(l.m_szHostRemoto, "127.0.0.1");
    l.m_nPuertoRemoto = puerto;
    if (!l.Abrir(2))
        return false;
    auto esperar = [&](auto hecho) {
        const uint32_t inicio = timeGetTime();
        while (!hecho() && timeGetTime() - inicio < 20000) {
            l.Procesar();
            Sleep(5);
        }
        return hecho();
    };
    if (!l.RegistrarUsuario(cuenta, "N", "A", "1", "a@b.c", clave, 1, 1, 1990) ||
        !esperar([&] { return l.RegistroRespondido(); }))
        return false;
    const bool ok = l.Login(cuenta, clave) && esperar([&] { return l.LoginRespondido(); }) && l.LoginAceptado() &&
                    l.TieneBillete();
    if (ok)
        std::memcpy(billete, l.Billete(), kBytesBillete);
    l.OlvidarBillete();
    return ok;
}

// A record's body as the record's writer gives it to `peer` over `canal` (none: no body).
inline bool CuerpoRegistro(CCanalMensajes* canal, CVTDADB* bd, uint32_t peer, FabricaVTDA clase, uint32_t clave,
                           std::vector<uint8_t>& bytes)
{
    return canal && CuerpoRegistroServidor(*canal, bd, clase, clave, peer, bytes);
}

// Where two bodies first differ, as a line for a failure; empty when they are equal.
inline std::string Diferencia(const std::vector<uint8_t>& servidor, const std::vector<uint8_t>& cliente)
{
    if (servidor == cliente)
        return {};
    size_t i = 0;
    while (i < servidor.size() && i < cliente.size() && servidor[i] == cliente[i])
        ++i;
    return "differs at byte " + std::to_string(i) + " of " + std::to_string(servidor.size()) + " (the client's has " +
           std::to_string(cliente.size()) + ")";
}

// The stand-in directory listing one game on 127.0.0.1, pumped by a thread, and a game server
// process ("klb --server") for that game on the world folder, its output in <raiz>/salida and
// <raiz>/errores.
class CServidorDePrueba {
public:
    ~CServidorDePrueba() { Parar(); }

    // `extra`: more lines of the server's settings. False (with `error` said) when something could
    // not be started or the server never said it listens.
    bool Iniciar(const fs::path& raiz, const std::string& programa, const fs::path& mundo, const char* guid,
                 const std::string& extra, std::string& error)
    {
        m_Raiz = raiz;
        m_nPuerto = PuertoLibreTCP();
        if (m_nPuerto == 0) {
            error = "no free port";
            return false;
        }
        SAjustesDirectorio a;
        a.m_sCuentas = (raiz / "cuentas.txt").string();
        a.m_bHashRapido = true;
        std::string guidPlano;
        for (const char* c = guid; *c; ++c)
            if (*c != '-')
                guidPlano += *c;
        a.m_aPartidas.push_back({"127.0.0.1", m_nPuerto, guidPlano, "Liga"});
        m_pDirectorio = std::make_unique<CDirectorioLocal>(a);
        if (!m_pDirectorio->Iniciar()) {
            error = "the directory could not listen";
            return false;
        }
        m_Hilo = std::thread([this] {
            while (!m_bParar) {
                m_pDirectorio->Procesar();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        std::ofstream(raiz / "servidor.ini") << "puerto=" << m_nPuerto << "\nnombre=Liga\nguid=" << guid
                                             << "\ndirectorio=127.0.0.1:" << m_pDirectorio->Puerto()
                                             << "\nmundo=" << mundo.string() << "\n"
                                             << extra;
        m_nPid = Lanzar({programa, "--server", (raiz / "servidor.ini").string()}, raiz / "salida", raiz / "errores");
        if (m_nPid == 0) {
            error = "the server program could not be started";
            return false;
        }
        if (!Esperar([&] { return Salida().find("escuchando en 127.0.0.1") != std::string::npos; }, 60000)) {
            error = "the server never said it listens; its errors: " + Texto(raiz / "errores");
            return false;
        }
        return true;
    }

    void Parar()
    {
        if (m_nPid > 0) {
            kill(m_nPid, SIGKILL);
            waitpid(m_nPid, nullptr, 0);
            m_nPid = 0;
        }
        m_bParar = true;
        if (m_Hilo.joinable())
            m_Hilo.join();
        m_pDirectorio.reset();
    }

    // The server's output (UTF-8) in the game's code page, as the names the clients read from the
    // world compare with it.
    std::string Salida() const { return GFXUtf8AAnsi(Texto(m_Raiz / "salida").c_str()); }
    pid_t Pid() const { return m_nPid; }
    uint16_t Puerto() const { return m_nPuerto; }
    uint16_t PuertoDirectorio() const { return m_pDirectorio ? m_pDirectorio->Puerto() : 0; }

private:
    fs::path m_Raiz;
    uint16_t m_nPuerto = 0;
    pid_t m_nPid = 0;
    std::unique_ptr<CDirectorioLocal> m_pDirectorio;
    std::thread m_Hilo;
    std::atomic<bool> m_bParar{false};
};

}  // namespace proceso
