// CTablaNombres: random first names and surnames of a country.
#include "core/nombres.h"

#include <cstdio>
#include <cstring>

#include "core/formato.h"

namespace {
// Draws random names from a list of first names and one of surnames, and joins them to fit a
// caller's buffer, giving up the full first name and then the end of the surname as space runs
// out. The indexes drawn last are shared state: a draw replaces them, and they are cleared when
// the lists are loaded or emptied. Drawing a first name or surname loads the default country when
// there are no first names.
int Largo(const char* texto)
{
    return texto ? static_cast<int>(std::strlen(texto)) : 0;
}

// The surname alone, cut to the buffer.
char* SoloApellido(const char* apellido, char* buffer, int tam)
{
    const int n = Largo(apellido) < tam - 1 ? Largo(apellido) : tam - 1;
    // A null surname has length 0 and must not reach memcpy.
    if (n > 0)
        std::memcpy(buffer, apellido, static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return buffer;
}
}  // namespace

char* FormatoInicial(const char* nombre, const char* apellido, char* buffer, int tam)
{
    if (!buffer || tam <= 0)
        return buffer;
    // Without a first name there is no initial to write.
    if (Largo(nombre) > 0 && Largo(apellido) + 3 <= tam - 1) {
        // The 3 counts the initial, the full stop and the space: with tam 10, a surname of up to 6
        // characters fits beside the terminator.
        std::snprintf(buffer, static_cast<std::size_t>(tam), "%c. %s", nombre[0], apellido ? apellido : "");
        return buffer;
    }
    return SoloApellido(apellido, buffer, tam);
}

char* FormatoNombre(const char* nombre, const char* apellido, char* buffer, int tam)
{
    if (!buffer || tam <= 0)
        return buffer;
    // "Juan" and "Garcia" need 4 + 1 + 6 = 11 characters, so a tam of 12 holds both, while 11
    // falls through to "J. Garcia".
    if (Largo(nombre) + 1 + Largo(apellido) <= tam - 1) {
        std::snprintf(buffer, static_cast<std::size_t>(tam), "%s %s", nombre ? nombre : "", apellido ? apellido : "");
        return buffer;
    }
    return FormatoInicial(nombre, apellido, buffer, tam);
}

int CTablaNombres::Cargar(uint32_t pais)
{
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, "dbdat\\textos\\nombres.%u", pais);
    const int r1 = m_Nombres.Cargar(ruta);
    std::snprintf(ruta, sizeof ruta, "dbdat\\textos\\apellido.%u", pais);
    const int r2 = m_Apellidos.Cargar(ruta);
    // Indexes into the previous lists mean nothing in the new ones.
    m_nUltimoNombre = -1;
    m_nUltimoApellido = -1;
    return r1 != 0 ? r1 : r2;
}

void CTablaNombres::Vaciar()
{
    m_Nombres.Liberar();
    m_Apellidos.Liberar();
    m_nUltimoNombre = -1;
    m_nUltimoApellido = -1;
}

int CTablaNombres::Sortear(const CListaCadenas& lista, int ultimo)
{
    const int n = lista.GetNum();
    if (n <= 0)
        return -1;
    int i = static_cast<int>(Azar(static_cast<uint32_t>(n)));
    // With a single text the index is 0 again on a redraw, so the loop would never end. A last
    // index of -1 refuses nothing.
    if (n >= 2)
        while (i == ultimo)
            i = static_cast<int>(Azar(static_cast<uint32_t>(n)));
    return i;
}

void CTablaNombres::AsegurarListas()
{
    // Only the first names are tested, but loading replaces both lists.
    if (m_Nombres.GetNum() == 0)
        Cargar(kPaisNombresPorDefecto);
}

const char* CTablaNombres::NombrePropioAleatorio()
{
    AsegurarListas();
    m_nUltimoNombre = Sortear(m_Nombres, m_nUltimoNombre);
    return m_Nombres.GetCadena(m_nUltimoNombre);
}

const char* CTablaNombres::ApellidoAleatorio()
{
    AsegurarListas();
    m_nUltimoApellido = Sortear(m_Apellidos, m_nUltimoApellido);
    return m_Apellidos.GetCadena(m_nUltimoApellido);
}

char* CTablaNombres::NombreCompleto(char* buffer, int tam)
{
    // Drawn in its own statement because the evaluation order of arguments is not fixed, and both
    // draws use the same generator.
    const char* nombre = NombrePropioAleatorio();
    return FormatoNombre(nombre, ApellidoAleatorio(), buffer, tam);
}

char* CTablaNombres::NombreAbreviado(char* buffer, int tam)
{
    const char* nombre = NombrePropioAleatorio();
    return FormatoInicial(nombre, ApellidoAleatorio(), buffer, tam);
}

char* CTablaNombres::NombreAleatorio(char* buffer, int tam)
{
    const char* nombre = NombrePropioAleatorio();
    const int n = m_Apellidos.GetNum();
    // One draw with no redraw on a repeat; the first name's draw has already seen to the lists.
    m_nUltimoApellido = n > 0 ? static_cast<int>(Azar(static_cast<uint32_t>(n))) : -1;
    return FormatoInicial(nombre, m_Apellidos.GetCadena(m_nUltimoApellido), buffer, tam);
}

char* CTablaNombres::NombreActual(char* buffer, int tam)
{
    return FormatoInicial(GetNombreActual(), GetApellidoActual(), buffer, tam);
}

char* CTablaNombres::NombreLibre(char* buffer, int tam, EFormaNombre forma,
                                 const std::function<bool(const char*)>& ocupado)
{
    if (!buffer || tam <= 0)
        return buffer;
    auto sortear = [&] {
        switch (forma) {
        case kCompleto: return NombreCompleto(buffer, tam);
        case kAbreviado: return NombreAbreviado(buffer, tam);
        default: return NombreAleatorio(buffer, tam);
        }
    };
    sortear();
    if (!ocupado || !ocupado(buffer))
        return buffer;
    // The pairs in turn, so that a free one is found when there is one.
    const int nombres = m_Nombres.GetNum(), apellidos = m_Apellidos.GetNum();
    if (nombres <= 0 || apellidos <= 0)
        return buffer;
    // Pairs are numbered first name by first name. With 3 first names and 4 surnames, indexes 1
    // and 2 give 1 * 4 + 2 = 6; the next pair, 7, is 1 and 3, then 8 is 2 and 0, and after 11 the
    // count wraps to 0.
    const int desde = (m_nUltimoNombre < 0 ? 0 : m_nUltimoNombre) * apellidos + (m_nUltimoApellido < 0 ? 0 : m_nUltimoApellido);
    const int pares = nombres * apellidos;
    char prueba[256];
    // Tried in a buffer apart, so the drawn name survives when every pair is refused.
    const int tamPrueba = tam < static_cast<int>(sizeof prueba) ? tam : static_cast<int>(sizeof prueba);
    for (int k = 1; k <= pares; ++k) {
        const int par = (desde + k) % pares;
        const char* nombre = m_Nombres.GetCadena(par / apellidos);
        const char* apellido = m_Apellidos.GetCadena(par % apellidos);
        if (forma == kCompleto)
            FormatoNombre(nombre, apellido, prueba, tamPrueba);
        else
            FormatoInicial(nombre, apellido, prueba, tamPrueba);
        if (ocupado(prueba))
            continue;
        std::snprintf(buffer, static_cast<std::size_t>(tam), "%s", prueba);
        // Keeps NombreActual and the next draw in step with the name handed out.
        m_nUltimoNombre = par / apellidos;
        m_nUltimoApellido = par % apellidos;
        return buffer;
    }
    return buffer;
}
