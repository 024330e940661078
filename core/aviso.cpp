// CNXAviso and CAvisoFechado: values, copies, comparison and streams.
#include "core/aviso.h"

#include <cstring>
#include <new>
#include <utility>

#include "core/contexto.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"

// A negative `maximo` turns the cut off. With the default 255, a 300-byte text gives a 256-byte
// buffer: its first 255 bytes and the terminator. The caller owns the result and frees it with
// delete[].
char* DuplicarTexto(const char* texto, int maximo)
{
    if (!texto)
        return nullptr;
    std::size_t n = std::strlen(texto);
    if (maximo >= 0 && n > static_cast<std::size_t>(maximo))
        n = static_cast<std::size_t>(maximo);
    char* copia = new (std::nothrow) char[n + 1];
    if (!copia)
        CGFXException::SinMemoria();
    std::memcpy(copia, texto, n);
    copia[n] = '\0';
    return copia;
}

// The fields' default initializers run before this body, so the assignment finds both texts null
// and has nothing stale to free.
CNXAviso::CNXAviso(CNXAviso&& otro) noexcept
{
    *this = std::move(otro);
}

CNXAviso& CNXAviso::operator=(const CNXAviso& otro)
{
    if (this == &otro)
        return *this;
    // Copies first, so that a failed allocation leaves this notice as it was.
    char* t1 = DuplicarTexto(otro.m_pszTexto1);
    char* t2 = nullptr;
    try {
        t2 = DuplicarTexto(otro.m_pszTexto2);
    } catch (...) {
        // `t1` belongs to no notice yet, so it has to be freed here when the second copy fails.
        delete[] t1;
        throw;
    }
    LiberarTextos();
    CopiarNumeros(otro);
    m_pszTexto1 = t1;
    m_pszTexto2 = t2;
    return *this;
}

CNXAviso& CNXAviso::operator=(CNXAviso&& otro) noexcept
{
    // Without this test a self-move would free the very texts it is about to take over.
    if (this == &otro)
        return *this;
    LiberarTextos();
    CopiarNumeros(otro);
    // The source gives up its texts, so a single notice frees them; its numbers and flags stay as
    // they were.
    m_pszTexto1 = std::exchange(otro.m_pszTexto1, nullptr);
    m_pszTexto2 = std::exchange(otro.m_pszTexto2, nullptr);
    return *this;
}

void CNXAviso::CopiarNumeros(const CNXAviso& otro)
{
    m_nTipo = otro.m_nTipo;
    m_nVariante = otro.m_nVariante;
    m_nJugador = otro.m_nJugador;
    m_nEquipo = otro.m_nEquipo;
    m_nValor = otro.m_nValor;
    m_bMarca = otro.m_bMarca;
    m_bLeido = otro.m_bLeido;
}

void CNXAviso::LiberarTextos()
{
    delete[] m_pszTexto1;
    delete[] m_pszTexto2;
    m_pszTexto1 = nullptr;
    m_pszTexto2 = nullptr;
}

void CNXAviso::Limpiar()
{
    LiberarTextos();
    m_nTipo = m_nVariante = m_nJugador = m_nEquipo = m_nValor = 0;
    m_bMarca = m_bLeido = 0;
}

void CNXAviso::Iniciar(uint32_t tipo)
{
    // Clearing first frees the old texts, so the Iniciar functions can then store new pointers
    // without leaking.
    Limpiar();
    m_nTipo = tipo;
}

void CNXAviso::IniciarValores(uint32_t tipo, uint32_t jugador, uint32_t equipo)
{
    Iniciar(tipo);
    m_nJugador = jugador;
    m_nEquipo = equipo;
}

void CNXAviso::IniciarTextos(uint32_t tipo, uint32_t valor, const char* texto1, const char* texto2)
{
    IniciarCompleto(tipo, 0, 0, valor, texto1, texto2);
}

void CNXAviso::IniciarCompleto(uint32_t tipo, uint32_t jugador, uint32_t equipo, uint32_t valor,
                               const char* texto1, const char* texto2)
{
    // This frees the current texts before the new ones are copied, so `texto1` and `texto2` must
    // not point into this notice's own texts.
    Iniciar(tipo);
    m_nJugador = jugador;
    m_nEquipo = equipo;
    m_nValor = valor;
    m_pszTexto1 = DuplicarTexto(texto1);
    m_pszTexto2 = DuplicarTexto(texto2);
}

void CNXAviso::SetTexto1(const char* texto)
{
    // The copy is made before the old text goes, so a failed allocation keeps the old text, and
    // passing the notice's own text works.
    char* copia = DuplicarTexto(texto);
    delete[] m_pszTexto1;
    m_pszTexto1 = copia;
}

void CNXAviso::SetTexto2(const char* texto)
{
    char* copia = DuplicarTexto(texto);
    delete[] m_pszTexto2;
    m_pszTexto2 = copia;
}

namespace {

bool TextosIguales(const char* a, const char* b)
{
    // Two absent texts are equal, while an absent text and an empty one differ.
    if (!a || !b)
        return a == b;
    return std::strcmp(a, b) == 0;
}

void EscribirTexto(CNXOutputStream& f, const char* texto)
{
    const std::size_t n = texto ? std::strlen(texto) : 0;
    // The cut comes before the narrowing to one byte: 300 becomes 255, where a bare cast would
    // give 44. Absent and empty texts both write 0 and so both read back as absent.
    const uint8_t largo = static_cast<uint8_t>(n > CNXAviso::kMaxTexto ? CNXAviso::kMaxTexto : n);
    f.WriteOrThrow(largo);
    if (largo)
        f.WriteOrThrow(texto, largo);
}

// Reads a one-byte length and its bytes into a new owned text (null for 0).
char* LeerTexto(CNXInputStream& f)
{
    uint8_t largo = 0;
    f.ReadOrThrow(largo);
    if (largo == 0)
        return nullptr;
    // The largest length, 255, puts the terminator at index 255, the buffer's last place.
    char buffer[CNXAviso::kMaxTexto + 1];
    f.ReadOrThrow(buffer, largo);
    buffer[largo] = '\0';
    return DuplicarTexto(buffer);
}

}  // namespace

bool CNXAviso::operator==(const CNXAviso& otro) const
{
    return m_nTipo == otro.m_nTipo && m_nJugador == otro.m_nJugador && m_nEquipo == otro.m_nEquipo &&
           m_nValor == otro.m_nValor && TextosIguales(m_pszTexto1, otro.m_pszTexto1) &&
           TextosIguales(m_pszTexto2, otro.m_pszTexto2);
}

// The field order must match LeerOrThrow. A notice without texts takes 24 bytes: five numbers of
// 4, two zero lengths and two flags.
void CNXAviso::Escribir(CNXOutputStream& f) const
{
    f.WriteOrThrow(m_nTipo);
    f.WriteOrThrow(m_nVariante);
    f.WriteOrThrow(m_nJugador);
    f.WriteOrThrow(m_nEquipo);
    f.WriteOrThrow(m_nValor);
    EscribirTexto(f, m_pszTexto1);
    EscribirTexto(f, m_pszTexto2);
    f.WriteOrThrow(m_bMarca);
    f.WriteOrThrow(m_bLeido);
}

void CNXAviso::LeerOrThrow(CNXInputStream& f)
{
    // Everything is read into a local notice and moved in at the end, so a throw midway leaves
    // this one untouched and the local's destructor frees any text already read.
    CNXAviso leido;
    f.ReadOrThrow(leido.m_nTipo);
    f.ReadOrThrow(leido.m_nVariante);
    f.ReadOrThrow(leido.m_nJugador);
    f.ReadOrThrow(leido.m_nEquipo);
    f.ReadOrThrow(leido.m_nValor);
    leido.m_pszTexto1 = LeerTexto(f);
    leido.m_pszTexto2 = LeerTexto(f);
    uint8_t marca = 0, leidoFlag = 0;
    f.ReadOrThrow(marca);
    f.ReadOrThrow(leidoFlag);
    // Any nonzero byte becomes 1, so a flag stored as 7 is held as 1.
    leido.m_bMarca = marca ? 1 : 0;
    leido.m_bLeido = leidoFlag ? 1 : 0;
    *this = std::move(leido);
}

bool CNXAviso::Leer(CNXInputStream& f)
{
    try {
        LeerOrThrow(f);
    } catch (int) {
        return false;
    }
    return !f.HasError();
}

CAvisoFechado::CAvisoFechado(const CNXAviso& aviso) : m_Aviso(aviso)
{
    // Without a current date in the context, `m_Fecha` keeps its default value.
    if (CContextoJuego::m_pFechaActual)
        m_Fecha = *CContextoJuego::m_pFechaActual;
}

void CAvisoFechado::Escribir(CNXOutputStream& f) const
{
    m_Aviso.Escribir(f);
    m_Fecha.Escribir(f);
}

void CAvisoFechado::Leer(CNXInputStream& f)
{
    // The throwing read stops a short notice from being followed by a date read. If the date's own
    // read throws, `m_Aviso` already holds the new notice.
    m_Aviso.LeerOrThrow(f);
    m_Fecha.Leer(f);
}
