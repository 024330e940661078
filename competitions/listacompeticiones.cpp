// The competition list: lookups, adding from the factory, the saved form of the list, the
// descriptor queries and a new game's competitions.
#include "competitions/listacompeticiones.h"

#include "competitions/competicion.h"
#include "competitions/descriptor.h"
#include "competitions/entorno.h"
#include "competitions/fabrica.h"
#include "competitions/idscompeticion.h"
#include "competitions/temporada.h"
#include "core/fecha.h"
#include "platform/lienzo/flujo.h"

int CListaCompeticiones::BuscarId(int32_t id) const
{
    for (int i = 0; i < m_aCompeticiones.GetNum(); ++i)
        if (m_aCompeticiones[i] && m_aCompeticiones[i]->GetId() == id)
            return i;
    return -1;
}

CCompeticion* CListaCompeticiones::GetCompeticion(int32_t valor) const
{
    if (valor >= 0 && valor < m_aCompeticiones.GetNum())
        return m_aCompeticiones[valor];
    if (valor < IdComp::kPrimerId)
        return nullptr;
    const int pos = BuscarId(valor);
    return pos < 0 ? nullptr : m_aCompeticiones[pos];
}

CCompeticion* CListaCompeticiones::Buscar(int32_t referencia) const
{
    if (referencia < m_aCompeticiones.GetNum())
        return referencia < 0 ? nullptr : m_aCompeticiones[referencia];
    const int pos = BuscarId(referencia);
    return pos < 0 ? nullptr : m_aCompeticiones[pos];
}

bool CListaCompeticiones::Existe(int32_t referencia) const
{
    return BuscarId(referencia) >= 0;
}

uint8_t CListaCompeticiones::EstaCargada(int32_t valor) const
{
    const int pos = valor >= IdComp::kPrimerId ? BuscarId(valor) : valor;
    if (pos < 0 || pos >= m_aCargadas.GetNum())
        return 0;
    return m_aCargadas[pos];
}

bool CListaCompeticiones::AnadirPorId(int32_t id)
{
    CCompeticion* pNueva = CrearCompeticion(&id);
    if (!pNueva)
        return false;
    if (pNueva->GetId() != id) {
        delete pNueva;
        return false;
    }
    try {
        m_aCompeticiones.Anadir(pNueva);
    } catch (...) {
        delete pNueva;
        throw;
    }
    Cambiado();
    return true;
}

bool CListaCompeticiones::BorrarTodas()
{
    for (CCompeticion* p : m_aCompeticiones)
        delete p;
    m_aCompeticiones.RemoveAll();
    m_aCargadas.RemoveAll();
    Cambiado();
    // A new list starts in the season 2000/01; the season change sets later ones from the date.
    m_nTemporada = 0;
    return true;
}

bool CListaCompeticiones::Guardar(CNXOutputStream& fichero)
{
    if (!fichero.IsOpen())
        return false;
    const int32_t inicio = fichero.GetPosition();
    const int32_t cuenta = m_aCompeticiones.GetNum();
    if (fichero.Write(cuenta) != 4) {
        fichero.Seek(inicio);
        return false;
    }
    for (CCompeticion* p : m_aCompeticiones) {
        if (fichero.Write(static_cast<int32_t>(p->GetId())) != 4 || !p->Guardar(fichero)) {
            fichero.Seek(inicio);
            return false;
        }
    }
    return true;
}

bool CListaCompeticiones::Cargar(CNXInputStream& fichero)
{
    BorrarTodas();
    // The saved list does not hold the season under way: it follows from the game's date and week
    // counter, and is set before any competition reads its record (their dates depend on it).
    if (const CNXDate* hoy = Entorno::FechaActual())
        m_nTemporada = TemporadaEnFecha(*hoy, static_cast<int>(Entorno::SemanaActual()));
    if (!fichero.IsOpen())
        return false;
    const int32_t inicio = fichero.GetPosition();
    int32_t cuenta = 0;
    // Every competition takes at least its id (some records are empty): a count that the rest of the
    // stream cannot hold is refused before anything is sized by it.
    constexpr int32_t kBytesMinimos = 4;
    const int32_t resto = fichero.GetSize() - inicio;
    if (fichero.Read(cuenta) != 4 || cuenta < 0 || cuenta > (resto - 4) / kBytesMinimos) {
        fichero.Seek(inicio);
        return false;
    }
    m_aCargadas.SetSize(cuenta);
    for (uint8_t& f : m_aCargadas)
        f = 0;
    for (int32_t i = 0; i < cuenta; ++i) {
        int32_t id = 0;
        if (fichero.Read(id) != 4 || !AnadirPorId(id) || !m_aCompeticiones[i]->Cargar(fichero))
            return false;
        m_aCargadas[i] = 1;
    }
    return m_aCompeticiones.GetNum() == cuenta;
}

int CListaCompeticiones::GetIdsPorTipo(CLista<int32_t>& ids, const CFiltroCompeticion& patron) const
{
    ids.RemoveAll();
    CLista<uint8_t> niveles;
    for (CCompeticion* p : m_aCompeticiones) {
        const CDescriptorCompeticion& d = p->GetDescriptor();
        if (!patron.Coincide(d))
            continue;
        ids.Anadir(p->GetId());
        niveles.Anadir(d.m_nNivel);
    }
    // Bubble passes from the end: an id moves before its predecessor when its level is lower and
    // not 0, so a level-0 entry never moves and nothing crosses it.
    const int n = ids.GetNum();
    for (int pasada = 0; pasada < n; ++pasada)
        for (int i = n - 1; i >= 1; --i)
            if (niveles[i] != 0 && niveles[i] < niveles[i - 1]) {
                std::swap(ids[i], ids[i - 1]);
                std::swap(niveles[i], niveles[i - 1]);
            }
    return n;
}

namespace {
// The ids of a new game, in the order they are added.
constexpr int32_t kLigasLista[] = {1001, 1000, 1002, 1026, 1008, 1007, 1009, 1003, 1006, 1004,
                              1005, 1011, 1010, 1013, 1012, 1016, 1017, 1014, 1015, 5004,
                              1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025};
constexpr int32_t kCopasUnPais[] = {3000, 4000, 5002, 5000, 5001, 5003, 6001, 7000, 8000, 8002, 8001,
                                    8003, 8004, 8005, 8006, 8007, 8008, 8010, 8009, 8012, 8011};
constexpr int32_t kCopasVariosPaises[] = {3000, 3003, 3001, 3002, 3004, 3005, 3008, 3009, 3007, 3010, 4000, 4002,
                                          4001, 4003, 4004, 5002, 5000, 5001, 5003, 6001, 7000, 8000, 8002, 8001,
                                          8003, 8004, 8005, 8006, 8007, 8008, 8010, 8009, 8012, 8011};
constexpr int kOpcionAmistosos = 6;   // friendly matches and virtual competitions
constexpr int kOpcionVariosPaisesLista = 8;  // the leagues of the other countries
}  // namespace

void CListaCompeticiones::CrearCompeticionesPartida()
{
    const bool variosPaises = Entorno::GetOpcion(kOpcionVariosPaisesLista);
    for (int32_t id : kLigasLista) {
        AnadirPorId(id);
        // The Argentine promotion tournament sits between the German third divisions and the
        // Argentine leagues when the other countries are played.
        if (id == IdComp::kBundes3B && variosPaises)
            AnadirPorId(IdComp::kAscensoArgentina);
    }
    if (!Entorno::GetOpcion(kOpcionAmistosos)) {
        if (variosPaises)
            for (int32_t id : kCopasVariosPaises)
                AnadirPorId(id);
        else
            for (int32_t id : kCopasUnPais)
                AnadirPorId(id);
    }
    // Every competition starts up (the league stubs take their rosters), then reads its update file.
    Inicializar();
    CargarTodas();
}

bool CListaCompeticiones::HayPartidoEnFecha(const CNXDate& fecha, uint32_t equipo) const
{
    for (CCompeticion* p : m_aCompeticiones)
        if (p->TienePartido(fecha, equipo))
            return true;
    return false;
}

namespace {
// The European international club cups: knock-out, European, international.
bool EsCopaEuropeaInternacional(const CDescriptorCompeticion& d)
{
    constexpr uint16_t kEuropa = 8, kOtrasAreas = 1 | 2 | 4 | 16;
    return (d.m_nArea & kEuropa) && !(d.m_nArea & kOtrasAreas) && (d.m_nPais == 0 || d.m_nPais == 0xFFFF);
}

const CFiltroCompeticion kFiltroCopasEuropeas{8, 0xFFFF, 0xFFFF, 0, 1, 0};
}  // namespace

bool CListaCompeticiones::JuegaCopaEuropea(uint32_t equipo) const
{
    CLista<int32_t> ids;
    GetIdsPorTipo(ids, kFiltroCopasEuropeas);
    for (int32_t id : ids) {
        CCompeticion* p = GetCompeticion(id);
        if (p && EsCopaEuropeaInternacional(p->GetDescriptor()) && p->EsParticipante(equipo))
            return true;
    }
    return false;
}

bool CListaCompeticiones::CopasEuropeasCargadas() const
{
    CLista<int32_t> ids;
    GetIdsPorTipo(ids, kFiltroCopasEuropeas);
    for (int32_t id : ids) {
        CCompeticion* p = GetCompeticion(id);
        if (p && EsCopaEuropeaInternacional(p->GetDescriptor()) && !EstaCargada(id))
            return false;
    }
    return true;
}

bool CListaCompeticiones::TieneMasEquipos(int32_t referencia, int grupo) const
{
    if (!Existe(referencia) || grupo < 0)
        return false;
    CCompeticion* p = Buscar(referencia);
    return p && grupo < p->GetNumGrupos();
}

bool CListaCompeticiones::EsListable(int32_t referencia, int grupo) const
{
    if (!TieneMasEquipos(referencia, grupo))
        return false;
    const CDescriptorCompeticion& d = Buscar(referencia)->GetDescriptor();
    if (d.m_nNivel < 2)
        return true;
    if (d.m_nPais != 0 && d.m_nPais != 0xFFFF && d.m_nPais != PaisComp::kEspana)
        return true;
    return !d.m_bLiga;
}

namespace {
CListaCompeticiones::FnCopaInactiva g_pfnCopaInactiva = nullptr;
}

void CListaCompeticiones::SetConsultaCopaInactiva(FnCopaInactiva fn)
{
    g_pfnCopaInactiva = fn;
}

bool CListaCompeticiones::CopaEuropaInactiva(CCompeticion* pCopa) const
{
    return pCopa && g_pfnCopaInactiva && g_pfnCopaInactiva(pCopa);
}

void CargarTodasCompeticiones()
{
    if (CListaCompeticiones* p = Entorno::Competiciones())
        p->CargarTodas();
}

void BorrarTodasCompeticiones()
{
    if (CListaCompeticiones* p = Entorno::Competiciones())
        p->BorrarTodas();
}
