// Names, pictures and colour schemes of the competitions, and the operation bodies many classes share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "competitions/competicionstub.h"
#include "competitions/cuentaids.h"
#include "competitions/esquemacolores.h"
#include "competitions/fabrica.h"
#include "competitions/imagenescompeticion.h"
#include "competitions/miembroscomunes.h"
#include "competitions/nombrescompeticion.h"
#include "comun/partido_prueba.h"
#include "core/partido.h"
#include "platform/lienzo/escritorbinario.h"
#include "platform/win/crt.h"
#include "prueba_comun.h"

namespace {

// A competition that names itself from the names table, as the classes of the countries do.
class CConNombre : public CCompeticionPrueba {
public:
    explicit CConNombre(int32_t id) : CCompeticionPrueba(id) {}
    char* GetNombre(char* buffer, int tam) override { return CopiarNombre(GetTextoNombre(), buffer, tam); }
    const char* GetTextoNombre() override { return NombresCompeticion(GetId())->m_pfnNombre(); }
    using CCompeticion::CopiarNombre;
};

TEST(Nombres, TextosDeLaTabla)
{
    // Spanish texts (the language of the tests), Windows-1252 bytes.
    const struct {
        int32_t id;
        const char* largo;
        const char* corto;
    } casos[] = {
        {1014, "Primera A", "1ª A"},
        {1015, "Primera Nacional B", "1ªB"},
        {3006, "Torneo de Ascenso a 1º A", "T.Asc"},
        {1018, "1ª. Liga", "1ª. Liga"},
        {3007, "TAÇA DE PORTUGAL", "T. PORTUGAL"},
        {1020, "Premier League", "Premier"},
        {1021, "First Division", "1st Div."},
        {3008, "COPA DE ESCOCIA", "C. ESCOCIA"},
        {1022, "Primera División", "Primera"},
        {3009, "COPA DE HOLANDA", "C. HOLANDA"},
        {1025, "Segunda División", "Segunda"},
        {3010, "COPA DE BÉLGICA", "C. BÉLGICA"},
        {6004, "COMPETICIÓN VIRTUAL", "COMP. VIRTUAL"},
        {6005, "COMPETICIÓN VIRTUAL", "COMP. VIRTUAL"},
        {1000, "Primera División", "Primera"},
        {1009, "Serie C1", "Serie C1"},
        {7000, "Premios", "Premios"},
    };
    for (const auto& c : casos) {
        const CNombresCompeticion* n = NombresCompeticion(c.id);
        ASSERT_NE(n, nullptr) << c.id;
        EXPECT_STREQ(n->m_pfnNombre(), c.largo) << c.id;
        EXPECT_STREQ(n->m_pfnCorto(), c.corto) << c.id;
    }
    EXPECT_EQ(NombresCompeticion(5002), nullptr);
    EXPECT_EQ(std::strlen(NombresCompeticion(3007)->m_pfnNombre()), 16u) << "Ç is one byte";

    // A name is copied only into a buffer longer than it.
    CConNombre copa(3007);
    char buffer[32];
    EXPECT_EQ(copa.GetNombre(buffer, 16), nullptr);
    EXPECT_EQ(copa.GetNombre(buffer, 17), buffer);
    EXPECT_STREQ(buffer, "TAÇA DE PORTUGAL");
    // The shared group-name body: group 0 is the competition's name; others have none.
    EXPECT_STREQ(MiembrosComunes::NombreGrupo(copa, 0, buffer, sizeof buffer), "TAÇA DE PORTUGAL");
    EXPECT_EQ(MiembrosComunes::NombreGrupo(copa, 1, buffer, sizeof buffer), nullptr);
    EXPECT_EQ(MiembrosComunes::NombreGrupo(copa, 0, nullptr, 10), nullptr);
}

TEST(Nombres, CopiaDeUnTextoAlBufferDelQueLlama)
{
    // The whole text and its terminator, or nothing at all: the buffer keeps its bytes otherwise.
    const struct {
        const char* texto;
        int tam;
        bool copiado;
    } casos[] = {
        {"Final", 6, true},  {"Final", 5, false}, {"Final", 64, true}, {"", 1, true},
        {"", 0, false},      {"Final", -1, false}, {nullptr, 64, false},
    };
    for (const auto& c : casos) {
        char buffer[64];
        std::memset(buffer, 'x', sizeof buffer);
        char* r = MiembrosComunes::CopiarTexto(c.texto, buffer, c.tam);
        if (c.copiado) {
            EXPECT_EQ(r, buffer) << c.texto << " " << c.tam;
            EXPECT_STREQ(buffer, c.texto);
        } else {
            EXPECT_EQ(r, nullptr) << (c.texto ? c.texto : "(null)") << " " << c.tam;
            EXPECT_EQ(buffer[0], 'x');
        }
    }
    EXPECT_EQ(MiembrosComunes::CopiarTexto("Final", nullptr, 64), nullptr);
    // The root's name copy takes a missing name as the empty one.
    char buffer[8] = "xxxxxxx";
    EXPECT_EQ(CConNombre::CopiarNombre(nullptr, buffer, 1), buffer);
    EXPECT_STREQ(buffer, "");
}

TEST(Imagenes, RutasDeLasTablas)
{
    const CImagenesCompeticion* p1 = ImagenesCompeticion(1018);
    const CImagenesCompeticion* p2 = ImagenesCompeticion(1019);
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1, p2) << "the two Portuguese divisions answer identical pictures";
    EXPECT_STREQ(p1->m_szTrofeoMedia, "Graficos\\copas\\med\\liga_Portugal.bmp");
    EXPECT_STREQ(p1->m_szCalendarioGrande, "Graficos\\copas\\calendario\\big\\liga_Portugal_big.bmp");
    EXPECT_STREQ(p1->m_szSorteo, "");
    EXPECT_STREQ(p1->m_szCampeon, "graficos\\campeon\\ligapor_es_fon.jpg");

    // The world simulator's two competitions differ only in the draw background.
    const CImagenesCompeticion* l = ImagenesCompeticion(6004);
    const CImagenesCompeticion* r = ImagenesCompeticion(6005);
    ASSERT_TRUE(l && r);
    EXPECT_STREQ(l->m_szSorteo, "Graficos\\comps\\sorteo\\copa_fa.jpg");
    EXPECT_STREQ(r->m_szSorteo, "Graficos\\comps\\sorteo\\copa_virtual.jpg");
    const char* const CImagenesCompeticion::*campos[] = {
        &CImagenesCompeticion::m_szTrofeoMedia,    &CImagenesCompeticion::m_szTrofeoMini,
        &CImagenesCompeticion::m_szTrofeoGrande,   &CImagenesCompeticion::m_szCalendarioMini,
        &CImagenesCompeticion::m_szCalendarioGrande, &CImagenesCompeticion::m_szResultados,
        &CImagenesCompeticion::m_szCampeon};
    for (auto campo : campos)
        EXPECT_STREQ(l->*campo, r->*campo);
    EXPECT_STREQ(l->m_szTrofeoGrande, "Graficos\\copas\\big\\virtual big.bmp");

    // Spaces and mixed case are kept; the Argentine second division has the generic champion
    // background (an empty path keeps the root's); the promotion tournament has no pictures.
    EXPECT_STREQ(ImagenesCompeticion(3005)->m_szResultados, "Graficos\\copas\\resultado_competiciones\\r_copa alemana.bmp");
    EXPECT_STREQ(ImagenesCompeticion(3010)->m_szCampeon, "graficos\\campeon\\copaBelgica_es_fon.jpg");
    EXPECT_STREQ(ImagenesCompeticion(1015)->m_szCampeon, "");
    EXPECT_STREQ(ImagenesCompeticion(1015)->m_szTrofeoMini, "Graficos\\copas\\mini\\clausura_mini.bmp");
    EXPECT_STREQ(ImagenesCompeticion(1014)->m_szCampeon, ImagenesArgentina::kCampeonApertura);
    EXPECT_EQ(ImagenesCompeticion(3006), nullptr);
    EXPECT_STREQ(ImagenesCompeticion(3001)->m_szCalendarioGrande,
                 "Graficos\\copas\\calendario\\big\\facup calendario big.bmp");
    EXPECT_STREQ(ImagenesCompeticion(3003)->m_szSorteo, "Graficos\\comps\\sorteo\\copa_italia.jpg");
}

class ImagenesDeClase : public PruebaConContexto {};

// The classes that name their pictures as a set answer each picture query from it: a draw picture
// only where the set has one, the champion background of their own.
TEST_F(ImagenesDeClase, CadaClaseRespondeConSuJuego)
{
    using Fn = const char* (CCompeticion::*)(int);
    const struct {
        int32_t id;
        Fn imagen;
        const char* ruta;
    } casos[] = {
        {4004, &CCompeticion::GetImagenTrofeoMedia, "Graficos\\copas\\med\\supercopa alemana med.bmp"},
        {4004, &CCompeticion::GetImagenSorteo, ""},
        {4004, &CCompeticion::GetImagenCampeon, "graficos\\campeon\\supercopale_es_fon.jpg"},
        {1000, &CCompeticion::GetImagenTrofeoGrande, "Graficos\\copas\\big\\liga big.bmp"},
        {1001, &CCompeticion::GetImagenResultados, "Graficos\\copas\\resultado_competiciones\\r_liga.bmp"},
        {1007, &CCompeticion::GetImagenCalendarioMini, "Graficos\\copas\\calendario\\mini\\liga_italia calendario.bmp"},
        {1008, &CCompeticion::GetImagenCampeon, "graficos\\campeon\\scudetto_es_fon.jpg"},
        {1003, &CCompeticion::GetImagenTrofeoMini, "Graficos\\copas\\mini\\league mini.bmp"},
        {1006, &CCompeticion::GetImagenCampeon, "graficos\\campeon\\ligaing_es_fon.jpg"},
        {3001, &CCompeticion::GetImagenSorteo, "Graficos\\comps\\sorteo\\copa_fa.jpg"},
        {3001, &CCompeticion::GetImagenCalendarioGrande, "Graficos\\copas\\calendario\\big\\facup calendario big.bmp"},
        {6004, &CCompeticion::GetImagenSorteo, "Graficos\\comps\\sorteo\\copa_fa.jpg"},
        {6005, &CCompeticion::GetImagenSorteo, "Graficos\\comps\\sorteo\\copa_virtual.jpg"},
        {6005, &CCompeticion::GetImagenCampeon, "graficos\\campeon\\competvirtual_es_fon.jpg"},
        {1014, &CCompeticion::GetImagenTrofeoMini, "Graficos\\copas\\mini\\clausura_mini.bmp"},
        {4003, &CCompeticion::GetImagenCalendarioGrande,
         "Graficos\\copas\\calendario\\big\\supercopa_francia calendario big.bmp"},
        {4003, &CCompeticion::GetImagenSorteo, ""},
        {6001, &CCompeticion::GetImagenCampeon, "graficos\\campeon\\intercon_es_fon.jpg"},
        {5003, &CCompeticion::GetImagenResultados, "Graficos\\copas\\resultado_competiciones\\r_supercopa_europa.bmp"},
        {8001, &CCompeticion::GetImagenTrofeoGrande, "Graficos\\copas\\big\\torvel big.bmp"},
        {8001, &CCompeticion::GetImagenSorteo, ""},
        {8012, &CCompeticion::GetImagenCampeon, "graficos\\campeon\\villagijon_es_fon.jpg"},
    };
    for (const auto& c : casos) {
        // The class itself, whichever countries the game holds.
        const FabricaCompeticiones::CEntrada* e = FabricaCompeticiones::Buscar(c.id);
        ASSERT_TRUE(e && e->m_pfnCrear) << c.id;
        std::unique_ptr<CCompeticion> comp(e->m_pfnCrear());
        ASSERT_NE(comp, nullptr) << c.id;
        EXPECT_STREQ((comp.get()->*c.imagen)(0), c.ruta) << c.id;
    }
}

// The Spanish cup takes the national cups' scheme, the super cup the silver one.
TEST_F(ImagenesDeClase, LasCopasEspanolasTomanSuEsquema)
{
    const struct {
        int32_t id;
        uint32_t palabra0, palabra3, palabra6;
    } casos[] = {{3000, 0xFFFFAA, 0xFFFFFF, 0xD4BF00}, {4000, 0xC0C0C0, 0xFFFFFF, 0x505050}};
    for (const auto& c : casos) {
        std::unique_ptr<CCompeticion> comp(FabricaCompeticiones::Buscar(c.id)->m_pfnCrear());
        ASSERT_NE(comp, nullptr) << c.id;
        CEsquemaColores e;
        comp->GetEsquemaColores(e);
        EXPECT_EQ(e.m_anColor[0], c.palabra0) << c.id;
        EXPECT_EQ(e.m_anColor[3], c.palabra3) << c.id;
        EXPECT_EQ(e.m_anColor[6], c.palabra6) << c.id;
    }
}

TEST(Esquemas, ColoresPalabraAPalabra)
{
    const uint32_t copa[14] = {0xFFFFAA, 0x000000, 0x808000, 0xFFFFFF, 0xFFFFAA, 0x000000, 0xD4BF00,
                               0x555F00, 0xFFDF55, 0x808000, 0xFFFFFF, 0xFFFFFF, 0xFFFF55, 0x808000};
    const uint32_t ligaInglesa[14] = {0xA0A0C8, 0x000000, 0x7878A0, 0xFFFFFF, 0xA0A0C8, 0x000000, 0x7878A0,
                                      0x3C3C64, 0x8C8CB4, 0x3C3C64, 0xFFFFFF, 0xFFFFFF, 0xA0A0C8, 0x7878A0};
    const uint32_t plata[14] = {0xC0C0C0, 0x000000, 0x505050, 0xFFFFFF, 0xC0C0C0, 0x000000, 0x505050,
                                0x000000, 0x505050, 0x000000, 0xFFFFFF, 0xFFFFFF, 0xC0C0C0, 0x505050};
    const uint32_t ligas[14] = {0xA6CAF0, 0x000000, 0x000080, 0xFFFFFF, 0xC8DCF0, 0x000000, 0x7593BB,
                                0x1E3462, 0xA0B4C8, 0x3B5582, 0xFFFFFF, 0xFFFFFF, 0x7593BB, 0x000080};
    const uint32_t continentales[14] = {0xAAFFAA, 0x000000, 0x115A22, 0xFFFFFF, 0xC0E3C0, 0x000000, 0x7F9F55,
                                        0x324600, 0x7FBF55, 0x3C5A00, 0xFFFFFF, 0xFFFFFF, 0xB4D232, 0x115A22};
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(EsquemasColores::Copa().m_anColor[i], copa[i]) << i;
        EXPECT_EQ(EsquemasColores::CopaLigaInglesa().m_anColor[i], ligaInglesa[i]) << i;
        EXPECT_EQ(EsquemasColores::Plata().m_anColor[i], plata[i]) << i;
        EXPECT_EQ(EsquemasColores::Ligas().m_anColor[i], ligas[i]) << i;
        EXPECT_EQ(EsquemasColores::Continentales().m_anColor[i], continentales[i]) << i;
    }
}

// The leagues, the national and super cups and the continental cups whose screens share a scheme
// take it whole.
TEST_F(ImagenesDeClase, CadaCompeticionTomaElEsquemaQueComparte)
{
    const struct {
        const CEsquemaColores& (*esquema)();
        std::vector<int32_t> ids;
    } casos[] = {
        {&EsquemasColores::Ligas, {1010, 1011, 1012, 1013, 1018, 1021, 1022, 1025}},
        {&EsquemasColores::Copa, {3003, 3005, 3007, 3010}},
        {&EsquemasColores::Plata, {3004, 4004}},
        {&EsquemasColores::Continentales, {5000, 5001, 5002, 5004}},
    };
    for (const auto& c : casos)
        for (int32_t id : c.ids) {
            std::unique_ptr<CCompeticion> comp(FabricaCompeticiones::Buscar(id)->m_pfnCrear());
            ASSERT_NE(comp, nullptr) << id;
            CEsquemaColores e;
            comp->GetEsquemaColores(e);
            for (int i = 0; i < CEsquemaColores::kNumColores; ++i)
                EXPECT_EQ(e.m_anColor[i], c.esquema().m_anColor[i]) << id << " word " << i;
        }
}

class Comunes : public PruebaConContexto {};

TEST_F(Comunes, ExtranjerosJornadasYEstado)
{
    // A country table of 60 countries (a text-list file: "NXLT", u32 bytes of the texts, u32 count,
    // the encoded texts), which marks the members of the European Union.
    std::filesystem::create_directories(m_carpeta / "dbdat" / "textos");
    {
        CNXWriteBinaryFile f;
        ASSERT_TRUE(f.Open("dbdat\\textos\\paises.22"));
        f.Write("NXLT", 4);
        f.Write(static_cast<uint32_t>(60 * 4));
        f.Write(static_cast<uint32_t>(60));
        for (int i = 0; i < 60; ++i) {
            char nombre[16];
            std::snprintf(nombre, sizeof nombre, "P%02d", i);
            f.Encode(nombre);
        }
        ASSERT_TRUE(f.Close());
    }
    CContextoJuego::m_pListaPaises->Cargar();
    ASSERT_EQ(CContextoJuego::m_pListaPaises->GetNumPaises(), 60);
    EXPECT_FALSE(MiembrosComunes::PaisNoComunitario(22)) << "a Spanish player is foreign in no European league";
    EXPECT_FALSE(MiembrosComunes::PaisNoComunitario(47));
    EXPECT_TRUE(MiembrosComunes::PaisNoComunitario(3));
    EXPECT_TRUE(MiembrosComunes::PaisNoComunitario(10));
    EXPECT_FALSE(MiembrosComunes::PaisNoArgentino(3));
    EXPECT_TRUE(MiembrosComunes::PaisNoArgentino(22)) << "members of the Union included";
    EXPECT_FALSE(MiembrosComunes::PaisNoArgentino(0x10003)) << "the low 16 bits are compared";

    // Matchday views clamped into the season.
    CPartido j0[2], j1[2], j2[2];
    CPartido* jornadas[] = {j0, j1, j2};
    const CNXDate fechas[] = {CNXDate(27, 8, 2000), CNXDate(3, 9, 2000), CNXDate(10, 9, 2000)};
    CListaPunterosPartido lista;
    MiembrosComunes::PartidosJornada(lista, jornadas, 3, 2, 9);
    ASSERT_EQ(lista.GetNum(), 2);
    EXPECT_EQ(lista[0], &j2[0]) << "beyond the last: the last matchday";
    MiembrosComunes::PartidosJornada(lista, jornadas, 3, 2, -1);
    EXPECT_EQ(lista[1], &j0[1]) << "negative: the first";
    MiembrosComunes::PartidosJornada(lista, jornadas, 0, 2, 0);
    EXPECT_EQ(lista.GetNum(), 0);
    CNXDate f;
    EXPECT_EQ(MiembrosComunes::FechaJornada(f, fechas, 3, 1), CNXDate(3, 9, 2000));
    EXPECT_EQ(MiembrosComunes::FechaJornada(f, fechas, 3, 40), CNXDate(10, 9, 2000));
    EXPECT_EQ(MiembrosComunes::FechaJornada(f, fechas, 0, 1), CNXDate());

    char texto[256] = "";
    MiembrosComunes::EstadoJornada(texto, 37, 38);
    EXPECT_STREQ(texto, " JORNADA = 37");
    texto[0] = '\0';
    MiembrosComunes::EstadoJornada(texto, 38, 38);
    EXPECT_STREQ(texto, " JORFIN = 38");

    uint16_t numero = 3;
    EXPECT_EQ(MiembrosComunes::CambiarNumeroFichero(numero, 8), 3);
    EXPECT_EQ(numero, 8);
}

}  // namespace

namespace {

// A club's figures over a match array: only its played matches count, from its own side.
TEST(EstadisticaPartidos, CuentaSoloLosPartidosJugadosDelClub)
{
    CArrayPartidos partidos;
    const auto anadir = [&](uint16_t local, uint16_t visitante, int gl, int gv, bool jugado) {
        partidos.Anadir(PartidoPrueba(local, visitante, gl, gv, jugado));
    };
    anadir(7, 8, 2, 1, true);   // 7 wins at home
    anadir(9, 7, 0, 0, true);   // 7 draws away
    anadir(7, 10, 1, 3, true);  // 7 loses at home
    anadir(11, 7, 0, 4, true);  // 7 wins away
    anadir(8, 7, 5, 0, false);  // not played: nothing
    anadir(8, 9, 3, 3, true);   // without 7
    struct {
        uint32_t equipo;
        int tipo, esperado;
    } casos[] = {
        {7, 0, 4}, {7, 1, 2}, {7, 2, 1}, {7, 3, 1}, {7, 4, 7}, {7, 5, 4},
        {8, 0, 2}, {8, 1, 0}, {8, 2, 1}, {8, 3, 1}, {8, 4, 4}, {8, 5, 5},
        {0, 0, 0}, {12, 0, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MiembrosComunes::EstadisticaPartidos(partidos, c.equipo, c.tipo), c.esperado)
            << "club " << c.equipo << " kind " << c.tipo;
}

// The figure by the match's own goals: a second leg won 1-0 by a side that goes out on aggregate
// (0-2 in the first leg) is a win for it, where the tie's figure makes it the loser.
TEST(EstadisticaPartidos, FiguraPorLosGolesDelPartido)
{
    CPartido p = PartidoPrueba(7, 8, 1, 0, true);
    p.m_nIdaLocal = 0;
    p.m_nIdaVisitante = 2;
    p.m_bPenaltis = 1;
    struct {
        bool local;
        int tipo, porGoles, eliminatoria;
    } casos[] = {
        {true, 0, 1, 1},  {true, 1, 1, 0},  {true, 2, 0, 0},  {true, 3, 0, 1},  {true, 4, 1, 1},  {true, 5, 0, 0},
        {false, 0, 1, 1}, {false, 1, 0, 1}, {false, 2, 0, 0}, {false, 3, 1, 0}, {false, 4, 0, 0}, {false, 5, 1, 1},
        {true, 9, 0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(MiembrosComunes::FiguraPorGoles(p, c.local, c.tipo), c.porGoles) << c.local << " kind " << c.tipo;
        EXPECT_EQ(MiembrosComunes::FiguraPartido(p, c.local, c.tipo), c.eliminatoria) << c.local << " kind " << c.tipo;
    }
    // A level score is a draw by the goals.
    p.m_nGolesVisitante = 1;
    EXPECT_EQ(MiembrosComunes::FiguraPorGoles(p, true, 2), 1);
    EXPECT_EQ(MiembrosComunes::FiguraPorGoles(p, false, 2), 1);
}

// The tie-break numbers of a table: 300 entries drawn from 10,001 values repeat a value at some
// point for almost every seed; each entry is drawn again until its number is new.
TEST(SorteoDesempates, NumerosDistintosDeCeroADiezMil)
{
    for (unsigned semilla : {1u, 7u, 12345u}) {
        klb_srand(semilla);
        std::vector<uint16_t> valores(300, 0xFFFF);
        MiembrosComunes::SortearDesempates(valores.data(), static_cast<int>(valores.size()));
        std::vector<uint16_t> orden = valores;
        std::sort(orden.begin(), orden.end());
        EXPECT_EQ(std::adjacent_find(orden.begin(), orden.end()), orden.end()) << "seed " << semilla;
        EXPECT_LE(orden.back(), 10000) << "seed " << semilla;
        // The first entry takes the first draw as it comes.
        klb_srand(semilla);
        EXPECT_EQ(valores[0], static_cast<uint16_t>(klb_rand() * 10001 / 32768)) << "seed " << semilla;
    }
    uint16_t nada = 77;
    MiembrosComunes::SortearDesempates(&nada, 0);
    EXPECT_EQ(nada, 77);
}

// The season awards' tallies: goals in a half or in extra time count for the scorer and against
// the keeper; a shoot-out kick for neither, an own goal against the keeper only; a tie goes to the
// one met first.
TEST(CuentasPartidos, GoleadoresYPorteros)
{
    CArrayPartidos partidos;
    partidos.SetSize(2);
    const auto gol = [&](int partido, uint16_t goleador, uint16_t portero, int32_t tipo, bool propia) {
        partidos[partido].m_aEventos.Anadir(GolPrueba(goleador, portero, tipo, propia));
    };
    gol(0, 21, 90, CEventoPartido::kPrimeraParte, false);
    gol(0, 22, 91, CEventoPartido::kSegundaParte, false);
    gol(1, 22, 90, CEventoPartido::kProrroga1, false);
    gol(1, 21, 90, CEventoPartido::kProrroga2, false);
    gol(1, 23, 91, CEventoPartido::kSegundaParte, true);
    gol(1, 23, 0, CEventoPartido::kPenalti, false);
    gol(1, 23, 0, CEventoPartido::kPenalti, false);
    gol(1, 23, 0, CEventoPartido::kPenalti, false);

    int goles = -1;
    EXPECT_EQ(CuentasPartidos::MaximoGoleador(partidos, goles), 21) << "21 and 22 score two each; 21 first";
    EXPECT_EQ(goles, 2);
    CCuentaIds porteros;
    CuentasPartidos::GolesEncajados(partidos, porteros);
    ASSERT_EQ(porteros.ids.GetNum(), 2);
    EXPECT_EQ(porteros.ids[0], 90);
    EXPECT_EQ(porteros.cuentas[0], 3);
    EXPECT_EQ(porteros.ids[1], 91);
    EXPECT_EQ(porteros.cuentas[1], 2) << "the own goal counts against the keeper";

    CArrayPartidos vacio;
    goles = -1;
    EXPECT_EQ(CuentasPartidos::MaximoGoleador(vacio, goles), 0);
    EXPECT_EQ(goles, 0);
}

}  // namespace
