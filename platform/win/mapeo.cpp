// Read-only memory-mapped files on mmap.
#include "platform/win/mapeo.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "platform/win/rutas.h"

CFicheroMapeado::~CFicheroMapeado()
{
    Cerrar();
}

CFicheroMapeado::CFicheroMapeado(CFicheroMapeado&& otro) noexcept
    : m_pDatos(std::exchange(otro.m_pDatos, nullptr)),
      m_nTamano(std::exchange(otro.m_nTamano, 0)),
      m_bAbierto(std::exchange(otro.m_bAbierto, false))
{
}

CFicheroMapeado& CFicheroMapeado::operator=(CFicheroMapeado&& otro) noexcept
{
    if (this != &otro) {
        Cerrar();
        m_pDatos = std::exchange(otro.m_pDatos, nullptr);
        m_nTamano = std::exchange(otro.m_nTamano, 0);
        m_bAbierto = std::exchange(otro.m_bAbierto, false);
    }
    return *this;
}

bool CFicheroMapeado::Abrir(const char* ruta)
{
    Cerrar();
    std::string real;
    if (!ResolverRuta(ruta, real))
        return false;
    const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    if (st.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED) {
            ::close(fd);
            return false;
        }
        m_pDatos = static_cast<const uint8_t*>(p);
        m_nTamano = static_cast<uint64_t>(st.st_size);
    }
    // The mapping keeps the file's pages; the descriptor is not needed any more.
    ::close(fd);
    m_bAbierto = true;
    return true;
}

void CFicheroMapeado::Cerrar()
{
    if (m_pDatos)
        ::munmap(const_cast<uint8_t*>(m_pDatos), static_cast<std::size_t>(m_nTamano));
    m_pDatos = nullptr;
    m_nTamano = 0;
    m_bAbierto = false;
}
