// The search of a calendar's dates for a day: after every way a calendar's dates can be written (a
// date moved through a pointer handed out before, two dates exchanged, every match on one day, the
// table shortened or lengthened, zero dates, a saved game loaded, a new calendar, a date written
// while the day's matches are being handled) each answer equals a plain scan of the dates, for the
// search itself (also with the day at every place around the blocks it passes over whole), a double
// round league (a match on the day for a club, for any club of a set, the day's description, the
// day's matches prepared and played) and the English league's fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "competitions/argentina/ligaargentinab.h"
#include "competitions/buscarfecha.h"
#include "competitions/competicion.h"
#include "competitions/inglaterra/premierleague.h"
#include "comun/pasos_prueba.h"
#include "core/partido.h"
#include "espana_comun.h"

namespace {

// The scan the search stands for.
int BuscarFechaUnaAUna(const std::vector<CNXDate>& fechas, int n, const CNXDate& fecha, int desde)
{
    for (int k = desde < 0 ? 0 : desde; k < n; ++k)
        if (fechas[static_cast<size_t>(k)] == fecha)
            return k;
    return -1;
}

// Every day of the table (and two that are not in it) from every start, by the search and by the
// scan.
void BuscarFechaComparar(const std::vector<CNXDate>& fechas, int n, const std::string& paso)
{
    SCOPED_TRACE(paso);
    std::vector<CNXDate> dias(fechas.begin(), fechas.begin() + n);
    dias.push_back(CNXDate(31, 12, 1999));
    dias.push_back(CNXDate());
    for (const CNXDate& d : dias)
        for (int desde = -1; desde <= n + 1; ++desde)
            ASSERT_EQ(BuscarFecha(fechas.data(), n, d, desde), BuscarFechaUnaAUna(fechas, n, d, desde))
                << d.GetDay() << "/" << d.GetMonth() << "/" << d.GetYear() << " from " << desde;
}

TEST(BuscarFecha, IgualAUnaBusquedaTrasCadaCambio)
{
    // 40 records, four a day every third day, two days with more.
    std::vector<CNXDate> fechas;
    for (int k = 0; k < 40; ++k) {
        CNXDate d(1, 9, 2000);
        d.SumarDias(3 * (k / 4));
        fechas.push_back(d);
    }
    fechas[38] = fechas[0];
    fechas[39] = fechas[5];
    int n = static_cast<int>(fechas.size());
    EXPECT_EQ(BuscarFecha(nullptr, 5, fechas[0], 0), -1);
    EXPECT_EQ(BuscarFecha(fechas.data(), 0, fechas[0], 0), -1);
    const std::vector<SPasoPrueba> pasos = {
        {"the first asks", [] {}},
        {"a date written with the value it had", [&] { fechas[7] = CNXDate(fechas[7]); }},
        {"a match moved to another match's day", [&] { fechas[12] = fechas[30]; }},
        {"a match moved to a day of its own", [&] { fechas[3] = CNXDate(29, 2, 2004); }},
        {"the last match moved to the first day", [&] { fechas[static_cast<size_t>(n - 1)] = fechas[0]; }},
        {"two matches exchanged", [&] { std::swap(fechas[1], fechas[20]); }},
        {"a match without a date", [&] { fechas[9].Clear(); }},
        {"the table shortened", [&] { n = 25; }},
        {"a date written past the table's end", [&] { fechas[30] = fechas[2]; }},
        {"the table lengthened", [&] { n = 40; }},
        {"every match on one day", [&] {
             for (CNXDate& d : fechas)
                 d = CNXDate(15, 3, 2001);
         }},
        {"one day only differs by its month", [&] { fechas[4] = CNXDate(15, 4, 2001); }},
    };
    RecorrerPasos(pasos, [&](const std::string& paso) { BuscarFechaComparar(fechas, n, paso); });
    // A date written between two asks of one walk over a day: the second ask sees it.
    const CNXDate dia(15, 3, 2001);
    ASSERT_EQ(BuscarFecha(fechas.data(), n, dia, 0), 0);
    fechas[1] = CNXDate(16, 3, 2001);
    fechas[2] = CNXDate(16, 3, 2001);
    EXPECT_EQ(BuscarFecha(fechas.data(), n, dia, 1), 3);
    fechas[30] = CNXDate(16, 3, 2001);
    EXPECT_EQ(BuscarFecha(fechas.data(), n, CNXDate(16, 3, 2001), 3), 30);
}

// The search passes over whole blocks of 32 dates: tables of every size up to 70 dates (two blocks
// and a share of one), with the day at one place, at two places, or at none (and days that differ from it in one byte only:
// the day, the month, either byte of the year), from every start, against the scan.
TEST(BuscarFecha, ElDiaEnCadaPlazaDeLosBloques)
{
    const CNXDate dia(20, 11, 2001);
    const std::vector<CNXDate> parecidas = {CNXDate(21, 11, 2001), CNXDate(20, 12, 2001), CNXDate(20, 11, 2000),
                                            CNXDate(20, 11, 2001 + 256), CNXDate()};
    for (int n = 1; n <= 70; ++n) {
        std::vector<CNXDate> base;
        for (int k = 0; k < n; ++k)
            base.push_back(parecidas[static_cast<size_t>(k) % parecidas.size()]);
        BuscarFechaComparar(base, n, "none on the day, size " + std::to_string(n));
        for (int a = 0; a < n; ++a) {
            std::vector<CNXDate> una = base;
            una[static_cast<size_t>(a)] = dia;
            for (int desde = -1; desde <= n; ++desde)
                ASSERT_EQ(BuscarFecha(una.data(), n, dia, desde), desde <= a ? a : -1)
                    << "size " << n << ", the day at " << a << ", from " << desde;
            for (int b = a + 1; b < n; b += 5) {
                std::vector<CNXDate> dos = una;
                dos[static_cast<size_t>(b)] = dia;
                for (int desde = -1; desde <= n; ++desde)
                    ASSERT_EQ(BuscarFecha(dos.data(), n, dia, desde), desde <= a ? a : (desde <= b ? b : -1))
                        << "size " << n << ", the day at " << a << " and " << b << ", from " << desde;
            }
        }
    }
}

// A league-base group whose matches being prepared are noted, and which may write dates while
// one is prepared.
class CGrupoBuscarFecha : public CGrupoArgentinaB {
public:
    std::vector<const CPartido*> m_aPreparados;
    std::function<void()> m_fnAlPreparar;

protected:
    void PrepararPartidoLiga(CPartido& p) override
    {
        m_aPreparados.push_back(&p);
        if (m_fnAlPreparar) {
            auto fn = m_fnAlPreparar;
            m_fnAlPreparar = nullptr;
            fn();
        }
    }
};

class BuscarFechaLiga : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        for (uint16_t t = kPrimero; t < kPrimero + 2 * kEquipos; ++t)
            m_fuente.Anadir(t);
    }
    // A double round robin of the clubs from `primero` on, one matchday every two days from
    // 1 October 2000.
    void Poner(uint16_t primero)
    {
        std::vector<uint16_t> ids;
        for (uint16_t t = primero; t < primero + kEquipos; ++t)
            ids.push_back(t);
        ASSERT_TRUE(m_liga.PonerEquipos(kEquipos, ids.data()));
        const int n = kEquipos, jornadas = m_liga.GetNumJornadasLiga(), porJornada = m_liga.GetPartidosPorJornada();
        for (int j = 0; j < jornadas; ++j) {
            CNXDate fecha(1, 10, 2000);
            fecha.SumarDias(2 * j);
            for (int i = 0; i < porJornada; ++i) {
                const CCruceDobleVuelta c = CruceDobleVuelta(n, j, i);
                CPartido* p = m_liga.Partido(j, i);
                *p = CPartido();
                p->m_nLocal = ids[static_cast<size_t>(c.local)];
                p->m_nVisitante = ids[static_cast<size_t>(c.visitante)];
                *m_liga.FechaPartido(j, i) = fecha;
            }
        }
    }
    int Registros() const { return m_liga.GetNumJornadasLiga() * m_liga.GetPartidosPorJornada(); }
    CPartido* Registro(int k) { return m_liga.Partido(k / m_liga.GetPartidosPorJornada(), k % m_liga.GetPartidosPorJornada()); }
    CNXDate Fecha(int k) { return *m_liga.FechaPartido(k / m_liga.GetPartidosPorJornada(), k % m_liga.GetPartidosPorJornada()); }
    // The season's days, one before and one after.
    std::vector<CNXDate> Dias()
    {
        std::vector<CNXDate> dias;
        CNXDate d(30, 9, 2000);
        for (int i = 0; i < 2 * m_liga.GetNumJornadasLiga() + 4; ++i, d.SumarDias(1))
            dias.push_back(d);
        dias.push_back(CNXDate(29, 2, 2004));
        return dias;
    }
    // Every day's answers against a scan of the calendar.
    void Comparar(const std::string& paso)
    {
        SCOPED_TRACE(paso);
        const int total = Registros();
        for (const CNXDate& d : Dias()) {
            bool alguno = false;
            for (int k = 0; k < total; ++k)
                alguno = alguno || Fecha(k) == d;
            char texto[64];
            EXPECT_EQ(m_liga.DescribirFecha(0, d, texto, sizeof texto) != nullptr, alguno)
                << d.GetDay() << "/" << d.GetMonth();
            for (uint16_t t = kPrimero; t < kPrimero + 2 * kEquipos; ++t) {
                CPartido* esperado = nullptr;
                for (int k = 0; k < total && !esperado; ++k)
                    if (Fecha(k) == d && (Registro(k)->m_nLocal == t || Registro(k)->m_nVisitante == t))
                        esperado = Registro(k);
                EXPECT_EQ(m_liga.TienePartido(d, t), esperado != nullptr) << d.GetDay() << "/" << d.GetMonth() << " club " << t;
                CPartido* hallado = nullptr;
                EXPECT_EQ(m_liga.BuscarPartido(hallado, d, t, texto, sizeof texto), esperado != nullptr);
                if (esperado) {
                    EXPECT_EQ(hallado, esperado) << d.GetDay() << "/" << d.GetMonth() << " club " << t;
                }
                // A set of this club and one that plays no match.
                const uint16_t conjunto[] = {t, 9999};
                EXPECT_EQ(m_liga.AlgunoTienePartido(d, CEquiposConsulta(conjunto, 2)), esperado != nullptr);
            }
            const uint16_t nadie[] = {9999};
            EXPECT_FALSE(m_liga.AlgunoTienePartido(d, CEquiposConsulta(nadie, 1)));
        }
    }
    // The unplayed records of the day, in calendar order.
    std::vector<const CPartido*> SinJugarDelDia(const CNXDate& d)
    {
        std::vector<const CPartido*> r;
        for (int k = 0; k < Registros(); ++k)
            if (Fecha(k) == d && !Registro(k)->m_bJugado)
                r.push_back(Registro(k));
        return r;
    }
    // The day prepared, then played: the preparation takes exactly the day's unplayed records in
    // calendar order, and the play pass plays exactly the ones still unplayed (a club without
    // players loses its match when it is prepared).
    void Procesar(const CNXDate& d, const std::string& paso)
    {
        SCOPED_TRACE(paso);
        const std::vector<const CPartido*> preparados = SinJugarDelDia(d);
        m_liga.m_aPreparados.clear();
        EXPECT_EQ(m_liga.ProcesarFecha(d, true), !preparados.empty());
        EXPECT_EQ(m_liga.m_aPreparados, preparados);
        const std::vector<const CPartido*> jugados = SinJugarDelDia(d);
        std::vector<bool> antes;
        for (int k = 0; k < Registros(); ++k)
            antes.push_back(Registro(k)->m_bJugado != 0);
        EXPECT_EQ(m_liga.ProcesarFecha(d, false), !jugados.empty());
        for (int k = 0; k < Registros(); ++k) {
            const bool delDia = std::find(jugados.begin(), jugados.end(), Registro(k)) != jugados.end();
            EXPECT_EQ(Registro(k)->m_bJugado != 0, antes[static_cast<size_t>(k)] || delDia) << "record " << k;
        }
        EXPECT_TRUE(SinJugarDelDia(d).empty());
    }

    static constexpr uint16_t kEquipos = 8;
    static constexpr uint16_t kPrimero = 701;
    CFuenteEquiposPrueba m_fuente;
    CGrupoBuscarFecha m_liga;
};

TEST_F(BuscarFechaLiga, LasRespuestasDelDiaIgualesAUnaBusquedaTrasCadaCambio)
{
    Poner(kPrimero);
    std::vector<uint8_t> guardado;
    // A date pointer handed out before the first asks and written after them.
    CNXDate* retenida = m_liga.FechaPartido(4, 1);
    const std::vector<SPasoPrueba> pasos = {
        {"the calendar as written", [] {}},
        {"a match moved through a pointer handed out before", [&] { *retenida = Fecha(20); }},
        {"a match moved to a day of its own", [&] { *m_liga.FechaPartido(0, 3) = CNXDate(2, 10, 2000); }},
        {"the game saved, then two matches exchanged", [&] {
             guardado = RegistroEnBytes(m_liga, m_carpeta, "fechas.dat");
             std::swap(*m_liga.FechaPartido(1, 0), *m_liga.FechaPartido(9, 2));
         }},
        {"a match without a date", [&] { m_liga.FechaPartido(6, 0)->Clear(); }},
        {"the last match on the first day", [&] {
             *m_liga.FechaPartido(m_liga.GetNumJornadasLiga() - 1, m_liga.GetPartidosPorJornada() - 1) = Fecha(0);
         }},
        {"the saved game loaded again", [&] {
             EscribirBytesEn(m_carpeta / "fechas.dat", guardado);
             CNXReadBinaryFile f;
             ASSERT_TRUE(f.OpenEx("fechas.dat"));
             ASSERT_TRUE(m_liga.Cargar(f));
             ASSERT_TRUE(Fecha(1 * m_liga.GetPartidosPorJornada()) == CNXDate(3, 10, 2000)) << "the saved dates";
         }},
        {"other clubs and a new calendar", [&] { Poner(kPrimero + kEquipos); }},
        {"every match on one day", [&] {
             for (int k = 0; k < Registros(); ++k)
                 *m_liga.FechaPartido(k / m_liga.GetPartidosPorJornada(), k % m_liga.GetPartidosPorJornada()) =
                     CNXDate(5, 10, 2000);
         }},
    };
    RecorrerPasos(pasos, [this](const std::string& paso) { Comparar(paso); });
}

TEST_F(BuscarFechaLiga, ElDiaJuegaLosPartidosDeSuFechaAunqueCambienMientras)
{
    Poner(kPrimero);
    const int porJornada = m_liga.GetPartidosPorJornada();
    Procesar(Fecha(0), "the first matchday");
    // A postponed match brought to another matchday's day.
    *m_liga.FechaPartido(0, 2) = Fecha(3 * porJornada);
    Registro(2)->m_bJugado = 0;
    Procesar(Fecha(3 * porJornada), "a matchday with a postponed match");
    // While the day's first match is prepared, a later match of the day is moved away and a
    // match of another day is brought to it: the scan prepares the one brought and not the
    // one moved.
    const CNXDate dia = Fecha(5 * porJornada);
    std::vector<const CPartido*> esperados;
    for (int k = 5 * porJornada; k < 6 * porJornada; ++k)
        if (k != 5 * porJornada + 2)
            esperados.push_back(Registro(k));
    esperados.push_back(Registro(9 * porJornada + 1));
    m_liga.m_fnAlPreparar = [&] {
        *m_liga.FechaPartido(5, 2) = Fecha(7 * porJornada);
        *m_liga.FechaPartido(9, 1) = dia;
    };
    m_liga.m_aPreparados.clear();
    EXPECT_TRUE(m_liga.ProcesarFecha(dia, true));
    EXPECT_EQ(m_liga.m_aPreparados, esperados);
    Procesar(dia, "the same day again, with nothing left");
    Procesar(Fecha(7 * porJornada), "the day the match was moved to");
    Procesar(CNXDate(29, 2, 2004), "a day without matches");
}

// The English league with its fixtures' dates open to the test.
class CPremierBuscarFecha : public CPremierLeague {
public:
    using CPremierBase::m_aFechasPartido;
};

class BuscarFechaIng : public PruebaConContexto {};

TEST_F(BuscarFechaIng, LosPartidosDelDiaIgualesAUnaBusquedaTrasCadaCambio)
{
    CFuenteEquiposPrueba fuente;
    for (int i = 0; i < CPremierLeague::kNumEquipos; ++i)
        fuente.Anadir(CPremierLeague::kEquiposIniciales[i]);
    SetOpcion(8, true);
    CPremierBuscarFecha liga;
    ASSERT_TRUE(liga.Iniciar());
    const int n = liga.GetNumPartidos();
    ASSERT_GT(n, 100);
    ASSERT_EQ(liga.m_aFechasPartido.GetNum(), n);
    auto comparar = [&](const std::string& paso) {
        SCOPED_TRACE(paso);
        std::vector<CNXDate> dias;
        for (int i = 0; i < n; i += 7)
            dias.push_back(liga.FechaPartido(i));
        dias.push_back(CNXDate(29, 2, 2004));
        for (const CNXDate& d : dias)
            for (int e = 0; e < CPremierLeague::kNumEquipos; e += 3) {
                const uint16_t t = CPremierLeague::kEquiposIniciales[e];
                CPartido* esperado = nullptr;
                for (int i = 0; i < n && !esperado; ++i)
                    if (liga.FechaPartido(i) == d && (liga.PartidoLiga(i).m_nLocal == t || liga.PartidoLiga(i).m_nVisitante == t))
                        esperado = &liga.PartidoLiga(i);
                CPartido* hallado = nullptr;
                EXPECT_EQ(liga.BuscarPartido(hallado, d, t, nullptr, 0), esperado != nullptr) << t;
                EXPECT_EQ(hallado, esperado) << t;
                EXPECT_EQ(liga.TienePartido(d, t), esperado != nullptr) << t;
                const uint16_t conjunto[] = {t};
                EXPECT_EQ(liga.AlgunoTienePartido(d, CEquiposConsulta(conjunto, 1)), esperado != nullptr) << t;
            }
    };
    comparar("the season's fixtures");
    liga.m_aFechasPartido[5] = liga.m_aFechasPartido[n - 1];
    liga.m_aFechasPartido[n - 2] = liga.m_aFechasPartido[0];
    comparar("two fixtures moved to other days");
    for (int i = 0; i < n; i += 2)
        liga.m_aFechasPartido[i] = liga.m_aFechasPartido[1];
    comparar("half the fixtures on one day");
}

}  // namespace
