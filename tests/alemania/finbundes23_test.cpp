// The end-of-season windows of the German second division and third-division groups: none before
// the season is settled, then the name in upper case, the champion and the columns of promoted and
// relegated clubs where they belong (headless); the south window is the wider one.
#include "inferiores_comun.h"

#include <map>

#include "comun/ventanas_fin.h"
#include "platform/lienzo/gfx/contexto.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"

namespace {

class FinInferiores : public PruebaVentanasFin<PruebaInferiores> {
protected:
    static std::string Nombre(uint16_t t) { return "CLUB " + std::to_string(t); }
    static std::string Mayusculas(std::string s)
    {
        for (char& c : s)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        return s;
    }
};

TEST_F(FinInferiores, SegundaDivisionNadaHastaQueTodoEstaDecidido)
{
    CBundes2Abierta l;
    JugarPorOrdenDeEntrada(l);
    const uint16_t* e = CBundes2::kEquiposDefecto;
    EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr) << "nothing settled";
    DiaUltimaJornada(l, CNXDate(20, 5, 2001));
    EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr) << "only the relegated clubs known";
    Dia(l, CNXDate(21, 5, 2001));
    ASSERT_TRUE(l.TemporadaTerminada());
    const CPaginaFin<CVentanaFinLigaFilas> pagina(l.CrearPaginaFinTemporada(0));
    CVentanaFinLigaFilas* v = pagina.Ventana();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->Crear(nullptr, 20, 30, &l));
    EXPECT_EQ(v->GetCompeticion(), &l);
    EXPECT_EQ(v->GetRect().Width(), 423);
    EXPECT_EQ(v->GetRect().Height(), 144);
    v->Move(CRectangulo(50, 60, 51, 61));
    EXPECT_EQ(v->GetRect().left, 50);
    EXPECT_EQ(v->GetRect().Width(), 423);
    auto textos = Pintar(*v);
    EXPECT_EQ(textos[std::make_pair(31, 4)], Mayusculas(tx_comp::TX_BUNDES2_NAME));
    EXPECT_EQ(textos[std::make_pair(270, 26)], tx_MIXED::TX_CAMPEON);
    EXPECT_EQ(textos[std::make_pair(270, 44)], Nombre(e[0]));
    EXPECT_EQ(textos[std::make_pair(5, 26)], tx_comp::TX_ASCIENDEN);
    EXPECT_EQ(textos[std::make_pair(138, 26)], tx_comp::TX_DESCIENDEN);
    // Rows 44 + 18 r: three promoted (1st, 2nd, 3rd), four relegated (18th, 17th, 16th, 15th).
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(textos[std::make_pair(5, 44 + 18 * r)], Nombre(e[r])) << r;
    EXPECT_EQ(textos.count(std::make_pair(5, 44 + 18 * 3)), 0u);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(textos[std::make_pair(138, 44 + 18 * r)], Nombre(e[17 - r])) << r;
    // Once the season change has cleared the places: the title and headings over empty lines.
    l.m_nCampeon = 0;
    for (uint16_t& t : l.m_anAscendidos)
        t = 0;
    for (uint16_t& t : l.m_anDescendidos)
        t = 0;
    textos = Pintar(*v);
    EXPECT_EQ(textos.size(), 4u);
    EXPECT_EQ(textos.count(std::make_pair(270, 44)), 0u);
}

TEST_F(FinInferiores, GruposNorteYSur)
{
    CGrupoAbierto<CBundes3A> norte;
    CGrupoAbierto<CBundes3B> sur;
    struct {
        CBundes3* grupo;
        const uint16_t* equipos;
        CNXDate ultima;
        int ancho, xTitulo, xColumna;
        const char* nombre;
    } casos[] = {
        {&norte, CBundes3A::kEquiposDefecto, {9, 6, 2001}, 423, 34, 72, tx_comp::TX_BUNDES3A_NAME},
        {&sur, CBundes3B::kEquiposDefecto, {27, 5, 2001}, 543, 315, 353, tx_comp::TX_BUNDES3B_NAME},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ancho);
        CBundes3& l = *c.grupo;
        JugarPorOrdenDeEntrada(l);
        // The second ties the first on points: a title decider is pending, the window is there.
        Entre(l, c.equipos[0], c.equipos[1])->m_nGolesVisitante = 2;
        EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr);
        DiaUltimaJornada(l, c.ultima);
        CNXDate siguiente = c.ultima;
        siguiente.DiaSiguiente();
        Dia(l, siguiente);
        ASSERT_NE(l.Desempate(0).m_pPartido, nullptr);
        const CPaginaFin<CVentanaFinLigaFilas> pagina(l.CrearPaginaFinTemporada(0));
        CVentanaFinLigaFilas* v = pagina.Ventana();
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(v->Crear(nullptr, 0, 0, &l));
        EXPECT_EQ(v->GetRect().Width(), c.ancho);
        EXPECT_EQ(v->GetRect().Height(), 144);
        auto textos = Pintar(*v);
        EXPECT_EQ(textos[std::make_pair(c.xTitulo, 4)], Mayusculas(c.nombre));
        EXPECT_EQ(textos[std::make_pair(c.xColumna, 26)], tx_comp::TX_ASCIENDEN);
        std::set<std::string> pareja = {textos[std::make_pair(c.xColumna, 44)], textos[std::make_pair(c.xColumna, 62)]};
        EXPECT_EQ(pareja, std::set<std::string>({Nombre(c.equipos[0]), Nombre(c.equipos[1])}));
        EXPECT_EQ(textos.size(), 4u);
        // A promoted club without a team record leaves its line empty.
        if (c.grupo == &norte)
            norte.m_anAscendidos[1] = 999;
        else
            sur.m_anAscendidos[1] = 999;
        textos = Pintar(*v);
        EXPECT_EQ(textos.size(), 3u);
    }
}

}  // namespace
