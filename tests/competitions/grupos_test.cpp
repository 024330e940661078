// The grouped competition forwarding to its member competitions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "competitions/competiciongrupos.h"
#include "competitions/esquemacolores.h"
#include "prueba_comun.h"

namespace {

// A member that records the group argument it receives and answers from its own data.
class CMiembro : public CCompeticionPrueba {
public:
    // Every member takes the id 1009, so entries in the shared record look alike whichever member
    // wrote them; the tests tell members apart by name, teams or call counters.
    CMiembro(std::vector<uint16_t> equipos, int grupos = 1) : CCompeticionPrueba(1009), m_nGrupos(grupos)
    {
        m_equipos = std::move(equipos);
    }
    int m_nGrupos;
    // Starts at a value no test passes as a group, so a member that was not asked cannot look as
    // if it had received group 0.
    int m_nUltimoGrupo = -99;
    int m_nLimite = 6;
    std::string m_estado;
    int GetNumGrupos() override { return m_nGrupos; }
    int GetNumEquiposGrupo(int g) override
    {
        m_nUltimoGrupo = g;
        // The group is mixed into the answer so that a wrong translation shows: a member with 2
        // teams gives 2 for its group 0 but 102 for its group 1.
        return GetNumEquipos() + 100 * g;
    }
    int GetNumJornadas(int g) override
    {
        m_nUltimoGrupo = g;
        return 30 + g;
    }
    // The position is the index within this member's own teams, and -1 when the team is not here.
    int GetPosicion(uint32_t e) override
    {
        for (size_t i = 0; i < m_equipos.size(); ++i)
            if (m_equipos[i] == e)
                return static_cast<int>(i);
        return -1;
    }
    int GetNivelObjetivo(uint32_t) override { return 4; }
    int GetPuestoActual(uint32_t e) override { return GetPosicion(e); }
    int GetLimiteExtranjerosPlantilla() override { return m_nLimite; }
    const char* GetImagenTrofeoMedia(int) override { return m_nombre.c_str(); }
    CEsquemaColores& GetEsquemaColores(CEsquemaColores& e) override
    {
        // Fills the caller's object and returns that same object. The cup scheme differs from the
        // root's default, so the first colour tells whether a member answered.
        e = EsquemasColores::Copa();
        return e;
    }
    // Appends to what the text already holds, so callers must pass a terminated buffer with room
    // for the name.
    void AnadirEstado(char* texto, int32_t, int32_t) override { std::strcat(texto, m_nombre.c_str()); }
    bool ProcesarFecha(const CNXDate&, bool preparar) override
    {
        Anotar(preparar ? "preparar" : "jugar");
        return m_bAlgo;
    }
    bool m_bAlgo = false;
};

// A grouped competition with the members a test gives it.
class CGrupos : public CCompeticionGrupos {
public:
    CGrupos() : CCompeticionGrupos(1009) {}
    // The tests create members with new and do not delete them; releasing them is left to the
    // group.
    ~CGrupos() override { BorrarMiembros(); }
    uint16_t SetNumeroFichero(uint16_t) override { return 0; }
    uint16_t GetCampeon() override { return 0; }
    uint16_t GetSubcampeon() override { return 0; }
};

struct Grupos : public ::testing::Test {
    Grupos()
    {
        a = new CMiembro({11, 12, 13});
        b = new CMiembro({21, 22});
        a->m_nombre = "A";
        b->m_nombre = "B";
        // One record for both members, so it keeps the calls of the two in a single sequence.
        a->m_pRegistro = b->m_pRegistro = &registro;
        g.AnadirMiembro(a);
        g.AnadirMiembro(b);
    }
    CGrupos g;
    CMiembro* a;
    CMiembro* b;
    std::vector<std::string> registro;
};

TEST_F(Grupos, ReglaDeGrupo)
{
    EXPECT_EQ(g.GetNumGrupos(), 2);
    EXPECT_EQ(g.GetNumEquipos(), 5);
    // Group 1 reaches member 1 as its group 0; a group beyond the total goes to member 0 as group 0.
    EXPECT_EQ(g.GetNumEquiposGrupo(1), 2);
    // The member sees its own numbering: group 1 less the one group of member 0 is 0.
    EXPECT_EQ(b->m_nUltimoGrupo, 0);
    EXPECT_EQ(g.GetNumEquiposGrupo(5), 3);
    EXPECT_EQ(a->m_nUltimoGrupo, 0);
    EXPECT_EQ(g.GetNumEquiposGrupo(-1), 3) << "a negative group compares unsigned: beyond the total";
    EXPECT_EQ(g.GetEquipoGrupo(1, 1), 22);
    // 30 + 0: had the group been forwarded untranslated as 1, member 1 would answer 31.
    EXPECT_EQ(g.GetNumJornadas(1), 30);
    EXPECT_STREQ(g.GetImagenTrofeoMedia(1), "B");
    // A member with two groups of its own holds groups 0 and 1; the next member starts at 2.
    a->m_nGrupos = 2;
    EXPECT_EQ(g.GetNumGrupos(), 3);
    // Group 1 now falls inside member 0 and keeps its number there, hence 30 + 1.
    EXPECT_EQ(g.GetNumJornadas(1), 31);
    // Member 0 takes up two groups, so group 2 becomes 2 - 2 = 0 in member 1.
    EXPECT_EQ(g.GetNumJornadas(2), 30);
    EXPECT_EQ(b->m_nUltimoGrupo, 0);
}

TEST_F(Grupos, EquiposIndicesYReglaPorEquipo)
{
    // Team indices run on through the members: index 3 less the three teams of member 0 is the
    // first team of member 1.
    EXPECT_EQ(g.GetEquipo(3), 21);
    EXPECT_EQ(g.GetEquipo(5), 0) << "the index equal to the total";
    EXPECT_EQ(g.GetGrupoDeEquipo(22), 1);
    // The position is the one inside the member, not the team's index 4 in the whole competition.
    EXPECT_EQ(g.GetPosicion(22), 1);
    EXPECT_EQ(g.GetPuestoActual(12), 1);
    EXPECT_TRUE(g.EsParticipante(13));
    EXPECT_TRUE(g.TienePartido(CNXDate(1, 9, 2000), 21));
    EXPECT_EQ(g.GetPartidosJugados(11), 2) << "the members' answers summed";
    // A team in neither member: the neutral answers.
    EXPECT_EQ(g.GetGrupoDeEquipo(99), -1);
    EXPECT_EQ(g.GetPosicion(99), -1);
    EXPECT_EQ(g.GetNivelObjetivo(99), -1);
    EXPECT_EQ(g.ValorResultado(1, 2, 99), 0);
    EXPECT_EQ(g.GetExpectativa(99, 0), 99);
    EXPECT_FALSE(g.ObjetivoCumplido(99));
    EXPECT_EQ(g.GetPuestoActual(99), -1);
    // Team 21 belongs to member 1, whose fixed answer is 4, so the -1 for team 99 is the group's
    // own answer.
    EXPECT_EQ(g.GetNivelObjetivo(21), 4);
}

TEST_F(Grupos, PrimerMiembroYSinMiembros)
{
    b->m_nLimite = 2;
    EXPECT_EQ(g.GetLimiteExtranjerosPlantilla(), 6) << "the first group's limit";
    // The value passes through as the member gives it, neither capped nor replaced by the default
    // 6.
    a->m_nLimite = 0xFFFF;
    EXPECT_EQ(g.GetLimiteExtranjerosPlantilla(), 0xFFFF);
    CEsquemaColores e;
    EXPECT_EQ(g.GetEsquemaColores(e).m_anColor[0], 0xFFFFAAu);

    // With nobody to forward to, each call must still give a usable answer: a default date, a text
    // that can be read or a neutral number.
    CGrupos vacio;
    EXPECT_EQ(vacio.GetLimiteExtranjerosPlantilla(), 6);
    EXPECT_EQ(vacio.GetLimiteExtranjerosAlineacion(), 3);
    EXPECT_EQ(vacio.GetNivelPorPorcentaje(90), -1);
    EXPECT_TRUE(vacio.EsPaisExtranjero(22));
    EXPECT_EQ(vacio.GetEsquemaColores(e).m_anColor[0], 0xC0C0C0u) << "the root's default";
    EXPECT_EQ(vacio.GetNumEquipos(), 0);
    EXPECT_EQ(vacio.GetNumEquiposGrupo(0), 0);
    // No member is pending, so the season change is complete at the first call, even with a null
    // last argument.
    EXPECT_TRUE(vacio.CambioTemporada(0, true, nullptr));
    EXPECT_TRUE(vacio.LeerActualizacion());
    EXPECT_FALSE(vacio.ProcesarFecha(CNXDate(1, 1, 2001), true));
    CNXDate f;
    EXPECT_EQ(vacio.GetPrimeraFecha(f), CNXDate());
    EXPECT_EQ(*vacio.GetFecha(0), CNXDate());
    EXPECT_STREQ(vacio.GetImagenSorteo(0), "");
    EXPECT_STREQ(vacio.GetImagenCampeon(0), "graficos\\campeon\\generico.bmp");
    EXPECT_STREQ(vacio.GetImagenCalendarioIndice(3), "");
}

TEST_F(Grupos, CambioDeTemporadaEnCiclos)
{
    // Member 0 completes at the first call, member 1 at the third.
    a->m_bPasadas = {true};
    // One answer per call: two refusals, then completion. The group may answer true only when both
    // members have completed.
    b->m_bPasadas = {false, false, true};
    void* traspaso = nullptr;
    EXPECT_FALSE(g.CambioTemporada(0, true, &traspaso));
    EXPECT_FALSE(g.CambioTemporada(0, true, &traspaso));
    EXPECT_TRUE(g.CambioTemporada(0, true, &traspaso));
    // The first call asks both members and the next two only member 1: 2 + 1 + 1 = 4 entries. The
    // texts are equal, so the counters below show who was asked.
    const std::vector<std::string> esperado = {"1009:cambio1", "1009:cambio1", "1009:cambio1", "1009:cambio1"};
    EXPECT_EQ(registro, esperado) << "member 0 is asked once, member 1 three times";
    EXPECT_EQ(a->m_nPasadas, 1);
    EXPECT_EQ(b->m_nPasadas, 3);
    // The flags are cleared: the next call asks both again.
    registro.clear();
    EXPECT_FALSE(g.CambioTemporada(0, false, &traspaso));
    EXPECT_EQ(registro.size(), 2u);
}

TEST_F(Grupos, FechasYProcesoDeUnaFecha)
{
    a->m_primera = CNXDate(3, 9, 2000);
    a->m_ultima = CNXDate(20, 5, 2001);
    b->m_primera = CNXDate(27, 8, 2000);
    b->m_ultima = CNXDate(2, 6, 2001);
    CNXDate f;
    // The earliest first date and the latest last date of the members count; here both come from
    // member 1.
    EXPECT_EQ(g.GetPrimeraFecha(f), CNXDate(27, 8, 2000));
    EXPECT_EQ(g.GetUltimaFecha(f), CNXDate(2, 6, 2001));
    // The last date itself still belongs to the competition; it is over from the day after.
    EXPECT_FALSE(g.TerminadaEn(CNXDate(2, 6, 2001)));
    EXPECT_TRUE(g.TerminadaEn(CNXDate(3, 6, 2001)));

    // Every member is called even after one answered true; outside a date no status is added.
    a->m_bAlgo = true;
    // Member 0 answers true and member 1 false: one true is enough for the group, but it must not
    // stop the loop early.
    EXPECT_TRUE(g.PrepararFecha(CNXDate(1, 9, 2000)));
    EXPECT_EQ(registro, (std::vector<std::string>{"1009:preparar", "1009:preparar"}));
    registro.clear();
    a->m_bAlgo = false;
    EXPECT_FALSE(g.JugarFecha(CNXDate(1, 9, 2000)));
    EXPECT_EQ(registro, (std::vector<std::string>{"1009:jugar", "1009:jugar"}));
    // Once the day has been played no member is current, which is why the status below stays empty
    // instead of gaining "A" or "B".
    EXPECT_EQ(g.GetMiembroActual(), -1);
    char texto[256] = "";
    g.AnadirEstado(texto, 0, 0);
    EXPECT_STREQ(texto, "");
}

// While a member plays, the grouped competition's status reaches that member.
class CMiembroQuePide : public CMiembro {
public:
    CMiembroQuePide(CCompeticion* pGrupos) : CMiembro({31}), m_pGrupos(pGrupos) {}
    bool ProcesarFecha(const CNXDate&, bool) override
    {
        // Calls back into the group in the middle of its own turn. The group must already have
        // marked this member as current, and then its AnadirEstado writes this member's name into
        // m_texto.
        m_pGrupos->AnadirEstado(m_texto, 0, 0);
        return false;
    }
    // Not owned: the group holds this member, so the pointer only leads back to its holder.
    CCompeticion* m_pGrupos;
    char m_texto[256] = "";
};

TEST(GruposEstado, ElEstadoLlegaAlMiembroQueJuega)
{
    CGrupos g;
    auto* m0 = new CMiembroQuePide(&g);
    auto* m1 = new CMiembroQuePide(&g);
    m0->m_nombre = "X";
    m1->m_nombre = "Y";
    g.AnadirMiembro(m0);
    g.AnadirMiembro(m1);
    g.JugarFecha(CNXDate(1, 9, 2000));
    EXPECT_STREQ(m0->m_texto, "X");
    // "X" here would mean that the current member did not move on between turns, and an empty text
    // that none was set.
    EXPECT_STREQ(m1->m_texto, "Y");
}

}  // namespace
