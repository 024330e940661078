// The German first division's season end: title, places, relegation and super-cup places with
// their deciders, the board objectives and the season change with the second division.
#include <initializer_list>
#include <memory>

#include "competitions/alemania/bundes1.h"
#include "competitions/alemania/calendariosalemania.h"
#include "competitions/clasificadosporpais.h"
#include "competitions/copanacional.h"
#include "competitions/entorno.h"
#include "competitions/fintemporada.h"
#include "competitions/idscompeticion.h"
#include "competitions/listacompeticiones.h"
#include "competitions/plazasliga.h"
#include "competitions/temporada.h"
#include "core/contexto.h"
#include "core/partido.h"

bool CBundes1::TablaFinal(CListaIdsEquipo& t)
{
    if (m_nNumEquipos < 18 || m_aEquipos.GetNum() != m_nNumEquipos || m_aAzar.GetNum() != m_nNumEquipos ||
        m_aPartidos.GetNum() != m_nNumJornadas * m_nPorJornada)
        return false;
    OrdenFinal(t);
    return t.GetNum() == m_nNumEquipos;
}

// ---- Title and runner-up ----

bool CBundes1::DecidirCampeon(const CNXDate& fecha, bool preparar)
{
    if ((m_nCampeon && m_nSubcampeon) || !CalendarioTerminado())
        return false;
    CListaIdsEquipo t;
    if (!TablaFinal(t))
        return false;
    m_anCampeones[2] = t[2];
    m_anCampeones[3] = t[3];
    const bool jugado = DecidirTituloDesempate(kDesempateTitulo, kAforoDesempate, t, fecha, preparar, true);
    AnunciarTitulo(m_bDecidida, m_nEtapaFinal, 3);
    return jugado;
}

bool CBundes1::PlazasCampeon()
{
    if (!(m_anCampeones[0] && m_anCampeones[1]) && m_nCampeon && m_nSubcampeon) {
        m_anCampeones[0] = m_nCampeon;
        m_anCampeones[1] = m_nSubcampeon;
    }
    return false;
}

// ---- European places ----

bool CBundes1::FijarPlazasEuropeas()
{
    // The cup must have played its final; a game without it gives its place to the table, and a
    // cup of another kind must name both finalists. The Champions League, when it is played, must
    // be over (its edition done or its final played): its winner may be German.
    const bool otraCopa = !dynamic_cast<CCopaNacional*>(Entorno::Competicion(IdComp::kCopaAlemania));
    FinTemporada::CFinalistasEuropa f;
    if (!FinTemporada::EsperaPlazasEuropeas(m_bDecidida, m_nCampeon, m_nSubcampeon, m_anCampeones, m_anUEFA,
                                            {IdComp::kCopaAlemania, FinTemporada::CopaNacionalTerminada, otraCopa, true},
                                            f))
        return false;
    CListaIdsEquipo t;
    if (!TablaFinal(t))
        return false;
    return RepartirPlazasEuropeas(f.campeonEuropa, f.campeonCopa, f.subcampeonCopa, t);
}

bool CBundes1::RepartirPlazasEuropeas(uint16_t a, uint16_t b, uint16_t c, const CListaIdsEquipo& t)
{
    if (t.GetNum() < 18)
        return false;
    auto T = [&](int i) { return FinTemporada::En(t, i); };
    for (int i = 0; i < 4; ++i)
        m_anCampeones[i] = T(i);
    if (a && a != T(0) && a != T(1) && a != T(2) && a != T(3) && Entorno::PaisDeEquipo(a) == PaisComp::kAlemania)
        m_nCampeonEuropa = a;
    const uint16_t h = m_nCampeonEuropa;
    auto esH = [&](uint16_t x) { return h != 0 && x == h; };
    // UEFA places 1 and 2: the first two of the 5th, 6th and 7th that are not the holder.
    int k = 0, ultima = 3;
    for (int i = 4; i <= 6 && k < 2; ++i)
        if (!esH(T(i))) {
            m_anUEFA[k++] = T(i);
            ultima = i;
        }
    auto tienePlaza = [&](uint16_t x) {
        return x != 0 && (EnLista(x, m_anCampeones, 4) || esH(x) || x == m_anUEFA[0] || x == m_anUEFA[1]);
    };
    // UEFA place 3: the cup's winner, else its runner-up, else the next club of the table.
    int inicioIntertoto = 6;
    if (b && !tienePlaza(b)) {
        m_anUEFA[2] = b;
    } else if (c && !tienePlaza(c)) {
        m_anUEFA[2] = c;
    } else {
        int i = ultima + 1;
        while (i < t.GetNum() && esH(T(i)))
            ++i;
        m_anUEFA[2] = T(i);
        inicioIntertoto = i + 1;
    }
    // Intertoto places: the next clubs of the table without a place.
    FinTemporada::PlazasSiguientes(m_anIntertoto, 4, t, inicioIntertoto, [&](uint16_t x) {
        return esH(x) || EnLista(x, m_anUEFA, 3) || EnLista(x, m_anCampeones, 4);
    });
    return true;
}

// ---- Relegation ----

bool CBundes1::FijarDescendidos(const CNXDate& fecha, bool preparar)
{
    if (!CalendarioTerminado() || (m_anDescendidos[0] && m_anDescendidos[1] && m_anDescendidos[2]))
        return false;
    CListaIdsEquipo t;
    if (!TablaFinal(t))
        return false;
    return DecidirDescensos(kDesempateDescenso, kAforoDesempate, t, t.GetNum(), fecha, preparar, m_anDescendidos);
}

// ---- Super-cup places ----

bool CBundes1::FijarPlazasSupercopa(const CNXDate& fecha, bool preparar)
{
    if (!m_anCampeones[0] || !m_anCampeones[1])
        return false;
    bool completas = true;
    for (uint16_t x : m_anSupercopa)
        completas = completas && x != 0;
    if (completas)
        return false;
    CListaIdsEquipo t;
    if (!TablaFinal(t))
        return false;
    CCompeticion* copa = Entorno::Competicion(IdComp::kCopaAlemania);
    auto* nacional = dynamic_cast<CCopaNacional*>(copa);
    if (nacional && nacional->GetFase() != CCopaNacional::kFaseTerminada)
        return false;
    const uint16_t w = copa ? copa->GetCampeon() : 0, f = copa ? copa->GetSubcampeon() : 0;
    // No cup, or a cup over without finalists (a world short of clubs): the first six.
    if (!copa || (nacional && (!w || !f))) {
        for (int i = 0; i < 6; ++i)
            m_anSupercopa[i] = t[i];
        return false;
    }
    if (!w || !f)
        return false;
    m_anSupercopa[0] = m_anCampeones[0];
    m_anSupercopa[1] = m_anCampeones[1];
    // A decider for the last place, kept after it is played: its winner takes the place.
    CDesempate& d = m_aDesempates[kDesempateSupercopa];
    bool jugado = false;
    if (d.m_pPartido) {
        int libre = 2;
        while (libre < 5 && m_anSupercopa[libre])
            ++libre;
        CPartido& p = *d.m_pPartido;
        if (d.m_Fecha == fecha) {
            if (preparar) {
                p.CalcularTaquilla(100, -1, -1, 100);
                p.m_bProrroga = 1;
                p.m_bPenaltis = 1;
            }
            p.Jugar(true, preparar, 3);
            jugado = true;
            m_nJornadaEnJuego = -1;
        }
        if (p.m_bJugado && !preparar)
            m_anSupercopa[libre] = p.Ganador() == 1 ? p.m_nLocal : p.m_nVisitante;
        return jugado;
    }
    int llenas = 0;
    for (int i = 2; i < 6; ++i)
        llenas += m_anSupercopa[i] ? 1 : 0;
    const int n = t.GetNum();
    for (int i = 0; i < n && llenas < 4; ++i) {
        const uint16_t x = t[i];
        if (TieneSupercopa(x))
            continue;
        int libre = 2;
        while (libre < 6 && m_anSupercopa[libre])
            ++libre;
        if (4 - llenas >= 2) {
            m_anSupercopa[libre] = x;
            ++llenas;
            continue;
        }
        if (!TieneSupercopa(w)) {
            m_anSupercopa[libre] = w;
        } else if (!TieneSupercopa(f)) {
            m_anSupercopa[libre] = f;
        } else {
            const uint16_t y = FinTemporada::En(t, i + 1);
            const bool igualados = y && PuntosFinales(x) == PuntosFinales(y) &&
                                   GetGolesFavor(x) - GetGolesContra(x) == GetGolesFavor(y) - GetGolesContra(y) &&
                                   GetGolesFavor(x) == GetGolesFavor(y);
            if (!igualados) {
                m_anSupercopa[libre] = x;
            } else if (preparar) {
                // Same neutral-ground search as the other deciders, on the day after.
                NuevoDesempate(kDesempateSupercopa, x, y, kAforoDesempate, fecha);
                d.m_Fecha = fecha;
                d.m_Fecha.DiaSiguiente();
            }
        }
        break;
    }
    return jugado;
}

// ---- Date ----

bool CBundes1::ProcesarFecha(const CNXDate& fecha, bool bSoloPreparar)
{
    m_nJornadaEnJuego = 0;
    const bool base = CLigaBase::ProcesarFecha(fecha, bSoloPreparar);
    m_nJornadaEnJuego = -1;
    const bool campeon = DecidirCampeon(fecha, bSoloPreparar);
    PlazasCampeon();
    const bool europa = FijarPlazasEuropeas();
    const bool descenso = FijarDescendidos(fecha, bSoloPreparar);
    const bool supercopa = FijarPlazasSupercopa(fecha, bSoloPreparar);
    return base || campeon || europa || descenso || supercopa;
}

// ---- Objectives ----

int CBundes1::GetNivelPorPorcentaje(int porcentaje)
{
    if (porcentaje >= 80)
        return 0;
    if (porcentaje >= 76)
        return 1;
    if (porcentaje >= 72)
        return 2;
    return 3;
}

// The champion alone reads as the title; the places the season's objectives count as Europe and
// mid-table follow, and the rest is the fight to stay up.
int CBundes1::GetNivelObjetivo(uint32_t equipo)
{
    return NivelPorPuesto(IndiceEquipo(equipo), 0, {0, 7, 11});
}

bool CBundes1::ObjetivoCumplido(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int nivel = NivelDeEquipo(equipo);
    const int p = IndiceEquipo(equipo);
    const uint16_t e = static_cast<uint16_t>(equipo);
    const bool campeon = m_nCampeon == equipo;
    if (!TemporadaTerminada())
        return ObjetivoPrimeraEnCurso(nivel, p);
    switch (nivel) {
    case 0: return campeon;
    case 1: return EsPlazaUEFA(e) || p < 7 || campeon;
    case 2: return p < 12 || EsPlazaUEFA(e) || campeon;
    case 3: return !EsDescendido(e) || p < 12 || EsPlazaUEFA(e) || campeon;
    default: return false;
    }
}

bool CBundes1::ObjetivoAceptable(uint32_t equipo)
{
    if (!EsParticipante(equipo))
        return false;
    const int nivel = NivelDeEquipo(equipo);
    const int p = IndiceEquipo(equipo);
    const uint16_t e = static_cast<uint16_t>(equipo);
    if (!TemporadaTerminada()) {
        switch (nivel) {
        case 0: return p < 3;
        case 1: return p < 11;
        case 2: return p < 16;
        case 3: return true;
        default: return false;
        }
    }
    switch (nivel) {
    case 0: return m_nCampeon == equipo || EsPlazaUEFA(e) || p < 7;
    case 1: return EsPlazaUEFA(e) || p <= 10;
    case 2: return p < 13 || (e != m_anDescendidos[0] && e != m_anDescendidos[1]);
    case 3: return !EsDescendido(e);
    default: return false;
    }
}

// ---- Places for the others ----

void CBundes1::GetDescendidos(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anDescendidos);
}

void CBundes1::GetPlazasContinentales(CListaIdsEquipo& lista)
{
    ListaDeIds(lista, m_anUEFA);
}

// ---- Season change ----

bool CBundes1::CambioTemporada(int32_t, bool bPrimeraPasada, void** ppTraspaso)
{
    auto dar = [this](CIntercambioPrimera& r) {
        // The exchange needs the second division; a European cup that is not in the game only
        // misses its clubs.
        auto* segunda = dynamic_cast<CLigaBase*>(Entorno::Competicion(IdComp::kBundes2));
        if (!segunda)
            return false;
        TablaDeRelevo(r, m_anDescendidos);
        segunda->GetAscendidosLiga(r.m_anAscendidos[0], r.m_anAscendidos[1], r.m_anAscendidos[2]);
        PlazasLiga::Entregar(PaisComp::kAlemania, {m_anCampeones[0], m_anCampeones[1], m_anCampeones[2], m_anCampeones[3]},
                             {m_anUEFA[0], m_anUEFA[1], m_anUEFA[2]}, {m_anIntertoto[0], m_anIntertoto[1]});
        m_nCampeonEuropa = 0;
        return true;
    };
    auto tomar = [this](CIntercambioPrimera& r) {
        // The relegated clubs leave and the others keep the final table's order; the promoted
        // clubs take the last three places in the second division's order.
        if (!InstalarRelevo(r, [this] { LimpiarFinTemporada(); }))
            return false;
        if (m_nNumEquipos == kNumEquiposDefecto && m_nNumJornadas == 2 * kJornadasVueltaBundes1) {
            CLista<CNXDate> fechas(m_aFechas.GetNum());
            for (int k = 0; k < kNumPrimeraVueltaBundes1 && k < fechas.GetNum(); ++k) {
                const int jornada = k / m_nPorJornada;
                fechas[k] = kPrimeraVueltaBundes1[k].m_Fecha;
                if (k + kNumPrimeraVueltaBundes1 < fechas.GetNum())
                    fechas[k + kNumPrimeraVueltaBundes1] = kSegundaVueltaBundes1[jornada];
            }
            FechasDeTemporada(fechas.GetDatos(), fechas.GetNum());
        }
        m_FechaReserva = FechaConCalendario(kFechaReserva);
        return true;
    };
    return FinTemporada::DosPasadas<CIntercambioPrimera>(bPrimeraPasada, ppTraspaso, dar, tomar);
}
