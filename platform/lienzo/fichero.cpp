// The engine's file existence test.
#include "platform/lienzo/fichero.h"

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
