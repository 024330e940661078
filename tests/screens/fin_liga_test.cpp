// The end-of-season windows of the Portuguese, Scottish, Dutch, Belgian and English divisions: none until every
// place of the season's end is settled, then each division's form with its own numbers of rows, the
// captions alone when the places are cleared, the window placed and moved at its own size, and the six
// table pictures found in a generated world.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "comun/textos_pintados.h"
#include "competitions/entorno.h"
#include "competitions/inglaterra/divisionesing.h"
#include "competitions/inglaterra/premierleague.h"
#include "competitions/pequenos/divisionespequenas.h"
#include "entorno_clasificacion.h"
#include "fichero_juego.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/cadenas.h"
#include "platform/win/rutas.h"
#include "screens/competitions/ventanafinalliga.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "tools/makeworld/graficospremios.h"

namespace {

// A division whose season-end fields a test fills: every entry k of a list gets club base + k.
template <class Division>
class CDivisionAsentada : public Division {
public:
    static constexpr uint16_t kCampeones = 600, kUEFA = 610, kDescenso = 620, kAscenso = 630;
    static constexpr uint16_t kCampeon = 640, kSubcampeon = 641;
    void Asentar()
    {
        for (int k = 0; k < 5; ++k)
            this->m_aPlazasCampeones[k] = static_cast<uint16_t>(kCampeones + k);
        for (int k = 0; k < 4; ++k)
            this->m_aPlazasUEFA[k] = static_cast<uint16_t>(kUEFA + k);
        for (int k = 0; k < 3; ++k) {
            this->m_aDescendidos[k] = static_cast<uint16_t>(kDescenso + k);
            this->m_aAscendidos[k] = static_cast<uint16_t>(kAscenso + k);
        }
        this->m_nCampeon = kCampeon;
        this->m_nSubcampeon = kSubcampeon;
    }
    void Vaciar()
    {
        for (auto* lista : {&this->m_aPlazasCampeones[0], &this->m_aPlazasUEFA[0], &this->m_aDescendidos[0],
                            &this->m_aAscendidos[0]})
            lista[0] = lista[1] = 0;
        this->m_aPlazasCampeones[2] = this->m_aPlazasUEFA[2] = this->m_aPlazasUEFA[3] = 0;
        this->m_aDescendidos[2] = this->m_aAscendidos[2] = 0;
        this->m_nCampeon = this->m_nSubcampeon = 0;
    }
    using Division::m_aAscendidos;
    using Division::m_nCampeon;
};

using Textos = TextosPintados;

class FinLigaPequena : public PruebaClasificacion {
protected:
    void SetUp() override
    {
        PruebaClasificacion::SetUp();
        for (uint16_t t = 600; t <= 641; ++t)
            m_Fuente.Anadir(t, 20000, "CLUB " + std::to_string(t));
    }
    // The texts painted by the window, by their rectangle's top-left corner.
    static Textos Pintar(CVentanaFinalLiga& v) { return PintarTextos(v, v.GetTamano().cx, v.GetTamano().cy); }
    static bool PintaImagen(CVentanaFinalLiga& v)
    {
        Pintar(v);
        for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo())
            if (l.operacion == "DrawBitmap")
                return true;
        return false;
    }
    static std::string Club(int id) { return "CLUB " + std::to_string(id); }
};

struct CasoFinLiga {
    const char* nombre;
    int32_t id;
    bool primera;
    int campeones, uefa, descensos, ascensos;  // rows of each column, by the division's figures
};

const CasoFinLiga kCasosFinLiga[] = {
    {"PORTUG1", IdComp::kPortugal1, true, 2, 2, 3, 0}, {"PORTUG2", IdComp::kPortugal2, false, 0, 0, 0, 3},
    {"ESCOCI1", IdComp::kEscocia1, true, 1, 3, 2, 0},  {"ESCOCI2", IdComp::kEscocia2, false, 0, 0, 0, 2},
    {"HOLAND1", IdComp::kHolanda1, true, 3, 3, 3, 0},  {"HOLAND2", IdComp::kHolanda2, false, 0, 0, 0, 3},
    {"BELGIC1", IdComp::kBelgica1, true, 1, 4, 2, 0},  {"BELGIC2", IdComp::kBelgica2, false, 0, 0, 0, 2},
};

// Runs the body on a new division of the case's class.
template <class Fn>
void ConDivision(const CasoFinLiga& c, Fn&& fn)
{
    switch (c.id) {
    case IdComp::kPortugal1: { CDivisionAsentada<CPortug1> l; fn(l); break; }
    case IdComp::kPortugal2: { CDivisionAsentada<CPortug2> l; fn(l); break; }
    case IdComp::kEscocia1: { CDivisionAsentada<CEscoci1> l; fn(l); break; }
    case IdComp::kEscocia2: { CDivisionAsentada<CEscoci2> l; fn(l); break; }
    case IdComp::kHolanda1: { CDivisionAsentada<CHoland1> l; fn(l); break; }
    case IdComp::kHolanda2: { CDivisionAsentada<CHoland2> l; fn(l); break; }
    case IdComp::kBelgica1: { CDivisionAsentada<CBelgic1> l; fn(l); break; }
    default: { CDivisionAsentada<CBelgic2> l; fn(l); break; }
    }
}

TEST_F(FinLigaPequena, CadaDivisionConSusFilasUnaVezAsentada)
{
    for (const CasoFinLiga& c : kCasosFinLiga) {
        SCOPED_TRACE(c.nombre);
        ConDivision(c, [&](auto& l) {
            using L = std::remove_reference_t<decltype(l)>;
            EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr) << "nothing settled";
            l.Asentar();
            l.m_aAscendidos[0] = 0;
            if (!c.primera) {
                EXPECT_EQ(l.CrearPaginaFinTemporada(0), nullptr) << "a promoted place still open";
            }
            l.m_aAscendidos[0] = L::kAscenso;
            CPaginaBase* pagina = l.CrearPaginaFinTemporada(0);
            auto* v = dynamic_cast<CVentanaFinLigaFilas*>(pagina);
            ASSERT_NE(v, nullptr);
            ASSERT_TRUE(v->Crear(&m_Pantalla, 30, 40, &l));
            EXPECT_EQ(v->GetCompeticion(), &l);
            const CRectangulo rc = v->GetRect();
            EXPECT_EQ(rc.left, 30);
            EXPECT_EQ(rc.top, 40);
            EXPECT_EQ(rc.Width(), c.primera ? 570 : 423);
            EXPECT_EQ(rc.Height(), c.primera ? 145 : 144);

            Textos t = Pintar(*v);
            char nombre[256];
            l.GetNombre(nombre, sizeof nombre);
            EXPECT_EQ(t[std::make_pair(c.primera ? 102 : 31, 4)], MayusculasAnsi(nombre));
            // Every other text: the captions, the heads and one club a row.
            Textos esperados;
            auto columna = [&](int x, int filas, uint16_t base) {
                for (int r = 0; r < filas; ++r)
                    esperados[{x, 44 + 18 * r}] = Club(base + r);
            };
            if (c.primera) {
                esperados[{400, 26}] = tx_MIXED::TX_CAMPEON;
                esperados[{400, 80}] = tx_comp::TX_SUBCAMPEON;
                esperados[{400, 44}] = Club(L::kCampeon);
                esperados[{400, 98}] = Club(L::kSubcampeon);
                esperados[{7, 26}] = tx_comp::TX_JUEGANEUROPA;
                esperados[{138, 26}] = tx_comp::TX_JUEGANUEFA;
                esperados[{269, 26}] = tx_comp::TX_DESCIENDEN;
                columna(5, c.campeones, L::kCampeones);
                columna(138, c.uefa, L::kUEFA);
                columna(269, c.descensos, L::kDescenso);
            } else {
                esperados[{270, 26}] = tx_MIXED::TX_CAMPEON;
                esperados[{270, 44}] = Club(L::kCampeon);
                esperados[{74, 26}] = tx_comp::TX_ASCIENDEN;
                columna(73, c.ascensos, L::kAscenso);
            }
            t.erase(std::make_pair(c.primera ? 102 : 31, 4));
            EXPECT_EQ(t, esperados);
            EXPECT_EQ(PintaImagen(*v), !c.primera) << "only the second divisions draw a table picture";

            // Moved, the window keeps its size.
            v->Move(CRectangulo(100, 200, 110, 210));
            EXPECT_EQ(v->GetRect(), CRectangulo(100, 200, 100 + rc.Width(), 200 + rc.Height()));
            pagina->Liberar();
        });
    }
}

TEST_F(FinLigaPequena, SinClubesSoloLosRotulos)
{
    for (const CasoFinLiga& c : kCasosFinLiga) {
        SCOPED_TRACE(c.nombre);
        ConDivision(c, [&](auto& l) {
            l.Asentar();
            CPaginaBase* pagina = l.CrearPaginaFinTemporada(0);
            auto* v = dynamic_cast<CVentanaFinLigaFilas*>(pagina);
            ASSERT_NE(v, nullptr);
            ASSERT_TRUE(v->Crear(&m_Pantalla, 0, 0, &l));
            // The places cleared by a season change while the window is shown: the title, the captions
            // and the heads only.
            l.Vaciar();
            Textos t = Pintar(*v);
            EXPECT_EQ(t.size(), c.primera ? 6u : 3u);
            for (const auto& [punto, texto] : t)
                EXPECT_EQ(texto.rfind("CLUB ", 0), std::string::npos) << punto.first << ", " << punto.second;
            // A club with no team record leaves its row empty.
            l.Asentar();
            if (c.primera)
                l.m_nCampeon = 999;
            else
                l.m_aAscendidos[1] = 999;
            t = Pintar(*v);
            EXPECT_EQ(t.count(c.primera ? std::make_pair(400, 44) : std::make_pair(73, 62)), 0u);
            pagina->Liberar();
        });
    }
    // A window without its league draws nothing of it.
    CVentanaFinLigaFilas sola(*CVentanaFinLigaFilas::Forma(IdComp::kPortugal1));
    ASSERT_TRUE(sola.Crear(&m_Pantalla, 0, 0, nullptr));
    EXPECT_TRUE(Pintar(sola).empty());
}

TEST_F(FinLigaPequena, LasSeisTablasEstanEnElMundoGenerado)
{
    ASSERT_TRUE(EscribirGraficosPremiosMundo());
    for (const char* ruta : CVentanaFinalLiga::kImagenes) {
        EXPECT_TRUE(HayFicheroJuego(ruta)) << ruta;
    }
    // Every window loads all six, also a first division's, which draws none.
    CDivisionAsentada<CPortug1> primera;
    CDivisionAsentada<CPortug2> segunda;
    for (CCompeticion* l : {static_cast<CCompeticion*>(&primera), static_cast<CCompeticion*>(&segunda)}) {
        CVentanaFinLigaFilas v(*CVentanaFinLigaFilas::Forma(l->GetId()));
        ASSERT_TRUE(v.Crear(&m_Pantalla, 0, 0, l));
        for (int i = 0; i < CVentanaFinalLiga::kNumImagenes; ++i)
            EXPECT_GT(v.Imagen(i).Width(), 0) << i;
    }
    // The second divisions' table fills their window.
    CGFXSurface tabla;
    ASSERT_TRUE(tabla.Create(CVentanaFinalLiga::kImagenes[1], 0, -1, 32));
    EXPECT_EQ(tabla.Width(), 423);
    EXPECT_EQ(tabla.Height(), 144);
}

}  // namespace

namespace {

// An English division whose champion and runner-up a test sets.
template <class Division>
class CInglesaAsentada : public Division {
public:
    using Division::m_nCampeon;
    using Division::m_nSubcampeon;
};

// A Football League division whose places a test fills.
template <class Division>
class CLigaInglesaAsentada : public CInglesaAsentada<Division> {
public:
    using Division::m_anAscendidos;
    using Division::m_anDescendidos;
};

TEST_F(FinLigaPequena, LasDivisionesInglesas)
{
    auto nombre = [](uint16_t t) { return std::string(Entorno::NombreDeEquipo(t)); };
    // The window painted for the division, its texts but the title; and its size.
    auto pintar = [&](CCompeticion& l, CTamano& tamano) {
        CVentanaFinLigaFilas v(*CVentanaFinLigaFilas::Forma(l.GetId()));
        EXPECT_TRUE(v.Crear(&m_Pantalla, 0, 0, &l));
        tamano = v.GetRect().Size();
        Textos t = Pintar(v);
        EXPECT_EQ(t.count(std::make_pair(v.Forma().xTitulo, 4)), 1u);
        t.erase(std::make_pair(v.Forma().xTitulo, 4));
        return t;
    };
    // The Football League: three promoted and three or four relegated clubs, or four promoted.
    {
        CLigaInglesaAsentada<CFirstDivision> primera;
        CLigaInglesaAsentada<CSecondDivision> segunda;
        CLigaInglesaAsentada<CThirdDivision> tercera;
        const uint16_t* e = CFirstDivision::kEquiposIniciales;
        for (auto* d : {static_cast<CDivisionIng*>(&primera), static_cast<CDivisionIng*>(&segunda),
                        static_cast<CDivisionIng*>(&tercera)})
            EXPECT_EQ(d->CrearPaginaFinTemporada(0), nullptr) << d->GetId() << ": nothing settled";
        auto llenar = [&](auto& d) {
            for (int k = 0; k < 4; ++k) {
                d.m_anAscendidos[k] = e[k];
                d.m_anDescendidos[k] = e[10 + k];
            }
            d.m_nCampeon = e[0];
        };
        llenar(primera);
        llenar(segunda);
        llenar(tercera);
        CTamano tam;
        Textos t = pintar(primera, tam);
        EXPECT_EQ(tam, CTamano(423, 144));
        EXPECT_EQ(t, (Textos{{{270, 26}, tx_MIXED::TX_CAMPEON}, {{270, 44}, nombre(e[0])},
                             {{7, 26}, tx_comp::TX_ASCIENDEN}, {{138, 26}, tx_comp::TX_DESCIENDEN},
                             {{7, 44}, nombre(e[0])}, {{7, 62}, nombre(e[1])}, {{7, 80}, nombre(e[2])},
                             {{138, 44}, nombre(e[10])}, {{138, 62}, nombre(e[11])}, {{138, 80}, nombre(e[12])}}));
        t = pintar(segunda, tam);
        EXPECT_EQ(tam, CTamano(423, 144));
        EXPECT_EQ(t, (Textos{{{7, 26}, tx_comp::TX_ASCIENDEN}, {{138, 26}, tx_comp::TX_DESCIENDEN},
                             {{7, 44}, nombre(e[0])}, {{7, 62}, nombre(e[1])}, {{7, 80}, nombre(e[2])},
                             {{138, 44}, nombre(e[10])}, {{138, 62}, nombre(e[11])}, {{138, 80}, nombre(e[12])},
                             {{138, 98}, nombre(e[13])}}));
        t = pintar(tercera, tam);
        EXPECT_EQ(tam, CTamano(543, 144));
        EXPECT_EQ(t, (Textos{{{355, 26}, tx_comp::TX_ASCIENDEN}, {{354, 44}, nombre(e[0])}, {{354, 62}, nombre(e[1])},
                             {{354, 80}, nombre(e[2])}, {{354, 98}, nombre(e[3])}}));
    }
    // The Premier League: its Champions League places and the holder, UEFA places and relegated clubs as
    // the league keeps them.
    CInglesaAsentada<CPremierLeague> premier;
    EXPECT_EQ(premier.CrearPaginaFinTemporada(0), nullptr);
    const uint16_t* p = CPremierLeague::kEquiposIniciales;
    CPremierLeague::CFinalistas f;
    f.m_nCampeonEuropa = p[12];
    premier.AsignarPlazasEuropeas(p, CPremierLeague::kNumEquipos, f);
    premier.m_nCampeon = p[0];
    premier.m_nSubcampeon = p[1];
    ASSERT_NE(premier.GetPoseedor(), 0) << "the holder outside the places keeps its own row";
    CTamano tam;
    Textos t = pintar(premier, tam);
    EXPECT_EQ(tam, CTamano(570, 145));
    Textos esperados{{{400, 26}, tx_MIXED::TX_CAMPEON},         {{400, 80}, tx_comp::TX_SUBCAMPEON},
                     {{400, 44}, nombre(p[0])},                {{400, 98}, nombre(p[1])},
                     {{7, 26}, tx_comp::TX_JUEGANEUROPA},      {{138, 26}, tx_comp::TX_JUEGANUEFA},
                     {{269, 26}, tx_comp::TX_DESCIENDEN},      {{5, 98}, nombre(premier.GetPoseedor())}};
    for (int r = 0; r < 3; ++r) {
        if (premier.GetPlazaCampeones(r))
            esperados[{5, 44 + 18 * r}] = nombre(premier.GetPlazaCampeones(r));
        if (premier.EquipoPorIndice(r))
            esperados[{138, 44 + 18 * r}] = nombre(premier.EquipoPorIndice(r));
    }
    EXPECT_EQ(t, esperados);
}

// The runner-up's caption stands on the light body of the end-of-league background's table
// (#C8D7EB), the champion's on its dark head: each reads on its own ground, whole in its box in every
// language.
TEST_F(FinLigaPequena, LosRotulosDeCampeonYSubcampeonSeLeenSobreSuFondo)
{
    CInglesaAsentada<CPremierLeague> premier;
    const uint16_t* p = CPremierLeague::kEquiposIniciales;
    CPremierLeague::CFinalistas f;
    premier.AsignarPlazasEuropeas(p, CPremierLeague::kNumEquipos, f);
    premier.m_nCampeon = p[0];
    premier.m_nSubcampeon = p[1];
    CVentanaFinLigaFilas v(*CVentanaFinLigaFilas::Forma(premier.GetId()));
    ASSERT_TRUE(v.Crear(&m_Pantalla, 0, 0, &premier));
    struct SRotulo {
        CColor fondo;
        const char* texto;
    };
    const int32_t antes = textos::principal::g_nIdioma;
    std::vector<SRotulo> casos;
    for (int32_t idioma = 1; idioma <= 7; ++idioma) {
        textos::principal::AplicarIdiomaJuego(idioma);
        casos.push_back({CColor(0xC8, 0xD7, 0xEB), tx_comp::TX_SUBCAMPEON});
        casos.push_back({CColor(0x1A, 0x2A, 0x4A), tx_MIXED::TX_CAMPEON});
    }
    for (size_t k = 0; k < casos.size(); ++k) {
        const SRotulo& c = casos[k];
        const int32_t idioma = static_cast<int32_t>(k / 2 + 1);
        SCOPED_TRACE(idioma);
        SCOPED_TRACE(c.texto);
        textos::principal::AplicarIdiomaJuego(idioma);
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(v.Width(), v.Height(), 32));
        lienzo.FillRect(CRectangulo(0, 0, v.Width(), v.Height()), c.fondo);
        CGFXDrawContext dc(lienzo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        v.PaintWindow(dc);
        GFXComprobarTextos(false);
        bool visto = false;
        for (const GFXTextoDibujado& t : GFXTextosDibujados())
            visto = visto || t.texto == c.texto;
        EXPECT_TRUE(visto);
        for (const GFXFaltaTexto& falta : GFXFaltasTexto())
            if (falta.texto == c.texto) {
                EXPECT_NE(falta.tipo, GFXFaltaTexto::kContraste) << "contrast " << falta.contraste;
                EXPECT_NE(falta.tipo, GFXFaltaTexto::kCortado) << falta.pixelesFuera << " pixels outside its box";
            }
        GFXBorrarFaltasTexto();
    }
    textos::principal::AplicarIdiomaJuego(antes);
}

// The champion and the runner-up read as one more column of the table in every language: each caption
// on a head's line, its club below it from the same left edge, and two long names drawn whole (the
// champion's used to be pressed to the window's right edge and the runner-up's stood apart from it);
// the UEFA cup's head names the cup, as the other screens do, and fits its column.
TEST_F(FinLigaPequena, CampeonYSubcampeonSonUnaColumnaMasEnCadaIdioma)
{
    // Names as long as the sample world's longest short names, in the columns too (26 characters
    // there, where a narrower face holds them whole).
    m_Fuente.Anadir(650, 20000, "Real Eseguera Club de Futbol");
    m_Fuente.Anadir(651, 20000, "Racing Club Monercedo");
    CInglesaAsentada<CPremierLeague> premier;
    const uint16_t* p = CPremierLeague::kEquiposIniciales;
    for (int i = 0; i < CPremierLeague::kNumEquipos; ++i)
        m_Fuente.Anadir(p[i], 20000, std::string("Club Deportivo Torolvarra ") + static_cast<char>('a' + i));
    CPremierLeague::CFinalistas f;
    premier.AsignarPlazasEuropeas(p, CPremierLeague::kNumEquipos, f);
    premier.m_nCampeon = 650;
    premier.m_nSubcampeon = 651;
    CVentanaFinLigaFilas v(*CVentanaFinLigaFilas::Forma(premier.GetId()));
    ASSERT_TRUE(v.Crear(&m_Pantalla, 0, 0, &premier));
    const int32_t antes = textos::principal::g_nIdioma;
    for (int32_t idioma = 1; idioma <= 7; ++idioma) {
        SCOPED_TRACE(idioma);
        textos::principal::AplicarIdiomaJuego(idioma);
        EXPECT_STRNE(tx_comp::TX_JUEGANUEFA, "UEFA");
        std::map<std::string, CPunto> donde;
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(v.Width(), v.Height(), 32));
        CGFXDrawContext dc(lienzo);
        GFXBorrarFaltasTexto();
        GFXComprobarTextos(true);
        v.PaintWindow(dc);
        GFXComprobarTextos(false);
        for (const GFXFaltaTexto& falta : GFXFaltasTexto())
            EXPECT_NE(falta.tipo, GFXFaltaTexto::kCortado)
                << falta.texto << ": " << falta.pixelesFuera << " pixels outside its box";
        GFXBorrarFaltasTexto();
        const Textos t = Pintar(v);
        for (const auto& [punto, texto] : t)
            donde[texto] = CPunto(punto.first, punto.second);
        const char* const textosColumna[] = {tx_MIXED::TX_CAMPEON, "Real Eseguera Club de Futbol", tx_comp::TX_SUBCAMPEON,
                                             "Racing Club Monercedo"};
        for (const char* texto : textosColumna)
            ASSERT_EQ(donde.count(texto), 1u) << texto;
        const CPunto campeon = donde[tx_MIXED::TX_CAMPEON];
        const CPunto cabeceraUEFA = donde[tx_comp::TX_JUEGANUEFA];
        EXPECT_EQ(campeon.y, cabeceraUEFA.y) << "the champion's caption stands on the heads' line";
        int y = campeon.y;
        for (const char* texto : textosColumna) {
            EXPECT_EQ(donde[texto].x, campeon.x) << texto;
            EXPECT_GE(donde[texto].y, y) << texto;
            y = donde[texto].y;
        }
        EXPECT_EQ(donde["Real Eseguera Club de Futbol"].y, CVentanaFinalLiga::kPrimeraFila) << "the champion on the first row";
    }
    textos::principal::AplicarIdiomaJuego(antes);
}

}  // namespace
