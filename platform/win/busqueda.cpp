// Directory search by pattern through the path resolver.
#include "platform/win/busqueda.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "platform/win/cadenas.h"
#include "platform/win/rutas.h"

namespace {

// Lists the directory entries whose names match a wildcard pattern, ignoring case, and steps
// through them one at a time. BuscarFicheros splits the pattern into folder and name, resolves the
// folder, then filters and sorts its entries. Primero stores that whole list, and Siguiente and
// the getters only move over it, so later changes on disk stay unseen until Primero runs again.
unsigned char Mayuscula(char c)
{
    return MayusculaAnsi(static_cast<unsigned char>(c));
}

// Wildcard match with backtracking to the last '*' (linear in practice, no
// recursion whatever the pattern).
bool Coincide(const char* p, const char* n)
{
    const char* estrella = nullptr;  // last '*' of the pattern seen
    const char* retorno = nullptr;   // name position that the '*' covers up to
    while (*n) {
        if (*p == '*') {
            estrella = p++;
            retorno = n;
        } else if (*p == '?' || (*p && Mayuscula(*p) == Mayuscula(*n))) {
            ++p;
            ++n;
        } else if (estrella) {
            // Lets the last '*' cover one more character and retries from there: with "*.rpl" on
            // "a.b.rpl" the first dot leads to a mismatch at 'b', and the star grows until it
            // covers "a.b".
            p = estrella + 1;
            n = ++retorno;
        } else {
            return false;
        }
    }
    // Trailing stars may cover nothing, so "a*" matches "a".
    while (*p == '*')
        ++p;
    return *p == '\0';
}

bool MenorSinCaso(const SFicheroEncontrado& a, const SFicheroEncontrado& b)
{
    const std::size_t n = std::min(a.nombre.size(), b.nombre.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = Mayuscula(a.nombre[i]), y = Mayuscula(b.nombre[i]);
        if (x != y)
            return x < y;
    }
    if (a.nombre.size() != b.nombre.size())
        return a.nombre.size() < b.nombre.size();
    // Names that differ only in case fall back to a byte comparison, so the result does not depend
    // on the directory's own order.
    return a.nombre < b.nombre;
}

}  // namespace

bool CoincidePatron(const char* patron, const char* nombre)
{
    if (!patron || !nombre)
        return false;
    if (Coincide(patron, nombre))
        return true;
    // "x.*" also matches "x" with no extension at all.
    const std::size_t l = std::strlen(patron);
    // "*.*" is retried as "*", and so matches every name without a dot.
    if (l >= 2 && patron[l - 2] == '.' && patron[l - 1] == '*' && !std::strchr(nombre, '.')) {
        const std::string sinExtension(patron, l - 2);
        return Coincide(sinExtension.c_str(), nombre);
    }
    return false;
}

std::vector<SFicheroEncontrado> BuscarFicheros(const char* patron)
{
    std::vector<SFicheroEncontrado> encontrados;
    if (!patron || !*patron)
        return encontrados;

    // Folder part and name pattern: "goles\*.rpl" -> "goles\" and "*.rpl";
    // "*.rpl" and "C:*.rpl" search the game folder.
    const std::string completo(patron);
    std::size_t corte = completo.find_last_of("\\/");
    // Cutting after the colon splits "C:*.rpl" into "C:" and "*.rpl".
    if (corte == std::string::npos && completo.size() >= 2 && completo[1] == ':')
        corte = 1;
    const std::string carpeta = corte == std::string::npos ? std::string(".") : completo.substr(0, corte + 1);
    const std::string patronNombre = corte == std::string::npos ? completo : completo.substr(corte + 1);
    // A pattern that ends in a separator, or has wildcards in its folder part, finds nothing.
    if (patronNombre.empty() || carpeta.find_first_of("*?") != std::string::npos)
        return encontrados;

    std::string real;
    if (!ResolverRuta(carpeta.c_str(), real))
        return encontrados;
    DIR* dir = ::opendir(real.c_str());
    if (!dir)
        return encontrados;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        std::string nombre = NombreEnPrograma(e->d_name);
        if (!CoincidePatron(patronNombre.c_str(), nombre.c_str()))
            continue;
        SFicheroEncontrado f;
        f.nombre = std::move(nombre);
        struct stat st;
        // The path uses the raw directory name, not the converted one, because stat needs the name
        // as it is on disk.
        const std::string ruta = (real == "/" ? "" : real) + "/" + e->d_name;
        // An entry whose stat fails, such as a dangling link, is still listed.
        if (::stat(ruta.c_str(), &st) == 0) {
            f.carpeta = S_ISDIR(st.st_mode);
            f.tamano = f.carpeta ? 0 : static_cast<uint64_t>(st.st_size);
        }
        encontrados.push_back(std::move(f));
    }
    ::closedir(dir);
    std::sort(encontrados.begin(), encontrados.end(), MenorSinCaso);
    return encontrados;
}

bool CBusquedaFicheros::Primero(const char* patron)
{
    m_aEntradas = BuscarFicheros(patron);
    m_nActual = 0;
    return !m_aEntradas.empty();
}

bool CBusquedaFicheros::Siguiente()
{
    if (m_nActual >= m_aEntradas.size())
        return false;
    // From the last entry the index moves one past the end, where the getters return empty values
    // and further calls leave it.
    ++m_nActual;
    return m_nActual < m_aEntradas.size();
}

void CBusquedaFicheros::Cerrar()
{
    m_aEntradas.clear();
    m_nActual = 0;
}

const char* CBusquedaFicheros::Nombre() const
{
    // The pointer belongs to the stored list and is good only until the next Primero or Cerrar.
    return m_nActual < m_aEntradas.size() ? m_aEntradas[m_nActual].nombre.c_str() : "";
}

uint64_t CBusquedaFicheros::Tamano() const
{
    return m_nActual < m_aEntradas.size() ? m_aEntradas[m_nActual].tamano : 0;
}

bool CBusquedaFicheros::EsCarpeta() const
{
    return m_nActual < m_aEntradas.size() && m_aEntradas[m_nActual].carpeta;
}
