// The standings' running totals: after every change to the records (results entered, changed,
// postponed, settled as walkovers, sides swapped, records dropped off the list's end, a game
// loaded, the teams replaced) they equal a plain count over the same records, and a calendar
// league's standings sorted on them equal the standings of a table that counts everything again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competitions/clasificacion.h"
#include "competitions/totalescorrientes.h"
#include "core/partido.h"
#include "competitions/inglaterra/premierleague.h"
#include "espana_comun.h"

namespace {

using CTotales = CClasificacion::CTotalesEquipo;
using CPar = CTotalesCorrientes::CPar;

// What the running totals should hold, counted plainly over the records: the totals read from a
// table that counts over the matches, the pairs by a loop of their own.
void CompararConRecuento(const CTotalesCorrientes& c, const std::vector<uint16_t>& equipos,
                         const std::vector<CPartido*>& partidos, const int16_t (&puntos)[3], const std::string& paso)
{
    SCOPED_TRACE(paso);
    ASSERT_TRUE(c.Vigentes());
    ASSERT_EQ(c.NumEquipos(), static_cast<int>(equipos.size()));
    CClasificacion tabla(static_cast<uint16_t>(equipos.size()), static_cast<uint16_t>(partidos.size()));
    tabla.SetDatos(equipos.data(), nullptr, partidos.data());
    std::copy(puntos, puntos + 3, tabla.m_anPuntos);
    for (size_t i = 0; i < equipos.size(); ++i) {
        const uint16_t e = equipos[i];
        ASSERT_EQ(c.Posicion(e), static_cast<int>(i));
        const CTotales* t = c.Totales(e);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->jugados, tabla.PartidosJugados(e)) << e;
        EXPECT_EQ(t->ganados, tabla.PartidosGanados(e)) << e;
        EXPECT_EQ(t->empatados, tabla.PartidosEmpatados(e)) << e;
        EXPECT_EQ(t->perdidos, tabla.PartidosPerdidos(e)) << e;
        EXPECT_EQ(t->puntos, tabla.Puntos(e)) << e;
        EXPECT_EQ(t->favor, tabla.GolesFavor(e)) << e;
        EXPECT_EQ(t->contra, tabla.GolesContra(e)) << e;
    }
    auto pts = [&](int a, int b) { return a > b ? puntos[0] : a == b ? puntos[1] : puntos[2]; };
    for (size_t l = 0; l < equipos.size(); ++l)
        for (size_t v = 0; v < equipos.size(); ++v) {
            CPar esperado;
            for (const CPartido* p : partidos) {
                if (!p || p->m_nLocal != equipos[l] || p->m_nVisitante != equipos[v])
                    continue;
                ++esperado.partidos;
                if (!p->m_bJugado)
                    continue;
                esperado.golesLocal += p->m_nGolesLocal;
                esperado.golesVisitante += p->m_nGolesVisitante;
                esperado.puntosLocal += pts(p->m_nGolesLocal, p->m_nGolesVisitante);
                esperado.puntosVisitante += pts(p->m_nGolesVisitante, p->m_nGolesLocal);
            }
            EXPECT_TRUE(c.Par(static_cast<int>(l), static_cast<int>(v)) == esperado)
                << equipos[l] << " at home to " << equipos[v];
        }
}

CPartido RegistroCorriente(uint16_t local, uint16_t visitante, int gl, int gv, bool jugado)
{
    CPartido p;
    p.m_nLocal = local;
    p.m_nVisitante = visitante;
    p.m_nGolesLocal = static_cast<uint8_t>(gl);
    p.m_nGolesVisitante = static_cast<uint8_t>(gv);
    p.m_bJugado = jugado ? 1 : 0;
    return p;
}

TEST(TotalesCorrientes, IgualesAUnRecuentoTrasCadaCambio)
{
    // Ids close together (read from a table) and far apart (searched).
    for (const std::vector<uint16_t>& equipos :
         {std::vector<uint16_t>{31, 32, 33, 34}, std::vector<uint16_t>{7, 40000, 1200, 65535}}) {
        const uint16_t A = equipos[0], B = equipos[1], C = equipos[2], D = equipos[3];
        constexpr uint16_t kFuera = 999;  // no team of the table
        std::vector<CPartido> r = {RegistroCorriente(A, B, 2, 1, true), RegistroCorriente(C, D, 0, 0, true),
                                   RegistroCorriente(B, A, 1, 3, true), RegistroCorriente(D, C, 2, 2, false),
                                   RegistroCorriente(A, kFuera, 4, 0, true), RegistroCorriente(C, C, 1, 0, true),
                                   RegistroCorriente(B, D, 0, 1, true), RegistroCorriente(D, A, 0, 0, false)};
        std::vector<CPartido*> lista;
        for (CPartido& p : r)
            lista.push_back(&p);
        int16_t puntos[3] = {3, 1, 0};
        CTotalesCorrientes c;
        // Each step changes the records, then the totals are brought up to date and checked;
        // `cambios` is how many records the update must count again (-1: not checked).
        struct Paso {
            const char* nombre;
            std::function<void()> cambiar;
            int cambios;
        };
        const std::vector<Paso> pasos = {
            {"first count", [] {}, 8},
            {"nothing changed", [] {}, 0},
            {"a result changed", [&] { r[0].m_nGolesVisitante = 2; }, 1},
            {"a match postponed (its goals left behind)", [&] { r[1].m_bJugado = 0; r[1].m_nGolesLocal = 5; }, 1},
            {"the postponed match played", [&] { r[1].m_bJugado = 1; r[1].m_nGolesLocal = 1; }, 1},
            {"an unplayed match settled as a walkover", [&] { r[3].m_bJugado = 1; r[3].m_nGolesLocal = 3; r[3].m_nGolesVisitante = 0; }, 1},
            {"sides swapped", [&] { std::swap(r[6].m_nLocal, r[6].m_nVisitante); }, 1},
            {"a record given to a team outside the table", [&] { r[2].m_nVisitante = kFuera; }, 1},
            {"a record dropped and a null one", [&] { lista.pop_back(); lista[4] = nullptr; }, 2},
            {"records given back", [&] { lista[4] = &r[4]; lista.push_back(&r[7]); }, 2},
            {"a club against itself changed", [&] { r[5].m_nGolesVisitante = 1; }, 1},
            {"the points of a result changed", [&] { puntos[0] = 2; }, 8},
            {"several results at once", [&] { for (CPartido& p : r) { p.m_bJugado = 1; p.m_nGolesLocal = 1; p.m_nGolesVisitante = 1; } }, -1},
        };
        for (const Paso& p : pasos) {
            p.cambiar();
            ASSERT_TRUE(c.Actualizar(equipos.data(), 4, lista.data(), static_cast<int>(lista.size()), puntos)) << p.nombre;
            if (p.cambios >= 0) {
                EXPECT_EQ(c.CambiosUltimaVez(), p.cambios) << p.nombre;
            }
            CompararConRecuento(c, equipos, lista, puntos, p.nombre);
        }
        // Another team list starts them again.
        const std::vector<uint16_t> otros = {B, A, D, C};
        ASSERT_TRUE(c.Actualizar(otros.data(), 4, lista.data(), static_cast<int>(lista.size()), puntos));
        CompararConRecuento(c, otros, lista, puntos, "teams reordered");
    }
}

TEST(TotalesCorrientes, SinTotalesCuandoNoPuedenLlevarse)
{
    std::vector<CPartido> r = {RegistroCorriente(1, 2, 1, 0, true)};
    CPartido* lista[] = {&r[0]};
    const int16_t puntos[3] = {3, 1, 0};
    CTotalesCorrientes c;
    const uint16_t buenos[] = {1, 2};
    ASSERT_TRUE(c.Actualizar(buenos, 2, lista, 1, puntos));
    const uint16_t repetidos[] = {1, 2, 1};
    EXPECT_FALSE(c.Actualizar(repetidos, 3, lista, 1, puntos)) << "a team listed twice";
    EXPECT_FALSE(c.Vigentes());
    EXPECT_EQ(c.Totales(1), nullptr);
    EXPECT_FALSE(c.Actualizar(buenos, 0, lista, 1, puntos)) << "no teams";
    EXPECT_FALSE(c.Actualizar(buenos, 2, nullptr, 1, puntos)) << "records missing";
    ASSERT_TRUE(c.Actualizar(buenos, 2, lista, 1, puntos));
    EXPECT_EQ(c.Totales(1)->puntos, 3);
    EXPECT_EQ(c.Totales(3), nullptr);
    EXPECT_EQ(c.Posicion(0x10001), -1);
}

// A calendar league whose standings, read after every change for every matchday in both
// directions, equal those of a table that counts over the same records.
class TotalesCorrientesLiga : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        for (uint16_t t = kPrimero; t < kPrimero + kEquipos; ++t)
            m_fuente.Anadir(t).ranking = (t * 7) % 5;  // repeated rankings: names decide some ties
        for (uint16_t t = kOtros; t < kOtros + kEquipos; ++t)
            m_fuente.Anadir(t);
        m_pLiga = std::make_unique<CLiga1>();
        PonerEquipos(kPrimero);
    }
    void TearDown() override
    {
        m_pLiga.reset();
        PruebaConContexto::TearDown();
    }
    void PonerEquipos(uint16_t primero)
    {
        std::vector<uint16_t> ids;
        for (uint16_t t = primero; t < primero + kEquipos; ++t)
            ids.push_back(t);
        ASSERT_TRUE(m_pLiga->PonerEquipos(kEquipos, ids.data(), 0, nullptr));
        ASSERT_TRUE(m_pLiga->GenerarCalendarioInicial());
    }
    // Plays the matchdays [desde, hasta) with results from a small range (many ties).
    void Jugar(int desde, int hasta)
    {
        for (int j = desde; j < hasta; ++j)
            for (int i = 0; i < m_pLiga->PartidosPorJornadaLiga(); ++i) {
                CPartido* p = m_pLiga->Partido(j, i);
                p->m_nGolesLocal = static_cast<uint8_t>(Siguiente() % 3);
                p->m_nGolesVisitante = static_cast<uint8_t>(Siguiente() % 3);
                p->m_bJugado = 1;
            }
    }
    uint32_t Siguiente()
    {
        m_nSemilla = m_nSemilla * 1103515245u + 12345u;
        return (m_nSemilla >> 16) & 0x7FFF;
    }
    // Every matchday's standings and points against a table that counts everything again, read
    // from the first matchday to the last and back.
    void Comparar(const std::string& paso)
    {
        SCOPED_TRACE(paso);
        CLiga1& liga = *m_pLiga;
        const int n = liga.GetNumEquipos();
        std::vector<int> jornadas;
        for (int j = 0; j < liga.NumJornadas(); ++j)
            jornadas.push_back(j);
        for (int j = liga.NumJornadas() - 1; j >= 0; j -= 3)
            jornadas.push_back(j);
        for (int j : jornadas) {
            std::vector<CPartido*> partidos;
            bool alguno = false;
            for (int k = 0; k <= j; ++k)
                for (int i = 0; i < liga.PartidosPorJornadaLiga(); ++i) {
                    partidos.push_back(liga.Partido(k, i));
                    alguno = alguno || partidos.back()->m_bJugado;
                }
            std::vector<uint16_t> ids(n), desempate(n), esperado(n), orden(n);
            for (int i = 0; i < n; ++i) {
                ids[i] = liga.GetEquipoFijo(i);
                desempate[i] = liga.GetDesempate(i);
            }
            std::unique_ptr<CClasificacion> tabla(
                liga.CrearClasificacion(static_cast<uint16_t>(n), static_cast<uint16_t>(partidos.size())));
            tabla->SetDatos(ids.data(), desempate.data(), partidos.data());
            if (alguno) {
                ASSERT_TRUE(tabla->Ordenar(esperado.data()));
            } else {
                esperado = ids;
            }
            liga.ClasificacionEnJornada(orden.data(), j);
            EXPECT_EQ(orden, esperado) << "matchday " << j;
            for (uint16_t e : ids)
                EXPECT_EQ(liga.ClasificacionHastaJornada(e, j), alguno ? tabla->Puntos(e) : 0)
                    << "matchday " << j << ", club " << e;
        }
    }

    static constexpr uint16_t kEquipos = 8;
    static constexpr uint16_t kPrimero = 301;
    static constexpr uint16_t kOtros = 401;
    CFuenteEquiposPrueba m_fuente;
    std::unique_ptr<CLiga1> m_pLiga;
    uint32_t m_nSemilla = 12345;
};

TEST_F(TotalesCorrientesLiga, LaClasificacionIgualAUnRecuentoTrasCadaCambio)
{
    std::vector<uint8_t> guardado;
    struct Paso {
        const char* nombre;
        std::function<void()> cambiar;
    };
    const std::vector<Paso> pasos = {
        {"nothing played", [] {}},
        {"the first five matchdays", [&] { Jugar(0, 5); }},
        {"a result of the second matchday changed", [&] {
             CPartido* p = m_pLiga->Partido(1, 0);
             p->m_nGolesLocal = static_cast<uint8_t>(p->m_nGolesVisitante + 2);
         }},
        {"a match of the third matchday postponed", [&] { m_pLiga->Partido(2, 1)->m_bJugado = 0; }},
        {"the game saved, then two more matchdays", [&] {
             guardado = RegistroDe(*m_pLiga, m_carpeta, "liga.dat");
             Jugar(5, 7);
         }},
        {"the postponed match played later", [&] {
             CPartido* p = m_pLiga->Partido(2, 1);
             p->m_nGolesLocal = 0;
             p->m_nGolesVisitante = 4;
             p->m_bJugado = 1;
         }},
        {"a match settled as a walkover (its club is missing)", [&] {
             CPartido* p = m_pLiga->Partido(7, 2);
             p->m_nGolesLocal = p->m_nGolesVisitante = 0;
             p->Jugar(true, false, 3);
             ASSERT_TRUE(p->m_bJugado);
         }},
        {"the saved game loaded again", [&] {
             EscribirBytes(m_carpeta / "liga.dat", guardado);
             CNXReadBinaryFile f;
             ASSERT_TRUE(f.OpenEx("liga.dat"));
             ASSERT_TRUE(m_pLiga->Cargar(f));
             ASSERT_FALSE(m_pLiga->Partido(5, 0)->m_bJugado) << "the loaded game is the saved one";
         }},
        {"every match drawn 1-1 (all level on points)", [&] {
             for (int j = 0; j < m_pLiga->NumJornadas(); ++j)
                 for (int i = 0; i < m_pLiga->PartidosPorJornadaLiga(); ++i) {
                     CPartido* p = m_pLiga->Partido(j, i);
                     p->m_nGolesLocal = p->m_nGolesVisitante = 1;
                     p->m_bJugado = 1;
                 }
         }},
        {"the season played out", [&] { Jugar(0, m_pLiga->NumJornadas()); }},
        {"the results of the first half cleared", [&] {
             for (int j = 0; j < m_pLiga->NumJornadas() / 2; ++j)
                 for (int i = 0; i < m_pLiga->PartidosPorJornadaLiga(); ++i)
                     m_pLiga->Partido(j, i)->m_bJugado = 0;
         }},
        {"other clubs and a new calendar", [&] {
             PonerEquipos(kOtros);
             Jugar(0, 4);
         }},
    };
    for (const Paso& p : pasos) {
        p.cambiar();
        Comparar(p.nombre);
    }
}

// The English league's standings up to a date, read after every change for every date of the
// season's first half, equal those of a table that counts the same records again (played ones
// dated before the limit).
class TotalesCorrientesIng : public PruebaConContexto {
protected:
    void SetUp() override
    {
        PruebaConContexto::SetUp();
        for (int i = 0; i < CPremierLeague::kNumEquipos; ++i)
            m_fuente.Anadir(CPremierLeague::kEquiposIniciales[i]).ranking = i % 3;
        SetOpcion(8, true);
        ASSERT_TRUE(Lista().AnadirPorId(CPremierLeague::kId));
        m_pLiga = dynamic_cast<CPremierLeague*>(Lista().Buscar(CPremierLeague::kId));
        ASSERT_NE(m_pLiga, nullptr);
        ASSERT_GT(m_pLiga->GetNumPartidos(), 100);
    }
    void Jugar(int desde, int hasta)
    {
        for (int i = desde; i < hasta; ++i) {
            CPartido& p = m_pLiga->PartidoLiga(i);
            m_nSemilla = m_nSemilla * 1103515245u + 12345u;
            p.m_nGolesLocal = static_cast<uint8_t>((m_nSemilla >> 16) % 3);
            p.m_nGolesVisitante = static_cast<uint8_t>((m_nSemilla >> 20) % 3);
            p.m_bJugado = 1;
        }
    }
    void Comparar(const std::string& paso)
    {
        SCOPED_TRACE(paso);
        CPremierLeague& liga = *m_pLiga;
        const int n = liga.GetNumEquipos();
        std::vector<uint16_t> ids(liga.Entrantes().GetDatos(), liga.Entrantes().GetDatos() + n), desempate(n);
        for (int i = 0; i < n; ++i)
            desempate[i] = liga.GetDesempate(i);
        const int fechas = liga.GetNumFechasLiga() / 2;
        for (int f = 0; f < fechas; ++f) {
            CNXDate limite = liga.GetFechaLiga(f);
            limite.SumarDias(1);
            std::vector<CPartido*> partidos;
            for (int i = 0; i < liga.GetNumPartidos(); ++i)
                if (liga.PartidoLiga(i).m_bJugado && liga.FechaPartido(i) < limite)
                    partidos.push_back(&liga.PartidoLiga(i));
            std::vector<uint16_t> esperado = ids, orden(n);
            CClasificacionIng tabla(static_cast<uint16_t>(n), static_cast<uint16_t>(partidos.size()));
            tabla.SetDatos(ids.data(), desempate.data(), partidos.data());
            if (!partidos.empty()) {
                ASSERT_TRUE(tabla.Ordenar(esperado.data()));
            }
            ASSERT_TRUE(liga.ClasificacionHastaFecha(orden.data(), limite));
            EXPECT_EQ(orden, esperado) << "date " << f;
            if (f <= liga.UltimaFechaJugada()) {
                for (uint16_t e : {ids[0], ids[7], ids[n - 1]}) {
                    EXPECT_EQ(liga.PuntosEnFecha(e, f), tabla.Puntos(e)) << "date " << f << ", club " << e;
                }
            }
        }
    }

    CFuenteEquiposPrueba m_fuente;
    CPremierLeague* m_pLiga = nullptr;
    uint32_t m_nSemilla = 777;
};

TEST_F(TotalesCorrientesIng, LaClasificacionIgualAUnRecuentoTrasCadaCambio)
{
    std::vector<uint8_t> guardado;
    struct Paso {
        const char* nombre;
        std::function<void()> cambiar;
    };
    const std::vector<Paso> pasos = {
        {"nothing played", [] {}},
        {"the first sixty matches", [&] { Jugar(0, 60); }},
        {"a result changed", [&] { m_pLiga->PartidoLiga(3).m_nGolesLocal = 5; }},
        {"a match postponed", [&] { m_pLiga->PartidoLiga(12).m_bJugado = 0; }},
        {"the game saved, then forty more", [&] {
             guardado = RegistroDe(*m_pLiga, m_carpeta, "premier.dat");
             Jugar(60, 100);
         }},
        {"the postponed match played", [&] {
             m_pLiga->PartidoLiga(12).m_nGolesVisitante = 3;
             m_pLiga->PartidoLiga(12).m_bJugado = 1;
         }},
        {"the saved game loaded again", [&] {
             EscribirBytes(m_carpeta / "premier.dat", guardado);
             CNXReadBinaryFile f;
             ASSERT_TRUE(f.OpenEx("premier.dat"));
             ASSERT_TRUE(m_pLiga->Cargar(f));
             ASSERT_FALSE(m_pLiga->PartidoLiga(80).m_bJugado);
         }},
        {"every match drawn 1-1", [&] {
             for (int i = 0; i < m_pLiga->GetNumPartidos(); ++i) {
                 CPartido& p = m_pLiga->PartidoLiga(i);
                 p.m_nGolesLocal = p.m_nGolesVisitante = 1;
                 p.m_bJugado = 1;
             }
         }},
    };
    for (const Paso& p : pasos) {
        p.cambiar();
        Comparar(p.nombre);
    }
}

}  // namespace
