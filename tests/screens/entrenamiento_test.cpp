// The training screen and its two dialogs: rows and scroll bar, preview and selection, the session
// click through the exercise dialogs (goalkeepers first), the stored codes, the automatic plan by
// staff and for a national team, the dialogs' buttons by staff, the date and session labels, the
// staff dialog's photos and rows; a disabled exercise's look.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/graficosglobales.h"
#include "club/entrenamientoclub.h"
#include "club/humanoequipoclub.h"
#include "comun/graficos_pantallas.h"
#include "comun/idioma_restaurado.h"
#include "comun/pintado_comprobado.h"
#include "core/empleados.h"
#include "core/fecha.h"
#include "entorno_club.h"
#include "platform/lienzo/gfx/contexto.h"
#include "platform/lienzo/gfx/fuentes.h"
#include "platform/lienzo/gfx/legibilidad.h"
#include "platform/win/cadenas.h"
#include "screens/club/training/dlgentrenamiento.h"
#include "screens/club/training/klbwinneoentrenamiento.h"
#include "texts/tablas.h"
#include "texts/tx_MIXED.h"
#include "texts/tx_klbwinneoentrenamiento.h"

namespace {

// A league in which the teams given play on one date.
class CLigaConFecha : public CCompeticionStub {
public:
    CLigaConFecha() : CCompeticionStub(1001) {}
    bool TienePartido(const CNXDate& fecha, uint32_t equipo) override
    {
        return fecha.GetDay() == m_Fecha.GetDay() && fecha.GetMonth() == m_Fecha.GetMonth() &&
               fecha.GetYear() == m_Fecha.GetYear() && equipo == m_nEquipo;
    }
    CNXDate m_Fecha;
    uint32_t m_nEquipo = 0;
};

class Entrenamiento : public PruebaClub {
protected:
    void SetUp() override
    {
        PruebaClub::SetUp();
        for (CEquipo* e : {&Club(), &Equipo(kOtro)}) {
            delete e->m_pOficina;
            auto* oficina = new CHumanoEquipoClub();
            e->m_pOficina = oficina;
            oficina->SetEntrenamiento(new CEntrenamientoClub(e));
        }
        m_FechaAntes = *CContextoJuego::m_pFechaActual;
        *CContextoJuego::m_pFechaActual = CNXDate(5, 7, 2000);  // a Wednesday; Monday is the 3rd
    }
    void TearDown() override
    {
        m_pPantalla.reset();
        *CContextoJuego::m_pFechaActual = m_FechaAntes;
        PruebaClub::TearDown();
    }
    KLBWinNeoEntrenamiento& Abrir(uint32_t equipo = kClub)
    {
        m_pPantalla = std::make_unique<KLBWinNeoEntrenamiento>();
        EXPECT_NE(m_pPantalla->Init(nullptr, &Equipo(equipo), 0), 0);
        return *m_pPantalla;
    }
    static CEntrenamientoClub& Plan(uint32_t equipo = kClub) { return *OficinaClub(Equipo(equipo))->GetEntrenamiento(); }
    static void Miembro(uint32_t equipo, int tipo, const char* nombre, int nivel = 6)
    {
        ContratarEmpleado(Equipo(equipo), tipo, nivel, 0, nombre);
        Plan(equipo).ActualizarEmpleados();
    }
    // A squad of two goalkeepers, three defenders, three midfielders and two forwards (slots 1..10).
    void PlantillaPorLineas(uint32_t equipo = kClub)
    {
        static constexpr int kLineas[10] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3};
        for (int i = 0; i < 10; ++i)
            NuevoJugador(equipo, i + 1, ("P" + std::to_string(i + 1)).c_str()).m_nDemarcacion =
                static_cast<uint8_t>(kLineas[i]);
    }
    int FilaDe(const CJugador* j)
    {
        for (int i = 0; i < m_pPantalla->GetNumFilas(); ++i)
            if (m_pPantalla->Fila(i).GetJugador() == j)
                return i;
        return -1;
    }
    bool ClicFila(const CJugador* j)
    {
        const int i = FilaDe(j);
        return i >= 0 && PulsarId(m_pPantalla.get(), KLBWinNeoEntrenamiento::kIdFila + static_cast<uint32_t>(i));
    }
    static CDlgEntrenamiento* DialogoAbierto() { return dynamic_cast<CDlgEntrenamiento*>(CRORIridow::modalWindow); }

    std::unique_ptr<KLBWinNeoEntrenamiento> m_pPantalla;
    CNXDate m_FechaAntes;
};

TEST_F(Entrenamiento, RowsAndScrollBarFollowTheSquadSize)
{
    const struct {
        int jugadores, filas;
        bool barra;
    } casos[] = {{25, 25, false}, {26, 25, true}, {12, 12, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.jugadores);
        Club().m_aPlantilla.RemoveAll();
        Plantilla(kClub, c.jugadores);
        KLBWinNeoEntrenamiento& p = Abrir();
        EXPECT_EQ(p.GetNumFilas(), c.filas);
        EXPECT_EQ(p.Scroll().IsCreated(), c.barra);
        EXPECT_EQ(p.Fila(0).GetJugador(), EnHueco(1));
        EXPECT_EQ(p.Fila(c.filas - 1).GetJugador(), EnHueco(c.filas));
        if (c.barra) {
            EXPECT_EQ(p.Scroll().GetRange(), 26);
            EXPECT_EQ(p.Scroll().GetPage(), 25);
            // A step down shows the second player first; the last row then holds the 26th.
            ASSERT_TRUE(Pulsar(p.Scroll().GetArrowDown()));
            EXPECT_EQ(p.Fila(0).GetJugador(), EnHueco(2));
            EXPECT_EQ(p.Fila(24).GetJugador(), EnHueco(26));
        }
        m_pPantalla.reset();
    }
}

TEST_F(Entrenamiento, PreviewSelectionAndInversionDriveTheCells)
{
    PlantillaPorLineas();
    CJugador* a = EnHueco(3);
    CJugador* b = EnHueco(6);
    CJugador* c = EnHueco(8);
    Plan().AsignarJugador(a->m_nId, 4, 7);
    Plan().AsignarJugador(b->m_nId, 4, 12);
    Plan().AsignarJugador(c->m_nId, 4, 12);
    Plan().AsignarJugador(a->m_nId, 7, 9);
    Plan().AsignarJugador(b->m_nId, 7, 3);
    KLBWinNeoEntrenamiento& p = Abrir();
    // Nobody chosen: each cell shows the exercise most of the squad does there (the lower code of a
    // tie), the empty session where nobody trains.
    EXPECT_EQ(p.IconoSesion(4), 12);
    EXPECT_EQ(p.IconoSesion(7), 3);
    EXPECT_EQ(p.IconoSesion(5), 0);

    // Hovering shows that player's week; leaving clears it.
    GFXPostMouseMove(&p.Fila(FilaDe(a)));
    GFXProcesarMensajes();
    EXPECT_TRUE(p.Previsualizando());
    EXPECT_EQ(p.IconoSesion(4), 7);
    EXPECT_EQ(p.IconoSesion(5), 0);  // no assignment there
    GFXPostMouseMove(&p, CPunto(700, 580));
    GFXProcesarMensajes();
    EXPECT_FALSE(p.Previsualizando());
    EXPECT_EQ(p.IconoSesion(4), 12);

    // A click while previewing starts a real selection with that row.
    ASSERT_TRUE(ClicFila(b));
    EXPECT_FALSE(p.Previsualizando());
    ASSERT_EQ(p.Seleccion().GetNum(), 1);
    EXPECT_EQ(p.Seleccion()[0], b);
    EXPECT_TRUE(p.Fila(FilaDe(b)).GetCheck());
    ASSERT_TRUE(ClicFila(a));
    EXPECT_EQ(p.Seleccion().GetNum(), 2);
    EXPECT_EQ(p.IconoSesion(4), 7);  // the last one selected
    ASSERT_TRUE(ClicFila(a));        // unchecked: out of the selection
    EXPECT_EQ(p.Seleccion().GetNum(), 1);
    EXPECT_EQ(p.IconoSesion(4), 12);

    // Inverting: b out, the other nine in, in row order.
    ASSERT_TRUE(PulsarId(&p, KLBWinNeoEntrenamiento::kIdInvertir));
    EXPECT_EQ(p.Seleccion().GetNum(), 9);
    EXPECT_FALSE(p.Fila(FilaDe(b)).GetCheck());
    for (const CJugador* j : p.Seleccion())
        EXPECT_NE(j, b);
    EXPECT_TRUE(p.Fila(FilaDe(a)).GetCheck());
}

TEST_F(Entrenamiento, MixedSelectionAsksTheGoalkeepersFirstAndStoresTheCodes)
{
    PlantillaPorLineas();
    Miembro(kClub, 2, "Fisico");
    Miembro(kClub, 3, "Porteros");
    CJugador* portero = EnHueco(1);
    CJugador* defensa = EnHueco(3);
    Plan().AsignarJugador(portero->m_nId, 7, 20);  // a goalkeeper exercise the rest replaces
    KLBWinNeoEntrenamiento& p = Abrir();
    ASSERT_TRUE(ClicFila(defensa));
    ASSERT_TRUE(ClicFila(portero));

    std::vector<bool> listas;
    std::vector<std::string> sesiones;
    CGFXGuion()
        .Accion([&] {
            CDlgEntrenamiento* d = DialogoAbierto();
            ASSERT_NE(d, nullptr);
            listas.push_back(d->Porteros());
            sesiones.push_back(d->Sesion().GetText());
            GFXPostClickId(nullptr, CDlgEntrenamiento::kIdPrimerEjercicio + 12);  // rest
        })
        .Accion([&] {
            CDlgEntrenamiento* d = DialogoAbierto();
            ASSERT_NE(d, nullptr);
            listas.push_back(d->Porteros());
            GFXPostClickId(nullptr, CDlgEntrenamiento::kIdPrimerEjercicio + 5);  // button 6: speed series
        })
        .Encolar();
    ASSERT_TRUE(PulsarId(&p, KLBWinNeoEntrenamiento::kIdSesion + 7));
    ASSERT_EQ(listas.size(), 2u);
    EXPECT_TRUE(listas[0]);
    EXPECT_FALSE(listas[1]);
    EXPECT_EQ(sesiones[0], std::string(tx_klbwinneoentrenamiento::TX_SESION) + " 2");
    // The goalkeepers' rest is no assignment; the field players have code 6.
    EXPECT_FALSE(Plan().ContarAsignaciones(portero->m_nId, 7));
    EXPECT_EQ(Plan().GetEjercicioJugador(defensa->m_nId, 7), 6u);
    EXPECT_EQ(Plan().ContarAsignados(7, CEntrenamientoClub::kTodosGrupos), 1);

    // Cancel changes nothing.
    CGFXGuion().Accion([] { GFXPostClickId(nullptr, CDlgEntrenamiento::kIdCancelar); })
        .Accion([] { GFXPostClickId(nullptr, CDlgEntrenamiento::kIdCancelar); })
        .Encolar();
    ASSERT_TRUE(PulsarId(&p, KLBWinNeoEntrenamiento::kIdSesion + 7));
    EXPECT_EQ(Plan().GetEjercicioJugador(defensa->m_nId, 7), 6u);
}

TEST_F(Entrenamiento, ResultsMapToExerciseCodes)
{
    const struct {
        bool porteros;
        int resultado, codigo;
    } casos[] = {{false, 1, 1},  {false, 15, 15}, {false, 16, 0},  {false, 0, -1}, {false, 17, -1},
                 {true, 1, 16},  {true, 12, 27},  {true, 13, 28},  {true, 0, -1},  {true, 14, -1},
                 {false, 915, -1}, {true, 20030, -1}};
    for (const auto& c : casos)
        EXPECT_EQ(CDlgEntrenamiento::CodigoDeResultado(c.porteros, c.resultado), c.codigo)
            << c.porteros << " " << c.resultado;
}

TEST_F(Entrenamiento, AutomaticPlanFollowsTheStaff)
{
    PlantillaPorLineas();
    CJugador* por = EnHueco(1);
    CJugador* def = EnHueco(3);
    CJugador* med = EnHueco(6);
    CJugador* del = EnHueco(9);
    Plan().AsignarJugador(def->m_nId, 2, 13);  // a session the plan leaves alone
    KLBWinNeoEntrenamiento& p = Abrir();

    // No staff: nothing changes.
    ASSERT_TRUE(PulsarId(&p, KLBWinNeoEntrenamiento::kIdAutomatico));
    for (int s = 0; s < 21; ++s)
        EXPECT_EQ(Plan().ContarAsignados(s, CEntrenamientoClub::kTodosGrupos), s == 2 ? 1 : 0) << s;

    // A goalkeeper coach only: the goalkeepers' lines, with code 9 on Saturday.
    Miembro(kClub, 3, "Porteros");
    ASSERT_TRUE(PulsarId(&p, KLBWinNeoEntrenamiento::kIdAutomatico));
    const struct {
        int sesion;
        uint32_t codigo;
    } porteros[] = {{0, 16}, {1, 17}, {6, 26}, {7, 22}, {15, 9}};
    for (const auto& c : porteros)
        EXPECT_EQ(Plan().GetEjercicioJugador(por->m_nId, c.sesion), c.codigo) << c.sesion;
    EXPECT_FALSE(Plan().ContarAsignaciones(por->m_nId, 4));
    EXPECT_FALSE(Plan().ContarAsignaciones(def->m_nId, 0));
    EXPECT_EQ(Plan().GetEjercicioJugador(def->m_nId, 2), 13u);

    // With the technical coach too: his lines for the field players, the goalkeepers' unchanged.
    Miembro(kClub, 1, "Tecnico");
    ASSERT_TRUE(PulsarId(&p, KLBWinNeoEntrenamiento::kIdAutomatico));
    EXPECT_EQ(Plan().GetEjercicioJugador(def->m_nId, 0), 3u);
    EXPECT_EQ(Plan().GetEjercicioJugador(med->m_nId, 0), 0u);  // the tactical coach's line
    EXPECT_EQ(Plan().GetEjercicioJugador(del->m_nId, 0), 8u);
    EXPECT_EQ(Plan().GetEjercicioJugador(del->m_nId, 13), 7u);
    EXPECT_EQ(Plan().GetEjercicioJugador(med->m_nId, 15), 11u);
    EXPECT_EQ(Plan().GetEjercicioJugador(por->m_nId, 15), 9u);
    EXPECT_FALSE(Plan().ContarAsignaciones(med->m_nId, 4));  // tactical
}

TEST_F(Entrenamiento, AnEmptyWeekSaysSoUntilItIsPlanned)
{
    // A week all rest: the screen says that nobody trains and how to plan the week,
    // beside the buttons, until a session holds somebody.
    PlantillaPorLineas();
    Miembro(kClub, 1, "Tecnico");
    {
        KLBWinNeoEntrenamiento& p = Abrir();
        CGFXStaticControl& aviso = p.AvisoSinSesiones();
        ASSERT_TRUE(aviso.IsCreated());
        EXPECT_STREQ(aviso.GetText(), tx_klbwinneoentrenamiento::TX_SIN_SESIONES);
        EXPECT_GE(aviso.GetRect().left, p.Entrenadores().GetRect().right) << "clear of the buttons";
        EXPECT_LE(aviso.GetRect().bottom, p.Sesion(0).GetRect().top) << "clear of the sessions";
        ASSERT_TRUE(PulsarId(&p, KLBWinNeoEntrenamiento::kIdAutomatico));
        EXPECT_FALSE(aviso.IsCreated()) << "AUTO planned the week";
    }
    // A week with one session planned says nothing.
    for (CJugador* j : Club().m_aPlantilla)
        Plan().QuitarJugador(j->m_nId);
    Plan().AsignarJugador(EnHueco(3)->m_nId, 4, 13);
    EXPECT_FALSE(Abrir().AvisoSinSesiones().IsCreated());
    // A screen with no training record has nothing to say.
    OficinaClub(Club())->SetEntrenamiento(nullptr);
    EXPECT_FALSE(Abrir().AvisoSinSesiones().IsCreated());
}

TEST_F(Entrenamiento, NationalTeamGetsTheWholePlanSessionCaptionsAndNoStaffButton)
{
    CListaEquipos& equipos = *CContextoJuego::m_pListaEquipos;
    equipos.m_aEquipos[2].m_nId = 10001;  // "Este" as a national team, still in id order
    Plan(10001).m_pEquipo = &Equipo(10001);
    PlantillaPorLineas(10001);
    KLBWinNeoEntrenamiento& p = Abrir(10001);
    EXPECT_FALSE(p.Entrenadores().IsCreated());
    EXPECT_TRUE(p.Automatico().IsCreated());
    const std::string sesion = MayusculasAnsi(tx_klbwinneoentrenamiento::TX_SESION);
    EXPECT_EQ(std::string(p.Dia(0).GetText()), sesion + " 1");
    EXPECT_EQ(std::string(p.Dia(6).GetText()), sesion + " 7");

    ASSERT_TRUE(PulsarId(&p, KLBWinNeoEntrenamiento::kIdAutomatico));
    CEntrenamientoClub& plan = Plan(10001);
    auto codigo = [&](int hueco, int s) { return plan.GetEjercicioJugador(EnHueco(hueco, 10001)->m_nId, s); };
    // Slots: 1 goalkeeper, 3 defender, 6 midfielder, 9 forward.
    const struct {
        int sesion;
        uint32_t por, def, med, del;
    } casos[] = {{0, 16, 3, 4, 8},    {1, 17, 10, 10, 10}, {4, 24, 12, 12, 12}, {5, 15, 15, 15, 15},
                 {6, 26, 1, 1, 1},    {7, 22, 2, 2, 2},    {10, 24, 12, 12, 12}, {11, 25, 13, 13, 13},
                 {12, 5, 5, 5, 5},    {13, 6, 6, 6, 7},    {15, 9, 11, 11, 9},  {2, 0, 0, 0, 0},
                 {3, 0, 0, 0, 0},     {20, 0, 0, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sesion);
        EXPECT_EQ(codigo(1, c.sesion), c.por);
        EXPECT_EQ(codigo(3, c.sesion), c.def);
        EXPECT_EQ(codigo(6, c.sesion), c.med);
        EXPECT_EQ(codigo(9, c.sesion), c.del);
    }
    m_pPantalla.reset();
    equipos.m_aEquipos[2].m_nId = static_cast<uint16_t>(kOtro);
}

TEST_F(Entrenamiento, ClubCaptionsMatchDayNotesAndTheEmptyIconOnAMatchDay)
{
    PlantillaPorLineas();
    CLigaConFecha liga;
    liga.m_Fecha = CNXDate(8, 7, 2000);  // the Saturday
    liga.m_nEquipo = kClub;
    CContextoJuego::m_pListaCompeticiones->m_aCompeticiones.Anadir(&liga);
    CJugador* a = EnHueco(4);
    Plan().AsignarJugador(a->m_nId, 15, 9);  // Saturday morning
    Plan().AsignarJugador(a->m_nId, 12, 5);  // Friday morning
    KLBWinNeoEntrenamiento& p = Abrir();
    CNXDate lunes(3, 7, 2000);
    EXPECT_EQ(std::string(p.Dia(0).GetText()), MayusculasAnsi(lunes.NombreDiaSemana()) + " 3");
    EXPECT_EQ(std::string(p.Dia(6).GetText()).substr(std::string(p.Dia(6).GetText()).size() - 2), " 9");
    EXPECT_TRUE(p.Entrenadores().IsCreated());
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(p.NotaPartido(d).IsCreated(), d == 5) << d;
    ASSERT_TRUE(ClicFila(a));
    EXPECT_EQ(p.IconoSesion(12), 5);
    EXPECT_EQ(p.IconoSesion(15), 0);
    m_pPantalla.reset();
    auto& lista = CContextoJuego::m_pListaCompeticiones->m_aCompeticiones;
    lista.RemoveAt(lista.GetNum() - 1);
}

TEST_F(Entrenamiento, ExerciseButtonsNeedTheirStaffAndTheLabelsNameTheDay)
{
    CLista<CJugador*> nadie;
    auto activos = [&](bool porteros, int sesion, uint32_t equipo, std::string* fecha = nullptr) {
        CDlgEntrenamiento d;
        EXPECT_NE(d.Crear(&m_Pantalla, 238, 50, &nadie, sesion, porteros, equipo), 0);
        std::string s;
        for (int i = 0; i < d.NumBotones(); ++i)
            s += d.Boton(i).IsEnabled() ? '1' : '0';
        if (fecha)
            *fecha = d.Fecha().GetText();
        return s;
    };
    // No staff: only rest, in both lists.
    EXPECT_EQ(activos(false, 0, kClub), "0000000000000001");
    EXPECT_EQ(activos(true, 0, kClub), "0000000000001");
    // A head of medical services alone: elasticity, massage and rest of the field players.
    Miembro(kClub, 4, "Medico");
    EXPECT_EQ(activos(false, 0, kClub), "0000000000000111");
    EXPECT_EQ(activos(true, 0, kClub), "0000000000001");
    // Tactical and goalkeeper coaches.
    Miembro(kClub, 0, "Tactico");
    Miembro(kClub, 3, "Porteros");
    EXPECT_EQ(activos(false, 0, kClub), "0001000001010111");
    EXPECT_EQ(activos(true, 0, kClub), "1111111111111");
    // A team id of 10000 or above: everything.
    EXPECT_EQ(activos(false, 0, 10500), "1111111111111111");
    // Sunday's sessions carry the Monday plus six days.
    std::string fecha;
    activos(false, 19, kClub, &fecha);
    EXPECT_EQ(fecha, "9-7-2000");
    activos(false, 2, kClub, &fecha);
    EXPECT_EQ(fecha, "3-7-2000");
}

TEST_F(Entrenamiento, StaffDialogShowsThePhotosAndRowsOfTheStaffThereIs)
{
    EscribirBmp("Graficos\\Empleados\\0\\foto_normal.bmp", 30, 30);
    EscribirBmp("Graficos\\Empleados\\1\\foto_normal.bmp", 30, 30);
    Miembro(kClub, 4, "Doctora Vidal", 5);
    {
        CDlgEmpleadosEntrenamiento d;
        ASSERT_NE(d.Crear(&m_Pantalla, 238, 50, &Club()), 0);
        EXPECT_EQ(d.GetImage(0), nullptr);
        EXPECT_NE(d.GetImage(4), nullptr);
        EXPECT_EQ(std::string(d.Fila(0).m_Nombre.GetText()), tx_klbwinneoentrenamiento::TX_SIN_ENTRENADOR);
        EXPECT_EQ(std::string(d.Fila(4).m_Nombre.GetText()), "Doctora Vidal");
    }
    OficinaClub(Club())->SetEmpleado(4, nullptr);
    Miembro(kClub, 1, "Tecnico");
    CDlgEmpleadosEntrenamiento d;
    ASSERT_NE(d.Crear(&m_Pantalla, 238, 50, &Club()), 0);
    EXPECT_NE(d.GetImage(0), nullptr);
    EXPECT_EQ(d.GetImage(4), nullptr);
    EXPECT_EQ(std::string(d.Fila(4).m_Nombre.GetText()), tx_klbwinneoentrenamiento::TX_SIN_SM);
    EXPECT_EQ(std::string(d.Fila(1).m_Nombre.GetText()), "Tecnico");
}

// A coach's level sits on his name's light plate: five stars of the best level end inside it, right of
// the name, and a long name takes a face that fits its box rather than running under them.
TEST_F(Entrenamiento, TheStaffLevelsStarsStayOnTheNamePlate)
{
    const bool sinEstrellas = g_EstrellaMiniNegra[0].IsEmpty();
    if (sinEstrellas)
        for (CGFXSurface* e : {&g_EstrellaMiniNegra[0], &g_EstrellaMiniNegra[1]}) {
            e->Create(12, 12, 32);
            e->FillRect(CRectangulo(0, 0, 12, 12), CColor(0, 0, 0));
        }
    const int ancho = g_EstrellaMiniNegra[0].Width();
    Miembro(kClub, 0, "Andrés Valdillo Montoya", 10);
    Miembro(kClub, 4, "Sergio Navillo", 10);
    CDlgEmpleadosEntrenamiento d;
    ASSERT_NE(d.Crear(&m_Pantalla, 238, 50, &Club()), 0);
    GFXBorrarFaltasTexto();
    GFXBorrarLlamadasDibujo();
    GFXComprobarTextos(true);
    GFXGrabarDibujo(true);
    GFXRepintarTodo();
    GFXGrabarDibujo(false);
    GFXComprobarTextos(false);
    for (int tipo : {0, 4}) {
        SCOPED_TRACE(tipo);
        CFilaEmpleadoEntrenamiento& fila = d.Fila(tipo);
        const CRectangulo rc = fila.GetAbsRect();
        const CRectangulo nombre = fila.m_Nombre.GetAbsRect();
        int estrellas = 0;
        for (const GFXLlamadaDibujo& l : GFXLlamadasDibujo()) {
            if (l.ventana != &fila || (l.operacion != "DrawMix" && l.operacion != "DrawBitmap") ||
                l.rc.Width() != ancho)
                continue;
            ++estrellas;
            EXPECT_GE(l.rc.left, nombre.right) << "a star under the name";
            EXPECT_LE(l.rc.right, rc.left + CFilaEmpleadoEntrenamiento::kFinPlacaNombre) << "a star off the plate";
            EXPECT_GE(l.rc.top, rc.top + 39);
            EXPECT_LE(l.rc.bottom, rc.top + 39 + CFilaEmpleadoEntrenamiento::kAltoPlaca);
        }
        EXPECT_EQ(estrellas, 5);
    }
    for (const GFXFaltaTexto& f : GFXFaltasTexto())
        EXPECT_NE(f.tipo, GFXFaltaTexto::kCortado) << f.texto << " in " << f.control << " " << f.pixelesFuera;
    if (sinEstrellas)
        for (CGFXSurface* e : {&g_EstrellaMiniNegra[0], &g_EstrellaMiniNegra[1]})
            e->Destroy();
}

TEST_F(Entrenamiento, StaffButtonRunsTheStaffDialogOverTheScreen)
{
    PlantillaPorLineas();
    KLBWinNeoEntrenamiento& p = Abrir();
    bool visto = false;
    CGFXGuion()
        .Accion([&] {
            visto = dynamic_cast<CDlgEmpleadosEntrenamiento*>(CRORIridow::modalWindow) != nullptr;
            GFXPostClickId(nullptr, CDlgEmpleadosEntrenamiento::kIdCancelar);
        })
        .Encolar();
    ASSERT_TRUE(PulsarId(&p, KLBWinNeoEntrenamiento::kIdEntrenadores));
    EXPECT_TRUE(visto);
    EXPECT_EQ(CRORIridow::modalWindow, nullptr);
}

}  // namespace

// An exercise the club has no staff for is shown disabled: its names read fainter than an enabled
// exercise's, yet at 3:1 or better against the veiled button beneath them, on the dialog's own
// pictures, in both lists.
TEST_F(Entrenamiento, DisabledExercisesLookDisabledAndStillRead)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    CLista<CJugador*> nadie;
    for (bool porteros : {false, true}) {
        SCOPED_TRACE(porteros ? "goalkeepers" : "field players");
        CDlgEntrenamiento d;
        ASSERT_NE(d.Crear(&m_Pantalla, 238, 50, &nadie, 0, porteros, kClub), 0);
        GFXRepintarComprobandoTextos();
        for (const GFXFaltaTexto& f : GFXFaltasTexto())
            EXPECT_NE(f.tipo, GFXFaltaTexto::kContraste) << f.texto << ": " << f.contraste;
        // The contrast of a text's solid ink against the clear pixels between its letters.
        auto contraste = [](const CGFXStaticControl& linea) {
            for (const GFXTextoDibujado& t : GFXTextosDibujados())
                if (t.texto == linea.GetText() && !t.tinta.empty() && !t.claros.empty()) {
                    auto mediana = [](std::vector<std::pair<CPunto, CColor>> v) {
                        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
                            return GFXLuminancia(a.second) < GFXLuminancia(b.second);
                        });
                        return v[v.size() / 2].second;
                    };
                    return GFXContraste(mediana(t.tinta), mediana(t.claros));
                }
            return 0.0;
        };
        const CBotonEjercicio& activo = d.Boton(d.NumBotones() - 1);  // rest needs nobody
        const CBotonEjercicio& apagado = d.Boton(0);
        ASSERT_TRUE(activo.IsEnabled());
        ASSERT_FALSE(apagado.IsEnabled());
        const double cActivo = contraste(activo.m_Linea1), cApagado = contraste(apagado.m_Linea1);
        EXPECT_GE(cApagado, 3.0);
        EXPECT_LT(cApagado, cActivo * 0.8) << "a disabled exercise reads fainter than an enabled one";
        d.Close();
        GFXBorrarFaltasTexto();
    }
}

namespace {

// With the sample world's button pictures (the plain one wider than the step between the first two
// buttons, the staff one narrower than its caption in the default face), the three buttons of the
// top row stand side by side without covering one another, and each caption fits its button.
TEST_F(Entrenamiento, TheTopRowsButtonsNeitherOverlapNorCutTheirCaptions)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    if (GFXGetFontInfo("helncb12")->GetFace().empty())
        GTEST_SKIP() << "no font faces: texts draw no ink";
    PlantillaPorLineas();
    KLBWinNeoEntrenamiento& p = Abrir();
    CBotonImagen* fila[] = {&p.Invertir(), &p.Automatico(), &p.Entrenadores()};
    for (size_t i = 0; i < 3; ++i) {
        CBotonImagen& b = *fila[i];
        ASSERT_TRUE(b.IsCreated()) << i;
        ASSERT_NE(b.GetFont(), nullptr) << i;
        EXPECT_LE(b.GetFont()->TextWidth(b.GetText()) + 2, b.GetRect().Width()) << b.GetText();
        if (i + 1 < 3)
            EXPECT_LE(b.GetRect().right, fila[i + 1]->GetRect().left) << b.GetText() << " covers the next button";
    }
    // The empty week's line beside them fits its box in every language.
    CIdiomaRestaurado restaurado(true);
    for (int32_t idioma = 1; idioma <= 7; ++idioma) {
        textos::principal::AplicarIdiomaJuego(idioma);
        m_pPantalla.reset();
        KLBWinNeoEntrenamiento& q = Abrir();
        CGFXStaticControl& aviso = q.AvisoSinSesiones();
        ASSERT_TRUE(aviso.IsCreated()) << idioma;
        ASSERT_NE(aviso.GetFont(), nullptr) << idioma;
        const CTamano t = aviso.GetFont()->TextSize(aviso.GetText());
        EXPECT_LE(t.cx + 4, aviso.GetRect().Width()) << idioma << ": " << aviso.GetText();
        EXPECT_LE(t.cy, aviso.GetRect().Height()) << idioma << ": " << aviso.GetText();
    }
}

}  // namespace

namespace {

// A row's position word stands inside the position's head in every language, after the role's head
// took the room its caption needs in the heads' face ("ROLE"); the word keeps clear of the role's
// column.
TEST_F(Entrenamiento, ARowsPositionStandsUnderItsHead)
{
    ASSERT_TRUE(GraficosPantallasPrueba());
    ASSERT_TRUE(GraficosClubPrueba());
    CIdiomaRestaurado idioma(true);
    CargarBarras();  // the heads' pictures give the first columns their widths
    PlantillaPorLineas();
    for (int32_t lengua = 1; lengua <= 7; ++lengua) {
        SCOPED_TRACE(testing::Message() << "language " << lengua);
        textos::principal::AplicarIdiomaJuego(lengua);
        KLBWinNeoEntrenamiento& p = Abrir();
        CListaMultiColumna* lista = p.GetLista(0);
        ASSERT_NE(lista, nullptr);
        const CRectangulo rol = lista->Cabecera(2).GetRect(), dem = lista->Cabecera(3).GetRect();
        ASSERT_EQ(rol.right, dem.left);
        for (int i : {0, 9}) {
            CFilaJugadorEntrenamiento& fila = p.Fila(i);
            const CJugador* j = fila.GetJugador();
            ASSERT_NE(j, nullptr);
            const std::string puesto = tx_MIXED::TX_DEMARC1[j->m_nDemarcacion];
            CGFXSurface lienzo;
            ASSERT_TRUE(lienzo.Create(fila.Width(), fila.Height(), 32));
            const std::vector<GFXTextoDibujado> dibujados = PintarSinSolapes(fila, lienzo);
            const int dx = fila.GetRect().left - lista->GetRect().left;
            int vistos = 0;
            for (const GFXTextoDibujado& t : dibujados) {
                if (t.texto != puesto || t.lineas.empty())
                    continue;
                ++vistos;
                EXPECT_GE(dx + t.lineas.front().left, dem.left + 1) << puesto;
                EXPECT_LE(dx + t.lineas.front().right, dem.right) << puesto;
            }
            EXPECT_EQ(vistos, 1) << puesto;
        }
        m_pPantalla.reset();
    }
    LiberarBarras();
}

}  // namespace
