// The project's season benchmark: a real headless game of ten seasons through the season loop on
// the full sample world, every country's competitions played (option 8), one human-managed club,
// every match by the quick simulation and the competition screens off; the season awards close
// each season. Reports the time per season, and the time and the instructions of the first season and
// of the last, which must cost the same. BM_ComponerPartida times the composing of a save (the whole
// game as a save asked for at a hub or between two days holds it) in the same game after its first
// season.
#include <benchmark/benchmark.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>
#include <ctime>

#include "app/fabricapantallas.h"
#include "app/flujos.h"
#include "app/klbgfxdialog.h"
#include "app/managerapp.h"
#include "app/ventanaprincipal.h"
#include "bench/mundobanco.h"
#include "club/partidaguardada.h"
#include "competitions/fabrica.h"
#include "competitions/listacompeticiones.h"
#include "competitions/premios.h"
#include "core/contexto.h"
#include "core/enlaceclub.h"
#include "core/equipo.h"
#include "core/flujomemoria.h"
#include "core/jugadorsecciones.h"
#include "core/listajugadores.h"
#include "core/opciones.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/rutas.h"
#include "tests/comun/opciones_temporadas.h"
#include "tests/app/seleccion_primer_club.h"

namespace {

constexpr int kTemporadasBanco = 10;
int g_nCambiosBanco = 0;
int g_nDiasBanco = 0;  // days played since the last change
bool g_bTodasTerminadasBanco = true;
benchmark::State* g_pEstadoComponer = nullptr;  // set: a save's composing is timed after the first change
bool g_bComponerEnFrio = false;  // set: the caches are cleared before each timed composing
bool g_bVolcarAlFinal = false;  // set: the game is written to KLB_BENCH_VOLCADO on its last day

// The game composed as a save holds it, its size in MB (negative when it could not be composed);
// KLB_BENCH_VOLCADO=FILE keeps it, to compare two builds' bytes.
double VolcarPartida()
{
    std::vector<uint8_t> bytes;
    if (!ComponerPartidaGuardada(bytes)) {
        std::fprintf(stderr, "the game could not be composed\n");
        return -1.0;
    }
    const char* volcado = std::getenv("KLB_BENCH_VOLCADO");
    if (volcado && *volcado) {
        std::FILE* f = std::fopen(volcado, "wb");
        bool escrito = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        if (f && std::fclose(f) != 0)
            escrito = false;
        if (!escrito)
            std::fprintf(stderr, "%s: the composed game could not be written\n", volcado);
    }
    return static_cast<double>(bytes.size()) / 1e6;
}

// The instructions this thread has run in user space, from a counter of its own (-1 without one: the
// system may refuse it).
class CContadorInstrucciones {
public:
    CContadorInstrucciones()
    {
        perf_event_attr a{};
        a.type = PERF_TYPE_HARDWARE;
        a.size = sizeof a;
        a.config = PERF_COUNT_HW_INSTRUCTIONS;
        a.exclude_kernel = 1;
        a.exclude_hv = 1;
        m_nFd = static_cast<int>(::syscall(SYS_perf_event_open, &a, 0, -1, -1, 0));
    }
    ~CContadorInstrucciones()
    {
        if (m_nFd >= 0)
            ::close(m_nFd);
    }
    CContadorInstrucciones(const CContadorInstrucciones&) = delete;
    CContadorInstrucciones& operator=(const CContadorInstrucciones&) = delete;
    int64_t Leer() const
    {
        int64_t n = 0;
        return m_nFd >= 0 && ::read(m_nFd, &n, sizeof n) == static_cast<ssize_t>(sizeof n) ? n : -1;
    }

private:
    int m_nFd = -1;
};

// When each season of the loop ended (the start's at 0): the clock, this thread's processor time
// and its instructions.
struct SMarca {
    std::chrono::steady_clock::time_point reloj;
    double cpu = 0;
    int64_t instrucciones = -1;
    double residenteMB = -1;  // the process's resident size (-1 where /proc does not tell it)
    double usuario = 0;       // this thread's processor time in the program itself, without the kernel's
    long fallos = 0;          // this thread's page faults so far (pages the kernel gave it on first touch)
    double grandesMB = -1;    // of the resident size, what lies on large pages
};

double ResidenteMB()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return -1;
    long total = 0;
    long residentes = 0;
    const bool leido = std::fscanf(f, "%ld %ld", &total, &residentes) == 2;
    std::fclose(f);
    return leido ? static_cast<double>(residentes) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6 : -1;
}

// The process's memory on large pages (AnonHugePages in /proc/self/smaps_rollup), -1 unknown.
double PaginasGrandesMB()
{
    std::FILE* f = std::fopen("/proc/self/smaps_rollup", "r");
    if (!f)
        return -1;
    char linea[256];
    double mb = -1;
    while (std::fgets(linea, sizeof linea, f))
        if (long kb = 0; std::sscanf(linea, "AnonHugePages: %ld kB", &kb) == 1)
            mb = static_cast<double>(kb) / 1024.0;
    std::fclose(f);
    return mb;
}

double SegundosCpuHilo()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}
// This thread's processor time spent in the program (not in the kernel), and its page faults: a
// season that first touches new heap pays the kernel for them, which the processor time counts.
std::pair<double, long> UsuarioYFallos()
{
    rusage r{};
    if (::getrusage(RUSAGE_THREAD, &r) != 0)
        return {0, 0};
    return {static_cast<double>(r.ru_utime.tv_sec) + static_cast<double>(r.ru_utime.tv_usec) / 1e6,
            r.ru_minflt + r.ru_majflt};
}
std::array<SMarca, kTemporadasBanco + 1> g_aMarcas;
const CContadorInstrucciones* g_pContador = nullptr;

// Kept out of line, so that callgrind can cut a run by season (--dump-before=*Marcar*).
[[gnu::noinline]] void Marcar(int n)
{
    if (n >= 0 && n <= kTemporadasBanco) {
        const auto [usuario, fallos] = UsuarioYFallos();
        g_aMarcas[static_cast<size_t>(n)] = {std::chrono::steady_clock::now(), SegundosCpuHilo(),
                                             g_pContador ? g_pContador->Leer() : -1, ResidenteMB(), usuario,
                                             fallos, PaginasGrandesMB()};
    }
}

// A player's record field by field, for KLB_BENCH_CAMBIOS=2 (below). A field: its section (as
// CCambiosJugadores numbers them) and its bytes there, from the section's start (an end at
// kFin is the section's end; a negative place counts from the section's end). In the loans'
// section the places after the next club's two bytes move by two when he has one
// (trasProximo); conProximo: only then written.
constexpr int kFin = 10000;
struct SCampo {
    const char* nombre;
    int seccion;
    int desde;
    int hasta;
    bool trasProximo = false;
    bool conProximo = false;
};
constexpr SCampo kCampos[] = {
    {"id", 0, 0, 2},
    {"names", 0, 2, -21},
    {"birth date", 0, -21, -17},
    {"set pieces", 0, -17, -12},
    {"shirt number", 0, -12, -11},
    {"position", 0, -11, -10},
    {"stored slot", 0, -10, -9},
    {"line-up slot", 0, -9, -8},
    {"nationality", 0, -8, -7},
    {"line", 0, -7, -6},
    {"foot", 0, -6, -5},
    {"team", 0, -5, -3},
    {"aux", 0, -3, -1},
    {"naturalisation", 0, -1, kFin},
    {"statistics (narrowed)", 1, 0, kFin},
    {"weeks injured", 2, 0, 1},
    {"injury", 2, 1, kFin},
    {"insurance", 3, 0, kFin},
    {"contract's club", 4, 0, 2},
    {"contract's money", 4, 2, 30},
    {"contract's counters", 4, 30, kFin},
    {"offers", 5, 0, kFin},
    {"next club", 6, 0, 2},
    {"next season, flags", 6, 2, 4, false, true},
    {"loan's length", 6, 0, 1, true},
    {"agreed contract", 6, 1, kFin, true},
    {"cards, states", 7, 0, kFin},
    {"call-up", 8, 0, kFin},
    {"skills", 9, 0, 10},
    {"form", 9, 10, 11},
    {"season's form", 9, 11, 12},
    {"contentment 1", 9, 12, 13},
    {"contentment 2", 9, 13, 14},
    {"contentment 3", 9, 14, 15},
    {"contentment 4", 9, 15, 16},
    {"table and archive ids", 10, 0, 4},
    {"looks, league country", 10, 4, 12},
    {"flags", 10, 12, 13},
    {"recovery", 10, 13, 14},
    {"previous form", 10, 14, 15},
    {"state", 10, 15, 16},
    {"state's value", 10, 16, 17},
    {"reserved", 10, 17, 18},
    {"positions", 10, 18, 24},
    {"original skills", 10, 24, 34},
    {"matches", 10, 34, 36},
    {"counter 0 (matches)", 10, 36, 40},
    {"counter 1 (minutes)", 10, 40, 44},
    {"counters 2-4", 10, 44, 56},
    {"counters 5-11", 10, 56, 84},
    {"counters 12-16", 10, 84, 104},
    {"loan request", 10, 104, -7},
    {"contract's years", 10, -7, -5},
    {"contract's season 1, 2", 10, -5, -3},
    {"contract's flags", 10, -3, -2},
    {"contract's goals", 10, -2, kFin},
};
constexpr std::size_t kNumCampos = std::size(kCampos);

// KLB_BENCH_CAMBIOS=1: on each day of play, how many of the players' records differ from the day
// before's and in which of their
// sections, as the awards' turn of the day finds them (to the error stream, a line a day, and the
// medians over the ten seasons at the end): what a save that wrote again only the records changed
// since the day before could leave as they were. KLB_BENCH_CAMBIOS=2 counts field by field as well
// (kCampos), to tell whether the records that change do so only in fields that keep their place.
class CCambiosJugadores {
public:
    static constexpr int kSecciones = 11;

    void Contar(const CNXDate& fecha)
    {
        CLista<CJugador*> todos;
        CContextoJuego::m_pListaJugadores->GetTodos(todos);
        SDia dia;
        CFlujoMemoria f;
        for (const CJugador* j : todos) {
            SRegistro r;
            f.Vaciar();
            for (int k = 0; k < kSecciones; ++k) {
                kEscritores[k](*j, f);
                r.fin[static_cast<std::size_t>(k)] = static_cast<uint32_t>(f.Posicion());
            }
            r.bytes.assign(f.Datos(), f.Datos() + f.Posicion());
            // The record again without what every week or match moves (the week's values: form,
            // previous form, the four contentment inputs; then also the season's counters), so
            // that what else changes shows apart.
            CJugador& w = const_cast<CJugador&>(*j);
            const CValoresSemana guardados(w);
            CValoresSemana().Poner(w, false);
            r.sinSemana = Registro(*j, f);
            CValoresSemana().Poner(w, true);
            r.sinTemporada = Registro(*j, f);
            CValoresSemana().Poner(w, true, true);
            r.sinPartido = Registro(*j, f);
            CValoresSemana().Poner(w, true, true, true);
            r.sinCualidades = Registro(*j, f);
            guardados.Poner(w, true, true, true);
            auto anterior = m_Registros.find(j->m_nId);
            if (anterior != m_Registros.end() && m_nDias > 0 && m_bCampos)
                ContarCampos(anterior->second, r, dia);
            if (anterior != m_Registros.end() && m_nDias > 0) {
                bool cambiado = false;
                for (int k = 0; k < kSecciones; ++k)
                    if (!IgualSeccion(anterior->second, r, k)) {
                        ++dia.secciones[static_cast<std::size_t>(k)];
                        cambiado = true;
                    }
                dia.cambiados += cambiado ? 1 : 0;
                dia.fueraSemana += anterior->second.sinSemana != r.sinSemana ? 1 : 0;
                dia.fueraTemporada += anterior->second.sinTemporada != r.sinTemporada ? 1 : 0;
                dia.fueraPartido += anterior->second.sinPartido != r.sinPartido ? 1 : 0;
                dia.fueraCualidades += anterior->second.sinCualidades != r.sinCualidades ? 1 : 0;
            }
            m_Registros[j->m_nId] = std::move(r);
        }
        dia.jugadores = todos.GetNum();
        if (m_nDias++ == 0)
            return;
        std::fprintf(stderr, "%04d-%02d-%02d: %d of %d players' records changed (%d beyond the week's values, %d beyond "
                             "those and the season's counters, %d beyond those and the match day's, %d beyond those and the skills);",
                     fecha.GetYear(), fecha.GetMonth(), fecha.GetDay(), dia.cambiados, dia.jugadores, dia.fueraSemana,
                     dia.fueraTemporada, dia.fueraPartido, dia.fueraCualidades);
        for (int k = 0; k < kSecciones; ++k)
            std::fprintf(stderr, " %s %d", kNombres[k], dia.secciones[static_cast<std::size_t>(k)]);
        std::fprintf(stderr, "\n");
        m_aDias.push_back(dia);
    }

    // KLB_BENCH_CAMBIOS=2: field by field as well.
    void PorCampos(bool campos) { m_bCampos = campos; }

    void Resumir() const
    {
        if (m_aDias.empty())
            return;
        auto mediana = [this](auto valor) {
            std::vector<int> v;
            for (const SDia& d : m_aDias)
                v.push_back(valor(d));
            std::sort(v.begin(), v.end());
            return std::array<int, 3>{v.front(), v[v.size() / 2], v.back()};
        };
        const auto c = mediana([](const SDia& d) { return d.cambiados; });
        const auto semana = mediana([](const SDia& d) { return d.fueraSemana; });
        const auto temporada = mediana([](const SDia& d) { return d.fueraTemporada; });
        const auto partido = mediana([](const SDia& d) { return d.fueraPartido; });
        const auto cualidades = mediana([](const SDia& d) { return d.fueraCualidades; });
        std::fprintf(stderr,
                     "%zu days: records changed min %d, median %d, max %d; beyond the week's values min %d, median %d, "
                     "max %d; beyond those and the season's counters min %d, median %d, max %d; beyond those and the "
                     "match day's min %d, median %d, max %d; beyond those and the skills min %d, median %d, max %d; "
                     "median by section:",
                     m_aDias.size(), c[0], c[1], c[2], semana[0], semana[1], semana[2], temporada[0], temporada[1],
                     temporada[2], partido[0], partido[1], partido[2], cualidades[0], cualidades[1], cualidades[2]);
        for (int k = 0; k < kSecciones; ++k)
            std::fprintf(stderr, " %s %d", kNombres[k],
                         mediana([k](const SDia& d) { return d.secciones[static_cast<std::size_t>(k)]; })[1]);
        std::fprintf(stderr, "\n");
        if (!m_bCampos)
            return;
        // Field by field: the players whose field changed (min, median, max over the days), the
        // days on which more than half of them did, and where the field lies in the record (the
        // record's leading archive id included; the least and the most over the last day's records).
        const std::size_t nDias = m_aDias.size();
        std::fprintf(stderr, "field by field over %zu days (players changed min / median / max; days over half; "
                             "bytes; place in the record min-max):\n", nDias);
        for (std::size_t c = 0; c < std::size(kCampos); ++c) {
            const auto m = mediana([c](const SDia& d) { return d.campos[c]; });
            int mitad = 0;
            for (const SDia& d : m_aDias)
                mitad += 2 * d.campos[c] > d.jugadores ? 1 : 0;
            std::fprintf(stderr, "  %-26s %-10s %6d %6d %6d  %3d  %3d-%3d  %4d-%4d\n", kCampos[c].nombre,
                         kNombres[kCampos[c].seccion], m[0], m[1], m[2], mitad, m_aTam[c][0], m_aTam[c][1],
                         m_aLugar[c][0], m_aLugar[c][1]);
        }
        const auto largo = mediana([](const SDia& d) { return d.largoCambiado; });
        const auto fijos = mediana([](const SDia& d) { return d.soloFijos; });
        const auto bytesCampos = mediana([](const SDia& d) { return d.bytesCambiados; });
        const auto bytesTodos = mediana([](const SDia& d) { return d.bytesRegistros; });
        std::fprintf(stderr,
                     "records whose length changed min %d, median %d, max %d; changed only in fields that kept their "
                     "place and length (the record's length kept) min %d, median %d, max %d; bytes of the fields changed "
                     "median %d of the records' %d\n",
                     largo[0], largo[1], largo[2], fijos[0], fijos[1], fijos[2], bytesCampos[1], bytesTodos[1]);
    }

private:
    using Escritor = void (*)(const CJugador&, CNXOutputStream&);
    static constexpr Escritor kEscritores[kSecciones] = {
        EscribirBasicos,   EscribirEstadisticas, EscribirLesion,       EscribirSeguro,
        EscribirContrato,  EscribirOfertas,      EscribirCesiones,     EscribirIncidencias,
        EscribirConvocatoria, EscribirParametros, EscribirRestoJugador};
    static constexpr const char* kNombres[kSecciones] = {"basics",    "statistics", "injury",    "insurance",
                                                         "contract",  "offers",     "loans",     "incidents",
                                                         "call-up",   "attributes", "rest"};

    struct SRegistro {
        std::vector<uint8_t> bytes;
        std::array<uint32_t, kSecciones> fin{};  // where each section ends in bytes
        std::vector<uint8_t> sinSemana, sinTemporada, sinPartido, sinCualidades;  // with those values cleared
    };
    struct SDia {
        int jugadores = 0;
        int cambiados = 0;
        int fueraSemana = 0;      // records that differ beyond the week's values
        int fueraTemporada = 0;   // beyond those and the season's counters
        int fueraPartido = 0;     // beyond those and the match day's (slot, position, state)
        int fueraCualidades = 0;  // beyond those and the skills (training, age)
        std::array<int, kSecciones> secciones{};
        std::array<int, kNumCampos> campos{};
        int largoCambiado = 0;  // records whose length changed
        int soloFijos = 0;      // changed records whose changed fields all kept their place and length
        int bytesCambiados = 0;  // the bytes of the fields changed
        int bytesRegistros = 0;  // the bytes of all the records
    };

    // A field's bytes in a record: [desde, hasta) of its bytes.
    static std::pair<int, int> Lugar(const SRegistro& r, const SCampo& c)
    {
        const int ini = c.seccion == 0 ? 0 : static_cast<int>(r.fin[static_cast<std::size_t>(c.seccion) - 1]);
        const int largo = static_cast<int>(r.fin[static_cast<std::size_t>(c.seccion)]) - ini;
        const bool proximo = c.seccion == 6 && largo >= 2 && (r.bytes[static_cast<std::size_t>(ini)] | r.bytes[static_cast<std::size_t>(ini) + 1]) != 0;
        if (c.conProximo && !proximo)
            return {ini, ini};
        const int desplazado = c.trasProximo ? (proximo ? 4 : 2) : 0;
        auto punto = [&](int p) { return p == kFin ? largo : p < 0 ? largo + p : p + desplazado; };
        const int a = std::clamp(punto(c.desde), 0, largo), b = std::clamp(punto(c.hasta), 0, largo);
        return {ini + a, ini + std::max(a, b)};
    }

    void ContarCampos(const SRegistro& antes, const SRegistro& ahora, SDia& dia)
    {
        bool cambiado = false, soloFijos = true;
        for (std::size_t c = 0; c < kNumCampos; ++c) {
            const auto [a0, a1] = Lugar(antes, kCampos[c]);
            const auto [b0, b1] = Lugar(ahora, kCampos[c]);
            m_aTam[c][0] = std::min(m_aTam[c][0], b1 - b0);
            m_aTam[c][1] = std::max(m_aTam[c][1], b1 - b0);
            m_aLugar[c][0] = std::min(m_aLugar[c][0], b0 + 2);
            m_aLugar[c][1] = std::max(m_aLugar[c][1], b0 + 2);
            if (a1 - a0 == b1 - b0 && std::equal(antes.bytes.begin() + a0, antes.bytes.begin() + a1, ahora.bytes.begin() + b0))
                continue;
            ++dia.campos[c];
            cambiado = true;
            soloFijos = soloFijos && a0 == b0 && a1 - a0 == b1 - b0;
            dia.bytesCambiados += b1 - b0;
        }
        dia.largoCambiado += antes.bytes.size() != ahora.bytes.size() ? 1 : 0;
        dia.soloFijos += cambiado && soloFijos && antes.bytes.size() == ahora.bytes.size() ? 1 : 0;
        dia.bytesRegistros += static_cast<int>(ahora.bytes.size());
    }
    bool m_bCampos = false;
    std::array<std::array<int, 2>, kNumCampos> m_aTam = [] {
        std::array<std::array<int, 2>, kNumCampos> t{};
        for (auto& x : t)
            x = {1 << 30, 0};
        return t;
    }();
    std::array<std::array<int, 2>, kNumCampos> m_aLugar = m_aTam;
    // What every week (the form, its previous value, the contentment inputs) and every match (the
    // season's counters; the line-up slot, the position and the state the match day sets) move in
    // a player, and his skills (the training's and age's), taken out of him and put back.
    struct CValoresSemana {
        CValoresSemana() = default;
        explicit CValoresSemana(const CJugador& j)
            : forma(j.m_nForma), anterior(j.m_nFormaAnterior), animo{j.m_nAnimo1, j.m_nAnimo2, j.m_nAnimo3, j.m_nAnimo4},
              estadisticas(j.m_Estadisticas), partidos(j.m_nPartidos), lesionado(j.m_nSemanasLesionado),
              contador1(j.m_Contrato.m_nContadorTemporada1), contador2(j.m_Contrato.m_nContadorTemporada2),
              goles(j.m_Contrato.m_nGolesTemporada), hueco(j.m_nHueco), posicion(j.m_nPosicion), estado(j.m_nEstado),
              valorEstado(j.m_nValorEstado),
              cualidades{j.m_nVelocidad, j.m_nResistencia, j.m_nAgresividad, j.m_nCalidad, j.m_nPortero,
                         j.m_nEntrada,   j.m_nPase,        j.m_nRegate,      j.m_nRemate,  j.m_nTiro, j.m_nForma2}
        {
        }
        void Poner(CJugador& j, bool temporada, bool partido = false, bool conCualidades = false) const
        {
            j.m_nForma = forma;
            j.m_nFormaAnterior = anterior;
            j.m_nAnimo1 = animo[0];
            j.m_nAnimo2 = animo[1];
            j.m_nAnimo3 = animo[2];
            j.m_nAnimo4 = animo[3];
            if (!temporada)
                return;
            j.m_Estadisticas = estadisticas;
            j.m_nPartidos = partidos;
            j.m_nSemanasLesionado = lesionado;
            j.m_Contrato.m_nContadorTemporada1 = contador1;
            j.m_Contrato.m_nContadorTemporada2 = contador2;
            j.m_Contrato.m_nGolesTemporada = goles;
            if (!partido)
                return;
            j.m_nHueco = hueco;
            j.m_nPosicion = posicion;
            j.m_nEstado = estado;
            j.m_nValorEstado = valorEstado;
            if (!conCualidades)
                return;
            uint8_t* destinos[] = {&j.m_nVelocidad, &j.m_nResistencia, &j.m_nAgresividad, &j.m_nCalidad,
                                   &j.m_nPortero,   &j.m_nEntrada,     &j.m_nPase,        &j.m_nRegate,
                                   &j.m_nRemate,    &j.m_nTiro,        &j.m_nForma2};
            for (std::size_t i = 0; i < std::size(destinos); ++i)
                *destinos[i] = cualidades[i];
        }
        uint8_t forma = 0, anterior = 0;
        uint8_t animo[4] = {};
        CEstadisticasJugador estadisticas;
        uint16_t partidos = 0;
        uint8_t lesionado = 0, contador1 = 0, contador2 = 0;
        uint16_t goles = 0;
        uint8_t hueco = 0, posicion = 0, estado = 0, valorEstado = 0;
        uint8_t cualidades[NUM_CUALIDADES + 1] = {};  // the skills, then the season's form
    };
    // The player's record in the saved game's form.
    static std::vector<uint8_t> Registro(const CJugador& j, CFlujoMemoria& f)
    {
        f.Vaciar();
        EscribirJugadorPartida(j, f);
        return std::vector<uint8_t>(f.Datos(), f.Datos() + f.Posicion());
    }

    static bool IgualSeccion(const SRegistro& a, const SRegistro& b, int k)
    {
        const std::size_t i = static_cast<std::size_t>(k);
        const uint32_t ia = k == 0 ? 0 : a.fin[i - 1], ib = k == 0 ? 0 : b.fin[i - 1];
        return a.fin[i] - ia == b.fin[i] - ib && std::equal(a.bytes.begin() + ia, a.bytes.begin() + a.fin[i], b.bytes.begin() + ib);
    }

    std::unordered_map<uint32_t, SRegistro> m_Registros;
    std::vector<SDia> m_aDias;
    int m_nDias = 0;
};
CCambiosJugadores* g_pCambios = nullptr;  // set: the days' changes are counted

// KLB_BENCH_NAVEGACION=1: how often a human club's hub opened (where a save can be asked for during
// a day), on how many days, and at how many of those hubs a save would be written at once (with the
// hub's point of the day, or from the day's start the loop kept for a hub whose point cannot be
// named) rather than wait for the day's end. Counted over the run, to the error stream at the end.
class CNavegacionDias {
public:
    // A hub opening, on the current day.
    void Hub()
    {
        if (const CNXDate* hoy = CContextoJuego::m_pFechaActual) {
            SDia& d = m_Dias[Clave(*hoy)];
            ++d.hubs;
            d.inmediatos += GrabacionInmediata() ? 1 : 0;
            d.desdeInicio += !GrabacionInmediata() && HayInicioDia() ? 1 : 0;
        }
    }
    void Resumir() const
    {
        int hubs = 0, inmediatos = 0, desdeInicio = 0;
        for (const auto& [clave, d] : m_Dias) {
            hubs += d.hubs;
            inmediatos += d.inmediatos;
            desdeInicio += d.desdeInicio;
        }
        std::fprintf(stderr,
                     "%d hubs opened on %zu days; at %d of them a save is written at once with the point of the day, at "
                     "%d from the day's start, at %d it waits for the day's end\n",
                     hubs, m_Dias.size(), inmediatos, desdeInicio, hubs - inmediatos - desdeInicio);
    }

private:
    struct SDia {
        int hubs = 0;
        int inmediatos = 0;   // written at once with the hub's point of the day
        int desdeInicio = 0;  // written at once from the day's start kept
    };
    static int Clave(const CNXDate& f) { return f.GetYear() * 10000 + f.GetMonth() * 100 + f.GetDay(); }
    std::map<int, SDia> m_Dias;
};
CNavegacionDias* g_pNavegacion = nullptr;  // set: the hubs are counted
void (*g_pBucleNavegacionJuego)(CEquipo*, int) = nullptr;  // the game's own hub, while counted
void BucleNavegacionContado(CEquipo* equipo, int pantalla)
{
    if (g_pNavegacion)
        g_pNavegacion->Hub();
    if (g_pBucleNavegacionJuego)
        g_pBucleNavegacionJuego(equipo, pantalla);
}

// More than the caches hold, walked a line at a time: whatever the composed game last read or wrote
// is gone from them.
constexpr std::size_t kBytesLimpieza = 96u << 20;
void LimpiarCaches(std::vector<uint8_t>& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); i += 64)
        ++bytes[i];
    benchmark::ClobberMemory();
}

// The awards as the game makes them; the game ends on the first day played after the tenth change.
class CPremiosBanco : public CPremios {
public:
    bool CambioTemporada(int32_t n, bool primera, void** traspaso) override
    {
        if (primera) {
            ++g_nCambiosBanco;
            Marcar(g_nCambiosBanco);
            g_nDiasBanco = 0;
            g_bTodasTerminadasBanco = g_bTodasTerminadasBanco && TerminadaEn(*CContextoJuego::m_pFechaActual);
        }
        return CPremios::CambioTemporada(n, primera, traspaso);
    }
    bool JugarFecha(const CNXDate& fecha) override
    {
        // A season that never ends would keep the game going for ever: no season lasts 450 days.
        if (g_nCambiosBanco >= kTemporadasBanco || ++g_nDiasBanco > 450) {
            // The ten seasons' end as the first day after the last change finds it.
            if (g_bVolcarAlFinal && g_nCambiosBanco >= kTemporadasBanco)
                VolcarPartida();
            throw CGFXException(kFlujoMenuInicio, "");
        }
        if (g_pEstadoComponer && g_nCambiosBanco >= 1) {
            // BM_ComponerPartidaEnFrio: the caches are cleared before each composing (a walk over
            // more memory than they hold, not timed), as the season loop's day of play leaves them.
            const bool enFrio = g_bComponerEnFrio;
            std::vector<uint8_t> limpieza(enFrio ? kBytesLimpieza : 0);
            std::vector<uint8_t> bytes;
            for (auto _ : *g_pEstadoComponer) {
                if (enFrio) {
                    g_pEstadoComponer->PauseTiming();
                    LimpiarCaches(limpieza);
                    g_pEstadoComponer->ResumeTiming();
                }
                benchmark::DoNotOptimize(ComponerPartidaGuardada(bytes));
            }
            const double mb = VolcarPartida();
            if (mb >= 0)
                g_pEstadoComponer->counters["MB"] = mb;
            throw CGFXException(kFlujoMenuInicio, "");
        }
        if (g_pCambios)
            g_pCambios->Contar(fecha);
        return CPremios::JugarFecha(fecha);
    }
};

CCompeticion* CrearPremiosBanco()
{
    return new CPremiosBanco();
}

// The choice of club: the first club of the Spanish first division.
struct CEleccionDiezTemporadas {
    static constexpr int32_t kLiga = 1000;
    static constexpr const char* kNombre = "BANCO";
    static void Anotar(uint16_t) {}
};

// The game of the benchmarks on the sample world in a temporary folder; jugar(ventana) plays it.
// The game starts from a fixed seed, so that every run (and every build that draws alike) plays
// the same seasons.
template <class F>
void JugarBanco(benchmark::State& state, F jugar)
{
    std::string carpeta = (std::filesystem::temp_directory_path() / "klb-bench-diez-XXXXXX").string();
    if (!::mkdtemp(carpeta.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string anterior = GetCarpetaJuego();
    SetCarpetaJuego(carpeta);
    if (!PonerMundo(carpeta)) {
        state.SkipWithError("the sample world could not be written");
        return;
    }
    GFXIniciarPruebas();
    InstalarEnlacesAplicacion();
    const auto premios = FabricaCompeticiones::SetCreador(7000, &CrearPremiosBanco);
    const auto seleccion = FabricaPantallas::SetCreadorPantalla(kPantallaSeleccion, &CSeleccionPrimerClub<CEleccionDiezTemporadas>::Crear);
    const uint32_t semillaAnterior = CGFXKlbMainWnd::s_nSemillaFija;
    // KLB_BENCH_SEMILLA=N plays the game of another fixed seed (a fault of the season loop may show
    // on some seeds only).
    const char* semilla = std::getenv("KLB_BENCH_SEMILLA");
    const unsigned long n = semilla && *semilla ? std::strtoul(semilla, nullptr, 10) : 0;
    CGFXKlbMainWnd::s_nSemillaFija = n > 0 && n <= UINT32_MAX ? static_cast<uint32_t>(n) : 2000;
    auto* ventana = new CGFXKlbMainWnd();
    ventana->Initialize();
    ventana->Arrancar();
    OpcionesTemporadasSinVer();
    // KLB_BENCH_ENTRE_TEMPORADAS=1: the managers' hub runs on Sundays out of season as well.
    if (const char* entre = std::getenv("KLB_BENCH_ENTRE_TEMPORADAS"); entre && *entre && *entre != '0')
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ENTRE_TEMPORADAS, 1);
    // KLB_BENCH_GRABAR_SEMANAL=1: the weekly save is on, each Monday's game written into slot 0 of
    // the benchmark's folder.
    if (const char* semanal = std::getenv("KLB_BENCH_GRABAR_SEMANAL"); semanal && *semanal && *semanal != '0')
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_GRABAR_SEMANAL, 1);
    g_nCambiosBanco = 0;
    g_bTodasTerminadasBanco = true;
    jugar(*ventana);
    ventana->Finalizar();
    DestruirContextoJuego();
    delete ventana;
    CGFXKlbMainWnd::s_nSemillaFija = semillaAnterior;
    CContextoJuego::m_bMostrarPartidos = 1;
    FabricaPantallas::SetCreadorPantalla(kPantallaSeleccion, seleccion);
    FabricaCompeticiones::SetCreador(7000, premios);
    SetCarpetaJuego(anterior);
    std::error_code ec;
    std::filesystem::remove_all(carpeta, ec);
}

void BM_DiezTemporadas(benchmark::State& state)
{
    JugarBanco(state, [&](CGFXKlbMainWnd& ventana) {
        double segundos = 0;
        const CContadorInstrucciones contador;
        g_pContador = &contador;
        // KLB_BENCH_VOLCADO: the game as the ten seasons leave it, composed after the tenth season's mark.
        const char* volcado = std::getenv("KLB_BENCH_VOLCADO");
        g_bVolcarAlFinal = volcado && *volcado;
        const char* cambios = std::getenv("KLB_BENCH_CAMBIOS");
        CCambiosJugadores contadorCambios;
        g_pCambios = cambios && *cambios ? &contadorCambios : nullptr;
        contadorCambios.PorCampos(cambios && std::strcmp(cambios, "2") == 0);
        const char* navegacion = std::getenv("KLB_BENCH_NAVEGACION");
        CNavegacionDias contadorNavegacion;
        if (navegacion && *navegacion) {
            g_pNavegacion = &contadorNavegacion;
            g_pBucleNavegacionJuego = EnlaceClub().m_pBucleNavegacion;
            EnlaceClub().m_pBucleNavegacion = &BucleNavegacionContado;
        }
        for (auto _ : state) {
            g_nCambiosBanco = 0;
            g_bTodasTerminadasBanco = true;
            Marcar(0);
            const auto inicio = std::chrono::steady_clock::now();
            ventana.BucleTemporada();
            segundos += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
            if (g_nCambiosBanco < kTemporadasBanco || !g_bTodasTerminadasBanco) {
                std::fprintf(stderr, "%d season changes, %d days played since the last, every competition ended at each: %s\n",
                             g_nCambiosBanco, g_nDiasBanco, g_bTodasTerminadasBanco ? "yes" : "no");
                state.SkipWithError("a season did not end with its awards");
                break;
            }
        }
        g_pContador = nullptr;
        g_bVolcarAlFinal = false;
        if (g_pCambios)
            g_pCambios->Resumir();
        g_pCambios = nullptr;
        if (g_pNavegacion) {
            EnlaceClub().m_pBucleNavegacion = g_pBucleNavegacionJuego;
            g_pBucleNavegacionJuego = nullptr;
            g_pNavegacion->Resumir();
        }
        g_pNavegacion = nullptr;
        state.counters["temporadas"] = g_nCambiosBanco;
        state.counters["segundos_por_temporada"] = g_nCambiosBanco ? segundos / g_nCambiosBanco : 0.0;
        // The first season against the last: wall and processor seconds, and millions of
        // instructions where the system counts them (0 where it does not).
        if (g_nCambiosBanco >= kTemporadasBanco) {
            const auto poner = [&state](const char* nombre, int n) {
                const SMarca& a = g_aMarcas[static_cast<size_t>(n - 1)];
                const SMarca& b = g_aMarcas[static_cast<size_t>(n)];
                const std::string t = std::string("temporada") + nombre;
                state.counters["s_" + t] = std::chrono::duration<double>(b.reloj - a.reloj).count();
                state.counters["cpu_s_" + t] = b.cpu - a.cpu;
                state.counters["Minstr_" + t] =
                    a.instrucciones >= 0 && b.instrucciones >= 0 ? static_cast<double>(b.instrucciones - a.instrucciones) / 1e6 : 0.0;
            };
            poner("1", 1);
            poner("10", kTemporadasBanco);
            // KLB_BENCH_POR_TEMPORADA=1: every season's figures, a line each, to the error stream
            // (a trend over the ten, which the first against the last alone may hide).
            if (const char* cada = std::getenv("KLB_BENCH_POR_TEMPORADA"); cada && *cada && *cada != '0')
                for (int n = 1; n <= kTemporadasBanco; ++n) {
                    const SMarca& a = g_aMarcas[static_cast<size_t>(n - 1)];
                    const SMarca& b = g_aMarcas[static_cast<size_t>(n)];
                    std::fprintf(stderr,
                                 "season %d: %.4f s wall, %.4f s processor, %.4f s of it in the program, %ld page "
                                 "faults, %.1f MB resident at its end (%.0f MB on large pages)\n",
                                 n, std::chrono::duration<double>(b.reloj - a.reloj).count(), b.cpu - a.cpu,
                                 b.usuario - a.usuario, b.fallos - a.fallos, b.residenteMB, b.grandesMB);
                }
        }
    });
}
BENCHMARK(BM_DiezTemporadas)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ComponerPartida(benchmark::State& state)
{
    JugarBanco(state, [&](CGFXKlbMainWnd& ventana) {
        g_pEstadoComponer = &state;
        ventana.BucleTemporada();
        g_pEstadoComponer = nullptr;
        if (g_nCambiosBanco < 1)
            state.SkipWithError("the first season did not end");
    });
}
BENCHMARK(BM_ComponerPartida)->Unit(benchmark::kMillisecond);

// The same composing with the caches cleared before each one.
void BM_ComponerPartidaEnFrio(benchmark::State& state)
{
    g_bComponerEnFrio = true;
    BM_ComponerPartida(state);
    g_bComponerEnFrio = false;
}
BENCHMARK(BM_ComponerPartidaEnFrio)->Unit(benchmark::kMillisecond);

}  // namespace
