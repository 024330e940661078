// Tests of the player's competition states, suspensions served per
// competition, the contentment after a match, the weekly step, the lists and
// next season's team.
#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "core/contextopasos.h"
#include "core/entradaspartido.h"
#include "core/incidencia.h"
#include "core/listatransferibles.h"
#include "platform/win/crt.h"
#include "temporada_comun.h"

namespace {

class EstadoJugador : public PruebaTemporada {
protected:
    void SetUp() override
    {
        PruebaTemporada::SetUp();
        Competiciones({Comp(1000, true, 22), Comp(1001, true, 22), Comp(3000, false, 22), Comp(4000, false, 22),
                       Comp(5000, false, 0xFFFF), Comp(1100, true, 30)});
        Equipos({10, 20});
        E(10).m_nCompeticion = 1000;
        E(10).m_bLiga = 1;
    }
    // The (code, value) of each state entry of a competition.
    std::vector<std::pair<int, int>> Estados(const CJugador* j, uint32_t competicion)
    {
        std::vector<std::pair<int, int>> v;
        for (const CEstadoCompeticion& e : j->m_aEstados)
            if (e.m_nCompeticion == competicion)
                v.emplace_back(e.m_nEstado, e.m_nValor);
        return v;
    }
    void Jugado(CJugador* j, uint32_t competicion)
    {
        Actual(competicion);
        Partido(10, 20, 1, 0);
        j->ProcesarPartido(&E(10), nullptr, 0);
    }
};

}  // namespace

TEST_F(EstadoJugador, SancionesServidasPorCompeticion)
{
    CJugador* j = Jugador(10, 2, 9, 70);
    // A booking ends with the next match without costing a match of the suspension.
    j->PonerEstadoCompeticion(2, 3, 1000);
    j->PonerEstadoCompeticion(6, 1, 1000);
    Jugado(j, 1000);
    EXPECT_EQ(Estados(j, 1000), (std::vector<std::pair<int, int>>{{2, 2}}));
    // A match of another competition does not serve it.
    j->PonerEstadoCompeticion(2, 1, 1001);
    j->PonerEstadoCompeticion(2, 1, 3000);
    j->PonerEstadoCompeticion(2, 1, 4000);
    j->PonerEstadoCompeticion(2, 1, 5000);
    Jugado(j, 5000);
    EXPECT_TRUE(Estados(j, 5000).empty());
    EXPECT_EQ(Estados(j, 1000), (std::vector<std::pair<int, int>>{{2, 2}}));
    j->PonerEstadoCompeticion(2, 1, 5000);
    Jugado(j, 1000);
    EXPECT_EQ(Estados(j, 1000), (std::vector<std::pair<int, int>>{{2, 1}}));
    // When the red card's suspension ends in the first division, those of the
    // other Spanish leagues, the cup and the super cup end with it.
    Jugado(j, 1000);
    EXPECT_TRUE(Estados(j, 1000).empty());
    EXPECT_TRUE(Estados(j, 1001).empty());
    EXPECT_TRUE(Estados(j, 3000).empty());
    EXPECT_TRUE(Estados(j, 4000).empty());
    EXPECT_EQ(Estados(j, 5000).size(), 1u);
}

TEST_F(EstadoJugador, EstadosAplazadosYActual)
{
    CJugador* j = Jugador(10, 2, 9, 70);
    // Disciplinary points take effect two weekly steps later.
    j->PonerEstadoCompeticion(8, 1, 1100);
    EXPECT_TRUE(Estados(j, 1100).empty());
    j->PasoSemanal();
    EXPECT_TRUE(Estados(j, 1100).empty());
    j->PasoSemanal();
    EXPECT_EQ(Estados(j, 1100), (std::vector<std::pair<int, int>>{{8, 1}}));
    EXPECT_TRUE(j->m_aEstadosPendientes.IsEmpty());
    // An unknown competition changes nothing; the current one fills the cache.
    j->PonerEstadoCompeticion(2, 2, 9999);
    EXPECT_TRUE(Estados(j, 9999).empty());
    Actual(1001);
    j->PonerEstadoCompeticion(4, 2, 1001);
    EXPECT_EQ(j->m_nEstado, 4);
    EXPECT_EQ(j->GetEstado(), 4);
    Actual(1000);
    j->ActualizarEstadoCompeticion();
    EXPECT_EQ(j->GetEstado(), 0);
    // Cards are kept per competition; a zero count creates no entry.
    j->SetAmonestaciones(0, 3000);
    EXPECT_TRUE(j->m_aTarjetas.IsEmpty());
    j->SetAmonestaciones(3, 1000);
    j->SetPuntosDisciplina(7, 1000);
    EXPECT_EQ(j->GetAmonestaciones(1000), 3);
    EXPECT_EQ(j->GetPuntosDisciplina(1000), 7);
    EXPECT_EQ(j->GetAmonestaciones(1001), 0);
}

// A player's states and cards lie in competition order, the entries of one competition in the
// order they came, whether an entry goes first, between others or last, and into a list that an
// emptying left its room to.
TEST_F(EstadoJugador, EstadosYTarjetasEnOrdenDeCompeticion)
{
    struct Puesto {
        uint16_t competicion;
        uint8_t codigo, valor;
    };
    struct Caso {
        const char* nombre;
        std::vector<Puesto> puestos;
    };
    const Caso casos[] = {
        {"in order", {{1000, 4, 1}, {1001, 6, 2}, {3000, 4, 3}}},
        {"each before the last", {{5000, 4, 1}, {4000, 6, 2}, {3000, 4, 3}, {1000, 6, 4}}},
        {"between", {{1000, 4, 1}, {5000, 6, 2}, {3000, 4, 3}, {1001, 6, 4}, {4000, 4, 5}}},
        {"one competition twice, another between",
         {{3000, 4, 1}, {1000, 6, 2}, {3000, 6, 3}, {1001, 4, 4}, {1000, 4, 5}, {5000, 6, 6}, {1000, 6, 7}}},
    };
    CJugador* j = Jugador(10, 2, 9, 70);
    for (const Caso& caso : casos)
        for (int vuelta = 0; vuelta < 2; ++vuelta) {  // the second into the room the first left
            j->m_aEstados.RemoveAll();
            j->m_aTarjetas.RemoveAll();
            for (const Puesto& p : caso.puestos) {
                j->PonerEstadoCompeticion(p.codigo, p.valor, p.competicion);
                j->SetAmonestaciones(j->GetAmonestaciones(p.competicion) + p.valor, p.competicion);
            }
            std::vector<Puesto> esperados = caso.puestos;
            std::stable_sort(esperados.begin(), esperados.end(),
                             [](const Puesto& a, const Puesto& b) { return a.competicion < b.competicion; });
            ASSERT_EQ(j->m_aEstados.GetNum(), static_cast<int>(esperados.size())) << caso.nombre;
            for (int i = 0; i < j->m_aEstados.GetNum(); ++i) {
                const CEstadoCompeticion& e = j->m_aEstados[i];
                EXPECT_EQ(e.m_nCompeticion, esperados[static_cast<size_t>(i)].competicion) << caso.nombre << " " << i;
                EXPECT_EQ(e.m_nEstado, esperados[static_cast<size_t>(i)].codigo) << caso.nombre << " " << i;
                EXPECT_EQ(e.m_nValor, esperados[static_cast<size_t>(i)].valor) << caso.nombre << " " << i;
            }
            // One card entry a competition, in order, each with the sum of its values.
            std::map<uint16_t, int> sumas;
            for (const Puesto& p : caso.puestos)
                sumas[p.competicion] += p.valor;
            ASSERT_EQ(j->m_aTarjetas.GetNum(), static_cast<int>(sumas.size())) << caso.nombre;
            int i = 0;
            for (const auto& [competicion, suma] : sumas) {
                const CTarjetasCompeticion& t = j->m_aTarjetas[i++];
                EXPECT_EQ(t.m_nCompeticion, competicion) << caso.nombre;
                EXPECT_EQ(t.m_nAmarillas, suma) << caso.nombre;
                EXPECT_EQ(t.m_nPuntos, 0) << caso.nombre;
            }
        }
}

TEST_F(EstadoJugador, AnimoTrasElPartido)
{
    // A player who played 90 minutes ends at 99.
    CJugador* titular = Jugador(10, 2, 9, 70);
    titular->m_nAnimo4 = 50;
    CEstadisticasPartidoJugador entrada;
    entrada.m_Estadisticas.m_anContador[0] = 1;
    entrada.m_Estadisticas.m_anContador[1] = 90;
    Actual(1000);
    Partido(10, 20, 0, 0);
    titular->ProcesarPartido(&E(10), &entrada, 0);
    EXPECT_EQ(titular->m_nAnimo4, 99);

    // One left on the bench: the full delta in the league, a third of it in a cup.
    E(10).m_nNivel = 5;  // mean 70 is level 3, stronger than the team: -33
    CJugador* suplente = Jugador(10, 2, 9, 70);
    suplente->m_nHueco = 14;
    suplente->m_nForma = 70;
    suplente->m_nAnimo4 = 80;
    suplente->ProcesarPartido(&E(10), nullptr, 0);
    EXPECT_EQ(suplente->m_nAnimo4, 80 - 33);
    suplente->m_nAnimo4 = 80;
    Actual(3000);
    suplente->ProcesarPartido(&E(10), nullptr, 0);
    EXPECT_EQ(suplente->m_nAnimo4, 80 - 11);
    // A reserve beyond the bench loses half as much again; a goalkeeper half.
    suplente->m_nAnimo4 = 80;
    suplente->m_nHueco = 20;
    Actual(1000);
    suplente->ProcesarPartido(&E(10), nullptr, 0);
    EXPECT_EQ(suplente->m_nAnimo4, 80 - 49);
    CJugador* portero = Jugador(10, 0, 0, 70);
    portero->m_nHueco = 14;
    portero->m_nAnimo4 = 80;
    portero->ProcesarPartido(&E(10), nullptr, 0);
    EXPECT_EQ(portero->m_nAnimo4, 80 - 16);
    // Means of 82 to 84 in a top-level team (none is of a stronger level) lose 11.
    E(10).m_nNivel = 0;
    const int bandas[][2] = {{84, -11}, {82, -11}};
    for (const auto& b : bandas) {
        CJugador* j = Jugador(10, 2, 9, b[0]);
        j->m_nHueco = 14;
        j->m_nAnimo4 = 80;
        j->ProcesarPartido(&E(10), nullptr, 0);
        EXPECT_EQ(j->m_nAnimo4, 80 + b[1]) << b[0];
    }
}

// A player left on the bench loses contentment by the band of his mean against the team's level:
// for every mean four skill bytes can make and every level, the first rule that holds, with the
// band NivelPorMedia gives.
TEST_F(EstadoJugador, AnimoPorLaBandaDeCadaMediaYCadaNivel)
{
    Actual(1000);
    Partido(10, 20, 0, 0);
    CJugador* j = Jugador(10, 2, 9, 0);
    j->m_nHueco = 14;
    for (int nivel = 0; nivel <= CEquipo::kNivelMaximo; ++nivel) {
        E(10).m_nNivel = static_cast<uint32_t>(nivel);
        for (int media = 0; media < 256; ++media) {
            j->m_nVelocidad = j->m_nResistencia = j->m_nAgresividad = j->m_nCalidad = static_cast<uint8_t>(media);
            j->m_nAnimo4 = 80;
            j->ProcesarPartido(&E(10), nullptr, 0);
            const int banda = NivelPorMedia(media);
            int delta = -7;
            if (media >= 85 || banda < nivel)
                delta = -33;
            else if (media >= 82)
                delta = -11;
            else if (nivel < banda)
                delta = -5;
            ASSERT_EQ(j->m_nAnimo4, 80 + delta) << "mean " << media << ", level " << nivel;
        }
    }
}

// The squad's post-match step reads a moved player's change from tables of the rules and his
// minutes from a stand-in entry when he has none: over squads of drawn players (means across every
// band and level, goalkeepers, forms about 80, minutes none, 0, some, 90 and more, slots about the
// bench's end, injuries, states in the match's competition and others, contentments above 99), each
// player ends as his own step leaves a copy of him, in the league and in a cup, with and without
// the records of the match.
TEST_F(EstadoJugador, ElPasoDeUnaPlantillaSorteadaEsElDeCadaJugador)
{
    std::mt19937 azar(53);
    auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    E(20).m_nCompeticion = 1000;
    E(20).m_bLiga = 1;
    const uint32_t competiciones[] = {1000, 3000};
    for (uint32_t competicion : competiciones)
        for (bool estadisticas : {false, true})
            for (int nivel = 0; nivel <= CEquipo::kNivelMaximo + 1; ++nivel) {
                SCOPED_TRACE(testing::Message() << "competition " << competicion << ", level " << nivel
                                                << (estadisticas ? ", statistics" : ""));
                CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, estadisticas ? 1 : 0);
                CContextoJuego::m_pEstadisticas->Iniciar();
                E(10).m_aPlantilla.RemoveAll();
                E(20).m_aPlantilla.RemoveAll();
                E(10).m_nNivel = E(20).m_nNivel = static_cast<uint32_t>(nivel);
                Actual(competicion);
                CPartido& partido = Partido(10, 20, 1, 1);
                partido.m_nSuplentes = static_cast<uint8_t>(entre(3, 7));
                std::vector<CJugador*> delEquipo, copias;
                std::vector<int> minutos;
                for (int k = 0; k < 80; ++k) {
                    CJugador* a = Jugador(10, entre(0, 3), 9, 0);
                    CJugador* b = Jugador(20, a->m_nDemarcacion, 9, 0);
                    for (uint8_t* c : {&a->m_nVelocidad, &a->m_nResistencia, &a->m_nAgresividad, &a->m_nCalidad})
                        *c = static_cast<uint8_t>(entre(0, 9) == 0 ? entre(0, 255) : entre(45, 95));
                    a->m_nForma = static_cast<uint8_t>(entre(0, 1) ? entre(78, 83) : entre(30, 99));
                    a->m_nHueco = static_cast<uint8_t>(entre(0, 7) == 0 ? CJugador::kSinHueco : entre(1, 22));
                    a->m_nAnimo4 = static_cast<uint8_t>(entre(0, 9) == 0 ? entre(100, 255) : entre(0, 99));
                    if (entre(0, 9) == 0)
                        a->m_Lesion.m_nSemanas = a->m_Lesion.m_nTotal = 2;
                    if (entre(0, 5) == 0)
                        a->m_aEstados.Anadir({static_cast<uint16_t>(entre(0, 1) ? competicion : 1001),
                                              static_cast<uint8_t>(entre(0, 1) ? 2 : 6),
                                              static_cast<uint8_t>(entre(1, 2))});
                    b->m_nVelocidad = a->m_nVelocidad;
                    b->m_nResistencia = a->m_nResistencia;
                    b->m_nAgresividad = a->m_nAgresividad;
                    b->m_nCalidad = a->m_nCalidad;
                    b->m_nForma = a->m_nForma;
                    b->m_nHueco = a->m_nHueco;
                    b->m_nAnimo4 = a->m_nAnimo4;
                    b->m_Lesion = a->m_Lesion;
                    for (const CEstadoCompeticion& e : a->m_aEstados)
                        b->m_aEstados.Anadir(e);
                    const int m = entre(0, 2) == 0 ? -1 : (entre(0, 1) ? 90 + entre(0, 1) * 30 : entre(0, 89));
                    if (m >= 0) {
                        CEstadisticasPartidoJugador e;
                        e.m_nIdJugador = static_cast<uint16_t>(a->m_nId);
                        e.m_Estadisticas.m_anContador[0] = 1;
                        e.m_Estadisticas.m_anContador[1] = static_cast<uint32_t>(m);
                        partido.m_aEstadisticasLocal.Anadir(e);
                    }
                    delEquipo.push_back(a);
                    copias.push_back(b);
                    minutos.push_back(m);
                }
                const CJugador::CTrasPartido paso(&E(10), CompeticionActual(), IdCompeticionActual());
                CEntradasPartido entradas(partido, E(10).m_aPlantilla);
                CJugador::ProcesarPartidoPlantilla(paso, E(10).m_aPlantilla, entradas, 0);
                const CJugador::CTrasPartido pasoCopias(&E(20), CompeticionActual(), IdCompeticionActual());
                for (size_t k = 0; k < copias.size(); ++k) {
                    CEstadisticasPartidoJugador e;
                    e.m_nIdJugador = static_cast<uint16_t>(copias[k]->m_nId);
                    e.m_Estadisticas.m_anContador[0] = 1;
                    e.m_Estadisticas.m_anContador[1] = static_cast<uint32_t>(minutos[k]);
                    copias[k]->ProcesarPartido(pasoCopias, minutos[k] >= 0 ? &e : nullptr, 0);
                }
                for (size_t k = 0; k < copias.size(); ++k) {
                    SCOPED_TRACE(testing::Message() << "player " << k);
                    const CJugador* a = delEquipo[k];
                    const CJugador* b = copias[k];
                    ASSERT_EQ(a->m_nAnimo4, b->m_nAnimo4);
                    EXPECT_EQ(a->m_nEstado, b->m_nEstado);
                    ASSERT_EQ(a->m_aEstados.GetNum(), b->m_aEstados.GetNum());
                    for (int i = 0; i < a->m_aEstados.GetNum(); ++i)
                        EXPECT_EQ(a->m_aEstados[i].m_nValor, b->m_aEstados[i].m_nValor);
                    const CLista<CPartidoJugador>* ra = a->GetPartidos();
                    const CLista<CPartidoJugador>* rb = b->GetPartidos();
                    ASSERT_EQ(ra != nullptr, rb != nullptr);
                    ASSERT_EQ(ra != nullptr, estadisticas && minutos[k] >= 0);
                    if (ra) {
                        ASSERT_EQ(ra->GetNum(), 1);
                        ASSERT_EQ(rb->GetNum(), 1);
                        EXPECT_EQ((*ra)[0].m_nMoral, (*rb)[0].m_nMoral);
                        EXPECT_EQ((*ra)[0].m_nFlags & CPartidoJugador::kConEstado,
                                  (*rb)[0].m_nFlags & CPartidoJugador::kConEstado);
                    }
                }
            }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, 0);
}

TEST_F(EstadoJugador, FormaPorHuecoAntesDelPartido)
{
    Actual(1000);
    // Available: +3 in the eleven, +1 on the bench (slots 12 to 16), -1 beyond.
    const int casos[][2] = {{0, -1}, {1, 3}, {11, 3}, {12, 1}, {16, 1}, {17, -1}, {254, -1}, {255, -1}};
    for (const auto& c : casos) {
        CJugador* j = Jugador(10, 2, 9, 70);
        j->m_nHueco = static_cast<uint8_t>(c[0]);
        j->m_nForma = 70;
        j->ActualizarForma();
        EXPECT_EQ(j->m_nForma, 70 + c[1]) << "slot " << c[0];
    }
    // In the eleven by state: booked still plays (+3), suspended or injured
    // -2, away with his national team unchanged.
    struct PorEstado {
        int estado;
        bool lesionado, convocado;
        int delta;
    };
    const PorEstado estados[] = {{6, false, false, 3}, {2, false, false, -2}, {7, false, false, -2},
                                 {0, true, false, -2}, {0, false, true, 0}};
    for (const PorEstado& c : estados) {
        CJugador* j = Jugador(10, 2, 9, 70);
        j->m_nHueco = 5;
        j->m_nForma = 70;
        j->m_nEstado = static_cast<uint8_t>(c.estado);
        if (c.lesionado)
            j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = 2;
        if (c.convocado) {
            auto* incidencia = new CIncidencia();
            incidencia->m_Fecha = FechaHoy();
            j->SetIncidencia(incidencia);
        }
        j->ActualizarForma();
        EXPECT_EQ(j->m_nForma, 70 + c.delta) << "state " << c.estado << (c.lesionado ? " injured" : "")
                                             << (c.convocado ? " called up" : "");
    }
}

TEST_F(EstadoJugador, RecuperacionDeCualidadesSeisDeCadaDiez)
{
    // The physio brings a lost point back in 60 % of the weeks: over 1,000
    // seeded weeks that is 600 give or take a few dozen (40 % would be 400,
    // 50 % 500).
    CJugador* j = Jugador(10, 2, 9, 60);
    for (int c = CUALIDAD_VELOCIDAD; c <= CUALIDAD_CALIDAD; ++c)
        j->m_aOriginales[c] = 70;
    klb_srand(7);
    int recuperadas = 0;
    for (int semana = 0; semana < 1000; ++semana) {
        j->m_nVelocidad = 60;
        j->m_nForma = 70;
        j->m_bRecuperacion = 1;
        j->PasoSemanal();
        if (j->m_nVelocidad == 61) {
            EXPECT_EQ(j->m_nForma, 71);
            ++recuperadas;
        } else {
            EXPECT_EQ(j->m_nVelocidad, 60);
        }
    }
    EXPECT_GE(recuperadas, 540);
    EXPECT_LE(recuperadas, 660);
}

// A call-up ends with the first weekly step after its day, or at the first one without a valid
// day; while its day is to come, or is today, it stays.
TEST_F(EstadoJugador, LaConvocatoriaAcabaTrasSuDia)
{
    struct Caso {
        CNXDate fecha;
        bool sigue;
    };
    *CContextoJuego::m_pFechaActual = CNXDate(10, 3, 2001);
    const Caso casos[] = {
        {CNXDate(9, 3, 2001), false},   // yesterday
        {CNXDate(10, 3, 2001), true},   // today
        {CNXDate(17, 3, 2001), true},   // next week
        {CNXDate(), false},             // no valid day
    };
    CJugador* j = Jugador(10, 2, 9, 70);
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.fecha.GetDay() << "/" << c.fecha.GetMonth());
        auto* convocatoria = new CIncidencia;
        convocatoria->m_Fecha = c.fecha;
        j->SetIncidencia(convocatoria);
        j->PasoSemanal();
        EXPECT_EQ(j->m_pIncidencia != nullptr, c.sigue);
        j->SetIncidencia(nullptr);
    }
}

TEST_F(EstadoJugador, ListasYProximaTemporada)
{
    CJugador* j = Jugador(10, 2, 9, 70);
    j->SetTransferible(true);
    j->SetTransferible(true);
    EXPECT_EQ(CContextoJuego::m_pListaTransferibles->GetNum(), 1);
    j->SetCedible(true);
    EXPECT_EQ(CContextoJuego::m_pListaCedibles->GetNum(), 1);
    j->CambioTemporada();
    EXPECT_EQ(CContextoJuego::m_pListaTransferibles->GetNum(), 0);
    EXPECT_EQ(CContextoJuego::m_pListaCedibles->GetNum(), 0);
    EXPECT_FALSE(j->EsTransferible());

    // The stronger division wins the player for next season, and both sides hear of it.
    Equipos({10, 20, 30});
    j = Jugador(10, 2, 9, 70);
    COficinaPrueba& vendedor = Oficina(10);
    COficinaPrueba& debil = Oficina(20);
    E(20).m_nNivel = 5;
    E(30).m_nNivel = 2;
    j->SetEquipoProximaTemporada(20, 255, false);
    EXPECT_EQ(j->m_nEquipoProximo, 20);
    j->SetEquipoProximaTemporada(30, 40, true);
    EXPECT_EQ(j->m_nEquipoProximo, 30);
    EXPECT_EQ(j->m_nTemporadaProxima, 40);
    EXPECT_EQ(j->m_nFlagsProximo, 8);
    EXPECT_EQ(debil.Cuenta(1023), 1);
    EXPECT_EQ(vendedor.Cuenta(1489), 2);
    EXPECT_EQ(vendedor.Cuenta(1491), 1);
    // A weaker team now loses at once; a value above 255 is ignored.
    j->SetEquipoProximaTemporada(20, 10, false);
    EXPECT_EQ(j->m_nEquipoProximo, 30);
    EXPECT_EQ(debil.Cuenta(1023), 2);
    j->SetEquipoProximaTemporada(20, 256, false);
    EXPECT_EQ(vendedor.Cuenta(1489), 3);
}

// A squad's post-match step looks up the match's competition, substitutes and statistics option
// once for all its players: each player is left as his own step, which looks them up itself,
// leaves him, whatever the competition. One squad goes through the team's step, a copy of it
// (the same players in another club of the same standing) player by player.
TEST_F(EstadoJugador, ElPasoDelEquipoDejaACadaJugadorComoElSuyo)
{
    Competiciones({Comp(1000, true, 22), Comp(1001, true, 22), Comp(3000, false, 22), Comp(4000, false, 22),
                   Comp(5000, false, 0xFFFF), Comp(1100, true, 30), Comp(8000, false, 22)});
    E(20).m_nCompeticion = 1000;
    E(20).m_bLiga = 1;
    E(10).m_nNivel = E(20).m_nNivel = 4;
    // Each player: demarcation, mean, form, slot, minutes played (-1 no entry), injured, and the
    // states he carries in (competition, code, value).
    struct Perfil {
        int demarcacion, media, forma, hueco, minutos;
        bool lesionado;
        std::vector<CEstadoCompeticion> estados;
    };
    const std::vector<Perfil> perfiles = {
        {2, 70, 70, 5, 90, false, {}},
        {2, 70, 85, 8, 30, false, {}},
        {2, 84, 70, 13, -1, false, {}},
        {2, 60, 70, 15, -1, false, {}},
        {1, 70, 90, 20, -1, false, {}},
        {0, 70, 70, 14, -1, false, {}},
        {3, 70, 70, 3, -1, true, {}},
        {2, 70, 70, 6, 90, false, {{1000, 6, 1}, {1100, 6, 1}, {3000, 6, 1}, {5000, 6, 1}, {8000, 6, 1}}},
        {2, 70, 70, 7, 90, false, {{1000, 6, 1}}},
        {2, 70, 70, 16, -1, false, {{1000, 2, 2}, {1001, 6, 1}, {3000, 2, 1}, {8000, 2, 2}}},
        {2, 70, 70, 12, -1, false, {{1000, 2, 1}, {1001, 2, 1}, {3000, 2, 1}, {4000, 2, 1}, {5000, 2, 1}}},
    };
    // The fourth player, a reserve weaker than the team (-5) in slot 15, shows which rules applied.
    struct Caso {
        uint32_t competicion;  // 0: none current
        int suplentes;
        bool estadisticas;
        int animoReserva;
    };
    const Caso casos[] = {
        {1000, 5, false, 75},  // the team's league
        {1000, 3, true, 73},   // beyond the bench: half as much again
        {1001, 5, true, 79},   // another league of its country: a third
        {3000, 5, false, 79},  // a cup
        {5000, 3, false, 73},  // an international competition weighs in full
        {1100, 5, true, 79},   // a foreign league
        {8000, 5, false, 79},  // the friendlies
        {0, 5, false, 79},     // no competition
        {0, 3, true, 79},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "competition " << c.competicion << ", " << c.suplentes
                                        << " substitutes" << (c.estadisticas ? ", statistics" : ""));
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, c.estadisticas ? 1 : 0);
        CContextoJuego::m_pEstadisticas->Iniciar();
        E(10).m_aPlantilla.RemoveAll();
        E(20).m_aPlantilla.RemoveAll();
        CContextoJuego::m_pCompeticionActual = c.competicion ? Competicion(c.competicion) : nullptr;
        CPartido& partido = Partido(10, 20, 2, 1);
        partido.m_nSuplentes = static_cast<uint8_t>(c.suplentes);
        std::vector<CJugador*> delEquipo, propios;
        std::vector<CEstadisticasPartidoJugador> entradas;
        for (const Perfil& p : perfiles)
            for (uint32_t equipo : {10u, 20u}) {
                CJugador* j = Jugador(equipo, p.demarcacion, 9, p.media);
                j->m_nForma = static_cast<uint8_t>(p.forma);
                j->m_nHueco = static_cast<uint8_t>(p.hueco);
                j->m_nAnimo4 = 80;
                if (p.lesionado)
                    j->m_Lesion.m_nSemanas = j->m_Lesion.m_nTotal = 2;
                for (const CEstadoCompeticion& e : p.estados)
                    j->m_aEstados.Anadir(e);
                (equipo == 10 ? delEquipo : propios).push_back(j);
                if (equipo == 10 && p.minutos >= 0) {
                    CEstadisticasPartidoJugador e;
                    e.m_nIdJugador = static_cast<uint16_t>(j->m_nId);
                    e.m_Estadisticas.m_anContador[0] = 1;
                    e.m_Estadisticas.m_anContador[1] = static_cast<uint32_t>(p.minutos);
                    partido.m_aEstadisticasLocal.Anadir(e);
                }
            }
        E(10).ProcesarResultado();
        for (size_t i = 0; i < perfiles.size(); ++i) {
            CEstadisticasPartidoJugador e;
            e.m_nIdJugador = static_cast<uint16_t>(propios[i]->m_nId);
            e.m_Estadisticas.m_anContador[0] = 1;
            e.m_Estadisticas.m_anContador[1] = static_cast<uint32_t>(perfiles[i].minutos);
            propios[i]->ProcesarPartido(&E(20), perfiles[i].minutos >= 0 ? &e : nullptr, 0);
        }
        for (size_t i = 0; i < perfiles.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "player " << i);
            const CJugador* a = delEquipo[i];
            const CJugador* b = propios[i];
            EXPECT_EQ(a->m_nAnimo4, b->m_nAnimo4);
            EXPECT_EQ(a->m_nEstado, b->m_nEstado);
            EXPECT_EQ(a->m_nValorEstado, b->m_nValorEstado);
            ASSERT_EQ(a->m_aEstados.GetNum(), b->m_aEstados.GetNum());
            for (int k = 0; k < a->m_aEstados.GetNum(); ++k) {
                EXPECT_EQ(a->m_aEstados[k].m_nCompeticion, b->m_aEstados[k].m_nCompeticion);
                EXPECT_EQ(a->m_aEstados[k].m_nEstado, b->m_aEstados[k].m_nEstado);
                EXPECT_EQ(a->m_aEstados[k].m_nValor, b->m_aEstados[k].m_nValor);
            }
            EXPECT_EQ(a->TieneEstadisticas(), b->TieneEstadisticas());
        }
        EXPECT_EQ(delEquipo[3]->m_nAnimo4, c.animoReserva);
        if (c.estadisticas && c.competicion != 0) {
            EXPECT_TRUE(delEquipo[0]->TieneEstadisticas());
        }
        // A list emptied by the match takes a state again.
        if (c.competicion == 1000) {
            ASSERT_TRUE(delEquipo[8]->m_aEstados.IsEmpty());
            delEquipo[8]->PonerEstadoCompeticion(6, 1, 3000);
            EXPECT_EQ(Estados(delEquipo[8], 3000), (std::vector<std::pair<int, int>>{{6, 1}}));
        }
    }
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ESTADISTICAS, 0);
}
