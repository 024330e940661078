// The pictures' refresh: digests of the files, the list of what the generator wrote, the moves.
#include "tools/makeworld/renovargraficos.h"

#include <cerrno>
#include <cstring>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

#include "platform/win/cadenas.h"
#include "platform/win/ficheros.h"
#include "platform/win/rutas.h"

namespace fs = std::filesystem;

namespace {

// A 64-bit FNV-1a digest of a file's bytes; false when it cannot be read.
bool Digesto(const fs::path& ruta, uint64_t& h)
{
    std::ifstream f(ruta, std::ios::binary);
    if (!f)
        return false;
    h = 1469598103934665603ull;
    char trozo[65536];
    // The last read comes back short and sets the fail bit, yet gcount still tells how many bytes
    // arrived, so they are hashed before the loop ends. A file of 70000 bytes gives 65536 and then
    // 4464. An empty file skips the body and keeps the starting value.
    while (f.read(trozo, sizeof trozo) || f.gcount() > 0) {
        for (std::streamsize i = 0; i < f.gcount(); ++i) {
            // Where char is signed, a byte of 0x80 or more would widen to a negative number and
            // flip the upper bits of the digest too; the cast prevents that.
            h ^= static_cast<unsigned char>(trozo[i]);
            h *= 1099511628211ull;
        }
        if (!f)
            break;
    }
    // The end of the file has set the fail bit by now, which is normal; the bad bit alone tells of
    // a read that broke.
    return !f.bad();
}

// The list: path (as the generator names it, with backslashes) -> digest. A line that does not read
// as a digest and a path is skipped.
std::map<std::string, uint64_t> LeerLista(const fs::path& ruta)
{
    // A list that cannot be opened reads as an empty one, and then no picture counts as edited.
    std::map<std::string, uint64_t> lista;
    std::ifstream f(ruta);
    std::string linea;
    while (std::getline(f, linea)) {
        const size_t espacio = linea.find(' ');
        // The digest ends at the first blank, so the path may hold blanks itself. Sixteen hex
        // digits are the most a 64-bit number takes; with this and the check of the digits below,
        // stoull can neither throw nor overflow.
        if (espacio == std::string::npos || espacio == 0 || espacio > 16 || espacio + 1 >= linea.size())
            continue;
        const std::string hex = linea.substr(0, espacio);
        if (hex.find_first_not_of("0123456789abcdef") != std::string::npos)
            continue;
        lista[linea.substr(espacio + 1)] = std::stoull(hex, nullptr, 16);
    }
    return lista;
}

bool EscribirLista(const fs::path& ruta, const std::map<std::string, uint64_t>& lista)
{
    // Written whole beside the list and then renamed over it, so that a write cut short leaves the
    // old list in place. The inner block closes the stream before the rename.
    const fs::path temporal = ruta.string() + ".tmp";
    {
        std::ofstream f(temporal, std::ios::trunc);
        for (const auto& [nombre, h] : lista) {
            char hex[20];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
            f << hex << ' ' << nombre << '\n';
        }
        // Buffered output may fail as late as here; leaving now keeps a cut list from being
        // renamed over the good one.
        if (!f.flush())
            return false;
    }
    std::error_code e;
    fs::rename(temporal, ruta, e);
    return !e;
}

bool Copiar(const fs::path& de, const fs::path& a, std::string& error)
{
    // Through a temporary beside it, renamed over it once whole: a copy cut short (a full disk)
    // leaves the file that was there.
    std::error_code e;
    fs::create_directories(a.parent_path(), e);
    if (CopiarFicheroReal(de.string(), a.string()))
        return true;
    error = a.string() + " cannot be written: " + std::strerror(errno);
    return false;
}

// Works one byte at a time, so accented letters are matched in the program's single-byte encoding;
// that is why Listado passes disk names through NombreEnPrograma first.
std::string Mayusculas(const std::string& nombre)
{
    std::string m = nombre;
    for (char& c : m)
        c = static_cast<char>(MayusculaAnsi(static_cast<unsigned char>(c)));
    return m;
}

bool ExisteReal(const std::string& ruta)
{
    struct stat st;
    // lstat looks at the entry itself, so a symbolic link whose target is gone still counts as a
    // name in use.
    return ::lstat(ruta.c_str(), &st) == 0;
}

}  // namespace

std::map<std::string, std::string>& CBuscadorRutasMundo::Listado(const std::string& carpeta)
{
    auto it = m_aListados.find(carpeta);
    if (it != m_aListados.end())
        return it->second;
    // The entry is made before the folder is opened: a folder that does not exist yet is
    // remembered as empty, and Anadido fills it in as files are made.
    std::map<std::string, std::string>& listado = m_aListados[carpeta];
    if (DIR* dir = ::opendir(carpeta.c_str())) {
        while (const dirent* e = ::readdir(dir)) {
            const std::string nombre = e->d_name;
            if (nombre == "." || nombre == "..")
                continue;
            std::string& visto = listado[Mayusculas(NombreEnPrograma(nombre.c_str()))];
            // Among names that differ in case alone the first in byte order stays, whatever order
            // readdir gives them: of foto.bmp and Foto.bmp, Foto.bmp.
            if (visto.empty() || nombre < visto)
                visto = nombre;
        }
        ::closedir(dir);
    }
    return listado;
}

bool CBuscadorRutasMundo::Resolver(const std::string& ruta, std::string& real)
{
    real.clear();
    const size_t barra = ruta.rfind('\\');
    // A path with no folder part, or with nothing before or after its last backslash, goes whole
    // to ResolverRuta; the cached route below needs both halves.
    if (barra == std::string::npos || barra == 0 || barra + 1 >= ruta.size())
        return ResolverRuta(ruta.c_str(), real);
    const std::string carpeta = ruta.substr(0, barra), nombre = ruta.substr(barra + 1);
    if (nombre == "." || nombre == ".." || nombre.find(':') != std::string::npos)
        return ResolverRuta(ruta.c_str(), real);
    // Keyed by the folder as the program spells it. A refused folder is not kept, so it is asked
    // for again next time.
    auto it = m_aCarpetas.find(carpeta);
    if (it == m_aCarpetas.end()) {
        std::string realCarpeta;
        if (!ResolverRuta(carpeta.c_str(), realCarpeta))
            return false;
        it = m_aCarpetas.emplace(carpeta, realCarpeta).first;
    }
    const std::string& realCarpeta = it->second;
    // The name as written when it is there; else an entry equal but for case; else the name as is.
    const std::string enDisco = realCarpeta + "/" + NombreEnDisco(nombre.c_str());
    if (ExisteReal(enDisco)) {
        real = enDisco;
        return true;
    }
    // Reached when the exact spelling is not on the disk, so a folder is listed at the first name
    // that needs it. True comes back for a missing file too: the caller has to check that it
    // exists.
    const std::map<std::string, std::string>& listado = Listado(realCarpeta);
    const auto visto = listado.find(Mayusculas(nombre));
    real = visto != listado.end() ? realCarpeta + "/" + visto->second : enDisco;
    return true;
}

void CBuscadorRutasMundo::Anadido(const std::string& real)
{
    const size_t barra = real.rfind('/');
    if (barra == std::string::npos)
        return;
    const auto it = m_aListados.find(real.substr(0, barra));
    if (it == m_aListados.end())
        return;  // read when first needed, with the file in it
    const std::string nombre = real.substr(barra + 1);
    // The same key and the same choice between look-alikes as in Listado, so the kept listing
    // matches what a fresh reading would give.
    std::string& visto = it->second[Mayusculas(NombreEnPrograma(nombre.c_str()))];
    if (visto.empty() || nombre < visto)
        visto = nombre;
}

std::string RutaProgramaDeRelativa(const fs::path& rel)
{
    std::string ruta = NombreEnPrograma(rel.generic_string().c_str());
    std::replace(ruta.begin(), ruta.end(), '/', '\\');
    return ruta;
}

namespace {

std::string EnMinusculas(std::string texto)
{
    std::transform(texto.begin(), texto.end(), texto.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return texto;
}

}  // namespace

bool EsGraficoMundo(const fs::path& ruta)
{
    // The last extension alone counts, so copies kept as NAME.bmp.anterior or NAME.bmp.nuevo are
    // not taken for pictures.
    const std::string ext = EnMinusculas(ruta.extension().string());
    return ext == ".bmp" || ext == ".jpg" || ext == ".gif" || ext == ".png";
}

bool EsPaginaMundo(const fs::path& rel)
{
    const std::string ext = EnMinusculas(rel.extension().string());
    if (ext != ".htm" && ext != ".html")
        return false;
    // An empty path has no first component to read, hence the test. For web/es/index.html the
    // first is web.
    const std::string primera = rel.begin() == rel.end() ? std::string() : EnMinusculas(rel.begin()->string());
    return primera == "ayuda" || primera == "web";
}

bool RenovarGraficosMundo(const fs::path& nuevo, const std::string& juego, SRenovacionGraficos& r, std::string& error)
{
    SetCarpetaJuego(juego);
    const fs::path rutaLista = fs::path(juego) / kListaGraficosMundo;
    std::map<std::string, uint64_t> lista = LeerLista(rutaLista);
    std::vector<fs::path> ficheros;
    for (const auto& e : fs::recursive_directory_iterator(nuevo))
        if (e.is_regular_file() && (EsGraficoMundo(e.path()) || EsPaginaMundo(fs::relative(e.path(), nuevo))))
            ficheros.push_back(fs::relative(e.path(), nuevo));
    // The order of a directory walk is unspecified; sorting fixes the order of the moves, and so
    // which files are done before an error stops the run.
    std::sort(ficheros.begin(), ficheros.end());
    bool bien = true;
    CBuscadorRutasMundo buscador;
    for (const fs::path& rel : ficheros) {
        // The list keeps the name as read from the disk, as it always has.
        std::string nombre = rel.generic_string();
        std::replace(nombre.begin(), nombre.end(), '/', '\\');
        const fs::path origen = nuevo / rel;
        uint64_t hNuevo = 0;
        std::string real;
        if (!Digesto(origen, hNuevo) || !buscador.Resolver(RutaProgramaDeRelativa(rel), real)) {
            error = (fs::path(juego) / rel).string() + " cannot be written";
            bien = false;
            break;
        }
        uint64_t hActual = 0;
        const bool existe = fs::is_regular_file(real) && Digesto(real, hActual);
        if (!existe) {
            if (!Copiar(origen, real, error)) {
                bien = false;
                break;
            }
            // Without this, a later file whose name differs in case alone would miss the new one
            // and be written as a second file.
            buscador.Anadido(real);
            ++r.nuevos;
        } else if (hActual == hNuevo) {
            ++r.iguales;
        } else {
            const auto visto = lista.find(nombre);
            // Three digests decide. With A in the list, B on the disk and C fresh, B is an edit
            // and stays; with A in the list and A on the disk, C replaces it. A file the list
            // lacks is replaced as well, its old contents kept beside.
            if (visto != lista.end() && visto->second != hActual) {
                // Edited since the generator wrote it: the user's picture stays.
                if (!Copiar(origen, real + ".nuevo", error)) {
                    bien = false;
                    break;
                }
                ++r.conservados;
                continue;  // the list keeps the digest of what the generator wrote last
            }
            // The old file is copied aside first: if that fails, the || stops before the picture
            // itself is touched.
            if (!Copiar(real, real + ".anterior", error) || !Copiar(origen, real, error)) {
                bien = false;
                break;
            }
            ++r.renovados;
        }
        // Reached for new, equal and replaced files alike, so an equal file that the list lacked
        // is listed from now on.
        lista[nombre] = hNuevo;
    }
    // The list is written even after a failed copy, so that the files already moved are known next
    // time; the message of the earlier failure is kept.
    if (!EscribirLista(rutaLista, lista) && bien) {
        error = rutaLista.string() + " cannot be written";
        bien = false;
    }
    return bien;
}

const char* const kArchivosNombresMundo[3] = {"dbdat\\eq00022.fdi", "dbdat\\est00022.fdi", "dbdat\\jug99022.fdi"};

namespace {

// The games kept in a folder of the game folder whose names end in `fin` and begin with `inicio`
// (both compared ignoring case).
void PartidasEn(const std::string& carpeta, const std::string& inicio, const std::string& fin,
                std::vector<std::string>& partidas)
{
    std::error_code e;
    if (!fs::is_directory(carpeta, e))
        return;
    std::vector<std::string> halladas;
    for (const auto& f : fs::directory_iterator(carpeta, e)) {
        const std::string nombre = Mayusculas(f.path().filename().string());
        // The length test keeps start and end from sharing letters and the subtraction from
        // wrapping: PARTIDA1.SAV has 12 characters against 7 + 4. Both inicio and fin must come in
        // upper case, as the name does here.
        if (f.is_regular_file(e) && nombre.size() >= inicio.size() + fin.size() && nombre.rfind(inicio, 0) == 0 &&
            nombre.compare(nombre.size() - fin.size(), fin.size(), fin) == 0)
            halladas.push_back(f.path().string());
    }
    std::sort(halladas.begin(), halladas.end());
    partidas.insert(partidas.end(), halladas.begin(), halladas.end());
}

// A program path of the database ("dbdat\\eq00022.fdi") as the generator writes it in its own folder.
fs::path RelativaDePrograma(const std::string& ruta)
{
    std::string r = ruta;
    std::replace(r.begin(), r.end(), '\\', '/');
    return fs::path(r);
}

}  // namespace

bool RenovarNombresMundo(const fs::path& nuevo, const std::string& juego, SRenovacionNombres& r, std::string& error)
{
    SetCarpetaJuego(juego);
    CBuscadorRutasMundo buscador;
    // Sets mismo when both files exist and have equal digests. The return value answers another
    // question, whether the path could be looked up at all.
    auto iguales = [&](const char* ruta, bool& mismo, std::string* real) {
        std::string enJuego;
        uint64_t a = 0, b = 0;
        mismo = buscador.Resolver(ruta, enJuego) && fs::is_regular_file(enJuego) && Digesto(enJuego, a) &&
                Digesto(nuevo / RelativaDePrograma(ruta), b) && a == b;
        if (real)
            *real = enJuego;
        return !enJuego.empty();
    };
    for (const char* ruta : {"dbdat\\jug00022.fdi", "dbdat\\ent00022.fdi"}) {
        bool mismo = false;
        iguales(ruta, mismo, nullptr);
        // A file missing on either side also counts as another world. That is an outcome told
        // through r, not an error.
        if (!mismo) {
            r.otroMundo = true;
            return true;
        }
    }
    // Changes are gathered first and written after the checks below, so that a saved game found
    // later leaves the archives untouched.
    std::vector<std::pair<fs::path, std::string>> cambiados;  // fresh file, the folder's
    for (const char* ruta : kArchivosNombresMundo) {
        bool mismo = false;
        std::string real;
        if (!iguales(ruta, mismo, &real)) {
            error = fs::path(juego).string() + ": " + ruta + " cannot be looked up";
            return false;
        }
        // An archive the fresh folder lacks is passed over, and the game's own stays.
        if (!mismo && fs::is_regular_file(nuevo / RelativaDePrograma(ruta)))
            cambiados.emplace_back(nuevo / RelativaDePrograma(ruta), real);
    }
    if (cambiados.empty())
        return true;
    std::string carpeta;
    if (buscador.Resolver("save", carpeta))
        PartidasEn(carpeta, "PARTIDA", ".SAV", r.partidas);
    if (buscador.Resolver("online", carpeta))
        PartidasEn(carpeta, "", ".PARTIDA", r.partidas);
    if (!r.partidas.empty())
        return true;
    for (const auto& [origen, real] : cambiados) {
        // An archive the game folder lacked has nothing to keep beside it, but it still counts in
        // r.renovados.
        if (fs::is_regular_file(real) && !Copiar(real, real + ".anterior", error))
            return false;
        if (!Copiar(origen, real, error))
            return false;
        ++r.renovados;
    }
    return true;
}
