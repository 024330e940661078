// Read-only memory-mapped files: a whole file seen as bytes in memory.
//
// The database archives are mapped, not read: their loaders parse every record
// straight from the mapped bytes. The path goes through the path resolver
// (platform/win/rutas.h). The mapping shows the file as it is on disk: a file
// that another process cuts short while it is mapped is not supported.
#pragma once
#include <cstdint>

#include "platform/win/ficherodatos.h"

class CFicheroMapeado {
public:
    CFicheroMapeado() = default;
    ~CFicheroMapeado();
    CFicheroMapeado(const CFicheroMapeado&) = delete;
    CFicheroMapeado& operator=(const CFicheroMapeado&) = delete;
    CFicheroMapeado(CFicheroMapeado&& otro) noexcept;
    CFicheroMapeado& operator=(CFicheroMapeado&& otro) noexcept;

    // Maps the whole file read-only, closing whatever was open before; the file
    // is opened as every data file is (ficherodatos.h). False, with the reason
    // in Motivo(), when the path is refused, the file is missing, is not a
    // regular file or cannot be mapped. An empty file opens with size 0 and no bytes (Datos()
    // null): there is nothing to map, and the caller decides whether an empty
    // file is acceptable.
    bool Abrir(const char* ruta);
    // Unmaps the bytes; the pointers from Datos() become invalid.
    void Cerrar();

    bool EstaAbierto() const { return m_bAbierto; }
    const uint8_t* Datos() const { return m_pDatos; }
    uint64_t Tamano() const { return m_nTamano; }
    // Why the last Abrir failed (kNinguno after one that succeeded).
    EMotivoIlegible Motivo() const { return m_eMotivo; }

private:
    const uint8_t* m_pDatos = nullptr;
    uint64_t m_nTamano = 0;  // bytes mapped
    bool m_bAbierto = false;
    EMotivoIlegible m_eMotivo = EMotivoIlegible::kFalta;
};
