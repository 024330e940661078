// CEquipo: the per-place pickers from which a competition builds its ideal
// eleven out of a team's squad.
#include "core/contextopasos.h"
#include "core/equipo.h"
#include "core/jugador.h"

namespace {

constexpr int kPorteros = 0, kDefensas = 1, kMedios = 2, kDelanteros = 3;

// The best squad player of a line that passes the filter: the highest
// performance score; at an equal score a later player wins only with a
// higher sum of the four basic skills.
template <class Filtro>
const CJugador* Mejor(const CEquipo& equipo, int linea, Filtro filtro)
{
    const CJugador* mejor = nullptr;
    uint32_t puntos = 0;
    for (const CJugador* j : equipo.m_aPlantilla) {
        if (j->m_nDemarcacion != linea || !filtro(j))
            continue;
        const uint32_t p = j->GetRendimiento();
        if (!mejor || p > puntos || (p == puntos && j->SumaBasicas() > mejor->SumaBasicas())) {
            mejor = j;
            puntos = p;
        }
    }
    return mejor;
}

uint16_t Id(const CJugador* j)
{
    return j ? static_cast<uint16_t>(j->m_nId) : 0;
}

// The players of other places count only while they are still in the player table.
uint32_t Vigente(uint16_t id)
{
    return id != 0 && JugadorPorId(id) ? id : 0;
}

bool Posicion(const CJugador* j, std::initializer_list<int> posiciones)
{
    for (int p : posiciones)
        if (j->m_nPosicion == p)
            return true;
    return false;
}

}  // namespace

uint16_t CEquipo::ElegirPuesto(int puesto) const
{
    auto todos = [](const CJugador*) { return true; };
    switch (puesto) {
    case 0:
        return Id(Mejor(*this, kPorteros, todos));
    case 1:
        return Id(Mejor(*this, kDefensas, [](const CJugador* j) { return j->m_nPosicion == 2; }));
    case 2:
        return Id(Mejor(*this, kDefensas, [](const CJugador* j) { return j->m_nPosicion == 3; }));
    case 3: {
        const uint32_t otro = Vigente(ElegirPuesto(4));
        return Id(Mejor(*this, kDefensas, [otro](const CJugador* j) {
            return Posicion(j, {4, 6, 15}) && j->m_nId != otro;
        }));
    }
    case 4:
        return Id(Mejor(*this, kDefensas, [](const CJugador* j) { return Posicion(j, {4, 5, 15}); }));
    case 5:
    case 9: {
        const int linea = puesto == 5 ? kMedios : kDelanteros;
        const CJugador* j = Mejor(*this, linea, [](const CJugador* x) { return x->m_nPie == 1; });
        if (!j)
            j = Mejor(*this, linea, [](const CJugador* x) { return x->m_nPie == 2; });
        if (!j)
            j = Mejor(*this, linea, todos);
        return Id(j);
    }
    case 6: {
        const uint32_t p5 = Vigente(ElegirPuesto(5));
        const CJugador* j =
            Mejor(*this, kMedios, [p5](const CJugador* x) { return x->m_nId != p5 && x->m_nPie == 0; });
        if (!j)
            j = Mejor(*this, kMedios, [p5](const CJugador* x) { return x->m_nId != p5 && x->m_nPie == 2; });
        return Id(j);
    }
    case 7: {
        const uint32_t p5 = Vigente(ElegirPuesto(5));
        const uint32_t p6 = Vigente(ElegirPuesto(6));
        return Id(Mejor(*this, kMedios, [p5, p6](const CJugador* x) { return x->m_nId != p5 && x->m_nId != p6; }));
    }
    case 8: {
        const uint32_t p5 = Vigente(ElegirPuesto(5));
        const uint32_t p6 = Vigente(ElegirPuesto(6));
        const uint32_t p7 = Vigente(ElegirPuesto(7));
        return Id(Mejor(*this, kMedios, [p5, p6, p7](const CJugador* x) {
            return x->m_nId != p5 && x->m_nId != p6 && x->m_nId != p7;
        }));
    }
    case 10: {
        const uint32_t p9 = Vigente(ElegirPuesto(9));
        return Id(Mejor(*this, kDelanteros, [p9](const CJugador* x) { return x->m_nId != p9; }));
    }
    default:
        return 0;
    }
}
