// The light stub competition of a league of an inactive country: answers, saved record, dates and
// the season change with its ranking, exchange of clubs and qualifiers.
#include "competitions/competicionstub.h"

#include <cstring>
#include <new>

#include "competitions/clasificadosporpais.h"
#include "competitions/competicionstubgrupos.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "competitions/nombrescompeticion.h"
#include "competitions/plantillasstub.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"

CCompeticionStub::CCompeticionStub(const int32_t& id)
    : CCompeticionSinPartidos(id), m_pInfo(InfoLiga(id)), m_pNombres(NombresCompeticion(id))
{
}

CCompeticionStub* CCompeticionStub::Crear(int32_t id)
{
    if (!InfoLiga(id))
        return nullptr;
    switch (id) {
    case IdComp::kLiga2B:
        return new (std::nothrow) CStubSegundaB(id);
    case IdComp::kLiga3A:
        return new (std::nothrow) CStubTercera(id);
    case IdComp::kSerieC1:
        return new (std::nothrow) CStubSerieC1(id);
    case IdComp::kLigaArgentinaB:
        return new (std::nothrow) CStubArgentinaB(id);
    default:
        return new (std::nothrow) CStubLiga(id);
    }
}

bool CCompeticionStub::CargarPlantilla(int)
{
    return true;
}

bool CCompeticionStub::CargarPlantillaGrupos(int)
{
    return true;
}

bool CCompeticionStub::PonerPlantillaFija()
{
    m_aEquipos.RemoveAll();
    if (const CPlantillaStub* p = PlantillaStub(GetId(), 0))
        m_aEquipos.Append(p->m_pIds, p->m_nNum);
    return true;
}

bool CStubLiga::CargarPlantilla(int bCargar)
{
    return !bCargar || PonerPlantillaFija();
}

bool CCompeticionStub::CambioTemporada(int32_t, bool bPrimeraPasada, void**)
{
    if (bPrimeraPasada)
        EjecutarCambioTemporada();
    return true;
}

// ---- Season change ----

namespace {

enum class Orden { kNinguno, kFuerza, kPromedio };

// What each division does at the season change: how it ranks its clubs, the division below and
// how many clubs go down, and how many of its first clubs qualify for which country.
constexpr struct {
    int32_t id;
    Orden orden;
    int32_t inferior;
    int k;
    bool proteccion;  // the champions' cup holder never goes down
    int clasificados;
    int pais;
} kCambios[] = {
    {1000, Orden::kFuerza, 1001, 4, true, 9, 22},    {1003, Orden::kFuerza, 1004, 4, true, 9, 30},
    {1007, Orden::kFuerza, 1008, 4, true, 9, 36},    {1010, Orden::kFuerza, 1011, 4, true, 9, 24},
    {1012, Orden::kFuerza, 1013, 4, true, 11, 2},    {1018, Orden::kFuerza, 1019, 3, true, 11, 47},
    {1020, Orden::kFuerza, 1021, 2, true, 11, 19},   {1022, Orden::kFuerza, 1023, 3, true, 11, 27},
    {1024, Orden::kFuerza, 1025, 2, true, 11, 12},   {1014, Orden::kPromedio, 1015, 2, false, 9, 3},
    {1004, Orden::kNinguno, 1005, 4, true, 0, 0},    {1005, Orden::kNinguno, 1006, 4, true, 0, 0},
    {1013, Orden::kNinguno, 1016, 4, true, 0, 0},
};

CListaCompeticiones* Lista()
{
    return Entorno::Competiciones();
}

// The champions' cup's holder; 0 when the cup is not in the list.
uint16_t Poseedor()
{
    CListaCompeticiones* pLista = Lista();
    CCompeticion* pCopa = pLista ? pLista->Buscar(IdComp::kCopaEuropa) : nullptr;
    return pCopa ? pCopa->GetCampeon() : 0;
}

// The exchange of algorithm shared by both forms; `poseedor` 0 protects nobody.
void Cambiar(CListaIds& u, CListaIds& l, int k, uint16_t poseedor)
{
    const int n = u.GetNum(), m = l.GetNum();
    if (k > n)
        k = n;
    if (k > m)
        k = m;
    if (k <= 0)
        return;
    if (poseedor != 0 && n - k - 1 >= 0)
        for (int i = n - k; i < n; ++i)
            if (u[i] == poseedor)
                std::swap(u[n - k - 1], u[i]);
    CListaIds descendidos, ascendidos;
    descendidos.Append(u.GetDatos() + (n - k), k);
    ascendidos.Append(l.GetDatos(), k);
    if (poseedor != 0) {
        const int i = u.Buscar(poseedor);
        if (i > 0)
            std::swap(u[0], u[i]);
    }
    for (int j = 0; j < k; ++j)
        u[n - 1 - j] = ascendidos[j];
    CListaIds nuevaInferior;
    nuevaInferior.Append(descendidos.GetDatos(), k);
    nuevaInferior.Append(l.GetDatos() + k, m - k);
    l.Copiar(nuevaInferior);
}

}  // namespace

void CCompeticionStub::AscensoDescenso(CListaIds& superior, CListaIds& inferior, int k)
{
    Cambiar(superior, inferior, k, Poseedor());
}

void CCompeticionStub::Intercambiar(CListaIds& superior, CListaIds& inferior, int k)
{
    Cambiar(superior, inferior, k, 0);
}

namespace {
// Exchange sort on (club, value) pairs, the highest value first.
void OrdenarPorValor(CListaIds& equipos, CLista<int32_t>& valores)
{
    const int n = equipos.GetNum();
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j)
            if (valores[i] < valores[j]) {
                std::swap(valores[i], valores[j]);
                std::swap(equipos[i], equipos[j]);
            }
}
}  // namespace

void CCompeticionStub::OrdenarPorFuerza()
{
    const int n = m_aEquipos.GetNum();
    CLista<int32_t> valores(n);
    for (int i = 0; i < n; ++i)
        valores[i] = Entorno::MediaPlantillaEquipo(m_aEquipos[i]) + Entorno::Azar(20);
    OrdenarPorValor(m_aEquipos, valores);
}

void CCompeticionStub::OrdenarPorPromedio()
{
    const int n = m_aEquipos.GetNum();
    CLista<int32_t> valores(n);
    for (int i = 0; i < n; ++i) {
        const CPromedioArgentina* p = PromedioArgentina(m_aEquipos[i]);
        if (!p)
            continue;  // 0
        // The value drawn for a club of the table does not enter its average.
        Entorno::Rand();
        const int partidos = p->m_nPartidos1 + p->m_nPartidos2;
        if (partidos != 0)
            valores[i] = static_cast<int32_t>(static_cast<double>(p->m_nPuntos1 + p->m_nPuntos2) / partidos * 1000.0);
    }
    OrdenarPorValor(m_aEquipos, valores);
}

void CCompeticionStub::EjecutarCambioTemporada()
{
    for (const auto& c : kCambios) {
        if (c.id != GetId())
            continue;
        if (c.orden == Orden::kFuerza)
            OrdenarPorFuerza();
        else if (c.orden == Orden::kPromedio)
            OrdenarPorPromedio();

        CListaCompeticiones* pLista = Lista();
        // Only another stub holds a plain roster to exchange with.
        auto* pInferior = dynamic_cast<CCompeticionStub*>(pLista ? pLista->Buscar(c.inferior) : nullptr);
        if (pInferior) {
            if (c.proteccion)
                AscensoDescenso(m_aEquipos, pInferior->m_aEquipos, c.k);
            else
                Intercambiar(m_aEquipos, pInferior->m_aEquipos, c.k);
        }

        if (c.clasificados <= 0)
            return;
        CListaIds clasificados;
        const int n = c.clasificados < m_aEquipos.GetNum() ? c.clasificados : m_aEquipos.GetNum();
        clasificados.Append(m_aEquipos.GetDatos(), n);
        clasificados.Mezclar();
        if (c.pais == PaisComp::kArgentina) {
            CCompeticion* pCopa = pLista ? pLista->Buscar(IdComp::kCopaLibertadores) : nullptr;
            if (auto* pReceptor = dynamic_cast<CConArgentinos*>(pCopa))
                pReceptor->PonerArgentinos(clasificados);
        } else {
            CCompeticion* pCopa = pLista ? pLista->Buscar(IdComp::kCopaEuropa) : nullptr;
            auto* pPoseedor = dynamic_cast<CConClasificados*>(pCopa);
            if (CClasificadosPorPais* pListas = pPoseedor ? pPoseedor->GetClasificadosPorPais() : nullptr)
                pListas->PonerClasificados(c.pais, clasificados);
        }
        return;
    }
}

// ---- Answers ----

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

// ---- Saved record ----

bool CCompeticionStub::GuardarListas(CNXOutputStream& fichero, const char* letras, CListaIds* const* listas, int n)
{
    return IntentarRegistro(fichero, [&] {
        EscribirEtiqueta(fichero, letras, kBytesEtiqueta - 1);
        // A list that cannot be written fails the whole record: nothing is reported as saved.
        for (int i = 0; i < n; ++i)
            if (!listas[i]->Guardar(fichero))
                throw 1;
    });
}

bool CCompeticionStub::CargarListas(CNXInputStream& fichero, const char* letras, CListaIds* const* listas, int n)
{
    return IntentarRegistro(fichero, [&] {
        LeerEtiqueta(fichero, letras, kBytesEtiqueta - 1);
        // A list cut short or damaged fails the whole record rather than leave a stub with a
        // roster that was never saved.
        for (int i = 0; i < n; ++i)
            if (!listas[i]->Cargar(fichero))
                throw 1;
    });
}

bool CCompeticionStub::Guardar(CNXOutputStream& fichero)
{
    CListaIds* const listas[] = {&m_aEquipos, &m_aLista3, &m_aLista2};
    return GuardarListas(fichero, kEtiqueta, listas, 3);
}

bool CCompeticionStub::Cargar(CNXInputStream& fichero)
{
    CListaIds* const listas[] = {&m_aEquipos, &m_aLista3, &m_aLista2};
    return CargarListas(fichero, kEtiqueta, listas, 3);
}

uint16_t CCompeticionStub::SetNumeroFichero(uint16_t)
{
    return 0;
}

int CCompeticionStub::GetNumEquipos()
{
    return m_aEquipos.GetNum();
}

uint16_t CCompeticionStub::GetEquipo(int indice)
{
    if (indice < 0 || indice >= m_aEquipos.GetNum())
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
    return GetNumEquipos();
}

uint16_t CCompeticionStub::GetEquipoGrupo(int, int indice)
{
    return GetEquipo(indice);
}

bool CCompeticionStub::EsPaisExtranjero(uint32_t)
{
    return false;
}

bool CCompeticionStub::EstaLista()
{
    return CargarPlantilla(1);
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
