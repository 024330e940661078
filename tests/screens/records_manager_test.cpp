// The manager records screen: each row's value and context from the season or the global block,
// the season rows hidden in the season view, the table's scroll, the two view buttons, the ideal
// eleven.
#include "core/estadisticasmanager.h"
#include "core/listamanagers.h"
#include "core/manager.h"
#include "app/graficosglobales.h"
#include "comun/graficos_pantallas.h"
#include "graficos_globales_prueba.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "texts/tablas.h"
#include "entorno_oficina.h"
#include "screens/club/management/klbwinrecordmanager.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinrecordmanager.h"

namespace {

class RecordsManager : public PruebaPantallaOficina<KLBWinRecordManager> {
protected:
    void SetUp() override
    {
        PruebaPantallaOficina::SetUp();
        CListaManagers& managers = *CContextoJuego::m_pListaManagers;
        managers.SetSize(1);
        managers[0].m_nEquipo = kClub;
        m_pOficina->m_nIndiceManager = 0;
        ASSERT_NE(Temporada(), nullptr);
        ASSERT_NE(Global(), nullptr);
    }
    static CEstadisticasManager* Temporada() { return (*CContextoJuego::m_pListaManagers)[0].GetRecordsTemporada(); }
    static CEstadisticasManager* Global() { return (*CContextoJuego::m_pListaManagers)[0].GetRecordsTotales(); }
    template <class T>
    static void Fijar(CRecordManager<T>& r, T valor, CEquipo* otro = nullptr, uint32_t ano = 2000)
    {
        r.m_Valor = valor;
        r.m_Marca.m_pEquipo = &Club();
        r.m_Marca.m_pOtro = otro;
        r.m_Marca.m_nAno = ano;
    }
    // A block with every one of the twenty records set.
    static void Llenar(CEstadisticasManager& b)
    {
        Fijar<uint32_t>(b.m_AsistenciaMaxima, 45210, &Equipo(kRival));
        Fijar<uint32_t>(b.m_AsistenciaMinima, 980, &Equipo(kOtro));
        Fijar<uint32_t>(b.m_AsistenciaMedia, 21000);
        Fijar(b.m_VictoriaLocal, CMarcador{5, 0}, &Equipo(kRival));
        Fijar(b.m_DerrotaLocal, CMarcador{1, 4}, &Equipo(kOtro));
        Fijar(b.m_VictoriaVisitante, CMarcador{0, 3}, &Equipo(kRival));
        Fijar(b.m_DerrotaVisitante, CMarcador{2, 0}, &Equipo(kOtro));
        Fijar(b.m_FichajeMasCaro, 1500000.0f, &Equipo(kRival));
        Fijar(b.m_VentaMasCara, 250000.0f, &Equipo(kOtro));
        Fijar(b.m_Ingresos, 9000000.0f);
        Fijar(b.m_Gastos, 7000000.0f);
        Fijar(b.m_Saldo, 2000000.0f);
        Fijar<uint32_t>(b.m_GolesFavorLiga, 71);
        Fijar<uint32_t>(b.m_GolesContraLiga, 33);
        Fijar<uint32_t>(b.m_Valor1, 80);
        Fijar<uint32_t>(b.m_Valor2, 41);
        Fijar<uint32_t>(b.m_VictoriasLiga, 24);
        Fijar<uint32_t>(b.m_DerrotasLiga, 6);
        Fijar<uint32_t>(b.m_EmpatesLiga, 8);
        Fijar<uint32_t>(b.m_Valor3, 30);
    }
    static std::string Valor(const CEstadisticasManager& b, int r, bool temporada)
    {
        char s[256];
        return KLBWinRecordManager::TextoValor(s, sizeof s, b, r, temporada);
    }
};

TEST_F(RecordsManager, EachRowReadsItsRecordAndTheSeasonRowsHideInTheSeasonView)
{
    CEstadisticasManager b;
    Llenar(b);
    const struct {
        int fila;
        const char* global;  // the value in the global view
        bool oculta;         // "--" in the season view though set
    } casos[] = {
        {0, "45.210", false},    {1, "980", false},       {2, "21.000", false},    {3, "5 - 0", false},
        {4, "1 - 4", false},     {5, "0 - 3", false},     {6, "2 - 0", false},     {7, "1.500.000", false},
        {8, "250.000", false},      {9, "9.000.000", false}, {10, "7.000.000", false}, {11, "2.000.000", false},
        {12, "71", true},        {13, "33", true},        {14, "80", true},        {15, "41", true},
        {16, "24", true},        {17, "6", true},         {18, "8", true},         {19, "30", true},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Valor(b, c.fila, false), c.global) << c.fila;
        EXPECT_EQ(Valor(b, c.fila, true), c.oculta ? "--" : c.global) << c.fila;
        EXPECT_TRUE(KLBWinRecordManager::ContextoVisible(b, c.fila, false)) << c.fila;
        EXPECT_EQ(KLBWinRecordManager::ContextoVisible(b, c.fila, true), !c.oculta) << c.fila;
    }
    // The attendances group thousands as the game's language does (English read "19.188").
    {
        CIdiomaRestaurado idioma(true);
        const struct {
            int32_t idioma;
            const char* maxima;
            const char* media;
        } idiomas[] = {{textos::kIdiomaIngles, "45,210", "21,000"}, {textos::kIdiomaFrances, "45 210", "21 000"}};
        for (const auto& i : idiomas) {
            textos::principal::AplicarIdiomaJuego(i.idioma);
            EXPECT_EQ(Valor(b, 0, false), i.maxima) << "language " << i.idioma;
            EXPECT_EQ(Valor(b, 2, false), i.media) << "language " << i.idioma;
        }
    }
    // The money records are written one way, as a column: a first season's losses and its balance
    // read "458.741.700" over "-458,7 Mio." in German, and 250,000 carried the unit the millions
    // above it did not.
    {
        CIdiomaRestaurado idioma(true);
        CEstadisticasManager perdidas;
        Llenar(perdidas);
        Fijar(perdidas.m_Ingresos, 0.0f);
        Fijar(perdidas.m_Gastos, 458741700.0f);
        Fijar(perdidas.m_Saldo, -458741700.0f);
        for (int32_t lengua = 1; lengua <= 7; ++lengua) {
            textos::principal::AplicarIdiomaJuego(lengua);
            std::vector<std::string> valores;
            for (int r = 7; r <= 11; ++r)
                valores.push_back(Valor(perdidas, r, false));
            const std::string& gastos = valores[3];
            const std::string& saldo = valores[4];
            EXPECT_EQ(saldo, "-" + gastos) << "language " << lengua;
            // One unit for the column: each value ends as the others do.
            auto cola = [](const std::string& v) { return v.substr(v.find_last_of("0123456789") + 1); };
            for (const std::string& v : valores)
                EXPECT_EQ(cola(v), cola(gastos)) << v << " | " << gastos << ", language " << lengua;
        }
    }
    // A fresh block has set nothing: every row reads "--" with no context, whatever its value
    // (the lowest attendance starts at 100,000,000, the fewest points at 200).
    CEstadisticasManager vacio;
    for (int r = 0; r < KLBWinRecordManager::kNumRecords; ++r) {
        EXPECT_EQ(Valor(vacio, r, false), "--") << r;
        EXPECT_FALSE(KLBWinRecordManager::ContextoVisible(vacio, r, false)) << r;
    }
}

TEST_F(RecordsManager, TheTableScrollsOverTheTwentyRecordsWithTheirClubsAndSeasons)
{
    Llenar(*Temporada());
    KLBWinRecordManager& p = Abrir();
    EXPECT_TRUE(p.MuestraTemporada());
    std::vector<std::string> t = Textos(Dibujar(), &p.Tabla());
    EXPECT_TRUE(Contiene(t, tx_klbwinrecordmanager::TX_RECORD[0]));
    EXPECT_TRUE(Contiene(t, tx_klbwinrecordmanager::TX_RECORD[15]));
    EXPECT_FALSE(Contiene(t, tx_klbwinrecordmanager::TX_RECORD[16]));
    // Highest attendance against Sur: both clubs, the separator and the season 2000/01.
    EXPECT_TRUE(Contiene(t, "45.210"));
    EXPECT_TRUE(Contiene(t, "Sur"));
    EXPECT_TRUE(Contiene(t, " - "));
    EXPECT_TRUE(Contiene(t, "2000/01"));
    EXPECT_FALSE(Contiene(t, "71"));  // most goals for: a season row, hidden in this view

    p.Scroll().SetPos(KLBWinRecordManager::kNumRecords - KLBWinRecordManager::kFilasVisibles, true);
    GFXProcesarMensajes();
    t = Textos(Dibujar(), &p.Tabla());
    EXPECT_FALSE(Contiene(t, tx_klbwinrecordmanager::TX_RECORD[3]));
    EXPECT_TRUE(Contiene(t, tx_klbwinrecordmanager::TX_RECORD[4]));
    EXPECT_TRUE(Contiene(t, tx_klbwinrecordmanager::TX_RECORD[19]));
}

TEST_F(RecordsManager, TheViewButtonsSwitchBlocksAndTheirMarks)
{
    Fijar<uint32_t>(Global()->m_GolesFavorLiga, 88);
    Fijar<uint32_t>(Global()->m_AsistenciaMedia, 12345);  // only the club: no separator
    KLBWinRecordManager& p = Abrir();
    CRORIridow* temporada = GFXBuscarControl(&p, KLBWinRecordManager::kIdTemporada);
    CRORIridow* global = GFXBuscarControl(&p, KLBWinRecordManager::kIdGlobal);
    ASSERT_NE(temporada, nullptr);
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(static_cast<CBotonCasilla*>(temporada)->GetCheck(), 1);
    EXPECT_EQ(static_cast<CBotonCasilla*>(global)->GetCheck(), 0);

    ASSERT_TRUE(Pulsar(global));
    EXPECT_EQ(p.GetBloqueMostrado(), Global());
    EXPECT_FALSE(p.MuestraTemporada());
    EXPECT_EQ(static_cast<CBotonCasilla*>(temporada)->GetCheck(), 0);
    EXPECT_EQ(static_cast<CBotonCasilla*>(global)->GetCheck(), 1);
    std::vector<std::string> t = Textos(Dibujar(), &p.Tabla());
    EXPECT_TRUE(Contiene(t, "12.345"));
    EXPECT_TRUE(Contiene(t, "Norte"));
    EXPECT_FALSE(Contiene(t, " - "));
    EXPECT_TRUE(Contiene(t, "88"));

    ASSERT_TRUE(Pulsar(temporada));
    EXPECT_EQ(p.GetBloqueMostrado(), Temporada());
    EXPECT_FALSE(Contiene(Textos(Dibujar(), &p.Tabla()), "12.345"));
}

// Long club names stand whole in the clubs' columns, clear of the " - " between them and of the
// season beside them: "Dornerhauser" ran into its season, "Dornerhauser2000/01".
TEST_F(RecordsManager, LongClubNamesStandClearOfTheSeason)
{
    Club().SetNombreCorto("Oakingdalemoor");
    Equipo(kRival).SetNombreCorto("Dornerhauser");
    Equipo(kOtro).SetNombreCorto("Chesleymouth");
    Llenar(*Global());
    KLBWinRecordManager& p = Abrir();
    ASSERT_TRUE(Pulsar(GFXBuscarControl(&p, KLBWinRecordManager::kIdGlobal)));
    CGFXSurface lienzo;
    ASSERT_TRUE(lienzo.Create(p.Tabla().Width(), p.Tabla().Height(), 32));
    const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(p.Tabla(), lienzo);
    int nombres = 0;
    for (const GFXTextoDibujado& t : dibujados)
        nombres += t.texto == "Dornerhauser" || t.texto == "Chesleymouth";
    EXPECT_GE(nombres, 4) << "the rivals' names are drawn";
}

TEST_F(RecordsManager, TheIdealElevenShowsOnlyNamedEntries)
{
    COnceManager& portero = Temporada()->m_aOnce[0];
    std::snprintf(portero.m_szNombre, sizeof portero.m_szNombre, "Zamorano");
    portero.m_nValoracion = 77;
    portero.m_nDemarcacion = 0;
    COnceManager& delantero = Temporada()->m_aOnce[10];
    std::snprintf(delantero.m_szNombre, sizeof delantero.m_szNombre, "Ruiz");
    delantero.m_nValoracion = 64;
    delantero.m_nDemarcacion = 3;
    KLBWinRecordManager& p = Abrir();
    const std::vector<std::string> t = Textos(Dibujar(), &p);
    EXPECT_TRUE(Contiene(t, tx_klbwinrecordmanager::TX_ONCEIDEAL));
    EXPECT_TRUE(Contiene(t, "Zamorano"));
    EXPECT_TRUE(Contiene(t, "77"));
    EXPECT_TRUE(Contiene(t, tx_MIXED::TX_DEMARC1[0]));
    EXPECT_TRUE(Contiene(t, "Ruiz"));
    EXPECT_TRUE(Contiene(t, "11"));
    EXPECT_TRUE(Contiene(t, tx_MIXED::TX_DEMARC1[3]));
    // Entries 2 to 10 have no name: their numbers are not drawn.
    for (int k = 2; k <= 10; ++k)
        EXPECT_FALSE(Contiene(t, std::to_string(k))) << k;
}

// The view buttons are as big as their picture, apart, and right of the eleven's title: their captions
// stood on the picture's lower edge, the control ten pixels taller than what it draws.
TEST_F(RecordsManager, TheViewButtonsAreTheSizeOfTheirPicture)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    KLBWinRecordManager& p = Abrir();
    const CGFXSurface& imagen = p.ImagenesBotones().m_Off;
    ASSERT_FALSE(imagen.IsEmpty());
    for (CBotonCasilla* b : {&p.BotonTemporada(), &p.BotonGlobal()}) {
        SCOPED_TRACE(b->GetText());
        EXPECT_EQ(b->GetRect().Width(), imagen.Width());
        EXPECT_EQ(b->GetRect().Height(), imagen.Height());
        EXPECT_LE(b->GetRect().right, 670) << "into the section panel";
    }
    EXPECT_TRUE(p.BotonTemporada().GetRect().Interseccion(p.BotonGlobal().GetRect()).IsEmpty());
}

// Each row of the ideal eleven keeps its number, its foot's picture and its name apart (the foot
// stood over the number, "i1" for "1").
TEST_F(RecordsManager, TheIdealElevensFootStandsClearOfItsNumber)
{
    const CGraficosGlobalesPrueba graficos;
    ASSERT_TRUE(graficos.Cargados());
    for (int k = 0; k < CEstadisticasManager::kNumOnce; ++k) {
        COnceManager& e = Temporada()->m_aOnce[k];
        std::snprintf(e.m_szNombre, sizeof e.m_szNombre, "Jugador%d", k);
        e.m_nValoracion = 70;
        e.m_nDemarcacion = 1;
        e.m_nExtendido = static_cast<uint8_t>(k % 3);
    }
    KLBWinRecordManager& p = Abrir();
    const std::vector<GFXLlamadaDibujo> llamadas = Dibujar();
    int pies = 0;
    for (const GFXLlamadaDibujo& pie : llamadas) {
        if (pie.ventana != &p || (pie.operacion != "DrawMix" && pie.operacion != "DrawBitmap") ||
            pie.rc.Width() != 12)
            continue;
        ++pies;
        for (const GFXLlamadaDibujo& t : llamadas)
            if (t.ventana == &p && t.operacion == "Text" && t.rc.top < pie.rc.bottom && t.rc.bottom > pie.rc.top) {
                SCOPED_TRACE(t.texto);
                EXPECT_TRUE(t.rc.Interseccion(pie.rc).IsEmpty()) << "the foot stands over a text of its row";
            }
    }
    EXPECT_EQ(pies, CEstadisticasManager::kNumOnce) << "a foot for every row";
}

// Before any season has ended the global block holds nothing: the screen says that the records fill
// as seasons are played; once a record or an entry of the eleven is kept, or in the season view, it
// does not.
TEST_F(RecordsManager, AnEmptyGlobalBlockSaysTheRecordsFillAsSeasonsArePlayed)
{
    const auto aviso = [](const std::vector<std::string>& t) {
        for (std::string x : t) {
            for (char& c : x)
                if (c == '\n')
                    c = ' ';
            if (x == tx_klbwinrecordmanager::TX_SINRECORDS)
                return true;
        }
        return false;
    };
    const struct {
        const char* caso;
        void (*preparar)(CEstadisticasManager&);
        bool global;  // the global view shown
        bool aviso;
    } casos[] = {
        {"nothing kept, global view", [](CEstadisticasManager&) {}, true, true},
        {"nothing kept, season view", [](CEstadisticasManager&) {}, false, false},
        {"one record kept", [](CEstadisticasManager& b) { Fijar<uint32_t>(b.m_AsistenciaMaxima, 30000); }, true, false},
        {"one player in the eleven",
         [](CEstadisticasManager& b) { std::snprintf(b.m_aOnce[4].m_szNombre, sizeof b.m_aOnce[4].m_szNombre, "Ruiz"); },
         true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        *Global() = CEstadisticasManager();
        c.preparar(*Global());
        EXPECT_EQ(KLBWinRecordManager::BloqueVacio(*Global()), c.aviso || !c.global);
        KLBWinRecordManager& p = Abrir();
        if (c.global)
            ASSERT_TRUE(Pulsar(GFXBuscarControl(&p, KLBWinRecordManager::kIdGlobal)));
        EXPECT_EQ(aviso(Textos(Dibujar(), &p)), c.aviso);
    }
}

TEST_F(RecordsManager, AClubWithoutAManagerShowsNoBlock)
{
    m_pOficina->m_nIndiceManager = 5;  // no such manager
    KLBWinRecordManager& p = Abrir();
    EXPECT_EQ(p.GetBloqueMostrado(), nullptr);
    EXPECT_TRUE(Textos(Dibujar(), &p.Tabla()).empty());
}

// The table's heads stand whole and apart in every language, the average's three letters ("MOY",
// "AVG") in a face of the heads', no longer in the smallest face of all.
TEST_F(RecordsManager, TheTablesHeadsStandWholeInEveryLanguage)
{
    CIdiomaRestaurado idioma(true);
    const CGFXFontInfo* estrecha = GFXGetFontInfo("helncb9");
    ASSERT_NE(estrecha, nullptr);
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        KLBWinRecordManager& p = Abrir();
        CGFXSurface lienzo;
        ASSERT_TRUE(lienzo.Create(p.Width(), p.Height(), 32));
        const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(p, lienzo);
        ComprobarEnCaraAlMenos(dibujados, tx_MIXED::TX_ME, *estrecha);
    }
}

}  // namespace
