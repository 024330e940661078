// The French second division: reset, champion and promotion decisions, objectives, saved record and
// season change.
#include "competitions/francia/france2.h"

#include <memory>
#include <new>

#include "competitions/entorno.h"
#include "competitions/francia/calendariosfrancia.h"
#include "competitions/francia/textosfrancia.h"
#include "competitions/idscompeticion.h"
#include "competitions/ligas.h"
#include "competitions/listacompeticiones.h"
#include "competitions/temporada.h"
#include "core/registroflujo.h"
#include "platform/lienzo/excepcion.h"
#include "texts/tx_comp.h"

// Runs the French second division from reset to season change. DecidirFinTemporada settles the
// title and then the three promotions, and CambioTemporada swaps the promoted clubs for those
// relegated from the first division. m_anAscendidos links the two: it holds the season open until
// filled, feeds the objective tests, is saved with the record and is read by the first division
// through GetAscendidosLiga. The first pass of both divisions must therefore come before this
// one's second, which clears it.
const uint16_t CFrance2::kEquiposDefecto[CFrance2::kNumEquiposDefecto] = {
    509, 511, 514, 515, 516, 519, 521, 522, 525, 526, 527, 528, 529, 531, 533, 536, 540, 541, 543, 547};
const CNXDate CFrance2::kFechaReserva(25, 5, 2001);

namespace {
constexpr int kFrance2Titulo = 0;
// Second of the two deciding-match numbers; the count of 2 in the constructor and in
// CamposDivision has to cover it.
constexpr int kFrance2Ascenso = 1;
constexpr int kFrance2MinimoTabla = 4;  // the clubs a final table needs
}  // namespace

namespace {
const CFranceBase::CDatosFrancia kDatosFrance2 = {CFrance2::kEtiqueta, "FRAN2", &tx_comp::TX_FRANCE2_NAME,
                                                  &tx_comp::TX_FRANCE2_SHORTNAME, 19};
}  // namespace

CFrance2::CFrance2() : CFranceBase(kId, kDatosFrance2)
{
    m_nNumDesempates = 2;
    Iniciar(0);
}

CFranceBase* CFrance2::CrearVacia() const
{
    return NuevaVacia<CFrance2>();
}

void CFrance2::Iniciar(uint16_t numeroFichero)
{
    Reiniciar(numeroFichero);
    m_anAscendidos[0] = m_anAscendidos[1] = m_anAscendidos[2] = 0;
    BorrarDesempates();
    PonerEquipos(kNumEquiposDefecto, kEquiposDefecto);
    // Without a calendar there is nothing to put fixtures in, so the reset ends with the clubs in
    // place and the reserve date not set here.
    if (!CalendarioCreado())
        return;
    PonerPartidosFijos(kCalendarioFrance2, kNumCalendarioFrance2);
    m_FechaReserva = kFechaReserva;
}

bool CFrance2::TemporadaTerminada()
{
    // A known champion is not enough: the season stays open until all three promoted clubs are
    // known.
    return m_nCampeon && m_nSubcampeon && m_anAscendidos[0] && m_anAscendidos[1] && m_anAscendidos[2];
}

bool CFrance2::DecidirCampeon(const CNXDate& fecha, bool preparar)
{
    return DecidirTituloTablaFinal(kFrance2Titulo, kAforoDesempate, kFrance2MinimoTabla, fecha, preparar);
}

bool CFrance2::DecidirAscensos(const CNXDate& fecha, bool preparar)
{
    return DecidirAscensosTablaFinal(kFrance2Ascenso, kAforoDesempate, kFrance2MinimoTabla, fecha, preparar,
                                         m_anAscendidos);
}

bool CFrance2::DecidirFinTemporada(const CNXDate& fecha, bool preparar)
{
    // Both steps run on each call, as their results are joined only afterwards; a title match does
    // not keep the promotions from being looked at.
    const bool campeon = DecidirCampeon(fecha, preparar);
    const bool ascensos = DecidirAscensos(fecha, preparar);
    return campeon || ascensos;
}

// ---- Objectives ----

int CFrance2::GetNivelObjetivo(uint32_t equipo)
{
    // The 4 is also passed in GetTextoNivelObjetivo, so the two must change together; the first
    // division uses levels 0 to 3.
    return NivelPorPuesto(GetPosicion(equipo), 4, {2, 14});
}

bool CFrance2::ObjetivoCumplido(uint32_t equipo)
{
    return ObjetivoCumplidoSegunda(equipo, m_anAscendidos);
}

bool CFrance2::ObjetivoAceptable(uint32_t equipo)
{
    return ObjetivoAceptableSegunda(equipo, m_anAscendidos);
}

int CFrance2::GetNivelPorPorcentaje(int p)
{
    return NivelPorPorcentajeSegunda(p);
}

const char* CFrance2::GetTextoNivelObjetivo(int nivel)
{
    return TextoObjetivoInferior(nivel, 4);
}

void CFrance2::GetAscendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c)
{
    a = m_anAscendidos[0];
    b = m_anAscendidos[1];
    c = m_anAscendidos[2];
}

void CFrance2::GetAscendidos(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anAscendidos);
}

// ---- Names ----

// ---- Saved record ----

template <class Paso, class Division>
void CFrance2::CamposDivision(Paso r, Division& d)
{
    // Used for both saving and loading, so the order and the count of deciding matches must stay
    // as they are for existing records to be read.
    r.Campo(d.m_anAscendidos);
    r.Fecha(d.m_FechaReserva);
    r.Desempates(d.m_aDesempates, 2);  // the title's, then the promotion's
}

void CFrance2::CamposPropios(CEscrituraCompeticion r) const { CamposDivision(r, *this); }
void CFrance2::CamposPropios(CLecturaCompeticion r) { CamposDivision(r, *this); }

// ---- Season change ----

bool CFrance2::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    auto dar = [this](CCambioFrance2& r) {
        auto* primera = dynamic_cast<CLigaBase*>(Entorno::Competicion(IdComp::kFrance1));
        if (!primera)
            return false;
        // Matchdays count from 0, so with 38 of them the final order is that of number 37. It is
        // copied now because the second pass replaces the season's clubs.
        GetOrdenJornada(r.m_aEquipos, m_nNumJornadas - 1);
        primera->GetDescendidosLiga(r.m_anDescendidos[0], r.m_anDescendidos[1], r.m_anDescendidos[2]);
        for (int i = 0; i < 3; ++i)
            r.m_anAscendidos[i] = m_anAscendidos[i];
        return true;
    };
    auto tomar = [this](CCambioFrance2& r) {
        // The promoted clubs leave; the others move down three places in the order of the
        // finished season, and the clubs relegated from the first division take the first three:
        // relegated 3, 2, 1.
        CListaIdsEquipo nuevo;
        // ceros counts the promoted clubs found in the old order, and nuevo keeps the rest in
        // sequence. With 20 clubs and three promoted, that is 3 and 17, so lista comes back to 20
        // entries.
        int ceros = 0;
        for (uint16_t t : r.m_aEquipos) {
            if (t && EnLista(t, r.m_anAscendidos, 3))
                ++ceros;
            else
                nuevo.Anadir(t);
        }
        CListaIdsEquipo lista;
        for (int k = 0; k < ceros; ++k)
            lista.Anadir(0);
        for (uint16_t t : nuevo)
            lista.Anadir(t);
        // The promoted ids serve as markers in the front places, to be exchanged just below.
        for (int k = 0; k < 3 && k < lista.GetNum(); ++k)
            lista[k] = r.m_anAscendidos[k];
        for (int k = 0; k < 3; ++k) {
            const uint16_t baja = r.m_anDescendidos[k], sube = r.m_anAscendidos[k];
            // A pair with an empty id is passed over, so its marker stays in the list.
            if (!baja || !sube)
                continue;
            // With promoted X, Y, Z and relegated P, Q, R, where P finished last, the front goes
            // from X, Y, Z to R, Q, P: the relegated club that finished highest is seated first.
            for (uint16_t& t : lista)
                if (t == sube)
                    t = r.m_anDescendidos[2 - k];
        }
        // The clearing is handed over as a function; the record already holds its own copy of the
        // promoted clubs, so emptying m_anAscendidos loses nothing needed here.
        const bool instalada = InstalarEquiposTemporada(lista, [this] {
            m_nCampeon = m_nSubcampeon = 0;
            m_anAscendidos[0] = m_anAscendidos[1] = m_anAscendidos[2] = 0;
            BorrarDesempates();
        });
        if (!instalada)
            return false;
        // The fixed dates match 20 clubs only: 38 matchdays of 10 matches, 380 entries.
        if (m_nNumEquipos == kNumEquiposDefecto)
            FechasDeCalendarioFijo(kCalendarioFrance2, kNumCalendarioFrance2);
        m_FechaReserva = FechaConCalendario(kFechaReserva);
        return true;
    };
    return FinTemporada::DosPasadas<CCambioFrance2>(bPrimeraPasada, ppTraspaso, dar, tomar);
}
