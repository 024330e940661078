// The German lower divisions at the change of season: the exchange of clubs between the first
// division, the second division and both third-division groups, the calendars handed to the new
// clubs and moved into the new season, and the second passes that change nothing on a bad record.
#include "inferiores_comun.h"

#include "competitions/fintemporada.h"
#include "competitions/temporada.h"

namespace {

class IntercambioAleman : public PruebaInferiores {
protected:
    // The four divisions in the game's list, each season played in its entry order.
    void Crear(bool conPrimera = true)
    {
        if (conPrimera) {
            ASSERT_TRUE(Lista().AnadirPorId(1012));
        }
        ASSERT_TRUE(AnadirPorIds({1013, 1016, 1017}));
        m_pPrimera = dynamic_cast<CBundes1Prueba*>(Lista().Buscar(1012));
        m_pSegunda = dynamic_cast<CBundes2Abierta*>(Lista().Buscar(1013));
        m_pNorte = dynamic_cast<CGrupoAbierto<CBundes3A>*>(Lista().Buscar(1016));
        m_pSur = dynamic_cast<CGrupoAbierto<CBundes3B>*>(Lista().Buscar(1017));
        ASSERT_TRUE(m_pSegunda && m_pNorte && m_pSur);
        ASSERT_EQ(m_pPrimera != nullptr, conPrimera);
        if (m_pPrimera) {
            for (int i = 0; i < 3; ++i)
                m_pPrimera->m_anDescendidos[i] = CBundes1::kEquiposDefecto[17 - i];  // 18th, 17th, 16th
        }
        JugarPorOrdenDeEntrada(*m_pSegunda);
        JugarPorOrdenDeEntrada(*m_pNorte);
        JugarPorOrdenDeEntrada(*m_pSur);
        DiaUltimaJornada(*m_pSegunda, CNXDate(20, 5, 2001));
        Dia(*m_pSegunda, CNXDate(21, 5, 2001));
        DiaUltimaJornada(*m_pNorte, CNXDate(9, 6, 2001));
        DiaUltimaJornada(*m_pSur, CNXDate(27, 5, 2001));
        ASSERT_TRUE(m_pSegunda->TemporadaTerminada());
    }
    // Every first pass, then every second pass, in list order (as the season loop runs them).
    std::vector<bool> Cambio()
    {
        const int n = Lista().GetNum();
        std::vector<void*> traspasos(static_cast<size_t>(n), nullptr);
        std::vector<bool> primeras;
        for (int i = 0; i < n; ++i)
            primeras.push_back(Lista().Buscar(i)->CambioTemporada(0, true, &traspasos[static_cast<size_t>(i)]));
        std::vector<bool> segundas;
        for (int i = 0; i < n; ++i) {
            segundas.push_back(primeras[static_cast<size_t>(i)] &&
                               Lista().Buscar(i)->CambioTemporada(0, false, &traspasos[static_cast<size_t>(i)]));
            EXPECT_EQ(traspasos[static_cast<size_t>(i)], nullptr) << i;
        }
        return segundas;
    }
    CBundes1Prueba* m_pPrimera = nullptr;
    CBundes2Abierta* m_pSegunda = nullptr;
    CGrupoAbierto<CBundes3A>* m_pNorte = nullptr;
    CGrupoAbierto<CBundes3B>* m_pSur = nullptr;
};

TEST_F(IntercambioAleman, ClubesEntreLasDivisionesYCalendariosHeredados)
{
    // Second division: the tie-break case (the fourth went up in place of the third) and the plain one.
    for (bool cuartoSube : {false, true}) {
        SCOPED_TRACE(cuartoSube);
        Crear();
        const uint16_t* s = CBundes2::kEquiposDefecto;
        const uint16_t* n = CBundes3A::kEquiposDefecto;
        const uint16_t* u = CBundes3B::kEquiposDefecto;
        const uint16_t* p = CBundes1::kEquiposDefecto;
        if (cuartoSube)
            m_pSegunda->m_anAscendidos[2] = s[3];
        const uint16_t tercero = m_pSegunda->m_anAscendidos[2];
        const uint16_t x = p[17], y = p[16], z = p[15];  // first division: 18th, 17th, third relegated
        const uint16_t h = n[0], k = n[1], m = u[0], q = u[1];
        const auto nombres2 = NombresLiga(*m_pSegunda), nombresN = NombresLiga(*m_pNorte), nombresS = NombresLiga(*m_pSur);
        const auto cal2 = CalendarioLiga(*m_pSegunda), calN = CalendarioLiga(*m_pNorte), calS = CalendarioLiga(*m_pSur);

        const auto hechos = Cambio();
        for (size_t i = 1; i < hechos.size(); ++i)
            EXPECT_TRUE(hechos[i]) << i;

        // Second division: z, y, x, the eleven others in table order, then q, m, k, h.
        std::vector<uint16_t> esperada = {z, y, x};
        for (int i = 2; i < 14; ++i)
            if (s[i] != tercero)
                esperada.push_back(s[i]);
        esperada.insert(esperada.end(), {q, m, k, h});
        EXPECT_EQ(Entrada(*m_pSegunda), esperada);
        EXPECT_EQ(esperada[3], cuartoSube ? s[2] : s[3]) << "the third stays, at the front of the others";
        // North group: the second division's 17th and 18th, then its own clubs from third place on;
        // south group: the 15th and 16th.
        std::vector<uint16_t> norte = {s[16], s[17]}, sur = {s[14], s[15]};
        norte.insert(norte.end(), n + 2, n + 19);
        sur.insert(sur.end(), u + 2, u + 18);
        EXPECT_EQ(Entrada(*m_pNorte), norte);
        EXPECT_EQ(Entrada(*m_pSur), sur);
        // Nobody is in two divisions.
        std::set<uint16_t> vistos;
        for (CLigaBase* l : {static_cast<CLigaBase*>(m_pSegunda), static_cast<CLigaBase*>(m_pNorte), static_cast<CLigaBase*>(m_pSur)})
            for (uint16_t t : Entrada(*l))
                EXPECT_TRUE(vistos.insert(t).second) << t;
        ComprobarCalendarioHeredado(*m_pSegunda, nombres2, cal2);
        ComprobarCalendarioHeredado(*m_pNorte, nombresN, calN);
        ComprobarCalendarioHeredado(*m_pSur, nombresS, calS);
        // The new season starts open: nothing settled, the dates of the same season (season 0).
        EXPECT_FALSE(m_pSegunda->TemporadaTerminada());
        EXPECT_FALSE(m_pNorte->TemporadaTerminada());
        EXPECT_EQ(m_pSegunda->GetCampeon(), 0);
        EXPECT_EQ(*m_pSegunda->FechaPartido(0, 0), CNXDate(11, 8, 2000));
        Lista().BorrarTodas();
    }
}

TEST_F(IntercambioAleman, LaNuevaTemporadaLlevaSusFechas)
{
    Crear();
    Lista().SetTemporada(1);
    const auto hechos = Cambio();
    ASSERT_TRUE(hechos[1] && hechos[2] && hechos[3]);
    // A year on by whole weeks: Friday 11/8/2000 -> Friday 10/8/2001; Sunday 20/5/2001 -> Sunday
    // 19/5/2002; the second division's reserve Sunday 27/5/2001 -> 26/5/2002; the groups keep theirs.
    struct {
        CLigaBase* liga;
        int jornada;
        CNXDate fecha;
    } casos[] = {
        {m_pSegunda, 0, {10, 8, 2001}}, {m_pSegunda, 33, {19, 5, 2002}}, {m_pNorte, 0, {27, 7, 2001}},
        {m_pNorte, 37, {8, 6, 2002}},   {m_pSur, 33, {26, 5, 2002}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(*c.liga->FechaPartido(c.jornada, 0), c.fecha) << c.liga->GetId() << " " << c.jornada;
    EXPECT_EQ(*m_pSegunda->GetFecha(306), CNXDate(26, 5, 2002));
    EXPECT_EQ(*m_pNorte->GetFecha(342), CNXDate(21, 6, 2000));
}

TEST_F(IntercambioAleman, SinPrimeraDivisionNiSegundaNadaCambia)
{
    Crear(false);
    const auto antes2 = Entrada(*m_pSegunda), anteN = Entrada(*m_pNorte);
    void* t = reinterpret_cast<void*>(1);
    EXPECT_FALSE(m_pSegunda->CambioTemporada(0, true, &t));
    EXPECT_EQ(t, nullptr) << "no record is handed over";
    // The groups do not move clubs either (the second division would keep them); without the
    // second division they refuse as well.
    Cambio();
    EXPECT_EQ(Entrada(*m_pSegunda), antes2);
    EXPECT_EQ(Entrada(*m_pNorte), anteN);
    EXPECT_TRUE(m_pSegunda->TemporadaTerminada()) << "the division keeps its season";
    Lista().BorrarTodas();
    ASSERT_TRUE(Lista().AnadirPorId(1016));
    auto* solo = dynamic_cast<CBundes3*>(Lista().Buscar(1016));
    ASSERT_NE(solo, nullptr);
    t = reinterpret_cast<void*>(1);
    EXPECT_FALSE(solo->CambioTemporada(0, true, &t));
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(Entrada(*solo), std::vector<uint16_t>(CBundes3A::kEquiposDefecto, CBundes3A::kEquiposDefecto + 19));
}

TEST_F(IntercambioAleman, SegundaPasadaCompruebaAntesDeCambiar)
{
    Crear();
    struct {
        const char* que;
        int caso;
    } casos[] = {{"a calendar club that is no participant", 0}, {"a club twice in the new list", 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        void* t = nullptr;
        ASSERT_TRUE(m_pSegunda->CambioTemporada(0, true, &t));
        auto* r = static_cast<CBundes2::CIntercambioDivisiones*>(t);
        const auto antes = Entrada(*m_pSegunda);
        const auto cal = CalendarioLiga(*m_pSegunda);
        CPartido* partido = m_pSegunda->Partido(5, 0);
        const uint16_t local = partido->m_nLocal;
        if (c.caso == 0)
            partido->m_nLocal = 999;
        else
            r->m_anNorte[0] = r->m_anNorte[1];
        EXPECT_FALSE(m_pSegunda->CambioTemporada(0, false, &t));
        EXPECT_EQ(t, nullptr) << "the record is used up";
        partido->m_nLocal = local;
        EXPECT_EQ(Entrada(*m_pSegunda), antes);
        EXPECT_EQ(CalendarioLiga(*m_pSegunda), cal);
        EXPECT_TRUE(m_pSegunda->TemporadaTerminada()) << "the season's settlement is kept";
        EXPECT_TRUE(m_pSegunda->Partido(0, 0)->m_bJugado);
    }
}

TEST_F(IntercambioAleman, EdicionesDeLaLista)
{
    // Empty entries from place 3 on go to the front; before the last four, to the end; a list
    // with nothing but empty entries ends the same.
    struct {
        std::vector<uint16_t> entrada;
        bool alPrincipio;
        std::vector<uint16_t> salida;
    } casos[] = {
        {{1, 0, 2, 0, 3, 0}, true, {0, 0, 0, 1, 2, 3}},
        {{0, 0, 5, 0, 6}, true, {0, 0, 0, 5, 6}},
        {{0, 0, 0, 0}, true, {0, 0, 0, 0}},
        {{0, 1, 0, 2, 3, 4, 5, 6}, false, {1, 2, 3, 4, 5, 6, 0, 0}},
        {{0, 0, 0, 0, 0}, false, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : casos) {
        CListaIdsEquipo l;
        for (uint16_t t : c.entrada)
            l.Anadir(t);
        if (c.alPrincipio)
            FinTemporada::VaciosAlPrincipio(l, 3);
        else
            FinTemporada::VaciosAlFinal(l, 4);
        EXPECT_EQ(std::vector<uint16_t>(l.begin(), l.end()), c.salida);
    }
}

}  // namespace
