// A cup's match day on which one of its clubs plays another competition moves to the first later
// day, within a week, on which its clubs are all free, and the cup's later dates that would no
// longer keep their gaps move as far; the first later date that keeps its gap, and all after it,
// stay. Dates worked by hand on the calendar of August 2001 (Saturday the 11th).
#include <utility>
#include <vector>

#include "competitions/diaslibres.h"
#include "competitions/europa/eliminatoriaseuropa.h"
#include "prueba_comun.h"

namespace {

// A league whose clubs play on the given days.
class CLigaDias : public CCompeticionPrueba {
public:
    CLigaDias(int32_t id, std::vector<uint16_t> equipos, std::vector<CNXDate> dias) : CCompeticionPrueba(id)
    {
        m_equipos = std::move(equipos);
        for (const CNXDate& d : dias)
            m_dias.push_back(d);
    }
    bool TienePartido(const CNXDate& fecha, uint32_t e) override
    {
        for (const CNXDate& d : m_dias)
            if (d == fecha)
                return EsParticipante(e);
        return false;
    }
    std::vector<CNXDate> m_dias;
};

std::vector<CNXDate> DiasAgosto(int desde, int hasta)
{
    std::vector<CNXDate> dias;
    for (int d = desde; d <= hasta; ++d)
        dias.push_back(CNXDate(d, 8, 2001));
    return dias;
}

class DiasLibres : public PruebaConContexto {};

TEST_F(DiasLibres, ElDiaOcupadoPasaAlPrimeroLibreYArrastraLoQueQuedaDetras)
{
    struct Caso {
        const char* que;
        std::vector<CNXDate> diasLiga;  // days club 1 plays its league (clubs 1 and 2)
        std::vector<uint16_t> clubes;   // the cup's clubs that day
        int esperados;                  // days the match day moves
        CNXDate dia, vuelta, siguiente; // the day, the second leg (gap 1), the next first leg (gap 2)
    };
    const CNXDate sab(11, 8, 2001), vuelta(15, 8, 2001), siguiente(19, 8, 2001);
    const Caso casos[] = {
        {"no club of the day plays elsewhere", DiasAgosto(11, 12), {3, 4}, 0, sab, vuelta, siguiente},
        {"Saturday and Sunday taken: Monday; the second leg still comes after", DiasAgosto(11, 12), {1, 3}, 2,
         CNXDate(13, 8, 2001), vuelta, siguiente},
        {"either side of a tie counts", DiasAgosto(11, 11), {3, 2}, 1, CNXDate(12, 8, 2001), vuelta, siguiente},
        {"six days taken: the 17th; the second leg and the next first leg move six days too", DiasAgosto(11, 16),
         {3, 1}, 6, CNXDate(17, 8, 2001), CNXDate(21, 8, 2001), CNXDate(25, 8, 2001)},
        {"four days taken: the 15th, the second leg's own day, which moves to the 19th and the next first leg to "
         "the 23rd",
         DiasAgosto(11, 14), {1, 3}, 4, CNXDate(15, 8, 2001), CNXDate(19, 8, 2001), CNXDate(23, 8, 2001)},
        {"a whole week and a day taken: the day stays", DiasAgosto(11, 18), {1, 3}, 0, sab, vuelta, siguiente},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Lista().BorrarTodas();
        auto* liga = new CLigaDias(1000, {1, 2}, c.diasLiga);
        auto* copa = new CCompeticionPrueba(3000);
        Lista().m_aCompeticiones.Anadir(liga);
        Lista().m_aCompeticiones.Anadir(copa);
        CNXDate dia = sab, v = vuelta, s = siguiente, vacia;
        EXPECT_EQ(AplazarADiaLibre(dia, c.clubes, *copa, {{&v, 1}, {&vacia, 1}, {&s, 2}}), c.esperados);
        EXPECT_EQ(dia, c.dia);
        EXPECT_EQ(v, c.vuelta);
        EXPECT_EQ(s, c.siguiente);
        EXPECT_FALSE(vacia.EsValida()) << "a zero date is passed over";
    }
}

// A continental round's first legs stay on their day: its second legs, whose clubs the draw fixed,
// move off a day one of those clubs plays its league as soon as the first legs are prepared, and the
// next round's first legs keep their gap; second legs on a free day, or a round without second legs,
// stay.
TEST_F(DiasLibres, LaVueltaSeApartaDeLaLigaDesdeElDiaDeLaIda)
{
    struct Caso {
        const char* que;
        std::vector<CNXDate> diasLiga;  // days clubs 1 and 2 play their league
        bool conVuelta;
        CNXDate vuelta, siguiente;      // the second legs' day and the next round's first legs' day after
    };
    const CNXDate ida(8, 8, 2001), vuelta(15, 8, 2001), siguiente(17, 8, 2001);
    const Caso casos[] = {
        {"the second legs' day is free", DiasAgosto(11, 12), true, vuelta, siguiente},
        {"the second legs' day is a league day: the next one", DiasAgosto(15, 15), true, CNXDate(16, 8, 2001),
         CNXDate(18, 8, 2001)},
        {"two league days: the 17th, and the next round two days on", DiasAgosto(15, 16), true,
         CNXDate(17, 8, 2001), CNXDate(19, 8, 2001)},
        {"a round of single matches", DiasAgosto(15, 15), false, CNXDate(), siguiente},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Lista().BorrarTodas();
        auto* liga = new CLigaDias(1000, {1, 2}, c.diasLiga);
        auto* copa = new CCompeticionPrueba(5002);
        Lista().m_aCompeticiones.Anadir(liga);
        Lista().m_aCompeticiones.Anadir(copa);
        CNXDate idas[2] = {ida, siguiente}, vueltas[2] = {c.conVuelta ? vuelta : CNXDate(), CNXDate(21, 8, 2001)};
        CLista<CPartido> partidos;
        partidos.SetSize(2);
        partidos[0].m_nLocal = 1;
        partidos[0].m_nVisitante = 3;
        partidos[1].m_nLocal = 3;
        partidos[1].m_nVisitante = 1;
        const CNXDate hoy = ida;
        EXPECT_FALSE(EliminatoriasEuropa::AplazarPierna(hoy, 0, idas, vueltas, 2, partidos, *copa, 2))
            << "the first legs' day is free";
        EXPECT_EQ(idas[0], ida);
        EXPECT_EQ(vueltas[0], c.vuelta);
        EXPECT_EQ(idas[1], c.siguiente);
        EXPECT_FALSE(liga->TienePartido(vueltas[0], 1)) << "no second leg on a league day";
    }
}

TEST_F(DiasLibres, SoloCuentanLosPartidosPorJugarDeDosClubes)
{
    CPartido jugado, vacio, porJugar;
    jugado.m_nLocal = 5;
    jugado.m_nVisitante = 6;
    jugado.m_bJugado = 1;
    vacio.m_nLocal = 7;  // a walkover: no one plays
    porJugar.m_nLocal = 8;
    porJugar.m_nVisitante = 9;
    std::vector<uint16_t> clubes;
    for (const CPartido* p : {&jugado, &vacio, &porJugar})
        AnadirClubesPorJugar(clubes, *p);
    EXPECT_EQ(clubes, (std::vector<uint16_t>{8, 9}));
}

}  // namespace
