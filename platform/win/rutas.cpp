// The path resolver: Windows-style paths of the program to real paths inside the game folder.
#include "platform/win/rutas.h"

#include <cctype>
#include <dirent.h>
#include <sys/stat.h>

#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/win/cadenas.h"

namespace {

std::mutex& CerrojoCarpeta()
{
    static std::mutex cerrojo;
    return cerrojo;
}

// Function-local so that it is usable from other static initializers.
std::string& CarpetaJuego()
{
    static std::string carpeta;
    return carpeta;
}

// Absolute, normalized, without a trailing slash (except the root itself).
std::string Normalizar(const std::string& carpeta)
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(carpeta.empty() ? "." : carpeta, ec);
    if (ec)
        p = carpeta;
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

bool Existe(const std::string& ruta)
{
    struct stat st;
    return ::lstat(ruta.c_str(), &st) == 0;
}

bool IgualesSinCaso(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (MayusculaAnsi(static_cast<unsigned char>(*a)) != MayusculaAnsi(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// The entry of `carpeta` whose name, read as the program reads it (NombreEnPrograma),
// equals `nombre` ignoring case; when several do, the first in byte order, so
// that the answer does not depend on the order of the folder listing. Empty
// when there is none.
std::string BuscarSinCaso(const std::string& carpeta, const std::string& nombre)
{
    std::string mejor;
    DIR* dir = ::opendir(carpeta.c_str());
    if (!dir)
        return mejor;
    while (const dirent* e = ::readdir(dir)) {
        if (IgualesSinCaso(NombreEnPrograma(e->d_name).c_str(), nombre.c_str()) && (mejor.empty() || mejor > e->d_name))
            mejor = e->d_name;
    }
    ::closedir(dir);
    return mejor;
}

// Splits the path into its components below the base, or fails when the path
// leaves the base or holds an invalid component.
bool Componentes(const std::string& base, const char* ruta, std::vector<std::string>& partes)
{
    std::string s(ruta);
    for (char& c : s)
        if (c == '\\')
            c = '/';

    const bool unidad = s.size() >= 2 && s[1] == ':' &&
                        ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
    if (unidad) {
        // "C:x" (current folder of the drive) and "C:\x" (its root) both name
        // the game folder.
        s.erase(0, 2);
    } else if (!s.empty() && s[0] == '/') {
        // An absolute path is taken only when it already lies in the base.
        if (s.compare(0, base.size(), base) != 0)
            return false;
        if (s.size() > base.size() && s[base.size()] != '/' && base != "/")
            return false;
        s.erase(0, base.size());
    }

    std::size_t i = 0;
    while (i <= s.size()) {
        std::size_t fin = s.find('/', i);
        if (fin == std::string::npos)
            fin = s.size();
        std::string parte = s.substr(i, fin - i);
        i = fin + 1;
        if (parte.empty() || parte == ".")
            continue;
        if (parte == "..") {
            if (partes.empty())
                return false;
            partes.pop_back();
            continue;
        }
        if (parte.find(':') != std::string::npos)
            return false;
        partes.push_back(std::move(parte));
    }
    return true;
}

}  // namespace

void SetCarpetaJuego(const std::string& carpeta)
{
    std::lock_guard<std::mutex> lock(CerrojoCarpeta());
    CarpetaJuego() = Normalizar(carpeta);
}

const std::string& GetCarpetaJuego()
{
    std::lock_guard<std::mutex> lock(CerrojoCarpeta());
    std::string& carpeta = CarpetaJuego();
    if (carpeta.empty())
        carpeta = Normalizar(".");
    return carpeta;
}

bool ResolverRutaEn(const std::string& baseDada, const char* ruta, std::string& real)
{
    real.clear();
    if (!ruta || !*ruta || baseDada.empty())
        return false;
    const std::string base = Normalizar(baseDada);

    std::vector<std::string> partes;
    if (!Componentes(base, ruta, partes))
        return false;

    std::string actual = base;
    bool enDisco = true;  // every component so far exists, so the folder can be searched
    for (const std::string& parte : partes) {
        std::string siguiente = (actual == "/" ? "" : actual) + "/" + NombreEnDisco(parte.c_str());
        if (enDisco && !Existe(siguiente)) {
            const std::string encontrado = BuscarSinCaso(actual, parte);
            if (encontrado.empty())
                enDisco = false;
            else
                siguiente = (actual == "/" ? "" : actual) + "/" + encontrado;
        }
        actual = std::move(siguiente);
    }
    real = std::move(actual);
    return true;
}

bool ResolverRuta(const char* ruta, std::string& real)
{
    return ResolverRutaEn(GetCarpetaJuego(), ruta, real);
}

std::string RutaParaUsuario(const char* ruta)
{
    std::string r = ruta ? ruta : "";
    // The drive letter maps to the game folder: "C:actliga\X.CPT" and "C:\save\x" are below it.
    if (r.size() >= 2 && std::isalpha(static_cast<unsigned char>(r[0])) && r[1] == ':')
        r.erase(0, r.size() > 2 && (r[2] == '\\' || r[2] == '/') ? 3 : 2);
    for (char& c : r)
        if (c == '\\')
            c = '/';
    return r;
}

std::string NombreEnDisco(const char* nombre)
{
    return AnsiAUtf8(nombre);
}

std::string NombreEnPrograma(const char* nombre)
{
    std::string ansi;
    if (!Utf8AAnsiExacto(nombre, ansi))
        ansi = nombre ? nombre : "";
    return ansi;
}

char LetraUnidadActual()
{
    return 'C';
}
