// CCateringEstadio: the outlet slots of a stadium.
#include "club/cateringestadio.h"

#include "core/registroflujo.h"
#include "platform/lienzo/flujo.h"

namespace {

// Figures per outlet kind. PonerPuesto copies them into the slot and the slot is saved with its
// own copy, so changing a row leaves outlets already placed or loaded as they were.
struct CDatosPuesto {
    uint32_t m_nCapacidad;
    float m_fFactor;
    float m_fCoste;
    uint32_t m_nSemanas;
};

// Indexed by kind, with row 0 standing for no outlet: kind 2 gives capacity 1300, factor 0.5,
// 2,500,000 pesetas and 3 weeks.
constexpr CDatosPuesto kDatos[4] = {
    {0, 0.0f, 0.0f, 0}, {1000, 0.33f, 1000000.0f, 1}, {1300, 0.5f, 2500000.0f, 3}, {120, 1.0f, 5000000.0f, 5}};

// A slot's fields, for the outlets' save and their load; the operational flag reads set from any
// byte but 0.
template <class Paso, class Puesto>
void CamposPuestoCatering(Paso paso, Puesto& p)
{
    // Escribir and Leer both go through this list, so its order is the stream layout; moving or
    // adding a field makes existing saves unreadable.
    paso.Bandera(p.m_bOperativo);
    paso.Campo(p.m_nSemanas);
    paso.Campo(p.m_nTipo);
    paso.Campo(p.m_nReservado);
    paso.Campo(p.m_nCapacidad);
    paso.Campo(p.m_fFactor);
    paso.Campo(p.m_fCoste);
}

// The capacity a slot needs (0: none).
int AforoMinimo(int indice)
{
    switch (indice) {
    case 12:
    case 13: return 15000;
    case 14: return 30000;
    case 15: return 40000;
    case 16:
    case 17: return 50000;
    case 18:
    case 19: return 65000;
    case 20: return 80000;
    case 21: return 90000;
    default: return 0;
    }
}

}  // namespace

// Kind 0 is what marks a slot free; the fields left alone here are filled in when PonerPuesto
// places an outlet.
void CCateringEstadio::Iniciar()
{
    for (CPuestoCatering& p : m_aPuestos) {
        p.m_bOperativo = 1;
        p.m_nTipo = 0;
        p.m_nReservado = 0;
    }
}

int CCateringEstadio::ComprobarPuesto(int tipo, int indice, int aforo) const
{
    if (indice < 0 || indice >= kNumPuestos)
        return -2;
    int r = static_cast<int>(m_aPuestos[indice].m_nTipo);
    if (r == 0)
        r = tipo == 0 ? -1 : 0;
    const int minimo = AforoMinimo(indice);
    // The capacity check comes last and replaces any earlier result, even for an occupied slot or
    // a removal: slot 14 with 25000 gives -30000.
    if (minimo && aforo < minimo)
        r = -minimo;
    return r;
}

float CCateringEstadio::PonerPuesto(int tipo, int indice, int aforo, int /*semana*/, int enConstruccion)
{
    const int r = ComprobarPuesto(tipo, indice, aforo);
    // Only negative codes stop the placing. A positive one is the kind already there, which is
    // overwritten: kind 2 over kind 1 gets r = 1 and goes ahead.
    if (r < 0)
        return static_cast<float>(r);
    CPuestoCatering& p = m_aPuestos[indice];
    p.m_nTipo = static_cast<uint32_t>(tipo);
    p.m_nSemanas = 0;
    if (tipo >= 1 && tipo <= 3) {
        if (enConstruccion == 1) {
            p.m_bOperativo = 0;
            p.m_nSemanas = kDatos[tipo].m_nSemanas;
        } else {
            p.m_bOperativo = 1;
        }
        p.m_nCapacidad = kDatos[tipo].m_nCapacidad;
        p.m_fFactor = kDatos[tipo].m_fFactor;
        p.m_fCoste = kDatos[tipo].m_fCoste;
        return p.m_fCoste;
    }
    p.m_fCoste = 0.0f;
    return 0.0f;
}

int CCateringEstadio::ContarPuestos(uint32_t horizonte, int tipo) const
{
    int n = 0;
    for (const CPuestoCatering& p : m_aPuestos) {
        if (p.m_bOperativo)
            ++n;
        else if (p.m_nSemanas < horizonte && (tipo == 0 || p.m_nTipo == static_cast<uint32_t>(tipo)))
            ++n;
    }
    return n;
}

float CCateringEstadio::CostePuesto(int tipo)
{
    return (tipo >= 1 && tipo <= 3) ? kDatos[tipo].m_fCoste : 0.0f;
}

uint32_t CCateringEstadio::SemanasPuesto(int tipo)
{
    return (tipo >= 1 && tipo <= 3) ? kDatos[tipo].m_nSemanas : 0;
}

int CCateringEstadio::GetTipoPuesto(int indice) const
{
    // A bad index reads the same as an empty slot.
    return (indice >= 0 && indice < kNumPuestos) ? static_cast<int>(m_aPuestos[indice].m_nTipo) : 0;
}

void CCateringEstadio::Escribir(CNXOutputStream& f) const
{
    // No slot count is written, so the stream depends on kNumPuestos staying the same.
    CEscrituraCampos paso(f);
    for (const CPuestoCatering& p : m_aPuestos)
        CamposPuestoCatering(paso, p);
}

bool CCateringEstadio::Leer(CNXInputStream& f)
{
    bool entero = true;
    try {
        CLecturaCampos paso(f);
        for (CPuestoCatering& p : m_aPuestos)
            CamposPuestoCatering(paso, p);
    } catch (int) {
        // A short read ends here instead of leaving the function, so the kind check below still
        // runs over all the slots.
        entero = false;
    }
    // A kind outside 0..3 from damaged data would index the kind tables, a short read's slot too.
    for (CPuestoCatering& p : m_aPuestos)
        if (p.m_nTipo > 3)
            p.m_nTipo = 0;
    return entero && !f.HasError();
}
