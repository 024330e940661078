// The English knock-out cups' shared answers: the update file, the file number, the player hooks,
// the status text and the results page.
#include "competitions/inglaterra/copaeliminatoria.h"

#include <vector>

#include "competitions/actualizacion.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/miembroscomunes.h"

CCopaEliminatoriaIng::CCopaEliminatoriaIng(int32_t id, const char* prefijo, int32_t faseNueva,
                                           int32_t ultimaRondaEstado)
    : CCompeticionUnGrupo(id),
      m_nFase(faseNueva),
      m_szPrefijo(prefijo),
      m_nFaseNueva(faseNueva),
      m_nUltimaRondaEstado(ultimaRondaEstado)
{
}

CCopaEliminatoriaIng::~CCopaEliminatoriaIng() = default;

void CCopaEliminatoriaIng::LimpiarResultado()
{
    m_nFase = m_nFaseNueva;
    m_idCampeon = m_idSubcampeon = 0;
}

void CCopaEliminatoriaIng::MontarEdicion(const uint16_t* const* listas)
{
    PonerBombos(listas);
    if (!PrepararRondas(false))
        return;
    PonerFechas();
    LlenarPrimeraRonda();
}

void CCopaEliminatoriaIng::MontarDesdeRelevo(const CLista<uint16_t>* listas, const int* tamanos, int n)
{
    LimpiarResultado();
    std::vector<const uint16_t*> bombos(static_cast<size_t>(n > 0 ? n : 0));
    for (int b = 0; b < n; ++b)
        bombos[b] = listas[b].GetNum() == tamanos[b] ? listas[b].GetDatos() : nullptr;
    MontarEdicion(bombos.data());
}

bool CCopaEliminatoriaIng::LeerActualizacion()
{
    // Without a file the cup keeps its reset; a file that does not load is kept and answers false.
    if (!::LeerActualizacion(*this, m_szPrefijo, m_nFichero))
        return false;
    return m_bEquiposValidos;
}

bool CCopaEliminatoriaIng::EscribirActualizacion()
{
    if (!::EscribirActualizacion(*this, m_szPrefijo, m_nFichero))
        return false;
    PrepararRondas(true);
    return true;
}

uint16_t CCopaEliminatoriaIng::SetNumeroFichero(uint16_t numero)
{
    return MiembrosComunes::CambiarNumeroFichero(m_nFichero, numero);
}

const char* CCopaEliminatoriaIng::GetTextoNivelObjetivo(int) { return nullptr; }
bool CCopaEliminatoriaIng::EsPaisExtranjero(uint32_t pais) { return MiembrosComunes::PaisNoComunitario(pais); }
int CCopaEliminatoriaIng::GetPuestoActual(uint32_t equipo) { return GetNivelObjetivo(equipo); }

void CCopaEliminatoriaIng::AlAmonestar(CJugador* pJugador) { JugadoresIng::Amonestado(pJugador, GetId()); }
void CCopaEliminatoriaIng::AlExpulsar(CJugador* pJugador) { JugadoresIng::Expulsado(pJugador, GetId()); }

void CCopaEliminatoriaIng::AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t rojas)
{
    JugadoresIng::Tarjetas(pJugador, amonestaciones, rojas, GetId());
}

void CCopaEliminatoriaIng::AnadirEstado(char* texto, int32_t, int32_t)
{
    if (texto && m_nFase >= 0 && m_nFase <= m_nUltimaRondaEstado)
        AnadirValorTexto(texto, "RONDA", m_nFase + 1);
}

CPaginaCompeticion* CCopaEliminatoriaIng::CrearPaginaPrincipal(int grupo)
{
    return PantallasComp::CrearPaginaResultados(this, grupo);
}
