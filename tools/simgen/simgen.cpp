// The generator's driver: file writing under the game folder and the whole data set in order.
#include "tools/simgen/simgen.h"

#include <filesystem>
#include <fstream>

#include "platform/win/rutas.h"

bool CreaCarpetasSimgen(const char* ruta)
{
    std::string real;
    if (!ResolverRuta(ruta, real))
        return false;
    const std::filesystem::path carpeta = std::filesystem::path(real).parent_path();
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    // The disk is asked instead of `ec`, so a folder that was already there counts as success.
    return std::filesystem::is_directory(carpeta);
}

bool EscribeFicheroSimgen(const char* ruta, const std::vector<uint8_t>& datos, CResumenSimgen& resumen)
{
    // The folders first, so that the resolver matches their spelling on disk.
    if (!CreaCarpetasSimgen(ruta))
        return false;
    std::string real;
    if (!ResolverRuta(ruta, real))
        return false;
    // The bytes go to a sibling file first, so a write that fails midway leaves any earlier file
    // at `real` as it was.
    const std::string temporal = real + ".tmp";
    {
        // The stream lives in its own block so that it is flushed and closed before the rename.
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        if (!f)
            return false;
        f.write(reinterpret_cast<const char*>(datos.data()), static_cast<std::streamsize>(datos.size()));
        if (!f)
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporal, real, ec);
    if (ec)
        return false;
    // Counted only once the file is in place under its final name.
    ++resumen.m_nFicheros;
    resumen.m_nBytes += datos.size();
    return true;
}

bool GeneraSimgen(const COpcionesSimgen& opciones, CResumenSimgen* resumen)
{
    CResumenSimgen propio;
    // The counts add to whatever the caller's summary already holds; nothing is reset here.
    CResumenSimgen& r = resumen ? *resumen : propio;
    if (!GeneraAnimacionesSimgen(opciones.m_nSemilla, r) || !GeneraModelosSimgen(opciones, r) ||
        !GeneraImagenesSimgen(opciones, r))
        return false;
    // Failed checks only add lines to `m_Errores`; the result stays true, so a caller has to read
    // that list.
    CompruebaAnimacionesSimgen(opciones.m_nSemilla, r.m_Errores);
    return true;
}
