// Two English seasons with the four divisions, both cups and the Charity Shield: no club plays
// two matches on one day. The cups' dates that fall on league days (the FA Cup's first and third
// rounds on Saturdays, the League Cup's second-round second legs) move their ties to the next day
// on which both clubs are free, the Sunday after, and the ties of clubs the league leaves free that
// day stay where they were. While a division's match is played, the division shows the matchday
// of its home side.
#include <cstring>
#include <set>

#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "competitions/inglaterra/premierbase.h"
#include "competitions/miembroscomunes.h"
#include "comun/sondeo_temporadas.h"
#include "comun/temporadas_mundo.h"
#include "platform/win/crt.h"

namespace {

class UnPartidoAlDiaIng : public PruebaTemporadasMundo {
protected:
    void ElegirMundo(COpcionesMundo& opciones) override { opciones.m_bInglaterra = true; }
};

TEST_F(UnPartidoAlDiaIng, LasCopasSeApartanDeLosDiasDeLiga)
{
    klb_srand(41);
    SetOpcion(8, true);
    ASSERT_TRUE(EmpezarTemporadasSondeo({1003, 1006, 1004, 1005, 3001, 3002, 4001}));
    auto* copaFA = dynamic_cast<CCopaInglesa*>(Lista().Buscar(3001));
    auto* copaLiga = dynamic_cast<CCopaLigaInglesa*>(Lista().Buscar(3002));
    ASSERT_TRUE(copaFA && copaLiga);

    CSondeoTemporadas sondeo;
    sondeo.Jugar(2);
    EXPECT_TRUE(sondeo.m_aFallos.empty()) << sondeo.Resumen();
    EXPECT_EQ(sondeo.m_nTemporadasJugadas, 2);

    // The second season, 2001/02: the dates of 2000/01 are 52 weeks on.
    std::set<uint16_t> arriba, abajo;  // the top two divisions, the bottom two
    for (int32_t id : {1003, 1004})
        for (uint16_t t : EquiposDe(Lista().Buscar(id)))
            arriba.insert(t);
    for (int32_t id : {1005, 1006})
        for (uint16_t t : EquiposDe(Lista().Buscar(id)))
            abajo.insert(t);
    // The FA Cup's first round, Saturday 27 October 2001, a day of the bottom two divisions: their
    // clubs' ties on Sunday 28 October, the non-league clubs' own ties on the Saturday.
    const CArrayPartidos& ronda1 = copaFA->Partidos(0);
    int movidas = 0;
    for (int i = 0; i < ronda1.GetNum(); ++i) {
        const CPartido& p = ronda1[i];
        const bool liga = abajo.count(p.m_nLocal) || abajo.count(p.m_nVisitante) || arriba.count(p.m_nLocal) ||
                          arriba.count(p.m_nVisitante);
        EXPECT_EQ(copaFA->FechaPartido(0, i), liga ? CNXDate(28, 10, 2001) : CNXDate(27, 10, 2001)) << i;
        movidas += liga ? 1 : 0;
    }
    EXPECT_GT(movidas, 0);
    // The third round, Saturday 8 December 2001, a day of the top two divisions only.
    const CArrayPartidos& ronda3 = copaFA->Partidos(2);
    for (int i = 0; i < ronda3.GetNum(); ++i) {
        const CPartido& p = ronda3[i];
        const bool arribaJuega = arriba.count(p.m_nLocal) || arriba.count(p.m_nVisitante);
        EXPECT_EQ(copaFA->FechaPartido(2, i), arribaJuega ? CNXDate(9, 12, 2001) : CNXDate(8, 12, 2001)) << i;
    }
    // The League Cup's second round: first legs on Thursday 13 September 2001, a free day, and
    // second legs on Saturday 22 September, when all four divisions play, moved to the Sunday.
    EXPECT_EQ(copaLiga->FechaIda(1), CNXDate(13, 9, 2001));
    EXPECT_EQ(copaLiga->FechaVuelta(1), CNXDate(23, 9, 2001));
}

// The matchday a division shows while each of its matches is played, as the home side's post-match
// step sees it: one more than the matches that side has played before this one, every record of
// the division counted. Counts the matches checked.
struct CJornadaVista {
    static inline int s_nVistos = 0;
    static inline void (*s_pOriginal)(CEquipo*) = nullptr;

    static void AlProcesar(CEquipo* equipo)
    {
        auto* liga = dynamic_cast<CPremierBase*>(CContextoJuego::m_pCompeticionActual);
        const CPartido* actual = CContextoJuego::m_pPartidoActual;
        if (liga && actual && equipo && actual->m_nLocal == equipo->m_nId) {
            const uint16_t local = actual->m_nLocal;
            int antes = 0;
            for (int i = 0; i < liga->GetNumPartidos(); ++i) {
                const CPartido& q = liga->PartidoLiga(i);
                const bool esteMismo = q.m_nLocal == local && q.m_nVisitante == actual->m_nVisitante;
                if (q.m_bJugado && !esteMismo && (q.m_nLocal == local || q.m_nVisitante == local))
                    ++antes;
            }
            char visto[256] = "", esperado[256] = "";
            liga->AnadirEstado(visto, 0, 0);
            MiembrosComunes::EstadoJornada(esperado, antes + 1, liga->GetNumSemanas());
            EXPECT_STREQ(visto, esperado) << liga->GetId() << ": " << local << " v " << actual->m_nVisitante;
            ++s_nVistos;
        }
        if (s_pOriginal)
            s_pOriginal(equipo);
        else
            equipo->ProcesarResultado();
    }
};

TEST_F(UnPartidoAlDiaIng, CadaPartidoDeLigaMuestraLaJornadaDeSuLocal)
{
    klb_srand(43);
    SetOpcion(8, true);
    ASSERT_TRUE(EmpezarTemporadasSondeo({1003, 1006, 1004, 1005}));
    CEnlacePartido& enlace = EnlacePartido();
    CJornadaVista::s_nVistos = 0;
    CJornadaVista::s_pOriginal = enlace.m_pProcesarResultado;
    enlace.m_pProcesarResultado = &CJornadaVista::AlProcesar;
    JugarTemporada(*CContextoJuego::m_pFechaActual);
    enlace.m_pProcesarResultado = CJornadaVista::s_pOriginal;
    // Every match of the four divisions (and their play-offs).
    int partidos = 0;
    for (int32_t id : {1003, 1004, 1005, 1006})
        if (auto* liga = dynamic_cast<CPremierBase*>(Lista().Buscar(id)))
            partidos += liga->GetNumPartidos();
    EXPECT_GT(partidos, 0);
    EXPECT_GE(CJornadaVista::s_nVistos, partidos);
}

}  // namespace
