// The Argentine promotion tournament's results page, headless, over the tournament put in chosen phases:
// refused before its first round; each phase opens on its round with the round's caption and arrows (the
// finished tournament on round 8 with both arrows on); the arrows step back through the rounds played;
// a round list of an odd number of records shows count / 2 ties with the legs paired; the screen's club
// marked in each round it plays.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comun/idioma_restaurado.h"
#include "competitions/argentina/ascensoargentina.h"
#include "core/listacompeticiones.h"
#include "core/partido.h"
#include "entorno_pagina_copa.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/competitions/pages/ascensoargentina.h"
#include "texts/tx_ascensosresult.h"
#include "texts/tx_comp_it.h"

namespace {

class CAscensoPrueba : public CAscensoArgentina {
public:
    void Fase(int f) { m_nFase = f; }
    // Round r (1 to 8) holds n records: record i pairs club 10 * (i + 1) at home with 10 * (i + 2).
    void Registros(int r, int n)
    {
        CLista<CPartido>& l = Ronda(r - 1).m_aPartidos;
        l.SetSize(n);
        for (int i = 0; i < n; ++i) {
            l[i] = CPartido();
            l[i].m_nLocal = static_cast<uint16_t>(10 * (i + 1));
            l[i].m_nVisitante = static_cast<uint16_t>(10 * (i + 2));
        }
    }
};

// The page opens on the tournament though its banner is empty (an empty banner counts as made).
class AscensoArgentinaPagina : public PruebaPaginaCopa<CVentanaAscensoArgentina, CAscensoPrueba> {
protected:
    void SetUp() override
    {
        PruebaPaginaCopa::SetUp();
        for (int r = 1; r <= 8; ++r)
            m_copa.Registros(r, 4);
    }
};

TEST_F(AscensoArgentinaPagina, CadaFaseAbreSuRonda)
{
    ComprobarFases(
        {
            {0, false, 0, "", false, false},
            {1, true, 1, "1ª fase: semis", false, false},
            {2, true, 2, "1ª fase: final", true, false},
            {3, true, 3, "2ª fase: 1ª r.", true, false},
            {7, true, 7, "2ª fase: final", true, false},
            {8, true, 8, tx_comp_it::TEXT_PROM, true, false},
            {9, true, 8, tx_comp_it::TEXT_PROM, true, true},
        },
        [&](int fase) { m_copa.Fase(fase); },
        [](CVentanaAscensoArgentina& p, const SFase&) {
            EXPECT_STREQ(p.Cabecera().Titulo().GetText(), tx_ascensosresult::TX_ASCENSO_1A);
            EXPECT_EQ(p.Cabecera().GetRect().left, 65) << "the header moves once a round shows";
            EXPECT_EQ(p.Cabecera().GetRect().top, 85);
            EXPECT_TRUE(p.ListaRonda().IsCreated());
        });
}

// Phase 3: back to "1ª fase: final" and "1ª fase: semis", where the previous arrow turns off; forward again up to the
// phase. Finished: the next arrow on round 8 turns itself off when pressed.
TEST_F(AscensoArgentinaPagina, LasFlechas)
{
    m_copa.Fase(3);
    CVentanaAscensoArgentina* p = Abrir();
    ASSERT_NE(p, nullptr);
    Click(p->Cabecera().Anterior());
    EXPECT_STREQ(p->Cabecera().NombreRonda().GetText(), "1ª fase: final");
    EXPECT_EQ(m_pPrincipal->GetOpenMode(), 4);
    Click(p->Cabecera().Anterior());
    EXPECT_STREQ(p->Cabecera().NombreRonda().GetText(), "1ª fase: semis");
    EXPECT_FALSE(Activa(p->Cabecera().Anterior()));
    EXPECT_TRUE(Activa(p->Cabecera().Siguiente()));
    Click(p->Cabecera().Siguiente());
    Click(p->Cabecera().Siguiente());
    EXPECT_EQ(p->GetRonda(), 3);
    EXPECT_FALSE(Activa(p->Cabecera().Siguiente()));

    m_copa.Fase(9);
    p = Abrir();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(Activa(p->Cabecera().Siguiente()));
    Click(p->Cabecera().Siguiente());
    EXPECT_EQ(p->GetRonda(), 8);
    EXPECT_FALSE(Activa(p->Cabecera().Siguiente()));
    // A round outside 1 to 8: an empty caption and no list.
    p->Cabecera().SetRonda(0);
    EXPECT_STREQ(p->Cabecera().NombreRonda().GetText(), "");
}

// Every round's caption in each language: its own words (the page once showed coded names such as
// "1FS2ASC" in every language), seven different ones, each whole inside its box.
TEST_F(AscensoArgentinaPagina, LasRondasSeNombranEnCadaIdioma)
{
    m_copa.Fase(9);
    CVentanaAscensoArgentina* p = Abrir();
    ASSERT_NE(p, nullptr);
    CIdiomaRestaurado idioma(true);
    std::vector<std::string> espanol;
    for (int32_t lengua : {1, 3, 4, 5, 6, 7}) {
        textos::principal::AplicarIdiomaJuego(lengua);
        std::set<std::string> nombres;
        for (int r = 1; r <= 7; ++r) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << " round " << r);
            p->Cabecera().SetRonda(r);
            CGFXStaticControl& nombre = p->Cabecera().NombreRonda();
            const std::string texto = nombre.GetText();
            ASSERT_FALSE(texto.empty());
            nombres.insert(texto);
            if (lengua == 1)
                espanol.push_back(texto);
            else
                EXPECT_NE(texto, espanol[static_cast<size_t>(r - 1)]) << "the Spanish caption stands";
            ASSERT_NE(nombre.GetFont(), nullptr);
            EXPECT_LE(nombre.GetFont()->TextWidth(texto.c_str()), nombre.GetClientRect().Width()) << texto;
        }
        EXPECT_EQ(nombres.size(), 7u) << "language " << lengua;
    }
}

// The ties of a round: first legs in the first half of its records, second legs in the second half;
// an odd record count leaves the last record out.
TEST_F(AscensoArgentinaPagina, LasEliminatoriasDeUnaRonda)
{
    struct Caso {
        int registros, eliminatorias;
    };
    for (const Caso& c : {Caso{0, 0}, Caso{1, 0}, Caso{4, 2}, Caso{5, 2}, Caso{24, 12}, Caso{41, 20}}) {
        m_copa.Registros(3, c.registros);
        CPartido* idas[32] = {};
        CPartido* vueltas[32] = {};
        const int n = CVentanaAscensoArgentina::Eliminatorias(m_copa, 3, idas, vueltas, 32);
        EXPECT_EQ(n, c.eliminatorias) << c.registros;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(idas[i], &m_copa.Ronda(2).m_aPartidos[i]);
            EXPECT_EQ(vueltas[i], &m_copa.Ronda(2).m_aPartidos[i + c.registros / 2]);
        }
        m_copa.Fase(3);
        CVentanaAscensoArgentina* p = Abrir();
        ASSERT_NE(p, nullptr);
        // No tie: no list (a list needs a row).
        EXPECT_EQ(p->ListaRonda().IsCreated(), c.eliminatorias > 0) << c.registros;
        if (c.eliminatorias > 0) {
            EXPECT_EQ(p->ListaRonda().NumEliminatorias(), c.eliminatorias) << c.registros;
        }
    }
    EXPECT_EQ(CVentanaAscensoArgentina::Eliminatorias(m_copa, 0, nullptr, nullptr, 4), 0);
    EXPECT_EQ(CVentanaAscensoArgentina::Eliminatorias(m_copa, 9, nullptr, nullptr, 4), 0);
}

// The screen's club is the one the round list marks, in every round.
TEST_F(AscensoArgentinaPagina, ElEquipoDeLaPantallaEnCadaRonda)
{
    m_copa.Fase(9);
    CVentanaAscensoArgentina* p = Abrir(30);
    ASSERT_NE(p, nullptr);
    for (int r = 8; r >= 1; --r) {
        EXPECT_EQ(p->GetRonda(), r);
        EXPECT_EQ(p->ListaRonda().Equipo(), 30) << r;
        Click(p->Cabecera().Anterior());
    }
}

}  // namespace
