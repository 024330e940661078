// Fixture of the club screen tests: the engine in its test state over a screen dialog, a game context
// with three clubs (10 "Norte" human-managed, 20 "Sur", 30 "Este"), squads the test fills, a current
// competition whose foreign-player rules the test sets, and an optional current match.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bmp_prueba.h"
#include "comun/carpeta_temporal.h"
#include "comun/lista_cargada.h"
#include "app/fabricapantallas.h"
#include "app/graficosnavegacion.h"
#include "app/ventanamensaje.h"
#include "app/ventanaprincipal.h"
#include "club/humanoequipoclub.h"
#include "competitions/competicionstub.h"
#include "competitions/enlacecompeticionesequipojuego.h"
#include "competitions/enlacecompeticionesjuego.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/equipo.h"
#include "core/humanoequipo.h"
#include "core/jugador.h"
#include "core/listacompeticiones.h"
#include "core/listaequipos.h"
#include "core/listamanagers.h"
#include "core/partido.h"
#include "core/plantillasavisos.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/dialogo.h"
#include "platform/lienzo/gfx/pruebas.h"
#include "platform/win/rutas.h"

// A word-wrapped text with its line breaks back to spaces.
inline std::string SinSaltos(std::string s)
{
    for (char& c : s)
        if (c == '\n')
            c = ' ';
    return s;
}

// A notice template of type `tipo` with the one variant "Nota", put at the end of the game's table, so
// that the notices of that type have a text.
inline void AnadirPlantillaNota(uint32_t tipo)
{
    CPlantillaAviso t;
    t.m_nTipo = tipo;
    char* v = new char[8];
    std::strcpy(v, "Nota");
    t.m_aVariantes.Anadir(v);
    CContextoJuego::m_pPlantillasAvisos->Anadir(t);
}

// A league whose foreign-player rules the test sets: a player is foreign
// when his nationality is not 1.
class CLigaClubPrueba : public CCompeticionStub {
public:
    explicit CLigaClubPrueba(int32_t id = 1000) : CCompeticionStub(id) {}
    bool EsPaisExtranjero(uint32_t pais) override { return pais != 1; }
    int GetLimiteExtranjerosAlineacion() override { return m_nLimite; }
    const char* GetTextoLimiteAlineacion() override { return "Demasiados extranjeros."; }
    int m_nLimite = 0xFFFF;
};

class PruebaClub : public ::testing::Test {
protected:
    // The screens InstalarPantallasClub registers, and their removal after a test that installed them.
    static constexpr int kPantallasClub[] = {900, 911, 923, 925, 926, 927, 928, 932, 933, 939, 941, 950, 955, 958, 959, 962, 967, 979, 987};
    static void QuitarPantallasClub()
    {
        for (int id : kPantallasClub)
            FabricaPantallas::SetCreadorPantalla(id, nullptr);
        FabricaPantallas::g_bDesactivarSinPantalla = false;
    }

    static constexpr uint32_t kClub = 10;
    static constexpr uint32_t kRival = 20;
    static constexpr uint32_t kOtro = 30;

    void SetUp() override
    {
        GFXIniciarPruebas();
        InstalarEnlaceCompeticiones();
        InstalarEnlaceCompeticionesEquipo();
        m_sCarpetaAntes = GetCarpetaJuego();
        // A new folder for each case, made by the system so that no other program's can be the same.
        m_Carpeta = CarpetaTemporalNueva(
            (std::string("pantallas_club_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()).c_str());
        ASSERT_FALSE(m_Carpeta.empty()) << "no temporary folder for the case";
        SetCarpetaJuego(m_Carpeta.string());
        CrearContexto();
        CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
        static const char* const nombres[] = {"Norte", "Sur", "Este"};
        equipos.m_aEquipos.SetSize(3);
        for (int i = 0; i < 3; ++i) {
            equipos.m_aEquipos[i].m_nId = static_cast<uint16_t>(10 * (i + 1));
            equipos.m_aEquipos[i].SetNombreCorto(nombres[i]);
            equipos.m_aEquipos[i].SetNombre(nombres[i]);
            equipos.m_aEquipos[i].m_nCompeticion = 1000;
        }
        Club().m_pOficina = new CHumanoEquipo();
        m_pLiga = new CLigaClubPrueba(1000);
        AnadirCargada(*m_pLiga);
        CContextoJuego::m_pCompeticionActual = m_pLiga;
        ASSERT_NE(m_Pantalla.Create(nullptr, CRectangulo(0, 0, 800, 600), "", 0, 1), 0);
    }
    void TearDown() override
    {
        if (m_bImagenesNavegacion)
            LiberarGraficosNavegacion();
        CGFXKlbMainWnd::s_bBucleNavegacion = false;
        m_Pantalla.Close();
        CContextoJuego::m_pPartidoActual = nullptr;
        CContextoJuego::m_pCompeticionActual = nullptr;
        for (int i = 0; i < 3; ++i)
            CContextoJuego::m_pListaEquipos->m_aEquipos[i].m_aPlantilla.RemoveAll();
        CContextoJuego::m_pListaCompeticiones->LiberarListas();
        delete m_pLiga;
        DestruirContexto();
        DestruirContextoJuego();
        m_aJugadores.clear();
        SetCarpetaJuego(m_sCarpetaAntes);
        std::filesystem::remove_all(m_Carpeta);
    }

    // The game context; a fixture with a main window lets the window make it.
    virtual void CrearContexto() { CrearContextoJuego(); }
    virtual void DestruirContexto() {}

    static CEquipo& Equipo(uint32_t id) { return *CContextoJuego::m_pListaEquipos->GetEquipo(id); }
    static CEquipo& Club() { return Equipo(kClub); }
    // A staff member of kind `tipo` at level `nivel`, on `sueldo` a year and named `nombre`, hired
    // into the office of `equipo`.
    static void ContratarEmpleado(CEquipo& equipo, int tipo, int nivel, uint16_t sueldo, const char* nombre)
    {
        auto* e = new CEmpleado;
        e->m_nTipo = static_cast<uint8_t>(tipo);
        e->m_nNivel = static_cast<uint8_t>(nivel);
        e->m_nSueldo = sueldo;
        e->SetNombre(nombre);
        OficinaClub(equipo)->SetEmpleado(tipo, e);
    }
    // The club run by the game's one human manager, with a club office of its own.
    static void ClubDelManager()
    {
        delete Club().m_pOficina;
        Club().m_pOficina = new CHumanoEquipoClub();
        CListaManagers& managers = *CContextoJuego::m_pListaManagers;
        managers.SetSize(1);
        managers[0].m_nEquipo = kClub;
        OficinaClub(Club())->m_nIndiceManager = 0;
    }
    // The staff market emptied, with a list for each kind of staff.
    static void VaciarMercadoEmpleados()
    {
        CEmpleados& mercado = *CContextoJuego::m_pMercadoEmpleados;
        mercado.Vaciar();
        mercado.SetSize(CEmpleados::kNumTipos);
    }

    // A player of a team's squad in a line-up slot, Spanish (nationality 1),
    // available, with every skill at `nivel`.
    CJugador& NuevoJugador(uint32_t equipo, int hueco, const char* nombre, int nivel = 60)
    {
        m_aJugadores.push_back(std::make_unique<CJugador>());
        CJugador& j = *m_aJugadores.back();
        j.m_nId = static_cast<uint32_t>(m_aJugadores.size() + 100);
        j.AsignarNombres(nombre, nombre);
        j.m_nEquipo = static_cast<uint16_t>(equipo);
        j.m_Contrato.m_nEquipo = static_cast<uint16_t>(equipo);
        j.m_nHueco = static_cast<uint8_t>(hueco);
        j.m_nHuecoGuardado = static_cast<uint8_t>(hueco);
        j.m_nNacionalidad = 1;
        j.m_nDorsal = static_cast<uint8_t>(hueco);
        for (int c = 0; c < NUM_CUALIDADES; ++c)
            j.SetCualidad(c, static_cast<uint8_t>(nivel));
        j.m_nForma = static_cast<uint8_t>(nivel);
        j.m_aPosiciones[0] = 0;
        for (int p = 1; p < CJugador::kNumPosiciones; ++p)
            j.m_aPosiciones[p] = CJugador::kPosicionVacia;
        Equipo(equipo).m_aPlantilla.Anadir(&j);
        return j;
    }
    // A squad of n players in slots 1..n.
    void Plantilla(uint32_t equipo, int n)
    {
        for (int i = 1; i <= n; ++i)
            NuevoJugador(equipo, i, ("J" + std::to_string(equipo) + "_" + std::to_string(i)).c_str());
    }
    // The rival's squad of n players ("R1" ...), every player made so far filed in the game's player
    // table (which owns them from then on).
    std::vector<CJugador*> Rivales(int n)
    {
        std::vector<CJugador*> v;
        for (int i = 1; i <= n; ++i)
            v.push_back(&NuevoJugador(kRival, i, ("R" + std::to_string(i)).c_str()));
        for (auto& j : m_aJugadores)
            if (j) {
                EXPECT_NE(CContextoJuego::m_pListaJugadores->Insertar(j.release()), nullptr);
            }
        return v;
    }
    // The player of a slot in the club's squad.
    static CJugador* EnHueco(int hueco, uint32_t equipo = kClub) { return Equipo(equipo).BuscarJugadorPorDorsal(hueco); }

    // A current match of the club at home (or away) with a bench of `suplentes`.
    void PartidoActual(bool enCasa = true, int suplentes = 5)
    {
        m_Partido.m_nLocal = static_cast<uint16_t>(enCasa ? kClub : kRival);
        m_Partido.m_nVisitante = static_cast<uint16_t>(enCasa ? kRival : kClub);
        m_Partido.m_nSuplentes = suplentes;
        CContextoJuego::m_pPartidoActual = &m_Partido;
    }

    // A plain 24-bit BMP of one colour at a program path ("Graficos\\x.bmp")
    // of the test's game folder.
    void EscribirBmp(const std::string& ruta, int ancho, int alto, uint8_t r = 200, uint8_t g = 200, uint8_t b = 200)
    {
        std::filesystem::path p = m_Carpeta;
        size_t inicio = 0;
        for (size_t i = 0; i <= ruta.size(); ++i)
            if (i == ruta.size() || ruta[i] == '\\') {
                p /= ruta.substr(inicio, i - inicio);
                inicio = i + 1;
            }
        bmp_prueba::EscribirBmpDeUnColor(p, ancho, alto, r, g, b);
    }

    // Plain pictures for the standard layout's buttons and the section panel, loaded as the game
    // loads them, and a navigation loop under way: the screens then build their buttons and panel
    // entries at their own places, where the user clicks them.
    void ImagenesNavegacion()
    {
        for (const char* raiz : {"bot_salirmen", "bot_salir", "bot_salirwin", "bot_ayuda", "bot_config", "bot_partido",
                                 "bot_volver", "bot_avanzar", "bot_seguimiento", "bot_entrenamiento",
                                 "bot_mercado_jugadores", "bot_finanzas", "bot_mercado_entrenadores"})
            for (const char* estado : {"_on.bmp", "_off.bmp"})
                EscribirBmp(std::string("Graficos\\navegacion\\") + raiz + estado, 20, 20);
        EscribirBmp("Graficos\\navegacion\\bot_menu_manager_on.bmp", 40, 12);
        EscribirBmp("Graficos\\navegacion\\boton_opciones.bmp", 112, 15);
        CargarGraficosNavegacion();
        m_bImagenesNavegacion = true;
        CGFXKlbMainWnd::s_bBucleNavegacion = true;
    }
    // A click at a control's own place, delivered through the screen's message map; false when
    // the control is not there to be clicked (hidden, disabled or covered).
    static bool Pulsar(CRORIridow* control, bool derecho = false)
    {
        if (!GFXPostClickControl(control, derecho))
            return false;
        GFXProcesarMensajes();
        return true;
    }
    static bool PulsarId(CRORIridow* pantalla, uint32_t id, bool derecho = false)
    {
        return Pulsar(GFXBuscarControl(pantalla, id), derecho);
    }
    // A click on the screen's control of a command id: the screen's result (0: it stays), or -1 when no
    // such control can be clicked.
    static int ResultadoDeClic(CRORIridow& pantalla, int id)
    {
        pantalla.EndModal(0);
        if (!PulsarId(&pantalla, static_cast<uint32_t>(id)))
            return -1;
        return pantalla.GetModalResult();
    }

    // The texts drawn while the whole screen repaints.
    static std::vector<GFXLlamadaDibujo> Dibujar()
    {
        GFXRepintarGrabandoDibujo();
        return GFXLlamadasDibujo();
    }
    // The texts a window drew, in order.
    static std::vector<std::string> Textos(const std::vector<GFXLlamadaDibujo>& l, const CRORIridow* ventana)
    {
        std::vector<std::string> t;
        for (const GFXLlamadaDibujo& d : l)
            if (d.operacion == "Text" && d.ventana == ventana)
                t.push_back(d.texto);
        return t;
    }
    static bool Contiene(const std::vector<std::string>& t, const std::string& s)
    {
        for (const std::string& x : t)
            if (x == s)
                return true;
        return false;
    }

    CGFXDialog m_Pantalla;
    bool m_bImagenesNavegacion = false;
    CLigaClubPrueba* m_pLiga = nullptr;
    CPartido m_Partido;
    std::vector<std::unique_ptr<CJugador>> m_aJugadores;
    std::string m_sCarpetaAntes;
    std::filesystem::path m_Carpeta;
};

// A club fixture with the program's main window, which makes the game context: the screens that
// ask through the message window need it.
template <class Base>
class ConVentanaPrincipal : public Base {
protected:
    void CrearContexto() override
    {
        m_pVentana = new CGFXKlbMainWnd();
        ASSERT_NE(m_pVentana->Initialize(), 0);
    }
    void DestruirContexto() override
    {
        delete m_pVentana;
        m_pVentana = nullptr;
    }
    // A script step that answers the message window on top: yes, no or its only button.
    static void Responder(CGFXGuion& g, int boton)
    {
        g.Accion([boton] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr) << "a question was expected";
            ASSERT_TRUE(GFXPostClickId(m, static_cast<uint32_t>(boton)));
        });
    }
    // The same for a message that says `texto` (the window wraps it: line breaks read as spaces).
    static void Responder(CGFXGuion& g, int boton, const char* texto)
    {
        g.Accion([boton, texto] {
            auto* m = dynamic_cast<CVentanaMensaje*>(CRORIridow::modalWindow);
            ASSERT_NE(m, nullptr) << "a message was expected";
            EXPECT_EQ(SinSaltos(m->Texto().GetText()), SinSaltos(texto));
            ASSERT_TRUE(GFXPostClickId(m, static_cast<uint32_t>(boton)));
        });
    }

    CGFXKlbMainWnd* m_pVentana = nullptr;
};

class PruebaClubVentana : public ConVentanaPrincipal<PruebaClub> {};

// A club screen of class Pantalla that the test holds, opened on the test's club without a parent
// window, and let go before the club.
template <class Pantalla>
class PruebaPantallaClub : public PruebaClub {
protected:
    void TearDown() override
    {
        m_pPantalla.reset();
        PruebaClub::TearDown();
    }
    Pantalla& Abrir()
    {
        m_pPantalla = std::make_unique<Pantalla>();
        EXPECT_NE(m_pPantalla->Init(nullptr, &Club(), 0), 0);
        return *m_pPantalla;
    }

    std::unique_ptr<Pantalla> m_pPantalla;
};
