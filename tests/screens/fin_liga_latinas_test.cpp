// The end-of-season windows of the Spanish, French and Italian divisions: each division's rows as it keeps
// its places, the windows of one group (second division B, third division, Serie C1) with their own
// geometry, Serie C1's group B laid over group A as the end of the leagues shows them, and none before
// the places are settled or for a group the league does not have.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "comun/textos_pintados.h"
#include "competitions/espana/liga1.h"
#include "competitions/espana/liga2.h"
#include "competitions/espana/liga2b.h"
#include "competitions/espana/liga3a.h"
#include "competitions/italia/serieb.h"
#include "competitions/italia/seriec1.h"
#include "entorno_clasificacion.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/win/cadenas.h"
#include "screens/competitions/ventanafinalliga.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp_it.h"
#include "tools/makeworld/graficospremios.h"

namespace {

template <class L>
class CLatinaAbierta : public L {
public:
    using L::m_nCampeon;
    using L::m_nSubcampeon;
};

class CLiga1Abierta : public CLiga1 {
public:
    using CLiga1::m_anCampeones;
    using CLiga1::m_anDescensoDirecto;
    using CLiga1::m_anDescensoPromocion;
    using CLiga1::m_anPromocion;
    using CLiga1::m_anUEFA;
};

class CLiga2Abierta : public CLiga2 {
public:
    using CLiga2::m_anAscendidos;
    using CLiga2::m_anAscendidosPromocion;
    using CLiga2::m_anDescendidos;
    using CLiga2::m_nCampeon;
};

class CFrance1Abierta : public CLatinaAbierta<CFrance1> {
public:
    using CFrance1::m_anDescendidos;
    using CFrance1::m_anEuropa;
    using CFrance1::m_anFinal;
    using CFrance1::m_nPoseedor;
    using CFrance1::m_nTercero;
};

class CFrance2Abierta : public CLatinaAbierta<CFrance2> {
public:
    using CFrance2::m_anAscendidos;
};

class CSerieAAbierta : public CLatinaAbierta<CSerieA> {
public:
    using CSerieA::m_anChampions;
    using CSerieA::m_anDescendidos;
    using CSerieA::m_anUEFA;
    using CSerieA::m_nPlazaCampeonEuropa;
};

class CSerieBAbierta : public CLatinaAbierta<CSerieB> {
public:
    using CSerieB::m_anAscendidos;
    using CSerieB::m_anDescendidos;
};

class CGrupoC1Abierto : public CGrupoSerieC1 {
public:
    using CGrupoSerieC1::m_anAscendidos;
    using CGrupoSerieC1::m_anCincoPrimeros;
    using CGrupoSerieC1::m_anEntrantes;
};

// A division in groups whose lists and group members a test chooses.
template <class L>
class CGruposElegidos : public L {
public:
    std::vector<uint16_t> suben, bajan;
    std::map<uint16_t, int> grupoDe;
    bool decidida = false;
    bool TemporadaDecidida() const override { return decidida; }
    void GetAscendidos(CListaIdsEquipo& lista) override { Copiar(suben, lista); }
    void GetDescendidos(CListaIdsEquipo& lista) override { Copiar(bajan, lista); }
    bool EsEquipoDeGrupo(int grupo, uint32_t equipo) override
    {
        auto it = grupoDe.find(static_cast<uint16_t>(equipo));
        return it != grupoDe.end() && it->second == grupo;
    }
    char* GetNombreGrupo(int grupo, char* buffer, int tam) override
    {
        std::snprintf(buffer, static_cast<size_t>(tam), "grupo %d", grupo);
        return buffer;
    }

private:
    static void Copiar(const std::vector<uint16_t>& de, CListaIdsEquipo& a)
    {
        a.RemoveAll();
        for (uint16_t t : de)
            a.Anadir(t);
    }
};

using Textos = TextosPintados;

class FinLigaLatina : public PruebaClasificacion {
protected:
    void SetUp() override
    {
        PruebaClasificacion::SetUp();
        for (uint16_t t = 600; t <= 699; ++t)
            m_Fuente.Anadir(t, 20000, Club(t));
    }
    static std::string Club(int id) { return "CLUB " + std::to_string(id); }
    // Creates the window at (0, 0), checks its size and paints it.
    Textos Pintar(CPaginaBase* pagina, CCompeticion& c, const CTamano& tamano)
    {
        auto* v = dynamic_cast<CVentanaFinalLiga*>(pagina);
        EXPECT_NE(v, nullptr);
        if (!v)
            return {};
        EXPECT_TRUE(v->Crear(&m_Pantalla, 0, 0, &c));
        EXPECT_EQ(v->GetRect().Size(), tamano);
        return PintarTextos(*v, tamano.cx, tamano.cy);
    }
    // The pictures the last painting drew: top-left corner and width.
    static std::vector<std::tuple<int, int, int>> Imagenes()
    {
        std::vector<std::tuple<int, int, int>> r;
        for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
            if (l.operacion == "DrawBitmap")
                r.emplace_back(l.rc.left, l.rc.top, l.rc.Width());
        return r;
    }
    static void Columna(Textos& t, int x, std::initializer_list<int> clubes)
    {
        int r = 0;
        for (int c : clubes)
            t[{x, 44 + 18 * r++}] = Club(c);
    }
    // Two windows painted together over the screen's dark ground, on a canvas `ancho` by 144, with
    // the texts' checks on: what they find is left in GFXFaltasTexto.
    static void PintarJuntasComprobando(CVentanaFinalLiga* const (&ventanas)[2], CGFXSurface& lienzo, int ancho)
    {
        ASSERT_TRUE(lienzo.Create(ancho, 144, 32));
        lienzo.FillRect(CRectangulo(0, 0, ancho, 144), CColor(0x10, 0x18, 0x30));
        CGFXDrawContext dc(lienzo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        for (CVentanaFinalLiga* v : ventanas)
            v->PaintWindow(dc);
        GFXComprobarTextos(false);
    }
    static std::string Mayusculas(const char* s)
    {
        char b[256];
        std::snprintf(b, sizeof b, "%s", s);
        CharUpperA(b);
        return b;
    }
};

TEST_F(FinLigaLatina, LasPrimerasDivisiones)
{
    // The wide window: the champion and runner-up captions and names, the three heads, then the columns.
    auto ancha = [](int campeon, int subcampeon) {
        return Textos{{{400, 26}, tx_MIXED::TX_CAMPEON},    {{400, 80}, tx_comp::TX_SUBCAMPEON},
                      {{400, 44}, Club(campeon)},          {{400, 98}, Club(subcampeon)},
                      {{7, 26}, tx_comp::TX_JUEGANEUROPA}, {{138, 26}, tx_comp::TX_JUEGANUEFA},
                      {{269, 26}, tx_comp::TX_DESCIENDEN}};
    };
    const CTamano tam(570, 145);
    {
        // The Spanish first division: four Champions League places, UEFA 1 to 3 (not the fourth), the two
        // relegated directly and the first relegated through the promotion ties (not the second).
        CLiga1Abierta l;
        for (int k = 0; k < 4; ++k) {
            l.m_anCampeones[k] = static_cast<uint16_t>(600 + k);
            l.m_anUEFA[k] = static_cast<uint16_t>(610 + k);
        }
        l.m_anPromocion[0] = 630;
        l.m_anPromocion[1] = 631;
        l.m_anDescensoDirecto[0] = 620;
        l.m_anDescensoDirecto[1] = 621;
        EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr) << "the promotion ties not settled";
        l.m_anDescensoPromocion[0] = 622;
        l.m_anDescensoPromocion[1] = 623;
        CPaginaBase* p = l.CrearPaginaFinTemporada(0);
        Textos t = Pintar(p, l, tam);
        ASSERT_EQ(t.count({102, 4}), 1u);
        t.erase({102, 4});
        // The runner-up comes from the league's final table.
        Textos e = ancha(600, 0);
        e.erase({400, 98});
        if (const uint16_t sub = l.GetSubcampeon(); sub && Entorno::ExisteEquipo(sub))
            e[{400, 98}] = Entorno::NombreDeEquipo(sub);
        Columna(e, 5, {600, 601, 602, 603});
        Columna(e, 138, {610, 611, 612});
        Columna(e, 269, {620, 621, 622});
        EXPECT_EQ(t, e);
        EXPECT_TRUE(Imagenes().empty());
        p->Liberar();
    }
    {
        // France: the final champion and runner-up, the third and the holder; three European places; three
        // relegated.
        CFrance1Abierta l;
        EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr);
        l.m_nCampeon = 640;
        l.m_nSubcampeon = 641;
        l.m_anFinal[0] = 600;
        l.m_anFinal[1] = 601;
        l.m_nTercero = 602;
        l.m_nPoseedor = 603;
        for (int k = 0; k < 4; ++k)
            l.m_anEuropa[k] = static_cast<uint16_t>(610 + k);
        for (int k = 0; k < 3; ++k)
            l.m_anDescendidos[k] = static_cast<uint16_t>(620 + k);
        CPaginaBase* p = l.CrearPaginaFinTemporada(0);
        Textos t = Pintar(p, l, tam);
        EXPECT_EQ(t[std::make_pair(102, 4)], Mayusculas(l.GetTextoNombre()));
        t.erase({102, 4});
        Textos e = ancha(640, 641);
        Columna(e, 5, {600, 601, 602, 603});
        Columna(e, 138, {610, 611, 612});
        Columna(e, 269, {620, 621, 622});
        EXPECT_EQ(t, e);
        p->Liberar();
    }
    {
        // Serie A: four Champions League places and the Italian holder in the fifth row; four relegated.
        CSerieAAbierta l;
        l.m_nCampeon = 640;
        l.m_nSubcampeon = 641;
        for (int k = 0; k < 4; ++k) {
            l.m_anChampions[k] = static_cast<uint16_t>(600 + k);
            l.m_anUEFA[k] = static_cast<uint16_t>(610 + k);
        }
        l.m_nPlazaCampeonEuropa = 604;
        for (int k = 0; k < 3; ++k)
            l.m_anDescendidos[k] = static_cast<uint16_t>(620 + k);
        EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr) << "the fourth relegated club unknown";
        l.m_anDescendidos[3] = 623;
        CPaginaBase* p = l.CrearPaginaFinTemporada(0);
        Textos t = Pintar(p, l, tam);
        t.erase({102, 4});
        Textos e = ancha(640, 641);
        Columna(e, 5, {600, 601, 602, 603, 604});
        Columna(e, 138, {610, 611, 612});
        Columna(e, 269, {620, 621, 622, 623});
        EXPECT_EQ(t, e);
        p->Liberar();
    }
}

TEST_F(FinLigaLatina, LasSegundasDivisiones)
{
    ASSERT_TRUE(EscribirGraficosPremiosMundo());
    const CTamano tam(423, 144);
    auto estrecha = [](int campeon) {
        return Textos{{{270, 26}, tx_MIXED::TX_CAMPEON}, {{270, 44}, Club(campeon)}};
    };
    {
        // The Spanish second division: promoted 1 and 2 and the first promoted through the ties; four
        // relegated; the first table picture. The league itself waits for its places.
        CLiga2Abierta l;
        l.m_nCampeon = 640;
        l.m_anAscendidos[0] = 630;
        l.m_anAscendidos[1] = 631;
        l.m_anAscendidos[2] = 639;
        l.m_anAscendidosPromocion[0] = 632;
        l.m_anAscendidosPromocion[1] = 633;
        for (int k = 0; k < 4; ++k)
            l.m_anDescendidos[k] = static_cast<uint16_t>(620 + k);
        EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr) << "matches still to play";
        CPaginaBase* p = CVentanaFinLigaFilas::CrearPagina(l, ETipoPaginaComp::kFinTemporada, 0);
        Textos t = Pintar(p, l, tam);
        EXPECT_EQ(t[std::make_pair(34, 4)], Mayusculas(l.GetTextoNombre()));
        t.erase({34, 4});
        Textos e = estrecha(640);
        e[{7, 26}] = tx_comp::TX_ASCIENDEN;
        e[{138, 26}] = tx_comp::TX_DESCIENDEN;
        Columna(e, 7, {630, 631, 632});
        Columna(e, 138, {620, 621, 622, 623});
        EXPECT_EQ(t, e);
        auto* v = dynamic_cast<CVentanaFinalLiga*>(p);
        EXPECT_EQ(Imagenes(), (std::vector<std::tuple<int, int, int>>{{0, 0, v->Imagen(0).Width()}}));
        p->Liberar();
    }
    {
        // France: the three promoted on the second table picture, the head shifted right.
        CFrance2Abierta l;
        l.m_nCampeon = 640;
        l.m_nSubcampeon = 641;
        l.m_anAscendidos[0] = 630;
        l.m_anAscendidos[1] = 631;
        EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr);
        l.m_anAscendidos[2] = 632;
        CPaginaBase* p = l.CrearPaginaFinTemporada(0);
        Textos t = Pintar(p, l, tam);
        EXPECT_EQ(t.count({34, 4}), 1u);
        t.erase({34, 4});
        Textos e = estrecha(640);
        e[{74, 26}] = tx_comp::TX_ASCIENDEN;
        Columna(e, 73, {630, 631, 632});
        EXPECT_EQ(t, e);
        auto* v = dynamic_cast<CVentanaFinalLiga*>(p);
        EXPECT_EQ(Imagenes(), (std::vector<std::tuple<int, int, int>>{{0, 0, v->Imagen(1).Width()}}));
        p->Liberar();
    }
    {
        // Serie B: four promoted and four relegated.
        CSerieBAbierta l;
        l.m_nCampeon = 640;
        l.m_nSubcampeon = 641;
        for (int k = 0; k < 3; ++k)
            l.m_anAscendidos[k] = static_cast<uint16_t>(630 + k);
        EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr);
        l.m_anAscendidos[3] = 633;
        for (int k = 0; k < 4; ++k)
            l.m_anDescendidos[k] = static_cast<uint16_t>(620 + k);
        CPaginaBase* p = l.CrearPaginaFinTemporada(0);
        Textos t = Pintar(p, l, tam);
        t.erase({34, 4});
        Textos e = estrecha(640);
        e[{7, 26}] = tx_comp::TX_ASCIENDEN;
        e[{138, 26}] = tx_comp::TX_DESCIENDEN;
        Columna(e, 7, {630, 631, 632, 633});
        Columna(e, 138, {620, 621, 622, 623});
        EXPECT_EQ(t, e);
        p->Liberar();
    }
}

TEST_F(FinLigaLatina, SegundaBPorGrupo)
{
    ASSERT_TRUE(EscribirGraficosPremiosMundo());
    CGruposElegidos<CLiga2B> l;
    // Promoted: one a promotion group, from any league group; relegated: the play-off loser first.
    l.suben = {650, 651, 0, 652, 653};
    l.bajan = {660, 661, 662, 663, 664, 665, 666};
    l.grupoDe = {{650, 0}, {651, 1}, {652, 2}, {653, 1}, {660, 1}, {661, 0}, {662, 1},
                 {663, 1}, {664, 1}, {665, 1}, {666, 1}};
    EXPECT_EQ(l.CrearPaginaFinTemporada(1), nullptr) << "not decided";
    l.decidida = true;
    for (int g : {-1, 4})
        EXPECT_EQ(CVentanaFinLigaGrupo::CrearPagina(l, ETipoPaginaComp::kFinTemporada, g), nullptr) << g;
    CPaginaBase* p = l.CrearPaginaFinTemporada(1);
    Textos t = Pintar(p, l, CTamano(543, 144));
    // The group's own clubs in list order with no gap; the column holds five rows (the sixth relegated
    // club of the group would fall outside the window).
    Textos e{{{34, 4}, "GRUPO 1"}, {{7, 26}, tx_comp::TX_ASCIENDEN}, {{138, 26}, tx_comp::TX_DESCIENDEN}};
    Columna(e, 7, {651, 653});
    Columna(e, 138, {660, 662, 663, 664, 665});
    EXPECT_EQ(t, e);
    auto* v = dynamic_cast<CVentanaFinalLiga*>(p);
    EXPECT_EQ(Imagenes(), (std::vector<std::tuple<int, int, int>>{{0, 0, v->Imagen(2).Width()}}));
    p->Liberar();
    // Group 3 has no club in either list: the title and heads only.
    p = l.CrearPaginaFinTemporada(3);
    EXPECT_EQ(Pintar(p, l, CTamano(543, 144)).size(), 3u);
    p->Liberar();
}

TEST_F(FinLigaLatina, TerceraPorGrupo)
{
    ASSERT_TRUE(EscribirGraficosPremiosMundo());
    CGruposElegidos<CLiga3A> l;
    l.suben = {670, 671, 672, 0, 673};
    l.grupoDe = {{670, 3}, {671, 16}, {672, 3}, {673, 5}};
    l.decidida = true;
    struct Caso {
        int grupo;
        int xTitulo, xColumna;
        int imagen;  // -1: none
        std::vector<int> clubes;
    };
    // Even groups on the third table picture, odd ones to the right of it; the seventeenth group on the
    // last picture, 60 pixels to the right.
    const Caso casos[] = {{0, 38, 7, 2, {}}, {3, 160, 138, -1, {670, 672}}, {16, 98, 67, 5, {671}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.grupo);
        CPaginaBase* p = l.CrearPaginaFinTemporada(c.grupo);
        Textos t = Pintar(p, l, CTamano(275, 144));
        Textos e{{{c.xTitulo, 4}, "GRUPO " + std::to_string(c.grupo)}, {{c.xColumna, 26}, tx_comp::TX_ASCIENDEN}};
        for (size_t k = 0; k < c.clubes.size(); ++k)
            e[{c.xColumna, 44 + 18 * static_cast<int>(k)}] = Club(c.clubes[k]);
        EXPECT_EQ(t, e);
        std::vector<std::tuple<int, int, int>> imagenes;
        if (c.imagen >= 0)
            imagenes.emplace_back(0, 0, dynamic_cast<CVentanaFinalLiga*>(p)->Imagen(c.imagen).Width());
        EXPECT_EQ(Imagenes(), imagenes);
        // The screen lays a window without a ground over its neighbour's: it says so as it paints.
        EXPECT_EQ(dynamic_cast<CVentanaFinalLiga*>(p)->PintaFondo(), c.imagen >= 0);
        p->Liberar();
    }
    EXPECT_EQ(l.CrearPaginaFinTemporada(17), nullptr);
}

TEST_F(FinLigaLatina, SerieC1PorGrupo)
{
    ASSERT_TRUE(EscribirGraficosPremiosMundo());
    struct Caso {
        const char* nombre;
        int col;  // the promoted clubs' column; the top five 281 pixels to the right
        int xTitulo;
        bool imagenes;
    };
    const Caso casos[] = {{tx_comp::TX_SERIEC1A_NAME, 7, 38, true}, {tx_comp::TX_SERIEC1B_NAME, 138, 160, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CGrupoC1Abierto g;
        g.Iniciar(c.nombre, "", 0, nullptr);
        g.m_anAscendidos[0] = 680;
        g.m_anAscendidos[1] = 681;
        for (int i = 0; i < 5; ++i)
            g.m_anCincoPrimeros[i] = static_cast<uint16_t>(685 + i);
        EXPECT_EQ(g.CrearPaginaFinTemporada(0), nullptr) << "the incoming clubs not known";
        g.m_anEntrantes[0] = 690;
        g.m_anEntrantes[1] = 691;
        CPaginaBase* p = g.CrearPaginaFinTemporada(0);
        Textos t = Pintar(p, g, CTamano(543, 144));
        const std::string nombre = Mayusculas(c.nombre);
        Textos e{{{c.xTitulo, 4}, nombre},
                 {{c.xTitulo + 285, 4}, nombre},
                 {{7, 26}, tx_comp::TX_ASCIENDEN},
                 {{138, 26}, tx_comp::TX_ASCIENDEN},
                 {{c.col + 281, 26}, tx_comp_it::TEXTO_CITALIA}};
        Columna(e, c.col, {680, 681});
        Columna(e, c.col + 281, {685, 686, 687, 688, 689});
        EXPECT_EQ(t, e);
        auto* v = dynamic_cast<CVentanaFinalLiga*>(p);
        std::vector<std::tuple<int, int, int>> imagenes;
        if (c.imagenes)
            imagenes = {{0, 0, v->Imagen(2).Width()}, {281, 0, v->Imagen(4).Width()}};
        EXPECT_EQ(Imagenes(), imagenes);
        EXPECT_EQ(v->PintaFondo(), c.imagenes) << "group B's window is drawn over group A's";
        p->Liberar();
    }
}

// Every regional group's top four play in four different promotion groups, so a group whose four
// clubs all lose promotes nobody. The end of the leagues lays the odd group's window over the even
// one's: with neither group promoting, each shows its name and the promoted head alone, readable, in
// each language.
TEST_F(FinLigaLatina, TerceraSinAscendidosEnDosIdiomas)
{
    ASSERT_TRUE(EscribirGraficosPremiosMundo());
    CGruposElegidos<CLiga3A> l;
    // Seventeen promoted clubs, none from groups 0 and 1.
    for (int p = 0; p < 17; ++p) {
        const auto t = static_cast<uint16_t>(640 + p);
        l.suben.push_back(t);
        l.grupoDe[t] = 2 + p % 15;
    }
    l.decidida = true;
    const int32_t antes = textos::principal::g_nIdioma;
    std::set<std::string> cabeceras;
    for (int32_t idioma : {1, 5}) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        CVentanaFinalLiga* ventanas[2] = {};
        for (int g = 0; g < 2; ++g) {
            ventanas[g] = dynamic_cast<CVentanaFinalLiga*>(l.CrearPaginaFinTemporada(g));
            ASSERT_NE(ventanas[g], nullptr);
            ASSERT_TRUE(ventanas[g]->Crear(&m_Pantalla, 0, 0, &l));
        }
        CGFXSurface lienzo;
        PintarJuntasComprobando(ventanas, lienzo, 275);
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kCortado ? "cut: " : "contrast: ") << f.texto << " "
                          << f.contraste;
        const std::string cabecera = tx_comp::TX_ASCIENDEN;
        cabeceras.insert(cabecera);
        std::multiset<std::string> vistos;
        for (const GFXTextoDibujado& t : GFXTextosDibujados()) {
            vistos.insert(t.texto);
            EXPECT_TRUE(GFXTextoVisible(t, lienzo)) << t.texto << " is painted over";
        }
        EXPECT_EQ(vistos, (std::multiset<std::string>{"GRUPO 0", "GRUPO 1", cabecera, cabecera}));
        // Each window on its own: the name and the head where they belong, no row under the head.
        EXPECT_EQ(PintarTextos(*ventanas[0], 275, 144), (Textos{{{38, 4}, "GRUPO 0"}, {{7, 26}, cabecera}}));
        EXPECT_EQ(PintarTextos(*ventanas[1], 275, 144), (Textos{{{160, 4}, "GRUPO 1"}, {{138, 26}, cabecera}}));
        GFXBorrarFaltasTexto();
        for (CVentanaFinalLiga* v : ventanas)
            v->Liberar();
    }
    textos::principal::AplicarIdiomaJuego(antes);
    EXPECT_EQ(cabeceras.size(), 2u) << "the head is in each language's own words";
}

// The end of the leagues lays group B's window over group A's at one place: on group A's pictures
// every text of both reads (contrast, nothing cut), none runs into another, and none is painted over.
TEST_F(FinLigaLatina, SerieC1LosDosGruposEnUnaVentana)
{
    ASSERT_TRUE(EscribirGraficosPremiosMundo());
    CGrupoC1Abierto grupos[2];
    const char* nombres[2] = {tx_comp::TX_SERIEC1A_NAME, tx_comp::TX_SERIEC1B_NAME};
    CVentanaFinalLiga* ventanas[2] = {};
    for (int k = 0; k < 2; ++k) {
        CGrupoC1Abierto& g = grupos[k];
        g.Iniciar(nombres[k], "", 0, nullptr);
        for (int i = 0; i < 2; ++i) {
            g.m_anAscendidos[i] = static_cast<uint16_t>(600 + 10 * k + i);
            g.m_anEntrantes[i] = static_cast<uint16_t>(650 + 10 * k + i);
        }
        for (int i = 0; i < 5; ++i)
            g.m_anCincoPrimeros[i] = static_cast<uint16_t>(602 + 10 * k + i);
        ventanas[k] = dynamic_cast<CVentanaFinalLiga*>(g.CrearPaginaFinTemporada(0));
        ASSERT_NE(ventanas[k], nullptr);
        ASSERT_TRUE(ventanas[k]->Crear(&m_Pantalla, 0, 0, &g));
    }
    CGFXSurface lienzo;
    PintarJuntasComprobando(ventanas, lienzo, 543);
    // Both windows write the two heads at the same places: group B's heads are drawn over group A's
    // ink of the same text, which the contrast check reads as black on black.
    const std::string cabecera = tx_comp::TX_ASCIENDEN;
    int cabecerasEncima = 0;
    for (const GFXFaltaTexto& f : GFXFaltasTexto()) {
        if (f.tipo == GFXFaltaTexto::kContraste && f.texto == cabecera && f.rc.top == 26 &&
            (f.rc.left == 7 || f.rc.left == 138)) {
            ++cabecerasEncima;
            continue;
        }
        ADD_FAILURE() << (f.tipo == GFXFaltaTexto::kCortado ? "cut: " : "contrast: ") << f.texto << " " << f.contraste;
    }
    EXPECT_LE(cabecerasEncima, 2);
    const std::vector<GFXTextoDibujado>& dibujados = GFXTextosDibujados();
    std::set<std::string> vistos;
    for (const GFXTextoDibujado& t : dibujados) {
        vistos.insert(t.texto);
        EXPECT_TRUE(GFXTextoVisible(t, lienzo)) << t.texto << " is painted over";
    }
    for (const auto& par : GFXTextosSolapados(dibujados, lienzo))
        ADD_FAILURE() << dibujados[par.first].texto << " runs into " << dibujados[par.second].texto;
    // Both groups' names, promoted clubs and cup places.
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(vistos.count(Mayusculas(nombres[k]))) << nombres[k];
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(vistos.count(Club(600 + 10 * k + i))) << Club(600 + 10 * k + i);
    }
    GFXBorrarFaltasTexto();
    for (CVentanaFinalLiga* v : ventanas)
        v->Liberar();
}

}  // namespace
