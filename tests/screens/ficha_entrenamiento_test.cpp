// The player card's training page driven by clicks on its own buttons: the day lines choosing the
// sessions shown, the exercise choice for a session of an outfield player and of a goalkeeper with
// the code stored in the club's plan, cancel, the pictures shown, the staff dialog, the page opened
// by the request and by its menu item, and the sample world's pictures.
#include <functional>
#include <string>
#include <vector>

#include "app/enlacewidgets.h"
#include "club/entrenamientoclub.h"
#include "club/humanoequipoclub.h"
#include "core/contexto.h"
#include "core/empleados.h"
#include "core/fecha.h"
#include "core/partido.h"
#include "entorno_ficha.h"
#include "platform/lienzo/gfx/superficie.h"
#include "screens/club/playercard/klbwinfichaj.h"
#include "screens/club/training/dlgentrenamiento.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinneoentrenamiento.h"
#include "tools/makeworld/graficosentrenamiento.h"
#include "comun/graficos_pantallas.h"
#include "tools/makeworld/graficosseleccion.h"

namespace {

class FichaEntrenamiento : public PruebaFicha {
protected:
    void SetUp() override
    {
        PruebaFicha::SetUp();
        OficinaClub(Club())->SetEntrenamiento(new CEntrenamientoClub(&Club()));
        // Every coach, so that every exercise can be chosen.
        for (int tipo = 0; tipo < CEntrenamientoClub::kNumGrupos; ++tipo)
            ContratarEmpleado(Club(), tipo, 6, 0, "Preparador");
        Plan().ActualizarEmpleados();
        m_FechaAntes = *CContextoJuego::m_pFechaActual;
        *CContextoJuego::m_pFechaActual = CNXDate(5, 7, 2000);
    }
    void TearDown() override
    {
        *CContextoJuego::m_pFechaActual = m_FechaAntes;
        PruebaFicha::TearDown();
    }
    static CEntrenamientoClub& Plan() { return *OficinaClub(Club())->GetEntrenamiento(); }
    // The card of a player, opened on the training page as a request for page 3 opens it.
    bool Abrir(KLBWinFichaj& f, CJugador& j)
    {
        return AbrirEn(f, j, KLBWinFichaj::kPaginaEntrenamiento, KLBWinFichaj::kPaginaEntrenamiento);
    }
    // Clicks on a control of the page, the way the user does; `enDialogo` runs inside the dialog
    // the click opens (if any), then the card's run ends.
    static void Pulsar(KLBWinFichaj& f, uint32_t id, std::function<void()> enDialogo = {})
    {
        CGFXGuion g;
        g.Accion([&f, id] { ASSERT_TRUE(GFXPostClickId(&f.PaginaEntrenamiento(), id)) << id; });
        if (enDialogo)
            g.Accion(enDialogo);
        g.Terminar(0);
        g.EjecutarModal(f);
    }
    static CDlgEntrenamiento* Ejercicios() { return dynamic_cast<CDlgEntrenamiento*>(CRORIridow::modalWindow); }

    CNXDate m_FechaAntes;
};

TEST_F(FichaEntrenamiento, TheDayLinesChooseTheSessionsShown)
{
    CJugador& j = *EnHueco(5);
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    CPaginaEntrenamiento& p = f.PaginaEntrenamiento();
    EXPECT_EQ(p.Dia(), 0) << "Monday at first";
    EXPECT_TRUE(p.BotonDia(0).GetCheck());
    for (int dia : {6, 2, 0, 3}) {
        SCOPED_TRACE(dia);
        Pulsar(f, CPaginaEntrenamiento::kIdPrimerDia + static_cast<uint32_t>(dia));
        EXPECT_EQ(p.Dia(), dia);
        for (int i = 0; i < CPaginaEntrenamiento::kSesionesDia; ++i)
            EXPECT_EQ(p.SesionBoton(i), 3 * dia + i) << i;
        for (int d = 0; d < CPaginaEntrenamiento::kNumDias; ++d)
            EXPECT_EQ(p.BotonDia(d).GetCheck(), d == dia ? 1 : 0) << "line " << d;
    }
    // Sunday's sessions are the week's last three.
    Pulsar(f, CPaginaEntrenamiento::kIdPrimerDia + 6);
    EXPECT_EQ(p.SesionBoton(0), 18);
    EXPECT_EQ(p.SesionBoton(2), 20);
}

TEST_F(FichaEntrenamiento, TheChosenExerciseIsStoredForTheSession)
{
    struct Caso {
        const char* nombre;
        int demarcacion;     // 0 goalkeeper
        int dia, boton;      // the day line and the session button (0..2) clicked
        int antes;           // the code assigned before, 0 none
        int pulsado;         // the dialog's button (1..), 0 cancel
        int despues;         // the code stored after, 0 none
    };
    const Caso casos[] = {
        {"an outfield exercise", 2, 1, 1, 0, 6, 6},
        {"outfield rest clears the session", 3, 6, 2, 9, 16, 0},
        {"a goalkeeper's exercise is its number + 15", 0, 0, 0, 0, 3, 18},
        {"the goalkeeper's rest clears the session", 0, 4, 1, 20, 13, 0},
        {"cancel keeps what there was", 1, 2, 0, 7, 0, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        CJugador& j = *EnHueco(8);
        j.m_nDemarcacion = static_cast<uint8_t>(c.demarcacion);
        const int sesion = 3 * c.dia + c.boton;
        Plan().QuitarJugador(j.m_nId);
        if (c.antes)
            Plan().AsignarJugador(j.m_nId, sesion, static_cast<uint32_t>(c.antes));
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, j));
        Pulsar(f, CPaginaEntrenamiento::kIdPrimerDia + static_cast<uint32_t>(c.dia));
        EXPECT_EQ(f.PaginaEntrenamiento().ImagenSesion(sesion), c.antes);

        bool porteros = false;
        std::string rotulo;
        Pulsar(f, CPaginaEntrenamiento::kIdPrimeraSesion + static_cast<uint32_t>(c.boton), [&] {
            CDlgEntrenamiento* d = Ejercicios();
            ASSERT_NE(d, nullptr);
            porteros = d->Porteros();
            rotulo = d->Sesion().GetText();
            GFXPostClickId(nullptr, c.pulsado ? CDlgEntrenamiento::kIdPrimerEjercicio + static_cast<uint32_t>(c.pulsado) - 1
                                              : CDlgEntrenamiento::kIdCancelar);
        });
        EXPECT_EQ(porteros, c.demarcacion == 0);
        EXPECT_EQ(rotulo, std::string(tx_klbwinneoentrenamiento::TX_SESION) + " " + std::to_string(c.boton + 1));
        EXPECT_EQ(Plan().ContarAsignaciones(j.m_nId, sesion), c.despues != 0);
        EXPECT_EQ(Plan().GetEjercicioJugador(j.m_nId, sesion), static_cast<uint32_t>(c.despues));
        EXPECT_EQ(f.PaginaEntrenamiento().ImagenSesion(sesion), c.despues);
        // Nothing else of the week changed.
        for (int s = 0; s < CEntrenamientoClub::kNumSesiones; ++s)
            if (s != sesion) {
                EXPECT_FALSE(Plan().ContarAsignaciones(j.m_nId, s)) << s;
            }
    }
}

TEST_F(FichaEntrenamiento, TheTrainersButtonShowsTheStaffAndChangesNothing)
{
    CJugador& j = *EnHueco(3);
    Plan().AsignarJugador(j.m_nId, 4, 5);
    KLBWinFichaj f;
    ASSERT_TRUE(Abrir(f, j));
    bool abierto = false;
    Pulsar(f, CPaginaEntrenamiento::kIdEntrenadores, [&] {
        abierto = dynamic_cast<CDlgEmpleadosEntrenamiento*>(CRORIridow::modalWindow) != nullptr;
        GFXPostClickId(nullptr, CDlgEmpleadosEntrenamiento::kIdCancelar);
    });
    EXPECT_TRUE(abierto);
    EXPECT_EQ(Plan().GetEjercicioJugador(j.m_nId, 4), 5u);
    EXPECT_EQ(Plan().ContarAsignados(4, CEntrenamientoClub::kTodosGrupos), 1);
}

TEST_F(FichaEntrenamiento, OpenedByTheRequestAndByItsMenuItemOnAMatchDay)
{
    CJugador& j = *EnHueco(2);
    {
        KLBWinFichaj f;
        EXPECT_TRUE(Abrir(f, j));
        EXPECT_STREQ(f.TituloPagina().GetText(), tx_MIXED::TX_ENTRENAMIENTO);
    }
    // A club without a training plan: every session shows picture 0 and a click opens nothing.
    OficinaClub(Club())->SetEntrenamiento(nullptr);
    {
        KLBWinFichaj f;
        ASSERT_TRUE(Abrir(f, j));
        EXPECT_EQ(f.PaginaEntrenamiento().ImagenSesion(0), 0);
        bool dialogo = false;
        CGFXGuion g;
        g.Accion([&f] { GFXPostClickId(&f.PaginaEntrenamiento(), CPaginaEntrenamiento::kIdPrimeraSesion); });
        g.Accion([&dialogo] { dialogo = Ejercicios() != nullptr; });
        g.Terminar(0);
        g.EjecutarModal(f);
        EXPECT_FALSE(dialogo);
    }
    OficinaClub(Club())->SetEntrenamiento(new CEntrenamientoClub(&Club()));

    // TRAINING is offered while a match day is being prepared.
    CPartido partido;
    CContextoJuego::m_pPartidoActual = &partido;
    PeticionFichaJugador().m_pJugador = &j;
    PeticionFichaJugador().m_nPagina = 0;
    KLBWinFichaj f;
    ASSERT_NE(f.Init(&m_Pantalla, &Club(), 0), 0);
    f.Show();
    EXPECT_EQ(f.PaginaAbierta(), KLBWinFichaj::kPaginaTacticas);
    ElegirEnBarra(f, f.BarraEntrenador(), KLBWinFichaj::kEntrenamiento);
    CContextoJuego::m_pPartidoActual = nullptr;
    EXPECT_EQ(f.PaginaAbierta(), KLBWinFichaj::kPaginaEntrenamiento);
    EXPECT_FALSE(f.PaginaTacticas().IsCreated());
}

TEST_F(FichaEntrenamiento, TheSampleWorldHasThePagesPictures)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    ASSERT_TRUE(EscribirGraficosEntrenamientoMundo());
    ASSERT_TRUE(EscribirGraficosSeleccionMundo());
    std::vector<std::string> rutas = {
        "Graficos\\FICHAJ\\lineas_negras_ON.bmp", "Graficos\\FICHAJ\\lineas_negras_alpha.bmp",
        "Graficos\\FICHAJ\\lineas_negras.bmp",    "Graficos\\FICHAJ\\semicirculo.bmp",
        "Graficos\\FICHAJ\\circulos.bmp",         "Graficos\\FICHAJ\\circulos_alpha.bmp",
        "Graficos\\botones\\General\\bot02_on.bmp", "Graficos\\botones\\General\\bot02_off.bmp",
        "Graficos\\botones\\General\\bot02_on_alpha.bmp", "Graficos\\botones\\General\\bot02_off_alpha.bmp",
        "Graficos\\Entrenamiento\\jc_Alpha.bmp"};
    for (int i = 0; i < 16; ++i)
        rutas.push_back("Graficos\\Entrenamiento\\jc_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".bmp");
    for (int i = 0; i < 13; ++i)
        rutas.push_back("Graficos\\Entrenamiento\\ep_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".bmp");
    for (const std::string& r : rutas) {
        CGFXSurface s;
        EXPECT_TRUE(s.Create(r.c_str())) << r;
    }
}

}  // namespace
