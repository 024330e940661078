// Job offers of the human managers: at most eight, lapsing when the club
// hires another coach, the club's score of a manager and the offers of a club
// whose coach is under threat.
#include <algorithm>
#include <vector>

#include "club/listamanagers.h"
#include "core/aviso.h"
#include "core/entrenador.h"
#include "core/formato.h"
#include "core/listamanagers.h"
#include "managers_comun.h"

namespace {

using C = CContextoJuego;

// A club office that keeps the kinds of the notices it receives.
struct COficinaAvisos : CHumanoEquipo {
    // The types stay in order of arrival, so a test can compare the whole list and notice an
    // extra, repeated or misplaced notice.
    std::vector<uint32_t> m_aTipos;
    void RecibirAviso(const CNXAviso& aviso) override { m_aTipos.push_back(aviso.m_nTipo); }
};

TEST_F(CPruebaManagers, OchoOfertasComoMaximo)
{
    CManager& m = NuevoManager("A", 0);
    // The offers alternate between clubs 1 and 2, so each club ends up with four: several offers
    // from one club are accepted.
    for (int i = 0; i < CManager::kMaxOfertas; ++i)
        ASSERT_TRUE(m.AnadirOfertaTrabajo(kIds[1 + i % 2])) << "offer " << i;
    // The pointers are copied before the refused additions, so the later comparison proves that
    // the same objects stay in the same order, not merely that the count is still eight.
    std::vector<const COfertaTrabajo*> antes(m.m_aOfertas.begin(), m.m_aOfertas.end());
    EXPECT_FALSE(m.AnadirOfertaTrabajo(kIds[1]));
    EXPECT_FALSE(m.AnadirOfertaTrabajo(COfertaTrabajo()));
    ASSERT_EQ(m.GetNumOfertas(), 8);
    EXPECT_TRUE(std::equal(antes.begin(), antes.end(), m.m_aOfertas.begin()));

    // Removal closes the gap; an index out of range changes nothing.
    const COfertaTrabajo* tercera = m.GetOferta(2);
    m.QuitarOfertaTrabajo(1);
    EXPECT_EQ(m.GetOferta(1), tercera);
    // Seven offers remain at indices 0 to 6, which makes 7 the first index past the end.
    m.QuitarOfertaTrabajo(7);
    m.QuitarOfertaTrabajo(-1);
    EXPECT_EQ(m.GetNumOfertas(), 7);
    EXPECT_TRUE(m.AnadirOfertaTrabajo(kIds[2]));
}

TEST_F(CPruebaManagers, UnaOfertaNuevaDelibera)
{
    CManager& m = NuevoManager("A");
    EXPECT_FALSE(m.AnadirOfertaTrabajo(4444)) << "a team the table does not hold";
    // Cut to 16 bits, 0x10064 would become 100, so the id has to be checked at its full width
    // before any narrowing.
    EXPECT_FALSE(m.AnadirOfertaTrabajo(0x10064)) << "an id wider than 16 bits";
    EXPECT_EQ(m.GetNumOfertas(), 0);
    for (int semilla : {1, 2, 3, 77, 1234}) {
        klb_srand(static_cast<unsigned>(semilla));
        const uint32_t azar = Azar(14);
        // Seeding again with the same value makes the addition draw the number already held in
        // azar. This works only while the offer's days are the first draw after the seed. Azar(14)
        // gives 0 to 13, hence 7 to 20 days.
        klb_srand(static_cast<unsigned>(semilla));
        m.VaciarOfertas();
        ASSERT_TRUE(m.AnadirOfertaTrabajo(kIds[1]));
        const COfertaTrabajo& o = *m.GetOferta(0);
        EXPECT_EQ(o.m_pEquipo, &Equipo(1));
        EXPECT_EQ(o.m_nEstado, COfertaTrabajo::kDeliberando);
        EXPECT_EQ(o.m_nDias, 7 + azar);
        EXPECT_GE(o.m_nDias, 7u);
        EXPECT_LE(o.m_nDias, 20u);
        // The dates are compared with the less-than operator alone: neither is earlier than the
        // other, so they are equal.
        EXPECT_FALSE(o.m_Fecha < *C::m_pFechaActual || *C::m_pFechaActual < o.m_Fecha);
    }
}

TEST_F(CPruebaManagers, LasOfertasCaducanCuandoElClubFichaOtroEntrenador)
{
    NuevoManager("A");
    NuevoManager("B");
    CManager& a = Managers()[0];
    CManager& b = Managers()[1];
    struct Caso {
        CManager* manager;
        int club;
        uint32_t estado, despues;
    };
    // Each row gives manager, club index, state before and state after. States 0, 1 and 2 turn
    // into 6 when that club hires, while 3 and 5 are kept; offers of club 2 do not change for
    // either manager.
    const Caso casos[] = {
        {&a, 1, 0, 6}, {&a, 1, 1, 6}, {&a, 1, 2, 6}, {&a, 1, 3, 3}, {&a, 1, 5, 5},
        {&a, 2, 0, 0}, {&b, 1, 2, 6}, {&b, 2, 1, 1},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(c.manager->AnadirOfertaTrabajo(kIds[c.club]));
        // An addition goes to the end of the list, so the last index is the offer just made. Its
        // starting state is overwritten with the one under test.
        c.manager->m_aOfertas[c.manager->GetNumOfertas() - 1]->m_nEstado = c.estado;
    }
    CEntrenador nuevo;
    nuevo.Incorporar(&Equipo(1));  // the club of id 200 hires a coach
    int ia = 0;
    int ib = 0;
    for (const Caso& c : casos) {
        // The rows of both managers share one table, but each manager numbers his own offers from
        // 0. The row for b and club 2 is therefore b's offer 1, although it is the eighth row.
        const int i = c.manager == &a ? ia++ : ib++;
        EXPECT_EQ(c.manager->GetOferta(i)->m_nEstado, c.despues)
            << c.manager->m_szNombre << " offer " << i << " of club " << kIds[c.club];
    }
}

// The club's score of a manager, without spread.
TEST_F(CPruebaManagers, ValoracionDeUnManager)
{
    CCompeticionManagers liga(1001, true);
    liga.m_aEquipos[kIds[1]] = {};
    liga.Anadir();
    Equipo(1).m_nCompeticion = 1001;
    // One value of n serves all rows, so the expected scores assume that it does not vary with the
    // m_nNivel assigned inside the loop.
    const int n = Equipo(1).CalcularNivel();

    struct Caso {
        const char* nombre;
        bool avisado;         // the club's coach is under threat
        bool objetivoFallado; // the club misses its board objective
        int nivelPropio;      // level code of the manager's club, -1 none
        float valoracionActual, valoracionPropia;
        int esperado;
    };
    // The score adds twice the rating advantage over the club's coach (nothing when he is worse),
    // 40 for a warned coach, minus 20 for a missed objective, and subtracts twice n less the
    // manager's rating. The first row gives 20 + 40 - 2n + 120 = 180 - 2n. In the fractional row,
    // 22.5 - 2n is cut only at the end: with n = 20, -17.5 becomes -17. Three or more levels apart
    // gives -1, whatever the ratings.
    const Caso casos[] = {
        {"free manager, warned coach, better rating", true, false, -1, 50.0f, 60.0f,
         (60 - 50) * 2 + 40 - (n - 60) * 2},
        {"objective missed takes 20", true, true, -1, 50.0f, 60.0f, (60 - 50) * 2 + 20 - (n - 60) * 2},
        {"employed, same level, worse rating", false, false, 4, 70.0f, 60.0f, -(n - 60) * 2},
        {"rating difference truncated", false, false, 4, 10.25f, 10.75f,
         static_cast<int>(1.0f - (static_cast<float>(n) - 10.75f) * 2.0f)},
        {"three levels away", true, false, 1, 10.0f, 99.0f, -1},
        {"five levels away", false, false, 9, 10.0f, 60.0f, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Managers().RemoveAll();
        Equipo(0).m_nNivel = c.nivelPropio < 0 ? 2 : static_cast<uint32_t>(c.nivelPropio);
        Equipo(1).m_nNivel = 4;
        CManager& m = NuevoManager("A", c.nivelPropio < 0 ? -1 : 0);
        CEntrenador actual;
        CEntrenador propio;
        actual.m_bAviso = c.avisado ? 1 : 0;
        actual.m_fValoracion = c.valoracionActual;
        propio.m_fValoracion = c.valoracionPropia;
        // The coach record has to agree with the manager about being employed, so both get club 0
        // or both get none.
        propio.m_nEquipo = c.nivelPropio < 0 ? CEntrenador::kSinEquipo : static_cast<int16_t>(kIds[0]);
        Equipo(1).m_pEntrenador = &actual;
        m.m_pEntrenador = &propio;
        liga.m_bObjetivoFallado = c.objetivoFallado;
        COfertaTrabajo o;
        o.m_pEquipo = &Equipo(1);
        EXPECT_EQ(o.Valorar(m, 0), c.esperado);
        // Both coach records are locals of this pass, so the pointers to them are cleared before
        // they go out of scope. The office is deleted and nulled so that the next row starts
        // without one; for a free manager the delete may act on null, which does nothing.
        Equipo(1).m_pEntrenador = nullptr;
        m.m_pEntrenador = nullptr;
        delete Equipo(0).m_pOficina;
        Equipo(0).m_pOficina = nullptr;
    }
}

TEST_F(CPruebaManagers, DosNivelesDeDistanciaPartenUnaPuntuacionAlta)
{
    CEntrenador actual;
    CEntrenador propio;
    actual.m_fValoracion = 0.0f;
    propio.m_fValoracion = 99.0f;
    propio.m_nEquipo = static_cast<int16_t>(kIds[0]);
    Equipo(1).m_pEntrenador = &actual;
    CManager& m = NuevoManager("A", 0);
    m.m_pEntrenador = &propio;
    COfertaTrabajo o;
    o.m_pEquipo = &Equipo(1);
    Equipo(0).m_nNivel = 2;
    Equipo(1).m_nNivel = 2;
    const int igual = o.Valorar(m, 0);
    // This guard makes sure the reference score is high, so that the halving below is tested on a
    // score it applies to.
    ASSERT_GT(igual, 20);
    Equipo(0).m_nNivel = 4;
    // Levels 4 and 2 are two apart, which halves the score with integer division. One level apart,
    // as in the next step, costs nothing.
    EXPECT_EQ(o.Valorar(m, 0), igual / 2);
    Equipo(0).m_nNivel = 3;
    EXPECT_EQ(o.Valorar(m, 0), igual);
    m.m_pEntrenador = nullptr;
    Equipo(1).m_pEntrenador = nullptr;
}

TEST_F(CPruebaManagers, LaDispersionQuedaEntreMenosSyS)
{
    CManager& m = NuevoManager("A");
    COfertaTrabajo o;
    o.m_pEquipo = &Equipo(1);
    const int base = o.Valorar(m, 0);
    for (uint8_t s : {1, 10, 25}) {
        // Both limits start well outside the possible range, so the first draw replaces them.
        int minimo = base + 1000;
        int maximo = base - 1000;
        for (int i = 0; i < 400; ++i) {
            const int v = o.Valorar(m, s);
            minimo = std::min(minimo, v);
            maximo = std::max(maximo, v);
        }
        EXPECT_GE(minimo, base - s) << "spread " << int(s);
        // The spread is lopsided: s = 10 adds -10 to 9, and s = 1 adds only -1 or 0. The int casts
        // print the spread as a number, since a uint8_t would be printed as a character.
        EXPECT_LE(maximo, base + s - 1) << "spread " << int(s);
        EXPECT_LT(minimo, maximo) << "spread " << int(s);
    }
    COfertaTrabajo sinClub;
    EXPECT_EQ(sinClub.Valorar(m, 10), -1) << "an offer without a club scores nothing";
}

// A computer club whose coach is under threat offers its post to the human
// managers who qualify, keeping only the offers that score 71 to 74.
TEST_F(CPruebaManagers, UnClubConElEntrenadorAmenazadoOfreceElPuesto)
{
    const int n = Equipo(2).CalcularNivel();
    struct Candidato {
        const char* nombre;
        bool conEntrenador;
        bool entrenadorConClub;
        uint32_t partidos;
        int ofertasPrevias;
        bool puedeRecibir;
    };
    const Candidato candidatos[] = {
        {"qualifies", true, true, 16, 0, true},
        {"no coach record", false, false, 0, 0, false},
        {"coach record without a club", true, false, 40, 0, false},
        {"15 matches are not enough", true, true, 15, 0, false},
        {"eight offers already", true, true, 40, 8, false},
    };
    // The vector gets its full size here and never grows, so the managers' pointers to its
    // elements stay valid through all the rounds.
    std::vector<CEntrenador> entrenadores(std::size(candidatos));
    int recibidas = 0;
    for (unsigned semilla = 1; semilla <= 60; ++semilla) {
        Managers().RemoveAll();
        for (int k = 0; k < 2; ++k) {
            delete Equipo(k).m_pOficina;
            Equipo(k).m_pOficina = nullptr;
        }
        for (std::size_t i = 0; i < std::size(candidatos); ++i) {
            const Candidato& c = candidatos[i];
            // Every candidate manages club 0 or 1 (the same level as the
            // offering club) and his rating makes the score 72 before spread.
            CManager& m = NuevoManager(c.nombre, static_cast<int>(i % 2));
            CEntrenador& e = entrenadores[i];
            // With no rating to beat and no warning, the score is 2r - 2(n - r) = 4r - 2n, so r =
            // (72 + 2n) / 4 gives 72. For n = 60, r is 48 and the score is 96 - 24 = 72.
            e.m_fValoracion = static_cast<float>(72 + 2 * n) / 4.0f;
            e.m_nEquipo = c.entrenadorConClub ? static_cast<int16_t>(kIds[i % 2]) : CEntrenador::kSinEquipo;
            e.m_nPartidos = c.partidos;
            m.m_pEntrenador = c.conEntrenador ? &e : nullptr;
            for (int k = 0; k < c.ofertasPrevias; ++k)
                ASSERT_TRUE(m.AnadirOfertaTrabajo(kIds[1]));
        }
        // The recording office goes in after the managers are set up, replacing whatever office
        // club 0 has by then. The club holds it from here on and it is deleted at the start of the
        // next round, so the local pointer is good for this round only.
        auto* oficina = new COficinaAvisos;
        delete Equipo(0).m_pOficina;
        Equipo(0).m_pOficina = oficina;
        oficina->m_nIndiceManager = 0;
        COfertaTrabajo prueba;
        prueba.m_pEquipo = &Equipo(2);
        ASSERT_EQ(prueba.Valorar(Managers()[0], 0), 72);

        // The seed is set right before the call, so draws made during the setup cannot affect the
        // round's result.
        klb_srand(semilla);
        OfrecerPuesto(&Equipo(2));
        for (std::size_t i = 0; i < std::size(candidatos); ++i) {
            const CManager& m = Managers()[static_cast<int>(i)];
            const int nuevas = m.GetNumOfertas() - candidatos[i].ofertasPrevias;
            if (!candidatos[i].puedeRecibir) {
                EXPECT_EQ(nuevas, 0) << candidatos[i].nombre;
                continue;
            }
            ASSERT_LE(nuevas, 1);
            // The list must hold exactly one entry, so a second notice for the same offer would
            // fail the comparison.
            const bool notificada = oficina->m_aTipos == std::vector<uint32_t>{1524};
            EXPECT_EQ(notificada, nuevas == 1);
            if (nuevas == 1) {
                ++recibidas;
                const COfertaTrabajo& o = *m.GetOferta(0);
                EXPECT_EQ(o.m_pEquipo, &Equipo(2));
                // An offer the club makes itself starts as kInteresado, unlike one added by
                // AnadirOfertaTrabajo with a club id, which starts as kDeliberando.
                EXPECT_EQ(o.m_nEstado, COfertaTrabajo::kInteresado);
                EXPECT_GE(o.m_nDias, 7u);
                EXPECT_LE(o.m_nDias, 20u);
            }
        }
        // The records belong to this test's vector, so no manager may still point to them when it
        // is destroyed.
        for (CManager& m : Managers())
            m.m_pEntrenador = nullptr;
    }
    // A spread of -10..9 around 72 lands in 71..74 for one draw in five.
    EXPECT_GT(recibidas, 0);
    // About 12 of the 60 rounds should bring an offer. All 60 would mean that the score limits are
    // not applied.
    EXPECT_LT(recibidas, 60);
}

TEST_F(CPruebaManagers, LaDificultadEsElNivelDeLaPostura)
{
    // The high bit is set to show that it is masked off: the expected difficulty is 2, not 130.
    NuevoManager("A").m_nPostura = 0x80 | 2;
    NuevoManager("B").m_nPostura = 0;
    EXPECT_EQ(DificultadManager(0), 2);
    EXPECT_EQ(DificultadManager(1), 0);
    EXPECT_EQ(DificultadManager(2), 1) << "no such manager: normal";
}

}  // namespace
