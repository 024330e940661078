// The cup results pages, headless: fake cups in chosen phases opened through Abrir and stepped with
// the round header's commands 3 and 4: the round each phase opens on, the arrows, the views built and
// closed, the scores kept back until a round is complete, the finalists and the final.
#include <memory>
#include <string>

#include "competitions/copanacional.h"
#include "competitions/idscompeticion.h"
#include "core/enesimacadena.h"
#include "core/listacompeticiones.h"
#include "entorno_pantallas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "competitions/espana/coparey.h"
#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "screens/competitions/cups/copasinglesas.h"
#include "screens/competitions/cups/copasnacionales.h"
#include "screens/competitions/cups/copasrey.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"

namespace {

// A national cup whose phase, matches, finalists and champion the test sets.
class CCopaNacFalsa : public CCopaNacional {
public:
    explicit CCopaNacFalsa(int32_t id) : CCopaNacional(id) { PrepararRondas(false); }
    const char* Etiqueta() const override { return "CFALSA"; }
    const char* Prefijo() const override { return "cf"; }
    int32_t IdPrimera() const override { return 1000; }
    int32_t IdSegunda() const override { return 1001; }
    int Pais() const override { return 22; }
    CNXDate FechaRondaBase(int) const override { return CNXDate(1, 1, 2001); }
    uint16_t EstadioFinal() const override { return 0; }
    const char* NombreRonda(int) const override { return ""; }
    const uint16_t* PrimeraDefecto() const override { return kVacia; }
    const uint16_t* SegundaDefecto() const override { return kVacia; }
    CCopaNacional* CrearVacia() const override { return nullptr; }
    const char* GetImagenTrofeoGrande(int) override { return "Graficos\\copas\\big\\falsa.bmp"; }
    const char* GetImagenResultados(int) override { return "Graficos\\copas\\resultado_competiciones\\falsa.bmp"; }

    void PonerFase(int f) { m_nFase = f; }
    void PonerCampeon(uint16_t c) { m_nCampeon = c; }
    // Match i of round r between two clubs, played with that score when asked.
    CPartido& Partido(int r, int i, uint16_t local, uint16_t visitante, int gl = -1, int gv = -1)
    {
        CPartido& p = PartidosRonda(r)[i];
        p.m_nLocal = local;
        p.m_nVisitante = visitante;
        if (gl >= 0) {
            p.m_nGolesLocal = static_cast<uint8_t>(gl);
            p.m_nGolesVisitante = static_cast<uint8_t>(gv);
            p.m_bJugado = 1;
        }
        return p;
    }

private:
    static constexpr uint16_t kVacia[1] = {0};
};

class ResultadosCopas : public PruebaPantallas {
protected:
    void SetUp() override
    {
        PruebaPantallas::SetUp();
        // The main window object only keeps the open mode: not created, it takes no clicks.
        m_pPrincipal = std::make_unique<CGFXMainWindow>();
        CResultadosCopaNacional::Instalar();
    }
    void TearDown() override
    {
        m_pPagina.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        m_aCopas.clear();
        m_pPrincipal.reset();
        GFXIniciarPruebas();
        PruebaPantallas::TearDown();
    }
    CCopaNacFalsa& Copa(int32_t id, int fase)
    {
        m_aCopas.push_back(std::make_unique<CCopaNacFalsa>(id));
        CCopaNacFalsa& c = *m_aCopas.back();
        c.PonerFase(fase);
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&c);
        return c;
    }
    // The cup's page made by the cup and opened in the screen for club 10.
    CResultadosCopaNacional& Abrir(CCopaNacFalsa& copa)
    {
        m_pPagina.reset(dynamic_cast<CResultadosCopaNacional*>(copa.CrearPaginaPrincipal(0)));
        EXPECT_NE(m_pPagina, nullptr);
        EXPECT_TRUE(m_pPagina->Abrir(&m_Pantalla, &copa, 1, 10));
        return *m_pPagina;
    }
    static bool Activa(CGFXButtonControl& b) { return b.IsCreated() && b.IsEnabled(); }
    void Comando(CVentanaResultadosCopa& p, uint32_t id)
    {
        m_pPrincipal->SetOpenMode(0);
        CGFXButtonControl& b = id == CCabeceraRondas::kIdAnterior ? p.Cabecera().Anterior() : p.Cabecera().Siguiente();
        // A click at the arrow's place: a disabled arrow takes none.
        const bool activa = b.IsEnabled();
        GFXPostClick(&b);
        GFXProcesarMensajes();
        if (activa)
            EXPECT_EQ(m_pPrincipal->GetOpenMode(), 4) << "every arrow command ends with open mode 4";
        else
            EXPECT_EQ(m_pPrincipal->GetOpenMode(), 0);
    }

    std::unique_ptr<CGFXMainWindow> m_pPrincipal;
    std::vector<std::unique_ptr<CCopaNacFalsa>> m_aCopas;
    std::unique_ptr<CResultadosCopaNacional> m_pPagina;
};

TEST_F(ResultadosCopas, LaRondaDeAperturaYLasFlechasSegunLaFase)
{
    struct Caso {
        int32_t copa;
        int fase;
        int ronda;
        bool anterior, siguiente;
        const char* nombre;
    };
    const std::string cuartos = EnesimaCadena(tx_comp::TX_1_4, 1);
    const Caso casos[] = {
        {IdComp::kCopaFrancia, 0, 0, false, false, tx_comp::TX_RONDA1},
        {IdComp::kCopaFrancia, 1, 1, false, false, tx_comp::TX_RONDA1},
        {IdComp::kCopaAlemania, 1, 1, false, false, tx_comp::TX_RONDA2},
        {IdComp::kCopaEscocia, 2, 2, true, false, tx_comp::TX_RONDA3},
        {IdComp::kCopaHolanda, 3, 3, true, false, cuartos.c_str()},
        {IdComp::kCopaBelgica, 4, 4, true, false, tx_comp::TX_SEMI_MIN},
        {IdComp::kCopaPortugal, 5, 5, true, false, tx_comp::TX_FINAL},
        // A finished cup opens on its final.
        {IdComp::kCopaFrancia, 6, 5, true, false, tx_comp::TX_FINAL},
    };
    for (const Caso& c : casos) {
        CResultadosCopaNacional& p = Abrir(Copa(c.copa, c.fase));
        EXPECT_EQ(p.GetRonda(), c.ronda) << c.copa << " phase " << c.fase;
        EXPECT_EQ(p.Cabecera().GetRonda(), c.ronda);
        EXPECT_EQ(Activa(p.Cabecera().Anterior()), c.anterior) << c.copa << " phase " << c.fase;
        EXPECT_EQ(Activa(p.Cabecera().Siguiente()), c.siguiente) << c.copa << " phase " << c.fase;
        EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), c.nombre) << c.copa << " phase " << c.fase;
        m_pPagina.reset();
    }
    // A cup that is not running does not open.
    CCopaNacFalsa& parada = Copa(IdComp::kCopaFrancia, CCopaNacional::kFaseSinSortear);
    std::unique_ptr<CPaginaCompeticion> pagina(parada.CrearPaginaPrincipal(0));
    ASSERT_NE(pagina, nullptr);
    EXPECT_FALSE(pagina->PuedeAbrir(nullptr, &parada));
    EXPECT_TRUE(pagina->PuedeAbrir(nullptr, &Copa(IdComp::kCopaFrancia, 0)));
}

TEST_F(ResultadosCopas, LasFlechasRecorrenLasRondasQueLaFaseAlcanzo)
{
    CResultadosCopaNacional& p = Abrir(Copa(IdComp::kCopaAlemania, 4));
    ASSERT_EQ(p.GetRonda(), 4);
    // Back to 3, 2, 1; round 1 has no previous arrow, so round 0 stays out of reach.
    const int esperadas[] = {3, 2, 1, 1};
    for (int r : esperadas) {
        Comando(p, CCabeceraRondas::kIdAnterior);
        EXPECT_EQ(p.GetRonda(), r);
    }
    EXPECT_FALSE(Activa(p.Cabecera().Anterior()));
    EXPECT_TRUE(Activa(p.Cabecera().Siguiente()));
    // Forward to the phase's round, where next goes out.
    for (int r : {2, 3, 4}) {
        Comando(p, CCabeceraRondas::kIdSiguiente);
        EXPECT_EQ(p.GetRonda(), r);
    }
    EXPECT_FALSE(Activa(p.Cabecera().Siguiente()));
    Comando(p, CCabeceraRondas::kIdSiguiente);
    EXPECT_EQ(p.GetRonda(), 4) << "a disabled next arrow takes no click";
    // Round 1's previous command, sent straight, changes nothing but still sets open mode 4.
    p.Cabecera().SetRonda(1);
    m_pPrincipal->SetOpenMode(0);
    p.Cabecera().RondaAnterior();
    EXPECT_EQ(p.GetRonda(), 1);
    EXPECT_EQ(m_pPrincipal->GetOpenMode(), 4);

    // A finished cup steps from the final back to the semi-finals; next stays off in the final.
    CResultadosCopaNacional& f = Abrir(Copa(IdComp::kCopaFrancia, 6));
    Comando(f, CCabeceraRondas::kIdSiguiente);
    EXPECT_EQ(f.GetRonda(), 5);
    EXPECT_FALSE(Activa(f.Cabecera().Siguiente()));
    Comando(f, CCabeceraRondas::kIdAnterior);
    EXPECT_EQ(f.GetRonda(), 4);
    EXPECT_TRUE(Activa(f.Cabecera().Siguiente()));
}

TEST_F(ResultadosCopas, UnaRondaFueraDeLaCopaDiceErrorYNoCambiaNada)
{
    CResultadosCopaNacional& p = Abrir(Copa(IdComp::kCopaFrancia, 3));
    const int abiertos = p.WidgetsAbiertos();
    for (int r : {-1, 7, 9}) {
        p.Cabecera().SetRonda(r);
        EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), "ERROR") << r;
        EXPECT_EQ(p.GetRonda(), 3) << "the page is not told";
        EXPECT_EQ(p.WidgetsAbiertos(), abiertos);
        EXPECT_TRUE(Activa(p.Cabecera().Anterior()));
        EXPECT_TRUE(Activa(p.Cabecera().Siguiente()));
    }
}

TEST_F(ResultadosCopas, CadaRondaCierraLaAnteriorYNoPasaDeLaFase)
{
    CCopaNacFalsa& copa = Copa(IdComp::kCopaAlemania, 3);
    CResultadosCopaNacional& p = Abrir(copa);
    // Round 3: the four quarter-final panels and nothing else.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(p.Panel(i).IsCreated()) << i;
    EXPECT_EQ(p.WidgetsAbiertos(), 4);
    p.MostrarRonda(2);
    EXPECT_TRUE(p.Marcador().IsCreated());
    EXPECT_TRUE(p.VentanaRonda().IsCreated());
    EXPECT_EQ(p.WidgetsAbiertos(), 2) << "the panels closed before the board was built";
    // The same round again rebuilds nothing.
    CMarcadorEliminatoria* antes = &p.Marcador();
    p.MostrarRonda(2);
    EXPECT_EQ(&p.Marcador(), antes);
    EXPECT_EQ(p.WidgetsAbiertos(), 2);
    // Beyond the phase: the old widgets go and nothing new comes.
    p.MostrarRonda(4);
    EXPECT_EQ(p.GetRonda(), 4);
    EXPECT_EQ(p.WidgetsAbiertos(), 0);
    p.MostrarRonda(1);
    EXPECT_TRUE(p.ListaRonda().IsCreated());
    EXPECT_EQ(p.ListaRonda().NumEliminatorias(), 16);
}

TEST_F(ResultadosCopas, LosCuartosNoMuestranResultadoHastaJugarseLosCuatro)
{
    CCopaNacFalsa& copa = Copa(IdComp::kCopaAlemania, 3);
    copa.Partido(3, 0, 10, 20, 2, 1);
    copa.Partido(3, 1, 30, 40, 0, 1);
    copa.Partido(3, 2, 10, 30, 1, 1);
    copa.Partido(3, 3, 20, 40);
    CResultadosCopaNacional& p = Abrir(copa);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.Panel(i).Primero().m_nLocal, copa.PartidosRonda(3)[i].m_nLocal) << i;
        EXPECT_FALSE(p.Panel(i).Primero().m_bJugado) << "panel " << i << " shows no score while one is unplayed";
    }
    copa.Partido(3, 3, 20, 40, 3, 0);
    p.MostrarRonda(2);
    p.MostrarRonda(3);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(p.Panel(i).Primero().m_bJugado) << i;
}

TEST_F(ResultadosCopas, ElFinalista1EsElDeLaPrimeraSemifinalSeaCualSeaElOrden)
{
    CCopaNacFalsa& copa = Copa(IdComp::kCopaBelgica, 4);
    copa.Partido(4, 0, 10, 20);
    copa.Partido(4, 1, 30, 40);
    // Qualified in the other order: the second semi-final's winner came first.
    copa.EquiposRonda(5)[0] = 40;
    copa.EquiposRonda(5)[1] = 10;
    CResultadosCopaNacional& p = Abrir(copa);
    EXPECT_STREQ(p.Caja(0).Titulo().GetText(), tx_comp::TX_SEMIFINAL1);
    EXPECT_STREQ(p.Caja(1).Titulo().GetText(), tx_comp::TX_SEMIFINAL2);
    // Not played yet: the cards show their captions and no club.
    EXPECT_STREQ(p.Ficha(0).Titulo().GetText(), tx_comp::TX_FINALISTA1);
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "");
    EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "");

    copa.Partido(4, 0, 10, 20, 2, 0);
    copa.Partido(4, 1, 30, 40, 0, 1);
    p.MostrarRonda(3);
    p.MostrarRonda(4);
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "Norte");
    EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "Oeste");
    // The French cup's two boxes carry the result caption.
    CCopaNacFalsa& francia = Copa(IdComp::kCopaFrancia, 4);
    CResultadosCopaNacional& f = Abrir(francia);
    EXPECT_STREQ(f.Caja(0).Titulo().GetText(), tx_comp::TX_RESULTADO);
    EXPECT_STREQ(f.Caja(1).Titulo().GetText(), tx_comp::TX_RESULTADO);
}

TEST_F(ResultadosCopas, LaFinalConPenaltisYElTrofeoCentrado)
{
    struct Caso {
        int ancho, alto;
        CRectangulo esperado;
    };
    // Halves truncated: 188 - 61 / 2 = 158, 383 - 77 / 2 = 345.
    const Caso casos[] = {{61, 77, CRectangulo(158, 345, 219, 422)}, {40, 20, CRectangulo(168, 373, 208, 393)}};
    for (const Caso& c : casos) {
        EscribirBmp("Graficos\\copas\\big\\falsa.bmp", c.ancho, c.alto, 0x808080);
        CCopaNacFalsa& copa = Copa(IdComp::kCopaHolanda, 6);
        CPartido& final = copa.Partido(5, 0, 10, 20, 1, 1);
        final.m_bPenaltisJugados = 1;
        copa.PonerCampeon(20);
        CResultadosCopaNacional& p = Abrir(copa);
        ASSERT_EQ(p.GetRonda(), 5);
        EXPECT_EQ(p.Trofeo().GetRect(), c.esperado) << c.ancho << " x " << c.alto;
        const std::string titulo = p.Ganador().Titulo().GetText();
        EXPECT_NE(titulo.find(tx_comp::TX_PORPENALTIES), std::string::npos) << titulo;
        EXPECT_STREQ(p.Ganador().Nombre().GetText(), "Sur");
        EXPECT_TRUE(p.InfoFinal().IsCreated());
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
    }
    // The final not yet played: no winner and no penalties note.
    CCopaNacFalsa& copa = Copa(IdComp::kCopaHolanda, 5);
    copa.Partido(5, 0, 10, 20);
    CResultadosCopaNacional& p = Abrir(copa);
    EXPECT_EQ(std::string(p.Ganador().Titulo().GetText()).find(tx_comp::TX_PORPENALTIES), std::string::npos);
    EXPECT_FALSE(p.Ganador().Nombre().IsCreated() && *p.Ganador().Nombre().GetText());
}

TEST_F(ResultadosCopas, SinLaCopaEnLaListaLaCabeceraNoMuestraEmblemaNiFalla)
{
    // The cup is not in the competition list: its emblem cannot be looked up, the header still opens.
    CCopaNacFalsa suelta(IdComp::kCopaAlemania);
    suelta.PonerFase(2);
    m_pPagina.reset(dynamic_cast<CResultadosCopaNacional*>(suelta.CrearPaginaPrincipal(0)));
    ASSERT_NE(m_pPagina, nullptr);
    ASSERT_TRUE(m_pPagina->Abrir(&m_Pantalla, &suelta, 1, 10));
    EXPECT_TRUE(m_pPagina->Cabecera().Emblema().GetImagen().IsEmpty());
    EXPECT_EQ(m_pPagina->GetRonda(), 2);
    // Another competition than the page's cup does not open.
    std::unique_ptr<CPaginaCompeticion> otra(Copa(IdComp::kCopaFrancia, 2).CrearPaginaPrincipal(0));
    EXPECT_FALSE(otra->Abrir(&m_Pantalla, &suelta, 1, 10));
}

// The English cups with the phase, matches and champion the test sets.
template <class COPA>
class CCopaIngFalsa : public COPA {
public:
    CCopaIngFalsa() { this->PrepararRondas(false); }
    void PonerFase(int f) { this->m_nFase = f; }
    void PonerCampeon(uint16_t c) { this->m_idCampeon = c; }
    CPartido& Primero(int r, int i) { return this->Partidos(r)[i]; }
};
using CFAFalsa = CCopaIngFalsa<CCopaInglesa>;
class CLigaIngFalsa : public CCopaIngFalsa<CCopaLigaInglesa> {
public:
    CPartido& Segundo(int r, int i) { return PartidosVuelta(r)[i]; }
};
class CFAReplays : public CFAFalsa {
public:
    CPartido& Segundo(int r, int i) { return Repeticiones(r)[i]; }
};

void PonerPartidoIng(CPartido& p, uint16_t local, uint16_t visitante, int gl = -1, int gv = -1)
{
    p.m_nLocal = local;
    p.m_nVisitante = visitante;
    if (gl >= 0) {
        p.m_nGolesLocal = static_cast<uint8_t>(gl);
        p.m_nGolesVisitante = static_cast<uint8_t>(gv);
        p.m_bJugado = 1;
    }
}

class ResultadosCopasIng : public ResultadosCopas {
protected:
    void SetUp() override
    {
        ResultadosCopas::SetUp();
        CResultadosCopaInglesa::Instalar();
    }
    void TearDown() override
    {
        m_pIng.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        ResultadosCopas::TearDown();
    }
    template <class C>
    CResultadosCopaInglesa& AbrirIng(C& copa)
    {
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&copa);
        m_pIng.reset(dynamic_cast<CResultadosCopaInglesa*>(copa.CrearPaginaPrincipal(0)));
        EXPECT_NE(m_pIng, nullptr);
        EXPECT_TRUE(m_pIng->Abrir(&m_Pantalla, &copa, 1, 10));
        return *m_pIng;
    }
    std::unique_ptr<CResultadosCopaInglesa> m_pIng;
};

TEST_F(ResultadosCopasIng, LaRondaDeAperturaDeLasDosCopas)
{
    struct Caso {
        bool fa;
        int fase, ronda;
        bool anterior, siguiente;
        const char* nombre;
    };
    const Caso casos[] = {
        {false, 0, 0, false, false, tx_comp::TX_RONDA1}, {false, 3, 3, true, false, tx_comp::TX_RONDA4},
        {false, 7, 6, true, false, tx_comp::TX_FINAL},   {true, 4, 4, true, false, tx_comp::TX_OBJ4},
        {true, 8, 7, true, false, tx_comp::TX_FINAL},    {true, 0, 0, false, false, tx_comp::TX_RONDA1},
    };
    for (const Caso& c : casos) {
        CLigaIngFalsa liga;
        CFAFalsa fa;
        liga.PonerFase(c.fase);
        fa.PonerFase(c.fase);
        CResultadosCopaInglesa& p = c.fa ? AbrirIng(fa) : AbrirIng(liga);
        EXPECT_EQ(p.GetRonda(), c.ronda) << c.fa << " " << c.fase;
        EXPECT_EQ(Activa(p.Cabecera().Anterior()), c.anterior) << c.fa << " " << c.fase;
        EXPECT_EQ(Activa(p.Cabecera().Siguiente()), c.siguiente) << c.fa << " " << c.fase;
        EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), c.nombre);
        m_pIng.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
    }
    // Idle cups do not open.
    CLigaIngFalsa liga;
    CFAFalsa fa;
    std::unique_ptr<CPaginaCompeticion> pl(liga.CrearPaginaPrincipal(0)), pf(fa.CrearPaginaPrincipal(0));
    EXPECT_FALSE(pl->PuedeAbrir(nullptr, &liga));
    EXPECT_FALSE(pf->PuedeAbrir(nullptr, &fa));
}

TEST_F(ResultadosCopasIng, EnLaCopaDeLaLigaElAnteriorLlegaALaRondaCero)
{
    CLigaIngFalsa liga;
    liga.PonerFase(2);
    CResultadosCopaInglesa& p = AbrirIng(liga);
    EXPECT_TRUE(p.ListaRonda().IsCreated());
    Comando(p, CCabeceraRondas::kIdAnterior);
    Comando(p, CCabeceraRondas::kIdAnterior);
    EXPECT_EQ(p.GetRonda(), 0);
    EXPECT_FALSE(Activa(p.Cabecera().Anterior()));
    Comando(p, CCabeceraRondas::kIdAnterior);
    EXPECT_EQ(p.GetRonda(), 0) << "a disabled previous arrow changes nothing";
}

TEST_F(ResultadosCopasIng, SemifinalesConReplaysYLasFichasDeLosFinalistas)
{
    CFAReplays fa;
    fa.PonerFase(6);
    PonerPartidoIng(fa.Primero(6, 0), 10, 20, 1, 1);
    PonerPartidoIng(fa.Primero(6, 1), 30, 40, 2, 0);
    // The drawn semi-final's replay is scheduled, not played.
    PonerPartidoIng(fa.Segundo(6, 0), 20, 10);
    fa.Equipos(7)[1] = 30;
    CResultadosCopaInglesa& p = AbrirIng(fa);
    ASSERT_EQ(p.GetRonda(), 6);
    EXPECT_STREQ(p.Caja(2).Titulo().GetText(), tx_MIXED::TX_REPLAY);
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "") << "a replay still to play keeps both cards empty";
    EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "");
    PonerPartidoIng(fa.Segundo(6, 0), 20, 10, 0, 2);
    fa.Equipos(7)[0] = 10;
    p.MostrarRonda(5);
    p.MostrarRonda(6);
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "Norte");
    EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "Este");
}

TEST_F(ResultadosCopasIng, UnaFinalConReplayMuestraDosCajas)
{
    CFAReplays fa;
    fa.PonerFase(7);
    PonerPartidoIng(fa.Primero(7, 0), 10, 20, 0, 0);
    CResultadosCopaInglesa& p = AbrirIng(fa);
    EXPECT_TRUE(p.InfoFinal().IsCreated()) << "no replay yet: the match-info box";
    EXPECT_FALSE(p.Caja(4).IsCreated());
    // The replay has its clubs: two boxes even before it is played.
    PonerPartidoIng(fa.Segundo(7, 0), 20, 10);
    p.MostrarRonda(6);
    p.MostrarRonda(7);
    EXPECT_FALSE(p.InfoFinal().IsCreated());
    EXPECT_STREQ(p.Caja(4).Titulo().GetText(), tx_comp::TX_FINAL);
    EXPECT_STREQ(p.Caja(5).Titulo().GetText(), tx_MIXED::TX_REPLAY);
    EXPECT_TRUE(p.Ganador().IsCreated());
}

// The Spanish cup with the phase, rounds and final the test sets.
class CCopaReyFalsa : public CCopaRey {
public:
    CCopaReyFalsa() { PrepararDatos(false); }
    void PonerFase(int f) { m_nFase = f; }
};

class ResultadosCopaRey : public ResultadosCopas {
protected:
    void SetUp() override
    {
        ResultadosCopas::SetUp();
        CResultadosCopaRey::Instalar();
    }
    void TearDown() override
    {
        m_pRey.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        ResultadosCopas::TearDown();
    }
    CResultadosCopaRey& AbrirRey(CCopaReyFalsa& copa)
    {
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&copa);
        m_pRey.reset(dynamic_cast<CResultadosCopaRey*>(copa.CrearPaginaPrincipal(0)));
        EXPECT_NE(m_pRey, nullptr);
        EXPECT_TRUE(m_pRey->Abrir(&m_Pantalla, &copa, 1, 10));
        return *m_pRey;
    }
    std::unique_ptr<CResultadosCopaRey> m_pRey;
};

TEST_F(ResultadosCopaRey, LasFlechasYLaCabeceraSegunLaFase)
{
    {
        CCopaReyFalsa copa;
        copa.PonerFase(0);
        CResultadosCopaRey& p = AbrirRey(copa);
        EXPECT_EQ(p.GetRonda(), 0);
        EXPECT_FALSE(Activa(p.Cabecera().Anterior()));
        EXPECT_FALSE(Activa(p.Cabecera().Siguiente()));
        EXPECT_EQ(p.Cabecera().GetRect().left, 41) << "rounds 0 and 1 leave the header where it opened";
        EXPECT_EQ(p.Cabecera().GetRect().top, 88);
        m_pRey.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
    }
    {
        // A played final: both arrows on; a click on next only turns it off.
        CCopaReyFalsa copa;
        copa.PonerFase(CCopaRey::kFaseDecidida);
        CResultadosCopaRey& p = AbrirRey(copa);
        EXPECT_EQ(p.GetRonda(), 5);
        EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), tx_comp::TX_FINAL);
        EXPECT_TRUE(Activa(p.Cabecera().Anterior()));
        EXPECT_TRUE(Activa(p.Cabecera().Siguiente()));
        Comando(p, CCabeceraRondas::kIdSiguiente);
        EXPECT_EQ(p.GetRonda(), 5);
        EXPECT_FALSE(Activa(p.Cabecera().Siguiente()));
        m_pRey.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
    }
    {
        // Back from the quarter-finals: round 1 keeps the header where round 2 put it.
        CCopaReyFalsa copa;
        copa.PonerFase(3);
        CResultadosCopaRey& p = AbrirRey(copa);
        Comando(p, CCabeceraRondas::kIdAnterior);
        Comando(p, CCabeceraRondas::kIdAnterior);
        EXPECT_EQ(p.GetRonda(), 1);
        EXPECT_EQ(p.Cabecera().GetRect().left, 55);
        EXPECT_EQ(p.Cabecera().GetRect().top, 105);
        EXPECT_TRUE(p.ListaRonda().IsCreated());
    }
}

TEST_F(ResultadosCopaRey, SemifinalesConUnaVueltaSinJugar)
{
    CCopaReyFalsa copa;
    copa.PonerFase(4);
    CRondaCopaRey& semis = copa.Ronda(4);
    ASSERT_GE(semis.m_aPartidos.GetNum(), 4);
    semis.m_nNumEquipos = 4;
    const uint16_t clubes[4][2] = {{10, 20}, {30, 40}, {20, 10}, {40, 30}};
    for (int i = 0; i < 4; ++i) {
        semis.m_aPartidos[i].m_nLocal = clubes[i][0];
        semis.m_aPartidos[i].m_nVisitante = clubes[i][1];
        semis.m_aPartidos[i].m_bJugado = i < 3;
    }
    CResultadosCopaRey& p = AbrirRey(copa);
    ASSERT_EQ(p.GetRonda(), 4);
    EXPECT_STREQ(p.Caja(0).Titulo().GetText(), tx_MIXED::TX_IDA);
    EXPECT_STREQ(p.Caja(2).Titulo().GetText(), tx_MIXED::TX_VUELTA);
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "") << "the cards wait for all four matches";
    EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "");
}

}  // namespace
