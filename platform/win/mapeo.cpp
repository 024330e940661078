// Read-only memory-mapped files on mmap.
#include "platform/win/mapeo.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "platform/win/ficherodatos.h"
#include "platform/win/rutas.h"

CFicheroMapeado::~CFicheroMapeado()
{
    Cerrar();
}

// The source is left closed, with null, 0 and false, so its destructor unmaps nothing and the
// bytes have one owner; its reason is copied, not reset.
CFicheroMapeado::CFicheroMapeado(CFicheroMapeado&& otro) noexcept
    : m_pDatos(std::exchange(otro.m_pDatos, nullptr)),
      m_nTamano(std::exchange(otro.m_nTamano, 0)),
      m_bAbierto(std::exchange(otro.m_bAbierto, false)),
      m_eMotivo(otro.m_eMotivo)
{
}

CFicheroMapeado& CFicheroMapeado::operator=(CFicheroMapeado&& otro) noexcept
{
    // Without this test a self-move would unmap the very bytes it is meant to keep.
    if (this != &otro) {
        Cerrar();
        m_pDatos = std::exchange(otro.m_pDatos, nullptr);
        m_nTamano = std::exchange(otro.m_nTamano, 0);
        m_bAbierto = std::exchange(otro.m_bAbierto, false);
        m_eMotivo = otro.m_eMotivo;
    }
    return *this;
}

bool CFicheroMapeado::Abrir(const char* ruta)
{
    Cerrar();
    // Set beforehand because a path the resolver refuses returns before the opener can give a
    // reason.
    m_eMotivo = EMotivoIlegible::kFalta;
    std::string real;
    if (!ResolverRuta(ruta, real))
        return false;
    // Through the data files' opener: only a regular file, never waited on.
    CFicheroDatosAbierto f;
    if (!f.Abrir(real)) {
        m_eMotivo = f.Motivo();
        return false;
    }
    // mmap fails on a length of 0, so an empty file skips it and still ends up open.
    if (f.Tamano() > 0) {
        void* p = ::mmap(nullptr, static_cast<std::size_t>(f.Tamano()), PROT_READ, MAP_PRIVATE, f.Descriptor(), 0);
        if (p == MAP_FAILED) {
            m_eMotivo = EMotivoIlegible::kDanado;
            return false;
        }
        m_pDatos = static_cast<const uint8_t*>(p);
        m_nTamano = f.Tamano();
    }
    // The mapping keeps the file's pages; the descriptor is closed with the opener.
    m_eMotivo = EMotivoIlegible::kNinguno;
    m_bAbierto = true;
    return true;
}

void CFicheroMapeado::Cerrar()
{
    // Null after an empty file or an earlier close, which makes repeated calls harmless. The
    // reason is not touched here, so Motivo() outlives the mapping.
    if (m_pDatos)
        ::munmap(const_cast<uint8_t*>(m_pDatos), static_cast<std::size_t>(m_nTamano));
    m_pDatos = nullptr;
    m_nTamano = 0;
    m_bAbierto = false;
}
