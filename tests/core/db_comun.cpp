// The sample worlds of the database tests, each built once per test program.
#include "db_comun.h"

#include "comun/mundo_del_programa.h"

namespace {

std::string Construir(bool pequeno)
{
    COpcionesMundo opciones;
    opciones.m_bPequeno = pequeno;
    // The whole world's tests read the database: the lower divisions' photos are left out.
    opciones.m_bFotosSoloPrimera = !pequeno;
    return MundoDelPrograma(pequeno ? "klb-mundo-pequeno" : "klb-mundo", opciones);
}

}  // namespace

const std::string& bd::MundoPequeno()
{
    static const std::string carpeta = Construir(true);
    return carpeta;
}

const std::string& bd::MundoCompleto()
{
    static const std::string carpeta = Construir(false);
    return carpeta;
}
