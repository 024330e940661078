// The German second division: reset, champion, promotion and relegation, objectives, identity,
// saved record and the exchange of clubs at the change of season.
#include "competitions/alemania/bundes2.h"

#include <memory>
#include <new>

#include "competitions/alemania/bundes3.h"
#include "competitions/alemania/calendariosbundes23.h"
#include "competitions/entorno.h"
#include "competitions/fintemporada.h"
#include "competitions/francia/textosfrancia.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/miembroscomunes.h"
#include "competitions/temporada.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

// Runs a season of an 18-club league from reset to handover. ProcesarFecha lets the base league
// handle the date, then tries to settle the title, the promotion and the relegation from the final
// table. The results stay in m_anAscendidos and m_anDescendidos, where 0 means not settled, and
// the divisions above and below read them through the getters. CambioTemporada works in two
// passes: the first copies what the neighbours hold into a record, the second builds the new club
// list from that record alone and clears the places. Every division must therefore finish its
// first pass before one starts its second.
const uint16_t CBundes2::kEquiposDefecto[CBundes2::kNumEquiposDefecto] = {
    402, 416, 418, 419, 423, 427, 428, 430, 434, 435, 436, 437, 438, 442, 451, 452, 465, 466};
const CNXDate CBundes2::kFechaReserva(27, 5, 2001);

namespace {
// Decider slots. The saved record keeps the deciders in this same order, so the numbers cannot be
// swapped freely.
constexpr int kBundes2Titulo = 0;
constexpr int kBundes2Ascenso = 1;
constexpr int kBundes2MinimoTabla = 8;  // the clubs a final table needs
}  // namespace

CBundes2::CBundes2() : CBundesInferior(kId)
{
    m_nNumDesempates = 2;
    Iniciar(0);
}

CBundesBase* CBundes2::CrearVacia() const
{
    return NuevaVacia<CBundes2>();
}

void CBundes2::Iniciar(uint16_t numeroFichero)
{
    Reiniciar(numeroFichero);
    MiembrosComunes::VaciarPlazas(m_anAscendidos, m_anDescendidos);
    BorrarDesempates();
    PonerEquipos(kNumEquiposDefecto, kEquiposDefecto);
    // Without a created calendar the reset ends here: the clubs are set and the places cleared,
    // but no fixtures are laid and the reserve date is not assigned.
    if (!CalendarioCreado())
        return;
    PonerCalendarioFijo(kPrimeraVueltaBundes2, kNumPrimeraVueltaBundes2, kJornadasVueltaBundes2, kSegundaVueltaBundes2);
    m_FechaReserva = kFechaReserva;
}

void CBundes2::FechasIniciales(CLista<CNXDate>& fechas) const
{
    fechas.SetSize(2 * kNumPrimeraVueltaBundes2);
    for (int k = 0; k < kNumPrimeraVueltaBundes2; ++k) {
        fechas[k] = kPrimeraVueltaBundes2[k].m_Fecha;
        // The first half has a date for each match, the second half one for each matchday of nine
        // matches. Match k = 20 belongs to matchday index 20 / 9 = 2, so its return match takes
        // the third date.
        fechas[k + kNumPrimeraVueltaBundes2] = kSegundaVueltaBundes2[k / 9];
    }
}

bool CBundes2::TemporadaTerminada()
{
    if (!m_nCampeon || !m_nSubcampeon)
        return false;
    for (uint16_t t : m_anAscendidos)
        if (!t)
            return false;
    for (uint16_t t : m_anDescendidos)
        if (!t)
            return false;
    return true;
}

bool CBundes2::TablaFinal(CListaIdsEquipo& t)
{
    return TablaFinalCompleta(t, kBundes2MinimoTabla);
}

bool CBundes2::DecidirCampeon(const CNXDate& fecha, bool preparar)
{
    return DecidirTituloTablaFinal(kBundes2Titulo, kAforoDesempate, kBundes2MinimoTabla, fecha, preparar);
}

bool CBundes2::DecidirAscensos(const CNXDate& fecha, bool preparar)
{
    return DecidirAscensosTablaFinal(kBundes2Ascenso, kAforoDesempate, kBundes2MinimoTabla, fecha, preparar,
                                         m_anAscendidos);
}

bool CBundes2::FijarDescendidos()
{
    // Once all four places are filled this answers false, so only the call that settles them
    // reports a change.
    if (m_anDescendidos[0] && m_anDescendidos[1] && m_anDescendidos[2] && m_anDescendidos[3])
        return false;
    CListaIdsEquipo t;
    if (!TablaFinal(t))
        return false;
    const int n = t.GetNum();
    // Filled from the bottom up: with 18 clubs, slots 0 to 3 take t[17], t[16], t[15] and t[14].
    // NuevaLista and the entry indices of the third-division groups depend on this order.
    for (int i = 0; i < 4; ++i)
        m_anDescendidos[i] = t[n - 1 - i];
    return true;
}

bool CBundes2::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    // The base goes first because the final table needs the last matchday's results. Each answer
    // is kept in its own variable, since a chain of || would skip the later steps as soon as one
    // reported a change.
    const bool base = CLigaBase::ProcesarFecha(fecha, bSoloPreparar);
    const bool campeon = DecidirCampeon(fecha, bSoloPreparar);
    const bool ascensos = DecidirAscensos(fecha, bSoloPreparar);
    const bool descensos = FijarDescendidos();
    return base || campeon || ascensos || descensos;
}

void CBundes2::GetAscendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c)
{
    a = m_anAscendidos[0];
    b = m_anAscendidos[1];
    c = m_anAscendidos[2];
}

void CBundes2::GetDescendidosDivision(uint16_t& a, uint16_t& b, uint16_t& c, uint16_t& d) const
{
    a = m_anDescendidos[0];
    b = m_anDescendidos[1];
    c = m_anDescendidos[2];
    d = m_anDescendidos[3];
}

void CBundes2::GetAscendidos(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anAscendidos);
}

// ---- Objectives ----

int CBundes2::GetNivelObjetivo(uint32_t equipo)
{
    // Levels start at 4 here, and GetTextoNivelObjetivo passes the same 4, so the two must change
    // together.
    return NivelPorPuesto(GetPosicion(equipo), 4, {2, 14});
}

bool CBundes2::ObjetivoCumplido(uint32_t equipo)
{
    return ObjetivoCumplidoSegunda(equipo, m_anAscendidos);
}

bool CBundes2::ObjetivoAceptable(uint32_t equipo)
{
    return ObjetivoAceptableSegunda(equipo, m_anAscendidos);
}

int CBundes2::GetNivelPorPorcentaje(int p)
{
    return NivelPorPorcentajeSegunda(p);
}

const char* CBundes2::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoInferior(nivel, 4);
}

const char* CBundes2::GetTextoNivel(int nivel)
{
    return TextosFrancia::Posicion(nivel, 19);
}

// ---- Identity ----

const CDescriptorCompeticion& CBundes2::GetDescriptor() const
{
    return DescriptorDeLiga(kId, CCompeticion::GetDescriptor());
}

// ---- Saved record ----

template <class Paso, class Division>
void CBundes2::CamposDivision(Paso r, Division& d)
{
    // Writing and reading both run this list, so the order of the calls is the layout of the
    // record. Moving or adding a field changes how existing records are read.
    r.Campo(d.m_anAscendidos);
    r.Campo(d.m_anDescendidos);
    r.Fecha(d.m_FechaReserva);
    r.Desempates(d.m_aDesempates, 2);  // the title's, then the promotion's
}

void CBundes2::CamposPropios(CEscrituraCompeticion r) const { CamposDivision(r, *this); }
void CBundes2::CamposPropios(CLecturaCompeticion r) { CamposDivision(r, *this); }

// ---- Season change ----

void CBundes2::NuevaLista(const CIntercambioDivisiones& r, CListaIdsEquipo& lista)
{
    lista = r.m_aEquipos;
    // The promoted clubs leave the top: the clubs relegated from the first division take the first
    // three places (its third relegated, its 17th, its 18th), the others keep the finished order.
    Vaciar(lista, r.m_anAscendidos, 3);
    FinTemporada::VaciosAlPrincipio(lista, 3);
    // The promoted clubs go back in as markers, because Sustituir finds the place to fill by the
    // id of the club that leaves.
    for (int k = 0; k < 3 && k < lista.GetNum(); ++k)
        lista[k] = r.m_anAscendidos[k];
    bool completos = true;
    for (int k = 0; k < 3; ++k)
        completos = completos && r.m_anAscendidos[k] && r.m_anDeArriba[k];
    // All or nothing: if one of the six ids is 0, no relegated club comes in. The index 2 - k
    // reverses the order, so the first promoted club's place goes to the third relegated and the
    // third's to the 18th.
    if (completos)
        for (int k = 0; k < 3; ++k)
            Sustituir(lista, r.m_anAscendidos[k], r.m_anDeArriba[2 - k]);
    if (!r.m_bGrupos)
        return;
    // The relegated clubs leave the bottom: the last four places go to the south group's second and
    // first and the north group's second and first.
    Vaciar(lista, r.m_anDescendidos, 4);
    FinTemporada::VaciosAlFinal(lista, 4);
    const int n = lista.GetNum();
    for (int k = 0; k < 4 && k < n; ++k)
        lista[n - 1 - k] = r.m_anDescendidos[k];
    // The north pair replaces the 18th and 17th, the south pair the 16th and 15th. This matches
    // the groups' own entry indices, {1, 0} and {3, 2}, which between them take each relegated
    // club once.
    const uint16_t entran[4] = {r.m_anNorte[0], r.m_anNorte[1], r.m_anSur[0], r.m_anSur[1]};
    for (int k = 0; k < 4; ++k)
        Sustituir(lista, r.m_anDescendidos[k], entran[k]);
}

bool CBundes2::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    auto dar = [this](CIntercambioDivisiones& r) {
        auto* norte = dynamic_cast<CBundes3*>(Entorno::Competicion(IdComp::kBundes3A));
        auto* sur = dynamic_cast<CBundes3*>(Entorno::Competicion(IdComp::kBundes3B));
        // Both groups or neither: with only one in the game, m_bGrupos stays false and NuevaLista
        // leaves the bottom of the table alone.
        if (norte && sur) {
            r.m_bGrupos = true;
            for (int i = 0; i < 2; ++i) {
                r.m_anNorte[i] = norte->GetAscendidoGrupo(i);
                r.m_anSur[i] = sur->GetAscendidoGrupo(i);
            }
            for (int i = 0; i < 4; ++i)
                r.m_anDescendidos[i] = m_anDescendidos[i];
        }
        // Without the first division the record is not handed over: the division keeps its season.
        auto* primera = dynamic_cast<CLigaBase*>(Entorno::Competicion(IdComp::kBundes1));
        if (!primera)
            return false;
        // Matchdays count from 0, so the last of 34 is index 33.
        GetOrdenJornada(r.m_aEquipos, m_nNumJornadas - 1);
        primera->GetDescendidosLiga(r.m_anDeArriba[0], r.m_anDeArriba[1], r.m_anDeArriba[2]);
        for (int i = 0; i < 3; ++i)
            r.m_anAscendidos[i] = m_anAscendidos[i];
        return true;
    };
    auto tomar = [this](CIntercambioDivisiones& r) {
        CListaIdsEquipo lista;
        NuevaLista(r, lista);
        CLista<CNXDate> fechas;
        FechasIniciales(fechas);
        const bool hecho = Instalar(lista, fechas, kNumEquiposDefecto, [this] {
            MiembrosComunes::VaciarPlazas(m_anAscendidos, m_anDescendidos);
        });
        // Worked out from the constant, not from the current reserve date, and only when the new
        // list was installed.
        if (hecho)
            m_FechaReserva = FechaConCalendario(kFechaReserva);
        return hecho;
    };
    return FinTemporada::DosPasadas<CIntercambioDivisiones>(bPrimeraPasada, ppTraspaso, dar, tomar);
}
