// Root bodies of the competition operations: the defaults every competition inherits.
#include "competitions/competicion.h"

#include <algorithm>
#include <cstring>

#include "competitions/enlacepantallascomp.h"
#include "competitions/entorno.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "core/contexto.h"
#include "core/equipo.h"
#include "core/listaequipos.h"
#include "core/partido.h"
#include "competitions/paginacompeticion.h"
#include "competitions/textoscomp.h"
#include "texts/tx_comp.h"

namespace {
// A picture path of the competition's own set, when it has one there; else the root's answer.
const char* ImagenPropia(const CImagenesCompeticion* imagenes, const char* CImagenesCompeticion::*campo,
                         const char* raiz)
{
    // A missing set, a null path and an empty path all count as having no picture. The member
    // pointer lets one test serve all the picture getters below.
    return imagenes && imagenes->*campo && *(imagenes->*campo) ? imagenes->*campo : raiz;
}

// The root's descriptor: all zeros, fixed before any competition exists (constant initialisation).
constexpr CDescriptorCompeticion kDescriptorRaiz{};
}  // namespace

CCompeticion::CCompeticion(const int32_t& id) : m_nId(id) {}

CEquiposConsulta::CEquiposConsulta(const uint16_t* ids, int n)
{
    // A null array gives an empty query, and zero ids are dropped, so the smallest id is never 0
    // by way of an empty slot.
    for (int i = 0; ids && i < n; ++i)
        if (ids[i])
            m_aIds.push_back(ids[i]);
    // Without ids there is no smallest or largest element to dereference below.
    if (m_aIds.empty())
        return;
    const auto [menor, mayor] = std::minmax_element(m_aIds.begin(), m_aIds.end());
    m_nMinimo = *menor;
    m_nCubiertos = static_cast<uint32_t>(*mayor) - m_nMinimo + 1;
    // One bit for each id between the smallest and the largest, rounded up to whole 64-bit words.
    // For ids 401, 403 and 470 the range covers 70 ids and takes two words; 470 lies 69 above the
    // smallest and sets bit 5 of word 1.
    m_aBits.assign((m_nCubiertos + 63) / 64, 0);
    for (uint16_t t : m_aIds) {
        const uint32_t d = t - m_nMinimo;
        m_aBits[d >> 6] |= uint64_t{1} << (d & 63);
    }
}

bool CCompeticion::AlgunoTienePartido(const CNXDate& fecha, const CEquiposConsulta& equipos)
{
    return equipos.Alguno([&](uint16_t t) { return TienePartido(fecha, t); });
}

CCompeticion::~CCompeticion() = default;

const CDescriptorCompeticion& CCompeticion::DescriptorRaiz()
{
    return kDescriptorRaiz;
}

const CDescriptorCompeticion& CCompeticion::GetDescriptor() const
{
    return kDescriptorRaiz;
}

int32_t CCompeticion::IdEnJuego() const
{
    // The competition being processed takes precedence; this object's own id is used only when
    // there is none.
    const CCompeticion* actual = CContextoJuego::m_pCompeticionActual;
    return actual ? actual->GetId() : GetId();
}

char* CCompeticion::CopiarNombre(const char* texto, char* buffer, int tam)
{
    return MiembrosComunes::CopiarTexto(texto ? texto : "", buffer, tam);
}

const char* CCompeticion::TextoObjetivoPrimera(int nivel)
{
    // Levels outside 0 to 3 take the nearest text: -1 gives the first and 7 the last.
    return tx_comp::TX_OBJETIVO_1[nivel < 0 ? 0 : (nivel > 3 ? 3 : nivel)];
}

bool CCompeticion::ObjetivoPrimeraEnCurso(int nivel, int puesto)
{
    // The last place, counted from 0, that still meets levels 1 to 3; level 0 demands exactly
    // place 0. At level 2 place 11 passes and 12 does not. Levels outside 0 to 3 never pass.
    static constexpr int kHasta[4] = {0, 7, 11, 15};
    if (nivel == 0)
        return puesto == 0;
    return nivel > 0 && nivel < 4 && puesto <= kHasta[nivel];
}

int CCompeticion::NivelPorPuesto(int puesto, int base, std::initializer_list<int> ultimos)
{
    // The bounds have to ascend, since the first one not below the place decides. With base 4 and
    // bounds 1 and 5, place 0 gives 4, place 3 gives 5 and place 6 gives 6. A negative place
    // passes every bound and also gets the last level, base plus the number of bounds.
    int nivel = base;
    for (int ultimo : ultimos) {
        if (puesto >= 0 && puesto <= ultimo)
            return nivel;
        ++nivel;
    }
    return nivel;
}

const char* CCompeticion::TextoObjetivoInferior(int nivel, int base)
{
    // Levels of the lower divisions start at `base`, so they are shifted to 0 and then held within
    // the three texts.
    const int i = nivel - base;
    return tx_comp::TX_OBJETIVO_2[i < 0 ? 0 : (i > 2 ? 2 : i)];
}

void CCompeticion::JugarConAmbosClubes(CPartido& p, bool preparar, bool estadisticas)
{
    // Preparing needs both clubs in the club list and does nothing if one is missing; the playing
    // pass makes no such check here.
    if (preparar) {
        CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
        if (!equipos || !equipos->GetEquipo(p.m_nLocal) || !equipos->GetEquipo(p.m_nVisitante))
            return;
    }
    // Jugar takes the two flags in the opposite order to this method's parameters.
    p.Jugar(estadisticas, preparar, 3);
}

void CCompeticion::PrepararDesempateCopa(CPartido& p)
{
    // Changes two places: the match record, which gets extra time and penalties, and the day's
    // shared change bits, where the OR keeps the bits other matches have set.
    p.m_bProrroga = 1;
    p.m_bPenaltis = 1;
    p.m_anReglas[0] = 7;
    CContextoJuego::m_nCambiosDia |= 0x8;
}

void CCompeticion::PrepararVuelta(CPartido& vuelta, const CPartido& ida)
{
    // The clubs swap grounds, so the goals are crossed: a first leg of 2-1 is stored as 1 for the
    // second leg's home club and 2 for its visitors. The scores are copied, so the first leg has
    // to be played before this call.
    vuelta.m_nIdaLocal = ida.m_nGolesVisitante;
    vuelta.m_nIdaVisitante = ida.m_nGolesLocal;
    vuelta.m_bProrroga = 1;
    vuelta.m_bPenaltis = 1;
}

const char* CCompeticion::TextoPuesto(int puesto, int n)
{
    // Holds the addresses of the text pointers rather than the texts, so each call reads the
    // pointer's current value. The entries have to match kNumTextosPuesto: a missing one would be
    // null and is dereferenced below.
    static const char* const* const kPuestos[kNumTextosPuesto] = {
        &tx_comp::TX_OBJPOS0,  &tx_comp::TX_OBJPOS1,  &tx_comp::TX_OBJPOS2,  &tx_comp::TX_OBJPOS3,
        &tx_comp::TX_OBJPOS4,  &tx_comp::TX_OBJPOS5,  &tx_comp::TX_OBJPOS6,  &tx_comp::TX_OBJPOS7,
        &tx_comp::TX_OBJPOS8,  &tx_comp::TX_OBJPOS9,  &tx_comp::TX_OBJPOS10, &tx_comp::TX_OBJPOS11,
        &tx_comp::TX_OBJPOS12, &tx_comp::TX_OBJPOS13, &tx_comp::TX_OBJPOS14, &tx_comp::TX_OBJPOS15,
        &tx_comp::TX_OBJPOS16, &tx_comp::TX_OBJPOS17, &tx_comp::TX_OBJPOS18, &tx_comp::TX_OBJPOS19,
        &tx_comp::TX_OBJPOS20, &tx_comp::TX_OBJPOS21,
    };
    // The place has to lie within both the caller's n and the table; otherwise the answer is null.
    return puesto >= 0 && puesto < n && puesto < kNumTextosPuesto ? *kPuestos[puesto] : nullptr;
}

const char* CCompeticion::TextoPuestoAcotado(int puesto, int maximo)
{
    // The caller's maximum is itself held to the table's last index, so the index passed on below
    // is never past the end. A place above the maximum shows the maximum's text and a negative one
    // the text of place 0.
    if (maximo > kNumTextosPuesto - 1)
        maximo = kNumTextosPuesto - 1;
    const int i = puesto > maximo ? maximo : puesto;
    return TextoPuesto(i < 0 ? 0 : i);
}

void CCompeticion::ListaDeIds(CListaIdsEquipo& lista, const uint16_t* ids, int n)
{
    // Emptied first, so the list holds this array's ids alone, in their order and without the
    // zeros. Unlike CEquiposConsulta, this loop does not test `ids` for null.
    lista.RemoveAll();
    for (int i = 0; i < n; ++i)
        if (ids[i])
            lista.Anadir(ids[i]);
}

char* CCompeticion::GetNombre(char* buffer, int tam)
{
    return CopiarNombre("", buffer, tam);
}

const char* CCompeticion::GetTextoNombre()
{
    return nullptr;
}

char* CCompeticion::GetNombreCorto(char* buffer, int tam)
{
    return CopiarNombre("", buffer, tam);
}

const char* CCompeticion::GetTextoNombreCorto()
{
    return nullptr;
}

char* CCompeticion::GetNombreGrupo(int grupo, char* buffer, int tam)
{
    // The default knows just group 0; another group is answered with null and the buffer is left
    // as it was.
    if (grupo != 0)
        return nullptr;
    return CopiarNombre("", buffer, tam);
}

char* CCompeticion::DescribirFecha(int32_t, const CNXDate&, char*, int)
{
    return nullptr;
}

bool CCompeticion::EscribirActualizacion()
{
    return false;
}

bool CCompeticion::GuardarExtra(CNXOutputStream&)
{
    return false;
}

bool CCompeticion::Guardar(CNXOutputStream&)
{
    return false;
}

bool CCompeticion::CargarExtra(CNXInputStream&)
{
    return false;
}

bool CCompeticion::Cargar(CNXInputStream&)
{
    return false;
}

int CCompeticion::GetNumEquiposTotal()
{
    // Follows GetNumEquipos until a competition tells the two counts apart; the two group counts
    // below default in the same way.
    return GetNumEquipos();
}

int CCompeticion::GetNumGruposPropios()
{
    return GetNumGrupos();
}

int CCompeticion::GetNumEquiposGrupoPropio(int grupo)
{
    return GetNumEquiposGrupo(grupo);
}

bool CCompeticion::EsCopaInternacional()
{
    return false;
}

int CCompeticion::GetGrupoDeEquipo(uint32_t equipo)
{
    const int grupos = GetNumGrupos();
    // The lowest group that contains the club wins, and -1 means that none does.
    for (int g = 0; g < grupos; ++g)
        if (EsEquipoDeGrupo(g, equipo))
            return g;
    return -1;
}

uint16_t CCompeticion::GetJugadorDelMesEquipo(int, uint32_t, int, int)
{
    return 0;
}

uint16_t CCompeticion::GetOnceIdeal(int, int puesto)
{
    if (puesto < 0 || puesto >= kPuestosOnce)
        return 0;
    return m_anOnceIdeal[puesto];
}

void CCompeticion::CalcularOnceIdeal(int grupo)
{
    // Cleared before the check on the number of clubs, so a group without clubs leaves eleven
    // empty places instead of an earlier result.
    for (uint16_t& id : m_anOnceIdeal)
        id = 0;
    const int equipos = GetNumEquiposGrupo(grupo);
    if (equipos <= 0)
        return;
    // The holder's score and general value, kept so they are not recomputed for every rival.
    uint32_t rendimiento[kPuestosOnce] = {};
    uint32_t valor[kPuestosOnce] = {};
    for (int i = 0; i < equipos; ++i) {
        const uint16_t equipo = GetEquipoGrupo(grupo, i);
        // An id without a club behind it is passed over before its players are asked for.
        if (!Entorno::ExisteEquipo(equipo))
            continue;
        for (int puesto = 0; puesto < kPuestosOnce; ++puesto) {
            const uint16_t id = Entorno::MejorJugadorDelPuesto(equipo, puesto);
            const CJugador* pJugador = id ? Entorno::Jugador(id) : nullptr;
            // A club without a player for this place offers no candidate, and the current holder
            // stays.
            if (!pJugador)
                continue;
            const uint32_t r = Entorno::RendimientoDeJugador(pJugador);
            const uint32_t v = Entorno::ValorGeneralDeJugador(pJugador);
            // An empty place takes the first candidate even with a score of 0. After that a higher
            // score wins, then a higher general value. Against a holder with 80 and 70, a rival
            // with 80 and 72 takes the place, while one with 80 and 70 does not, so the earlier
            // club keeps a full tie.
            if (m_anOnceIdeal[puesto] == 0 || r > rendimiento[puesto] || (r == rendimiento[puesto] && v > valor[puesto])) {
                m_anOnceIdeal[puesto] = id;
                rendimiento[puesto] = r;
                valor[puesto] = v;
            }
        }
    }
}

int CCompeticion::GetNumFechas()
{
    return 0;
}

const CNXDate* CCompeticion::GetFecha(int)
{
    return nullptr;
}

int CCompeticion::GetLimiteExtranjerosPlantilla()
{
    return 6;
}

const char* CCompeticion::GetTextoLimitePlantilla()
{
    // Goes with the limit of 6 above; a competition that changes one has to change the other, or
    // the message names the wrong limit.
    return TextosComp::ErrorExtr6();
}

int CCompeticion::GetLimiteExtranjerosAlineacion()
{
    return 3;
}

const char* CCompeticion::GetTextoLimiteAlineacion()
{
    return TextosComp::ErrorExtrAli3();
}

bool CCompeticion::EsLigaPrincipal()
{
    return false;
}

bool CCompeticion::EsDivisionInferior()
{
    return false;
}

int CCompeticion::GetNivelPorPorcentaje(int porcentaje)
{
    // The board's level from a percentage: 80 or more the best level 0, then bands of four points
    // down to 56, two-point bands to 52, and 9 below.
    static const struct {
        int minimo;
        int nivel;
    } kBandas[] = {{80, 0}, {76, 1}, {72, 2}, {68, 3}, {64, 4}, {60, 5}, {56, 6}, {54, 7}, {52, 8}};
    // The bands descend, so the first minimum reached decides: 75 stops at 72 and gives level 2,
    // 55 stops at 54 and gives 7, and 51 reaches none.
    for (const auto& b : kBandas)
        if (porcentaje >= b.minimo)
            return b.nivel;
    return 9;
}

int CCompeticion::GetNivelObjetivo(uint32_t)
{
    return 0;
}

int CCompeticion::GetPosicion(uint32_t)
{
    // Places count from 0, so -1 and not 0 has to say that the club has no place.
    return -1;
}

int CCompeticion::GetPosicionPromedio(uint32_t)
{
    return 0;
}

int CCompeticion::GetPosicionEnJornada(uint32_t, int)
{
    return -1;
}

void CCompeticion::GetAscendidos(CListaIdsEquipo& lista)
{
    // An empty answer still has to clear the caller's list, or ids from an earlier use would pass
    // for promoted clubs.
    lista.RemoveAll();
}

void CCompeticion::GetDescendidos(CListaIdsEquipo& lista)
{
    lista.RemoveAll();
}

void CCompeticion::GetPlazasContinentales(CListaIdsEquipo& lista)
{
    lista.RemoveAll();
}

bool CCompeticion::EsEquipoExtranjero(uint32_t equipo)
{
    // Clubs and players are both judged by EsPaisExtranjero, so the rule for countries sits in one
    // place.
    return EsPaisExtranjero(static_cast<uint32_t>(Entorno::PaisDeEquipo(equipo)));
}

bool CCompeticion::EsJugadorExtranjero(CJugador* pJugador)
{
    // A missing player counts as not foreign. EsJugadorIdExtranjero relies on this when it passes
    // on the result of its lookup.
    if (!pJugador)
        return false;
    return EsPaisExtranjero(static_cast<uint32_t>(Entorno::NacionalidadDeJugador(pJugador)));
}

bool CCompeticion::EsJugadorIdExtranjero(uint32_t idJugador)
{
    return EsJugadorExtranjero(Entorno::Jugador(idJugador));
}

bool CCompeticion::TienePartido(const CNXDate& fecha, uint32_t equipo)
{
    // BuscarPartido needs somewhere to put the match; only its yes or no is used here.
    CPartido* p = nullptr;
    return BuscarPartido(p, fecha, equipo, nullptr, 0);
}

bool CCompeticion::JuegaEnCalendario(uint32_t equipo)
{
    return EsParticipante(equipo);
}

const char* CCompeticion::GetTextoNivelObjetivo(int)
{
    return nullptr;
}

bool CCompeticion::EsPaisExtranjero(uint32_t pais)
{
    return !Entorno::EsPaisComunitario(static_cast<int>(pais));
}

void CCompeticion::AlAmonestacionesPartido(CJugador*, int, int32_t) {}

bool CCompeticion::EstaLista()
{
    return true;
}

uint16_t CCompeticion::GetCampeonGrupo(int)
{
    // Without group winners of its own, a competition answers its overall champion for whatever
    // group is asked.
    return GetCampeon();
}

uint16_t CCompeticion::GetSubcampeonGrupo(int)
{
    return GetSubcampeon();
}

void CCompeticion::Notificar() {}

bool CCompeticion::AntesDeEmpezar(const CNXDate& fecha)
{
    CNXDate primera;
    // The first date itself no longer counts as before the start.
    return fecha < GetPrimeraFecha(primera);
}

bool CCompeticion::TerminadaEn(const CNXDate& fecha)
{
    CNXDate ultima;
    GetUltimaFecha(ultima);
    // True only strictly after the last date, built from < and == alone. On the day of the last
    // match the competition is not over yet.
    return !(fecha < ultima) && !(fecha == ultima);
}

int CCompeticion::GetUno()
{
    return 1;
}

bool CCompeticion::PrepararFecha(const CNXDate& fecha)
{
    // Preparing and playing a date share ProcesarFecha and differ only in its flag, so an override
    // has to handle both passes.
    return ProcesarFecha(fecha, true);
}

bool CCompeticion::JugarFecha(const CNXDate& fecha)
{
    return ProcesarFecha(fecha, false);
}

bool CCompeticion::ObjetivoCumplido(uint32_t)
{
    return false;
}

bool CCompeticion::ObjetivoFallado(uint32_t)
{
    return false;
}

int CCompeticion::ValorResultado(int, int, uint32_t)
{
    return 0;
}

int CCompeticion::GetExpectativa(uint32_t, int)
{
    return 99;
}

const char* CCompeticion::GetTextoIntervalo(int32_t)
{
    return "";
}

const char* CCompeticion::GetTextoIntervaloPlural(int32_t)
{
    return "";
}

const char* CCompeticion::GetTextoIntervaloArticulo(int32_t)
{
    return TextosComp::IntervaloArtLa();
}

const char* CCompeticion::GetTextoIntervaloArticuloPlural(int32_t)
{
    return TextosComp::IntervaloArtLa();
}

bool CCompeticion::TieneJornadas(int grupo)
{
    // Follows GetNumJornadas, whose default of 0 makes this false until a competition gives its
    // matchdays.
    return GetNumJornadas(grupo) > 0;
}

int CCompeticion::GetNumJornadas(int)
{
    return 0;
}

int CCompeticion::GetPosicionGrupo(int, uint32_t)
{
    return -1;
}

int CCompeticion::GetPosicionGrupoEnJornada(int, uint32_t, int)
{
    return -1;
}

void CCompeticion::GetEquiposGrupoLista(int, CListaIdsEquipo& lista)
{
    lista.RemoveAll();
}

void CCompeticion::GetOrdenEnJornada(int, CListaIdsEquipo& lista, int)
{
    lista.RemoveAll();
}

int CCompeticion::GetPuntosEnJornada(int, uint32_t, int)
{
    return 0;
}

void CCompeticion::GetPartidosJornada(int, CListaPunterosPartido& lista, int)
{
    lista.RemoveAll();
}

CNXDate& CCompeticion::GetFechaJornada(int, CNXDate& fecha, int)
{
    // Returns the caller's own date, emptied, so the call can stand directly inside a comparison,
    // as in GetJornadaDeFecha.
    fecha.Clear();
    return fecha;
}

int CCompeticion::GetJornadaDeFecha(int grupo, const CNXDate& fecha)
{
    const int jornadas = GetNumJornadas(grupo);
    // Dates before the competition's first date are settled here, without asking for the date of
    // each matchday.
    if (jornadas > 0) {
        CNXDate primera;
        if (fecha < GetPrimeraFecha(primera))
            return -1;
    }
    // Searched backwards, so the first hit is the latest matchday not after the date. With
    // matchdays on days 1, 8 and 15 of a month, day 10 gives index 1 and day 8 also gives 1.
    for (int j = jornadas - 1; j >= 0; --j) {
        CNXDate fechaJornada;
        if (!(fecha < GetFechaJornada(grupo, fechaJornada, j)))
            return j;
    }
    return -1;
}

namespace {
int AcotarCompeticion(int valor, int minimo, int maximo)
{
    return valor < minimo ? minimo : (valor > maximo ? maximo : valor);
}
}  // namespace

bool CCompeticion::JornadaJugada(int grupo, int jornada)
{
    // A competition without groups of its own has no matchday to judge, and leaving here comes
    // before the group is clamped.
    if (GetNumGruposPropios() == 0)
        return false;
    grupo = AcotarCompeticion(grupo, 0, GetNumGrupos() - 1);
    const int jornadas = GetNumJornadas(grupo);
    if (jornadas <= 0)
        return false;
    // A matchday outside the range is judged as the nearest one: with 38 matchdays, index 40
    // answers for 37.
    jornada = AcotarCompeticion(jornada, 0, jornadas - 1);
    CListaPunterosPartido partidos;
    GetPartidosJornada(grupo, partidos, jornada);
    // An empty matchday is not a played one; without this test the loop below would find nothing
    // unplayed and answer true.
    if (partidos.IsEmpty())
        return false;
    for (const CPartido* p : partidos)
        if (!p || !p->m_bJugado)
            return false;
    return true;
}

bool CCompeticion::HayJornadaJugada(int grupo)
{
    if (GetNumGruposPropios() == 0)
        return false;
    grupo = AcotarCompeticion(grupo, 0, GetNumGrupos() - 1);
    const int jornadas = GetNumJornadas(grupo);
    // Stops at the first complete matchday, wherever it lies in the calendar; a matchday with one
    // match still to play does not count.
    for (int j = 0; j < jornadas; ++j)
        if (JornadaJugada(grupo, j))
            return true;
    return false;
}

bool CCompeticion::TieneTablaJornadas()
{
    return true;
}

int CCompeticion::Estadistica(uint32_t, int)
{
    return 0;
}

int CCompeticion::GetRondasSuperadas(uint32_t)
{
    return -1;
}

uint16_t CCompeticion::GetEquipoDelMes(int, int, int)
{
    return 0;
}

uint16_t CCompeticion::GetJugadorTemporadaEquipo(int, uint32_t)
{
    return 0;
}

uint16_t CCompeticion::GetMejorGoleador(int, int&)
{
    return 0;
}

uint16_t CCompeticion::GetMejorPortero(int, int&)
{
    return 0;
}

uint16_t CCompeticion::GetMejorEquipoAnual(int grupo, int ano)
{
    const int equipos = GetNumEquiposGrupo(grupo);
    if (equipos < 1)
        return 0;
    CListaCompeticiones* pLista = Entorno::Competiciones();
    // Stays null when there is no competition list, so testing this pointer below also covers the
    // use of pLista.
    CCompeticion* pCopaEuropa = pLista ? pLista->Buscar(IdComp::kCopaEuropa) : nullptr;
    int mejor = 0;
    uint16_t resultado = 0;
    for (int i = 0; i < equipos; ++i) {
        const uint16_t equipo = GetEquipoGrupo(grupo, i);
        // The champions' cup winner of a finished edition is the team of the year of its group.
        if (pCopaEuropa && pCopaEuropa->GetCampeon() == GetEquipo(i) && pLista->CopaEuropaInactiva(pCopaEuropa))
            return equipo;
        // Counts the club's team-of-the-month awards over one season: months 8 to 11 of the year
        // before `ano` and months 1 to 5 of `ano`, nine at most.
        int veces = 0;
        for (int mes = 1; mes <= 5; ++mes)
            if (GetEquipoDelMes(grupo, mes, ano) == equipo)
                ++veces;
        for (int mes = 8; mes <= 11; ++mes)
            if (GetEquipoDelMes(grupo, mes, ano - 1) == equipo)
                ++veces;
        // On equal counts the later club in group order replaces the earlier one: with 2, 3 and 3
        // awards the third club wins. As the best count starts at 0, a club is chosen even when
        // none has an award.
        if (veces >= mejor) {
            mejor = veces;
            resultado = equipo;
        }
    }
    return resultado;
}

int CCompeticion::GetConstante1()
{
    return 3;
}

int CCompeticion::GetConstante2()
{
    return 1;
}

// ClavesCompeticion calls this last; by default a competition adds no words of its own to the
// text.
void CCompeticion::AnadirEstado(char*, int32_t, int32_t) {}

bool CCompeticion::EnLista(uint16_t t, const uint16_t* lista, int n)
{
    for (int i = 0; i < n; ++i)
        if (lista[i] == t)
            return true;
    return false;
}

int CCompeticion::NivelDeEquipo(uint32_t equipo)
{
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* e = equipos ? equipos->GetEquipo(equipo) : nullptr;
    // Both a missing club list and an unknown club give -1, apart from the levels read from a club
    // record.
    return e ? static_cast<int>(e->m_nNivel) : -1;
}

void CCompeticion::AnadirValorTexto(char* texto, const char* caption, int numero)
{
    if (!texto || !caption)
        return;
    // Has to agree with kTamClavesComentario, the size of the text that ClavesCompeticion passes
    // on through AnadirEstado.
    constexpr std::size_t kTamTexto = 256;
    char numeroTexto[32];
    Entorno::FormatearNumero(numero, numeroTexto, sizeof numeroTexto);
    // Bounded appends: the text is a buffer of 256 bytes.
    const char* partes[] = {" ", caption, " = ", numeroTexto};
    // Leaves one character for the terminator even if the text came without one. The spaces around
    // "=" in the parts are needed, because LeerClave expects it as a word of its own.
    std::size_t largo = strnlen(texto, kTamTexto - 1);
    for (const char* parte : partes) {
        const std::size_t n = std::strlen(parte);
        // What does not fit is cut, whereas AnadirClave drops the whole word. With 250 characters
        // used, 5 remain: the space and "JORN" of "JORNADA" go in, and the later parts copy
        // nothing.
        const std::size_t cabe = kTamTexto - 1 - largo;
        const std::size_t copia = n < cabe ? n : cabe;
        std::memcpy(texto + largo, parte, copia);
        largo += copia;
    }
    texto[largo] = '\0';
}

void CCompeticion::NotificarValor(int32_t) {}

CPaginaCompeticion* CCompeticion::CrearPaginaPrincipal(int grupo)
{
    return FabricaPaginas::CrearResultados(*this, grupo);
}

CPaginaBase* CCompeticion::CrearPaginaClasificacion(int grupo)
{
    return FabricaPaginas::CrearBase(*this, ETipoPaginaComp::kClasificacion, grupo);
}

CPaginaBase* CCompeticion::PaginaFinTemporadaSi(bool decidida, int grupo)
{
    // Null tells the caller that there is no end-of-season page until the outcome is decided.
    return decidida ? PantallasComp::CrearPagina(this, ETipoPaginaComp::kFinTemporada, grupo) : nullptr;
}

CPaginaBase* CCompeticion::CrearPaginaFinTemporada(int grupo)
{
    return FabricaPaginas::CrearBase(*this, ETipoPaginaComp::kFinTemporada, grupo);
}

bool CCompeticion::EsLiga(int)
{
    return false;
}

const char* CCompeticion::GetImagenTrofeoMedia(int)
{
    return ImagenPropia(Imagenes(), &CImagenesCompeticion::m_szTrofeoMedia, "");
}

const char* CCompeticion::GetImagenTrofeoMini(int)
{
    return ImagenPropia(Imagenes(), &CImagenesCompeticion::m_szTrofeoMini, "");
}

const char* CCompeticion::GetImagenExtra1(int)
{
    return "";
}

const char* CCompeticion::GetImagenExtra2(int)
{
    return "";
}

const char* CCompeticion::GetImagenExtra3(int)
{
    return "";
}

const char* CCompeticion::GetImagenTrofeoGrande(int)
{
    return ImagenPropia(Imagenes(), &CImagenesCompeticion::m_szTrofeoGrande, "");
}

const char* CCompeticion::GetImagenSorteo(int)
{
    return ImagenPropia(Imagenes(), &CImagenesCompeticion::m_szSorteo, "");
}

const char* CCompeticion::GetImagenCalendarioIndice(int)
{
    // Goes through the small calendar picture, so a competition that replaces that one changes the
    // index picture too. The group is not passed on; 0 is asked for instead.
    return GetImagenCalendarioMini(0);
}

const char* CCompeticion::GetImagenCalendarioMini(int)
{
    return ImagenPropia(Imagenes(), &CImagenesCompeticion::m_szCalendarioMini, "");
}

const char* CCompeticion::GetImagenCalendarioGrande(int)
{
    return ImagenPropia(Imagenes(), &CImagenesCompeticion::m_szCalendarioGrande, "");
}

const char* CCompeticion::GetImagenExtra4(int)
{
    return "";
}

const char* CCompeticion::GetImagenResultados(int)
{
    return ImagenPropia(Imagenes(), &CImagenesCompeticion::m_szResultados, "");
}

const char* CCompeticion::GetImagenCampeon(int)
{
    // Falls back on a general champion picture, while the other picture getters fall back on an
    // empty path.
    return ImagenPropia(Imagenes(), &CImagenesCompeticion::m_szCampeon, "graficos\\campeon\\generico.bmp");
}

CEsquemaColores& CCompeticion::GetEsquemaColores(CEsquemaColores& esquema)
{
    // Overwrites the caller's scheme and returns that same object, so nothing is allocated and the
    // caller keeps ownership.
    esquema = EsquemasColores::PorDefecto();
    return esquema;
}
