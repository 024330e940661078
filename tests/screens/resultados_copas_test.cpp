// The cup results pages, headless: fake cups in chosen phases opened through Abrir and stepped with
// the round header's commands 3 and 4: the round each phase opens on, the arrows, the views built and
// closed, the scores kept back until a round is complete, the finalists and the final, whose winner is
// named when the champion screen opens the page as the final is decided.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "competitions/copanacional.h"
#include "competitions/enlacepantallascomp.h"
#include "competitions/idscompeticion.h"
#include "core/enesimacadena.h"
#include "core/listacompeticiones.h"
#include "entorno_pagina_copa.h"
#include "fichero_juego.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/lienzo/gfx/ventanaprincipal.h"
#include "competitions/espana/coparey.h"
#include "competitions/inglaterra/copafa.h"
#include "competitions/inglaterra/copaliga.h"
#include "competitions/inglaterra/copasing.h"
#include "app/klbgfxdialog.h"
#include "competitions/alemania/copaalemana.h"
#include "competitions/europa/copauefa.h"
#include "competitions/francia/copafrancia.h"
#include "platform/win/rutas.h"
#include "comun/graficos_pantallas.h"
#include "competitions/europa/intertoto.h"
#include "competitions/mundial/simumundi.h"
#include "screens/competitions/cups/copaseuropa.h"
#include "screens/competitions/cups/copasmundi.h"
#include "texts/tx_comp_eu.h"
#include "screens/competitions/cups/copasinglesas.h"
#include "screens/competitions/cups/copasnacionales.h"
#include "screens/competitions/cups/copasrey.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "tools/makeworld/graficoscompeticiones.h"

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
    // The date's play pass, as the game runs it for the cup.
    bool JugarDia(const CNXDate& fecha) { return JugarRondaFecha(fecha, false, PrimeraRonda(), BitsRondas()); }
    // Match i of round r between two clubs, played with that score when asked.
    CPartido& Partido(int r, int i, uint16_t local, uint16_t visitante, int gl = -1, int gv = -1)
    {
        CPartido& p = PartidosRonda(r)[i];
        p.m_nLocal = local;
        p.m_nVisitante = visitante;
        if (gl >= 0)
            Jugado(p, gl, gv);
        return p;
    }

private:
    static constexpr uint16_t kVacia[1] = {0};
};

// The champion screen's hook for the life of the object: `abrir` runs where the game would open the
// champion screen, with the competition and the champion it is given.
class CGanchoCampeon {
public:
    explicit CGanchoCampeon(std::function<void(int32_t, uint32_t)> abrir)
        : m_anterior(EnlacePantallasComp().m_pMostrarPantallaCompeticion)
    {
        Abrir() = std::move(abrir);
        EnlacePantallasComp().m_pMostrarPantallaCompeticion = [](int32_t c, uint32_t e) { Abrir()(c, e); };
    }
    ~CGanchoCampeon()
    {
        EnlacePantallasComp().m_pMostrarPantallaCompeticion = m_anterior;
        Abrir() = nullptr;
    }
    CGanchoCampeon(const CGanchoCampeon&) = delete;
    CGanchoCampeon& operator=(const CGanchoCampeon&) = delete;

private:
    static std::function<void(int32_t, uint32_t)>& Abrir()
    {
        static std::function<void(int32_t, uint32_t)> abrir;
        return abrir;
    }
    void (*m_anterior)(int32_t, uint32_t);
};

// What a cup's page showed when the champion screen opened it: how many times it was opened, the
// champion the game gave, the page's round and the winner it named.
struct CVistaCampeon {
    int veces = 0;
    uint32_t equipo = 0;
    int ronda = -1;
    std::string ganador;
    bool porPenaltis = false;
    void Anotar(uint32_t e, CVentanaResultadosCopa& p)
    {
        const char* titulo = p.Ganador().Titulo().IsCreated() ? p.Ganador().Titulo().GetText() : "";
        porPenaltis = std::string(titulo).find(tx_comp::TX_PORPENALTIES) != std::string::npos;
        ++veces;
        equipo = e;
        ronda = p.GetRonda();
        ganador = p.Ganador().Nombre().IsCreated() ? p.Ganador().Nombre().GetText() : "";
    }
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
    CResultadosCopaNacional& Abrir(CCopaNacFalsa& copa) { return AbrirPaginaDe(m_pPagina, copa, m_Pantalla); }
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

TEST_F(ResultadosCopas, LaPaginaQueAbreElCampeonNombraAlGanadorDeLaFinal)
{
    // Each of the six cups plays its final day; the champion screen opens the page from inside
    // that pass, while the cup is still in its final's phase: the page is on the final and names
    // the winner (won on the day, or on penalties).
    const CNXDate dia(20, 5, 2001);
    for (const CResultadosCopaNacional::CValores& v : CResultadosCopaNacional::kCopas) {
        for (const bool penaltis : {false, true}) {
            SCOPED_TRACE(testing::Message() << "cup " << v.idCopa << (penaltis ? " on penalties" : ""));
            CCopaNacFalsa& copa = Copa(v.idCopa, 5);
            CPartido& final = copa.Partido(5, 0, 10, 20, penaltis ? 1 : 0, penaltis ? 1 : 2);
            if (penaltis) {
                final.m_bPenaltis = final.m_bPenaltisJugados = 1;
                final.m_nIdaLocal = final.m_nIdaVisitante = CPartido::kSinIda;
                final.m_nPenaltisLocal = 3;
                final.m_nPenaltisVisitante = 4;
            }
            copa.FechasRonda(5)[0] = dia;
            CVistaCampeon vista;
            {
                CGanchoCampeon gancho([&](int32_t, uint32_t e) {
                    vista.Anotar(e, Abrir(copa));
                    m_pPagina.reset();
                });
                copa.JugarDia(dia);
            }
            EXPECT_EQ(vista.veces, 1);
            EXPECT_EQ(vista.equipo, 20u);
            EXPECT_EQ(vista.ronda, 5);
            EXPECT_EQ(vista.ganador, "Sur");
            EXPECT_EQ(vista.porPenaltis, penaltis);
            EXPECT_EQ(copa.GetFase(), CCopaNacional::kFaseTerminada);
            CContextoJuego::m_pListaCompeticiones->LiberarListas();
        }
    }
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
    void PonerCampeon(uint16_t c) { this->m_nCampeon = c; }
    CPartido& Primero(int r, int i) { return this->Partidos(r)[i]; }
    // The decided final's winner passed on as the cup's own round pass does it.
    bool DecidirFinal(const CPartido& final)
    {
        return CopasIng::PasarGanador(final, *this, nullptr, this->m_nCampeon, this->m_nSubcampeon);
    }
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
    if (gl >= 0)
        Jugado(p, gl, gv);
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
        return AbrirPaginaDe(m_pIng, copa, m_Pantalla);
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

// The header's title stands clear of the cup's emblem beside it: the English league cup's long name,
// centred in its place, began under the emblem ("GLISH LEAGUE TROPHY"). A short title keeps its
// centred place.
TEST_F(ResultadosCopasIng, ElTituloDeLaCabeceraNoQuedaBajoElEmblema)
{
    CLigaIngFalsa liga;
    liga.PonerFase(2);
    const char* ruta = liga.GetImagenResultados(0);
    ASSERT_TRUE(ruta && *ruta);
    EscribirBmp(ruta, 60, 60, 0x304070);
    CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&liga);
    for (const char* titulo : {"ENGLISH LEAGUE TROPHY AND A GOOD DEAL MORE THAN THAT", "ENGLISH LEAGUE TROPHY", "CUP"}) {
        SCOPED_TRACE(titulo);
        CConfigCabeceraRondas config = CResultadosCopaInglesa::kLiga.cabeceraRondas;
        const char* const texto = titulo;
        config.titulo = &texto;
        CCabeceraRondas cabecera(config);
        ASSERT_TRUE(cabecera.Crear(&m_Pantalla, 55, 105, nullptr));
        cabecera.Mover(55, 105);
        ASSERT_TRUE(cabecera.Emblema().IsCreated());
        const CRectangulo emblema(cabecera.Emblema().GetAbsRect().TopLeft(), cabecera.Emblema().GetImagen().Size());
        ASSERT_EQ(emblema.Width(), 60);
        CGFXStaticControl& t = cabecera.Titulo();
        ASSERT_NE(t.GetFont(), nullptr);
        const CRectangulo rc = t.GetAbsRect();
        const int ancho = t.GetFont()->TextWidth(t.GetText());
        EXPECT_LE(ancho, rc.Width()) << t.GetText();
        EXPECT_GE(rc.left + (rc.Width() - ancho) / 2, emblema.right) << "the text starts under the emblem";
        if (std::string(titulo) == "CUP")
            EXPECT_EQ(t.GetRect(), CRectangulo(CPunto(0, 3), CTamano(config.anchoTitulo, 13))) << "a short title stays";
        cabecera.Close();
    }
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

TEST_F(ResultadosCopasIng, LaPaginaQueAbreElCampeonNombraAlGanadorDeLaFinal)
{
    // The final decided, the champion screen opens the page before the cup moves on to its
    // finished phase: the page is on the final and names the winner.
    CFAFalsa fa;
    CLigaIngFalsa liga;
    auto comprobar = [&](auto& copa, int final) {
        SCOPED_TRACE(testing::Message() << "cup " << copa.GetId());
        copa.PonerFase(final);
        CPartido& partido = copa.Primero(final, 0);
        PonerPartidoIng(partido, 10, 20, 0, 3);
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&copa);
        CVistaCampeon vista;
        {
            CGanchoCampeon gancho([&](int32_t, uint32_t e) {
                vista.Anotar(e, AbrirPaginaDe(m_pIng, copa, m_Pantalla));
                m_pIng.reset();
            });
            EXPECT_TRUE(copa.DecidirFinal(partido));
        }
        EXPECT_EQ(vista.veces, 1);
        EXPECT_EQ(vista.equipo, 20u);
        EXPECT_EQ(vista.ronda, final);
        EXPECT_EQ(vista.ganador, "Sur");
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
    };
    comprobar(fa, 7);
    comprobar(liga, 6);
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
        return AbrirPaginaDe(m_pRey, copa, m_Pantalla);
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

TEST_F(ResultadosCopaRey, LaFinalRecienGanadaNombraASuCampeon)
{
    // The champion screen opens the page as soon as the final is won, while the cup is still in
    // its final's phase: the winner is named all the same, and not before the final is played.
    CCopaReyFalsa copa;
    copa.PonerFase(CCopaRey::kFaseFinal);
    PonerPartidoIng(copa.Final(), 10, 20);
    copa.m_nCampeon = 20;
    {
        CResultadosCopaRey& p = AbrirRey(copa);
        ASSERT_EQ(p.GetRonda(), 5);
        EXPECT_FALSE(p.Ganador().Nombre().IsCreated() && *p.Ganador().Nombre().GetText());
        m_pRey.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
    }
    Jugado(copa.Final(), 1, 2);
    CResultadosCopaRey& p = AbrirRey(copa);
    ASSERT_EQ(p.GetRonda(), 5);
    EXPECT_STREQ(p.Ganador().Nombre().GetText(), "Sur");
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

// ---- The world simulator's cup, the Intertoto and the UEFA cups ----

// The world simulator's cup of a chosen size, legs and phase.
class CMundiFalsa : public CSimuMundiRondas {
public:
    CMundiFalsa(int equipos, bool soloIda, int fase)
    {
        uint16_t ids[64];
        for (int i = 0; i < 64; ++i)
            ids[i] = static_cast<uint16_t>(100 + i);
        Configurar(equipos, ids, soloIda);
        m_nFase = fase;
    }
    void PonerCampeon(uint16_t c) { m_nCampeon = c; }
};

class CIntertotoFalsa : public CCopaIntertoto {
public:
    explicit CIntertotoFalsa(int fase)
    {
        CrearRondas(false);
        m_nFase = fase;
    }
    const char* GetImagenResultados(int) override { return "Graficos\\copas\\resultado_competiciones\\r_itoto.bmp"; }
};

class CUEFAFalsa : public CCopaUEFA {
public:
    explicit CUEFAFalsa(int fase)
    {
        CrearRondas(false);
        m_nFase = fase;
    }
};

class ResultadosCopasEuropa : public ResultadosCopas {
protected:
    void SetUp() override
    {
        ResultadosCopas::SetUp();
        CResultadosSimuMundi::Instalar();
        CResultadosIntertoto::Instalar();
        CResultadosUEFA::Instalar();
    }
    void TearDown() override
    {
        m_pEur.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        ResultadosCopas::TearDown();
    }
    // The cup's page opened for club 10; the cup joins the competition list unless told otherwise.
    CVentanaResultadosCopa& AbrirEur(CCompeticion& copa, bool enLista = true)
    {
        m_pEur.reset();
        if (enLista)
            CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&copa);
        m_pEur.reset(dynamic_cast<CVentanaResultadosCopa*>(copa.CrearPaginaPrincipal(0)));
        EXPECT_NE(m_pEur, nullptr);
        EXPECT_TRUE(m_pEur->Abrir(&m_Pantalla, &copa, 1, 10));
        return *m_pEur;
    }
    void Cerrar()
    {
        m_pEur.reset();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
    }
    std::unique_ptr<CVentanaResultadosCopa> m_pEur;
};

struct CAperturaCopa {
    int fase, ronda;
    bool anterior, siguiente;
    const char* nombre;
};

TEST_F(ResultadosCopasEuropa, LaRondaDeAperturaDeLasTresCopas)
{
    const std::string cuartos = EnesimaCadena(tx_comp::TX_1_4, 1);
    // Intertoto: each round its own name (the second was "ROUND 1" as the first, the semi-finals
    // "ROUND 3"); finished (6) opens on the finals.
    const CAperturaCopa intertoto[] = {
        {0, 0, false, false, tx_comp::TX_RONDA1}, {1, 1, true, false, tx_comp::TX_RONDA2},
        {2, 2, true, false, tx_comp::TX_RONDA3},  {3, 3, true, false, tx_comp::TX_SEMI_MIN},
        {6, 4, true, false, tx_comp::TX_FINAL},
    };
    for (const CAperturaCopa& c : intertoto) {
        CIntertotoFalsa copa(c.fase);
        copa.m_Equipos[0][0] = 10;
        CVentanaResultadosCopa& p = AbrirEur(copa);
        EXPECT_EQ(p.GetRonda(), c.ronda) << "Intertoto phase " << c.fase;
        EXPECT_EQ(Activa(p.Cabecera().Anterior()), c.anterior) << "Intertoto phase " << c.fase;
        EXPECT_EQ(Activa(p.Cabecera().Siguiente()), c.siguiente) << "Intertoto phase " << c.fase;
        EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), c.nombre) << "Intertoto phase " << c.fase;
        EXPECT_EQ(p.Cabecera().GetRect().left, 55) << "every round moves the header to (55, 85)";
        EXPECT_EQ(p.Cabecera().GetRect().top, 85);
        Cerrar();
    }
    // UEFA cup: finished (8) opens on the final.
    const CAperturaCopa uefa[] = {
        {0, 0, false, false, tx_comp::TX_RONDA1}, {3, 3, true, false, tx_comp::TX_RONDA4},
        {4, 4, true, false, cuartos.c_str()},     {5, 5, true, false, tx_comp::TX_1_2},
        {8, 6, true, false, tx_comp::TX_FINAL},
    };
    for (const CAperturaCopa& c : uefa) {
        CUEFAFalsa copa(c.fase);
        CVentanaResultadosCopa& p = AbrirEur(copa);
        EXPECT_EQ(p.GetRonda(), c.ronda) << "UEFA phase " << c.fase;
        EXPECT_EQ(Activa(p.Cabecera().Anterior()), c.anterior) << "UEFA phase " << c.fase;
        EXPECT_EQ(Activa(p.Cabecera().Siguiente()), c.siguiente) << "UEFA phase " << c.fase;
        EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), c.nombre) << "UEFA phase " << c.fase;
        Cerrar();
    }
    // A round paired by place is on the page from its draw, weeks before its first leg: round 3
    // paired while round 2 is played, and round 1 paired before the cup starts.
    struct CEmparejada {
        int fase, paresDe, ronda;
        bool anterior;
        const char* nombre;
    };
    const CEmparejada emparejadas[] = {
        {1, 2, 2, true, tx_comp::TX_RONDA3},
        {2, 3, 3, true, tx_comp::TX_RONDA4},
        {CCopaUEFA::kFaseEspera, 0, 0, false, tx_comp::TX_RONDA1},
        {3, 4, 3, true, tx_comp::TX_RONDA4},  // the quarter-finals are drawn on their own day
    };
    for (const CEmparejada& c : emparejadas) {
        CUEFAFalsa copa(c.fase);
        copa.m_Partidos[c.paresDe][0].m_nLocal = 10;
        copa.m_Partidos[c.paresDe][0].m_nVisitante = 20;
        CVentanaResultadosCopa& p = AbrirEur(copa);
        EXPECT_EQ(p.GetRonda(), c.ronda) << "UEFA phase " << c.fase;
        EXPECT_EQ(Activa(p.Cabecera().Anterior()), c.anterior) << "UEFA phase " << c.fase;
        EXPECT_FALSE(Activa(p.Cabecera().Siguiente())) << "UEFA phase " << c.fase;
        EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), c.nombre) << "UEFA phase " << c.fase;
        Cerrar();
    }
    // Idle cups do not open.
    CIntertotoFalsa intertotoParada(CCopaIntertoto::kFaseEspera);
    CUEFAFalsa uefaParada(CCopaUEFA::kFaseEspera);
    CMundiFalsa mundiParada(8, false, CSimuMundiRondas::kFaseSinEmpezar);
    for (CCompeticion* c : std::initializer_list<CCompeticion*>{&intertotoParada, &uefaParada, &mundiParada}) {
        std::unique_ptr<CPaginaCompeticion> pagina(c->CrearPaginaPrincipal(0));
        ASSERT_NE(pagina, nullptr) << c->GetId();
        EXPECT_FALSE(pagina->PuedeAbrir(nullptr, c)) << c->GetId();
    }
}

TEST_F(ResultadosCopasEuropa, ElMundialEmpiezaEnLaRondaDeSusEquipos)
{
    struct Caso {
        int equipos;
        bool soloIda;
        int fase, ronda;
        bool anterior, siguiente;
        const char* nombre;
    };
    const Caso casos[] = {
        // Two clubs: only a final, both arrows off.
        {2, true, 5, 5, false, false, tx_comp::TX_FINAL},
        {16, false, 3, 3, true, false, tx_comp::TX_1_4},
        {16, false, 2, 2, false, false, tx_comp::TX_RONDA1},
        {64, true, 0, 0, false, false, tx_comp::TX_RONDA1},
        {8, false, CSimuMundiRondas::kFaseTerminada, 5, true, false, tx_comp::TX_FINAL},
    };
    for (const Caso& c : casos) {
        CMundiFalsa copa(c.equipos, c.soloIda, c.fase);
        CVentanaResultadosCopa& p = AbrirEur(copa);
        EXPECT_EQ(p.GetRonda(), c.ronda) << c.equipos << " clubs, phase " << c.fase;
        EXPECT_EQ(Activa(p.Cabecera().Anterior()), c.anterior) << c.equipos << " clubs, phase " << c.fase;
        EXPECT_EQ(Activa(p.Cabecera().Siguiente()), c.siguiente) << c.equipos << " clubs, phase " << c.fase;
        EXPECT_STREQ(p.Cabecera().NombreRonda().GetText(), c.nombre) << c.equipos << " clubs, phase " << c.fase;
        Cerrar();
    }
    // Sixteen clubs in the quarter-finals: back to their first round, where the previous arrow goes out.
    CMundiFalsa copa(16, false, 3);
    CVentanaResultadosCopa& p = AbrirEur(copa);
    Comando(p, CCabeceraRondas::kIdAnterior);
    EXPECT_EQ(p.GetRonda(), 2);
    EXPECT_TRUE(p.Marcador().IsCreated());
    EXPECT_FALSE(Activa(p.Cabecera().Anterior()));
    Comando(p, CCabeceraRondas::kIdAnterior);
    EXPECT_EQ(p.GetRonda(), 2) << "the first round has no previous one";
    Comando(p, CCabeceraRondas::kIdSiguiente);
    EXPECT_EQ(p.GetRonda(), 3);
    EXPECT_FALSE(Activa(p.Cabecera().Siguiente()));
    Cerrar();
    // Not started: the header says "ERROR", builds nothing, and both arrows stay on.
    CMundiFalsa parada(8, false, CSimuMundiRondas::kFaseSinEmpezar);
    CVentanaResultadosCopa& q = AbrirEur(parada);
    EXPECT_STREQ(q.Cabecera().NombreRonda().GetText(), "ERROR");
    EXPECT_EQ(q.WidgetsAbiertos(), 0);
    EXPECT_TRUE(Activa(q.Cabecera().Anterior()));
    EXPECT_TRUE(Activa(q.Cabecera().Siguiente()));
}

TEST_F(ResultadosCopasEuropa, LasListasLargasDesplazanYLasCortasNo)
{
    struct Caso {
        bool uefa;
        int fase, ties, filas;
        bool barra;
    };
    const Caso casos[] = {
        {true, 0, 48, 24, true}, {true, 1, 24, 24, false}, {true, 2, 16, 16, false},
        {false, 0, 20, 20, false}, {false, 2, 12, 12, false},
    };
    for (const Caso& c : casos) {
        CUEFAFalsa uefa(c.fase);
        CIntertotoFalsa intertoto(c.fase);
        CVentanaResultadosCopa& p = c.uefa ? AbrirEur(uefa) : AbrirEur(intertoto);
        ASSERT_TRUE(p.ListaRonda().IsCreated()) << c.uefa << " " << c.fase;
        EXPECT_EQ(p.ListaRonda().NumEliminatorias(), c.ties) << c.uefa << " " << c.fase;
        EXPECT_EQ(p.ListaRonda().NumFilas(), c.filas) << c.uefa << " " << c.fase;
        EXPECT_EQ(p.ListaRonda().TieneBarra(), c.barra) << c.uefa << " " << c.fase;
        Cerrar();
    }
    // The world cup of 64 clubs: 32 ties in 16 rows.
    CMundiFalsa mundi(64, false, 0);
    CVentanaResultadosCopa& m = AbrirEur(mundi);
    EXPECT_EQ(m.ListaRonda().NumEliminatorias(), 32);
    EXPECT_EQ(m.ListaRonda().NumFilas(), 16);
    EXPECT_TRUE(m.ListaRonda().TieneBarra());
}

TEST_F(ResultadosCopasEuropa, ElIntertotoSinRondaCeroNoVuelveAElla)
{
    // Round 0 without clubs: the previous arrow stays out in round 1.
    CIntertotoFalsa vacia(1);
    CVentanaResultadosCopa& p = AbrirEur(vacia);
    EXPECT_EQ(p.GetRonda(), 1);
    EXPECT_FALSE(Activa(p.Cabecera().Anterior()));
    Cerrar();
    // The six semi-finals on their board; from there back to the round lists, the board closes.
    CIntertotoFalsa copa(3);
    copa.m_Equipos[0][0] = 10;
    auto& q = dynamic_cast<CResultadosIntertoto&>(AbrirEur(copa));
    EXPECT_TRUE(q.MarcadorSeis().IsCreated());
    EXPECT_EQ(q.WidgetsAbiertos(), 2) << "the strip and the six-tie board";
    Comando(q, CCabeceraRondas::kIdAnterior);
    Comando(q, CCabeceraRondas::kIdAnterior);
    EXPECT_EQ(q.GetRonda(), 1);
    EXPECT_FALSE(q.MarcadorSeis().IsCreated());
    EXPECT_TRUE(Activa(q.Cabecera().Anterior())) << "round 0 has its clubs";
    Comando(q, CCabeceraRondas::kIdAnterior);
    EXPECT_EQ(q.GetRonda(), 0);
    EXPECT_EQ(q.ListaRonda().NumEliminatorias(), 20);
}

TEST_F(ResultadosCopasEuropa, LasFinalesDelIntertotoCrecenConCadaVuelta)
{
    CIntertotoFalsa copa(CCopaIntertoto::kFaseTerminada);
    copa.m_Equipos[0][0] = 10;
    // Three finals' first legs played, only the second final's second leg.
    const uint16_t clubes[3][2] = {{10, 20}, {30, 40}, {20, 30}};
    for (int i = 0; i < 3; ++i) {
        PonerPartidoIng(copa.m_Partidos[4][i], clubes[i][0], clubes[i][1], 1, 0);
        PonerPartidoIng(copa.m_Partidos[4][3 + i], clubes[i][1], clubes[i][0]);
    }
    PonerPartidoIng(copa.m_Partidos[4][4], 40, 30, 3, 0);
    auto& p = dynamic_cast<CResultadosIntertoto&>(AbrirEur(copa));
    ASSERT_EQ(p.GetRonda(), 4);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.Caja(i).IsCreated(), i < 3 || i == 4) << "box " << i;
    EXPECT_STREQ(p.Ficha(0).Titulo().GetText(), tx_comp_eu::TEXTO_CLASIF1);
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "");
    EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "Oeste") << "3-0 on the second leg after 1-0 away";
    EXPECT_STREQ(p.Ficha(2).Nombre().GetText(), "");
    EXPECT_STREQ(p.TituloFinales(0).GetText(), tx_comp_eu::TEXTO_FINALES1);
    EXPECT_STREQ(p.TituloFinales(3).GetText(), tx_MIXED::TX_VUELTA);
    // Club 40 is human-managed: a finals box is coloured after it is filled, so its name is black.
    EXPECT_EQ(p.Caja(1).Nombre(1).GetColorFG(), CColor(0, 0, 0));
    EXPECT_EQ(p.WidgetsAbiertos(), 4 + 3 + 1 + 3);
    // Back to the semi-finals: every finals widget closes.
    p.MostrarRonda(3);
    EXPECT_EQ(p.WidgetsAbiertos(), 2);
}

// A summer that sends only two clubs to the finals plays one final: the page shows that final's two
// legs and its qualifier's card, not the two empty finals beside it, whose records the cup plays
// through as 0-0 (the page showed three finals, two of them of nobody).
TEST_F(ResultadosCopasEuropa, LasFinalesDelIntertotoSinClubesNoSeMuestran)
{
    CIntertotoFalsa copa(CCopaIntertoto::kFaseTerminada);
    copa.m_Equipos[0][0] = 10;
    PonerPartidoIng(copa.m_Partidos[4][0], 30, 40, 1, 1);
    PonerPartidoIng(copa.m_Partidos[4][3], 40, 30, 2, 1);
    for (int i : {1, 2, 4, 5})
        PonerPartidoIng(copa.m_Partidos[4][i], 0, 0, 0, 0);
    auto& p = dynamic_cast<CResultadosIntertoto&>(AbrirEur(copa));
    ASSERT_EQ(p.GetRonda(), 4);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.Caja(i).IsCreated(), i == 0 || i == 3) << "box " << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(p.Ficha(i).IsCreated(), i == 0) << "card " << i;
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "Oeste") << "2-1 at home after 1-1 away";
    // The headings, the final's two boxes and its card.
    EXPECT_EQ(p.WidgetsAbiertos(), 4 + 2 + 1);
    GFXRepintarComprobandoTextos();
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.texto << " is cut";
    GFXBorrarFaltasTexto();
}

// Pixels of the drawn screen inside rc of exactly one colour.
int PixelesDeColor(const CRectangulo& rc, CColor color)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += GFXPixel(x, y) == color.Valor() ? 1 : 0;
    return n;
}

// A text field of a drawn box reads: its text leaves ink of its colour and stands on a background of
// another colour (the field's corner).
void CampoLegible(CGFXStaticControl& campo, const char* que)
{
    const CRectangulo rc = campo.GetAbsRect();
    const CColor texto = campo.GetColorFG();
    EXPECT_GT(PixelesDeColor(rc, texto), 0) << que << ": no ink of the text's colour";
    EXPECT_NE(GFXPixel(rc.left + 1, rc.top + 1), texto.Valor()) << que << ": the text's colour is its background";
}

// Both sides' names and goals of the page's first `n` boxes read.
void CajasLegibles(CVentanaResultadosCopa& pagina, int n)
{
    for (int i = 0; i < n; ++i)
        for (int lado = 0; lado < 2; ++lado) {
            SCOPED_TRACE(testing::Message() << "box " << i << " side " << lado);
            CampoLegible(pagina.Caja(i).Nombre(lado), "name");
            CampoLegible(pagina.Caja(i).Goles(lado), "goals");
        }
}

// The match boxes of every cup page are drawn with readable names and goals: the pages give the names
// black on black and the goals white on white, and the box answers with backgrounds that show them.
// The Intertoto finals' boxes have no title, so their headings above the boxes stay in sight.
TEST_F(ResultadosCopasEuropa, LasCajasSeLeenYLosTitulosDeLasFinalesNoQuedanTapados)
{
    if (GFXGetFontInfo("helneb9")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts draw no ink";
    // A national cup's semi-finals (the blue set, coloured before filling).
    CCopaNacFalsa& nacional = Copa(IdComp::kCopaBelgica, 5);
    nacional.Partido(4, 0, 10, 20, 2, 0);
    nacional.Partido(4, 1, 30, 40, 0, 1);
    CResultadosCopaNacional& semis = Abrir(nacional);
    semis.MostrarRonda(4);
    ASSERT_EQ(semis.GetRonda(), 4);
    GFXRepintarTodo();
    CajasLegibles(semis, 2);
    m_pPagina.reset();

    // The Intertoto finals (the green set, coloured after filling), first legs played.
    CIntertotoFalsa copa(CCopaIntertoto::kFaseTerminada);
    const uint16_t clubes[3][2] = {{10, 20}, {30, 40}, {20, 30}};
    for (int i = 0; i < 3; ++i)
        PonerPartidoIng(copa.m_Partidos[4][i], clubes[i][0], clubes[i][1], 1, 0);
    auto& p = dynamic_cast<CResultadosIntertoto&>(AbrirEur(copa));
    ASSERT_EQ(p.GetRonda(), 4);
    GFXRepintarTodo();
    CajasLegibles(p, 3);
    const CColor tira(80, 110, 5);
    for (int t : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "heading " << t);
        const CRectangulo rc = p.TituloFinales(t).GetAbsRect();
        EXPECT_GT(PixelesDeColor(rc, p.TituloFinales(t).GetColorFG()), 0) << "the heading's text is covered";
        EXPECT_EQ(PixelesDeColor(rc, tira), 0) << "a box's title strip lies over the heading";
    }
}

// The boards of eight and six ties stand on the sample world's backgrounds, dark and without the light
// rows the boards' dark blue names were meant for: the UEFA cup's fourth round (drawn in December,
// shown until February) and the Intertoto's semi-finals wrote their clubs dark on dark.
TEST_F(ResultadosCopasEuropa, LosTablerosDeEliminatoriasSeLeenSobreElFondoDelMundo)
{
    if (GFXGetFontInfo("helner10")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts draw no ink";
    ASSERT_TRUE(EscribirGraficosCompeticionesMundo());
    const uint16_t clubes[4] = {10, 20, 30, 40};
    std::set<std::string> cortos;
    for (uint16_t t : clubes)
        cortos.insert(CContextoJuego::m_pListaEquipos->GetEquipo(t)->GetNombreCorto());
    // Every side of the n ties is drawn, and none fails to read.
    auto comprobar = [&](int n) {
        GFXRepintarComprobandoTextos();
        int nombres = 0;
        for (const GFXTextoDibujado& d : GFXTextosDibujados())
            nombres += cortos.count(d.texto) ? 1 : 0;
        EXPECT_GE(nombres, 2 * n) << "the board's names are drawn";
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            if (cortos.count(f.texto))
                EXPECT_NE(f.tipo, GFXFaltaTexto::kContraste) << f.texto << " contrast " << f.contraste;
        GFXBorrarFaltasTexto();
    };
    {
        SCOPED_TRACE("UEFA cup, round 4 drawn");
        CUEFAFalsa uefa(2);
        for (int i = 0; i < 8; ++i) {
            uefa.m_Partidos[3][i].m_nLocal = clubes[i % 4];
            uefa.m_Partidos[3][i].m_nVisitante = clubes[(i + 1) % 4];
            uefa.m_Partidos[3][i + 8].m_nLocal = clubes[(i + 1) % 4];
            uefa.m_Partidos[3][i + 8].m_nVisitante = clubes[i % 4];
        }
        CVentanaResultadosCopa& p = AbrirEur(uefa);
        ASSERT_EQ(p.GetRonda(), 3);
        comprobar(8);
        Cerrar();
    }
    {
        SCOPED_TRACE("Intertoto, semi-finals");
        CIntertotoFalsa copa(3);
        copa.m_Equipos[0][0] = 10;
        for (int i = 0; i < 6; ++i)
            PonerPartidoIng(copa.m_Partidos[3][i], clubes[i % 4], clubes[(i + 1) % 4], 1, 0);
        CVentanaResultadosCopa& p = AbrirEur(copa);
        ASSERT_EQ(p.GetRonda(), 3);
        comprobar(6);
        Cerrar();
    }
}

TEST_F(ResultadosCopasEuropa, SinLaCopaUEFAElIntertotoMuestraSuEmblema)
{
    EscribirBmp("Graficos\\copas\\resultado_competiciones\\r_itoto.bmp", 20, 20, 0x404040);
    EscribirBmp("Graficos\\copas\\resultado_competiciones\\r_uefa.bmp", 30, 30, 0x404040);
    CIntertotoFalsa sola(2);
    CVentanaResultadosCopa& p = AbrirEur(sola);
    EXPECT_EQ(p.Cabecera().Emblema().GetImagen().Width(), 20) << "its own emblem stands in";
    Cerrar();
    CUEFAFalsa uefa(0);
    CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&uefa);
    CIntertotoFalsa conUEFA(2);
    CVentanaResultadosCopa& q = AbrirEur(conUEFA);
    EXPECT_EQ(q.Cabecera().Emblema().GetImagen().Width(), 30) << "the UEFA cup's emblem";
}

TEST_F(ResultadosCopasEuropa, LasSemifinalesYLosFinalistas)
{
    // UEFA cup: finalists held in the other order; card 1 is still the first semi-final's.
    CUEFAFalsa uefa(5);
    const uint16_t clubes[4][2] = {{10, 20}, {30, 40}, {20, 10}, {40, 30}};
    for (int i = 0; i < 4; ++i)
        PonerPartidoIng(uefa.m_Partidos[5][i], clubes[i][0], clubes[i][1], i == 3 ? -1 : 1, 0);
    uefa.m_Equipos[6][0] = 40;
    uefa.m_Equipos[6][1] = 20;
    HacerHumano(40);
    CVentanaResultadosCopa& p = AbrirEur(uefa);
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "") << "a second leg still to play";
    EXPECT_EQ(p.Caja(3).Goles(0).GetText(), std::string()) << "no second-leg goals yet";
    EXPECT_STREQ(p.Caja(0).Goles(0).GetText(), "1");
    PonerPartidoIng(uefa.m_Partidos[5][3], 40, 30, 0, 0);
    p.MostrarRonda(4);
    p.MostrarRonda(5);
    EXPECT_STREQ(p.Ficha(0).Nombre().GetText(), "Sur");
    EXPECT_STREQ(p.Ficha(1).Nombre().GetText(), "Oeste");
    EXPECT_EQ(p.Caja(1).Nombre(1).GetColorFG(), CColor(0xFFB400)) << "the human-managed club in orange";
    Cerrar();

    struct Caso {
        bool soloIda;
        bool jugadas[4];
        const char* finalistas[2];
    };
    // The world cup's semi-finals: one match fills each card on its own; two legs wait for all four.
    const Caso casos[] = {
        {true, {true, false, false, false}, {"Norte", ""}},
        {false, {true, true, true, false}, {"", ""}},
        // Each card takes the side that went through on the second leg: 20 beat 10 and 40 beat 30, 2-1.
        {false, {true, true, true, true}, {"Sur", "Oeste"}},
    };
    for (const Caso& c : casos) {
        CMundiFalsa mundi(4, c.soloIda, 4);
        // One match: the two semi-finals only; two legs: the first legs, then the second legs.
        for (int i = 0; i < (c.soloIda ? 2 : 4); ++i) {
            CPartido& m = mundi.PartidosRonda(4)[i];
            PonerPartidoIng(m, clubes[i][0], clubes[i][1], c.jugadas[i] ? 2 : -1, 1);
            m.m_bPenaltis = 0;
        }
        CVentanaResultadosCopa& q = AbrirEur(mundi);
        EXPECT_STREQ(q.Ficha(0).Nombre().GetText(), c.finalistas[0]) << c.soloIda << c.jugadas[3];
        EXPECT_STREQ(q.Ficha(1).Nombre().GetText(), c.finalistas[1]) << c.soloIda << c.jugadas[3];
        Cerrar();
    }
}

TEST_F(ResultadosCopasEuropa, LasFinalesDelMundialYDeLaUEFA)
{
    struct Caso {
        bool soloIda;
        bool penaltis;
    };
    for (const Caso& c : {Caso{true, true}, Caso{false, true}, Caso{false, false}}) {
        CMundiFalsa mundi(2, c.soloIda, CSimuMundiRondas::kFaseTerminada);
        PonerPartidoIng(mundi.PartidosRonda(5)[0], 10, 20, 1, 1);
        CPartido& ultimo = c.soloIda ? mundi.PartidosRonda(5)[0] : mundi.PartidosRonda(5)[1];
        if (!c.soloIda)
            PonerPartidoIng(ultimo, 20, 10, 1, 1);
        ultimo.m_bPenaltisJugados = c.penaltis;
        mundi.PonerCampeon(20);
        CVentanaResultadosCopa& p = AbrirEur(mundi);
        ASSERT_EQ(p.GetRonda(), 5);
        const std::string titulo = p.Ganador().Titulo().GetText();
        EXPECT_EQ(titulo.find(tx_comp::TX_PORPENALTIES) != std::string::npos, c.penaltis) << c.soloIda << " " << titulo;
        EXPECT_STREQ(p.Ganador().Nombre().GetText(), "Sur");
        EXPECT_EQ(p.InfoFinal().IsCreated(), c.soloIda);
        EXPECT_EQ(p.Caja(4).IsCreated(), !c.soloIda) << "two legs: a box for each";
        EXPECT_EQ(p.Trofeo().GetImageByte(0), 16) << "both finals set the trophy alike";
        EXPECT_EQ(p.Cabecera().GetRect().left, 55) << "both finals move the header";
        EXPECT_EQ(p.Cabecera().GetRect().top, 105);
        Cerrar();
    }
    // The UEFA cup's final not yet played: no winner, the match-info box without a result.
    CUEFAFalsa uefa(6);
    PonerPartidoIng(uefa.m_Partidos[6][0], 10, 40);
    CVentanaResultadosCopa& q = AbrirEur(uefa);
    EXPECT_STREQ(q.Ganador().Nombre().GetText(), "");
    EXPECT_TRUE(q.InfoFinal().IsCreated());
    EXPECT_FALSE(Activa(q.Cabecera().Siguiente()));
}

TEST_F(ResultadosCopasEuropa, UnaRondaCortaNoSeLeeMasAllaDeSusPartidos)
{
    // The cup holds fewer records than the round's ties: the page reads none past them.
    CUEFAFalsa uefa(4);
    uefa.m_Partidos[4].SetSize(3);
    PonerPartidoIng(uefa.m_Partidos[4][0], 10, 20, 1, 0);
    CVentanaResultadosCopa& p = AbrirEur(uefa);
    EXPECT_TRUE(p.Panel(3).IsCreated());
    EXPECT_EQ(p.Panel(3).Primero().m_nLocal, 0);
    EXPECT_FALSE(p.Panel(0).Primero().m_bJugado) << "a missing record counts as unplayed";
    Cerrar();
    CIntertotoFalsa intertoto(0);
    intertoto.m_Equipos[0][0] = 10;
    intertoto.m_Partidos[0].SetSize(5);
    CVentanaResultadosCopa& q = AbrirEur(intertoto);
    EXPECT_EQ(q.ListaRonda().NumEliminatorias(), 20);
}

// Every picture the cup pages load by a fixed path is in the small world's pictures: each round's
// background, the header's bar and arrows, and the cups' emblems and big trophies.
class GraficosCopas : public ResultadosCopasEuropa {
protected:
    void SetUp() override
    {
        ResultadosCopasEuropa::SetUp();
        CResultadosCopaInglesa::Instalar();
        CResultadosCopaRey::Instalar();
        ASSERT_TRUE(GraficosPantallasPrueba());
        ASSERT_NE(m_Resultados.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 2), 0);
    }
    void TearDown() override
    {
        m_pEur.reset();
        m_Resultados.Close();
        ResultadosCopasEuropa::TearDown();
    }
    static bool Existe(const char* ruta)
    {
        return ruta && HayFicheroJuego(ruta);
    }
    // The finished cup's page on a results screen, every round shown in turn from a cleared background:
    // each round but those that keep the background before them finds its own.
    void Recorrer(CCompeticion& copa, int ultima, const std::set<int>& conservan)
    {
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&copa);
        m_pEur.reset(dynamic_cast<CVentanaResultadosCopa*>(copa.CrearPaginaPrincipal(0)));
        ASSERT_NE(m_pEur, nullptr) << copa.GetId();
        ASSERT_TRUE(m_pEur->Abrir(&m_Resultados, &copa, 1, 10)) << copa.GetId();
        EXPECT_TRUE(m_pEur->Cabecera().ImagenesCargadas()) << copa.GetId();
        // The round's name lies between the round arrows: a name as wide as its box runs under neither
        // (they stood over its ends, and "Round 1" already reached under them).
        const CRectangulo nombre = m_pEur->Cabecera().NombreRonda().GetRect();
        EXPECT_LE(m_pEur->Cabecera().Anterior().GetRect().right, nombre.left) << copa.GetId();
        EXPECT_GE(m_pEur->Cabecera().Siguiente().GetRect().left, nombre.right) << copa.GetId();
        EXPECT_GE(nombre.Width(), 95) << copa.GetId();
        for (int r = ultima; r >= 0; --r) {
            m_pEur->MostrarRonda(-1);
            m_Resultados.Fondo().Destroy();
            m_pEur->MostrarRonda(r);
            EXPECT_EQ(m_Resultados.Fondo().IsEmpty(), conservan.count(r) > 0) << copa.GetId() << " round " << r;
            // The results screen keeps its country and division selector, its trophy art with the
            // cups button and the trophy captions at the right: no window of the page lies there.
            // (The world simulator's cup is shown on a results screen without them.)
            const CRectangulo columnaDerecha(500, 128, 646, 521);
            for (int i = 0; copa.GetId() != IdComp::kSimuMundiRondas && i < m_Resultados.GetChildCount(); ++i) {
                const CRORIridow* w = m_Resultados.GetChild(i);
                if (w->IsShown()) {
                    EXPECT_TRUE(w->GetRect().Interseccion(columnaDerecha).IsEmpty())
                        << copa.GetId() << " round " << r << ": a window at (" << w->GetRect().left << ", "
                        << w->GetRect().top << ")-(" << w->GetRect().right << ", " << w->GetRect().bottom << ")";
                }
            }
            // No match box or team card runs under the screen's bottom bar, which starts at y 560.
            auto encima = [&](const CRORIridow& w, const char* que, int i) {
                if (w.IsCreated()) {
                    EXPECT_LE(w.GetRect().bottom, 560) << copa.GetId() << " round " << r << ": " << que << " " << i
                                                       << " at (" << w.GetRect().left << ", " << w.GetRect().top << ")";
                }
            };
            for (int i = 0; i < CVentanaResultadosCopa::kCajas; ++i)
                encima(m_pEur->Caja(i), "box", i);
            for (int i = 0; i < CVentanaResultadosCopa::kFichas; ++i)
                encima(m_pEur->Ficha(i), "card", i);
        }
        Cerrar();
    }
    CKlbGFXDialog m_Resultados;
};

TEST_F(GraficosCopas, CadaRondaEncuentraSuFondoYLaCabeceraSusFlechas)
{
    Recorrer(Copa(IdComp::kCopaFrancia, 6), 5, {0});
    Recorrer(Copa(IdComp::kCopaAlemania, 6), 5, {});
    CLigaIngFalsa liga;
    liga.PonerFase(CCopaLigaInglesa::kFaseTerminada);
    Recorrer(liga, 6, {});
    // A final with a replay: the replay's box beside the final's.
    CFAReplays fa;
    fa.PonerFase(CCopaInglesa::kFaseTerminada);
    PonerPartidoIng(fa.Primero(7, 0), 10, 20, 1, 1);
    PonerPartidoIng(fa.Segundo(7, 0), 20, 10, 2, 0);
    Recorrer(fa, 7, {});
    CCopaReyFalsa rey;
    rey.PonerFase(CCopaRey::kFaseDecidida);
    Recorrer(rey, 5, {});
    CMundiFalsa ida(64, true, CSimuMundiRondas::kFaseTerminada), idaVuelta(64, false, CSimuMundiRondas::kFaseTerminada);
    Recorrer(ida, 5, {});
    Recorrer(idaVuelta, 5, {});
    CIntertotoFalsa intertoto(CCopaIntertoto::kFaseTerminada);
    intertoto.m_Equipos[0][0] = 10;
    Recorrer(intertoto, 4, {1});
    CUEFAFalsa uefa(CCopaUEFA::kFaseTerminada);
    Recorrer(uefa, 6, {});
    // The results screen's trophy art.
    EXPECT_TRUE(Existe("Graficos\\comps\\selec_trofeos_esp.bmp"));
    EXPECT_TRUE(Existe("Graficos\\comps\\selec_trofeos_arg.bmp"));
}

// A cup's last page writes the winner panel's caption ("CAMPEÓN") in black, and the final's match-info
// box its stadium and clubs in black and the goals in white: the page's background beneath each text
// contrasts 3:1 or more with its colour (they were black on the dark ramp).
TEST_F(GraficosCopas, LosTextosDeLaFinalSeLeenSobreSuFondo)
{
    const CColor negro(0, 0, 0), blanco(255, 255, 255);
    // The background's pixels beneath a box of the screen (the background starts below the top bar).
    auto legible = [&](const CRectangulo& pantalla, CColor color) {
        const CRectangulo rc = pantalla.Desplazado(0, -CKlbGFXDialog::kAltoBarraArriba);
        return GFXColorLegibleEn(m_Resultados.Fondo(), rc, color) == color;
    };
    auto comprobar = [&](CCompeticion& copa, int ronda, bool info) {
        CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&copa);
        m_pEur.reset(dynamic_cast<CVentanaResultadosCopa*>(copa.CrearPaginaPrincipal(0)));
        ASSERT_NE(m_pEur, nullptr) << copa.GetId();
        ASSERT_TRUE(m_pEur->Abrir(&m_Resultados, &copa, 1, 10)) << copa.GetId();
        m_pEur->MostrarRonda(ronda);
        ASSERT_FALSE(m_Resultados.Fondo().IsEmpty()) << copa.GetId();
        CPanelTexto& ganador = m_pEur->Ganador();
        ASSERT_TRUE(ganador.IsCreated()) << copa.GetId();
        const CPunto panel = ganador.GetRect().TopLeft();
        EXPECT_EQ(ganador.Titulo().GetColorFG(), negro);
        EXPECT_TRUE(legible(ganador.Titulo().GetRect().Desplazado(panel.x, panel.y), negro)) << copa.GetId();
        if (info) {
            ASSERT_TRUE(m_pEur->InfoFinal().IsCreated()) << copa.GetId();
            const CPunto caja = m_pEur->InfoFinal().GetRect().TopLeft();
            const struct {
                CRectangulo rc;
                CColor color;
            } textos[] = {
                {CRectangulo(45, 48, 135, 66), negro},    {CRectangulo(0, 64, 193, 80), negro},
                {CRectangulo(32, 87, 156, 107), negro},   {CRectangulo(32, 110, 156, 130), negro},
                {CRectangulo(162, 87, 185, 107), blanco}, {CRectangulo(162, 111, 185, 131), blanco},
            };
            for (const auto& t : textos)
                EXPECT_TRUE(legible(t.rc.Desplazado(caja.x, caja.y), t.color))
                    << copa.GetId() << ": the box's text at (" << t.rc.left << ", " << t.rc.top << ")";
        }
        Cerrar();
    };
    // The final on the finals' first background, with the match-info box.
    CCopaReyFalsa rey;
    rey.PonerFase(CCopaRey::kFaseDecidida);
    comprobar(rey, 5, true);
    // A final with a replay: the two boxes on the finals' second background.
    CFAReplays fa;
    fa.PonerFase(CCopaInglesa::kFaseTerminada);
    PonerPartidoIng(fa.Primero(7, 0), 10, 20, 1, 1);
    PonerPartidoIng(fa.Segundo(7, 0), 20, 10, 2, 0);
    comprobar(fa, 7, false);
}

TEST_F(GraficosCopas, LosEmblemasYTrofeosDeLasCopas)
{
    CCopaFrancia francia;
    CCopaAlemana alemana;
    CCopaRey rey;
    CCopaInglesa fa;
    CCopaLigaInglesa liga;
    CSimuMundiRondas mundi;
    CCopaIntertoto intertoto;
    CCopaUEFA uefa;
    for (CCompeticion* c : std::initializer_list<CCompeticion*>{&francia, &alemana, &rey, &fa, &liga, &mundi,
                                                                &intertoto, &uefa}) {
        EXPECT_TRUE(Existe(c->GetImagenResultados(0))) << c->GetId() << " " << c->GetImagenResultados(0);
        EXPECT_TRUE(Existe(c->GetImagenTrofeoGrande(0))) << c->GetId() << " " << c->GetImagenTrofeoGrande(0);
    }
}

}  // namespace
