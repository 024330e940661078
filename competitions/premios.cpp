// The season-awards record: its flags, saved record, season change and the operations it answers.
#include "competitions/premios.h"

#include <cstring>
#include <new>

#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/nombrescompeticion.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "platform/lienzo/flujo.h"

namespace {
constexpr int32_t kIdPremios = CPremios::kId;
constexpr CDescriptorCompeticion kDescriptorPremios{0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0};
constexpr int kBytesEtiqueta = 8;  // "PREMIOS" and 0x1A
constexpr int kNumIndicadores = 10;

const char* TextoNombrePremios(bool corto)
{
    const CNombresCompeticion* n = NombresCompeticion(kIdPremios);
    if (!n)
        return nullptr;
    return corto ? n->m_pfnCorto() : n->m_pfnNombre();
}
}  // namespace

CPremios::CPremios() : CCompeticion(kIdPremios) {}

uint8_t* CPremios::Indicador(int i)
{
    uint8_t* indicadores[kNumIndicadores] = {&m_bGoleadoresAnio, &m_bPorterosAnio,        &m_bJugadoresAnio,
                                             &m_bManagersAnio,   &m_bFinalesLiga,         &m_bComienzoLiga,
                                             &m_bClasificacionGlobal, &m_bCompeticiones, &m_bEquiposEnCompeticiones,
                                             &m_bReservado};
    return indicadores[i];
}

void CPremios::BorrarIndicadores()
{
    for (int i = 0; i < kNumIndicadores; ++i)
        *Indicador(i) = 0;
}

bool CPremios::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    if (!ppTraspaso)
        return false;
    if (bPrimeraPasada) {
        // A one-byte marker tells the second pass that the first one ran.
        uint8_t* marca = new (std::nothrow) uint8_t(1);
        if (!marca)
            CGFXException::SinMemoria();
        *ppTraspaso = marca;
        return true;
    }
    if (!*ppTraspaso)
        return false;
    BorrarIndicadores();
    delete static_cast<uint8_t*>(*ppTraspaso);
    *ppTraspaso = nullptr;
    return true;
}

const CDescriptorCompeticion& CPremios::GetDescriptor() const
{
    return kDescriptorPremios;
}

char* CPremios::GetNombre(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombre(), buffer, tam);
}

const char* CPremios::GetTextoNombre()
{
    return TextoNombrePremios(false);
}

char* CPremios::GetNombreCorto(char* buffer, int tam)
{
    return CopiarNombre(GetTextoNombreCorto(), buffer, tam);
}

const char* CPremios::GetTextoNombreCorto()
{
    return TextoNombrePremios(true);
}

char* CPremios::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    if (grupo != 0 || tam == 0)
        return nullptr;
    return GetNombre(buffer, tam);
}

char* CPremios::DescribirFecha(int32_t, const CNXDate&, char* buffer, int tam)
{
    return GetNombre(buffer, tam);
}

bool CPremios::EscribirActualizacion()
{
    return true;
}

bool CPremios::Guardar(CNXOutputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        EscribirEtiqueta(fichero, kEtiqueta, kBytesEtiqueta - 1);
        for (int i = 0; i < kNumIndicadores; ++i)
            fichero.WriteOrThrow(static_cast<uint8_t>(*Indicador(i) ? 1 : 0), 1);
    });
}

bool CPremios::Cargar(CNXInputStream& fichero)
{
    return IntentarRegistro(fichero, [&] {
        LeerEtiqueta(fichero, kEtiqueta, kBytesEtiqueta - 1);
        for (int i = 0; i < kNumIndicadores; ++i) {
            uint8_t valor = 0;
            fichero.ReadOrThrow(valor, 1);
            *Indicador(i) = valor == 1 ? 1 : 0;
        }
    });
}

uint16_t CPremios::SetNumeroFichero(uint16_t numero)
{
    const uint16_t anterior = m_nNumeroFichero;
    m_nNumeroFichero = numero;
    return anterior;
}

bool CPremios::BuscarPartido(CPartido*&, const CNXDate&, uint32_t, char*, int)
{
    return false;
}

bool CPremios::TienePartido(const CNXDate&, uint32_t)
{
    return false;
}

int CPremios::GetNumEquipos()
{
    return 0;
}

uint16_t CPremios::GetEquipo(int)
{
    return 0;
}

bool CPremios::EsParticipante(uint32_t)
{
    return false;
}

int CPremios::GetNumGrupos()
{
    return 0;
}

int CPremios::GetNumEquiposGrupo(int)
{
    return 0;
}

uint16_t CPremios::GetEquipoGrupo(int, int)
{
    return 0;
}

bool CPremios::EsEquipoDeGrupo(int, uint32_t)
{
    return false;
}

bool CPremios::JuegaEnCalendario(uint32_t)
{
    return false;
}

const char* CPremios::GetTextoNivelObjetivo(int)
{
    return nullptr;
}

int CPremios::GetNivelObjetivo(uint32_t)
{
    return 0;
}

bool CPremios::EsPaisExtranjero(uint32_t)
{
    return true;
}

bool CPremios::LeerActualizacion()
{
    return true;
}

uint16_t CPremios::GetCampeon()
{
    return 0;
}

uint16_t CPremios::GetSubcampeon()
{
    return 0;
}

bool CPremios::TerminadaEn(const CNXDate&)
{
    return m_bGoleadoresAnio && m_bCompeticiones && m_bJugadoresAnio && m_bManagersAnio && m_bFinalesLiga &&
           m_bComienzoLiga && m_bEquiposEnCompeticiones;
}

namespace {
// The awards follow the Spanish first division's calendar, asked at every call.
CNXDate& FechaLiga1(CNXDate& fecha, bool primera)
{
    fecha.Clear();
    CListaCompeticiones* pLista = Entorno::Competiciones();
    CCompeticion* pLiga = pLista ? pLista->Buscar(IdComp::kLiga1) : nullptr;
    if (pLiga)
        primera ? pLiga->GetPrimeraFecha(fecha) : pLiga->GetUltimaFecha(fecha);
    return fecha;
}
}  // namespace

CNXDate& CPremios::GetPrimeraFecha(CNXDate& fecha)
{
    return FechaLiga1(fecha, true);
}

CNXDate& CPremios::GetUltimaFecha(CNXDate& fecha)
{
    return FechaLiga1(fecha, false);
}

bool CPremios::ProcesarFecha(const CNXDate&, bool)
{
    // The award screens of each date are put on by the awards' own steps; the record itself plays
    // nothing.
    return false;
}

int CPremios::GetPuestoActual(uint32_t)
{
    return 0;
}

const char* CPremios::GetTextoNivel(int)
{
    return nullptr;
}

int CPremios::GetPartidosJugados(uint32_t)
{
    return 0;
}

int CPremios::GetPartidosGanados(uint32_t)
{
    return 0;
}

int CPremios::GetPartidosEmpatados(uint32_t)
{
    return 0;
}

int CPremios::GetPartidosPerdidos(uint32_t)
{
    return 0;
}

int CPremios::GetGolesFavor(uint32_t)
{
    return 0;
}

int CPremios::GetGolesContra(uint32_t)
{
    return 0;
}

void CPremios::AlAmonestar(CJugador*) {}
void CPremios::AlExpulsar(CJugador*) {}
void CPremios::AlLesionar(CJugador*) {}
void CPremios::AlAmonestacionesPartido(CJugador*, int, int32_t) {}
