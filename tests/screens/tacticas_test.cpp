// The tactics screen: row colours by zone, swaps that move players and not markers, undo of the
// last marker move, switching tactics, cancelling after a predefined formation, the passing style,
// and the checked reading of the predefined formation files through the chooser.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <memory>
#include <vector>

#include "comun/danos_fichero.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "comun/escritura_fallida.h"
#include "entorno_pantalla_partido.h"
#include "textos_bajo_titulo.h"
#include "ventana_juego.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "core/ficherodanado.h"
#include "core/opciones.h"
#include "core/tactica.h"
#include "platform/lienzo/gfx/cajamensajes.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/sistema.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "screens/club/squad/klbwintacticas.h"
#include "screens/club/squad/selectorroles.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/win/rutas.h"
#include "texts/tx_gfxklbmainwnd.h"
#include "texts/tx_klbwintacticas.h"
#include "texts/tx_MIXED.h"
#include "texts/tablas.h"

using partido::kLocal;

namespace {

// A file's bytes, none when it cannot be read.
std::vector<uint8_t> bytesDe(const std::filesystem::path& r)
{
    std::ifstream f(r, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// One predefined formation file: entry i holds x = base + 20 i, y = 100 in every point and average.
void EscribirPredefinida(const std::filesystem::path& carpeta, int n, int base, int bytes = 1848, int16_t fuera = 0)
{
    std::vector<uint8_t> datos;
    auto i16 = [&](int v) {
        datos.push_back(static_cast<uint8_t>(v & 0xFF));
        datos.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    };
    for (int e = 0; e < 11; ++e) {
        const int x = base + 20 * e;
        for (int k = 0; k < 4; ++k)
            for (int i = 0; i < 20; ++i)
                i16(k % 2 == 0 ? x : 100);
        i16(e == 10 && fuera ? fuera : x);
        i16(100);
        i16(x);
        i16(100);
    }
    datos.resize(static_cast<size_t>(bytes), 0);
    std::filesystem::create_directories(carpeta / "tactics");
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "predef.%.3d", n + 1);
    std::ofstream f(carpeta / "tactics" / nombre, std::ios::binary);
    f.write(reinterpret_cast<const char*>(datos.data()), static_cast<std::streamsize>(datos.size()));
}

class Tacticas : public PruebaPantallaPartido<KLBWinTacticas> {
protected:
    void SetUp() override
    {
        PruebaPantallaPartido::SetUp();
        HacerHumano(kLocal);
        CEquipo& e = Equipo(kLocal);
        e.m_aTacticas.SetSize(4);
        static const char* const nombres[4] = {"4-4-2", "DEFENSIVA", "ATAQUE", "OTRA"};
        for (int t = 1; t < 4; ++t) {
            e.m_aTacticas[t] = e.m_aTacticas[0];
            for (CEntradaTactica& en : e.m_aTacticas[t].m_aEntradas)
                en.m_nAtaqueX = static_cast<int16_t>(en.m_nAtaqueX / 2 + 10 * t);
        }
        for (int t = 0; t < 4; ++t)
            e.m_aTacticas[t].SetNombre(nombres[t]);
        e.m_nTactica = 0;
        for (CJugador* j : e.m_aPlantilla) {
            j->m_nHuecoGuardado = j->m_nHueco;
            j->m_nDorsal = static_cast<uint8_t>(j->m_nHueco);
        }
    }
    KLBWinTacticas& Pantalla(int objeto = 0)
    {
        if (!m_pPantalla) {
            m_pPantalla = new KLBWinTacticas();
            EXPECT_NE(m_pPantalla->Init(nullptr, &Equipo(kLocal), objeto), 0);
        }
        return *m_pPantalla;
    }
    void Pulsar(uint32_t id) { PulsarEn(Pantalla(), id); }
    CTactica& Tactica(int t) { return Equipo(kLocal).m_aTacticas[t]; }
    struct SColumna {
        const char* titulo;
        std::string valor;
    };
    // The screen drawn in figures (the view option off again after), and each head's column holding
    // the first row's figure, that alone.
    void CadaCifraBajoSuTitulo(std::initializer_list<SColumna> columnas)
    {
        KLBWinTacticas& p = Pantalla();
        GFXProcesarMensajes();
        GFXRepintarGrabandoDibujo();
        CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 0);
        const auto& llamadas = GFXLlamadasDibujo();
        for (const SColumna& c : columnas) {
            const CRectangulo caja = CajaDeTexto(llamadas, &p.Encabezados(), c.titulo);
            ASSERT_GT(caja.Width(), 0) << c.titulo;
            EXPECT_EQ(TextosBajo(llamadas, &p.Fila(0), caja), std::vector<std::string>{c.valor}) << c.titulo;
        }
    }
};

// Each figure of a row lies under its own caption, in numbers as in stars: the morale under MO and
// the average of the four basic skills under ME, as the line-up and the squad show them, and the
// energy under EN.
TEST_F(Tacticas, EveryFigureOfARowLiesUnderItsOwnCaption)
{
    ASSERT_NE(CContextoJuego::m_pOpciones, nullptr);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 1);
    KLBWinTacticas& p = Pantalla();
    CJugador* j = p.Fila(0).GetJugador();
    ASSERT_NE(j, nullptr);
    j->m_nVelocidad = 40;
    j->m_nResistencia = 50;
    j->m_nAgresividad = 60;
    j->m_nCalidad = 70;  // average 55
    j->m_nForma = 64;
    j->m_nForma2 = 77;
    const int moral = j->GetMedia();
    ASSERT_NE(moral, 55) << "the fixture must tell the morale from the average";
    CadaCifraBajoSuTitulo({{tx_MIXED::TX_MO, std::to_string(moral)},
                           {tx_MIXED::TX_ME, "55"},
                           {tx_MIXED::TX_EN, "77"},
                           {tx_MIXED::TX_EF, "64"},
                           {tx_MIXED::TX_VE, "40"},
                           {tx_MIXED::TX_CA, "70"}});
}

// On the set pieces' tab each skill lies under its head, in the language whose heads are the longest
// (French "CFG", "CFD").
TEST_F(Tacticas, EverySetPieceFigureLiesUnderItsOwnCaption)
{
    CIdiomaRestaurado idioma(true);
    textos::principal::AplicarIdiomaJuego(textos::kIdiomaFrances);
    ASSERT_NE(CContextoJuego::m_pOpciones, nullptr);
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_VISTA, 1);
    KLBWinTacticas& p = Pantalla();
    CJugador* j = p.Fila(0).GetJugador();
    ASSERT_NE(j, nullptr);
    j->m_nPenaltis = 11;
    j->m_nFaltaIzq = 22;
    j->m_nFaltaDer = 33;
    j->m_nCornerIzq = 44;
    j->m_nCornerDer = 55;
    p.PonerPestana(2);
    CadaCifraBajoSuTitulo({{tx_MIXED::TX_GOLESPENALTY, "11"},
                           {tx_MIXED::TX_FIZQ, "22"},
                           {tx_MIXED::TX_FDER, "33"},
                           {tx_MIXED::TX_CIZQ, "44"},
                           {tx_MIXED::TX_CDER, "55"}});
}

// The heads' bar writes every head whole and apart in every language on each tab, the average's three
// letters ("MOY", "AVG") in a face of the bar's, no longer in the smallest face of all, and the
// position's head ("POS", "DEM") in the heads' own face over the rows' position cells, which stand
// whole under it, and no two heads running into each other.
TEST_F(Tacticas, TheHeadsBarWritesEveryHeadWholeInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    const CGFXFontInfo* estrecha = GFXGetFontInfo("helncb9");
    ASSERT_NE(estrecha, nullptr);
    const CGFXFontInfo* cabeceras = GFXGetFontInfo("helneb9");
    ASSERT_NE(cabeceras, nullptr);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        textos::principal::AplicarIdiomaJuego(lengua);
        delete m_pPantalla;
        m_pPantalla = nullptr;
        CBarraEncabezadosTactica& barra = Pantalla().Encabezados();
        for (int pestana = 0; pestana < 3; ++pestana) {
            SCOPED_TRACE(testing::Message() << "language " << lengua << ", tab " << pestana);
            barra.PonerPestana(pestana);
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(barra.Width(), barra.Height(), 32));
            const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(barra, lienzo);
            ComprobarEnCaraAlMenos(dibujados, tx_MIXED::TX_ME, *estrecha);
            ComprobarEnCaraAlMenos(dibujados, tx_MIXED::TX_DEM, *cabeceras);
            // Two heads side by side keep a space between them: French "CFG" and "CFD" read as two.
            std::vector<CRectangulo> tintas;
            for (const GFXTextoDibujado& d : dibujados)
                if (!d.lineas.empty())
                    tintas.push_back(d.lineas[0]);
            std::sort(tintas.begin(), tintas.end(),
                      [](const CRectangulo& a, const CRectangulo& b) { return a.left < b.left; });
            for (size_t k = 1; k < tintas.size(); ++k)
                EXPECT_GE(tintas[k].left - tintas[k - 1].right, 3)
                    << "the heads at x " << tintas[k - 1].left << " and " << tintas[k].left << " touch";
            CRectangulo cabeza;
            for (const GFXTextoDibujado& d : dibujados)
                if (d.texto == tx_MIXED::TX_DEM && !d.lineas.empty())
                    cabeza = d.lineas[0];
            // Each row's position under the head, whole (the painting checks that nothing is cut).
            int filas = 0;
            for (int j = 0; j < 11; ++j) {
                CBotonJugadorCampo& fila = Pantalla().Fila(j);
                if (!fila.IsCreated() || !fila.GetJugador())
                    continue;
                ++filas;
                const uint8_t d = fila.GetJugador()->m_nDemarcacion;
                const std::string puesto = tx_MIXED::TX_DEMARC1[d < 4 ? d : 0];
                CGFXSurface lienzoFila;
                ASSERT_TRUE(lienzoFila.Create(fila.Width(), fila.Height(), 32));
                bool visto = false;
                for (const GFXTextoDibujado& t : PintarComprobandoTextos(fila, lienzoFila))
                    if (t.texto == puesto && !t.lineas.empty()) {
                        visto = true;
                        // The row and the bar start at the same x: the cell stands in the head's column.
                        EXPECT_GE(t.lineas[0].left, 530) << puesto;
                        EXPECT_LE(t.lineas[0].right, 570) << puesto;
                        EXPECT_LT(std::abs((t.lineas[0].left + t.lineas[0].right) - (cabeza.left + cabeza.right)), 6)
                            << puesto << " is not under " << tx_MIXED::TX_DEM;
                    }
                EXPECT_TRUE(visto) << puesto;
            }
            EXPECT_EQ(filas, 11);
        }
    }
}

TEST_F(Tacticas, RowColoursByZoneAndAMarkerMovedAcrossTheLine)
{
    KLBWinTacticas& p = Pantalla();
    // The fixture's 4-4-2: defenders' ball x 70, midfielders' 190 with arrow x 300, forwards 290/380.
    const uint32_t esperado[11] = {0xFFFFAD, 0xDEFBD6, 0xDEFBD6, 0xDEFBD6, 0xDEFBD6, 0xFFBEAD,
                                   0xFFBEAD, 0xFFBEAD, 0xFFBEAD, 0xFFBEAD, 0xFFBEAD};
    for (int j = 0; j < 11; ++j)
        EXPECT_EQ(p.ColorFila(j), esperado[j]) << j;

    struct Caso {
        int16_t bolaX, flechaX;
        uint32_t color;
    };
    const Caso casos[] = {{127, 500, 0xDEFBD6}, {128, 289, 0xCECFFF}, {128, 290, 0xFFBEAD}, {0, 0, 0xDEFBD6}};
    for (const Caso& c : casos) {
        Tactica(0).m_aEntradas[6].m_nDefensaX = c.bolaX;
        Tactica(0).m_aEntradas[6].m_nAtaqueX = c.flechaX;
        EXPECT_EQ(p.ColorFila(6), c.color) << c.bolaX << " " << c.flechaX;
        Tactica(0).m_aEntradas[0].m_nDefensaX = c.bolaX;
        EXPECT_EQ(p.ColorFila(0), 0xFFFFADu) << "the goalkeeper's row never changes";
    }

    // Dragging the ball marker of position 6 near the own goal makes it a defender's row at once.
    Tactica(0).m_aEntradas[5].m_nDefensaX = 190;
    p.ColorearFila(5);
    EXPECT_EQ(p.Fila(5).GetColorBG(), CColor(0xFFBEAD));
    p.MoverMarcador(CCampoTactico::kPrimeraBola + 5, CPunto(10, 40));
    EXPECT_LT(Tactica(0).m_aEntradas[5].m_nDefensaX, 128);
    EXPECT_EQ(p.Fila(5).GetColorBG(), CColor(0xDEFBD6));
}

// Every button of the screen takes a click anywhere on it: no other window lies over it, not even the
// pitch, whose corner the third tactic's button reaches into.
TEST_F(Tacticas, NingunaVentanaTapaUnBoton)
{
    KLBWinTacticas& p = Pantalla();
    auto revisar = [&] {
        for (uint32_t id : {300u, 301u, 330u, 310u, 311u, 903u, 904u, 302u, 540u, 630u, 631u, 632u, 633u}) {
            CRORIridow* b = p.ControlById(id);
            ASSERT_NE(b, nullptr) << id;
            if (!b->IsEnabled())
                continue;  // undo before any change: it takes no click anyway
            const CRectangulo rc = b->GetAbsRect();
            const CPunto puntos[] = {rc.TopLeft(), CPunto(rc.right - 1, rc.top), CPunto(rc.left, rc.bottom - 1),
                                     CPunto(rc.right - 1, rc.bottom - 1), CPunto((rc.left + rc.right) / 2,
                                                                                (rc.top + rc.bottom) / 2)};
            for (const CPunto& pt : puntos) {
                CRORIridow* alli = CGFXSistema::VentanaEnPunto(pt);
                // Buttons the screen lays over each other by design (the radio pair and the realign
                // button share a few rows) are not counted.
                const bool boton =
                    alli && alli != b && alli->GetParent() == &p && dynamic_cast<CGFXButtonControl*>(alli);
                EXPECT_TRUE(alli == b || boton) << id << " at " << pt.x << "," << pt.y;
            }
        }
    };
    // As the user meets it: the screen's own modal run.
    CGFXGuion().Accion(revisar).Terminar(0).EjecutarModal(p);
}

TEST_F(Tacticas, SwapsMovePlayersNotMarkers)
{
    KLBWinTacticas& p = Pantalla();
    CJugador& a = Jugador(10102);
    CJugador& b = Jugador(10106);
    const CRectangulo bola1 = p.Campo().Bola(1).GetRect();
    const CRectangulo bola5 = p.Campo().Bola(5).GetRect();

    // The same row twice: selected, then released, nothing changed.
    Pulsar(401);
    EXPECT_EQ(p.GetPendiente(), 1);
    EXPECT_EQ(p.Fila(1).GetCheck(), 1);
    Pulsar(401);
    EXPECT_EQ(p.GetPendiente(), -1);
    EXPECT_EQ(p.Fila(1).GetCheck(), 0);
    EXPECT_EQ(a.m_nHueco, 2);

    Pulsar(401);
    Pulsar(405);
    EXPECT_EQ(p.GetPendiente(), -1);
    EXPECT_EQ(a.m_nHueco, 6);
    EXPECT_EQ(b.m_nHueco, 2);
    EXPECT_EQ(a.m_nHuecoGuardado, 6) << "outside a match the saved line-up follows";
    EXPECT_EQ(b.m_nHuecoGuardado, 2);
    EXPECT_EQ(p.Fila(1).GetJugador(), &b);
    EXPECT_EQ(p.Fila(5).GetJugador(), &a);
    EXPECT_STREQ(p.Campo().Bola(1).GetText(), "6");
    EXPECT_STREQ(p.Campo().Flecha(5).GetText(), "2");
    EXPECT_EQ(p.Campo().Bola(1).GetRect(), bola1);
    EXPECT_EQ(p.Campo().Bola(5).GetRect(), bola5);
    EXPECT_EQ(p.Fila(1).GetCheck(), 0);
    EXPECT_EQ(p.Fila(5).GetCheck(), 0);

    // A right click cancels a pending row.
    Pulsar(403);
    p.GFXEvMouseRDown(CPunto(700, 300), 0);
    EXPECT_EQ(p.GetPendiente(), -1);
    EXPECT_EQ(p.Fila(3).GetCheck(), 0);
}

TEST_F(Tacticas, FromTheMatchLoopNoRealignAndTheSavedLineUpStays)
{
    KLBWinTacticas& p = Pantalla(2);
    EXPECT_EQ(p.GetData(), 2u);
    EXPECT_EQ(p.ControlById(330), nullptr);
    Pulsar(402);
    Pulsar(409);
    EXPECT_EQ(Jugador(10103).m_nHueco, 10);
    EXPECT_EQ(Jugador(10103).m_nHuecoGuardado, 3);
    EXPECT_EQ(Jugador(10110).m_nHuecoGuardado, 10);
}

TEST_F(Tacticas, UndoTakesBackOnlyTheLastMarkerMove)
{
    KLBWinTacticas& p = Pantalla();
    EXPECT_FALSE(p.Boton(310).IsEnabled());
    const CEntradaTactica antes3 = Tactica(0).m_aEntradas[3];
    const CEntradaTactica antes7 = Tactica(0).m_aEntradas[7];
    p.MoverMarcador(CCampoTactico::kPrimeraFlecha + 3, CPunto(200, 20));
    EXPECT_TRUE(p.Boton(310).IsEnabled());
    const CEntradaTactica movida3 = Tactica(0).m_aEntradas[3];
    ASSERT_NE(movida3.m_nAtaqueX, antes3.m_nAtaqueX);
    p.MoverMarcador(CCampoTactico::kPrimeraBola + 7, CPunto(5, 5));
    ASSERT_NE(Tactica(0).m_aEntradas[7].m_nDefensaX, antes7.m_nDefensaX);
    EXPECT_EQ(p.PosicionDeshacer(0), 7);

    Pulsar(310);
    EXPECT_EQ(std::memcmp(&Tactica(0).m_aEntradas[7], &antes7, sizeof antes7), 0);
    EXPECT_EQ(std::memcmp(&Tactica(0).m_aEntradas[3], &movida3, sizeof movida3), 0) << "only the last move";
    EXPECT_FALSE(p.Boton(310).IsEnabled());
    EXPECT_FALSE(p.Modificada(0));
    // A second undo does nothing.
    Pulsar(310);
    EXPECT_EQ(std::memcmp(&Tactica(0).m_aEntradas[3], &movida3, sizeof movida3), 0);
}

TEST_F(Tacticas, SwitchingTacticsShowsTheirMarkersAndTheirUndo)
{
    KLBWinTacticas& p = Pantalla();
    p.MoverMarcador(CCampoTactico::kPrimeraFlecha + 4, CPunto(100, 50));
    Pulsar(631);
    EXPECT_EQ(Equipo(kLocal).m_nTactica, 1u);
    EXPECT_FALSE(p.Boton(310).IsEnabled());
    EXPECT_EQ(p.Boton(631).GetCheck(), 1);
    EXPECT_EQ(p.Boton(630).GetCheck(), 0);
    const CEntradaTactica& e = Tactica(1).m_aEntradas[4];
    const CPunto esquina = p.Campo().APantalla(e.m_nAtaqueX, e.m_nAtaqueY);
    EXPECT_EQ(p.Campo().Flecha(4).GetRect().TopLeft(), esquina);
    Pulsar(630);
    EXPECT_TRUE(p.Boton(310).IsEnabled()) << "tactic 0 keeps its undoable move";

    // With the automatic line-up option a switch lines the players up again.
    CContextoJuego::m_pOpciones->SetOpcion(OPCION_ALINEACION_AUTOMATICA, 1);
    std::swap(Jugador(10102).m_nHueco, Jugador(10113).m_nHueco);  // a reserve into the eleven
    Pulsar(631);
    EXPECT_EQ(Jugador(10102).m_nHueco, 2) << "the automatic line-up put the defender back";
    EXPECT_EQ(p.Fila(1).GetJugador(), &Jugador(10102));
}

TEST_F(Tacticas, TheFitIndicatorOpensTheRolesPopupForItsRow)
{
    KLBWinTacticas& p = Pantalla();
    ASSERT_EQ(p.Fila(3).Indicador().GetId(), 693u);
    CGFXGuion g;
    g.Accion([] {
        auto* selector = dynamic_cast<CSelectorRoles*>(CRORIridow::modalWindow);
        ASSERT_NE(selector, nullptr);
        EXPECT_EQ(selector->GetRect().TopLeft(), CPunto(220, 87));
        selector->Notify(GFX_EV_CLICK, &selector->Rol(8));
    });
    g.Encolar();
    p.Notify(GFX_EV_CLICK, &p.Fila(3).Indicador());
    EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    EXPECT_EQ(Jugador(10104).m_nPosicion, 8);
}

TEST_F(Tacticas, PassingStyleButton)
{
    KLBWinTacticas& p = Pantalla();
    EXPECT_STREQ(p.Boton(540).GetText(), "AL TOQUE");
    EXPECT_EQ(p.Boton(540).GetCheck(), 1);
    Pulsar(540);
    EXPECT_STREQ(p.Boton(540).GetText(), "BALÓN LARGO");
    EXPECT_EQ(KLBWinTacticas::EstiloPase(&Equipo(kLocal)), 0);
    Pulsar(540);
    EXPECT_EQ(KLBWinTacticas::EstiloPase(&Equipo(kLocal)), 1);
}

TEST_F(Tacticas, PredefinedFilesAreTakenOnlyWhenWhole)
{
    struct Caso {
        const char* que;
        int bytes;
        int16_t fuera;
        bool leida;
    };
    const Caso casos[] = {
        {"whole", 1848, 0, true},
        {"short", 1847, 0, false},
        {"one block", 168, 0, false},
        {"longer", 1849, 0, false},
        {"average beyond the board", 1848, 455, false},
        {"negative average", 1848, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EscribirPredefinida(m_carpeta, 2, 30, c.bytes, c.fuera);
        CEntradaTactica e[11];
        std::memset(e, 0x55, sizeof e);
        EXPECT_EQ(LeerTacticaPredefinida(2, e), c.leida);
        if (c.leida) {
            EXPECT_EQ(e[0].m_nAtaqueX, 30);
            EXPECT_EQ(e[10].m_nDefensaX, 230);
            EXPECT_EQ(e[10].m_aValores[79], 100);
        } else {
            EXPECT_EQ(e[0].m_nAtaqueX, 0x5555) << "nothing taken";
        }
    }
    std::filesystem::remove(m_carpeta / "tactics" / "predef.004");
    CEntradaTactica e[11] = {};
    EXPECT_FALSE(LeerTacticaPredefinida(3, e)) << "missing file";
    EXPECT_FALSE(LeerTacticaPredefinida(10, e));
}

// A tactic saved under the manager's name is the 25-byte name field, then the
// very bytes of a formation file; it reads back whole, and a slot whose file
// is cut, longer, has a name with no end or a point off the board is refused
// with nothing taken.
TEST_F(Tacticas, OwnTacticsSavedAndReadBackChecked)
{
    EscribirPredefinida(m_carpeta, 0, 30);
    CTactica t = Tactica(0);
    ASSERT_TRUE(LeerTacticaPredefinida(0, t.m_aEntradas));
    ASSERT_TRUE(GrabarTacticaUsuario(3, "Presion alta con carrileros", t));
    const std::filesystem::path ruta = m_carpeta / "tactics" / "usuario03.tac";
    const std::vector<uint8_t> guardado = bytesDe(ruta);
    ASSERT_EQ(guardado.size(), 25u + 1848u);
    const std::string nombre(reinterpret_cast<const char*>(guardado.data()));
    EXPECT_EQ(nombre, "Presion alta con carrile") << "24 characters kept";
    EXPECT_EQ(std::vector<uint8_t>(guardado.begin() + 25, guardado.end()), bytesDe(m_carpeta / "tactics" / "predef.001"));

    char leido[kTamNombreTacticaUsuario] = {};
    CEntradaTactica e[11] = {};
    ASSERT_TRUE(LeerTacticaUsuario(3, leido, &e));
    EXPECT_STREQ(leido, "Presion alta con carrile");
    EXPECT_EQ(std::memcmp(e, t.m_aEntradas, sizeof e), 0);
    EXPECT_FALSE(LeerTacticaUsuario(4, leido, &e)) << "empty slot";
    EXPECT_FALSE(GrabarTacticaUsuario(kNumTacticasUsuario, "x", t));

    struct Caso {
        const char* que;
        std::vector<uint8_t> bytes;
    };
    std::vector<Caso> casos = {{"cut", {guardado.begin(), guardado.end() - 1}}, {"longer", guardado}};
    casos[1].bytes.push_back(0);
    casos.push_back({"name with no end", guardado});
    std::fill(casos.back().bytes.begin(), casos.back().bytes.begin() + 25, 'A');
    casos.push_back({"point off the board", guardado});
    casos.back().bytes[25] = 0xC7;  // 455
    casos.back().bytes[26] = 0x01;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        {
            std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        }
        std::memset(e, 0x55, sizeof e);
        std::memset(leido, 'z', sizeof leido);
        OlvidarFicherosDanados();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LeerTacticaUsuario(3, leido, &e));
        const std::string terminal = testing::internal::GetCapturedStderr();
        EXPECT_EQ(e[0].m_nAtaqueX, 0x5555) << "nothing taken";
        EXPECT_EQ(leido[0], 'z');
        // The slot shows empty and the file is kept beside it, so that a save into the slot
        // loses nothing; both names are said.
        EXPECT_NE(terminal.find("tactics/usuario03.tac"), std::string::npos) << terminal;
        EXPECT_NE(terminal.find("tactics/usuario03.tac.danado"), std::string::npos) << terminal;
        EXPECT_FALSE(std::filesystem::exists(ruta));
        EXPECT_EQ(bytesDe(ruta.string() + ".danado"), c.bytes);
        std::filesystem::remove(ruta.string() + ".danado");
    }
    // A folder in the slot's place: no tactic, said by its name, and left where it is; a save into
    // the slot does not go through it.
    std::filesystem::remove(ruta);
    std::filesystem::create_directory(ruta);
    OlvidarFicherosDanados();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LeerTacticaUsuario(3, leido, &e));
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_NE(terminal.find("tactics/usuario03.tac"), std::string::npos) << terminal;
    EXPECT_EQ(leido[0], 'z');
    EXPECT_FALSE(GrabarTacticaUsuario(3, "x", t));
    EXPECT_TRUE(std::filesystem::is_directory(ruta));
    std::filesystem::remove(ruta);
    OlvidarFicherosDanados();
}

// An own tactic's file cut at several points, emptied, with bytes flipped or a huge value over its
// fields: read whole, or refused with nothing taken, said by its name and kept beside as
// usuario03.tac.danado, the slot left empty for a save that then loses nothing.
TEST_F(Tacticas, AnOwnTacticDamagedAnyWayIsReadWholeOrSetAsideByName)
{
    EscribirPredefinida(m_carpeta, 0, 30);
    CTactica t = Tactica(0);
    ASSERT_TRUE(LeerTacticaPredefinida(0, t.m_aEntradas));
    ASSERT_TRUE(GrabarTacticaUsuario(3, "Contra", t));
    const std::filesystem::path ruta = m_carpeta / "tactics" / "usuario03.tac";
    const std::vector<uint8_t> guardado = bytesDe(ruta);
    const std::string bueno(guardado.begin(), guardado.end());
    std::vector<SValorEnorme> casos;
    for (const SDanoFichero* d : {&kDanosFichero[0], &kDanosFichero[1], &kDanosFichero[2], &kCortesFichero[0], &kCortesFichero[1]})
        casos.push_back({d->nombre, d->Aplicar(bueno)});
    // Cut inside the name, at its end, inside the first entry and inside the last.
    for (size_t n : {size_t{10}, size_t{25}, size_t{25 + 100}, bueno.size() - 160})
        casos.push_back({"cut to " + std::to_string(n) + " bytes", bueno.substr(0, n)});
    for (SValorEnorme& e : ValoresEnormes(bueno))
        casos.push_back(std::move(e));
    for (const SValorEnorme& c : casos) {
        SCOPED_TRACE(c.nombre);
        {
            std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
            f << c.bytes;
        }
        char leido[kTamNombreTacticaUsuario];
        CEntradaTactica e[11];
        std::memset(e, 0x55, sizeof e);
        std::memset(leido, 'z', sizeof leido);
        OlvidarFicherosDanados();
        testing::internal::CaptureStderr();
        const bool bien = LeerTacticaUsuario(3, leido, &e);
        const std::string terminal = testing::internal::GetCapturedStderr();
        const bool cambiado = c.bytes.size() != bueno.size();
        if (bien) {
            EXPECT_FALSE(cambiado) << "a file of another length is no tactic";
            EXPECT_EQ(terminal, "");
            const std::vector<uint8_t> queda = bytesDe(ruta);
            EXPECT_EQ(std::string(queda.begin(), queda.end()), c.bytes) << "left as it was";
            for (const CEntradaTactica& en : e) {
                EXPECT_TRUE(en.m_nAtaqueX >= 0 && en.m_nAtaqueX <= CTactica::kAnchoTablero) << "a point read is on the board";
                EXPECT_TRUE(en.m_nAtaqueY >= 0 && en.m_nAtaqueY <= CTactica::kAltoTablero);
                EXPECT_TRUE(en.m_nDefensaX >= 0 && en.m_nDefensaX <= CTactica::kAnchoTablero);
                EXPECT_TRUE(en.m_nDefensaY >= 0 && en.m_nDefensaY <= CTactica::kAltoTablero);
            }
            continue;
        }
        EXPECT_EQ(e[0].m_nAtaqueX, 0x5555) << "nothing taken";
        EXPECT_EQ(leido[0], 'z');
        EXPECT_NE(terminal.find("tactics/usuario03.tac.danado"), std::string::npos) << terminal;
        EXPECT_FALSE(std::filesystem::exists(ruta));
        const std::vector<uint8_t> aparte = bytesDe(ruta.string() + ".danado");
        EXPECT_EQ(std::string(aparte.begin(), aparte.end()), c.bytes) << "kept whole beside the slot";
        std::filesystem::remove(ruta.string() + ".danado");
    }
    OlvidarFicherosDanados();
}

// An own tactic slot whose file the game may not read (its permission bits taken away) is no
// damaged one: reading the slot says so by the file's name, takes nothing and leaves the file where
// it is with its bytes (the load window's slot says it cannot be read); a save into the slot keeps
// that file beside as usuario03.tac.ilegible, says both names, and writes the new tactic in its
// place. As root, whom permission bits do not stop, the slot is read and saved as the user nobody.
TEST_F(Tacticas, AnOwnTacticThatMayNotBeReadIsSaidAndKept)
{
    EscribirPredefinida(m_carpeta, 0, 30);
    CTactica t = Tactica(0);
    ASSERT_TRUE(LeerTacticaPredefinida(0, t.m_aEntradas));
    ASSERT_TRUE(GrabarTacticaUsuario(3, "Mia", t));
    const std::filesystem::path ruta = m_carpeta / "tactics" / "usuario03.tac";
    const std::vector<uint8_t> antes = bytesDe(ruta);
    ASSERT_EQ(antes.size(), 25u + 1848u);
    ASSERT_EQ(::chmod(ruta.c_str(), 0), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ::chmod(m_carpeta.c_str(), 0777);
        ::chmod((m_carpeta / "tactics").c_str(), 0777);
        ASSERT_EQ(::seteuid(65534), 0);
    }
    const bool legible = std::ifstream(ruta).is_open();
    char leido[kTamNombreTacticaUsuario] = {};
    CEntradaTactica e[11] = {};
    std::string alLeer, alGrabar, ranura;
    bool leida = true, grabada = false;
    if (!legible) {
        // The load window's slot says it holds a file that cannot be read, not that it is empty.
        if (CDlgTacticasUsuario* d = CDlgTacticasUsuario::Abrir(&Pantalla(), false, nullptr)) {
            ranura = d->Ranura(3).GetText();
            delete d;
        }
        OlvidarFicherosDanados();
        std::memset(leido, 'z', sizeof leido);
        testing::internal::CaptureStderr();
        leida = LeerTacticaUsuario(3, leido, &e);
        alLeer = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        grabada = GrabarTacticaUsuario(3, "Nueva", t);
        alGrabar = testing::internal::GetCapturedStderr();
    }
    if (root && ::seteuid(0) != 0)
        std::abort();  // the rest of the tests would run as another user
    ::chmod((m_carpeta / "tactics" / "usuario03.tac.ilegible").c_str(), 0644);
    ::chmod(ruta.c_str(), 0644);
    if (legible)
        GTEST_SKIP() << "this process reads the file whatever its permission bits";
    EXPECT_NE(ranura.find(tx_klbwintacticas::TX_TACTICAUSUARIOILEGIBLE), std::string::npos) << ranura;
    EXPECT_FALSE(leida);
    EXPECT_EQ(leido[0], 'z') << "nothing taken";
    char dicho[768];
    std::snprintf(dicho, sizeof dicho, tx_gfxklbmainwnd::TEXTO_FICHERO_SIN_PERMISO, "tactics/usuario03.tac");
    EXPECT_NE(alLeer.find(GFXAnsiAUtf8(dicho)), std::string::npos) << alLeer;
    EXPECT_EQ(alLeer.find(".danado"), std::string::npos) << alLeer;
    EXPECT_FALSE(std::filesystem::exists(ruta.string() + ".danado"));
    // Saved into: the unreadable file kept beside with its bytes, the new tactic in its place.
    EXPECT_TRUE(grabada);
    std::snprintf(dicho, sizeof dicho, tx_gfxklbmainwnd::TEXTO_FICHERO_SIN_PERMISO_APARTADO, "tactics/usuario03.tac",
                  "tactics/usuario03.tac.ilegible");
    EXPECT_NE(alGrabar.find(GFXAnsiAUtf8(dicho)), std::string::npos) << alGrabar;
    EXPECT_EQ(bytesDe(ruta.string() + ".ilegible"), antes);
    ASSERT_TRUE(LeerTacticaUsuario(3, leido, &e));
    EXPECT_STREQ(leido, "Nueva");
    OlvidarFicherosDanados();
}

TEST_F(Tacticas, LoadingAFormationAndCancellingBack)
{
    EscribirPredefinida(m_carpeta, 9, 40);  // predef.010, "3-3-3-1"
    EscribirPredefinida(m_carpeta, 0, 12);  // predef.001, "3-4-3"
    KLBWinTacticas& p = Pantalla();
    const CTactica original = Tactica(0);

    auto elegir = [&](int respuesta) {
        CGFXGuion g;
        g.Accion([respuesta] {
            auto* d = dynamic_cast<CDlgTacticasPredefinidas*>(CRORIridow::modalWindow);
            ASSERT_NE(d, nullptr);
            EXPECT_STREQ(d->Boton(9).GetText(), "3-3-3-1");
            EXPECT_EQ(d->Boton(5).GetRect(), CDlgTacticasPredefinidas::RectanguloNombre(5));
            d->Notify(GFX_EV_CLICK, respuesta == 902 ? &d->BotonCancelar() : &d->Boton(respuesta));
        });
        g.Encolar();
        p.CargarPredefinida();
        EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    };

    // Cancelled: nothing changes but the pending row.
    Pulsar(402);
    elegir(902);
    EXPECT_EQ(p.GetPendiente(), -1);
    EXPECT_STREQ(Tactica(0).m_szNombre, "4-4-2");
    EXPECT_EQ(std::memcmp(Tactica(0).m_aEntradas, original.m_aEntradas, sizeof original.m_aEntradas), 0);

    elegir(9);
    EXPECT_STREQ(Tactica(0).m_szNombre, "3-3-3-1");
    EXPECT_STREQ(p.Boton(630).GetText(), "3-3-3-1");
    EXPECT_EQ(Tactica(0).m_aEntradas[3].m_nAtaqueX, 100);  // 40 + 20 x 3
    EXPECT_EQ(Equipo(kLocal).m_nTactica, 0u);
    EXPECT_STREQ(Tactica(1).m_szNombre, "DEFENSIVA") << "only the current tactic changes";

    elegir(0);
    EXPECT_STREQ(Tactica(0).m_szNombre, "3-4-3");
    EXPECT_EQ(Tactica(0).m_aEntradas[1].m_nAtaqueX, 32);

    Pulsar(311);
    EXPECT_STREQ(Tactica(0).m_szNombre, "4-4-2");
    EXPECT_STREQ(p.Boton(630).GetText(), "4-4-2");
    EXPECT_EQ(std::memcmp(Tactica(0).m_aEntradas, original.m_aEntradas, sizeof original.m_aEntradas), 0);

    // A formation whose file is short leaves the tactic and its name alone.
    EscribirPredefinida(m_carpeta, 4, 12, 1000);
    elegir(4);
    EXPECT_STREQ(Tactica(0).m_szNombre, "4-4-2");
}

// A save through the SAVE window that the folder or the disk refuses: the message names the slot's
// file as the user finds it and why it did not go out, and the slot keeps the tactic it held, both
// over a filled slot (confirmed) and into an empty one, which stays empty.
TEST_F(Tacticas, AFailedSaveNamesTheSlotsFileAndWhyAndKeepsItsTactic)
{
    EscribirPredefinida(m_carpeta, 0, 30);
    Pantalla();
    ASSERT_TRUE(LeerTacticaPredefinida(0, Tactica(0).m_aEntradas));
    ASSERT_TRUE(GrabarTacticaUsuario(3, "Mia", Tactica(0)));
    const std::filesystem::path carpeta = m_carpeta / "tactics";
    const std::vector<uint8_t> antes = bytesDe(carpeta / "usuario03.tac");
    ASSERT_EQ(antes.size(), 25u + 1848u);
    char cerrada[512];
    std::snprintf(cerrada, sizeof cerrada, tx_gfxklbmainwnd::TEXTO_NO_GRABADO_CARPETA, "tactics");
    const auto kCasos = escritura_fallida::CarpetaCerradaYDiscoLleno(carpeta.string(), m_carpeta.string(), 4, cerrada,
                                                                     tx_gfxklbmainwnd::TEXTO_NO_GRABADO_LLENO);
    struct Ranura {
        int ranura;
        bool llena;
        const char* fichero;
    };
    static const Ranura kRanuras[] = {{3, true, "tactics/usuario03.tac"}, {5, false, "tactics/usuario05.tac"}};
    for (const auto& c : kCasos)
        for (const Ranura& r : kRanuras) {
            SCOPED_TRACE(std::string(c.caso) + ", " + r.fichero);
            std::string aviso;
            ASSERT_TRUE(c.Fallar([&] {
                CGFXGuion g;
                g.Accion([&] {
                    auto* d = dynamic_cast<CDlgTacticasUsuario*>(CRORIridow::modalWindow);
                    ASSERT_NE(d, nullptr);
                    d->Campo().SetText("Nueva");
                    d->Notify(GFX_EV_CLICK, &d->Ranura(r.ranura));
                });
                if (r.llena)
                    g.Terminar(GFX_MB_SI);  // replacing asks first
                g.Accion([&] {
                    auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
                    ASSERT_NE(m, nullptr) << "the failed save is said";
                    aviso = m->Texto().GetText();
                    std::replace(aviso.begin(), aviso.end(), '\n', ' ');
                });
                g.Terminar(GFX_MB_ACEPTAR);
                g.Encolar();
                Pulsar(903);
                EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
            }));
            EXPECT_NE(aviso.find(r.fichero), std::string::npos) << aviso;
            EXPECT_NE(aviso.find(c.motivo), std::string::npos) << aviso;
            EXPECT_EQ(bytesDe(carpeta / "usuario03.tac"), antes) << "the filled slot keeps its tactic";
            EXPECT_FALSE(std::filesystem::exists(carpeta / "usuario05.tac")) << "the empty slot stays empty";
            EXPECT_STRNE(Tactica(0).m_szNombre, "Nueva") << "the tactic is not renamed after a save that failed";
        }
}

// A slot's file of another form (longer than a tactic) found as the LOAD window lists the slots is
// said over the window as soon as it is up, with the name it is kept under, not after the day: the
// slot it leaves empty is told why.
TEST_F(Tacticas, ASlotThatDoesNotReadIsSaidAsTheWindowOpens)
{
    // The game's main window, which keeps what the readers say for its message window.
    VentanaDelJuego(m_pPrincipal);
    InstalarAvisoFicheroDanado(&GuardarAvisoFichero);
    TomarAvisosFicheros();
    EscribirPredefinida(m_carpeta, 0, 30);
    Pantalla();
    ASSERT_TRUE(LeerTacticaPredefinida(0, Tactica(0).m_aEntradas));
    ASSERT_TRUE(GrabarTacticaUsuario(4, "Antigua", Tactica(0)));
    const std::filesystem::path ruta = m_carpeta / "tactics" / "usuario04.tac";
    std::vector<uint8_t> otra = bytesDe(ruta);
    otra.insert(otra.end(), {2, 0, 0, 0});
    {
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(otra.data()), static_cast<std::streamsize>(otra.size()));
    }
    OlvidarFicherosDanados();
    std::string aviso;
    bool vacia = false;
    testing::internal::CaptureStderr();
    {
        CGFXGuion g;
        g.Accion([&] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr) << "the damaged slot is said as the window opens";
            aviso = m->Texto().GetText();
            std::replace(aviso.begin(), aviso.end(), '\n', ' ');
        });
        g.Terminar(GFX_MB_ACEPTAR);
        g.Accion([&] {
            auto* d = dynamic_cast<CDlgTacticasUsuario*>(CRORIridow::modalWindow);
            ASSERT_NE(d, nullptr);
            vacia = std::strstr(d->Ranura(4).GetText(), tx_klbwintacticas::TX_TACTICAUSUARIOVACIA) != nullptr;
            d->Notify(GFX_EV_CLICK, &d->BotonCancelar());
        });
        g.Encolar();
        Pulsar(904);
        EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    }
    testing::internal::GetCapturedStderr();
    EXPECT_NE(aviso.find("tactics/usuario04.tac"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("tactics/usuario04.tac.danado"), std::string::npos) << aviso;
    EXPECT_TRUE(vacia);
    EXPECT_EQ(bytesDe(ruta.string() + ".danado"), otra) << "kept whole beside its slot";
    OlvidarFicherosDanados();
}

// A predefined formation whose file is there and does not read (cut short, a point off the board,
// a folder in its place), chosen from the chooser: said at once over the screen, naming the file and
// why, and the tactic stays as it was; a missing one leaves it as well and says nothing.
TEST_F(Tacticas, APredefinedFormationThatDoesNotReadIsSaidAsItIsChosen)
{
    VentanaDelJuego(m_pPrincipal);
    InstalarAvisoFicheroDanado(&GuardarAvisoFichero);
    TomarAvisosFicheros();
    EscribirPredefinida(m_carpeta, 0, 30);
    KLBWinTacticas& p = Pantalla();
    ASSERT_TRUE(LeerTacticaPredefinida(0, Tactica(0).m_aEntradas));
    const std::filesystem::path ruta = m_carpeta / "tactics" / "predef.004";
    const struct {
        const char* que;
        std::function<void()> romper;
        const char* formato;  // nullptr: nothing is said
    } kCasos[] = {
        {"cut short", [&] { EscribirPredefinida(m_carpeta, 3, 40, 1000); }, tx_gfxklbmainwnd::TEXTO_FICHERO_DANADO_SIGUE},
        {"a point off the board", [&] { EscribirPredefinida(m_carpeta, 3, 40, 1848, 455); },
         tx_gfxklbmainwnd::TEXTO_FICHERO_DANADO_SIGUE},
        {"a folder in its place", [&] { std::filesystem::create_directory(ruta); },
         tx_gfxklbmainwnd::TEXTO_FICHERO_CARPETA_SIGUE},
        {"missing", [] {}, nullptr},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.que);
        std::filesystem::remove_all(ruta);
        c.romper();
        OlvidarFicherosDanados();
        const CTactica antes = Tactica(0);
        std::string aviso;
        testing::internal::CaptureStderr();
        {
            CGFXGuion g;
            g.Accion([] {
                auto* d = dynamic_cast<CDlgTacticasPredefinidas*>(CRORIridow::modalWindow);
                ASSERT_NE(d, nullptr);
                d->Notify(GFX_EV_CLICK, &d->Boton(3));
            });
            if (c.formato) {
                g.Accion([&] {
                    auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
                    ASSERT_NE(m, nullptr) << "said over the screen as it is chosen";
                    aviso = m->Texto().GetText();
                    std::replace(aviso.begin(), aviso.end(), '\n', ' ');
                });
                g.Terminar(GFX_MB_ACEPTAR);
            }
            g.Encolar();
            p.CargarPredefinida();
            EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
        }
        const std::string terminal = testing::internal::GetCapturedStderr();
        if (c.formato) {
            char esperado[512];
            std::snprintf(esperado, sizeof esperado, c.formato, "tactics/predef.004");
            EXPECT_NE(aviso.find(esperado), std::string::npos) << aviso;
            EXPECT_NE(terminal.find("tactics/predef.004"), std::string::npos) << terminal;
        } else {
            EXPECT_EQ(terminal.find("predef.004"), std::string::npos) << terminal;
        }
        EXPECT_TRUE(TomarAvisosFicheros().empty()) << "nothing left for the day's end";
        EXPECT_STREQ(Tactica(0).m_szNombre, antes.m_szNombre);
        EXPECT_EQ(std::memcmp(Tactica(0).m_aEntradas, antes.m_aEntradas, sizeof antes.m_aEntradas), 0);
    }
    std::filesystem::remove_all(ruta);
    OlvidarFicherosDanados();
}

// The manager's own tactics through the screen's SAVE and LOAD buttons: the name typed into the field
// (24 characters at most), an empty name refused, a filled slot replaced only when confirmed, the
// empty slots not loadable, cancel changing nothing, and a slot whose file broke after the list was
// read leaving the tactic alone.
TEST_F(Tacticas, OwnTacticsThroughTheSaveAndLoadWindows)
{
    EscribirPredefinida(m_carpeta, 0, 30);
    KLBWinTacticas& p = Pantalla();
    ASSERT_TRUE(LeerTacticaPredefinida(0, Tactica(0).m_aEntradas));
    const CTactica guardada = Tactica(0);
    auto ventana = [] { return dynamic_cast<CDlgTacticasUsuario*>(CRORIridow::modalWindow); };
    auto vacia = [](CDlgTacticasUsuario& d, int i) {
        return std::strstr(d.Ranura(i).GetText(), tx_klbwintacticas::TX_TACTICAUSUARIOVACIA) != nullptr;
    };
    auto escribir = [](CDlgTacticasUsuario& d, const char* texto) {
        d.Campo().SetText("");
        d.Campo().GFXEvKeyboardFocus();
        for (const char* c = texto; *c; ++c)
            d.Campo().GFXEvChar(static_cast<unsigned char>(*c), 1);
    };
    auto mensaje = [] { return dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow) != nullptr; };

    // Saving: the field starts with the tactic's name; emptied, a slot is refused with a message and
    // the window stays; a name typed, slot 3 takes it.
    {
        CGFXGuion g;
        g.Accion([&] {
            CDlgTacticasUsuario* d = ventana();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->Grabar());
            EXPECT_STREQ(d->Campo().GetText(), "4-4-2");
            for (int i = 0; i < kNumTacticasUsuario; ++i)
                EXPECT_TRUE(vacia(*d, i)) << i;
            escribir(*d, "");
            d->Notify(GFX_EV_CLICK, &d->Ranura(2));
        });
        g.Accion([&] { EXPECT_TRUE(mensaje()) << "a tactic with no name"; });
        g.Terminar(GFX_MB_ACEPTAR);
        g.Accion([&] {
            CDlgTacticasUsuario* d = ventana();
            ASSERT_NE(d, nullptr) << "the window stays after the refusal";
            escribir(*d, "Presion alta con carrileros");
            EXPECT_STREQ(d->Campo().GetText(), "Presion alta con carrile");
            d->Notify(GFX_EV_CLICK, &d->Ranura(2));
        });
        g.Encolar();
        Pulsar(903);
        EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    }
    EXPECT_STREQ(Tactica(0).m_szNombre, "Presion alta con carrile");
    EXPECT_STREQ(p.Boton(630).GetText(), "Presion alta con carrile");
    char nombre[kTamNombreTacticaUsuario] = {};
    CEntradaTactica e[11] = {};
    ASSERT_TRUE(LeerTacticaUsuario(2, nombre, &e));
    EXPECT_STREQ(nombre, "Presion alta con carrile");
    EXPECT_EQ(std::memcmp(e, guardada.m_aEntradas, sizeof e), 0);

    // Saving over slot 3: "No" keeps its tactic and the window; cancel then ends it.
    {
        CGFXGuion g;
        g.Accion([&] {
            CDlgTacticasUsuario* d = ventana();
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(vacia(*d, 2));
            EXPECT_NE(std::strstr(d->Ranura(2).GetText(), "Presion alta con carrile"), nullptr);
            escribir(*d, "Otra");
            d->Notify(GFX_EV_CLICK, &d->Ranura(2));
        });
        g.Accion([&] { EXPECT_TRUE(mensaje()) << "replacing asks first"; });
        g.Terminar(GFX_MB_NO);
        g.Accion([&] {
            CDlgTacticasUsuario* d = ventana();
            ASSERT_NE(d, nullptr);
            d->Notify(GFX_EV_CLICK, &d->BotonCancelar());
        });
        g.Encolar();
        Pulsar(903);
        EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    }
    ASSERT_TRUE(LeerTacticaUsuario(2, nombre, nullptr));
    EXPECT_STREQ(nombre, "Presion alta con carrile");
    EXPECT_STREQ(Tactica(0).m_szNombre, "Presion alta con carrile") << "a cancelled save renames nothing";

    // Loading into another tactic: only the filled slot can be chosen; the entries come back.
    Pulsar(KLBWinTacticas::kPrimeraTactica + 1);
    ASSERT_EQ(Equipo(kLocal).m_nTactica, 1u);
    const CTactica antes = Tactica(1);
    ASSERT_NE(std::memcmp(antes.m_aEntradas, guardada.m_aEntradas, sizeof e), 0);
    auto cargar = [&](int ranura, bool vaciaEsperada) {
        CGFXGuion g;
        g.Accion([&, ranura, vaciaEsperada] {
            CDlgTacticasUsuario* d = ventana();
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(d->Grabar());
            for (int i = 0; i < kNumTacticasUsuario; ++i)
                EXPECT_EQ(d->Ranura(i).IsEnabled(), i == 2) << i;
            EXPECT_EQ(vacia(*d, ranura), vaciaEsperada);
            d->Notify(GFX_EV_CLICK, &d->Ranura(ranura));
        });
        if (vaciaEsperada)  // a click on an empty slot leaves the window running: cancel ends it
            g.Accion([&] {
                CDlgTacticasUsuario* d = ventana();
                ASSERT_NE(d, nullptr);
                d->Notify(GFX_EV_CLICK, &d->BotonCancelar());
            });
        g.Encolar();
        Pulsar(904);
        EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    };
    cargar(5, true);
    EXPECT_EQ(std::memcmp(Tactica(1).m_aEntradas, antes.m_aEntradas, sizeof e), 0);
    cargar(2, false);
    EXPECT_STREQ(Tactica(1).m_szNombre, "Presion alta con carrile");
    EXPECT_STREQ(p.Boton(KLBWinTacticas::kPrimeraTactica + 1).GetText(), "Presion alta con carrile");
    EXPECT_EQ(std::memcmp(Tactica(1).m_aEntradas, guardada.m_aEntradas, sizeof e), 0);
    EXPECT_STREQ(Tactica(0).m_szNombre, "Presion alta con carrile");

    // The slot's file cut after the window read the list: the tactic stays as it was.
    Pulsar(KLBWinTacticas::kPrimeraTactica + 2);
    const CTactica tercera = Tactica(2);
    {
        CGFXGuion g;
        g.Accion([&] {
            CDlgTacticasUsuario* d = ventana();
            ASSERT_NE(d, nullptr);
            std::filesystem::resize_file(m_carpeta / "tactics" / "usuario02.tac", 1000);
            d->Notify(GFX_EV_CLICK, &d->Ranura(2));
        });
        g.Encolar();
        Pulsar(904);
        EXPECT_EQ(CGFXSistema::PasosGuionPendientes(), 0);
    }
    EXPECT_STREQ(Tactica(2).m_szNombre, "ATAQUE");
    EXPECT_EQ(std::memcmp(Tactica(2).m_aEntradas, tercera.m_aEntradas, sizeof e), 0);
}

}  // namespace
