// Tests of the player statistics store: the record of a match, the season
// totals of a player's time at a club, their goal bands, best and worst
// results and their sums, the store kept empty without option 20, and the
// store's saved form.
#include <cstring>
#include <vector>

#include "core/estadisticas.h"
#include "core/flujomemoria.h"
#include "core/opciones.h"
#include "platform/lienzo/lectorbinario.h"
#include "temporada_comun.h"

namespace {

class Estadisticas : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Competiciones({Comp(1000, true, 22, {10, 20})});
        Datos(1000).primera = CNXDate(27, 8, 2000);
        Equipos({10, 20});
        E(10).m_nCompeticion = E(20).m_nCompeticion = 1000;
        E(10).m_bLiga = E(20).m_bLiga = 1;
        Estadio(10, 20000);
        Estadio(20, 20000);
        m_pJugador = Jugador(10, 3, 8, 70);
        m_pJugador->m_nHueco = 9;
        Actual(1000);
    }
    // A match of team 10 with the player's goals at these minutes.
    void Jugar(bool enCasa, int favor, int contra, std::initializer_list<int> minutos, uint32_t flags = 0)
    {
        CPartido& p = enCasa ? Partido(10, 20, favor, contra) : Partido(20, 10, contra, favor);
        p.m_nCambiosDia = flags;
        CEstadisticasPartidoJugador e;
        e.m_Estadisticas.m_anContador[0] = 1;
        e.m_Estadisticas.m_anContador[1] = 90;
        e.m_Estadisticas.m_anContador[4] = static_cast<uint32_t>(minutos.size());
        e.m_nIdJugador = static_cast<uint16_t>(m_pJugador->m_nId);
        for (int m : minutos) {
            CEventoPartido gol;
            gol.m_nGoleador = static_cast<uint16_t>(m_pJugador->m_nId);
            gol.m_nEquipo = 10;
            gol.m_nTipo = m > 45 ? CEventoPartido::kSegundaParte : CEventoPartido::kPrimeraParte;
            gol.m_nMinuto = static_cast<uint8_t>(m);
            p.m_aEventos.Anadir(gol);
        }
        m_pJugador->ProcesarPartido(&E(10), &e, 0);
    }
    CEstadisticas& Almacen() { return *CContextoJuego::m_pEstadisticas; }

    CJugador* m_pJugador = nullptr;
};

}  // namespace

TEST_F(Estadisticas, SinOpcionNadaSeGuarda)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, 0);
    Almacen().Iniciar();
    Jugar(true, 1, 0, {10});
    EXPECT_EQ(Almacen().m_nNum, 0u);
    EXPECT_FALSE(m_pJugador->TieneEstadisticas());
    EXPECT_EQ(m_pJugador->GetPartidos(), nullptr);
}

TEST_F(Estadisticas, RegistroYTotales)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, 1);
    Almacen().Iniciar();
    EXPECT_EQ(Almacen().m_aEntradas.GetNum(), CEstadisticas::kCapacidadInicial);
    // Goals in minutes 1, 15, 16 and 95: two in band 0, one in band 1, one in band 6.
    Jugar(true, 2, 0, {1, 15, 16, 95});
    Jugar(true, 3, 0, {});
    Jugar(true, 1, 0, {}, 0x40);
    Jugar(false, 0, 2, {});
    ASSERT_TRUE(m_pJugador->TieneEstadisticas());
    const CLista<CPartidoJugador>* partidos = m_pJugador->GetPartidos();
    ASSERT_NE(partidos, nullptr);
    ASSERT_EQ(partidos->GetNum(), 4);
    const CPartidoJugador& primero = (*partidos)[0];
    EXPECT_EQ(primero.GetGoles(), 4);
    EXPECT_EQ(primero.m_nCompeticion, 1000);
    EXPECT_EQ(primero.m_nRival, 20);
    EXPECT_TRUE(primero.m_nFlags & CPartidoJugador::kEnCasa);
    EXPECT_TRUE(primero.m_nFlags & CPartidoJugador::kJugado);
    EXPECT_FALSE(primero.m_nFlags & CPartidoJugador::kMarcado);
    EXPECT_TRUE((*partidos)[2].m_nFlags & CPartidoJugador::kMarcado);
    EXPECT_FALSE((*partidos)[3].m_nFlags & CPartidoJugador::kEnCasa);

    // Leaving the club turns the records into the season's totals.
    m_pJugador->GuardarEstadisticas();
    EXPECT_EQ(m_pJugador->GetPartidos()->GetNum(), 0);
    ASSERT_EQ(m_pJugador->GetTotales()->GetNum(), 1);
    const CTotalesEstadistica& sin = (*m_pJugador->GetTotalesSinMarcar())[0];
    const CTotalesEstadistica& con = (*m_pJugador->GetTotalesMarcados())[0];
    const CTotalesEstadistica& todo = (*m_pJugador->GetTotales())[0];
    EXPECT_EQ(sin.m_nJugados, 3);
    EXPECT_EQ(con.m_nJugados, 1);
    EXPECT_EQ(todo.m_nJugados, 4);
    EXPECT_EQ(todo.m_nMinutos, 360);
    EXPECT_EQ(todo.m_nTemporada, 0);
    EXPECT_EQ(todo.m_nGoles, 4);
    const uint8_t bandas[7] = {2, 1, 0, 0, 0, 0, 1};
    for (int b = 0; b < 7; ++b)
        EXPECT_EQ(sin.m_aGolesPeriodo[b], bandas[b]) << "band " << b;
    // Best and worst by goal difference: home wins 2-0 and 3-0 (unmarked) give
    // 3-0 best and 0-0 worst at home; away the 0-2 defeat is the worst.
    EXPECT_EQ(sin.m_MejorCasa.m_nFavor, 3);
    EXPECT_EQ(sin.m_MejorCasa.m_nContra, 0);
    EXPECT_EQ(sin.m_PeorCasa.Diferencia(), 0);
    EXPECT_EQ(sin.m_PeorFuera.m_nContra, 2);
    EXPECT_EQ(sin.m_MejorFuera.Diferencia(), 0);
    EXPECT_EQ(todo.m_nGolesFavor, 6);
    EXPECT_EQ(todo.m_nContraFuera, 2);
    EXPECT_EQ(todo.m_nGolesCasa, 4);
    EXPECT_GE(todo.m_nMoral, 30);
}

TEST_F(Estadisticas, SumasDeTotales)
{
    // Three home wins 2-0, 3-0 and 1-0: best home 3-0, worst home still 0-0.
    CLista<CPartidoJugador> partidos;
    for (int favor : {2, 3, 1}) {
        CPartidoJugador r;
        r.m_nEquipo = 10;
        r.m_nFlags = CPartidoJugador::kEnCasa | CPartidoJugador::kJugado;
        r.m_nGolesFavor = static_cast<uint8_t>(favor);
        r.m_nMoral = 60;
        partidos.Anadir(r);
    }
    CTotalesEstadistica t;
    t.Sumar(partidos, E(10), 2);
    EXPECT_EQ(t.m_MejorCasa.m_nFavor, 3);
    EXPECT_EQ(t.m_PeorCasa.m_nFavor, 0);
    EXPECT_EQ(t.m_PeorCasa.m_nContra, 0);
    EXPECT_EQ(t.m_nMoral, 60);
    EXPECT_EQ(t.m_nJugados, 3);
    // Another's sums add up; a larger difference replaces a result; morale averages.
    CTotalesEstadistica otra;
    otra.m_nJugados = 2;
    otra.m_nMoral = 40;
    otra.m_MejorCasa = {5, 0};
    otra.m_PeorFuera = {0, 4};
    t.Acumular(otra);
    EXPECT_EQ(t.m_nJugados, 5);
    EXPECT_EQ(t.m_nMoral, 50);
    EXPECT_EQ(t.m_MejorCasa.m_nFavor, 5);
    EXPECT_EQ(t.m_PeorFuera.m_nContra, 4);
    // The player card's running totals: bands without the minus one, results untouched.
    CPartidoJugador r = partidos[0];
    r.m_aMinutosGoles.Anadir(15);
    r.m_aMinutosGoles.Anadir(100);
    r.m_nFlags |= CPartidoJugador::kGanado;
    CTotalesEstadistica c;
    c.AcumularPartido(r);
    EXPECT_EQ(c.m_aGolesPeriodo[1], 1);
    EXPECT_EQ(c.m_aGolesPeriodo[6], 1);
    EXPECT_EQ(c.m_nTitulos, 1);
    EXPECT_EQ(c.m_MejorCasa.m_nFavor, 0);
    // Byte counters wrap silently.
    CTotalesEstadistica b;
    b.m_nJugados = 255;
    CTotalesEstadistica uno;
    uno.m_nJugados = 1;
    b.Acumular(uno);
    EXPECT_EQ(b.m_nJugados, 0);
}

namespace {

std::vector<uint8_t> Guardar(const CEstadisticas& almacen)
{
    CFlujoMemoria f;
    EXPECT_TRUE(almacen.Escribir(f));
    return f.Bytes();
}

bool Cargar(CEstadisticas& almacen, const std::vector<uint8_t>& bytes, size_t largo)
{
    CNXReadBinaryFile f;
    f.OpenMemory(bytes.data(), static_cast<int32_t>(largo));
    return almacen.Leer(f);
}

}  // namespace

// The saved form: records with goal minutes, the three kinds of totals and
// several players come back field for field and save again to the same bytes;
// a cut, a count beyond the bytes or ids out of order leave the store alone.
TEST_F(Estadisticas, FormaGuardada)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, 1);
    Almacen().Iniciar();
    Jugar(true, 2, 1, {12, 77});
    Jugar(false, 0, 3, {}, 0x40);
    m_pJugador->GuardarEstadisticas();
    Jugar(true, 4, 0, {3, 50, 89});
    CPartidoJugador otro;
    otro.m_nFlags = CPartidoJugador::kJugado | CPartidoJugador::kSuplente;
    otro.m_nCompeticion = 1000;
    otro.m_nEquipo = 20;
    otro.m_nRival = 10;
    otro.m_nC1 = 33;
    otro.m_aC5[7] = 9;
    otro.m_nGolesContra = 4;
    const uint32_t idOtro = m_pJugador->m_nId + 7;
    Almacen().AnadirPartido(idOtro, otro);
    ASSERT_EQ(Almacen().m_nNum, 2u);
    const std::vector<uint8_t> bytes = Guardar(Almacen());

    CEstadisticas leido;
    ASSERT_TRUE(Cargar(leido, bytes, bytes.size()));
    EXPECT_EQ(leido.m_nNum, 2u);
    EXPECT_EQ(leido.m_aEntradas.GetNum(), CEstadisticas::kCapacidadInicial) << "option 20 keeps its places";
    EXPECT_EQ(Guardar(leido), bytes);
    const CLista<CPartidoJugador>* partidos = leido.GetPartidos(m_pJugador->m_nId);
    ASSERT_NE(partidos, nullptr);
    ASSERT_EQ(partidos->GetNum(), 1);
    ASSERT_EQ((*partidos)[0].GetGoles(), 3);
    EXPECT_EQ((*partidos)[0].m_aMinutosGoles[2], 89);
    ASSERT_EQ(leido.GetTotales(m_pJugador->m_nId)->GetNum(), 1);
    const CTotalesEstadistica& antes = (*Almacen().GetTotales(m_pJugador->m_nId))[0];
    const CTotalesEstadistica& despues = (*leido.GetTotales(m_pJugador->m_nId))[0];
    EXPECT_EQ(despues.m_nMinutos, antes.m_nMinutos);
    EXPECT_EQ(despues.m_PeorFuera.m_nContra, 3);
    EXPECT_EQ(despues.m_aGolesPeriodo[5], antes.m_aGolesPeriodo[5]);
    EXPECT_EQ(leido.GetTotalesMarcados(m_pJugador->m_nId)->GetNum(), 1);
    const CLista<CPartidoJugador>* delOtro = leido.GetPartidos(idOtro);
    ASSERT_NE(delOtro, nullptr);
    EXPECT_EQ((*delOtro)[0].m_nC1, 33);
    EXPECT_EQ((*delOtro)[0].m_aC5[7], 9);
    EXPECT_EQ((*delOtro)[0].m_nFlags, otro.m_nFlags);

    // Every shorter file is refused and the store read before stays whole.
    for (size_t n = 0; n < bytes.size(); ++n)
        ASSERT_FALSE(Cargar(leido, bytes, n)) << n << " bytes";
    EXPECT_EQ(Guardar(leido), bytes);
    std::vector<uint8_t> cuenta = bytes;
    cuenta[0] = 0xFF;  // 255 entries in a few hundred bytes
    std::vector<uint8_t> desorden = bytes;
    // The second entry's id is written after the first entry; give it the first's id.
    const size_t segunda = bytes.size() - (4 + 4 + 23 + 3 * 4);
    std::memcpy(&desorden[segunda], &bytes[4], 4);
    for (const auto* malo : {&cuenta, &desorden}) {
        EXPECT_FALSE(Cargar(leido, *malo, malo->size()));
        EXPECT_EQ(Guardar(leido), bytes);
    }
}

// A league club's post-match step writes the team's league position into each player's match
// record when records are kept; without the option there is no record (and no position is asked).
TEST_F(Estadisticas, ElRegistroLlevaLaPosicionEnLaLiga)
{
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, 1);
    Almacen().Iniciar();
    const struct {
        int posicion;
        bool opcion;
        int registros;  // the player's records after the step
    } casos[] = {{3, true, 1}, {7, true, 2}, {5, false, 2}, {0, true, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.posicion);
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, c.opcion ? 1 : 0);
        Datos(1000).posiciones[10] = c.posicion;
        CPartido& p = Partido(10, 20, 1, 0);
        CEstadisticasJugador s;
        s.m_anContador[0] = 1;
        s.m_anContador[1] = 90;
        p.SetEstadisticasLocal(s, static_cast<uint16_t>(m_pJugador->m_nId));
        E(10).ProcesarResultado();
        const CLista<CPartidoJugador>* partidos = m_pJugador->GetPartidos();
        ASSERT_NE(partidos, nullptr);
        ASSERT_EQ(partidos->GetNum(), c.registros);
        if (c.opcion) {
            EXPECT_EQ((*partidos)[c.registros - 1].m_nValoracion, c.posicion);
        }
    }
}
