// The fuzz entry points' shared pieces: checks, the sample-world game folder
// and exact readers.
#include "comun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <unistd.h>

#include "club/instalarclub.h"
#include "competitions/actualizacion.h"
#include "competitions/competicion.h"
#include "competitions/fabrica.h"
#include "core/listacompeticiones.h"
#include "core/cargabasedatos.h"
#include "core/contexto.h"
#include "platform/win/crt.h"
#include "platform/win/rutas.h"
#include "tools/makeworld/mundo.h"
#include "tools/notices/avisosmuestra.h"

namespace fuzzklb {

namespace {
FnFallo g_pfnFalloFuzz = nullptr;
std::string g_sCarpetaFuzz;

void BorrarCarpetaFuzz()
{
    std::error_code ec;
    if (!g_sCarpetaFuzz.empty())
        std::filesystem::remove_all(g_sCarpetaFuzz, ec);
}

// KLB_FUZZ_MUNDO names a folder where the targets of one run of the same build keep the sample
// world the first of them made, so that the others copy it (a second or so) instead of making it
// again (most of a short run's time under load). A world is kept whole or not at all.
constexpr char kMundoHecho[] = ".mundo-hecho";

bool CopiarMundoGuardado()
{
    const char* guardado = std::getenv("KLB_FUZZ_MUNDO");
    std::error_code ec;
    if (!guardado || !*guardado || !std::filesystem::exists(std::filesystem::path(guardado) / kMundoHecho, ec))
        return false;
    std::filesystem::copy(guardado, g_sCarpetaFuzz, std::filesystem::copy_options::recursive, ec);
    std::filesystem::remove(std::filesystem::path(g_sCarpetaFuzz) / kMundoHecho, ec);
    return !ec;
}

void GuardarMundo()
{
    const char* guardado = std::getenv("KLB_FUZZ_MUNDO");
    std::error_code ec;
    if (!guardado || !*guardado || std::filesystem::exists(std::filesystem::path(guardado) / kMundoHecho, ec))
        return;
    // Copied beside it first and put in place by a rename, so that a target that starts meanwhile
    // finds a whole world or none.
    const std::string parcial = std::string(guardado) + ".parcial-" + std::to_string(::getpid());
    std::filesystem::remove_all(parcial, ec);
    std::filesystem::copy(g_sCarpetaFuzz, parcial, std::filesystem::copy_options::recursive, ec);
    if (!ec)
        std::ofstream(std::filesystem::path(parcial) / kMundoHecho) << "1\n";
    if (!ec) {
        std::filesystem::remove_all(guardado, ec);
        std::filesystem::rename(parcial, guardado, ec);
    }
    std::filesystem::remove_all(parcial, ec);
}

std::string RealFuzz(const char* rutaJuego)
{
    std::string real;
    if (!ResolverRuta(rutaJuego, real)) {
        std::fprintf(stderr, "fuzz: path refused: %s\n", rutaJuego);
        std::abort();
    }
    return real;
}
}  // namespace

void Comprobar(bool condicion, const char* fichero, int linea)
{
    if (condicion)
        return;
    char mensaje[512];
    std::snprintf(mensaje, sizeof mensaje, "check failed at %s:%d", fichero, linea);
    if (g_pfnFalloFuzz)
        g_pfnFalloFuzz(mensaje);
    std::fprintf(stderr, "%s\n", mensaje);
    __builtin_trap();
}

void InstalarManejadorFallo(FnFallo fn)
{
    g_pfnFalloFuzz = fn;
}

void PrepararCarpetaFuzz()
{
    if (!g_sCarpetaFuzz.empty())
        return;
    // Every input is written to a file there: memory-backed storage when the
    // machine has it keeps the targets fast.
    const char* tmp = std::getenv("TMPDIR");
    std::error_code ec;
    const char* base = tmp && *tmp ? tmp : std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
    std::string plantilla = std::string(base) + "/klb-fuzz-XXXXXX";
    if (!::mkdtemp(plantilla.data())) {
        std::fprintf(stderr, "fuzz: no temporary folder\n");
        std::abort();
    }
    g_sCarpetaFuzz = plantilla;
    std::atexit(BorrarCarpetaFuzz);
    SetCarpetaJuego(g_sCarpetaFuzz);
    std::filesystem::create_directories(g_sCarpetaFuzz + "/fuzz");
}

void PrepararEntorno()
{
    static bool preparado = false;
    if (preparado)
        return;
    preparado = true;
    PrepararCarpetaFuzz();
    if (!CopiarMundoGuardado()) {
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        opciones.m_bFotosSoloPrimera = true;
        if (!GenerarMundo(opciones)) {
            std::fprintf(stderr, "fuzz: the sample world could not be written\n");
            std::abort();
        }
        GuardarMundo();
    }
    CrearContextoJuego();
    InstalarClub();
    klb_srand(1);
    CrearPlantillasMuestra(*CContextoJuego::m_pPlantillasAvisos);
    if (!CargarBaseDatos()) {
        std::fprintf(stderr, "fuzz: the sample world's database did not load\n");
        std::abort();
    }
}

const std::string& CarpetaEntorno()
{
    return g_sCarpetaFuzz;
}

void EscribirFicheroJuego(const char* rutaJuego, const uint8_t* datos, size_t tamano)
{
    // A target writes the same few files once an input: each one's place is found (and its folder
    // made) the first time, and again only when the file cannot be opened there any more.
    thread_local std::unordered_map<std::string, std::string> sitios;
    const std::string clave = std::string(GetCarpetaJuego()) + '\n' + rutaJuego;
    auto it = sitios.find(clave);
    for (int intento = 0; intento < 2; ++intento) {
        if (it == sitios.end()) {
            const std::string real = RealFuzz(rutaJuego);
            std::filesystem::create_directories(std::filesystem::path(real).parent_path());
            it = sitios.insert_or_assign(clave, real).first;
        }
        std::ofstream f(it->second, std::ios::binary | std::ios::trunc);
        if (f) {
            f.write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(tamano));
            return;
        }
        sitios.erase(it);
        it = sitios.end();
    }
}

void BorrarFicheroJuego(const char* rutaJuego)
{
    std::error_code ec;
    std::filesystem::remove(RealFuzz(rutaJuego), ec);
}

std::vector<uint8_t> LeerFicheroJuego(const char* rutaJuego)
{
    // Read in one go: a byte-by-byte stream iterator cost more than the reader it feeds.
    std::ifstream f(RealFuzz(rutaJuego), std::ios::binary | std::ios::ate);
    if (!f)
        return {};
    const std::streamoff largo = f.tellg();
    std::vector<uint8_t> bytes(largo > 0 ? static_cast<size_t>(largo) : 0);
    f.seekg(0);
    if (!bytes.empty() && !f.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return {};
    return bytes;
}

CLectorExacto::CLectorExacto(const uint8_t* datos, size_t tamano)
    : m_pBloque(new uint8_t[tamano ? tamano : 1]), m_nTamano(static_cast<int32_t>(tamano))
{
    if (tamano)
        std::memcpy(m_pBloque.get(), datos, tamano);
    m_Flujo.OpenMemory(tamano ? m_pBloque.get() : nullptr, m_nTamano);
}

int Elegir(const uint8_t*& datos, size_t& tamano, int n)
{
    if (tamano == 0)
        return 0;
    const int eleccion = datos[0] % n;
    ++datos;
    --tamano;
    return eleccion;
}

namespace {
struct SGuardadasFuzz {
    bool m_bProbada = false;
    bool m_bPrestable = false;  // a trial read of the class was made in a new one already
    std::unique_ptr<CCompeticion> m_ap[7];
};

// Those of a class, made at its first use; null when the factory makes none.
SGuardadasFuzz* GuardadasFuzz(int32_t id)
{
    // Never freed: the competitions outlive the game's tear-down at exit.
    static auto* guardadas = new std::unordered_map<int32_t, SGuardadasFuzz>();
    SGuardadasFuzz& g = (*guardadas)[id];
    if (!g.m_bProbada) {
        g.m_ap[0].reset(CrearCompeticion(&id));
        g.m_bProbada = true;
    }
    return g.m_ap[0] ? &g : nullptr;
}

bool g_bPrestarPrueba = false;

CCompeticion* PruebaPrestadaFuzz(const CCompeticion& competicion)
{
    SGuardadasFuzz* g = g_bPrestarPrueba ? GuardadasFuzz(competicion.GetId()) : nullptr;
    if (!g)
        return nullptr;
    // The first read of a class makes and deletes a new one, as the game does, so that a new
    // competition's destruction is reached too; the later ones borrow the kept one.
    if (!g->m_bPrestable) {
        g->m_bPrestable = true;
        return nullptr;
    }
    return CompeticionGuardadaFuzz(competicion.GetId(), 6);
}
}  // namespace

CCompeticion* CompeticionGuardadaFuzz(int32_t id, int k)
{
    SGuardadasFuzz* g = k >= 0 && k <= 6 ? GuardadasFuzz(id) : nullptr;
    if (!g)
        return nullptr;
    if (!g->m_ap[k])
        g->m_ap[k].reset(CrearCompeticion(&id));
    return g->m_ap[k].get();
}

CPrestamoPruebaFuzz::CPrestamoPruebaFuzz(bool prestar) : m_bAntes(g_bPrestarPrueba)
{
    InstalarPrestamoPruebaActualizacion(PruebaPrestadaFuzz);
    g_bPrestarPrueba = prestar;
}

CPrestamoPruebaFuzz::~CPrestamoPruebaFuzz()
{
    g_bPrestarPrueba = m_bAntes;
}

bool DejarCompeticionesMenores(int n, size_t maximoBytes)
{
    CListaCompeticiones* lista = CContextoJuego::m_pListaCompeticiones;
    if (!lista)
        return false;
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> registros;
    for (CCompeticion* c : lista->m_aCompeticiones)
        registros.emplace_back(c->GetId(), Bytes([&](CFlujoMemoria& f) { c->Guardar(f); }));
    std::stable_sort(registros.begin(), registros.end(),
                     [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    registros.resize(std::min(registros.size(), static_cast<size_t>(n > 0 ? n : 0)));
    while (!registros.empty() && registros.back().second.size() > maximoBytes)
        registros.pop_back();
    const std::vector<uint8_t> bytes = Bytes([&](CFlujoMemoria& f) {
        f.Write(static_cast<int32_t>(registros.size()));
        for (const auto& [id, registro] : registros) {
            f.Write(id);
            f.Write(registro.data(), static_cast<int32_t>(registro.size()));
        }
    });
    CLectorExacto lector(bytes.data(), bytes.size());
    return lista->Cargar(lector.Flujo()) && lector.Flujo().GetPosition() == lector.Tamano();
}

}  // namespace fuzzklb

namespace fuzzklb {

namespace {
bool g_bContextoCedido = false;
}  // namespace

void CederContextoProceso()
{
    g_bContextoCedido = true;
}

CHiloJuegoFuzz::CHiloJuegoFuzz(std::function<bool()> preparar, std::function<void()> liberar)
    : m_fnPreparar(std::move(preparar)), m_fnLiberar(std::move(liberar))
{
    if (g_bContextoCedido) {
        // One game for the calling thread, made as the thread's below.
        g_bContextoCedido = false;
        m_bEnLlamante = true;
        DestruirContextoJuego();
        CrearContextoJuego();
        try {
            m_bPreparado = m_fnPreparar();
        } catch (...) {
            m_bPreparado = false;
        }
        return;
    }
    m_Hilo = std::thread([this] { Bucle(); });
    std::unique_lock<std::mutex> cerrojo(m_Cerrojo);
    m_Aviso.wait(cerrojo, [this] { return m_bListo; });
}

CHiloJuegoFuzz::~CHiloJuegoFuzz()
{
    if (m_bEnLlamante) {
        if (m_bPreparado)
            m_fnLiberar();
        DestruirContextoJuego();
        return;
    }
    {
        std::lock_guard<std::mutex> cerrojo(m_Cerrojo);
        m_bFin = true;
    }
    m_Aviso.notify_all();
    m_Hilo.join();
}

void CHiloJuegoFuzz::Bucle()
{
    CrearContextoJuego();
    bool preparado = false;
    try {
        preparado = m_fnPreparar();
    } catch (...) {
        preparado = false;
    }
    std::unique_lock<std::mutex> cerrojo(m_Cerrojo);
    m_bPreparado = preparado;
    m_bListo = true;
    m_Aviso.notify_all();
    for (;;) {
        m_Aviso.wait(cerrojo, [this] { return m_bFin || m_pTarea; });
        if (m_bFin)
            break;
        const std::function<void()>* tarea = m_pTarea;
        cerrojo.unlock();
        std::exception_ptr fallo;
        try {
            (*tarea)();
        } catch (...) {
            fallo = std::current_exception();
        }
        cerrojo.lock();
        m_Fallo = fallo;
        m_pTarea = nullptr;
        m_bHecha = true;
        m_Aviso.notify_all();
    }
    cerrojo.unlock();
    if (preparado)
        m_fnLiberar();
    DestruirContextoJuego();
}

bool CHiloJuegoFuzz::Ejecutar(const std::function<void()>& tarea)
{
    if (m_bEnLlamante) {
        if (!m_bPreparado)
            return false;
        tarea();
        return true;
    }
    std::unique_lock<std::mutex> cerrojo(m_Cerrojo);
    if (!m_bPreparado)
        return false;
    m_bHecha = false;
    m_pTarea = &tarea;
    m_Aviso.notify_all();
    m_Aviso.wait(cerrojo, [this] { return m_bHecha; });
    std::exception_ptr fallo = m_Fallo;
    m_Fallo = nullptr;
    cerrojo.unlock();
    if (fallo)
        std::rethrow_exception(fallo);
    return true;
}

}  // namespace fuzzklb
