// The sample world's screen and club pictures for the test cases that draw screens: drawn once per
// test run (once per program where it runs outside CTest; the drawing and the picture encoding are
// most of the cost), then put into each case's game folder through the same path resolver as the
// world's own writers, so that a case finds exactly the files that writing them there would have
// given it.
//
// Writing 140 MB of pictures for every case was most of a short case's time, so a program copies the
// run's pictures once into a folder of its own and hard-links them from there into each case's
// folder. A case that writes into one of its pictures in place writes into that copy: after each
// case every picture of the copy is checked against the size and modification time it had, and a
// changed one is unlinked from the copy and copied afresh from the run's (through the program's own
// links to the run's files, which no other run can take away), so that the folder that wrote it
// keeps its own file, as it would have with a copy, and the next case links the original.
// A changed picture that more than one folder held (one set put twice in a case, or into two folders
// that both live on) would have been seen changed through both: that fails the program, naming the
// case and the file.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/win/rutas.h"
#include "tools/makeworld/graficosclub.h"
#include "tools/makeworld/graficospantallas.h"
#include "tools/makeworld/imagenmundo.h"

namespace graficos_prueba {

// One picture: its name in the program's form and on disk; its bytes, or, when it is linked, the
// path of the program's copy with the size and modification time it has there, and the program's
// link to the run's file the copy was made from.
struct SFicheroGraficos {
    std::string nombre;
    std::string enDisco;
    std::vector<uint8_t> bytes;
    std::string compartido;
    std::string original;
    mutable int64_t tamano = 0;
    mutable int64_t modificado = 0;  // nanoseconds
};

// The pictures of one folder: its path in the program's form, then its files.
struct SCarpetaGraficos {
    std::string ruta;
    std::vector<SFicheroGraficos> ficheros;
};

struct SGraficosMemoria {
    bool ok = false;
    std::vector<SCarpetaGraficos> carpetas;
    std::string copia;  // the program's copy of the run's pictures, removed with it; empty: from bytes
    std::string propios;  // the run's files linked for this program (a changed copy's source), removed with it
    ~SGraficosMemoria()
    {
        std::error_code ec;
        if (!copia.empty())
            std::filesystem::remove_all(copia, ec);
        if (!propios.empty())
            std::filesystem::remove_all(propios, ec);
    }
    SGraficosMemoria() = default;
    SGraficosMemoria(SGraficosMemoria&& o) noexcept
        : ok(o.ok), carpetas(std::move(o.carpetas)), copia(std::move(o.copia)), propios(std::move(o.propios))
    {
        o.copia.clear();
        o.propios.clear();
    }
    SGraficosMemoria& operator=(SGraficosMemoria&&) = delete;
};

// Size and modification time of a file; false when it cannot be read.
inline bool EstadoFichero(const std::string& ruta, int64_t& tamano, int64_t& modificado, nlink_t* enlaces = nullptr)
{
    struct stat st {};
    if (::stat(ruta.c_str(), &st) != 0)
        return false;
    tamano = static_cast<int64_t>(st.st_size);
    modificado = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (enlaces)
        *enlaces = st.st_nlink;
    return true;
}

// The pictures below a folder: read into memory, or, with `original` (the program's links to the
// run's files the one read was copied from), only their paths and states, for linking.
inline SGraficosMemoria LeerCarpetaGraficos(const std::string& raiz, const std::string& original = "")
{
    namespace fs = std::filesystem;
    SGraficosMemoria g;
    std::error_code ec;
    std::vector<fs::path> carpetas{fs::path(raiz)};
    for (const auto& e : fs::recursive_directory_iterator(raiz, ec))
        if (e.is_directory())
            carpetas.push_back(e.path());
    for (const fs::path& c : carpetas) {
        SCarpetaGraficos carpeta;
        std::string relativa = fs::relative(c, raiz).generic_string();
        if (relativa == ".")
            relativa.clear();
        for (char& ch : relativa)
            if (ch == '/')
                ch = '\\';
        // Names on disk are UTF-8; the program's paths are in its code page.
        carpeta.ruta = relativa.empty() ? relativa : NombreEnPrograma(relativa.c_str());
        for (const auto& e : fs::directory_iterator(c, ec)) {
            if (!e.is_regular_file())
                continue;
            SFicheroGraficos f;
            f.enDisco = e.path().filename().string();
            f.nombre = NombreEnPrograma(f.enDisco.c_str());
            if (!original.empty()) {
                f.compartido = e.path().string();
                f.original = (fs::path(original) / fs::relative(e.path(), raiz)).string();
                if (!EstadoFichero(f.compartido, f.tamano, f.modificado))
                    return g;
            } else {
                std::ifstream in(e.path(), std::ios::binary);
                if (!in)
                    return g;
                f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
            carpeta.ficheros.push_back(std::move(f));
        }
        g.carpetas.push_back(std::move(carpeta));
    }
    g.ok = !ec;
    return g;
}

// The picture sets linked into some case's folder so far, how many times each was put in the
// current case, and the faults the check after each case found.
struct SVigilancia {
    std::vector<std::pair<const SGraficosMemoria*, int>> enlazados;
    std::vector<std::string> faltas;
};

inline SVigilancia& Vigilancia()
{
    static SVigilancia v;
    return v;
}

// Every picture of the program's copies that changed since it was linked gets its own file again
// from the run's; answers what went wrong first (a changed picture more than one folder held, one
// that could not be copied again), or "".
inline std::string RenovarCambiados()
{
    std::string falta;
    for (auto& [g, veces] : Vigilancia().enlazados) {
        veces = 0;
        for (const SCarpetaGraficos& c : g->carpetas)
            for (const SFicheroGraficos& f : c.ficheros) {
                int64_t tamano = 0, modificado = 0;
                nlink_t enlaces = 0;
                if (f.compartido.empty() || (EstadoFichero(f.compartido, tamano, modificado, &enlaces) &&
                                             tamano == f.tamano && modificado == f.modificado))
                    continue;
                if (enlaces > 2 && falta.empty())
                    falta = "changed the linked picture " + f.compartido + " while more than one folder held it";
                std::error_code ec;
                ::unlink(f.compartido.c_str());
                std::filesystem::copy_file(f.original, f.compartido, ec);
                if ((ec || !EstadoFichero(f.compartido, f.tamano, f.modificado)) && falta.empty())
                    falta = "changed the linked picture " + f.compartido + ", which could not be copied again from " +
                            f.original + (ec ? ": " + ec.message() : std::string());
            }
    }
    return falta;
}

// After each case the changed pictures are copied again; a fault is named with its case and the
// program fails at its end.
class CVigilanteCompartidos : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo& caso) override
    {
        const std::string cambiado = RenovarCambiados();
        if (cambiado.empty())
            return;
        std::string falta = std::string(caso.test_suite_name()) + "." + caso.name() + " " + cambiado;
        std::fprintf(stderr, "%s\n", falta.c_str());
        Vigilancia().faltas.push_back(std::move(falta));
    }
};

class CFaltasCompartidos : public ::testing::Environment {
public:
    void TearDown() override
    {
        for (const std::string& f : Vigilancia().faltas)
            ADD_FAILURE() << f;
    }
};

// Notes that a set is being put into a folder: false when it was put into another one in this case
// already (its files are then copied, not linked).
inline bool VigilarCompartidos(const SGraficosMemoria& g)
{
    static const bool instalado = [] {
        ::testing::UnitTest::GetInstance()->listeners().Append(new CVigilanteCompartidos);
        ::testing::AddGlobalTestEnvironment(new CFaltasCompartidos);
        return true;
    }();
    (void)instalado;
    for (auto& [v, veces] : Vigilancia().enlazados)
        if (v == &g)
            return ++veces == 1;
    Vigilancia().enlazados.emplace_back(&g, 1);
    return true;
}

// The identity of a finished set's mark (inode and modification time); false when there is none.
inline bool MarcaTerminada(const std::filesystem::path& marca, ino_t& inodo, int64_t& modificado)
{
    struct stat st {};
    if (::stat(marca.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    inodo = st.st_ino;
    modificado = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

// Every file below `desde` hard-linked at the same place below `hasta` (copied where the folders are
// on different file systems); false when one could not be put there.
inline bool EnlazarArbol(const std::filesystem::path& desde, const std::filesystem::path& hasta)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::recursive_directory_iterator it(desde, ec), fin;
    for (; !ec && it != fin; it.increment(ec)) {
        const fs::path destino = hasta / it->path().lexically_relative(desde);
        if (it->is_directory(ec)) {
            fs::create_directories(destino, ec);
        } else if (!ec && it->is_regular_file(ec)) {
            fs::create_hard_link(it->path(), destino, ec);
            if (ec && (ec == std::errc::cross_device_link || ec == std::errc::operation_not_permitted ||
                       ec == std::errc::too_many_links)) {
                ec.clear();
                fs::copy_file(it->path(), destino, ec);
            }
        }
    }
    return !ec;
}

// A writer's pictures: those the test run drew once (KLB_GRAFICOS_PRUEBA names the folder that
// tests/graficos_prueba/preparar_graficos filled, `nombre` its subfolder) where they are complete,
// copied for this program to be linked; otherwise drawn here into a folder of its own, read back, and the folder removed.
//
// The run's folder is read only while this takes the pictures: another CTest run in the same build
// folder draws them again (removing the old ones first) and removes them at its end, whatever this
// program is doing. So the run's files are first hard-linked into a folder of the program's own,
// which keeps them whatever happens to the run's names, and the set is taken only when its mark is
// the same before and after (no new drawing started or finished meanwhile); the copy that cases
// link, and the source a changed picture is copied again from, are both this program's.
inline SGraficosMemoria DibujarGraficosUnaVez(const char* nombre, bool (*escribir)())
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* preparados = std::getenv("KLB_GRAFICOS_PRUEBA"); preparados && *preparados) {
        const fs::path raiz(preparados);
        const fs::path marca = raiz / (std::string(nombre) + ".listo");
        ino_t inodo = 0, inodoDespues = 0;
        int64_t hecha = 0, hechaDespues = 0;
        if (MarcaTerminada(marca, inodo, hecha)) {
            const char* tmp = std::getenv("TMPDIR");
            const std::string base = std::string(tmp && *tmp ? tmp : "/tmp");
            std::string propios = base + "/klb_graficos_run_XXXXXX";
            std::string copia = base + "/klb_graficos_copia_XXXXXX";
            const bool hechos = ::mkdtemp(propios.data()) != nullptr;
            SGraficosMemoria g;
            if (hechos)
                g.propios = propios;
            if (hechos && ::mkdtemp(copia.data())) {
                g.copia = copia;
                if (EnlazarArbol(raiz / nombre, propios) && MarcaTerminada(marca, inodoDespues, hechaDespues) &&
                    inodoDespues == inodo && hechaDespues == hecha) {
                    fs::copy(propios, copia, fs::copy_options::recursive, ec);
                    SGraficosMemoria leidos = LeerCarpetaGraficos(copia, propios);
                    if (leidos.ok && !ec) {
                        leidos.copia = std::move(g.copia);
                        leidos.propios = std::move(g.propios);
                        g.copia.clear();
                        g.propios.clear();
                        return leidos;
                    }
                }
            }
            ec.clear();
        }
    }
    const char* tmp = std::getenv("TMPDIR");
    std::string plantilla = std::string(tmp && *tmp ? tmp : "/tmp") + "/klb_graficos_XXXXXX";
    if (!::mkdtemp(plantilla.data()))
        return SGraficosMemoria{};
    const std::string anterior = GetCarpetaJuego();
    SetCarpetaJuego(plantilla);
    const bool ok = escribir();
    SetCarpetaJuego(anterior);
    SGraficosMemoria g = LeerCarpetaGraficos(plantilla);
    fs::remove_all(plantilla, ec);
    g.ok = ok && g.ok && !ec;
    return g;
}

// Puts a picture of the program's copy at a real path, replacing what is there: a hard link, or a
// copy where that is not wanted or the folders are on different file systems.
inline bool EnlazarCompartido(const SFicheroGraficos& f, const std::string& real, bool enlazar)
{
    if (::unlink(real.c_str()) != 0 && errno != ENOENT)
        return false;
    if (enlazar && ::link(f.compartido.c_str(), real.c_str()) == 0)
        return true;
    if (enlazar && errno != EXDEV && errno != EPERM && errno != EMLINK)
        return false;
    // From the run's file: the program's copy may hold what a folder linked earlier in the case wrote.
    std::error_code ec;
    std::filesystem::copy_file(f.original, real, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

// Puts the pictures into the current game folder; false when one could not be put there (or they
// could not be drawn).
inline bool GrabarGraficosMemoria(const SGraficosMemoria& g)
{
    if (!g.ok)
        return false;
    const bool enlazar = g.copia.empty() || VigilarCompartidos(g);
    for (const SCarpetaGraficos& c : g.carpetas) {
        if (c.ficheros.empty())
            continue;
        CCarpetaMundo carpeta;
        std::string real;
        if (!c.ruta.empty() && (!carpeta.Abrir(c.ruta.c_str()) || !ResolverRuta(c.ruta.c_str(), real)))
            return false;
        for (const SFicheroGraficos& f : c.ficheros) {
            if (f.compartido.empty()) {
                if (!(c.ruta.empty() ? GrabarFicheroMundo(f.nombre.c_str(), f.bytes) : carpeta.Grabar(f.nombre.c_str(), f.bytes)))
                    return false;
                continue;
            }
            std::string destino = real + "/" + f.enDisco;
            if (c.ruta.empty() && !ResolverRuta(f.nombre.c_str(), destino))
                return false;
            if (!EnlazarCompartido(f, destino, enlazar))
                return false;
        }
    }
    return true;
}

}  // namespace graficos_prueba

// The screens' pictures (EscribirGraficosPantallasMundo) in the current game folder.
inline bool GraficosPantallasPrueba()
{
    static const graficos_prueba::SGraficosMemoria g = graficos_prueba::DibujarGraficosUnaVez("pantallas", EscribirGraficosPantallasMundo);
    return graficos_prueba::GrabarGraficosMemoria(g);
}

// The club pictures (EscribirGraficosClubMundo) in the current game folder.
inline bool GraficosClubPrueba()
{
    static const graficos_prueba::SGraficosMemoria g = graficos_prueba::DibujarGraficosUnaVez("club", EscribirGraficosClubMundo);
    return graficos_prueba::GrabarGraficosMemoria(g);
}
