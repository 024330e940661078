// The small sample world of the application tests.
#include "app_mundo.h"

#include <filesystem>

#include "comun/mundo_del_programa.h"

// The static's initializer builds the world on the first call; later calls return the same path.
const std::string& MundoPequenoApp()
{
    static const std::string carpeta = [] {
        COpcionesMundo opciones;
        opciones.m_bPequeno = true;
        opciones.m_bFotosSoloPrimera = true;
        return MundoDelPrograma("klb-app-mundo", opciones);
    }();
    return carpeta;
}

void CopiarMundoPequeno(const std::string& carpeta)
{
    // Merges into a folder that may already have content; files of the same name are replaced.
    std::filesystem::copy(MundoPequenoApp(), carpeta,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}
