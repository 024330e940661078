// CEscritorFDI: the database archive writer.
#include "core/escritorfdi.h"

#include "core/archivofdi.h"
#include "core/flujomemoria.h"
#include "platform/lienzo/escritorbinario.h"

// Collects named records in memory and lays them out as one archive. Anadir stores a copy of each
// record, Bytes works out the offsets and builds the whole image, and Grabar writes that image to
// disk.
void CEscritorFDI::Anadir(uint32_t id, const std::string& nombre, const std::vector<uint8_t>& registro)
{
    m_aEntradas.push_back({id, nombre.substr(0, 255), registro});
}

std::vector<uint8_t> CEscritorFDI::Bytes() const
{
    CFlujoMemoria f;
    f.Write("NXFI", 4);
    f.Write("v1.0", 4);
    f.Write(uint32_t{0});
    f.Write(uint32_t{0});
    f.Write(static_cast<uint32_t>(m_aEntradas.size()));
    uint32_t tabla = CArchivoFDI::kTamCabecera;
    for (const Entrada& e : m_aEntradas)
        tabla += CArchivoFDI::kTamEntradaMinimo + static_cast<uint32_t>(e.nombre.size());
    // Offsets count from the start of the archive. With a table ending at byte 49 and a first
    // record of 10 bytes, the records start at 49 and 59.
    uint32_t desplazamiento = tabla;
    for (const Entrada& e : m_aEntradas) {
        f.Write(e.id);
        f.Write(static_cast<uint8_t>(e.nombre.size()));
        f.Write(e.nombre.data(), static_cast<int>(e.nombre.size()));
        f.Write(desplazamiento);
        f.Write(static_cast<uint32_t>(e.registro.size()));
        desplazamiento += static_cast<uint32_t>(e.registro.size());
    }
    // Must follow the table's order, since the offsets assume it. An empty record keeps its entry
    // with size 0.
    for (const Entrada& e : m_aEntradas)
        if (!e.registro.empty())
            f.Write(e.registro.data(), static_cast<int>(e.registro.size()));
    return f.Bytes();
}

bool CEscritorFDI::Grabar(const char* ruta) const
{
    const std::vector<uint8_t> bytes = Bytes();
    CNXWriteBinaryFile f;
    if (!f.Open(ruta))
        return false;
    f.Write(bytes.data(), static_cast<int>(bytes.size()));
    return f.Close();
}
