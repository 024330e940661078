// CEstadioEquipoClub: set-up, stands, works, season tickets and stream of the
// modular stadium.
#include "club/estadioequipoclub.h"

#include "club/cajaequipo.h"
#include "competitions/competicion.h"
#include "core/contexto.h"
#include "club/competicionesclub.h"
#include "core/equipo.h"
#include "core/jugador.h"
#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"
#include "platform/win/crt.h"

namespace {

// One row of the piece table. Weeks and cost are base figures: CosteObraGrada and SemanasObraGrada
// take 85% of them, while CPiezaGrada::Poner uses the full weeks.
struct CDatosPieza {
    uint32_t m_nPlazas;
    int m_nAsiento;  // -1 none
    uint32_t m_nSemanas;
    uint32_t m_nCoste;  // millions
};

// Indexed by piece type 0..12, row 0 being the empty piece. Types run in threes by level, from
// 1..3 for level 3 up to 10..12 for level 0, as ValorPiezaGrada computes them. Readers check the
// type against 12 before indexing, so a new row means changing those checks too.
constexpr CDatosPieza kPiezas[13] = {
    {0, -1, 0, 0},        {5000, 3, 50, 3500},  {3000, 3, 45, 2925}, {2000, -1, 40, 2000}, {7000, 2, 45, 2750},
    {5000, 2, 40, 2250},  {2500, -1, 35, 1400}, {10000, 1, 40, 2000}, {7000, 1, 35, 1575}, {3000, 1, 30, 800},
    {15000, 0, 35, 1500}, {10000, 0, 30, 1125}, {5000, 0, 28, 525},
};

bool Opcion17()
{
    // Without loaded options the answer is false, which selects the plain capacity blocks instead
    // of the stands built piece by piece.
    return CContextoJuego::m_pOpciones && CContextoJuego::m_pOpciones->GetOpcion(OPCION_ESTADIO_MODULAR);
}

// A new stadium's match prices of the four seat kinds.
constexpr uint32_t kPrecioPartidoInicial[4] = {1000, 2500, 3500, 5000};

// Index of a service kind 0..5 in the counters (kind 1 is the services flag).
int IndiceServicio(int clase)
{
    // Kind 5 sits in slot 1, the place kind 1 leaves free because it is a flag. The -1 for kind 1
    // and for unknown kinds is not a usable index, so callers pass only 0 and 2..5.
    switch (clase) {
    case 0: return 0;
    case 5: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    default: return -1;
    }
}

void SumarEstadoPlantilla(CEquipo& equipo, int delta)
{
    for (int i = 0; i < equipo.GetNumJugadores(); ++i)
        if (CJugador* j = equipo.GetJugador(i))
            j->SumarEstado(delta);
}

// Counts a running slot down: true when its work completes now.
bool Pasar(uint32_t& semanas, bool soloComprobar)
{
    // The check leaves the counter as it is, so a work with weeks left stays open however often it
    // is asked.
    if (soloComprobar)
        return semanas == 0;
    // Taking 0 and 1 together keeps the unsigned counter from wrapping below zero. A work of 3
    // weeks goes 3, 2, 1 and completes on the third call.
    if (semanas <= 1) {
        semanas = 0;
        return true;
    }
    --semanas;
    return false;
}

}  // namespace

// Maps level, mark and variant to a row of kPiezas. Level 2 gives 10 - 6 = 4 with the mark, 5 when
// the variant is 0 or 1, and 6 without the mark for variants from 2 up. A marked level 4 goes
// negative and becomes a huge unsigned number, which the readers' check against 12 turns away.
uint32_t ValorPiezaGrada(int nivel, bool marca, int variante)
{
    const int base = marca ? 10 - 3 * nivel : 12 - 3 * nivel;
    return static_cast<uint32_t>(base + (variante < 2 ? 1 : 0));
}

uint32_t PlazasPiezaGrada(uint32_t tipo)
{
    return tipo <= 12 ? kPiezas[tipo].m_nPlazas : 0;
}

int TipoAsientoPieza(uint32_t tipo)
{
    // Types 3 and 6 also answer -1: they hold places but belong to none of the four seat kinds.
    return tipo <= 12 ? kPiezas[tipo].m_nAsiento : -1;
}

// Gives the total cost in full currency units, not the weekly instalment. An unmarked piece
// arrives from DecodificarPiezaGrada with position 0, which maps to variant 3; at level 1 that is
// type 9, so 800 * 0.85 = 680 million. Types outside the table cost 0.
float CosteObraGrada(int nivel, bool marca, int posicion)
{
    static constexpr int kVariante[5] = {3, 2, 1, 0, 4};
    const int r = (posicion >= 0 && posicion <= 4) ? kVariante[posicion] : 4;
    const uint32_t tipo = ValorPiezaGrada(nivel, marca, r);
    return tipo <= 12 ? static_cast<float>(kPiezas[tipo].m_nCoste) * 0.85f * 1000000.0f : 0.0f;
}

uint32_t SemanasObraGrada(int nivel, bool marca, int posicion)
{
    static constexpr int kVariante[5] = {3, 2, 1, 0, 4};
    const int r = (posicion >= 0 && posicion <= 4) ? kVariante[posicion] : 4;
    const uint32_t tipo = ValorPiezaGrada(nivel, marca, r);
    // The cast drops the fraction: 30 base weeks become 25.5 and then 25.
    return tipo <= 12 ? static_cast<uint32_t>(static_cast<float>(kPiezas[tipo].m_nSemanas) * 0.85f) : 0;
}

// The first argument is the slot number of AvanzarObras: 1 capacity blocks, 2 extensions, 3
// services, 4 installations. The result is the whole price, which the caller divides by the weeks;
// unknown combinations give 0.
float CosteObraEstadio(int tipo, int clase, int variante)
{
    switch (tipo) {
    case 1: {
        static constexpr float kBloques[3] = {1700000000.0f, 3000000000.0f, 4250000000.0f};
        return (clase >= 0 && clase <= 2) ? kBloques[clase] : 0.0f;
    }
    case 2: return 500000000.0f;
    case 3:
        switch (clase) {
        case 0: return 25000000.0f;
        case 1: return 30000000.0f;
        case 2: return 15000000.0f;
        // Among the services only kind 3 is priced by variant.
        case 3: return variante == 1 ? 20000000.0f : 80000000.0f;
        case 4:
        case 5: return 30000000.0f;
        default: return 0.0f;
        }
    case 4:
        switch (clase) {
        case 0: return 15000000.0f;
        case 1: return 5000000.0f;
        case 2: return 1000000.0f;
        case 3: return 10000000.0f;
        default: return 0.0f;
        }
    default: return 0.0f;
    }
}

namespace {

// A work ordered in a slot starts: its cost is paid in weekly instalments over
// its weeks. A work of no weeks (a shop of the first variant) is paid in one
// instalment, so that it is not built for nothing.
void ProgramarObra(float coste, uint32_t semanasObra, uint32_t& semanas, float& cuota, uint8_t& activo)
{
    // The weeks are settled first because the next line divides by them. What is kept in cuota is
    // the weekly instalment, so the slots' m_fCoste fields hold a payment and not a total: block 1
    // costs 3000 million over 35 weeks, about 85.7 million a week.
    semanas = semanasObra == 0 ? 1 : semanasObra;
    cuota = coste / static_cast<float>(semanas);
    activo = 1;
}

}  // namespace

uint32_t SemanasObraEstadio(int tipo, int clase, int variante)
{
    switch (tipo) {
    case 1: {
        static constexpr uint32_t kBloques[3] = {20, 35, 50};
        return (clase >= 0 && clase <= 2) ? kBloques[clase] : 0;
    }
    case 2: return 7;
    case 3: {
        static constexpr uint32_t kServicios[6] = {4, 8, 3, 1, 6, 6};
        return (clase >= 0 && clase <= 5) ? kServicios[clase] : 0;
    }
    case 4:
        // Only installation kind 1 takes its weeks from the variant. Its variant 0 gives 0 here,
        // and whoever divides by the result has to raise that to 1 first, as ProgramarObra and
        // SepararCuotaPuesto do.
        if (clase == 1) {
            static constexpr uint32_t kTiendas[4] = {0, 1, 5, 10};
            return (variante >= 0 && variante <= 3) ? kTiendas[variante] : 0;
        }
        return (clase >= 0 && clase <= 3) ? (clase == 0 ? 2 : 1) : 0;
    default: return 0;
    }
}

// The code packs stand * 25 + position * 5 + level. Code 37 is stand 1, position 2, level 2,
// marked. Code 47 is stand 1, position 4, level 2: position 4 clears the mark and is returned as
// 0, so a caller that needs the real place must put 4 back, as AvanzarObras does.
bool DecodificarPiezaGrada(int32_t codigo, int& grada, int& nivel, bool& marca, int& posicion)
{
    grada = codigo / 25;
    posicion = (codigo % 25) / 5;
    nivel = codigo % 5;
    marca = posicion != 4;
    if (!marca)
        posicion = 0;
    // The outputs are filled in even when the answer is false, so the result must be checked
    // before they index a stand. Level 4 does not exist: code 9 is refused although it lies below
    // 75.
    return codigo >= 0 && codigo < 75 && nivel != 4;
}

int NivelMaximoServicio(int clase)
{
    static constexpr int kMaximos[5] = {4, 2, 3, 3, 3};
    return (clase >= 0 && clase <= 4) ? kMaximos[clase] : 0;
}

int NivelMaximoInstalacion(int clase)
{
    static constexpr int kMaximos[4] = {3, 4, 4, 4};
    return (clase >= 0 && clase <= 3) ? kMaximos[clase] : 0;
}

// The mark here means that the piece is under construction, unlike the one in ValorPiezaGrada.
// Such a piece gets its base weeks plus 5 for each stand number: type 7 in stand 2 gets 40 + 10 =
// 50. A finished piece gets 0.
void CPiezaGrada::Poner(uint32_t tipo, uint32_t grada, bool marca)
{
    m_nTipo = tipo;
    m_nValor = 0;
    m_nGrada = grada;
    m_bConstruccion = marca ? 1 : 0;
    m_nValor2 = marca && tipo <= 12 ? kPiezas[tipo].m_nSemanas + 5 * grada : 0;
}

uint32_t CPiezaGrada::GetPlazas() const
{
    // The places depend on the type alone, so a piece marked as under construction counts its
    // places too.
    return PlazasPiezaGrada(m_nTipo);
}

// The id has to be set before any SetPieza, which copies m_nId into the piece it places. Each
// piece receives it after Limpiar, so that clearing cannot undo it.
void CGrada::Iniciar(uint32_t id)
{
    m_nId = id;
    for (CPiezaGrada& p : m_aPiezas) {
        p.Limpiar();
        p.m_nGrada = id;
    }
}

void CGrada::SetPieza(int posicion, uint32_t tipo, bool marca)
{
    // A position outside the stand is ignored without notice. Otherwise the whole piece is
    // replaced, including the value left by MarcarPieza.
    if (posicion >= 0 && posicion < kNumPiezas)
        m_aPiezas[posicion].Poner(tipo, m_nId, marca);
}

int CGrada::ContarPiezas() const
{
    int n = 0;
    for (const CPiezaGrada& p : m_aPiezas)
        if (p.m_nTipo != 0)
            ++n;
    return n;
}

uint32_t CGrada::GetPlazasPieza(int posicion) const
{
    return (posicion >= 0 && posicion < kNumPiezas) ? m_aPiezas[posicion].GetPlazas() : 0;
}

uint32_t CGrada::GetPlazasTipo(int tipoAsiento) const
{
    uint32_t n = 0;
    // Empty pieces are skipped explicitly because their seat kind is -1, the same as that of types
    // 3 and 6. Adding up kinds 0..3 leaves the places of those two types out, while GetPlazasPieza
    // includes them.
    for (const CPiezaGrada& p : m_aPiezas)
        if (p.m_nTipo != 0 && TipoAsientoPieza(p.m_nTipo) == tipoAsiento)
            n += p.GetPlazas();
    return n;
}

void CGrada::MarcarPieza(int posicion, uint32_t valor)
{
    if (posicion >= 0 && posicion < kNumPiezas)
        m_aPiezas[posicion].m_nValor = valor;
}

CEstadioEquipoClub::CEstadioEquipoClub()
{
    for (int g = 0; g < kNumGradas; ++g)
        m_aGradas[g].Iniciar(static_cast<uint32_t>(g));
    m_Catering.Iniciar();
}

void CEstadioEquipoClub::Iniciar(uint32_t aforo, uint32_t extra, int categoria)
{
    m_nCategoria = static_cast<uint8_t>(categoria);
    m_nAforo = aforo;
    m_nAforoExtra = extra;
    // The modular design replaces both capacities with what its pieces really hold, so it must run
    // before the catering set-up below reads them.
    if (Opcion17())
        DisenoDesdeAforo(aforo + extra);
    static constexpr uint32_t kAbono[4] = {20000, 35000, 50000, 80000};
    // m_anPrecios holds three groups of four, one entry per seat kind: 0..3 the percentage of
    // season tickets sold so far, 4..7 the match price and 8..11 the season ticket price.
    for (int i = 0; i < 4; ++i) {
        m_anPrecios[i] = 0;
        m_anPrecios[4 + i] = kPrecioPartidoInicial[i];
        m_anPrecios[8 + i] = kAbono[i];
    }
    m_bServicios = 0;
    // AvanzarObras takes one off m_nCesped at each call and returns it to this maximum on the call
    // after it reaches 0. A maximum of 255 is special there: it holds the pitch at 254.
    m_nCespedMaximo = 50;
    m_nPuestosConstruidos = 0;
    m_nValor1 = m_nSemanas1 = m_nSemanas2 = m_nValor2 = m_nSemanas3 = m_nValor3 = m_nTipo3 = 0;
    m_nSemanas4 = m_nValor4 = m_nTipo4 = 0;
    m_fCoste1 = m_fCoste2 = m_fCoste3 = m_fCoste4 = 0.0f;
    m_bActivo1 = m_bActivo2 = m_bActivo3 = m_bActivo4 = 0;
    m_nOrden1 = m_nOrden2 = m_nOrden3 = m_nOrden4 = m_nPuestoEnObras = kSinOrden;
    if (categoria > 3) {
        // Categories 4 to 6 start with one level of some services and installations, and those
        // above 6 with none. Categories up to 3 take the richer branch below.
        const uint32_t base = categoria <= 6 ? 1 : 0;
        for (uint32_t& e : m_anAmpliaciones)
            e = 0;
        m_anServicios[IndiceServicio(0)] = base;
        m_anServicios[IndiceServicio(3)] = base;
        m_anServicios[IndiceServicio(5)] = m_anServicios[IndiceServicio(2)] = m_anServicios[IndiceServicio(4)] = 0;
        m_anInstalaciones[0] = 0;
        m_anInstalaciones[1] = 0;
        m_anInstalaciones[2] = base;
        m_nCesped = 25;
    } else {
        for (uint32_t& e : m_anAmpliaciones)
            e = 1;
        m_anServicios[IndiceServicio(0)] = 2;
        m_anServicios[IndiceServicio(5)] = 1;
        m_anServicios[IndiceServicio(2)] = 1;
        m_anServicios[IndiceServicio(3)] = 2;
        m_anServicios[IndiceServicio(4)] = 1;
        m_anInstalaciones[0] = 1;
        m_anInstalaciones[2] = 2;
        m_anInstalaciones[1] = 1;
        m_nCesped = 50;
    }
    struct CPuestoInicial {
        int m_nTipo, m_nIndice;
    };
    static constexpr CPuestoInicial k10[] = {{2, 1}, {2, 11}, {1, 10}};
    static constexpr CPuestoInicial k15[] = {{3, 1}, {2, 11}, {1, 10}};
    static constexpr CPuestoInicial k20[] = {{3, 1}, {2, 11}, {1, 10}, {1, 12}};
    static constexpr CPuestoInicial k25[] = {{3, 1}, {2, 12}, {2, 11}, {1, 10}, {1, 3}, {1, 4}};
    static constexpr CPuestoInicial k30[] = {{3, 1}, {3, 3}, {2, 11}, {1, 10}, {1, 12}};
    static constexpr CPuestoInicial k35[] = {{3, 1}, {3, 4}, {2, 10}, {2, 11}, {2, 3}, {1, 2}, {1, 5}, {1, 12}};
    static constexpr CPuestoInicial kMas[] = {{3, 1}, {3, 6}, {3, 4}, {2, 10}, {2, 11},
                                              {2, 3}, {1, 2}, {1, 16}, {1, 12}};
    // Read after the design step, so in a modular stadium the outlets follow the capacity built
    // and not the one asked for.
    const uint32_t h = m_nAforo + m_nAforoExtra;
    // The largest list is the default, for more than 35000 places. Each n below must equal the
    // length of its list, because the loop has no other limit.
    const CPuestoInicial* puestos = kMas;
    int n = 9;
    if (h <= 10000) { puestos = k10; n = 3; }
    else if (h <= 15000) { puestos = k15; n = 3; }
    else if (h <= 20000) { puestos = k20; n = 4; }
    else if (h <= 25000) { puestos = k25; n = 6; }
    else if (h <= 30000) { puestos = k30; n = 5; }
    else if (h <= 35000) { puestos = k35; n = 8; }
    m_Catering.Iniciar();
    int colocados = 0;
    for (int i = 0; i < n; ++i)
        if (m_Catering.PonerPuesto(puestos[i].m_nTipo, puestos[i].m_nIndice, static_cast<int>(h), 0, 0) > 0.0f)
            ++colocados;
    // Counts only the outlets for which PonerPuesto gave a positive result, so it can be lower
    // than n.
    m_nPuestosConstruidos = static_cast<uint8_t>(colocados);
    Sincronizar();
}

// Picks the first band whose limit reaches the capacity asked for and lays out its pieces. The
// result is the pieces' own capacity: 20000 falls in the band up to 24999, whose types 8 and 11
// hold 7000 + 10000 = 17000. The last limit is the largest 32-bit value, so a band is always
// found.
void CEstadioEquipoClub::DisenoDesdeAforo(uint32_t a)
{
    struct CBanda {
        uint32_t m_nHasta;
        // Positions not listed are zero. A zero inside a list keeps a gap, as in {0, 0, 4, 4},
        // where only positions 2 and 3 are built.
        uint8_t m_aGradas[3][5];  // 0 empty
    };
    static constexpr CBanda kBandas[] = {
        {9999, {{8}, {}, {}}},
        {14999, {{11}, {}, {}}},
        {19999, {{8, 8}, {}, {}}},
        {24999, {{8, 11}, {}, {}}},
        {29999, {{8, 8, 10}, {}, {}}},
        {34999, {{8, 8, 7, 7, 9}, {}, {}}},
        {39999, {{8, 8, 10, 10}, {}, {}}},
        {44999, {{8, 8, 10, 10, 12}, {}, {}}},
        {49999, {{8, 11, 10, 10, 12}, {}, {}}},
        {54999, {{8, 11, 10, 10, 12}, {5}, {}}},
        {59999, {{8, 11, 10, 10, 12}, {0, 0, 4, 4}, {}}},
        {64999, {{8, 11, 7, 7, 9}, {5, 5, 10}, {}}},
        {69999, {{8, 11, 7, 7, 9}, {7, 7, 4, 4}, {}}},
        {74999, {{8, 11, 7, 7, 9}, {5, 5, 7, 7, 12}, {}}},
        {79999, {{11, 11, 7, 7, 9}, {2, 5, 7, 10, 12}, {}}},
        {84999, {{11, 11, 10, 7, 12}, {2, 5, 7, 10, 12}, {}}},
        {89999, {{11, 11, 10, 7, 12}, {2, 2, 10, 10, 9}, {}}},
        {94999, {{11, 11, 10, 7, 12}, {2, 2, 10, 10, 9}, {0, 0, 5, 5}}},
        {0xFFFFFFFFu, {{11, 11, 10, 7, 12}, {2, 2, 10, 10, 9}, {11}}},
    };
    const CBanda* banda = &kBandas[0];
    for (const CBanda& b : kBandas) {
        banda = &b;
        if (a <= b.m_nHasta)
            break;
    }
    for (int g = 0; g < kNumGradas; ++g) {
        // Clears the stand first, because the loop below writes only the band's pieces and old
        // ones would otherwise stay in the gaps.
        m_aGradas[g].Iniciar(static_cast<uint32_t>(g));
        for (int p = 0; p < CGrada::kNumPiezas; ++p)
            if (banda->m_aGradas[g][p])
                m_aGradas[g].SetPieza(p, banda->m_aGradas[g][p], false);
    }
    uint32_t total = 0;
    for (int t = 0; t < 4; ++t)
        total += GetPlazasTipo(t);
    m_nAforo = total;
    // The pieces now account for the whole capacity, so an extra figure left here would be counted
    // twice.
    m_nAforoExtra = 0;
}

uint32_t CEstadioEquipoClub::PrecioEntradaAficion(uint32_t precioUnico) const
{
    if (!Opcion17())
        return precioUnico;
    // The seats' prices against the prices they started at, applied to the single price: the
    // starting prices weigh as the single price's start does (a stadium of cheap seats is not
    // cheaper for its fans than one of dear seats at their own starting prices), and dearer or
    // cheaper seats weigh by how much their prices moved, seat by seat.
    uint64_t ahora = 0, inicial = 0;
    // With 10000 places of kind 0 raised from 1000 to 1500 and 5000 of kind 1 still at 2500, the
    // sums are 27.5 and 22.5 million, so a single price of 90 becomes 110.
    for (int tipo = 0; tipo < 4; ++tipo) {
        const uint64_t n = GetPlazasTipo(tipo);
        ahora += n * m_anPrecios[4 + tipo];
        inicial += n * kPrecioPartidoInicial[tipo];
    }
    // A stadium with no places of the four kinds would divide by zero, so the single price stands.
    if (inicial == 0)
        return precioUnico;
    // Multiplying before dividing keeps the ratio's fraction, which integer division would
    // otherwise drop.
    const uint64_t precio = static_cast<uint64_t>(precioUnico) * ahora / inicial;
    return precio > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(precio);
}

uint32_t CEstadioEquipoClub::GetPlazasTipo(int tipoAsiento) const
{
    uint32_t n = 0;
    for (const CGrada& g : m_aGradas)
        n += g.GetPlazasTipo(tipoAsiento);
    return n;
}

void CEstadioEquipoClub::OcupacionSectores(const int32_t ocupacion[4])
{
    // Cleared first because the loop below writes only pieces with one of the four seat kinds;
    // empty pieces and types 3 and 6 stay at 0.
    for (auto& grada : m_anOcupacionSector)
        for (uint8_t& o : grada)
            o = 0;
    for (int tipo = 0; tipo < 4; ++tipo) {
        const int64_t porcentaje = ocupacion[tipo] < 0 ? 0 : (ocupacion[tipo] > 100 ? 100 : ocupacion[tipo]);
        // The occupied seats of the type (a percentage of its seats, so the
        // comparisons below weigh seats against seats).
        int64_t resto = static_cast<int64_t>(GetPlazasTipo(tipo)) * porcentaje / 100;
        // Stands fill in order, 0 first. If stands 0 and 1 hold 10000 and 15000 places of a kind
        // and half are taken, 12500 people are shared out: stand 0 shows 100, and the 2500 left
        // give stand 1 2500 * 100 / 15000 = 16. Later stands show 0.
        for (int g = 0; g < kNumGradas; ++g) {
            const int64_t plazas = m_aGradas[g].GetPlazasTipo(tipo);
            if (plazas == 0)
                continue;  // no piece of this type in the stand
            int64_t valor;
            if (plazas < resto) {
                valor = 100;
                resto -= plazas;
            } else {
                valor = resto * 100 / plazas;
                resto = 0;
            }
            // The pieces of one kind in a stand all show the same figure, since the share is
            // worked out for the stand and not piece by piece.
            for (int p = 0; p < CGrada::kNumPiezas; ++p) {
                const CPiezaGrada& pieza = m_aGradas[g].m_aPiezas[p];
                if (pieza.m_nTipo != 0 && TipoAsientoPieza(pieza.m_nTipo) == tipo)
                    m_anOcupacionSector[g][p] = static_cast<uint8_t>(valor);
            }
        }
    }
}

uint32_t CEstadioEquipoClub::GetPlazasTipoGrada(int grada, int tipoAsiento) const
{
    return (grada >= 0 && grada < kNumGradas) ? m_aGradas[grada].GetPlazasTipo(tipoAsiento) : 0;
}

uint32_t CEstadioEquipoClub::GetPlazasExtra() const
{
    uint32_t n = 0;
    for (uint32_t e : m_anAmpliaciones)
        n += e;
    // Each level of an extension is worth 500 places.
    return n * 500;
}

int CEstadioEquipoClub::GetEstadoCesped() const
{
    const uint32_t c = m_nCesped, m = m_nCespedMaximo;
    // Tested first, so a full pitch is 4 even when the maximum is 0. The tests below compare
    // thirds by multiplying, which avoids rounding: with a maximum of 50, 34..49 gives 3, 17..33
    // gives 2 and 1..16 gives 1.
    if (c >= m)
        return 4;
    if (c * 3 > m * 2)
        return 3;
    if (c * 3 > m)
        return 2;
    return c > 0 ? 1 : 0;
}

bool CEstadioEquipoClub::ComprobarGradas(int grada) const
{
    // A stand of -1 asks about all of them; any other number outside the range finds nothing.
    for (int g = 0; g < kNumGradas; ++g)
        if ((grada == -1 || grada == g) && m_aGradas[g].ContarPiezas() > 0)
            return true;
    return false;
}

int CEstadioEquipoClub::ContarPiezas() const
{
    int n = 0;
    for (const CGrada& g : m_aGradas)
        n += g.ContarPiezas();
    return n;
}

// Runs the four work slots, the pitch and the catering outlet. With k set, no weeks run down and
// neither ticket sales nor the evaluation happen, but a pending order can still start and the
// pitch still changes. s names the one slot whose pending order may start in this call. R gathers
// the rating, 50 for each slot with a work running.
void CEstadioEquipoClub::AvanzarObras(CEquipo& equipo, bool k, int s)
{
    uint8_t R = 0;
    const bool modular = Opcion17();
    // Slot 1: stands (modular) or capacity blocks.
    if (m_bActivo1) {
        R = static_cast<uint8_t>(R + 50);
        if (Pasar(m_nSemanas1, k)) {
            m_bActivo1 = 0;
            m_fCoste1 = 0.0f;
            if (!modular) {
                // Orders 111..113 are blocks 0..2, adding 4000, 8000 and 12000 places.
                const int bloque = m_nOrden1 - 111;
                if (bloque >= 0 && bloque <= 2) {
                    m_nAforo += 4000u * static_cast<uint32_t>(bloque + 1);
                    AjustarConfianzas(equipo, bloque + 1, 0);
                }
            } else {
                int grada = 0, nivel = 0, posicion = 0;
                bool marca = false;
                const bool valida = DecodificarPiezaGrada(m_nOrden1, grada, nivel, marca, posicion);
                // Undoes the decoder's 0 for an unmarked piece; without this the work would
                // replace the piece at position 0 instead of the one at position 4.
                if (!marca)
                    posicion = 4;
                if (valida) {
                    // The old piece's places come off before it is replaced, because afterwards
                    // only the new type is known. The floor at 0 keeps an unsigned capacity
                    // smaller than the old piece from wrapping.
                    const uint32_t antes = m_aGradas[grada].GetPlazasPieza(posicion);
                    m_nAforo = m_nAforo > antes ? m_nAforo - antes : 0;
                    m_aGradas[grada].SetPieza(posicion, ValorPiezaGrada(nivel, marca, posicion), false);
                    m_nAforo += m_aGradas[grada].GetPlazasPieza(posicion);
                }
                AjustarConfianzas(equipo, 2, 0);
            }
            AjustarConfianzas(equipo, 0, 1);
            // The order code stays in the slot while the work runs, since completion decodes it
            // again. It may be cleared only now, which also frees the slot for another order.
            m_nOrden1 = kSinOrden;
            equipo.SetAforo(m_nAforo);
        }
    } else if (m_nOrden1 != kSinOrden && s == 1) {
        float coste = 0.0f;
        uint32_t semanas = 0;
        bool valida = true;
        if (!modular) {
            const int bloque = m_nOrden1 - 111;
            valida = bloque >= 0 && bloque <= 2;
            coste = CosteObraEstadio(1, bloque, 0);
            semanas = SemanasObraEstadio(1, bloque, 0);
            m_nBloqueAforo = static_cast<uint8_t>(bloque);
        } else {
            int grada = 0, nivel = 0, posicion = 0;
            bool marca = false;
            valida = DecodificarPiezaGrada(m_nOrden1, grada, nivel, marca, posicion);
            coste = CosteObraGrada(nivel, marca, posicion);
            semanas = SemanasObraGrada(nivel, marca, posicion);
        }
        // A code that names no piece starts nothing and is forgotten.
        if (valida)
            ProgramarObra(coste, semanas, m_nSemanas1, m_fCoste1, m_bActivo1);
        else
            m_nOrden1 = kSinOrden;
    } else if (modular) {
        // The integer division makes this all or nothing: 14 pieces add 0 and the full 15 add 50.
        // The other idle slots are rated the same way against their own thresholds.
        R = static_cast<uint8_t>(R + 50 * (ContarPiezas() / 15));
    } else {
        R = static_cast<uint8_t>(R + 50 * ((m_nAforo + m_nAforoExtra) / 150000));
    }
    // Slot 2: extension.
    const int ampliacion = m_nOrden2 >= 141 ? (m_nOrden2 - 141) / 4 : 0;
    // Extension orders start at 141 with four codes for each extension: 141..144 are extension 0
    // and 153..156 extension 3.
    if (m_bActivo2) {
        R = static_cast<uint8_t>(R + 50);
        if (Pasar(m_nSemanas2, k)) {
            if (ampliacion >= 0 && ampliacion < 4)
                ++m_anAmpliaciones[ampliacion];
            m_nOrden2 = kSinOrden;
            m_fCoste2 = 0.0f;
            m_bActivo2 = 0;
            AjustarConfianzas(equipo, -2, 4);
        }
    } else if (m_nOrden2 != kSinOrden && s == 2) {
        m_nSemanas2 = SemanasObraEstadio(2, 0, 0);
        m_fCoste2 = CosteObraEstadio(2, 0, 0) / static_cast<float>(m_nSemanas2);
        m_bActivo2 = 1;
    } else {
        // With no order pending the rating looks at the first extension.
        const int e = (ampliacion >= 0 && ampliacion < 4) ? static_cast<int>(m_anAmpliaciones[ampliacion]) : 0;
        R = static_cast<uint8_t>(R + 50 * (e / 4));
    }
    // Slot 3: services.
    if (m_bActivo3) {
        R = static_cast<uint8_t>(R + 50);
        if (Pasar(m_nSemanas3, k)) {
            // The kind was stored when the work started. Kind 1 sets a flag and the others raise a
            // counter, each with its own effect on confidence and, for kinds 1 and 2, on the
            // squad's state.
            switch (m_nTipo3) {
            case 0: ++m_anServicios[IndiceServicio(0)]; AjustarConfianzas(equipo, -1, 1); break;
            case 1: m_bServicios = 1; AjustarConfianzas(equipo, -1, 0); SumarEstadoPlantilla(equipo, 2); break;
            case 2: ++m_anServicios[IndiceServicio(2)]; AjustarConfianzas(equipo, -1, 0); SumarEstadoPlantilla(equipo, 4); break;
            case 3: ++m_anServicios[IndiceServicio(3)]; AjustarConfianzas(equipo, -1, 1); break;
            case 4: ++m_anServicios[IndiceServicio(4)]; AjustarConfianzas(equipo, -1, 2); break;
            case 5: ++m_anServicios[IndiceServicio(5)]; AjustarConfianzas(equipo, 3, 3); break;
            default: break;
            }
            m_nOrden3 = kSinOrden;
            m_fCoste3 = 0.0f;
            m_bActivo3 = 0;
        }
    } else if (m_nOrden3 != kSinOrden && s == 3) {
        // Service orders are 451 + 4 * kind + variant. Order 464 leaves 13, so kind 3 and variant
        // 1: 20 million, paid in a single week.
        const int clase = (m_nOrden3 - 451) / 4, variante = (m_nOrden3 - 451) % 4;
        m_nTipo3 = static_cast<uint32_t>(clase < 0 ? 0 : clase);
        ProgramarObra(CosteObraEstadio(3, clase, variante), SemanasObraEstadio(3, clase, variante), m_nSemanas3,
                      m_fCoste3, m_bActivo3);
    } else {
        uint32_t suma = m_bServicios;
        for (uint32_t c : m_anServicios)
            suma += c;
        R = static_cast<uint8_t>(R + 50 * (suma / 9));
    }
    // Slot 4: installations.
    if (m_bActivo4) {
        R = static_cast<uint8_t>(R + 50);
        if (Pasar(m_nSemanas4, k)) {
            switch (m_nTipo4) {
            case 0: ++m_anInstalaciones[0]; AjustarConfianzas(equipo, -1, 0); SumarEstadoPlantilla(equipo, 4); break;
            case 1: ++m_anInstalaciones[1]; AjustarConfianzas(equipo, 5, 2); break;
            // Kind 3 is kept in the third counter, so here the kind and the index differ.
            case 3: ++m_anInstalaciones[2]; AjustarConfianzas(equipo, -1, 3); break;
            default: break;
            }
            m_nOrden4 = kSinOrden;
            m_fCoste4 = 0.0f;
            m_bActivo4 = 0;
        }
    } else if (m_nOrden4 != kSinOrden && s == 4) {
        // The same packing from 511: order 518 leaves 7, so kind 1 and variant 3, which is 5
        // million over 10 weeks, or 500000 a week.
        const int clase = (m_nOrden4 - 511) / 4, variante = (m_nOrden4 - 511) % 4;
        m_nTipo4 = static_cast<uint32_t>(clase < 0 ? 0 : clase);
        ProgramarObra(CosteObraEstadio(4, clase, variante), SemanasObraEstadio(4, clase, variante), m_nSemanas4,
                      m_fCoste4, m_bActivo4);
    } else {
        R = static_cast<uint8_t>(R + 50 * ((m_anInstalaciones[0] + m_anInstalaciones[1] + m_anInstalaciones[2]) / 8));
    }
    // Pitch.
    if (m_nCespedMaximo == 255)
        m_nCesped = 254;
    else if (m_nCesped > 0)
        --m_nCesped;
    else
        m_nCesped = m_nCespedMaximo;
    // Catering outlet under construction: its weeks run down (its instalments
    // are paid by the week's finances from CuotaPuestoEnObras, apart from slot 4).
    if (!k && m_nPuestoEnObras >= 0 && m_nPuestoEnObras < CCateringEstadio::kNumPuestos &&
        !m_Catering.m_aPuestos[m_nPuestoEnObras].m_bOperativo) {
        CPuestoCatering& puesto = m_Catering.m_aPuestos[m_nPuestoEnObras];
        // The guard keeps the unsigned weeks from wrapping; an outlet that already has 0 weeks
        // opens in this call.
        if (puesto.m_nSemanas > 0)
            --puesto.m_nSemanas;
        if (puesto.m_nSemanas == 0) {
            puesto.m_bOperativo = 1;
            ++m_nPuestosConstruidos;
            m_nPuestoEnObras = kSinOrden;
            AjustarConfianzas(equipo, 3, 2);
        }
    }
    if (!k) {
        CCompeticion* competicion = CompeticionDeId(equipo.m_nCompeticion);
        // Without a competition the matches played count as 0, which makes VenderAbonos clear the
        // sales.
        VenderAbonos(equipo, competicion ? competicion->GetPartidosJugados(equipo.m_nId) : 0);
        equipo.m_Evaluacion.Acumular(14, R);
    }
    Sincronizar();
}

// The one test for an outlet being built: null when the index is outside the table or the outlet
// already operates. The instalment, the amount pending and the clean-up after loading all depend
// on it.
const CPuestoCatering* CEstadioEquipoClub::GetPuestoEnObras() const
{
    if (m_nPuestoEnObras < 0 || m_nPuestoEnObras >= CCateringEstadio::kNumPuestos)
        return nullptr;
    const CPuestoCatering& puesto = m_Catering.m_aPuestos[m_nPuestoEnObras];
    return puesto.m_bOperativo ? nullptr : &puesto;
}

float CEstadioEquipoClub::CuotaPuestoEnObras() const
{
    const CPuestoCatering* puesto = GetPuestoEnObras();
    // Written as a negated comparison so that a cost that is not a number is refused along with
    // zero and negative ones.
    if (!puesto || puesto->m_nSemanas == 0 || !(puesto->m_fCoste > 0.0f))
        return 0.0f;
    // More weeks left than the kind takes (a record from elsewhere): the cost
    // is spread over those, so that no more than it is ever paid.
    uint32_t semanas = CCateringEstadio::SemanasPuesto(static_cast<int>(puesto->m_nTipo));
    if (semanas < puesto->m_nSemanas)
        semanas = puesto->m_nSemanas;
    // The divisor is normally the kind's full building time and not the weeks left, so the
    // instalment stays the same from week to week.
    return puesto->m_fCoste / static_cast<float>(semanas);
}

double CEstadioEquipoClub::PendientePuestoEnObras() const
{
    const CPuestoCatering* puesto = GetPuestoEnObras();
    // A cost of 80 over 8 weeks with 3 left gives 10 * 3 = 30 still to pay.
    return puesto ? static_cast<double>(CuotaPuestoEnObras()) * puesto->m_nSemanas : 0.0;
}

void CEstadioEquipoClub::SepararCuotaPuesto()
{
    if (!GetPuestoEnObras())
        return;
    // With no work of its own in slot 4, the instalment and weeks found there are dropped, because
    // CuotaPuestoEnObras already charges for the outlet.
    if (!m_bActivo4) {
        m_fCoste4 = 0.0f;
        m_nSemanas4 = 0;
        return;
    }
    // Slot 4's own work was running too: its instalment from its order, and
    // no more weeks than the work takes.
    if (m_nOrden4 < 511)
        return;
    const int clase = (m_nOrden4 - 511) / 4, variante = (m_nOrden4 - 511) % 4;
    uint32_t semanas = SemanasObraEstadio(4, clase, variante);
    if (semanas == 0)
        semanas = 1;
    const float cuota = CosteObraEstadio(4, clase, variante) / static_cast<float>(semanas);
    if (cuota <= 0.0f)
        return;
    m_fCoste4 = cuota;
    // A running work needs at least one week left so that its last instalment is still due.
    if (m_nSemanas4 == 0)
        m_nSemanas4 = 1;
    else if (m_nSemanas4 > semanas)
        m_nSemanas4 = semanas;
}

// Sells season tickets in three rounds, after 1, 2 and 3 matches played. No matches played clears
// last season's percentages, and from the fourth match on nothing changes.
void CEstadioEquipoClub::VenderAbonos(CEquipo& equipo, int p)
{
    if (p == 0) {
        for (int i = 0; i < 4; ++i)
            m_anPrecios[i] = 0;
        return;
    }
    if (p < 1 || p > 3)
        return;
    static constexpr int64_t kBase[4] = {20000, 35000, 50000, 80000};
    static constexpr int64_t kTope[4] = {50000, 70000, 100000, 140000};
    // D: the place (1 for the champion) the team finished in last season; 10 without one.
    const int64_t D = equipo.m_nPosicionFinal >= 0 ? equipo.m_nPosicionFinal + 1 : 10;
    // Last season's place moves demand: 37 for the champion, 10 for a tenth place or a team
    // without one.
    const int64_t o = 40 - 3 * D;
    for (int i = 0; i < 4; ++i) {
        const int64_t P = m_anPrecios[8 + i];
        // The random part is -10..9, and the price takes off 0 at the base price and 40 at the top
        // one. A champion at base price with a random 0 gets 37 + 40 = 77, so 25% of the places in
        // this round; 10000 places at 20000 then bring in 50 million.
        const int64_t t = klb_rand() % 20 - 10 - (40 * P - 40 * kBase[i]) / (kTope[i] - kBase[i]) + o + 40;
        const uint32_t plazas = GetPlazasTipo(i);
        // Checked after the random draw, so each round uses four draws whichever kinds the stadium
        // has.
        if (plazas == 0)
            continue;
        const int64_t k = t / 3;
        const int64_t ingreso = static_cast<int64_t>(plazas) * P * k / 100;
        // The percentage adds up over the three rounds, while the till receives only this round's
        // income.
        m_anPrecios[i] = static_cast<uint32_t>(static_cast<int64_t>(m_anPrecios[i]) + k);
        CCajaEquipo(equipo).AnotarTaquilla(equipo.m_nCompeticion, static_cast<float>(ingreso));
    }
}

namespace {

// The stadium's fields, for its save and its load. On the load's side a piece of an unknown kind is
// taken as empty (the kind would index the piece table) and a catering record that does not read
// refuses the stadium's.
template <class Paso, class Estadio>
void CamposEstadioEquipoClub(Paso paso, Estadio& e)
{
    // The order of these calls is the file format. Saving and loading share the function so that
    // they cannot drift apart; moving, adding or resizing a field makes existing saves unreadable.
    paso.Campo(e.m_nCategoria);
    paso.Campo(e.m_nAforo);
    paso.Campo(e.m_nAforoExtra);
    paso.Campo(e.m_bServicios);
    paso.Campo(e.m_nPuestosConstruidos);
    paso.Campo(e.m_nBloqueAforo);
    for (auto& g : e.m_aGradas) {
        for (auto& p : g.m_aPiezas) {
            if constexpr (Paso::kLee) {
                // The type takes one byte in the file but is wider in memory, so it passes through
                // a byte of its own when read.
                uint8_t tipo = 0;
                paso.Campo(tipo);
                p.m_nTipo = tipo <= 12 ? tipo : 0;
            } else {
                paso.Campo(static_cast<uint8_t>(p.m_nTipo));
            }
            paso.Campo(p.m_nValor);
            paso.Campo(p.m_nGrada);
            paso.Campo(p.m_bConstruccion);
            paso.Campo(p.m_nValor2);
        }
        paso.Campo(g.m_nId);
    }
    paso.Campo(e.m_nValor1);
    paso.Campo(e.m_fCoste1);
    paso.Campo(e.m_nSemanas1);
    paso.Campo(e.m_aBytes);
    paso.Campo(e.m_anAmpliaciones);
    paso.Campo(e.m_fCoste2);
    paso.Campo(e.m_nSemanas2);
    paso.Campo(e.m_nValor2);
    paso.Campo(e.m_anServicios);
    paso.Campo(e.m_fCoste3);
    paso.Campo(e.m_nSemanas3);
    paso.Campo(e.m_nValor3);
    paso.Campo(e.m_nTipo3);
    paso.Campo(e.m_anInstalaciones);
    paso.Campo(e.m_fCoste4);
    paso.Campo(e.m_nSemanas4);
    paso.Campo(e.m_nValor4);
    paso.Campo(e.m_nTipo4);
    paso.Campo(e.m_nCesped);
    paso.Campo(e.m_nCespedMaximo);
    if constexpr (Paso::kLee) {
        if (!e.m_Catering.Leer(paso.Flujo()))
            throw CNXStream::kErrorCorto;
    } else {
        e.m_Catering.Escribir(paso.Flujo());
    }
    for (int i = 0; i < 4; ++i) {
        // Prices are stored by seat kind, so the array positions go 0, 4, 8, 1, 5, 9 and so on,
        // not in array order.
        paso.Campo(e.m_anPrecios[i]);
        paso.Campo(e.m_anPrecios[4 + i]);
        paso.Campo(e.m_anPrecios[8 + i]);
    }
    // A works flag is read as set or not, whatever byte the file held.
    for (auto* a : {&e.m_bActivo1, &e.m_bActivo2, &e.m_bActivo4, &e.m_bActivo3}) {
        paso.Campo(*a);
        if constexpr (Paso::kLee)
            *a = *a ? 1 : 0;
    }
    // The orders go 4, 3, 1, 2 and the flags above 1, 2, 4, 3; both sequences belong to the
    // format.
    paso.Campo(e.m_nOrden4);
    paso.Campo(e.m_nOrden3);
    paso.Campo(e.m_nOrden1);
    paso.Campo(e.m_nOrden2);
    paso.Campo(e.m_nPuestoEnObras);
}

}  // namespace

void CEstadioEquipoClub::Escribir(CNXOutputStream& f) const
{
    CEscrituraCampos paso(f);
    CamposEstadioEquipoClub(paso, *this);
}

bool CEstadioEquipoClub::Leer(CNXInputStream& f)
{
    try {
        CLecturaCampos paso(f);
        // Reads straight into this object, so after a false result the fields read before the
        // failure keep their new values.
        CamposEstadioEquipoClub(paso, *this);
    } catch (int) {
        Sincronizar();
        return false;
    }
    // Needs the whole record, since it compares the outlet, slot 4's flag and its order. It comes
    // before Sincronizar so that the corrected slot is what gets synchronised.
    SepararCuotaPuesto();
    Sincronizar();
    return true;
}
