// CEstadioEquipoClub: the modular stadium of a human-managed club (three
// stands of five pieces, services, installations, catering outlets, pitch,
// ticket prices and four works slots), set up from the ground's capacity and
// advanced week by week by the Sunday finances: works start, run and
// complete, season tickets sell, and the board rates the stadium.
//
// Works slots: 1 stands or capacity blocks, 2 extension, 3 services,
// 4 installations. A catering outlet under construction pays its own weekly
// instalment beside them (CuotaPuestoEnObras), from its cost and weeks left,
// so it never touches slot 4's cost and weeks.
//
// Stream form (little-endian, field order): u8 category, u32 capacity, u32
// extra capacity, u8 services flag, u8 outlets built, u8 capacity block;
// three stands, each five pieces (u8 kind, u32 value, u32 stand id, u8
// construction flag, u32 value) and u32 id; slot 1 u32 value, f32 weekly
// cost, u32 weeks left; three bytes; four u32 extension counters; slot 2
// f32 cost, u32 weeks, u32 value; five u32 service counters; slot 3 f32
// cost, u32 weeks, u32 value, u32 kind; three u32 installation counters;
// slot 4 f32 cost, u32 weeks, u32 value, u32 kind; u8 pitch condition, u8
// pitch maximum; the catering outlets; for i = 0..3 u32 season sum, u32 match
// price, u32 season-ticket price; four u8 active flags (slots 1, 2, 4, 3);
// five i32 order codes (slots 4, 3, 1, 2, outlet).
#pragma once
#include <cstdint>

#include "club/cateringestadio.h"
#include "core/estadioequipo.h"

class CEquipo;
class CNXInputStream;
class CNXOutputStream;

struct CPiezaGrada {
    uint32_t m_nTipo = 0;         // 0 empty, 1..12 built kinds
    uint32_t m_nValor = 0;
    uint32_t m_nGrada = 0;        // id of its stand
    uint8_t m_bConstruccion = 0;
    uint32_t m_nValor2 = 0;       // set with the flag: base weeks + 5 x stand id

    void Limpiar() { *this = CPiezaGrada(); }
    void Poner(uint32_t tipo, uint32_t grada, bool marca);
    uint32_t GetPlazas() const;
};

struct CGrada {
    static constexpr int kNumPiezas = 5;

    uint32_t m_nId = 0;
    CPiezaGrada m_aPiezas[kNumPiezas];

    void Iniciar(uint32_t id);
    void SetPieza(int posicion, uint32_t tipo, bool marca);
    int ContarPiezas() const;
    uint32_t GetPlazasPieza(int posicion) const;
    uint32_t GetPlazasTipo(int tipoAsiento) const;
    void MarcarPieza(int posicion, uint32_t valor);
};

class CEstadioEquipoClub : public CEstadioEquipo {
public:
    static constexpr int kNumGradas = 3;
    static constexpr int kNumServicios = 5;      // by kind 0, 5, 2, 3, 4
    static constexpr int kNumInstalaciones = 3;  // kinds 0, 1 (shops), 3
    static constexpr int32_t kSinOrden = -1;

    uint8_t m_nCategoria = 0;        // the club's division level
    uint32_t m_nAforo = 0;
    uint32_t m_nAforoExtra = 0;
    uint8_t m_bServicios = 0;        // services work of kind 1 done
    uint8_t m_nPuestosConstruidos = 0;
    uint8_t m_nBloqueAforo = 0;      // last capacity block work (0..2)
    CGrada m_aGradas[kNumGradas];
    uint32_t m_nValor1 = 0;
    float m_fCoste1 = 0.0f;          // slot 1 weekly cost, pesetas
    uint32_t m_nSemanas1 = 0;
    uint8_t m_aBytes[3] = {};
    uint32_t m_anAmpliaciones[4] = {};  // extension counters (500 seats each)
    float m_fCoste2 = 0.0f;
    uint32_t m_nSemanas2 = 0;
    uint32_t m_nValor2 = 0;
    uint32_t m_anServicios[kNumServicios] = {};  // kinds 0, 5, 2, 3, 4
    float m_fCoste3 = 0.0f;
    uint32_t m_nSemanas3 = 0;
    uint32_t m_nValor3 = 0;
    uint32_t m_nTipo3 = 0;           // services work kind 0..5
    uint32_t m_anInstalaciones[kNumInstalaciones] = {};  // kinds 0, 1 (shops), 3
    float m_fCoste4 = 0.0f;
    uint32_t m_nSemanas4 = 0;
    uint32_t m_nValor4 = 0;
    uint32_t m_nTipo4 = 0;           // installations work kind 0..3
    uint8_t m_nCesped = 0;           // pitch condition
    uint8_t m_nCespedMaximo = 50;
    CCateringEstadio m_Catering;
    uint32_t m_anPrecios[12] = {};   // 0..3 season sums, 4..7 match prices, 8..11 season-ticket prices
    uint8_t m_bActivo1 = 0, m_bActivo2 = 0, m_bActivo4 = 0, m_bActivo3 = 0;
    int32_t m_nOrden4 = kSinOrden, m_nOrden3 = kSinOrden, m_nOrden1 = kSinOrden, m_nOrden2 = kSinOrden;
    int32_t m_nPuestoEnObras = kSinOrden;  // catering outlet under construction
    // Not streamed: the occupancy (percent 0..100) of each stand piece at the
    // last home match, by stand and position; a piece that seats nobody, or an
    // empty position, shows 0. The attendance of every home match rewrites it.
    uint8_t m_anOcupacionSector[kNumGradas][CGrada::kNumPiezas] = {};

    CEstadioEquipoClub();

    void Iniciar(uint32_t aforo, uint32_t extra, int categoria);
    void DisenoDesdeAforo(uint32_t asientos);
    // The weekly step (a week passes), or with `soloComprobar` the start of
    // the work just ordered in slot `ranura` (1..4) without time passing.
    void AvanzarObras(CEquipo& equipo, bool soloComprobar, int ranura);
    // Season tickets in the team's first three matches of its competition
    // (p matches played): per seat type a share drawn around the last final
    // position and the price, booked as gate receipts; p = 0 clears the sums.
    void VenderAbonos(CEquipo& equipo, int partidos);

    // Spreads the occupancy of each seat type 0..3 (percent of all its seats)
    // over the three stands in order: the occupied seats of a type fill the
    // pieces of that type of the first stand (100) before those of the next;
    // the stand where they run out gets the rest in percent of its seats of
    // that type, the later stands 0. Percentages are taken within 0..100.
    void OcupacionSectores(const int32_t ocupacion[4]);
    int GetOcupacionSector(int grada, int posicion) const
    {
        return (grada >= 0 && grada < kNumGradas && posicion >= 0 && posicion < CGrada::kNumPiezas)
                   ? m_anOcupacionSector[grada][posicion]
                   : 0;
    }

    uint32_t GetPlazasTipo(int tipoAsiento) const;
    uint32_t GetPlazasTipoGrada(int grada, int tipoAsiento) const;
    uint32_t GetPlazasExtra() const;
    uint32_t GetNumTiendas() const override { return m_anInstalaciones[1]; }
    // With the stadium built in parts the gate is sold at the four seat kinds' match prices (the
    // single price is never used nor shown): the single price moved as the seats' prices moved
    // from their start, weighed by the kinds' seats.
    uint32_t PrecioEntradaAficion(uint32_t precioUnico) const override;
    // Level of facility i in the order of the pre-match checks (the service
    // counters of kinds 0, 5, 2, 3 and 4).
    int GetNivelRequisito(int i) const override
    {
        return (i >= 0 && i < kNumServicios) ? static_cast<int>(m_anServicios[i]) : 0;
    }
    int GetNumPuestos() const { return m_nPuestosConstruidos; }
    // The catering outlet under construction (null when none is), its weekly
    // instalment (its cost spread evenly over the weeks an outlet of its kind
    // takes; 0 when none is being built) and what is left to pay for it.
    const CPuestoCatering* GetPuestoEnObras() const;
    float CuotaPuestoEnObras() const;
    double PendientePuestoEnObras() const;
    int GetEstadoCesped() const;
    bool ComprobarGradas(int grada) const;
    int ContarPiezas() const;
    uint32_t GetPrecio(int i) const { return (i >= 0 && i < 12) ? m_anPrecios[i] : 0; }
    void SetPrecio(int i, uint32_t precio)
    {
        if (i >= 0 && i < 12)
            m_anPrecios[i] = precio;
    }

    // False on a short read (what was read stays).
    bool Leer(CNXInputStream& f) override;
    void Escribir(CNXOutputStream& f) const override;

private:
    void Sincronizar() { m_bObrasGradas = m_bActivo1; }
    // Games saved by earlier versions kept the outlet's instalment in slot 4's
    // cost and weeks: slot 4 gets back its own (nothing when it is idle).
    void SepararCuotaPuesto();
};

// The stand-piece kind of a seat level: 12 - 3 l (10 - 3 l when flagged),
// plus 1 when the variant is below 2.
uint32_t ValorPiezaGrada(int nivel, bool marca, int variante);
// Seats and seat type (-1 none) of a piece kind 1..12.
uint32_t PlazasPiezaGrada(uint32_t tipo);
int TipoAsientoPieza(uint32_t tipo);
// The cost in pesetas and weeks of a work: tipo 1 capacity block (kind 0..2),
// 2 extension, 3 service (kind, variant), 4 installation (kind, variant).
float CosteObraEstadio(int tipo, int clase, int variante);
uint32_t SemanasObraEstadio(int tipo, int clase, int variante);
float CosteObraGrada(int nivel, bool marca, int posicion);
uint32_t SemanasObraGrada(int nivel, bool marca, int posicion);
// Splits a stand-piece order code, tier x 25 + position x 5 + grade (position 0 West, 1 East,
// 2 South, 3 North, 4 the tier's corners as one piece; grade 0 to 3): the tier, the grade, the side
// flag (false for the corners, whose position is then given as 0) and the position. False for a code
// that names no piece (outside 0 to 74, or a grade of 4).
bool DecodificarPiezaGrada(int32_t codigo, int& grada, int& nivel, bool& marca, int& posicion);
int NivelMaximoServicio(int clase);
int NivelMaximoInstalacion(int clase);
