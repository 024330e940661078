// The light stub competition of a league of an inactive country.
#include "competitions/competicionstub.h"

#include <cstring>

#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/nombrescompeticion.h"
#include "platform/lienzo/flujo.h"

namespace {
constexpr int kBytesEtiqueta = 6;  // "CSTUB" and 0x1A

void EtiquetaStub(char (&etiqueta)[kBytesEtiqueta])
{
    std::memcpy(etiqueta, CCompeticionStub::kEtiqueta, kBytesEtiqueta - 1);
    etiqueta[kBytesEtiqueta - 1] = 0x1A;
}
}  // namespace

CCompeticionStub::CCompeticionStub(const int32_t& id)
    : CCompeticion(id), m_pInfo(InfoLiga(id)), m_pNombres(NombresCompeticion(id))
{
}

bool CCompeticionStub::CargarPlantilla(int)
{
    return true;
}

bool CCompeticionStub::CargarPlantillaGrupos(int)
{
    return true;
}

bool CCompeticionStub::CambioTemporada(int32_t, bool, void**)
{
    return true;
}

const CDescriptorCompeticion& CCompeticionStub::GetDescriptor() const
{
    return m_pInfo ? m_pInfo->m_descriptor : CCompeticion::GetDescriptor();
}

char* CCompeticionStub::GetNombre(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombre(), buffer, tam);
}

const char* CCompeticionStub::GetTextoNombre()
{
    return m_pNombres ? m_pNombres->m_pfnNombre() : nullptr;
}

char* CCompeticionStub::GetNombreCorto(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombreCorto(), buffer, tam);
}

const char* CCompeticionStub::GetTextoNombreCorto()
{
    return m_pNombres ? m_pNombres->m_pfnCorto() : nullptr;
}

bool CCompeticionStub::Guardar(CNXOutputStream& fichero)
{
    if (!fichero.IsOpen())
        return false;
    const int32_t inicio = fichero.GetPosition();
    char etiqueta[kBytesEtiqueta];
    EtiquetaStub(etiqueta);
    // A list that cannot be written fails the whole record (nothing is reported as saved).
    if (fichero.Write(etiqueta, kBytesEtiqueta) != kBytesEtiqueta || !m_aEquipos.Guardar(fichero) ||
        !m_aLista3.Guardar(fichero) || !m_aLista2.Guardar(fichero)) {
        fichero.Seek(inicio);
        return false;
    }
    return true;
}

bool CCompeticionStub::Cargar(CNXInputStream& fichero)
{
    if (!fichero.IsOpen())
        return false;
    const int32_t inicio = fichero.GetPosition();
    char esperada[kBytesEtiqueta], leida[kBytesEtiqueta];
    EtiquetaStub(esperada);
    if (fichero.Read(leida, kBytesEtiqueta) != kBytesEtiqueta || std::memcmp(leida, esperada, kBytesEtiqueta) != 0 ||
        !m_aEquipos.Cargar(fichero) || !m_aLista3.Cargar(fichero) || !m_aLista2.Cargar(fichero)) {
        fichero.Seek(inicio);
        return false;
    }
    return true;
}

uint16_t CCompeticionStub::SetNumeroFichero(uint16_t)
{
    return 0;
}

bool CCompeticionStub::BuscarPartido(CPartido*&, const CNXDate&, uint32_t, char*, int)
{
    return false;
}

bool CCompeticionStub::TienePartido(const CNXDate&, uint32_t)
{
    return false;
}

int CCompeticionStub::GetNumEquipos()
{
    return m_aEquipos.GetNum();
}

uint16_t CCompeticionStub::GetEquipo(int indice)
{
    // The leagues played in groups have no single entrant list to index.
    if ((m_pInfo && m_pInfo->m_bEnGrupos) || indice < 0 || indice >= m_aEquipos.GetNum())
        return 0;
    return m_aEquipos[indice];
}

bool CCompeticionStub::EsParticipante(uint32_t)
{
    return false;
}

int CCompeticionStub::GetNumGrupos()
{
    return 1;
}

int CCompeticionStub::GetNumEquiposGrupo(int)
{
    return m_aEquipos.GetNum();
}

uint16_t CCompeticionStub::GetEquipoGrupo(int, int indice)
{
    if (indice < 0 || indice >= m_aEquipos.GetNum())
        return 0;
    return m_aEquipos[indice];
}

bool CCompeticionStub::EsEquipoDeGrupo(int, uint32_t)
{
    return false;
}

bool CCompeticionStub::JuegaEnCalendario(uint32_t)
{
    return false;
}

const char* CCompeticionStub::GetTextoNivelObjetivo(int)
{
    return nullptr;
}

bool CCompeticionStub::EsPaisExtranjero(uint32_t)
{
    return false;
}

bool CCompeticionStub::EstaLista()
{
    return CargarPlantilla(1);
}

bool CCompeticionStub::LeerActualizacion()
{
    return true;
}

uint16_t CCompeticionStub::GetCampeon()
{
    return 0;
}

uint16_t CCompeticionStub::GetSubcampeon()
{
    return 0;
}

bool CCompeticionStub::TerminadaEn(const CNXDate&)
{
    return true;
}

namespace {
// The top league of each country whose dates the stubs follow, in the order they are visited.
constexpr struct {
    int pais;
    int32_t liga;
} kLigasGuia[] = {{22, 1000}, {36, 1007}, {30, 1003}, {3, 1014}, {24, 1010}, {2, 1012}};

// Takes the dates of the active countries' top leagues. A league that is itself a stub has no
// dates of its own and is passed over (asking it would ask this same rule again).
CNXDate& FechaLigas(CNXDate& fecha, bool primera)
{
    fecha.Clear();
    const CNXDate vacia;
    CListaCompeticiones* pLista = Entorno::Competiciones();
    if (!pLista)
        return fecha;
    for (const auto& g : kLigasGuia) {
        if (!Entorno::PaisActivo(g.pais))
            continue;
        CCompeticion* pLiga = pLista->Buscar(g.liga);
        if (!pLiga || dynamic_cast<CCompeticionStub*>(pLiga))
            continue;
        CNXDate f;
        if (primera) {
            pLiga->GetPrimeraFecha(f);
            if (fecha == vacia || f < fecha)
                fecha = f;
        } else {
            pLiga->GetUltimaFecha(f);
            if (fecha == vacia || fecha < f)
                fecha = f;
        }
    }
    return fecha;
}
}  // namespace

CNXDate& CCompeticionStub::FechaPrimeraLigas(CNXDate& fecha)
{
    return FechaLigas(fecha, true);
}

CNXDate& CCompeticionStub::FechaUltimaLigas(CNXDate& fecha)
{
    return FechaLigas(fecha, false);
}

CNXDate& CCompeticionStub::GetPrimeraFecha(CNXDate& fecha)
{
    return FechaPrimeraLigas(fecha);
}

CNXDate& CCompeticionStub::GetUltimaFecha(CNXDate& fecha)
{
    return FechaUltimaLigas(fecha);
}

bool CCompeticionStub::ProcesarFecha(const CNXDate&, bool)
{
    return true;
}

int CCompeticionStub::GetPuestoActual(uint32_t)
{
    return 0;
}

const char* CCompeticionStub::GetTextoNivel(int)
{
    return nullptr;
}

int CCompeticionStub::GetPartidosJugados(uint32_t)
{
    return 0;
}

int CCompeticionStub::GetPartidosGanados(uint32_t)
{
    return 0;
}

int CCompeticionStub::GetPartidosEmpatados(uint32_t)
{
    return 0;
}

int CCompeticionStub::GetPartidosPerdidos(uint32_t)
{
    return 0;
}

int CCompeticionStub::GetGolesFavor(uint32_t)
{
    return 0;
}

int CCompeticionStub::GetGolesContra(uint32_t)
{
    return 0;
}

void CCompeticionStub::AlAmonestar(CJugador*) {}
void CCompeticionStub::AlExpulsar(CJugador*) {}
void CCompeticionStub::AlLesionar(CJugador*) {}
void CCompeticionStub::AlAmonestacionesPartido(CJugador*, int, int32_t) {}
