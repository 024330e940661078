// The engine's file existence test and its hook for data files that do not read.
#include "platform/lienzo/fichero.h"

#include <atomic>
#include <string>
#include <sys/stat.h>

#include "platform/win/rutas.h"

bool CNXFile::ExisteFichero(const char* ruta)
{
    std::string real;
    if (!ruta || !ResolverRuta(ruta, real))
        return false;
    struct stat st {};
    return ::stat(real.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {
std::atomic<FAvisoFicheroIlegible> g_pAvisoIlegible{nullptr};
}  // namespace

void InstalarAvisoFicheroIlegible(FAvisoFicheroIlegible aviso)
{
    g_pAvisoIlegible.store(aviso);
}

bool FicheroIlegible(const char* ruta)
{
    std::string real;
    if (!ruta || !ResolverRuta(ruta, real))
        return false;
    return FicheroIlegibleEn(ruta, real);
}

bool FicheroIlegibleEn(const char* ruta, const std::string& real)
{
    // A missing file is no damage: the readers' callers go on without it as they always did. A
    // folder, a pipe or a device in the file's place, or a file that may not be read, is there and
    // does not read.
    return real.empty() ? false : FicheroIlegiblePor(ruta, MotivoSegunRuta(real));
}

bool FicheroIlegiblePor(const char* ruta, EMotivoIlegible motivo)
{
    if (motivo != EMotivoIlegible::kNinguno && motivo != EMotivoIlegible::kFalta)
        if (FAvisoFicheroIlegible aviso = g_pAvisoIlegible.load())
            aviso(ruta, motivo);
    return false;
}
