// CPartido: the crowd of a match (capacity used, attendance, ticket price,
// supporters' shares, gate receipts) and the managers' mark for the tactical
// fit of their line-ups.
#include <cstdint>

#include "competitions/competicion.h"
#include "competitions/enlacepartido.h"
#include "core/contexto.h"
#include "core/listacompeticiones.h"
#include "core/equipo.h"
#include "core/estadio.h"
#include "core/jugador.h"
#include "core/listaequipos.h"
#include "core/listaestadios.h"
#include "core/opciones.h"
#include "core/partido.h"
#include "platform/win/crt.h"

namespace {

// Crowd interest in percent by away level, home level group (0, 1, 2-3, 4-6,
// 7-9) and price level 0 (cheapest) .. 4.
constexpr uint8_t kInteres[10][5][5] = {
    {{100, 100, 100, 95, 85}, {100, 100, 100, 90, 80}, {100, 100, 100, 90, 80}, {100, 100, 100, 100, 100}, {100, 100, 100, 100, 100}},
    {{100, 90, 80, 70, 60}, {100, 90, 70, 50, 40}, {100, 100, 90, 70, 50}, {100, 100, 100, 90, 85}, {100, 100, 100, 100, 100}},
    {{100, 80, 70, 60, 50}, {100, 80, 60, 40, 30}, {100, 90, 70, 60, 40}, {100, 100, 90, 80, 70}, {100, 100, 100, 70, 50}},
    {{90, 70, 60, 50, 40}, {90, 70, 60, 50, 40}, {100, 80, 60, 50, 30}, {100, 80, 70, 60, 50}, {100, 100, 80, 60, 40}},
    {{60, 50, 30, 20, 10}, {60, 50, 30, 20, 10}, {60, 50, 30, 20, 10}, {100, 90, 70, 50, 30}, {100, 100, 70, 30, 10}},
    {{50, 40, 20, 10, 5}, {50, 40, 20, 10, 5}, {50, 40, 20, 10, 5}, {100, 85, 65, 45, 25}, {100, 90, 60, 20, 5}},
    {{40, 30, 10, 5, 1}, {40, 30, 10, 5, 1}, {40, 30, 10, 5, 1}, {85, 80, 60, 40, 20}, {90, 70, 40, 10, 1}},
    {{30, 20, 5, 1, 1}, {30, 20, 5, 1, 1}, {30, 20, 5, 1, 1}, {40, 30, 15, 5, 1}, {80, 50, 30, 5, 1}},
    {{20, 10, 1, 1, 1}, {20, 10, 1, 1, 1}, {20, 10, 1, 1, 1}, {30, 20, 5, 1, 1}, {70, 40, 20, 3, 1}},
    {{10, 5, 1, 1, 1}, {10, 5, 1, 1, 1}, {10, 5, 1, 1, 1}, {20, 10, 5, 1, 1}, {60, 30, 10, 1, 1}},
};
constexpr int kGrupoLocal[10] = {0, 1, 2, 2, 3, 3, 3, 4, 4, 4};

// Reference prices of the seat types 0..3: dear and cheap.
constexpr int32_t kPrecioCaro[4] = {2500, 3500, 5000, 8000};
constexpr int32_t kPrecioBarato[4] = {1000, 2500, 3500, 5000};

// Criterion of the managers' evaluation scored here, and its marks by tactical adaptation 0..3.
constexpr int kCriterioTactico = 3;
constexpr int kNotaAdaptacion[4] = {255, 200, 150, 40};

constexpr int32_t kAforoSinEstadio = 25000;
constexpr int32_t kEspectadoresMiniLiga = 6000;  // most a 1002 match of one of its entrants shows

int Nivel(const CEquipo* e)
{
    if (!e)
        return 9;
    return e->m_nNivel > 9 ? 9 : static_cast<int>(e->m_nNivel);
}

int Acotar(int v, int minimo, int maximo)
{
    return v < minimo ? minimo : (v > maximo ? maximo : v);
}

// Receipts within the 32-bit field.
int32_t Recaudacion(int64_t v)
{
    return v > INT32_MAX ? INT32_MAX : (v < 0 ? 0 : static_cast<int32_t>(v));
}

int32_t TopeCompeticion(int32_t id)
{
    switch (id) {
    case 1000: case 1003: case 1007: return 120000;
    case 1001: case 1004: case 1008: return 30000;
    case 1005: return 15000;
    case 1002: case 1006: return 8000;
    default: return INT32_MAX;
    }
}

// The league bonus by the table position band (below 5, 5-9, 10-14, 15 on).
int Banda(int posicion)
{
    return posicion < 5 ? 0 : (posicion < 10 ? 1 : (posicion < 15 ? 2 : 3));
}

int BonoLocal(uint32_t nivel, int posicion)
{
    static constexpr int k0[4] = {0, -15, -25, -40}, k1[4] = {5, -5, -15, -30}, k2[4] = {15, 0, -5, -20},
                         k47[4] = {0, -10, -20, -30}, k58[4] = {15, 5, 0, -15}, kResto[4] = {30, 15, 5, 0};
    const int b = Banda(posicion);
    switch (nivel) {
    case 0: return k0[b];
    case 1: return k1[b];
    case 2: return k2[b];
    case 4: case 7: return k47[b];
    case 5: case 8: return k58[b];
    case 3: case 6: case 9: case 10: case 11: case 12: return kResto[b];
    default: return 0;
    }
}

int BonoVisitante(uint32_t nivel, int posicion)
{
    static constexpr int k1[4] = {3, 0, -5, -10}, k2[4] = {15, 3, 0, -5}, k3[4] = {25, 15, 3, 0},
                         k58[4] = {5, 0, -3, -8}, kResto[4] = {15, 8, 3, 0}, k047[4] = {0, -5, -8, -12};
    const int b = Banda(posicion);
    switch (nivel) {
    case 1: return k1[b];
    case 2: return k2[b];
    case 3: return k3[b];
    case 5: case 8: return k58[b];
    case 6: case 9: case 10: case 11: case 12: return kResto[b];
    case 0: case 4: case 7: return k047[b];
    default: return 0;
    }
}

bool EsLigaDePais(CCompeticion* c)
{
    if (!c)
        return false;
    const CDescriptorCompeticion& d = c->GetDescriptor();
    return d.m_bLiga && d.m_nPais != 0 && d.m_nPais != 0xFFFF;
}

}  // namespace

int CPartido::InteresPublico(int nivelPrecio) const
{
    const CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    const CEquipo* H = equipos ? equipos->GetEquipo(m_nLocal) : nullptr;
    const CEquipo* A = equipos ? equipos->GetEquipo(m_nVisitante) : nullptr;
    const int k = Acotar(nivelPrecio, 0, 4);
    int e = kInteres[Nivel(A)][kGrupoLocal[Nivel(H)]][k];

    CCompeticion* c = CContextoJuego::m_pCompeticionActual;
    const int32_t id = c ? c->GetId() : 0;
    if (id >= 8000 && id <= 8007) {
        e /= 2;
    } else if (id == 1006) {
        e = Acotar(e + klb_rand() * 16 / 32768 - 7, 1, 100);
    }

    // Late in a league season the table moves the crowd.
    int f = 0;
    const CNXDate* hoy = CContextoJuego::m_pFechaActual;
    if (EsLigaDePais(c) && H && A && hoy) {
        const int B = c->GetPosicion(m_nLocal);
        const int D = c->GetPosicion(m_nVisitante);
        if (B >= 0 && D >= 0 && c->GetJornadaDeFecha(0, *hoy) + 1 >= 14)
            f = BonoLocal(H->m_nNivel, B) + BonoVisitante(A->m_nNivel, D);
    }
    return Acotar(e + f, 0, 100);
}

void CPartido::SetPrecio(int32_t precio)
{
    m_nPrecio = precio;
    m_nTaquilla = Recaudacion(static_cast<int64_t>(precio) * (static_cast<int64_t>(m_nAsistencia) * m_nAforo / 100));
}

// The mark of a club with an office for its eleven's tactical fit: the average of its players' marks.
// Out of line: most clubs have none.
[[gnu::noinline]] static void NotaTacticaConOficina(CEquipo& club)
{
    // The squad's first player of each slot of the eleven, in one pass (as BuscarJugadorPorDorsal
    // finds him slot by slot).
    const CJugador* enHueco[12] = {};
    for (const CJugador* j : club.m_aPlantilla)
        if (j->m_nHueco >= 1 && j->m_nHueco <= 11 && !enHueco[j->m_nHueco])
            enHueco[j->m_nHueco] = j;
    int suma = 0, n = 0;
    for (int hueco = 1; hueco <= 11; ++hueco)
        if (const CJugador* j = enHueco[hueco]) {
            suma += kNotaAdaptacion[Acotar(j->GetAdaptacionTactica(&club), 0, 3)];
            ++n;
        }
    if (n > 0)
        club.m_Evaluacion.Acumular(kCriterioTactico, static_cast<uint8_t>(suma / n));
}

void CPartido::CalcularAsistencia()
{
    CalcularTaquilla(m_anTaquilla[0], m_anTaquilla[1], m_anTaquilla[2], m_anTaquilla[3]);
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    if (!equipos)
        return;
    for (uint32_t id : {static_cast<uint32_t>(m_nLocal), static_cast<uint32_t>(m_nVisitante)}) {
        CEquipo* club = equipos->GetEquipo(id);
        if (!club)
            continue;
        if (!club->m_pOficina) {
            // A club without an office: every player's tactical fit is 0 (GetAdaptacionTactica), so
            // the mark is that fit's as soon as some squad player holds a slot of the eleven.
            for (const CJugador* j : club->m_aPlantilla)
                if (j->m_nHueco >= 1 && j->m_nHueco <= 11) {
                    club->m_Evaluacion.Acumular(kCriterioTactico, static_cast<uint8_t>(kNotaAdaptacion[0]));
                    break;
                }
            continue;
        }
        NotaTacticaConOficina(*club);
    }
}

// The crowd, price and receipts of a match that a human club plays, by its host's prices and
// its ground. Out of line: most matches are between clubs nobody manages.
[[gnu::noinline]] static void TaquillaConManager(CPartido& partido, CEquipo* H, CEquipo* A, int32_t a1, int32_t a2,
                                                 int32_t a3)
{
    CListaEstadios* estadios = CContextoJuego::m_pListaEstadios;
    CEquipo* anfitrion = partido.JuegaEnCasa(H->m_nId) ? H : (partido.JuegaEnCasa(A->m_nId) ? A : nullptr);
    CEstadio* estadio = estadios ? estadios->BuscarId(partido.m_nEstadio) : nullptr;
    CCompeticion* c = CContextoJuego::m_pCompeticionActual;
    CEnlacePartido& enlace = EnlacePartido();
    auto cuotas = [&]() {
        if (a1 != -1 && a2 != -1) {
            partido.m_nAficionLocal = Acotar(a1, 0, 100);
            partido.m_nAficionVisitante = Acotar(a2, 0, 100);
        } else if (partido.JuegaEnCasa(H->m_nId)) {
            partido.m_nAficionLocal = 100;
            partido.m_nAficionVisitante = 0;
        } else if (partido.JuegaEnCasa(A->m_nId)) {
            partido.m_nAficionLocal = 0;
            partido.m_nAficionVisitante = 100;
        } else {
            partido.m_nAficionLocal = partido.m_nAficionVisitante = 50;
        }
    };

    // A human host with a modular stadium: stand kind by stand kind.
    const COpciones* opciones = CContextoJuego::m_pOpciones;
    const bool modelo = anfitrion && anfitrion->EsHumano() &&
                        ((opciones && opciones->GetOpcion(OPCION_ESTADIO_MODULAR)) ||
                         (enlace.m_pModeloPorManager && enlace.m_pModeloPorManager(anfitrion)));
    CEstadioEquipo* S = estadio && estadio->m_pEstadioEquipo ? estadio->m_pEstadioEquipo
                                                             : (H->m_pEstadioEquipo ? H->m_pEstadioEquipo : A->m_pEstadioEquipo);
    CDatosTaquillaEstadio datos;
    if (modelo && S && enlace.m_pDatosTaquilla && enlace.m_pDatosTaquilla(S, datos)) {
        const int i0 = partido.InteresPublico(0);
        const int i4 = partido.InteresPublico(4);
        const bool liga = EsLigaDePais(c);
        int64_t recaudacion = 0;
        int32_t ocupacion[4] = {};
        int suma = 0, tipos = 0;
        for (int k = 0; k < 4; ++k) {
            const int64_t N = datos.m_anPlazas[k];
            if (N <= 0)
                continue;
            const int64_t p = datos.m_anPrecios[k];
            const int64_t U = kPrecioCaro[k], L = kPrecioBarato[k];
            const int64_t t = (L - p) * i4 / (L - U) + (U - p) * i0 / (U - L);
            // Above the dear reference the formula turns negative: nobody buys.
            const int64_t o = Acotar(static_cast<int>(i4 + t * (i0 - i4) / 100), 0, 100);
            const int64_t abonados = liga ? Acotar(datos.m_anAbonados[k], 0, 100) : 0;
            const int64_t enVenta = N - abonados * N / 100;
            const int64_t vendidas = o * enVenta / 100;
            recaudacion += vendidas * p;
            ocupacion[k] = static_cast<int32_t>(abonados + vendidas * 100 / N);
            suma += ocupacion[k];
            ++tipos;
        }
        partido.m_nTaquilla = Recaudacion(recaudacion);
        partido.m_nAsistencia = tipos ? (suma / tipos > 100 ? 100 : suma / tipos) : 0;
        partido.m_nAforo = datos.m_nAforo + datos.m_nAforoExtra;
        cuotas();
        if (enlace.m_pOcupacionSectores)
            enlace.m_pOcupacionSectores(S, ocupacion);
        return;
    }

    // A computer host, no host, or a human host without the model.
    const int32_t precio = anfitrion ? static_cast<int32_t>(anfitrion->m_nPrecioEntrada) : 3000;
    const int nivelPrecio = precio < 1500 ? 0 : (precio < 2000 ? 1 : (precio < 3000 ? 2 : (precio < 4000 || !anfitrion ? 3 : 4)));
    const int I = partido.InteresPublico(nivelPrecio);
    int32_t cap0 = kAforoSinEstadio;
    int32_t extra = 0;
    if (estadio) {
        cap0 = static_cast<int32_t>(estadio->GetAforoUtil());
        if (estadio->m_pEstadioEquipo && enlace.m_pPlazasExtra)
            extra = enlace.m_pPlazasExtra(estadio->m_pEstadioEquipo);
    }
    partido.m_nAforo = cap0;
    partido.m_nAsistencia = I;
    if (partido.m_nLocal >= 10000 && partido.m_nVisitante >= 10000) {
        partido.m_nAsistencia = 100;
        return;
    }
    const int32_t id = c ? c->GetId() : 0;
    const int64_t cc = cap0 < TopeCompeticion(id) ? cap0 : TopeCompeticion(id);
    if (cap0 == 0) {
        partido.m_nAsistencia = 1;
    } else {
        const int64_t a = (extra + I * cc / 100) * 100 / cap0;
        partido.m_nAsistencia = a > 100 ? 100 : (a <= 0 ? 5 : static_cast<int32_t>(a));
    }
    // The mini-league's grounds hold few: its entrants' matches show at most 6,000.
    if (id == 1002 && cap0 > 0 && static_cast<int64_t>(cap0) * partido.m_nAsistencia / 100 > kEspectadoresMiniLiga) {
        CListaCompeticiones* lista = CContextoJuego::m_pCompeticiones;
        CCompeticion* miniLiga = lista ? lista->GetCompeticion(1002) : nullptr;
        if (miniLiga && miniLiga->EsParticipante(partido.m_nLocal))
            partido.m_nAsistencia = static_cast<int32_t>(100 * kEspectadoresMiniLiga / cap0);
    }
    if (a3 != -1)
        partido.m_nAsistencia = Acotar(a3, 0, 100);
    partido.m_nPrecio = precio;
    cuotas();
    partido.m_nTaquilla = Recaudacion(static_cast<int64_t>(partido.m_nAsistencia) * partido.m_nAforo / 100 * partido.m_nPrecio);
}

void CPartido::CalcularTaquilla(int32_t a0, int32_t a1, int32_t a2, int32_t a3)
{
    m_anTaquilla[0] = a0;
    m_anTaquilla[1] = a1;
    m_anTaquilla[2] = a2;
    m_anTaquilla[3] = a3;
    CListaEquipos* equipos = CContextoJuego::m_pListaEquipos;
    CListaEstadios* estadios = CContextoJuego::m_pListaEstadios;
    CEquipo* H = equipos ? equipos->GetEquipo(m_nLocal) : nullptr;
    CEquipo* A = equipos ? equipos->GetEquipo(m_nVisitante) : nullptr;

    // Clubs that nobody manages get a flat estimate.
    if (!H || !A || (!H->EsHumano() && !A->EsHumano())) {
        m_nPrecio = 1000;
        m_nAforo = estadios ? static_cast<int32_t>(estadios->GetAforo(m_nEstadio)) : 0;
        m_nAsistencia = 75;
        m_nAficionLocal = m_nAficionVisitante = 50;
        m_nTaquilla = Recaudacion(static_cast<int64_t>(m_nAforo) * 75 / 100 * 1000);
        return;
    }
    TaquillaConManager(*this, H, A, a1, a2, a3);
}
