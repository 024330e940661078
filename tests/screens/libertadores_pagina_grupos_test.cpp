// The South American club cup's results page with its group stage's matchdays, headless, over the cup put
// in chosen phases: which round each phase opens on (the cup not under way refused, the finished cup on
// its final); the header's group layout with the matchday arrows only in the group stage; the tables of
// the last complete matchday beside the chosen matchday's matches; groups A to D and E to H; the round of
// 16 on the eight-tie board; the champion only after both legs of the final.
#include <memory>
#include <string>

#include "competitions/argentina/copalibertadores.h"
#include "core/enesimacadena.h"
#include "core/listacompeticiones.h"
#include "core/partido.h"
#include "entorno_pagina_copa.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/pages/libertadores.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_ar.h"

namespace {

class CLibertadoresPrueba : public CCopaLibertadores {
public:
    using CCopaLibertadores::m_Liguilla;
    using CCopaLibertadores::m_nCampeon;
    using CCopaLibertadores::m_nFase;
    using CCopaLibertadores::m_Participantes;
    using CCopaLibertadores::m_Partidos;
    using CCopaLibertadores::m_ValoresDesempate;

    CLibertadoresPrueba()
    {
        const int tam[kNumRondas] = {96, 16, 8, 4, 2};
        for (int r = 0; r < kNumRondas; ++r)
            m_Partidos[r].SetSize(tam[r]);
    }
    // Group g: clubs 10, 20, 30, 40 (g = 0) or 100g + 1 to 100g + 4; matchday d pairs 1-2 and 3-4, 1-3 and
    // 2-4, 1-4 and 2-3, then the same swapped. The entrants are the clubs in group order.
    void FormarGrupos()
    {
        m_Liguilla.SetNumGrupos(8);
        m_Participantes.SetSize(32);
        for (int g = 0; g < 8; ++g) {
            CListaEntradas& l = *m_Liguilla.GetGrupo(g);
            l.SetSize(4);
            for (int k = 0; k < 4; ++k) {
                l[k].m_nEquipo = Club(g, k);
                m_Participantes[4 * g + k] = Club(g, k);
            }
        }
        static const int kPares[3][2][2] = {{{0, 1}, {2, 3}}, {{0, 2}, {1, 3}}, {{0, 3}, {1, 2}}};
        for (int g = 0; g < 8; ++g)
            for (int d = 1; d <= 6; ++d)
                for (int k = 0; k < 2; ++k) {
                    const int* par = kPares[(d - 1) % 3][k];
                    CPartido& p = Grupo(g, d, k);
                    p = CPartido();
                    p.m_nLocal = Club(g, d > 3 ? par[1] : par[0]);
                    p.m_nVisitante = Club(g, d > 3 ? par[0] : par[1]);
                }
    }
    static uint16_t Club(int g, int k) { return static_cast<uint16_t>(g == 0 ? 10 * (k + 1) : 100 * g + k + 1); }
    CPartido& Grupo(int g, int d, int k) { return m_Partidos[kLiguilla][12 * g + 2 * (d - 1) + k]; }
    void JugarJornada(int d)
    {
        for (int g = 0; g < 8; ++g)
            for (int k = 0; k < 2; ++k)
                Jugar(Grupo(g, d, k), 1, 1);
    }
    static void Jugar(CPartido& p, int gl, int gv) { Jugado(p, gl, gv); }
};

class LibertadoresGrupos : public PruebaPaginaCopa<CVentanaLibertadores, CLibertadoresPrueba> {
protected:
    void SetUp() override
    {
        PruebaPaginaCopa::SetUp();
        m_copa.FormarGrupos();
    }
};

TEST_F(LibertadoresGrupos, CadaFaseAbreSuRonda)
{
    ComprobarFases(
        {
            {5, false, 0, "", false, false, false},
            {0, true, 0, tx_comp::TX_LIGUILLA1, false, false, true},
            {1, true, 1, EnesimaCadena(tx_comp::TX_1_8, 1), true, false, false},
            {2, true, 2, EnesimaCadena(tx_comp::TX_1_4, 1), true, false, false},
            {3, true, 3, tx_comp::TX_1_2, true, false, false},
            {4, true, 4, tx_comp::TX_FINAL, true, false, false},
            {6, true, 4, tx_comp::TX_FINAL, true, false, false},
        },
        [&](int fase) { m_copa.m_nFase = fase; },
        [](CVentanaLibertadores& p, const SFase& c) {
            EXPECT_STREQ(p.Cabecera().Titulo().GetText(), tx_comp_ar::TX_C_LIBERTADORES);
            EXPECT_EQ(p.Cabecera().GetRect().Width(), 534);
            EXPECT_EQ(p.Cabecera().GetRect().Height(), 19);
            EXPECT_EQ(p.CabeceraCopa().JornadaAnteriorBoton().IsCreated(), c.grupos);
            EXPECT_EQ(p.Cabecera().Anterior().GetRect().left, c.grupos ? 230 : 235);
            // The round's name between the two round arrows in both layouts, with room for "Group
            // Stage" in the group layout and for the single rounds' names in the other.
            const CRectangulo nombre = p.Cabecera().NombreRonda().GetRect();
            EXPECT_GE(nombre.left, p.Cabecera().Anterior().GetRect().right);
            EXPECT_LE(nombre.right, p.Cabecera().Siguiente().GetRect().left);
            EXPECT_GE(nombre.Width(), c.grupos ? 100 : 95);
        });
    // The round of 16 on the eight-tie board.
    m_copa.m_nFase = 1;
    CVentanaLibertadores* p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Marcador().IsCreated());
}

// The matchday arrows: the tables count the complete matchdays only while the boxes show the chosen
// matchday as it stands; groups E to H with the button.
TEST_F(LibertadoresGrupos, LasJornadasYLosGrupos)
{
    m_copa.m_nFase = 0;
    for (int d = 1; d <= 2; ++d)
        m_copa.JugarJornada(d);
    CLibertadoresPrueba::Jugar(m_copa.Grupo(0, 3, 0), 4, 0);
    CVentanaLibertadores* p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->CabeceraCopa().GetJornada(), 2);
    EXPECT_TRUE(Activa(p->CabeceraCopa().JornadaAnteriorBoton()));
    EXPECT_EQ(p->Tabla(0).Fila(0).Datos().jugados, 2);
    Click(p->CabeceraCopa().JornadaSiguienteBoton());
    EXPECT_EQ(p->CabeceraCopa().GetJornada(), 3);
    EXPECT_EQ(m_pPrincipal->GetOpenMode(), 4);
    EXPECT_STREQ(p->CajaGrupo(0).Goles(0).GetText(), "4") << "a played match of an incomplete matchday";
    EXPECT_EQ(p->Tabla(0).Fila(0).Datos().jugados, 2) << "matchday 3 is not complete";
    ASSERT_TRUE(p->Selector().IsCreated());
    Click(p->Selector().Boton());
    EXPECT_TRUE(p->SegundaMitad());
    EXPECT_EQ(p->Tabla(1).Titulo().m_nGrupo, 5);
    EXPECT_EQ(p->CajaGrupo(2).Equipo(0), m_copa.Grupo(5, 3, 0).m_nLocal);
    Click(p->Selector().Boton());
    EXPECT_FALSE(p->SegundaMitad());
}

// The final: the champion only once both legs are played; each leg's goals once it is.
TEST_F(LibertadoresGrupos, ElCampeonTrasLasDosVueltas)
{
    m_copa.m_nFase = 4;
    m_copa.m_nCampeon = 30;
    CPartido* final = &m_copa.m_Partidos[CCopaLibertadores::kFinal][0];
    final[0] = CPartido();
    final[0].m_nLocal = 10;
    final[0].m_nVisitante = 30;
    final[1] = CPartido();
    final[1].m_nLocal = 30;
    final[1].m_nVisitante = 10;
    CLibertadoresPrueba::Jugar(final[0], 1, 0);
    CVentanaLibertadores* p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->Ganador().Nombre().GetText(), "");
    EXPECT_STREQ(p->Caja(4).Titulo().GetText(), tx_MIXED::TX_IDA);
    EXPECT_STREQ(p->Caja(4).Goles(0).GetText(), "1");
    EXPECT_STREQ(p->Caja(5).Goles(0).GetText(), "");
    CLibertadoresPrueba::Jugar(final[1], 3, 0);
    m_copa.m_nFase = 6;
    p = Abrir();
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->Ganador().Nombre().GetText(), "Este");
    EXPECT_STREQ(p->Caja(5).Goles(0).GetText(), "3");
}

}  // namespace
