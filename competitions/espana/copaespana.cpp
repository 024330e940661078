// The Spanish cups' shared answers.
#include "competitions/espana/copaespana.h"

#include "competitions/enlacepantallascomp.h"
#include "competitions/miembroscomunes.h"
#include "competitions/textoscomp.h"

uint16_t CCopaEspana::SetNumeroFichero(uint16_t numero)
{
    return MiembrosComunes::CambiarNumeroFichero(m_nNumeroFichero, numero);
}

CPaginaCompeticion* CCopaEspana::CrearPaginaPrincipal(int grupo)
{
    return PantallasComp::CrearPaginaResultados(this, grupo);
}

const char* CCopaEspana::GetTextoLimitePlantilla()
{
    return TextosComp::ErrorExtr5();
}

const char* CCopaEspana::GetTextoLimiteAlineacion()
{
    return TextosComp::ErrorExtrAli3();
}

bool CCopaEspana::EsPaisExtranjero(uint32_t pais)
{
    return MiembrosComunes::PaisNoComunitario(pais);
}

char* CCopaEspana::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    if (grupo != 0 || tam <= 0)
        return nullptr;
    return GetNombre(buffer, tam);
}
