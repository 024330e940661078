// The staff wages that the weekly finances book for the members a club employs.
#include "club/balancesemanal.h"
#include "club/cajaequipo.h"
#include "comun.h"
#include "core/empleados.h"

namespace {

TEST_F(CPruebaClub, SalariosDeEmpleadosSemanales)
{
    struct Miembro {
        int tipo;
        uint16_t sueldo;  // millions a year
    };
    struct Caso {
        std::vector<Miembro> plantilla;
        float esperado;  // staff wages booked in the week
        int cuenta;      // staff-wage bookings in the week
    };
    const Caso casos[] = {
        {{}, 0.0f, 0},
        {{{7, 60}}, 1153846.0f, 1},                           // 60,000,000 / 52
        {{{0, 43}, {4, 16}, {10, 4}}, 1211538.0f, 3},         // 826,923 + 307,692 + 76,923
        {{{5, 5000}}, 96153846.0f, 1},                         // 5,000,000,000 does not fit 32 bits
        {{{3, 65535}, {9, 1}}, 1260288461.0f + 19230.0f, 2},  // the largest wage a member can hold
    };
    for (const Caso& c : casos) {
        DarOficina();
        CHumanoEquipoClub& oficina = Oficina();
        oficina.VaciarEmpleados();
        for (const Miembro& m : c.plantilla) {
            auto* e = new CEmpleado;
            e->m_nTipo = static_cast<uint8_t>(m.tipo);
            e->m_nNivel = 5;
            e->m_nSueldo = m.sueldo;
            oficina.SetEmpleado(m.tipo, e);
        }
        CCajaEquipo caja(Equipo());
        CBalanceSemanal& b = *caja.GetBalanceSemana(0);
        b.Limpiar();  // the office of the previous case may still hold its week
        caja.FinanzasSemana();
        EXPECT_FLOAT_EQ(b.m_fSalariosEmpleados, c.esperado) << c.plantilla.size() << " members";
        EXPECT_EQ(b.m_anContadores[CONTADOR_SALARIOS_EMPLEADOS], c.cuenta);
    }
}

}  // namespace
