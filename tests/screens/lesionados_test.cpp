// The injuries screen driven by clicks: treatment by the doctor's level (never lengthening the time
// left), the doctor's capacity counting players treated before, short injuries, players who are not
// injured, a club without a doctor, the cost left after insurance, the scroll bar and the weeks' head
// with its whole word in every language.
#include <algorithm>
#include <string>
#include <vector>

#include "app/graficosglobales.h"
#include "app/listamulticolumna.h"
#include "app/ventanamensaje.h"
#include "club/humanoequipoclub.h"
#include "core/empleados.h"
#include "core/textodinero.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/squad/klbwinlesionados.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_lesion.h"
#include "texts/tx_klbwinlesionados.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "core/lesion.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "texts/tablas.h"

namespace {

class Lesionados : public PruebaClubVentana {
protected:
    void SetUp() override
    {
        PruebaClubVentana::SetUp();
        delete Club().m_pOficina;
        Club().m_pOficina = new CHumanoEquipoClub();
    }
    static void Medico(int nivel)
    {
        ContratarEmpleado(Club(), KLBWinLesionados::kTipoMedico, nivel, 8, "Galeno");
    }
    static void Lesion(CJugador& j, int total, int quedan, int nivelMedico = 0, int tipo = 5)
    {
        j.m_Lesion.m_nTotal = static_cast<uint8_t>(total);
        j.m_Lesion.m_nSemanas = static_cast<uint8_t>(quedan);
        j.m_Lesion.m_nTipo = static_cast<uint8_t>(tipo);
        j.m_Lesion.m_nNivelMedico = static_cast<uint8_t>(nivelMedico);
    }
    static CFilaLesionado* FilaDe(KLBWinLesionados& p, const CJugador* j)
    {
        for (int i = 0; i < KLBWinLesionados::kFilas; ++i)
            if (p.Fila(i).IsCreated() && p.Fila(i).GetJugador() == j)
                return &p.Fila(i);
        return nullptr;
    }
};

TEST_F(Lesionados, TreatmentByTheDoctorsLevelNeverLengthensTheTimeLeft)
{
    Plantilla(kClub, 4);
    Medico(10);
    struct Caso {
        int hueco, total, quedan, despues;
    };
    const Caso casos[] = {
        {1, 20, 20, 10},  // 20 x (20 - 10) / 20
        {2, 20, 6, 6},    // as written the whole injury would give 10 again
        {3, 1, 1, 1},     // one week: unchanged, but treated
    };
    for (const Caso& c : casos)
        Lesion(*EnHueco(c.hueco), c.total, c.quedan);
    KLBWinLesionados p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_EQ(p.EnTratamiento(), 0);
    CFilaLesionado* sano = FilaDe(p, EnHueco(4));
    ASSERT_NE(sano, nullptr);
    EXPECT_FALSE(sano->IsEnabled()) << "not injured";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hueco);
        CFilaLesionado* f = FilaDe(p, EnHueco(c.hueco));
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->IsEnabled());
        ASSERT_TRUE(Pulsar(f));
        EXPECT_EQ(EnHueco(c.hueco)->m_Lesion.m_nSemanas, c.despues);
        EXPECT_EQ(EnHueco(c.hueco)->m_Lesion.m_nNivelMedico, 10);
        EXPECT_FALSE(f->IsEnabled());
    }
    EXPECT_EQ(p.EnTratamiento(), 3);
}

TEST_F(Lesionados, PlayersTreatedBeforeCountAgainstTheDoctorsCapacity)
{
    Plantilla(kClub, 4);
    Medico(3);  // two players at a time
    ASSERT_EQ(Club().GetEmpleado(KLBWinLesionados::kTipoMedico)->GetEfecto(), 2u);
    Lesion(*EnHueco(1), 8, 6, 3);
    Lesion(*EnHueco(2), 8, 6, 3);
    Lesion(*EnHueco(3), 10, 10);
    KLBWinLesionados p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    EXPECT_EQ(p.EnTratamiento(), 2);
    EXPECT_FALSE(FilaDe(p, EnHueco(1))->IsEnabled()) << "already treated";
    CGFXGuion g;
    g.Click(FilaDe(p, EnHueco(3)));
    // The limit's message.
    Responder(g, GFX_MB_ACEPTAR, tx_klbwinlesionados::TX_LIMITE_FISIOTERAPEUTA);
    g.Terminar(0);
    EXPECT_EQ(g.EjecutarModal(p), 0);
    EXPECT_EQ(EnHueco(3)->m_Lesion.m_nSemanas, 10);
    EXPECT_EQ(EnHueco(3)->m_Lesion.m_nNivelMedico, 0);
    EXPECT_EQ(p.EnTratamiento(), 2);
}

TEST_F(Lesionados, WithoutADoctorAClickDoesNothing)
{
    Plantilla(kClub, 2);
    Lesion(*EnHueco(1), 10, 10);
    KLBWinLesionados p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    CFilaLesionado* f = FilaDe(p, EnHueco(1));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->IsEnabled());
    ASSERT_TRUE(Pulsar(f));
    EXPECT_EQ(EnHueco(1)->m_Lesion.m_nSemanas, 10);
    EXPECT_EQ(EnHueco(1)->m_Lesion.m_nNivelMedico, 0);
    EXPECT_EQ(p.EnTratamiento(), 0);
}

TEST_F(Lesionados, TheCostLeftAfterInsuranceAndTheBodyPart)
{
    Plantilla(kClub, 1);
    CJugador& j = *EnHueco(1);
    Lesion(j, 10, 4);  // 10 weeks x 300,000
    struct Caso {
        int seguro;
        uint32_t resta;
    };
    for (const Caso& c : {Caso{0, 3000000}, Caso{1, 3000000}, Caso{2, 1500000}, Caso{3, 0}}) {
        SCOPED_TRACE(c.seguro);
        j.m_nNivelSeguro = static_cast<uint8_t>(c.seguro);
        EXPECT_EQ(CFilaLesionado::CosteRestante(j), c.resta);
    }
    struct Parte {
        int tipo, parte;
    };
    for (const Parte& c : {Parte{1, 0}, Parte{3, 0}, Parte{9, 0}, Parte{13, 0}, Parte{2, 1}, Parte{0, 2}, Parte{5, 2},
                           Parte{17, 2}})
        EXPECT_EQ(CFilaLesionado::ParteCuerpo(c.tipo), c.parte) << c.tipo;
    // A level-3 insured player's row says there is nothing to pay.
    j.m_nNivelSeguro = 3;
    KLBWinLesionados p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    const std::vector<std::string> t = Textos(Dibujar(), FilaDe(p, &j));
    EXPECT_TRUE(Contiene(t, tx_MIXED::TX_SINCOSTE));
    EXPECT_TRUE(Contiene(t, "4"));
}

// A row's cost and the cost left of it read in one money form over the list: "1,2 M" stood beside
// "1,2 mill.", each column taking its own way.
TEST_F(Lesionados, TheCostAndTheCostLeftShareOneMoneyForm)
{
    Plantilla(kClub, 3);
    CJugador& a = *EnHueco(1);
    CJugador& b = *EnHueco(2);
    Lesion(a, 4, 4);    // 1.200.000, nothing insured
    Lesion(b, 10, 4);   // 3.000.000, half insured
    b.m_nNivelSeguro = 2;
    KLBWinLesionados p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    const auto dibujo = Dibujar();
    for (const CJugador* j : {&a, &b}) {
        SCOPED_TRACE(j->m_nId);
        const double coste = j->m_Lesion.GetCoste(), resta = CFilaLesionado::CosteRestante(*j);
        const std::vector<std::string> t = Textos(dibujo, FilaDe(p, j));
        // The ways in which each amount stands in the row.
        auto formas = [&t](double importe) {
            std::vector<int> f;
            for (int k = 0; k < kFormasDinero; ++k) {
                char texto[kTamTexto];
                if (Contiene(t, TextoDineroEnForma(texto, importe, k)))
                    f.push_back(std::min(k, kFormasDinero - 2));
            }
            return f;
        };
        const std::vector<int> fc = formas(coste), fr = formas(resta);
        ASSERT_FALSE(fc.empty()) << "the cost is drawn";
        ASSERT_FALSE(fr.empty()) << "the cost left is drawn";
        bool comun = false;
        for (int x : fc)
            for (int y : fr)
                comun = comun || x == y;
        EXPECT_TRUE(comun) << "the cost and the cost left in one form";
    }
}

TEST_F(Lesionados, ScrollBarAboveTwentyTwoPlayers)
{
    for (int n : {22, 23}) {
        SCOPED_TRACE(n);
        Club().m_aPlantilla.RemoveAll();
        Plantilla(kClub, n);
        KLBWinLesionados p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        EXPECT_EQ(p.Scroll().IsCreated(), n > 22);
        EXPECT_EQ(p.NumFilas(0), n);
    }
}

// The doctor's panel says how many players he treats at once, in the singular for one.
TEST_F(Lesionados, TheDoctorsCapacityReadsInTheSingularForOne)
{
    const struct {
        int nivel;
        const char* texto;
    } casos[] = {{1, "1 JUGADOR"}, {3, "2 JUGADORES"}, {10, "5 JUGADORES"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nivel);
        Medico(c.nivel);
        KLBWinLesionados p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        ASSERT_TRUE(p.Panel().IsCreated());
        const std::vector<std::string> t = Textos(Dibujar(), &p.Panel());
        EXPECT_TRUE(Contiene(t, c.texto)) << (t.size() > 1 ? t[1] : std::string());
    }
}

TEST_F(Lesionados, TheSampleWorldHasEveryPictureTheScreenLoads)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    std::vector<std::string> rutas = {"Graficos\\Empleados\\1\\foto_normal.bmp"};
    for (const char* m : {"linea_up", "linea_up_alpha", "linea_h_up_on", "linea_h_up_on_alpha", "linea_center",
                          "linea_h_center_on", "linea_down", "linea_down_alpha", "linea_h_down_on",
                          "linea_h_down_on_alpha", "h_on", "h_off", "h_vel", "h_alpha", "jug_lesio_off",
                          "jug_lesio_alpha", "jug_lesio_cabe", "jug_lesio_esto", "jug_lesio_pier", "jug_lesio_braz",
                          "jug_lesio_gen_alpha"})
        rutas.push_back(std::string("Graficos\\Lesionados\\") + m + ".bmp");
    for (int n = 1; n <= 3; ++n) {
        rutas.push_back("Graficos\\ico_segu_" + std::to_string(n) + ".bmp");
        rutas.push_back("Graficos\\ico_segu_" + std::to_string(n) + "_alpha.bmp");
    }
    for (const std::string& r : rutas) {
        CGFXSurface s;
        EXPECT_TRUE(s.Create(r.c_str())) << r;
    }
}

// Every column header's bar spans its column: the injury column's bar was 120 pixels for a column
// of 180, and its caption ran off the bar's end onto the screen's ground.
TEST_F(Lesionados, EachHeadersBarSpansItsColumn)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CargarBarras();
    Plantilla(kClub, 3);
    KLBWinLesionados p;
    ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
    CListaMultiColumna* lista = p.GetLista(0);
    ASSERT_NE(lista, nullptr);
    int conBarra = 0;
    for (int k = 0; k < CListaMultiColumna::kNumCabeceras; ++k) {
        CBotonCabecera& c = lista->Cabecera(k);
        if (!c.IsCreated())
            continue;
        const CGFXSurface* barra = c.GetImage(0);
        if (!barra)
            continue;
        ++conBarra;
        // A pixel short is the column's border (the weeks' bar of 31 under its 32).
        EXPECT_GE(barra->Width(), c.Width() - 1) << "header " << k << " \"" << c.GetText() << "\"";
    }
    EXPECT_GE(conBarra, 8) << "the headers' bars are loaded";
}

// The weeks' head writes its whole word in every language ("SETTIMANE", not "SETT."), the room taken
// from the injury's head beside it, and each row writes its weeks under it and its injury's name whole
// before it (every kind of injury, the longest names of each language among them), no text cut nor
// run into another.
TEST_F(Lesionados, TheWeeksHeadWritesItsWholeWordInEveryLanguage)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CIdiomaRestaurado idioma(true);
    CargarBarras();
    Plantilla(kClub, CLesion::kNumTipos);
    for (int t = 0; t < CLesion::kNumTipos; ++t)
        Lesion(*EnHueco(t + 1), 12, 12, 0, t);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        KLBWinLesionados p;
        ASSERT_NE(p.Init(&m_Pantalla, &Club(), 0), 0);
        CListaMultiColumna* lista = p.GetLista(0);
        ASSERT_NE(lista, nullptr);
        CBotonCabecera& tipo = lista->Cabecera(4);
        CBotonCabecera& semanas = lista->Cabecera(5);
        ASSERT_TRUE(semanas.IsCreated());
        EXPECT_STREQ(semanas.GetText(), tx_MIXED::TX_SEMANAS);
        EXPECT_EQ(tipo.GetRect().right, semanas.GetRect().left) << "the heads meet";
        EXPECT_EQ(semanas.GetRect().right, lista->Cabecera(6).GetRect().left) << "the next heads stay";
        CGFXSurface lienzoCabecera;
        ASSERT_TRUE(lienzoCabecera.Create(semanas.Width(), semanas.Height(), 32));
        const std::vector<GFXTextoDibujado> cabecera = PintarComprobandoTextos(semanas, lienzoCabecera);
        ASSERT_EQ(cabecera.size(), 1u);
        EXPECT_EQ(cabecera[0].texto, tx_MIXED::TX_SEMANAS);
        EXPECT_NE(semanas.GetFont(), GFXGetFontInfo("helncr9")) << "the whole word in a bold face";

        const int xCabeceras = lista->GetRect().left;
        for (int t = 0; t < CLesion::kNumTipos; ++t) {
            const char* nombre = tx_lesion::Texto_NombreLesion[t];
            SCOPED_TRACE(nombre);
            CFilaLesionado* fila = FilaDe(p, EnHueco(t + 1));
            ASSERT_NE(fila, nullptr);
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(fila->Width(), fila->Height(), 32));
            const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(*fila, lienzo);
            // The weeks under their head, the injury ended before it (screen coordinates).
            const int xFila = fila->GetRect().left;
            bool cifra = false, entero = false;
            for (const GFXTextoDibujado& d : dibujados) {
                if (d.lineas.empty())
                    continue;
                const CRectangulo& tinta = d.lineas.front();
                if (d.texto == "12") {
                    cifra = true;
                    EXPECT_GE(xFila + tinta.left, xCabeceras + semanas.GetRect().left);
                    EXPECT_LE(xFila + tinta.right, xCabeceras + semanas.GetRect().right);
                } else if (d.texto == nombre) {
                    entero = true;
                    EXPECT_LE(xFila + tinta.right, xCabeceras + tipo.GetRect().right);
                }
            }
            EXPECT_TRUE(cifra) << "the weeks are drawn";
            EXPECT_TRUE(entero) << "the injury's name is drawn whole";
        }
    }
    LiberarBarras();
}

}  // namespace
